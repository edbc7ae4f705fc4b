#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; non-zero on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD_DIR="${KT_BUILD_DIR:-$ROOT/build}"
# CI also keeps the import readers' fuzz targets building (clang, build-fuzz/); they are run
# by hand with scripts/fuzz.sh.
if [ "${CI:-}" = "true" ]; then
  "$ROOT/scripts/fuzz.sh" build > "$BUILD_DIR/fuzz-build.log" 2>&1 || { cat "$BUILD_DIR/fuzz-build.log"; exit 1; }
fi
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)"
