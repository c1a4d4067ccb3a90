#!/usr/bin/env bash
# Builds what is stale for one CMake preset. Prints to the error stream only.
# Usage: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset="$1"
shift

# A compiler can take a gigabyte, so a machine with many cores and little memory runs fewer of them.
gigabytes="$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)"
jobs="$(nproc)"
if ((jobs > gigabytes)); then
    jobs=$((gigabytes > 1 ? gigabytes : 1))
fi

if ! configured="$(cmake --preset "$preset" 2>&1)"; then
    echo "$configured" >&2
    exit 1
fi
cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" --target "${@:-all}" >&2
