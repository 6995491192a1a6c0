"""The cookie recipe's art: shop and checkout, goods, bowl, oven, tray, cookies, plate, cups."""

import math

from artkit import (SW, Doc, paint, rrect_d, blob, cc, circle, col, ee, el, ellipse, fmt, g, highlight, line,
                    path, poly, pp, rect, rounded_poly_path, rr, shadow, star_points, stroke_path)
from parts import (button_disc, cookie, cross_icon, mix, stars, tick_icon, wobbly_circle)

W, H = 1280, 768


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


# ---- little pictures used on labels ----------------------------------------------------------

def wheat(x, y, s=1.0, color=None):
    c = color or col("sunflower", "dark")
    out = [stroke_path("M%s %s L%s %s" % (fmt(x), fmt(y + 26 * s), fmt(x), fmt(y - 24 * s)), c,
                       3.5)]
    for i in range(4):
        yy = y - 18 * s + i * 10 * s
        for sx in (-1, 1):
            out.append(el("ellipse", cx=x + sx * 6 * s, cy=yy, rx=4.5 * s, ry=8 * s, fill=c,
                          transform="rotate(%d %s %s)" % (sx * 30, fmt(x + sx * 6 * s),
                                                          fmt(yy))))
    out.append(el("ellipse", cx=x, cy=y - 26 * s, rx=4 * s, ry=7 * s, fill=c))
    return out


def drop(x, y, s, fill, dark):
    d = "M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z" % tuple(
        fmt(v) for v in (x, y - 20 * s, x + 4 * s, y - 10 * s, x + 14 * s, y, x + 14 * s,
                         y + 8 * s, 14 * s, 14 * s, x - 14 * s, y + 8 * s, x - 14 * s, y,
                         x - 4 * s, y - 10 * s, x, y - 20 * s))
    return el("path", d=d, fill=fill, stroke=dark, stroke_width=2.5, stroke_linejoin="round")


def mini_strawberry(d, x, y, s=1.0):
    body = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        x, y + 18 * s, x - 20 * s, y + 2 * s, x - 14 * s, y - 10 * s, x, y - 16 * s,
        x + 14 * s, y - 10 * s, x + 20 * s, y + 2 * s, x, y + 18 * s))
    out = [path(d, body, "tomato", sw=2.5)]
    for px, py in ((-6, -4), (5, -6), (0, 5), (-8, 6), (8, 4)):
        out.append(el("ellipse", cx=x + px * s, cy=y + py * s, rx=1.6 * s, ry=2.4 * s,
                      fill=col("sunflower", "light")))
    out.append(path(d, "M%s %s L%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(v) for v in (
        x - 12 * s, y - 12 * s, x - 4 * s, y - 22 * s, x, y - 14 * s, x + 4 * s, y - 22 * s,
        x + 12 * s, y - 12 * s)), "leaf", grad=False, sw=2))
    return out


# ---- goods (each centred, about 110 x 120, floor shadow at y 52) ------------------------------

def floor(d, rx=46):
    return shadow(d, 0, 52, rx, 9)


def flour(d):
    sack = "M-40 -30 Q-46 10 -42 50 L42 50 Q46 10 40 -30 Q44 -46 30 -50 L-30 -50 Q-44 -46 -40 -30 Z"
    return [floor(d), path(d, sack, "paper"),
            stroke_path("M-30 -36 Q0 -28 30 -36", col("paper", "dark"), 3),
            el("ellipse", cx=0, cy=-54, rx=16, ry=6, fill=col("sunflower"),
               stroke=col("sunflower", "dark"), stroke_width=2.5),
            wheat(0, 10, 1.0), highlight(-24, 0, 6, 26, 0.5)]


def sugar(d):
    return [floor(d), rect(d, -36, -50, 72, 100, 12, "blue"),
            el("rect", x=-26, y=-20, width=52, height=48, rx=8, fill="#FFFFFF",
               stroke=col("blue", "dark"), stroke_width=2.5),
            el("rect", x=-16, y=-12, width=20, height=20, rx=4, fill="#FFFFFF",
               stroke=col("steel", "dark"), stroke_width=2.5),
            el("rect", x=0, y=2, width=18, height=18, rx=4, fill="#FFFFFF",
               stroke=col("steel", "dark"), stroke_width=2.5),
            stroke_path("M-36 -38 L36 -38", col("blue", "dark"), 3),
            highlight(-24, -30, 6, 10, 0.5)]


def milk(d):
    bottle = "M-14 -56 L14 -56 L14 -40 Q34 -28 34 -8 L34 40 Q34 50 24 50 L-24 50 Q-34 50 -34 40 " \
             "L-34 -8 Q-34 -28 -14 -40 Z"
    return [floor(d, 40), path(d, bottle, "milk"),
            rect(d, -16, -62, 32, 14, 6, "blue", sw=3),
            el("rect", x=-34, y=0, width=68, height=34, fill=col("blue", "light"), opacity=0.8),
            drop(0, 14, 0.9, "#FFFFFF", col("blue", "dark")),
            highlight(-20, -14, 5, 18, 0.7)]


def eggs(d):
    # White eggs in a blue carton: the eggs stand out against the box, not cream on cream.
    out = [floor(d, 52), rect(d, -54, -4, 108, 54, 12, "blue")]
    for x in (-32, 0, 32):
        out.append(path(d, "M%d -40 C%d -40 %d -16 %d -4 C%d 8 %d 12 %d 12 C%d 12 %d 8 %d -4 "
                        "C%d -16 %d -40 %d -40 Z" % (x, x + 15, x + 21, x + 21, x + 21, x + 11,
                                                     x, x - 11, x - 21, x - 21, x - 21, x - 15,
                                                     x), "white", sw=3.5))
        out.append(highlight(x - 8, -22, 4, 8, 0.9))
    out.append(rect(d, -54, 4, 108, 46, 12, "blue"))
    for x in (-36, 0, 36):
        out.append(el("path", d="M%d 4 Q%d 24 %d 4" % (x - 16, x, x + 16), fill="none",
                      stroke=col("blue", "dark"), stroke_width=3))
    out.append(el("ellipse", cx=0, cy=32, rx=12, ry=14, fill="#FFFFFF",
                  stroke=col("blue", "dark"), stroke_width=2.5))
    return out


def butter(d):
    # A pale yellow block, its wrapper folded back, a curl of butter on top.
    out = [floor(d, 52),
           path(d, "M-50 4 L-24 -22 L50 -22 L50 28 L24 50 L-50 50 Z", "sunflower"),
           el("path", d="M-50 4 L24 4 L50 -22 M24 4 L24 50", fill="none",
              stroke=col("sunflower", "dark"), stroke_width=3, stroke_linejoin="round"),
           el("path", d="M-50 4 L24 4 L24 50 L-50 50 Z", fill=col("sunflower", "light"),
              opacity=0.6),
           # the wrapper: blue and white paper round the lower half
           path(d, "M-52 24 L24 24 L24 52 L-52 52 Z", "blue", grad=False, sw=3),
           path(d, "M24 24 L50 6 L50 30 L24 52 Z", "blue", grad=False, sw=3),
           el("path", d="M-52 34 L24 34 M24 34 L50 16", fill="none", stroke="#FFFFFF",
              stroke_width=4)]
    # the curl
    out.append(el("path", d="M-26 -20 C-30 -40 -4 -48 6 -36 C14 -26 0 -18 -8 -24",
                  fill=col("sunflower", "light"), stroke=col("sunflower", "dark"),
                  stroke_width=3, stroke_linecap="round"))
    out.append(highlight(-30, 14, 12, 4, 0.6))
    return out


def chocolate(d):
    out = [floor(d, 50), rect(d, -46, -44, 92, 92, 10, "chocolate")]
    for x in (-30, 2):
        for y in (-30, 2):
            out.append(el("rect", x=x, y=y, width=28, height=28, rx=5,
                          fill=col("chocolate", "light"), stroke=col("chocolate", "dark"),
                          stroke_width=2.5))
    out.append(path(d, "M-48 10 L48 -4 L48 50 L-48 50 Z", "tomato"))
    out.append(el("path", d="M-48 10 L-38 16 L-28 8 L-18 16 L-8 6 L2 14 L12 4 L22 12 L32 2 "
                  "L42 8 L48 -4", fill="none", stroke=col("tomato", "dark"), stroke_width=3,
                  stroke_linejoin="round"))
    out.append(highlight(-20, 30, 18, 4, 0.4))
    return out


def baking_powder(d):
    # A red tin whose label shows a cupcake rising over its case: what the powder does.
    out = [floor(d, 44), rect(d, -42, -40, 84, 90, 14, "tomato"),
           rect(d, -46, -54, 92, 20, 8, "steel", sw=3),
           rect(d, -32, -28, 64, 66, 12, "white", sw=2.5)]
    out.append(path(d, "M-16 16 L16 16 L12 34 L-12 34 Z", "blue", grad=False, sw=2.5))
    out.append(blob(d, [cc(-8, 8, 11), cc(8, 8, 11), cc(0, -2, 13)], "baked"))
    out.append(stroke_path("M-24 -4 L-24 -20 M-28 -14 L-24 -20 L-20 -14", col("tomato", "dark"),
                           3))
    out.append(stroke_path("M24 -4 L24 -20 M20 -14 L24 -20 L28 -14", col("tomato", "dark"), 3))
    out.append(highlight(-32, 40, 6, 4, 0.4))
    return out


def vanilla(d):
    # A little bottle with a big vanilla flower and two dark pods on its label.
    bottle = "M-12 -42 L12 -42 L12 -28 Q38 -18 38 6 L38 40 Q38 50 28 50 L-28 50 Q-38 50 -38 40 " \
             "L-38 6 Q-38 -18 -12 -28 Z"
    out = [floor(d, 42), path(d, bottle, "chocolate"),
           rect(d, -15, -58, 30, 20, 6, "dark", sw=3),
           rect(d, -30, -6, 60, 48, 10, "paper", sw=2.5)]
    for x0, rot in ((-18, -18), (-10, -8)):
        out.append(el("path", d="M%d 36 Q%d 10 %d -14" % (x0, x0 - 4, x0 + 6), fill="none",
                      stroke=col("chocolate", "dark"), stroke_width=5, stroke_linecap="round"))
    for i in range(5):
        a = math.radians(i * 72 - 90)
        cx, cy = 8 + 9 * math.cos(a), 16 + 9 * math.sin(a)
        out.append(el("ellipse", cx=cx, cy=cy, rx=6.5, ry=9.5, fill="#FFFFFF",
                      stroke=col("sunflower", "dark"), stroke_width=2,
                      transform="rotate(%d %s %s)" % (i * 72, fmt(cx), fmt(cy))))
    out.append(el("circle", cx=8, cy=16, r=5, fill=col("sunflower"),
                  stroke=col("sunflower", "dark"), stroke_width=2))
    out.append(highlight(-26, -8, 4, 10, 0.45))
    return out


def salt(d):
    body = "M-26 -20 Q-30 40 -22 50 L22 50 Q30 40 26 -20 Z"
    out = [floor(d, 34), path(d, body, "glass"),
           el("path", d="M-27 6 Q-28 42 -21 48 L21 48 Q28 42 27 6 Z", fill="#FFFFFF"),
           path(d, "M-28 -20 Q-28 -52 0 -52 Q28 -52 28 -20 Z", "steel")]
    for x, y in ((-10, -36), (0, -42), (10, -36), (0, -30)):
        out.append(el("circle", cx=x, cy=y, r=2.6, fill=col("steel", "dark")))
    out.append(highlight(-14, 0, 4, 14, 0.7))
    return out


def jar(d, lid, fill_name, pic):
    body = "M-36 -26 Q-42 -16 -42 0 L-42 38 Q-42 50 -30 50 L30 50 Q42 50 42 38 L42 0 Q42 -16 36 -26 Z"
    return [floor(d, 44), path(d, body, fill_name), rect(d, -38, -46, 76, 24, 9, lid, sw=3),
            el("circle", cx=0, cy=14, r=22, fill=col("frost"), stroke=col(fill_name, "dark"),
               stroke_width=2.5), pic, highlight(-28, 0, 5, 16, 0.45)]


def honey(d):
    pic = [el("ellipse", cx=0, cy=14, rx=11, ry=8, fill=col("sunflower"),
              stroke=col("chocolate", "dark"), stroke_width=2),
           line(-4, 8, -4, 20, col("chocolate", "dark"), 2.5),
           line(3, 7, 3, 21, col("chocolate", "dark"), 2.5),
           el("ellipse", cx=-5, cy=3, rx=6, ry=4, fill="#FFFFFF", opacity=0.9),
           el("ellipse", cx=5, cy=3, rx=6, ry=4, fill="#FFFFFF", opacity=0.9)]
    return jar(d, "chocolate", "orange", pic)


def jam(d):
    return jar(d, "leaf", "tomato", mini_strawberry(d, 0, 14, 0.9))


def apple(d):
    body = "M0 -28 C24 -46 50 -28 46 2 C44 32 22 52 8 48 Q0 44 -8 48 C-22 52 -44 32 -46 2 " \
           "C-50 -28 -24 -46 0 -28 Z"
    return [floor(d), path(d, body, "tomato"),
            stroke_path("M0 -28 Q2 -44 8 -52", col("chocolate", "dark"), 6),
            path(d, "M6 -40 Q22 -58 36 -46 Q22 -34 6 -40 Z", "leaf", sw=3),
            highlight(-24, -12, 8, 14, 0.5, 20)]


def banana(d):
    body = "M-48 -30 Q-40 36 20 40 Q44 40 50 24 Q20 26 -4 8 Q-26 -12 -34 -40 Z"
    return [floor(d), path(d, body, "sunflower"),
            rect(d, -44, -50, 14, 16, 5, "chocolate", sw=3),
            stroke_path("M-32 -22 Q-24 18 20 30", col("sunflower", "dark"), 3),
            highlight(-30, -4, 5, 14, 0.45, -30)]


def strawberry(d):
    return [floor(d, 38), g(mini_strawberry(d, 0, 2, 2.6))]


def orange_fruit(d):
    return [floor(d), circle(d, 0, 0, 46, "orange"),
            path(d, "M0 -44 Q14 -60 30 -52 Q18 -38 0 -44 Z", "leaf", sw=3),
            *[el("circle", cx=x, cy=y, r=2, fill=col("orange", "dark"), opacity=0.6)
              for x, y in ((10, 10), (-16, 18), (20, -14), (-6, -20), (26, 20), (-24, -4))],
            highlight(-18, -18, 12, 8, 0.5, -30)]


def lemon(d):
    return [floor(d), path(d, "M-52 0 Q-44 -10 -36 -14 Q-20 -40 10 -38 Q34 -36 44 -14 Q50 -8 "
                           "54 0 Q50 8 44 14 Q34 38 6 38 Q-22 38 -36 14 Q-44 10 -52 0 Z",
                           "sunflower"),
            highlight(-10, -20, 18, 6, 0.5, -10)]


def cherries(d):
    out = [floor(d, 40),
           stroke_path("M-20 16 Q-14 -30 10 -48 M22 18 Q18 -20 10 -48", col("leaf", "dark"), 5),
           path(d, "M10 -48 Q30 -60 42 -44 Q26 -36 10 -48 Z", "leaf", sw=3)]
    for x, y in ((-20, 22), (22, 24)):
        out.append(circle(d, x, y, 22, "tomato"))
        out.append(highlight(x - 8, y - 8, 6, 4, 0.6, -30))
    return out


def grapes(d):
    out = [floor(d, 36)]
    for x, y in ((-24, -20), (0, -24), (24, -20), (-12, 0), (12, 0), (-24, 20), (0, 18), (24, 20),
                 (-8, 38), (12, 36)):
        out.append(circle(d, x, y - 4, 14, "berry", sw=3))
        out.append(highlight(x - 4, y - 9, 4, 3, 0.6))
    out.append(path(d, "M0 -38 Q10 -60 28 -54 Q20 -36 0 -38 Z", "leaf", sw=3))
    return out


def carrot(d):
    out = [floor(d, 30)]
    for a in (-25, 0, 25):
        out.append(g([path(d, "M0 -30 Q-10 -50 0 -62 Q10 -50 0 -30 Z", "leaf", sw=3)],
                     transform="rotate(%d 0 -30)" % a))
    out.append(path(d, "M-24 -30 Q0 -40 24 -30 Q14 10 2 50 Q0 54 -2 50 Q-14 10 -24 -30 Z",
                    "orange"))
    for y in (-14, 4, 22):
        out.append(line(-10, y, 2, y + 3, col("orange", "dark"), 3))
    return out


def tomato(d):
    return [floor(d), ellipse(d, 0, 4, 48, 42, "tomato"),
            path(d, rounded_poly_path(star_points(0, -34, 22, 8, n=5), 3), "leaf", sw=3),
            highlight(-20, -10, 12, 7, 0.5, -30)]


def cheese(d):
    out = [floor(d, 50), path(d, "M-50 0 L40 -34 L50 -12 L50 44 L-50 44 Z", "sunflower"),
           path(d, "M-50 0 L50 -12 L50 2 L-50 12 Z", "sunflower", grad=False, sw=3)]
    for x, y, r in ((-20, 26, 8), (14, 20, 10), (36, 34, 5), (-36, 36, 4)):
        out.append(el("circle", cx=x, cy=y, r=r, fill=col("sunflower", "dark"), opacity=0.7))
    return out


def bread(d):
    loaf = "M-50 40 L-50 -4 Q-56 -40 -20 -40 Q0 -50 20 -40 Q56 -40 50 -4 L50 40 Q50 48 42 48 " \
           "L-42 48 Q-50 48 -50 40 Z"
    out = [floor(d, 50), path(d, loaf, "baked")]
    for x in (-24, 0, 24):
        out.append(stroke_path("M%d -30 Q%d -20 %d -10" % (x - 8, x, x + 8),
                               col("baked", "dark"), 4))
    out.append(highlight(-24, -30, 16, 5, 0.45, -10))
    return out


def juice(d):
    out = [floor(d, 38), path(d, "M-32 -30 L0 -50 L32 -30 L32 50 L-32 50 Z", "sunflower"),
           rect(d, 8, -56, 12, 16, 4, "leaf", sw=3),
           el("circle", cx=0, cy=12, r=20, fill=col("orange"), stroke=col("orange", "dark"),
              stroke_width=2.5)]
    for i in range(6):
        a = math.radians(i * 60)
        out.append(line(0, 12, 16 * math.cos(a), 12 + 16 * math.sin(a), col("orange", "light"), 3))
    out.append(stroke_path("M-32 -30 L32 -30", col("sunflower", "dark"), 3))
    return out


def cocoa(d):
    # A brown tin whose label shows a steaming cup of cocoa and a cocoa bean.
    out = [floor(d, 44), rect(d, -42, -40, 84, 90, 12, "chocolate"),
           rect(d, -46, -54, 92, 20, 8, "sunflower", sw=3),
           rect(d, -34, -26, 68, 62, 10, "frost", sw=2.5),
           path(d, "M-22 -6 L14 -6 L12 22 Q11 28 5 28 L-15 28 Q-21 28 -22 22 Z", "rose", sw=2.5),
           stroke_path("M14 0 Q24 0 24 9 Q24 18 12 18", col("rose", "dark"), 3.5),
           el("ellipse", cx=-4, cy=-6, rx=18, ry=4, fill=col("chocolate"),
              stroke=col("rose", "dark"), stroke_width=2)]
    for x in (-12, 2):
        out.append(stroke_path("M%d -12 Q%d -18 %d -24" % (x, x + 5, x), col("chocolate", "light"),
                               3))
    out.append(el("ellipse", cx=22, cy=-16, rx=7, ry=10, fill=col("chocolate", "light"),
                  stroke=col("chocolate", "dark"), stroke_width=2.5,
                  transform="rotate(30 22 -16)"))
    out.append(stroke_path("M18 -22 Q22 -16 26 -10", col("chocolate", "dark"), 2))
    out.append(highlight(-32, 40, 6, 4, 0.4))
    return out


def nuts(d):
    out = [floor(d, 44), path(d, "M-36 -26 Q-42 -16 -42 0 L-42 38 Q-42 50 -30 50 L30 50 "
                               "Q42 50 42 38 L42 0 Q42 -16 36 -26 Z", "glass"),
           rect(d, -38, -46, 76, 24, 9, "leaf", sw=3)]
    for x, y in ((-22, 34), (0, 36), (22, 34), (-12, 16), (12, 16), (-26, 0), (0, -2), (26, 0)):
        out.append(circle(d, x, y, 11, "chocolate", grad=False, sw=2.5))
        out.append(el("circle", cx=x - 3, cy=y - 3, r=3, fill=col("chocolate", "light")))
    out.append(highlight(-30, 0, 4, 14, 0.7))
    return out


def oil(d):
    bottle = "M-8 -56 L8 -56 L8 -30 Q26 -20 26 0 L26 42 Q26 50 18 50 L-18 50 Q-26 50 -26 42 " \
             "L-26 0 Q-26 -20 -8 -30 Z"
    return [floor(d, 32), path(d, bottle, "sunflower"), rect(d, -10, -64, 20, 12, 5, "leaf", sw=3),
            el("path", d="M-14 14 Q-14 0 0 -8 Q14 0 14 14 Q14 26 0 26 Q-14 26 -14 14 Z",
               fill=col("leaf"), stroke=col("leaf", "dark"), stroke_width=2.5),
            highlight(-16, -4, 4, 14, 0.5)]


def water(d):
    bottle = "M-10 -50 L10 -50 L10 -40 Q28 -32 28 -16 L28 42 Q28 50 20 50 L-20 50 Q-28 50 -28 42 " \
             "L-28 -16 Q-28 -32 -10 -40 Z"
    return [floor(d, 32), path(d, bottle, "glass"), rect(d, -12, -60, 24, 14, 5, "blue", sw=3),
            el("rect", x=-28, y=0, width=56, height=24, fill=col("blue"), opacity=0.8),
            drop(0, 10, 0.5, "#FFFFFF", col("blue", "dark")),
            highlight(-16, -14, 4, 12, 0.7)]


def yogurt(d):
    return [floor(d, 40), path(d, "M-40 -24 L40 -24 L30 48 L-30 48 Z", "rose"),
            rect(d, -46, -36, 92, 16, 7, "milk", sw=3),
            el("circle", cx=0, cy=14, r=16, fill=col("frost"), stroke=col("rose", "dark"),
               stroke_width=2.5), g(mini_strawberry(d, 0, 15, 0.55)),
            highlight(-26, -4, 4, 12, 0.45)]


def cereal(d):
    out = [floor(d, 40), rect(d, -36, -54, 72, 104, 10, "leaf"),
           el("ellipse", cx=0, cy=14, rx=26, ry=12, fill="#FFFFFF", stroke=col("leaf", "dark"),
              stroke_width=2.5)]
    for x, y in ((-12, 6), (0, 2), (12, 6), (-4, 10), (8, 10)):
        out.append(el("circle", cx=x, cy=y, r=5, fill=col("sunflower"),
                      stroke=col("sunflower", "dark"), stroke_width=2))
    out.append(path(d, "M-26 14 Q-24 34 0 36 Q24 34 26 14 Z", "blue", grad=False, sw=2.5))
    out.append(highlight(-20, -36, 10, 5, 0.45))
    return out


def pear(d):
    body = "M0 -40 C14 -40 16 -20 24 -6 C40 18 36 50 0 50 C-36 50 -40 18 -24 -6 C-16 -20 -14 -40 " \
           "0 -40 Z"
    return [floor(d, 40), path(d, body, "leaf"),
            stroke_path("M0 -40 Q2 -50 8 -56", col("chocolate", "dark"), 5),
            highlight(-12, 14, 6, 14, 0.45, 15)]


def watermelon(d):
    out = [floor(d, 50), path(d, "M-52 -10 A52 52 0 0 0 52 -10 Z", "leaf"),
           path(d, "M-42 -10 A42 42 0 0 0 42 -10 Z", "tomato", grad=False, sw=2.5)]
    for x, y in ((-20, 4), (0, 14), (20, 4), (-8, 0), (10, 0)):
        out.append(el("ellipse", cx=x, cy=y, rx=3, ry=5, fill=col("chocolate", "dark")))
    return out


def broccoli(d):
    parts = [cc(-20, -16, 22), cc(4, -28, 24), cc(24, -10, 20), cc(0, -6, 22)]
    return [floor(d, 34), rect(d, -12, 0, 24, 50, 10, "leaf"),
            blob(d, parts, "leaf", grad_span=(-54, 14)),
            highlight(-6, -36, 10, 5, 0.4)]


GOODS = [("flour", flour), ("sugar", sugar), ("milk", milk), ("eggs", eggs), ("butter", butter),
         ("chocolate", chocolate), ("baking_powder", baking_powder), ("vanilla", vanilla),
         ("salt", salt), ("honey", honey), ("jam", jam), ("apple", apple), ("banana", banana),
         ("strawberry", strawberry), ("orange", orange_fruit), ("lemon", lemon),
         ("cherries", cherries), ("grapes", grapes), ("carrot", carrot), ("tomato", tomato),
         ("cheese", cheese), ("bread", bread), ("juice", juice), ("cocoa", cocoa),
         ("nuts", nuts), ("oil", oil), ("water", water), ("yogurt", yogurt),
         ("cereal", cereal), ("pear", pear), ("watermelon", watermelon), ("broccoli", broccoli)]


def goods():
    for name, fn in GOODS:
        d = centred(120, 130)
        d.add(fn(d))
        d.save("cookie/goods/" + name)


# ---- shop and checkout ------------------------------------------------------------------------

# y of each shelf board's top edge (goods stand on it); the unit starts right of the basket's place
SHELF_TOPS = [190, 316, 442, 568, 694]
SHELF_X = (272, 1272)


def shop():
    d = Doc(0, 0, W, H)
    base = col("lemon")
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("lemon", stops=[(0, col("lemon", "light")),
                                                       (1, base)])))
    for x in range(0, W, 80):
        d.add(el("rect", x=x, y=0, width=40, height=H, fill="#FFFFFF", opacity=0.35))
    # an awning along the top
    aw = "M0 0 L%d 0 L%d 40" % (W, W)
    for i in range(16, 0, -1):
        x0 = W * i / 16
        x1 = W * (i - 1) / 16
        aw += " Q%s 74 %s 40" % (fmt((x0 + x1) / 2), fmt(x1))
    aw += " Z"
    d.add(path(d, aw, "tomato"))
    for i in range(0, 16, 2):
        d.add(el("path", d="M%d 0 L%d 0 L%d 40 Q%d 74 %d 40 Z" % (
            W * i / 16, W * (i + 1) / 16, W * (i + 1) / 16, W * (i + 0.5) / 16, W * i / 16),
            fill="#FFFFFF", opacity=0.85))
    # the shelf unit
    x0, x1 = SHELF_X
    d.add(rect(d, x0, 74, x1 - x0, 652, 24, "wood"))
    d.add(el("rect", x=x0 + 18, y=90, width=x1 - x0 - 36, height=620, rx=12,
             fill=mix(col("wood", "light"), "#FFFFFF", 0.4), stroke=col("wood", "dark"),
             stroke_width=3))
    for y in SHELF_TOPS:
        d.add(rect(d, x0 + 6, y, x1 - x0 - 12, 20, 8, "wood"))
        d.add(el("rect", x=x0 + 18, y=y + 20, width=x1 - x0 - 36, height=8,
                 fill=col("wood", "dark"), opacity=0.25))
    # floor
    d.add(el("rect", x=0, y=726, width=W, height=42, fill=col("peach"),
             stroke=col("peach", "dark"), stroke_width=SW))
    for x in range(0, W, 64):
        d.add(line(x, 728, x - 14, 768, col("peach", "dark"), 3, 0.6))
    d.save("cookie/shop_bg")

    d = Doc(0, 0, W, H)
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("lemon", stops=[(0, col("lemon", "light")),
                                                       (1, base)])))
    for x in range(0, W, 80):
        d.add(el("rect", x=x, y=0, width=40, height=H, fill="#FFFFFF", opacity=0.35))
    d.add(path(d, aw, "tomato"))
    # checkout counter with a belt
    d.add(shadow(d, 640, 740, 620, 22))
    d.add(rect(d, 20, 470, 1240, 270, 30, "blue"))
    d.add(rect(d, 0, 430, 1280, 60, 20, "steel"))
    d.add(el("rect", x=40, y=444, width=1200, height=30, rx=15, fill=col("dark"),
             stroke=col("dark", "dark"), stroke_width=3))
    for x in range(60, 1230, 60):
        d.add(line(x, 448, x, 470, col("dark", "light"), 3))
    for i in range(4):
        d.add(el("rect", x=70 + i * 300, y=520, width=240, height=180, rx=20,
                 fill=col("blue", "light"), opacity=0.5))
    d.add(stars(d, [(120, 160), (1160, 140), (640, 120)], r=20))
    d.save("cookie/checkout_bg")


def basket():
    # Registered near the left of the basket's mouth (its centre is at x 75), so that the shop's
    # places for it, as far left as x 40, keep the whole basket on the stage; goods sit between
    # back and front, across x -15 to 165.
    d = Doc(-40, -120, 240, 250)
    d.add(stroke_path("M-5 -8 Q-5 -98 75 -98 Q155 -98 155 -8", col("chocolate", "dark"),
                      16 + 2 * SW))
    d.add(stroke_path("M-5 -8 Q-5 -98 75 -98 Q155 -98 155 -8", col("chocolate"), 16))
    d.add(ellipse(d, 75, 0, 106, 22, "chocolate"))
    d.add(el("ellipse", cx=75, cy=2, rx=92, ry=15, fill=col("chocolate", "dark")))
    d.save("cookie/basket_back")
    d = Doc(-40, -120, 240, 250)
    d.add(shadow(d, 75, 100, 98, 12))
    body = "M-31 0 Q-22 84 5 88 L145 88 Q172 84 181 0 Q75 22 -31 0 Z"
    d.add(path(d, body, "wood"))
    for y in (28, 54):
        d.add(stroke_path("M%s %d Q75 %d %s %d" % (fmt(-25 + y * 0.25), y, y + 16,
                                                   fmt(175 - y * 0.25), y),
                          col("wood", "dark"), 3))
    for x in range(0, 160, 25):
        d.add(line(x, 12 + abs(x - 75) * 0.02, 75 + (x - 75) * 0.86, 86, col("wood", "dark"), 3))
    d.add(el("path", d="M-31 0 Q75 22 181 0", fill="none", stroke=col("wood", "dark"),
             stroke_width=12))
    d.add(el("path", d="M-31 0 Q75 22 181 0", fill="none", stroke=col("wood", "light"),
             stroke_width=6))
    d.save("cookie/basket_front")


def scanner():
    # registered at the centre of the picture window, where objj shows the scanned good
    d = Doc(-160, -180, 320, 340)
    d.add(shadow(d, 0, 150, 140, 16))
    d.add(rect(d, -140, -60, 280, 200, 34, "tomato"))
    d.add(rect(d, -100, -170, 200, 130, 26, "dark"))
    d.add(el("rect", x=-84, y=-156, width=168, height=102, rx=14, fill=col("leaf", "light"),
             stroke=col("leaf", "dark"), stroke_width=3))
    for i, x in enumerate(range(-60, 64, 10)):
        d.add(el("rect", x=x, y=-140, width=4 + 3 * (i % 3 == 0), height=70, rx=2,
                 fill=col("leaf", "dark")))
    d.add(el("rect", x=-80, y=-20, width=160, height=130, rx=18, fill=col("paper"),
             stroke=col("tomato", "dark"), stroke_width=3))
    d.add(el("rect", x=-116, y=70, width=232, height=14, rx=7, fill=col("tomato", "dark"),
             opacity=0.4))
    d.add(highlight(-80, -40, 40, 6, 0.4))
    d.save("cookie/scanner")
    d = centred(220, 30)
    d.add(el("rect", x=-100, y=-6, width=200, height=12, rx=6, fill=col("tomato"), opacity=0.85))
    d.add(el("rect", x=-100, y=-2, width=200, height=4, rx=2, fill="#FFFFFF", opacity=0.8))
    d.save("cookie/scanner_beam")


def receipt():
    # registered at the top centre (the printer's slot); it grows downwards
    d = Doc(-90, -10, 180, 340)
    zig = "M-70 0 L70 0 L70 300"
    for i in range(14, 0, -1):
        zig += " L%s %s" % (fmt(-70 + 140 * (i - 0.5) / 14), 312 if i % 2 else 300)
        zig += " L%s 300" % fmt(-70 + 140 * (i - 1) / 14)
    zig += " Z"
    d.add(path(d, zig, "paper"))
    for i, y in enumerate(range(30, 220, 26)):
        w = 90 if i % 2 else 70
        d.add(el("rect", x=-54, y=y, width=w, height=9, rx=4.5, fill=col("steel")))
        d.add(el("rect", x=38, y=y, width=18, height=9, rx=4.5, fill=col("steel")))
    d.add(g(tick_icon(60, col("leaf", "dark")), transform="translate(0 262)"))
    d.save("cookie/receipt")


def badges():
    d = centred(240, 240)
    d.add(path(d, rounded_poly_path(star_points(0, 0, 110, 70, n=8), 10), "leaf"))
    d.add(g(tick_icon(120, col("leaf", "dark"))))
    d.save("cookie/badge_yes")
    d = centred(240, 240)
    d.add(button_disc(d, 96, "tomato", shadow_on=False))
    d.add(cross_icon(120, col("tomato", "dark")))
    d.save("cookie/badge_wrong")


# ---- bowl station -----------------------------------------------------------------------------

BOWL_RX, BOWL_RY = 170, 44  # the rim, centred at the registration point


def bowl():
    d = Doc(-190, -70, 380, 300)
    d.add(ellipse(d, 0, 0, BOWL_RX, BOWL_RY, "blue"))
    d.add(el("ellipse", cx=0, cy=2, rx=BOWL_RX - 16, ry=BOWL_RY - 10,
             fill="url(#%s)" % d.grad("blue", stops=[(0, col("blue", "dark")),
                                                      (1, col("blue"))]),
             stroke=col("blue", "dark"), stroke_width=3))
    d.save("cookie/bowl_back")
    d = Doc(-190, -70, 380, 300)
    d.add(shadow(d, 0, 196, 150, 20))
    front = "M-170 0 Q-168 130 -70 178 L70 178 Q168 130 170 0 Q0 50 -170 0 Z"
    d.add(path(d, front, "blue"))
    d.add(rect(d, -70, 170, 140, 22, 10, "blue"))
    d.add(highlight(-110, 60, 14, 40, 0.4, -25))
    d.add(el("path", d="M-170 0 Q0 50 170 0", fill="none", stroke=col("blue", "light"),
             stroke_width=8))
    d.add(el("path", d="M-170 0 Q0 50 170 0", fill="none", stroke=col("blue", "dark"),
             stroke_width=3))
    d.save("cookie/bowl_front")
    # contents that sit between the layers, registered at the rim centre
    for name, c in (("flour", "paper"), ("sugar", "white"), ("dough", "dough"),
                    ("chocolate", "chocolate")):
        d = Doc(-190, -70, 380, 140)
        d.add(path(d, "M-150 10 Q-120 -26 -60 -30 Q0 -50 60 -30 Q120 -26 150 10 Q0 44 -150 10 Z",
                   c))
        if name == "dough":
            d.add(stroke_path("M-70 -4 Q-40 -30 10 -26 Q60 -20 50 0 Q30 14 -10 6",
                              col("dough", "dark"), 4))
        d.add(highlight(-50, -24, 40, 6, 0.45))
        d.save("cookie/bowl_fill_" + name)
    # the dough with the chocolate chips stirred in (step 3 on, and what step 5's cookies are
    # made of): the same dough, dotted with the chips of the jar
    d = Doc(-190, -70, 380, 140)
    d.add(path(d, "M-150 10 Q-120 -26 -60 -30 Q0 -50 60 -30 Q120 -26 150 10 Q0 44 -150 10 Z",
               "dough"))
    d.add(stroke_path("M-70 -4 Q-40 -30 10 -26 Q60 -20 50 0 Q30 14 -10 6", col("dough", "dark"), 4))
    for i, (x, y) in enumerate(((-110, 4), (-80, -14), (-44, 10), (-20, -24), (8, -6), (34, 16),
                                (52, -22), (80, 0), (108, -8), (-60, 22), (20, 26), (122, 12))):
        d.add(path(d, wobbly_circle(x, y, 9, n=7, amp=0.12, seed=i), "chocolate", grad=False,
                   sw=2.5))
    d.add(highlight(-50, -24, 40, 6, 0.45))
    d.save("cookie/bowl_fill_dough_chips")
    d = Doc(-190, -70, 380, 140)
    d.add(el("ellipse", cx=0, cy=4, rx=150, ry=30, fill=col("milk"), stroke=col("milk", "dark"),
             stroke_width=3))
    d.add(highlight(-40, -2, 50, 6, 0.7))
    d.save("cookie/bowl_fill_milk")
    d = centred(120, 80)
    d.add(el("ellipse", cx=0, cy=0, rx=48, ry=22, fill="#FFFFFF", stroke=col("frost", "dark"),
             stroke_width=3))
    d.add(ellipse(d, 4, -2, 20, 13, "sunflower", sw=3))
    d.add(highlight(-2, -6, 6, 3, 0.7))
    d.save("cookie/egg_yolk")
    # pour streams, registered at the top (the spout)
    for name, c in (("powder", "paper"), ("milk", "milk")):
        d = Doc(-30, 0, 60, 260)
        d.add(path(d, "M-12 0 Q-16 120 -8 250 Q0 256 8 250 Q16 120 12 0 Z", c))
        if name == "powder":
            for y in (60, 120, 180, 230):
                d.add(el("circle", cx=-18 + (y % 36), cy=y, r=4, fill="#FFFFFF",
                         stroke=col("paper", "dark"), stroke_width=2))
        d.save("cookie/stream_" + name)


def spoon():
    d = Doc(-40, -260, 80, 300)
    d.add(rect(d, -11, -250, 22, 200, 11, "wood"))
    d.add(ellipse(d, 0, -20, 30, 48, "wood"))
    d.add(el("ellipse", cx=0, cy=-16, rx=18, ry=32, fill=col("wood", "dark"), opacity=0.3))
    d.add(highlight(-4, -200, 3, 30, 0.5))
    d.save("cookie/spoon")


def egg_parts():
    egg_d = "M0 -58 C32 -58 48 -8 48 16 C48 44 26 58 0 58 C-26 58 -48 44 -48 16 C-48 -8 -32 -58 " \
            "0 -58 Z"
    d = centred(120, 140)
    d.add(shadow(d, 0, 60, 40, 8))
    d.add(path(d, egg_d, "frost"))
    d.add(highlight(-16, -24, 9, 16, 0.7, 20))
    d.save("cookie/egg")
    d = centred(120, 140)
    d.add(path(d, egg_d, "frost"))
    d.add(stroke_path("M-40 0 L-24 12 L-10 -4 L4 14 L18 -2 L30 10 L42 0",
                      col("frost", "dark"), 3.5))
    d.add(highlight(-16, -24, 9, 16, 0.7, 20))
    d.save("cookie/egg_cracked")
    # the two halves after opening, each registered at the break line's centre
    d = Doc(-60, -70, 120, 80)
    d.add(path(d, "M-46 0 C-46 -20 -30 -58 0 -58 C30 -58 46 -20 46 0 L32 -10 L18 4 L4 -12 L-10 4 "
               "L-24 -10 Z", "frost"))
    d.save("cookie/egg_half_top")
    d = Doc(-60, -20, 120, 80)
    d.add(path(d, "M-48 0 L-34 -10 L-20 4 L-6 -12 L8 4 L22 -10 L36 2 L48 -6 C50 30 28 50 0 50 "
               "C-28 50 -50 30 -48 0 Z", "frost"))
    d.save("cookie/egg_half_bottom")
    # the egg tray: three cups, blue like the shop's carton so that the white eggs stand out;
    # eggs (cookie/egg scaled 0.8) stand at x -100, 0, 100, y -20
    d = centred(340, 160)
    d.add(shadow(d, 0, 56, 160, 12))
    d.add(rect(d, -162, -10, 324, 60, 20, "blue"))
    for x in (-100, 0, 100):
        d.add(el("ellipse", cx=x, cy=-4, rx=38, ry=12, fill=col("blue", "dark"), opacity=0.5))
    d.save("cookie/egg_tray")
    d = centred(340, 160)
    for x in (-100, 0, 100):
        d.add(path(d, "M%d -8 Q%d 44 %d -8" % (x - 46, x, x + 46), "blue", sw=3))
    d.save("cookie/egg_tray_front")


# ---- oven, tray, cookies, plate, cups ---------------------------------------------------------

def oven():
    # body registered at its top-left corner; 520 x 500 and short feet, so that the oven's place
    # keeps it (and its door, opened down) on the stage
    d = Doc(-10, -10, 540, 550)
    d.add(shadow(d, 260, 516, 250, 16))
    d.add(rect(d, 0, 0, 520, 500, 40, "tomato"))
    d.add(rect(d, 20, 20, 480, 90, 22, "dark"))
    d.add(el("rect", x=40, y=126, width=440, height=324, rx=26, fill=col("dark", "dark"),
             stroke=col("tomato", "dark"), stroke_width=SW))
    d.add(line(60, 290, 460, 290, col("steel", "dark"), 6))
    d.add(rect(d, 30, 490, 80, 22, 10, "dark"))
    d.add(rect(d, 410, 490, 80, 22, 10, "dark"))
    d.add(highlight(120, 130, 80, 8, 0.35))
    d.save("cookie/oven_body")
    # door registered at the middle of its bottom edge (the hinge), 440 x 340
    d = Doc(-230, -350, 460, 360)
    frame = rrect_d(-220, -340, 440, 340, 26) + " " + rrect_d(-170, -280, 340, 220, 22)
    d.add(el("path", d=frame, fill_rule="evenodd", **paint(d, "tomato")))
    d.add(el("rect", x=-170, y=-280, width=340, height=220, rx=22,
             fill="url(#%s)" % d.grad("glass", stops=[(0, col("glass", "light")),
                                                       (1, mix(col("glass"), "#4B5863", 0.5))]),
             fill_opacity=0.55, stroke=col("tomato", "dark"), stroke_width=SW))
    d.add(highlight(-90, -230, 50, 10, 0.5, -15))
    d.add(rect(d, -150, -326, 300, 26, 13, "steel"))
    d.save("cookie/oven_door")
    # the inner light: a warm glow shown while baking, centred
    d = centred(440, 340)
    rid = d.radial([(0, "#FFD36B", 0.85), (0.6, "#FFB347", 0.45), (1, "#FF9A2E", 0)])
    d.add(el("ellipse", cx=0, cy=0, rx=220, ry=170, fill="url(#%s)" % rid))
    d.save("cookie/oven_light")
    # the lamp on the control panel: off and on
    for name, c in (("oven_lamp_off", "steel"), ("oven_lamp_on", "sunflower")):
        d = centred(60, 60)
        d.add(circle(d, 0, 0, 20, c))
        d.add(highlight(-6, -7, 6, 4, 0.7))
        d.save("cookie/" + name)
    # the switch knob (rotates about its centre); pointer at the top
    d = centred(110, 110)
    d.add(shadow(d, 0, 42, 44, 8))
    d.add(circle(d, 0, 0, 44, "white"))
    d.add(rect(d, -9, -40, 18, 44, 9, "tomato", sw=3))
    d.add(highlight(-14, -20, 10, 6, 0.6))
    d.save("cookie/oven_switch")


def tray():
    # registered at its centre, 340 x 110
    d = centred(360, 120)
    d.add(shadow(d, 0, 44, 170, 12))
    d.add(path(d, "M-170 -30 L170 -30 L150 34 L-150 34 Z", "steel"))
    d.add(el("path", d="M-150 -20 L150 -20 L136 24 L-136 24 Z", fill=col("steel", "dark"),
             opacity=0.25))
    d.add(rect(d, -176, -38, 352, 14, 7, "steel", sw=3))
    d.save("cookie/tray")
    for name, baked in (("cookie_raw", False), ("cookie_baked", True)):
        d = centred(110, 110)
        d.add(cookie(d, 48, baked=baked, seed=3))
        d.save("cookie/" + name)
    # the dough ball of the portion step
    d = centred(110, 110)
    d.add(shadow(d, 0, 36, 40, 8))
    d.add(path(d, wobbly_circle(0, 0, 40, seed=5), "dough"))
    for x, y in ((-14, -8), (10, -14), (4, 10), (-10, 14), (18, 6)):
        d.add(el("circle", cx=x, cy=y, r=5, fill=col("chocolate")))
    d.add(highlight(-12, -20, 12, 5, 0.5, -20))
    d.save("cookie/dough_ball")


def plate():
    d = centred(340, 120)
    d.add(shadow(d, 0, 40, 160, 14))
    d.add(ellipse(d, 0, 0, 160, 44, "white"))
    d.add(el("ellipse", cx=0, cy=2, rx=110, ry=26, fill="none", stroke=col("sky"),
             stroke_width=6))
    d.add(highlight(-60, -18, 40, 5, 0.7))
    d.save("cookie/plate")


def cups():
    # The food of the last step is what the child baked: step 6's cookies, dipped half in
    # chocolate, seen from above (the code keeps the names cup1 to cup3). Registered at the
    # cookie's centre; the decorations of each layer sit on its top.
    for i, (seed, tilt) in enumerate(((3, -8), (5, 6), (7, -2)), 1):
        d = centred(170, 160)
        mid = d.uid("m")
        wave = "M-90 12 Q-68 -2 -45 12 Q-22 26 0 12 Q22 -2 45 12 Q68 26 90 12"
        d.defs.append('<clipPath id="%s"><path d="%s L90 90 L-90 90 Z" transform="rotate(%d)"/>'
                      '</clipPath>' % (mid, wave, tilt))
        d.add(shadow(d, 0, 68, 70, 9))
        d.add(cookie(d, 72, baked=True, seed=seed))
        d.add(g([path(d, wobbly_circle(0, 0, 72, seed=seed), "chocolate")]).replace(
            "<g>", '<g clip-path="url(#%s)">' % mid, 1))
        d.add(highlight(-14, 42, 24, 5, 0.35))
        d.save("cookie/cup%d" % i)


def build():
    goods()
    shop()
    basket()
    scanner()
    receipt()
    badges()
    bowl()
    spoon()
    egg_parts()
    oven()
    tray()
    plate()
    cups()
    build_more()


# ---- step 3 (portion), step 6 (carry-out) -----------------------------------------------------

def portion_parts():
    # an open jar of chocolate chips (the portion source), centred
    d = centred(200, 220)
    d.add(shadow(d, 0, 92, 84, 12))
    d.add(path(d, "M-70 -56 Q-80 -40 -80 -10 L-80 70 Q-80 90 -60 90 L60 90 Q80 90 80 70 "
               "L80 -10 Q80 -40 70 -56 Z", "glass"))
    for i, (x, y) in enumerate([(-50, 70), (-20, 74), (12, 72), (44, 70), (-40, 46), (-8, 48),
                                (26, 46), (54, 44), (-56, 20), (-24, 22), (8, 20), (40, 18),
                                (-36, -4), (-4, -6), (28, -4)]):
        d.add(path(d, wobbly_circle(x, y, 12, n=7, amp=0.12, seed=i), "chocolate", grad=False,
                   sw=2.5))
    d.add(rect(d, -78, -70, 156, 22, 10, "glass", sw=3))
    d.add(highlight(-58, 20, 6, 40, 0.6))
    d.save("cookie/jar_chips")
    # the spoon empty and full (portion clip frames), the bowl of the spoon at the origin
    for name, full in (("spoon_empty", False), ("spoon_full", True)):
        d = Doc(-60, -270, 120, 320)
        d.add(rect(d, -11, -260, 22, 210, 11, "wood"))
        d.add(ellipse(d, 0, -10, 34, 50, "wood"))
        if full:
            for i, (x, y) in enumerate([(-14, -14), (10, -18), (0, -34), (-6, 6), (14, 2)]):
                d.add(path(d, wobbly_circle(x, y, 12, n=7, amp=0.12, seed=i), "chocolate",
                           grad=False, sw=2.5))
        else:
            d.add(el("ellipse", cx=0, cy=-6, rx=22, ry=36, fill=col("wood", "dark"),
                     opacity=0.3))
        d.add(highlight(-4, -210, 3, 30, 0.5))
        d.save("cookie/" + name)
    # step 6: a baked cookie dipped half in chocolate
    d = centred(110, 110)
    mid = d.uid("m")
    wave = "M-60 2 Q-47 -6 -32 2 Q-16 12 0 2 Q16 -8 32 2 Q47 12 60 2"
    d.defs.append('<clipPath id="%s"><path d="%s L60 64 L-60 64 Z"/></clipPath>' % (mid, wave))
    d.add(cookie(d, 48, baked=True, seed=3))
    d.add(g([path(d, wobbly_circle(0, 0, 48, seed=3), "chocolate")]).replace(
        "<g>", '<g clip-path="url(#%s)">' % mid, 1))
    d.add(highlight(-10, 24, 16, 4, 0.35))
    d.save("cookie/cookie_dipped")
    # a pool of melted chocolate in the bowl (between the bowl layers)
    d = Doc(-190, -70, 380, 140)
    d.add(el("ellipse", cx=0, cy=4, rx=150, ry=30, fill=col("chocolate"),
             stroke=col("chocolate", "dark"), stroke_width=3))
    d.add(stroke_path("M-60 0 Q-20 -16 30 -6 Q60 2 40 12", col("chocolate", "light"), 5))
    d.save("cookie/bowl_fill_melted")


# ---- step 7: decorate and serve ---------------------------------------------------------------

CREAMS = ["frost", "rose", "berry", "sunflower", "leaf"]
SPRINKLES = ["rainbow", "chips", "hearts", "stars", "berries"]
TOPPERS = ["cookie", "wafer", "cherry", "lolly", "marshmallow"]


def cream_layer(d, c, s=1.0):
    parts = [ee(0, -52 * s, 62 * s, 18 * s), ee(0, -70 * s, 48 * s, 18 * s),
             ee(0, -88 * s, 32 * s, 15 * s), ee(4 * s, -104 * s, 14 * s, 12 * s)]
    dk = col(c, "dark")
    return [blob(d, parts, c, grad_span=(-118 * s, -36 * s)),
            stroke_path("M%s %s Q0 %s %s %s" % (fmt(-48 * s), fmt(-62 * s), fmt(-54 * s),
                                                fmt(48 * s), fmt(-62 * s)), dk, 3),
            stroke_path("M%s %s Q0 %s %s %s" % (fmt(-32 * s), fmt(-80 * s), fmt(-74 * s),
                                                fmt(32 * s), fmt(-80 * s)), dk, 3),
            highlight(-22 * s, -74 * s, 12 * s, 4 * s, 0.5, -10)]


SPOTS = [(-34, -58), (-12, -66), (14, -62), (36, -56), (-22, -82), (4, -86), (22, -80),
         (-6, -100), (10, -104), (-40, -50)]


def sprinkle_layer(d, kind, s=1.0):
    out = []
    rainbow = ["tomato", "sunflower", "leaf", "blue", "berry"]
    for i, (x, y) in enumerate(SPOTS):
        x, y = x * s, y * s
        if kind == "rainbow":
            c = rainbow[i % 5]
            out.append(el("rect", x=x - 7 * s, y=y - 3 * s, width=14 * s, height=6 * s,
                          rx=3 * s, fill=col(c), stroke=col(c, "dark"), stroke_width=2,
                          transform="rotate(%d %s %s)" % ((i * 53) % 180, fmt(x), fmt(y))))
        elif kind == "chips":
            out.append(path(d, wobbly_circle(x, y, 6 * s, n=6, amp=0.1, seed=i), "chocolate",
                            grad=False, sw=2))
        elif kind == "hearts":
            h = 6 * s
            out.append(el("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
                fmt(v) for v in (x, y + h, x - 2 * h, y - 0.2 * h, x - 0.6 * h, y - 1.6 * h,
                                 x, y - 0.5 * h, x + 0.6 * h, y - 1.6 * h, x + 2 * h,
                                 y - 0.2 * h, x, y + h)),
                fill=col("tomato"), stroke=col("tomato", "dark"), stroke_width=2))
        elif kind == "stars":
            out.append(el("path", d=rounded_poly_path(star_points(x, y, 8 * s, 3.6 * s), 1),
                          fill=col("sunflower"), stroke=col("sunflower", "dark"),
                          stroke_width=2))
        else:
            c = "berry" if i % 2 else "blue"
            out.append(circle(d, x, y, 6 * s, c, grad=False, sw=2))
    return out


def topper_layer(d, kind, s=1.0):
    if kind == "cookie":
        return [g(cookie(d, 30 * s, seed=6), transform="translate(%s %s) rotate(-15)" % (
            fmt(14 * s), fmt(-112 * s)))]
    if kind == "wafer":
        out = []
        for i, a in enumerate((-14, 10)):
            out.append(g([rect(d, -7 * s, -70 * s, 14 * s, 80 * s, 6 * s, "baked", sw=3),
                          line(-6 * s, -50 * s, 6 * s, -44 * s, col("baked", "dark"), 2.5),
                          line(-6 * s, -30 * s, 6 * s, -24 * s, col("baked", "dark"), 2.5)],
                         transform="translate(%s %s) rotate(%d)" % (
                             fmt((i * 24 - 12) * s), fmt(-80 * s), a)))
        return out
    if kind == "cherry":
        return [stroke_path("M%s %s Q%s %s %s %s" % (fmt(0), fmt(-120 * s), fmt(6 * s),
                                                      fmt(-142 * s), fmt(18 * s),
                                                      fmt(-150 * s)), col("leaf", "dark"), 4),
                circle(d, 0, -112 * s, 16 * s, "tomato"),
                highlight(-5 * s, -117 * s, 5 * s, 4 * s, 0.6)]
    if kind == "lolly":
        return [rect(d, -4 * s, -150 * s, 8 * s, 70 * s, 4 * s, "white", sw=2.5),
                circle(d, 0, -150 * s, 24 * s, "rose"),
                stroke_path("M%s %s Q%s %s %s %s" % (fmt(-12 * s), fmt(-150 * s), fmt(0),
                                                      fmt(-168 * s), fmt(12 * s),
                                                      fmt(-150 * s)), "#FFFFFF", 5),
                highlight(-9 * s, -160 * s, 6 * s, 4 * s, 0.6)]
    out = []
    for x, y, c in ((-20, -98, "rose"), (18, -100, "frost"), (0, -120, "sky")):
        out.append(rect(d, (x - 18) * s, (y - 15) * s, 36 * s, 30 * s, 11 * s,
                        c if c != "sky" else "blue", sw=3))
    return out


def decorate():
    # food layers: share the cookie's origin (its centre, radius 72). The cream is a dollop in
    # the middle, the sprinkles lie over the top, a topper stands in the cream.
    for j, c in enumerate(CREAMS, 1):
        d = Doc(-85, -180, 170, 260)
        d.add(g(cream_layer(d, c), transform="translate(0 50)"))
        d.save("cookie/deco/layer1_%d" % j)
    for j, kind in enumerate(SPRINKLES, 1):
        d = Doc(-85, -180, 170, 260)
        d.add(g(sprinkle_layer(d, kind, 1.25), transform="translate(0 96)"))
        d.save("cookie/deco/layer2_%d" % j)
    for j, kind in enumerate(TOPPERS, 1):
        d = Doc(-85, -180, 170, 260)
        d.add(g(topper_layer(d, kind), transform="translate(0 70)"))
        d.save("cookie/deco/layer3_%d" % j)

    def tile(d, c="white"):
        return [shadow(d, 0, 50, 50, 9), rect(d, -52, -52, 104, 104, 26, c),
                highlight(-18, -40, 20, 5, 0.5)]

    # option buttons: a little cookie showing each option
    def mini_cup(d):
        return [g(cookie(d, 30, baked=True, seed=3), transform="translate(0 22)")]

    for k, (items, fn) in enumerate(((CREAMS, cream_layer), (SPRINKLES, sprinkle_layer),
                                     (TOPPERS, topper_layer)), 1):
        for j, it in enumerate(items, 1):
            d = centred(120, 120)
            d.add(tile(d))
            inner = []
            if k == 1:
                inner = [g(cream_layer(d, it, 0.55), transform="translate(0 40)")]
                inner = mini_cup(d) + inner
            elif k == 2:
                inner = [circle(d, 0, 0, 36, "frost", sw=3),
                         g(sprinkle_layer(d, it, 0.7), transform="translate(0 54)")]
            else:
                centre = {"cookie": 112, "wafer": 110, "cherry": 124, "lolly": 128,
                          "marshmallow": 108}[it]
                inner = [g(topper_layer(d, it, 0.8), transform="translate(0 %s)" % fmt(
                    centre * 0.8))]
            d.add(inner)
            d.save("cookie/deco/opt%d_%d" % (k, j))
    # category buttons
    for k, c in enumerate(("rose", "sunflower", "blue"), 1):
        d = centred(130, 130)
        d.add(shadow(d, 0, 56, 54, 10))
        d.add(rect(d, -56, -56, 112, 112, 30, c))
        d.add(highlight(-18, -42, 22, 5, 0.5))
        if k == 1:
            d.add(g(cream_layer(d, "frost", 0.6), transform="translate(0 50)"))
        elif k == 2:
            d.add(circle(d, 0, 0, 34, "frost", sw=3))
            d.add(g(sprinkle_layer(d, "rainbow", 0.7), transform="translate(0 54)"))
        else:
            d.add(cookie(d, 34, seed=2))
        d.save("cookie/deco/cat%d" % k)
    # panels the buttons sit on (registered at the centre)
    d = centred(170, 440)
    d.add(rect(d, -76, -210, 152, 420, 40, "wood"))
    d.add(el("rect", x=-62, y=-196, width=124, height=392, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save("cookie/deco/panel_cat")
    d = centred(170, 700)
    d.add(rect(d, -76, -340, 152, 680, 40, "wood"))
    d.add(el("rect", x=-62, y=-326, width=124, height=652, rx=30, fill=col("cream"),
             stroke=col("wood", "dark"), stroke_width=3))
    d.save("cookie/deco/panel_opt")
    # Done: a green button with a tick; Again: a round arrow
    d = centred(240, 140)
    d.add(shadow(d, 0, 54, 100, 12))
    d.add(rect(d, -100, -50, 200, 100, 40, "leaf"))
    d.add(highlight(-30, -34, 50, 6, 0.45))
    d.add(tick_icon(80, col("leaf", "dark")))
    d.save("cookie/done_btn")
    d = centred(200, 200)
    d.add(button_disc(d, 80, "orange"))
    arc = []
    for i in range(0, 301, 10):
        a = math.radians(i - 60)
        arc.append((40 * math.cos(a), 40 * math.sin(a)))
    dd = "M%s %s " % (fmt(arc[0][0]), fmt(arc[0][1])) + " ".join(
        "L%s %s" % (fmt(x), fmt(y)) for x, y in arc[1:])
    d.add(stroke_path(dd, col("orange", "dark"), 16 + 2 * SW))
    d.add(stroke_path(dd, "#FFFFFF", 16))
    a = math.radians(240)
    hx, hy = 40 * math.cos(a), 40 * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)
    nx, ny = math.cos(a), math.sin(a)
    head = [(hx + tx * 24, hy + ty * 24), (hx + nx * 22 - tx * 4, hy + ny * 22 - ty * 4),
            (hx - nx * 22 - tx * 4, hy - ny * 22 - ty * 4)]
    d.add(el("path", d=rounded_poly_path(head, 3),
             fill="#FFFFFF", stroke=col("orange", "dark"), stroke_width=SW,
             stroke_linejoin="round"))
    d.save("cookie/again_btn")
    # a sparkle for right picks and for Done
    d = centred(160, 160)
    d.add(path(d, rounded_poly_path(star_points(0, 0, 70, 18, n=4), 4), "sunflower"))
    d.add(path(d, rounded_poly_path(star_points(44, -44, 20, 6, n=4), 2), "sunflower", sw=2.5))
    d.add(path(d, rounded_poly_path(star_points(-46, 40, 16, 5, n=4), 2), "sunflower", sw=2.5))
    d.save("cookie/sparkle")
    # confetti for Done and the end screen: a handful of bright bits, centred
    d = centred(90, 90)
    for i, (x, y, rot, c) in enumerate(((-24, -20, 20, "tomato"), (18, -26, -35, "sunflower"),
                                        (26, 12, 50, "leaf"), (-14, 22, -10, "blue"),
                                        (0, -2, 75, "berry"))):
        d.add(g([rect(d, -9, -5, 18, 10, 4, c, grad=False, sw=2.5)],
                transform="translate(%d %d) rotate(%d)" % (x, y, rot)))
    d.save("cookie/confetti")


def build_more():
    portion_parts()
    decorate()
