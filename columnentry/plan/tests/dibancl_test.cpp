// A column start's base plate in plan: the plate's rectangle round its
// section and, once dimensioned, its bolts as circles of their diameter at
// their places, scaled and turned with the plan.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "acerolam.h"
#include "array.h"
#include "datmater.h"
#include "defperf.h"
#include "descpiez.h"
#include "dibancl.h"
#include "piezas.h"
#include "placas.h"
#include "prueba_miembro.h"
#include "serperf.h"

namespace {

struct Trazo {
    double a, b, c, d;
};
std::vector<Trazo> lineas, circulos;

void linea(vplan_salida_t *, double x1, double y1, double x2, double y2) { lineas.push_back({x1, y1, x2, y2}); }
void circulo(vplan_salida_t *, double x, double y, double r) { circulos.push_back({x, y, r, 0.}); }

// One ribbed bolt steel with the 20 mm bolt, held in the materials record.
class PlacaEnPlanta : public ::testing::Test {
protected:
    void SetUp() override
    {
        DatMater.normaAceroLam = 2;
        DatMater.aceros_pernos_anclaje = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.aceros_pernos_anclaje, &perno);
        serie = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(serie, &d20);
        DatMater.series_diametros_pernos_anclaje = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.series_diametros_pernos_anclaje, serie);
        lineas.clear();
        circulos.clear();
    }
    void TearDown() override
    {
        // the arrays do not own the records: emptied before they go
        for (array_t *a : {DatMater.aceros_pernos_anclaje, DatMater.series_diametros_pernos_anclaje, serie}) {
            arr_SetPuntero(a, 0, NULL);
            arr_Destruir(a);
        }
        DatMater.aceros_pernos_anclaje = DatMater.series_diametros_pernos_anclaje = nullptr;
    }
    char nombre[2] = "C";
    acero_perno_t perno{nombre, ACEROLAM_BARRA_CORRUGADA, 41000., 1.15, 0};
    diametro_perno_t d20{0.020, 2.45e-4};
    array_t *serie = nullptr;
};

// A rolled I (the default profile, smaller than the plate) centred on a
// 0.50 x 0.40 plate; four bolts at (+-0.20, +-0.15) of the plate.
TEST_F(PlacaEnPlanta, RectanguloYPernosDeLaPlaca)
{
    array_t *series = NULL;
    const uint16_t s = prueba_anyade_serie_por_defecto(&series, DEFPERF_DOBLETE_LAMINADA, "I");
    descpiez_t *pieza = prueba_pieza_acero(series, s, 0);
    placa_t placa{2, 0, 0, 0, 0, 1, 0, 0, 0.};
    datancl_t datos{CIERTO, &placa, nullptr};
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto p : {std::pair{0.2, 0.15}, {-0.2, 0.15}, {-0.2, -0.15}, {0.2, -0.15}}) arr_AnyadirPunto2D(pernos, p.first, p.second);
    resplaca_t rp{0.5, 0.4, 0.02, 0, 0., 0, 0., 0., 0., 0, pernos, 0.5, 0., 0.};
    resancl_t res{0, 0, &rp};

    // scale 100 about (1000, 2000), not turned
    dibancl_dibuja_pilar_placa(nullptr, pieza, nullptr, series, 0, &datos, &res, 100., 0., 1000., 2000., linea, circulo);
    // the plate's four sides: 50 by 40 about the axis; then the profile on
    // it and its stiffeners (none here)
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (size_t i = 0; i < 4; i++)   // the plate's outline comes first
        for (auto [x, y] : {std::pair{lineas[i].a, lineas[i].b}, {lineas[i].c, lineas[i].d}}) {
            xmin = std::fmin(xmin, x), xmax = std::fmax(xmax, x), ymin = std::fmin(ymin, y), ymax = std::fmax(ymax, y);
        }
    EXPECT_NEAR(xmin, 975., 1e-6);
    EXPECT_NEAR(xmax, 1025., 1e-6);
    EXPECT_NEAR(ymin, 1980., 1e-6);
    EXPECT_NEAR(ymax, 2020., 1e-6);
    // the bolts: radius scale d/2 = 1
    ASSERT_EQ(circulos.size(), 4u);
    EXPECT_NEAR(circulos[0].a, 1020., 1e-6);
    EXPECT_NEAR(circulos[0].b, 2015., 1e-6);
    EXPECT_NEAR(circulos[2].a, 980., 1e-9);
    EXPECT_NEAR(circulos[2].b, 1985., 1e-9);
    for (const Trazo &c : circulos) EXPECT_NEAR(c.c, 1., 1e-12);

    // turned a quarter: (0.20, 0.15) goes to (-0.15, 0.20)
    circulos.clear();
    dibancl_dibuja_pilar_placa(nullptr, pieza, nullptr, series, 0, &datos, &res, 100., M_PI / 2, 0., 0., linea, circulo);
    ASSERT_EQ(circulos.size(), 4u);
    EXPECT_NEAR(circulos[0].a, -15., 1e-9);
    EXPECT_NEAR(circulos[0].b, 20., 1e-9);

    // not dimensioned, or no plate asked: the rectangle alone
    circulos.clear();
    resancl_t fallida{3, 0, nullptr};
    dibancl_dibuja_pilar_placa(nullptr, pieza, nullptr, series, 0, &datos, &fallida, 100., 0., 0., 0., linea, circulo);
    EXPECT_TRUE(circulos.empty());
    datancl_anclaje_t zona{CIERTO, 0., 0.};
    datancl_t sin_placa{FALSO, nullptr, &zona};
    dibancl_dibuja_pilar_placa(nullptr, pieza, nullptr, series, 0, &sin_placa, &res, 100., 0., 0., 0., linea, circulo);
    EXPECT_TRUE(circulos.empty());

    // a transposed piece turns the plate and its bolts a quarter: 0.40 along x, 0.50 along y
    descpiez_t *traspuesta = prueba_pieza_acero(series, s, 0, CIERTO);
    lineas.clear();
    circulos.clear();
    dibancl_dibuja_pilar_placa(nullptr, traspuesta, nullptr, series, 0, &datos, &res, 100., 0., 0., 0., linea, circulo);
    xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (size_t i = 0; i < 4; i++)   // the plate's outline comes first
        for (auto [x, y] : {std::pair{lineas[i].a, lineas[i].b}, {lineas[i].c, lineas[i].d}}) {
            xmin = std::fmin(xmin, x), xmax = std::fmax(xmax, x), ymin = std::fmin(ymin, y), ymax = std::fmax(ymax, y);
        }
    EXPECT_NEAR(xmax - xmin, 40., 1e-9);
    EXPECT_NEAR(ymax - ymin, 50., 1e-9);
    ASSERT_EQ(circulos.size(), 4u);
    EXPECT_NEAR(circulos[0].a, -15., 1e-9);
    EXPECT_NEAR(circulos[0].b, 20., 1e-9);

    arr_Destruir(pernos);
    descpiez_libera(pieza, series);
    descpiez_libera(traspuesta, series);
    serperf_libera_series(&series);
}

}  // namespace
