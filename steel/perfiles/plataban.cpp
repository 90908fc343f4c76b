// plataban.cpp - the flange-plate record, its block and the limit of its
// thickness against the channels' depth.
//
// Departure: a block of another version, or a thickness out of its range,
// was an assertion and then read on; here it is the file's read error.
#define MODULO_FUENTE "plataban (PIEZAMET)"

#include "plataban.h"

#include <cmath>

#include "defperf.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"

// The limits are included and have no slack, unlike those of the slab and the concrete. A NaN
// fails both comparisons.
static bool valido(double espesor) { return espesor >= 0.0001 && espesor <= 1.0; }

// An out-of-range thickness is still stored, since the result of the check is not used. The caller
// owns the record.
platabanda_t *plataban_crea(double espesor)
{
    platabanda_t *p = (platabanda_t *)mem_calloc(1, sizeof(platabanda_t));
    p->espesor = espesor;
    plataban_integridad(p);
    return p;
}

BOOL plataban_integridad(const platabanda_t *platabanda)
{
    ASERTO_PUNTERO(platabanda);
    if (platabanda == NULL) return FALSO;
    ASERTO(platabanda->espesor >= .0001 && platabanda->espesor <= 1.);
    return valido(platabanda->espesor) ? CIERTO : FALSO;
}

// NULL leaves before the check, which would assert on it.
void plataban_libera(platabanda_t *platabanda)
{
    if (platabanda == NULL) return;
    plataban_integridad(platabanda);
    mem_free(platabanda);
}

BOOL plataban_iguales(const platabanda_t *platabanda1, const platabanda_t *platabanda2)
{
    if (!plataban_integridad(platabanda1) || !plataban_integridad(platabanda2)) return FALSO;
    // Thicknesses of 10 mm and 10.05 mm count as equal, 10 mm and 10.2 mm do not.
    return fabs(platabanda1->espesor - platabanda2->espesor) <= 0.0001 ? CIERTO : FALSO;
}

platabanda_t *plataban_copia(const platabanda_t *platabanda)
{
    if (platabanda == NULL) return NULL;
    plataban_integridad(platabanda);
    return plataban_crea(platabanda->espesor);
}

void plataban_graba(const platabanda_t *platabanda, FILE *fichero)
{
    // A NULL record is stored as this flag alone, and plataban_lee turns it back into NULL.
    bin_graba_bool(platabanda != NULL ? CIERTO : FALSO, fichero);
    if (platabanda == NULL) return;
    plataban_integridad(platabanda);
    bin_graba_byte(plataban_VERSION, fichero);
    bin_graba_double(platabanda->espesor, fichero);
}

platabanda_t *plataban_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)plataban_VERSION) vio_error_lectura(fichero);
    const double espesor = bin_lee_double(fichero);
    // Tested with valido, which does not assert, before the record is created.
    if (!valido(espesor)) vio_error_lectura(fichero);
    return plataban_crea(espesor);
}

/* ---------------------------------------------------------------- limit */

BOOL plataban_espesor_admisible_datos(const array_t *datos_perfil, uint16_t tipo_perfil, double espesor)
{
    // A profile 0.15 m deep allows plates up to 0.06 m: 0.05 passes and 0.07 does not. Only this
    // upper limit is tested, so the range of the record itself must be checked separately.
    const double canto = defperf_valor_dato_real(tipo_perfil, datos_perfil, DATPERF_CANTO);
    return espesor <= 0.4 * canto ? CIERTO : FALSO;
}

BOOL plataban_espesor_admisible(const array_t *datos_perfil, uint16_t tipo_perfil, const platabanda_t *platabanda)
{
    if (platabanda == NULL) return CIERTO;
    return plataban_espesor_admisible_datos(datos_perfil, tipo_perfil, platabanda->espesor);
}

// Shows the warning itself, so callers that only want the answer should use
// plataban_espesor_admisible_datos.
BOOL plataban_verifica_espesor(const descr_perfil_t *perfil, const array_t *series_perfiles, double espesor)
{
    ASERTO_PUNTERO(perfil);
    if (perfil == NULL) return FALSO;
    // The array is released in this function, so the test has to finish and its result be kept
    // before that.
    array_t *datos = descperf_datos(perfil, series_perfiles);
    const BOOL bien = plataban_espesor_admisible_datos(datos, perfil->tipo_perfil, espesor);
    arr_Destruir(datos);
    if (!bien) aviso_interno(msg_texto(PIEZAMET_CATALOGO, 50), FALSO);
    return bien;
}

double plataban_espesor(const miembro_metalico_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return 0.0;
    // The member's profile is read without a test for NULL, so it must be set before this is
    // called.
    ASERTO(pieza->perfil->tipo_perfil == DEFPERF_CANAL_LAMINADA ||
           pieza->perfil->tipo_perfil == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO);
    ASERTO(pieza->tipo_pieza == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA);
    ASERTO_PUNTERO(pieza->platabanda);
    // With no plates the result is 0.0, a value below the smallest thickness a valid record can
    // have.
    return pieza->platabanda != NULL ? pieza->platabanda->espesor : 0.0;
}
