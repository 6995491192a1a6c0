"""The brisko's step 10 (brisko.level10): the plate with the braid and its five decoration
layers, the category panel, the option panel, the clips carried on the finger (desup1 to
desup5), Done, the end screen's buttons and the placeholder clip, and the end screen's burst.

The plate stands in the middle at scale 1 (its art is drawn at stage size), wholly clear of the
category panel on the left (x 105) and the option panel on the right (x 1160). Everything that
slides in waits wholly off the stage."""

import clipkit

S = "brisko/serve/"
PLATE_AT = (640, 470)
FOOD_Y = -26  # the braid's middle above the plate's
LAYERS = {1: "garnish", 2: "drizzle", 3: "topping", 4: "braid", 5: "topper"}


def frames_layer(name, stem, frames):
    """A layer: frame m shows option m; frames past the fourth are bare."""
    c = clipkit.Clip(name, frames)
    keys = [(m, S + "%s%d" % (stem, m), None, {}, False) for m in range(1, 5)]
    if frames > 4:
        keys.append((5, None, None, {}, False))
    c.layer(keys)
    c.script(1, "stop")
    return c


def one_frame(name, *placements):
    c = clipkit.Clip(name, 1)
    for symbol, inst, state in placements:
        c.place(symbol, inst, **state)
    c.script(1, "stop")
    return c


def build():
    clips = []
    for k, stem in LAYERS.items():
        # the braid's look has only its four; the others start bare on frame 6
        clips.append(frames_layer("brisko.serve_layer%d" % k, stem, 4 if k == 4 else 6))
        carry = clipkit.Clip("brisko.serve_carry%d" % k, 4)
        carry.layer([(m, S + "carry%d_%d" % (k, m), None, {}, False) for m in range(1, 5)])
        carry.script(1, "stop")
        clips.append(carry)
        clips.append(one_frame("brisko.desup%d" % k, ("brisko.serve_carry%d" % k, "c", {})))
    # the braid two levels down in the food, as the layer `c4` of `cake` of `cake`
    clips.append(one_frame("brisko.serve_braid", ("brisko.serve_layer4", "c4", {})))
    clips.append(one_frame("brisko.serve_cake", ("brisko.serve_braid", "cake", {})))
    clips.append(one_frame("brisko.serve_food", ("brisko.serve_cake", "cake", {}),
                           ("brisko.serve_layer2", "c2", {}), ("brisko.serve_layer3", "c3", {}),
                           ("brisko.serve_layer5", "c5", {})))
    clips.append(one_frame("brisko.serve_plate", (S + "plate", None, {}),
                           ("brisko.serve_layer1", "c1", {}),
                           ("brisko.serve_food", "ice1", {"y": FOOD_Y})))
    for k in range(1, 6):
        clips.append(one_frame("brisko.serve_cat%d" % k, (S + "cat%d" % k, None, {})))
        for m in range(1, 5):
            clips.append(one_frame("brisko.serve_opt%d_%d" % (k, m),
                                   (S + "opt%d_%d" % (k, m), None, {})))
    cats = clipkit.Clip("brisko.serve_cats", 1)
    cats.place(S + "panel_cat")
    for k in range(1, 6):
        cats.place("brisko.serve_cat%d" % k, "c%d" % k, y=-240 + 120 * (k - 1))
    cats.script(1, "stop")
    clips.append(cats)
    # frame k: the four options of category k; frame 6, the panel's first, shows none
    opts = clipkit.Clip("brisko.serve_opts", 6)
    opts.place(S + "panel_opt")
    for k in range(1, 6):
        for m in range(1, 5):
            opts.place("brisko.serve_opt%d_%d" % (k, m), "c%d" % m, first=k, last=k,
                       y=-195 + 130 * (m - 1))
    opts.script(1, "stop")
    clips.append(opts)
    for name, symbol in (("done_bt", "cookie/done_btn"), ("more_btn2", "shell/more_btn"),
                         ("again_btn", "cookie/again_btn")):
        clips.append(one_frame("brisko.serve_" + name, (symbol, None, {})))
    screen = clipkit.Clip("brisko.level10", 1)
    screen.place("brisko.serve_plate", "plate", x=PLATE_AT[0], y=PLATE_AT[1])
    screen.place("brisko.serve_cats", "panel", x=-200, y=380)
    screen.place("brisko.serve_opts", "panel1", x=1450, y=432)
    # Done drops in from above after the first release; the end screen's buttons and the
    # placeholder clip wait below and above the stage
    screen.place("brisko.serve_done_bt", "done_bt", x=890, y=-150)
    screen.place("brisko.serve_more_btn2", "more_btn2", x=112, y=900)
    screen.place("brisko.serve_again_btn", "again_btn", x=1166, y=900)
    screen.place("Zenlark", "zenlarkMc", x=35, y=-400)
    screen.place("cookie.level7_party", "party_mc", x=PLATE_AT[0], y=PLATE_AT[1] - 130)
    screen.place("kit.hand", "hand_mc", x=640, y=-300)
    screen.place("kit.blocker", "stop_mc")
    screen.script(1, "stop")
    clips.append(screen)
    return clips
