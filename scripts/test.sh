#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# With --sanitize: the same in an AddressSanitizer + UBSan build (build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Debug -DTAVRA_SANITIZE=ON
  # Leaks fail the run; only what system libraries keep for good is let be.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
else
  dir=build
  bash scripts/build.sh "$dir"
fi
cd "$dir"
ctest --output-on-failure --no-tests=error -j "$(nproc)" -LE e2e
ctest --output-on-failure --no-tests=error -j "$(nproc)" -L e2e
