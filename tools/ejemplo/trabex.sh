#!/bin/sh
# trabex.sh - build the optimised tree and start TRABEX on the example job.
#
#     tools/ejemplo/trabex.sh [job and options]    (default: EJEMPLO /G:2)
#
# Builds the program and its drive in build/default (only what TRABEX needs),
# lays a fresh copy of that drive in /tmp/velk-trabex (an earlier copy is
# replaced, so every run starts from the job as the build wrote it) and runs
# the program on it from the checkout's root.
#
# Headless, the default window system, the run replays the recorded session
# SALIDA.log that the build installs: it closes the main window and accepts
# the exit question, so the program ends by itself with its exit code.  With
# VELK_VENTANAS=x11 the window opens on the display that DISPLAY names and a
# person drives it: no session is replayed.
set -e
raiz=$(cd "$(dirname "$0")/../.." && pwd)
cd "$raiz"

registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
if ! { cmake --preset default && cmake --build --preset default -j"$(nproc)" --target trabex velk_obra_ejemplo; } \
     >"$registro" 2>&1; then
  cat "$registro" >&2
  echo "trabex.sh: the build failed" >&2
  exit 1
fi

unidad=/tmp/velk-trabex
rm -rf "$unidad"
cp -r build/default/unidad "$unidad"
echo "drive: $unidad"
if [ "${VELK_VENTANAS:-headless}" != x11 ]; then
  printf 'RS\\SESIONES\\DATOS\\SALIDA.log' > "$unidad/C/usr/VELK/TEMPORAL/SESION.TXT"
fi
[ $# -gt 0 ] || set -- EJEMPLO /G:2
set +e
VELK_RAIZ="$unidad" ./build/default/programs/trabex/trabex "$@"
codigo=$?
echo "trabex ended with exit code $codigo"
exit $codigo
