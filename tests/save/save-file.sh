#!/bin/bash
# A stage cleared in one run is in the save file as the sqlite3 shell reads it, and is still got in the next run.
# usage: save-file.sh PLAYTEST WALKTHROUGH
set -euo pipefail
playtest=$1 walkthrough=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
    echo "save-file: $*" >&2
    exit 1
}
read_value() {
    sqlite3 "$data/sorabiDB.db" "select value from etc_data_sorabi where key = '$1'"
}

"$playtest" --data-dir "$data" "$walkthrough" >/dev/null 2>"$data/first.log" || fail "the walkthrough failed"

schema=$(sqlite3 "$data/sorabiDB.db" .schema)
[[ $schema == "CREATE TABLE etc_data_sorabi (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC));" ]] ||
    fail "unexpected table: $schema"

# Stage states are one a line after an empty first element; stage 1 cleared is 4.
mapfile -t states < <(read_value stageStatArr)
[[ ${#states[@]} -ge 33 && -z ${states[0]} && ${states[1]} == 4 ]] || fail "stage states: ${states[*]}"
[[ $(sqlite3 "$data/sorabiDB.db" "select type from etc_data_sorabi where key = 'stageStatArr'") == A ]] ||
    fail "stage states are not stored as a list"

# Sticker unlocks are rows of tab-ended numbers; the first sticker, got, is 100.
first_row=$(read_value stickerKaihoArr | sed -n 2p)
[[ $first_row == $'\t100\t'* ]] || fail "sticker row: $(printf %q "$first_row")"
[[ $(read_value tutorial) == 1 ]] || fail "the tutorial is not marked as done"

answer=$(printf 'tick 48\nopen 2\ntick 48\nstate\n' | "$playtest" --data-dir "$data" 2>"$data/second.log" | tail -1)
[[ $answer == *'"stickers":[1]'* && $answer == *'"stageStates":[4,'* ]] || fail "after a restart: $answer"
echo "save-file: passed"
