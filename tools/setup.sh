# Shared set-up of ./run.sh, ./test.sh and bench/run.sh: installs what is
# missing (Debian or Ubuntu), configures and builds, and starts a private X
# display. Sourced, not run.

# What building and running the course needs: the toolkit's translations
# put its file and print dialogs into Portuguese; libqt6svg6 holds the SVG
# image plugin that draws the pictures of a zoomed course (the course loads
# it then, and does not link the SVG library).
capacitores_packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev libgl-dev qt6-qpa-plugins libqt6svg6
    fonts-liberation2 qt6-translations-l10n
)
# What the test suite uses besides: a private display with a window manager
# and a session bus, the windows' states read with xprop, an X server with
# monitors set through RandR (the dummy video driver, xrandr) for a projector
# as a second screen, the accessibility stack the end-to-end tests read the
# program through, the validators and readers of the installed files, the
# handout and the package, the artwork tooling, and clang for the fuzzers.
capacitores_test_packages=(
    xvfb openbox dbus-x11 xdotool wmctrl x11-utils x11-xserver-utils xserver-xorg-video-dummy
    imagemagick
    desktop-file-utils appstream dpkg-dev file poppler-utils
    python3 python3-pyatspi at-spi2-core librsvg2-bin
    clang libclang-rt-14-dev clang-format-14 reuse lintian
)
# What the benchmarks use: Google Benchmark, and for start-up a display with
# a window manager, a session bus and the X client library of the probe.
capacitores_bench_packages=(
    xvfb openbox wmctrl dbus-daemon libxcb1-dev libbenchmark-dev
)

# Installs the given Debian packages where any is missing: as root, or
# through sudo where it is installed; otherwise says what root must install.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]} (install them with your package manager)" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Root is needed to install: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q </dev/null
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# Configures and builds a build folder. Configuring again is cheap and picks
# up changed options. Arguments up to `--` go to cmake, the rest name the
# targets to build (all of them when none is named).
build_course() {
    local dir=$1
    shift
    local options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}

# Starts a private X server on a display number it picks itself (so no other
# session's display is ever used), exports DISPLAY, and stops the script if
# the server does not come up. Its log goes to $1.
start_display() {
    local log=$1
    local dir number=
    dir=$(mktemp -d /tmp/capacitores-display.XXXXXX)
    mkfifo "$dir/number"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$dir/number" >"$log" 2>&1 &
    capacitores_xvfb=$!
    # The server writes its display number once it accepts connections; it
    # closes the pipe without a number when it fails.
    read -r -t 20 number <"$dir/number" || true
    rm -rf "$dir"
    if [ -z "$number" ]; then
        echo "The X server (Xvfb) did not start; the end of its log, $log:" >&2
        tail -n 20 "$log" >&2
        return 1
    fi
    export DISPLAY=:$number
}

# Starts openbox on the display and waits until it answers as the window
# manager (wmctrl -m), for at most ten seconds. Its log goes to $1.
start_window_manager() {
    local log=$1
    openbox >"$log" 2>&1 &
    capacitores_wm=$!
    local tries
    for tries in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        if ! kill -0 "$capacitores_wm" 2>/dev/null; then
            echo "The window manager (openbox) ended at start; the end of its log, $log:" >&2
            tail -n 20 "$log" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "The window manager (openbox) did not answer within $((tries / 10)) s; the end of its log, $log:" >&2
    tail -n 20 "$log" >&2
    return 1
}

# Stops the window manager start_window_manager started.
stop_window_manager() {
    [ -n "${capacitores_wm:-}" ] || return 0
    kill "$capacitores_wm" 2>/dev/null
    wait "$capacitores_wm" 2>/dev/null || true
    capacitores_wm=
}

# Stops what start_display and start_window_manager started.
stop_display() {
    [ -n "${capacitores_wm:-}" ] && kill "$capacitores_wm" 2>/dev/null
    [ -n "${capacitores_xvfb:-}" ] && kill "$capacitores_xvfb" 2>/dev/null
    wait 2>/dev/null || true
}
