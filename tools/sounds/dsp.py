"""Sample helpers for the sound generator: sox and fluidsynth renders, mixing, loops, encoding.

Samples are Python float arrays at 44.1 kHz (mono, or interleaved stereo for music). Every step
is deterministic: sox runs in repeatable mode (-R), random choices use seeded generators and the
OGG encoder gets a fixed stream serial number.
"""

import array
import math
import os
import subprocess
import wave

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def seconds(n):
    return int(round(n * RATE))


def _floats(data):
    samples = array.array("f")
    samples.frombytes(data)
    return samples


def sox_synth(length, synth, effects=(), channels=1):
    """Runs `sox -n ... synth <length> <synth...> <effects...>` and returns the samples."""
    cmd = ["sox", "-R", "-n", "-r", str(RATE), "-c", str(channels), "-t", "f32", "-",
           "synth", f"{length:.4f}", *synth.split(), *effects]
    return _floats(subprocess.run(cmd, check=True, capture_output=True).stdout)


def sox_effects(samples, effects, channels=1):
    """Pipes samples through sox effects (filters, reverb, fades)."""
    cmd = ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-",
           "-t", "f32", "-", *effects]
    data = samples.tobytes()
    return _floats(subprocess.run(cmd, check=True, capture_output=True, input=data).stdout)


def tone(length, freq, tau, attack=0.002, partials=((1, 1.0),), end_freq=None, vibrato=(0, 0)):
    """A sine tone with optional harmonics, exponential pitch glide, vibrato (rate Hz, depth Hz),
    a short linear attack and an exponential decay of time constant `tau` seconds."""
    n = seconds(length)
    out = array.array("f", bytes(4 * n))
    end_freq = end_freq or freq
    rate_v, depth_v = vibrato
    phase = 0.0
    fade_out = min(n, seconds(0.004))
    for i in range(n):
        t = i / RATE
        f = freq * (end_freq / freq) ** (t / length)
        if depth_v:
            f += depth_v * math.sin(2 * math.pi * rate_v * t)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / tau) if tau else 1.0
        if i >= n - fade_out:
            env *= (n - i) / fade_out
        value = 0.0
        for multiple, gain in partials:
            value += gain * math.sin(multiple * phase)
        out[i] = value * env
    return out


def envelope(samples, attack, tau, hold=0.0):
    """Shapes a sound with a linear attack, an optional hold and an exponential decay."""
    out = array.array("f", samples)
    for i in range(len(out)):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > attack + hold:
            env *= math.exp(-(t - attack - hold) / tau)
        out[i] *= env
    return out


def silence(length):
    return array.array("f", bytes(4 * seconds(length)))


def mix(length, parts):
    """Mixes (samples, start seconds, gain dB) parts into a buffer of `length` seconds."""
    out = silence(length)
    for samples, start, gain_db in parts:
        offset = seconds(start)
        gain = 10 ** (gain_db / 20)
        for i in range(min(len(samples), len(out) - offset)):
            out[offset + i] += samples[i] * gain
    return out


def peak(samples):
    return max((abs(s) for s in samples), default=0.0)


def normalize(samples, peak_db):
    level = peak(samples)
    if level == 0:
        return samples
    gain = 10 ** (peak_db / 20) / level
    return array.array("f", (s * gain for s in samples))


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))


def normalize_loudness(samples, peak_db, rms_db):
    """Scales to `rms_db` unless that would push the peak above `peak_db`."""
    level, loudness = peak(samples), rms(samples)
    if level == 0:
        return samples
    gain = min(10 ** (peak_db / 20) / level, 10 ** (rms_db / 20) / loudness)
    return array.array("f", (s * gain for s in samples))


def crossfade_loop(samples, loop_length, fade, channels=1, equal_power=True):
    """Makes a seamless loop of `loop_length` seconds from a render that runs at least `fade`
    seconds longer: the overhang is faded into the head, so the last sample runs on into the
    first."""
    n = seconds(loop_length) * channels
    x = seconds(fade) * channels
    assert len(samples) >= n + x, "loop render too short for its crossfade"
    out = array.array("f", samples[:n])
    frames = x // channels
    for frame in range(frames):
        w = frame / frames
        if equal_power:
            head, tail = math.sin(w * math.pi / 2), math.cos(w * math.pi / 2)
        else:
            head, tail = w, 1.0 - w
        for c in range(channels):
            i = frame * channels + c
            out[i] = samples[i] * head + samples[n + i] * tail
    return out


def fold_tail(samples, loop_length, channels):
    """Loops an exact-length musical render: everything past the loop end (releases, reverb) is
    added onto the head, where it rings in a looping playback."""
    n = seconds(loop_length) * channels
    out = array.array("f", samples[:n])
    if len(out) < n:
        out.extend(bytes(4 * (n - len(out))))
    for i in range(n, len(samples)):
        out[(i - n) % n] += samples[i]
    return out


def fluidsynth(midi_path, raw_path, gain=0.6):
    """Renders a MIDI file with the General MIDI soundfont to stereo float samples."""
    subprocess.run(["fluidsynth", "-q", "-ni", "-g", str(gain), "-r", str(RATE),
                    "-o", "synth.cpu-cores=1", "-T", "raw", "-O", "float", "-F", raw_path,
                    SOUNDFONT, midi_path], check=True, capture_output=True)
    with open(raw_path, "rb") as f:
        samples = _floats(f.read())
    os.remove(raw_path)
    return samples


def to_mono(stereo):
    return array.array("f", ((stereo[i] + stereo[i + 1]) * 0.5 for i in range(0, len(stereo), 2)))


def write_ogg(samples, path, channels=1, quality=5):
    """Writes 16-bit PCM (rounded, no dither) and encodes it with a fixed serial number."""
    wav_path = path + ".wav"
    pcm = array.array("h", (max(-32768, min(32767, int(round(s * 32767)))) for s in samples))
    with wave.open(wav_path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "--discard-comments",
                    "-o", path, wav_path], check=True)
    os.remove(wav_path)


def rotate_to_quiet_start(samples, window=0.01):
    """Rotates a mono loop so that it starts on a rising zero crossing where it is quietest,
    so its first play (or a single play of it) starts and ends without a click."""
    n = len(samples)
    w = seconds(window)
    # Running energy over a window that wraps around the loop.
    energy = sum(samples[i] * samples[i] for i in range(-w // 2, w // 2))
    best, best_energy = 0, None
    for i in range(n):
        if samples[i - 1] < 0 <= samples[i] and (best_energy is None or energy < best_energy):
            best, best_energy = i, energy
        leaving = samples[(i - w // 2) % n]
        entering = samples[(i + w // 2) % n]
        energy += entering * entering - leaving * leaving
    return samples[best:] + samples[:best]
