"""Art of the advertising screens: the two loading screens, the house advertisement of the ad
stand-ins with its close button, and the rating dialog of the rating stand-in.
Run: python3 ads_art.py (writes assets/art/ads/*.svg)."""

import sys

from artkit import SW, Doc, col, el, g, rect, shadow
from parts import (button_disc, button_rect, cake, cloud, cookie, cross_icon, cupcake, ice_lolly,
                   play_triangle, stars)

W, H = 1280, 768


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


def sky(d, name):
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad(name, stops=[(0, col(name, "light")), (1, col(name))])))


def bar_plate(d):
    # a soft white plate behind the bar and the two lines (bar at (320, 560))
    d.add(el("rect", x=170, y=380, width=940, height=350, rx=60, fill="#FFFFFF", opacity=0.55))


def loading():
    # before play: sky, clouds and a cookie jar of goodies
    d = Doc(0, 0, W, H)
    sky(d, "sky")
    for x, y, s in [(150, 110, 1.0), (1090, 150, 0.9), (420, 60, 0.6), (880, 60, 0.7)]:
        d.add(cloud(x, y, s, 0.95))
    d.add(shadow(d, 640, 350, 210, 24))
    for x, y, item in [(470, 250, cookie), (640, 230, cupcake), (810, 250, cake)]:
        d.add(shadow(d, x, y + 92, 90, 14))
        d.add(g(item(d) if item is not cookie else item(d, r=80), transform="translate(%d %d)" % (x, y)))
    d.add(stars(d, [(300, 230), (980, 220), (360, 80), (930, 330)], r=20))
    bar_plate(d)
    d.save("ads/loading_bg")

    # at the breaks: a warm lemon kitchen wall with the dishes in a row
    d = Doc(0, 0, W, H)
    sky(d, "lemon")
    for i in range(9):
        c = ["tomato", "sunflower", "leaf", "blue", "rose"][i % 5]
        d.add(el("circle", cx=80 + i * 140, cy=60, r=22, fill=col(c, "light"), opacity=0.7))
    d.add(el("rect", x=0, y=330, width=W, height=30, fill=col("wood"),
             stroke=col("wood", "dark"), stroke_width=SW))
    for x, item in [(340, ice_lolly), (560, cookie), (760, cupcake), (960, cake)]:
        d.add(shadow(d, x, 330, 80, 12))
        dy = 200 if item is not ice_lolly else 200
        d.add(g(item(d) if item is not cookie else item(d, r=70), transform="translate(%d %d)" % (x, dy)))
    d.add(stars(d, [(150, 200), (1150, 210)], r=24))
    bar_plate(d)
    d.save("ads/loading_break_bg")


def house_ad():
    # our own advertisement: a big play button among the dishes on a berry-to-rose sky
    d = Doc(0, 0, W, H)
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("berry", stops=[(0, col("berry", "light")),
                                                     (1, col("rose"))])))
    for i in range(12):
        x = 60 + (i * 113) % 1180
        y = 40 + (i * 271) % 700
        d.add(el("circle", cx=x, cy=y, r=14 + (i % 3) * 6, fill="#FFFFFF", opacity=0.18))
    d.add(el("rect", x=90, y=90, width=1100, height=588, rx=70, fill=col("cream"),
             stroke=col("berry", "dark"), stroke_width=SW + 2))
    d.add(el("rect", x=130, y=130, width=1020, height=508, rx=50, fill="none",
             stroke=col("sunflower"), stroke_width=10, stroke_dasharray="2 26",
             stroke_linecap="round"))
    for x, y, item, s in [(290, 250, cupcake, 1.1), (990, 250, cake, 1.1),
                          (290, 520, cookie, 1.0), (990, 520, ice_lolly, 1.0)]:
        d.add(shadow(d, x, y + 95, 90, 14))
        inner = item(d, r=80) if item is cookie else item(d, s)
        d.add(g(inner, transform="translate(%d %d)" % (x, y)))
    d.add(g(button_disc(d, 150, "leaf"), transform="translate(640 384)"))
    d.add(g([play_triangle(150, col("leaf", "dark"))], transform="translate(640 384)"))
    d.add(stars(d, [(470, 200), (810, 200), (470, 570), (810, 570)], r=26))
    d.save("ads/house_ad")

    d = centred(120, 120)
    d.add(button_disc(d, 48, "dark"))
    d.add(g(cross_icon(56, col("dark", "dark")), transform="translate(0 0)"))
    d.save("ads/house_close")


def rating():
    # dialog panel, registered at its centre (title at y -244 to -154, message -144 to 6)
    pw, ph = 900, 560
    d = centred(pw, ph)
    d.add(shadow(d, 0, ph / 2 - 6, pw * 0.48, 26))
    d.add(rect(d, -pw / 2 + 8, -ph / 2 + 8, pw - 16, ph - 16, 60, "berry", sw=SW + 1))
    d.add(el("rect", x=-pw / 2 + 34, y=-ph / 2 + 34, width=pw - 68, height=ph - 68, rx=40,
             fill="url(#%s)" % d.grad("lavender"), stroke=col("berry", "dark"), stroke_width=3))
    d.add(stars(d, [(-370, -200), (370, -200)], r=30))
    d.add(stars(d, [(-90, 30), (-45, 30), (0, 30), (45, 30), (90, 30)], r=18))
    d.save("ads/rate_panel")
    for name, c in [("rate_btn_rate", "leaf"), ("rate_btn_later", "sunflower"),
                    ("rate_btn_never", "steel")]:
        d = centred(260, 120)
        d.add(button_rect(d, 250, 100, c, r=40))
        d.save("ads/" + name)


def build():
    loading()
    house_ad()
    rating()


if __name__ == "__main__":
    build()
    sys.exit(0)
