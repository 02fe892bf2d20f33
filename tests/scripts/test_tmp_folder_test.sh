#!/usr/bin/env bash
# The test run's temporary folder: its set-up and clean-up remove what no running process owns (a killed test's
# leftovers, an immutable folder and file among them, where the old set-up stopped every run) and keep the folders
# of test processes still running, another run's on the same build tree; the clean-up removes the folder once empty.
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
[ ! -e "$folder" ] || fail "the emptied folder was kept"
exit 0
