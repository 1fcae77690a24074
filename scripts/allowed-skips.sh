# The only tests that may skip, for every test script: any other skipped test fails the run.
# Sourced after readonly-folder-tests.sh; `allowed_skips_for <build folder>` fills `allowed_skips`.

# AddressSanitizer brings its own operator new, so the allocations of an evaluation are not
# counted in a sanitizer build.
sanitizer_skips=(TExpCal.CalculateAllocatesNothing)

allowed_skips_for() {
  allowed_skips=()
  if grep -qE '^ZM_(SANITIZE|FUZZ):BOOL=ON$' "$1/CMakeCache.txt" 2>/dev/null; then
    allowed_skips+=("${sanitizer_skips[@]}")
  fi
  # Root ignores folder permissions: the read-only folder tests skip under root, and
  # run-unprivileged.sh runs them as another user.
  if [ "$(id -u)" -eq 0 ]; then
    allowed_skips+=("${readonly_folder_tests[@]}")
  fi
}

# skip_allowed <test>: whether <test> is in `allowed_skips`.
skip_allowed() {
  local t
  for t in "${allowed_skips[@]}"; do [ "$t" = "$1" ] && return 0; done
  return 1
}
