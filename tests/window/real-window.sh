#!/bin/bash
# Plays the real game in a real window on a virtual X server, as a first-time player: waits for the title,
# clicks its start button, sees the first stage come, and closes the window as its title bar's button does.
# Then it starts the game again and destroys its window from another client, which must end it just as well.
# Every screenshot must show a frame that playtest draws the same at the window's size, and two screenshots of
# the stage must show two frames in the order taken: the window plays the clips as playtest does.
# The screenshots are left in SHOT_FOLDER, which is emptied first.
# usage: real-window.sh SORABI WINDOW_FRAMES CLOSE_WINDOW TITLE_CLIP SHOT_FOLDER
set -euo pipefail
game=$1 window_frames=$2 close_window=$3 title_clip=$4 shots=$5

fail() {
    echo "FAIL: $*" >&2
    if [[ -s ${scratch:-}/game.log ]]; then
        echo "--- the game's log, to its end:" >&2
        tail -n 20 "$scratch/game.log" >&2
    fi
    exit 1
}
for tool in Xvfb xdotool import identify sqlite3; do
    command -v "$tool" >/dev/null || fail "$tool is missing: tools/scripts/install-packages.sh installs it"
done

rm -rf "$shots"
mkdir -p "$shots"
scratch=$(mktemp -d)
xvfb='' game_pid=''
cleanup() {
    [[ -z $game_pid ]] || { kill -KILL "$game_pid" && wait "$game_pid"; } 2>/dev/null || true
    [[ -z $xvfb ]] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
    cp "$scratch"/*.png "$shots" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

now() { date +%s.%N; }
# Whether the time is before a deadline given as seconds since the epoch.
before() { awk -v now="$(now)" -v deadline="$1" 'BEGIN { exit !(now < deadline) }'; }
later() { awk -v now="$(now)" -v seconds="$1" 'BEGIN { printf "%.3f", now + seconds }'; }
# The most frames that the game can have ticked since then, at 24 a second, and some to spare.
frames_since() { awk -v now="$(now)" -v since="$1" 'BEGIN { printf "%d", (now - since) * 24 + 24 }'; }

# A screen on which the window is smaller than the game's design, so that the click has to be scaled.
Xvfb -displayfd 3 -screen 0 720x1000x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
deadline=$(later 10)
until (($(wc -l <"$scratch/display") > 0)); do
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    before "$deadline" || fail "Xvfb gave no display number within 10 s"
    sleep 0.05
done
display=$(tr -d '\n' <"$scratch/display")
export DISPLAY=:$display

# Nothing of the user's, and no sound out of the speakers.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_DATA_HOME=$scratch/home/data
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
data=$scratch/data
"$game" --data-dir "$data" >"$scratch/game.log" 2>&1 &
game_pid=$!
started=$(now)

window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) ||
    fail "no window appeared within 10 s"
eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH and HEIGHT
echo "window $window on display $DISPLAY: ${WIDTH}x$HEIGHT on a 720x1000 screen"
# The game's shape, 640 x 1120, to the pixel.
awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { d = w * 1120 - h * 640; exit !(d <= 1120 && d >= -1120 && h <= 1000) }' ||
    fail "a window of ${WIDTH}x$HEIGHT does not have the game's shape"

shoot() {
    timeout 5 import -window "$window" "$1" || fail "cannot take a screenshot of the window"
}
# Which of the game's frames the screenshots show, after the steps given as --step options.
frames_of() {
    local since=$1
    shift
    timeout 20 "$window_frames" --size "${WIDTH}x$HEIGHT" --frames "$(frames_since "$since")" "$@" \
        2>"$scratch/frames.log" | tee "$scratch/frames.txt"
    local status=${PIPESTATUS[0]}
    ((status != 2)) || fail "window_frames: $(cat "$scratch/frames.log")"
    return "$status"
}

# The title, drawn as playtest draws it, once its curtain has gone and the start button takes a click. A slow
# machine can keep the first scene behind its curtain for a frame-rate check a few frames longer than playtest,
# whose clock never lags. The clips that the title starts when the curtain lifts, such as the logo's arrival,
# are then that far behind the others, so here a few pixels in a hundred may differ.
deadline=$(later 10)
while :; do
    before "$deadline" || fail "the title was not ready within 10 s"
    shoot "$scratch/title.png"
    colours=$(identify -format %k "$scratch/title.png")
    if ((colours < 1000)); then # not drawn yet
        sleep 0.2
        continue
    fi
    frames_of "$started" --share 0.05 "$scratch/title.png" ||
        fail "the window's title is not the title that playtest draws"
    grep -q ': frame .*, TitleScene$' "$scratch/frames.txt" && break
    sleep 0.2
done
echo "the title shows $colours colours"
sleep 0.5 # for the frames that the window may be behind

# The start button's place in the title's layout, in design units, and in the window as Window.cpp maps them.
read -r design_x design_y < <(sed -nE 's/^\s*_startBtn = \S+ at ([0-9.]+),([0-9.]+).*/\1 \2/p' "$title_clip")
[[ -n ${design_y:-} ]] || fail "$title_clip does not place _startBtn"
read -r click_x click_y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$design_x" -v y="$design_y" '
    function round(v) { return int(v + 0.5) }
    BEGIN {
        scale = w / 640 < h / 1120 ? w / 640 : h / 1120
        width = round(640 * scale); height = round(1120 * scale)
        left = int((w - width) / 2); top = int((h - height) / 2)
        printf "%d %d\n", round(left + x * width / 640), round(top + y * height / 1120)
    }')
echo "clicking the start button, $design_x,$design_y in design units, at $click_x,$click_y"
xdotool mousemove --window "$window" "$click_x" "$click_y" click 1
clicked=$(now)

# Two pictures of the first stage, half a second apart, once its curtain has gone: both frames that playtest
# draws after the same click, in that order. All the stage's clips start together, however long the change
# waited for the frame rate, so these must be the same to the pixel.
sleep 4
steps=(--step "until scene TitleScene" --step "tap scene._titleMC._startBtn")
deadline=$(later 10)
while :; do
    before "$deadline" || fail "the first stage did not come within 14 s of the click"
    shoot "$scratch/stage1.png"
    sleep 0.5
    shoot "$scratch/stage2.png"
    frames_of "$clicked" "${steps[@]}" "$scratch/stage1.png" "$scratch/stage2.png" ||
        fail "the window's first stage is not what playtest draws"
    [[ $(tail -n 1 "$scratch/frames.txt") == *', GameScene stage 1' ]] && break
done

close_window_status=0
"$close_window" "$window" || close_window_status=$?
((close_window_status == 0)) || fail "cannot ask the window to close"
await_exit() {
    local deadline
    deadline=$(later 10)
    while kill -0 "$game_pid" 2>/dev/null; do
        before "$deadline" || fail "the game was still running 10 s after its window was $1"
        sleep 0.1
    done
    local status=0
    wait "$game_pid" || status=$?
    game_pid=''
    ((status == 0)) || fail "the game ended with status $status after its window was $1"
}
await_exit "asked to close"

[[ -s $data/sorabiDB.db ]] || fail "there is no save file"
last_stage=$(sqlite3 "$data/sorabiDB.db" "SELECT value FROM etc_data_sorabi WHERE key = 'lastStageNo'")
[[ $last_stage == 1 ]] || fail "the save has the last stage as '$last_stage', not 1"
echo "closed with status 0; the save has stage 1 as the last played"
# Nothing went wrong that a player could act on, and what a desktop lacks by nature is no warning.
if [[ -s $scratch/game.log ]]; then
    fail "a first run printed at the default level: $(head -n 5 "$scratch/game.log")"
fi

# A window that another client destroys ends the game as closing it does, with the save written.
"$game" --data-dir "$data" >"$scratch/game.log" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) ||
    fail "no window appeared within 10 s of the second start"
sleep 2
play_time() { sqlite3 "$data/sorabiDB.db" "SELECT value FROM etc_data_sorabi WHERE key = 'System.PlayTimeSec'"; }
played_before=$(play_time)
"$close_window" --destroy "$window" || fail "cannot destroy the window"
await_exit "destroyed"
# The game writes the time played as it ends.
(($(play_time) > played_before)) || fail "the play time was not saved as the game ended ($played_before s before)"
echo "a destroyed window ended the game with status 0, its play time saved"
