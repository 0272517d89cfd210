#!/usr/bin/env bash
# A race whose line drops mid-deal and comes back: two real programs, each
# in a virtual X server of its own, race with the keys for a few seconds;
# then the guest's program is stopped (kill -STOP) for 10 s, as a machine
# that slept: the host gives the silent line up after 6 s. The host's
# table must say that it waits for Bo while the line is down and stop saying
# so within 5 s of the guest's return; the deal is then raced to its end,
# both screens showing the same centre cards and hands, mirrored, and the
# deal counted once between the two, as in an unbroken race.
#
# Usage: network_drop.sh VELTO OUTDIR. Exits 77 (skipped) when Xvfb, xdotool
# or ImageMagick is missing; scripts/deps.sh installs them.
set -uo pipefail
Velto=$1
Out=$2
Name=network_drop
# shellcheck source=racepair.sh
source "$(dirname "$0")/racepair.sh"

start_pair 127.0.0.1 $((20000 + RANDOM % 20000))
log "racing for a few seconds"
for _ in $(seq 8); do
    for side in host guest; do keys $side "${Main[$side]}" 1 2 3 4; done
done
log "the guest's program stops for 10 s"
kill -STOP "${Pid[guest]}"
Stopped=$(date +%s%N)
Down=""
for _ in $(seq 100); do news host && { Down=yes; break; }; sleep 0.1; done
[ -n "$Down" ] || { kill -CONT "${Pid[guest]}"; fail "the host's table never said it waits for Bo"; }
DISPLAY=${Display[host]} import -window "${Main[host]}" "$Out/$Name-host-waiting.png"
Left=$((10000 - ($(date +%s%N) - Stopped) / 1000000))
[ "$Left" -gt 0 ] && sleep "$(printf '%d.%03d' $((Left / 1000)) $((Left % 1000)))"
kill -CONT "${Pid[guest]}"
Back=$SECONDS
for _ in $(seq 50); do news host || break; sleep 0.1; done
! news host || fail "the race did not come back within 5 s of the guest's return"
log "the race is back after $((SECONDS - Back)) s or less"

race_to_the_end
