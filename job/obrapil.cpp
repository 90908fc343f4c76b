// obrapil.cpp - columns of the job: references, defaults, copy, insertion,
// moves and deletion with their points, section geometry, labels, spans.
#define MODULO_FUENTE "obrapil (ENTPIL2)"

#include "obrapil.h"

#include <cmath>
#include <cstring>

#include "defmath.h"
#include "entpil.h"
#include "obragrup.h"
#include "obramsg.h"
#include "obrapunt.h"
#include "piezas.h"
#include "placas.h"
#include "veassert.h"
#include "velkref.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- references

BOOL obra_referencia_valida(const obra_t *obra, const char *ref, BOOL es_pilar, int npil)
{
    // References are compared byte by byte, so "P1" and "p1" count as different. npil indexes the
    // list that es_pilar selects, so an entry is skipped in that list alone; -1 equals no unsigned
    // index and skips nothing.
    ASERTO_PUNTERO(ref);
    if (ref == NULL || cad_es_cadena_en_blanco(ref)) return FALSO;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        if (es_pilar && npil == i) continue;
        if (obra->pilar[i].ref != NULL && strcmp(obra->pilar[i].ref, ref) == 0) return FALSO;
    }
    const geoObra_t *g = obra->pantallas;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++) {
        if (!es_pilar && npil == i) continue;
        const char *r = g->geoUsada[i].pantUsada.ref;
        if (r != NULL && strcmp(r, ref) == 0) return FALSO;
    }
    return CIERTO;
}

// The search begins at the successor of ref, so ref itself is not the first candidate, and steps
// on until obra_referencia_valida accepts one.
char *obra_referencia_defecto(const obra_t *obra, const char *ref, unsigned short maxlen)
{
    ASERTO(maxlen <= OBRA_MAX_REF && ref != NULL && strlen(ref) <= maxlen);
    if (maxlen > OBRA_MAX_REF) maxlen = OBRA_MAX_REF;
    char buf[OBRA_MAX_REF + 1];
    snprintf(buf, sizeof buf, "%.*s", (int)maxlen, ref != NULL ? ref : "");
    int reinicios = 0;
    for (;;) {
        // When there is no further successor the search restarts from entpil_ref_defecto. That
        // start value is tested before it is advanced, otherwise it would be passed over. The
        // count allows one restart, which keeps the loop finite.
        if (!ref_siguiente(buf, maxlen)) {
            ASERTO(reinicios == 0);
            if (reinicios++ > 0) break;
            const char *p1 = entpil_ref_defecto();
            ASERTO(strlen(p1) <= maxlen);
            snprintf(buf, sizeof buf, "%.*s", (int)maxlen, p1);
            if (obra_referencia_valida(obra, buf, CIERTO, -1)) break;
            continue;
        }
        if (obra_referencia_valida(obra, buf, CIERTO, -1)) break;
    }
    return cad_duplica(buf);
}

// ---------------------------------------------------------------- life of a column

static void tramo_unico(tramos_pilar_t *t)
{
    // A single span with both levels at the marker is what obra_tipo_tramo classes as
    // TRAMO_PILAR_SIN_ASIGNAR, so levels and type agree from the start.
    t->numTramos = 1;
    t->tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    t->tramo[0].cota_inferior = t->tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    t->tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

static double (*rotulos_defecto(const obra_t *obra, uint16_t *n))[6]
{
    // There is one row of six values per foundation-load plan. The number of rows lives in the job
    // and not in the column, so obra_copia_pilar has to read it there again. Without plans the
    // result is NULL.
    ASERTO_PUNTERO(obra->datosPlanosEstr);
    *n = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosCargasCim : 0;
    if (*n == 0) return NULL;
    double (*d)[6] = (double (*)[6])mem_calloc(*n, sizeof(double[6]));
    static const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
    for (uint16_t i = 0; i < *n; i++) memcpy(d[i], defecto, sizeof defecto);
    return d;
}

// Highest group of one floor, searching down from the top.
static uint16_t grupo_superior_unico(const obra_t *obra)
{
    // Groups count from 1 and grupo[] from 0, hence the g - 1. With 1, 1 and 3 floors in groups 1
    // to 3, the search passes group 3 and returns 2. If no group has a single floor it returns 0.
    uint16_t g = obra->numGrupos;
    while (g >= 1 && obra->grupo[g - 1].numPlantas != 1) g--;
    ASERTO(g >= 1);
    return g;
}

// p is treated as raw memory: pointers it held before are overwritten, not released. Afterwards p
// owns its reference, label rows, storeys and pieces, and since obra_inserta_pilar copies them,
// the caller still has p to release after inserting it.
void obra_pilar_defecto(const obra_t *obra, pilar_t *p)
{
    memset(p, 0, sizeof *p);
    // The column stands nowhere until obra_inserta_pilar gives it a point.
    p->punto = OBRA_NINGUNO;
    p->cimentacion_o_apeo = 'C';
    // A new reference continues the series of the first column or, without columns, of the first
    // used wall, within 5 characters.
    if (obra->numPilares > 0)
        p->ref = obra_referencia_defecto(obra, obra->pilar[0].ref, 5);
    else if (obra->pantallas->numGeoUsadas > 0)
        p->ref = obra_referencia_defecto(obra, obra->pantallas->geoUsada[0].pantUsada.ref, 5);
    else
        p->ref = cad_duplica(entpil_ref_defecto());
    p->gpi = 0;
    p->gpf = grupo_superior_unico(obra);
    uint16_t n = 0;
    p->desplRotulos = rotulos_defecto(obra, &n);
    // gpf is 0 when grupo_superior_unico found nothing; the column then keeps the zero floors left
    // by the memset, and no storey array is allocated.
    if (p->gpf >= 1) obra_plantas_de_grupos(obra, p->gpi, p->gpf, &p->primeraPlanta, &p->numPlantas);
    if (p->numPlantas > 0) p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        planta_pilar_t *s = &p->planta[k];
        s->pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
        s->coef[0] = s->coef[1] = s->coef[2] = s->coef[3] = 1.0;
        tramo_unico(&s->tramos);
    }
    p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = 0.0;
    p->tipo_tramo_apoyo_gpi = TRAMO_PILAR_ULTIMO;
}

// Whether an element's range gpi..gpf and floors agree with the groups.
static BOOL rango_valido(const obra_t *obra, uint16_t gpi, uint16_t gpf, uint16_t primera, uint16_t num)
{
    // This test must come first: gpi < gpf guarantees gpf >= 1, and with the upper bound it keeps
    // the grupo[gpf - 1] and grupo[gpi - 1] reads below inside the array.
    if (!(gpi < gpf && gpf <= obra->numGrupos)) return FALSO;
    // Both ends of the range must be groups of one floor; groups between them may have several.
    // Group 0 is the foundation, has no entry in grupo[] and is exempt.
    if (gpi != 0 && obra->grupo[gpi - 1].numPlantas != 1) return FALSO;
    if (obra->grupo[gpf - 1].numPlantas != 1) return FALSO;
    // The floors stored in an element follow from its groups. They are worked out again and
    // compared, so a change of groups that left the element behind shows up here.
    uint16_t p = 0, n = 0;
    obra_plantas_de_grupos(obra, gpi, gpf, &p, &n);
    return p == primera && n == num ? CIERTO : FALSO;
}

BOOL obra_pilar_valido(const obra_t *obra, const pilar_t *p)
{
    if (p->cimentacion_o_apeo != 'C' && p->cimentacion_o_apeo != 'A') return FALSO;
    // fijacion indexes the nine rows of the table in obra_desplazamiento_fijacion, hence 0 to 8.
    if (p->fijacion < 0 || p->fijacion > 8) return FALSO;
    return rango_valido(obra, p->gpi, p->gpf, p->primeraPlanta, p->numPlantas);
}

static void copia_tramos(tramos_pilar_t *d, const tramos_pilar_t *o)
{
    // d comes from a plain structure copy, so d->tramo still points at the spans of o. It is
    // replaced without being freed, because that block belongs to o.
    d->numTramos = o->numTramos;
    d->tramo = NULL;
    if (o->numTramos > 0 && o->tramo != NULL) {
        d->tramo = (tramo_pilar_t *)mem_calloc(o->numTramos, sizeof(tramo_pilar_t));
        memcpy(d->tramo, o->tramo, o->numTramos * sizeof(tramo_pilar_t));
    }
}

static BOOL es_metalico(const pilar_t *p)
{
    // Only the first storey decides: a column that starts in concrete and goes on in steel is not
    // steel here, because the question matters for the base plate. A column without storeys
    // answers FALSO.
    return p->numPlantas > 0 && p->planta != NULL && p->planta[0].pieza != NULL &&
                   descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA
               ? CIERTO
               : FALSO;
}

// The structure assignment copies pointers as they are, and the lines after it replace them with
// copies or NULL. A pointer field added to the column or storey record needs the same treatment,
// or two columns will share one block. d is overwritten without releasing what it held.
void obra_copia_pilar(const obra_t *obra, pilar_t *d, const pilar_t *o)
{
    ASERTO(o->calc == NULL && o->result == NULL);
    *d = *o;
    // The copy starts without calculation data or results; the same is done for each storey below.
    d->calc = NULL;
    d->result = NULL;
    d->ref = o->ref != NULL ? cad_duplica(o->ref) : NULL;
    copia_tramos(&d->tramos_gpi, &o->tramos_gpi);
    d->planta = o->numPlantas > 0 ? (planta_pilar_t *)mem_calloc(o->numPlantas, sizeof(planta_pilar_t)) : NULL;
    for (uint16_t k = 0; k < o->numPlantas; k++) {
        const planta_pilar_t *so = &o->planta[k];
        planta_pilar_t *sd = &d->planta[k];
        ASERTO(so->calc == NULL && so->result == NULL);
        *sd = *so;
        sd->calc = NULL;
        sd->result = NULL;
        sd->pieza = so->pieza != NULL ? descpiez_copia(so->pieza, obra->datosRes.series_perfiles) : NULL;
        copia_tramos(&sd->tramos, &so->tramos);
    }
    // The label rows of o must have been allocated for this same number of plans, since the column
    // does not record how many it has.
    uint16_t planos = obra->datosPlanosEstr != NULL ? obra->datosPlanosEstr->numPlanosCargasCim : 0;
    d->desplRotulos = NULL;
    if (planos > 0) {
        ASERTO_PUNTERO(o->desplRotulos);
        d->desplRotulos = (double (*)[6])mem_calloc(planos, sizeof(double[6]));
        if (o->desplRotulos != NULL) memcpy(d->desplRotulos, o->desplRotulos, planos * sizeof(double[6]));
    }
    // Column loads come with the load cases, whose records copy them; a
    // column copied here carries none.
    ASERTO(o->numCargasHorz == 0 && o->cargaHorz == NULL && o->numCargasVert == 0 && o->cargaVert == NULL);
    d->cargaHorz = d->cargaVert = NULL;
    d->numCargasHorz = d->numCargasVert = 0;
    // Base-plate data goes with a steel first storey. For any other start the copy gets NULL, in
    // line with the pairing that obra_borra_pilar asserts.
    if (es_metalico(o)) {
        d->dat_placa_anclaje = o->dat_placa_anclaje != NULL ? datancl_copia(o->dat_placa_anclaje) : NULL;
    } else {
        ASERTO(o->dat_placa_anclaje == NULL);
        d->dat_placa_anclaje = NULL;
    }
}

uint16_t obra_inserta_pilar(obra_t *obra, const pilar_t *pilar, uint16_t punto)
{
    // The caller must bring a free point, an unused reference and a range that agrees with the
    // groups. The record is copied, so the caller keeps its own.
    ASERTO(obra_se_puede_introducir_pilar_en_punto(obra, punto));
    ASERTO(obra_referencia_valida(obra, pilar->ref, CIERTO, -1));
    ASERTO(obra_pilar_valido(obra, pilar));
    ASERTO(obra->numPilares < USHRT_MAX);
    // The array can move here, so pointers into obra->pilar taken earlier no longer hold. The new
    // slot has no defined contents until obra_copia_pilar overwrites it whole.
    obra->pilar = (pilar_t *)mem_realloc(obra->pilar, (obra->numPilares + 1) * sizeof(pilar_t));
    pilar_t *p = &obra->pilar[obra->numPilares];
    obra_copia_pilar(obra, p, pilar);
    // The copy brought the point of the source record, which is OBRA_NINGUNO for a default column,
    // so the real one is set afterwards.
    p->punto = punto;
    cota_asocia_rango(punto, p->gpi, p->gpf, obra->puntos);
    // The count before the increment is the index of the new column.
    return obra->numPilares++;
}

void obra_suelta_punto_elemento(obra_t *obra, uint16_t punto, uint16_t gpi, uint16_t gpf)
{
    if (punto == OBRA_NINGUNO) return;
    // The element must already have left the point, because obra_libera_punto refuses while a
    // record still refers to it. When the point is deleted, higher indices drop by one throughout
    // the job, so point indices kept in local variables may be out of date after this call.
    if (!obra_libera_punto(obra, punto, OBRA_NINGUNO)) cota_desasocia_rango(punto, gpi, gpf, obra->puntos);
}

// punto must be the address of the field inside the job's own record, not of a local copy. Moving
// from point 4 to 9 writes 9 first; if point 4 is then deleted, the renumbering turns the field
// into 8. Releasing the old point before the write would find it still in use.
void obra_mueve_punto_elemento(obra_t *obra, uint16_t *punto, uint16_t nuevo, uint16_t gpi, uint16_t gpf)
{
    ASERTO(obra_se_puede_introducir_pilar_en_punto(obra, nuevo));
    uint16_t viejo = *punto;
    *punto = nuevo;
    // The groups are marked while nuevo is still the right index, since the release on the next
    // line can shift it.
    cota_asocia_rango(nuevo, gpi, gpf, obra->puntos);
    obra_suelta_punto_elemento(obra, viejo, gpi, gpf);
}

BOOL obra_admite_primera_pieza(const pilar_t *p, const descpiez_t *primera, const char *mensaje)
{
    ASERTO_PUNTERO(p);
    // A missing piece or one that is not steel needs no plate, so the change can go on.
    if (p == NULL || primera == NULL || descpiez_tipo(primera) != DESCPIEZ_METALICA) return CIERTO;
    if (p->dat_placa_anclaje != NULL) return CIERTO;   // a steel start keeps its plate
    // The default plate is created only to learn whether one exists for this piece, and is freed
    // at once; nothing is stored in the column.
    datancl_t *d = datancl_crea_por_defecto(primera);
    if (d != NULL) {
        datancl_libera(d);
        return CIERTO;
    }
    // The catalog is activated only if it was not active, and restored only in that case, so the
    // caller finds it in the state it left.
    const BOOL activo = obramsg_catalogo_activo();
    if (!activo) obramsg_activa_catalogo();
    aviso_interno(mensaje, FALSO, p->ref != NULL ? p->ref : "");
    if (!activo) obramsg_restaura_catalogo();
    return FALSO;
}

void obra_mueve_pilar(obra_t *obra, uint16_t i, uint16_t punto)
{
    ASERTO(i < obra->numPilares);
    // A move to the column's present point ends here, since that point would count as occupied by
    // the column itself.
    if (i >= obra->numPilares || obra->pilar[i].punto == punto) return;
    pilar_t *p = &obra->pilar[i];
    obra_mueve_punto_elemento(obra, &p->punto, punto, p->gpi, p->gpf);
}

void obra_borra_pilar(obra_t *obra, uint16_t i)
{
    ASERTO(i < obra->numPilares);
    if (i >= obra->numPilares) return;
    pilar_t *p = &obra->pilar[i];
    ASERTO((p->dat_placa_anclaje != NULL) == es_metalico(p));
    // These values are saved now because after the memmove p refers to the next column, or to no
    // column if this was the last.
    uint16_t punto = p->punto, gpi = p->gpi, gpf = p->gpf;
    obra_libera_pilar(p, obra->datosRes.series_perfiles);
    // Columns after i move down one place, so indices above i held elsewhere must drop by one.
    memmove(p, p + 1, (obra->numPilares - i - 1) * sizeof(pilar_t));
    if (--obra->numPilares == 0) {
        mem_free(obra->pilar);
        obra->pilar = NULL;
    }
    // The point is released once the column is out of the array, otherwise it would still be found
    // in use and would stay.
    obra_suelta_punto_elemento(obra, punto, gpi, gpf);
}

// ---------------------------------------------------------------- geometry

uint16_t obra_indice_planta_pilar(const pilar_t *p, uint16_t planta)
{
    // With primeraPlanta 3 and 4 storeys, floor 5 gives index 2. Floor 2 wraps round to 65535,
    // which the callers' tests against numPlantas reject just like a floor above the column.
    ASERTO(planta >= p->primeraPlanta && planta < p->primeraPlanta + p->numPlantas);
    return (uint16_t)(planta - p->primeraPlanta);
}

// The extents are zero when the storey has no piece or one of an unknown kind. Note the order of
// the final call: it passes R, L, T, B, while the parameters here run L, R, B, T.
void obra_extension_planta_pilar(const obra_t *obra, const planta_pilar_t *s, double *L, double *R, double *B, double *T)
{
    *L = *R = *B = *T = 0.0;
    ASERTO_PUNTERO(s->pieza);
    if (s->pieza == NULL) return;
    int tipo = descpiez_tipo(s->pieza);
    if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_HORMIGON_CIRCULAR && tipo != DESCPIEZ_METALICA) {
        ERROR_INTERNO();
        return;
    }
    // A designed steel storey would take its largest designed member; the
    // design results come with the column design.
    descpiez_distancias_bordes(s->pieza, obra->datosRes.series_perfiles, R, L, T, B);
}

static const pilar_t *pilar_de(const obra_t *obra, uint16_t i)
{
    ASERTO(i < obra->numPilares);
    return i < obra->numPilares ? &obra->pilar[i] : NULL;
}

void obra_extension_pilar(const obra_t *obra, uint16_t i, uint16_t planta, BOOL con_placa, double *L, double *R, double *B,
                          double *T)
{
    *L = *R = *B = *T = 0.0;
    const pilar_t *p = pilar_de(obra, i);
    if (p == NULL || p->numPlantas == 0) return;
    uint16_t k = obra_indice_planta_pilar(p, planta);
    if (k >= p->numPlantas) return;
    // The plate widths replace those of the section only at the first storey of a steel start.
    // Before calculation there is no plate result, and NULL is passed with the plate data alone.
    if (k == 0 && con_placa && es_metalico(p)) {
        const resancl_t *res_placa = p->result != NULL ? p->result->res_placa_anclaje : NULL;
        dibancl_anchos_anclaje(p->planta[0].pieza, NULL, obra->datosRes.series_perfiles, CIERTO, p->dat_placa_anclaje,
                               res_placa, L, R, B, T);
        return;
    }
    obra_extension_planta_pilar(obra, &p->planta[k], L, R, B, T);
}

void obra_desplazamiento_fijacion(int32_t f, double L, double R, double B, double T, double *dx, double *dy)
{
    // The row is the fixing code; 1 and 2 with their signs are marks that select an extent, not
    // amounts. For a 0.30 by 0.30 section with all extents 0.15, code 2 gives (-0.15, 0.15), which
    // leaves the bottom-right corner on the plan point.
    static const int8_t tabla[9][2] = {
        {0, 0}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {0, 2}, {-1, 0}, {0, -2}, {1, 0},
    };
    *dx = *dy = 0.0;
    if (f < 0 || f > 8) {
        ERROR_INTERNO();
        return;
    }
    // x: 1 takes L, -1 takes -R; y: 2 takes B, -2 takes -T.
    *dx = tabla[f][0] > 0 ? L : tabla[f][0] < 0 ? -R : 0.0;
    *dy = tabla[f][1] > 0 ? B : tabla[f][1] < 0 ? -T : 0.0;
}

// giro is in radians and positive anticlockwise: a quarter turn takes local (1, 0) to (x0, y0 +
// 1).
static void gira(double x0, double y0, double giro, double u, double v, double *x, double *y)
{
    double c = std::cos(giro), s = std::sin(giro);
    *x = x0 + u * c - v * s;
    *y = y0 + u * s + v * c;
}

void obra_centro_pilar_planta(const obra_t *obra, uint16_t i, uint16_t planta, double *x, double *y)
{
    const pilar_t *p = pilar_de(obra, i);
    *x = *y = 0.0;
    if (p == NULL) return;
    double L, R, B, T, dx, dy, px, py;
    uint16_t k = obra_indice_planta_pilar(p, planta);
    if (k >= p->numPlantas) return;
    // The extents are those of the section without its plate, so the reference centre of a steel
    // column does not depend on the plate.
    obra_extension_planta_pilar(obra, &p->planta[k], &L, &R, &B, &T);
    obra_desplazamiento_fijacion(p->fijacion, L, R, B, T, &dx, &dy);
    cota_xy_punto(p->punto, &obra->puntos->PunBase, &px, &py);
    // The fixing offset and the displacements are added in the column's own axes and turned
    // together, so a displacement follows the column when giro changes.
    gira(px, py, p->giro, dx + p->desplazamiento_x, dy + p->desplazamiento_y, x, y);
}

void obra_centro_geometrico_pilar_planta(const obra_t *obra, uint16_t i, uint16_t planta, BOOL con_placa, double *x,
                                         double *y)
{
    ASERTO(x != NULL && y != NULL);
    double x0, y0, L, R, B, T;
    obra_centro_pilar_planta(obra, i, planta, &x0, &y0);
    obra_extension_pilar(obra, i, planta, con_placa, &L, &R, &B, &T);
    const pilar_t *p = pilar_de(obra, i);
    // The middle of the box lies half the difference of opposite extents from the reference
    // centre: with L 0.10 and R 0.30 it is 0.10 towards R. With con_placa the box is that of the
    // plate at a steel start.
    gira(x0, y0, p != NULL ? p->giro : 0.0, (R - L) / 2, (T - B) / 2, x, y);
}

static void esquinas(double x0, double y0, double giro, double L, double R, double B, double T, double x[4], double y[4])
{
    const double u[4] = {-L, R, R, -L}, v[4] = {-B, -B, T, T};
    for (int k = 0; k < 4; k++) gira(x0, y0, giro, u[k], v[k], &x[k], &y[k]);
}

void obra_esquinas_extension(const obra_t *obra, const planta_pilar_t *s, double x0, double y0, double giro, double x[4],
                             double y[4])
{
    ASERTO(x != NULL && y != NULL);
    double L, R, B, T;
    obra_extension_planta_pilar(obra, s, &L, &R, &B, &T);
    esquinas(x0, y0, giro, L, R, B, T, x, y);
}

void obra_esquinas_pilar_planta(const obra_t *obra, uint16_t i, uint16_t planta, double x[4], double y[4])
{
    const pilar_t *p = pilar_de(obra, i);
    // When the column or the floor is out of range, x and y keep what the caller had in them.
    if (p == NULL) return;
    double x0, y0;
    obra_centro_pilar_planta(obra, i, planta, &x0, &y0);
    uint16_t k = obra_indice_planta_pilar(p, planta);
    if (k >= p->numPlantas) return;
    // The first storey of a steel column is outlined by its plate, the others by their section,
    // all about the same reference centre.
    if (k == 0 && es_metalico(p)) {
        double L, R, B, T;
        obra_extension_pilar(obra, i, planta, CIERTO, &L, &R, &B, &T);
        esquinas(x0, y0, p->giro, L, R, B, T, x, y);
    } else {
        obra_esquinas_extension(obra, &p->planta[k], x0, y0, p->giro, x, y);
    }
}

// ---------------------------------------------------------------- labels

static double limita(double f) { return f < -1.0 ? -1.0 : f > 1.0 ? 1.0 : f; }

static double local_de_factor(double f, double menos, double mas)
{
    // t is the part of f within -1..1 and scales the extent; the rest is added in metres. With mas
    // 0.15, factor 0.5 gives 0.075 and 1.01 gives 0.15 + 0.01 = 0.16.
    double t = limita(f);
    return (f - t) + t * (t >= 0 ? mas : menos);
}

// The inverse on one axis; a side of no extent gives factor 0.
static double factor_de_local(double u, double menos, double mas)
{
    double t;
    if (u < -menos)
        t = -1.0;
    else if (u > mas)
        t = 1.0;
    else if (u >= 0)
        t = mas > 0 ? u / mas : 0.0;
    else
        t = menos > 0 ? u / menos : 0.0;
    // This is (u - t * extent) + t, the distance beyond the edge plus the scaled part. With mas
    // 0.15, u = 0.16 has t = 1 and gives 0.16 + 0.85 = 1.01, which local_de_factor turns back into
    // 0.16.
    return t >= 0 ? u - t * (mas - 1) : u - t * (menos - 1);
}

void obra_posicion_rotulo(double x0, double y0, double giro, double L, double R, double B, double T, double fx, double fy,
                          double *x, double *y)
{
    gira(x0, y0, giro, local_de_factor(fx, L, R), local_de_factor(fy, B, T), x, y);
}

void obra_factores_rotulo(double x0, double y0, double giro, double L, double R, double B, double T, double x, double y,
                          double *fx, double *fy)
{
    double c = std::cos(giro), s = std::sin(giro);
    double dx = x - x0, dy = y - y0;
    // This undoes the turn of gira by projecting the offset on the column's axes, so the factors
    // do not depend on giro.
    double u = dx * c + dy * s, v = -dx * s + dy * c;
    *fx = factor_de_local(u, L, R);
    *fy = factor_de_local(v, B, T);
}

static BOOL datos_rotulo(const obra_t *obra, uint16_t pil, double margen, double *x0, double *y0, double e[4], double *giro)
{
    const pilar_t *p = pilar_de(obra, pil);
    if (p == NULL || p->numPlantas == 0) return FALSO;
    ASERTO(p->gpi == 0 || p->cimentacion_o_apeo == 'C');
    obra_extension_pilar(obra, pil, p->primeraPlanta, CIERTO, &e[0], &e[1], &e[2], &e[3]);
    obra_centro_pilar_planta(obra, pil, p->primeraPlanta, x0, y0);
    // The margin widens only the L and T sides. Position and factors both pass through here, so
    // they are inverse to each other only when called with the same margen.
    e[0] += margen;
    e[3] += margen;
    *giro = p->giro;
    return CIERTO;
}

void obra_posicion_rotulo_pilar(const obra_t *obra, uint16_t pil, double fx, double fy, double margen, double *x, double *y)
{
    double x0, y0, e[4], giro;
    *x = *y = 0.0;
    if (!datos_rotulo(obra, pil, margen, &x0, &y0, e, &giro)) return;
    obra_posicion_rotulo(x0, y0, giro, e[0], e[1], e[2], e[3], fx, fy, x, y);
}

void obra_factores_rotulo_pilar(const obra_t *obra, uint16_t pil, double x, double y, double margen, double *fx, double *fy)
{
    double x0, y0, e[4], giro;
    *fx = *fy = 0.0;
    if (!datos_rotulo(obra, pil, margen, &x0, &y0, e, &giro)) return;
    obra_factores_rotulo(x0, y0, giro, e[0], e[1], e[2], e[3], x, y, fx, fy);
}

// ---------------------------------------------------------------- spans

int32_t obra_tipo_tramo(uint16_t i, uint16_t n, double inf, double sup)
{
    // The order of the tests matters: the marker is looked for only once both levels are equal. Of
    // three spans with equal, assigned levels, the one at index 2 is TRAMO_PILAR_ULTIMO and those
    // before it are TRAMO_PILAR_FICTICIO.
    if (!SON_IGUALES(inf, sup)) return TRAMO_PILAR_DISTINTO;
    if (SON_IGUALES(inf, TRAMO_COTA_SIN_ASIGNAR)) return TRAMO_PILAR_SIN_ASIGNAR;
    return i + 1 == n ? TRAMO_PILAR_ULTIMO : TRAMO_PILAR_FICTICIO;
}

void obra_asigna_tipos_tramos(tramos_pilar_t *t, BOOL comprobar)
{
    for (uint16_t i = 0; i < t->numTramos; i++) {
        tramo_pilar_t *r = &t->tramo[i];
        // Types are expected to be unassigned on entry, so this is a single pass over fresh spans
        // and not a way to refresh types already set.
        ASERTO(r->tipo_tramo == TRAMO_PILAR_SIN_ASIGNAR);
        r->tipo_tramo = obra_tipo_tramo(i, t->numTramos, r->cota_inferior, r->cota_superior);
        if (comprobar) ASERTO(r->tipo_tramo != TRAMO_PILAR_FICTICIO);
    }
}

void obra_asigna_tipos_tramo_pilares(obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        ASERTO(p->tipo_tramo_apoyo_gpi == TRAMO_PILAR_SIN_ASIGNAR);
        // The support is classed as span 0 of 1, so it is its own last span and cannot come out as
        // TRAMO_PILAR_FICTICIO.
        p->tipo_tramo_apoyo_gpi = obra_tipo_tramo(0, 1, p->cota_inf_apoyo_gpi, p->cota_sup_apoyo_gpi);
        ASERTO(p->tipo_tramo_apoyo_gpi != TRAMO_PILAR_FICTICIO);
        obra_asigna_tipos_tramos(&p->tramos_gpi, CIERTO);
        // Fictitious spans are accepted within the storeys, unlike in tramos_gpi, hence FALSO.
        for (uint16_t k = 0; k < p->numPlantas; k++) obra_asigna_tipos_tramos(&p->planta[k].tramos, FALSO);
    }
}

// ---------------------------------------------------------------- design data of the start

descr_perfil_t *obra_armado_pilar(const pilar_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL || p->numPlantas == 0 || p->planta == NULL) return NULL;
    const planta_pilar_t *s = &p->planta[0];
    // A storey without a result is an ordinary state and gives NULL quietly, whereas a result
    // without spans breaks the assertion below.
    if (s->result == NULL) return NULL;
    ASERTO_PUNTERO(s->pieza);
    ASERTO(s->result->numTramos > 0 && s->result->tramo != NULL);
    if (s->pieza == NULL || s->result->numTramos == 0 || s->result->tramo == NULL) return NULL;
    const tramo_result_t *r = &s->result->tramo[0];
    int tipo = descpiez_tipo(s->pieza);
    ASERTO(r->tipoPil == tipo);
    if (tipo != DESCPIEZ_METALICA || r->tipoPil != DESCPIEZ_METALICA) return NULL;
    // A sufficient design holds its member, an insufficient one none.
    ASERTO((r->rm.perfil == NULL) == (r->insuficiente != FALSO));
    // The pointer is the one the span result holds, not a copy, so the caller must not free it.
    return r->insuficiente ? NULL : r->rm.perfil;
}

uint16_t obra_indice_hormigon_arranque_pilar(const obra_t *obra, const pilar_t *p)
{
    ASERTO_PUNTERO(p->calc);
    // Without calculation data the modulus counts as 0, which selects horm_forjados.
    double k = p->calc != NULL ? p->calc->modulo_balasto_base : 0.0;
    ASERTO(k >= 0.0);
    return k > 0.0 ? obra->horm_forjados_cimentacion.indice : obra->horm_forjados.indice;
}
