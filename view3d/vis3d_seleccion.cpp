// vis3d_seleccion.cpp - the selection box of the 3D view (see vis3d_seleccion.h).
#include "vis3d_seleccion.h"

// The box is held as two opposite corners on x, y and z, and each frame shows two of those axes. A
// click in an orthographic view picks a grip and copies the box into a working pair of corners;
// later events move that pair and redraw the views concerned, and the closing click copies it back
// and starts a pass. The dialog writes the box directly once accepted. The segment tests read only
// the box itself, so a drag under way does not affect them. user_item_actual ties a drag to one
// view and blocks a second start.
#define MODULO_FUENTE "vis3d_seleccion (VISTA3D)"

#include <cmath>

#include "dlgselma.h"
#include "lin_elem.h"
#include "mui.h"
#include "veassert.h"
#include "vis3d.h"

// ---------------------------------------------------------------- the box tests

BOOL vis3d_linea_dentro(const dlgvis3d_t *d, const double a[3], const double b[3])
{
    for (int k = 0; k < 3; k++) {
        if (a[k] < d->min_rect[k] || a[k] > d->max_rect[k]) return FALSO;
        if (b[k] < d->min_rect[k] || b[k] > d->max_rect[k]) return FALSO;
    }
    return CIERTO;
}

// Clips the segment p-q to [m, M] on axis k; FALSO when it lies wholly on one side.
static BOOL recorta(double p[3], double q[3], int k, double m, double M)
{
    // An end exactly on a face is not outside, so a segment that only touches the box counts as
    // meeting it.
    if ((p[k] < m && q[k] < m) || (p[k] > M && q[k] > M)) return FALSO;
    // Slides an end along the segment to the face. With p at -2, q at 6 and the face at 0, t is
    // 2/8 = 0.25, so p moves a quarter of the way. Axis k takes the face value itself, so rounding
    // cannot leave the end outside.
    auto a_la_cara = [&](double *extremo, const double *otro, double cara) {
        const double t = (cara - extremo[k]) / (otro[k] - extremo[k]);
        for (int j = 0; j < 3; j++) extremo[j] = j == k ? cara : extremo[j] + t * (otro[j] - extremo[j]);
    };
    // an end outside has the other end on the other side of that face (or
    // inside), so the division is by a non-zero difference
    if (p[k] < m) a_la_cara(p, q, m);
    else if (p[k] > M) a_la_cara(p, q, M);
    if (q[k] < m) a_la_cara(q, p, m);
    else if (q[k] > M) a_la_cara(q, p, M);
    return CIERTO;
}

BOOL vis3d_linea_corta(const dlgvis3d_t *d, const double a[3], const double b[3])
{
    // Copies, because the clipping moves the ends.
    double p[3] = {a[0], a[1], a[2]}, q[3] = {b[0], b[1], b[2]};
    if (!recorta(p, q, 0, d->min_rect[0], d->max_rect[0])) return FALSO;
    // The y test must see the part left by x. In a 0..1 box, (-1, 0.5) to (0.5, 2) straddles y at
    // first, but the clip on x moves its start to (0, 1.5); both ends are then above 1 and it is
    // rejected.
    if (!recorta(p, q, 1, d->min_rect[1], d->max_rect[1])) return FALSO;
    // What remains is inside on x and y throughout, so it misses the box only when both ends are
    // beyond the same z face; no third clip is needed.
    return (BOOL)!((p[2] < d->min_rect[2] && q[2] < d->min_rect[2]) ||
                   (p[2] > d->max_rect[2] && q[2] > d->max_rect[2]));
}

BOOL vis3d_elemento_en_caja(const dlgvis3d_t *d, const LinElem &lin)
{
    // Without this, an element with no segments would pass the window mode, where the loop's end
    // means success.
    if (lin.num_lineas() == 0) return FALSO;
    for (uint32_t s = 0; s < lin.num_lineas(); s++) {
        double a[3], b[3];
        lin.origen(s, &a[0], &a[1], &a[2]);
        lin.final(s, &b[0], &b[1], &b[2]);
        if (d->seleccion_por_ventana) {
            if (!vis3d_linea_dentro(d, a, b)) return FALSO;
        } else if (vis3d_linea_corta(d, a, b)) {
            return CIERTO;
        }
    }
    // Reaching here means no segment decided: by window none was outside, so the flag gives a yes;
    // by crossing none met the box, and the flag is zero.
    return d->seleccion_por_ventana;
}

// ---------------------------------------------------------------- frames

BOOL vis3d_ejes_de_vista(int16_t item, int *eje_u, int *eje_v)
{
    switch (item) {
    case VIS3D_X_Z: *eje_u = 0, *eje_v = 2; return CIERTO;
    case VIS3D_Y_Z: *eje_u = 1, *eje_v = 2; return CIERTO;
    case VIS3D_X_Y: *eje_u = 0, *eje_v = 1; return CIERTO;
    default: return FALSO;
    }
}

void vis3d_marco_de_vista(const dlgvis3d_t *d, int16_t item, double *umin, double *vmin, double *umax, double *vmax)
{
    int a = 0, b = 2;
    if (!vis3d_ejes_de_vista(item, &a, &b)) ERROR_INTERNO();
    const BOOL arrastre = (BOOL)(d->moviendo_esquina || d->moviendo_linea);
    const double *m = arrastre ? d->min_arrastre : d->min_rect, *M = arrastre ? d->max_arrastre : d->max_rect;
    *umin = m[a];
    *vmin = m[b];
    *umax = M[a];
    *vmax = M[b];
}

int vis3d_zona_marco(double u, double v, double umin, double vmin, double umax, double vmax)
{
    // On a frame from 0 to 10 the left zone is u <= 3.5 and the right one u >= 6.5. The zones have
    // no outer limit, so a point beyond the frame takes the nearest corner or side, and only the
    // middle gives 0.
    const double du = 0.35 * (umax - umin), dv = 0.35 * (vmax - vmin);
    const BOOL izq = (BOOL)(u <= umin + du), der = (BOOL)(u >= umax - du);
    const BOOL abajo = (BOOL)(v <= vmin + dv), arriba = (BOOL)(v >= vmax - dv);
    const BOOL centro_u = (BOOL)(umin + du <= u && u <= umax - du), centro_v = (BOOL)(vmin + dv <= v && v <= vmax - dv);
    if (izq && abajo) return 1;
    if (der && abajo) return 2;
    if (der && arriba) return 3;
    if (izq && arriba) return 4;
    if (centro_u && abajo) return 5;
    if (der && centro_v) return 6;
    if (centro_u && arriba) return 7;
    if (izq && centro_v) return 8;
    return 0;
}

// Redraws the orthographic views that show a changed axis (all three when
// cambiados is 7: x 1, y 2, z 4).
static void redibuja_marcos(dlgvis3d_t *d, unsigned cambiados)
{
    // Axis bits of views 2 (x-z), 3 (y-z) and 4 (x-y): a change in z alone, 4, redraws views 2 and
    // 3.
    static const unsigned ejes_de[3] = {1u | 4u, 2u | 4u, 1u | 2u};
    for (int v = 2; v < 5; v++)
        if ((cambiados & ejes_de[v - 2]) && d->vistas_mui[v] != NULL) mui_Redibuja(d->vistas_mui[v]);
}

BOOL vis3d_inicio_marco(dlgvis3d_t *d, int16_t item, double u, double v)
{
    ASERTO_TEXTO(d->user_item_actual == 0, "dlgvis3d->user_item_actual == 0");
    if (d->dibujando || d->calculando_ocultacion || d->exportando || d->user_item_actual != 0) return FALSO;
    int a = 0, b = 2;
    if (!vis3d_ejes_de_vista(item, &a, &b)) {
        ERROR_INTERNO();
        return FALSO;
    }
    const int zona = vis3d_zona_marco(u, v, d->min_rect[a], d->min_rect[b], d->max_rect[a], d->max_rect[b]);
    if (zona == 0) return FALSO;
    // The axis this view does not show is copied too, since the end of the drag writes all three
    // back.
    for (int k = 0; k < 3; k++) {
        d->min_arrastre[k] = d->min_rect[k];
        d->max_arrastre[k] = d->max_rect[k];
    }
    d->moviendo_esquina = (int16_t)(zona <= 4);
    d->moviendo_linea = (int16_t)(zona > 4);
    // Sides 5..8 become 1..4, so the right side, zone 6, is stored as 2; the two flags tell it
    // from corner 2.
    d->num_esq_lin = (int16_t)(zona <= 4 ? zona : zona - 4);
    d->user_item_actual = item;
    // Needs the flags and the grip number set above. The grip jumps to the clicked point at once.
    vis3d_mueve_marco(d, u, v, item);
    return CIERTO;
}

void vis3d_mueve_marco(dlgvis3d_t *d, double u, double v, int16_t item)
{
    int a = 0, b = 2;
    if (!vis3d_ejes_de_vista(item, &a, &b) || d->num_esq_lin < 1 || d->num_esq_lin > 4 ||
        !(d->moviendo_esquina || d->moviendo_linea)) {
        ERROR_INTERNO();
        return;
    }
    double L[2] = {d->min_arrastre[a], d->min_arrastre[b]}, U[2] = {d->max_arrastre[a], d->max_arrastre[b]};
    if (d->moviendo_esquina) {
        switch (d->num_esq_lin) {
        // A corner takes both coordinates or neither: with the frame at 0..10, dragging corner 1
        // to (4, 12) leaves it where it was. The strict comparisons keep the frame from collapsing
        // to zero width or height.
        case 1: if (u < U[0] && v < U[1]) L[0] = u, L[1] = v; break;
        case 2: if (u > L[0] && v < U[1]) U[0] = u, L[1] = v; break;
        case 3: if (u > L[0] && v > L[1]) U[0] = u, U[1] = v; break;
        default: if (u < U[0] && v > L[1]) L[0] = u, U[1] = v; break;
        }
    } else {
        switch (d->num_esq_lin) {
        case 1: if (v < U[1]) L[1] = v; break;
        case 2: if (u > L[0]) U[0] = u; break;
        case 3: if (v > L[1]) U[1] = v; break;
        default: if (u < U[0]) L[0] = u; break;
        }
    }
    unsigned cambiados = 0;
    // The bits are those redibuja_marcos expects: the right side moved in the x-z view gives 1,
    // which redraws x-z and x-y.
    if (std::fabs(L[0] - d->min_arrastre[a]) > 1e-9 || std::fabs(U[0] - d->max_arrastre[a]) > 1e-9) cambiados |= 1u << a;
    if (std::fabs(L[1] - d->min_arrastre[b]) > 1e-9 || std::fabs(U[1] - d->max_arrastre[b]) > 1e-9) cambiados |= 1u << b;
    d->min_arrastre[a] = L[0];
    d->min_arrastre[b] = L[1];
    d->max_arrastre[a] = U[0];
    d->max_arrastre[b] = U[1];
    // Stored even when the move was refused, as the mouse callback compares the next event with
    // the pointer, not with the frame.
    d->arrastre_x = u;
    d->arrastre_y = v;
    if (cambiados != 0) redibuja_marcos(d, cambiados);
}

void vis3d_fin_marco(dlgvis3d_t *d, double u, double v)
{
    if (!(d->moviendo_esquina || d->moviendo_linea)) return;
    // If this last point is refused, the box takes the last accepted position.
    vis3d_mueve_marco(d, u, v, d->user_item_actual);
    for (int k = 0; k < 3; k++) {
        d->min_rect[k] = d->min_arrastre[k];
        d->max_rect[k] = d->max_arrastre[k];
    }
    // Cleared before the pass, so that frames drawn from here on read the new box.
    d->moviendo_esquina = d->moviendo_linea = 0;
    d->user_item_actual = 0;
    vis3d_pasada_de_caja(d);
}

void vis3d_cancela_marco(dlgvis3d_t *d)
{
    // The box was not touched during the drag, so dropping the flags is enough to restore the
    // frames.
    if (!(d->moviendo_esquina || d->moviendo_linea)) return;
    d->moviendo_esquina = d->moviendo_linea = 0;
    d->user_item_actual = 0;
    redibuja_marcos(d, 7u);
}

// ---------------------------------------------------------------- the mouse

void vis3d_raton_marco(qdlog, mui_t *ui, qevt e)
{
    dlgvis3d_t *d = vis3d_activo();
    if (d == NULL || e == NULL || ui == NULL) return;
    int16_t item = 0;
    for (int v = 2; v < 5; v++)
        if (d->vistas_mui[v] == ui) item = d->items[v];
    if (item == 0) return;
    // Two signed 16-bit halves, x low and y high: 0xFFFF is -1, not 65535.
    double u = (double)(int16_t)(e->posicion & 0xFFFF), w = (double)(int16_t)(e->posicion >> 16);
    mui_PixelsAMetros(&u, &w);
    const BOOL arrastrando = (BOOL)(d->moviendo_esquina || d->moviendo_linea);
    ASERTO_TEXTO(!(d->moviendo_esquina && d->moviendo_linea), "!(moviendo_esquina && moviendo_linea)");
    if (e->boton == '1') {
        // A first-button click in another view during a drag does nothing.
        if (!arrastrando) vis3d_inicio_marco(d, item, u, w);
        else if (item == d->user_item_actual) vis3d_fin_marco(d, u, w);
    } else if (e->boton == '2') {
        vis3d_cancela_marco(d);
    } else if (arrastrando && item == d->user_item_actual &&
               (std::fabs(u - d->arrastre_x) > 0.0 || std::fabs(w - d->arrastre_y) > 0.0)) {
        vis3d_mueve_marco(d, u, w, item);
    }
}

// ---------------------------------------------------------------- the box by numbers

void vis3d_limites_mostrados(const dlgvis3d_t *d, double min_limites[3], double max_limites[3])
{
    // x and y from the x-y view, z from the x-z view: the windows the
    // orthographic views are drawn in
    min_limites[0] = d->ventana_xmin[4], max_limites[0] = d->ventana_xmax[4];
    min_limites[1] = d->ventana_ymin[4], max_limites[1] = d->ventana_ymax[4];
    min_limites[2] = d->ventana_ymin[2], max_limites[2] = d->ventana_ymax[2];
}

BOOL vis3d_dialogo_seleccion(dlgvis3d_t *d)
{
    ASERTO_PUNTERO(d);
    // A drag also blocks the dialog, since its end would overwrite the typed box.
    if (d == NULL || d->dibujando || d->calculando_ocultacion || d->exportando || d->user_item_actual != 0) return FALSO;
    double min_limites[3], max_limites[3];
    vis3d_limites_mostrados(d, min_limites, max_limites);
    // The dialog edits copies, so cancelling leaves the box alone.
    double min_rect[3], max_rect[3];
    for (int k = 0; k < 3; k++) {
        min_rect[k] = d->min_rect[k];
        max_rect[k] = d->max_rect[k];
    }
    if (!dlgselma_ejecuta(min_limites, max_limites, min_rect, max_rect)) return FALSO;
    for (int k = 0; k < 3; k++) {
        d->min_rect[k] = min_rect[k];
        d->max_rect[k] = max_rect[k];
    }
    vis3d_pasada_de_caja(d);
    return CIERTO;
}
