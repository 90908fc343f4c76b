// pantalla_prueba.h - a shear-wall side and the job around it, built in
// memory for the tests of the side design: the materials of
// materiales_muros.h, a calculated job of a few floors of one concrete,
// column options, wall tables of vertical and horizontal bars, a column
// table with its tie diameters, static hypotheses with one combination a
// hypothesis (coefficient 1) and a side whose nodal forces a function gives.
//
// Tables (bars of the one series, spacings in mm, every thickness from 0.10
// to 1.00 m):
//   vertical    0: 10@200 / 10@200   1: 12@200 / 10@200   2: 12@200 / 12@200
//               3: 16@200 / 16@200   4: 20@150 / 20@150
//   horizontal  0: 8@200 / 8@200     1: 10@200 / 10@200   2: 12@200 / 12@200
// The fixture owns everything and frees it at its end.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "armado2d.h"
#include "datcalc.h"
#include "lpant.h"
#include "materiales_muros.h"
#include "obcmbtab.h"
#include "obra.h"
#include "opccalc.h"
#include "tabrec.h"

// The force of component k (0 Nx .. 7 Qy, t and m) at node (fila, columna)
// of floor planta under hypothesis h.
typedef std::function<double(uint16_t planta, uint16_t fila, uint16_t columna, uint16_t h, int k)> fuerzas_t;

class PantallaPrueba : public MaterialesMuros {
public:
    void SetUp() override
    {
        MaterialesMuros::SetUp();
        prepara();
    }
    void TearDown() override
    {
        libera_lado();
        MaterialesMuros::TearDown();
    }
    // The job, its tables and one hypothesis, afresh (the side is left alone).
    void prepara()
    {
        o = obra_t{};
        o.calculada = CIERTO;
        o.numPlantas = 6;
        plantas_.assign(o.numPlantas, planta_t{});
        for (planta_t &p : plantas_) p.horm_pilares_y_pantallas = material_t{MAT_HORMIGON, 0, nullptr, 0};
        o.planta = plantas_.data();
        o.acero_barras_pilares = material_t{MAT_ACERO, ACERO_4200, nullptr, 0};
        o.acero_estr_pilares = material_t{MAT_ACERO, ACERO_4200, nullptr, 0};
        o.datosRes.numSeries = 1;
        o.datosRes.serie = const_cast<serie_diametros_t *>(serie());
        opc_ = opcPil_t{};
        opc_.recubrimiento_geometrico_estribos = 3.0;
        opc_.longitud_maxima_unir = 100.0;
        opc_.porcentaje_armado_no_simetrico = 10.0;
        o.datosRes.opcPil = &opc_;
        ent_.clear();
        ent_.reserve(4);
        tabla(&V_, {{{200, D10}, {200, D10}}, {{200, D12}, {200, D10}}, {{200, D12}, {200, D12}},
                    {{200, D16}, {200, D16}}, {{150, D20}, {150, D20}}});
        tabla(&H_, {{{200, D8}, {200, D8}}, {{200, D10}, {200, D10}}, {{200, D12}, {200, D12}}});
        o.datosRes.tablaPantV = &V_;
        o.datosRes.tablaPantH = &H_;
        pil_ = tabla_armado_t{};
        pil_.clase = TABLA_PILARES;
        pil_.diamPil.numDiamsEstr = 3;
        pil_.diamPil.indDiamEstr = estr_;
        o.datosRes.tablaPil = &pil_;
        hipotesis(1);
    }
    const serie_diametros_t *serie_barras() const { return serie(); }
    // A second concrete, equal to the first.
    void horm2()
    {
        horms_[0] = horms_[1] = DatMater.hormigon[0];
        DatMater.hormigon = horms_;
        DatMater.numHorms = 2;
    }

    // numHip static hypotheses, combination i = 1 x hypothesis i.
    void hipotesis(uint16_t numHip)
    {
        dc_ = datosCalc_t{};
        dc_.numHipotesisFrontEstaticas = numHip;
        o.datosCalc = &dc_;
        coef_.assign((size_t)numHip * numHip, 0.0);
        for (uint16_t i = 0; i < numHip; i++) coef_[(size_t)i * numHip + i] = 1.0;
        coefs = CoefsComb{};
        coefs.numero = numHip;
        coefs.numHipTotal = numHip;
        coefs.coef = coef_.data();
    }

    // A side of the given width along x with numPlantas floors of height
    // altura from the job's floor primera, thickness espesor, mesh ntx x nty.
    void lado(double ancho, uint16_t numPlantas, uint16_t ntx, uint16_t nty, double espesor, const fuerzas_t &f,
              double altura = 3.0, uint16_t primera = 0)
    {
        libera_lado();
        p = datosPant_t{};
        p.x2 = ancho;
        p.numTriang_x = ntx;
        p.numPlantas = numPlantas;
        p.primeraPlanta = primera;
        p.numHipotesis = dc_.numHipotesisFrontEstaticas;
        p.datosPlanta = new datos_planta_pant_t[numPlantas]();
        for (uint16_t i = 0; i < numPlantas; i++) {
            datos_planta_pant_t &d = p.datosPlanta[i];
            d.z1 = altura * i;
            d.z2 = altura * (i + 1);
            d.numTriang_y = nty;
            d.espesorIzq = d.espesorDer = espesor / 2;
            d.corteSuperior = 1;
            d.armado = armado2d_Crea();
        }
        rellena(f);
    }
    // The forces again (the same mesh).
    void rellena(const fuerzas_t &f)
    {
        const uint16_t H = p.numHipotesis;
        for (uint16_t i = 0; i < p.numPlantas; i++) {
            datos_planta_pant_t &d = p.datosPlanta[i];
            delete[] d.esf;
            const size_t n = (size_t)(p.numTriang_x + 1) * (d.numTriang_y + 1) * 8 * H;
            d.esf = new double[n]();
            for (uint16_t c = 0; c <= p.numTriang_x; c++)
                for (uint16_t fi = 0; fi <= d.numTriang_y; fi++)
                    for (uint16_t h = 0; h < H; h++)
                        for (int k = 0; k < 8; k++)
                            d.esf[(((size_t)c * (d.numTriang_y + 1) + fi) * H + h) * 8 + k] = f(i, fi, c, h, k);
        }
    }
    void libera_lado()
    {
        for (uint16_t i = 0; p.datosPlanta != nullptr && i < p.numPlantas; i++) {
            delete[] p.datosPlanta[i].esf;
            if (p.datosPlanta[i].armado != nullptr) armado2d_Libera(p.datosPlanta[i].armado);
        }
        delete[] p.datosPlanta;
        p = datosPant_t{};
    }
    static fuerzas_t sin_fuerzas()
    {
        return [](uint16_t, uint16_t, uint16_t, uint16_t, int) { return 0.0; };
    }
    // Both faces of every floor from the tables' entries.
    void pon_mallas(uint16_t iV, uint16_t iH, BOOL invV = FALSO)
    {
        for (uint16_t i = 0; i < p.numPlantas; i++) armado2d_DeTablas(iV, invV, iH, FALSO, &V_, &H_, p.datosPlanta[i].armado);
    }

    obra_t o{};
    datosPant_t p{};
    CoefsComb coefs{};
    opcPil_t opc_{};
    tabla_armado_t V_{}, H_{}, pil_{};

private:
    void tabla(tabla_armado_t *t, std::vector<std::pair<tab_cada_t, tab_cada_t>> entradas)
    {
        *t = tabla_armado_t{};
        t->clase = TABLA_PANTALLA;
        ent_.push_back(std::vector<tab_ent_losas_t>());
        std::vector<tab_ent_losas_t> &e = ent_.back();
        for (auto &par : entradas) e.push_back(tab_ent_losas_t{par.first, par.second, 0.10, 1.00});
        t->numEntradas = (uint16_t)e.size();
        t->lista.losas = e.data();
    }
    std::vector<planta_t> plantas_;
    std::vector<std::vector<tab_ent_losas_t>> ent_;
    datosCalc_t dc_{};
    std::vector<double> coef_;
    uint16_t estr_[3] = {D8, D10, D12};
    hormigon_t horms_[2]{};
};
