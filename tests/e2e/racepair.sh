# shellcheck shell=bash disable=SC2154
# What the races of two real programs share, wherever the programs run: a
# virtual X server for each side, a private copy of velto with its own Data
# folder, finding its windows and boxes, keys sent to them, the host
# started with --host (letting Bo in) and the guest with --join, both start
# boxes answered, the news line on a table read, and the deal raced to its
# end with both screens compared and the deal counted once between them.
#
# Sourced by a script that has set Name, Velto and Out. A side runs in the
# network namespace Ns[side] when racenetns.sh has made one; the X servers
# always stay outside.
mkdir -p "$Out"
log() { printf '[%s %5ds] %s\n' "$Name" "$SECONDS" "$*"; }
skip() { log "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool import compare convert identify xwininfo; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$Velto" ] || { log "FAIL: no program at $Velto"; exit 1; }
export LC_ALL=C.UTF-8
unset LANGUAGE

Tmp=$(mktemp -d)
Pids=()
XPids=()
declare -A Display Pid Main Ns Menu
cleanup()
{
    trap - EXIT INT TERM
    local p
    for p in "${Pids[@]}"; do kill -KILL "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    # Asked to end, an X server takes its socket file with it.
    for p in "${XPids[@]}"; do kill -TERM "$p" 2>/dev/null; done
    for p in "${XPids[@]}"; do
        for _ in $(seq 20); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$p" 2>/dev/null && wait "$p" 2>/dev/null
    done
    # What the set-up made beyond this (racenetns.sh: the link, the namespaces).
    if declare -F cleanup_more >/dev/null; then cleanup_more; fi
    rm -rf "$Tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail()
{
    log "FAIL: $*"
    local side
    for side in host guest; do
        [ -n "${Display[$side]:-}" ] && DISPLAY=${Display[$side]} import -window root "$Out/$Name-$side-failed.png" 2>/dev/null
        cp "$Tmp/$side/log" "$Out/$Name-$side-failed.log" 2>/dev/null
        log "$side's output:"
        tail -n 20 "$Tmp/$side/log" 2>/dev/null
    done
    if declare -F fail_more >/dev/null; then fail_more; fi
    exit 1
}
rm -f "$Out/$Name"-*-failed.*

# Runs a command in the side's namespace, if it has one, in place of the
# caller's process: a program started so keeps the process id it was given.
exec_on() # SIDE COMMAND...
{
    local side=$1
    shift
    if [ -n "${Ns[$side]:-}" ]; then exec ip netns exec "${Ns[$side]}" "$@"; fi
    exec "$@"
}

# Outside any namespace: inside one, a server would take the first display
# number free in that namespace (its abstract socket is the namespace's own)
# and replace the socket file of another server on the machine with that
# number; out here the number is really free. The programs reach their
# server through its socket file.
start_x() # SIDE
{
    local fd=$Tmp/display-$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd" >"$Tmp/xvfb-$1.log" 2>&1 &
    XPids+=($!)
    for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.1; done
    [ -s "$fd" ] || fail "no X server for the $1"
    Display[$1]=":$(head -n1 "$fd")"
    (exec_on "$1" env DISPLAY="${Display[$1]}" xwininfo -root >/dev/null 2>&1) \
        || fail "the $1's X server cannot be reached from where its program runs"
}

# A side's windows: of its own program only, by process id as well. The
# main window is exactly as wide as the table; a box is narrower.
windows() { DISPLAY=${Display[$1]} xdotool search --all --onlyvisible --pid "${Pid[$1]}" --name '^Velto$' 2>/dev/null; }
find_main()
{
    local w
    for w in $(windows "$1"); do
        [ "$(DISPLAY=${Display[$1]} xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Width: //p')" = 572 ] && { echo "$w"; return 0; }
    done
    return 1
}
find_box()
{
    local w
    for w in $(windows "$1"); do
        [ "$(DISPLAY=${Display[$1]} xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Width: //p')" != 572 ] && { echo "$w"; return 0; }
    done
    return 1
}
keys() # SIDE WINDOW KEYS...
{
    local side=$1 w=$2
    shift 2
    # A window that goes while it is being focused must not hang the run.
    DISPLAY=${Display[$side]} timeout 10 xdotool windowfocus --sync "$w" key --delay 20 "$@" 2>/dev/null
}

start_velto() # SIDE ARGS...
{
    local side=$1
    shift
    mkdir -p "$Tmp/$side/Data" "$Tmp/$side/home" "$Tmp/$side/runtime"
    chmod 700 "$Tmp/$side/runtime"
    cp "$Velto" "$Tmp/$side/velto"
    # The race itself is a module the program loads from beside it.
    cp "$(dirname "$Velto")/libveltonetrace.so" "$Tmp/$side/" || fail "no race module beside $Velto"
    printf '[Settings]\nDeckSize=1\nPlaySounds=0\nAnimateCards=1\n' >"$Tmp/$side/Data/Config.INI"
    (cd "$Tmp/$side" && exec_on "$side" env DISPLAY="${Display[$side]}" QT_QPA_PLATFORM=xcb \
        HOME="$Tmp/$side/home" XDG_RUNTIME_DIR="$Tmp/$side/runtime" BROWSER=false NO_AT_BRIDGE=1 \
        ./velto "$@" >log 2>&1) &
    Pid[$side]=$!
    Pids+=("${Pid[$side]}")
    for _ in $(seq 300); do Main[$side]=$(find_main "$side") && return 0; sleep 0.1; done
    kill -0 "${Pid[$side]}" 2>/dev/null || fail "the $side's program ended before its window showed"
    fail "the $side's window did not show (its windows: $(windows "$side" | tr '\n' ' '))"
}

# OK in a side's start box, again until the box has gone: a window of the
# program's can show and go while the box is looked for.
press_ok() # SIDE
{
    local w deadline=$((SECONDS + 60))
    while [ "$SECONDS" -le "$deadline" ]; do
        kill -0 "${Pid[$1]}" 2>/dev/null || fail "the $1's program ended before the race"
        if w=$(find_box "$1"); then
            keys "$1" "$w" Return
            for _ in $(seq 30); do
                windows "$1" | grep -qx "$w" || return 0
                sleep 0.1
            done
        fi
        sleep 0.1
    done
    fail "the $1's start box did not take OK within 60 s"
}

# Both X servers, Ann hosting at HOSTADDRESS:PORT and letting Bo in, Bo
# joining, both pressing OK: the deal is on.
start_pair() # HOSTADDRESS PORT
{
    start_x host
    start_x guest
    log "starting the host on $1:$2"
    start_velto host --host "$2" --name Ann --accept Bo
    log "starting the guest"
    start_velto guest --join "$1:$2" --name Bo
    log "both press OK in their start boxes"
    press_ok guest
    press_ok host
}

# True while the news line's pale yellow shows in the middle of the side's
# table ("Waiting for Bo to come back… 0:52", say). One pixel read straight
# off the screen, so that a watch can tell the moment it goes: the menu's
# height above the table is measured at the first look.
news() # SIDE
{
    if [ -z "${Menu[$1]:-}" ]; then
        DISPLAY=${Display[$1]} import -window "${Main[$1]}" "$Tmp/news-$1.png" 2>/dev/null || return 1
        Menu[$1]=$(($(identify -format %h "$Tmp/news-$1.png") - 448))
    fi
    DISPLAY=${Display[$1]} import -window "${Main[$1]}" -crop "1x1+150+$((Menu[$1] + 304))" -depth 8 txt:- 2>/dev/null |
        tail -n 1 | grep -q "#FFFFE1"
}

# What both sides must show alike, cut out of a side's window: the centre
# piles (left, right) and the rows of hand cards (top, the other player's;
# bottom, the side's own).
crop_table() # SIDE
{
    local png=$Tmp/$1.png menu
    DISPLAY=${Display[$1]} import -window "${Main[$1]}" "$png" 2>/dev/null || return 1
    menu=$(($(identify -format %h "$png") - 448))
    convert "$png" -crop "71x96+195+$((menu + 168))" +repage "$Tmp/$1-left.png" &&
        convert "$png" -crop "71x96+342+$((menu + 168))" +repage "$Tmp/$1-right.png" &&
        convert "$png" -crop "358x98+177+$((menu + 23))" +repage "$Tmp/$1-top.png" &&
        convert "$png" -crop "358x98+177+$((menu + 343))" +repage "$Tmp/$1-bottom.png"
}
# Empty when the guest's table is the host's seen from the other seat: the
# host's left pile is the guest's right, the host's hand the guest's top
# row; else what differs.
mirror_diff()
{
    local pair a b d out=""
    if ! crop_table host || ! crop_table guest; then
        echo "a window could not be read"
        return
    fi
    for pair in "host-left guest-right" "host-right guest-left" "host-bottom guest-top" "host-top guest-bottom"; do
        read -r a b <<<"$pair"
        d=$(compare -metric AE "$Tmp/$a.png" "$Tmp/$b.png" null: 2>&1)
        [ "$d" = 0 ] || out+="the $a cards differ from the $b cards ($d pixels); "
    done
    echo "$out"
}

# The deal raced with the keys 1 to 4 on both sides, one after the other,
# until the question to play again shows on both (HostBox, GuestBox).
race_until_question()
{
    log "racing with the keys 1 to 4 on both sides"
    local deadline=$((SECONDS + 120)) side
    while :; do
        [ "$SECONDS" -le "$deadline" ] || fail "no end of the deal within 120 s"
        for side in host guest; do
            kill -0 "${Pid[$side]}" 2>/dev/null || fail "the $side's program ended during the race"
        done
        HostBox=$(find_box host) && GuestBox=$(find_box guest) && break
        for side in host guest; do
            find_box $side >/dev/null || keys $side "${Main[$side]}" 1 2 3 4
        done
    done
    log "the question to play again shows on both sides"
}

# The white pixels of a picture.
white() { convert "$1" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:; }

# With the question on both sides (HostBox, GuestBox): both tables the same,
# mirrored; the host says No, the guest is told; both close with their
# settings written and the deal counted once between them.
the_end()
{
    # The boxes aside, so that the table shows whole: a piece of a box in a
    # window's picture would differ from the other side's.
    DISPLAY=${Display[host]} xdotool windowmove "$HostBox" 0 0
    DISPLAY=${Display[guest]} xdotool windowmove "$GuestBox" 0 0
    sleep 0.5
    local diff side
    diff=$(mirror_diff)
    for side in host guest; do cp "$Tmp/$side.png" "$Out/$Name-$side.png" 2>/dev/null; done
    # The winner has played every card it was dealt, so one row of hand cards
    # on the host's table is empty: its white is only the slots' outlines
    # (under 1000 pixels; a single card face has over 5000). Boxes on a table
    # where both still hold cards are news of a lost connection, not the
    # question.
    if [ "$(white "$Tmp/host-top.png")" -ge 2000 ] && [ "$(white "$Tmp/host-bottom.png")" -ge 2000 ]; then
        fail "the boxes are not the question to play again: both players still hold cards"
    fi
    [ -z "$diff" ] || fail "at the end of the deal: $diff"
    log "the centre piles and hands are the same on both sides, mirrored: $Out/$Name-host.png, $Out/$Name-guest.png"

    log "the host says No; the guest's question closes and it is told"
    keys host "$HostBox" alt+n
    local told=""
    for _ in $(seq 100); do
        told=$(find_box guest) && [ "$told" != "$GuestBox" ] && break
        told=""
        sleep 0.1
    done
    [ -n "$told" ] || fail "the guest was not told that the race ended"
    DISPLAY=${Display[guest]} import -window root "$Out/$Name-guest-told.png"
    keys guest "$told" Return
    for _ in $(seq 50); do find_box guest >/dev/null || break; sleep 0.1; done
    ! find_box guest >/dev/null || fail "a box stays open on the guest's side"

    log "both close"
    for side in host guest; do
        keys $side "${Main[$side]}" alt+e
    done
    local status
    for side in host guest; do
        status=""
        for _ in $(seq 300); do
            if ! kill -0 "${Pid[$side]}" 2>/dev/null; then wait "${Pid[$side]}"; status=$?; break; fi
            sleep 0.1
        done
        [ -n "$status" ] || fail "the $side's program did not end"
        [ "$status" = 0 ] || fail "the $side's program ended with status $status"
        grep -q '^\[Statistics\]' "$Tmp/$side/Data/Config.INI" || fail "the $side's settings were not written"
    done
    # The deal counts in each side's own race records, never among the deals
    # against the computer: a win on one side and a loss on the other, or a
    # tie on both.
    local won=0 lost=0 tied=0 race
    for side in host guest; do
        race=$(sed -n '/^\[Race Statistics\]/,/^\[/s/^Deck1=//p' "$Tmp/$side/Data/Config.INI")
        case $race in
            1,1,1,1,*) won=$((won + 1)) ;;
            1,0,0,0,0,,) lost=$((lost + 1)) ;;
            1,0,0,0,0,,,1) tied=$((tied + 1)) ;;
            *) fail "the $side's race statistics read \"$race\"" ;;
        esac
        ! grep -q '^Deck1Level[1-5]=[1-9]' "$Tmp/$side/Data/Config.INI" || fail "the race was counted against the computer on the $side's side"
    done
    if [ "$won" = 1 ] && [ "$lost" = 1 ]; then
        log "the race counted once on each side, one win between them"
    elif [ "$tied" = 2 ]; then
        log "the race counted once on each side, a tie on both"
    else
        fail "between the two sides $won wins, $lost losses and $tied ties were counted"
    fi
}

race_to_the_end()
{
    race_until_question
    the_end
    log "PASS"
}
