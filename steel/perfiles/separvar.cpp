// separvar.cpp - the variable separation record, its block, and the
// interpolation along a member.
//
// Departure: a block of another version, or separations out of their
// range, was an assertion and then read on; here it is the file's read error.
#define MODULO_FUENTE "separvar (PIEZAMET)"

#include "separvar.h"

#include <algorithm>
#include <cmath>

#include "defperf.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Keeps the separation at the two ends of a member, streams it as an optional block, and gives its
// value at points between by linear interpolation. Both ends must lie from 0 to 10 inclusive; this
// predicate holds that range for records in memory and for values read from a file. The
// member-level functions read pieza->separacion and answer 0 when it is absent. The last two
// functions single out the one profile and member pair for which zero separation is refused.
static bool valido(double inicial, double final_)
{
    return inicial >= 0.0 && inicial <= 10.0 && final_ >= 0.0 && final_ <= 10.0;
}

separacion_t *separvar_crea(double separacion_inicial, double separacion_final)
{
    separacion_t *s = (separacion_t *)mem_calloc(1, sizeof(separacion_t));
    s->separacion_inicial = separacion_inicial;
    s->separacion_final = separacion_final;
    // Asserts the range but does not hold back the record, so separvar_lee checks its values
    // before calling.
    separvar_integridad(s);
    return s;
}

BOOL separvar_integridad(const separacion_t *separacion)
{
    ASERTO_PUNTERO(separacion);
    if (separacion == NULL) return FALSO;
    ASERTO(separacion->separacion_inicial >= 0. && separacion->separacion_inicial <= 10.);
    ASERTO(separacion->separacion_final >= 0. && separacion->separacion_final <= 10.);
    return valido(separacion->separacion_inicial, separacion->separacion_final) ? CIERTO : FALSO;
}

void separvar_libera(separacion_t *separacion)
{
    if (separacion == NULL) return;
    separvar_integridad(separacion);
    mem_free(separacion);
}

BOOL separvar_iguales(const separacion_t *separacion1, const separacion_t *separacion2)
{
    // Two NULL records are not equal: the check fails on the first and gives FALSO.
    if (!separvar_integridad(separacion1) || !separvar_integridad(separacion2)) return FALSO;
    return fabs(separacion1->separacion_inicial - separacion2->separacion_inicial) <= 0.00001 &&
                   fabs(separacion1->separacion_final - separacion2->separacion_final) <= 0.00001
               ? CIERTO
               : FALSO;
}

separacion_t *separvar_copia(const separacion_t *separacion)
{
    if (separacion == NULL) return NULL;
    separvar_integridad(separacion);
    return separvar_crea(separacion->separacion_inicial, separacion->separacion_final);
}

void separvar_graba(const separacion_t *separacion, FILE *fichero)
{
    // Written for NULL as well; it is what tells separvar_lee whether a version and two doubles
    // follow.
    bin_graba_bool(separacion != NULL ? CIERTO : FALSO, fichero);
    if (separacion == NULL) return;
    separvar_integridad(separacion);
    bin_graba_byte(separvar_VERSION, fichero);
    bin_graba_double(separacion->separacion_inicial, fichero);
    bin_graba_double(separacion->separacion_final, fichero);
}

separacion_t *separvar_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    // Only the current version is accepted; there is no path for older blocks.
    if (bin_lee_byte(fichero) != (unsigned char)separvar_VERSION) vio_error_lectura(fichero);
    // Initial before final, the order separvar_graba writes; both are plain doubles, so a swap
    // would pass unnoticed.
    const double inicial = bin_lee_double(fichero);
    const double final_ = bin_lee_double(fichero);
    if (!valido(inicial, final_)) vio_error_lectura(fichero);
    return separvar_crea(inicial, final_);
}

/* ---------------------------------------------------------------- along the member */

double separvar_interpola(double valor_inicial, double valor_final, double longitud_pieza, double posicion)
{
    ASERTO(valor_inicial >= 0. && valor_final >= 0.);
    ASERTO(longitud_pieza > 0.00001 && longitud_pieza < 500.);
    // The position may overshoot either end by under 0.0001 to absorb rounding in the caller. It
    // is not clamped, so such a point is extrapolated very slightly.
    ASERTO(posicion > -0.0001 && posicion < longitud_pieza + 0.0001);
    // At the ends the stored values come back exactly, without rounding from the formula.
    if (fabs(posicion) < 1e-8) return valor_inicial;
    if (fabs(posicion - longitud_pieza) < 1e-7) return valor_final;
    // Guards the division; written as a negation so that a NaN length is caught too.
    if (!(longitud_pieza > 0.0)) return valor_inicial;
    // From 0.2 to 0.4 over a length of 5, position 2 gives 0.2 + 0.2 * 2 / 5 = 0.28.
    return valor_inicial + (valor_final - valor_inicial) * posicion / longitud_pieza;
}

double separvar_separacion_en_posicion(const miembro_metalico_t *pieza, double longitud_pieza, double posicion)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return 0.0;
    ASERTO_PUNTERO(pieza->separacion);
    if (pieza->separacion == NULL) return 0.0;
    return separvar_interpola(pieza->separacion->separacion_inicial, pieza->separacion->separacion_final,
                              longitud_pieza, posicion);
}

double separvar_separacion_maxima(const miembro_metalico_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return 0.0;
    ASERTO_PUNTERO(pieza->separacion);
    if (pieza->separacion == NULL) return 0.0;
    // The variation is linear, so the maximum is at one of the ends and no length is needed.
    return std::max(pieza->separacion->separacion_inicial, pieza->separacion->separacion_final);
}

BOOL separvar_constante(const separacion_t *separacion)
{
    // A missing or invalid record counts as constant.
    if (!separvar_integridad(separacion)) return CIERTO;
    // Looser than the 0.00001 of separvar_iguales: ends of 0.20000 and 0.20005 are constant, yet
    // records differing by that much are not equal.
    return fabs(separacion->separacion_inicial - separacion->separacion_final) <= 0.0001 ? CIERTO : FALSO;
}

BOOL separvar_cajon_canal_con_platabanda(uint16_t tipo_perfil, uint16_t tipo_pieza)
{
    return tipo_perfil == DEFPERF_CANAL_LAMINADA && tipo_pieza == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA ? CIERTO
                                                                                                           : FALSO;
}

BOOL separvar_admisible(uint16_t tipo_perfil, uint16_t tipo_pieza, const separacion_t *separacion)
{
    // Every other pair is admissible with any separation, and so is a member without the record.
    if (separacion == NULL || !separvar_cajon_canal_con_platabanda(tipo_perfil, tipo_pieza)) return CIERTO;
    // Refused only when both ends are zero: 0 and 0.1 pass, 0 and 0 do not.
    return fabs(separacion->separacion_inicial) < 0.00001 && fabs(separacion->separacion_final) < 0.00001 ? FALSO
                                                                                                          : CIERTO;
}
