#!/bin/bash
# Makes the README's pictures from real shots of the game: docs/screenshots.png (the title, a stage in play, a bad
# ending, the stage select and the sticker book), each of those but the ending in docs/screenshots/ for the software
# centres' listing, and docs/gallery.png (every stage in play, numbered).
# usage: make-pictures.sh [BUILD_FOLDER]     (build by default; the playtest tool is built there if need be)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
walkthroughs=tests/walkthroughs
# The stages that have been built: those with a class, in their order.
mapfile -t stages < <(tail -n +2 assets/textfile/StageData.txt | while read -r no tag _; do
    [[ -f src/stage/STAGE_$tag.cpp ]] && echo "$no"
done)

tools/scripts/build.sh "$build" playtest >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save=$work/save
shots=$work/shots
mkdir -p "$save" "$shots"

# usage: session WHAT < STEPS
# One run of the game on the shared save. A failing step stops everything, for a picture of the wrong moment is
# worse than none.
session() {
    cat >"$work/steps.txt"
    if ! "$build/playtest" --data-dir "$save" "$work/steps.txt" >"$work/answers.txt" 2>"$work/log.txt"; then
        echo "error: $1: step $(wc -l <"$work/answers.txt") failed: $(tail -n 1 "$work/answers.txt")" >&2
        exit 1
    fi
}

# usage: walkthrough NAME [LAST_STEP]
# Prints a walkthrough's steps, all of them or up to the first that begins with LAST_STEP.
walkthrough() {
    local file=$walkthroughs/$1.txt
    if (($# == 1)); then
        cat "$file"
    elif grep -q "^$2" "$file"; then
        sed "/^$2/q" "$file"
    else
        echo "error: $file has no step $2" >&2
        exit 1
    fi
}

# The title, the first time the game starts.
session title <<EOF
until scene TitleScene
tick 48
shot $shots/title.png
EOF

# A stage in play that gives nothing away: at lunch, the hero has dozed off over the carrots he will not eat while
# the teacher looks on. And an ending: with a pompadour the hero is hailed as the boss of the delinquent's gang.
printf 'play 2\ntick 24\nshot %s/play.png\n' "$shots" | session "a stage in play"
{
    walkthrough 06_HAIR/pompadour "until step bad"
    echo "tick 272"
    echo "shot $shots/bad.png"
} | session "a bad ending"

# Progress to show: every stage cleared, and a good part of the stickers of the first pages. Each walkthrough
# runs on its own, as a player comes back to the game, and the last one played is highlighted on the first page.
progress=(
    01_INEMURI/clear 02_NINZIN/hero_then_retry
    04_CLEAN/clear 04_CLEAN/fire_then_retry 04_CLEAN/caught_napping
    05_BIRD/clear 05_BIRD/bad2 05_BIRD/bad3_friend 05_BIRD/bad3_hero
    06_HAIR/clear 06_HAIR/pompadour 07_SIGNAL/clear 08_TEST/clear 08_TEST/bad2 09_UKIWA/clear 09_UKIWA/bad2
    10_COFFEE/clear 10_COFFEE/ghost 11_HOMEWORK/clear 11_HOMEWORK/bad4_cicada
    03_YASAI/plush_in_the_mixer 03_YASAI/seen_and_bitter 03_YASAI/clear
)
for name in "${progress[@]}"; do
    walkthrough "$name" | session "$name"
done

# The stage select, once its first prompts have been answered and its stamps have landed; then the sticker book.
session "the menus" <<EOF
until scene TitleScene
tick 24
tap scene._titleMC._startBtn
until scene SelectScene
until popup KoukokuPop
tap KoukokuPop._in._closeBtn
until popup ReviewPop
tap ReviewPop._in._step1._maaMaaBtn
until tappable ReviewPop._in._step3._closeBtn
tap ReviewPop._in._step3._closeBtn
until popup none
tick 140
shot $shots/select.png
tap scene._headerMC._stickerBtn
until scene StickerScene
tick 60
shot $shots/book.png
EOF

# Every stage a moment after its opening, each in a run of its own as the walkthroughs are.
for stageNo in "${stages[@]}"; do
    printf 'play %d\ntick 24\nshot %s/stage%02d.png\n' "$stageNo" "$shots" "$stageNo" | session "stage $stageNo"
done

font=MotoyaLMaru-W3-mono # the game's own, as ImageMagick names it
background='#fdf3dc'
# usage: shrink PICTURE   Makes a picture for the README light: fewer colours, no metadata.
shrink() {
    convert "$1" -dither FloydSteinberg -colors 255 -strip "PNG8:$1"
}

montage "$shots"/{title,play,bad,select,book}.png -tile 5x1 -geometry 320x560+10+10 -background "$background" \
    "$work/screenshots.png"
shrink "$work/screenshots.png"

# Each stage a moment after its opening, numbered.
row() {
    local output=$1
    shift
    local pictures=()
    for stageNo in "$@"; do
        pictures+=(-label "$stageNo" "$(printf '%s/stage%02d.png' "$shots" "$stageNo")")
    done
    montage "${pictures[@]}" -tile "$#x1" -geometry 240x420+10+8 -font "$font" -pointsize 30 -fill '#6b4a2b' \
        -background "$background" "$output"
}
# Eight stages to a row, and the last row centred beneath the others.
rows=()
for ((first = 0; first < ${#stages[@]}; first += 8)); do
    rows+=("$work/row$first.png")
    row "${rows[-1]}" "${stages[@]:first:8}"
done
convert -background "$background" "${rows[@]}" -gravity center -append "$work/gallery.png"
shrink "$work/gallery.png"

mkdir -p docs/screenshots
for shot in title play select book; do
    cp "$shots/$shot.png" "docs/screenshots/$shot.png"
    shrink "docs/screenshots/$shot.png"
done
cp "$work/screenshots.png" "$work/gallery.png" docs/
ls -l docs/screenshots.png docs/gallery.png docs/screenshots/
