#!/usr/bin/env python3
"""Dev check: draws one frame of a clip of the clip data as an SVG scene (1280 x 768), nested
clips at their frame 1 unless told otherwise, so a layout can be looked at before any code runs.
Hit areas show as pink boxes. Needs the art under assets/art; rsvg-convert turns the SVG into PNG.

Usage: python3 preview.py OUT.svg CLIP [FRAME] [path=x,y[,frame[,scaleX,scaleY]] ...]
  e.g. preview.py /tmp/l4.svg cake1.level4 1 box=260,590,2 item2=780,640
"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from artkit import Doc, embed  # noqa: E402

CLIPS = {}
for f in glob.glob(os.path.join(ROOT, "assets", "clips", "**", "*.clip.json"), recursive=True):
    CLIPS.update(json.load(open(f))["clips"])

DEFAULTS = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1, "visible": True}


def state_at(layer, frame):
    """(symbol, name, state) of a layer at a frame, or None when it is blank there."""
    keys = layer["keyframes"]
    cur = None
    st = dict(DEFAULTS)
    prev_inst = None
    for i, k in enumerate(keys):
        if k["frame"] > frame:
            break
        inst = (k.get("symbol"), k.get("name"))
        if inst != prev_inst:
            st = dict(DEFAULTS)
        prev_inst = inst
        for f in DEFAULTS:
            if f in k:
                st[f] = k[f]
        cur = (i, k)
    if not cur or "symbol" not in cur[1]:
        return None
    i, k = cur
    st = dict(st)
    if k.get("tween") and i + 1 < len(keys) and keys[i + 1].get("symbol") == k["symbol"]:
        nxt = keys[i + 1]
        t = (frame - k["frame"]) / float(nxt["frame"] - k["frame"])
        for f in ("x", "y", "scaleX", "scaleY", "rotation", "alpha"):
            if f in nxt:
                st[f] = st[f] + (nxt[f] - st[f]) * t
    return k["symbol"], k.get("name"), st


def draw(doc, clip, frame, overrides, prefix):
    out = []
    data = CLIPS[clip]
    for layer in data.get("layers", []):
        s = state_at(layer, frame)
        if not s:
            continue
        symbol, name, st = s
        path = prefix + name if name else None
        sub = 1
        if path and path in overrides:
            o = overrides[path]
            st.update({k: v for k, v in zip(("x", "y"), o[:2])})
            if len(o) > 2:
                sub = int(o[2])
            if len(o) > 4:
                st["scaleX"], st["scaleY"] = o[3], o[4]
        if not st["visible"] or st["alpha"] <= 0:
            continue
        inner = []
        if symbol in CLIPS:
            inner = draw(doc, symbol, sub, overrides, (path + ".") if path else prefix + "?.")
        elif symbol == "kit.hand":
            inner = [embed(doc, "shell/hint_hand", 0, 0, rot=180)]
        elif symbol == "kit.hitarea":
            inner = ['<rect x="-50" y="-50" width="100" height="100" fill="#FF00FF" '
                     'opacity="0.18"/>']
        elif symbol == "Zenlark":
            inner = ['<rect x="0" y="0" width="800" height="270" fill="#808080" opacity="0.5"/>']
        elif symbol.startswith("kit.") or symbol.startswith("shell."):
            inner = []
        else:
            inner = [embed(doc, symbol)]
        tr = "translate(%g %g) rotate(%g) scale(%g %g)" % (st["x"], st["y"], st["rotation"],
                                                          st["scaleX"], st["scaleY"])
        out.append('<g transform="%s" opacity="%g">%s</g>' % (tr, st["alpha"], "".join(inner)))
    return out


def main(argv):
    out, clip = argv[1], argv[2]
    frame = int(argv[3]) if len(argv) > 3 and "=" not in argv[3] else 1
    overrides = {}
    for a in argv[3:]:
        if "=" in a:
            k, v = a.split("=")
            overrides[k] = [float(x) for x in v.split(",")]
    doc = Doc(0, 0, 1280, 768)
    if not clip.endswith("level1") and not clip.endswith("level8"):
        doc.add(embed(doc, "shell/bg4"))
    doc.add(draw(doc, clip, frame, overrides, ""))
    with open(out, "w", encoding="utf-8") as f:
        f.write(doc.text())


if __name__ == "__main__":
    main(sys.argv)
