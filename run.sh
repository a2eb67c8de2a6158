#!/bin/bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/scripts/install-packages.sh"
"$root/tools/scripts/build.sh" build sorabi
exec "$root/build/sorabi" "$@"
