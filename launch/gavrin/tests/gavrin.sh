#!/bin/bash
# GAVRIN seen from outside: the drive it maps, the launcher it starts there
# (the test tree's stand-in under ostrum in the installation), gavrin.ini,
# its messages and exit codes.
#     gavrin.sh GAVRIN STAND-IN CASE      (run on a test drive: $VELK_RAIZ)
GAVRIN=$1 PASO=$2
R=$VELK_RAIZ
INST=C/gavrin
LOG=$INST/usr/VELK/TEMPORAL/PASOS.LOG
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
mkdir -p $INST/usr/VELK/win32 $INST/usr/VELK/TEMPORAL C/WINDOWS/SYSTEM32
ln -sf "$PASO" $INST/usr/VELK/win32/ostrum
: > C/WINDOWS/SYSTEM32/SUBST.EXE

# corre NAME EXPECTED-CODE "MESSAGE" [VAR=VALUE...]: runs GAVRIN from a
# folder of the drive; MESSAGE: the box's text ("" none)
corre() {
  local nombre=$1 esperado=$2 mensaje=$3
  shift 3
  rm -f $LOG C/WINDOWS/gavrin.ini
  mkdir -p C/OBRAS
  salida=$(cd C/OBRAS && env "$@" $GAVRIN 2>&1 </dev/null)
  local r=$?
  [ "$r" -eq "$esperado" ] || falla "$nombre: termina con $r, no $esperado: $salida"
  if [ -n "$mensaje" ]; then
    echo "$salida" | grep -qF -- "[caja] " || falla "$nombre: sin caja: $salida"
    echo "$salida" | grep -qF -- "ERROR:$mensaje" || falla "$nombre: la caja no dice 'ERROR:$mensaje': $salida"
  else
    ! echo "$salida" | grep -qF "[caja]" || falla "$nombre: caja inesperada: $salida"
  fi
  echo "$nombre: $r"
}
lanzado() { # the launcher's run: "arguments|folder|drive", or "" for none
  local visto
  visto=$(cut -d'|' -f2- $LOG 2>/dev/null)
  [ "$visto" = "$1" ] || falla "$2: el lanzador ve '$visto', no '$1'"
}
ini() {
  [ -e C/WINDOWS/gavrin.ini ] || { falla "$1: no hay gavrin.ini"; return; }
  printf 'C:\\gavrin' | cmp -s - C/WINDOWS/gavrin.ini || falla "$1: gavrin.ini: $(od -c C/WINDOWS/gavrin.ini)"
}
P='"P\usr\velk\win32\trabex.exe" Fvelklanza'

case $3 in
unidad)
  # drives A, C and D present: the installation becomes E, the launcher
  # runs at its root, on it as the current drive
  mkdir -p $R/A $R/D
  corre "A, C y D" 0 ""
  lanzado "$P|E:\\|E" "A, C y D"
  ini "A, C y D"
  # its arguments are not read
  GAVRIN_SOLO=$GAVRIN
  GAVRIN="$GAVRIN_SOLO /X Pnada"
  corre "con argumentos" 0 ""
  lanzado "$P|E:\\|E" "con argumentos"
  GAVRIN=$GAVRIN_SOLO
  # a drive named by a setting is in use too; a setting naming no folder
  # leaves its letter free, and gets its value back
  mkdir -p $R/otra
  corre "E por ajuste" 0 "" VELK_UNIDAD_E=$R/otra VELK_UNIDAD_F=$R/nohay
  lanzado "$P|F:\\|F" "E por ajuste"
  # the current drive another letter: the installation is that drive's
  mkdir -p $R/D/gavrin/usr/VELK/win32 $R/D/gavrin/usr/VELK/TEMPORAL
  ln -sf "$PASO" $R/D/gavrin/usr/VELK/win32/ostrum
  rm -f $R/D/gavrin/usr/VELK/TEMPORAL/PASOS.LOG
  corre "desde D" 0 "" VELK_UNIDAD=D
  [ "$(cut -d'|' -f2- $R/D/gavrin/usr/VELK/TEMPORAL/PASOS.LOG)" = "$P|E:\\|E" ] || falla "desde D: $(cat $R/D/gavrin/usr/VELK/TEMPORAL/PASOS.LOG)"
  [ "$(cat C/WINDOWS/gavrin.ini)" = 'D:\gavrin' ] || falla "desde D: gavrin.ini $(cat C/WINDOWS/gavrin.ini)"
  # the Windows folder of our setting: gavrin.ini and the tool there
  mkdir -p $R/D/WIN/SYSTEM32 && : > $R/D/WIN/SYSTEM32/SUBST.EXE
  rm -f C/WINDOWS/SYSTEM32/SUBST.EXE
  corre "VELK_WINDOWS" 0 "" 'VELK_WINDOWS=D:\WIN'
  [ "$(cat $R/D/WIN/gavrin.ini)" = 'C:\gavrin' ] || falla "VELK_WINDOWS: gavrin.ini"
  lanzado "$P|E:\\|E" "VELK_WINDOWS"
  ;;
fallos)
  # every letter from C to Z in use: nothing mapped, nothing run
  for l in D E F G H I J K L M N O P Q R S T U V W X Y Z; do mkdir -p $R/$l; done
  corre "sin letra libre" 2 "No se ha podido asignar ninguna unidad al directorio GAVRIN"
  lanzado "" "sin letra libre"
  ini "sin letra libre"
  rmdir $R/[D-Z]
  # no mapping tool in the Windows folder
  rm C/WINDOWS/SYSTEM32/SUBST.EXE
  corre "sin SUBST" 3 "No se encuentra SUBST.EXE en el sistema"
  lanzado "" "sin SUBST"
  : > C/WINDOWS/SYSTEM32/SUBST.EXE
  # the launcher failing or missing: its message and exit code 5
  corre "lanzador que falla" 5 'No se puede ejecutar \USR\VELK\WIN32\OSTRUM.EXE.' PASO_OSTRUM=4
  lanzado "$P|D:\\|D" "lanzador que falla"
  rm $INST/usr/VELK/win32/ostrum
  corre "sin lanzador" 5 'No existe \USR\VELK\WIN32\OSTRUM.EXE.'
  lanzado "" "sin lanzador"
  # no installation: exit code 1, gavrin.ini written all the same with the
  # origin and no line end
  rm -rf $INST
  corre "sin instalacion" 1 'No se encuentra el directorio \gavrin. Debe instalar el programa.'
  ini "sin instalacion"
  # no Windows folder: no gavrin.ini, and no tool
  mkdir -p $INST
  rm -rf C/WINDOWS
  corre "sin carpeta de Windows" 3 "No se encuentra SUBST.EXE"
  [ ! -e C/WINDOWS ] || falla "sin carpeta de Windows: se crea"
  ;;
esac
[ $fallos -eq 0 ] && echo "gavrin $3: bien"
exit $fallos
