#!/usr/bin/env python3
"""Writes Lumi's animation state machines and clips, and the items the rigs hold.

Outputs (paths from the repository root):
  assets/animation/characters/adult.json, adult_clips.json   the grown-up's machine and clips
  assets/animation/characters/baby.json,  baby_clips.json    the baby's machine and clips
  the "items" block of assets/animation/rigs/adult_rig.json and baby_rig.json
      (instruments, props and costumes, placed for the poses the performance clips play them in)

Usage:
  python3 tools/gen_character_clips.py            write the files
  python3 tools/gen_character_clips.py --check    exit 1 (naming the files) if any file is out of date
  python3 tools/gen_character_clips.py --absorb   keep the hand edits made to the machine and clip files

Clips and states tuned by hand in the machine and clip files live in tools/character_clips_tuned.json,
laid over what this script makes; `--absorb` records the files' current hand edits there, so running the
script again never loses them.

The output depends only on this script and the bones of the two rig files, so running it twice gives
the same bytes. Bone paths, pictures and rig conventions: assets/animation/rigs/README.md; the clip
format: docs/animation-format.md.
"""

import argparse
import json
import math
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLIPS_DIR = ROOT / "assets" / "animation" / "characters"
RIGS_DIR = ROOT / "assets" / "animation" / "rigs"

TORSO = "Body/Torso"
HEAD = TORSO + "/Head"
FACE = HEAD + "/Face"
ARM_L, ARM_R = TORSO + "/ArmL", TORSO + "/ArmR"
FRONT_L, FRONT_R = TORSO + "/ArmFrontL", TORSO + "/ArmFrontR"
HAND_L, HAND_R = ARM_L + "/HandL", ARM_R + "/HandR"
MOUTH = FACE + "/Mouth"

# The baby holds the grown-up's items at this size (CharacterPrefabs.h: BABY_ITEM_SCALE).
ITEM_SCALE = {"adult": 1.0, "baby": 0.7}
HOP = {"adult": 0.45, "baby": 0.35}

# ---------------------------------------------------------------- keys and clips


def smooth(*pairs):
    """Keys that ease through each other."""
    return [{"t": round(t, 3), "v": v, "interp": "smooth"} for t, v in pairs]


def step(*pairs):
    """Keys that hold until the next one (pictures, active flags)."""
    return [{"t": round(t, 3), "v": v} for t, v in pairs]


def rest_positions(who):
    """Each bone's local rest position in the rig file, by path."""
    rig = json.loads((RIGS_DIR / ("%s_rig.json" % who)).read_text())
    return {b["path"]: b.get("position", [0.0, 0.0]) for b in rig["bones"]}


REST = {who: rest_positions(who) for who in ("adult", "baby")}


class Clip:
    def __init__(self, who, length, loop=False):
        self.who, self.length, self.loop, self.bones, self.events = who, length, loop, {}, []

    def key(self, bone, channel, keys):
        """Position keys are written as offsets from the bone's rest place (the face slides aside from
        where it sits on the head, not from the head's pivot), so they are moved onto it here."""
        if channel == "position":
            rest = REST[self.who].get(bone, [0.0, 0.0])
            keys = [dict(k, v=[round(k["v"][0] + rest[0], 3), round(k["v"][1] + rest[1], 3)]) for k in keys]
        self.bones.setdefault(bone, {})[channel] = keys
        return self

    def picture(self, name):
        return "characters/%s/%s" % (self.who, name)

    def eyes(self, *seq):
        keys = step(*[(t, self.picture(v)) for t, v in seq])
        self.key(FACE + "/EyeL", "sprite", keys)
        return self.key(FACE + "/EyeR", "sprite", keys)

    def mouth(self, *seq):
        return self.key(MOUTH, "sprite", step(*[(t, self.picture(v)) for t, v in seq]))

    def event(self, t, name):
        self.events.append({"t": t, "call": name})
        return self

    def json(self):
        clip = {"length": self.length, "loop": self.loop, "bones": self.bones}
        if self.events:
            clip["events"] = self.events
        return clip


def swing(length, a, b, n, start=0.0, end=None, rest=0):
    """n swings between a and b from start to end, easing in from rest and back to it."""
    end = length if end is None else end
    d = (end - start) / (n + 1)
    keys = [(start, rest)] + [(start + d * (i + 0.5), a if i % 2 == 0 else b) for i in range(n)] + [(end, rest)]
    return smooth(*keys)


def arms(clip, left, right):
    clip.key(ARM_L, "rotation", left)
    return clip.key(ARM_R, "rotation", right)


def cheeks(clip, *pairs):
    keys = smooth(*pairs)
    clip.key(FACE + "/CheekL", "scale", keys)
    return clip.key(FACE + "/CheekR", "scale", keys)


def jump(clip, at, height, squash=0.88):
    """Anticipation squash, stretch in the air, squash on landing, settle."""
    a, up, top, land = at, at + 0.2, at + 0.45, at + 0.7
    clip.key("Body", "position", smooth((0, [0, 0]), (a, [0, 0]), (up, [0, 0]), (top, [0, height]), (land, [0, 0]),
                                        (clip.length, [0, 0])))
    clip.key("Body", "scale", smooth((0, 1.0), (a, 1.0), (up, [1.1, squash]), (top, [0.94, 1.08]), (land, [1.12, squash]),
                                     (land + 0.25, [0.98, 1.02]), (clip.length, 1.0)))
    return clip


# ---------------------------------------------------------------- everyday states


def idle(who):
    # three 2.5 s breaths per pass; blinks 3.8 and 3.7 s apart across the loop
    c = Clip(who, 7.5, True)
    breath = []
    for i in range(3):
        breath += [(2.5 * i, 1.0), (2.5 * i + 1.25, [1.0, 1.02])]
    c.key(TORSO, "scale", smooth(*breath, (7.5, 1.0)))
    c.key(HEAD, "rotation", smooth((0, 0), (3.75, 1.5), (7.5, 0)))
    c.key(HEAD + "/EarL", "rotation", smooth((0, 0), (3.9, 0), (4.1, 8), (4.3, 0)))
    c.key(HEAD + "/EarR", "rotation", smooth((0, 0), (3.9, 0), (4.1, -8), (4.3, 0)))
    c.eyes((0, "eye_open"), (1.6, "eye_closed"), (1.75, "eye_open"), (5.4, "eye_closed"), (5.55, "eye_open"))
    return c.mouth((0, "mouth_smile"))


def happy(who, length=2.0, jumpy=True):
    c = Clip(who, length)
    c.eyes((0, "eye_happy"), (length - 0.2, "eye_open")).mouth((0, "mouth_laugh"), (length - 0.2, "mouth_smile"))
    cheeks(c, (0, 1.0), (0.3, 1.25), (length - 0.3, 1.25), (length, 1.0))
    arms(c, swing(length, 40, 70, 4, 0.1, length - 0.1), swing(length, -40, -70, 4, 0.1, length - 0.1))
    c.key(HEAD, "rotation", swing(length, 8, -8, 4, 0.1, length - 0.1))
    if jumpy:
        jump(c, 0.1, 0.6)
    return c


def hit(who, side, length=1.2):
    # side +1: the head turns to the viewer's right (hit from the left)
    c = Clip(who, length)
    c.key(HEAD, "rotation", smooth((0, 0), (0.15, 4 * side), (0.25, -22 * side), (0.6, -16 * side),
                                   (length - 0.2, 3 * side), (length, 0)))
    c.key(TORSO, "rotation", smooth((0, 0), (0.25, -6 * side), (length - 0.2, 1 * side), (length, 0)))
    c.key(FACE, "position", smooth((0, [0, 0]), (0.25, [-0.15 * side, 0]), (length - 0.2, [0, 0])))
    c.eyes((0, "eye_open"), (0.2, "eye_closed"), (0.6, "eye_half"), (length - 0.25, "eye_open"))
    return c.mouth((0, "mouth_smile"), (0.2, "mouth_open"), (length - 0.25, "mouth_smile"))


def punch(who, length=1.0):
    c = Clip(who, length)
    c.key("Body", "scale", smooth((0, 1.0), (0.12, [1.12, 0.86]), (0.35, [0.95, 1.05]), (0.6, [1.02, 0.98]), (length, 1.0)))
    c.key(HEAD, "rotation", swing(length, -10, 6, 2, 0.1))
    arms(c, smooth((0, 0), (0.15, 35), (0.6, 20), (length, 0)), smooth((0, 0), (0.15, -35), (0.6, -20), (length, 0)))
    c.eyes((0, "eye_open"), (0.1, "eye_closed"), (0.5, "eye_open"))
    return c.mouth((0, "mouth_smile"), (0.1, "mouth_open"), (0.7, "mouth_smile"))


def fall(who, length=3.0):
    c = Clip(who, length)
    c.key(TORSO, "rotation", smooth((0, 0), (0.2, 6), (0.5, -10), (0.9, 8), (1.3, -42), (length - 0.8, -42),
                                    (length - 0.3, 4), (length, 0)))
    c.key("Body", "position", smooth((0, [0, 0]), (1.0, [0, 0]), (1.3, [0.3, -0.15]), (length - 0.8, [0.3, -0.15]),
                                     (length - 0.3, [0, 0.2]), (length, [0, 0])))
    c.key("Body", "scale", smooth((0, 1.0), (1.25, 1.0), (1.4, [1.1, 0.9]), (1.6, 1.0), (length - 0.3, [0.95, 1.06]),
                                  (length, 1.0)))
    c.key(HEAD, "rotation", smooth((0, 0), (0.4, 12), (0.8, -12), (1.2, 10), (length - 0.8, 10), (length, 0)))
    arms(c, smooth((0, 0), (1.3, 80), (length - 0.6, 60), (length, 0)),
         smooth((0, 0), (1.3, -30), (length - 0.6, -20), (length, 0)))
    c.eyes((0, "eye_open"), (0.2, "eye_closed"), (length - 0.5, "eye_half"), (length - 0.2, "eye_open"))
    return c.mouth((0, "mouth_open"), (length - 0.4, "mouth_smile"))


def sad(who, length=2.5):
    c = Clip(who, length)
    c.key(HEAD, "rotation", swing(length, 10, -10, 4, 0.3, length - 0.3))
    c.key(TORSO, "scale", smooth((0, 1.0), (0.4, [1.03, 0.96]), (length - 0.4, [1.03, 0.96]), (length, 1.0)))
    c.key(HEAD + "/EarL", "rotation", smooth((0, 0), (0.4, 25), (length - 0.3, 25), (length, 0)))
    c.key(HEAD + "/EarR", "rotation", smooth((0, 0), (0.4, -25), (length - 0.3, -25), (length, 0)))
    c.eyes((0, "eye_half"), (length - 0.2, "eye_open"))
    return c.mouth((0, "mouth_sad"), (length - 0.2, "mouth_smile"))


def yawn(who, length=2.6):
    c = Clip(who, length)
    arms(c, smooth((0, 0), (0.6, 150), (1.8, 160), (length, 0)), smooth((0, 0), (0.6, -150), (1.8, -160), (length, 0)))
    c.key(TORSO, "scale", smooth((0, 1.0), (0.3, [1.04, 0.96]), (1.0, [0.97, 1.06]), (1.9, [0.97, 1.06]), (length, 1.0)))
    c.key(HEAD, "rotation", smooth((0, 0), (1.0, 6), (1.9, 6), (length, 0)))
    c.eyes((0, "eye_open"), (0.3, "eye_half"), (0.8, "eye_closed"), (2.0, "eye_half"), (2.4, "eye_open"))
    return c.mouth((0, "mouth_smile"), (0.5, "mouth_yawn"), (2.0, "mouth_smile"))


def sleepy(who, length, loop):
    c = Clip(who, length, loop)
    c.key(TORSO, "scale", smooth((0, 1.0), (length / 2, [1.03, 1.04]), (length, 1.0)))
    if loop:
        c.key(HEAD, "rotation", smooth((0, 14), (length / 2, 16), (length, 14)))
        c.eyes((0, "eye_closed"))
    else:
        c.key(HEAD, "rotation", smooth((0, 0), (0.6, 14), (length - 0.6, 14), (length, 0)))
        c.eyes((0, "eye_half"), (0.5, "eye_closed"), (length - 0.4, "eye_half"), (length - 0.15, "eye_open"))
    return c.mouth((0, "mouth_smile"), (length / 2, "mouth_open"))


def talk(who, length=2.0, speaking=True):
    c = Clip(who, length)
    c.key(FACE, "position", smooth((0, [0, 0]), (0.3, [0.12, 0.03]), (length - 0.3, [0.12, 0.03]), (length, [0, 0])))
    c.key(HEAD, "rotation", smooth((0, 0), (0.3, -5), (length - 0.3, -5), (length, 0)))
    c.eyes((0, "eye_open"), (1.0, "eye_closed"), (1.12, "eye_open"))
    if speaking:
        syllables = int((length - 0.3) / 0.22)
        c.mouth((0, "mouth_smile"),
                *[(0.15 + 0.22 * i, "mouth_open" if i % 2 == 0 else "mouth_smile") for i in range(syllables)])
    else:
        c.mouth((0, "mouth_smile"))
        c.key(HEAD + "/EarL", "rotation", smooth((0, 0), (0.3, -12), (length - 0.3, -12), (length, 0)))
    return c


def exercise(who, length, kind):
    c = Clip(who, length)
    n = int(length * 1.5)
    if kind == "rope":
        c.key("Body", "position", swing(length, [0, 0.5], [0, 0], n * 2 - 1, 0.2, length - 0.2, rest=[0, 0]))
        arms(c, swing(length, 30, 60, n * 2, 0.2, length - 0.2), swing(length, -30, -60, n * 2, 0.2, length - 0.2))
    elif kind == "hula":
        c.key(TORSO, "position", swing(length, [0.25, 0], [-0.25, 0], n * 2, 0.2, length - 0.2, rest=[0, 0]))
        arms(c, smooth((0, 0), (0.3, 120), (length - 0.3, 120), (length, 0)),
             smooth((0, 0), (0.3, -120), (length - 0.3, -120), (length, 0)))
    elif kind == "down":  # pushups, sit-ups: crouch and come back up
        c.key("Body", "scale", swing(length, [1.12, 0.8], [1.0, 1.0], n * 2 - 1, 0.2, length - 0.2, rest=1.0))
        arms(c, swing(length, 90, 20, n * 2, 0.2, length - 0.2), swing(length, -90, -20, n * 2, 0.2, length - 0.2))
    else:  # kick
        c.key("Body/LegR", "rotation", smooth((0, 0), (0.3, -10), (0.5, 60), (0.9, 0), (length, 0)))
        c.key("Body", "rotation", smooth((0, 0), (0.3, 3), (0.5, -5), (0.9, 0), (length, 0)))
        arms(c, smooth((0, 0), (0.5, 50), (1.0, 0)), smooth((0, 0), (0.5, -50), (1.0, 0)))
    c.eyes((0, "eye_open"), (0.3, "eye_happy"), (length - 0.3, "eye_open"))
    return c.mouth((0, "mouth_smile"), (0.3, "mouth_open"), (length - 0.3, "mouth_smile"))


def eat(who):
    c = Clip(who, 0.8, True)
    c.eyes((0, "eye_happy")).mouth((0, "mouth_chew"), (0.2, "mouth_chew_open"), (0.4, "mouth_chew"),
                                   (0.6, "mouth_chew_open"))
    cheeks(c, (0, 1.2), (0.2, 1.3), (0.4, 1.2), (0.6, 1.3), (0.8, 1.2))
    return c.key(HEAD, "rotation", smooth((0, 2), (0.4, -2), (0.8, 2)))


def toilet(who, length=2.5):
    c = sad(who, length)
    c.key("Body/LegL", "rotation", swing(length, 8, -4, 6, 0.2, length - 0.2))
    c.key("Body/LegR", "rotation", swing(length, 4, -8, 6, 0.2, length - 0.2))
    c.eyes((0, "eye_half"), (0.8, "eye_closed"), (0.95, "eye_half"), (length - 0.2, "eye_open"))
    return c


def fart(who, length=2.0):
    """Strain (squash, screwed-up face), a little hop as it pops out, land, then a relieved grin."""
    c = Clip(who, length)
    hop = HOP[who]
    c.key("Body", "position", smooth((0, [0, 0]), (0.35, [0, 0]), (0.55, [0, hop]), (0.75, [0, 0]), (length, [0, 0])))
    c.key("Body", "scale", smooth((0, 1.0), (0.3, [1.08, 0.92]), (0.5, [0.94, 1.08]), (0.75, [1.1, 0.9]),
                                  (0.95, [0.98, 1.02]), (1.2, 1.0), (length, 1.0)))
    c.key(TORSO, "rotation", smooth((0, 0), (0.3, 4), (0.55, -7), (0.9, 3), (1.3, 0)))
    c.key(HEAD, "rotation", smooth((0, 0), (0.3, -4), (0.9, 6), (1.5, -3), (length, 0)))
    arms(c, smooth((0, 0), (0.3, 15), (0.55, 45), (0.9, 10), (length, 0)),
         smooth((0, 0), (0.3, -15), (0.55, -45), (0.9, -10), (length, 0)))
    c.key(HEAD + "/EarL", "rotation", smooth((0, 0), (0.3, 12), (0.55, -10), (0.9, 0)))
    c.key(HEAD + "/EarR", "rotation", smooth((0, 0), (0.3, -12), (0.55, 10), (0.9, 0)))
    cheeks(c, (0, 1.0), (0.3, 1.2), (0.55, 1.0), (0.9, 1.15), (length - 0.3, 1.15), (length, 1.0))
    if who == "adult":
        c.key(TORSO + "/Tail", "rotation", swing(length, 18, -12, 4, 0.5, length - 0.2))
    c.eyes((0, "eye_open"), (0.2, "eye_closed"), (0.75, "eye_happy"), (length - 0.2, "eye_open"))
    return c.mouth((0, "mouth_smile"), (0.2, "mouth_sad"), (0.5, "mouth_open"), (0.75, "mouth_laugh"),
                   (1.4, "mouth_smile"))


def rattle(who, length=3.0):
    """The baby shakes its rattle (a toy, not a performance: no AnimationHold)."""
    c = Clip(who, length)
    n = int(length * 2)
    arms(c, smooth((0, 0), (0.4, 70), (length - 0.4, 70), (length, 0)), swing(length, -60, -80, n * 2, 0.4, length - 0.4))
    c.key(TORSO, "rotation", swing(length, 4, -4, n, 0.4, length - 0.4))
    c.key(HEAD, "rotation", swing(length, -6, 6, n, 0.4, length - 0.4))
    c.key(TORSO, "scale", swing(length, [1.02, 0.98], [0.99, 1.02], n, 0.4, length - 0.4, rest=1.0))
    c.eyes((0, "eye_happy"), (length - 0.3, "eye_open"))
    return c.mouth((0, "mouth_smile"), (0.4, "mouth_laugh"), (length - 0.3, "mouth_smile"))


def bath(who, length, splash):
    c = Clip(who, length, not splash)
    arms(c, swing(length, 90, 30, 4), swing(length, -30, -90, 4))
    c.key(TORSO, "rotation", swing(length, 5, -5, 2))
    c.eyes((0, "eye_happy")).mouth((0, "mouth_laugh"))
    if splash:
        c.event(0.6, "SplashWater")
    return c


def dance(who, length, tempo, arm_amp=60):
    c = Clip(who, length)
    n = int(length * tempo)
    c.key(TORSO, "rotation", swing(length, 10, -10, n, 0.2, length - 0.2))
    c.key(HEAD, "rotation", swing(length, -8, 8, n, 0.2, length - 0.2))
    arms(c, swing(length, arm_amp, arm_amp / 3, n, 0.2, length - 0.2),
         swing(length, -arm_amp / 3, -arm_amp, n, 0.2, length - 0.2))
    c.key("Body", "scale", swing(length, [1.05, 0.95], [0.97, 1.04], n, 0.2, length - 0.2, rest=1.0))
    c.eyes((0, "eye_happy"), (length - 0.3, "eye_open"))
    c.mouth((0, "mouth_laugh"), (length - 0.3, "mouth_smile"))
    return c.event(HOLD_EVENT_TIME, "AnimationHold")


# ---------------------------------------------------------------- performances
#
# Each instrument performance: the arms go into the playing pose (RAISE s), play until the
# instruments are put away (PUT_AWAY s before the end, just before AnimationHold hides them, so the
# clip and the controller agree), then a little bow while the applause plays.

PERFORMANCE_LENGTH = 6.0
RAISE = 0.4
PUT_AWAY = 0.8
HOLD_EVENT_TIME = 0.05  # AnimationHold starts right at the beginning of a performance or fall


class Arm:
    """One arm in a performance: the hold angle, and how far and how often it moves while playing."""

    def __init__(self, hold, amplitude=0.0, beats=0, phase=0):
        self.hold, self.amplitude, self.beats, self.phase = hold, amplitude, beats, phase

    def keys(self, length, start, end):
        if not self.beats:
            return smooth((0, 0), (start, self.hold), (end, self.hold), (length, 0))
        lo, hi = self.hold - self.amplitude, self.hold + self.amplitude
        a, b = (hi, lo) if self.phase else (lo, hi)
        d = (end - start) / self.beats
        beats = [(start + d * (i + 0.5), a if i % 2 == 0 else b) for i in range(self.beats)]
        return smooth((0, 0), (start, self.hold), *beats, (end, self.hold), (length, 0))


class Item:
    """Where an instrument sits while it is played.

    parent: a bone or attachment path; for a paw (HandL/HandR) the item turns with the arm, so `angle`
    is the item's turn on screen while the arm is at its hold angle. offset is in grown-up units (the
    baby's is scaled with its items); scale enlarges a picture that would read too small in the pose."""

    def __init__(self, name, parent, offset=(0.0, 0.0), angle=0.0, order=46, scale=1.0):
        self.name, self.parent, self.offset, self.angle, self.order = name, parent, offset, angle, order
        self.scale = scale


class Performance:
    # front: the sides ("L", "R") whose arm is drawn over the face to hold something at the mouth
    def __init__(self, left, right, items, front="", blow=False, bob=4.0, bounce=True):
        self.left, self.right, self.items = left, right, items
        self.front, self.blow, self.bob, self.bounce = front, blow, bob, bounce


# Drawing orders: instruments in a paw go under the paw (46), sticks over what they hit (48), things
# that stand in front of the pet over its body but under its arms (47), things at the mouth over the
# face but under the arms drawn over the face (86), or over them when the paw holds it from behind (89).
PERFORMANCES = {
    # held still across the tummy: the strumming paw sweeps over the body, the other paw holds the end of the neck
    "Guitar": Performance(Arm(66, 10, 12), Arm(30), [Item("guitar", TORSO, (-0.35, 1.9), 8, scale=1.25)]),
    "Ukulele": Performance(Arm(70, 12, 16), Arm(-15), [Item("ukulele", HAND_L, angle=6)]),
    # under the chin, so it tilts with the head; of the arms drawn over the face one holds the neck and the
    # other bows back and forth along the bow, which is part of the picture
    "Violin": Performance(Arm(156, 10, 10), Arm(122), [Item("violin", HEAD, (1.57, 0.27), 4, order=86, scale=1.25)],
                          front="LR", bob=2.5),
    "Harp": Performance(Arm(50, 8, 10), Arm(-80, 8, 10, phase=1), [Item("harp", "Body", (-1.3, 0.3), order=47)]),
    "Saxophone": Performance(Arm(55, 4, 12), Arm(-55, 4, 12, phase=1), [Item("saxophone", TORSO, (0.0, 2.3))],
                             blow=True),
    # arms out to the sides, a rattle up in each paw
    "Shaker": Performance(Arm(-60, 15, 18), Arm(60, 15, 18, phase=1),
                          [Item("gudalo", HAND_L, angle=0), Item("shaker", HAND_R, angle=0)]),
    "Drum1": Performance(Arm(45, 12, 16), Arm(-45, 12, 16, phase=1),
                         [Item("drum", "Body", (0, 0.15), order=47), Item("drumStick1", HAND_L, angle=-40, order=48),
                          Item("drumStick2", HAND_R, angle=40, order=48)]),
    "Drum2": Performance(Arm(45, 14, 24), Arm(-45, 14, 24, phase=1),
                         [Item("drum", "Body", (0, 0.15), order=47), Item("drumStick1", HAND_L, angle=-40, order=48),
                          Item("drumStick2", HAND_R, angle=40, order=48)]),
    "Xylophone": Performance(Arm(40, 10, 12), Arm(-40, 10, 12, phase=1),
                             [Item("xylophone", "Body", (0, 0.35), order=47),
                              Item("xylophoneStick1", HAND_L, angle=-35, order=48),
                              Item("xylophoneStick2", HAND_R, angle=35, order=48)]),
    "Piano": Performance(Arm(14, 8, 16), Arm(-14, 8, 16, phase=1), [Item("piano", "Body", (0, -0.2), order=47)],
                         bounce=False),
    "Synthesizer": Performance(Arm(10, 7, 16), Arm(-10, 7, 16, phase=1),
                               [Item("synthesizer", "Body", (0, -0.25), order=47)], bounce=False),
    "Mixer": Performance(Arm(18, 10, 10), Arm(-18, 10, 10, phase=1), [Item("mixer", "Body", (0, -0.3), order=47)],
                         bob=10.0),
    "Trumpet": Performance(Arm(60, 8, 8), Arm(176, 4, 8), [Item("trumpet", MOUTH, (0.97, 0.14), 20, order=89)],
                           front="R", blow=True),
    "Flute": Performance(Arm(45, 8, 8), Arm(148, 5, 16), [Item("flute", MOUTH, (1.35, -0.15), -8, order=86)],
                         front="R", blow=True),
    "Harmonica": Performance(Arm(175, 4, 8), Arm(-175, 4, 8), [Item("harmonica", MOUTH, (0, -0.12), order=86)],
                             front="LR", blow=True, bob=7.0),
    "BluesHarp": Performance(Arm(175, 4, 8), Arm(-175, 4, 8), [Item("bluesharp", MOUTH, (0, -0.12), order=86)],
                             front="LR", blow=True, bob=7.0),
}


def performance(who, name):
    p = PERFORMANCES[name]
    length, start, end = PERFORMANCE_LENGTH, RAISE, PERFORMANCE_LENGTH - PUT_AWAY
    c = Clip(who, length)
    left, right = p.left.keys(length, start, end), p.right.keys(length, start, end)
    arms(c, left, right)
    # the arms drawn over the face hold things at the mouth; the usual arms take over again to put them away
    for side, arm, front, keys in [("L", ARM_L, FRONT_L, left), ("R", ARM_R, FRONT_R, right)]:
        if side in p.front:
            c.key(front, "rotation", keys)
            c.key(arm, "active", step((0, False), (end, True)))
            c.key(front, "active", step((0, True), (end, False)))
    for item in p.items:
        c.key(item_path(item), "active", step((0, True), (end, False)))
    beats = int((end - start) * 2)
    c.key(TORSO, "rotation", smooth((0, 0), *[(start + (end - start) * (i + 0.5) / beats, p.bob / 2 if i % 2 else -p.bob / 2)
                                              for i in range(beats)], (end, 0), (end + 0.35, 6), (length, 0)))
    c.key(HEAD, "rotation", swing(length, -p.bob, p.bob, beats, start, end))
    if p.bounce:
        c.key(TORSO, "scale", swing(length, [1.02, 0.98], [0.99, 1.02], beats, start, end, rest=1.0))
    if p.blow:
        cheeks(c, (0, 1.0), (start, 1.2), (end, 1.2), (end + 0.2, 1.0))
    c.eyes((0, "eye_open"), (start, "eye_happy" if not p.blow else "eye_closed"), (end, "eye_happy"),
           (length - 0.15, "eye_open"))
    c.mouth((0, "mouth_smile"), (start, "mouth_open" if p.blow else "mouth_laugh"), (end, "mouth_laugh"),
            (length - 0.15, "mouth_smile"))
    return c.event(HOLD_EVENT_TIME, "AnimationHold")


def item_path(item):
    return item.parent + "/" + item.name


# ---------------------------------------------------------------- machines

ADULT_ONLY = {"Hungry", "Toilet", "WantToPlay", "Yawn", "ShortHeadPunch", "Swoon", "ShortStomachPunch", "LegsPunch",
              "Kick", "KickBall", "Rope", "HulaHoop", "Pushups", "SixPack"}
BABY_ONLY = {"PunchHead", "FallingAngry", "Tickling", "FeetJump", "BathRoomIdle", "PlayingWithDuck", "ChangingIdle",
             "ChangingDiapers", "Rattle", "Ballons"}
# Listening and talking last as long as the child speaks and the pet answers; the talk-back ends them.
LOOPING = {"Idle", "Sleep", "BathRoomIdle", "ChangingIdle", "Bathing", "Listen", "Talk"}
# The instruments in the order the performances were first listed (the clip files keep that order).
INSTRUMENT_ORDER = ["BluesHarp", "Drum1", "Drum2", "Flute", "Guitar", "Harmonica", "Harp", "Mixer", "Piano",
                    "Saxophone", "Shaker", "Synthesizer", "Trumpet", "Ukulele", "Violin", "Xylophone"]


def states(who):
    s = {
        "Idle": idle(who), "Listen": talk(who, 2.0, False), "Talk": talk(who, 2.0, True),
        "Sleep": sleepy(who, 3.0, True), "SleepingIdle": sleepy(who, 4.0, False), "Yawn": yawn(who),
        "Swoon": fall(who, 3.0), "Hungry": sad(who), "Toilet": toilet(who), "WantToPlay": happy(who, 2.4),
        "RefusesToEat": sad(who, 1.8), "Bathing": bath(who, 3.0, False), "BathRoomIdle": bath(who, 3.0, False),
        "PlayingWithDuck": bath(who, 3.0, True), "ChangingIdle": idle(who),
        "ChangingDiapers": jump(happy(who, 2.5, False), 0.3, 0.3),
        "Rattle": rattle(who), "Ballons": happy(who, 3.0), "Dance1": dance(who, 6.0, 1.5),
        "SalsaDance": dance(who, 6.0, 2.0, 80), "Happines": happy(who, 2.0), "Pampering": happy(who, 2.0, False),
        "Fart": fart(who), "SlapLeft": hit(who, -1), "SlapRight": hit(who, 1), "Hit&Fall": fall(who, 3.2),
        "LegsPunch": punch(who), "ShortHeadPunch": hit(who, 1, 1.0), "ShortStomachPunch": punch(who),
        "PunchHead": hit(who, -1, 1.1), "FallingAngry": fall(who, 2.8), "Tickling": happy(who, 2.0, False),
        "FeetJump": jump(happy(who, 1.6, False), 0.15, 0.9), "Kick": exercise(who, 1.6, "kick"),
        "KickBall": exercise(who, 1.6, "kick"), "Rope": exercise(who, 4.0, "rope"),
        "HulaHoop": exercise(who, 4.0, "hula"), "Pushups": exercise(who, 4.0, "down"),
        "SixPack": exercise(who, 4.0, "down"),
    }
    s["Pampering"].key(TORSO, "scale", smooth((0, 1.0), (0.4, [1.05, 0.97]), (1.0, [0.98, 1.03]), (1.6, [1.03, 0.98]),
                                              (2.0, 1.0)))
    s["Tickling"].key(TORSO, "rotation", swing(2.0, 8, -8, 8, 0.1, 1.9))
    s["Hit&Fall"].event(HOLD_EVENT_TIME, "AnimationHold")
    s["Listen"].loop = s["Talk"].loop = True
    for name in INSTRUMENT_ORDER:
        s[name] = performance(who, name)
    drop = BABY_ONLY if who == "adult" else ADULT_ONLY
    return {k: v for k, v in s.items() if k not in drop}


def machine(who, name):
    s = states(who)
    clips = {k: v.json() for k, v in s.items()}
    clips["Eat"] = eat(who).json()
    base = {"name": "Base", "weight": 1, "default": "Idle", "anyStateTriggers": True,
            "states": {k: {"clip": k} for k in s}, "transitions": []}
    transitions = base["transitions"]
    transitions.append({"from": "Any", "to": "Sleep", "bool": "Sleep", "is": True, "duration": 0.3})
    transitions.append({"from": "Sleep", "to": "Idle", "bool": "Sleep", "is": False, "duration": 0.3})
    for k in s:
        if k not in LOOPING:
            transitions.append({"from": k, "to": "Idle", "exitTime": 1.0, "duration": 0.15})
    layers = [base,
              {"name": "Props", "weight": 0, "states": {"Empty": {"length": 1}}, "transitions": []},
              {"name": "Mouth", "weight": 0, "default": "Eat", "anyStateTriggers": True,
               "states": {"Eat": {"clip": "Eat"}}, "transitions": []}]
    return ({"name": name, "include": [who + "_clips.json"], "parameters": {"Sleep": "bool"}, "layers": layers},
            {"clips": clips})


# ---------------------------------------------------------------- rig items


def rotate(v, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def hold_angle(item):
    """The turn of the arm that holds the item while its performance plays (0 off a paw)."""
    for p in PERFORMANCES.values():
        if item in p.items:
            return p.left.hold if item.parent == HAND_L else p.right.hold if item.parent == HAND_R else 0.0
    return 0.0


# Props and costumes: shown by the rooms and the wardrobe on the resting pose.
PROPS = [Item("bubblesStick", HAND_R), Item("brush", HAND_R), Item("rope", "Body", (0, 3.24), order=5),
         Item("ropeHandleLeft", HAND_L), Item("ropeHandleRight", HAND_R), Item("gloveLeft", HAND_L, order=52),
         Item("gloveRight", HAND_R, order=52), Item("punchingBag", "Body", (3.6, 6.4), order=40)]
COSTUMES = [Item("costumeFairyWings", TORSO, (0, 3.0), order=8), Item("costumeFairyDress", TORSO, order=44),
            Item("costumeDiva", TORSO, order=44), Item("costumePrincess", TORSO, order=44)]
NOTES = {
    "drum": "stands on the floor in front of the pet, over its body and under its arms",
    "trumpet": "at the mouth, held from behind by the arm drawn over the face (ArmFrontR)",
    "harmonica": "at the mouth, between the arms drawn over the face (ArmFrontL/R)",
    "guitar": "held still across the tummy: the strumming paw sweeps over its body, the other paw holds the neck",
    "violin": "under the chin, tilting with the head; the arms drawn over the face hold its neck and bow along its bow",
    "rope": "the loop behind the pet, between the two handles",
    "gloveLeft": "over the paw",
    "punchingBag": "hangs beside the pet from its hook; stays out in the gym",
    "costumeFairyWings": "behind the torso",
    "costumeFairyDress": "over the torso, under the arms",
}


def rig_items(who):
    k = ITEM_SCALE[who]
    placed = {}
    for p in PERFORMANCES.values():
        for item in p.items:
            placed.setdefault(item.name, item)
    items = [placed[name] for name in sorted(placed, key=lambda n: INSTRUMENT_NAMES.index(n))] + PROPS
    if who == "adult":
        items += COSTUMES
    out = {}
    for item in items:
        kind = "instruments" if item.name in INSTRUMENT_NAMES else "costumes" if item.name.startswith("costume") else "props"
        entry = {"parent": item.parent, "position": [round(item.offset[0] * k, 3), round(item.offset[1] * k, 3)]}
        turn = round(item.angle - hold_angle(item), 1)
        if turn:
            entry["rotation"] = turn
        if k * item.scale != 1.0:
            entry["scale"] = round(k * item.scale, 3)
        entry["sprite"] = "characters/%s/%s" % (kind, item.name)
        entry["order"] = item.order
        if item.name in NOTES:
            entry["note"] = NOTES[item.name]
        out[item.name] = entry
    return out


INSTRUMENT_NAMES = ["bluesharp", "drum", "drumStick1", "drumStick2", "flute", "gudalo", "guitar", "harmonica", "harp",
                    "mixer", "piano", "saxophone", "shaker", "synthesizer", "trumpet", "ukulele", "violin", "xylophone",
                    "xylophoneStick1", "xylophoneStick2"]

ITEMS_BLOCK = re.compile(r'  "items": \{\n.*?\n  \},\n', re.S)


def rig_text(who):
    path = RIGS_DIR / ("%s_rig.json" % who)
    text = path.read_text()
    items = rig_items(who)
    lines = ['  "items": {']
    for i, (name, entry) in enumerate(items.items()):
        lines.append("    %s: %s%s" % (json.dumps(name), json.dumps(entry), "," if i < len(items) - 1 else ""))
    block = "\n".join(lines) + "\n  },\n"
    if ITEMS_BLOCK.search(text):
        text = ITEMS_BLOCK.sub(lambda _: block, text, count=1)
    else:
        text = text.replace('  "zones": {', block + '  "zones": {', 1)
    json.loads(text)  # still a valid rig file
    return path, text


# ---------------------------------------------------------------- output


TUNED = ROOT / "tools" / "character_clips_tuned.json"
DELETED = "__deleted__"


def overlay_of(made, current):
    """What turns `made` into `current`: changed keys of objects recursively, other values whole."""
    if isinstance(made, dict) and isinstance(current, dict):
        out = {}
        for key, value in current.items():
            if key not in made:
                out[key] = value
            elif made[key] != value:
                out[key] = overlay_of(made[key], value)
        for key in made:
            if key not in current:
                out[key] = DELETED
        return out
    return current


def laid_over(made, overlay):
    if not (isinstance(made, dict) and isinstance(overlay, dict)):
        return overlay
    out = dict(made)
    for key, value in overlay.items():
        if value == DELETED:
            out.pop(key, None)
        elif key in out:
            out[key] = laid_over(out[key], value)
        else:
            out[key] = value
    return out


def made_files():
    """The machines and clips exactly as the code above makes them, by file name."""
    made = {}
    for who, name in [("adult", "Adult"), ("baby", "Baby")]:
        m, c = machine(who, name)
        made["%s.json" % who] = m
        made["%s_clips.json" % who] = c
    return made


def absorb():
    tuned = {}
    for file, made in made_files().items():
        current = json.loads((CLIPS_DIR / file).read_text())
        if current != made:
            tuned[file] = overlay_of(made, current)
    TUNED.write_text(json.dumps(tuned, indent=1, sort_keys=True) + "\n")


def outputs():
    files = {}
    tuned = json.loads(TUNED.read_text()) if TUNED.exists() else {}
    made = made_files()
    for who in ["adult", "baby"]:
        m = laid_over(made["%s.json" % who], tuned.get("%s.json" % who, {}))
        c = laid_over(made["%s_clips.json" % who], tuned.get("%s_clips.json" % who, {}))
        files[CLIPS_DIR / ("%s.json" % who)] = json.dumps(m, indent=1)
        files[CLIPS_DIR / ("%s_clips.json" % who)] = json.dumps(c, indent=None, separators=(",", ":"))
        path, text = rig_text(who)
        files[path] = text
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="report files that differ, write nothing")
    parser.add_argument("--absorb", action="store_true", help="record the files' hand edits, then write")
    args = parser.parse_args()
    if args.absorb:
        absorb()
    stale = []
    for path, text in outputs().items():
        current = path.read_text() if path.exists() else None
        if current == text:
            continue
        stale.append(path)
        if not args.check:
            path.write_text(text)
    if args.check and stale:
        print("out of date: " + ", ".join(str(p.relative_to(ROOT)) for p in stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
