// The materials record of the design steps, read from the installed
// materials files of the seven concrete codes: every concrete and every
// steel in t/m2 against the figure its file line gives (MPa files times
// 1000 / 9.81, kp/cm2 files times 10), with its partial factor and the
// code of the file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "datmater.h"
#include "materiales_prueba.h"
#include "matdis.h"

namespace {

class MaterialesDiseno : public PruebaMateriales {};

// A line of a materials file: its code, its name, its strength in the
// file's unit, its partial factor and its modulus.
struct linea_t {
    int norma;
    const char *nombre;
    double valor, gamma, modulo;
};

const double MPA = 1000. / 9.81;   // t/m2 in one MPa
const double KP = 10.;             // t/m2 in one kp/cm2

double unidad_de(int norma) { return norma == 3 || norma == 7 ? KP : MPA; }

const linea_t HORMIGONES[] = {
    {1, "HA-25", 25, 1.5, 27264},       {1, "HA-30", 30, 1.5, 28577},     {1, "HA-35", 35, 1.5, 29779},
    {1, "HA-40", 40, 1.5, 30891},       {1, "HA-45", 45, 1.5, 31928},     {1, "HA-50", 50, 1.5, 32902},
    {2, "C16/20", 16, 1.5, 27403},      {2, "C20/25", 20, 1.5, 28848},    {2, "C25/30", 25, 1.5, 30472},
    {2, "C30/37", 30, 1.5, 31939},      {2, "C35/45", 35, 1.5, 33282},    {3, "H-13", 105, 1, 210000},
    {3, "H-17", 140, 1, 210000},        {3, "H-21", 175, 1, 210000},      {3, "H-30", 230, 1, 260000},
    {3, "H-38", 270, 1, 300000},        {4, "C20/25", 20, 1.5, 29962},    {4, "C25/30", 25, 1.5, 31476},
    {4, "C28/35", 28, 1.5, 32308},      {4, "C32/40", 32, 1.5, 33346},    {4, "C35/45", 35, 1.5, 34077},
    {5, "C20", 20, 1.4, 25044},         {5, "C25", 25, 1.4, 28000},       {5, "C30", 30, 1.4, 30672},
    {5, "C35", 35, 1.4, 33130},         {5, "C40", 40, 1.4, 35418},       {5, "C50", 50, 1.4, 39598},
    {6, "f'c 21 MPa", 21, 1, 21538},    {6, "f'c 25 MPa", 25, 1, 23500},  {6, "f'c 28 MPa", 28, 1, 24870},
    {6, "f'c 35 MPa", 35, 1, 27806},    {6, "f'c 42 MPa", 42, 1, 30459},  {7, "H20", 200, 1, 213546},
    {7, "H25", 250, 1, 238752},         {7, "H30", 300, 1, 261540},       {7, "H35", 350, 1, 282495},
};

const linea_t ACEROS[] = {
    {1, "B 400 S", 400, 1.15, 200000},    {1, "B 500 S", 500, 1.15, 200000},    {1, "B 500 T", 500, 1.15, 200000},
    {2, "A235 NL", 235, 1.15, 200000},    {2, "A400 NR", 400, 1.15, 200000},    {2, "A500 NR", 500, 1.15, 200000},
    {2, "A500 EL", 500, 1.15, 200000},    {3, "AL-220", 2200, 1, 2.1e6},        {3, "ADN-420", 4200, 1, 2.1e6},
    {3, "AM-500", 5000, 1, 2.1e6},        {4, "B450C", 450, 1.15, 200000},      {4, "B450A", 450, 1.15, 200000},
    {5, "CA-25", 250, 1.15, 210000},      {5, "CA-40A", 400, 1.15, 210000},     {5, "CA-50", 500, 1.15, 210000},
    {5, "CA-50B", 500, 1.15, 210000},     {5, "CA-60", 600, 1.15, 210000},      {5, "CA-60/CA-50", 500, 1.15, 210000},
    {6, "Grado 280", 280, 1, 200000},     {6, "Grado 420", 420, 1, 200000},     {7, "A440-280H", 2800, 1, 2.1e6},
    {7, "A630-420H", 4200, 1, 2.1e6},
};

int hormigon(const char *nombre)
{
    for (int i = 0; i < DatMater.numHorms; i++)
        if (strcmp(DatMater.hormigon[i].nombre, nombre) == 0) return i;
    return -1;
}

int acero(const char *nombre)
{
    for (int i = 0; i < DatMater.numAceros; i++)
        if (strcmp(DatMater.acero[i].nombre, nombre) == 0) return i;
    return -1;
}

TEST_F(MaterialesDiseno, CadaHormigonYCadaAceroDeLosSieteFicherosEnTM2)
{
    for (int norma = 1; norma <= 7; norma++) {
        SCOPED_TRACE(norma);
        dmater_lee_datmater(norma, 1);
        ASSERT_EQ(DatMater.normaHorm, norma);
        const double u = unidad_de(norma);
        int horms = 0, aceros = 0;
        for (const linea_t &h : HORMIGONES) {
            if (h.norma != norma) continue;
            SCOPED_TRACE(h.nombre);
            horms++;
            const int i = hormigon(h.nombre);
            ASSERT_GE(i, 0);
            matdis_t m;
            ASSERT_TRUE(matdis_materiales((uint16_t)i, 0, 0, &m));
            EXPECT_NEAR(m.fck, h.valor * u, 1e-9 * h.valor * u);
            EXPECT_DOUBLE_EQ(m.gamma_c, h.gamma);
            EXPECT_NEAR(m.Ec, h.modulo * u, 1e-9 * h.modulo * u);
            EXPECT_NEAR(matdis_fcd(&m), h.valor * u / h.gamma, 1e-9 * h.valor * u);
            EXPECT_EQ(m.norma, norma);
        }
        for (const linea_t &a : ACEROS) {
            if (a.norma != norma) continue;
            SCOPED_TRACE(a.nombre);
            aceros++;
            const int j = acero(a.nombre);
            ASSERT_GE(j, 0);
            matdis_t m;
            // the steel both as the bars' and as the stirrups'
            ASSERT_TRUE(matdis_materiales(0, (uint16_t)j, (uint16_t)j, &m));
            EXPECT_NEAR(m.fyk, a.valor * u, 1e-9 * a.valor * u);
            EXPECT_DOUBLE_EQ(m.gamma_s, a.gamma);
            EXPECT_NEAR(matdis_fyd(&m), a.valor * u / a.gamma, 1e-9 * a.valor * u);
            EXPECT_NEAR(m.Es, a.modulo * u, 1e-9 * a.modulo * u);
            EXPECT_NEAR(matdis_fyk_estr(&m), a.valor * u, 1e-9 * a.valor * u);
            EXPECT_NEAR(matdis_fyd_estr(&m), a.valor * u / a.gamma, 1e-9 * a.valor * u);
        }
        // every line of the file is in the table
        EXPECT_EQ(horms, DatMater.numHorms);
        EXPECT_EQ(aceros, DatMater.numAceros);
    }
}

TEST_F(MaterialesDiseno, LosEstribosLlevanSuPropioAceroYUnIndiceAjenoNoDaRegistro)
{
    dmater_lee_datmater(1, 1);
    const int b400 = acero("B 400 S"), b500 = acero("B 500 S");
    ASSERT_GE(b400, 0);
    ASSERT_GE(b500, 0);
    matdis_t m;
    ASSERT_TRUE(matdis_materiales(0, (uint16_t)b500, (uint16_t)b400, &m));
    // B 500 S bars, B 400 S stirrups: 500 and 400 MPa
    EXPECT_NEAR(m.fyk, 500 * MPA, 1e-6);
    EXPECT_NEAR(matdis_fyk_estr(&m), 400 * MPA, 1e-6);
    EXPECT_NEAR(matdis_fyd_estr(&m), 400 * MPA / 1.15, 1e-6);
    EXPECT_NEAR(m.alfaCc, 0.85, 1e-12);
    // a hand-made record without stirrup steel takes the bars'
    const matdis_t solo = {2500., 1.5, 50000., 1.15, 1, 0., 0., 0., 0., 0.85};
    EXPECT_DOUBLE_EQ(matdis_fyd_estr(&solo), 50000. / 1.15);
    for (auto [h, a, e] : {std::tuple<int, int, int>{DatMater.numHorms, 0, 0}, {0, DatMater.numAceros, 0},
                           {0, 0, DatMater.numAceros}}) {
        EXPECT_FALSE(matdis_materiales((uint16_t)h, (uint16_t)a, (uint16_t)e, &m));
        EXPECT_EQ(m.fck, 0.);
        EXPECT_EQ(m.norma, 0);
    }
    dmater_libera();
    EXPECT_FALSE(matdis_materiales(0, 0, 0, &m));
}

}  // namespace
