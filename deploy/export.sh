#!/usr/bin/env bash
# deploy/export.sh [--force] [--only SYSTEM] [--] DEST
# Writes one folder for each judging system, each with a README.txt of what to
# copy where and the lines to set (the files of deploy/export_files/):
#   DEST/icpc/     a problem package's output_validator/,
#                  answer_validators/checker-answer/ and output_visualizer/,
#                  each one source file and a POSIX build script that makes
#                  `run`, nothing else;
#   DEST/cms/      checker-cms, statically linked, as CMS asks of a manager;
#   DEST/dmoj/     checker-dmoj.cpp and its init.yml;
#   DEST/ejudge/   checker, statically linked;
#   DEST/windows/  every executable, built statically by MinGW-w64 where
#                  x86_64-w64-mingw32-g++-posix (or $MINGW_CXX) is at hand,
#                  else their single files and the command that builds them.
# --only SYSTEM writes one of them; --only icpc writes its three folders straight
# into DEST, a problem package, beside the jury's own answer validators.
# Each folder and file is replaced only where an earlier export wrote it: a
# folder that holds anything else than what the export puts there, a file
# other than the export's own (a README.txt or init.yml other than the one it
# copies, the jury's filled-in one too; a source without the generated first
# line; an executable without the mark the export builds into it), or a link
# in place of either is left alone and the export refused, unless --force is
# given. Nothing else in DEST is touched.
# Everything is built aside first, so a failed build leaves DEST as it was. A
# DEST that starts with '-' comes after --; --help prints the usage line, and a
# bad call the usage on standard error, exit 2.
set -euo pipefail
usage="usage: deploy/export.sh [--force] [--only icpc|cms|dmoj|ejudge|windows] [--] DEST"
bad_call() {  # bad_call [MESSAGE]
    [ $# -eq 0 ] || printf 'deploy/export.sh: %s\n' "$1" >&2
    printf '%s\n' "$usage" >&2
    exit 2
}
force=false
only=""
options=true
operands=()
while [ $# -gt 0 ]; do
    arg=$1
    shift
    if $options; then
        case $arg in
            --) options=false; continue ;;
            --force) force=true; continue ;;
            --only)
                [ $# -gt 0 ] && [ -z "$only" ] || bad_call
                case $1 in
                    icpc | cms | dmoj | ejudge | windows) only=$1 ;;
                    *) bad_call "unknown system $1" ;;
                esac
                shift
                continue
                ;;
            -h | --help) printf '%s\n' "$usage"; exit 0 ;;
            -*) bad_call "unknown option $arg" ;;
        esac
    fi
    operands+=("$arg")
done
[ "${#operands[@]}" -eq 1 ] && [ -n "${operands[0]}" ] || bad_call
dest=${operands[0]}
root=$(CDPATH='' cd -- "$(dirname -- "$0")/.." && pwd)
files=$root/deploy/export_files
executables=()
for list in "$root"/deploy/sources/*.txt; do
    list=${list##*/}
    executables+=("${list%.txt}")
done
mingw=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
banner="// Generated from the checker's sources by deploy/amalgamate.py"
build_start=$'#!/bin/sh\n# Builds the '
written=", as deploy/export.sh writes it"

if [ -n "$only" ]; then
    systems=("$only")
else
    systems=(icpc cms dmoj ejudge windows)
fi
# Folders the export writes in but never replaces: they may be links to folders.
containers=("$dest")
if [ "$only" = icpc ]; then
    icpc=$dest
    icpc_readme=false
else
    icpc=$dest/icpc
    icpc_readme=true
    containers+=("$icpc")
fi
containers+=("$icpc/answer_validators")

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

# An executable the export built: the mark with its name is in its bytes.
own_executable() {  # own_executable FILE
    [ -f "$1" ] && [ ! -L "$1" ] && grep -qaF -- "${1##*/}$written" "$1"
}

# What the export writes under PATH's name; a README.txt or init.yml as it
# copies it from TEMPLATES, so that one the jury filled in is never lost.
own_entry() {  # own_entry TEMPLATES PATH
    case ${2##*/} in
        build) starts_with "$build_start" "$2" ;;
        *.cpp) starts_with "$banner" "$2" ;;
        README.txt | init.yml) [ -f "$2" ] && [ ! -L "$2" ] && cmp -s -- "$2" "$files/$1/${2##*/}" ;;
        *) own_executable "$2" ;;
    esac
}

# What an earlier export wrote as FOLDER: a folder, not a link, that holds the
# NAMEs, each as the export writes it, and nothing else. Names are counted,
# not listed, so that no name (one with a line feed in it) can pass for two.
own_folder() {  # own_folder TEMPLATES NAME... FOLDER
    local templates=$1 folder=${!#} entries name
    shift
    [ -d "$folder" ] && [ ! -L "$folder" ] || return 1
    shopt -s nullglob dotglob
    entries=("$folder"/*)
    shopt -u nullglob dotglob
    [ "${#entries[@]}" -eq $(($# - 1)) ] || return 1
    for name in "${@:1:$#-1}"; do
        own_entry "$templates" "$folder/$name" || return 1
    done
}

# The executables or, where no MinGW-w64 built them, their single files.
own_windows() {  # own_windows FOLDER
    own_folder windows README.txt "${executables[@]/%/.exe}" "$1" ||
        own_folder windows-sources README.txt "${executables[@]/%/.cpp}" "$1"
}

refuse() {  # refuse MESSAGE
    printf 'deploy/export.sh: %s\n' "$1" >&2
    exit 1
}

# PATH may be replaced: nothing is there, what an earlier export wrote (as
# TEST tells), or anything under --force.
replaceable() {  # replaceable PATH TEST [ARGUMENT...]
    local path=$1
    shift
    $force || ! present "$path" || "$@" "$path" ||
        refuse "$path was not written by an earlier export; left as it is (--force replaces it)"
}

check_icpc() {
    replaceable "$icpc/output_validator" own_folder icpc build checker-icpc.cpp
    replaceable "$icpc/answer_validators/checker-answer" own_folder icpc build checker-answer-icpc.cpp
    replaceable "$icpc/output_visualizer" own_folder icpc build checker-visualizer.cpp
    ! $icpc_readme || replaceable "$icpc/README.txt" own_entry icpc
}
check_cms() { replaceable "$dest/cms" own_folder cms checker-cms README.txt; }
check_dmoj() { replaceable "$dest/dmoj" own_folder dmoj checker-dmoj.cpp init.yml README.txt; }
check_ejudge() { replaceable "$dest/ejudge" own_folder ejudge checker README.txt; }
check_windows() { replaceable "$dest/windows" own_windows; }

# Run before anything is built, and again before anything is replaced, as the
# jury may have written in DEST while the export was building.
check_dest() {
    local folder system
    for folder in "${containers[@]}"; do
        ! present "$folder" || [ -d "$folder" ] || refuse "$folder is not a folder; left as it is"
    done
    for system in "${systems[@]}"; do
        "check_$system"
    done
}

check_dest
work=$(mktemp -d)
# The builds in the background are waited for before their folder goes.
trap 'wait; rm -rf -- "$work"' EXIT
mkdir -- "$work/single" "$work/marks"

single() {  # single EXECUTABLE: its single file, made once
    [ -f "$work/single/$1.cpp" ] || python3 "$root/deploy/amalgamate.py" "$1" "$work/single/$1.cpp"
}

builds=()
in_background() {  # in_background COMMAND...
    "$@" &
    builds+=($!)
}
wait_for_builds() {
    local build failed=false
    for build in "${builds[@]}"; do
        wait "$build" || failed=true
    done
    ! $failed || refuse "a build failed; nothing written"
}

# Linked statically, with a mark that tells it from any other program, in a
# translation unit of its own: the source stays the one every system builds,
# and a defined object with external linkage is kept by the linker.
build_marked() {  # build_marked COMPILER EXECUTABLE FILE
    local name=${3##*/}
    local mark_source=$work/marks/$name.cpp
    printf 'extern const char exportMark[];\nextern const char exportMark[] = "%s";\n' "$name$written" >"$mark_source"
    "$1" -std=c++17 -O2 -static -o "$3" "$work/single/$2.cpp" "$mark_source"
    grep -qaF -- "$name$written" "$3" || refuse "the linker dropped the mark from $name; nothing written"
}

# A validator folder: EXECUTABLE as one source file and a build script that makes `run`.
write_validator() {  # write_validator FOLDER EXECUTABLE WHAT
    local folder=$1 source=$2.cpp
    mkdir -p -- "$folder"
    single "$2"
    cp -- "$work/single/$source" "$folder/"
    cat >"$folder/build" <<SCRIPT
#!/bin/sh
# Builds the $3 \`run\` from the one source file beside this script.
# Linked statically where the static C++ libraries are at hand: a judging system may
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

write_icpc() {
    write_validator "$work/icpc/output_validator" checker-icpc "output validator"
    write_validator "$work/icpc/checker-answer" checker-answer-icpc "answer validator"
    write_validator "$work/icpc/output_visualizer" checker-visualizer "output visualizer"
    cp -- "$files/icpc/README.txt" "$work/icpc/"
}
write_cms() {
    mkdir -- "$work/cms"
    single checker-cms
    in_background build_marked "${CXX:-g++}" checker-cms "$work/cms/checker-cms"
    cp -- "$files/cms/README.txt" "$work/cms/"
}
write_dmoj() {
    mkdir -- "$work/dmoj"
    single checker-dmoj
    cp -- "$work/single/checker-dmoj.cpp" "$files/dmoj/init.yml" "$files/dmoj/README.txt" "$work/dmoj/"
}
write_ejudge() {
    mkdir -- "$work/ejudge"
    single checker
    in_background build_marked "${CXX:-g++}" checker "$work/ejudge/checker"
    cp -- "$files/ejudge/README.txt" "$work/ejudge/"
}
write_windows() {
    local executable have_mingw=false
    command -v -- "$mingw" >/dev/null && have_mingw=true
    mkdir -- "$work/windows"
    for executable in "${executables[@]}"; do
        single "$executable"
        if $have_mingw; then
            in_background build_marked "$mingw" "$executable" "$work/windows/$executable.exe"
        else
            cp -- "$work/single/$executable.cpp" "$work/windows/"
        fi
    done
    if $have_mingw; then
        cp -- "$files/windows/README.txt" "$work/windows/"
    else
        cp -- "$files/windows-sources/README.txt" "$work/windows/"
        printf 'deploy/export.sh: no %s here, so %s holds the single files and the command that builds them\n' \
            "$mingw" "$dest/windows/" >&2
    fi
}

for system in "${systems[@]}"; do
    "write_$system"
done
wait_for_builds

check_dest
# Only what check_dest let through is removed: an own folder or file, or with --force the one named.
replace() {  # replace BUILT PLACE
    rm -rf -- "$2"
    mv -- "$1" "$2"
}
wrote=()
for system in "${systems[@]}"; do
    if [ "$system" = icpc ]; then
        mkdir -p -- "$icpc/answer_validators"
        replace "$work/icpc/output_validator" "$icpc/output_validator"
        replace "$work/icpc/checker-answer" "$icpc/answer_validators/checker-answer"
        replace "$work/icpc/output_visualizer" "$icpc/output_visualizer"
        if $icpc_readme; then
            replace "$work/icpc/README.txt" "$icpc/README.txt"
            wrote+=("$icpc/")
        else
            wrote+=("$icpc/output_validator/" "$icpc/answer_validators/checker-answer/" "$icpc/output_visualizer/")
        fi
    else
        mkdir -p -- "$dest"
        replace "$work/$system" "$dest/$system"
        wrote+=("$dest/$system/")
    fi
done
last=$((${#wrote[@]} - 1))
if [ "$last" -eq 0 ]; then
    printf 'wrote %s\n' "${wrote[0]}"
else
    printf -v listed '%s, ' "${wrote[@]:0:$last}"
    printf 'wrote %s and %s\n' "${listed%, }" "${wrote[$last]}"
fi
