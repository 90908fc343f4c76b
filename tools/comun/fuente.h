// fuente.h - what the suite's source compilers share: decoding the texts of a
// UTF-8 source into OEM bytes, and reading a source and writing a compiled file.
//
// A text is decoded character by character: the escapes \n \t \\ and \xHH
// give their byte, and every other UTF-8 character is converted on its own
// through the platform's code-page tables, so that a character the OEM page
// lacks is caught and named instead of becoming the substitute '?'.  What a
// compiler admits beyond that (a quoted text and its \" escape, a zero byte,
// control characters) it says in its rules.
//
// The paths are paths of the build machine, not the suite's drive paths, so
// the files are opened directly.  A compiled file is written crash-safely:
// to a temporary file in the same folder, synced, then renamed over the name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------- texts

typedef struct {
    bool entre_comillas;   // the text ends at an unescaped '"', and \" is its escape
    bool admite_nulo;      // \x00 is a byte of the text
    bool admite_control;   // bytes below 0x20 may stand in the text as they are
} fte_reglas_t;

// printf into a std::string (cut at 1023 characters).
std::string fte_formatea(const char *formato, ...) __attribute__((format(printf, 1, 2)));

// Decodes the text of `t` from *i: to its end, or past its closing quote when
// the rules say it is quoted (*i is left there).  False with the reason.
bool fte_decodifica(const std::string &t, size_t *i, const fte_reglas_t &reglas, std::string *oem,
                    std::string *motivo);

// ---------------------------------------------------------------- files

// The whole file; false with "<ruta>: no se puede abrir (...)" or a read error.
bool fte_lee_fichero(const char *ruta, std::string *datos, std::string *error);

// Writes `bytes` as `salida` (mode 0644) crash-safely; false with the reason,
// leaving whatever `salida` was.
bool fte_escribe_fichero(const char *salida, const std::vector<uint8_t> &bytes, std::string *error);
