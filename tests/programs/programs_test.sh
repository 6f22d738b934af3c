#!/usr/bin/env bash
# programs_test.sh BIN_FOLDER CASE
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export LANGUAGE=zh_CN SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: tries again until it succeeds, for two minutes.
eventually() {
    local end=$((SECONDS + 120))
    until "$@"; do
        [ $SECONDS -lt $end ] || fail "gave up on: $*"
        sleep 0.1
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    eventually test -s "$work/display"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

has_window() { xdotool search --onlyvisible --pid "$1" >/dev/null; }

# box_of PID: the windows of the message boxes of that game. A box belongs to a process of its own, started by the game
# once its line is out and its window closed.
box_of() {
    local window
    for window in $(xdotool search --onlyvisible --name .); do
        [ "$(ps -o ppid= -p "$(xdotool getwindowpid "$window")")" -eq "$1" ] 2>/dev/null && echo "$window"
    done
    return 0
}
has_box() { [ -n "$(box_of "$1")" ]; }

# close_box PID: presses the key of that game's box, and waits for the game to end.
close_box() {
    xdotool windowfocus "$(box_of "$1" | head -1)" sleep 0.3 key Return
    timeout 20 tail --pid="$1" -f /dev/null || fail "the box did not close on its key"
}

closes_cleanly() {
    kill -TERM "$1"
    wait "$1" || fail "exit code $? after being asked to end"
}

# drive PROFILE [FLAG...] <<< COMMANDS: fails when one of the commands does.
drive() {
    "$bin/ludo-drive" --profile "$work/$1" "${@:2}" >"$work/answers" && ! grep -q '"ok":false' "$work/answers"
}

# middle_of TEXT: where the first label with that text was in the last `texts` that listed it.
middle_of() {
    grep -F "{\"text\":\"$1\"" "$work/answers" | tail -1 | grep -oE "\{\"text\":\"$1\"[^}]*\}" |
        sed -nE '1s/.*"x":([0-9]+),"y":([0-9]+),"w":([0-9]+),"h":([0-9]+).*/\1 \2 \3 \4/p' |
        awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'
}

BadStartsSayWhy() {
    local program
    for program in ludo ludo-server card-peek; do
        if "$bin/$program" --no-such-flag >"$work/out" 2>&1; then fail "$program took an unknown flag"; fi
        grep -q -- '--help' "$work/out" || fail "$program gave no usage"
    done
    if "$bin/ludo" --profile "$work/a" >"$work/out" 2>&1; then fail "ludo ran without a display"; fi
    tail -1 "$work/out" | grep -qi display || fail "no word about the display: $(cat "$work/out")"
}

ASecondGameOnOneProfileSaysSo() {
    start_display
    "$bin/ludo" --profile "$work/a" &
    local first=$! second
    eventually has_window $first
    # In a locale that no system has, which must not keep the box from opening. It would play on another server, but
    # the two games would still write over each other's settings.
    env -u LC_ALL LANG=xx_XX.UTF-8 "$bin/ludo" --server http://127.0.0.1:9 --profile "$work/a" 2>"$work/second" &
    second=$!
    eventually grep -q 'already running' "$work/second"
    eventually has_box $second
    close_box $second
    if wait $second; then fail "a second game on one profile ended as if all was well"; fi
    grep -q -- '--profile DIR' "$work/second" || fail "no word of how to start another player: $(cat "$work/second")"
    closes_cleanly $first
}

ABadServerAddressSaysSoInABox() {
    start_display
    # In the player's language, and in a locale that no system has, which must not keep the box from opening.
    env -u LC_ALL LANG=xx_XX.UTF-8 LANGUAGE=fr "$bin/ludo" --server http://127.0.0.1:99999 --profile "$work/a" \
        2>"$work/bad" &
    local game=$! dialog
    eventually has_box $game
    dialog=$(xdotool getwindowpid "$(box_of $game | head -1)")
    tr '\0' '\n' <"/proc/$dialog/cmdline" >"$work/box"
    grep -qF -- "--text=Le jeu ne s’est pas ouvert" "$work/box" || fail "the box is not in French: $(cat "$work/box")"
    grep -qF -- "--server http://127.0.0.1:99999" "$work/box" || fail "the box does not name the address"
    tr '\0' '\n' <"/proc/$dialog/environ" | grep -qx 'LC_ALL=C.UTF-8' || fail "the box is in a locale that is missing"
    close_box $game
    if wait $game; then fail "a bad address ended as if all was well"; fi
    grep -q -- '--server needs a port from 1 to 65535' "$work/bad" || fail "no line on the terminal: $(cat "$work/bad")"
}

TwoPlayersMeetOnOneServer() {
    drive scout <<<$'until 20 进入大厅\ntexts\ntap 3D飞行棋\nuntil 20 创建房间\ntap 创建房间\nwait 0.5\ntexts' ||
        fail "$(cat "$work/answers")"
    local clicks=("$(middle_of 3D飞行棋)" "$(middle_of 创建房间)" "$(middle_of 创建)")

    "$bin/ludo-server" --port 0 --data "$work/server" >"$work/server.log" &
    local server=$! address
    eventually grep -q http "$work/server.log"
    address=$(grep -o 'http://.*' "$work/server.log")

    start_display
    "$bin/ludo" --server "$address" --profile "$work/host" --size 1280x720 &
    local game=$!
    eventually has_window $game

    # The host clicks its way to a new room with the real mouse, until the other player sees that room in the hall.
    guest_sees_the_room() {
        local place
        for place in "${clicks[@]}"; do xdotool mousemove $place click 1 sleep 1; done
        drive guest --server "$address" <<<$'until 20 进入大厅\ntap 3D飞行棋\nuntil 2 房间 1'
    }
    eventually guest_sees_the_room
    closes_cleanly $game
    closes_cleanly $server
}

AKilledGameKeepsItsPlayer() {
    player() { drive a <<<$'until 20 进入大厅\ntexts' && grep -oE 'Pilot[0-9]+' "$work/answers" | sort -u; }
    local before moment
    before=$(player) || fail "no guest signed in"

    start_display
    for moment in 0.1 0.25 0.4 0.7 1.5; do
        timeout --foreground --signal KILL $moment "$bin/ludo" --profile "$work/a" || true
    done
    [ "$(player)" = "$before" ] || fail "$before is no longer signed in: $(cat "$work/answers")"
}

AGameKilledWhileItWritesKeepsItsPlayer() {
    player() { drive a <<<$'until 20 进入大厅\ntexts' && grep -oE 'Pilot[0-9]+' "$work/answers" | sort -u; }
    local before round moment moments=() writes=$'until 20 进入大厅'
    before=$(player) || fail "no guest signed in"
    # Every start rewrites the remembered login, and every choice of language the settings, for longer than any kill
    # waits.
    for round in {1..200}; do writes+=$'\ntap 语言\ntap English\ntap 语言\ntap 简体中文'; done
    for round in {1..16}; do
        moment=$(printf '%d.%03d' $((RANDOM % 2)) $((RANDOM % 1000)))
        moments+=("$moment")
        timeout --signal KILL "$moment" "$bin/ludo-drive" --profile "$work/a" <<<"$writes" >/dev/null || true
        [ -z "$(find "$work/a" -name '*.broken')" ] || fail "a file was torn by the kill after ${moments[*]} s"
    done
    [ "$(player)" = "$before" ] || fail "$before is no longer signed in after kills at ${moments[*]} s: $(cat "$work/answers")"
}

ChoicesSurviveARestart() {
    local table=$'until 20 3D飞行棋\ntap 3D飞行棋\nuntil 5 创建房间\ntap 创建房间\ntap 创建\nuntil 5 坐下\ntap 坐下'
    table+=$'\nwait 1\ntap 准备\nuntil 5 自动\nwait 1'
    # The guide keeps taps from the gear until it is closed.
    drive a <<<"$table"$'\ntap 下次不用引导\ntap 知道了\ntap 设置' || fail "$(cat "$work/answers")"
    drive a <<<"$table"$'\ntap 设置\ntap 语言\ntap English' || fail "$(cat "$work/answers")"
    drive a <<<'until 20 Language' || fail "$(cat "$work/answers")"
}

CardPeekOpensAndCloses() {
    start_display
    "$bin/card-peek" &
    local demo=$!
    eventually has_window $demo
    xdotool mousemove 640 500 click --repeat 3 1 sleep 1
    closes_cleanly $demo
}

"$2"
