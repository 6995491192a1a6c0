#!/usr/bin/env python3
"""Measures the game against plain SDL2 in one run, on a virtual X display (Xvfb), and prints the
performance table the README quotes: idle CPU on the title, the longest frame while mode 1 is
played, an outlined caption's change, exec to the first frame, resident memory, textures, and the
size of what ships. The two sides run interleaved and each figure is the median of its runs.

    bench/table.py [BUILD_DIR]       # default: build (make build first)
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
GAME = os.path.join(BUILD, "app", "cooking")
PLAIN = os.path.join(BUILD, "bench", "plain_window")
ASSETS = os.path.join(BUILD, "assets")
RUNS = 3
HZ = os.sysconf("SC_CLK_TCK")


def start_display():
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "2560x1440x24", "-nolisten",
                                 "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return xvfb, f":{number}"
            time.sleep(0.1)
        xvfb.kill()
    sys.exit("table: cannot start Xvfb (apt-get install xvfb)")


def env(display):
    e = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    e.pop("SDL_VIDEODRIVER", None)
    return e


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0


def windowed(cmd, display, settle=6.0, measure=10.0):
    """Exec to the first frame shown (ms), then CPU share (%) and resident MiB once idle."""
    started = time.monotonic()
    p = subprocess.Popen(cmd, env=env(display), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True)
    first = None
    for line in p.stderr:
        if "first frame shown" in line:
            first = (time.monotonic() - started) * 1000
            break
    # Keep reading stderr so the program never blocks on it.
    drain = subprocess.Popen(["cat"], stdin=p.stderr, stdout=subprocess.DEVNULL)
    time.sleep(settle)
    c0, t0 = cpu_seconds(p.pid), time.monotonic()
    time.sleep(measure)
    c1, t1 = cpu_seconds(p.pid), time.monotonic()
    rss = resident_mib(p.pid)
    p.kill()
    p.wait()
    drain.wait()
    return first, (c1 - c0) / (t1 - t0) * 100, rss


def bench(display, size):
    storage = tempfile.mkdtemp(prefix="cooking-bench-")
    try:
        out = subprocess.run([GAME, "--bench", "3", "--window", size, "--storage", storage],
                             env=env(display), capture_output=True, text=True, timeout=900)
    finally:
        shutil.rmtree(storage, ignore_errors=True)
    if out.returncode != 0:
        sys.exit(f"table: cooking --bench failed: {out.stderr[-2000:]}")
    return {m.group(1): float(m.group(2))
            for m in re.finditer(r"^bench (\S+) (\S+)$", out.stdout, re.M)}


def title_picture(folder):
    script = os.path.join(folder, "title.script")
    with open(script, "w") as f:
        f.write("wait 4000\nscreenshot title\n")
    e = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    subprocess.run([GAME, "--headless", "--script", script, "--screenshots", folder], env=e,
                   check=True, capture_output=True)
    return os.path.join(folder, "title.png")


def zipped_size(paths):
    with tempfile.TemporaryFile() as raw:
        with zipfile.ZipFile(raw, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
            for path in paths:
                if os.path.isdir(path):
                    for base, _, files in os.walk(path):
                        for name in files:
                            full = os.path.join(base, name)
                            z.write(full, os.path.relpath(full, os.path.dirname(path)))
                else:
                    z.write(path, os.path.basename(path))
        return raw.tell()


def folder_size(path):
    return sum(os.path.getsize(os.path.join(b, n)) for b, _, fs in os.walk(path) for n in fs)


# Libraries a phone's package would carry (the rest is the platform's).
SHIPPED_LIBS = ("libSDL2", "libSDL2_ttf", "libSDL2_mixer", "libSDL2_image", "librsvg", "libcairo",
                "libpango", "libharfbuzz", "libfreetype", "libvorbis", "libogg", "libpng",
                "libcurl", "libgumbo", "libxml2", "libgdk_pixbuf", "libgio", "libglib",
                "libgobject", "libpixman", "libfontconfig")


def shipped_libraries():
    out = subprocess.run(["ldd", GAME], capture_output=True, text=True).stdout
    libs = {}
    for m in re.finditer(r"(\S+) => (\S+) ", out):
        if m.group(1).startswith(SHIPPED_LIBS):
            libs[m.group(1)] = os.path.realpath(m.group(2))
    return libs


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def main():
    for tool in (GAME, PLAIN):
        if not os.path.exists(tool):
            sys.exit(f"table: {tool} is missing: make build first")
    xvfb, display = start_display()
    work = tempfile.mkdtemp(prefix="cooking-table-")
    try:
        picture = title_picture(work)
        ours, plain = [], []
        for _ in range(RUNS):  # interleaved, so drift hits both sides alike
            storage = tempfile.mkdtemp(prefix="cooking-idle-", dir=work)
            ours.append(windowed([GAME, "--storage", storage], display))
            plain.append(windowed([PLAIN, picture, "1280x768", "30"], display))
        stage = bench(display, "1280x768")
        phone = bench(display, "2400x1080")
    finally:
        xvfb.kill()
        xvfb.wait()
    first_ours, first_plain = median([r[0] for r in ours]), median([r[0] for r in plain])
    cpu_ours, cpu_plain = median([r[1] for r in ours]), median([r[1] for r in plain])
    rss_ours, rss_plain = median([r[2] for r in ours]), median([r[2] for r in plain])

    stripped = os.path.join(work, "cooking")
    shutil.copy(GAME, stripped)
    subprocess.run(["strip", stripped], check=False)
    libs = shipped_libraries()
    assets_mb = folder_size(ASSETS) / 1e6
    fonts_mb = folder_size(os.path.join(ASSETS, "fonts")) / 1e6
    zip_assets = zipped_size([ASSETS]) / 1e6
    zip_code = zipped_size([stripped]) / 1e6
    zip_libs = zipped_size(list(libs.values())) / 1e6
    svg_libs = [p for n, p in libs.items() if n.startswith(("librsvg", "libcairo", "libpango",
                                                             "libxml2", "libgdk_pixbuf", "libpixman"))]
    zip_svg = zipped_size(svg_libs) / 1e6 if svg_libs else 0
    shutil.rmtree(work, ignore_errors=True)

    def ratio(a, b):
        return f"{a / b:.2f}x" if b > 0 else "-"

    rows = [
        ("idle title screen, CPU of one core",
         f"{cpu_ours:.1f} %", f"{cpu_plain:.1f} %", "-", "<= 5 %"),
        ("a frame while mode 1 plays (3 rounds), 1280 x 768: the longest's list making "
         "(art, texts, glows) / the longest with its drawing",
         f"{stage['build_max_ms']:.1f} ms (p99 {stage['build_p99_ms']:.1f}, "
         f"{int(stage['builds_over_16ms'])} over 16.7, {int(stage['art_fallbacks'])} after the art "
         f"wait ran out) / {stage['frame_max_ms']:.1f} ms "
         f"(p99 {stage['frame_p99_ms']:.1f})",
         f"- / {stage['plain_frame_ms']:.1f} ms", ratio(stage["frame_max_ms"], stage["plain_frame_ms"]),
         "<= 16.7 ms"),
        ("the same at 2400 x 1080",
         f"{phone['build_max_ms']:.1f} ms (p99 {phone['build_p99_ms']:.1f}, "
         f"{int(phone['builds_over_16ms'])} over 16.7, {int(phone['art_fallbacks'])} after the art "
         f"wait ran out) / {phone['frame_max_ms']:.1f} ms "
         f"(p99 {phone['frame_p99_ms']:.1f})",
         f"- / {phone['plain_frame_ms']:.1f} ms", ratio(phone["frame_max_ms"], phone["plain_frame_ms"]),
         "<= 16.7 ms"),
        ("outlined caption, each change (1280 x 768 / 2400 x 1080)",
         f"{stage['outline_text_ms']:.2f} / {phone['outline_text_ms']:.2f} ms",
         f"{stage['plain_outline_text_ms']:.2f} / {phone['plain_outline_text_ms']:.2f} ms",
         f"{ratio(stage['outline_text_ms'], stage['plain_outline_text_ms'])} / "
         f"{ratio(phone['outline_text_ms'], phone['plain_outline_text_ms'])}", "<= 1 ms"),
        ("exec to the first frame (of it, making the first frame)", f"{first_ours:.0f} ms "
         f"({stage['first_frame_ms']:.0f} ms)", f"{first_plain:.0f} ms",
         ratio(first_ours, first_plain), "<= 300 ms"),
        ("resident memory, title (window idle)", f"{rss_ours:.0f} MiB", f"{rss_plain:.0f} MiB",
         ratio(rss_ours, rss_plain), "<= 1.3x plain"),
        ("resident memory after 1 / 3 rounds of mode 1",
         f"{stage['rss_round1_mib']:.0f} / {stage['rss_rounds_mib']:.0f} MiB", "-", "-",
         "<= 200 MiB"),
        ("textures at 2400 x 1080, most at once / after the rounds",
         f"{phone['textures_max_mib']:.0f} / {phone['textures_end_mib']:.0f} MiB", "-", "-",
         "the screens on stage only"),
        ("built assets (fonts) / package estimate zipped",
         f"{assets_mb:.1f} MB ({fonts_mb:.1f}) / {zip_assets + zip_code + zip_libs:.1f} MB "
         f"(assets {zip_assets:.1f}, code {zip_code:.1f}, libraries {zip_libs:.1f} of which "
         f"the SVG stack {zip_svg:.1f})", "-", "-", "<= 25 MB zipped"),
    ]
    print("| figure | the game | plain SDL2 | ratio | goal |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
