"""The three music loops, written as MIDI and rendered with the General MIDI soundfont.

Each song is a whole number of bars; the render runs two bars longer and that overhang
(releases and reverb) is folded onto the head, so the loop point is seamless. The last bar of
each song leads back into its first.
"""

import os
import tempfile

import midi
from dsp import fold_tail, fluidsynth

MUSIC_PEAK = -8.0
MUSIC_RMS = -26.5

# General MIDI programs (0-based) and drum keys.
MARIMBA, PIZZICATO, ACOUSTIC_BASS = 12, 45, 32
MUSIC_BOX, HARP, FLUTE = 10, 46, 73
NYLON_GUITAR, GLOCKENSPIEL, CLARINET = 24, 9, 71
KICK, SHAKER, TAMBOURINE, TRIANGLE = 36, 82, 54, 81

CHORD_TONES = {  # root and chord tones as note names without octave
    "C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
    "Dm": ("D", "F", "A"), "Em": ("E", "G", "B"), "G7": ("G", "B", "F"), "Bb": ("Bb", "D", "F"),
    "Gm": ("G", "Bb", "D"), "C7": ("C", "E", "Bb"), "D": ("D", "F#", "A"), "D7": ("D", "F#", "C"),
}


def _voicing(chord, low="C4"):
    """The chord's tones as pitches stacked upward from the first one at or above `low`."""
    floor = midi.pitch(low)
    out = []
    for name in CHORD_TONES[chord]:
        p = midi.pitch(name + "0")
        while p < floor or (out and p <= out[-1]):
            p += 12
        out.append(p)
    return out


def _root(chord, octave):
    return midi.pitch(CHORD_TONES[chord][0] + str(octave))


def _melody(track, bars, beats_per_bar, velocity, transpose=0, start_bar=0):
    """Plays bars of "NOTE:beats" tokens ("r" rests)."""
    for index, bar in enumerate(bars):
        beat = (start_bar + index) * beats_per_bar
        for token in bar.split():
            name, length = token.split(":")
            length = float(length)
            if name != "r":
                accent = velocity + (6 if beat % beats_per_bar == 0 else 0)
                track.note(beat, length, midi.pitch(name) + transpose, accent)
            beat += length
        assert abs(beat - (start_bar + index + 1) * beats_per_bar) < 1e-6, f"bar {index + 1} length"


def _render(name, bpm, beats_per_bar, bars, tracks):
    loop_beats = bars * beats_per_bar
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, name + ".mid")
        midi.write(path, [midi.tempo_track(bpm, beats_per_bar)] + tracks,
                   loop_beats + 2 * beats_per_bar)
        stereo = fluidsynth(path, os.path.join(tmp, name + ".raw"), gain=0.5)
    return fold_tail(stereo, loop_beats * 60.0 / bpm, 2)


def _mixer_settings(track, volume, pan, reverb, chorus=0):
    track.control(0, 7, volume)
    track.control(0, 10, pan)
    track.control(0, 91, reverb)
    track.control(0, 93, chorus)


def soundbg1():
    """C major, 100 bpm, 16 bars: marimba tune, pizzicato off-beats, bass, a soft shaker."""
    chords = ["C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "Am", "F", "G", "C", "G7"]
    tune = ["E5:1 G5:1 C6:1 G5:1", "A5:1.5 G5:0.5 E5:2", "F5:1 A5:1 C6:1 A5:1", "G5:3 r:1",
            "E5:1 G5:1 C6:1 D6:1", "E6:1.5 D6:0.5 C6:2", "D6:1 C6:1 A5:1 F5:1", "B5:1 A5:1 G5:2",
            "A5:1 A5:0.5 B5:0.5 C6:1 A5:1", "B5:1 B5:0.5 C6:0.5 D6:1 B5:1", "G5:1 E5:1 B5:1 G5:1",
            "A5:2 C6:2", "C6:1 A5:1 F5:1 A5:1", "D6:1 B5:1 G5:1 B5:1", "C6:2 E6:1 D6:1",
            "B5:1 A5:0.5 G5:0.5 F5:1 D5:1"]
    lead = midi.Track(0, MARIMBA, "marimba")
    _mixer_settings(lead, 110, 70, 50)
    _melody(lead, tune, 4, 84)
    strings = midi.Track(1, PIZZICATO, "pizzicato")
    _mixer_settings(strings, 80, 50, 60)
    bass = midi.Track(2, ACOUSTIC_BASS, "bass")
    _mixer_settings(bass, 90, 64, 20)
    drums = midi.Track(9, None, "percussion")
    _mixer_settings(drums, 70, 64, 30)
    for bar, chord in enumerate(chords):
        beat = bar * 4
        for offbeat in (1, 3):
            for p in _voicing(chord, "E4"):
                strings.note(beat + offbeat, 0.5, p, 58)
        root = _root(chord, 2)
        bass.note(beat, 1.5, root, 72)
        bass.note(beat + 2, 1.5, root + 7, 62)
        drums.note(beat, 0.5, KICK, 38)
        for eighth in range(8):
            drums.note(beat + eighth * 0.5, 0.25, SHAKER, 34 if eighth % 2 else 24)
    return _render("soundbg1", 100, 4, 16, [lead, strings, bass, drums])


def soundbg2():
    """F major, 92 bpm, 3/4, 24 bars: music-box waltz over harp, flute joining the repeats."""
    a_chords = ["F", "F", "C", "C", "Gm", "C", "F", "F"]
    b_chords = ["Bb", "F", "Gm", "C", "Bb", "F", "Gm", "C"]
    a_end_chords = ["F", "F", "C", "C", "Gm", "C", "Gm", "C7"]
    chords = a_chords + b_chords + a_end_chords
    a = ["C5:1 F5:1 A5:1", "C6:2 A5:1", "G5:1 E5:1 G5:1", "G5:3", "D5:1 G5:1 Bb5:1",
         "A5:1 G5:1 E5:1", "F5:2 A5:1", "F5:3"]
    b = ["D6:2 C6:1", "C6:1 A5:1 F5:1", "Bb5:2 A5:1", "G5:3", "D6:1 C6:1 Bb5:1",
         "A5:1 C6:1 A5:1", "G5:1 A5:1 Bb5:1", "C6:2 r:1"]
    a_end = a[:6] + ["Bb5:1 A5:1 G5:1", "E5:2 G5:1"]
    tune = a + b + a_end
    box = midi.Track(0, MUSIC_BOX, "music box")
    _mixer_settings(box, 105, 58, 70)
    _melody(box, tune, 3, 80)
    flute = midi.Track(1, FLUTE, "flute")
    _mixer_settings(flute, 70, 76, 60)
    _melody(flute, b + a_end, 3, 56, transpose=-12, start_bar=8)
    harp = midi.Track(2, HARP, "harp")
    _mixer_settings(harp, 85, 50, 60)
    bass = midi.Track(3, ACOUSTIC_BASS, "bass")
    _mixer_settings(bass, 80, 64, 20)
    drums = midi.Track(9, None, "percussion")
    _mixer_settings(drums, 60, 64, 40)
    for bar, chord in enumerate(chords):
        beat = bar * 3
        low = _voicing(chord, "F3")
        pattern = [low[0], low[2], low[1] + 12, low[2] + 12, low[0] + 12, low[2]]
        for step, p in enumerate(pattern):
            harp.note(beat + step * 0.5, 1.0, p, 52 if step else 62)
        bass.note(beat, 2.5, _root(chord, 2), 64)
        if bar % 2 == 0:
            drums.note(beat, 1, TRIANGLE, 26)
    return _render("soundbg2", 92, 3, 24, [box, flute, harp, bass, drums])


def soundbg3():
    """G major, 108 bpm, 20 bars: glockenspiel tune, strummed nylon guitar, clarinet, bass."""
    chords = ["G", "D", "Em", "C", "G", "D", "C", "D", "Em", "C", "G", "D", "Em", "C", "Am", "D",
              "G", "C", "Am", "D7"]
    tune = ["D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 B5:1", "A5:1.5 F#5:0.5 D5:2",
            "E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1", "G5:3 r:1",
            "D5:0.5 G5:0.5 B5:1 D6:1 B5:1", "C6:1 A5:1 F#5:1 A5:1", "G5:0.5 A5:0.5 G5:1 E5:1 C5:1",
            "D5:3 r:1", "B5:1 B5:0.5 A5:0.5 G5:1 B5:1", "C6:1 C6:0.5 B5:0.5 A5:2",
            "B5:1 B5:0.5 A5:0.5 G5:1 D5:1", "F#5:1 G5:1 A5:2", "G5:1 B5:1 E6:1.5 D6:0.5",
            "C6:1 B5:1 A5:1 G5:1", "A5:1 C6:1 E6:1 C6:1", "D6:3 r:1",
            "B5:0.5 A5:0.5 G5:1 D5:1 G5:1", "E5:1 G5:1 C6:2", "A5:1 B5:1 C6:1 E5:1",
            "F#5:1 A5:1 D6:1 C6:1"]
    glock = midi.Track(0, GLOCKENSPIEL, "glockenspiel")
    _mixer_settings(glock, 95, 72, 55)
    _melody(glock, tune, 4, 76)
    guitar = midi.Track(1, NYLON_GUITAR, "guitar")
    _mixer_settings(guitar, 90, 48, 40, 30)
    clarinet = midi.Track(2, CLARINET, "clarinet")
    _mixer_settings(clarinet, 62, 80, 50)
    bass = midi.Track(3, ACOUSTIC_BASS, "bass")
    _mixer_settings(bass, 88, 64, 20)
    drums = midi.Track(9, None, "percussion")
    _mixer_settings(drums, 60, 64, 30)
    strum = [(0, 1.0, 62), (1, 0.5, 50), (1.5, 0.5, 54), (2, 1.0, 58), (3, 1.0, 50)]
    for bar, chord in enumerate(chords):
        beat = bar * 4
        voicing = [_root(chord, 3)] + _voicing(chord, "G3")
        for offset, length, velocity in strum:
            for string, p in enumerate(voicing):
                guitar.note(beat + offset + string * 0.02, length - string * 0.02, p, velocity)
        if bar >= 8:
            clarinet.note(beat, 4, _voicing(chord, "D4")[1], 50)
        root = _root(chord, 2)
        bass.note(beat, 1.5, root, 70)
        bass.note(beat + 2, 1.5, root + 7 if root + 7 < midi.pitch("D3") else root - 5, 62)
        drums.note(beat, 0.5, KICK, 34)
        drums.note(beat + 2, 0.5, KICK, 28)
        for backbeat in (1, 3):
            drums.note(beat + backbeat, 0.5, TAMBOURINE, 24)
    return _render("soundbg3", 108, 4, 20, [glock, guitar, clarinet, bass, drums])


ALL = {"soundbg1": soundbg1, "soundbg2": soundbg2, "soundbg3": soundbg3}
