#!/usr/bin/env bash
# An Avahi daemon that hangs does not stop the program's event loop: the
# daemon is stopped dead (SIGSTOP), its name still on the bus, so every
# request to it waits for D-Bus's 25 s timeout, as a daemon that hangs
# would make it. The probes print a heartbeat from a 100 ms timer of their
# event loop; the loop must never go a second without a turn, and a probe
# told to end must be gone within a second, its objects destroyed through
# their destructors (which must not wait for the daemon) with no leak
# reported (the sanitizer's exit status would fail it).
#
#   1. A race announced while the daemon runs; the daemon stops; the
#      announcement is withdrawn (a request to the stopped daemon) and the
#      probe ends a second later.
#   2. Both daemons stopped: a browser and an announcer are made (their
#      first requests wait on the stopped daemons) and say "starting", not
#      running; after 3 s both probes get SIGTERM.
#   3. The daemons go on (SIGCONT): a new browser lists a new announcement,
#      as before.
#
# Usage: discovery_hang.sh PROBE. Needs root; skipped (77) where the
# namespaces, buses or daemons cannot be had (netns.sh).
set -uo pipefail
Probe=$1
Name=discovery_hang
# shellcheck source=netns.sh
source "$(dirname "$0")/netns.sh"
# The longest the event loop may go without a turn, and a probe may take
# to end once told; both in ms.
MaxGap=1000
MaxEnd=1000

start_daemons
log "an Avahi daemon on its own bus in each namespace, joined by a veth pair"

now_ms() { date +%s%3N; }
stop_daemon() # SIDE
{
    kill -STOP "${AvahiPid[$1]}" || fail "cannot stop the $1's daemon"
    for _ in $(seq 50); do
        [ "$(awk '{ print $3 }' "/proc/${AvahiPid[$1]}/stat" 2>/dev/null)" = T ] && return 0
        sleep 0.02
    done
    fail "the $1's daemon (${AvahiPid[$1]}, $(cat "/proc/${AvahiPid[$1]}/comm")) did not stop"
}
# The longest time between two lines of a probe's log: each line is printed
# by its event loop, a tick at least every 100 ms.
longest_gap() # LOG
{
    awk '$1 ~ /^[0-9]+$/ { if (last) { g = $1 - last; if (g > max) max = g } last = $1 } END { print max + 0 }' "$1"
}
line_at() # LOG WORDS: the time of the first line saying WORDS
{
    awk -v w="$2" '{ t = $1; $1 = ""; if (substr($0, 2) == w) { print t; exit } }' "$1"
}
# Waits up to SECONDS for the process to end: sets Gone to when it ended
# (ms) and Ended to its exit status, or fails.
wait_end() # PID SECONDS WHAT LOG
{
    for _ in $(seq $(($2 * 50))); do
        if ! kill -0 "$1" 2>/dev/null; then
            Gone=$(now_ms)
            wait "$1"
            Ended=$?
            return 0
        fi
        sleep 0.02
    done
    fail "$3 did not end within $2 s (the longest its event loop went without a turn: $(longest_gap "$4") ms)"
}
# The checks on a probe's run: it ticked throughout, was told to end, ended
# within MaxEnd of it, cleanly.
check_run() # LOG WHAT TOLD_AT ENDED_AT STATUS
{
    local log=$1 what=$2 told=$3 ended=$4 status=$5 gap ticks destroyed
    ticks=$(grep -c ' tick$' "$log")
    gap=$(longest_gap "$log")
    destroyed=$(line_at "$log" ended)
    [ "$ticks" -ge 10 ] || fail "$what: $ticks heartbeats only"
    [ "$gap" -le "$MaxGap" ] || fail "$what: the event loop went $gap ms without a turn"
    [ -n "$destroyed" ] || fail "$what: did not get to the end of main (exit status $status)"
    [ "$status" = 0 ] || fail "$what: exit status $status"
    [ $((ended - told)) -le "$MaxEnd" ] || fail "$what: took $((ended - told)) ms to end"
    log "$what: $ticks heartbeats, the longest gap $gap ms; destroyed $((destroyed - told)) ms and gone $((ended - told)) ms after told to end"
}

# 1. An announcement withdrawn, and the announcer destroyed, while the
# daemon is stopped.
on_bg host "$Probe" --heartbeat announce Hung 47260 4 >"$Tmp/withdraw.log" 2>&1
Announcer=$Last
for _ in $(seq 100); do grep -q ' status running ' "$Tmp/withdraw.log" && break; sleep 0.05; done
grep -q ' status running ' "$Tmp/withdraw.log" || fail "the announcement did not get out"
stop_daemon host
Stopped=$(now_ms)
Withdrawn=$(awk '/ withdrawn$/ { print $1 }' "$Tmp/withdraw.log")
[ -z "$Withdrawn" ] || fail "withdrawn before the daemon was stopped: run it on a less loaded machine"
wait_end "$Announcer" 20 "the announcer" "$Tmp/withdraw.log"
Told=$(line_at "$Tmp/withdraw.log" quitting)
Withdrawn=$(line_at "$Tmp/withdraw.log" withdrawn)
if [ -z "$Withdrawn" ] || [ "$Withdrawn" -le "$Stopped" ]; then
    fail "the announcer did not withdraw while the daemon was stopped"
fi
check_run "$Tmp/withdraw.log" "withdrawn while the daemon is stopped" "$Told" "$Gone" "$Ended"

# 2. A browser and an announcer made while the daemons are stopped.
stop_daemon guest
on_bg guest "$Probe" --heartbeat browse 60 >"$Tmp/browse.log" 2>&1
Browser=$Last
on_bg host "$Probe" --heartbeat announce Stuck 47261 60 >"$Tmp/announce.log" 2>&1
Announcer=$Last
sleep 3
for f in browse announce; do
    grep -q ' status ' "$Tmp/$f.log" || fail "the $f probe has told no status in 3 s"
    if grep -Eq ' status (running|nodaemon)' "$Tmp/$f.log"; then
        fail "the $f probe should still be starting: $(grep ' status ' "$Tmp/$f.log" | tail -n 1)"
    fi
done
Told=$(now_ms)
kill -TERM "$Browser" "$Announcer"
wait_end "$Browser" 20 "the browser" "$Tmp/browse.log"
BrowserGone=$Gone
BrowserEnded=$Ended
wait_end "$Announcer" 20 "the announcer" "$Tmp/announce.log"
AnnouncerGone=$Gone
check_run "$Tmp/browse.log" "a browser made while the daemon is stopped" "$Told" "$BrowserGone" "$BrowserEnded"
check_run "$Tmp/announce.log" "an announcer made while the daemon is stopped" "$Told" "$AnnouncerGone" "$Ended"

# 3. The daemons go on, and serve as before.
kill -CONT "${AvahiPid[host]}" "${AvahiPid[guest]}"
on_bg guest "$Probe" browse 20 >"$Tmp/after.log" 2>&1
Browser=$Last
on_bg host "$Probe" announce After 47262 20 >"$Tmp/after-announce.log" 2>&1
for _ in $(seq 200); do grep -qP ' race\tAfter\t' "$Tmp/after.log" && break; sleep 0.05; done
grep -qP " race\tAfter\t${Ip[host]}\t47262" "$Tmp/after.log" || fail "once the daemons went on, the race was not listed"
log "once the daemons go on, a new browser lists a new race"
log "PASS"
