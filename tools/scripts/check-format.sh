#!/bin/bash
# Fails if clang-format would change any source file.
set -euo pipefail
cd "$(dirname "$0")/../.."

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror
