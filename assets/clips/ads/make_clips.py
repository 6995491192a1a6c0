#!/usr/bin/env python3
"""Writes the advertising screens' clip data (ads.clip.json next to this file): the loading
screens shown while an advertisement loads, each with its backdrop and the loading bar. Run it
after changing a layout; the output is committed."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/clips"))
import clipkit  # noqa: E402

CLIPS = clipkit.Clips()

bar = CLIPS.new("ads.loadbar")
bar.place("shell/loadbar_frame")
bar.place("shell/loadbar_fill", "bar")

# The first two wait for an advertisement, the third for the break between steps.
for name, backdrop in [("ads.LoadingMc", "ads/loading_bg"), ("ads.LoadingMc2", "ads/loading_bg"),
                       ("ads.LoadingMc3", "ads/loading_break_bg")]:
    screen = CLIPS.new(name)
    screen.place(backdrop, "bg")
    screen.place("ads.loadbar", "loadbar", x=320, y=560)
    screen.script(1, "stop")

CLIPS.write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ads.clip.json"), indent=2,
            one_line_layers=True)
