#!/bin/bash
# The step frame seen from outside, as the pipeline driver sees a step:
# exit codes, the launcher's hand-over, the job, the output set.
#     paso.sh PROGRAM CASE      (run on a test drive: the working folder)
P=$1
OBRA='\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E'
TMP=C/usr/VELK/Q8W/DATOS/EJEMPLO.TMP
ERR=C/usr/VELK/BRALDEN/ERR_TEST.LST
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# corre EXPECTED-CODE TEXT-EXPECTED ARGS...: runs the step, checks its code,
# that its output holds the text and that nothing crashed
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
ultima() { printf '0\t; version\r\n%s\r\n' "$1" > C/usr/VELK/Q8W/ENTPIL2.ULT; }

case $2 in
codigos)
  corre 0 "obra leida" "$OBRA"
  corre 0 "" "$OBRA" /FIN:0
  corre 11 "" "$OBRA" /FIN:11
  MOTIVO=C/usr/VELK/TEMPORAL/PASO_PRUEBA.ERR
  rm -rf C/usr/VELK/TEMPORAL
  corre 4 "Fallo pedido" "$OBRA" /FALLA
  grep -qF "Fallo pedido" "$ERR" || falla "el fallo no queda en $ERR"
  # the reason, one CR LF line, where the pipeline driver reads it
  [ "$(cat "$MOTIVO" 2>/dev/null)" = $'Fallo pedido\r' ] || falla "el motivo no queda en $MOTIVO"
  corre 4 "Orden desconocida /OTRA" "$OBRA" /OTRA
  [ "$(head -1 "$MOTIVO" 2>/dev/null)" = $'Orden desconocida /OTRA\r' ] || falla "el motivo no se renueva"
  rm -f "$MOTIVO"
  corre 0 "" "$OBRA" /FIN:0
  [ ! -e "$MOTIVO" ] || falla "un paso bien acabado deja motivo"
  corre 4 "" "$OBRA" /ESTRICTO
  grep -qF "elemento de prueba correcto" "$ERR" || falla "la comprobacion no queda en $ERR"
  grep -qF "en el elemento 7" "$ERR" || falla "el elemento no queda en $ERR"
  corre 4 "Orden desconocida /NADA" "$OBRA" /NADA
  # a job folder that cannot be made (a link to nowhere holds its name):
  # code 2 from the path layer, which a test run, as every warning that
  # ends a program, turns into 4
  rm -rf "$TMP"; ln -s "$PWD/no_hay" "$TMP"
  corre 4 "" "$OBRA" /SALIDAS
  grep -qF "EJEMPLO.TMP" "$ERR" || falla "la carpeta no queda nombrada en $ERR"
  rm -f "$TMP"
  ;;
lanzador)
  ultima "$OBRA"
  cfg=C/usr/VELK/BRALDEN/programa.cfg
  printf 'trabex\r\n1\t\r\n/FIN:11\r\n' > $cfg
  cp $cfg cfg.antes
  corre 11 "lanzado 1, programa.cfg 1" velklanza 2
  cmp -s $cfg cfg.antes || falla "programa.cfg no queda para quien lo dejo"
  [ ! -e programa.bk ] || falla "programa.cfg renombrado"
  printf 'trabex\r\n2\t\r\n/SALIDAS\r\n/FALLA\r\n' > $cfg
  corre 4 "Fallo pedido" velklanza 2
  rm -f $cfg
  corre 0 "lanzado 1, programa.cfg 0" velklanza 2
  # started by the driver: no argument, the last job
  corre 0 "Obra $OBRA" 
  rm -f C/usr/VELK/Q8W/ENTPIL2.ULT
  corre 4 "No hay obra que calcular"
  corre 4 "No hay obra que calcular" velklanza 2
  ;;
obra)
  corre 4 'No se puede leer la obra \OBRAS\NOHAY.Q8E' '\OBRAS\NOHAY.Q8E'
  mkdir -p C/OBRAS
  head -c 300 /dev/urandom > C/OBRAS/BASURA.Q8E
  corre 4 "BASURA.Q8E" '\OBRAS\BASURA.Q8E'
  # a job cut short after its head
  head -c 40 C/usr/VELK/Q8W/DATOS/EJEMPLO.Q8E > C/OBRAS/CORTA.Q8E
  corre 4 "CORTA.Q8E" '\OBRAS\CORTA.Q8E'
  ;;
salidas)
  mkdir -p "$TMP"
  viejo() { for e in EHP EPP; do echo -n viejo > "$TMP/EJEMPLO.$e"; done; }
  mira() {
    for e in EHP EPP; do
      [ "$(cat "$TMP/EJEMPLO.$e")" = "$1" ] || falla "$2: EJEMPLO.$e no es '$1'"
    done
    ! ls "$TMP" C/usr/VELK/BRALDEN | grep -q '\.~' || falla "$2: quedan temporales"
  }
  for fin in /FALLA /ESTRICTO /FIN:0; do
    viejo
    corre $([ $fin = /FIN:0 ] && echo 0 || echo 4) "salidas escritas" "$OBRA" /SALIDAS $fin
    mira viejo "/SALIDAS $fin"
  done
  viejo
  corre 0 "salidas confirmadas" "$OBRA" /SALIDAS /CONFIRMA
  mira nuevo "/SALIDAS /CONFIRMA"
  [ ! -e C/usr/VELK/BRALDEN/SALPASO.JRN ] || falla "queda el diario"
  ;;
esac
[ $fallos -eq 0 ] && echo "paso $2: bien"
exit $fallos
