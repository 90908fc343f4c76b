// Tie arrangements of a wall piece and the extra bars or legs of a failing
// node.
#include <gtest/gtest.h>

#include <cmath>

#include "compar2d.h"
#include "compcrit.h"
#include "critarm.h"
#include "dimarm2d.h"
#include "esftrian.h"
#include "obcmbtab.h"
#include "materiales_muros.h"
#include "tabrec.h"

namespace {

class Atado : public MaterialesMuros {
protected:
    uint16_t usables_[3] = {D8, D10, D12};
};

TEST_F(Atado, DisposicionesDeEstribos)
{
    struct caso {
        const char *por;
        double sepV_izq, sepV_der, q;
        BOOL hallada;
    };
    const caso casos[] = {
        {"sin cuantia", 0.20, 0.20, 0.0, CIERTO},
        {"cuantia moderada", 0.20, 0.20, 0.002, CIERTO},
        {"separaciones 0.15 y 0.20", 0.15, 0.20, 0.0001, FALSO},
        {"imposible", 0.20, 0.20, 1.0, FALSO},
    };
    for (const caso &c : casos) {
        const cara2d_t izq{D12, 0.20, D12, c.sepV_izq}, der{D12, 0.20, D12, c.sepV_der};
        uint16_t d = 99, r = 99;
        double sh = -1, sv = -1;
        const BOOL h = dimarm2d_ArmaduraTransversal(usables_, 3, serie(), serie(), ACERO_4200, ACERO_4200, &izq, &der,
                                                    c.q, 0.30, CRITARM_SIN_ANCHO, &d, &r, &sh, &sv);
        EXPECT_EQ(h, c.hallada) << c.por;
        if (h) {
            EXPECT_GE(armado2d_CuantiaTransversal(serie(), sv, sh, d, r), c.q) << c.por;
            EXPECT_GE(sh, 0.20 - 1e-9) << c.por;   // never below one bar pitch
            EXPECT_GE(sv, 0.20 - 1e-9) << c.por;
        }
        if (r != 99) {
            EXPECT_LE(r, DIMARM2D_MAX_RAMAS) << c.por;
        }
    }
}

TEST_F(Atado, RefuerzoDeUnNudo)
{
    uint16_t lista[2] = {D8, D12};
    tabla_armado_t t{};
    t.diametros = tab_diametros_t{0, 2, lista};
    uint16_t ind = 0;
    double sep = 0, inc = 0;
    // 50 % more than 12 mm at 0.20: 8 mm at 0.20 falls short, at 0.10 it does
    EXPECT_FALSE(dimarm2d_RefuerzoLongitudinal(1.5, serie(), &t, D12, 0.20, &ind, &sep, &inc));
    EXPECT_EQ(ind, D8);
    EXPECT_DOUBLE_EQ(sep, 0.10);
    EXPECT_NEAR(inc, 0.5 * M_PI * 0.012 * 0.012 / 4 / 0.20, 1e-12);
    // four times as much: nothing of the list reaches it
    EXPECT_TRUE(dimarm2d_RefuerzoLongitudinal(5.0, serie(), &t, D12, 0.20, &ind, &sep, &inc));
    EXPECT_EQ(ind, DIMARM2D_SIN_REFUERZO);
    EXPECT_DOUBLE_EQ(sep, -100.0);

    uint16_t ramas = 0;
    EXPECT_FALSE(dimarm2d_RefuerzoTransversal(1.5, serie(), usables_, 3, 2, D10, 0.4, 0.4, &ramas, &ind, &inc));
    EXPECT_EQ(ramas, 1);
    EXPECT_EQ(ind, D10);   // half of two 10 mm legs: one 10 mm leg (8 mm falls short)
    EXPECT_TRUE(dimarm2d_RefuerzoTransversal(1.5, serie(), usables_, 3, 3, D10, 0.4, 0.4, &ramas, &ind, &inc));
    EXPECT_TRUE(dimarm2d_RefuerzoTransversal(3.5, serie(), usables_, 3, 2, D12, 0.4, 0.4, &ramas, &ind, &inc));
}

}   // namespace

namespace {

// Two wall tables: vertical {0: asymmetric 12/0.20 | 10/0.20, 1: 10/0.20
// both, 2: 12/0.20 both, 3: 16/0.15 both}, horizontal {0: 10/0.20 both,
// 1: 12/0.20 both}, every entry for thicknesses 0.20 to 0.40 m.  One
// interior node of area 1, one combination of factor 1.5.
class DisenoMuro : public MaterialesMuros {
protected:
    void SetUp() override
    {
        MaterialesMuros::SetUp();
        v_[0] = tab_ent_losas_t{{200, D12}, {200, D10}, 0.20, 0.40};
        v_[1] = tab_ent_losas_t{{200, D10}, {200, D10}, 0.20, 0.40};
        v_[2] = tab_ent_losas_t{{200, D12}, {200, D12}, 0.20, 0.40};
        v_[3] = tab_ent_losas_t{{150, D16}, {150, D16}, 0.20, 0.40};
        h_[0] = tab_ent_losas_t{{200, D10}, {200, D10}, 0.20, 0.40};
        h_[1] = tab_ent_losas_t{{200, D12}, {200, D12}, 0.20, 0.40};
        tV_.clase = tH_.clase = TABLA_PANTALLA;
        tV_.HoV = 'V';
        tH_.HoV = 'H';
        tV_.numEntradas = 4;
        tV_.lista.losas = v_;
        tH_.numEntradas = 2;
        tH_.lista.losas = h_;
        dc_ = datcalc_crea();
        dc_->numHipotesisFrontEstaticas = 1;
    }
    void TearDown() override
    {
        if (nudos_ != nullptr) arr_DestruirPunteros(nudos_, esftrian_libera_nudo);
        datcalc_libera(dc_);
        MaterialesMuros::TearDown();
    }
    armado2d_t *disena(double Nx, double espesor = 0.30, double porcentaje = 10.0, double Qx = 0.0,
                       double Mx = 0.0)
    {
        if (nudos_ != nullptr) arr_DestruirPunteros(nudos_, esftrian_libera_nudo);
        array_t *e = arr_Crear(0, elem_DOUBLE, 0);
        for (double x : {Nx, 0.0, 0.0, Mx, 0.0, 0.0, Qx, 0.0}) arr_AnyadirDouble(e, x);
        nudo_muro *n = esftrian_crea_nudo(0, 0, NULL, e, 0, 0, 0, 0);
        n->area = 1.0;
        n->num_triangulos = 6;
        n->compartido_arriba = n->compartido_abajo = n->compartido_derecha = n->compartido_izquierda = CIERTO;
        nudos_ = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(nudos_, n);
        armado2d_t *a = nullptr;
        informes_ = prueba_informes([&] {
            a = dimarm2d_Dimensiona(nullptr, 0, 0, nudos_, 0.95, espesor, CRITARM_SIN_ANCHO, 3.0, FALSO, 0, dc_, 3.0,
                                    serie(), serie(), ACERO_4200, ACERO_4200, &cc_, &tV_, &tH_, porcentaje, usables_, 3);
        }, 200);
        // the design's own checks of its outcome never fire
        for (const std::string &i : informes_)
            if (i.find("dimarm2d (ARMADO2D)") != std::string::npos) ADD_FAILURE() << i;
        invariantes(a, espesor);
        return a;
    }
    // What an outcome must satisfy, checked again from outside: with error 0
    // no criterion error, the factor reached, every flag of the whole check
    // and, with ties, spacings the faces allow; with error 5 no criterion
    // error, the factor not reached and the ties failing; never more than
    // two legs.
    void invariantes(const armado2d_t *a, double espesor)
    {
        EXPECT_LE(a->numRamas, DIMARM2D_MAX_RAMAS);
        if (a->error != PANT_NO_ERROR && a->error != PANT_IMPOSIBLE_ARMADO_TRANSVERSAL) return;
        EXPECT_FALSE(compcrit_hay_errores_en_criterios(a->errores_criterios));
        BOOL vd = FALSO, hd = FALSO, vi = FALSO, hi = FALSO, hormigon = FALSO, transversal = FALSO;
        double fraccion = -1.0;
        array_t *criterios = compar2d_comprueba_armado(a, nudos_, espesor, CRITARM_SIN_ANCHO, 3.0, FALSO, 0, dc_,
                                                       3.0, serie(), serie(), ACERO_4200, ACERO_4200, &cc_, 0.95, &vd,
                                                       &hd, &vi, &hi, &hormigon, &transversal, NULL, &fraccion);
        arr_Destruir(criterios);
        EXPECT_NEAR(fraccion, a->factor_cumplimiento, 1e-12);
        if (a->error == PANT_NO_ERROR) {
            EXPECT_GT(a->factor_cumplimiento, 0.95 - 0.001);
            EXPECT_TRUE(vd && hd && vi && hi && hormigon && transversal);
            if (a->numRamas > 0) {
                BOOL longitudinal = FALSO, atado = FALSO;
                armado2d_SeparacionesCompatibles(a->caraIzq.separacionV, a->caraDer.separacionV, a->sepHTrans,
                                                 &longitudinal, &atado);
                EXPECT_TRUE(longitudinal && atado);
                armado2d_SeparacionesCompatibles(a->caraIzq.separacionH, a->caraDer.separacionH, a->sepVTrans,
                                                 &longitudinal, &atado);
                EXPECT_TRUE(longitudinal && atado);
            }
        } else {
            EXPECT_LT(a->factor_cumplimiento, 0.95 + 0.001);
            EXPECT_FALSE(transversal);
        }
    }

    tab_ent_losas_t v_[4], h_[2];
    tabla_armado_t tV_{}, tH_{};
    datosCalc_t *dc_ = nullptr;
    double coef_[1] = {1.5};
    CoefsComb cc_{1, coef_, 1, {0, 0, 0, 0, 0}};
    uint16_t usables_[3] = {D8, D10, D12};
    array_t *nudos_ = nullptr;
    std::vector<std::string> informes_;   // every report of the last design
};

TEST_F(DisenoMuro, EspesorFueraDeLasTablas)
{
    // no bars were chosen: nothing is checked, nothing is reported
    armado2d_t *a = disena(1.0, 0.50);
    EXPECT_EQ(a->error, PANT_SIN_ARMADO_VERTICAL_VALIDO);
    EXPECT_TRUE(informes_.empty()) << informes_.front();
    EXPECT_EQ(a->factor_cumplimiento, 0.0);
    armado2d_Libera(a);
    for (tab_ent_losas_t &e : v_) e.cantoMax = 0.60;
    a = disena(1.0, 0.50);
    EXPECT_EQ(a->error, PANT_SIN_ARMADO_HORIZONTAL_VALIDO);
    EXPECT_TRUE(informes_.empty()) << informes_.front();
    armado2d_Libera(a);
}

TEST_F(DisenoMuro, LaPrimeraEntradaAsimetricaSeSaltaYSinEstribos)
{
    // a small tension: the asymmetric first entry would do, the design moves
    // on to the first symmetric one
    armado2d_t *a = disena(1.0);
    EXPECT_EQ(a->error, PANT_NO_ERROR);
    EXPECT_EQ(a->caraDer.indDiamV, D10);
    EXPECT_EQ(a->caraIzq.indDiamV, D10);
    EXPECT_EQ(a->numRamas, 0);
    EXPECT_EQ(a->sepHTrans, 0.0);
    EXPECT_GT(a->factor_cumplimiento, 0.95 - 0.001);
    armado2d_Libera(a);
}

TEST_F(DisenoMuro, MasTraccionSubeElArmado)
{
    // 1.5 x 30 x 10 / 2 = 225 kp/cm per face is beyond 10 mm at 0.20
    // (0.0393 cm2/cm x 4200 = 165) and within 12 mm at 0.20 (237.5)
    armado2d_t *a = disena(30.0);
    EXPECT_EQ(a->error, PANT_NO_ERROR);
    EXPECT_TRUE(armado2d_LadosIguales(&a->caraIzq, &a->caraDer));
    EXPECT_EQ(a->caraDer.indDiamV, D12);
    armado2d_Libera(a);
    // 337.5 kp/cm: past 12 mm, the 16 mm entry
    a = disena(45.0);
    EXPECT_EQ(a->caraDer.indDiamV, D16);
    armado2d_Libera(a);
    // beyond every entry
    a = disena(400.0);
    EXPECT_EQ(a->error, PANT_ARMADO_VERTICAL_INSUFICIENTE);
    armado2d_Libera(a);
}

TEST_F(DisenoMuro, UnArmadoQueNoCabeParaLaBusqueda)
{
    // 0.06 m leave no lever arm under a 3 cm cover: the first pair breaks
    // "Er" and the search stops there
    for (tab_ent_losas_t &e : v_) e.cantoMin = 0.05;
    for (tab_ent_losas_t &e : h_) e.cantoMin = 0.05;
    armado2d_t *a = disena(1.0, 0.06);
    EXPECT_EQ(a->error, PANT_ARMADO_NO_CABE);
    EXPECT_EQ(a->numRamas, 0);
    EXPECT_EQ(a->factor_cumplimiento, 0.0);
    armado2d_Libera(a);
}

// The vertical table as {0: 10/0.20 both, 1: 12/0.20 right | 10/0.20 left,
// 2: 12/0.20 both, 3: 16/0.15 both} and a moment that only the right face's
// bars carry: 10 mm at 0.20 fails there, the asymmetric pass moves the
// right face alone up to entry 1, and the symmetric pass (from entry 0, the
// first symmetric one) ends at entry 2.  Steel per metre of both faces
// (the horizontal 10 at 0.20 on each): asymmetric 5.65 + 3.93 + 2 x 3.93
// = 17.44 cm2/m, symmetric 2 x 5.65 + 2 x 3.93 = 19.16 cm2/m, 9.9 % more:
// kept at 10 %, refused at 5 %.
TEST_F(DisenoMuro, ElSimetricoSeQuedaSiCuestaMenosDelPorcentaje)
{
    v_[0] = tab_ent_losas_t{{200, D10}, {200, D10}, 0.20, 0.40};
    v_[1] = tab_ent_losas_t{{200, D12}, {200, D10}, 0.20, 0.40};
    v_[2] = tab_ent_losas_t{{200, D12}, {200, D12}, 0.20, 0.40};
    const double Mx = 2.8;
    armado2d_t *a = disena(0.0, 0.30, 10.0, 0.0, Mx);
    ASSERT_EQ(a->error, PANT_NO_ERROR);
    EXPECT_TRUE(armado2d_LadosIguales(&a->caraIzq, &a->caraDer));
    EXPECT_EQ(a->caraDer.indDiamV, D12);
    armado2d_Libera(a);
    a = disena(0.0, 0.30, 5.0, 0.0, Mx);
    ASSERT_EQ(a->error, PANT_NO_ERROR);
    EXPECT_EQ(a->caraDer.indDiamV, D12);
    EXPECT_EQ(a->caraIzq.indDiamV, D10);
    armado2d_Libera(a);
    // no symmetric pass at all with 0 %
    a = disena(0.0, 0.30, 0.0, 0.0, Mx);
    EXPECT_EQ(a->caraIzq.indDiamV, D10);
    armado2d_Libera(a);
}

// The same move to an asymmetric entry, here 12 mm at 0.15 on the right and
// at 0.20 on the left, and a shear that needs ties: no tie arrangement
// follows faces of different vertical spacings, so the design ends with
// error 5 (the symmetric pass is off).
TEST_F(DisenoMuro, SinEstribosPosiblesConSeparacionesDistintasError5)
{
    v_[0] = tab_ent_losas_t{{200, D10}, {200, D10}, 0.20, 0.40};
    v_[1] = tab_ent_losas_t{{150, D12}, {200, D12}, 0.20, 0.40};
    armado2d_t *a = disena(0.0, 0.30, 0.0, 0.0, 2.8);
    ASSERT_EQ(a->error, PANT_NO_ERROR);   // without shear: no ties needed
    EXPECT_DOUBLE_EQ(a->caraDer.separacionV, 0.15);
    EXPECT_DOUBLE_EQ(a->caraIzq.separacionV, 0.20);
    EXPECT_EQ(a->numRamas, 0);
    armado2d_Libera(a);
    a = disena(0.0, 0.30, 0.0, 30.0, 2.8);
    EXPECT_EQ(a->error, PANT_IMPOSIBLE_ARMADO_TRANSVERSAL);
    armado2d_Libera(a);
    // with equal spacings the same shear takes ties, two legs at most
    v_[1] = tab_ent_losas_t{{200, D12}, {200, D12}, 0.20, 0.40};
    a = disena(0.0, 0.30, 0.0, 30.0, 2.8);
    EXPECT_EQ(a->error, PANT_NO_ERROR);
    EXPECT_GT(a->numRamas, 0);
    armado2d_Libera(a);
}

}   // namespace
