#!/usr/bin/env bash
# Regenerates every picture of the course from its committed sources.
#
#   assets/photos/NAME.pov    POV-Ray scene; its first line reads "// size W H"
#                             and it renders to assets/photos/NAME.png at W x H
#                             and to NAME@3x.png at three times that size, the
#                             copy figures take their photographs from when
#                             the course is zoomed
#   assets/figures/NAME.svg   drawing or composition (it may embed the photos
#                             with <image href="../photos/NAME.png"> directly
#                             under its root); renders to NAME.png at its own
#                             size and NAME@2x.png at twice that size
#   assets/icons/NAME.svg     same as the figures
#
# The rendered PNGs are committed, so building the program never needs the
# renderers. Options:
#   --no-photos        skip the POV-Ray stage (compose from the committed photos)
#   --only PATTERN     only sources whose base name matches the shell PATTERN
#   --out DIR          write the figures' PNGs to DIR instead of beside the SVGs
#   --assets DIR       take the sources from DIR instead of the project's assets
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets="$root/assets"
photos=1
only='*'
out=''
while [ $# -gt 0 ]; do
  case "$1" in
    --no-photos) photos=0 ;;
    --only) only="$2"; shift ;;
    --out) out="$2"; shift ;;
    --assets) assets=$(cd "$2" && pwd); shift ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    *) echo "regenerate-art: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# 1. Photographs.
# One thread: POV-Ray's anti-aliasing jitter follows the order in which its
# threads take the blocks of the picture, so only a one-thread render comes
# out the same pixel for pixel every time. (The committed 1x photographs were
# rendered with two threads: a new render differs from them in a few per
# cent of the pixels by up to 10/255. Keep them unless their scene changed.)
render_photo() {
  local name=$1 file=$2 w=$3 h=$4
  echo "render  photos/$file (${w}x${h})"
  (cd "$assets/photos" && povray +I"$name.pov" +O"$file" +W"$w" +H"$h" \
      +A0.1 +AM2 +R3 +Q9 -D -P +FN8 +WT1 Output_Alpha=off +L"$assets/photos" \
      >"/tmp/povray-$file.log" 2>&1) || {
    echo "regenerate-art: povray failed on $name.pov, see /tmp/povray-$file.log" >&2
    exit 1
  }
  # Drop the render date and similar notes, so that an unchanged scene
  # gives an unchanged file.
  python3 - "$assets/photos/$file" <<'PY'
import struct, sys
path = sys.argv[1]
data = open(path, 'rb').read()
out, pos = [data[:8]], 8
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    if kind not in (b'tIME', b'tEXt', b'zTXt', b'iTXt'):
        out.append(data[pos:pos + 12 + n])
    pos += 12 + n
open(path, 'wb').write(b''.join(out))
PY
}
if [ "$photos" = 1 ]; then
  if command -v povray >/dev/null 2>&1; then
    for scene in "$assets"/photos/*.pov; do
      [ -e "$scene" ] || continue
      name=$(basename "$scene" .pov)
      # shellcheck disable=SC2053
      [[ $name == $only ]] || continue
      read -r _ _ w h < <(head -n 1 "$scene")
      render_photo "$name" "$name.png" "$w" "$h"
      render_photo "$name" "$name@3x.png" $((3 * w)) $((3 * h))
    done
  else
    echo "regenerate-art: povray is not installed (apt-get install povray);" \
         "keeping the committed photographs and composing from them" >&2
  fi
fi

# 2. Drawings and compositions.
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "regenerate-art: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi
svg_size() {
  # Width and height of the root <svg> element, in pixels.
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(int(float(root.get('width'))), int(float(root.get('height'))))
PY
}
inline_images() {
  # The SVG with every relative PNG reference replaced by a data: URI;
  # a missing picture is an error rather than a silent blank.
  python3 - "$1" <<'PY'
import base64, os, re, sys
path = sys.argv[1]
base = os.path.dirname(os.path.abspath(path))
text = open(path, encoding='utf-8').read()
def inline(m):
    ref = m.group(2)
    if ref.startswith('data:') or not ref.lower().endswith('.png'):
        return m.group(0)
    file = os.path.normpath(os.path.join(base, ref))
    if not os.path.isfile(file):
        sys.exit(f'regenerate-art: {os.path.basename(path)} embeds missing {ref}')
    data = base64.b64encode(open(file, 'rb').read()).decode('ascii')
    return f'{m.group(1)}"data:image/png;base64,{data}"'
sys.stdout.write(re.sub(r'((?:xlink:)?href=)"([^"]*)"', inline, text))
PY
}
for svg in "$assets"/figures/*.svg "$assets"/icons/*.svg; do
  [ -e "$svg" ] || continue
  name=$(basename "$svg" .svg)
  # shellcheck disable=SC2053
  [[ $name == $only ]] || continue
  dir=${out:-$(dirname "$svg")}
  mkdir -p "$dir"
  read -r w h < <(svg_size "$svg")
  kind=$(basename "$(dirname "$svg")")
  # Figures are 24-bit pictures on white; icons keep their transparency.
  bg=(); [ "$kind" = figures ] && bg=(-b white)
  echo "draw    $kind/$name.png (${w}x${h}, and @2x)"
  # librsvg refuses to load files outside the SVG's own folder, so the
  # photographs referenced as ../photos/NAME.png are inlined first.
  inlined=$(mktemp)
  if ! inline_images "$svg" >"$inlined"; then rm -f "$inlined"; exit 1; fi
  rsvg-convert -w "$w" -h "$h" "${bg[@]}" -o "$dir/$name.png" "$inlined" &&
    rsvg-convert -w $((2 * w)) -h $((2 * h)) "${bg[@]}" -o "$dir/$name@2x.png" "$inlined" ||
    { rm -f "$inlined"; echo "regenerate-art: rsvg-convert failed on $name.svg" >&2; exit 1; }
  rm -f "$inlined"
done
