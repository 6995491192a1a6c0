"""Dev check: composes symbols into one scene SVG, each placed by its registration point.

Usage: python3 compose.py OUT.svg WIDTH HEIGHT symbol@x,y[,scale] ...
(symbol names are paths under assets/art without .svg)
"""

import sys

from artkit import Doc, embed


def main(argv):
    out, w, h = argv[1], float(argv[2]), float(argv[3])
    doc = Doc(0, 0, w, h)
    for item in argv[4:]:
        name, pos = item.split("@")
        nums = [float(v) for v in pos.split(",")]
        doc.add(embed(doc, name, *nums))
    with open(out, "w", encoding="utf-8") as f:
        f.write(doc.text())


if __name__ == "__main__":
    main(sys.argv)
