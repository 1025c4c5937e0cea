#!/usr/bin/env python3
"""Checks that levels can be won: a greedy bot plays each level through `bonbon sim` and
prints the seed and move list of a won attempt, or fails.

  python3 tools/check_levels.py [--sim build/bonbon] [--seeds 6] 21 22 ...

The bot reads the board the sim prints after the moves so far, tries every swap that makes a
line (or fires a special) and takes the one that clears most next to what the objectives count
(covers, blockers, jelly, locks, launchers), then asks the sim again with the longer list.
"""

import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
MATCH_BLOCKING = {"T", "T2", "X1", "X2"}
HOLDING = MATCH_BLOCKING | {"Z", "bgdj1", "bgdj2", "bgdj3", "topQ", "topZ"}
DIRS = {"Up": (1, 0), "Down": (-1, 0), "Left": (0, -1), "Right": (0, 1)}


def run(sim, level, number, seed, moves):
    out = subprocess.run([sim, "sim", "--level", level, "--number", str(number), "--seed",
                          str(seed), "--moves", ";".join(moves)],
                         capture_output=True, text=True, check=True)
    return json.loads(out.stdout)


def grid(rows):
    """Tokens [row][col] with row 0 at the bottom."""
    return [r.split(" ") for r in reversed(rows)]


def colour(token):
    key = token.split("/")[0]
    if key in "ABCDEF" and len(key) == 1:
        return key
    if len(key) == 3 and key.endswith("_B"):
        return key[0]
    return None


def candidates(state):
    board, top, barrier = grid(state["board"]), grid(state["top"]), grid(state["barrier"])
    h, w = len(board), len(board[0])

    def free(r, c):
        if not (0 <= r < h and 0 <= c < w):
            return False
        t = board[r][c]
        return t not in ("#", ".") and top[r][c] not in HOLDING and \
            (colour(t) is not None or t.startswith("G"))

    def col_at(b, r, c):
        if not (0 <= r < h and 0 <= c < w) or top[r][c] in MATCH_BLOCKING:
            return None
        return colour(b[r][c])

    def line_cells(b, r, c):
        k = col_at(b, r, c)
        if k is None:
            return set()
        found = set()
        for dr, dc in ((0, 1), (1, 0)):
            run_ = [(r, c)]
            for s in (1, -1):
                rr, cc = r + s * dr, c + s * dc
                while col_at(b, rr, cc) == k:
                    run_.append((rr, cc))
                    rr, cc = rr + s * dr, cc + s * dc
            if len(run_) >= 3:
                found.update(run_)
        return found

    def interesting(r, c):
        score = 0
        for dr, dc in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            rr, cc = r + dr, c + dc
            if 0 <= rr < h and 0 <= cc < w:
                if top[rr][cc] != "." or barrier[rr][cc] not in (".", "PDB"):
                    score += 2
                if colour(board[rr][cc]) is None and board[rr][cc] not in ("#", "."):
                    score += 2
        return score

    result = []
    for r in range(h):
        for c in range(w):
            for name, (dr, dc) in DIRS.items():
                r2, c2 = r + dr, c + dc
                if not free(r, c) or not free(r2, c2) or (name in ("Down", "Left")):
                    continue
                a, b = board[r][c], board[r2][c2]
                special = ("/" in a) + ("/" in b)
                trial = [row[:] for row in board]
                trial[r][c], trial[r2][c2] = b, a
                cells = line_cells(trial, r, c) | line_cells(trial, r2, c2)
                if not cells and not special and not (a.startswith("G") or b.startswith("G")):
                    continue
                value = len(cells) + 6 * special + sum(interesting(rr, cc) for rr, cc in cells)
                result.append((value, f"{r},{c},{name}"))
    result.sort(key=lambda x: -x[0])
    return result


def play(sim, level, number, seed):
    moves = []
    state = run(sim, level, number, seed, moves)
    while state["result"] == "playing":
        # A swap the game refuses (the bot misread the board) is left out; the next is tried.
        for _, move in candidates(state):
            tried = run(sim, level, number, seed, moves + [move])
            if tried["refused"] == 0:
                moves.append(move)
                state = tried
                break
        else:
            return None, state
    return (moves if state["result"] == "won" else None), state


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", default=os.path.join(ROOT, "build", "bonbon"))
    parser.add_argument("--seeds", type=int, default=6)
    parser.add_argument("levels", type=int, nargs="+")
    args = parser.parse_args()
    failed = []
    for number in args.levels:
        level = os.path.join(ROOT, "data", "Data", "level", f"lv{number}_1.json")
        for seed in range(1, args.seeds + 1):
            moves, state = play(args.sim, level, number, seed)
            if moves:
                print(f"lv{number}: won with seed {seed} in {len(moves)} moves: "
                      f"{';'.join(moves)}")
                break
            print(f"lv{number}: seed {seed} {state['result']}, open "
                  f"{[(o['key'], o['remaining']) for o in state['objectives']]}")
        else:
            failed.append(number)
    if failed:
        sys.exit(f"not won: {failed}")


if __name__ == "__main__":
    main()
