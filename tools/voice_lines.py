#!/usr/bin/env python3
"""The pet's voice lines: every sentence of the message catalogue spoken by espeak-ng, shaped by sox.

Usage:
  voice_lines.py expand CATALOGUE.json OUTDIR
      Writes OUTDIR/<id>.txt for every entry, one "line<TAB>sentence" row per spoken line (only files whose
      text changed are rewritten, stale ones are removed, so the build redoes only changed entries) and
      prints a row "id,line,line..." per entry.
  voice_lines.py render [--espeak PATH] [--sox PATH] RECIPE.json ENTRY.txt OUTPUT_PATTERN
      Speaks the entry's lines in every shade of the recipe into 16-bit mono WAVs at about -16 LUFS each,
      written to OUTPUT_PATTERN with {shade} and {line} replaced (voice/{shade}/{line}.wav).
  voice_lines.py measure WAV...
      Prints length, integrated loudness and sample peak of each file.

Only the standard library is used; espeak-ng speaks, sox shapes, the loudness is measured here.
"""

import argparse
import array
import json
import math
import operator
import os
import re
import subprocess
import sys
import tempfile
import wave

PLACEHOLDER = re.compile(r"\{(\d+)\}")
ID_PATTERN = re.compile(r"^[A-Za-z0-9]+(\.[A-Za-z0-9]+)*$")
RECIPE_KEYS = {"comment", "rate", "loudness", "peak", "fadeIn", "fadeOut", "shades"}
SHADE_KEYS = {"comment", "espeak", "sox"}


def fail(message):
    sys.exit(f"voice_lines: {message}")


def fixed_part(text):
    """What is said of a sentence whose blank holds an unknown name: the words before the blank."""
    match = PLACEHOLDER.search(text)
    return text if not match else text[: match.start()].rstrip(" ,")


def fill(text, args):
    return PLACEHOLDER.sub(lambda m: args[int(m.group(1))], text)


def read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as error:
        fail(f"{path}: {error}")


def spoken_lines(catalogue_path):
    """For every entry: its id and its lines, (line name, sentence) for the entry and each filling under 'say'.
    Every faulty entry is reported, then the build stops."""
    catalogue = read_json(catalogue_path)
    entries, seen, problems = [], set(), []
    for index, entry in enumerate(catalogue.get("messages", [])):
        where = f"{catalogue_path}: messages[{index}]"
        ident, text = entry.get("id"), entry.get("text")
        if not isinstance(ident, str) or not ID_PATTERN.match(ident):
            problems.append(f"{where}: the id must be words joined by dots, found {ident!r}")
            continue
        if not isinstance(text, str) or not text.strip():
            problems.append(f"{where}: '{ident}' needs a text")
            continue
        if ident in seen:
            problems.append(f"{where}: the id '{ident}' is used twice")
            continue
        seen.add(ident)
        blanks = {int(n) for n in PLACEHOLDER.findall(text)}
        lines = [(ident, fixed_part(text))]
        for n, args in enumerate(entry.get("say", []), start=1):
            if not isinstance(args, list) or not all(isinstance(a, str) for a in args) or \
                    any(b >= len(args) for b in blanks):
                problems.append(f"{where}: say[{n - 1}] must give a text for each of {sorted(blanks)}")
                continue
            lines.append((f"{ident}.{n}", fill(text, args)))
        entries.append((ident, lines))
    if problems:
        fail("\n".join(problems))
    return entries


def expand(catalogue_path, outdir):
    os.makedirs(outdir, exist_ok=True)
    entries = spoken_lines(catalogue_path)
    wanted = {f"{ident}.txt" for ident, _ in entries}
    for ident, lines in entries:
        path = os.path.join(outdir, f"{ident}.txt")
        content = "".join(f"{name}\t{sentence}\n" for name, sentence in lines)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == content:
                    continue
        except OSError:
            pass
        with open(path + ".part", "w", encoding="utf-8") as f:
            f.write(content)
        os.replace(path + ".part", path)
    for stale in set(os.listdir(outdir)) - wanted:
        if stale.endswith(".txt"):
            os.remove(os.path.join(outdir, stale))
    # The entries with most lines first, so parallel builds do not end waiting on one long entry.
    entries.sort(key=lambda entry: -len(entry[1]))
    print("\n".join(",".join([ident, *(name for name, _ in lines)]) for ident, lines in entries))


# --- loudness (ITU-R BS.1770: K-weighting, 400 ms blocks with 75 % overlap, -70 LUFS and -10 LU gates) ---

def k_weighting(rate):
    """The standard's two filter stages for this sample rate, as sox biquad effects."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return ["biquad", *[f"{c:.12g}" for c in shelf], "biquad", *[f"{c:.12g}" for c in highpass]]


def as_floats(data):
    samples = array.array("f", data)
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def run_sox(command, **kwargs):
    """Runs sox; a failed effect (which sox reports but may not exit with) stops the build with its words."""
    done = subprocess.run(command, stderr=subprocess.PIPE, **kwargs)
    problem = done.stderr.decode(errors="replace").strip()
    if done.returncode != 0 or "FAIL" in problem:
        fail(f"sox: {problem or 'exit ' + str(done.returncode)} ({' '.join(command[:3])} ...)")
    return done


def sox_f32(sox, source, rate, effects=(), raw_input=False):
    """Runs sox from a file (a raw float file when raw_input) to float samples at that rate."""
    given = ["-t", "f32", "-r", str(rate), "-c", "1"] if raw_input else []
    return as_floats(run_sox([sox, "-q", *given, source, "-t", "f32", "-r", str(rate), "-c", "1", "-", *effects],
                             stdout=subprocess.PIPE).stdout)


# K-weighting can lift a full-scale line above 1: measured 10 dB down, the result put back.
MEASURE_HEADROOM_DB = 10


def loudness(weighted, rate):
    """Integrated loudness in LUFS of K-weighted samples."""
    step = max(1, rate // 10)  # 100 ms: four make a block
    quarters = [sum(map(operator.mul, weighted[i:i + step], weighted[i:i + step])) / step
                for i in range(0, len(weighted) - step + 1, step)]
    blocks = [sum(quarters[i:i + 4]) / 4 for i in range(0, len(quarters) - 3)]

    def lufs(power):
        return -0.691 + 10 * math.log10(power) + MEASURE_HEADROOM_DB if power > 0 else -float("inf")

    gated = [p for p in blocks if lufs(p) > -70]
    if not gated:
        return -float("inf")
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def file_loudness(sox, path, rate, raw_input=False):
    return loudness(sox_f32(sox, path, rate, ["gain", str(-MEASURE_HEADROOM_DB), *k_weighting(rate)], raw_input),
                    rate)


def peak_db(samples):
    peak = max(max(samples, default=0.0), -min(samples, default=0.0))
    return 20 * math.log10(peak) if peak > 0 else -float("inf")


# --- rendering ---

def load_recipe(path):
    recipe = read_json(path)
    unknown = set(recipe) - RECIPE_KEYS
    if unknown:
        fail(f"{path}: unknown key {sorted(unknown)[0]!r}")
    shades = recipe.get("shades")
    if not isinstance(shades, dict) or not shades:
        fail(f"{path}: 'shades' must name at least one shade")
    for name, shade in shades.items():
        unknown = set(shade) - SHADE_KEYS
        if unknown:
            fail(f"{path}: shades.{name}: unknown key {sorted(unknown)[0]!r}")
    return recipe


def render_shade(args, recipe, shade, sentence, output, tmp):
    rate = int(recipe.get("rate", 16000))
    spoken, shaped = os.path.join(tmp, "spoken.wav"), os.path.join(tmp, "shaped.f32")
    subprocess.run([args.espeak, *[str(a) for a in shade["espeak"]], "-w", spoken, "--", sentence], check=True,
                   stdout=subprocess.DEVNULL)
    # espeak's silence cut at both ends, then the voice, kept at float precision for the two passes below.
    trim = ["silence", "1", "0.01", "-55d", "reverse", "silence", "1", "0.01", "-55d", "reverse"]
    voice = sox_f32(args.sox, spoken, rate, [*trim, *[str(a) for a in shade["sox"]]])
    with open(shaped, "wb") as f:
        f.write(voice.tobytes() if sys.byteorder == "little" else as_floats(voice.tobytes()).tobytes())
    # Loudness first; the peak ceiling wins where a line is all attack.
    gain_db = recipe.get("loudness", -16.0) - file_loudness(args.sox, shaped, rate, raw_input=True)
    gain_db = min(gain_db, recipe.get("peak", -1.0) - peak_db(voice))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    part = output + ".part.wav"
    run_sox([args.sox, "-q", "-t", "f32", "-r", str(rate), "-c", "1", shaped, "-b", "16", part, "fade", "q",
             str(recipe.get("fadeIn", 0.02)), "-0", str(recipe.get("fadeOut", 0.15)), "gain", f"{gain_db:.3f}"])
    os.replace(part, output)


def render(args):
    if "{shade}" not in args.output or "{line}" not in args.output:
        fail(f"the output pattern {args.output!r} needs {{shade}} and {{line}}")
    recipe = load_recipe(args.recipe)
    with open(args.entry, encoding="utf-8") as f:
        lines = [row.split("\t", 1) for row in f.read().splitlines() if row]
    with tempfile.TemporaryDirectory() as tmp:
        for name, sentence in lines:
            # espeak reads the typographic apostrophe as a pause; the plain one joins the word as meant.
            sentence = sentence.replace("\u2019", "'")
            for shade_name, shade in recipe["shades"].items():
                output = args.output.replace("{shade}", shade_name).replace("{line}", name)
                render_shade(args, recipe, shade, sentence, output, tmp)


def measure(sox, paths):
    for path in paths:
        with wave.open(path, "rb") as w:
            rate, seconds = w.getframerate(), w.getnframes() / w.getframerate()
        print(f"{os.path.basename(path)}\t{seconds:.2f} s\t{file_loudness(sox, path, rate):.1f} LUFS\t"
              f"peak {peak_db(sox_f32(sox, path, rate)):.1f} dBFS")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    e = sub.add_parser("expand")
    e.add_argument("catalogue")
    e.add_argument("outdir")
    r = sub.add_parser("render")
    r.add_argument("--espeak", default="espeak-ng")
    r.add_argument("--sox", default="sox")
    r.add_argument("recipe")
    r.add_argument("entry")
    r.add_argument("output")
    m = sub.add_parser("measure")
    m.add_argument("--sox", default="sox")
    m.add_argument("wavs", nargs="+")
    args = parser.parse_args()
    if args.command == "expand":
        expand(args.catalogue, args.outdir)
    elif args.command == "render":
        render(args)
    else:
        measure(args.sox, args.wavs)


if __name__ == "__main__":
    main()
