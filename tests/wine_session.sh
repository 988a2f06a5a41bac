#!/usr/bin/env bash
# tests/wine_session.sh start|stop WINE64 WINESERVER PREFIX
# One wineserver and one set of Wine's own services for every run of the
# Windows build in the tests: started once, apart from any test's pipes (a
# service started by a test's run would hold its output open), and stopped
# at the end.
set -euo pipefail
action=${1:?usage: wine_session.sh start|stop WINE64 WINESERVER PREFIX}
export WINEPREFIX=${4:?} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
case $action in
    start)
        "$3" -p </dev/null >/dev/null 2>&1 || true  # one already running serves as well
        "$2" cmd /c exit </dev/null >/dev/null 2>&1
        ;;
    stop) "$3" -k || true ;;
esac
