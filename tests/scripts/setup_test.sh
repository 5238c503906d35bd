#!/usr/bin/env bash
# scripts/setup.sh against a fake apt: it waits while another package manager
# holds a lock, passes apt its own lock timeout, and stops at other errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Nothing is installed; apt-get logs its calls, and its update fails with a
# lock error as long as $work/locked-updates says.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/bash
echo "$*" >>"$FAKE_DIR/calls"
case " $* " in
  *" update "*)
    n=$(cat "$FAKE_DIR/locked-updates")
    if [ "$n" = fail ]; then echo "E: The repository is broken" >&2; exit 100; fi
    if [ "$n" -gt 0 ]; then
      echo $((n - 1)) >"$FAKE_DIR/locked-updates"
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      exit 100
    fi ;;
esac
exit 0
FAKE
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/sleep"
chmod +x "$work/bin/"*

run_setup() {  # locked-updates [setup's arguments]
  : >"$work/calls"
  echo "$1" >"$work/locked-updates"
  FAKE_DIR=$work PATH="$work/bin:$PATH" bash "$root/scripts/setup.sh" "${@:2}" >"$work/out" 2>&1
}

fail() { echo "FAIL: $*"; sed 's/^/  | /' "$work/out"; exit 1; }

run_setup 3 || fail "setup did not wait out a held lock"
grep -q "Waiting for another package manager: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242" \
  "$work/out" || fail "no word of what it waits for"
[ "$(grep -c "Waiting for" "$work/out")" = 1 ] || fail "the wait is announced more than once"
[ "$(grep -c " update" "$work/calls")" = 4 ] || fail "update not tried until the lock was free"
grep -q "DPkg::Lock::Timeout=600 install" "$work/calls" || fail "install does not wait for apt's lock"
grep "install" "$work/calls" | grep -q "xfonts-base" || fail "install does not get the missing packages"

if run_setup fail; then fail "an error other than a lock passed"; fi
grep -q "The repository is broken" "$work/out" || fail "the error is not shown"
[ "$(grep -c " update" "$work/calls")" = 1 ] || fail "another error was retried"
grep -q " install" "$work/calls" && fail "installed after a failed update"
run_setup 0 --game || fail "setup --game failed"
grep " install" "$work/calls" | grep -q "libsdl2-dev" || fail "--game does not get the game's packages"
grep " install" "$work/calls" | grep -qE "libgtest-dev|xvfb|clang" && fail "--game gets the tests' packages too"
run_setup 0 || fail "setup failed"
grep " install" "$work/calls" | grep -q "libgtest-dev" || fail "setup does not get the tests' packages"
echo "PASS: setup waits for the package manager's locks and installs the game's or every package"
