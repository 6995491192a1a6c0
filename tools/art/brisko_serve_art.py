"""The brisko's serving art: the big plate, the braid in its four looks, the decorations of the
five categories (a garnish ring on the plate, a drizzle, toppings, the braid's look, a topper),
the category buttons, the option tiles, the option panel and the pieces carried on the finger.

Plate, braid and every layer are registered at the plate's middle and drawn at stage size (the
step shows the plate at scale 1), so the layers of one plate line up; an option tile and a
carried piece are registered at their centre."""

from artkit import SW, Doc, circle, col, el, ellipse, g, highlight, path, poly, rect, shadow, \
    star_points, stroke_path
from brisko1_art import braid_parts
from parts import button_disc

P = "brisko/serve/"
BRAID_S = 1.45  # the braid's size on the plate
FOOD_Y = -26    # the braid's middle above the plate's


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


def layer_doc():
    return centred(640, 400)


# ---- what each option is ----------------------------------------------------------------------

GARNISH = ("strawberry", "mint", "cream", "orange")      # 1: a ring on the plate (pink cream)
DRIZZLE = ("chocolate", "frost", "sunflower", "rose")     # 2: over the braid
TOPPING = ("blueberry", "cherry", "almond", "sprinkle")   # 3: along the braid's top
LOOK = ("baked", "chocolate", "rose", "frost")            # 4: the braid itself
TOPPER = ("candle", "star", "heart", "flag")              # 5: standing on the middle


def strawberry(d, x, y, s=1.0):
    """A round-shouldered berry with seeds and a green crown."""
    def at(px, py):
        return "%g %g" % (x + px * s, y + py * s)
    body = "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        at(0, -10), at(-10, -16), at(-22, -10), at(-18, 2), at(-14, 12), at(-6, 18), at(0, 20),
        at(6, 18), at(14, 12), at(18, 2), at(22, -10), at(10, -16), at(0, -10))
    out = [path(d, body, "tomato", sw=2.5)]
    for px, py in ((-8, -2), (0, 4), (8, -2), (-4, 11), (4, 11), (0, -6)):
        out.append(el("circle", cx=x + px * s, cy=y + py * s, r=1.6 * s,
                      fill=col("sunflower", "light")))
    for rot in (-50, 0, 50):
        out.append(g([ellipse(d, 0, -5, 4, 7, "leaf", grad=False, sw=1.5)],
                     transform="translate(%g %g) rotate(%d) scale(%g)" % (x, y - 12 * s, rot, s)))
    return out


def mint(d, x, y, s=1.0, rot=0):
    leaf = "M0 10 Q-14 -4 0 -20 Q14 -4 0 10 Z"
    return [g([path(d, leaf, "leaf", sw=2.5), stroke_path("M0 8 L0 -16", col("leaf", "dark"), 2)],
              transform="translate(%g %g) rotate(%g) scale(%g)" % (x, y, rot, s))]


def cream(d, x, y, s=1.0):
    return [path(d, "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        x - 16 * s, y + 8 * s, x - 18 * s, y - 6 * s, x - 4 * s, y - 8 * s, x, y - 24 * s,
        x + 4 * s, y - 8 * s, x + 18 * s, y - 6 * s, x + 16 * s, y + 8 * s), "rose", sw=2.5),
            highlight(x - 5 * s, y - 4 * s, 4 * s, 2 * s, 0.6)]


def orange_slice(d, x, y, s=1.0):
    return [circle(d, x, y, 15 * s, "orange", sw=2.5),
            el("circle", cx=x, cy=y, r=10 * s, fill=col("orange", "light"), stroke="#FFFFFF",
               stroke_width=2),
            stroke_path("M%g %g L%g %g M%g %g L%g %g" % (x - 10 * s, y, x + 10 * s, y, x,
                                                        y - 10 * s, x, y + 10 * s),
                        "#FFFFFF", 2)]


def garnish(d, kind, x, y, s=1.0, rot=0):
    if kind == "strawberry":
        return strawberry(d, x, y, s)
    if kind == "mint":
        return mint(d, x, y, s, rot)
    if kind == "cream":
        return cream(d, x, y, s)
    return orange_slice(d, x, y, s)


def drizzle_path(s=1.0, y=0.0):
    pts = [(-150, -6)] + [(-130 + i * 36, -24 if i % 2 == 0 else 20) for i in range(8)]
    return "M" + " L".join("%g %g" % (x * s / BRAID_S, y + yy * s / BRAID_S) for x, yy in pts)


def drizzle(c, s=BRAID_S, y=0.0):
    line_d = drizzle_path(s, y)
    return [stroke_path(line_d, col(c, "dark"), 14 * s / BRAID_S + 2 * SW),
            stroke_path(line_d, col(c), 14 * s / BRAID_S),
            stroke_path(line_d, "#FFFFFF", 3, opacity=0.4)]


def topping(d, kind, x, y, s=1.0, i=0):
    if kind == "blueberry":
        return [circle(d, x, y, 11 * s, "berry", sw=2.5),
                highlight(x - 4 * s, y - 4 * s, 3 * s, 2 * s, 0.7)]
    if kind == "cherry":
        return [stroke_path("M%g %g Q%g %g %g %g" % (x, y - 8 * s, x + 4 * s, y - 20 * s,
                                                    x + 10 * s, y - 26 * s),
                            col("leaf", "dark"), 3),
                circle(d, x, y, 12 * s, "tomato", sw=2.5),
                highlight(x - 4 * s, y - 4 * s, 3 * s, 2 * s, 0.7)]
    if kind == "almond":
        return [g([ellipse(d, 0, 0, 7, 12, "baked", sw=2)],
                  transform="translate(%g %g) rotate(%d) scale(%g)" % (x, y, 40 * (i % 3 - 1), s))]
    colours = ("rose", "blue", "leaf", "sunflower")
    return [g([rect(d, -10, -3.5, 20, 7, 3.5, colours[i % 4], sw=2)],
              transform="translate(%g %g) rotate(%d) scale(%g)" % (x, y, 50 * i % 180, s))]


def topper(d, kind, x, y, s=1.0):
    """Standing on (x, y): a candle, a star, a heart or a flag."""
    t = "translate(%g %g) scale(%g)" % (x, y, s)
    if kind == "candle":
        return [g([rect(d, -9, -70, 18, 70, 5, "blue", sw=3),
                   stroke_path("M-9 -56 L9 -48 M-9 -36 L9 -28 M-9 -16 L9 -8", "#FFFFFF", 4),
                   stroke_path("M0 -70 L0 -78", col("dark"), 3),
                   path(d, "M0 -104 Q-12 -86 0 -78 Q12 -86 0 -104 Z", "sunflower", sw=2.5),
                   path(d, "M0 -94 Q-5 -86 0 -82 Q5 -86 0 -94 Z", "orange", sw=1.5)],
                  transform=t)]
    if kind == "star":
        return [g([stroke_path("M0 0 L0 -40", col("wood", "dark"), 5),
                   poly(d, star_points(0, -62, 32, 15), "sunflower"),
                   highlight(-8, -72, 6, 4, 0.6)], transform=t)]
    if kind == "heart":
        return [g([stroke_path("M0 0 L0 -36", col("wood", "dark"), 5),
                   path(d, "M0 -50 C-10 -76 -42 -68 -36 -46 C-32 -30 -10 -20 0 -12 C10 -20 32 -30 "
                        "36 -46 C42 -68 10 -76 0 -50 Z", "rose"),
                   highlight(-16, -56, 7, 4, 0.6)], transform=t)]
    return [g([stroke_path("M0 0 L0 -84", col("wood", "dark"), 5),
               path(d, "M2 -84 L52 -70 L2 -56 Z", "leaf"),
               el("circle", cx=0, cy=-86, r=5, fill=col("sunflower"),
                  stroke=col("sunflower", "dark"), stroke_width=2)], transform=t)]


# ---- the plate and its layers ------------------------------------------------------------------

RING = [(-250, 18), (-200, 54), (-120, 74), (-40, 82), (40, 82), (120, 74), (200, 54), (250, 18),
        (-226, -28), (226, -28)]
TOP = [(-120, -34), (-78, -40), (-36, -34), (6, -40), (48, -34), (90, -40), (132, -34)]


def plate():
    d = layer_doc()
    d.add(shadow(d, 0, 100, 300, 24))
    d.add(ellipse(d, 0, 20, 300, 90, "white"))
    d.add(el("ellipse", cx=0, cy=24, rx=232, ry=62, fill="none", stroke=col("steel"),
             stroke_width=4))
    d.add(el("ellipse", cx=0, cy=20, rx=286, ry=80, fill="none", stroke=col("sky", "dark"),
             stroke_width=6, opacity=0.6))
    d.add(highlight(-170, -20, 60, 10, 0.5, -8))
    d.save(P + "plate")


def layers():
    for m, kind in enumerate(GARNISH, 1):
        d = layer_doc()
        for i, (x, y) in enumerate(RING):
            d.add(garnish(d, kind, x, y, 1.3, rot=(i * 47) % 90 - 45))
        d.save(P + "garnish%d" % m)
    for m, c in enumerate(DRIZZLE, 1):
        d = layer_doc()
        d.add(drizzle(c))
        d.save(P + "drizzle%d" % m)
    for m, kind in enumerate(TOPPING, 1):
        d = layer_doc()
        spots = TOP if kind in ("blueberry", "cherry") else \
            [(x + dx, y + dy) for x, y in TOP for dx, dy in ((-12, 6), (10, -4), (2, 20))]
        for i, (x, y) in enumerate(spots):
            d.add(topping(d, kind, x, y, 1.5 if kind in ("blueberry", "cherry") else 1.2, i))
        d.save(P + "topping%d" % m)
    for m, c in enumerate(LOOK, 1):
        d = layer_doc()
        d.add(shadow(d, 0, 44, 170, 14))
        d.add(braid_parts(d, c, BRAID_S, True))
        d.save(P + "braid%d" % m)
    for m, kind in enumerate(TOPPER, 1):
        d = layer_doc()
        d.add(topper(d, kind, 8, -28, 1.25))
        d.save(P + "topper%d" % m)


# ---- what a finger carries, the buttons and the panel ------------------------------------------

def piece(d, k, m, s=1.0):
    """Option m of category k as one piece (a tile's picture, a carried piece), about 90 big."""
    if k == 1:
        kind = GARNISH[m - 1]
        return garnish(d, kind, 0, 0, 2.6 * s, rot=-20)
    if k == 2:
        return [g(braid_parts(d, "baked", 0.5) + drizzle(DRIZZLE[m - 1], 0.5),
                  transform="scale(%g)" % s)]
    if k == 3:
        kind = TOPPING[m - 1]
        pts = [(-18, 8), (16, 10), (0, -14)] if kind in ("blueberry", "cherry") else \
            [(-22, 10), (18, 14), (-4, -12), (24, -16), (-26, -18)]
        return [g([p for i, (x, y) in enumerate(pts)
                   for p in topping(d, kind, x, y, 1.6 if kind in ("blueberry", "cherry")
                                    else 1.5, i)], transform="scale(%g)" % s)]
    if k == 4:
        return [g(braid_parts(d, LOOK[m - 1], 0.52, True), transform="scale(%g)" % s)]
    return [g(topper(d, TOPPER[m - 1], 0, 44, 0.85), transform="scale(%g)" % s)]


CATEGORY_COLOURS = ("leaf", "chocolate", "berry", "orange", "blue")
CATEGORY_PICTURE = ((1, 1), (2, 1), (3, 1), (4, 2), (5, 1))


def buttons():
    for k, c in enumerate(CATEGORY_COLOURS, 1):
        d = centred(120, 120)
        d.add(button_disc(d, 54, c))
        d.add(circle(d, 0, 0, 38, "white", sw=3))
        kk, mm = CATEGORY_PICTURE[k - 1]
        d.add(g(piece(d, kk, mm), transform="scale(0.62)"))
        d.save(P + "cat%d" % k)
        for m in range(1, 5):
            d = centred(120, 120)
            d.add(shadow(d, 0, 52, 50, 9))
            d.add(rect(d, -54, -54, 108, 108, 26, "white"))
            d.add(g(piece(d, k, m), transform="scale(0.9)"))
            d.save(P + "opt%d_%d" % (k, m))
            d = centred(150, 150)
            d.add(piece(d, k, m, 1.25))
            d.save(P + "carry%d_%d" % (k, m))
    # the option panel: four tiles in a column at y -195 + 130 m
    d = centred(160, 580)
    d.add(rect(d, -74, -280, 148, 560, 40, "wood"))
    d.add(el("rect", x=-62, y=-268, width=124, height=536, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(P + "panel_opt")
    # the category panel: five buttons in a column at y -240 + 120 k
    d = centred(160, 640)
    d.add(rect(d, -74, -310, 148, 620, 40, "wood"))
    d.add(el("rect", x=-62, y=-298, width=124, height=596, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save(P + "panel_cat")


def build():
    plate()
    layers()
    buttons()
