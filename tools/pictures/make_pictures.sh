#!/usr/bin/env bash
# Rebuilds every picture of assets/Beeld: the 25 paintings, the banner, the
# closing picture and the maker's logo. Deterministic: the same tools give the
# same files.
#   bash tools/pictures/make_pictures.sh [output folder, default assets/Beeld]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/assets/Beeld}
build=${ZARVEL_PICTURES_BUILD:-$root/build-pictures-tool}

# /usr/bin/convert, not whatever comes first on PATH: only ImageMagick's own
# convert knows the options below.
convert=/usr/bin/convert
if ! [ -x "$convert" ]; then
  echo "ImageMagick is needed: apt-get install -y imagemagick" >&2
  exit 1
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" > /dev/null

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$build/make_pictures" "$work"

for f in "$work"/orv*.jpg; do
  cp "$f" "$out/"
done
# The GIFs are drawn in flat colours, so 256 colours without dithering keep
# every edge clean.
for png in "$work"/*.png; do
  [ -e "$png" ] || continue
  "$convert" "$png" +dither -colors 256 -strip "$out/$(basename "$png" .png).gif"
done
echo "Pictures written to $out"
