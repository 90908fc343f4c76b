#!/bin/bash
# GALEND seen from outside, as the pipeline driver sees it: a small model
# solved on the test drive's job and checked through the suite's readers,
# a mechanism named, the settings' refusals; exit codes and files.
#     galend.sh GALEND MODELO CASE      (run on a test drive: the working folder)
G=$1
M=$2
OBRA='\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E'
TMP=C/usr/VELK/Q8W/DATOS/EJEMPLO.TMP
ERR=C/usr/VELK/BRALDEN/ERR_TEST.LST
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# corre EXPECTED-CODE TEXT PROGRAM ARGS...
corre() {
  local esperado=$1 texto=$2
  shift 2
  rm -f "$ERR"
  salida=$("$@" 2>&1)
  local r=$?
  echo "$*: $r"
  [ "$r" -eq "$esperado" ] || falla "$* termina con $r, no $esperado: $salida"
  [ -z "$texto" ] || echo "$salida" | grep -qF -- "$texto" || falla "$* no dice '$texto': $salida"
  ! echo "$salida" | grep -qE 'AddressSanitizer|runtime error|ERROR INTERNO' || falla "$* se rompe: $salida"
}
sin_resultados() {
  for e in DES EHP EPG; do [ ! -e "$TMP/EJEMPLO.$e" ] || falla "$1: queda EJEMPLO.$e"; done
  ! ls "$TMP" C/usr/VELK/FRONT 2>/dev/null | grep -q '\.~' || falla "$1: quedan temporales"
}
mkdir -p "$TMP" C/usr/VELK/FRONT
# the job as the pre-processor leaves it: calculated, its results to come
Q8E=C/usr/VELK/Q8W/DATOS/EJEMPLO.Q8E
cp $Q8E sin_calcular.q8e
corre 0 "modelo: bien" "$M" "$OBRA" /CALCULADA
rm -f "$TMP"/*
case $3 in
portico)
  corre 0 "modelo: bien" "$M" "$OBRA" /PORTICO
  corre 0 "Calculo terminado" "$G" "$OBRA"
  for e in DES EHP EPG; do [ -e "$TMP/EJEMPLO.$e" ] || falla "falta EJEMPLO.$e"; done
  grep -qF "residuo relativo" C/usr/VELK/FRONT/GALEND.LST || falla "el listado no da los residuos"
  ! grep -qF "Pilar vertical de seccion" C/usr/VELK/FRONT/GALEND.LST || falla "el listado lista elementos sin pedirlo"
  corre 0 "modelo: bien" "$M" "$OBRA" /COMPRUEBA
  # the debug setting lists every element record read: the columns and the
  # horizontal bars of the frame, with their loads
  VELK_GALEND_LISTAR_ELEMENTOS=1 corre 0 "Calculo terminado" "$G" "$OBRA"
  grep -qF "Pilar vertical de seccion" C/usr/VELK/FRONT/GALEND.LST || falla "el listado no da los pilares"
  grep -qF "cargas sobre el elemento:" C/usr/VELK/FRONT/GALEND.LST || falla "el listado no da las cargas"
  # each record once, though the run reads the elements again after the factorisation
  n=$(tr -d '\r' < C/usr/VELK/FRONT/GALEND.LST | sed -n 's/^Elementos: \([0-9]*\);.*/\1/p')
  [ -n "$n" ] && [ "$(grep -c "Num Puntos Esf" C/usr/VELK/FRONT/GALEND.LST)" = "$n" ] ||
    falla "el listado no da cada uno de los $n elementos una vez: $(grep -c "Num Puntos Esf" C/usr/VELK/FRONT/GALEND.LST)"
  corre 0 "modelo: bien" "$M" "$OBRA" /COMPRUEBA
  VELK_GALEND_LISTAR_ELEMENTOS=si corre 4 "listar_elementos = si" "$G" "$OBRA"
  ;;
mecanismo)
  corre 0 "modelo: bien" "$M" "$OBRA" /MECANISMO
  corre 4 "Mecanismo: desplazamiento X libre (grado 19) en la parte de planta 7" "$G" "$OBRA"
  grep -qF "Mecanismo" "$ERR" || falla "el mecanismo no queda en $ERR"
  sin_resultados mecanismo
  ;;
ajustes)
  corre 0 "modelo: bien" "$M" "$OBRA" /PORTICO
  # a job the pre-processor did not leave calculated: its results would be
  # dropped by its next save, so nothing is solved
  cp $Q8E calculada.q8e
  cp sin_calcular.q8e $Q8E
  corre 4 "no esta calculada" "$G" "$OBRA"
  sin_resultados sin_calcular
  cp calculada.q8e $Q8E
  # a memory share too small for any model: on this machine's path alone
  # refused with the figures
  VELK_GALEND_CAMINO=cholmod VELK_GALEND_MEMORIA=1e-12 corre 4 "MB disponibles" "$G" "$OBRA"
  sin_resultados memoria
  # the distributed path asked for, two ranks of this machine under mpirun
  # (as root in CI; the ranks' leak check off, the MPI library keeps its
  # own): the job has modes, which run on this machine's factor only, so it
  # is refused with the reason and nothing is written (the path itself is
  # checked against this machine's on models without modes: mumps_test)
  printf '[resolucion]\r\ncamino=mumps\r\nprocesos=2\r\n' > C/usr/VELK/BRALDEN/galend.ini
  rm -f "$TMP"/*
  OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 OMPI_MCA_rmaps_base_oversubscribe=1 \
    OMPI_MCA_hwloc_base_binding_policy=none LSAN_OPTIONS=detect_leaks=0 \
    corre 4 "el calculo modal no esta construido en el camino distribuido" "$G" "$OBRA"
  sin_resultados mumps
  # and the same when auto would take it for a model too large for this machine
  VELK_GALEND_CAMINO=auto VELK_GALEND_MEMORIA=1e-12 corre 4 "el calculo modal no esta construido en el camino distribuido" "$G" "$OBRA"
  sin_resultados auto
  VELK_GALEND_CAMINO=cholmod corre 0 "Calculo terminado" "$G" "$OBRA"
  VELK_GALEND_CAMINO=veloz corre 4 "camino = veloz" "$G" "$OBRA"
  # the threads: the setting read and cut to what the load leaves, their
  # waiting passive (the program starts itself again with that policy), the
  # BLAS in use named
  L=C/usr/VELK/FRONT/GALEND.LST
  printf '[resolucion]\r\ncamino=cholmod\r\nhilos=1\r\n' > C/usr/VELK/BRALDEN/galend.ini
  corre 0 "Calculo terminado" "$G" "$OBRA"
  grep -qF "Hilos pedidos: 1; carga " $L || falla "el listado no da los hilos pedidos: $(cat $L)"
  grep -qF "Hilos: 1 (espera pasiva)" $L || falla "los hilos no esperan en pasivo: $(cat $L)"
  grep -qE "^BLAS: (OpenBLAS|BLAS de referencia|BLIS|MKL)" $L || falla "el listado no nombra la BLAS: $(cat $L)"
  grep -qE "^Hipotesis 1: error hacia atras [0-9.e+-]+; tras 0 refinamientos" $L || falla "el listado no da el error hacia atras: $(cat $L)"
  grep -qE "^Resoluciones modales: 1 hilos \(carga [0-9.]+ en [0-9]+ nucleos\)" $L || falla "el listado no da los hilos de los modos: $(cat $L)"
  # the modal solves take the run's threads, fewer when the machine is busy
  printf '[resolucion]\r\ncamino=cholmod\r\nhilos=3\r\n' > C/usr/VELK/BRALDEN/galend.ini
  corre 0 "Calculo terminado" "$G" "$OBRA"
  grep -qE "^Resoluciones modales: [123] hilos \(carga " $L || falla "los modos no toman los hilos del calculo: $(cat $L)"
  VELK_GALEND_HILOS=muchos corre 4 "hilos = muchos" "$G" "$OBRA"
  ;;
subestructura)
  corre 0 "modelo: bien" "$M" "$OBRA" /SUBESTRUCTURA
  corre 0 "Calculo terminado" "$G" "$OBRA"
  for e in DES EHP EPG DSS; do [ -e "$TMP/EJEMPLO.$e" ] || falla "falta EJEMPLO.$e"; done
  corre 0 "modelo: bien" "$M" "$OBRA" /COMPRUEBA_SST
  # the condensed arrays wait in TMPDIR's temporary file, or in memory when
  # none can be made there (said once in the listing): the same files
  resultados() {
    for f in "$TMP"/EJEMPLO.{DES,EHP,EPG,DSS} C/usr/VELK/FRONT/{MATRICES.SST,PARAMETR.FRT}; do md5sum < "$f"; done
  }
  L=C/usr/VELK/FRONT/GALEND.LST
  AVISO="No se puede escribir el fichero temporal en"
  corre 0 "Calculo terminado" env -u TMPDIR "$G" "$OBRA"
  ! grep -qF "$AVISO" $L || falla "sin TMPDIR el listado avisa del temporal: $(cat $L)"
  antes=$(resultados)
  mkdir -p temporal
  TMPDIR=$PWD/temporal corre 0 "Calculo terminado" "$G" "$OBRA"
  [ "$(resultados)" = "$antes" ] || falla "con TMPDIR en la unidad los ficheros cambian"
  ! grep -qF "$AVISO" $L || falla "con TMPDIR en la unidad el listado avisa del temporal: $(cat $L)"
  [ -z "$(ls -A temporal)" ] || falla "queda el temporal en TMPDIR: $(ls -A temporal)"
  TMPDIR=$PWD/no_existe corre 0 "AVISO: $AVISO $PWD/no_existe: las matrices condensadas de las subestructuras quedan en memoria" "$G" "$OBRA"
  [ "$(resultados)" = "$antes" ] || falla "con las matrices en memoria los ficheros cambian"
  [ "$(grep -cF "AVISO: $AVISO $PWD/no_existe: las matrices condensadas" $L)" = 1 ] ||
    falla "el listado no avisa una vez del temporal: $(cat $L)"
  corre 0 "modelo: bien" "$M" "$OBRA" /COMPRUEBA_SST
  ;;
danyados)
  # a parameter file whose counts the model does not bear out, and a
  # modal-spectral one without its seismic record: each refused by name
  # before anything is solved or sized by it, nothing written
  while IFS='|' read -r campo valor texto <&3; do
    corre 0 "modelo: bien" "$M" "$OBRA" /PORTICO
    corre 0 "modelo: bien" "$M" "$OBRA" /DANYA "$campo" "$valor"
    rm -f C/usr/VELK/FRONT/COEFPART.DAT
    # the solver's refusals on its output, the reader's check in the log
    corre 4 "" "$G" "$OBRA"
    echo "$salida" | grep -qF -- "$texto" || grep -qF -- "$texto" "$ERR" 2>/dev/null ||
      falla "$campo: no se dice '$texto': $salida"
    sin_resultados "$campo"
    [ ! -e C/usr/VELK/FRONT/COEFPART.DAT ] || falla "$campo: queda COEFPART.DAT"
  done 3<<'FIN'
MAXNEVAB|65535|PARAMETR.FRT: MaxNevab 65535 y el mayor elemento de ELEMENTO.DAT tiene 12 variables
NUMVAR|0x20000000|PARAMETR.FRT: NumVar 536870912 y el modelo solo alcanza
NUMESFUERZOS|0x01000000|PARAMETR.FRT: NumEsfuerzos 16777216 y los puntos de esfuerzos de los elementos necesitan
SIN_SISMO|1|TipoFront 1 (modal espectral) con su registro sismico en /usr/VELK/FRONT/PARAMETR.FRT
FIN
  # the same model as written solves
  corre 0 "modelo: bien" "$M" "$OBRA" /PORTICO
  corre 0 "Calculo terminado" "$G" "$OBRA"
  ;;
modos)
  # the parameter file's seismic record asks other modes than the job: the
  # participation file the job would misread is refused, nothing is written
  corre 0 "modelo: bien" "$M" "$OBRA" /PORTICO
  corre 0 "modelo: bien" "$M" "$OBRA" /OTROS_MODOS
  corre 4 "Se han calculado 9 modos y el sismo pide 6" "$G" "$OBRA"
  sin_resultados modos
  [ ! -e C/usr/VELK/FRONT/COEFPART.DAT ] || falla "modos: queda COEFPART.DAT"
  ;;
esac
[ $fallos -eq 0 ] && echo "galend $3: bien"
