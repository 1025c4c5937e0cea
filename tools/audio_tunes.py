"""The game's eight music loops, composed from a few rules and rendered with audio_synth.

A tune is a form of sections over chord progressions: a theme A (two four-bar phrases, the first
ending on the dominant, the second on the tonic), its variations A2 (ornamented, a harmony voice in
thirds) and A3 (doubled an octave up), a contrasting B (its own motif, higher, a held counter
line) and a four-bar bridge C that climbs back into the theme with a scale run, so the end of the
file leads straight into its start. Under the melody: a broken-chord or off-beat accompaniment, a
bass line and light drums. Each tune has its own key, tempo, metre, instruments and motifs.

The mix is rendered on a circular bus: the notes still ringing at the end sound at the start, so
the loop joint is sample-continuous.
"""
import random

import audio_synth as synth

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
NUMERALS = {"i": 0, "ii": 1, "iii": 2, "iv": 3, "v": 4, "vi": 5, "vii": 6}


class Meter:
    """`steps` eighth notes per bar, `strong` the accented steps, `beats` where the beats fall."""

    def __init__(self, steps, strong, beats, eighths_per_beat):
        self.steps, self.strong, self.beats = steps, strong, beats
        self.eighths_per_beat = eighths_per_beat


METERS = {
    "4/4": Meter(8, {0, 4}, [0, 2, 4, 6], 2),
    "3/4": Meter(6, {0}, [0, 2, 4], 2),
    "6/8": Meter(6, {0, 3}, [0, 3], 3),
}

# One bar of melody rhythm: (step, length in steps). The cadence bars end on a long note.
RHYTHMS = {
    "4/4": [
        [(0, 2), (2, 1), (3, 1), (4, 2), (6, 2)],
        [(0, 1), (1, 1), (2, 2), (4, 3), (7, 1)],
        [(0, 3), (3, 1), (4, 2), (6, 1), (7, 1)],
        [(0, 2), (2, 2), (4, 1), (5, 1), (6, 2)],
        [(1, 1), (2, 1), (3, 1), (4, 2), (6, 2)],
        [(0, 1), (1, 1), (2, 1), (3, 1), (4, 2), (6, 1), (7, 1)],
    ],
    "3/4": [
        [(0, 2), (2, 2), (4, 2)],
        [(0, 3), (3, 1), (4, 2)],
        [(0, 2), (2, 1), (3, 1), (4, 2)],
        [(0, 4), (4, 1), (5, 1)],
    ],
    "6/8": [
        [(0, 2), (2, 1), (3, 2), (5, 1)],
        [(0, 1), (1, 1), (2, 1), (3, 3)],
        [(0, 3), (3, 2), (5, 1)],
        [(0, 2), (2, 1), (3, 1), (4, 1), (5, 1)],
    ],
}
CADENCES = {
    "4/4": [[(0, 2), (2, 2), (4, 4)], [(0, 3), (3, 1), (4, 4)]],
    "3/4": [[(0, 2), (2, 4)], [(0, 1), (1, 1), (2, 4)]],
    "6/8": [[(0, 2), (2, 1), (3, 3)], [(0, 3), (3, 3)]],
}

# Broken-chord figures: which chord tone (0 root, 1 third, 2 fifth, 3 octave...) on each step.
ARPS = {
    "4/4": {"basic": [0, 1, 2, 1, 3, 1, 2, 1], "alt": [0, 2, 1, 2, 3, 2, 1, 2],
            "rising": [0, 1, 2, 3, 4, 5, 6, 7]},
    "3/4": {"basic": [0, 1, 2, 3, 2, 1], "alt": [0, 2, 3, 2, 1, 2], "rising": [0, 1, 2, 3, 4, 5]},
    "6/8": {"basic": [0, 1, 2, 3, 2, 1], "alt": [0, 2, 1, 3, 1, 2], "rising": [0, 1, 2, 3, 4, 5]},
}

GAINS = {"lead": 0.30, "counter": 0.15, "arp": 0.10, "stab": 0.07, "pad": 0.07, "bass": 0.32,
         "kick": 0.30, "snare": 0.11, "clap": 0.12, "hat": 0.035, "shaker": 0.045}


class Tune:
    def __init__(self, key, tonic, mode, bpm, meter, seed, lead, counter, comp, bass, drums,
                 a, b, c, form=("A", "A2", "B", "A3", "C"), swing=0.0, pad=False):
        self.key, self.tonic, self.mode, self.seed = key, tonic, mode, seed
        self.meter = METERS[meter]
        self.meter_name = meter
        # bpm counts beats: a quarter in 4/4 and 3/4, a dotted quarter in 6/8.
        self.step = 60.0 / bpm / self.meter.eighths_per_beat
        self.lead, self.counter, self.comp, self.bass, self.drums = lead, counter, comp, bass, drums
        self.progressions = {"A": parse_chords(a), "B": parse_chords(b), "C": parse_chords(c)}
        self.form, self.swing, self.pad = form, swing, pad

    def bars(self):
        return sum(len(self.progressions[name[0]]) for name in self.form)

    def seconds(self):
        return self.bars() * self.meter.steps * self.step


def parse_chords(text):
    """"I vi IV-V I" -> per bar a list of (degree, seventh, raised leading tone). Two chords in a
    bar share it evenly."""
    bars = []
    for bar in text.split():
        chords = []
        for name in bar.split("-"):
            seventh = name.endswith("7")
            numeral = name.rstrip("7")
            # An upper-case V in a minor key is the major dominant (raised seventh degree).
            chords.append((NUMERALS[numeral.lower()], seventh, numeral == "V"))
        bars.append(chords)
    return bars


class Harmony:
    """Pitches and chord tones of one tune, in diatonic steps counted from its tonic."""

    def __init__(self, tune):
        self.tune = tune

    def midi(self, index, chord=None):
        mode = self.tune.mode
        octave, degree = divmod(index, 7)
        pitch = self.tune.tonic + 12 * octave + mode[degree]
        if chord and chord[2] and mode is MINOR and degree == 6:
            pitch += 1
        return pitch

    @staticmethod
    def is_chord_tone(index, chord):
        interval = (index - chord[0]) % 7
        return interval in (0, 2, 4) or (chord[1] and interval == 6)

    def nearest_chord_tone(self, target, chord, towards):
        best = None
        for delta in (0, 1, -1, 2, -2, 3, -3):
            index = target + delta
            if self.is_chord_tone(index, chord):
                key = (abs(delta), 0 if (delta > 0) == (towards > 0) else 1)
                if best is None or key < best[0]:
                    best = (key, index)
        return best[1]

    @staticmethod
    def chord_tone(chord, k):
        """The k-th tone of the chord counted upwards from its root (k = 3 is the octave)."""
        return chord[0] + 2 * (k % 3) + 7 * (k // 3)


def chord_at(bar_chords, step, steps):
    """The chord sounding at `step` of a bar whose chords share it evenly."""
    return bar_chords[min(len(bar_chords) - 1, step * len(bar_chords) // steps)]


def walk(rnd, x):
    """The next contour value: mostly steps, now and then a leap, pulled back towards the middle
    of the melody's range."""
    moves = [-1, -1, -1, -1, 1, 1, 1, 1, -2, 2, 2, 0, 3, -3]
    x += rnd.choice(moves)
    if x > 5 or (x > 3 and rnd.random() < 0.5):
        x -= 2
    if x < -3 or (x < -2 and rnd.random() < 0.5):
        x += 2
    return x


class Motif:
    """A two-bar rhythm and contour, the seed of a theme. A phrase states it, repeats its first
    bar shifted a step or two (a sequence) and ends on a cadence bar."""

    def __init__(self, rnd, meter_name):
        pool = RHYTHMS[meter_name]
        first = rnd.choice(pool)
        second = rnd.choice([r for r in pool if r is not first])
        self.rhythms = [first, second]
        x = 0
        self.contours = []
        for rhythm in self.rhythms:
            row = []
            for _ in rhythm:
                x = walk(rnd, x)
                row.append(x)
            self.contours.append(row)
        self.shift = rnd.choice([-1, 1, 2])
        self.cadence = rnd.choice(CADENCES[meter_name])
        self.cadence_contour = []
        for _ in self.cadence:
            x = walk(rnd, x)
            self.cadence_contour.append(x)

    def phrase_bars(self):
        """The four bars of a phrase as (rhythm, contour, is_cadence)."""
        return [
            (self.rhythms[0], self.contours[0], False),
            (self.rhythms[1], self.contours[1], False),
            (self.rhythms[0], [c + self.shift for c in self.contours[0]], False),
            (self.cadence, self.cadence_contour, True),
        ]


class Arranger:
    """Writes one tune onto a circular bus, part by part."""

    def __init__(self, tune):
        self.tune = tune
        self.harmony = Harmony(tune)
        self.dry = synth.Bus(tune.seconds())
        self.wet = synth.Bus(tune.seconds())  # the melodic parts, which get the echo
        self.cache = {}
        rnd = random.Random(tune.seed)
        self.motif_a = Motif(rnd, tune.meter_name)
        self.motif_b = Motif(rnd, tune.meter_name)

    def time(self, bar, step):
        swing = self.tune.swing if step % 2 else 0.0
        return (bar * self.tune.meter.steps + step + swing) * self.tune.step

    def voice(self, instrument, midi, steps):
        """A cached note of `instrument` for a written length of `steps` eighths."""
        key = (instrument, midi, steps)
        if key not in self.cache:
            length = steps * self.tune.step
            f = synth.freq(midi)
            ring = {"mallet": 0.35, "bell": 0.9, "pluck": 0.4, "chip": 0.0, "flute": 0.0,
                    "bass": 0.15}[instrument]
            n = int((length * (0.92 if ring == 0.0 else 1.0) + ring) * synth.RATE)
            make = {"mallet": lambda: synth.mallet_voice(f, n, 0.5, 5.0),
                    "bell": lambda: synth.bell_voice(f, n),
                    "pluck": lambda: synth.pluck_voice(f, n, midi),
                    "chip": lambda: synth.chip_voice(f, n),
                    "flute": lambda: synth.flute_voice(f, n, midi),
                    "bass": lambda: synth.bass_voice(f, n)}[instrument]
            self.cache[key] = make()
        return self.cache[key]

    def drum(self, name):
        key = ("drum", name)
        if key not in self.cache:
            self.cache[key] = synth.DRUMS[name]()
        return self.cache[key]

    def note(self, bus, instrument, bar, step, steps, midi, gain):
        bus.add(self.time(bar, step), self.voice(instrument, midi, steps), gain)

    def render(self):
        bar = 0
        sections = []
        for name in self.tune.form:
            progression = self.tune.progressions[name[0]]
            sections.append((name, bar, progression))
            bar += len(progression)
        self.bar_chords = [chords for _, _, progression in sections for chords in progression]
        theme_start = None
        for name, first_bar, progression in sections:
            melody = self.melody(name, progression)
            if name == "A" and theme_start is None:
                theme_start = melody[0]
            self.section(name, first_bar, progression, melody)
        # The bridge's closing run climbs into the first note of the theme at the loop start.
        name, first_bar, progression = sections[-1]
        self.pickup(first_bar + len(progression) - 1, progression[-1], theme_start)
        self.wet.echo(3 * self.tune.step, 0.3, 0.35)
        self.dry.mix(self.wet)
        return self.dry.samples

    def melody(self, name, progression):
        """Notes (bar in section, step, steps, diatonic index, chord) of a section's tune."""
        if name[0] == "C":
            return []
        motif = self.motif_a if name[0] == "A" else self.motif_b
        center = 2 if name[0] == "A" else 4
        steps = self.tune.meter.steps
        notes = []
        previous = center
        for phrase in range(len(progression) // 4):
            for i, (rhythm, contour, cadence) in enumerate(motif.phrase_bars()):
                bar = phrase * 4 + i
                for k, ((step, length), offset) in enumerate(zip(rhythm, contour)):
                    chord = chord_at(progression[bar], step, steps)
                    target = center + offset
                    last = cadence and k == len(rhythm) - 1
                    if last:
                        # A phrase ends on a tonic chord's root, or another chord's root or fifth
                        # (the half cadence on the dominant).
                        goals = (0,) if chord[0] == 0 else (chord[0], (chord[0] + 4) % 7)
                        index = min((t for t in range(target - 7, target + 8) if t % 7 in goals),
                                    key=lambda t: abs(t - target))
                    elif step in self.tune.meter.strong or length >= 3:
                        index = self.harmony.nearest_chord_tone(target, chord, target - previous)
                    else:
                        index = target
                    if not last and len(notes) >= 2 and notes[-1][3] == notes[-2][3] == index:
                        # A third repeat of one pitch goes nowhere: move on to the next chord tone.
                        up = index < center + 3
                        index = self.harmony.nearest_chord_tone(index + (2 if up else -2), chord,
                                                                1 if up else -1)
                    notes.append((bar, step, length, index, chord))
                    previous = index
        if name in ("A2", "B2"):
            notes = self.ornament(notes)
        return notes

    @staticmethod
    def ornament(notes):
        """The variation: every other long note turns into the note and its upper neighbour."""
        out = []
        for n, (bar, step, length, index, chord) in enumerate(notes):
            if 2 <= length < 4 and n % 2 == 0 and n + 1 < len(notes):
                out.append((bar, step, length - 1, index, chord))
                out.append((bar, step + length - 1, 1, index + 1, chord))
            else:
                out.append((bar, step, length, index, chord))
        return out

    def section(self, name, first_bar, progression, melody):
        tune = self.tune
        lead_octave = 7  # the melody sits an octave above the tonic's register
        for bar, step, length, index, chord in melody:
            midi = self.harmony.midi(index + lead_octave, chord)
            accent = 1.0 if step in tune.meter.strong else 0.85
            self.note(self.wet, tune.lead, first_bar + bar, step, length, midi, GAINS["lead"] * accent)
            if name in ("A2", "B2"):
                below = self.harmony.nearest_chord_tone(index - 2, chord, -1)
                self.note(self.wet, tune.counter, first_bar + bar, step, length,
                          self.harmony.midi(below + lead_octave, chord), GAINS["counter"] * accent)
            if name == "A3":
                self.note(self.wet, tune.counter, first_bar + bar, step, length,
                          self.harmony.midi(index + 2 * lead_octave, chord), GAINS["counter"] * 0.8)
        for i, bar_chords in enumerate(progression):
            bar = first_bar + i
            last_of_form = name == "C" and i == len(progression) - 1
            self.accompaniment(name, bar, bar_chords)
            self.bass_line(bar, bar_chords, self.bar_chords[(bar + 1) % len(self.bar_chords)])
            self.drum_bar(name, bar, fill=last_of_form)
            if name[0] in ("B", "C"):
                self.held_line(bar, bar_chords, short=last_of_form)

    def accompaniment(self, name, bar, bar_chords):
        tune = self.tune
        steps = tune.meter.steps
        if tune.pad:
            for n, chord in enumerate(bar_chords):
                span = steps // len(bar_chords)
                start = n * span
                key = ("pad", chord, span)
                if key not in self.cache:
                    freqs = [synth.freq(self.harmony.midi(Harmony.chord_tone(chord, k), chord))
                             for k in range(3)]
                    self.cache[key] = synth.pad_voice(freqs, int((span * tune.step + 0.2) * synth.RATE))
                self.dry.add(self.time(bar, start), self.cache[key], GAINS["pad"])
        if tune.comp == "stab":
            # Off-beat chords ("oom-pah"): the bass takes the beats, the chord answers between.
            offbeats = [s for s in range(steps) if s not in tune.meter.beats] if tune.meter.steps == 8 \
                else [s for s in tune.meter.beats if s not in tune.meter.strong]
            for step in offbeats:
                chord = chord_at(bar_chords, step, steps)
                for k in range(3):
                    self.note(self.wet, "mallet", bar, step, 1,
                              self.harmony.midi(Harmony.chord_tone(chord, k), chord), GAINS["stab"])
            return
        figure = ARPS[tune.meter_name]["rising" if name == "C" else ("alt" if name[0] == "B" else "basic")]
        for step, k in enumerate(figure):
            chord = chord_at(bar_chords, step, steps)
            self.note(self.wet, tune.comp, bar, step, 2,
                      self.harmony.midi(Harmony.chord_tone(chord, k), chord), GAINS["arp"])

    def bass_line(self, bar, bar_chords, next_chords):
        tune = self.tune
        steps = tune.meter.steps

        def pitch(index, chord):
            # The bass root sits between E2 and B2 whatever the key; other tones keep their
            # interval above it.
            root = self.harmony.midi(chord[0], chord)
            low = root
            while low >= 47:
                low -= 12
            while low < 40:
                low += 12
            return low + self.harmony.midi(index, chord) - root

        patterns = {
            "root5": {8: [(0, 3, 0), (4, 3, 2)], 6: [(0, 3, 0), (3, 2, 2)]},
            "walk": {8: [(0, 2, 0), (2, 2, 1), (4, 2, 2), (6, 2, "approach")],
                     6: [(0, 2, 0), (2, 2, 1), (4, 2, "approach")]},
            "bounce": {8: [(0, 2, 0), (3, 1, 0), (4, 2, 2), (6, 1, 3), (7, 1, 2)],
                       6: [(0, 2, 0), (3, 2, 2), (5, 1, 3)]},
            "drive": {8: [(s, 1, 3 if s in (3, 7) else 0) for s in range(8)],
                      6: [(s, 1, 0) for s in range(6)]},
            "waltz": {6: [(0, 2, 0), (4, 2, 2)], 8: [(0, 4, 0), (4, 4, 2)]},
        }
        for step, length, tone in patterns[tune.bass][steps]:
            chord = chord_at(bar_chords, step, steps)
            if tone == "approach":
                # A step below or above the next bar's root leads into it.
                target = next_chords[0][0]
                index = target - 1 if (target - chord[0]) % 7 < 4 else target + 1
                self.note(self.dry, "bass", bar, step, length, pitch(index, chord), GAINS["bass"] * 0.8)
                continue
            midi = pitch(Harmony.chord_tone(chord, tone), chord)
            accent = 1.0 if step in tune.meter.strong else 0.8
            self.note(self.dry, "bass", bar, step, length, midi, GAINS["bass"] * accent)

    def held_line(self, bar, bar_chords, short):
        """The counter voice in B and the bridge: long chord tones, the third then the fifth."""
        tune = self.tune
        steps = tune.meter.steps
        half = steps // 2 if steps == 8 else steps
        for start in range(0, steps, half):
            if short and start > 0:
                break  # the last half bar belongs to the run into the theme
            chord = chord_at(bar_chords, start, steps)
            k = 1 if start == 0 else 2
            midi = self.harmony.midi(Harmony.chord_tone(chord, k) + 7, chord)
            self.note(self.wet, tune.counter, bar, start, half, midi, GAINS["counter"] * 1.2)

    def pickup(self, bar, bar_chords, first_note):
        """A stepwise run in the last half bar up to the theme's first note (which sounds at the
        loop start)."""
        _, step0, _, index, chord = first_note
        steps = self.tune.meter.steps
        count = steps // 2 if steps == 8 else 3
        for k in range(count):
            step = steps - count + k
            midi = self.harmony.midi(index - count + k + 7, chord_at(bar_chords, step, steps))
            self.note(self.wet, self.tune.lead, bar, step, 1, midi, GAINS["lead"] * (0.7 + 0.1 * k))

    def drum_bar(self, name, bar, fill):
        tune = self.tune
        steps = tune.meter.steps
        full = name not in ("A", "C")
        hits = []
        if tune.drums == "pop":
            hits += [("kick", 0, 1.0), ("kick", 4, 0.9)] + [("hat", s, 1.0 if s % 2 else 0.6) for s in range(8)]
            if full:
                hits += [("clap" if name[0] == "B" else "snare", s, 1.0) for s in (2, 6)] + [("kick", 7, 0.5)]
        elif tune.drums == "drive":
            hits += [("kick", s, 1.0) for s in (0, 2, 4, 6)] + [("hat", s, 1.2) for s in (1, 3, 5, 7)]
            if full:
                hits += [("snare", s, 1.0) for s in (2, 6)] + [("hat", s, 0.5) for s in (0, 2, 4, 6)]
        elif tune.drums == "swing":
            hits += [("kick", 0, 0.9), ("kick", 5, 0.5)] + [("hat", s, 0.9) for s in (0, 2, 3, 4, 6, 7)]
            hits += [("shaker", s, 0.9 if full else 0.6) for s in (2, 6)]
        elif tune.drums == "waltz":
            hits += [("kick", 0, 1.0)] + [("shaker", s, 0.9 if s in (2, 4) else 0.5) for s in range(6)]
            if full:
                hits += [("hat", s, 1.0) for s in (2, 4)]
        elif tune.drums == "lilt":
            hits += [("kick", 0, 0.8)] + [("shaker", s, 1.0 if s in (0, 3) else 0.55) for s in range(6)]
            if full:
                hits += [("kick", 3, 0.5), ("hat", 3, 0.8)]
        if fill:
            # A roll that grows into the loop's downbeat.
            start = steps // 2
            hits += [("snare", s, 0.5 + 0.5 * (s - start) / (steps - start)) for s in range(start, steps)]
        for name_, step, gain in hits:
            if step < steps:
                self.dry.add(self.time(bar, step), self.drum(name_), GAINS[name_] * gain)


TUNES = [
    # slot 0, level tune A: bright marimba over a plucked arpeggio.
    Tune("music0", 60, MAJOR, 116, "4/4", 11, "mallet", "bell", "pluck", "root5", "pop",
         a="I vi IV V I IV ii-V I", b="IV V iii vi ii V I V", c="vi IV ii V"),
    # slot 1, level map: a lilting 6/8 with bells, a soft flute line and a pad.
    Tune("music1", 65, MAJOR, 63, "6/8", 23, "bell", "flute", "pluck", "root5", "lilt",
         a="I IV I V I IV V I", b="vi iii IV I ii V I V", c="IV I ii V", pad=True),
    # slot 2, level won: a bouncy chip-tune fanfare with off-beat chords.
    Tune("music2", 55, MAJOR, 132, "4/4", 37, "chip", "bell", "stab", "bounce", "pop",
         a="I V vi IV I V IV-V I", b="IV I V vi IV I ii V", c="IV V IV V"),
    # slot 3, boss level: A minor, driving bass and four-on-the-floor, still playful.
    Tune("music3", 57, MINOR, 126, "4/4", 41, "chip", "mallet", "pluck", "drive", "drive",
         a="i VI VII V i iv V i", b="VI VII i i VI VII V V", c="iv i iv V"),
    # slot 4 (not chosen by the game today): a music-box waltz.
    Tune("music4", 62, MAJOR, 126, "3/4", 53, "mallet", "flute", "stab", "waltz", "waltz",
         a="I IV I V I IV V I", b="vi ii V I IV I V V", c="IV I ii V",
         form=("A", "A2", "B", "A3", "B2", "C")),
    # slot 5, level tune B: a plucked melody over a walking bass.
    Tune("music5", 58, MAJOR, 108, "4/4", 67, "pluck", "flute", "mallet", "walk", "pop",
         a="I iii IV V I iii IV-V I", b="ii V I vi ii V I V", c="IV iii ii V"),
    # slot 6 (not chosen by the game today): a swung, easy-going flute tune.
    Tune("music6", 63, MAJOR, 100, "4/4", 79, "flute", "mallet", "stab", "walk", "swing",
         a="I vi ii V I vi ii-V I", b="IV IV I I ii V I V", c="vi ii IV V", swing=0.33),
    # slot 7, start scene: warm bells over a pad and a rising arpeggio.
    Tune("music7", 56, MAJOR, 104, "4/4", 97, "bell", "mallet", "pluck", "root5", "pop",
         a="I IV vi V I IV V I", b="vi IV I V vi IV ii V", c="IV V vi V", pad=True),
]


def render_tune(tune):
    return Arranger(tune).render()
