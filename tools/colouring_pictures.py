#!/usr/bin/env python3
"""Writes the colouring book's line-art pictures as SVG sources.

Each picture N becomes assets/art/colouring/pictures/imageN_1.svg (white page with the black lines, the
start of colouring) and imageN_2.svg (the same lines on a clear page, laid over the paint). Every shape
is a closed outline so the paint bucket fills it; lines are pure black in their middle, which the
bucket treats as "a line, do nothing".

    python3 tools/colouring_pictures.py
"""
import pathlib

W, H = 720, 1200
OUT = pathlib.Path(__file__).resolve().parent.parent / "assets/art/colouring/pictures"

# Ground line shared by the outdoor pictures: a hill across the bottom, closed along the page edge.
GROUND = '<path d="M-10 1010 Q180 940 360 985 T730 975 L730 1210 L-10 1210 Z"/>'

PICTURES = {
    # 1: Lumi, the pet, waving.
    1: """
<ellipse cx="360" cy="800" rx="190" ry="210"/>
<ellipse cx="360" cy="840" rx="115" ry="130"/>
<path d="M215 300 Q170 120 265 170 Q300 200 300 300 Z"/>
<path d="M505 300 Q550 120 455 170 Q420 200 420 300 Z"/>
<circle cx="360" cy="470" r="230"/>
<ellipse cx="360" cy="560" rx="120" ry="80"/>
<ellipse cx="285" cy="440" rx="48" ry="62"/><ellipse cx="435" cy="440" rx="48" ry="62"/>
<circle cx="270" cy="420" r="16"/><circle cx="420" cy="420" r="16"/>
<ellipse cx="220" cy="540" rx="34" ry="22"/><ellipse cx="500" cy="540" rx="34" ry="22"/>
<path d="M320 570 Q360 610 400 570 Q360 590 320 570 Z"/>
<path d="M180 740 Q90 660 110 600 Q140 580 200 680 Z"/>
<path d="M540 760 Q640 760 640 820 Q600 850 535 820 Z"/>
<ellipse cx="280" cy="1020" rx="80" ry="45"/><ellipse cx="440" cy="1020" rx="80" ry="45"/>
<path d="M40 1100 L680 1100 L680 1160 L40 1160 Z"/>
""",
    # 2: a little house with a tree and the sun.
    2: GROUND + """
<path d="M140 600 L360 380 L580 600 Z"/>
<rect x="170" y="600" width="380" height="390" rx="14"/>
<rect x="320" y="790" width="90" height="200" rx="40"/>
<circle cx="392" cy="890" r="8"/>
<rect x="205" y="660" width="90" height="90" rx="12"/><path d="M250 660 V750 M205 705 H295"/>
<rect x="430" y="660" width="90" height="90" rx="12"/><path d="M475 660 V750 M430 705 H520"/>
<rect x="450" y="420" width="60" height="110" rx="8"/>
<circle cx="120" cy="160" r="70"/>
<path d="M120 60 V30 M120 260 V290 M20 160 H-10 M220 160 H250 M50 90 L30 70 M190 90 L210 70 M50 230 L30 250 M190 230 L210 250"/>
<path d="M430 200 Q450 140 510 160 Q540 110 600 140 Q660 140 650 200 Q670 250 610 250 L470 250 Q410 250 430 200 Z"/>
<circle cx="640" cy="830" r="60"/><rect x="625" y="880" width="30" height="110" rx="8"/>
""",
    # 3: a cat sitting.
    3: """
<path d="M220 1080 Q160 800 260 660 L460 660 Q560 800 500 1080 Z"/>
<path d="M500 1040 Q640 1040 640 900 Q640 820 600 820 Q580 830 590 900 Q590 980 500 990 Z"/>
<path d="M180 330 L200 170 L300 250 Z"/>
<path d="M540 330 L520 170 L420 250 Z"/>
<ellipse cx="360" cy="450" rx="210" ry="190"/>
<ellipse cx="285" cy="420" rx="40" ry="50"/><ellipse cx="435" cy="420" rx="40" ry="50"/>
<path d="M335 500 L385 500 L360 530 Z"/>
<path d="M360 530 Q330 570 300 550 M360 530 Q390 570 420 550"/>
<path d="M250 500 L120 480 M250 520 L120 540 M470 500 L600 480 M470 520 L600 540"/>
<ellipse cx="300" cy="1080" rx="70" ry="40"/><ellipse cx="420" cy="1080" rx="70" ry="40"/>
<path d="M260 800 Q360 760 460 800 M250 900 Q360 860 470 900"/>
""",
    # 4: a fish with bubbles and weed.
    4: """
<path d="M120 600 Q300 360 520 560 L650 440 L640 760 L520 640 Q300 840 120 600 Z"/>
<circle cx="230" cy="560" r="34"/><circle cx="222" cy="552" r="10"/>
<path d="M300 480 Q340 600 300 720"/>
<path d="M380 470 Q420 600 380 730"/>
<path d="M330 430 Q400 330 470 470 Z"/>
<path d="M330 770 Q380 850 440 740 Z"/>
<circle cx="160" cy="380" r="28"/><circle cx="110" cy="290" r="20"/><circle cx="170" cy="220" r="14"/>
<path d="M80 1180 Q40 1000 110 900 Q150 1000 130 1180 Z"/>
<path d="M560 1180 Q520 960 600 860 Q650 980 620 1180 Z"/>
<path d="M0 1120 Q360 1060 720 1120 L720 1210 L0 1210 Z"/>
<ellipse cx="360" cy="1150" rx="70" ry="30"/>
""",
    # 5: a car.
    5: GROUND + """
<path d="M80 820 Q80 720 160 710 L240 600 Q260 570 300 570 L480 570 Q520 570 545 610 L610 710 Q660 720 660 800 L660 870 L80 870 Z"/>
<path d="M270 610 L340 610 L340 705 L210 705 Z"/>
<path d="M380 610 L470 610 L540 705 L380 705 Z"/>
<circle cx="210" cy="880" r="75"/><circle cx="210" cy="880" r="30"/>
<circle cx="530" cy="880" r="75"/><circle cx="530" cy="880" r="30"/>
<rect x="600" y="740" width="50" height="40" rx="12"/>
<rect x="90" y="750" width="50" height="40" rx="12"/>
<path d="M360 720 L360 860"/>
<path d="M180 300 Q200 240 260 260 Q290 210 350 240 Q410 240 400 300 Q420 350 360 350 L220 350 Q160 350 180 300 Z"/>
""",
    # 6: a rocket among the stars.
    6: """
<path d="M360 150 Q500 300 480 700 L240 700 Q220 300 360 150 Z"/>
<circle cx="360" cy="420" r="70"/><circle cx="360" cy="420" r="45"/>
<path d="M240 560 L140 760 L250 700 Z"/>
<path d="M480 560 L580 760 L470 700 Z"/>
<path d="M250 700 L470 700 L440 760 L280 760 Z"/>
<path d="M290 760 Q300 900 360 980 Q420 900 430 760 Z"/>
<path d="M320 760 Q330 860 360 900 Q390 860 400 760 Z"/>
<path d="M300 250 Q360 210 420 250"/>
<path d="M100 200 L115 240 L155 245 L125 270 L135 310 L100 290 L65 310 L75 270 L45 245 L85 240 Z"/>
<path d="M600 400 L612 432 L645 436 L620 456 L628 488 L600 472 L572 488 L580 456 L555 436 L588 432 Z"/>
<path d="M120 900 L132 932 L165 936 L140 956 L148 988 L120 972 L92 988 L100 956 L75 936 L108 932 Z"/>
<circle cx="590" cy="1000" r="80"/><circle cx="560" cy="980" r="18"/><circle cx="620" cy="1040" r="12"/>
""",
    # 7: flowers in a pot.
    7: """
<path d="M200 900 L520 900 L480 1140 Q470 1160 450 1160 L270 1160 Q250 1160 240 1140 Z"/>
<rect x="180" y="860" width="360" height="60" rx="20"/>
<path d="M360 860 Q350 600 360 420"/>
<path d="M260 860 Q240 700 200 560"/>
<path d="M460 860 Q480 700 520 560"/>
<path d="M360 700 Q430 620 480 650 Q440 720 360 700 Z"/>
<path d="M250 760 Q180 700 140 730 Q190 790 250 760 Z"/>
<circle cx="360" cy="360" r="50"/>
<path d="M360 310 Q320 200 360 170 Q400 200 360 310 Z M410 360 Q520 320 550 360 Q520 400 410 360 Z M360 410 Q400 520 360 550 Q320 520 360 410 Z M310 360 Q200 400 170 360 Q200 320 310 360 Z"/>
<circle cx="200" cy="520" r="40"/>
<path d="M170 495 Q110 430 150 410 Q200 430 185 485 Z M230 495 Q290 430 250 410 Q200 430 215 485 Z M200 560 Q180 630 200 640 Q220 630 200 560 Z"/>
<circle cx="520" cy="520" r="40"/>
<path d="M490 495 Q430 430 470 410 Q520 430 505 485 Z M550 495 Q610 430 570 410 Q520 430 535 485 Z M520 560 Q500 630 520 640 Q540 630 520 560 Z"/>
<path d="M240 1000 Q360 1060 480 1000"/>
""",
    # 8: a butterfly.
    8: """
<ellipse cx="360" cy="620" rx="40" ry="230"/>
<circle cx="360" cy="350" r="60"/>
<path d="M340 295 Q300 200 260 190 M380 295 Q420 200 460 190"/>
<circle cx="255" cy="185" r="16"/><circle cx="465" cy="185" r="16"/>
<path d="M320 520 Q120 300 70 420 Q40 560 320 640 Z"/>
<path d="M400 520 Q600 300 650 420 Q680 560 400 640 Z"/>
<path d="M320 660 Q100 680 110 840 Q150 940 330 760 Z"/>
<path d="M400 660 Q620 680 610 840 Q570 940 390 760 Z"/>
<circle cx="190" cy="470" r="45"/><circle cx="530" cy="470" r="45"/>
<circle cx="200" cy="790" r="35"/><circle cx="520" cy="790" r="35"/>
<circle cx="340" cy="340" r="10"/><circle cx="380" cy="340" r="10"/>
<path d="M0 1100 Q180 1040 360 1090 T720 1080 L720 1210 L0 1210 Z"/>
""",
    # 9: a snail under a mushroom.
    9: GROUND + """
<path d="M120 960 Q120 900 200 900 L560 900 Q640 880 640 800 L600 760 Q560 700 600 650 L640 640 Q660 700 640 760 L690 820 Q690 960 560 980 L160 990 Q120 990 120 960 Z"/>
<circle cx="360" cy="700" r="200"/>
<path d="M360 700 a30 30 0 0 1 60 0 a60 60 0 0 1 -120 0 a90 90 0 0 1 180 0 a120 120 0 0 1 -240 0"/>
<path d="M610 650 L580 560 M640 640 L660 550"/>
<circle cx="578" cy="548" r="16"/><circle cx="662" cy="538" r="16"/>
<path d="M60 430 Q60 280 200 280 Q340 280 340 430 Z"/>
<rect x="160" y="430" width="80" height="160" rx="30"/>
<circle cx="140" cy="360" r="25"/><circle cx="250" cy="340" r="20"/>
""",
    # 10: a duck in the bathtub.
    10: """
<path d="M80 700 L640 700 L640 760 Q640 1000 400 1000 L320 1000 Q80 1000 80 760 Z"/>
<rect x="60" y="660" width="600" height="60" rx="28"/>
<path d="M160 1000 L140 1100 L200 1100 L220 1000 Z"/>
<path d="M500 1000 L520 1100 L580 1100 L560 1000 Z"/>
<path d="M600 660 L600 300 Q600 250 540 250 L480 250"/>
<path d="M480 230 L420 230 L420 290 L480 290 Z"/>
<path d="M250 700 Q250 600 320 560 Q270 500 310 440 Q360 400 410 450 Q440 490 410 540 L470 540 Q500 560 470 580 L420 580 Q470 640 440 700 Z"/>
<circle cx="370" cy="480" r="12"/>
<circle cx="150" cy="600" r="36"/><circle cx="200" cy="540" r="24"/><circle cx="520" cy="600" r="30"/><circle cx="560" cy="540" r="18"/>
<circle cx="130" cy="200" r="50"/><circle cx="240" cy="140" r="34"/><circle cx="180" cy="320" r="24"/>
<path d="M0 1100 L720 1100 L720 1210 L0 1210 Z"/>
""",
    # 11: a hot-air balloon over the hills.
    11: GROUND + """
<path d="M360 140 Q600 140 600 400 Q600 560 430 700 L290 700 Q120 560 120 400 Q120 140 360 140 Z"/>
<path d="M360 140 Q250 300 290 700 M360 140 Q470 300 430 700"/>
<path d="M126 440 Q360 480 594 440"/>
<path d="M300 700 L320 800 M420 700 L400 800"/>
<rect x="300" y="800" width="120" height="100" rx="16"/>
<path d="M300 840 L420 840"/>
<path d="M60 620 Q80 570 130 585 Q160 545 210 570 Q260 575 245 620 Q260 660 210 660 L90 660 Q40 660 60 620 Z"/>
<path d="M520 820 Q540 770 590 785 Q620 745 670 770 Q720 775 705 820 Q720 860 670 860 L550 860 Q500 860 520 820 Z"/>
<path d="M560 120 Q580 100 600 120 Q620 100 640 120"/>
""",
    # 12: the pet's bed with a teddy.
    12: """
<rect x="60" y="420" width="80" height="640" rx="30"/>
<rect x="580" y="620" width="80" height="440" rx="30"/>
<rect x="120" y="760" width="480" height="140" rx="30"/>
<path d="M140 760 Q140 680 220 680 L580 680 L580 760 Z"/>
<rect x="150" y="600" width="170" height="100" rx="40"/>
<path d="M120 900 L600 900 L600 960 L120 960 Z"/>
<circle cx="430" cy="560" r="60"/>
<circle cx="385" cy="505" r="22"/><circle cx="475" cy="505" r="22"/>
<ellipse cx="430" cy="655" rx="70" ry="50"/>
<ellipse cx="430" cy="580" rx="22" ry="16"/>
<circle cx="410" cy="545" r="8"/><circle cx="450" cy="545" r="8"/>
<path d="M520 200 Q440 200 440 280 Q440 360 520 360 Q470 330 470 280 Q470 230 520 200 Z"/>
<path d="M180 230 L190 255 L217 258 L196 275 L203 302 L180 287 L157 302 L164 275 L143 258 L170 255 Z"/>
<rect x="0" y="1060" width="720" height="150"/>
""",
}

STYLE = ('fill="none" stroke="#000000" stroke-width="9" stroke-linejoin="round" '
         'stroke-linecap="round"')


def svg(lines, white):
    page = f'  <rect x="0" y="0" width="{W}" height="{H}" fill="#FFFFFF"/>\n' if white else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'{page}  <g {STYLE}>\n{lines.strip()}\n  </g>\n</svg>\n')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # Picture 0 is free drawing: a blank page and no lines.
    (OUT / "image0_1.svg").write_text(svg("", True))
    (OUT / "image0_2.svg").write_text(svg("", False))
    for n, lines in PICTURES.items():
        (OUT / f"image{n}_1.svg").write_text(svg(lines, True))
        (OUT / f"image{n}_2.svg").write_text(svg(lines, False))


if __name__ == "__main__":
    main()
