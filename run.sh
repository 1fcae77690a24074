#!/usr/bin/env bash
# Installs what is missing to build and run the program (nothing the tests need), builds Release
# and starts the program. `cmake --install build/release --prefix <folder>` installs it then.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZM_TESTS=OFF -DZM_BENCH=OFF >/dev/null
cmake --build build/release --target ZorvikMendal
exec build/release/bin/ZorvikMendal "$@"
