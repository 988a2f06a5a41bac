#!/usr/bin/env bash
# deploy/export.sh [--force] DEST
# Writes what judging systems without CMake take: DEST/output_validator/, a
# problem package's output validator (checker-icpc as one source file and a
# POSIX build script that makes `run`, nothing else), and DEST/checker-cms,
# statically linked, as CMS asks of a checker. An output_validator/ that holds
# anything else than what an earlier export wrote is left alone, and the export
# refused, unless --force is given.
set -euo pipefail
usage="usage: deploy/export.sh [--force] DEST"
force=false
dest=
for arg in "$@"; do
    case $arg in
        --force) force=true ;;
        *) [ -z "$dest" ] || { echo "$usage" >&2; exit 2; }; dest=$arg ;;
    esac
done
[ -n "$dest" ] || { echo "$usage" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
banner="// Generated from the checker's sources by deploy/amalgamate.py"

# What an earlier export wrote: the two files, the source with its banner.
earlier_export() {
    [ -d "$1" ] && [ "$(ls -A "$1" | sort | tr '\n' ' ')" = "build checker-icpc.cpp " ] &&
        head -n 1 "$1/checker-icpc.cpp" | grep -qF "$banner"
}

validator="$dest/output_validator"
if [ -e "$validator" ] && ! $force && ! earlier_export "$validator"; then
    echo "deploy/export.sh: $validator holds more than an earlier export wrote; left as it is (--force replaces it)" >&2
    exit 1
fi
mkdir -p "$dest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -rf "$validator"
mkdir -p "$validator"
python3 "$root/deploy/amalgamate.py" "$root/icpc/main.cpp" "$validator/checker-icpc.cpp"
cat >"$validator/build" <<'SCRIPT'
#!/bin/sh
# Builds the output validator `run` from the one source file beside this script.
# Linked statically where the static libraries are at hand: a judging system may
# build it in one root and run it in another that holds another C++ runtime,
# and a static `run` starts in half the time.
set -e
cd "$(dirname "$0")"
${CXX:-g++} -std=gnu++17 -O2 -c -o run.o checker-icpc.cpp
if ! ${CXX:-g++} -static -o run run.o 2>/dev/null; then
    echo "build: no static C++ libraries here, so run is linked dynamically" >&2
    ${CXX:-g++} -o run run.o
fi
rm -f run.o
SCRIPT
chmod +x "$validator/build"

python3 "$root/deploy/amalgamate.py" "$root/cms/main.cpp" "$work/checker-cms.cpp"
"${CXX:-g++}" -std=c++17 -O2 -static -o "$dest/checker-cms" "$work/checker-cms.cpp"
echo "wrote $validator/ and $dest/checker-cms"
