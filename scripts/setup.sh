#!/usr/bin/env bash
# Installs what a set needs (Debian 12), quietly when already present:
#   run   building and running the program: the compiler, CMake, Ninja, Qt's development
#         packages (with the platform plugins) and the fonts it draws with, their slanted
#         faces too (./run.sh)
#   test  that, and what the tests, the sanitizer build, the benchmarks and the picture checks
#         need (./test.sh)
set -euo pipefail
run=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation2)
test=(pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev libmuparser-dev xvfb xauth
      clang libclang-rt-14-dev imagemagick poppler-utils libreoffice-draw-nogui desktop-file-utils)
case ${1:-} in
  run) pkgs=("${run[@]}") ;;
  test) pkgs=("${run[@]}" "${test[@]}") ;;
  *) echo "usage: setup.sh run|test"; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
