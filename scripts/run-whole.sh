#!/usr/bin/env bash
# Runs each test program of a build (its test-programs.txt) once as one process, offscreen as
# under ctest, all at the same time, so that a test that leaves a timer, window or file behind
# fails a test after it. Fails when a program fails, runs no test or is still running after
# $WHOLE_TIMEOUT seconds (600), and when a test skips that may not skip there (allowed-skips.sh:
# under root the tests of read-only folders skip here and scripts/run-unprivileged.sh runs them).
set -euo pipefail
bin=${1:?usage: run-whole.sh <folder of the test programs>}
limit=${WHOLE_TIMEOUT:-600}
build=$(dirname "$bin")
scripts=$(dirname "$0")
source "$scripts/readonly-folder-tests.sh"
source "$scripts/allowed-skips.sh"
allowed_skips_for "$build"
[ -s "$build/test-programs.txt" ] || { echo "No list of test programs in $build: configure it first"; exit 1; }
mapfile -t folders <"$build/test-programs.txt"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
names=()
pids=()
for folder in "${folders[@]}"; do
  name=test_$folder
  [ -x "$bin/$name" ] || { echo "$name is listed but not built in $bin"; exit 1; }
  env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 timeout -k 10 "$limit" "$bin/$name" >"$logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  log="$logs/$name.log"
  status=0
  wait "${pids[$i]}" || status=$?
  ran=$(sed -nE 's/^\[==========\] ([0-9]+) tests? from .* ran\..*/\1/p' "$log" | tail -n 1)
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    # The last test started that did not end is the one that hung.
    last=$(sed -nE 's/^\[ RUN      \] ([A-Za-z0-9_./]+)$/\1/p' "$log" | tail -n 1)
    echo "$name hung: still running after $limit s, in ${last:-its start}"
    failed=1
  elif [ "$status" -ne 0 ]; then
    echo "$name failed run whole:"
    grep -E '^\[  FAILED  \] [A-Za-z0-9_./]+ \([0-9]+ ms\)$' "$log" || tail -n 40 "$log"
    failed=1
  elif [ -z "$ran" ] || [ "$ran" -eq 0 ]; then
    echo "$name ran no test"
    failed=1
  else
    echo "$name passed run whole: $(grep -E '^\[==========\] [0-9]+ tests? from' "$log" | tail -n 1)"
  fi
  while read -r test; do
    if ! skip_allowed "$test"; then
      echo "$name: $test skipped"
      failed=1
    fi
  done < <(sed -nE 's/^\[  SKIPPED \] ([A-Za-z0-9_./]+) \([0-9]+ ms\)$/\1/p' "$log")
done
exit $failed
