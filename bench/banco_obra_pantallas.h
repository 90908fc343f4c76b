// A calculated job of the shear-wall benchmarks, made in memory: nPlantas
// floors of concrete and steel of the materials `mat`, the walls' vertical
// and horizontal tables (five and three entries), the columns' stirrup
// table, the column options and the calculation data (estaticas static
// hypotheses, modos modes).  It points into itself: neither copied nor moved.
#pragma once

#include <cstdint>
#include <vector>

#include "banco_materiales_muros.h"
#include "datcalc.h"
#include "obra.h"
#include "opccalc.h"
#include "tabrec.h"

struct BancoObraPantallas {
    std::vector<tab_ent_losas_t> ev = {{{200, 1}, {200, 1}, 0.1, 1.0}, {{200, 2}, {200, 1}, 0.1, 1.0},
                                       {{200, 2}, {200, 2}, 0.1, 1.0}, {{200, 3}, {200, 3}, 0.1, 1.0},
                                       {{150, 3}, {150, 3}, 0.1, 1.0}};
    std::vector<tab_ent_losas_t> eh = {{{200, 0}, {200, 0}, 0.1, 1.0}, {{200, 1}, {200, 1}, 0.1, 1.0},
                                       {{200, 2}, {200, 2}, 0.1, 1.0}};
    tabla_armado_t V{}, Ht{}, pil{};
    uint16_t estr[3] = {0, 1, 2};
    opcPil_t opc{};
    std::vector<planta_t> plantas;
    datosCalc_t dc{};
    obra_t o{};

    BancoObraPantallas(BancoMaterialesMuros &mat, uint16_t nPlantas, uint16_t estaticas, uint16_t modos)
        : plantas(nPlantas)
    {
        V.clase = Ht.clase = TABLA_PANTALLA;
        V.numEntradas = (uint16_t)ev.size(), V.lista.losas = ev.data();
        Ht.numEntradas = (uint16_t)eh.size(), Ht.lista.losas = eh.data();
        pil.clase = TABLA_PILARES;
        pil.diamPil.numDiamsEstr = 3, pil.diamPil.indDiamEstr = estr;
        opc.recubrimiento_geometrico_estribos = 3.0;
        opc.longitud_maxima_unir = 100.0;
        opc.porcentaje_armado_no_simetrico = 10.0;
        for (planta_t &p : plantas) p.horm_pilares_y_pantallas = material_t{MAT_HORMIGON, 0, nullptr, 0};
        dc.numHipotesisFrontEstaticas = estaticas;
        dc.numModos = modos;
        o.calculada = CIERTO;
        o.numPlantas = nPlantas;
        o.planta = plantas.data();
        o.acero_barras_pilares = o.acero_estr_pilares = material_t{MAT_ACERO, 0, nullptr, 0};
        o.datosRes.numSeries = 1;
        o.datosRes.serie = &mat.serie;
        o.datosRes.opcPil = &opc;
        o.datosRes.tablaPantV = &V;
        o.datosRes.tablaPantH = &Ht;
        o.datosRes.tablaPil = &pil;
        o.datosCalc = &dc;
    }
    BancoObraPantallas(const BancoObraPantallas &) = delete;
    BancoObraPantallas &operator=(const BancoObraPantallas &) = delete;
};
