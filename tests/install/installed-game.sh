#!/bin/bash
# Installs the game into a fresh prefix and plays the installed copy from an unrelated folder, with neither a
# display nor a sound card, until it shows the title; then closes it as the desktop would.
# usage: installed-game.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1 build=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "install"; }

metainfo=share/metainfo/jp.sorabi.Sorabi.metainfo.xml
for file in share/applications/sorabi.desktop share/icons/hicolor/scalable/apps/sorabi.svg \
    share/icons/hicolor/256x256/apps/sorabi.png "$metainfo"; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/sorabi.desktop" || fail "the desktop entry is invalid"
else
    echo "desktop-file-validate is missing: the desktop entry goes unchecked"
fi
# What a software centre reads; its screenshots are on the web, which a test does not reach.
command -v appstreamcli >/dev/null || fail "appstreamcli is missing: tools/scripts/install-packages.sh installs it"
appstreamcli validate --no-net "$prefix/$metainfo" >"$scratch/metainfo.log" ||
    { cat "$scratch/metainfo.log"; fail "the metainfo file is invalid"; }
grep -q '<image>https://' "$prefix/$metainfo" || fail "the metainfo file has no screenshots"

# Nothing of the user's: neither settings nor saves.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_DATA_HOME=$scratch/home/data
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$scratch/elsewhere"
cd "$scratch/elsewhere"

version=$("$prefix/bin/sorabi" --version) || fail "--version failed"
[[ $version =~ ^Sorabi\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version said \"$version\""

# play LOG: runs the installed game, with every line of its log, until the title has been reached, or it has
# quit, or 60 seconds have passed, then a second more; stops it with SIGTERM and gives its exit status.
play() {
    local log=$1 status=0
    "$prefix/bin/sorabi" --verbose --data-dir "$scratch/save" 2>"$log" &
    local game=$!
    for ((tenth = 0; tenth < 600; ++tenth)); do
        grep -q 'TitleScene' "$log" && break
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    kill -TERM $game 2>/dev/null || true
    wait $game || status=$?
    return $status
}

status=0
play "$scratch/game.log" || status=$?
((status == 0)) || { cat "$scratch/game.log"; fail "the game exited with $status"; }
grep -q 'TitleScene' "$scratch/game.log" || { cat "$scratch/game.log"; fail "the title was never shown"; }
[[ -s $scratch/save/sorabiDB.db ]] || fail "no save was written"

# The installed data must be what it read, not the build tree's: without one of its text files it stops,
# naming the prefix.
rm "$prefix/share/sorabi/textfile/StageData.txt"
status=0
play "$scratch/broken.log" || status=$?
((status != 0)) || fail "the game ran without the installed StageData.txt, so it reads some other copy"
grep -qF "$prefix/share/sorabi" "$scratch/broken.log" || { cat "$scratch/broken.log"; fail "the error did not name the prefix"; }
echo "the installed game runs from $PWD"
