#!/usr/bin/env bash
# Printing a text result of about 200 pages into a file without the print dialog, beside enscript printing the
# left file at the same number of lines a page:
#   vdx-pdf   the program's print into a PDF file (cairo, as the desktop's printer draws: what users print to a
#             file with), against enscript into PostScript and against enscript then ps2pdf (PDF to PDF);
#   vdx-ps    the toolkit's own PostScript printer, against enscript into PostScript.
# Each figure is the best of RUNS runs (default 3): the print command's wall time and the pages it wrote.
# enscript (and ps2pdf) are timed as whole processes; the program's figure is its print command alone.
#   bench/print.sh       (builds the release tool first; RUNS, PAGES (default 200), BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
want=${PAGES:-200}
. "$root/bench/timing.sh"
command -v enscript > /dev/null || { echo "print.sh: enscript is not installed" >&2; exit 2; }
command -v pdfinfo > /dev/null || { echo "print.sh: pdfinfo (poppler-utils) is not installed" >&2; exit 2; }
tool=$(bench_tool bench-print)
work=$(mktemp -d)
bench_xvfb "$work"
mkdir -p "$work/home"

pages() {
    case "$1" in
    *.pdf) pdfinfo "$1" | awk '/^Pages:/ { print $2 }' ;;
    *) grep -c '^%%Page: ' "$1" || true ;;
    esac
}
# print_once OUT a b: prints "seconds pages"
print_once() {
    local out
    rm -f "$1"
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none VD_BENCH_PRINT_OUT="$1" \
          timeout 600 "$tool" "$2" "$3" 2>/dev/null | tail -n 1)
    read -r seconds printed <<<"$out"
    [ "$printed" = 1 ] || { echo "print.sh: the program did not print into $1" >&2; exit 1; }
    echo "$seconds $(pages "$1")"
}
# timed OUT command...: prints "seconds pages" of the whole command
timed() {
    local out=$1 start
    shift
    start=$(date +%s%N)
    "$@"
    echo "$(( ($(date +%s%N) - start) / 1000000 ))e-3 $(pages "$out")"
}

# A short pair tells the rows a page holds; the measured pair is as long as the pages asked for need.
bench_gen_pair 4000 10 "$work/a.txt" "$work/b.txt"
read -r _ few < <(print_once "$work/out.pdf" "$work/a.txt" "$work/b.txt")
lines=$(( 4000 * want / few ))
bench_gen_pair "$lines" 10 "$work/a.txt" "$work/b.txt"
per_page=$(( (lines + want - 1) / want ))

best() { awk '{ printf "%.3f %s\n", $1, $2 }' | sort -n | head -n 1; }
: > "$work/vdx-pdf"; : > "$work/vdx-ps"; : > "$work/enscript"; : > "$work/enscript-pdf"
for _ in $(seq "$runs"); do
    print_once "$work/out.pdf" "$work/a.txt" "$work/b.txt" >> "$work/vdx-pdf"
    print_once "$work/out.ps" "$work/a.txt" "$work/b.txt" >> "$work/vdx-ps"
    timed "$work/enscript.ps" enscript -q --lines-per-page="$per_page" -p "$work/enscript.ps" "$work/a.txt" \
        >> "$work/enscript"
    if command -v ps2pdf > /dev/null; then
        timed "$work/enscript.pdf" sh -c 'enscript -q --lines-per-page="$1" -p - "$2" | ps2pdf - "$3"' _ \
            "$per_page" "$work/a.txt" "$work/enscript.pdf" >> "$work/enscript-pdf"
    fi
done
printf '%-13s %8s %6s\n' case best_s pages
for c in vdx-pdf vdx-ps enscript enscript-pdf; do
    [ -s "$work/$c" ] || continue
    read -r s p < <(best < "$work/$c")
    printf '%-13s %8s %6s\n' "$c" "$s" "$p"
    eval "best_${c//-/_}=$s"
done
python3 - "$best_vdx_pdf" "$best_vdx_ps" "$best_enscript" "${best_enscript_pdf:-0}" "$lines" "$per_page" <<'PY'
import sys
pdf, ps, es, espdf, lines, per = map(float, sys.argv[1:])
print("vdx-pdf/enscript %.2f  vdx-ps/enscript %.2f" % (pdf / max(es, 1e-3), ps / max(es, 1e-3)), end="")
if espdf > 0:
    print("  vdx-pdf/(enscript|ps2pdf) %.2f" % (pdf / espdf), end="")
print("  (lines %d, %d a page for enscript)" % (lines, per))
PY
