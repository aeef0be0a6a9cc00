#!/usr/bin/env bash
# Builds the benchmarks into build/ and prints the course's figures beside
# their targets: start-up and peak memory against an empty window of the
# same size (measured from outside, run by run), and switching pages.
#
#   bench/run.sh [RUNS]        RUNS paired start-ups (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
. tools/setup.sh
ensure_packages "${capacitores_packages[@]}" "${capacitores_bench_packages[@]}"
build_course build -DCAPACITORES_BENCH=ON >/dev/null
cmake -S . -B build -DCAPACITORES_BENCH=ON >/dev/null
cmake --build build --parallel "$(nproc)" --target capacitores capacitores-emptywindow \
    capacitores-startup capacitores-bench-pages bench_judging bench_practice >/dev/null

# A private X server without a window manager: nothing else draws or
# competes, and the program's own window is the one that gets mapped.
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

echo "== Start-up until the main window is mapped, and peak memory ($runs paired runs)"
startup=$(./build/bench/capacitores-startup --runs "$runs" build/capacitores build/bench/capacitores-emptywindow)
echo "$startup"
field() { echo "$startup" | awk -v p="$1" -v f="$2" '$1 ~ p { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }'; }
course_ms=$(field '/capacitores$' startup_ms_median)
empty_ms=$(field 'emptywindow$' startup_ms_median)
course_mib=$(field '/capacitores$' peak_mib_median)
empty_mib=$(field 'emptywindow$' peak_mib_median)

echo
echo "== Pages, in process (Google Benchmark)"
pages=$(./build/bench/capacitores-bench-pages --benchmark_format=console 2>/dev/null)
echo "$pages"
switch_ms=$(echo "$pages" | awk '$1 ~ /^BM_PageSwitch/ { print $2; exit }')
first_ms=$(echo "$pages" | awk '$1 ~ /^BM_FirstShow/ { print $2; exit }')

echo
echo "== Judging a typed answer (Google Benchmark)"
./build/bench/bench_judging 2>/dev/null | sed -n '/^Benchmark/,$p'

echo
echo "== Practice: making and judging questions (Google Benchmark)"
practice=$(./build/bench/bench_practice 2>/dev/null | sed -n '/^Benchmark/,$p')
echo "$practice"
practice_ms=$(echo "$practice" | awk '$1 ~ /^makeAndJudge/ { print $2; exit }')

echo
echo "== Figures against their targets"
awk -v cms="$course_ms" -v ems="$empty_ms" -v cmib="$course_mib" -v emib="$empty_mib" \
    -v sw="$switch_ms" -v fs="$first_ms" -v pr="$practice_ms" 'BEGIN {
    ratio = cms / ems; extra = cmib - emib
    printf "start-up      %6.1f ms   empty window %6.1f ms   ratio %.2f   target <= 1.30  %s\n", cms, ems, ratio, ratio <= 1.3 ? "met" : "MISSED"
    printf "peak memory   %6.1f MiB  empty window %6.1f MiB  extra %+.1f MiB  target <= +15 MiB  %s\n", cmib, emib, extra, extra <= 15 ? "met" : "MISSED"
    printf "page switch   %6.2f ms   (%.1f %% of the 16 ms target)  %s\n", sw, 100 * sw / 16, sw <= 16 ? "met" : "MISSED"
    printf "first showing %6.2f ms   (a page never shown before, pictures decoded)  %s\n", fs, fs <= 16 ? "met" : "MISSED"
    printf "practice      %6.1f ms   (100 000 questions made and judged, target < 1000 ms)  %s\n", pr, pr < 1000 ? "met" : "MISSED"
}'
