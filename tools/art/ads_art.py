"""Art of the advertising screens: the two loading screens, the house advertisement of the ad
stand-ins with its close button, and the rating dialog of the rating stand-in.
Run: python3 ads_art.py (writes assets/art/ads/*.svg)."""

import math
import sys

from artkit import (SW, Doc, col, el, g, line, rect, rounded_poly_path, shadow,
                    star_points)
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


def pizza(d, r=150):
    """A whole pizza seen from above: crust, sauce, cheese, pepperoni and basil."""
    out = [el("circle", cx=0, cy=0, r=r, fill=col("baked"), stroke=col("baked", "dark"),
              stroke_width=SW + 1),
           el("circle", cx=0, cy=0, r=r * 0.84, fill=col("tomato"), stroke=col("tomato", "dark"),
              stroke_width=3),
           el("circle", cx=0, cy=0, r=r * 0.76, fill=col("sunflower", "light"))]
    for i in range(6):
        a = i * 60
        out.append(line(0, 0, r * 0.84 * math.cos(math.radians(a)),
                        r * 0.84 * math.sin(math.radians(a)), col("baked", "dark"), 3))
    for x, y in ((-0.4, -0.3), (0.35, -0.4), (0.05, 0.05), (-0.3, 0.4), (0.45, 0.3), (0.0, -0.6)):
        out.append(el("circle", cx=x * r, cy=y * r, r=r * 0.13, fill=col("tomato", "dark"),
                      stroke=col("tomato", "dark"), stroke_width=2))
        out.append(el("circle", cx=x * r - r * 0.03, cy=y * r - r * 0.03, r=r * 0.04,
                      fill=col("tomato"), opacity=0.8))
    for x, y, rot in ((-0.55, 0.05, 30), (0.2, 0.55, -20), (0.55, -0.1, 70)):
        out.append(el("ellipse", cx=x * r, cy=y * r, rx=r * 0.09, ry=r * 0.05, fill=col("leaf"),
                      stroke=col("leaf", "dark"), stroke_width=2,
                      transform="rotate(%d %s %s)" % (rot, x * r, y * r)))
    return out


def house_ad():
    # A stand-in advertisement for another game, made to look like an advertisement and like
    # nothing of this game: a dark screen, a white card in a thin frame with the advertised game's
    # picture and a store-style download bar, and a corner for the "Ad" mark (its letters are
    # drawn by the game). Only the card takes the tap that counts as a click.
    d = Doc(0, 0, W, H)
    d.add(el("rect", x=0, y=0, width=W, height=H, fill=col("dark", "dark")))
    for i in range(14):
        x = 40 + (i * 97) % 1200
        y = 30 + (i * 223) % 720
        d.add(el("rect", x=x, y=y, width=26, height=26, rx=6, fill=col("dark", "light"),
                 opacity=0.25, transform="rotate(20 %d %d)" % (x, y)))
    cx0, cy0, cw, ch = 150, 104, 980, 560
    d.add(shadow(d, 640, cy0 + ch + 8, 470, 20))
    d.add(el("rect", x=cx0, y=cy0, width=cw, height=ch, rx=18, fill=col("white"),
             stroke=col("steel"), stroke_width=6))
    # the advertised game's picture on its own sky-blue field
    d.add(el("rect", x=cx0 + 30, y=cy0 + 30, width=520, height=ch - 60, rx=12,
             fill=col("blue", "light")))
    d.add(g(pizza(d, 170), transform="translate(%d %d)" % (cx0 + 290, cy0 + ch / 2)))
    d.add(stars(d, [(cx0 + 80, cy0 + 90), (cx0 + 500, cy0 + 480)], r=22))
    # the store-style block: an app tile, five rating stars, a wide download bar
    tx, ty = cx0 + 600, cy0 + 60
    d.add(rect(d, tx, ty, 150, 150, 30, "orange"))
    d.add(g(pizza(d, 52), transform="translate(%d %d)" % (tx + 75, ty + 75)))
    for i in range(5):
        d.add(el("path", d=rounded_poly_path(star_points(tx + 20 + i * 56, ty + 220, 22, 10), 2),
                 fill=col("sunflower"), stroke=col("sunflower", "dark"), stroke_width=2.5))
    bx, by, bw, bh = tx, cy0 + ch - 150, 330, 96
    d.add(el("rect", x=bx, y=by, width=bw, height=bh, rx=14, fill=col("blue", "dark")))
    d.add(el("path", d="M%d %d V%d M%d %d L%d %d L%d %d" % (
        bx + 60, by + 22, by + 62, bx + 42, by + 46, bx + 60, by + 64, bx + 78, by + 46),
        fill="none", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round",
        stroke_linejoin="round"))
    d.add(el("path", d="M%d %d H%d" % (bx + 38, by + 76, bx + 82), stroke="#FFFFFF",
             stroke_width=8, stroke_linecap="round"))
    for i in range(3):
        d.add(el("rect", x=bx + 110, y=by + 24 + i * 18, width=190 - i * 50, height=10, rx=5,
                 fill="#FFFFFF", opacity=0.85))
    # the corner badge where the game writes "Ad"
    d.add(el("rect", x=cx0 + 10, y=cy0 + 10, width=76, height=44, rx=10, fill=col("sunflower"),
             stroke=col("sunflower", "dark"), stroke_width=3))
    d.save("ads/house_ad")

    # the close button: a white disc with a dark cross, readable on the dark screen
    d = centred(120, 120)
    d.add(button_disc(d, 44, "white"))
    d.add(g(cross_icon(52, col("dark", "dark")), transform="translate(0 0)"))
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
