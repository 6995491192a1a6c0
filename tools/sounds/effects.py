"""The game's sound effects, one function per sound id.

Each function returns (samples, peak dBFS, loop). Loops are rendered longer and crossfaded into
seamless loops by the generator. The ids played at volume 2 ("water", "powder2", "click",
"sparysound") are mastered 6 dB lower, so at the game's gain they peak where the others do.
"""

import os
import random
import tempfile

import midi
from dsp import (crossfade_loop, envelope, fluidsynth, fold_tail, mix, sox_effects, sox_synth,
                 to_mono, tone)

EFFECT_PEAK = -3.0
DOUBLE_VOLUME_PEAK = -9.0  # played at volume 2: 6 dB of the game's gain on top


def _chimes(notes, program, length, reverb=True):
    """Tuned notes [(beat, pitch, velocity, beats)] at 120 bpm on a General MIDI program."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "fx.mid")
        tempo = midi.tempo_track(120)
        track = midi.Track(channel=0, program=program)
        track.control(0, 91, 40 if reverb else 0)  # reverb send
        track.control(0, 93, 0)  # no chorus
        for beat, note, velocity, beats in notes:
            track.note(beat, beats, note, velocity)
        midi.write(path, [tempo, track], length * 2)
        return to_mono(fluidsynth(path, os.path.join(tmp, "fx.raw")))


def _noise_burst(length, band, tau, kind="whitenoise", attack=0.002):
    noise = sox_synth(length, kind, ["sinc", band])
    return envelope(noise, attack, tau)


# --- taps, clicks and chimes -------------------------------------------------------------------

def click():
    body = tone(0.08, 1300, 0.018, end_freq=700, partials=((1, 1.0), (2, 0.25)))
    tick = _noise_burst(0.02, "2000-8000", 0.003)
    return mix(0.09, [(body, 0, 0), (tick, 0, -14)]), DOUBLE_VOLUME_PEAK, False


def yesobj():
    notes = [(0, midi.pitch("C6"), 100, 0.5), (0.25, midi.pitch("G6"), 110, 1.0)]
    glock = _chimes(notes, 9, 1.0)
    celesta = _chimes(notes, 8, 1.0)
    return mix(0.9, [(glock, 0, 0), (celesta, 0, -6)]), EFFECT_PEAK, False


def noobj():
    bonk = tone(0.3, 210, 0.07, attack=0.004, end_freq=130, partials=((1, 1.0), (2, 0.18)))
    knock = _noise_burst(0.03, "150-900", 0.008, kind="brownnoise")
    out = mix(0.32, [(bonk, 0, 0), (knock, 0, -10)])
    return sox_effects(out, ["lowpass", "1400"]), EFFECT_PEAK, False


def beep():
    note = tone(0.16, 1568, 0.0, attack=0.006, partials=((1, 1.0), (2, 0.08), (3, 0.03)))
    # A steady tone sounds louder than a tap of the same peak, so it sits 2 dB lower.
    return sox_effects(note, ["fade", "h", "0", "0.16", "0.05"]), EFFECT_PEAK - 2, False


def buttonSnd():
    boop = tone(0.14, 680, 0.045, attack=0.003, end_freq=520, partials=((1, 1.0), (2, 0.15)))
    return boop, EFFECT_PEAK, False


# --- pours -----------------------------------------------------------------------------------

def _stream(length, kind, low, high, flutter, depth, fade_in, fade_out):
    """A band of noise with gentle filter slopes (4-pole at the top, so no hiss is left above
    it), a flutter and soft ends."""
    return sox_synth(length, kind, ["highpass", str(low), "lowpass", str(high), "lowpass", str(high),
                                    "tremolo", str(flutter), str(depth),
                                    "fade", "q", str(fade_in), str(length), str(fade_out)])


def _glug(start_freq, end_freq, length=0.07):
    return tone(length, start_freq, length / 2.5, attack=0.008, end_freq=end_freq)


def _bubbles(length, per_second, low, high, seed, size=0.035, fade_out=0.3):
    """Liquid: many small rising chirps (a bubble's pitch rises as it closes), scattered at
    random and thinning out over the last `fade_out` seconds."""
    rng = random.Random(seed)
    parts = []
    for _ in range(int(per_second * length)):
        start = rng.uniform(0, length - size)
        freq = low * (high / low) ** rng.random()
        level = rng.uniform(-12, 0)
        if start > length - fade_out:
            level -= 18 * (start - (length - fade_out)) / fade_out
        parts.append((tone(size, freq, size / 3, attack=0.003, end_freq=freq * 1.6), start, level))
    return mix(length, parts)


def powder():
    hiss = _stream(0.8, "pinknoise", 2500, 7500, 17, 45, 0.08, 0.35)
    return hiss, EFFECT_PEAK, False


def powder2():
    hiss = _stream(1.2, "pinknoise", 1200, 6000, 11, 40, 0.1, 0.5)
    grains = _stream(1.2, "whitenoise", 4500, 9000, 23, 70, 0.1, 0.6)
    return mix(1.2, [(hiss, 0, 0), (grains, 0, -12)]), DOUBLE_VOLUME_PEAK, False


def Milk():
    stream = _stream(1.3, "brownnoise", 250, 1800, 7, 35, 0.06, 0.4)
    bubbles = _bubbles(1.3, 22, 260, 700, seed=21)
    parts = [(stream, 0, -8), (bubbles, 0, -2)]
    for start, low, high in ((0.25, 170, 420), (0.62, 160, 400)):
        parts.append((_glug(low, high, 0.09), start, 0))
    return mix(1.3, parts), EFFECT_PEAK, False


def water():
    stream = _stream(1.2, "pinknoise", 500, 5000, 9, 45, 0.05, 0.45)
    bubbles = _bubbles(1.2, 60, 500, 1600, seed=7, size=0.025)
    return mix(1.2, [(stream, 0, -9), (bubbles, 0, 0)]), DOUBLE_VOLUME_PEAK, False


def oilPouring():
    stream = _stream(1.6, "brownnoise", 120, 900, 4, 30, 0.12, 0.6)
    bubbles = _bubbles(1.6, 7, 150, 380, seed=13, size=0.07, fade_out=0.5)
    parts = [(stream, 0, -3), (bubbles, 0, -4), (_glug(140, 300, 0.12), 0.4, -2)]
    return mix(1.6, parts), EFFECT_PEAK, False


# --- eggs, cuts and drops --------------------------------------------------------------------

def eggt():
    tap = tone(0.1, 1900, 0.012, partials=((1, 1.0), (2.7, 0.3)))
    shell = _noise_burst(0.05, "1800-6000", 0.006)
    return mix(0.11, [(tap, 0, 0), (shell, 0, -3)]), EFFECT_PEAK, False


def _crack(seed, count=6, spread=0.08):
    rng = random.Random(seed)
    parts = []
    for _ in range(count):
        parts.append((_noise_burst(0.03, "1500-7000", 0.004), rng.uniform(0, spread),
                      rng.uniform(-8, 0)))
    return mix(spread + 0.04, parts)


def eggc():
    plop = tone(0.12, 320, 0.04, attack=0.005, end_freq=150)
    return mix(0.4, [(_crack(3), 0, 0), (plop, 0.12, -4)]), EFFECT_PEAK, False


def egg():
    splat = mix(0.25, [(tone(0.2, 420, 0.05, attack=0.006, end_freq=120), 0, 0),
                       (_noise_burst(0.15, "100-1500", 0.04, kind="brownnoise"), 0, -4)])
    return mix(0.6, [(_crack(5, 7, 0.1), 0, 0), (splat, 0.18, -2)]), EFFECT_PEAK, False


def cut():
    parts = [(tone(0.1, 130, 0.03, attack=0.002, end_freq=90), 0, -6)]
    for start, gain in ((0.0, 0), (0.045, -3), (0.095, -6)):
        parts.append((_noise_burst(0.06, "800-4500", 0.018), start, gain))
    return mix(0.3, parts), EFFECT_PEAK, False


def cut1():
    swish = sox_synth(0.08, "pinknoise", ["sinc", "1000-6000", "fade", "q", "0.07", "0.08", "0.01"])
    thump = tone(0.25, 190, 0.04, attack=0.002, end_freq=90)
    knock = tone(0.05, 950, 0.01, attack=0.001)
    out = mix(0.36, [(swish, 0, -10), (thump, 0.08, 0), (knock, 0.08, -6)])
    return out, EFFECT_PEAK, False


def objectPut():
    plop = tone(0.18, 270, 0.045, attack=0.004, end_freq=110)
    soft = _noise_burst(0.05, "100-1200", 0.015, kind="brownnoise")
    return mix(0.2, [(plop, 0, 0), (soft, 0, -8)]), EFFECT_PEAK, False


def objsound():
    bloop = tone(0.18, 220, 0.06, attack=0.01, end_freq=540, partials=((1, 1.0), (2, 0.12)))
    squelch = _noise_burst(0.08, "200-1500", 0.03, kind="brownnoise")
    out = mix(0.2, [(bloop, 0, 0), (squelch, 0.02, -10)])
    return sox_effects(out, ["lowpass", "2200"]), EFFECT_PEAK, False


def bottleopen():
    pop = tone(0.04, 500, 0.015, attack=0.001, end_freq=1400)
    burst = _noise_burst(0.03, "1000-4000", 0.006)
    fizz = sox_synth(0.35, "pinknoise", ["sinc", "4000-9000", "fade", "q", "0.02", "0.35", "0.3"])
    return mix(0.45, [(pop, 0, 0), (burst, 0, -4), (fizz, 0.03, -20)]), EFFECT_PEAK, False


# --- doors -----------------------------------------------------------------------------------

def _whoosh(length, band):
    return sox_synth(length, "pinknoise", ["sinc", band, "fade", "h", str(length * 0.4),
                                           str(length), str(length * 0.6)])


def _thump(freq=110, tau=0.05):
    return mix(0.3, [(tone(0.3, freq, tau, attack=0.003, end_freq=freq * 0.6), 0, 0),
                     (_noise_burst(0.05, "80-800", 0.012, kind="brownnoise"), 0, -6)])


def _latch(freq=2000):
    return tone(0.03, freq, 0.005, attack=0.001, partials=((1, 1.0), (2.4, 0.4)))


def OvenOpen():
    out = mix(0.75, [(_latch(1800), 0, -6), (_thump(120, 0.04), 0.01, -4),
                     (_whoosh(0.55, "200-2000"), 0.08, -2)])
    return out, EFFECT_PEAK, False


def OvenClose():
    out = mix(0.6, [(_whoosh(0.22, "250-2500"), 0, -6), (_thump(100, 0.06), 0.2, 0),
                    (_latch(2100), 0.26, -8)])
    return out, EFFECT_PEAK, False


def doropen():
    out = mix(0.5, [(_latch(1500), 0, -4), (_whoosh(0.38, "400-3000"), 0.04, -2)])
    return out, EFFECT_PEAK, False


def dorclose():
    out = mix(0.45, [(_whoosh(0.14, "400-3000"), 0, -8), (_thump(150, 0.04), 0.12, 0),
                     (_latch(1700), 0.15, -10)])
    return out, EFFECT_PEAK, False


# --- celebrations ----------------------------------------------------------------------------

def fireworks():
    whistle = tone(0.5, 800, 0.0, attack=0.05, end_freq=2400, vibrato=(12, 25))
    whistle = sox_effects(whistle, ["fade", "q", "0.05", "0.5", "0.15"])
    pop = mix(0.3, [(_noise_burst(0.2, "60-1500", 0.04, kind="brownnoise"), 0, 0),
                    (tone(0.25, 95, 0.07, attack=0.002, end_freq=70), 0, -3)])
    rng = random.Random(11)
    pentatonic = [midi.pitch(n) for n in ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")]
    notes = [(1.2 + rng.uniform(0, 2.4), rng.choice(pentatonic), rng.randint(60, 100), 0.5)
             for _ in range(18)]
    glitter = _chimes(notes, 8, 2.5)
    sparkle = _chimes([(b, p + 12 if p < 96 else p, v - 20, d) for b, p, v, d in notes[::2]], 9,
                      2.5)
    crackle = mix(1.6, [(_noise_burst(0.02, "3000-9000", 0.004), rng.uniform(0, 1.4),
                         rng.uniform(-18, -8)) for _ in range(26)])
    out = mix(2.4, [(whistle, 0, -12), (pop, 0.52, -4), (glitter, 0, 0), (sparkle, 0, -8),
                    (crackle, 0.6, -6)])
    out = sox_effects(out, ["reverb", "30", "50", "60", "fade", "q", "0", "2.4", "0.5"])
    return out, EFFECT_PEAK, False


def manfall():
    slide = tone(0.8, 1400, 0.0, attack=0.02, end_freq=330, vibrato=(7, 22),
                 partials=((1, 1.0), (2, 0.1)))
    slide = sox_effects(slide, ["fade", "q", "0.02", "0.8", "0.08"])
    bump = _thump(100, 0.07)
    return mix(1.15, [(slide, 0, -4), (bump, 0.82, 0)]), EFFECT_PEAK, False


# --- loops -----------------------------------------------------------------------------------
# Each loop is rendered LOOP_FADE seconds longer than its length; modulation rates fit a whole
# number of cycles into the length, so head and overhang are in phase while they crossfade.

LOOP_FADE = 0.3
LOOP_PEAK = -5.0


def _loop(length, synth, effects, equal_power=True):
    render = sox_synth(length + LOOP_FADE, synth, effects)
    return crossfade_loop(render, length, LOOP_FADE, equal_power=equal_power)


def mixer():
    motor = _loop(2.0, "sawtooth 190", ["lowpass", "1500", "tremolo", "5", "15"], False)
    whirr = _loop(2.0, "pinknoise", ["sinc", "1000-6000", "tremolo", "10", "30"])
    # Steady loops run under the taps and pours of a step, so they sit a little lower.
    return mix(2.0, [(motor, 0, 0), (whirr, 0, -12)]), LOOP_PEAK, True


def Mixer():
    motor = _loop(2.0, "sawtooth 110", ["lowpass", "700", "tremolo", "4", "35"], False)
    sub = _loop(2.0, "sine 55", ["tremolo", "4", "35"], False)
    bed = _loop(2.0, "brownnoise", ["sinc", "200-2500", "tremolo", "8", "25"])
    return mix(2.0, [(motor, 0, 0), (sub, 0, -8), (bed, 0, -14)]), EFFECT_PEAK, True


def mixx():
    swish = _loop(2.4, "pinknoise", ["sinc", "300-3000", "tremolo", "2.5", "75"])
    squelch = _loop(2.4, "brownnoise", ["lowpass", "500", "tremolo", "5", "60"])
    return mix(2.4, [(swish, 0, 0), (squelch, 0, -6)]), EFFECT_PEAK, True


def ovanrun():
    hum = _loop(3.0, "sine 120", ["tremolo", "1", "10"], False)
    overtone = _loop(3.0, "sine 240", ["tremolo", "1", "10"], False)
    fan = _loop(3.0, "brownnoise", ["lowpass", "600"])
    return mix(3.0, [(hum, 0, 0), (overtone, 0, -8), (fan, 0, -10)]), LOOP_PEAK - 1, True


def sparysound():
    hiss = _loop(2.0, "whitenoise", ["highpass", "2500", "lowpass", "8000", "lowpass", "8000",
                                     "tremolo", "13", "8"])
    return hiss, DOUBLE_VOLUME_PEAK, True


def manvoice():
    # A humming tune of two bars at 120 bpm (4 s), on a voice patch in a man's range.
    tune = [("G3", 1), ("A3", 0.5), ("B3", 0.5), ("D4", 1), ("B3", 1),
            ("C4", 1), ("A3", 0.5), ("F#3", 0.5), ("G3", 2)]
    notes, beat = [], 0.0
    for name, beats in tune:
        notes.append((beat, midi.pitch(name), 80, beats))
        beat += beats
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "hum.mid")
        track = midi.Track(channel=0, program=53)  # voice oohs
        track.control(0, 91, 30)
        for b, p, v, d in notes:
            track.note(b, d, p, v)
        midi.write(path, [midi.tempo_track(120), track], 12)
        hum = fold_tail(to_mono(fluidsynth(path, os.path.join(tmp, "hum.raw"))), 4.0, 1)
    return hum, EFFECT_PEAK, True


ALL = {f.__name__: f for f in (
    click, yesobj, noobj, beep, buttonSnd, powder, powder2, Milk, water, oilPouring, eggt, eggc,
    egg, cut, cut1, objectPut, objsound, bottleopen, OvenOpen, OvenClose, doropen, dorclose,
    fireworks, manfall, mixer, Mixer, mixx, ovanrun, sparysound, manvoice)}
