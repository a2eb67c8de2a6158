#!/bin/bash
# usage: record-sounds.sh BUILD OUT
# Plays every walkthrough and writes, for each, the sounds that it heard with their ticks, so that two builds
# can be compared with `diff -r`: moving a sound from code into a clip must leave these lists as they were.
set -euo pipefail
cd "$(dirname "$0")/../.."
export build=$1 out=$2

record() {
    local script=$1 name flags
    name=${script#tests/walkthroughs/}
    name=${name%.txt}
    flags=$(sed -n '1s/^# flags: //p' "$script")
    mkdir -p "$out/$(dirname "$name")"
    # shellcheck disable=SC2086
    "$build/playtest" $flags --sound-log "$out/$name.sounds" "$script" >/dev/null 2>&1 ||
        echo "failed: $script" >&2
}
export -f record
find tests/walkthroughs -name '*.txt' | sort | xargs -P "${JOBS:-8}" -I{} bash -c 'record {}'
