#!/usr/bin/env bash
# Configures and builds into DIR (default build/); extra arguments go to cmake.
# With --target NAME first: builds only that target (and what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2")
  shift 2
fi
dir=${1:-build}
shift || true
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${target[@]}"
