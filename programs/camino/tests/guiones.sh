#!/bin/bash
# The README's run scripts build every program they run: the programs a
# script starts itself (./build/default/.../NAME) and, for a script that
# starts the suite through GAVRIN or the launcher, every program that chain
# starts from the drive's \usr\VELK\win32 (GAVRIN -> OSTRUM -> TRABEX, and
# DRUMEL, which TRABEX hands a calculation to, -> the calculation steps),
# which the build links there with the target velk_programas_unidad.
# (TRABEX started alone calculates nothing.)  A program missing from the
# build would be missing on the drive, or stale from an earlier build.
#     guiones.sh SOURCE-TREE
raiz=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
# the chain: what each program starts from the drive
declare -A arranca=([gavrin]="ostrum" [ostrum]="trabex drumel" [drumel]="takra noltra galend kirvo kondra")

guiones=$(sed -n 's/^    \$ .*\(tools\/ejemplo\/[a-z_]*\.sh\).*/\1/p' "$raiz/README.md" | sort -u)
[ -n "$guiones" ] || falla "the README runs no script of tools/ejemplo"
echo "$guiones" | grep -qx tools/ejemplo/calculo.sh || falla "the README does not run tools/ejemplo/calculo.sh"
for g in $guiones; do
  s="$raiz/$g"
  [ -f "$s" ] || { falla "$g: missing"; continue; }
  # the targets built: the words after --target, a variable of the script expanded
  objetivos=""
  for w in $(sed -n 's/.*--target \([^;}]*\).*/\1/p' "$s"); do
    if [[ "$w" == \$* ]]; then
      v=${w#\$}
      objetivos+=" $(sed -n "s/^$v=\"\(.*\)\"\$/\1/p" "$s")"
    else
      objetivos+=" $w"
    fi
  done
  [ -n "${objetivos// /}" ] || { falla "$g: builds nothing"; continue; }
  tiene() { [[ " $objetivos " == *" $1 "* ]]; }
  # the programs the script runs itself
  corre=$(grep -o '\./build/default/[A-Za-z0-9_/]*' "$s" | sed 's|.*/||' | sort -u)
  [ -n "$corre" ] || falla "$g: runs no program of the build"
  pendientes=$corre
  vistos=""
  while [ -n "${pendientes// /}" ]; do
    siguientes=""
    for p in $pendientes; do
      [[ " $vistos " == *" $p "* ]] && continue
      vistos+=" $p"
      tiene "$p" || falla "$g runs $p without building it (targets:$objetivos)"
      if [ -n "${arranca[$p]:-}" ]; then
        tiene velk_programas_unidad || falla "$g: $p starts programs from the drive, which it does not lay (velk_programas_unidad)"
        siguientes+=" ${arranca[$p]}"
      fi
    done
    pendientes=$siguientes
  done
  echo "$g: runs$vistos"
done
[ $fallos -eq 0 ] && echo "guiones: bien"
