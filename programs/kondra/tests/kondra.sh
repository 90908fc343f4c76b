#!/bin/bash
# The column design step seen from outside: its ends, its refusals and the
# files it leaves, on the example job of a test drive made calculated by
# obra_prueba.
#     kondra.sh PROGRAM CASE FIXTURE READER   (run on a test drive: the working folder)
P=$1
F=$3
L=$4
OBRA='\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E'
Q8E=C/usr/VELK/Q8W/DATOS/EJEMPLO.Q8E
TMP=C/usr/VELK/Q8W/DATOS/EJEMPLO.TMP
MOTIVO=C/usr/VELK/TEMPORAL/KONDRA.ERR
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
guarda() { rm -rf "$1"; mkdir "$1"; cp "$Q8E" "$1/"; cp "$TMP"/EJEMPLO.EPP "$TMP"/EJEMPLO.DPP "$1/" 2>/dev/null; }
igual() {
  for f in "$1"/*; do cmp -s "$f" "$2/$(basename "$f")" || falla "$3: $(basename "$f") cambia"; done
  [ "$(ls "$1" | wc -l)" = "$(ls "$2" | wc -l)" ] || falla "$3: no quedan los mismos ficheros"
}

case $2 in
calculo)
  prepara
  rm -f "$TMP"/EJEMPLO.EPP "$TMP"/EJEMPLO.DPP
  corre 0 "grabada con sus resultados" "$OBRA"
  [ -s "$TMP/EJEMPLO.EPP" ] || falla "no hay EPP"
  [ -s "$TMP/EJEMPLO.DPP" ] || falla "no hay DPP"
  ! ls "$TMP" C/usr/VELK/BRALDEN | grep -q '\.~' || falla "quedan temporales"
  [ ! -e "$MOTIVO" ] || falla "un paso bien acabado deja motivo"
  # every position of the job leads to whole sets in EPP
  leido=$("$L" "$OBRA" 2>&1) || falla "las envolventes no se leen: $leido"
  echo "$leido" | grep -q "leidos: 12 pilares" || falla "no se leen los 12 pilares: $leido"
  guarda uno
  # a second run over the job that kept its positions gives the same bytes
  corre 0 "grabada con sus resultados" "$OBRA"
  guarda dos
  igual uno dos "segunda pasada"
  # design only, from the files of the run before: they stay
  DIMENPIL=1 corre 0 "Solo se dimensionan los pilares" "$OBRA"
  guarda tres
  igual uno tres "DIMENPIL"
  ;;
rechazos)
  # each refusal ends with 4, names its cause in the reason file and leaves
  # the job and the files as they were
  for caso in "/AJENA|OTRA.EHP" "/CUENTA|Hip" "/SINPARTICIPACION|participaci" "/DUCTILIDAD:0.5|modo 9"; do
    orden=${caso%%|*}; texto=${caso#*|}
    prepara
    "$P" "$OBRA" > /dev/null 2>&1   # results of a good run first
    prepara "$orden"
    guarda antes
    rm -f "$MOTIVO"
    corre 4 "$texto" "$OBRA"
    grep -qF "$texto" "$MOTIVO" || falla "$orden: el motivo no queda en $MOTIVO"
    guarda despues
    igual antes despues "$orden"
    ! ls "$TMP" C/usr/VELK/BRALDEN | grep -q '\.~' || falla "$orden: quedan temporales"
  done
  # damaged solver files after a good run: refused naming the cause, and the
  # job, EPP and DPP of that run stay byte-equal (the pass had written its
  # temporaries when it stopped)
  hip() { sed -n 's/.*calculada: \([0-9]*\) hipotesis.*/\1/p' prepara.log; }
  for caso in "EHP|-624|P12|un punto menos" "EHP|-7|no es de|cortado" "DES|-8|desplazamientos|cortado"; do
    IFS='|' read -r ext corte texto nombre <<< "$caso"
    prepara
    [ "$corte" = -624 ] && corte=-$((48 * $(hip)))
    corre 0 "grabada con sus resultados" "$OBRA"
    guarda antes
    truncate -s "$corte" "$TMP/EJEMPLO.$ext"
    corre 4 "$texto" "$OBRA"
    guarda despues
    igual antes despues "$ext $nombre"
    ! ls "$TMP" C/usr/VELK/BRALDEN | grep -q '\.~' || falla "$ext $nombre: quedan temporales"
  done
  # design only without the files of a run
  prepara
  rm -f "$TMP"/EJEMPLO.EPP "$TMP"/EJEMPLO.DPP
  DIMENPIL=1 corre 4 "EPP" "$OBRA"
  ;;
pantallas)
  # a job with a shear wall: the column pass and the panel file completed
  # from a fresh copy of the kept skeleton; the fixture's skeleton is of one
  # wall of one level, the job's wall has four floors: the design refuses
  # the file naming the wall, the job kept calculated without results,
  # code 4
  prepara /PANTALLAS
  corre 4 "no es de la pantalla P13: 1 lados y 1 plantas, la pantalla 1 y 4" "$OBRA"
  grep -qF "pantalla" "$MOTIVO" || falla "el motivo no nombra la pantalla"
  "$L" "$OBRA" > /dev/null 2>&1 || falla "las envolventes de la obra calculada sin resultados no se leen"
  [ -s "$TMP/EJEMPLO.EPP" ] || falla "no hay EPP"
  [ -s "$TMP/EJEMPLO.DEP" ] || falla "no hay DEP"
  [ "$(stat -c %s "$TMP/EJEMPLO.DEP")" = "$(stat -c %s "$TMP/EJEMPLO.DEQ")" ] || falla "DEP no es del tamano del esqueleto"
  ! cmp -s "$TMP/EJEMPLO.DEP" "$TMP/EJEMPLO.DEQ" || falla "DEP sin resultados"
  cp "$TMP/EJEMPLO.DEP" dep.uno
  cp "$TMP/EJEMPLO.DEQ" deq.uno
  corre 4 "no es de la pantalla" "$OBRA"
  cmp -s "$TMP/EJEMPLO.DEP" dep.uno || falla "la segunda pasada cambia DEP"
  cmp -s "$TMP/EJEMPLO.DEQ" deq.uno || falla "la pasada cambia el esqueleto"
  DIMENPIL=1 corre 4 "Solo se dimensionan las pantallas" "$OBRA"
  # without the kept skeleton a new calculation is needed: DEP stays
  rm -f "$TMP/EJEMPLO.DEQ"
  corre 4 "EJEMPLO.DEQ" "$OBRA"
  cmp -s "$TMP/EJEMPLO.DEP" dep.uno || falla "sin esqueleto cambia DEP"
  ;;
ordenes)
  corre 4 "USO:" a b c
  corre 4 'Error: el fichero \OBRAS\NOHAY.Q8E no existe' '\OBRAS\NOHAY.Q8E'
  # the example job as read, not calculated
  corre 4 "no est" "$OBRA"
  ;;
esac
[ $fallos -eq 0 ] && echo "kondra $2: bien"
exit $fallos
