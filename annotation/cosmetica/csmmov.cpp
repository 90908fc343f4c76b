// csmmov.cpp - the move of annotations (csmmov.h).
//
// The grabbed annotation is hidden by drawing it once (exclusive-or); the
// pointer leaving the drawing shows it and coming back hides it again.
// Whether it is hidden now is kept, so that a grab dropped or ended while
// the pointer is away (the end of the operation makes it leave first)
// shows it once, not twice, which would hide it on the view.
#define MODULO_FUENTE "csmmov (COSMETIC)"

#include "csmmov.h"

#include <cmath>

#include "csmdet.h"
#include "csmdib.h"
#include "csmnue.h"
#include "csmsel.h"
#include "dlginfo.h"
#include "rcpmueve.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmath.h"
#include "velkspy.h"

// Moves one annotation at a time through the events of an interactive receiver: hovering
// highlights the nearest one of the current kind, grabbing hides it and makes a working copy,
// dragging changes and draws only the copy, and dropping writes the copy's fields back. Cancelling
// discards the copy, so the record changes only on an accepted drop. The events share file-wide
// statics, which mover_comienza must reset before each run. All drawing is exclusive-or, so each
// shape has to be drawn again with identical geometry to disappear.
#define TIPO_MOVER "struct DatosMover_t *"

// Points into the floor group's record and is never freed here. Hovering sets it too, so a
// non-null value alone doesn't mean that something is grabbed; s_conSeleccion tells that.
static csm_entidad_t *ent_orig = NULL;
// The working copy, owned by this module and released through descarta_copia. Some pointers inside
// it still belong to ent_orig.
static csm_entidad_t *ent_actual = NULL;
// Part of the annotation under the pointer, as found by csm_mas_cercana. The same number means
// different things by kind: 4 moves a whole line, while 5 moves the text end of a text but turns a
// detail.
static int16_t s_zona = 0;
// Pointer position at the last step applied. Shifts are added step by step: grabbed at (10,10), a
// move to (12,11) adds (2,1), and a further one to (13,11) adds only (1,0).
static csm_punto_t ptoAnt = {0, 0};
// This flag and the next are set together and hold opposite values; mover_termina uses them to
// choose which cancellation to run.
static BOOL s_sinSeleccion = CIERTO;
static BOOL s_conSeleccion = FALSO;
static BOOL s_oculta = FALSO;   // the grabbed annotation is hidden on the view

static csm_punto_t cp(const punto_t *p) { return csm_punto_t{p->x, p->y}; }
static bool coinciden(csm_punto_t a, csm_punto_t b)
{
    return std::fabs(a.x - b.x) < 0.0001 && std::fabs(a.y - b.y) < 0.0001;
}
static bool fuera(csm_punto_t p) { return csm_fuera_de_rango(p.x, p.y) != FALSO; }
// Shows the message itself, so callers joining two checks with || stop at the first point out of
// range and the user gets one message, not two.
static bool fuera_con_aviso(csm_punto_t p)
{
    if (!fuera(p)) return false;
    di_DlogInfoEntorno("#1678#");
    return true;
}
static void desplaza(csm_punto_t *p, double dx, double dy)
{
    p->x += dx;
    p->y += dy;
}

/* ---------------------------------------------------------------- the working copy */

template <typename T> static T *copia_de(const void *datos)
{
    // A flat copy: pointer members of the new record still refer to the original's memory until
    // they are replaced.
    T *t = (T *)mem_calloc(1, sizeof(T));
    *t = *(const T *)datos;
    return t;
}

static csm_entidad_t *copia_trabajo(const csm_entidad_t *e)
{
    void *d = NULL;
    switch (e->tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *a = copia_de<csm_acotacion_t>(e->datos);
        // The copy gets a value of its own, since dragging overwrites it. A dimension without one
        // starts from its measured length: (0,0) to (3,4) gives 5.
        const double v = a->valor != NULL ? *a->valor : mt_distancia(a->p1.x, a->p1.y, a->p2.x, a->p2.y);
        a->valor = (double *)mem_calloc(1, sizeof(double));
        *a->valor = v;
        d = a;
        break;
    }
    case CSM_LINEA: d = copia_de<csm_linea_t>(e->datos); break;
    case CSM_TEXTO_PUNTO: d = copia_de<csm_texto_punto_t>(e->datos); break;   // shares texto
    case CSM_DETALLE: d = copia_de<csm_detalle_t>(e->datos); break;           // shares nombre, limites
    case CSM_ARCO: d = copia_de<csm_arco_t>(e->datos); break;
    default: ERROR_INTERNO(); return NULL;
    }
    csm_entidad_t *c = csm_crea_entidad(e->tipo, d);
    // Keeps the state of the original, because the screen colour is chosen from it.
    c->estado = e->estado;
    return c;
}

// Frees the value of a dimension but not the text, name or extents of other kinds, which are
// shared with the grabbed annotation. Does nothing without a copy, so the events can call it
// repeatedly.
static void descarta_copia(void)
{
    if (ent_actual == NULL) return;
    if (ent_actual->tipo == CSM_ACOTACION) {
        csm_acotacion_t *a = (csm_acotacion_t *)ent_actual->datos;
        if (a->valor != NULL) mem_free(a->valor);
    }
    mem_free(ent_actual->datos);
    mem_free(ent_actual);
    ent_actual = NULL;
}

/* ---------------------------------------------------------------- the zones */

BOOL csm_mueve_linea(csm_punto_t c, int16_t final)
{
    ASERTO_TEXTO(ent_actual != NULL, "ent_actual");
    csm_linea_t *l = (csm_linea_t *)ent_actual->datos;
    switch (s_zona) {
    case 1:
    case 2:
        // The test comes before the assignment, so a refused drop leaves the end where the last
        // drag put it.
        if (final && fuera_con_aviso(c)) return FALSO;
        (s_zona == 1 ? l->p1 : l->p2) = c;
        break;
    case 4:
        desplaza(&l->p1, c.x - ptoAnt.x, c.y - ptoAnt.y);
        desplaza(&l->p2, c.x - ptoAnt.x, c.y - ptoAnt.y);
        // Advanced even if the range test below refuses the drop: the points have already moved,
        // and a later step must add only the new displacement.
        ptoAnt = c;
        if (final && (fuera_con_aviso(l->p1) || fuera_con_aviso(l->p2))) return FALSO;
        break;
    default: ERROR_INTERNO(); return FALSO;
    }
    // Coinciding ends are tolerated while dragging, as the pointer may pass over the other end,
    // and refused only on the drop.
    return final && coinciden(l->p1, l->p2) ? FALSO : CIERTO;
}

BOOL csm_mueve_cota(csm_punto_t c, int16_t final)
{
    ASERTO_TEXTO(ent_actual != NULL, "ent_actual");
    csm_acotacion_t *a = (csm_acotacion_t *)ent_actual->datos;
    switch (s_zona) {
    case 1:
    case 2: {
        csm_punto_t *p = s_zona == 1 ? &a->p1 : &a->p2;
        // Shifts the point by the pointer's step instead of placing it on the pointer, so a grab
        // made some way along the extension line doesn't make the point jump.
        desplaza(p, c.x - ptoAnt.x, c.y - ptoAnt.y);
        ptoAnt = c;
        // The value follows the measured length during the drag, replacing any typed one. With
        // coinciding points it keeps the last length.
        if (!coinciden(a->p1, a->p2) && a->valor != NULL) *a->valor = mt_distancia(a->p1.x, a->p1.y, a->p2.x, a->p2.y);
        if (!final) return CIERTO;
        if (fuera_con_aviso(*p)) return FALSO;
        if (coinciden(a->p1, a->p2)) return FALSO;
        // The value entry at the dimension line where it now lies.
        double cs = 0, sn = 0;
        // Needs two distinct points to have a direction, hence the coincidence test just before.
        mt_parametros_segmento(a->p1.x, a->p1.y, a->p2.x, a->p2.y, NULL, &cs, &sn, MODULO_FUENTE, __LINE__);
        // Midpoint of p1-p2 moved along the normal (-sn, cs). For (0,0) to (10,0) with a
        // displacement of 2, cs is 1 and sn 0, giving (5,2).
        const csm_punto_t enLinea{(a->p1.x + a->p2.x) / 2 - sn * a->desplazamiento,
                                  (a->p1.y + a->p2.y) / 2 + cs * a->desplazamiento};
        double desp = a->desplazamiento;
        uint16_t dec = a->decimales;
        // Cancelling the entry refuses the drop. The decimals go through a local, so they reach
        // the copy only when the entry is accepted.
        if (!csm_edita_valor_cota(a->p1, a->p2, enLinea, a->unidad, a->decimales, &desp, &dec, &a->valor)) return FALSO;
        a->decimales = dec;
        return CIERTO;
    }
    case 6: {
        double n = 0;
        // The displacement becomes the pointer's signed distance from the line p1-p2; movement
        // along that line has no effect. With points (0,0) and (10,0), a pointer at (4,3) gives a
        // displacement of size 3. The points and the value stay as they were.
        mt_posicion_punto_recta(c.x, c.y, a->p1.x, a->p1.y, a->p2.x, a->p2.y, NULL, &n, NULL, NULL);
        a->desplazamiento = n;
        if (!final) return CIERTO;
        csm_punto_t e1, e2;
        // The dimension line can leave the range although p1 and p2 are inside, so its own ends
        // are tested. Divisor 1 yields them in model coordinates.
        csm_segmento_cota(3, 1, a->desplazamiento, a->p1, a->p2, &e1, &e2);
        if (fuera_con_aviso(e1) || fuera_con_aviso(e2)) return FALSO;
        return CIERTO;
    }
    default: ERROR_INTERNO(); return FALSO;
    }
}

// Part 1 carries the whole text with its leader; part 5 moves only p2 and leaves the marked point
// alone.
BOOL csm_mueve_texto(const cosmetica_t *cosmetica, csm_punto_t c, int16_t final)
{
    ASERTO_TEXTO(ent_actual != NULL, "ent_actual");
    csm_texto_punto_t *t = (csm_texto_punto_t *)ent_actual->datos;
    switch (s_zona) {
    case 1:
        desplaza(&t->p1, c.x - ptoAnt.x, c.y - ptoAnt.y);
        desplaza(&t->p2, c.x - ptoAnt.x, c.y - ptoAnt.y);
        ptoAnt = c;
        if (final && (fuera_con_aviso(t->p1) || fuera_con_aviso(t->p2))) return FALSO;
        break;
    case 5:
        if (final && fuera_con_aviso(c)) return FALSO;
        t->p2 = c;
        break;
    default: ERROR_INTERNO(); return FALSO;
    }
    // Tested on the drop for both parts, since either can change how the text lies over the point.
    // This is the one move that needs the floor group's record.
    if (final && csm_texto_tapa_punto(cosmetica, t->p1, t->p2, t->texto)) {
        di_DlogInfoEntorno("#1674#");
        return FALSO;
    }
    return CIERTO;
}

// The detail placed at its p1 in the direction p1->hacia out of the range
// ("#1895#").
static bool detalle_fuera(const csm_detalle_t *d, csm_punto_t hacia)
{
    // A throwaway record that carries only the two points needed for the direction. Taking hacia
    // separately lets the caller test a new p2 before storing it.
    const csm_detalle_t dir{d->p1, hacia, NULL, 0, NULL};
    double cs = 1, sn = 0;
    csm_direccion_detalle(&dir, &cs, &sn);
    if (!csm_detalle_fuera_de_rango(d->nombre, d->escala, cs, sn, d->p1.x, d->p1.y)) return false;
    di_DlogInfoEntorno("#1895#");
    return true;
}

BOOL csm_mueve_detalle(csm_punto_t c, int16_t final)
{
    ASERTO_TEXTO(ent_actual != NULL, "ent_actual");
    csm_detalle_t *d = (csm_detalle_t *)ent_actual->datos;
    switch (s_zona) {
    case 1:
    case 4:
        desplaza(&d->p1, c.x - ptoAnt.x, c.y - ptoAnt.y);
        desplaza(&d->p2, c.x - ptoAnt.x, c.y - ptoAnt.y);
        ptoAnt = c;
        if (final && (fuera_con_aviso(d->p1) || fuera_con_aviso(d->p2))) return FALSO;
        // Coinciding points give no direction to place the file in, so the extents test is skipped
        // and the final return refuses the drop.
        if (final && !coinciden(d->p1, d->p2) && detalle_fuera(d, d->p2)) return FALSO;
        break;
    case 2:
    case 5:
        // Moving p2 turns the drawing about p1, so its extents must be tested again even though p1
        // hasn't moved. Both tests precede the assignment, and a refusal keeps the last dragged
        // direction.
        if (final && (fuera_con_aviso(c) || (!coinciden(d->p1, c) && detalle_fuera(d, c)))) return FALSO;
        d->p2 = c;
        break;
    default: ERROR_INTERNO(); return FALSO;
    }
    return final && coinciden(d->p1, d->p2) ? FALSO : CIERTO;
}

BOOL csm_mueve_arco(csm_punto_t c, int16_t final)
{
    ASERTO_TEXTO(ent_actual != NULL, "ent_actual");
    csm_arco_t *a = (csm_arco_t *)ent_actual->datos;
    // The step is tried on a local first, so the copy always holds the last shape accepted here.
    // Unlike the other kinds, a degenerate shape is refused during the drag too.
    csm_arco_t nuevo = *a;
    switch (s_zona) {
    case 1: nuevo.p1 = c; break;
    case 2: nuevo.p2 = c; break;
    case 3: nuevo.p3 = c; break;
    case 4:
    case 5:
        desplaza(&nuevo.p1, c.x - ptoAnt.x, c.y - ptoAnt.y);
        desplaza(&nuevo.p2, c.x - ptoAnt.x, c.y - ptoAnt.y);
        desplaza(&nuevo.p3, c.x - ptoAnt.x, c.y - ptoAnt.y);
        break;
    default: ERROR_INTERNO(); return FALSO;
    }
    // Three points sharing an x or a y lie on one straight line and define no circle. With p1
    // (0,0) and p2 (10,0), dragging p3 from (5,3) to (5,0) is ignored and p3 stays at (5,3).
    const bool mismaX = std::fabs(nuevo.p1.x - nuevo.p2.x) < 0.0001 && std::fabs(nuevo.p1.x - nuevo.p3.x) < 0.0001;
    const bool mismaY = std::fabs(nuevo.p1.y - nuevo.p2.y) < 0.0001 && std::fabs(nuevo.p1.y - nuevo.p3.y) < 0.0001;
    if (coinciden(nuevo.p1, nuevo.p2) || mismaX || mismaY) return FALSO;
    *a = nuevo;
    // Advanced only with an accepted step. After a refused one, the next shift is measured from
    // the last accepted position, and so the arc catches up with the pointer.
    ptoAnt = c;
    if (final && (fuera_con_aviso(a->p1) || fuera_con_aviso(a->p2) || fuera_con_aviso(a->p3))) return FALSO;
    return CIERTO;
}

// Passes the pointer to the move of the copy's kind. The result matters only with final set, where
// FALSO refuses the drop; the drag events discard it.
static BOOL aplica(const cosmetica_t *c, csm_punto_t p, int16_t final)
{
    ASERTO_TEXTO(ent_actual != NULL, "ent_actual!=NULL");
    if (ent_actual == NULL) return FALSO;
    switch (ent_actual->tipo) {
    case CSM_ACOTACION: return csm_mueve_cota(p, final);
    case CSM_LINEA: return csm_mueve_linea(p, final);
    case CSM_TEXTO_PUNTO: return csm_mueve_texto(c, p, final);
    case CSM_DETALLE: return csm_mueve_detalle(p, final);
    case CSM_ARCO: return csm_mueve_arco(p, final);
    default: ERROR_INTERNO(); return FALSO;
    }
}

// The moved fields into the grabbed annotation.
static void devuelve_campos(void)
{
    switch (ent_orig->tipo) {
    case CSM_ACOTACION: {
        csm_acotacion_t *o = (csm_acotacion_t *)ent_orig->datos, *a = (csm_acotacion_t *)ent_actual->datos;
        o->p1 = a->p1;
        o->p2 = a->p2;
        o->desplazamiento = a->desplazamiento;
        o->decimales = a->decimales;
        o->terminacion = a->terminacion;
        if (o->valor != NULL) mem_free(o->valor);
        // Ownership of the value passes to the grabbed annotation. Clearing the copy's pointer
        // keeps descarta_copia from freeing memory now in use.
        o->valor = a->valor;
        a->valor = NULL;
        break;
    }
    case CSM_LINEA: {
        csm_linea_t *o = (csm_linea_t *)ent_orig->datos, *a = (csm_linea_t *)ent_actual->datos;
        o->p1 = a->p1;
        o->p2 = a->p2;
        break;
    }
    case CSM_TEXTO_PUNTO: {
        csm_texto_punto_t *o = (csm_texto_punto_t *)ent_orig->datos, *a = (csm_texto_punto_t *)ent_actual->datos;
        o->p1 = a->p1;
        o->p2 = a->p2;
        break;
    }
    case CSM_DETALLE: {
        csm_detalle_t *o = (csm_detalle_t *)ent_orig->datos, *a = (csm_detalle_t *)ent_actual->datos;
        // Hands over the extents computed on the drop; descarta_copia doesn't free this member, so
        // the grabbed detail becomes its holder.
        o->limites = a->limites;
        o->p1 = a->p1;
        o->p2 = a->p2;
        break;
    }
    case CSM_ARCO: {
        csm_arco_t *o = (csm_arco_t *)ent_orig->datos, *a = (csm_arco_t *)ent_actual->datos;
        o->p1 = a->p1;
        o->p2 = a->p2;
        o->p3 = a->p3;
        break;
    }
    default: ERROR_INTERNO(); break;
    }
}

// A detail is hidden and dragged by its marker alone (part 5), so its plot file stays on view at
// the old place until the drop. The other kinds use the whole entity.
static int16_t parte_oculta(const csm_entidad_t *e) { return e->tipo == CSM_DETALLE ? 5 : 0; }

/* ---------------------------------------------------------------- receiver events */

static void mover_comienza(rcpOpc *, vplan_salida_t *, void *, void *datosOpc)
{
    s_sinSeleccion = CIERTO;
    s_conSeleccion = FALSO;
    s_oculta = FALSO;
    ent_orig = NULL;
    // Drops a copy left by an earlier run; the statics are shared by every move option, whichever
    // submenu it sits in.
    descarta_copia();
    csm_marca_pon_tam(csm_tam_opcion(datosOpc, TIPO_MOVER));
}

static void mover_cursor(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    if (borrar || p == NULL) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    const double tam = csm_tam_opcion(datosOpc, TIPO_MOVER);
    csm_marca_pon_tam(tam);
    const int tipo = csm_tipo_actual(c);
    int16_t zona = 0;
    csm_entidad_t *e = csm_mas_cercana(cp(p), c, &tipo, &zona, tam);
    // Finding nothing leaves the earlier ent_orig and s_zona in place; the grab doesn't rely on
    // them, because it searches again.
    if (e == NULL) {
        di_DlogInfoEntorno("#1669#");
        return;
    }
    s_zona = zona;
    csm_marca(salida, c, e, 0, zona, 0);
    ent_orig = e;
}

static int16_t mover_agarra(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return 0;
    const double tam = csm_tam_opcion(datosOpc, TIPO_MOVER);
    csm_marca(salida, c, NULL, 1, 0, 0);
    const int tipo = csm_tipo_actual(c);
    int16_t zona = 0;
    // Searches again at the point of the click instead of using the hover result, which may belong
    // to an earlier pointer position.
    csm_entidad_t *e = csm_mas_cercana(cp(p), c, &tipo, &zona, tam);
    ASERTO_TEXTO(e != NULL, "entidad");
    if (e == NULL) return 0;
    s_zona = zona;
    ent_orig = e;
    descarta_copia();
    ent_actual = copia_trabajo(e);
    csm_marca(salida, c, NULL, 1, 0, 0);
    // Erases the annotation by drawing it over itself. The highlight is removed first, so that it
    // is drawn in its normal look and cancels exactly.
    csm_dibuja_xor(salida, ent_orig, tam, parte_oculta(ent_orig));
    s_oculta = CIERTO;
    // Set before the first step so that its displacement is zero: parts that shift stay in place,
    // while parts that follow the pointer, such as a line end, go straight to it.
    ptoAnt = cp(p);
    (void)aplica(c, cp(p), 0);
    s_sinSeleccion = FALSO;
    s_conSeleccion = CIERTO;
    return 1;
}

static void mover_arrastra(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    if (ent_actual == NULL || p == NULL) return;
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    // The erasing call must repeat the geometry last drawn, so the copy is changed only when
    // drawing. A step applied while erasing would leave a trace of the old shape.
    if (!borrar) (void)aplica(c, cp(p), 0);
    csm_dibuja_xor(salida, ent_actual, csm_tam_opcion(datosOpc, TIPO_MOVER), parte_oculta(ent_actual));
}

static int16_t mover_suelta(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *p)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    ASERTO_TEXTO(ent_orig != NULL, "ent_orig");
    if (c == NULL || ent_orig == NULL || ent_actual == NULL) return 0;
    // A refused drop returns before any drawing or write-back, with the copy, the flags and
    // s_oculta still describing a live grab.
    if (!aplica(c, cp(p), 1)) return 0;
    const double tam = csm_tam_opcion(datosOpc, TIPO_MOVER);
    if (ent_orig->tipo == CSM_DETALLE) {
        // Only the marker was hidden, so the first call brings it back and the second, with part
        // 0, removes marker and plot file together. Part 0 alone would erase the file but show the
        // marker.
        csm_dibuja_xor(salida, ent_orig, tam, 5);
        csm_dibuja_xor(salida, ent_orig, tam, 0);
        // The grabbed detail's extents go, once: both held the same record.
        csm_detalle_t *o = (csm_detalle_t *)ent_orig->datos, *a = (csm_detalle_t *)ent_actual->datos;
        ASERTO_TEXTO(o->limites == a->limites, "ent_orig->tipo == CSM_DETALLE");
        if (o->limites != NULL) mem_free(o->limites);
        o->limites = NULL;
        a->limites = NULL;
        // The old extents belong to the former position and direction. New ones must exist before
        // the drawing below, which shows the plot file only once they are computed.
        csm_calcula_limites_detalle(a);   // the grabbed detail takes these on the drop
    }
    csm_dibuja_xor(salida, ent_actual, tam, 0);
    // Must run while both pointers are still set, and before descarta_copia, which would otherwise
    // free the dimension value being handed over.
    devuelve_campos();
    s_oculta = FALSO;
    ent_orig = NULL;
    descarta_copia();
    s_sinSeleccion = CIERTO;
    s_conSeleccion = FALSO;
    return 1;
}

// Cancels while nothing is grabbed: only the highlight has to go, as no copy or hidden annotation
// exists.
static int16_t mover_anula_libre(rcpOpc *, vplan_salida_t *salida, void *datos, void *)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c != NULL) csm_marca(salida, c, NULL, 1, 0, 0);
    ent_orig = NULL;
    return 1;
}

static int16_t mover_anula_agarre(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosOpc)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c != NULL) csm_marca(salida, c, NULL, 1, 0, 0);
    // Drawn only if hidden now; if the pointer has already left, the annotation is visible and
    // another drawing would erase it.
    if (ent_orig != NULL && s_oculta)
        csm_dibuja_xor(salida, ent_orig, csm_tam_opcion(datosOpc, TIPO_MOVER), parte_oculta(ent_orig));
    s_oculta = FALSO;
    ent_orig = NULL;
    descarta_copia();
    s_sinSeleccion = CIERTO;
    s_conSeleccion = FALSO;
    return 1;
}

// The receiver's redraw of its state (the pointer leaving the drawing or
// coming back): the highlight goes; a grabbed annotation is drawn once
// more, so that it shows while the pointer is away and hides again when it
// comes back with the copy.
static void mover_redibuja(void *datos, void *datosOpc, vplan_salida_t *salida, const punto_t *, int16_t)
{
    cosmetica_t *c = csm_cosmetica_de(datos);
    if (c == NULL) return;
    csm_marca(salida, c, NULL, 1, 0, 0);
    if (s_conSeleccion && ent_orig != NULL) {
        csm_dibuja_xor(salida, ent_orig, csm_tam_opcion(datosOpc, TIPO_MOVER), parte_oculta(ent_orig));
        // Each exclusive-or drawing flips the visibility, so the flag flips with it: CIERTO after
        // the grab, FALSO when the pointer leaves, CIERTO when it returns.
        s_oculta = s_oculta ? FALSO : CIERTO;
    }
}

static int16_t mover_termina(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc)
{
    // The cancellation of a grab sets s_sinSeleccion, so the else is what keeps the second one
    // from running as well.
    if (s_conSeleccion) (void)mover_anula_agarre(rcp, salida, datos, datosOpc);
    else if (s_sinSeleccion) (void)mover_anula_libre(rcp, salida, datos, datosOpc);
    ent_orig = NULL;
    descarta_copia();
    cosmetica_t *c = csm_cosmetica_de(datos);
    csm_marca(salida, c, NULL, 0, 0, 0);
    return 1;
}

// Wires the events into the receiver; their positions in the call fix their roles. The data is
// created under TIPO_MOVER, the tag the events use to read the marker size, and is released by
// csm_libera_datos_opcion.
rcpOpc *csm_opcion_mover(int16_t id, double tam)
{
    return rcpmueve_Crear(id, csm_crea_datos_opcion(TIPO_MOVER, tam), mover_comienza, mover_termina, NULL,
                          mover_agarra, mover_suelta, mover_cursor, mover_arrastra, mover_redibuja, mover_anula_libre,
                          mover_anula_agarre, NULL, csm_libera_datos_opcion);
}
