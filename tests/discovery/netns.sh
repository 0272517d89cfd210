# shellcheck shell=bash
# What the discovery tests share: two network namespaces joined by a veth
# pair stand for two machines, each with a D-Bus bus and, once
# start_daemons has run, an Avahi daemon of its own (nothing of the real
# machine's is used or touched). Sourced by a script that has set Name and
# Probe. Needs root (namespaces, and a mount of the daemon's runtime folder
# inside each); exits 77 (skipped) without it, when a tool is missing
# (scripts/deps.sh installs them), or when a bus or a daemon cannot be
# started here.
#
# Gives: log, skip, fail; on SIDE COMMAND... (in the side's namespace, on
# its bus) and on_bg (the same in the background, its pid in Last, ended
# with the run); Tmp, a folder removed with the run; Ns, Ip and Bus by side
# (host, guest); start_daemons, which sets AvahiPid by side.
# The version of the rules for two that our races announce in their TXT record.
Version=$(sed -n 's/^constexpr std::uint16_t ProtocolVersion = \([0-9]*\);.*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../network/racemessages.h")
log() { printf '[%s %5ds] %s\n' "$Name" "$SECONDS" "$*"; }
skip() { log "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "network namespaces need root"
for tool in ip dbus-daemon avahi-daemon avahi-publish avahi-browse mount; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$Probe" ] || { log "FAIL: no probe at $Probe"; exit 1; }
export LC_ALL=C.UTF-8

Tmp=$(mktemp -d)
chmod 755 "$Tmp"
Pids=()
MadeNs=()
declare -A Ns=([host]=velto-mdns-host-$$ [guest]=velto-mdns-guest-$$)
declare -A Ip=([host]=10.49.0.1 [guest]=10.49.0.2)
declare -A Bus AvahiPid
cleanup()
{
    trap - EXIT INT TERM
    local p ns
    # What runs in the namespaces is this run's alone: the buses, the
    # daemons, the probes and avahi-publish. A stopped one is woken to
    # take its TERM.
    for ns in "${MadeNs[@]}"; do Pids+=($(ip netns pids "$ns" 2>/dev/null)); done
    for p in "${Pids[@]}"; do kill -TERM "$p" 2>/dev/null; kill -CONT "$p" 2>/dev/null; done
    for p in "${Pids[@]}"; do
        for _ in $(seq 20); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    for ns in "${MadeNs[@]}"; do ip netns delete "$ns" 2>/dev/null; done
    rm -rf "$Tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
fail()
{
    log "FAIL: $*"
    local f
    for f in "$Tmp"/*.log; do
        [ -f "$f" ] || continue
        log "${f##*/}:"
        tail -n 15 "$f" | sed 's/^/    /'
    done
    exit 1
}
# on SIDE COMMAND...: runs in the side's namespace, on the side's own bus;
# on_bg the same in the background, kept to be ended with the run.
on() { local side=$1; shift; ip netns exec "${Ns[$side]}" env DBUS_SYSTEM_BUS_ADDRESS="${Bus[$side]}" "$@"; }
on_bg()
{
    local side=$1; shift
    ip netns exec "${Ns[$side]}" env DBUS_SYSTEM_BUS_ADDRESS="${Bus[$side]}" "$@" &
    Pids+=($!)
    Last=$!
}

for side in host guest; do
    ip netns add "${Ns[$side]}" 2>"$Tmp/netns.err" || skip "no network namespace: $(cat "$Tmp/netns.err")"
    MadeNs+=("${Ns[$side]}")
    ip -n "${Ns[$side]}" link set lo up || fail "no loopback in ${Ns[$side]}"
done
ip -n "${Ns[host]}" link add host0 type veth peer name guest0 netns "${Ns[guest]}" 2>"$Tmp/veth.err" \
    || skip "no veth pair: $(cat "$Tmp/veth.err")"
for side in host guest; do
    ip -n "${Ns[$side]}" addr add "${Ip[$side]}/24" dev "${side}0" || fail "cannot address ${side}0"
    ip -n "${Ns[$side]}" link set "${side}0" up || fail "cannot bring ${side}0 up"
done

# A message bus for each side, open to root alone (the daemon and the probes).
for side in host guest; do
    Bus[$side]="unix:path=$Tmp/$side.bus"
    cat >"$Tmp/$side-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>${Bus[$side]}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="root"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
    on_bg $side dbus-daemon --config-file="$Tmp/$side-bus.conf" --nofork --nopidfile >"$Tmp/$side-bus.log" 2>&1
done
for side in host guest; do
    for _ in $(seq 50); do [ -S "$Tmp/$side.bus" ] && break; sleep 0.1; done
    [ -S "$Tmp/$side.bus" ] || skip "the message bus cannot be started here: $(tail -n 3 "$Tmp/$side-bus.log")"
done

# The daemons: each on its own side's link only, under a host name of its
# own (the namespaces share the machine's), and with its pid file and
# socket in a folder of its own, mounted over the machine's in the private
# mount namespace ip netns exec gives each. AvahiPid is the daemon's own
# process (ip netns exec, env and sh each replace themselves with the next).
start_daemons()
{
    local side
    for side in host guest; do
        cat >"$Tmp/$side-avahi.conf" <<CONF
[server]
host-name=velto-$side-$$
use-ipv4=yes
use-ipv6=yes
allow-interfaces=${side}0
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
        # A runtime folder of its own, mounted in the namespace's own view of
        # the files: over the machine's, or where the machine's daemon has
        # never run, over a /run of its own (its clients reach it by D-Bus).
        on_bg $side sh -c '{ if [ -d /run/avahi-daemon ]; then mount -t tmpfs tmpfs /run/avahi-daemon;
                            else mount -t tmpfs tmpfs /run && mkdir /run/avahi-daemon; fi; } &&
                           exec avahi-daemon -f "$1" --no-drop-root --no-chroot --no-rlimits --no-proc-title' \
            sh "$Tmp/$side-avahi.conf" >"$Tmp/$side-avahi.log" 2>&1
        AvahiPid[$side]=$Last
    done
    for side in host guest; do
        for _ in $(seq 100); do grep -q 'Server startup complete' "$Tmp/$side-avahi.log" && break; sleep 0.1; done
        grep -q 'Server startup complete' "$Tmp/$side-avahi.log" \
            || skip "the Avahi daemon cannot be started here: $(tail -n 3 "$Tmp/$side-avahi.log" | tr '\n' ' ')"
    done
}
