"""The brisko recipe's cooking art (steps 6 to 9): the dough board that gives its pieces, the
raisin dough ball, the big frying pan with its
fills, the spatula, the baking trays with the braid, the pot's lid and the dip ripple, the
honey-glazed ball, the bun board and the full-screen fade.

Every item is registered at its centre. The boards are at most 170 high and 260
wide, so that one at y 578 to 612 stands wholly on the stage; the pan is registered at the
middle of its inside, its handle reaching 330 to the left, so that at (670, 560) it stays clear
of the source at (200, 578)."""

from artkit import Doc, circle, col, el, embed, highlight, path, rect, shadow

P = "brisko/"


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


# ---- step 6: the dough board, the raisin ball ---------------------------------------------------

BALL_SLOTS = [(-70, -6), (0, -14), (70, -6), (-35, 22), (35, 22)]


def board(d, w=240, h=110):
    return [shadow(d, 0, h / 2 + 4, w / 2 - 10, 12),
            rect(d, -w / 2, -h / 2 + 14, w, h - 14, 22, "wood"),
            el("circle", cx=w / 2 - 22, cy=-h / 2 + 36, r=8, fill=col("wood", "dark")),
            highlight(-w / 4, -h / 2 + 26, w / 5, 5, 0.5)]


def raisin_ball(d, x=0, y=0, s=1.0):
    out = [embed(d, "cookie/dough_ball", x, y, s)]
    for dx, dy in ((-20, -14), (16, -20), (22, 10), (-10, 16), (-26, 6), (2, -2)):
        out.append(el("ellipse", cx=x + dx * s, cy=y + dy * s, rx=7 * s, ry=5 * s,
                      fill=col("berry", "dark"), stroke=col("berry", "dark"), stroke_width=2))
    return out


def dough_boards():
    # the board of dough pieces: frame k holds 4 - k balls (three takes)
    for k in range(1, 5):
        d = centred(260, 160)
        d.add(board(d))
        for x, y in [(-70, -10), (0, -10), (70, -10)][:4 - k]:
            d.add(embed(d, "cookie/dough_ball", x, y, 0.62))
        d.save(P + "dough_board%d" % k)
    d = centred(120, 120)
    d.add(raisin_ball(d, 0, 0, 1.0))
    d.save(P + "dough_ball_raisins")


# ---- step 7: chocolate, the pan, its fills, the spatula -----------------------------------------

def pan():
    # a wide black frying pan seen from above at a slant, the handle to the upper left
    d = Doc(-400, -150, 660, 300)
    d.add(shadow(d, 0, 112, 250, 22))
    d.add(path(d, "M-230 -40 L-380 -110 Q-396 -116 -390 -96 L-250 -8 Z", "wood"))
    d.add(el("ellipse", cx=0, cy=10, rx=250, ry=110, fill=col("dark"), stroke=col("dark", "dark"),
             stroke_width=4))
    d.add(el("ellipse", cx=0, cy=0, rx=226, ry=92, fill=col("dark", "light"),
             stroke=col("dark", "dark"), stroke_width=4))
    d.add(el("ellipse", cx=0, cy=8, rx=196, ry=76, fill=col("dark"), opacity=0.9))
    d.add(highlight(-120, -50, 60, 8, 0.35, -10))
    d.save(P + "big_pan")
    # what goes in: a milk puddle, melted chocolate, the smooth glossy sauce
    for name, fill, shine in (("pan_fill_milk", "milk", 0.7), ("pan_fill_melt", "chocolate", 0.3),
                              ("pan_fill_sauce", "chocolate", 0.55)):
        d = Doc(-200, -80, 400, 160)
        d.add(el("ellipse", cx=0, cy=8, rx=180, ry=64, fill=col(fill),
                 stroke=col(fill, "dark"), stroke_width=3))
        if name == "pan_fill_melt":
            for x, y in ((-90, -10), (-20, 20), (60, -6), (110, 22)):
                d.add(el("ellipse", cx=x, cy=y, rx=28, ry=14, fill=col("chocolate", "dark"),
                         opacity=0.55))
        d.add(highlight(-70, -22, 60, 10, shine))
        d.save(P + name)
    # a bubble of the cooking sauce
    d = centred(60, 60)
    d.add(circle(d, 0, 0, 22, "chocolate"))
    d.add(highlight(-7, -8, 7, 5, 0.7))
    d.save(P + "bubble")


def spatula():
    # a turner: a wide green blade with three slots on a wooden handle, blade up; frame 2 has
    # chocolate on the blade
    for k in (1, 2):
        d = centred(130, 280)
        d.add(rect(d, -12, 0, 24, 136, 10, "wood"))
        d.add(rect(d, -16, -6, 32, 26, 8, "leaf"))
        d.add(path(d, "M-56 -136 L56 -136 Q62 -136 60 -128 L40 -10 Q38 0 28 0 L-28 0 "
                      "Q-38 0 -40 -10 L-60 -128 Q-62 -136 -56 -136 Z", "leaf"))
        if k == 2:
            d.add(path(d, "M-58 -120 Q-20 -96 0 -110 Q24 -124 58 -100 L46 -40 Q10 -56 -14 -44 "
                          "Q-34 -34 -48 -46 Z", "chocolate"))
        for x in (-22, 0, 22):
            d.add(el("rect", x=x - 5, y=-118, width=10, height=70, rx=5,
                     fill=col("leaf", "dark"), opacity=0.75))
        d.add(highlight(-34, -112, 6, 14, 0.45))
        d.save(P + "spatula%d" % k)


# ---- step 8: the trays ------------------------------------------------------------------------

def trays():
    for name, braid in (("tray_braid_raw", "brisko1/braid_raw"),
                        ("tray_braid_golden", "brisko1/braid_golden")):
        d = centred(380, 190)
        d.add(shadow(d, 0, 64, 170, 14))
        d.add(embed(d, "cookie/tray", 0, 20))
        d.add(embed(d, braid, 0, -20, 1.1))
        d.save(P + name)


# ---- step 9: the pot's lid, the dip ripple, the glazed balls, the bun board -------------------

def pot_bits():
    # the lid of the pot lifted off (the same lid as on the closed pot)
    d = centred(260, 80)
    d.add(el("ellipse", cx=0, cy=10, rx=122, ry=22, fill=col("steel"),
             stroke=col("steel", "dark"), stroke_width=3))
    d.add(rect(d, -26, -26, 52, 26, 12, "dark", sw=3))
    d.add(highlight(-60, 4, 30, 5, 0.6))
    d.save(P + "pot_lid")
    # a ring spreading on the honey where the brush dips
    d = centred(200, 60)
    d.add(el("ellipse", cx=0, cy=0, rx=90, ry=20, fill="none", stroke=col("orange"),
             stroke_width=6))
    d.add(el("ellipse", cx=0, cy=0, rx=50, ry=10, fill="none", stroke=col("sunflower", "light"),
             stroke_width=5))
    d.save(P + "ripple")


def honey_balls():
    d = centred(110, 110)
    d.add(circle(d, 0, 0, 48, "sunflower"))
    d.add(el("path", d="M-40 8 Q-20 30 0 18 Q20 34 40 8 L40 30 Q0 56 -40 30 Z",
             fill=col("orange"), opacity=0.55))
    d.add(highlight(-16, -20, 16, 10, 0.75))
    d.save(P + "honey_ball")
    # the board of raw buns: frame k holds 6 - k balls (five takes)
    for k in range(1, 7):
        d = centred(260, 170)
        d.add(board(d, 250, 130))
        for x, y in BALL_SLOTS[:6 - k]:
            d.add(embed(d, "cookie/dough_ball", x, y - 10, 0.55))
        d.save(P + "bun_board%d" % k)


# ---- both pan and pot: the fade ----------------------------------------------------------------

def fade():
    d = Doc(0, 0, 1280, 768)
    d.add(el("rect", x=0, y=0, width=1280, height=768, fill=col("cream")))
    d.save(P + "fade")


def build():
    dough_boards()
    pan()
    spatula()
    trays()
    pot_bits()
    honey_balls()
    fade()
