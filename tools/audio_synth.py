"""Sound building blocks for the game's clips and tunes: instruments, drums, a circular mix bus
and the OGG writer. Standard library only.

Every voice starts and ends at zero (a short attack and a release ramp), so nothing clicks. The
mix bus is circular: a note that rings past the end of a tune carries on at its start, which is
what makes a looping tune meet itself seamlessly.
"""
import math
import os
import random
import struct
import subprocess
import tempfile
import wave
import zlib

RATE = 22050
TAU = 2 * math.pi


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def envelope(n, attack, release):
    """Gain ramps at both ends of a voice of n samples (attack and release in seconds)."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    return [min(1.0, i / a, (n - i) / r) for i in range(n)]


def partials_voice(f, n, partials, decay, attack, release):
    """A struck or plucked tone as a sum of sine partials (frequency ratio, gain, extra decay per
    second), all fading together at `decay` per second."""
    env = envelope(n, attack, release)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for ratio, gain, extra in partials:
            s += gain * math.sin(TAU * ratio * f * t) * (math.exp(-extra * t) if extra else 1.0)
        out.append(env[i] * math.exp(-decay * t) * s)
    return out


def mallet_voice(f, n, bright=0.5, decay=6.0):
    """A struck bar (marimba-like): fundamental, soft octave, a quickly fading fourth partial."""
    return partials_voice(f, n, [(1, 1.0, 0), (2, 0.15, 0), (4, bright * 0.35, decay * 3)], decay,
                          0.006, 0.02)


def bell_voice(f, n):
    """A celesta-like bell: inharmonic partials that die faster the higher they are."""
    return partials_voice(f, n, [(1, 1.0, 3.0), (2.76, 0.35, 7.0), (5.40, 0.12, 12.0)], 0.0,
                          0.003, 0.03)


def bass_voice(f, n):
    """A round, bouncy bass: sine with a touch of second and third harmonic, soft decay."""
    return partials_voice(f, n, [(1, 1.0, 0), (2, 0.3, 6.0), (3, 0.1, 10.0)], 2.5, 0.005, 0.03)


def pluck_voice(f, n, seed=1):
    """A plucked string (Karplus-Strong): a noise burst in a delay line that a two-tap average
    darkens on every round trip."""
    rnd = random.Random(seed)
    period = max(2, int(round(RATE / f)))
    line = [rnd.uniform(-1, 1) for _ in range(period)]
    # Smooth the excitation once: a softer pick, fewer high partials at the attack.
    line = [(line[i] + line[i - 1]) * 0.5 for i in range(period)]
    env = envelope(n, 0.002, 0.03)
    out = []
    prev = 0.0
    for i in range(n):
        j = i % period
        cur = line[j]
        line[j] = 0.996 * 0.5 * (cur + prev)
        prev = cur
        out.append(env[i] * cur)
    return out


def chip_voice(f, n):
    """A soft square lead: the first odd harmonics only (no aliasing), with a gentle vibrato
    that starts after the attack."""
    env = envelope(n, 0.01, 0.04)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1.0 + 0.004 * math.sin(TAU * 5.5 * t) * min(1.0, max(0.0, t - 0.12) * 6)
        phase += TAU * f * vib / RATE
        s = math.sin(phase) + 0.30 * math.sin(3 * phase) + 0.14 * math.sin(5 * phase)
        s += 0.06 * math.sin(7 * phase)
        out.append(env[i] * (0.55 + 0.45 * math.exp(-4 * t)) * s)
    return out


def flute_voice(f, n, seed=2):
    """A breathy flute: a slow attack, a little breath noise, vibrato."""
    rnd = random.Random(seed)
    env = envelope(n, 0.045, 0.06)
    out = []
    phase = 0.0
    breath = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * f * (1.0 + 0.005 * math.sin(TAU * 5.0 * t)) / RATE
        breath += 0.2 * (rnd.uniform(-1, 1) - breath)
        s = math.sin(phase) + 0.18 * math.sin(2 * phase) + 0.25 * breath * math.exp(-8 * t)
        out.append(env[i] * s)
    return out


def pad_voice(freqs, n):
    """A soft chord pad: two slightly detuned sines per note, a slow swell in and out."""
    env = envelope(n, min(0.25, n / RATE / 3), min(0.3, n / RATE / 3))
    out = [0.0] * n
    for f in freqs:
        for detune in (0.997, 1.003):
            w = TAU * f * detune / RATE
            for i in range(n):
                out[i] += env[i] * math.sin(w * i) / len(freqs)
    return out


def kick_voice():
    n = int(0.16 * RATE)
    env = envelope(n, 0.002, 0.02)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (48 + 90 * math.exp(-30 * t)) / RATE
        out.append(env[i] * math.exp(-16 * t) * math.sin(phase))
    return out


def noise_voice(length, decay, seed, bright, attack, release, body=None):
    """A decaying noise burst. `bright` noise is the first difference of white noise (a hat, a
    shaker), otherwise one-pole low-passed noise (a whoosh, a thud); `body(s, t)` mixes a tone
    into the sample s at time t."""
    rnd = random.Random(seed)
    n = int(length * RATE)
    env = envelope(n, attack, release)
    out = []
    y = last = 0.0
    for i in range(n):
        t = i / RATE
        x = rnd.uniform(-1, 1)
        if bright:
            s = (x - last) * 0.5
            last = x
        else:
            y += 0.15 * (x - y)
            s = y * 3.0
        if body:
            s = body(s, t)
        out.append(env[i] * math.exp(-decay * t) * s)
    return out


def noise_hit(length, decay, seed, tone=0.0):
    """A drum's noise: bright, with a body at `tone` Hz under it (a snare) when given."""
    body = (lambda s, t: 0.6 * s + 0.5 * math.sin(TAU * tone * t)) if tone else None
    return noise_voice(length, decay, seed, True, 0.002, 0.01, body)


def burst_voice(length, decay, seed, tone=0.0):
    """A clip's soft burst: low-passed noise, optionally over a tone that falls (a whoosh, a
    crack, a thud)."""
    body = (lambda s, t: s + 0.6 * math.sin(TAU * tone * t * (1 - 0.4 * t))) if tone else None
    return noise_voice(length, decay, seed, False, 0.004, 0.02, body)


def clap_voice(seed=7):
    """Three quick noise bursts, the way a hand clap smears."""
    out = [0.0] * int(0.14 * RATE)
    for k, gap in enumerate((0.0, 0.011, 0.022)):
        burst = noise_hit(0.11, 30 if k == 2 else 90, seed + k)
        start = int(gap * RATE)
        for i, v in enumerate(burst[: len(out) - start]):
            out[start + i] += v
    return out


DRUMS = {
    "kick": kick_voice,
    "snare": lambda: noise_hit(0.15, 28, 11, tone=190),
    "hat": lambda: noise_hit(0.05, 70, 12),
    "shaker": lambda: [v * min(1.0, i / (0.02 * RATE)) for i, v in enumerate(noise_hit(0.09, 40, 13))],
    "clap": clap_voice,
}


class Bus:
    """A circular mix buffer: whatever runs past the end continues at the start."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start_seconds, voice, gain):
        buf = self.samples
        size = len(buf)
        start = int(start_seconds * RATE) % size
        head = min(len(voice), size - start)
        buf[start : start + head] = [a + gain * b for a, b in zip(buf[start : start + head], voice)]
        rest = voice[head:]
        while rest:
            part = rest[:size]
            buf[: len(part)] = [a + gain * b for a, b in zip(buf, part)]
            rest = rest[size:]

    def echo(self, delay_seconds, feedback, level):
        """A circular feedback echo: the repeats of the end fall at the start. Two rounds reach
        the steady state of a tune that plays on and on."""
        buf = self.samples
        d = int(delay_seconds * RATE)
        wet = [0.0] * len(buf)
        for _ in range(2):
            for i in range(len(buf)):
                j = i - d  # negative indices wrap around: the circular part
                wet[i] = feedback * (buf[j] + wet[j])
        self.samples = [a + level * w for a, w in zip(buf, wet)]

    def mix(self, other, gain=1.0):
        self.samples = [a + gain * b for a, b in zip(self.samples, other.samples)]


def write_ogg(buf, path, quality=0):
    """Normalises to 80 % of full scale, writes mono 16-bit WAV and encodes it with oggenc. The
    stream serial number comes from the file name, so the same sound gives the same bytes."""
    peak = max(1e-9, max(abs(x) for x in buf))
    scale = min(1.0, 0.8 / peak)
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as tmp:
        wav_path = tmp.name
    with wave.open(wav_path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(x * scale * 32767)) for x in buf))
    serial = str(zlib.crc32(os.path.basename(path).encode()) & 0x7FFFFFFF)
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", serial, "-o", path, wav_path], check=True)
    os.remove(wav_path)
