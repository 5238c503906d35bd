#!/usr/bin/env bash
# The include check must fail on the fixture and name exactly the lines that
# the fixture marks "wrong way", no more and no fewer.
set -uo pipefail
here=$(dirname "$0")
fixture=$(realpath "$here/fixture")
out=$(bash "$here/check_includes.sh" "$fixture")
status=$?
expected=$(cd "$fixture" && grep -rn 'wrong way' . | cut -d: -f1,2 | sed 's|^\./||' | sort)
found=$(cut -d: -f1,2 <<<"$out" | sort)
if [[ $status -ne 1 || $found != "$expected" ]]; then
  [[ $status -eq 1 ]] || echo "exit status $status, want 1"
  comm -23 <(echo "$expected") <(echo "$found") | sed 's/^/missed: /'
  comm -13 <(echo "$expected") <(echo "$found") | sed 's/^/flagged wrongly: /'
  exit 1
fi
echo "$out"
