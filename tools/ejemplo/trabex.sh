#!/bin/sh
# trabex.sh - build the optimised tree and start the suite on the example job.
#
#     tools/ejemplo/trabex.sh                      the suite, as a user starts it
#     tools/ejemplo/trabex.sh JOB [options]        TRABEX alone on that job
#
# Builds the programs and their drive in build/default (only what the suite
# needs), installs or refreshes the suite's own files on the user's drive
# (~/velk, or the folder VELK_RAIZ names: tools/ejemplo/unidad.sh says what
# is refreshed and what is kept; no job the user made is ever deleted or
# overwritten) and runs from the checkout's root.  The jobs made in one run
# are there in the next.
#
# Without arguments the suite starts as a user starts it: GAVRIN, on a start
# drive whose \gavrin folder is the user's drive laid out as an
# installation (the folder "arranque" of the user's drive, its "gavrin" a
# link to the drive's C), maps it to a free letter and starts the launcher
# OSTRUM there, which starts TRABEX on the last job (the example job the
# first time); the calculation row hands the job to the driver DRUMEL and
# TRABEX comes back on it.  The mapping tool is looked for in the Windows
# folder of the user's drive (C/WINDOWS/SYSTEM32/SUBST.EXE, laid when
# missing).  With a job named, TRABEX runs alone on it, as before.  The
# build makes the calculation steps too: the driver starts them from the
# drive, where a step left unbuilt would be missing or stale.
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
if ! { cmake --preset default && cmake --build --preset default -j"$(nproc)" --target trabex gavrin ostrum drumel takra noltra galend kirvo kondra velk_programas_unidad velk_obra_ejemplo; } \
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
if [ $# -gt 0 ]; then
  set +e
  VELK_RAIZ="$unidad" ./build/default/programs/trabex/trabex "$@"
  codigo=$?
  echo "trabex ended with exit code $codigo"
  exit $codigo
fi
# the suite's start: the last job the example job when there is none yet
ultima="$unidad/C/usr/VELK/Q8W/ENTPIL2.ULT"
[ -e "$ultima" ] || printf '0\t; version\r\n\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E\r\n' > "$ultima"
mkdir -p "$unidad/C/WINDOWS/SYSTEM32" "$unidad/arranque"
[ -e "$unidad/C/WINDOWS/SYSTEM32/SUBST.EXE" ] || : > "$unidad/C/WINDOWS/SYSTEM32/SUBST.EXE"
[ -e "$unidad/arranque/gavrin" ] || ln -s ../C "$unidad/arranque/gavrin"
set +e
VELK_RAIZ="$unidad" VELK_UNIDAD=S VELK_UNIDAD_S="$unidad/arranque" ./build/default/launch/gavrin/gavrin
codigo=$?
echo "gavrin ended with exit code $codigo"
exit $codigo
