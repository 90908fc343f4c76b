// lcbarretal.cpp - the bars of a patch along the variable alignments (see
// lcbarretal.h).
#define MODULO_FUENTE "lcbarretal (DORVALE)"
#include "lcbarretal.h"

#include <cmath>

#include "lcbarras.h"
#include "lcrechazo.h"
#include "lcretal.h"
#include "losals.h"
#include "losamvar.h"

namespace {

// Walks the variable alignments around one patch, decides which stretches between consecutive
// nodes are bars of that patch, and hands each to a callback. One callback collects the end nodes
// and another writes the records, both behind the same selection in lc_barras_retal. Stretches
// where centre and side lines are joined become one wider bar, its lines counted in veces.
// Horizontal bars are handled before vertical ones, which also settles which bar lc_graba_barra
// charges with the load of a node where both meet.
[[noreturn]] void mal(char HoV, uint16_t b, uint16_t v, const char *que)
{
    lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: alineaci\xA2n variable %c %u, elemento %u: %s",
               HoV, (unsigned)b, (unsigned)v, que);
}

double posicion(const lc_alin_var_t *a, uint16_t i)
{
    const lc_elem_alin_var_t &e = a->pElemAlinVar[i];
    if (e.Coord_o_Ptr == LC_COP_COORD) return (double)e.CoordLoc;
    return e.CoordLoc < a->numCoords ? a->coord[e.CoordLoc] : NAN;
}

uint32_t nudo(const lc_alin_var_t *a, uint16_t i, char tipo) { return (uint32_t)lc_nudo_elem(&a->pElemAlinVar[i], tipo); }

}   // namespace

// The callback gets a pointer to a local record, good only during the call, so a visitor that
// wants to keep it must copy it. Elements must stand in rising position along each alignment,
// because the walk stops at the first stretch past the border.
void lc_barras_retal(char HoV, uint16_t numAlins, const lc_alin_var_t *alins, int32_t L, int32_t M, int32_t RX,
                     int32_t RY, lc_visita_barra_t visita, void *datos)
{
    const bool h = HoV == 'H';
    if (!h && HoV != 'V') mal(HoV, 0, 0, "HoV == 'V'");
    // the border alignments (low, high) and the border positions along them
    const int32_t bajo = h ? M * RY - 1 : L * RX - 1, alto = h ? (M + 1) * RY - 1 : (L + 1) * RX - 1;
    const double ini = h ? 3.0 * L * RX - 1 : 3.0 * M * RY - 1, fin = h ? 3.0 * (L + 1) * RX - 1 : 3.0 * (M + 1) * RY - 1;
    // the border on which each kind of bar belongs to the patch beside
    const int32_t sinI = h ? alto : bajo, sinD = h ? bajo : alto;
    const int32_t sinC = bajo, sinCIzq = h ? bajo : alto, sinCDer = h ? alto : bajo;
    // The first patch has a low border of -1 and the last may reach past the table, so the range
    // is clamped.
    const int32_t desde = bajo > 0 ? bajo : 0, hasta = alto < (int32_t)numAlins - 1 ? alto : (int32_t)numAlins - 1;
    for (int32_t b = desde; b <= hasta; b++) {
        const lc_alin_var_t *a = &alins[b];
        const uint16_t ab = (uint16_t)b;
        for (char k : {'I', 'C', 'D'}) {
            if ((k == 'I' && b == sinI) || (k == 'D' && b == sinD)) continue;
            uint16_t v = lc_primer_elem_con_nudo(a, k);
            if (v == a->numElems) continue;
            const uint16_t ultimo = lc_ultimo_elem_con_nudo(a, k);
            while (v < ultimo) {
                uint16_t u = lc_siguiente_elem_con_nudo(v, a, k);
                const double x1 = posicion(a, v);
                double x2 = posicion(a, u);
                const uint8_t icfV = lc_icf_elem(&a->pElemAlinVar[v], k);
                // A FIN right on the low border closes a piece of the patch before, while another
                // kind of element there can start a bar of this one.
                if (x1 < ini || (x1 == ini && icfV == LC_ICF_FIN)) {
                    v = u;
                    continue;
                }
                if (x1 >= fin || x2 > fin || (x2 == fin && lc_icf_elem(&a->pElemAlinVar[u], k) == LC_ICF_INI)) break;
                if (icfV == LC_ICF_FIN) {
                    v = u;
                    continue;
                }
                lc_barra_retal_t r{};
                r.HoV = HoV, r.alin = ab, r.tipo = k, r.v = v, r.veces = 1;
                const lc_elem_alin_var_t &e = a->pElemAlinVar[v];
                const bool izq = e.agrupadoIzq != 0, der = e.agrupadoDer != 0;
                bool barra = false;
                // a joined stretch spans whole grid units from a whole position
                auto entera = [&] {
                    if (x1 != std::floor(x1)) mal(HoV, ab, v, h ? "x1 == floor(x1)" : "y1 == floor(y1)");
                    if (x2 != x1 + 1.) mal(HoV, ab, v, h ? "x2 == x1 + 1." : "y2 == y1 + 1.");
                };
                // A joined side line gets no bar of its own; the centre pass covers it with veces
                // 2 or 3.
                if (k == 'I') barra = !izq;
                else if (k == 'D') barra = !der;
                else if (!izq && !der) barra = b != sinC;
                else if (izq != der && b != (izq ? sinCIzq : sinCDer)) {
                    entera();
                    const char lado = izq ? 'I' : 'D';
                    r.veces = 2;
                    // From 5 to 6 the bar starts on a crossing centre (5 % 3 is 2), so the side
                    // node at 6 gives it half its load; from 7 to 8 it is the side node at 7, and
                    // from 6 to 7 neither.
                    if ((int)x1 % 3 == 2) r.nudo_a_extremo = nudo(a, u, lado);
                    else if ((int)x2 % 3 == 2) r.nudo_a_origen = nudo(a, v, lado);
                    else if ((int)x1 % 3 != 0) mal(HoV, ab, v, h ? "(int)x1 %3 == 0" : "(int)y1 %3 == 0");
                    barra = true;
                } else if (izq && der && b != sinC) {
                    // With both sides joined, elements at 5, 6, 7 and 8 make one bar from 5 to 8,
                    // with 6 and 7 as its third points and the side nodes there giving half loads.
                    // Setting u to v + 3 also carries the walk over the two inner elements, which
                    // would be refused as starts.
                    entera();
                    if ((int)x1 % 3 != 2) mal(HoV, ab, v, h ? "(int)x1 % 3 == 2" : "(int)y1 % 3 == 2");
                    if ((uint32_t)v + 3 >= a->numElems) mal(HoV, ab, v, "j + 3 < numElems");
                    for (uint16_t j = 1; j <= 2; j++) {
                        const lc_elem_alin_var_t &g = a->pElemAlinVar[v + j];
                        if (g.agrupadoIzq == 0 || g.agrupadoDer == 0)
                            mal(HoV, ab, v, "UnidoIzq == SI && UnidoDer == SI en j+1 y j+2");
                    }
                    if (u != v + 1) mal(HoV, ab, v, "siguiente == j + 1");
                    u = (uint16_t)(v + 3);
                    x2 = posicion(a, u);
                    r.veces = 3;
                    r.nudo_un_tercio = nudo(a, (uint16_t)(v + 1), 'C');
                    r.nudo_dos_tercios = nudo(a, (uint16_t)(v + 2), 'C');
                    r.primer_nudo_a_un_tercio = nudo(a, (uint16_t)(v + 1), 'I');
                    r.segundo_nudo_a_un_tercio = nudo(a, (uint16_t)(v + 1), 'D');
                    r.primer_nudo_a_dos_tercios = nudo(a, (uint16_t)(v + 2), 'I');
                    r.segundo_nudo_a_dos_tercios = nudo(a, (uint16_t)(v + 2), 'D');
                    barra = true;
                }
                if (barra) {
                    r.u = u;
                    r.t = nudo(a, v, k);
                    r.o = nudo(a, u, k);
                    if (r.o == 0) mal(HoV, ab, u, "nudo != 0");
                    if (lc_es_barra_suelta(r.t, r.o) == 0) {
                        // a loose bar: its nodes are marked, it is not ours
                        if (r.nudo_un_tercio != 0 || r.nudo_dos_tercios != 0 || r.nudo_a_origen != 0 ||
                            r.nudo_a_extremo != 0 || r.primer_nudo_a_un_tercio != 0 || r.primer_nudo_a_dos_tercios != 0 ||
                            r.segundo_nudo_a_un_tercio != 0 || r.segundo_nudo_a_dos_tercios != 0)
                            mal(HoV, ab, v, "una barra suelta sin nudos intermedios");
                    } else {
                        visita(&r, datos);
                    }
                }
                v = u;
            }
        }
    }
}

void lc_nudos_barras_retal(uint16_t numAlinsHorz, const lc_alin_var_t *horz, uint16_t numAlinsVert,
                           const lc_alin_var_t *vert, int32_t L, int32_t M, int32_t RX, int32_t RY,
                           lc_nudosretal_t *nudosretal)
{
    // Only the two ends are collected; third points and side nodes are left out.
    auto mete = [](const lc_barra_retal_t *r, void *d) {
        lc_anyade_nudo_retal(r->t, (lc_nudosretal_t *)d);
        lc_anyade_nudo_retal(r->o, (lc_nudosretal_t *)d);
    };
    lc_barras_retal('H', numAlinsHorz, horz, L, M, RX, RY, mete, nudosretal);
    lc_barras_retal('V', numAlinsVert, vert, L, M, RX, RY, mete, nudosretal);
}

namespace {

struct escritura_t {
    const lc_alin_var_t *alins;
    double ancho;
    FILE *f;
};

void graba(const lc_barra_retal_t *r, void *d)
{
    const escritura_t &w = *(const escritura_t *)d;
    lc_junta_barra_t junta;
    lc_nudos_anteriores(r->HoV, &w.alins[r->alin], r->alin, r->v, r->tipo, &junta);
    char tipo = 0;
    double balasto = 0, desnivel = 0;
    const double canto = lc_datos_losa_de_barra(r->t, r->o, &tipo, &balasto, &desnivel);
    // ancho is the width for one line, so a bar covering three joined lines is written three times
    // as wide.
    lc_graba_barra(r->t, r->o, r->nudo_un_tercio, r->nudo_dos_tercios, r->nudo_a_origen, r->primer_nudo_a_un_tercio,
                   r->segundo_nudo_a_un_tercio, r->primer_nudo_a_dos_tercios, r->segundo_nudo_a_dos_tercios,
                   r->nudo_a_extremo, r->HoV, r->veces * w.ancho, canto, balasto, desnivel, tipo,
                   junta.num > 0 ? &junta : NULL, w.f);
}

}   // namespace

void lc_graba_barras_retal(uint16_t numAlinsHorz, const lc_alin_var_t *horz, uint16_t numAlinsVert,
                           const lc_alin_var_t *vert, int32_t L, int32_t M, int32_t RX, int32_t RY, double anchoH,
                           double anchoV, FILE *barras)
{
    escritura_t h{horz, anchoH, barras}, v{vert, anchoV, barras};
    lc_barras_retal('H', numAlinsHorz, horz, L, M, RX, RY, graba, &h);
    lc_barras_retal('V', numAlinsVert, vert, L, M, RX, RY, graba, &v);
}
