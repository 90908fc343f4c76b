// losahorm.cpp - the concrete slab record of a composite member and its block.
//
// Departure: a block of another version, or values out of their bounds,
// was an assertion and then read on; here it is the file's read error.
#define MODULO_FUENTE "losahorm (PIEZAMET)"

#include "losahorm.h"

#include <cmath>

#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// A thickness limit of 1.0 therefore accepts anything below 1.0001. The same slack lets the
// effective width exceed the full width by less than 1e-4.
#define HOLGURA 1e-4   // slack beyond every bound

// Both comparisons are strict, and a NaN fails them, so it counts as out of range. With bounds
// 0.05 and 1.0, 0.04995 passes and 0.0498 does not.
static bool entre(double v, double minimo, double maximo) { return v > minimo - HOLGURA && v < maximo + HOLGURA; }

// Tests the rules without raising any assertion, which lets losahorm_lee use it on values that
// come from a file. losahorm_integridad asserts the same conditions one by one, so a changed rule
// must be changed in both.
static bool valida(const losahorm_t *l)
{
    // The full width has no limits of its own: it shares those of the effective width and must
    // also not fall below it.
    return entre(l->ancho, losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX) &&
           entre(l->ancho_efectivo, losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX) &&
           l->ancho > l->ancho_efectivo - HOLGURA && entre(l->espesor, losahorm_ESPESOR_MIN, losahorm_ESPESOR_MAX) &&
           entre(l->distancia_al_perfil, losahorm_DISTANCIA_AL_PERFIL_MIN, losahorm_DISTANCIA_AL_PERFIL_MAX) &&
           entre(l->fraccion_accion_compuesta, losahorm_FRACCION_ACCION_COMPUESTA_MIN,
                 losahorm_FRACCION_ACCION_COMPUESTA_MAX);
}

// The result of the check is not used: values outside the rules are still stored and the record is
// returned. The caller owns it and releases it with losahorm_libera.
losahorm_t *losahorm_crea(double ancho, double ancho_efectivo, double espesor, double distancia_al_perfil,
                          double fraccion_accion_compuesta)
{
    losahorm_t *l = (losahorm_t *)mem_calloc(1, sizeof(losahorm_t));
    l->ancho = ancho;
    l->ancho_efectivo = ancho_efectivo;
    l->espesor = espesor;
    l->distancia_al_perfil = distancia_al_perfil;
    l->fraccion_accion_compuesta = fraccion_accion_compuesta;
    losahorm_integridad(l);
    return l;
}

// One assertion per rule shows which of them failed; the value returned comes from valida, which
// tests them all again.
BOOL losahorm_integridad(const losahorm_t *losa)
{
    ASERTO_PUNTERO(losa);
    if (losa == NULL) return FALSO;
    ASERTO(entre(losa->ancho, losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX));
    ASERTO(entre(losa->ancho_efectivo, losahorm_ANCHO_EFECTIVO_MIN, losahorm_ANCHO_EFECTIVO_MAX));
    ASERTO(losa->ancho > losa->ancho_efectivo - HOLGURA);
    ASERTO(entre(losa->espesor, losahorm_ESPESOR_MIN, losahorm_ESPESOR_MAX));
    ASERTO(entre(losa->distancia_al_perfil, losahorm_DISTANCIA_AL_PERFIL_MIN, losahorm_DISTANCIA_AL_PERFIL_MAX));
    ASERTO(entre(losa->fraccion_accion_compuesta, losahorm_FRACCION_ACCION_COMPUESTA_MIN,
                 losahorm_FRACCION_ACCION_COMPUESTA_MAX));
    return valida(losa) ? CIERTO : FALSO;
}

void losahorm_libera(losahorm_t *losa) { mem_free(losa); }

// Two NULL records are not equal: either one being NULL, or breaking a rule, gives FALSO before
// any value is compared.
BOOL losahorm_iguales(const losahorm_t *losa1, const losahorm_t *losa2)
{
    if (!losahorm_integridad(losa1) || !losahorm_integridad(losa2)) return FALSO;
    const double a[5] = {losa1->ancho, losa1->ancho_efectivo, losa1->espesor, losa1->distancia_al_perfil,
                         losa1->fraccion_accion_compuesta};
    const double b[5] = {losa2->ancho, losa2->ancho_efectivo, losa2->espesor, losa2->distancia_al_perfil,
                         losa2->fraccion_accion_compuesta};
    // The tolerance is absolute and applies to each value separately: thicknesses 0.10 and
    // 0.100005 match, 0.10 and 0.10002 do not.
    for (int i = 0; i < 5; i++)
        if (fabs(a[i] - b[i]) > 0.00001) return FALSO;
    return CIERTO;
}

losahorm_t *losahorm_copia(const losahorm_t *losa)
{
    if (losa == NULL) return NULL;
    losahorm_integridad(losa);
    return losahorm_crea(losa->ancho, losa->ancho_efectivo, losa->espesor, losa->distancia_al_perfil,
                         losa->fraccion_accion_compuesta);
}

void losahorm_graba(const losahorm_t *losa, FILE *fichero)
{
    // The flag is written even for a NULL slab, because losahorm_lee reads it first to know
    // whether a block follows.
    bin_graba_bool(losa != NULL ? CIERTO : FALSO, fichero);
    if (losa == NULL) return;
    losahorm_integridad(losa);
    bin_graba_byte(LOSAHORM_VERSION, fichero);
    // The five values have no labels in the file, so their order here must stay that of
    // losahorm_lee.
    bin_graba_double(losa->ancho, fichero);
    bin_graba_double(losa->ancho_efectivo, fichero);
    bin_graba_double(losa->espesor, fichero);
    bin_graba_double(losa->distancia_al_perfil, fichero);
    bin_graba_double(losa->fraccion_accion_compuesta, fichero);
}

losahorm_t *losahorm_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)LOSAHORM_VERSION) vio_error_lectura(fichero);
    // The values go into a local record first, so that they are tested before anything is
    // allocated.
    losahorm_t l;
    l.ancho = bin_lee_double(fichero);
    l.ancho_efectivo = bin_lee_double(fichero);
    l.espesor = bin_lee_double(fichero);
    l.distancia_al_perfil = bin_lee_double(fichero);
    l.fraccion_accion_compuesta = bin_lee_double(fichero);
    if (!valida(&l)) vio_error_lectura(fichero);
    return losahorm_crea(l.ancho, l.ancho_efectivo, l.espesor, l.distancia_al_perfil, l.fraccion_accion_compuesta);
}
