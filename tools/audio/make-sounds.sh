#!/usr/bin/env bash
# Rebuilds the game's sounds in assets/Geluid from their sources here:
#   tamorel.abc -> tamorel.mid   (abc2midi, Debian package abcmidi)
#   applaus.py  -> applaus2.wav  (Python 3, standard library)
# With --check it also renders the tune through FluidSynth with the soundfont
# the program uses and prints sox's figures for both files (packages
# fluidsynth and sox), to judge level, clipping and length by measurement.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../assets/Geluid"
mkdir -p "$out"

abc2midi "$here/tamorel.abc" -o "$out/tamorel.mid" >/dev/null
python3 "$here/applaus.py" "$out/applaus2.wav"
echo "Wrote $out/tamorel.mid and $out/applaus2.wav"

if [ "${1:-}" = "--check" ]; then
  sf=/usr/share/sounds/sf2/TimGM6mb.sf2
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  # Gain as the program sets it.
  fluidsynth -ni -q -g 0.6 -r 44100 -F "$tmp/tamorel.wav" "$sf" "$out/tamorel.mid" >/dev/null
  for f in "$tmp/tamorel.wav" "$out/applaus2.wav"; do
    echo "== $(basename "$f")"
    sox "$f" -n stats 2>&1 | grep -E 'Pk lev|RMS lev|Flat factor|Length'
  done
fi
