// tramopil.cpp - column spans at a floor, the division of long pieces, the
// repair of storeys without height and the subgrade modulus at bases.
#define MODULO_FUENTE "bigpilar (ceGEN)"

#include "tramopil.h"
#include "indplan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "defectos.h"
#include "defmath.h"
#include "glpilar.h"
#include "moserr.h"
#include "obtramo.h"
#include "pilares.h"
#include "pantuni.h"
#include "panyo.h"
#include "planta.h"
#include "textuni.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"

// Tolerance for comparing levels and heights here: a piece is too long only when it exceeds its
// limit by more than this, and a storey needs at least this much height to count as having any.
#define TP_EPS 0.00005
// Walks of the division of long pieces before it gives up.
#define TP_MAX_REPETICIONES 1000

// The floor whose beams give the bands being merged.
static planta_uni_t *s_planta = NULL;

// a and c are the tops of the two bands, b and d their bottoms. With contacto, bands that only
// touch count as overlapping: 0/-0.30 and -0.30/-0.60 give true with it and false without it.
BOOL bp_se_solapan(double a, double b, double c, double d, BOOL contacto)
{
    if (contacto)
        return (ES_MAYOR_IGUAL(a, d) && ES_MENOR_IGUAL(a, c)) || (ES_MAYOR_IGUAL(c, b) && ES_MENOR_IGUAL(c, a));
    // The equality clause is for two bands of no height at the same level. Their tops are not
    // above their bottoms, so the strict tests alone would call them separate and list the same
    // level twice.
    return (ES_MAYOR(a, d) && ES_MENOR_IGUAL(a, c)) || (ES_MAYOR(c, b) && ES_MENOR_IGUAL(c, a)) ||
           (SON_IGUALES(a, c) && SON_IGUALES(b, d));
}

// Widens the interval already held in *sup and *inf, so the caller must fill both first. Levels
// are read against s_planta, which bp_calcula_tramos sets for the duration of a merge.
void bp_intervalo_muro(const lista_t *vis, uint16_t idMuro, double *sup, double *inf)
{
    for (nodo_lista_t *n = l_primero(vis); n != NULL; n = l_siguiente(n, vis)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi_tipo(vi) != VMURO_OBRA || vi_id_muro(vi) != idMuro) continue;
        double s = 0, i = 0, d = 0, c = 0;
        vi_cotas_bas(s_planta, vi, &s, &i, &d, &c);
        *sup = std::fmax(*sup, s);
        *inf = std::fmin(*inf, i);
    }
}

// The band of one beam and its kind.
static int tp_banda(viga_t *vi, const lista_t *resto, BOOL contacto, double *s, double *i)
{
    double d = 0, c = 0;
    vi_cotas_bas(s_planta, vi, s, i, &d, &c);
    const BOOL muro = vi_tipo(vi) == VMURO_OBRA;
    // When contact does not merge bands, the pieces of one wall that merely touch would stay
    // apart. The band is therefore stretched here over the beams of resto with the same wall
    // number.
    if (muro && !contacto) bp_intervalo_muro(resto, vi_id_muro(vi), s, i);
    return muro ? TRAMO_MURO : TRAMO_VIGAS;
}

// Inserts the beams one by one into a list of separate bands kept highest first. Example: 0/-0.5,
// then -1/-1.3, then -0.4/-1.1. The second is appended below; the third widens the first to
// 0/-1.1, reaches the second as well and absorbs it, leaving one band 0/-1.3 and a result of 1.
int bp_intervalos_vigas(lista_t *vis, BOOL contacto, int nMaxTramos, double sup[], double inf[], int tipos[])
{
    ASERTO(l_longitud(vis) > 0);
    // A beam adds at most one band, so arrays as long as the list of beams are enough.
    ASERTO(nMaxTramos >= (int)l_longitud(vis));
    if (vis == NULL || l_longitud(vis) == 0 || nMaxTramos <= 0) return 0;
    // The merge works on its own arrays, so a caller that only wants the count can pass NULL for
    // the results.
    std::vector<double> su(nMaxTramos), in(nMaxTramos);
    std::vector<int> ti(nMaxTramos);
    // The first beam is taken out because it seeds the list. Left in, it would be merged with
    // itself in the walk below.
    viga_t *primera = (viga_t *)l_extraer_cabeza(vis);
    int nts = 1;
    ti[0] = tp_banda(primera, vis, contacto, &su[0], &in[0]);
    for (nodo_lista_t *n = l_primero(vis); n != NULL; n = l_siguiente(n, vis)) {
        double s = 0, i = 0;
        const int t = tp_banda((viga_t *)l_dato(n), vis, contacto, &s, &i);
        BOOL colocada = FALSO;
        for (int j = 0; j < nts && !colocada; j++) {
            if (bp_se_solapan(s, i, su[j], in[j], contacto)) {
                su[j] = std::fmax(su[j], s);
                in[j] = std::fmin(in[j], i);
                // A wall beam gives its kind to the whole merged band, whatever the other beams in
                // it are.
                if (t == TRAMO_MURO) ti[j] = TRAMO_MURO;
                // Only the new beam's interval needs testing against the bands below: those were
                // already separate from band j, so a new overlap can come from this beam alone.
                while (j + 1 < nts && bp_se_solapan(s, i, su[j + 1], in[j + 1], contacto)) {
                    su[j] = std::fmax(su[j], su[j + 1]);
                    in[j] = std::fmin(in[j], in[j + 1]);
                    if (ti[j + 1] == TRAMO_MURO) ti[j] = TRAMO_MURO;
                    // Closes the gap left by the absorbed band. j stays where it is, so the next
                    // band down is tested in the following turn.
                    for (int k = j + 1; k + 1 < nts; k++) {
                        su[k] = su[k + 1];
                        in[k] = in[k + 1];
                        ti[k] = ti[k + 1];
                    }
                    nts--;
                }
                colocada = CIERTO;
            } else if (s > su[j]) {
                ASERTO(nts < nMaxTramos);
                if (nts >= nMaxTramos) break;
                // Shifts from the end backwards so that no band is overwritten before it has been
                // moved.
                for (int k = nts; k > j; k--) {
                    su[k] = su[k - 1];
                    in[k] = in[k - 1];
                    ti[k] = ti[k - 1];
                }
                su[j] = s;
                in[j] = i;
                ti[j] = t;
                nts++;
                colocada = CIERTO;
            }
        }
        // Neither overlapping nor higher than a listed band: it is the lowest so far and goes at
        // the end.
        if (!colocada) {
            ASERTO(nts < nMaxTramos);
            if (nts >= nMaxTramos) continue;
            su[nts] = s;
            in[nts] = i;
            ti[nts] = t;
            nts++;
        }
    }
    if (sup != NULL || inf != NULL || tipos != NULL) {
        ASERTO_TEXTO(inf != NULL, "(desn_inferiores) != NULL");
        for (int k = 0; k < nts; k++) {
            if (sup != NULL) sup[k] = su[k];
            if (inf != NULL) inf[k] = in[k];
            if (tipos != NULL) tipos[k] = ti[k];
        }
    }
    return nts;
}

// Column numbers are 1-based: 1 gives pilar[0], while 0 or a number above numPilares gives NULL,
// which the callers test.
static pilar_t *tp_pilar(uint16_t gl) { return gl >= 1 && gl <= vdefObra.numPilares ? &vdefObra.pilar[gl - 1] : NULL; }

// Replaces the spans of t by bands 0..n-1 of the arrays (highest first),
// lowest first; desde skips the lowest ones.
static void tp_escribe(tramos_pilar_t *t, int n, int desde, const double *sup, const double *inf, const int *tipos)
{
    // The column record owns its span array, so the old one, with any breaks put in by
    // gl_divide_tramos, is released before the new bands are written.
    if (t->tramo != NULL) mem_free(t->tramo);
    t->tramo = NULL;
    t->numTramos = (uint16_t)(n - desde);
    if (n - desde <= 0) {
        t->numTramos = 0;
        return;
    }
    t->tramo = (tramo_pilar_t *)mem_calloc((size_t)(n - desde), sizeof(tramo_pilar_t));
    for (int k = 0; k < n - desde; k++) {
        // Turns the order round. With n = 3 and desde = 1, span 0 takes band 1 and span 1 takes
        // band 0; band 2, the lowest, is left out.
        const int j = n - 1 - desde - k;
        t->tramo[k].cota_inferior = inf[j];
        t->tramo[k].cota_superior = sup[j];
        t->tramo[k].tipo_tramo = tipos[j];
    }
}

// Collects the bands at the column from the beams resting on it or, failing those, from a slab,
// and writes them to the start data or to the group's floors. Spans are written whole and
// undivided; bp_calcula_tramos_planta divides them afterwards. Wall columns are skipped.
void bp_calcula_tramos(bigpilar_t *bp, const lista_t *vigas, const lista_t *panyos, uint16_t ngrupo, planta_uni_t *pl)
{
    ASERTO(bp && vigas);
    if (bp == NULL || vigas == NULL || bp_es_de_pantalla(bp)) return;
    pilar_t *pilar = tp_pilar(bp_glpilar(bp));
    if (pilar == NULL) return;
    // The previous floor is kept and put back after the merge, so that s_planta does not go on
    // pointing to a floor after this call.
    planta_uni_t *anterior = s_planta;
    s_planta = pl;
    lista_t *vis = bp_vigas_apoyadas(bp, vigas);
    // At least one place is needed because a column without beams still gets one band, preset to
    // 0/0.
    const int nMax = std::max(1, (int)l_longitud(vis));
    std::vector<double> sup(nMax, 0.0), inf(nMax, 0.0);
    std::vector<int> tipos(nMax, TRAMO_VIGAS);
    int n = 1;
    if (l_longitud(vis) > 0) {
        n = bp_intervalos_vigas(vis, CIERTO, nMax, sup.data(), inf.data(), tipos.data());
    } else {
        // Without beams, the first two-way panel containing the column's centre gives the band. If
        // there is none, the preset 0/0 band remains and becomes TRAMO_PLANO below.
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (pa == NULL || !pa_bidireccional(pa) || pa_punto_dentro(bp_centro(bp), pa) == 0) continue;
            double s = 0, i = 0;
            const double canto = pa_cotas_caras(pl, pa, &s, &i);
            // The panel's offset is held in hundredths of the level unit. An offset of -20 with a
            // depth of 0.30 gives a top of -0.20 and a bottom of -0.50. Only the returned depth is
            // used, not the two face levels.
            sup[0] = pa_desnivel(pa) / 100.0;
            inf[0] = sup[0] - canto;
            break;
        }
    }
    l_destruir(vis);
    s_planta = anterior;
    ASERTO(n <= nMax);
    for (int k = 0; k < n; k++) {
        // Only bands of kind TRAMO_VIGAS are turned into flat ones; a wall band keeps its kind
        // even with no height.
        if (tipos[k] == TRAMO_VIGAS && SON_IGUALES(sup[k], inf[k])) {
            ASERTO_TEXTO(SON_IGUALES(inf[k], 0.), "trInf[i] == 0.");
            tipos[k] = TRAMO_PLANO;
        }
    }
    // At its start floor the column rises from the lowest band, the last in the arrays. With a
    // single band tramos_gpi ends up empty, and readers fall back on the start fields.
    if (bp_dib(bp) == NACE) {
        ASERTO(n >= 1);
        if (n < 1) return;
        pilar->cota_inf_apoyo_gpi = inf[n - 1];
        pilar->cota_sup_apoyo_gpi = sup[n - 1];
        pilar->tipo_tramo_apoyo_gpi = tipos[n - 1];
        tp_escribe(&pilar->tramos_gpi, n, 1, sup.data(), inf.data(), tipos.data());
        return;
    }
    if (ngrupo == 1 && def_grupo_cimentacion() == 0) {
        pilar->cota_inf_apoyo_gpi = pilar->cota_sup_apoyo_gpi = 0.0;
        pilar->tipo_tramo_apoyo_gpi = TRAMO_PLANO;
    }
    for (uint16_t m = vdef_primera_planta_grupo(ngrupo); m <= vdef_ultima_planta_grupo(ngrupo); m++) {
        ASERTO_TEXTO(m > pilar->primeraPlanta, "npl > obPilar->primeraPlanta");
        if (m <= pilar->primeraPlanta) continue;
        // Record 0 belongs to the floor after the start floor: with primeraPlanta 2, floor 3 uses
        // index 0. Each floor of the group receives its own copy of the spans, so later breaks and
        // shifts can differ between floors.
        const int idx = m - pilar->primeraPlanta - 1;
        if (idx >= pilar->numPlantas) break;
        tp_escribe(&pilar->planta[idx].tramos, n, 0, sup.data(), inf.data(), tipos.data());
    }
}

void bp_calcula_tramos_planta(planta_uni_t *pl, uint16_t ngrupo)
{
    ASERTO(pl);
    if (pl == NULL) return;
    const uint16_t primera = vdef_primera_planta_grupo(ngrupo), ultima = vdef_ultima_planta_grupo(ngrupo);
    // Limits are indexed from the first floor of the group. 10000 stands for no practical limit
    // and is what floor 0 keeps.
    std::vector<double> limites(ultima >= primera ? ultima - primera + 1 : 1, 10000.0);
    for (uint16_t m = primera; m <= ultima; m++)
        limites[m - primera] = m == 0 ? 10000.0 : calculo_longitud_limite_pieza(pl_obra(pl), m);
    const lista_t *pilares = pl_pilares(pl);
    ipl_abre(pl);   // the spans change only the job's column records
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL || bp_es_de_pantalla(bp)) continue;
        // The spans must be rebuilt before they are divided. Rebuilding discards earlier breaks,
        // so repeated calls do not pile them up.
        bp_calcula_tramos(bp, pl_vigas(pl), pl_panyos(pl), ngrupo, pl);
        gl_divide_tramos(bp_glpilar(bp), primera, ultima, limites.data());
    }
    ipl_cierra();
}

tramos_pilar_t *bp_tramos(const bigpilar_t *bp)
{
    ASERTO(bp && bp->pilarOpantalla == 0);
    if (bp == NULL || bp->pilarOpantalla != 0) return NULL;
    pilar_t *pilar = tp_pilar(bp_glpilar(bp));
    if (pilar == NULL) return NULL;
    if (bp_dib(bp) == NACE) return &pilar->tramos_gpi;
    planta_pilar_t *pp = bp_pilar_planta(bp);
    return pp != NULL ? &pp->tramos : NULL;
}

// Returns the middle of the highest band at the column's floor, for example -0.15 for a band
// 0/-0.30. On a job not calculated it first rewrites the column's spans from the current beams and
// panels, so the call changes the job's records.
double bp_desnivel_medio(bigpilar_t *bp, planta_uni_t *pl)
{
    ASERTO(bp);
    if (bp == NULL || bp_es_de_pantalla(bp)) return 0.0;
    pilar_t *pilar = tp_pilar(bp_glpilar(bp));
    if (pilar == NULL) return 0.0;
    if (!vdefObra.calculada && pl != NULL)
        bp_calcula_tramos(bp, pl_vigas(pl), pl_panyos(pl), pl_nGrupo_planta(pl), pl);
    const tramos_pilar_t *t = bp_tramos(bp);
    // A column starting here with nothing above its lowest band has no span array; its middle then
    // comes from the start fields.
    if (t != NULL && (bp_dib(bp) != NACE || t->tramo != NULL)) {
        ASERTO(t->numTramos > 0);
        if (t->numTramos == 0 || t->tramo == NULL) return 0.0;
        const tramo_pilar_t *a = &t->tramo[t->numTramos - 1];
        return (a->cota_inferior + a->cota_superior) / 2.0;
    }
    return (pilar->cota_inf_apoyo_gpi + pilar->cota_sup_apoyo_gpi) / 2.0;
}

// Valid floors run from the start floor to primeraPlanta + numPlantas; others give NULL. The
// returned record stays in place, but its tramo array is replaced by each rewrite or insertion, so
// do not keep a pointer to a span across those calls.
tramos_pilar_t *gl_tramos_planta(uint16_t planta, uint16_t gl)
{
    pilar_t *p = tp_pilar(gl);
    if (p == NULL || planta < p->primeraPlanta || planta > p->primeraPlanta + p->numPlantas) return NULL;
    if (planta == p->primeraPlanta) return &p->tramos_gpi;
    return &p->planta[planta - p->primeraPlanta - 1].tramos;
}

uint16_t gl_num_tramos(uint16_t planta, uint16_t gl)
{
    const tramos_pilar_t *t = gl_tramos_planta(planta, gl);
    return t != NULL ? t->numTramos : 0;
}

// The top of the highest band at a floor (the start top at the start floor
// when tramos_gpi has none).
static double tp_cima(const pilar_t *p, uint16_t planta, uint16_t gl)
{
    const tramos_pilar_t *t = gl_tramos_planta(planta, gl);
    if (t != NULL && t->numTramos > 0 && t->tramo != NULL) return t->tramo[t->numTramos - 1].cota_superior;
    return planta == p->primeraPlanta ? p->cota_sup_apoyo_gpi : 0.0;
}

// The bottom of the lowest band at a floor (the start bottom at the start).
static double tp_base(const pilar_t *p, uint16_t planta, uint16_t gl)
{
    // The start floor answers from the start fields even when tramos_gpi has spans, because the
    // lowest band is stored only there.
    if (planta == p->primeraPlanta) return p->cota_inf_apoyo_gpi;
    const tramos_pilar_t *t = gl_tramos_planta(planta, gl);
    return t != NULL && t->numTramos > 0 && t->tramo != NULL ? t->tramo[0].cota_inferior : 0.0;
}

double gl_altura_tramo(uint16_t planta, uint16_t i, uint16_t gl)
{
    const pilar_t *p = tp_pilar(gl);
    ASERTO_PUNTERO(p);
    if (p == NULL) return 0.0;
    ASERTO((p->primeraPlanta <= planta) && (planta <= p->primeraPlanta + p->numPlantas));
    const tramos_pilar_t *t = gl_tramos_planta(planta, gl);
    if (t == NULL || i >= t->numTramos || t->tramo == NULL) return 0.0;
    double inicio;
    if (i > 0) inicio = t->tramo[i - 1].cota_superior;
    else if (planta == p->primeraPlanta) inicio = p->cota_sup_apoyo_gpi;
    else
        inicio = tp_cima(p, (uint16_t)(planta - 1), gl) -
                 (obra_cota_planta(&vdefObra, planta) - obra_cota_planta(&vdefObra, (uint16_t)(planta - 1)));
    const double h = t->tramo[i].cota_superior - inicio;
    double p1[3], p2[3];
    // Cross-check against the end points of the piece's own geometry, when it has one. It does not
    // alter the result.
    if (obtramo_elemento_pieza(p, planta, i, p1, p2) != NULL) {
        const double altTramo_cero = std::fabs(std::fabs(p2[2] - p1[2]) - h);
        ASERTO(altTramo_cero < TP_EPS);
    }
    return h;
}

// Puts a break of no height at index i and moves span i and those above it up one place. The level
// must lie below the bottom of span i, or the ascending order is lost. Inserting -1.50 at 0 before
// a span -0.30/0 leaves the break at 0 and the old span at 1.
void gl_inserta_tramo(uint16_t planta, uint16_t i, double desnivel, uint16_t gl)
{
    tramos_pilar_t *t = gl_tramos_planta(planta, gl);
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    const uint16_t ntramo = i, nts = t->numTramos;
    ASERTO(ntramo < nts);
    if (ntramo >= nts || t->tramo == NULL) return;
    ASERTO(desnivel < t->tramo[ntramo].cota_inferior);
    tramo_pilar_t *nuevo = (tramo_pilar_t *)mem_calloc((size_t)nts + 1, sizeof(tramo_pilar_t));
    for (uint16_t k = 0; k < ntramo; k++) nuevo[k] = t->tramo[k];
    nuevo[ntramo].cota_inferior = nuevo[ntramo].cota_superior = desnivel;
    nuevo[ntramo].tipo_tramo = TRAMO_ROTURA;
    for (uint16_t k = ntramo; k < nts; k++) nuevo[k + 1] = t->tramo[k];
    mem_free(t->tramo);
    t->tramo = nuevo;
    t->numTramos = (uint16_t)(nts + 1);
}

// Message 803 for a column that cannot be divided at a floor: on screen
// and in the error-message file.
static void tp_aviso_division(uint16_t gl, uint16_t planta)
{
    const pilar_t *p = tp_pilar(gl);
    const char *formato = msg_texto(TU_CATALOGO_UNIDIR, 803);
    char texto[100];
    // The catalogue text must take a string and then an integer, as this fallback does. A column
    // without a reference prints as an empty string.
    if (formato == NULL) formato = "%s %d";
    snprintf(texto, sizeof texto, formato, p != NULL && p->ref != NULL ? p->ref : "", (int)planta);
    aviso_interno("%s", FALSO, texto);
    moe_abre();
    moe_escribe(texto, CIERTO);
    moe_cierra();
}

// limites needs one entry per floor from plantaInicial to plantaFinal. Each walk looks for the
// first piece index that is too long at some floor, cuts that index at all the floors, and starts
// again because the breaks have renumbered the pieces.
void gl_divide_tramos(uint16_t gl, uint16_t plantaInicial, uint16_t plantaFinal, const double limites[])
{
    if (tp_pilar(gl) == NULL || limites == NULL || plantaFinal < plantaInicial) return;
    for (int repeticion = 0; repeticion < TP_MAX_REPETICIONES; repeticion++) {
        BOOL cambio = FALSO, fin = FALSO;
        const uint16_t piezas = gl_num_tramos(plantaInicial, gl);
        for (uint16_t i = 0; i < piezas && !cambio; i++) {
            int N = 0;
            for (uint16_t j = plantaInicial; j <= plantaFinal; j++) {
                const double L = limites[j - plantaInicial];
                if (!(L > 0.0) || i >= gl_num_tramos(j, gl)) continue;
                const double h = gl_altura_tramo(j, i, gl);
                // The largest number of breaks over the floors is used for all of them, so their
                // piece numbering stays matched. A height of 7.00 with a limit of 3.00 gives
                // floor(2.3338) = 2 breaks, hence three pieces of 2.33.
                if (h > L + TP_EPS) N = std::max(N, (int)std::floor(h / L + 0.0005));
            }
            if (N == 0) continue;
            for (uint16_t k = plantaInicial; k <= plantaFinal; k++) {
                tramos_pilar_t *t = gl_tramos_planta(k, gl);
                if (t == NULL || i >= t->numTramos) continue;
                // The height is taken once before inserting, since the first break at index i
                // would change what gl_altura_tramo returns for it.
                const double h = gl_altura_tramo(k, i, gl);
                double cota = t->tramo[i].cota_superior;
                BOOL avisado = FALSO;
                for (int l = 1; l <= N; l++) {
                    // Breaks go from the top down: height 7.00, N = 2 and a top of 0 give -2.33
                    // and -4.67. Each enters at index i, below the previous one, which keeps the
                    // spans ascending.
                    cota -= h / (N + 1);
                    if (t->tramo[i].cota_inferior - TP_EPS > cota) {
                        gl_inserta_tramo(k, i, cota, gl);
                    } else if (!avisado) {
                        // The break would fall inside the band of the beams, so it is left out and
                        // reported once per floor. fin then ends the repetition; another walk
                        // would find the same long piece and report it again.
                        tp_aviso_division(gl, k);
                        avisado = CIERTO;
                        fin = CIERTO;
                    }
                }
            }
            cambio = CIERTO;
        }
        if (!cambio || fin) return;
    }
}

// Puts lone flat spans back at offset 0, undoing the shifts of gl_reparte_desniveles. Without this
// tp_plano would no longer accept them as floors that may be moved.
void bp_anula_tramos_planos(void)
{
    auto anula = [](tramos_pilar_t *t) {
        if (t->numTramos == 1 && t->tramo != NULL && t->tramo[0].tipo_tramo == TRAMO_PLANO)
            t->tramo[0].cota_inferior = t->tramo[0].cota_superior = 0.0;
    };
    for (uint16_t g = 0; g < vdefObra.numPilares; g++) {
        pilar_t *p = &vdefObra.pilar[g];
        anula(&p->tramos_gpi);
        for (uint16_t k = 0; k < p->numPlantas; k++) anula(&p->planta[k].tramos);
    }
}

// A floor whose record holds a single plain span at offset 0.
static BOOL tp_plano(const tramos_pilar_t *t)
{
    if (t == NULL || t->numTramos != 1 || t->tramo == NULL || t->tramo[0].tipo_tramo != TRAMO_PLANO) return FALSO;
    ASERTO(SON_IGUALES(t->tramo[0].cota_superior, t->tramo[0].cota_inferior));
    return SON_IGUALES(t->tramo[0].cota_inferior, 0.0);
}

// Looks from planta in the direction sentido for a floor whose band leaves room beyond nivel, then
// spreads the flat floors in between over that room. Every refusal returns before the first write,
// so FALSO means that nothing moved. pilar must be an element of vdefObra.pilar, as its number is
// found by subtraction.
BOOL gl_reparte_desniveles(double nivel, int indice, uint16_t planta, pilar_t *pilar, int sentido)
{
    ASERTO_TEXTO(pilar != NULL, "obPilar");
    if (pilar == NULL) return FALSO;
    const int d = planta, P = pilar->primeraPlanta, U = pilar->primeraPlanta + pilar->numPlantas;
    // Going down from the first storey there is no intermediate floor to move, and going up from
    // the last floor there is nothing above.
    if ((sentido == -1 && indice <= 0) || (sentido == +1 && d >= U)) return FALSO;
    const uint16_t gl = (uint16_t)(pilar - vdefObra.pilar + 1);
    const int fin = sentido == +1 ? U : P;
    int g = d + sentido;
    double f = 0.0;
    BOOL sitio = FALSO;
    const planta_pilar_t *piezaD = d > P ? &pilar->planta[d - P - 1] : NULL;
    while (sentido == +1 ? g <= fin : g >= fin) {
        f = obra_cota_planta(&vdefObra, (uint16_t)g) +
            (sentido == -1 ? tp_cima(pilar, (uint16_t)g, gl) : tp_base(pilar, (uint16_t)g, gl));
        if ((sentido == -1 && f < nivel) || (sentido == +1 && f > nivel)) {
            sitio = CIERTO;
            break;
        }
        if (g == fin) return FALSO;
        const planta_pilar_t *piezaG = g > P ? &pilar->planta[g - P - 1] : NULL;
        // A floor can be passed over only if it has the same column piece as planta and a flat
        // span at offset 0. Real beam bands are never displaced.
        if (piezaG == NULL || piezaD == NULL || !bp_piezas_iguales(piezaG, piezaD)) return FALSO;
        if (!tp_plano(gl_tramos_planta((uint16_t)g, gl))) return FALSO;
        g += sentido;
    }
    if (!sitio) return FALSO;
    // Steps back from the floor that gave the room to the last floor that will move.
    g -= sentido;
    // 0.05 of the room is held back. Going up with nivel 3.45, f 5.50 and one floor, libre is 2.00
    // and so is paso; the floor goes to 3.50, which is an offset of 0.50 if its level is 3.00.
    const double libre = sentido == -1 ? nivel - 0.05 - f : f - 0.05 - nivel;
    const int cuenta = sentido == -1 ? d - g + 1 : g - d + 1;
    if (cuenta <= 0) return FALSO;
    const double paso = libre / cuenta;
    // Less than 0.01 per floor is too little to count as a repair.
    if (paso < 0.01) return FALSO;
    double cota = f - sentido * paso;
    // Works from the far floor back towards planta. Going up, planta itself moves too; going down,
    // it stays and only the floors below it move.
    for (int k = g; sentido == +1 ? k >= d : k < d; k -= sentido) {
        tramos_pilar_t *t = gl_tramos_planta((uint16_t)k, gl);
        if (t != NULL && t->numTramos >= 1 && t->tramo != NULL)
            t->tramo[0].cota_inferior = t->tramo[0].cota_superior = cota - obra_cota_planta(&vdefObra, (uint16_t)k);
        cota -= sentido * paso;
    }
    return CIERTO;
}

// True when the storey arriving at floor a has no height and could not be given any. It is not a
// pure test: a successful repair moves spans in the column record and returns FALSO.
BOOL gl_planta_sin_altura(uint16_t a, uint16_t gl)
{
    pilar_t *p = tp_pilar(gl);
    if (p == NULL || !(p->primeraPlanta < a && a <= p->primeraPlanta + p->numPlantas)) return FALSO;
    const double c = obra_cota_planta(&vdefObra, a), e = obra_cota_planta(&vdefObra, (uint16_t)(a - 1));
    const double arriba = e + tp_cima(p, (uint16_t)(a - 1), gl);
    const double abajo = c + tp_base(p, a, gl);
    // The top of the floor below must stay under the bottom of this one. Tops at 3.20 and a bottom
    // at 2.90 leave no height, and neither do equal levels.
    if (arriba + TP_EPS <= abajo) return FALSO;
    const int indice = a - p->primeraPlanta - 1;
    // Moving floor a upwards is tried first, then floor a - 1 downwards. The start floor is
    // excluded from the second attempt because its band is not a floor that can be shifted.
    if (tp_plano(gl_tramos_planta(a, gl)) && gl_reparte_desniveles(arriba, indice, a, p, +1)) return FALSO;
    if (a - 1 != p->primeraPlanta && tp_plano(gl_tramos_planta((uint16_t)(a - 1), gl)) &&
        gl_reparte_desniveles(abajo, indice, a, p, -1))
        return FALSO;
    return CIERTO;
}

lista_t *bp_pilares_sin_altura(uint16_t planta)
{
    // Floor 1 resets the flat spans of the whole job, so a run over the floors should begin there;
    // the later floors then see the shifts made for the earlier ones.
    if (planta == 1) bp_anula_tramos_planos();
    lista_t *l = NULL;
    for (uint16_t gl = 1; gl <= vdefObra.numPilares; gl++) {
        if (!gl_planta_sin_altura(planta, gl)) continue;
        if (l == NULL) l = l_crear();
        const char *ref = vdefObra.pilar[gl - 1].ref;
        l_insertar_cola(cad_duplica(ref != NULL ? ref : ""), l);
    }
    return l;
}

// Takes the largest modulus of the foundation beams meeting at the support, 0 when there are none.
// Only the temporary list is destroyed, not the beams.
double bp_modulo_balasto_apoyo(const apoyo_t *ap, const lista_t *vigas, obra_t *obra)
{
    lista_t *l = ap_vigas_del_apoyo(ap, vigas);
    double r = 0.0;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        if (vi_es_viga_cimentacion(vi, obra)) r = std::fmax(r, vi_datos_terreno(vi, NULL, obra));
    }
    l_destruir(l);
    return r;
}

// The result says whether the column has ground under it, and the modulus goes to *modulo. With no
// beams the first ground slab containing the centre decides; with beams, the largest value among
// the beams and the slabs beside them.
BOOL bp_modulo_balasto_base(bigpilar_t *bp, planta_uni_t *pl, double *modulo, obra_t *obra)
{
    *modulo = 0.0;
    lista_t *vis = vi_vigas_de_pilar(bp, pl_vigas(pl));
    if (vis == NULL || l_longitud(vis) == 0) {
        if (vis != NULL) l_destruir(vis);
        const lista_t *panyos = pl_panyos(pl);
        for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (pa != NULL && pa_losa_sobre_terreno(pa) && pa_punto_dentro(bp_centro(bp), pa) != 0) {
                *modulo = pa_balasto(pa, NULL);
                return CIERTO;
            }
        }
        return FALSO;
    }
    BOOL hay = FALSO;
    for (nodo_lista_t *n = l_primero(vis); n != NULL; n = l_siguiente(n, vis)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        const viga_t *vi = trv_viga(t);
        if (vi != NULL && vi_es_viga_cimentacion(vi, obra)) {
            *modulo = std::fmax(*modulo, vi_datos_terreno(vi, NULL, obra));
            hay = CIERTO;
        } else if (vi != NULL && vi_tipo(vi) == VPIL_PANTALLA) {
            const double v = vi_datos_terreno(vi, NULL, obra);
            // A shear-wall beam counts only with a modulus other than 0, whereas a foundation beam
            // counts as ground support whatever its value.
            if (v != 0.0 && v >= *modulo) {
                *modulo = v;
                hay = CIERTO;
            }
        }
        panyo_t *p1 = NULL, *p2 = NULL;
        trv_panyos(&p1, &p2, t);
        for (panyo_t *pa : {p1, p2}) {
            if (pa != NULL && pa_losa_sobre_terreno(pa)) {
                *modulo = std::fmax(*modulo, pa_balasto(pa, NULL));
                hay = CIERTO;
            }
        }
    }
    l_destruir(vis);
    return hay;
}

void gl_asigna_modulo_balasto(double modulo, bigpilar_t *bp)
{
    ASERTO_PUNTERO(bp);
    if (bp == NULL) return;
    pilar_t *p = tp_pilar(bp_glpilar(bp));
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    // A job not calculated has no calculation data to write into.
    if (p->calc == NULL && !vdefObra.calculada) return;
    ASERTO_TEXTO(p->calc != NULL, "obPilar->calc");
    if (p->calc != NULL) p->calc->modulo_balasto_base = modulo;
}

// The largest subgrade modulus of the foundation slabs beside a beam's pieces
// and of the foundation beams at its supports.
static double tp_modulo_viga_de_pantalla(const viga_t *vi, planta_uni_t *pl, obra_t *obra)
{
    double r = 0.0;
    const uint16_t nt = vi_num_trozos_viga(vi);
    for (uint16_t i = 0; i < nt; i++) {
        trozo_viga_t *t = vi_trozo_viga(i, vi);
        panyo_t *p1 = NULL, *p2 = NULL;
        trv_panyos(&p1, &p2, t);
        for (panyo_t *pa : {p1, p2})
            if (pa != NULL && pa_losa_sobre_terreno(pa)) r = std::fmax(r, pa_balasto(pa, NULL));
        // The start support is read for the first piece only and the far support for each piece,
        // so three pieces in a row look at four supports.
        if (i == 0) r = std::fmax(r, bp_modulo_balasto_apoyo(t->apOrg, pl_vigas(pl), obra));
        r = std::fmax(r, bp_modulo_balasto_apoyo(t->apExt, pl_vigas(pl), obra));
    }
    return r;
}

// Shear-wall beams are always written, with 0 when the floor is not a foundation or their first
// column does not start in this group. That clears values left from an earlier state.
void bp_asigna_balasto(planta_uni_t *pl, BOOL soloVigas, obra_t *obra)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    ASERTO(obra == pl_obra(pl));
    const uint16_t ngr = pl_nGrupo_planta(pl);
    const BOOL cimentacion = pl_es_de_cimentacion(pl) ? CIERTO : FALSO;
    const lista_t *vigas = pl_vigas(pl);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi_tipo(vi) != VPIL_PANTALLA) continue;
        int32_t indice = 0;
        pantalla_uni_t *paun = paun_pantalla_de_viga(vi, pl_pantallas(pl), &indice);
        ASERTO_PUNTERO(paun);
        bigpilar_t *primero = paun != NULL ? paun_primer_pilar(paun) : NULL;
        double modulo = 0.0;
        if (primero != NULL && cimentacion) {
            uint16_t ngi = 0, ngf = 0;
            bp_grupos(primero, &ngi, &ngf);
            if (ngi == ngr) modulo = tp_modulo_viga_de_pantalla(vi, pl, obra);
        }
        vi_asigna_modulo_balasto(modulo, vi);
    }
    if (soloVigas) return;
    const lista_t *pilares = pl_pilares(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL || bp_es_de_pantalla(bp)) continue;
        uint16_t ngi = 0, ngf = 0;
        bp_grupos(bp, &ngi, &ngf);
        // Columns starting in another group keep their value; it belongs to the floor where they
        // start.
        if (ngi != ngr) continue;
        // Zero is written first, so a column that has lost its ground support does not keep the
        // old modulus.
        gl_asigna_modulo_balasto(0.0, bp);
        double modulo = 0.0;
        if (cimentacion && bp_modulo_balasto_base(bp, pl, &modulo, obra)) gl_asigna_modulo_balasto(modulo, bp);
    }
}
