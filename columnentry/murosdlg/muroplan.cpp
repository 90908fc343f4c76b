// muroplan.cpp - the drawings of a basement wall (see muroplan.h).
#define MODULO_FUENTE "muroplan (ARMADO2D)"
#include "muroplan.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "datmater.h"
#include "defmath.h"
#include "dibalzmu.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
// Bound on the free strips walked in muroplan_x_corte. One opening edge can split a strip in two,
// so the list grows while it is walked; from this index on, strips are left as they are for that
// edge.
#define MAX_ZONAS 1000

// ---------------------------------------------------------------------------
// The record
// ---------------------------------------------------------------------------

datos_muros *muroplan_crea_datos(void)
{
    datos_muros *d = static_cast<datos_muros *>(mem_calloc(1, sizeof(datos_muros)));
    d->arr_diametro_horiz_izq = arr_Crear(0, elem_U_SHORT, 0);
    d->arr_diametro_horiz_der = arr_Crear(0, elem_U_SHORT, 0);
    d->arr_diametro_vert_izq = arr_Crear(0, elem_U_SHORT, 0);
    d->arr_diametro_vert_der = arr_Crear(0, elem_U_SHORT, 0);
    d->arr_diametro_trans = arr_Crear(0, elem_U_SHORT, 0);
    d->arr_separacion_horiz_der = arr_Crear(0, elem_DOUBLE, 0);
    d->arr_separacion_horiz_izq = arr_Crear(0, elem_DOUBLE, 0);
    d->arr_separacion_vert_der = arr_Crear(0, elem_DOUBLE, 0);
    d->arr_separacion_vert_izq = arr_Crear(0, elem_DOUBLE, 0);
    d->arr_separacion_horiz_trans = arr_Crear(0, elem_DOUBLE, 0);
    d->arr_separacion_vert_trans = arr_Crear(0, elem_DOUBLE, 0);
    d->arr_num_ramas_trans = arr_Crear(0, elem_U_SHORT, 0);
    d->marcas_planta = arr_Crear(0, elem_BOOL, 0);
    d->anchos_izq = arr_Crear(0, elem_DOUBLE, 0);
    d->anchos_der = arr_Crear(0, elem_DOUBLE, 0);
    d->longitudes = arr_Crear(0, elem_DOUBLE, 0);
    d->hormigones = arr_Crear(0, elem_U_SHORT, 0);
    d->tipos_forjado = arr_Crear(0, elem_U_SHORT, 0);
    d->cotas_forjado_der = arr_Crear(0, elem_PUNTO2D, 0);
    d->cotas_forjado_izq = arr_Crear(0, elem_PUNTO2D, 0);
    // Holds pointers to separately allocated position records, which the record owns;
    // muroplan_anyade_posicion appends to it and muroplan_libera_datos frees them with the array.
    d->posiciones = arr_Crear(0, elem_PUNTERO, 0);
    // NULL means the wall has not been cut, or could not be. num_secciones then answers 0, the
    // section sheet is not drawn and the elevation leaves out its bars.
    d->secciones = NULL;
    // Marks the tolerance as unset. muroplan_barras_continuas tests for this value before
    // multiplying by it.
    d->tolerancia_cambio = DBL_MAX;
    d->marcar_recubrimientos = 1;
    for (double &r : d->recubrimiento_cimentacion) r = 0.02;
    // Steels and diameters are indices into series in which 0 is a valid entry, so -1 stands for
    // not chosen.
    d->acero_trans_zapata = d->diametro_trans_zapata = -1;
    d->acero_long_zapata = d->diametro_long_zapata = -1;
    return d;
}

// Serves both lists of pointers. A section also points to its wall piece, but that piece belongs
// to the wall list and must not be freed here.
static void libera_registro(void *p)
{
    mem_free(p);
}

static void libera_secciones(array_t *secciones)
{
    if (secciones != NULL) arr_DestruirPunteros(secciones, libera_registro);
}

// Takes the address of the caller's pointer so that it can be left NULL. The arrays, the positions
// and the sections go with the record; referencia and the layers are not touched.
void muroplan_libera_datos(datos_muros **pdatos)
{
    ASERTO_TEXTO(pdatos != NULL && *pdatos != NULL, "(pdatos) != NULL");
    if (pdatos == NULL || *pdatos == NULL) return;
    datos_muros *d = *pdatos;
    // The arrays that hold plain values. One added to the record has to be created in
    // muroplan_crea_datos and listed here too. The two arrays of pointers are kept out because
    // their elements must be freed first.
    array_t *arrays[] = {d->arr_diametro_horiz_izq, d->arr_diametro_horiz_der, d->arr_diametro_vert_izq,
                         d->arr_diametro_vert_der, d->arr_diametro_trans, d->arr_separacion_horiz_der,
                         d->arr_separacion_horiz_izq, d->arr_separacion_vert_der, d->arr_separacion_vert_izq,
                         d->arr_separacion_horiz_trans, d->arr_separacion_vert_trans, d->arr_num_ramas_trans,
                         d->marcas_planta, d->anchos_izq, d->anchos_der, d->longitudes, d->hormigones,
                         d->tipos_forjado, d->cotas_forjado_der, d->cotas_forjado_izq};
    for (array_t *a : arrays)
        if (a != NULL) arr_Destruir(a);
    if (d->posiciones != NULL) arr_DestruirPunteros(d->posiciones, libera_registro);
    libera_secciones(d->secciones);
    mem_free(d);
    *pdatos = NULL;
}

// ---------------------------------------------------------------------------
// Small readers with bounds (a missing element reads 0)
// ---------------------------------------------------------------------------

static double dbl(const array_t *a, uint32_t i)
{
    // A bad index is reported and the calculation then goes on with 0. A spacing that reads 0, for
    // instance, makes muroplan_numero_barras answer its minimum of 2.
    ASERTO(a != NULL && i < arr_GetNumElementos(a));
    return a != NULL && i < arr_GetNumElementos(a) ? arr_GetDouble(a, i) : 0.;
}

static uint16_t ush(const array_t *a, uint32_t i)
{
    ASERTO(a != NULL && i < arr_GetNumElementos(a));
    return a != NULL && i < arr_GetNumElementos(a) ? arr_GetUShort(a, i) : 0;
}

// A slab's levels are stored as one point, the lower face in x and the upper face in y. The gaps
// above a section are measured to the upper face, so the lower one is dropped.
static double cota_superior(const array_t *a, uint32_t i)
{
    double inf = 0., sup = 0.;
    ASERTO(a != NULL && i < arr_GetNumElementos(a));
    if (a != NULL && i < arr_GetNumElementos(a)) arr_GetPunto2D(a, i, &inf, &sup);
    return sup;
}

static uint32_t num_secciones(const datos_muros *d)
{
    return d->secciones != NULL ? arr_GetNumElementos(d->secciones) : 0;
}

// Does not check the index or the list: the caller must have compared i with num_secciones, which
// also covers a NULL list.
static const muroplan_seccion *sec(const datos_muros *d, uint32_t i)
{
    return static_cast<const muroplan_seccion *>(arr_GetPuntero(d->secciones, i));
}

// ---------------------------------------------------------------------------
// Geometry of the model
// ---------------------------------------------------------------------------

static const contenedor *busca_contenedor(const lista_murofrnt *lista, uint16_t id)
{
    // UINT32_MAX stands for not found, and a NULL list is made to give the same answer, so one
    // test covers both cases.
    const uint32_t pos = lista != NULL ? murofrnt_pos_contenedor(lista, id) : UINT32_MAX;
    ASERTO_TEXTO(pos != UINT32_MAX, "contenedor != NULL");
    if (pos == UINT32_MAX) return NULL;
    return static_cast<const contenedor *>(arr_GetPuntero(lista->contenedores, pos));
}

static const muro_frnt *pieza(const contenedor *k, uint32_t i)
{
    return static_cast<const muro_frnt *>(arr_GetPuntero(k->muros, i));
}

static const array_t *puntos_contorno_pieza(const muro_frnt *m, uint32_t c)
{
    return static_cast<const contorno_muro *>(arr_GetPuntero(m->contornos, c))->puntos;
}

static const array_t *puntos_contorno_contenedor(const contenedor *k, uint32_t c)
{
    return static_cast<const contorno_contenedor *>(arr_GetPuntero(k->contornos, c))->puntos;
}

// Positive for a counter-clockwise contour; below 1e-20 it is 0.
static double area_con_signo(const array_t *p)
{
    // The sign tells the two kinds of contour apart in the rest of the module: positive is the
    // outline of a solid, negative an opening in it.
    const uint32_t n = arr_GetNumElementos(p);
    if (n == 0) return 0.;
    double area = 0., xa, ya;
    // Starting from the last point closes the contour without repeating a point. For the unit
    // square (0,0), (1,0), (1,1), (0,1) the first three terms are 0 and the last is (1 - 0) * (1 +
    // 1) / 2 = 1.
    arr_GetPunto2D(p, n - 1, &xa, &ya);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(p, i, &x, &y);
        area += (xa - x) * (ya + y) / 2.;
        xa = x;
        ya = y;
    }
    return std::fabs(area) < 1e-20 ? 0. : area;
}

// Widens the box already in lim, so several contours can be gathered by repeated calls. An empty
// contour leaves it unchanged.
static void anyade_limites(const array_t *p, limites_t *lim)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
        double x, y;
        arr_GetPunto2D(p, i, &x, &y);
        lim_anyade_punto(x, y, lim);
    }
}

static limites_t limites_vacios(void)
{
    // The box is inside out, so the first point added replaces all four sides. The final 0 is
    // calculados, which callers test to learn whether the box holds anything.
    limites_t l = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    return l;
}

// Box of the pieces on floors pa to pb, both included. When no piece is on those floors the empty
// box comes back, with calculados at 0.
static limites_t limites_piezas(const contenedor *k, uint16_t pa, uint16_t pb)
{
    limites_t lim = limites_vacios();
    BOOL hay_muros = FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(k->muros); i++) {
        const muro_frnt *m = pieza(k, i);
        if (m->planta < pa || m->planta > pb) continue;
        hay_muros = CIERTO;
        const uint32_t numContornos = arr_GetNumElementos(m->contornos);
        ASERTO_TEXTO(numContornos > 0, "numContornos > 0.");
        for (uint32_t c = 0; c < numContornos; c++) anyade_limites(puntos_contorno_pieza(m, c), &lim);
    }
    ASERTO(hay_muros);
    return lim;
}

// The part of the wall a sheet shows: the container's box cut down to the pieces of floors pa to
// pb plus a margin of 1. With pieces from x = 0 to 5 in a container from 0 to 20, the window runs
// from -0.0001 to 6. If one of the two boxes is empty the other is returned as it is.
limites_t muroplan_limites_dibujo(const contenedor *k, uint16_t pa, uint16_t pb)
{
    ASERTO_PUNTERO(k);
    if (k == NULL) return limites_vacios();
    limites_t p = limites_piezas(k, pa, pb);
    limites_t c = limites_vacios();
    for (uint32_t i = 0; i < arr_GetNumElementos(k->contornos); i++) anyade_limites(puntos_contorno_contenedor(k, i), &c);
    if (p.calculados == 0 || c.calculados == 0) return p.calculados ? p : c;
    // muroplan_recorta_segmento rejects a segment that lies on the window's border. Without this
    // small widening the container's own outline, which often is that border, would not be drawn.
    c.xmin -= 0.0001;
    c.ymin -= 0.0001;
    c.xmax += 0.0001;
    c.ymax += 0.0001;
    limites_t w = {std::max(c.xmin, p.xmin - 1.), std::max(c.ymin, p.ymin - 1.), std::min(c.xmax, p.xmax + 1.),
                   std::min(c.ymax, p.ymax + 1.), 1};
    return w;
}

// Cuts a segment to the window, changing its ends in place. FALSO means there is nothing to draw;
// the ends may have been moved by then, so the caller must not use them.
BOOL muroplan_recorta_segmento(double *x1, double *y1, double *x2, double *y2, const limites_t *w)
{
    auto fuera = [&](double x, double y) { return x < w->xmin || x > w->xmax || y < w->ymin || y > w->ymax; };
    // Both ends beyond the same side, or on it, means no part is inside. The equality also
    // discards segments that run along the border.
    if ((*x1 <= w->xmin && *x2 <= w->xmin) || (*x1 >= w->xmax && *x2 >= w->xmax) ||
        (*y1 <= w->ymin && *y2 <= w->ymin) || (*y1 >= w->ymax && *y2 >= w->ymax))
        return FALSO;
    auto dentro = [&](double x, double y) { return x > w->xmin && x < w->xmax && y > w->ymin && y < w->ymax; };
    if (dentro(*x1, *y1) && dentro(*x2, *y2)) return CIERTO;
    const double lados[4][4] = {{w->xmin, w->ymin, w->xmax, w->ymin},
                                {w->xmax, w->ymin, w->xmax, w->ymax},
                                {w->xmax, w->ymax, w->xmin, w->ymax},
                                {w->xmin, w->ymax, w->xmin, w->ymin}};
    std::vector<std::pair<double, std::pair<double, double>>> cortes;   // parameter along the edge, point
    const double dx = *x2 - *x1, dy = *y2 - *y1, l2 = dx * dx + dy * dy;
    // A segment without length has no direction to order the cuts by, and the divisions below
    // would be by zero.
    if (l2 <= 0.) return FALSO;
    for (const auto &lado : lados) {
        segmento_t a = {*x1, *y1, *x2, *y2, 0, 0, 0, 0, 0, 0};
        segmento_t b = {lado[0], lado[1], lado[2], lado[3], 0, 0, 0, 0, 0, 0};
        mt_corta_segmentos_sin_extremos(&a, &b);
        // The cut is projected on the segment, 0 at its first end and 1 at its second, so sorting
        // puts the cut nearest the first end in front. From (-1, 0.5) to (3, 0.5) with a window
        // from 0 to 1, the cuts at x = 0 and x = 1 get 0.25 and 0.5, and the ends become those two
        // points.
        if (a.numcortes >= 1) cortes.push_back({((a.x3 - *x1) * dx + (a.y3 - *y1) * dy) / l2, {a.x3, a.y3}});
        if (a.numcortes >= 2) cortes.push_back({((a.x4 - *x1) * dx + (a.y4 - *y1) * dy) / l2, {a.x4, a.y4}});
    }
    // A slanting segment can pass outside a corner without lying wholly beyond one side, so it
    // gets through the first test and still has no cut.
    if (cortes.empty()) return FALSO;
    std::sort(cortes.begin(), cortes.end());
    // Both answers are taken before any end is moved. An end on the border does not count as
    // outside and keeps its coordinates.
    const BOOL f1 = fuera(*x1, *y1), f2 = fuera(*x2, *y2);
    if (f1) {
        *x1 = cortes.front().second.first;
        *y1 = cortes.front().second.second;
    }
    if (f2) {
        *x2 = cortes.back().second.first;
        *y2 = cortes.back().second.second;
    }
    // With both ends outside and a single cut, both have just been moved to the same point, so
    // nothing is left to draw.
    return !(f1 && f2 && cortes.size() < 2);
}

// ---------------------------------------------------------------------------
// Floors and the cut line
// ---------------------------------------------------------------------------

void muroplan_plantas_corte(uint16_t primera_muro, uint16_t ultima_muro, uint16_t *planta_inicio,
                            uint16_t *planta_fin, uint16_t *planta_inicio_corte, uint16_t *planta_fin_corte)
{
    // The sheet's floors are clamped first because the cut range is worked out from the clamped
    // values: one floor more at each end where the wall has one. For a wall on floors 0 to 3, a
    // sheet of 0 to 1 gives a cut range of 0 to 2. Equal start floors therefore mean that the
    // sheet begins at the wall's lowest floor, and equal end floors that it reaches the top.
    if (*planta_inicio < primera_muro) *planta_inicio = primera_muro;
    if (*planta_fin > ultima_muro) *planta_fin = ultima_muro;
    *planta_inicio_corte = primera_muro < *planta_inicio ? (uint16_t)(*planta_inicio - 1) : *planta_inicio;
    *planta_fin_corte = ultima_muro > *planta_fin ? (uint16_t)(*planta_fin + 1) : *planta_fin;
}

// The record's floors after the clamping, and its cut range.
static void plantas_datos(datos_muros *d, uint16_t *pic, uint16_t *pfc)
{
    // The clamped floors are written back to the record, so whoever reads planta_inicio and
    // planta_fin after this call gets floors the wall has.
    muroplan_plantas_corte(d->planta_ini_muro, d->planta_fin_muro, &d->planta_inicio, &d->planta_fin, pic, pfc);
}

double muroplan_x_corte(const lista_murofrnt *lista, uint16_t id, const datos_muros *datos, uint16_t planta_inicio,
                        uint16_t planta_fin, uint16_t planta_inicio_corte, uint16_t planta_fin_corte)
{
    (void)datos;
    // Looks for the place of the vertical cut: the width of the drawn pieces is taken as one free
    // strip, the x-range of every opening edge is removed from it, and the middle of the widest
    // strip left is returned. It answers 0 when there is no container or no piece on the floors.
    const contenedor *k = busca_contenedor(lista, id);
    if (k == NULL) return 0.;
    const limites_t lim = limites_piezas(k, planta_inicio, planta_fin);
    if (lim.calculados == 0) return 0.;
    const double defecto = (lim.xmin + lim.xmax) / 2.;
    std::vector<std::pair<double, double>> zonas{{lim.xmin, lim.xmax}};
    std::vector<std::pair<double, double>> huecos;   // x-ranges of the openings
    for (uint32_t i = 0; i < arr_GetNumElementos(k->muros); i++) {
        const muro_frnt *m = pieza(k, i);
        // The openings come from the cut range, not just the drawn floors, because
        // muroplan_secciones also cuts the neighbouring floors at this same x.
        if (m->planta < planta_inicio_corte || m->planta > planta_fin_corte) continue;
        for (uint32_t c = 0; c < arr_GetNumElementos(m->contornos); c++) {
            const array_t *p = puntos_contorno_pieza(m, c);
            // Solid outlines do not restrict the cut; only contours with negative area, the
            // openings, go on.
            if (area_con_signo(p) >= 0.) continue;
            const uint32_t n = arr_GetNumElementos(p);
            limites_t lh = limites_vacios();
            anyade_limites(p, &lh);
            huecos.push_back({lh.xmin, lh.xmax});
            for (uint32_t e = 0; e < n; e++) {
                double xa, ya, xb, yb;
                arr_GetPunto2D(p, e, &xa, &ya);
                arr_GetPunto2D(p, (e + 1) % n, &xb, &yb);
                // A vertical edge covers no x-range. The horizontal and slanting edges of the same
                // opening already cover its whole width.
                if (!(std::fabs(xb - xa) > DEFMATH_TOLERANCIA)) continue;
                const double c1 = std::min(xa, xb), d1 = std::max(xa, xb);
                for (size_t z = 0; z < zonas.size();) {
                    ASERTO(z < MAX_ZONAS);
                    if (z >= MAX_ZONAS) break;
                    const double a = zonas[z].first, b = zonas[z].second;
                    if (ES_MAYOR_IGUAL(a, c1) && ES_MAYOR_IGUAL(d1, b)) {
                        // The next strip slides into this index, so z must not advance here or
                        // that strip would be skipped.
                        zonas.erase(zonas.begin() + (long)z);
                        continue;
                    }
                    // The edge falls inside the strip, which is split: 0 to 10 with an edge from 4
                    // to 6 leaves 0 to 4 and 6 to 10. The right part goes to the end of the list,
                    // where this same loop meets it without changing it. An edge that starts at
                    // the strip's own end leaves a part of no width.
                    if (ES_MAYOR_IGUAL(c1, a) && ES_MAYOR_IGUAL(b, d1)) {
                        zonas[z] = {a, c1};
                        zonas.push_back({d1, b});
                    } else if (ES_MAYOR(c1, a) && ES_MAYOR(d1, b) && ES_MAYOR(b, c1)) {
                        zonas[z] = {a, c1};
                    } else if (ES_MAYOR(a, c1) && ES_MAYOR(b, d1) && ES_MAYOR(d1, a)) {
                        zonas[z] = {d1, b};
                    }
                    z++;
                }
            }
        }
    }
    ASERTO_TEXTO(!zonas.empty(), "arr_GetNumElementos(zonas_corte) > 0");
    // Starting at 0 with a strict comparison ignores strips of no width, and the first of two
    // equal strips wins: 0 to 4 and 6 to 10 give 2. If the openings leave no strip, the middle of
    // the pieces remains.
    double mejor = 0., resultado = defecto;
    for (const auto &z : zonas) {
        const double medio = (z.first + z.second) / 2.;
        for (const auto &h : huecos) ASERTO(!(ES_MAYOR(medio, h.first) && ES_MENOR(medio, h.second)));
        if (ES_MAYOR(z.second - z.first, mejor)) {
            mejor = z.second - z.first;
            resultado = medio;
        }
    }
    return resultado;
}

// ---------------------------------------------------------------------------
// Foundation adjustment
// ---------------------------------------------------------------------------

// The lowest horizontal edge of the outer contours: its contour and first point.
static BOOL horizontal_mas_baja(const array_t *p, double *ymin, uint32_t *punto)
{
    const uint32_t n = arr_GetNumElementos(p);
    BOOL hay = FALSO;
    for (uint32_t e = 0; e < n; e++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(p, e, &xa, &ya);
        arr_GetPunto2D(p, (e + 1) % n, &xb, &yb);
        // ymin is carried from one contour to the next by the caller, so CIERTO means that this
        // contour has an edge lower than those seen before, and the last contour to answer it
        // holds the lowest. It must start at DBL_MAX.
        if (std::fabs(ya - yb) < 1e-6 && ya < *ymin) {
            *ymin = ya;
            *punto = e;
            hay = CIERTO;
        }
    }
    return hay;
}

// Moves the container's lowest horizontal edge so that it lies the foundation depth,
// cimentacion[2], under the lowest edge of the pieces. It changes the contour in the list itself,
// so limits taken from the container before the call still have the old base.
void muroplan_ajusta_base_contenedor(lista_murofrnt *lista, uint16_t id, const datos_muros *datos)
{
    ASERTO_PUNTERO(datos);
    const contenedor *k = busca_contenedor(lista, id);
    if (k == NULL || datos == NULL) return;
    // Local copies are clamped, so unlike plantas_datos this leaves the record's floors alone.
    uint16_t pi = datos->planta_inicio, pf = datos->planta_fin, pic, pfc;
    muroplan_plantas_corte(datos->planta_ini_muro, datos->planta_fin_muro, &pi, &pf, &pic, &pfc);
    // The base is adjusted only for a sheet that begins at the wall's lowest floor.
    if (pi != pic) return;
    double yk = DBL_MAX;
    uint32_t ck = 0, ek = 0;
    for (uint32_t c = 0; c < arr_GetNumElementos(k->contornos); c++) {
        const array_t *p = puntos_contorno_contenedor(k, c);
        if (area_con_signo(p) <= 0.) continue;
        uint32_t e = 0;
        // ck and ek are updated together and only on a new minimum, so in the end they name the
        // contour and the edge that gave yk.
        if (horizontal_mas_baja(p, &yk, &e)) {
            ck = c;
            ek = e;
        }
    }
    ASERTO_TEXTO(yk < DBL_MAX, "(*ymin) < DBL_MAX");
    double ym = DBL_MAX;
    for (uint32_t i = 0; i < arr_GetNumElementos(k->muros); i++) {
        const muro_frnt *m = pieza(k, i);
        for (uint32_t c = 0; c < arr_GetNumElementos(m->contornos); c++) {
            const array_t *p = puntos_contorno_pieza(m, c);
            uint32_t e;
            if (area_con_signo(p) > 0.) horizontal_mas_baja(p, &ym, &e);
        }
    }
    ASERTO_TEXTO(ym < DBL_MAX, "(*ymin) < DBL_MAX");
    if (yk == DBL_MAX || ym == DBL_MAX) return;
    const double h = datos->cimentacion[2];
    // Below this tolerance the edge is left alone, so a second call changes nothing. With ym = 0,
    // yk = -0.5 and a depth of 0.6 the difference is 0.1 and the edge goes down to -0.6.
    if (!(std::fabs(ym - yk - h) > 0.0001)) return;
    array_t *p = static_cast<contorno_contenedor *>(arr_GetPuntero(k->contornos, ck))->puntos;
    const uint32_t n = arr_GetNumElementos(p);
    double x1, y1, x2, y2;
    arr_GetPunto2D(p, ek, &x1, &y1);
    arr_GetPunto2D(p, (ek + 1) % n, &x2, &y2);
    ASERTO(std::fabs(y1 - y2) < 1.e-6);
    // Only the two ends of the edge move, and only in height; the edges next to it stretch or
    // shrink with them.
    arr_SetPunto2D(p, ek, x1, ym - h);
    arr_SetPunto2D(p, (ek + 1) % n, x2, ym - h);
}

// ---------------------------------------------------------------------------
// Sections
// ---------------------------------------------------------------------------

array_t *muroplan_secciones(const lista_murofrnt *lista, uint16_t id, datos_muros *datos)
{
    // Cuts the pieces of the cut range at x_corte, which must have been set already, and returns
    // the solid stretches from bottom to top. The array and its records pass to the caller; kept
    // in the record's secciones, they are freed by muroplan_libera_datos. NULL means no container
    // or a cut that could not be paired.
    ASERTO_PUNTERO(datos);
    const contenedor *k = busca_contenedor(lista, id);
    if (k == NULL || datos == NULL) return NULL;
    uint16_t pic, pfc;
    plantas_datos(datos, &pic, &pfc);
    std::vector<muroplan_seccion> todas;
    for (uint32_t i = 0; i < arr_GetNumElementos(k->muros); i++) {
        muro_frnt *m = static_cast<muro_frnt *>(arr_GetPuntero(k->muros, i));
        if (m->planta < pic || m->planta > pfc) continue;
        std::vector<std::pair<double, double>> cortes;
        for (uint32_t c = 0; c < arr_GetNumElementos(m->contornos); c++) {
            const array_t *p = puntos_contorno_pieza(m, c);
            const uint32_t n = arr_GetNumElementos(p);
            limites_t lc = limites_vacios();
            anyade_limites(p, &lc);
            for (uint32_t e = 0; e < n; e++) {
                // The cutting line goes 1 beyond the contour at both ends, so neither of its ends
                // can lie on the contour.
                segmento_t a = {datos->x_corte, lc.ymin - 1., datos->x_corte, lc.ymax + 1., 0, 0, 0, 0, 0, 0};
                segmento_t b = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
                arr_GetPunto2D(p, e, &b.x1, &b.y1);
                arr_GetPunto2D(p, (e + 1) % n, &b.x2, &b.y2);
                mt_corta_segmentos_sin_extremos(&a, &b);
                const double cx[2] = {a.x3, a.x4}, cy[2] = {a.y3, a.y4};
                for (int32_t j = 0; j < std::min(a.numcortes, 2); j++) {
                    // A crossing at a point shared by two edges can be reported by both. It must
                    // be kept once, because the pairing below depends on the count.
                    const bool repetido = std::any_of(cortes.begin(), cortes.end(), [&](const auto &q) {
                        return SON_IGUALES(q.first, cx[j]) && SON_IGUALES(q.second, cy[j]);
                    });
                    if (!repetido) cortes.push_back({cx[j], cy[j]});
                }
            }
        }
        if (cortes.size() % 2 != 0) {
            // A cut through a contour vertex: the pairing would read past the list.
            aviso_interno("La linea de corte del muro %s pasa por un vertice de su contorno en la planta %u: "
                          "no se dibujan sus secciones",
                          FALSO, datos->referencia != NULL ? datos->referencia : "", (unsigned)m->planta);
            return NULL;
        }
        std::sort(cortes.begin(), cortes.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
        // In order of height the crossings alternate between entering and leaving the solid. A
        // piece from 0 to 3 with an opening from 1 to 2 gives 0, 1, 2, 3 and so the sections 0 to
        // 1 and 2 to 3.
        for (size_t j = 0; j + 1 < cortes.size(); j += 2) {
            ASERTO(std::fabs(cortes[j].first - datos->x_corte) < 1e-6 &&
                   std::fabs(cortes[j + 1].first - datos->x_corte) < 1e-6);
            // The section keeps a pointer to the piece, so the wall list must outlive the
            // sections.
            todas.push_back({cortes[j].second, cortes[j + 1].second, m});
        }
    }
    // The pieces need not be stored in floor order. The bar schedule takes section i + 1 as what
    // stands on section i, so the list must run upwards.
    std::stable_sort(todas.begin(), todas.end(), [](const muroplan_seccion &a, const muroplan_seccion &b) { return ES_MENOR(a.y1, b.y1); });
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    for (size_t j = 0; j < todas.size(); j++) {
        if (j > 0) ASERTO(!SON_IGUALES(todas[j - 1].y1, todas[j].y1));
        ASERTO_TEXTO(todas[j].y1 <= todas[j].y2, "sec1->y1 <= sec1->y2");
        // Every section gets its own block because the array is destroyed by freeing its pointers
        // one by one.
        muroplan_seccion *s = static_cast<muroplan_seccion *>(mem_malloc(sizeof(muroplan_seccion)));
        *s = todas[j];
        arr_AnyadirPuntero(r, s);
    }
    return r;
}

// ---------------------------------------------------------------------------
// The sheets
// ---------------------------------------------------------------------------

static void activa(vplan_salida_t *salida, opcCapa_t *capa)
{
    dcpcapa_activa_capa(salida, capa);
}

// Clips in the model's coordinates and then divides by the scale, so the window must be in model
// units too: with divEscala at 50, x = 5 is drawn at 0.1. The clipping works on copies and the
// contour keeps its points.
static void dibuja_contorno(vplan_salida_t *salida, const array_t *p, const limites_t *w, double divEscala)
{
    const uint32_t n = arr_GetNumElementos(p);
    for (uint32_t e = 0; e < n; e++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(p, e, &x1, &y1);
        arr_GetPunto2D(p, (e + 1) % n, &x2, &y2);
        if (muroplan_recorta_segmento(&x1, &y1, &x2, &y2, w))
            vplan_linea(salida, x1 / divEscala, y1 / divEscala, x2 / divEscala, y2 / divEscala);
    }
}

// The sheet's title: "<wall>: Planta n" or "<wall>: <floors a to b>".
static void titulo(vplan_salida_t *salida, const datos_muros *d, double x, double y)
{
    char texto[256];
    const char *ref = d->referencia != NULL ? d->referencia : "";
    if (d->planta_inicio == d->planta_fin) {
        snprintf(texto, sizeof texto, "%s: %s %d", ref, msg_texto(CATALOGO_ENTORNO, 1908), (int)d->planta_inicio);
    } else {
        char plantas[128];
        // The catalogue's text is itself the format, so it has to keep its two integer
        // conversions, first floor and then last.
        snprintf(plantas, sizeof plantas, msg_texto(CATALOGO_ENTORNO, 2281), (int)d->planta_inicio,
                 (int)d->planta_fin);
        snprintf(texto, sizeof texto, "%s: %s", ref, plantas);
    }
    vplan_texto(salida, texto, x, y, 8, 0.004, 0.0032, 1., 0., 0);
}

static void rellena_longitudes(datos_muros *d, const contenedor *k, uint16_t pic, uint16_t pfc)
{
    // The array is rebuilt for every sheet; appending to the old one would shift the indices.
    // Element 0 is the width of the first floor of the cut range, not of the first floor drawn.
    if (d->longitudes != NULL) arr_Destruir(d->longitudes);
    d->longitudes = arr_Crear(0, elem_DOUBLE, 0);
    // The counter is wider than a floor number, so the loop also ends when pfc is the largest
    // 16-bit value.
    for (uint32_t f = pic; f <= pfc; f++) {
        const limites_t l = muroplan_limites_dibujo(k, (uint16_t)f, (uint16_t)f);
        arr_AnyadirDouble(d->longitudes, l.xmax - l.xmin);
    }
}

void muroplan_dibuja_alzado_contorno(vplan_salida_t *salida, const lista_murofrnt *lista, uint16_t id,
                                     datos_muros *datos, double divEscala)
{
    ASERTO_PUNTERO(datos);
    ASERTO(divEscala > 0.);
    const contenedor *k = busca_contenedor(lista, id);
    if (k == NULL || datos == NULL || !(divEscala > 0.)) return;
    // The list is expected to be preprocessed before any sheet is drawn; this states the condition
    // and does no preprocessing.
    ASERTO(lista->preprocesado);
    const limites_t w = muroplan_limites_dibujo(k, datos->planta_inicio, datos->planta_fin);
    activa(salida, datos->capa_contenedor);
    for (uint32_t c = 0; c < arr_GetNumElementos(k->contornos); c++)
        dibuja_contorno(salida, puntos_contorno_contenedor(k, c), &w, divEscala);
    activa(salida, datos->capa_contorno);
    vplan_pon_tipo_linea(salida, 1);
    for (uint32_t i = 0; i < arr_GetNumElementos(k->muros); i++) {
        const muro_frnt *m = pieza(k, i);
        for (uint32_t c = 0; c < arr_GetNumElementos(m->contornos); c++)
            dibuja_contorno(salida, puntos_contorno_pieza(m, c), &w, divEscala);
    }
    activa(salida, datos->capa_textos);
    uint16_t pic, pfc;
    plantas_datos(datos, &pic, &pfc);
    const BOOL desde_base = datos->planta_inicio == datos->planta_ini_muro;
    // The offset is in sheet units and is subtracted after the scaling, so the gap above the title
    // is the same at every scale. It grows when the sheet starts at the base and there is a
    // footing to clear: with w.ymin = -0.6 and a scale of 50 the title goes at -0.012 - 0.01 =
    // -0.022.
    const double dy = desde_base && datos->con_cimentacion && datos->con_zapata ? 0.01 : 0.004;
    titulo(salida, datos, (w.xmin + w.xmax) / (2. * divEscala), w.ymin / divEscala - dy);
    rellena_longitudes(datos, k, pic, pfc);
    // Without sections the outline and the title are still drawn and only the bars are left out.
    // The last argument tells this elevation (FALSO) from the section sheet (CIERTO).
    if (datos->mostrar_alzado_armados && datos->secciones != NULL) {
        activa(salida, datos->capa_armado);
        dibalzmu_armado(datos->secciones, datos, salida, divEscala, &w, FALSO);
    }
}

void muroplan_dibuja_alzado_secciones(vplan_salida_t *salida, const lista_murofrnt *lista, uint16_t id,
                                      datos_muros *datos, double divEscala)
{
    ASERTO_PUNTERO(datos);
    ASERTO(divEscala > 0.);
    const contenedor *k = busca_contenedor(lista, id);
    if (k == NULL || datos == NULL || !(divEscala > 0.)) return;
    ASERTO(lista->preprocesado);
    // a wall whose cut could not be paired has been reported: no sheet
    if (datos->secciones == NULL) return;
    const limites_t w = muroplan_limites_dibujo(k, datos->planta_inicio, datos->planta_fin);
    activa(salida, datos->capa_textos);
    double d = 0.004;
    // Room under the drawing before the title, in sheet units: 0.004 without a foundation, 0.008
    // with one, and 0.008 + 0.013 = 0.021 when it also has a footing.
    if (datos->planta_inicio == datos->planta_ini_muro)
        d = (datos->con_cimentacion ? 0.008 : 0.004) + (datos->con_cimentacion && datos->con_zapata ? 0.013 : 0.);
    titulo(salida, datos, 0., w.ymin / divEscala - d);
    uint16_t pic, pfc;
    plantas_datos(datos, &pic, &pfc);
    rellena_longitudes(datos, k, pic, pfc);
    if (datos->mostrar_contorno) {
        activa(salida, datos->capa_contorno);
        dibalzmu_contorno_secciones(datos->secciones, datos, salida, divEscala, &w);
    }
    if (datos->mostrar_armados) {
        activa(salida, datos->capa_armado);
        dibalzmu_armado(datos->secciones, datos, salida, divEscala, &w, CIERTO);
    }
}

// ---------------------------------------------------------------------------
// The bar schedule
// ---------------------------------------------------------------------------

static double diametro_m(uint16_t acero, uint16_t diametro)
{
    // The diameter is an index into the steel's series, not a size. The millimetres found there
    // become metres, and an unknown steel gives 0.
    const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
    return s != NULL ? dmater_diam_mm_diametro(s, diametro) / 1000. : 0.;
}

uint16_t muroplan_numero_barras(uint16_t diametro, uint16_t acero, double longitud, double separacion)
{
    ASERTO(separacion > 0.);
    // Written as a negation so that a spacing that is not a number is caught along with zero and
    // negative ones.
    if (!(separacion > 0.)) return 2;
    // Spaces between the axes of the first and last bars, rounded up: a length of 5 with 12 mm
    // bars every 0.2 gives 4.988 / 0.2 = 24.94, so 25. The result is held between 2 and the
    // largest 16-bit value before it is narrowed.
    const int n = redondea_arriba_int((longitud - diametro_m(acero, diametro)) / separacion);
    return (uint16_t)std::clamp(n, 2, (int)UINT16_MAX);
}

static double solape(const datos_muros *d, uint16_t acero, uint16_t horm, uint16_t diam)
{
    // The lap comes in hundredths of the unit used for bar lengths. It depends on the concrete, so
    // callers must pass that of the floor where the lap lies.
    return dmater_long_solape(acero, horm, diam, d->con_sismo != 0) / 100.;
}

// The smallest bar of the series with an area of 1.5 cm2 at least.
static int16_t diametro_coronacion(uint16_t acero)
{
    const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
    if (s == NULL) return -1;
    // The first index that reaches the area is the smallest bar only because the series runs
    // upwards. The 1e-12 keeps a bar of exactly 1.5 cm2 from being lost to rounding.
    for (uint16_t i = 0; i < s->numDiams; i++)
        if (dmater_area_m2_diametro(s, i) >= 0.00015 - 1e-12) return (int16_t)i;
    // No bar of the series is large enough, so its last one is used; an empty series gives -1, as
    // an unknown steel does.
    ASERTO(s->numDiams > 0);
    return s->numDiams > 0 ? (int16_t)(s->numDiams - 1) : -1;
}

// The gap between the top of section i and what stands above it.
static double hueco_superior(const datos_muros *d, uint32_t i, BOOL tope, BOOL *bien)
{
    const muroplan_seccion *s = sec(d, i);
    // At the top of the wall there is no section above, so the gap goes up to the top of the slab,
    // the higher one if there are slabs on both sides, and is 0 without a slab. Slab data are
    // indexed by the section they carry, so the slab over section i is i + 1.
    if (tope) {
        switch (ush(d->tipos_forjado, i + 1)) {
        case FORJADO_DERECHA: return cota_superior(d->cotas_forjado_der, i + 1) - s->y2;
        case FORJADO_IZQUIERDA: return cota_superior(d->cotas_forjado_izq, i + 1) - s->y2;
        case FORJADO_AMBOS:
            return std::max(cota_superior(d->cotas_forjado_der, i + 1), cota_superior(d->cotas_forjado_izq, i + 1)) -
                   s->y2;
        default: return 0.;
        }
    }
    // bien is only ever lowered here; the caller sets it to CIERTO first.
    ASERTO(i + 1 < num_secciones(d));
    if (i + 1 >= num_secciones(d)) {
        *bien = FALSO;
        return 0.;
    }
    // The gap is the slab's depth between two sections: a top at 2.7 and a next base at 3.0 give
    // 0.3.
    return sec(d, i + 1)->y1 - s->y2;
}

BOOL muroplan_datos_barra(const datos_muros *d, uint16_t tipo, uint32_t i, double L, barra_muro *b)
{
    // Fills one bar of the schedule for section i, L being the wall's width on that floor. The bar
    // is cleared first, so a field its type does not use reads 0; the comparison of positions
    // relies on that, since it looks at both end legs of every type.
    ASERTO_PUNTERO(b);
    if (b == NULL) return FALSO;
    *b = barra_muro{};
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    ASERTO_TEXTO(d->secciones != NULL, "(datos_muros->secciones) != NULL");
    const uint32_t ns = num_secciones(d);
    ASERTO(i < ns);
    ASERTO(tipo < NUM_TIPOS_BARRA_MURO);
    if (i >= ns || tipo >= NUM_TIPOS_BARRA_MURO) return FALSO;
    const muroplan_seccion *s = sec(d, i);
    const double N = s->y2 - s->y1, c0 = d->recubrimiento[0], c1 = d->recubrimiento[1];
    // Top of the whole wall, not just of the sheet: the sheet must reach the wall's last floor and
    // i must be the last section.
    const BOOL tope = d->planta_fin == d->planta_fin_muro && i + 1 == ns;
    const double aI = dbl(d->anchos_izq, i), aD = dbl(d->anchos_der, i);
    const double rc0 = d->recubrimiento_cimentacion[0], rc2 = d->recubrimiento_cimentacion[2];
    // Read for every type, so tipos_forjado needs an entry beyond the last section, for the slab
    // on top of the wall.
    const uint16_t k = ush(d->tipos_forjado, i + 1);
    BOOL bien = CIERTO;
    switch (tipo) {
    case BARRA_MURO_VERT_DER:
    case BARRA_MURO_VERT_IZQ: {
        const BOOL der = tipo == BARRA_MURO_VERT_DER;
        b->diametro = (int16_t)ush(der ? d->arr_diametro_vert_der : d->arr_diametro_vert_izq, i);
        b->separacion = dbl(der ? d->arr_separacion_vert_der : d->arr_separacion_vert_izq, i);
        b->acero = (int16_t)d->acero_vertical;
        b->cantidad = muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, L, b->separacion);
        // The lap lies in the floor above, so its concrete sets the lap length; past the last
        // section the record's general concrete is used.
        b->hormigon = (int16_t)(i + 1 < ns ? ush(d->hormigones, i + 1) : d->hormigon);
        b->solape = solape(d, (uint16_t)b->acero, (uint16_t)b->hormigon, (uint16_t)b->diametro);
        const double G = hueco_superior(d, i, tope, &bien);
        if (!tope) {
            // The bar crosses the gap and laps with the one above: a height of 2.7, a lap of 0.5
            // and a gap of 0.3 give 3.5.
            b->longitud = N + b->solape + G;
        } else {
            b->longitud = N - c1 + G;
            const BOOL solo_otra = der ? k == FORJADO_IZQUIERDA : k == FORJADO_DERECHA;
            // At the top the bar is bent across the wall: with 0.15 on each side and a cover of
            // 0.03 the leg is 0.24. When the only slab is on the opposite side, the leg crosses
            // the wall and runs on into the slab by a lap, 0.3 - 0.03 + 0.5 = 0.77.
            b->patilla1 = solo_otra ? aI + aD - c0 + b->solape : aI + aD - 2. * c0;
        }
        break;
    }
    case BARRA_MURO_SOLAPE_DER:
    case BARRA_MURO_SOLAPE_IZQ: {
        ASERTO(i + 1 < ns);
        if (i + 1 >= ns) return FALSO;
        const BOOL der = tipo == BARRA_MURO_SOLAPE_DER;
        // Separate lap bars stand in for vertical bars that cannot run through, so they take the
        // diameter and spacing of the section above.
        b->diametro = (int16_t)ush(der ? d->arr_diametro_vert_der : d->arr_diametro_vert_izq, i + 1);
        b->separacion = dbl(der ? d->arr_separacion_vert_der : d->arr_separacion_vert_izq, i + 1);
        b->acero = (int16_t)d->acero_vertical;
        b->hormigon = (int16_t)ush(d->hormigones, i + 1);
        b->cantidad = muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, L, b->separacion);
        b->solape = solape(d, (uint16_t)b->acero, ush(d->hormigones, i), (uint16_t)b->diametro);
        // One lap below the joint and one above it, each with the concrete of its own floor.
        b->longitud = b->solape + solape(d, (uint16_t)b->acero, ush(d->hormigones, i + 1), (uint16_t)b->diametro);
        // The leg goes from the far face of the lower section to the near face of the upper one,
        // less both covers: 0.15 + 0.10 - 0.06 = 0.19 for the right side.
        b->patilla1 = der ? aI + dbl(d->anchos_der, i + 1) - 2. * c0 : aD + dbl(d->anchos_izq, i + 1) - 2. * c0;
        break;
    }
    case BARRA_MURO_HORIZ_DER:
    case BARRA_MURO_HORIZ_IZQ: {
        const BOOL der = tipo == BARRA_MURO_HORIZ_DER;
        b->diametro = (int16_t)ush(der ? d->arr_diametro_horiz_der : d->arr_diametro_horiz_izq, i);
        b->separacion = dbl(der ? d->arr_separacion_horiz_der : d->arr_separacion_horiz_izq, i);
        b->acero = (int16_t)d->acero_horizontal;
        b->hormigon = (int16_t)ush(d->hormigones, i);
        // Horizontal bars are spread over the section's height and run along the wall, so here the
        // height gives the count and L the length.
        b->cantidad = muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, N, b->separacion);
        b->longitud = L - 2. * c0;
        b->horizontal = 1;
        break;
    }
    case BARRA_MURO_TRANSVERSAL: {
        b->diametro = (int16_t)ush(d->arr_diametro_trans, i);
        b->acero = (int16_t)d->acero_horizontal;
        b->hormigon = (int16_t)ush(d->hormigones, i);
        b->separacion = dbl(d->arr_separacion_horiz_trans, i);
        // Bars along the wall times bars up its height, so 25 by 14 makes 350. The first factor is
        // widened because the product of two 16-bit counts may not fit in an int.
        b->cantidad = (uint32_t)muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, L, b->separacion) *
                      muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, N,
                                             dbl(d->arr_separacion_vert_trans, i));
        // Allowance for the hooks: ten diameters but no more than 0.1, so 0.08 for an 8 mm bar and
        // 0.1 for a 12 mm one.
        const double h = std::min(10. * diametro_m((uint16_t)b->acero, (uint16_t)b->diametro), 0.1);
        b->longitud = aI + aD - 2. * c0 + h;
        break;
    }
    case BARRA_MURO_ZAPATA_LONG: {
        // Width of the footing: the wall's thickness at the lowest section plus the projection on
        // each side. Index 0 is used whatever i is, as the footing lies under the first section.
        const double ancho = dbl(d->anchos_der, 0) + dbl(d->anchos_izq, 0) + d->cimentacion[0] + d->cimentacion[1];
        b->diametro = d->diametro_long_zapata;
        b->acero = d->acero_long_zapata;
        b->hormigon = (int16_t)d->hormigon_cimentacion;
        // Here the count is given and the spacing follows from it: a width of 1.0, covers of 0.05
        // and 7 bars give 0.9 / 6 = 0.15.
        b->cantidad = d->num_barras_long_zapata;
        // fewer than two bars have no spacing
        b->separacion = b->cantidad >= 2 ? (ancho - 2. * rc0) / (double)(b->cantidad - 1) : 0.;
        b->longitud = L - 2. * rc0;
        b->horizontal = 1;
        break;
    }
    case BARRA_MURO_ZAPATA_TRANS: {
        b->diametro = d->diametro_trans_zapata;
        b->acero = d->acero_trans_zapata;
        b->hormigon = (int16_t)d->hormigon_cimentacion;
        b->separacion = d->separacion_trans_zapata;
        b->cantidad = muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, L, b->separacion);
        b->longitud = dbl(d->anchos_der, 0) + dbl(d->anchos_izq, 0) + d->cimentacion[0] + d->cimentacion[1] - 2. * rc0;
        b->patilla1 = d->patilla1_zapata;
        b->patilla2 = d->patilla2_zapata;
        break;
    }
    case BARRA_MURO_ESPERA_DER:
    case BARRA_MURO_ESPERA_IZQ: {
        const BOOL der = tipo == BARRA_MURO_ESPERA_DER;
        b->diametro = (int16_t)ush(der ? d->arr_diametro_vert_der : d->arr_diametro_vert_izq, 0);
        b->separacion = dbl(der ? d->arr_separacion_vert_der : d->arr_separacion_vert_izq, 0);
        b->acero = (int16_t)d->acero_vertical;
        b->hormigon = (int16_t)ush(d->hormigones, 0);
        b->cantidad = muroplan_numero_barras((uint16_t)b->diametro, (uint16_t)b->acero, L, b->separacion);
        b->solape = solape(d, (uint16_t)b->acero, (uint16_t)b->hormigon, (uint16_t)b->diametro);
        // A starter bar rises a lap into the first floor and goes down through the foundation to
        // its cover: 0.5 + 0.6 - 0.05 = 1.05.
        b->longitud = b->solape + d->cimentacion[2] - rc2;
        b->patilla1 = 0.2;
        break;
    }
    case BARRA_MURO_CORONACION:
        b->acero = (int16_t)d->acero_horizontal;
        b->diametro = diametro_coronacion(d->acero_horizontal);
        b->hormigon = (int16_t)ush(d->hormigones, i);
        b->cantidad = 4;
        b->longitud = L - 2. * c0;
        b->horizontal = 1;
        break;
    }
    return bien;
}

BOOL muroplan_barras_continuas(const datos_muros *d, uint32_t i, BOOL izquierda)
{
    // Tells whether the vertical bars of one face can run from section i into the next. The shift
    // of that face may not exceed the gap times the tolerance: a gap of 0.3 and a tolerance of 0.2
    // allow 0.06. Otherwise muroplan_posiciones adds lap bars.
    ASERTO(d != NULL && i + 1 < num_secciones(d));
    if (d == NULL || i + 1 >= num_secciones(d)) return FALSO;
    const uint16_t k = ush(d->tipos_forjado, i + 1);
    const BOOL forjado = izquierda ? (k == FORJADO_IZQUIERDA || k == FORJADO_AMBOS)
                                   : (k == FORJADO_DERECHA || k == FORJADO_AMBOS);
    const double y2 = sec(d, i)->y2;
    // With a slab on this side the bar has up to the slab's top to change position; without one,
    // up to the base of the next section.
    const double hueco = forjado ? cota_superior(izquierda ? d->cotas_forjado_izq : d->cotas_forjado_der, i + 1) - y2
                                 : sec(d, i + 1)->y1 - y2;
    const array_t *a = izquierda ? d->anchos_izq : d->anchos_der;
    const double cambio = std::fabs(dbl(a, i) - dbl(a, i + 1));
    // the initial tolerance (the largest double) keeps every bar with a gap
    // continuous without multiplying up to the unset marker
    const double limite = d->tolerancia_cambio >= DBL_MAX ? (hueco > 0. ? INFINITY : 0.) : hueco * d->tolerancia_cambio;
    return ES_MENOR_IGUAL(cambio, limite);
}

BOOL muroplan_busca_posicion(const array_t *posiciones, int16_t diametro, int16_t acero, double longitud,
                             uint16_t *numero, double patilla1, double patilla2, uint16_t horizontal)
{
    // Finds the number given to a bar. The fields compared must stay the same as in
    // muroplan_anyade_posicion, or a bar counted there would not be found here. Spacing and
    // concrete are not among them, and numero is written only on a match.
    ASERTO_TEXTO(posiciones != NULL, "(posiciones) != NULL");
    if (posiciones == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(posiciones); i++) {
        const posicion_muro *p = static_cast<const posicion_muro *>(arr_GetPuntero(posiciones, i));
        if (p->diametro == diametro && p->acero == acero && p->horizontal == horizontal &&
            SON_IGUALES(p->longitud, longitud) && SON_IGUALES(p->patilla1, patilla1) &&
            SON_IGUALES(p->patilla2, patilla2)) {
            if (numero != NULL) *numero = p->numero;
            return CIERTO;
        }
    }
    return FALSO;
}

void muroplan_anyade_posicion(const datos_muros *d, array_t *posiciones, uint16_t tipo, uint32_t i, double L,
                              uint16_t primer_numero)
{
    ASERTO_TEXTO(posiciones != NULL, "(posiciones) != NULL");
    if (posiciones == NULL) return;
    barra_muro b;
    // A bar that cannot be worked out adds no position and uses up no number.
    if (!muroplan_datos_barra(d, tipo, i, L, &b)) return;
    for (uint32_t j = 0; j < arr_GetNumElementos(posiciones); j++) {
        posicion_muro *p = static_cast<posicion_muro *>(arr_GetPuntero(posiciones, j));
        if (p->diametro == b.diametro && p->acero == b.acero && p->horizontal == b.horizontal &&
            SON_IGUALES(p->longitud, b.longitud) && SON_IGUALES(p->patilla1, b.patilla1) &&
            SON_IGUALES(p->patilla2, b.patilla2)) {
            // Equal bars from other floors or faces join the existing position. The sum is made in
            // 32 bits and held at the 16-bit limit instead of wrapping round.
            p->cantidad = (uint16_t)std::min<uint32_t>(p->cantidad + b.cantidad, UINT16_MAX);
            return;
        }
    }
    // The new number follows from the length of the list, so positions must not be removed between
    // calls. primer_numero is the last number already taken: with 12 and three positions in the
    // list, the next one is 16.
    posicion_muro *p = static_cast<posicion_muro *>(mem_malloc(sizeof(posicion_muro)));
    *p = posicion_muro{b.diametro, b.acero, b.longitud, (uint16_t)std::min<uint32_t>(b.cantidad, UINT16_MAX),
                       b.patilla1, b.patilla2, b.horizontal,
                       (uint16_t)(primer_numero + arr_GetNumElementos(posiciones) + 1)};
    arr_AnyadirPuntero(posiciones, p);
}

void muroplan_posiciones(datos_muros *d, const lista_murofrnt *lista, uint16_t id, uint16_t pic, uint16_t pfc,
                         uint16_t pi, uint16_t pf, uint16_t primer_numero)
{
    // Fills the list of positions for floors pi to pf. The order of the calls below sets the
    // numbers. The list is not emptied first, so a second call on the same record would add the
    // quantities again.
    ASERTO_PUNTERO(d);
    const contenedor *k = busca_contenedor(lista, id);
    if (d == NULL || k == NULL) return;
    ASERTO(pic <= pi);
    ASERTO(pfc >= pf);
    ASERTO_TEXTO(d->posiciones != NULL, "(posiciones) != NULL");
    ASERTO_TEXTO(d->secciones != NULL, "(datos_muros->secciones) != NULL");
    // The drawn floors must lie inside the cut range, because the sections and the per-floor
    // arrays are indexed from pic.
    if (pic > pi || pfc < pf || d->posiciones == NULL || d->secciones == NULL) return;
    auto L = [&](uint16_t f) {
        const limites_t l = muroplan_limites_dibujo(k, f, f);
        return l.xmax - l.xmin;
    };
    // Foundation bars belong to the sheet that begins at the wall's lowest floor, so they are not
    // counted again on the sheets above. The starters are added with or without a footing.
    if (pi == pic && pic == d->planta_ini_muro && d->con_cimentacion) {
        const double l0 = L(pic);
        if (d->con_zapata && d->con_armado_zapata) {
            muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_ZAPATA_TRANS, 0, l0, primer_numero);
            muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_ZAPATA_LONG, 0, l0, primer_numero);
        }
        muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_ESPERA_IZQ, 0, l0, primer_numero);
        muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_ESPERA_DER, 0, l0, primer_numero);
    }
    // The range ends meet only when the sheet reaches the wall's last floor, which is where the
    // crowning bars go.
    if (pf == pfc) muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_CORONACION, 0, L(pfc), primer_numero);
    for (uint32_t f = pic; f <= pfc; f++) {
        if (f < pi || f > pf) continue;
        // Counted from pic, not from pi: when the cut range starts at floor 0 and the sheet at
        // floor 1, floor 1 is section 1.
        const uint32_t i = f - pic;
        const double lf = L((uint16_t)f);
        for (uint16_t tipo : {BARRA_MURO_HORIZ_IZQ, BARRA_MURO_HORIZ_DER, BARRA_MURO_VERT_IZQ, BARRA_MURO_VERT_DER})
            muroplan_anyade_posicion(d, d->posiciones, tipo, i, lf, primer_numero);
        if (ush(d->arr_num_ramas_trans, i) != 0)
            muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_TRANSVERSAL, i, lf, primer_numero);
        // Nothing stands above the wall's last floor, so it needs no lap bars, and asking about
        // continuity there would read past the last section.
        if (f == pf && pf == d->planta_fin_muro) continue;
        if (!muroplan_barras_continuas(d, i, CIERTO))
            muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_SOLAPE_IZQ, i, lf, primer_numero);
        if (!muroplan_barras_continuas(d, i, FALSO))
            muroplan_anyade_posicion(d, d->posiciones, BARRA_MURO_SOLAPE_DER, i, lf, primer_numero);
    }
}
