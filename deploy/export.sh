#!/usr/bin/env bash
# deploy/export.sh [--force] DEST
# Writes what judging systems without CMake take: DEST/output_validator/, a
# problem package's output validator (checker-icpc as one source file and a
# POSIX build script that makes `run`, nothing else),
# DEST/answer_validators/checker-answer/, the package's answer validator in the
# same form (checker-answer-icpc), DEST/output_visualizer/, the package's output
# visualizer in the same form (checker-visualizer), and DEST/checker-cms,
# statically linked, as CMS asks of a checker. A folder of these that holds
# anything else than what an earlier export wrote is left alone, and the export
# refused, unless --force is given; other answer validators beside
# checker-answer/ are never touched.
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

# What an earlier export wrote into FOLDER: the build script and SOURCE with its banner.
earlier_export() {  # earlier_export FOLDER SOURCE
    [ -d "$1" ] && [ "$(ls -A "$1" | sort | tr '\n' ' ')" = "build $2 " ] &&
        head -n 1 "$1/$2" | grep -qF "$banner"
}

validator="$dest/output_validator"
answers="$dest/answer_validators/checker-answer"
visualizer="$dest/output_visualizer"
for folder_and_source in "$validator checker-icpc.cpp" "$answers checker-answer-icpc.cpp" \
    "$visualizer checker-visualizer.cpp"; do
    set -- $folder_and_source
    if [ -e "$1" ] && ! $force && ! earlier_export "$1" "$2"; then
        echo "deploy/export.sh: $1 holds more than an earlier export wrote; left as it is (--force replaces it)" >&2
        exit 1
    fi
done
mkdir -p "$dest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A validator folder: EXECUTABLE as one source file and a build script that makes `run`.
write_validator() {  # write_validator FOLDER EXECUTABLE SOURCE WHAT
    local folder=$1 source=$3
    rm -rf "$folder"
    mkdir -p "$folder"
    python3 "$root/deploy/amalgamate.py" "$2" "$folder/$source"
    cat >"$folder/build" <<SCRIPT
#!/bin/sh
# Builds the $4 \`run\` from the one source file beside this script.
# Linked statically where the static libraries are at hand: a judging system may
# build it in one root and run it in another that holds another C++ runtime,
# and a static \`run\` starts in half the time.
set -e
cd "\$(dirname "\$0")"
\${CXX:-g++} -std=gnu++17 -O2 -c -o run.o $source
if ! \${CXX:-g++} -static -o run run.o 2>/dev/null; then
    echo "build: no static C++ libraries here, so run is linked dynamically" >&2
    \${CXX:-g++} -o run run.o
fi
rm -f run.o
SCRIPT
    chmod +x "$folder/build"
}
write_validator "$validator" checker-icpc checker-icpc.cpp "output validator"
write_validator "$answers" checker-answer-icpc checker-answer-icpc.cpp "answer validator"
write_validator "$visualizer" checker-visualizer checker-visualizer.cpp "output visualizer"

python3 "$root/deploy/amalgamate.py" checker-cms "$work/checker-cms.cpp"
"${CXX:-g++}" -std=c++17 -O2 -static -o "$dest/checker-cms" "$work/checker-cms.cpp"
echo "wrote $validator/, $answers/, $visualizer/ and $dest/checker-cms"
