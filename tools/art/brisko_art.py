"""The brisko recipe's own art: the shop with its sky-blue wall, the milk and oil bottles of
the shop's goods shut and open, the chocolate bar that gives its pieces one by one, the cooking
pot (lid on, lid off, steaming), the sauce bottle (closed, open), the portion it pours and the
finished dish on its plate. The braid, the pan, the shaker and the other bottles are the second
brisko's symbols, the goods, the bowl, the egg and the spoon the cookie's, shared.

Every item is registered at its centre and is at most 180 high, so an item placed at y 620
or higher stands fully on the stage; the pot's lid is drawn over the pot at the same origin."""

from artkit import SW, Doc, col, el, highlight, path, rect, shadow, stroke_path
from brisko1_art import bottle, braid_parts
from cookie_art import milk, oil
from parts import mix

P = "brisko/"


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


def pot_body(d):
    # a deep red pot with two handles, its rim at y -40
    return [shadow(d, 0, 78, 130, 12),
            rect(d, -150, -30, 40, 22, 10, "dark", sw=3),
            rect(d, 110, -30, 40, 22, 10, "dark", sw=3),
            path(d, "M-116 -40 L116 -40 L106 60 Q102 78 84 78 L-84 78 Q-102 78 -106 60 Z",
                 "tomato"),
            el("ellipse", cx=0, cy=-40, rx=118, ry=20, fill=col("tomato", "dark"),
               stroke=col("tomato", "dark"), stroke_width=3),
            highlight(-80, 10, 8, 34, 0.45)]


def pot():
    # lid on: frame 1 of the pot, tapped to open
    d = centred(320, 180)
    d.add(pot_body(d))
    d.add(el("ellipse", cx=0, cy=-44, rx=122, ry=22, fill=col("steel"),
             stroke=col("steel", "dark"), stroke_width=3))
    d.add(rect(d, -26, -80, 52, 26, 12, "dark", sw=3))
    d.add(highlight(-60, -50, 30, 5, 0.6))
    d.save(P + "pot")
    # lid off: the hot soup inside, with steam rising (the dip target)
    d = centred(320, 180)
    d.add(pot_body(d))
    d.add(el("ellipse", cx=0, cy=-38, rx=104, ry=14, fill=col("sunflower"),
             stroke=col("orange"), stroke_width=3))
    for x in (-40, 0, 40):
        d.add(stroke_path("M%d -56 Q%d -70 %d -80 Q%d -90 %d -84" % (x, x - 10, x, x + 10, x),
                          col("white"), 6))
    d.save(P + "pot_open")


def sauce():
    # the chocolate sauce bottle: frame 1 closed, frame 2 open (while in hand)
    for k, open_ in ((1, False), (2, True)):
        d = centred(120, 180)
        d.add(bottle(d, "chocolate", 0.7, "tomato", open_))
        d.save(P + "sauce_bottle%d" % k)


def dish():
    # the finished brisko: the golden braid on a white plate
    d = centred(320, 160)
    d.add(shadow(d, 0, 56, 150, 12))
    d.add(el("ellipse", cx=0, cy=30, rx=150, ry=36, fill=col("white"),
             stroke=col("steel", "dark"), stroke_width=3))
    d.add(el("ellipse", cx=0, cy=28, rx=112, ry=24, fill="none", stroke=col("steel"),
             stroke_width=3))
    inner = Doc(-130, -65, 260, 130)
    for part in braid_parts(inner, "baked", 0.9, True):
        d.add(part)
    d.save(P + "dish")


# ---- the shop -----------------------------------------------------------------------------------

# Seven rows of eight goods right of the list and the basket; a good stands at its row's y on a
# board whose top is 36 lower. The top row keeps below the page's toggles (y 120).
SHELF_X0, SHELF_X1 = 330, 1272
SHELF_ROWS = [172 + 90 * i for i in range(7)]


def shop():
    d = Doc(0, 0, 1280, 768)
    d.add(el("rect", x=0, y=0, width=1280, height=768,
             fill="url(#%s)" % d.grad("sky", stops=[(0, col("sky", "light")), (1, col("sky"))])))
    for x in range(0, 1280, 80):
        d.add(el("rect", x=x, y=0, width=40, height=768, fill="#FFFFFF", opacity=0.3))
    d.add(rect(d, SHELF_X0, 112, SHELF_X1 - SHELF_X0, 650, 24, "orange"))
    d.add(el("rect", x=SHELF_X0 + 14, y=124, width=SHELF_X1 - SHELF_X0 - 28, height=626, rx=12,
             fill=mix(col("orange", "light"), "#FFFFFF", 0.72), stroke=col("orange", "dark"),
             stroke_width=3))
    for y in SHELF_ROWS:
        d.add(rect(d, SHELF_X0 + 6, y + 36, SHELF_X1 - SHELF_X0 - 12, 14, 6, "wood"))
    d.save(P + "shop_bg")


# ---- the goods' bottles, shut and open -----------------------------------------------------------

def open_bottles():
    # the shop's milk and oil as they stand at the bowl: frame 1 shut, frame 2 with the cap off,
    # laid beside the neck (the cap is the third shape of each good)
    for name, fn, cap, at in (("milk", milk, "blue", (20, -60)), ("oil", oil, "leaf", (18, -62))):
        for k in (1, 2):
            d = Doc(-60, -90, 120, 180)
            parts = fn(d)
            if k == 2:
                parts = parts[:2] + parts[3:]
                parts.append(rect(d, at[0], at[1], 30, 14, 6, cap, sw=3))
            d.add(parts)
            d.save(P + "%s_bottle%d" % (name, k))


# ---- the chocolate bar that gives its pieces -------------------------------------------------------

def chocolate_square(d, x, y, s=1.0):
    return [rect(d, x - 24 * s, y - 24 * s, 48 * s, 48 * s, 8 * s, "chocolate"),
            el("rect", x=x - 15 * s, y=y - 15 * s, width=30 * s, height=30 * s, rx=5 * s,
               fill=col("chocolate", "light"), stroke=col("chocolate", "dark"), stroke_width=2.5),
            highlight(x - 8 * s, y - 10 * s, 7 * s, 3 * s, 0.45)]


def chocolate_bar():
    # frame k shows 5 - k squares above the red wrapper: the first piece is taken on the right
    for k in range(1, 6):
        d = Doc(-130, -80, 260, 160)
        d.add(shadow(d, 0, 66, 120, 10))
        for i in range(5 - k):
            d.add(chocolate_square(d, -78 + 52 * i, -26))
        d.add(rect(d, -116, 0, 232, 62, 14, "tomato"))
        d.add(el("path", d="M-116 6 L-100 14 L-84 4 L-68 14 L-52 4 L-36 14 L-20 4 L-4 14 L12 4 "
                 "L28 14 L44 4 L60 14 L76 4 L92 14 L116 6", fill="none",
                 stroke=col("tomato", "dark"), stroke_width=3, stroke_linejoin="round"))
        d.add(el("circle", cx=0, cy=36, r=18, fill=col("sunflower"),
                 stroke=col("sunflower", "dark"), stroke_width=3))
        d.add(highlight(-70, 26, 30, 5, 0.4))
        d.save(P + "choc_bar%d" % k)
    # one piece, as it is carried and as it lies in the dough
    d = Doc(-40, -40, 80, 80)
    d.add(chocolate_square(d, 0, 0, 1.3))
    d.save(P + "choc_square")


def cocoa_stream():
    # cocoa powder poured from its tin, registered at the top (the spout), as the powder stream
    d = Doc(-30, 0, 60, 260)
    d.add(path(d, "M-12 0 Q-16 120 -8 250 Q0 256 8 250 Q16 120 12 0 Z", "chocolate"))
    for y in (60, 120, 180, 230):
        d.add(el("circle", cx=-18 + (y % 36), cy=y, r=4, fill=col("chocolate", "light"),
                 stroke=col("chocolate", "dark"), stroke_width=2))
    d.save(P + "stream_cocoa")


def build():
    shop()
    cocoa_stream()
    open_bottles()
    chocolate_bar()
    pot()
    sauce()
    dish()
