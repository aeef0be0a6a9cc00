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
    share/applications/capacitores-professor.desktop
    share/icons/hicolor/32x32/apps/capacitores.png
    share/icons/hicolor/scalable/apps/capacitores.svg
    share/metainfo/br.edu.capacitores.metainfo.xml
    share/man/man1/capacitores.1.gz
    share/man/man1/capacitores-gallery.1.gz
    share/doc/capacitores/changelog.gz
    share/doc/capacitores/copyright
)
for f in "${expect[@]}"; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x "$prefix/bin/capacitores" ] || { echo "bin/capacitores is not executable"; exit 1; }
# The printing module, which the program loads the first time it prints,
# lies where the program looks for it: in a folder of its own under the
# library folder, named from the program's folder.
module=$(cd "$prefix" && find . -name 'capacitores-print.so' -printf '%P\n')
[ -n "$module" ] || { echo "not installed: the printing module capacitores-print.so"; exit 1; }
grep -qaF "../$(dirname "$module")" "$prefix/bin/capacitores" ||
    { echo "the program does not look for its printing module in $(dirname "$module")"; exit 1; }
# It is a plugin offering the version of the printing interface the program
# asks for.
iid=$(grep -aoE 'br\.edu\.capacitores\.SheetPrinter/[0-9]+' "$prefix/bin/capacitores" | head -n1)
[ -n "$iid" ] || { echo "the program names no printing interface"; exit 1; }
grep -qaF "$iid" "$prefix/$module" || { echo "the printing module does not offer $iid"; exit 1; }

# The teacher's window prints through the same module: there is no other.
[ -z "$(cd "$prefix" && find . -name 'capacitores-*print*.so' ! -name 'capacitores-print.so')" ] ||
    { echo "a second printing module is installed"; exit 1; }

size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/capacitores.png")
[ "$size" = 32x32 ] || { echo "the 32x32 icon is $size"; exit 1; }

desktop-file-validate "$prefix/share/applications/capacitores.desktop"
grep -qx 'Categories=Education;Science;' "$prefix/share/applications/capacitores.desktop"
grep -qx 'Exec=capacitores' "$prefix/share/applications/capacitores.desktop"
grep -qx 'Icon=capacitores' "$prefix/share/applications/capacitores.desktop"
# The teacher's entry opens the teacher's window with the files dropped on it.
desktop-file-validate "$prefix/share/applications/capacitores-professor.desktop"
grep -qx 'Exec=capacitores --professor %F' "$prefix/share/applications/capacitores-professor.desktop"
grep -qx 'Icon=capacitores' "$prefix/share/applications/capacitores-professor.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/br.edu.capacitores.metainfo.xml"
# Both languages of the description must survive installation.
grep -q '<p xml:lang="en">' "$prefix/share/metainfo/br.edu.capacitores.metainfo.xml"
# Each program's manual page names every option its --help lists.
for program in capacitores capacitores-gallery; do
    man=$(gzip -dc "$prefix/share/man/man1/$program.1.gz" | sed 's/\\-/-/g')
    options=$("$prefix/bin/$program" --help | grep -oE '^ +-[^ ]+(, --[^ ]+)?' | tr -d ' ,' |
        sed 's/--/ --/' | tr ' ' '\n' | grep .)
    [ -n "$options" ] || { echo "$program --help lists no options"; exit 1; }
    for option in $options; do
        grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$man" ||
            { echo "the manual page of $program lacks $option"; exit 1; }
    done
done
# The menu entry's second action starts the course full screen.
grep -qx 'Exec=capacitores --fullscreen' "$prefix/share/applications/capacitores.desktop"
# The copyright file names each licence of the tree.
for licence in GPL-3.0-or-later CC-BY-SA-4.0 CC0-1.0; do
    grep -q "^License: $licence\$" "$prefix/share/doc/capacitores/copyright" ||
        { echo "the copyright file has no $licence paragraph"; exit 1; }
done
echo "installed and valid"
