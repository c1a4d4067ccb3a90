#!/usr/bin/env bash
# Installs missing packages, then builds and runs all tests: optimised first, then under the sanitizers.
# Needs no display and no sound card. Flags go to ctest, such as -R Renderer.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/install-packages.sh
for preset in release sanitize; do
    scripts/build.sh "$preset"
    ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
done
