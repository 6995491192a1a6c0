"""Dev check: composes symbols into one scene SVG, each placed by its registration point.

Usage: python3 compose.py OUT.svg WIDTH HEIGHT symbol@x,y[,scale] ...
(symbol names are paths under assets/art without .svg)
"""

import os
import re
import sys

from artkit import ART


def place(name, x, y, s=1.0):
    with open(os.path.join(ART, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"', text)
    minx, miny, w, h = (float(v) for v in m.groups())
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    # keep ids unique per placement
    tag = re.sub(r"\W", "_", name) + "_%d_%d" % (x, y)
    body = re.sub(r'id="(\w+)"', lambda k: 'id="%s_%s"' % (tag, k.group(1)), body)
    body = re.sub(r"url\(#(\w+)\)", lambda k: "url(#%s_%s)" % (tag, k.group(1)), body)
    return ('<g transform="translate(%s %s) scale(%s)"><svg x="%s" y="%s" width="%s" height="%s" '
            'viewBox="%s %s %s %s" overflow="visible">%s</svg></g>' % (
                x, y, s, minx, miny, w, h, minx, miny, w, h, body))


def main(argv):
    out, w, h = argv[1], argv[2], argv[3]
    parts = []
    for spec in argv[4:]:
        name, pos = spec.split("@")
        nums = [float(v) for v in pos.split(",")]
        parts.append(place(name, *nums))
    with open(out, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" '
                'viewBox="0 0 %s %s">%s</svg>' % (w, h, w, h, "".join(parts)))


if __name__ == "__main__":
    main(sys.argv)
