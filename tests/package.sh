#!/usr/bin/env bash
# The Debian package holds the program with its menu entry, icons, manual
# pages, changelog and copyright file, says what it needs, passes lintian
# without errors or warnings, and its program starts from an unpacked copy.
# Where CI is set it is also installed with apt, started and removed; on
# anyone else's machine the test leaves the installed system alone.
set -euo pipefail
build=$1
version=$2
skip=77
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "skipped: needs dpkg-deb and dpkg-shlibdeps (Debian: dpkg-dev)"
    exit $skip
fi

work=$(mktemp -d /tmp/capacitores-deb.XXXXXX)
pid=
installed=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$installed" ] &&
        dpkg-query -W -f='${Status}' capacitores 2>/dev/null | grep -q 'install ok installed'; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -q capacitores >/dev/null </dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/capacitores_*.deb)
[ -f "$deb" ] || { echo "cpack made no .deb"; exit 1; }

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = capacitores ] || { echo "Package is '$(field Package)'"; exit 1; }
[ "$(field Version)" = "$version" ] || { echo "Version is '$(field Version)', not $version"; exit 1; }
[ "$(field Section)" = education ] || { echo "Section is '$(field Section)'"; exit 1; }
depends=$(field Depends)
for need in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins libqt6svg6 fonts-liberation2; do
    grep -qw -- "$need" <<<"$depends" || { echo "Depends lacks $need: $depends"; exit 1; }
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 4 ] || { echo "no extended description: $description"; exit 1; }
echo "$(field Package) $(field Version): $(head -n1 <<<"$description")"

# Contents.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for f in /usr/bin/capacitores /usr/bin/capacitores-gallery \
         /usr/share/applications/capacitores.desktop \
         /usr/share/applications/capacitores-professor.desktop \
         /usr/share/icons/hicolor/32x32/apps/capacitores.png \
         /usr/share/icons/hicolor/64x64/apps/capacitores.png \
         /usr/share/icons/hicolor/scalable/apps/capacitores.svg \
         /usr/share/metainfo/br.edu.capacitores.metainfo.xml \
         /usr/share/man/man1/capacitores.1.gz /usr/share/man/man1/capacitores-gallery.1.gz \
         /usr/share/doc/capacitores/changelog.gz /usr/share/doc/capacitores/copyright; do
    grep -qx -- "$f" "$work/contents" || { echo "the package lacks $f"; exit 1; }
done
grep -qE '^/usr/lib/([^/]+/)?capacitores/modules/capacitores-print\.so$' "$work/contents" ||
    { echo "the package lacks the printing module capacitores-print.so"; exit 1; }

# The program and the gallery start from an unpacked copy of the package.
root=$work/root
dpkg-deb -x "$deb" "$root"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/capacitores-gallery" --page 1 --out "$work/shot" >/dev/null
[ "$(head -c 4 "$work/shot/Form1.png" 2>/dev/null | tail -c 3)" = PNG ] ||
    { echo "the unpacked gallery drew no main page"; exit 1; }
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/capacitores" || status=$?
# Nobody closes the main page here: the timeout ending it is the good case.
[ "$status" -eq 124 ] || { echo "the unpacked program ended early, status $status"; exit 1; }
# The teacher's side works from it too, without a display: the key of a série.
DISPLAY= WAYLAND_DISPLAY= "$root/usr/bin/capacitores" --professor --gabarito 1234 \
    --pdf "$work/key.pdf" || { echo "the unpacked program wrote no key"; exit 1; }
[ "$(head -c 5 "$work/key.pdf")" = %PDF- ] || { echo "the unpacked program's key is no PDF"; exit 1; }
echo "the unpacked program and gallery start"

lintian_missing=
if command -v lintian >/dev/null; then
    # Errors and warnings fail; informational tags are printed for the record.
    lintian --info --fail-on error,warning "$deb" || { echo "lintian found errors or warnings"; exit 1; }
    echo "lintian: no errors, no warnings"
else
    lintian_missing=1
fi

if [ -z "${CI:-}" ]; then
    echo "not installed into this system (set CI=1 to install, start and remove it with apt)"
elif [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
    echo "skipped: installing the package needs root and apt-get"
    exit $skip
elif dpkg-query -W -f='${Status}' capacitores 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a capacitores package is already installed here"
    exit $skip
else
    export DEBIAN_FRONTEND=noninteractive
    installed=1
    apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "$deb" </dev/null >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log"; exit 1; }
    while read -r f; do
        [ -e "$f" ] || { echo "the package did not install $f"; exit 1; }
    done < <(grep -E '^/usr/(bin|lib|share)/.*[^/]$' "$work/contents")

    # Start the installed program and close its main page as a user would.
    if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v wmctrl >/dev/null; then
        (cd / && exec env -u QT_QPA_PLATFORM capacitores) &
        pid=$!
        win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^CAPACITORES$' | head -n1)
        [ -n "$win" ] || { echo "the installed program showed no main page"; exit 1; }
        sleep 0.3
        wmctrl -i -c "$win"
        timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; exit 1; }
        status=0
        wait "$pid" || status=$?
        pid=
        [ "$status" -eq 0 ] || { echo "the installed program ended with status $status"; exit 1; }
        echo "started and closed with status 0"
    else
        status=0
        QT_QPA_PLATFORM=offscreen timeout 5 capacitores || status=$?
        [ "$status" -eq 124 ] || { echo "the installed program ended early, status $status"; exit 1; }
    fi

    apt-get -o DPkg::Lock::Timeout=300 purge -y -q capacitores </dev/null >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
    installed=
    while read -r f; do
        [ ! -e "$f" ] || { echo "removing the package left $f"; exit 1; }
    done < <(grep -E '^/usr/(bin|lib|share)/.*[^/]$' "$work/contents")
    echo "installed, started and removed cleanly"
fi

if [ -n "$lintian_missing" ]; then
    echo "skipped: lintian is not installed (Debian: lintian); every other check passed"
    exit $skip
fi
