#!/usr/bin/env bash
# Installs what is missing, builds the course into build/ and starts it.
# Only the program and the gallery are built; ./test.sh builds the rest.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages "${capacitores_packages[@]}"
build_course build -- capacitores capacitores-gallery

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: rendering every page to PNG instead (capacitores-gallery)."
    where=$(./build/capacitores-gallery --out gallery)
    echo "The pages are in $where (Form1.png, Form2.png …)"
    exit 0
fi
exec ./build/capacitores
