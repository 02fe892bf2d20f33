#!/usr/bin/env bash
# The test run's temporary folder is made afresh even when a killed test left an immutable folder (and a file in
# it) behind: the set-up clears the flag and removes it, where the old set-up stopped every run.
set -uo pipefail
script=$1
work=$(mktemp -d)
folder="$work/run"
trap 'chattr -R -f -i "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$folder/vdtest-killed/held"
echo kept > "$folder/vdtest-killed/held/file"
chmod 0555 "$folder/vdtest-killed"
if ! chattr +i "$folder/vdtest-killed/held/file" "$folder/vdtest-killed/held" 2>/dev/null; then
  echo "chattr +i is not possible here (not root, or the file system lacks the flag)"
  exit 77
fi
if ! cmake -DFOLDER="$folder" -DSTEP=make -P "$script"; then
  echo "the set-up failed over the immutable leftover"
  exit 1
fi
if [ -n "$(ls -A "$folder")" ]; then
  echo "the set-up left: $(ls -A "$folder")"
  exit 1
fi
exit 0
