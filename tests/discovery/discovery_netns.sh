#!/usr/bin/env bash
# A race announced on one machine is listed on another, through the Avahi
# daemons both machines would run: two network namespaces joined by a veth
# pair stand for the machines, each with a D-Bus bus and an Avahi daemon of
# its own (nothing of the real machine's is used or touched). A browsing
# probe in the guest's namespace must list each race the probe in the host's
# namespace announces, by its name, address and port, and drop it again once
# withdrawn; what others announce with a hostile name is listed cleaned, and
# with a port 0 or another protocol version not at all. Before its daemon
# runs, the guest's probe must say that no daemon runs. The times from
# announcing to listed, and from withdrawn to gone, are printed (median of
# the rounds) for the figures in the README: the first is mostly the
# daemon's probing of the name on the link, the second the second that
# multicast DNS keeps a record after its goodbye.
#
# Usage: discovery_netns.sh PROBE [ROUNDS]. Needs root; skipped (77) where
# the namespaces, buses or daemons cannot be had (netns.sh).
set -uo pipefail
Probe=$1
Rounds=${2:-5}
Name=discovery_netns
# shellcheck source=netns.sh
source "$(dirname "$0")/netns.sh"

# A bus and no daemon on it: the browser says so, apart from other failures.
on guest timeout 20 "$Probe" browse 1 >"$Tmp/nodaemon.log" 2>&1
grep -q ' status nodaemon' "$Tmp/nodaemon.log" || fail "without a daemon the browser did not say so: $(cat "$Tmp/nodaemon.log")"
log "before the guest's daemon runs, its browser says: $(grep -m1 ' status nodaemon' "$Tmp/nodaemon.log" | cut -d' ' -f3-)"

start_daemons
log "an Avahi daemon on its own bus in each namespace, joined by a veth pair"

on_bg guest "$Probe" browse $((30 + Rounds * 8)) >"$Tmp/browser.log" 2>&1
for _ in $(seq 100); do grep -q ' status running' "$Tmp/browser.log" && break; sleep 0.1; done
grep -q ' status running' "$Tmp/browser.log" || fail "the guest's browser is not running"

# The first of the browser's lists, after the time AFTER (ms) and past its
# line SINCE, that holds the race NAME at ADDRESS:PORT (WANT=1), or that has
# no race of that name at all (WANT=0): "TIME LINE", or nothing yet.
listed_at() # NAME ADDRESS PORT WANT AFTER SINCE
{
    awk -F'\t' -v n="$1" -v a="$2" -v p="$3" -v want="$4" -v after="$5" -v since="$6" '
        / end [0-9]+$/ {
            split($0, f, " ")
            if (NR > since + 0 && f[1] + 0 >= after + 0 && (want ? exact : !named)) { print f[1], NR; exit }
            exact = named = 0
            next
        }
        $1 ~ / race$/ && $2 == n { named = 1; if ($3 == a && $4 == p) exact = 1 }' "$Tmp/browser.log"
}
wait_listed() # NAME ADDRESS PORT WANT AFTER SINCE SECONDS
{
    local t deadline=$((SECONDS + $7))
    while [ "$SECONDS" -le "$deadline" ]; do
        t=$(listed_at "$@")
        [ -n "$t" ] && { echo "$t"; return 0; }
        sleep 0.05
    done
    return 1
}

# Others on the host's side, with what should not reach the list as it is.
Rlo=$'\u202e'
on_bg host avahi-publish -s "Mal${Rlo}exe.gnp" _velto-race._tcp 47252 "v=$Version" >"$Tmp/publish-mal.log" 2>&1
on_bg host avahi-publish -s "Zero" _velto-race._tcp 0 "v=$Version" >"$Tmp/publish-zero.log" 2>&1
on_bg host avahi-publish -s "Old" _velto-race._tcp 47253 "v=$((Version - 1))" >"$Tmp/publish-old.log" 2>&1
wait_listed "Mal exe.gnp" "${Ip[host]}" 47252 1 0 0 10 >/dev/null \
    || fail "a name with a direction override was not listed, cleaned"
for f in zero old; do
    for _ in $(seq 50); do grep -q Established "$Tmp/publish-$f.log" && break; sleep 0.1; done
    grep -q Established "$Tmp/publish-$f.log" || fail "avahi-publish did not announce its $f entry"
done
log "a hostile name is listed with its override made a space; port 0 and another version are not listed"

Listed=()
Gone=()
for round in $(seq "$Rounds"); do
    Race="Ann$round"
    on_bg host "$Probe" announce "$Race" 47251 3 >"$Tmp/announcer.log" 2>&1
    Announcer=$Last
    for _ in $(seq 100); do grep -q ' announcing$' "$Tmp/announcer.log" && break; sleep 0.05; done
    Start=$(awk '/ announcing$/ { print $1; exit }' "$Tmp/announcer.log")
    [ -n "$Start" ] || fail "the announcer did not start"
    read -r At AtLine < <(wait_listed "$Race" "${Ip[host]}" 47251 1 "$Start" 0 10)
    [ -n "${At:-}" ] || fail "round $round: $Race not listed within 10 s"
    if [ "$round" = 1 ]; then
        # What any desktop's own tool lists, too.
        on guest timeout 10 avahi-browse -rtp _velto-race._tcp >"$Tmp/avahi-browse.log" 2>&1
        grep -q "^=;guest0;IPv4;$Race;_velto-race._tcp;local;.*;${Ip[host]};47251;\"v=$Version\"" "$Tmp/avahi-browse.log" \
            || fail "avahi-browse does not list $Race: $(cat "$Tmp/avahi-browse.log")"
        log "avahi-browse lists it: $(grep "^=;guest0;IPv4;$Race;" "$Tmp/avahi-browse.log")"
    fi
    wait "$Announcer"
    Withdrawn=$(awk '/ withdrawn$/ { print $1; exit }' "$Tmp/announcer.log")
    Running=$(awk '/ status running / { print $1; exit }' "$Tmp/announcer.log")
    [ -n "$Withdrawn" ] || fail "round $round: the announcer did not withdraw"
    read -r Off _ < <(wait_listed "$Race" "${Ip[host]}" 47251 0 0 "$AtLine" 10)
    [ -n "${Off:-}" ] || fail "round $round: $Race still listed 10 s after it was withdrawn"
    Listed+=($((At - Start)))
    Gone+=($((Off - Withdrawn)))
    log "round $round: $Race listed $((At - Start)) ms after announcing (the daemon had it out after $((Running - Start)) ms), gone $((Off - Withdrawn)) ms after withdrawn"
done

if grep -qP '\x{202e}' "$Tmp/browser.log" || grep -qE $'race\t(Zero|Old)\t' "$Tmp/browser.log"; then
    fail "the browser listed what it should not have"
fi
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
log "announced to listed: median $(median "${Listed[@]}") ms (${Listed[*]}); withdrawn to gone: median $(median "${Gone[@]}") ms (${Gone[*]})"
log "PASS"
