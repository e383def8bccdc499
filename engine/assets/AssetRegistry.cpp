#include "engine/assets/AssetRegistry.h"

#include <iterator>

#include "engine/core/JsonText.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/PlaceholderArt.h"
#include "engine/assets/SpriteSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view PLACEHOLDER_PICTURE = "placeholder";
constexpr int SILENT_RATE = 44100;
// A twentieth of a second: 44100 / 20 = 2205 frames.
constexpr size_t SILENT_FRAMES = SILENT_RATE / 20;

// Gives each registry its own number for OnceKey, so a warning logged by one does not silence the
// same warning from another.
uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// "Clothes/Hats/None" gives "None"; a path without a slash comes back whole. The result is a view
// into the argument's text.
std::string_view LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool ReadBytes(const fs::path& file, std::vector<std::byte>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return !in.bad();
}
}  // namespace

// Defined here because the header has just a forward declaration of the JSON type.
struct AssetRegistry::DataDocuments {
    std::map<std::string, nlohmann::json, std::less<>> byPath;
};

AssetRegistry::AssetRegistry(fs::path root)
    : serial_(NextSerial()), root_(std::move(root)), data_(std::make_unique<DataDocuments>()) {}

// Defaulted here, where DataDocuments is complete, because unique_ptr needs the full type to
// delete it.
AssetRegistry::~AssetRegistry() = default;

// The local static is built once, on the first call, even when several threads arrive together.
AssetRegistry& AssetRegistry::Get() {
    static AssetRegistry registry(AssetPaths::FindRoot());  // the engine's own registry
    return registry;
}

// Registered sprites, sprite settings, prefabs, data documents and preload lists survive the
// change. Sprites and clips that callers already hold stay valid through their shared pointers,
// but old placeholders are no longer recognised by IsPlaceholder.
void AssetRegistry::SetRoot(fs::path root) {
    std::lock_guard lock(mutex_);
    root_ = std::move(root);
    sprites_.clear();
    prepared_.clear();
    clips_.clear();
    placeholders_.clear();
    placeholderPicture_.reset();
}

// For example "asset#1:sprite:ui/coin". The kind keeps a sprite and a sound of the same path from
// sharing one log entry.
std::string AssetRegistry::OnceKey(std::string_view kind, std::string_view path) const {
    return "asset#" + std::to_string(serial_) + ":" + std::string(kind) + ":" + std::string(path);
}

// --- sprites ---

void AssetRegistry::RegisterSprite(std::string path, SpriteSource source) {
    std::lock_guard lock(mutex_);
    // Both caches may hold a picture from the file used before, so they are dropped to make the
    // next GetSprite apply the new settings. This has to come before path is moved from.
    sprites_.erase(path);
    prepared_.erase(path);
    spriteSources_[std::move(path)] = std::move(source);
}

void AssetRegistry::RegisterSprite(std::string path, SpritePtr sprite) {
    std::lock_guard lock(mutex_);
    // GetSprite looks in sprites_ first, so a cached entry would hide the new registration. A null
    // sprite removes the registration, and the path goes back to its file.
    sprites_.erase(path);
    if (sprite)
        registeredSprites_[std::move(path)] = std::move(sprite);
    else
        registeredSprites_.erase(path);
}

std::optional<fs::path> AssetRegistry::SpriteFile(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return Resolve(path).file;
}

AssetRegistry::SpriteRequest AssetRegistry::Resolve(std::string_view path) const {
    SpriteRequest request;
    request.path = std::string(path);
    std::optional<fs::path> relative = AssetPaths::SpriteFile(path);
    if (auto it = spriteSources_.find(path); it != spriteSources_.end()) {
        request.source = it->second;
        // An alias names its picture relative to the art folder.
        if (!request.source.file.empty())
            relative = AssetPaths::IsSafe(request.source.file)
                           ? std::optional(fs::path("art") / request.source.file)
                           : std::nullopt;
    }
    if (relative) request.file = root_ / *relative;
    return request;
}

// No settings file means defaults, without a log line. A file that fails to parse is reported and
// ignored as a whole.
SpriteSource AssetRegistry::SettingsBeside(const fs::path& file, std::string_view path) const {
    SpriteSource source;
    const fs::path settingsFile = AssetPaths::SpriteSettingsFile(file);
    std::error_code ec;
    if (!fs::is_regular_file(settingsFile, ec)) return source;
    std::string error;
    try {
        auto parsed = JsonText::ParseFile(settingsFile.string(), error);
        if (parsed && SpriteSettings::Parse(*parsed, source, error)) return source;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    Log::Once(OnceKey("sprite-settings", path), LogLevel::Warning,
              "Sprite settings " + settingsFile.string() + " ignored: " + error);
    // A fresh object, because the failed parse may already have filled part of source.
    return SpriteSource{};
}

// Settings registered for a path do not count by themselves; the picture they resolve to must
// exist. The file is not decoded, so GetSprite can still end in a placeholder.
bool AssetRegistry::HasSprite(std::string_view path) const {
    std::lock_guard lock(mutex_);
    if (registeredSprites_.count(path)) return true;
    const SpriteRequest request = Resolve(path);
    std::error_code ec;
    return request.file && fs::is_regular_file(*request.file, ec);
}

bool AssetRegistry::IsPlaceholder(const SpritePtr& sprite) const {
    std::lock_guard lock(mutex_);
    return sprite && placeholders_.count(sprite.get()) > 0;
}

SpritePtr AssetRegistry::GetSprite(std::string_view path) {
    SpriteRequest request;
    bool fromRegistration = false;
    {
        std::lock_guard lock(mutex_);
        // The order matters: a cached sprite comes first, then one registered in code, and just
        // then the file.
        if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
        if (auto it = registeredSprites_.find(path); it != registeredSprites_.end()) return it->second;
        request = Resolve(path);
        fromRegistration = spriteSources_.count(path) > 0;
        if (auto it = prepared_.find(path); it != prepared_.end()) {
            // Moved out and erased under the lock, so a single caller gets these pixels and
            // another thread asking at the same time decodes the file itself.
            request.prepared = std::move(it->second);
            prepared_.erase(it);
        }
    }
    if (!request.file) return Placeholder(path, "is not a valid resource path");

    // Registered settings replace the settings file entirely; the two are not merged.
    if (!fromRegistration) request.source = SettingsBeside(*request.file, path);
    ImageData image;
    if (request.prepared) {
        image = std::move(*request.prepared);
    } else {
        std::error_code ec;
        if (!fs::is_regular_file(*request.file, ec))
            return Placeholder(path, "has no picture at " + request.file->string());
        std::string error;
        if (!ImageFile::Decode(*request.file, image, error)) return Placeholder(path, error);
    }

    auto texture = std::make_shared<Texture>(image.width, image.height, std::move(image.pixels));
    texture->name = request.path;
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Without a rect in the settings, the sprite covers the whole texture.
    SpritePtr sprite = Sprite::Create(texture, request.source.rect.value_or(whole), request.source.pivot,
                                      request.source.pixelsPerUnit, request.source.border);
    sprite->name = request.path;

    std::lock_guard lock(mutex_);
    // Preparation may have decoded it meanwhile, or another thread made it; everyone shares the first.
    prepared_.erase(request.path);
    return sprites_.emplace(request.path, std::move(sprite)).first->second;
}

// The base picture that Placeholder puts labels on. It is cached even when it is the plain
// fallback, so the file is tried again only after SetRoot clears it.
TexturePtr AssetRegistry::PlaceholderPicture() {
    fs::path file;
    {
        std::lock_guard lock(mutex_);
        if (placeholderPicture_) return placeholderPicture_;
        // Dereferenced without a check because the constant name passes IsSafe.
        file = root_ / *AssetPaths::SpriteFile(PLACEHOLDER_PICTURE);
    }
    TexturePtr picture;
    ImageData image;
    std::string error;
    if (ImageFile::Decode(file, image, error)) {
        picture = std::make_shared<Texture>(image.width, image.height, std::move(image.pixels));
    } else {
        Log::Once(OnceKey("placeholder", PLACEHOLDER_PICTURE), LogLevel::Warning,
                  "Placeholder picture unavailable (" + error + "); drawing a plain one");
        picture = PlaceholderArt::Fallback();
    }
    std::lock_guard lock(mutex_);
    if (!placeholderPicture_) placeholderPicture_ = std::move(picture);
    return placeholderPicture_;
}

SpritePtr AssetRegistry::Placeholder(std::string_view path, std::string_view reason) {
    Log::Once(
        OnceKey("sprite", path), LogLevel::Warning,
        "Missing sprite '" + std::string(path) + "': " + std::string(reason) + "; drawing a placeholder");
    TexturePtr picture = PlaceholderArt::Labelled(*PlaceholderPicture(), LastSegment(path));
    SpritePtr sprite = Sprite::Create(picture);
    sprite->name = std::string(path);
    std::lock_guard lock(mutex_);
    auto [it, inserted] = sprites_.emplace(std::string(path), sprite);
    // Marked only if it was really stored. If another thread has put a sprite there meanwhile,
    // that one is returned and keeps its own status.
    if (inserted) placeholders_[sprite.get()] = sprite;
    return it->second;
}

// --- sounds ---

std::shared_ptr<AudioClip> AssetRegistry::GetAudioClip(std::string_view path) {
    fs::path file;
    {
        std::lock_guard lock(mutex_);
        if (auto it = clips_.find(path); it != clips_.end()) return it->second;
        if (auto relative = AssetPaths::SoundFile(path)) file = root_ / *relative;
    }
    std::string error;
    std::shared_ptr<AudioClip> clip;
    std::vector<std::byte> bytes;
    std::error_code ec;
    // An empty path here means SoundFile rejected the resource path.
    if (file.empty()) {
        error = "is not a valid resource path";
    } else if (!fs::is_regular_file(file, ec)) {
        error = "has no sound file at " + file.string();
    } else if (!ReadBytes(file, bytes)) {
        error = "cannot read " + file.string();
    } else {
        clip = WavReader::Decode(bytes, std::string(LastSegment(path)), error);
        if (!clip) error = file.string() + ": " + error;
    }
    if (!clip) {
        Log::Once(OnceKey("sound", path), LogLevel::Warning,
                  "Missing sound '" + std::string(path) + "': " + error + "; playing silence");
        // One silent channel, cached below like a real clip, so the file is not looked for on
        // every play.
        clip = AudioClip::Create(std::string(LastSegment(path)), SILENT_FRAMES, 1, SILENT_RATE);
    }
    std::lock_guard lock(mutex_);
    return clips_.emplace(std::string(path), std::move(clip)).first->second;
}

// --- prefabs ---

void AssetRegistry::RegisterPrefab(std::string path, Prefab prefab) {
    std::lock_guard lock(mutex_);
    // An empty prefab removes the registration.
    if (prefab)
        prefabs_[std::move(path)] = std::move(prefab);
    else
        prefabs_.erase(path);
}

bool AssetRegistry::HasPrefab(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return prefabs_.count(path) > 0;
}

// The lock ends before HasSprite and GetSprite, which take it themselves. The picture-only prefab
// is not stored, so HasPrefab stays false for this path.
Prefab AssetRegistry::GetPrefab(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    }
    if (!HasSprite(path))
        Log::Once(OnceKey("prefab", path), LogLevel::Warning,
                  "Missing prefab '" + std::string(path) + "'; placing a placeholder");
    SpritePtr sprite = GetSprite(path);
    // The captured pointer keeps the sprite in use, so UnloadUnused leaves it cached for as long
    // as the prefab exists.
    return [sprite](GameObject& root) { root.AddComponent<SpriteRenderer>(sprite); };
}

// --- data assets ---

void AssetRegistry::RegisterData(std::string path, nlohmann::json document) {
    std::lock_guard lock(mutex_);
    data_->byPath[std::move(path)] = std::move(document);
}

// A registered document wins over the file and is copied out under the lock; its path is not
// checked for validity. On failure out is left untouched and error holds the reason. Files are
// read and parsed anew on each call, as nothing is cached here.
bool AssetRegistry::TryLoadJson(std::string_view path, nlohmann::json& out, std::string& error) const {
    fs::path file;
    {
        std::lock_guard lock(mutex_);
        if (auto it = data_->byPath.find(path); it != data_->byPath.end()) {
            out = it->second;
            return true;
        }
        auto relative = AssetPaths::DataFile(path);
        if (!relative) {
            error = "data asset '" + std::string(path) + "' is not a valid resource path";
            return false;
        }
        file = root_ / *relative;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "data asset '" + std::string(path) + "': cannot open " + file.string();
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = JsonText::Parse(text, "data asset '" + std::string(path) + "': " + file.string(), error);
    if (!parsed) return false;
    out = std::move(*parsed);
    return true;
}

nlohmann::json AssetRegistry::LoadJson(std::string_view path) const {
    nlohmann::json document;
    std::string error;
    if (TryLoadJson(path, document, error)) return document;
    Log::Once(OnceKey("data", path), LogLevel::Error, error);
    // An object rather than a null value, because value() throws on JSON that is not an object.
    return nlohmann::json::object();
}

// --- background scene preparation ---

void AssetRegistry::RegisterScenePreload(std::string sceneName, std::vector<std::string> spritePaths) {
    std::lock_guard lock(mutex_);
    preloads_[std::move(sceneName)] = std::move(spritePaths);
}

// Works on a copy of the path list, so the lock is not held while pictures are decoded. A scene
// without a list just reports 1.
void AssetRegistry::PrepareScene(const std::string& sceneName, const std::function<void(float)>& report) {
    std::vector<std::string> paths;
    {
        std::lock_guard lock(mutex_);
        if (auto it = preloads_.find(sceneName); it != preloads_.end()) paths = it->second;
    }
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        std::optional<fs::path> file;
        {
            std::lock_guard lock(mutex_);
            const bool ready =
                sprites_.count(path) || registeredSprites_.count(path) || prepared_.count(path);
            // Paths already available leave file empty, which skips the decoding but still counts
            // towards progress.
            if (!ready) file = Resolve(path).file;
        }
        ImageData image;
        std::string error;
        // Failures are left for GetSprite, which logs them once and draws the placeholder.
        if (file && ImageFile::Decode(*file, image, error)) {
            std::lock_guard lock(mutex_);
            // Checked again because GetSprite may have built the sprite during decoding; the
            // pixels would then wait in prepared_ unused.
            if (!sprites_.count(path)) prepared_.emplace(path, std::move(image));
        }
        // The last file is left to the call after the loop, so 1 is reported once: four paths give
        // 0.25, 0.5, 0.75 and then 1.
        if (report && i + 1 < paths.size())
            report(static_cast<float>(i + 1) / static_cast<float>(paths.size()));
    }
    if (report) report(1.0f);
}

// Both callbacks capture this, so the registry must outlive their use by the scene manager.
void AssetRegistry::AttachTo(SceneManager& scenes) {
    scenes.SetPreparer([this](const std::string& sceneName, const std::function<void(float)>& report) {
        PrepareScene(sceneName, report);
    });
    // Pictures and clips only the scene just left used are let go once the next one is built, so memory
    // stays with the scene on screen instead of growing with every room visited.
    scenes.AddSceneLoadedListener([this](Scene&) { UnloadUnused(); });
}

bool AssetRegistry::IsPrepared(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return prepared_.count(path) > 0;
}

void AssetRegistry::UnloadUnused() {
    std::lock_guard lock(mutex_);
    // A count of 1 means the map holds the sole reference. It cannot grow during the check, since
    // copies out of the map are made under the same lock. Placeholders stay, because placeholders_
    // holds them as well.
    std::erase_if(sprites_, [this](const auto& entry) {
        return entry.second.use_count() == 1 && !placeholders_.count(entry.second.get());
    });
    std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Pictures still waiting are dropped too; a later GetSprite decodes them from disk.
    prepared_.clear();
}

std::size_t AssetRegistry::DecodedTextureBytes() const {
    std::lock_guard lock(mutex_);
    std::set<const Texture*> counted;
    std::size_t bytes = 0;
    for (const auto* sprites : {&sprites_, &registeredSprites_})
        for (const auto& [path, sprite] : *sprites) {
            const Texture* texture = sprite ? sprite->texture().get() : nullptr;
            // Sprites cut from one texture share its pixels, so the set lets the first of them add
            // the size. A 100 by 50 texture adds 5000 * sizeof(Color32).
            if (texture && counted.insert(texture).second)
                bytes += static_cast<std::size_t>(texture->width()) *
                         static_cast<std::size_t>(texture->height()) * sizeof(Color32);
        }
    for (const auto& [path, image] : prepared_) bytes += image.pixels.size() * sizeof(Color32);
    return bytes;
}

}  // namespace engine
