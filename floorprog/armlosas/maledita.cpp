// maledita.cpp - the bar edit commands of the slab reinforcement
// modification (see maledita.h).
#define MODULO_FUENTE "maledita (ARMLOSAS)"

#include "maledita.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "alarmlo.h"
#include "atrib.h"
#include "calc2.h"
#include "dalbarra.h"
#include "diarlopu.h"
#include "entestad.h"
#include "malbarra.h"
#include "ope.h"
#include "primitiv.h"
#include "sonido.h"
#include "modarml.h"
#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- geometry */

static double d2(punto_t a, punto_t b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Position parameter of the foot of p on a-b (0 at a, 1 at b).
static double parametro(punto_t p, punto_t a, punto_t b)
{
    const double l2 = d2(a, b);
    // A segment of zero length gives 0, so its foot is the start point and nothing is divided by
    // zero.
    return l2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2 : 0;
}

// The parameter is not clamped, so the foot may lie beyond either end of a-b. Callers that need it
// inside test it with proyecta_en first or limit it themselves.
static punto_t pie(punto_t p, punto_t a, punto_t b)
{
    const double t = parametro(p, a, b);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

static BOOL proyecta_en(punto_t p, punto_t a, punto_t b)
{
    // MAL_EPS is a length, so it is divided by the segment's length to compare it with the
    // parameter. On a segment of zero length the parameter is 0 and the answer is CIERTO.
    const double l = std::sqrt(d2(a, b)), t = parametro(p, a, b), tol = l > 0 ? MAL_EPS / l : 0;
    return t >= -tol && t <= 1 + tol;
}

// When p is equally far from both ends, the start wins.
punto_t mal_extremo_cercano(punto_t p, punto_t a, punto_t b, BOOL *esInicio)
{
    *esInicio = d2(p, a) <= d2(p, b);
    return *esInicio ? a : b;
}

BOOL mal_longitud_valida(punto_t a, punto_t b) { return d2(a, b) > MAL_LONGITUD_MINIMA * MAL_LONGITUD_MINIMA; }

// Checks a dragged end against the opposite, fixed end and may rewrite *nuevo to keep the two bars
// of a bundle compatible. Callers that must keep the dragged point as it was pass a copy. With
// barra NULL only the geometry is tested, and lista is read only for a bar beyond place 1.
BOOL mal_nuevo_extremo_valido(punto_t inicio, punto_t fin, punto_t anclaje, punto_t *nuevo, const fal_t *barra,
                              const fal_t *lista)
{
    const BOOL mueveInicio = d2(anclaje, inicio) <= d2(anclaje, fin);
    // The end farther from the anchor is the fixed one, and both vectors below start from it.
    const punto_t R = mueveInicio ? fin : inicio;
    const punto_t V = {anclaje.x - R.x, anclaje.y - R.y};
    const punto_t D = {nuevo->x - R.x, nuevo->y - R.y};
    if (d2(*nuevo, R) <= MAL_LONGITUD_MINIMA * MAL_LONGITUD_MINIMA) return FALSO;
    // The new end must stay on the anchor's side of the fixed end, tested axis by axis so that a
    // bar parallel to an axis passes with one product at zero. With the fixed end at (0,0) and the
    // anchor at (4,0), a new end at (3,0) gives 12 and 0 and passes, while (-1,0) gives -4 and is
    // refused.
    const double px = D.x * V.x, py = D.y * V.y;
    if (!(px > -MAL_EPS && py > -MAL_EPS && (px > MAL_EPS || py > MAL_EPS))) return FALSO;
    if (barra == NULL) return CIERTO;
    const int lugar = std::abs(barra->numero_en_paquete);
    // The first bar may not be shortened to an end inside the span of the bar that follows it in
    // the bundle. If they run 0 to 10 and 2 to 8, a start dragged to 3 is put back at 2.
    if (lugar <= 1) {
        const fal_t *s = barra->sig;
        if (s != NULL && std::abs(s->numero_en_paquete) == lugar + 1) {
            const punto_t a = {s->xgi, s->ygi}, b = {s->xgd, s->ygd};
            if (proyecta_en(*nuevo, a, b)) *nuevo = pie(mueveInicio ? a : b, inicio, fin);
        }
    } else {
        const fal_t *ant = NULL;
        for (const fal_t *q = lista; q != NULL && q != barra; q = q->sig) ant = q;
        // A later bar may not stick out past the bar before it in the list, unless that one has a
        // hook at this side. With the earlier bar running 0 to 10 without hooks, a start dragged
        // to -1 is put back at 0.
        if (ant != NULL && !(mueveInicio ? ant->pataI != 0 : ant->pataD != 0)) {
            const punto_t a = {ant->xgi, ant->ygi}, b = {ant->xgd, ant->ygd};
            if (!proyecta_en(*nuevo, a, b)) *nuevo = pie(mueveInicio ? a : b, inicio, fin);
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- moving and deleting */

static double gancho_al_limite(double disponible)
{
    // The hook is what the limit leaves free less a fixed allowance, and 0 when the allowance
    // takes it all.
    const double g = disponible - MAL_RESTA_GANCHO;
    return g > 0 ? g : 0;
}

// Turns a distance along the direction and an offset to its left back into a point. With coseno 0
// and seno 1, abscissa 3 and offset 2 give (-2, 3).
static punto_t en_linea(double abscisa, double perp, double seno, double coseno)
{
    return {abscisa * coseno - perp * seno, abscisa * seno + perp * coseno};
}

// Moves or deletes one bar, and writes the result to the file. An ungrouped bar is changed in
// *lista, whose head may be replaced. A grouped bar is changed at its bundle place in every
// alignment of the grouping, through lists read again from the file. In that case *lista keeps the
// old state, and both callers free it straight afterwards.
BOOL mal_aplica_cambio_barra(fal_t **lista, fal_t *barra, BOOL borrar, BOOL inicioMovido, punto_t nuevo,
                             BOOL alLimite, double ganchoLimite, int nAlin, double seno, double coseno,
                             const mal_entorno_t *e)
{
    // The picked bar's new geometry and hooks.
    const punto_t bi = {barra->xgi, barra->ygi}, bd = {barra->xgd, barra->ygd};
    // The new end is brought onto the bar's own line, so a move changes its length and never its
    // direction.
    const punto_t p = pie(nuevo, bi, bd);
    double pataI = barra->pataI, pataD = barra->pataD;
    if (!borrar) {
        double &movida = inicioMovido ? pataI : pataD;
        // The moved end loses its hook unless it is marked as a change of level, and a move that
        // reached the limit then sets the hook the limit allows. The other end keeps its value.
        const BOOL desnivel = inicioMovido ? barra->patI_desnivel : barra->patD_desnivel;
        if (!desnivel) movida = 0;
        if (alLimite) movida = gancho_al_limite(ganchoLimite);
    }
    // This is paired with greponer, so each return after it has to restore the drawing state under
    // the same e->dibujo test.
    if (e->dibujo) gguardar_xor(10);
    BOOL ok = CIERTO;
    if (barra->nAgrupacion == 0) {
        // In XOR a second drawing of the same bars erases them. The old list therefore has to be
        // drawn before alarmlo changes it, and the new one after the write.
        mal_dibuja_alineacion(e, nAlin, *lista);
        if (borrar)
            *lista = alarmlo_elimina(barra, *lista, seno, coseno, FALSO);
        else if (inicioMovido)
            *lista = alarmlo_mueve(barra, *lista, p.x, p.y, bd.x, bd.y, pataI, pataD, seno, coseno, FALSO);
        else
            *lista = alarmlo_mueve(barra, *lista, bi.x, bi.y, p.x, p.y, pataI, pataD, seno, coseno, FALSO);
        ok = mal_graba_barras_alineacion(nAlin, e->HoV, e->IoS, e->tipoMalla, *lista, 0);
        mal_dibuja_alineacion(e, nAlin, *lista);
        if (e->dibujo) greponer();
        return ok;
    }
    const int G = barra->nAgrupacion, lugar = std::abs(barra->numero_en_paquete);
    // The shift is measured from the grouping's line at the picked bar, not from the bar's old
    // end, so the other bars follow a skew line in parallel. If the line is at 2.0 here and the
    // new end at 2.5, a bar whose line is at 3.0 ends at 3.5.
    const double desplazamiento = inicioMovido
        ? mal_abscisa(p, seno, coseno) - (barra->lin_agrup[0] * coseno + barra->lin_agrup[1] * seno)
        : mal_abscisa(p, seno, coseno) - (barra->lin_agrup[2] * coseno + barra->lin_agrup[3] * seno);
    fal_t *g = NULL;
    if (!fal_lee_agrupacion(G, e->HoV, e->IoS, &g, NULL, NULL, NULL)) {
        if (e->dibujo) greponer();
        return FALSO;
    }
    // Only the grouping's number is passed, so the old state is drawn before the first alignment
    // is written and the new one after the last.
    mal_dibuja_agrupacion(e, G);
    // The records of the place, by alignment (an alignment is rewritten once).
    std::map<int, std::vector<const fal_t *>> porAlineacion;
    // In a list read by grouping, nAgrupacion holds the record's alignment number, not the
    // grouping's, so it serves as the key here. The map points into g, which has to live until the
    // loop below ends.
    for (const fal_t *r = g; r; r = r->sig)
        if (std::abs(r->numero_en_paquete) == lugar) porAlineacion[r->nAgrupacion].push_back(r);
    for (const auto &[A, registros] : porAlineacion) {
        fal_t *l = NULL;
        int n = 0;
        // An alignment that cannot be read makes the result FALSO, but the remaining ones are
        // still changed. Those already written are not undone here.
        if (!fal_lee_barras_alineacion(A, e->HoV, e->IoS, &l, &n, FALSO, NULL)) {
            ok = FALSO;
            continue;
        }
        BOOL cambio = FALSO;
        for (const fal_t *r : registros) {
            // The records of g and l are separate copies, so the bar is matched by its pos and not
            // by its pointer.
            fal_t *b = l;
            while (b && b->pos != r->pos) b = b->sig;
            if (b == NULL) continue;
            if (borrar) {
                l = alarmlo_elimina(b, l, seno, coseno, FALSO);
                cambio = CIERTO;
                continue;
            }
            const punto_t medio = {(b->xgi + b->xgd) / 2, (b->ygi + b->ygd) / 2};
            // The stretch is looked up at the bar's middle, a point that lies within its span even
            // when an end sits on a limit.
            const mal_tramo_t *t = mal_tramo_en(e, A, medio, seno, coseno);
            if (t == NULL) continue;   // no limits: the bar stays as it is
            const double tIni = mal_abscisa(t->ini, seno, coseno) + MAL_RECORTE;
            const double tFin = mal_abscisa(t->fin, seno, coseno) - MAL_RECORTE;
            // Each bar keeps its own offset from the direction, so that only the position along it
            // changes.
            const double perp = mal_perpendicular({b->xgi, b->ygi}, seno, coseno);
            const double linea = inicioMovido ? b->lin_agrup[0] * coseno + b->lin_agrup[1] * seno
                                              : b->lin_agrup[2] * coseno + b->lin_agrup[3] * seno;
            // The hooks start from the picked bar's values, and the moved end's hook is replaced
            // below when this bar runs into its own limit.
            double x = linea + desplazamiento, pI = pataI, pD = pataD;
            if (x < tIni - MAL_EPS || x > tFin + MAL_EPS) {   // off the inner stretch: to its limit
                // With an inner stretch from 1.0 to 6.0, a start that would fall at 0.7 is set at
                // 1.0 and takes the hook of the starting limit.
                x = inicioMovido ? tIni : tFin;
                (inicioMovido ? pI : pD) = gancho_al_limite(inicioMovido ? t->ganchoIni : t->ganchoFin);
            }
            const punto_t q = en_linea(x, perp, seno, coseno);
            if (inicioMovido)
                l = alarmlo_mueve(b, l, q.x, q.y, b->xgd, b->ygd, pI, pD, seno, coseno, FALSO);
            else
                l = alarmlo_mueve(b, l, b->xgi, b->ygi, q.x, q.y, pI, pD, seno, coseno, FALSO);
            cambio = CIERTO;
        }
        // The write stands before && ok so that it runs even after an earlier alignment has
        // failed.
        if (cambio) ok = mal_graba_barras_alineacion(A, e->HoV, e->IoS, e->tipoMalla, l, 0) && ok;
        fal_libera_barras(l);
    }
    fal_libera_barras(g);
    mal_dibuja_agrupacion(e, G);
    if (e->dibujo) greponer();
    return ok;
}

/* ---------------------------------------------------------------- a new bar */

BOOL mal_anade_barra(fal_t **lista, punto_t p1, punto_t p2, double seno, double coseno, int nAlin, BOOL alInicio,
                     BOOL alFin, const mal_tramo_t *limites, int indDiam, const mal_entorno_t *e)
{
    // Without limits there is nothing to project the two points on, so no bar is made and the file
    // is not touched.
    if (limites == NULL) return FALSO;
    fal_t *b = new fal_t();
    b->indDiam = (uint8_t)indDiam;
    // The spacing is held as mm / 5, so 30 stands for 150 mm.
    b->cada = e->tipoMalla == 2 ? 1 : 30;
    // The points may come in either order. After the swap p1 is the one nearer the start of the
    // limits, which keeps the start hook and the end hook on their own sides.
    if (d2(p2, limites->ini) < d2(p1, limites->ini)) std::swap(p1, p2);
    auto proyecta = [&](punto_t q) {
        // Clamping keeps both ends within the limits. It also brings back onto the alignment the
        // points that were dragged along a lane drawn beside it.
        const double t = std::clamp(parametro(q, limites->ini, limites->fin), 0.0, 1.0);
        return punto_t{limites->ini.x + t * (limites->fin.x - limites->ini.x),
                       limites->ini.y + t * (limites->fin.y - limites->ini.y)};
    };
    const punto_t a = proyecta(p1), z = proyecta(p2);
    // Only an end that reached its limit gets a hook, and the other is left straight.
    const double pataI = alInicio ? limites->ganchoIni : 0, pataD = alFin ? limites->ganchoFin : 0;
    if (e->dibujo) gguardar_xor(10);
    // An empty alignment has nothing on screen to take off.
    if (*lista != NULL) mal_dibuja_alineacion(e, nAlin, *lista);
    *lista = alarmlo_coloca(b, *lista, a.x, a.y, z.x, z.y, pataI, pataD, seno, coseno, FALSO);
    const BOOL ok = mal_graba_barras_alineacion(nAlin, e->HoV, e->IoS, e->tipoMalla, *lista, 0);
    mal_dibuja_alineacion(e, nAlin, *lista);
    if (e->dibujo) greponer();
    return ok;
}

/* ---------------------------------------------------------------- the grouping label */

BOOL mal_aplica_texto_agrupacion(const fal_t *primera, int nAlin, const mal_entorno_t *e)
{
    // A bar without a grouping has no label to move, which counts as success.
    if (primera == NULL || primera->nAgrupacion == 0) return CIERTO;
    const int G = primera->nAgrupacion;
    fal_t *g = NULL;
    if (!fal_lee_agrupacion(G, e->HoV, e->IoS, &g, NULL, NULL, NULL)) return FALSO;
    if (e->dibujo) gguardar_xor(10);
    // The label is taken off at its old place before the flags change, then drawn at the new one
    // after the write.
    mal_dibuja_agrupacion(e, G);
    // In this list nAgrupacion is the alignment number, so the flag is set on the records of the
    // chosen alignment and cleared on the others. This moves the label instead of adding a second
    // one.
    for (fal_t *r = g; r; r = r->sig) r->con_texto = r->nAgrupacion == nAlin ? 1 : 0;
    mal_marca_cambio();
    const BOOL ok = fal_graba_agrupacion(G, e->HoV, e->IoS, g);
    mal_dibuja_agrupacion(e, G);
    if (e->dibujo) greponer();
    fal_libera_barras(g);
    return ok;
}

/* ---------------------------------------------------------------- the sub-commands */

int16_t mal_evento_edicion(punto_t *p, char *tecla)
{
    // Besides the drawing zones, callers act on two results: 1 for a button pressed in the drawing
    // and 8 for a point typed in.
    const BOOL boton = *tecla == '1' || *tecla == '2' || *tecla == '4';
    const int16_t zona = ente_zona_pulsacion();
    if (zona == ENTE_ZONA_DIBUJO) {   // a button there, or the pointer moving over the drawing
        *p = ente_punto_pulsacion();
        if (boton) return 1;
        return zona;
    }
    punto_t *tecleado = NULL;
    // Typed coordinates are looked for only when the key is neither a button nor '0'. A typed
    // point then passes as button 1, so it picks and places just like a click.
    if (!boton && *tecla != '0' && c2_punto_tecleado(&tecleado) == 1 && tecleado != NULL) {
        *p = *tecleado;
        p_libera(tecleado);
        *tecla = '1';
        return 8;
    }
    return zona;
}

namespace {

// What sub-commands 5 to 7 keep between events.
struct edicion_t {
    // The list is owned here between the two clicks and barra points into it, so both are dropped
    // together. A NULL barra with an anchor set means that a new bar is being drawn.
    fal_t *lista = NULL, *barra = NULL;
    mal_busqueda_t b{};
    BOOL hayAncla = FALSO, hayArrastre = FALSO, hayUltimo = FALSO;
    punto_t ancla{}, arrastre{}, ultimo{};
    punto_t ini{}, fin{};           // the bar's line as drawn
    double coseno = 1, seno = 0;    // its direction, start to end
    BOOL mueveInicio = FALSO;
    mal_tramo_t limites{};
    BOOL hayLimites = FALSO;
    int16_t color = 15;
    BOOL banda = FALSO, resalte = FALSO;   // on screen
};
edicion_t s_ed;

// The band of the drag: the limit of the dragged side tested (both for a
// new bar); with ajustar the dragged point stops 2 cm before a crossed
// limit.  1 when it crosses.
int banda_xor(BOOL ajustar)
{
    const punto_t limites[2] = {s_ed.limites.ini, s_ed.limites.fin};
    const double ganchos[2] = {s_ed.limites.ganchoIni, s_ed.limites.ganchoFin};
    // The side is given as 1 for the start, 0 for the end and -1 for both.
    const int lado = s_ed.barra == NULL ? -1 : s_ed.mueveInicio ? 1 : 0;
    return mal_dibuja_barra_xor(NULL, s_ed.ancla, &s_ed.arrastre, NULL, s_ed.hayLimites ? limites : NULL, ganchos,
                                MAL_XOR_BANDA, s_ed.color, lado, ajustar);
}

void banda(void)
{
    if (s_ed.hayAncla && s_ed.hayArrastre) banda_xor(FALSO);
}
// Drawing again is what erases, so this has to run while the anchor and the dragged point still
// hold the values the band was drawn with.
void borra_banda(void)
{
    if (s_ed.banda) banda();
    s_ed.banda = FALSO;
}
void dibuja_banda(void)
{
    if (!s_ed.banda && s_ed.hayAncla && s_ed.hayArrastre) {
        banda();
        s_ed.banda = CIERTO;
    }
}
// The band taken off for the second click, the dragged point pulled back
// before a crossed limit; CIERTO when it crossed.  A band not on screen is
// drawn and erased at once, which leaves the screen as it was.
BOOL quita_banda_al_limite(void)
{
    if (!s_ed.banda) banda_xor(FALSO);
    s_ed.banda = FALSO;
    return banda_xor(CIERTO) == 1;
}
// The picked bar between its drawn ends (an end moved in to the limit
// drawn there), with the tips of the hooks its unmoved ends have.
void resalte(void)
{
    if (s_ed.barra == NULL) return;
    const punto_t *e = s_ed.b.extremos;
    // The ends are copied unchanged from the search result, so exact equality tells whether an end
    // is still where the bar has it. After it was moved in to the limit, its hook tip would no
    // longer join the line.
    const BOOL ini = s_ed.barra->pataI != 0 && s_ed.ini.x == e[1].x && s_ed.ini.y == e[1].y;
    const BOOL fin = s_ed.barra->pataD != 0 && s_ed.fin.x == e[2].x && s_ed.fin.y == e[2].y;
    punto_t f = s_ed.fin;
    mal_dibuja_barra_xor(ini ? &e[0] : NULL, s_ed.ini, &f, fin ? &e[3] : NULL, NULL, NULL, MAL_XOR_RESALTE,
                         s_ed.color, -1, FALSO);
}
void borra_resalte(void)
{
    if (s_ed.resalte) resalte();
    s_ed.resalte = FALSO;
}

// The band and the highlight come off before the list is freed, because the highlight reads the
// picked bar.
void suelta(void)
{
    borra_banda();
    borra_resalte();
    fal_libera_barras(s_ed.lista);
    s_ed.lista = s_ed.barra = NULL;
    s_ed.hayAncla = s_ed.hayArrastre = s_ed.hayUltimo = s_ed.hayLimites = FALSO;
}

void reinicia_edicion(void)
{
    suelta();
    // The whole state may be overwritten only after suelta, or the list would be lost and the
    // marks would stay on screen.
    s_ed = edicion_t{};
}

// Here the line is given by a point and a unit direction, so the result may lie at any distance on
// either side of that point.
punto_t pie_en(punto_t p, punto_t a, double c, double s)
{
    const double t = (p.x - a.x) * c + (p.y - a.y) * s;
    return {a.x + t * c, a.y + t * s};
}

// The first click: the bar or the alignment picked.
void primera_pulsacion(punto_t p, planta_uni_t *planta, int modo)
{
    fal_t *l = NULL;
    fal_t *al = mal_busca_barra(&p, planta, &s_ed.b, &l, modo == 2 ? 1 : 0, modo == 1 ? 2 : 1);
    // Mesh numbers start at 1 and 0 means that no mesh was found, which is why nMalla - 1 is
    // passed as the index below.
    if (s_ed.b.nMalla == 0) {
        fal_libera_barras(l);
        return;
    }
    std::vector<mal_tramo_t> tramos;
    dal_parametros_t dib{};
    mal_entorno_t e{};
    mal_entorno_de(&s_ed.b, &tramos, &dib, &e);
    if (modo == 1) {
        mal_tramo_t t{};
        if (!mal_limites_alineacion(s_ed.b.nMalla - 1, s_ed.b.nAlin, p.x, p.y, s_ed.b.HoV, s_ed.b.IoS, &t)) {
            fal_libera_barras(l);
            fal_cierra_fichero();
            return;
        }
        t.nAlin = s_ed.b.nAlin;
        s_ed.limites = t, s_ed.hayLimites = CIERTO;
        s_ed.lista = l;
        mal_direccion(t.ini, t.fin, &s_ed.coseno, &s_ed.seno);
        const punto_t f = pie_en(p, t.ini, s_ed.coseno, s_ed.seno);
        // The new bar is dragged one lane beyond those in use: with carriles 2 the offset is three
        // screen separations. A positive offset lies to the left of the direction, and top H and
        // bottom V bars go to the right.
        double lado = (s_ed.b.carriles + 1) * dal_separacion_pantalla(s_ed.b.tipo);
        if ((s_ed.b.IoS == 'S' && s_ed.b.HoV == 'H') || (s_ed.b.IoS == 'I' && s_ed.b.HoV == 'V')) lado = -lado;
        s_ed.ancla = {f.x - lado * s_ed.seno, f.y + lado * s_ed.coseno};
        s_ed.hayAncla = CIERTO;
        s_ed.ini = s_ed.ancla;
        s_ed.fin = {s_ed.ancla.x + s_ed.coseno, s_ed.ancla.y + s_ed.seno};
        return;
    }
    if (al == NULL) return;
    // Deleting needs one click only: it is applied at once, and neither list nor anchor is kept
    // for a later event.
    if (modo == 2) {
        mal_tramos_agrupacion(&tramos, al->nAgrupacion, s_ed.b.nMalla, s_ed.b.HoV, s_ed.b.IoS, CIERTO);
        mal_aplica_cambio_barra(&l, al, CIERTO, FALSO, p, FALSO, 0, s_ed.b.nAlin, s_ed.b.seno, s_ed.b.coseno, &e);
        fal_libera_barras(l);
        fal_cierra_fichero();
        return;
    }
    // From here on the state owns the list, and the file stays open until the second click or a
    // cancel.
    s_ed.lista = l, s_ed.barra = al;
    s_ed.color = dap_color_diametro(-1, al->indDiam);
    s_ed.ini = s_ed.b.extremos[1], s_ed.fin = s_ed.b.extremos[2];
    mal_direccion(s_ed.ini, s_ed.fin, &s_ed.coseno, &s_ed.seno);
    s_ed.ancla = mal_extremo_cercano(p, s_ed.ini, s_ed.fin, &s_ed.mueveInicio);
    mal_tramo_t t{};
    // The limits are sought at the anchored end first, and at the clicked point when that end lies
    // in no stretch. If both fail, the pick is dropped.
    if (!mal_limites_alineacion(s_ed.b.nMalla - 1, s_ed.b.nAlin, s_ed.ancla.x, s_ed.ancla.y, s_ed.b.HoV, s_ed.b.IoS,
                                &t) &&
        !mal_limites_alineacion(s_ed.b.nMalla - 1, s_ed.b.nAlin, p.x, p.y, s_ed.b.HoV, s_ed.b.IoS, &t)) {
        suelta();
        fal_cierra_fichero();
        return;
    }
    t.nAlin = s_ed.b.nAlin;
    // the limits 2 cm inside; an anchor beyond them comes back to the inner limit
    double c = 0, s = 0;
    mal_direccion(t.ini, t.fin, &c, &s);
    t.ini = {t.ini.x + MAL_RECORTE * c, t.ini.y + MAL_RECORTE * s};
    t.fin = {t.fin.x - MAL_RECORTE * c, t.fin.y - MAL_RECORTE * s};
    s_ed.limites = t, s_ed.hayLimites = CIERTO;
    // Positions are compared along the direction of the limits, not that of the bar as drawn.
    const double a = mal_abscisa(s_ed.ancla, s, c), a0 = mal_abscisa(t.ini, s, c), a1 = mal_abscisa(t.fin, s, c);
    if (a < a0 - MAL_EPS || a > a1 + MAL_EPS) {
        const punto_t lim = s_ed.mueveInicio ? t.ini : t.fin;
        const punto_t f = pie(lim, s_ed.ini, s_ed.fin);
        // The anchor is brought in only if the limit's foot falls on the bar itself. Otherwise the
        // bar's line would be turned round or stretched.
        if (proyecta_en(f, s_ed.ini, s_ed.fin)) {
            s_ed.ancla = f;
            (s_ed.mueveInicio ? s_ed.ini : s_ed.fin) = f;
        }
    }
    s_ed.hayAncla = CIERTO;
    // The highlight is drawn after the ends are final, because erasing it later repeats the same
    // drawing from them.
    resalte();
    s_ed.resalte = CIERTO;
}

// The second click: the change applied when the geometry is valid.
void segunda_pulsacion(int modo)
{
    const BOOL valido = s_ed.barra != NULL
                            ? mal_nuevo_extremo_valido(s_ed.ini, s_ed.fin, s_ed.ancla, &s_ed.arrastre, s_ed.barra,
                                                       s_ed.lista)
                            : mal_longitud_valida(s_ed.ancla, s_ed.arrastre);
    // A refused point only beeps. The pick and the anchor are kept, so another click can follow.
    if (!valido) {
        sonido_pitido(2);
        return;
    }
    BOOL alInicio = FALSO, alFin = FALSO;
    if (s_ed.hayLimites && quita_banda_al_limite()) {
        // the limit crossed: the one nearer to the stopped point
        const punto_t z = s_ed.arrastre;
        if (s_ed.barra != NULL)
            (s_ed.mueveInicio ? alInicio : alFin) = CIERTO;
        else if (d2(z, s_ed.limites.ini) <= d2(z, s_ed.limites.fin))
            alInicio = CIERTO;
        else
            alFin = CIERTO;
    } else {
        borra_banda();
    }
    std::vector<mal_tramo_t> tramos;
    dal_parametros_t dib{};
    mal_entorno_t e{};
    mal_entorno_de(&s_ed.b, &tramos, &dib, &e);
    if (s_ed.barra != NULL) {
        // The highlight is erased while the bar is still intact, since the change below may alter
        // it or remove it from the list.
        borra_resalte();
        // The change needs the stretches of the grouping's other alignments as well, because each
        // bar is held within the limits of its own.
        mal_tramos_agrupacion(&tramos, s_ed.barra->nAgrupacion, s_ed.b.nMalla, s_ed.b.HoV, s_ed.b.IoS, CIERTO);
        const double gancho = s_ed.mueveInicio ? s_ed.limites.ganchoIni : s_ed.limites.ganchoFin;
        mal_aplica_cambio_barra(&s_ed.lista, s_ed.barra, FALSO, s_ed.mueveInicio, s_ed.arrastre, alInicio || alFin,
                                gancho, s_ed.b.nAlin, s_ed.b.seno, s_ed.b.coseno, &e);
    } else {
        mal_anade_barra(&s_ed.lista, s_ed.ancla, s_ed.arrastre, s_ed.seno, s_ed.coseno, s_ed.b.nAlin, alInicio,
                        alFin, &s_ed.limites, mal_diametro_barra_nueva(), &e);
    }
    (void)modo;
    fal_cierra_fichero();
    suelta();
}

}  // namespace

// Runs three commands by modo: 0 moves an end of a bar, 1 draws a new bar and 2 deletes. The first
// click picks and sets the anchor, moves redraw the band, and the second click applies the change.
// It returns 1 while the command goes on, 0 when the user leaves it and -1 when it is ended from
// outside or has no slab results.
int mal_op_editar_barra(int tecla, int opcion, planta_uni_t *planta, int modo)
{
    if (opcion != -1 && ope_nueva_operacion) {
        ope_nueva_operacion = 0;
        if (mal_ficheros_losas == 0) opcion = -1;   // no slab results: the sub-command ends at once
    }
    if (opcion == -1) {
        reinicia_edicion();
        fal_cierra_fichero();
        mal_reinicia_seleccion();
        return -1;
    }
    // If the file was closed between events, the kept list may no longer match it, so the pick is
    // dropped before anything is done with it.
    if (s_ed.lista != NULL && !fal_fichero_abierto()) suelta();
    punto_t p{0, 0};
    char t = (char)tecla;
    const int16_t zona = mal_evento_edicion(&p, &t);
    if (zona != 1 && zona != 8) {
        borra_banda();
        // An event at the same point as the last one leaves the band alone, which avoids needless
        // redrawing.
        s_ed.hayArrastre = FALSO;
    } else if (s_ed.hayAncla && (!s_ed.hayUltimo || p.x != s_ed.ultimo.x || p.y != s_ed.ultimo.y)) {
        borra_banda();
        s_ed.arrastre = pie_en(p, s_ed.ancla, s_ed.coseno, s_ed.seno);
        s_ed.hayArrastre = CIERTO;
        // With a bar from 0 to 10 picked at its start, dragging to 11 passes the fixed end at 10.
        // The end at 10 then becomes the moving one, and the bar would run from 0 to 11.
        if (modo == 0 && s_ed.barra != NULL) {
            // The check may shift the point it is given, so it works on a copy and the band stays
            // under the pointer.
            punto_t prueba = s_ed.arrastre;
            if (!mal_nuevo_extremo_valido(s_ed.ini, s_ed.fin, s_ed.ancla, &prueba, s_ed.barra, s_ed.lista)) {
                // dragged past the fixed end: that end becomes the dragged one
                s_ed.mueveInicio = !s_ed.mueveInicio;
                s_ed.ancla = s_ed.mueveInicio ? s_ed.ini : s_ed.fin;
            }
        }
        dibuja_banda();
        s_ed.ultimo = p, s_ed.hayUltimo = CIERTO;
    }
    if (t == '1' && (zona == 1 || zona == 8)) {
        if (s_ed.hayAncla) {
            // The dragged point is missing when the pointer left the drawing and came back to the
            // last point handled, so it is worked out from the click.
            if (!s_ed.hayArrastre) s_ed.arrastre = pie_en(p, s_ed.ancla, s_ed.coseno, s_ed.seno), s_ed.hayArrastre = CIERTO;
            segunda_pulsacion(modo);
        } else {
            primera_pulsacion(p, planta, modo);
            s_ed.hayUltimo = FALSO;   // the next event counts as a move
        }
        return 1;
    }
    if (t == '2' && zona == 1) {
        // During a drag, button 2 gives up only the pick and the command goes on. Without a drag
        // it ends the command.
        if (s_ed.hayAncla && s_ed.hayArrastre) {
            borra_banda();
            suelta();
            fal_cierra_fichero();
            return 1;
        }
        suelta();
        fal_cierra_fichero();
        mal_reinicia_seleccion();
        return 0;
    }
    return 1;
}

// Shared loop of the commands that act on a single click. It finds the bar, goes back to the head
// of its bundle, calls accion and closes the file again, so nothing is held between clicks.
int mal_subcomando_clic(int tecla, int opcion, planta_uni_t *planta, int distancia, mal_accion_clic_t accion)
{
    if (opcion != -1 && ope_nueva_operacion) {
        ope_nueva_operacion = 0;
        if (mal_ficheros_losas == 0) opcion = -1;   // no slab results: the sub-command ends at once
    }
    if (opcion == -1) {
        fal_cierra_fichero();
        mal_reinicia_seleccion();
        return -1;
    }
    punto_t p{0, 0};
    char t = (char)tecla;
    const int16_t zona = mal_evento_edicion(&p, &t);
    if (t == '1' && (zona == 1 || zona == 8)) {
        mal_busqueda_t b{};
        fal_t *l = NULL;
        fal_t *picada = mal_busca_barra(&p, planta, &b, &l, distancia, 1), *al = picada;
        while (al != NULL && std::abs(al->numero_en_paquete) != 1) al = mal_anterior(l, al);
        // The action returns the list to be freed here, so one that replaces or frees the list has
        // to return the new head or NULL. A click that finds no bar does not call it.
        if (al != NULL) l = accion(l, al, picada, &b, p);
        fal_libera_barras(l);
        fal_cierra_fichero();
        return 1;
    }
    if (t == '2' && zona == 1) {
        mal_reinicia_seleccion();
        return 0;
    }
    return 1;
}

// The label belongs to the grouping as a whole, so the picked bar and the point are not used. The
// list is only read and goes back unchanged for the caller to free.
static fal_t *texto_agrupacion(fal_t *lista, fal_t *primera, fal_t *, const mal_busqueda_t *b, punto_t)
{
    ASERTO(b->nAlin < SHRT_MAX);
    if (primera->nAgrupacion != 0 && b->nAlin < SHRT_MAX) {
        std::vector<mal_tramo_t> tramos;
        dal_parametros_t dib{};
        mal_entorno_t e{};
        mal_entorno_de(b, &tramos, &dib, &e);
        mal_aplica_texto_agrupacion(primera, b->nAlin, &e);
    }
    return lista;
}

int mal_op_texto_agrupacion(int tecla, int opcion, planta_uni_t *planta)
{
    return mal_subcomando_clic(tecla, opcion, planta, 0, texto_agrupacion);
}

// After a repaint the marks are gone but their flags are still set, so they are drawn directly.
// dibuja_banda would see the flag and draw nothing.
void mal_redibuja_edicion(planta_uni_t *)
{
    if (s_ed.resalte) resalte();
    if (s_ed.banda) banda();
}

void maledita_registra_subcomandos(void)
{
    mal_registra_subcomando(2, mal_op_texto_agrupacion, NULL);
    // One handler serves sub-commands 5, 6 and 7 with modes 0, 1 and 2. Deleting leaves no marks
    // between events, so it has no redraw function.
    mal_registra_subcomando_modo(5, mal_op_editar_barra, 0, mal_redibuja_edicion);
    mal_registra_subcomando_modo(6, mal_op_editar_barra, 1, mal_redibuja_edicion);
    mal_registra_subcomando_modo(7, mal_op_editar_barra, 2, NULL);
    // A general reset also has to free the list and clear the marks of an edit left half done.
    mal_registra_reinicio(reinicia_edicion);
}
