"""The cake recipe's art: the list shop, the chocolate bar, the blender with its fill meter, the
mixer, the oven, cake pans, cakes, the spray can and the toppings. The shop's goods, the bowl,
the basket and the badges are the cookie recipe's own symbols."""

from artkit import (SW, Doc, blob, cc, circle, col, ee, el, ellipse, fmt, g, highlight, line,
                    path, rect, rounded_poly_path, rr, shadow, star_points, stroke_path)
from parts import kitchen, mix, tick_icon

W, H = 1280, 768

# The shop: four shelf rows of 13 goods; a good stands centred on its row's y at scale 0.72.
ROWS = [165, 290, 415, 540]
COLUMN_X0, COLUMN_DX = 80, 93
GOOD_SCALE = 0.72


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


def shop():
    d = Doc(0, 0, W, H)
    d.add(kitchen(d, "pink", "rose", variant=2))
    # shelf unit behind the goods
    d.add(rect(d, 14, 86, 1252, 500, 24, "wood"))
    d.add(el("rect", x=30, y=100, width=1220, height=472, rx=16,
             fill=mix(col("wood"), col("pink"), 0.55), stroke=col("wood", "dark"),
             stroke_width=SW))
    for y in ROWS:
        top = y + 40
        d.add(rect(d, 22, top, 1236, 18, 8, "wood"))
        d.add(el("rect", x=30, y=top + 18, width=1220, height=8, fill=col("wood", "dark"),
                 opacity=0.35))
    # the counter under the list and the basket
    d.add(rect(d, -10, 612, 1300, 170, 20, "rose"))
    d.add(el("rect", x=0, y=612, width=1280, height=14, fill=col("rose", "light"), opacity=0.8))
    d.save("cake/shop_bg")


def list_parts():
    # the shopping list board (`panel`), registered top-left: four cards in a row
    d = Doc(-10, -10, 700, 170)
    d.add(shadow(d, 340, 148, 320, 12))
    d.add(rect(d, 0, 0, 680, 146, 22, "paper"))
    d.add(el("rect", x=12, y=12, width=656, height=122, rx=16, fill="none",
             stroke=col("rose"), stroke_width=5, stroke_dasharray="14 10"))
    for x in (200, 360, 520):
        d.add(el("circle", cx=x - 20, cy=0, r=9, fill=col("rose"), stroke=col("rose", "dark"),
                 stroke_width=3))
    d.save("cake/list_board")
    # one entry card, centred
    d = centred(150, 130)
    d.add(rect(d, -68, -58, 136, 116, 18, "white"))
    d.save("cake/list_card")
    # the tick of a done entry, centred
    d = centred(90, 90)
    d.add(circle(d, 0, 0, 34, "leaf"))
    d.add(g(tick_icon(46, col("leaf", "dark"))))
    d.save("cake/list_tick")
    # the page dots (one per page, the current one filled)
    d = centred(40, 40)
    d.add(circle(d, 0, 0, 12, "rose"))
    d.save("cake/page_dot")


# ---- step 2: the chocolate bar whose pieces are tapped into the bowl ---------------------------

def chocolate_piece(d, s=1.0):
    return [rect(d, -30 * s, -26 * s, 60 * s, 52 * s, 8 * s, "chocolate"),
            el("rect", x=-20 * s, y=-16 * s, width=40 * s, height=32 * s, rx=5 * s,
               fill=col("chocolate", "light"), stroke=col("chocolate", "dark"), stroke_width=2.5),
            highlight(-10 * s, -10 * s, 8 * s, 3 * s, 0.45)]


def chocolate_bar():
    d = centred(100, 100)
    d.add(chocolate_piece(d, 1.2))
    d.save("cake/choc_piece")
    # the wrapper the pieces break from, registered at its open end (right)
    d = Doc(-260, -60, 280, 120)
    d.add(shadow(d, -120, 52, 120, 8))
    d.add(rect(d, -250, -44, 200, 88, 14, "tomato"))
    d.add(el("rect", x=-250, y=-44, width=30, height=88, rx=10, fill=col("tomato", "dark"),
             opacity=0.35))
    d.add(el("path", d="M-54 -44 L-40 -30 L-54 -16 L-40 -2 L-54 12 L-40 26 L-54 44 Z",
             fill=col("paper"), stroke=col("paper", "dark"), stroke_width=3,
             stroke_linejoin="round"))
    d.add(el("circle", cx=-150, cy=0, r=24, fill=col("sunflower"),
             stroke=col("sunflower", "dark"), stroke_width=3))
    d.add(highlight(-180, -30, 50, 5, 0.4))
    d.save("cake/choc_wrapper")


def bowl_fills():
    # contents for the cookie bowl, registered at the rim centre like the cookie fills
    for name, c in (("batter", "dough"), ("choc_batter", "chocolate"), ("cream", "frost")):
        d = Doc(-190, -70, 380, 140)
        d.add(path(d, "M-150 10 Q-120 -26 -60 -30 Q0 -50 60 -30 Q120 -26 150 10 Q0 44 -150 10 Z",
                   c))
        d.add(stroke_path("M-70 -4 Q-40 -30 10 -26 Q60 -20 50 0 Q30 14 -10 6",
                          col(c, "dark"), 4))
        d.add(highlight(-50, -24, 40, 6, 0.45))
        d.save("cake/bowl_fill_" + name)
    d = Doc(-190, -70, 380, 140)
    d.add(el("ellipse", cx=0, cy=4, rx=150, ry=30, fill=col("sunflower", "light"),
             stroke=col("sunflower", "dark"), stroke_width=3))
    d.add(highlight(-40, -2, 50, 6, 0.7))
    d.save("cake/bowl_fill_oil")


# ---- step 3: the blender ------------------------------------------------------------------------
# The blender clip is registered at the middle of the motor base's top edge: the big jar stands
# on it (x -95..95, y -230..0), the base runs down to y 120. The small jug stands at x +340.

def blender():
    d = Doc(-150, -10, 300, 150)
    d.add(shadow(d, 0, 128, 140, 14))
    d.add(path(d, "M-120 0 L120 0 L104 120 L-104 120 Z", "berry"))
    d.add(rect(d, -70, 30, 140, 54, 20, "dark"))
    for i, x in enumerate((-40, 0, 40)):
        d.add(circle(d, x, 57, 13, ("leaf", "sunflower", "tomato")[i], sw=2.5))
    d.add(highlight(-70, 14, 40, 5, 0.4))
    d.save("cake/blender_base")
    d = Doc(-110, -250, 220, 260)
    d.add(el("path", d="M-90 -230 L90 -230 L70 0 L-70 0 Z",
             fill="url(#%s)" % d.grad("glass", stops=[(0, col("glass", "light")),
                                                       (1, col("glass"))]),
             fill_opacity=0.45, stroke=col("blue", "dark"), stroke_width=SW,
             stroke_linejoin="round"))
    for y in (-170, -110, -50):
        d.add(line(60, y, 78 + y * 0.08, y, col("blue", "dark"), 3))
    d.add(highlight(-50, -150, 10, 60, 0.5, 8))
    d.save("cake/blender_jar")
    # the contents, registered at the jar's floor; scale y from 0 to 1 to fill
    for name, c in (("milk", "milk"), ("batter", "dough"), ("pink", "rose")):
        d = Doc(-100, -240, 200, 250)
        d.add(el("path", d="M-86 -220 L86 -220 L70 0 L-70 0 Z", fill=col(c),
                 stroke=col(c, "dark"), stroke_width=3, opacity=0.92))
        d.add(el("ellipse", cx=0, cy=-220, rx=86, ry=14, fill=col(c, "light"),
                 stroke=col(c, "dark"), stroke_width=3))
        d.save("cake/blender_fill_" + name)
    # the lid, registered at its middle
    d = centred(220, 60)
    d.add(rect(d, -100, -20, 200, 40, 16, "berry"))
    d.add(highlight(-40, -10, 40, 5, 0.4))
    d.save("cake/blender_lid")
    # the big round start button (a tap child): 110 across
    for name, c in (("blender_button", "leaf"), ("blender_button_down", "leaf")):
        d = centred(120, 120)
        r = 50 if name == "blender_button" else 44
        d.add(shadow(d, 0, 48, 46, 9))
        d.add(circle(d, 0, 0, r, c))
        d.add(el("path", d=rounded_poly_path([(-12, -20), (22, 0), (-12, 20)], 5),
                 fill="#FFFFFF", stroke=col(c, "dark"), stroke_width=3))
        d.add(highlight(-16, -24, 16, 7, 0.5, -20))
        d.save("cake/" + name)
    # the small jug on the right, registered at its floor centre
    d = Doc(-90, -200, 180, 210)
    d.add(shadow(d, 0, 4, 80, 10))
    d.add(stroke_path("M62 -150 Q100 -140 96 -90 Q92 -50 58 -40", col("blue", "dark"), 14 + 2 * SW))
    d.add(stroke_path("M62 -150 Q100 -140 96 -90 Q92 -50 58 -40", col("blue"), 14))
    d.add(el("path", d="M-70 -170 L70 -170 L60 0 L-60 0 Z",
             fill="url(#%s)" % d.grad("glass", stops=[(0, col("glass", "light")),
                                                       (1, col("glass"))]),
             fill_opacity=0.45, stroke=col("blue", "dark"), stroke_width=SW,
             stroke_linejoin="round"))
    d.add(highlight(-40, -110, 8, 40, 0.5, 8))
    d.save("cake/jug")
    d = Doc(-90, -200, 180, 210)
    d.add(el("path", d="M-66 -150 L66 -150 L60 -4 L-60 -4 Z", fill=col("sunflower"),
             stroke=col("sunflower", "dark"), stroke_width=3, opacity=0.92))
    d.save("cake/jug_fill")
    # the pour streams, registered at the top
    for name, c in (("milk", "milk"), ("yellow", "sunflower"), ("red", "tomato")):
        d = Doc(-30, 0, 60, 200)
        d.add(path(d, "M-12 0 Q-16 90 -8 190 Q0 196 8 190 Q16 90 12 0 Z", c))
        d.save("cake/stream_" + name)
    # the sparkle flash of the finished first half (obj15)
    d = centred(300, 300)
    for i, (x, y, r) in enumerate(((0, 0, 70), (-90, -60, 34), (100, -40, 40), (60, 90, 30))):
        d.add(el("path", d=rounded_poly_path(star_points(x, y, r, r * 0.45), 4),
                 fill=col("sunflower"), stroke=col("sunflower", "dark"), stroke_width=3))
    d.save("cake/flash")


def stands():
    # a little wooden table the blender (and the jug) stands on, registered at its top centre
    for name, w in (("stand", 320), ("jug_stand", 200)):
        d = Doc(-w / 2 - 10, -10, w + 20, 150)
        d.add(shadow(d, 0, 132, w * 0.45, 10))
        d.add(rect(d, -w / 2 + 20, 10, 22, 120, 8, "wood"))
        d.add(rect(d, w / 2 - 42, 10, 22, 120, 8, "wood"))
        d.add(rect(d, -w / 2, 0, w, 26, 10, "wood"))
        d.add(highlight(-w / 4, 6, w / 5, 3, 0.5))
        d.save("cake/" + name)


def meter():
    # the fill meter: a rounded track registered at its left end's middle; 400 long
    d = Doc(-70, -40, 490, 80)
    d.add(rect(d, 0, -26, 410, 52, 26, "white"))
    d.add(circle(d, -30, 0, 32, "rose"))
    d.add(el("path", d="M-30 14 C-48 0 -44 -18 -30 -10 C-16 -18 -12 0 -30 14 Z", fill="#FFFFFF",
             stroke=col("rose", "dark"), stroke_width=2.5))
    d.save("cake/meter_track")
    # the fill, registered at its left end: scale x from 0 to 1
    d = Doc(0, -20, 400, 40)
    d.add(el("rect", x=0, y=-18, width=400, height=36, rx=18, fill=col("leaf"),
             stroke=col("leaf", "dark"), stroke_width=3))
    d.add(el("rect", x=10, y=-12, width=380, height=8, rx=4, fill="#FFFFFF", opacity=0.45))
    d.save("cake/meter_fill")


# ---- goods of the stations (held items; each about 120 x 150, centred) --------------------------

def bottle(d, body, cap, pic=None):
    shape = ("M-14 -66 L14 -66 L14 -44 Q38 -30 38 -6 L38 50 Q38 60 28 60 L-28 60 Q-38 60 -38 50 "
             "L-38 -6 Q-38 -30 -14 -44 Z")
    out = [shadow(d, 0, 62, 40, 8), path(d, shape, body), rect(d, -16, -74, 32, 16, 6, cap, sw=3)]
    if pic:
        out += pic
    out.append(highlight(-22, -12, 6, 20, 0.6))
    return out


def station_goods():
    d = centred(130, 160)
    d.add(bottle(d, "sunflower", "leaf",
                 [el("circle", cx=0, cy=16, r=18, fill="#FFFFFF", opacity=0.8),
                  el("path", d="M0 4 Q10 16 0 28 Q-10 16 0 4 Z", fill=col("sunflower"),
                     stroke=col("sunflower", "dark"), stroke_width=2.5)]))
    d.save("cake/oil_bottle")
    d = centred(130, 160)
    d.add(bottle(d, "milk", "blue", [el("rect", x=-38, y=6, width=76, height=36,
                                        fill=col("blue", "light"), opacity=0.8)]))
    d.save("cake/milk_bottle")
    d = centred(130, 160)
    d.add(bottle(d, "rose", "tomato", [circle(d, 0, 20, 16, "tomato", sw=2.5)]))
    d.save("cake/syrup_bottle")
    # a cup of sugar, a cup of flour, a cup of cocoa: a measuring cup with a heap
    for name, c in (("sugar_cup", "white"), ("flour_cup", "paper"), ("cocoa_cup", "chocolate"),
                    ("butter_cup", "sunflower")):
        d = centred(150, 150)
        d.add(shadow(d, 0, 58, 56, 9))
        d.add(path(d, "M-40 -36 Q0 -76 40 -36 Z", c))
        d.add(stroke_path("M44 -24 Q76 -20 72 8 Q68 30 40 30", col("blue", "dark"), 12 + 2 * SW))
        d.add(stroke_path("M44 -24 Q76 -20 72 8 Q68 30 40 30", col("blue"), 12))
        d.add(path(d, "M-50 -36 L50 -36 L42 50 Q40 58 32 58 L-32 58 Q-40 58 -42 50 Z", "blue"))
        d.add(highlight(-30, 0, 6, 24, 0.45))
        d.save("cake/" + name)
    # a bowl of strawberries, bananas, an egg
    d = centred(140, 150)
    d.add(shadow(d, 0, 60, 50, 9))
    d.add(path(d, "M-36 -40 C-36 -80 36 -80 36 -40 C42 10 30 50 0 56 C-30 50 -42 10 -36 -40 Z",
               "frost"))
    d.add(highlight(-14, -40, 8, 16, 0.8))
    d.save("cake/egg")
    d = centred(140, 150)
    d.add(shadow(d, 0, 60, 50, 9))
    d.add(path(d, "M0 56 Q-52 20 -40 -24 Q-24 -56 0 -40 Q24 -56 40 -24 Q52 20 0 56 Z", "tomato"))
    for x, y in ((-16, -14), (12, -20), (0, 8), (-20, 16), (18, 10), (0, 34)):
        d.add(el("ellipse", cx=x, cy=y, rx=3, ry=4.5, fill=col("sunflower", "light")))
    d.add(path(d, "M-24 -40 L-10 -60 L0 -44 L10 -60 L24 -40 Z", "leaf", grad=False, sw=3))
    d.save("cake/strawberry")
    d = centred(150, 150)
    d.add(shadow(d, 0, 60, 56, 9))
    d.add(path(d, "M-56 -20 Q-40 50 40 44 Q62 40 58 20 Q10 30 -36 -30 Z", "sunflower"))
    d.add(rect(d, -62, -34, 14, 22, 5, "chocolate", sw=2.5))
    d.add(highlight(-10, 26, 20, 5, 0.5, 20))
    d.save("cake/banana")


# ---- steps 4 to 9: mixer, pans, oven, cakes, spray can, toppings -------------------------------

def mixer():
    # the hand mixer, registered at the beaters' tips
    d = Doc(-160, -330, 320, 340)
    for x in (-26, 26):
        d.add(rect(d, x - 6, -150, 12, 130, 6, "steel", sw=3))
        d.add(el("path", d="M%d -30 Q%d 0 %d 0 Q%d 0 %d -30" % (x - 22, x - 22, x, x + 22, x + 22),
                 fill="none", stroke=col("steel", "dark"), stroke_width=8))
    d.add(blob(d, [rr(-110, -270, 220, 120, 50), rr(40, -320, 90, 80, 30)], "tomato"))
    d.add(highlight(-50, -246, 40, 8, 0.45))
    d.save("cake/mixer")
    # the beaters that click onto the mixer, centred
    d = centred(140, 200)
    d.add(shadow(d, 0, 90, 50, 8))
    for x in (-22, 22):
        d.add(rect(d, x - 7, -90, 14, 110, 7, "steel", sw=3))
        d.add(el("path", d="M%d 20 Q%d 80 %d 80 Q%d 80 %d 20" % (x - 24, x - 24, x, x + 24, x + 24),
                 fill="none", stroke=col("steel", "dark"), stroke_width=9))
        d.add(el("path", d="M%d 20 Q%d 80 %d 80 Q%d 80 %d 20" % (x - 24, x - 24, x, x + 24, x + 24),
                 fill="none", stroke=col("steel"), stroke_width=4))
    d.save("cake/beaters")
    # motion marks of the running mixer, centred
    d = centred(300, 120)
    for x, sx in ((-110, -1), (110, 1)):
        for i, y in enumerate((-30, 0, 30)):
            d.add(stroke_path("M%d %d Q%d %d %d %d" % (x, y - 14, x + sx * 16, y, x, y + 14),
                              col("sunflower", "dark"), 6))
    d.save("cake/buzz")
    for name, c in (("switch_on", "leaf"), ("switch_off", "tomato")):
        d = centred(120, 120)
        d.add(shadow(d, 0, 48, 46, 9))
        d.add(circle(d, 0, 0, 50, c))
        d.add(el("circle", cx=0, cy=4, r=20, fill="none", stroke="#FFFFFF", stroke_width=8))
        d.add(line(0, -26, 0, 2, "#FFFFFF", 8))
        d.add(highlight(-16, -24, 14, 6, 0.5, -20))
        d.save("cake/" + name)


def pans_and_cakes():
    for name, top in (("pan_empty", None), ("pan_batter", "dough"), ("pan_choc", "chocolate")):
        d = centred(220, 140)
        d.add(shadow(d, 0, 50, 100, 12))
        d.add(path(d, "M-96 -20 L96 -20 L84 44 L-84 44 Z", "steel"))
        d.add(ellipse(d, 0, -20, 96, 22, "steel"))
        if top:
            d.add(el("ellipse", cx=0, cy=-18, rx=84, ry=16, fill=col(top),
                     stroke=col(top, "dark"), stroke_width=3))
        d.add(highlight(-50, 10, 30, 5, 0.5))
        d.save("cake/" + name)
    # the baked cake, registered at its bottom centre
    for name, top, side in (("cake_baked", "baked", "baked"), ("cake_cream", "frost", "frost"),
                            ("cake_pink", "rose", "rose")):
        d = Doc(-120, -150, 240, 170)
        d.add(shadow(d, 0, 4, 110, 12))
        d.add(path(d, "M-100 -90 L100 -90 L100 -10 Q0 14 -100 -10 Z", side))
        d.add(ellipse(d, 0, -90, 100, 26, top))
        if name == "cake_baked":
            d.add(stroke_path("M-100 -50 Q0 -30 100 -50", col("baked", "dark"), 3))
        else:
            d.add(stroke_path("M-100 -60 Q-80 -40 -60 -60 Q-40 -40 -20 -60 Q0 -40 20 -60 Q40 -40 "
                              "60 -60 Q80 -40 100 -60", col(top, "dark"), 4))
        d.add(highlight(-50, -96, 34, 6, 0.55))
        d.save("cake/" + name)
    # a cake plate (stand), centred
    d = centred(320, 120)
    d.add(shadow(d, 0, 46, 140, 12))
    d.add(ellipse(d, 0, 0, 150, 36, "white"))
    d.add(el("ellipse", cx=0, cy=2, rx=110, ry=22, fill="none", stroke=col("rose"),
             stroke_width=6))
    d.save("cake/cake_plate")


def oven():
    # the oven, registered top-left, 460 x 520; door window at x 50..410, y 150..450
    for name, open_ in (("oven_closed", False), ("oven_open", True)):
        d = Doc(-10, -10, 480, 560)
        d.add(shadow(d, 230, 530, 220, 18))
        d.add(rect(d, 0, 0, 460, 520, 36, "blue"))
        d.add(rect(d, 20, 20, 420, 90, 20, "dark"))
        for x in (80, 160):
            d.add(circle(d, x, 65, 22, "white", sw=3))
        if open_:
            d.add(el("rect", x=40, y=140, width=380, height=330, rx=22,
                     fill=col("dark", "dark"), stroke=col("blue", "dark"), stroke_width=SW))
            d.add(line(60, 300, 400, 300, col("steel", "dark"), 6))
            d.add(el("ellipse", cx=230, cy=220, rx=160, ry=70, fill="#FFD36B", opacity=0.25))
            d.add(path(d, "M30 470 L430 470 L460 540 L0 540 Z", "blue"))
        else:
            d.add(rect(d, 36, 136, 388, 340, 26, "blue"))
            d.add(el("rect", x=70, y=180, width=320, height=230, rx=20,
                     fill=col("glass"), fill_opacity=0.6, stroke=col("blue", "dark"),
                     stroke_width=SW))
            d.add(highlight(150, 220, 60, 10, 0.5, -15))
        d.add(highlight(120, 124, 80, 6, 0.3))
        d.save("cake/" + name)
    # the door handle button (open: an arrow down; close: an arrow up)
    for name, c, up in (("handle_open", "sunflower", False), ("handle_close", "sunflower", True)):
        d = centred(130, 130)
        d.add(shadow(d, 0, 52, 50, 9))
        d.add(circle(d, 0, 0, 54, c))
        pts = [(-22, -8), (22, -8), (0, 22)] if not up else [(-22, 8), (22, 8), (0, -22)]
        d.add(el("path", d=rounded_poly_path(pts, 5), fill="#FFFFFF",
                 stroke=col(c, "dark"), stroke_width=3))
        d.add(highlight(-18, -26, 16, 6, 0.5, -20))
        d.save("cake/" + name)


def spray_and_toppings():
    # the cream spray can, centred, nozzle at the top
    for name, c in (("spray_can", "rose"), ("spray_can_used", "steel")):
        d = centred(130, 230)
        d.add(shadow(d, 0, 104, 44, 8))
        d.add(rect(d, -40, -70, 80, 170, 18, c))
        d.add(rect(d, -30, -96, 60, 32, 10, "white", sw=3))
        d.add(rect(d, -10, -110, 34, 18, 6, "white", sw=3))
        d.add(path(d, "M-26 0 Q0 -30 26 0 Q0 30 -26 0 Z", "frost"))
        d.add(highlight(-24, -30, 6, 30, 0.5))
        d.save("cake/" + name)
    # the cream sprayed on a cake (the spray layer), registered at the cake's bottom centre
    d = Doc(-120, -150, 240, 170)
    d.add(path(d, "M-102 -92 L102 -92 L102 -10 Q0 14 -102 -10 Z", "frost"))
    d.add(ellipse(d, 0, -92, 102, 27, "frost"))
    d.add(stroke_path("M-102 -60 Q-80 -40 -60 -60 Q-40 -40 -20 -60 Q0 -40 20 -60 Q40 -40 60 -60 "
                      "Q80 -40 102 -60", col("frost", "dark"), 4))
    d.save("cake/spray_cover")
    # toppings: held items (centred) and what lies on a cake (registered at the cake's top)
    d = centred(140, 140)
    d.add(shadow(d, 0, 52, 50, 9))
    for x, y in ((-24, 10), (22, 14), (0, -16)):
        d.add(stroke_path("M%d %d Q%d %d %d %d" % (x, y - 24, x + 6, y - 44, x + 18, y - 50),
                          col("leaf", "dark"), 4))
        d.add(circle(d, x, y, 22, "tomato"))
        d.add(highlight(x - 7, y - 8, 6, 4, 0.6))
    d.save("cake/top_cherries")
    d = centred(140, 140)
    d.add(shadow(d, 0, 52, 50, 9))
    d.add(path(d, "M-40 -30 L40 -30 L32 48 L-32 48 Z", "sky"))
    for i, (x, y) in enumerate(((-20, -40), (0, -48), (18, -38), (-8, -34), (10, -52))):
        c = ("tomato", "sunflower", "leaf", "blue", "berry")[i]
        d.add(el("rect", x=x - 8, y=y - 3, width=16, height=6, rx=3, fill=col(c),
                 stroke=col(c, "dark"), stroke_width=2))
    d.save("cake/top_sprinkles")
    d = centred(140, 140)
    d.add(shadow(d, 0, 52, 50, 9))
    d.add(path(d, "M0 48 L-40 -20 Q-20 -50 0 -30 Q20 -50 40 -20 Z", "chocolate"))
    d.add(highlight(-12, -18, 8, 4, 0.5))
    d.save("cake/top_heart")
    d = centred(140, 140)
    d.add(shadow(d, 0, 52, 50, 9))
    d.add(path(d, rounded_poly_path(star_points(0, 0, 52, 24), 6), "sunflower"))
    d.add(highlight(-10, -14, 8, 4, 0.6))
    d.save("cake/top_star")
    # on the cake: a ring of cherries, sprinkles, a chocolate heart, a star
    d = Doc(-110, -70, 220, 100)
    for x in (-70, -24, 24, 70):
        d.add(circle(d, x, -6, 15, "tomato"))
        d.add(highlight(x - 5, -11, 4, 3, 0.6))
    d.save("cake/on_cherries")
    d = Doc(-110, -70, 220, 100)
    d.add(path(d, "M0 22 L-30 -20 Q-15 -42 0 -26 Q15 -42 30 -20 Z", "chocolate"))
    d.save("cake/on_heart")
    d = Doc(-110, -70, 220, 100)
    d.add(path(d, rounded_poly_path(star_points(0, -10, 34, 16), 4), "sunflower"))
    d.save("cake/on_star")


def build():
    shop()
    list_parts()
    chocolate_bar()
    bowl_fills()
    blender()
    stands()
    meter()
    station_goods()
    mixer()
    pans_and_cakes()
    oven()
    spray_and_toppings()
