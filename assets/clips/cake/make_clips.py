#!/usr/bin/env python3
"""Writes the cake recipe's clip data (cake.clip.json next to this file): the step screens
cake.level1 (the list shop) to cake.level3 (the blender), their timelines with the frame scripts
the step code relies on, and the items with their fresh and used frames. Run it after changing a
layout; the output is committed."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/clips"))
import clipkit  # noqa: E402
from clipkit import snd, stop_call  # noqa: E402

CLIPS = clipkit.Clips()
Clip = CLIPS.new
one_frame = CLIPS.one_frame
G = "cookie/goods/"


def item_clip(name, symbol, shadow, shadow_y=62, used_alpha=0.45, scale=1.0, used=None):
    """An item: frame 1 fresh, frame 2 used, a floor shadow named after its number, and a touch
    area of at least 110 x 130 so that a small finger finds it."""
    c = Clip(name, 2)
    if shadow:
        c.place("kit.shadow", shadow, y=shadow_y)
    c.place("kit.hitarea", None, scaleX=1.1, scaleY=1.3, alpha=0)
    c.layer([(1, symbol, None, {"scaleX": scale, "scaleY": scale}, False),
             (2, used or symbol, None, {"alpha": 1 if used else used_alpha}, False)])
    c.script(1, "stop")
    return c


# ---------------------------------------------------------------- step 1: the list shop

ENTRY_GOODS = ["eggs", "flour", "sugar", "milk", "butter", "chocolate", "baking_powder", "oil",
               "strawberry", "cherries", "cocoa", "eggs"]
WRONG_GOODS = ["apple", "banana", "carrot", "tomato", "broccoli", "bread"]
ENTRY_ITEMS = [(47, 49), (7, 10), (11, 11), (12, 16), (17, 21), (22, 25), (26, 29), (30, 34),
               (35, 38), (39, 42), (43, 46), (47, 49)]
# Four shelf rows of 13 places; each group stands near where its flyer starts.
ROW_Y = [165, 290, 415, 540]
SHELF = [
    list(range(26, 30)) + list(range(30, 35)) + list(range(22, 26)),
    list(range(35, 39)) + list(range(7, 11)) + list(range(39, 43)) + [1],
    [11, 2, 3, 47, 48, 49, 4, 5, 6, 43, 44, 45, 46],
    list(range(12, 17)) + list(range(17, 22)),
]
PANEL_AT = (40, 618)
CARD_X = [90, 253, 416, 580]
BASKET_AT = (1100, 660)


def good_of(n):
    if n <= 6:
        return WRONG_GOODS[n - 1]
    for k, (a, b) in enumerate(ENTRY_ITEMS, 1):
        if a <= n <= b:
            return ENTRY_GOODS[k - 1]
    raise ValueError(n)


def level1():
    for good in set(ENTRY_GOODS + WRONG_GOODS):
        c = Clip("cake.shelf." + good, 1)
        c.place("kit.hitarea", None, scaleX=0.92, scaleY=1.1, alpha=0)
        c.place(G + good, scaleX=0.72, scaleY=0.72)
        c.script(1, "stop")
    # an entry card: the good's picture `it` and the tick `ti`
    for k, good in enumerate(ENTRY_GOODS, 1):
        pic = one_frame("cake.entry_pic%d" % k, G + good, scaleX=0.72, scaleY=0.72)
        card = Clip("cake.entry%d" % k, 1)
        card.place("cake/list_card")
        card.place(pic.name, "it", y=-4)
        card.place("cake.tick", "ti", x=44, y=34, alpha=0)
        card.script(1, "stop")
    one_frame("cake.tick", "cake/list_tick")
    panel = Clip("cake.panel", 3)
    panel.place("cake/list_board")
    for page in range(3):
        for slot in range(4):
            k = page * 4 + slot + 1
            panel.place("cake.entry%d" % k, "panel%d" % (slot + 1), first=page + 1, last=page + 1,
                        x=CARD_X[slot], y=70)
    for page in range(3):
        panel.place("cake.page_dot_off", x=700, y=30 + page * 40)
        panel.place("cake.page_dot_on", first=page + 1, last=page + 1, x=700, y=30 + page * 40)
    one_frame("cake.page_dot_on", "cake/page_dot")
    one_frame("cake.page_dot_off", "cake/page_dot", alpha=0.3)
    panel.script(1, "stop")
    basket = Clip("cake.buget", 1)
    basket.place("cookie/basket_back")
    for k, good in enumerate(ENTRY_GOODS, 1):
        x = -108 + (k - 1) * 19.6
        basket.place(G + good, "item%d" % k, x=x, y=-8 - 12 * (k % 3), scaleX=0.5, scaleY=0.5)
    basket.place("cookie/basket_front")
    basket.script(1, "stop")
    flyer_pic = Clip("cake.itema_pics", 12)
    flyer_pic.layer([(k, G + good, None, {"scaleX": 0.72, "scaleY": 0.72}, False)
                     for k, good in enumerate(ENTRY_GOODS, 1)])
    flyer_pic.script(1, "stop")
    Clip("cake.itema", 1).place("cake.itema_pics", "item1").script(1, "stop")
    one_frame("cake.badge_yes", "cookie/badge_yes")
    one_frame("cake.badge_wrong", "cookie/badge_wrong")

    screen = Clip("cake.level1", 1)
    screen.place("cake/shop_bg")
    screen.place("cake.buget", "buget", x=BASKET_AT[0], y=BASKET_AT[1], scaleX=0.85, scaleY=0.85)
    for row, y in zip(SHELF, ROW_Y):
        for i, n in enumerate(row):
            screen.place("cake.shelf." + good_of(n), "it%d" % n, x=80 + i * 93, y=y)
    screen.place("cake.panel", "panel", x=PANEL_AT[0], y=PANEL_AT[1])
    screen.place("kit.blocker", "stop_mc")
    screen.place("cake.badge_yes", "yes_mc", x=660, y=-315)
    screen.place("cake.badge_wrong", "wrong_mc", x=1652, y=262)
    screen.place("cake.hand", "hand_mc", visible=False)
    screen.script(1, "stop")


# ---------------------------------------------------------------- station screens

def station_screen(name, bowl, bowl_at, items, extra=(), hand="cake.hand"):
    """A station: the bowl, the items where they wait ([(clip, x, y, state)]), extras, the hint
    hand and the blocker on top."""
    c = Clip(name, 1)
    c.place(bowl, "bowl", x=bowl_at[0], y=bowl_at[1])
    for n, (clip, x, y, state) in enumerate(items, 1):
        c.place(clip, "item%d" % n, x=x, y=y, **state)
    for symbol, inst, state in extra:
        c.place(symbol, inst, **state)
    c.hand_and_blocker(hand, visible=False)
    return c


def bowl_base(c, hit_scale=(3.8, 3.0)):
    c.place("kit.hitarea", "bowlhit", x=0, y=80, scaleX=hit_scale[0], scaleY=hit_scale[1])
    c.place("cookie/bowl_back")


def spoon_mix(c, first, last):
    keys, f, side = [], first, -1
    while f < last:
        keys.append((f, "cookie/spoon", None, {"x": 70 * side, "y": -20, "rotation": 18 * side},
                     True))
        f += 5
        side = -side
    keys.append((last, "cookie/spoon", None, {"x": 0, "y": -20, "rotation": 0}, False))
    c.layer(keys)


# ---------------------------------------------------------------- step 2: piece-tap

L2_BOWL = (640, 450)
PIECE_STOPS = [42, 50, 56, 64, 69, 75]
PIECE_X0, PIECE_DX, PIECE_Y = 33, 46, -92  # bowl coordinates: under the hand's fingertip


def level2_bowl():
    c = Clip("cake.bowl2", 111)
    bowl_base(c)
    # what lies in the bowl: oil, then sugar, chocolate pieces, then the mixed batter
    c.layer([(1, None, None, {}, False),
             (4, "cake/bowl_fill_oil", None, {"y": 60, "scaleX": 0.5, "scaleY": 0.5}, True),
             (40, "cake/bowl_fill_oil", None, {"y": 40, "scaleX": 0.8, "scaleY": 0.8}, False),
             (41, "cookie/bowl_fill_sugar", None, {"y": 30, "scaleX": 0.85, "scaleY": 0.85},
              False),
             (82, "cookie/bowl_fill_flour", None, {"y": 20, "scaleX": 0.9, "scaleY": 0.9}, False),
             (86, "cake/bowl_fill_choc_batter", None, {"y": 24, "scaleX": 0.9, "scaleY": 0.9},
              True),
             (111, "cake/bowl_fill_choc_batter", None, {"y": 14, "scaleX": 0.95, "scaleY": 0.95},
              False)])
    # the stream of oil falls behind the front rim
    c.layer([(1, None, None, {}, False),
             (4, "cake/stream_yellow", None, {"x": -76, "y": -107, "scaleY": 0.3}, True),
             (10, "cake/stream_yellow", None, {"scaleY": 1}, False),
             (36, None, None, {}, False)])
    for k, stop in enumerate(PIECE_STOPS, 1):
        c.layer([(1, None, None, {}, False),
                 (stop + 5, "cake.piece_small", None,
                  {"x": -90 + 30 * k, "y": 4 + 6 * (k % 2), "rotation": 15 * k}, False),
                 (82, None, None, {}, False)])
    c.place("cookie/bowl_front")
    # the oil bottle, turned over the bowl while it pours
    c.layer([(1, None, None, {}, False),
             (2, "cake/oil_bottle", None, {"x": -140, "y": -70, "rotation": 60}, False),
             (38, None, None, {}, False)])
    # the chocolate bar: the wrapper and a row of pieces; the front piece waits at the piece
    # point, is tapped, falls into the bowl and the rest move up
    wrapper = [(1, None, None, {}, False)]
    for i, stop in enumerate(PIECE_STOPS):
        x = PIECE_X0 + PIECE_DX * (5 - i) + 22
        wrapper += [(stop, "cake/choc_wrapper", None,
                     {"x": x, "y": PIECE_Y, "scaleX": -0.45, "scaleY": 0.7}, False),
                    (stop + 3, "cake/choc_wrapper", None, {"x": x}, True)]
    wrapper[-1] = (PIECE_STOPS[-1] + 3, "cake/choc_wrapper", None, {"x": PIECE_X0 + 22}, True)
    wrapper += [(80, "cake/choc_wrapper", None, {"x": PIECE_X0 + 60, "y": PIECE_Y - 40,
                                                 "alpha": 0, "rotation": 20}, False),
                (81, None, None, {}, False)]
    c.layer(wrapper)
    for j in range(6, 0, -1):  # the front piece on top, so its whole touch area answers
        keys = [(1, None, None, {}, False)]
        for i in range(j):
            x = PIECE_X0 + PIECE_DX * (j - 1 - i)
            stop = PIECE_STOPS[i]
            if i < j - 1:
                keys += [(stop, "cake.piece", "mm%d" % j, {"x": x, "y": PIECE_Y}, False),
                         (stop + 3, "cake.piece", "mm%d" % j, {"x": x, "y": PIECE_Y}, True)]
            else:
                keys += [(stop, "cake.piece", "mm%d" % j, {"x": x, "y": PIECE_Y}, False),
                         (stop + 1, "cake.piece", "mm%d" % j, {"x": x, "y": PIECE_Y}, True),
                         (stop + 4, "cake.piece", "mm%d" % j,
                          {"x": -90 + 30 * j, "y": -10, "rotation": 15 * j, "scaleX": 0.5,
                           "scaleY": 0.5}, False),
                         (stop + 5, None, None, {}, False)]
        c.layer(keys)
    spoon_mix(c, 86, 111)
    s = c.script
    s(1, "stop")
    s(3, snd("oilPouring"))
    s(40, *stop_call("tweenfun"))
    s(41, *stop_call("tweenfun"))
    for stop in PIECE_STOPS:
        s(stop, *stop_call("choco"))
    s(81, *stop_call("tweenfun"))
    s(111, *stop_call("tweenfun"))


def level2():
    piece = Clip("cake.piece", 1)
    piece.place("kit.hitarea", None, scaleX=0.95, scaleY=0.95, alpha=0)
    piece.place("cake/choc_piece", scaleX=0.75, scaleY=0.75)
    piece.script(1, "stop")
    one_frame("cake.piece_small", "cake/choc_piece", scaleX=0.45, scaleY=0.45)
    bar = Clip("cake.bar", 1)
    bar.place("cake/choc_wrapper", x=60, scaleX=-0.8, scaleY=0.8)
    for i in range(2):
        bar.place("cake/choc_piece", x=30 - 50 * i, scaleX=0.7, scaleY=0.7)
    bar.script(1, "stop")
    items = [item_clip("cake.l2.item1", "cake/oil_bottle", "shadow1"),
             item_clip("cake.l2.item2", "cake/sugar_cup", "shadow2"),
             item_clip("cake.l2.item3", "cake.bar", "shadow3", shadow_y=46),
             item_clip("cake.l2.item4", "cake/flour_cup", "shadow4")]
    level2_bowl()
    station_screen("cake.level2", "cake.bowl2", L2_BOWL,
                   [(items[0].name, -160, 469, {}), (items[1].name, 1440, 477, {}),
                    (items[2].name, -260, 507, {}), (items[3].name, 1440, 510, {})])


# ---------------------------------------------------------------- step 3: the blender

L3_BLENDER = (540, 270)  # the middle of the motor base's top edge


def jitter(first, last, amount=3):
    keys = []
    for f in range(first, last + 1):
        keys.append((f, {"x": amount if f % 2 else -amount}, False))
    return keys


def level3():
    button = Clip("cake.blender_button", 1)
    button.place("kit.hitarea", None, scaleX=1.1, scaleY=1.1, alpha=0)
    button.place("cake/blender_button")
    button.script(1, "stop")
    jar = Clip("cake.jar", 1)
    jar.place("cake/blender_jar")
    jar.place("cake/blender_lid", y=-232)
    jar.script(1, "stop")
    c = Clip("cake.blender", 59)
    # the drop area: the jar for the milk, the syrup and the fruit, the jug for butter and sugar
    c.layer([(1, "kit.hitarea", "bowlhit", {"x": 0, "y": -115, "scaleX": 1.9, "scaleY": 2.4,
                                             "alpha": 0}, False),
             (26, "kit.hitarea", "bowlhit", {"x": 330, "y": 20, "scaleX": 2.0, "scaleY": 2.2},
              False),
             (45, "kit.hitarea", "bowlhit", {"x": 0, "y": -115, "scaleX": 1.9, "scaleY": 2.4},
              False)])
    c.place("cake/stand", y=120)
    c.place("cake/jug_stand", x=330, y=120)
    # what is in the jar: a little milk, then pink, then the batter
    c.layer([(1, "cake/blender_fill_milk", None, {"y": -4, "scaleY": 0.15}, False),
             (3, "cake/blender_fill_milk", None, {"scaleY": 0.15}, True),
             (12, "cake/blender_fill_milk", None, {"scaleY": 0.35}, False),
             (26, "cake/blender_fill_pink", None, {"y": -4, "scaleY": 0.4}, False),
             (46, "cake/blender_fill_pink", None, {"scaleY": 0.4}, True),
             (50, "cake/blender_fill_pink", None, {"scaleY": 0.55}, False),
             (51, "cake/blender_fill_batter", None, {"scaleY": 0.55}, True),
             (59, "cake/blender_fill_batter", None, {"scaleY": 0.6}, False)])
    c.layer([(1, None, None, {}, False),
             (3, "cake/stream_milk", None, {"x": -16, "y": -117, "scaleY": 0.3}, True),
             (6, "cake/stream_milk", None, {"scaleY": 0.6}, False),
             (12, None, None, {}, False)])
    # the jug and what is in it
    c.layer([(1, "cake/jug_fill", None, {"x": 330, "y": 120, "scaleX": 0.7, "scaleY": 0.15},
              False),
             (27, "cake/jug_fill", None, {"scaleY": 0.15}, True),
             (31, "cake/jug_fill", None, {"scaleY": 0.5}, False),
             (45, "cake/jug_fill", None, {"scaleY": 0.7}, False)])
    c.layer([(1, None, None, {}, False),
             (27, "cake/stream_yellow", None, {"x": 317, "y": 19, "scaleY": 0.3}, True),
             (29, "cake/stream_yellow", None, {"scaleY": 0.5}, False),
             (32, None, None, {}, False)])
    jug = [(1, "cake/jug", None, {"x": 330, "y": 120, "scaleX": 0.7, "scaleY": 0.7}, False)]
    jug += [(f, "cake/jug", None, {"x": 330 + k["x"]}, False) for f, k, _ in jitter(33, 43, 2)]
    jug.append((44, "cake/jug", None, {"x": 330}, False))
    c.layer(jug)
    # the jar shakes while it blends
    keys = [(1, "cake.jar", None, {"x": 0}, False)]
    for first, last in ((14, 24), (49, 58)):
        keys += [(f, "cake.jar", None, k, False) for f, k, _ in jitter(first, last)]
        keys.append((last + 1, "cake.jar", None, {"x": 0}, False))
    c.layer(keys)
    c.place("cake/blender_base", y=0)
    # the buttons: the blender's (hit, then hit3 for the fruit) and the jug's (hit1)
    c.place("cake.blender_button", "hit", last=44, x=13, y=62, scaleX=0.9, scaleY=0.9)
    c.place("cake.blender_button", "hit3", first=45, x=7, y=82, scaleX=0.9, scaleY=0.9)
    c.place("cake.blender_button", "hit1", x=263, y=80, scaleX=0.9, scaleY=0.9)
    s = c.script
    s(1, "stop")
    s(3, snd("Milk"))
    s(13, "stop", {"call": "tapStop", "on": "parent"})
    s(14, snd("mixer"))
    s(25, *stop_call("tweenfun"))
    s(27, snd("oilPouring"))
    s(32, "stop", {"call": "tapStop", "on": "parent"})
    s(33, snd("mixer"))
    s(44, *stop_call("tweenfun"))
    s(45, "stop")
    s(46, snd("objectPut"))
    s(48, "stop", {"call": "tapStop", "on": "parent"})
    s(49, snd("mixer"))
    s(59, *stop_call("tweenfun"))

    meter = Clip("cake.meter", 120)
    meter.place("cake/meter_track")
    keys = [(1, "cake/meter_fill", None, {"x": 5, "scaleX": 0.001, "scaleY": 0.85}, False)]
    for k, start in enumerate([2, 21, 41, 61, 81, 101]):
        end = start + 18
        keys += [(start, "cake/meter_fill", None, {"scaleX": max(k / 6, 0.001)}, True),
                 (end, "cake/meter_fill", None, {"scaleX": (k + 1) / 6}, False)]
    meter.layer(keys)
    for f in (1, 20, 40, 60, 80, 100, 120):
        meter.script(f, "stop")
    one_frame("cake.flash", "cake/flash")

    goods = [("cake/milk_bottle", -200, 480), ("cake/syrup_bottle", -200, 480),
             ("cake/butter_cup", 141.7, 480.4), ("cake/sugar_cup", 301.7, 480.4),
             ("cake/strawberry", 740, 650), ("cake/banana", 880, 650),
             ("cake/egg", 1020, 650), ("cake/cocoa_cup", 1160, 650)]
    items = []
    for n, (symbol, x, y) in enumerate(goods, 1):
        items.append((item_clip("cake.l3.item%d" % n, symbol, "shadow%d" % n).name, x, y, {}))
    station_screen("cake.level3", "cake.blender", L3_BLENDER, items,
                   [("cake.meter", "loader_mc", {"x": 90, "y": 90, "scaleX": 0.8, "scaleY": 0.8}),
                    ("cake.flash", "obj15", {"x": 880, "y": 300})],
                   # the fingertip at the jar's top, as the blender's hints give it (the cake's
                   # own hand would hang from there and point at the blender's foot)
                   hand="kit.hand")


# ---------------------------------------------------------------- step 4: the mixer bowl

def level4_bowl():
    c = Clip("cake.bowl4", 183)
    bowl_base(c)
    c.layer([(1, None, None, {}, False),
             (14, "cookie/bowl_fill_milk", None, {"y": 60, "scaleX": 0.5, "scaleY": 0.5}, True),
             (51, "cookie/bowl_fill_milk", None, {"y": 44, "scaleX": 0.75, "scaleY": 0.75}, False),
             (56, "cake/bowl_fill_oil", None, {"y": 44, "scaleX": 0.75, "scaleY": 0.75}, True),
             (86, "cake/bowl_fill_oil", None, {"y": 36, "scaleX": 0.8, "scaleY": 0.8}, False),
             (90, "cake/bowl_fill_batter", None, {"y": 36, "scaleX": 0.8, "scaleY": 0.8}, False),
             (126, "cake/bowl_fill_batter", None, {"y": 36, "scaleX": 0.8, "scaleY": 0.8}, True),
             (153, "cake/bowl_fill_batter", None, {"y": 26, "scaleX": 0.9, "scaleY": 0.9}, False),
             (160, "cake/bowl_fill_choc_batter", None, {"y": 26, "scaleX": 0.9, "scaleY": 0.9},
              True),
             (183, "cake/bowl_fill_choc_batter", None, {"y": 18, "scaleX": 0.95, "scaleY": 0.95},
              False)])
    # pour streams behind the front rim: milk and oil from the parked spot, flour from above
    c.layer([(1, None, None, {}, False),
             (12, "cake/stream_milk", None, {"x": 46, "y": -150, "scaleY": 0.3}, True),
             (18, "cake/stream_milk", None, {"scaleY": 0.8}, False),
             (48, None, None, {}, False),
             (54, "cake/stream_yellow", None, {"x": 46, "y": -150, "scaleY": 0.3}, True),
             (60, "cake/stream_yellow", None, {"scaleY": 0.8}, False),
             (84, None, None, {}, False),
             (126, "cookie/stream_powder", None, {"x": -90, "y": -110, "scaleY": 0.3}, True),
             (132, "cookie/stream_powder", None, {"scaleY": 0.6}, False),
             (150, None, None, {}, False)])
    c.place("cookie/bowl_front")
    # the mixer in the bowl (hidden and shown by the step) and its buzz while it runs
    c.place("cake/mixer", "ob1", x=0, y=10, scaleX=0.8, scaleY=0.8)
    c.layer([(1, None, None, {}, False), (88, "cake/buzz", None, {"x": 0, "y": -150}, False),
             (123, None, None, {}, False)])
    spoon_mix(c, 156, 183)
    # the switches on the bowl's front: on (a clip that presses in) and off over it while it runs
    c.place("cake.switch", "hit", x=0, y=70, scaleX=0.9, scaleY=0.9)
    c.place("cake.off_switch", "hit1", x=0, y=70, scaleX=0.9, scaleY=0.9)
    s = c.script
    s(1, "stop")
    s(11, snd("oilPouring"))
    s(30, snd("oilPouring"))
    s(51, *stop_call("tweenfun"))
    s(53, snd("Milk"))
    s(75, {"gotoAndPlay": 86})
    s(86, *stop_call("tweenfun"))
    s(87, *stop_call("switchOn"))
    s(89, snd("mixer"))
    s(102, snd("mixer"), {"call": "loopStart", "on": "parent"})
    s(122, snd("mixer"), {"call": "loopEnd", "on": "parent"})
    s(123, *stop_call("tweenfun"))
    s(124, *stop_call("tweenfun"))
    s(125, snd("powder2"))
    s(153, *stop_call("tweenfun"))
    s(183, *stop_call("tweenfun"))


def level4():
    sw = Clip("cake.switch", 14)
    sw.place("kit.hitarea", None, scaleX=1.1, scaleY=1.1, alpha=0)
    sw.layer([(1, "cake/switch_on", None, {}, False),
              (2, "cake/switch_on", None, {"scaleX": 0.85, "scaleY": 0.85}, True),
              (8, "cake/switch_on", None, {"scaleX": 1, "scaleY": 1}, False)])
    sw.script(1, "stop")
    sw.script(10, {"call": "jarfun", "on": "screen"})
    sw.script(14, {"gotoAndStop": 1})
    off = Clip("cake.off_switch", 10)
    off.layer([(1, None, None, {}, False),
               (10, "kit.hitarea", None, {"scaleX": 1.1, "scaleY": 1.1, "alpha": 0}, False)])
    off.layer([(1, None, None, {}, False), (10, "cake/switch_off", None, {}, False)])
    off.script(1, "stop")
    off.script(10, "stop")
    level4_bowl()
    goods = [("cake/beaters", 540, 640), ("cake/mixer", 1400, 526),
             ("cake/milk_bottle", 1400, 458), ("cake/oil_bottle", -160, 449), (None, 0, 0),
             ("cake/egg", 1000, 650), ("cake/flour_cup", -160, 496),
             ("cake/butter_cup", 1420, 487)]
    items = []
    for n, (symbol, x, y) in enumerate(goods, 1):
        if symbol is None:
            items.append((one_frame("cake.l4.item5", "kit.hitarea", alpha=0).name, -300, -300,
                          {}))
            continue
        scale = 0.45 if symbol == "cake/mixer" else 1.0
        shadow_y = 10 if symbol == "cake/mixer" else 62
        items.append((item_clip("cake.l4.item%d" % n, symbol, "shadow%d" % n, scale=scale,
                                shadow_y=shadow_y).name, x, y, {}))
    station_screen("cake.level4", "cake.bowl4", (776.45, -300), items)


# ---------------------------------------------------------------- step 5: two tins

L5_BOWL = (713.2, 381.55)
TINS = [(-48.5, 20), (-200.5, 20)]  # under the two hints: right tin, then left tin


def level5():
    jug = Clip("cake.l5.item1", 3)
    jug.place("kit.shadow", "shadow1", y=4, scaleX=1.4)
    jug.place("kit.hitarea", None, y=-90, scaleX=1.3, scaleY=1.9, alpha=0)
    jug.layer([(1, "cake/jug_fill", None, {"scaleY": 1}, False),
               (2, "cake/jug_fill", None, {"y": 0, "scaleY": 0.5}, False),
               (3, None, None, {}, False)])
    jug.place("cake/jug")
    jug.script(1, "stop")
    c = Clip("cake.bowl5", 71)
    c.place("kit.hitarea", "bowlhit", x=-124, y=0, scaleX=3.4, scaleY=1.4, alpha=0)
    c.place("cake/stand", x=-124, y=44, scaleX=1.1)
    for k, (x, y) in enumerate(TINS):
        c.place("cake/pan_empty", x=x, y=y, scaleX=0.72, scaleY=0.72)
        first, last = (3, 32) if k == 0 else (37, 71)
        c.layer([(1, None, None, {}, False),
                 (first, "cake/pan_batter", None, {"x": x, "y": y, "scaleX": 0.72,
                                                   "scaleY": 0.72, "alpha": 0}, True),
                 (last, "cake/pan_batter", None, {"alpha": 1}, False)])
    # the batter falls from the jug's mouth into the tin
    c.layer([(1, None, None, {}, False),
             (4, "cake/stream_yellow", None, {"x": TINS[0][0] + 20, "y": -100, "scaleY": 0.3},
              True),
             (8, "cake/stream_yellow", None, {"scaleY": 0.6}, False),
             (30, None, None, {}, False),
             (38, "cake/stream_yellow", None, {"x": TINS[1][0] + 20, "y": -100, "scaleY": 0.3},
              True),
             (42, "cake/stream_yellow", None, {"scaleY": 0.6}, False),
             (69, None, None, {}, False)])
    s = c.script
    s(1, "stop")
    s(2, snd("Milk"))
    s(32, *stop_call("tweenfun"))
    s(36, snd("Milk"))
    s(71, *stop_call("tweenfun"))
    station_screen("cake.level5", "cake.bowl5", (713.2, 900), [(jug.name, 1420, 451.45, {})])


# ---------------------------------------------------------------- steps 6 and 7: the oven

OVEN_AT = (20, 560)  # the oven is registered at its bottom-left corner
OVEN_SCALE = 0.75
INSIDE = [(130, -150), (240, -150), (350, -150)]  # where the tins (and cakes) stand inside


def handle(name, symbol):
    c = Clip(name, 1)
    c.place("kit.hitarea", None, scaleX=1.2, scaleY=1.2, alpha=0)
    c.place(symbol)
    c.script(1, "stop")
    return c


def oven_clip(name, inside):
    c = Clip(name, 2)
    c.layer([(1, "cake/oven_closed", None, {"y": -520}, False),
             (2, "cake/oven_open", None, {"y": -520}, False)])
    # the open handle on the closed door, the close handle on the door swung open to the left
    # (the oven stands at 3/4 size: these are the stage places (227, 350) and (70, 330))
    c.place("cake.handle_open", "zs1", first=1, last=1, x=276, y=-280)
    c.place("cake.handle_close", "zs2", first=2, x=67, y=-307)
    for k, (x, y) in enumerate(INSIDE, 1):
        c.place(inside[0], inside[1] % k, first=2, x=x, y=y, scaleX=0.55, scaleY=0.55)
    c.script(1, *stop_call("doorClosed"))
    c.script(2, *stop_call("doorOpened"))
    return c


def level6():
    handle("cake.handle_open", "cake/handle_open")
    handle("cake.handle_close", "cake/handle_close")
    one_frame("cake.tin_inside", "cake/pan_batter")
    c = oven_clip("cake.oven6", ("cake.tin_inside", "it%d"))
    c.place("kit.hitarea", "bowlhit", first=2, x=250, y=-250, scaleX=3.4, scaleY=3.2, alpha=0)
    c.layers.insert(1, c.layers.pop())  # under the handles, so that it never takes their taps
    pans = [item_clip("cake.l6.item%d" % n, "cake/pan_batter", "shadow%d" % n, shadow_y=48).name
            for n in (1, 2, 3)]
    screen = station_screen("cake.level6", "cake.oven6", OVEN_AT,
                   [(pans[0], 1420, 484.5, {}), (pans[1], 1420, 480.5, {}),
                    (pans[2], 1420, 497.55, {})])
    screen.layers[0]["keyframes"][0].update(scaleX=OVEN_SCALE, scaleY=OVEN_SCALE)


def level7():
    cake_in = Clip("cake.cake_inside", 1)
    # taller than the cake, down to the rack, so that at the oven's size it still takes a finger
    cake_in.place("kit.hitarea", None, y=-20, scaleX=1.9, scaleY=2.4, alpha=0)
    cake_in.place("cake/cake_baked")
    cake_in.script(1, "stop")
    oven_clip("cake.oven7", ("cake.cake_inside", "item%d"))
    one_frame("cake.cake_table", "cake/cake_baked", y=50, scaleX=0.65, scaleY=0.65)
    c = Clip("cake.level7", 1)
    c.place("cake.oven7", "bowl", x=OVEN_AT[0], y=OVEN_AT[1], scaleX=OVEN_SCALE,
            scaleY=OVEN_SCALE)
    for k in (1, 2, 3):
        c.place("cake.cake_table", "it%d" % k, x=-300, y=-300)
    c.place("cake.hand", "hand_mc", visible=False)
    c.place("cake.hand", "hand_mc1", visible=False)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")


# ---------------------------------------------------------------- step 8: the cream spray

def level8():
    layer = Clip("cake.spray_layer", 50)
    for k, (x, y) in enumerate(TINS):
        first, last = (2, 25) if k == 0 else (26, 50)
        layer.layer([(1, None, None, {}, False),
                     (first, "cake/spray_cover", None, {"x": x, "y": y + 30, "scaleX": 0.62,
                                                        "scaleY": 0.1, "alpha": 0.6}, True),
                     (last, "cake/spray_cover", None, {"scaleY": 0.62, "alpha": 1}, False)])
        # the mist over the cake being sprayed
        layer.layer([(1, None, None, {}, False),
                     (first, "shell/hint/spray_mist", None, {"x": x - 60, "y": y - 90,
                                                             "scaleX": 0.7, "scaleY": 0.7},
                      False),
                     (last, None, None, {}, False)])
    layer.script(1, "stop")
    layer.script(25, "stop", {"call": "tweenfun", "on": "screen"})
    layer.script(50, "stop", {"call": "tweenfun", "on": "screen"})
    c = Clip("cake.bowl8", 73)
    c.place("kit.hitarea", "bowlhit", x=-124, y=-20, scaleX=3.4, scaleY=1.8, alpha=0)
    c.place("cake/stand", x=-124, y=44, scaleX=1.1)
    for x, y in TINS:
        c.place("cake/cake_baked", x=x, y=y + 30, scaleX=0.6, scaleY=0.6)
    c.place("cake.spray_layer", "ob1")
    c.script(1, "stop")
    c.script(71, *stop_call("tkkkk"))
    c.script(72, "stop")
    c.script(73, "stop")
    spray = Clip("cake.l8.item2", 3)
    spray.place("kit.shadow", "shadow2", y=104)
    spray.place("kit.hitarea", None, scaleX=1.2, scaleY=2.2, alpha=0)
    spray.layer([(1, "cake/spray_can", None, {}, False),
                 (2, "cake/spray_can", None, {"alpha": 0.8}, False),
                 (3, "cake/spray_can_used", None, {}, False)])
    spray.script(1, "stop")
    one_frame("cake.l8.item1", "kit.hitarea", alpha=0)
    station_screen("cake.level8", "cake.bowl8", (713.2, 900),
                   [("cake.l8.item1", -300, -300, {}), (spray.name, 1420, 472.85, {})])


# ---------------------------------------------------------------- step 9: the topping table

CAKES9 = [(506.3, 345), (284.3, 355)]  # bottom centres of cake 1 and cake 2


def level9():
    c = Clip("cake.bowl9", 70)
    c.place("cake/stand", x=395, y=CAKES9[0][1] + 10, scaleX=1.3)
    for k, (x, y) in enumerate(CAKES9, 1):
        c.place("cake/cake_cream", x=x, y=y, scaleX=0.6, scaleY=0.6)
        c.place("kit.hitarea", "bowlhit%d" % k, x=x, y=y - 55, scaleX=1.5, scaleY=1.2, alpha=0)
    for (first, last), (x, y), symbol in [((2, 6), CAKES9[0], "cake/on_cherries"),
                                          ((25, 31), CAKES9[1], "cake/on_cherries"),
                                          ((60, 65), CAKES9[0], "cake/on_star"),
                                          ((66, 70), CAKES9[1], "cake/on_star")]:
        c.layer([(1, None, None, {}, False),
                 (first, symbol, None, {"x": x, "y": y - 70, "scaleX": 0.2, "scaleY": 0.2,
                                        "alpha": 0}, True),
                 (last, symbol, None, {"x": x, "y": y - 76, "scaleX": 0.6, "scaleY": 0.6,
                                       "alpha": 1}, False)])
    for f in (1, 6, 31, 65, 70):
        c.script(f, "stop")
    for f in (6, 31, 65, 70):
        c.script(f, {"call": "tweenfun", "on": "parent"})
    screen = Clip("cake.level9", 1)
    screen.place("cake.bowl9", "bowl")
    spots = ([(718, 455), (808, 455)] + [(81 + 90 * i, 470) for i in range(4)] +
             [(913 + 90 * i, 460) for i in range(4)])
    symbols = (["cake/top_cherries"] * 2 + ["cake/top_sprinkles", "cake/top_heart"] * 2 +
               ["cake/top_star"] * 4)
    for n, ((x, y), symbol) in enumerate(zip(spots, symbols), 1):
        t = Clip("cake.l9.item%d" % n, 1)
        t.place("kit.hitarea", None, scaleX=0.9, scaleY=1.0, alpha=0)
        t.place(symbol, scaleX=0.7, scaleY=0.7)
        t.script(1, "stop")
        screen.place(t.name, "item%d" % n, x=x, y=y)
    screen.hand_and_blocker("cake.hand", visible=False)


# ---------------------------------------------------------------- step 10: decorate and serve

# Each category's options are drawn like the cookie's: creams, sprinkles, toppers; categories 4
# to 6 put sprinkles round the side and toppers on the left and on the right.
DECO = [(1, 0, -48, 1.25), (2, 0, -44, 1.3), (3, 0, -58, 1.0), (2, 0, 26, 1.6), (3, -70, -36, 0.75),
        (3, 70, -36, 0.75)]


def level10():
    plate = Clip("cake.plate10", 1)
    plate.place("cake/cake_plate", y=10)
    plate.place("cake/cake_cream")
    for k, (family, x, y, scale) in enumerate(DECO, 1):
        layer = Clip("cake.deco_layer%d" % k, 6)
        layer.layer([(j, "cookie/deco/layer%d_%d" % (family, j), None,
                      {"x": x, "y": y, "scaleX": scale, "scaleY": scale}, False)
                     for j in range(1, 6)] + [(6, None, None, {}, False)])
        layer.script(1, "stop")
        plate.place(layer.name, "c%d" % k)
    plate.script(1, "stop")
    panel = Clip("cake.deco_panel", 1)
    for k, (family, _, _, _) in enumerate(DECO, 1):
        panel.place("cookie.level7_cat%d" % family, "c%d" % k, y=-280 + 112 * (k - 1),
                    scaleX=0.9, scaleY=0.9)
    panel.script(1, "stop")
    options = Clip("cake.deco_options", 6)
    for k, (family, _, _, _) in enumerate(DECO, 1):
        for j in range(1, 6):
            opt = Clip("cake.deco_opt%d_%d" % (k, j), 8)
            opt.layer([(1, "cookie/deco/opt%d_%d" % (family, j), None, {}, False),
                       (2, "cookie/deco/opt%d_%d" % (family, j), None,
                        {"scaleX": 0.5, "scaleY": 0.5}, True),
                       (8, "cookie/deco/opt%d_%d" % (family, j), None,
                        {"scaleX": 1, "scaleY": 1}, False)])
            opt.script(1, "stop")
            opt.script(8, "stop")
            options.place(opt.name, "c%d" % j, first=k, last=k, x=60 + 130 * (j - 1), y=268)
    options.script(1, "stop")
    c = Clip("cake.level10", 1)
    c.place("cake.plate10", "plate", x=700, y=540)
    c.place("cake.deco_panel", "panel", x=-380, y=370.25)
    c.place("cake.deco_options", "panel1", x=333.35, y=-600)
    c.place("cookie.level7_done", "done_bt", x=1159.15, y=900)
    c.place("cookie.level7_again", "again_btn", x=1700, y=250)
    c.place("cookie.level7_more", "more_btn2", x=1700, y=430)
    c.place("Zenlark", "zenlarkMc", x=-320, y=161, scaleX=0.2875, scaleY=2.0741)
    # The hint hand never moves: it points at the cake from the left, clear of the option panel
    # while decorating and still at the cake on the end screen.
    c.place("cake.hand", "hand_mc", x=560, y=470, rotation=-90)
    c.place("kit.hitarea", "hint_ani", x=-300, y=-300, alpha=0)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")


level1()
level2()
level3()
level4()
level5()
level6()
level7()
level8()
level9()
level10()

CLIPS.write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cake.clip.json"),
            sort=True)
