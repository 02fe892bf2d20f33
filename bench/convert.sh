#!/usr/bin/env bash
# Conversion throughput of a 100 MB file (UTF-8 to UTF-16LE, CP1252 to UTF-8, Shift-JIS to UTF-8),
# bench-convert side by side with iconv on the same input: best wall time of RUNS runs, MB/s, peak
# memory and the ratio (above 1 means faster than iconv).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-100}
. "$root/bench/timing.sh"
tool=$(bench_tool bench-convert)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inputs: a UTF-8 line mix of Latin, Greek, Cyrillic and Japanese; a Western text; a Japanese text.
python3 - "$work" "$size_mb" <<'PY'
import sys
work, mb = sys.argv[1], int(sys.argv[2])
target = mb * 1000 * 1000
def fill(path, line, encoding):
    data = line.encode(encoding)
    with open(path, 'wb') as f:
        f.write(data * (target // len(data) + 1))
fill(work + '/utf8.txt', 'Grüße ça va Ελληνικά Кириллица 日本語のテキスト line of text 12345\n', 'utf-8')
fill(work + '/cp1252.txt', 'Café naïve résumé à la carte – “quoted” text, €5 and £3 plain ASCII words\r\n', 'cp1252')
fill(work + '/sjis.txt', '日本語のテキストとカタカナ、ひらがな、漢字 ASCII mixed 12345\r\n', 'shift_jis')
PY

runs=${RUNS:-3}
measure() { # command...: prints "seconds peak_kb", the best wall time of $runs runs
    local log="$work/time.log" best="" rss=0
    for _ in $(seq "$runs"); do
        /usr/bin/time -f '%e %M' -o "$log" "$@" >/dev/null
        read -r wall kb <"$log"
        if [ -z "$best" ] || python3 -c "import sys; sys.exit(0 if $wall < $best else 1)"; then best=$wall; fi
        [ "$kb" -gt "$rss" ] && rss=$kb
    done
    echo "$best $rss"
}

printf '%-22s %-12s %9s %9s %12s\n' case tool seconds MB/s peak_rss_kb
run_case() { # label input vdfrom vdto iconvfrom iconvto
    local label=$1 input=$2 bytes
    bytes=$(stat -c %s "$input")
    read -r vs vrss < <(measure "$tool" "$3" "$4" "$input" "$work/out.vd")
    read -r is irss < <(measure sh -c "iconv -f $5 -t $6 '$input' > '$work/out.iconv'")
    local vmbs imbs
    vmbs=$(python3 -c "print(f'{$bytes/1e6/max($vs,1e-3):.1f}')")
    imbs=$(python3 -c "print(f'{$bytes/1e6/max($is,1e-3):.1f}')")
    printf '%-22s %-12s %9s %9s %12s\n' "$label" bench-convert "$vs" "$vmbs" "$vrss"
    printf '%-22s %-12s %9s %9s %12s\n' "$label" iconv "$is" "$imbs" "$irss"
    local same=differ
    cmp -s "$work/out.vd" "$work/out.iconv" && same=identical
    printf '%-22s ratio (iconv time / bench-convert time) %s; outputs %s\n' "$label" \
        "$(python3 -c "print(f'{$is/max($vs,1e-3):.2f}x')")" "$same"
}
run_case "UTF-8 -> UTF-16LE" "$work/utf8.txt" UTF-8 UTF-16LE UTF-8 UTF-16LE
# CP5348 is the table row of the windows-1252 mapping with the euro sign at 0x80.
run_case "CP1252 -> UTF-8" "$work/cp1252.txt" CP5348 UTF-8 CP1252 UTF-8
run_case "Shift-JIS -> UTF-8" "$work/sjis.txt" CP932 UTF-8 SHIFT_JIS UTF-8
