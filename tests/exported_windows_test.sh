#!/usr/bin/env bash
# tests/exported_windows_test.sh PROJECT_ROOT BUILD_DIR WINE64 WINE_PREFIX PRINT_JUDGING_CALLS
# The export's windows/ folder, built by MinGW-w64, holds the
# executables, and each, run under Wine on the examples as its judging system
# runs it (as its usage says, PRINT_JUDGING_CALLS prints, for those that judge
# an output), ends as the build's own executable does: the same exit status,
# standard output, standard error and files written, byte for byte. The
# wineserver is the test run's own (tests/wine_session.sh).
set -euo pipefail
root=${1:?usage: exported_windows_test.sh PROJECT_ROOT BUILD_DIR WINE64 WINE_PREFIX PRINT_JUDGING_CALLS}
build=$(cd "${2:?}" && pwd) wine=${3:?} judging_calls=${5:?}
export WINEPREFIX=${4:?} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

MINGW_CXX=x86_64-w64-mingw32-g++-posix bash "$root/deploy/export.sh" --only windows "$work" >/dev/null
windows=$work/windows

# Under a heavy load Wine now and then fails by itself: it fails to start a
# program at all (exit 1 before a byte is written), or complains first on
# standard error ("wine client error:100: ..."), which no executable writes.
# Such a run is run again, once, and the test's output says so.
on_windows() {  # on_windows EXECUTABLE ARGUMENT...
    local status=0 again
    for again in 1 2; do
        status=0
        "$wine" "$windows/$1.exe" "${@:2}" <"$stdin_file" >stdout 2>stderr || status=$?
        if [ "$again" -eq 2 ] || ! wine_failed "$status"; then break; fi
        echo "run again, once: wine failed by itself running $1.exe (exit $status)"
    done
    return "$status"
}
wine_failed() {  # wine_failed STATUS: the run that left stdout and stderr was Wine's failure
    head -n 1 stderr | grep -qE '^wine[: ]' && return 0
    [ "$1" -eq 1 ] && [ ! -s stdout ] && [ ! -s stderr ]
}
on_linux() {  # on_linux EXECUTABLE ARGUMENT...
    "$build/$1" "${@:2}" <"$stdin_file" >stdout 2>stderr
}

# RUN EXECUTABLE in a folder that holds the example's three files: what it
# leaves there, its exit status among them, is the same on both systems.
alike() {  # alike EXAMPLE STANDARD_INPUT EXECUTABLE ARGUMENT...
    local example=$1 system status
    stdin_file=${2:-/dev/null}  # opened afresh by each run, a run again too
    shift 2
    for system in linux windows; do
        mkdir "$work/run-$system" "$work/run-$system/feedback"
        cp "$root/examples/$example/"*.txt "$work/run-$system/"
        status=0
        (cd "$work/run-$system" && "on_$system" "$@") || status=$?
        echo "$status" >"$work/run-$system/status"
    done
    diff -r "$work/run-linux" "$work/run-windows" >&2 || fail "$* on $example: the Windows build differs"
    rm -rf "$work/run-linux" "$work/run-windows"
}

mapfile -t calls < <("$judging_calls")
[ "${#calls[@]}" -gt 0 ] || fail "$judging_calls printed no judging call"
for example in inside just-outside malformed-point; do
    for call in "${calls[@]}"; do
        read -r executable input args <<<"$call"
        # The call's files under the examples' names.
        args=" $args "
        args=${args// ans.txt / answer.txt }
        args=${args// fb / feedback }
        [ "$input" = - ] && input=""
        # shellcheck disable=SC2086
        alike "$example" "$input" "$executable" $args
    done
    alike "$example" "" checker input.txt output.txt answer.txt report.xml -appes
done
for example in inside impossible; do
    alike "$example" "" checker-answer answer.txt
    alike "$example" answer.txt checker-answer-icpc input.txt
done
