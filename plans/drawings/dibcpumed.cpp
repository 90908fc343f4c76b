// dibcpumed.cpp - the column drawings' answers to the column measurement
// (see dibcpumed.h).
//
// A stretch's level arrays are this module's: after the nf = plfin - plinic
// + 1 levels the listing reads, z_abajo holds three more values, the
// drawing piece's first and last span and the level where its bars start,
// so that the bars are measured from the very piece the group was built
// from:
//
//   z_abajo: [bottom of floor plinic] ... [bottom of floor plfin] [primer] [ultimo] [z_abajo]
#include "dibcpumed.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "datmater.h"
#include "dibcpu.h"
#include "dibcpuprf.h"
#include "dibcpupan.h"
#include "dimenpil.h"
#include "obramat.h"
#include "obtramo.h"
#include "piezas.h"
#include "planos.h"
#include "tabrec.h"
#include "tablas.h"
#include "velkspy.h"

// Supplies the column measurement with its groups, bar lists and table rows, and the drawings with
// the levels, tie runs and section of a piece. Groups are deep copies of the drawing pieces;
// pieza_med turns a column stretch of such a group back into spans, result and levels, and the
// column queries rest on it. A bar list is made by crea, filled by verticales and estribos, read
// by tabla and ended by libera, in that order. Walls skip pieza_med, and their bars come from
// dibcpu_barras_pantalla. The functions reach the measurement as pointers in the table that
// dibcpumed_servicios fills.
#define H_GANCHO 0.05   // tie and leg hook length (m)
#define PI_MED 3.14159265358979323846

// Holds the list by value, so a pointer lent by dibcpumed_lista is good only until libera deletes
// this object.
struct pildib_barras_t {
    lista_barras_t lista;
};

/* ---------------------------------------------------------------- groups */

static uint16_t planta_de(const pilar_t *p, uint16_t t)   // the start group counts as the first floor
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(p, t, &ip, &tr);
    // A negative floor index is the start group and is raised to 0, so with primeraPlanta 2 both
    // the start group and the first span give floor 3. Two spans may therefore share one floor.
    return (uint16_t)((ip < 0 ? 0 : ip) + p->primeraPlanta + 1);
}

// Fixes the options of dibcpumed_agrupa_como for the measurement, so both entries build their
// groups through the same code.
void dibcpumed_agrupa(uint16_t *num, pildib_grupo_t **grupos, obra_t *obra, uint16_t plinic, uint16_t plfin,
                      int modo_batch)
{
    dibcpumed_agrupa_como(num, grupos, obra, plinic, plfin, FALSO, DESPPIL_AMBOS, modo_batch, FALSO, CIERTO, CIERTO,
                          FALSO);
}

// Copies what pildib_crea returns into memory of its own, so the drawing pieces can be released at
// the end. The caller owns the groups and gives them back to dibcpumed_libera_grupos with the same
// count; no groups gives a null pointer.
void dibcpumed_agrupa_como(uint16_t *num, pildib_grupo_t **grupos, obra_t *obra, uint16_t plinic, uint16_t plfin,
                           BOOL pilar_completo, int dibujar, int modo_batch, BOOL es_plano,
                           BOOL dibujarLongitudBarras, BOOL dibujarLongitudEstribos, BOOL dibujarSeparacionEstribos)
{
    uint16_t n = 0;
    pil_dib_t *d = NULL;
    pildib_crea(&n, &d, obra, plinic, plfin, pilar_completo, dibujar, modo_batch, es_plano, dibujarLongitudBarras,
                dibujarLongitudEstribos, dibujarSeparacionEstribos);
    *num = n;
    *grupos = n > 0 ? (pildib_grupo_t *)mem_calloc(n, sizeof(pildib_grupo_t)) : NULL;
    for (uint16_t g = 0; g < n; g++) {
        pildib_grupo_t *x = &(*grupos)[g];
        const pil_dib_t *s = &d[g];
        x->es_pilar = s->es_pilar ? CIERTO : FALSO;
        // The count is capped before the index array is allocated and copied, so allocation, copy
        // and later readers agree on one number.
        x->numpil_o_pant = (uint16_t)(s->numpil_o_pant > UINT16_MAX ? UINT16_MAX : s->numpil_o_pant);
        x->indice = (uint16_t *)mem_calloc(x->numpil_o_pant, sizeof(uint16_t));
        memcpy(x->indice, s->pil_o_pant_Obra, x->numpil_o_pant * sizeof(uint16_t));
        x->numTramos = s->numTramos;
        x->tramo = (pildib_tramo_t *)mem_calloc(s->numTramos, sizeof(pildib_tramo_t));
        for (uint16_t t = 0; t < s->numTramos; t++) {
            const tramo_dib_t *pz = &s->tramo[t];
            pildib_tramo_t *y = &x->tramo[t];
            // Counts spans, not floors; it can exceed nf when the start group shares the first
            // floor.
            const uint16_t ns = (uint16_t)(pz->ultimo_tramo - pz->primer_tramo + 1);
            if (s->es_pilar) {
                // The first column stands for the whole group, here and again in pieza_med.
                const pilar_t *p = &obra->pilar[s->pil_o_pant_Obra[0]];
                y->plinic = planta_de(p, pz->primer_tramo);
                y->plfin = pz->ultima_planta;
            } else {
                y->plinic = y->plfin = pz->ultima_planta;
            }
            // Keeps nf at 1 or more; the unsigned difference would otherwise wrap to a huge count.
            if (y->plinic > y->plfin) y->plinic = y->plfin;
            const uint16_t nf = (uint16_t)(y->plfin - y->plinic + 1);
            y->z_abajo = (double *)mem_calloc(nf + 3u, sizeof(double));
            y->z_arriba = (double *)mem_calloc(nf, sizeof(double));
            std::vector<BOOL> visto(nf, FALSO);
            for (uint16_t k = 0; k < ns; k++) {
                uint16_t J = y->plfin;
                if (s->es_pilar) J = planta_de(&obra->pilar[s->pil_o_pant_Obra[0]], (uint16_t)(pz->primer_tramo + k));
                // A span whose floor falls outside the range goes into the last entry rather than
                // past the arrays.
                const uint16_t f = J >= y->plinic && J <= y->plfin ? (uint16_t)(J - y->plinic) : (uint16_t)(nf - 1);
                // When spans share a floor, the first gives its bottom and the last its top: 0.00
                // to 0.50 and 0.50 to 3.00 become 0.00 to 3.00.
                if (!visto[f]) y->z_abajo[f] = pz->z1[k];   // clear height of the floor: formwork and volume
                visto[f] = CIERTO;
                y->z_arriba[f] = pz->z2[k];
            }
            // The span numbers are 16-bit, so they survive storage as double exactly. With nf 2,
            // spans 0 to 1 and bars from -0.50, entries 2, 3 and 4 hold 0, 1 and -0.50. pieza_med
            // reads them at the same offsets, so both places must change together.
            y->z_abajo[nf] = pz->primer_tramo;
            y->z_abajo[nf + 1] = pz->ultimo_tramo;
            y->z_abajo[nf + 2] = pz->z_abajo;
        }
    }
    pildib_libera(n, d);
}

// Frees the inner arrays before the blocks that point to them. A null group pointer skips the
// loop.
void dibcpumed_libera_grupos(uint16_t num, pildib_grupo_t *grupos)
{
    for (uint16_t g = 0; grupos != NULL && g < num; g++) {
        for (uint16_t t = 0; t < grupos[g].numTramos; t++) {
            mem_free(grupos[g].tramo[t].z_abajo);
            mem_free(grupos[g].tramo[t].z_arriba);
        }
        mem_free(grupos[g].tramo);
        mem_free(grupos[g].indice);
    }
    mem_free(grupos);
}

/* ---------------------------------------------------------------- the piece of a stretch */

typedef struct {
    // The pointers in this struct are borrowed from the project; nothing here is freed, and it
    // must not outlive the project's data.
    const pilar_t *p;
    uint16_t primer, ultimo;
    const tramo_result_t *r;
    const descpiez_t *pl, *pl_sup;
    double F0, S, T, zab;          // floor at the foot, soffit and top at the head, bars' start
    BOOL ultimo_col;
} pieza_med_t;

// Gives the section of a span, with the start group taking the first floor's, or null when the
// column has no floors.
static const descpiez_t *pieza_de(const pilar_t *p, uint16_t t)
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(p, t, &ip, &tr);
    return p->planta != NULL && p->numPlantas > 0 ? p->planta[ip < 0 ? 0 : ip].pieza : NULL;
}

// Fills m for a column stretch, or says FALSO for a wall, an index out of range, a result that is
// insufficient or not drawable, or a piece without height. It relies on the three values stored
// behind the floor levels, so the group must come from dibcpumed_agrupa_como. On FALSO m may be
// partly filled and must not be used.
static BOOL pieza_med(const obra_t *obra, const pildib_grupo_t *g, uint16_t t, pieza_med_t *m)
{
    if (!g->es_pilar || t >= g->numTramos || g->numpil_o_pant == 0) return FALSO;
    const pildib_tramo_t *y = &g->tramo[t];
    const uint16_t nf = (uint16_t)(y->plfin - y->plinic + 1);
    m->p = &obra->pilar[g->indice[0]];
    m->primer = (uint16_t)y->z_abajo[nf];
    m->ultimo = (uint16_t)y->z_abajo[nf + 1];
    m->zab = y->z_abajo[nf + 2];
    const uint16_t n = obtramo_num_tramos(m->p);
    // The stored span numbers are checked against the column before any of them is used to look up
    // a result or a level.
    if (m->ultimo >= n || m->primer > m->ultimo) return FALSO;
    m->r = obtramo_resultado(m->p, m->ultimo);
    if (m->r == NULL || m->r->insuficiente || !pildib_resultado_dibujable(obra, m->r)) return FALSO;
    double ci, ca, car, cs;
    // The foot comes from the first span and the soffit and top from the last, so a piece of
    // several spans is measured as one height.
    obtramo_cotas(obra, m->p, m->primer, &ci, &ca, NULL, NULL);
    m->F0 = ca;
    obtramo_cotas(obra, m->p, m->ultimo, NULL, NULL, &car, &cs);
    m->S = car;
    m->T = cs;
    (void)ci;
    double ztop;
    obtramo_cota_superior_pilar(obra, m->p, &ztop);
    // A tolerance of 1 cm decides that the piece ends the column, which selects the top rule for
    // its bars.
    m->ultimo_col = std::fabs(ztop - m->T) < 0.01;
    m->pl = pieza_de(m->p, m->ultimo);
    m->pl_sup = m->ultimo + 1u < n ? pieza_de(m->p, (uint16_t)(m->ultimo + 1)) : NULL;
    // Callers may count on a section and a positive height after CIERTO.
    return m->pl != NULL && m->T - m->F0 > 0.0;
}

// Writes n only on success, so a caller must test the result before reading the levels.
BOOL dibcpumed_niveles(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, dibcpumed_niveles_t *n)
{
    pieza_med_t m{};
    if (obra == NULL || grupo == NULL || n == NULL || !pieza_med(obra, grupo, t, &m)) return FALSO;
    n->pie = m.F0;
    n->sofito = m.S;
    n->cabeza = m.T;
    n->arranque = m.zab;
    n->ultimo_del_pilar = m.ultimo_col;
    return CIERTO;
}

/* ---------------------------------------------------------------- longitudinal bars */

// A group of k bars straight or, at the column's top, as the top rule says.
static void recta(pildib_barras_t *l, const obra_t *obra, int n_eq, const grupo_barras_t &b, int k, double h,
                  BOOL ultimo)
{
    // Groups of no bars are dropped here, so callers can pass their counts unchecked.
    if (k > 0) dibcpu_anyade_barra(n_eq, BARRA_RECTA, k, b.indDiam, b.solape, 0.0, h, ultimo, obra, &l->lista);
}

// k bars that stop at the change of section (hooked) and k' added bars that
// start there (transition bars).
static void corta(pildib_barras_t *l, const obra_t *obra, int n_eq, const grupo_barras_t &b, int k, int adic,
                  double h, double canto)
{
    // The hooked bars have the slab depth taken off their lap. The added bars start one lap below
    // the soffit: with h 3.00, slab 0.30 and lap 0.50 they begin at 2.20 and run 0.80 to the head.
    if (k > 0) dibcpu_anyade_barra(n_eq, BARRA_PATA, k, b.indDiam, b.solape - canto, 0.0, h, FALSO, obra, &l->lista);
    if (adic > 0)
        dibcpu_anyade_barra(n_eq, BARRA_TRANSICION, adic, b.indDiam, b.solape, h - canto - b.solape,
                            canto + b.solape, FALSO, obra, &l->lista);
}

// A corner passes into the upper section when its offset over the slab
// depth stays within the options' largest ratio.
static BOOL esquina_pasa(const obra_t *obra, const descpiez_t *pl, const descpiez_t *sup, double canto)
{
    // Without options the ratio is 0, so only corners that do not move are let through.
    const double rel = obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->rel_max_delta_h_transicion : 0.0;
    // An upper section that is not rectangular has no matching corner, and the depth test protects
    // the division below.
    if (descpiez_tipo(sup) != DESCPIEZ_HORMIGON_RECTANGULAR || !(canto > 0.0)) return FALSO;
    // Half the difference is the offset of a corner when both sections share their centre. From
    // 0.40 to 0.30 over a 0.30 slab it is 0.05, a ratio of 0.167.
    const double dx = std::fabs(descpiez_hdim_x(pl) - descpiez_hdim_x(sup)) / 2.0;
    const double dy = std::fabs(descpiez_hdim_y(pl) - descpiez_hdim_y(sup)) / 2.0;
    return std::fmax(dx, dy) / canto <= rel + 1e-9;
}

// Appends the longitudinal bars of stretch t to the list. For a column the last span's result
// decides them; if pieza_med refuses the stretch, nothing is added. The unnamed last parameter is
// there to fit the service signature.
static void verticales(pildib_barras_t *l, obra_t *obra, const pildib_grupo_t *g, uint16_t t, double)
{
    if (g != NULL && !g->es_pilar) {   // a wall: the bars of its design's layout
        dibcpu_barras_pantalla(obra, g, t, CIERTO, FALSO, &l->lista);
        return;
    }
    pieza_med_t m{};
    if (!pieza_med(obra, g, t, &m)) return;
    const int n_eq = g->numpil_o_pant;
    const double h = m.T - m.F0, canto = m.T - m.S;
    const tramo_result_t *r = m.r;
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const armado_rect_t &a = r->rr;
        // Without transition bars, at the column's top or with no piece above, the three bar
        // groups run through whole; only the top flag changes their shape.
        if (!a.armadura_transicion || m.ultimo_col || m.pl_sup == NULL) {
            recta(l, obra, n_eq, a.esq, a.esq.numBarras, h, m.ultimo_col);
            recta(l, obra, n_eq, a.caraX, a.caraX.numBarras, h, m.ultimo_col);
            recta(l, obra, n_eq, a.caraY, a.caraY.numBarras, h, m.ultimo_col);
        } else {
            // The four corners are treated alike: all pass, or all stop and four new ones start.
            if (esquina_pasa(obra, m.pl, m.pl_sup, canto)) recta(l, obra, n_eq, a.esq, 4, h, FALSO);
            else corta(l, obra, n_eq, a.esq, 4, 4, h, canto);
            // The order matters: the first two entries are paired with caraX and the last two with
            // caraY by the test on c.
            const transicion_cara_t *tc[4] = {&a.transCaraXInf, &a.transCaraXSup, &a.transCaraYIzq, &a.transCaraYDer};
            for (int c = 0; c < 4; c++) {
                const grupo_barras_t &b = c < 2 ? a.caraX : a.caraY;
                // The group counts both opposite faces, so each face has half: 6 bars make 3 per
                // face, and if 1 passes, 2 stop at the change.
                const int cara = b.numBarras / 2;
                const int pasan = tc[c]->numBarrasPasan;
                recta(l, obra, n_eq, b, pasan, h, FALSO);
                corta(l, obra, n_eq, b, cara - pasan, tc[c]->numBarrasAdic, h, canto);
            }
        }
    } else if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        recta(l, obra, n_eq, r->rc.barras, r->rc.barras.numBarras, h, m.ultimo_col);
    }
    // Starter bars into a support deeper than the first floor level.
    const double fondo = m.F0 - m.zab;
    // Only the piece that holds the column's first span can have starter bars, and only when its
    // bars begin at least 1 cm below the floor.
    if (m.primer == 0 && fondo >= 0.01 && m.p->result != NULL) {
        const tramo_result_t *s = &m.p->result->arranque;
        // The start has its own result, checked apart from the piece's; if it cannot be drawn, the
        // bars already added stay.
        if (s->insuficiente || !pildib_resultado_dibujable(obra, s)) return;
        if (s->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
            const grupo_barras_t *b[3] = {&s->rr.esq, &s->rr.caraX, &s->rr.caraY};
            for (const grupo_barras_t *x : b)
                if (x->numBarras > 0)
                    dibcpu_anyade_barra(n_eq, BARRA_ANCLAJE, x->numBarras, x->indDiam, x->solape, 0.0, fondo, FALSO,
                                        obra, &l->lista);
        } else if (s->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
            dibcpu_anyade_barra(n_eq, BARRA_ANCLAJE, s->rc.barras.numBarras, s->rc.barras.indDiam, s->rc.barras.solape,
                                0.0, fondo, FALSO, obra, &l->lista);
        }
    }
}

/* ---------------------------------------------------------------- ties */

static double diametro_mm(const serie_diametros_t *s, uint16_t i)
{
    // A missing series or index gives -1, which callers catch with a test for a positive diameter.
    return s != NULL && i < s->numDiams ? s->diam[i].diametro_mm : -1.0;
}

// Whether two span results tie alike: the same kind, and the same tie
// count and diameter.
static BOOL estribos_iguales(const tramo_result_t *a, const tramo_result_t *b)
{
    if (a == NULL || b == NULL || a->tipoPil != b->tipoPil) return FALSO;
    if (a->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR)
        return a->rr.estrR.numEstribos == b->rr.estrR.numEstribos && a->rr.estrR.indDiam == b->rr.estrR.indDiam;
    if (a->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR)
        return a->rc.estrC.numEstribos == b->rc.estrC.numEstribos && a->rc.estrC.indDiam == b->rc.estrC.indDiam;
    // Any other kind of section never matches, not even itself, so a run never extends over such
    // spans.
    return FALSO;
}

// Walks up from inicio and returns the last span of its run, which is inicio itself when nothing
// can be joined. With a slab above span 1, spans 0 to 3 split into 0 to 1 and a run that starts at
// 2.
uint16_t dibcpu_ultimo_tramo_igual(const obra_t *obra, const pilar_t *p, uint16_t inicio, uint16_t ultimo)
{
    const tramo_result_t *r0 = obtramo_resultado(p, inicio);
    uint16_t t = inicio;
    while (t < ultimo) {
        double ca = 0.0, cs = 0.0;
        obtramo_cotas(obra, p, t, NULL, NULL, &ca, &cs);
        if (cs - ca > 0.0) break;   // a slab above: the run ends here
        // The next span is compared with the first one's result, so one result can stand for the
        // ties of the whole run.
        if (!estribos_iguales(r0, obtramo_resultado(p, (uint16_t)(t + 1)))) break;
        t++;
    }
    return t;
}

// The tie zones of spans a..b of the piece m, with the ties of span a's
// result (the piece's when a's cannot be drawn) and the seismic code's
// confined ends on a private copy of the column options; FALSO when they
// cannot be made.
static BOOL zonas_tanda(const obra_t *obra, const pieza_med_t &m, uint16_t a, uint16_t b, dibcpumed_tanda_t *z)
{
    const tramo_result_t *r = obtramo_resultado(m.p, a);
    // Falls back to the piece's result when span a has none that can be used or ties differently
    // from the piece, so its tie group is never read from an unfit result.
    if (r == NULL || r->insuficiente || !estribos_iguales(r, m.r)) r = m.r;
    const BOOL rect = r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR;
    const grupo_estribos_t &e = rect ? r->rr.estrR : r->rc.estrC;
    double F = 0.0, S = 0.0, T = 0.0;
    obtramo_cotas(obra, m.p, a, NULL, &F, NULL, NULL);
    obtramo_cotas(obra, m.p, b, NULL, NULL, &S, &T);
    z->primero = a, z->ultimo = b, z->pie = F, z->sofito = S, z->cabeza = T;
    const descpiez_t *pl = pieza_de(m.p, a);
    if (pl == NULL) pl = m.pl;
    opcPil_t opc{};
    const opcPil_t *op = obra->datosRes.opcPil;
    if (op != NULL) {
        // The seismic rule works on this local copy, leaving the project's options as they were.
        // op may point to it, so it must stay in scope until the zones are computed.
        opc = *op;
        // A circular section passes its diameter for both sides.
        const double da = rect ? descpiez_hdim_x(pl) : descpiez_hdiam(pl);
        const double db = rect ? descpiez_hdim_y(pl) : da;
        if (dibcpu_zonas_sismicas(&opc, obra, S - F, da, db)) op = &opc;
    }
    return dibcpu_zonas_estribos_altura(S - F, T - S, e.indDiam, e.separacion, op, &z->zonas);
}

// Splits the piece into runs that follow one another without gap or overlap from primer to ultimo.
// One run that fails makes the whole answer FALSO, and v may then hold the runs before it, so
// callers must not read it.
static BOOL tandas_pieza(const obra_t *obra, const pieza_med_t &m, std::vector<dibcpumed_tanda_t> *v)
{
    v->clear();
    if (m.r->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR && m.r->tipoPil != DESCPIEZ_HORMIGON_CIRCULAR) return FALSO;
    for (uint16_t a = m.primer; a <= m.ultimo;) {
        const uint16_t b = dibcpu_ultimo_tramo_igual(obra, m.p, a, m.ultimo);
        dibcpumed_tanda_t z{};
        if (!zonas_tanda(obra, m, a, b, &z)) return FALSO;
        v->push_back(z);
        // Stops before b + 1 wraps to 0, which would start the loop again from the bottom.
        if (b == UINT16_MAX) break;
        a = (uint16_t)(b + 1);
    }
    // With ties in the slab a run's top tie stands at the top of its slab,
    // where the next run's first tie stands: counted once, with the next.
    const opcPil_t *op = obra->datosRes.opcPil;
    // Writing the bound as i + 1 keeps it correct for an empty vector, where size minus 1 would
    // wrap.
    for (size_t i = 0; op != NULL && op->estribos_en_forjado && i + 1 < v->size(); i++) {
        ind_diam_sep_t &z = (*v)[i].zonas;
        // Runs more than 1 mm apart, or tied with another diameter, share no tie and keep their
        // full counts.
        if (std::fabs((*v)[i].cabeza - (*v)[i + 1].pie) > 0.001 || z.indDiam != (*v)[i + 1].zonas.indDiam) continue;
        // The shared tie comes off the head zone, or off the rest when the head has none: 5 head
        // ties become 4. The last run has no successor and keeps its count.
        if (z.c2 > 0) z.c2--;
        else if (z.c3 > 0) z.c3--;
    }
    return !v->empty();
}

BOOL dibcpumed_tandas(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, std::vector<dibcpumed_tanda_t> *v)
{
    pieza_med_t m{};
    if (obra == NULL || grupo == NULL || v == NULL || !pieza_med(obra, grupo, t, &m)) return FALSO;
    return tandas_pieza(obra, m, v);
}

// Sums the runs into one entry for callers that want a single set of zones. Reading v[0] is sound
// because dibcpumed_tandas says CIERTO only with at least one run; the diameter index stays that
// of the first run.
BOOL dibcpumed_zonas(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, ind_diam_sep_t *z)
{
    std::vector<dibcpumed_tanda_t> v;
    if (z == NULL || !dibcpumed_tandas(obra, grupo, t, &v)) return FALSO;
    // the runs together: their counts and lengths added, the rest at the
    // widest of their spacings, the head and foot at the tightest
    *z = v[0].zonas;
    for (size_t i = 1; i < v.size(); i++) {
        const ind_diam_sep_t &x = v[i].zonas;
        z->c1 += x.c1, z->c2 += x.c2, z->c3 += x.c3;
        z->l1 += x.l1, z->l2 += x.l2, z->l3 += x.l3;
        // A run without ties in a zone must not set that zone's spacing, so its value is left out
        // of the minimum. Spacings of 0.08 and 0.10 at the head give 0.08, while 0.10 and 0.15 in
        // the rest give 0.15.
        if (x.c1 > 0) z->s1 = std::min(z->s1, x.s1);
        if (x.c2 > 0) z->s2 = std::min(z->s2, x.s2);
        z->sepEstribo = std::max(z->sepEstribo, x.sepEstribo);
    }
    return CIERTO;
}

// Appends the ties and legs of stretch t. The run counts are first added up per diameter, then the
// arrangement of the section is listed once for each diameter with that total, so a piece of many
// runs does not repeat its shapes.
static void estribos(pildib_barras_t *l, obra_t *obra, const pildib_grupo_t *g, uint16_t t, double)
{
    if (g != NULL && !g->es_pilar) {   // a wall: the stirrups of its design's layout
        dibcpu_barras_pantalla(obra, g, t, FALSO, CIERTO, &l->lista);
        return;
    }
    pieza_med_t m{};
    if (!pieza_med(obra, g, t, &m)) return;
    const tramo_result_t *r = m.r;
    if (r->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR && r->tipoPil != DESCPIEZ_HORMIGON_CIRCULAR) return;
    const BOOL rect = r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR;
    const serie_diametros_t *sb = obra_diametros_barras_pilares(obra), *se = obra_diametros_estr_pilares(obra);
    // the ties of each run of spans between slabs, counted by diameter
    std::vector<dibcpumed_tanda_t> tandas;
    if (!tandas_pieza(obra, m, &tandas)) return;
    // A small vector keeps the diameters in the order they first appear, and the 64-bit sums leave
    // room for the range check below.
    std::vector<std::pair<uint16_t, uint64_t>> por_diametro;
    for (const dibcpumed_tanda_t &x : tandas) {
        auto i = std::find_if(por_diametro.begin(), por_diametro.end(),
                              [&](const std::pair<uint16_t, uint64_t> &d) { return d.first == x.zonas.indDiam; });
        if (i == por_diametro.end()) por_diametro.push_back({x.zonas.indDiam, dibcpu_num_estribos(&x.zonas)});
        else i->second += dibcpu_num_estribos(&x.zonas);
    }
    for (const auto &[indDiam, cuenta] : por_diametro) {
    const double de = diametro_mm(se, indDiam);
    // Skips a diameter the series does not hold, and a total that is 0 or would not fit the int
    // used for the count.
    if (de <= 0.0 || cuenta == 0 || cuenta > INT32_MAX) continue;
    const int k = (int)cuenta;
    // Works on a copy of the tie group so that the diameter can be replaced without touching the
    // stored result.
    grupo_estribos_t e = rect ? r->rr.estrR : r->rc.estrC;
    e.indDiam = (BYTE)indDiam;
    const int n_eq = g->numpil_o_pant;
    // The cover is in centimetres, as the division by 100 below shows; 2.5 applies when there are
    // no column options.
    const double cover = obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->recubrimiento_geometrico_estribos : 2.5;
    // No stored arrangement: the column design's own, into a private copy.
    const disp_cercos_t *disp = rect ? r->rr.disp_cercos : r->rc.disp_cercos;
    tramo_result_t copia{};
    if (disp == NULL || disp->numCercos == 0) {
        int ip;
        uint16_t tr;
        obtramo_planta_y_tramo(m.p, m.ultimo, &ip, &tr);
        copia = *r;
        // The struct copy still points to the arrangements of the stored result. Clearing both
        // pointers first means that the release at the end frees only what was made for the copy.
        copia.rr.disp_cercos = copia.rc.disp_cercos = NULL;
        dimenpil_asigna_estribos(&copia, &m.p->planta[ip < 0 ? 0 : ip], obra);
        disp = rect ? copia.rr.disp_cercos : copia.rc.disp_cercos;
    }
    if (rect) {
        // The three diameters go in the order corner, X face, Y face. A missing one is negative,
        // and a tie that uses such a bar is left out as a whole.
        const double dB[3] = {diametro_mm(sb, r->rr.esq.indDiam), diametro_mm(sb, r->rr.caraX.indDiam),
                              diametro_mm(sb, r->rr.caraY.indDiam)};
        const double bx = descpiez_hdim_x(m.pl), by = descpiez_hdim_y(m.pl);
        for (unsigned c = 0; disp != NULL && c < disp->numCercos && dB[0] > 0.0; c++) {
            const tab_cerco_t &tc = disp->cerco[c];
            std::vector<double> x(tc.numBarras), y(tc.numBarras), d(tc.numBarras);
            BOOL bien = tc.numBarras >= 2;
            for (unsigned i = 0; i < tc.numBarras && bien; i++)
                bien = dibcpu_posicion_barra_rect(bx, by, &r->rr, tc.barra[i], cover, de, dB, &x[i], &y[i], &d[i]) &&
                       d[i] > 0.0;
            if (!bien) continue;
            // A closed tie names its first bar again at the end, so a triangle has 4 entries. Two
            // entries make a single leg, and other open chains add nothing.
            if (tc.barra[0] == tc.barra[tc.numBarras - 1] && tc.numBarras >= 4)
                dibcpu_lista_cerco(n_eq, k, tc.numBarras, x.data(), y.data(), d.data(), e.indDiam, de, H_GANCHO, obra,
                                   &l->lista);
            else if (tc.numBarras == 2)
                dibcpu_lista_rama(n_eq, k, x.data(), y.data(), d.data(), e.indDiam, de, H_GANCHO, obra, &l->lista);
        }
    } else {
        const double db = diametro_mm(sb, r->rc.barras.indDiam), D = descpiez_hdiam(m.pl);
        const unsigned nb = r->rc.barras.numBarras;
        // Radius to the bar centres, with cover in centimetres and diameters in millimetres: D
        // 0.40, cover 2.5, tie 8 and bar 16 give 0.20 - (0.025 + 0.008 + 0.008) = 0.159 m.
        const double Rb = D / 2.0 - (cover / 100.0 + de / 1000.0 + db / 2000.0);
        if (db > 0.0 && Rb > 0.0 && r->rc.numCercosTodaSeccion == 1)
            dibcpu_lista_cerco_circular(n_eq, k, Rb, db, e.indDiam, de, H_GANCHO, obra, &l->lista);
        for (unsigned c = 0; disp != NULL && c < disp->numCercos && db > 0.0 && nb > 0; c++) {
            const tab_cerco_t &tc = disp->cerco[c];
            if (tc.numBarras != 2 || tc.barra[0] == tc.barra[1]) continue;   // closed ties of a circle: not built
            double x[2], y[2];
            const double d[2] = {db, db};
            for (int i = 0; i < 2; i++) {
                // Bars are numbered from 1 at angle 0, so with 8 bars number 3 stands at 90
                // degrees. Starting with 2.0 keeps the division in floating point.
                const double th = 2.0 * PI_MED * (tc.barra[i] - 1) / nb;
                x[i] = Rb * std::cos(th);
                y[i] = Rb * std::sin(th);
            }
            dibcpu_lista_rama(n_eq, k, x, y, d, e.indDiam, de, H_GANCHO, obra, &l->lista);
        }
    }
    // These pointers are null unless this pass built its own arrangement; releasing them inside
    // the loop keeps a second diameter from losing the first one's memory.
    if (copia.rr.disp_cercos != NULL) tabla_libera_disp_cercos(copia.rr.disp_cercos);
    if (copia.rc.disp_cercos != NULL) tabla_libera_disp_cercos(copia.rc.disp_cercos);
    }
}

/* ---------------------------------------------------------------- the table */

static pildib_barras_t *crea() { return new pildib_barras_t{{0, NULL}}; }

// Turns the list into rows of shape, pieces, steel and diameter code, and length in whole
// centimetres. The rows are a new block for the caller, and num gives how many are filled.
static lstmedpl_barra_t *tabla(pildib_barras_t *l, uint32_t *num)
{
    std::vector<lstmedpl_barra_t> v;
    for (int i = 0; i < l->lista.numbarras; i++) {
        const barra_lista_t &b = l->lista.barra[i];
        uint32_t piezas = dibcpu_num_piezas_barra(&b);
        // Rounds to the nearest centimetre, 3.456 m to 346; a bar under half a centimetre comes
        // out as 0 and is left out.
        const double cm = std::floor(b.longitud * 100.0 + 0.5);
        if (piezas == 0 || !(cm > 0.0)) continue;
        // Capped, because a longer bar would wrap in 16 bits and be listed as a short one.
        const uint16_t lcm = (uint16_t)(cm > 65535.0 ? 65535.0 : cm);
        // For 70000 pieces this writes one row of 65535 and one of 4465, so the sum stays right.
        while (piezas > 0) {   // more pieces than a row's 16 bits: further rows
            const uint16_t n = (uint16_t)(piezas > 65535u ? 65535u : piezas);
            piezas -= n;
            v.push_back(lstmedpl_barra_t{(uint16_t)b.tipo, n, lstmedpl_codigo((uint16_t)b.indAcero, b.indDiam),
                                         {lcm, 0, 0}});
        }
    }
    *num = (uint32_t)v.size();
    // One row more than needed, so the request is never for 0 bytes; the spare row stays zero and
    // is not counted.
    lstmedpl_barra_t *t = (lstmedpl_barra_t *)mem_calloc(v.size() + 1, sizeof(lstmedpl_barra_t));
    if (!v.empty()) memcpy(t, v.data(), v.size() * sizeof(lstmedpl_barra_t));
    return t;
}

// Releases what the list holds before the object around it; the delete matches the new in crea.
static void libera(pildib_barras_t *l)
{
    dibcpu_libera_lista_barras(&l->lista, NULL, NULL);
    delete l;
}

const lista_barras_t *dibcpumed_lista(const pildib_barras_t *barras) { return barras != NULL ? &barras->lista : NULL; }

// Each output may be null when the caller does not want it. The pointers belong to the project,
// and all three describe the last span of the piece, not its first. On FALSO the outputs are left
// as they were.
BOOL dibcpumed_pieza(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, const descpiez_t **pieza,
                     const tramo_result_t **resultado, const planta_pilar_t **planta)
{
    pieza_med_t m{};
    if (obra == NULL || grupo == NULL || !pieza_med(obra, grupo, t, &m)) return FALSO;
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(m.p, m.ultimo, &ip, &tr);
    if (pieza != NULL) *pieza = m.pl;
    if (resultado != NULL) *resultado = m.r;
    if (planta != NULL) *planta = m.p->planta != NULL && m.p->numPlantas > 0 ? &m.p->planta[ip < 0 ? 0 : ip] : NULL;
    return CIERTO;
}

// Fits pzmetlst_nombre to the service's signature and hands its string on as it comes, so
// releasing it is up to the caller.
static char *texto_miembro(const miembro_metalico_t *miembro, array_t *series_perfiles, uint16_t ancho)
{
    return pzmetlst_nombre(miembro, series_perfiles, ancho);
}

lstmedpl_servicios_t dibcpumed_servicios(void)
{
    // Zeroed first, so any slot not set below stays null.
    lstmedpl_servicios_t s{};
    s.agrupa_pilares = dibcpumed_agrupa;
    s.libera_grupos = dibcpumed_libera_grupos;
    s.crea_barras = crea;
    // The vertical and horizontal slots take functions of the same signature, so exchanging them
    // would compile without a word and swap bars and ties in the listing.
    s.barras_verticales = verticales;
    s.barras_horizontales = estribos;
    s.tabla_barras = tabla;
    s.libera_barras = libera;
    s.area_miembro = dibcpu_area_miembro;
    s.texto_miembro = texto_miembro;
    return s;
}
