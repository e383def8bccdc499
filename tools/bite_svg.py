#!/usr/bin/env python3
"""Draws a bitten stage of a food picture: round bites cut out of the top right, each rim outlined.

usage: bite_svg.py STAGE IN.svg OUT.svg   (STAGE 1 = bitten, 2 = almost gone)
"""
import re
import sys

# Bites as (x, y, radius) on the 260 x 260 food canvas, scaled to the picture's own size.
BITES = {
    1: [(212, 70, 44)],
    2: [(212, 70, 52), (150, 44, 46), (222, 150, 50), (168, 112, 34)],
}
OUTLINE = "#3A2E4F"


def bitten(svg: str, stage: int) -> str:
    root = re.search(r"<svg\b[^>]*>", svg)
    end = svg.rfind("</svg>")
    if not root or end < 0:
        raise ValueError("not an SVG document")
    size = re.search(r'width="([\d.]+)"', root.group(0))
    scale = float(size.group(1)) / 260.0 if size else 1.0
    body = svg[root.end():end]
    circles = [(x * scale, y * scale, r * scale) for x, y, r in BITES[stage]]
    cuts = "".join(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="black"/>' for x, y, r in circles)
    # A rim shows only where no other bite has taken the food away.
    others = "".join(
        f'<mask id="lumiRim{i}" maskUnits="userSpaceOnUse"><rect x="-1000" y="-1000" width="3000" '
        f'height="3000" fill="white"/>'
        + "".join(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="black"/>'
                  for j, (x, y, r) in enumerate(circles) if j != i)
        + "</mask>"
        for i in range(len(circles)))
    rims = "".join(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" mask="url(#lumiRim{i})"/>'
                   for i, (x, y, r) in enumerate(circles))
    width = 7 * scale
    return (
        f"{root.group(0)}\n"
        "<defs>\n"
        f'<g id="lumiFood">{body}</g>\n'
        '<filter id="lumiWhite"><feColorMatrix type="matrix" '
        'values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"/></filter>\n'
        f'<mask id="lumiCut" maskUnits="userSpaceOnUse"><rect x="-1000" y="-1000" width="3000" height="3000" '
        f'fill="white"/>{cuts}</mask>\n'
        f"{others}\n"
        '<mask id="lumiShape" maskUnits="userSpaceOnUse"><use href="#lumiFood" filter="url(#lumiWhite)"/></mask>\n'
        "</defs>\n"
        '<use href="#lumiFood" mask="url(#lumiCut)"/>\n'
        f'<g mask="url(#lumiShape)" fill="none" stroke="{OUTLINE}" stroke-width="{width:g}">{rims}</g>\n'
        "</svg>\n"
    )


def main() -> int:
    if len(sys.argv) != 4 or sys.argv[1] not in ("1", "2"):
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[2], encoding="utf-8") as f:
        out = bitten(f.read(), int(sys.argv[1]))
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
