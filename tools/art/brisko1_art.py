"""The second brisko recipe's art: the braid from raw dough to the glazed dish, the stove with
its knob and glowing ring, the frying pan and the pastry brush, bottles that empty by thirds,
the shaker, the electric hand mixer, the egg tray as it empties, the bowl fills, two goods of
its own (yeast and raisins) and the decoration layers. Bowls, eggs, goods, the plate, the
spoon, shelves, basket and hint art are the shared symbols of the cookie and shell sets.

Registration points are chosen for the places the steps give: the stove is registered at the
middle of its burner (the pan's place), its knob 200 right of it and 160 lower; every item is
registered at its centre and is at most 130 high, so that an item at y 620 stands on the
stage."""

from artkit import (SW, Doc, blob, circle, col, ee, el, ellipse, embed, fmt, g, highlight, line,
                    poly, star_points,
                    path, rect, shadow, stroke_path)
from cookie_art import drop as milk_drop
from parts import braid, button_disc, mix

P = "brisko1/"


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


def floor(d, rx=46, y=52):
    return shadow(d, 0, y, rx, 9)


# ---- shop --------------------------------------------------------------------------------------

SHELF_X0, SHELF_X1 = 340, 1276
SHELF_BOARDS = [208, 308, 408, 508, 608, 708]  # under the rows of goods at y 170 to 670


def shop():
    # the shop of 51 goods: a lemon wall, a shelf unit with six boards right of the list and
    # the basket; goods (scale 0.72) stand on each board 38 above it
    d = Doc(0, 0, 1280, 768)
    d.add(el("rect", x=0, y=0, width=1280, height=768,
             fill="url(#%s)" % d.grad("lemon", stops=[(0, col("lemon", "light")),
                                                       (1, col("lemon"))])))
    for x in range(0, 1280, 80):
        d.add(el("rect", x=x, y=0, width=40, height=768, fill="#FFFFFF", opacity=0.35))
    d.add(rect(d, SHELF_X0, 104, SHELF_X1 - SHELF_X0, 640, 24, "leaf"))
    d.add(el("rect", x=SHELF_X0 + 16, y=118, width=SHELF_X1 - SHELF_X0 - 32, height=612, rx=12,
             fill=mix(col("leaf", "light"), "#FFFFFF", 0.7), stroke=col("leaf", "dark"),
             stroke_width=3))
    for y in SHELF_BOARDS:
        d.add(rect(d, SHELF_X0 + 6, y, SHELF_X1 - SHELF_X0 - 12, 16, 7, "wood"))
    d.add(el("rect", x=0, y=744, width=1280, height=24, fill=col("peach"),
             stroke=col("peach", "dark"), stroke_width=SW))
    d.save(P + "shop_bg")


# ---- the braid ---------------------------------------------------------------------------------

def braid_parts(d, color, s=1.0, glossy=False):
    """The plaited dough: five pairs of crossing strands, drawn as one silhouette."""
    parts = []
    for i in range(5):
        x = (-76 + i * 38) * s
        parts.append(ee(x, -8 * s, 30 * s, 22 * s, 30))
        parts.append(ee(x + 19 * s, 14 * s, 30 * s, 22 * s, -30))
    out = [blob(d, parts, color, grad_span=(-40 * s, 40 * s))]
    dk = col(color, "dark")
    for i in range(5):
        x = (-76 + i * 38) * s
        out.append(stroke_path("M%s %s Q%s %s %s %s" % (fmt(x - 18 * s), fmt(-20 * s), fmt(x),
                                                        fmt(-4 * s), fmt(x + 16 * s),
                                                        fmt(6 * s)), dk, 3))
    if glossy:
        for i in range(5):
            out.append(highlight((-80 + i * 38) * s, -20 * s, 9 * s, 4 * s, 0.75, 30))
    return out


BRAIDS = (("raw", "dough", False), ("brushed", "dough", True), ("golden", "baked", True))


def braids():
    for name, color, glossy in BRAIDS:
        d = centred(260, 130)
        d.add(floor(d, 110, 44))
        d.add(braid_parts(d, color, 1.0, glossy))
        d.save(P + "braid_" + name)
    # the dish: the golden braid with its white glaze (the recipe button's pastry)
    d = centred(260, 130)
    d.add(braid(d, 1.0))
    d.save(P + "braid_glazed")


# ---- stove, knob, pan, brush -------------------------------------------------------------------

def stove():
    # registered at the burner's middle; top surface y -30 to 30, front to y 300
    d = Doc(-290, -60, 580, 370)
    d.add(shadow(d, 0, 300, 270, 16))
    d.add(rect(d, -270, 20, 540, 276, 28, "white"))
    d.add(el("rect", x=-240, y=60, width=330, height=200, rx=20, fill=col("glass"),
             stroke=col("steel", "dark"), stroke_width=SW))
    d.add(rect(d, -200, 150, 250, 18, 9, "steel", sw=3))  # the oven door's handle
    d.add(rect(d, -280, -34, 560, 64, 26, "steel"))
    d.add(el("ellipse", cx=0, cy=0, rx=150, ry=26, fill=col("dark"), stroke=col("dark", "dark"),
             stroke_width=SW))
    d.add(el("ellipse", cx=0, cy=0, rx=104, ry=17, fill="none", stroke=col("steel", "dark"),
             stroke_width=6))
    d.add(el("ellipse", cx=210, cy=0, rx=48, ry=10, fill=col("dark"), opacity=0.7))
    d.add(el("ellipse", cx=-215, cy=0, rx=40, ry=9, fill=col("dark"), opacity=0.7))
    d.add(highlight(-150, 50, 70, 6, 0.5))
    d.save(P + "stove")
    # the burner glowing once the stove is on (over the burner, same origin)
    d = Doc(-160, -34, 320, 68)
    d.add(el("ellipse", cx=0, cy=0, rx=150, ry=26, fill=col("tomato"), opacity=0.35))
    d.add(el("ellipse", cx=0, cy=0, rx=104, ry=17, fill="none", stroke=col("orange"),
             stroke_width=9))
    d.add(el("ellipse", cx=0, cy=0, rx=60, ry=10, fill="none", stroke=col("sunflower"),
             stroke_width=6))
    d.save(P + "burner_on")
    # the knob (`staon`): a big red dial with a pointer; off points up, on points right
    for name, rot, lamp in (("knob_off", 0, "steel"), ("knob_on", 90, "sunflower")):
        d = centred(120, 120)
        d.add(button_disc(d, 48, "tomato"))
        d.add(g([rect(d, -9, -44, 18, 44, 8, "white", sw=3)], transform="rotate(%d)" % rot))
        d.add(circle(d, 0, 0, 12, "white", sw=3))
        d.add(circle(d, 40, -40, 11, lamp, sw=3))
        d.save(P + name)


def pan():
    # the frying pan, registered at the middle of its floor; handle to the left
    d = Doc(-290, -60, 460, 130)
    d.add(shadow(d, 0, 44, 160, 12))
    d.add(rect(d, -280, -12, 140, 26, 12, "chocolate"))
    d.add(path(d, "M-150 -16 Q-146 40 -90 46 L90 46 Q146 40 150 -16 Z", "dark"))
    d.add(el("ellipse", cx=0, cy=-16, rx=150, ry=34, fill=col("dark"),
             stroke=col("dark", "dark"), stroke_width=SW))
    d.add(el("ellipse", cx=0, cy=-12, rx=130, ry=26, fill=col("steel", "dark")))
    d.add(highlight(-80, -26, 40, 5, 0.35))
    d.save(P + "pan")
    # butter melted in the pan, with a sizzle
    d = Doc(-140, -50, 280, 80)
    d.add(el("ellipse", cx=0, cy=-12, rx=112, ry=20, fill=col("sunflower")))
    d.add(highlight(-40, -18, 40, 4, 0.6))
    for x in (-70, 0, 70):
        d.add(stroke_path("M%d -36 Q%d -44 %d -50" % (x, x + 8, x), "#FFFFFF", 4, 0.7))
    d.save(P + "pan_butter")
    # the pastry brush, registered at its middle; bristles to the right
    for name, bristle in (("brush", "paper"), ("brush_wet", "sunflower")):
        d = centred(220, 100)
        d.add(floor(d, 80, 36))
        d.add(rect(d, -100, -10, 120, 20, 10, "wood"))
        d.add(rect(d, 10, -18, 26, 36, 6, "steel", sw=3))
        d.add(path(d, "M34 -20 L94 -26 Q102 0 94 26 L34 20 Z", bristle))
        if bristle == "sunflower":
            d.add(highlight(70, -10, 14, 4, 0.7))
        d.save(P + name)


# ---- bottles, shaker, hand mixer ---------------------------------------------------------------

BOTTLE = ("M-12 -58 L12 -58 L12 -36 Q36 -24 36 -2 L36 44 Q36 54 26 54 L-26 54 Q-36 54 -36 44 "
          "L-36 -2 Q-36 -24 -12 -36 Z")


def bottle(d, liquid, level, cap, open_):
    """A glass bottle holding `level` (0 to 1) of a liquid, with a coloured cap (off if open)."""
    out = [floor(d, 40, 56), path(d, BOTTLE, "glass")]
    if level > 0:
        top = 52 - 92 * level
        out.append(el("rect", x=-32, y=top, width=64, height=52 - top, rx=8, fill=col(liquid),
                      stroke=col(liquid, "dark"), stroke_width=2.5))
    out.append(highlight(-22, -4, 5, 22, 0.7))
    if open_:
        out.append(rect(d, 20, -84, 28, 14, 6, cap, sw=3))
    else:
        out.append(rect(d, -15, -68, 30, 16, 6, cap, sw=3))
    return out


def bottles():
    # milk (the portion bottle: full, two thirds, one third), oil and vanilla (closed, open)
    for k, level in enumerate((1.0, 0.66, 0.33), 1):
        d = centred(120, 180)
        d.add(bottle(d, "milk", level, "blue", k > 1))
        # the milk carton's blue label with its white drop, as on the shelf and the list
        d.add(el("rect", x=-36, y=-14, width=72, height=30, fill=col("blue", "light"), opacity=0.85))
        d.add(milk_drop(0, -2, 0.6, "#FFFFFF", col("blue", "dark")))
        d.save(P + "milk_bottle%d" % k)
    for name, liquid, cap in (("oil", "sunflower", "leaf"), ("vanilla", "chocolate", "berry")):
        for k, open_ in ((1, False), (2, True)):
            d = centred(120, 180)
            d.add(bottle(d, liquid, 0.7, cap, open_))
            d.save(P + "%s_bottle%d" % (name, k))
    # a cup of milk (the portion carried from the milk bottle)
    d = centred(120, 110)
    d.add(path(d, "M-40 -36 L40 -36 L32 40 Q30 48 22 48 L-22 48 Q-30 48 -32 40 Z", "blue"))
    d.add(el("ellipse", cx=0, cy=-34, rx=38, ry=9, fill=col("milk"), stroke=col("blue", "dark"),
             stroke_width=3))
    d.add(highlight(-22, 0, 5, 18, 0.5))
    d.save(P + "milk_cup")
    # the cinnamon shaker: a brown body with a steel cap full of holes
    d = centred(120, 170)
    d.add(floor(d, 40, 70))
    d.add(rect(d, -34, -30, 68, 100, 18, "chocolate"))
    d.add(path(d, "M-36 -30 Q-36 -72 0 -74 Q36 -72 36 -30 Z", "steel"))
    for x, y in ((-14, -56), (0, -62), (14, -56), (-18, -42), (0, -46), (18, -42)):
        d.add(el("circle", cx=x, cy=y, r=4, fill=col("dark")))
    d.add(el("circle", cx=0, cy=20, r=18, fill=col("baked"), stroke=col("chocolate", "dark"),
             stroke_width=3))
    d.add(highlight(-20, 0, 5, 20, 0.45))
    d.save(P + "shaker")
    # the electric hand mixer (`bt`): frame 1 still, frame 2 running (beaters blurred, lines)
    for name, running in (("hand_mixer", False), ("hand_mixer_on", True)):
        d = Doc(-120, -150, 240, 300)
        d.add(path(d, "M-90 -110 Q-90 -140 -60 -140 L70 -140 Q100 -140 100 -110 L100 -40 "
                   "Q100 -10 70 -10 L-60 -10 Q-90 -10 -90 -40 Z", "leaf"))
        d.add(rect(d, -40, -130, 80, 24, 10, "white", sw=3))
        d.add(circle(d, 70, -76, 13, "tomato" if running else "steel", sw=3))
        for x in (-34, 34):
            if running:
                d.add(el("ellipse", cx=x, cy=70, rx=30, ry=66, fill=col("steel"), opacity=0.6,
                         stroke=col("steel", "dark"), stroke_width=3))
            else:
                d.add(rect(d, x - 4, -12, 8, 90, 4, "steel", sw=2.5))
                d.add(stroke_path("M%d 20 Q%d 130 %d 136 Q%d 130 %d 20" % (
                    x - 20, x - 24, x, x + 24, x + 20), col("steel", "dark"), 5))
        if running:
            for y in (-120, -80, -40):
                d.add(line(-112, y, -98, y + 6, col("leaf", "dark"), 4))
                d.add(line(108, y + 6, 118, y, col("leaf", "dark"), 4))
        d.add(highlight(-50, -120, 30, 5, 0.5))
        d.save(P + name)


# ---- egg tray, bowl fills, goods ---------------------------------------------------------------

EGG_AT = [(-90, -24), (-30, -24), (30, -24), (90, -24)]


def egg_trays():
    # the tray of four eggs: frame k shows 5 - k eggs (frame 5 empty), the first taken on the right
    for k in range(1, 6):
        d = centred(300, 170)
        d.add(shadow(d, 0, 56, 140, 12))
        d.add(rect(d, -140, -10, 280, 60, 20, "blue"))
        for x, y in EGG_AT[:5 - k]:
            d.add(embed(d, "cookie/egg", x, y, 0.7))
        for x, _ in EGG_AT:
            d.add(path(d, "M%d -6 Q%d 40 %d -6" % (x - 30, x, x + 30), "blue", sw=3))
        d.save(P + "egg_tray%d" % k)


FILL = "M-150 10 Q-120 -26 -60 -30 Q0 -50 60 -30 Q120 -26 150 10 Q0 44 -150 10 Z"


def bowl_fills():
    # between the shared bowl's layers, registered at the rim centre
    for name, c, swirl in (("butter", "sunflower", False), ("milk_yeast", "frost", True),
                           ("dough", "dough", True), ("dough_raisins", "dough", True),
                           ("glaze", "white", True), ("honey", "orange", False)):
        d = Doc(-190, -70, 380, 140)
        d.add(path(d, FILL, c))
        if swirl:
            d.add(stroke_path("M-70 -4 Q-40 -30 10 -26 Q60 -20 50 0 Q30 14 -10 6",
                              col(c, "dark"), 4))
        if name == "dough_raisins":
            for x, y in ((-100, 0), (-60, -18), (-20, 12), (20, -24), (60, 8), (100, -6)):
                d.add(ellipse(d, x, y, 10, 7, "berry", grad=False, sw=2.5))
        d.add(highlight(-50, -24, 40, 6, 0.45))
        d.save(P + "bowl_fill_" + name)


def goods():
    # a yeast cube in its foil, and a box of raisins (120 x 130, centred, shadow at y 52)
    d = centred(120, 130)
    d.add(floor(d))
    d.add(rect(d, -42, -34, 84, 84, 14, "sunflower"))
    d.add(el("rect", x=-42, y=-34, width=84, height=30, rx=12, fill=col("steel"),
             stroke=col("steel", "dark"), stroke_width=3))
    for x, y in ((-18, 16), (10, 24), (20, 0), (-6, 34)):
        d.add(el("circle", cx=x, cy=y, r=5, fill=col("sunflower", "dark"), opacity=0.6))
    d.add(highlight(-28, -24, 12, 4, 0.7))
    d.save(P + "goods/yeast")
    d = centred(120, 130)
    d.add(floor(d))
    d.add(rect(d, -38, -50, 76, 100, 12, "tomato"))
    d.add(circle(d, 0, -4, 26, "sunflower", sw=3))
    for x, y in ((-10, -10), (8, -12), (0, 4), (-12, 8), (12, 6)):
        d.add(ellipse(d, x, y, 8, 6, "berry", grad=False, sw=2))
    d.add(highlight(-26, -36, 6, 10, 0.5))
    d.save(P + "goods/raisins")


# ---- the dish and its decoration ---------------------------------------------------------------

SPRINKLES = ("rose", "blue", "leaf", "sunflower")
GLAZES = ("white", "chocolate", "rose", "sunflower")
FRUITS = ("strawberry", "blueberry", "cherry", "orange")
NUTS = ("almond", "hazelnut", "pistachio", "choc_chip")
DUSTS = ("sugar", "cocoa", "pink", "rainbow")
TOPPERS = ("star", "heart", "flag", "leaf")


def piece(d, k, m, s=1.0):
    """One decoration of category k, option m, at its own origin (for the layers' clips)."""
    if k == 1:  # a sprinkle
        return [g([rect(d, -12 * s, -4 * s, 24 * s, 8 * s, 4 * s, SPRINKLES[m - 1], sw=2)],
                  transform="rotate(%d)" % (m * 37))]
    if k == 2:  # the glaze drizzle over the whole braid
        c = GLAZES[m - 1]
        glaze = "M-96 -4" + "".join(" L%d %d" % (-80 + i * 24, -26 if i % 2 == 0 else 18)
                                    for i in range(8))
        return [stroke_path(glaze, col(c, "dark"), 12 * s + 2 * SW),
                stroke_path(glaze, col(c), 12 * s)]
    if k == 3:  # a piece of fruit
        kind = FRUITS[m - 1]
        if kind == "strawberry":
            # round shoulders, seeds and a green crown: a berry, not a carrot
            def at(px, py):
                return "%s %s" % (fmt(px * s), fmt(py * s))
            body = "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
                at(0, -8), at(-8, -13), at(-17, -8), at(-14, 2), at(-11, 10), at(-5, 14),
                at(0, 16), at(5, 14), at(11, 10), at(14, 2), at(17, -8), at(8, -13), at(0, -8))
            out = [path(d, body, "tomato", sw=2.5)]
            for px, py in ((-6, -2), (0, 3), (6, -2), (-3, 9), (3, 9)):
                out.append(el("circle", cx=px * s, cy=py * s, r=1.4 * s,
                              fill=col("sunflower", "light")))
            for rot in (-50, 0, 50):
                out.append(g([ellipse(d, 0, -4 * s, 3.5 * s, 6 * s, "leaf", grad=False, sw=1.5)],
                             transform="translate(0 %s) rotate(%d)" % (fmt(-10 * s), rot)))
            return out
        if kind == "blueberry":
            return [circle(d, 0, 0, 12 * s, "berry", sw=2.5), highlight(-4 * s, -4 * s, 3, 2, 0.7)]
        if kind == "cherry":
            return [circle(d, 0, 2 * s, 12 * s, "tomato", sw=2.5),
                    stroke_path("M0 %s Q4 %s 8 %s" % (fmt(-10 * s), fmt(-20 * s), fmt(-24 * s)),
                                col("leaf", "dark"), 3)]
        return [circle(d, 0, 0, 13 * s, "orange", sw=2.5),
                el("circle", cx=0, cy=0, r=8 * s, fill="none", stroke="#FFFFFF", stroke_width=2)]
    if k == 4:  # a nut
        kind = NUTS[m - 1]
        c = {"almond": "baked", "hazelnut": "chocolate", "pistachio": "leaf",
             "choc_chip": "chocolate"}[kind]
        if kind == "choc_chip":
            return [path(d, "M0 -10 Q8 4 8 6 Q0 10 -8 6 Q-8 4 0 -10 Z", c, sw=2)]
        return [ellipse(d, 0, 0, 9 * s, 6 * s, c, sw=2)]
    if k == 5:  # a dusting over the braid (bigger grains on a button, so they read)
        c = {"sugar": "white", "cocoa": "chocolate", "pink": "rose", "rainbow": None}[
            DUSTS[m - 1]]
        out = []
        for i in range(24):
            x, y = -88 + (i * 37) % 176, -24 + (i * 23) % 46
            cc_ = c or SPRINKLES[i % 4]
            out.append(el("circle", cx=x, cy=y, r=3.5 * s, fill=col(cc_),
                          stroke=col(cc_, "dark"), stroke_width=1.5 * s))
        return out
    kind = TOPPERS[m - 1]  # a topper standing on the braid's middle
    if kind == "star":
        return [poly(d, star_points(0, -40, 26, 12), "sunflower")]
    if kind == "heart":
        return [path(d, "M0 -22 C-10 -48 -40 -40 -34 -18 C-30 -4 -10 6 0 14 C10 6 30 -4 34 -18 "
                     "C40 -40 10 -48 0 -22 Z", "rose")]
    if kind == "flag":
        return [line(0, 0, 0, -70, col("wood", "dark"), 5),
                path(d, "M2 -70 L42 -58 L2 -46 Z", "blue")]
    return [path(d, "M0 0 Q-30 -30 0 -60 Q30 -30 0 0 Z", "leaf"),
            stroke_path("M0 -4 L0 -54", col("leaf", "dark"), 3)]


def decorate():
    # the serving plate with the glazed braid's food (`ice1`); both registered at the plate
    d = centred(400, 160)
    d.add(shadow(d, 0, 50, 190, 16))
    d.add(ellipse(d, 0, 10, 190, 50, "white"))
    d.add(el("ellipse", cx=0, cy=12, rx=140, ry=32, fill="none", stroke=col("leaf"),
             stroke_width=6))
    d.save(P + "deco/plate")
    for k in range(1, 7):
        for m in range(1, 5):
            d = centred(240, 180) if k in (2, 5) else centred(120, 140)
            d.add(piece(d, k, m))
            d.save(P + "deco/piece%d_%d" % (k, m))
            # option button: the option on a white tile
            d = centred(120, 120)
            d.add(shadow(d, 0, 50, 50, 9))
            d.add(rect(d, -54, -54, 108, 108, 26, "white"))
            if k in (2, 5):
                inner = braid_parts(d, "baked", 0.42) + [g(piece(d, k, m, 2.4 if k == 5 else 1),
                                                           transform="scale(0.42)")]
            else:
                inner = [g(piece(d, k, m), transform="translate(0 %s) scale(%s)" % (
                    (32, 0.9) if k == 6 else (0, 1.8)))]
            d.add(g(inner))
            d.save(P + "deco/opt%d_%d" % (k, m))
    for k, c in enumerate(("blue", "rose", "tomato", "sunflower", "leaf", "berry"), 1):
        d = centred(110, 110)
        d.add(button_disc(d, 50, c))
        d.add(circle(d, 0, 0, 34, "white", sw=3))
        if k in (2, 5):
            d.add(g(braid_parts(d, "baked", 0.3) + [g(piece(d, k, 1, 3 if k == 5 else 1),
                                                       transform="scale(0.3)")]))
        else:
            d.add(g(piece(d, k, 1), transform="translate(0 %s) scale(%s)" % (
                (22, 0.65) if k == 6 else (0, 1.4))))
        d.save(P + "deco/cat%d" % k)
    # the option panel: four buttons in a row at x -195 + 130 m
    d = centred(580, 150)
    d.add(rect(d, -280, -68, 560, 136, 40, "wood"))
    d.add(el("rect", x=-268, y=-56, width=536, height=112, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(P + "deco/panel_opt")


def build():
    shop()
    braids()
    stove()
    pan()
    bottles()
    egg_trays()
    bowl_fills()
    goods()
    decorate()
