// methorm.cpp - the concrete record of a composite member, its block, the
// follow-up of a change of the concrete code and the modular ratio.
//
// Departure: a block of another version, a stored code other than the one
// in force, a grade the code does not have or a creep coefficient out of
// range was an assertion and then read on; here it is the file's read error.
#define MODULO_FUENTE "methorm (PIEZAMET)"

#include "methorm.h"

#include <cmath>

#include "datmater.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"

// methorm_integridad spells out the same 1e-4 in its assertion, so the two must change together.
#define HOLGURA 1e-4
// The elastic modulus that dmater_Ec gives has to be in this same unit for the ratio to be
// dimensionless.
#define MODULO_ACERO 2.1e7   // t/m2

// The answer depends on the global DatMater as well as on the record: one that was valid stops
// being so when the code in force changes, until methorm_actualiza_norma is applied to it. Creep
// 5.00005 passes, 5.0002 does not.
static bool valido(int32_t norma, uint16_t indice, double coef_fluencia)
{
    return norma == DatMater.normaHorm && indice < DatMater.numHorms &&
           coef_fluencia > methorm_COEF_FLUENCIA_MIN - HOLGURA && coef_fluencia < methorm_COEF_FLUENCIA_MAX + HOLGURA;
}

methorm_t *methorm_crea(const methorm_t *modelo, uint16_t indice, double coef_fluencia)
{
    methorm_t *h = (methorm_t *)mem_calloc(1, sizeof(methorm_t));
    // Only the code is taken from the model; its grade and creep are ignored in favour of the
    // arguments.
    h->norma = modelo != NULL ? modelo->norma : DatMater.normaHorm;
    h->indice = indice;
    h->coef_fluencia = coef_fluencia;
    methorm_integridad(h);
    return h;
}

methorm_t *methorm_crea_por_defecto(void) { return methorm_crea(NULL, DatMater.hormDefecto, 0.0); }

BOOL methorm_integridad(const methorm_t *hormigon)
{
    ASERTO_PUNTERO(hormigon);
    if (hormigon == NULL) return FALSO;
    ASERTO(hormigon->norma == DatMater.normaHorm);
    ASERTO(hormigon->indice < DatMater.numHorms);
    ASERTO(hormigon->coef_fluencia > methorm_COEF_FLUENCIA_MIN - 1e-4 &&
           hormigon->coef_fluencia < methorm_COEF_FLUENCIA_MAX + 1e-4);
    return valido(hormigon->norma, hormigon->indice, hormigon->coef_fluencia) ? CIERTO : FALSO;
}

void methorm_libera(methorm_t *hormigon)
{
    // NULL has to leave before the check, which asserts on it.
    if (hormigon == NULL) return;
    methorm_integridad(hormigon);
    mem_free(hormigon);
}

// Unlike losahorm_iguales, this does not check the records first. Two NULLs give FALSO, and equal
// grade numbers match even under different codes.
BOOL methorm_iguales(const methorm_t *hormigon1, const methorm_t *hormigon2)
{
    ASERTO_PUNTERO(hormigon1);
    ASERTO_PUNTERO(hormigon2);
    if (hormigon1 == NULL || hormigon2 == NULL) return FALSO;
    return hormigon1->indice == hormigon2->indice &&
                   fabs(hormigon1->coef_fluencia - hormigon2->coef_fluencia) <= 0.00001
               ? CIERTO
               : FALSO;
}

methorm_t *methorm_copia(const methorm_t *hormigon)
{
    if (hormigon == NULL) return NULL;
    methorm_integridad(hormigon);
    return methorm_crea(hormigon, hormigon->indice, hormigon->coef_fluencia);
}

void methorm_graba(const methorm_t *hormigon, FILE *fichero)
{
    bin_graba_bool(hormigon != NULL ? CIERTO : FALSO, fichero);
    if (hormigon == NULL) return;
    methorm_integridad(hormigon);
    bin_graba_byte(METHORM_VERSION, fichero);
    // The cast keeps the low 16 bits, so only code numbers from 0 to 65535 are written unchanged.
    bin_graba_ushort((uint16_t)hormigon->norma, fichero);
    bin_graba_ushort(hormigon->indice, fichero);
    bin_graba_double(hormigon->coef_fluencia, fichero);
}

methorm_t *methorm_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)METHORM_VERSION) vio_error_lectura(fichero);
    methorm_t h;
    h.norma = bin_lee_ushort(fichero);
    h.indice = bin_lee_ushort(fichero);
    h.coef_fluencia = bin_lee_double(fichero);
    // The stored code is compared with the one in force, so DatMater must already hold the code of
    // the file when this block is read.
    if (!valido(h.norma, h.indice, h.coef_fluencia)) vio_error_lectura(fichero);
    // The local record is passed as the model so that the code read from the file is the one kept.
    return methorm_crea(&h, h.indice, h.coef_fluencia);
}

/* ---------------------------------------------------------------- code and modular ratio */

void methorm_actualiza_norma(methorm_t *hormigon, BOOL *aviso_mostrado)
{
    // A record already under the code in force keeps its grade.
    if (hormigon == NULL || hormigon->norma == DatMater.normaHorm) return;
    hormigon->norma = DatMater.normaHorm;
    // A grade number only has meaning within its own code, so the old one cannot be carried over.
    // The creep coefficient is kept.
    hormigon->indice = DatMater.hormDefecto;
    // Passing the same flag for many records gives a single warning for all of them; with a NULL
    // flag the change is made silently.
    if (aviso_mostrado != NULL && !*aviso_mostrado) {
        aviso_interno(msg_texto(PIEZAMET_CATALOGO, 59), FALSO);
        *aviso_mostrado = CIERTO;
    }
}

// Creep multiplies the ratio by one plus the coefficient. With Ec = 3.0e6 t/m2, creep 0 gives
// 2.1e7 / 3.0e6 = 7 and creep 2 gives 21.
double methorm_coeficiente_equivalencia(uint16_t indice, double coef_fluencia)
{
    const double Ec = dmater_Ec(indice);
    const double Es = MODULO_ACERO;
    ASERTO(Ec > 100.);
    ASERTO(Es > Ec);
    ASERTO(Es < 1e9);
    // The creep limit is wider here than in the record, whose maximum is 5.
    ASERTO(coef_fluencia > -.00001 && coef_fluencia < 6.);
    // Written as a negation so that a NaN modulus also returns 0 instead of reaching the division.
    if (!(Ec > 0.)) return 0.0;
    return Es * (1. + coef_fluencia) / Ec;
}

// A member without concrete gives 0.0, which cannot be confused with a real ratio: that is
// positive for a positive Ec and a creep within range.
double methorm_coeficiente_equivalencia_pieza(const miembro_metalico_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return 0.0;
    ASERTO_PUNTERO(pieza->hormigon);
    if (pieza->hormigon == NULL) return 0.0;
    return methorm_coeficiente_equivalencia(pieza->hormigon->indice, pieza->hormigon->coef_fluencia);
}
