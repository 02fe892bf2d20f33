#!/usr/bin/env bash
# The test run's temporary folder: its set-up and clean-up remove what no running process owns (a killed test's
# leftovers, an immutable folder and file among them, where the old set-up stopped every run) and keep the folders
# of test processes still running, another run's on the same build tree, and the folder itself. A folder of that
# name made beforehand by another user, or open to others' writes, is refused and left as it is.
set -uo pipefail
script=$1
work=$(mktemp -d)
folder="$work/run"
trap 'chattr -R -f -i "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }
# An id no process can have: above the kernel's highest.
gone=$(( $(cat /proc/sys/kernel/pid_max) + 1 ))
mkdir -p "$folder/vdtest-killed/held" "$folder/vdp-$$-live" "$folder/vdp-$gone-dead"
echo kept > "$folder/vdtest-killed/held/file"
echo mine > "$folder/vdp-$$-live/file"
echo old > "$folder/vdp-$gone-dead/file"
echo outside > "$work/outside"
chmod 0400 "$work/outside"
ln -s "$work/outside" "$folder/link"
chmod 0555 "$folder/vdtest-killed"
if ! chattr +i "$folder/vdtest-killed/held/file" "$folder/vdtest-killed/held" 2>/dev/null; then
  echo "chattr +i is not possible here (not root, or the file system lacks the flag)"
  exit 77
fi
for step in make remove; do
  cmake -DFOLDER="$folder" -DSTEP=$step -P "$script" || fail "the $step step failed"
  [ "$(ls -A "$folder")" = "vdp-$$-live" ] || fail "the $step step left: $(ls -A "$folder")"
  [ "$(cat "$folder/vdp-$$-live/file")" = mine ] || fail "the $step step touched a running test's folder"
done
[ "$(cat "$work/outside")" = outside ] && [ "$(stat -c %a "$work/outside")" = 400 ] ||
  fail "a link's target was changed"
rm -r "$folder/vdp-$$-live"
cmake -DFOLDER="$folder" -DSTEP=remove -P "$script" || fail "the remove step failed on an empty folder"
[ -d "$folder" ] && [ -z "$(ls -A "$folder")" ] || fail "the emptied folder was not kept, empty"

rm -r "$folder"
(umask 002 && cmake -DFOLDER="$folder" -DSTEP=make -P "$script") || fail "the make step failed on a new folder"
[ "$(stat -c '%U %a' "$folder")" = "$(id -un) 755" ] || fail "a new folder is $(stat -c '%U %a' "$folder")"

# Each refused folder: how it is made, as "owner mode", or "link" for a link to a folder of this user's.
mkdir -m 0755 "$work/linked"
for made in "nobody 777" "nobody 755" "$(id -un) 777" "$(id -un) 775" link; do
  rm -rf "$folder"
  if [ "$made" = link ]; then
    ln -s "$work/linked" "$folder"
  else
    mkdir -m "${made#* }" "$folder" && chown "${made% *}" "$folder"
  fi
  mkdir -m 0777 "$folder/vdtest-planted"
  ln -s "$work/outside" "$folder/vdtest-planted/link"
  for step in make remove; do
    out=$(cmake -DFOLDER="$folder" -DSTEP=$step -P "$script" 2>&1) && fail "the $step step took a folder made $made"
    tr -s " \n" " " <<<"$out" | grep -q "remove it" ||
      fail "the $step step refused a folder made $made without saying why: $out"
    [ -L "$folder/vdtest-planted/link" ] || fail "the $step step changed a refused folder made $made"
  done
done
[ "$(cat "$work/outside")" = outside ] && [ "$(stat -c %a "$work/outside")" = 400 ] ||
  fail "a link's target in a refused folder was changed"
exit 0
