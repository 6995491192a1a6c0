"""The cupcake recipe's art: its shop and list, the egg mixer, the cupcake tin with its paper
cups, spoon and spray can, the little oven with a side door, the blender with its fill meter,
and the plate to decorate. Goods, bowls, eggs, the oven's light and switch, the plate and the
hint art are the shared symbols of the cookie and shell sets."""

import math

from artkit import (SW, Doc, blob, circle, col, ee, el, ellipse, fmt, g, highlight, line, path,
                    rect, rounded_poly_path, rr, shadow, star_points, stroke_path)
from cookie_art import cream_layer, sprinkle_layer, topper_layer
from parts import button_disc, mix, tick_icon

W, H = 1280, 768
P = "cake1/"


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


# ---- shop ------------------------------------------------------------------------------------

SHELF_X0, SHELF_X1 = 300, 1272
BOARD_TOPS = [150, 280, 410, 540, 670]  # goods (120 x 130 at scale 0.8) stand at top - 42


def shop():
    d = Doc(0, 0, W, H)
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("lavender", stops=[(0, col("lavender", "light")),
                                                          (1, col("lavender"))])))
    for x in range(0, W, 80):
        d.add(el("rect", x=x, y=0, width=40, height=H, fill="#FFFFFF", opacity=0.3))
    d.add(rect(d, SHELF_X0, 40, SHELF_X1 - SHELF_X0, 680, 24, "wood"))
    d.add(el("rect", x=SHELF_X0 + 16, y=54, width=SHELF_X1 - SHELF_X0 - 32, height=652, rx=12,
             fill=mix(col("wood", "light"), "#FFFFFF", 0.45), stroke=col("wood", "dark"),
             stroke_width=3))
    for y in BOARD_TOPS:
        d.add(rect(d, SHELF_X0 + 6, y, SHELF_X1 - SHELF_X0 - 12, 20, 8, "wood"))
        d.add(el("rect", x=SHELF_X0 + 16, y=y + 20, width=SHELF_X1 - SHELF_X0 - 32, height=8,
                 fill=col("wood", "dark"), opacity=0.25))
    d.add(el("rect", x=0, y=720, width=W, height=48, fill=col("peach"),
             stroke=col("peach", "dark"), stroke_width=SW))
    d.save(P + "shop_bg")
    # the shopping list: a paper on a clipboard, registered at its centre; entries at y -165,
    # -55, 55, 165 (each 200 x 100)
    d = centred(270, 480)
    d.add(shadow(d, 0, 226, 120, 12))
    d.add(rect(d, -126, -226, 252, 452, 26, "wood"))
    d.add(rect(d, -110, -206, 220, 420, 14, "paper", sw=3))
    d.add(rect(d, -46, -236, 92, 34, 12, "steel", sw=3))
    for y in (-110, 0, 110):
        d.add(line(-96, y, 96, y, col("paper", "dark"), 2.5, 0.6))
    d.save(P + "list_board")
    # the tick of a bought entry
    d = centred(90, 90)
    d.add(circle(d, 0, 0, 34, "leaf"))
    d.add(g(tick_icon(44, col("leaf", "dark"))))
    d.save(P + "tick")


# ---- egg mixer -------------------------------------------------------------------------------

def egg_mixer():
    # registered at the bowl rim's centre; the stand's column on the right, the head above
    d = Doc(-190, -330, 420, 480)
    d.add(shadow(d, 20, 132, 190, 18))
    d.add(rect(d, -170, 96, 380, 40, 18, "rose"))
    d.add(rect(d, 120, -250, 70, 360, 30, "rose"))
    d.add(highlight(140, -150, 8, 60, 0.4))
    d.save(P + "mixer_stand")
    d = Doc(-190, -330, 420, 480)
    d.add(path(d, "M-150 -300 Q-150 -330 -110 -330 L170 -330 Q210 -330 210 -290 L210 -230 "
               "Q210 -200 170 -200 L-20 -200 Q-60 -200 -80 -220 L-140 -270 Q-150 -280 -150 -300 Z",
               "rose"))
    d.add(circle(d, 150, -266, 16, "white", sw=3))
    d.add(rect(d, -24, -214, 48, 34, 10, "steel", sw=3))
    d.add(highlight(-40, -310, 60, 7, 0.45))
    d.save(P + "mixer_head")
    # the whisk, hanging from its top (the head's socket)
    d = Doc(-50, -10, 100, 190)
    d.add(rect(d, -7, 0, 14, 50, 6, "steel", sw=3))
    for rx in (36, 22, 8):
        d.add(stroke_path("M%d 46 Q%d 176 0 176 Q%d 176 %d 46" % (-rx, -rx - 8, rx + 8, rx),
                          col("steel", "dark"), 4))
    d.save(P + "whisk")
    # a steel bowl, back and front layers, rim 300 x 76 at the origin
    d = Doc(-170, -60, 340, 220)
    d.add(ellipse(d, 0, 0, 150, 38, "steel"))
    d.add(el("ellipse", cx=0, cy=2, rx=134, ry=28, fill=col("steel", "dark"), opacity=0.55))
    d.save(P + "mixer_bowl_back")
    d = Doc(-170, -60, 340, 220)
    d.add(path(d, "M-150 0 Q-146 110 -60 140 L60 140 Q146 110 150 0 Q0 44 -150 0 Z", "steel"))
    d.add(highlight(-96, 50, 12, 34, 0.55, -25))
    d.add(el("path", d="M-150 0 Q0 44 150 0", fill="none", stroke=col("steel", "light"),
             stroke_width=7))
    d.add(el("path", d="M-150 0 Q0 44 150 0", fill="none", stroke=col("steel", "dark"),
             stroke_width=3))
    d.save(P + "mixer_bowl_front")
    # beaten eggs in the bowl (between the layers)
    d = Doc(-150, -40, 300, 80)
    d.add(path(d, "M-128 6 Q-100 -20 -40 -22 Q0 -34 40 -22 Q100 -20 128 6 Q0 34 -128 6 Z",
               "sunflower"))
    d.add(stroke_path("M-50 -4 Q-10 -20 30 -10 Q60 0 20 8", col("sunflower", "dark"), 3.5))
    d.add(highlight(-40, -14, 30, 5, 0.5))
    d.save(P + "bowl_fill_egg")
    # the cupcakes' frosting being whipped in the second bowl (between the bowl's layers)
    d = Doc(-190, -70, 380, 140)
    d.add(path(d, "M-150 10 Q-120 -26 -60 -34 Q0 -60 60 -34 Q120 -26 150 10 Q0 44 -150 10 Z",
               "frost"))
    d.add(stroke_path("M-80 -8 Q-40 -40 10 -34 Q70 -26 56 -6 Q30 12 -14 2",
                      col("frost", "dark"), 4))
    d.add(highlight(-50, -28, 40, 6, 0.6))
    d.save(P + "bowl_fill_frosting")


# ---- tray station ----------------------------------------------------------------------------

CUP_AT = [(-120, -60), (0, -60), (120, -60), (-120, 60), (0, 60), (120, 60)]


def tin(d, shiny):
    out = [shadow(d, 0, 128, 200, 18), rect(d, -196, -124, 392, 248, 34, "steel")]
    for x, y in CUP_AT:
        out.append(el("ellipse", cx=x, cy=y, rx=50, ry=46, fill=col("steel", "dark"),
                      stroke=col("dark"), stroke_width=3))
        out.append(el("ellipse", cx=x, cy=y + 6, rx=38, ry=34, fill=col("dark"), opacity=0.5))
    if shiny:
        for x, y in CUP_AT:
            out.append(highlight(x - 22, y - 22, 10, 6, 0.7, -30))
            out.append(highlight(x + 24, y + 18, 5, 3, 0.6))
        out.append(highlight(-120, -112, 70, 6, 0.7))
        out.append(highlight(110, 114, 60, 5, 0.5))
    else:
        out.append(highlight(-120, -112, 60, 5, 0.35))
    return out


def tray_parts():
    # the cupcake tin (`box`): six cups at CUP_AT, registered at its centre; 392 x 248
    for name, shiny in (("tin", False), ("tin_greased", True)):
        d = centred(420, 300)
        d.add(tin(d, shiny))
        d.save(P + name)
    # a paper cup in the tin, seen from above, centred on its hole
    d = centred(110, 110)
    d.add(path(d, rounded_poly_path([(math.cos(math.radians(a)) * (48 if i % 2 else 44),
                                      math.sin(math.radians(a)) * (44 if i % 2 else 40))
                                     for i, a in enumerate(range(0, 360, 20))], 4), "sky"))
    d.add(el("ellipse", cx=0, cy=4, rx=30, ry=27, fill=col("sky", "dark"), opacity=0.55))
    d.save(P + "liner")
    # batter in a cup (grown from nothing while it is filled), a baked cupcake seen from above
    d = centred(110, 110)
    d.add(path(d, "M-34 2 Q-32 -26 0 -28 Q32 -26 34 2 Q30 28 0 30 Q-30 28 -34 2 Z", "chocolate"))
    d.add(stroke_path("M-16 -8 Q0 -18 14 -6", col("chocolate", "light"), 4))
    d.save(P + "cup_batter")
    d = centred(110, 110)
    d.add(path(d, "M-46 2 Q-44 -38 0 -40 Q44 -38 46 2 Q42 38 0 40 Q-42 38 -46 2 Z", "chocolate"))
    d.add(stroke_path("M-24 -14 Q0 -28 22 -12", col("chocolate", "light"), 5))
    d.add(highlight(-16, -24, 12, 5, 0.45))
    d.save(P + "cup_baked")
    # the oil spray can, nozzle up; registered at its centre
    d = Doc(-70, -150, 140, 290)
    d.add(shadow(d, 0, 128, 56, 10))
    d.add(rect(d, -46, -80, 92, 200, 24, "sunflower"))
    d.add(rect(d, -30, -118, 60, 44, 14, "steel"))
    d.add(rect(d, -14, -144, 40, 30, 10, "white"))
    d.add(path(d, "M-18 40 Q-18 16 0 4 Q18 16 18 40 Q18 62 0 62 Q-18 62 -18 40 Z", "leaf",
               sw=3))
    d.add(highlight(-26, -20, 8, 60, 0.4))
    d.save(P + "spray_can")
    # the mist of the can at work, registered at the nozzle, spreading down and to the left
    d = Doc(-230, -20, 240, 200)
    for x, y, r in ((-20, 10, 10), (-56, 30, 13), (-40, 60, 12), (-96, 56, 15), (-84, 100, 15),
                    (-140, 90, 17), (-132, 140, 16), (-186, 130, 18), (-176, 170, 14)):
        d.add(el("circle", cx=x, cy=y, r=r, fill=col("white"), stroke=col("sunflower", "dark"),
                 stroke_width=2.5, opacity=0.85))
    d.save(P + "spray_mist")
    # the spoon, its bowl at the origin, handle up: empty, and full of batter
    for name, full in (("spoon", False), ("spoon_batter", True)):
        d = Doc(-60, -270, 120, 330)
        d.add(rect(d, -10, -260, 20, 220, 10, "steel"))
        d.add(ellipse(d, 0, 0, 40, 52, "steel"))
        d.add(el("ellipse", cx=0, cy=4, rx=28, ry=38, fill=col("steel", "dark"), opacity=0.35))
        if full:
            d.add(path(d, "M-34 -6 Q-30 -44 0 -46 Q30 -44 34 -6 Q30 36 0 40 Q-30 36 -34 -6 Z",
                       "chocolate"))
            d.add(stroke_path("M-14 -20 Q0 -30 12 -18", col("chocolate", "light"), 4))
        d.add(highlight(-4, -220, 3, 30, 0.5))
        d.save(P + name)


# ---- oven ------------------------------------------------------------------------------------

def oven():
    # a little oven with a side door; registered at the middle of the door's opening.
    # Body x -140 to 250, y -150 to 150; control panel x 110 to 240: lamp at (175, -90),
    # switch at (175, 20); the door's hinge at x -120.
    d = Doc(-160, -170, 430, 350)
    d.add(shadow(d, 55, 160, 200, 16))
    d.add(rect(d, -140, -150, 390, 300, 40, "tomato"))
    d.add(el("rect", x=-124, y=-128, width=226, height=256, rx=24, fill=col("dark", "dark"),
             stroke=col("tomato", "dark"), stroke_width=SW))
    d.add(line(-110, 46, 90, 46, col("steel", "dark"), 6))
    d.add(rect(d, 114, -132, 122, 264, 24, "dark"))
    d.add(rect(d, -120, 140, 70, 24, 10, "dark"))
    d.add(rect(d, 160, 140, 70, 24, 10, "dark"))
    d.add(highlight(-20, -138, 90, 6, 0.35))
    d.save(P + "oven_body")
    # the door, registered at its hinge (left edge, middle): scale x to about -0.7 to open it
    d = Doc(-10, -140, 250, 280)
    frame = ("M0 -118 Q0 -128 24 -128 L200 -128 Q226 -128 226 -104 L226 104 Q226 128 200 128 "
             "L24 128 Q0 128 0 118 Z M30 -96 L30 96 L180 96 L180 -96 Z")
    d.add(el("path", d=frame, fill_rule="evenodd", fill=col("tomato"),
             stroke=col("tomato", "dark"), stroke_width=SW, stroke_linejoin="round"))
    d.add(el("rect", x=30, y=-96, width=150, height=192, rx=16,
             fill=col("glass"), fill_opacity=0.35, stroke=col("tomato", "dark"),
             stroke_width=SW))
    d.add(highlight(80, -70, 30, 8, 0.5, -20))
    d.add(rect(d, 196, -60, 18, 120, 9, "steel", sw=3))
    d.save(P + "oven_door")


def trays():
    # the tin of six cupcakes for the oven: raw (batter in the cups) and baked; centred
    for name, top in (("tray_raw", "cup_batter"), ("tray_baked", "cup_baked")):
        d = centred(420, 300)
        d.add(tin(d, True))
        for x, y in CUP_AT:
            d.add(g(liner_parts(d), transform="translate(%d %d)" % (x, y)))
            d.add(g(batter_or_baked(d, top == "cup_baked"), transform="translate(%d %d)" % (x, y)))
        d.save(P + name)


def liner_parts(d):
    pts = [(math.cos(math.radians(a)) * (48 if i % 2 else 44),
            math.sin(math.radians(a)) * (44 if i % 2 else 40))
           for i, a in enumerate(range(0, 360, 20))]
    return [path(d, rounded_poly_path(pts, 4), "sky")]


def batter_or_baked(d, baked):
    if baked:
        return [path(d, "M-46 2 Q-44 -38 0 -40 Q44 -38 46 2 Q42 38 0 40 Q-42 38 -46 2 Z",
                     "chocolate"),
                stroke_path("M-24 -14 Q0 -28 22 -12", col("chocolate", "light"), 5)]
    return [path(d, "M-34 2 Q-32 -26 0 -28 Q32 -26 34 2 Q30 28 0 30 Q-30 28 -34 2 Z",
                 "chocolate")]


# ---- blender ---------------------------------------------------------------------------------

def blender():
    # the blender, registered where the jar meets the base; its button at (0, 60); the jar
    # opening at y -190. Layers: jar back, the fill (registered at the jar's bottom), jar front.
    d = Doc(-110, -210, 220, 340)
    d.add(shadow(d, 0, 118, 100, 14))
    d.add(rect(d, -80, 4, 160, 112, 30, "tomato"))
    d.add(path(d, "M-70 -180 L70 -180 L50 10 L-50 10 Z", "glass", grad=False))
    d.save(P + "blender_back")
    d = Doc(-70, -200, 140, 210)
    d.add(el("path", d="M-52 0 L52 0 L68 -170 L-68 -170 Z", fill=col("rose"), opacity=0.8))
    d.add(el("path", d="M-52 0 L52 0 L56 -40 L-56 -40 Z", fill=col("rose", "dark"),
             opacity=0.35))
    d.save(P + "blender_fill")
    d = Doc(-110, -210, 220, 340)
    d.add(el("path", d="M-70 -180 L70 -180 L50 10 L-50 10 Z", fill="none",
             stroke=col("glass", "dark"), stroke_width=SW, stroke_linejoin="round"))
    d.add(highlight(-40, -100, 8, 56, 0.55))
    d.add(rect(d, -84, -200, 168, 28, 12, "dark"))
    d.add(rect(d, -16, -22, 32, 24, 8, "steel", sw=3))
    d.save(P + "blender_front")
    # the blades, turning (rotate about the origin)
    d = centred(100, 40)
    d.add(path(d, "M-44 0 Q-24 -14 0 0 Q24 14 44 0 Q24 8 0 0 Q-24 -8 -44 0 Z", "steel", sw=3))
    d.save(P + "blender_blade")
    # the fill meter: a tube with four marks, registered at its bottom centre; the fill rises
    d = Doc(-50, -330, 100, 350)
    d.add(shadow(d, 0, 8, 46, 8))
    d.add(rect(d, -40, -320, 80, 330, 40, "white"))
    d.add(el("rect", x=-26, y=-306, width=52, height=300, rx=26, fill=col("lavender"),
             stroke=col("white", "dark"), stroke_width=3))
    for i in range(1, 4):
        d.add(line(-30, -6 - 75 * i, -12, -6 - 75 * i, col("berry", "dark"), 4))
    d.save(P + "meter_tube")
    d = Doc(-30, -310, 60, 310)
    d.add(el("rect", x=-24, y=-300, width=48, height=296, rx=24, fill=col("rose"),
             stroke=col("rose", "dark"), stroke_width=3))
    d.add(highlight(-10, -200, 5, 60, 0.5))
    d.save(P + "meter_fill")
    d = centred(70, 70)
    d.add(circle(d, 0, 0, 26, "sunflower"))
    d.add(path(d, rounded_poly_path(star_points(0, 0, 16, 7), 2), "white", sw=2.5))
    d.save(P + "meter_star")


# ---- decorating ------------------------------------------------------------------------------

LINERS = ["blue", "rose", "leaf", "sunflower", "berry"]
FROSTINGS = ["frost", "rose", "chocolate", "berry", "sky"]
FRUITS = ["strawberry", "cherry", "orange", "banana", "blueberry"]
SPRINKLES = ["rainbow", "chips", "hearts", "stars", "berries"]
TOPPERS = ["cookie", "wafer", "lolly", "marshmallow", "cherry"]
FLAGS = ["candle", "flag", "star", "heart", "crown"]
S = 1.6  # the cupcake on the plate is the cookie cup's cream at this scale


def liner_layer(d, c):
    wrap = [(-80, -40), (80, -40), (60, 70), (-60, 70)]
    out = [path(d, rounded_poly_path(wrap, 10), c)]
    for i in range(-4, 5):
        out.append(line(i * 17, -32, i * 13, 64, col(c, "dark"), 3))
    out.append(highlight(-50, 0, 6, 26, 0.4))
    return out


def fruit_pic(d, kind, x, y, s=1.0):
    if kind == "strawberry":
        body = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
            x, y + 20 * s, x - 22 * s, y + 2 * s, x - 16 * s, y - 12 * s, x, y - 16 * s,
            x + 16 * s, y - 12 * s, x + 22 * s, y + 2 * s, x, y + 20 * s))
        return [path(d, body, "tomato", sw=3),
                path(d, "M%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (
                    x - 12 * s, y - 14 * s, x, y - 26 * s, x + 12 * s, y - 14 * s)), "leaf",
                     grad=False, sw=2.5)]
    if kind == "cherry":
        return [stroke_path("M%s %s Q%s %s %s %s" % tuple(fmt(v) for v in (
            x, y - 14 * s, x + 4 * s, y - 34 * s, x + 16 * s, y - 40 * s)), col("leaf", "dark"), 4),
                circle(d, x, y, 16 * s, "tomato"), highlight(x - 5 * s, y - 5 * s, 5 * s, 4 * s)]
    if kind == "orange":
        out = [circle(d, x, y, 20 * s, "orange")]
        for a in range(0, 360, 60):
            r = math.radians(a)
            out.append(line(x, y, x + 15 * s * math.cos(r), y + 15 * s * math.sin(r),
                            col("orange", "light"), 3))
        return out
    if kind == "banana":
        return [circle(d, x, y, 17 * s, "sunflower"),
                el("circle", cx=x, cy=y, r=6 * s, fill=col("sunflower", "dark"), opacity=0.5)]
    return [circle(d, x + dx * s, y + dy * s, 9 * s, "blue", sw=2.5)
            for dx, dy in ((-10, 0), (10, -2), (0, -12))]


def fruit_layer(d, kind):
    return (fruit_pic(d, kind, -44, -92, 1.0) + fruit_pic(d, kind, 46, -98, 1.0))


def flag_layer(d, kind, s=1.0):
    top = -230 * s
    if kind == "candle":
        return [rect(d, -9 * s, top, 18 * s, 60 * s, 6 * s, "sky", sw=3),
                path(d, "M0 %s Q%s %s 0 %s Q%s %s 0 %s Z" % tuple(fmt(v) for v in (
                    top - 34 * s, 12 * s, top - 16 * s, top - 2 * s, -12 * s, top - 16 * s,
                    top - 34 * s)), "orange", sw=2.5)]
    pole = rect(d, -4 * s, top, 8 * s, 70 * s, 4 * s, "wood", sw=2.5)
    if kind == "flag":
        return [pole, path(d, "M%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (
            4 * s, top, 56 * s, top + 16 * s, 4 * s, top + 32 * s)), "leaf", sw=3)]
    if kind == "star":
        return [pole, path(d, rounded_poly_path(star_points(0, top - 10 * s, 30 * s, 13 * s), 3),
                           "sunflower", sw=3)]
    if kind == "heart":
        h = 18 * s
        y = top - 6 * s
        return [pole, path(d, "M0 %s C%s %s %s %s 0 %s C%s %s %s %s 0 %s Z" % tuple(
            fmt(v) for v in (y + h, -2 * h, y - 0.2 * h, -0.6 * h, y - 1.6 * h, y - 0.5 * h,
                             0.6 * h, y - 1.6 * h, 2 * h, y - 0.2 * h, y + h)), "rose", sw=3)]
    crown = [(-30 * s, top + 20 * s), (-30 * s, top - 20 * s), (-15 * s, top - 2 * s),
             (0, top - 26 * s), (15 * s, top - 2 * s), (30 * s, top - 20 * s),
             (30 * s, top + 20 * s)]
    return [path(d, rounded_poly_path(crown, 3), "sunflower", sw=3),
            circle(d, 0, top + 6 * s, 6 * s, "tomato", grad=False, sw=2)]


def layer_of(d, k, m):
    """Drawing of option m of category k on the plate's cupcake (origin: the liner's top)."""
    if k == 1:
        return liner_layer(d, LINERS[m - 1])
    if k == 2:
        return [g(cream_layer(d, FROSTINGS[m - 1], S), transform="translate(0 %s)" % fmt(40 * S))]
    if k == 3:
        return fruit_layer(d, FRUITS[m - 1])
    if k == 4:
        return [g(sprinkle_layer(d, SPRINKLES[m - 1], S), transform="translate(0 %s)" % fmt(
            40 * S))]
    if k == 5:
        return [g(topper_layer(d, TOPPERS[m - 1], S * 0.9), transform="translate(0 %s)" % fmt(
            36 * S))]
    return flag_layer(d, FLAGS[m - 1])


def decorate():
    # the plate with the baked top of the cupcake; the liner's top edge at the origin
    d = Doc(-220, -60, 440, 200)
    d.add(shadow(d, 0, 118, 200, 18))
    d.add(ellipse(d, 0, 90, 200, 52, "white"))
    d.add(el("ellipse", cx=0, cy=92, rx=140, ry=30, fill="none", stroke=col("sky"),
             stroke_width=6))
    d.add(path(d, "M-86 -36 Q-84 -70 0 -72 Q84 -70 86 -36 Z", "chocolate"))
    d.save(P + "deco/plate")
    for k in range(1, 7):
        for m in range(1, 6):
            d = Doc(-220, -300, 440, 400)
            d.add(layer_of(d, k, m))
            d.save(P + "deco/layer%d_%d" % (k, m))
    # option buttons: the option on a white tile, drawn small
    for k in range(1, 7):
        for m in range(1, 6):
            d = centred(120, 120)
            d.add(shadow(d, 0, 50, 50, 9))
            d.add(rect(d, -54, -54, 108, 108, 26, "white"))
            sc, ty = {1: (0.45, -6), 2: (0.55, 33), 3: (0.7, 66), 4: (0.55, 32), 5: (0.5, 44),
                      6: (0.55, 110)}[k]
            inner = layer_of(d, k, m)
            if k == 4:
                inner = [circle(d, 0, -59, 62, "frost", sw=5)] + inner
            d.add(g(inner, transform="translate(0 %s) scale(%s)" % (fmt(ty), fmt(sc))))
            d.save(P + "deco/opt%d_%d" % (k, m))
    # category buttons, coloured discs with the first option of each
    for k, c in enumerate(("blue", "rose", "tomato", "sunflower", "leaf", "berry"), 1):
        d = centred(110, 110)
        d.add(button_disc(d, 50, c))
        sc, ty = {1: (0.36, -4), 2: (0.42, 25), 3: (0.55, 52), 4: (0.45, 27), 5: (0.4, 38),
                  6: (0.42, 84)}[k]
        inner = layer_of(d, k, 1)
        if k == 4:
            inner = [circle(d, 0, -59, 62, "frost", sw=5)] + inner
        d.add(g(inner, transform="translate(0 %s) scale(%s)" % (fmt(ty), fmt(sc))))
        d.save(P + "deco/cat%d" % k)
    # the panels: categories in a column (buttons at y -275 + 110 k), options in a row
    # (buttons at x -260 + 130 m)
    d = centred(150, 700)
    d.add(rect(d, -68, -340, 136, 680, 40, "wood"))
    d.add(el("rect", x=-56, y=-328, width=112, height=656, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(P + "deco/panel_cat")
    d = centred(700, 150)
    d.add(rect(d, -340, -68, 680, 136, 40, "wood"))
    d.add(el("rect", x=-328, y=-56, width=656, height=112, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(P + "deco/panel_opt")


def build():
    shop()
    egg_mixer()
    tray_parts()
    oven()
    trays()
    blender()
    decorate()
