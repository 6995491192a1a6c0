#!/usr/bin/env python3
"""Writes the cupcake recipe's clip data (cake1.clip.json next to this file): the step screens
cake1.level1 to cake1.level8 with their timelines (the egg mixer, the two bowls, the tin with its
spray layer and cups, the scoop bowl, the oven, the blender and its fill meter) and the frame
scripts the step code relies on. Run it after changing a layout; the output is committed.

Places are chosen so that every item stands wholly on the stage at the positions the steps give,
and so that the gesture cards in the middle of the stage (x 380 to 900, y 120 to 540) leave the
poured item, the tin and the plate in sight."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/clips"))
import clipkit  # noqa: E402
from clipkit import snd, stop_call  # noqa: E402

CLIPS = clipkit.Clips()
Clip = CLIPS.new
one_frame = CLIPS.one_frame
G = "cookie/goods/"
A = "cake1/"


def touchable(name, symbol, scale=1.0):
    """One picture with an invisible 100 x 100 area under it, so that a finger finds it even
    where the picture is slimmer than that."""
    c = Clip(name, 1)
    c.place("kit.hitarea", "touch")
    c.place(symbol, scaleX=scale, scaleY=scale)
    c.script(1, "stop")
    return c


def item_clip(name, symbol, shadow, shadow_y=58, scale=1.0):
    """An item: frame 1 fresh, frame 2 used (emptied), with a floor shadow named after it."""
    c = Clip(name, 2)
    c.place("kit.hitarea", "touch")
    if shadow:
        c.place("kit.shadow", shadow, y=shadow_y)
    c.layer([(1, symbol, None, {"scaleX": scale, "scaleY": scale}, False),
             (2, symbol, None, {"alpha": 0.45, "rotation": -8}, False)])
    c.script(1, "stop")
    return c


# ---------------------------------------------------------------- step 1: list shopping

# The list entries: (good, first shelf item, last shelf item); items 41 to 43 are on no list.
ENTRIES = [("flour", 1, 4), ("sugar", 5, 8), ("eggs", 9, 12), ("butter", 13, 18),
           ("milk", 19, 23), ("baking_powder", 24, 27), ("vanilla", 28, 30), ("oil", 31, 35),
           ("cocoa", 36, 36), ("strawberry", 37, 40)]
STRAYS = {41: "broccoli", 42: "carrot", 43: "tomato"}
SHELF_ROWS = [108, 238, 368, 498, 628]  # board tops 150, 280, 410, 540, 670, less 42
SHELF_X = [360 + 108 * i for i in range(9)]
TOP_ROW_X = [340 + 108.8 * i for i in range(7)]  # ends left of the page's toggles (x 1043)
LIST_AT = (150, 285)
BASKET_AT = (150, 645)
ENTRY_Y = [-165, -55, 55, 165]


def good_of(n):
    for good, first, last in ENTRIES:
        if first <= n <= last:
            return good
    return STRAYS[n]


def level1():
    goods = sorted({g for g, _, _ in ENTRIES} | set(STRAYS.values()))
    for good in goods:
        touchable("cake1.shelf." + good, G + good, 0.8)
    # entry clips: the good's picture `it` and the tick `ti` (transparent until done)
    for k, (good, _, _) in enumerate(ENTRIES, 1):
        e = Clip("cake1.entry%d" % k, 1)
        e.place("cake1.shelf." + good, "it", x=-30, y=0)
        e.place("cake1.tick", "ti", x=60, y=10, alpha=0)
        e.script(1, "stop")
    one_frame("cake1.tick", A + "tick")
    panel = Clip("cake1.panel", 3)
    panel.place(A + "list_board")
    for page, ks in enumerate([(1, 2, 3, 4), (5, 6, 7, 8), (9, 10)], 1):
        for slot, k in enumerate(ks):
            panel.place("cake1.entry%d" % k, "panel%d" % (slot + 1), first=page, last=page,
                        x=0, y=ENTRY_Y[slot])
    panel.script(1, "stop")
    basket = Clip("cake1.buget", 1)
    basket.place("cookie/basket_back")
    for k, (good, _, _) in enumerate(ENTRIES, 1):
        basket.place("cake1.shelf." + good, "item%d" % k, x=-100 + (k - 1) * 22,
                     y=-30 - 14 * (k % 2), scaleX=0.6, scaleY=0.6)
    basket.place("cookie/basket_front")
    basket.script(1, "stop")
    goods_frames = Clip("cake1.flyer_goods", len(ENTRIES))
    goods_frames.layer([(k, G + good, None, {"scaleX": 0.7, "scaleY": 0.7}, False)
                        for k, (good, _, _) in enumerate(ENTRIES, 1)])
    goods_frames.script(1, "stop")
    Clip("cake1.itema1", 1).place("cake1.flyer_goods", "item1").script(1, "stop")
    one_frame("cake1.badge_yes", "cookie/badge_yes")
    one_frame("cake1.badge_wrong", "cookie/badge_wrong")
    screen = Clip("cake1.level1", 1)
    screen.place(A + "shop_bg")
    # The top row stops short of the page's sound and music toggles (top right, y 0 to 120).
    n = 1
    for row, y in enumerate(SHELF_ROWS):
        for x in TOP_ROW_X if row == 0 else SHELF_X:
            screen.place("cake1.shelf." + good_of(n), "it%d" % n, x=x, y=y)
            n += 1
    assert n == 44
    screen.place("cake1.panel", "panel", x=LIST_AT[0], y=LIST_AT[1])
    screen.place("cake1.buget", "buget", x=BASKET_AT[0], y=BASKET_AT[1])
    screen.place("cake1.badge_yes", "yes_mc", x=660, y=-315)
    screen.place("cake1.badge_wrong", "wrong_mc", x=1652, y=262)
    screen.place("kit.blocker", "stop_mc")
    screen.place("kit.hand", "hand_mc", x=640, y=400)
    screen.script(1, "stop")


# ---------------------------------------------------------------- step 2: the egg mixer

MIXER_AT = (870, 470)


def level2():
    m = Clip("cake1.mixer", 75)
    m.place(A + "mixer_stand")
    m.place(A + "mixer_bowl_back")
    m.layer([(1, None, None, {}, False),
             (14, A + "bowl_fill_egg", None, {"y": 20, "scaleX": 0.3, "scaleY": 0.3}, True),
             (36, A + "bowl_fill_egg", None, {"y": 14, "scaleX": 0.7, "scaleY": 0.7}, False),
             (50, A + "bowl_fill_egg", None, {"y": 14, "scaleX": 0.7, "scaleY": 0.7}, True),
             (74, A + "bowl_fill_egg", None, {"y": 6, "scaleX": 1, "scaleY": 1}, False)])
    # each egg: shown cracking at the rim, its halves parting, the yolk falling in
    for start in (2, 39):
        m.layer([(1, None, None, {}, False),
                 (start, "cookie/egg", None, {"x": -70, "y": -70, "scaleX": 0.8, "scaleY": 0.8},
                  False),
                 (start + 1, "cookie/egg_cracked", None,
                  {"x": -70, "y": -70, "scaleX": 0.8, "scaleY": 0.8}, False),
                 (start + 4, None, None, {}, False)])
        m.layer([(1, None, None, {}, False),
                 (start + 4, "cookie/egg_half_top", None,
                  {"x": -70, "y": -80, "scaleX": 0.8, "scaleY": 0.8}, True),
                 (start + 12, "cookie/egg_half_top", None,
                  {"x": -150, "y": -170, "rotation": -50, "alpha": 0}, False),
                 (start + 13, None, None, {}, False)])
        m.layer([(1, None, None, {}, False),
                 (start + 4, "cookie/egg_half_bottom", None,
                  {"x": -70, "y": -66, "scaleX": 0.8, "scaleY": 0.8}, True),
                 (start + 12, "cookie/egg_half_bottom", None,
                  {"x": 10, "y": -150, "rotation": 50, "alpha": 0}, False),
                 (start + 13, None, None, {}, False)])
        m.layer([(1, None, None, {}, False),
                 (start + 5, "cookie/egg_yolk", None,
                  {"x": -60, "y": -60, "scaleX": 0.5, "scaleY": 0.5}, True),
                 (start + 13, "cookie/egg_yolk", None,
                  {"x": -10, "y": 10, "scaleX": 0.8, "scaleY": 0.8}, False),
                 (start + 14, None, None, {}, False)])
    m.place(A + "mixer_bowl_front")
    # the whisk turns (swings side to side) while the eggs are beaten
    whisk = [(1, A + "whisk", None, {"x": 0, "y": -190}, False)]
    for first, last in ((16, 36), (54, 74)):
        side = -1
        for f in range(first, last, 2):
            whisk.append((f, A + "whisk", None, {"x": 10 * side, "y": -190, "rotation": 4 * side},
                          False))
            side = -side
        whisk.append((last, A + "whisk", None, {"x": 0, "y": -190, "rotation": 0}, False))
    m.layer(whisk)
    m.place(A + "mixer_head")
    s = m.script
    s(1, "stop")
    s(3, snd("egg"))
    s(37, *stop_call("eggWaits"))
    s(40, snd("egg"))
    s(75, *stop_call("table2End"))
    touchable("cake1.egg", "cookie/egg")
    one_frame("cake1.eggMc", "cookie/egg")
    screen = Clip("cake1.level2", 1)
    screen.place("cake1.mixer", "mixer_mc", x=MIXER_AT[0], y=MIXER_AT[1])
    screen.place("kit.hitarea", "egghit", x=MIXER_AT[0], y=MIXER_AT[1] - 50, scaleX=2.4,
                 scaleY=1.6)
    screen.place("cake1.egg", "egg1", x=395, y=520)
    screen.place("cake1.egg", "egg2", x=515, y=520)
    screen.hand_and_blocker(x=452.5, y=420.9)


# ---------------------------------------------------------------- steps 3 and 6: the bowls

BOWL_AT = (1060, 480)
BOWL_WAIT_X = 1500
PLACES = [(150, 610), (310, 610), (470, 610), (630, 610)]
WAIT_LEFT = (-160, 610)  # items wait wholly off the stage's left edge until they slide in


def bowl_clip(name, frames, fills, pours, mixes):
    """A bowl timeline: hit area, back, the rising fill, the stream (behind the front rim), the
    front, the good being poured (above the rim) and the spoon of the mixes.
    fills: [(frame, symbol, depth, scale, tween)]; pours: [(first, last, good, stream, spot)]."""
    c = Clip(name, frames)
    # The drop area reaches up to where the hint hand points while an item is carried (130
    # above the rim), so a good let go at the fingertip lands.
    c.place("kit.hitarea", "bowlhit", x=0, y=-10, scaleX=3.6, scaleY=2.9)
    c.place("cookie/bowl_back")
    c.layer([(f, s, None, {"x": 0, "y": y - 30, "scaleX": k, "scaleY": k}, t) if s else
             (f, None, None, {}, False) for f, s, y, k, t in fills])
    pourer, stream = [(1, None, None, {}, False)], [(1, None, None, {}, False)]
    for first, last, good, kind, (sx, sy) in pours:
        pourer += [(first + 1, good, None, {"x": sx, "y": sy, "rotation": -60}, False),
                   (last, None, None, {}, False)]
        stream += [(first + 3, "cookie/stream_" + kind, None,
                    {"x": sx - 40, "y": sy + 34, "scaleY": 0.3}, True),
                   (first + 8, "cookie/stream_" + kind, None, {"scaleY": 0.9}, False),
                   (last - 2, None, None, {}, False)]
    c.layer(stream)
    c.place("cookie/bowl_front")
    c.layer(pourer)
    spoon = [(1, None, None, {}, False)]
    for first, last in mixes:
        f, side = first, -1
        while f < last:
            spoon.append((f, "cookie/spoon", None, {"x": 70 * side, "y": -20,
                                                    "rotation": 18 * side}, True))
            f += 5
            side = -side
        spoon.append((last, "cookie/spoon", None, {"x": 0, "y": -20, "rotation": 0}, False))
        if last < frames:
            spoon.append((last + 1, None, None, {}, False))
    c.layer(spoon)
    return c


def bowl_screen(name, bowl, items):
    c = Clip(name, 1)
    # the bowl waits off the right edge and slides in first
    c.place(bowl, "bowl", x=BOWL_WAIT_X, y=BOWL_AT[1])
    for n, clip in enumerate(items, 1):
        c.place(clip, "item%d" % n, x=WAIT_LEFT[0], y=WAIT_LEFT[1])
    c.hand_and_blocker(x=640, y=-300)
    return c


def level3():
    goods = ["flour", "sugar", "baking_powder", "cocoa", "butter", "milk", "oil", "vanilla",
             "chocolate"]
    names = [item_clip("cake1.l3.item%d" % n, G + g, "shadow%d" % n).name
             for n, g in enumerate(goods, 1)]
    spot, low = (120, -120), (120, -60)
    fills = [(1, None, 0, 0, False),
             (8, "cookie/bowl_fill_flour", 80, 0.4, True),
             (30, "cookie/bowl_fill_flour", 66, 0.6, False),
             (36, "cookie/bowl_fill_sugar", 66, 0.6, True),
             (90, "cookie/bowl_fill_sugar", 56, 0.75, False),
             (96, "cookie/bowl_fill_chocolate", 56, 0.75, True),
             (155, "cookie/bowl_fill_chocolate", 48, 0.85, False),
             (160, "cookie/bowl_fill_milk", 48, 0.85, True),
             (195, "cookie/bowl_fill_milk", 42, 0.9, False),
             (200, "cookie/bowl_fill_dough", 42, 0.9, True),
             (257, "cookie/bowl_fill_dough", 36, 0.95, False),
             (260, "cookie/bowl_fill_chocolate", 36, 0.95, True),
             (296, "cookie/bowl_fill_chocolate", 30, 1.0, False)]
    pours = [(1, 30, G + "flour", "powder", spot), (30, 60, G + "sugar", "powder", spot),
             (60, 90, G + "baking_powder", "powder", spot), (90, 120, G + "cocoa", "powder", spot),
             (155, 195, G + "milk", "milk", spot), (195, 224, G + "oil", "milk", low),
             (230, 255, G + "vanilla", "milk", spot)]
    c = bowl_clip("cake1.bowl3", 296, fills, pours, [(122, 155), (257, 296)])
    # the butter and the chocolate dropping in before their mixes
    c.layer([(1, None, None, {}, False),
             (121, G + "butter", None, {"x": 0, "y": -60, "scaleX": 0.5, "scaleY": 0.5}, False),
             (126, None, None, {}, False),
             (256, G + "chocolate", None, {"x": 0, "y": -60, "scaleX": 0.5, "scaleY": 0.5}, False),
             (261, None, None, {}, False)])
    s = c.script
    s(1, "stop")
    s(2, snd("oilPouring"))
    s(30, *stop_call("tweenfun"))
    s(32, snd("powder2"))
    s(60, *stop_call("tweenfun"))
    s(62, snd("powder2"))
    s(90, *stop_call("tweenfun"))
    s(92, snd("powder2"))
    s(120, *stop_call("tweenfun"))
    s(155, *stop_call("tweenfun"))
    s(156, snd("Milk"))
    s(195, *stop_call("tweenfun"))
    s(197, snd("powder2"))
    s(224, {"gotoAndStop": 230})
    s(230, *stop_call("tweenfun"))
    s(232, snd("oilPouring"))
    s(255, *stop_call("tweenfun"))
    s(296, *stop_call("tweenfun"))
    bowl_screen("cake1.level3", "cake1.bowl3", names)


def level6():
    goods = ["sugar", "milk", "vanilla", "butter"]
    names = [item_clip("cake1.l6.item%d" % n, G + g, "shadow%d" % n).name
             for n, g in enumerate(goods, 1)]
    spot = (100, -50)
    fills = [(1, None, 0, 0, False),
             (10, "cookie/bowl_fill_sugar", 80, 0.4, True),
             (30, "cookie/bowl_fill_sugar", 66, 0.65, False),
             (36, "cookie/bowl_fill_milk", 66, 0.65, True),
             (90, "cookie/bowl_fill_milk", 54, 0.8, False),
             (94, A + "bowl_fill_frosting", 54, 0.8, True),
             (121, A + "bowl_fill_frosting", 44, 0.95, False)]
    pours = [(1, 30, G + "sugar", "powder", spot), (30, 60, G + "milk", "milk", spot),
             (60, 90, G + "vanilla", "milk", spot)]
    c = bowl_clip("cake1.bowl6", 121, fills, pours, [(93, 121)])
    c.layer([(1, None, None, {}, False),
             (91, G + "butter", None, {"x": 0, "y": -60, "scaleX": 0.5, "scaleY": 0.5}, False),
             (95, None, None, {}, False)])
    s = c.script
    s(1, "stop")
    s(10, snd("powder2"))
    s(30, *stop_call("tweenfun"))
    s(32, snd("oilPouring"))
    s(60, *stop_call("tweenfun"))
    s(62, snd("oilPouring"))
    s(90, *stop_call("tweenfun"))
    s(121, *stop_call("tweenfun"))
    bowl_screen("cake1.level6", "cake1.bowl6", names)


# ---------------------------------------------------------------- step 4: the tin

TIN_AT = (260, 590)
SCOOP_AT = (1050, 560)
CAN_AT = (760, 600)
SPOON_REST = (780, 640)
WAIT_RIGHT = 1440
CUPS = [(-120, -60), (0, -60), (120, -60), (-120, 60), (0, 60), (120, 60)]


def level4():
    jet = Clip("cake1.jet", 2)
    jet.layer([(1, A + "spray_mist", None, {"x": 6, "y": -130, "scaleX": 1.4, "scaleY": 1.4},
                False), (2, None, None, {}, False)])
    jet.place(A + "spray_can", rotation=-20)
    jet.script(1, "stop")
    spray = Clip("cake1.spray", 61)
    spray.layer([(1, None, None, {}, False),
                 (2, A + "tin_greased", None, {"alpha": 0}, True),
                 (61, A + "tin_greased", None, {"alpha": 1}, False)])
    # The can sprays from above the tin's left end (mirrored: the mist spreads down to the
    # right), clear of the spray card in the middle of the stage.
    spray.layer([(1, None, None, {}, False),
                 (2, "cake1.jet", "sp1", {"x": -140, "y": -170, "scaleX": -1}, False)])
    spray.script(1, "stop")
    spray.script(61, *stop_call("tweenfun", "screen"))
    cup = Clip("cake1.cup", 21)
    cup.place(A + "liner")
    cup.layer([(1, None, None, {}, False),
               (2, A + "cup_batter", None, {"scaleX": 0.1, "scaleY": 0.1}, True),
               (20, A + "cup_batter", None, {"scaleX": 1, "scaleY": 1}, False)])
    cup.place("kit.hitarea", "hit", scaleX=1.0, scaleY=0.95)
    cup.script(1, "stop")
    cup.script(21, *stop_call("truefun", "screen"))
    box = Clip("cake1.box", 2)
    box.layer([(1, A + "tin", None, {}, False), (2, A + "tin_greased", None, {}, False)])
    box.place("kit.hitarea", "boxhit", scaleX=3.9, scaleY=2.5)
    box.place("cake1.spray", "ob1", first=1, last=1)
    for k, (x, y) in enumerate(CUPS, 1):
        box.place("cake1.cup", "c%d" % k, first=2, x=x, y=y)
    box.script(1, "stop")
    scoop = Clip("cake1.scoop", 21)
    scoop.place("kit.hitarea", "bowlhit", x=0, y=30, scaleX=2.6, scaleY=1.4)
    scoop.place("cookie/bowl_back", scaleX=0.7, scaleY=0.7)
    scoop.place("cookie/bowl_fill_chocolate", y=-4, scaleX=0.7, scaleY=0.7)
    scoop.layer([(1, None, None, {}, False),
                 (2, A + "spoon", None, {"x": 40, "y": -120, "rotation": -10}, True),
                 (8, A + "spoon", None, {"x": 10, "y": -10, "rotation": -30}, False),
                 (9, A + "spoon_batter", None, {"x": 10, "y": -10, "rotation": -30}, True),
                 (20, A + "spoon_batter", None, {"x": 40, "y": -140, "rotation": -10}, False),
                 (21, None, None, {}, False)])
    scoop.place("cookie/bowl_front", scaleX=0.7, scaleY=0.7)
    scoop.script(1, "stop")
    scoop.script(21, *stop_call("func1", "screen"))
    can = Clip("cake1.can", 2)
    can.place("kit.shadow", "shadow1", y=125, scaleX=1.1)
    can.layer([(1, A + "spray_can", None, {}, False),
               (2, A + "spray_can", None, {"alpha": 0.6}, False)])
    can.script(1, "stop")
    spoon = Clip("cake1.spoon", 2)
    spoon.layer([(1, A + "spoon", None, {}, False), (2, A + "spoon_batter", None, {}, False)])
    spoon.place("kit.hitarea", "hit", scaleX=0.8, scaleY=0.9)
    spoon.script(1, "stop")
    screen = Clip("cake1.level4", 1)
    screen.place("cake1.box", "box", x=-300, y=TIN_AT[1])
    screen.place("cake1.scoop", "bowl1", x=WAIT_RIGHT, y=SCOOP_AT[1])
    screen.place("cake1.can", "item1", x=WAIT_RIGHT, y=CAN_AT[1])
    screen.place("cake1.spoon", "item2", x=WAIT_RIGHT, y=SPOON_REST[1])
    screen.hand_and_blocker(x=640, y=-300)


# ---------------------------------------------------------------- step 5: the oven

OVEN_AT = (360, 470)
TRAY_AT = (880, 585)
TRAY_SCALE = 0.6


def level5():
    Clip("cake1.tray_raw", 1).place("kit.shadow", "sh", y=90, scaleX=2.4).place(
        A + "tray_raw").script(1, "stop")
    one_frame("cake1.tray_baked", A + "tray_baked")
    inside = {"x": 0, "y": 40, "scaleX": 0.5, "scaleY": 0.5}
    o = Clip("cake1.ovan", 35)
    o.place(A + "oven_body")
    o.layer([(1, None, None, {}, False),
             (12, "cookie/oven_light", None, {"x": -10, "y": -10, "scaleX": 0.5, "scaleY": 0.6,
                                              "alpha": 0}, True),
             (20, "cookie/oven_light", None, {"alpha": 1}, False),
             (28, "cookie/oven_light", None, {"alpha": 1}, True),
             (33, "cookie/oven_light", None, {"alpha": 0.3}, False),
             (34, None, None, {}, False)])
    o.layer([(1, None, None, {}, False),
             (3, A + "tray_raw", None, {"x": -220, "y": 40, "scaleX": 0.5, "scaleY": 0.5}, True),
             (10, A + "tray_raw", None, inside, False),
             (22, A + "tray_baked", None, dict(inside, alpha=0.4), True),
             (30, A + "tray_baked", None, dict(inside, alpha=1), False),
             (34, None, None, {}, False)])
    o.place("cake1.tray_baked", "item2", first=34, **inside)
    o.layer([(1, A + "oven_door", "door", {"x": -120, "y": 0}, False),
             (2, A + "oven_door", "door", {"x": -120, "y": 0, "scaleX": -0.7}, False),
             (11, A + "oven_door", "door", {"x": -120, "y": 0, "scaleX": 1}, False),
             (34, A + "oven_door", "door", {"x": -120, "y": 0, "scaleX": -0.7}, False)])
    o.layer([(1, "cookie/oven_lamp_off", None, {"x": 175, "y": -90}, False),
             (12, "cookie/oven_lamp_on", None, {"x": 175, "y": -90}, False),
             (34, "cookie/oven_lamp_off", None, {"x": 175, "y": -90}, False)])
    o.place("cake1.oven_switch", "button1", x=175, y=20)
    o.place("kit.hitarea", "bowlhit", x=-10, y=0, scaleX=2.0, scaleY=2.2)
    o.place("kit.hitarea", "hit", x=-10, y=0, scaleX=2.3, scaleY=2.5)
    o.place("kit.hitarea", "hit1", x=175, y=20, scaleX=1.1, scaleY=1.1)
    o.place("kit.hitarea", "hit121", x=175, y=20, scaleX=1.1, scaleY=1.1)
    o.place("kit.hitarea", "place", x=TRAY_AT[0] - OVEN_AT[0], y=TRAY_AT[1] - OVEN_AT[1],
            scaleX=2.4, scaleY=1.6)
    clipkit.oven_scripts(o, opened=2, rearmed=10, shut=11, loop_at=12, switched_off=33,
                         reopened=34, at_end=("startfun1", "screen"))
    o.script(35, "stop")
    sw = Clip("cake1.oven_switch", 2)
    sw.layer([(1, "cookie/oven_switch", None, {}, False),
              (2, "cookie/oven_switch", None, {"rotation": 90}, False)])
    sw.script(1, "stop")
    screen = Clip("cake1.level5", 1)
    screen.place("cake1.ovan", "ovan", x=OVEN_AT[0], y=OVEN_AT[1])
    screen.place("cake1.tray_raw", "item1", x=TRAY_AT[0], y=TRAY_AT[1], scaleX=TRAY_SCALE,
                 scaleY=TRAY_SCALE)
    screen.place("cake1.tray_baked", "item3", x=TRAY_AT[0], y=TRAY_AT[1], scaleX=TRAY_SCALE,
                 scaleY=TRAY_SCALE)
    screen.place("kit.count_txt", "time_txt", x=360, y=230)
    screen.place("kit.blocker", "stop_mc")
    screen.place("kit.hand", "hand_mc", x=640, y=-300)
    screen.script(1, "stop")


# ---------------------------------------------------------------- step 7: the blender

BLENDER_AT = (477, 430)
RESTS = [(726.05, 548.8), (807.9, 548.8), (895.45, 548.15), (981.2, 546.65)]
METER_AT = (285, 560)


def level7():
    b = Clip("cake1.blender", 14)
    b.place("kit.hitarea", "bowlhit", x=0, y=-150, scaleX=1.6, scaleY=1.2)
    b.place(A + "blender_back")
    b.layer([(1, A + "blender_fill", None, {"y": 8, "scaleY": 0.15}, False),
             (2, A + "blender_fill", None, {"y": 8, "scaleY": 0.15}, True),
             (5, A + "blender_fill", None, {"y": 8, "scaleY": 0.35}, False),
             (6, A + "blender_fill", None, {"y": 8, "scaleY": 0.35}, True),
             (13, A + "blender_fill", None, {"y": 8, "scaleY": 0.8}, False),
             (14, A + "blender_fill", None, {"y": 8, "scaleY": 0.3}, False)])
    blade = [(1, A + "blender_blade", None, {"y": -14}, False)]
    for f in range(6, 14):
        blade.append((f, A + "blender_blade", None, {"y": -14, "scaleX": 1 if f % 2 else -0.4},
                      False))
    blade.append((14, A + "blender_blade", None, {"y": -14, "scaleX": 1}, False))
    b.layer(blade)
    b.place(A + "blender_front")
    b.place("cake1.blender_button", "hit", x=0, y=60)
    b.script(1, "stop")
    b.script(5, "stop", {"call": "tapStop", "on": "parent"})
    b.script(14, *stop_call("tweenfun"))
    one_frame("cake1.blender_button", "shell/hint/blender_button", scaleX=1.5, scaleY=1.5)
    meter = Clip("cake1.meter", 80)
    meter.place(A + "meter_tube")
    keys = [(1, A + "meter_fill", None, {"y": -6, "scaleY": 0}, False)]
    for stage in range(4):
        first = 2 if stage == 0 else 20 * stage + 1
        keys += [(first, A + "meter_fill", None, {"y": -6, "scaleY": 0.25 * stage}, True),
                 (20 * (stage + 1), A + "meter_fill", None,
                  {"y": -6, "scaleY": 0.25 * (stage + 1)}, False)]
    meter.layer(keys)
    meter.layer([(1, None, None, {}, False),
                 (70, A + "meter_star", None, {"y": -330, "scaleX": 0.2, "scaleY": 0.2}, True),
                 (80, A + "meter_star", None, {"y": -340, "scaleX": 1, "scaleY": 1}, False)])
    for f in (1, 20, 40, 60, 80):
        meter.script(f, "stop")
    fruits = ["strawberry", "banana", "cherries", "orange"]
    names = [item_clip("cake1.l7.item%d" % n, G + g, None, scale=0.76).name
             for n, g in enumerate(fruits, 1)]
    screen = Clip("cake1.level7", 1)
    screen.place("cake1.meter", "loader_mc", x=METER_AT[0], y=METER_AT[1])
    screen.place("cake1.blender", "bowl", x=BLENDER_AT[0], y=BLENDER_AT[1])
    for n, (x, y) in zip(names, RESTS):
        screen.place(n, "item%d" % (names.index(n) + 1), x=x, y=y)
    screen.hand_and_blocker(x=640, y=-300)


# ---------------------------------------------------------------- step 8: decorating

PLATE_AT = (740, 510)
PLATE_ART_SCALE = 1.15  # the end screen scales the plate clip to 1.2 on top of this
# The promotion placeholder (a banner of its own size) stays small, above the hint hand and
# beside the plate.
ZENLARK_SCALE = (0.45, 0.45)


def level8():
    plate = Clip("cake1.plate", 1)
    big = {"scaleX": PLATE_ART_SCALE, "scaleY": PLATE_ART_SCALE}
    plate.place(A + "deco/plate", **big)
    for k in range(1, 7):
        layer = Clip("cake1.layer%d" % k, 5)
        layer.layer([(m, A + "deco/layer%d_%d" % (k, m), None, {}, False) for m in range(1, 6)])
        layer.script(1, "stop")
        plate.place("cake1.layer%d" % k, "c%d" % k, **big)
    plate.script(1, "stop")
    # option buttons bounce once from frame 2 when their category is chosen
    for k in range(1, 7):
        for m in range(1, 6):
            o = Clip("cake1.opt%d_%d" % (k, m), 10)
            o.animate(A + "deco/opt%d_%d" % (k, m), [(1, {"scaleX": 1, "scaleY": 1}, False),
                                                     (2, {"scaleX": 0.6, "scaleY": 0.6}, True),
                                                     (6, {"scaleX": 1.12, "scaleY": 1.12}, True),
                                                     (10, {"scaleX": 1, "scaleY": 1}, False)])
            o.script(1, "stop")
            o.script(10, "stop")
    cats = Clip("cake1.deco_cat", 1)
    cats.place(A + "deco/panel_cat")
    for k in range(1, 7):
        one_frame("cake1.cat%d" % k, A + "deco/cat%d" % k)
        cats.place("cake1.cat%d" % k, "c%d" % k, y=-275 + 110 * (k - 1))
    cats.script(1, "stop")
    opts = Clip("cake1.deco_opt", 6)
    opts.place(A + "deco/panel_opt")
    for k in range(1, 7):
        for m in range(1, 6):
            opts.place("cake1.opt%d_%d" % (k, m), "c%d" % m, first=k, last=k, x=-260 + 130 * (m - 1))
    opts.script(1, "stop")
    one_frame("cake1.done_bt", "cookie/done_btn")
    one_frame("cake1.more_btn2", "shell/more_btn")
    one_frame("cake1.again_btn", "cookie/again_btn")
    screen = Clip("cake1.level8", 1)
    screen.place("cake1.plate", "plate", x=PLATE_AT[0], y=PLATE_AT[1])
    screen.place("cake1.deco_cat", "panel", x=-200, y=373.95)
    screen.place("cake1.deco_opt", "panel1", x=696.7, y=-200)
    screen.place("cake1.again_btn", "again_btn", x=1420, y=240)
    # Done and more games stand at their places from the start (both are armed from 500 ms);
    # each option slides them there again.
    screen.place("cake1.more_btn2", "more_btn2", x=1159.15, y=420)
    screen.place("cake1.done_bt", "done_bt", x=1159.15, y=608)
    screen.place("Zenlark", "zenlarkMc", x=-420, y=188, scaleX=ZENLARK_SCALE[0],
                 scaleY=ZENLARK_SCALE[1])
    # The hint hand never moves: it points at the cupcake from the left, where it stays in view
    # on the end screen too (the category panel it once pointed at has left by then).
    screen.place("kit.hand", "hand_mc", x=590, y=460, rotation=-90)
    screen.place("shell.container", "hint_ani")
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")


level1()
level2()
level3()
level4()
level5()
level6()
level7()
level8()

CLIPS.write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cake1.clip.json"))
