#!/usr/bin/env bash
# Installs those of packages.txt that are missing. With "tests", also those that only the tests need.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
last='/^# tests/'
[ "${1:-}" = tests ] && last='$'
mapfile -t packages < <(sed -n "1,${last}p" "$list" | grep -v '^#')

if ! command -v apt-get >/dev/null; then
  echo "There is no apt here. The build needs what Debian calls: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} = 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
