#!/bin/bash
# The launcher seen from outside: the programs it starts, in which folder,
# with which arguments, after which hand-over; its refusals.  The test
# tree's stand-in stands under every program's name on the test drive, the
# real driver under drumel.
# The menu is the real HALVET, driven by a recorded session.
#     ostrum.sh OSTRUM DRUMEL STAND-IN CASE HALVET      (run on a test drive)
OSTRUM=$1 DRUMEL=$2 PASO=$3 HALVET=$5
W=C/usr/VELK/win32
T=C/usr/VELK/TEMPORAL
B=C/usr/VELK/BRALDEN
SP=$B/spawner.ini
ERR=$B/ERR_TEST.LST
TRABEX='\usr\velk\win32\trabex.exe'
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
mkdir -p $W $T $B
rm -f $W/*
for n in trabex takra noltra galend kirvo kondra otro; do ln -s "$PASO" $W/$n; done
ln -s "$DRUMEL" $W/drumel

# corre NAME EXPECTED-CODE "RUNS" [VAR=VALUE...] -- ARGUMENTS...: runs the
# launcher from the drive's root; RUNS: "name|arguments|folder" of every
# start, joined by blanks (folders as the suite writes them)
corre() {
  local nombre=$1 esperado=$2 arranques=$3
  shift 3
  local entorno=()
  while [ "$1" != "--" ]; do entorno+=("$1"); shift; done
  shift
  rm -f $T/PASOS.LOG $ERR
  salida=$(cd C && env VELKTEST=1 "${entorno[@]}" "$OSTRUM" "$@" 2>&1 </dev/null)
  local r=$?
  [ "$r" -eq "$esperado" ] || falla "$nombre: termina con $r, no $esperado: $salida"
  local vistos
  vistos=$(cut -d'|' -f1-3 $T/PASOS.LOG 2>/dev/null | tr '\n' ' ' | sed 's/ $//')
  [ "$vistos" = "$arranques" ] || falla "$nombre: arranca '$vistos', no '$arranques'"
  echo "$nombre: $r"
}
dice() { echo "$salida" | grep -qF -- "$2" || falla "$1: no dice '$2': $salida"; }
en_errores() { grep -qF -- "$2" $ERR 2>/dev/null || falla "$1: '$2' no esta en ERR_TEST.LST"; }
BR='C:\usr\VELK\BRALDEN'
TOK=velklanza

# sesion BUTTON...: the menu's recorded session, each button "dialog.item"
# clicked in turn (the recorder's dialog events of a press and a release)
sesion() {
  mkdir -p C/SESIONES/DATOS
  {
    printf '[0000000000]'
    for b in "$@"; do
      printf 't\t%s\t1\t%s\t513\t1\t65537\t2\t2\t\n' "${b%.*}" $((1000 + ${b#*.}))
      printf 't\t%s\t1\t%s\t514\t0\t65537\t2\t2\t\n' "${b%.*}" $((1000 + ${b#*.}))
    done
    printf 'F\n'
  } > C/SESIONES/DATOS/PRUEBA.log
  printf 'RS\\SESIONES\\DATOS\\PRUEBA.log' > $T/SESION.TXT
  printf '1\t;Mensaje de presentacion leido\r\n' > C/usr/VELK/PRESENTA.CFG
  rm -f C/usr/VELK/MENU.INI
}

case $4 in
menu)
  # no arguments: the work folder cleaned, the menu, which is not in this
  # version: its message, then the end
  rm -f $W/halvet
  for f in $T/PLANVIGA.LST C/usr/VELK/HALVET.INI C/usr/VELK/NEXT.TMP $B/PROGRAMA.CFG $SP; do echo x > $f; done
  rm -rf C/usr/VELK/PRECIOS
  corre "sin argumentos, sin menu" 0 "" --
  dice "sin menu" 'ERROR INTERNO: Al ejecutar \usr\velk\win32\halvet.exe'
  for f in $T/PLANVIGA.LST C/usr/VELK/HALVET.INI C/usr/VELK/NEXT.TMP $B/PROGRAMA.CFG $SP; do
    [ ! -e $f ] || falla "queda $f"
  done
  [ -d C/usr/VELK/PRECIOS ] || falla "no se crea PRECIOS"
  # the menu, left at once with its exit button: its default hand-over
  # (P and R both "?") ends the launcher
  ln -s "$HALVET" $W/halvet
  sesion 1.0
  corre "menu que sale" 0 "" --
  [ ! -e $SP ] || falla "queda spawner.ini"
  [ ! -e C/usr/VELK/MENU.INI ] || falla "queda MENU.INI"
  [ -e C/usr/VELK/WIN_NT.CFG ] || falla "el menu no ha corrido: no hay WIN_NT.CFG"
  # the menu hands over to TRABEX (its main programs, the first button)
  # and back to itself: TRABEX gets the launch word in BRALDEN, then the
  # menu runs again in its submenu, which is left with the main menu; the
  # launcher runs its start program once more after TRABEX's chain, and
  # that one is left too
  echo x > $T/PLANLIST.TMP
  sesion 1.3 2.1 2.0 1.0 1.0
  corre "menu a trabex" 0 "trabex|$TOK 2|$BR" --
  [ ! -e $T/PLANLIST.TMP ] || falla "PLANLIST.TMP no se borra antes de TRABEX"
  [ ! -e $SP ] || falla "queda spawner.ini"
  [ ! -e C/usr/VELK/MENU.INI ] || falla "queda MENU.INI"
  [ "$(head -c 12 C/SESIONES/DATOS/PRUEBA.log)" = "[0000000000]" ] || falla "la sesion del menu no se ha reproducido entera"
  ;;
trabex)
  # as GAVRIN starts it: TRABEX, and the end when its chain ends
  corre "P trabex con la palabra" 0 "trabex|$TOK 2|$BR" -- "\"P$TRABEX\"" F$TOK
  corre "letras en minusculas" 0 "trabex|$TOK 2|$BR" -- "p$TRABEX" f$TOK
  # the word given is passed on to a program that is not TRABEX
  corre "otra palabra" 0 "kirvo|vlanza 2|$BR" -- 'P\usr\velk\win32\kirvo.exe' Fvlanza
  # TRABEX's P "?" runs nothing more; a line without "=" is ignored
  corre "P ?" 0 "trabex|$TOK 2|$BR" 'PASO_TRABEX_SPAWNER_1=[spawner]|P=?|' -- "P$TRABEX" F$TOK
  corre "linea sin =" 0 "trabex|$TOK 2|$BR" \
    'PASO_TRABEX_SPAWNER_1=[spawner]|; P=\usr\velk\win32\drumel.exe|P \usr\velk\win32\drumel.exe|' -- "P$TRABEX" F$TOK
  # a program with its options: they reach it as arguments
  corre "opciones" 0 "trabex|/U /G:2 $TOK 2|$BR" -- "P$TRABEX /U /G:2" F$TOK
  # the start with a return program: TRABEX, then it
  corre "con retorno" 0 "trabex|$TOK 2|$BR kondra|$TOK 2|C:\\usr\\VELK\\Q8W" -- "P$TRABEX" F$TOK 'R\usr\velk\win32\kondra.exe'
  ;;
calculo)
  # TRABEX hands over to the driver and back to itself: the driver runs the
  # steps in its folder, then TRABEX again, then the end
  corre "calculo" 0 "trabex|$TOK 2|$BR takra||$BR noltra||$BR galend||$BR kirvo||$BR kondra||$BR trabex|$TOK 2|$BR" \
    "PASO_TRABEX_SPAWNER_1=[spawner]|R=$TRABEX|P=\\usr\\velk\\win32\\drumel.exe|" -- "P$TRABEX" F$TOK
  tr -d '\r' < $T/CALCULO.LOG | tail -1 | grep -qx 'fin.0' || falla "registro del calculo: $(cat $T/CALCULO.LOG)"
  [ ! -e $SP ] || falla "queda spawner.ini"
  # a step that fails: the driver stops, TRABEX comes back all the same
  corre "calculo parado" 0 "trabex|$TOK 2|$BR takra||$BR trabex|$TOK 2|$BR" PASO_TAKRA=4 \
    "PASO_TRABEX_SPAWNER_1=[spawner]|R=$TRABEX|P=\\usr\\velk\\win32\\drumel.exe|" -- "P$TRABEX" F$TOK
  ;;
argumentos)
  corre "R sin F" 4 "" -- "P$TRABEX" 'R\usr\velk\win32\halvet.exe'
  en_errores "R sin F" "programa_inicializado && firma_inicializada"
  corre "dos P" 4 "" -- "P$TRABEX" "P$TRABEX" F$TOK
  en_errores "dos P" "programa_inicializado == FALSO"
  corre "letra desconocida" 4 "" -- "P$TRABEX" F$TOK Xy
  # a value of 64 characters is refused whole, never cut
  largo='\usr\velk\win32\trabex.exe'$(printf '%038d' 0)
  [ ${#largo} -eq 64 ] || falla "prueba mal hecha: ${#largo}"
  corre "P de 64" 4 "" -- "P$largo" F$TOK
  en_errores "P de 64" "MAXBUFF"
  corre "F de 64" 4 "" -- "P$TRABEX" "F$(printf 'f%.0s' $(seq 1 64))"
  # 63 characters fit: the path (that cannot be split) is not run, the
  # check is made
  corre "P de 63" 4 "" -- "P${largo:0:63}" F$TOK
  en_errores "P de 63" "resp"
  ;;
traspaso)
  # a hand-over value of 64 characters: refused, not copied, the file left
  # as it was, nothing more run
  v64='\usr\velk\win32\drumel.exe'$(printf '%038d' 0)
  corre "traspaso de 64" 4 "trabex|$TOK 2|$BR" "PASO_TRABEX_SPAWNER_1=[spawner]|P=$v64|R=$TRABEX|" -- "P$TRABEX" F$TOK
  en_errores "traspaso de 64" "MAXBUFF > strlen(pstr)"
  [ "$(tr -d '\r' < $SP | grep -c .)" = 3 ] || falla "spawner.ini no queda como estaba: $(cat $SP)"
  rm -f $SP
  # a 300-character line whose tail would read as a line of its own
  relleno=$(printf 'a%.0s' $(seq 1 253))
  corre "linea de 300" 0 "trabex|$TOK 2|$BR" "PASO_TRABEX_SPAWNER_1=[spawner]|R=${relleno}P=\\usr\\velk\\win32\\halvet.exe|" \
    -- "P$TRABEX" F$TOK
  dice "linea de 300" "Linea demasiado larga"
  # a program in no row is never run
  corre "programa desconocido" 4 "trabex|$TOK 2|$BR" 'PASO_TRABEX_SPAWNER_1=[spawner]|P=\usr\velk\win32\otro.exe|' \
    -- "P$TRABEX" F$TOK
  en_errores "programa desconocido" "i < NUM_PROGS"
  # an option holding shell characters reaches the program as it is;
  # nothing but the program runs
  corre "caracteres del shell" 0 "trabex|$TOK 2|$BR kirvo|;touch HECHO \$(touch HECHO2) $TOK 2|$BR trabex|$TOK 2|$BR" \
    "PASO_TRABEX_SPAWNER_1=[spawner]|P=\\usr\\velk\\win32\\kirvo.exe ;touch HECHO \$(touch HECHO2)|R=$TRABEX|" \
    -- "P$TRABEX" F$TOK
  [ -z "$(find . -name 'HECHO*')" ] || falla "se ha ejecutado un shell"
  corre "seccion desconocida" 4 "trabex|$TOK 2|$BR" 'PASO_TRABEX_SPAWNER_1=[otra]|P=\usr\velk\win32\drumel.exe|' \
    -- "P$TRABEX" F$TOK
  dice "seccion desconocida" "Seccion desconocida"
  rm -f $SP
  ;;
segundo)
  # a second launcher while the first runs: text 2298, exit code 0; the
  # first goes on to its end
  corre "segundo lanzador" 0 "trabex|$TOK 2|$BR =codigo|0 takra||$BR" \
    "PASO_TRABEX_EJECUTA_1=$OSTRUM P$TRABEX F$TOK" 'PASO_TRABEX_SPAWNER_1=[spawner]|P=\usr\velk\win32\drumel.exe|' PASO_TAKRA=4 \
    -- "P$TRABEX" F$TOK
  dice "segundo lanzador" "Ya hay un lanzador de la suite en marcha"
  # and once it has ended, a launcher starts again
  corre "despues" 0 "trabex|$TOK 2|$BR" -- "P$TRABEX" F$TOK
  ;;
esac
[ $fallos -eq 0 ] && echo "ostrum $4: bien"
exit $fallos
