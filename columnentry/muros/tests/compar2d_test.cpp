// The check of a wall reinforcement at the nodes: a hand case of pure
// membrane tension, the edge factors, the force sets of a dynamic
// combination, the area rule, and a blocking criterion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compar2d.h"
#include "datcalc.h"
#include "materiales_muros.h"
#include "obcmbtab.h"
#include "velkspy.h"

namespace {

class ComprobacionNudos : public MaterialesMuros {
protected:
    void TearDown() override
    {
        for (nudo_muro *n : nudos_) esftrian_libera_nudo(n);
        MaterialesMuros::TearDown();
    }
    // A node with one hypothesis (eight forces), shared on every side but
    // those given.
    nudo_muro *nudo(const std::vector<double> &esf, double area = 1.0, uint16_t triangulos = 6, bool arriba = true)
    {
        array_t *e = arr_Crear(0, elem_DOUBLE, 0);
        for (double v : esf) arr_AnyadirDouble(e, v);
        nudo_muro *n = esftrian_crea_nudo(0, 0, NULL, e, 0.0, 0.0, 0, 0);
        n->area = area;
        n->num_triangulos = triangulos;
        n->compartido_arriba = arriba ? CIERTO : FALSO;
        n->compartido_abajo = n->compartido_derecha = n->compartido_izquierda = CIERTO;
        nudos_.push_back(n);
        return n;
    }
    array_t *lista(const std::vector<nudo_muro *> &l)
    {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        for (nudo_muro *n : l) arr_AnyadirPuntero(a, n);
        return a;
    }
    armado2d_t *armado_12_20()
    {
        armado2d_t *a = armado2d_Crea();
        for (cara2d_t *c : {&a->caraIzq, &a->caraDer}) *c = cara2d_t{D12, 0.20, D12, 0.20};
        return a;
    }

    std::vector<nudo_muro *> nudos_;
};

// Pure tension Nx = 20 t/m, one combination of factor 1.5, 12 mm bars at
// 0.20 m on both faces: each face's vertical bars carry half of 1.5 x 20 x
// 10 kp/cm over 0.0565 cm2/cm at fyd = 4200 kp/cm2.
TEST_F(ComprobacionNudos, TraccionPuraEnLasBarrasVerticales)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    double coef[1] = {1.5};
    CoefsComb cc{1, coef, 1, {0, 0, 0, 0, 0}};
    array_t *nd = lista({nudo({20, 0, 0, 0, 0, 0, 0, 0})});
    armado2d_t *a = armado_12_20();
    array_t *vd, *hd, *vi, *hi, *h;
    compar2d_comprueba_longitudinal(a, dc, nd, 0.30, ACERO_4200, ACERO_4200, 0, serie(), serie(), 3.0, &cc, &vd, &hd,
                                    &vi, &hi, &h);
    const double esperado = 1.5 * 20 * 10 / 2 / (M_PI * 1.2 * 1.2 / 4 / 20 * 4200);
    EXPECT_NEAR(arr_GetDouble(vd, 0), esperado, 0.01 * esperado);
    EXPECT_NEAR(arr_GetDouble(vi, 0), esperado, 0.01 * esperado);
    EXPECT_LT(arr_GetDouble(hd, 0), 0.01);
    for (array_t *x : {vd, hd, vi, hi, h}) arr_Destruir(x);
    armado2d_Libera(a);
    arr_DestruirPunteros(nd, NULL);
    datcalc_libera(dc);
}

TEST_F(ComprobacionNudos, FactoresDeBorde)
{
    const std::vector<double> e = {1, 2, 3, 4, 5, 6, 7, 8};
    struct caso {
        bool arriba;
        uint16_t triangulos;
        double lon[6], tra[6];
    };
    const caso casos[] = {
        {true, 6, {10, 20, 30, 4000, 5000, 6000}, {10, 20, 30, 70, 80, 0}},
        // top edge: 0.9 vertical, 0.5 horizontal, no shear
        {false, 6, {9, 10, 13.5, 3600, 2500, 2700}, {0, 0, 0, 0, 0, 0}},
        // fewer than three triangles: nothing
        {true, 2, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const caso &c : casos) {
        nudo_muro *n = nudo(e, 1.0, c.triangulos, c.arriba);
        double lon[6], tra[6];
        compar2d_esfuerzos_nudo(n, 1, FALSO, lon);
        compar2d_esfuerzos_nudo(n, 1, CIERTO, tra);
        for (int k = 0; k < 6; k++) {
            EXPECT_NEAR(lon[k], c.lon[k], 1e-9) << c.arriba << c.triangulos << " " << k;
            EXPECT_NEAR(tra[k], c.tra[k], 1e-9) << c.arriba << c.triangulos << " " << k;
        }
    }
}

TEST_F(ComprobacionNudos, UnaCombinacionDinamicaDaSeisYDosConjuntos)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    dc->numModos = 2;
    double coef[6] = {1.0, 0.0, 0.0, 1.0, 1.0, 0.0};   // the second one has modes
    CoefsComb cc{2, coef, 3, {0, 0, 0, 0, 0}};
    std::vector<double> esf(18, 1.0), sets(36);
    EXPECT_EQ(compar2d_esfuerzos_longitudinales(dc, &cc, 0, esf.data(), sets.data(), 0.3), 1);
    EXPECT_EQ(compar2d_esfuerzos_longitudinales(dc, &cc, 1, esf.data(), sets.data(), 0.3), 6);
    EXPECT_EQ(compar2d_esfuerzos_transversales(dc, &cc, 1, esf.data(), sets.data(), 0.3), 2);
    EXPECT_EQ(compar2d_esfuerzos_transversales(dc, &cc, 0, esf.data(), sets.data(), 0.3), 1);
    datcalc_libera(dc);
}

TEST_F(ComprobacionNudos, FraccionDeAreaQueCumple)
{
    struct caso {
        double fraccion, area_mal, factor;
        BOOL cumple;
    };
    const caso casos[] = {
        {0.95, 3, 1.2, CIERTO},
        {0.95, 6, 1.2, FALSO},
        {1.0, 0.01, 1.2, FALSO},        // every node must comply
        {1.0, 1, 1.0000005, CIERTO},    // within the tolerance
    };
    for (const caso &c : casos) {
        nudos_.clear();
        array_t *nd = lista({nudo({}, 100 - c.area_mal), nudo({}, c.area_mal)});
        array_t *f = arr_Crear(0, elem_DOUBLE, 0);
        arr_AnyadirDouble(f, 0.5);
        arr_AnyadirDouble(f, c.factor);
        array_t *e = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(e, f);
        array_t *cumple = NULL, *punto = NULL;
        double fr = -1;
        EXPECT_TRUE(compar2d_fraccion_area(nd, e, c.fraccion, &cumple, &punto, &fr));
        EXPECT_EQ(arr_GetBOOL(cumple, 0), c.cumple) << c.fraccion << " " << c.area_mal;
        const bool falla = c.factor > 1.000001;
        EXPECT_NEAR(fr, falla ? (100 - c.area_mal) / 100 : 1.0, 1e-12);
        EXPECT_EQ(arr_GetBOOL(punto, 1), falla ? FALSO : CIERTO);
        arr_Destruir(cumple);
        arr_Destruir(punto);
        arr_DestruirPunteros(e, NULL);
        arr_Destruir(f);
        arr_DestruirPunteros(nd, NULL);
        for (nudo_muro *n : nudos_) esftrian_libera_nudo(n);
        nudos_.clear();
    }
}

TEST_F(ComprobacionNudos, SinAreaNoSeDividePorCero)
{
    array_t *nd = arr_Crear(0, elem_PUNTERO, 0);
    array_t *e = arr_Crear(0, elem_PUNTERO, 0);
    array_t *f = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirPuntero(e, f);
    array_t *cumple = NULL;
    double fr = -1;
    BOOL r = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { r = compar2d_fraccion_area(nd, e, 0.95, &cumple, NULL, &fr); });
    EXPECT_FALSE(r);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(fr, 0.0);
    EXPECT_EQ(arr_GetBOOL(cumple, 0), FALSO);
    arr_Destruir(cumple);
    arr_DestruirPunteros(e, NULL);
    arr_Destruir(f);
    arr_Destruir(nd);
}

TEST_F(ComprobacionNudos, UnArmadoQueNoCabeNoSeCompruebaEnLosNudos)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    double coef[1] = {1.5};
    CoefsComb cc{1, coef, 1, {0, 0, 0, 0, 0}};
    array_t *nd = lista({nudo({200, 0, 0, 0, 0, 0, 0, 0})});
    armado2d_t *a = armado_12_20();
    BOOL f[6] = {CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO};
    array_t *puntos = reinterpret_cast<array_t *>(1);
    double fr = -1;
    // 0.05 m leave no lever arm for 12 mm bars under a 3 cm cover
    array_t *crit = nullptr;
    prueba_informes([&] {
        crit = compar2d_comprueba_armado(a, nd, 0.05, 1.0, 3.0, FALSO, 0, dc, 3.0, serie(), serie(), ACERO_4200,
                                         ACERO_4200, &cc, 0.95, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &puntos, &fr);
    });
    ASSERT_NE(crit, nullptr);
    bool er = false;
    for (uint32_t i = 0; i < arr_GetNumElementos(crit); i++) er = er || arr_GetUShort(crit, i) == 4;
    EXPECT_TRUE(er);
    for (BOOL b : f) EXPECT_FALSE(b);
    EXPECT_EQ(puntos, nullptr);
    EXPECT_EQ(fr, 0.0);
    arr_Destruir(crit);
    armado2d_Libera(a);
    arr_DestruirPunteros(nd, NULL);
    datcalc_libera(dc);
}

TEST_F(ComprobacionNudos, LosNudosQueNoCumplenConSusFactores)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    double coef[1] = {1.5};
    CoefsComb cc{1, coef, 1, {0, 0, 0, 0, 0}};
    array_t *nd = lista({nudo({1, 0, 0, 0, 0, 0, 0, 0}, 99), nudo({300, 0, 0, 0, 0, 0, 0, 0}, 1)});
    armado2d_t *a = armado_12_20();
    BOOL f[6];
    array_t *puntos = nullptr;
    double fr = -1;
    array_t *crit = nullptr;
    prueba_informes([&] {
        crit = compar2d_comprueba_armado(a, nd, 0.30, 1.0, 3.0, FALSO, 0, dc, 3.0, serie(), serie(), ACERO_4200,
                                         ACERO_4200, &cc, 0.95, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &puntos, &fr);
    });
    EXPECT_TRUE(f[0]);   // 1 % of the area fails the vertical bars
    EXPECT_NEAR(fr, 0.99, 1e-9);
    ASSERT_NE(puntos, nullptr);
    ASSERT_EQ(arr_GetNumElementos(puntos), 1u);
    double x, y;
    void *d;
    arr_GetPunto2DX(puntos, 0, &x, &y, &d);
    const datos_punto *p = (const datos_punto *)d;
    EXPECT_DOUBLE_EQ(p->area, 1.0);
    EXPECT_GT(p->cf_arm_vert_der, 1.0);
    arr_DestruirPunto2DX(puntos, compar2d_libera_datos_punto);
    arr_Destruir(crit);
    armado2d_Libera(a);
    arr_DestruirPunteros(nd, NULL);
    datcalc_libera(dc);
}

}   // namespace

// ---- masonry walls

// The lever arm: h - 2c while 4c fits in h, else h / 2.
TEST_F(ComprobacionNudos, BrazoDeLaFabrica)
{
    EXPECT_DOUBLE_EQ(armfab_brazo_cm(0.10, 3.0), 5.0);   // 4c > h
    EXPECT_DOUBLE_EQ(armfab_brazo_cm(0.10, 2.0), 6.0);
    EXPECT_DOUBLE_EQ(armfab_brazo_cm(0.20, 3.0), 14.0);
    EXPECT_DOUBLE_EQ(armfab_brazo_cm(0.0, 3.0), 0.0);
}

// A 0.20 m level (h 20 cm, c 3 cm: z 14 cm), strength f 200 T/m2 (tension
// 2, compression 20 kp/cm2), one combination of factor 1.  Node A: Nx -10
// t/m and Mx 1 t m/m, faces -50 +- 1000/14 kp/cm: one in tension, ratio
// (2 x 21.43 / 20) / 2, the other in compression, (2 x 121.43 / 20) / 20.
// Node B: Nx -40, Mx 2: faces -200 +- 142.9, both compressed, the larger
// (2 x 342.9 / 20) / 20 = 1.71.  Each node half the area: neither check
// reaches the 0.8 that must comply.
TEST_F(ComprobacionNudos, CocientesDeLaFabricaAMano)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    double coef[1] = {1.0};
    CoefsComb cc{1, coef, 1, {0, 0, 0, 0, 0}};
    array_t *nd = lista({nudo({-10, 0, 0, 1.0, 0, 0, 0, 0}), nudo({-40, 0, 0, 2.0, 0, 0, 0, 0})});
    array_t *rt = NULL, *rc = NULL;
    ASSERT_TRUE(armfab_cocientes(nd, 0.20, 3.0, dc, &cc, 200.0, &rt, &rc));
    const double a = -50.0 + 1000.0 / 14.0, b = 50.0 + 1000.0 / 14.0, c = 200.0 + 2000.0 / 14.0;
    EXPECT_NEAR(arr_GetDouble(rt, 0), (2 * a / 20) / 2, 1e-9);
    EXPECT_NEAR(arr_GetDouble(rc, 0), (2 * b / 20) / 20, 1e-9);
    EXPECT_NEAR(arr_GetDouble(rt, 1), 0.0, 1e-12);
    EXPECT_NEAR(arr_GetDouble(rc, 1), (2 * c / 20) / 20, 1e-9);
    BOOL compresiones = CIERTO, tracciones = CIERTO;
    EXPECT_TRUE(armfab_comprueba(nd, 0.20, 3.0, dc, &cc, 200.0, &compresiones, &tracciones));
    EXPECT_FALSE(tracciones);
    EXPECT_FALSE(compresiones);
    // a strength four times larger: node B's 1.71 becomes 0.43, A's
    // tension 1.07 becomes 0.27
    EXPECT_TRUE(armfab_comprueba(nd, 0.20, 3.0, dc, &cc, 800.0, &compresiones, &tracciones));
    EXPECT_TRUE(tracciones);
    EXPECT_TRUE(compresiones);
    arr_Destruir(rt);
    arr_Destruir(rc);
    arr_DestruirPunteros(nd, NULL);
    datcalc_libera(dc);
}

// What the check refuses, naming it, with both results FALSO and no ratio
// made: a ratio of 0 / 0 or x / 0 would be infinite or not a number, and a
// NaN ratio passes the area rule as complying.
TEST_F(ComprobacionNudos, LaFabricaRehusaLoQueNoSePuedeComprobar)
{
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = 1;
    std::vector<double> coef(41, 1.0);
    CoefsComb una{1, coef.data(), 1, {0, 0, 0, 0, 0}};
    CoefsComb muchas{1, coef.data(), 41, {0, 0, 0, 0, 0}};
    array_t *nd = lista({nudo({-10, 0, 0, 1.0, 0, 0, 0, 0})});
    array_t *vacia = lista({});
    struct caso {
        const char *que;
        const array_t *nudos;
        double espesor, f;
        const CoefsComb *cc;
    };
    const caso casos[] = {
        {"espesor", nd, 0.0, 200.0, &una},
        {"f", nd, 0.20, 0.0, &una},
        {"f", nd, 0.20, NAN, &una},
        {"hip\xa2tesis", nd, 0.20, 200.0, &muchas},
        {"puntos", vacia, 0.20, 200.0, &una},
    };
    for (const caso &c : casos) {
        BOOL compresiones = CIERTO, tracciones = CIERTO, r = CIERTO;
        const std::vector<std::string> avisos =
            prueba_informes([&] { r = armfab_comprueba(c.nudos, c.espesor, 3.0, dc, c.cc, c.f, &compresiones, &tracciones); });
        EXPECT_FALSE(r) << c.que;
        EXPECT_FALSE(compresiones) << c.que;
        EXPECT_FALSE(tracciones) << c.que;
        EXPECT_EQ(avisos.size(), 1u) << c.que;
    }
    arr_DestruirPunteros(nd, NULL);
    arr_DestruirPunteros(vacia, NULL);
    datcalc_libera(dc);
}
