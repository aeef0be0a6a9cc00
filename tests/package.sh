#!/usr/bin/env bash
# The Debian package installs with apt, starts, and removes without a trace.
# Changes the system, so it runs only as root with apt; otherwise it skips.
set -euo pipefail
build=$1
skip=77
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "skipped: needs root, apt-get and dpkg-shlibdeps"
    exit $skip
fi
if dpkg-query -W -f='${Status}' capacitores 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a capacitores package is already installed here"
    exit $skip
fi

work=$(mktemp -d /tmp/capacitores-deb.XXXXXX)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    if dpkg-query -W -f='${Status}' capacitores 2>/dev/null | grep -q 'install ok installed'; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q capacitores >/dev/null </dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(echo "$work"/capacitores_*.deb)
[ -f "$deb" ] || { echo "cpack made no .deb"; exit 1; }
dpkg-deb -I "$deb" | grep -E 'Package|Version|Depends'

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q --no-install-recommends "$deb" </dev/null >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
for f in /usr/bin/capacitores /usr/share/applications/capacitores.desktop \
         /usr/share/icons/hicolor/32x32/apps/capacitores.png \
         /usr/share/icons/hicolor/scalable/apps/capacitores.svg \
         /usr/share/metainfo/br.edu.capacitores.metainfo.xml; do
    [ -e "$f" ] || { echo "the package did not install $f"; exit 1; }
done

# Start the installed program and close its main page as a user would.
if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v wmctrl >/dev/null; then
    (cd / && exec env -u QT_QPA_PLATFORM capacitores) &
    pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^CAPACITORES$' | head -n1)
    [ -n "$win" ] || { echo "the installed program showed no main page"; exit 1; }
    sleep 0.3
    wmctrl -i -c "$win"
    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; exit 1; }
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || { echo "the installed program ended with status $status"; exit 1; }
    echo "started and closed with status 0"
else
    QT_QPA_PLATFORM=offscreen timeout 5 capacitores && true
    status=$?
    # Nobody closes the main page here: the timeout ending it is the good case.
    [ "$status" -eq 124 ] || { echo "the installed program ended early, status $status"; exit 1; }
fi

apt-get purge -y -q capacitores </dev/null >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
for f in /usr/bin/capacitores /usr/share/applications/capacitores.desktop \
         /usr/share/metainfo/br.edu.capacitores.metainfo.xml; do
    [ ! -e "$f" ] || { echo "removing the package left $f"; exit 1; }
done
echo "installed, started and removed cleanly"
