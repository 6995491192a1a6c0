#!/usr/bin/env python3
"""Checks that each package's clip data generator (assets/clips/<package>/make_clips.py) still
writes exactly the committed clip data: every generator runs in a scratch copy of the tree and
each file it writes is compared with the committed one. Clip data files that no generator writes
are listed (they are kept by hand until their package gains one)."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile


def main(root):
    clips = os.path.join(root, "assets", "clips")
    failed = []
    generated = set()
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(os.path.join(root, "tools", "clips"),
                        os.path.join(scratch, "tools", "clips"))
        for package in sorted(os.listdir(clips)):
            script = os.path.join(clips, package, "make_clips.py")
            if not os.path.isfile(script):
                continue
            work = os.path.join(scratch, "assets", "clips", package)
            os.makedirs(work)
            for name in os.listdir(os.path.join(clips, package)):
                source = os.path.join(clips, package, name)
                if not name.endswith(".clip.json") and os.path.isfile(source):
                    shutil.copy(source, work)
            run = subprocess.run([sys.executable, os.path.join(work, "make_clips.py")],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failed.append(f"{package}: make_clips.py failed:\n{run.stderr}")
                continue
            for name in sorted(os.listdir(work)):
                if not name.endswith(".clip.json"):
                    continue
                generated.add(os.path.join(package, name))
                committed = os.path.join(clips, package, name)
                if not os.path.isfile(committed):
                    failed.append(f"{package}/{name}: written but not committed")
                elif not filecmp.cmp(committed, os.path.join(work, name), shallow=False):
                    failed.append(f"{package}/{name}: differs from what make_clips.py writes")
    by_hand = []
    for package in sorted(os.listdir(clips)):
        for name in sorted(os.listdir(os.path.join(clips, package))):
            if name.endswith(".clip.json") and os.path.join(package, name) not in generated:
                by_hand.append(f"{package}/{name}")
    for line in failed:
        print("FAIL " + line)
    if by_hand:
        print("kept by hand (no generator yet): " + ", ".join(by_hand))
    print(f"{len(generated)} generated clip data file(s) checked")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else
                  os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")))
