#!/usr/bin/env bash
# sellado_prueba.sh - the sealing check sees every change a test could make.
#
#     sellado_prueba.sh FOLDER
#
# For each case: a user's drive made afresh in FOLDER (sellado_test.sh
# prepara), one change made through the settings of the user's shell, as a
# test would make it, then the check (sellado_test.sh comprueba), which
# must pass or fail as the case says.
set -u
sh="$(cd "$(dirname "$0")" && pwd)/sellado_test.sh"
carpeta=${1:?sellado_prueba.sh FOLDER}
fallos=0

# case NAME EXPECTED CHANGE: CHANGE runs in a shell of the user's settings.
caso() {
  local nombre=$1 esperado=$2 cambio=$3 codigo
  bash "$sh" prepara "$carpeta" || { echo "FAIL $nombre: no set-up"; fallos=$((fallos + 1)); return; }
  (
    while IFS= read -r linea; do export "$linea"; done < <(bash "$sh" entorno "$carpeta")
    eval "$cambio"
  ) || { echo "FAIL $nombre: the change itself failed"; fallos=$((fallos + 1)); return; }
  bash "$sh" comprueba "$carpeta" 2>/dev/null
  codigo=$?
  if [ "$esperado" = pasa ] && [ $codigo -ne 0 ]; then
    echo "FAIL $nombre: the check failed with nothing changed"
    fallos=$((fallos + 1))
  elif [ "$esperado" = falla ] && [ $codigo -eq 0 ]; then
    echo "FAIL $nombre: the check passed on a change"
    fallos=$((fallos + 1))
  else
    echo "ok   $nombre"
  fi
}

caso nada                 pasa  ':'
caso otro_temporal        pasa  'mkdir "$TMPDIR/otra_cosa"'
caso contenido            falla 'printf "obra X\r\n" > "$VELK_UNIDAD_C/OBRAS/EDIFICIO/DATOS.DAT"'
caso fecha                falla 'touch -d "2001-01-01" "$VELK_UNIDAD_D/usr/VELK/version.ins"'
caso fichero_nuevo        falla ': > "$VELK_RAIZ/D/OBRAS/EDIFICIO/NUEVO.DAT"'
caso carpeta_en_home      falla 'mkdir "$HOME/.velk/C/usr"'
caso fichero_borrado      falla 'rm "$VELK_UNIDAD_D/usr/VELK/BRALDEN/ERRORES.LST"'
caso puerto               falla 'echo hoja >> "$VELK_PUERTO_LPT1"'
caso unidad_en_temporal   falla 'mkdir "$TMPDIR/velkAB12CD"'
caso sin_preparar         falla 'rm "'"$carpeta"'/foto"'

rm -rf "$carpeta"
[ $fallos -eq 0 ] || { echo "sellado_prueba.sh: $fallos cases wrong"; exit 1; }
