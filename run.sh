#!/usr/bin/env bash
# Installs missing packages, builds what is stale and starts the game. Flags go to the game: try --help.
set -euo pipefail
root="$(dirname "$(readlink -f "$0")")"

"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release dunmarrow
exec "$root/build/bin/dunmarrow" "$@"
