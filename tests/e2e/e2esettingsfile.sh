# shellcheck shell=bash
# The settings file the program under test wrote, checked whole: the
# settings, the Hall of Fame's twenty sections, the statistics and the
# races' tables. Sourced by e2elib.sh; not run on its own.
#
# shellcheck disable=SC2034 # the run scripts read E2E_SCORE

# The twenty Hall of Fame sections, in the order the program writes them.
e2e_hall_sections()
{
    local deck scoring level
    for deck in "Single Deck" "Double Deck"; do
        for scoring in "Normal Scoring" "Las Vegas Scoring"; do
            for level in "Unbeatable" "Very Hard" "Hard" "Not Bad" "Easy"; do
                echo "$deck - $scoring - $level"
            done
        done
    done
}

# e2e_check_config SETTINGS_LINES NAMED_SECTION NAME [STAT_KEY PLAYED WON]:
# the written file holds [Settings] with exactly these lines, then the twenty
# Hall of Fame sections in order, each with the keys 1 to 5 and every entry
# empty except rank 1 of NAMED_SECTION, which holds NAME and a positive score
# (no named entry when NAME is empty), then [Statistics] with its ten keys,
# every record empty except STAT_KEY's, which counts PLAYED deals and WON
# wins, then the races' two tables and their statistics, all empty: a game
# against the computer never counts as a race. Sets E2E_SCORE to the score
# of the named entry.
E2E_SCORE=""
e2e_check_config()
{
    local file=$1 settings=$2 named=$3 name=$4 statKey=${5:-} played=${6:-0} won=${7:-0}
    [ -f "$file" ] || e2e_fail "no settings file written"
    local text
    text=$(tr -d '\r' <"$file")

    local want got
    want=$(printf '[Settings]\n'; e2e_hall_sections | sed 's/.*/[&]/'
           printf '[Statistics]\n[Race - Single Deck]\n[Race - Double Deck]\n[Race Statistics]\n')
    got=$(grep '^\[' <<<"$text")
    [ "$got" = "$want" ] || e2e_fail "sections of the written file are not the expected ones:
$(diff <(echo "$want") <(echo "$got"))"

    got=$(awk '/^\[/ { inside = ($0 == "[Settings]"); next } inside && NF' <<<"$text")
    [ "$got" = "$settings" ] || e2e_fail "[Settings] reads
$got
instead of
$settings"

    local section rank line value score=""
    while IFS= read -r section; do
        got=$(awk -v s="[$section]" '/^\[/ { inside = ($0 == s); next } inside && NF' <<<"$text")
        want=$(printf '%s\n' 1 2 3 4 5)
        [ "$(cut -d= -f1 <<<"$got")" = "$want" ] || e2e_fail "[$section] does not hold exactly the keys 1 to 5:
$got"
        while IFS= read -r line; do
            rank=${line%%=*}
            value=${line#*=}
            if [ -n "$name" ] && [ "$section" = "$named" ] && [ "$rank" = 1 ]; then
                [ "${value%%\`*}" = "$name" ] || e2e_fail "[$section] rank 1 is \"$value\", not $name's"
                score=${value#*\`}
                if ! [[ "$score" =~ ^[0-9]+$ ]] || [ "$score" -eq 0 ]; then
                    e2e_fail "[$section] rank 1 has no positive score: \"$value\""
                fi
            elif [ "$value" != "\`0" ]; then
                e2e_fail "[$section] rank $rank is \"$value\" instead of empty"
            fi
        done <<<"$got"
    done < <(e2e_hall_sections)
    E2E_SCORE=$score

    local deck level key fields
    got=$(awk '/^\[/ { inside = ($0 == "[Statistics]"); next } inside && NF' <<<"$text")
    want=$(for deck in 1 2; do for level in 1 2 3 4 5; do echo "Deck${deck}Level$level"; done; done)
    [ "$(cut -d= -f1 <<<"$got")" = "$want" ] || e2e_fail "[Statistics] does not hold exactly its ten keys:
$got"
    while IFS= read -r line; do
        key=${line%%=*}
        fields=${line#*=}
        if [ "$key" = "$statKey" ]; then
            [ "$(cut -d, -f1,2 <<<"$fields")" = "$played,$won" ] \
                || e2e_fail "[Statistics] $key is \"$fields\", not $played deals with $won won"
        elif [ "$fields" != "0,0,0,0,0,," ]; then
            e2e_fail "[Statistics] $key is \"$fields\" instead of empty"
        fi
    done <<<"$got"

    for section in "Race - Single Deck" "Race - Double Deck"; do
        got=$(awk -v s="[$section]" '/^\[/ { inside = ($0 == s); next } inside && NF' <<<"$text")
        [ "$got" = "$(printf '%s=`0\n' 1 2 3 4 5)" ] || e2e_fail "[$section] is not five empty entries:
$got"
    done
    got=$(awk '/^\[/ { inside = ($0 == "[Race Statistics]"); next } inside && NF' <<<"$text")
    [ "$got" = "$(printf 'Deck1=0,0,0,0,0,,\nDeck2=0,0,0,0,0,,')" ] || e2e_fail "[Race Statistics] is not empty:
$got"
}
