// brenc_cliente.h - what the patch client reads from the patch server and
// how it checks it: the index of patches, the chain that applies to the
// installed version, and the signature every patch file carries.
//
// Patch names have the exact form NNactDxy.exe (two digits, "act", a digit,
// two lower-case letters, ".exe"): such a patch takes version NN.D.x to
// NN.D.y.  A name of any other form never reaches a path.
//
// A patch file is the patch program followed by its trailer (little-endian):
//
//     offset         bytes   field
//     0              n       the program
//     n              12      magic "VELKPARCHE01"
//     n + 12         12      the patch's name, NNactDxy.exe
//     n + 24         64      Ed25519 signature over the program and the name
//     n + 88         4       uint32 trailer length, 92
//
// The signature is checked against the installation's trusted public key
// (a PEM file); a file whose trailer is missing or damaged, whose name is
// not the name asked for, or whose signature does not verify is refused.
// Only the verified program bytes are ever written to the file that runs.
//
// Records: the lists are std::vector<std::string> of the caller's; nothing
// is kept between calls.
//
// Departures:
//   - the index's form check was an assertion, after which the name the
//     server sent was made into a path; here a word of another form is
//     handed back as refused and never used, and a line longer than 1024
//     characters refuses the index instead of being read in pieces;
//   - the check of a downloaded program against the publisher the
//     installation trusts is the Ed25519 trailer above, over the program
//     and its name, so that a signed patch served under another name is
//     refused too;
//   - the download went to c:\temp\<name> as the server named it; here the
//     program is written into a private folder made afresh (mode 0700),
//     under a temporary name created exclusively, and only the verified
//     bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

#define BRENC_LARGO_NOMBRE 12
#define BRENC_MAX_LINEA 1024          // characters of an index line
#define BRENC_MAGIA "VELKPARCHE01"
#define BRENC_LARGO_FIRMA 64
#define BRENC_LARGO_COLA (12 + BRENC_LARGO_NOMBRE + BRENC_LARGO_FIRMA + 4)

/* ---------------------------------------------------------------- names and the index */

// CIERTO when n is exactly a patch name (lower case).
BOOL brenc_nombre_valido(const char *n);

typedef enum { BRENC_INDICE_BIEN = 0, BRENC_INDICE_LINEA_LARGA = 1 } brenc_indice_t;
// Reads an index: per line the first word, lower-cased; blank lines and
// those whose first non-blank character is ';' skipped; a word that is no
// patch name goes to `rechazados` (cut to 40 characters) and is skipped.
// A line longer than BRENC_MAX_LINEA refuses the whole index.
brenc_indice_t brenc_lee_indice(const char *texto, size_t largo, std::vector<std::string> *nombres,
                                std::vector<std::string> *rechazados);

/* ---------------------------------------------------------------- the chain */

// The version mask "ddactdx" of an installed version "dd.d.x"; FALSO when
// the version is not of that form.
BOOL brenc_mascara(const char *version, char mascara[8]);
// The names sorted, then walked once: a name that begins with the mask is
// taken, and the mask's letter becomes the name's target letter.
std::vector<std::string> brenc_cadena(std::vector<std::string> nombres, const char *version);
// The version a patch leads to, "NN.D.y".
std::string brenc_version_destino(const std::string &nombre);

/* ---------------------------------------------------------------- the signature */

typedef enum {
    BRENC_FIRMA_BIEN = 0,
    BRENC_FIRMA_SIN_COLA,      // no trailer, or a damaged one
    BRENC_FIRMA_OTRO_NOMBRE,   // signed for another patch
    BRENC_FIRMA_MALA,          // the signature does not verify
    BRENC_FIRMA_SIN_CLAVE      // the trusted key cannot be read
} brenc_firma_t;

// Checks a patch file's bytes against the trusted key (PEM file, Linux
// path); on success *largo_programa is the length of the program bytes.
brenc_firma_t brenc_verifica(const uint8_t *datos, size_t largo, const char *nombre_pedido, const char *clave_pem,
                             size_t *largo_programa);
// The trailer alone: the name it carries and the program's length; FALSO
// when there is none or it is damaged.
BOOL brenc_lee_cola(const uint8_t *datos, size_t largo, char nombre[BRENC_LARGO_NOMBRE + 1], size_t *largo_programa);

/* ---------------------------------------------------------------- files */

// A new private folder (mode 0700) under `carpeta` (Linux path): its path,
// "" when it cannot be made.
std::string brenc_carpeta_privada(const char *carpeta);
// Writes bytes to `nombre` (a patch name, checked) in the private folder:
// a new temporary file (created exclusively, mode 0700, no link followed),
// flushed and renamed into place.  FALSO, nothing left, on any failure.
BOOL brenc_graba_programa(const std::string &carpeta, const char *nombre, const uint8_t *datos, size_t largo);
