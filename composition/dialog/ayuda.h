// ayuda.h - the names of the composition's output files: the composition's
// name as the folder its files go to, and a file of a numbered series.
//
// Departures, each a fault mended (unsafe input in a path):
//   - the composition's name, which names the output folder inside the
//     peripheral's DXF directory, was asserted to 1..49 characters and
//     taken as it came: "..", a drive or a name holding separators could
//     build a folder outside the output directory, which was then created
//     with every missing parent.  A name is now taken only when it is 1 to
//     49 characters of one or more valid base names parted by "/" or "\"
//     (the plans run names its compositions "<base>/<job>"): no empty part,
//     no "." or "..", no drive; anything else is refused before any folder
//     is made;
//   - a file name of the series is built only when the prefix is a valid
//     base name and the prefix and the number fit the 8 characters of a
//     name (the number at most 4 digits); otherwise "" and nothing is sent.
#pragma once

#include <cstdint>
#include <string>

#include "plat_base.h"

#define AYUDA_MAX_NOMBRE 49

// Whether the composition's name may name the output folder (see above).
BOOL ayuda_nombre_composicion_valido(const char *nombre);
// directorio/prefijo<numero>.ext, or "" when it cannot be such a name.
std::string ayuda_nombre_fichero(const std::string &directorio, const char *prefijo, uint32_t numero,
                                 const char *ext);
