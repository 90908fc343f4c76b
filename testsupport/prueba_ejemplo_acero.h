// prueba_ejemplo_acero.h - the calculated example job with a steel storey:
// the top storey of one column made the simple member of a profile of one
// of the job's series (or a member the caller makes of that profile) (the job's series from the current library when it
// has none), then the job made calculated as the solver leaves it for the
// column design (prueba_ejemplo_calculado.h).  Read and written through
// the job's own reader and writer.  Header only; the caller links the
// job's and the steel libraries.
#pragma once

#include <cmath>
#include <cstring>
#include <functional>

#include "bibperf.h"
#include "cotas.h"
#include "obramat.h"
#include "piezas.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_miembro.h"
#include "serperf.h"

// Where the steel storey is: the column, its top storey, the series and
// the profile of its member.
struct prueba_acero_ejemplo_t {
    uint16_t pilar = 0, planta = 0, serie = 0, perfil = 0;
};

// The member of a storey made of profile perfil of series serie of the
// job's series (NULL: none can be made).
typedef std::function<miembro_metalico_t *(array_t *series, uint16_t serie, uint16_t perfil)> prueba_miembro_acero_t;

inline bool prueba_calcula_ejemplo_con_miembro(const char *nombre, double x, double y, const char *serie,
                                               uint16_t perfil, const prueba_miembro_acero_t &miembro,
                                               const prueba_pesimos_ejemplo_t &pesimos, prueba_acero_ejemplo_t *donde,
                                               int32_t norma_laminado);

// The job named nombre (a suite path): the top storey of the column at
// (x, y) made profile `perfil` of the job's series named `serie` and the
// job calculated with the sets given, under the rolled-steel code
// norma_laminado when it is given (0: the job's own); false when the job
// cannot be read, has no such column or no such series.
inline bool prueba_calcula_ejemplo_con_acero(const char *nombre, double x, double y, const char *serie,
                                             uint16_t perfil, const prueba_pesimos_ejemplo_t &pesimos,
                                             prueba_acero_ejemplo_t *donde, int32_t norma_laminado = 0)
{
    return prueba_calcula_ejemplo_con_miembro(
        nombre, x, y, serie, perfil,
        [](array_t *series, uint16_t s, uint16_t k) { return prueba_miembro_de_serie(series, s, k); }, pesimos, donde,
        norma_laminado);
}

// The same with the storey's member made by `miembro` (a built-up,
// haunched or tied member of that profile); false also when it makes none.
inline bool prueba_calcula_ejemplo_con_miembro(const char *nombre, double x, double y, const char *serie,
                                               uint16_t perfil, const prueba_miembro_acero_t &miembro,
                                               const prueba_pesimos_ejemplo_t &pesimos, prueba_acero_ejemplo_t *donde,
                                               int32_t norma_laminado)
{
    if (!prueba_lee_obra(nombre)) return false;
    if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
        bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
    // the series stay the job's: the suite's library is the European one
    if (norma_laminado != 0 && vdefObra.normaAceroLam != norma_laminado)
        obra_cambia_norma_acero_lam(&vdefObra, norma_laminado);
    array_t *series = vdefObra.datosRes.series_perfiles;
    prueba_acero_ejemplo_t d;
    bool con_serie = false, con_pilar = false;
    for (uint32_t s = 0; series != NULL && s < arr_GetNumElementos(series) && !con_serie; s++)
        if (std::strcmp(((const serie_t *)arr_GetPuntero(series, s))->nombre, serie) == 0) {
            d.serie = (uint16_t)s;
            con_serie = perfil < serperf_num_perfiles((const serie_t *)arr_GetPuntero(series, s));
        }
    for (uint16_t i = 0; i < vdefObra.numPilares && !con_pilar; i++) {
        double px = 0, py = 0;
        cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
        if (std::fabs(px - x) < 1e-6 && std::fabs(py - y) < 1e-6 && vdefObra.pilar[i].numPlantas > 1) {
            d.pilar = i;
            con_pilar = true;
        }
    }
    if (!con_serie || !con_pilar) {
        obra_libera(&vdefObra);
        return false;
    }
    pilar_t &p = vdefObra.pilar[d.pilar];
    d.planta = (uint16_t)(p.numPlantas - 1);
    d.perfil = perfil;
    miembro_metalico_t *m = miembro(series, d.serie, perfil);
    if (m == NULL) {
        obra_libera(&vdefObra);
        return false;
    }
    descpiez_libera(p.planta[d.planta].pieza, series);
    p.planta[d.planta].pieza = descpiez_crea_metalica(m, FALSO);
    prueba_calcula_obra_abierta(pesimos);
    obra_libera(&vdefObra);
    if (donde != NULL) *donde = d;
    return true;
}
