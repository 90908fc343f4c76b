// The smoothing of a shear-wall floor's nodal forces: diagrams worked by
// hand, the window at the ends, the whole-length mean, and which component
// is smoothed in which direction.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "armpnucl.h"
#include "pantalla_prueba.h"

namespace {

// The abscissas must be given in increasing order, as every caller here does. The caller owns the
// array and destroys it.
array_t *diagrama(const std::vector<std::pair<double, double>> &puntos)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto &pt : puntos) arr_AnyadirPunto2D(a, pt.first, pt.second);
    return a;
}

// Copies the ordinates out and destroys the array, so a smoothing result can be passed straight in
// and must not be used afterwards. The diagram that was smoothed stays with the caller.
std::vector<double> valores(array_t *a)
{
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetDouble(a, i));
    arr_Destruir(a);
    return v;
}

TEST(Diagramas, IntegralDeUnTramoAMano)
{
    // the line through (1, 2) and (3, 6): v = 2x; from 1.5 to 2.5 the area is 2.5^2 - 1.5^2 = 4
    EXPECT_NEAR(ARMP_integral_tramo(1, 2, 3, 6, 1.5, 2.5), 4.0, 1e-12);
    // the limits may lie outside the points: the line goes on
    EXPECT_NEAR(ARMP_integral_tramo(1, 2, 3, 6, 0, 1), 1.0, 1e-12);
    // A triangle with a flat tail, so the limits fall inside segments and across vertices. From
    // 0.5 to 1.5 there are two trapezoids of (5 + 10) / 2 x 0.5 = 3.75 each; from 1.5 to 3 only
    // the piece down to x = 2 adds area, 5 x 0.5 / 2 = 1.25.
    array_t *d = diagrama({{0, 0}, {1, 10}, {2, 0}, {4, 0}});
    EXPECT_NEAR(ARMP_integral_diagrama(d, 0.5, 1.5), 7.5, 1e-12);
    EXPECT_NEAR(ARMP_integral_diagrama(d, 0, 4), 10.0, 1e-12);
    EXPECT_NEAR(ARMP_integral_diagrama(d, 1.5, 3), 1.25, 1e-12);
    arr_Destruir(d);
}

TEST(Diagramas, TrianguloConVentanaDeUno)
{
    array_t *d = diagrama({{0, 0}, {1, 10}, {2, 0}});
    std::vector<double> r = valores(ARMP_redistribuye_diagrama(d, 1.0));
    ASSERT_EQ(r.size(), 3u);
    // At an end the window slides inwards and keeps its full width instead of being cut: the mean
    // over [0, 1] is 5, while a window cut to [0, 0.5] would give 2.5.
    EXPECT_NEAR(r[0], 5.0, 1e-12);   // window [0, 1]
    EXPECT_NEAR(r[1], 7.5, 1e-12);   // window [0.5, 1.5]
    EXPECT_NEAR(r[2], 5.0, 1e-12);   // window [1, 2]
    arr_Destruir(d);
}

TEST(Diagramas, LineaRectaSeConservaDentroYTomaElCentroDeLaVentanaEnLosExtremos)
{
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i <= 10; i++) pts.push_back({0.3 * i, 4.0 + 2.0 * 0.3 * i});
    array_t *d = diagrama(pts);
    const double w = 0.9;
    std::vector<double> r = valores(ARMP_redistribuye_diagrama(d, w));
    for (int i = 0; i <= 10; i++) {
        const double x = 0.3 * i;
        // The mean of a straight line over a window is its value at the window's centre. With w =
        // 0.9 the windows of x = 0 and x = 0.3 both slide to centre 0.45, so points 0 and 1 both
        // expect 4.9; points 9 and 10 share centre 2.55 and expect 9.1.
        double centro = x;
        if (x - w / 2 < 0) centro = w / 2;
        if (x + w / 2 > 3.0) centro = 3.0 - w / 2;
        EXPECT_NEAR(r[i], 4.0 + 2.0 * centro, 1e-9) << i;
    }
    arr_Destruir(d);
}

TEST(Diagramas, VentanaQueCubreTodoDaLaMedia)
{
    // 0.12 m wide with w 0.04: w + 0.1 >= L, every point the mean
    array_t *d = diagrama({{0, 3}, {0.04, 9}, {0.08, 0}, {0.12, 6}});
    std::vector<double> r = valores(ARMP_redistribuye_diagrama(d, 0.04));
    // Trapezoids over the three 0.04 m segments, each half width times the sum of its ends: 0.54 /
    // 0.12 = 4.5. A plain average of the points would also give 4.5, as would no sliding window.
    const double media = (0.02 * (3 + 9) + 0.02 * (9 + 0) + 0.02 * (0 + 6)) / 0.12;
    for (double v : r) EXPECT_NEAR(v, media, 1e-12);
    arr_Destruir(d);
}

TEST(Diagramas, DosPuntosSeAceptan)
{
    // one segment: the formulas hold; nothing reads past the two points
    array_t *d = diagrama({{0, 2}, {4, 6}});
    // The line is v = 2 + x, with mean 4 between 1 and 3, hence 8. Below, the end windows [0, 1]
    // and [3, 4] have centres 0.5 and 3.5, hence 2.5 and 5.5.
    EXPECT_NEAR(ARMP_integral_diagrama(d, 1, 3), 8.0, 1e-12);
    std::vector<double> r = valores(ARMP_redistribuye_diagrama(d, 1.0));
    EXPECT_NEAR(r[0], 2.5, 1e-12);
    EXPECT_NEAR(r[1], 5.5, 1e-12);
    arr_Destruir(d);
}

class Matrices : public PantallaPrueba {};

// A value that tells every node, hypothesis and component apart.
double distinto(uint16_t fila, uint16_t col, uint16_t h, int k) { return 1000.0 * k + 100.0 * h + 10.0 * fila + col * col; }

// The same smoothing by hand: rows over the width, columns over the height.
std::vector<std::vector<double>> a_mano(std::vector<std::vector<double>> m, double ancho, double altura, double wa,
                                        double wh, bool filas, bool columnas)
{
    const size_t nf = m.size(), nc = m[0].size();
    auto suaviza = [](const std::vector<double> &v, double L, double w) {
        array_t *d = arr_Crear(0, elem_PUNTO2D, 0);
        // Values are spread evenly over L, both ends included: 7 values over 6 m lie 1 m apart. At
        // least two are needed, or the divisor is 0.
        for (size_t j = 0; j < v.size(); j++) arr_AnyadirPunto2D(d, j * L / (v.size() - 1), v[j]);
        std::vector<double> r = valores(ARMP_redistribuye_diagrama(d, w));
        arr_Destruir(d);
        return r;
    };
    // Where both directions apply, the columns are built from the rows already smoothed. The
    // matrix came in by value, so the caller's raw one is untouched.
    if (filas)
        for (size_t f = 0; f < nf; f++) m[f] = suaviza(m[f], ancho, wa);
    if (columnas)
        for (size_t c = 0; c < nc; c++) {
            std::vector<double> col;
            for (size_t f = 0; f < nf; f++) col.push_back(m[f][c]);
            col = suaviza(col, altura, wh);
            for (size_t f = 0; f < nf; f++) m[f][c] = col[f];
        }
    return m;
}

TEST_F(Matrices, CadaComponenteEnSuDireccionYOrden)
{
    // Must come before lado, which takes the number of hypotheses from here to size and fill the
    // nodal forces.
    hipotesis(2);
    lado(6.0, 2, 6, 4, 0.30, [](uint16_t, uint16_t f, uint16_t c, uint16_t h, int k) { return distinto(f, c, h, k); },
         2.0);
    array_t *m[8];
    for (int k = 0; k < 8; k++) m[k] = k == 3 ? nullptr : arr_Crear(0, elem_PUNTERO, 0);   // Mx not asked for
    ARMP_matrices_esfuerzos_planta(&p, 1, 2, m);
    EXPECT_EQ(m[3], nullptr);
    // widths: over 6 m, 5 x 0.30 = 1.5 (< 2); over 2 m, 2 / 3 (< 1.5)
    const bool filas[8] = {true, false, true, true, false, true, true, false};
    // Components 2 and 5 are smoothed both ways, the others in one direction only, so a swapped
    // direction shows up as a wrong coefficient.
    const bool columnas[8] = {false, true, true, false, true, true, false, true};
    for (int k = 0; k < 8; k++) {
        if (k == 3) continue;
        ASSERT_EQ(arr_GetNumElementos(m[k]), 2u) << k;
        for (uint16_t h = 0; h < 2; h++) {
            std::vector<std::vector<double>> bruto(5, std::vector<double>(7));
            for (uint16_t f = 0; f < 5; f++)
                for (uint16_t c = 0; c < 7; c++) bruto[f][c] = distinto(f, c, h, k);
            // The raw values grow with the square of the column, so smoothing along a row changes
            // inner nodes too. Down a column they are linear and only the end rows move: row 0
            // takes the value at 1/3 m, with rows 0.5 m apart, which adds 10 x (1/3) / 0.5 = 6.67.
            auto esperado = a_mano(bruto, 6.0, 2.0, 1.5, 2.0 / 3.0, filas[k], columnas[k]);
            const vmatr_matriz_t *x = (const vmatr_matriz_t *)arr_GetPuntero(m[k], h);
            for (uint16_t f = 0; f < 5; f++)
                for (uint16_t c = 0; c < 7; c++)
                    EXPECT_NEAR(vmatr_get_coef_matriz(x, f, c), esperado[f][c], 1e-9) << k << " " << h << " " << f << c;
        }
        arr_DestruirPunteros(m[k], vmatr_libera_matriz_cb);
    }
}

TEST_F(Matrices, UnTrianguloEnAlturaSeSuavizaSinInformes)
{
    lado(3.0, 1, 3, 1, 0.25, [](uint16_t, uint16_t f, uint16_t c, uint16_t, int k) { return k == 1 ? 10.0 * f + c : 0; });
    array_t *m[8] = {};
    m[1] = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<std::string> cajas = prueba_informes([&] { ARMP_matrices_esfuerzos_planta(&p, 0, 1, m); });
    // The message is evaluated only when the check fails, that is when there is a first box to
    // show.
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    // Ny over a height of 3 with w 1: rows 0 and 3 are 3 apart; each end takes the mean of its window
    const vmatr_matriz_t *x = (const vmatr_matriz_t *)arr_GetPuntero(m[1], 0);
    EXPECT_NEAR(vmatr_get_coef_matriz(x, 0, 2), 2 + 10 * (1.0 / 6), 1e-9);
    EXPECT_NEAR(vmatr_get_coef_matriz(x, 1, 2), 2 + 10 * (5.0 / 6), 1e-9);
    arr_DestruirPunteros(m[1], vmatr_libera_matriz_cb);
}

TEST_F(Matrices, GuardadasUnaVezPorPlantaMientrasDuraLaSesion)
{
    lado(3.0, 2, 3, 2, 0.25, sin_fuerzas());
    // The count runs on across tests in the same process, so only its increase is compared.
    const uint32_t antes = ARMP_plantas_suavizadas();
    ARMP_abre_matrices();
    const armp_matrices_planta_t *a = ARMP_matrices_planta(&p, 1, 1);
    ARMP_abre_matrices();
    // The same address shows that the stored floor was handed back, and that a nested open did not
    // discard it.
    EXPECT_EQ(ARMP_matrices_planta(&p, 1, 1), a);
    ARMP_cierra_matrices();
    EXPECT_EQ(ARMP_matrices_planta(&p, 1, 1), a) << "the inner close frees nothing";
    ARMP_cierra_matrices();
    EXPECT_EQ(ARMP_plantas_suavizadas() - antes, 1u);
}

}   // namespace
