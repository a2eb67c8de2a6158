#!/bin/bash
# Installs whichever packages of packages.txt are missing.
set -euo pipefail

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$(dirname "$0")/packages.txt")

if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system; make sure that you have the equivalents of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
