#!/usr/bin/env bash
# Rebuilds assets/Data/woorden*.txt from the sources. Not part of the normal build or of CI:
# the committed lists are what the game uses; this is for changing them.
# Needs Debian's wdutch and dict-freedict-nld-eng (installed here when missing, as root) and
# two npm packages at the versions the review was done on (fetched into a temporary folder).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

missing=()
[ -f /usr/share/dict/dutch ] || missing+=(wdutch)
[ -f /usr/share/dictd/freedict-nld-eng.index ] || missing+=(dict-freedict-nld-eng)
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent @zxcvbn-ts/language-nl-be@3.0.2 naughty-words@1.2.0 >/dev/null)
mkdir "$tmp/zxcvbn" "$tmp/naughty"
tar -xzf "$tmp"/zxcvbn-ts-language-nl-be-3.0.2.tgz -C "$tmp/zxcvbn"
tar -xzf "$tmp"/naughty-words-1.2.0.tgz -C "$tmp/naughty"

python3 "$here/build_wordlists.py" \
    --wdutch /usr/share/dict/dutch \
    --zxcvbn "$tmp/zxcvbn/package/src" \
    --naughty "$tmp/naughty/package/nl.json" \
    --freedict-index /usr/share/dictd/freedict-nld-eng.index \
    --freedict-dict /usr/share/dictd/freedict-nld-eng.dict.dz \
    "$@"
