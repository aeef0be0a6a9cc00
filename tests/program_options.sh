#!/usr/bin/env bash
# The course's command line: --help answers without a display, lists the
# option and the keys; anything else it does not know is refused with a
# short message and status 2, before any window opens.
set -u
program=$1
failed=0
help=$(DISPLAY= WAYLAND_DISPLAY= "$program" --help) || { echo "--help failed"; failed=1; }
for said in "--fullscreen" "F11" "Ctrl+Shift+F" "Esc" "Ctrl++" "Ctrl+0"; do
    grep -qF -- "$said" <<<"$help" || { echo "--help does not mention $said"; failed=1; }
done
for wrong in "--bogus" "extra" "--fullscreen=yes"; do
    said=$("$program" $wrong 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 2 ] || ! grep -q "capacitores --help" <<<"$said"; then
        echo "$wrong: status $status, said: $said"
        failed=1
    fi
done
exit $failed
