#!/usr/bin/env bash
# Rebuilds assets/Data/woorden*.txt from the sources. Not part of the normal build or of CI:
# the committed lists are what the game uses; this is for changing them.
# Needs the Debian packages and npm packages of sources.txt at the versions recorded there:
# the Debian ones are installed here when missing (as root), the npm ones fetched into a
# temporary folder. Any other version stops the rebuild, since it would give other lists.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

fail() {
    echo "rebuild.sh: $*" >&2
    exit 1
}

debs=() npms=()
while read -r kind name version sum; do
    case "$kind" in
        deb) debs+=("$name=$version") ;;
        npm) npms+=("$name@$version=$sum") ;;
        '' | '#'*) ;;
        *) fail "sources.txt: unknown kind '$kind'" ;;
    esac
done <"$here/sources.txt"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for deb in "${debs[@]}"; do
    installed "${deb%%=*}" || missing+=("$deb")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "cannot install ${missing[*]}: the recorded versions of sources.txt"
fi
for deb in "${debs[@]}"; do
    name="${deb%%=*}" want="${deb#*=}"
    have="$(dpkg-query -W -f='${Version}' "$name")"
    [ "$have" = "$want" ] ||
        fail "$name is $have, the lists were built from $want (sources.txt): install that version, or record the new one there after reviewing the lists it gives"
    # dpkg --verify names each changed file, but exits 0 all the same.
    changed="$(dpkg --verify "$name")"
    [ -z "$changed" ] || fail "$name: installed files differ from the package: $changed"
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for npm in "${npms[@]}"; do
    spec="${npm%=*}" want="${npm##*=}"
    tarball="$(cd "$tmp" && npm pack --silent "$spec")"
    have="$(sha256sum "$tmp/$tarball" | cut -d' ' -f1)"
    [ "$have" = "$want" ] ||
        fail "$spec: the tarball's SHA256 is $have, sources.txt records $want"
    mkdir -p "$tmp/${spec%@*}"
    tar -xzf "$tmp/$tarball" -C "$tmp/${spec%@*}"
done

python3 "$here/build_wordlists.py" \
    --wdutch /usr/share/dict/dutch \
    --zxcvbn "$tmp/@zxcvbn-ts/language-nl-be/package/src" \
    --naughty "$tmp/naughty-words/package/nl.json" \
    --freedict-index /usr/share/dictd/freedict-nld-eng.index \
    --freedict-dict /usr/share/dictd/freedict-nld-eng.dict.dz \
    "$@"
