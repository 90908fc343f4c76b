// prueba_miembro.h - steel members and pieces for the tests, made by the
// steel library's own creators:
//   - prueba_miembro_crea: a flat bar of its own data, 2 x marca / 100 m
//     deep (along y) and 5 mm wide (marca 1 to 500), whose mark (prueba_miembro_marca) tells a
//     test's members apart;
//   - prueba_perfil_crea: its profile description, and
//     prueba_pieza_cuadrada a steel piece on a square solid bar;
//   - PruebaSeriesAcero: a job's series array holding one series "PL" of
//     flat bars, profile k "PL<k+1>" 2 (k + 1) cm deep and 5 mm wide, k = 0 .. n - 1;
//   - prueba_anyade_serie_por_defecto: a series of one profile, the default
//     profile of a type (perdefec), added to a job's series array;
//   - prueba_pieza_acero: the steel piece (descpiez_crea_metalica) on the
//     simple member of a profile of a job's series.
// The caller owns what it gets (a column piece takes its member over).
#pragma once

#include <cmath>
#include <string>

#include "array.h"
#include "defperf.h"
#include "descpiez.h"
#include "perdefec.h"
#include "pzmetstr.h"
#include "serperf.h"

inline miembro_metalico_t *prueba_miembro_crea(uint16_t marca)
{
    array_t *datos = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(datos, 2.0 * marca / 100.0);
    arr_AnyadirDouble(datos, 0.005);
    miembro_metalico_t *m = pzmetstr_crea_independiente(DEFPERF_PLETINA_LAMINADA, PIEZAMET_SIMPLE, datos, NULL, NULL,
                                                        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(datos);
    return m;
}

inline uint16_t prueba_miembro_marca(const miembro_metalico_t *m)
{
    return (uint16_t)lround(arr_GetDouble(m->perfil->datos_perfil, 0) * 50.0);
}

// The profile description of that flat bar (a new one, descperf_libera).
inline descr_perfil_t *prueba_perfil_crea(uint16_t marca)
{
    miembro_metalico_t *m = prueba_miembro_crea(marca);
    descr_perfil_t *p = descperf_copia(m->perfil, NULL);
    pzmetstr_libera(m);
    return p;
}

// A steel piece on a square solid bar of its own data, lado by lado.
inline descpiez_t *prueba_pieza_cuadrada(double lado, BOOL traspuesta = FALSO)
{
    array_t *d = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(d, lado);
    miembro_metalico_t *m = pzmetstr_crea_independiente(DEFPERF_CUADRADO_MACIZO_LAMINADO, PIEZAMET_SIMPLE, d, NULL, NULL,
                                                        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(d);
    return descpiez_crea_metalica(m, traspuesta);
}

// A new series array of n flat bars (freed with serperf_libera_series).
inline array_t *prueba_series_acero(uint16_t n = 10)
{
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea("PL", "pletinas", DEFPERF_PLETINA_LAMINADA);
    for (uint16_t k = 0; k < n; k++) {
        array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(0, elem_BOOL, 0);
        arr_AnyadirDouble(d, 0.02 * (k + 1));
        arr_AnyadirDouble(d, 0.005);
        arr_AnyadirBOOL(f, FALSO);
        arr_AnyadirBOOL(f, FALSO);
        serperf_anyade_perfil(s, ("PL" + std::to_string(k + 1)).c_str(), d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
    arr_AnyadirPuntero(series, s);
    return series;
}

// The index of the new series in *series (an array made when NULL).
inline uint16_t prueba_anyade_serie_por_defecto(array_t **series, uint16_t tipo, const char *nombre)
{
    if (*series == NULL) *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *s = serperf_crea(nombre, "", tipo);
    array_t *d = NULL, *def = NULL;
    perdefec_perfil_por_defecto(tipo, &d, &def);
    serperf_anyade_perfil(s, nombre, d, def);
    arr_Destruir(d);
    arr_Destruir(def);
    arr_AnyadirPuntero(*series, s);
    return (uint16_t)(arr_GetNumElementos(*series) - 1);
}

inline miembro_metalico_t *prueba_miembro_de_serie(const array_t *series, uint16_t serie, uint16_t perfil)
{
    return pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series, serie, perfil, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                   NULL, NULL, NULL);
}

inline descpiez_t *prueba_pieza_acero(const array_t *series, uint16_t serie, uint16_t perfil,
                                      BOOL traspuesta = FALSO)
{
    return descpiez_crea_metalica(prueba_miembro_de_serie(series, serie, perfil), traspuesta);
}

struct PruebaSeriesAcero {
    array_t *a;
    explicit PruebaSeriesAcero(uint16_t n = 10) : a(prueba_series_acero(n)) {}
    ~PruebaSeriesAcero() { serperf_libera_series(&a); }
    PruebaSeriesAcero(const PruebaSeriesAcero &) = delete;
    PruebaSeriesAcero &operator=(const PruebaSeriesAcero &) = delete;
};
