#!/usr/bin/env bash
# deploy/export.sh [--force] [--] DEST
# Writes what judging systems without CMake take: DEST/output_validator/, a
# problem package's output validator (checker-icpc as one source file and a
# POSIX build script that makes `run`, nothing else),
# DEST/answer_validators/checker-answer/, the package's answer validator in the
# same form (checker-answer-icpc), DEST/output_visualizer/, the package's output
# visualizer in the same form (checker-visualizer), and DEST/checker-cms,
# statically linked, as CMS asks of a checker, with a mark that tells it from
# any other program. Each of these is replaced only where an earlier export
# wrote it: a folder that holds anything else than the build script and the
# source as the export starts them, a checker-cms without the mark, or a link
# in place of either is left alone and the export refused, unless --force is
# given. Nothing else in DEST is touched, the jury's answer validators beside
# checker-answer/ included. Everything is built aside first, so a failed build
# leaves DEST as it was. A DEST that starts with '-' comes after --; --help
# prints the usage line, and a bad call the usage on standard error, exit 2.
set -euo pipefail
usage="usage: deploy/export.sh [--force] [--] DEST"
force=false
options=true
operands=()
for arg in "$@"; do
    if $options; then
        case $arg in
            --) options=false; continue ;;
            --force) force=true; continue ;;
            -h | --help) printf '%s\n' "$usage"; exit 0 ;;
            -*) printf 'deploy/export.sh: unknown option %s\n%s\n' "$arg" "$usage" >&2; exit 2 ;;
        esac
    fi
    operands+=("$arg")
done
[ "${#operands[@]}" -eq 1 ] && [ -n "${operands[0]}" ] || { printf '%s\n' "$usage" >&2; exit 2; }
dest=${operands[0]}
root=$(CDPATH='' cd -- "$(dirname -- "$0")/.." && pwd)
banner="// Generated from the checker's sources by deploy/amalgamate.py"
build_start=$'#!/bin/sh\n# Builds the '
mark="checker-cms, as deploy/export.sh writes it"

validator=$dest/output_validator
answers=$dest/answer_validators/checker-answer
visualizer=$dest/output_visualizer
cms=$dest/checker-cms

# Anything at PATH, a dangling link too.
present() {  # present PATH
    [ -e "$1" ] || [ -L "$1" ]
}

# A plain file, not a link, whose first bytes are START.
starts_with() {  # starts_with START FILE
    local first
    [ -f "$2" ] && [ ! -L "$2" ] || return 1
    first=$(head -c 200 -- "$2" | tr -d '\0')
    [[ $first == "$1"* ]]
}

# What an earlier export wrote as FOLDER: a folder, not a link, that holds the
# build script and SOURCE and nothing else. Names are counted, not listed, so
# that no name (one with a line feed in it) can pass for two.
own_folder() {  # own_folder SOURCE FOLDER
    local entries
    [ -d "$2" ] && [ ! -L "$2" ] || return 1
    shopt -s nullglob dotglob
    entries=("$2"/*)
    shopt -u nullglob dotglob
    [ "${#entries[@]}" -eq 2 ] && starts_with "$build_start" "$2/build" && starts_with "$banner" "$2/$1"
}

own_cms() {  # own_cms FILE
    [ -f "$1" ] && [ ! -L "$1" ] && grep -qaF -- "$mark" "$1"
}

refuse() {  # refuse MESSAGE
    printf 'deploy/export.sh: %s\n' "$1" >&2
    exit 1
}

# PATH may be replaced: nothing is there, what an earlier export wrote (as
# TEST tells), or anything under --force.
replaceable() {  # replaceable PATH TEST [ARGUMENT]
    local path=$1
    shift
    $force || ! present "$path" || "$@" "$path" ||
        refuse "$path was not written by an earlier export; left as it is (--force replaces it)"
}

# Run before anything is built, and again before anything is replaced, as the
# jury may have written in DEST while the export was building. DEST and
# answer_validators/ may be links to folders; they are never replaced.
check_dest() {
    local folder
    for folder in "$dest" "$dest/answer_validators"; do
        ! present "$folder" || [ -d "$folder" ] || refuse "$folder is not a folder; left as it is"
    done
    replaceable "$validator" own_folder checker-icpc.cpp
    replaceable "$answers" own_folder checker-answer-icpc.cpp
    replaceable "$visualizer" own_folder checker-visualizer.cpp
    replaceable "$cms" own_cms
}

check_dest
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

# A validator folder: EXECUTABLE as one source file and a build script that makes `run`.
write_validator() {  # write_validator FOLDER EXECUTABLE SOURCE WHAT
    local folder=$1 source=$3
    mkdir -- "$folder"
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
write_validator "$work/output_validator" checker-icpc checker-icpc.cpp "output validator"
write_validator "$work/checker-answer" checker-answer-icpc checker-answer-icpc.cpp "answer validator"
write_validator "$work/output_visualizer" checker-visualizer checker-visualizer.cpp "output visualizer"

python3 "$root/deploy/amalgamate.py" checker-cms "$work/checker-cms.cpp"
# The mark in a translation unit of its own: the source stays the one every
# system builds, and a defined object with external linkage is kept by the linker.
printf 'extern const char exportMark[];\nextern const char exportMark[] = "%s";\n' "$mark" >"$work/export_mark.cpp"
"${CXX:-g++}" -std=c++17 -O2 -static -o "$work/checker-cms" "$work/checker-cms.cpp" "$work/export_mark.cpp"
grep -qaF -- "$mark" "$work/checker-cms" || refuse "the linker dropped the mark from checker-cms; nothing written"

check_dest
mkdir -p -- "$dest/answer_validators"
# Only what check_dest let through is removed: an own folder or file, or with --force the one named.
replace() {  # replace BUILT PLACE
    rm -rf -- "$2"
    mv -- "$1" "$2"
}
replace "$work/output_validator" "$validator"
replace "$work/checker-answer" "$answers"
replace "$work/output_visualizer" "$visualizer"
replace "$work/checker-cms" "$cms"
printf '%s\n' "wrote $validator/, $answers/, $visualizer/ and $cms"
