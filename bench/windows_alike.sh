#!/usr/bin/env bash
# bench/windows_alike.sh [POINTS]
# Builds bench/windows_alike.cpp for Linux with g++ and for Windows with
# MinGW-w64, runs both (the second under Wine, in a private prefix) and shows
# whether their distance lines are the same bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
points=${1:-1000000}
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
sources=("$root/bench/windows_alike.cpp" "$root/stream/real_text.cpp" "$root/verdict/number_text.cpp"
         "$root/platform/system_calls.cpp")
g++ -std=c++17 -O2 -I "$root" -o "$work/linux" "${sources[@]}"
x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -static -I "$root" -o "$work/windows.exe" "${sources[@]}"
"$work/linux" "$points" >"$work/linux.txt"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
/usr/lib/wine/wine64 "$work/windows.exe" "$points" >"$work/windows.txt" 2>/dev/null
sha256sum "$work/linux.txt" "$work/windows.txt" | sed "s|$work/||"
wc -l <"$work/linux.txt" | sed 's/$/ lines/'
if cmp -s "$work/linux.txt" "$work/windows.txt"; then echo "identical"; else echo "they differ"; exit 1; fi
