# The README's two commands that start TRABEX headless on the example job
# (the indented lines after "runs exactly them):"), run as they stand on a
# fresh copy of the build's drive: the build folder and the copy's place
# are put for build/test and /tmp/velk-trabex.
#
#     sh -e orden_leeme.sh SOURCE_DIR BINARY_DIR
set -e
fuente=$1
binario=$2
fresca=$(mktemp -d)
awk '/runs exactly them\):/ { f = 1; next }
     f && /^    / { print substr($0, 5); n++; next }
     f && n > 0 { exit }' "$fuente/README.md" |
  sed -e "s|\./build/test/|$binario/|g" -e "s| build/test/| $binario/|g" -e "s|/tmp/velk-trabex|$fresca/unidad|g" > "$fresca/orden.sh"
cat "$fresca/orden.sh"
test "$(wc -l < "$fresca/orden.sh")" -eq 2
sh -e "$fresca/orden.sh"
# the program opened the job: its DATOS.OBR written on the fresh drive
test -s "$fresca/unidad/C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT/DATOS.OBR"
rm -rf "$fresca"
echo terminada
