#!/usr/bin/env bash
# ejecuta_leeme.sh - run every command of the README exactly as written, in
# order, in one shell, from the checkout's root.
#
#     bash tools/leeme/ejecuta_leeme.sh
#
# A command of the README is an indented line that starts with "$ "; every
# other indented line (the output shown, code, profiles) is not run.  Two
# commands are checked instead of run:
#   - the set-up line (apt-get ... install -y PACKAGES): its packages are
#     .ci/packages, and each is installed;
#   - the test command: it is the line .ci/run itself runs.
# A command that opens windows (VELK_VENTANAS=x11) runs as a person would
# run it on the display the earlier commands gave (the README starts a
# virtual one); a watcher stands for the person: once the program's window
# is on the screen it presses Alt+F4, then Return for the exit question,
# until the program ends.  Every command must end with code 0.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
cd "$raiz"

mapfile -t ordenes < <(sed -n 's/^    \$ //p' README.md)
if [ ${#ordenes[@]} -eq 0 ]; then
  echo "README.md: no command found" >&2
  exit 1
fi

falla() { echo "README: $1" >&2; exit 1; }

# Stand for the person at the screen until PID ends: once the program's
# window is up, Alt+F4 on it, then Return for the exit question it asks (the
# suite draws its boxes inside its one window); again until it has ended.
cierra_ventanas() {
  local pid=$1 i ventana
  for i in $(seq 1 120); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 2
    ventana=$(xdotool search --onlyvisible --name . 2>/dev/null | head -1)
    [ -n "$ventana" ] || continue
    xdotool windowfocus --sync "$ventana" mousemove --window "$ventana" 400 300 >/dev/null 2>&1
    xdotool keydown alt sleep 0.2 key F4 sleep 0.2 keyup alt >/dev/null 2>&1
    sleep 1
    xdotool key Return >/dev/null 2>&1
  done
  echo "README: the program on the screen did not end" >&2
  kill "$pid" 2>/dev/null
}

n=0
for orden in "${ordenes[@]}"; do
  n=$((n + 1))
  echo "README [$n]: $orden"
  case "$orden" in
    "apt-get update && apt-get install -y "*)
      paquetes=${orden#*install -y }
      esperados=$(tr -s ' \n' '\n' < .ci/packages | sed '/^$/d' | sort)
      dados=$(echo "$paquetes" | tr -s ' ' '\n' | sed '/^$/d' | sort)
      [ "$esperados" = "$dados" ] || falla "the set-up line's packages are not .ci/packages"
      for p in $dados; do
        dpkg -s "$p" >/dev/null 2>&1 || falla "package $p of the set-up line is not installed"
      done
      continue ;;
    "cmake --preset test && "*)
      grep -qxF "$orden" .ci/run || falla "the test command is not the one .ci/run runs"
      continue ;;
  esac
  if [[ "$orden" == *"VELK_VENTANAS=x11"* ]]; then
    [ -n "${DISPLAY:-}" ] || falla "a command on a screen comes before any display"
    eval "$orden" &
    pid=$!
    cierra_ventanas "$pid" &
    vigia=$!
    wait "$pid"
    codigo=$?
    kill "$vigia" 2>/dev/null
    wait "$vigia" 2>/dev/null
  else
    eval "$orden"
    codigo=$?
  fi
  [ "$codigo" -eq 0 ] || falla "command $n ended with code $codigo: $orden"
done
# What the README's own commands started in the background (the virtual
# screen) ends with this run.
jobs -p | xargs -r kill 2>/dev/null
echo "README: ${n} commands, all ended with code 0"
