#!/usr/bin/env bash
# Builds the benchmarks into build/ and prints the course's figures beside
# their targets: start-up and peak memory against a window with one heading
# in the course's face and an empty window of the same size (measured from
# outside, run by run, in a D-Bus session), and switching pages.
#
#   bench/run.sh [RUNS]        RUNS paired start-ups (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
. tools/setup.sh
ensure_packages "${capacitores_packages[@]}" "${capacitores_bench_packages[@]}"
build_course build -DCAPACITORES_BENCH=ON -- capacitores capacitores-emptywindow \
    capacitores-headingwindow capacitores-startup capacitores-bench-pages \
    capacitores-bench-fullscreen bench_judging \
    bench_practice capacitores-bench-lab capacitores-bench-sheet capacitores-bench-teacher >/dev/null

# A private X server with a window manager for start-up, as on a desktop;
# their logs go to a folder of this run's own.
logs=$(mktemp -d /tmp/capacitores-bench.XXXXXX)
trap 'stop_display; rm -rf "$logs"' EXIT
start_display "$logs/xvfb.log"
start_window_manager "$logs/openbox.log"
unset QT_QPA_PLATFORM

echo "== Start-up until the main window is mapped, and peak memory ($runs paired runs)"
startup_met=met
bench/startup.sh --runs "$runs" build/bench/capacitores-startup "$PWD/build/capacitores" \
    "$PWD/build/bench/capacitores-headingwindow" "$PWD/build/bench/capacitores-emptywindow" ||
    startup_met=MISSED

# Going full screen is the window manager's to grant: measured with it, on
# the display of 1920 x 1080, as a classroom projector would show the course.
# The course and the empty window take turns, nine times each in a random
# order, and their medians are compared: on a shared machine a single run of
# each would as often compare two different loads as the two programs.
echo
echo "== Full screen on the display of 1920 x 1080 (Google Benchmark, medians of 9 in turns)"
going=$(./build/bench/capacitores-bench-fullscreen --benchmark_filter='BM_(Go|EmptyWindow)FullScreen' \
    --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null | sed -n '/^Benchmark/,$p')
echo "$going"
full_go_ms=$(echo "$going" | awk '$1 ~ /^BM_GoFullScreen.*_median$/ { print $2; exit }')
full_empty_ms=$(echo "$going" | awk '$1 ~ /^BM_EmptyWindowFullScreen.*_median$/ { print $2; exit }')
full_go_cpu_ms=$(echo "$going" | awk '$1 ~ /^BM_GoFullScreen.*_median$/ { print $4; exit }')
full_empty_cpu_ms=$(echo "$going" | awk '$1 ~ /^BM_EmptyWindowFullScreen.*_median$/ { print $4; exit }')

# Every picture of a picture-heavy page sharp after going full screen or a
# zoom, with the window manager, the slowest page and change counted.
pictures=$(./build/bench/capacitores-bench-fullscreen --benchmark_filter='BM_PicturesSharp' 2>/dev/null | sed -n '/^Benchmark/,$p')
echo "$pictures"
pictures_ms=$(echo "$pictures" | awk '$1 ~ /^BM_PicturesSharp/ && $2 > worst { worst = $2 } END { print worst + 0 }')

# Switching pages is the program's own work: measured without a window
# manager, whose round trips for each activation would dominate it.
stop_window_manager
full=$(./build/bench/capacitores-bench-fullscreen --benchmark_filter='BM_FullScreen(Switch|EmptyWindow|FirstShow)' 2>/dev/null | sed -n '/^Benchmark/,$p' | tail -n +3)
echo "$full"
full_switch_ms=$(echo "$full" | awk '$1 ~ /^BM_FullScreenSwitch/ { print $2; exit }')
full_window_ms=$(echo "$full" | awk '$1 ~ /^BM_FullScreenEmptyWindow/ { print $2; exit }')
full_first_ms=$(echo "$full" | awk '$1 ~ /^BM_FullScreenFirstShow/ { print $2; exit }')
full_memory=$(./build/bench/capacitores-bench-fullscreen --benchmark_filter=BM_FullScreenMemory 2>/dev/null | sed -n 's/.*peak_MiB=\([0-9.]*\).*/\1/p')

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
echo "== Laboratory: the charging page while its curve runs (Google Benchmark)"
./build/bench/capacitores-bench-lab 2>/dev/null | sed -n '/^Benchmark/,$p'
echo "targets: a frame of the plot under 4 ms; at most 15 % of one core while it runs"

echo
echo "== The result sheet: its texts and its one-page PDF (Google Benchmark)"
sheet=$(./build/bench/capacitores-bench-sheet 2>/dev/null | sed -n '/^Benchmark/,$p')
echo "$sheet"
first_sheet_ms=$(echo "$sheet" | awk '$1 ~ /^BM_FirstSheet/ { print $2; exit }')
sheet_ms=$(echo "$sheet" | awk '$1 ~ /^BM_MakeSheet/ { print $2; exit }')

echo
echo "== The teacher's window: 100 and 1 000 sheets read and shown (Google Benchmark)"
teacher=$(./build/bench/capacitores-bench-teacher 2>/dev/null | sed -n '/^Benchmark/,$p')
echo "$teacher"
awk '$1 == "BM_ReadClass/100" { small = $2 } $1 == "BM_ReadClass/1000" { large = $2 }
     $1 ~ /^BM_WindowOpensFolder\/1000/ { window = $2 }
     END { printf "1 000 sheets in the window %.0f ms (target < 2000 ms)  %s\n", window, window < 2000 ? "met" : "MISSED"
           printf "1 000 sheets read against 100: %.1f x (target within 12 x)  %s\n", large / small, large / small <= 12 ? "met" : "MISSED" }' <<<"$teacher"

echo
echo "== Page, practice and result sheet figures against their targets"
awk -v pic="$pictures_ms" -v go="$full_go_ms" -v empty="$full_empty_ms" -v gocpu="$full_go_cpu_ms" -v emptycpu="$full_empty_cpu_ms" -v fsw="$full_switch_ms" -v fwin="$full_window_ms" -v ffs="$full_first_ms" -v fm="$full_memory" 'BEGIN {
    printf "full screen   %6.2f ms   (going full screen, the page redrawn, the window manager included; an empty window %.2f ms: %.2f x, target 1.2 x; in processor time %.2f x)  %s\n", go, empty, (empty > 0 ? go / empty : 0), (emptycpu > 0 ? gocpu / emptycpu : 0), ((empty > 0 && go <= 1.2 * empty) ? "met" : "MISSED")
    printf "  pictures    %6.1f ms   (every picture of the page in front sharp after the change, the slowest page; target 300 ms)  %s\n", pic, pic <= 300 ? "met" : "MISSED"
    printf "  switch      %6.2f ms   (a page seen before, its window made again; target 16 ms; an empty window as large as the screen shown so %.2f ms: %.2f x)  %s\n", fsw, fwin, (fwin > 0 ? fsw / fwin : 0), fsw <= 16 ? "met" : "MISSED"
    printf "  first       %6.2f ms   (a page never shown before; target 33 ms)  %s\n", ffs, ffs <= 33 ? "met" : "MISSED"
    printf "  memory      %6.1f MiB  (every page seen full screen; target < 120 MiB)  %s\n", fm, fm < 120 ? "met" : "MISSED"
}'
awk -v sw="$switch_ms" -v fs="$first_ms" -v pr="$practice_ms" -v sh="$sheet_ms" -v fsh="$first_sheet_ms" 'BEGIN {
    printf "page switch   %6.2f ms   (%.1f %% of the 16 ms target)  %s\n", sw, 100 * sw / 16, sw <= 16 ? "met" : "MISSED"
    printf "first showing %6.2f ms   (a page never shown before, pictures decoded)  %s\n", fs, fs <= 16 ? "met" : "MISSED"
    printf "practice      %6.1f ms   (100 000 questions made and judged, target < 1000 ms)  %s\n", pr, pr < 1000 ? "met" : "MISSED"
    printf "result sheet  %6.1f ms   (texts and PDF, the first of a run %.1f ms; target < 200 ms)  %s\n", sh, fsh, (sh < 200 && fsh < 200) ? "met" : "MISSED"
}'
echo "start-up and peak memory: targets $startup_met (see above)"
