#!/usr/bin/env bash
# `cmake --install` lays out the program as a desktop expects it: binary,
# menu entry, icons and software-centre description, each valid.
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/capacitores-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expect=(
    bin/capacitores
    share/applications/capacitores.desktop
    share/icons/hicolor/32x32/apps/capacitores.png
    share/icons/hicolor/scalable/apps/capacitores.svg
    share/metainfo/br.edu.capacitores.metainfo.xml
)
for f in "${expect[@]}"; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x "$prefix/bin/capacitores" ] || { echo "bin/capacitores is not executable"; exit 1; }

size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/capacitores.png")
[ "$size" = 32x32 ] || { echo "the 32x32 icon is $size"; exit 1; }

desktop-file-validate "$prefix/share/applications/capacitores.desktop"
grep -qx 'Categories=Education;Science;' "$prefix/share/applications/capacitores.desktop"
grep -qx 'Exec=capacitores' "$prefix/share/applications/capacitores.desktop"
grep -qx 'Icon=capacitores' "$prefix/share/applications/capacitores.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/br.edu.capacitores.metainfo.xml"
# Both languages of the description must survive installation.
grep -q '<p xml:lang="en">' "$prefix/share/metainfo/br.edu.capacitores.metainfo.xml"
echo "installed and valid"
