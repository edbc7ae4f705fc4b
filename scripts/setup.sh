#!/usr/bin/env bash
# Shared set-up for run.sh and test.sh: installs the Debian packages the project needs
# (only those missing), then configures and builds in build/: everything, or the targets
# its arguments name (--target kestrane).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KT_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6test6
  libsqlite3-dev libgtest-dev mdbtools-dev
  fonts-liberation2 poppler-utils
  libhunspell-dev hunspell-en-us libmythes-dev mythes-en-us
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Only the compiler's work and its messages are shown: a build with nothing to do prints nothing.
"$ROOT/scripts/quiet-build.sh" "$@"
