#!/bin/bash
# Keeps the rooms of src/ in order (docs/architecture.md): a room includes only the rooms before it,
# and only the host includes the libraries that reach the machine.
set -euo pipefail
cd "$(dirname "$0")/../../src"

rooms=(platform runtime base save sound progress kit services ads app menu play stage host)
host_libraries='SDL|cairo|librsvg|pango|AL/|curl/|litehtml'
status=0

# usage: forbid ROOM PATTERN REASON
forbid() {
    if grep -rnE "^\s*#\s*include\s*$2" "$1"; then
        echo "error: $3" >&2
        status=1
    fi
}

for folder in */; do
    if [[ " ${rooms[*]} " != *" ${folder%/} "* ]]; then
        echo "error: src/$folder has no place in the order of rooms" >&2
        status=1
    fi
done

for i in "${!rooms[@]}"; do
    room=${rooms[i]}
    [[ -d $room && $room != host ]] || continue
    later=$(IFS='|' && echo "${rooms[*]:i+1}")
    forbid "$room" "\"(\.\.|$later)/" "$room/ may include only the rooms before it"
    forbid "$room" "[<\"]($host_libraries)" "only host/ may include this library"
done

exit $status
