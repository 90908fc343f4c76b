// banco_planta_planos.h - the floor of a large job for the floor drawing
// benchmarks (plan on the screen and sheets): columns on a 6 m grid with
// their outlines from their sections, beams between them (main beams along
// both axes, then secondaries across the cells at eighths, each outlined
// from its axis) and one-way panels with their joists (and outlines),
// optionally hollow-core panels with their pieces laid.  At f = 1: 500
// columns, 2,000 beams and 1,000 panels (and 50 hollow-core ones); about
// f times those counts otherwise.  Freed with pl_borra.
#pragma once

#include <cmath>
#include <utility>

#include "alvplapa.h"
#include "apoyo.h"
#include "banco_pilares.h"
#include "bigpilar.h"
#include "obrapil.h"
#include "obtalvpl.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_obra.h"
#include "prueba_planos.h"
#include "trozovig.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"
#include "vikpilar.h"

const double BANCO_PASO_PLANOS = 6.0;

inline void banco_viga_entre(planta_uni_t *pl, double ancho, const punto_t &a, const punto_t &b)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(ap_crea(APO_VIGA, p_crea(a.x, a.y), NULL), ap_crea(APO_VIGA, p_crea(b.x, b.y), NULL), NULL, 0,
                    NULL, 0, vi);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
}

// A hollow-core panel from (x0, y0), largo along the pieces and ancho
// across them, its two ends leaning by `bisel`; plates of 1200 mm, not yet
// laid (obtAlv_obtiene_placas_panyo lays them).
inline panyo_t *banco_panyo_alveoplaca(planta_uni_t *pl, double x0, double y0, double largo, double ancho,
                                       double bisel)
{
    panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0, 0, 0.25, p_crea(x0, y0), 0.0, NULL, NULL, 5, 0, pl);
    lista_t *r = l_crear();
    for (const punto_t &p : {punto_t{x0, y0}, punto_t{x0 + bisel, y0 + ancho}, punto_t{x0 + largo + bisel, y0 + ancho},
                             punto_t{x0 + largo, y0}})
        l_insertar_cola(p_crea(p.x, p.y), r);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = r;
    pa_asigna_recs(recs, 1, pa, CIERTO);
    alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
    alv->datos_alv.anchos_placa_mm = 1200;
    alv->datos_alv.anchos_minimo_placa_especial_mm = 300;
    alv->datos_alv.entrega_minima_cm = 4;
    alv->datos_alv.entrega_maxima_cm = 6;
    alv->datos_alv.entrega_lateral_cm = 5;
    pa->datos_tipo_panyo = alv;
    l_insertar_cola(pa, pl->panyos);
    return pa;
}

// A floor with about f times the full counts, `viguetas` joists a panel;
// with `contornos` each panel has its cell, 0.15 inside the axes, as its
// outline (the screen draws a panel only with one); with `alveoplacas`,
// about f times 50 hollow-core panels fill cells from the first, each with
// its pieces laid.
inline planta_uni_t *banco_planta_planos(obra_t *obra, double f, int viguetas = 10, BOOL contornos = FALSO,
                                         BOOL alveoplacas = FALSO)
{
    const double paso = BANCO_PASO_PLANOS;
    const int ancho = (int)std::lround(25 * std::sqrt(f)), alto = (int)std::lround(20 * std::sqrt(f));
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    banco_pilares_en_rejilla(obra, pl, ancho, alto, paso);
    const int vigas = (int)std::lround(2000 * f), panyos = (int)std::lround(1000 * f);
    int nv = 0;
    for (int j = 0; j < alto && nv < vigas; j++)
        for (int i = 0; i + 1 < ancho && nv < vigas; i++, nv++)
            banco_viga_entre(pl, 0.30, {i * paso, j * paso}, {(i + 1) * paso, j * paso});
    for (int i = 0; i < ancho && nv < vigas; i++)
        for (int j = 0; j + 1 < alto && nv < vigas; j++, nv++)
            banco_viga_entre(pl, 0.30, {i * paso, j * paso}, {i * paso, (j + 1) * paso});
    for (int k = 1; nv < vigas; k++)   // secondaries across the cells, at eighths
        for (int j = 0; j + 1 < alto && nv < vigas; j++)
            for (int i = 0; i + 1 < ancho && nv < vigas; i++, nv++) {
                const double x = (i + k / 8.0) * paso;
                banco_viga_entre(pl, 0.20, {x, j * paso}, {x, (j + 1) * paso});
            }
    prueba_contornos_vigas(pl);
    for (int k = 0; k < panyos; k++) {
        const int c = k % ((ancho - 1) * (alto - 1));
        const double x0 = (c % (ancho - 1)) * paso;
        const double y0 = (c / (ancho - 1)) * paso + (k / ((ancho - 1) * (alto - 1))) * 0.1;
        panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(x0, y0), 0.0, NULL, NULL, 0, 0, pl);
        if (pa->viguetas == NULL) pa->viguetas = l_crear();
        for (int v = 1; v <= viguetas; v++) {
            const double x = x0 + v * 5.5 / (viguetas + 1);
            l_insertar_cola(vt_crea(p_crea(x, y0 + 0.2), p_crea(x, y0 + paso - 0.2), 'N'), pa->viguetas);
        }
        if (contornos) {
            lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
            recs[0] = l_crear();
            for (auto [x, y] : {std::pair<double, double>{0.15, 0.15}, {paso - 0.15, 0.15}, {paso - 0.15, paso - 0.15},
                                {0.15, paso - 0.15}})
                l_insertar_cola(p_crea(x0 + x, y0 + y), recs[0]);
            pa_asigna_recs(recs, 1, pa, CIERTO);
        }
        l_insertar_cola(pa, pl->panyos);
    }
    const int huecos = alveoplacas ? (int)std::lround(50 * f) : 0;
    for (int k = 0; k < huecos; k++) {
        const int c = k % ((ancho - 1) * (alto - 1));
        const double x0 = (c % (ancho - 1)) * paso, y0 = (c / (ancho - 1)) * paso;
        obtAlv_obtiene_placas_panyo(
            banco_panyo_alveoplaca(pl, x0 + 0.15, y0 + 0.15, paso - 0.3, paso - 0.3, 0.0));
    }
    return pl;
}

