// p_despba.cpp - one bar schedule of a frame elevation (see p_despba.h).
#include "p_despba.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "defmath.h"
#include "p_armado.h"
#include "p_lincota.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "veassert.h"
#include "vcota.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Takes the bars of one position out of a common list, sorts them and stacks them vertically so
// that bars and their dimensions to the node axes keep clear of each other. desp_Crear completes
// the bars and calls desp_Coloca, which chooses order and direction and lets coloca_con_cotas
// place them one by one against those already placed. Bars refer to their dimensions by slot
// number in the schedule's list, where slot 0 stands for none. The dimensions' boxes live in the
// schedule's zone, so a dimension has to be cleared from it before it is freed, and the limits are
// recalculated after stacking or moving.
#define MODULO_FUENTE "p_despba (PORTICO)"

#define CAPA_COTAS 9
#define DESP_ALARGA_COTA 0.0001   // a dimension whose ends coincide

namespace {

// Axis-dimension data of one bar, from ba_GetCotaEje.
struct datos_eje {
    double dist_izq = PORT_INFINITO, dist_der = PORT_INFINITO;
    // In calcula_cotas 0 asks for the left axis, 2 for the right, and 1 means there is one on both
    // sides; 3 is just the value before ba_GetCotaEje fills it in.
    int16_t lado_eje = 3;
    uint16_t indvert = 0, indseg = 0;
    // 0 means that the bar gets no dimension; it stays 0 for bars that are not to be dimensioned.
    int32_t orienta = 0;
    BOOL hecho = FALSO;
};

// One bar being stacked, with its two dimensions.
struct en_pila {
    barra_dib_t *barra;
    // Both are NULL until the bar itself has been placed; cota2 is set only if cota1 is, and the
    // overlap tests count on that.
    cota_portico_t *cota1, *cota2;
};


BOOL inicializada(const cota_portico_t *c) { return (BOOL)(c != NULL && cota_EstaInicializada(c)); }

}  // namespace

/* ---------------------------------------------------------------- life cycle */

despiece_t *desp_Crear(struct armado_portico_t *armado, std::vector<barra_dib_t *> &barras,
                       std::vector<int16_t> &posiciones, int32_t posicion)
{
    ASERTO_PUNTERO(armado);
    ASERTO(barras.size() == posiciones.size());
    despiece_t *d = new despiece_t{};
    d->armado = armado;
    d->posicion = posicion;
    // Slot 0 is a placeholder, so that index 0 in a bar can mean no dimension; the first real one
    // gets slot 1.
    d->cotas.push_back(NULL);
    d->limites = lim_crea();
    d->zona = Zona2D_Crea(0);
    const size_t n = std::min(barras.size(), posiciones.size());
    std::vector<barra_dib_t *> resto;
    std::vector<int16_t> resto_pos;
    for (size_t i = 0; i < n; i++) {
        // Positions {0, 2, 0} with posicion 0 take the first and third bars and leave the caller
        // the second, with {2}. NULL entries stay in the caller's list.
        if (posiciones[i] == posicion && barras[i] != NULL) {
            desp_AnyadeBarra(d, barras[i]);
        } else {
            resto.push_back(barras[i]);
            resto_pos.push_back(posiciones[i]);
        }
    }
    barras.swap(resto);
    posiciones.swap(resto_pos);
    // Stacking waits until the whole set is known, because the order depends on sorting the bars
    // together.
    desp_Coloca(d);
    return d;
}

// Leaves the list with just its empty slot 0. The bars still hold their old slot numbers
// afterwards, so desp_Coloca resets them before it does anything else.
static void libera_cotas(despiece_t *d)
{
    for (size_t i = 1; i < d->cotas.size(); i++) {
        cota_portico_t *c = d->cotas[i];
        if (c == NULL) continue;
        // The zone outlives the dimension during a new layout, so boxes left in it would go on
        // counting in its limits.
        if (inicializada(c)) cota_Borra(c, d->zona);
        cota_Libera(c);
    }
    d->cotas.resize(1);
}

// The dimensions go first because clearing them needs the zone; the bars belong to the schedule
// and go with it.
void desp_Destruir(despiece_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    libera_cotas(d);
    for (barra_dib_t *b : d->barras) ba_Destruir(b);
    lim_libera(d->limites);
    Zona2D_Libera(d->zona);
    delete d;
}

uint32_t desp_GetNumBarras(const despiece_t *d) { return d != NULL ? static_cast<uint32_t>(d->barras.size()) : 0; }

barra_dib_t *desp_GetBarra(const despiece_t *d, uint32_t i)
{
    ASERTO(d != NULL && i < d->barras.size());
    return d != NULL && i < d->barras.size() ? d->barras[i] : NULL;
}

struct armado_portico_t *desp_GetArmado(const despiece_t *d) { return d != NULL ? d->armado : NULL; }
Zona2D *desp_GetZona(const despiece_t *d) { return d != NULL ? d->zona : NULL; }
// Here d must not be NULL. Readers have to test each entry: slot 0 is NULL, and the slots of a
// deleted bar hold dimensions that are no longer set.
const std::vector<struct cota_portico_t *> &desp_GetCotas(const despiece_t *d) { return d->cotas; }

// Kind 0 is the extent of the zone, which is not initialised while it holds nothing; kind 1 is the
// whole schedule as desp_CalculaLimites left it.
const struct limites_t *desp_GetLimites(const despiece_t *d, int16_t tipo)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return NULL;
    switch (tipo) {
    case 0: return Zona2D_GetLimites(d->zona);
    case 1: return d->limites;
    default: ERROR_INTERNO(); return NULL;
    }
}

void desp_CalculaLimites(despiece_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->barras.empty()) return;
    rec_Vacia(d->limites);
    const struct limites_t *z = Zona2D_GetLimites(d->zona);
    // Without dimensions the zone may have no extent yet, and an uninitialised box must not be
    // merged.
    if (z != NULL && rec_Inicializado(z)) rec_AmpliaConRectangulo(d->limites, z);
    for (barra_dib_t *b : d->barras) {
        rec_AmpliaConRectangulo(d->limites, ba_GetLimites(b, 3));
        const struct barra *fb = ba_GetBarraPort(b);
        // Box 4 counts only while neither sin_ajuste nor modificada is set on the bar, and it may
        // be missing.
        if (ba_EsGrampo(b) && fb != NULL && !fb->sin_ajuste && !fb->modificada) {
            const struct limites_t *l = ba_GetLimites(b, 4);
            if (l != NULL) rec_AmpliaConRectangulo(d->limites, l);
        }
    }
}

/* ---------------------------------------------------------------- overlap tests */

static BOOL cota_toca_barra(despiece_t *d, const cota_portico_t *c, barra_dib_t *b)
{
    if (!inicializada(c)) return FALSO;
    const struct limites_t *lc = cota_GetLimites(c);
    const struct limites_t *lb = ba_GetLimites(b, 0);
    // The cheap box test comes first; the polygons are compared only when the boxes meet, since a
    // sloping shape can leave most of its box empty.
    if (lc == NULL || !rec_Inicializado(lb) || !rec_SeSolapan(lc, lb)) return FALSO;
    // The line box and the text box are reached through their slots in the zone, so d must be the
    // schedule whose zone holds this dimension.
    for (int32_t ind : {cota_GetIndCaja(c), cota_GetIndTexto(c)}) {
        Plg2D *p = ind != COTA_SIN_INDICE ? Zona2D_GetPoligono(d->zona, (uint32_t)ind) : NULL;
        if (p != NULL && ba_SolapaPoligono(b, p)) return CIERTO;
    }
    Plg2D *enlace = const_cast<Plg2D *>(cota_GetEnlace(c));
    // A link of two points or fewer encloses no area and cannot overlap a bar.
    return enlace != NULL && Plg2D_GetNumPuntos(enlace) > 2 && ba_SolapaPoligono(b, enlace);
}

// The bar under test must not be in the list yet, or it would meet itself; coloca_con_cotas adds a
// bar only once it is placed.
static BOOL barra_toca_barras(barra_dib_t *b, const std::vector<en_pila> &antes)
{
    for (const en_pila &a : antes)
        if (ba_SeSolapan(b, a.barra)) return CIERTO;
    return FALSO;
}

// Covers the bar against earlier dimensions; cotas_tocan_barras covers the opposite pairing, and
// both are needed for a clear layout.
static BOOL barra_toca_cotas(despiece_t *d, barra_dib_t *b, const std::vector<en_pila> &antes)
{
    for (const en_pila &a : antes)
        if (cota_toca_barra(d, a.cota1, b) || cota_toca_barra(d, a.cota2, b)) return CIERTO;
    return FALSO;
}

static BOOL cotas_tocan_barras(despiece_t *d, const en_pila &p, const std::vector<en_pila> &antes)
{
    if (!inicializada(p.cota1)) {
        // cota2 alone would escape the early return here, hence the check.
        ASERTO(!inicializada(p.cota2));
        return FALSO;
    }
    for (const en_pila &a : antes)
        if (cota_toca_barra(d, p.cota1, a.barra) || cota_toca_barra(d, p.cota2, a.barra)) return CIERTO;
    return FALSO;
}

// Compares up to four pairs for each earlier bar; unset dimensions drop out of the pairing.
static BOOL cotas_se_solapan(despiece_t *d, const en_pila &p, const std::vector<en_pila> &antes)
{
    if (!inicializada(p.cota1)) return FALSO;
    for (const en_pila &a : antes)
        for (const cota_portico_t *c : {p.cota1, p.cota2})
            for (const cota_portico_t *o : {a.cota1, a.cota2})
                if (inicializada(c) && inicializada(o) && cota_SeSolapan(c, o, d->zona)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- axis dimensions */

static void calcula_cotas(despiece_t *d, en_pila &p, datos_eje &e, int16_t lado)
{
    const armado_portico_t *arm = d->armado;
    const opc_portico_t *opc = arm_GetOpciones(arm);
    const array_t *ejes = arm_GetVertices(arm);
    barra_dib_t *b = p.barra;
    // Can be run again for the same bar, on the other side or after the bar has moved back; from
    // the second run on, the first dimension must already be set.
    if (e.hecho) {
        ASERTO(inicializada(p.cota1));
    }
    // Old boxes leave the zone before new ones are made, and a dimension that is not made again
    // then counts as not set.
    for (cota_portico_t *c : {p.cota1, p.cota2})
        if (inicializada(c)) cota_Borra(c, d->zona);
    e.hecho = CIERTO;
    if (e.orienta == 0 || ejes == NULL) return;

    struct pedida {
        double dist;
        int16_t lado_eje;
    } pedidas[2];
    int num = 0;
    const struct barra *fb = ba_GetBarraPort(b);
    // A negative bar with an axis on both sides follows the option: -1 left, 1 right, 0 both. With
    // both, the shorter goes first, so right 2 and left 3 put the right one in cota1; on equal
    // distances the right one also leads.
    if (fb->tipo == BARRA_NEG && e.lado_eje == 1) {
        switch (opc->lado_acotar_negativa_pasante) {
        case -1: pedidas[num++] = {e.dist_izq, p_IZQDA}; break;
        case 1: pedidas[num++] = {e.dist_der, p_DCHA}; break;
        case 0:
            if (e.dist_der <= e.dist_izq) {
                pedidas[num++] = {e.dist_der, p_DCHA};
                pedidas[num++] = {e.dist_izq, p_IZQDA};
            } else {
                pedidas[num++] = {e.dist_izq, p_IZQDA};
                pedidas[num++] = {e.dist_der, p_DCHA};
            }
            break;
        default: ERROR_INTERNO(); break;
        }
    } else if (e.lado_eje == 1) {
        // Other bars with an axis on both sides get one dimension, to the nearer axis, or to the
        // right one when the distances are equal.
        pedidas[num++] = e.dist_izq >= e.dist_der ? pedida{e.dist_der, p_DCHA} : pedida{e.dist_izq, p_IZQDA};
    } else {
        pedidas[num++] = {e.lado_eje == p_IZQDA ? e.dist_izq : e.dist_der, e.lado_eje};
    }
    const int32_t div = opc->div_escala;
    double xvert = 0., yvert = 0.;
    if (e.indvert < arr_GetNumElementos(ejes)) arr_GetPunto2D(ejes, e.indvert, &xvert, &yvert);
    // A dimension that would round to nothing is left out, so that the
    // first dimension is always the one made when only one is.
    cota_portico_t *destino[2] = {p.cota1, p.cota2};
    int hechas = 0;
    for (int k = 0; k < num; k++) {
        // The distance goes back to metres before rounding: 0.00005 at divisor 50 is 0.0025 m,
        // which a metre format with two decimals shows as 0.00. While editing, such dimensions are
        // kept.
        if (!opc->editando &&
            vcota_redondea_metros(pedidas[k].dist * div, (int16_t)opc->formato2.unidad,
                                  (int16_t)opc->formato2.decimales) <= 0.)
            continue;
        double x1, y1, x2, y2;
        int16_t origen = 0;
        if (!ba_GetLineaCotaEje(b, e.indseg, pedidas[k].lado_eje, xvert, e.orienta, pedidas[k].dist, &x1, &y1, &x2,
                                &y2, &origen))
            continue;
        // The line comes without the vertical shift the bar has received in the stack, so it is
        // added to both ends.
        const double dv = ba_GetDesplVertical(b);
        y1 += dv;
        y2 += dv;
        // With both ends equal the segment would have no direction to lay the line and text along,
        // so the end is moved slightly in x.
        if (SON_IGUALES(x1, x2) && SON_IGUALES(y1, y2)) x2 += DESP_ALARGA_COTA;
        const pcot_estilo_t st = pcot_estilo(&opc->formato2, opc);
        // hechas advances only for a dimension that was made, so a skipped first request lets the
        // second one take cota1 and cota2 is never set alone.
        cota_Inicializa(destino[hechas], d->zona, x1, y1, x2, y2, st.alto, st.alto, st.alto, st.ancho, st.unidad,
                        st.decimales, 0, FALSO, lado != 0 ? 1 : 0, div, destino[hechas]->dato);
        hechas++;
    }
}

// Moves a dimension away from its own bar: below it on side 0, above on 1.
static void separa_cota(despiece_t *d, cota_portico_t *c, barra_dib_t *b, int16_t lado)
{
    if (!inicializada(c)) return;
    const opc_portico_t *opc = arm_GetOpciones(d->armado);
    double cox, coy, cex, cey, box, boy, bex, bey;
    rec_GetLimites(cota_GetLimites(c), &cox, &coy, &cex, &cey);
    rec_GetLimites(ba_GetLimites(b, 0), &box, &boy, &bex, &bey);
    const double h = cey - coy;
    // The longest move needed: with the dimension from 1.0 to 1.4 and the bar from 1.2 to 1.3,
    // side 0 gives 1.4 - 1.2 = 0.2, which puts the top of the dimension at the bottom of the bar.
    double r = lado == 0 ? cey - boy : bey - coy;
    const double paso_min = 0.15 * opc->texto_s5.alto;
    const double sentido = lado == 0 ? -1. : 1.;
    // Stops as soon as the shapes part, often before the boxes do, which keeps the dimension close
    // to its bar.
    while (r > 0. && cota_toca_barra(d, c, b)) {
        // Steps are 15% of the dimension's height, with a floor from the text height and never
        // beyond what is left. For height 0.4 and a remainder of 0.2 they are 0.06, 0.06, 0.06 and
        // 0.02.
        const double paso = std::fmin(std::fmax(0.15 * h, paso_min), r);
        // With no height to derive a step from, the loop would not advance.
        if (paso <= 0.) break;
        cota_Desplaza(c, d->zona, 0., sentido * paso);
        r -= paso;
    }
}

/* ---------------------------------------------------------------- stacking */

namespace {

// The bound of a clearing loop: the steps that take a bar past everything
// the schedule holds.
struct limite_pasos {
    long maximo;
    long dados = 0;
    BOOL agotado() const { return (BOOL)(dados >= maximo); }
};

}  // namespace

// With con_cotas FALSO the dimensions stay behind, and the caller has to shift or recalculate them
// itself.
static void mueve(despiece_t *d, en_pila &p, double dy, BOOL con_cotas)
{
    ba_Desplaza(p.barra, 0., dy, CIERTO);
    if (!con_cotas) return;
    for (cota_portico_t *c : {p.cota1, p.cota2})
        if (inicializada(c)) cota_Desplaza(c, d->zona, 0., dy);
}

// Adds the heights of the zone, the bar and its dimensions and divides by the step, which must not
// be 0. Heights 0.5, 0.25 and 0.25 with a step of 0.25 give 4, plus 2 spare, so 6 steps.
static limite_pasos pasos_para(despiece_t *d, const en_pila &p, double e)
{
    double alto = 0.;
    const struct limites_t *z = Zona2D_GetLimites(d->zona);
    if (z != NULL && rec_Inicializado(z)) alto += rec_Alto(z);
    const struct limites_t *lb = ba_GetLimites(p.barra, 0);
    if (rec_Inicializado(lb)) alto += rec_Alto(lb);
    for (const cota_portico_t *c : {p.cota1, p.cota2})
        if (inicializada(c)) alto += rec_Alto(cota_GetLimites(c));
    return limite_pasos{static_cast<long>(std::ceil(alto / std::fabs(e))) + 2};
}

// Moves the bar by e while it meets an earlier bar or an earlier bar's
// dimension, until a pass moves nothing; the total move.
static double separa_barra(despiece_t *d, en_pila &p, const std::vector<en_pila> &antes, double e, BOOL con_cotas,
                           limite_pasos &lim)
{
    // The result carries the sign of e: three steps of -0.25 return -0.75. The step count in lim
    // is shared by the inner loops, so the caller can tell from it whether the bound was reached.
    double total = 0.;
    BOOL movida;
    do {
        // Clearing one kind of overlap can push the bar into another kind, so the tests are
        // repeated until a full pass makes no move.
        movida = FALSO;
        while (!lim.agotado() && barra_toca_barras(p.barra, antes)) {
            mueve(d, p, e, con_cotas);
            total += e, lim.dados++, movida = CIERTO;
        }
        while (!lim.agotado() && barra_toca_cotas(d, p.barra, antes)) {
            mueve(d, p, e, con_cotas);
            total += e, lim.dados++, movida = CIERTO;
        }
        if (con_cotas) {
            while (!lim.agotado() && cotas_se_solapan(d, p, antes)) {
                mueve(d, p, e, con_cotas);
                total += e, lim.dados++, movida = CIERTO;
            }
            while (!lim.agotado() && cotas_tocan_barras(d, p, antes)) {
                mueve(d, p, e, con_cotas);
                total += e, lim.dados++, movida = CIERTO;
            }
        }
    } while (movida && !lim.agotado());
    return total;
}

// Used when the step bound has run out; the stacking then goes on with the bar where the last step
// left it.
static void aviso_no_separa(const barra_dib_t *b)
{
    aviso_interno("Despiece: la barra %lu no se puede separar de las dem\xa0s", FALSO,
                  (unsigned long)ba_GetId(b));
}

// Places the bars of one group in their sorted order and adds them to colocadas, which may already
// hold earlier groups. For each bar it first clears the bar alone, then makes its dimensions, then
// tries the other side if they collide, and at last moves bar and dimensions together until
// nothing meets.
static void coloca_con_cotas(despiece_t *d, std::vector<barra_dib_t *> &grupo, std::vector<en_pila> &colocadas,
                             double y0, BOOL hacia_arriba, int16_t lado)
{
    const armado_portico_t *arm = d->armado;
    const opc_portico_t *opc = arm_GetOpciones(arm);
    const BOOL hay_cotas = (BOOL)(arm_GetVertices(arm) != NULL);
    std::vector<datos_eje> datos(grupo.size());
    // Read once, before stacking: the bars move only in y here, so their distances to the axes
    // along x stay valid.
    for (size_t i = 0; i < grupo.size(); i++)
        if (hay_cotas && ba_GetAcotar(grupo[i]))
            ba_GetCotaEje(grupo[i], arm_GetVertices(arm), &datos[i].dist_izq, &datos[i].dist_der, &datos[i].indseg,
                          &datos[i].indvert, &datos[i].lado_eje, &datos[i].orienta);
    const double e = hacia_arriba ? opc->separacion_arm : -opc->separacion_arm;
    for (size_t i = 0; i < grupo.size(); i++) {
        barra_dib_t *b = grupo[i];
        double ox, oy, ex, ey;
        rec_GetLimites(ba_GetLimites(b, 0), &ox, &oy, &ex, &ey);
        // The near edge goes to y0: stacking downwards from 0, a bar from 1.0 to 1.25 moves by
        // -1.25. Every bar starts again at y0 rather than after the previous one, so short bars
        // can share a level.
        ba_Desplaza(b, 0., y0 - (hacia_arriba ? oy : ey), CIERTO);
        en_pila p{b, NULL, NULL};
        limite_pasos lim = pasos_para(d, p, e);
        // The dimensions do not exist yet, so this pass settles the bar alone.
        separa_barra(d, p, colocadas, e, FALSO, lim);
        if (lim.agotado()) aviso_no_separa(b);
        if (!hay_cotas || !ba_GetAcotar(b) || datos[i].orienta == 0) {
            colocadas.push_back(p);
            continue;
        }
        p.cota1 = cota_Crea();
        p.cota2 = cota_Crea();
        calcula_cotas(d, p, datos[i], lado);
        // Happens when the requested dimensions round to nothing or give no line; both objects are
        // freed here because the list does not own them yet, and the bar keeps index 0.
        if (!inicializada(p.cota1)) {
            ASERTO(!inicializada(p.cota2));
            cota_Libera(p.cota1);
            cota_Libera(p.cota2);
            p.cota1 = p.cota2 = NULL;
            colocadas.push_back(p);
            continue;
        }
        // From here the list owns cota1; cota2 joins it only at the end, once it is known to be in
        // use.
        d->cotas.push_back(p.cota1);
        ba_SetIndCotaEje(b, static_cast<uint16_t>(d->cotas.size() - 1));
        separa_cota(d, p.cota1, b, lado);
        separa_cota(d, p.cota2, b, lado);
        // A collision is first answered by changing side, which costs no height. The new side is
        // not tested here; the last pass below deals with what still meets.
        if (cotas_tocan_barras(d, p, colocadas) || cotas_se_solapan(d, p, colocadas)) {
            const int16_t otro = lado == 0 ? 1 : 0;
            calcula_cotas(d, p, datos[i], otro);
            separa_cota(d, p.cota1, b, otro);
            separa_cota(d, p.cota2, b, otro);
        } else {
            limite_pasos lim2 = pasos_para(d, p, e);
            // The bar is moved without its dimensions, so the total is applied to them afterwards.
            const double total = separa_barra(d, p, colocadas, e, FALSO, lim2);
            if (total != 0.) {
                for (cota_portico_t *c : {p.cota1, p.cota2})
                    if (inicializada(c)) cota_Desplaza(c, d->zona, 0., total);
                // If the shifted dimensions now meet something, the bar goes back by the same
                // total and they are made again on the first side, leaving the final pass to move
                // everything as one.
                if (cotas_tocan_barras(d, p, colocadas) || cotas_se_solapan(d, p, colocadas)) {
                    ba_Desplaza(b, 0., -total, CIERTO);
                    calcula_cotas(d, p, datos[i], lado);
                    separa_cota(d, p.cota1, b, lado);
                    separa_cota(d, p.cota2, b, lado);
                }
            }
        }
        // A fresh bound is needed because the zone and the dimensions have changed since the
        // earlier one.
        limite_pasos lim3 = pasos_para(d, p, e);
        separa_barra(d, p, colocadas, e, CIERTO, lim3);
        if (lim3.agotado()) aviso_no_separa(b);
        // cota2 takes the slot after cota1, for example 3 and 4; an unused one is freed, and the
        // bar's second index stays 0.
        if (inicializada(p.cota2)) {
            d->cotas.push_back(p.cota2);
            ba_SetIndCotaEje2(b, static_cast<uint16_t>(d->cotas.size() - 1));
        } else {
            cota_Libera(p.cota2);
            p.cota2 = NULL;
        }
        // The bars store slot numbers in 16 bits.
        ASERTO(d->cotas.size() < USHRT_MAX);
        colocadas.push_back(p);
    }
}

// The stable sort keeps bars that compare equal in their previous order, so laying out again does
// not swap them.
static void ordena(std::vector<barra_dib_t *> &v, BOOL invertido, BOOL invertir_longitudes)
{
    std::stable_sort(v.begin(), v.end(), [&](const barra_dib_t *a, const barra_dib_t *b) {
        return (invertido ? ba_ComparaInverso(a, b, invertir_longitudes) : ba_Compara(a, b, invertir_longitudes)) < 0;
    });
}

// Position 0 groups by kinds upwards in a foundation and otherwise stacks in inverse order
// downwards; position 1 uses the plain order downwards; position 2 stacks in inverse order upwards
// in a foundation and otherwise groups by kinds downwards. Dimension texts take side 0 at position
// 2 and side 1 elsewhere.
BOOL desp_Disposicion(int32_t posicion, BOOL cimentacion, BOOL *por_tipos, BOOL *invertido, BOOL *hacia_arriba,
                      int16_t *lado_cotas)
{
    ASERTO(por_tipos != NULL && invertido != NULL && hacia_arriba != NULL && lado_cotas != NULL);
    if (por_tipos == NULL || invertido == NULL || hacia_arriba == NULL || lado_cotas == NULL) return FALSO;
    *por_tipos = *invertido = *hacia_arriba = FALSO;
    switch (posicion) {
    case 0:
        *lado_cotas = 1;
        if (cimentacion) *por_tipos = *hacia_arriba = CIERTO;
        else *invertido = CIERTO;
        return CIERTO;
    case 1: *lado_cotas = 1; return CIERTO;
    case 2:
        *lado_cotas = 0;
        if (cimentacion) *invertido = *hacia_arriba = CIERTO;
        else *por_tipos = CIERTO;
        return CIERTO;
    // The outputs are filled in even here, but FALSO makes desp_Coloca leave the bars unstacked.
    default: ERROR_INTERNO(); *lado_cotas = 1; return FALSO;
    }
}

// The sub-groups of a layout by kinds, in their order; a bar of any other
// kind goes in a last sub-group, so that no bar is left out.
static std::vector<std::vector<barra_dib_t *>> subgrupos(const std::vector<barra_dib_t *> &barras)
{
    std::vector<std::vector<barra_dib_t *>> g(5);
    for (barra_dib_t *b : barras) {
        const struct barra *fb = ba_GetBarraPort(b);
        // The index is also the stacking order: negative bars first, and 4, the default, last.
        int k = 4;
        if (fb->tipo == BARRA_NEG) k = 0;
        else if (fb->tipo == BARRA_MONTAJE && (fb->tipo_extendido == 1 || fb->tipo_extendido == 2)) k = 1;
        else if (fb->tipo == BARRA_MONTAJE && fb->tipo_extendido == vig_MONTAJE_ALAS) k = 2;
        else if (fb->tipo == BARRA_VIGAS_CIM) k = 3;
        g[k].push_back(b);
    }
    return g;
}

// May be called again after bars are added: it drops the old dimensions and stacks from y 0
// whatever the bars' present heights.
void desp_Coloca(despiece_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->barras.empty()) return;
    libera_cotas(d);
    // The old slots have just been freed, and a bar that gets no dimension this time would
    // otherwise keep pointing at one.
    for (barra_dib_t *b : d->barras) {
        ba_SetIndCotaEje(b, 0);
        ba_SetIndCotaEje2(b, 0);
    }
    const armado_portico_t *arm = d->armado;
    const opc_portico_t *opc = arm_GetOpciones(arm);
    BOOL por_tipos, invertido, hacia_arriba;
    int16_t lado;
    if (!desp_Disposicion(d->posicion, arm_EsCimentacion(arm), &por_tipos, &invertido, &hacia_arriba, &lado)) return;
    const BOOL invertir = (BOOL)(opc->invertir_posicion_de_barras != 0);
    // Shared by all the sub-groups, so that a later one also keeps clear of the bars and
    // dimensions of those before it.
    std::vector<en_pila> colocadas;
    if (!por_tipos) {
        ordena(d->barras, invertido, invertir);
        coloca_con_cotas(d, d->barras, colocadas, 0., hacia_arriba, lado);
    } else {
        struct limites_t *caja = lim_crea();
        BOOL primero = CIERTO;
        std::vector<barra_dib_t *> orden;
        for (std::vector<barra_dib_t *> &g : subgrupos(d->barras)) {
            if (g.empty()) continue;
            ordena(g, FALSO, invertir);
            double y0 = 0.;
            // The next group starts at the far edge of the bars placed so far: if they fill -0.75
            // to 0 going down, y0 is -0.75. Dimensions are not in this box; the overlap tests keep
            // the group clear of them.
            if (!primero && rec_Inicializado(caja)) {
                double ox, oy, ex, ey;
                rec_GetLimites(caja, &ox, &oy, &ex, &ey);
                y0 = hacia_arriba ? ey : oy;
            }
            coloca_con_cotas(d, g, colocadas, y0, hacia_arriba, lado);
            for (barra_dib_t *b : g) {
                rec_AmpliaConRectangulo(caja, ba_GetLimites(b, 0));
                orden.push_back(b);
            }
            primero = FALSO;
        }
        lim_libera(caja);
        // The list takes the stacking order; no bar is lost, since the last sub-group collects the
        // remaining kinds.
        d->barras = orden;
    }
    desp_CalculaLimites(d);
}

/* ---------------------------------------------------------------- moves and drawing */

void desp_Desplaza(despiece_t *d, double dy)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || dy == 0.) return;
    if (d->barras.empty()) {
        ASERTO(d->cotas.size() == 1);
        ASERTO(!rec_Inicializado(d->limites));
        return;
    }
    // Bars and dimensions get the same shift, so their relative layout needs no new overlap tests.
    for (barra_dib_t *b : d->barras) ba_Desplaza(b, 0., dy, CIERTO);
    for (size_t i = 1; i < d->cotas.size(); i++)
        if (inicializada(d->cotas[i])) cota_Desplaza(d->cotas[i], d->zona, 0., dy);
    desp_CalculaLimites(d);
}

static void dibuja_cota(despiece_t *d, const cota_portico_t *c, const struct limites_t *clip, vplan_salida_t *salida)
{
    if (!inicializada(c)) return;
    const opc_portico_t *opc = arm_GetOpciones(d->armado);
    const struct limites_t *l = cota_GetLimites(c);
    if (clip != NULL && !rec_SeSolapan(clip, l)) return;
    // The same format as in calcula_cotas, so that the drawn text fits the boxes used for
    // stacking.
    const pcot_estilo_t st = pcot_estilo(&opc->formato2, opc);
    cota_Dibuja(c, salida, 0, st.alto, st.ancho, st.unidad, st.decimales, st.alto / 2.0, st.alto / 4.0, 0,
                opc->div_escala);
    // With this environment variable set, the two boxes used in the overlap tests are outlined as
    // well.
    if (std::getenv("DIBUJAR_LIMITES") != NULL)
        for (int32_t ind : {cota_GetIndCaja(c), cota_GetIndTexto(c)}) {
            Plg2D *p = ind != COTA_SIN_INDICE ? Zona2D_GetPoligono(d->zona, (uint32_t)ind) : NULL;
            if (p == NULL) continue;
            double ox, oy, ex, ey;
            rec_GetLimites(Plg2D_GetLimites(p), &ox, &oy, &ex, &ey);
            vplan_rectangulo(salida, ox, oy, ex, ey);
        }
}

void desp_Dibujar(despiece_t *d, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(salida);
    if (d == NULL || salida == NULL || d->barras.empty()) return;
    if (clip != NULL && !(rec_Inicializado(d->limites) && rec_SeSolapan(clip, d->limites))) return;
    for (barra_dib_t *b : d->barras) ba_Dibujar(b, FALSO, clip, salida);
    // Only the placeholder is left, so the dimension layer need not be activated.
    if (d->cotas.size() <= 1) return;
    const opc_portico_t *opc = arm_GetOpciones(d->armado);
    dcpcapa_activa_capa(salida, const_cast<opcCapa_t *>(&opc->capas[CAPA_COTAS]));
    for (size_t i = 1; i < d->cotas.size(); i++) dibuja_cota(d, d->cotas[i], clip, salida);
}

// ind is the slot number stored in the bar; 0, the mark for no dimension, draws nothing.
void desp_DibujarCota(despiece_t *d, uint32_t ind, BOOL borrar, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || salida == NULL || ind == 0 || ind >= d->cotas.size()) return;
    const opc_portico_t *opc = arm_GetOpciones(d->armado);
    dcpcapa_activa_capa(salida, const_cast<opcCapa_t *>(&opc->capas[CAPA_COTAS]));
    // Set after the layer, so that nothing the layer activation sets can replace the erase colour.
    if (borrar) vplan_pon_color(salida, com_ColorBorrado());
    dibuja_cota(d, d->cotas[ind], clip, salida);
}

/* ---------------------------------------------------------------- bars */

void desp_BarrasTramo(const despiece_t *d, uint16_t viga, std::vector<barra_dib_t *> &lista)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    const struct portico *portico = arm_GetPortico(d->armado);
    for (barra_dib_t *b : d->barras) {
        uint16_t primero = 0, ultimo = 0;
        vig_tramos_barra(portico, ba_GetBarraPort(b), &primero, &ultimo);
        // Both ends count: a bar over spans 1 to 3 is listed for 1, 2 and 3. The bars are added to
        // what lista already holds and still belong to the schedule.
        if (primero <= viga && viga <= ultimo) lista.push_back(b);
    }
}

void desp_AnyadeBarra(despiece_t *d, barra_dib_t *b)
{
    ASERTO(d != NULL && b != NULL);
    if (d == NULL || b == NULL) return;
    ASERTO(d->barras.size() + 1 < USHRT_MAX);
    const armado_portico_t *arm = d->armado;
    // Gives the bar its options and its schedule before it is stored. It is not placed here:
    // desp_Coloca has to follow.
    ba_Completar(b, arm_GetObra(arm), arm_GetOpciones(arm), d, arm_EsCimentacion(arm));
    d->barras.push_back(b);
}

BOOL desp_BorraBarra(despiece_t *d, uint32_t id)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    auto it = std::find_if(d->barras.begin(), d->barras.end(), [&](const barra_dib_t *b) { return ba_GetId(b) == id; });
    const BOOL existe_barra = (BOOL)(it != d->barras.end());
    ASERTO(existe_barra);
    if (!existe_barra) return FALSO;
    barra_dib_t *b = *it;
    d->barras.erase(it);
    // The dimensions are cleared but keep their slots, because removing them would shift the slot
    // numbers held by the other bars; libera_cotas frees them later.
    for (uint16_t ind : {ba_GetIndCotaEje(b), ba_GetIndCotaEje2(b)})
        if (ind != 0 && ind < d->cotas.size() && inicializada(d->cotas[ind])) cota_Borra(d->cotas[ind], d->zona);
    struct barra *fb = ba_GetBarraPort(b);
    struct portico *portico = arm_GetPortico(d->armado);
    // The model bar is looked up by pointer, and UINT32_MAX marks it as not found, in which case
    // the model is left untouched.
    uint32_t pos = UINT32_MAX;
    for (uint32_t i = 0; portico != NULL && portico->barras != NULL && i < arr_GetNumElementos(portico->barras); i++)
        if (arr_GetPuntero(portico->barras, i) == fb) pos = i;
    ASERTO(pos != UINT32_MAX);
    // The spans are worked out from the bar's own data, so they are marked while it still exists.
    if (pos != UINT32_MAX) vig_marca_tramos_barra(portico, fb);
    // The drawing object goes before the model bar it refers to; fb was fetched earlier because b
    // cannot be asked any more.
    ba_Destruir(b);
    if (pos != UINT32_MAX) {
        arr_BorrarPuntero(portico->barras, pos);
        vig_libera_barra(fb);
    }
    return CIERTO;
}
