"""Writes every SVG of assets/art (except flags/) from the house palette. Run: python3 make_art.py"""

import sys

import ice_art
import shell_art

try:
    import cookie_art
except ImportError:  # cookie art not written yet
    cookie_art = None
import cake_art
import cake1_art
import brisko1_art
import brisko_art
import brisko_cooking_art
import brisko_serve_art


def main():
    shell_art.build()
    if cookie_art:
        cookie_art.build()
    ice_art.build()
    cake_art.build()
    cake1_art.build()
    brisko1_art.build()
    brisko_art.build()
    brisko_cooking_art.build()
    brisko_serve_art.build()
    return 0


if __name__ == "__main__":
    sys.exit(main())
