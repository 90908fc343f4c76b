#!/usr/bin/env bash
# sellado_test.sh - the tests never touch the user's drive.
#
#     sellado_test.sh entorno FOLDER
#     sellado_test.sh prepara FOLDER
#     sellado_test.sh comprueba FOLDER
#     sellado_test.sh [--programas CTEST CTEST_FOLDER] TEST_PROGRAM...
#
# The user's shell is the one of a user who has a drive of real jobs: every
# drive letter, the drive root, HOME, the kinds and network names of the
# drives, the printer ports, the screen, the fonts and the separators point
# at a folder of jobs (FOLDER/usuario), every run switch of the suite is set,
# and the temporary folder is FOLDER/tmp.
#
# Every test runs once, in CTest, inside such a shell:
#   entorno    prints the settings of that shell, one NAME=VALUE a line (the
#              CTest ENVIRONMENT of every test, read when the build is
#              configured);
#   prepara    makes the folder of jobs and the temporary folder afresh and
#              takes their picture (the fixture's set-up, run before every
#              test);
#   comprueba  passes when the folder of jobs is byte for byte and date for
#              date as it was and the temporary folder holds no drive left
#              behind by a test (death tests included); it runs once every
#              test of the fixture has ended.
# Each test passing in that shell as it passes in a clean one is its own
# result.  The folder stays between runs (the build makes it too), so that
# the tests of one test folder alone (ctest in a folder of the build) find
# their shell's drive; only a run with the fixture checks it.
#
# The last form is the whole check by hand, in one go: it runs every test
# program given, and with --programas the program tests of the CTest test
# folder CTEST_FOLDER (the suite's programs run on a drive of their own
# through velk_prueba_programa), in such a shell on a folder of its own,
# and passes when every one passes and the same two checks hold.
set -u

# The settings of the user's shell, on the folder of jobs USUARIO and the
# temporary folder TEMPORAL.
entorno() {
  local usuario=$1 temporal=$2 letra puerto interruptor
  echo "HOME=$usuario/casa"
  echo "VELK_RAIZ=$usuario"
  echo "VELK_UNIDAD=D"
  for letra in A B C D E F G H I J K L M N O P Q R S T U V W X Y Z; do
    echo "VELK_UNIDAD_$letra=$usuario/$letra"
    echo "VELK_TIPO_UNIDAD_$letra=CD"
    echo "VELK_RED_UNIDAD_$letra=\\\\SERVIDOR\\OBRAS"
  done
  for puerto in LPT1 LPT2 LPT3 COM1 COM2 PRN; do
    echo "VELK_PUERTO_$puerto=$usuario/LPT1"
    echo "VELK_RED_$puerto=\\\\SERVIDOR\\IMPRESORA"
  done
  echo "VELK_PANTALLA=640x480x4"
  echo "VELK_FUENTES=$usuario/fuentes"
  echo "VELK_SEP_MILES= "
  echo "VELK_SEP_DECIMAL=."
  for interruptor in VELKTEST PARARTEST ENPRUEBA ARRAYPRUEBA REDONDEAR GRABARCONDEBUG \
                     CHEQUEA_IDX COMPROBARTAMANYO PCONTENIDO COMP_PCONTENIDO; do
    echo "$interruptor=1"
  done
  echo "ARGS=$usuario/C/usr/VELK/ARGS.TXT"
  echo "TMPDIR=$temporal"
  # not the user's: where the tests of one run keep the jobs they calculate
  # once for all (prueba_calculo_compartido.h), gone with the folder
  echo "PRUEBAS_CALCULOS=$(dirname "$usuario")/calculos"
}

# Every file and folder of the user's drives: kind, name, size, mode, date,
# and every file's sum.
foto() {
  (cd "$1" && find . -printf '%y %p %s %m %T@\n' | LC_ALL=C sort &&
     find . -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum)
}

# A few jobs, a catalog folder and the files the suite writes most often,
# in a fresh FOLDER/usuario, an empty FOLDER/tmp, and their picture.
prepara() {
  local carpeta=$1 usuario=$1/usuario letra
  rm -rf "$carpeta" || return 2
  mkdir -p "$carpeta/tmp" || return 2
  for letra in C D; do
    mkdir -p "$usuario/$letra/usr/VELK/BRALDEN" "$usuario/$letra/OBRAS/EDIFICIO" || return 2
    printf '98.1.a\r\n' > "$usuario/$letra/usr/VELK/version.ins"
    printf 'errores de antes\r\n' > "$usuario/$letra/usr/VELK/BRALDEN/ERRORES.LST"
    printf 'obra %s\r\n' "$letra" > "$usuario/$letra/OBRAS/EDIFICIO/DATOS.DAT"
  done
  mkdir -p "$usuario/casa/.velk/C" "$usuario/fuentes" || return 2
  : > "$usuario/LPT1"
  foto "$usuario" > "$carpeta/foto" || return 2
}

# The two checks on FOLDER once the tests have run.
comprueba() {
  local carpeta=$1 resultado=0 antes despues restos
  if [ ! -s "$carpeta/foto" ]; then
    echo "sellado_test.sh: $carpeta holds no user's drive (its set-up did not run)" >&2
    return 1
  fi
  antes=$(cat "$carpeta/foto")
  despues=$(foto "$carpeta/usuario")
  if [ "$antes" != "$despues" ]; then
    echo "sellado_test.sh: the tests changed the user's drives:" >&2
    diff <(echo "$antes") <(echo "$despues") | head -n 40 >&2
    resultado=1
  fi
  restos=$(find "$carpeta/tmp" -mindepth 1 -maxdepth 1 -name 'velk*' | head -n 20)
  if [ -n "$restos" ]; then
    echo "sellado_test.sh: test drives left in the temporary folder:" >&2
    echo "$restos" >&2
    resultado=1
  fi
  return $resultado
}

# Exports the settings of the user's shell on FOLDER into this shell.
exporta() {
  local linea
  while IFS= read -r linea; do
    export "$linea"
  done < <(entorno "$1/usuario" "$1/tmp")
}

case "${1:-}" in
  entorno)
    [ $# -eq 2 ] || { echo "sellado_test.sh: entorno FOLDER" >&2; exit 2; }
    entorno "$2/usuario" "$2/tmp"
    exit 0 ;;
  prepara)
    [ $# -eq 2 ] || { echo "sellado_test.sh: prepara FOLDER" >&2; exit 2; }
    prepara "$2"
    exit $? ;;
  comprueba)
    [ $# -eq 2 ] || { echo "sellado_test.sh: comprueba FOLDER" >&2; exit 2; }
    comprueba "$2"
    exit $? ;;
esac

# The whole check by hand.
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
prepara "$trabajo/sello" || exit 2
exporta "$trabajo/sello"

# Three programs at a time; each in its own build folder, as CTest runs it.
fallos="$trabajo/fallos"
: > "$fallos"
corre() {
  local programa
  programa=$(realpath "$1")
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
comprueba "$trabajo/sello" || resultado=1
exit $resultado
