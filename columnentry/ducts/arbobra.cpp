// arbobra.cpp - the duct installation built from the job (arbobra.h).
#include "arbobra.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cotas.h"
#include "dlginfo.h"
#include "entestad.h"
#include "diamequi.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "odib.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "arbobra.cpp (ENTPIL2)"

// The job's duct options by name.
#define OPC_ALTO_LIMITE 0
// These names index opc_conductos.valor. This one scales the pressure regained when the air slows
// down, in arbobra_calcula_caudales_perdidas.
#define OPC_COEF_RECUPERACION 1
// Speed limit of branches that feed others; the next one is for branches without children.
#define OPC_VEL_MAX_PRINCIPAL 2
#define OPC_VEL_MAX_TERMINAL 3
#define OPC_LADO_INICIAL 5
#define OPC_RELACION_MAX 6
#define TIP_COND_RUGOSO 1

// Expands the message key into a heap text and frees it after the box closes. The text goes in as
// an argument of "%s", not as the format, so a percent sign in it is printed as it is.
static void error_mensaje(const char *clave)
{
    char *t = msg_expande(clave);
    di_DlogError("%s", 0, t);
    cad_libera(t);
}

// Every node of a tree, parents before children, children in array order.
static std::vector<cond_arbol_t *> preorden(cond_arbol_t *raiz)
{
    // Uses its own stack instead of recursion. The order matters to the callers: read forwards, a
    // parent's speed is ready before its children need it; read backwards, the children's flows
    // are ready before the parent adds them.
    std::vector<cond_arbol_t *> lista, pila{raiz};
    while (!pila.empty()) {
        cond_arbol_t *a = pila.back();
        pila.pop_back();
        lista.push_back(a);
        // Pushed last to first so that the first child is popped first: children A, B go in as B,
        // A, and A's whole subtree comes out before B.
        for (uint16_t i = a->numArboles; i-- > 0;) pila.push_back(a->arbol[i]);
    }
    return lista;
}

// ---------------------------------------------------------------- typed values

void arbobra_elemento_de_valor(int32_t tipo, const void *valor, cond_elemento_t *e)
{
    // Clears the whole element first, so the data not used by the given type read as zero.
    memset(e, 0, sizeof *e);
    const valor_tipado_t *v = (const valor_tipado_t *)valor;
    static const valor_tipado_t cero = {};
    // A missing value reads as all zeros; the type is still kept.
    if (v == NULL) v = &cero;
    switch (tipo) {
    case ELEM_VENTILADOR:
        e->datos.ventilador.modo = (int16_t)v->entero[0];
        e->datos.ventilador.caudal = v->real[0];
        break;
    case ELEM_DIFUSOR:
        e->datos.difusor.caudal = v->real[0];
        for (int k = 0; k < 5; k++) e->datos.difusor.entero[k] = v->entero[k];
        break;
    case ELEM_CODO: e->datos.codo.radio = v->real[0]; break;
    case ELEM_DERIVACION:
        // A branch-off shares the codo member with the elbow: the radius, plus valor2, which the
        // elbow leaves at zero.
        e->datos.codo.radio = v->real[0];
        e->datos.codo.valor2 = v->real[1];
        break;
    // An unknown type becomes ELEM_NINGUNO, so the element is left with one of the types handled
    // here.
    default: tipo = ELEM_NINGUNO; break;
    }
    e->tipo = (uint32_t)tipo;
}

void arbobra_valor_de_elemento(const cond_elemento_t *e, int32_t *tipo, void **valor)
{
    // The old value is freed before the new one is made, so *valor must be NULL or a heap block,
    // and the element must not lie inside it.
    mem_free(*valor);
    *valor = NULL;
    *tipo = 0;
    // An element of no type, or of one outside the four, leaves type 0 and a NULL value. This test
    // also means that the default case below can only be a branch-off.
    if (e->tipo < ELEM_VENTILADOR || e->tipo > ELEM_DERIVACION) return;
    valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
    switch (e->tipo) {
    case ELEM_VENTILADOR:
        // The mode goes in as its 16-bit pattern; the int16_t cast in arbobra_elemento_de_valor
        // brings a negative mode back.
        v->entero[0] = (uint16_t)e->datos.ventilador.modo;
        v->real[0] = e->datos.ventilador.caudal;
        break;
    case ELEM_DIFUSOR:
        v->real[0] = e->datos.difusor.caudal;
        for (int k = 0; k < 5; k++) v->entero[k] = e->datos.difusor.entero[k];
        break;
    case ELEM_CODO: v->real[0] = e->datos.codo.radio; break;
    default:
        v->real[0] = e->datos.codo.radio;
        v->real[1] = e->datos.codo.valor2;
        break;
    }
    *tipo = (int32_t)e->tipo;
    *valor = v;
}

// ---------------------------------------------------------------- building

static void rama_vacia(cond_rama_t *r)
{
    memset(r, 0, sizeof *r);
}

static void seccion_de_planta(const planta_conducto_t *p, cond_seccion_t *s)
{
    // A circular duct carries its diameter in ancho and has alto 0; arbobra_velocidad and the
    // sizing rely on this. valor[0] belongs to the lower end of the floor and valor[1] to the
    // upper one.
    s->tipoConductoVert = (uint32_t)p->tipo;
    s->ancho = p->dim[0];
    s->alto = p->tipo == COND_RECTANGULAR ? p->dim[1] : 0.0;
    arbobra_elemento_de_valor(p->valor[0].tipo, p->valor[0].valor, &s->elem_origen);
    arbobra_elemento_de_valor(p->valor[1].tipo, p->valor[1].valor, &s->elem_extremo);
}

static void seccion_de_horz(const cond_seccion_horz_t *h, cond_seccion_t *s, cond_posicion_t *pos)
{
    cond_seccion_horz_t defecto;
    // A segment without data takes the job's default section for this branch alone: nothing is
    // stored in the segment here. seccion_de_rama makes the record when something has to be
    // written.
    if (h == NULL) {
        obra_seccion_horz_defecto(&defecto);
        h = &defecto;
    }
    s->tipoConductoVert = (uint32_t)h->tipo;
    s->ancho = h->dim[0];
    s->alto = h->tipo == COND_RECTANGULAR ? h->dim[1] : 0.0;
    arbobra_elemento_de_valor(h->valor[0].tipo, h->valor[0].valor, &s->elem_origen);
    arbobra_elemento_de_valor(h->valor[1].tipo, h->valor[1].valor, &s->elem_extremo);
    pos->despl_horiz = h->dobles[0];
    pos->despl_vert = h->dobles[1];
    pos->tipo_ajuste = (uint32_t)h->entero_1;
}

// On CIERTO the caller owns the installation and must release it; on FALSO it has already been
// released and the user told. The job is not const because the geometry step may delete elements
// that no longer fit where they are.
BOOL arbobra_construye_instalacion(obra_t *obra, cond_instalacion_t *inst)
{
    cond_inicia_instalacion(inst);
    BOOL bien = CIERTO;
    for (uint16_t i = 0; i < obra->numConductosVert && bien; i++) {
        const conductoVert_t *c = &obra->conductoVert[i];
        for (uint16_t t = 0; t < c->numPlantas && bien; t++) {
            cond_rama_t r;
            rama_vacia(&r);
            // Floor t of a duct joins two consecutive levels at the same point: with primeraPlanta
            // 2 and 3 floors the branches are 2-3, 3-4 and 4-5.
            r.inic = cond_nudo(c->punto, (uint16_t)(c->primeraPlanta + t), CIERTO);
            r.final = cond_nudo(c->punto, (uint16_t)(c->primeraPlanta + t + 1), CIERTO);
            r.angulo = c->giro;
            seccion_de_planta(&c->planta[t], &r.seccion);
            r.posicion.despl_horiz = c->desplazamiento_x;
            r.posicion.despl_vert = c->desplazamiento_y;
            r.posicion.tipo_ajuste = (uint32_t)c->fijacion;
            bien = cond_anyade_rama(inst, &r);
        }
    }
    const geo_t *p = obra->puntos;
    for (uint16_t a = 0; p != NULL && a < p->numAsoc && bien; a++) {
        const cota_segs_t *segs = &p->SegAsoc[a];
        // The segments are drawn once for a range of levels, so each one gives a branch on every
        // level of the range, both ends included. All those branches share the segment's single
        // data record.
        for (uint32_t n = p->PunAsoc[a].primerNivel; n <= p->PunAsoc[a].ultimoNivel && bien; n++) {
            for (uint16_t s = 0; s < segs->numero && bien; s++) {
                const cota_seg_t *g = &segs->lista[s];
                cond_rama_t r;
                rama_vacia(&r);
                r.inic = cond_nudo(g->origen.ind, (uint16_t)n, g->origen.base);
                r.final = cond_nudo(g->extremo.ind, (uint16_t)n, g->extremo.base);
                seccion_de_horz((const cond_seccion_horz_t *)g->datos, &r.seccion, &r.posicion);
                bien = cond_anyade_rama(inst, &r);
            }
        }
    }
    if (!bien) {
        // Drops the branches added before the failure, so callers can simply return.
        cond_libera_instalacion(inst);
        error_mensaje("#215#");
        return FALSO;
    }
    // The geometry asserts a fan at the root of each tree, so an installation without all its fans
    // keeps zero lengths and angles from rama_vacia.
    if (cond_todos_con_ventilador(inst)) arbobra_calcula_geometria(inst, obra);
    return CIERTO;
}

// ---------------------------------------------------------------- geometry

uint16_t arbobra_asoc_de_nivel(const obra_t *obra, uint16_t nivel)
{
    const geo_t *p = obra->puntos;
    for (uint16_t a = 0; p != NULL && a < p->numAsoc; a++)
        if (p->PunAsoc[a].primerNivel <= nivel && nivel <= p->PunAsoc[a].ultimoNivel) return a;
    // USHRT_MAX means that no range holds the level; callers must test it before using the result
    // as an index.
    return USHRT_MAX;
}

void arbobra_posicion_nudo(cond_nudo_t nudo, const obra_t *obra, double *x, double *y, double *z)
{
    *x = *y = *z = 0.0;
    const geo_t *p = obra->puntos;
    // Base points are numbered apart from those of each range of levels, so the same number can
    // mean two places and the flag decides the list. A number outside its list leaves x and y at
    // 0. obra->puntos must exist.
    if (nudo.base) {
        if (nudo.nudo < p->PunBase.numero) cota_xy_punto(nudo.nudo, &p->PunBase, x, y);
    } else {
        const uint16_t a = arbobra_asoc_de_nivel(obra, nudo.nivel);
        ASERTO(a != USHRT_MAX);
        if (a != USHRT_MAX && nudo.nudo < p->PunAsoc[a].numero) cota_xy_punto(nudo.nudo, &p->PunAsoc[a], x, y);
    }
    if (p->z != NULL && nudo.nivel < p->numNiveles) *z = p->z[nudo.nivel];
}

double arbobra_angulo_origen(const cond_arbol_t *arbol)
{
    const cond_datos_tramo_t *d = &arbol->rama.datos_tramo;
    // longitud_y_angulos sets at most one of the two angles, so the one that is not zero is the
    // turn; 0 means straight on or a root.
    return d->ang_horiz_origen != 0.0 ? d->ang_horiz_origen : d->ang_vert_origen;
}

static double direccion(double dx, double dy)
{
    double a = std::atan2(dy, dx);
    // atan2 gives -pi to pi; shifting the negative half leaves headings from 0 up to 2 pi.
    if (a < 0.0) a += 2.0 * M_PI;
    return a;
}

static void longitud_y_angulos(cond_arbol_t *a, const obra_t *obra)
{
    double x1, y1, z1, x2, y2, z2;
    arbobra_posicion_nudo(a->rama.inic, obra, &x1, &y1, &z1);
    arbobra_posicion_nudo(a->rama.final, obra, &x2, &y2, &z2);
    cond_datos_tramo_t *d = &a->rama.datos_tramo;
    d->longitud = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
    d->ang_horiz_origen = d->ang_vert_origen = 0.0;
    // A root has no branch before it to turn from, so both angles stay 0.
    if (a->padre == NULL) return;
    ASERTO(cond_mismo_nudo(a->padre->rama.final, a->rama.inic));
    double x0, y0, z0;
    arbobra_posicion_nudo(a->padre->rama.inic, obra, &x0, &y0, &z0);
    // Both the parent and this branch change level: vertical after vertical counts as straight.
    if (z0 != z1 && z1 != z2) return;
    // Exactly one of the two is vertical here, so the turn is a right angle whatever the plan
    // direction. Past this point both are horizontal.
    if (z0 != z2) {
        d->ang_vert_origen = M_PI / 2.0;
        return;
    }
    double g = direccion(x2 - x1, y2 - y1) - direccion(x1 - x0, y1 - y0);
    // Brings the turn back to the range -pi to pi. From heading 350 to heading 10 degrees the
    // difference is -340, which becomes a turn of 20.
    if (g > M_PI) g -= 2.0 * M_PI;
    if (g < -M_PI) g += 2.0 * M_PI;
    d->ang_horiz_origen = g;
}

static void pon_junta(cond_elemento_t *e, uint32_t tipo)
{
    // An element already of this type keeps its radius and proportions; the defaults below go just
    // to a new joint. The change is made in the branch, not in the job's record.
    if (e->tipo == tipo) return;
    memset(e, 0, sizeof *e);
    e->tipo = tipo;
    e->datos.codo.radio = 0.1;
    if (tipo == ELEM_DERIVACION) e->datos.codo.valor2 = 0.25;
}

// Makes the elements at both ends agree with the shape of the tree. It reads the turn angles of
// the children, so those must be calculated first. Elements removed because the branch is no
// longer a root or a leaf are also removed from the job.
static void elementos(cond_arbol_t *a, obra_t *obra)
{
    cond_seccion_t *s = &a->rama.seccion;
    if (s->elem_origen.tipo == ELEM_VENTILADOR) {
        ASERTO(a->padre == NULL);
    } else if (s->elem_origen.tipo != ELEM_NINGUNO && a->padre != NULL) {
        s->elem_origen.tipo = ELEM_NINGUNO;
        // The element was cleared above, so this call frees the stored value and leaves the job's
        // record with type 0.
        arbobra_graba_elemento(a, CIERTO, obra);
    }
    if (a->numArboles == 0) {
        // An end with nothing after it can hold a diffuser or nothing; an elbow or branch-off left
        // from an earlier layout goes.
        if (s->elem_extremo.tipo != ELEM_DIFUSOR && s->elem_extremo.tipo != ELEM_NINGUNO) {
            s->elem_extremo.tipo = ELEM_NINGUNO;
            arbobra_graba_elemento(a, FALSO, obra);
        }
        return;
    }
    // The opposite case: the air goes on from here, so a diffuser cannot stay.
    if (s->elem_extremo.tipo == ELEM_DIFUSOR) {
        s->elem_extremo.tipo = ELEM_NINGUNO;
        arbobra_graba_elemento(a, FALSO, obra);
    }
    if (a->numArboles == 1) {
        if (std::fabs(arbobra_angulo_origen(a->arbol[0])) > ARBOBRA_TOLERANCIA) pon_junta(&s->elem_extremo, ELEM_CODO);
        else s->elem_extremo.tipo = ELEM_NINGUNO;
    } else if (a->numArboles == 2) {
        const double x = arbobra_angulo_origen(a->arbol[0]), y = arbobra_angulo_origen(a->arbol[1]);
        // A branch-off needs one child going straight on and the other turning: angles 0 and 1.57
        // qualify, 1.57 and -1.57 do not and get no joint element.
        if ((std::fabs(x) < ARBOBRA_TOLERANCIA && y != 0.0) || (x != 0.0 && std::fabs(y) < ARBOBRA_TOLERANCIA))
            pon_junta(&s->elem_extremo, ELEM_DERIVACION);
        else
            s->elem_extremo.tipo = ELEM_NINGUNO;
    } else {
        s->elem_extremo.tipo = ELEM_NINGUNO;
    }
}

void arbobra_calcula_geometria(cond_instalacion_t *inst, obra_t *obra)
{
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        ASERTO(inst->arbol[i]->rama.seccion.elem_origen.tipo == ELEM_VENTILADOR);
        const std::vector<cond_arbol_t *> nodos = preorden(inst->arbol[i]);
        // Two full passes: preorden visits a parent before its children, and elementos on the
        // parent needs the children's angles already set.
        for (cond_arbol_t *a : nodos) longitud_y_angulos(a, obra);
        for (cond_arbol_t *a : nodos) elementos(a, obra);
    }
}

// The segment list and index of a horizontal branch; FALSO when missing.
static BOOL segmento_de_rama(const cond_rama_t *r, const obra_t *obra, cota_seg_t **seg, BOOL *al_reves)
{
    const uint16_t a = arbobra_asoc_de_nivel(obra, r->inic.nivel);
    if (a == USHRT_MAX) return FALSO;
    cota_segs_t *segs = &obra->puntos->SegAsoc[a];
    const cota_ref_t i = cota_ref(r->inic.nudo, r->inic.base), f = cota_ref(r->final.nudo, r->final.base);
    uint16_t k = 0;
    for (; k < segs->numero; k++) {
        const cota_seg_t *g = &segs->lista[k];
        // A branch may run against the direction in which the segment was drawn, so both orders
        // are compared. The caller needs al_reves to know which stored end is the branch's origin.
        if (cota_mismo_punto(g->origen, i) && cota_mismo_punto(g->extremo, f)) {
            *al_reves = FALSO;
            break;
        }
        if (cota_mismo_punto(g->origen, f) && cota_mismo_punto(g->extremo, i)) {
            *al_reves = CIERTO;
            break;
        }
    }
    ASERTO_TEXTO(k < segs->numero, "i < segmentos->numero");
    // Repeats the asserted condition so that a missing segment ends the search with FALSO and *seg
    // is not set.
    if (k >= segs->numero) return FALSO;
    *seg = &segs->lista[k];
    return CIERTO;
}

// The section record of a horizontal branch's segment, made with the job's
// defaults where the segment has none; NULL when the segment is missing.
static cond_seccion_horz_t *seccion_de_rama(const cond_rama_t *r, const obra_t *obra, BOOL *al_reves)
{
    cota_seg_t *g = NULL;
    if (!segmento_de_rama(r, obra, &g, al_reves)) return NULL;
    // The new record hangs from the segment and stays in the job after the call. It serves all the
    // levels of the range, so what is written for a branch on one floor holds for the others too.
    if (g->datos == NULL) {
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(h);
        g->datos = h;
    }
    return (cond_seccion_horz_t *)g->datos;
}

// The vertical duct floor of a vertical branch; FALSO when missing.
static BOOL planta_de_rama(const cond_rama_t *r, const obra_t *obra, planta_conducto_t **pl, BOOL *al_reves)
{
    uint16_t i = 0;
    // The duct is found by its point number alone, taken from the origin; both ends of a vertical
    // branch have the same one.
    for (; i < obra->numConductosVert; i++)
        if (obra->conductoVert[i].punto == r->inic.nudo) break;
    ASERTO_TEXTO(i < obra->numConductosVert, "i < obra->numConductosVert");
    if (i >= obra->numConductosVert) return FALSO;
    const conductoVert_t *c = &obra->conductoVert[i];
    *al_reves = r->final.nivel == r->inic.nivel + 1 ? FALSO : CIERTO;
    // The floor is counted from the lower of the two levels. With primeraPlanta 2, a branch from 5
    // down to 4 is reversed and gives 4 - 2 = 2, the third floor. Working in int lets a level
    // below the duct come out negative and be refused.
    const int tramo = (int)(*al_reves ? r->final.nivel : r->inic.nivel) - (int)c->primeraPlanta;
    ASERTO_TEXTO(tramo >= 0 && tramo < c->numPlantas, "tramo < obra->conductoVert[i].numPlantas");
    if (tramo < 0 || tramo >= c->numPlantas) return FALSO;
    *pl = &c->planta[tramo];
    return CIERTO;
}

void arbobra_graba_elemento(const cond_arbol_t *arbol, BOOL en_origen, obra_t *obra)
{
    const cond_rama_t *r = &arbol->rama;
    const cond_elemento_t *e = en_origen ? &r->seccion.elem_origen : &r->seccion.elem_extremo;
    BOOL al_reves = FALSO;
    if (r->inic.nivel == r->final.nivel) {
        cond_seccion_horz_t *h = seccion_de_rama(r, obra, &al_reves);
        if (h == NULL) return;
        // Slot 0 is the stored origin. Both flags must be exactly CIERTO or FALSO: origin of a
        // forward branch gives 0, origin of a reversed one 1, end of a reversed one 0.
        const int k = (en_origen != al_reves) ? 0 : 1;
        arbobra_valor_de_elemento(e, &h->valor[k].tipo, &h->valor[k].valor);
    } else {
        planta_conducto_t *pl = NULL;
        if (!planta_de_rama(r, obra, &pl, &al_reves)) return;
        const int k = (en_origen != al_reves) ? 0 : 1;
        arbobra_valor_de_elemento(e, &pl->valor[k].tipo, &pl->valor[k].valor);
    }
}

// Tells whether the tree also passes through the same point on another level of the node's group.
// Those levels share one set of records, so an element put on one floor would show on the others.
BOOL arbobra_nudo_repetido_en_grupo(cond_nudo_t nudo, cond_arbol_t *arbol, const obra_t *obra)
{
    if (nudo.nivel == 0) return FALSO;
    const uint16_t a = arbobra_asoc_de_nivel(obra, nudo.nivel);
    // Range a belongs to grupo[a - 1], so range 0 has no group and cannot repeat.
    if (a == USHRT_MAX || a == 0 || a > obra->numGrupos) return FALSO;
    if (obra->grupo[a - 1].numPlantas < 2) return FALSO;
    const cota_puntos_t *pa = &obra->puntos->PunAsoc[a];
    ASERTO(obra->grupo[a - 1].numPlantas == pa->ultimoNivel - pa->primerNivel + 1);
    BOOL repetido = FALSO;
    for (uint32_t n = pa->primerNivel; n <= pa->ultimoNivel; n++) {
        const cond_nudo_t otro = cond_nudo(nudo.nudo, (uint16_t)n, nudo.base);
        const BOOL esta = cond_busca_rama_nudo(otro, arbol) != NULL ? CIERTO : FALSO;
        // The node asked about is expected in the tree but does not count as a repetition: in a
        // group of levels 2 to 4, a node on 3 is repeated if 2 or 4 is there.
        if (n == nudo.nivel) ASERTO(esta);
        else if (esta) repetido = CIERTO;
    }
    return repetido;
}

// ---------------------------------------------------------------- picking

static BOOL candidato(cond_nudo_t n, const cond_elemento_t *e, BOOL filtrar, uint32_t tipo, double px, double py,
                      cond_arbol_t *arbol, const obra_t *obra, arbobra_proyecta_t proyecta, double *dist2,
                      cond_nudo_t *cercano, BOOL repetidos)
{
    // One test for all the searches: element type if filtering, then repetition in the group, then
    // distance on the projected view. With repetidos set, repeated nodes are skipped, not looked
    // for.
    if (filtrar && e->tipo != tipo) return FALSO;
    if (repetidos && arbobra_nudo_repetido_en_grupo(n, cond_raiz(arbol), obra)) return FALSO;
    double u, v;
    proyecta(n, obra, &u, &v);
    const double d = (u - px) * (u - px) + (v - py) * (v - py);
    // *dist2 goes in as the limit and comes out as the new best, so a caller can chain trees and
    // keep the nearest of all. On a tie the first node stays, and a refused node leaves both
    // outputs untouched.
    if (!(d < *dist2)) return FALSO;
    *dist2 = d;
    *cercano = n;
    return CIERTO;
}

BOOL arbobra_raiz_mas_cercana(BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                              const obra_t *obra, arbobra_proyecta_t proyecta, double *dist2, cond_nudo_t *nudo,
                              BOOL repetidos)
{
    ASERTO(arbol->padre == NULL);
    return candidato(arbol->rama.inic, &arbol->rama.seccion.elem_origen, filtrar, tipo, px, py, arbol, obra, proyecta,
                     dist2, nudo, repetidos);
}

static BOOL finales(BOOL solo_hojas, BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                    const obra_t *obra, arbobra_proyecta_t proyecta, double *dist2, cond_nudo_t *nudo, BOOL repetidos)
{
    BOOL hallado = FALSO;
    for (cond_arbol_t *a : preorden(arbol)) {
        // Branch ends only: the root's origin is not looked at here, arbobra_raiz_mas_cercana does
        // that. Because each hit narrows *dist2, the last one found is the nearest.
        if (solo_hojas && a->numArboles != 0) continue;
        if (candidato(a->rama.final, &a->rama.seccion.elem_extremo, filtrar, tipo, px, py, arbol, obra, proyecta,
                      dist2, nudo, repetidos))
            hallado = CIERTO;
    }
    return hallado;
}

BOOL arbobra_hoja_mas_cercana(BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                              const obra_t *obra, arbobra_proyecta_t proyecta, double *dist2, cond_nudo_t *nudo,
                              BOOL repetidos)
{
    return finales(CIERTO, filtrar, tipo, px, py, arbol, obra, proyecta, dist2, nudo, repetidos);
}

BOOL arbobra_final_mas_cercano(BOOL filtrar, uint32_t tipo, double px, double py, cond_arbol_t *arbol,
                               const obra_t *obra, arbobra_proyecta_t proyecta, double *dist2, cond_nudo_t *nudo,
                               BOOL repetidos)
{
    return finales(FALSO, filtrar, tipo, px, py, arbol, obra, proyecta, dist2, nudo, repetidos);
}

// ---------------------------------------------------------------- flows and losses

BOOL arbobra_instalacion_completa(const cond_instalacion_t *inst)
{
    // An empty installation counts as incomplete, so the calculation always has at least one tree
    // with its fan and diffusers.
    if (inst->numArboles == 0) return FALSO;
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        const cond_arbol_t *a = inst->arbol[i];
        if (a->rama.seccion.elem_origen.tipo != ELEM_VENTILADOR || !cond_hojas_con_difusor(a)) return FALSO;
    }
    return CIERTO;
}

BOOL arbobra_instalacion_calculada(obra_t *obra, cond_instalacion_t *inst)
{
    // Each step that fails shows its own message. The builder releases what it made, while the two
    // checks below release here; only on CIERTO does the caller have an installation to free.
    if (!arbobra_construye_instalacion(obra, inst)) return FALSO;
    if (!arbobra_instalacion_completa(inst)) {
        error_mensaje("#216#");
        cond_libera_instalacion(inst);
        return FALSO;
    }
    if (!arbobra_calcula_caudales_perdidas(inst, obra)) {
        cond_libera_instalacion(inst);
        return FALSO;
    }
    return CIERTO;
}

double arbobra_velocidad(const cond_seccion_t *s, double caudal)
{
    const double area = s->tipoConductoVert == COND_RECTANGULAR ? s->ancho * s->alto : M_PI * s->ancho * s->ancho / 4.0;
    // The flow is per hour and the speed per second: 1800 through 0.40 x 0.25 gives 1800 / (0.1 *
    // 3600) = 5.
    return caudal / (area * 3600.0);
}

double arbobra_diametro_equivalente(const cond_seccion_t *s)
{
    if (s->tipoConductoVert == COND_CIRCULAR) return s->ancho;
    ASERTO(s->tipoConductoVert == COND_RECTANGULAR);
    return diamequi_diametro(s->ancho, s->alto);
}

double arbobra_rozamiento_unitario(double caudal, double De, int32_t tipo)
{
    ASERTO_TEXTO(tipo == TIP_COND_CHAPA || tipo == TIP_COND_RUGOSO, "obra->opc_conductos.tipo == TIP_COND_CHAPA");
    // Loss per unit of length, with the diameter turned into millimetres. Twice the flow
    // multiplies it by about 3.8, and twice the diameter divides it by about 35.
    const double R = 550000.0 * std::pow(caudal, 1.924) / std::pow(1000.0 * De, 5.129);
    return tipo == TIP_COND_RUGOSO ? R * 1.6 : R;
}

double arbobra_longitud_equivalente(double a, double b, double r, double theta)
{
    const double A = 1000.0 * a, B = 1000.0 * b, Rr = 1000.0 * r;
    // The sides and radius work in millimetres and the result returns in metres. The 2 / pi factor
    // makes the formula whole for a right angle and half for 45 degrees; the absolute value makes
    // left and right turns cost the same.
    return (2.0 / M_PI) / 1000.0 * std::fabs(theta) *
           (A * std::pow(33.0 / A + 0.165, -2.13 * std::pow(B / A, 0.126)) - (Rr + A));
}

// Leaf flows summed towards the root (children after parents in nodos).
static double suma_caudales(const std::vector<cond_arbol_t *> &nodos)
{
    // Goes through the list backwards, so each node finds its children's sums done: leaves of 100
    // and 150 give 250 in their parent. The first node is the root, whose flow is the total
    // returned.
    for (size_t k = nodos.size(); k-- > 0;) {
        cond_arbol_t *a = nodos[k];
        if (a->numArboles == 0) {
            ASERTO(a->rama.seccion.elem_extremo.tipo == ELEM_DIFUSOR);
            a->rama.datos_tramo.caudal = a->rama.seccion.elem_extremo.datos.difusor.caudal;
        } else {
            double q = 0.0;
            for (uint16_t i = 0; i < a->numArboles; i++) q += a->arbol[i]->rama.datos_tramo.caudal;
            a->rama.datos_tramo.caudal = q;
        }
    }
    return nodos.empty() ? 0.0 : nodos[0]->rama.datos_tramo.caudal;
}

BOOL arbobra_calcula_caudales_perdidas(cond_instalacion_t *inst, obra_t *obra)
{
    const opc_conductos_t *opc = &obra->opc_conductos;
    std::vector<std::vector<cond_arbol_t *>> arboles;
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        ASERTO(inst->arbol[i]->rama.seccion.elem_origen.tipo == ELEM_VENTILADOR);
        arboles.push_back(preorden(inst->arbol[i]));
        // All trees are checked before any loss is worked out. The total divides the fan's flow
        // below, so zero, negative and NaN totals all stop here.
        if (!(suma_caudales(arboles.back()) > 0.0)) {
            error_mensaje("#4310#");
            return FALSO;
        }
    }
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        const std::vector<cond_arbol_t *> &nodos = arboles[i];
        for (cond_arbol_t *a : nodos) longitud_y_angulos(a, obra);
        // Shares the fan's flow in proportion to the diffusers: a fan of 1000 over diffusers
        // adding up to 800 gives 1.25, and a diffuser of 200 gets 250. It is taken before the loop
        // because the root's own flow is scaled there. Calling the function again does not scale
        // twice, since the flows are summed afresh.
        const double k = inst->arbol[i]->rama.seccion.elem_origen.datos.ventilador.caudal / nodos[0]->rama.datos_tramo.caudal;
        for (cond_arbol_t *a : nodos) {
            cond_rama_t *r = &a->rama;
            cond_datos_tramo_t *d = &r->datos_tramo;
            d->caudal *= k;
            const double De = arbobra_diametro_equivalente(&r->seccion);
            d->velocidad = arbobra_velocidad(&r->seccion, d->caudal);
            const double R = arbobra_rozamiento_unitario(d->caudal, De, opc->tipo);
            d->perdida_rozamiento = R * d->longitud;
            double Le = 0.0;
            if (d->ang_horiz_origen != 0.0 || d->ang_vert_origen != 0.0) {
                // The joint is stored at the end of the parent, not in this branch. When the
                // parent has none there, the turn still counts, with the radius pon_junta gives to
                // a new joint.
                double radio = 0.1;
                if (a->padre != NULL) {
                    const cond_elemento_t *e = &a->padre->rama.seccion.elem_extremo;
                    if (e->tipo == ELEM_CODO || e->tipo == ELEM_DERIVACION) radio = e->datos.codo.radio;
                }
                double lado_a = r->seccion.ancho, lado_b = r->seccion.alto;
                if (r->seccion.tipoConductoVert == COND_CIRCULAR) {
                    lado_a = lado_b = r->seccion.ancho;
                } else if (d->ang_horiz_origen != 0.0) {
                    ASERTO_TEXTO(d->ang_vert_origen == 0., "arbol->rama.datos_tramo.ang_vert_origen == 0.");
                } else {
                    // A vertical turn bends the duct across its height, so the sides change
                    // places; a horizontal one bends it across its width.
                    lado_a = r->seccion.alto;
                    lado_b = r->seccion.ancho;
                }
                Le = arbobra_longitud_equivalente(lado_a, lado_b, radio, arbobra_angulo_origen(a));
            }
            d->perdida_singular = R * Le;
            d->recuperacion = 0.0;
            const double V = d->velocidad, c = 0.0625 * opc->valor[OPC_COEF_RECUPERACION];
            if (a->padre != NULL) {
                // Already the parent's new speed, because parents come first in the list.
                const double Vp = a->padre->rama.datos_tramo.velocidad;
                // Slowing down gives pressure back and speeding up costs it. With a coefficient of
                // 0.75, c is 0.046875, and going from 6 to 4 takes off (36 - 16) * c = 0.9375, so
                // this loss can come out negative.
                d->perdida_singular -= (Vp * Vp - V * V) * c;
            }
            // At a terminal branch the whole speed term is kept as a negative value, apart from
            // the losses.
            if (a->numArboles == 0) d->recuperacion -= V * V * c;
        }
    }
    return CIERTO;
}

// ---------------------------------------------------------------- sizing

// Writes the sizes of the branch's section into the job's record, each
// side the larger of the stored and the new one.
static void graba_seccion(const cond_rama_t *r, obra_t *obra)
{
    BOOL al_reves = FALSO;
    int32_t tipo = 0;
    double *dim = NULL;
    if (r->inic.nivel == r->final.nivel) {
        cond_seccion_horz_t *h = seccion_de_rama(r, obra, &al_reves);
        if (h == NULL) return;
        tipo = h->tipo;
        dim = h->dim;
    } else {
        planta_conducto_t *pl = NULL;
        if (!planta_de_rama(r, obra, &pl, &al_reves)) return;
        tipo = pl->tipo;
        dim = pl->dim;
    }
    // The sizes mean different things in each shape, so nothing is written when the record's shape
    // is not the branch's.
    ASERTO((uint32_t)tipo == r->seccion.tipoConductoVert);
    if ((uint32_t)tipo != r->seccion.tipoConductoVert) return;
    // The same segment serves several floors, and each branch writes here in turn; taking the
    // larger keeps the size needed by the floor with most air. A stored 0.50 stays when the new
    // value is 0.40.
    dim[0] = std::fmax(dim[0], r->seccion.ancho);
    if (tipo == COND_RECTANGULAR) dim[1] = std::fmax(dim[1], r->seccion.alto);
}

// Grows the copy one step; FALSO when it is already at the largest side.
static BOOL crece(cond_seccion_t *s, BOOL horizontal, const opc_conductos_t *opc)
{
    const double paso = 0.01, tope = ARBOBRA_LADO_MAXIMO;
    auto ensancha = [&]() {
        // The small margin absorbs the rounding of many added steps, so the last step up to the
        // maximum side is not lost.
        if (s->ancho + paso > tope + 1e-9) return FALSO;
        s->ancho += paso;
        return CIERTO;
    };
    auto sube = [&](double limite) {
        // The last step is cut to fit the limit: from 0.295 with a limit of 0.30 it goes to 0.30.
        // Once there the height no longer grows and FALSO lets the caller try the other side.
        const double nuevo = std::fmin(s->alto + paso, std::fmin(limite, tope));
        if (!(nuevo > s->alto)) return FALSO;
        s->alto = nuevo;
        return CIERTO;
    };
    if (s->tipoConductoVert == COND_CIRCULAR) return ensancha();
    // A vertical duct grows its shorter side, which keeps it close to square; the other side is
    // tried if that one is at the maximum.
    if (!horizontal) {
        if (s->ancho <= s->alto) return ensancha() || sube(tope);
        return sube(tope) || ensancha();
    }
    if (s->ancho <= s->alto) return ensancha() || sube(tope);
    // A horizontal duct stays nearly square up to the height limit, then widens up to the allowed
    // ratio, and then grows in height again. With limit 0.30 and ratio 4, and if the maximum side
    // allows it, it reaches 0.31 x 0.30, widens to 1.20 x 0.30 and goes on to 1.20 x 0.31.
    if (s->alto < opc->valor[OPC_ALTO_LIMITE]) return sube(opc->valor[OPC_ALTO_LIMITE]) || ensancha();
    if (s->ancho < opc->valor[OPC_RELACION_MAX] * s->alto) return ensancha() || sube(tope);
    return sube(tope) || ensancha();
}

// Needs the flows and speeds left by arbobra_calcula_caudales_perdidas. CIERTO means that some
// section changed; the speeds of those branches are updated here, but their losses still belong to
// the old sizes.
BOOL arbobra_dimensiona_instalacion(cond_instalacion_t *inst, obra_t *obra, BOOL desde_cero)
{
    const opc_conductos_t *opc = &obra->opc_conductos;
    BOOL cambio = FALSO, tope = FALSO;
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        for (cond_arbol_t *a : preorden(inst->arbol[i])) {
            cond_rama_t *r = &a->rama;
            // Grown on a copy, so the branch's own section stays for the comparison that decides
            // whether anything is written.
            cond_seccion_t copia = r->seccion;
            // Starting afresh applies to rectangular ducts; a circular one grows from the diameter
            // it has.
            if (desde_cero && copia.tipoConductoVert == COND_RECTANGULAR)
                copia.ancho = copia.alto = opc->valor[OPC_LADO_INICIAL];
            double V = arbobra_velocidad(&copia, r->datos_tramo.caudal);
            double Vmax = a->numArboles > 0 ? opc->valor[OPC_VEL_MAX_PRINCIPAL] : opc->valor[OPC_VEL_MAX_TERMINAL];
            if (a->padre != NULL) {
                const double Vp = a->padre->rama.datos_tramo.velocidad;
                // The air must not speed up away from the fan: with a limit of 5 and a parent at 4
                // this branch gets 4. The parent was sized earlier in this same loop, so its speed
                // is final.
                if (!(Vp > Vmax)) Vmax = Vp;
                // A slack of one millionth, so a branch equal to its parent does not grow a step
                // through rounding alone.
                Vmax *= 1.000001;
            }
            const BOOL horizontal = r->inic.nivel == r->final.nivel ? CIERTO : FALSO;
            while (V > Vmax) {
                if (!crece(&copia, horizontal, opc)) {
                    // The branch keeps the largest section reached and the loop goes on; the user
                    // gets one message at the end, not one for each branch.
                    tope = CIERTO;
                    break;
                }
                V = arbobra_velocidad(&copia, r->datos_tramo.caudal);
            }
            const BOOL distinta = copia.ancho != r->seccion.ancho ||
                                  (copia.tipoConductoVert == COND_RECTANGULAR && copia.alto != r->seccion.alto);
            if (distinta) {
                r->seccion.ancho = copia.ancho;
                r->seccion.alto = copia.alto;
                // Stored at once because the children, visited later, take their limit from it.
                r->datos_tramo.velocidad = V;
                graba_seccion(r, obra);
                cambio = CIERTO;
            }
        }
    }
    if (tope) error_mensaje("#4311#");
    return cambio;
}

// ---------------------------------------------------------------- listing

static char letra(uint32_t tipo)
{
    switch (tipo) {
    case ELEM_VENTILADOR: return 'V';
    case ELEM_DIFUSOR: return 'D';
    case ELEM_CODO: return 'C';
    case ELEM_DERIVACION: return 'B';
    default: return ' ';
    }
}

static void linea_rama(const obra_t *obra, const cond_rama_t *r, const std::string &prefijo, BOOL con_datos, FILE *f)
{
    double x1, y1, z1, x2, y2, z2;
    arbobra_posicion_nudo(r->inic, obra, &x1, &y1, &z1);
    arbobra_posicion_nudo(r->final, obra, &x2, &y2, &z2);
    fputs(prefijo.c_str(), f);
    fprintf(f, "(%6.2lf, %6.2lf, %6.2lf)[%c] - (%6.2lf, %6.2lf, %6.2lf)[%c] ", x1, y1, z1,
            letra(r->seccion.elem_origen.tipo), x2, y2, z2, letra(r->seccion.elem_extremo.tipo));
    if (r->seccion.tipoConductoVert == COND_RECTANGULAR) fprintf(f, "%6.2lf x %6.2lf ", r->seccion.ancho, r->seccion.alto);
    else fprintf(f, "diam=%6.2lf ", r->seccion.ancho);
    if (con_datos) fprintf(f, "Q=%8.2lf V=%6.3lf", r->datos_tramo.caudal, r->datos_tramo.velocidad);
    fputs("\n", f);
}

void arbobra_escribe_arbol(const obra_t *obra, const cond_instalacion_t *inst, BOOL con_datos, FILE *f)
{
    fprintf(f, "Numero de Arboles: %d\n", (int)inst->numArboles);
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        fputs("--------------------------------------------------\n", f);
        // prefijo[d]: the connector to a node at depth d + 1.
        std::string prefijo;
        // One level of the walk: the node, its depth and the next child to print. The stack
        // replaces recursion.
        struct marco_t {
            const cond_arbol_t *a;
            size_t d;
            uint16_t siguiente;
        };
        std::vector<marco_t> pila{{inst->arbol[i], 0, 0}};
        // The root is printed before the loop, with an empty prefix; the loop prints each child
        // when it reaches it.
        linea_rama(obra, &inst->arbol[i]->rama, prefijo, con_datos, f);
        while (!pila.empty()) {
            marco_t &m = pila.back();
            if (m.siguiente >= m.a->numArboles) {
                // Leaving a node cuts off the column of its children, so the next sibling's line
                // does not inherit it.
                if (m.a->numArboles > 0) prefijo.resize(m.d);
                pila.pop_back();
                continue;
            }
            const uint16_t k = m.siguiente++;
            // Depth and child are taken from the frame before the push at the end, which may move
            // the stack's memory and leave m invalid.
            const size_t d = m.d;
            const cond_arbol_t *h = m.a->arbol[k];
            if (prefijo.size() <= d) prefijo.resize(d + 1, ' ');
            // 195 is used while more siblings follow and 192 for the last one.
            prefijo[d] = (char)(k + 1 < m.a->numArboles ? 195 : 192);
            linea_rama(obra, &h->rama, prefijo.substr(0, d + 1), con_datos, f);
            // Lines of the descendants pass through this column: it becomes 179 if siblings are
            // still to come below, or a blank after the last one.
            if (h->numArboles > 0) prefijo[d] = prefijo[d] == (char)195 ? (char)179 : ' ';
            pila.push_back({h, d + 1, 0});
        }
    }
}

void arbobra_escribe_arbol_txt(const obra_t *obra, const cond_instalacion_t *inst, BOOL con_datos)
{
    // The name has no folder, so the file goes to the current directory, and "w" replaces the
    // listing of the time before.
    FILE *f = lc_fopen("ARBOL.TXT", "w", MODULO_FUENTE, __LINE__);
    arbobra_escribe_arbol(obra, inst, con_datos, f);
    lc_fclose(f);
}

void arbobra_proyecta_nudo(cond_nudo_t nudo, const obra_t *obra, double *u, double *v)
{
    // Oblique view of the job: y moves a point to the right by its full value and up by half. The
    // point (2, 4, 3) goes to u = 6, v = 5.
    double x, y, z;
    arbobra_posicion_nudo(nudo, obra, &x, &y, &z);
    *u = x + y;
    *v = z + y / 2.0;
}

int16_t arbobra_caja_vista_3d(obra_t *obra, cond_instalacion_t *inst, BOOL *hayInst, const char *titulo,
                              const char *nuevo, BOOL (*conElementos)(const cond_instalacion_t *inst))
{
    // On failure there is nothing to release and *hayInst stays as it was. After this line the
    // installation belongs to the caller, even if the box is then cancelled.
    if (!arbobra_construye_instalacion(obra, inst)) return -1;
    *hayInst = CIERTO;
    odib_vista_3d(obra, odib_vista() == 0 ? 0 : odib_grupo_vista());
    ente_dibuja_zona();
    const char *textos[3] = {nuevo, "#399#", "#400#"};
    // The second and third choices act on existing elements, so they are hidden when conElementos
    // finds none.
    const int16_t hay = conElementos(inst) ? 1 : 0;
    const int16_t visibles[3] = {1, hay, hay};
    const int16_t opcion = di_DlogOpcionesVisibles(titulo, 3, textos, visibles);
    // Zero and negative answers both become -1, leaving the caller one value for nothing chosen.
    return opcion > 0 ? opcion : -1;
}

static void libera_instalacion(cond_instalacion_t *inst, BOOL *hayInst)
{
    // The flag says whether there is something to free; clearing it lets the end paths call this
    // more than once without a double release.
    if (*hayInst) cond_libera_instalacion(inst);
    *hayInst = FALSO;
}

int arbobra_opcion_caja_3d(char tecla, obra_t *obra, int *activa, cond_instalacion_t *inst, BOOL *hayInst,
                           const char *titulo, const char *nuevo, BOOL (*conElementos)(const cond_instalacion_t *inst),
                           const arbobra_paso_t opciones[3])
{
    // *activa keeps the state between events: negative while no option runs, otherwise the option
    // chosen. The first event opens the box and the following ones go straight to that option,
    // which works on the same installation.
    if (*activa < 0) {
        if (tecla == (char)255) return -1;
        // An installation left from before is dropped first, because the box builds a new one into
        // the same variable.
        libera_instalacion(inst, hayInst);
        *activa = arbobra_caja_vista_3d(obra, inst, hayInst, titulo, nuevo, conElementos);
        if (*activa <= 0) {
            *activa = -1;
            libera_instalacion(inst, hayInst);
            return -1;
        }
        tecla = 0;   // the event that opened the box is spent
    }
    // Options 1 and 2 map to the first two steps and any other active value to the third.
    const int r = opciones[*activa == 1 ? 0 : *activa == 2 ? 1 : 2](tecla, obra);
    // Both results end the option and free the installation. After 1 the caller gets 0 and the
    // next event opens the box again; -1 is passed on to the caller. Any other result keeps the
    // option running.
    if (r == -1 || r == 1) {
        *activa = -1;
        libera_instalacion(inst, hayInst);
    }
    return r == -1 ? -1 : 0;
}
