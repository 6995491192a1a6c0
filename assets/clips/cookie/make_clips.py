#!/usr/bin/env python3
"""Writes the cookie recipe's clip data next to this file: cookie.clip.json holds the step
screens cookie.level1 to cookie.level4, their bowl clips with the frame scripts the step code
relies on, the items with their fresh and used frames, the shop, basket, scanner and receipt;
level5.clip.json to level7.clip.json hold steps 5 to 7 (late_steps.py). Run it after changing a
layout; the output is committed."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../tools/clips"))
sys.path.insert(0, HERE)
import clipkit  # noqa: E402
from clipkit import snd, stop_call  # noqa: E402
import late_steps  # noqa: E402

CLIPS = clipkit.Clips()
Clip = CLIPS.new
one_frame = CLIPS.one_frame
G = "cookie/goods/"


# ---------------------------------------------------------------- items

def item_clip(name, symbol, shadow, shadow_y=58, used_alpha=0.45, scale=1.0):
    """An item: frame 1 fresh, frame 2 used (emptied), a floor shadow named after its number."""
    c = Clip(name, 2)
    if shadow:
        c.place("kit.shadow", shadow, y=shadow_y)
    # a touch pad a child's finger cannot miss, drawn by nothing (some goods are narrow bottles)
    c.place("kit.hitarea", x=0, y=-4, scaleX=1.0, scaleY=1.1)
    c.layer([(1, symbol, None, {"scaleX": scale, "scaleY": scale}, False),
             (2, symbol, None, {"alpha": used_alpha, "rotation": -8}, False)])
    c.script(1, "stop")
    return c


# ---------------------------------------------------------------- bowls

def bowl_clip(name, frames, fills, pours, extra_layers=(), spoon_mix=None, mix_symbol=None):
    """A bowl timeline: hit area, back, the rising fill, extras, front, the pourer above.
    fills: [(frame, symbol, y, scale, tween)]; pours: [(first, last, good symbol, stream)]."""
    c = Clip(name, frames)
    c.place("kit.hitarea", "bowlhit", x=0, y=40, scaleX=3.6, scaleY=1.9)
    c.place("cookie/bowl_back")
    # Levels are given as depths below the rim; the fill art shows from about 30 above its middle.
    c.layer([(f, s, None, {"x": 0, "y": y - 30, "scaleX": k, "scaleY": k}, t) if s else
             (f, None, None, {}, False) for f, s, y, k, t in fills])
    for layer in extra_layers:
        c.layer(layer)
    # The stream of the good being poured: from the tipped good's mouth into the bowl, behind the
    # bowl's front rim. (The good's mouth, 55 above its centre, turned by -60 about (50, -150),
    # lies at about (2, -178).)
    pourer, stream = [], []
    for first, last, good, kind in pours:
        pourer += [(first + 1, good, None, {"x": 50, "y": -150, "rotation": -60}, False),
                   (last, None, None, {}, False)]
        stream += [(first + 3, "cookie/stream_" + kind, None,
                    {"x": 2, "y": -176, "scaleY": 0.3}, True),
                   (first + 8, "cookie/stream_" + kind, None, {"scaleY": 0.95}, False),
                   (last - 2, None, None, {}, False)]
    c.layer(stream)
    c.place("cookie/bowl_front")
    c.layer(pourer)
    if spoon_mix:
        first, last = spoon_mix
        keys = []
        f, side = first, -1
        while f < last:
            keys.append((f, "cookie/spoon", None,
                         {"x": 70 * side, "y": -20, "rotation": 18 * side}, True))
            f += 5
            side = -side
        keys.append((last, "cookie/spoon", None, {"x": 0, "y": -20, "rotation": 0}, False))
        c.layer(keys)
    return c


def level2_bowl():
    fills = [
        (1, None, 0, 0, False),
        (8, "cookie/bowl_fill_flour", 80, 0.4, True), (26, "cookie/bowl_fill_flour", 62, 0.65, False),
        (30, "cookie/bowl_fill_sugar", 62, 0.65, True), (66, "cookie/bowl_fill_sugar", 50, 0.8, False),
        (122, "cookie/bowl_fill_milk", 50, 0.8, True), (148, "cookie/bowl_fill_milk", 42, 0.85, False),
        (152, "cookie/bowl_fill_chocolate", 42, 0.85, True),
        (268, "cookie/bowl_fill_chocolate", 28, 0.95, True),
        (299, "cookie/bowl_fill_chocolate", 24, 1.0, False),
        (301, "cookie/bowl_fill_dough", 24, 1.0, True), (339, "cookie/bowl_fill_dough", 18, 1.0, False),
    ]
    pours = [(1, 26, G + "flour", "powder"), (26, 66, G + "sugar", "powder"),
             (118, 148, G + "milk", "milk"), (148, 188, G + "cocoa", "powder"),
             (188, 228, G + "baking_powder", "powder"), (228, 268, G + "vanilla", "powder")]
    # Item 8 is shaken over the bowl: the salt tipped upside down, a sprinkle per shake segment.
    # (From the frame after the stop frame 268, where the real shaker is still being offered.)
    shaker = [(269, G + "salt", None, {"x": 50, "y": -150, "rotation": -150}, False),
              (299, None, None, {}, False)]
    sprinkle = []
    for first, last in [(268, 275), (275, 278), (278, 282), (282, 291), (291, 299)]:
        sprinkle += [(first + 1, "cookie/stream_powder", None, {"x": 20, "y": -110, "scaleY": 0.5},
                      False), (last, None, None, {}, False)]
    egg = [(1, None, None, {}, False),
           (67, "cookie/egg", None, {"x": 0, "y": -260, "scaleX": 0.8, "scaleY": 0.8}, True),
           (74, "cookie/egg", None, {"x": 30, "y": -94, "rotation": 0}, True),
           (77, "cookie/egg", None, {"rotation": 12}, True),
           (79, "cookie/egg", None, {"rotation": -6}, False),
           (80, None, None, {}, False)]
    htt = [(1, None, None, {}, False),
           (80, "cookie.egg_htt", "htt", {"x": 30, "y": -98, "scaleX": 0.88, "scaleY": 0.88},
            False),
           (95, None, None, {}, False)]
    halves = [(1, None, None, {}, False),
              (95, "cookie/egg_half_top", None, {"x": 30, "y": -99, "scaleX": 0.8, "scaleY": 0.8},
               True),
              (104, "cookie/egg_half_top", None, {"x": -40, "y": -190, "rotation": -40, "alpha": 0},
               False),
              (105, None, None, {}, False)]
    bottoms = [(1, None, None, {}, False),
               (95, "cookie/egg_half_bottom", None,
                {"x": 30, "y": -89, "scaleX": 0.8, "scaleY": 0.8}, True),
               (104, "cookie/egg_half_bottom", None, {"x": 100, "y": -160, "rotation": 40, "alpha": 0},
                False),
               (105, None, None, {}, False)]
    yolk = [(1, None, None, {}, False),
            (96, "cookie/egg_yolk", None, {"x": 30, "y": -90, "scaleX": 0.5, "scaleY": 0.5}, True),
            (106, "cookie/egg_yolk", None, {"x": 10, "y": 40, "scaleX": 0.9, "scaleY": 0.9}, False),
            (150, None, None, {}, False)]
    c = bowl_clip("cookie.bowl2", 339, fills, pours, [yolk, egg, halves, bottoms, shaker, sprinkle],
                  spoon_mix=(301, 339))
    c.layer(htt)  # on top, so that the cracked egg takes its tap
    s = c.script
    s(1, "stop")
    s(14, snd("powder"))
    s(26, *stop_call("tweenfun"))
    s(40, snd("powder2"))
    s(66, *stop_call("tweenfun"))
    s(71, snd("eggt"))
    s(74, "stop")
    s(77, snd("eggt"))
    s(89, *stop_call("tweenfunr1"))
    s(95, snd("eggc"))
    s(118, *stop_call("tweenfunr2"))
    s(133, snd("Milk"))
    s(148, *stop_call("tweenfun"))
    s(160, snd("powder2"))
    s(188, *stop_call("tweenfun"))
    s(198, snd("powder2"))
    s(228, *stop_call("tweenfun"))
    s(236, snd("powder2"))
    s(268, *stop_call("tweenfun"))
    s(272, snd("powder"))
    s(275, "stop")
    s(278, "stop")
    s(280, snd("powder"))
    s(282, "stop")
    s(285, snd("powder"))
    s(289, snd("powder"))
    s(291, "stop")
    s(293, snd("powder"))
    s(297, snd("powder"))
    s(299, *stop_call("tweenfun"))
    s(339, *stop_call("tweenfun"))


def level4_bowl():
    fills = [
        (1, "cookie/bowl_fill_dough_chips", 40, 0.85, False),
        (12, "cookie/bowl_fill_flour", 40, 0.85, True), (40, "cookie/bowl_fill_flour", 30, 0.9, False),
        (44, "cookie/bowl_fill_sugar", 30, 0.9, True), (64, "cookie/bowl_fill_sugar", 24, 0.95, False),
        (68, "cookie/bowl_fill_milk", 24, 0.95, True), (104, "cookie/bowl_fill_milk", 20, 1.0, False),
        (106, "cookie/bowl_fill_dough_chips", 20, 1.0, True),
        (144, "cookie/bowl_fill_dough_chips", 16, 1.0, False),
    ]
    pours = [(1, 40, G + "flour", "powder"), (40, 64, G + "sugar", "powder"),
             (64, 104, G + "milk", "milk")]
    c = bowl_clip("cookie.bowl4", 144, fills, pours, spoon_mix=(106, 144))
    s = c.script
    s(1, "stop")
    s(10, snd("powder2"))
    s(40, *stop_call("tweenfun"))
    s(53, snd("powder"))
    s(64, *stop_call("tweenfun"))
    s(73, snd("Milk"))
    s(104, *stop_call("tweenfun"))
    s(144, *stop_call("tweenfun"))


# ---------------------------------------------------------------- step screens 2 and 4

BOWL_AT = (430, 470)
WAIT = (1420, 600)  # items wait off the stage's right edge until they are offered


def station_screen(name, bowl, items, extra=(), bowl_at=BOWL_AT, placed=None):
    c = Clip(name, 1)
    c.place(bowl, "bowl", x=bowl_at[0], y=bowl_at[1])
    for n, clip in enumerate(items, 1):
        if placed and n in placed:
            c.place(clip, "item%d" % n, x=placed[n][0], y=placed[n][1])
        else:
            c.place(clip, "item%d" % n, x=WAIT[0], y=WAIT[1], scaleX=0.5, scaleY=0.5)
    for symbol, inst in extra:
        c.place(symbol, inst)
    return c.hand_and_blocker()


def level2():
    goods = ["flour", "sugar", None, "milk", "cocoa", "baking_powder", "vanilla", "salt", "butter"]
    names = []
    for n, good in enumerate(goods, 1):
        if good is None:
            tray = Clip("cookie.l2.item3", 2)
            tray.place("kit.shadow", "shadow3", y=70, scaleX=2.6)
            tray.place("cookie/egg_tray")
            tray.place("cookie/egg_tray_front")
            for k, x in enumerate([-100, 0, 100], 1):
                tray.place("cookie.tray_egg", "egg%d" % k, x=x, y=-40, scaleX=0.8, scaleY=0.8)
            tray.script(1, "stop")
            names.append("cookie.l2.item3")
        else:
            names.append(item_clip("cookie.l2.item%d" % n, G + good, "shadow%d" % n).name)
    # each egg of the tray with a pad of 92 x 104 at the tray's scale, clear of its neighbours
    egg = Clip("cookie.tray_egg", 1)
    egg.place("kit.hitarea", x=0, y=0, scaleX=1.15, scaleY=1.3)
    egg.place("cookie/egg")
    egg.script(1, "stop")
    one_frame("cookie.egg_carried", "cookie/egg")
    one_frame("cookie.egg_htt", "cookie/egg_cracked")
    level2_bowl()
    station_screen("cookie.level2", "cookie.bowl2", names, [("cookie.egg_carried", "egg")])


def level4():
    goods = ["flour", "sugar", "milk", "chocolate"]
    names = [item_clip("cookie.l4.item%d" % n, G + g, "shadow%d" % n).name
             for n, g in enumerate(goods, 1)]
    level4_bowl()
    station_screen("cookie.level4", "cookie.bowl4", names)


def level3_bowl():
    c = Clip("cookie.bowl3", 107)
    c.place("kit.hitarea", "bowlhit", x=0, y=40, scaleX=3.6, scaleY=1.9)
    c.place("cookie/bowl_back")
    # The dough as step 2 left it; the first spoonful's chips appear on it and stay, stirred in.
    c.place("cookie/bowl_fill_dough", x=0, y=-6)
    c.layer([(1, None, None, {}, False),
             (11, "cookie/bowl_fill_dough_chips", None, {"x": 0, "y": -6, "alpha": 0}, True),
             (20, "cookie/bowl_fill_dough_chips", None, {"alpha": 1}, False)])
    # Each ingredient dropping in and sinking into the dough, behind the bowl's front rim.
    goods = [(28, 36, "chocolate"), (64, 72, "nuts"), (100, 107, "cherries")]
    fall = [(1, None, None, {}, False)]
    for first, last, good in goods:
        fall += [(first, G + good, None, {"x": 0, "y": -240, "scaleX": 0.9, "scaleY": 0.9}, True),
                 (last - 2, G + good, None, {"x": 0, "y": 0, "scaleX": 0.5, "scaleY": 0.5}, True),
                 (last, G + good, None, {"x": 0, "y": 30, "scaleX": 0.45, "scaleY": 0.45,
                                         "alpha": 0}, False)]
        if last < 107:
            fall.append((last + 1, None, None, {}, False))
    c.layer(fall)
    c.place("cookie/bowl_front")
    # The spoon tipping its chips in, and stirring while the finger is held.
    spoon = [(1, None, None, {}, False)]
    for first, put, stop, end in [(2, 11, 20, 27), (38, 47, 56, 63), (74, 84, 92, 99)]:
        spoon += [(first, "cookie/spoon_full", None, {"x": 90, "y": -230, "rotation": 0}, True),
                  (put, "cookie/spoon_full", None, {"x": 30, "y": -90, "rotation": -110}, False),
                  (put + 1, "cookie/spoon_empty", None, {"x": 30, "y": -90, "rotation": -110}, True),
                  (stop, "cookie/spoon_empty", None, {"x": 60, "y": -40, "rotation": 0}, False)]
        side = -1
        for f in range(stop + 1, end + 1):
            spoon.append((f, "cookie/spoon", None, {"x": 60 * side, "y": -20, "rotation": 20 * side},
                          False))
            side = -side
        spoon.append((end + 1, None, None, {}, False))
    c.layer(spoon)
    s = c.script
    s(1, "stop")
    s(11, snd("objectPut"))
    s(20, *stop_call("mixCallFun"))
    s(27, *stop_call("tweenfun"))
    s(31, snd("cut"))
    s(34, {"call": "tweenfun", "on": "parent"})
    s(36, *stop_call("stepOnLater"))
    s(47, snd("objectPut"))
    s(56, *stop_call("mixCallFun"))
    s(63, *stop_call("tweenfun"))
    s(67, snd("cut"))
    s(70, {"call": "tweenfun", "on": "parent"})
    s(72, *stop_call("stepOnLater"))
    s(84, snd("objectPut"))
    s(92, *stop_call("mixCallFun"))
    s(99, *stop_call("tweenfun"))
    s(104, snd("cut"))
    s(106, {"call": "tweenfun", "on": "parent"})
    s(107, "stop")


def level3():
    jar = Clip("cookie.l3.jar", 5)
    jar.place("kit.shadow", None, y=100, scaleX=1.6)
    jar.layer([(1, "cookie/spoon_full", None, {"x": 40, "y": -40, "rotation": 18}, False),
               (5, None, None, {}, False)])
    jar.place("cookie/jar_chips")
    jar.script(1, "stop")
    spoon = Clip("cookie.l3.spoon", 2)
    spoon.layer([(1, "cookie/spoon_full", None, {}, False), (2, "cookie/spoon_empty", None, {}, False)])
    spoon.script(1, "stop")
    names = ["cookie.l3.jar"] + [item_clip("cookie.l3.item%d" % n, G + g, None).name
                                 for n, g in [(2, "chocolate"), (3, "nuts"), (4, "cherries")]]
    level3_bowl()
    station_screen("cookie.level3", "cookie.bowl3", names, [("cookie.l3.spoon", "it")],
                   bowl_at=(330, 480), placed={1: (980, 470)})


GROUP_GOODS = ["flour", "sugar", "eggs", "milk", "butter", "chocolate", "cocoa", "vanilla",
               "baking_powder", "salt"]
GROUPS = [(1, 5), (6, 12), (13, 17), (18, 23), (24, 29), (30, 35), (36, 39), (40, 45), (46, 46),
          (47, 47)]
# Five boards of at most ten goods, 99 apart from x 321: each good's touch pad is 94 x 104, so
# neighbours never touch. The top board keeps clear of the sound toggles at its right.
ROWS = [(1, 7), (8, 17), (18, 27), (28, 37), (38, 47)]
ROW_Y = [140, 266, 392, 518, 644]  # board tops 190, 316, 442, 568, 694, less 50
SHELF_X0, SHELF_STEP = 321, 99
# How much each good is grown on the shelf to fill its pad (their drawings differ in size).
SHELF_SCALE = {"milk": 0.86, "vanilla": 0.86, "salt": 0.86, "baking_powder": 0.84, "cocoa": 0.84}


def level1():
    for good in GROUP_GOODS:
        k = SHELF_SCALE.get(good, 0.82)
        c = Clip("cookie.shelf." + good, 1)
        # a touch pad a child's finger cannot miss, drawn by nothing
        c.place("kit.hitarea", x=0, y=-2, scaleX=0.94, scaleY=1.04)
        c.place(G + good, scaleX=k, scaleY=k)
        c.script(1, "stop")
    basket = Clip("cookie.bucket", 1)
    basket.place("cookie/basket_back")
    for k, good in enumerate(GROUP_GOODS, 1):
        x = -5 + (k - 1) * 17.5
        basket.place("cookie.shelf." + good, "item%d" % k, x=x, y=-40 - 14 * (k % 2),
                     scaleX=0.6, scaleY=0.6)
    basket.place("cookie/basket_front")
    # The hand points up at the basket from below: above it, it would stand off the stage's top.
    basket.place("kit.hand", "hand_mc", x=75, y=96, rotation=180)
    basket.script(1, "stop")
    objj = Clip("cookie.objj", 8)
    objj.layer([(k, G + GROUP_GOODS[k - 1], None, {"scaleX": 0.6, "scaleY": 0.6}, False)
                for k in range(1, 9)])
    objj.script(1, "stop")
    scanner = Clip("cookie.scanner", 56)
    scanner.place("cookie/scanner")
    scanner.place("cookie.objj", "objj", x=0, y=45)
    beam = [(1, None, None, {}, False)]
    for f in [5, 8, 11, 14, 19, 22, 24]:
        beam += [(f, "cookie/scanner_beam", None, {"x": 0, "y": 40}, False), (f + 1, None, None, {}, False)]
    scanner.layer(beam)
    scanner.script(1, "stop")
    scanner.script(2, {"call": "objjfun", "on": "screen"})
    for f in [5, 8, 11, 14, 19, 22, 24]:
        scanner.script(f, snd("beep"))
    scanner.script(56, "stop", {"call": "bucketFun", "on": "screen"}, {"gotoAndStop": 1})
    paper = Clip("cookie.paper", 30)
    paper.layer([(1, "cookie/receipt", None, {"scaleY": 0.02, "alpha": 0}, False),
                 (2, "cookie/receipt", None, {"scaleY": 0.05, "alpha": 1}, True),
                 (30, "cookie/receipt", None, {"scaleY": 1}, False)])
    paper.script(1, "stop")
    paper.script(30, "stop")
    store = Clip("cookie.store", 2)
    store.layer([(1, "cookie/shop_bg", None, {}, False), (2, "cookie/checkout_bg", None, {}, False)])
    for (first, last), y in zip(ROWS, ROW_Y):
        for i, n in enumerate(range(first, last + 1)):
            k = next(g for g, (a, b) in enumerate(GROUPS, 1) if a <= n <= b)
            store.place("cookie.shelf." + GROUP_GOODS[k - 1], "it%d" % n, first=1, last=1,
                        x=SHELF_X0 + i * SHELF_STEP, y=y)
    store.place("cookie.scanner", "scaner", first=2, x=560, y=330)
    store.place("cookie.paper", "paper", first=2, x=900, y=90)
    store.place("cookie.bucket", "bucket", x=-260, y=183)
    store.script(1, "stop")
    screen = Clip("cookie.level1", 2, {"page1": 1, "checkout": 2})
    screen.place("cookie.store", "store")
    one_frame("cookie.badge_yes", "cookie/badge_yes")
    one_frame("cookie.badge_wrong", "cookie/badge_wrong")
    screen.place("cookie.badge_yes", "yes_mc", x=660, y=-315)
    screen.place("cookie.badge_wrong", "wrong_mc", x=1652, y=262)
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")


level1()
level2()
level3()
level4()

CLIPS.write(os.path.join(HERE, "cookie.clip.json"))
late_steps.level5().write(os.path.join(HERE, "level5.clip.json"))
# (written without a final line break, as it always was)
late_steps.level6().write(os.path.join(HERE, "level6.clip.json"), final_newline=False)
late_steps.level7().write(os.path.join(HERE, "level7.clip.json"))
