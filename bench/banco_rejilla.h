// banco_rejilla.h - the floor of the beam benchmarks: lado x lado square
// columns of side 0.4 on a 6 m grid (each a bare record with its outline),
// main beams along x and y between neighbouring columns over two beam
// supports at the thirds, secondary beams across each cell between those
// supports, and cantilevers from the columns until the floor holds
// 2,000 beams for every 400 columns.  apoyos lists one support per place,
// each column once.
#pragma once

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "planta.h"
#include "poligon.h"
#include "trozovig.h"
#include "velkspy.h"
#include "viga.h"

namespace banco_rejilla {

struct planta_banco_t {
    planta_uni_t *pl;
    std::vector<apoyo_t *> apoyos;   // one support per place: columns once
};

inline viga_t *viga_por(planta_uni_t *pl, double ancho, std::vector<apoyo_t *> ext)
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
inline planta_banco_t construye(obra_t *obra, int lado)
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

// A square column 0.40 wide at (x, y), a bare record (identity, centre and
// outline only), appended to the floor's columns.
inline bigpilar_t *pilar_cuadrado(planta_uni_t *pl, double x, double y)
{
    bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
    bp->glpilar = (uint16_t)(l_longitud(pl->pilares) + 1);
    bp->nplanta = -1;
    bp->centro = punto_t{x, y};
    bp->poligono = pg_crea();
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        pg_anade_vertice(p_crea(x + dx * 0.2, y + dy * 0.2), bp->poligono);
    l_insertar_cola(bp, pl->pilares);
    return bp;
}

// A 0.30 beam of one piece between two columns: its piece.
inline trozo_viga_t *viga_entre(planta_uni_t *pl, bigpilar_t *a, bigpilar_t *b)
{
    apoyo_t *o = ap_crea(APO_PILAR, p_crea(a->centro.x, a->centro.y), a);
    apoyo_t *e = ap_crea(APO_PILAR, p_crea(b->centro.x, b->centro.y), b);
    return viga_por(pl, 0.30, {o, e})->trozos_viga[0];
}

}  // namespace banco_rejilla
