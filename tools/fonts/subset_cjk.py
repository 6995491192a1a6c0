#!/usr/bin/env python3
"""Writes the CJK faces the game ships: Noto Sans CJK (Japanese, Korean, Simplified Chinese; regular
and bold) cut down to the characters of the string files, the promotion and translation tables and
the demo scene, plus ASCII, Latin-1 and the CJK and full-width punctuation.

    tools/fonts/subset_cjk.py            # writes assets/fonts/NotoSansCJK{jp,kr,sc}-{Regular,Bold}.subset.otf

Needs Debian's fonttools (pyftsubset) and fonts-noto-cjk. The outputs are committed, so a build needs
neither. Run it again after a string file or a table gains characters; texts outside the subset
are drawn with the platform's own CJK face (see engine/media/font_library.cpp).
"""
import glob
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE_DIR = "/usr/share/fonts/opentype/noto"
OUT_DIR = os.path.join(ROOT, "assets", "fonts")
# Index in the collection -> the name the game opens.
FACES = {0: "jp", 1: "kr", 2: "sc"}
TEXT_SOURCES = [
    "assets/strings/*.txt",
    "game/localization/*.h",
    "game/localization/*.cpp",
    "game/promotion/localization/*.h",
    "game/promotion/localization/*.cpp",
    "engine/backend/headless_demo.cpp",
]
# Digits, Latin letters and punctuation that CJK runs carry with them.
RANGES = "U+0020-007E,U+00A0-00FF,U+2000-206F,U+2190-21FF,U+25A0-25FF,U+3000-303F,U+FF00-FFEF"


def characters():
    chars = set()
    for pattern in TEXT_SOURCES:
        for path in sorted(glob.glob(os.path.join(ROOT, pattern))):
            with open(path, encoding="utf-8-sig", errors="replace") as f:
                chars.update(c for c in f.read() if ord(c) > 0x7F and c != "\ufffd")
    return "".join(sorted(chars))


def main():
    text = characters()
    os.makedirs(OUT_DIR, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(text)
        text_file = f.name
    try:
        for weight in ("Regular", "Bold"):
            source = os.path.join(SOURCE_DIR, f"NotoSansCJK-{weight}.ttc")
            if not os.path.exists(source):
                sys.exit(f"{source} is missing: apt-get install fonts-noto-cjk")
            for index, tag in FACES.items():
                out = os.path.join(OUT_DIR, f"NotoSansCJK{tag}-{weight}.subset.otf")
                subprocess.run(
                    ["pyftsubset", source, f"--font-number={index}", f"--text-file={text_file}",
                     f"--unicodes={RANGES}", "--layout-features=*", "--no-hinting",
                     "--desubroutinize", "--name-IDs=*", f"--output-file={out}"],
                    check=True)
                print(f"{os.path.relpath(out, ROOT)}: {os.path.getsize(out)} bytes")
    finally:
        os.unlink(text_file)
    print(f"{len(text)} characters beyond ASCII")


if __name__ == "__main__":
    main()
