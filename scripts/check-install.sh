#!/usr/bin/env bash
# Installs a build into a temporary prefix as a user would (cmake --install) and checks the tree:
# the program in its program folder with each shipped file beside it, the command link, the
# desktop entry (desktop-file-validate) and the icon, and nothing else (nothing of the tests).
# Then makes the tree read-only, as an installed program is, runs the tests of a read-only program
# folder against it and starts the program once.
set -euo pipefail
build=${1:?usage: check-install.sh <build folder>}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix"' EXIT
chmod 755 "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
program_folder=$prefix/lib/zorvikmendal
failed=0
fail() { echo "installed tree: $*"; failed=1; }

# What must be there, and each shipped file as it is in the sources.
expected=(bin/zorvikmendal lib/zorvikmendal/ZorvikMendal lib/zorvikmendal/ZMTips.ini
          share/applications/zorvikmendal.desktop share/icons/hicolor/scalable/apps/zorvikmendal.svg)
while IFS= read -r -d '' f; do
  expected+=("lib/zorvikmendal/${f#"$source_dir/resources/programdir/"}")
  cmp -s "$f" "$program_folder/${f#"$source_dir/resources/programdir/"}" || fail "${f#"$source_dir/"} differs or is missing"
done < <(find "$source_dir/resources/programdir" -type f -print0)
cmp -s "$source_dir/resources/ZMTips.ini" "$program_folder/ZMTips.ini" || fail "ZMTips.ini differs or is missing"
cmp -s "$source_dir/resources/desktop/zorvikmendal.svg" "$prefix/share/icons/hicolor/scalable/apps/zorvikmendal.svg" ||
  fail "the icon differs or is missing"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
  fail "holds other files than expected:"
  diff <(echo "$wanted") <(echo "$installed") | sed -n 's/^[<>] /  &/p' || true
fi
[ -x "$program_folder/ZorvikMendal" ] && [ -f "$program_folder/ZorvikMendal" ] || fail "no program in lib/zorvikmendal"
[ "$(readlink -f "$prefix/bin/zorvikmendal")" = "$(readlink -f "$program_folder/ZorvikMendal")" ] ||
  fail "bin/zorvikmendal does not lead to the program"

entry=$prefix/share/applications/zorvikmendal.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qxF "Exec=\"$program_folder/ZorvikMendal\"" "$entry" || fail "the desktop entry does not start the installed program"
grep -qxF "Icon=zorvikmendal" "$entry" || fail "the desktop entry does not name the icon"

# The tree read-only, as installed for all users, and the tests of a program run from a folder
# it cannot write run against it: as the unprivileged user under root (run-unprivileged.sh),
# else as this user.
chmod -R a-w "$prefix"
source "$source_dir/scripts/readonly-folder-tests.sh"
if [ "$(id -u)" -eq 0 ]; then
  bash "$source_dir/scripts/run-unprivileged.sh" "$build/bin" "$program_folder" ||
    fail "the read-only program folder tests failed against the installed tree"
else
  filter=$(IFS=:; echo "${program_folder_tests[*]}")
  for program in "${readonly_folder_programs[@]}"; do
    env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ZM_TEST_PROGRAM_DIR="$program_folder" \
      "$build/bin/$program" --gtest_filter="$filter" >/dev/null 2>&1 ||
      fail "the read-only program folder tests of $program failed against the installed tree"
  done
fi
# The installed program starts and runs until it is stopped.
status=0
env QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/zorvikmendal" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended at its start (exit status $status)"

[ "$failed" -eq 0 ] && echo "The installed tree holds the program, its shipped files, the desktop entry and the icon"
exit "$failed"
