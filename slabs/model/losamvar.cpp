// losamvar.cpp - the variable alignments of a mesh (see losamvar.h).
#define MODULO_FUENTE "losamvar (DORVALE)"
#include "losamvar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "lcnudos.h"
#include "lcrechazo.h"
#include "losanud.h"
#include "velkspy.h"

namespace {

[[noreturn]] void interno(const char *que) { lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: %s", que); }

// The value of a pointer element's coordinate, whole and below 1024 as
// CoordLoc itself, else appended to the variable alignment's table.
void toma(lc_alin_var_t *v, double absc, uint8_t *tipo, uint16_t *loc)
{
    if (absc != std::floor(absc) || absc >= 1024 || absc < 0) {
        if (v->numCoords == UINT16_MAX) interno("la tabla de coordenadas de la alineacion variable pasa de 65535");
        // the table grows at powers of two
        const uint16_t n = v->numCoords;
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
    if (*coord_calculada == 0) {
        if (f.Coord_o_Ptr == LC_COP_COORD) e.Coord_o_Ptr = LC_COP_COORD, e.CoordLoc = f.CoordLoc;
        else toma(v, absc, &e.Coord_o_Ptr, &e.CoordLoc);
        *coord_calculada = 1;
        return;
    }
    const double mia = e.Coord_o_Ptr == LC_COP_COORD ? (double)e.CoordLoc : v->coord[e.CoordLoc];
    if (mia != absc) interno("pAlinVar->coord[pAlinVar->pElemAlinVar[posVar].CoordLoc] == absc");
}

void lc_alineaciones_variables(uint16_t numLosas, uint16_t *numAlinsVarHorz, uint16_t *numAlinsVarVert,
                               lc_alin_var_t **pAlinVarHorz, lc_alin_var_t **pAlinVarVert)
{
    if (s_numAlinsHorz[0] % 3 != 0) interno("s_numAlinsHorz[0] % 3 == 0");
    if (s_numAlinsVert[0] % 3 != 0) interno("s_numAlinsVert[0] % 3 == 0");
    for (int d = 0; d < 2; d++) {
        const char HoV = d == 0 ? 'H' : 'V';
        const uint16_t num = (uint16_t)((d == 0 ? s_numAlinsHorz[0] : s_numAlinsVert[0]) / 3);
        lc_alineacion_t *alins = d == 0 ? s_pAlinHorz[0] : s_pAlinVert[0];
        lc_alin_var_t *var = (lc_alin_var_t *)mem_calloc(num > 0 ? num : 1, sizeof(lc_alin_var_t));
        for (uint16_t k = 0; k < num; k++) {
            // left, centre, right, in the order candidates are compared
            lc_alineacion_t *fuente[3] = {&alins[d == 0 ? 3 * k + 2 : 3 * k], &alins[3 * k + 1],
                                          &alins[d == 0 ? 3 * k : 3 * k + 2]};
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
                    if (gana < 0 || c < minimo) gana = l, minimo = c;
                }
                if (gana < 0) break;
                if (elems.size() >= UINT16_MAX)
                    lc_rechaza(LC_RECHAZO_FICHERO, "La alineaci\xA2n variable %c %u pasa de 65535 elementos", HoV,
                               (unsigned)k);
                elems.push_back(lc_elem_alin_var_t{});
                v.pElemAlinVar = elems.data(), v.numElems = (uint16_t)elems.size();
                const uint16_t pos = (uint16_t)(elems.size() - 1);
                int calculada = 0;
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
                    actual[l] = lc_siguiente_en_losas(actual[l], fuente[l], numLosas);
                }
                if (calculada != 1) interno("coord_calculada == 1");
            }
            v.numElems = (uint16_t)elems.size();
            v.pElemAlinVar = NULL;
            if (!elems.empty()) {
                v.pElemAlinVar = (lc_elem_alin_var_t *)mem_calloc(elems.size(), sizeof(lc_elem_alin_var_t));
                memcpy(v.pElemAlinVar, elems.data(), elems.size() * sizeof(lc_elem_alin_var_t));
            }
            for (int l = 0; l < 3; l++) lc_libera_alineacion(fuente[l]);
        }
        if (d == 0) *numAlinsVarHorz = num, *pAlinVarHorz = var;
        else *numAlinsVarVert = num, *pAlinVarVert = var;
    }
}

/* ---------------------------------------------------------------- by kind */

namespace {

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
    for (uint16_t i = a->numElems; i-- > 0;)
        if (lc_nudo_elem(&a->pElemAlinVar[i], tipo) != 0) return i;
    return 0;
}

uint16_t lc_siguiente_elem_con_nudo(uint16_t i, const lc_alin_var_t *a, char tipo)
{
    if (a->numElems == 0) return 0;
    for (uint32_t j = (uint32_t)i + 1; j < a->numElems; j++)
        if (lc_nudo_elem(&a->pElemAlinVar[j], tipo) != 0) return (uint16_t)j;
    return a->numElems;
}

int32_t lc_elem_anterior_con_nudo(uint16_t i, const lc_alin_var_t *a, char tipo)
{
    if (a->numElems == 0) interno("pAlinVar->numElems > 0");
    for (int32_t j = (int32_t)std::min<uint32_t>(i, a->numElems) - 1; j >= 0; j--)
        if (lc_nudo_elem(&a->pElemAlinVar[j], tipo) != 0) return j;
    return -1;
}
