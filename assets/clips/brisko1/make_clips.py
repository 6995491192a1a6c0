#!/usr/bin/env python3
"""Writes the second brisko recipe's clip data (brisko1.clip.json next to this file): the step
screens brisko1.level1 to brisko1.level11 with their timelines (the shop and its list, the
bowls, the egg bowl, the stove with its knob and pan, the dip bowl that steps 8 and 9 host, the
plate with its decoration layers) and the frame scripts the step code relies on. Run it after
changing a layout; the output is committed.

Places are chosen so that every item stands wholly on the stage at the positions the steps give:
the stove's burner (the pan's place) is at STOVE_AT, its knob 200 right of it and 160 lower, so
that the hint hand's fingertip at (720, 550), pointing down, touches the knob's top; the plate
stands left of the stove; items slide in from WAIT (off the right edge) to the places the steps
name."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/clips"))
import clipkit  # noqa: E402

CLIPS = {}
G = "cookie/goods/"
A = "brisko1/"
WAIT = (1500, 600)  # items wait wholly off the stage's right edge until they slide in


class Clip(clipkit.Clip):
    def __init__(self, name, frames=1, labels=None):
        super().__init__(name, frames, labels)
        CLIPS[name] = self


def stop_call(name, on="parent"):
    return ["stop", {"call": name, "on": on}]


def snd(sound_id):
    return {"sound": sound_id}


def frames_clip(name, frames, shadow=None, scale=1.0, shadow_y=58):
    """An item of several frames, one symbol a frame, over an invisible 100 x 100 touch pad."""
    c = Clip(name, len(frames))
    c.place("kit.hitarea", "touch")
    if shadow:
        c.place("kit.shadow", shadow, y=shadow_y)
    c.layer([(k, sym, None, dict(state, scaleX=scale, scaleY=scale), False)
             for k, (sym, state) in enumerate(frames, 1)])
    c.script(1, "stop")
    return c


def screen_of(name, children):
    c = Clip(name, 1)
    for symbol, inst, x, y, *state in children:
        c.place(symbol, inst, x=x, y=y, **(state[0] if state else {}))
    c.place("kit.hand", "hand_mc", x=640, y=-300)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")
    return c


def bowl_layers(c, fills):
    """The shared bowl with its drop area, and a fill layer between its back and front."""
    c.place("kit.hitarea", "bowlhit", x=0, y=-10, scaleX=3.4, scaleY=2.4)
    c.place("cookie/bowl_back")
    c.layer(fills)
    return c


# ---------------------------------------------------------------- step 1: list shopping

# The list entries: (good, first shelf item, last shelf item); item 51 is on no list.
ENTRIES = [(G + "flour", 1, 6), (G + "milk", 7, 13), (G + "eggs", 14, 21),
           (G + "sugar", 22, 25), (G + "butter", 26, 32), (A + "goods/yeast", 33, 42),
           (A + "goods/raisins", 43, 50)]
STRAY = G + "broccoli"
STORE_AT = (640, 384)  # the shelf clip's origin; its goods and basket are placed relative to it
SHELF_COLS = [420 + 100 * i for i in range(9)]  # touch pads 100 apart, right of the basket
SHELF_ROWS = [170 + 100 * i for i in range(6)]  # on the boards of brisko1/shop_bg
LIST_AT = (150, 250)
ENTRY_Y = [-150, -50, 50, 150]
BASKET_WAIT = (-900, 200)  # in the shelf clip, off the stage's left edge; it slides to (-465, 200)


def good_of(n):
    for good, first, last in ENTRIES:
        if first <= n <= last:
            return good
    return STRAY


def level1():
    for good in sorted({g for g, _, _ in ENTRIES} | {STRAY}):
        c = Clip("brisko1.shelf." + good.split("/")[-1], 1)
        c.place("kit.hitarea", "touch")
        c.place(good, scaleX=0.72, scaleY=0.72)
        c.script(1, "stop")
    # one entry clip: frame k shows entry k's good in `it`; the tick `ti` keeps its alpha
    e = Clip("brisko1.entry", len(ENTRIES))
    e.layer([(k, good, "it", {"x": -40, "scaleX": 0.7, "scaleY": 0.7}, False)
             for k, (good, _, _) in enumerate(ENTRIES, 1)])
    e.place("cake1.tick", "ti", x=60, y=10, alpha=0)
    e.script(1, "stop")
    panel = Clip("brisko1.panel", 2)
    panel.place("cake1/list_board", scaleX=0.9, scaleY=0.9)
    for slot in range(4):
        panel.place("brisko1.entry", "panel%d" % (slot + 1), last=1 if slot == 3 else None,
                    x=0, y=ENTRY_Y[slot])
    panel.script(1, "stop")
    basket = Clip("brisko1.bucket", 1)
    basket.place("cookie/basket_back")
    for k, (good, _, _) in enumerate(ENTRIES, 1):
        basket.place(good, "item%d" % k, x=-10 + (k - 1) * 26, y=-30 - 14 * (k % 2),
                     scaleX=0.55, scaleY=0.55)
    basket.place("cookie/basket_front")
    basket.script(1, "stop")
    store = Clip("brisko1.store", 1)
    store.place(A + "shop_bg", x=-STORE_AT[0], y=-STORE_AT[1])
    n = 1
    for y in SHELF_ROWS:
        for x in SHELF_COLS:
            if n > 51:
                break
            store.place("brisko1.shelf." + good_of(n).split("/")[-1], "it%d" % n,
                        x=x - STORE_AT[0], y=y - STORE_AT[1])
            n += 1
    store.place("brisko1.bucket", "bucket", x=BASKET_WAIT[0], y=BASKET_WAIT[1])
    store.script(1, "stop")
    screen = Clip("brisko1.level1", 1)
    screen.place("brisko1.store", "store", x=STORE_AT[0], y=STORE_AT[1])
    screen.place("brisko1.panel", "panel", x=LIST_AT[0], y=LIST_AT[1])
    screen.place("cake1.badge_yes", "yes_mc", x=660, y=-315)
    screen.place("cake1.badge_wrong", "wrong_mc", x=1652, y=262)
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")


# ---------------------------------------------------------------- step 2: the single drop

BOWL2_AT = (560, 430)
ITEM2_PLACE = (1010, 600)  # where item1 slides to


def level2():
    c = Clip("brisko1.bowl2", 20)
    bowl_layers(c, [(1, None, None, {}, False),
                    (6, A + "bowl_fill_butter", None, {"y": 30, "scaleX": 0.3, "scaleY": 0.3},
                     True),
                    (14, A + "bowl_fill_butter", None, {"y": 20, "scaleX": 0.8, "scaleY": 0.8},
                     False)])
    # the butter drops in and is cut (the knife's sound at frame 10)
    c.layer([(1, None, None, {}, False),
             (2, G + "butter", None, {"y": -160, "scaleX": 0.7, "scaleY": 0.7}, True),
             (8, G + "butter", None, {"y": -10, "scaleX": 0.6, "scaleY": 0.6}, False),
             (9, None, None, {}, False)])
    c.place("cookie/bowl_front")
    c.script(1, "stop")
    c.script(10, snd("cut"))
    c.script(14, *stop_call("tweenfun"))
    frames_clip("brisko1.l2.item1", [(G + "butter", {}), (G + "butter", {"alpha": 0.45})],
                "shadowobj")
    screen_of("brisko1.level2", [("brisko1.bowl2", "bowl", BOWL2_AT[0], BOWL2_AT[1]),
                                 ("brisko1.l2.item1", "item1", WAIT[0], ITEM2_PLACE[1])])


# ---------------------------------------------------------------- step 3: the tap-then-hold mixer

BOWL3_AT = (440, 247)  # a big bowl: the hint hand's taps at (504, 176) and (280, 500) touch
BOWL3_SCALE = 1.6      # its rim and its left side
MIXER3_AT = (650, 170)  # `bt`, its beaters in the right of the bowl, its body over the wall
BOTTLE3_PLACE = (880, 478)  # standing on the counter beside the bowl
ITEM3_PLACE = (1070, 484)


def spoon_layer(c, mixes, scale=1.0, y=-20):
    """The wooden spoon swinging in the bowl during each hold-to-mix (`scale` and `y`: a smaller
    spoon held lower in a bowl drawn bigger, so that its handle stays on the stage)."""
    size = {"scaleX": scale, "scaleY": scale} if scale != 1.0 else {}
    spoon = [(1, None, None, {}, False)]
    for first, last in mixes:
        f, side = first, -1
        while f < last:
            spoon.append((f, "cookie/spoon", None, dict({"x": 70 * side, "y": y,
                                                         "rotation": 18 * side}, **size), True))
            f += 5
            side = -side
        spoon.append((last, "cookie/spoon", None, dict({"x": 0, "y": y, "rotation": 0}, **size),
                      False))
        spoon.append((last + 1, None, None, {}, False))
    c.layer(spoon)


def level3():
    c = Clip("brisko1.bowl3", 106)
    fill = A + "bowl_fill_milk_yeast"
    dough = A + "bowl_fill_dough"
    # fill levels: y is the fill's middle; the surface shows inside the rim from about y 10 up
    bowl_layers(c, [(1, None, None, {}, False),
                    (3, "cookie/bowl_fill_milk", None, {"y": 10, "scaleX": 0.6, "scaleY": 0.6},
                     False),
                    (4, fill, None, {"y": 10, "scaleX": 0.6, "scaleY": 0.6}, True),
                    (35, fill, None, {"y": 4, "scaleX": 0.7, "scaleY": 0.7}, False),
                    (36, fill, None, {"y": -2, "scaleX": 0.8, "scaleY": 0.8}, False),
                    (37, dough, None, {"y": -2, "scaleX": 0.8, "scaleY": 0.8}, True),
                    (70, dough, None, {"y": -10, "scaleX": 0.9, "scaleY": 0.9}, False),
                    (73, dough, None, {"y": -10, "scaleX": 0.9, "scaleY": 0.9}, True),
                    (89, dough, None, {"y": -16, "scaleX": 1.0, "scaleY": 0.95}, True),
                    (106, dough, None, {"y": -20, "scaleX": 1.0, "scaleY": 1.0}, False)])
    c.place("cookie/bowl_front")
    spoon_layer(c, [(4, 34), (37, 69)], scale=0.7, y=24)
    s = c.script
    for f in (1, 2, 73, 106):
        s(f, "stop")
    s(3, *stop_call("tweenfun"))
    s(4, *stop_call("mixCallFun"))
    s(35, *stop_call("tweenfun"))
    s(36, *stop_call("tweenfun"))
    s(37, *stop_call("mixCallFun"))
    s(70, *stop_call("twenff"))
    bt = Clip("brisko1.mixer3", 2)
    bt.place("kit.hitarea", "touch")
    bt.layer([(1, A + "hand_mixer", None, {}, False), (2, A + "hand_mixer_on", None, {}, False)])
    bt.script(1, "stop")
    frames_clip("brisko1.l3.item1", [(A + "milk_bottle%d" % k, {}) for k in (1, 2, 3)],
                "shadowobj", shadow_y=60)
    # the yeast comes back for the second pass as the first left it: a little used, still yeast
    frames_clip("brisko1.l3.item2", [(A + "goods/yeast", {}),
                                     (A + "goods/yeast", {"alpha": 0.8, "scaleX": 0.9,
                                                          "scaleY": 0.9})], "shadowobj")
    frames_clip("brisko1.l3.obj", [(A + "milk_cup", {})])
    screen_of("brisko1.level3", [("brisko1.bowl3", "bowl", BOWL3_AT[0], BOWL3_AT[1],
                                  {"scaleX": BOWL3_SCALE, "scaleY": BOWL3_SCALE}),
                                 ("brisko1.mixer3", "bt", MIXER3_AT[0], MIXER3_AT[1]),
                                 ("brisko1.l3.item1", "item1", WAIT[0], BOTTLE3_PLACE[1]),
                                 ("brisko1.l3.item2", "item2", WAIT[0], ITEM3_PLACE[1]),
                                 ("brisko1.l3.obj", "obj", WAIT[0], -300)])


# ---------------------------------------------------------------- step 5: the egg shake bowl

EGGBOWL_AT = (760, 430)  # `bowl1`; the egg waits at (810, 350), turned -120
MAINBOWL_AT = (330, 450)  # `bowl`, the dough the eggs go to next
TRAY_PLACE = (1090, 650)  # clear of the egg bowl
EGG_STOPS = [(1, 2, 5, 17), (17, 19, 22, 34), (34, 36, 39, 51), (51, 53, 56, 71)]


def level5():
    c = Clip("brisko1.eggbowl", 71)
    yolks = [(1, None, None, {}, False)]
    bowl_layers(c, yolks)
    # each egg: cracked over the rim at its stop frame, halves parting, the yolk falling in
    for n, (_rest, stop, sound, done) in enumerate(EGG_STOPS):
        c.layer([(1, None, None, {}, False),
                 (stop, "cookie/egg_cracked", None, {"x": 40, "y": -90, "rotation": -30,
                                                     "scaleX": 0.8, "scaleY": 0.8}, False),
                 (stop + 2, None, None, {}, False)])
        c.layer([(1, None, None, {}, False),
                 (stop + 2, "cookie/egg_half_top", None,
                  {"x": 40, "y": -100, "scaleX": 0.8, "scaleY": 0.8}, True),
                 (stop + 10, "cookie/egg_half_top", None,
                  {"x": -40, "y": -180, "rotation": -50, "alpha": 0}, False),
                 (stop + 11, None, None, {}, False)])
        c.layer([(1, None, None, {}, False),
                 (stop + 2, "cookie/egg_half_bottom", None,
                  {"x": 40, "y": -86, "scaleX": 0.8, "scaleY": 0.8}, True),
                 (stop + 10, "cookie/egg_half_bottom", None,
                  {"x": 120, "y": -170, "rotation": 50, "alpha": 0}, False),
                 (stop + 11, None, None, {}, False)])
        c.layer([(1, None, None, {}, False),
                 (sound, "cookie/egg_yolk", None,
                  {"x": 40, "y": -70, "scaleX": 0.5, "scaleY": 0.5}, True),
                 (done, "cookie/egg_yolk", None,
                  {"x": -60 + 40 * n, "y": 20, "scaleX": 0.8, "scaleY": 0.8}, False)])
        c.script(stop, "stop")
        c.script(sound, snd("egg"))
        c.script(done, *stop_call("tweenfun"))
    c.place("cookie/bowl_front")
    c.script(1, "stop")
    main = Clip("brisko1.bowl5", 1)
    main.place("cookie/bowl_back")
    main.place(A + "bowl_fill_milk_yeast", y=20, scaleX=0.9, scaleY=0.9)
    main.place("cookie/bowl_front")
    main.script(1, "stop")
    frames_clip("brisko1.l5.item1", [(A + "egg_tray%d" % k, {}) for k in range(1, 6)],
                scale=1.0)
    frames_clip("brisko1.l5.obj", [("cookie/egg", {})])
    screen_of("brisko1.level5", [("brisko1.bowl5", "bowl", MAINBOWL_AT[0], MAINBOWL_AT[1]),
                                 ("brisko1.eggbowl", "bowl1", EGGBOWL_AT[0], EGGBOWL_AT[1]),
                                 ("brisko1.l5.item1", "item1", WAIT[0], TRAY_PLACE[1]),
                                 ("brisko1.l5.obj", "obj", WAIT[0], -300)])


# ---------------------------------------------------------------- steps 4, 6, 7, 9, 10: bowls


def table_bowl(name, frames, fills, scripts, mixes=(), inside=()):
    """A bowl timeline from a table: fills [(frame, symbol or None, y, scale, tween)], scripts
    {frame: commands}; the spoon swings through each (first, last) of mixes; `inside` are more
    layers between the fill and the bowl's front (a stream falling in)."""
    c = Clip(name, frames)
    bowl_layers(c, [(f, sym, None, {"y": y, "scaleX": k, "scaleY": k}, t) if sym else
                    (f, None, None, {}, False) for f, sym, y, k, t in fills])
    for layer in inside:
        c.layer(layer)
    c.place("cookie/bowl_front")
    if mixes:
        spoon_layer(c, mixes)
    for f, commands in scripts.items():
        c.script(f, *commands)
    return c


def used(symbol):
    return [(symbol, {}), (symbol, {"alpha": 0.45})]


def items_of(step, goods):
    names = []
    for n, frames in enumerate(goods, 1):
        names.append(frames_clip("brisko1.l%d.item%d" % (step, n), frames, "shadowobj").name)
    return names


def bowl_screen(step, bowl_at, items, extra=(), at_play=None):
    """The step screen: the bowl, extra children, and the items waiting off the stage (or at
    at_play, {item number: place}, where a step starts with an item in its place)."""
    at_play = at_play or {}
    children = [("brisko1.bowl%d" % step, "bowl", bowl_at[0], bowl_at[1])] + list(extra)
    children += [(n, "item%d" % k) + at_play.get(k, WAIT) for k, n in enumerate(items, 1)]
    screen_of("brisko1.level%d" % step, children)


def level4():
    sugar, oil = "cookie/bowl_fill_sugar", A + "bowl_fill_butter"
    table_bowl("brisko1.bowl4", 49,
               [(1, None, 0, 0, False), (2, sugar, 40, 0.6, False), (10, oil, 40, 0.6, True),
                (49, oil, 30, 0.8, False)],
               {1: ["stop"], 2: stop_call("tweenfun"), 49: stop_call("tweenfun")})
    items = items_of(4, [used(G + "sugar"), [(A + "oil_bottle1", {}), (A + "oil_bottle2", {})]])
    bowl_screen(4, (480, 420), items)


def level6():
    milk, dough = "cookie/bowl_fill_milk", A + "bowl_fill_dough"
    table_bowl("brisko1.bowl6", 146,
               [(1, None, 0, 0, False), (10, milk, 50, 0.5, True), (40, milk, 40, 0.65, False),
                (50, A + "bowl_fill_milk_yeast", 40, 0.65, True),
                (105, A + "bowl_fill_milk_yeast", 30, 0.8, False),
                (108, dough, 30, 0.8, True), (146, dough, 20, 0.9, False)],
               {1: ["stop"], 8: [snd("oilPouring")], 40: stop_call("tweenfun"),
                48: [snd("oilPouring")], 75: stop_call("tweenfun"), 105: stop_call("tweenfun"),
                107: stop_call("mixCallFun"), 146: stop_call("tweenfun")}, [(108, 145)])
    items = items_of(6, [used(G + "milk"), used(G + "water"),
                         [(A + "vanilla_bottle1", {}), (A + "vanilla_bottle2", {})],
                         used(G + "butter")])
    bowl_screen(6, (480, 420), items)


POUR7 = (100, -150)  # the pour spot of step 7 (from the bowl); the tipped good's mouth lies at
MOUTH7 = (52, -176)  # about this point
SHAKER7 = (50, -80)  # and the shaker is held here, turned -120


def level7():
    flour, dough = "cookie/bowl_fill_flour", A + "bowl_fill_dough"
    # what the bowl shows while a good pours: the good tipped at the pour spot, and its stream
    pourer, stream = [(1, None, None, {}, False)], [(1, None, None, {}, False)]
    for first, last, good, kind in [(1, 40, G + "flour", "powder"), (40, 70, G + "sugar", "powder"),
                                    (160, 201, G + "oil", None)]:
        pourer += [(first + 1, good, None, {"x": POUR7[0], "y": POUR7[1], "rotation": -60},
                    False), (last, None, None, {}, False)]
        if kind:
            stream += [(first + 3, "cookie/stream_" + kind, None,
                        {"x": MOUTH7[0], "y": MOUTH7[1], "scaleY": 0.3}, True),
                       (first + 8, "cookie/stream_" + kind, None,
                        {"x": MOUTH7[0], "y": MOUTH7[1], "scaleY": 0.95}, False),
                       (last - 2, None, None, {}, False)]
    # the shaker upside down over the bowl, a sprinkle in each of its four segments
    pourer += [(71, A + "shaker", None, {"x": SHAKER7[0], "y": SHAKER7[1], "rotation": -120},
                False), (130, None, None, {}, False)]
    for first, last in [(70, 75), (75, 89), (89, 109), (109, 130)]:
        stream += [(first + 1, "cookie/stream_powder", None,
                    {"x": SHAKER7[0] - 30, "y": SHAKER7[1] + 10, "scaleY": 0.4}, False),
                   (last, None, None, {}, False)]
    pourer.sort(key=lambda key: key[0])
    stream.sort(key=lambda key: key[0])
    c = table_bowl("brisko1.bowl7", 241,
                   [(1, None, 0, 0, False), (10, flour, 14, 0.5, True), (70, flour, 6, 0.7, False),
                    (131, dough, 6, 0.7, True), (160, dough, -2, 0.8, False),
                    (202, A + "bowl_fill_dough_raisins", -2, 0.8, True),
                    (241, A + "bowl_fill_dough_raisins", -12, 0.95, False)],
                   {1: ["stop"], 8: [snd("powder2")], 40: stop_call("tweenfun"),
                    48: [snd("powder2")], 70: stop_call("tweenfun"), 75: ["stop"],
                    81: [snd("powder")], 89: ["stop"], 98: [snd("powder")], 109: ["stop"],
                    116: [snd("powder")], 130: stop_call("tweenfun"),
                    131: stop_call("mixCallFun"), 160: stop_call("tweenfun"),
                    167: [snd("oilPouring")], 201: stop_call("tweenfun"),
                    202: stop_call("mixCallFun"), 241: stop_call("tweenfun")},
                   [(132, 159), (203, 240)], [stream])
    c.layer(pourer)
    items = items_of(7, [used(G + "flour"), used(G + "sugar"), used(A + "shaker"),
                         used(G + "butter"), used(G + "oil"), used(A + "goods/raisins")])
    # on the counter, clear of the hint card at the top left and of the item places (720 to 1115)
    bowl_screen(7, (450, 345), items)


def level9():
    glaze = A + "bowl_fill_glaze"
    table_bowl("brisko1.bowl9", 26,
               [(1, None, 0, 0, False), (2, "cookie/bowl_fill_sugar", 40, 0.6, True),
                (25, glaze, 36, 0.7, False), (26, glaze, 30, 0.8, False)],
               {1: ["stop"], 2: stop_call("mixCallFun"), 25: stop_call("tweenfun"),
                26: stop_call("tweenfun")}, [(3, 24)])
    items = items_of(9, [[(A + "brush", {}), (A + "brush_wet", {})], used(G + "sugar")])
    frames_clip("brisko1.l9.obj", [(G + "sugar", {"scaleX": 0.6, "scaleY": 0.6})] * 2)
    # the side bowl and item1 stand at their play places from the build
    bowl_screen(9, (420, 420), items,
                [("brisko1.dipbowl", "bowl1", 1060, 420, {"scaleX": 0.5, "scaleY": 0.5}),
                 ("brisko1.l9.obj", "obj", -300, 0)], {1: (860, 630)})


def level10():
    dough = A + "bowl_fill_dough"
    table_bowl("brisko1.bowl10", 62,
               [(1, None, 0, 0, False), (2, A + "bowl_fill_butter", 40, 0.6, True),
                (19, A + "bowl_fill_butter", 36, 0.7, False), (20, dough, 32, 0.75, False),
                (21, dough, 28, 0.8, True), (62, A + "bowl_fill_dough_raisins", 20, 0.9, False)],
               {1: ["stop"], 2: stop_call("mixCallFun"), 19: stop_call("tweenfun"),
                20: stop_call("tweenfun"), 21: stop_call("tweenfun"), 62: stop_call("tweenfun")},
               [(3, 18)])
    items = items_of(10, [used(G + "butter"),
                          [(A + "milk_bottle%d" % k, {}) for k in (1, 2, 3)],
                          used(A + "goods/raisins")])
    frames_clip("brisko1.l10.obj", [(A + "milk_cup", {})])
    bowl_screen(10, (440, 420), items, [("brisko1.l10.obj", "obj", -300, 0)])


# ---------------------------------------------------------------- step 8: the stove station

STOVE_AT = (520, 440)
KNOB_AT = (200, 160)  # in the stove's coordinates
PLATE_AT = (120, 640)
SIDE_BOWL_WAIT = (1030, 1000)


def knob():
    # frame 1 off; played from frame 2 the dial turns and the burner glows; holds at the end
    c = Clip("brisko1.knob", 10)
    c.layer([(1, None, None, {}, False),
             (2, A + "burner_on", None, {"x": -KNOB_AT[0], "y": -KNOB_AT[1], "alpha": 0}, True),
             (10, A + "burner_on", None, {"x": -KNOB_AT[0], "y": -KNOB_AT[1], "alpha": 1},
              False)])
    c.place("kit.hitarea", "touch")
    c.layer([(1, A + "knob_off", None, {}, False),
             (2, A + "knob_off", None, {"rotation": 0}, True),
             (6, A + "knob_off", None, {"rotation": 90}, False),
             (7, A + "knob_on", None, {}, False)])
    c.script(1, "stop")
    c.script(10, "stop")
    stove = Clip("brisko1.stove", 1)
    stove.place(A + "stove")
    stove.place("brisko1.knob", "staon", x=KNOB_AT[0], y=KNOB_AT[1])
    stove.script(1, "stop")


def pan_clip():
    c = Clip("brisko1.pan", 109)
    c.place("kit.hitarea", "bowlhit", x=0, y=-20, scaleX=3.0, scaleY=1.6)
    c.layer([(1, None, None, {}, False), (2, A + "pan", None, {}, False)])
    # the butter brushed on melts and sizzles from frame 13 on
    c.layer([(1, None, None, {}, False),
             (13, A + "pan_butter", None, {"alpha": 0}, True),
             (31, A + "pan_butter", None, {"alpha": 1}, False)])
    c.layer([(1, None, None, {}, False),
             (3, A + "brush_wet", None, {"x": -60, "y": -40, "rotation": 20}, True),
             (10, A + "brush_wet", None, {"x": 60, "y": -30, "rotation": 20}, True),
             (17, A + "brush_wet", None, {"x": -60, "y": -20, "rotation": 20}, True),
             (24, A + "brush_wet", None, {"x": 60, "y": -30, "rotation": 20}, False),
             (31, None, None, {}, False)])
    # the braid fries: raw side down (61 to 78), turned (102 to 108) golden; at 78 and 109 the
    # braid itself goes back onto the finger, so the pan shows none of its own
    c.layer([(1, None, None, {}, False),
             (61, A + "braid_raw", None, {"y": -120, "scaleX": 0.9, "scaleY": 0.9}, True),
             (66, A + "braid_raw", None, {"y": -24, "scaleX": 0.9, "scaleY": 0.9}, False),
             (78, None, None, {}, False),
             (102, A + "braid_golden", None, {"y": -120, "scaleX": 0.9, "scaleY": 0.9}, True),
             (106, A + "braid_golden", None, {"y": -24, "scaleX": 0.9, "scaleY": 0.9}, False),
             (109, None, None, {}, False)])
    s = c.script
    s(1, "stop")
    s(2, *stop_call("tweenfun"))
    s(13, snd("oilPouring"))
    s(31, {"call": "tweenfun", "on": "parent"})
    s(60, "stop")
    s(78, *stop_call("truefun2"))
    s(101, *stop_call("truefun3"))
    s(109, *stop_call("truefun4"))


def dip_bowl():
    # the side bowl of dip-then-drop: melted butter that ripples when something is dipped in;
    # at frame 11 it calls truefun1 of the root's current step screen
    c = Clip("brisko1.dipbowl", 11)
    c.place("kit.hitarea", "bowlhit", x=0, y=-10, scaleX=3.4, scaleY=2.4)
    c.place("cookie/bowl_back")
    c.layer([(1, A + "bowl_fill_butter", None, {"y": 20, "scaleX": 0.85, "scaleY": 0.85},
              False),
             (2, A + "bowl_fill_butter", None, {"y": 20, "scaleX": 0.85, "scaleY": 0.85}, True),
             (6, A + "bowl_fill_butter", None, {"y": 24, "scaleX": 0.95, "scaleY": 0.8}, True),
             (11, A + "bowl_fill_butter", None, {"y": 20, "scaleX": 0.85, "scaleY": 0.85},
              False)])
    c.place("cookie/bowl_front")
    c.script(1, "stop")
    c.script(11, *stop_call("truefun1", on="screen"))


def level8():
    knob()
    pan_clip()
    dip_bowl()
    plate = Clip("brisko1.plate8", 2)
    plate.place("kit.hitarea", "touch", scaleX=2.0, scaleY=1.2)
    plate.place("cookie/plate", scaleX=0.6, scaleY=0.6)
    plate.layer([(1, None, None, {}, False),
                 (2, A + "braid_golden", None, {"y": -16, "scaleX": 0.6, "scaleY": 0.6},
                  False)])
    plate.script(1, "stop")
    frames_clip("brisko1.l8.item1", [(A + "pan", {}), (A + "pan", {})], scale=0.6)
    frames_clip("brisko1.l8.item2", [(A + "brush", {}), (A + "brush_wet", {})])
    frames_clip("brisko1.l8.item3", [(A + "braid_raw", {}), (A + "braid_raw", {}),
                                     (A + "braid_golden", {})], scale=0.8)
    c = Clip("brisko1.level8", 1)
    c.place("brisko1.stove", "sty", x=STOVE_AT[0], y=STOVE_AT[1])
    c.place("brisko1.pan", "bowl", x=STOVE_AT[0], y=STOVE_AT[1])
    c.place("brisko1.dipbowl", "bowl1", x=SIDE_BOWL_WAIT[0], y=SIDE_BOWL_WAIT[1], scaleX=0.45,
            scaleY=0.45)
    c.place("brisko1.plate8", "bowl2", x=PLATE_AT[0], y=PLATE_AT[1])
    for n in (1, 2, 3):
        c.place("brisko1.l8.item%d" % n, "item%d" % n, x=WAIT[0], y=WAIT[1])
    c.place("kit.hand", "hand_mc", x=640, y=-300)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")


# ---------------------------------------------------------------- step 11: decorate and serve

PLATE11_AT = (660, 480)
PLATE11_SCALE = 1.5
# a carried piece shows beyond the fingertip; a glaze or a dusting (drawn over the whole braid)
# is carried a little smaller than on the plate
CARRY11_SCALES = {1: 3.0, 2: 1.0, 3: 2.2, 4: 3.5, 5: 1.0, 6: 1.6}
LAYER_FRAMES = 6  # frames 1 to 4 the options, 5 and 6 blank (`c2`, `c5`, `c6` start on 6)


def spots(n, cols, y0, dy, x0=-84):
    """n places over the braid, in rows of `cols`, every other row shifted half a step."""
    step = -2 * x0 / (cols - 1)
    out = []
    for i in range(n):
        row, col = divmod(i, cols)
        out.append((round(x0 + col * step + (step / 2 if row % 2 else 0) * (1 if col < cols - 1
                                                                            else -1)),
                    y0 + row * dy))
    return out


def level11():
    for k in range(1, 7):
        layer = Clip("brisko1.layer%d" % k, LAYER_FRAMES)
        layer.layer([(m, A + "deco/piece%d_%d" % (k, m), None, {}, False) for m in range(1, 5)]
                    + [(5, None, None, {}, False)])
        layer.script(1, "stop")
        drag = Clip("brisko1.desup2%d" % k, 1)
        drag.place("brisko1.layer%d" % k, "c", scaleX=CARRY11_SCALES[k], scaleY=CARRY11_SCALES[k])
        drag.script(1, "stop")
    food = Clip("brisko1.food", 1)
    food.place(A + "braid_golden")
    food.place("brisko1.layer2", "c2")
    names = {1: ["p%d" % i for i in range(11, 31)], 3: ["c3%d" % i for i in range(1, 7)],
             4: ["c4%d" % i for i in range(1, 19)]}
    places = {1: spots(20, 7, -30, 24, -96), 3: spots(6, 6, 0, 0, -85),
              4: spots(18, 9, -18, 34, -100)}
    for k in (4, 1, 3):  # nuts under the sprinkles, the bigger fruit on top
        for name, (x, y) in zip(names[k], places[k]):
            food.place("brisko1.layer%d" % k, name, x=x, y=y)
    food.place("brisko1.layer5", "c5")
    food.place("brisko1.layer6", "c6", y=-10)
    food.script(1, "stop")
    plate = Clip("brisko1.plate11", 1)
    plate.place(A + "deco/plate")
    plate.place("brisko1.food", "ice1", y=-14)
    plate.script(1, "stop")
    cats = Clip("brisko1.deco_cat", 1)
    cats.place("cake1/deco/panel_cat")
    for k in range(1, 7):
        c = Clip("brisko1.cat%d" % k, 1)
        c.place(A + "deco/cat%d" % k)
        c.script(1, "stop")
        cats.place("brisko1.cat%d" % k, "c%d" % k, y=-275 + 110 * (k - 1))
    cats.script(1, "stop")
    opts = Clip("brisko1.deco_opt", 7)
    opts.place(A + "deco/panel_opt")
    for k in range(1, 7):
        for m in range(1, 5):
            o = Clip("brisko1.opt%d_%d" % (k, m), 1)
            o.place(A + "deco/opt%d_%d" % (k, m))
            o.script(1, "stop")
            opts.place("brisko1.opt%d_%d" % (k, m), "c%d" % m, first=k, last=k,
                       x=-195 + 130 * (m - 1))
    opts.script(1, "stop")
    for name, symbol in (("done_bt", "cookie/done_btn"), ("more_btn2", "shell/more_btn"),
                         ("again_btn", "cookie/again_btn")):
        c = Clip("brisko1." + name, 1)
        c.place(symbol)
        c.script(1, "stop")
    screen = Clip("brisko1.level11", 1)
    screen.place("brisko1.plate11", "plate", x=PLATE11_AT[0], y=PLATE11_AT[1],
                 scaleX=PLATE11_SCALE, scaleY=PLATE11_SCALE)
    screen.place("brisko1.deco_cat", "panel", x=-200, y=380)
    screen.place("brisko1.deco_opt", "panel1", x=541, y=-150)
    # Done is armed from the start and stands at its place; the end screen's buttons and the
    # placeholder clip wait off the stage
    screen.place("brisko1.done_bt", "done_bt", x=1139, y=660)
    screen.place("brisko1.more_btn2", "more_btn2", x=109, y=900)
    screen.place("brisko1.again_btn", "again_btn", x=1148, y=900)
    screen.place("Zenlark", "zenlarkMc", x=35, y=-400)
    # the end screen's burst of stars and confetti over the plate
    screen.place("cookie.level7_party", "party_mc", x=PLATE11_AT[0], y=PLATE11_AT[1] - 120)
    screen.place("kit.hand", "hand_mc", x=640, y=-300)
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")


def main():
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
    level11()
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "brisko1.clip.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"clips": {n: c.data() for n, c in sorted(CLIPS.items())}}, f, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
