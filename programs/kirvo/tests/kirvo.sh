#!/bin/bash
# The beam post-processor seen from outside, as the pipeline driver and the
# launcher start it: its orders, the refusal of a job whose solver files
# are not its own and of a job whose concrete code has no beam rules.
#     kirvo.sh PROGRAM CASE MODEL-WRITER   (run on a test drive: the working folder)
P=$1
M=$3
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
  for f in "$TMP/barra.pes" "$TMP/esfbar.dat" "$RES/ARMVIGAS.DAT" "$RES/EJEMPLO.EAV" "$RES/EJEMPLO.FLJ" \
           "$RES/DIBVIGAS.DAT"; do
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
  # (the hand-over names the program first, as the floor program writes it)
  ultima "$OBRA"
  cfg=C/usr/VELK/BRALDEN/programa.cfg
  for o in /R /P; do
    printf 'trabex\r\n4\t\r\n\\usr\\velk\\win32\\kirvo.exe\r\n/U\r\n%s\r\n/G:1\r\n' "$o" > $cfg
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
  # a solved model of another job: its forces are not this job's
  "$M" "$OBRA" /AJENA > /dev/null 2>&1 || falla "el modelo no se escribe"
  corre 4 'OTRA.EHP' "$OBRA" /R
  nada_escrito ajena
  ;;
calculo)
  mkdir -p "$FRONT"
  salida=$("$M" "$OBRA" 2>&1) || falla "el modelo no se escribe: $salida"
  mkdir -p "$TMP"
  echo -n viejo > "$TMP/barrainc.pes"
  corre 0 "3 vanos, 0 insuficientes" "$OBRA" /R
  for f in barra.pes entrebar.pes atrancim.pes esfbar.dat esfbar.ind; do
    [ -s "$TMP/$f" ] || falla "no se escribe $f"
  done
  for f in ARMVIGAS.DAT EJEMPLO.EAV EJEMPLO.FLJ; do [ -s "$RES/$f" ] || falla "no se escribe $f"; done
  # the job's frames, said without ending the step
  ls "$RES" | grep -q '^DIBVIGAS' || falla "no se escriben los porticos"
  ! echo "$salida" | grep -qF "Porticos sin barras colocadas" || falla "dice que faltan las barras: $salida"
  [ -s "$RES/EJEMPLO.LAJ" ] || falla "no se escribe EJEMPLO.LAJ"
  echo "$salida" | grep -qE '^[1-9][0-9]* porticos' || falla "no cuenta los porticos: $salida"
  [ ! -e "$TMP/barrainc.pes" ] || falla "queda el barrainc.pes de un calculo anterior"
  # three bars of 31 pairs of doubles after the format word
  [ "$(stat -c %s "$TMP/barra.pes")" -eq $((2 + 3 * 31 * 2 * 8)) ] || falla "barra.pes de $(stat -c %s "$TMP/barra.pes") bytes"
  ! ls "$TMP" "$RES" | grep -q '\.~' || falla "quedan temporales"
  cp "$RES/ARMVIGAS.DAT" armvigas.1
  corre 0 "3 vanos, 0 insuficientes" "$OBRA" /R
  cmp -s "$RES/ARMVIGAS.DAT" armvigas.1 || falla "dos redimensionados dan ARMVIGAS.DAT distintos"
  # the check on the same forces: nothing to report, the bars kept
  corre 0 "3 vanos, 0 insuficientes" "$OBRA" /P
  echo "$salida" | grep -qF "sin armado guardado" && falla "/P no encuentra el armado guardado: $salida"
  cmp -s "$RES/ARMVIGAS.DAT" armvigas.1 || falla "la comprobacion cambia ARMVIGAS.DAT"
  # heavier forces: the check lists every span in EAV and MOSERR.TXT
  eav=$(stat -c %s "$RES/EJEMPLO.EAV")
  antes=$(cat "$RES/MOSERR.TXT" 2>/dev/null | wc -l)
  "$M" "$OBRA" /CARGA:12 > /dev/null 2>&1 || falla "el modelo no se escribe"
  corre 0 "3 vanos, 3 insuficientes" "$OBRA" /P
  [ "$(stat -c %s "$RES/EJEMPLO.EAV")" -gt "$eav" ] || falla "EAV no lista los vanos"
  [ "$(cat "$RES/MOSERR.TXT" | wc -l)" -gt "$antes" ] || falla "MOSERR.TXT no lista los vanos"
  # under the driver: the last job, redesigned on them
  ultima "$OBRA"
  corre 0 "Redimensionado de las vigas"
  ;;
losa)
  # two beam pieces inside a mesh slab (modelo_prueba /LOSA): their envelopes
  # from their ends' displacements in barra.pes after the model's three bars,
  # bar node 2 to bar node 4 (6 m, 2 t/m down), then bar node 4 to model node
  # 5 (4 m, unloaded; its values in the job's DES).  By hand, EI = 2.5e6 x 0.3
  # x 0.5^3 / 12, the end deflections w1, w2 and slopes t1, t2 of each:
  #   M(0)   = EI (6 (w2 - w1) / L^2 - (4 t1 + 2 t2) / L) - q L^2 / 12
  #   M(L)   = EI (-6 (w2 - w1) / L^2 + (2 t1 + 4 t2) / L) - q L^2 / 12
  #   M(L/2) = (M(0) + M(L)) / 2 + q L^2 / 8,  V(0) = (M(L) - M(0)) / L + q L / 2
  # each times the combinations' factor of the first hypothesis, which the
  # model's first bar shows on its own hand figure (w L^2 / 8 = 9 mid-span)
  mkdir -p "$FRONT" C/usr/VELK/TEMPORAL
  salida=$("$M" "$OBRA" /LOSA 2>&1) || falla "el modelo no se escribe: $salida"
  corre 0 "2 barras de vigas en losas" "$OBRA" /R
  # the beam goes on across bar node 4: one span of the two pieces
  echo "$salida" | grep -qF "4 vanos" || falla "las piezas de la losa no hacen un vano: $salida"
  pes=$TMP/barra.pes
  [ "$(stat -c %s "$pes")" -eq $((2 + 5 * 31 * 2 * 8)) ] || falla "barra.pes de $(stat -c %s "$pes") bytes"
  # value k of bar n: its largest, then its smallest
  valor() { od -An -t f8 -j $((2 + ($1 - 1) * 31 * 16 + $2 * 16 + $3 * 8)) -N 8 "$pes" | tr -d ' '; }
  gmax=$(awk -v m="$(valor 1 22 0)" 'BEGIN { printf "%.12g", m / 9 }')
  gmin=$(awk -v m="$(valor 1 22 1)" 'BEGIN { printf "%.12g", m / 9 }')
  # bar, L, q, w1, t1, w2, t2
  for b in "4 6 2 0 0.0002 -0.001 -0.0001" "5 4 0 -0.001 -0.0001 -0.002 0.0003"; do
    read -r n L q w1 t1 w2 t2 <<< "$b"
    for c in "15 M0" "29 ML" "22 MC" "0 V0"; do
      read -r k que <<< "$c"
      awk -v que="$que" -v mx="$(valor "$n" "$k" 0)" -v mn="$(valor "$n" "$k" 1)" -v gmax="$gmax" -v gmin="$gmin" \
          -v L="$L" -v q="$q" -v w1="$w1" -v t1="$t1" -v w2="$w2" -v t2="$t2" 'BEGIN {
        EI = 2.5e6 * 0.3 * 0.125 / 12
        m0 = EI * (6 * (w2 - w1) / L^2 - (4 * t1 + 2 * t2) / L) - q * L^2 / 12
        mL = EI * (-6 * (w2 - w1) / L^2 + (2 * t1 + 4 * t2) / L) - q * L^2 / 12
        v = que == "M0" ? m0 : que == "ML" ? mL : que == "MC" ? (m0 + mL) / 2 + q * L^2 / 8 : (mL - m0) / L + q * L / 2
        alto = v > 0 ? gmax * v : gmin * v; bajo = v > 0 ? gmin * v : gmax * v
        bien = (mx - alto)^2 < 1e-12 && (mn - bajo)^2 < 1e-12 && (v^2 > 0.01)
        printf "%s: %.9g %.9g, a mano %.9g (%.9g %.9g)\n", que, mx, mn, v, alto, bajo
        exit bien ? 0 : 1 }' || falla "la barra $n en la losa: $que no es el de a mano"
    done
  done
  # the displacements cut short, or the groups' counts damaged: refused
  # naming the file, the results of the run before left as they were
  cp "$pes" barra.antes
  head -c -8 C/usr/VELK/FRONT/BARRLOSA.RES > corto && mv corto C/usr/VELK/FRONT/BARRLOSA.RES
  corre 4 "" "$OBRA" /R
  grep -qF "BARRLOSA.RES" "$ERR" || falla "la negativa no nombra BARRLOSA.RES: $(cat "$ERR")"
  salida=$("$M" "$OBRA" /LOSA 2>&1) || falla "el modelo no se escribe: $salida"
  head -c 6 C/usr/VELK/TEMPORAL/NUDBARRA.DAT > corto && mv corto C/usr/VELK/TEMPORAL/NUDBARRA.DAT
  corre 4 "" "$OBRA" /R
  grep -qF "NUDBARRA.DAT" "$ERR" || falla "la negativa no nombra NUDBARRA.DAT: $(cat "$ERR")"
  cmp -s "$pes" barra.antes || falla "una negativa cambia barra.pes"
  ! ls "$TMP" "$RES" | grep -q '\.~' || falla "quedan temporales"
  ;;
norma)
  # a job of a concrete code whose beam rules are not built: refused by
  # name, every result of the earlier run left byte for byte
  mkdir -p "$FRONT"
  salida=$("$M" "$OBRA" 2>&1) || falla "el modelo no se escribe: $salida"
  corre 0 "3 vanos" "$OBRA" /R
  for n in 2 3 4 5; do
    salida=$("$M" "$OBRA" /NORMA:$n 2>&1) || falla "la obra no se graba con la norma $n: $salida"
    rm -rf antes && mkdir -p antes && cp -a "$TMP" "$RES" antes/
    for o in /R /P; do
      nombre=$(case $n in 2) echo REBAP;; 3) echo "CIRSOC 201-1982";; 4) echo "NTC 2018";; 5) echo "NBR 6118:2014";; esac)
      corre 4 "La norma de hormigon $nombre ($n) de la obra no tiene la regla de flexion de las vigas" "$OBRA" $o
      grep -qF "no tiene la regla de flexion" "$ERR" || falla "la negativa no queda en $ERR"
      diff -r antes/EJEMPLO.TMP "$TMP" > /dev/null || falla "norma $n $o: cambia $TMP"
      diff -r antes/EJEMPLO.RES "$RES" > /dev/null || falla "norma $n $o: cambia $RES"
    done
  done
  # the codes with their own beam rules are designed, and checked on the
  # same forces without a change
  for n in 6 7; do
    salida=$("$M" "$OBRA" /NORMA:$n 2>&1) || falla "la obra no se graba con la norma $n: $salida"
    salida=$("$M" "$OBRA" 2>&1) || falla "el modelo no se escribe: $salida"
    corre 0 "3 vanos" "$OBRA" /R
    cp "$RES/ARMVIGAS.DAT" armvigas.$n
    corre 0 "3 vanos" "$OBRA" /P
    echo "$salida" | grep -qF "sin armado guardado" && falla "norma $n: /P no encuentra el armado guardado: $salida"
    cmp -s "$RES/ARMVIGAS.DAT" armvigas.$n || falla "norma $n: la comprobacion cambia ARMVIGAS.DAT"
  done
  cmp -s armvigas.6 antes/EJEMPLO.RES/ARMVIGAS.DAT && falla "ACI 318-19 arma como EHE-08"
  ;;
esac
[ $fallos -eq 0 ] && echo "kirvo $2: bien"
