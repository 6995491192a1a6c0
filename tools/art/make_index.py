"""Writes docs/art.md: every symbol of assets/art (but flags/) with its size and registration point.

Run after make_art.py: python3 make_index.py
"""

import os
import re

from artkit import ART, ROOT

DESC = {
    # shell screens
    "shell/preloader_bg": "timed preloader screen: sky, clouds, a bowl with dough and a whisk; put `loadbar` at (320, 560) and `Loader_txt` at about (640, 490)",
    "shell/loadbar_frame": "progress bar frame (`loadbar`); the 640-long track starts at the "
                           "origin and runs to x 640",
    "shell/loadbar_fill": "progress bar fill (`bar`), registered at its left end so that scaling x "
                          "from 0 to 1 fills it; place at the frame's origin",
    "shell/title_bg": "title screen: a kitchen with bunting and a table of the six dishes; keep "
                      "the Play button around (640, 300)",
    "shell/play_btn": "big Play button (`play_btn`): a green disc with a play triangle",
    "shell/privacy_btn": "privacy-policy button: a shield on a blue disc",
    "shell/language_btn": "language button: a globe on a green disc",
    "shell/modeselect_bg": "mode-select screen: mint with dots, bunting, two shelves for the "
                           "recipe buttons (button centres at y about 190 and 490)",
    "shell/mode1": "recipe button 1 (`mode1`): a chocolate-chip cookie",
    "shell/mode2": "recipe button 2: an ice lolly",
    "shell/mode3": "recipe button 3: a layer cake with a cherry",
    "shell/mode4": "recipe button 4: a cupcake",
    "shell/mode5": "recipe button 5: a round brioche bun",
    "shell/mode6": "recipe button 6: a glazed braided pastry",
    "shell/bg1": "kitchen of the cookie recipe: cream wall, tomato cabinets",
    "shell/bg2": "kitchen of the ice recipe: mint wall, blue cabinets",
    "shell/bg3": "kitchen of the cake recipe: pink wall, rose cabinets",
    "shell/bg4": "kitchen of the cupcake recipe: lavender wall, berry cabinets",
    "shell/bg5": "kitchen of the brisko recipe: sky wall, orange cabinets",
    "shell/bg6": "kitchen of the second brisko recipe: lemon wall, green cabinets",
    "shell/curtain": "the curtain of the curtain swap (`screen_mc`): red cloth with a gold "
                     "scalloped hem; covers the stage at (662, 354), rests above it at (662, -995)",
    "shell/next_btn": "Next button (`next_bt`): a big orange arrow",
    "shell/more_btn": "more-games button (`more_btn`): four little game tiles",
    "shell/music_on": "music toggle (`mute_mc`) frame 1, music on: a note",
    "shell/music_off": "music toggle frame 2, music off: a crossed note",
    "shell/sound_on": "effects toggle (`sound_mc`) frame 1, on: a speaker",
    "shell/sound_off": "effects toggle frame 2, off: a crossed speaker",
    "shell/leave_panel": "leave dialog panel (`leave_ui`) at the 1269 x 765 design size; caption "
                         "area (for `leave_txt`) x 140-1129, y 36-226; put Yes at (420, 316) and "
                         "No at (849, 316) at scale 0.8, their words above y 440; the promotion "
                         "banner takes x 230-1030, y 459-729",
    "shell/leave_yes": "leave dialog Yes (`leaveui_yes`): a green tick; `yes_txt` under it",
    "shell/leave_no": "leave dialog No (`leaveui_no`): a red cross; `no_txt` under it",
    "shell/resume_panel": "resume dialog panel (`resume_ui`), 1269 x 765: caption area "
                          "(`resume_txt`) x 140-1129, y 50-210, a big play sign at (634.5, 330); "
                          "the promotion banner takes x 230-1030, y 459-729",
    "shell/privacy_window": "privacy window frame (`McWin`), registered at its centre (the window "
                            "is placed at the stage centre), 960 wide; paper area x -376 to 376, y "
                            "-350 to 350 for `txt`; close button in the left margin at (-428, "
                            "-316), scroll track in the right one at (425, 0), both clear of the "
                            "toggles of the top right corner",
    "shell/privacy_track": "privacy scroll track, centred at x 0; the knob runs on it from y -260 "
                           "to 295",
    "shell/privacy_knob": "privacy scroll knob (`btnScroll`)",
    "shell/privacy_close": "privacy close button (`btnClose`): a red cross",
    "shell/hint_hand": "the hint hand (`hand_mc`): pointing up, fingertip at the origin",
    # gesture hints
    "shell/hint/hand_press": "hint hand pressing (finger slightly bent): the hold and tap "
                             "frames; fingertip at the origin",
    "shell/hint/device_body": "tablet of the tilt and shake hints (rotate it about its centre)",
    "shell/hint/device_hand_left": "hand holding the tablet's left side (place at (-150, 0) of "
                                   "the tablet, rotate with it)",
    "shell/hint/device_hand_right": "hand holding the tablet's right side (at (150, 0))",
    "shell/hint/arrow_tilt": "curved arrow over the tablet, clockwise (tilt right); centre of its "
                             "circle at the origin, put it at the tablet's centre",
    "shell/hint/arrow_tilt_back": "curved arrow, anticlockwise (tilt back)",
    "shell/hint/arrow_shake": "two-headed arrow of the shake hint (under the tablet)",
    "shell/hint/shake_marks": "motion marks beside a shaken tablet or egg (mirror for the other "
                              "side)",
    "shell/hint/press_rings": "rings around a held finger (hold to mix); scale them up in a loop",
    "shell/hint/tap_burst": "rays of a tap (tap a piece, press a button)",
    "shell/hint/piece": "a piece to tap (a fruit slice)",
    "shell/hint/blender": "blender of the blender-button hint; its button goes at (0, 60)",
    "shell/hint/blender_button": "the blender's button (pressed: scale 0.9)",
    "shell/hint/egg": "egg of the egg-shake hint",
    "shell/hint/spray_can": "spray can of the spray hint; nozzle at (6, -130)",
    "shell/hint/spray_mist": "spray mist, registered at the nozzle end (left), spreading right",
    "shell/hint/stir_bowl": "bowl seen from above with a swirl (stir hint)",
    "shell/hint/spoon": "wooden spoon, tip at the origin (move it round the stir bowl)",
    "shell/hint/pan": "frying pan of the pan-tool hint",
    "shell/hint/pan_tool": "spatula, blade tip at the origin",
    "shell/hint/bite_whole": "bite hint, frame A: a whole cookie",
    "shell/hint/bite_bitten": "bite hint, frame B: the cookie with a bite out of it",
    "shell/hint/mouth": "an open mouth for the bite hint",
    "shell/hint/frame_tilt": "ready still of the tilt hint: the tablet held in two hands, "
                             "turned, with the curved arrow (rotate it -20 to 20 degrees)",
    "shell/hint/frame_shake": "ready still of the shake hint: the tablet, motion marks, the "
                              "two-headed arrow (move it left and right)",
    "shell/hint/frame_hold": "ready still of the hold-to-mix hint: a pressing finger with rings",
    "shell/hint/frame_tap_piece": "ready still of the piece-tap hint",
    "shell/hint/frame_blender": "ready still of the blender-button hint",
    "shell/hint/frame_egg": "ready still of the egg-shake hint",
    "shell/hint/frame_egg_carry": "ready still of the egg-carry hint: a hand takes the egg to the bowl",
    "shell/hint/frame_spray": "ready still of the spray hint: a finger on the can's nozzle, mist",
    "shell/hint/frame_stir": "ready still of the stir hint",
    "shell/hint/frame_pan": "ready still of the pan-tool hint",
    "shell/hint/frame_bite": "ready still of the bite hint: a bitten cookie and a tapping finger",
    # ice
    "ice/board": "cutting board of ice step 2, centred; the piece lies at its middle",
    "ice/knife": "the knife (`knife_mc`), registered at the middle of the blade's edge, so that "
                 "it cuts where the finger is",
    "ice/cut_guide": "the cut guide (`arrow_mc`): a dashed line with an arrow, registered at the "
                     "line's bottom end",
    "ice/strawberry_whole": "a strawberry lying on the board, registered at its left end",
    "ice/strawberry_half_l": "the left half of a cut strawberry, registered at the cut",
    "ice/strawberry_half_r": "the right half of a cut strawberry, registered at the cut",
    "ice/banana_whole": "a banana lying on the board, registered at its left end (scale x to "
                        "shorten it as slices come off)",
    "ice/banana_slice": "a banana slice",
    "ice/apple_whole": "a green apple",
    "ice/apple_wedge": "a quarter of the apple, registered at its corner (rotate it)",
    "ice/plate_strawberry": "a small plate of cut strawberries (ice step 3 `item2`)",
    "ice/plate_banana": "a small plate of banana slices (`item3`)",
    "ice/plate_apple": "a small plate of apple wedges (`item4`)",
    "ice/cup_strawberry": "a bowl of cut strawberries to drop in",
    "ice/cup_banana": "a bowl of banana slices to drop in",
    "ice/mould_tray": "the mould tray (`bowl` of ice step 8), centred; its six slots stand at "
                      "x -250 + 100 k (k from 0), tops at y -90",
    "ice/slot_back": "a mould slot, inside; registered at the middle of its open top, 190 deep",
    "ice/slot_front": "a mould slot, the clear front and its rim (layers go between back and "
                      "front)",
    "ice/slot_frozen": "a frozen lolly with its stick in a slot (stick-in frame)",
    "ice/tray_full": "the mould tray full of frozen lollies, as it stands in the fridge",
    "ice/stick": "a lolly stick, centred",
    "ice/stick_tray": "the stick tray (`item11`), back; sticks stand at x -250 + 100 k, y -40",
    "ice/stick_tray_front": "the stick tray's front, over the sticks' feet",
    "ice/fridge_body": "fridge (`fridge`) body, registered top-left, 300 x 510; its inside "
                       "x 22-278, y 22-488",
    "ice/fridge_door": "the fridge door, closed (same box as the body)",
    "ice/fridge_door_open": "the fridge door swung open, seen edge-on; put it at x 300 of the body",
    "ice/try_panel": "the try-again popup's panel, behind its caption",
    "ice/deco/panel_cat": "category panel of ice step 9, centred; buttons `c1`..`c4` at y -195, "
                          "-65, 65, 195",
    "ice/deco/panel_opt": "option panel of ice step 9, centred; buttons at y -260 .. 260",
    # cookie
    "cookie/shop_bg": "shop (`store` frame 1): awning, a shelf unit x 272-1272 (right of the "
                      "basket's place) with five boards whose tops are at y 190, 316, 442, 568, "
                      "694 (goods stand at board top - 50, ten to a board, 99 apart)",
    "cookie/checkout_bg": "checkout (`store` frame 2): counter with a belt at y 430-490",
    "cookie/basket_back": "basket (`bucket`), back layer: handle and the inside; registered at "
                          "the left of its mouth (the mouth's centre is at x 75), so that places "
                          "as far left as x 40 keep it on the stage",
    "cookie/basket_front": "basket, front layer (goods `item1`..`item10` go between back and "
                           "front, across x -15 to 165 at y about -40)",
    "cookie/scanner": "checkout scanner (`scaner`); `objj` shows the scanned good at the origin "
                      "(window x -80 to 80, y -20 to 110), the green screen above",
    "cookie/scanner_beam": "the scanner's red beam, flashed over the window",
    "cookie/receipt": "receipt (`paper`), registered at its top centre; scale y from 0 to 1 or "
                      "slide it down to print",
    "cookie/badge_yes": "right-pick badge (`yes_mc`): a green star with a tick",
    "cookie/badge_wrong": "wrong-pick badge (`wrong_mc`): a red cross sign",
    "cookie/bowl_back": "mixing bowl, back layer (rim and inside); registered at the rim centre; "
                        "rim 340 x 88",
    "cookie/bowl_front": "mixing bowl, front layer (ingredients go between back and front)",
    "cookie/bowl_fill_flour": "flour heap in the bowl (between the layers, at the rim centre; "
                              "move it up to raise the level)",
    "cookie/bowl_fill_sugar": "sugar heap in the bowl",
    "cookie/bowl_fill_milk": "milk surface in the bowl",
    "cookie/bowl_fill_dough": "dough with a mixing swirl",
    "cookie/bowl_fill_dough_chips": "the dough with the chocolate chips stirred in (step 3 on; what "
                                    "the raw cookies are made of)",
    "cookie/bowl_fill_chocolate": "chocolate dough",
    "cookie/egg_yolk": "an opened egg (white and yolk) lying in the bowl",
    "cookie/stream_powder": "a powder pour stream, registered at its top (the spout)",
    "cookie/stream_milk": "a milk pour stream, registered at its top",
    "cookie/spoon": "wooden mixing spoon, bowl of the spoon at the origin end (tip at y 28)",
    "cookie/egg": "an egg (`egg`, the eggs of the tray at scale 0.8)",
    "cookie/egg_cracked": "the egg with a crack",
    "cookie/egg_half_top": "top shell half, registered at the break line",
    "cookie/egg_half_bottom": "bottom shell half, registered at the break line",
    "cookie/egg_tray": "egg tray (item 3), back layer, blue so the white eggs stand out; eggs "
                       "`egg1`..`egg3` at (-100, -40), (0, -40), (100, -40) at scale 0.8",
    "cookie/egg_tray_front": "egg tray, front layer (over the eggs)",
    "cookie/oven_body": "oven (`ovan`) body, registered top-left, 520 x 500 on short feet: "
                        "lamp at (90, 65), switch at (430, 65), door hinge at (260, 450), light "
                        "at (260, 280), tray inside at (260, 340)",
    "cookie/oven_door": "oven door, registered at its hinge (bottom centre): scale y to -0.3 "
                        "or so to open it; the window is a hole",
    "cookie/oven_light": "warm glow inside the oven while baking (fade it in)",
    "cookie/oven_lamp_off": "control lamp, off",
    "cookie/oven_lamp_on": "control lamp, on",
    "cookie/oven_switch": "oven switch knob; rotate 90 degrees for on",
    "cookie/tray": "baking tray (`item1` of the oven step)",
    "cookie/cookie_raw": "a raw cookie (dough with chips)",
    "cookie/cookie_baked": "a baked cookie",
    "cookie/dough_ball": "a portion of dough",
    "cookie/plate": "serving plate",
    "cookie/cup1": "food 1 of the last step (`cup1`): a baked cookie dipped half in chocolate, seen from above",
    "cookie/cup2": "food 2 of the last step (`cup2`): a baked cookie dipped half in chocolate, seen from above",
    "cookie/cup3": "food 3 of the last step (`cup3`): a baked cookie dipped half in chocolate, seen from above",
    "cookie/jar_chips": "step 3's portion source (`item1`): an open jar of chocolate chips",
    "cookie/spoon_empty": "step 3's spoon (`it`) empty (frame 2), spoon bowl at the origin",
    "cookie/spoon_full": "step 3's spoon full of chips (frame 1)",
    "cookie/cookie_dipped": "step 6's finished piece: a cookie dipped half in chocolate",
    "cookie/bowl_fill_melted": "melted chocolate in the bowl (step 6)",
    "cookie/done_btn": "Done (`done_bt`): a green button with a tick",
    "cookie/again_btn": "Again (`again_btn`): a round replay arrow",
    "cookie/sparkle": "a sparkle star (right picks, Done)",
    "cookie/confetti": "a handful of confetti (the burst `party_mc` of Done and the end screen)",
    "cookie/deco/panel_cat": "category panel (`panel`), centred; buttons `c1`..`c3` at y -130, "
                             "0, 130",
    "cookie/deco/panel_opt": "option panel (`panel1`), centred; buttons `c1`..`c5` at y -260, "
                             "-130, 0, 130, 260",
    "cookie/deco/cat1": "category 1 button: cream",
    "cookie/deco/cat2": "category 2 button: sprinkles",
    "cookie/deco/cat3": "category 3 button: toppers",
}

# the cupcake recipe (mode 4)
DESC.update({
    "cake1/shop_bg": "cupcake shop (`level1`): lavender wall, a shelf x 300-1272 with five boards "
                     "whose tops are at y 150, 280, 410, 540, 670 (goods at 0.8 stand at top - 42)",
    "cake1/list_board": "shopping list (`panel`) on a clipboard, centred; entries at y -165, -55, "
                        "55, 165",
    "cake1/tick": "tick of a bought list entry (`ti`)",
    "cake1/mixer_stand": "egg mixer (`mixer_mc`): the stand, column on the right; registered at "
                         "the bowl rim's centre",
    "cake1/mixer_head": "egg mixer: the head over the bowl (same origin as the stand)",
    "cake1/whisk": "the egg mixer's whisk, hanging from the head's socket (its origin)",
    "cake1/mixer_bowl_back": "the egg mixer's steel bowl, back layer; rim centre at the origin",
    "cake1/mixer_bowl_front": "the egg mixer's steel bowl, front layer",
    "cake1/bowl_fill_egg": "beaten eggs in the mixer's bowl",
    "cake1/bowl_fill_frosting": "frosting being whipped (second bowl, between the bowl's layers)",
    "cake1/tin": "cupcake tin (`box` frame 1), six cups at (+-120 or 0, +-60)",
    "cake1/tin_greased": "the tin sprayed (`box` frame 2; also the spray layer's sheen)",
    "cake1/liner": "a paper cup in the tin (`c1`..`c6`), centred on its hole",
    "cake1/cup_batter": "batter in a cup (grows while the cup fills)",
    "cake1/cup_baked": "a baked cupcake seen from above",
    "cake1/spray_can": "oil spray can (`item1` of the tin step), nozzle up at (6, -130)",
    "cake1/spray_mist": "the can's mist, registered at the nozzle, spreading down-left",
    "cake1/spoon": "the batter spoon (`item2`) empty, spoon bowl at the origin",
    "cake1/spoon_batter": "the batter spoon full",
    "cake1/oven_body": "the cupcake oven (`ovan`) with a side door, registered at the middle of "
                       "the door's opening; lamp at (175, -90), switch at (175, 20)",
    "cake1/oven_door": "the oven's side door, registered at its hinge (left edge, middle); scale "
                       "x to -0.7 to open it",
    "cake1/tray_raw": "the tin of six raw cupcakes (`item1` of the oven step)",
    "cake1/tray_baked": "the tin of six baked cupcakes (`item2` in the oven, `item3` outside)",
    "cake1/blender_back": "blender (`bowl` of the blender step): base and jar; registered where "
                          "the jar meets the base; button at (0, 60), jar opening at y -180",
    "cake1/blender_fill": "the blender's fruit smoothie, registered at the jar's bottom",
    "cake1/blender_front": "the blender's jar outline, lid and blade hub",
    "cake1/blender_blade": "the blender's blades (flip x to spin)",
    "cake1/meter_tube": "fill meter (`loader_mc`) tube, registered at its bottom centre",
    "cake1/meter_fill": "the meter's fill, registered at its bottom (scale y 0 to 1)",
    "cake1/meter_star": "star over the full meter",
    "cake1/deco/plate": "the served plate (`plate`) with the baked cupcake top; the liner's top "
                        "edge at the origin",
    "cake1/deco/panel_cat": "category panel (`panel`), centred; buttons `c1`..`c6` at y -275 + "
                            "110 (k - 1)",
    "cake1/deco/panel_opt": "option panel (`panel1`), centred; buttons `c1`..`c5` at x -260 + "
                            "130 (m - 1)",
})
CAKE1_DECO = [("liner", ["blue", "pink", "green", "yellow", "purple"]),
              ("frosting", ["white", "pink", "chocolate", "purple", "blue"]),
              ("fruit", ["strawberries", "cherries", "orange slices", "banana slices",
                         "blueberries"]),
              ("sprinkles", ["rainbow", "chocolate chips", "hearts", "stars", "berries"]),
              ("topper", ["cookie", "wafers", "lolly", "marshmallows", "cherry"]),
              ("pick", ["candle", "flag", "star", "heart", "crown"])]
for _k, (_kind, _opts) in enumerate(CAKE1_DECO, 1):
    DESC["cake1/deco/cat%d" % _k] = "category %d button: %s" % (_k, _kind)
    for _m, _what in enumerate(_opts, 1):
        DESC["cake1/deco/layer%d_%d" % (_k, _m)] = (
            "plate layer `c%d` frame %d: %s %s; shares the plate's origin" % (_k, _m, _what, _kind))
        DESC["cake1/deco/opt%d_%d" % (_k, _m)] = (
            "option button `c%d` of `panel1` frame %d: %s %s" % (_m, _k, _what, _kind))

DESC.update({
    "brisko1/shop_bg": "second brisko shop (`store` frame 1): lemon wall, a green shelf unit x "
                       "340-1276 with six boards at y 208 to 708 (goods at scale 0.72 at y 170 "
                       "to 670, nine a row, 100 apart from x 420)",
    "brisko1/braid_raw": "the plaited dough, raw (second brisko), centred; 260 x 130",
    "brisko1/braid_brushed": "the raw braid brushed shiny",
    "brisko1/braid_golden": "the braid fried golden (in the pan, on the plate `bowl2` frame 2)",
    "brisko1/braid_glazed": "the served dish: the golden braid with white glaze (the food `ice1`)",
    "brisko1/stove": "the stove (`sty`), registered at its burner's middle (the pan's place); top "
                     "y -34 to 30, front to y 296; put the knob `staon` at (200, 160)",
    "brisko1/burner_on": "the burner glowing once the stove is on (same origin as the stove)",
    "brisko1/knob_off": "the stove's knob (`staon` frame 1): a red dial, pointer up, lamp off",
    "brisko1/knob_on": "the knob switched on: pointer right, yellow lamp",
    "brisko1/pan": "the frying pan, registered at the middle of its floor, handle to the left",
    "brisko1/pan_butter": "melted butter sizzling in the pan (same origin as the pan)",
    "brisko1/brush": "the pastry brush, dry (frame 1), centred, bristles right",
    "brisko1/brush_wet": "the pastry brush dipped in butter (frame 2)",
    "brisko1/milk_bottle1": "the milk bottle full (frame 1), centred; 120 x 180",
    "brisko1/milk_bottle2": "the milk bottle open, two thirds full (frame 2)",
    "brisko1/milk_bottle3": "the milk bottle open, a third full (frame 3)",
    "brisko1/milk_cup": "a cup of milk (the portion `obj` carried from the bottle)",
    "brisko1/oil_bottle1": "the oil bottle, closed (frame 1)",
    "brisko1/oil_bottle2": "the oil bottle, open (frame 2)",
    "brisko1/vanilla_bottle1": "the vanilla bottle, closed (frame 1)",
    "brisko1/vanilla_bottle2": "the vanilla bottle, open (frame 2)",
    "brisko1/shaker": "the cinnamon shaker, cap up, centred; 120 x 170",
    "brisko1/hand_mixer": "the electric hand mixer (`bt` frame 1), registered at the middle; "
                          "beaters below",
    "brisko1/hand_mixer_on": "the hand mixer running (`bt` frame 2): blurred beaters, red lamp",
    "brisko1/bowl_fill_butter": "butter in the shared bowl (between its layers, at the rim centre)",
    "brisko1/bowl_fill_milk_yeast": "milk with yeast, stirred",
    "brisko1/bowl_fill_dough": "the braid's dough with a swirl",
    "brisko1/bowl_fill_dough_raisins": "the dough with raisins stirred in",
    "brisko1/bowl_fill_glaze": "white glaze being stirred",
    "brisko1/bowl_fill_honey": "honey in the side bowl",
    "brisko1/goods/yeast": "good: a yeast cube in foil (120 x 130, shadow at y 52)",
    "brisko1/goods/raisins": "good: a box of raisins",
    "brisko1/deco/plate": "the serving plate (`plate`), centred; put the food `ice1` at (0, -10)",
    "brisko1/deco/panel_opt": "option panel (`panel1`), centred; buttons `c1`..`c4` at x -195 + "
                              "130 (m - 1)",
})
DESC.update({
    "brisko/pot": "brisko pot (`bowl` on \"bg1\" frame 1), lid on, centred; 320 x 180 with the handles",
    "brisko/pot_open": "the pot with its lid off, hot soup and steam: the dip target",
    "brisko/sauce_bottle1": "chocolate sauce bottle, closed (frame 1, and when laid back); 120 x 180",
    "brisko/sauce_bottle2": "the sauce bottle open, while in hand (frame 2)",
    "brisko/dish": "the finished brisko: the golden braid on a white plate; 320 x 160",
    "brisko/shop_bg": "brisko shop (`store`, placed at minus the shelf clip's origin): a sky "
                      "wall, an orange shelf unit x 330-1272 with seven boards; goods stand at "
                      "y 172 + 90 r (the board 36 lower), in eight columns from x 385, 118 apart",
    "brisko/milk_bottle1": "the shop's milk bottle, shut (a bottle item's frame 1), centred",
    "brisko/milk_bottle2": "the milk bottle open, its cap beside the neck (frame 2, in hand)",
    "brisko/oil_bottle1": "the shop's oil bottle, shut (frame 1), centred",
    "brisko/oil_bottle2": "the oil bottle open, its cap beside the neck (frame 2, in hand)",
    "brisko/stream_cocoa": "a cocoa powder pour stream, registered at its top (the spout)",
    "brisko/choc_square": "one piece of chocolate (carried, and lying in the dough), centred",
})
for _k in range(1, 6):
    DESC["brisko/choc_bar%d" % _k] = ("the chocolate bar (`item1` frame %d): %d pieces above "
                                      "its red wrapper, centred" % (_k, 5 - _k))
for _k in range(1, 6):
    DESC["brisko1/egg_tray%d" % _k] = ("the egg tray (`item1` frame %d): %d eggs, centred" %
                                       (_k, 5 - _k))
BRISKO1_DECO = [("sprinkle", ["pink", "blue", "green", "yellow"], "one of `p11`..`p30`"),
                ("glaze drizzle", ["white", "chocolate", "pink", "yellow"], "`c2`, over the braid"),
                ("fruit", ["strawberry", "blueberry", "cherry", "orange"], "one of `c31`..`c36`"),
                ("nut", ["almond", "hazelnut", "pistachio", "chocolate chip"],
                 "one of `c41`..`c418`"),
                ("dusting", ["sugar", "cocoa", "pink sugar", "rainbow"], "`c5`, over the braid"),
                ("topper", ["star", "heart", "flag", "leaf"], "`c6`, standing on its origin")]
for _k, (_kind, _opts, _where) in enumerate(BRISKO1_DECO, 1):
    DESC["brisko1/deco/cat%d" % _k] = "category %d button `c%d`: %s" % (_k, _k, _kind)
    for _m, _what in enumerate(_opts, 1):
        DESC["brisko1/deco/piece%d_%d" % (_k, _m)] = (
            "layer %s frame %d: %s %s" % (_where, _m, _what, _kind))
        DESC["brisko1/deco/opt%d_%d" % (_k, _m)] = (
            "option button `c%d` of `panel1` frame %d: %s %s" % (_m, _k, _what, _kind))


def reg_text(minx, miny, w, h):
    if minx == 0 and miny == 0:
        return "top-left"
    if abs(minx + w / 2) < 0.01 and abs(miny + h / 2) < 0.01:
        return "centre"
    return "(%g, %g) from the box's top-left" % (-minx, -miny)


def ice_desc(name):
    """Descriptions of the ice symbols that come in families."""
    stem = name.split("/")[-1]
    families = [
        (r"bowl_fill_(\w+)", "%s fill in the bowl (between the bowl's layers, at the rim centre)"),
        (r"stream_(\w+)", "a %s pour stream, registered at its top"),
        (r"jug_(\w+)", "a glass jug of %s juice (ice step 8's liquids), centred"),
        (r"layer_end_(\w+)", "the bottom layer of %s juice in a mould slot, registered at its "
                               "bottom middle; scale y to pour it"),
        (r"layer_(\w+)", "a layer of %s juice in a mould slot, registered at its bottom middle"),
        (r"lolly(\d)", "plate layer `c4` frame %s: an ice lolly; shares the plate's origin"),
        (r"plate(\d)", "plate layer `c1` frame %s: the plate; the lolly stands at its origin"),
        (r"saucel(\d)", "plate layer `c2` frame %s: a dollop of sauce, left"),
        (r"saucer(\d)", "plate layer `c22` frame %s: the same sauce, right"),
        (r"garnish(\d)", "plate layer `c3` frame %s: fruit beside the lolly"),
        (r"opt(\d_\d)", "option button of ice step 9 (category_option %s)"),
        (r"cat(\d)", "category button `c%s` of ice step 9"),
    ]
    for pattern, text in families:
        m = re.fullmatch(pattern, stem)
        if m:
            return text % m.group(1)
    return ""


def brisko_serve_desc(name):
    """The brisko's serving art (tools/art/brisko_serve_art.py), by family."""
    stem = name.split("/")[-1]
    families = [
        (r"plate", "brisko step 10's plate (`plate`), drawn at stage size; every layer shares its "
                   "origin, the food `ice1` stands 26 above it"),
        (r"garnish(\d)", "plate layer `c1` frame %s: a ring of garnish on the plate"),
        (r"drizzle(\d)", "food layer `c2` frame %s: a drizzle across the braid"),
        (r"topping(\d)", "food layer `c3` frame %s: toppings along the braid's top"),
        (r"braid(\d)", "food layer `c4` (in `cake` of `cake`) frame %s: the braid's look"),
        (r"topper(\d)", "food layer `c5` frame %s: a topper standing on the braid"),
        (r"carry(\d_\d)", "what the finger carries (`c` of `desupK`, category_option %s), centred"),
        (r"opt(\d_\d)", "option tile of brisko step 10 (category_option %s), 108 square"),
        (r"cat(\d)", "category button `c%s` of brisko step 10, 108 round"),
        (r"panel_opt", "brisko step 10's option panel: four tiles in a column, 130 apart"),
        (r"panel_cat", "brisko step 10's category panel: five buttons in a column, 120 apart"),
    ]
    for pattern, text in families:
        m = re.fullmatch(pattern, stem)
        if m:
            return text % m.group(1) if m.groups() else text
    return ""


def main():
    rows = []
    for dirpath, _dirs, files in os.walk(ART):
        rel = os.path.relpath(dirpath, ART)
        if rel.split(os.sep)[0] == "flags":
            continue
        for fn in files:
            if fn.endswith(".svg"):
                rows.append(os.path.join(rel, fn)[:-4].replace(os.sep, "/").lstrip("./"))
    rows.sort(key=lambda n: (not n.startswith("shell/"), n.count("/"), n))
    out = ["# Art index", "",
           "Every symbol is one SVG under `assets/art/`, named by its path without `.svg`. Its "
           "registration point is the SVG's origin (the viewBox says where it lies). Sizes are "
           "stage units (the stage is 1280 x 768). All art is generated by "
           "`python3 tools/art/make_art.py` from `assets/art/palette.json`; this file by "
           "`python3 tools/art/make_index.py`. `tools/art/render_sheet.sh DIR OUT.png` renders a "
           "contact sheet and `tools/art/compose.py` a test scene (both need rsvg-convert; dev "
           "tools only).", "",
           "Goods of the shop (`cookie/goods/NAME`, each 120 x 130, centred, floor shadow at "
           "y 52): which good a shelf item shows is chosen where the shop is laid out.", "",
           "| symbol | what it is | size | registration |", "|---|---|---|---|"]
    goods = []
    for name in rows:
        with open(os.path.join(ART, name + ".svg"), encoding="utf-8") as f:
            m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)"', f.read())
        minx, miny, w, h = (float(v) for v in m.groups())
        m2 = re.match(r"cookie/deco/(layer|opt)(\d)_(\d)$", name)
        if m2:
            kinds = {"1": "cream", "2": "sprinkles", "3": "topper"}
            opts = {"1": ["white", "pink", "purple", "yellow", "green"],
                    "2": ["rainbow", "chocolate chips", "hearts", "stars", "berries"],
                    "3": ["cookie", "wafers", "cherry", "lolly", "marshmallows"]}
            k, j = m2.group(2), m2.group(3)
            what = opts[k][int(j) - 1] + " " + kinds[k]
            if m2.group(1) == "layer":
                DESC[name] = ("food layer `c%s` frame %d: %s, on the cookie; shares its origin"
                              % (k, int(j) + 1, what))
            else:
                DESC[name] = "option button `c%s` of `panel1` frame %s: %s" % (j, k, what)
        if name.startswith("ice/") and name not in DESC:
            DESC[name] = ice_desc(name)
        if name.startswith("brisko/serve/") and name not in DESC:
            DESC[name] = brisko_serve_desc(name)
        if name.startswith("cookie/goods/"):
            goods.append(name.split("/")[-1])
            continue
        out.append("| `%s` | %s | %g x %g | %s |" % (name, DESC.get(name, ""), w, h,
                                                    reg_text(minx, miny, w, h)))
    out += ["", "Goods: " + ", ".join("`%s`" % gname for gname in goods) + ".", "",
            "## Gesture hints", "",
            "Each hint has a ready still `shell/hint/frame_NAME` (520 x 420, centred) that can "
            "be shown and moved whole, and is built from still parts that the runtime can move "
            "one by one: tilting = `device_body` "
            "with both `device_hand_*`, rotated -20 and +20 degrees in a loop, with `arrow_tilt` "
            "over it; shaking = the same tablet moved left and right with `arrow_shake` under it "
            "and `shake_marks`; holding to mix = `hand_press` with `press_rings` growing at the "
            "fingertip; tapping a piece = `hint_hand` over `piece`, then `hand_press` and "
            "`tap_burst`; the blender button = `blender`, `blender_button` and the hand; the egg "
            "= `egg` moved left and right with `shake_marks`; spraying = `spray_can` with "
            "`spray_mist` growing from the nozzle; stirring = `stir_bowl` with `spoon` going "
            "round it; the pan tool = `pan` with `pan_tool` moving over it; biting = "
            "`bite_whole` then `bite_bitten`, with `hint_hand` tapping it (or `mouth`).", "",
            "Cookie frames of the overlay `dis_screen`: 1 `frame_tilt`, 2 `frame_shake` (the "
            "egg step may show `frame_egg`), 4 and 5 `frame_hold`, 7 `frame_bite`.", ""]
    path = os.path.join(ROOT, "docs", "art.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    missing = [n for n in rows if not DESC.get(n) and not n.startswith("cookie/goods/")
               and not re.match(r"cookie/deco/(layer|opt)\d_\d$", n)]
    if missing:
        print("no description:", ", ".join(missing))


if __name__ == "__main__":
    main()
