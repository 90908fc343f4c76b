// Tests of the wind forces per floor: each code's pressure at two or three
// heights computed here from its formula or table, the floor forces from
// the collecting heights, no wind at or below level 0, and the height
// limits.
#include <gtest/gtest.h>

#include <cmath>

#include "prueba_informes.h"
#include "vientop.h"

// The tests share one zeroed viento_t and set just the fields that the code under test reads, so a
// field left alone counts as 0. Values set for one code stay in v while the next ones are checked.
class VientoPlantas : public PruebaRegistro {
protected:
    viento_t v{};
    // Only the Italian rule uses H, so the large default suits the other codes. The general curve
    // can't go through here, because its two directions may differ.
    double q(double z, double H = 1000.0)
    {
        double qx, qy;
        vnt_presiones(&v, z, H, &qx, &qy);
        EXPECT_EQ(qx, qy);
        return qx;
    }
};

TEST_F(VientoPlantas, PresionesDeCadaNorma)
{
    v.viento = VNT_NTE;
    EXPECT_DOUBLE_EQ(q(2.0), 0.053);
    EXPECT_DOUBLE_EQ(q(3.0), 0.053);
    // 4.5 m is 1.5 steps of 3 m, halfway between the first two entries of the row: 53 + 7 * 0.5 =
    // 56.5 kgf/m2.
    EXPECT_DOUBLE_EQ(q(4.5), 0.0565);
    EXPECT_DOUBLE_EQ(q(90.0), 0.110);
    EXPECT_DOUBLE_EQ(q(120.0), 0.110);
    v.viento_NTE.zona = 3;
    v.viento_NTE.situacion = SIT_NTE_EXPUESTA;
    // 7.5 m is step 2.5, so the second and third entries of the last row are averaged: 93.5
    // kgf/m2.
    EXPECT_DOUBLE_EQ(q(7.5), (90 + (97 - 90) * 0.5) / 1000.0);

    v.viento = VNT_RSA;
    v.viento_RSA.zona = 0;
    v.viento_RSA.rugosidad = 0;
    double v15 = 18 * pow(1.5, 0.28) + 14;
    EXPECT_DOUBLE_EQ(q(6.0), 0.613 * v15 * v15 / 1e4) << "below 15 m, the pressure of 15 m";
    v.viento_RSA.zona = ZONA_VIENTO_RSA_B;
    v.viento_RSA.rugosidad = 1;
    double v30 = (25 * pow(3.0, 0.2) + 14) * 1.1;
    EXPECT_DOUBLE_EQ(q(30.0), 0.613 * v30 * v30 / 1e4);

    v.viento = VNT_CIRSOC;
    v.viento_CIRSOC.velocidad = 27.2;
    v.viento_CIRSOC.coef_velocidad = 1.65;
    v.viento_CIRSOC.rugosidad = 0.5;
    double l = log(20 / 0.5) / log(2000.0);
    // The 100.0 is the roughness 0.5 divided by 0.005.
    EXPECT_DOUBLE_EQ(q(20.0), 0.000613 * pow(27.2 * 1.65, 2) * pow(100.0, 0.1412) * l * l / 10);

    v.viento = VNT_ITALIA;
    v.viento_ITALIA.zona = 0;
    // Up to 20 m of total height the pressure doesn't vary with z, so 3 m and 10 m give the same
    // value.
    EXPECT_DOUBLE_EQ(q(3.0, 10.0), 0.75 * 600 / 1e4);
    EXPECT_DOUBLE_EQ(q(10.0, 10.0), 0.75 * 600 / 1e4);
    EXPECT_DOUBLE_EQ(q(10.0, 30.0), 600 / 1e4);
    // Above 20 m each metre adds 6 to the base: 600 + 10 * 6 = 660.
    EXPECT_DOUBLE_EQ(q(30.0, 30.0), 660 / 1e4);
    EXPECT_DOUBLE_EQ(q(15.0, 16.0), 600 * 36.0 / 40 / 1e4);

    v.viento = VNT_BRASIL;
    v.viento_BRASIL.velocidad_basica = 45;
    v.viento_BRASIL.factor_estadistico = 1.1;
    v.viento_BRASIL.categoria = 3;
    v.viento_BRASIL.clase = 1;
    for (double z : {5.0, 20.0}) {
        double V = 45 * 1.1 * 0.833 * pow(z / 10, (double)0.125f);
        EXPECT_DOUBLE_EQ(q(z), V * V / 16.3 / 1000) << z;
    }
    v.viento = VNT_PARAGUAY;
    v.viento_PARAGUAY = v.viento_BRASIL;
    v.viento_PARAGUAY.categoria = 0;
    v.viento_PARAGUAY.clase = 2;
    // The exponent must be a widened float, as in the table: 0.07 written as a double differs by
    // more than EXPECT_DOUBLE_EQ tolerates.
    double Vp = 45 * 1.1 * 1.064 * pow(2.0, (double)0.07f);
    EXPECT_DOUBLE_EQ(q(20.0), Vp * Vp / 16.3 / 1000);

    v.viento = VNT_URUGUAY;
    v.viento_URUGUAY.velocidad = 43.9;
    v.viento_URUGUAY.factor_velocidad_1 = 1.0;
    v.viento_URUGUAY.categoria = 2;
    v.viento_URUGUAY.factor_velocidad_2 = 1.15;
    v.viento_URUGUAY.cota_base = 2.0;
    // The base level is added to the height before the power: 12 + 2 = 14 m.
    double Vu = 43.9 * 1.15 * 0.75 * pow(14.0 / 10, 0.17);
    EXPECT_DOUBLE_EQ(q(12.0), Vu * Vu / 16.3 / 1000);

    v.viento = VNT_MEXICO;
    v.viento_MEXICO.presion = 30;
    v.viento_MEXICO.tipo_terreno = 1;
    v.viento_MEXICO.coef_presion = 1.3;
    EXPECT_DOUBLE_EQ(q(6.0), 1.3 * 1.0 * 30 / 1000);
    EXPECT_DOUBLE_EQ(q(40.0), 1.3 * 1.0 * pow(4.0, 2 / 4.5) * 30 / 1000);
}

TEST_F(VientoPlantas, CurvaGeneralConFactoresPorDireccion)
{
    v.viento = VNT_GENERAL;
    array_t *c = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(c, 0, 50);
    arr_AnyadirPunto2D(c, 20, 100);
    v.viento_GENERAL.puntos_curva_presiones = c;
    v.viento_GENERAL.coef_x = 1.2;
    v.viento_GENERAL.coef_y = 1.1;
    v.viento_GENERAL.factor_x = 1.0;
    v.viento_GENERAL.factor_y = 0.5;
    double qx, qy;
    vnt_presiones(&v, 5.0, 20.0, &qx, &qy);
    // At 5 m, a quarter of the way from 50 to 100, the curve gives 62.5.
    EXPECT_DOUBLE_EQ(qx, 62.5e-3 * 1.2);
    EXPECT_DOUBLE_EQ(qy, 62.5e-3 * 1.1 * 0.5);
    EXPECT_EQ(vnt_altura_maxima(&v), 20.0);
    arr_SetPunto2D(c, 1, 20, 0);
    // The exit happens in the child process of the death test, so the curve still exists here and
    // has to be destroyed.
    EXPECT_EXIT(vnt_altura_maxima(&v), testing::ExitedWithCode(4), "");
    arr_Destruir(c);
}

TEST_F(VientoPlantas, FuerzasDePlantaYLimites)
{
    v.viento = VNT_MEXICO;
    v.viento_MEXICO.presion = 30;
    v.viento_MEXICO.tipo_terreno = 0;
    v.viento_MEXICO.coef_presion = 1.0;
    planta_t p[3]{};
    const double alturas[3] = {3.0, 3.5, 4.0};
    // Heights and X widths differ from floor to floor, so that a wrong index changes the result.
    for (int i = 0; i < 3; i++) {
        p[i].altura = alturas[i];
        p[i].anchoVientoX = 10.0 + i;
        p[i].anchoVientoY = 20.0;
    }
    double x, y, qm = 0.65 * 30 / 1000;   // below 10 m
    // With the foundation at -3 the floors stand at 0, 3.5 and 7.5 m, all below 10 m, where this
    // code's pressure is constant.
    vnt_cargas_planta(&v, 3, -3.0, p, 1, &x, &y);
    EXPECT_EQ(x, 0.0) << "floor 1 is at level 0";
    EXPECT_EQ(y, 0.0);
    vnt_cargas_planta(&v, 3, -3.0, p, 2, &x, &y);
    EXPECT_DOUBLE_EQ(x, 11.0 * (3.5 / 2 + 4.0 / 2) * qm);
    EXPECT_DOUBLE_EQ(y, 20.0 * (3.5 / 2 + 4.0 / 2) * qm);
    vnt_cargas_planta(&v, 3, -3.0, p, 3, &x, &y);
    EXPECT_DOUBLE_EQ(x, 12.0 * 2.0 * qm) << "the top floor collects half its storey only";
    v.viento = VNT_NINGUNO;
    vnt_cargas_planta(&v, 3, 0.0, p, 3, &x, &y);
    EXPECT_EQ(x, 0.0);
    v.viento = VNT_NTE;
    EXPECT_EQ(vnt_altura_maxima(&v), 90.0);
    v.viento = VNT_CIRSOC;
    EXPECT_EQ(vnt_altura_maxima(&v), 10000.0);
}
