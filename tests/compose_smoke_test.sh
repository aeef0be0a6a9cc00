#!/usr/bin/env bash
# Composes a tiny figure that embeds a photograph through ../photos/ and
# checks that both renderings come out at the right size with the photograph
# visible in them, that a figure embedding a missing photograph fails and,
# where POV-Ray is installed, that a scene renders at 1x and at 3x.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/photos" "$tmp/figures"

# A 4x4 pure red PNG.
python3 - "$tmp/photos/x.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return (struct.pack('>I', len(data)) + kind + data
            + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
rows = b''.join(b'\0' + b'\xff\x00\x00' * 4 for _ in range(4))
png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 4, 4, 8, 2, 0, 0, 0))
       + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
open(sys.argv[1], 'wb').write(png)
PY

cat >"$tmp/figures/f.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
  <image href="../photos/x.png" x="0" y="0" width="20" height="10" preserveAspectRatio="none"/>
</svg>
EOF

"$root/tools/regenerate-art.sh" --no-photos --assets "$tmp" >/dev/null

# Size and centre pixel of a PNG rendered by rsvg-convert (8-bit RGB or RGBA).
check() {
  python3 - "$1" "$2" "$3" <<'PY'
import struct, sys, zlib
path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, 'rb').read()
if data[:8] != b'\x89PNG\r\n\x1a\n':
    sys.exit(f'{path}: not a PNG')
pos, idat = 8, b''
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    pos += 12 + n
    if kind == b'IHDR':
        w, h, depth, colour = struct.unpack('>IIBB', body[:10])
    elif kind == b'IDAT':
        idat += body
if (w, h) != (want_w, want_h):
    sys.exit(f'{path}: {w}x{h}, expected {want_w}x{want_h}')
bpp = {2: 3, 6: 4}[colour]
raw, stride, prev = zlib.decompress(idat), w * bpp, bytearray(w * bpp)
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - bpp] if x >= bpp else 0
        b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
        if f == 4:
            p = a + b - c
            a = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else (b if abs(p - b) <= abs(p - c) else c)
        line[x] = (line[x] + [0, a, b, (a + b) // 2, a][f]) & 255
    prev = line
    if y == h // 2:
        r, g, b_ = line[(w // 2) * bpp:(w // 2) * bpp + 3]
        if not (r > 200 and g < 50 and b_ < 50):
            sys.exit(f'{path}: centre pixel is {r},{g},{b_}, the photograph is missing')
PY
}
check "$tmp/figures/f.png" 20 10
check "$tmp/figures/f@2x.png" 40 20

# A figure whose photograph is missing must not render as a blank.
sed 's#x\.png#gone.png#' "$tmp/figures/f.svg" >"$tmp/figures/g.svg"
if "$root/tools/regenerate-art.sh" --no-photos --assets "$tmp" --only g >/dev/null 2>&1; then
  echo "compose_smoke_test: a missing photograph was not reported" >&2
  exit 1
fi
# Where POV-Ray is installed, a scene renders at its size and at three times
# its size.
if command -v povray >/dev/null 2>&1; then
  cat >"$tmp/photos/ball.pov" <<'EOF'
// size 8 6
camera { location <0, 0, -3> look_at <0, 0, 0> }
light_source { <2, 4, -3> color rgb 1 }
sphere { 0, 1 pigment { color rgb <1, 0, 0> } }
EOF
  "$root/tools/regenerate-art.sh" --assets "$tmp" --only ball >/dev/null
  for want in "ball.png 8 6" "ball@3x.png 24 18"; do
    # shellcheck disable=SC2086 # a name and two numbers
    set -- $want
    python3 - "$tmp/photos/$1" "$2" "$3" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
w, h = struct.unpack('>II', data[16:24])
if (w, h) != (int(sys.argv[2]), int(sys.argv[3])):
    sys.exit(f'{sys.argv[1]}: {w}x{h}, expected {sys.argv[2]}x{sys.argv[3]}')
PY
  done
else
  echo "compose_smoke_test: povray is not installed; the photographs' renders are not tried"
fi
echo "compose_smoke_test: ok"
