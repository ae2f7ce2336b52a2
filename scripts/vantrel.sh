#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds Vantrel in Release, and then
#   run   starts the program
#   test  runs every test (ctest)
#   build only builds
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(g++ cmake ninja-build pkg-config
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
          libgtest-dev libbenchmark-dev
          python3 python3-iapws python3-periodictable python3-fluids python3-sympy units clang libclang-rt-14-dev
          desktop-file-utils appstream
          fonts-dejavu-core xvfb xauth poppler-utils)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build -j "$(nproc)"
}

mode="${1:-run}"
install_missing
build
case "$mode" in
    run)   exec build/bin/vantrel ;;
    test)  cd build && ctest --output-on-failure -j 2 ;;
    build) ;;
    *)     echo "usage: $0 [run|test|build]" >&2; exit 2 ;;
esac
