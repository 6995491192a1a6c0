"""The ice recipe's art: the cutting board, the knife, the fruit and their slices, bowl fills,
jugs, the mould tray with its slots and sticks, the fridge, the ice lollies and the plate's
decoration. The shop, the bowl and the goods come from the cookie art (one symbol library)."""

import math

from artkit import (SW, Doc, circle, col, el, ellipse, fmt, g, highlight, line, path, rect,
                    rounded_poly_path, shadow, star_points, stroke_path)

ICE = "ice/"


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


# ---- the cutting board and the knife ----------------------------------------------------------

def board():
    # registered at its centre; the piece lies on it at the origin
    d = centred(760, 300)
    d.add(shadow(d, 0, 110, 340, 26))
    d.add(rect(d, -330, -110, 660, 220, 40, "wood"))
    d.add(el("rect", x=-300, y=-86, width=600, height=172, rx=28, fill="none",
             stroke=col("wood", "dark"), stroke_width=3, opacity=0.5))
    # the handle with its hole, on the right
    d.add(rect(d, 318, -40, 50, 80, 22, "wood"))
    d.add(circle(d, 344, 0, 13, "cream", grad=False, sw=3))
    for y in (-50, -10, 34, 62):
        d.add(stroke_path("M-260 %d Q-120 %d 20 %d T260 %d" % (y, y - 8, y, y + 4),
                          col("wood", "dark"), 2.5))
    d.add(highlight(-160, -80, 110, 8, 0.4))
    d.save(ICE + "board")


def knife():
    # registered at the middle of the blade's edge, so the knife cuts where the finger is
    d = Doc(-150, -120, 340, 140)
    d.add(shadow(d, 0, 10, 120, 8))
    blade = "M-130 0 Q-140 -40 -110 -80 L40 -80 L40 0 Z"
    d.add(path(d, blade, "steel"))
    d.add(highlight(-50, -60, 70, 6, 0.7))
    d.add(rect(d, 36, -74, 22, 68, 8, "dark", sw=3))
    d.add(rect(d, 54, -66, 120, 52, 24, "tomato"))
    for x in (86, 118, 150):
        d.add(circle(d, x, -40, 6, "steel", grad=False, sw=2.5))
    d.add(highlight(90, -56, 40, 5, 0.45))
    d.save(ICE + "knife")
    # the cut guide: a dashed line with an arrow pointing down onto it; registered at the line's
    # bottom end
    d = Doc(-40, -250, 80, 280)
    for y in range(-150, 10, 28):
        d.add(line(0, y, 0, y + 14, col("tomato"), 7))
    arrow = [(-30, -240), (30, -240), (30, -200), (0, -165), (-30, -200)]
    d.add(path(d, rounded_poly_path(arrow, 6), "tomato"))
    d.save(ICE + "cut_guide")


# ---- the fruit on the board: whole (lying, registered at its left end's middle) and slices ------

def strawberry_whole(d, s=1.0):
    body = "M0 0 Q10 -70 90 -74 Q170 -70 190 0 Q170 70 90 74 Q10 70 0 0 Z"
    out = [g([path(d, body, "tomato")] +
             [el("ellipse", cx=x, cy=y, rx=3.5, ry=5, fill=col("sunflower", "light"))
              for x, y in ((50, -30), (90, -44), (130, -30), (70, 6), (110, 10), (150, 4),
                           (60, 40), (100, 46), (140, 36))] +
             [path(d, "M170 -40 L226 -58 L210 -14 L240 0 L210 14 L226 58 L170 40 Z", "leaf"),
              highlight(60, -40, 30, 8, 0.45)],
             transform="scale(%s)" % fmt(s))]
    return out


def strawberry_half(d, flip):
    # a strawberry cut lengthways: red rim, pale pink inside, white heart
    body = "M0 -70 Q-80 -66 -96 0 Q-80 66 0 70 Z"
    inner = "M-8 -52 Q-66 -48 -78 0 Q-66 48 -8 52 Z"
    t = "scale(-1 1)" if flip else None
    return [g([path(d, body, "tomato"), path(d, inner, "pink", grad=False, sw=2.5),
               el("path", d="M-14 -26 Q-44 0 -14 26 Z", fill="#FFFFFF", opacity=0.8)],
              transform=t)]


def banana_whole(d, length):
    # lying banana from x 0 to `length`, the stalk at the right
    body = "M0 -10 Q%s -64 %s -34 L%s 28 Q%s 0 0 30 Z" % (
        fmt(length * 0.5), fmt(length), fmt(length), fmt(length * 0.5))
    out = [path(d, "M0 -20 Q-14 0 0 34 Z", "cream", grad=False, sw=3),
           path(d, body, "sunflower"),
           stroke_path("M10 8 Q%s -20 %s -4" % (fmt(length * 0.5), fmt(length - 10)),
                       col("sunflower", "dark"), 3),
           rect(d, length - 4, -44, 30, 20, 7, "chocolate", sw=3),
           highlight(length * 0.45, -30, length * 0.22, 5, 0.45)]
    return out


def banana_slice(d):
    return [circle(d, 0, 0, 30, "sunflower", sw=3),
            el("circle", cx=0, cy=0, r=23, fill=col("cream")),
            *[el("circle", cx=8 * math.cos(a), cy=8 * math.sin(a), r=2.5,
                 fill=col("chocolate", "light")) for a in (0.3, 2.4, 4.5)]]


def apple_whole(d):
    body = "M0 -52 C40 -84 96 -54 92 0 C88 56 44 90 16 84 Q0 78 -16 84 C-44 90 -88 56 -92 0 " \
           "C-96 -54 -40 -84 0 -52 Z"
    return [path(d, body, "leaf"),
            stroke_path("M0 -52 Q4 -80 14 -94", col("chocolate", "dark"), 9),
            path(d, "M10 -72 Q38 -104 64 -84 Q38 -62 10 -72 Z", "leaf", sw=3),
            highlight(-46, -22, 14, 24, 0.5, 20)]


def apple_wedge(d):
    # a quarter of the apple: green skin on the round side, cream inside, a pip
    return [path(d, "M0 -60 A60 60 0 0 1 60 0 L0 0 Z", "leaf", sw=3),
            el("path", d="M4 -48 A48 48 0 0 1 48 -4 L4 -4 Z", fill=col("cream")),
            el("ellipse", cx=14, cy=-16, rx=4, ry=7, fill=col("chocolate"),
               transform="rotate(-45 14 -16)")]


def fruit():
    d = Doc(-10, -90, 260, 180)
    d.add(strawberry_whole(d))
    d.save(ICE + "strawberry_whole")
    for name, flip in (("strawberry_half_l", False), ("strawberry_half_r", True)):
        d = Doc(-110, -80, 220, 160)
        d.add(strawberry_half(d, flip))
        d.save(ICE + name)
    d = Doc(-20, -60, 400, 120)
    d.add(banana_whole(d, 340))
    d.save(ICE + "banana_whole")
    d = centred(70, 70)
    d.add(banana_slice(d))
    d.save(ICE + "banana_slice")
    d = Doc(-110, -110, 220, 210)
    d.add(apple_whole(d))
    d.save(ICE + "apple_whole")
    d = Doc(-10, -70, 80, 80)
    d.add(apple_wedge(d))
    d.save(ICE + "apple_wedge")
    # small plates of cut fruit (items standing by in step 3), centred
    for name, kind in (("plate_strawberry", "s"), ("plate_banana", "b"), ("plate_apple", "a")):
        d = centred(200, 150)
        d.add(shadow(d, 0, 44, 90, 10))
        d.add(ellipse(d, 0, 24, 90, 26, "white"))
        if kind == "s":
            for x, flip in ((-34, False), (34, True), (0, False)):
                d.add(g(strawberry_half(d, flip), transform="translate(%d %d) scale(0.45)" % (
                    x, 0 if x else -14)))
        elif kind == "b":
            for x, y in ((-44, 10), (-14, 4), (16, 10), (46, 4), (-28, -16), (2, -18), (32, -14)):
                d.add(g(banana_slice(d), transform="translate(%d %d) scale(0.7)" % (x, y)))
        else:
            for x, r in ((-20, 0), (20, 90), (-20, 270), (20, 180)):
                d.add(g(apple_wedge(d), transform="translate(%d 0) rotate(%d) scale(0.6)" % (x, r)))
        d.save(ICE + name)
    # a bowl of cut fruit for dropping in (steps 3 and 6)
    for name, kind in (("cup_strawberry", "s"), ("cup_banana", "b")):
        d = centred(200, 170)
        d.add(shadow(d, 0, 70, 80, 10))
        if kind == "s":
            for x, y, flip in ((-40, -6, False), (0, -20, True), (40, -6, False), (-14, 6, True),
                               (20, 4, False)):
                d.add(g(strawberry_half(d, flip), transform="translate(%d %d) scale(0.42)" % (x, y)))
        else:
            for x, y in ((-44, -2), (-14, -14), (16, -16), (46, -4), (-28, 8), (4, 6), (34, 8)):
                d.add(g(banana_slice(d), transform="translate(%d %d) scale(0.8)" % (x, y)))
        d.add(path(d, "M-84 0 Q-78 70 -30 74 L30 74 Q78 70 84 0 Q0 20 -84 0 Z", "sky"))
        d.add(highlight(-50, 30, 8, 20, 0.45, -20))
        d.save(ICE + name)


# ---- bowl fills and jugs ----------------------------------------------------------------------

FILLS = (("pink", "rose"), ("orange", "orange"), ("yellow", "sunflower"), ("choco", "chocolate"),
         ("green", "leaf"))


def bowl_fills():
    for name, c in FILLS:
        d = Doc(-190, -70, 380, 140)
        d.add(el("ellipse", cx=0, cy=4, rx=150, ry=30, fill=col(c, "light"),
                 stroke=col(c, "dark"), stroke_width=3))
        d.add(stroke_path("M-80 0 Q-30 -16 20 -6 Q60 2 40 12", col(c), 4))
        d.add(highlight(-40, -4, 46, 5, 0.6))
        d.save(ICE + "bowl_fill_" + name)
    for name, c in (("pink", "rose"), ("orange", "orange"), ("juice", "sunflower")):
        d = Doc(-30, 0, 60, 260)
        d.add(path(d, "M-12 0 Q-16 120 -8 250 Q0 256 8 250 Q16 120 12 0 Z", c))
        d.save(ICE + "stream_" + name)


JUGS = (("pink", "rose"), ("orange", "orange"), ("yellow", "sunflower"), ("green", "leaf"),
        ("berry", "berry"), ("blue", "blue"), ("white", "milk"), ("choco", "chocolate"))


def jugs():
    # a glass jug of coloured juice, centred, floor shadow at y 62
    for name, c in JUGS:
        d = centred(150, 150)
        d.add(shadow(d, 0, 62, 50, 9))
        d.add(stroke_path("M34 -26 Q66 -26 66 4 Q66 34 34 34", col("glass", "dark"), 12 + 2 * SW))
        d.add(stroke_path("M34 -26 Q66 -26 66 4 Q66 34 34 34", col("glass"), 12))
        d.add(path(d, "M-40 -52 L44 -52 L36 56 Q34 62 26 62 L-28 62 Q-36 62 -38 56 L-48 -44 Z",
                   "glass"))
        d.add(el("path", d="M-41 -14 L39 -14 L36 52 Q34 56 28 56 L-28 56 Q-34 56 -36 52 Z",
                 fill=col(c), stroke=col(c, "dark"), stroke_width=3))
        d.add(el("path", d="M-48 -44 L-60 -58 L-40 -52 Z", fill=col("glass"),
                 stroke=col("glass", "dark"), stroke_width=3, stroke_linejoin="round"))
        d.add(highlight(-24, 10, 6, 30, 0.55))
        d.save(ICE + "jug_" + name)


# ---- the mould tray, its slots and the sticks -------------------------------------------------

SLOT_W, SLOT_H = 84, 190  # a lolly mould: rounded bottom (the lolly's top), open at the top


def mould_d(inset=0):
    w, h = SLOT_W / 2 - inset, SLOT_H - inset
    return "M%s 0 L%s %s Q%s %s 0 %s Q%s %s %s %s L%s 0 Z" % tuple(fmt(float(v)) for v in (
        -w, -w, h - w, -w, h, h, w, h, w, h - w, w))


def mould():
    # the tray holding six slots, registered at its centre; slots at x -250 + 100 k, tops at y -90
    d = centred(700, 320)
    d.add(shadow(d, 0, 130, 320, 20))
    d.add(rect(d, -320, -110, 640, 34, 16, "blue"))
    d.add(rect(d, -300, 90, 600, 36, 16, "blue"))
    d.add(rect(d, -320, -100, 26, 220, 12, "blue"))
    d.add(rect(d, 294, -100, 26, 220, 12, "blue"))
    d.add(highlight(-160, -100, 120, 5, 0.5))
    d.save(ICE + "mould_tray")
    # one slot, registered at the middle of its open top: the back (inside), the front (glass)
    d = Doc(-50, -20, 100, 220)
    d.add(el("path", d=mould_d(), fill=col("sky", "light"), stroke=col("blue", "dark"),
             stroke_width=SW, stroke_linejoin="round"))
    d.save(ICE + "slot_back")
    d = Doc(-50, -20, 100, 220)
    d.add(el("path", d=mould_d(), fill=col("glass", "light"), fill_opacity=0.25,
             stroke=col("blue", "dark"), stroke_width=SW, stroke_linejoin="round"))
    d.add(highlight(-22, 80, 5, 50, 0.5))
    d.add(rect(d, -48, -12, 96, 16, 8, "blue", sw=3))
    d.save(ICE + "slot_front")
    # a layer of juice in a slot, registered at its bottom middle, 76 wide; scale y to pour it.
    # The bottom layer follows the mould's round end.
    for name, c in JUGS:
        w = SLOT_W / 2 - 5
        d = Doc(-45, -100, 90, 105)
        d.add(el("rect", x=-w, y=-95, width=2 * w, height=95, fill=col(c), stroke=col(c, "dark"),
                 stroke_width=2.5))
        d.add(el("rect", x=-w + 4, y=-95, width=10, height=95, fill="#FFFFFF", opacity=0.3))
        d.save(ICE + "layer_" + name)
        d = Doc(-45, -100, 90, 105)
        d.add(el("path", d="M%s -95 L%s %s Q%s 0 0 0 Q%s 0 %s %s L%s -95 Z" % tuple(
            fmt(float(v)) for v in (-w, -w, -w, -w, w, w, -w, w)), fill=col(c),
            stroke=col(c, "dark"), stroke_width=2.5))
        d.save(ICE + "layer_end_" + name)
    # a wooden stick, registered at its centre; 36 x 170
    d = centred(60, 190)
    d.add(rect(d, -17, -84, 34, 168, 17, "wood"))
    d.add(highlight(-6, -30, 4, 40, 0.5))
    d.save(ICE + "stick")
    # the stick tray: a long box the six sticks lie in, registered at its centre
    d = centred(640, 200)
    d.add(shadow(d, 0, 74, 300, 14))
    d.add(rect(d, -300, -10, 600, 80, 24, "orange"))
    d.add(highlight(-160, 4, 100, 5, 0.45))
    d.save(ICE + "stick_tray")
    d = centred(640, 200)
    d.add(el("path", d="M-300 20 L300 20 L300 46 Q300 70 276 70 L-276 70 Q-300 70 -300 46 Z",
             fill=col("orange"), stroke=col("orange", "dark"), stroke_width=SW))
    d.save(ICE + "stick_tray_front")


# ---- the fridge -------------------------------------------------------------------------------

def fridge():
    # body registered at its top-left corner: 300 x 520; the door is hinged on the right
    d = Doc(-10, -10, 330, 560)
    d.add(shadow(d, 150, 520, 150, 16))
    d.add(rect(d, 0, 0, 300, 510, 36, "white"))
    d.add(el("rect", x=22, y=22, width=256, height=466, rx=22, fill=col("sky", "dark"),
             stroke=col("blue", "dark"), stroke_width=3))
    for y in (150, 290, 400):
        d.add(rect(d, 30, y, 240, 12, 6, "glass", sw=2.5))
    # frost flakes inside, so it reads as cold
    for x, y in ((80, 80), (210, 110), (150, 220), (70, 340), (220, 360)):
        for a in range(0, 180, 60):
            r = math.radians(a)
            d.add(line(x - 14 * math.cos(r), y - 14 * math.sin(r), x + 14 * math.cos(r),
                       y + 14 * math.sin(r), "#FFFFFF", 4))
    d.save(ICE + "fridge_body")
    # the closed door, same box as the body
    d = Doc(-10, -10, 330, 560)
    d.add(rect(d, 0, 0, 300, 510, 36, "sky"))
    d.add(line(20, 180, 280, 180, col("sky", "dark"), 5))
    d.add(rect(d, 244, 60, 22, 90, 11, "steel", sw=3))
    d.add(rect(d, 244, 220, 22, 130, 11, "steel", sw=3))
    for x, y in ((100, 90), (140, 330)):
        for a in range(0, 180, 60):
            r = math.radians(a)
            d.add(line(x - 22 * math.cos(r), y - 22 * math.sin(r), x + 22 * math.cos(r),
                       y + 22 * math.sin(r), "#FFFFFF", 7))
    d.add(highlight(70, 40, 40, 8, 0.6))
    d.save(ICE + "fridge_door")
    # the open door seen edge-on, swung out to the right of the body
    d = Doc(-10, -10, 150, 560)
    d.add(path(d, "M0 20 L110 -4 L110 514 L0 490 Z", "sky"))
    d.add(rect(d, 30, 120, 60, 12, 6, "glass", sw=2.5))
    d.add(rect(d, 30, 330, 60, 12, 6, "glass", sw=2.5))
    d.save(ICE + "fridge_door_open")


# ---- ice lollies and the plate of the last step -----------------------------------------------

LOLLIES = (("rainbow", None), ("strawberry", "rose"), ("orange", "orange"), ("lemon", "sunflower"),
           ("choco", "chocolate"))
RAINBOW = ("rose", "orange", "sunflower", "leaf")


def lolly_d(w, top, bottom):
    return "M%s %s L%s %s Q%s %s 0 %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % \
        tuple(fmt(float(v)) for v in (-w, bottom - 14, -w, top + w, -w, top, top, w, top, w,
                                      top + w, w, bottom - 14, w, bottom, w - 14, bottom, -w + 14,
                                      bottom, -w, bottom, -w, bottom - 14))


def lolly(d, kind, c, w=90, top=-150, bottom=110, stick=True):
    out = []
    if stick:
        out.append(rect(d, -18, bottom - 20, 36, 130, 18, "wood"))
    out.append(el("path", d=lolly_d(w + 2, top - 2, bottom + 2), fill=col(c or "rose", "dark")))
    if kind == "rainbow":
        h = (bottom - top) / 4.0
        out.append(el("path", d=lolly_d(w, top, bottom), fill=col(RAINBOW[3])))
        for i, band in enumerate(RAINBOW[:3]):
            y = top + h * (i + 1)
            if i == 0:
                out.append(el("path", d=lolly_d(w, top, y + 14), fill=col(band)))
            else:
                out.append(el("rect", x=-w, y=top + h * i, width=2 * w, height=h, fill=col(band)))
        out.append(el("path", d=lolly_d(w, top, bottom), fill="none",
                      stroke=col("berry", "dark"), stroke_width=SW))
    else:
        out.append(path(d, lolly_d(w, top, bottom), c))
        if kind == "choco":
            out.append(el("path", d="M%s %s Q%s %s 0 %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s "
                          "%s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
                              -w, top + w, -w, top, top, w, top, w, top + w, w, top + 100, w - 20,
                              top + 120, w - 40, top + 96, 0, top + 130, -30, top + 90, -w + 20,
                              top + 120, -w, top + 100)),
                          fill=col("sunflower", "light"), stroke=col("sunflower", "dark"),
                          stroke_width=3))
    out.append(highlight(-w * 0.55, (top + bottom) / 2, w * 0.13, (bottom - top) * 0.28, 0.45))
    return out


def lollies():
    # the plate's main layer (c4) frames: a lolly lying upright on the plate, registered where
    # the plate's centre is; its body covers x -90..90, y -230..30
    for j, (kind, c) in enumerate(LOLLIES, 1):
        d = Doc(-110, -250, 220, 420)
        d.add(lolly(d, kind, c, top=-230, bottom=30))
        d.save(ICE + "deco/lolly%d" % j)
    # a frozen lolly in the tray, for the mould's stick-in frame: the rainbow, registered like a
    # slot (middle of its top)
    d = Doc(-50, -100, 100, 300)
    d.add(rect(d, -17, -90, 34, 130, 17, "wood"))
    d.add(lolly(d, "rainbow", None, w=37, top=8, bottom=183, stick=False)[1:])
    d.save(ICE + "slot_frozen")
    # the tray full of frozen lollies, as it stands in the fridge (centred, 230 wide)
    d = centred(240, 130)
    for k in range(6):
        d.add(g([rect(d, -5, -34, 10, 40, 5, "wood")] +
                lolly(d, "rainbow", None, w=14, top=-4, bottom=50, stick=False)[1:],
                transform="translate(%d 0)" % (-90 + 36 * k)))
    d.add(rect(d, -112, 36, 224, 20, 10, "blue"))
    d.save(ICE + "tray_full")


PLATES = ("white", "sky", "pink", "lemon", "mint")
SAUCES = ("chocolate", "rose", "sunflower", "berry", "leaf")
GARNISH = ("strawberry", "banana", "cherry", "star", "heart")


def sauce(d, c, s=1.0):
    blob_d = "M-50 0 Q-56 -24 -28 -28 Q-10 -44 14 -30 Q46 -34 50 -6 Q60 18 30 24 Q0 34 -26 24 " \
             "Q-56 22 -50 0 Z"
    return [g([path(d, blob_d, c), highlight(-16, -16, 16, 4, 0.5)],
              transform="scale(%s)" % fmt(s))]


def garnish(d, kind, s=1.0):
    if kind == "strawberry":
        items = [g(strawberry_half(d, f), transform="translate(%d 0) scale(0.45)" % x)
                 for x, f in ((-22, False), (22, True))]
    elif kind == "banana":
        items = [g(banana_slice(d), transform="translate(%d %d) scale(0.8)" % (x, y))
                 for x, y in ((-26, 4), (0, -10), (26, 4))]
    elif kind == "cherry":
        items = [stroke_path("M-14 -4 Q0 -50 20 -50 M14 -4 Q10 -36 20 -50",
                             col("leaf", "dark"), 4),
                 circle(d, -16, 6, 18, "tomato"), circle(d, 16, 6, 18, "tomato"),
                 highlight(-22, 0, 5, 4, 0.7), highlight(10, 0, 5, 4, 0.7)]
    elif kind == "star":
        items = [path(d, rounded_poly_path(star_points(0, 0, 36, 16), 4), "sunflower")]
    else:
        items = [path(d, "M0 30 Q-40 4 -36 -14 Q-30 -34 -10 -28 Q0 -22 0 -14 Q0 -22 10 -28 "
                         "Q30 -34 36 -14 Q40 4 0 30 Z", "rose")]
    return [g(items, transform="scale(%s)" % fmt(s))]


def plate_deco():
    # all layers share the plate's origin (its centre); the plate is 560 x 150
    for j, c in enumerate(PLATES, 1):
        d = Doc(-300, -100, 600, 200)
        d.add(shadow(d, 0, 60, 270, 20))
        d.add(ellipse(d, 0, 0, 280, 70, c))
        d.add(el("ellipse", cx=0, cy=4, rx=210, ry=46, fill="none", stroke=col(c, "dark"),
                 stroke_width=5, opacity=0.6))
        d.add(highlight(-120, -40, 80, 7, 0.6))
        d.save(ICE + "deco/plate%d" % j)
    # category 2: two dollops of sauce, left (c2) and right (c22)
    for j, c in enumerate(SAUCES, 1):
        for side, x in (("l", -215), ("r", 215)):
            d = Doc(-300, -100, 600, 200)
            d.add(g(sauce(d, c), transform="translate(%d 0)" % x))
            d.save(ICE + "deco/sauce%s%d" % (side, j))
    # category 3: fruit beside the lolly's stick
    for j, kind in enumerate(GARNISH, 1):
        d = Doc(-300, -100, 600, 200)
        for x in (-135, 135):
            d.add(g(garnish(d, kind), transform="translate(%d 8)" % x))
        d.save(ICE + "deco/garnish%d" % j)

    def tile(d):
        return [shadow(d, 0, 50, 50, 9), rect(d, -52, -52, 104, 104, 26, "white"),
                highlight(-18, -40, 20, 5, 0.5)]

    for j, c in enumerate(PLATES, 1):
        d = centred(120, 120)
        d.add(tile(d))
        d.add(ellipse(d, 0, 6, 42, 14, c))
        d.save(ICE + "deco/opt1_%d" % j)
    for j, c in enumerate(SAUCES, 1):
        d = centred(120, 120)
        d.add(tile(d))
        d.add(sauce(d, c, 0.75))
        d.save(ICE + "deco/opt2_%d" % j)
    for j, kind in enumerate(GARNISH, 1):
        d = centred(120, 120)
        d.add(tile(d))
        d.add(garnish(d, kind, 0.9))
        d.save(ICE + "deco/opt3_%d" % j)
    for j, (kind, c) in enumerate(LOLLIES, 1):
        d = centred(120, 120)
        d.add(tile(d))
        d.add(g(lolly(d, kind, c), transform="translate(0 -6) scale(0.3)"))
        d.save(ICE + "deco/opt4_%d" % j)
    # category buttons: plate, sauce, fruit, lolly
    for k, c in enumerate(("sky", "rose", "leaf", "sunflower"), 1):
        d = centred(130, 130)
        d.add(shadow(d, 0, 56, 54, 10))
        d.add(rect(d, -56, -56, 112, 112, 30, c))
        d.add(highlight(-18, -42, 22, 5, 0.5))
        if k == 1:
            d.add(ellipse(d, 0, 8, 42, 14, "white"))
        elif k == 2:
            d.add(sauce(d, "chocolate", 0.75))
        elif k == 3:
            d.add(garnish(d, "strawberry", 0.9))
        else:
            d.add(g(lolly(d, "rainbow", None), transform="translate(0 -6) scale(0.3)"))
        d.save(ICE + "deco/cat%d" % k)
    # the category panel: four buttons at y -195, -65, 65, 195
    d = centred(170, 560)
    d.add(rect(d, -76, -270, 152, 540, 40, "wood"))
    d.add(el("rect", x=-62, y=-256, width=124, height=512, rx=30, fill=col("mint"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(ICE + "deco/panel_cat")
    d = centred(170, 700)
    d.add(rect(d, -76, -340, 152, 680, 40, "wood"))
    d.add(el("rect", x=-62, y=-326, width=124, height=652, rx=30, fill=col("mint"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(ICE + "deco/panel_opt")


def try_again():
    # the try-again popup behind its caption: a blue bubble, so that the white caption reads
    d = centred(360, 160)
    d.add(shadow(d, 0, 66, 150, 12))
    d.add(rect(d, -160, -60, 320, 120, 50, "blue"))
    d.add(highlight(-60, -44, 70, 6, 0.45))
    d.save(ICE + "try_panel")


def build():
    board()
    knife()
    fruit()
    bowl_fills()
    jugs()
    mould()
    fridge()
    lollies()
    plate_deco()
    try_again()
