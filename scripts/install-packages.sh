#!/usr/bin/env bash
# Installs whichever of the build's Debian packages are missing.
# Usage: install-packages.sh [FURTHER PACKAGE...]
set -euo pipefail

wanted=(
    g++ cmake ninja-build pkgconf ca-certificates librsvg2-bin
    libfmt-dev nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev
    libsdl2-dev libsdl2-image-dev libfreetype-dev libvorbis-dev libx11-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    fonts-league-mono fonts-dejavu-core fonts-droid-fallback fonts-symbola
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
    "$@"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Going on as if it had the likes of: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    if [[ "$(dpkg-query --show --showformat='<${db:Status-Status}>' "$package" 2>/dev/null)" != *"<installed>"* ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Please have root install these packages: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
