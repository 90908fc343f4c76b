// The wall design's raising search at size: 10,000 raises of the right face
// by 1.05 over a wall table of 5,000 entries, sorted by the ratio of their
// first face as loaded tables are, each raise starting where the last one
// ended (from the start again once the table is exhausted).  Every search is
// a forward scan without allocation; under 50 ms for all of them is the aim.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "datmater.h"
#include "tabrec.h"
#include "tpantstr.h"

namespace {

using reloj = std::chrono::steady_clock;

const int ENTRADAS = 5000, SUBIDAS = 10000, VUELTAS = 5;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

}  // namespace

int main()
{
    // Eight bars of growing area, spacings from 300 mm down to 100 mm.
    std::vector<diametro_t> diam(8);
    for (int k = 0; k < 8; k++) diam[k] = {nullptr, 6.0 + 2 * k, (k + 1) * 2.5e-5, 0, 1, 1, nullptr};
    serie_diametros_t serie = {8, diam.data()};
    std::vector<tab_ent_losas_t> e(ENTRADAS);
    for (int i = 0; i < ENTRADAS; i++) {
        const uint16_t cada = (uint16_t)(300 - (i * 200) / ENTRADAS);
        e[i].base = {cada, (uint8_t)(i % 8)};
        e[i].ref = {cada, (uint8_t)(i % 8 > 0 ? i % 8 - i % 2 : 0)};   // the same bar or one below
        e[i].cantoMin = 0.1, e[i].cantoMax = 1.0;
    }
    // Sorted by the ratio of the first face, as a loaded table is.
    auto cuantia = [&](const tab_ent_losas_t &x) { return diam[x.base.indDiam].area_m2 / x.base.cada; };
    std::sort(e.begin(), e.end(), [&](const tab_ent_losas_t &a, const tab_ent_losas_t &b) { return cuantia(a) < cuantia(b); });
    tabla_armado_t t{};
    t.clase = TABLA_PANTALLA;
    t.tipo = 'V';
    t.numEntradas = ENTRADAS;
    t.lista.losas = e.data();

    double peor = 0;
    long raises = 0, vueltas_tabla = 0;
    for (int v = 0; v < VUELTAS; v++) {
        uint16_t ind = 0, inv = 0, ih = 0, invh = 0;
        auto a = reloj::now();
        for (int s = 0; s < SUBIDAS; s++) {
            if (ind >= ENTRADAS) ind = 0, inv = 0, vueltas_tabla++;
            tpantstr_aumenta_armado(&t, &t, &serie, &serie, &ind, &inv, &ih, &invh, 1.05, 0.9, 0.9, 0.9);
            raises++;
        }
        auto b = reloj::now();
        if (ms(a, b) > peor) peor = ms(a, b);
    }
    printf("Wall table raising search: %d raises over %d entries (%ld raises, table walked through %ld times)\n",
           SUBIDAS, ENTRADAS, raises, vueltas_tabla);
    printf("  all raises (worst of %d) %8.2f ms  (aim 50 ms)\n", VUELTAS, peor);
    return 0;
}
