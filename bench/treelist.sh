#!/usr/bin/env bash
# The program's tree list beside the toolkit's own tree list control on the same rows (five levels, six
# columns): fill, expand all, collapse all, a page scroll and a page repaint, and the heap a row takes; then the
# ratios the folder views need (fill and expand all at most half the peer's time).
#   bench/treelist.sh [ROWS]        (builds the release tool first; 100,000 rows by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/timing.sh"
tool=$(bench_tool bench-treelist)
out=$(NO_AT_BRIDGE=1 GTK_A11Y=none xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "$@" 2>/dev/null)
echo "$out"
echo "$out" | awk '
    $1 == "treelist" && NF == 3 { own[$2] = $3 }
    $1 == "wxTreeListCtrl" && NF == 3 { peer[$2] = $3 }
    $1 == "treelist" && $4 == "bytes_per_row" { rowBytes = $5 }
    $1 == "texts" { textBytes = $3 }
    END {
        # The peer draws and scrolls its page through the toolkit later on, so only the tree work compares.
        split("fill expand_all collapse_all", steps, " ")
        for (i = 1; i <= 3; ++i)
            if (peer[steps[i]] > 0) printf "ratio %s %.2f\n", steps[i], own[steps[i]] / peer[steps[i]]
        printf "bytes_per_row_above_texts %.1f\n", rowBytes - textBytes
    }'
