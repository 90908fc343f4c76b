// pzmetold.cpp - steel members from references into the old profile
// tables, and the pair of profile type and member type of an old code.
#define MODULO_FUENTE "pzmetold (PIEZAMET)"

#include "pzmetold.h"

#include <cstring>

#include "defperf.h"
#include "perdefec.h"
#include "serperf.h"
#include "veassert.h"

// Chooses the profile type from the code alone, and the member type from the code plus the
// attributes that are present. The two outputs are written together at the end, so they keep their
// old values when the result is FALSO.
BOOL pzmetold_tipos_de_tipo_antiguo(int32_t codigo_antiguo, BOOL con_presillas, BOOL con_separacion,
                                    BOOL con_platabanda, uint16_t *tipo_perfil, uint16_t *tipo_pieza)
{
    // member type by the batten plates: with them, else without
    auto por_presillas = [&](uint16_t con, uint16_t sin) { return con_presillas ? con : sin; };
    // Codes that set only perfil below leave the member as a simple one, whatever the attribute
    // flags say.
    uint16_t perfil = 0, pieza = PIEZAMET_SIMPLE;
    switch (codigo_antiguo) {
    case 0: perfil = DEFPERF_TUBO_CIRCULAR_ARMADO; break;
    case 1: perfil = DEFPERF_DOBLETE_LAMINADA; break;
    case 2:
    case 6:
        perfil = DEFPERF_ANGULAR_LAMINADO;
        pieza = PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA;
        break;
    case 3:
    case 39:
        perfil = DEFPERF_CANAL_LAMINADA;
        // Flange plates are tested first, then battens, and only then the separation. With none of
        // the three the two channels form a welded box; with a separation alone they get the
        // generic union.
        if (con_platabanda) {
            ASERTO(con_presillas == FALSO && con_separacion == CIERTO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA;
        } else if (con_presillas) {
            ASERTO(con_separacion == CIERTO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS;
        } else {
            pieza = con_separacion ? PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA : PIEZAMET_DOBLE_EN_CAJON_SOLDADO;
        }
        break;
    case 4:
    case 40:
        perfil = DEFPERF_CANAL_LAMINADA;
        // Here only the battens decide; a separation or a flange plate does not change the pair.
        pieza = por_presillas(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA);
        break;
    case 5: perfil = DEFPERF_CANAL_LAMINADA; break;
    case 7: perfil = DEFPERF_CAJON_ARMADO; break;
    case 8: perfil = DEFPERF_ANGULAR_LAMINADO; break;
    case 9: perfil = DEFPERF_TE_LAMINADA; break;
    case 10: perfil = DEFPERF_TUBO_CIRCULAR_CONFORMADO; break;
    case 11: perfil = DEFPERF_TUBO_RECTANGULAR_CONFORMADO; break;
    case 12: perfil = DEFPERF_CANAL_RIGIDIZADO_CONFORMADO; break;
    case 15: perfil = DEFPERF_CANAL_SIMPLE_CONFORMADO; break;
    case 13:
        perfil = DEFPERF_CANAL_RIGIDIZADO_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA);
        break;
    case 14:
        perfil = DEFPERF_CANAL_RIGIDIZADO_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        break;
    case 16:
        perfil = DEFPERF_CANAL_SIMPLE_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA);
        break;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22: {
        static const uint16_t piezas[3] = {PIEZAMET_SIMPLE, PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA,
                                           PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA};
        // Two runs of three codes share one table: 17 to 19 for the stiffened angle, 20 to 22 for
        // the plain one. Code 18 gives i = 1, a double T of stiffened angles; code 22 gives (22 -
        // 17) % 3 = 2, a double U of plain angles.
        const int i = (codigo_antiguo - 17) % 3;
        perfil = codigo_antiguo <= 19 ? DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO : DEFPERF_ANGULAR_CONFORMADO;
        pieza = piezas[i];
        if (i > 0) ASERTO(con_presillas == FALSO);
        break;
    }
    case 23: perfil = DEFPERF_ZETA_RIGIDIZADA_CONFORMADO; break;
    case 24: perfil = DEFPERF_ZETA_SIMPLE_CONFORMADO; break;
    case 25: perfil = DEFPERF_OMEGA_SIMPLE_CONFORMADO; break;
    case 26: perfil = DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO; break;
    case 27: perfil = DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO; break;
    case 28: perfil = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO; break;
    case 29:
        perfil = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO;
        // The order differs from codes 3 and 39: after the flange plates the separation is tested,
        // and battens count only when there is one. Without a separation the result is the welded
        // box, where battens are not expected.
        if (con_platabanda) {
            ASERTO(con_presillas == FALSO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA;
        } else if (con_separacion) {
            pieza = por_presillas(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        } else {
            ASERTO(con_presillas == FALSO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_SOLDADO;
        }
        break;
    case 30:
    case 31:
        // The plain angle has the lower code here, the reverse of codes 17 to 22, where the
        // stiffened one comes first.
        perfil = codigo_antiguo == 30 ? DEFPERF_ANGULAR_CONFORMADO : DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO;
        pieza = PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA;
        break;
    case 32:
        perfil = DEFPERF_ANGULAR_CONFORMADO;
        pieza = PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA;
        break;
    case 33:
        perfil = DEFPERF_CANAL_SIMPLE_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        break;
    case 34: perfil = DEFPERF_DOBLETE_ARMADA; break;
    case 35: perfil = DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE; break;
    case 36: perfil = DEFPERF_CANAL_ARMADA; break;
    case 37: perfil = DEFPERF_TE_ARMADA; break;
    case 38: perfil = DEFPERF_CAJON_ARMADO; break;
    case 41: perfil = DEFPERF_DOBLETE_ASIMETRICA_ARMADA; break;
    default: ERROR_INTERNO(); return FALSO;
    }
    *tipo_perfil = perfil;
    *tipo_pieza = pieza;
    return CIERTO;
}

/* ---------------------------------------------------------------- members of old references */

static serie_t *serie_leida(const antperf_datos_t *d, uint32_t i)
{
    return (serie_t *)arr_GetPuntero(d->series_leidas, i);
}

// The position in series_leidas of the reference, or UINT32_MAX.
static uint32_t busca_serie_leida(const antperf_datos_t *d, uint16_t indice_serie, uint16_t *indice_perfil,
                                  const char *nombre_serie, const char *nombre_perfil)
{
    // A missing list counts as empty, so both searches below end in UINT32_MAX without reading it.
    const uint32_t n = d->series_leidas != NULL ? arr_GetNumElementos(d->series_leidas) : 0;
    // When both names are given they decide alone and the numeric indices are ignored, even if the
    // names are not found. With just one name the search goes by index.
    if (nombre_serie != NULL && nombre_perfil != NULL) {
        for (uint32_t i = 0; i < n; i++) {
            const serie_t *s = serie_leida(d, i);
            if (strcmp(s->nombre, nombre_serie) != 0) continue;
            // The first series with the right name settles the search: if it lacks the profile, a
            // later series of the same name is not tried. indice_perfil is changed only on a
            // match.
            for (uint16_t j = 0; j < serperf_num_perfiles(s); j++)
                if (strcmp(serperf_nombre_perfil(s, j), nombre_perfil) == 0) {
                    *indice_perfil = j;
                    return i;
                }
            return UINT32_MAX;
        }
        return UINT32_MAX;
    }
    // Both indices must be in range; a valid series with a profile index beyond its end counts as
    // not found.
    if (indice_serie < n && *indice_perfil < serperf_num_perfiles(serie_leida(d, indice_serie))) return indice_serie;
    return UINT32_MAX;
}

// The "_ERROR_" series, added the first time; its position.
static uint32_t serie_de_error(antperf_datos_t *d)
{
    // The series is looked for by name on each call, so many unresolved references share one
    // entry. It holds a single default profile, which is why the caller then uses profile index 0.
    const uint32_t n = arr_GetNumElementos(d->series_leidas);
    for (uint32_t i = 0; i < n; i++)
        if (strcmp(serie_leida(d, i)->nombre, "_ERROR_") == 0) return i;
    serie_t *s = serperf_crea("_ERROR_", "", DEFPERF_DOBLETE_ARMADA);
    array_t *datos = NULL, *def_defecto = NULL;
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_ARMADA, &datos, &def_defecto);
    serperf_anyade_perfil(s, "_ERROR_", datos, def_defecto);
    arr_Destruir(datos);
    arr_Destruir(def_defecto);
    antperf_anyade_serie_leida(d, s);
    // The new series is taken to be the last of the list, so this must follow the call that
    // appends it.
    return arr_GetNumElementos(d->series_leidas) - 1;
}

// The job's index of converted series `leida`, copied in the first time.
static uint16_t serie_en_obra(antperf_datos_t *d, array_t **series_perfiles, uint32_t leida)
{
    // referencia_usadas[k] holds the position in series_leidas of the series that the job has at
    // index k. With {4, 1} stored, leida 1 returns 1, while leida 7 is appended and returns 2.
    // This holds only while referencia_usadas, tabla_referencias and the job's series grow in
    // step, one entry each per new series.
    const uint32_t usadas = arr_GetNumElementos(d->referencia_usadas);
    for (uint32_t k = 0; k < usadas; k++)
        if (arr_GetUShort(d->referencia_usadas, k) == leida) return (uint16_t)k;
    // The job's array is created on first use, which is why the caller passes the address of its
    // pointer.
    if (*series_perfiles == NULL) *series_perfiles = arr_Crear(0, elem_PUNTERO, 0);
    // The job receives a copy, so the converted series stays in series_leidas for later searches.
    // The same position is then used to read series_ref, so those two lists must run in parallel.
    arr_AnyadirPuntero(*series_perfiles, serperf_copia(serie_leida(d, leida)));
    arr_AnyadirPuntero(d->tabla_referencias,
                       antperf_copia_referencia_serie((const antperf_ref_serie_t *)arr_GetPuntero(d->series_ref, leida)));
    arr_AnyadirUShort(d->referencia_usadas, (uint16_t)leida);
    const uint32_t indice = arr_GetNumElementos(*series_perfiles) - 1;
    ASERTO(indice < 1000);
    return (uint16_t)indice;
}

// Works in three stages: resolve the reference to a series of the job, obtain the pair of profile
// and member type, then build the attributes that the pair admits. The attributes passed in are
// copied, so the caller keeps its own. Refusals come before the first attribute is created, so an
// early NULL has none to release.
miembro_metalico_t *pzmetold_crea(array_t **series_perfiles, uint16_t indice_serie_antiguo,
                                  uint16_t indice_perfil_antiguo, antperf_datos_t *datos_antperf,
                                  const char *nombre_serie, const char *nombre_perfil, const char *material,
                                  alma_variable_t *canto, separacion_t *separacion, platabanda_t *platabanda,
                                  presilla_t *presillas, uniongen_t *union_generica)
{
    ASERTO(series_perfiles != NULL && datos_antperf != NULL);
    if (series_perfiles == NULL || datos_antperf == NULL) return NULL;
    antperf_datos_t *d = datos_antperf;
    uint16_t indice_serie = antperf_indice_serie_nueva(indice_serie_antiguo, d, material);
    uint16_t indice_perfil = indice_perfil_antiguo;
    // For this origin the series are already in the job: nothing is searched or copied, and the
    // index must be valid in both the series and the reference table, which are read with it
    // below.
    if (d->origen == 1) {
        ASERTO(nombre_serie == NULL && nombre_perfil == NULL);
        const uint32_t n = *series_perfiles != NULL ? arr_GetNumElementos(*series_perfiles) : 0;
        if (indice_serie >= n || d->tabla_referencias == NULL || indice_serie >= arr_GetNumElementos(d->tabla_referencias))
            return NULL;
    } else {
        ASERTO((nombre_serie == NULL && nombre_perfil == NULL) || d->origen == 2);
        if (d->origen == 2) ASERTO(d->admite_pieza_no_definida == CIERTO);
        if (d->series_leidas == NULL || d->series_ref == NULL || d->referencia_usadas == NULL) return NULL;
        // The search may replace indice_perfil with the position found by name, so the value read
        // further down is not always the caller's.
        uint32_t leida = busca_serie_leida(d, indice_serie, &indice_perfil, nombre_serie, nombre_perfil);
        if (leida == UINT32_MAX) {
            // The flag is raised before the choice between NULL and the error series, so the
            // conversion records the failure in both cases.
            d->se_encontraron_indefinidos = CIERTO;
            if (d->admite_pieza_no_definida) return NULL;
            leida = serie_de_error(d);
            indice_perfil = 0;
        }
        // From here indice_serie is an index into the job's series, no longer into the converted
        // ones, and the same index serves tabla_referencias.
        indice_serie = serie_en_obra(d, series_perfiles, leida);
    }
    // Read only now because serie_en_obra may have created the array or added to it.
    const serie_t *serie = (const serie_t *)arr_GetPuntero(*series_perfiles, indice_serie);
    const antperf_ref_serie_t *ref = (const antperf_ref_serie_t *)arr_GetPuntero(d->tabla_referencias, indice_serie);
    // This pair stands when the reference lists no profiles: the type of the series itself and a
    // simple member, with the profile index taken unchanged.
    uint16_t tipo_perfil = serie->tipo_perfil, tipo_pieza = PIEZAMET_SIMPLE;
    if (ref != NULL && ref->contiene_referencias) {
        // The bound is checked with the old index, before it is translated into the index within
        // the new series.
        if (indice_perfil >= arr_GetNumElementos(ref->perfiles)) return NULL;
        indice_perfil = antperf_indice_perfil_nuevo(d->tabla_referencias, indice_serie, indice_perfil);
        if (!pzmetold_tipos_de_tipo_antiguo(antperf_codigo_antiguo_serie(d->tabla_referencias, indice_serie),
                                            presillas != NULL, separacion != NULL, platabanda != NULL, &tipo_perfil,
                                            &tipo_pieza))
            return NULL;
    }
    if (indice_perfil >= serperf_num_perfiles(serie)) indice_perfil = 0;   // left out: profile 0
    // The type from the old code must agree with that of the series actually found, because the
    // profile's data are read according to tipo_perfil. The pair must also be an allowed one.
    if (tipo_perfil != serie->tipo_perfil || !pzmetdef_tipo_perfil_y_pieza_compatibles(tipo_perfil, tipo_pieza))
        return NULL;

    BOOL con_canto = FALSO, con_sep = FALSO, con_rigid = FALSO, con_sold = FALSO, con_plat = FALSO, con_union = FALSO,
         con_pres = FALSO;
    // Asks which attributes the pair admits; these flags, not the caller's pointers, decide what
    // is built below.
    pzmetdef_atributos(tipo_perfil, tipo_pieza, NULL, NULL, &con_canto, &con_sep, &con_rigid, &con_sold, &con_plat,
                       &con_union, &con_pres, NULL, NULL);
    // A depth, flange plate or batten that the pair does not admit refuses the member. A
    // separation or generic union that it does not admit is simply left out.
    if ((canto != NULL && !con_canto) || (platabanda != NULL && !con_plat) || (presillas != NULL && !con_pres))
        return NULL;
    alma_variable_t *c = NULL;
    if (con_canto) {
        if (canto != NULL) {
            c = cantovar_copia(canto);
        } else {
            // The pair needs a depth but the reference brought none, so one is derived from the
            // profile's own datum plus 0.001 and used for both values: a datum of 0.300 gives
            // 0.301 twice. The flag lets the conversion know that the depth was not given.
            const double e =
                serperf_dato_real(serie, indice_perfil, defperf_indice_tipo_dato_real(tipo_perfil, 2)) + 0.001;
            c = cantovar_crea(e, e);
            d->perfil_de_seccion_variable_con_canto_nulo = CIERTO;
        }
    }
    separacion_t *s = NULL;
    // A pair with separation always carries one; when the caller gives none, both its values are
    // zero.
    if (con_sep) s = separacion != NULL ? separvar_copia(separacion) : separvar_crea(0.0, 0.0);
    soldadura_t *w = NULL;
    // The weld is created with FALSO only when this channel type comes with both a flange plate
    // and a separation; any other welded pair gets CIERTO.
    if (con_sold)
        w = soldlong_crea(tipo_perfil == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO && platabanda != NULL && separacion != NULL
                              ? FALSO
                              : CIERTO);
    uniongen_t *u = NULL;
    // A missing union is replaced by an automatic one, whereas missing flange plates or battens
    // stay NULL in the call below.
    if (con_union) u = union_generica != NULL ? uniongen_copia(union_generica) : uniongen_crea(UNIONGEN_AUTOMATICA, 0.0);
    // Attributes that the pair does not admit arrive here as NULL, so the member carries none that
    // its type excludes.
    return pzmetstr_crea_de_series(tipo_pieza, *series_perfiles, indice_serie, indice_perfil, NULL, c, s,
                                   con_rigid ? rigalma_crea(FALSO, 0.0) : NULL, w,
                                   con_plat && platabanda != NULL ? plataban_copia(platabanda) : NULL, u,
                                   con_pres && presillas != NULL ? presilla_copia(presillas) : NULL, NULL, NULL);
}

miembro_metalico_t *pzmetold_crea_de_tabla_antigua(array_t **series_perfiles, uint16_t indice_serie_antiguo,
                                                   uint16_t indice_perfil_antiguo, antperf_datos_t *datos_antperf,
                                                   const char *nombre_serie, const char *nombre_perfil,
                                                   const char *material)
{
    // With no attributes the old code yields its variant without battens, separation or flange
    // plates: code 3 becomes a welded box. Attributes that the pair requires still get the default
    // values of pzmetold_crea.
    return pzmetold_crea(series_perfiles, indice_serie_antiguo, indice_perfil_antiguo, datos_antperf, nombre_serie,
                         nombre_perfil, material, NULL, NULL, NULL, NULL, NULL);
}
