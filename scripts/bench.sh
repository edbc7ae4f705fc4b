#!/usr/bin/env bash
# Builds the benchmark programs, generates a database of about 20,000 reports in 300
# folders in a temporary folder and times the main window's data operations on it
# against bare SQLite, then times report printing by both methods (to PDF and to a
# recording) and validating a folder of 300 reports. Options: --scattered (the worst-case
# report layout), and the number of timed runs per step (default 31). Non-zero when a
# target is missed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KT_BUILD_DIR:-$ROOT/build}"

LAYOUT=()
RUNS=31
for arg in "$@"; do
  case "$arg" in
    --scattered) LAYOUT=(--scattered) ;;
    *) RUNS="$arg" ;;
  esac
done

"$ROOT/scripts/setup.sh"
cmake --build "$BUILD_DIR" -j"$(nproc)" --target kt_bench_generate kt_bench kt_bench_window kt_bench_print kt_bench_validation kt_bench_altprint kt_bench_editor

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
"$BUILD_DIR/bench/kt_bench_generate" "${LAYOUT[@]}" "$WORK/bench.MDB"
status=0
"$BUILD_DIR/bench/kt_bench" "$WORK/bench.MDB" "$RUNS" || status=$?
echo
"$BUILD_DIR/bench/kt_bench_window" "$WORK/bench.MDB" || status=$?
echo
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BUILD_DIR/bench/kt_bench_print" || status=$?
echo
"$BUILD_DIR/bench/kt_bench_validation" "$RUNS" || status=$?
echo
"$BUILD_DIR/bench/kt_bench_altprint" || status=$?
echo
# The editor adds a folder of its own to the database, so it runs last.
"$BUILD_DIR/bench/kt_bench_editor" "$WORK/bench.MDB" "$RUNS" 2>/dev/null || status=$?
exit $status
