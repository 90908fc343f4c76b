#!/bin/sh
# obra_nueva.sh - build the optimised tree, replay the new-building session
# headless and say where the new job's files went.
#
#     tools/ejemplo/obra_nueva.sh
#
# Builds TRABEX and its drive in build/default (as trabex.sh does), installs
# or refreshes the suite's files on the user's drive (~/velk, or VELK_RAIZ:
# the drive trabex.sh uses, kept between runs; see tools/ejemplo/unidad.sh)
# and runs the program twice from the checkout's root, each run replaying a
# recorded session kept with the program's tests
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
# A third run writes the floor plan of every group of the new job as a plot
# file and a DXF (\PLANOS\NUEVA\PLANTAnn.FPL and .DXF of the drive) and
# says where.
#
# The job NUEVA is the session's: a NUEVA an earlier run left, untouched
# since (its files as recorded in \SESIONES\DATOS\.velk-obra-nueva), is
# made again; one with changes of the user's is first moved, whole, into
# \SESIONES\DATOS\ANTERIOR-<date>\.  The user's last job
# (\usr\VELK\Q8W\ENTPIL2.ULT) is put back after the runs.
#
# Exit code 0 when every run ends with 0 and the job's file is there.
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

. tools/ejemplo/unidad.sh
unidad=$(unidad_usuario)
echo "drive: $unidad"
unidad_prepara build/default/unidad "$unidad" || { echo "obra_nueva.sh: the drive $unidad could not be laid" >&2; exit 1; }
c="$unidad/C"
datos="$c/SESIONES/DATOS"
registro_obra="$datos/.velk-obra-nueva"

# NUEVA as an earlier run left it goes; one the user changed is moved aside.
# The job is every NUEVA.* of the folder (its file, its data folder, the
# program's backups and results files).
obra_ficheros() {
  (cd "$datos" && find . -maxdepth 1 -iname 'nueva.*' -print0 | xargs -0 -r -I{} find {} -type f | LC_ALL=C sort | xargs -r md5sum)
}
if [ -n "$(find "$datos" -maxdepth 1 -iname 'nueva.*')" ]; then
  if [ -f "$registro_obra" ] && [ "$(obra_ficheros)" = "$(cat "$registro_obra")" ]; then
    find "$datos" -maxdepth 1 -iname 'nueva.*' -exec rm -rf {} +
  else
    aparte="$datos/ANTERIOR-$(date +%Y%m%d-%H%M%S)"
    mkdir -p "$aparte"
    find "$datos" -maxdepth 1 -iname 'nueva.*' -exec mv {} "$aparte/" \;
    echo "the job NUEVA you changed was moved to $aparte"
  fi
fi

# the one-way floor type the session picks from the installed library
[ -f "$c/usr/VELK/BRALDEN/T25.TFO" ] || cp "$c/usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO" "$c/usr/VELK/BRALDEN/T25.TFO"
# no last job, so that TRABEX starts with none; the user's is put back
ultima="$c/usr/VELK/Q8W/ENTPIL2.ULT"
ultima_guardada=""
if [ -f "$ultima" ]; then
  ultima_guardada=$(mktemp)
  cp -p "$ultima" "$ultima_guardada"
  rm -f "$ultima"
fi
devuelve_ultima() {
  if [ -n "$ultima_guardada" ]; then
    cp -p "$ultima_guardada" "$ultima"
    rm -f "$ultima_guardada"
  fi
}
trap 'rm -f "$registro"; devuelve_ultima' EXIT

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
# The floor plans of every group, as the example's batch run writes them
# (the job the last run recorded, as the sessions open it).
planos="$c/PLANOS/NUEVA"
mkdir -p "$planos"
printf 'RS\\SESIONES\\DATOS\\SALIDA.log' > "$c/usr/VELK/TEMPORAL/SESION.TXT"
VELKTEST=1 VELK_VENTANAS=headless VELK_RAIZ="$unidad" ./build/default/programs/trabex/trabex \
  /:x 1 /U '/PLANOS_PLANTA:\PLANOS\NUEVA'
codigo=$?
echo "floor plans: trabex ended with exit code $codigo"
[ "$codigo" -eq 0 ] || exit "$codigo"
# what the runs made, so that the next run knows it untouched
obra_ficheros > "$registro_obra.tmp" && mv "$registro_obra.tmp" "$registro_obra"
echo "the floor plans of the new job (plot files and DXF): $planos"
find "$planos" -maxdepth 1 -type f -printf '    %f\t%s bytes\n' | sort
[ -n "$(find "$planos" -maxdepth 1 -iname '*.dxf')" ] || { echo "obra_nueva.sh: no floor plan written" >&2; exit 1; }
exit 0
