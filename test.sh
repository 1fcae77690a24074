#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test: each
# test on its own under ctest (scripts/run-ctest.sh), then each test program once as one process
# (scripts/run-whole.sh); under root the tests of read-only folders run as an unprivileged user
# (scripts/run-unprivileged.sh); then installs the program into a temporary folder and checks
# what it holds (scripts/check-install.sh); then runs every test and the fuzz corpora under the
# sanitizers (scripts/sanitize.sh). A test that fails, hangs, skips or does not run fails it.
# JOBS sets the parallel jobs (all processors by default).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh test
export JOBS=${JOBS:-$(nproc)}
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DZM_WERROR=ON >/dev/null
cmake --build build/ci -j "$JOBS"
bash scripts/run-ctest.sh build/ci
bash scripts/run-whole.sh build/ci/bin
bash scripts/run-unprivileged.sh build/ci/bin
bash scripts/check-install.sh build/ci
bash scripts/sanitize.sh
