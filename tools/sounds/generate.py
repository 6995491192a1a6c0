#!/usr/bin/env python3
"""Generates every sound of assets/sounds/sounds.tsv as assets/sounds/<id>.ogg.

Needs sox, fluidsynth with the fluid-soundfont-gm soundfont and vorbis-tools (oggenc). The output
is the same on every run. Usage: generate.py [--out DIR] [id ...]
"""

import argparse
import concurrent.futures
import csv
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import music  # noqa: E402
from dsp import normalize, normalize_loudness, rotate_to_quiet_start, write_ogg  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LIST = os.path.join(ROOT, "assets", "sounds", "sounds.tsv")


def listed_ids():
    with open(LIST, newline="") as f:
        return [row["id"] for row in csv.DictReader(f, delimiter="\t")]


def build(sound_id, out_dir):
    path = os.path.join(out_dir, sound_id + ".ogg")
    if sound_id in music.ALL:
        samples = music.ALL[sound_id]()
        # The three loops match in loudness, so a change of loop keeps the level.
        level = normalize_loudness(samples, music.MUSIC_PEAK, music.MUSIC_RMS)
        write_ogg(level, path, channels=2, quality=3)
    else:
        samples, peak_db, loop = effects.ALL[sound_id]()
        if loop:
            samples = rotate_to_quiet_start(samples)
        # Vorbis overshoots peaks a little; aim 0.4 dB under the target.
        write_ogg(normalize(samples, peak_db - 0.4), path, channels=1, quality=5)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "sounds"))
    parser.add_argument("ids", nargs="*")
    args = parser.parse_args()

    known = listed_ids()
    generators = set(effects.ALL) | set(music.ALL)
    missing = [i for i in known if i not in generators]
    unlisted = sorted(generators - set(known))
    if missing or unlisted:
        sys.exit(f"sounds.tsv and the generators disagree: no generator for {missing}, "
                 f"not listed: {unlisted}")
    wanted = args.ids or known
    for sound_id in wanted:
        if sound_id not in generators:
            sys.exit(f"unknown sound id {sound_id!r}")
    os.makedirs(args.out, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count()) as pool:
        jobs = {pool.submit(build, i, args.out): i for i in wanted}
        for job in concurrent.futures.as_completed(jobs):
            print(os.path.relpath(job.result(), ROOT))


if __name__ == "__main__":
    main()
