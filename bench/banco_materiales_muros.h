// banco_materiales_muros.h - the materials of the wall benchmarks: one
// concrete (fck 250 kp/cm2, gamma_c 1.5), one steel (fyk and gamma_s
// given) and a series of five bars, 8 to 20 mm, with column-tie data
// (largest tie spacing 30 cm, side factor 15, the least tie the 8 mm bar).
// The record is put in DatMater as it is made and must outlive its use.
#pragma once

#include <cmath>

#include "datmater.h"

struct BancoMaterialesMuros {
    diametro_t diam[5]{};
    datos_pil_t pil{30., 15., 0., &estr};
    uint16_t estr = 0;
    serie_diametros_t serie{5, diam};
    hormigon_t horm{nullptr, nullptr, 250., 1.5, 270000.};
    acero_t acero;
    // d20_en_pilares: the 20 mm bar usable in columns too.
    explicit BancoMaterialesMuros(double fyk = 4200., double gamma_s = 1., bool d20_en_pilares = true)
        : acero{nullptr, fyk, gamma_s, 2100000., DN, 0, nullptr}
    {
        const double d[5] = {8, 10, 12, 16, 20};
        for (int i = 0; i < 5; i++) {
            diam[i].diametro_mm = d[i];
            diam[i].area_m2 = M_PI * d[i] * d[i] / 4e6;
            diam[i].utilizable_en_pilares = i < 4 || d20_en_pilares ? CIERTO : FALSO;
            diam[i].utilizable_en_pantallas = CIERTO;
            diam[i].datosPil = &pil;
        }
        DatMater.normaHorm = 1;
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm;
        DatMater.numAceros = 1;
        DatMater.acero = &acero;
        DatMater.numSeries = 1;
        DatMater.serie = &serie;
        DatMater.coefReductor_resistencia_horm_pilares = 1.;
    }
};
