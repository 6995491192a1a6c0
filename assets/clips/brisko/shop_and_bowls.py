"""The brisko recipe's steps 1 to 5: the shop with its three-page list, the egg bowl, the two
mixing bowls with their pours, shaker, mixes and stir, and the bowl the chocolate pieces go
into. build() returns the clips (tools/clips/clipkit.py); make_clips.py writes them.

Places are chosen for the offsets the steps use: the bowl stands at BOWL_AT, so that an item
parked for a pour at bowl + (100, -150), the egg and the shaker on the rim at bowl + (50, -60)
and (50, -80), the used item at bowl + (120, -80) and the hint hand 120 above the bowl are all
on the stage and clear of the gesture card at the top left; the items stand two at a time on
the counter right of the bowl (PLACES) and wait off the stage's right edge (WAIT_X) until they
slide in. The stir meter stands at the top, between the card and the page's toggles."""

import clipkit

G = "cookie/goods/"
A = "brisko/"
B1 = "brisko1/"

BOWL_AT = (560, 450)
BOWL_WAIT = (-400, 450)  # steps 2 and 5 slide the bowl in from the left
WAIT_X = 1500
PLACES = [(900, 612), (1110, 612)]  # the pair of items beside the bowl
LOADER_AT = (440, 82)
# The pour spot and the mouth of an item tipped there (turned -60 about its centre)
POUR = (100, -150)
MOUTH = (50, -174)

_clips = []


class Clip(clipkit.Clip):
    def __init__(self, name, frames=1, labels=None):
        super().__init__(name, frames, labels)
        _clips.append(self)


def stop_call(name):
    return ["stop", {"call": name, "on": "parent"}]


def snd(sound_id):
    return {"sound": sound_id}


def one_frame(name, symbol, **state):
    c = Clip(name, 1)
    c.place(symbol, **state)
    c.script(1, "stop")
    return c


def item_clip(name, frames, shadow=True, scale=1.0, shadow_y=58):
    """An item of several frames, one symbol a frame, over an invisible 100 x 100 touch pad
    (so that every item is at least a finger wide), with its floor shadow `shadowobj`."""
    c = Clip(name, len(frames))
    c.place("kit.hitarea", "touch")
    if shadow:
        c.place("kit.shadow", "shadowobj", y=shadow_y)
    c.layer([(k, sym, None, dict(state, scaleX=scale, scaleY=scale), False)
             for k, (sym, state) in enumerate(frames, 1)])
    c.script(1, "stop")
    return c


def fresh_used(symbol):
    return [(symbol, {}), (symbol, {"alpha": 0.45})]


def screen_of(name, children):
    c = Clip(name, 1)
    for symbol, inst, x, y, *state in children:
        c.place(symbol, inst, x=x, y=y, **(state[0] if state else {}))
    c.place("kit.hand", "hand_mc", x=640, y=-300)
    c.place("kit.blocker", "stop_mc")
    c.script(1, "stop")
    return c


def bowl_start(c):
    c.place("kit.hitarea", "bowlhit", x=0, y=-10, scaleX=3.4, scaleY=2.4)
    c.place("cookie/bowl_back")


def fill_layer(c, keys):
    """A layer of fills [(frame, symbol or None, y or a state, scale, tween)] between the
    bowl's layers."""
    out = []
    for f, sym, y, k, t in keys:
        if not sym:
            out.append((f, None, None, {}, False))
        elif isinstance(y, dict):
            out.append((f, sym, None, y, t))
        else:
            out.append((f, sym, None, {"y": y, "scaleX": k, "scaleY": k}, t))
    c.layer(out)


def pour_layer(c, first, last, symbol, stream):
    """The poured item tipped at the pour spot with its stream falling behind the front rim,
    from `first` to `last`."""
    c.layer([(1, None, None, {}, False),
             (first, symbol, None, {"x": POUR[0], "y": POUR[1], "rotation": -60}, False),
             (last + 1, None, None, {}, False)])
    c.layer([(1, None, None, {}, False),
             (first + 2, stream, None, {"x": MOUTH[0], "y": MOUTH[1], "scaleY": 0.2}, True),
             (first + 6, stream, None, {"x": MOUTH[0], "y": MOUTH[1], "scaleY": 0.8}, False),
             (last - 2, None, None, {}, False)])


def spoon_layer(c, mixes, symbol="cookie/spoon"):
    """The spoon swinging in the bowl during each hold-to-mix (first, last)."""
    keys = [(1, None, None, {}, False)]
    for first, last in mixes:
        f, side = first, -1
        while f < last:
            keys.append((f, symbol, None, {"x": 60 * side, "y": -10, "rotation": 18 * side},
                         True))
            f += 5
            side = -side
        keys.append((last - 1, symbol, None, {"x": 0, "y": -10, "rotation": 0}, False))
        keys.append((last, None, None, {}, False))
    c.layer(keys)


def stirred(first, last, symbol, y, scale):
    """Fill keys of the dough turning as it is stirred: a small turn every few counted moves,
    smooth and round at the end."""
    keys = []
    f, side = first, 1
    while f < last:
        keys.append((f, symbol, {"y": y, "scaleX": scale * (1 + 0.04 * side),
                                 "scaleY": scale * (1 - 0.04 * side), "rotation": 4 * side},
                     None, True))
        f += 6
        side = -side
    keys.append((last, symbol, {"y": y - 4, "scaleX": scale, "scaleY": scale, "rotation": 0},
                 None, False))
    return keys


# ---------------------------------------------------------------- step 1: the shop

# The list entries (good, first shelf item, last shelf item), in the order of the list; shelf
# items 48 to 56 are on no list.
ENTRIES = [(G + "flour", 1, 5), (G + "eggs", 6, 10), (G + "milk", 11, 14),
           (G + "sugar", 15, 20), (G + "butter", 21, 25), (B1 + "goods/yeast", 26, 28),
           (G + "honey", 29, 32), (G + "oil", 33, 36), (G + "cocoa", 37, 40),
           (G + "chocolate", 41, 44), (G + "salt", 45, 47)]
STRAYS = [G + n for n in ("broccoli", "carrot", "apple", "tomato", "banana", "cheese", "bread",
                          "grapes", "watermelon")]
SHELF_ITEMS = 56
# The shelf clip's origin: the basket slides to (-6, 85) in it, which puts the basket's mouth
# at (130, 625), under the list at the bottom left.
STORE_AT = (136, 540)
BASKET_TO = (-6, 85)
BASKET_WAIT = (-6, 420)  # below the stage
SHELF_COLS = [385 + 118 * i for i in range(8)]  # on brisko/shop_bg's unit, x 330 to 1272
SHELF_ROWS = [172 + 90 * i for i in range(7)]  # the boards' goods rows
GOOD_SCALE = 0.66
LIST_AT = (150, 258)
ENTRY_Y = [-165, -55, 55, 165]  # the entry places of cake1/list_board


def good_of(n):
    for good, first, last in ENTRIES:
        if first <= n <= last:
            return good
    return STRAYS[(n - 48) % len(STRAYS)]


def short(symbol):
    return symbol.split("/")[-1]


def level1():
    for good in sorted({g for g, _, _ in ENTRIES} | set(STRAYS)):
        c = Clip("brisko.shelf." + short(good), 1)
        c.place("kit.hitarea", "touch", scaleX=0.9, scaleY=0.9)
        c.place(good, scaleX=GOOD_SCALE, scaleY=GOOD_SCALE)
        c.script(1, "stop")
    one_frame("brisko.tick", "cake1/tick")
    one_frame("brisko.badge_yes", "cookie/badge_yes")
    one_frame("brisko.badge_wrong", "cookie/badge_wrong")
    # one entry clip: frame k shows entry k's good in `it`; the tick `ti` keeps its alpha
    e = Clip("brisko.entry", len(ENTRIES))
    e.layer([(k, good, "it", {"x": -40, "scaleX": 0.7, "scaleY": 0.7}, False)
             for k, (good, _, _) in enumerate(ENTRIES, 1)])
    e.place("brisko.tick", "ti", x=60, y=10, alpha=0)
    e.script(1, "stop")
    # the list: pages 1 and 2 hold four entries, page 3 three
    panel = Clip("brisko.panel", 3)
    panel.place("cake1/list_board")
    for slot in range(4):
        panel.place("brisko.entry", "panel%d" % (slot + 1), last=2 if slot == 3 else None,
                    x=0, y=ENTRY_Y[slot])
    panel.script(1, "stop")
    # the basket, registered at the middle of its mouth; the goods bought lie in it
    basket = Clip("brisko.bucket", 1)
    basket.place("cookie/basket_back", x=-75)
    for k, (good, _, _) in enumerate(ENTRIES, 1):
        basket.place(good, "item%d" % k, x=-80 + (k - 1) * 16, y=-34 - 14 * (k % 2),
                     scaleX=0.5, scaleY=0.5)
    basket.place("cookie/basket_front", x=-75)
    basket.script(1, "stop")
    store = Clip("brisko.store", 1)
    store.place(A + "shop_bg", x=-STORE_AT[0], y=-STORE_AT[1])
    for n in range(1, SHELF_ITEMS + 1):
        row, col = divmod(n - 1, len(SHELF_COLS))
        store.place("brisko.shelf." + short(good_of(n)), "it%d" % n,
                    x=SHELF_COLS[col] - STORE_AT[0], y=SHELF_ROWS[row] - STORE_AT[1])
    store.place("brisko.bucket", "bucket", x=BASKET_WAIT[0], y=BASKET_WAIT[1])
    store.script(1, "stop")
    screen = Clip("brisko.level1", 1)
    screen.place("brisko.store", "store", x=STORE_AT[0], y=STORE_AT[1])
    screen.place("brisko.panel", "panel", x=LIST_AT[0], y=LIST_AT[1])
    screen.place("brisko.badge_yes", "yes_mc", x=660, y=-315)
    screen.place("brisko.badge_wrong", "wrong_mc", x=1652, y=262)
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")


# ---------------------------------------------------------------- step 2: the egg

EGG_RIM = (50, -60)  # where the egg is parked on the rim, turned -120
TRAY_PLACE = (1000, 620)


def level2():
    c = Clip("brisko.bowl2", 20)
    bowl_start(c)
    # the egg cracked open: the white and yolk fall in and settle
    c.layer([(1, None, None, {}, False),
             (4, "cookie/egg_yolk", None, {"x": EGG_RIM[0], "y": -40, "scaleX": 0.4,
                                           "scaleY": 0.4}, True),
             (14, "cookie/egg_yolk", None, {"x": 0, "y": 16, "scaleX": 0.9, "scaleY": 0.9},
              False)])
    c.place("cookie/bowl_front")
    # the first shake knocks the egg on the rim; the second cracks it and the halves fly apart
    c.layer([(1, None, None, {}, False),
             (2, "cookie/egg", None, {"x": EGG_RIM[0], "y": EGG_RIM[1], "rotation": -120},
              True),
             (3, "cookie/egg_cracked", None, {"x": EGG_RIM[0] - 4, "y": EGG_RIM[1] + 4,
                                              "rotation": -112}, False),
             (4, None, None, {}, False)])
    for symbol, dx, turn in (("cookie/egg_half_top", -90, -50), ("cookie/egg_half_bottom", 90,
                                                                 50)):
        c.layer([(1, None, None, {}, False),
                 (4, symbol, None, {"x": EGG_RIM[0], "y": EGG_RIM[1] - 20}, True),
                 (12, symbol, None, {"x": EGG_RIM[0] + dx, "y": EGG_RIM[1] - 110,
                                     "rotation": turn, "alpha": 0}, False),
                 (13, None, None, {}, False)])
    c.script(1, "stop")
    c.script(3, "stop")
    c.script(4, snd("egg"))
    c.script(20, *stop_call("tweenfun"))
    item_clip("brisko.l2.item1", [(B1 + "egg_tray%d" % k, {}) for k in range(1, 6)],
              shadow=False)
    item_clip("brisko.l2.obj", [("cookie/egg", {})], shadow=False)
    screen_of("brisko.level2", [("brisko.bowl2", "bowl", BOWL_WAIT[0], BOWL_WAIT[1]),
                                ("brisko.l2.item1", "item1", WAIT_X, TRAY_PLACE[1]),
                                ("brisko.l2.obj", "obj", TRAY_PLACE[0], TRAY_PLACE[1] - 60,
                                 {"visible": False})])


# ---------------------------------------------------------------- the stir meter

def loader():
    # frame 1 empty; frame k fills (k - 1) / 98 of the bar, full from frame 99 on
    c = Clip("brisko.loader", 100)
    c.place("cake/meter_track")
    c.animate("cake/meter_fill", [(1, {"scaleX": 0}, True), (99, {"scaleX": 1}, False)])
    c.place("cake1/meter_star", first=99, x=420, y=0)
    c.script(1, "stop")
    return c


# ---------------------------------------------------------------- step 3: the first dough

def level3():
    c = Clip("brisko.bowl3", 356)
    bowl_start(c)
    dough = "cookie/bowl_fill_dough"
    # the egg of step 2 is in the bowl until the butter is mixed in
    c.layer([(1, "cookie/egg_yolk", None, {"y": 16, "scaleX": 0.9, "scaleY": 0.9}, False),
             (110, None, None, {}, False)])
    fill_layer(c, [(1, None, 0, 0, False),
                   (6, "cookie/bowl_fill_sugar", 50, 0.3, True),
                   (15, "cookie/bowl_fill_sugar", 38, 0.6, False),
                   (22, "cookie/bowl_fill_milk", 38, 0.6, True),
                   (60, "cookie/bowl_fill_milk", 30, 0.8, False),
                   (66, "cookie/bowl_fill_flour", 30, 0.8, True),
                   (100, "cookie/bowl_fill_flour", 26, 0.85, False),
                   (102, dough, 26, 0.85, True), (140, dough, 24, 0.88, True),
                   (223, dough, 22, 0.9, True)]
                + stirred(255, 356, dough, 20, 0.95))
    # the honey and the oil lie on the dough until the yeast is mixed in
    fill_layer(c, [(1, None, 0, 0, False),
                   (146, B1 + "bowl_fill_honey", 22, 0.3, True),
                   (180, B1 + "bowl_fill_honey", 20, 0.6, False),
                   (188, "cake/bowl_fill_oil", 20, 0.6, True),
                   (220, "cake/bowl_fill_oil", 18, 0.75, True),
                   (236, "cake/bowl_fill_oil", 18, 0.2, False), (237, None, 0, 0, False)])
    c.place("cookie/bowl_front")
    pour_layer(c, 2, 14, G + "sugar", "cookie/stream_powder")
    pour_layer(c, 16, 59, A + "milk_bottle2", "cookie/stream_milk")
    pour_layer(c, 61, 99, G + "flour", "cookie/stream_powder")
    pour_layer(c, 141, 179, G + "honey", "cake/stream_yellow")
    pour_layer(c, 181, 219, A + "oil_bottle2", "cake/stream_yellow")
    # the butter and the yeast drop in, then the spoon mixes each
    for first, symbol in ((100, G + "butter"), (220, B1 + "goods/yeast")):
        c.layer([(1, None, None, {}, False),
                 (first, symbol, None, {"y": -120, "scaleX": 0.7, "scaleY": 0.7}, True),
                 (first + 1, symbol, None, {"y": -10, "scaleX": 0.6, "scaleY": 0.6}, False),
                 (first + 8, None, None, {}, False)])
    spoon_layer(c, [(102, 140), (223, 255)])
    s = c.script
    s(1, "stop")
    s(11, snd("objectPut"))
    for f in (15, 60, 100, 140, 180, 220, 255, 356):
        s(f, *stop_call("tweenfun"))
    for f in (39, 67):
        s(f, snd("powder2"))
    for f in (101, 222):
        s(f, *stop_call("mixCallFun"))
    for f in (151, 186):
        s(f, snd("oilPouring"))
    items = [
        fresh_used(G + "sugar"),
        [(A + "milk_bottle1", {}), (A + "milk_bottle2", {})],
        fresh_used(G + "flour"),
        fresh_used(G + "butter"),
        fresh_used(G + "honey"),
        [(A + "oil_bottle1", {}), (A + "oil_bottle2", {})],
        fresh_used(B1 + "goods/yeast"),
        # the spoon centred on its clip's origin, where the finger holds it
        [("cookie/spoon", {"y": 94}), ("cookie/spoon", {"y": 94, "alpha": 0.45})],
    ]
    bowl_screen(3, items, tool_scale=0.85)


def bowl_screen(step, items, tool_scale=1.0):
    """The step screen: the bowl in its place, the stir meter (hidden by the step) and the items
    waiting off the stage at the height of their places, the last one (the stir tool) smaller."""
    children = [("brisko.bowl%d" % step, "bowl", BOWL_AT[0], BOWL_AT[1]),
                ("brisko.loader", "loader", LOADER_AT[0], LOADER_AT[1])]
    for k, frames in enumerate(items, 1):
        last = k == len(items)
        name = item_clip("brisko.l%d.item%d" % (step, k), frames,
                         scale=tool_scale if last else 1.0).name
        children.append((name, "item%d" % k, WAIT_X, PLACES[(k - 1) % 2][1]))
    screen_of("brisko.level%d" % step, children)


# ---------------------------------------------------------------- step 4: the shaker bowl

SHAKER_RIM = (50, -80)  # where the shaker is parked, turned -120
SHAKER_CAP = (7, -55)  # its cap there, where the salt falls from


def level4():
    c = Clip("brisko.bowl4", 325)
    bowl_start(c)
    choc = "cookie/bowl_fill_chocolate"
    fill_layer(c, [(1, None, 0, 0, False),
                   (4, "cookie/bowl_fill_flour", 60, 0.4, True),
                   (40, "cookie/bowl_fill_flour", 40, 0.7, False),
                   (44, "cookie/bowl_fill_chocolate", 40, 0.7, True),
                   (80, "cookie/bowl_fill_chocolate", 32, 0.8, False),
                   (142, "cookie/bowl_fill_milk", 32, 0.8, True),
                   (180, "cookie/bowl_fill_milk", 26, 0.88, False),
                   (183, choc, 26, 0.88, True)]
                + stirred(225, 325, choc, 20, 0.95))
    # the salt shaken in lies on top until the milk comes
    fill_layer(c, [(1, None, 0, 0, False), (90, "cookie/bowl_fill_sugar", 30, 0.1, True),
                   (140, "cookie/bowl_fill_sugar", 30, 0.35, False), (150, None, 0, 0, False)])
    c.place("cookie/bowl_front")
    pour_layer(c, 2, 39, G + "flour", "cookie/stream_powder")
    pour_layer(c, 41, 79, G + "cocoa", A + "stream_cocoa")
    pour_layer(c, 141, 179, G + "milk", "cookie/stream_milk")
    # the shaker on the rim, shaken once for each of its four segments
    keys = [(1, None, None, {}, False)]
    for first, last in ((81, 88), (89, 103), (104, 124), (125, 139)):
        keys.append((first, G + "salt", None, {"x": SHAKER_RIM[0] - 14, "y": SHAKER_RIM[1] - 10,
                                               "rotation": -128}, True))
        mid = (first + last) // 2
        keys.append((mid, G + "salt", None, {"x": SHAKER_RIM[0] + 14, "y": SHAKER_RIM[1] + 6,
                                             "rotation": -112}, True))
        keys.append((last, G + "salt", None, {"x": SHAKER_RIM[0], "y": SHAKER_RIM[1],
                                              "rotation": -120}, False))
    keys.append((140, None, None, {}, False))
    c.layer(keys)
    c.layer([(1, None, None, {}, False)] + [
        k for first, last in ((82, 87), (90, 102), (105, 123), (126, 138)) for k in (
            (first, "cookie/stream_powder", None, {"x": SHAKER_CAP[0], "y": SHAKER_CAP[1],
                                                   "scaleX": 0.6, "scaleY": 0.35}, False),
            (last, None, None, {}, False))])
    c.layer([(1, None, None, {}, False),
             (180, G + "butter", None, {"y": -120, "scaleX": 0.7, "scaleY": 0.7}, True),
             (182, G + "butter", None, {"y": -10, "scaleX": 0.6, "scaleY": 0.6}, False),
             (188, None, None, {}, False)])
    spoon_layer(c, [(183, 225)], "cake1/whisk")
    s = c.script
    s(1, "stop")
    for f in (9, 50):
        s(f, snd("powder2"))
    for f in (40, 80, 140, 180, 225, 325):
        s(f, *stop_call("tweenfun"))
    for f in (88, 103, 124):
        s(f, "stop")
    for f in (97, 109, 121, 130):
        s(f, snd("powder"))
    s(147, snd("oilPouring"))
    s(182, *stop_call("mixCallFun"))
    items = [fresh_used(G + "flour"), fresh_used(G + "cocoa"), fresh_used(G + "salt"),
             fresh_used(G + "milk"), fresh_used(G + "butter"),
             [("cake1/whisk", {"y": -85}), ("cake1/whisk", {"y": -85, "alpha": 0.45})]]
    bowl_screen(4, items)


# ---------------------------------------------------------------- step 5: chocolate pieces

BAR_PLACE = (1000, 612)
PIECE_SPOTS = [(-70, -6), (40, -12), (-10, 4), (80, 0)]  # above the front rim


def level5():
    # no scripts: the step holds it at frame 1 and steps it one frame a drop
    c = Clip("brisko.bowl5", 5)
    bowl_start(c)
    c.place("cookie/bowl_fill_chocolate", y=16, scaleX=0.95, scaleY=0.95)  # as step 4 ends
    for n, (x, y) in enumerate(PIECE_SPOTS, 2):
        c.place(A + "choc_square", first=n, x=x, y=y, rotation=-20 + 12 * n, scaleX=0.95,
                scaleY=0.95)
    c.place("cookie/bowl_front")
    item_clip("brisko.l5.item1", [(A + "choc_bar%d" % k, {}) for k in range(1, 6)],
              shadow=False)
    item_clip("brisko.l5.obj", [(A + "choc_square", {})] * 5, shadow=False)
    screen_of("brisko.level5", [("brisko.bowl5", "bowl", BOWL_WAIT[0], BOWL_WAIT[1]),
                                ("brisko.l5.item1", "item1", WAIT_X, BAR_PLACE[1]),
                                ("brisko.l5.obj", "obj", BAR_PLACE[0], BAR_PLACE[1] - 60,
                                 {"visible": False})])


def build():
    del _clips[:]
    level1()
    level2()
    loader()
    level3()
    level4()
    level5()
    return list(_clips)
