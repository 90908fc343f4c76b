#!/usr/bin/env bash
# fuzz/run.sh [seconds] [target...] - runs the fuzz targets of the readers.
#
# Every target (one a folder of fuzz/corpus/, or those named) runs for
# `seconds` (60 by default) on its seeds, with its dictionary fuzz/NAME.dict
# when there is one.  The seeds are never changed: the inputs a run finds go
# to a scratch folder, build/fuzz/salida/NAME/nuevos, beside its log and any
# crash, leak or time-out it found (crash-*, leak-*, timeout-*, oom-*).
# Build them first: cmake --preset fuzz && cmake --build --preset fuzz.
#
# FUZZ_PARALELOS  targets run at once (all by default; on a shared machine
#                 give a few)
# FUZZ_BUILD      the fuzz build folder (build/fuzz)
#
# One line a target: the inputs it ran and what it found; exit code 1 when
# any target found a fault.  A fault counts only when it comes again in a
# plain run of its input alone: build/fuzz/fuzz/fuzz_NAME <file>.
set -uo pipefail
cd "$(dirname "$0")/.."

segundos=${1:-60}
shift || true
build=$(realpath -m "${FUZZ_BUILD:-build/fuzz}")
salida="$build/salida"   # absolute: some targets change their working folder

if [ $# -gt 0 ]; then
  objetivos=("$@")
else
  objetivos=()
  for d in fuzz/corpus/*/; do objetivos+=("$(basename "$d")"); done
fi
paralelos=${FUZZ_PARALELOS:-${#objetivos[@]}}

for t in "${objetivos[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$t" ]; then
    echo "fuzz: falta $build/fuzz/fuzz_$t (cmake --build --preset fuzz)" >&2
    exit 2
  fi
done

# The drives of the targets go under a folder of this run, removed at the
# end (a target that stops on a fault cannot remove its own).
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

# A refused read leaves its blocks to the end of the run (fz_gancho.h): a
# small quarantine, and room for ten minutes of them.
export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=1:abort_on_error=0:handle_abort=1:quarantine_size_mb=64:malloc_context_size=10"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

corre() {
  local t=$1 d="$salida/$1"
  rm -rf "$d"
  mkdir -p "$d/nuevos" "$d/tmp"
  local dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="$PWD/fuzz/$t.dict")
  TMPDIR="$d/tmp" "$build/fuzz/fuzz_$t" -max_total_time="$segundos" -timeout=20 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$d/" "${dict[@]}" "$d/nuevos" "$PWD/fuzz/corpus/$t" >"$d/log" 2>&1
  echo $? >"$d/codigo"
  rm -rf "$d/tmp"
}

export -f corre
export segundos build salida
printf '%s\n' "${objetivos[@]}" | TMPDIR="$temporal" xargs -P "$paralelos" -I{} bash -c 'corre "$@"' _ {}

bien=0
mal=0
for t in "${objetivos[@]}"; do
  d="$salida/$t"
  ejecutadas=$(sed -n 's/^stat::number_of_executed_units: *//p' "$d/log" | tail -1)
  fallos=$(find "$d" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  if [ "$(cat "$d/codigo")" = 0 ] && [ "$fallos" = 0 ]; then
    echo "fuzz $t: ${ejecutadas:-0} entradas, sin fallos"
    bien=$((bien + 1))
  else
    echo "fuzz $t: ${ejecutadas:-?} entradas, FALLO (codigo $(cat "$d/codigo")), ver $d/log:"
    grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|SUMMARY' "$d/log" | sed 's/^/    /'
    ls "$d" | grep -E '^(crash|leak|timeout|oom)-' | sed "s|^|    $d/|"
    mal=$((mal + 1))
  fi
done
echo "fuzz: $bien passed, $mal failed"
[ "$mal" = 0 ]
