"""Art of the promotion screens: the carousel banner's frame, shine and arrows, the placeholder's
button, and the more-games panel (background, head, buttons, rows, icon placeholder, loading
circle, the "new" badge and the install button).
Run: python3 promotion_art.py (writes assets/art/promotion/*.svg)."""

import math
import sys

from artkit import SW, Doc, col, el, g, highlight, rect, shadow
from parts import arrow_right, button_disc, cross_icon, stars


def carousel():
    # frame of the carousel skin: origin at the middle of its top edge, 290 x 240
    d = Doc(-145, 0, 290, 240)
    d.add(shadow(d, 0, 232, 130, 10))
    d.add(rect(d, -138, 4, 276, 228, 34, "orange", sw=SW + 0.5))
    d.add(el("rect", x=-126, y=14, width=252, height=30, rx=15, fill=col("orange", "dark"),
             opacity=0.35))
    # the well the game's picture sits in (icoCont at (-70, 44), 140 x 140)
    d.add(rect(d, -76, 40, 152, 148, 22, "cream", grad=False))
    # the name plate under it
    d.add(el("rect", x=-130, y=190, width=260, height=38, rx=19, fill=col("paper"),
             stroke=col("orange", "dark"), stroke_width=3))
    d.add(highlight(-70, 20, 50, 6, 0.35))
    d.add(stars(d, [(-112, 60), (112, 60)], r=12))
    d.save("promotion/carousel_frame")

    # a quick shine played over a newly shown game
    d = Doc(0, 0, 140, 140)
    rid = d.radial([(0, "#FFFFFF", 0.85), (0.55, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)])
    d.add(el("circle", cx=70, cy=70, r=70, fill="url(#%s)" % rid))
    d.add(stars(d, [(28, 30), (112, 40), (100, 112)], r=13))
    d.save("promotion/carousel_shine")

    for name, flip in [("arrow_right", False), ("arrow_left", True)]:
        d = Doc(-30, -40, 60, 80)
        art = arrow_right(d, 52, 60, "leaf")
        d.add(g([art], transform="scale(-1 1)" if flip else None))
        d.save("promotion/" + name)


def placeholder():
    # the editor button of the placeholder clip: the banner's own size, shown only before set-up
    d = Doc(0, 0, 800, 270)
    d.add(el("rect", x=6, y=6, width=788, height=258, rx=40, fill=col("cream"), opacity=0.6,
             stroke=col("orange"), stroke_width=6, stroke_dasharray="18 14"))
    d.save("promotion/placeholder")


def panel():
    W, H = 1280, 960
    d = Doc(0, 0, W, H)
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("sky", stops=[(0, col("sky", "light")), (1, col("sky"))])))
    for i in range(16):
        x = 50 + (i * 157) % 1180
        y = 150 + (i * 263) % 780
        d.add(el("circle", cx=x, cy=y, r=10 + (i % 4) * 5, fill="#FFFFFF", opacity=0.35))
    d.save("promotion/panel_bg")

    d = Doc(0, 0, W, 112)
    scallops = "".join("A32 32 0 0 1 %s 96 " % (x + 64) for x in range(0, W, 64))
    d.add(el("path", d="M0 0 H%s V96 H%s L0 96 Z" % (W, W), fill=col("berry")))
    d.add(el("path", d="M0 96 " + scallops + "V90 H0 Z", fill=col("berry"),
             stroke=col("berry", "dark"), stroke_width=SW))
    d.add(el("rect", x=0, y=0, width=W, height=14, fill=col("berry", "light"), opacity=0.5))
    d.add(stars(d, [(120, 50), (1060, 48), (190, 70)], r=16))
    d.save("promotion/panel_head")

    d = Doc(-45, -45, 90, 90)
    d.add(button_disc(d, 38, "tomato"))
    d.add(cross_icon(44, col("tomato", "dark")))
    d.save("promotion/panel_close")

    for name, up in [("panel_up", True), ("panel_down", False)]:
        d = Doc(-45, -45, 90, 90)
        d.add(button_disc(d, 38, "blue"))
        s = -1 if up else 1
        d.add(el("path", d="M-18 %s L18 %s L0 %s Z" % (-8 * s, -8 * s, 14 * s), fill="#FFFFFF",
                 stroke=col("blue", "dark"), stroke_width=SW, stroke_linejoin="round"))
        d.save("promotion/" + name)


def rows():
    d = Doc(0, 0, 960, 128)
    d.add(shadow(d, 480, 120, 440, 8, 0.7))
    d.add(rect(d, 4, 6, 952, 114, 30, "paper", sw=SW))
    d.add(highlight(300, 18, 200, 5, 0.5))
    d.save("promotion/row_bg")

    d = Doc(0, 0, 104, 104)
    d.add(rect(d, 2, 2, 100, 100, 20, "steel", grad=False, sw=3))
    d.add(el("circle", cx=34, cy=36, r=10, fill="#FFFFFF", opacity=0.8))
    d.add(el("path", d="M14 86 L42 54 L58 70 L72 58 L92 86 Z", fill="#FFFFFF", opacity=0.8))
    d.save("promotion/icon_skeleton")

    d = Doc(-32, -32, 64, 64)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        d.add(el("circle", cx=round(24 * math.cos(a), 2), cy=round(24 * math.sin(a), 2),
                 r=6, fill=col("blue"), opacity=round(0.25 + 0.75 * i / 7, 2)))
    d.save("promotion/loading_circle")

    d = Doc(0, 0, 130, 50)
    d.add(rect(d, 2, 2, 126, 46, 23, "tomato", sw=3))
    d.add(highlight(50, 12, 36, 4, 0.4))
    d.save("promotion/new_badge")

    # wide enough for the longest install word of the table (Polish) at a size a parent reads
    d = Doc(0, 0, 230, 80)
    d.add(shadow(d, 115, 74, 106, 8))
    d.add(rect(d, 3, 3, 224, 70, 30, "leaf", sw=SW))
    # a download mark: an arrow into a tray
    d.add(el("path", d="M28 20 V42 M18 34 L28 44 L38 34", fill="none", stroke="#FFFFFF",
             stroke_width=6, stroke_linecap="round", stroke_linejoin="round"))
    d.add(el("path", d="M16 50 H40", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round"))
    d.add(highlight(96, 16, 72, 5, 0.35))
    d.save("promotion/install_btn")


def build():
    carousel()
    placeholder()
    panel()
    rows()


if __name__ == "__main__":
    build()
    sys.exit(0)
