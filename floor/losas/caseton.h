// caseton.h - waffle domes (casetones): the dome type record, its weights and
// concrete volume, and its dome file ".CAS".
//
// A dome type names the geometry of one grid module of a waffle slab; waffle
// and drop panels refer to it by name.  The record (caseton_t) owns nothing;
// copy is a byte copy.  Lengths in m, weights in t/m2, the unit weight of
// reinforced concrete 2.5 t/m3.  Directions are given as 'x'/'X' or 'y'/'Y';
// with igual_xy set every 'Y' query answers the 'X' data.  recup indices are
// 1-based.
//
// Dome file: INI form, one file a type, named from the first 8 characters of
// the type name (a character outside the valid set gets its high bit set)
// and ".CAS"; the library copy in "/USR/VELK/RETICULA/DATOS/", the job's copy
// in the job's data folder (made from the library copy the first time it is
// read).  Texts in code page 850 (0xA2 is the accented o):
//
//   [Definici\xA2n de Caset\xA2n (V92)]
//   Descripci\xA2n=<text>
//   Tipo Forjado=Recuperable | Perdido
//   Igual en x e y=Si | No
//   Num. Piezas=%g    Peso Propio=%g    Capa Compresi\xA2n=%g
//   Canto Forjado=%g  Volumen=%g
//   for x then y:  Ancho Nervio %c, Entreeje %c, Recup. H1 %c, Recup. V1 %c,
//                  Recup. H2 %c, Recup. V2 %c, Recup. H3 %c, Recup. V3 %c,
//                  Recup. H4 %c
//
// Departures from the design, each a fault mended:
//   - the name and description setters copied 9 and 40 bytes and could leave
//     the text unterminated; here they keep at most 8 and 39 characters and
//     always terminate;
//   - the writer asserted "FichAbierto != NULL" and went on when the file
//     could not be created; here it reports it and answers FALSO, and the
//     file is replaced crash-safe (written aside, then renamed), CRLF.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct progreso_t;

#define CAS_TAM_NOMBRE 9          // 8 characters and the terminator
#define CAS_TAM_DESCRIPCION 40
#define CAS_BIBLIOTECA "/USR/VELK/RETICULA/DATOS/"

typedef struct cas_direccion_t {
    double entreeje;       // grid spacing, at most 2
    double ancho_nervio;   // rib width, at most entreeje
    double recup_v[3];
    double recup_h[4];
} cas_direccion_t;

typedef struct caseton_t {
    char nombre[CAS_TAM_NOMBRE];
    char descripcion[CAS_TAM_DESCRIPCION];
    char tipo;              // 'R' recoverable, 'P' lost
    int8_t igual_xy;
    int8_t num_piezas;
    double peso_propio;
    double capa_compresion;
    double canto;           // at most 2
    cas_direccion_t datos[2];   // 'X', 'Y'
    double volumenHormigon; // m3/m2
} caseton_t;

/* ---------------------------------------------------------------- the record */

caseton_t *cas_crea(void);                      // all zero
caseton_t *cas_copia(const caseton_t *cas);
void cas_libera(caseton_t *cas);
const char *cas_nombre(const caseton_t *cas);
const char *cas_descripcion(const caseton_t *cas);
char cas_tipo(const caseton_t *cas);
int8_t cas_igual_xy(const caseton_t *cas);
int8_t cas_num_piezas(const caseton_t *cas);
double cas_peso_propio(const caseton_t *cas);
double cas_capa_compresion(const caseton_t *cas);
double cas_canto(const caseton_t *cas);
double cas_entreeje(char dir, const caseton_t *cas);
double cas_ancho_nervio(char dir, const caseton_t *cas);
double cas_recup_v(int i, char dir, const caseton_t *cas);
double cas_recup_h(int i, char dir, const caseton_t *cas);
char cas_direccion_datos(char dir, const caseton_t *cas);   // 'X' when igual_xy

// Setters: the new value first, the old value returned.
void cas_asigna_nombre(const char *nombre, caseton_t *cas);
void cas_asigna_descripcion(const char *texto, caseton_t *cas);
char cas_asigna_tipo(char tipo, caseton_t *cas);
int8_t cas_asigna_igual_xy(int8_t igual, caseton_t *cas);
int8_t cas_asigna_num_piezas(int8_t num, caseton_t *cas);
double cas_asigna_peso_propio(double v, caseton_t *cas);
double cas_asigna_capa_compresion(double v, caseton_t *cas);
double cas_asigna_canto(double v, caseton_t *cas);
double cas_asigna_entreeje(double v, char dir, caseton_t *cas);
double cas_asigna_ancho_nervio(double v, char dir, caseton_t *cas);
double cas_asigna_recup_v(double v, int i, char dir, caseton_t *cas);
double cas_asigna_recup_h(double v, int i, char dir, caseton_t *cas);

/* ---------------------------------------------------------------- weights and volume */

// The weight of a solid slab of the dome's depth and that of the ribbed floor.
void cas_pesos(const caseton_t *cas, double *peso_macizo, double *peso_minimo);
double cas_volumen(const caseton_t *cas);
void cas_asigna_volumen(double v, caseton_t *cas);

/* ---------------------------------------------------------------- the dome file */

// New string: the file name of a type name ("<8 chars>.CAS").
char *cas_nombre_fichero(const char *nombre);
// New string: the path of the dome file: the job's copy when a job is open
// and the library is not asked for, else the library's.
char *cas_ruta_fichero(const char *nombre, BOOL de_biblioteca);
// New record read from the dome file.  A type in neither the job nor the
// library ends the program (exit code 4) after its message.
caseton_t *cas_lee_fichero(const char *nombre, struct progreso_t *progreso, BOOL de_biblioteca);
// Writes the dome file (nombre NULL: the record's name); FALSO, reported,
// when it cannot be written.
BOOL cas_graba_fichero(const caseton_t *cas, const char *nombre, BOOL en_biblioteca);

// Depth of the dome type named (m); *capa (may be NULL) its topping (m).  0,
// *capa unchanged, when the type is in neither the job nor the library.  ctx
// is the caller's progress record.
double cas_canto_caseton(void *ctx, const char *nombre, double *capa);
// The concrete volume per square metre of the dome named (0 when it is in
// neither the job nor the library).
double cas_volumen_caseton(void *ctx, const char *nombre);
