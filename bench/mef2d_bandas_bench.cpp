// The 2D results view of a wall at size: a mesh of 20,000 triangles (a
// 100 x 100 grid of squares over 20 x 20 m) whose moment varies across it,
// drawn in colour bands on a screen without window.  The aim: one redraw
// under 200 ms, optimised.  Measured: 26 ms.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "banco_unidad.h"
#include "dgmef2d.h"
#include "prueba_pantalla_planta.h"
#include "vplpanta.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// 100 squares of PASO 0.2 m make a side of 20 m. Two triangles a square give the 20,000 in the
// printed line, which is fixed text and doesn't follow a change made here.
const int LADO = 100;
const double PASO = 0.2;

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN"});   // the screen's colours and fonts
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);

    // The 101 x 101 = 10,201 nodes are allocated in one go because nudos stores the address of
    // each one; growing this vector later would leave those pointers dangling.
    std::vector<nudo_muro> nodos((LADO + 1) * (LADO + 1));
    array_t *nudos = arr_Crear(0, elem_PUNTERO, 0);
    for (int j = 0; j <= LADO; j++)
        for (int i = 0; i <= LADO; i++) {
            nudo_muro &n = nodos[(size_t)(j * (LADO + 1) + i)];
            n = nudo_muro{};
            n.x = i * PASO, n.y = j * PASO;
            n.esfuerzos = arr_Crear(0, elem_DOUBLE, 0);
            // Eight values a node, all zero but slot 3, the one MEF2D_AJ_ESFUERZO selects below;
            // moving one without the other would draw a flat field.
            for (int c = 0; c < 8; c++) arr_AnyadirDouble(n.esfuerzos, c == 3 ? std::sin(n.x) * std::cos(n.y) : 0.);
            arr_AnyadirPuntero(nudos, &n);
        }
    array_t *triangulos = arr_Crear(0, elem_PUNTERO, 0);
    auto indice = [](int i, int j) { return (int32_t)(j * (LADO + 1) + i); };
    for (int j = 0; j < LADO; j++)
        for (int i = 0; i < LADO; i++) {
            const int32_t a = indice(i, j), b = indice(i + 1, j), c = indice(i + 1, j + 1), d = indice(i, j + 1);
            // Each square is cut along its a-c diagonal. Square (0, 0) has a = 0, b = 1, c = 102,
            // d = 101 and gives triangles 0-1-102 and 0-102-101, both turning the same way.
            for (auto [p, q, r] : {std::array<int32_t, 3>{a, b, c}, std::array<int32_t, 3>{a, c, d}}) {
                const nudo_muro &P = nodos[(size_t)p], &Q = nodos[(size_t)q], &R = nodos[(size_t)r];
                arr_AnyadirPuntero(triangulos, mef2d_crea_triangulo(0, P.x, P.y, Q.x, Q.y, R.x, R.y, NULL, p, q, r, NULL));
            }
        }
    array_t *espesores = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(espesores, 0.3);
    array_t *paleta = mef2d_crea_paleta();
    datos_mef2d_t d{};
    d.colores = paleta;
    d.triangulos = triangulos;
    d.nudos = nudos;
    d.espesores = espesores;
    d.factor = 1.;
    // At this scale the 20 m side covers 400 pixels.
    d.metrosPorPixel = 0.05;
    d.ajustes[MEF2D_AJ_TIPO] = MEF2D_ESFUERZOS;
    d.ajustes[MEF2D_AJ_ESFUERZO] = 3;

    vplan_salida_t *s = vplpanta_abre(1);
    double mejor = 1e30;
    for (int k = 0; k < 3; k++) {
        const auto a = reloj::now();
        mef2d_dibuja_planta(s, &d, 0., 0., LADO * PASO, LADO * PASO);
        mejor = std::fmin(mejor, ms(a, reloj::now()));
    }
    vplan_cierra_salida(s);
    // minimo and maximo are not set in main: the range printed is what the redraws left in d.
    std::printf("20,000 triangles in bands: %.0f ms a redraw (aim 200 ms), values %.3g..%.3g\n", mejor, d.minimo,
                d.maximo);

    arr_DestruirPunteros(triangulos, [](void *t) { mef2d_libera_triangulo((triangulo_mef2d *)t); });
    // The callback does nothing because the nodes belong to the vector nodos; only the esfuerzos
    // array of each one has to be destroyed by hand, in the next step.
    arr_DestruirPunteros(nudos, [](void *) {});
    for (nudo_muro &n : nodos) arr_Destruir(n.esfuerzos);
    arr_Destruir(espesores);
    arr_Destruir(paleta);
    pantalla_planta_cierra(&pantalla);
    return 0;
}
