#!/usr/bin/env bash
# tests/single_sources_warnings.sh FOLDER COMPILER...
# Every single-file source in FOLDER compiles without a warning under each
# compiler, as a jury builds it with its own flags added.
set -euo pipefail
folder=${1:?usage: single_sources_warnings.sh FOLDER COMPILER...}
shift
status=0
for compiler in "$@"; do
    if ! command -v "$compiler" >/dev/null 2>&1; then
        echo "$compiler is not installed" >&2
        exit 1
    fi
    for source in "$folder"/*.cpp; do
        if ! "$compiler" -std=c++17 -O2 -Wall -Wextra -Wpedantic -Werror -fsyntax-only "$source"; then
            echo "$compiler warns on $source" >&2
            status=1
        fi
    done
done
exit $status
