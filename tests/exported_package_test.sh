#!/usr/bin/env bash
# The exported output_validator/ folder, copied into an empty folder, builds
# with its own script into a static `run` (a dynamic one, said once, where the
# static libraries are missing) and judges the examples with 42 and 43; its
# source also builds as DOMjudge builds a validator. The answer validator builds
# the same way and judges the examples' answers with 42, and the output
# visualizer builds the same way and writes only judgeimage.svg, exiting 0
# whatever the verdict. checker-cms comes out static. A folder of the export
# that holds anything else is not overwritten, nor a checker-cms the export did
# not write, nor a link in place of either, whatever the path (a space, glob
# characters, a line feed, a leading '-' after --), and the jury's other answer
# validators are left alone. --help prints the usage line; a bad call exits 2.
set -euo pipefail
root=${1:?usage: exported_package_test.sh PROJECT_ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

is_static() {
    ! readelf -lW "$1" | grep -q INTERP && ! readelf -dW "$1" | grep -q NEEDED
}

bash "$root/deploy/export.sh" "$work/export" >/dev/null
[ "$(ls -A "$work/export/output_validator" | sort | tr '\n' ' ')" = "build checker-icpc.cpp " ] ||
    fail "output_validator/ holds more than the source and the build script"
mkdir "$work/package"
cp -r "$work/export/output_validator" "$work/package/"
(cd "$work/package/output_validator" && ./build 2>"$work/build.err")
[ ! -s "$work/build.err" ] || fail "build said: $(cat "$work/build.err")"
[ "$(ls -A "$work/package/output_validator" | sort | tr '\n' ' ')" = "build checker-icpc.cpp run " ] ||
    fail "build left more than run"
is_static "$work/package/output_validator/run" || fail "run is dynamically linked"
g++ -Wall -Wextra -Werror -O2 -std=gnu++20 -o "$work/domjudge-run" "$work/package/output_validator/checker-icpc.cpp"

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

cp -r "$work/export/answer_validators" "$work/package/"
answers=$work/package/answer_validators/checker-answer
[ "$(ls -A "$answers" | sort | tr '\n' ' ')" = "build checker-answer-icpc.cpp " ] ||
    fail "answer_validators/checker-answer/ holds more than the source and the build script"
(cd "$answers" && ./build)
is_static "$answers/run" || fail "the answer validator's run is dynamically linked"
for example in inside impossible just-outside; do
    status=0
    "$answers/run" "$root/examples/$example/input.txt" <"$root/examples/$example/answer.txt" >/dev/null || status=$?
    [ "$status" -eq 42 ] || fail "answer of $example: exit $status, expected 42"
done

for example in inside impossible just-outside; do
    status=0
    "$answers/run" "$root/examples/$example/input.txt" point_line=Point <"$root/examples/$example/answer.txt" \
        >/dev/null || status=$?
    [ "$status" -eq 42 ] || fail "answer of $example under point_line=Point: exit $status, expected 42"
done

cp -r "$work/export/output_visualizer" "$work/package/"
visualizer=$work/package/output_visualizer
[ "$(ls -A "$visualizer" | sort | tr '\n' ' ')" = "build checker-visualizer.cpp " ] ||
    fail "output_visualizer/ holds more than the source and the build script"
(cd "$visualizer" && ./build)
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

is_static "$work/export/checker-cms" || fail "checker-cms is dynamically linked"
"$work/export/checker-cms" "$root/examples/inside/input.txt" "$root/examples/inside/answer.txt" \
    "$root/examples/inside/output.txt" 2>/dev/null | grep -qx "1.0"

# A compiler that cannot link statically: one line says so, and run still judges.
mkdir "$work/no-static"
cp "$work/export/output_validator/"* "$work/no-static/"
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

# An earlier export is replaced; a folder that holds more is refused, named, and
# left as it was, unless --force is given.
bash "$root/deploy/export.sh" "$work/export" >/dev/null || fail "an earlier export was not replaced"
for folder in output_validator output_visualizer; do
    echo "keep" >"$work/export/$folder/notes.txt"
    status=0
    bash "$root/deploy/export.sh" "$work/export" >/dev/null 2>"$work/refused.err" || status=$?
    [ "$status" -eq 1 ] || fail "an unknown $folder/ was overwritten (exit $status)"
    grep -qF "$work/export/$folder" "$work/refused.err" || fail "the refusal does not name the folder"
    [ "$(cat "$work/export/$folder/notes.txt")" = "keep" ] || fail "the refused folder was changed"
    bash "$root/deploy/export.sh" --force "$work/export" >/dev/null
    [ ! -e "$work/export/$folder/notes.txt" ] || fail "--force kept the old folder's files"
done

# The jury's own answer validators beside checker-answer/ stay; one that holds
# more than an export wrote is refused like the output validator.
mkdir -p "$work/export/answer_validators/jury"
echo "keep" >"$work/export/answer_validators/jury/validate.py"
bash "$root/deploy/export.sh" "$work/export" >/dev/null || fail "an export beside the jury's validators was refused"
[ "$(cat "$work/export/answer_validators/jury/validate.py")" = "keep" ] || fail "the jury's answer validator was touched"
echo "keep" >"$work/export/answer_validators/checker-answer/notes.txt"
status=0
bash "$root/deploy/export.sh" "$work/export" >/dev/null 2>"$work/refused.err" || status=$?
[ "$status" -eq 1 ] || fail "an unknown answer_validators/checker-answer/ was overwritten (exit $status)"
grep -qF "$work/export/answer_validators/checker-answer" "$work/refused.err" || fail "the refusal does not name the folder"

# The calls below run in $work, so that what they print names DEST as given.
usage="usage: deploy/export.sh [--force] [--] DEST"
refusal="was not written by an earlier export; left as it is (--force replaces it)"
expect_export() {  # expect_export STATUS STDOUT STDERR ARGUMENT...
    local expected=$1 out=$2 err=$3 status=0
    shift 3
    (cd "$work" && bash "$root/deploy/export.sh" "$@") >"$work/export.out" 2>"$work/export.err" || status=$?
    [ "$status" -eq "$expected" ] || fail "export.sh $*: exit $status, expected $expected"
    [ "$(cat "$work/export.out")" = "$out" ] || fail "export.sh $* printed: $(cat "$work/export.out")"
    [ "$(cat "$work/export.err")" = "$err" ] || fail "export.sh $* said: $(cat "$work/export.err")"
}
wrote() {  # wrote DEST: what an export to DEST prints
    echo "wrote $1/output_validator/, $1/answer_validators/checker-answer/, $1/output_visualizer/ and $1/checker-cms"
}
keeps() {  # keeps FILE: the jury's file is still there, as written
    [ "$(cat -- "$work/$1")" = "keep" ] || fail "$1 was changed or removed"
}

expect_export 0 "$usage" "" --help
expect_export 0 "$usage" "" -h
expect_export 2 "" "deploy/export.sh: unknown option -x"$'\n'"$usage" --force -x dest
expect_export 2 "" "deploy/export.sh: unknown option -dest"$'\n'"$usage" -dest
expect_export 2 "" "$usage" one two
[ ! -e "$work/dest" ] && [ ! -e "$work/-dest" ] || fail "a bad call wrote something"

# Any path works, and a jury's file in one of the export's folders is kept
# whatever the path: a space, glob characters, a line feed, a leading '-'.
for dest in "a b/dest" $'[*] ?\nline' "-dest"; do
    expect_export 0 "$(wrote "$dest")" "" -- "$dest"
    expect_export 0 "$(wrote "$dest")" "" --force -- "$dest"
    echo "keep" >"$work/$dest/output_visualizer/notes.txt"
    expect_export 1 "" "deploy/export.sh: $dest/output_visualizer $refusal" -- "$dest"
    keeps "$dest/output_visualizer/notes.txt"
done
[ "$(ls -A "$work/a b")" = "dest" ] || fail "the export wrote beside a b/dest"

# checker-cms is replaced only where an export wrote it: not the jury's own,
# not a link to a file elsewhere; --force replaces the link, not what it names.
dest="cms dest"
expect_export 0 "$(wrote "$dest")" "" "$dest"
echo "keep" >"$work/$dest/checker-cms"
expect_export 1 "" "deploy/export.sh: $dest/checker-cms $refusal" "$dest"
keeps "$dest/checker-cms"
echo "keep" >"$work/jury-cms"
rm "$work/$dest/checker-cms"
ln -s ../jury-cms "$work/$dest/checker-cms"
expect_export 1 "" "deploy/export.sh: $dest/checker-cms $refusal" "$dest"
expect_export 0 "$(wrote "$dest")" "" --force "$dest"
keeps jury-cms
[ ! -L "$work/$dest/checker-cms" ] && is_static "$work/$dest/checker-cms" || fail "--force did not replace the link"

# A link in place of one of the export's folders is refused even where it
# names an export's folder, and a file named so that a listing shows two.
mv "$work/$dest/output_validator" "$work/linked-validator"
ln -s ../linked-validator "$work/$dest/output_validator"
expect_export 1 "" "deploy/export.sh: $dest/output_validator $refusal" "$dest"
expect_export 0 "$(wrote "$dest")" "" --force "$dest"
[ "$(ls -A "$work/linked-validator" | sort | tr '\n' ' ')" = "build checker-icpc.cpp " ] ||
    fail "--force changed the folder the link named"
echo "keep" >"$work/$dest/answer_validators/checker-answer/"$'build\nchecker-answer-icpc.cpp'
expect_export 1 "" "deploy/export.sh: $dest/answer_validators/checker-answer $refusal" "$dest"
keeps "$dest/answer_validators/checker-answer/"$'build\nchecker-answer-icpc.cpp'

# A DEST that is a file is no folder to write in, whatever the options.
echo "keep" >"$work/file-dest"
expect_export 1 "" "deploy/export.sh: file-dest is not a folder; left as it is" --force file-dest
keeps file-dest
