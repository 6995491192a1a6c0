"""Reusable drawings (buttons, icons, hand, dishes, kitchen) shared by the shell and the recipes.

Each function returns SVG element strings drawn around the origin; callers place them with g().
"""

import math

from artkit import (SW, blob, cc, circle, col, ee, el, ellipse, fmt, g, highlight, line, path,
                    poly, pp, rect, rounded_poly_path, rr, shadow, star_points, stroke_path)


def mix(a, b, t):
    """Blend two hex colours: t=0 gives a, t=1 gives b."""
    a = a.lstrip("#")
    b = b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def wobbly_circle(cx, cy, r, n=14, amp=0.05, seed=1):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + amp * math.sin(i * 2.7 + seed * 1.3) * (1 if i % 2 else -0.6)
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return rounded_poly_path(pts, r * 0.35)


# ---- buttons and icons -----------------------------------------------------------------------

def button_disc(doc, r, name, shadow_on=True):
    """A round touchable button: floor shadow, disc with gradient, rim highlight."""
    out = []
    if shadow_on:
        out.append(shadow(doc, 0, r * 0.92, r * 0.95, r * 0.22))
    out.append(circle(doc, 0, 0, r, name))
    out.append(el("circle", cx=0, cy=0, r=r - 10, fill="none", stroke="#FFFFFF",
                  stroke_width=4, opacity=0.35))
    out.append(highlight(-r * 0.3, -r * 0.5, r * 0.45, r * 0.2, 0.4, -20))
    return out


def button_rect(doc, w, h, name, r=None):
    """A rounded-rectangle touchable button centred at the origin."""
    r = h * 0.35 if r is None else r
    return [shadow(doc, 0, h / 2 - 2, w * 0.5, h * 0.16),
            rect(doc, -w / 2, -h / 2, w, h, r, name),
            highlight(-w * 0.15, -h * 0.28, w * 0.3, h * 0.1, 0.4)]


def icon_fill(d, dark, sw=SW, fill="#FFFFFF"):
    return el("path", d=d, fill=fill, stroke=dark, stroke_width=sw, stroke_linejoin="round",
              stroke_linecap="round")


def play_triangle(size, dark):
    """White rounded play triangle centred at the origin (optically)."""
    s = size
    pts = [(-0.38 * s, -0.5 * s), (0.55 * s, 0), (-0.38 * s, 0.5 * s)]
    return icon_fill(rounded_poly_path(pts, s * 0.14), dark, SW + 0.5)


def note_icon(s, dark):
    """A musical note (two joined quavers) in white."""
    d = ("M%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(-0.18 * s), fmt(-0.38 * s), fmt(0.34 * s), fmt(-0.52 * s), fmt(0.34 * s),
        fmt(-0.36 * s), fmt(-0.18 * s), fmt(-0.22 * s)))
    return [
        el("rect", x=-0.2 * s, y=-0.36 * s, width=0.09 * s, height=0.64 * s, rx=0.04 * s,
           fill="#FFFFFF", stroke=dark, stroke_width=SW),
        el("rect", x=0.27 * s, y=-0.5 * s, width=0.09 * s, height=0.62 * s, rx=0.04 * s,
           fill="#FFFFFF", stroke=dark, stroke_width=SW),
        icon_fill(d, dark),
        el("ellipse", cx=-0.27 * s, cy=0.3 * s, rx=0.15 * s, ry=0.12 * s, fill="#FFFFFF",
           stroke=dark, stroke_width=SW, transform="rotate(-20 %s %s)" % (
               fmt(-0.27 * s), fmt(0.3 * s))),
        el("ellipse", cx=0.2 * s, cy=0.16 * s, rx=0.15 * s, ry=0.12 * s, fill="#FFFFFF",
           stroke=dark, stroke_width=SW, transform="rotate(-20 %s %s)" % (
               fmt(0.2 * s), fmt(0.16 * s))),
    ]


def speaker_icon(s, dark, waves=True):
    d = "M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(-0.45 * s), fmt(-0.14 * s), fmt(-0.22 * s), fmt(-0.14 * s), fmt(0.05 * s),
        fmt(-0.4 * s), fmt(0.05 * s), fmt(0.4 * s), fmt(-0.22 * s), fmt(0.14 * s),
        fmt(-0.45 * s), fmt(0.14 * s))
    out = [icon_fill(rounded_poly_path([(-0.45 * s, -0.15 * s), (-0.2 * s, -0.15 * s),
                                        (0.06 * s, -0.4 * s), (0.06 * s, 0.4 * s),
                                        (-0.2 * s, 0.15 * s), (-0.45 * s, 0.15 * s)],
                                       0.06 * s), dark)]
    del d
    if waves:
        for rr_ in (0.2, 0.36):
            a = math.radians(45)
            x0 = 0.06 * s + rr_ * s * math.cos(a)
            y0 = rr_ * s * math.sin(a)
            arc = "M%s %s A%s %s 0 0 1 %s %s" % (fmt(x0), fmt(-y0), fmt(rr_ * s), fmt(rr_ * s),
                                                fmt(x0), fmt(y0))
            out.append(stroke_path(arc, dark, 0.08 * s + 2 * SW))
            out.append(stroke_path(arc, "#FFFFFF", 0.08 * s))
    return out


def cross_bar(s, dark):
    """The 'off' slash drawn over an icon."""
    d = "M%s %s L%s %s" % (fmt(-0.42 * s), fmt(0.42 * s), fmt(0.42 * s), fmt(-0.42 * s))
    return [stroke_path(d, "#FFFFFF", 0.13 * s + 2 * SW), stroke_path(d, col("tomato"), 0.13 * s)]


def tick_icon(s, dark):
    d = "M%s %s L%s %s L%s %s" % (fmt(-0.36 * s), fmt(0.02 * s), fmt(-0.1 * s), fmt(0.28 * s),
                                 fmt(0.4 * s), fmt(-0.28 * s))
    return [stroke_path(d, dark, 0.16 * s + 2 * SW), stroke_path(d, "#FFFFFF", 0.16 * s)]


def cross_icon(s, dark):
    out = []
    for d in ("M%s %s L%s %s" % (fmt(-0.3 * s), fmt(-0.3 * s), fmt(0.3 * s), fmt(0.3 * s)),
              "M%s %s L%s %s" % (fmt(0.3 * s), fmt(-0.3 * s), fmt(-0.3 * s), fmt(0.3 * s))):
        out.append(stroke_path(d, dark, 0.16 * s + 2 * SW))
    for d in ("M%s %s L%s %s" % (fmt(-0.3 * s), fmt(-0.3 * s), fmt(0.3 * s), fmt(0.3 * s)),
              "M%s %s L%s %s" % (fmt(0.3 * s), fmt(-0.3 * s), fmt(-0.3 * s), fmt(0.3 * s))):
        out.append(stroke_path(d, "#FFFFFF", 0.16 * s))
    return out


def arrow_right(doc, w, h, name):
    """A chunky right arrow centred at the origin."""
    pts = [(-w / 2, -h * 0.2), (w * 0.05, -h * 0.2), (w * 0.05, -h / 2), (w / 2, 0),
           (w * 0.05, h / 2), (w * 0.05, h * 0.2), (-w / 2, h * 0.2)]
    return path(doc, rounded_poly_path(pts, h * 0.09), name, sw=SW + 0.5)


# ---- hand --------------------------------------------------------------------------------------

def hand(doc, sleeve="blue", pressed=False):
    """A friendly pointing hand, index finger up, fingertip at the origin."""
    fy = 8 if pressed else 0  # pressed: the finger bends a little, fingertip stays
    parts = [
        rr(-32, 84 - fy, 112, 112, 44),          # palm
        ee(40, 92 - fy, 20, 24),                  # middle finger knuckle
        ee(64, 100 - fy, 18, 22),                 # ring finger knuckle
        ee(82, 116 - fy, 14, 18),                 # little finger knuckle
        rr(-22, -2, 44, 150, 22),                 # index finger
        ee(-40, 140 - fy, 20, 36, -40),           # thumb
        rr(-14, 170 - fy, 80, 40, 16),            # wrist
    ]
    out = [blob(doc, parts, "skin", grad_span=(-10, 210))]
    dk = col("skin", "dark")
    # knuckle creases and nail
    out.append(stroke_path("M30 %s Q40 %s 50 %s" % (72 - fy, 66 - fy, 72 - fy), dk, 3))
    out.append(stroke_path("M54 %s Q64 %s 74 %s" % (82 - fy, 76 - fy, 82 - fy), dk, 3))
    out.append(stroke_path("M-9 40 Q0 44 9 40", dk, 3))
    out.append(stroke_path("M-22 %s Q-12 %s -6 %s" % (120 - fy, 130 - fy, 150 - fy), dk, 3))
    out.append(el("path", d="M-11 10 Q-11 -1 0 -1 Q11 -1 11 10 L11 19 Q0 23 -11 19 Z",
                  fill="#FFF3EA", stroke=dk, stroke_width=2.5, stroke_linejoin="round"))
    out.append(highlight(-6, 70, 6, 28, 0.35))
    # sleeve cuff
    out.append(rect(doc, -26, 200 - fy, 104, 46, 20, sleeve))
    out.append(highlight(18, 211 - fy, 34, 6, 0.35))
    return out


# ---- dishes ------------------------------------------------------------------------------------

def cookie(doc, r=80, baked=True, bite=False, seed=1):
    name = "baked" if baked else "dough"
    out = [path(doc, wobbly_circle(0, 0, r, seed=seed), name)]
    chips = [(-0.45, -0.3), (0.2, -0.5), (0.5, 0.05), (-0.1, 0.15), (-0.45, 0.42), (0.25, 0.5),
             (0.05, -0.15)]
    for i, (x, y) in enumerate(chips):
        k = r * (0.11 + 0.02 * (i % 3))
        out.append(path(doc, wobbly_circle(x * r, y * r, k, n=7, amp=0.12, seed=i), "chocolate",
                        grad=False, sw=2.5))
    out.append(highlight(-r * 0.35, -r * 0.55, r * 0.35, r * 0.12, 0.35, -25))
    return out


def ice_lolly(doc, s=1.0):
    out = [rect(doc, -13 * s, 30 * s, 26 * s, 80 * s, 12 * s, "wood")]
    body = "M%s %s L%s %s Q%s %s 0 %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        fmt(-55 * s), fmt(45 * s), fmt(-55 * s), fmt(-50 * s), fmt(-55 * s), fmt(-105 * s),
        fmt(-105 * s), fmt(55 * s), fmt(-105 * s), fmt(55 * s), fmt(-50 * s), fmt(55 * s),
        fmt(45 * s), fmt(55 * s), fmt(62 * s), fmt(40 * s), fmt(62 * s))
    out.append(path(doc, body, "rose"))
    out.append(path(doc, "M%s %s L%s %s Q%s %s 0 %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z"
                    % (fmt(-55 * s), fmt(-20 * s), fmt(-55 * s), fmt(-50 * s), fmt(-55 * s),
                       fmt(-105 * s), fmt(-105 * s), fmt(55 * s), fmt(-105 * s), fmt(55 * s),
                       fmt(-50 * s), fmt(55 * s), fmt(-20 * s), fmt(28 * s), fmt(-5 * s),
                       fmt(0), fmt(-22 * s), fmt(-28 * s), fmt(-40 * s), fmt(-55 * s),
                       fmt(-20 * s)), "frost"))
    for i, (x, y, c) in enumerate([(-25, -70, "tomato"), (12, -82, "leaf"), (28, -52, "blue"),
                                   (-8, -45, "sunflower")]):
        out.append(el("rect", x=(x - 8) * s, y=(y - 3.5) * s, width=16 * s, height=7 * s,
                      rx=3.5 * s, fill=col(c), transform="rotate(%d %s %s)" % (
                          (i * 47) % 90 - 30, fmt(x * s), fmt(y * s))))
    out.append(highlight(-34 * s, 10 * s, 7 * s, 28 * s, 0.4))
    return out


def cake(doc, s=1.0):
    out = [ellipse(doc, 0, 66 * s, 100 * s, 20 * s, "white")]
    out.append(rect(doc, -82 * s, -28 * s, 164 * s, 92 * s, 16 * s, "chocolate"))
    out.append(el("rect", x=-80 * s, y=12 * s, width=160 * s, height=14 * s, fill=col("frost")))
    out.append(line(-80 * s, 12 * s, 80 * s, 12 * s, col("frost", "dark"), 2.5))
    out.append(line(-80 * s, 26 * s, 80 * s, 26 * s, col("frost", "dark"), 2.5))
    drip = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s "
            "L%s %s Z") % tuple(fmt(v * s) for v in (
                -86, -50, -86, -14, -70, 8, -56, -12, -36, 22, -18, -10, 4, 14, 22, -12, 44, 24,
                60, -10, 78, 8, 86, -16, 86, -50))
    out.append(path(doc, drip, "rose"))
    out.append(ellipse(doc, 0, -44 * s, 86 * s, 18 * s, "rose"))
    out.append(highlight(-30 * s, -48 * s, 30 * s, 6 * s, 0.45))
    out.append(stroke_path("M%s %s Q%s %s %s %s" % (fmt(0), fmt(-70 * s), fmt(8 * s),
                                                    fmt(-92 * s), fmt(20 * s), fmt(-100 * s)),
                           col("leaf", "dark"), 4))
    out.append(circle(doc, 0, -62 * s, 16 * s, "tomato"))
    out.append(highlight(-5 * s, -67 * s, 5 * s, 4 * s, 0.6))
    return out


def cupcake(doc, s=1.0, frosting="rose"):
    out = []
    wrap = [(-58 * s, 0), (58 * s, 0), (42 * s, 80 * s), (-42 * s, 80 * s)]
    out.append(path(doc, rounded_poly_path(wrap, 8 * s), "blue"))
    for i in range(-3, 4):
        out.append(line(i * 14 * s, 6 * s, i * 11 * s, 74 * s, col("blue", "dark"), 3))
    parts = [ee(0, -6 * s, 66 * s, 22 * s), ee(0, -34 * s, 52 * s, 20 * s),
             ee(0, -58 * s, 36 * s, 17 * s), ee(4 * s, -78 * s, 16 * s, 14 * s)]
    out.append(blob(doc, parts, frosting, grad_span=(-90 * s, 10 * s)))
    dk = col(frosting, "dark")
    out.append(stroke_path("M%s %s Q0 %s %s %s" % (fmt(-50 * s), fmt(-18 * s), fmt(-8 * s),
                                                  fmt(50 * s), fmt(-18 * s)), dk, 3))
    out.append(stroke_path("M%s %s Q0 %s %s %s" % (fmt(-36 * s), fmt(-44 * s), fmt(-36 * s),
                                                  fmt(36 * s), fmt(-44 * s)), dk, 3))
    out.append(circle(doc, 6 * s, -96 * s, 14 * s, "tomato"))
    out.append(highlight(2 * s, -100 * s, 4 * s, 3 * s, 0.6))
    out.append(highlight(-24 * s, -40 * s, 14 * s, 5 * s, 0.45, -10))
    return out


def bun(doc, s=1.0):
    """A round golden brioche: fluted base, dome and the little head on top."""
    def sc(*v):
        return tuple(fmt(x * s) for x in v)
    base = "M%s %s L%s %s L%s %s L%s %s Z" % sc(-78, 10, 78, 10, 56, 62, -56, 62)
    out = [path(doc, base, "chocolate")]
    dk = col("chocolate", "dark")
    for i in range(-3, 4):
        out.append(line(i * 22 * s, 14 * s, i * 16 * s, 58 * s, dk, 3))
    dome = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % sc(-84, 16, -84, -46, 0, -50, 84, -46, 84, 16)
    out.append(path(doc, dome, "baked"))
    out.append(circle(doc, 0, -58 * s, 26 * s, "baked"))
    out.append(highlight(-34 * s, -24 * s, 24 * s, 8 * s, 0.45, -20))
    out.append(highlight(-8 * s, -68 * s, 8 * s, 5 * s, 0.5, -20))
    return out


def braid(doc, s=1.0):
    """A glazed braided pastry."""
    parts = []
    for i in range(5):
        x = (-76 + i * 38) * s
        parts.append(ee(x, -8 * s, 30 * s, 22 * s, 30))
        parts.append(ee(x + 19 * s, 14 * s, 30 * s, 22 * s, -30))
    out = [blob(doc, parts, "baked", grad_span=(-40 * s, 40 * s))]
    dk = col("baked", "dark")
    for i in range(5):
        x = (-76 + i * 38) * s
        out.append(stroke_path("M%s %s Q%s %s %s %s" % (fmt(x - 18 * s), fmt(-20 * s), fmt(x),
                                                        fmt(-4 * s), fmt(x + 16 * s),
                                                        fmt(6 * s)), dk, 3))
    glaze = "M%s %s" % (fmt(-96 * s), fmt(-4 * s))
    for i in range(8):
        x = (-80 + i * 24) * s
        glaze += " L%s %s" % (fmt(x), fmt((-26 if i % 2 == 0 else 18) * s))
    out.append(stroke_path(glaze, col("frost", "dark"), 12 * s + 2 * SW))
    out.append(stroke_path(glaze, col("frost"), 12 * s))
    return out


DISHES = {"cookie": cookie, "ice": ice_lolly, "cake": cake, "cupcake": cupcake, "bun": bun,
          "braid": braid}


# ---- kitchen -----------------------------------------------------------------------------------

def kitchen(doc, wall, accent, variant=0, counter="wood"):
    """A full 1280 x 768 kitchen wall with window, tiles, shelf and counter."""
    W, H = 1280, 768
    base = col(wall)
    light = col(wall, "light")
    dark = col(wall, "dark")
    out = [el("rect", x=0, y=0, width=W, height=H,
              fill="url(#%s)" % doc.grad(wall, stops=[(0, light), (0.8, base)]))]
    # wall pattern: soft stripes or dots
    if variant % 3 == 0:
        for x in range(0, W + 1, 80):
            out.append(el("rect", x=x, y=0, width=40, height=470, fill=light, opacity=0.55))
    elif variant % 3 == 1:
        for yy in range(30, 470, 70):
            for xx in range((yy // 70 % 2) * 45, W + 60, 90):
                out.append(el("circle", cx=xx, cy=yy, r=9, fill=light, opacity=0.8))
    else:
        for yy in range(40, 470, 80):
            for xx in range((yy // 80 % 2) * 50, W + 60, 100):
                out.append(el("path", d="M%d %d l12 -12 l12 12 l-12 12 Z" % (xx - 12, yy),
                              fill=light, opacity=0.8))
    # tiled backsplash
    tile = mix(base, "#FFFFFF", 0.55)
    for yy in range(360, 500, 46):
        for xx in range(-20 + (yy // 46 % 2) * 23, W, 46):
            out.append(el("rect", x=xx + 3, y=yy + 3, width=40, height=40, rx=8, fill=tile,
                          stroke=mix(dark, base, 0.55), stroke_width=3))
    # window
    wx, sx, ux = [(150, 760, 1060), (840, 140, 520), (490, 900, 120), (180, 880, 560),
                  (860, 480, 110), (500, 100, 960)][variant % 6]
    out.append(el("rect", x=wx - 8, y=60, width=296, height=246, rx=30,
                  fill=col("white"), stroke=dark, stroke_width=SW))
    out.append(el("rect", x=wx + 10, y=78, width=260, height=210, rx=20,
                  fill="url(#%s)" % doc.grad("sky", stops=[(0, "#9ED6F5"), (1, "#DDF2FC")]),
                  stroke=mix(dark, "#8CC0DD", 0.5), stroke_width=3))
    out.append(el("circle", cx=wx + 215, cy=130, r=28, fill="#FFE27E", stroke="#E9B93A",
                  stroke_width=3))
    out.append(cloud(wx + 90, 150, 0.7))
    out.append(el("rect", x=wx + 134, y=78, width=12, height=210, fill=col("white"),
                  stroke=mix(dark, "#8CC0DD", 0.5), stroke_width=2.5))
    out.append(el("rect", x=wx + 10, y=178, width=260, height=12, fill=col("white"),
                  stroke=mix(dark, "#8CC0DD", 0.5), stroke_width=2.5))
    # flowerpot on the sill
    out.append(el("rect", x=wx - 20, y=300, width=320, height=20, rx=10, fill=col("white"),
                  stroke=dark, stroke_width=SW))
    # shelf with jars on the other side
    out.append(el("rect", x=sx, y=240, width=300, height=18, rx=9,
                  fill=mix(col(counter), base, 0.35), stroke=mix(col(counter, "dark"), base, 0.3),
                  stroke_width=SW))
    jar_cols = [accent, "sunflower", "leaf", "tomato", "berry"]
    for i in range(4):
        jx = sx + 30 + i * 68
        jc = jar_cols[(i + variant) % len(jar_cols)]
        jh = 70 + (i * 13 + variant * 7) % 30
        fill = mix(col(jc), base, 0.55)
        st = mix(col(jc, "dark"), base, 0.45)
        out.append(el("rect", x=jx, y=240 - jh, width=50, height=jh, rx=14, fill=fill,
                      stroke=st, stroke_width=3))
        out.append(el("rect", x=jx - 3, y=232 - jh, width=56, height=16, rx=7,
                      fill=mix(col(jc, "light"), base, 0.4), stroke=st, stroke_width=3))
    # hanging utensils
    out.append(el("rect", x=ux - 10, y=40, width=200, height=14, rx=7,
                  fill=mix(col("steel"), base, 0.3), stroke=mix(col("steel", "dark"), base, 0.3),
                  stroke_width=3))
    ucol = mix(col("steel"), base, 0.35)
    udark = mix(col("steel", "dark"), base, 0.35)
    for i, kind in enumerate(("ladle", "whisk", "spatula")):
        x = ux + 30 + i * 65
        out.append(el("rect", x=x - 5, y=52, width=10, height=120, rx=5, fill=ucol, stroke=udark,
                      stroke_width=3))
        if kind == "ladle":
            out.append(el("circle", cx=x, cy=180, r=22, fill=ucol, stroke=udark, stroke_width=3))
        elif kind == "whisk":
            out.append(el("path", d="M%d 160 Q%d 220 %d 220 Q%d 220 %d 160 Z" % (
                x - 18, x - 22, x, x + 22, x + 18), fill="none", stroke=udark, stroke_width=3))
            out.append(el("path", d="M%d 160 Q%d 215 %d 220 Q%d 215 %d 160" % (
                x - 7, x - 9, x, x + 9, x + 7), fill="none", stroke=udark, stroke_width=3))
        else:
            out.append(el("rect", x=x - 20, y=160, width=40, height=52, rx=12, fill=ucol,
                          stroke=udark, stroke_width=3))
    # counter and cabinets
    ctop = col(counter)
    out.append(el("rect", x=-10, y=505, width=W + 20, height=40, rx=14,
                  fill="url(#%s)" % doc.grad(counter, stops=[(0, col(counter, "light")),
                                                              (1, ctop)]),
                  stroke=col(counter, "dark"), stroke_width=SW))
    cab = mix(col(accent), "#FFFFFF", 0.55)
    cabd = mix(col(accent, "dark"), "#FFFFFF", 0.3)
    out.append(el("rect", x=-10, y=541, width=W + 20, height=240, fill=mix(cab, "#FFFFFF", 0.2)))
    for i in range(5):
        x = 14 + i * 254
        out.append(el("rect", x=x, y=562, width=236, height=190, rx=22, fill=cab, stroke=cabd,
                      stroke_width=SW))
        out.append(el("rect", x=x + 22, y=582, width=192, height=150, rx=14, fill="none",
                      stroke=mix(cabd, cab, 0.4), stroke_width=3))
        out.append(el("rect", x=x + 98, y=594, width=40, height=14, rx=7, fill=col("steel"),
                      stroke=col("steel", "dark"), stroke_width=3))
    return out


def cloud(cx, cy, s=1.0, opacity=1.0):
    parts = [ee(cx - 40 * s, cy + 8 * s, 34 * s, 24 * s), ee(cx, cy - 10 * s, 40 * s, 34 * s),
             ee(cx + 42 * s, cy + 6 * s, 32 * s, 24 * s), rr(cx - 70 * s, cy, 140 * s, 32 * s,
                                                             16 * s)]
    outl = [el(t, fill="#C9E6F5", stroke="#C9E6F5", stroke_width=6, **a) for t, a in parts]
    fills = [el(t, fill="#FFFFFF", **a) for t, a in parts]
    return g(outl + fills, opacity=opacity if opacity != 1.0 else None)


def bunting(x0, x1, y, colors, sag=40, n=None):
    """A string of little flags across the top of a scene."""
    n = n or int((x1 - x0) / 80)
    out = [stroke_path("M%d %d Q%d %d %d %d" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y),
                       "#B59A7A", 4)]
    for i in range(n):
        t = (i + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        c = colors[i % len(colors)]
        out.append(el("path", d=rounded_poly_path([(x - 26, yy), (x + 26, yy), (x, yy + 50)], 6),
                      fill=col(c), stroke=col(c, "dark"), stroke_width=3))
    return out


def tablet(doc, w=300, h=210, screen="sky"):
    """A tablet seen from the front, centred at the origin."""
    return [rect(doc, -w / 2, -h / 2, w, h, 30, "dark"),
            el("rect", x=-w / 2 + 22, y=-h / 2 + 20, width=w - 44, height=h - 40, rx=12,
               fill="url(#%s)" % doc.grad(screen), stroke=col(screen, "dark"), stroke_width=3),
            el("circle", cx=w / 2 - 11, cy=0, r=5, fill=col("dark", "light")),
            highlight(-w * 0.2, -h * 0.25, w * 0.18, h * 0.06, 0.35, -15)]


def stars(doc, pts, name="sunflower", r=14):
    return [path(doc, rounded_poly_path(star_points(x, y, r, r * 0.45), 2), name, grad=False,
                 sw=2.5) for x, y in pts]


__all__ = ["mix", "button_disc", "button_rect", "play_triangle", "note_icon", "speaker_icon",
           "cross_bar", "tick_icon", "cross_icon", "arrow_right", "hand", "cookie", "ice_lolly",
           "cake", "cupcake", "bun", "braid", "DISHES", "kitchen", "cloud", "bunting", "tablet",
           "stars", "wobbly_circle", "poly", "pp", "cc", "ee", "rr", "blob"]
