#!/usr/bin/env bash
# Installs what is missing, builds the course three ways and runs every test
# suite with ctest:
#   build/       the course as shipped, its tests, the end-to-end tests on a
#                private X display, the installation and Debian package checks;
#   build-asan/  the same suite under AddressSanitizer, LeakSanitizer and
#                UndefinedBehaviorSanitizer, where any finding fails;
#   build-fuzz/  the libFuzzer targets (clang), fuzzed for a minute each.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages "${capacitores_packages[@]}" "${capacitores_test_packages[@]}" \
    "${capacitores_bench_packages[@]}"
build_course build
build_course build-asan -DCAPACITORES_SANITIZE=ON
if [ ! -f build-fuzz/build.ninja ]; then
    cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build build-fuzz --parallel "$(nproc)"

# A private display for the end-to-end tests: X server, window manager and a
# D-Bus session (which also carries the accessibility bus).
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

failed=()
ctest --test-dir build --output-on-failure --timeout 600 -j2 || failed+=(build)
ctest --test-dir build-asan --output-on-failure --timeout 900 -j2 || failed+=(build-asan)
fuzz_log=$(mktemp /tmp/capacitores-fuzz.XXXXXX)
if ctest --test-dir build-fuzz --output-on-failure -V >"$fuzz_log" 2>&1; then
    sed -n -E 's/^[0-9]+: (fuzz .*)/\1/p; /tests passed/p' "$fuzz_log"
else
    cat "$fuzz_log"
    failed+=(build-fuzz)
fi
rm -f "$fuzz_log"

if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED in: ${failed[*]}"
    exit 1
fi
echo "All suites passed: build, build-asan, build-fuzz"
