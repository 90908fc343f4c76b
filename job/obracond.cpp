// obracond.cpp - vertical ducts and used shear walls of the job.
#define MODULO_FUENTE "obracond (ENTPIL2)"

#include "obracond.h"

#include <cmath>
#include <cstring>

#include "entpil.h"
#include "obragrup.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Turns the local offset (u, v) anticlockwise by giro, in radians, and adds it to (x0, y0). With
// giro = pi/2 the offset (1, 0) lands at (x0, y0 + 1).
static void gira(double x0, double y0, double giro, double u, double v, double *x, double *y)
{
    double c = std::cos(giro), s = std::sin(giro);
    *x = x0 + u * c - v * s;
    *y = y0 + u * s + v * c;
}

// ---------------------------------------------------------------- default records

void obra_planta_conducto_defecto(planta_conducto_t *pl)
{
    memset(pl, 0, sizeof *pl);
    pl->tipo = COND_RECTANGULAR;
    pl->dim[0] = pl->dim[1] = 0.1;
}

void obra_ventilador_defecto(cond_ventilador_t *v)
{
    v->valor = 1;
    v->caudal = 100.0;
}

void obra_datos_ventilador_defecto(cond_datos_ventilador_t *d)
{
    memset(d, 0, sizeof *d);
    d->valor = 1.0;
}

void obra_seccion_horz_defecto(cond_seccion_horz_t *s)
{
    memset(s, 0, sizeof *s);
    s->tipo = COND_RECTANGULAR;
    s->dim[0] = s->dim[1] = 0.1;
    s->entero_1 = 7;
}

// ---------------------------------------------------------------- vertical ducts

void obra_conducto_defecto(const obra_t *obra, conductoVert_t *c)
{
    // Wipes the record without freeing anything, so c must not own a planta array on entry. With
    // no single-floor group the storey count stays 0 and planta stays NULL.
    memset(c, 0, sizeof *c);
    c->punto = OBRA_NINGUNO;
    c->gpi = 0;
    // Searches down from the top group. With groups of 1, 1 and 3 floors it stops at group 2, and
    // the duct gets primeraPlanta 0 and two storeys.
    uint16_t g = obra->numGrupos;
    while (g >= 1 && obra->grupo[g - 1].numPlantas != 1) g--;
    ASERTO(g >= 1);
    c->gpf = g;
    if (g >= 1) obra_plantas_de_grupos(obra, c->gpi, c->gpf, &c->primeraPlanta, &c->numPlantas);
    // This array belongs to the record, and obra_inserta_conducto copies it instead of taking it
    // over, so whoever asked for the default still has it to free.
    if (c->numPlantas > 0) c->planta = (planta_conducto_t *)mem_calloc(c->numPlantas, sizeof(planta_conducto_t));
    for (uint16_t k = 0; k < c->numPlantas; k++) obra_planta_conducto_defecto(&c->planta[k]);
}

BOOL obra_conductoVert_valido(const obra_t *obra, const conductoVert_t *c)
{
    // gpi < gpf also makes gpf at least 1, which keeps the index gpf - 1 below inside the group
    // list. Group 0 has no entry there, hence the separate test for gpi.
    if (!(c->gpi < c->gpf && c->gpf <= obra->numGrupos)) return FALSO;
    if (c->gpi != 0 && obra->grupo[c->gpi - 1].numPlantas != 1) return FALSO;
    if (obra->grupo[c->gpf - 1].numPlantas != 1) return FALSO;
    if (c->fijacion < 0 || c->fijacion > 8) return FALSO;
    // The stored storey range is a copy of what the groups say. It is worked out again here, and a
    // duct whose copy has gone stale is refused.
    uint16_t p = 0, n = 0;
    obra_plantas_de_grupos(obra, c->gpi, c->gpf, &p, &n);
    return p == c->primeraPlanta && n == c->numPlantas ? CIERTO : FALSO;
}

uint16_t obra_inserta_conducto(obra_t *obra, const conductoVert_t *cond, uint16_t punto)
{
    ASERTO(obra_se_puede_introducir_pilar_en_punto(obra, punto));
    ASERTO(obra_conductoVert_valido(obra, cond));
    obra->conductoVert =
        (conductoVert_t *)mem_realloc(obra->conductoVert, (obra->numConductosVert + 1) * sizeof(conductoVert_t));
    conductoVert_t *c = &obra->conductoVert[obra->numConductosVert];
    *c = *cond;
    // The assignment above also copied the caller's planta pointer. It is replaced by an array of
    // the duct's own, because obra_borra_conducto frees it and two records must not share one.
    c->planta = NULL;
    if (cond->numPlantas > 0) {
        c->planta = (planta_conducto_t *)mem_calloc(cond->numPlantas, sizeof(planta_conducto_t));
        memcpy(c->planta, cond->planta, cond->numPlantas * sizeof(planta_conducto_t));
    }
    c->punto = punto;
    cota_asocia_rango(punto, c->gpi, c->gpf, obra->puntos);
    // Returns the index of the new duct, which is the count before the increment.
    return obra->numConductosVert++;
}

void obra_mueve_conducto(obra_t *obra, uint16_t i, uint16_t punto)
{
    ASERTO(i < obra->numConductosVert);
    if (i >= obra->numConductosVert || obra->conductoVert[i].punto == punto) return;
    conductoVert_t *c = &obra->conductoVert[i];
    // The point goes by address because it is a field of the stored duct that has to change
    // together with the associations of the old and new points.
    obra_mueve_punto_elemento(obra, &c->punto, punto, c->gpi, c->gpf);
}

void obra_borra_conducto(obra_t *obra, uint16_t i)
{
    ASERTO(i < obra->numConductosVert);
    if (i >= obra->numConductosVert) return;
    conductoVert_t *c = &obra->conductoVert[i];
    ASERTO_PUNTERO(c->planta);
    // Kept aside because the memmove below overwrites this record, or the list itself may be
    // freed, before the point is released.
    uint16_t punto = c->punto, gpi = c->gpi, gpf = c->gpf;
    if (c->planta != NULL) mem_free(c->planta);
    // Later ducts slide down one place, so indexes above i held by a caller are one too high
    // afterwards.
    memmove(c, c + 1, (obra->numConductosVert - i - 1) * sizeof(conductoVert_t));
    if (--obra->numConductosVert == 0) {
        mem_free(obra->conductoVert);
        obra->conductoVert = NULL;
    }
    obra_suelta_punto_elemento(obra, punto, gpi, gpf);
}

uint16_t obra_indice_planta_conducto(const conductoVert_t *c, uint16_t planta)
{
    ASERTO(planta >= c->primeraPlanta && planta < c->primeraPlanta + c->numPlantas);
    // A floor below primeraPlanta wraps round to a large number: floor 1 with primeraPlanta 2
    // gives 65535. medidas relies on this to reject both ends of the range with one comparison.
    return (uint16_t)(planta - c->primeraPlanta);
}

// Width and depth of the section at a floor (a circle: its diameter twice).
static BOOL medidas(const conductoVert_t *c, uint16_t planta, double *w, double *d)
{
    uint16_t k = obra_indice_planta_conducto(c, planta);
    if (k >= c->numPlantas) return FALSO;
    const planta_conducto_t *pl = &c->planta[k];
    if (pl->tipo == COND_CIRCULAR) {
        *w = *d = pl->dim[0];
    } else if (pl->tipo == COND_RECTANGULAR) {
        *w = pl->dim[0];
        *d = pl->dim[1];
    } else {
        ERROR_INTERNO();
        return FALSO;
    }
    return CIERTO;
}

void obra_centro_conducto_planta(const obra_t *obra, uint16_t i, uint16_t planta, double *x, double *y)
{
    *x = *y = 0.0;
    ASERTO(i < obra->numConductosVert);
    if (i >= obra->numConductosVert) return;
    const conductoVert_t *c = &obra->conductoVert[i];
    double w, d, dx, dy, px, py;
    if (!medidas(c, planta, &w, &d)) return;
    // The fixing gives the offset from the plan point to the centre in the duct's own axes. The
    // displacements are added before turning, so they too follow giro.
    obra_desplazamiento_fijacion(c->fijacion, w / 2, w / 2, d / 2, d / 2, &dx, &dy);
    cota_xy_punto(c->punto, &obra->puntos->PunBase, &px, &py);
    gira(px, py, c->giro, dx + c->desplazamiento_x, dy + c->desplazamiento_y, x, y);
}

// Corners run anticlockwise in the duct's axes, starting at minus half width, minus half depth.
// When the index or the section is refused x and y are left untouched, while
// obra_centro_conducto_planta sets zeros.
void obra_esquinas_conducto_planta(const obra_t *obra, uint16_t i, uint16_t planta, double x[4], double y[4])
{
    ASERTO(x != NULL && y != NULL && i < obra->numConductosVert);
    if (i >= obra->numConductosVert) return;
    const conductoVert_t *c = &obra->conductoVert[i];
    double w, d, x0, y0;
    if (!medidas(c, planta, &w, &d)) return;
    double hx = w / 2, hy = d / 2;
    // A circle is given the corners of its inscribed square, so the four points lie on the
    // circumference. A diameter of 0.2 gives half sides of 0.1 / 1.414 = 0.0707.
    if (c->planta[obra_indice_planta_conducto(c, planta)].tipo == COND_CIRCULAR) hx = hy = (w / 2) / std::sqrt(2.0);
    obra_centro_conducto_planta(obra, i, planta, &x0, &y0);
    const double u[4] = {-hx, hx, hx, -hx}, v[4] = {-hy, -hy, hy, hy};
    for (int k = 0; k < 4; k++) gira(x0, y0, c->giro, u[k], v[k], &x[k], &y[k]);
}

// ---------------------------------------------------------------- used shear walls

void obra_pantusada_defecto(const obra_t *obra, geoUsada_t *u)
{
    memset(u, 0, sizeof *u);
    const geoObra_t *g = obra->pantallas;
    // The newest type is proposed, being the last in the list. Without types the record holds
    // OBRA_NINGUNO and needs a real type before insertion.
    u->geoTipo = g->numGeoTipo > 0 ? (uint16_t)(g->numGeoTipo - 1) : OBRA_NINGUNO;
    pantUsada_t *p = &u->pantUsada;
    // The new reference is derived from the first used wall, failing that from the first column,
    // and from the general default when the job has neither.
    if (g->numGeoUsadas > 0)
        p->ref = obra_referencia_defecto(obra, g->geoUsada[0].pantUsada.ref, 5);
    else if (obra->numPilares > 0)
        p->ref = obra_referencia_defecto(obra, obra->pilar[0].ref, 5);
    else
        p->ref = cad_duplica(entpil_ref_defecto());
    p->punto = OBRA_NINGUNO;
    p->cimentacion_o_apeo = 'C';
    ASERTO_PUNTERO(obra->datosPlanosEstr);
    // One row of six values per foundation-load plan, all rows starting equal. With no plans
    // desplRotulos stays NULL from the memset.
    p->numDesplRotulos = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosCargasCim : 0;
    if (p->numDesplRotulos > 0) {
        static const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
        p->desplRotulos = (double (*)[6])mem_calloc(p->numDesplRotulos, sizeof(double[6]));
        for (uint16_t i = 0; i < p->numDesplRotulos; i++) memcpy(p->desplRotulos[i], defecto, sizeof defecto);
    }
}

BOOL obra_pantUsada_valida(const obra_t *obra, const geoUsada_t *u)
{
    char c = u->pantUsada.cimentacion_o_apeo;
    return u->geoTipo < obra->pantallas->numGeoTipo && (c == 'C' || c == 'A') ? CIERTO : FALSO;
}

void obra_copia_geousada(geoUsada_t *d, const geoUsada_t *o, const obra_t *obra)
{
    *d = *o;
    ASERTO(o->geoTipo < obra->pantallas->numGeoTipo);
    // The type is looked up because geo_copia_pantusada works from it as well as from the two
    // records. An index out of range gives a NULL type instead of a read past the list.
    const geo_t *t = o->geoTipo < obra->pantallas->numGeoTipo ? &obra->pantallas->geoTipo[o->geoTipo] : NULL;
    geo_copia_pantusada(t, &d->pantUsada, &o->pantUsada);
}

void obra_libera_geousada(const obra_t *obra, geoUsada_t *u)
{
    const geo_t *t = u->geoTipo < obra->pantallas->numGeoTipo ? &obra->pantallas->geoTipo[u->geoTipo] : NULL;
    geo_libera_pantusada(t, &u->pantUsada);
}

uint16_t obra_inserta_pantusada(obra_t *obra, const geoUsada_t *u, uint16_t punto)
{
    ASERTO(obra_se_puede_introducir_pilar_en_punto(obra, punto));
    ASERTO(obra_referencia_valida(obra, u->pantUsada.ref, FALSO, -1));
    ASERTO(obra_pantUsada_valida(obra, u));
    geoObra_t *g = obra->pantallas;
    g->geoUsada = (geoUsada_t *)mem_realloc(g->geoUsada, (g->numGeoUsadas + 1) * sizeof(geoUsada_t));
    geoUsada_t *n = &g->geoUsada[g->numGeoUsadas];
    obra_copia_geousada(n, u, obra);
    n->pantUsada.punto = punto;
    const pantalla_t *p = geo_pantalla_tipo(g, n->geoTipo);
    // The group range comes from the wall type, not from the used wall, so walls of one type
    // associate the same groups on their different points.
    if (p != NULL) cota_asocia_rango(punto, p->gpi, p->gpf, obra->puntos);
    return g->numGeoUsadas++;
}

void obra_mueve_pantusada(obra_t *obra, uint16_t i, uint16_t punto)
{
    geoObra_t *g = obra->pantallas;
    ASERTO(i < g->numGeoUsadas);
    if (i >= g->numGeoUsadas || g->geoUsada[i].pantUsada.punto == punto) return;
    ASERTO(obra_se_puede_introducir_pilar_en_punto(obra, punto));
    const pantalla_t *p = geo_pantalla_usada(g, i);
    pantUsada_t *u = &g->geoUsada[i].pantUsada;
    uint16_t viejo = u->punto;
    // The new point is written and associated before the old one is released, so by then the wall
    // no longer names the old point.
    u->punto = punto;
    if (p == NULL) return;
    cota_asocia_rango(punto, p->gpi, p->gpf, obra->puntos);
    obra_suelta_punto_elemento(obra, viejo, p->gpi, p->gpf);
}

void obra_borra_pantusada(obra_t *obra, uint16_t i)
{
    geoObra_t *g = obra->pantallas;
    ASERTO(i < g->numGeoUsadas);
    if (i >= g->numGeoUsadas) return;
    const pantalla_t *p = geo_pantalla_usada(g, i);
    uint16_t gpi = p != NULL ? p->gpi : 0, gpf = p != NULL ? p->gpf : 0;
    uint16_t punto = g->geoUsada[i].pantUsada.punto;
    // Must come before the memmove: the release reads geoTipo from this record to find the type,
    // and afterwards the slot holds the next wall.
    obra_libera_geousada(obra, &g->geoUsada[i]);
    memmove(&g->geoUsada[i], &g->geoUsada[i + 1], (g->numGeoUsadas - i - 1) * sizeof(geoUsada_t));
    if (--g->numGeoUsadas == 0) {
        mem_free(g->geoUsada);
        g->geoUsada = NULL;
    }
    obra_suelta_punto_elemento(obra, punto, gpi, gpf);
}

void obra_borra_tipo_pantalla(obra_t *obra, uint16_t tipo)
{
    geoObra_t *g = obra->pantallas;
    ASERTO(tipo < g->numGeoTipo);
    if (tipo >= g->numGeoTipo) return;
    // The index stays put after a deletion because the next wall has slid into place i. Used walls
    // go before the type, since deleting them still reads the type's range and geometry.
    for (uint16_t i = 0; i < g->numGeoUsadas;) {
        if (g->geoUsada[i].geoTipo == tipo)
            obra_borra_pantusada(obra, i);
        else
            i++;
    }
    geo_borra_tipo(tipo, g, obra);
}

uint16_t obra_indice_planta_pantalla(const pantalla_t *p, uint16_t planta)
{
    ASERTO(planta >= p->primeraPlanta && planta < p->primeraPlanta + p->numPlantas);
    return (uint16_t)(planta - p->primeraPlanta);
}

// The box is built in the unturned axes of the wall type. The sizes are therefore independent of
// giro, and just the centre is carried to the plan. An invalid i returns without writing the
// outputs.
void obra_caja_pantusada(const obra_t *obra, uint16_t i, uint16_t planta, double *cx, double *cy, double *sx, double *sy)
{
    ASERTO((cx == NULL) == (cy == NULL) && (sx == NULL) == (sy == NULL));
    const geoObra_t *g = obra->pantallas;
    ASERTO(i < g->numGeoUsadas);
    if (i >= g->numGeoUsadas) return;
    const geoUsada_t *u = &g->geoUsada[i];
    const geo_t *t = &g->geoTipo[u->geoTipo];
    const pantalla_t *p = geo_pantalla(t);
    uint16_t k = obra_indice_planta_pantalla(p, planta);
    ASERTO(t->SegBase.numero >= 1);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    BOOL primero = CIERTO;
    for (uint16_t s = 0; s < t->SegBase.numero; s++) {
        const cota_seg_t *seg = &t->SegBase.lista[s];
        const anchos_t *a = (const anchos_t *)seg->datos;
        ASERTO(a != NULL && k < a->numPlantas);
        // A segment without widths for this storey adds nothing to the box. If none has them the
        // box is empty and the centre falls on the wall's plan point.
        if (a == NULL || k >= a->numPlantas) continue;
        double x1, y1, x2, y2;
        cota_xy_ref(seg->origen, &t->PunBase, &x1, &y1);
        cota_xy_ref(seg->extremo, &t->PunBase, &x2, &y2);
        double L = std::hypot(x2 - x1, y2 - y1);
        // Unit direction of the segment; a segment of zero length gets (0, 0), which avoids a
        // division by zero and puts its corners on its end points.
        double ux = L > 0 ? (x2 - x1) / L : 0.0, uy = L > 0 ? (y2 - y1) / L : 0.0;
        double il = a->anchoIzq[k] / 1000.0, dr = a->anchoDer[k] / 1000.0;
        // The left side lies along (-uy, ux). A segment from (0, 0) to (4, 0) with widths 150 and
        // 100 gives y from 0.15 down to -0.10, so the box is 4 by 0.25 with its centre at (2,
        // 0.025).
        const double px[4] = {x1 - il * uy, x1 + dr * uy, x2 - il * uy, x2 + dr * uy};
        const double py[4] = {y1 + il * ux, y1 - dr * ux, y2 + il * ux, y2 - dr * ux};
        for (int q = 0; q < 4; q++) {
            // The first corner starts the box. Starting from the zeros above would stretch it to
            // the local origin even when the wall lies away from it.
            if (primero) {
                xmin = xmax = px[q];
                ymin = ymax = py[q];
                primero = FALSO;
            }
            xmin = std::fmin(xmin, px[q]);
            xmax = std::fmax(xmax, px[q]);
            ymin = std::fmin(ymin, py[q]);
            ymax = std::fmax(ymax, py[q]);
        }
    }
    if (sx != NULL) {
        *sx = xmax - xmin;
        *sy = ymax - ymin;
    }
    if (cx != NULL) {
        double px, py;
        cota_xy_punto(u->pantUsada.punto, &obra->puntos->PunBase, &px, &py);
        gira(px, py, u->pantUsada.giro, (xmin + xmax) / 2, (ymin + ymax) / 2, cx, cy);
    }
}

static BOOL datos_rotulo(const obra_t *obra, uint16_t i, double *cx, double *cy, double *hx, double *hy, double *giro)
{
    const geoObra_t *g = obra->pantallas;
    ASERTO(i < g->numGeoUsadas);
    if (i >= g->numGeoUsadas) return FALSO;
    const pantalla_t *p = geo_pantalla_usada(g, i);
    const pantUsada_t *u = &g->geoUsada[i].pantUsada;
    // A wall that starts above group 0 is expected to carry 'C'; 'A' is accepted here just for
    // walls starting at group 0.
    ASERTO(p->gpi == 0 || u->cimentacion_o_apeo == 'C');
    double sx, sy;
    // Label placement uses the wall's lowest storey. The point returned is the centre of the box,
    // so the callers pass the same half size for both opposite sides.
    obra_caja_pantusada(obra, i, p->primeraPlanta, cx, cy, &sx, &sy);
    *hx = sx / 2;
    *hy = sy / 2;
    *giro = u->giro;
    return CIERTO;
}

void obra_posicion_rotulo_pantusada(const obra_t *obra, uint16_t i, double fx, double fy, double *x, double *y)
{
    double cx, cy, hx, hy, giro;
    *x = *y = 0.0;
    if (datos_rotulo(obra, i, &cx, &cy, &hx, &hy, &giro)) obra_posicion_rotulo(cx, cy, giro, hx, hx, hy, hy, fx, fy, x, y);
}

// Counterpart of obra_posicion_rotulo_pantusada: same box and turn, but from a plan position to
// factors. Both give zeros when the wall index is refused.
void obra_factores_rotulo_pantusada(const obra_t *obra, uint16_t i, double x, double y, double *fx, double *fy)
{
    double cx, cy, hx, hy, giro;
    *fx = *fy = 0.0;
    if (datos_rotulo(obra, i, &cx, &cy, &hx, &hy, &giro)) obra_factores_rotulo(cx, cy, giro, hx, hx, hy, hy, x, y, fx, fy);
}
