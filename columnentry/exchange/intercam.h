// intercam.h - line-oriented text interchange files.
//
// An interchange definition (intercambio_t) has a name, a version and an
// ordered list of record types (registro_t), each with a key and a fixed
// number of fields.  A writer builds records (dato_registro_t) in memory
// field by field and writes the file; a reader loads a file into the same
// structure, which checks the version line, the keys and the field counts,
// and then hands out typed values field by field.  All values travel as
// text.  The definition owns its record types, their records and all their
// texts; intc_libera frees the whole tree.  A list given by intc_filtra_datos
// shares the records and owns only itself (intc_libera_lista).
//
// The file, one record a line:
//
//   ~VERSION|BRALDEN Espacial|1|      the first line written: name, version
//   ~GRUPO|1|A|3|                     key, then every field followed by "|"
//   anything not beginning with "~"   ignored (comments, blank lines)
//
// A record of N fields has N + 1 bars; text after the last bar is ignored.
// There is no escaping: a bar inside a text is written as a blank.  Texts
// are kept in the OEM code page and travel in the ANSI one; unsigned
// numbers as "%hu", reals as "%g", characters as "%c", logicals "S"/"N".
// Lines are written with CR LF and read with CR LF or LF; a final Ctrl-Z
// ends the text.  Field positions are counted from 0 after the key; record
// lines from 1 (0 for a record built in memory).
//
// Reports (intc_aviso) are the environment catalog's messages: 2283 with
// the line and the text, or 2284 with the text alone.
//
// Faults mended:
//   - A line of 2048 characters or more ended the program in the line
//     reader; here the file is refused with message 2297 naming the file
//     and the line.
//   - An unsigned field scanned with "%hu" wrapped a value above 65535 (or
//     a negative one) into range; here such a field is a scan failure
//     (2286), and the numbers of checks and filters are compared whole, so
//     70000 is out of range (2294) rather than 4464.
//   - A line beginning with "~" without a bar had no rule; here the file
//     is refused at that line with message 2287 (expected 1 field at least,
//     0 found).
//   - A missing file ended the program; here it is message 235 of the
//     environment and the read fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

#define INTC_TAM_LINEA 2048   // a line is shorter than this
#define INTC_TAM_AVISO 512    // a report's text, terminator included

typedef struct {
    uint32_t linea;                   // 1-based file line; 0 built in memory
    std::vector<std::string> campos;  // the field texts, as in the file
} dato_registro_t;

typedef struct {
    std::string nombre;               // the key
    uint16_t numCampos;
    std::vector<dato_registro_t *> filas;   // owned, in file or insertion order
} registro_t;

typedef struct intercambio_t {
    std::string nombre;               // the name the VERSION line carries
    uint16_t version;                 // written, and the newest read
    std::vector<registro_t *> registros;    // owned, in writing order
    BOOL hay_datos;
} intercambio_t;

typedef std::vector<dato_registro_t *> intc_lista_t;   // shares the records

// ---- building and writing
intercambio_t *intc_crea(const char *nombre, uint16_t version);
void intc_define_registro(intercambio_t *intercambio, const char *nombre, uint16_t numCampos);
// The type of that key (any case); the key must be defined.
registro_t *intc_registro(const intercambio_t *intercambio, const char *nombre);
dato_registro_t *intc_nuevo_dato(intercambio_t *intercambio, registro_t *registro);
void intc_anyade_texto(dato_registro_t *dato, const char *texto);   // NULL: empty
void intc_anyade_ushort(dato_registro_t *dato, uint16_t valor);
void intc_anyade_real(dato_registro_t *dato, double valor);
void intc_anyade_caracter(dato_registro_t *dato, char c);
void intc_anyade_logico(dato_registro_t *dato, BOOL b);
// The whole file, replacing an old one safely; requires hay_datos.
void intc_graba_fichero(const char *fichero, const intercambio_t *intercambio);
void intc_libera(intercambio_t *intercambio);

// ---- reading
// CIERTO when read and accepted (requires hay_datos FALSO).
BOOL intc_lee_fichero(const char *fichero, intercambio_t *intercambio);
uint32_t intc_num_datos(const registro_t *registro);
dato_registro_t *intc_dato(const registro_t *registro, uint32_t i);
// Field readers: vacio NULL makes an empty field an error (2285); given,
// an empty field sets it and leaves the value alone.
BOOL intc_lee_campo(const registro_t *registro, uint32_t i, uint16_t campo, const char *formato, void *valor,
                    BOOL *vacio);
BOOL intc_lee_ushort(const registro_t *registro, uint32_t i, uint16_t campo, uint16_t *valor, BOOL *vacio);
BOOL intc_lee_real(const registro_t *registro, uint32_t i, uint16_t campo, double *valor, BOOL *vacio);
BOOL intc_lee_caracter(const registro_t *registro, uint32_t i, uint16_t campo, char *valor, BOOL *vacio);
BOOL intc_lee_logico(const registro_t *registro, uint32_t i, uint16_t campo, BOOL *valor, BOOL *vacio);
// A new text (cad_libera) in the OEM code page, cut to longMax (0: no
// limit) with warning 2324.
BOOL intc_lee_texto(const registro_t *registro, uint32_t i, uint16_t campo, uint16_t longMax, char **texto,
                    BOOL *vacio);

// ---- checks
BOOL intc_comprueba_num_datos(const intercambio_t *intercambio, const char *nombre, uint32_t n);
BOOL intc_comprueba_numeracion(const intercambio_t *intercambio, const char *nombre, uint16_t campo, uint32_t base,
                               uint32_t n);
// valorFiltro -1: every record.
intc_lista_t *intc_filtra_datos(const intercambio_t *intercambio, const char *nombre, uint16_t campoFiltro,
                                int32_t valorFiltro);
void intc_libera_lista(intc_lista_t *lista);
BOOL intc_comprueba_numeracion_filtrada(const intercambio_t *intercambio, const char *nombre, uint16_t campoFiltro,
                                        int32_t valorFiltro, uint16_t campo, uint32_t base, uint32_t n);
BOOL intc_comprueba_numeracion_dos_registros(const intercambio_t *intercambio, const char *nombre1,
                                             const char *nombre2, uint16_t campoFiltro, int32_t valorFiltro,
                                             uint16_t campo, uint32_t base, uint32_t n);
// The numbering check over a list of records already filtered (a reader's
// own index), its messages naming etiqueta.
BOOL intc_comprueba_numeracion_lista(const intc_lista_t &lista, const char *etiqueta, uint16_t campo, uint32_t base,
                                     uint32_t n);
// The decimal integer prefix of a field (0 without digits), whole.
uint32_t intc_numero_campo(const dato_registro_t *dato, uint16_t campo);

// ---- reports: the text made from formato and its arguments (at most
// INTC_TAM_AVISO - 1 characters) shown in message 2283 of the environment
// with the line when linea is above 0, else in message 2284.  Always
// FALSO, the failure the caller returns.
BOOL intc_aviso(uint32_t linea, const char *formato, ...);
