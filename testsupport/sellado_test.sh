#!/usr/bin/env bash
# sellado_test.sh - the tests never touch the user's drive.
#
#     sellado_test.sh [--programas CTEST FOLDER] TEST_PROGRAM...
#
# Runs every test program given, and with --programas the program tests of
# the CTest test folder FOLDER (the suite's programs run on a drive of their
# own through velk_prueba_programa), with the settings of a user who has a drive
# of real jobs: every drive letter, the drive root, HOME, the kinds and
# network names of the drives, the printer ports, the screen, the fonts and
# the separators all point at a folder of jobs, and every run switch of the
# suite is set.  The run passes when every program passes as it does in a
# clean shell, the folder of jobs is byte for byte and date for date as it
# was, and the temporary folder holds no drive left behind by a test (death
# tests included).
set -u

ctest_programas=""
carpeta_programas=""
if [ "${1:-}" = "--programas" ]; then
  ctest_programas=$2
  carpeta_programas=$3
  shift 3
fi
if [ $# -eq 0 ]; then
  echo "sellado_test.sh: no test program given" >&2
  exit 2
fi

trabajo=$(mktemp -d "${TMPDIR:-/tmp}/sellado.XXXXXX") || exit 2
trap 'rm -rf "$trabajo"' EXIT
usuario="$trabajo/usuario"   # the user's drives
temporal="$trabajo/tmp"      # the temporary folder of the tests
mkdir -p "$temporal"

# A few jobs, a catalog folder and the files the suite writes most often.
for letra in C D; do
  mkdir -p "$usuario/$letra/usr/VELK/BRALDEN" "$usuario/$letra/OBRAS/EDIFICIO"
  printf '98.1.a\r\n' > "$usuario/$letra/usr/VELK/version.ins"
  printf 'errores de antes\r\n' > "$usuario/$letra/usr/VELK/BRALDEN/ERRORES.LST"
  printf 'obra %s\r\n' "$letra" > "$usuario/$letra/OBRAS/EDIFICIO/DATOS.DAT"
done
mkdir -p "$usuario/casa/.velk/C" "$usuario/fuentes"
: > "$usuario/LPT1"

foto() {
  (cd "$usuario" && find . -printf '%y %p %s %m %T@\n' | LC_ALL=C sort &&
     find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}
antes=$(foto)

# The settings of the user's shell.
export HOME="$usuario/casa"
export VELK_RAIZ="$usuario" VELK_UNIDAD=D
for letra in A B C D E F G H I J K L M N O P Q R S T U V W X Y Z; do
  export "VELK_UNIDAD_$letra=$usuario/$letra"
  export "VELK_TIPO_UNIDAD_$letra=CD"
  export "VELK_RED_UNIDAD_$letra=\\\\SERVIDOR\\OBRAS"
done
for puerto in LPT1 LPT2 LPT3 COM1 COM2 PRN; do
  export "VELK_PUERTO_$puerto=$usuario/LPT1"
  export "VELK_RED_$puerto=\\\\SERVIDOR\\IMPRESORA"
done
export VELK_PANTALLA=640x480x4 VELK_FUENTES="$usuario/fuentes"
export VELK_SEP_MILES=" " VELK_SEP_DECIMAL="."
for interruptor in VELKTEST PARARTEST ENPRUEBA ARRAYPRUEBA REDONDEAR GRABARCONDEBUG \
                   CHEQUEA_IDX COMPROBARTAMANYO PCONTENIDO COMP_PCONTENIDO; do
  export "$interruptor=1"
done
export ARGS="$usuario/C/usr/VELK/ARGS.TXT"
export TMPDIR="$temporal"

# Three programs at a time; each in its own build folder, as CTest runs it.
fallos="$trabajo/fallos"
: > "$fallos"
corre() {
  local programa=$1
  local salida="$trabajo/$(basename "$programa").salida"
  if ! (cd "$(dirname "$programa")" && "$programa" >"$salida" 2>&1); then
    echo "$programa" >> "$fallos"
    echo "---- $programa failed with the user's settings:" >&2
    tail -n 40 "$salida" >&2
  fi
}
for programa in "$@"; do
  while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n; done
  corre "$programa" &
done
wait

# The program tests, each with its pass and fail expressions, as CTest runs
# them; their results go to that folder's own Testing folder.
if [ -n "$carpeta_programas" ]; then
  salida="$trabajo/programas.salida"
  if ! "$ctest_programas" --test-dir "$carpeta_programas" -j3 --output-on-failure \
         --no-tests=error >"$salida" 2>&1; then
    echo "program tests" >> "$fallos"
    echo "---- program tests failed with the user's settings:" >&2
    tail -n 60 "$salida" >&2
  fi
fi

resultado=0
if [ -s "$fallos" ]; then
  echo "sellado_test.sh: $(wc -l < "$fallos") test programs (or the program tests) fail with the user's settings" >&2
  resultado=1
fi
despues=$(foto)
if [ "$antes" != "$despues" ]; then
  echo "sellado_test.sh: the tests changed the user's drives:" >&2
  diff <(echo "$antes") <(echo "$despues") | head -n 40 >&2
  resultado=1
fi
restos=$(find "$temporal" -mindepth 1 -maxdepth 1 -name 'velk*' | head -n 20)
if [ -n "$restos" ]; then
  echo "sellado_test.sh: test drives left in the temporary folder:" >&2
  echo "$restos" >&2
  resultado=1
fi
exit $resultado
