#!/bin/bash
# The beam post-processor seen from outside, as the pipeline driver and the
# launcher start it: its orders and the refusal of a job whose solver
# files are not its own.
#     kirvo.sh PROGRAM CASE      (run on a test drive: the working folder)
P=$1
OBRA='\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E'
TMP=C/usr/VELK/Q8W/DATOS/EJEMPLO.TMP
RES=C/usr/VELK/Q8W/DATOS/EJEMPLO.RES
ERR=C/usr/VELK/BRALDEN/ERR_TEST.LST
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# corre EXPECTED-CODE TEXT-EXPECTED ARGS...
corre() {
  local esperado=$1 texto=$2
  shift 2
  rm -f "$ERR"
  salida=$("$P" "$@" 2>&1)
  local r=$?
  echo "$*: $r"
  [ "$r" -eq "$esperado" ] || falla "$* termina con $r, no $esperado: $salida"
  [ -z "$texto" ] || echo "$salida" | grep -qF -- "$texto" || falla "$* no dice '$texto': $salida"
  ! echo "$salida" | grep -qE 'AddressSanitizer|runtime error|ERROR INTERNO' || falla "$* se rompe: $salida"
}
# nada_escrito WHAT: no result file of the beams and no temporary left
nada_escrito() {
  for f in "$TMP/barra.pes" "$TMP/esfbar.dat" "$RES/ARMVIGAS.DAT" "$RES/EJEMPLO.EAV"; do
    [ ! -e "$f" ] || falla "$1: queda $f"
  done
  ! ls "$TMP" "$RES" 2>/dev/null | grep -q '\.~' || falla "$1: quedan temporales"
}
ultima() { printf '0\t; version\r\n%s\r\n' "$1" > C/usr/VELK/Q8W/ENTPIL2.ULT; }
FRONT=C/usr/VELK/FRONT

case $2 in
ordenes)
  corre 4 "Orden desconocida /X" "$OBRA" /X
  # the launcher's orders reach the solver check: redesign and check alike
  ultima "$OBRA"
  cfg=C/usr/VELK/BRALDEN/programa.cfg
  for o in /R /P; do
    printf 'trabex\r\n3\t\r\n/U\r\n%s\r\n/G:1\r\n' "$o" > $cfg
    corre 4 "Los resultados del calculo no son de esta obra" velklanza 2
    echo "$salida" | grep -qF "$([ $o = /R ] && echo Redimensionado || echo Comprobacion) de las vigas" ||
      falla "$o no elige su modo: $salida"
  done
  rm -f $cfg
  # under the driver: no argument, the last job, redesign
  corre 4 "Redimensionado de las vigas"
  nada_escrito ordenes
  ;;
ajena)
  # no solver files, then a parameter file that is not one: refused,
  # nothing written, the error in the step's list
  rm -rf "$FRONT"
  corre 4 "Los resultados del calculo no son de esta obra" "$OBRA" /R
  grep -qF "no son de esta obra" "$ERR" || falla "la negativa no queda en $ERR"
  mkdir -p "$FRONT"
  head -c 200 /dev/urandom > "$FRONT/PARAMETR.PRV"
  corre 4 "Los resultados del calculo no son de esta obra" "$OBRA" /P
  nada_escrito ajena
  ;;
esac
[ $fallos -eq 0 ] && echo "kirvo $2: bien"
