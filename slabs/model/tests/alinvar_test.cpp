// Variable alignments: the point of an element on each of its three lines,
// a side that names no line, and the release of a table.
#include <gtest/gtest.h>

#include "prueba_fugas.h"

#include <cstring>

#include "lcalinvar.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkspy.h"

namespace {

struct Fin {
    int codigo;
};
[[noreturn]] void fin(int codigo) { throw Fin{codigo}; }

class AlineacionesVariables : public PruebaRegistro {
protected:
    // Two variable alignments; entry 1 has an element at 7 and one at coord[0] = 4.25.
    lc_alin_var_t *tabla()
    {
        lc_alin_var_t *t = (lc_alin_var_t *)mem_calloc(2, sizeof(lc_alin_var_t));
        t[1].numElems = 2;
        t[1].pElemAlinVar = (lc_elem_alin_var_t *)mem_calloc(2, sizeof(lc_elem_alin_var_t));
        t[1].pElemAlinVar[0].Coord_o_Ptr = 1, t[1].pElemAlinVar[0].CoordLoc = 7;
        t[1].pElemAlinVar[1].Coord_o_Ptr = 0, t[1].pElemAlinVar[1].CoordLoc = 0;
        t[1].numCoords = 1;
        t[1].coord = (double *)mem_calloc(1, sizeof(double));
        t[1].coord[0] = 4.25;
        return t;
    }
};

TEST_F(AlineacionesVariables, PuntoEnCadaUnaDeSusTresLineas)
{
    lc_alin_var_t *t = tabla();
    struct Caso {
        char HoV, lado;
        uint16_t i;
        double x, y;
    } casos[] = {
        // alignment 1: 'H' centre y = 5, right 4, left 6; 'V' centre x = 5, left 4, right 6
        {'H', 'C', 0, 7, 5}, {'H', 'D', 0, 7, 4}, {'H', 'I', 1, 4.25, 6},
        {'V', 'C', 1, 5, 4.25}, {'V', 'D', 0, 6, 7}, {'V', 'I', 0, 4, 7},
    };
    for (const Caso &c : casos) {
        punto_t p = {-1, -1};
        lc_punto_elem_alin_var(c.HoV, 1, c.i, c.lado, t, &p);
        EXPECT_EQ(p.x, c.x) << c.HoV << c.lado;
        EXPECT_EQ(p.y, c.y) << c.HoV << c.lado;
    }
    lc_libera_alineaciones_var(2, t);
}

TEST_F(AlineacionesVariables, LadoQueNoNombraNingunaLineaDetieneElPrograma)
{
    lc_alin_var_t *t = tabla();
    error_registra_gancho_salida(fin);
    int codigo = -1;
    PRUEBA_FUGAS_APAGA();
    try {
        punto_t p = {-1, -1};
        lc_punto_elem_alin_var('H', 1, 0, 'X', t, &p);
    } catch (const Fin &e) {
        codigo = e.codigo;
        error_desmarca_en_curso();
    }
    PRUEBA_FUGAS_ENCIENDE();
    error_registra_gancho_salida(nullptr);
    EXPECT_EQ(codigo, 4);
    EXPECT_EQ(informes("lado == 'C' || lado == 'D' || lado == 'I'"), 1);
    lc_libera_alineaciones_var(2, t);
}

}   // namespace
