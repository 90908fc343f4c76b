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

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct planta_banco_t {
    planta_uni_t *pl;
    std::vector<apoyo_t *> apoyos;   // one support per place: columns once
};

viga_t *viga_por(planta_uni_t *pl, double ancho, std::vector<apoyo_t *> ext)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    const uint16_t n = (uint16_t)(ext.size() - 1);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(n * sizeof(trozo_viga_t *));
    for (uint16_t k = 0; k < n; k++) {
        t[k] = trv_crea(ext[k], ext[k + 1], NULL, 0, NULL, 0, vi);
        ap_anade_trozo(t[k], t[k]->apOrg);
        ap_anade_trozo(t[k], t[k]->apExt);
        l_insertar_cola(t[k], pl->sinPanyo);
    }
    vi_asigna_trozos_viga(t, n, vi);
    l_insertar_cola(vi, pl->vigas);
    return vi;
}

// A floor of lado x lado columns.
planta_banco_t construye(obra_t *obra, int lado)
{
    planta_banco_t r;
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    r.pl = pl;
    const double paso = 6.0;
    std::vector<bigpilar_t *> pilares;
    for (int j = 0; j < lado; j++)
        for (int i = 0; i < lado; i++) {
            bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
            bp->glpilar = (uint16_t)(pilares.size() + 1);
            bp->centro = punto_t{i * paso, j * paso};
            bp->poligono = pg_crea();
            const double v[4][2] = {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}};
            for (auto &e : v) pg_anade_vertice(p_crea(i * paso + e[0], j * paso + e[1]), bp->poligono);
            l_insertar_cola(bp, pl->pilares);
            pilares.push_back(bp);
        }
    auto pilar = [&](int i, int j) {
        bigpilar_t *bp = pilares[(size_t)(j * lado + i)];
        return ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp);
    };
    std::set<const bigpilar_t *> vistos;
    auto apunta_pilar = [&](apoyo_t *ap) {
        if (vistos.insert((const bigpilar_t *)ap->pilar_o_trozos).second) r.apoyos.push_back(ap);
    };
    // Main beams along x and y with supports at a third and two thirds.
    std::vector<std::vector<apoyo_t *>> tercios_x((size_t)(lado * lado)), tercios_y((size_t)(lado * lado));
    for (int dir = 0; dir < 2; dir++)
        for (int j = 0; j < lado; j++)
            for (int i = 0; i + 1 < lado; i++) {
                const int x0 = dir == 0 ? i : j, y0 = dir == 0 ? j : i;
                const int x1 = dir == 0 ? i + 1 : j, y1 = dir == 0 ? j : i + 1;
                apoyo_t *a = pilar(x0, y0), *b = pilar(x1, y1);
                std::vector<apoyo_t *> ext{a};
                for (int k = 1; k <= 2; k++) {
                    apoyo_t *s = ap_crea(APO_VIGA,
                                         p_crea(paso * (x0 + (x1 - x0) * k / 3.0), paso * (y0 + (y1 - y0) * k / 3.0)),
                                         NULL);
                    ext.push_back(s);
                    r.apoyos.push_back(s);
                    (dir == 0 ? tercios_x : tercios_y)[(size_t)(y0 * lado + x0)].push_back(s);
                }
                ext.push_back(b);
                viga_por(pl, 0.30, ext);
                apunta_pilar(a);
                apunta_pilar(b);
            }
    // Secondary beams across each cell, between the supports of the spans
    // along x below and above it.
    for (int j = 0; j + 1 < lado; j++)
        for (int i = 0; i + 1 < lado; i++)
            for (int k = 0; k < 2; k++)
                viga_por(pl, 0.25, {tercios_x[(size_t)(j * lado + i)][(size_t)k], tercios_x[(size_t)((j + 1) * lado + i)][(size_t)k]});
    // Cantilevers from the columns until the floor holds its beams.
    const int objetivo = 2000 * lado * lado / 400;
    for (int c = 0; l_longitud(pl->vigas) < objetivo; c++) {
        const int i = c % lado, j = (c / lado) % lado;
        const double a = 0.7 + 0.9 * (c / (lado * lado));
        apoyo_t *o = pilar(i, j);
        apoyo_t *e = ap_crea(APO_NADA, p_crea(i * paso + cos(a), j * paso + sin(a)), NULL);
        viga_por(pl, 0.20, {o, e});
        r.apoyos.push_back(e);
        apunta_pilar(o);
    }
    return r;
}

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
