// planta_acero_prueba.h - the calculated example job with a steel storey,
// shared by the TRABEX tests of its design: the job read under a
// cold-formed code, the series of lipped channels and lipped angles whose
// first profile has lips too short, the top storey of the column at a
// point made a member of a new series with the job then calculated, and
// the check of the storey's designed spans.  Header only; the caller
// links the job's and the steel libraries.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "bibperf.h"
#include "cotas.h"
#include "creaperf.h"
#include "defperf.h"
#include "obramat.h"
#include "obtramo.h"
#include "prueba_ejemplo_acero.h"
#include "serperf.h"

namespace planta_acero {

// The job named nombre read under the cold-formed code norma, its series
// from the current library when it has none; false when it cannot be read.
inline bool lee(const char *nombre, int32_t norma)
{
    if (!prueba_lee_obra(nombre)) return false;
    if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
        bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
    if (vdefObra.normaAceroConf != norma) obra_cambia_norma_acero_conf(&vdefObra, norma);
    return true;
}

// Lipped channels C 150 x 60 x 10 x 2, C 150 x 60 x 20 x 2 and
// C 200 x 60 x 20 x 2, r 3 mm.
inline serie_t *canales_rigidizados()
{
    serie_t *serie = serperf_crea("CR", "Canal rigidizada", DEFPERF_CANAL_RIGIDIZADO_CONFORMADO);
    const char *nombres[3] = {"CR150L10", "CR150", "CR200"};
    const double cantos[3] = {0.15, 0.15, 0.20}, labios[3] = {0.010, 0.02, 0.02};
    for (int k = 0; k < 3; k++) {
        array_t *d = NULL, *f = NULL;
        creaperf_crea_canal_rigidizado_conformado(cantos[k], 0.06, labios[k], 0.002, 0.003, &d, &f);
        serperf_anyade_perfil(serie, nombres[k], d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
    return serie;
}

// Lipped angles 60 x 60 x 10 x 2, 60 x 60 x 20 x 2 and 80 x 80 x 20 x 2,
// r 3 mm.
inline serie_t *angulares_rigidizados()
{
    serie_t *serie = serperf_crea("LR", "Angular rigidizado", DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO);
    const char *nombres[3] = {"LR60L10", "LR60", "LR80"};
    const double lados[3] = {0.06, 0.06, 0.08}, labios[3] = {0.010, 0.02, 0.02};
    for (int k = 0; k < 3; k++) {
        array_t *d = NULL, *f = NULL;
        creaperf_crea_angular_rigidizado_conformado(lados[k], lados[k], labios[k], labios[k], 0.002, 0.003, &d, &f);
        serperf_anyade_perfil(serie, nombres[k], d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
    return serie;
}

// The piece of the storey, on the series' index serie (NULL: none).
typedef std::function<descpiez_t *(array_t *series, uint16_t serie)> pieza_t;

// serie added to the open job's series, the top storey of the column at
// (x, y) made the piece pieza gives, the job calculated with every set
// (5, 0.1, 0.1) and freed; false, the job freed, when there is no such
// column or no piece.
inline bool calcula_en(serie_t *serie, double x, double y, const pieza_t &pieza, prueba_acero_ejemplo_t *donde)
{
    array_t *series = vdefObra.datosRes.series_perfiles;
    arr_AnyadirPuntero(series, serie);
    prueba_acero_ejemplo_t d;
    d.serie = (uint16_t)(arr_GetNumElementos(series) - 1);
    bool con_pilar = false;
    for (uint16_t i = 0; i < vdefObra.numPilares && !con_pilar; i++) {
        double px = 0, py = 0;
        cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
        if (std::fabs(px - x) < 1e-6 && std::fabs(py - y) < 1e-6 && vdefObra.pilar[i].numPlantas > 1) {
            d.pilar = i;
            con_pilar = true;
        }
    }
    if (!con_pilar) {
        obra_libera(&vdefObra);
        return false;
    }
    pilar_t &p = vdefObra.pilar[d.pilar];
    d.planta = (uint16_t)(p.numPlantas - 1);
    descpiez_libera(p.planta[d.planta].pieza, series);
    p.planta[d.planta].pieza = pieza(series, d.serie);
    if (p.planta[d.planta].pieza == NULL) {
        obra_libera(&vdefObra);
        return false;
    }
    prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; });
    obra_libera(&vdefObra);
    *donde = d;
    return true;
}

// Every span of a steel storey's results designed with profile `perfil`
// of the series `serie`, none insufficient.
inline void tramos_con_perfil(const result_pilar_t *res, uint16_t serie, int perfil)
{
    ASSERT_NE(res, nullptr);
    for (uint16_t t = 0; t < res->numTramos; t++) {
        EXPECT_EQ(res->tramo[t].tipoPil, DESCPIEZ_METALICA) << t;
        EXPECT_FALSE(res->tramo[t].insuficiente) << t;
        ASSERT_NE(res->tramo[t].rm.perfil, nullptr) << t;
        EXPECT_EQ(res->tramo[t].rm.perfil->indice_serie, serie) << t;
        EXPECT_EQ(res->tramo[t].rm.perfil->indice_perfil, perfil) << t;
    }
}

}  // namespace planta_acero
