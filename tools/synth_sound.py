#!/usr/bin/env python3
"""Synthesises one sound recipe (JSON, see assets/README.md) into a 16-bit 44.1 kHz mono WAV with sox.

Usage: synth_sound.py [--sox PATH] [--verbose] RECIPE.json OUTPUT.wav

Only the standard library is used; sox does all of the synthesis and processing.
"""

import argparse
import json
import math
import os
import re
import subprocess
import sys
import tempfile

RATE = 44100
# Synth stages are generated at full scale; this headroom keeps later effects from clipping before
# the final normalisation sets the real peak.
HEADROOM_DB = -12
DEFAULT_PEAK_DB = -6.0
DEFAULT_TEMPO = 120.0
REVERB_TAIL_SECONDS = 0.4
# Reverb can add up to about this much level; the final normalisation takes it back.
REVERB_HEADROOM_DB = -6
DC_BLOCK_HZ = 30
# sox's fastest pitch-bend frame rate: smooth enough for a wobble of up to about 20 Hz.
BEND_FRAME_RATE = 80
# Silence put around a bent layer, and how late sox's bend delivers the sound at that frame rate.
BEND_PAD_SECONDS = 0.05
BEND_LATENCY_SECONDS = 0.006
BEND_EDGE_FADE_SECONDS = 0.004

WAVES = {"sine", "triangle", "square", "sawtooth", "trapezium", "pluck"}
# Waves rich in harmonics are drawn at OVERSAMPLE times the rate (a sine has nothing to fold back; sox plucks
# only at 44.1 to 48 kHz).
OVERSAMPLED_WAVES = {"triangle", "square", "sawtooth", "trapezium"}
OVERSAMPLE = 4
NOISES = {"white": "whitenoise", "pink": "pinknoise", "brown": "brownnoise"}
FADE_SHAPES = {"quarter": "q", "half": "h", "linear": "t", "log": "l", "parabola": "p"}
SOURCE_KEYS = ("wave", "noise", "notes", "sequence", "mix")
SHAPING_KEYS = {
    "fadeIn", "fadeOut", "fadeShape", "gain", "delay", "lowpass", "highpass", "bandpass", "bend",
    "wobble", "tremolo", "repeat", "effects", "comment", "vowel",
}
LAYER_KEYS = {
    "wave": {"from", "to", "sweep", "seconds"},
    "noise": {"seconds"},
    "notes": {"tempo", "instrument"},
    "sequence": set(),
    "mix": set(),
}
INSTRUMENT_KEYS = {"wave", "attack", "release", "gain", "fadeShape"}
RECIPE_KEYS = {"layers", "peak", "reverb", "tempo", "length", "loop", "comment"}
NOTE_PATTERN = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
CLIP_PATTERN = re.compile(r"WARN (\w+): .*?clipped (\d+) samples")
# Formant peaks (Hz, Q, dB) of a small child's voice: a buzzy tone through them sounds like a sung vowel.
VOWELS = {
    "a": ((1000, 2.5, 15), (1700, 3, 11), (3300, 4, 5)),
    "e": ((650, 2.5, 14), (2500, 3, 12), (3500, 4, 6)),
    "i": ((420, 2.5, 12), (3000, 3, 14), (3800, 4, 7)),
    "o": ((650, 2.5, 15), (1150, 3, 11), (3000, 4, 4)),
    "u": ((430, 2.5, 15), (1050, 3, 9), (2800, 4, 3)),
}
# The boosts above add up to about this much; taken off first so the peaks cannot clip, and most of it given
# back afterwards so a vowel layer is about as loud as its plain tone.
VOWEL_HEADROOM_DB = -16
VOWEL_MAKEUP_DB = 8
VOWEL_LOWPASS_HZ = 4500
SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


class RecipeError(Exception):
    """A recipe mistake, reported with the JSON location that caused it."""


def fmt(value):
    """A number as sox reads it, without exponent notation."""
    return f"{value:.6f}".rstrip("0").rstrip(".") or "0"


def number(value, where, minimum=None, maximum=None):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise RecipeError(f"{where}: expected a number, got {json.dumps(value)}")
    if minimum is not None and value < minimum:
        raise RecipeError(f"{where}: must be at least {minimum}, got {value}")
    if maximum is not None and value > maximum:
        raise RecipeError(f"{where}: must be at most {maximum}, got {value}")
    return float(value)


def check_keys(obj, allowed, where):
    if not isinstance(obj, dict):
        raise RecipeError(f"{where}: expected an object")
    unknown = sorted(k for k in obj if k not in allowed)
    if unknown:
        raise RecipeError(f"{where}: unknown key '{unknown[0]}' (allowed: {', '.join(sorted(allowed))})")


def choice(value, options, where):
    if not isinstance(value, str) or value not in options:
        raise RecipeError(f"{where}: {json.dumps(value)} is not one of {', '.join(sorted(options))}")
    return value


def frequency(value, where):
    """Hz from a number or a note name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz)."""
    if isinstance(value, str):
        match = NOTE_PATTERN.match(value.strip())
        if not match:
            raise RecipeError(f"{where}: '{value}' is not a note name like C5, F#4 or Bb3")
        letter, accidental, octave = match.groups()
        semitone = SEMITONES[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental]
        midi = 12 * (int(octave) + 1) + semitone
        return 440.0 * 2.0 ** ((midi - 69) / 12.0)
    return number(value, where, minimum=1, maximum=RATE / 2)


def beats(text, where):
    """A duration in beats: "1", "0.5" or a fraction like "1/3"."""
    try:
        if "/" in text:
            top, bottom = text.split("/", 1)
            value = float(top) / float(bottom)
        else:
            value = float(text)
    except (ValueError, ZeroDivisionError):
        raise RecipeError(f"{where}: '{text}' is not a duration in beats") from None
    if value <= 0:
        raise RecipeError(f"{where}: a duration must be positive")
    return value


class Synth:
    """Turns one recipe into sox invocations inside a scratch folder."""

    def __init__(self, sox, workdir, verbose):
        self.sox = sox
        self.workdir = workdir
        self.verbose = verbose
        self.counter = 0

    def scratch(self):
        self.counter += 1
        return os.path.join(self.workdir, f"part{self.counter}.wav")

    def run(self, args, where):
        # -V2 makes sox report clipping, which the final normalisation would otherwise hide as distortion.
        command = [self.sox, "-R", "-V2"] + args
        if self.verbose:
            print(" ".join(command), file=sys.stderr)
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            raise RecipeError(f"sox failed ({result.returncode}): {result.stderr.strip()}\n  {' '.join(command)}")
        clipped = CLIP_PATTERN.search(result.stderr)
        if clipped:
            raise RecipeError(f"{where}: {clipped.group(1)} clipped {clipped.group(2)} samples; lower the level "
                              f"before it (a negative 'gain' at the start of 'effects', or a quieter source)")

    def render(self, layer, where, tempo):
        """Renders one layer to a scratch file; returns (path, seconds of its content)."""
        if not isinstance(layer, dict):
            raise RecipeError(f"{where}: expected an object")
        sources = [k for k in SOURCE_KEYS if k in layer]
        if len(sources) != 1:
            raise RecipeError(f"{where}: needs exactly one of {', '.join(SOURCE_KEYS)}")
        source = sources[0]
        check_keys(layer, SHAPING_KEYS | LAYER_KEYS[source] | {source}, where)

        out = self.scratch()
        if source == "wave":
            seconds = number(layer.get("seconds"), f"{where}.seconds", minimum=0.001)
            chain = ["synth", fmt(seconds)] + self.tone(layer, where)
            wave = layer["wave"]
            self.run(source_rate(wave) + ["-n", "-r", str(RATE), "-c", "1", out] + chain + settle_rate(wave)
                     + self.shaping(layer, where, seconds), where)
            return out, self.total(layer, where, seconds)
        if source == "noise":
            seconds = number(layer.get("seconds"), f"{where}.seconds", minimum=0.001)
            colour = choice(layer["noise"], NOISES, f"{where}.noise")
            chain = ["synth", fmt(seconds), NOISES[colour], "gain", str(HEADROOM_DB)]
            self.run(["-n", "-r", str(RATE), "-c", "1", out] + chain + self.shaping(layer, where, seconds), where)
            return out, self.total(layer, where, seconds)

        if source == "notes":
            raw, seconds = self.notes(layer, where, tempo)
        elif source == "sequence":
            raw, seconds = self.sequence(layer["sequence"], f"{where}.sequence", tempo)
        else:
            raw, seconds = self.mix(layer["mix"], f"{where}.mix", tempo)
        self.run([raw, out] + self.shaping(layer, where, seconds), where)
        return out, self.total(layer, where, seconds)

    def tone(self, layer, where):
        wave = choice(layer["wave"], WAVES, f"{where}.wave")
        start = frequency(layer.get("from", 440), f"{where}.from")
        if "to" not in layer:
            return [wave, fmt(start), "gain", str(HEADROOM_DB)]
        end = frequency(layer["to"], f"{where}.to")
        sweep = choice(layer.get("sweep", "exp"), {"exp", "linear"}, f"{where}.sweep")
        if wave == "pluck":
            raise RecipeError(f"{where}.to: a pluck cannot sweep; use bend")
        # sox's smooth exponential sweep breaks (a flat line) for falling non-sine waves; its stepped
        # form does not.
        joiner = ":" if sweep == "linear" else ("/" if wave == "sine" or end >= start else "-")
        return [wave, f"{fmt(start)}{joiner}{fmt(end)}", "gain", str(HEADROOM_DB)]

    def notes(self, layer, where, tempo):
        """Each note is its own sox effects chain (':'), so a whole melody is one process."""
        tempo = number(layer.get("tempo", tempo), f"{where}.tempo", minimum=20, maximum=400)
        instrument = layer.get("instrument", {})
        check_keys(instrument, INSTRUMENT_KEYS, f"{where}.instrument")
        wave = choice(instrument.get("wave", "triangle"), WAVES, f"{where}.instrument.wave")
        attack = number(instrument.get("attack", 0.01), f"{where}.instrument.attack", minimum=0)
        release = number(instrument.get("release", 0.08), f"{where}.instrument.release", minimum=0)
        gain = number(instrument.get("gain", 0), f"{where}.instrument.gain", maximum=24)
        shape = fade_shape(instrument.get("fadeShape", "quarter"), f"{where}.instrument.fadeShape")
        notes = layer["notes"]
        if not isinstance(notes, list) or not notes:
            raise RecipeError(f"{where}.notes: expected a non-empty list like [\"C5:1\", \"r:0.5\"]")

        chains, total = [], 0.0
        for i, note in enumerate(notes):
            spot = f"{where}.notes[{i}]"
            if not isinstance(note, str):
                raise RecipeError(f"{spot}: expected a string like \"C5:1\"")
            pitch, _, length = note.partition(":")
            seconds = beats(length or "1", spot) * 60.0 / tempo
            total += seconds
            chain = ["synth", fmt(seconds)]
            if pitch.strip().lower() in ("r", "rest"):
                chains.append(chain + ["sine", "440", "vol", "0"] + settle_rate(wave))
                continue
            for k, name in enumerate(pitch.split("+")):
                chain += [wave] + (["mix"] if k else []) + [fmt(frequency(name, spot))]
            chain += ["gain", fmt(HEADROOM_DB + gain)] + settle_rate(wave)
            fade_in = min(attack, seconds / 2)
            fade_out = min(release, seconds - fade_in)
            if fade_in > 0 or fade_out > 0:
                chain += ["fade", shape, fmt(fade_in), "-0", fmt(fade_out)]
            chains.append(chain)

        out = self.scratch()
        args = source_rate(wave) + ["-n", "-r", str(RATE), "-c", "1", out]
        for k, chain in enumerate(chains):
            args += ([":"] if k else []) + chain
        self.run(args, where)
        return out, total

    def children(self, children, where, tempo):
        if not isinstance(children, list) or not children:
            raise RecipeError(f"{where}: expected a non-empty list of layers")
        return [self.render(child, f"{where}[{i}]", tempo) for i, child in enumerate(children)]

    def sequence(self, children, where, tempo):
        parts = self.children(children, where, tempo)
        out = self.scratch()
        self.run([path for path, _ in parts] + [out], where)
        return out, sum(seconds for _, seconds in parts)

    def mix(self, children, where, tempo):
        """Layers mixed into one, so a group (a syllable, a bar of drums) can be shaped and repeated as one."""
        parts = self.children(children, where, tempo)
        if len(parts) == 1:
            return parts[0]
        # Unscaled (-v 1), unlike sox's default 1/n, so a child is as loud as it would be as a layer of its own.
        inputs = ["-m"]
        for path, _ in parts:
            inputs += ["-v", "1", path]
        out = self.scratch()
        self.run(inputs + [out], where)
        return out, max(seconds for _, seconds in parts)

    def shaping(self, layer, where, seconds):
        """The effects every kind of layer accepts, in a fixed order: pitch, filters, level, time."""
        effects, bends = [], []
        for i, bend in enumerate(layer.get("bend", [])):
            spot = f"{where}.bend[{i}]"
            if not isinstance(bend, list) or len(bend) != 3:
                raise RecipeError(f"{spot}: expected [startSeconds, cents, seconds]")
            bends.append(tuple(number(v, spot) for v in bend))
        if "wobble" in layer:
            if "bend" in layer:
                raise RecipeError(f"{where}: use either bend or wobble, not both")
            bends = wobble(layer["wobble"], f"{where}.wobble", seconds)
        if bends:
            # sox's bend swells on a sound that starts at once and lags a little: give it silence on both
            # sides, then cut back to the layer's own span.
            bends[0] = (bends[0][0] + BEND_PAD_SECONDS,) + bends[0][1:]
            effects += ["pad", fmt(BEND_PAD_SECONDS), fmt(BEND_PAD_SECONDS), "bend", "-f", str(BEND_FRAME_RATE)]
            effects += [f"{fmt(at)},{fmt(cents)},{fmt(length)}" for at, cents, length in bends]
            effects += ["trim", fmt(BEND_PAD_SECONDS + BEND_LATENCY_SECONDS), fmt(seconds)]
            # The lag varies with the pitch, so the cut edges get a few milliseconds of fade against clicks.
            effects += ["fade", "h", fmt(BEND_EDGE_FADE_SECONDS), "-0", fmt(BEND_EDGE_FADE_SECONDS)]
        if "vowel" in layer:
            effects += ["gain", str(VOWEL_HEADROOM_DB)]
            for centre, q, boost in VOWELS[choice(layer["vowel"], VOWELS, f"{where}.vowel")]:
                effects += ["equalizer", str(centre), f"{q}q", str(boost)]
            effects += ["lowpass", str(VOWEL_LOWPASS_HZ), "lowpass", str(VOWEL_LOWPASS_HZ)]
            effects += ["gain", str(VOWEL_MAKEUP_DB)]
        if "highpass" in layer:
            effects += ["highpass", fmt(number(layer["highpass"], f"{where}.highpass", 1, RATE / 2))]
        if "lowpass" in layer:
            effects += ["lowpass", fmt(number(layer["lowpass"], f"{where}.lowpass", 1, RATE / 2))]
        if "bandpass" in layer:
            band = layer["bandpass"]
            if not isinstance(band, list) or len(band) != 2:
                raise RecipeError(f"{where}.bandpass: expected [centreHz, widthHz]")
            centre = number(band[0], f"{where}.bandpass[0]", 1, RATE / 2)
            width = number(band[1], f"{where}.bandpass[1]", 1, RATE / 2)
            effects += ["bandpass", fmt(centre), f"{fmt(width)}h"]
        if "tremolo" in layer:
            tremolo = layer["tremolo"]
            check_keys(tremolo, {"rate", "depth"}, f"{where}.tremolo")
            rate = number(tremolo.get("rate", 6), f"{where}.tremolo.rate", 0.1, 100)
            depth = number(tremolo.get("depth", 40), f"{where}.tremolo.depth", 0, 100)
            effects += ["tremolo", fmt(rate), fmt(depth)]
        raw = layer.get("effects", [])
        if not isinstance(raw, list) or not all(isinstance(a, (str, int, float)) for a in raw):
            raise RecipeError(f"{where}.effects: expected a list of sox effect arguments")
        effects += [a if isinstance(a, str) else fmt(a) for a in raw]

        fade_in = number(layer.get("fadeIn", 0), f"{where}.fadeIn", minimum=0)
        fade_out = number(layer.get("fadeOut", 0), f"{where}.fadeOut", minimum=0)
        if fade_in + fade_out > seconds + 1e-9:
            raise RecipeError(f"{where}: fadeIn + fadeOut ({fade_in + fade_out}) is longer than the layer ({seconds})")
        if fade_in > 0 or fade_out > 0:
            shape = fade_shape(layer.get("fadeShape", "quarter"), f"{where}.fadeShape")
            # Ends at the layer's own length, not "-0": effects such as phaser leave sox unsure of the length.
            effects += ["fade", shape, fmt(fade_in), fmt(seconds), fmt(fade_out)]
        if "gain" in layer:
            effects += ["gain", fmt(number(layer["gain"], f"{where}.gain", maximum=24))]

        if "repeat" in layer:
            count, every = repeat(layer["repeat"], f"{where}.repeat", seconds)
            if count > 1:
                # The gap follows every copy; the trim drops the one after the last.
                length = every * (count - 1) + seconds
                effects += ["pad", "0", fmt(every - seconds), "repeat", str(count - 1), "trim", "0", fmt(length)]
        delay = number(layer.get("delay", 0), f"{where}.delay", minimum=0)
        if delay > 0:
            effects += ["pad", fmt(delay)]
        return effects

    def total(self, layer, where, seconds):
        """Length of a rendered layer including its repeats and leading delay."""
        if "repeat" in layer:
            count, every = repeat(layer["repeat"], f"{where}.repeat", seconds)
            seconds = every * (count - 1) + seconds
        return seconds + float(layer.get("delay", 0))


def source_rate(wave):
    """Input options that make buzzy waves at a multiple of the rate: sox draws them without band-limiting, and
    at 44.1 kHz their upper harmonics fold back as a rough, inharmonic hiss."""
    return ["-r", str(RATE * OVERSAMPLE)] if wave in OVERSAMPLED_WAVES else []


def settle_rate(wave):
    """The effect that brings an oversampled wave back to the output rate, filtering off the fold-back."""
    return ["rate", str(RATE)] if wave in OVERSAMPLED_WAVES else []


def fade_shape(name, where):
    return FADE_SHAPES[choice(name, FADE_SHAPES, where)]


def repeat(value, where, seconds):
    check_keys(value, {"count", "every"}, where)
    count = int(number(value.get("count", 1), f"{where}.count", minimum=1, maximum=1000))
    every = number(value.get("every", seconds), f"{where}.every", minimum=0)
    if count > 1 and every + 1e-9 < seconds:
        raise RecipeError(f"{where}.every: {every} s is shorter than the layer ({seconds} s); repeats may not overlap")
    return count, max(every, seconds)


def wobble(value, where, seconds):
    """A pitch wobble as bends [startAfter, cents, seconds] swinging +-cents around the pitch."""
    check_keys(value, {"rate", "cents"}, where)
    rate = number(value.get("rate", 8), f"{where}.rate", minimum=0.5, maximum=60)
    cents = number(value.get("cents", 50), f"{where}.cents", minimum=0, maximum=2400)
    half = 0.5 / rate
    bends = [(0.0, cents, half / 2)]
    used, direction = half / 2, -1
    while used + half <= seconds:
        bends.append((0.0, direction * 2 * cents, half))
        used += half
        direction = -direction
    return bends


def synthesise(recipe_path, output_path, sox, verbose=False):
    try:
        with open(recipe_path, encoding="utf-8") as f:
            recipe = json.load(f)
    except json.JSONDecodeError as e:
        raise RecipeError(f"line {e.lineno} column {e.colno}: {e.msg}") from None
    check_keys(recipe, RECIPE_KEYS, "recipe")
    layers = recipe.get("layers")
    if not isinstance(layers, list) or not layers:
        raise RecipeError("recipe.layers: expected a non-empty list of layers")
    peak = number(recipe.get("peak", DEFAULT_PEAK_DB), "recipe.peak", minimum=-60, maximum=0)
    reverb = number(recipe.get("reverb", 0), "recipe.reverb", minimum=0, maximum=100)
    tempo = number(recipe.get("tempo", DEFAULT_TEMPO), "recipe.tempo", minimum=20, maximum=400)

    length = number(recipe["length"], "recipe.length", minimum=0.01) if "length" in recipe else None
    loop = recipe.get("loop", False)
    if not isinstance(loop, bool):
        raise RecipeError("recipe.loop: expected true or false")
    if loop and length is None:
        raise RecipeError("recipe.loop: needs 'length', the period of the loop")

    os.makedirs(os.path.dirname(os.path.abspath(output_path)), exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="synth_sound_") as workdir:
        synth = Synth(sox, workdir, verbose)
        rendered = [synth.render(layer, f"recipe.layers[{i}]", tempo) for i, layer in enumerate(layers)]
        inputs = (["-m"] if len(rendered) > 1 else []) + [path for path, _ in rendered]
        content = max(seconds for _, seconds in rendered)
        master = []
        if reverb > 0:
            if length is None or loop:
                master += ["pad", "0", fmt(REVERB_TAIL_SECONDS)]
                content += REVERB_TAIL_SECONDS
            # Reverb widens to stereo; fold back before measuring the peak.
            master += ["gain", str(REVERB_HEADROOM_DB), "reverb", fmt(reverb), "channels", "1"]
        if loop and content > length + 1e-6:
            mixed = synth.scratch()
            synth.run(inputs + [mixed] + master, "recipe")
            inputs, master = fold(synth, mixed, length), []
        if length is not None:
            master += ["pad", "0", fmt(length), "trim", "0", fmt(length)]
        # A gentle DC and rumble block: phone speakers cannot play it and it would waste the peak.
        master += ["highpass", str(DC_BLOCK_HZ), "gain", "-n", fmt(peak)]
        # Written beside the target and renamed, so an interrupted build never leaves a half file.
        temporary = output_path + ".part.wav"
        try:
            synth.run(inputs + ["-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed-integer", temporary] + master,
                      "recipe")
            os.replace(temporary, output_path)
        finally:
            if os.path.exists(temporary):
                os.remove(temporary)


def fold(synth, mixed, length):
    """Inputs that lay everything after `length` (reverb tails, late notes) over the start of the loop."""
    head, rest = synth.scratch(), synth.scratch()
    synth.run([mixed, head, "trim", "0", fmt(length)], "recipe.loop")
    synth.run([mixed, rest, "trim", fmt(length), fmt(length)], "recipe.loop")
    return ["-m", "-v", "1", head, "-v", "1", rest]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recipe")
    parser.add_argument("output")
    parser.add_argument("--sox", default="sox", help="the sox executable")
    parser.add_argument("--verbose", action="store_true", help="print every sox command")
    args = parser.parse_args()
    try:
        synthesise(args.recipe, args.output, args.sox, args.verbose)
    except (RecipeError, OSError) as e:
        print(f"{args.recipe}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
