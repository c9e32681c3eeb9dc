#!/usr/bin/env bash
# Runs one Qt Test program of the Windows build under wine: CTest's emulator in build/windows,
# which scripts/windows.sh sets up. Wine does not pass a Windows program's console output
# through, so the results go to a file (Qt Test's -o) and are printed from there; the exit
# status is the program's.
#   wine-test.sh WINEPREFIX DLL-FOLDERS PROGRAM [ARGUMENTS...]
# DLL-FOLDERS: the folders the program loads its DLLs from (Qt's, the compiler's runtime),
# separated by ":" as in PATH; wine sees them on its drive Z:.
set -uo pipefail

if [ $# -lt 3 ]; then
    echo "usage: wine-test.sh WINEPREFIX DLL-FOLDERS PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
export WINEPREFIX=$1 WINEDEBUG=-all
IFS=: read -r -a dll_folders <<<"$2"
WINEPATH=
for folder in "${dll_folders[@]}"; do
    WINEPATH+="Z:${folder//\//\\};"
done
export WINEPATH
program=$3
shift 3

results=$(mktemp --suffix=.txt)
trap 'rm -f "$results"' EXIT
wine "$program" "$@" -o "Z:$results,txt" </dev/null
status=$?
cat "$results"
if [ ! -s "$results" ]; then
    echo "wine-test.sh: $program wrote no results (exit status $status)" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
