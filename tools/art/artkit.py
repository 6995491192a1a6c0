"""Small SVG toolkit for the game's art: palette, shapes with outline and gradient, shadows.

Every shape is filled with a gentle vertical gradient of its colour (light at the top) and
outlined in the darker shade of the same hue. Compound shapes ("blobs") are drawn as one
silhouette: a wide outline pass of every part first, then the fills on top, so the outer
outline stays clean.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

with open(os.path.join(ART, "palette.json"), encoding="utf-8") as f:
    _PAL = json.load(f)

SW = float(_PAL["outline_width"])
SHADOW = _PAL["shadow"]
COLORS = {}
for _group in ("backgrounds", "props", "neutrals"):
    COLORS.update(_PAL[_group])


def col(name, part="fill"):
    """Hex of a palette colour; part is fill, light or dark."""
    return COLORS[name][part]


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.replace("_", "-"), fmt(v)))
    return " ".join(out)


class Doc:
    """One SVG file: viewBox places the registration point at the origin."""

    def __init__(self, minx, miny, w, h):
        self.vb = (minx, miny, w, h)
        self.defs = []
        self.body = []
        self._grads = {}
        self._n = 0

    def uid(self, stem):
        self._n += 1
        return "%s%d" % (stem, self._n)

    def grad(self, name, vertical=True, x1=None, y1=None, x2=None, y2=None, stops=None):
        """Id of a linear gradient from the colour's light shade to its fill."""
        key = (name, vertical, x1, y1, x2, y2, tuple(stops or ()))
        if key in self._grads:
            return self._grads[key]
        gid = self.uid("g")
        if stops is None:
            stops = [(0.0, col(name, "light")), (0.75, col(name, "fill"))]
        if x1 is None:
            coords = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
        else:
            coords = 'gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s"' % (
                fmt(x1), fmt(y1), fmt(x2), fmt(y2))
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" %s>%s</linearGradient>' % (gid, coords, st))
        self._grads[key] = gid
        return gid

    def radial(self, stops):
        key = ("radial", tuple(stops))
        if key in self._grads:
            return self._grads[key]
        gid = self.uid("r")
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
            fmt(o), c, fmt(a)) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>'
                         % (gid, st))
        self._grads[key] = gid
        return gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def text(self):
        minx, miny, w, h = self.vb
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" '
                'viewBox="%s %s %s %s">\n' % (fmt(w), fmt(h), fmt(minx), fmt(miny), fmt(w), fmt(h)))
        defs = "<defs>\n%s\n</defs>\n" % "\n".join(self.defs) if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, name):
        path = os.path.join(ART, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        return path


# ---- element helpers -------------------------------------------------------------------------

def el(tag, **a):
    return "<%s %s/>" % (tag, attrs(a))


def g(items, transform=None, opacity=None):
    inner = "\n".join(i for i in _flat(items) if i)
    a = {}
    if transform:
        a["transform"] = transform
    if opacity is not None:
        a["opacity"] = opacity
    return "<g %s>\n%s\n</g>" % (attrs(a), inner) if a else "<g>\n%s\n</g>" % inner


def _flat(items):
    if isinstance(items, str):
        yield items
        return
    for i in items:
        if isinstance(i, (list, tuple)):
            yield from _flat(i)
        else:
            yield i


def paint(doc, name, grad=True, sw=SW, stroke=True, opacity=None):
    """Fill and stroke attributes for a palette colour."""
    a = {}
    if name is None:
        a["fill"] = "none"
    elif grad:
        a["fill"] = "url(#%s)" % doc.grad(name)
    else:
        a["fill"] = col(name)
    if stroke and name is not None:
        a["stroke"] = col(name, "dark")
        a["stroke_width"] = sw
        a["stroke_linejoin"] = "round"
        a["stroke_linecap"] = "round"
    if opacity is not None:
        a["opacity"] = opacity
    return a


def rect(doc, x, y, w, h, r, name, **kw):
    r = min(r, w / 2, h / 2)
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **paint(doc, name, **kw))


def circle(doc, cx, cy, r, name, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **paint(doc, name, **kw))


def ellipse(doc, cx, cy, rx, ry, name, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **paint(doc, name, **kw))


def path(doc, d, name, **kw):
    return el("path", d=d, **paint(doc, name, **kw))


def poly(doc, pts, name, **kw):
    return el("polygon", points=" ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts),
              **paint(doc, name, **kw))


def line(x1, y1, x2, y2, color, w=SW, opacity=None):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=color, stroke_width=w,
              stroke_linecap="round", opacity=opacity)


def stroke_path(d, color, w=SW, opacity=None):
    return el("path", d=d, fill="none", stroke=color, stroke_width=w, stroke_linecap="round",
              stroke_linejoin="round", opacity=opacity)


def highlight(cx, cy, rx, ry, opacity=0.45, rot=0):
    """A soft white shine (the one highlight of a shape)."""
    e = el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#FFFFFF", opacity=opacity)
    if rot:
        return g([e], transform="rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy)))
    return e


def shadow(doc, cx, cy, rx, ry, strength=1.0):
    """A soft floor shadow: a radial fade of the palette's shadow colour."""
    c = SHADOW["color"]
    a = SHADOW["opacity"] * strength
    rid = doc.radial([(0, c, a), (0.6, c, a * 0.7), (1, c, 0)])
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="url(#%s)" % rid)


def blob(doc, parts, name, sw=SW, grad_span=None):
    """Several shapes drawn as one outlined silhouette.

    parts: list of (tag, dict) elements. grad_span=(y1, y2) spans one gradient over all parts.
    """
    dark = col(name, "dark")
    if grad_span:
        fill = "url(#%s)" % doc.grad(name, x1=0, y1=grad_span[0], x2=0, y2=grad_span[1],
                                     stops=[(0, col(name, "light")), (0.75, col(name, "fill"))])
    else:
        fill = col(name)
    outl = [el(t, fill=dark, stroke=dark, stroke_width=sw * 2, stroke_linejoin="round", **a)
            for t, a in parts]
    fills = [el(t, fill=fill, **a) for t, a in parts]
    return g(outl + fills)


def rr(x, y, w, h, r):
    """Rounded rect part for blob()."""
    r = min(r, w / 2, h / 2)
    return ("rect", dict(x=x, y=y, width=w, height=h, rx=r, ry=r))


def cc(cx, cy, r):
    return ("circle", dict(cx=cx, cy=cy, r=r))


def ee(cx, cy, rx, ry, rot=0):
    a = dict(cx=cx, cy=cy, rx=rx, ry=ry)
    if rot:
        a["transform"] = "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
    return ("ellipse", a)


def pp(d):
    return ("path", dict(d=d))


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly_path(pts, r):
    """Closed path through pts with rounded corners of radius r."""
    n = len(pts)
    d = []
    for i in range(n):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        rr_ = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr_, p1[1] + v1[1] / l1 * rr_)
        b = (p1[0] + v2[0] / l2 * rr_, p1[1] + v2[1] / l2 * rr_)
        d.append(("M" if i == 0 else "L") + "%s %s" % (fmt(a[0]), fmt(a[1])))
        d.append("Q%s %s %s %s" % (fmt(float(p1[0])), fmt(float(p1[1])), fmt(b[0]), fmt(b[1])))
    return " ".join(d) + " Z"


def rrect_d(x, y, w, h, r):
    """Path data of a rounded rectangle (for frames with holes, fill-rule evenodd)."""
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s "
            "A%s %s 0 0 1 %s %s Z" % tuple(fmt(float(v)) for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r,
                r, r, x, y + h - r, y + r, r, r, x + r, y)))


def embed(doc, name, x=0, y=0, scale=1.0, rot=0, opacity=None):
    """Inlines an already written symbol, its registration point put at (x, y)."""
    import re
    with open(os.path.join(ART, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    doc._n += 1
    tag = "e%d_" % doc._n
    text = re.sub(r'id="(\w+)"', lambda m: 'id="%s%s"' % (tag, m.group(1)), text)
    text = re.sub(r"url\(#(\w+)\)", lambda m: "url(#%s%s)" % (tag, m.group(1)), text)
    m = re.search(r"<defs>\n?(.*?)\n?</defs>", text, re.S)
    if m:
        doc.defs.append(m.group(1))
        text = text[:m.start()] + text[m.end():]
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    tr = "translate(%s %s)" % (fmt(float(x)), fmt(float(y)))
    if rot:
        tr += " rotate(%s)" % fmt(float(rot))
    if scale != 1.0:
        tr += " scale(%s)" % fmt(float(scale))
    a = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return '<g transform="%s"%s>%s</g>' % (tr, a, body.strip())
