// materiales_muros.h - a small set of materials for the tests of the wall
// reinforcement: one series of five bars (8, 10, 12, 16 and 20 mm, their
// areas pi d^2 / 4, named with the OEM diameter sign: "\x9d" "8"), the 20 mm bar not usable in columns, with column-tie
// data (largest tie spacing 30 cm, side factor 15, core factor 0, least
// tie the 8 mm bar); one concrete (fck 250 kp/cm2, gamma_c 1.5: fcd 166.67)
// and two steels of that series (fyk 4200 and 4100 kp/cm2, gamma_s 1).
// The fixture puts them in DatMater for the test and restores it after.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "datmater.h"
#include "prueba_informes.h"

class MaterialesMuros : public PruebaArranque {
protected:
    static constexpr uint16_t D8 = 0, D10 = 1, D12 = 2, D16 = 3, D20 = 4;
    static constexpr uint16_t ACERO_4200 = 0, ACERO_4100 = 1;
    void SetUp() override
    {
        PruebaArranque::SetUp();
        guardado_ = DatMater;
        const double d[5] = {8, 10, 12, 16, 20};
        for (int i = 0; i < 5; i++) {
            diam_[i] = diametro_t{};
            diam_[i].diametro_mm = d[i];
            snprintf(nombres_[i], sizeof nombres_[i], "\x9d%g", d[i]);
            diam_[i].nombre = nombres_[i];
            diam_[i].area_m2 = M_PI * d[i] * d[i] / 4. * 1e-6;
            diam_[i].utilizable_en_pilares = i < 4 ? CIERTO : FALSO;
            diam_[i].utilizable_en_pantallas = CIERTO;
            diam_[i].datosPil = &pil_;
        }
        pil_ = datos_pil_t{30., 15., 0., &estrMin_};
        estrMin_ = D8;
        serie_ = serie_diametros_t{5, diam_};
        horm_ = hormigon_t{nullptr, nullptr, 250., 1.5, 270000.};
        acero_[0] = acero_t{nullptr, 4200., 1., 2100000., DN, 0, nullptr};
        acero_[1] = acero_t{nullptr, 4100., 1., 2100000., DN, 0, nullptr};
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm_;
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.coefReductor_resistencia_horm_pilares = 1.;
        norma(1);
    }
    void TearDown() override
    {
        DatMater = guardado_;
        PruebaArranque::TearDown();
    }
    void norma(int n) { DatMater.normaHorm = n; }
    const serie_diametros_t *serie() const { return &serie_; }

private:
    datmater_t guardado_{};
    diametro_t diam_[5];
    char nombres_[5][16];
    datos_pil_t pil_{};
    uint16_t estrMin_ = 0;
    serie_diametros_t serie_{};
    hormigon_t horm_{};
    acero_t acero_[2];
};
