#!/usr/bin/env python3
"""Draws the grown-up's body looks from its own body-part drawings, at build time.

Skins: every fur-coloured part recoloured with the skin's palette
    -> art/Clothes/Skins/<skin>/parts/<part>.png
Bodies (outfits, room outfits, costume bodies): clothes printed on the torso, arms and legs, each an
overlay in the frame of the part it covers, cut to the part's own outline so it moves with its bone
    -> art/Clothes/Bodies/<look>/<part>.png

usage: wardrobe_looks.py --rsvg RSVG_CONVERT --parts assets/art/characters/adult --out <build>/assets/art \
       --stamp FILE
"""

import argparse
import json
import os
import re
import subprocess
import sys

OUTLINE = "#3A2E4F"

# The default fur: main, shadow, belly and muzzle, highlight, inner ear.
PINK = ["#F6B7C8", "#E69AB2", "#FFE3EC", "#FFD8E3", "#FFC2D2"]
SKINS = {
    "Mint": ["#A8E6CF", "#82C9AB", "#E6FFF3", "#C9F5E0", "#8FD9BC"],
    "Lavender": ["#CDB6F2", "#AB93D6", "#F3ECFF", "#DECEF9", "#BBA0EA"],
    "Sunny": ["#FFD86B", "#E8B744", "#FFF5D3", "#FFE79E", "#FFC44A"],
    "Sky Blue": ["#9FD3F7", "#76B2DE", "#E5F5FF", "#C3E5FB", "#86C3EE"],
}
SKIN_PARTS = ["torso", "head", "ear_l", "ear_r", "arm_l", "arm_r", "leg_l", "leg_r", "tail", "hair_curl",
              "eye_half"]

SIZES = {"torso": (460, 470), "arm_l": (180, 230), "leg_l": (180, 210)}


def shape_of(parts_dir, part):
    text = open(os.path.join(parts_dir, part + ".svg"), encoding="utf-8").read()
    match = re.search(r'<g id="shape1">(.*?)</g>', text, re.S)
    if not match:
        sys.exit(f"wardrobe_looks: no shape1 in {part}.svg")
    return match.group(1).strip()


def svg(part, shape, body, comment):
    w, h = SIZES[part]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- {comment} -->
  <defs>
    <g id="shape">{shape}</g>
    <mask id="inside" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">
      <use href="#shape" fill="#FFFFFF"/>
    </mask>
  </defs>
  <g mask="url(#inside)">
{body}
  </g>
</svg>
'''


def seam(d, width=7, color=OUTLINE):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" ' \
           f'stroke-linejoin="round"/>'


def shade(color, light):
    """A flat fill with one soft shadow at the bottom-right and one top highlight."""
    return (f'<rect width="100%" height="100%" fill="{color}"/>'
            f'<ellipse cx="70%" cy="100%" rx="60%" ry="30%" fill="#3A2E4F" opacity="0.12"/>'
            f'<ellipse cx="35%" cy="20%" rx="22%" ry="8%" fill="{light}" opacity="0.6"/>')


def stripes(colors, y0, y1, x0=0, x1=460):
    band = (y1 - y0) / len(colors)
    return "".join(f'<rect x="{x0}" y="{y0 + i * band:.1f}" width="{x1 - x0}" height="{band + 0.5:.1f}" '
                   f'fill="{c}"/>' for i, c in enumerate(colors))


def clip_rect(y0, y1, inner, w=460):
    """inner drawn only between y0 and y1 (a garment that ends at a hem), hem seam included."""
    cid = f"band{y0}_{y1}"
    return (f'<clipPath id="{cid}"><rect x="0" y="{y0}" width="{w}" height="{y1 - y0}"/></clipPath>'
            f'<g clip-path="url(#{cid})">{inner}</g>')


def star(cx, cy, r, color):
    pts = []
    import math
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{color}" stroke="{OUTLINE}" stroke-width="4" ' \
           f'stroke-linejoin="round"/>'


def flower(cx, cy, r, petal, middle="#FFCF3F"):
    petals = "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{r * 0.62:.1f}" fill="{petal}"/>'
                     for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
    return petals + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.5:.1f}" fill="{middle}"/>'


# Where sleeves and trouser legs end, in each part's own pixels.
SHORT_SLEEVE = 112   # arm: from the shoulder down to here
LONG_SLEEVE = 150    # arm: down to the wrist, the paw stays bare
SHORTS = 104         # leg: from the hip down to here
TROUSERS = 128       # leg: down to the ankle


def sleeve(color, light, end, extra=""):
    return clip_rect(0, end, shade(color, light) + extra, 180) + seam(f"M 0 {end} L 180 {end - 40}", 7)


def leg(color, light, end, extra=""):
    return clip_rect(0, end, shade(color, light) + extra, 180) + seam(f"M 20 {end} L 160 {end}", 7)


# Each look: the parts it covers and what is drawn on them (torso 460 x 470: shoulders at y about 110,
# belly at y 318, hips at y 426; the top of the torso hides under the head).
def looks():
    out = {}
    # Denim overalls over a yellow shirt.
    denim, denim_light = "#4A78C2", "#7FA6E6"
    out["Denim Overalls"] = {
        "torso": shade("#FFF1A8", "#FFFFFF") +
        f'<path d="M 90 230 L 370 230 L 380 470 L 80 470 Z" fill="{denim}"/>' +
        seam("M 90 230 L 370 230") +
        f'<rect x="130" y="140" width="30" height="100" fill="{denim}"/>'
        f'<rect x="300" y="140" width="30" height="100" fill="{denim}"/>' +
        seam("M 130 140 L 130 232 M 160 140 L 160 232 M 300 140 L 300 232 M 330 140 L 330 232", 5) +
        f'<circle cx="145" cy="240" r="13" fill="#FFCF3F" stroke="{OUTLINE}" stroke-width="4"/>'
        f'<circle cx="315" cy="240" r="13" fill="#FFCF3F" stroke="{OUTLINE}" stroke-width="4"/>'
        f'<rect x="180" y="270" width="100" height="70" rx="16" fill="{denim_light}" stroke="{OUTLINE}" '
        f'stroke-width="5"/>' + seam("M 230 345 L 230 470", 5, "#2E5597"),
        "arm_l": sleeve("#FFF1A8", "#FFFFFF", SHORT_SLEEVE),
        "leg_l": leg(denim, denim_light, TROUSERS, seam("M 92 0 L 92 128", 4, "#2E5597")),
    }
    navy = "#2F3E8C"
    out["Sailor Suit"] = {
        "torso": shade("#FFFFFF", "#FFFFFF") +
        f'<path d="M 40 60 L 420 60 L 400 170 L 230 300 L 60 170 Z" fill="{navy}"/>' +
        seam("M 80 150 L 230 262 L 380 150", 6, "#FFFFFF") + seam("M 60 170 L 230 300 L 400 170") +
        '<path d="M 230 300 L 186 350 L 214 360 L 230 320 L 246 360 L 274 350 Z" fill="#FF6B6B" '
        f'stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
        f'<rect x="0" y="400" width="460" height="70" fill="{navy}"/>' + seam("M 0 400 L 460 400"),
        "arm_l": sleeve("#FFFFFF", "#FFFFFF", LONG_SLEEVE,
                        f'<path d="M 0 138 L 180 98 L 180 112 L 0 152 Z" fill="{navy}"/>'),
        "leg_l": leg(navy, "#5567C2", SHORTS),
    }
    dress = "#7ED957"
    out["Flower Dress"] = {
        "torso": shade(dress, "#C8F5B0") +
        flower(150, 200, 22, "#FFFFFF") + flower(300, 170, 20, "#FF8FA8") + flower(230, 300, 24, "#FFFFFF") +
        flower(120, 360, 20, "#FF8FA8") + flower(340, 350, 22, "#FFFFFF") + flower(230, 420, 18, "#FF8FA8") +
        seam("M 70 250 Q 230 290 390 250", 8, "#4E9A30"),
        "arm_l": sleeve(dress, "#C8F5B0", 90, flower(120, 50, 14, "#FFFFFF")),
    }
    kit, kit_dark = "#FF6B6B", "#D94848"
    out["Sports Kit"] = {
        "torso": shade(kit, "#FFB0B0") +
        '<path d="M 150 40 L 190 40 L 190 470 L 150 470 Z M 270 40 L 310 40 L 310 470 L 270 470 Z" '
        'fill="#FFFFFF"/>' + star(230, 220, 52, "#FFCF3F") +
        '<rect x="0" y="380" width="460" height="90" fill="#FFFFFF"/>' + seam("M 0 380 L 460 380"),
        "arm_l": sleeve(kit, "#FFB0B0", SHORT_SLEEVE,
                        f'<path d="M 0 96 L 180 56 L 180 70 L 0 110 Z" fill="#FFFFFF"/>'),
        "leg_l": leg("#FFFFFF", "#FFFFFF", SHORTS, f'<rect x="120" y="0" width="16" height="110" fill="{kit}"/>'),
    }
    rainbow = ["#FF6B6B", "#FFB347", "#FFE066", "#7ED957", "#4AA3FF", "#B28DFF"]
    out["Rainbow Jumper"] = {
        "torso": stripes(rainbow + rainbow[:2], 30, 470) +
        '<ellipse cx="150" cy="110" rx="60" ry="20" fill="#FFFFFF" opacity="0.35"/>' +
        seam("M 60 430 Q 230 460 400 430", 6, "#FFFFFF"),
        "arm_l": clip_rect(0, LONG_SLEEVE, stripes(rainbow, 0, LONG_SLEEVE, 0, 180), 180) +
        seam(f"M 0 {LONG_SLEEVE} L 180 {LONG_SLEEVE - 40}"),
    }
    suit, suit_light = "#E8EEF5", "#FFFFFF"
    out["Space Suit"] = {
        "torso": shade(suit, suit_light) +
        f'<rect x="160" y="190" width="140" height="100" rx="20" fill="#5B6B8C" stroke="{OUTLINE}" '
        f'stroke-width="6"/>'
        '<circle cx="195" cy="225" r="14" fill="#FF6B6B"/><circle cx="230" cy="225" r="14" fill="#7ED957"/>'
        '<circle cx="265" cy="225" r="14" fill="#FFCF3F"/><rect x="185" y="252" width="90" height="16" rx="8" '
        'fill="#4AA3FF"/>'
        f'<rect x="0" y="360" width="460" height="36" fill="#FFB347"/>' + seam("M 0 360 L 460 360 M 0 396 L 460 396"),
        "arm_l": sleeve(suit, suit_light, LONG_SLEEVE,
                        '<path d="M 0 128 L 180 88 L 180 108 L 0 148 Z" fill="#FFB347"/>'),
        "leg_l": clip_rect(0, 210, shade(suit, suit_light) +
                           '<rect x="0" y="112" width="180" height="100" fill="#8A97B0"/>', 180) +
        seam("M 20 112 L 160 112"),
    }
    # The rooms' own outfits: swimming trunks in the bathroom, pyjamas in the bedroom, a vest in the gym.
    trunks = "#4AA3FF"
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="#FFFFFF"/>'
                   for x, y in ((80, 410), (160, 440), (240, 405), (320, 445), (400, 415), (120, 460)))
    out["BathRoom"] = {
        "torso": clip_rect(380, 470, shade(trunks, "#9ED0FF") + dots) + seam("M 0 380 L 460 380", 8) +
        f'<rect x="0" y="380" width="460" height="14" fill="#FFFFFF" opacity="0.8"/>',
        "leg_l": leg(trunks, "#9ED0FF", 96, '<circle cx="70" cy="60" r="11" fill="#FFFFFF"/>'
                     '<circle cx="120" cy="30" r="11" fill="#FFFFFF"/>'),
    }
    pj, pj_light = "#B9D9FF", "#E3F0FF"
    moons = "".join(star(x, y, 18, "#FFE066") for x, y in ((120, 170), (330, 150), (180, 330), (320, 300),
                                                           (110, 420), (360, 420)))
    out["BedRoom"] = {
        "torso": shade(pj, pj_light) + moons + seam("M 230 150 L 230 470", 6) +
        "".join(f'<circle cx="250" cy="{y}" r="9" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="4"/>'
                for y in (200, 260, 320, 380)),
        "arm_l": sleeve(pj, pj_light, LONG_SLEEVE, star(110, 80, 14, "#FFE066")),
        "leg_l": leg(pj, pj_light, TROUSERS, star(80, 90, 14, "#FFE066")),
    }
    vest = "#FFB347"
    out["GymRoom"] = {
        "torso": clip_rect(0, 470, shade(vest, "#FFD9A0") +
                           '<path d="M 0 250 L 460 170 L 460 200 L 0 280 Z" fill="#FFFFFF"/>'
                           '<rect x="0" y="390" width="460" height="80" fill="#3A4A6B"/>') +
        seam("M 0 390 L 460 390"),
        "leg_l": leg("#3A4A6B", "#6679A0", SHORTS, '<rect x="128" y="0" width="14" height="104" fill="#FFB347"/>'),
    }
    # Costume bodies: what the costume prints on the body (the fairy's dress and wings are parts of their own).
    out["Fairy Costume"] = {
        "torso": shade("#D9C2FF", "#F3EAFF") + "".join(star(x, y, 12, "#FFFFFF") for x, y in
                                                       ((140, 150), (320, 140), (230, 230), (150, 330),
                                                        (320, 320))),
        "arm_l": sleeve("#E7D8FF", "#FFFFFF", LONG_SLEEVE, star(100, 100, 12, "#FFFFFF")),
        "leg_l": leg("#FFB8E0", "#FFE0F2", TROUSERS,
                     '<path d="M 0 30 L 180 0 L 180 16 L 0 46 Z M 0 80 L 180 50 L 180 66 L 0 96 Z" '
                     'fill="#FFFFFF"/>'),
    }
    shirt = stripes(["#FFFFFF", "#FF6B6B"] * 6, 30, 470)
    out["Pirate Costume"] = {
        "torso": shirt +
        '<path d="M 0 0 L 150 0 L 170 470 L 0 470 Z M 460 0 L 310 0 L 290 470 L 460 470 Z" fill="#8B5A3C"/>' +
        seam("M 150 0 L 170 470 M 310 0 L 290 470") +
        '<rect x="0" y="350" width="460" height="44" fill="#3A2E4F"/>'
        f'<rect x="200" y="344" width="60" height="56" rx="10" fill="#FFCF3F" stroke="{OUTLINE}" '
        f'stroke-width="6"/>',
        "arm_l": clip_rect(0, LONG_SLEEVE, stripes(["#FFFFFF", "#FF6B6B"] * 3, 0, LONG_SLEEVE, 0, 180), 180) +
        seam(f"M 0 {LONG_SLEEVE} L 180 {LONG_SLEEVE - 40}"),
        "leg_l": clip_rect(0, TROUSERS + 6, shade("#5B3A29", "#8B5A3C"), 180) +
        seam("M 20 134 L 50 120 L 80 136 L 110 120 L 140 136 L 165 122"),
    }
    bone = "#F5F1E6"
    ribs = "".join(f'<path d="M 120 {y} Q 230 {y + 26} 340 {y}" fill="none" stroke="{bone}" stroke-width="22" '
                   f'stroke-linecap="round"/>' for y in (150, 200, 250))
    out["Skeleton Costume"] = {
        "torso": f'<rect width="460" height="470" fill="#2B2438"/>' +
        '<ellipse cx="150" cy="90" rx="60" ry="20" fill="#FFFFFF" opacity="0.15"/>' + ribs +
        f'<rect x="218" y="110" width="24" height="220" rx="12" fill="{bone}"/>'
        f'<path d="M 150 350 Q 230 420 310 350 Q 300 400 230 410 Q 160 400 150 350 Z" fill="{bone}"/>',
        "arm_l": '<rect width="180" height="230" fill="#2B2438"/>' +
        f'<path d="M 108 60 L 70 150" stroke="{bone}" stroke-width="18" stroke-linecap="round"/>'
        f'<circle cx="64" cy="172" r="20" fill="{bone}"/>',
        "leg_l": '<rect width="180" height="210" fill="#2B2438"/>' +
        f'<path d="M 92 40 L 92 120" stroke="{bone}" stroke-width="20" stroke-linecap="round"/>'
        f'<ellipse cx="82" cy="150" rx="40" ry="16" fill="{bone}"/>',
    }
    return out


MIRRORED = {"arm_l": "arm_r", "leg_l": "leg_r"}
PIVOTS = {"torso": [0.5, 0.0936], "arm_l": [0.6222, 0.7826], "arm_r": [0.3778, 0.7826],
          "leg_l": [0.5111, 0.6667], "leg_r": [0.4889, 0.6667]}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def draw(rsvg, svg_path, png_path):
    subprocess.run([rsvg, "--format=png", "--output", png_path + ".part", svg_path], check=True)
    os.replace(png_path + ".part", png_path)
    os.remove(svg_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--rsvg", required=True)
    ap.add_argument("--parts", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp", required=True)
    args = ap.parse_args()

    for skin, palette in SKINS.items():
        for part in SKIN_PARTS:
            text = open(os.path.join(args.parts, part + ".svg"), encoding="utf-8").read()
            for old, new in zip(PINK, palette):
                text = re.sub(re.escape(old), new, text, flags=re.I)
            base = os.path.join(args.out, "Clothes", "Skins", skin, "parts", part)
            write(base + ".svg", text)
            draw(args.rsvg, base + ".svg", base + ".png")
            sidecar = os.path.join(args.parts, part + ".sprite.json")
            if os.path.exists(sidecar):
                write(base + ".sprite.json", open(sidecar, encoding="utf-8").read())

    for look, parts in looks().items():
        for part, body in parts.items():
            shape = shape_of(args.parts, part)
            targets = [(part, body)]
            if part in MIRRORED:
                w = SIZES[part][0]
                targets.append((MIRRORED[part], f'<g transform="matrix(-1 0 0 1 {w} 0)">{body}</g>'))
            for name, drawing in targets:
                # the mirrored part keeps the left part's outline inside the same mirror
                mask_shape = shape if name == part else \
                    f'<g transform="matrix(-1 0 0 1 {SIZES[part][0]} 0)">{shape}</g>'
                base = os.path.join(args.out, "Clothes", "Bodies", look, name)
                write(base + ".svg", svg(part, mask_shape, drawing, f"{look}: printed on {name}"))
                draw(args.rsvg, base + ".svg", base + ".png")
                write(base + ".sprite.json", json.dumps({"pivot": PIVOTS[name]}) + "\n")
    write(args.stamp, "drawn\n")


if __name__ == "__main__":
    main()
