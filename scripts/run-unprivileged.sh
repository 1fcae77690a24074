#!/usr/bin/env bash
# Root ignores folder permissions, so the tests of writes into a read-only folder skip when the
# tests run as root, as in CI. As root this runs them once more as the unprivileged user 65534,
# together with the tests of the program run from its own folder, from copies of the test
# programs in a folder that user cannot write (the clone may lie under a folder only root may
# enter), and fails unless each passes. Under any other user ctest has run them already. The
# sanitizers' settings are those of ctest (they do nothing in other builds).
#
# The program folder is by default the folder of those copies, with the files the program ships
# (resources/programdir and ZMTips.ini) beside them; a second argument names another one, such
# as an installed program's, which the tests then read through ZM_TEST_PROGRAM_DIR.
set -euo pipefail
bin=${1:?usage: run-unprivileged.sh <folder of the test programs> [<program folder>]}
program_dir=${2:-}
[ "$(id -u)" -eq 0 ] || exit 0
scripts=$(dirname "$0")
source "$scripts/readonly-folder-tests.sh"
place=$(mktemp -d)
trap 'rm -rf "$place"' EXIT
chmod 755 "$place"
install -d -m 755 "$place/bin"
for program in "${readonly_folder_programs[@]}"; do
  install -m 755 "$bin/$program" "$place/bin/$program"
done
program_env=()
if [ -z "$program_dir" ]; then
  cp -R "$scripts/../resources/programdir/." "$place/bin/"
  install -m 644 "$scripts/../resources/ZMTips.ini" "$place/bin/ZMTips.ini"
  chmod -R u=rwX,go=rX "$place/bin"
else
  program_env=(ZM_TEST_PROGRAM_DIR="$(realpath "$program_dir")")
fi
install -d -m 700 -o 65534 -g 65534 "$place/tmp"
install -m 644 "$scripts/../cmake/lsan.supp" "$place/lsan.supp"
tests=("${readonly_folder_tests[@]}" "${program_folder_tests[@]}")
filter=$(IFS=:; echo "${tests[*]}")
for program in "${readonly_folder_programs[@]}"; do
  log="$place/$program.log"
  if ! setpriv --reuid=65534 --regid=65534 --clear-groups \
      env -i PATH=/usr/bin:/bin HOME="$place/tmp" TMPDIR="$place/tmp" XDG_RUNTIME_DIR="$place/tmp" \
      QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS="suppressions=$place/lsan.supp:print_suppressions=0" "${program_env[@]}" \
      "$place/bin/$program" --gtest_filter="$filter" >"$log" 2>&1; then
    cat "$log"
    echo "The read-only folder tests of $program failed as an unprivileged user"
    exit 1
  fi
done
for test in "${tests[@]}"; do
  grep -qF "[       OK ] $test (" "$place"/*.log || { cat "$place"/*.log; echo "$test did not pass as an unprivileged user"; exit 1; }
done
echo "The read-only folder tests passed as an unprivileged user"
