# shellcheck shell=bash disable=SC2034,SC2154 # globals of e2elib.sh, which sources this
# The table of the program under test read and played, for the end-to-end
# runs: its pixels, the deck before the first deal, clicks on it, keys
# until a box opens, and a card caught in the air. Sourced by e2elib.sh,
# whose windows and waits it uses; not run on its own.

# e2e_pixels_other_than HEX X Y W H: how many pixels of a rectangle of the
# table (coordinates below the menu bar) are not of the colour HEX, as
# ImageMagick writes it (C0C0C0); -1 when the window could not be read.
e2e_pixels_other_than()
{
    local size menu text
    size=$(e2e_size "$E2E_MAIN")
    menu=$((${size#*x} - MainClientHeight))
    text=$(import -window "$E2E_MAIN" -crop "${4}x${5}+${2}+$((menu + $3))" +repage -depth 8 txt:- 2>/dev/null |
        tail -n +2)
    if [ "$(grep -c . <<<"$text")" -ne $(($4 * $5)) ]; then
        echo -1
        return
    fi
    grep -vc "#$1" <<<"$text"
}

# e2e_wait_deck single|double SECONDS: the deck before the first deal is a
# stack of backs, 103 pixels wide for a single deck and 139 for a double one,
# on the silver table; a strip just right of the single stack tells them apart.
e2e_wait_deck()
{
    local want=$1 deadline stack=-1 strip=-1
    deadline=$(e2e_deadline "$2")
    while [ "$SECONDS" -le "$deadline" ]; do
        e2e_check_alive
        stack=$(e2e_pixels_other_than C0C0C0 60 190 20 60)
        strip=$(e2e_pixels_other_than C0C0C0 148 190 20 60)
        if [ "$stack" -ge 1000 ]; then
            [ "$want" = single ] && [ "$strip" -eq 0 ] && return 0
            [ "$want" = double ] && [ "$strip" -ge 1000 ] && return 0
        fi
        sleep 0.2
    done
    e2e_fail "the deck is not drawn as a $want deck (of 1200 pixels, $stack drawn inside the stack and $strip right of a single stack)"
}

# e2e_click_deck: a left click in the middle of the deck, which deals. The
# table's coordinates start below the menu bar.
e2e_click_deck()
{
    local size menu
    size=$(e2e_size "$E2E_MAIN")
    menu=$((${size#*x} - MainClientHeight))
    [ "$menu" -ge 0 ] || e2e_fail "main window of unexpected size $size"
    local x=$((37 + 103 / 2)) y=$((menu + 169 + 104 / 2))
    e2e_log "click on the deck at $x,$y"
    xdotool mousemove --window "$E2E_MAIN" --sync "$x" "$y" click 1
    # Out of the window, so no hint comes up over the table later.
    xdotool mousemove --sync 0 0
}

# e2e_play_until_box SECONDS: plays the user's side with the keys 1 to 4,
# over and over and as fast as the program takes them, so that every card
# that fits goes at once, until a box other than the main window shows; sets
# E2E_FOUND to it. At "Easy" the computer moves every 1.25 s, so this player
# usually wins. Keys that arrive after the box has come go to the box, where
# digits do nothing.
e2e_play_until_box()
{
    local deadline w batches=0
    deadline=$(e2e_deadline "$1")
    while [ "$SECONDS" -le "$deadline" ]; do
        e2e_check_alive
        if w=$(e2e_find "Velto"); then
            E2E_FOUND=$w
            e2e_log "box after $batches batches of keys"
            return 0
        fi
        e2e_focus "$E2E_MAIN"
        xdotool key --delay 15 1 2 3 4 1 2 3 4 1 2 3 4
        batches=$((batches + 1))
    done
    e2e_fail "no end of the deal within $1 s"
}

# e2e_catch_flight OUTPNG TRIES: presses the keys 1 to 4 one at a time and
# reads the window at once after each, until a card is seen in the air: its
# shadow, a band of the silver table darkened to #898989..#8B8B8B, which
# nothing at rest shows (a few pixels at most). Saves that screenshot.
e2e_catch_flight()
{
    local out=$1 tries=$2 n key shadow
    for ((n = 0; n < tries; n++)); do
        e2e_check_alive
        e2e_focus "$E2E_MAIN"
        key=$((n % 4 + 1))
        xdotool key "$key"
        import -window "$E2E_MAIN" "$out" 2>/dev/null || continue
        shadow=$(convert "$out" -depth 8 txt:- 2>/dev/null | grep -c '#8[9AB]8[9AB]8[9AB]')
        if [ "$shadow" -ge 200 ]; then
            e2e_log "a card in the air after key $key ($shadow shadow pixels): $out"
            return 0
        fi
        sleep 0.2
    done
    rm -f "$out"
    e2e_fail "no card was seen in the air in $tries tries"
}
