#!/usr/bin/env bash
# Each single-file source holds only what its executable uses: no other
# judging system's contract, no picture where none is drawn, no exact region
# where the picture keeps the strips, and no command line but its own; and each
# opens with the licence whole, as the licence asks of every copy.
set -euo pipefail
root=${1:?usage: single_source_contents_test.sh PROJECT_ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources_of() {  # sources_of EXECUTABLE: the .cpp files its single source holds
    python3 "$root/deploy/amalgamate.py" "$1" "$work/single.cpp"
    grep -o '^#line 1 "[^"]*\.cpp"' "$work/single.cpp" | sed 's/^#line 1 "//; s/"$//'
}

expect_without() {  # expect_without EXECUTABLE MAIN PATTERN...: none of its sources matches a pattern
    local executable=$1 main=$2 sources
    shift 2
    sources=$(sources_of "$executable")
    for pattern in "$@"; do
        if grep -qE "$pattern" <<<"$sources"; then
            echo "$main's single source holds $(grep -E "$pattern" <<<"$sources" | tr '\n' ' ')" >&2
            exit 1
        fi
    done
    grep -qx "$main" <<<"$sources" || { echo "$main's single source lacks its main" >&2; exit 1; }
}

expect_without checker-dmoj dmoj/main.cpp '^(picture|icpc|cms|answer)/' '^console/'
expect_without checker-cms cms/main.cpp '^(picture|icpc|dmoj)/' '^console/'
expect_without checker console/main.cpp '^(picture|icpc|cms|dmoj)/' '^verdict/bounded_text\.cpp$'
expect_without checker-icpc icpc/main.cpp '^(cms|dmoj|answer|region)/' '^picture/exact_region_shade\.cpp$' '^console/'
expect_without checker-picture picture_checker/main.cpp '^(icpc|cms|dmoj)/'
sources_of checker-icpc | grep -qx picture/verdict_picture.cpp || { echo "icpc/main.cpp lacks the picture" >&2; exit 1; }
sources_of checker-picture | grep -qx region/region.cpp || { echo "picture_checker/main.cpp lacks the region" >&2; exit 1; }
expect_without checker-visualizer visualizer/main.cpp '^(icpc|cms|dmoj|answer_icpc)/' '^console/'
sources_of checker-visualizer | grep -qx region/region.cpp || { echo "visualizer/main.cpp lacks the region" >&2; exit 1; }

licence=$(cat "$root/LICENSE")
for list in "$root"/deploy/sources/*.txt; do
    executable=$(basename "$list" .txt)
    python3 "$root/deploy/amalgamate.py" "$executable" "$work/single.cpp"
    main=$(tail -n 1 "$list")
    grep -qx "#line 1 \"$main\"" "$work/single.cpp" || { echo "$executable's single source lacks $main" >&2; exit 1; }
    opening=$(awk '!/^\/\// { exit } { sub(/^\/\/ ?/, ""); print }' "$work/single.cpp")
    [[ $opening == *"$licence"* ]] || { echo "$executable's single source does not open with LICENSE" >&2; exit 1; }
done
