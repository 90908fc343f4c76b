#!/bin/bash
# The calculation road seen from outside, as the pipeline driver runs it:
# the example job's one-way variants made and checked, then the steps run
# on the variant without its shear wall one after the other, their exit
# codes, and the results read back by the suite's readers; a job calculated
# and then another opened (obras).
#     camino.sh CASE CAMINO-PRUEBA VELKPLN TAKRA NOLTRA GALEND KIRVO DRUMEL
#                                   (run on a test drive: the working folder)
# Under the driver the steps are the suite's programs on the drive
# (\usr\VELK\win32), each on the last job.
CASO=$1
C=$2
PLN=$3
TAKRA=$4
NOLTRA=$5
GALEND=$6
KIRVO=$7
DRUMEL=$8
OBRA='\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E'
DATOS=C/usr/VELK/Q8W/DATOS
TMP=$DATOS/EJEMPLO.TMP
ERR=C/usr/VELK/BRALDEN/ERR_TEST.LST
MSG=C/usr/VELK/BRALDEN/MENSAJES.LST
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# corre EXPECTED-CODE TEXT PROGRAM ARGS...
corre() {
  local esperado=$1 texto=$2
  shift 2
  rm -f "$ERR" "$MSG"
  salida=$("$@" 2>&1)
  local r=$?
  echo "$(basename "$1") ${*:2}: $r"
  [ "$r" -eq "$esperado" ] || falla "$(basename "$1") ${*:2} termina con $r, no $esperado: $salida $(cat "$ERR" 2>/dev/null)"
  [ -z "$texto" ] || echo "$salida" | grep -qF -- "$texto" || falla "$(basename "$1") no dice '$texto': $salida"
  ! echo "$salida" | grep -qE 'AddressSanitizer|runtime error|ERROR INTERNO' || falla "$(basename "$1") se rompe: $salida"
}
# the example job as the build installs it, kept to start each variant from
cp -a $DATOS/EJEMPLO.Q8E ejemplo.q8e
cp -a $DATOS/EJEMPLO.DAT ejemplo.dat
restaura() {
  rm -rf $DATOS/EJEMPLO.DAT $DATOS/EJEMPLO.TMP
  cp -a ejemplo.q8e $DATOS/EJEMPLO.Q8E
  cp -a ejemplo.dat $DATOS/EJEMPLO.DAT
}
# grupos: each group as the floor program reads it back, checked
G1='grupo 1: 14 pilares, 19 vigas, 19 tramos, 1 pantallas, 6 panyos (6 unidireccionales, 0 losas, 0 reticulares, 0 abacos, 0 huecos, 0 alveoplacas), 42 viguetas, cargas 0 puntuales, 1 lineales, 0 superficiales, comprobada'
G2='grupo 2: 14 pilares, 19 vigas, 19 tramos, 1 pantallas, 6 panyos (5 unidireccionales, 0 losas, 0 reticulares, 0 abacos, 1 huecos, 0 alveoplacas), 35 viguetas, cargas 1 puntuales, 1 lineales, 1 superficiales, comprobada'
G3='grupo 3: 14 pilares, 19 vigas, 19 tramos, 1 pantallas, 6 panyos (6 unidireccionales, 0 losas, 0 reticulares, 0 abacos, 0 huecos, 0 alveoplacas), 42 viguetas, cargas 0 puntuales, 0 lineales, 1 superficiales, comprobada'
# the same without the wall: its two parts gone (its beam stays a beam)
sin_muro() { echo "$1" | sed 's/14 pilares, 19 vigas, 19 tramos, 1 pantallas/12 pilares, 19 vigas, 19 tramos, 0 pantallas/'; }
# cuenta WITH-WALL(0|1): the counts of every group and its check (a group
# of a job with a shear wall, read as the group choice reads it and saved
# again, reads back with its wall and passes the check).
cuenta() {
  corre 0 "" "$PLN" EJEMPLO
  for l in "$G1" "$G2" "$G3"; do
    [ "$1" -eq 1 ] || l=$(sin_muro "$l")
    echo "$salida" | grep -qxF "$l" || falla "velkpln no da '$l': $salida"
  done
  echo "$salida" | grep -qxF "obra EJEMPLO: 3 grupos, 4 plantas, 12 pilares, $1 pantallas" || falla "velkpln: $salida"
  ! echo "$salida" | grep -q MENSAJE || falla "velkpln con mensajes: $salida"
}
# variante KIND [/SINPANTALLA]: made from the shipped job and checked
variante() {
  restaura
  corre 0 "camino: bien" "$C" "$OBRA" /VARIANTE:$1 $2
  corre 0 "camino: bien" "$C" "$OBRA" /COMPRUEBA
  [ -z "$2" ] || [ ! -s "$MSG" ] || falla "la comprobacion de $1 muestra: $(cat "$MSG")"
  comprobacion=$salida
}
hipotesis() { echo "$comprobacion" | grep -qxF "hipotesis: $1" || falla "no da 'hipotesis: $1': $comprobacion"; }

case $CASO in
variantes)
  # the seismic action of each variant in its hypotheses: dead and live
  # load, the wind's four; the modal action's two directions, or the
  # static code's two eccentricities in each direction
  for v in dinamico:"1 permanentes, 1 sobrecargas, 4 viento, 0 sismo, 2 dinamicas" \
           estatico:"1 permanentes, 1 sobrecargas, 4 viento, 4 sismo, 0 dinamicas" \
           sin_sismo:"1 permanentes, 1 sobrecargas, 4 viento, 0 sismo, 0 dinamicas"; do
    variante "${v%%:*}"
    hipotesis "${v#*:}"
    cuenta 1
    # every slab one-way: the pre-processor generates the whole model and ends with 0
    corre 0 "" "$TAKRA" "$OBRA"
  done
  variante estatico /SINPANTALLA
  hipotesis "1 permanentes, 1 sobrecargas, 4 viento, 4 sismo, 0 dinamicas"
  cuenta 0
  ;;
estatico | sin_sismo)
  variante $CASO /SINPANTALLA
  corre 0 "" "$TAKRA" "$OBRA"
  corre 0 "" "$NOLTRA"
  corre 0 "Calculo terminado" "$GALEND" "$OBRA"
  for e in DES EHP EPG; do [ -e "$TMP/EJEMPLO.$e" ] || falla "falta EJEMPLO.$e"; done
  # the forces at the foundation balance the model's loads in every hypothesis
  corre 0 "camino: bien" "$C" "$OBRA" /RESULTADOS
  echo "$salida" | grep '^hipotesis'
  corre 0 "Redimensionado de las vigas" "$KIRVO" "$OBRA" /R
  # the beams' pieces carry their force points: KIRVO finds their bars
  echo "$salida" | grep -qE '(^|[^0-9])[1-9][0-9]* barras de vigas' || falla "KIRVO no halla barras de vigas: $salida"
  ;;
drumel)
  variante sin_sismo /SINPANTALLA
  printf '0\t; version\r\n%s\r\n' "$OBRA" > C/usr/VELK/Q8W/ENTPIL2.ULT
  # every step runs and ends with 0, the column design last
  corre 0 "Calculo terminado" "$DRUMEL"
  registro=$(tr -d '\r' < C/usr/VELK/TEMPORAL/CALCULO.LOG | tr '\t' ',' | tr '\n' '/')
  echo "registro: $registro"
  case "$registro" in
  drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/) ;;
  *) falla "registro del calculo: $registro" ;;
  esac
  corre 0 "camino: bien" "$C" "$OBRA" /RESULTADOS
  # the column design's worst-case sets and displacement extremes
  for e in EPP DPP; do [ -s "$TMP/EJEMPLO.$e" ] || falla "falta EJEMPLO.$e"; done
  ;;
obras)
  # job A calculated, then job B opened: the solver's files of A never
  # serve B, and B's pre-processing deletes nothing of A's
  variante sin_sismo /SINPANTALLA
  printf '0\t; version\r\n%s\r\n' "$OBRA" > C/usr/VELK/Q8W/ENTPIL2.ULT
  corre 0 "Calculo terminado" "$DRUMEL"
  tr -d '\r' < C/usr/VELK/TEMPORAL/CALCULO.LOG | grep -qx 'fin.0' || falla "A no se calcula: $(cat C/usr/VELK/TEMPORAL/CALCULO.LOG)"
  a=$(cd $TMP && md5sum * | sort)
  [ -n "$a" ] || falla "A sin resultados"
  # B: the calculated A copied under another name, with results of its
  # own name (A's forces copied), the last job
  OTRA='\usr\VELK\Q8W\DATOS\OTRA.Q8E'
  cp -a $DATOS/EJEMPLO.Q8E $DATOS/OTRA.Q8E
  cp -a $DATOS/EJEMPLO.DAT $DATOS/OTRA.DAT
  mkdir -p $DATOS/OTRA.TMP
  for e in EHP DES; do cp $TMP/EJEMPLO.$e $DATOS/OTRA.TMP/OTRA.$e; done
  printf '0\t; version\r\n%s\r\n' "$OTRA" > C/usr/VELK/Q8W/ENTPIL2.ULT
  # the column design refuses B on A's solver files, and writes nothing
  corre 4 "no son de esta obra" C/usr/VELK/win32/kondra
  for e in EPP DPP; do [ ! -e $DATOS/OTRA.TMP/OTRA.$e ] || falla "KONDRA escribe OTRA.$e con los ficheros de A"; done
  [ "$(cd $TMP && md5sum * | sort)" = "$a" ] || falla "KONDRA cambia los resultados de A"
  # B's pre-processing deletes B's old results and nothing of A's
  corre 0 "" "$TAKRA" "$OTRA"
  [ ! -e $DATOS/OTRA.TMP/OTRA.EHP ] || falla "TAKRA deja los esfuerzos viejos de B"
  [ "$(cd $TMP && md5sum * | sort)" = "$a" ] || falla "TAKRA de B cambia los resultados de A: $(cd $TMP && md5sum * | sort)"
  ;;
*)
  falla "caso desconocido $CASO"
  ;;
esac
[ $fallos -eq 0 ] && echo "camino $CASO: bien"
