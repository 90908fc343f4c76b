#!/bin/bash
# The slab results step seen from outside: its ends, its refusals and the
# files it leaves, on the example job of a test drive made calculated with
# one mesh slab by obra_prueba.
#     marnek.sh PROGRAM CASE FIXTURE   (run on a test drive: the working folder)
P=$1
F=$3
OBRA='\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E'
TMP=C/usr/VELK/Q8W/DATOS/EJEMPLO.TMP
TEMPORAL=C/usr/VELK/TEMPORAL
MOTIVO=$TEMPORAL/MARNEK.ERR
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
corre() {
  local esperado=$1 texto=$2
  shift 2
  salida=$("$P" "$@" 2>&1)
  local r=$?
  echo "$*: $r"
  [ "$r" -eq "$esperado" ] || falla "$* termina con $r, no $esperado: $salida"
  [ -z "$texto" ] || echo "$salida" | grep -qF -- "$texto" || falla "$* no dice '$texto': $salida"
  ! echo "$salida" | grep -qE 'AddressSanitizer|runtime error|ERROR INTERNO' || falla "$* se rompe: $salida"
}
prepara() { "$F" "$OBRA" "$@" > prepara.log 2>&1 || { cat prepara.log; falla "obra_prueba $* termina con $?"; }; }
hip() { sed -n 's/.*preparada: \([0-9]*\) hipotesis.*/\1/p' prepara.log; }
trabajo_queda() {
  for f in RETAL.TMP BARRAS.000 AGRUPACI.000 SUELTAS.LOS; do [ -e "$TEMPORAL/$f" ] || falla "$1: se ha borrado $f"; done
}

case $2 in
calculo)
  prepara
  NH=$(hip)
  RETAL=6 corre 0 "Tama$(printf '\xa4')o del retal = 6x6" "$OBRA"
  # six nodes of one floor: blocks of NH records of 24 and 20 bytes,
  # one envelope record a node, an emptied LS.cua, NH blocks of S = 3 values
  [ "$(stat -c %s "$TMP/LS.des")" = $((6 * NH * 24)) ] || falla "LS.des de $(stat -c %s "$TMP/LS.des") bytes"
  [ "$(stat -c %s "$TMP/LS.esf")" = $((6 * NH * 20)) ] || falla "LS.esf de $(stat -c %s "$TMP/LS.esf") bytes"
  [ "$(stat -c %s "$TMP/LS.env")" = 144 ] || falla "LS.env de $(stat -c %s "$TMP/LS.env") bytes"
  [ -e "$TMP/LS.cua" ] && [ ! -s "$TMP/LS.cua" ] || falla "LS.cua no queda vacio"
  [ "$(stat -c %s C/usr/VELK/FRONT/BARRLOSA.RES)" = $((NH * 3 * 8)) ] || falla "BARRLOSA.RES incompleto"
  for f in RETAL.TMP BARRAS.000 AGRUPACI.000 SUELTAS.LOS; do [ ! -e "$TEMPORAL/$f" ] || falla "queda $f"; done
  ! ls "$TMP" C/usr/VELK/FRONT | grep -q '\.~' || falla "quedan temporales"
  [ ! -e "$MOTIVO" ] || falla "un paso bien acabado deja motivo"
  # a second run without the slab model's work files stops at RETAL.TMP
  corre 4 "RETAL.TMP" "$OBRA"
  ;;
rechazos)
  # each refusal ends with 4, names its cause in the reason file, leaves no
  # result file and keeps the slab model's work files
  for caso in "/AJENA|OTRA.EHP" "/DSSCORTO|EJEMPLO.DSS tiene"; do
    orden=${caso%%|*}; texto=${caso#*|}
    prepara "$orden"
    rm -f "$MOTIVO" "$TMP"/LS.des "$TMP"/LS.esf "$TMP"/LS.env C/usr/VELK/FRONT/BARRLOSA.RES
    corre 4 "$texto" "$OBRA"
    grep -qF "$texto" "$MOTIVO" || falla "$orden: el motivo no queda en $MOTIVO"
    for f in LS.des LS.esf LS.env; do [ ! -e "$TMP/$f" ] || falla "$orden: queda $f"; done
    [ ! -e C/usr/VELK/FRONT/BARRLOSA.RES ] || falla "$orden: queda BARRLOSA.RES"
    [ -s "$TMP/LS.cua" ] || falla "$orden: LS.cua se vacia"
    trabajo_queda "$orden"
    ! ls "$TMP" C/usr/VELK/FRONT | grep -q '\.~' || falla "$orden: quedan temporales"
  done
  ;;
excesivos)
  # a bar whose ends part by more than its length: in a test run the
  # question cannot be answered, so the run ends with 4 naming the bar, and
  # leaves no result file and every work file
  prepara /EXCESIVOS
  rm -f "$MOTIVO" "$TMP"/LS.des "$TMP"/LS.esf "$TMP"/LS.env C/usr/VELK/FRONT/BARRLOSA.RES
  corre 4 "Desplazamientos excesivos en las losas: La barra de (" "$OBRA"
  grep -qF "Desplazamientos excesivos en las losas" "$MOTIVO" || falla "excesivos: el motivo no queda en $MOTIVO"
  for f in LS.des LS.esf LS.env; do [ ! -e "$TMP/$f" ] || falla "queda $f"; done
  [ ! -e C/usr/VELK/FRONT/BARRLOSA.RES ] || falla "queda BARRLOSA.RES"
  [ -s "$TMP/LS.cua" ] || falla "LS.cua se vacia"
  trabajo_queda excesivos
  ! ls "$TMP" C/usr/VELK/FRONT | grep -q '\.~' || falla "quedan temporales"
  # the same files without the sunk node run to the end
  prepara
  corre 0 "" "$OBRA"
  ;;
esac
[ $fallos -eq 0 ] && echo "marnek $2: bien"
exit $fallos
