// Beam end outlines at size: a floor of 400 columns on a 6 m grid, 760 main
// beams between them, each over two beam supports (1,520 in all), 722
// secondary beams between those supports across the cells and 518 short
// cantilevers from the columns: 2,000 beams.  Times the encounters at every
// support of the floor once, as after reading it (aim: under 200 ms), then
// 1,000 single-beam encounters (aim: under 0.1 ms each), and the growth of
// the whole-floor pass with the size of the floor.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "apoyo.h"
#include "banco_planta.h"
#include "banco_rejilla.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "encuentr.h"
#include "obra.h"
#include "obragrup.h"
#include "planta.h"
#include "poligon.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

namespace {

using banco_rejilla::construye;
using banco_rejilla::planta_banco_t;

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }


double pasada_completa(planta_banco_t &f)
{
    auto a = reloj::now();
    enc_abre_indice(f.pl->vigas);
    for (apoyo_t *ap : f.apoyos) enc_calcula_encuentro(ap, NULL, 2, f.pl->vigas, 0, f.pl);
    enc_cierra_indice();
    return ms(a, reloj::now());
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    cantoPlb2 = 30;

    planta_banco_t f = construye(&vdefObra, 20);
    int apoyosViga = 0;
    for (apoyo_t *ap : f.apoyos) apoyosViga += ap_tipo(ap) == APO_VIGA;
    const double total = pasada_completa(f);

    // Single beams, as an edit recomputes them: at the origin support.
    std::vector<viga_t *> vigas;
    for (nodo_lista_t *n = l_primero(f.pl->vigas); n != NULL; n = l_siguiente(n, f.pl->vigas))
        vigas.push_back((viga_t *)l_dato(n));
    const int NUM_SUELTAS = 1000;
    enc_abre_indice(f.pl->vigas);
    auto a = reloj::now();
    for (int k = 0; k < NUM_SUELTAS; k++) {
        viga_t *vi = vigas[(size_t)(k * 7) % vigas.size()];
        enc_calcula_encuentro(vi_apoyo_origen(vi), vi, 0, f.pl->vigas, 1, f.pl);
    }
    const double sueltas = ms(a, reloj::now());
    enc_cierra_indice();

    // Every outline written, finite.
    long escritos = 0;
    bool finitos = true;
    for (viga_t *vi : vigas) {
        escritos += vi->num_puntos_org >= 2;
        escritos += vi->num_puntos_ext >= 2;
        for (uint16_t i = 0; i < vi->num_puntos_org; i++)
            finitos = finitos && std::isfinite(vi->puntos_org[i].x) && std::isfinite(vi->puntos_org[i].y);
    }
    printf("floor: %d columns, %d beams, %d beam supports, %zu supports\n", l_longitud(f.pl->pilares),
           l_longitud(f.pl->vigas), apoyosViga, f.apoyos.size());
    printf("  every encounter of the floor    %8.2f ms  (aim 200 ms)\n", total);
    printf("  %d single-beam encounters     %8.2f ms  (%.4f ms each, aim 0.1 ms)\n", NUM_SUELTAS, sueltas,
           sueltas / NUM_SUELTAS);
    pl_borra(f.pl);

    // Growth of the whole-floor pass.
    double t[2];
    int nv[2];
    const int lados[2] = {20, 40};
    for (int k = 0; k < 2; k++) {
        planta_banco_t g2 = construye(&vdefObra, lados[k]);
        nv[k] = l_longitud(g2.pl->vigas);
        t[k] = pasada_completa(g2);
        pl_borra(g2.pl);
    }
    printf("  growth: %d beams %.2f ms, %d beams %.2f ms (ratio %.2f for %.1f times the beams)\n", nv[0], t[0], nv[1],
           t[1], t[1] / t[0], (double)nv[1] / nv[0]);
    const bool bien = escritos == 2 * (long)vigas.size() && finitos;
    printf("  %s\n", bien ? "every end outline written" : "OUTLINES MISSING");
    return bien ? 0 : 1;
}
