#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), puts it in its program folder
# and starts it on its default database.
#
# The program folder (program/ in the checkout, or $KT_PROGRAM_DIR) holds the executable with
# its ICONS and HELP, and the DATA folder of the default database. It lies outside the build
# folder, so that deleting build/ for a clean rebuild never deletes reports.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KT_BUILD_DIR:-$ROOT/build}"
PROGRAM_DIR="${KT_PROGRAM_DIR:-$ROOT/program}"
"$ROOT/scripts/setup.sh" --target kestrane

# Earlier builds kept the default database inside the build folder: move it to the program
# folder once, and leave a link behind so that the path the settings remember still leads to it.
OLD_DATA="$BUILD_DIR/src/app/DATA"
if [ -d "$OLD_DATA" ] && [ ! -L "$OLD_DATA" ] && [ ! -e "$PROGRAM_DIR/DATA" ]; then
  mkdir -p "$PROGRAM_DIR"
  mv "$OLD_DATA" "$PROGRAM_DIR/DATA"
  ln -s "$PROGRAM_DIR/DATA" "$OLD_DATA"
  echo "The database folder moved from $OLD_DATA to $PROGRAM_DIR/DATA."
fi

cmake --install "$BUILD_DIR" --prefix "$PROGRAM_DIR" >/dev/null
exec "$PROGRAM_DIR/kestrane" "$@"
