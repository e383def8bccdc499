#!/usr/bin/env python3
"""Writes the colouring book's button pictures (assets/art/colouring/ui/*.svg): round buttons in the
game's style (white rim, coloured face, soft shadow, top highlight) with a chunky glyph, plus the paper
backdrop, the paint blob of the colour row and the menu's cover.

    python3 tools/colouring_icons.py
"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets/art/colouring/ui"
INK = "#3A2E4F"

BASE = """<svg xmlns="http://www.w3.org/2000/svg" width="180" height="180" viewBox="0 0 180 180">
  <!-- {comment} -->
  <defs><filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="5"/></filter></defs>
  <circle cx="90" cy="98" r="76" fill="#3A2E4F" opacity="0.28" filter="url(#soft)"/>
  <circle cx="90" cy="86" r="76" fill="#FFFFFF" stroke="#3A2E4F" stroke-width="4"/>
  <circle cx="90" cy="86" r="63" fill="{face}"/>
  <path d="M27 86 A63 63 0 0 0 153 86 A63 52 0 0 1 27 86 Z" fill="#3A2E4F" opacity="0.15"/>
  <ellipse cx="90" cy="50" rx="36" ry="14" fill="#FFFFFF" opacity="0.35"/>
  <g stroke="#3A2E4F" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
{glyph}
  </g>
</svg>
"""

# Glyphs drawn inside the 180 x 180 button (face centre 90, 86).
BRUSH = """    <path d="M112 40 L132 60 L86 106 L66 86 Z" fill="#C68B59"/>
    <path d="M66 86 L86 106 L80 112 L60 92 Z" fill="#BDBDBD"/>
    <path d="M60 92 L80 112 Q70 132 44 134 Q46 108 60 92 Z" fill="{tip}"/>"""
BUCKET = """    <path d="M52 70 L118 70 L110 130 Q108 136 100 136 L70 136 Q62 136 60 130 Z" fill="#FFFFFF"/>
    <path d="M52 70 Q85 56 118 70" fill="none"/>
    <path d="M60 66 Q60 34 85 34 Q110 34 110 66" fill="none"/>
    <path d="M118 72 Q138 80 136 104 Q134 116 126 112 Q124 96 116 88 Z" fill="{tip}"/>"""
ICONS = {
    "tool_brush": ("Brush tool: a paintbrush.", "#FF8FA8", BRUSH.format(tip="#FF6B6B")),
    "tool_bucket": ("Bucket tool: a paint pot pouring.", "#9ADCF5", BUCKET.format(tip="#4AA3FF")),
    "tool_eraser": ("Eraser: a pink rubber.", "#FFF1A8",
                    """    <path d="M48 110 L96 52 Q102 46 110 52 L136 74 Q142 80 136 88 L92 138 L62 138 Z" fill="#F6B7C8"/>
    <path d="M70 88 L112 126" fill="none"/>
    <path d="M48 110 L70 88 L112 126 L92 138 L62 138 Z" fill="#FFFFFF"/>"""),
    "tool_eyedropper": ("Eyedropper: a dropper picking a colour.", "#B28DFF",
                        """    <path d="M110 40 Q126 30 138 42 Q150 54 140 70 L126 80 L100 54 Z" fill="#7A4E9E"/>
    <path d="M104 58 L122 76 L74 124 L56 128 L60 110 Z" fill="#FFFFFF"/>
    <circle cx="50" cy="138" r="10" fill="#FF6B6B"/>"""),
    "tool_zoom": ("Zoom: a magnifying glass.", "#7ED957",
                  """    <path d="M104 104 L136 136" stroke-width="22" fill="none"/>
    <path d="M104 104 L136 136" stroke="#C68B59" stroke-width="12" fill="none"/>
    <circle cx="80" cy="78" r="34" fill="#D8F3FF" stroke-width="8"/>
    <path d="M66 68 Q72 58 84 56" stroke="#FFFFFF" stroke-width="6" fill="none"/>"""),
    "page_home": ("Leave the picture: a little house.", "#FFB347",
                  """    <path d="M46 88 L90 48 L134 88 Z" fill="#FF6B6B"/>
    <rect x="58" y="86" width="64" height="50" rx="8" fill="#FFFFFF"/>
    <rect x="80" y="104" width="20" height="32" rx="6" fill="#C68B59"/>"""),
    "page_undo": ("Undo: an arrow curling back.", "#4AA3FF",
                  """    <path d="M62 70 L112 70 Q138 70 138 98 Q138 126 112 126 L76 126" fill="none" stroke-width="26"/>
    <path d="M62 70 L112 70 Q138 70 138 98 Q138 126 112 126 L76 126" fill="none" stroke="#FFFFFF" stroke-width="14"/>
    <path d="M70 44 L40 70 L70 96 Z" fill="#FFFFFF"/>"""),
    "page_clear": ("Start again: a fresh sheet with a sparkle.", "#8FD3C8",
                   """    <path d="M56 40 L106 40 L126 60 L126 136 L56 136 Z" fill="#FFFFFF"/>
    <path d="M106 40 L106 60 L126 60" fill="none"/>
    <path d="M90 78 L96 94 L112 100 L96 106 L90 122 L84 106 L68 100 L84 94 Z" fill="#FFCF3F"/>"""),
    "page_wheel": ("Colour wheel: a rainbow disc.", "#FFFFFF",
                   """    <path d="M90 86 L90 36 A50 50 0 0 1 133 61 Z" fill="#FF6B6B"/>
    <path d="M90 86 L133 61 A50 50 0 0 1 133 111 Z" fill="#FFCF3F"/>
    <path d="M90 86 L133 111 A50 50 0 0 1 90 136 Z" fill="#7ED957"/>
    <path d="M90 86 L90 136 A50 50 0 0 1 47 111 Z" fill="#4AA3FF"/>
    <path d="M90 86 L47 111 A50 50 0 0 1 47 61 Z" fill="#B28DFF"/>
    <path d="M90 86 L47 61 A50 50 0 0 1 90 36 Z" fill="#FF8FA8"/>
    <circle cx="90" cy="86" r="14" fill="#FFFFFF"/>"""),
    "page_save": ("Done: a big tick.", "#7ED957",
                  """    <path d="M52 88 L80 116 L130 60" fill="none" stroke-width="28"/>
    <path d="M52 88 L80 116 L130 60" fill="none" stroke="#FFFFFF" stroke-width="16"/>"""),
    "page_close": ("Close: a cross.", "#FF6B6B",
                   """    <path d="M62 58 L118 114 M118 58 L62 114" fill="none" stroke-width="26"/>
    <path d="M62 58 L118 114 M118 58 L62 114" fill="none" stroke="#FFFFFF" stroke-width="14"/>"""),
    "page_back": ("Back: an arrow pointing left.", "#4AA3FF",
                  """    <path d="M128 86 H58 M82 60 L54 86 L82 112" fill="none" stroke-width="26"/>
    <path d="M128 86 H58 M82 60 L54 86 L82 112" fill="none" stroke="#FFFFFF" stroke-width="16"/>"""),
    "wheel_ok": ("Take this colour: a tick on green.", "#7ED957",
                 """    <path d="M52 88 L80 116 L130 60" fill="none" stroke-width="28"/>
    <path d="M52 88 L80 116 L130 60" fill="none" stroke="#FFFFFF" stroke-width="16"/>"""),
    "menu_pictures": ("Pictures: a framed drawing of a sun over a hill.", "#FFCF3F",
                      """    <rect x="44" y="44" width="92" height="84" rx="12" fill="#FFFFFF"/>
    <path d="M48 118 Q80 88 104 104 Q120 96 132 106 L132 124 L48 124 Z" fill="#7ED957"/>
    <circle cx="110" cy="68" r="12" fill="#FFB347"/>"""),
    "menu_free": ("Draw: a crayon on a page.", "#FF8FA8",
                  """    <rect x="46" y="46" width="72" height="90" rx="10" fill="#FFFFFF"/>
    <path d="M58 112 Q72 90 84 108 Q96 124 106 100" fill="none" stroke="#4AA3FF" stroke-width="6"/>
    <path d="M120 40 L140 60 L98 102 L84 106 L88 90 Z" fill="#FFCF3F"/>"""),
    "menu_gallery": ("Gallery: three little frames.", "#B28DFF",
                     """    <rect x="40" y="56" width="56" height="66" rx="10" fill="#FFFFFF" transform="rotate(-10 68 89)"/>
    <rect x="84" y="50" width="56" height="66" rx="10" fill="#FFFFFF" transform="rotate(8 112 83)"/>
    <circle cx="68" cy="86" r="12" fill="#FF6B6B"/><circle cx="112" cy="80" r="12" fill="#4AA3FF"/>"""),
    "menu_sound": ("Sound settings: a speaker with waves.", "#9ADCF5",
                   """    <path d="M48 72 L68 72 L94 50 L94 122 L68 100 L48 100 Z" fill="#FFFFFF"/>
    <path d="M108 68 Q120 86 108 104 M120 56 Q140 86 120 116" fill="none" stroke-width="8"/>"""),
    "menu_view": ("Look at it: a big eye.", "#9ADCF5",
                  """    <path d="M38 86 Q90 36 142 86 Q90 136 38 86 Z" fill="#FFFFFF"/>
    <circle cx="90" cy="86" r="22" fill="#7A4E9E"/><circle cx="98" cy="78" r="7" fill="#FFFFFF" stroke="none"/>"""),
    "menu_delete": ("Throw away: a bin.", "#FF6B6B",
                    """    <path d="M56 62 L124 62 L116 136 L64 136 Z" fill="#FFFFFF"/>
    <rect x="48" y="48" width="84" height="14" rx="6" fill="#FFFFFF"/>
    <path d="M78 80 L80 122 M102 80 L100 122" fill="none"/>"""),
}


def small(name, comment, glyph):
    # The colour row's tool badge: the glyph on a small white disc.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90" viewBox="0 0 180 180">\n  <!-- {comment} -->\n'
            f'  <circle cx="90" cy="88" r="80" fill="#FFFFFF" stroke="{INK}" stroke-width="8"/>\n'
            f'  <g stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n{glyph}\n  </g>\n</svg>\n')


PAPER = """<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">
  <!-- The book's desk: warm paper with soft dots of paint. -->
  <rect width="1080" height="1920" fill="#FFF1A8"/>
  <g opacity="0.35">
    <circle cx="120" cy="180" r="60" fill="#FFB347"/><circle cx="960" cy="320" r="80" fill="#9ADCF5"/>
    <circle cx="80" cy="1000" r="70" fill="#B28DFF"/><circle cx="1000" cy="1300" r="60" fill="#7ED957"/>
    <circle cx="200" cy="1750" r="90" fill="#FF8FA8"/><circle cx="900" cy="1820" r="70" fill="#FFCF3F"/>
    <circle cx="540" cy="90" r="40" fill="#4AA3FF"/><circle cx="980" cy="760" r="45" fill="#FF6B6B"/>
  </g>
</svg>
"""

BLOB = """<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140">
  <!-- A round dab of paint, white so the button tints it with its colour. -->
  <defs><filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter></defs>
  <circle cx="70" cy="76" r="58" fill="#3A2E4F" opacity="0.25" filter="url(#soft)"/>
  <path d="M70 12 Q112 12 124 48 Q134 84 110 108 Q86 130 56 124 Q18 116 14 78 Q10 36 42 20 Q54 12 70 12 Z"
        fill="#FFFFFF" stroke="#3A2E4F" stroke-width="5"/>
  <ellipse cx="56" cy="40" rx="22" ry="10" fill="#FFFFFF" opacity="0.45" transform="rotate(-20 56 40)"/>
</svg>
"""

COVER = """<svg xmlns="http://www.w3.org/2000/svg" width="900" height="640" viewBox="0 0 900 640">
  <!-- The colouring book's cover: an open book with a rainbow and crayons. -->
  <defs><filter id="soft" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="8"/></filter></defs>
  <g stroke="#3A2E4F" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
    <path d="M70 520 Q250 470 450 520 Q650 470 830 520 L830 600 Q650 560 450 610 Q250 560 70 600 Z" fill="#3A2E4F" opacity="0.25" stroke="none" filter="url(#soft)"/>
    <path d="M60 140 Q250 90 450 150 L450 570 Q250 510 60 560 Z" fill="#FFFFFF"/>
    <path d="M840 140 Q650 90 450 150 L450 570 Q650 510 840 560 Z" fill="#FFFFFF"/>
    <path d="M120 440 A150 150 0 0 1 400 420" fill="none" stroke="#FF6B6B" stroke-width="26"/>
    <path d="M150 450 A120 120 0 0 1 380 432" fill="none" stroke="#FFCF3F" stroke-width="26"/>
    <path d="M180 458 A90 90 0 0 1 358 444" fill="none" stroke="#7ED957" stroke-width="26"/>
    <path d="M212 466 A60 60 0 0 1 336 456" fill="none" stroke="#4AA3FF" stroke-width="26"/>
    <circle cx="620" cy="330" r="100" fill="#FFFFFF"/>
    <circle cx="585" cy="310" r="16" fill="#3A2E4F"/><circle cx="655" cy="310" r="16" fill="#3A2E4F"/>
    <path d="M590 360 Q620 390 650 360" fill="none"/>
    <path d="M540 250 Q520 190 560 200 Q580 215 575 245 M700 250 Q720 190 680 200 Q660 215 665 245" fill="#FFFFFF"/>
    <path d="M560 90 L600 40 L640 90 L640 220 L560 220 Z" fill="#FF8FA8" transform="rotate(18 600 130)"/>
    <path d="M680 110 L720 60 L760 110 L760 240 L680 240 Z" fill="#9ADCF5" transform="rotate(30 720 150)"/>
  </g>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (comment, face, glyph) in ICONS.items():
        (OUT / f"{name}.svg").write_text(BASE.format(comment=comment, face=face, glyph=glyph))
    (OUT / "row_brush.svg").write_text(small("row_brush", "Colour row badge: the brush.", BRUSH.format(tip="#3A2E4F")))
    (OUT / "row_bucket.svg").write_text(small("row_bucket", "Colour row badge: the bucket.", BUCKET.format(tip="#3A2E4F")))
    (OUT / "paper.svg").write_text(PAPER)
    (OUT / "paint_blob.svg").write_text(BLOB)
    (OUT / "cover.svg").write_text(COVER)


if __name__ == "__main__":
    main()
