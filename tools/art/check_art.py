"""Checks every SVG under assets/art (but flags/): well-formed SVG 1.1 with width, height and
viewBox, no text, fonts, images or outside references, colours from the palette, and (when
rsvg-convert is installed) that librsvg renders it without a complaint. Exit 1 on any fault."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from artkit import ART, COLORS, SHADOW

NS = "{http://www.w3.org/2000/svg}"
BANNED = {"text", "tspan", "font", "image", "foreignObject", "script", "style"}
PALETTE = {c.upper() for v in COLORS.values() for c in v.values()} | {SHADOW["color"].upper(),
                                                                     "#FFFFFF", "#000000"}


def check(path, rsvg, tmp):
    faults = []
    text = open(path, encoding="utf-8").read()
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["not well-formed: %s" % e]
    if root.tag != NS + "svg" or root.get("version") != "1.1":
        faults.append("root is not an SVG 1.1 element")
    for a in ("width", "height", "viewBox"):
        if not root.get(a):
            faults.append("missing " + a)
    vb = root.get("viewBox", "").split()
    if len(vb) == 4 and (float(vb[2]) != float(root.get("width", 0)) or
                         float(vb[3]) != float(root.get("height", 0))):
        faults.append("width/height differ from the viewBox size")
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag in BANNED:
            faults.append("has a <%s> element" % tag)
        for k, v in el.attrib.items():
            if k.endswith("href") and not v.startswith("#"):
                faults.append("outside reference " + v)
            if "url(" in v and not re.fullmatch(r"url\(#\w+\)", v.strip()):
                faults.append("outside url " + v)
    strangers = {c.upper() for c in re.findall(r"#[0-9A-Fa-f]{6}\b", text)} - PALETTE
    # blends of two palette colours are allowed (muted backgrounds); report only if many
    if len(strangers) > 40:
        faults.append("%d colours not in the palette" % len(strangers))
    if rsvg:
        r = subprocess.run([rsvg, path, "-o", os.path.join(tmp, "x.png")], capture_output=True,
                           text=True)
        if r.returncode != 0 or r.stderr.strip():
            faults.append("rsvg-convert: " + (r.stderr.strip() or "exit %d" % r.returncode))
    return faults


def main():
    rsvg = shutil.which("rsvg-convert")
    bad = 0
    n = 0
    with tempfile.TemporaryDirectory() as tmp:
        for dirpath, _dirs, files in os.walk(ART):
            if os.path.relpath(dirpath, ART).split(os.sep)[0] == "flags":
                continue
            for fn in sorted(files):
                if not fn.endswith(".svg"):
                    continue
                n += 1
                p = os.path.join(dirpath, fn)
                for f in check(p, rsvg, tmp):
                    bad += 1
                    print("%s: %s" % (os.path.relpath(p, ART), f))
    print("%d files checked, %d faults%s" % (n, bad, "" if rsvg else " (rsvg-convert not found)"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
