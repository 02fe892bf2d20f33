#!/usr/bin/env bash
# Runs a test command with a temporary folder of its own inside the run's (TMPDIR), named after this process's id
# as the test programs name theirs (tests/support/ProcessTmpFolder.h), and removes it when the command ends.
#   in-own-tmp.sh command [args...]
set -u
# The run's folder is the run's set-up's to make (cmake/TestTmpFolder.cmake), only as this user's.
own=$(mktemp -d "${TMPDIR:-/tmp}/vdp-$$-XXXXXX") || exit 1
chmod 755 "$own" # open to all as the run's folder is
trap 'chmod -R u+rwx "$own" 2>/dev/null; rm -rf "$own"' EXIT
TMPDIR=$own VD_TEST_PROCESS_TMP=$own "$@"
