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
//     name (the number at most 4 digits); otherwise "" and nothing is sent;
//   - "#676#" answered yes (or asked not at all) deleted every file of the
//     folder with the extension before the run, so a stopped or failed run
//     left neither the old output nor the new, and files not of the series
//     went too: the earlier files of the series' own form (SSSSNNNN.ext)
//     are only marked; a marked name counts as free for the run, a new
//     file takes its place only when it is whole, and ayuda_termina_serie,
//     called once the run sent every sheet, removes the marked files that
//     no new one replaced; no other file is ever removed;
//   - every one of the 10 000 series of a folder in use was an assertion
//     (a carry out of the first digit): the run is refused naming the
//     folder;
//   - a folder that could not be created is "#828#" with the path, and
//     nothing is sent (never the drive itself).
//
// Output names of a run: <directory>/<composition>/SSSSNNNN.ext, SSSS the
// series, NNNN the file, both of four decimal digits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

#define AYUDA_MAX_NOMBRE 49

// Whether the composition's name may name the output folder (see above).
BOOL ayuda_nombre_composicion_valido(const char *nombre);
// directorio/prefijo<numero>.ext, or "" when it cannot be such a name.
std::string ayuda_nombre_fichero(const std::string &directorio, const char *prefijo, uint32_t numero,
                                 const char *ext);

// The names of one run of output files.
typedef struct ayuda_serie_t {
    std::string carpeta;                 // <directory>/<composition>
    std::string ext;
    uint32_t serie = 0, numero = 0;      // of the last name given
    std::vector<std::string> marcados;   // earlier files of the series' form, removed when the run is whole
    std::vector<std::string> dados;      // the names given so far
} ayuda_serie_t;

// carpeta/SSSSNNNN.ext
std::string ayuda_nombre_serie(const std::string &carpeta, uint32_t serie, uint32_t numero, const std::string &ext);
// The folder of the run (made when missing) and its first free series:
// 1 the folder holds no file of series 0000 (series 0), 0 earlier outputs
// (the first free series), 2 refused (said: a name that may not name the
// folder, a folder that cannot be made, no free series).
int ayuda_primer_nombre(const char *nombreobra, const char *ext, const char *directorio, ayuda_serie_t *s);
// The first name of a run: with earlier outputs, unless sin_preguntar,
// "#676#" asks whether they are to be replaced: no takes the free series,
// yes (or sin_preguntar) series 0 with the earlier files marked.  1 go on
// with *nombre, 0 give up.
int ayuda_nombre_salida(int16_t sin_preguntar, const char *nombre_obra, const char *ext, const char *directorio,
                        ayuda_serie_t *s, std::string *nombre);
// The same with the answer about earlier outputs given: AYUDA_PREGUNTAR
// asks "#676#", AYUDA_CONSERVAR takes the free series, AYUDA_SUSTITUIR
// series 0 with the earlier files marked.
enum { AYUDA_PREGUNTAR = -1, AYUDA_CONSERVAR = 0, AYUDA_SUSTITUIR = 1 };
int ayuda_nombre_salida_con(int16_t respuesta, const char *nombre_obra, const char *ext, const char *directorio,
                            ayuda_serie_t *s, std::string *nombre);
// The next name of the run: the file number plus one (9999 wraps to 0)
// until a name is free (not there, or marked); 0 when none is within 9999
// steps.
int ayuda_siguiente_nombre(ayuda_serie_t *s, std::string *nombre);
// The run sent every sheet: the marked files that no name of the run
// replaced are removed.
void ayuda_termina_serie(ayuda_serie_t *s);
