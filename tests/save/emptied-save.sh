#!/bin/bash
# A save whose rows were deleted with the sqlite3 shell is not taken for a new game: the tutorial's sticker stays
# in the backup and comes back from it, by itself when the save was not written after the backup, and through the
# error panel's button when it was.
# usage: emptied-save.sh PLAYTEST TUTORIAL
set -euo pipefail
playtest=$1 tutorial=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "emptied-save: $*" >&2
    exit 1
}
holds_sticker() {
    local row
    row=$(sqlite3 "$1" "select value from etc_data_sorabi where key = 'stickerKaihoArr'" | sed -n 2p)
    [[ $row == $'\t100\t'* ]]
}
# Starts the game on the folder and plays the walkthrough lines once the title is up.
start() {
    printf 'until scene TitleScene\ntick 24\n%s' "${2-}" >"$scratch/steps.txt"
    "$playtest" --data-dir "$1" "$scratch/steps.txt" >/dev/null 2>"$scratch/start.log" ||
        fail "$(tail -3 "$scratch/start.log")"
}
stickers_in_game() {
    printf 'tick 48\nopen 2\ntick 48\nstate\n' | "$playtest" --data-dir "$1" 2>/dev/null | tail -1
}

played=$scratch/played
mkdir "$played"
"$playtest" --data-dir "$played" "$tutorial" >/dev/null 2>"$scratch/tutorial.log" || fail "the tutorial failed"
holds_sticker "$played/sorabiDB_BACKUP.db" || fail "the tutorial's sticker is not in the backup"

for loss in "delete from etc_data_sorabi" "delete from etc_data_sorabi where key = 'ini'"; do
    for when in later same; do
        data=$scratch/$when
        rm -rf "$data"
        cp -a "$played" "$data"
        sqlite3 "$data/sorabiDB.db" "$loss"
        if [[ $when == same ]]; then
            touch -r "$data/sorabiDB_BACKUP.db" "$data/sorabiDB.db"
            start "$data"
        else
            start "$data" "tap root.saveErrorPanel.button"
        fi
        holds_sticker "$data/sorabiDB_BACKUP.db" || fail "$loss, $when: the backup has lost the sticker"
        [[ -f $data/sorabiDB_DAMAGED.db ]] || fail "$loss, $when: the emptied save was not set aside"
        answer=$(stickers_in_game "$data")
        [[ $answer == *'"stickers":[1]'* ]] || fail "$loss, $when: after the recovery: $answer"
    done
done
echo "emptied-save: passed"
