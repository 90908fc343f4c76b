#!/bin/sh
# unidad.sh - the user's drive of the README's commands, kept between runs.
#
#     . tools/ejemplo/unidad.sh
#     unidad_usuario                       -> prints the drive's folder
#     unidad_prepara BUILD_DRIVE DRIVE     -> installs or refreshes the suite
#
# The drive is $VELK_RAIZ when it is set, else ~/velk (a folder under the
# user's home).  unidad_prepara lays the suite's own files of the build's
# drive (catalogs, resources, libraries, material files, recorded sessions,
# the example job) over it without ever losing what the user made:
#   - a file the drive lacks is copied;
#   - a file the drive holds as the last install left it (its MD5 is the one
#     the install manifest DRIVE/.velk-instalado recorded) is replaced by the
#     build's;
#   - the recorded sessions the build installs (\SESIONES\DATOS\*.log) are
#     the suite's and always laid anew;
#   - a file the user or a program changed since, and every file the build
#     does not have (the user's jobs, drawings, listings, settings), is left
#     as it is;
#   - the example job (\usr\VELK\Q8W\DATOS\EJEMPLO.Q8E with its EJEMPLO.DAT
#     folder) goes as one: laid when missing, refreshed when none of the
#     files the install laid changed since, left whole when any did (a group
#     saved, the job's file rewritten).  With
#     VELK_EJEMPLO_NUEVO=1 a fresh example job is asked for: a changed one
#     is first moved, whole, into \usr\VELK\Q8W\DATOS\ANTERIOR-<date>\.
# Nothing is ever deleted.  The manifest is rewritten through a temporary
# file and a rename, so a stopped run leaves the last complete one.

unidad_usuario() {
  if [ -n "${VELK_RAIZ:-}" ]; then
    printf '%s\n' "$VELK_RAIZ"
  else
    printf '%s\n' "${HOME:?HOME is not set}/velk"
  fi
}

# Is every file of the example job that the last install laid still on the
# drive as it laid it?  (Files the program adds when it opens the job, its
# backups and job data, do not count; a job the drive does not hold counts
# as untouched.)
unidad_ejemplo_intacto() {
  # (sh has no local variables: this function's own carry its prefix)
  ei_destino=$1 ei_manifiesto=$2
  [ -f "$ei_manifiesto" ] || return 0
  grep -E '^[0-9a-f]{32}  C/usr/VELK/Q8W/DATOS/EJEMPLO(\.Q8E$|\.DAT/)' "$ei_manifiesto" |
    (cd "$ei_destino" && md5sum --check --status 2>/dev/null)
}

unidad_prepara() {
  # (sh has no local variables: this function's own carry its prefix)
  up_origen=$1 up_destino=$2
  up_manifiesto="$up_destino/.velk-instalado"
  up_nuevo="$up_manifiesto.tmp"
  mkdir -p "$up_destino" || return 1
  : > "$up_nuevo" || return 1

  up_refresca_ejemplo=1
  if ! unidad_ejemplo_intacto "$up_destino" "$up_manifiesto"; then
    if [ "${VELK_EJEMPLO_NUEVO:-0}" = 1 ]; then
      up_aparte="C/usr/VELK/Q8W/DATOS/ANTERIOR-$(date +%Y%m%d-%H%M%S)"
      mkdir -p "$up_destino/$up_aparte"
      mv "$up_destino/C/usr/VELK/Q8W/DATOS/EJEMPLO.Q8E" "$up_destino/$up_aparte/" 2>/dev/null
      mv "$up_destino/C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT" "$up_destino/$up_aparte/" 2>/dev/null
      echo "the example job you changed was moved to $up_destino/$up_aparte"
    else
      up_refresca_ejemplo=0
      echo "the example job has been changed and saved since it was laid: kept as it is (VELK_EJEMPLO_NUEVO=1 lays a fresh one)"
    fi
  fi

  # the MD5 of every file of the build's drive and of the same paths on the
  # drive (those it lacks give none), in two passes; awk then decides each
  # file: "falta" (copied), "copia" (refreshed) or "deja" (kept)
  (cd "$up_origen" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) > "$up_nuevo.lista"
  (cd "$up_origen" && tr '\n' '\0' < "$up_nuevo.lista" | xargs -0 -r md5sum) > "$up_nuevo.origen"
  (cd "$up_destino" && tr '\n' '\0' < "$up_nuevo.lista" | xargs -0 -r md5sum 2>/dev/null || true) > "$up_nuevo.destino"
  [ -f "$up_manifiesto" ] || : > "$up_manifiesto"
  awk -v ejemplo="$up_refresca_ejemplo" -v manifiesto="$up_nuevo" -v acciones="$up_nuevo.acciones" '
    function ruta(l) { return substr(l, 35) }
    FILENAME == ARGV[1] { antes[ruta($0)] = substr($0, 1, 32); next }
    FILENAME == ARGV[2] { hay[ruta($0)] = substr($0, 1, 32); next }
    {
      f = ruta($0); suma = substr($0, 1, 32)
      es_ejemplo = (f == "C/usr/VELK/Q8W/DATOS/EJEMPLO.Q8E" || index(f, "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT/") == 1)
      es_sesion = (index(f, "C/SESIONES/DATOS/") == 1 && f ~ /\.log$/)
      if (!(f in hay) || hay[f] == suma || es_sesion || (es_ejemplo && ejemplo == 1) || (!es_ejemplo && hay[f] == antes[f])) {
        if (!(f in hay)) print "falta\t" f > acciones
        else if (hay[f] != suma) print "copia\t" f > acciones
        print suma "  " f > manifiesto
      } else {
        # changed since the install: the users; its old record stays, so
        # the next run still knows it as changed
        if (f in antes) print antes[f] "  " f > manifiesto
        print "deja\t" f > acciones
      }
    }' "$up_manifiesto" "$up_nuevo.destino" "$up_nuevo.origen" || return 1
  touch "$up_nuevo.acciones"
  # every folder of the build's drive, the empty ones too (\usr\VELK\TEMPORAL)
  (cd "$up_origen" && find . -type d -print0 | (cd "$up_destino" && xargs -0 -r mkdir -p)) || return 1
  # files the drive lacks, in one copy; files to refresh each through a
  # temporary file and a rename
  sed -n 's/^falta\t//p' "$up_nuevo.acciones" | (cd "$up_origen" && tr '\n' '\0' | xargs -0 -r cp --parents -t "$up_destino") || return 1
  sed -n 's/^copia\t//p' "$up_nuevo.acciones" | while IFS= read -r f; do
    cp "$up_origen/$f" "$up_destino/$f.velk-tmp" && mv "$up_destino/$f.velk-tmp" "$up_destino/$f" || exit 1
  done || return 1
  up_guardados=$(grep -c '^deja' "$up_nuevo.acciones" || true)
  up_lista_guardados=$(sed -n 's/^deja\t//p' "$up_nuevo.acciones" | head -5 | sed 's/^/    /')
  rm -f "$up_nuevo.lista" "$up_nuevo.origen" "$up_nuevo.destino" "$up_nuevo.acciones"
  mv "$up_nuevo" "$up_manifiesto" || return 1
  if [ "$up_guardados" -gt 0 ]; then
    echo "$up_guardados file(s) of the suite changed on the drive since the install, kept as they are:"
    echo "$up_lista_guardados"
  fi
  return 0
}
