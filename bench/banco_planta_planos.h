// banco_planta_planos.h - the floor of a large job for the floor drawing
// benchmarks (plan on the screen and sheets), well formed as the floor
// program makes one, so that its slabs can be measured: columns on a 6 m
// grid with their outlines from their sections, each column one support
// shared by every beam piece that ends on it; main beams along both axes
// from column to column (those along x of three pieces, meeting at shared
// beam supports at the thirds), two secondary beams across each cell
// between those supports; a one-way panel in each third of a cell, bound
// to its four pieces (each piece beside at most two panels, one a side)
// with its outline, inside the faces of its beams, its joists and its floor
// type (banco_tipo_forjado writes the type in the job's data folder: the
// measurement reads its concrete volume a square metre);
// optionally hollow-core panels in place of the first one-way ones, bound
// the same way, their pieces laid.  At f = 1: 500 columns, 1,867 beams
// (2,827 pieces) and 1,368 panels (50 of them hollow-core when asked);
// about f times those counts otherwise.  Freed with pl_borra.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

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
#include "tipoforj.h"
#include "trozovig.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"
#include "vikpilar.h"

const double BANCO_PASO_PLANOS = 6.0;

// The one-way panels' floor type: joists 12 cm wide every 70 cm, 30 cm deep,
// as the floor program makes a type it is given by its dimensions (a 4 cm
// topping, no volume stored: the minimum of the ribbed floor stands).
const char *const BANCO_TIPO_FORJADO = "BANCO30";

// The floor type written in the job's data folder; FALSO when it cannot be.
inline BOOL banco_tipo_forjado(void)
{
    char *t = tfo_crea_defecto(BANCO_TIPO_FORJADO, 12, 70, 30);
    if (t == NULL) return FALSO;
    cad_libera(t);
    return CIERTO;
}

// A beam of `ancho` through the given supports, one piece between each two,
// each piece added to its supports; the pieces in order (banco_sin_panyo
// lists those beside fewer than two panels once the panels are laid).
inline std::vector<trozo_viga_t *> banco_viga_por(planta_uni_t *pl, double ancho, const std::vector<apoyo_t *> &apoyos)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    vsec_libera_datos(&s);
    const size_t n = apoyos.size() - 1;
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(n * sizeof(trozo_viga_t *));
    std::vector<trozo_viga_t *> trozos;
    for (size_t k = 0; k < n; k++) {
        t[k] = trv_crea(apoyos[k], apoyos[k + 1], NULL, 0, NULL, 0, vi);
        ap_anade_trozo(t[k], t[k]->apOrg);
        ap_anade_trozo(t[k], t[k]->apExt);
        trozos.push_back(t[k]);
    }
    vi_asigna_trozos_viga(t, (uint16_t)n, vi);
    l_insertar_cola(vi, pl->vigas);
    return trozos;
}

// A piece and the side of it (LADO_TRV_IZQ or LADO_TRV_DER) a panel lies on.
typedef std::pair<trozo_viga_t *, uint8_t> banco_lado_t;

// The panel bound to its pieces, in order around it (each piece's free
// panel slot takes it) and appended to the floor's panels.
inline void banco_enlaza_panyo(planta_uni_t *pl, panyo_t *pa, const std::vector<banco_lado_t> &lados)
{
    for (const banco_lado_t &l : lados) {
        trozo_viga_t *t = l.first;
        if (t->panyo1 == NULL) {
            t->panyo1 = pa;
            t->lados[0] = l.second;
        } else {
            t->panyo2 = pa;
            t->lados[1] = l.second;
        }
    }
    l_insertar_cola(pa, pl->panyos);
}

// The floor's pieces without a panel on a side: those of its beams beside
// fewer than two panels, in the beams' order.
inline void banco_sin_panyo(planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
            if (vi->trozos_viga[k]->panyo1 == NULL || vi->trozos_viga[k]->panyo2 == NULL)
                l_insertar_cola(vi->trozos_viga[k], pl->sinPanyo);
    }
}

inline lista_t *banco_lista_trozos(const std::vector<banco_lado_t> &lados)
{
    lista_t *l = l_crear();
    for (const banco_lado_t &x : lados) l_insertar_unico(x.first, l);
    return l;
}

// A hollow-core panel from (x0, y0), largo along the pieces and ancho
// across them, its two ends leaning by `bisel`; plates of 1200 mm, not yet
// laid (obtAlv_obtiene_placas_panyo lays them).  With `lados`, bound to
// those beam pieces and appended to the floor's panels by
// banco_enlaza_panyo; without, appended alone.
inline panyo_t *banco_panyo_alveoplaca(planta_uni_t *pl, double x0, double y0, double largo, double ancho,
                                       double bisel, const std::vector<banco_lado_t> *lados = NULL)
{
    lista_t *trozos = lados != NULL ? banco_lista_trozos(*lados) : NULL;
    panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0, 0, 0.25, p_crea(x0, y0), 0.0, trozos, NULL, 5, 0, pl);
    if (trozos != NULL) l_destruir(trozos);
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
    if (lados != NULL) banco_enlaza_panyo(pl, pa, *lados);
    else l_insertar_cola(pa, pl->panyos);
    return pa;
}

// Secondary beams across each cell, at equal spacing: the cell's strips
// are one more.
const int BANCO_SECUNDARIAS = 2;

// A floor of about f times the full counts, `viguetas` joists a panel, each
// panel's outline its strip of the cell inside the faces of its beams (main
// 0.30 m, secondary 0.20 m wide: the measurement takes a panel's area from
// it, the screen draws a panel only with one); with `alveoplacas`, about f
// times 50 hollow-core panels take the first strips, each with its pieces
// laid.
inline planta_uni_t *banco_planta_planos(obra_t *obra, double f, int viguetas = 10, BOOL alveoplacas = FALSO)
{
    const int S = BANCO_SECUNDARIAS, T = S + 1;   // secondaries and strips a cell
    const double paso = BANCO_PASO_PLANOS, franja = paso / T;
    const int ancho = (int)std::lround(25 * std::sqrt(f)), alto = (int)std::lround(20 * std::sqrt(f));
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    const std::vector<bigpilar_t *> pilares = banco_pilares_en_rejilla(obra, pl, ancho, alto, paso);
    // one support a column, and one at each secondary along each span along x
    std::vector<apoyo_t *> columna(pilares.size()), intermedio((size_t)(ancho - 1) * alto * S);
    for (size_t k = 0; k < pilares.size(); k++)
        columna[k] = ap_crea(APO_PILAR, p_crea(pilares[k]->centro.x, pilares[k]->centro.y), pilares[k]);
    const auto C = [&](int i, int j) { return columna[(size_t)j * ancho + i]; };
    const auto vano = [&](int i, int j) { return (size_t)j * (ancho - 1) + i; };
    for (int j = 0; j < alto; j++)
        for (int i = 0; i + 1 < ancho; i++)
            for (int s2 = 0; s2 < S; s2++)
                intermedio[vano(i, j) * S + s2] = ap_crea(APO_VIGA, p_crea(i * paso + (s2 + 1) * franja, j * paso), NULL);
    const auto M = [&](int i, int j, int s2) { return intermedio[vano(i, j) * S + s2]; };
    // the beams: along x (a piece a strip), along y, the secondaries
    std::vector<std::vector<trozo_viga_t *>> enX((size_t)(ancho - 1) * alto), enY((size_t)ancho * (alto - 1)),
        secundarias((size_t)(ancho - 1) * (alto - 1) * S);
    for (int j = 0; j < alto; j++)
        for (int i = 0; i + 1 < ancho; i++) {
            std::vector<apoyo_t *> por = {C(i, j)};
            for (int s2 = 0; s2 < S; s2++) por.push_back(M(i, j, s2));
            por.push_back(C(i + 1, j));
            enX[vano(i, j)] = banco_viga_por(pl, 0.30, por);
        }
    for (int i = 0; i < ancho; i++)
        for (int j = 0; j + 1 < alto; j++) enY[(size_t)j * ancho + i] = banco_viga_por(pl, 0.30, {C(i, j), C(i, j + 1)});
    for (int j = 0; j + 1 < alto; j++)
        for (int i = 0; i + 1 < ancho; i++)
            for (int s2 = 0; s2 < S; s2++)
                secundarias[vano(i, j) * S + s2] = banco_viga_por(pl, 0.20, {M(i, j, s2), M(i, j + 1, s2)});
    prueba_contornos_vigas(pl);
    const int huecos = alveoplacas ? (int)std::lround(50 * f) : 0;
    int k = 0;
    for (int j = 0; j + 1 < alto; j++)
        for (int i = 0; i + 1 < ancho; i++)
            for (int t = 0; t < T; t++, k++) {
                // the strip's pieces around it, counterclockwise: below, right, above, left (the column
                // lines' beams at the cell's ends, the secondaries between)
                trozo_viga_t *abajo = enX[vano(i, j)][(size_t)t];
                trozo_viga_t *arriba = enX[vano(i, j + 1)][(size_t)t];
                trozo_viga_t *derecha = t + 1 < T ? secundarias[vano(i, j) * S + t][0] : enY[(size_t)j * ancho + i + 1][0];
                trozo_viga_t *izquierda = t > 0 ? secundarias[vano(i, j) * S + t - 1][0] : enY[(size_t)j * ancho + i][0];
                const std::vector<banco_lado_t> lados = {{abajo, LADO_TRV_IZQ}, {derecha, LADO_TRV_IZQ},
                                                         {arriba, LADO_TRV_DER}, {izquierda, LADO_TRV_DER}};
                const double x0 = i * paso + t * franja, y0 = j * paso;
                const double xi = x0 + (t == 0 ? 0.15 : 0.10), xf = x0 + franja - (t + 1 == T ? 0.15 : 0.10);
                if (k < huecos) {
                    obtAlv_obtiene_placas_panyo(
                        banco_panyo_alveoplaca(pl, xi, y0 + 0.15, xf - xi, paso - 0.30, 0.0, &lados));
                    continue;
                }
                lista_t *trozos = banco_lista_trozos(lados);
                panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea((xi + xf) / 2, y0 + paso / 2), 0.0,
                                      trozos, BANCO_TIPO_FORJADO, 0, 0, pl);
                l_destruir(trozos);
                if (pa->viguetas == NULL) pa->viguetas = l_crear();
                for (int v = 1; v <= viguetas; v++) {
                    const double x = xi + v * (xf - xi) / (viguetas + 1);
                    l_insertar_cola(vt_crea(p_crea(x, y0 + 0.2), p_crea(x, y0 + paso - 0.2), 'N'), pa->viguetas);
                }
                lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
                recs[0] = l_crear();
                for (auto [x, y] : {std::pair<double, double>{xi, y0 + 0.15}, {xf, y0 + 0.15}, {xf, y0 + paso - 0.15},
                                    {xi, y0 + paso - 0.15}})
                    l_insertar_cola(p_crea(x, y), recs[0]);
                pa_asigna_recs(recs, 1, pa, CIERTO);
                banco_enlaza_panyo(pl, pa, lados);
            }
    banco_sin_panyo(pl);
    return pl;
}
