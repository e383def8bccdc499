/*
 * Turns UTF-8 text into white alpha masks with SDL_ttf, one for the letters and one for an
 * optional outline around them. Measure and Rasterize share the same font lookup and line
 * breaking, so both see the same lines. Fonts are opened on first use for each pixel size and stay
 * open until the destructor. Without SDL_ttf or a font file the object still works, but measures
 * text as zero and draws nothing.
 */
#include "engine/platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* FONT_FILE = "fonts/DejaVuSans-Bold.ttf";
constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int MAX_PIXEL_SIZE = 512;  // keeps a runaway size from allocating huge surfaces

// Steps past one UTF-8 character, whose continuation bytes have 10 as their top bits. For the
// bytes C3 A9 41 starting at 0, A9 is skipped and the result is 2. i must be below s.size().
size_t NextCharEnd(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Copies the alpha of a rendered line into a white mask at (x, y) from the mask's top-left.
void BlitAlpha(SDL_Surface* line, std::vector<Color32>& mask, int maskWidth, int maskHeight, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const int my = y + row;
        // Rows and columns outside the mask are skipped, since glyphs can reach past the measured
        // box.
        if (my < 0 || my >= maskHeight) continue;
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) +
                          static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch);
        // Masks are stored bottom row first.
        Color32* dst =
            mask.data() + static_cast<size_t>(maskHeight - 1 - my) * static_cast<size_t>(maskWidth);
        for (int col = 0; col < rgba->w; ++col) {
            const int mx = x + col;
            if (mx < 0 || mx >= maskWidth) continue;
            const uint8_t a = src[col * 4 + 3];
            // The larger alpha wins, so lines that overlap under tight spacing merge instead of
            // erasing each other: 90 drawn over 200 leaves 200.
            if (a > dst[mx].a) dst[mx] = {255, 255, 255, a};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}
}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::vector<std::string> assetDirectories) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    ready_ = true;
    std::error_code ec;
    // The first directory that has the font wins. Passing ec keeps exists from throwing, so a
    // directory that cannot be read counts as not having it.
    for (const std::string& dir : assetDirectories) {
        std::filesystem::path candidate = std::filesystem::path(dir) / FONT_FILE;
        if (std::filesystem::exists(candidate, ec)) {
            fontPath_ = candidate.string();
            break;
        }
    }
    if (fontPath_.empty() && std::filesystem::exists(SYSTEM_FONT, ec)) fontPath_ = SYSTEM_FONT;
    if (fontPath_.empty()) Log::Error("Text: DejaVuSans-Bold.ttf not found; text will not be drawn");
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* SdlTextRasterizer::FontOfSize(int pixelSize) {
    if (!ready_ || fontPath_.empty()) return nullptr;
    // Clamped before the lookup, so sizes 600 and 512 share one cached font and zero or negative
    // sizes become 1.
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        Log::Once("text-open-font", LogLevel::Error,
                  std::string("Text: cannot open the font: ") + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = font;
    return font;
}

int SdlTextRasterizer::LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> SdlTextRasterizer::Lines(TTF_Font* font, std::string_view utf8, int maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each newline starts another line, even an empty one: "a\n\nb" gives three lines, and text
    // ending in a newline gets an empty last line. The result therefore has at least one entry.
    while (start <= utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view paragraph = utf8.substr(start, end - start);
        if (maxWidth <= 0) {
            lines.emplace_back(paragraph);
        } else {
            // Greedy word wrap; a word wider than the line is broken between characters.
            std::string current;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t wordEnd = paragraph.find(' ', i);
                if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
                std::string word(paragraph.substr(i, wordEnd - i));
                // Repeated spaces produce empty words, so two spaces between words are kept when
                // the line fits.
                std::string candidate = current.empty() ? word : current + " " + word;
                if (current.empty() || LineWidth(font, candidate) <= maxWidth) {
                    current = std::move(candidate);
                } else {
                    lines.push_back(std::move(current));
                    current = std::move(word);
                }
                // Cuts off the longest prefix that fits, or one character if none does, so every
                // pass makes progress. With letters 10 wide and maxWidth 35, "abcdefgh" gives
                // "abc" and "def" and leaves "gh" for the next word to join.
                while (LineWidth(font, current) > maxWidth && current.size() > 1) {
                    size_t cut = 0, next = NextCharEnd(current, 0);
                    while (next < current.size() && LineWidth(font, current.substr(0, next)) <= maxWidth) {
                        cut = next;
                        next = NextCharEnd(current, next);
                    }
                    if (cut == 0) cut = NextCharEnd(current, 0);
                    // A single character of several bytes that is too wide cannot be split, so it
                    // stays on its own line.
                    if (cut >= current.size()) break;
                    lines.push_back(current.substr(0, cut));
                    current.erase(0, cut);
                }
                i = wordEnd + 1;
            }
            lines.push_back(std::move(current));
        }
        if (end == utf8.size()) break;
        start = end + 1;
    }
    return lines;
}

Vector2 SdlTextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = FontOfSize(style.pixelSize);
    if (!font || utf8.empty()) return {};
    const std::vector<std::string> lines = Lines(font, utf8, style.maxWidth);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, LineWidth(font, line));
    // lineSpacing stretches only the steps between lines, and the last line adds the full font
    // height: three lines with a skip of 20 and a height of 18 need 2 * 20 + 18 = 58.
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    const float height =
        skip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
    return {static_cast<float>(width + 2 * style.outline),
            std::ceil(height) + static_cast<float>(2 * style.outline)};
}

bool SdlTextRasterizer::Rasterize(std::string_view utf8, const TextStyle& style, TextMasks& out) {
    TTF_Font* font = FontOfSize(style.pixelSize);
    if (!font || utf8.empty()) return false;
    const std::vector<std::string> lines = Lines(font, utf8, style.maxWidth);
    const int outline = std::clamp(style.outline, 0, style.pixelSize);
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, LineWidth(font, line));
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    const int height =
        static_cast<int>(std::ceil(skip * static_cast<float>(lines.size() - 1))) + TTF_FontHeight(font);
    // The outline needs its width as a margin on both sides, so the letters start at (outline,
    // outline).
    const int maskW = width + 2 * outline, maskH = height + 2 * outline;
    if (maskW <= 0 || maskH <= 0) return false;
    out.fill = {maskW, maskH, std::vector<Color32>(static_cast<size_t>(maskW) * static_cast<size_t>(maskH))};
    // Emptied even when no outline is wanted, so a reused out does not keep an old one.
    out.outline = {};
    if (outline > 0) out.outline = {maskW, maskH, std::vector<Color32>(out.fill.pixels.size())};

    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An empty line keeps its place through i but is not rendered, because SDL_ttf rejects
        // text of zero width.
        if (line.empty()) continue;
        const int lineW = LineWidth(font, line);
        int x = outline;
        if (style.align == HorizontalAlign::Center) x += (width - lineW) / 2;
        if (style.align == HorizontalAlign::Right) x += width - lineW;
        // Computed from i each time, so rounding errors do not add up: a skip of 20.4 puts lines
        // at 0, 20, 41 and 61 below the margin.
        const int y = outline + static_cast<int>(std::lround(skip * static_cast<float>(i)));
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), white)) {
            BlitAlpha(s, out.fill.pixels, maskW, maskH, x, y);
            SDL_FreeSurface(s);
        }
        if (outline > 0) {
            // The cached font is shared, so the outline is set back to 0 afterwards; otherwise
            // later measuring and filling would include it.
            TTF_SetFontOutline(font, outline);
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), white)) {
                // The outlined picture is larger by outline on each side, and moving it up and
                // left by that amount lines it up with the fill.
                BlitAlpha(s, out.outline.pixels, maskW, maskH, x - outline, y - outline);
                SDL_FreeSurface(s);
            }
            TTF_SetFontOutline(font, 0);
        }
    }
    return true;
}

bool SdlTextRasterizer::HasGlyph(char32_t codepoint) {
    // Glyph coverage belongs to the font file, so one fixed size answers for them all.
    TTF_Font* font = FontOfSize(32);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
}

void InstallSdlTextRasterizer(std::vector<std::string> assetDirectories) {
    SetTextRasterizer(std::make_shared<SdlTextRasterizer>(std::move(assetDirectories)));
}

}  // namespace engine
