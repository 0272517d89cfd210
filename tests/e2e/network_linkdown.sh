#!/usr/bin/env bash
# A race whose network link goes down for 10 s and comes back: two real
# programs, each in a network namespace of its own joined by a plain veth
# pair (or slowlink between two TUN devices, with no delay and no loss, where
# the kernel has no veth), race with the keys for a few seconds; then the
# guest's end of the link goes down (ip link set guest0 down), so that
# nothing arrives either way and neither program is told. With MODE "drop"
# the link stays up and each end drops what arrives on it instead (an
# nftables rule in each namespace), as a way that loses packets unheard:
# the guest's calls then get no answer at all, not even a refusal. Both players keep
# pressing. Once both tables say they wait for the other to come back (the
# line silent for 6 s), a few more keys on both sides must move no card, while
# the news line's clock counts down. At 10 s the link comes back up; both
# tables must stop saying they wait within 5 s, the guest must then show the
# race as the host has it (mirrored), and cards must move again on both
# tables. The deal is raced to its end, both screens showing the same cards,
# mirrored, and counted once between the two.
#
# Logged: from the link's return to the guest's new line, to each table back,
# and to cards moving on both (the guest calls again four times a second, so
# the first of these is up to a quarter of a second).
#
# Usage: network_linkdown.sh VELTO SLOWLINK OUTDIR [down|drop]. Needs root
# (namespaces); exits 77 (skipped) without it, or when a tool is missing
# (scripts/deps.sh installs them).
set -uo pipefail
Velto=$1
Slowlink=$2
Out=$3
Mode=${4:-down}
Name=network_link$Mode
# shellcheck source=racepair.sh
source "$(dirname "$0")/racepair.sh"
# shellcheck source=racenetns.sh
source "$(dirname "$0")/racenetns.sh"
command -v ss >/dev/null || skip "ss (iproute2) is not installed"
case $Mode in
    down) ;;
    drop) command -v nft >/dev/null || skip "nft (nftables) is not installed" ;;
    *) log "FAIL: no mode $Mode"; exit 1 ;;
esac

# The link cut and restored as the mode says.
cut_link()
{
    local side
    if [ "$Mode" = down ]; then
        ip -n "${Ns[guest]}" link set guest0 down
        return
    fi
    for side in host guest; do
        ip netns exec "${Ns[$side]}" nft -f - <<EOF || return 1
table inet velto_cut {
    chain in { type filter hook input priority 0; iifname "${side}0" drop; }
}
EOF
    done
}
restore_link()
{
    local side
    if [ "$Mode" = down ]; then
        ip -n "${Ns[guest]}" link set guest0 up
        return
    fi
    for side in guest host; do
        ip netns exec "${Ns[$side]}" nft delete table inet velto_cut || return 1
    done
}

make_link "" --delay-ms 0 --loss 0
Port=47251
start_pair "${Ip[host]}" "$Port"

# Microseconds on the wall clock, and the milliseconds since such a time.
now() { local t=${EPOCHREALTIME/./}; echo $((10#$t)); }
ms_since() { echo $((($(now) - $1) / 1000)); }

log "racing a few cards"
for _ in $(seq 4); do
    for side in host guest; do keys $side "${Main[$side]}" 1 2 3 4; done
done
for side in host guest; do
    ! news $side || fail "the $side's table shows news in the middle of the race"
done

# The news line alone, cut out of a side's last picture: its text, the clock
# with it, changes every second while the race waits.
crop_news() # SIDE PNG
{
    local menu
    menu=$(($(identify -format %h "$Tmp/$1.png") - 448))
    convert "$Tmp/$1.png" -crop "420x24+140+$((menu + 292))" +repage "$2"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

log "the link is cut for 10 s ($Mode)"
cut_link || fail "cannot cut the link ($Mode)"
Down=$(now)
# Until a side has given the silent line up it races on: the host's own
# plays are taken and sent into the dead line, the guest's requests wait
# beside their piles. The host presses only twice, so that its hand cannot
# run out meanwhile.
declare -A PausedMs
Presses=0
while [ -z "${PausedMs[host]:-}" ] || [ -z "${PausedMs[guest]:-}" ]; do
    [ "$(ms_since "$Down")" -le 9000 ] || fail "the tables did not say within 9 s of the link going down that they wait (${!PausedMs[*]} did)"
    for side in host guest; do
        [ -n "${PausedMs[$side]:-}" ] && continue
        if news $side; then
            PausedMs[$side]=$(ms_since "$Down")
        elif [ $side = guest ] || [ $Presses -lt 2 ]; then
            keys $side "${Main[$side]}" 1 2 3 4
        fi
    done
    Presses=$((Presses + 1))
done
log "the tables wait for the other: the host's $((PausedMs[host])) ms, the guest's $((PausedMs[guest])) ms after the link went down"

# Paused, no card moves whatever the players press; only the clock runs.
sleep 0.3
for side in host guest; do
    crop_table $side || fail "the $side's window could not be read"
    cp "$Tmp/$side.png" "$Out/$Name-$side-waiting.png"
    for part in left right top bottom; do cp "$Tmp/$side-$part.png" "$Tmp/$side-$part-paused.png"; done
    crop_news $side "$Tmp/$side-news-paused.png"
done
Looked=$(now)
for _ in 1 2; do
    for side in host guest; do keys $side "${Main[$side]}" 1 2 3 4; done
done
while [ "$(ms_since "$Looked")" -lt 1300 ]; do sleep 0.1; done
for side in host guest; do
    crop_table $side || fail "the $side's window could not be read"
    for part in left right top bottom; do
        same "$Tmp/$side-$part.png" "$Tmp/$side-$part-paused.png" \
            || fail "the $side's $part cards moved while the race waited for the link"
    done
    crop_news $side "$Tmp/$side-news-later.png"
    ! same "$Tmp/$side-news-later.png" "$Tmp/$side-news-paused.png" \
        || fail "the $side's news line did not count down while the race waited"
    news $side || fail "the $side's table stopped saying it waits while the link was down"
done
log "keys pressed on both sides while the link was down moved no card; the news line counts down"

while [ "$(ms_since "$Down")" -lt 10000 ]; do sleep 0.05; done
restore_link || fail "cannot restore the link ($Mode)"
Up=$(now)
log "the link is back after $(((Up - Down) / 1000)) ms"

# Each watcher writes the milliseconds since the link came back up, or
# nothing after 10 s: the guest's new line to the host, and each table no
# longer saying it waits.
line_back()
{
    while [ "$(ms_since "$Up")" -le 10000 ]; do
        if ip netns exec "${Ns[guest]}" ss -Htn state established dst "${Ip[host]}:$Port" 2>/dev/null | grep -q .; then
            ms_since "$Up" >"$Tmp/back-line"
            return
        fi
        sleep 0.01
    done
}
table_back() # SIDE
{
    while [ "$(ms_since "$Up")" -le 10000 ]; do
        if ! news "$1"; then
            ms_since "$Up" >"$Tmp/back-$1"
            return
        fi
    done
}
line_back &
Watchers=($!)
for side in host guest; do
    table_back $side &
    Watchers+=($!)
done
wait "${Watchers[@]}"
declare -A BackMs
for what in line host guest; do BackMs[$what]=$(cat "$Tmp/back-$what" 2>/dev/null); done
[ -n "${BackMs[line]}" ] || fail "the guest made no new line to the host within 10 s of the link's return"
for side in host guest; do
    [ -n "${BackMs[$side]}" ] || fail "the $side's table still waits 10 s after the link's return"
    [ "${BackMs[$side]}" -le 5000 ] || fail "the $side's table waited ${BackMs[$side]} ms after the link's return"
done
Both=$((BackMs[host] > BackMs[guest] ? BackMs[host] : BackMs[guest]))
log "from the link's return: the guest's new line to the host after ${BackMs[line]} ms; the waiting news gone from the host's table after ${BackMs[host]} ms, from the guest's after ${BackMs[guest]} ms (screens read one pixel at a time): both tables back after $Both ms"

# The guest is given the race as the host has it, whatever either side did
# on the dead line.
Diff=$(mirror_diff)
for _ in $(seq 10); do
    [ -z "$Diff" ] && break
    sleep 0.2
    Diff=$(mirror_diff)
done
[ -z "$Diff" ] || fail "after the race came back: $Diff"
log "the centre piles and hands are the same on both sides again, mirrored"
for side in host guest; do
    for part in left right; do cp "$Tmp/$side-$part.png" "$Tmp/$side-$part-back.png"; done
done

# Cards move again: the guest presses first, whose plays go by the new line
# to the host and back; when it has nothing to play the host does.
Moved=""
for round in $(seq 20); do
    Side=guest
    [ $((round % 2)) = 0 ] && Side=host
    keys $Side "${Main[$Side]}" 1 2 3 4
    Moved=yes
    for side in host guest; do
        crop_table $side || { Moved=""; continue; }
        if same "$Tmp/$side-left.png" "$Tmp/$side-left-back.png" && same "$Tmp/$side-right.png" "$Tmp/$side-right-back.png"; then
            Moved=""
        fi
    done
    [ -n "$Moved" ] && break
done
[ -n "$Moved" ] || fail "no card moved on both tables after the race came back"
log "cards move again on both tables $(ms_since "$Up") ms after the link came up ($Side pressed last)"

race_to_the_end
