#!/usr/bin/env bash
# Builds the fuzz targets of the import readers with clang in build-fuzz/ and runs each for
# the given number of seconds (default 10) on the sample files as seed corpus. Non-zero
# when a target finds a crash, a hang or a sanitizer report (the input is left in build-fuzz/).
# "fuzz.sh build" only builds them (CI keeps them building this way).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
FUZZ_DIR="${KT_FUZZ_DIR:-$ROOT/build-fuzz}"
SECONDS_EACH="${1:-10}"

# clang and its libFuzzer runtime, besides what the build needs.
"$ROOT/scripts/setup.sh" >/dev/null
missing=()
for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [ ! -f "$FUZZ_DIR/CMakeCache.txt" ]; then
  CXX=clang++ CC=clang cmake -S "$ROOT" -B "$FUZZ_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKT_BUILD_FUZZ=ON -DKT_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$FUZZ_DIR" -j"$(nproc)" --target kt_fuzz_dbf kt_fuzz_jet
if [ "$SECONDS_EACH" = "build" ]; then
  exit 0
fi

# Seeds: every dBASE sample (with its memo file after the marker) and every Jet sample.
CORPUS="$FUZZ_DIR/corpus"
mkdir -p "$CORPUS/dbf" "$CORPUS/jet"
for f in "$ROOT"/tests/data/dbf/*.DBF; do
  base="$(basename "$f" .DBF)"
  memo="$(find "$ROOT/tests/data/dbf" -maxdepth 1 -iname "$base.dbt" | head -n 1)"
  { cat "$f"; if [ -n "$memo" ]; then printf '\xff\xfeMEMO'; cat "$memo"; fi; } > "$CORPUS/dbf/$base"
done
cp "$ROOT"/tests/data/jet/*.MDB "$CORPUS/jet/"

cd "$FUZZ_DIR"
status=0
"$FUZZ_DIR/fuzz/kt_fuzz_dbf" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=4096 \
  -max_len=65536 "$CORPUS/dbf" || status=$?
"$FUZZ_DIR/fuzz/kt_fuzz_jet" -max_total_time="$SECONDS_EACH" -timeout=60 -rss_limit_mb=4096 \
  -max_len=2000000 "$CORPUS/jet" || status=$?
exit $status
