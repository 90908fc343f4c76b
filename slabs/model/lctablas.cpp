// lctablas.cpp - the tables the patch routines of a slab mesh share.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lctablas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lcrechazo.h"
#include "losanud.h"

// Patch sizes along each axis; a patch spans 3 times this number of grid units. Both must be
// non-zero before lc_retal_de_punto is used.
uint16_t s_retalX = 0, s_retalY = 0;

namespace {

// One letter for each set-0 node, counted from the first slab node; 'N' is the starting value.
std::vector<char> lc_TablaNudosMetidos;

// The patch index along one axis: -1 on a border 3 n R - 1.
int32_t indice_retal(double c, uint16_t R)
{
    if (R == 0) lc_rechaza(LC_RECHAZO_FICHERO, "Tama\xA4o de retal 0");
    // With R = 2 the step is 6 and the borders fall at -1, 5 and 11. A coordinate of 4 gives 5 /
    // 6, patch 0; 7 gives 8 / 6, patch 1; 5 gives exactly 1, a border.
    const double paso = 3.0 * R, u = (c + 1) / paso;
    const double k = std::floor(u);
    if (u == k) return -1;
    if (k < 0 || k > INT32_MAX) lc_rechaza(LC_RECHAZO_FICHERO, "Coordenada de rejilla %.6f fuera de la malla", c);
    return (int32_t)k;
}

// Makes room for one more element; the caller stores it and raises the count. The old pointer must
// not be used afterwards, and the limit keeps the 16-bit count from wrapping.
template <typename T> T *crece(T *v, uint16_t *n)
{
    if (*n == UINT16_MAX) lc_rechaza(LC_RECHAZO_FICHERO, "Un retal tiene m\xA0s de %u nudos de una clase", (unsigned)UINT16_MAX);
    T *r = (T *)realloc(v, ((size_t)*n + 1) * sizeof(T));
    if (r == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para los nudos de un retal");
    return r;
}

// A number below the first slab node is refused before the subtraction, which is unsigned and
// would wrap. With the table released every node is refused, since its size is 0.
uint32_t indice_metido(uint32_t nudo)
{
    const uint32_t primero = s_numNudosCont[0] != NULL ? s_numNudosCont[0][1] : 0;
    if (nudo < primero || nudo - primero >= lc_TablaNudosMetidos.size())
        lc_rechaza(LC_RECHAZO_FICHERO, "Nudo %lu fuera de la malla", (unsigned long)nudo);
    return nudo - primero;
}

}   // namespace

// A border on either axis makes both indices -1, so the result is never half a patch: with both
// sizes 2, the point (5, 7) gives -1, -1.
void lc_retal_de_punto(double x, double y, int32_t *retal_x, int32_t *retal_y)
{
    const int32_t ry = indice_retal(y, s_retalY);
    const int32_t rx = ry < 0 ? -1 : indice_retal(x, s_retalX);
    *retal_x = rx < 0 ? -1 : rx;
    *retal_y = rx < 0 ? -1 : ry;
}

void lc_anyade_cond_a_no_cond(lc_cond_a_no_cond_t *t, uint32_t general, uint32_t nudo)
{
    if (t->num == t->capacidad) {
        // Refuses before the doubling could overflow 32 bits; the capacity goes 64, 128, 256 and
        // so on.
        if (t->capacidad >= UINT32_MAX / 2) lc_rechaza(LC_RECHAZO_FICHERO, "Demasiados nudos condensados en la malla");
        const uint32_t c = t->capacidad == 0 ? 64 : 2 * t->capacidad;
        lc_par_cond_t *l = (lc_par_cond_t *)realloc(t->lista, (size_t)c * sizeof(lc_par_cond_t));
        if (l == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para los nudos condensados");
        t->lista = l, t->capacidad = c;
    }
    // The pair is stored as node first, general second, the reverse of the argument order.
    t->lista[t->num++] = lc_par_cond_t{nudo, general};
}

// A pointer with no count and no capacity did not come from lc_anyade_cond_a_no_cond, so it is
// refused instead of being freed.
void lc_libera_cond_a_no_cond(lc_cond_a_no_cond_t *t)
{
    if (t->num == 0 && t->lista != NULL && t->capacidad == 0) lc_rechaza(LC_RECHAZO_FICHERO, "nudos_cond_a_no_cond->lista == NULL");
    free(t->lista);
    t->lista = NULL, t->num = t->capacidad = 0;
}

// Returns the nodes paired with general that lie in the given patch, in a block the caller must
// free; with none, 0 and a null pointer. The node records are read as plan coordinates and turned
// into grid ones before the patch is found.
uint32_t lc_nudos_cond_de_general(const lc_cond_a_no_cond_t *t, uint32_t general, uint32_t **nudos, int32_t retal_x,
                                  int32_t retal_y)
{
    *nudos = NULL;
    std::vector<uint32_t> r;
    lc_nudo_t *n = lc_crea_buffer_nudo();
    for (uint32_t i = 0; i < t->num; i++) {
        if (t->lista[i].general != general) continue;
        lc_lee_nudo(t->lista[i].nudo, n);
        double x = n->x, y = n->y;
        lc_global_a_malla_actual(&x, &y);
        int32_t rx, ry;
        lc_retal_de_punto(x, y, &rx, &ry);
        // A node on a patch border carries -1 and passes for whichever patch is asked, so
        // neighbouring patches both receive it.
        if ((rx == -1 || rx == retal_x) && (ry == -1 || ry == retal_y)) r.push_back(t->lista[i].nudo);
    }
    lc_libera_buffer_nudo(n);
    if (r.empty()) return 0;
    *nudos = (uint32_t *)malloc(r.size() * sizeof(uint32_t));
    if (*nudos == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para los nudos condensados");
    memcpy(*nudos, r.data(), r.size() * sizeof(uint32_t));
    return (uint32_t)r.size();
}

// Value 0 opens a group of its own each time, while other values share one. Adding 7, 0, 7, 0
// returns 1, 2, 1, 3: the entry keeps the position from 0, the caller gets it from 1.
uint16_t lc_anyade_grado_retal(int32_t valor, uint32_t nudo, double dx, double dy, uint16_t *numDistintos,
                               uint16_t *numEntradas, int32_t **distintos, lc_nudo_retal_t **entradas)
{
    uint16_t pos = *numDistintos;
    if (valor != 0)
        for (uint16_t i = 0; i < *numDistintos; i++)
            if ((*distintos)[i] == valor) {
                pos = i;
                break;
            }
    if (pos == *numDistintos) {
        *distintos = crece(*distintos, numDistintos);
        (*distintos)[(*numDistintos)++] = valor;
    }
    *entradas = crece(*entradas, numEntradas);
    (*entradas)[(*numEntradas)++] = lc_nudo_retal_t{nudo, pos, dx, dy};
    return (uint16_t)(pos + 1);
}

// Unlike lc_anyade_grado_retal, equal values share a position even when they are 0, and no entry
// is stored: 7, 0, 0 returns 1, 2, 2.
uint16_t lc_anyade_distinto_retal(int32_t valor, uint16_t *numDistintos, int32_t **distintos)
{
    for (uint16_t i = 0; i < *numDistintos; i++)
        if ((*distintos)[i] == valor) return (uint16_t)(i + 1);
    *distintos = crece(*distintos, numDistintos);
    (*distintos)[(*numDistintos)++] = valor;
    return *numDistintos;
}

void lc_anyade_nudo_viga(uint32_t nudo, int32_t nudoGrabar, double dx, double dy, char coaccion, uint16_t *nudosvig,
                         lc_nudo_viga_retal_t **nudosvigas)
{
    // The provisional number must be negative, as it is stored with its sign changed; INT32_MIN
    // has no positive counterpart in 32 bits.
    if (nudoGrabar >= 0 || nudoGrabar == INT32_MIN)
        lc_rechaza(LC_RECHAZO_FICHERO, "Nudo %lu: n\xA3mero provisional %ld no negativo", (unsigned long)nudo, (long)nudoGrabar);
    for (uint16_t i = 0; i < *nudosvig; i++) {
        if ((*nudosvigas)[i].nudoviga <= 0)
            lc_rechaza(LC_RECHAZO_FICHERO, "Nudo de viga %ld no positivo en el retal", (long)(*nudosvigas)[i].nudoviga);
        // Duplicates are judged by the number, not by the node: a second node with the same number
        // is dropped and the first one's restraint stands.
        if ((*nudosvigas)[i].nudoviga == -nudoGrabar) return;
    }
    *nudosvigas = crece(*nudosvigas, nudosvig);
    (*nudosvigas)[(*nudosvig)++] = lc_nudo_viga_retal_t{nudo, coaccion, 0, -nudoGrabar, dx, dy};
}

// Files a node in one of two lists: nodes with a positive nudoGeneral go to the contour, the rest
// to the interior. Adding a node already in either list changes nothing.
void lc_anyade_nudo_retal(uint32_t nudo, lc_nudosretal_t *r)
{
    for (uint16_t i = 0; i < r->nudosinter; i++)
        if (r->nudosinteriores[i].nudo == nudo) return;
    for (uint16_t i = 0; i < r->nudoscont; i++)
        if (r->nudoscontorno[i].nudo == nudo) return;
    lc_nudo_t *n = lc_crea_buffer_nudo();
    lc_lee_nudo(nudo, n);
    const char k = n->ExtHuecoPilar;
    if (k != 'E' && k != 'H' && k != 'P' && k != ' ') {
        lc_libera_buffer_nudo(n);
        lc_rechaza(LC_RECHAZO_FICHERO, "Nudo %lu de clase '%c' en un retal", (unsigned long)nudo, k);
    }
    if (n->nudoGeneral > 0) {
        if (n->nudoGrabar < 0) lc_anyade_nudo_viga(nudo, n->nudoGrabar, n->dx, n->dy, n->coaccion, &r->nudosvig, &r->nudosvigas);
        lc_anyade_grado_retal(n->nudoGeneral, nudo, n->dx, n->dy, &r->nudosconex, &r->nudoscont, &r->nudosconectados,
                              &r->nudoscontorno);
    } else {
        // The group number is kept in the node's own record, so a value left from another patch
        // must have been cleared before, or this stops the run.
        if (n->numeroGrado != 0) {
            lc_libera_buffer_nudo(n);
            lc_rechaza(LC_RECHAZO_FICHERO, "Nudo %lu ya en el grupo %u de un retal", (unsigned long)nudo, (unsigned)n->numeroGrado);
        }
        n->nudoGrabar = n->nudoGeneral;
        if (n->nudoGrabar < 0) lc_anyade_nudo_viga(nudo, n->nudoGrabar, n->dx, n->dy, n->coaccion, &r->nudosvig, &r->nudosvigas);
        // Nodes sharing a negative number fall in one group (-5 is looked up as 5), while a node
        // with 0 gets a group to itself.
        n->numeroGrado = lc_anyade_grado_retal(-n->nudoGrabar, nudo, n->dx, n->dy, &r->nudosdesconex, &r->nudosinter,
                                               &r->nudosdesconectados, &r->nudosinteriores);
        // Written back because nudoGrabar and numeroGrado changed; the connected branch alters
        // nothing in its record.
        lc_graba_nudo(nudo, n);
    }
    lc_libera_buffer_nudo(n);
}

// grupo is the position from 0 kept in the entries, not the number from 1 that
// lc_anyade_grado_retal returns. The search goes on through the group's nodes because only the
// first node of each provisional number is in the beam list; a group with none there is free, 'N'.
char lc_coaccion_grado(uint16_t grupo, const lc_nudosretal_t *r)
{
    for (uint16_t i = 0; i < r->nudosinter; i++) {
        if (r->nudosinteriores[i].nudoconex != grupo) continue;
        for (uint16_t j = 0; j < r->nudosvig; j++)
            if (r->nudosvigas[j].nudo == r->nudosinteriores[i].nudo) return r->nudosvigas[j].coaccion;
    }
    return 'N';
}

void lc_crea_nudos_metidos(uint32_t numNudos) { lc_TablaNudosMetidos.assign(numNudos, 'N'); }

// Swapping with an empty vector gives the memory back, which clear() need not do.
void lc_libera_nudos_metidos(void) { std::vector<char>().swap(lc_TablaNudosMetidos); }

char lc_NudosMetidos(uint32_t nudo) { return lc_TablaNudosMetidos[indice_metido(nudo)]; }

void lc_marca_nudo_metido(uint32_t nudo, char valor) { lc_TablaNudosMetidos[indice_metido(nudo)] = valor; }

// Returns 0 when the pair is a loose bar of the current mesh and 1 when it is not; a match also
// marks both nodes 'S'. The order counts: nudo1 must be the bar's first end, so the same two nodes
// swapped give 1.
int lc_es_barra_suelta(uint32_t nudo1, uint32_t nudo2)
{
    if (s_numSueltasMalla == NULL || s_tablaBarrasSueltas == NULL) return 1;
    const uint16_t m = s_numMallaAbsoluta;
    const uint32_t n = (uint32_t)(s_numSueltasMalla[m + 1] - s_numSueltasMalla[m]);
    for (uint32_t i = 0; i < n; i++)
        if (s_tablaBarrasSueltas[i].nudo1 == nudo1) {
            // The search continues because one node may start two bars, one along each direction.
            if (s_tablaBarrasSueltas[i].nudo2 != nudo2) continue;
            lc_marca_nudo_metido(nudo1, 'S');
            lc_marca_nudo_metido(nudo2, 'S');
            return 0;
        }
    return 1;
}
