// p_armado.cpp - the reinforcement object of a frame elevation, first share
// (see p_armado.h).
#include "p_armado.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "defmath.h"
#include "p_barra.h"
#include "p_comun.h"
#include "p_despba.h"
#include "p_portico.h"
#include "p_refere.h"
#include "rectng.h"
#include "velklim.h"
#include "vigpasos.h"
#include "portdef.h"
#include "portico.h"
#include "tramo.h"
#include "veassert.h"
#include "velkmath.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigdatos.h"
#include "vigtramo.h"

#define MODULO_FUENTE "p_armado (PORTICO)"

#define ARM_PREC_EXTREMOS 0.05   // ends of two equal bars, metres
#define ARM_DESC_CIM 0.15        // depth of the foundation-bar test line, metres

/* ---------------------------------------------------------------- per-span table */

// Direction of a face; a face of no length runs horizontally.
static void direccion(double xa, double ya, double xb, double yb, double *c, double *s)
{
    // A segment of no length has no direction to compute, so it is caught before
    // mt_parametros_segmento is called.
    if (mt_distancia(xa, ya, xb, yb) <= DEFMATH_TOLERANCIA) {
        *c = 1.;
        *s = 0.;
        return;
    }
    mt_parametros_segmento(xa, ya, xb, yb, NULL, c, s, MODULO_FUENTE, __LINE__);
}

// Fills one table entry from the span's two vertices. The offsets move the vertices to the ends of
// the top face, and the depths are measured down from there: at scale 1, ya = 3.00, dz = -0.10 and
// a depth of 0.50 give y0 = 2.90 and a bottom at 2.40.
void arm_EntradaTablaVigas(const struct tramo *tramo, double xa, double ya, double xb, double yb,
                           int32_t div_escala, tablavigas_t *e)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(e);
    if (tramo == NULL || e == NULL) return;
    e->x0 = xa + com_DivEscala(tramo->despOrigen.dl, div_escala);
    e->y0 = ya + com_DivEscala(tramo->despOrigen.dz, div_escala);
    e->x1 = xb + com_DivEscala(tramo->despExtremo.dl, div_escala);
    e->y1 = yb + com_DivEscala(tramo->despExtremo.dz, div_escala);
    e->alto0 = com_DivEscala(tramo->datosTNormal.origen.alto, div_escala);
    e->alto1 = com_DivEscala(tramo->datosTNormal.extremo.alto, div_escala);
    direccion(e->x0, e->y0, e->x1, e->y1, &e->cos_sup, &e->sin_sup);
    // The bottom face gets its own direction because the depth may vary along the span: under a
    // level top, depths of 0.50 and 0.70 make the bottom fall by 0.20.
    direccion(e->x0, e->y0 - e->alto0, e->x1, e->y1 - e->alto1, &e->cos_inf, &e->sin_inf);
}

tablavigas_t *arm_CreaTablaVigas(const struct portico *portico, const array_t *vertices, int32_t div_escala)
{
    ASERTO_PUNTERO(portico);
    ASERTO_PUNTERO(vertices);
    if (portico == NULL || vertices == NULL) return NULL;
    const uint16_t n = vig_num_tramos_portico(portico);
    ASERTO(arr_GetNumElementos(vertices) > n);
    // Span i runs from vertex i to vertex i + 1, so n spans need at least n + 1 vertices; with
    // fewer the reads below would pass the end of the list.
    if (n == 0 || arr_GetNumElementos(vertices) <= n) return NULL;
    // The entries start at zero and a span that cannot be had keeps its zero entry, so the index
    // in the table is still the span number. The caller frees the table with arm_LiberaTablaVigas.
    tablavigas_t *tabla = new tablavigas_t[n]{};
    for (uint16_t i = 0; i < n; i++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(vertices, i, &xa, &ya);
        arr_GetPunto2D(vertices, i + 1u, &xb, &yb);
        const struct tramo *t = vig_tramo_portico(portico, i);
        if (t != NULL) arm_EntradaTablaVigas(t, xa, ya, xb, yb, div_escala, &tabla[i]);
    }
    return tabla;
}

void arm_LiberaTablaVigas(tablavigas_t *tabla) { delete[] tabla; }

/* ---------------------------------------------------------------- placement mode */

int16_t arm_ModoColocacion(int16_t modo_despiece)
{
    // The option's values 0 and 1 are swapped on the way to the modes of arm_Coloca: option 0
    // gives mode 1, everything above, option 1 gives mode 0, everything below, and 2 stays as the
    // split layout. An unknown option falls back to mode 1.
    switch (modo_despiece) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 2;
    default: ERROR_INTERNO(); return 1;
    }
}

/* ---------------------------------------------------------------- schedule positions */

int16_t arm_PosicionBarra(int32_t tipo, BOOL cimentacion)
{
    // In a foundation the two faces trade places: BARRA_POS goes to the upper schedule, and
    // BARRA_NEG and BARRA_MONTAJE to the lower one. BARRA_ALMA keeps its place either way.
    switch (tipo) {
    case BARRA_POS: return cimentacion ? ARM_POS_SUPERIOR : ARM_POS_INFERIOR;
    case BARRA_NEG:
    case BARRA_MONTAJE: return cimentacion ? ARM_POS_INFERIOR : ARM_POS_SUPERIOR;
    case BARRA_ALMA: return ARM_POS_ALMA;
    default: ERROR_INTERNO(); return ARM_POS_INFERIOR;   // foundation-beam bars go by their side
    }
}

int16_t arm_PosicionBarraCim(const tablavigas_t *e, int32_t div_escala, double px, double py, double qx,
                             double qy)
{
    ASERTO_PUNTERO(e);
    ASERTO(div_escala >= 1);
    if (e == NULL || div_escala < 1) return ARM_POS_INFERIOR;
    // The bar is compared with a line drawn a little under the top face. At scale 1 a depth of
    // 0.30 at both ends gives c = min(0.15, 0.10) = 0.10 and f = max(0.15, 0.10) = 0.15.
    const double s = ARM_DESC_CIM / div_escala;
    const double c = std::fmin(s, e->alto0 / 3.);   // the smaller at the origin
    const double f = std::fmax(s, e->alto1 / 3.);   // the larger at the end
    const int16_t lado = com_LadoSegmento(e->x0, e->y0 - c, e->x1, e->y1 - f, px, py, qx, qy);
    // Only side 2 counts as upper; whatever else com_LadoSegmento answers sends the bar to the
    // lower schedule.
    return lado == 2 ? ARM_POS_SUPERIOR : ARM_POS_INFERIOR;
}

/* ---------------------------------------------------------------- typified bottom bars */

BOOL arm_BarrasIguales(const struct barra *b1, const struct barra *b2)
{
    ASERTO_PUNTERO(b1);
    ASERTO_PUNTERO(b2);
    ASERTO(b1 != b2);
    if (b1 == NULL || b2 == NULL) return FALSO;
    // A modified bar equals no other, even one with the same data. The ends may differ by about 5
    // cm, so origins at 2.00 and 2.04 match and 2.00 and 2.07 do not, while the anchorages are
    // held to the default tolerance.
    return (BOOL)(b1->tipo == b2->tipo && b1->tipo_extendido == b2->tipo_extendido && !b1->modificada &&
                  !b2->modificada && SON_IGUALES_PREC(b1->xorg, b2->xorg, ARM_PREC_EXTREMOS) &&
                  SON_IGUALES_PREC(b1->xext, b2->xext, ARM_PREC_EXTREMOS) &&
                  b1->barra.indDiam == b2->barra.indDiam && b1->barra.indAcero == b2->barra.indAcero &&
                  SON_IGUALES(b1->ancl_izq_calc, b2->ancl_izq_calc) &&
                  SON_IGUALES(b1->ancl_der_calc, b2->ancl_der_calc));
}

// The list holds borrowed pointers, so copying it or erasing from it leaves the frame's bars
// untouched.
typedef std::vector<const struct barra *> lista_barras;

// One group (count, diameter) on the working list: the bar of that diameter
// whose own count and that of the equal bars after it make the group's
// count leaves the list with them.
static BOOL satisface_grupo(lista_barras &trabajo, uint16_t num, double diametro)
{
    // An unused group asks for nothing and is met without taking a bar.
    if (num == 0) return CIERTO;
    for (size_t k = 0; k < trabajo.size(); k++) {
        const struct barra *b = trabajo[k];
        if (!SON_IGUALES(vig_diametro_barra(b), diametro)) continue;
        lista_barras lateral;
        // The group's count must be met exactly: for 4 bars, a bar counting 2 and one equal bar
        // after it counting 2 fit, while a third such bar makes 6 and this start fails.
        uint32_t total = b->numBarrasIguales;
        for (size_t j = k + 1; j < trabajo.size();) {
            if (arm_BarrasIguales(b, trabajo[j])) {
                total += trabajo[j]->numBarrasIguales;
                lateral.push_back(trabajo[j]);
                // Erasing brings the next bar to index j, so j moves on only in the other branch.
                trabajo.erase(trabajo.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                j++;
            }
        }
        if (total == num) {
            // The equal bars taken out all stood after k, so k still points at the bar the search
            // started from.
            trabajo.erase(trabajo.begin() + static_cast<std::ptrdiff_t>(k));
            return CIERTO;
        }
        // The equal bars go back so that they can be tried as starting points themselves. With two
        // equal bars of count 2 and a group of 2, the first try totals 4 and fails; the second bar
        // then stands alone, totals 2 and leaves the list.
        trabajo.insert(trabajo.end(), lateral.begin(), lateral.end());   // back to the end; scan on
    }
    return FALSO;
}

// Finds the first entry of the span's type whose three groups are all met by the span's bars, and
// adds to a_dibujar the bars the entry does not cover. With no such entry it returns NULL and the
// whole list is added. The result still belongs to entradas.
const struct posicion_tipificada *arm_BuscaArmadoTipo(const array_t *entradas, int32_t tipoVigaEx,
                                                      const array_t *barras_tramo, array_t *a_dibujar)
{
    ASERTO_PUNTERO(barras_tramo);
    ASERTO_PUNTERO(a_dibujar);
    if (barras_tramo == NULL || a_dibujar == NULL) return NULL;
    lista_barras todas;
    for (uint32_t i = 0; i < arr_GetNumElementos(barras_tramo); i++)
        todas.push_back(static_cast<const struct barra *>(arr_GetPuntero(barras_tramo, i)));
    // The groups of an entry consume this copy, so a bar used by one cannot serve the next; todas
    // stays whole to restore it after an entry that fails halfway.
    lista_barras trabajo = todas;
    const struct posicion_tipificada *hallada = NULL;
    const uint32_t n = entradas != NULL ? arr_GetNumElementos(entradas) : 0;
    for (uint32_t i = 0; i < n && hallada == NULL; i++) {
        const auto *e = static_cast<const struct posicion_tipificada *>(arr_GetPuntero(entradas, i));
        if (e == NULL || e->tipo != tipoVigaEx) continue;
        BOOL cumple = CIERTO;
        for (int g = 0; g < 3 && cumple; g++) cumple = satisface_grupo(trabajo, e->campo_entero[g], e->campo_real[g]);
        if (cumple) hallada = e;
        else trabajo = todas;
    }
    for (const struct barra *b : trabajo) {
        // a_dibujar gathers the bars of several spans, and a bar reaching into two of them would
        // come twice; the pointer comparison keeps it single.
        BOOL ya = FALSO;
        for (uint32_t j = 0; j < arr_GetNumElementos(a_dibujar) && !ya; j++)
            ya = (BOOL)(arr_GetPuntero(a_dibujar, j) == b);
        if (!ya) arr_AnyadirPuntero(a_dibujar, const_cast<struct barra *>(b));
    }
    return hallada;
}

/* ---------------------------------------------------------------- the object */

#define ARM_MARGEN_BARRAS 0.02   // span range of a bar, metres

// Chooses the frame bars to draw and makes a drawing bar for each, along with the labels of the
// typified spans. It reads arm->tablavigas, arm->num_tramos and arm->bandas, so arm_Crear fills
// these first.
static void crea_barras(armado_portico_t *arm, std::vector<barra_dib_t *> &barras)
{
    const struct portico *p = arm->portico;
    const opc_portico_t *opc = arm->opc;
    const uint32_t n = p->barras != NULL ? arr_GetNumElementos(p->barras) : 0;
    std::vector<struct barra *> a_dibujar;
    array_t *peticiones = arr_Crear(0, elem_PUNTERO, 0);
    if (!opc->armadura_tipificada_en_positivos) {
        for (uint32_t i = 0; i < n; i++) a_dibujar.push_back(static_cast<struct barra *>(arr_GetPuntero(p->barras, i)));
    } else {
        array_t *lista_dib = arr_Crear(0, elem_PUNTERO, 0);
        for (uint16_t v = 0; v < arm->num_tramos; v++) {
            array_t *del_tramo = arr_Crear(0, elem_PUNTERO, 0);
            // The bottom bars are settled span by span: those covered by a typified entry are
            // replaced by its label, and the rest gather in lista_dib.
            vig_barras_tramo(p, v, BARRA_POS, ARM_MARGEN_BARRAS, del_tramo);
            const struct tramo *t = vig_tramo_portico(p, v);
            const struct posicion_tipificada *e =
                arm_BuscaArmadoTipo(opc->lista_armado_tipo, t != NULL ? t->tipoVigaEx : -1, del_tramo, lista_dib);
            if (e != NULL) {
                const tablavigas_t &tv = arm->tablavigas[v];
                const char *texto = e->nombre != NULL ? e->nombre : "";
                // The label is requested at the middle of the span's top face: ends at 1.0 and 5.0
                // put it at 3.0.
                arr_AnyadirPuntero(peticiones, ref_CreaPeticion((tv.x0 + tv.x1) / 2., NULL, 1, &texto, 0, 0));
            }
            // Only the list goes here; its bars belong to the frame and some of them are still to
            // be drawn.
            arr_DestruirPunteros(del_tramo, NULL);
        }
        for (uint32_t i = 0; i < arr_GetNumElementos(lista_dib); i++)
            a_dibujar.push_back(static_cast<struct barra *>(arr_GetPuntero(lista_dib, i)));
        arr_DestruirPunteros(lista_dib, NULL);
        for (uint32_t i = 0; i < n; i++) {
            auto *b = static_cast<struct barra *>(arr_GetPuntero(p->barras, i));
            // BARRA_POS bars are left out because the loop over the spans has already dealt with
            // them; adding them here would draw the typified ones after all.
            if (b != NULL && b->tipo != BARRA_POS) a_dibujar.push_back(b);
        }
    }
    // With no request referencias stays NULL, which is why its users test it first. The requests
    // are destroyed once ref_Crear has used them.
    if (arr_GetNumElementos(peticiones) > 0) arm->referencias = ref_Crear(&arm->bandas, peticiones, 0.);
    for (uint32_t i = 0; i < arr_GetNumElementos(peticiones); i++)
        ref_DestruirPeticion(static_cast<conjunto_referencias *>(arr_GetPuntero(peticiones, i)));
    arr_DestruirPunteros(peticiones, NULL);
    for (struct barra *b : a_dibujar) {
        if (b == NULL) continue;
        barra_dib_t *ba = ba_Crear(b, opc->div_escala, arm->tablavigas, arm->num_tramos);
        if (ba != NULL) barras.push_back(ba);
    }
}

static int16_t posicion_de(const armado_portico_t *arm, barra_dib_t *ba)
{
    const struct barra *b = ba_GetBarraPort(ba);
    // The type alone settles the schedule except for BARRA_VIGAS_CIM, which can lie at either face
    // and is placed by the position of one segment of its polyline.
    if (b->tipo != BARRA_VIGAS_CIM) return arm_PosicionBarra(b->tipo, arm->portico->esCimentacion);
    const uint16_t v = vig_get_viga_barra(b);
    const array_t *pln = ba_GetPoligonal(ba, CIERTO);
    const uint32_t i = ba_GetIndSegLong(ba);
    // A span number outside the table, or a segment without an end point, cannot be tested against
    // the beam, so the bar goes to the lower schedule.
    if (v >= arm->num_tramos || i + 1 >= arr_GetNumElementos(pln)) return ARM_POS_INFERIOR;
    double px, py, qx, qy;
    arr_GetPunto2D(pln, i, &px, &py);
    arr_GetPunto2D(pln, i + 1, &qx, &qy);
    return arm_PosicionBarraCim(&arm->tablavigas[v], arm->opc->div_escala, px, py, qx, qy);
}

// Builds the object in a fixed order: table, bars, positions, schedules, placement, each step
// using the one before. The frame, vertices, options and works record are kept as plain pointers,
// so they have to outlive the object.
armado_portico_t *arm_Crear(struct portico *portico, const array_t *vertices, const opc_portico_t *opc,
                            const struct obra_t *obra, double yabajo, double yarriba)
{
    ASERTO(portico != NULL && vertices != NULL && opc != NULL);
    ASERTO(yabajo <= yarriba);
    if (portico == NULL || vertices == NULL || opc == NULL) return NULL;
    armado_portico_t *arm = new armado_portico_t{};
    arm->portico = portico;
    arm->vertices = vertices;
    arm->opc = opc;
    arm->obra = obra;
    arm->yabajo = yabajo;
    arm->yarriba = yarriba;
    arm->modo = arm_ModoColocacion(static_cast<int16_t>(opc->modo_despiece));
    arm->limites = lim_crea();
    arm->bandas = {portico, obra, const_cast<opc_portico_t *>(opc), vertices};
    arm->tablavigas = arm_CreaTablaVigas(portico, vertices, opc->div_escala);
    // Without a table the span count is forced to 0 and no bars are made, so nothing indexes a
    // NULL table; the three schedules are still created, with no bars.
    arm->num_tramos = arm->tablavigas != NULL ? vig_num_tramos_portico(portico) : 0;
    std::vector<barra_dib_t *> barras;
    if (arm->tablavigas != NULL) crea_barras(arm, barras);
    std::vector<int16_t> posiciones;
    // posiciones runs parallel to barras, one entry for each bar at the same index.
    for (barra_dib_t *b : barras) posiciones.push_back(posicion_de(arm, b));
    // Each schedule takes the bars of its position out of barras and owns them from then on, so
    // the list should be empty after the third; what is left over is destroyed below.
    for (int32_t pos = 0; pos < 3; pos++) arm->despiece[pos] = desp_Crear(arm, barras, posiciones, pos);
    ASERTO(barras.empty());
    for (barra_dib_t *b : barras) ba_Destruir(b);   // a position outside the three
    arm_Coloca(arm);
    return arm;
}

// Releases what arm_Crear made: the schedules with their bars, the labels, the table and the
// limits. The table goes after the bars that were built from it, and the frame, vertices and
// options are left to their owners.
void arm_Destruir(armado_portico_t *arm)
{
    ASERTO_PUNTERO(arm);
    if (arm == NULL) return;
    for (despiece_t *&d : arm->despiece) {
        if (d != NULL) desp_Destruir(d);
        d = NULL;
    }
    if (arm->referencias != NULL) ref_Destruir(arm->referencias);
    arm_LiberaTablaVigas(arm->tablavigas);
    lim_libera(arm->limites);
    delete arm;
}

const struct limites_t *arm_GetLimites(const armado_portico_t *arm)
{
    ASERTO_PUNTERO(arm);
    return arm != NULL ? arm->limites : NULL;
}

void arm_CalculaLimites(armado_portico_t *arm)
{
    ASERTO_PUNTERO(arm);
    if (arm == NULL) return;
    // The limits are emptied first because widening can only make them grow; after a move they
    // would otherwise still cover the old place.
    rec_Vacia(arm->limites);
    for (despiece_t *d : arm->despiece)
        if (d != NULL && desp_GetNumBarras(d) > 0) rec_AmpliaConRectangulo(arm->limites, desp_GetLimites(d, 1));
    if (arm->referencias != NULL) {
        const struct limites_t *l = ref_GetLimites(arm->referencias);
        if (l != NULL && rec_Inicializado(l)) rec_AmpliaConRectangulo(arm->limites, l);
    }
}

void arm_Dibujar(armado_portico_t *arm, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(arm);
    if (arm == NULL || salida == NULL) return;
    // The test relies on the stored limits, so arm_CalculaLimites must follow whatever moves a
    // schedule or the labels; otherwise visible bars could be skipped.
    if (clip != NULL && !(rec_Inicializado(arm->limites) && rec_SeSolapan(clip, arm->limites))) return;
    for (despiece_t *d : arm->despiece)
        if (d != NULL) desp_Dibujar(d, clip, salida);
    if (arm->referencias != NULL) ref_Dibujar(arm->referencias, clip, salida);
}

void arm_BarrasTramo(const armado_portico_t *arm, uint16_t viga, std::vector<barra_dib_t *> &lista)
{
    ASERTO_PUNTERO(arm);
    if (arm == NULL) return;
    for (despiece_t *d : arm->despiece)
        if (d != NULL) desp_BarrasTramo(d, viga, lista);
}

despiece_t *arm_GetDespiece(const armado_portico_t *arm, int32_t posicion)
{
    ASERTO_PUNTERO(arm);
    if (arm == NULL) return NULL;
    // The array has three schedules, so a position outside 0 to 2 is reported and answered with
    // NULL.
    if (posicion < 0 || posicion > 2) {
        ERROR_INTERNO();
        return NULL;
    }
    return arm->despiece[posicion];
}

struct referencias_t *arm_GetReferencias(const armado_portico_t *arm) { return arm != NULL ? arm->referencias : NULL; }
// The answer for a null object, 1, is the same mode arm_ModoColocacion falls back to.
int16_t arm_GetModo(const armado_portico_t *arm) { return arm != NULL ? arm->modo : 1; }
BOOL arm_DibujarBarras(const armado_portico_t *arm)
{
    return (BOOL)(arm != NULL && arm->opc != NULL && arm->opc->dibujar_barras_en_viga != 0);
}
struct portico *arm_GetPortico(const armado_portico_t *arm) { return arm != NULL ? arm->portico : NULL; }
const tablavigas_t *arm_GetTablaVigas(const armado_portico_t *arm) { return arm != NULL ? arm->tablavigas : NULL; }
const opc_portico_t *arm_GetOpciones(const armado_portico_t *arm) { return arm != NULL ? arm->opc : NULL; }
const array_t *arm_GetVertices(const armado_portico_t *arm) { return arm != NULL ? arm->vertices : NULL; }
const struct obra_t *arm_GetObra(const armado_portico_t *arm) { return arm != NULL ? arm->obra : NULL; }
BOOL arm_EsCimentacion(const armado_portico_t *arm)
{
    return (BOOL)(arm != NULL && arm->portico != NULL && arm->portico->esCimentacion);
}

// Sets new levels for an object already built and places it again. The shifts are worked out from
// where each group now stands, so this can be repeated without adding up.
void arm_PonLimitesVerticales(armado_portico_t *arm, double yabajo, double yarriba)
{
    ASERTO_PUNTERO(arm);
    ASERTO(yabajo < yarriba);
    if (arm == NULL) return;
    arm->yabajo = yabajo;
    arm->yarriba = yarriba;
    arm_Coloca(arm);
}

// Places a group below y (top of its zone at y) or above it (bottom at y);
// y moves past it by the options' margin.  pos 0..2 a schedule, 3 the labels.
static void coloca_grupo(armado_portico_t *arm, int pos, BOOL arriba, double *y)
{
    const struct limites_t *l = NULL;
    if (pos < 3) {
        despiece_t *d = arm->despiece[pos];
        // A schedule without bars takes up no room: y stays where it is and the next group moves
        // into its place.
        if (d == NULL || desp_GetNumBarras(d) == 0) return;
        l = desp_GetLimites(d, 0);
    } else {
        if (arm->referencias == NULL) return;
        l = ref_GetLimites(arm->referencias);
    }
    if (l == NULL || !rec_Inicializado(l)) return;
    double ox, oy, ex, ey;
    // The bounds are copied before the move, since y is then worked out from the old bounds plus
    // dy.
    rec_GetLimites(l, &ox, &oy, &ex, &ey);
    // For a group from 3 to 5, y = 10 and a margin of 0.5, going down gives dy = 5, the group
    // fills 8 to 10 and y becomes 7.5; going up gives dy = 7, it fills 10 to 12 and y becomes
    // 12.5.
    const double dy = arriba ? *y - oy : *y - ey;
    if (pos < 3) desp_Desplaza(arm->despiece[pos], dy);
    else if (dy != 0.) ref_Desplaza(arm->referencias, 0., dy);
    *y = arriba ? ey + dy + arm->opc->sep_armado : oy + dy - arm->opc->sep_armado;
}

// Stacks the groups outward from yabajo or yarriba, each starting where the last one left y. The
// lists are ordered so that, read from top to bottom, the drawing shows 2, 1, 0 and then the
// labels in all three modes.
void arm_Coloca(armado_portico_t *arm)
{
    ASERTO_PUNTERO(arm);
    if (arm == NULL) return;
    double y;
    switch (arm->modo) {
    case 0:
        y = arm->yabajo;
        for (int pos : {2, 1, 0, 3}) coloca_grupo(arm, pos, FALSO, &y);
        break;
    case 1:
        y = arm->yarriba;
        // Stacking upward starts with the group that ends lowest, so the labels come first here
        // and last in the downward modes.
        for (int pos : {3, 0, 1, 2}) coloca_grupo(arm, pos, CIERTO, &y);
        break;
    case 2:
        y = arm->yarriba;
        coloca_grupo(arm, 2, CIERTO, &y);
        // The second stack starts afresh from the lower level, independent of the room schedule 2
        // took above.
        y = arm->yabajo;
        for (int pos : {1, 0, 3}) coloca_grupo(arm, pos, FALSO, &y);
        break;
    default: ERROR_INTERNO(); break;
    }
    // The groups have moved, so the limits that arm_Dibujar tests against the window are worked
    // out again.
    arm_CalculaLimites(arm);
}
