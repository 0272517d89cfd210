#!/usr/bin/env bash
# Two people racing over a slow, lossy line: each program runs in a network
# namespace of its own (its virtual X server outside), and the namespaces are
# joined by a link that delays every packet by 50 ms each way and loses 1 %
# of them (netem on a veth pair where the kernel has it, else the slowlink
# program between two TUN devices). The cards fly, as by default, so a
# player's card often waits beside its pile for the host's answer. Both press
# OK, then race with the keys 1 to 4 at the same moment, so that both often reach for the same centre pile
# and the host's order of arrival decides; every few bursts both stop, the
# line settles, and the centre piles and hands of both sides must be the
# same, mirrored: the guest shows what the host holds. The deal must end on both
# sides within the deadline; then the host says No, the guest is told, and
# both close cleanly with their settings written and the deal counted once
# between them.
#
# Usage: network_slowlink.sh VELTO SLOWLINK OUTDIR. Needs root (namespaces);
# exits 77 (skipped) without it, or when a tool is missing (scripts/deps.sh
# installs them).
set -uo pipefail
Velto=$1
Slowlink=$2
Out=$3
Name=network_slowlink
# shellcheck source=racepair.sh
source "$(dirname "$0")/racepair.sh"
# shellcheck source=racenetns.sh
source "$(dirname "$0")/racenetns.sh"

# netem where the kernel has it; many kernels are built without, and then
# the same line is made in user space.
make_link "delay 50ms loss 1%" --delay-ms 50 --loss 0.01

# Both ways together about 100 ms; less means the delay is not on the line.
if command -v ping >/dev/null; then
    Rtt=$(ip netns exec "${Ns[guest]}" ping -n -q -c 10 -i 0.2 -W 2 "${Ip[host]}" 2>&1 |
        sed -n 's|^rtt [^=]*= \([0-9.]*\)/\([0-9.]*\)/.*|\1 \2|p')
    [ -n "$Rtt" ] || fail "no answer to ping from the guest's namespace to the host's"
    read -r RttMin RttAvg <<<"$Rtt"
    log "ping guest -> host: round trip min $RttMin ms, average $RttAvg ms"
    awk -v m="$RttMin" 'BEGIN { exit !(m >= 95 && m <= 150) }' || fail "the round trip is not about 100 ms"
else
    log "no ping here: the round trip is not checked"
fi

start_pair "${Ip[host]}" 47251

# Stopped pressing, the line settles; a packet lost on the way is sent
# again by TCP within a few hundred milliseconds, so a difference gets a few
# more looks before it counts. Returns 1 when the deal has ended meanwhile.
Checks=0
Retried=0
declare -A States
settled_check()
{
    local diff="" look
    sleep 1
    for look in 1 2 3 4 5 6 7 8 9 10; do
        if find_box host >/dev/null || find_box guest >/dev/null; then return 1; fi
        diff=$(mirror_diff)
        if [ -z "$diff" ]; then
            Checks=$((Checks + 1))
            [ "$look" -gt 1 ] && Retried=$((Retried + 1))
            States[$(identify -format '%#' "$Tmp/host-left.png" "$Tmp/host-right.png")]=1
            log "check $Checks: centre piles and hands the same on both sides, mirrored (look $look)"
            return 0
        fi
        sleep 0.5
    done
    cp "$Tmp/host.png" "$Out/$Name-host-table-failed.png"
    cp "$Tmp/guest.png" "$Out/$Name-guest-table-failed.png"
    fail "after the line settled for 5.5 s: $diff"
}

log "racing with the keys 1 to 4 on both sides at once"
Deadline=$((SECONDS + 180))
Bursts=0
while :; do
    [ "$SECONDS" -le "$Deadline" ] || fail "no end of the deal within 180 s"
    for side in host guest; do
        kill -0 "${Pid[$side]}" 2>/dev/null || fail "the $side's program ended during the race"
    done
    HostBox=$(find_box host) && GuestBox=$(find_box guest) && break
    Sent=()
    for side in host guest; do
        find_box $side >/dev/null && continue
        keys $side "${Main[$side]}" 1 2 3 4 &
        Sent+=($!)
    done
    [ ${#Sent[@]} -gt 0 ] && wait "${Sent[@]}"
    Bursts=$((Bursts + 1))
    [ $((Bursts % 2)) = 0 ] && settled_check
done
log "the question to play again shows on both sides after $Bursts bursts"

log "$Checks checks during the deal held ($Retried after a second look), over ${#States[@]} different centre piles"
[ "$Checks" -ge 3 ] || fail "only $Checks checks during the deal; the race was over too soon to tell"
the_end
if [ "$Link" = slowlink ]; then
    log "what went over the line:"
    link_counts
fi
log "PASS"
