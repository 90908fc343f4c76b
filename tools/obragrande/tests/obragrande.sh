#!/bin/bash
# The large-job writer seen from outside, on a test drive: its command
# line, a small job written and read back whole by the floor program's
# reader, checked as the calculation rows check a job, calculated by the
# driver from TAKRA to KONDRA, and its loads found again at the base.
#     obragrande.sh OBRAGRANDE VELKPLN CAMINO-PRUEBA   (the drive's root: the working folder)
OG=$1
PLN=$2
C=$3
DATOS=C/usr/VELK/Q8W/DATOS
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# corre EXPECTED-CODE TEXT PROGRAM ARGS...
corre() {
  local esperado=$1 texto=$2
  shift 2
  salida=$("$@" 2>&1)
  local r=$?
  echo "$(basename "$1") ${*:2}: $r"
  [ "$r" -eq "$esperado" ] || falla "$(basename "$1") ${*:2} termina con $r, no $esperado: $salida"
  [ -z "$texto" ] || echo "$salida" | grep -qF -- "$texto" || falla "$(basename "$1") no dice '$texto': $salida"
  ! echo "$salida" | grep -qE 'AddressSanitizer|runtime error|ERROR INTERNO' || falla "$(basename "$1") se rompe: $salida"
}
# the job last opened, as the driver's steps take it
ultima() { printf '0\t; version\r\n%s\r\n' "$1" > C/usr/VELK/Q8W/ENTPIL2.ULT; }
# calcula JOB: the driver runs every step and each ends with 0
calcula() {
  ultima "$1"
  corre 0 "Calculo terminado" C/usr/VELK/win32/drumel
  registro=$(tr -d '\r' < C/usr/VELK/TEMPORAL/CALCULO.LOG | tr '\t' ',' | tr '\n' '/')
  case "$registro" in
  drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/) ;;
  *) falla "registro del calculo de $1: $registro" ;;
  esac
}

# the command line: no job, values out of range, more walls than the
# perimeter's bays (a 3 x 3 grid has 8), an unknown option; nothing written
corre 2 "uso: obragrande" "$OG"
corre 2 "--rejilla=1: argumento no valido" "$OG" '\USR\VELK\Q8W\DATOS\MAL.Q8E' --rejilla=1
corre 2 "--pisos=x: argumento no valido" "$OG" '\USR\VELK\Q8W\DATOS\MAL.Q8E' --pisos=x
corre 2 "9 pantallas no caben en los 8 vanos" "$OG" '\USR\VELK\Q8W\DATOS\MAL.Q8E' --rejilla=3 --pantallas=9
corre 2 "--plantas=3: argumento no valido" "$OG" '\USR\VELK\Q8W\DATOS\MAL.Q8E' --plantas=3
corre 2 "--sin-viguetas=1: argumento no valido" "$OG" '\USR\VELK\Q8W\DATOS\MAL.Q8E' --sin-viguetas=1
[ ! -e $DATOS/MAL.Q8E ] || falla "una orden rechazada escribe la obra"

# 3 x 3 columns, 2 storeys, 2 walls (the perimeter's first bay and its
# fifth, counter-clockwise from the origin: y = 0 from x = 0, y = 12 from
# x = 12).  Read back, a group above the foundation holds the 9 columns and
# the walls' 2 parts each (13), the 12 grid-line beams with the walls' bays
# split in two beams and the wall's own beam between (12 + 2 x 2 = 16, one
# piece each), 4 one-way panels of 7 joists each: 5.60 m clear between
# beams 0.40 wide at 0.70 is 8 spacings, 7 joists inside; the foundation
# holds the walls' parts and beams only.
OBRA='\USR\VELK\Q8W\DATOS\GRANDE.Q8E'
corre 0 "grupo 2: 9 columnas, 1 plantas, 2 pantallas, 16 vigas, 4 panyos" "$OG" "$OBRA" --rejilla=3 --pisos=2 --pantallas=2
corre 0 "" "$PLN" GRANDE
for l in 'obra GRANDE: 2 grupos, 2 plantas, 9 pilares, 2 pantallas' \
         'grupo 0: 13 pilares, 2 vigas, 2 tramos, 2 pantallas, 0 panyos (0 unidireccionales, 0 losas, 0 reticulares, 0 abacos, 0 huecos, 0 alveoplacas), 0 viguetas, cargas 0 puntuales, 0 lineales, 0 superficiales, comprobada' \
         'grupo 1: 13 pilares, 16 vigas, 16 tramos, 2 pantallas, 4 panyos (4 unidireccionales, 0 losas, 0 reticulares, 0 abacos, 0 huecos, 0 alveoplacas), 28 viguetas, cargas 0 puntuales, 0 lineales, 0 superficiales, comprobada' \
         'grupo 2: 13 pilares, 16 vigas, 16 tramos, 2 pantallas, 4 panyos (4 unidireccionales, 0 losas, 0 reticulares, 0 abacos, 0 huecos, 0 alveoplacas), 28 viguetas, cargas 0 puntuales, 0 lineales, 0 superficiales, comprobada'; do
  echo "$salida" | grep -qxF "$l" || falla "velkpln no da '$l': $salida"
done
! echo "$salida" | grep -q MENSAJE || falla "velkpln con mensajes: $salida"
# the checks before a calculation pass; dead and live load, the wind's four
# hypotheses, the modal action in two directions
corre 0 "camino: bien" "$C" "$OBRA" /COMPRUEBA
echo "$salida" | grep -qxF "hipotesis: 1 permanentes, 1 sobrecargas, 4 viento, 0 sismo, 2 dinamicas" ||
  falla "las hipotesis: $salida"
calcula "$OBRA"
# the modes asked: three a storey, the floors rigid in their plane
grep -qx "Modos: 6 (.*" C/usr/VELK/FRONT/GALEND.LST || falla "los modos: $(grep Modos C/usr/VELK/FRONT/GALEND.LST)"
for e in EHP DES EPP; do [ -s $DATOS/GRANDE.TMP/GRANDE.$e ] || falla "falta GRANDE.$e"; done

# 3 storeys without walls: the loads found again at the columns' base.  By
# hand: the live load 0.20 t/m2 on two floors and 0.10 on the roof over 4
# panels of 5.60 x 5.60 m = 4 x 31.36 x (0.20 + 0.20 + 0.10) = 62.72 t; the
# columns' own weight 9 x 3.0 m x 2.5 t/m3 x 0.40 x (0.50 + 0.45 + 0.40) m
# (0.05 m more a storey below) = 36.45 t.
SIN='\USR\VELK\Q8W\DATOS\SINMUROS.Q8E'
corre 0 "" "$OG" "$SIN" --rejilla=3 --pisos=3 --pantallas=0
calcula "$SIN"
corre 0 "camino: bien" "$C" "$SIN" /RESULTADOS
echo "$salida" | grep -qx "hipotesis 1: N 62.720000 / -62.720000, .*" || falla "la sobrecarga en la base: $salida"
echo "$salida" | grep -qx "peso propio de los pilares 36.450000" || falla "el peso de los pilares: $salida"

# without joists (--sin-viguetas): the bays left empty.  3 storeys with 2
# walls, read back with no panel and no joist, calculated by the driver
# (the walls' beams take the group's slab depth); then without walls, at
# the columns' base: the live load lies on the panels only, so none comes
# down, and the columns' own weight is the 36.45 t above
SINV='\USR\VELK\Q8W\DATOS\SINVIG.Q8E'
corre 0 "grupo 2: 9 columnas, 1 plantas, 2 pantallas, 16 vigas, 0 panyos" "$OG" "$SINV" --rejilla=3 --pisos=3 --pantallas=2 --sin-viguetas
corre 0 "" "$PLN" SINVIG
echo "$salida" | grep -q '^grupo 1: 13 pilares, 16 vigas, 16 tramos, 2 pantallas, 0 panyos (.*), 0 viguetas, ' ||
  falla "velkpln, sin viguetas: $salida"
calcula "$SINV"
SINVM='\USR\VELK\Q8W\DATOS\SINVIGM.Q8E'
corre 0 "grupo 2: 9 columnas, 1 plantas, 0 pantallas, 12 vigas, 0 panyos" "$OG" "$SINVM" --rejilla=3 --pisos=3 --pantallas=0 --sin-viguetas
calcula "$SINVM"
corre 0 "camino: bien" "$C" "$SINVM" /RESULTADOS
echo "$salida" | grep -qx "hipotesis 1: N -\?0.000000 / -\?0.000000, .*" || falla "sin viguetas, la sobrecarga en la base: $salida"
echo "$salida" | grep -qx "peso propio de los pilares 36.450000" || falla "sin viguetas, el peso de los pilares: $salida"

[ $fallos -eq 0 ] && echo "obragrande: bien"
