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
# alone; the jury's checker-answer and checker-picture run with no
# environment, as its README.txt's first command shows; windows/ holds the
# executables beside the sources that its README.txt's command builds them
# from (where MinGW-w64 is at hand, else the single files). Every file carries
# the export's mark. Whatever the export did not write, or wrote and the jury
# changed, is not overwritten and is named, whatever the path (a space, glob
# characters, a line feed, a leading '-' after --): a file of the jury's in
# the export's folder, an edit, a link; another version's file is replaced;
# and the jury's other answer validators are left alone. Six exports at once
# into one DEST all succeed, one after another. A problem package as DEST
# takes --only icpc alone, and a DEST inside a folder the export writes is
# refused, with what to run instead. An export killed between its renames
# leaves each folder the old or the new one, whole. --help prints the usage line; a bad call
# exits 2.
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
holds "$export" icpc cms dmoj ejudge windows jury
for system in icpc cms dmoj ejudge windows jury; do
    sed -n 2p "$export/$system/README.txt" | grep -qx "KORVANE checker: .*, as deploy/export.sh writes it" ||
        fail "$system/README.txt does not open with the export's line after its mark"
done
# Every file carries the export's mark: a text file its hash on the line
# that a #! line leaves first, an executable its name.
. "$root/deploy/export_marks.sh"
while IFS= read -r -d '' file; do
    own_file "$file" || fail "$file carries no mark of the export's"
done < <(find "$export" -type f -print0)
head -n 1 "$export/icpc/output_validator/build" | grep -qx '#!/bin/sh' || fail "build does not start with #!/bin/sh"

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

# The jury's tools run on a fresh machine, with no environment and no
# library of the compiler's, in a folder of their own, as its README.txt says.
jury=$work/fresh
mkdir -p "$jury/tests"
cp "$export/jury/checker-answer" "$export/jury/checker-picture" "$jury/"
for executable in checker-answer checker-picture; do
    is_static "$jury/$executable" || fail "jury/$executable is dynamically linked"
done
for example in inside just-outside; do
    cp "$root/examples/$example/input.txt" "$jury/tests/$example.in"
    cp "$root/examples/$example/answer.txt" "$jury/tests/$example.ans"
done
first=$(grep -m 1 '^  \./' "$export/jury/README.txt" | sed 's/^ *//')
[ "$first" = "./checker-answer --inputs tests/" ] || fail "jury/README.txt's first command is $first"
(cd "$jury" && env -i ./checker-answer --inputs tests/ >answers.out) || fail "the jury's checker-answer --inputs failed"
[ "$(cat "$jury/answers.out")" = "tests/inside.ans: valid
tests/just-outside.ans: valid
2 answers: 2 valid, 0 invalid, 0 unreadable" ] || fail "the jury's checker-answer printed: $(cat "$jury/answers.out")"
(cd "$jury" && env -i ./checker-picture tests/inside.in "$root/examples/inside/output.txt" tests/inside.ans \
    picture.svg >/dev/null) || fail "the jury's checker-picture failed"
grep -qF "<svg " "$jury/picture.svg" || fail "the jury's picture is no SVG"

# Windows: the executables, one for each list of deploy/sources/ (a test holds
# those to CMake's), where MinGW-w64 is at hand (they run under Wine in a
# test of their own), else the single files and the command that builds them.
windows=$export/windows
executables=()
for list in "$root"/deploy/sources/*.txt; do
    executables+=("$(basename "$list" .txt)")
done
if command -v "$MINGW_CXX" >/dev/null; then
    names=(README.txt)
    for exe in "${executables[@]}"; do
        names+=("$exe.exe" "$exe.cpp" "$exe-mark.cpp")
    done
    holds "$windows" "${names[@]}"
    for exe in "$windows"/*.exe; do
        [ "$(head -c 2 "$exe")" = MZ ] || fail "$exe is no Windows executable"
    done
    # The README's command is the one the export ran, on the files beside
    # the .exe: run so, it builds the executable with its mark.
    command=$(grep -A 2 -F 'was built in this folder with' "$windows/README.txt" | tail -n 1 | sed 's/^ *//')
    [ "$command" = "$MINGW_CXX -std=c++17 -O2 -static -o NAME.exe NAME.cpp NAME-mark.cpp" ] ||
        fail "windows/README.txt gives the command $command"
    mkdir "$work/windows-again"
    cp "$windows/checker-dmoj.cpp" "$windows/checker-dmoj-mark.cpp" "$work/windows-again/"
    (cd "$work/windows-again" && sh -c "${command//NAME/checker-dmoj}")
    own_executable "$work/windows-again/checker-dmoj.exe" || fail "the README's command built no marked checker-dmoj.exe"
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
# that holds more, or a file the jury changed or wrote in place of one of the
# export's, is refused, the file named, and left as it was, unless --force is
# given. The calls below export one system each (the ICPC folders as a
# package's, into icpc/), as the safety is the same whatever the others do;
# the README.txt of icpc/ is only written by the whole export.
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
changed="was changed since the export wrote it: left as it is; --force replaces it"
not_written="was not written by the export: left as it is; --force replaces it"
refused() {  # refused PATH SYSTEM WHY: an export of SYSTEM is refused, names PATH and WHY, and leaves it
    local status=0 before
    before=$(ls -lR "$1" | md5sum)$(md5sum <"$1" 2>/dev/null || true)
    export_again "$2" >/dev/null 2>"$work/refused.err" || status=$?
    [ "$status" -eq 1 ] || fail "$1 was overwritten (exit $status)"
    [ "$(cat "$work/refused.err")" = "deploy/export.sh: $1 $3" ] ||
        fail "the refusal of $1 says: $(cat "$work/refused.err")"
    [ "$(ls -lR "$1" | md5sum)$(md5sum <"$1" 2>/dev/null || true)" = "$before" ] || fail "the refused $1 was changed"
}
export_again all >/dev/null 2>&1 || fail "an earlier export was not replaced"
for row in "icpc/output_validator icpc" "icpc/output_visualizer icpc" "icpc/answer_validators/checker-answer icpc" \
    "cms cms" "dmoj dmoj" "ejudge ejudge" "windows windows" "jury jury"; do
    read -r folder system <<<"$row"
    echo "keep" >"$export/$folder/notes.txt"
    refused "$export/$folder/notes.txt" "$system" "$not_written"
    export_again "$system" --force >/dev/null 2>&1
    [ ! -e "$export/$folder/notes.txt" ] || fail "--force kept the old $folder/'s files"
done
# The jury's edit of any file the export wrote is kept: a line added to a
# text file (its hash no longer holds), or a file written over (a text
# without the mark, an executable without its name in it). The export's own
# file is put back after each, as --force is shown above.
for row in "icpc/README.txt all add" "icpc/output_validator/build icpc add" \
    "icpc/answer_validators/checker-answer/checker-answer-icpc.cpp icpc add" "cms/README.txt cms add" \
    "cms/checker-cms cms over" "dmoj/init.yml dmoj add" "dmoj/checker-dmoj.cpp dmoj add" "dmoj/README.txt dmoj over" \
    "ejudge/checker ejudge over" "windows/checker.cpp windows add" "windows/README.txt windows over" \
    "jury/checker-answer jury over" "jury/README.txt jury add"; do
    read -r file system how <<<"$row"
    cp -p "$export/$file" "$work/own"
    if [ "$how" = add ]; then
        echo "// jury edit" >>"$export/$file"
        refused "$export/$file" "$system" "$changed"
    else
        echo "keep" >"$export/$file"
        refused "$export/$file" "$system" "$not_written"
    fi
    mv "$work/own" "$export/$file"
done
# An init.yml the jury filled in is the jury's.
sed -i 's/^# archive:/archive:/' "$export/dmoj/init.yml"
refused "$export/dmoj/init.yml" dmoj "$changed"
export_again dmoj --force >/dev/null
# Another version's file, other bytes with their own true hash, is the
# export's, and replaced by this version's.
for file in dmoj/README.txt icpc/output_validator/build; do
    sed -i '$a\an older line' "$export/$file"
    sed -i '/sha256 of its other lines: /d' "$export/$file"
    stamp "$export/$file"
done
export_again dmoj >/dev/null 2>&1 && export_again icpc >/dev/null 2>&1 || fail "another version's files were refused"
! grep -qF "an older line" "$export/dmoj/README.txt" "$export/icpc/output_validator/build" ||
    fail "another version's files were not replaced"
# A build that fails leaves what is there as it was.
before=$(ls -lR "$export/ejudge" | md5sum)
status=0
CXX=false export_again ejudge --force >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] && [ "$(ls -lR "$export/ejudge" | md5sum)" = "$before" ] ||
    fail "a failed build changed ejudge/ (exit $status)"
export_again ejudge >/dev/null 2>&1 || fail "an export after a failed build was refused"

# Six exports at once into one DEST: each waits for the one before, all
# succeed, and DEST holds one folder, with no other nested in it and nothing
# left aside.
exports=()
for _ in 1 2 3 4 5 6; do
    bash "$root/deploy/export.sh" --only dmoj "$work/at-once" >/dev/null &
    exports+=($!)
done
for each in "${exports[@]}"; do
    wait "$each" || fail "one of six exports at once failed"
done
holds "$work/at-once" dmoj
holds "$work/at-once/dmoj" README.txt checker-dmoj.cpp init.yml

# A crash between the renames leaves the folder whole, old or new, and never
# one in another: the export killed right after the old folder goes aside,
# and right after the new one comes in. An older version's README.txt tells
# the old from the new.
real_mv=$(command -v mv)
mkdir "$work/crash-bin" "$work/crash-tmp"
cat >"$work/crash-bin/mv" <<SCRIPT
#!/bin/sh
"$real_mv" "\$@" || exit
case \$CRASH_AFTER:\$3:\$4 in
    aside:*/old | in:*/new:*) kill -9 "\$PPID" ;;
esac
SCRIPT
chmod +x "$work/crash-bin/mv"
crash=$work/crash
older() {  # older: crash/dmoj/ as an older version of the export wrote it
    bash "$root/deploy/export.sh" --force --only dmoj "$crash" >/dev/null
    sed -i -e '$a\an older line' -e '/sha256 of its other lines: /d' "$crash/dmoj/README.txt"
    stamp "$crash/dmoj/README.txt"
}
whole() {  # whole FOLDER AGE: the three files, each the export's, of that age
    holds "$1" README.txt checker-dmoj.cpp init.yml
    for file in "$1"/*; do
        own_file "$file" || fail "$file is not the export's"
    done
    if [ "$2" = old ]; then
        grep -qxF "an older line" "$1/README.txt" || fail "$1 is not the old folder"
    else
        ! grep -qxF "an older line" "$1/README.txt" || fail "$1 is not the new folder"
    fi
}
for at in aside in; do
    older
    status=0
    # In a subshell of its own, which says nothing of the kill.
    (CRASH_AFTER=$at PATH=$work/crash-bin:$PATH TMPDIR=$work/crash-tmp \
        bash "$root/deploy/export.sh" --only dmoj "$crash") >/dev/null 2>&1 || status=$?
    [ "$status" -eq 137 ] || fail "the export was not killed after the rename $at (exit $status)"
    asides=("$crash"/.dmoj.export-*)
    [ "${#asides[@]}" -eq 1 ] || fail "a crash left ${#asides[@]} folders aside"
    aside=${asides[0]}
    if [ "$at" = aside ]; then
        [ ! -e "$crash/dmoj" ] || fail "dmoj/ is still in place after the rename aside"
        holds "$aside" old new
        whole "$aside/old" old
        whole "$aside/new" new
    else
        whole "$crash/dmoj" new
        holds "$aside" old
        whole "$aside/old" old
    fi
    rm -rf "$aside"
done

# The jury's own answer validators beside checker-answer/ stay.
mkdir -p "$export/icpc/answer_validators/jury"
echo "keep" >"$export/icpc/answer_validators/jury/validate.py"
bash "$root/deploy/export.sh" --only icpc "$export/icpc" >/dev/null || fail "an export beside the jury's validators was refused"
[ "$(cat "$export/icpc/answer_validators/jury/validate.py")" = "keep" ] || fail "the jury's answer validator was touched"

# The calls below run in $work, so that what they print names DEST as given.
usage="usage: deploy/export.sh [--force] [--only icpc|cms|dmoj|ejudge|windows|jury] [--] DEST"
link="is a link, not what the export wrote: left as it is; --force replaces the link"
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
    expect_export 1 "" "deploy/export.sh: $dest/output_visualizer/notes.txt $not_written" --only icpc -- "$dest"
    keeps "$dest/output_visualizer/notes.txt"
done
holds "$work/a b" dest .dest.export-lock

# A link in place of one of the export's folders is refused even where it
# names an export's folder; --force replaces the link, not what it names; and
# a file named so that a listing shows two is no pair of the export's files.
dest="link dest"
expect_export 0 "wrote $dest/dmoj/" "" --only dmoj "$dest"
mv "$work/$dest/dmoj" "$work/linked-dmoj"
ln -s ../linked-dmoj "$work/$dest/dmoj"
expect_export 1 "" "deploy/export.sh: $dest/dmoj $link" --only dmoj "$dest"
expect_export 0 "wrote $dest/dmoj/" "" --force --only dmoj "$dest"
[ ! -L "$work/$dest/dmoj" ] || fail "--force did not replace the link"
holds "$work/$dest/dmoj" README.txt checker-dmoj.cpp init.yml
holds "$work/linked-dmoj" README.txt checker-dmoj.cpp init.yml
expect_export 0 "$(wrote "$dest")" "" --only icpc "$dest"
mv "$work/$dest/output_validator" "$work/linked-validator"
ln -s ../linked-validator "$work/$dest/output_validator"
expect_export 1 "" "deploy/export.sh: $dest/output_validator $link" --only icpc "$dest"
expect_export 0 "$(wrote "$dest")" "" --force --only icpc "$dest"
holds "$work/linked-validator" build checker-icpc.cpp
echo "keep" >"$work/$dest/answer_validators/checker-answer/"$'build\nchecker-answer-icpc.cpp'
expect_export 1 "" "deploy/export.sh: $dest/answer_validators/checker-answer/"$'build\nchecker-answer-icpc.cpp'" \
$not_written" --only icpc "$dest"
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

# A problem package as DEST takes the ICPC folders alone; a DEST in a folder
# the export writes, by its name, by the export's build in it, or through a
# link, is refused, nothing written, with what to run instead.
mkdir "$work/pkg"
echo "name: keep" >"$work/pkg/problem.yaml"
for only in "" "--only dmoj" "--only jury"; do
    # shellcheck disable=SC2086
    expect_export 1 "" "deploy/export.sh: pkg holds problem.yaml, so it is a problem package: nothing written; \
run deploy/export.sh --only icpc pkg to write its validators, and give the other systems another DEST" $only pkg
done
holds "$work/pkg" problem.yaml
expect_export 0 "$(wrote pkg)" "" --only icpc pkg
nests="and would nest in it: nothing written; run deploy/export.sh"
for dest in pkg/output_validator pkg/output_visualizer pkg/answer_validators new/output_validator; do
    expect_export 1 "" "deploy/export.sh: $dest is a folder the export writes, $nests --only icpc ${dest%/*} instead" \
        --only icpc "$dest"
done
expect_export 1 "" "deploy/export.sh: pkg/answer_validators/checker-answer is inside pkg/answer_validators, \
a folder the export writes, $nests --only icpc pkg instead" --only icpc pkg/answer_validators/checker-answer
mkdir -p "$work/legacy/output_validators"
cp -r "$work/pkg/output_validator" "$work/legacy/output_validators/checker-icpc"
expect_export 1 "" "deploy/export.sh: legacy/output_validators/checker-icpc/x is inside \
legacy/output_validators/checker-icpc, a folder the export writes, $nests --only icpc on the problem package \
that holds it instead" --force legacy/output_validators/checker-icpc/x
ln -s pkg/answer_validators "$work/validators-link"
expect_export 1 "" "deploy/export.sh: validators-link is inside $(cd "$work" && pwd -P)/pkg/answer_validators, \
a folder the export writes, $nests --only icpc $(cd "$work" && pwd -P)/pkg instead" --only icpc validators-link
holds "$work/pkg" problem.yaml output_validator answer_validators output_visualizer
holds "$work/pkg/output_validator" build checker-icpc.cpp
holds "$work/pkg/answer_validators" checker-answer
[ ! -e "$work/new" ] && [ ! -e "$work/legacy/output_validators/checker-icpc/x" ] || fail "a nested DEST was written"

# A lock that cannot be taken beside DEST (a folder in its place) is refused
# before anything is written.
mkdir -p "$work/.blocked.export-lock"
expect_export 1 "" "deploy/export.sh: $(cd "$work" && pwd -P)/.blocked.export-lock, the lock beside blocked, \
cannot be written: nothing written" --only dmoj blocked
[ ! -e "$work/blocked" ] || fail "an export without its lock wrote blocked"
