#!/usr/bin/env python3
"""Makes the game's sound clips and music loops: data/audio/*.ogg and data/Data/Audio.txt.

Every sound is synthesised (standard library only, see audio_synth), written as mono 22050 Hz WAV
and encoded to OGG with oggenc (vorbis-tools). Clips are short motifs on musical pitches with soft
attacks and decays, so nothing clicks; the music loops are composed tunes of a minute and more
(audio_tunes) whose ends meet their starts seamlessly.

Usage: tools/make_audio.py [data-folder]   (default: the repository's data/)
"""
import os
import sys

import audio_synth as synth
import audio_tunes

# Each clip: a list of events (kind, start s, args). Pitches are MIDI numbers in C major /
# pentatonic, so the game's sounds sit well together and with the music.
def motif(notes, step, gain=0.5, bright=0.5, decay=6.0, length=0.35):
    return [("m", i * step, (n, length, gain, bright, decay)) for i, n in enumerate(notes)]


CLIPS = {
    "button": motif([84], 0, 0.45, 0.3, 18, 0.12),
    "button_menu_show": motif([76, 83], 0.05, 0.35, 0.4, 12, 0.2),
    "reward": motif([72, 76, 79, 84], 0.07, 0.4, 0.6),
    "ui_shop_buy": motif([79, 84, 88], 0.06, 0.4, 0.7, 8),
    "ui_infoboard_in": motif([67, 72], 0.08, 0.35, 0.3, 9),
    "ui_infoboard_out": motif([72, 67], 0.08, 0.35, 0.3, 9),
    "ui_level_unlock": motif([72, 79, 84, 91], 0.09, 0.35, 0.8, 5, 0.5),
    "ui_life": motif([81, 88], 0.08, 0.35, 0.5, 8),
    "ui_reward_7days": motif([72, 74, 76, 79, 81, 84], 0.06, 0.35, 0.6, 6),
    "ui_star": motif([88], 0, 0.4, 0.9, 5, 0.5),
    "ui_win": motif([72, 76, 79, 84, 79, 84], 0.11, 0.4, 0.6, 4, 0.6),
    "ui_winStar_1": motif([84, 91], 0.07, 0.4, 0.9, 5, 0.4),
    "ui_winStar_2": motif([86, 93], 0.07, 0.4, 0.9, 5, 0.4),
    "ui_winStar_3": motif([88, 96], 0.07, 0.4, 0.9, 5, 0.4),
    "ui_lose": motif([67, 65, 62, 60], 0.16, 0.35, 0.2, 4, 0.5),
    "cheer": motif([60, 64, 67, 72, 76, 79, 84], 0.05, 0.3, 0.5, 4, 0.6),
    "ui_add_5moves": motif([74, 79, 83, 86], 0.06, 0.35, 0.5, 7),
    "ui_add_shill": motif([79, 86], 0.06, 0.35, 0.6, 8),
    "ui_add_shill_c": motif([83, 88], 0.06, 0.35, 0.6, 8),
    "ui_box2": [("n", 0, (0.18, 0.5, 25, 3, 220))] + motif([76], 0.02, 0.3, 0.3, 10),
    "fly_in": motif([81, 86, 93], 0.04, 0.3, 0.8, 10, 0.2),
    "combo_sound1": motif([76, 81], 0.04, 0.35, 0.6, 9, 0.25),
    "good": motif([72, 79], 0.1, 0.4, 0.5, 6),
    "great": motif([74, 81, 86], 0.09, 0.4, 0.6, 6),
    "perfect": motif([76, 83, 88, 91], 0.08, 0.4, 0.7, 5),
    "wonderful": motif([72, 79, 84, 88, 91, 96], 0.07, 0.35, 0.8, 4, 0.5),
    "candy_fall4": motif([69], 0, 0.25, 0.2, 25, 0.08),
    "candy_shuffle": [("n", 0, (0.45, 0.35, 6, 11, 0))] + motif([72, 76, 72, 79], 0.09, 0.2, 0.4, 10),
    "candy_shuffling": [("n", 0, (0.5, 0.35, 5, 12, 0))] + motif([79, 76, 79, 72], 0.1, 0.2, 0.4, 10),
    "candy_compose_c": motif([72, 79, 84, 88, 91], 0.05, 0.35, 0.9, 6),
    "wcc": motif([67, 74, 79], 0.05, 0.4, 0.7, 7),
    "candy_count": motif([79], 0, 0.35, 0.6, 12, 0.2),
    "striped_created": motif([74, 81], 0.05, 0.35, 0.7, 8),
    "striped_cross_1": [("n", 0, (0.35, 0.45, 9, 21, 600))] + motif([86], 0, 0.2, 0.9, 10),
    "line_blast": [("n", 0, (0.4, 0.45, 8, 22, 500))] + motif([81], 0, 0.2, 0.9, 10),
    "wrapped_explosion": [("n", 0, (0.5, 0.6, 7, 23, 90))],
    "skill_x": [("n", 0, (0.4, 0.45, 8, 24, 700))] + motif([88, 93], 0.05, 0.2, 0.9, 9),
    "skill_c_match": motif([84, 88, 91, 96], 0.04, 0.3, 0.9, 7),
    "skill_c_big": [("n", 0, (0.7, 0.55, 5, 25, 120))] + motif([72, 79, 84, 91, 96], 0.06, 0.25, 0.9, 5),
    "colorbomb_idle": motif([91, 96], 0.12, 0.15, 0.9, 6, 0.3),
    "switch_sound_2": motif([77], 0, 0.3, 0.3, 16, 0.12),
    "circle_candy_grow": motif([67, 71, 74, 79], 0.05, 0.3, 0.5, 8),
    "circle_candy_wheel": motif([79, 76, 79, 83], 0.05, 0.25, 0.5, 10),
    "Candy_launcher_1": motif([60, 67], 0.06, 0.35, 0.3, 9),
    "Candy_launcher_2": [("n", 0, (0.25, 0.4, 12, 26, 300))] + motif([79], 0.03, 0.25, 0.5, 10),
    "flea_jump_to_candy": motif([72, 84], 0.05, 0.3, 0.4, 12, 0.15),
    "flea_jump_to_break": motif([84, 72], 0.05, 0.3, 0.4, 12, 0.15),
    "flea_jump_to_remove": motif([79, 91], 0.05, 0.3, 0.5, 12, 0.15),
    "flea_remove": motif([91, 86, 79], 0.04, 0.3, 0.5, 12, 0.15),
    "obstacle_woodbox": [("n", 0, (0.25, 0.5, 20, 27, 160))],
    "item_use": motif([79, 84], 0.06, 0.35, 0.5, 8),
    "item_spoon": motif([84, 79], 0.06, 0.35, 0.5, 9),
    "item_straw": motif([76, 81, 86], 0.05, 0.3, 0.5, 9),
    "item_spray": [("n", 0, (0.5, 0.3, 6, 28, 0))] + motif([81], 0.05, 0.25, 0.5, 8),
    "item_knife": [("n", 0, (0.2, 0.35, 18, 29, 1200))] + motif([88], 0, 0.25, 0.8, 12),
    "item_wobble_jelly": motif([64, 67, 64, 67], 0.06, 0.3, 0.2, 10, 0.15),
    "wheel_rot_start": motif([72, 74, 76, 77, 79], 0.05, 0.3, 0.5, 10),
    "wheel_rot_end": motif([79, 84, 88], 0.09, 0.35, 0.7, 5, 0.4),
    "cake_1": motif([76, 79, 84], 0.07, 0.35, 0.6, 7),
    "chocolate_remove": [("n", 0, (0.2, 0.4, 20, 30, 200))] + motif([67], 0, 0.25, 0.3, 12),
    "jelly_remove": motif([71, 76], 0.05, 0.3, 0.3, 11, 0.2),
    "lock_break": [("n", 0, (0.2, 0.45, 22, 31, 900))] + motif([83], 0, 0.2, 0.8, 12),
    "cookie_break": [("n", 0, (0.22, 0.5, 18, 32, 250))],
    "sand_break": [("n", 0, (0.3, 0.35, 12, 33, 0))],
    "boss_angry": [("n", 0, (0.5, 0.3, 5, 34, 80))] + motif([48, 47, 48, 43], 0.12, 0.4, 0.2, 5, 0.3),
    "boss_strike": [("n", 0.05, (0.3, 0.4, 10, 35, 400))] + motif([67, 62, 55], 0.07, 0.35, 0.5, 7),
}

def render_clip(events):
    end = 0.0
    for kind, start, args in events:
        end = max(end, start + (args[1] if kind == "m" else args[0]))
    bus = synth.Bus(end + 0.05)
    for kind, start, args in events:
        if kind == "m":
            midi, length, gain, bright, decay = args
            n = int(length * synth.RATE)
            bus.add(start, synth.mallet_voice(synth.freq(midi), n, bright, decay), gain)
        else:
            length, gain, decay, seed, tone = args
            bus.add(start, synth.burst_voice(length, decay, seed, tone), gain)
    return bus.samples


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    out_dir = os.path.join(data, "audio")
    os.makedirs(out_dir, exist_ok=True)
    rows = []
    for key, events in CLIPS.items():
        synth.write_ogg(render_clip(events), os.path.join(out_dir, key + ".ogg"), quality=1)
        rows.append((key, key + ".mp3"))
    for tune in audio_tunes.TUNES:
        synth.write_ogg(audio_tunes.render_tune(tune), os.path.join(out_dir, tune.key + ".ogg"))
        rows.append((tune.key, tune.key + ".mp3"))
    table = ["sound key -> clip file name (the clip is audio/ + name without .mp3); music0..music7 are the tune slots,",
             "key,name,"]
    table += [f"{key},{name}," for key, name in rows]
    with open(os.path.join(data, "Data", "Audio.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(table) + "\n")


if __name__ == "__main__":
    main()
