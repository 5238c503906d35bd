#!/usr/bin/env bash
# Installs what is missing, builds the game (not its tests), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --game
bash scripts/build.sh --target tavra-puzzle build
exec ./build/tavra-puzzle
