#!/usr/bin/env bash
# Builds the benchmark programs, generates databases of 20,000 reports in 300 folders and
# of 200,000 in 3,000 in a temporary folder and times the main window's data operations on them
# against bare SQLite, then times report printing by both methods (to PDF and to a
# recording), validating a folder of 300 reports, importing 10,000 records from a
# dBASE export file and from a database of our own kind, and twenty programs on one file
# (editors saving while others drop reports between two Auto Summary folders). Options:
# --scattered (the worst-case report layout), and the number of timed runs per step
# (default 31). Non-zero when a target is missed, or a save is lost among the programs.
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
"$ROOT/scripts/quiet-build.sh" --target kt_bench_generate kt_bench kt_bench_window kt_bench_print kt_bench_validation kt_bench_altprint kt_bench_import kt_bench_editor kt_bench_churn

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
status=0
# The main window's steps at two sizes: a step's cost follows its folder, not the file.
for size in "20000 300" "200000 3000"; do
  set -- $size
  "$BUILD_DIR/bench/kt_bench_generate" "${LAYOUT[@]}" --reports "$1" --folders "$2" "$WORK/bench-$1.MDB"
  "$BUILD_DIR/bench/kt_bench" "$WORK/bench-$1.MDB" "$RUNS" || status=$?
  echo
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BUILD_DIR/bench/kt_bench_window" "$WORK/bench-$1.MDB" || status=$?
  echo
done
echo
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BUILD_DIR/bench/kt_bench_print" || status=$?
echo
"$BUILD_DIR/bench/kt_bench_validation" "$RUNS" || status=$?
echo
"$BUILD_DIR/bench/kt_bench_altprint" || status=$?
echo
"$BUILD_DIR/bench/kt_bench_import" "$WORK/bench-20000.MDB" 5 || status=$?
echo
# Many programs on one file: editors' saves while others drop reports and recount (on a fresh copy).
"$BUILD_DIR/bench/kt_bench_generate" "${LAYOUT[@]}" --reports 20000 --folders 300 "$WORK/churn.MDB" > /dev/null
"$BUILD_DIR/bench/kt_bench_churn" "$WORK/churn.MDB" --seconds 30 || status=$?
echo
# The editors (fitness report and evaluation) add folders of their own to the database, so they run last.
"$BUILD_DIR/bench/kt_bench_editor" "$WORK/bench-20000.MDB" "$RUNS" 2>/dev/null || status=$?
exit $status
