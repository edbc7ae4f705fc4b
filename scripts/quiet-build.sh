#!/usr/bin/env bash
# Builds in build/ (or $KT_BUILD_DIR) showing only the compiler's work and its messages:
# a build with nothing to do prints nothing. Arguments go to cmake --build (--target ...).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KT_BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD_DIR" -j"$(nproc)" "$@" 2>&1 |
  awk '!/Built target|Automatic (MOC|RCC|UIC) for target|Consolidate compiler generated/ { print; fflush() }'
