#!/usr/bin/env python3
"""Writes the shell's clip data (shell.clip.json next to this file): the root clip with its five
frames, the dialogs, the privacy window, the toggles and buttons, the gesture hint overlays and
their looping hint animations. Run it after changing the layout; the output is committed."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/clips"))
import clipkit  # noqa: E402

CLIPS = clipkit.Clips()
clip = CLIPS.new


# --- buttons: a symbol inside a clip, so that the clip is the tap's target
for button in ["more_btn", "next_btn", "privacy_btn", "privacy_close",
               "privacy_knob", "leave_yes", "leave_no"] + [f"mode{n}" for n in range(1, 7)]:
    clip(f"shell.b.{button}").place(f"shell/{button}")
# The big Play button breathes, a slow loop, so that the title waiting for a tap is not still.
clip("shell.b.play_btn", 48).animate("shell/play_btn", [
    (1, {"scaleX": 1, "scaleY": 1}, True), (24, {"scaleX": 1.06, "scaleY": 1.06}, True),
    (48, {"scaleX": 1, "scaleY": 1}, False)])

# --- toggles: frame 1 on, frame 2 off
clip("shell.mute_mc", 2).place("shell/music_on", last=1).place("shell/music_off", first=2) \
    .script(1, "stop").script(2, "stop")
clip("shell.sound_mc", 2).place("shell/sound_on", last=1).place("shell/sound_off", first=2) \
    .script(1, "stop").script(2, "stop")

# --- preloader bar: the frame and its fill `bar`, scaled from 0 to 1
clip("shell.loadbar").place("shell/loadbar_frame").place("shell/loadbar_fill", "bar")

# --- gesture hint animations: frame 1 is the still; 2..N loop (the class holds at N)
HINTS = {
    # number: (last loop frame, still, motion)
    1: (45, "frame_tilt", "tilt"),
    2: (80, "frame_shake", "shake"),
    3: (50, "frame_hold", "press"),
    4: (35, "frame_tap_piece", "press"),
    5: (39, "frame_blender", "press"),
    6: (19, "frame_egg", "shake"),
    7: (18, "frame_spray", "bob"),
    8: (20, "frame_stir", "swing"),
    9: (20, "frame_pan", "slide"),
    10: (29, "frame_bite", "press"),
    11: (60, "frame_tilt", "tilt"),
    12: (20, "frame_shake", "shake"),
    13: (40, "frame_hold", "press"),
    14: (20, "frame_egg_carry", "slide"),
}


# Motions that go from one state to another and back over frames 2..N.
SWINGS = {
    "tilt": ({"rotation": -18}, {"rotation": 18}),
    "press": ({"scaleX": 1, "scaleY": 1}, {"scaleX": 0.88, "scaleY": 0.88}),
    "bob": ({"y": 0, "alpha": 1}, {"y": -14, "alpha": 0.75}),
    "swing": ({"rotation": -12}, {"rotation": 12}),
    "slide": ({"x": -50}, {"x": 50}),
}


def motion_keys(kind, n):
    if kind == "shake":
        q = max(3, (n - 2) // 4)
        keys = [(1, {}, False)]
        frame, side = 2, -60
        while frame < n:
            keys.append((frame, {"x": side}, True))
            frame += q
            side = -side
        keys.append((n, {"x": 0}, False))
        return keys
    rest, far = SWINGS[kind]
    mid = max(3, (n + 2) // 2)
    return [(1, {}, False), (2, rest, True), (mid, far, True), (n, rest, False)]


for number, (last, still, kind) in HINTS.items():
    c = clip(f"shell.hint{number}", last)
    c.animate(f"shell/hint/{still}", motion_keys(kind, last))
    c.place("shell.container", "play1")

# The replay clip (1..41 once, then from 2 on each release of play_btn) and the loop clip
# (1..21, a 300 ms hold, again from 1).
replay = clip("shell.replay", 41)
replay.animate("shell/hint_hand", [(1, {"y": 40}, True), (20, {"y": 0}, True), (41, {"y": 40}, False)])
replay.place("shell.b.play_btn", "play_btn", x=0, y=200, scaleX=0.4, scaleY=0.4)
loop = clip("shell.loop", 21)
loop.animate("shell/hint/hand_press", [(1, {"scaleX": 1, "scaleY": 1}, True),
                                       (11, {"scaleX": 0.9, "scaleY": 0.9}, True),
                                       (21, {"scaleX": 1, "scaleY": 1}, False)])

# --- gesture hint overlays; each frame holds one hint animation. In dis_screen the frames 1 to 3
# hold a clip `dis` whose child `pl` is the animation; on 4 to 7 `dis` is the animation itself.
# dis_screen (cookie, ice): 1 tilt, 2 shake, 3 hold to mix (ice), 4 and 5 hold to mix (cookie),
# 6 bite (ice), 7 bite (cookie). dis_screen1 (cake, cupcake): 1 tilt, 2 shake, 3 tap the piece,
# 4 hold, 5 and 6 carry to the blender, 7 press the blender's button, 8 carry the egg to the
# mixer, 9 hold to mix, 10 and 11 hold to spray, 12 the blender.
for name, hint in [("shell.dis_tilt", 1), ("shell.dis_shake", 2), ("shell.dis_hold", 3)]:
    clip(name).place(f"shell.hint{hint}", "pl")

OVERLAYS = {
    "dis_screen": ["shell.dis_tilt", "shell.dis_shake", "shell.dis_hold",
                   "shell.hint3", "shell.hint13", "shell.hint10", "shell.hint10"],
    "dis_screen1": [1, 12, 4, 13, 5, 5, 5, 14, 3, 7, 7, 5],
    "dis_screen2": [1, 12, 13, 8, 3, 9, 8, 9],
    "dis_screen3": [11, 12, 13, 3, 13, 3, 13, 3],
}
# Where the cookie and ice overlay shows each hint, so that it hides nothing the child watches:
# the gestures at the top right, clear of the bowl, of the item tipped over it and of the egg on
# its rim; the bites at the bottom left, beside the food on its plate.
DIS_AT = {f: (1010, 272, 0.72) for f in range(1, 6)}
# the ice's hold card a little lower, so that its hand does not point at the plates on the shelf
DIS_AT[3] = (1010, 350, 0.72)
DIS_AT[6] = DIS_AT[7] = (200, 520, 0.7)
# The cake, cupcake and later overlays show every hint at the top left, over the wall: clear of
# the bowl and the item tipped over it in the middle, of the blender's jug and the mixer on the
# right, of the progress bar above and of the ingredients standing on the counter below.
CARD_AT = (200, 250, 0.6)
for overlay, frames in OVERLAYS.items():
    c = clip(f"shell.{overlay}", len(frames))
    for f, what in enumerate(frames, start=1):
        if overlay == "dis_screen":
            x, y, k = DIS_AT[f]
            c.place(what, "dis", first=f, last=f, x=x, y=y, scaleX=k, scaleY=k)
        else:
            x, y, k = CARD_AT
            c.place(f"shell.hint{what}", "pl", first=f, last=f, x=x, y=y, scaleX=k, scaleY=k)
    c.script(1, "stop")

# --- the dialogs
leave = clip("shell.leave_panel")
leave.place("shell/leave_panel")
# Yes and No with their words stand above y 440, clear of the promotion banner (y 459 to 729).
leave.place("shell.txt.leave", "leave_txt", x=140, y=36)
leave.place("shell.leaveui_yesbutton", "leaveui_yes", x=420, y=316, scaleX=0.8, scaleY=0.8)
leave.place("shell.leaveui_nobutton", "leaveui_no", x=849, y=316, scaleX=0.8, scaleY=0.8)
for button, symbol, field in [("shell.leaveui_yesbutton", "shell/leave_yes", "yes_txt"),
                              ("shell.leaveui_nobutton", "shell/leave_no", "no_txt")]:
    clip(button).place(symbol).place("shell.txt.button", field, x=-130, y=86)
resume = clip("shell.resume_panel")
resume.place("shell/resume_panel")
resume.place("shell.txt.resume", "resume_txt", x=140, y=50)
clip("shell.LeaveUi").place("shell.leave_panel", "leave_ui").place("shell.resume_panel", "resume_ui")

# --- the privacy window, registered at its centre
win = clip("shell.McWin")
win.place("shell/privacy_window")
win.place("shell.txt.privacy", "txt", x=-362, y=-340)
win.place("shell/privacy_track", x=425, y=0)
win.place("shell.b.privacy_knob", "btnScroll", x=425, y=-260)
win.place("shell.b.privacy_close", "btnClose", x=-428, y=-316)

# --- the root clip: preloader, title, mode select, game page, bounce
root = clip("shell.Mainclass", 5, {"startpage": 2, "levelslect": 3, "gamepage": 4, "levelup1": 5})
root.place("shell/preloader_bg", first=1, last=1)
root.place("shell/title_bg", first=2, last=2)
root.place("shell/modeselect_bg", first=3, last=3)
for n in range(1, 7):
    root.place(f"shell/bg{n}", f"bg{n}", first=4, last=4)
root.place("shell.container", "cont_mc", first=4, last=4)
root.place("shell.loadbar", "loadbar", first=1, last=1, x=320, y=560)
root.place("shell.txt.loader", "Loader_txt", first=1, last=1, x=440, y=440)
root.place("shell.b.play_btn", "play_btn", first=2, last=2, x=640, y=330)
root.place("shell.privacy_btn", "privacy_btn", first=2, last=2, x=90, y=690)
# Scaled up for small fingers, and far enough left that the three-column grid of 26 languages
# that opens above it stays on the stage.
root.place("shell.language_chooser", "language", first=2, last=2, x=880, y=690, scaleX=1.5,
           scaleY=1.5)
for n in range(1, 7):
    x = [340, 640, 940][(n - 1) % 3]
    y = 190 if n <= 3 else 490
    root.place(f"shell.b.mode{n}", f"mode{n}", first=3, last=3, x=x, y=y)
for overlay in OVERLAYS:
    root.place(f"shell.{overlay}", overlay, first=4, last=4)
root.place("shell.b.more_btn", "more_btn", first=4, last=4, x=97, y=57)
root.place("shell.b.next_btn", "next_bt", first=4, last=4, x=1900, y=680)
# The toggles live on from screen to screen (and through the bounce), so their frames keep the
# player's choice.
root.place("shell.mute_mc", "mute_mc", first=2, last=5, x=1211, y=66)
root.place("shell.sound_mc", "sound_mc", first=4, last=5, x=1103, y=60)
root.place("shell/curtain", "screen_mc", first=4, last=4, x=662, y=-995)
root.script(1, "stop")

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shell.clip.json")
CLIPS.write(path)
print(f"wrote {len(CLIPS)} clips to {path}")
