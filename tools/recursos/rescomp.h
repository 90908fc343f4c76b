// rescomp.h - the resource compiler's core: resource sources to resource
// files and back.
//
// A resource file is records one after another, with no file header, no
// index and no padding.  Each record is an 8-byte little-endian header and
// its body:
//
//     offset 0  int16   tipo       0 MENU, 1 DIALOGO, 2 STRING, 3 ICONO
//     offset 2  int16   id         number of the record within its kind
//     offset 4  int16   num        items, strings, entries, or icon side
//     offset 6  uint16  longitud   bytes of the body that follows
//
// Bodies (texts are NUL-terminated bytes in the OEM code page 850):
//   DIALOGO  title, colortit (1), colfondo (1), then `num` items:
//            kind (1, signed); ref (int16) for kinds 7 and 8, else text;
//            fila, columna, b3, b4 (1 byte each, signed); for kind 10 also
//            ncols (1) and ncols columns {titulo, ancho (1), tipo (1),
//            estado (1), formato}.
//   STRING   `num` texts.
//   MENU     four colour bytes, then `num` entries {texto, estado (1),
//            valor1 (int16), valor2 (int16)}.
//   ICONO    `num` rows of num/8 bytes, bit 7 of the first byte leftmost.
//
// The source is UTF-8 text, one statement a line (data/recursos/LEEME.txt
// tells the format); the listing turns a resource file back into such a
// source, so source -> file -> source gives the same records.
//
// Errors are texts "<source>:<line>: <reason>"; nothing here owns memory
// beyond the std::string and std::vector results the caller keeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum { RESC_MENU = 0, RESC_DIALOGO = 1, RESC_STRING = 2, RESC_ICONO = 3 };
#define RESC_TAM_CABECERA 8

// --- compiling ---
// Compiles the source text `fuente` (nombre names it in errors) into the
// bytes of a resource file.  On an error returns false with the reason.
bool resc_compila(const std::string &fuente, const std::string &nombre,
                  std::vector<uint8_t> *fichero, std::string *error);
// Reads the file `fuente` and writes the resource file `salida` through a
// temporary file in the same folder renamed over it; on an error returns
// false with the reason and leaves no file under `salida`.
bool resc_compila_fichero(const char *fuente, const char *salida, std::string *error);

// --- listing ---
// Turns the bytes of a resource file (nombre names it in errors) back into
// a source.  A damaged record (a body that runs past the end of the file, a
// count or a text past its body) is an error naming the record.
bool resc_lista(const std::vector<uint8_t> &fichero, const std::string &nombre,
                std::string *fuente, std::string *error);
bool resc_lista_fichero(const char *fichero, std::string *fuente, std::string *error);
