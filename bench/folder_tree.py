# Writes the folder bench's two trees: folder_tree.py A B FILES FOLDERS BIG_MB (100,000 files in 5,000 folders
# by default; 1 % changed, 0.5 % on one side only, four large files alike).
import os, random, sys
a, b, files, folders, big_mb = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
random.seed(11)
base = 1700000000
# Folders two levels deep: a hundred top folders, the rest spread under them.
paths = []
top = max(1, folders // 50)
for i in range(folders):
    paths.append(f"t{i % top:03d}/s{i:05d}" if i >= top else f"t{i:03d}")
def write(root, rel, data, mtime):
    p = os.path.join(root, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "wb") as f:
        f.write(data)
    os.utime(p, (mtime, mtime))
changed = only_a = only_b = 0
for n in range(files):
    rel = f"{paths[n % folders]}/file{n:06d}.dat"
    data = random.randbytes(random.randrange(200, 6000))
    t = base + n
    r = random.random()
    write(a, rel, data, t)
    if r < 0.01:
        d = bytearray(data); d[len(d) // 2] ^= 0xFF
        write(b, rel, bytes(d), t + 60); changed += 1
    elif r < 0.0125:
        only_a += 1
    elif r < 0.015:
        write(b, rel, data, t)
        write(b, rel + ".new", data, t); only_b += 1
    else:
        write(b, rel, data, t)
for k in range(4):
    rel = f"big/large{k}.bin"
    data = random.randbytes(1 << 20) * big_mb
    write(a, rel, data, base)
    write(b, rel, data, base)
print(f"tree: {files} files in {folders} folders, {changed} changed, {only_a} only in A, {only_b} only in B, "
      f"4 x {big_mb} MiB alike")
