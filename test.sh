#!/usr/bin/env bash
# Installs what is missing, builds the course into build/ and runs the whole
# test suite with ctest. Tests that need a real display get a private X server
# with a window manager and a D-Bus session, started here.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages "${capacitores_packages[@]}" "${capacitores_test_packages[@]}"
build_course build

# A private display for the end-to-end tests.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/tmp/capacitores-xvfb.log 2>&1 &
xvfb=$!
cleanup() {
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
eval "$(dbus-launch --sh-syntax)"
openbox >/tmp/capacitores-openbox.log 2>&1 &
wm=$!
sleep 0.5

ctest --test-dir build --output-on-failure --timeout 600 -j2
