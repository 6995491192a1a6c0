#!/usr/bin/env python3
"""Writes the ice recipe's clip data (ice.clip.json next to this file): the step screens
ice.level1 to ice.level6, ice.level8 and ice.level9, their timelines with the frame scripts the
step code relies on, the items with their fresh and used frames, the shop, the cutting board, the
mould tray with its slots, the fridge and the plate. Run it after changing a layout; the output is
committed."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/clips"))
import clipkit  # noqa: E402
from clipkit import snd, stop_call  # noqa: E402

CLIPS = clipkit.Clips()
Clip = CLIPS.new
one_frame = CLIPS.one_frame
G = "cookie/goods/"
I = "ice/"


def item_clip(name, symbol, shadow, frames=2, shadow_y=58, extra=None):
    """An item: frame 1 fresh, frame 2 used (emptied and tipped); `extra` adds frames by symbol."""
    c = Clip(name, frames)
    if shadow:
        c.place("kit.shadow", shadow, y=shadow_y)
    if symbol.startswith(G):
        # a touch pad of 100 x 110 drawn by nothing: the juice and vanilla bottles are narrow
        c.place("kit.hitarea", x=0, y=-4, scaleX=1.0, scaleY=1.1)
    keys = {1: (symbol, {}), 2: (symbol, {"alpha": 0.45, "rotation": -8})}
    keys.update(extra or {})
    c.layer([(f, sym, None, state, False) for f, (sym, state) in sorted(keys.items())])
    c.script(1, "stop")
    return c


# ---------------------------------------------------------------- step 1: the shop

# Group k is served by basket item k; the good each group's shelf items show.
GROUP_GOODS = ["strawberry", "banana", "apple", "milk", "sugar", "yogurt", "cocoa", "juice",
               "vanilla", "lemon", "orange"]
GROUPS = [(1, 6), (7, 12), (13, 15), (16, 20), (21, 21), (22, 22), (23, 23), (24, 27), (28, 31),
          (32, 35), (36, 36)]
WRONG_GOOD = "broccoli"  # it37 belongs to no group
# The cookie shop's five boards (tops 190, 316, 442, 568, 694; goods at top - 50), 99 apart from
# x 321; the top board keeps clear of the sound toggles at its right. Each good has a touch pad.
ROWS = [(1, 7), (8, 15), (16, 23), (24, 30), (31, 37)]
ROW_Y = [140, 266, 392, 518, 644]
SHELF_X0, SHELF_STEP = 321, 99
SHELF_SCALE = {"milk": 0.86, "vanilla": 0.86, "cocoa": 0.84, "juice": 0.86, "yogurt": 0.86}


def good_of(n):
    for k, (a, b) in enumerate(GROUPS):
        if a <= n <= b:
            return GROUP_GOODS[k]
    return WRONG_GOOD


def level1():
    for good in GROUP_GOODS + [WRONG_GOOD]:
        k = SHELF_SCALE.get(good, 0.82)
        c = Clip("ice.shelf." + good, 1)
        c.place("kit.hitarea", x=0, y=-2, scaleX=0.94, scaleY=1.04)
        c.place(G + good, scaleX=k, scaleY=k)
        c.script(1, "stop")
    # The basket is registered at the left of its mouth; goods lie across x -15 to 165.
    basket = Clip("ice.bucket", 1)
    basket.place("cookie/basket_back")
    for k, good in enumerate(GROUP_GOODS, 1):
        basket.place("ice.shelf." + good, "item%d" % k, x=-8 + (k - 1) * 16.5,
                     y=-40 - 14 * (k % 2), scaleX=0.58, scaleY=0.58)
    basket.place("cookie/basket_front")
    # The hand points up at the basket from below: above it, it would stand off the stage's top.
    basket.place("kit.hand", "hand_mc", x=75, y=96, rotation=180)
    basket.script(1, "stop")
    # the spare basket: no step uses it
    spare = Clip("ice.bucket_spare", 1)
    spare.place("cookie/basket_back")
    for k, good in enumerate(GROUP_GOODS[:5], 1):
        spare.place("ice.shelf." + good, "item%d" % k, x=5 + (k - 1) * 35, y=-40,
                    scaleX=0.6, scaleY=0.6)
    spare.place("cookie/basket_front")
    spare.place("kit.hand", "hand_mc", x=75, y=96, rotation=180, visible=False)
    spare.script(1, "stop")
    objj = Clip("ice.objj", len(GROUP_GOODS))
    objj.layer([(k, G + good, None, {"scaleX": 0.6, "scaleY": 0.6}, False)
                for k, good in enumerate(GROUP_GOODS, 1)])
    objj.script(1, "stop")
    beeps = [5, 8, 11, 14, 17, 19, 22]
    scanner = Clip("ice.scanner", 56)
    scanner.place("cookie/scanner")
    scanner.place("ice.objj", "objj", x=0, y=45)
    beam = [(1, None, None, {}, False)]
    for f in beeps:
        beam += [(f, "cookie/scanner_beam", None, {"x": 0, "y": 40}, False),
                 (f + 1, None, None, {}, False)]
    scanner.layer(beam)
    scanner.script(1, "stop")
    scanner.script(2, {"call": "objjfun", "on": "screen"})
    for f in beeps:
        scanner.script(f, snd("beep"))
    scanner.script(56, "stop", {"call": "bucketFun", "on": "screen"}, {"gotoAndStop": 1})
    paper = Clip("ice.paper", 30)
    paper.layer([(1, "cookie/receipt", None, {"scaleY": 0.02, "alpha": 0}, False),
                 (2, "cookie/receipt", None, {"scaleY": 0.05, "alpha": 1}, True),
                 (30, "cookie/receipt", None, {"scaleY": 1}, False)])
    paper.script(1, "stop")
    paper.script(30, "stop")
    store = Clip("ice.store", 2)
    store.layer([(1, "cookie/shop_bg", None, {}, False), (2, "cookie/checkout_bg", None, {}, False)])
    for (first, last), y in zip(ROWS, ROW_Y):
        for i, n in enumerate(range(first, last + 1)):
            store.place("ice.shelf." + good_of(n), "it%d" % n, first=1, last=1,
                        x=SHELF_X0 + i * SHELF_STEP, y=y)
    store.place("ice.scanner", "scaner", first=2, x=560, y=330)
    store.place("ice.paper", "paper", first=2, x=900, y=90)
    store.place("ice.bucket", "bucket", x=-260, y=183)
    store.script(1, "stop")
    screen = Clip("ice.level1", 2, {"page1": 1, "checkout": 2})
    screen.place("ice.store", "store")
    screen.place("cookie.badge_yes", "yes_mc", x=660, y=-315)
    screen.place("cookie.badge_wrong", "wrong_mc", x=1652, y=262)
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")


# ---------------------------------------------------------------- step 2: the cutting board

PIECE_AT = (628, 402)
KNIFE_AT = (1090, 190)


def piece_frames():
    """Frame -> (symbols [(symbol, x, y, rotation)], guide x or None) of the piece clip.
    Kinds: strawberry (frames 1-5, done 4), banana (6-20, done 19), apple (21-25, done 25)."""
    frames = {}
    # strawberry: whole, a first cut down its middle, halves, halves apart
    whole = [("ice/strawberry_whole", -120, 0, 0)]
    frames[1] = (whole, -20)
    frames[2] = ([("ice/strawberry_half_l", -10, 0, 0), ("ice/strawberry_half_r", 10, 0, 0)], -6)
    frames[3] = ([("ice/strawberry_half_l", -20, 0, 0), ("ice/strawberry_half_r", 20, 0, 0)], None)
    frames[4] = ([("ice/strawberry_half_l", -50, 0, -6), ("ice/strawberry_half_r", 50, 0, 6)], None)
    frames[5] = ([("ice/strawberry_half_l", -70, 0, -10), ("ice/strawberry_half_r", 70, 0, 10)],
                 None)
    # banana: lying from x -200; every frame cuts one more slice off its right end
    for f in range(6, 21):
        cuts = min(f - 6, 13)
        keep = 1 - cuts / 15.0
        syms = [("ice/banana_whole", -200, -10, 0, keep)]
        for s in range(cuts):
            syms.append(("ice/banana_slice", 150 - (s % 5) * 62, -70 + (s // 5) * 66, 0))
        guide = -200 + 340 * keep - 24 if f < 19 else None
        frames[f] = (syms, guide)
    # apple: whole, a cut, halves, three pieces, four wedges
    wedge = "ice/apple_wedge"
    frames[21] = ([("ice/apple_whole", 0, 0, 0)], 0)
    frames[22] = ([("ice/apple_whole", 0, 0, 0)], 0)
    frames[23] = ([(wedge, -20, -10, 180), (wedge, -20, 10, 90), (wedge, 20, -10, 270),
                   (wedge, 20, 10, 0)], 0)
    frames[24] = ([(wedge, -40, -10, 180), (wedge, -40, 10, 90), (wedge, 40, -20, 270),
                   (wedge, 40, 20, 0)], None)
    frames[25] = ([(wedge, -70, -30, 180), (wedge, -70, 30, 90), (wedge, 70, -30, 270),
                   (wedge, 70, 30, 0)], None)
    return frames


def level2():
    cheese = Clip("ice.cheese", 25)
    frames = piece_frames()
    slots = max(len(v[0]) for v in frames.values())
    for slot in range(slots):
        keys = []
        prev = None
        for f in range(1, 26):
            syms = frames[f][0]
            if slot < len(syms):
                s = syms[slot]
                sym, x, y, rot = s[:4]
                state = {"x": x, "y": y, "rotation": rot}
                if len(s) > 4:
                    state["scaleX"] = s[4]
                else:
                    state["scaleX"] = 1
                key = (sym, x, y, rot, state["scaleX"])
                if key != prev:
                    keys.append((f, sym, None, state, False))
                prev = key
            elif prev is not None:
                keys.append((f, None, None, {}, False))
                prev = None
        if keys and keys[0][0] != 1:
            keys.insert(0, (1, None, None, {}, False))
        cheese.layer(keys)
    guide = []
    for f in range(1, 26):
        gx = frames[f][1]
        if gx is None:
            guide.append((f, "ice/cut_guide", "arrow_mc", {"x": 0, "y": 80, "alpha": 0}, False))
        else:
            guide.append((f, "ice/cut_guide", "arrow_mc", {"x": gx, "y": 80, "alpha": 1}, False))
    cheese.layer(guide)
    cheese.script(1, "stop")
    # Every frame holds; seven of them move on by themselves 200 ms after they are reached (the
    # piece's own timer, started by the call).
    for f in range(2, 26):
        cheese.script(f, "stop")
        if f in (2, 4, 7, 9, 10, 16, 19):
            cheese.script(f, {"call": "selfAdvance", "on": "self"})
    knife = Clip("ice.knife", 2)
    # At rest the knife lies 130 below its origin, just above the hint hand that points up at it
    # from below; in hand its blade's edge is at the finger.
    knife.layer([(1, "ice/knife", None, {"y": 130, "rotation": 0}, False),
                 (2, "ice/knife", None, {"y": 0, "rotation": -10, "scaleX": 1.05, "scaleY": 1.05},
                  False)])
    knife.script(1, "stop")
    knife.script(2, "stop")
    tr = Clip("ice.try", 1)
    tr.place("ice/try_panel")
    tr.script(1, "stop")
    screen = Clip("ice.level2", 1)
    screen.place("ice/board", x=628, y=440)
    screen.place("ice.cheese", "cheese_mc", x=PIECE_AT[0], y=PIECE_AT[1])
    screen.place("ice.knife", "knife_mc", x=KNIFE_AT[0], y=KNIFE_AT[1])
    screen.place("ice.try", "try_mc", x=561, y=328, visible=False)
    # The hand points up at the knife from below.
    screen.place("kit.hand", "hand_mc", rotation=180, visible=False)
    screen.script(1, "stop")


# ---------------------------------------------------------------- bowls of steps 3 to 6

def bowl_clip(name, frames, fills, pours, y=0, drops=(), mix=None):
    """A bowl timeline on the cookie bowl: hit area, back, the rising fill, front, the pourer.
    fills: [(frame, symbol, depth, scale, tween)]; pours: [(first, last, symbol, stream, spot)];
    drops: [(first, last, symbol)] fall into the bowl; mix: (first, last) a spoon stirs."""
    c = Clip(name, frames)
    c.place("kit.hitarea", "bowlhit", x=0, y=40 + y, scaleX=3.6, scaleY=1.9)
    c.place("cookie/bowl_back", y=y)
    c.layer([(f, s, None, {"x": 0, "y": d - 30 + y, "scaleX": k, "scaleY": k}, t) if s else
             (f, None, None, {}, False) for f, s, d, k, t in fills])
    fall = [(1, None, None, {}, False)]
    for first, last, sym in drops:
        fall += [(first, sym, None, {"x": 0, "y": -220 + y, "scaleX": 0.8, "scaleY": 0.8}, True),
                 (last, sym, None, {"x": 0, "y": 10 + y, "scaleX": 0.5, "scaleY": 0.5}, False),
                 (last + 1, None, None, {}, False)]
    c.layer(fall)
    # the stream falls inside the bowl, behind its front rim
    stream, pourer = [(1, None, None, {}, False)], [(1, None, None, {}, False)]
    for first, last, good, kind, spot in pours:
        sx, sy = spot
        pourer += [(first + 1, good, None, {"x": sx, "y": sy + y, "rotation": -60}, False),
                   (last, None, None, {}, False)]
        stream += [(first + 3, kind, None, {"x": sx - 36, "y": sy + 30 + y, "scaleY": 0.3}, True),
                   (first + 8, kind, None, {"scaleY": (150 - sy) / 260.0}, False),
                   (last - 2, None, None, {}, False)]
    c.layer(stream)
    if mix:
        first, last = mix
        keys = [(1, None, None, {}, False)]
        f, side = first, -1
        while f < last:
            keys.append((f, "cookie/spoon", None, {"x": 70 * side, "y": -20 + y,
                                                    "rotation": 18 * side}, True))
            f += 4
            side = -side
        keys.append((last, "cookie/spoon", None, {"x": 0, "y": -20 + y, "rotation": 0}, False))
        if last < frames:
            keys.append((last + 1, None, None, {}, False))
        c.layer(keys)
    c.place("cookie/bowl_front", y=y)
    c.layer(pourer)
    return c


WAIT_RIGHT = (1420, 600)
# The bowls of steps 3 to 6 stand on the left: a parked item (the bowl plus its pour spot) stays
# clear of the gesture card in the middle of the stage.
BOWL_AT = (250, 480)
WAIT_TOP = (888, -210)


def station_screen(name, bowl, items, placed, bowl_at, extra=()):
    c = Clip(name, 1)
    c.place(bowl, "bowl", x=bowl_at[0], y=bowl_at[1])
    for symbol, inst, x, y in extra:
        c.place(symbol, inst, x=x, y=y)
    for n, clip in enumerate(items, 1):
        x, y = placed.get(n, WAIT_RIGHT)
        c.place(clip, "item%d" % n, x=x, y=y)
    c.hand_and_blocker()
    return c


def level3():
    sugar = item_clip("ice.l3.item1", G + "sugar", "shadow1",
                      frames=3, extra={3: (G + "sugar", {"alpha": 1, "rotation": 0})})
    plates = [item_clip("ice.l3.item%d" % n, I + p, "shadow%d" % n, shadow_y=50,
                        extra={2: (I + p, {})})
              for n, p in ((2, "plate_strawberry"), (3, "plate_banana"), (4, "plate_apple"))]
    cup = item_clip("ice.l3.item5", I + "cup_strawberry", "shadow5", shadow_y=70)
    milk = item_clip("ice.l3.item6", G + "milk", "shadow6")
    fills = [(1, None, 0, 0, False),
             (6, "cookie/bowl_fill_sugar", 80, 0.4, True), (18, "cookie/bowl_fill_sugar", 62, 0.7, False),
             (24, I + "bowl_fill_pink", 60, 0.75, True), (27, I + "bowl_fill_pink", 50, 0.85, True),
             (50, I + "bowl_fill_pink", 40, 1.0, False)]
    b = bowl_clip("ice.l3.bowl", 52, fills, [(1, 18, G + "sugar", "cookie/stream_powder", (50, -200))],
                  drops=[(19, 25, I + "cup_strawberry")], mix=(27, 50))
    s = b.script
    s(1, "stop")
    for f in (5, 7, 8, 9, 11, 13, 15):
        s(f, snd("powder"))
    s(18, *stop_call("tweenfun"))
    s(26, *stop_call("mixCallFun"))
    s(50, *stop_call("repeatfun1"))
    s(52, "stop")
    # the second bowl is drawn 50 higher than its origin, so that at (504, 579) it stays on stage
    b1 = bowl_clip("ice.l3.bowl1", 40, [(1, None, 0, 0, False),
                                        (8, "cookie/bowl_fill_milk", 80, 0.5, True),
                                        (40, "cookie/bowl_fill_milk", 40, 0.95, False)],
                   [(2, 40, G + "milk", "cookie/stream_milk", (50, -150))], y=-50)
    s = b1.script
    s(1, "stop")
    s(9, snd("Milk"))
    s(40, *stop_call("tweenfun"))
    station_screen("ice.level3", "ice.l3.bowl",
                   [sugar.name] + [p.name for p in plates] + [cup.name, milk.name],
                   {1: (1120, 620), 2: (560, 190), 3: (760, 190), 4: (960, 190), 5: (1420, 556),
                    6: (797, 900)}, BOWL_AT,
                   extra=[("ice.l3.bowl1", "bowl1", 504, 1000)])


def two_pour_bowl(name, first, second, fill1, fill2):
    fills = [(1, None, 0, 0, False),
             (8, "cookie/bowl_fill_milk" if fill1 == "milk" else I + "bowl_fill_" + fill1, 80, 0.5,
              True),
             (41, "cookie/bowl_fill_milk" if fill1 == "milk" else I + "bowl_fill_" + fill1, 55, 0.8,
              False),
             (46, I + "bowl_fill_" + fill2, 55, 0.8, True), (80, I + "bowl_fill_" + fill2, 36, 1.0,
                                                            False)]
    b = bowl_clip(name, 80, fills, [(1, 41, G + first[0], first[1], (50, -150)),
                                    (41, 80, G + second[0], second[1], (50, -150))])
    s = b.script
    s(1, "stop")
    s(14, snd("Milk"))
    s(41, *stop_call("tweenfun"))
    s(55, snd("powder2"))
    s(80, *stop_call("tweenfun"))
    return b


def level4_and_5():
    for n, (a, b, f1, f2) in ((4, ("milk", "cocoa", "milk", "choco")),
                              (5, ("juice", "sugar", "orange", "orange"))):
        streams = {"milk": "cookie/stream_milk", "juice": I + "stream_juice",
                   "cocoa": "cookie/stream_powder", "sugar": "cookie/stream_powder"}
        two_pour_bowl("ice.l%d.bowl" % n, (a, streams[a]), (b, streams[b]), f1, f2)
        items = [item_clip("ice.l%d.item%d" % (n, k), G + good, "shadow%d" % k).name
                 for k, good in ((1, a), (2, b))]
        station_screen("ice.level%d" % n, "ice.l%d.bowl" % n, items,
                       {1: (960, 580), 2: (1140, 580)}, BOWL_AT)


def level6():
    items = [item_clip("ice.l6.item1", G + "sugar", "shadow1").name,
             item_clip("ice.l6.item2", G + "vanilla", "shadow2").name,
             item_clip("ice.l6.item3", G + "yogurt", "shadow3", frames=2,
                       extra={2: (G + "yogurt", {"rotation": -8, "scaleX": 1.08,
                                                 "scaleY": 1.08})}).name,
             item_clip("ice.l6.item4", G + "juice", "shadow4").name,
             item_clip("ice.l6.item5", I + "cup_banana", "shadow5", shadow_y=70).name]
    fills = [(1, None, 0, 0, False),
             (6, "cookie/bowl_fill_sugar", 80, 0.4, True), (18, "cookie/bowl_fill_sugar", 70, 0.55, False),
             (24, "cookie/bowl_fill_sugar", 70, 0.55, True), (58, "cookie/bowl_fill_sugar", 62, 0.7, False),
             (64, "cookie/bowl_fill_milk", 62, 0.7, True), (98, "cookie/bowl_fill_milk", 52, 0.8, False),
             (104, I + "bowl_fill_orange", 52, 0.8, True), (138, I + "bowl_fill_orange", 44, 0.88, False),
             (150, I + "bowl_fill_yellow", 44, 0.88, True), (173, I + "bowl_fill_yellow", 36, 1.0, False)]
    pours = [(1, 18, G + "sugar", "cookie/stream_powder", (100, -200)),
             (18, 58, G + "vanilla", "cookie/stream_powder", (100, -200)),
             (58, 98, G + "yogurt", "cookie/stream_milk", (100, -200)),
             (98, 138, G + "juice", I + "stream_juice", (100, -200))]
    b = bowl_clip("ice.l6.bowl", 173, fills, pours, drops=[(140, 148, I + "cup_banana")],
                  mix=(150, 173))
    s = b.script
    s(1, "stop")
    s(7, snd("powder"))
    s(12, snd("powder"))
    s(18, *stop_call("tweenfun"))
    s(28, snd("powder2"))
    s(58, *stop_call("tweenfun"))
    s(72, snd("Milk"))
    s(98, *stop_call("tweenfun"))
    s(106, snd("Milk"))
    s(138, *stop_call("tweenfun"))
    s(149, *stop_call("mixCallFun"))
    s(173, "stop")
    station_screen("ice.level6", "ice.l6.bowl", items,
                   {1: (820, 580), 2: (980, 580), 3: (1140, 580), 4: (1140, 400), 5: (1420, 660)},
                   BOWL_AT)


# ---------------------------------------------------------------- step 8: moulds and the fridge

SLOT1 = ["pink", "orange", "yellow", "green"]  # the four layers poured into slot 1
SLOT2 = ["berry", "blue", "white"]             # the three of slot 2
TRAY_AT = (400, 470)  # slot k stands at the tray's x + 100 k - 50, its top 170 above the tray
SLOT_BOTTOM = 186


def slot_clip(name, variant):
    """A mould slot, 302 frames: layers poured over frames 2-120 (four) and 121-210 (three),
    a spare fill 211-301, 302 the stick in. Variant A holds silently at 119, 209 and 300."""
    c = Clip(name, 302)
    c.place("kit.hitarea", "hit", x=0, y=40, scaleX=0.6, scaleY=0.8, alpha=0)
    c.place(I + "slot_back")

    def series(colours, first, seg, height, last):
        """Layers of one series: layer i rises over its segment and stays to frame `last`."""
        for i, name_ in enumerate(colours):
            start = first + seg * i
            sym = I + ("layer_end_" if i == 0 else "layer_") + name_
            full = height / 95.0
            y = SLOT_BOTTOM - height * i
            keys = [(1, None, None, {}, False),
                    (start, sym, None, {"y": y, "scaleY": 0.02}, True),
                    (start + seg - 2, sym, None, {"y": y, "scaleY": full}, False)]
            if last < 301:
                keys.append((last + 1, None, None, {}, False))
            c.layer(keys)

    series(SLOT1, 2, 30, 45, 120)
    series(SLOT2, 121, 30, 60, 210)
    # the spare fill that slots 3 and 6 show from 280 on: three layers full, the fourth rising
    series(SLOT1, 211, 22, 45, 301)
    # the stream while a layer pours, from above the slot into it
    stream = [(1, None, None, {}, False)]
    for k, colour in enumerate(SLOT1 + SLOT2):
        start = 2 + 30 * k if k < 4 else 121 + 30 * (k - 4)
        sname = {"pink": "pink", "orange": "orange", "yellow": "juice"}.get(colour)
        sym = I + "stream_" + sname if sname else "cookie/stream_milk"
        stream += [(start + 1, sym, None, {"x": 0, "y": -170, "scaleY": 0.9}, False),
                   (start + 20, None, None, {}, False)]
    c.layer(stream)
    c.layer([(1, None, None, {}, False), (302, I + "slot_frozen", None, {"y": -10}, False)])
    c.place(I + "slot_front")
    s = c.script
    s(1, "stop")
    for f in (9, 39, 69, 97, 126, 155, 185, 214, 245, 274):
        s(f, snd("Milk"))
    for f in (30, 60, 90, 120, 150, 180, 210, 240, 270, 301):
        s(f, "stop", {"call": "tweenfun", "on": "screen"})
    if variant == "A":
        for f in (119, 209, 300):
            s(f, "stop")
    s(302, "stop")
    return c


def level8():
    slot_clip("ice.slotA", "A")
    slot_clip("ice.slotB", "B")
    tray = Clip("ice.mould", 1)
    tray.place(I + "mould_tray", x=300, y=-80)
    for k in range(1, 7):
        tray.place("ice.slot" + ("B" if k <= 2 else "A"), "s%d" % k, x=100 * k - 50, y=-170)
    tray.script(1, "stop")
    jugs = SLOT1 + SLOT2 + ["choco", "pink", "orange"]
    items = [item_clip("ice.l8.item%d" % n, I + "jug_" + c, "shadow%d" % n, shadow_y=62).name
             for n, c in enumerate(jugs, 1)]
    stick = Clip("ice.stick", 1)
    stick.place("kit.hitarea", None, scaleX=1.0, scaleY=1.8, alpha=0)
    stick.place(I + "stick")
    stick.script(1, "stop")
    sticks = Clip("ice.sticks", 1)
    sticks.place(I + "stick_tray")
    for k in range(6):
        sticks.place("ice.stick", "item%d" % (12 + k), x=-250 + 100 * k, y=-40)
    sticks.place(I + "stick_tray_front")
    sticks.script(1, "stop")
    fridge = Clip("ice.fridge", 4)
    fridge.place(I + "fridge_body")
    fridge.layer([(1, None, None, {}, False),
                  (3, I + "tray_full", None, {"x": 150, "y": 250}, False)])
    fridge.layer([(1, I + "fridge_door", None, {}, False),
                  (2, I + "fridge_door_open", None, {"x": 300}, False),
                  (4, I + "fridge_door", None, {}, False)])
    fridge.place("kit.hitarea", "hit", x=150, y=255, scaleX=2.8, scaleY=4.9, alpha=0)
    fridge.script(1, "stop")
    fridge.script(2, snd("OvenOpen"), "stop")
    fridge.script(3, "stop")
    fridge.script(4, snd("OvenClose"), "stop")
    c = Clip("ice.level8", 1)
    c.place("ice.fridge", "fridge", x=20, y=150)
    c.place("ice.mould", "bowl", x=TRAY_AT[0], y=TRAY_AT[1])
    c.place("ice.sticks", "item11", x=867, y=900)
    for n, name in enumerate(items, 1):
        x, y = (1420, 590) if n == 1 else WAIT_TOP
        c.place(name, "item%d" % n, x=x, y=y)
    c.hand_and_blocker()


# ---------------------------------------------------------------- step 9: decorate and serve

PLATE_AT = (600, 540)


def level9():
    layers = [("c1", "plate"), ("c2", "saucel"), ("c22", "saucer"), ("c3", "garnish"),
              ("c4", "lolly")]
    for inst, stem in layers:
        c = Clip("ice.l9.%s" % inst, 5)
        c.layer([(j, I + "deco/%s%d" % (stem, j), None, {}, False) for j in range(1, 6)])
        c.script(1, "stop")
    plate = Clip("ice.l9.plate", 1)
    for inst, _ in layers:
        if inst == "c4":
            plate.place("shell.container", "mc")
        plate.place("ice.l9.%s" % inst, inst)
    for k in range(1, 5):
        one_frame("ice.l9.cat%d" % k, I + "deco/cat%d" % k)
        for j in range(1, 6):
            one_frame("ice.l9.opt%d_%d" % (k, j), I + "deco/opt%d_%d" % (k, j))
    panel = Clip("ice.l9.panel", 1)
    panel.place(I + "deco/panel_cat")
    for k, y in enumerate((-195, -65, 65, 195), 1):
        panel.place("ice.l9.cat%d" % k, "c%d" % k, y=y)
    options = Clip("ice.l9.options", 4)
    options.place(I + "deco/panel_opt")
    for j, y in enumerate((-260, -130, 0, 130, 260), 1):
        options.layer([(k, "ice.l9.opt%d_%d" % (k, j), "c%d" % j, {"y": y}, False)
                       for k in range(1, 5)])
    options.script(1, "stop")
    c = Clip("ice.level9", 1)
    c.place("ice.l9.plate", "plate", x=PLATE_AT[0], y=PLATE_AT[1])
    c.place("ice.l9.panel", "panel", x=-299, y=382)
    c.place("ice.l9.options", "panel1", x=1600, y=383)
    c.place("cookie.level7_done", "done_bt", x=1500, y=226)
    c.place("cookie.level7_again", "again_btn", x=1500, y=300)
    c.place("cookie.level7_more", "more_btn", x=1500, y=500)
    c.place("Zenlark", "zenlarkMc", x=-420, y=161)
    c.script(1, "stop")


level1()
level2()
level3()
level4_and_5()
level6()
level8()
level9()

CLIPS.write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ice.clip.json"))
