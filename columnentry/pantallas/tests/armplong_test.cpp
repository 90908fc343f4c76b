// The longitudinal check of a shear-wall side's meshes and the choice of
// the meshes from the wall tables: check points, continuity with the floor
// above, early returns, governing forces, a floor in pure bending worked
// by hand, and the two walks over the tables.
#include <gtest/gtest.h>

#include <cmath>

#include "armado2d.h"
#include "armapan.h"
#include "armplong.h"
#include "compcrit.h"
#include "pantalla_prueba.h"
#include "lamhorm.h"
#include "datmater.h"

namespace {

class Longitudinal : public PantallaPrueba {
public:
    // Every component k of every node the value v[k] (t, m).
    static fuerzas_t uniformes(std::vector<double> v)
    {
        v.resize(8, 0.0);
        return [v](uint16_t, uint16_t, uint16_t, uint16_t, int k) { return v[k]; };
    }
    std::vector<double> factores(uint16_t pi, uint16_t pf, array_t **errores = nullptr,
                                 const continuidad_vertical_t *cv = nullptr, BOOL *cumple = nullptr)
    {
        std::vector<double> f(6, -1);
        array_t *e = ARMP_comprueba_armado_longitudinal(&p, &o, pi, pf, &coefs, cv, cv != nullptr, FALSO, cumple, &f[0],
                                                        &f[1], &f[2], &f[3], &f[4], &f[5]);
        if (errores != nullptr) *errores = e;
        else arr_Destruir(e);
        return f;
    }
};

TEST_F(Longitudinal, PuntosDeComprobacionDeUnaPlanta)
{
    lado(3.0, 1, 3, 4, 0.25, sin_fuerzas());
    pon_mallas(2, 0);
    const uint64_t antes = ARMP_comprobaciones_lamina();
    factores(0, 0);
    EXPECT_EQ(ARMP_comprobaciones_lamina() - antes, 15u) << "3 segments on each of 5 node rows, one combination";
}

// One floor in pure bending of the vertical direction: the tension face's
// vertical bars carry M / z as a force, M / (z As fyd) of their strength.
TEST_F(Longitudinal, FlexionPuraAMano)
{
    const double M = 2.0;   // t m/m
    lado(3.0, 1, 3, 4, 0.25, uniformes({0, 0, 0, 0, M}));
    pon_mallas(2, 0);   // 12@200 both faces
    const armado2d_t *a = p.datosPlanta[0].armado;
    const double z_cm = armado2d_BrazoVertical(0.25, 3.0, serie(), serie(), a) * 100.0;
    const double As = serie()->diam[D12].area_m2 / 0.20 * 100.0;   // cm2 per cm
    const double esperado = M * 1000.0 / (z_cm * As * 4200.0);
    std::vector<double> f = factores(0, 0);
    EXPECT_NEAR(f[0], esperado, 0.02 * esperado) << "right vertical";
    EXPECT_LT(f[3], 0.1) << "the left face is compressed";
    EXPECT_EQ(f[1], 0.0);
    EXPECT_EQ(f[4], 0.0);
}

TEST_F(Longitudinal, FuerzasPesimasEnToneladasYMetros)
{
    const std::vector<double> v = {1.0, 2.0, 0.5, 0.3, 0.4, 0.1};
    lado(3.0, 1, 3, 2, 0.25, uniformes(v));
    pon_mallas(2, 0);
    double f[6], pes[6][6];
    for (auto &fila : pes)
        for (double &x : fila) x = -7;
    array_t *e = ARMP_comprueba_armado_longitudinal_pesimos(&p, &o, 0, &coefs, f, pes);
    arr_Destruir(e);
    for (int k = 0; k < 6; k++) {
        if (f[k] > 0.0) {
            for (int j = 0; j < 6; j++) EXPECT_NEAR(pes[k][j], v[j], 1e-9) << k << " " << j;
        } else {
            for (int j = 0; j < 6; j++) EXPECT_EQ(pes[k][j], 0.0) << "a factor that never rises keeps forces of 0";
        }
    }
    EXPECT_GT(f[0], 0.0);
}

TEST_F(Longitudinal, CriteriosDeContinuidad)
{
    struct caso {
        int32_t area, numero, diametro;
        uint16_t actual;
        bool area_hay, separacion_hay, diametro_hay;
    };
    const caso casos[] = {
        {2, 0, 0, 2, false, false, false},   // just below the top: setting 2 leaves it out
        {2, 0, 0, 1, true, false, false},
        {1, 0, 0, 2, true, false, false},
        {0, 1, 2, 1, false, true, true},
        {1, 1, 1, 3, false, false, false},   // the top range
    };
    lado(3.0, 4, 3, 2, 0.25, sin_fuerzas());
    pon_mallas(3, 0);   // 16@200
    for (const caso &c : casos) {
        opc_.continuidad_area = c.area;
        opc_.continuidad_numero_caras = c.numero;
        opc_.continuidad_diametro_caras = c.diametro;
        continuidad_vertical_t cv;
        ARMP_criterios_continuidad(&p, &o, &cv, 3, 2, c.actual);
        const double area = serie()->diam[D16].area_m2 / 0.20;
        EXPECT_NEAR(cv.areaDer, c.area_hay ? area : 0.0, 1e-12) << c.actual;
        EXPECT_NEAR(cv.areaIzq, c.area_hay ? area : 0.0, 1e-12) << c.actual;
        EXPECT_EQ(cv.separacionDer, c.separacion_hay ? 0.20 : 0.0) << c.actual;
        EXPECT_EQ(cv.diametroIzq, c.diametro_hay ? 16.0 : 0.0) << c.actual;
    }
    // the floor above without a design imposes nothing
    opc_.continuidad_area = 1;
    p.datosPlanta[2].armado->error = PANT_ARMADO_VERTICAL_INSUFICIENTE;
    continuidad_vertical_t cv;
    ARMP_criterios_continuidad(&p, &o, &cv, 3, 2, 1);
    EXPECT_EQ(cv.areaDer, 0.0);
}

TEST_F(Longitudinal, SeparacionBajoUnaPlantaMasDensa)
{
    lado(3.0, 2, 3, 2, 0.25, sin_fuerzas());
    pon_mallas(2, 0);
    continuidad_vertical_t cv{};
    cv.separacionDer = 0.15;   // the floor above: 0.15 m
    p.datosPlanta[0].armado->caraDer.separacionV = 0.20;
    EXPECT_FALSE(ARMP_cumple_criterios_continuidad(&p, &o, 0, &cv));
    p.datosPlanta[0].armado->caraDer.separacionV = 0.15;
    EXPECT_TRUE(ARMP_cumple_criterios_continuidad(&p, &o, 0, &cv));
}

TEST_F(Longitudinal, SalidasTempranasDejanFactoresDeDiez)
{
    lado(3.0, 1, 3, 2, 0.25, uniformes({0, 0, 0, 0, 2.0}));
    pon_mallas(2, 0);
    // rejected by the continuity check, before or after the horizontal criteria
    continuidad_vertical_t cv{};
    cv.areaDer = 1.0;
    for (BOOL antes : {CIERTO, FALSO}) {
        std::vector<double> f(6);
        BOOL cumple = CIERTO;
        array_t *e = ARMP_comprueba_armado_longitudinal(&p, &o, 0, 0, &coefs, &cv, CIERTO, antes, &cumple, &f[0], &f[1],
                                                        &f[2], &f[3], &f[4], &f[5]);
        arr_Destruir(e);
        EXPECT_FALSE(cumple);
        for (double x : f) EXPECT_EQ(x, 10.0);
    }
    // a criterion error: with continuity it ends the check, without it does not
    lado(3.0, 1, 3, 2, 0.12, uniformes({0, 0, 0, 0, 0.5}));
    pon_mallas(4, 2);   // 20 mm bars in 0.12 m: largest diameter broken
    continuidad_vertical_t nada{};
    array_t *e = nullptr;
    std::vector<double> f = factores(0, 0, &e, &nada);
    EXPECT_TRUE(compcrit_hay_errores_en_criterios(e));
    EXPECT_EQ(arr_GetNumElementos(e), 1u) << "only the principal code";
    arr_Destruir(e);
    for (double x : f) EXPECT_EQ(x, 10.0);
    f = factores(0, 0, &e);
    EXPECT_FALSE(compcrit_hay_errores_graves(e));
    arr_Destruir(e);
    EXPECT_LT(f[0], 10.0);
    // a blocking code ends it either way
    lado(3.0, 1, 3, 2, 0.10, sin_fuerzas());
    pon_mallas(4, 2);
    f = factores(0, 0, &e);
    EXPECT_TRUE(compcrit_hay_errores_graves(e));
    arr_Destruir(e);
    for (double x : f) EXPECT_EQ(x, 10.0);
}

TEST_F(Longitudinal, AlturaDeTramosYRangosDeUnaPlanta)
{
    lado(3.0, 4, 3, 2, 0.25, sin_fuerzas(), 2.5);
    for (uint16_t i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(ARMP_altura_tramo(&p, i), 2.5);
        uint16_t pi = i;
        ARMP_amplia_tramo_plantas(&p, &o, &pi, i);
        EXPECT_EQ(pi, i) << "every floor cut at its top";
    }
    // without the cuts the stretch joins the floors, up to the longest length
    for (uint16_t i = 0; i < 4; i++) p.datosPlanta[i].corteSuperior = 0;
    EXPECT_DOUBLE_EQ(ARMP_altura_tramo(&p, 1), 10.0);
    opc_.longitud_maxima_unir = 6.0;
    uint16_t pi = 3;
    ARMP_amplia_tramo_plantas(&p, &o, &pi, 3);
    EXPECT_EQ(pi, 2) << "two floors of 2.5 m fit in 6 m, three do not";
}

// ---------------------------------------------------------------- the walks

TEST_F(Longitudinal, PrimerasEntradasSimetricasQueCumplen)
{
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    continuidad_vertical_t cv{};
    EXPECT_EQ(ARMP_busca_armado_tablas(&p, &o, 0, 0, &cv, &coefs), PANT_NO_ERROR);
    const armado2d_t *a = p.datosPlanta[0].armado;
    EXPECT_EQ(a->caraDer.indDiamV, D10);
    EXPECT_EQ(a->caraIzq.indDiamV, D10);
    EXPECT_EQ(a->caraDer.indDiamH, D8);
}

TEST_F(Longitudinal, EspesorFueraDeTodaEntradaVertical)
{
    for (uint16_t i = 0; i < V_.numEntradas; i++) V_.lista.losas[i].cantoMax = 0.20;
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    continuidad_vertical_t cv{};
    ARMP_dimensiona_armado_longitudinal(&p, &o, 0, 0, &cv, &coefs);
    EXPECT_EQ(p.datosPlanta[0].armado->error, PANT_SIN_ARMADO_VERTICAL_VALIDO);
}

// The right face needs 12 mm bars, the left one 10 mm: the asymmetric walk
// gives 12/10, the symmetric one 12/12.  With 12 mm horizontal bars the
// symmetric result costs about 8 % more steel.
TEST_F(Longitudinal, SimetricoSalvoQueCuesteElPorcentaje)
{
    H_.lista.losas[0].base = H_.lista.losas[0].ref = tab_cada_t{200, D12};
    const double A = (serie()->diam[D12].area_m2 + serie()->diam[D10].area_m2 + 2 * serie()->diam[D12].area_m2) / 0.2;
    const double B = 4 * serie()->diam[D12].area_m2 / 0.2;
    const double diferencia = (B - A) * 100 / A;
    ASSERT_GT(diferencia, 5.0);
    ASSERT_LT(diferencia, 10.0);
    for (double opcion : {10.0, 5.0}) {
        opc_.porcentaje_armado_no_simetrico = opcion;
        lado(3.0, 1, 3, 2, 0.25, uniformes({0, 0, 0, 0, 3.24}));
        continuidad_vertical_t cv{};
        ARMP_dimensiona_armado_longitudinal(&p, &o, 0, 0, &cv, &coefs);
        const armado2d_t *a = p.datosPlanta[0].armado;
        EXPECT_EQ(a->error, PANT_NO_ERROR);
        EXPECT_EQ(a->caraDer.indDiamV, D12) << opcion;
        EXPECT_EQ(a->caraIzq.indDiamV, opcion == 10.0 ? D12 : D10) << opcion;
    }
}

TEST_F(Longitudinal, SimetricoQueFallaConservaElAsimetrico)
{
    V_.numEntradas = 2;   // 10/10 and 12/10: no symmetric entry carries the right face
    lado(3.0, 1, 3, 2, 0.25, uniformes({0, 0, 0, 0, 3.24}));
    continuidad_vertical_t cv{};
    ARMP_dimensiona_armado_longitudinal(&p, &o, 0, 0, &cv, &coefs);
    const armado2d_t *a = p.datosPlanta[0].armado;
    EXPECT_EQ(a->error, PANT_NO_ERROR);
    EXPECT_EQ(a->caraDer.indDiamV, D12);
    EXPECT_EQ(a->caraIzq.indDiamV, D10);
}

TEST_F(Longitudinal, SoloElHormigonFallaMuchoEsEspesorInsuficiente)
{
    // a large compression on both faces: the concrete fails by far, the bars not at all
    continuidad_vertical_t cv{};
    std::vector<double> f;
    lado(3.0, 1, 3, 2, 0.25, uniformes({0, -900.0}));
    pon_mallas(0, 0);
    f = factores(0, 0);
    ASSERT_GT(f[2], 1.5);
    ASSERT_LE(f[0], 1.0);
    EXPECT_EQ(ARMP_busca_armado_tablas(&p, &o, 0, 0, &cv, &coefs), PANT_ESPESOR_INSUFICIENTE);
}
}   // namespace
