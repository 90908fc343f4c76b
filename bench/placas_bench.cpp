// The base plates of 200 steel columns, HEB 200 to HEB 400, each
// dimensioned under 30 concrete and 30 steel combinations (compression with
// moments about both axes and shears, the forces growing with the
// profile).  Aims, optimised, one thread: a typical plate under 100 ms, the
// 200 under 10 s.  The sub-plate matrices are built once a strength check
// and reused for every combination.  Measured on a shared machine: the 200
// in 0.99 s, median 4.9 ms, worst 12 ms; every plate found (866 bolts).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "anclaje.h"
#include "array.h"
#include "banco_placas.h"
#include "banco_unidad.h"
#include "configpl.h"
#include "convers.h"
#include "velkconf.h"
#include "dimplaca.h"
#include "obcmbtab.h"
#include "progreso.h"
#include "velkio.h"
#include "rectng.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// h, b, tf, tw (m) of HEB 200, 240, 280, 320, 360, 400
const double HEB[6][4] = {{0.20, 0.20, 0.015, 0.009},   {0.24, 0.24, 0.017, 0.010},  {0.28, 0.28, 0.018, 0.0105},
                          {0.32, 0.30, 0.0205, 0.0115}, {0.36, 0.30, 0.0225, 0.0125}, {0.40, 0.30, 0.024, 0.0135}};

array_t *perfil_i(const double s[4])
{
    const double h = s[0], b = s[1], tf = s[2], tw = s[3];
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(r, rec_Crea(-b / 2, h / 2 - tf, b / 2, h / 2));
    arr_AnyadirPuntero(r, rec_Crea(-b / 2, -h / 2, b / 2, -h / 2 + tf));
    arr_AnyadirPuntero(r, rec_Crea(-tw / 2, -h / 2 + tf, tw / 2, h / 2 - tf));
    return r;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "CONFIG"});   // the progress texts and units
    conf_lee_internacional(NULL);
    conv_inicia();
    BancoPlacas materiales;
    progreso_t *progreso = prg_crea(0, NULL, "placas", 25, 80, FALSO, CIERTO,
                                    lc_fopen("/PROGRESO.TXT", "wt", "bench", __LINE__), FALSO, FALSO);
    configpl_t *config = configpl_crea_por_defecto();
    const int PILARES = 200, COMBS = 30;
    std::vector<double> tiempos;
    int encontradas = 0, pernos = 0;
    const auto t0 = reloj::now();
    for (int i = 0; i < PILARES; i++) {
        const int k = i % 6;
        array_t *rect = perfil_i(HEB[k]);
        std::vector<std::vector<double>> v;
        const double escala = 1. + 0.4 * k;
        for (int c = 0; c < COMBS; c++) {
            const double a = c * 0.2094 + i * 0.01;
            v.push_back({1.5 * escala * std::cos(a), 1.5 * escala * std::sin(a), (60. + 2. * c) * escala,
                         6. * escala * std::cos(a), 4. * escala * std::sin(a), 0.2});
        }
        std::vector<EsfCombEntrada> e;
        for (auto &x : v) e.push_back(EsfCombEntrada{FALSO, FALSO, x.data()});
        EsfComb h{(uint16_t)COMBS, e.data(), 6}, s{(uint16_t)COMBS, e.data(), 6};
        double ax, ay, t, ex, ey, h0, h1, eb, hb, L;
        array_t *coord = NULL;
        uint32_t d;
        uint16_t nx, ny;
        const double maximo_sin = config->maximo_ancho_espesor_sin_rigidizar, maximo_con = config->maximo_ancho_espesor_rigidizado;
        const auto a0 = reloj::now();
        const int r = dimplaca_dimensiona(rect, 0., 0., 0, 0, 1, 0, 0, ANCLAJE_PATILLA_CORRUGADA, NULL, 0,
                                          config->dimensiones_placa, config->longitudes_anclaje,
                                          config->altura_rigidizadores, &maximo_sin, &maximo_con, FALSO, &h, &s, &ax,
                                          &ay, &t, &coord, &d, &nx, &ex, &ny, &ey, &h0, &h1, &eb, &hb, &L, progreso);
        tiempos.push_back(ms(a0, reloj::now()));
        if (r == DIMPLACA_NO_HAY_ERROR) {
            encontradas++;
            pernos += (int)arr_GetNumElementos(coord);
            arr_Destruir(coord);
        }
        arr_DestruirPunteros(rect, rec_LiberaDato);
    }
    const double total = ms(t0, reloj::now());
    std::sort(tiempos.begin(), tiempos.end());
    std::printf("%d plates in %.0f ms (median %.1f ms, worst %.1f ms); %d found, %d bolts\n", PILARES, total,
                tiempos[tiempos.size() / 2], tiempos.back(), encontradas, pernos);
    prg_fin(progreso);
    configpl_libera(config);
    return 0;
}
