#!/usr/bin/env bash
# The gallery refuses a page number the course does not have, or a scale or
# screen it cannot lay a page out for, with status 2 and without writing
# anything; a page it has is written alone, at the size asked.
set -u
gallery=$1
work=$(mktemp -d /tmp/capacitores-gallery.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
for page in 0 45 99 x 7x ""; do
    "$gallery" --page "$page" --out "$work/out" >/dev/null 2>"$work/said"
    status=$?
    if [ "$status" -ne 2 ] || [ -e "$work/out" ] || ! grep -q "no page" "$work/said"; then
        echo "--page '$page': status $status, $(ls "$work/out" 2>/dev/null | wc -l) files, said: $(cat "$work/said")"
        failed=1
    fi
    rm -rf "$work/out"
done
"$gallery" --page 7 --out "$work/out" >/dev/null || failed=1
[ "$(ls "$work/out")" = Form7.png ] || { echo "--page 7 wrote: $(ls "$work/out")"; failed=1; }

# At a scale, and filling a screen: the page at that size.
size() { identify -format '%wx%h' "$1"; }
rm -rf "$work/out"
"$gallery" --page 7 --scale 2 --out "$work/out" >/dev/null || failed=1
[ "$(size "$work/out/Form7.png")" = 1264x906 ] || { echo "--scale 2: $(size "$work/out/Form7.png")"; failed=1; }
rm -rf "$work/out"
"$gallery" --page 7 --fullscreen 1920x1080 --out "$work/out" >/dev/null || failed=1
[ "$(size "$work/out/Form7.png")" = 1920x1080 ] || { echo "--fullscreen: $(size "$work/out/Form7.png")"; failed=1; }
for wrong in "--scale 0" "--scale x" "--fullscreen 1920" "--fullscreen 100x100" "--fullscreen axb"; do
    rm -rf "$work/out"
    # shellcheck disable=SC2086 # an option and its value
    "$gallery" --page 7 $wrong --out "$work/out" >/dev/null 2>&1
    status=$?
    if [ "$status" -ne 2 ] || [ -e "$work/out" ]; then
        echo "$wrong: status $status"
        failed=1
    fi
done
exit $failed
