#!/bin/sh
# calculo.sh - build the optimised tree and calculate the shipped example
# job whole, headless, as a user starts the suite.
#
#     tools/ejemplo/calculo.sh
#
# Builds the programs and their drive in build/default (only what the
# calculation needs) and lays a drive of its own for the run,
# build/default/calculo (laid anew every run from the build's drive, its
# programs linked to the build's; the user's drive of trabex.sh is not
# touched), with the example job as the suite ships it: four storeys, its
# solid and waffle slabs, its shear wall.
# Then the suite starts as a user starts it: GAVRIN maps the drive and
# starts the launcher OSTRUM, which starts TRABEX on the job; TRABEX replays
# the recorded session calculo.log kept with the program's tests
# (programs/trabex/tests/sesiones/; its readable source is the session
# builder of programs/trabex/tests/camino_calculo_test.cpp, which checks
# that the kept file is what it makes and replays it): the calculation row
# of the floor mode's second menu, its first option; TRABEX hands the job
# and its list of slab meshes to the driver DRUMEL, which runs TAKRA, the
# slab model DORVALE, NOLTRA, GALEND, the slab post-processing MARNEK, the
# slab reinforcement VESTRIN, the punching check QUELLIN, KIRVO and KONDRA,
# and TRABEX comes back on the calculated job and closes its window.
#
# Then it prints the driver's run record, where the result files went, and
# GALEND's listing (model size, solver path taken, times, periods).  The
# runs are test runs (VELKTEST): a box a program shows is logged in
# \usr\VELK\BRALDEN\MENSAJES.LST, which is printed when not empty.
#
# Exit code 0 when GAVRIN ends with 0 and every step ended with 0 (TAKRA
# with its 11: the job has mesh slabs).
set -e
raiz=$(cd "$(dirname "$0")/../.." && pwd)
cd "$raiz"

# what the run starts: the suite's programs on the drive
CALCULO_OBJETIVOS="trabex gavrin ostrum drumel takra dorvale noltra galend marnek vestrin quellin kirvo kondra velk_programas_unidad velk_obra_ejemplo"

registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
if ! { cmake --preset default && cmake --build --preset default -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target $CALCULO_OBJETIVOS; } \
     >"$registro" 2>&1; then
  cat "$registro" >&2
  echo "calculo.sh: the build failed" >&2
  exit 1
fi

unidad="$raiz/build/default/calculo"
rm -rf "$unidad"
mkdir -p "$unidad/C"
# the drive's files copied, its programs linked to the build's (they are
# most of its size)
tar -C build/default/unidad/C --exclude=./usr/VELK/win32 -cf - . | tar -C "$unidad/C" -xf - ||
  { echo "calculo.sh: the drive $unidad could not be laid" >&2; exit 1; }
c="$unidad/C"
mkdir -p "$c/usr/VELK/win32"
for p in build/default/unidad/C/usr/VELK/win32/*; do ln -s "$raiz/$p" "$c/usr/VELK/win32/${p##*/}"; done
echo "drive: $unidad"
obra='\USR\VELK\Q8W\DATOS\EJEMPLO.Q8E'
echo "the job: $c/usr/VELK/Q8W/DATOS/EJEMPLO.Q8E (as shipped: solid and waffle slabs, a shear wall)"

# the last job, the session, the installation folder and the mapping tool
printf '0\t; version\r\n%s\r\n' "$obra" > "$c/usr/VELK/Q8W/ENTPIL2.ULT"
cp programs/trabex/tests/sesiones/calculo.log "$c/SESIONES/DATOS/CALCULO.log"
printf 'RS\\SESIONES\\DATOS\\CALCULO.log' > "$c/usr/VELK/TEMPORAL/SESION.TXT"
mkdir -p "$c/WINDOWS/SYSTEM32" "$unidad/arranque"
: > "$c/WINDOWS/SYSTEM32/SUBST.EXE"
ln -s ../C "$unidad/arranque/gavrin"

set +e
inicio=$(date +%s.%N)
VELKTEST=1 VELK_VENTANAS=headless VELK_RAIZ="$unidad" VELK_UNIDAD=S VELK_UNIDAD_S="$unidad/arranque" \
  ./build/default/launch/gavrin/gavrin >"$registro" 2>&1
codigo=$?
fin=$(date +%s.%N)
echo "gavrin ended with exit code $codigo after $(awk "BEGIN { printf \"%.1f\", $fin - $inicio }") s"
for f in MENSAJES.LST ERR_TEST.LST; do
  if [ -s "$c/usr/VELK/BRALDEN/$f" ]; then
    echo "what it said ($c/usr/VELK/BRALDEN/$f):"
    tr -d '\r' < "$c/usr/VELK/BRALDEN/$f" | sed 's/^/    /'
  fi
done

echo "the driver's run record (step, exit code, reason):"
tr -d '\r' < "$c/usr/VELK/TEMPORAL/CALCULO.LOG" 2>/dev/null | sed 's/^/    /'
echo "the result files: $c/usr/VELK/Q8W/DATOS/EJEMPLO.TMP/"
ls -l "$c/usr/VELK/Q8W/DATOS/EJEMPLO.TMP/" 2>/dev/null | sed 1d | awk '{printf "    %-14s %10s bytes\n", $9, $5}'
echo "the solver's files: $c/usr/VELK/FRONT/"
echo "GALEND's listing ($c/usr/VELK/FRONT/GALEND.LST):"
tr -d '\r' < "$c/usr/VELK/FRONT/GALEND.LST" 2>/dev/null | sed 's/^/    /'

[ "$codigo" -eq 0 ] || exit "$codigo"
tr -d '\r' < "$c/usr/VELK/TEMPORAL/CALCULO.LOG" | grep -qx 'fin	0' || { echo "calculo.sh: the calculation did not end" >&2; exit 1; }
# every step 0; TAKRA's 11 is its own "the job has mesh slabs", on which the
# driver runs the slab steps
tr -d '\r' < "$c/usr/VELK/TEMPORAL/CALCULO.LOG" | grep -v '^drumel$' | grep -v '^takra	11	*$' | grep -qv '	0	*$' &&
  { echo "calculo.sh: a step did not end with 0" >&2; exit 1; }
exit 0
