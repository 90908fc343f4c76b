// pzmetopr.cpp - queries and small changes of a steel member (pzmetopr.h).
#define MODULO_FUENTE "pzmetopr (PIEZAMET)"

#include "pzmetopr.h"

#include "datmater.h"
#include "defperf.h"
#include "descperf.h"
#include "pzmetcal.h"
#include "serperf.h"
#include "veassert.h"

/* ---------------------------------------------------------------- queries */

int pzmetopr_tipo_material(const miembro_metalico_t *pieza)
{
    // The null test after the assertion gives a member without a profile an answer too: it counts
    // as rolled.
    ASERTO(pzmetstr_verifica_pieza(pieza));
    if (pieza == NULL || pieza->perfil == NULL) return DATMATER_LAMINADO;
    switch (defperf_familia_tipo_perfil(pieza->perfil->tipo_perfil)) {
    case DEFPERF_FAMILIA_LAMINADO: return DATMATER_LAMINADO;
    case DEFPERF_FAMILIA_ARMADO: return DATMATER_ARMADO;
    case DEFPERF_FAMILIA_CONFORMADO: return DATMATER_CONFORMADO;
    // A profile type outside the three families, such as a generic one, is reported as an internal
    // error and then answered as rolled, so the caller still gets one of the three values.
    default: ERROR_INTERNO(); return DATMATER_LAMINADO;
    }
}

// The datum kind is first turned into an index that depends on the profile type, so the same
// tipo_dato can lie at different places in two profiles. A member without a profile gives 0.0.
double pzmetopr_dato_real(const miembro_metalico_t *pieza, const array_t *series_perfiles, int tipo_dato)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL || pieza->perfil == NULL) return 0.0;
    const uint16_t i = defperf_indice_tipo_dato_real(pieza->perfil->tipo_perfil, tipo_dato);
    return descperf_valor_dato(pieza->perfil, series_perfiles, i);
}

BOOL pzmetopr_seccion_constante(const miembro_metalico_t *pieza)
{
    ASERTO(pzmetstr_verifica_pieza(pieza));
    // No member counts as constant; pzmetopr_seccion_de_perfil_en_posicion relies on this to
    // return before it reads the member.
    if (pieza == NULL) return CIERTO;
    // Haunches are judged by their presence alone, not by their lengths, while a depth or
    // separation record may be present and still constant.
    if (pieza->cartelas != NULL) return FALSO;
    if (pieza->canto != NULL && !cantovar_constante(pieza->canto)) return FALSO;
    if (pieza->separacion != NULL && !separvar_constante(pieza->separacion)) return FALSO;
    return CIERTO;
}

BOOL pzmetopr_seccion_de_perfil_en_posicion(const miembro_metalico_t *pieza, double longitud_pieza, double posicion)
{
    ASERTO_TEXTO(longitud_pieza > .00001, "longitud_pieza > .00001");
    ASERTO_TEXTO(longitud_pieza < 1000., "longitud_pieza < 1000.");
    ASERTO_TEXTO(posicion > -.00001, "posicion > -.00001");
    ASERTO_TEXTO(posicion < longitud_pieza + .0001, "posicion < longitud_pieza + .0001");
    if (pzmetopr_seccion_constante(pieza)) return CIERTO;
    // Past this line the haunches exist. Without them the answer is FALSO at every position, even
    // one where the varying section happens to match the profile.
    if (pieza->cartelas == NULL) return FALSO;   // variable depth or separation
    ASERTO_TEXTO(pieza->perfil->tipo_perfil == DEFPERF_DOBLETE_LAMINADA,
                 "pieza->perfil->tipo_perfil == DEFPERF_DOBLETE_LAMINADA");
    ASERTO_TEXTO(pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_CARTELAS, "pieza->tipo_pieza == PIEZAMET_SIMPLE_CON_CARTELAS");
    const cartelas_t *c = pieza->cartelas;
    const double L = longitud_pieza, x = posicion;
    const double ini_sup = cartela_longitud(c->tipo_ini_sup, c->dato_ini_sup, L);
    const double ini_inf = cartela_longitud(c->tipo_ini_inf, c->dato_ini_inf, L);
    const double fin_sup = cartela_longitud(c->tipo_fin_sup, c->dato_fin_sup, L);
    const double fin_inf = cartela_longitud(c->tipo_fin_inf, c->dato_fin_inf, L);
    // With L = 6, start haunches of 0.5 and end haunches of 0.8, x = 3 passes, x = 0.5 fails
    // because 0.5 > 0.49999, and x = 5.2 fails because 0.8 > 0.79999. A start length of 0 still
    // excludes x = 0, since 0 > -0.00001.
    return ini_sup <= x - .00001 && ini_inf <= x - .00001 && fin_sup <= L - x - .00001 && fin_inf <= L - x - .00001
               ? CIERTO
               : FALSO;
}

/* ---------------------------------------------------------------- code updates */

void pzmetopr_actualiza_norma_acero(miembro_metalico_t *pieza, BOOL *avisado)
{
    ASERTO(pzmetstr_verifica_pieza(pieza));
    if (pieza != NULL && pieza->presillas != NULL) presilla_actualiza_norma(pieza->presillas, avisado);
}

void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *pieza, BOOL *avisado)
{
    ASERTO(pzmetstr_verifica_pieza(pieza));
    if (pieza != NULL && pieza->hormigon != NULL) methorm_actualiza_norma(pieza->hormigon, avisado);
}

/* ---------------------------------------------------------------- other profiles of the series */

miembro_metalico_t *pzmetopr_pieza_con_perfil(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                              uint16_t indice_perfil)
{
    ASERTO(pzmetstr_verifica_pieza(pieza));
    if (pieza == NULL || pieza->perfil == NULL) return NULL;
    // The profile is changed on a copy, so the caller's member keeps its own. The cast is there
    // only because pzmetstr_copia takes the series array without const.
    miembro_metalico_t *copia = pzmetstr_copia(pieza, const_cast<array_t *>(series_perfiles));
    descperf_cambia_indice_perfil(copia->perfil, series_perfiles, indice_perfil);
    // A misfit in separation or cover plate thickness is an ordinary answer here, not an error:
    // the copy is freed and NULL tells the caller to skip this profile.
    if (pzmetstr_perfil_y_atributos_compatibles(copia, series_perfiles)) return copia;
    pzmetstr_libera(copia);
    return NULL;
}

array_t *pzmetopr_perfiles_por_peso(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                    BOOL desde_el_menor)
{
    ASERTO(pzmetstr_verifica_pieza(pieza));
    // Created before the guards, so that each early return still hands the caller an array to
    // destroy.
    array_t *indices = arr_Crear(0, elem_U_SHORT, 0);
    if (pieza == NULL || pieza->perfil == NULL) return indices;
    ASERTO_TEXTO(pieza->perfil->tipo_datos_perfil == DESCPERF_DE_SERIES,
                 "pieza->perfil->tipo_datos_perfil == DESCPERF_DE_SERIES");
    if (pieza->perfil->tipo_datos_perfil != DESCPERF_DE_SERIES || series_perfiles == NULL ||
        pieza->perfil->indice_serie >= arr_GetNumElementos(series_perfiles))
        return indices;
    const serie_t *serie = (const serie_t *)arr_GetPuntero(series_perfiles, pieza->perfil->indice_serie);
    array_t *pesos = arr_Crear(0, elem_DOUBLE, 0);
    const uint16_t n = serperf_num_perfiles(serie);
    for (uint16_t i = 0; i < n; i++) {
        // Each candidate is a temporary member, weighed with all its attributes and freed before
        // the next one is built.
        miembro_metalico_t *otra = pzmetopr_pieza_con_perfil(pieza, series_perfiles, i);
        if (otra == NULL) continue;
        const double peso = pzmetcal_peso(otra, series_perfiles, NULL, 0.0, FALSO);
        pzmetstr_libera(otra);
        // before the first that weighs strictly more: equal weights keep index order
        uint32_t k = 0;
        while (k < arr_GetNumElementos(pesos) && arr_GetDouble(pesos, k) <= peso) k++;
        // Both arrays take the insertion at the same k, so entry k of each belongs to the same
        // profile. Weights 10, 8, 10 for profiles 0, 1, 2 give the indices 1, 0, 2.
        arr_InsertarUShort(indices, k, i);
        arr_InsertarDouble(pesos, k, peso);
    }
    ASERTO_TEXTO(arr_GetNumElementos(indices) == arr_GetNumElementos(pesos), "num_indices == arr_GetNumElementos(areas)");
    arr_Destruir(pesos);
    if (!desde_el_menor) {
        uint32_t indice = 0;
        // The member's own profile is sought by index, not by weight, because several profiles may
        // weigh the same.
        while (indice < arr_GetNumElementos(indices) && arr_GetUShort(indices, indice) != pieza->perfil->indice_perfil)
            indice++;
        ASERTO_TEXTO(indice < arr_GetNumElementos(indices), "indice < arr_GetNumElementos(indices)");
        // Removing the first entry moves the rest up, so position 0 is deleted once for each entry
        // ahead of the own profile: 1, 0, 2 with own profile 0 becomes 0, 2. If it is not found,
        // the list stays whole.
        if (indice < arr_GetNumElementos(indices))
            for (uint32_t k = 0; k < indice; k++) arr_BorrarUShort(indices, 0);
    }
    ASERTO_TEXTO(arr_GetNumElementos(indices) > 0, "arr_GetNumElementos(indices) > 0");
    return indices;
}
