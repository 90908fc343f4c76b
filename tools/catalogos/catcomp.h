// catcomp.h - the catalog compiler's core: catalog sources to catalog files.
//
// A catalog source is UTF-8 text, one numbered text a line:
//
//     <number><TAB><text>
//
// Blank lines and lines that start with "//" are skipped; CRLF and LF line
// ends are both read, and a UTF-8 byte-order mark and a final Ctrl-Z are
// dropped.  The number is decimal, 0 to 65534, in any order, each at most
// once.  Inside the text "\n" is a line feed, "\t" a tab, "\\" a backslash
// and "\xHH" the raw byte HH (the style codes of the display engine, for
// example); any other backslash is an error.  Characters are converted to
// the OEM code page (850); a character that page lacks is an error.
//
// The catalog file: the count N (one past the highest number) as a 32-bit
// little-endian integer, then N records {a zero byte, the length as a 16-bit
// little-endian integer, the bytes without terminator}; a number without a
// text gets an empty record.
//
// Errors are texts "<source>:<line>: <reason>".  Nothing here owns memory
// beyond the std::string and std::vector results the caller keeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// --- compiling ---
// Compiles the source text `fuente` (nombre names it in errors) into
// *catalogo.  On an error returns false, with the reason in *error.
bool catc_compila(const std::string &fuente, const std::string &nombre,
                  std::vector<uint8_t> *catalogo, std::string *error);
// Reads the file `fuente` and writes the catalog `salida` through a
// temporary file in the same folder renamed over it.  On an error returns
// false with the reason in *error and leaves no file under `salida`.
bool catc_compila_fichero(const char *fuente, const char *salida, std::string *error);
