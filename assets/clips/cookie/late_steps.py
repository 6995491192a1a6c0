"""The cookie recipe's steps 5 to 7, one clip data file each (level5.clip.json ... level7): the
oven, the dip into melted chocolate, and decorate-and-serve with the end screen's party."""

import math

import clipkit
from clipkit import snd

# The oven's parts are drawn on its body's art, which stands scaled at OVEN_SCALE from OVEN_AT.
OVEN_AT = (-270, -290)
OVEN_SCALE = 0.75


def on_oven(x, y):
    """A point of the oven art, in the oven clip."""
    return OVEN_AT[0] + x * OVEN_SCALE, OVEN_AT[1] + y * OVEN_SCALE


def level5():
    clips = clipkit.Clips()
    switch = clips.new("cookie.oven_switch", 2)
    switch.layer([(1, "cookie/oven_switch", None, {}, False),
                  (2, "cookie/oven_switch", None, {"rotation": 90}, False)], "knob")
    switch.script(1, "stop")

    k = {"scaleX": OVEN_SCALE, "scaleY": OVEN_SCALE}
    light_x, light_y = on_oven(260, 280)
    tray_x, tray_y = on_oven(260, 340)
    door_x, door_y = on_oven(260, 450)
    lamp_x, lamp_y = on_oven(90, 65)
    knob_x, knob_y = on_oven(430, 65)
    oven = clips.new("cookie.ovan", 51)
    oven.place("cookie/oven_body", x=OVEN_AT[0], y=OVEN_AT[1], layer="body", **k)
    # The light glows up while the door is shut (21-30), stays, and dims as the door opens.
    oven.layer([(1, None, None, {}, False),
                (21, "cookie/oven_light", "light", dict(x=light_x, y=light_y, **k, alpha=0), True),
                (30, "cookie/oven_light", "light", {"alpha": 1}, False),
                (40, "cookie/oven_light", "light", {"alpha": 1}, True),
                (51, "cookie/oven_light", "light", {"alpha": 0.25}, False)], "light")
    oven.layer([(1, None, None, {}, False),
                (11, "cookie/tray", "tray_in", {"x": tray_x, "y": tray_y, "scaleX": 0.6,
                                                "scaleY": 0.6}, False)], "tray")
    # Three cookies on the tray, raw when it goes in, baked (and risen) while the oven is shut.
    for n, dx in enumerate([-62, 0, 62], 1):
        at = {"x": tray_x + dx, "y": tray_y - 14}
        oven.layer([(1, None, None, {}, False),
                    (11, "cookie/cookie_raw", None, dict(at, scaleX=0.45, scaleY=0.45), False),
                    (28, "cookie/cookie_baked", None, dict(at, scaleX=0.42, scaleY=0.42), True),
                    (36, "cookie/cookie_baked", None, {"scaleX": 0.5, "scaleY": 0.5}, False)],
                   "cookie%d" % n)
    # The door folds down (scaleY below zero) to open: 1-10 open, 12-20 shut, 41-51 open again.
    shut, folded = OVEN_SCALE, -0.22
    oven.layer([(1, "cookie/oven_door", "door", dict(x=door_x, y=door_y, **k), True),
                (10, "cookie/oven_door", "door", {"scaleY": folded}, False),
                (12, "cookie/oven_door", "door", {"scaleY": folded}, True),
                (20, "cookie/oven_door", "door", {"scaleY": shut}, False),
                (41, "cookie/oven_door", "door", {"scaleY": shut}, True),
                (51, "cookie/oven_door", "door", {"scaleY": folded}, False)], "door")
    lamp = dict(x=lamp_x, y=lamp_y, **k)
    oven.layer([(1, "cookie/oven_lamp_off", None, lamp, False),
                (21, "cookie/oven_lamp_on", None, lamp, False),
                (41, "cookie/oven_lamp_off", None, lamp, False)], "lamp")
    oven.place("cookie.oven_switch", "button1", x=knob_x, y=knob_y, layer="switch", **k)
    oven.place("kit.hitarea", "bowlhit", x=light_x, y=light_y, scaleX=3.0, scaleY=2.4,
               layer="drop area")
    oven.place("kit.hitarea", "hit", x=light_x, y=light_y - 10, scaleX=3.4, scaleY=2.8,
               layer="door area")
    for name, title in [("hit1", "start area"), ("hit121", "stop area")]:
        oven.place("kit.hitarea", name, x=knob_x, y=knob_y, scaleX=1.1, scaleY=1.1, layer=title)
    clipkit.oven_scripts(oven, opened=10, rearmed=11, shut=20, loop_at=24, switched_off=40,
                         reopened=51, at_end="handOver")

    tray = clips.new("cookie.level5_tray")
    tray.place("kit.shadow", "sh", y=58, scaleX=3.1, scaleY=1.5, layer="shadow")
    tray.place("cookie/tray", layer="tray")
    for n, x in enumerate([-105, 0, 105], 1):
        tray.place("cookie/cookie_raw", x=x, y=-18, scaleX=0.75, scaleY=0.75, layer="cookie%d" % n)

    screen = clips.new("cookie.level5")
    screen.place("cookie.ovan", "ovan", x=865, y=641, layer="oven")
    screen.place("cookie.level5_tray", "item1", x=330, y=610, layer="tray")
    screen.place("kit.count_txt", "time_txt", x=390, y=240, layer="countdown")
    screen.place("kit.blocker", "stop_mc", layer="blocker")
    screen.place("kit.hand", "hand_mc", x=640, y=400, layer="hint")
    screen.script(1, "stop")
    return clips


def level6():
    clips = clipkit.Clips()
    bowl = clips.new("cookie.level6_bowl", 30)
    bowl.place("cookie/bowl_back", layer="back")
    bowl.place("cookie/bowl_fill_melted", y=12, scaleX=0.85, scaleY=0.8, layer="melted")
    # Each cookie comes down into the chocolate (first to dip), comes up dipped (dip to up).
    piece = [(1, None, None, {}, False)]
    above, down, up = -160, -5, -110
    k = {"scaleX": 0.9, "scaleY": 0.9}
    for first, dip, dipped, lifted in [(2, 6, 7, 10), (11, 15, 16, 19), (21, 25, 26, 29)]:
        piece += [(first, "cookie/cookie_baked", None, dict(x=0, y=above, **k), True),
                  (dip, "cookie/cookie_baked", None, {"y": down}, False),
                  (dipped, "cookie/cookie_dipped", None, dict(x=0, y=down, **k), True),
                  (lifted, "cookie/cookie_dipped", None, {"y": up}, False)]
    bowl.layer(piece, "piece")
    bowl.place("cookie/bowl_front", layer="front")
    bowl.place("kit.hitarea", "bowlhit", y=10, scaleX=3.2, scaleY=1.6, layer="drop area")
    # kept in the order they were first written: the sounds, then each dip's stop
    bowl.sort_scripts = False
    bowl.script(1, "stop")
    for frame in [7, 17, 28]:
        bowl.script(frame, snd("objectPut"))
    for frame in [10, 20, 30]:
        bowl.script(frame, "stop", {"call": "startfun2", "on": "screen"})

    cookie = clips.new("cookie.level6_piece", 2)
    cookie.layer([(1, "cookie/cookie_baked", None, {}, False),
                  (2, "cookie/cookie_dipped", None, {}, False)], "cookie")
    cookie.script(1, "stop")

    screen = clips.new("cookie.level6")
    screen.place("cookie.level6_bowl", "bowl", x=400, y=470, layer="bowl")
    screen.place("cookie/plate", "plate", x=965, y=560, scaleX=1.4, scaleY=1.4, layer="plate")
    # the cookies on the plate, and the same three as they are carried to the bowl
    spots = [(850, 525), (965, 500), (1080, 525)]
    for prefix, title in [("item", "piece"), ("it", "carried")]:
        for n, (x, y) in enumerate(spots, 1):
            screen.place("cookie.level6_piece", "%s%d" % (prefix, n), x=x, y=y,
                         layer="%s %d" % (title, n))
    screen.place("kit.blocker", "stop_mc", layer="blocker")
    screen.place("kit.hand", "hand_mc", x=640, y=400, layer="hint")
    screen.script(1, "stop")
    return clips


def party(clips):
    """Twelve sparkles and confetti flying out of the plate's middle, falling a little as they
    fade (frames 2-39)."""
    c = clips.new("cookie.level7_party", 40)
    for n in range(12):
        angle = math.radians(8 + 30 * n)
        reach = [250, 310, 370][n % 3]
        cos, sin = math.cos(angle), math.sin(angle)
        symbol, scale, turn = [("cookie/sparkle", 0.75, -1), ("cookie/confetti", 1.1, 1)][n % 2]

        def at(x, y, k, rotation, alpha):
            return {"x": round(x, 1), "y": round(y, 1), "scaleX": k, "scaleY": k,
                    "rotation": rotation, "alpha": alpha}
        c.layer([(1, None, None, {}, False),
                 (2, symbol, None, at(30 * cos, 30 * sin, 0.3, 0, 1), True),
                 (26, symbol, None, at(reach * cos, 0.8 * reach * sin + 20, scale, 140 * turn, 1),
                  True),
                 (39, symbol, None,
                  at(1.1 * reach * cos, 0.8 * reach * sin + 80, scale, 200 * turn, 0), False),
                 (40, None, None, {}, False)])
    c.script(1, "stop")
    c.script(40, "stop")


def level7():
    clips = clipkit.Clips()
    # The three decoration layers of a cup: empty on frame 1, then one frame per option.
    for layer in range(1, 4):
        c = clips.new("cookie.level7_layer%d" % layer, 6)
        c.layer([(1, None, None, {}, False)] +
                [(1 + opt, "cookie/deco/layer%d_%d" % (layer, opt), None, {}, False)
                 for opt in range(1, 6)], "deco")
        c.script(1, "stop")
    for cup in range(1, 4):
        c = clips.new("cookie.level7_cup%d" % cup)
        c.place("cookie/cup%d" % cup, layer="cup")
        for layer in range(1, 4):
            c.place("cookie.level7_layer%d" % layer, "c%d" % layer, layer="layer %d" % layer)

    def art(name, symbol, **state):
        clips.new(name).place(symbol, layer="art", **state)
    for cat in range(1, 4):
        art("cookie.level7_cat%d" % cat, "cookie/deco/cat%d" % cat)
        for opt in range(1, 6):
            art("cookie.level7_opt%d_%d" % (cat, opt), "cookie/deco/opt%d_%d" % (cat, opt))

    panel = clips.new("cookie.level7_panel")
    panel.place("cookie/deco/panel_cat", layer="panel")
    for cat, y in enumerate([-130, 0, 130], 1):
        panel.place("cookie.level7_cat%d" % cat, "c%d" % cat, y=y, layer="c%d" % cat)
    # The options panel shows the chosen category's five options, one frame per category.
    options = clips.new("cookie.level7_options", 3)
    options.place("cookie/deco/panel_opt", layer="panel")
    for opt, y in enumerate([-260, -130, 0, 130, 260], 1):
        options.layer([(cat, "cookie.level7_opt%d_%d" % (cat, opt), "c%d" % opt, {"y": y}, False)
                       for cat in range(1, 4)], "c%d" % opt)
    options.script(1, "stop")

    # The hand nodding over the first cup until it is tapped.
    tap = clips.new("cookie.level7_tap", 20)
    tap.animate("kit.hand", [(1, {}, True), (10, {"y": -35}, True), (20, {"y": 0}, False)],
                "hand_mc", "hand")
    tap.script(1, "stop")
    tap.script(20, {"gotoAndPlay": 2})
    clips.new("cookie.level7_cuphint").place("cookie.level7_tap", "pl", layer="pl")

    art("cookie.level7_next", "shell/next_btn", y=6, scaleX=0.9, scaleY=0.9)
    art("cookie.level7_done", "cookie/done_btn")
    art("cookie.level7_again", "cookie/again_btn")
    art("cookie.level7_more", "shell/more_btn")
    art("cookie.level7_eat", "shell/hint/mouth")

    screen = clips.new("cookie.level7")
    # A platter deep enough that the back cup (670, 260) stands on it as well as the front two.
    screen.place("cookie/plate", "plate", x=670, y=408, scaleX=2.3, scaleY=3.0, layer="plate")
    screen.place("shell.container", "mc", layer="holder")
    for cup, (x, y) in enumerate([(500, 433), (670, 260), (840, 450)], 1):
        screen.place("cookie.level7_cup%d" % cup, "cup%d" % cup, x=x, y=y, layer="cup %d" % cup)
    # Everything below waits off the stage until its turn comes.
    for symbol, name, x, y, state, title in [
            ("cookie.level7_cuphint", "hint_ani1", 500, 420, {}, "cup hint"),
            ("cookie.level7_eat", "eat_mc", 1160, 95, {"scaleX": 0.7, "scaleY": 0.7}, "bite cover"),
            ("cookie.level7_panel", "panel", -299, 360, {}, "categories"),
            ("cookie.level7_options", "panel1", 1600, 386, {}, "options"),
            ("cookie.level7_next", "next_bt", 533, -152, {}, "next"),
            ("cookie.level7_done", "done_bt", 881, 900, {}, "done"),
            ("cookie.level7_again", "again_btn", 1500, 270, {}, "again"),
            ("cookie.level7_more", "more_btn", 1500, 423, {}, "more"),
            ("cookie.level7_party", "party_mc", 670, 360, {}, None),
            ("Zenlark", "zenlarkMc", -320, 161, {"scaleX": 0.2875, "scaleY": 2.0741}, "promotion")]:
        screen.place(symbol, name, x=x, y=y, layer=title, **state)
    screen.script(1, "stop")
    party(clips)
    return clips
