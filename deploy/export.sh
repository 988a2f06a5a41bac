#!/usr/bin/env bash
# deploy/export.sh DEST
# Writes what judging systems without CMake take: DEST/output_validator/, a
# problem package's output validator (checker-icpc as one source file and a
# POSIX build script that makes `run`, nothing else), DEST/answer_validators/,
# the package's answer validators in the same form (checker-answer-icpc), and
# DEST/checker-cms, statically linked, as CMS asks of a checker.
set -euo pipefail
dest=${1:?usage: deploy/export.sh DEST}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

validator="$dest/output_validator"
rm -rf "$validator"
mkdir -p "$validator"
python3 "$root/deploy/amalgamate.py" "$root/icpc/main.cpp" "$validator/checker-icpc.cpp"
cat >"$validator/build" <<'SCRIPT'
#!/bin/sh
# Builds the output validator `run` from the one source file beside this script.
set -e
cd "$(dirname "$0")"
${CXX:-g++} -std=gnu++17 -O2 -o run checker-icpc.cpp
SCRIPT
chmod +x "$validator/build"

answers="$dest/answer_validators"
rm -rf "$answers"
mkdir -p "$answers/checker-answer"
python3 "$root/deploy/amalgamate.py" "$root/answer_icpc/main.cpp" "$answers/checker-answer/checker-answer-icpc.cpp"
cat >"$answers/checker-answer/build" <<'SCRIPT'
#!/bin/sh
# Builds the answer validator `run` from the one source file beside this script.
set -e
cd "$(dirname "$0")"
${CXX:-g++} -std=gnu++17 -O2 -o run checker-answer-icpc.cpp
SCRIPT
chmod +x "$answers/checker-answer/build"

python3 "$root/deploy/amalgamate.py" "$root/cms/main.cpp" "$work/checker-cms.cpp"
"${CXX:-g++}" -std=c++17 -O2 -static -o "$dest/checker-cms" "$work/checker-cms.cpp"
echo "wrote $validator/, $answers/ and $dest/checker-cms"
