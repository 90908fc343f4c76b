#!/bin/sh
# trabex.sh - build the optimised tree and start TRABEX on the example job.
#
#     tools/ejemplo/trabex.sh [job and options]    (default: EJEMPLO /G:2)
#
# Builds the program and its drive in build/default (only what TRABEX needs),
# installs or refreshes the suite's own files on the user's drive (~/velk, or
# the folder VELK_RAIZ names: tools/ejemplo/unidad.sh says what is refreshed
# and what is kept; no job the user made is ever deleted or overwritten) and
# runs the program on it from the checkout's root.  The jobs made in one run
# are there in the next.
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

. tools/ejemplo/unidad.sh
unidad=$(unidad_usuario)
echo "drive: $unidad"
unidad_prepara build/default/unidad "$unidad" || { echo "trabex.sh: the drive $unidad could not be laid" >&2; exit 1; }
if [ "${VELK_VENTANAS:-headless}" != x11 ]; then
  printf 'RS\\SESIONES\\DATOS\\SALIDA.log' > "$unidad/C/usr/VELK/TEMPORAL/SESION.TXT"
else
  rm -f "$unidad/C/usr/VELK/TEMPORAL/SESION.TXT"   # a person drives it: no replay
fi
[ $# -gt 0 ] || set -- EJEMPLO /G:2
set +e
VELK_RAIZ="$unidad" ./build/default/programs/trabex/trabex "$@"
codigo=$?
echo "trabex ended with exit code $codigo"
exit $codigo
