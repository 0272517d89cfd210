#!/usr/bin/env bash
# The network's libraries stay off the program's start: the program itself
# needs none of Qt Network, Avahi's client, libminiupnpc or libnatpmp; its
# race module (loaded at the first race) needs them. (That the program can
# load the module and race with it, the end-to-end races show.)
# Usage: tests/neededlibs.sh VELTO MODULE
set -euo pipefail
velto=$1 module=$2
command -v readelf >/dev/null || { echo "readelf (binutils) is not installed"; exit 1; }
network='libQt6Network|libavahi-client|libminiupnpc|libnatpmp'
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
failed=0
if needed "$velto" | grep -E "$network"; then
    echo "the program needs the network's libraries above at its start"
    failed=1
fi
for lib in libQt6Network libavahi-client libminiupnpc libnatpmp; do
    needed "$module" | grep -q "^$lib" || { echo "the race module does not need $lib"; failed=1; }
done
[ $failed = 0 ] && echo "the program starts without the network's libraries; its race module brings them"
exit $failed
