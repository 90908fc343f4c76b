// lcsueltas.cpp - the loose bars of a mesh and the check that every slab
// hangs from something (see lcsueltas.h).
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcsueltas.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lcnudos.h"
#include "lcrechazo.h"
#include "losanud.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// The condition text goes through "%s", not as the format itself, because some conditions contain
// a percent sign ("*numNudosAntes % 8 == 0"). The call does not return, so callers go on without a
// branch of their own after a failed check.
[[noreturn]] void interno(const char *que) { lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: %s", que); }

// Entry l is the first absolute number of slab l's nodes and entry l + 1 the end of them, with
// slabs counted from 1. Numbers below entry 1 are limit nodes, which have no bit in the loose-node
// set.
const uint32_t *tabla_nudos()
{
    if (s_numNudosCont[0] == NULL) interno("s_numNudosCont[0] != NULL");
    return s_numNudosCont[0];
}

}   // namespace

/* ---------------------------------------------------------------- the set */

void lc_amplia_nudos_sueltos(uint32_t *numNudosAntes, uint32_t numNudos, uint8_t **nudosSueltos)
{
    // A zero count with a live block would lose that block, and a count that is not a multiple of
    // 8 would make the byte count below drop its last bits.
    if (*numNudosAntes == 0 && *nudosSueltos != NULL) interno("*nudosSueltos == NULL");
    if (*numNudosAntes % 8 != 0) interno("*numNudosAntes % 8 == 0");
    // The sum is made in 64 bits so that a count near the 32-bit limit cannot wrap. For 13 nodes
    // it gives 20 / 8 = 2 bytes, and the caller's count becomes 16.
    const uint32_t bytes = (uint32_t)(((uint64_t)numNudos + 7) / 8), antes = *numNudosAntes / 8;
    if (bytes <= antes) return;   // never fewer bits than the set holds
    uint8_t *n = (uint8_t *)mem_calloc(bytes, 1);
    // The new block replaces the old one, so any copy of the old pointer is dead after a growth;
    // callers must read *nudosSueltos again.
    if (*nudosSueltos != NULL) {
        memcpy(n, *nudosSueltos, antes);
        mem_free(*nudosSueltos);
    }
    *nudosSueltos = n;
    *numNudosAntes = bytes * 8;
}

// nudo is counted from the first slab node, not absolute: 13 is byte 1, mask 0x20. A bit already
// set ends the run, so a caller that may meet a held node has to ask lc_nudo_marcado first.
void lc_marca_nudo_suelto(uint32_t nudo, uint32_t numNudosSueltos, uint8_t *nudosSueltos)
{
    if (nudo >= numNudosSueltos) interno("nudo < numNudosSueltos");
    const uint8_t mascara = (uint8_t)(1u << (nudo % 8));
    if (nudosSueltos[nudo / 8] & mascara) interno("!(nudosSueltos[pos] & (1 << bit) ? 1 : 0)");
    nudosSueltos[nudo / 8] |= mascara;
}

int lc_nudo_marcado(uint32_t nudo, uint32_t numNudosSueltos, const uint8_t *nudosSueltos)
{
    if (nudo >= numNudosSueltos) interno("nudo < numNudosSueltos");
    return (nudosSueltos[nudo / 8] >> (nudo % 8)) & 1;
}

void lc_propaga_tramo(uint32_t nudoI, uint32_t nudoF, int *cambios, int *quedan, uint32_t *nudoSuelto,
                      uint32_t numNudosSueltos, uint8_t *nudosSueltos)
{
    const BOOL calculoI = lc_es_nudo_de_calculo((int32_t)nudoI, s_numMallaAbsoluta);
    const BOOL calculoF = lc_es_nudo_de_calculo((int32_t)nudoF, s_numMallaAbsoluta);
    // Both ends must agree on being nodes of calculation; the rest of the step picks its rule from
    // calculoI alone.
    if (calculoI && !calculoF) interno("lc_es_nudo_de_calculo(nudoF, s_numMallaAbsoluta)");
    if (!calculoI && calculoF) interno("!lc_es_nudo_de_calculo(nudoF, s_numMallaAbsoluta)");
    const uint32_t primero = tabla_nudos()[1];
    // This test comes before the subtractions, which are unsigned and would turn a limit node into
    // a huge bit number.
    if (nudoI < primero || nudoF < primero) interno("nudoI >= s_numNudosCont[0][1] && nudoF >= s_numNudosCont[0][1]");
    const uint32_t a = nudoI - primero, b = nudoF - primero;
    if (a >= numNudosSueltos || b >= numNudosSueltos) interno("nudoI < numNudosSueltos && nudoF < numNudosSueltos");
    // Both states are read before any mark is made, so the cases below judge the pair as it was on
    // entry.
    const int ma = lc_nudo_marcado(a, numNudosSueltos, nudosSueltos), mb = lc_nudo_marcado(b, numNudosSueltos, nudosSueltos);
    if (!calculoI) {
        if (!ma) lc_marca_nudo_suelto(a, numNudosSueltos, nudosSueltos), *cambios = 1;
        // With a equal to b the first mark has already set this bit, while mb still says clear;
        // without a != b the second mark would end the run on the already-set check.
        if (!mb && a != b) lc_marca_nudo_suelto(b, numNudosSueltos, nudosSueltos), *cambios = 1;
        return;
    }
    if (!ma && !mb) {
        *quedan = 1;
        *nudoSuelto = a;
    } else if (ma != mb) {
        // Just one end is held here, so the mark goes to the other: b when ma is set, otherwise a.
        lc_marca_nudo_suelto(ma ? b : a, numNudosSueltos, nudosSueltos);
        *cambios = 1;
    }
}

// The old block is dropped, not released, so whoever owned it must have dealt with it before.
// Capacity 0 makes the next lc_anyade_cond_a_no_cond allocate afresh instead of writing through
// the null pointer.
void lc_vacia_lista(lc_cond_a_no_cond_t *lista)
{
    lista->num = 0;
    lista->lista = NULL;
    lista->capacidad = 0;
}

// The node record is expected in grid coordinates, as the set-0 nodes are during these steps, and
// is turned into plan coordinates for the message. The buffer is released before the refusal
// because nothing after that call runs.
void lc_avisa_receptor_lejano(int16_t grupo, uint32_t nudo, const char *mas)
{
    lc_nudo_t *r = lc_crea_buffer_nudo();
    lc_lee_nudo(nudo, r);
    double x = r->x, y = r->y;
    lc_libera_buffer_nudo(r);
    lc_malla_a_global_actual(&x, &y);
    char texto[512];
    snprintf(texto, sizeof texto, lc_texto_losas(22), (int)grupo, x, y);
    const uint16_t losa = lc_losa_de_nudo((int32_t)nudo);
    std::string s = texto;
    // Slab indices count from 0 here, and the message shows them from 1.
    if (losa != LC_SIN_LOSA_NUDO) s += ", losa " + std::to_string(losa + 1);
    if (mas != NULL) s += std::string(", ") + mas;
    lc_rechaza(LC_RECHAZO_DATOS, "%s", s.c_str());
}

/* ---------------------------------------------------------------- the check */

namespace {

struct par_t {
    uint32_t a, b;   // absolute set-0 nodes
};

// Every pair a pass of the check visits, in its order: the grid-line pairs
// of the calculated slabs, horizontal then vertical, then the loose bars.
std::vector<par_t> pares_del_paso(uint16_t numdelosas_de_calculo)
{
    const uint32_t *t = tabla_nudos();
    // The nodes of the calculated slabs are the half-open range from desde to hasta; a pair with
    // an end outside it is not visited in the grid-line part.
    const uint32_t desde = t[1], hasta = t[numdelosas_de_calculo + 1];
    std::vector<par_t> pares;
    // The sign is tested before the cast, since a negative index would otherwise become a large
    // unsigned number.
    auto en = [&](int32_t n) { return n >= 0 && (uint32_t)n >= desde && (uint32_t)n < hasta; };
    for (int d = 0; d < 2; d++) {
        const uint16_t num = d == 0 ? s_numAlinsHorz[0] : s_numAlinsVert[0];
        const lc_alineacion_t *alins = d == 0 ? s_pAlinHorz[0] : s_pAlinVert[0];
        for (uint16_t j = 0; j < num; j++) {
            const lc_alineacion_t *a = &alins[j];
            // Written as e + 1 < numElems so that an alignment with no elements gives no turn;
            // numElems - 1 could wrap at 0.
            for (uint32_t e = 0; e + 1 < a->numElems; e++) {
                const lc_elemento_t &x = a->pElemAlin[e], &y = a->pElemAlin[e + 1];
                // An icf_FIN closes a piece of slab, so no pair may start from it and bridge the
                // gap to the next piece. Elements INI, middle, FIN, INI, FIN give the pairs 0-1,
                // 1-2 and 3-4.
                if (x.IniContFin != LC_ICF_FIN && en(x.indNudo) && en(y.indNudo))
                    pares.push_back({(uint32_t)x.indNudo, (uint32_t)y.indNudo});
            }
        }
    }
    if (s_numSueltasMalla != NULL && s_tablaBarrasSueltas != NULL) {
        const uint16_t m = s_numMallaAbsoluta;
        // The counts run on over all meshes but the table holds the current mesh alone, so the
        // difference is its length and its index starts at 0.
        const int n = (int)s_numSueltasMalla[m + 1] - (int)s_numSueltasMalla[m];
        for (int i = 0; i < n; i++) {
            const lc_barra_suelta_t &s = s_tablaBarrasSueltas[i];
            if (s.nudo1 < desde || s.nudoReceptor1 < desde) interno("nudoI >= s_numNudosCont[0][1]");
            if (s.nudo2 < desde || s.nudoReceptor2 < desde) interno("nudoF >= s_numNudosCont[0][1]");
            // Each bar adds one link from each end to its receiver. A link between the bar's own
            // two ends comes from the grid-line loop above, when they are neighbours there.
            pares.push_back({s.nudo1, s.nudoReceptor1});
            pares.push_back({s.nudo2, s.nudoReceptor2});
        }
    }
    return pares;
}

}   // namespace

// Works in four steps: gather the nodes held at the start, turn the pairs into adjacency lists,
// flood from the held nodes, and look for a pair the flood did not reach. lc_barras_sueltas must
// have filled the mesh's table before, or the links through loose bars are missing from the flood.
void lc_comprueba_nudos_sueltos(uint32_t *numNudosSueltos, uint8_t **nudosSueltos, uint16_t numdelosas_de_calculo,
                                int16_t grupo)
{
    const uint32_t *t = tabla_nudos();
    const uint32_t primero = t[1], nudos = t[numdelosas_de_calculo + 1] - t[1];
    // The set may exceed the node count only by the rounding to whole bytes, at most 7 bits; more
    // means it does not belong to this mesh.
    if (*numNudosSueltos > nudos + 7)
        interno("*numNudosSueltos <= s_numNudosCont[0][numdelosas_de_calculo + 1] - s_numNudosCont[0][1] + 7");
    lc_amplia_nudos_sueltos(numNudosSueltos, nudos, nudosSueltos);
    const uint32_t num = *numNudosSueltos;
    // Taken after the growth, which may have moved the set to another block.
    uint8_t *set = *nudosSueltos;
    std::vector<uint32_t> pendientes;   // held nodes whose neighbours are still to reach
    // Marking and queueing go together, and a marked node is passed over, so no node is queued
    // twice and the flood ends even where the pairs form loops.
    auto sujeta = [&](uint32_t k) {
        if (lc_nudo_marcado(k, num, set)) return;
        lc_marca_nudo_suelto(k, num, set);
        pendientes.push_back(k);
    };
    // Nodes marked by the caller are queued directly; sujeta would pass over them as already set
    // and their neighbours would not be reached.
    for (uint32_t k = 0; k < nudos; k++)
        if (lc_nudo_marcado(k, num, set)) pendientes.push_back(k);
    // losa counts from 1 as in the node table, while s_DatosLosa counts from 0, hence losa - 1.
    for (uint16_t losa = 1; losa <= numdelosas_de_calculo; losa++)
        if (s_DatosLosa != NULL && s_DatosLosa[losa - 1].modulo_balasto > 0)
            for (uint32_t n = t[losa]; n < t[losa + 1]; n++) sujeta(n - primero);
    const std::vector<par_t> pares = pares_del_paso(numdelosas_de_calculo);
    // the grid of pairs between nodes of calculation, as adjacency lists
    std::vector<uint32_t> inicio(nudos + 1, 0), vecinos;
    // First pass over the pairs: it checks them and counts the neighbours of each node. The second
    // pass must skip the same pairs as this one, or the lists would overrun their places.
    for (const par_t &p : pares) {
        const BOOL ci = lc_es_nudo_de_calculo((int32_t)p.a, s_numMallaAbsoluta);
        const BOOL cf = lc_es_nudo_de_calculo((int32_t)p.b, s_numMallaAbsoluta);
        if (ci != cf)
            interno(ci ? "lc_es_nudo_de_calculo(nudoF, s_numMallaAbsoluta)"
                       : "!lc_es_nudo_de_calculo(nudoF, s_numMallaAbsoluta)");
        if (p.a - primero >= num || p.b - primero >= num) interno("nudoI < numNudosSueltos && nudoF < numNudosSueltos");
        if (!ci) {   // a slab not calculated: its nodes count as held
            sujeta(p.a - primero);
            sujeta(p.b - primero);
            continue;
        }
        // The count of node k is kept at k + 1, so that the running sum leaves in inicio[k] where
        // its list starts. Pairs 0-1 and 1-2 over three nodes count as 0, 1, 2, 1 and sum to 0, 1,
        // 3, 4: node 1 owns places 1 and 2.
        inicio[p.a - primero + 1]++;
        inicio[p.b - primero + 1]++;
    }
    for (uint32_t k = 0; k < nudos; k++) inicio[k + 1] += inicio[k];
    vecinos.resize(inicio[nudos]);
    // A write position for each node, advanced while filling, so that inicio itself stays intact
    // for the flood. The closing total is left out because it belongs to no node.
    std::vector<uint32_t> llenos(inicio.begin(), inicio.end() - 1);
    for (const par_t &p : pares) {
        if (!lc_es_nudo_de_calculo((int32_t)p.a, s_numMallaAbsoluta)) continue;
        vecinos[llenos[p.a - primero]++] = p.b - primero;
        vecinos[llenos[p.b - primero]++] = p.a - primero;
    }
    // Taking the last queued node first changes the order of the visits, not the set reached. Once
    // the queue is empty, a node still clear has no path of pairs to a held one.
    while (!pendientes.empty()) {
        const uint32_t k = pendientes.back();
        pendientes.pop_back();
        for (uint32_t v = inicio[k]; v < inicio[k + 1]; v++) sujeta(vecinos[v]);
    }
    // the last pass: its first pair of two unreached nodes of calculation
    for (const par_t &p : pares)
        if (!lc_nudo_marcado(p.a - primero, num, set) && !lc_nudo_marcado(p.b - primero, num, set))
            lc_avisa_receptor_lejano(grupo, p.a, NULL);
}

/* ---------------------------------------------------------------- loose bars */

namespace {

std::vector<lc_barra_suelta_t> s_barras;   // the mesh's, while found

// Leaves the whole record in r as well as the point in p; callers read ExtHuecoPilar from r
// afterwards.
void punto_de(uint32_t nudo, lc_nudo_t *r, double p[2])
{
    lc_lee_nudo(nudo, r);
    p[0] = r->x, p[1] = r->y;
}

// No grid line strictly inside (c1, c2).
bool sin_linea_dentro(double c1, double c2)
{
    const double lo = std::floor(c1) + 1;
    double hi = std::floor(c2);
    if (c2 == hi) hi -= 1;
    return hi < lo;
}

}   // namespace

// One candidate is tried for both ends independently, so the two receivers may be the same node or
// different ones. For an end at (2.2, 5) and a candidate at (3, 4) the distance is 0.8 + 1 = 1.8.
void lc_receptor_mas_cercano(const double nodo1[2], const double nodo2[2], const double c[2], uint32_t numero,
                             double *dist1, double *dist2, uint32_t *receptor1, uint32_t *receptor2)
{
    const double d1 = std::fabs(nodo1[0] - c[0]) + std::fabs(nodo1[1] - c[1]);
    const double d2 = std::fabs(nodo2[0] - c[0]) + std::fabs(nodo2[1] - c[1]);
    if (d1 < *dist1) *dist1 = d1, *receptor1 = numero;
    if (d2 < *dist2) *dist2 = d2, *receptor2 = numero;
}

// Walks the alignment by neighbouring elements d and h and offers each node outside a loose bar as
// a candidate. The distances and receivers are updated in place, so successive calls over several
// alignments keep the best of them all, and the caller must set the distances high before the
// first.
void lc_busca_receptores(char HoV, uint16_t alin, uint16_t numdelosas_de_calculo, const double nodo1[2],
                         const double nodo2[2], double *dist1, double *dist2, uint32_t *receptor1,
                         uint32_t *receptor2)
{
    const lc_alineacion_t *a = HoV == 'H' ? &s_pAlinHorz[0][alin] : &s_pAlinVert[0][alin];
    const uint16_t fin = a->numElems;
    uint16_t j = lc_primero_en_losas(a, numdelosas_de_calculo);
    if (j >= fin) return;
    // Two buffers are needed because the loose-bar test reads both records at once.
    lc_nudo_t *rd = lc_crea_buffer_nudo(), *rh = lc_crea_buffer_nudo();
    bool esperaIni = true;
    while (j < fin) {
        const lc_elemento_t &d = a->pElemAlin[j];
        // The start of each piece must be an icf_INI; the walk would otherwise pair nodes across a
        // gap. The buffers go back first, as interno does not return.
        if (esperaIni && d.IniContFin != LC_ICF_INI) {
            lc_libera_buffer_nudo(rd), lc_libera_buffer_nudo(rh);
            interno("paAlin->pElemAlin[j].IniContFin == icf_INI");
        }
        double pd[2], ph[2];
        punto_de((uint32_t)d.indNudo, rd, pd);
        const uint16_t k = lc_siguiente_en_losas(j, a, numdelosas_de_calculo);
        if (k >= fin) {   // a piece left open: its last node still receives
            lc_receptor_mas_cercano(nodo1, nodo2, pd, (uint32_t)d.indNudo, dist1, dist2, receptor1, receptor2);
            break;
        }
        const lc_elemento_t &h = a->pElemAlin[k];
        punto_de((uint32_t)h.indNudo, rh, ph);
        const int eje = HoV == 'H' ? 0 : 1;
        // A stretch that is itself a loose bar offers no receiver: its ends hang from nothing
        // along their line, so tying another bar to it would give no support.
        const bool suelta = d.IniContFin == LC_ICF_INI && h.IniContFin == LC_ICF_FIN && rd->ExtHuecoPilar == 'H' &&
                            rh->ExtHuecoPilar == 'H' && sin_linea_dentro(pd[eje], ph[eje]);
        if (!suelta) {
            lc_receptor_mas_cercano(nodo1, nodo2, pd, (uint32_t)d.indNudo, dist1, dist2, receptor1, receptor2);
            // h is offered now only when it closes the piece; otherwise it becomes d in the next
            // turn. In a piece a, b, c the first turn offers a, the second b and c, each node
            // once.
            if (h.IniContFin == LC_ICF_FIN)
                lc_receptor_mas_cercano(nodo1, nodo2, ph, (uint32_t)h.indNudo, dist1, dist2, receptor1, receptor2);
        }
        if (h.IniContFin == LC_ICF_FIN) {
            j = lc_siguiente_en_losas(k, a, numdelosas_de_calculo);
            esperaIni = true;
        } else {
            j = k;
            esperaIni = false;
        }
    }
    lc_libera_buffer_nudo(rd), lc_libera_buffer_nudo(rh);
}

// Bar ends may lie in any slab of the set, since only the limit nodes are excluded, but their
// receivers are sought in the calculated slabs alone.
void lc_barras_sueltas(uint16_t numdelosas_de_calculo, int16_t grupo)
{
    if (s_numSueltasMalla == NULL) interno("s_numSueltasMalla != NULL");
    const uint16_t m = s_numMallaAbsoluta;
    // The first mesh starts the running count; a later one continues from the count its
    // predecessor left, so the meshes have to be treated in ascending order.
    if (m == 0) s_numSueltasMalla[0] = 0;
    s_numSueltasMalla[m + 1] = s_numSueltasMalla[m];
    s_barras.clear();
    const uint32_t primero = tabla_nudos()[1];
    lc_nudo_t *r1 = lc_crea_buffer_nudo(), *r2 = lc_crea_buffer_nudo();
    for (int d = 0; d < 2; d++) {
        const char HoV = d == 0 ? 'H' : 'V';
        const uint16_t num = d == 0 ? s_numAlinsHorz[0] : s_numAlinsVert[0];
        const uint16_t numCruce = d == 0 ? s_numAlinsVert[0] : s_numAlinsHorz[0];
        const lc_alineacion_t *alins = d == 0 ? s_pAlinHorz[0] : s_pAlinVert[0];
        const int eje = d == 0 ? 0 : 1;
        for (uint16_t ia = 0; ia < num; ia++) {
            const lc_alineacion_t *a = &alins[ia];
            for (uint32_t e = 0; e < a->numElems; e++) {
                const lc_elemento_t &x = a->pElemAlin[e];
                // A bar can start only at an icf_INI that is a slab node; limit nodes and negative
                // indices are passed over.
                if (x.indNudo < 0 || (uint32_t)x.indNudo < primero || x.IniContFin != LC_ICF_INI) continue;
                double p1[2], p2[2];
                punto_de((uint32_t)x.indNudo, r1, p1);
                if (r1->ExtHuecoPilar != 'H') continue;
                uint32_t f = e + 1;
                while (f < a->numElems && (a->pElemAlin[f].indNudo < 0 || (uint32_t)a->pElemAlin[f].indNudo < primero))
                    f++;   // the limit nodes on the way
                // The next slab node has to close the piece. Any other code means the strip holds
                // further nodes, so it is no loose bar.
                if (f >= a->numElems || a->pElemAlin[f].IniContFin != LC_ICF_FIN) continue;
                const uint32_t fin = (uint32_t)a->pElemAlin[f].indNudo;
                punto_de(fin, r2, p2);
                // Only the coordinate along the line counts here: x for a horizontal alignment, y
                // for a vertical one.
                if (r2->ExtHuecoPilar != 'H' || !sin_linea_dentro(p1[eje], p2[eje])) continue;
                // Crossing alignment i lies on grid line i + 1. For a bar from 2.2 to 2.8 on
                // horizontal alignment 5, hi is 2: the first round searches horizontals 4 and 6
                // and verticals 1 and 2, the second horizontals 3 and 7 and verticals 0 and 3.
                const int32_t hi = (int32_t)std::floor(p1[eje]);
                double dist1 = 1e20, dist2 = 1e20;
                uint32_t rec1 = 0, rec2 = 0;
                // the same direction's alignments first, then the crossing ones
                auto busca = [&](int32_t propia1, int32_t propia2, int32_t cruce1, int32_t cruce2) {
                    // The indices are signed because ia - 1 or hi - 2 can fall below 0 at the edge
                    // of the mesh; such alignments, and those past the last one, are skipped.
                    for (int32_t propia : {propia1, propia2})
                        if (propia >= 0 && propia < num)
                            lc_busca_receptores(HoV, (uint16_t)propia, numdelosas_de_calculo, p1, p2, &dist1, &dist2,
                                                &rec1, &rec2);
                    for (int32_t cruce : {cruce1, cruce2})
                        if (cruce >= 0 && cruce < numCruce)
                            lc_busca_receptores(d == 0 ? 'V' : 'H', (uint16_t)cruce, numdelosas_de_calculo, p1, p2,
                                                &dist1, &dist2, &rec1, &rec2);
                };
                busca(ia - 1, ia + 1, hi - 1, hi);
                // One distant end is enough for the wider round. It runs for both ends, but the
                // distances carry over, so an end already well served changes only for a strictly
                // nearer node.
                if (dist1 >= 2 || dist2 >= 2) busca(ia - 2, ia + 2, hi - 2, hi + 1);
                if (dist1 >= 4 || dist2 >= 4) {
                    char mas[200];
                    double x1 = p1[0], y1 = p1[1], x2 = p2[0], y2 = p2[1];
                    lc_malla_a_global_actual(&x1, &y1);
                    lc_malla_a_global_actual(&x2, &y2);
                    snprintf(mas, sizeof mas, "barra suelta de (%.3f, %.3f) a (%.3f, %.3f), receptor a %g y %g",
                             x1, y1, x2, y2, dist1, dist2);
                    lc_libera_buffer_nudo(r1), lc_libera_buffer_nudo(r2);
                    // Names the first end when that one is too far, even if both are, and
                    // otherwise the second. An end that found no node at all still has 1e20 and
                    // stops here too.
                    lc_avisa_receptor_lejano(grupo, dist1 >= 4 ? (uint32_t)x.indNudo : fin, mas);
                }
                // Tested before the bar is stored, because the running count over all meshes is 16
                // bits wide and would wrap to 0.
                if (s_numSueltasMalla[m + 1] == UINT16_MAX) {
                    lc_libera_buffer_nudo(r1), lc_libera_buffer_nudo(r2);
                    lc_rechaza(LC_RECHAZO_DATOS, "M\xA0s de %u barras sueltas en la obra", (unsigned)UINT16_MAX);
                }
                const double canto = lc_datos_losa_de_barra((uint32_t)x.indNudo, fin, NULL, NULL, NULL);
                s_barras.push_back({(uint32_t)x.indNudo, rec1, fin, rec2, canto});
                s_numSueltasMalla[m + 1]++;
            }
        }
    }
    lc_libera_buffer_nudo(r1), lc_libera_buffer_nudo(r2);
    // The table of an earlier mesh is released before the new one is set. With no bars the pointer
    // stays NULL, which the functions that use the table take as "none".
    mem_free(s_tablaBarrasSueltas);
    s_tablaBarrasSueltas = NULL;
    if (!s_barras.empty()) {
        s_tablaBarrasSueltas = (lc_barra_suelta_t *)mem_calloc(s_barras.size(), sizeof(lc_barra_suelta_t));
        memcpy(s_tablaBarrasSueltas, s_barras.data(), s_barras.size() * sizeof(lc_barra_suelta_t));
    }
    s_barras.clear();
}

// Releases the table even when there is nothing to write, so whatever needs the mesh's bars, such
// as lc_comprueba_nudos_sueltos or lc_es_barra_suelta, has to run before this.
void lc_graba_barras_sueltas(void)
{
    const uint16_t m = s_numMallaAbsoluta;
    const int n = s_numSueltasMalla != NULL ? (int)s_numSueltasMalla[m + 1] - (int)s_numSueltasMalla[m] : 0;
    if (n > 0 && s_tablaBarrasSueltas != NULL) {
        if (s_fileSueltas == NULL) interno("s_fileSueltas != NULL");
        std::vector<uint8_t> b((size_t)n * LC_TAM_BARRA_SUELTA);
        for (int i = 0; i < n; i++) {
            const lc_barra_suelta_t &s = s_tablaBarrasSueltas[i];
            uint8_t *p = b.data() + (size_t)i * LC_TAM_BARRA_SUELTA;
            // The fields are laid out byte by byte, low byte first, so the record does not depend
            // on the padding or byte order of the structure in memory.
            const uint32_t v[4] = {s.nudo1, s.nudoReceptor1, s.nudo2, s.nudoReceptor2};
            for (int k = 0; k < 4; k++)
                for (int j = 0; j < 4; j++) p[4 * k + j] = (uint8_t)(v[k] >> (8 * j));
            uint64_t bits;
            memcpy(&bits, &s.canto, 8);
            for (int j = 0; j < 8; j++) p[16 + j] = (uint8_t)(bits >> (8 * j));
        }
        // The mesh's place follows from the bars counted before it: after 10 earlier bars the
        // writing starts at byte 240. The product is made in 64 bits.
        lc_fseek64(s_fileSueltas, (int64_t)LC_TAM_BARRA_SUELTA * s_numSueltasMalla[m], SEEK_SET);
        lc_fwrite(b.data(), LC_TAM_BARRA_SUELTA, (size_t)n, s_fileSueltas, MODULO_FUENTE, __LINE__);
    }
    mem_free(s_tablaBarrasSueltas);
    s_tablaBarrasSueltas = NULL;
}
