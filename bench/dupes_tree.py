#!/usr/bin/env python3
"""Writes a tree for the find-duplicates benchmark: FILES files in FOLDERS folders, a fifth of them in groups of 2
to 5 copies, many of one size with other bytes, pairs that differ only in their last byte, and two equal large
files. Usage: dupes_tree.py ROOT FILES FOLDERS BIG_MB"""
import os, random, sys

root, files, folders, big_mb = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
rng = random.Random(7)
dirs = [os.path.join(root, f"d{i // 100:03d}", f"s{i % 100:02d}") for i in range(folders)]
for d in dirs:
    os.makedirs(d, exist_ok=True)

def put(data):
    global n
    path = os.path.join(dirs[n % folders], f"f{n:06d}.dat")
    with open(path, "wb") as f:
        f.write(data)
    n += 1

n = 0
grouped = files // 5
while n < grouped:
    data = rng.randbytes(rng.randint(1, 64 * 1024))
    for _ in range(rng.randint(2, 5)):
        put(data)
# Files of a few shared sizes with other bytes, and pairs differing in the last byte only.
while n < files - 2:
    size = rng.choice([4096, 8192, 65536, 100000]) if rng.random() < 0.4 else rng.randint(1, 64 * 1024)
    data = bytearray(rng.randbytes(size))
    put(bytes(data))
    if rng.random() < 0.05 and n < files - 2:
        data[-1] ^= 0xFF
        put(bytes(data))
big = rng.randbytes(1 << 20) * big_mb
put(big)
put(big)
