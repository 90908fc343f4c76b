// losamvar.cpp - the variable alignments of a mesh (see losamvar.h).
#define MODULO_FUENTE "losamvar (DORVALE)"
#include "losamvar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "lcinter.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "losanud.h"
#include "plat_proceso.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

[[noreturn]] void interno(const char *que) { lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: %s", que); }

// The value of a pointer element's coordinate, whole and below 1024 as
// CoordLoc itself, else appended to the variable alignment's table.
void toma(lc_alin_var_t *v, double absc, uint8_t *tipo, uint16_t *loc)
{
    // 1023 stays in CoordLoc, while 1024, 2.5 and negative values go to the table, and CoordLoc is
    // then their index in it.
    if (absc != std::floor(absc) || absc >= 1024 || absc < 0) {
        if (v->numCoords == UINT16_MAX) interno("la tabla de coordenadas de la alineacion variable pasa de 65535");
        // the table grows at powers of two
        const uint16_t n = v->numCoords;
        // A count n that is 0 or a power of two means the table is full: n = 0 makes room for 1, n
        // = 1 for 2, n = 2 for 4, n = 4 for 8. This relies on numCoords starting at 0 and on
        // nothing else resizing the table.
        if ((n & (n - 1)) == 0) v->coord = (double *)mem_realloc(v->coord, (size_t)(n == 0 ? 1 : 2 * n) * sizeof(double));
        v->coord[n] = absc;
        v->numCoords = (uint16_t)(n + 1);
        *tipo = LC_COP_PTR, *loc = n;
    } else {
        *tipo = LC_COP_COORD, *loc = (uint16_t)absc;
    }
}

}   // namespace

void lc_coord_elem_alin_var(lc_alin_var_t *v, uint16_t posVar, const lc_alineacion_t *a, uint16_t pos,
                            int *coord_calculada)
{
    lc_elem_alin_var_t &e = v->pElemAlinVar[posVar];
    const lc_elemento_t &f = a->pElemAlin[pos];
    const double absc = lc_coordenada_elemento(a, pos);
    // The first line found at a coordinate sets it and raises the flag; later lines at the same
    // coordinate only check against it, so a table entry is added at most once for each merged
    // element.
    if (*coord_calculada == 0) {
        if (f.Coord_o_Ptr == LC_COP_COORD) e.Coord_o_Ptr = LC_COP_COORD, e.CoordLoc = f.CoordLoc;
        else toma(v, absc, &e.Coord_o_Ptr, &e.CoordLoc);
        *coord_calculada = 1;
        return;
    }
    const double mia = e.Coord_o_Ptr == LC_COP_COORD ? (double)e.CoordLoc : v->coord[e.CoordLoc];
    // Exact comparison of doubles is right here: the merge passes only elements whose coordinate
    // equals the minimum exactly, and the stored value is that same number.
    if (mia != absc) interno("pAlinVar->coord[pAlinVar->pElemAlinVar[posVar].CoordLoc] == absc");
}

// A three-way merge for each group of lines. Each round finds the smallest pending coordinate,
// makes one element for it and advances every line that stands there. With left at 2 and 5, centre
// at 2 and 3.5 and right at 5, the elements are 2 (left, centre), 3.5 (centre) and 5 (left,
// right).
void lc_alineaciones_variables(uint16_t numLosas, uint16_t *numAlinsVarHorz, uint16_t *numAlinsVarVert,
                               lc_alin_var_t **pAlinVarHorz, lc_alin_var_t **pAlinVarVert)
{
    if (s_numAlinsHorz[0] % 3 != 0) interno("s_numAlinsHorz[0] % 3 == 0");
    if (s_numAlinsVert[0] % 3 != 0) interno("s_numAlinsVert[0] % 3 == 0");
    for (int d = 0; d < 2; d++) {
        const char HoV = d == 0 ? 'H' : 'V';
        const uint16_t num = (uint16_t)((d == 0 ? s_numAlinsHorz[0] : s_numAlinsVert[0]) / 3);
        lc_alineacion_t *alins = d == 0 ? s_pAlinHorz[0] : s_pAlinVert[0];
        // The zeroed entries matter: toma counts on numCoords 0 and a NULL coord at the start.
        // With no alignments the caller still gets a table of one empty entry.
        lc_alin_var_t *var = (lc_alin_var_t *)mem_calloc(num > 0 ? num : 1, sizeof(lc_alin_var_t));
        for (uint16_t k = 0; k < num; k++) {
            // left, centre, right, in the order candidates are compared
            lc_alineacion_t *fuente[3] = {&alins[d == 0 ? 3 * k + 2 : 3 * k], &alins[3 * k + 1],
                                          &alins[d == 0 ? 3 * k : 3 * k + 2]};
            // The left line is the higher-numbered one for horizontals and the lower-numbered one
            // for verticals: for k = 1 the order is 5, 4, 3 in H and 3, 4, 5 in V. Each line has
            // its own cursor, and one at or past numElems counts as exhausted.
            uint16_t actual[3];
            for (int l = 0; l < 3; l++) actual[l] = lc_primero_en_losas(fuente[l], numLosas);
            std::vector<lc_elem_alin_var_t> elems;
            lc_alin_var_t &v = var[k];
            for (;;) {
                int gana = -1;
                double minimo = 0;
                for (int l = 0; l < 3; l++) {
                    if (actual[l] >= fuente[l]->numElems) continue;
                    const double c = lc_coordenada_elemento(fuente[l], actual[l]);
                    // Here gana only tells whether some line still has an element; which lines
                    // take part is decided by comparing with minimo below.
                    if (gana < 0 || c < minimo) gana = l, minimo = c;
                }
                if (gana < 0) break;
                if (elems.size() >= UINT16_MAX)
                    lc_rechaza(LC_RECHAZO_FICHERO, "La alineaci\xA2n variable %c %u pasa de 65535 elementos", HoV,
                               (unsigned)k);
                elems.push_back(lc_elem_alin_var_t{});
                // Adding an element may move the vector's storage, so the pointer is renewed every
                // round before lc_coord_elem_alin_var writes through it.
                v.pElemAlinVar = elems.data(), v.numElems = (uint16_t)elems.size();
                const uint16_t pos = (uint16_t)(elems.size() - 1);
                int calculada = 0;
                // Every line standing at the minimum fills its own side of the element; a side
                // with no line there keeps the zeros from the value initialisation.
                for (int l = 0; l < 3; l++) {
                    if (actual[l] >= fuente[l]->numElems ||
                        lc_coordenada_elemento(fuente[l], actual[l]) != minimo)
                        continue;
                    const lc_elemento_t &s = fuente[l]->pElemAlin[actual[l]];
                    lc_elem_alin_var_t &e = elems[pos];
                    if (l == 0) e.indNudoIzq = s.indNudo, e.IniContFinIzq = s.IniContFin;
                    else if (l == 1) e.indNudo = s.indNudo, e.IniContFin = s.IniContFin;
                    else e.indNudoDer = s.indNudo, e.IniContFinDer = s.IniContFin;
                    lc_coord_elem_alin_var(&v, pos, fuente[l], actual[l], &calculada);
                    // A cursor moves one element per round, so a line with two pending elements at
                    // one coordinate produces two merged elements.
                    actual[l] = lc_siguiente_en_losas(actual[l], fuente[l], numLosas);
                }
                if (calculada != 1) interno("coord_calculada == 1");
            }
            v.numElems = (uint16_t)elems.size();
            v.pElemAlinVar = NULL;
            if (!elems.empty()) {
                // Until here pElemAlinVar pointed into the vector, which dies with this pass of
                // the loop; the caller is given a block of its own, or NULL when there are no
                // elements.
                v.pElemAlinVar = (lc_elem_alin_var_t *)mem_calloc(elems.size(), sizeof(lc_elem_alin_var_t));
                memcpy(v.pElemAlinVar, elems.data(), elems.size() * sizeof(lc_elem_alin_var_t));
            }
            // The source lines are released only once their group is merged, as the cursors read
            // them until the last round.
            for (int l = 0; l < 3; l++) lc_libera_alineacion(fuente[l]);
        }
        if (d == 0) *numAlinsVarHorz = num, *pAlinVarHorz = var;
        else *numAlinsVarVert = num, *pAlinVarVert = var;
    }
}

/* ---------------------------------------------------------------- by kind */

namespace {

// The one place where the kind letter is checked; lc_nudo_elem and lc_icf_elem both go through it.
const int32_t *nudo_de(const lc_elem_alin_var_t *e, char tipo)
{
    switch (tipo) {
    case 'C': return &e->indNudo;
    case 'I': return &e->indNudoIzq;
    case 'D': return &e->indNudoDer;
    default: interno("el tipo de nudo de una alineaci\xA2n variable no es C, I ni D");
    }
}

}   // namespace

int32_t lc_nudo_elem(const lc_elem_alin_var_t *e, char tipo) { return *nudo_de(e, tipo); }

uint8_t lc_icf_elem(const lc_elem_alin_var_t *e, char tipo)
{
    (void)nudo_de(e, tipo);
    // The call above has already refused other letters, so the last branch can only mean 'D'.
    return tipo == 'C' ? e->IniContFin : tipo == 'I' ? e->IniContFinIzq : e->IniContFinDer;
}

uint16_t lc_primer_elem_con_nudo(const lc_alin_var_t *a, char tipo)
{
    for (uint16_t i = 0; i < a->numElems; i++)
        if (lc_nudo_elem(&a->pElemAlinVar[i], tipo) != 0) return i;
    return a->numElems;
}

uint16_t lc_ultimo_elem_con_nudo(const lc_alin_var_t *a, char tipo)
{
    // The test comes before the decrement, so the unsigned index covers numElems - 1 down to 0
    // without wrapping, and an empty alignment skips the loop.
    for (uint16_t i = a->numElems; i-- > 0;)
        if (lc_nudo_elem(&a->pElemAlinVar[i], tipo) != 0) return i;
    // The same 0 is returned when element 0 is the last one with a node, so the result alone does
    // not tell the two cases apart.
    return 0;
}

uint16_t lc_siguiente_elem_con_nudo(uint16_t i, const lc_alin_var_t *a, char tipo)
{
    if (a->numElems == 0) return 0;
    // The wider index keeps i + 1 from wrapping to 0 when i is 65,535.
    for (uint32_t j = (uint32_t)i + 1; j < a->numElems; j++)
        if (lc_nudo_elem(&a->pElemAlinVar[j], tipo) != 0) return (uint16_t)j;
    return a->numElems;
}

int32_t lc_elem_anterior_con_nudo(uint16_t i, const lc_alin_var_t *a, char tipo)
{
    if (a->numElems == 0) interno("pAlinVar->numElems > 0");
    // An i beyond the end is limited to numElems, so the search then starts at the last element.
    // The signed index lets the loop end at -1.
    for (int32_t j = (int32_t)std::min<uint32_t>(i, a->numElems) - 1; j >= 0; j--)
        if (lc_nudo_elem(&a->pElemAlinVar[j], tipo) != 0) return j;
    return -1;
}

/* ---------------------------------------------------------------- joints */

namespace {

// Gives the position in grid units; multiply by unidad to get a plan length.
double posicion(const lc_alin_var_t *a, uint16_t i)
{
    const lc_elem_alin_var_t &e = a->pElemAlinVar[i];
    if (e.Coord_o_Ptr == LC_COP_COORD) return (double)e.CoordLoc;
    if (e.CoordLoc >= a->numCoords) interno("CoordLoc < pAlinVar->numCoords");
    return a->coord[e.CoordLoc];
}

// The plan length of one grid unit along the alignment.
double unidad(char HoV)
{
    if (HoV == 'H') return s_malla.deltaX;
    if (HoV != 'V') interno("HoV == 'V'");
    return s_malla.deltaY;
}

}   // namespace

// Walks back from c over elements with a node of this kind: d, the nearest, must end a stretch and
// n, the next one back, lies before it. With n, d and c at 4.5, 9.5 and 9.54 and a grid unit of
// 0.25, dist_ant is 1.25 and the gap 0.01, a joint if the slabs differ; with c at 9.6 the gap is
// 0.025 and the answer 0.
int lc_junta_anterior(char HoV, const lc_alin_var_t *a, uint16_t b, uint16_t c, char tipo, uint16_t *ant,
                      uint16_t *des, double *dist_ant, double *dist_des)
{
    if (des != NULL) {
        if (ant == NULL) interno("nudo_des");
        if (dist_ant == NULL) interno("dist_ant");
        if (dist_des == NULL) interno("dist_des");
    } else {
        if (ant != NULL) interno("nudo_des == NULL");
        if (dist_ant != NULL) interno("dist_ant == NULL");
        if (dist_des != NULL) interno("dist_des == NULL");
    }
    if (c >= a->numElems) interno("indice < pAlinVar->numElems");
    const int32_t nudo = lc_nudo_elem(&a->pElemAlinVar[c], tipo);
    if (nudo == 0) interno("nudo != 0");
    if (lc_icf_elem(&a->pElemAlinVar[c], tipo) != LC_ICF_INI) return 0;
    // An edge at a coordinate kept in CoordLoc itself, whole and below 1024, is not taken as a
    // joint; the same holds for d further down.
    if (a->pElemAlinVar[c].Coord_o_Ptr == LC_COP_COORD) return 0;
    const int32_t d = lc_elem_anterior_con_nudo(c, a, tipo);
    if (d < 0) return 0;
    const int32_t nudoDes = lc_nudo_elem(&a->pElemAlinVar[d], tipo);
    if (nudoDes == 0) interno("nudodes != 0");
    // Stretches may not overlap: before an element that starts one, the nearest element with a
    // node must end another.
    if (lc_icf_elem(&a->pElemAlinVar[d], tipo) != LC_ICF_FIN) interno("icf == icf_FIN");
    const int32_t n = lc_elem_anterior_con_nudo((uint16_t)d, a, tipo);
    // A stretch needs an element before its end, or there would be no length to measure for
    // dist_ant.
    if (n < 0) interno("ant != UINT_MAX");
    if (lc_nudo_elem(&a->pElemAlinVar[n], tipo) == 0) interno("nudoant != 0");
    if (a->pElemAlinVar[d].Coord_o_Ptr == LC_COP_COORD) return 0;
    const double u = unidad(HoV);
    const double dDes = (posicion(a, c) - posicion(a, (uint16_t)d)) * u;
    const double dAnt = (posicion(a, (uint16_t)d) - posicion(a, (uint16_t)n)) * u;
    // Written as a negated comparison so that a NaN is refused too. This comes before the gap
    // limit, so a stretch without length is refused however wide the gap is.
    if (!(dAnt > 0.0) || !(dDes > 0.0)) {
        punto_t p;
        lc_punto_elem_alin_var_de(HoV, a, b, c, tipo, &p);
        lc_malla_a_global_actual(&p.x, &p.y);
        lc_aviso_punto(p.x, p.y, 840);
        interno(!(dAnt > 0.0) ? "dist1 > 0." : "dist2 > 0.");
    }
    if (dDes > 0.02) return 0;
    // Two stretches of one slab are not a joint, however small the gap between them.
    if (lc_losa_de_nudo(nudoDes) == lc_losa_de_nudo(nudo)) return 0;
    // The outputs are written only when the answer is 1; on 0 the caller's variables keep their
    // values.
    if (des != NULL) {
        *ant = (uint16_t)n;
        *des = (uint16_t)d;
        *dist_ant = dAnt;
        *dist_des = dDes;
    }
    return 1;
}

void lc_nudos_anteriores(char HoV, const lc_alin_var_t *a, uint16_t b, uint16_t v, char tipo, lc_junta_barra_t *junta)
{
    *junta = lc_junta_barra_t{};
    // The bar must start on the second element of its stretch: g, the nearest element before v
    // with a node, has to be the one that starts it. Otherwise the joint stays cleared, with num
    // 0.
    const int32_t g = lc_elem_anterior_con_nudo(v, a, tipo);
    uint16_t ant = 0, des = 0;
    double dAnt = 0, dDes = 0;
    if (g < 0 || lc_junta_anterior(HoV, a, b, (uint16_t)g, tipo, &ant, &des, &dAnt, &dDes) == 0) return;
    const int32_t borde = lc_nudo_elem(&a->pElemAlinVar[g], tipo);
    if (borde == 0) interno("*indnudo_borde != 0");
    junta->indnudo_borde = (uint32_t)borde;
    // This distance stays in grid units, unlike dist_ant and dist_des, which lc_junta_anterior has
    // already turned into plan lengths.
    junta->distancia = posicion(a, v) - posicion(a, (uint16_t)g);
    // Turns element indices into the node numbers that the joint record holds.
    auto pon = [&](int k, uint16_t i, uint16_t j, double di, double dj) {
        junta->grupo[k].ant = (uint32_t)lc_nudo_elem(&a->pElemAlinVar[i], tipo);
        junta->grupo[k].des = (uint32_t)lc_nudo_elem(&a->pElemAlinVar[j], tipo);
        junta->grupo[k].dist_ant = di;
        junta->grupo[k].dist_des = dj;
    };
    uint16_t ant2 = 0, des2 = 0;
    double dAnt2 = 0, dDes2 = 0;
    // The second joint exists when the slab between has only two nodes on this line. With elements
    // 0, 1 in one slab, 2, 3 in the next and 4 starting a third, v = 5 gives g = 4; the near joint
    // has ant 2 and des 3, the far one ant 0 and des 1.
    if (lc_junta_anterior(HoV, a, b, ant, tipo, &ant2, &des2, &dAnt2, &dDes2) == 1) {
        junta->num = 2;
        pon(0, ant2, des2, dAnt2, dDes2);
        pon(1, ant, des, dAnt, dDes);
    } else {
        junta->num = 1;
        pon(0, ant, des, dAnt, dDes);
    }
}

// ---- coarse blocks of 3 x 3 cells

void lc_graba_nudo_agrupacion(int32_t nudo, FILE *fichero)
{
    // The subtraction is done in 64 bits so that it cannot overflow before the range check;
    // without a node table the base is 0.
    const int64_t rel = (int64_t)nudo - (s_numNudosCont[0] != NULL ? s_numNudosCont[0][1] : 0);
    if (rel < INT32_MIN || rel > INT32_MAX) lc_rechaza(LC_RECHAZO_FICHERO, "Nudo %ld de una agrupaci\xA2n", (long)nudo);
    const uint32_t v = (uint32_t)(int32_t)rel;
    // With base 1001, node 1500 becomes 499 and is written as F3 01 00 00.
    const uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
    lc_fwrite(b, 1, 4, fichero, MODULO_FUENTE, __LINE__);
}

namespace {

// Elements i .. i + 3 hold their three nodes and no mark.
bool llano(const lc_alin_var_t &a, uint32_t i)
{
    // Four consecutive elements bound three cells, so an i with fewer than three elements after it
    // cannot start a run.
    if (i + 3 >= a.numElems) return false;
    for (uint32_t k = i; k < i + 4; k++) {
        const lc_elem_alin_var_t &e = a.pElemAlinVar[k];
        if (e.indNudo == 0 || e.indNudoIzq == 0 || e.indNudoDer == 0) return false;
        if (e.IniContFin != 0 || e.IniContFinIzq != 0 || e.IniContFinDer != 0) return false;
    }
    return true;
}

double coordenada(const lc_alin_var_t &a, uint32_t i)
{
    const lc_elem_alin_var_t &e = a.pElemAlinVar[i];
    if (e.Coord_o_Ptr == 1) return e.CoordLoc;
    if (e.CoordLoc >= a.numCoords)
        lc_rechaza(LC_RECHAZO_FICHERO, "Elemento %u de una alineaci\xA2n variable sin su coordenada", (unsigned)i + 1);
    return a.coord[e.CoordLoc];
}

// The element of a whose centre node is nudo, or -1.
int32_t elemento_de(const lc_alin_var_t &a, int32_t nudo)
{
    // A linear search that returns the first match. Callers pass nodes taken from plain runs,
    // which are never 0, so elements without a centre node cannot match.
    for (uint32_t j = 0; j < a.numElems; j++)
        if (a.pElemAlinVar[j].indNudo == nudo) return (int32_t)j;
    return -1;
}

}   // namespace

// For each pair of horizontals, follows a run on A, finds the two verticals crossing its ends,
// climbs the left one to Z and compares the inner nodes as seen from both directions. Geometry
// that does not fit is passed over by moving one element on, while nodes that contradict each
// other are refused.
uint32_t lc_bloques_alineaciones_var(uint16_t numH, lc_alin_var_t *H, uint16_t numV, lc_alin_var_t *V, FILE *agrupaci)
{
    // Either value is above 3, so the loop condition also guarantees that the fourth element of a
    // run exists.
    const uint32_t sep = plat_entorno_definido("MALLAVAR") ? 4 : 1000;
    uint32_t bloques = 0;
    // Adding 1 to k, rather than subtracting from numH, keeps the loop from running when there are
    // no horizontal alignments.
    for (uint32_t k = 0; k + 1 < numH; k++) {
        lc_alin_var_t &A = H[k], &Z = H[k + 1];
        auto mal = [&](uint32_t nudo, const char *que) {
            lc_rechaza(LC_RECHAZO_FICHERO, "Bloque de las alineaciones horizontales %u y %u, elemento %u: %s",
                       (unsigned)k + 1, (unsigned)k + 2, (unsigned)nudo + 1, que);
        };
        uint32_t nudo = 1, nudoizq = 1;
        // nudoizq takes part in the condition because it remembers the last place reached on Z;
        // when that comes too near the end of Z, the work on this pair stops.
        while (nudo + sep < A.numElems && nudoizq + sep < Z.numElems) {
            if (!llano(A, nudo)) {
                nudo++;
                continue;
            }
            const double x1 = coordenada(A, nudo), x2 = coordenada(A, nudo + 3);
            if (x1 != floor(x1)) mal(nudo, "x1 == floor(x1)");
            // For example, x1 = 5 and x2 = 8 both leave 2 when divided by 3, and the crossing
            // verticals are then 1 and 2. A run ending at 7.5 is passed over.
            if ((uint32_t)x1 % 3 != 2 || x2 != floor(x2) || (uint32_t)x2 % 3 != 2) {
                nudo++;
                continue;
            }
            const uint32_t av = (uint32_t)x1 / 3, avd = av + 1;
            if (avd >= numV || V[av].numElems == 0 || V[avd].numElems == 0)
                mal(nudo, "alinvert < *numAlinsVarVert && alinvertder < *numAlinsVarVert");
            lc_alin_var_t &P = V[av], &Q = V[avd];
            // The crossing is found by node number, not by coordinate: both alignments hold the
            // same centre node where they meet.
            const int32_t nv = elemento_de(P, A.pElemAlinVar[nudo].indNudo);
            if (nv < 0) mal(nudo, "j < (*pAlinVarVert)[alinvert].numElems");
            if (!((uint32_t)nv + sep < P.numElems && llano(P, (uint32_t)nv))) {
                nudo++;
                continue;
            }
            // The inner node nearest this corner lies left of A and right of P, so both must name
            // the same one; the other three inner nodes are compared likewise below.
            if (P.pElemAlinVar[nv + 1].indNudoDer != A.pElemAlinVar[nudo + 1].indNudoIzq)
                mal(nudo, "nudos de la esquina izquierda que no casan");
            const int32_t nvd = elemento_de(Q, A.pElemAlinVar[nudo + 3].indNudo);
            if (nvd < 0) mal(nudo, "j < (*pAlinVarVert)[alinvertder].numElems");
            if (!((uint32_t)nvd + sep < Q.numElems && llano(Q, (uint32_t)nvd))) {
                nudo++;
                continue;
            }
            if (Q.pElemAlinVar[nvd + 1].indNudoIzq != A.pElemAlinVar[nudo + 2].indNudoIzq)
                mal(nudo, "nudos de la esquina derecha que no casan");
            // The run on P spans three cells from A, so its fourth element is the node where P
            // meets Z, and the block's upper row starts there.
            const int32_t ni = elemento_de(Z, P.pElemAlinVar[nv + 3].indNudo);
            if (ni < 0) mal(nudo, "j < (*pAlinVarHorz)[alinizq].numElems");
            nudoizq = (uint32_t)ni;
            // a block too near the end of the upper alignment cannot be formed
            if (!(nudoizq + sep < Z.numElems) || !llano(Z, nudoizq)) {
                nudo++;
                continue;
            }
            if (Z.pElemAlinVar[nudoizq + 1].indNudoDer != P.pElemAlinVar[nv + 2].indNudoDer ||
                Z.pElemAlinVar[nudoizq + 2].indNudoDer != Q.pElemAlinVar[nvd + 2].indNudoIzq)
                mal(nudo, "nudos de la fila superior que no casan");
            // Marks are set only after every check, so an unformed block leaves none. Three
            // elements are marked on each side, one per cell; the fourth belongs to the next cell
            // along. Each side is marked towards the inside of the block: left on A and Q, right
            // on Z and P.
            for (uint32_t i = 0; i < 3; i++) {
                A.pElemAlinVar[nudo + i].agrupadoIzq = 1;
                Q.pElemAlinVar[nvd + i].agrupadoIzq = 1;
                Z.pElemAlinVar[nudoizq + i].agrupadoDer = 1;
                P.pElemAlinVar[nv + i].agrupadoDer = 1;
            }
            const lc_elem_alin_var_t *a = A.pElemAlinVar + nudo, *z = Z.pElemAlinVar + nudoizq;
            // The order is part of the file's format. The outer columns' nodes come from the side
            // nodes of the first and last elements of each row, so the two horizontals supply all
            // sixteen.
            const int32_t nudos[16] = {a[0].indNudo,    a[3].indNudo,    z[0].indNudo,    z[3].indNudo,
                                       a[1].indNudo,    a[2].indNudo,    z[1].indNudo,    z[2].indNudo,
                                       a[0].indNudoIzq, z[0].indNudoDer, a[3].indNudoIzq, z[3].indNudoDer,
                                       a[1].indNudoIzq, a[2].indNudoIzq, z[1].indNudoDer, z[2].indNudoDer};
            for (int32_t n : nudos) lc_graba_nudo_agrupacion(n, agrupaci);
            bloques++;
            // The fourth element of this run becomes the first of the next candidate, so
            // neighbouring blocks share that column of nodes.
            nudo += 3, nudoizq += 3;
        }
    }
    return bloques;
}
