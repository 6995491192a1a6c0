"""The brisko recipe's cooking steps, 6 to 9: the bowl worked in three batches with the second
bowl it fills, the pan with its tools and stir meter, the oven with its trays, and the pot with
the work bowl and the plate. build() returns the clips; make_clips.py writes them.

Places are chosen so that every item stands wholly on the stage at the positions the steps
give, and so that the hint cards at the top left (x 80 to 320, y 160 to 340) cover nothing the
child works with. Items wait wholly off the stage until they slide in."""

import clipkit

G = "cookie/goods/"
A = "brisko/"
B1 = "brisko1/"
CLIPS = []

# step 6: the bowl in the middle, the second bowl on the right, the sources on the left; item2
# and item3 take turns at one spot, coming up from below the stage and going back down
BOWL6_AT, BOWL6_WAIT = (560, 470), (-300, 470)
BOWL1_6_AT = (1080, 560)
ITEM1_6_AT, ITEM1_6_WAIT = (170, 620), (-200, 620)
SPOT6 = (850, 640)
ITEM2_6_WAIT, ITEM3_6_WAIT = (SPOT6[0], 860), (SPOT6[0], 890)

# step 7: the pan and its places
PAN_AT, PAN_WAIT = (670, 560), (670, 1000)
ITEM1_7_AT, ITEM1_7_WAIT = (200, 578), (-200, 578)
ITEM2_7_WAIT = (1731, 600)
ITEM3_7_WAIT = (1731, 580)
LOADER_AT = (1190, 480)  # the stir meter, right of the tools' places, under the page's buttons

# step 8: the oven on the left, the switch 200 right of its origin, the tray's place right
OVEN_AT = (420, 460)
SWITCH = (200, 20)  # from the oven: the hint at (620, 458) touches the switch's top
PLACE8 = (1036, 600)  # the tray's place outside the oven; the hint at (1036, 483) above it
TRAY8_SCALE = 0.7

# step 9: the pot, the brush, and on the second scene the board, the work bowl and the plate;
# the work bowl's art stands 380 right of and 110 above its origin, so that the hint hand, 380
# right of and 120 above the origin, points into the bowl
POT_AT, POT_WAIT = (666, 591), (-400, 591)
ITEM1_9_WAIT = (1600, 612)
WORK_AT = (260, 650)
WORK_ART_DX, WORK_ART_DY = 380, -110
ITEM2_9_AT = (190, 610)
BOWL1_9_AT = (1060, 610)


class Clip(clipkit.Clip):
    def __init__(self, name, frames=1, labels=None):
        super().__init__(name, frames, labels)
        CLIPS.append(self)


def stop_call(name, on="parent"):
    return ["stop", {"call": name, "on": on}]


def snd(sound_id):
    return {"sound": sound_id}


def frames_clip(name, frames, touch=1.0, shadow=None, shadow_y=60):
    """An item of several frames, one symbol a frame, over an invisible touch pad of 100 x 100
    times `touch`."""
    c = Clip(name, len(frames))
    c.place("kit.hitarea", "touch", scaleX=touch, scaleY=touch)
    if shadow:
        c.place("kit.shadow", shadow, y=shadow_y)
    c.layer([(k, sym, None, dict(state), False) for k, (sym, state) in enumerate(frames, 1)])
    c.script(1, "stop")
    return c


def screen(name, children, frames=1, labels=None):
    c = Clip(name, frames, labels)
    for symbol, inst, x, y, *state in children:
        c.place(symbol, inst, x=x, y=y, **(state[0] if state else {}))
    return c


def finish_screen(c):
    c.place("kit.hand", "hand_mc", x=640, y=-300)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")
    return c


def fade_clip():
    # a cream cover that ends clear: played from frame 2 at a cut, resting blank on frame 1
    f = Clip("brisko.fade", 17)
    f.layer([(1, None, None, {}, False),
             (2, A + "fade", None, {"alpha": 1}, True),
             (16, A + "fade", None, {"alpha": 0}, False),
             (17, None, None, {}, False)])
    f.script(1, "stop")
    f.script(17, "stop")


# ---------------------------------------------------------------- step 6: three batches

BATCHES = [(2, 2, 20, 21, 49), (51, 52, 71, 72, 99), (101, 102, 121, 122, 149)]


def level6():
    c = Clip("brisko.l6.bowl", 150)
    c.place("kit.hitarea", "bowlhit", x=0, y=-10, scaleX=3.4, scaleY=2.4)
    c.place("cookie/bowl_back")
    for first, piece, item2_end, mix_from, mix_end in BATCHES:
        # the piece falls in, the dough fill rises with the raisins, the butter melts in the mix
        ball = {"y": 0, "scaleX": 0.7, "scaleY": 0.7}
        c.layer([(1, None, None, {}, False)] +
                ([(first, "cookie/dough_ball", None, dict(ball, y=-90), True)]
                 if first < piece else []) +
                [(piece, "cookie/dough_ball", None, ball, False),
                 (piece + 6, None, None, {}, False)])
        c.layer([(1, None, None, {}, False),
                 (piece + 1, "cookie/bowl_fill_dough", None,
                  {"y": 14, "scaleX": 0.5, "scaleY": 0.5}, True),
                 (piece + 6, "cookie/bowl_fill_dough", None,
                  {"y": 8, "scaleX": 0.7, "scaleY": 0.7}, False),
                 (piece + 7, B1 + "bowl_fill_dough_raisins", None,
                  {"y": 8, "scaleX": 0.7, "scaleY": 0.7}, True),
                 (mix_end, B1 + "bowl_fill_dough_raisins", None,
                  {"y": 2, "scaleX": 0.85, "scaleY": 0.85}, False),
                 (mix_end + 1, None, None, {}, False)])
        c.layer([(1, None, None, {}, False),
                 (piece + 1, B1 + "goods/raisins", None,
                  {"x": 110, "y": -170, "scaleX": 0.8, "scaleY": 0.8}, True),
                 (piece + 8, B1 + "goods/raisins", None, {"rotation": -100}, True),
                 (item2_end - 2, B1 + "goods/raisins", None, {"rotation": -100, "alpha": 0},
                  False),
                 (item2_end - 1, None, None, {}, False)])
        c.layer([(1, None, None, {}, False),
                 (mix_from, G + "butter", None, {"x": 10, "y": -20, "scaleX": 0.55,
                                                 "scaleY": 0.55}, True),
                 (mix_end - 6, G + "butter", None, {"scaleX": 0.05, "scaleY": 0.05,
                                                    "alpha": 0}, False),
                 (mix_end - 5, None, None, {}, False)])
        # the spoon swings while the batch is mixed
        spoon = [(1, None, None, {}, False)]
        f, side = mix_from, -1
        while f < mix_end:
            spoon.append((f, "cookie/spoon", None, {"x": 70 * side, "y": -20,
                                                    "rotation": 18 * side}, True))
            f += 5
            side = -side
        spoon.append((mix_end, "cookie/spoon", None, {"x": 0, "y": -20, "rotation": 0}, False))
        spoon.append((mix_end + 1, None, None, {}, False))
        c.layer(spoon)
    c.place("cookie/bowl_front")
    c.script(1, "stop")
    for f in (2, 20, 49, 52, 71, 99, 102, 121, 149):
        c.script(f, *stop_call("tweenfun"))
    for f in (21, 72, 122):
        c.script(f, *stop_call("mixCallFun"))
    for f in (50, 100, 150):
        c.script(f, "stop")
    # the second bowl fills with one ball a batch
    b = Clip("brisko.l6.bowl1", 4)
    b.place("kit.hitarea", "touch", y=60, scaleX=2.6, scaleY=1.6)
    b.place("cookie/bowl_back", scaleX=0.75, scaleY=0.75)
    for k, (x, y) in enumerate([(-56, 2), (56, 2), (0, -16)], 2):
        b.place(A + "dough_ball_raisins", first=k, x=x, y=y, scaleX=0.8, scaleY=0.8)
    b.place("cookie/bowl_front", scaleX=0.75, scaleY=0.75)
    b.script(1, "stop")
    frames_clip("brisko.l6.item1", [(A + "dough_board%d" % k, {}) for k in range(1, 5)], 1.4)
    frames_clip("brisko.l6.item2", [(B1 + "goods/raisins", {})] * 4, 1.1)
    frames_clip("brisko.l6.item3", [(G + "butter", {})], 1.1)
    frames_clip("brisko.l6.obj1", [("cookie/dough_ball", {"scaleX": 0.8, "scaleY": 0.8})] * 4)
    frames_clip("brisko.l6.obj2", [(A + "dough_ball_raisins", {})] * 4)
    finish_screen(screen("brisko.level6", [
        ("brisko.l6.bowl", "bowl", BOWL6_WAIT[0], BOWL6_WAIT[1]),
        ("brisko.l6.bowl1", "bowl1", BOWL1_6_AT[0], BOWL1_6_AT[1]),
        ("brisko.l6.item1", "item1", ITEM1_6_WAIT[0], ITEM1_6_WAIT[1]),
        ("brisko.l6.item2", "item2", ITEM2_6_WAIT[0], ITEM2_6_WAIT[1]),
        ("brisko.l6.item3", "item3", ITEM3_6_WAIT[0], ITEM3_6_WAIT[1]),
        ("brisko.l6.obj1", "obj1", ITEM1_6_AT[0], ITEM1_6_AT[1], {"visible": False}),
        ("brisko.l6.obj2", "obj2", BOWL6_AT[0], BOWL6_AT[1], {"visible": False})]))


# ---------------------------------------------------------------- step 7: the pan

PIECES = [(2, 7, 30), (37, 37, 60), (63, 63, 86), (89, 89, 111)]  # shown, melting from, gone
BUBBLES = [(170, 175, -60, 0), (176, 179, 50, -10), (180, 184, -10, 20), (185, 186, 80, 15),
           (187, 187, -90, 10), (188, 189, 20, -20)]


def level7():
    c = Clip("brisko.l7.pan", 189)
    c.place(A + "big_pan")
    c.place("kit.hitarea", "bowlhit", x=0, y=0, scaleX=4.0, scaleY=1.7)
    # the milk poured in twice, melting into the chocolate, which turns into the glossy sauce
    c.layer([(1, None, None, {}, False),
             (3, A + "pan_fill_milk", None, {"y": 6, "scaleX": 0.3, "scaleY": 0.3}, True),
             (7, A + "pan_fill_milk", None, {"scaleX": 0.9, "scaleY": 0.9}, True),
             (30, A + "pan_fill_milk", None, {"alpha": 0}, False),
             (31, None, None, {}, False),
             (115, A + "pan_fill_milk", None, {"y": 6, "scaleX": 0.3, "scaleY": 0.3}, True),
             (119, A + "pan_fill_milk", None, {"scaleX": 0.95, "scaleY": 0.95}, True),
             (168, A + "pan_fill_milk", None, {"alpha": 0}, False),
             (169, None, None, {}, False)])
    c.layer([(1, None, None, {}, False),
             (7, A + "pan_fill_melt", None, {"y": 6, "scaleX": 0.5, "scaleY": 0.5, "alpha": 0},
              True),
             (30, A + "pan_fill_melt", None, {"scaleX": 0.95, "scaleY": 0.95, "alpha": 1},
              False)])
    c.layer([(1, None, None, {}, False),
             (119, A + "pan_fill_sauce", None, {"y": 6, "scaleX": 0.95, "scaleY": 0.95,
                                                "alpha": 0}, True),
             (168, A + "pan_fill_sauce", None, {"alpha": 1}, False)])
    for k, (shown, melt, gone) in enumerate(PIECES):
        x, y = (-70 + 50 * k, -4 + 14 * (k % 2))
        piece = {"x": x, "y": y, "scaleX": 1.2, "scaleY": 1.2}
        c.layer([(1, None, None, {}, False)] +
                ([(shown, A + "choc_square", None, piece, False)] if shown < melt else []) +
                [(melt, A + "choc_square", None, piece, True),
                 (gone, A + "choc_square", None, {"scaleX": 0.1, "scaleY": 0.1, "alpha": 0},
                  False),
                 (gone + 1, None, None, {}, False)])
    # the sauce bubbles at the tap after the first spread and at each tap of the last six
    bubbles = [(1, None, None, {}, False)]
    runs = [(32, 35, 30, 0)] + BUBBLES
    for i, (first, last, bx, by) in enumerate(runs):
        start = {"x": bx, "y": by, "scaleX": 0.3, "scaleY": 0.3, "alpha": 1}
        if first < last:
            bubbles.append((first, A + "bubble", None, start, True))
            bubbles.append((last, A + "bubble", None, {"x": bx, "y": by - 20, "scaleX": 1.1,
                                                       "scaleY": 1.1, "alpha": 0.2}, False))
        else:
            bubbles.append((first, A + "bubble", None, dict(start, scaleX=0.8, scaleY=0.8),
                            False))
        following = runs[i + 1][0] if i + 1 < len(runs) else 190
        if last + 1 < following and last < 189:
            bubbles.append((last + 1, None, None, {}, False))
    c.layer(bubbles)
    s = c.script
    s(1, "stop")
    for f in (2, 7):
        s(f, *stop_call("tweenfun"))
    for f in (31, 169):
        s(f, "stop", {"call": "tweenfun", "on": "parent"}, {"call": "autofun", "on": "parent"})
    for f in (35, 36, 37, 61, 63, 87, 89, 112, 175, 179, 184, 186, 187, 189):
        s(f, *stop_call("autofun"))
    s(114, "stop")
    s(119, "stop", {"call": "setStr2", "on": "parent"}, {"call": "tweenfun", "on": "parent"})
    frames_clip("brisko.l7.item1", [(A + "choc_bar%d" % k, {}) for k in range(1, 6)], 1.5)
    frames_clip("brisko.l7.obj1", [(A + "choc_square", {"scaleX": 1.4, "scaleY": 1.4})] * 5)
    frames_clip("brisko.l7.item2", [(B1 + "milk_bottle%d" % k, {}) for k in (1, 2, 3)], 1.2)
    # the tools: the finger holds the working end (the blade, the spoon's bowl), which is `hit`
    sp = Clip("brisko.l7.item3", 2)
    sp.place("kit.hitarea", "touch", scaleX=1.2, scaleY=1.6, y=10)
    # a little smaller, so that its handle stays on the stage while the blade is held
    turner = {"y": 16, "scaleX": 0.8, "scaleY": 0.8}
    sp.layer([(1, A + "spatula1", None, turner, False), (2, A + "spatula2", None, turner, False)])
    sp.place("kit.hitarea", "hit", y=-20, scaleX=0.9, scaleY=0.9)
    sp.script(1, "stop")
    spoon = Clip("brisko.l7.obj2", 1)
    spoon.place("cookie/spoon", y=20)
    spoon.place("kit.hitarea", "hit", y=0, scaleX=0.7, scaleY=0.7)
    spoon.script(1, "stop")
    meter = Clip("brisko.l7.loader", 99)
    meter.place("cake1/meter_tube", scaleX=0.9, scaleY=0.9)
    meter.animate("cake1/meter_fill", [(1, {"scaleX": 0.9, "scaleY": 0.0}, True),
                                       (99, {"scaleX": 0.9, "scaleY": 0.9}, False)])
    meter.place("cake1/meter_star", y=-330)
    meter.script(1, "stop")
    finish_screen(screen("brisko.level7", [
        ("brisko.l7.pan", "bowl", PAN_WAIT[0], PAN_WAIT[1]),
        ("brisko.l7.item1", "item1", ITEM1_7_WAIT[0], ITEM1_7_WAIT[1]),
        ("brisko.l7.item2", "item2", ITEM2_7_WAIT[0], ITEM2_7_WAIT[1]),
        ("brisko.l7.item3", "item3", ITEM3_7_WAIT[0], ITEM3_7_WAIT[1]),
        ("brisko.l7.obj1", "obj1", ITEM1_7_AT[0], ITEM1_7_AT[1], {"visible": False}),
        ("brisko.l7.obj2", "obj2", PAN_AT[0], PAN_AT[1], {"visible": False}),
        ("brisko.l7.loader", "loader", LOADER_AT[0], LOADER_AT[1]),
        ("brisko.fade", "fade", 0, 0)]))


# ---------------------------------------------------------------- step 8: the oven

def level8():
    raw = Clip("brisko.l8.tray_raw", 1)
    raw.place("kit.shadow", "sh", y=80, scaleX=2.6)
    raw.place(A + "tray_braid_raw")
    raw.script(1, "stop")
    baked = Clip("brisko.l8.tray_baked", 1)
    baked.place(A + "tray_braid_golden")
    baked.script(1, "stop")
    inside = {"x": 0, "y": 50, "scaleX": 0.55, "scaleY": 0.55}
    o = Clip("brisko.ovan", 67)
    o.place("cake1/oven_body")
    o.layer([(1, None, None, {}, False),
             (8, "cookie/oven_light", None, {"x": -10, "y": -10, "scaleX": 0.5, "scaleY": 0.6,
                                             "alpha": 0}, True),
             (20, "cookie/oven_light", None, {"alpha": 1}, False),
             (45, "cookie/oven_light", None, {"alpha": 1}, True),
             (58, "cookie/oven_light", None, {"alpha": 0.3}, False),
             (59, None, None, {}, False)])
    o.layer([(1, None, None, {}, False),
             (3, A + "tray_braid_raw", None, inside, False),
             (24, A + "tray_braid_golden", None, dict(inside, alpha=0.3), True),
             (44, A + "tray_braid_golden", None, dict(inside, alpha=1), False),
             (59, None, None, {}, False)])
    o.place("brisko.l8.tray_baked", "item2", first=59, **inside)
    door = (-120, 0)
    o.layer([(1, "cake1/oven_door", "door", {"x": door[0], "y": door[1]}, False),
             (2, "cake1/oven_door", "door", {"scaleX": -0.7}, False),
             (4, "cake1/oven_door", "door", {"scaleX": 1}, False),
             (59, "cake1/oven_door", "door", {"scaleX": 1}, True),
             (63, "cake1/oven_door", "door", {"scaleX": -0.7}, False),
             (65, "cake1/oven_door", "door", {"scaleX": -0.7}, True),
             (67, "cake1/oven_door", "door", {"scaleX": 1}, False)])
    o.layer([(1, "cookie/oven_lamp_off", None, {"x": SWITCH[0], "y": -90}, False),
             (5, "cookie/oven_lamp_on", None, {"x": SWITCH[0], "y": -90}, False),
             (59, "cookie/oven_lamp_off", None, {"x": SWITCH[0], "y": -90}, False)])
    o.place("brisko.l8.switch", "button1", x=SWITCH[0], y=SWITCH[1])
    o.place("kit.hitarea", "bowlhit", x=-10, y=0, scaleX=2.0, scaleY=2.2)
    o.place("kit.hitarea", "hit", x=-10, y=0, scaleX=2.3, scaleY=2.5)
    # the switch-on area, laid over the open door once the baked tray is out
    o.layer([(1, "kit.hitarea", "hit1", {"x": SWITCH[0], "y": SWITCH[1], "scaleX": 1.1,
                                          "scaleY": 1.1}, False),
             (64, "kit.hitarea", "hit1", {"x": -210, "y": 0, "scaleX": 1.6, "scaleY": 2.4},
              False)])
    o.place("kit.hitarea", "hit121", x=SWITCH[0], y=SWITCH[1], scaleX=1.1, scaleY=1.1)
    o.place("kit.hitarea", "place", x=PLACE8[0] - OVEN_AT[0], y=PLACE8[1] - OVEN_AT[1],
            scaleX=2.6, scaleY=1.6)
    s = o.script
    s(1, "stop", {"call": "armDoor", "on": "self"})
    s(2, "stop", snd("OvenOpen"), {"call": "startfun", "on": "screen"})
    s(3, "stop", {"call": "armDoor", "on": "self"})
    s(4, "stop", snd("OvenClose"), {"call": "handfun1", "on": "screen"},
      {"call": "armStart", "on": "self"})
    s(8, {"call": "loopSound", "on": "self"})
    s(55, {"call": "stopLoop", "on": "self"})
    s(58, "stop", {"call": "armStop", "on": "self"})
    s(63, "stop", snd("OvenOpen"), {"call": "startfun1", "on": "screen"})
    s(64, "stop", {"call": "armClose", "on": "self"})
    s(67, "stop", snd("OvenClose"), {"call": "finalfun", "on": "screen"})
    # the switch: off on frame 1; on from frame 2, its lamp pulsing
    sw = Clip("brisko.l8.switch", 13)
    sw.layer([(1, "cookie/oven_switch", None, {}, False),
              (2, "cookie/oven_switch", None, {"rotation": 90}, False)])
    sw.layer([(1, None, None, {}, False),
              (2, "cookie/oven_lamp_on", None, {"y": -70, "scaleX": 0.5, "scaleY": 0.5,
                                                "alpha": 1}, True),
              (7, "cookie/oven_lamp_on", None, {"alpha": 0.4}, True),
              (13, "cookie/oven_lamp_on", None, {"alpha": 1}, False)])
    sw.script(1, "stop")
    sw.script(13, {"gotoAndPlay": 2})
    c = screen("brisko.level8", [
        ("brisko.ovan", "ovan", OVEN_AT[0], OVEN_AT[1]),
        ("brisko.l8.tray_raw", "item1", PLACE8[0], PLACE8[1],
         {"scaleX": TRAY8_SCALE, "scaleY": TRAY8_SCALE}),
        ("brisko.l8.tray_baked", "item3", PLACE8[0], PLACE8[1],
         {"scaleX": TRAY8_SCALE, "scaleY": TRAY8_SCALE}),
        ("kit.count_txt", "time_txt", OVEN_AT[0], 230)])
    c.place("kit.blocker", "stop_mc")
    c.place("kit.hand", "hand_mc", x=640, y=-300)
    c.script(1, "stop")


# ---------------------------------------------------------------- step 9: the pot

def level9():
    pot = Clip("brisko.l9.pot", 22)
    pot.place("kit.hitarea", "bowlhit", x=0, y=-40, scaleX=2.3, scaleY=0.9)
    pot.layer([(1, A + "pot", None, {}, False), (2, A + "pot_open", None, {}, False)])
    pot.layer([(1, None, None, {}, False),
               (2, A + "pot_lid", None, {"y": -50}, True),
               (16, A + "pot_lid", None, {"x": -230, "y": -150, "rotation": -30, "alpha": 0},
                False),
               (17, None, None, {}, False)])
    pot.layer([(1, None, None, {}, False)] +
              [(f, A + "ripple", None, {"y": -38, "scaleX": 0.6 + 0.08 * (f - 17),
                                        "scaleY": 0.6 + 0.08 * (f - 17)}, False)
               for f in range(17, 23)])
    pot.script(1, "stop")
    pot.script(16, *stop_call("twenff"))
    pot.script(22, "stop")
    work = Clip("brisko.l9.work", 11)
    dx, dy = WORK_ART_DX, WORK_ART_DY
    work.place("cookie/bowl_back", x=dx, y=dy, scaleX=0.8, scaleY=0.8)
    work.place(B1 + "bowl_fill_honey", x=dx, y=dy + 24, scaleX=0.72, scaleY=0.72)
    work.layer([(1, None, None, {}, False),
                (2, "cookie/dough_ball", None, {"x": dx, "y": dy - 140, "scaleX": 0.7,
                                                "scaleY": 0.7}, True),
                (6, "cookie/dough_ball", None, {"x": dx, "y": dy + 10}, False),
                (11, None, None, {}, False)])
    work.layer([(1, None, None, {}, False),
                (6, A + "honey_ball", None, {"x": dx, "y": dy + 10, "scaleX": 0.7, "scaleY": 0.7,
                                             "alpha": 0}, True),
                (10, A + "honey_ball", None, {"alpha": 1}, False),
                (11, None, None, {}, False)])
    work.place("cookie/bowl_front", x=dx, y=dy, scaleX=0.8, scaleY=0.8)
    work.script(1, "stop")
    work.script(11, *stop_call("autofun1"))
    plate = Clip("brisko.l9.plate", 6)
    plate.place("cookie/plate", y=20)
    for k, (x, y) in enumerate([(-90, 4), (-30, 10), (30, 10), (90, 4), (0, -30)], 2):
        plate.place(A + "honey_ball", first=k, x=x, y=y, scaleX=0.55, scaleY=0.55)
    plate.script(1, "stop")
    frames_clip("brisko.l9.item1", [(B1 + "brush", {}), (B1 + "brush_wet", {})], 1.2)
    frames_clip("brisko.l9.item2", [(A + "bun_board%d" % k, {}) for k in range(1, 7)], 1.5)
    frames_clip("brisko.l9.obj1", [("cookie/dough_ball", {"scaleX": 0.8, "scaleY": 0.8}),
                                   (A + "honey_ball", {"scaleX": 0.8, "scaleY": 0.8})])
    c = Clip("brisko.level9", 2, {"bg1": 1, "bg2": 2})
    c.place("brisko.l9.pot", "bowl", last=1, x=POT_WAIT[0], y=POT_WAIT[1])
    c.place("brisko.l9.item1", "item1", last=1, x=ITEM1_9_WAIT[0], y=ITEM1_9_WAIT[1])
    c.place("brisko.l9.work", "bowl", first=2, x=WORK_AT[0], y=WORK_AT[1])
    c.place("brisko.l9.item2", "item2", first=2, x=ITEM2_9_AT[0], y=ITEM2_9_AT[1])
    c.place("brisko.l9.plate", "bowl1", first=2, x=BOWL1_9_AT[0], y=BOWL1_9_AT[1])
    c.place("brisko.l9.obj1", "obj1", first=2, x=ITEM2_9_AT[0], y=ITEM2_9_AT[1],
            visible=False)
    c.place("brisko.fade", "fade", x=0, y=0)
    c.place("kit.hand", "hand_mc", x=640, y=-300)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")


def build():
    del CLIPS[:]
    fade_clip()
    level6()
    level7()
    level8()
    level9()
    return list(CLIPS)
