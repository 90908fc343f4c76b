#!/usr/bin/env bash
# compara.sh - the benchmarks of a base commit against the working tree.
#
#   bench/compara.sh BASE [-r ROUNDS] [-f REGEX] [BENCHMARK...]
#
# Builds the named benchmarks (every one of bench/ when none is named) with
# the default preset twice: at BASE, in a detached worktree of its own under
# the temporary folder, and in the working tree as it stands (uncommitted
# changes included).  Then runs them interleaved, base and working tree in
# turn for ROUNDS rounds (5 by default), so that a change in the machine's
# load falls on both alike, and prints for every case the median time of
# each side and their ratio (working tree over base).  A case more than 15 %
# slower is flagged "SLOWER" and makes the exit status 1 (the reference
# libraries' cases, unchanged code on both sides, show how far the machine's
# noise goes).  -f passes REGEX to --benchmark_filter.  JOBS (6 by default)
# sets the build's parallelism.
set -euo pipefail

uso() { sed -n '3,4p' "$0" | sed 's/^# *//' >&2; exit 2; }
[ $# -ge 1 ] || uso
base=$1
shift
rondas=5
filtro=
bancos=()
while [ $# -gt 0 ]; do
  case $1 in
    -r) rondas=$2; shift 2 ;;
    -f) filtro=$2; shift 2 ;;
    -h|--help) uso ;;
    *) bancos+=("$1"); shift ;;
  esac
done

arbol=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$arbol" rev-parse --verify "$base^{commit}")
if [ ${#bancos[@]} -eq 0 ]; then
  for f in "$arbol"/bench/*.cpp; do bancos+=("$(basename "$f" .cpp)"); done
fi

temporal=$(mktemp -d)
copia=$temporal/base
limpia() {
  git -C "$arbol" worktree remove --force "$copia" >/dev/null 2>&1 || true
  rm -rf "$temporal"
}
trap limpia EXIT
git -C "$arbol" worktree add --detach "$copia" "$commit" >/dev/null 2>&1

# The benchmarks of one tree, built optimised; a benchmark that tree does not
# have is left out of the comparison.
construye() {
  local dir=$1
  (cd "$dir" && cmake --preset default >"$temporal/cmake.log" 2>&1) || {
    echo "compara: configuring $dir failed (see below)" >&2; tail -20 "$temporal/cmake.log" >&2; exit 2; }
  local hay=()
  for b in "${bancos[@]}"; do
    [ -f "$dir/bench/$b.cpp" ] && hay+=("$b")
  done
  [ ${#hay[@]} -gt 0 ] || return 0
  (cd "$dir" && cmake --build --preset default -j"${JOBS:-6}" --target "${hay[@]}" >"$temporal/build.log" 2>&1) || {
    echo "compara: building in $dir failed" >&2; tail -30 "$temporal/build.log" >&2; exit 2; }
}
echo "compara: building $(git -C "$arbol" rev-parse --short "$commit") and the working tree" >&2
construye "$copia"
construye "$arbol"

comunes=()
for b in "${bancos[@]}"; do
  if [ -x "$copia/build/default/bench/$b" ] && [ -x "$arbol/build/default/bench/$b" ]; then
    comunes+=("$b")
  else
    echo "compara: $b is not in both trees, left out" >&2
  fi
done
[ ${#comunes[@]} -gt 0 ] || { echo "compara: nothing to compare" >&2; exit 2; }

args=(--benchmark_out_format=json)
[ -n "$filtro" ] && args+=("--benchmark_filter=$filtro")
for r in $(seq 1 "$rondas"); do
  echo "compara: round $r of $rondas" >&2
  # Each side goes first in every other round, so that neither always runs
  # on the heels of the other.
  if [ $((r % 2)) -eq 1 ]; then orden=(base arbol); else orden=(arbol base); fi
  for b in "${comunes[@]}"; do
    for lado in "${orden[@]}"; do
      if [ $lado = base ]; then d=$copia; else d=$arbol; fi
      (cd "$d/build/default/bench" && "./$b" "${args[@]}" --benchmark_out="$temporal/$b.$lado.$r.json" >/dev/null 2>&1) ||
        echo "compara: $b ($lado) ended with an error in round $r" >&2
    done
  done
done

python3 - "$temporal" "$rondas" "${comunes[@]}" <<'EOF'
import json, os, statistics, sys
temporal, rondas, bancos = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
peor = False
print(f"{'case':58s} {'base':>12s} {'tree':>12s} {'ratio':>7s}")
for b in bancos:
    tiempos = {}
    for lado in ("base", "arbol"):
        for r in range(1, rondas + 1):
            f = os.path.join(temporal, f"{b}.{lado}.{r}.json")
            if not os.path.exists(f):
                continue
            try:
                datos = json.load(open(f))
            except ValueError:
                continue
            for c in datos.get("benchmarks", []):
                if c.get("run_type", "iteration") != "iteration" or c.get("error_occurred"):
                    continue
                escala = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[c.get("time_unit", "ns")]
                tiempos.setdefault(c["name"], {}).setdefault(lado, []).append(c["real_time"] * escala)
    for nombre, lados in tiempos.items():
        if "base" not in lados or "arbol" not in lados:
            continue
        mb, ma = statistics.median(lados["base"]), statistics.median(lados["arbol"])
        razon = ma / mb if mb > 0 else float("inf")
        marca = "  SLOWER" if razon > 1.15 else ""
        peor = peor or razon > 1.15
        caso = f"{b}:{nombre}"
        print(f"{caso[:58]:58s} {mb * 1e3:10.3f}ms {ma * 1e3:10.3f}ms {razon:6.2f}x{marca}")
sys.exit(1 if peor else 0)
EOF
