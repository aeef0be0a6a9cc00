# Shared set-up of ./run.sh and ./test.sh: installs what is missing (Debian or
# Ubuntu, as root), then configures and builds into build/. Sourced, not run.

capacitores_packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev qt6-qpa-plugins
    fonts-liberation2
)
capacitores_test_packages=(
    xvfb xauth openbox dbus-x11 xdotool wmctrl x11-utils imagemagick
    desktop-file-utils appstream dpkg-dev file poppler-utils
    python3 python3-pyatspi at-spi2-core librsvg2-bin
    clang libclang-rt-14-dev reuse lintian
)
capacitores_bench_packages=(
    xvfb x11-utils libxcb1-dev libbenchmark-dev
)

# Installs the given Debian packages where any is missing.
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
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q </dev/null
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# Configures (once) and builds a build folder; extra arguments go to cmake.
build_course() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
