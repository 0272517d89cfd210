# shellcheck shell=bash disable=SC2154
# The two programs of a race on two machines of their own: each side in a
# network namespace (so root, else skipped), the host at 10.47.0.1 on host0
# and the guest at 10.47.0.2 on guest0, joined by make_link. Their X servers
# stay outside (racepair.sh's start_x). Sourced after racepair.sh, by a
# script that has set Slowlink: the program that makes the line in user
# space where the kernel has no veth or no netem.
[ "$(id -u)" = 0 ] || skip "network namespaces need root"
command -v ip >/dev/null || skip "ip is not installed"

declare -A Ip=([host]=10.47.0.1 [guest]=10.47.0.2)
MadeNs=()
LinkPid=""
Link=""
# The namespaces take their devices with them: the veth pair, the TUNs.
cleanup_more()
{
    local ns
    if [ -n "$LinkPid" ]; then kill -KILL "$LinkPid" 2>/dev/null && wait "$LinkPid" 2>/dev/null; fi
    for ns in "${MadeNs[@]}"; do ip netns delete "$ns" 2>/dev/null; done
}
# The line's counts, so that a run's log shows the loss it went through.
link_counts()
{
    [ -n "$LinkPid" ] || return 0
    kill -TERM "$LinkPid" 2>/dev/null
    wait "$LinkPid" 2>/dev/null
    LinkPid=""
    grep -v ': ready' "$Tmp/slowlink.log" | sed 's/^/    /'
}
fail_more()
{
    [ -f "$Tmp/slowlink.log" ] && cp "$Tmp/slowlink.log" "$Out/$Name-link-failed.log"
    link_counts
}

for side in host guest; do
    Ns[$side]=velto-$side-$$
    ip netns add "${Ns[$side]}" 2>"$Tmp/netns.err" || skip "no network namespace: $(cat "$Tmp/netns.err")"
    MadeNs+=("${Ns[$side]}")
    ip -n "${Ns[$side]}" link set lo up || fail "no loopback in ${Ns[$side]}"
done

# The line between host0 and guest0: a veth pair, with NETEM's arguments on
# both ends when there are any ("delay 50ms loss 1%"); where the kernel has
# no veth, or no netem when it is asked for, slowlink between two TUN
# devices with SLOWLINK_ARGS ("--delay-ms 50 --loss 0.01"). Link says which.
make_link() # NETEM SLOWLINK_ARGS...
{
    local netem=$1 side
    shift
    if ip -n "${Ns[host]}" link add host0 type veth peer name guest0 netns "${Ns[guest]}" 2>/dev/null \
        && { [ -z "$netem" ] \
            || { ip netns exec "${Ns[host]}" tc qdisc add dev host0 root netem $netem 2>/dev/null \
                && ip netns exec "${Ns[guest]}" tc qdisc add dev guest0 root netem $netem 2>/dev/null; }; }; then
        Link=veth
        [ -n "$netem" ] && Link=netem
    else
        ip -n "${Ns[host]}" link delete host0 2>/dev/null
        [ -c /dev/net/tun ] || skip "neither ${netem:+netem nor }a veth pair nor /dev/net/tun for the line"
        [ -x "$Slowlink" ] || { log "FAIL: no slowlink program at $Slowlink"; exit 1; }
        for side in host guest; do
            ip -n "${Ns[$side]}" tuntap add dev "${side}0" mode tun || skip "cannot make a TUN device"
        done
        Link=slowlink
    fi
    for side in host guest; do
        ip -n "${Ns[$side]}" addr add "${Ip[$side]}/24" dev "${side}0" || fail "cannot address ${side}0"
        ip -n "${Ns[$side]}" link set "${side}0" up || fail "cannot bring ${side}0 up"
    done
    case $Link in
        slowlink)
            # Another run's packets lost in the same order: SLOWLINK_SEED=its seed.
            "$Slowlink" host0 guest0 --netns-a "${Ns[host]}" --netns-b "${Ns[guest]}" \
                --seed "${SLOWLINK_SEED:-$$}" "$@" >"$Tmp/slowlink.log" 2>&1 &
            LinkPid=$!
            for _ in $(seq 50); do grep -q ': ready' "$Tmp/slowlink.log" && break; sleep 0.1; done
            grep -q ': ready' "$Tmp/slowlink.log" || fail "slowlink did not start: $(cat "$Tmp/slowlink.log")"
            log "link: $(sed -n 's/^slowlink: ready: //p' "$Tmp/slowlink.log") (slowlink over TUN)"
            ;;
        netem) log "link: veth pair with netem $netem on both ends" ;;
        veth) log "link: a plain veth pair" ;;
    esac
}
