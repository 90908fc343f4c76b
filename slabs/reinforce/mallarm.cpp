// mallarm.cpp - the lists of alignments to reinforce, the piece ends.
#define MODULO_FUENTE "mallarm (VESTRIN)"

#include "mallarm.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "armrech.h"
#include "losamsg.h"
#include "velkspy.h"
#include "veassert.h"
#include "velkmsg.h"

#define MA_MAX_REINTENTOS 101

// One buffer shared by the list functions and ley_ajusta_extremos. It is not emptied on success,
// so it means something only right after a FALSO.
static char s_motivo[160] = "";

const char *ma_motivo(void) { return s_motivo; }

// Answers FALSO itself so that a check can refuse in a single return. The format must take exactly
// one unsigned.
static BOOL falla(const char *formato, unsigned a)
{
    snprintf(s_motivo, sizeof s_motivo, formato, a);
    return FALSO;
}

// The number of alignments with bars is a whole division, so salto must not be 0. With 10
// alignments and a step of 3 there are 3 of them: primera, primera + 3 and primera + 6. Each gets
// its own retry counter, starting at 0.
static void inicia(lista_alins_t *l, uint16_t primera, uint16_t salto, uint16_t numAlins)
{
    *l = lista_alins_t{};
    l->primeraAlin = primera, l->saltoAlins = salto;
    l->numAlinsArmar = (uint16_t)(numAlins / salto);
    l->contador.assign(l->numAlinsArmar, 0);
}

void lista_inicia(alins_a_armar_t *l, uint16_t primera, uint16_t salto, uint16_t nH, uint16_t nV)
{
    inicia(&l->alinsHorz, primera, salto, nH);
    inicia(&l->alinsVert, primera, salto, nV);
}

// Limits how often one alignment can enter the list, so that a cycle of re-queuing comes to an
// end. The counter admits 101 additions (0 to 100 on entry). The next request finds 101, gives the
// notice and moves the counter to 102, so later requests are refused without repeating the notice.
BOOL lista_admite_reintento(uint8_t *c)
{
    if (*c < MA_MAX_REINTENTOS) {
        (*c)++;
        return CIERTO;
    }
    if (*c == MA_MAX_REINTENTOS) {
        const char *t = msg_texto(LOSAS_CATALOGO, 9);
        aviso_interno("%s", FALSO, t != NULL ? t : "");
        (*c)++;
    }
    return FALSO;
}

static char otra(char IoS) { return IoS == 'I' ? 'S' : 'I'; }

// Keeps one entry per alignment. A second request for the other face turns the entry into 'A',
// both faces, and it stays so whatever is asked later.
void lc_anyade_alin_unificar(char IoS, uint16_t alin, lista_alins_t *l)
{
    for (alin_armar_t &e : l->listaUnificar)
        if (e.alin == alin) {
            if (e.IoS != IoS) e.IoS = 'A';
            return;
        }
    l->listaUnificar.push_back({alin, IoS});
}

// Queues one face of an alignment. FALSO means only that the alignment is not one that carries
// bars. An alignment whose retries are used up still answers CIERTO, with the list left as it was.
BOOL lista_anyade_alin(char IoS, uint16_t alin, lista_alins_t *l)
{
    // The first test keeps the subtraction from going negative in the other two. With primera 1,
    // step 3 and 3 alignments, only 1, 4 and 7 pass. Messages name alignments from 1, hence the +
    // 1.
    if (alin < l->primeraAlin || (alin - l->primeraAlin) % l->saltoAlins != 0 ||
        (alin - l->primeraAlin) / l->saltoAlins >= l->numAlinsArmar)
        return falla("la alineaci\xA2n %u no lleva barras", (unsigned)alin + 1);
    const uint16_t k = (uint16_t)((alin - l->primeraAlin) / l->saltoAlins);
    size_t i = 0;
    while (i < l->lista.size() && l->lista[i].alin != alin) i++;
    // A face already waiting uses up no retry and adds nothing to the unify list.
    if (i < l->lista.size() && (l->lista[i].IoS == IoS || l->lista[i].IoS == 'A')) return CIERTO;
    if (i < l->lista.size()) {
        // Asking for the missing face of a queued alignment counts as a retry as well, and merges
        // into the existing entry instead of adding a second one.
        if (lista_admite_reintento(&l->contador[k])) l->lista[i].IoS = 'A';
    } else if (lista_admite_reintento(&l->contador[k])) {
        l->lista.push_back({alin, IoS});
    }
    // The alignment and its neighbours with bars on either side are marked for unifying on the
    // same face, even when the retry was refused. The tests on k keep the first and last
    // alignments from marking one outside the list.
    lc_anyade_alin_unificar(IoS, alin, l);
    if (k > 0) lc_anyade_alin_unificar(IoS, (uint16_t)(alin - l->saltoAlins), l);
    if (k + 1 < l->numAlinsArmar) lc_anyade_alin_unificar(IoS, (uint16_t)(alin + l->saltoAlins), l);
    return CIERTO;
}

// Takes one face off the list. An entry whose face matches is erased; an 'A' entry loses only the
// face asked for, so removing 'I' from 'A' leaves 'S'. A missing alignment or a face not queued is
// refused and changes nothing.
BOOL lista_quita_alin(char IoS, uint16_t alin, lista_alins_t *l)
{
    size_t i = 0;
    while (i < l->lista.size() && l->lista[i].alin != alin) i++;
    if (i >= l->lista.size()) return falla("la alineaci\xA2n %u no est\xA0 en la lista", (unsigned)alin + 1);
    if (l->lista[i].IoS == IoS) {
        l->lista.erase(l->lista.begin() + (long)i);
        return CIERTO;
    }
    if (l->lista[i].IoS != 'A') return falla("la alineaci\xA2n %u no est\xA0 en la lista para esa cara", (unsigned)alin + 1);
    l->lista[i].IoS = otra(IoS);
    return CIERTO;
}

BOOL lista_anyade(char HoV, char IoS, uint16_t alin, alins_a_armar_t *l)
{
    return lista_anyade_alin(IoS, alin, HoV == 'H' ? &l->alinsHorz : &l->alinsVert);
}

BOOL lista_libera(alins_a_armar_t *l)
{
    // Looked at before the lists are cleared: they are emptied in either case, and the answer
    // tells whether work was still pending. The step, count and retry counters go too, so
    // lista_inicia must come before any further use.
    const BOOL vacias = l->alinsHorz.lista.empty() && l->alinsVert.lista.empty();
    l->alinsHorz = lista_alins_t{};
    l->alinsVert = lista_alins_t{};
    if (!vacias) snprintf(s_motivo, sizeof s_motivo, "quedan alineaciones por armar");
    return vacias;
}

// Gives the first and last usable points of a piece a minimal top quantity, so that a free end is
// not left at zero. It expects a limit point at each end with 'I' and 'F' just inside them. A
// piece of fewer than three points is left alone.
BOOL ley_ajusta_extremos(lc_trozo_t *t, const vs_datos_losa_t *losas, uint16_t n)
{
    const int np = t->numpuntos;
    if (np < 3) return CIERTO;
    lc_punto_ley_t *p = t->punto;
    if (p[1].IniContFin != 'I' || p[np - 2].IniContFin != 'F')
        return falla("alineaci\xA2n %u: el tramo no va de 'I' a 'F'", (unsigned)t->alin + 1);
    // Usable points belong to a calculated slab and were not inserted; the range test comes first
    // because losa may lie outside the slab table.
    auto valido = [&](int i) { return p[i].losa < n && losas[p[i].losa].es_de_la_malla && !p[i].auxiliar; };
    auto ajusta = [&](int i) {
        // Raises the top quantity to 0.0001 unless it is already larger, the end is hinged or a
        // predetermined top quantity exists. A hinged end therefore keeps its zero.
        if (!(p[i].cuanNeg > 0.0001f) && !p[i].articulado && p[i].cuanNegPre == 0.0f) p[i].cuanNeg = 0.0001f;
    };
    int i = 1;
    while (i < np - 1 && !valido(i)) i++;
    if (i >= np - 1) return falla("alineaci\xA2n %u: un tramo sin nudos de losa calculada", (unsigned)t->alin + 1);
    ajusta(i);
    // No failure test is needed here: the scan from the front found a usable point, so this one
    // stops there at the latest. With a single usable point both scans adjust the same one.
    int j = np - 2;
    while (j > 0 && !valido(j)) j--;
    ajusta(j);
    return CIERTO;
}

/* ---------------------------------------------------------------- the window of source laws */

void leyes_inicia(leyes_t *w, int n)
{
    *w = leyes_t{};
    w->numLeyesLlevar = n;
    // Slot n holds the alignment's own law, with n slots on each side for its neighbours.
    w->leyes.assign((size_t)(2 * n + 1), ley_org_t{});
}

// Frees the laws but keeps the slots. With alin at -1 the next leyes_desplaza builds the whole
// window instead of sliding it.
void leyes_vacia(leyes_t *w)
{
    for (ley_org_t &l : w->leyes) ley_org_libera(&l);
    w->alin = -1;
}

// Turns an offset from the own law into a slot, negative to the left: with n = 3, k = -2 is slot
// 1. Offsets outside the window give NULL, but a slot inside it may hold an empty law. Sliding the
// window moves or frees the laws, so the pointer must not be kept across it.
const ley_org_t *leyes_en(const leyes_t *w, int k)
{
    const int j = w->numLeyesLlevar + k;
    if (j < 0 || j >= (int)w->leyes.size()) return NULL;
    return &w->leyes[(size_t)j];
}

static unsigned long s_construidas = 0;   // source laws built since the program started

unsigned long leyes_construidas_total(void) { return s_construidas; }

// Builds the law that belongs in slot j when the window is centred on alin, freeing what the slot
// held. With n = 2 and alin = 0, slots 0 and 1 stand for alignments -2 and -1: they stay empty and
// the answer is still VS_BIEN.
static int construye(leyes_t *w, int j, int32_t alin, const lo_malla_t *m)
{
    ley_org_t *l = &w->leyes[(size_t)j];
    ley_org_libera(l);
    const int32_t e = alin - w->numLeyesLlevar + j;
    if (e < 0 || e >= m->numAlins) return VS_BIEN;
    w->construidas++, s_construidas++;
    return ley_org_construye((uint16_t)e, m, l);
}

// Centres the window on alin, reusing the laws it already holds and building only those that come
// into range. Asking again for the current alignment costs nothing. The window must have been set
// up by leyes_inicia.
int leyes_desplaza(leyes_t *w, uint16_t alin, const lo_malla_t *m)
{
    const int n = w->numLeyesLlevar, total = 2 * n + 1;
    if ((int)w->leyes.size() != total)
        return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xf3n %u: fallo del programa en leyes_desplaza: ventana sin iniciar",
                          (unsigned)m->mallaabs + 1, (unsigned)alin + 1);
    const int32_t a = w->alin;
    if (a == (int32_t)alin) return VS_BIEN;
    // If a build or a check fails, alin stays at -1 and the next call rebuilds everything rather
    // than sliding a half-moved window.
    w->alin = -1;   // until every slot is right
    int r = VS_BIEN;
    if (a < 0) {
        // the own law, then alternately one to the left and one to the right
        r = construye(w, n, alin, m);
        for (int k = 1; k <= n && r == VS_BIEN; k++) {
            r = construye(w, n - k, alin, m);
            if (r == VS_BIEN) r = construye(w, n + k, alin, m);
        }
    } else {
        const int d = (int)alin - a;   // > 0 forward, < 0 back
        // The order lets each slot be read before it is overwritten. With n = 2, going from 5 to 6
        // gives d = 1: slots 0 to 3 take the laws of slots 1 to 4, and slot 4 is built for
        // alignment 8. Going back, the slots are filled from the last one down. A jump of total or
        // more finds no source slot inside the window and builds them all.
        for (int k = 0; k < total && r == VS_BIEN; k++) {
            const int j = d > 0 ? k : total - 1 - k;   // fill from the side the laws come from
            const int src = j + d;
            if (src >= 0 && src < total) {
                ley_org_t *l = &w->leyes[(size_t)src];
                const int32_t espera = (int32_t)alin - n + j;
                // A moved law must already be the one its new slot stands for. An alin of -1 is
                // accepted because slots beyond the mesh's edge are empty.
                if (l->alin != espera && l->alin != -1)
                    return vs_rechaza(VS_FICHEROS,
                                      "malla %u, alineaci\xf3n %u: fallo del programa en leyes_desplaza: la ley "
                                      "%d en el hueco %d de la ventana, se esperaba la %d",
                                      (unsigned)m->mallaabs + 1, (unsigned)alin + 1, (int)l->alin + 1, j,
                                      (int)espera + 1);
                // The swap hands the law over without building it again, and what slot j held is
                // then freed from the source slot.
                std::swap(w->leyes[(size_t)j], *l);
                ley_org_libera(l);
            } else {
                r = construye(w, j, alin, m);
            }
        }
    }
    if (r == VS_BIEN) w->alin = alin;
    return r;
}

/* ---------------------------------------------------------------- the final law of a solid mesh */

namespace {

// What the refusals of both final laws have in common: the mesh, the alignment and the direction
// that the message names.
struct final_t {
    const lo_malla_t *m;
    uint16_t alin;
    // The reason is joined with ": " only when there is one. Mesh and alignment are named from 1.
    int rechaza(const char *que, int32_t abscisa, const char *motivo) const
    {
        return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xf3n %u %c, punto a %d cm: %s%s%s", (unsigned)m->mallaabs + 1,
                          (unsigned)alin + 1, m->HoV, (int)abscisa, que, motivo[0] != '\0' ? ": " : "", motivo);
    }
};

BOOL calculada(const lo_malla_t *m, uint16_t losa) { return losa < m->numDeLosas && m->DatosLosa[losa].es_de_la_malla; }

}  // namespace

// The walks over the neighbours' laws, N a side (fewer when the window
// holds fewer); FALSO when a neighbour's law cannot be walked.
template <int N> static BOOL inicia_lados(const leyes_t *w, datos_lado_t (&lado)[2][N])
{
    const int P = w->numLeyesLlevar < N ? w->numLeyesLlevar : N;
    for (int l = 0; l < 2; l++)
        for (int k = 0; k < N; k++) {
            // Side 0 is the left and side 1 the right, with k = 0 the adjacent alignment. A piece
            // index of -1 marks a side with nothing to walk, which the callers test before using
            // it, so slots past the window's width need no other care.
            lado[l][k] = datos_lado_t{};
            lado[l][k].trozoLey2 = lado[l][k].puntoLey2 = -1;
            const ley_org_t *v = k < P ? leyes_en(w, l == 0 ? -(k + 1) : k + 1) : NULL;
            if (v != NULL && !lado_inicia(v, &lado[l][k])) return FALSO;
        }
    return CIERTO;
}

// The next piece of the final law, its head and its points' own values as
// the source law gives them; the neighbours' shares are the caller's.
static lc_trozo_t *trozo_propio(lc_ley_t *ley, const ley_org_t *propia, const lo_trozo_t &o)
{
    // Takes the next free piece. The caller must have allocated one for each piece of the source
    // law, and numtrozos counts those begun so far.
    lc_trozo_t *tr = &ley->trozo[ley->numtrozos++];
    tr->xTrozo = propia->x0, tr->yTrozo = propia->y0;
    tr->cantoOrg = o.cantoOrg, tr->cantoExt = o.cantoExt, tr->alin = (uint16_t)propia->alin;
    const size_t np = o.punto.size();
    tr->numpuntos = (uint16_t)np;
    // Room for at least one point is asked for, so an empty piece does not lead to an allocation
    // of size zero.
    tr->punto = (lc_punto_ley_t *)mem_calloc(np > 0 ? np : 1, sizeof(lc_punto_ley_t));
    for (size_t j = 0; j < np; j++) {
        const lo_punto_t &q = o.punto[j];
        lc_punto_ley_t *p = &tr->punto[j];
        p->abscisa = q.abscisa, p->losa = q.losa, p->IniContFin = q.IniContFin;
        p->articulado = (uint8_t)q.articulado;
        p->auxiliar = q.auxiliar == 'S';
        p->cuanPos = q.cuanPos, p->cuanNeg = q.cuanNeg, p->cortanteAbs = q.cortanteAbs;
        p->cuanPosPre = q.cuanPos_predet, p->cuanNegPre = q.cuanNeg_predet;
        // The side slabs start as "none"; ley_final_reticular fills them in for ribs.
        for (int k = 0; k < 3; k++) p->losaIzq[k] = p->losaDer[k] = LC_SIN_LOSA;
    }
    return tr;
}

// A limit or a point of a slab not calculated carries no quantity.
static BOOL con_cuantia(const lo_punto_t &q)
{
    return q.cuanPos != 0.0f || q.cuanNeg != 0.0f || q.cortanteAbs != 0.0f || q.cuanPos_predet != 0.0f ||
           q.cuanNeg_predet != 0.0f;
}

// Builds the final law of one alignment of a solid mesh: each point's own values are combined with
// its neighbours' at the same abscissa, then come the end adjustment, the minimums and the cuts.
// ley is overwritten without being freed. A refusal midway leaves the pieces begun so far in it
// for the caller to free.
int ley_final_losa(const leyes_t *w, const lo_malla_t *m, const rp_minimos_t *minimos, const double (*base)[2],
                   double s, lc_ley_t *ley)
{
    ley->numtrozos = 0, ley->trozo = NULL;
    const ley_org_t *propia = leyes_en(w, 0);
    // An alignment without a law is not an error: it answers VS_BIEN with no pieces.
    if (propia == NULL || propia->alin < 0 || propia->trozo.empty()) return VS_BIEN;
    const final_t f{m, (uint16_t)propia->alin};
    auto base_de = [&](int32_t losa, int cara) -> double {
        return base != NULL && losa >= 0 && losa < m->numDeLosas ? base[losa][cara] : 0.0;
    };
    // the walks over the neighbours, two a side read up to three away
    const int P = w->numLeyesLlevar < RP_POSICIONES ? w->numLeyesLlevar : RP_POSICIONES;
    // These walks are not restarted for each piece. They only move forward, so the law's points
    // must come in increasing abscissa from one piece to the next.
    datos_lado_t lado[2][RP_POSICIONES];
    if (!inicia_lados(w, lado)) return f.rechaza("ley vecina", 0, lo_motivo());
    ley->trozo = (lc_trozo_t *)mem_calloc(propia->trozo.size(), sizeof(lc_trozo_t));
    for (const lo_trozo_t &o : propia->trozo) {
        lc_trozo_t *tr = trozo_propio(ley, propia, o);
        const size_t np = o.punto.size();
        for (size_t j = 0; j < np; j++) {
            const lo_punto_t &q = o.punto[j];
            lc_punto_ley_t *p = &tr->punto[j];
            // Limits and points of slabs not calculated take no share from the neighbours, and a
            // quantity found on one refuses the law instead of being lost silently.
            if (q.IniContFin == 'L' || !calculada(m, q.losa)) {
                if (con_cuantia(q))
                    return f.rechaza("un l\xedmite o una losa sin calcular con cuant\xed" "a", q.abscisa, "");
                continue;
            }
            rp_vecinos_t v{};
            v.p = 2;
            v.basePos0 = base_de(q.losa, 0), v.baseNeg0 = base_de(q.losa, 1);
            // Where two points share an abscissa, the first reads the neighbour's stretch ending
            // there and the second the one after it. With 400 repeated and neighbour stretches
            // 300-400 and 400-500, the first point uses 300-400 and the second 400-500.
            const BOOL repite = j > 0 && o.punto[j - 1].abscisa == q.abscisa;
            for (int l = 0; l < 2; l++)
                for (int k = 0; k < P; k++) {
                    datos_lado_t *d = &lado[l][k];
                    const ley_org_t *vec = leyes_en(w, l == 0 ? -(k + 1) : k + 1);
                    while (d->trozoLey2 >= 0 && (d->abscisa2 < q.abscisa || (repite && d->abscisa2 == q.abscisa)))
                        if (!lado_avanza(vec, d)) return f.rechaza("ley vecina", q.abscisa, lo_motivo());
                    // The neighbour's law has ended or has not begun at this abscissa, so it stays
                    // marked as absent.
                    if (d->trozoLey2 < 0 || d->abscisa1 > q.abscisa) continue;
                    double pos = 0, neg = 0, cort = 0;
                    int16_t losa = -1;
                    if (!lado_interpola(d, p, &pos, &neg, &cort, &losa))
                        return f.rechaza("ley vecina", q.abscisa, lo_motivo());
                    v.presente[l][k] = CIERTO;
                    v.pos[l][k] = pos, v.neg[l][k] = neg, v.cort[l][k] = cort, v.losa[l][k] = losa;
                    v.basePos[l][k] = base_de(losa, 0), v.baseNeg[l][k] = base_de(losa, 1);
                }
            if (!reparto_ladera(p, &v, 'L')) return f.rechaza("fallo del programa en el reparto", q.abscisa, rp_motivo());
        }
        if (np < 3) return f.rechaza("tramo de menos de tres puntos", np > 0 ? o.punto[0].abscisa : 0, "");
        if (o.punto[np - 1].IniContFin != 'L')
            return f.rechaza("tramo sin su l\xedmite final", o.punto[np - 1].abscisa, "");
        // The ends are adjusted after the sharing, which could otherwise change them, and before
        // the minimums, so that these see the adjusted value. The cuts come last, on the final
        // quantities.
        if (!ley_ajusta_extremos(tr, m->DatosLosa, m->numDeLosas))
            return f.rechaza("extremos del tramo", o.punto[0].abscisa, ma_motivo());
        // The first and last points are the piece's limits and are skipped. The test j + 1 < np
        // avoids subtracting from an unsigned count.
        for (size_t j = 1; j + 1 < np; j++) {
            lc_punto_ley_t *p = &tr->punto[j];
            if (!punto_cuantias_minimas(p, m->HoV, 'L', s, m->DatosLosa, m->numDeLosas, base_de(p->losa, 0),
                                        base_de(p->losa, 1), minimos))
                return f.rechaza("m\xednimos", p->abscisa, rp_motivo());
        }
        if (!ley_cortes(tr, m->DatosLosa, m->numDeLosas))
            return f.rechaza("fallo del programa en los cortes", o.punto[0].abscisa, rp_motivo());
    }
    return VS_BIEN;
}

// The counterpart of ley_final_losa for a ribbed mesh. The sharing is done in values per metre,
// with neighbour ribs taken every third alignment, and the result is then turned into quantities
// per rib. The same rules hold for ley: it is overwritten on entry and left partly built on a
// refusal.
int ley_final_reticular(const leyes_t *w, const lo_malla_t *m, const rp_minimos_t *minimos,
                        const double (*baseNervio)[2], const double (*baseAbaco)[2], double s, lc_ley_t *ley)
{
    ley->numtrozos = 0, ley->trozo = NULL;
    const ley_org_t *propia = leyes_en(w, 0);
    if (propia == NULL || propia->alin < 0 || propia->trozo.empty()) return VS_BIEN;
    const final_t f{m, (uint16_t)propia->alin};
    // The step has to be positive because the band is a divisor below; the negated test also
    // refuses NaN.
    if (!(s > 0.0)) return f.rechaza("paso de la malla nulo", 0, "");
    // a rib carries the band between it and its neighbour ribs, three grid
    // steps wide: its alignment's values a metre stand for the band
    const double banda = 3.0 * s;
    // Gives 0 for a missing table, a slab of -1 or one not calculated, so the sums below need no
    // tests of their own.
    auto de = [&](const double (*b)[2], int32_t losa, int cara) -> double {
        return b != NULL && losa >= 0 && losa < m->numDeLosas && calculada(m, (uint16_t)losa) ? b[losa][cara] : 0.0;
    };
    // the walks over the neighbours: every alignment up to nine away
    const int P = w->numLeyesLlevar < 9 ? w->numLeyesLlevar : 9;
    datos_lado_t lado[2][9];
    if (!inicia_lados(w, lado)) return f.rechaza("ley vecina", 0, lo_motivo());
    ley->trozo = (lc_trozo_t *)mem_calloc(propia->trozo.size(), sizeof(lc_trozo_t));
    for (const lo_trozo_t &o : propia->trozo) {
        lc_trozo_t *tr = trozo_propio(ley, propia, o);
        const size_t np = o.punto.size();
        for (size_t j = 0; j < np; j++) {
            const lo_punto_t &q = o.punto[j];
            lc_punto_ley_t *p = &tr->punto[j];
            if (q.IniContFin == 'L' || !calculada(m, q.losa)) {
                if (con_cuantia(q))
                    return f.rechaza("un l\xedmite o una losa sin calcular con cuant\xed" "a", q.abscisa, "");
                continue;
            }
            // every neighbour's values and slab at the point
            BOOL hay[2][9] = {};
            double pos[2][9] = {}, neg[2][9] = {}, cort[2][9] = {};
            int16_t losa[2][9];
            const BOOL repite = j > 0 && o.punto[j - 1].abscisa == q.abscisa;
            for (int l = 0; l < 2; l++)
                for (int k = 0; k < 9; k++) {
                    // Set before any skip, since the array has no initial values and the base sums
                    // read entries of absent neighbours too.
                    losa[l][k] = -1;
                    if (k >= P) continue;
                    datos_lado_t *d = &lado[l][k];
                    const ley_org_t *vec = leyes_en(w, l == 0 ? -(k + 1) : k + 1);
                    while (d->trozoLey2 >= 0 && (d->abscisa2 < q.abscisa || (repite && d->abscisa2 == q.abscisa)))
                        if (!lado_avanza(vec, d)) return f.rechaza("ley vecina", q.abscisa, lo_motivo());
                    if (d->trozoLey2 < 0 || d->abscisa1 > q.abscisa) continue;
                    if (!lado_interpola(d, p, &pos[l][k], &neg[l][k], &cort[l][k], &losa[l][k]))
                        return f.rechaza("ley vecina", q.abscisa, lo_motivo());
                    hay[l][k] = CIERTO;
                }
            // a rib's base a metre: its slab's bars a rib, and half the own base
            // of a drop panel at the alignment on either side of it
            auto base_nervio = [&](int16_t sLosa, int16_t antes, int16_t despues, int cara) {
                // Dividing by the band turns bars per rib into a value per metre. With s = 0.25
                // the band is 0.75, and a rib of 3 between two panels of 0.75 each gives 4.5 /
                // 0.75 = 6.
                return (de(baseNervio, sLosa, cara) + de(baseAbaco, antes, cara) + de(baseAbaco, despues, cara)) / banda;
            };
            rp_vecinos_t v{};
            v.p = 1;
            v.basePos0 = base_nervio((int16_t)q.losa, losa[0][0], losa[1][0], 0);
            v.baseNeg0 = base_nervio((int16_t)q.losa, losa[0][0], losa[1][0], 1);
            for (int l = 0; l < 2; l++)
                for (int r = 0; r < 2; r++) {   // the ribs 3 and 6 alignments away
                    // Index k stands for the alignment k + 1 away, so r = 0 gives k = 2 (3 away)
                    // and r = 1 gives k = 5 (6 away). The alignments beside that rib are then k -
                    // 1 and k + 1.
                    const int k = 3 * r + 2;
                    if (k >= P || !hay[l][k]) continue;
                    v.presente[l][r] = CIERTO;
                    v.pos[l][r] = pos[l][k], v.neg[l][r] = neg[l][k], v.cort[l][r] = cort[l][k];
                    v.losa[l][r] = losa[l][k];
                    const int16_t antes = losa[l][k - 1], despues = k + 1 < 9 ? losa[l][k + 1] : (int16_t)-1;
                    v.basePos[l][r] = base_nervio(losa[l][k], antes, despues, 0);
                    v.baseNeg[l][r] = base_nervio(losa[l][k], antes, despues, 1);
                }
            if (!reparto_ladera(p, &v, 'R')) return f.rechaza("fallo del programa en el reparto", q.abscisa, rp_motivo());
            p->factorPos[0] = p->factorNeg[0] = 255;
            // the slabs of the alignments one to three away, where the
            // minimums and the layout look for drop panels beside the rib
            for (int k = 0; k < 3; k++)
                p->losaIzq[k] = losa[0][k] >= 0 ? (uint16_t)losa[0][k] : LC_SIN_LOSA,
                p->losaDer[k] = losa[1][k] >= 0 ? (uint16_t)losa[1][k] : LC_SIN_LOSA;
            // quantities a rib, over its band
            p->cuanPos = (float)(p->cuanPos * banda), p->cuanNeg = (float)(p->cuanNeg * banda);
            // The conversion must follow reparto_ladera, which is given values per metre. With a
            // band of 0.75, 4 per metre becomes 3 per rib. From here on the ends, minimums and
            // cuts work per rib, so the 0.0001 put at a free end is per rib as well.
            p->cortanteAbs = (float)(p->cortanteAbs * banda);
        }
        if (np < 3) return f.rechaza("tramo de menos de tres puntos", np > 0 ? o.punto[0].abscisa : 0, "");
        if (o.punto[np - 1].IniContFin != 'L')
            return f.rechaza("tramo sin su l\xedmite final", o.punto[np - 1].abscisa, "");
        if (!ley_ajusta_extremos(tr, m->DatosLosa, m->numDeLosas))
            return f.rechaza("extremos del tramo", o.punto[0].abscisa, ma_motivo());
        for (size_t j = 1; j + 1 < np; j++) {
            lc_punto_ley_t *p = &tr->punto[j];
            if (!punto_cuantias_minimas(p, m->HoV, 'R', s, m->DatosLosa, m->numDeLosas, 0.0, 0.0, minimos))
                return f.rechaza("m\xednimos", p->abscisa, rp_motivo());
        }
        if (!ley_cortes(tr, m->DatosLosa, m->numDeLosas))
            return f.rechaza("fallo del programa en los cortes", o.punto[0].abscisa, rp_motivo());
    }
    return VS_BIEN;
}

/* ---------------------------------------------------------------- the law listing (IMPRLEYES) */

void lc_imprime_ley_malla(FILE *f, const lc_ley_t *ley, int *quedan)
{
    // quedan is the number of laws still allowed in the listing. A missing file or an empty law
    // returns before using up one of them.
    if (f == NULL || ley == NULL || ley->numtrozos == 0 || *quedan <= 0) return;
    lc_imprime_ley(f, ley);
    (*quedan)--;
}
