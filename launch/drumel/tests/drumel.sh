#!/bin/bash
# The calculation drivers seen from outside: the order in which they start
# the steps, their exit codes, their messages and their run record, with
# the test tree's stand-in step under each step's name on the test drive.
#     drumel.sh DRUMEL FOSKEL STAND-IN      (run on a test drive)
DRUMEL=$1 FOSKEL=$2 PASO=$3
W=C/usr/VELK/win32
T=C/usr/VELK/TEMPORAL
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
mkdir -p $W $T

# instala STEP...: the stand-in under each name given, no other step
instala() {
  rm -f $W/takra* $W/dorvale* $W/noltra* $W/galend* $W/marnek* $W/vestrin* $W/quellin* $W/kirvo* $W/kondra*
  for n in "$@"; do ln -s "$PASO" $W/$n; done
}
TODOS="takra dorvale noltra galend marnek vestrin quellin kirvo kondra"

# caso NAME DRIVER EXPECTED-CODE "STARTS" "RECORD" "BOX" [VAR=VALUE...]
# STARTS: the stand-in's runs, "name|arguments" joined by blanks;
# RECORD: the run record's lines joined by '/', tabs as ','; BOX: the box
# text expected on the screen's trace ("" none).
caso() {
  local nombre=$1 prog=$2 esperado=$3 arranques=$4 registro=$5 caja=$6
  shift 6
  rm -f $T/PASOS.LOG $T/*.ERR
  salida=$(env "$@" $prog 2>&1 </dev/null)
  local r=$?
  [ "$r" -eq "$esperado" ] || falla "$nombre: termina con $r, no $esperado: $salida"
  local vistos
  vistos=$(cut -d'|' -f1,2 $T/PASOS.LOG 2>/dev/null | tr '\n' ' ' | sed 's/ $//')
  [ "$vistos" = "$arranques" ] || falla "$nombre: arranca '$vistos', no '$arranques'"
  local leido
  leido=$(tr -d '\r' < $T/CALCULO.LOG | tr '\t' ',' | tr '\n' '/' | sed 's|/$||')
  [ "$leido" = "$registro" ] || falla "$nombre: registro '$leido', no '$registro'"
  [ "$(tail -c 2 $T/CALCULO.LOG | od -An -c | tr -d ' ')" = '\r\n' ] || falla "$nombre: el registro no acaba en CR LF"
  if [ -n "$caja" ]; then
    echo "$salida" | grep -qF "[caja] " || falla "$nombre: sin caja: $salida"
    echo "$salida" | grep -qF ": $caja -> " || falla "$nombre: la caja no dice '$caja': $salida"
  else
    ! echo "$salida" | grep -qF "[caja]" || falla "$nombre: caja inesperada: $salida"
  fi
  echo "$nombre: $r"
}

cinco="takra| noltra| galend| kirvo| kondra|"
nueve="takra| dorvale|prulos.tmp noltra| galend| marnek| vestrin| quellin| kirvo| kondra|"
# every case twice: with a user, who sees the box, and under VELKTEST,
# without a box and with the same codes and records
for test in "" VELKTEST=1; do
  t=${test:+" (VELKTEST)"}
  box() { [ -n "$test" ] || echo "$1"; }
  instala $TODOS
  caso "takra 0$t" $DRUMEL 0 "$cinco" \
    "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0" "" $test
  caso "takra 11, dorvale 0$t" $DRUMEL 0 "$nueve" \
    "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,/kondra,0,/fin,0" "" \
    $test PASO_TAKRA=11
  # a step that ends well with lines it could not mend: its count in the
  # record, and the road goes on
  caso "quellin 0 con tramos sin armar$t" $DRUMEL 0 "$nueve" \
    "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,2 tramos sin armar/kirvo,0,/kondra,0,/fin,0" \
    "" $test PASO_TAKRA=11 "PASO_QUELLIN_MOTIVO=2 tramos sin armar"
  caso "takra 3$t" $DRUMEL 4 "takra|" \
    "drumel/takra,3,Faltan datos/fin,4" "$(box 'ERROR ejecutando takra')" $test PASO_TAKRA=3 "PASO_TAKRA_MOTIVO=Faltan datos"
  caso "galend 4 con su motivo$t" $DRUMEL 4 "takra| noltra| galend|" \
    "drumel/takra,0,/noltra,0,/galend,4,Mecanismo en el nudo 12/fin,4" "$(box 'ERROR ejecutando galend')" \
    $test PASO_GALEND=4 "PASO_GALEND_MOTIVO=Mecanismo en el nudo 12"
  caso "kondra 4$t" $DRUMEL 0 "$cinco" \
    "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,4,Armado imposible/fin,0" "$(box 'ERROR ejecutando kondra')" \
    $test PASO_KONDRA=4 "PASO_KONDRA_MOTIVO=Armado imposible"
  # killed by signal 11 (128 + 11): a failure, never the pre-processor's 11
  caso "takra muerto por una senyal$t" $DRUMEL 4 "takra|" \
    "drumel/takra,139,/fin,4" "$(box 'ERROR ejecutando takra')" $test PASO_TAKRA=S11
  caso "noltra muerto por una senyal$t" $DRUMEL 4 "takra| noltra|" \
    "drumel/takra,0,/noltra,143,/fin,4" "$(box 'ERROR ejecutando noltra')" $test PASO_NOLTRA=S15
  caso "foskel$t" $FOSKEL 0 "vestrin| quellin|" "foskel/vestrin,0,/quellin,0,/fin,0" "" $test
  caso "foskel, vestrin 1$t" $FOSKEL 4 "vestrin|" "foskel/vestrin,1,/fin,4" "$(box 'ERROR ejecutando vestrin')" \
    $test PASO_VESTRIN=1
  # a slab step missing, as in this version
  instala takra noltra galend kirvo kondra
  caso "takra 11 sin dorvale$t" $DRUMEL 4 "takra|" \
    "drumel/takra,11,/dorvale,-1,/fin,4" "$(box 'ERROR: No puedo ejecutar dorvale')" $test PASO_TAKRA=11
  caso "takra 0 sin pasos de losas$t" $DRUMEL 0 "$cinco" \
    "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0" "" $test
  caso "foskel sin vestrin$t" $FOSKEL 4 "" "foskel/vestrin,-1,/fin,4" "$(box 'ERROR: No puedo ejecutar vestrin')" $test
  instala
  caso "sin pasos$t" $DRUMEL 4 "" "drumel/takra,-1,/fin,4" "$(box 'ERROR: No puedo ejecutar takra')" $test
done

# a reason left by an earlier run is never given to this one, and a record
# of an earlier run goes at the start
instala $TODOS
echo "viejo" > $T/KIRVO.ERR
printf 'drumel\r\nbasura\r\n' > $T/CALCULO.LOG
caso "motivo viejo" $DRUMEL 4 "takra| noltra| galend| kirvo|" \
  "drumel/takra,0,/noltra,0,/galend,0,/kirvo,4,/fin,4" "" VELKTEST=1 PASO_KIRVO=4
# a reason of many lines, with tabs, longer than the record keeps
largo=$(printf 'x%.0s' $(seq 1 300))
caso "motivo largo" $DRUMEL 4 "takra|" "drumel/takra,4,a b ${largo:0:196}/fin,4" "" VELKTEST=1 PASO_TAKRA=4 \
  "PASO_TAKRA_MOTIVO=a	b $largo"
# the steps inherit the driver's working folder
rm -f $T/PASOS.LOG
mkdir -p C/usr/VELK/BRALDEN && (cd C/usr/VELK/BRALDEN && env VELKTEST=1 "$DRUMEL" >/dev/null 2>&1)
carpetas=$(cut -d'|' -f3 $T/PASOS.LOG | sort -u)
[ "$carpetas" = 'C:\usr\VELK\BRALDEN' ] || falla "carpeta de trabajo de los pasos: $carpetas"
# arguments are not read
caso "con argumentos" "$DRUMEL /U /G:1 /N" 0 "$cinco" "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0" "" VELKTEST=1
caso "foskel con argumentos" "$FOSKEL /U /G:1" 0 "vestrin| quellin|" "foskel/vestrin,0,/quellin,0,/fin,0" "" VELKTEST=1
# the job as it was before the road: the pre-processor keeps a copy of the
# job's file and writes the job; a stop puts the copy back, a road that ends
# with 0 deletes it, a copy of an earlier run is never put back and FOSKEL
# leaves it alone
D=C/usr/VELK/Q8W/DATOS
P=$PWD/previa
mkdir -p $D $P
printf 'antes\r\n\x00\xff' > $P/antes
printf 'calculada' > $P/calculada
printf '\\USR\\VELK\\Q8W\\DATOS\\OBRA.Q8E\r\nantes\r\n\x00\xff' > $P/OBRA.ANT
printf '\\USR\\VELK\\Q8W\\DATOS\\OBRA.Q8E\r\nvieja' > $P/VIEJA.ANT
printf '\\USR\\VELK\\Q8W\\DATOS\\OTRA.Q8E\r\notra' > $P/OTRA.ANT
escribe_obra="PASO_TAKRA_COPIA=$P/OBRA.ANT>$PWD/$T/OBRA.ANT;$P/calculada>$PWD/$D/OBRA.Q8E"
# obra NAME DRIVER CODE EXPECTED-JOB COPY-LEFT(si/no) [VAR=VALUE...]
obra() {
  local nombre=$1 prog=$2 esperado=$3 queda=$4 copia=$5
  shift 5
  cp $P/antes $D/OBRA.Q8E
  env VELKTEST=1 "$@" $prog >/dev/null 2>&1 </dev/null
  local r=$?
  [ "$r" -eq "$esperado" ] || falla "$nombre: termina con $r, no $esperado"
  cmp -s $D/OBRA.Q8E $P/$queda || falla "$nombre: la obra no es '$queda': $(od -c $D/OBRA.Q8E | head -2)"
  [ -e $T/OBRA.ANT ] && hay=si || hay=no
  [ "$hay" = "$copia" ] || falla "$nombre: copia de la obra: $hay, no $copia"
  ls $D | grep -q '\$$' && falla "$nombre: queda un temporal: $(ls $D)"
  echo "$nombre: $r"
}
instala $TODOS
rm -f $T/OBRA.ANT
obra "obra: galend 4" $DRUMEL 4 antes no "$escribe_obra" PASO_GALEND=4
obra "obra: galend muerto" $DRUMEL 4 antes no "$escribe_obra" PASO_GALEND=S9
obra "obra: kirvo 1" $DRUMEL 4 antes no "$escribe_obra" PASO_KIRVO=1
obra "obra: takra 4 tras escribirla" $DRUMEL 4 antes no "$escribe_obra" PASO_TAKRA=4
obra "obra: calculo entero" $DRUMEL 0 calculada no "$escribe_obra"
obra "obra: kondra 4" $DRUMEL 0 calculada no "$escribe_obra" PASO_KONDRA=4
cp $P/VIEJA.ANT $T/OBRA.ANT
obra "obra: copia vieja, takra 4" $DRUMEL 4 antes no PASO_TAKRA=4
cp $P/VIEJA.ANT $T/OBRA.ANT
obra "obra: foskel, vestrin 1" $FOSKEL 4 antes si PASO_VESTRIN=1
# a copy naming a job file that is not there creates none
obra "obra: copia de otra obra" $DRUMEL 4 antes si "PASO_TAKRA_COPIA=$P/OTRA.ANT>$PWD/$T/OBRA.ANT" PASO_NOLTRA=1
[ -e $D/OTRA.Q8E ] && falla "la copia ha creado OTRA.Q8E"
instala $TODOS
[ $fallos -eq 0 ] && echo "drumel: bien"
exit $fallos
