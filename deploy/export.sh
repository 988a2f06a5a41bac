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
#                  beside the sources each was built from, else their single
#                  files and the command that builds them;
#   DEST/jury/     checker-answer and checker-picture, statically linked, for
#                  the jury's own machine.
# --only SYSTEM writes one of them; --only icpc writes its three folders straight
# into DEST, a problem package, beside the jury's own answer validators.
# Each folder and file is replaced only where every file in it is one the
# export writes there, with the mark it wrote (deploy/export_marks.sh): a
# file without one, a file changed since, a link, or anything else is named,
# left alone and the export refused, unless --force is given. Nothing else in
# DEST is touched. A DEST that is a problem package (it holds problem.yaml)
# takes --only icpc alone, and one inside a folder the export writes none.
# One export runs at a time on a DEST (a lock file beside it); everything is
# built aside first, so a failed build leaves DEST as it was, and each folder
# is then moved in by renames, so that it is always either the old or the new.
# A DEST that starts with '-' comes after --; --help prints the usage line, and
# a bad call the usage on standard error, exit 2.
set -euo pipefail
usage="usage: deploy/export.sh [--force] [--only icpc|cms|dmoj|ejudge|windows|jury] [--] DEST"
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
                    icpc | cms | dmoj | ejudge | windows | jury) only=$1 ;;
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
# shellcheck source=deploy/export_marks.sh
. "$root/deploy/export_marks.sh"
files=$root/deploy/export_files
executables=()
for list in "$root"/deploy/sources/*.txt; do
    list=${list##*/}
    executables+=("${list%.txt}")
done
# What the jury runs on its own machine before and during the contest.
jury_tools=(checker-answer checker-picture)
mingw=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
# How each Windows executable is built, in its folder, from the two sources
# that stay beside it; its README.txt shows this very command.
windows_build="$mingw -std=c++17 -O2 -static -o NAME.exe NAME.cpp NAME-mark.cpp"

if [ -n "$only" ]; then
    systems=("$only")
else
    systems=(icpc cms dmoj ejudge windows jury)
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

refuse() {  # refuse MESSAGE
    printf 'deploy/export.sh: %s\n' "$1" >&2
    exit 1
}

# The folders a package's export writes, by name; a folder named so, or one
# that holds the export's build script, is the export's and no DEST.
exported_names=" output_validator answer_validators output_visualizer "
by_name() {  # by_name PATH
    [[ $exported_names == *" ${1##*/} "* ]]
}

# DEST and each folder above it, as named and as the links lead: the export
# never writes into a folder it writes, which would nest one in the other.
check_not_nested() {
    local path inside="" where instead
    for path in "$dest" "$(realpath -m -- "$dest")"; do
        path=${path%"${path##*[!/]}"}
        while [ -n "$path" ] && [ "$path" != . ] && [ "$path" != / ]; do
            if by_name "$path" || { [ -d "$path" ] && own_text "$path/build"; }; then
                inside=$path
            fi
            [[ $path == */* ]] || break
            path=${path%/*}
        done
        [ -z "$inside" ] || break
    done
    if [ -n "$inside" ]; then
        where="$dest is inside $inside, a folder the export writes"
        [ "$inside" != "$dest" ] || where="$dest is a folder the export writes"
        instead="--only icpc on the problem package that holds it"
        ! by_name "$inside" || instead="--only icpc $(dirname -- "$inside")"
        refuse "$where, and would nest in it: nothing written; run deploy/export.sh $instead instead"
    fi
    [ "$only" = icpc ] || [ ! -e "$dest/problem.yaml" ] ||
        refuse "$dest holds problem.yaml, so it is a problem package: nothing written; \
run deploy/export.sh --only icpc $dest to write its validators, and give the other systems another DEST"
}

# What is in FOLDER, a dot file or one named with a line feed too.
entries_of() {  # entries_of FOLDER: into the array entries
    shopt -s nullglob dotglob
    entries=("$1"/*)
    shopt -u nullglob dotglob
}

named() {  # named NAME NAME...: the first is one of the others
    local name=$1
    shift
    while [ $# -gt 0 ]; do
        [ "$1" != "$name" ] || return 0
        shift
    done
    return 1
}

# PATH may be replaced: nothing is there, every file it holds (it alone,
# where it is a file) is what an earlier export wrote there, or --force is
# given. NAME... are the names the export writes in the folder PATH.
not_written="was not written by the export: left as it is; --force replaces it"
replaceable() {  # replaceable PATH [NAME...]
    local path=$1 entry status
    shift
    ! $force && present "$path" || return 0
    [ ! -L "$path" ] || refuse "$path is a link, not what the export wrote: left as it is; --force replaces the link"
    if [ $# -eq 0 ]; then
        entries=("$path")
    else
        [ -d "$path" ] || refuse "$path $not_written"
        entries_of "$path"
    fi
    for entry in "${entries[@]}"; do
        [ $# -eq 0 ] || named "${entry##*/}" "$@" ||
            refuse "$entry $not_written"
        status=0
        own_file "$entry" || status=$?
        [ "$status" -ne 2 ] || refuse "$entry was changed since the export wrote it: left as it is; --force replaces it"
        [ "$status" -eq 0 ] || refuse "$entry $not_written"
    done
}

check_icpc() {
    replaceable "$icpc/output_validator" build checker-icpc.cpp
    replaceable "$icpc/answer_validators/checker-answer" build checker-answer-icpc.cpp
    replaceable "$icpc/output_visualizer" build checker-visualizer.cpp
    ! $icpc_readme || replaceable "$icpc/README.txt"
}
check_cms() { replaceable "$dest/cms" checker-cms README.txt; }
check_dmoj() { replaceable "$dest/dmoj" checker-dmoj.cpp init.yml README.txt; }
check_ejudge() { replaceable "$dest/ejudge" checker README.txt; }
# The executables with their sources or, where no MinGW-w64 built them, the sources alone.
check_windows() {
    local executable names=(README.txt)
    for executable in "${executables[@]}"; do
        names+=("$executable.exe" "$executable.cpp" "$executable-mark.cpp")
    done
    replaceable "$dest/windows" "${names[@]}"
}
check_jury() { replaceable "$dest/jury" "${jury_tools[@]}" README.txt; }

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

check_not_nested
# One export at a time: a second one waits here. The lock file stays, as
# removing it would let a third export lock another file of the same name.
physical=$(realpath -m -- "$dest")
mkdir -p -- "${physical%/*}/"
lock=${physical%/*}/.${physical##*/}.export-lock
{ exec 9>>"$lock"; } 2>/dev/null || refuse "$lock, the lock beside $dest, cannot be written: nothing written"
flock 9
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

# The source that marks the executable FILE: a defined object with external
# linkage, in a translation unit of its own, which the linker keeps, so the
# single file stays the one every system builds.
write_mark() {  # write_mark FILE SOURCE
    printf 'extern const char exportMark[];\nextern const char exportMark[] = "%s";\n' "${1##*/}$written" >"$2"
}
has_mark() {  # has_mark FILE
    grep -qaF -- "${1##*/}$written" "$1" || refuse "the linker dropped the mark from ${1##*/}; nothing written"
}

# Linked statically, with its mark.
build_marked() {  # build_marked EXECUTABLE FILE
    local mark_source=$work/marks/${2##*/}.cpp
    write_mark "$2" "$mark_source"
    "${CXX:-g++}" -std=c++17 -O2 -static -o "$2" "$work/single/$1.cpp" "$mark_source"
    has_mark "$2"
}

# A copy of FILE in FOLDER, with the export's mark.
copy_stamped() {  # copy_stamped FILE FOLDER
    cp -- "$1" "$2/"
    stamp "$2/${1##*/}"
}

# A validator folder: EXECUTABLE as one source file and a build script that makes `run`.
write_validator() {  # write_validator FOLDER EXECUTABLE WHAT
    local folder=$1 source=$2.cpp
    mkdir -p -- "$folder"
    single "$2"
    copy_stamped "$work/single/$source" "$folder"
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
    stamp "$folder/build"
}

write_icpc() {
    write_validator "$work/icpc/output_validator" checker-icpc "output validator"
    write_validator "$work/icpc/checker-answer" checker-answer-icpc "answer validator"
    write_validator "$work/icpc/output_visualizer" checker-visualizer "output visualizer"
    copy_stamped "$files/icpc/README.txt" "$work/icpc"
}
write_cms() {
    mkdir -- "$work/cms"
    single checker-cms
    in_background build_marked checker-cms "$work/cms/checker-cms"
    copy_stamped "$files/cms/README.txt" "$work/cms"
}
write_dmoj() {
    local file
    mkdir -- "$work/dmoj"
    single checker-dmoj
    for file in "$work/single/checker-dmoj.cpp" "$files/dmoj/init.yml" "$files/dmoj/README.txt"; do
        copy_stamped "$file" "$work/dmoj"
    done
}
write_ejudge() {
    mkdir -- "$work/ejudge"
    single checker
    in_background build_marked checker "$work/ejudge/checker"
    copy_stamped "$files/ejudge/README.txt" "$work/ejudge"
}
# EXECUTABLE.exe, built in FOLDER by the README's command from the two
# sources it leaves there.
build_windows() {  # build_windows FOLDER EXECUTABLE
    local command=${windows_build//NAME/$2}
    write_mark "$1/$2.exe" "$1/$2-mark.cpp"
    stamp "$1/$2-mark.cpp"
    (cd -- "$1" && eval "$command")
    has_mark "$1/$2.exe"
}
write_windows() {
    local executable have_mingw=false folder=$work/windows readme
    command -v -- "$mingw" >/dev/null && have_mingw=true
    mkdir -- "$folder"
    for executable in "${executables[@]}"; do
        single "$executable"
        copy_stamped "$work/single/$executable.cpp" "$folder"
        ! $have_mingw || in_background build_windows "$folder" "$executable"
    done
    if $have_mingw; then
        readme=$(<"$files/windows/README.txt")
        printf '%s\n' "${readme//@BUILD@/"$windows_build"}" >"$folder/README.txt"
        stamp "$folder/README.txt"
    else
        copy_stamped "$files/windows-sources/README.txt" "$folder"
        printf 'deploy/export.sh: no %s here, so %s holds the single files and the command that builds them\n' \
            "$mingw" "$dest/windows/" >&2
    fi
}
write_jury() {
    local executable
    mkdir -- "$work/jury"
    for executable in "${jury_tools[@]}"; do
        single "$executable"
        in_background build_marked "$executable" "$work/jury/$executable"
    done
    copy_stamped "$files/jury/README.txt" "$work/jury"
}

for system in "${systems[@]}"; do
    "write_$system"
done
wait_for_builds

check_dest
# Only what check_dest let through is replaced: the export's own, or with
# --force the one named. BUILT is first copied beside PLACE, into a folder
# of its own on PLACE's file system, so that the renames below are each one
# step: the old PLACE aside, the new one in, the old one removed. Each rename
# names its target (-T), so that nothing is ever moved into a folder.
replace() {  # replace BUILT PLACE
    local aside
    aside=$(mktemp -d -- "$(dirname -- "$2")/.${2##*/}.export-XXXXXX")
    cp -a -- "$1" "$aside/new"
    if present "$2"; then
        mv -T -- "$2" "$aside/old"
    fi
    if ! mv -T -- "$aside/new" "$2"; then
        ! present "$aside/old" || mv -T -- "$aside/old" "$2"
        refuse "$2 could not be moved in; left as it was"
    fi
    rm -rf -- "$aside"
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
