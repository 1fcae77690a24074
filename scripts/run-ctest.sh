#!/usr/bin/env bash
# Runs every test of a build under ctest, each with a time limit, leaving out under root the
# tests of read-only folders (run-unprivileged.sh runs them). Fails when a test fails or hangs,
# when no test runs, when a test program of the build's list (test-programs.txt) runs no test,
# and when a test skips that may not skip there (allowed-skips.sh).
set -euo pipefail
dir=${1:?usage: run-ctest.sh <build folder>}
jobs=${JOBS:-$(nproc)}
scripts=$(dirname "$0")
source "$scripts/readonly-folder-tests.sh"
source "$scripts/allowed-skips.sh"
allowed_skips_for "$dir"
[ -s "$dir/test-programs.txt" ] || { echo "No list of test programs in $dir: configure it first"; exit 1; }
mapfile -t labels <"$dir/test-programs.txt"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 120 --no-tests=error \
  -L "^($(IFS='|'; echo "${labels[*]}"))\$" "${ctest_unprivileged_only[@]}" 2>&1 | tee "$log" || status=1
# The label summary counts the tests each program ran.
for label in "${labels[@]}"; do
  if ! grep -qE "^$label +=.*\([1-9][0-9]* tests?\)\$" "$log"; then
    echo "test_$label ran no test under ctest"
    status=1
  fi
done
while read -r test; do
  if ! skip_allowed "$test"; then
    echo "$test skipped under ctest in $dir"
    status=1
  fi
done < <(sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) \(Skipped\)$/\1/p' "$log")
exit $status
