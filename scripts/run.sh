#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrane on its default database.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD_DIR="${KT_BUILD_DIR:-$ROOT/build}"
exec "$BUILD_DIR/src/app/kestrane" "$@"
