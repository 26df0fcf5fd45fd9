#!/usr/bin/env python3
"""Writes the seed corpus of cenke_engine_fuzz: one file per key sequence below.

Byte 0 picks the selectors (rounding index + 3 * decimal index), every further byte one key,
by its index (modulo 32) in the fuzz target's key list. Run it after changing that list or
the seeds. With "--show FILE..." it prints each input (a crash file, say) as cenke-keys
arguments instead, so that the keys can be replayed and read.
"""
import hashlib
import pathlib
import shlex
import sys

KEYS = ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "00", ".", "＋", "－", "×", "÷",
        "＝", "％", "√", "1/x", "x/x", "＋/－", "→", "GT", "MRC", "M＋", "M－", "EX", "5/4",
        "...", "AC", "CE"]
ROUNDING = ["5/4", "UP", "CUT"]
DECIMALS = ["F", "0", "1", "2", "3", "4", "5", "6", "Add2"]
ALIASES = {"+": "＋", "-": "－", "*": "×", "/": "÷", "=": "＝", "%": "％", "sqrt": "√",
           "+/-": "＋/－", "<-": "→", "M+": "M＋", "M-": "M－"}

SEEDS = [
    ("5/4", "2", "0.00006 M+ MRC <- 9 9 9 9 9 9 9 9 9 +"),
    ("5/4", "2", "0.00006 M+ MRC <- 1 2 3 ="),
    ("UP", "6", "8031000 * 6000000000000 * ="),
    ("5/4", "F", "9 = GT GT 4 M- GT + 3 ="),
    ("CUT", "3", "1 2 M+ GT +"),
    ("5/4", "F", "6 +/- <- . 1/x <- 4 +/- sqrt <- 1 / 100000 = <-"),
    ("CUT", "Add2", "0.003 - 0.008 = 0.5 +/- <- <- ="),
    ("CUT", "2", "0.5 +/- <- = 1000 +/- 1/x ="),
    ("5/4", "F", "4 +/- sqrt / = 5 / 4 +/- sqrt % M+ M-"),
    ("5/4", "F", "36152948.58316047 . 26 + 1/x 1/x <-"),
    ("5/4", "6", "123456789012 * 1000 +/- = M+ MRC GT"),
    ("UP", "Add2", "1234 + 66 = % EX EX x/x 1/x 5/4 ... M+ MRC MRC AC"),
    ("5/4", "F", "100000000000 * 1000000000 = = = <- 0 1/x + <- <- <- CE"),
    ("5/4", "2", "2 / 3 = ... ... 5/4 5/4 5 + 3 + EX EX 8 / 0 = 2 ="),
    # What earlier runs found.
    ("5/4", "F", "4 sqrt +/- 1/x M+ 6 <- M+ 6 M- <- 1/x 1/x"),
    ("5/4", "F", "0 / / EX . EX EX EX M+"),
    ("CUT", "Add2", "7003 - 0 sqrt % % EX EX M- 7003 - 0 . <- ="),
]


def token_keys(token):
    if token in KEYS:
        return [token]
    if token in ALIASES:
        return [ALIASES[token]]
    return list(token)


def show(path):
    data = pathlib.Path(path).read_bytes()
    if not data:
        return "(empty input: no keys)"
    selector = data[0]
    words = ["--rounding", ROUNDING[selector % 3], "--decimals", DECIMALS[(selector // 3) % 9]]
    words += [KEYS[b % len(KEYS)] for b in data[1:]]
    return " ".join(shlex.quote(w) for w in words)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--show":
        for path in sys.argv[2:]:
            print(show(path))
        return
    out = pathlib.Path(__file__).resolve().parent / "corpus"
    out.mkdir(exist_ok=True)
    for old in out.iterdir():
        old.unlink()
    for rounding, decimals, sequence in SEEDS:
        data = bytes([ROUNDING.index(rounding) + 3 * DECIMALS.index(decimals)])
        for token in sequence.split():
            data += bytes(KEYS.index(key) for key in token_keys(token))
        (out / hashlib.sha1(data).hexdigest()).write_bytes(data)


if __name__ == "__main__":
    main()
