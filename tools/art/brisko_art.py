"""The brisko recipe's own art: the cooking pot (lid on, lid off, steaming), the sauce bottle
(closed, open), the portion it pours and the finished dish on its plate. The braid, the pan,
the shaker, the other bottles and the goods are the second brisko's symbols, shared.

Every item is registered at its centre and is at most 180 high, so an item placed at y 620
or higher stands fully on the stage; the pot's lid is drawn over the pot at the same origin."""

from artkit import Doc, col, el, highlight, path, rect, shadow, stroke_path
from brisko1_art import bottle, braid_parts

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


def build():
    pot()
    sauce()
    dish()
