// rigalma.cpp - the web-stiffener record and its block (versions 0 and 1).
//
// Departure: a block of an unknown version, or a spacing that breaks the
// record's rule, was an internal error or an assertion and then read on;
// here it is the file's read error.
#define MODULO_FUENTE "rigalma (PIEZAMET)"

#include "rigalma.h"

#include <cmath>

#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Creates, checks, compares, copies and streams the record that says whether a section has web
// stiffeners and at what spacing. One rule ties the two fields, and this predicate holds it.
// rigalma_integridad asserts it on records in memory, while rigalma_lee applies it to values from
// a file before a record exists. rigalma_graba and rigalma_lee must keep the same field order.
static bool valido(BOOL con_rigidizadores, double separacion_rig)
{
    if (con_rigidizadores != CIERTO && con_rigidizadores != FALSO) return false;
    // With stiffeners 2.5 passes and 0 fails; without them only 0 passes. A NaN fails both
    // comparisons.
    return con_rigidizadores ? separacion_rig >= 0.0001 && separacion_rig <= 100. : fabs(separacion_rig) < 0.0000001;
}

rigidizadores_t *rigalma_crea(BOOL con_rigidizadores, double separacion_rig)
{
    rigidizadores_t *r = (rigidizadores_t *)mem_calloc(1, sizeof(rigidizadores_t));
    r->con_rigidizadores = con_rigidizadores;
    r->separacion_rig = separacion_rig;
    // The result is not used: the record is returned even when the check fails.
    rigalma_integridad(r);
    return r;
}

BOOL rigalma_integridad(const rigidizadores_t *rigidizadores)
{
    ASERTO_PUNTERO(rigidizadores);
    if (rigidizadores == NULL) return FALSO;
    const bool bien = valido(rigidizadores->con_rigidizadores, rigidizadores->separacion_rig);
    // The branch only picks the assertion text; the result is the same.
    if (rigidizadores->con_rigidizadores)
        ASERTO_TEXTO(bien, "rigidizadores->separacion_rig >= .0001 && rigidizadores->separacion_rig <= 100.");
    else
        ASERTO_TEXTO(bien, "fabs(rigidizadores->separacion_rig) < .0000001");
    return bien ? CIERTO : FALSO;
}

void rigalma_libera(rigidizadores_t *rigidizadores)
{
    if (rigidizadores == NULL) return;
    rigalma_integridad(rigidizadores);
    mem_free(rigidizadores);
}

BOOL rigalma_iguales(const rigidizadores_t *rigidizadores1, const rigidizadores_t *rigidizadores2)
{
    // NULL on either side, even on both, gives FALSO.
    if (!rigalma_integridad(rigidizadores1) || !rigalma_integridad(rigidizadores2)) return FALSO;
    if (rigidizadores1->con_rigidizadores != rigidizadores2->con_rigidizadores) return FALSO;
    if (!rigidizadores1->con_rigidizadores) return CIERTO;
    // 1.00000 and 1.00005 count as equal, 1.000 and 1.001 do not.
    return fabs(rigidizadores1->separacion_rig - rigidizadores2->separacion_rig) <= 0.0001 ? CIERTO : FALSO;
}

rigidizadores_t *rigalma_copia(const rigidizadores_t *rigidizadores)
{
    if (rigidizadores == NULL) return NULL;
    rigalma_integridad(rigidizadores);
    return rigalma_crea(rigidizadores->con_rigidizadores, rigidizadores->separacion_rig);
}

void rigalma_graba(const rigidizadores_t *rigidizadores, FILE *fichero)
{
    // The presence flag is written for NULL too, since rigalma_lee reads it first to decide
    // whether a block follows.
    bin_graba_bool(rigidizadores != NULL ? CIERTO : FALSO, fichero);
    if (rigidizadores == NULL) return;
    rigalma_integridad(rigidizadores);
    bin_graba_byte(RIGALMA_VERSION, fichero);
    bin_graba_bool(rigidizadores->con_rigidizadores ? CIERTO : FALSO, fichero);
    bin_graba_double(rigidizadores->separacion_rig, fichero);
}

rigidizadores_t *rigalma_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    const BYTE version = bin_lee_byte(fichero);
    if (version > RIGALMA_VERSION) vio_error_lectura(fichero);
    const BOOL con = version == 0 ? CIERTO : bin_lee_bool(fichero);   // version 0: stiffeners implied
    const double separacion = bin_lee_double(fichero);
    // Checked before rigalma_crea, so bad file data is a read error, not an assertion.
    if (!valido(con, separacion)) vio_error_lectura(fichero);
    return rigalma_crea(con, separacion);
}

const double *rigalma_separacion(const rigidizadores_t *rigidizadores)
{
    if (!rigalma_integridad(rigidizadores)) return NULL;
    // The pointer leads into the record and is valid only while the record lives.
    return rigidizadores->con_rigidizadores ? &rigidizadores->separacion_rig : NULL;
}
