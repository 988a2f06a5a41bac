#!/usr/bin/env bash
# The exported output_validator/ folder, copied into an empty folder, builds
# with its own script and judges the examples with 42 and 43; its source also
# builds as DOMjudge builds a validator. The answer validator builds the same
# way and judges the examples' answers with 42. checker-cms comes out static.
set -euo pipefail
root=${1:?usage: exported_package_test.sh PROJECT_ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$root/deploy/export.sh" "$work/export" >/dev/null
[ "$(ls -A "$work/export/output_validator" | sort | tr '\n' ' ')" = "build checker-icpc.cpp " ] || {
    echo "output_validator/ holds more than the source and the build script" >&2
    exit 1
}
mkdir "$work/package"
cp -r "$work/export/output_validator" "$work/package/"
(cd "$work/package/output_validator" && ./build)
g++ -Wall -Wextra -Werror -O2 -std=gnu++20 -o "$work/domjudge-run" "$work/package/output_validator/checker-icpc.cpp"

judge() {  # judge EXAMPLE STATUS
    local example=$root/examples/$1 feedback=$work/feedback-$1 status=0
    mkdir -p "$feedback"
    "$work/package/output_validator/run" "$example/input.txt" "$example/answer.txt" "$feedback" \
        <"$example/output.txt" || status=$?
    if [ "$status" -ne "$2" ]; then
        echo "$1: exit $status, expected $2" >&2
        exit 1
    fi
}
judge inside 42
judge impossible 42
judge just-outside 43
judge malformed-point 43

cp -r "$work/export/answer_validators" "$work/package/"
[ "$(ls -A "$work/package/answer_validators/checker-answer" | sort | tr '\n' ' ')" = "build checker-answer-icpc.cpp " ] || {
    echo "answer_validators/checker-answer/ holds more than the source and the build script" >&2
    exit 1
}
(cd "$work/package/answer_validators/checker-answer" && ./build)
for example in inside impossible just-outside; do
    status=0
    "$work/package/answer_validators/checker-answer/run" "$root/examples/$example/input.txt" \
        <"$root/examples/$example/answer.txt" >/dev/null || status=$?
    if [ "$status" -ne 42 ]; then
        echo "answer of $example: exit $status, expected 42" >&2
        exit 1
    fi
done

if readelf -lW "$work/export/checker-cms" | grep -q INTERP || readelf -dW "$work/export/checker-cms" | grep -q NEEDED; then
    echo "checker-cms is dynamically linked" >&2
    exit 1
fi
"$work/export/checker-cms" "$root/examples/inside/input.txt" "$root/examples/inside/answer.txt" \
    "$root/examples/inside/output.txt" 2>/dev/null | grep -qx "1.0"
