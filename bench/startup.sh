#!/usr/bin/env bash
# Start-up and peak memory of the course against its two yardsticks, a window
# of the same size with one heading in the course's face and an empty one,
# each measured from outside run by run. All three run in one private D-Bus
# session, as on a desktop (without one, every Qt program would start a bus
# daemon of its own). Prints the figures against their targets and fails when
# one is missed:
#   start-up    at most 1.2 x the heading window's (1.1 x is the aim)
#   peak memory at most 8 MiB above the heading window's
#
#   startup.sh [--runs N] [--settle MS] PROBE COURSE HEADING_WINDOW EMPTY_WINDOW
#
# Needs an X display; exits 77 (skipped) without one.
set -euo pipefail
probe_options=()
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
    probe_options+=("$1" "$2")
    shift 2
done
[ $# -eq 4 ] || { echo "usage: startup.sh [--runs N] [--settle MS] PROBE COURSE HEADING_WINDOW EMPTY_WINDOW" >&2; exit 2; }
probe=$1 course=$2 heading=$3 empty=$4

if [ -z "${DISPLAY:-}" ]; then
    echo "skipped: no X display (DISPLAY is unset)"
    exit 77
fi
if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "skipped: dbus-run-session is not installed (Debian: dbus-daemon)"
    exit 77
fi
unset QT_QPA_PLATFORM

# dbus-daemon may not raise its file limit when not run as root; it says so.
figures=$(dbus-run-session -- "$probe" "${probe_options[@]}" "$course" "$heading" "$empty" 2> >(grep -v "Failed to set fd limit" >&2))
echo "$figures"
field() { echo "$figures" | awk -v p="$1" -v f="$2" '$1 == p { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }'; }
paired() { echo "$figures" | awk -v p="$1" -v f="$2" '$NF == p { for (i = 2; i < NF; i += 2) if ($i == f) print $(i + 1) }'; }
awk -v cms="$(field "$course" startup_ms_median)" -v hms="$(field "$heading" startup_ms_median)" \
    -v ems="$(field "$empty" startup_ms_median)" -v cmib="$(field "$course" peak_mib_median)" \
    -v hmib="$(field "$heading" peak_mib_median)" -v emib="$(field "$empty" peak_mib_median)" \
    -v hratio="$(paired "$heading" startup_ratio_median)" -v eratio="$(paired "$empty" startup_ratio_median)" \
    -v hextra="$(paired "$heading" peak_extra_mib_median)" -v eextra="$(paired "$empty" peak_extra_mib_median)" 'BEGIN {
    printf "medians      course %5.1f ms %5.1f MiB   heading window %5.1f ms %5.1f MiB   empty window %5.1f ms %5.1f MiB\n",
        cms, cmib, hms, hmib, ems, emib
    printf "start-up     %.2f x the heading window, %.2f x the empty window (medians of paired ratios)   target <= 1.20 x the heading window  %s\n",
        hratio, eratio, hratio <= 1.2 ? "met" : "MISSED"
    printf "peak memory  %+.1f MiB over the heading window, %+.1f MiB over the empty window (paired)   target <= +8 MiB over the heading window  %s\n",
        hextra, eextra, hextra <= 8 ? "met" : "MISSED"
    exit !(hratio <= 1.2 && hextra <= 8)
}'
