#!/usr/bin/env bash
# Installs what is missing, builds the course three ways and runs every test
# suite with ctest:
#   build/       the course as shipped, its tests, the end-to-end tests on a
#                private X display, the installation and Debian package checks
#                and the start-up target;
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
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

# A private display for the end-to-end tests: X server, window manager and a
# D-Bus session (which also carries the accessibility bus).
# Their logs go to a folder of this run's own.
logs=$(mktemp -d /tmp/capacitores-test.XXXXXX)
cleanup() {
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    stop_display
    rm -rf "$logs"
}
trap cleanup EXIT
start_display "$logs/xvfb.log"
eval "$(dbus-launch --sh-syntax)"
start_window_manager "$logs/openbox.log"

failed=()
ctest --test-dir build --output-on-failure --timeout 600 -j2 || failed+=(build)
ctest --test-dir build-asan --output-on-failure --timeout 900 -j2 || failed+=(build-asan)
fuzz_log=$logs/fuzz.log
if ctest --test-dir build-fuzz --output-on-failure -V >"$fuzz_log" 2>&1; then
    sed -n -E 's/^[0-9]+: (fuzz .*)/\1/p; /tests passed/p' "$fuzz_log"
else
    cat "$fuzz_log"
    failed+=(build-fuzz)
fi

if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED in: ${failed[*]}"
    exit 1
fi
echo "All suites passed: build, build-asan, build-fuzz"
