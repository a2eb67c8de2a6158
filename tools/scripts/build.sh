#!/bin/bash
# usage: build.sh FOLDER TARGET [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/../.."

folder=$1 target=$2
shift 2

if [[ ! -f $folder/build.ninja ]] || (($# > 0)); then
    cmake -S . -B "$folder" -G Ninja "$@"
fi
cmake --build "$folder" --target "$target" --parallel "$(nproc)"
