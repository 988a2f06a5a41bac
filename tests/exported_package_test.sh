#!/usr/bin/env bash
# The export writes a folder per judging system, each with its README.txt, and
# what each holds runs right on the examples: the ICPC folders, copied into an
# empty package, build with their own scripts into a static `run` (a dynamic
# one, said once, where the static libraries are missing), the output
# validator judging with 42 and 43 and building as DOMjudge builds it, the
# answer validator judging the examples' answers with 42, the visualizer
# writing only judgeimage.svg and exiting 0 whatever the verdict; checker-cms
# and the ejudge checker come out static and judge; checker-dmoj.cpp builds
# with DMOJ's compile line and judges; init.yml parses to the checker block
# alone; windows/ holds the executables (where MinGW-w64 is at hand, else the
# single files). Whatever the export did not write is not overwritten, folder
# by folder and file by file, whatever the path (a space, glob characters, a
# line feed, a leading '-' after --): a folder that holds more, a file of the
# jury's, a link; and the jury's other answer validators are left alone.
# --help prints the usage line; a bad call exits 2.
set -euo pipefail
root=${1:?usage: exported_package_test.sh PROJECT_ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MINGW_CXX=x86_64-w64-mingw32-g++-posix
no_mingw=$work/no-such-mingw

fail() {
    echo "$*" >&2
    exit 1
}

is_static() {
    ! readelf -lW "$1" | grep -q INTERP && ! readelf -dW "$1" | grep -q NEEDED
}

holds() {  # holds FOLDER NAME...: the folder holds these names and nothing else
    local folder=$1
    shift
    [ "$(ls -A "$folder" | sort | tr '\n' ' ')" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] ||
        fail "$folder holds $(ls -A "$folder" | tr '\n' ' '), not $*"
}

says() {  # says FILE LINE...: each LINE is a line of FILE, blanks around it aside
    local file=$1 line
    shift
    for line in "$@"; do
        sed 's/^ *//; s/ *$//' "$file" | grep -qxF -- "$line" || fail "$file does not say: $line"
    done
}

bash "$root/deploy/export.sh" "$work/export" >/dev/null
export=$work/export
holds "$export" icpc cms dmoj ejudge windows
for system in icpc cms dmoj ejudge windows; do
    head -n 1 "$export/$system/README.txt" | grep -qx "KORVANE checker: .*, as deploy/export.sh writes it" ||
        fail "$system/README.txt does not open with the export's line"
done

# ICPC-style systems.
icpc=$export/icpc
holds "$icpc" README.txt output_validator answer_validators output_visualizer
says "$icpc/README.txt" "ans_is_output: false" "validation: custom" \
    "output_validator_args: [case_sensitive, space_change_sensitive]" \
    "answer_validator_args: [point_line=Point]" "answer_validator_args: [point_line=Point, segments_in_input]"
holds "$icpc/output_validator" build checker-icpc.cpp
holds "$icpc/answer_validators" checker-answer
holds "$icpc/answer_validators/checker-answer" build checker-answer-icpc.cpp
holds "$icpc/output_visualizer" build checker-visualizer.cpp
mkdir "$work/package"
cp -r "$icpc/output_validator" "$icpc/answer_validators" "$icpc/output_visualizer" "$work/package/"
# The package's three builds, and DOMjudge's of the validator's source, side by side.
builds=()
for folder in output_validator answer_validators/checker-answer output_visualizer; do
    (cd "$work/package/$folder" && ./build 2>"$work/build-${folder##*/}.err") &
    builds+=($!)
done
g++ -Wall -Wextra -Werror -O2 -std=gnu++20 -o "$work/domjudge-run" "$work/package/output_validator/checker-icpc.cpp" &
builds+=($!)
for build in "${builds[@]}"; do
    wait "$build" || fail "a build of the package failed"
done
for said in "$work"/build-*.err; do
    [ ! -s "$said" ] || fail "build said: $(cat "$said")"
done
holds "$work/package/output_validator" build checker-icpc.cpp run
is_static "$work/package/output_validator/run" || fail "run is dynamically linked"

judge() {  # judge RUN EXAMPLE STATUS
    local example=$root/examples/$2 feedback=$work/feedback-$2 status=0
    mkdir -p "$feedback"
    "$1" "$example/input.txt" "$example/answer.txt" "$feedback" <"$example/output.txt" || status=$?
    [ "$status" -eq "$3" ] || fail "$2: exit $status, expected $3"
}
run=$work/package/output_validator/run
judge "$run" inside 42
judge "$run" impossible 42
judge "$run" just-outside 43
judge "$run" malformed-point 43

answers=$work/package/answer_validators/checker-answer
is_static "$answers/run" || fail "the answer validator's run is dynamically linked"
for example in inside impossible just-outside; do
    for args in "" point_line=Point; do
        status=0
        "$answers/run" "$root/examples/$example/input.txt" $args <"$root/examples/$example/answer.txt" \
            >/dev/null || status=$?
        [ "$status" -eq 42 ] || fail "answer of $example, arguments '$args': exit $status, expected 42"
    done
done

visualizer=$work/package/output_visualizer
is_static "$visualizer/run" || fail "the output visualizer's run is dynamically linked"
for example in inside just-outside impossible malformed-point; do
    feedback=$work/pictures-$example
    mkdir "$feedback"
    status=0
    "$visualizer/run" "$root/examples/$example/input.txt" "$root/examples/$example/answer.txt" "$feedback" \
        <"$root/examples/$example/output.txt" >"$work/visualizer.out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "the visualizer on $example: exit $status, expected 0"
    [ ! -s "$work/visualizer.out" ] || fail "the visualizer on $example said: $(cat "$work/visualizer.out")"
    [ "$(ls -A "$feedback")" = "judgeimage.svg" ] || fail "the visualizer on $example left $(ls -A "$feedback")"
    grep -qF "<svg " "$feedback/judgeimage.svg" || fail "the visualizer's picture of $example is no SVG"
done

# A compiler that cannot link statically: one line says so, and run still judges.
mkdir "$work/no-static"
cp "$icpc/output_validator/"* "$work/no-static/"
cat >"$work/no-static-g++" <<'SCRIPT'
#!/bin/sh
for arg in "$@"; do [ "$arg" = -static ] && exit 1; done
exec g++ "$@"
SCRIPT
chmod +x "$work/no-static-g++"
CXX="$work/no-static-g++" "$work/no-static/build" 2>"$work/fallback.err"
[ "$(cat "$work/fallback.err")" = "build: no static C++ libraries here, so run is linked dynamically" ] ||
    fail "the fallback said: $(cat "$work/fallback.err")"
! is_static "$work/no-static/run" || fail "the fallback run is static"
judge "$work/no-static/run" inside 42

# The systems that call a checker with the three files: each exits with its
# own statuses and says the verdict where its judge reads it.
expect_run() {  # expect_run STATUS STDOUT COMMAND...: standard error aside
    local expected=$1 out=$2 status=0
    shift 2
    "$@" >"$work/run.out" 2>/dev/null || status=$?
    [ "$status" -eq "$expected" ] || fail "$*: exit $status, expected $expected"
    [ "$(cat "$work/run.out")" = "$out" ] || fail "$* printed: $(cat "$work/run.out")"
}
in_out_ans() {  # in_out_ans EXAMPLE: its input, output and answer files
    printf '%s\n' "$root/examples/$1/input.txt" "$root/examples/$1/output.txt" "$root/examples/$1/answer.txt"
}
in_ans_out() {  # in_ans_out EXAMPLE: as CMS gives them
    printf '%s\n' "$root/examples/$1/input.txt" "$root/examples/$1/answer.txt" "$root/examples/$1/output.txt"
}
too_far="Given point is too far from nearest answer-point"
not_double='Expected double, but "abc" found'

holds "$export/cms" README.txt checker-cms
says "$export/cms/README.txt" "Task type:          Batch (OutputOnly works the same way)" \
    "Output evaluation:  by a comparator" "Managers:           checker-cms, uploaded under the name checker"
is_static "$export/cms/checker-cms" || fail "checker-cms is dynamically linked"
mapfile -t files < <(in_ans_out inside)
expect_run 0 "1.0" "$export/cms/checker-cms" "${files[@]}"
mapfile -t files < <(in_ans_out just-outside)
expect_run 0 "0.0" "$export/cms/checker-cms" "${files[@]}"

holds "$export/ejudge" README.txt checker
says "$export/ejudge/README.txt" 'check_cmd = "checker"' "use_corr = 1" 'corr_sfx = ".ans"'
is_static "$export/ejudge/checker" || fail "the ejudge checker is dynamically linked"
for row in "inside|0|ok " "just-outside|5|wrong answer $too_far" "malformed-point|4|wrong output format $not_double"; do
    IFS='|' read -r example status line <<<"$row"
    mapfile -t files < <(in_out_ans "$example")
    expect_run "$status" "$line" "$export/ejudge/checker" "${files[@]}"
done
mapfile -t files < <(in_out_ans xml-report)
expect_run 5 $'\nSee file to check exit message' "$export/ejudge/checker" "${files[@]}" "$work/report.xml" -appes
grep -qF '<result outcome = "wrong-answer">' "$work/report.xml" || fail "the XML report says: $(cat "$work/report.xml")"

holds "$export/dmoj" README.txt checker-dmoj.cpp init.yml
# DMOJ's CPP17 executor compiles the bridged checker so.
g++ -Wall "$export/dmoj/checker-dmoj.cpp" -DONLINE_JUDGE -O2 -lm -march=native -std=c++17 -s -o "$work/dmoj-checker"
for row in "inside|0|" "just-outside|1|$too_far" "malformed-point|2|$not_double"; do
    IFS='|' read -r example status line <<<"$row"
    mapfile -t files < <(in_out_ans "$example")
    expect_run "$status" "$line" "$work/dmoj-checker" "${files[@]}"
done
python3 - "$export/dmoj/init.yml" <<'PYTHON' || fail "init.yml is not the checker block alone"
import sys
import yaml

with open(sys.argv[1]) as listing:
    text = listing.read()
block = {"checker": {"name": "bridged", "args": {"files": "checker-dmoj.cpp", "lang": "CPP17", "type": "coci"}}}
lines = text.splitlines()
sys.exit(yaml.safe_load(text) != block or not any(line.startswith("# archive:") for line in lines)
         or not any(line.startswith("# test_cases:") for line in lines))
PYTHON

# Windows: the executables, one for each list of deploy/sources/ (a test holds
# those to CMake's), where MinGW-w64 is at hand (they run under Wine in a
# test of their own), else the single files and the command that builds them.
windows=$export/windows
executables=()
for list in "$root"/deploy/sources/*.txt; do
    executables+=("$(basename "$list" .txt)")
done
if command -v "$MINGW_CXX" >/dev/null; then
    holds "$windows" README.txt "${executables[@]/%/.exe}"
    for exe in "$windows"/*.exe; do
        [ "$(head -c 2 "$exe")" = MZ ] || fail "$exe is no Windows executable"
    done
    status=0
    MINGW_CXX=$no_mingw bash "$root/deploy/export.sh" --only windows "$export" >/dev/null 2>"$work/export.err" ||
        status=$?
    [ "$status" -eq 0 ] || fail "the export's own executables were not replaced by the single files"
fi
holds "$windows" README.txt "${executables[@]/%/.cpp}"
command=$(grep -F 'x86_64-w64-mingw32-g++-posix -std=c++17' "$windows/README.txt" | sed 's/^ *//')
[[ $command == "for source in *.cpp; do "* ]] || fail "windows/README.txt gives no command that builds them all"
# The command builds what it finds, where the compiler is at hand, as the
# README shows it: here one file of them, for time's sake.
if command -v "$MINGW_CXX" >/dev/null; then
    mkdir "$work/windows-built"
    cp "$windows/checker-dmoj.cpp" "$work/windows-built/"
    (cd "$work/windows-built" && sh -c "$command")
    holds "$work/windows-built" checker-dmoj.cpp checker-dmoj.exe
fi

# The export's folders are replaced where an earlier export wrote them; one
# that holds more, or a file of the jury's in place of one of the export's, is
# refused, named, and left as it was, unless --force is given. The calls below
# export one system each (the ICPC folders as a package's, into icpc/), as the
# safety is the same whatever the others do; the README.txt of icpc/ is only
# written by the whole export.
export MINGW_CXX=$no_mingw
export_again() {  # export_again SYSTEM [OPTION...]: all, or one system into its folder
    local system=$1
    shift
    case $system in
        all) bash "$root/deploy/export.sh" "$@" "$export" ;;
        icpc) bash "$root/deploy/export.sh" "$@" --only icpc "$export/icpc" ;;
        *) bash "$root/deploy/export.sh" "$@" --only "$system" "$export" ;;
    esac
}
refused() {  # refused PATH SYSTEM: an export of SYSTEM is refused, names PATH and leaves it
    local status=0 before
    before=$(ls -lR "$1" | md5sum)
    export_again "$2" >/dev/null 2>"$work/refused.err" || status=$?
    [ "$status" -eq 1 ] || fail "$1 was overwritten (exit $status)"
    grep -qF "$1 was not written by an earlier export" "$work/refused.err" || fail "the refusal does not name $1"
    [ "$(ls -lR "$1" | md5sum)" = "$before" ] || fail "the refused $1 was changed"
}
export_again all >/dev/null 2>&1 || fail "an earlier export was not replaced"
for row in "icpc/output_validator icpc" "icpc/output_visualizer icpc" "icpc/answer_validators/checker-answer icpc" \
    "cms cms" "dmoj dmoj" "ejudge ejudge" "windows windows"; do
    read -r folder system <<<"$row"
    echo "keep" >"$export/$folder/notes.txt"
    refused "$export/$folder" "$system"
    export_again "$system" --force >/dev/null 2>&1
    [ ! -e "$export/$folder/notes.txt" ] || fail "--force kept the old $folder/'s files"
done
for row in "icpc/README.txt all" "cms/checker-cms cms" "dmoj/init.yml dmoj" "dmoj/checker-dmoj.cpp dmoj" \
    "ejudge/checker ejudge" "windows/checker.cpp windows"; do
    read -r file system <<<"$row"
    echo "keep" >"$export/$file"
    path=$export/$file
    [ "$system" = all ] || path=$export/$system
    refused "$path" "$system"
    export_again "$system" --force >/dev/null 2>&1
done
# A build that fails leaves what is there as it was.
before=$(ls -lR "$export/ejudge" | md5sum)
status=0
CXX=false export_again ejudge --force >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] && [ "$(ls -lR "$export/ejudge" | md5sum)" = "$before" ] ||
    fail "a failed build changed ejudge/ (exit $status)"
# An init.yml the jury filled in is the jury's.
sed -i 's/^# archive:/archive:/' "$export/dmoj/init.yml"
refused "$export/dmoj" dmoj
export_again dmoj --force >/dev/null
export_again all >/dev/null 2>&1 || fail "an export after --force was refused"

# The jury's own answer validators beside checker-answer/ stay.
mkdir -p "$export/icpc/answer_validators/jury"
echo "keep" >"$export/icpc/answer_validators/jury/validate.py"
bash "$root/deploy/export.sh" --only icpc "$export/icpc" >/dev/null || fail "an export beside the jury's validators was refused"
[ "$(cat "$export/icpc/answer_validators/jury/validate.py")" = "keep" ] || fail "the jury's answer validator was touched"

# The calls below run in $work, so that what they print names DEST as given.
usage="usage: deploy/export.sh [--force] [--only icpc|cms|dmoj|ejudge|windows] [--] DEST"
refusal="was not written by an earlier export; left as it is (--force replaces it)"
expect_export() {  # expect_export STATUS STDOUT STDERR ARGUMENT...
    local expected=$1 out=$2 err=$3 status=0
    shift 3
    (cd "$work" && bash "$root/deploy/export.sh" "$@") >"$work/export.out" 2>"$work/export.err" || status=$?
    [ "$status" -eq "$expected" ] || fail "export.sh $*: exit $status, expected $expected"
    [ "$(cat "$work/export.out")" = "$out" ] || fail "export.sh $* printed: $(cat "$work/export.out")"
    [ "$(cat "$work/export.err")" = "$err" ] || fail "export.sh $* said: $(cat "$work/export.err")"
}
wrote() {  # wrote DEST: what an export of the ICPC folders to DEST prints
    echo "wrote $1/output_validator/, $1/answer_validators/checker-answer/ and $1/output_visualizer/"
}
keeps() {  # keeps FILE: the jury's file is still there, as written
    [ "$(cat -- "$work/$1")" = "keep" ] || fail "$1 was changed or removed"
}

expect_export 0 "$usage" "" --help
expect_export 0 "$usage" "" -h
expect_export 2 "" "deploy/export.sh: unknown option -x"$'\n'"$usage" --force -x dest
expect_export 2 "" "deploy/export.sh: unknown option -dest"$'\n'"$usage" -dest
expect_export 2 "" "$usage" one two
expect_export 2 "" "deploy/export.sh: unknown system kattis"$'\n'"$usage" --only kattis dest
expect_export 2 "" "$usage" --only icpc --only cms dest
expect_export 2 "" "$usage" dest --only
[ ! -e "$work/dest" ] && [ ! -e "$work/-dest" ] || fail "a bad call wrote something"
expect_export 0 "wrote dest/dmoj/" "" --only dmoj dest
[ "$(ls -A "$work/dest")" = "dmoj" ] || fail "--only dmoj wrote beside dest/dmoj/"

# Any path works, and a jury's file in one of the export's folders is kept
# whatever the path: a space, glob characters, a line feed, a leading '-'.
for dest in "a b/dest" $'[*] ?\nline' "-dest"; do
    expect_export 0 "$(wrote "$dest")" "" --only icpc -- "$dest"
    expect_export 0 "$(wrote "$dest")" "" --force --only icpc -- "$dest"
    echo "keep" >"$work/$dest/output_visualizer/notes.txt"
    expect_export 1 "" "deploy/export.sh: $dest/output_visualizer $refusal" --only icpc -- "$dest"
    keeps "$dest/output_visualizer/notes.txt"
done
[ "$(ls -A "$work/a b")" = "dest" ] || fail "the export wrote beside a b/dest"

# A link in place of one of the export's folders is refused even where it
# names an export's folder; --force replaces the link, not what it names; and
# a file named so that a listing shows two is no pair of the export's files.
dest="link dest"
expect_export 0 "wrote $dest/dmoj/" "" --only dmoj "$dest"
mv "$work/$dest/dmoj" "$work/linked-dmoj"
ln -s ../linked-dmoj "$work/$dest/dmoj"
expect_export 1 "" "deploy/export.sh: $dest/dmoj $refusal" --only dmoj "$dest"
expect_export 0 "wrote $dest/dmoj/" "" --force --only dmoj "$dest"
[ ! -L "$work/$dest/dmoj" ] || fail "--force did not replace the link"
holds "$work/$dest/dmoj" README.txt checker-dmoj.cpp init.yml
holds "$work/linked-dmoj" README.txt checker-dmoj.cpp init.yml
expect_export 0 "$(wrote "$dest")" "" --only icpc "$dest"
mv "$work/$dest/output_validator" "$work/linked-validator"
ln -s ../linked-validator "$work/$dest/output_validator"
expect_export 1 "" "deploy/export.sh: $dest/output_validator $refusal" --only icpc "$dest"
expect_export 0 "$(wrote "$dest")" "" --force --only icpc "$dest"
holds "$work/linked-validator" build checker-icpc.cpp
echo "keep" >"$work/$dest/answer_validators/checker-answer/"$'build\nchecker-answer-icpc.cpp'
expect_export 1 "" "deploy/export.sh: $dest/answer_validators/checker-answer $refusal" --only icpc "$dest"
keeps "$dest/answer_validators/checker-answer/"$'build\nchecker-answer-icpc.cpp'

# A DEST, or a folder the export writes in, that is a file is no folder to
# write in, whatever the options.
echo "keep" >"$work/file-dest"
expect_export 1 "" "deploy/export.sh: file-dest is not a folder; left as it is" --force file-dest
keeps file-dest
mkdir "$work/icpc-file"
echo "keep" >"$work/icpc-file/icpc"
expect_export 1 "" "deploy/export.sh: icpc-file/icpc is not a folder; left as it is" --force icpc-file
keeps icpc-file/icpc
