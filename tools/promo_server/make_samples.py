#!/usr/bin/env python3
"""Draws the fake promotion server's sample pictures as SVG and renders them to PNG.

Run once after changing a drawing; the SVG and PNG files are committed so that neither the
build nor the server needs rsvg-convert.
    python3 tools/promo_server/make_samples.py
"""
import pathlib
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
ART = HERE / "samples" / "art"
IMAGES = HERE / "samples" / "images"


def outline(fill):
    """A darker outline of the fill's own hue."""
    r, g, b = (int(fill[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * 0.6), int(g * 0.6), int(b * 0.6))


def tile(bg, body):
    o = outline(bg)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs><linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>
    <stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/></linearGradient></defs>
  <rect x="8" y="8" width="240" height="240" rx="48" fill="{bg}" stroke="{o}" stroke-width="8"/>
  <rect x="12" y="12" width="232" height="232" rx="44" fill="url(#shine)"/>
{body}
</svg>
"""


def shape(tag, fill, **attrs):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'  <{tag} fill="{fill}" stroke="{outline(fill)}" stroke-width="6" {extra}/>'


GAMES = {
    "pizza": tile("#ffd9a8", "\n".join([
        shape("path", "#c8843c", d="M56 84 Q128 40 200 84 L128 212 Z", stroke_linejoin="round"),
        shape("path", "#ffcf3f", d="M72 98 Q128 66 184 98 L128 196 Z", stroke_linejoin="round"),
        shape("circle", "#e8433a", cx="112", cy="108", r="14"),
        shape("circle", "#e8433a", cx="150", cy="116", r="12"),
        shape("circle", "#e8433a", cx="128", cy="152", r="11"),
        shape("circle", "#4caf50", cx="136", cy="92", r="5"),
    ])),
    "icecream": tile("#bfe6ff", "\n".join([
        shape("path", "#e0a657", d="M84 124 L172 124 L128 224 Z", stroke_linejoin="round"),
        '  <path d="M100 140 L150 190 M128 128 L162 162 M156 140 L106 190 M128 128 L94 162" '
        'stroke="#a86f2c" stroke-width="5" fill="none"/>',
        shape("circle", "#8fe3b5", cx="100", cy="112", r="32"),
        shape("circle", "#ff9bc0", cx="156", cy="112", r="32"),
        shape("circle", "#fff1c9", cx="128", cy="76", r="32"),
        shape("circle", "#e8433a", cx="128", cy="40", r="11"),
    ])),
    "fruit": tile("#d4f5df", "\n".join([
        shape("circle", "#e8433a", cx="96", cy="120", r="34"),
        shape("path", "#4caf50", d="M96 86 Q110 62 128 70 Q112 90 96 86 Z"),
        shape("circle", "#ff9f1c", cx="160", cy="120", r="32"),
        shape("circle", "#9b59d0", cx="128", cy="100", r="14"),
        shape("path", "#ffffff", d="M40 132 L216 132 Q208 212 128 212 Q48 212 40 132 Z",
              stroke_linejoin="round"),
        shape("rect", "#6fc3ff", x="76", y="160", width="104", height="14", rx="7"),
    ])),
    "pancake": tile("#fff3d6", "\n".join([
        shape("ellipse", "#ffffff", cx="128", cy="196", rx="96", ry="22"),
        shape("ellipse", "#d9954a", cx="128", cy="172", rx="78", ry="20"),
        shape("ellipse", "#e3a45a", cx="128", cy="146", rx="78", ry="20"),
        shape("ellipse", "#eab46b", cx="128", cy="120", rx="78", ry="20"),
        shape("path", "#a0522d", d="M68 116 Q128 92 188 116 Q184 150 170 130 Q150 142 128 128 "
              "Q104 146 90 128 Q76 148 68 116 Z", stroke_linejoin="round"),
        shape("rect", "#ffe066", x="108", y="92", width="40", height="24", rx="6"),
    ])),
    "juice": tile("#ffd6e3", "\n".join([
        shape("path", "#ffffff", d="M80 72 L176 72 L164 214 L92 214 Z", stroke_linejoin="round"),
        shape("path", "#ff9f1c", d="M86 112 L170 112 L162 206 L94 206 Z", stroke_linejoin="round"),
        '  <path d="M140 40 L120 150" stroke="#e8433a" stroke-width="12" stroke-linecap="round"/>',
        shape("circle", "#ffe066", cx="176", cy="76", r="26"),
        shape("circle", "#fff4b0", cx="176", cy="76", r="14"),
    ])),
}

# The strip banner's two backgrounds: a kitchen-shelf board that the three tiles sit on.
STRIP_H = """<svg xmlns="http://www.w3.org/2000/svg" width="780" height="300" viewBox="0 0 780 300">
  <rect x="4" y="4" width="772" height="292" rx="40" fill="#fff3d6" stroke="#b08a4a" stroke-width="8"/>
  <rect x="24" y="236" width="732" height="26" rx="13" fill="#d9954a" stroke="#8a5a28" stroke-width="6"/>
  <circle cx="60" cy="48" r="14" fill="#ff9bc0"/><circle cx="720" cy="48" r="14" fill="#8fe3b5"/>
</svg>
"""
STRIP_V = """<svg xmlns="http://www.w3.org/2000/svg" width="300" height="780" viewBox="0 0 300 780">
  <rect x="4" y="4" width="292" height="772" rx="40" fill="#fff3d6" stroke="#b08a4a" stroke-width="8"/>
  <rect x="236" y="24" width="26" height="732" rx="13" fill="#d9954a" stroke="#8a5a28" stroke-width="6"/>
  <circle cx="48" cy="60" r="14" fill="#ff9bc0"/><circle cx="48" cy="720" r="14" fill="#8fe3b5"/>
</svg>
"""


def main():
    ART.mkdir(parents=True, exist_ok=True)
    IMAGES.mkdir(parents=True, exist_ok=True)
    drawings = {f"icon_{name}": svg for name, svg in GAMES.items()}
    drawings["strip_h"] = STRIP_H
    drawings["strip_v"] = STRIP_V
    for name, svg in drawings.items():
        (ART / f"{name}.svg").write_text(svg)
        subprocess.run(["rsvg-convert", "-o", str(IMAGES / f"{name}.png"), str(ART / f"{name}.svg")],
                       check=True)


if __name__ == "__main__":
    main()
