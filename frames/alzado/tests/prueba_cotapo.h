// prueba_cotapo.h - dimension objects made to measure for the tests of the
// bar schedules: a dimension is its segment, two text polygons (a box
// around the line, and a text box of three characters of the dimension
// text beside it, on the side asked), kept in the zone when one is given,
// and an empty polygon of its own.  With `plana` the boxes have no height,
// as a dimension of a degenerate style would.  Registered with
// PruebaCotas::registra(), emptied by vacia().
#pragma once

#include <cmath>
#include <cstdio>

#include "p_comun.h"
#include "p_lincota.h"
#include "p_portico.h"
#include "polig2d.h"
#include "rectng.h"
#include "velklim.h"
#include "vplan_primitivas.h"
#include "zona2d.h"

// Stands in for the dimension functions that callers reach through fnccot_tabla(), using a plain
// record whose geometry a test can work out by hand. registra() fills the table; after that a
// dimension is created, calculated, then moved, compared or drawn, and finally freed. When a zone
// is given, it holds the two polygons and the record keeps only their indices, so later calls need
// that same zone. UINT32_MAX marks an index without a polygon. The table and the plana() flag are
// shared state, which vacia() resets.
struct cota_portico_t {
    BOOL existe = FALSO;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t lado = 0;
    uint32_t caja = UINT32_MAX, texto = UINT32_MAX;
    Plg2D *enlace = nullptr;
    struct limites_t *limites = nullptr;
};

namespace PruebaCotas {

// Returns a reference, so a test sets it with plana() = true; it affects only dimensions
// calculated afterwards.
inline bool &plana()
{
    static bool p = false;
    return p;
}

inline cota_portico_t *crea()
{
    cota_portico_t *c = new cota_portico_t{};
    c->enlace = Plg2D_Crea();
    c->limites = lim_crea();
    return c;
}

// A dimension that does not exist is left alone, so a repeated call does nothing.
inline void borra(cota_portico_t *c, Zona2D *zona)
{
    if (!c->existe) return;
    if (zona != NULL) {
        Zona2D_BorraPoligono(zona, c->caja);
        Zona2D_BorraPoligono(zona, c->texto);
    }
    c->caja = c->texto = UINT32_MAX;
    // inicializa() only widens the limits, so without this a recalculated dimension would still
    // cover its old place.
    rec_Vacia(c->limites);
    c->existe = FALSO;
}

inline void libera(cota_portico_t *c)
{
    Plg2D_Libera(c->enlace);
    lim_libera(c->limites);
    delete c;
}

// For a segment from (0, 0) to (4, 0) with texts 0.1 high, the text box is placed at (2, 0.1) when
// lado is set and at (2, -0.1) when not, 0.24 long.
inline void inicializa(cota_portico_t *c, Zona2D *zona, double x1, double y1, double x2, double y2, BOOL lado,
                       const port_formato_cota_t *, const opc_portico_t *opc, int32_t)
{
    borra(c, zona);
    c->x1 = x1, c->y1 = y1, c->x2 = x2, c->y2 = y2, c->lado = lado;
    const double l = std::hypot(x2 - x1, y2 - y1);
    // A segment of no length takes the x direction, which avoids dividing by zero.
    const double cs = l > 0 ? (x2 - x1) / l : 1., sn = l > 0 ? (y2 - y1) / l : 0.;
    const double h = plana() ? 0. : opc->texto_s5.alto;
    const double gap = plana() ? 0. : opc->dist_e[1];
    const double sg = lado ? 1. : -1.;
    Plg2D *caja = com_PoligonoRectangulo((x1 + x2) / 2, (y1 + y2) / 2, l + 2 * gap, gap, cs, sn);
    Plg2D *texto = com_PoligonoRectangulo((x1 + x2) / 2 - sg * sn * h, (y1 + y2) / 2 + sg * cs * h,
                                          3 * 0.8 * opc->texto_s5.alto, h, cs, sn);
    rec_AmpliaConRectangulo(c->limites, Plg2D_GetLimites(caja));
    rec_AmpliaConRectangulo(c->limites, Plg2D_GetLimites(texto));
    if (zona != NULL) {
        c->caja = Zona2D_AnyadePoligono(zona, caja);
        c->texto = Zona2D_AnyadePoligono(zona, texto);
    } else {
        Plg2D_Libera(caja);
        Plg2D_Libera(texto);
    }
    c->existe = CIERTO;
}

// Segment, limits and polygons must move together, or se_solapan() would compare old places.
inline void desplaza(cota_portico_t *c, Zona2D *zona, double dx, double dy)
{
    if (dx == 0 && dy == 0) return;
    c->x1 += dx, c->x2 += dx, c->y1 += dy, c->y2 += dy;
    rec_Desplaza(c->limites, dx, dy);
    if (zona != NULL)
        for (uint32_t i : {c->caja, c->texto})
            if (i != UINT32_MAX) Plg2D_Traslada(Zona2D_ModificaPoligono(zona, i), dx, dy);
}

// The limits discard distant pairs first; then the four box and text pairs are tried. Both
// dimensions must have been calculated with this zone.
inline BOOL se_solapan(const cota_portico_t *a, const cota_portico_t *b, Zona2D *zona)
{
    if (!a->existe || !b->existe || !rec_SeSolapan(a->limites, b->limites)) return FALSO;
    for (uint32_t i : {a->caja, a->texto})
        for (uint32_t j : {b->caja, b->texto})
            if (Plg2D_SeCortan(Zona2D_GetPoligono(zona, i), Zona2D_GetPoligono(zona, j))) return CIERTO;
    return FALSO;
}

inline void dibuja(cota_portico_t *c, vplan_salida_t *s, const port_formato_cota_t *, const opc_portico_t *opc,
                   int32_t div)
{
    vplan_linea(s, c->x1, c->y1, c->x2, c->y2);
    char t[32];
    // Drawn length back to real size, times 100: 0.08 at divisor 50 gives "400".
    std::snprintf(t, sizeof t, "%.0f", std::hypot(c->x2 - c->x1, c->y2 - c->y1) * div * 100.);
    vplan_texto(s, t, (c->x1 + c->x2) / 2, (c->y1 + c->y2) / 2, 2, opc->texto_s5.alto, opc->texto_s5.alto_08, 1., 0.,
                0);
}

inline void registra()
{
    fncCotas_t *f = fnccot_tabla();
    f->cota_Crear = crea;
    f->cota_Destruir = libera;
    f->cota_Calcular = inicializa;
    f->cota_Anular = borra;
    f->cota_EstaInicializada = [](const cota_portico_t *c) { return c->existe; };
    f->cota_GetLimites = [](const cota_portico_t *c) { return (const struct limites_t *)c->limites; };
    f->cota_GetIndTexto1 = [](const cota_portico_t *c) { return c->caja; };
    f->cota_GetIndTexto2 = [](const cota_portico_t *c) { return c->texto; };
    f->cota_GetPoligono = [](const cota_portico_t *c) { return c->enlace; };
    f->cota_SeSolapan = se_solapan;
    f->cota_Desplaza = desplaza;
    f->cota_Dibujar = dibuja;
}

inline void vacia()
{
    *fnccot_tabla() = {};
    plana() = false;
}

}  // namespace PruebaCotas
