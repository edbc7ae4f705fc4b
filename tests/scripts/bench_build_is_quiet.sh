#!/usr/bin/env bash
# scripts/bench.sh builds as quietly as scripts/setup.sh: of what a build prints, only the
# compiler's work reaches the user. Stand-ins for cmake (printing what a build prints) and
# dpkg-query (every package there) come first on the PATH; the benchmark programs are not
# built, so the script stops once it has built.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/bin" "$WORK/build"
touch "$WORK/build/CMakeCache.txt"
cat > "$WORK/bin/cmake" <<'STANDIN'
#!/bin/sh
echo "[  1%] Automatic MOC for target kt_core"
echo "Consolidate compiler generated dependencies of target kt_core"
echo "[  2%] Built target kt_core"
echo "[ 50%] Building CXX object bench/CMakeFiles/kt_bench.dir/StoreBench.cpp.o"
STANDIN
printf '#!/bin/sh\nprintf "install ok installed"\n' > "$WORK/bin/dpkg-query"
chmod +x "$WORK/bin/cmake" "$WORK/bin/dpkg-query"

out="$(PATH="$WORK/bin:$PATH" KT_BUILD_DIR="$WORK/build" "$ROOT/scripts/bench.sh" 1 2>&1)"
if grep -qE "Built target|Automatic MOC|Consolidate compiler" <<<"$out" \
   || ! grep -q "Building CXX object" <<<"$out"; then
  echo "bench.sh printed:"
  echo "$out"
  exit 1
fi
