#!/usr/bin/env bash
# The gallery refuses a page number the course does not have, with status 2
# and without writing anything; a page it has is written alone.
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
exit $failed
