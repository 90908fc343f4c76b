// uniongen.cpp - the generic-link record, its block and the distance
// between links.
//
// The single profile's area and Iz come from its own real data (calperf),
// which is what the member's single-profile properties are for the
// double members that carry a link.  50 is the slenderness limit of a
// single chord of the steel checks.
//
// Departure: a block of another version, an unknown kind or a distance out
// of its range was an internal error or an assertion and then read on;
// here it is the file's read error.
#define MODULO_FUENTE "uniongen (PIEZAMET)"

#include "uniongen.h"

#include <cmath>

#include "calperf.h"
#include "calsec.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "compmet.h"


static bool valida(uint16_t tipo, double distancia)
{
    if (tipo == UNIONGEN_SOLO_EXTREMOS || tipo == UNIONGEN_AUTOMATICA) return fabs(distancia) < 0.0001;
    return tipo == UNIONGEN_DISTANCIA_DADA && distancia > 0.00001 && distancia < 100.;
}

uniongen_t *uniongen_crea(uint16_t tipo, double distancia_entre_enlaces)
{
    if (tipo == UNIONGEN_SOLO_EXTREMOS || tipo == UNIONGEN_AUTOMATICA) {
        ASERTO(fabs(distancia_entre_enlaces) < .0001);
        distancia_entre_enlaces = 0.0;
    } else if (tipo == UNIONGEN_DISTANCIA_DADA) {
        ASERTO(distancia_entre_enlaces > .00001 && distancia_entre_enlaces < 100.);
    } else {
        ERROR_INTERNO();
    }
    uniongen_t *u = (uniongen_t *)mem_calloc(1, sizeof(uniongen_t));
    u->tipo = tipo;
    u->distancia_entre_enlaces = distancia_entre_enlaces;
    return u;
}

void uniongen_libera(uniongen_t *uniongen) { mem_free(uniongen); }

BOOL uniongen_iguales(const uniongen_t *uniongen1, const uniongen_t *uniongen2)
{
    ASERTO_PUNTERO(uniongen1);
    ASERTO_PUNTERO(uniongen2);
    if (uniongen1 == NULL || uniongen2 == NULL) return FALSO;
    return uniongen1->tipo == uniongen2->tipo &&
                   fabs(uniongen1->distancia_entre_enlaces - uniongen2->distancia_entre_enlaces) <= 0.0001
               ? CIERTO
               : FALSO;
}

uniongen_t *uniongen_copia(const uniongen_t *uniongen)
{
    return uniongen != NULL ? uniongen_crea(uniongen->tipo, uniongen->distancia_entre_enlaces) : NULL;
}

void uniongen_graba(const uniongen_t *uniongen, FILE *fichero)
{
    bin_graba_bool(uniongen != NULL ? CIERTO : FALSO, fichero);
    if (uniongen == NULL) return;
    bin_graba_byte(uniongen_VERSION, fichero);
    bin_graba_ushort(uniongen->tipo, fichero);
    bin_graba_double(uniongen->distancia_entre_enlaces, fichero);
}

uniongen_t *uniongen_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)uniongen_VERSION) vio_error_lectura(fichero);
    const uint16_t tipo = bin_lee_ushort(fichero);
    const double distancia = bin_lee_double(fichero);
    if (!valida(tipo, distancia)) vio_error_lectura(fichero);
    return uniongen_crea(tipo, distancia);
}

/* ---------------------------------------------------------------- distances */

// Area and Iz of the single profile of a description.
static void area_e_inercia(const descr_perfil_t *perfil, const array_t *series_perfiles, double *area, double *inercia)
{
    array_t *datos = descperf_datos(perfil, series_perfiles);
    *area = 0.0;
    *inercia = 0.0;
    calperf_area_y_cdg(perfil->tipo_perfil, datos, area, NULL, NULL, NULL, NULL);
    calperf_inercias(perfil->tipo_perfil, datos, NULL, inercia, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(datos);
}

double uniongen_distancia_maxima(const descr_perfil_t *perfil, const array_t *series_perfiles)
{
    ASERTO_PUNTERO(perfil);
    if (perfil == NULL) return 0.0;
    double A_simple, I_simple;
    area_e_inercia(perfil, series_perfiles, &A_simple, &I_simple);
    ASERTO(A_simple > 0.);
    ASERTO(I_simple > 0.);
    if (!(A_simple > 0.) || !(I_simple > 0.)) return 0.0;
    const double r = sqrt(I_simple / A_simple);
    return floor(compmet_esbeltez_maxima_cordon() * r * 100.) * 0.01;
}

double uniongen_distancia_enlaces(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                  double longitud_pieza)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return 0.0;
    ASERTO_PUNTERO(pieza->union_generica);
    if (pieza->union_generica == NULL) return 0.0;
    switch (pieza->union_generica->tipo) {
    case UNIONGEN_SOLO_EXTREMOS: return longitud_pieza;
    case UNIONGEN_AUTOMATICA: {
        double A, Iz;
        area_e_inercia(pieza->perfil, series_perfiles, &A, &Iz);
        ASERTO(A > 0. && Iz > 0.);
        if (!(A > 0.) || !(Iz > 0.)) return 0.0;
        return 0.99 * compmet_esbeltez_maxima_cordon() * calsec_radio_giro(A, Iz);
    }
    case UNIONGEN_DISTANCIA_DADA:
        ASERTO(pieza->union_generica->distancia_entre_enlaces >= 0.);
        return pieza->union_generica->distancia_entre_enlaces;
    default: ERROR_INTERNO(); return 0.0;
    }
}
