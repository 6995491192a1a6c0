"""A small Standard MIDI File writer (format 1) for the generated melodies."""

import struct

TICKS_PER_BEAT = 480


def _varlen(value):
    """Encodes a MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    """Events of one track, collected with absolute tick times and sorted when written."""

    def __init__(self, channel=0, program=None, name=None):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self._order = 0
        if name:
            data = name.encode("ascii")
            self._add(0, b"\xff\x03" + _varlen(len(data)) + data)
        if program is not None:
            self._add(0, bytes([0xC0 | channel, program]))

    def _add(self, tick, data):
        self.events.append((int(round(tick)), self._order, data))
        self._order += 1

    def control(self, beat, controller, value):
        self._add(beat * TICKS_PER_BEAT, bytes([0xB0 | self.channel, controller, value]))

    def note(self, beat, length, pitch, velocity):
        """A note from `beat` lasting `length` beats (both in quarter notes)."""
        on = beat * TICKS_PER_BEAT
        off = (beat + length) * TICKS_PER_BEAT - 10  # a short gap keeps repeated notes distinct
        self._add(on, bytes([0x90 | self.channel, pitch, velocity]))
        self._add(max(off, on + 1), bytes([0x80 | self.channel, pitch, 0]))

    def encode(self, end_beat):
        end_tick = int(round(end_beat * TICKS_PER_BEAT))
        # Note-offs sort before note-ons at the same tick so a repeated pitch restarts cleanly.
        def key(event):
            tick, order, data = event
            is_on = (data[0] & 0xF0) == 0x90
            return (tick, 1 if is_on else 0, order)

        body = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=key):
            body += _varlen(tick - now) + data
            now = tick
        body += _varlen(max(0, end_tick - now)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def tempo_track(bpm, numerator=4):
    track = Track()
    micros = int(round(60_000_000 / bpm))
    track._add(0, b"\xff\x51\x03" + micros.to_bytes(3, "big"))
    track._add(0, bytes([0xFF, 0x58, 0x04, numerator, 2, 24, 8]))
    return track


def write(path, tracks, end_beat):
    """Writes the tracks; every track ends at `end_beat`, so renderers keep playing until then."""
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as out:
        out.write(header)
        for track in tracks:
            out.write(track.encode(end_beat))


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """MIDI number of a note name such as "C4" (60), "F#5" or "Bb3"."""
    base = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return base + 12 * (int(rest) + 1)
