// errvig.h - beam error kinds and their severities.
//
// The beam design reports its problems as error kinds 1 to 68; the beam
// options carry a list that gives each listed kind a severity.  A kind not
// in the list is serious (ERRVIGA_GRAVE).
//
// Record errvigas_t (owned by its creator, freed with errvig_libera):
//   numErrores   16-bit count
//   error        array of numErrores entries in insertion order, NULL
//                exactly when numErrores is 0; each kind listed once:
//                  tipoError  32-bit severity (ERRVIGA_*)
//                  indError   kind, a signed byte 0 to CHAR_MAX
// The default list holds 64 entries in the order of the default table
// (the order of the beam option files); kinds 1, 2, 45 and 47 are not in
// it.  Some defaults are slight for design code 5 of the international
// settings and serious for the others.
//
// Texts of the kinds come from the floor catalog UNIDIR; two-part texts are
// a format into which a second text (#343# or #344#) is put.
#pragma once

#include <cstdint>

#define ERRVIGA_NO    0
#define ERRVIGA_LEVE  1
#define ERRVIGA_GRAVE 2

#define ERRVIG_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"

typedef struct {
    int32_t tipoError;
    signed char indError;
} errviga_t;

typedef struct {
    uint16_t numErrores;
    errviga_t *error;
} errvigas_t;

errvigas_t *errvig_crea_defecto(void);
void errvig_libera(errvigas_t *errvigas);
uint16_t errvig_numero_errores(const errvigas_t *errvigas);
int errvig_indError_pos(uint16_t pos, const errvigas_t *errvigas);
int32_t errvig_tipoError_pos(uint16_t pos, const errvigas_t *errvigas);
// Sets the severity of a listed kind, or appends the kind at the end.
void errvig_asigna(int indError, int32_t tipoError, errvigas_t *errvigas);
int32_t errvig_tipo_error(int indError, const errvigas_t *errvigas);
// New string naming the kind (free with cad_libera); NULL for kind 45.
char *errvig_texto(int indError, int variante);
