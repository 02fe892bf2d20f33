#!/usr/bin/env bash
# The Git core beside git itself: the status of a 10,000-file repository (bench-git status vs
# `git status --porcelain=v2`), the blame of a 5,000-line file (bench-git blame vs `git blame --porcelain`), and
# the conflicts pane's scan of a 100,000-file repository in 5,000 folders left with 1,000 conflicts by a merge
# (bench-git conflicts vs `git status --porcelain=v2` and `git diff --name-only --diff-filter=U`, the sets compared);
# then the Git panes on it under a display (bench-gitpanes): the branch browser painted vs the status, its page
# scroll and repaint and the bytes a row takes; the repositories search of 50,000 folders holding 200 repositories
# vs `find ROOT -name .git -prune`; and the panes' close while each scans.
#   bench/git.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 5; the window
#                                   runs use $DISPLAY when set, else a display of their own)
# The program runs git, so git's own time is the floor; the ratio is what the program adds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
. "$root/bench/timing.sh"
bench_work git "$@"
tool=$(bench_tool bench-git)
export HOME="$work/home" GIT_CONFIG_NOSYSTEM=1
mkdir -p "$HOME"
G=(git -c user.name=Bench -c user.email=b@example.org -c init.defaultBranch=main)

# best of `runs` runs of bench-git MODE PATH: the seconds it reports for its own work.
best_vd() {
  for _ in $(seq "$runs"); do "$tool" "$@" | cut -d' ' -f1; done | sort -n | head -n 1
}

# best wall time of `runs` runs of CMD, in seconds (/usr/bin/time's hundredths are too coarse here).
best() {
  python3 - "$runs" "$@" <<'PY'
import subprocess, sys, time
runs, cmd = int(sys.argv[1]), sys.argv[2:]
best = min((lambda t: (subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
                       time.perf_counter() - t)[1])(time.perf_counter()) for _ in range(runs))
print(f"{best:.3f}")
PY
}

repo="$work/status-repo"
if [ ! -d "$repo/.git" ]; then
  mkdir -p "$repo"
  "${G[@]}" -C "$repo" init -q
  # 10,000 files in 100 folders; a tenth changed, some untracked and ignored, as a working repository is.
  python3 - "$repo" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(100):
    os.makedirs(f"{root}/dir {d:03}", exist_ok=True)
    for f in range(100):
        with open(f"{root}/dir {d:03}/file {f:03}.txt", "w") as out:
            out.write(f"line {d} {f}\n" * 20)
open(f"{root}/.gitignore", "w").write("*.o\n")
PY
  "${G[@]}" -C "$repo" add -A && "${G[@]}" -C "$repo" commit -qm base
  python3 - "$repo" <<'PY'
import sys
root = sys.argv[1]
for d in range(0, 100, 10):
    for f in range(100):
        open(f"{root}/dir {d:03}/file {f:03}.txt", "a").write("changed\n")
    open(f"{root}/dir {d:03}/new.txt", "w").write("new\n")
    open(f"{root}/dir {d:03}/build.o", "w").write("o\n")
PY
fi
git -C "$repo" status --porcelain=v2 >/dev/null # the index refreshed once, for both

blamed="$repo/blamed.c"
if ! git -C "$repo" log -1 --format=%H -- blamed.c | grep -q .; then
  # 5,000 lines written over 50 commits, each commit rewriting every tenth line of a band.
  python3 -c "print('\n'.join(f'int line_{i} = {i};' for i in range(5000)))" > "$blamed"
  "${G[@]}" -C "$repo" add blamed.c && "${G[@]}" -C "$repo" commit -qm blamed
  for c in $(seq 1 50); do
    python3 - "$blamed" "$c" <<'PY'
import sys
path, c = sys.argv[1], int(sys.argv[2])
lines = open(path).read().split("\n")
for i in range((c * 97) % 5000, len(lines), 10):
    if lines[i]:
        lines[i] = lines[i] + f" /* {c} */"
open(path, "w").write("\n".join(lines))
PY
    "${G[@]}" -C "$repo" commit -qm "change $c" -- blamed.c
  done
fi

printf "%-8s %9s %9s %6s %s\n" case vd_best git_best ratio "output"
# git's own runs are timed from outside, the program's work (its git run included) by bench-git itself.
vd=$(best_vd status "$repo"); gt=$(best git -C "$repo" status --porcelain=v2)
printf "%-8s %9s %9s %6s %s\n" status "$vd" "$gt" "$(python3 -c "print(f'{$vd / max($gt, 0.001):.2f}')")" \
  "$("$tool" status "$repo" | cut -d' ' -f2-) (git: $(git -C "$repo" status --porcelain=v2 | wc -l) lines)"
vd=$(best_vd blame "$blamed"); gt=$(best git -C "$repo" blame --porcelain -- blamed.c)
printf "%-8s %9s %9s %6s %s\n" blame "$vd" "$gt" "$(python3 -c "print(f'{$vd / max($gt, 0.001):.2f}')")" \
  "$("$tool" blame "$blamed" | cut -d' ' -f2-)"

merged="$work/conflict-repo"
if [ ! -f "$merged/.git/MERGE_HEAD" ]; then
  rm -rf "$merged" && mkdir -p "$merged"
  "${G[@]}" -C "$merged" init -q
  # 20 files in each of 5,000 folders two levels deep; every hundredth file changed on both sides.
  python3 - "$merged" base <<'PY'
import os, sys
root, side = sys.argv[1], sys.argv[2]
for d in range(5000):
    folder = f"{root}/part {d // 100:02}/dir {d:04}"
    os.makedirs(folder, exist_ok=True)
    for f in range(20):
        n = d * 20 + f
        if side == "base" or n % 100 == 0:
            with open(f"{folder}/file {f:02}.txt", "w") as out:
                out.write(f"{side} {n}\n" * 5)
PY
  "${G[@]}" -C "$merged" add -A && "${G[@]}" -C "$merged" commit -qm base
  "${G[@]}" -C "$merged" checkout -qb theirs
  python3 - "$merged" theirs <<'PY'
import sys
root = sys.argv[1]
for n in range(0, 100000, 100):
    d, f = divmod(n, 20)
    open(f"{root}/part {d // 100:02}/dir {d:04}/file {f:02}.txt", "w").write(f"theirs {n}\n")
PY
  "${G[@]}" -C "$merged" commit -qam theirs && "${G[@]}" -C "$merged" checkout -q main
  python3 - "$merged" <<'PY'
import sys
root = sys.argv[1]
for n in range(0, 100000, 100):
    d, f = divmod(n, 20)
    open(f"{root}/part {d // 100:02}/dir {d:04}/file {f:02}.txt", "w").write(f"ours {n}\n")
PY
  "${G[@]}" -C "$merged" commit -qam ours
  "${G[@]}" -C "$merged" merge -q theirs >/dev/null 2>&1 || true
fi
git -C "$merged" status --porcelain=v2 >/dev/null
vd=$(for _ in $(seq "$runs"); do "$tool" conflicts "$merged" | tail -n 1 | cut -d' ' -f1; done | sort -n | head -n 1)
st=$(best git -C "$merged" status --porcelain=v2)
df=$(best git -C "$merged" diff --name-only --diff-filter=U)
found=$("$tool" conflicts "$merged" | sed '$d' | sed "s|^$merged/||" | sort)
expected=$(git -C "$merged" diff --name-only --diff-filter=U | sort)
same=$([ "$found" = "$expected" ] && echo "sets equal" || echo "SETS DIFFER")
printf "%-8s %9s %9s %6s %s\n" conflicts "$vd" "$st" "$(python3 -c "print(f'{$vd / max($st, 0.001):.2f}')")" \
  "$(echo "$found" | grep -c .) found, $same; to the diff: $df s, ratio $(python3 -c "print(f'{$vd / max($df, 0.001):.2f}')")"

panes=$(bench_tool bench-gitpanes)
on_display() {
  if [ -n "${DISPLAY:-}" ]; then NO_AT_BRIDGE=1 GTK_A11Y=none "$@" 2>/dev/null
  else NO_AT_BRIDGE=1 GTK_A11Y=none xvfb-run -a -s "-screen 0 1280x1024x24" "$@" 2>/dev/null; fi
}
# best of `runs` values of figure NAME printed by bench-gitpanes ARGS...
best_panes() {
  local name=$1
  shift
  for _ in $(seq "$runs"); do on_display "$panes" "$@" | awk -v n="$name" '$1 == n { print $2 }'; done |
    sort -n | head -n 1
}
branches=$(on_display "$panes" branches "$merged")
painted=$(best_panes branches_painted_s branches "$merged")
figure() { echo "$branches" | awk -v n="$1" '$1 == n { print $2 }'; }
printf "%-8s %9s %9s %6s %s\n" branches "$painted" "$st" "$(python3 -c "print(f'{$painted / max($st, 0.001):.2f}')")" \
  "$(figure rows | cut -d. -f1) rows: page scroll $(figure page_scroll_ms) ms, repaint $(figure page_repaint_ms) ms, \
$(python3 -c "print(f'{$(figure bytes_per_row) - $(figure name_bytes_per_row):.0f}')") bytes a row above the names"

search="$work/search-root"
if [ ! -f "$search/.made" ]; then
  rm -rf "$search" && mkdir -p "$search"
  # 250 folders of 200 folders each; every 250th folder a repository.
  python3 - "$search" <<'PY'
import os, sys
root = sys.argv[1]
for n in range(50000):
    os.makedirs(f"{root}/area {n // 200:03}/place {n:05}", exist_ok=True)
PY
  for n in $(seq 0 250 49999); do
    "${G[@]}" init -q "$search/area $(printf %03d $((n / 200)))/place $(printf %05d "$n")"
  done
  touch "$search/.made"
fi
sr=$(best_panes repositories_s repositories "$search")
fd=$(best find "$search" -name .git -prune)
count=$(on_display "$panes" repositories "$search" | awk '$1 == "repositories" { print $2 }')
printf "%-8s %9s %9s %6s %s\n" search "$sr" "$fd" "$(python3 -c "print(f'{$sr / max($fd, 0.001):.2f}')")" \
  "${count%.*} repositories found, $(find "$search" -name .git -prune | wc -l) by find"
quit=$(on_display "$panes" quit "$merged" "$search")
echo "quit     $(echo "$quit" | awk '$1 == "quit_ms" { print $2 }') ms with" \
  "$(echo "$quit" | awk '$1 == "scanning_at_close" { print int($2) }') of 3 panes scanning," \
  "$(echo "$quit" | awk '$1 == "threads_left" { print int($2) }') workers left"
