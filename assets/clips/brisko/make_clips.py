#!/usr/bin/env python3
"""Writes the brisko recipe's clip data next to this file, one *.clip.json per module: the
shop and the bowls of steps 1 to 5 (shop_and_bowls.py), the carry-out, the pan, the oven and
the pot of steps 6 to 9 (cooking.py) and the decorating and end screen of step 10 (serve.py).
Each module's build() returns its clips (tools/clips/clipkit.py). Run it after changing a
layout; the output is committed."""

import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "../../../tools/clips"))
sys.path.insert(0, HERE)

MODULES = ["shop_and_bowls", "cooking", "serve"]


def main():
    for name in MODULES:
        if not os.path.isfile(os.path.join(HERE, name + ".py")):
            continue  # a part of the recipe not laid out yet
        clips = importlib.import_module(name).build()
        with open(os.path.join(HERE, name + ".clip.json"), "w", encoding="utf-8") as f:
            json.dump({"clips": {c.name: c.data() for c in sorted(clips, key=lambda c: c.name)}},
                      f, indent=1)
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
