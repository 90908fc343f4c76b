#!/bin/sh
# obra_nueva.sh - build the optimised tree, replay the new-building session
# headless and say where the new job's files went.
#
#     tools/ejemplo/obra_nueva.sh
#
# Builds TRABEX and its drive in build/default (as trabex.sh does), lays a
# fresh copy of that drive in /tmp/velk-obra-nueva (an earlier copy is
# replaced) and runs the program twice from the checkout's root, each run
# replaying a recorded session kept with the program's tests
# (programs/trabex/tests/sesiones/; their readable source is the session
# builder of programs/trabex/tests/obra_nueva_forjados_test.cpp, which
# checks that the kept files are what it makes and replays them):
#   - obra_nueva.log: TRABEX started with no job; a new job NUEVA in
#     \SESIONES\DATOS, three groups (two floors, one, the roof), nine
#     columns on a 6 x 5 m grid, the middle one started on the beams of the
#     second group; on the ground group twelve beams, a one-way joist floor
#     and a waffle slab; the group saved and the program ended;
#   - obra_nueva_grupos.log: TRABEX started again on that job, every group
#     shown in turn, the program ended.
# As the tests run them, the runs are test runs (VELKTEST): the boxes the
# program shows are logged in \usr\VELK\BRALDEN\MENSAJES.LST instead of
# waiting for an answer the session does not hold.  The floors' type comes
# from the installed one-way library, which a new job opens: the example
# job's T25 is put there first, as the test does.
#
# Exit code 0 when both runs end with 0 and the job's file is there.
set -e
raiz=$(cd "$(dirname "$0")/../.." && pwd)
cd "$raiz"

registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
if ! { cmake --preset default && cmake --build --preset default -j"$(nproc)" --target trabex velk_obra_ejemplo; } \
     >"$registro" 2>&1; then
  cat "$registro" >&2
  echo "obra_nueva.sh: the build failed" >&2
  exit 1
fi

unidad=/tmp/velk-obra-nueva
rm -rf "$unidad"
cp -r build/default/unidad "$unidad"
c="$unidad/C"
echo "drive: $unidad"
cp "$c/usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO" "$c/usr/VELK/BRALDEN/T25.TFO"
rm -f "$c/usr/VELK/Q8W/ENTPIL2.ULT"   # no last job: TRABEX starts with none

set +e
for sesion in obra_nueva obra_nueva_grupos; do
  cp "programs/trabex/tests/sesiones/$sesion.log" "$c/SESIONES/DATOS/$sesion.log"
  printf 'RS\\SESIONES\\DATOS\\%s.log' "$sesion" > "$c/usr/VELK/TEMPORAL/SESION.TXT"
  rm -f "$c/usr/VELK/BRALDEN/MENSAJES.LST" "$c/usr/VELK/BRALDEN/ERR_TEST.LST"
  VELKTEST=1 VELK_VENTANAS=headless VELK_RAIZ="$unidad" ./build/default/programs/trabex/trabex /:x 1 /U
  codigo=$?
  echo "session $sesion.log: trabex ended with exit code $codigo"
  for f in MENSAJES.LST ERR_TEST.LST; do
    if [ -s "$c/usr/VELK/BRALDEN/$f" ]; then
      echo "what it said ($c/usr/VELK/BRALDEN/$f):"
      tr -d '\r' < "$c/usr/VELK/BRALDEN/$f" | sed 's/^/    /'
    fi
  done
  [ "$codigo" -eq 0 ] || exit "$codigo"
done

datos="$c/SESIONES/DATOS"
obra=$(find "$datos" -maxdepth 1 -iname nueva.q8e | head -1)
carpeta=$(find "$datos" -maxdepth 1 -iname nueva.dat | head -1)
if [ -z "$obra" ]; then
  echo "obra_nueva.sh: no job file NUEVA.Q8E in $datos" >&2
  exit 1
fi
echo "the job: $obra"
if [ -n "$carpeta" ]; then
  echo "its data folder: $carpeta"
  find "$carpeta" -maxdepth 1 -type f -printf '    %f\t%s bytes\n' | sort
fi
exit 0
