"""The game shell's art: screens, buttons, toggles, dialogs, privacy window, hint pictures."""

import math

from artkit import (SW, Doc, blob, cc, circle, col, ee, el, ellipse, fmt, g, highlight, line,
                    path, pp, rect, rounded_poly_path, rr, shadow, star_points, stroke_path)
from parts import (DISHES, wobbly_circle, arrow_right, braid, bun, bunting, button_disc, button_rect, cake,
                   cloud, cookie, cross_bar, cross_icon, cupcake, hand, ice_lolly, kitchen, mix,
                   note_icon, play_triangle, speaker_icon, stars, tablet, tick_icon)

W, H = 1280, 768


def full():
    return Doc(0, 0, W, H)


def centred(w, h):
    return Doc(-w / 2, -h / 2, w, h)


# ---- preloader --------------------------------------------------------------------------------

def preloader():
    d = full()
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("sky", stops=[(0, col("sky", "light")), (1, col("sky"))])))
    for i, (x, y, s) in enumerate([(160, 130, 1.1), (1050, 110, 0.9), (620, 80, 0.7),
                                   (300, 620, 0.8), (1000, 640, 1.0)]):
        d.add(cloud(x, y, s, 0.9))
    # a whisk and a bowl in the middle, above where the bar goes
    d.add(shadow(d, 640, 440, 170, 24))
    # whisk leaning in the bowl, dough peeking over the rim
    d.add(rect(d, 700, 150, 18, 110, 9, "wood"))
    for k in (-1, 0, 1):
        d.add(stroke_path("M%d 258 Q%d 330 709 336 Q%d 330 %d 258" % (
            700 - 6 * k, 672 - 10 * k, 746 + 10 * k, 718 + 6 * k), col("steel", "dark"), 4))
    d.add(path(d, "M500 300 Q540 250 600 262 Q640 236 690 258 Q760 250 780 300 Z", "dough"))
    d.add(path(d, "M470 300 L810 300 Q800 440 640 440 Q480 440 470 300 Z", "rose"))
    d.add(el("rect", x=455, y=286, width=370, height=30, rx=15, fill=col("rose", "light"),
             stroke=col("rose", "dark"), stroke_width=SW))
    d.add(highlight(540, 350, 34, 12, 0.4, 20))
    d.add(stars(d, [(380, 250), (900, 230), (330, 400), (950, 380)], r=18))
    d.save("shell/preloader_bg")

    # bar frame: registered at the left end of the track's centre line; the track is 640 long
    d = Doc(-30, -45, 700, 90)
    d.add(shadow(d, 320, 34, 330, 12))
    d.add(rect(d, -24, -36, 688, 72, 36, "white"))
    d.add(el("rect", x=0, y=-22, width=640, height=44, rx=22, fill=col("cream"),
             stroke=col("cream", "dark"), stroke_width=3))
    d.save("shell/loadbar_frame")
    d = Doc(0, -22, 640, 44)
    d.add(el("rect", x=1.75, y=-20, width=636.5, height=40, rx=20,
             fill="url(#%s)" % d.grad("leaf"), stroke=col("leaf", "dark"), stroke_width=SW))
    d.add(el("rect", x=14, y=-13, width=612, height=8, rx=4, fill="#FFFFFF", opacity=0.4))
    d.save("shell/loadbar_fill")


# ---- title and mode select --------------------------------------------------------------------

def title():
    d = full()
    d.add(kitchen(d, "peach", "tomato", variant=0))
    d.add(bunting(-20, 1300, 10, ["tomato", "sunflower", "leaf", "blue", "berry", "rose"],
                  sag=30, n=16))
    # a big table with a tablecloth, dishes on top
    d.add(shadow(d, 640, 750, 560, 26))
    d.add(rect(d, 170, 600, 40, 150, 14, "wood"))
    d.add(rect(d, 1070, 600, 40, 150, 14, "wood"))
    cloth = "M100 560 L1180 560 L1180 640"
    for i in range(12, 0, -1):
        x0 = 100 + 1080 * i / 12
        x1 = 100 + 1080 * (i - 1) / 12
        cloth += " Q%s 690 %s 640" % (fmt((x0 + x1) / 2), fmt(x1))
    cloth += " Z"
    d.add(path(d, cloth, "tomato"))
    for i in range(12):
        d.add(el("circle", cx=145 + i * 90, cy=622, r=11, fill="#FFFFFF", opacity=0.7))
    d.add(el("rect", x=96, y=548, width=1088, height=24, rx=12, fill=col("tomato", "light"),
             stroke=col("tomato", "dark"), stroke_width=SW))
    dishes = [(cake, 255, 488, 1.0), (cupcake, 445, 500, 0.85), (cookie, 835, 530, None),
              (ice_lolly, 1010, 472, 0.8), (bun, 1120, 520, 0.55)]
    for fn, x, y, s in dishes:
        d.add(shadow(d, x, 558, 80, 10))
        if fn is cookie:
            d.add(ellipse(d, x, 550, 110, 20, "white"))
            for dx, dy, sd in ((-30, 10, 2), (35, 5, 4), (0, -12, 3)):
                d.add(g(cookie(d, 55, seed=sd), transform="translate(%d %d) scale(1 0.55)" % (
                    x + dx, y + dy)))
        else:
            d.add(g(fn(d, s), transform="translate(%d %d)" % (x, y)))
    d.add(stars(d, [(90, 150), (1180, 170), (600, 340), (720, 250), (70, 420), (1210, 420)],
                r=16))
    d.save("shell/title_bg")


def modeselect():
    d = full()
    d.add(el("rect", x=0, y=0, width=W, height=H,
             fill="url(#%s)" % d.grad("mint", stops=[(0, col("mint", "light")),
                                                      (1, col("mint"))])))
    for yy in range(0, H + 80, 96):
        for xx in range((yy // 96 % 2) * 64, W + 64, 128):
            d.add(el("circle", cx=xx, cy=yy, r=22, fill="#FFFFFF", opacity=0.45))
    d.add(bunting(-20, 1300, 0, ["sunflower", "blue", "rose", "leaf", "orange", "berry"],
                  sag=26, n=16))
    # a light tablecloth band that the recipe buttons stand on
    for row_y in (300, 600):
        d.add(el("rect", x=60, y=row_y, width=1160, height=36, rx=18, fill=col("cream"),
                 stroke=col("cream", "dark"), stroke_width=SW))
    d.save("shell/modeselect_bg")


MODE_COLORS = ["sunflower", "blue", "rose", "berry", "orange", "leaf"]


def mode_buttons():
    specs = [("cookie", lambda d: g(cookie(d, 70), transform="translate(0 6)")),
             ("ice", lambda d: g(ice_lolly(d, 0.78), transform="translate(0 6) rotate(12)")),
             ("cake", lambda d: g(cake(d, 0.85), transform="translate(0 14)")),
             ("cupcake", lambda d: g(cupcake(d, 0.85), transform="translate(0 20)")),
             ("bun", lambda d: g(bun(d, 0.9), transform="translate(0 8)")),
             ("braid", lambda d: g(braid(d, 0.76), transform="translate(-4 2) rotate(-8)"))]
    for i, (_name, draw) in enumerate(specs):
        d = centred(260, 260)
        c = MODE_COLORS[i]
        d.add(shadow(d, 0, 112, 110, 18))
        d.add(rect(d, -110, -110, 220, 220, 48, c))
        d.add(el("rect", x=-94, y=-94, width=188, height=188, rx=38, fill=col("frost"),
                 stroke=col(c, "dark"), stroke_width=3))
        d.add(highlight(-40, -80, 40, 8, 0.6))
        d.add(draw(d))
        d.save("shell/mode%d" % (i + 1))


# ---- kitchens ---------------------------------------------------------------------------------

KITCHENS = [("cream", "tomato", "wood"), ("mint", "blue", "steel"), ("pink", "rose", "wood"),
            ("lavender", "berry", "wood"), ("sky", "orange", "wood"), ("lemon", "leaf", "steel")]


def backgrounds():
    for i, (wall, accent, counter) in enumerate(KITCHENS):
        d = full()
        d.add(kitchen(d, wall, accent, variant=i, counter=counter))
        d.save("shell/bg%d" % (i + 1))


# ---- curtain ----------------------------------------------------------------------------------

def curtain():
    # registered at its centre: it covers the stage at (662, 354) and rests above it at
    # (662, -995)
    cw, ch = 1340, 1500
    d = Doc(-cw / 2, -ch / 2, cw, ch)
    d.body.append('<g transform="translate(%s %s)">' % (fmt(-cw / 2), fmt(-ch / 2)))
    red, dark, light = col("tomato"), col("tomato", "dark"), col("tomato", "light")
    gid = d.uid("c")
    d.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0" spreadMethod="repeat" '
                  'gradientUnits="userSpaceOnUse" gradientTransform="scale(160 1)">'
                  '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, dark, light,
                                                                             dark))
    # cloth with a scalloped hem
    hem = "M0 0 L%d 0 L%d %d" % (cw, cw, ch - 60)
    n = 17
    for i in range(n, 0, -1):
        x0 = cw * i / n
        x1 = cw * (i - 1) / n
        hem += " Q%s %s %s %s" % (fmt((x0 + x1) / 2), fmt(ch + 20.0), fmt(x1), fmt(ch - 60.0))
    hem += " Z"
    d.add(el("path", d=hem, fill="url(#%s)" % gid, stroke=dark, stroke_width=SW * 2))
    d.add(el("path", d=hem, fill=red, opacity=0.35))
    # gold trim along the hem
    trim = "M0 %d" % (ch - 100)
    for i in range(n):
        x0 = cw * i / n
        x1 = cw * (i + 1) / n
        trim += " Q%s %s %s %s" % (fmt((x0 + x1) / 2), fmt(ch - 20.0), fmt(x1), fmt(ch - 100.0))
    d.add(stroke_path(trim, col("sunflower", "dark"), 22 + 2 * SW))
    d.add(stroke_path(trim, col("sunflower"), 22))
    # stars sewn on the cloth
    for j, yy in enumerate(range(200, ch - 200, 260)):
        for i in range(5):
            x = 128 + i * 256 + (128 if j % 2 else 0)
            if x > cw - 40:
                continue
            d.add(path(d, rounded_poly_path(star_points(x, yy, 30, 14), 3), "sunflower",
                       grad=False))
    d.body.append("</g>")
    d.save("shell/curtain")


# ---- buttons and toggles ----------------------------------------------------------------------

def buttons():
    d = centred(300, 300)
    d.add(button_disc(d, 125, "leaf"))
    d.add(play_triangle(130, col("leaf", "dark")))
    d.save("shell/play_btn")

    # privacy: a shield on a small round button
    d = centred(130, 130)
    d.add(button_disc(d, 55, "blue"))
    dk = col("blue", "dark")
    shield = "M0 -34 Q18 -24 32 -24 Q32 12 0 36 Q-32 12 -32 -24 Q-18 -24 0 -34 Z"
    d.add(el("path", d=shield, fill="#FFFFFF", stroke=dk, stroke_width=SW,
             stroke_linejoin="round"))
    d.add(stroke_path("M-12 0 L-3 10 L14 -10", col("leaf", "dark"), 7))
    d.save("shell/privacy_btn")

    # language: a globe
    d = centred(130, 130)
    d.add(button_disc(d, 55, "leaf"))
    dk = col("leaf", "dark")
    bd = col("blue", "dark")
    d.add(el("circle", cx=0, cy=0, r=34, fill=col("blue", "light"), stroke=dk, stroke_width=SW))
    d.add(el("path", d="M-26 -20 Q-14 -30 -2 -24 Q2 -12 -8 -6 Q-4 8 -14 16 Q-26 10 -30 -4 Z",
             fill=col("sunflower", "light"), stroke=dk, stroke_width=3, stroke_linejoin="round"))
    d.add(el("path", d="M8 -14 Q22 -20 30 -6 Q30 12 18 26 Q8 20 10 8 Q2 0 8 -14 Z",
             fill=col("sunflower", "light"), stroke=dk, stroke_width=3, stroke_linejoin="round"))
    d.add(stroke_path("M0 -34 Q-20 0 0 34 Q20 0 0 -34 M-33 -8 Q0 -2 33 -8 M-31 12 Q0 18 31 12",
                      bd, 3, opacity=0.6))
    d.add(highlight(-12, -20, 10, 5, 0.5, -30))
    d.save("shell/language_btn")

    # next: a big arrow; its shadow close under it, so that at the game page's place for it
    # (680, 88 above the stage's bottom) the shadow stays on the stage
    d = centred(240, 200)
    d.add(shadow(d, 0, 74, 100, 10))
    d.add(arrow_right(d, 200, 150, "orange"))
    d.add(highlight(-30, -18, 50, 7, 0.45))
    d.save("shell/next_btn")

    # more games: four little game tiles; a little smaller than the box, so that the game page's
    # place for it, 57 below the stage's top, keeps it whole
    d = centred(140, 140)
    d.add(shadow(d, 0, 58, 54, 10))
    d.add(rect(d, -52, -52, 104, 104, 26, "berry"))
    for (x, y), c in zip([(-32, -32), (4, -32), (-32, 4), (4, 4)],
                         ["sunflower", "tomato", "leaf", "blue"]):
        d.add(rect(d, x, y, 28, 28, 8, c, sw=3))
        d.add(highlight(x + 10, y + 7, 7, 3, 0.55))
    d.save("shell/more_btn")

    # toggles
    for name, c, icon in [("music_on", "rose", "note"), ("music_off", "rose", "note_x"),
                          ("sound_on", "blue", "speaker"), ("sound_off", "blue", "speaker_x")]:
        d = centred(120, 120)
        d.add(button_disc(d, 50, c))
        dk = col(c, "dark")
        if icon.startswith("note"):
            d.add(note_icon(64, dk))
        else:
            d.add(g(speaker_icon(72, dk, waves=(icon == "speaker")), transform="translate(4 0)"))
        if icon.endswith("_x"):
            d.add(cross_bar(64, dk))
        d.save("shell/" + name)


# ---- dialogs ----------------------------------------------------------------------------------

def panel(d, w, h, name="cream", border="sunflower"):
    return [shadow(d, w / 2, h - 6, w * 0.48, 28),
            rect(d, 8, 8, w - 16, h - 16, 60, border, sw=SW + 1),
            el("rect", x=36, y=36, width=w - 72, height=h - 72, rx=40,
               fill="url(#%s)" % d.grad(name), stroke=col(border, "dark"), stroke_width=3)]


def dialogs():
    pw, ph = 1269, 765
    # leave panel: caption area at the top, Yes at lower left, No at lower right
    d = Doc(0, 0, pw, ph)
    d.add(panel(d, pw, ph))
    d.add(el("rect", x=140, y=36, width=pw - 280, height=190, rx=36, fill="#FFFFFF",
             opacity=0.6))
    d.add(stars(d, [(90, 90), (pw - 90, 90)], r=26))
    d.save("shell/leave_panel")
    for name, c, icon in [("leave_yes", "leaf", tick_icon), ("leave_no", "tomato", cross_icon)]:
        d = centred(200, 200)
        d.add(button_disc(d, 80, c))
        d.add(g(icon(100, col(c, "dark")), transform="translate(0 -3)"))
        d.save("shell/" + name)
    # resume panel: a big play sign in the middle, caption area above it
    d = Doc(0, 0, pw, ph)
    d.add(panel(d, pw, ph, "sky", "blue"))
    d.add(el("rect", x=140, y=50, width=pw - 280, height=160, rx=36, fill="#FFFFFF",
             opacity=0.6))
    d.add(g(button_disc(d, 105, "leaf"), transform="translate(%s 330)" % fmt(pw / 2)))
    d.add(g([play_triangle(115, col("leaf", "dark"))],
            transform="translate(%s 330)" % fmt(pw / 2)))
    d.save("shell/resume_panel")


def privacy():
    # window registered at its centre; the text shows between y -340 and 340. The close button
    # stands in the left margin and the scroll track in the right one, so that at the stage's
    # centre neither comes near the toggles of the top right corner.
    ww, wh = 960, 760
    d = centred(ww, wh)
    d.add(rect(d, -ww / 2 + 6, -wh / 2 + 6, ww - 12, wh - 12, 50, "blue", sw=SW + 1))
    d.add(el("rect", x=-ww / 2 + 104, y=-wh / 2 + 30, width=ww - 208, height=wh - 60, rx=30,
             fill=col("paper"), stroke=col("blue", "dark"), stroke_width=3))
    d.save("shell/privacy_window")
    # scroll track: registered at its centre, runs from knob y -260 to 295
    d = Doc(-24, -300, 48, 640)
    d.add(el("rect", x=-14, y=-284, width=28, height=604, rx=14, fill=col("sky"),
             stroke=col("blue", "dark"), stroke_width=3))
    d.save("shell/privacy_track")
    d = centred(70, 70)
    d.add(rect(d, -24, -26, 48, 52, 20, "sunflower"))
    for yy in (-8, 0, 8):
        d.add(line(-10, yy, 10, yy, col("sunflower", "dark"), 3))
    d.save("shell/privacy_knob")
    d = centred(120, 120)
    d.add(button_disc(d, 46, "tomato"))
    d.add(cross_icon(62, col("tomato", "dark")))
    d.save("shell/privacy_close")


# ---- hint hand and gesture pictures -----------------------------------------------------------

def hint_hand():
    d = Doc(-70, -20, 190, 290)
    d.add(hand(d))
    d.save("shell/hint_hand")
    d = Doc(-70, -20, 190, 290)
    d.add(hand(d, pressed=True))
    d.save("shell/hint/hand_press")


def curved_arrow(d, r, a0, a1, name="sunflower", width=22):
    """A thick arc arrow around the origin from angle a0 to a1 (degrees), head at a1."""
    pts_out, pts_in = [], []
    steps = 18
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts_out.append((r + width / 2, a))
        pts_in.append((r - width / 2, a))
    def xy(rr_, a):
        return rr_ * math.cos(a), rr_ * math.sin(a)
    dd = "M%s %s" % tuple(fmt(v) for v in xy(*pts_out[0]))
    for p in pts_out[1:]:
        dd += " L%s %s" % tuple(fmt(v) for v in xy(*p))
    a = math.radians(a1)
    sgn = 1 if a1 > a0 else -1
    tip = math.radians(a1 + sgn * 16)
    dd += " L%s %s" % tuple(fmt(v) for v in xy(r + width * 1.3, a))
    dd += " L%s %s" % tuple(fmt(v) for v in xy(r, tip))
    dd += " L%s %s" % tuple(fmt(v) for v in xy(r - width * 1.3, a))
    for p in reversed(pts_in):
        dd += " L%s %s" % tuple(fmt(v) for v in xy(*p))
    dd += " Z"
    return path(d, dd, name, sw=SW)


def gesture_hints():
    # a tablet (the device of the tilt and shake hints), centred
    d = centred(340, 250)
    d.add(tablet(d))
    d.add(el("circle", cx=-20, cy=-4, r=26, fill=col("sunflower"), stroke=col("sunflower", "dark"),
             stroke_width=3))
    d.save("shell/hint/device_body")
    # hands holding the tablet at its sides
    for side, sx in (("left", -1), ("right", 1)):
        d = centred(120, 160)
        parts = [rr(-34, -56, 68, 112, 30), ee(sx * -22, -30, 18, 14), ee(sx * -22, 0, 18, 14),
                 ee(sx * -22, 30, 18, 14)]
        d.add(blob(d, parts, "skin", grad_span=(-60, 60)))
        d.add(rect(d, -24, 50, 48, 28, 12, "blue"))
        d.save("shell/hint/device_hand_" + side)
    # curved arrows for tilting (registered at the centre of their circle)
    d = centred(420, 420)
    d.add(curved_arrow(d, 170, -130, -50))
    d.save("shell/hint/arrow_tilt")
    d = centred(420, 420)
    d.add(curved_arrow(d, 170, -50, -130))
    d.save("shell/hint/arrow_tilt_back")
    # shake: a two-headed straight arrow and motion marks
    d = centred(420, 100)
    pts = [(-200, 0), (-150, -40), (-150, -16), (150, -16), (150, -40), (200, 0), (150, 40),
           (150, 16), (-150, 16), (-150, 40)]
    d.add(path(d, rounded_poly_path(pts, 6), "sunflower"))
    d.save("shell/hint/arrow_shake")
    d = centred(80, 200)
    for i, yy in enumerate((-60, 0, 60)):
        d.add(stroke_path("M%d %d Q0 %d %d %d" % (-20, yy - 24, yy, -20, yy + 24),
                          col("sunflower", "dark"), 14 + 2 * SW))
        d.add(stroke_path("M%d %d Q0 %d %d %d" % (-20, yy - 24, yy, -20, yy + 24),
                          col("sunflower"), 14))
    d.save("shell/hint/shake_marks")
    # holding down: rings around the fingertip (registered at the centre)
    d = centred(220, 220)
    for r_, a in ((40, 0.9), (70, 0.6), (100, 0.35)):
        d.add(el("circle", cx=0, cy=0, r=r_, fill="none", stroke=col("sunflower"),
                 stroke_width=12, opacity=a))
    d.save("shell/hint/press_rings")
    # a tap burst (short rays)
    d = centred(200, 200)
    for i in range(8):
        a = math.radians(i * 45)
        x0, y0, x1, y1 = 50 * math.cos(a), 50 * math.sin(a), 88 * math.cos(a), 88 * math.sin(a)
        d.add(line(x0, y0, x1, y1, col("sunflower", "dark"), 14 + 2 * SW))
        d.add(line(x0, y0, x1, y1, col("sunflower"), 14))
    d.save("shell/hint/tap_burst")
    # a piece to tap (a fruit slice / dough piece), centred
    d = centred(140, 140)
    d.add(shadow(d, 0, 48, 52, 10))
    d.add(path(d, "M-56 20 A56 56 0 0 1 56 20 Z", "leaf"))
    d.add(path(d, "M-44 18 A44 44 0 0 1 44 18 Z", "tomato", grad=False, sw=2.5))
    for x, y in ((-20, 4), (0, -14), (20, 4)):
        d.add(el("ellipse", cx=x, cy=y, rx=3.5, ry=6, fill=col("chocolate", "dark")))
    d.save("shell/hint/piece")
    # the blender, with its button at (0, 60) relative to the body's centre
    d = Doc(-110, -200, 220, 330)
    d.add(shadow(d, 0, 118, 100, 14))
    d.add(path(d, "M-70 -180 L70 -180 L50 10 L-50 10 Z", "glass"))
    d.add(el("path", d="M-62 -100 L62 -100 L50 8 L-50 8 Z", fill=col("rose"), opacity=0.7))
    d.add(highlight(-40, -110, 8, 50, 0.55))
    d.add(rect(d, -80, -196, 160, 28, 12, "dark"))
    d.add(rect(d, -80, 4, 160, 112, 30, "tomato"))
    d.save("shell/hint/blender")
    d = centred(90, 90)
    d.add(circle(d, 0, 0, 30, "sunflower"))
    d.add(highlight(-8, -10, 12, 6, 0.6))
    d.save("shell/hint/blender_button")
    # an egg (for the egg shake hint)
    d = centred(140, 170)
    d.add(shadow(d, 0, 70, 48, 10))
    d.add(path(d, "M0 -68 C38 -68 56 -10 56 18 C56 50 30 68 0 68 C-30 68 -56 50 -56 18 "
               "C-56 -10 -38 -68 0 -68 Z", "frost"))
    d.add(highlight(-20, -30, 10, 18, 0.7, 20))
    d.save("shell/hint/egg")
    # spraying: a can with a nozzle, and the mist
    d = Doc(-70, -150, 140, 290)
    d.add(shadow(d, 0, 128, 60, 10))
    d.add(rect(d, -46, -80, 92, 200, 24, "berry"))
    d.add(rect(d, -30, -118, 60, 44, 14, "steel"))
    d.add(rect(d, -14, -144, 40, 30, 10, "white"))
    d.add(el("rect", x=-46, y=0, width=92, height=40, fill=col("sunflower"), opacity=0.9))
    d.add(highlight(-26, -20, 8, 60, 0.4))
    d.save("shell/hint/spray_can")
    d = Doc(0, -80, 220, 160)
    for i, (x, y, r_) in enumerate([(30, 0, 10), (70, -24, 12), (70, 24, 12), (112, 0, 14),
                                    (120, -46, 12), (120, 46, 12), (164, -22, 16),
                                    (164, 26, 16), (196, 0, 14)]):
        d.add(el("circle", cx=x, cy=y, r=r_, fill=col("white"), stroke=col("sky", "dark"),
                 stroke_width=3, opacity=0.9))
    d.save("shell/hint/spray_mist")
    # stirring: a bowl seen from above with a swirl, and a spoon
    d = centred(300, 220)
    d.add(shadow(d, 0, 90, 140, 16))
    d.add(ellipse(d, 0, 0, 130, 90, "blue"))
    d.add(el("ellipse", cx=0, cy=-6, rx=104, ry=68, fill=col("dough"), stroke=col("blue", "dark"),
             stroke_width=3))
    d.add(stroke_path("M-50 -6 Q-40 -44 10 -40 Q60 -34 50 0 Q40 30 0 26 Q-30 22 -24 -4 "
                      "Q-18 -20 4 -18", col("dough", "dark"), 6))
    d.save("shell/hint/stir_bowl")
    d = Doc(-30, -220, 60, 250)
    d.add(rect(d, -10, -210, 20, 180, 10, "wood"))
    d.add(ellipse(d, 0, -14, 22, 34, "wood"))
    d.save("shell/hint/spoon")
    # the pan tool (a spatula), tip at the origin
    d = Doc(-50, -260, 100, 280)
    d.add(rect(d, -40, -70, 80, 80, 16, "steel"))
    for x in (-16, 0, 16):
        d.add(line(x, -52, x, -10, col("steel", "dark"), 4))
    d.add(rect(d, -8, -250, 16, 186, 8, "chocolate"))
    d.save("shell/hint/pan_tool")
    d = centred(320, 140)
    d.add(shadow(d, 0, 50, 140, 14))
    d.add(rect(d, 100, -16, 120, 32, 14, "dark"))
    d.add(ellipse(d, -20, 0, 130, 50, "dark"))
    d.add(el("ellipse", cx=-20, cy=-4, rx=108, ry=36, fill=col("dark", "light"),
             stroke=col("dark", "dark"), stroke_width=3))
    d.save("shell/hint/pan")
    # biting: a cookie whole and bitten, and the open mouth
    d = centred(200, 200)
    d.add(cookie(d, 80))
    d.save("shell/hint/bite_whole")
    d = centred(200, 200)
    mid = d.uid("m")
    bites = ((58, -46, 26), (76, -12, 22), (36, -66, 20))
    d.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-100" y="-100" width="200" '
                  'height="200"><rect x="-100" y="-100" width="200" height="200" fill="#FFFFFF"/>'
                  '%s</mask>' % (mid, "".join('<circle cx="%d" cy="%d" r="%d" fill="#000000"/>'
                                              % b for b in bites)))
    # the bite's edge: outline rings first, then the cookie masked by the bites
    d.add(g(cookie(d, 80)).replace("<g>", '<g mask="url(#%s)">' % mid, 1))
    mid2 = d.uid("m")
    d.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-100" y="-100" width="200" '
                  'height="200"><path d="%s" fill="#FFFFFF"/>%s</mask>' % (
                      mid2, wobbly_circle(0, 0, 80, seed=1),
                      "".join('<circle cx="%d" cy="%d" r="%d" fill="#000000"/>' % (
                          b[0], b[1], b[2] - SW) for b in bites)))
    d.add(g([el("circle", cx=x, cy=y, r=r_, fill=col("baked", "dark")) for x, y, r_ in bites]
            ).replace("<g>", '<g mask="url(#%s)">' % mid2, 1))
    d.save("shell/hint/bite_bitten")
    d = centred(200, 160)
    d.add(ellipse(d, 0, 0, 80, 56, "tomato"))
    d.add(el("ellipse", cx=0, cy=10, rx=58, ry=34, fill=col("chocolate", "dark")))
    d.add(el("ellipse", cx=0, cy=30, rx=34, ry=14, fill=col("rose")))
    d.add(el("rect", x=-40, y=-30, width=80, height=16, rx=6, fill="#FFFFFF"))
    d.save("shell/hint/mouth")


def build():
    preloader()
    title()
    modeselect()
    mode_buttons()
    backgrounds()
    curtain()
    buttons()
    dialogs()
    privacy()
    hint_hand()
    gesture_hints()


def hint_frames():
    """One ready still per gesture hint (a poster of its parts), centred, 520 x 420."""
    from artkit import embed

    def frame():
        return centred(520, 420)

    H_ = "shell/hint/"
    d = frame()
    d.add(g([embed(d, H_ + "device_body"), embed(d, H_ + "device_hand_left", -150, 0),
             embed(d, H_ + "device_hand_right", 150, 0)], transform="rotate(-14)"))
    d.add(embed(d, H_ + "arrow_tilt", 0, 40, 0.9))
    d.save(H_ + "frame_tilt")
    d = frame()
    d.add(embed(d, H_ + "shake_marks", -215, -20, 0.9))
    d.add(g([embed(d, H_ + "shake_marks", 0, 0, 0.9)], transform="translate(215 -20) scale(-1 1)"))
    d.add(g([embed(d, H_ + "device_body"), embed(d, H_ + "device_hand_left", -150, 0),
             embed(d, H_ + "device_hand_right", 150, 0)], transform="translate(0 -30)"))
    d.add(embed(d, H_ + "arrow_shake", 0, 160, 0.9))
    d.save(H_ + "frame_shake")
    d = frame()
    d.add(embed(d, H_ + "press_rings", 0, -60))
    d.add(embed(d, H_ + "hand_press", 0, -60))
    d.save(H_ + "frame_hold")
    d = frame()
    d.add(embed(d, H_ + "piece", 0, -70, 1.5))
    d.add(embed(d, H_ + "tap_burst", 20, -60, 0.9))
    d.add(embed(d, "shell/hint_hand", 20, -60, 0.8))
    d.save(H_ + "frame_tap_piece")
    d = frame()
    d.add(embed(d, H_ + "blender", -40, -6))
    d.add(embed(d, H_ + "blender_button", -40, 54))
    d.add(embed(d, H_ + "tap_burst", -40, 54, 0.7))
    d.add(embed(d, H_ + "hand_press", -40, 54, 0.6))
    d.save(H_ + "frame_blender")
    d = frame()
    d.add(embed(d, H_ + "shake_marks", -120, 0, 0.8))
    d.add(g([embed(d, H_ + "shake_marks", 0, 0, 0.8)], transform="translate(120 0) scale(-1 1)"))
    d.add(embed(d, H_ + "egg", 0, -10, 1.2, rot=-12))
    d.add(embed(d, H_ + "arrow_shake", 0, 150, 0.7))
    d.save(H_ + "frame_egg")
    d = frame()
    d.add(embed(d, H_ + "stir_bowl", 140, 80, 0.8))
    d.add(g([arrow_right(d, 150, 70, "paper")], transform="translate(-10 -90) rotate(20)"))
    d.add(embed(d, H_ + "egg", -150, -60, 1.1))
    d.add(embed(d, "shell/hint_hand", -130, -20, 0.7))
    d.save(H_ + "frame_egg_carry")
    d = frame()
    d.add(embed(d, H_ + "spray_mist", -95, -82))
    d.add(embed(d, H_ + "spray_can", -130, 60, 1.1))
    d.add(embed(d, H_ + "hand_press", -123, -100, 0.45, rot=180))
    d.save(H_ + "frame_spray")
    d = frame()
    d.add(embed(d, H_ + "stir_bowl", 0, 60))
    d.add(embed(d, H_ + "spoon", 40, 50, 1.0, rot=20))
    d.add(embed(d, "shell/hint/arrow_tilt", 0, 160, 0.6))
    d.save(H_ + "frame_stir")
    d = frame()
    d.add(embed(d, H_ + "pan", -20, 90))
    d.add(embed(d, H_ + "pan_tool", -20, 70, 1.0, rot=30))
    d.save(H_ + "frame_pan")
    d = frame()
    d.add(embed(d, H_ + "bite_bitten", -40, -50, 1.3))
    d.add(embed(d, H_ + "tap_burst", 40, 20, 0.7))
    d.add(embed(d, "shell/hint_hand", 40, 20, 0.7))
    d.save(H_ + "frame_bite")


_build_parts = build


def build():  # noqa: F811 - the frames reuse the parts written first
    _build_parts()
    hint_frames()
