// lcalinvar.cpp - variable alignments.
#define MODULO_FUENTE "loscomun (LOSALIB2)"
#include "lcalinvar.h"

#include "veassert.h"
#include "velkspy.h"

// Turns an element of a merged alignment into its grid point, and releases whole tables of such
// alignments. The coordinate along the line comes from the element, directly or through the coord
// array of its alignment; the one across it comes from the alignment number and the side. The
// table version only picks the entry and passes it on.
void lc_punto_elem_alin_var_de(char HoV, const lc_alin_var_t *a, uint16_t alin, uint16_t i, char lado,
                               punto_t *punto)
{
    ASERTO(i < a->numElems);
    if (i >= a->numElems) error_salir(4);
    const lc_elem_alin_var_t &e = a->pElemAlinVar[i];
    double c;
    if (e.Coord_o_Ptr == 1) {
        c = e.CoordLoc;
    } else {
        ASERTO(e.CoordLoc < a->numCoords);
        if (e.CoordLoc >= a->numCoords) error_salir(4);
        c = a->coord[e.CoordLoc];
    }
    // With alin 2 the base is 6, so 'C' gives 8 in both directions, while 'D' gives 7 for 'H' and
    // 9 for 'V'.
    const double base = 3. * alin;
    double transversal;
    const bool horizontal = HoV == 'H';
    if (!horizontal) ASERTO(HoV == 'V');
    switch (lado) {
    case 'C': transversal = base + 2; break;
    case 'D': transversal = base + (horizontal ? 1 : 3); break;
    case 'I': transversal = base + (horizontal ? 3 : 1); break;
    default:
        // no point to give: the caller would go on with one it never set
        error_interno("lado == 'C' || lado == 'D' || lado == 'I'", MODULO_FUENTE, __LINE__);
        error_salir(4);
    }
    if (horizontal) punto->x = c, punto->y = transversal;
    else punto->x = transversal, punto->y = c;
}

void lc_punto_elem_alin_var(char HoV, uint16_t alin, uint16_t i, char lado, const lc_alin_var_t *tabla,
                            punto_t *punto)
{
    lc_punto_elem_alin_var_de(HoV, &tabla[alin], alin, i, lado, punto);
}

void lc_libera_alineaciones_var(uint16_t num, lc_alin_var_t *p)
{
    if (p == NULL) return;
    for (uint16_t j = 0; j < num; j++) {
        // An alignment with numElems 0 must hold no arrays at all, so a builder that drops its
        // last element has to clear both pointers too.
        if (p[j].numElems > 0) {
            ASERTO(p[j].pElemAlinVar != NULL);
            if (p[j].numCoords > 0) ASERTO(p[j].coord != NULL);
            else ASERTO(p[j].coord == NULL);
        } else {
            ASERTO(p[j].pElemAlinVar == NULL);
            ASERTO(p[j].numCoords == 0);
            ASERTO(p[j].coord == NULL);
        }
        mem_free(p[j].pElemAlinVar), mem_free(p[j].coord);
    }
    mem_free(p);
}
