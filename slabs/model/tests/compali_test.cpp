// The checks of a mesh's alignments before it is written: the sequences
// that pass, and each violation refused at its element's plan point.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lccompali.h"
#include "lcnudos.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkspy.h"

namespace {

// Builds conjunto 0 by hand in the global tables that lc_comprueba_alineaciones reads: two slabs
// on a unit grid and three zeroed horizontal alignments, of which the test fills just the last.
class ComprobacionAlineaciones : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        memset(&s_malla, 0, sizeof s_malla);
        // With the rest of s_malla zeroed, these ones make plan = grid + (10, 20), so grid (3, 3)
        // is reported as (13.000, 23.000).
        s_malla.deltaX = s_malla.deltaY = 1, s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.BaseX = 10, s_malla.BaseY = 20;
        s_GoC = 0, s_numDeLosas = 2;
        // The global borrows the fixture's own array, so TearDown must clear it before the fixture
        // is destroyed. Slab k owns nodes tabla[k] to tabla[k + 1] - 1: slab 1 has 2 to 5.
        s_numNudosCont[0] = tabla;
        lc_pon_malla_nudos(0, 2, tabla, "SS");
        s_numAlinsHorz[0] = 3, s_numAlinsVert[0] = 0;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(3, sizeof(lc_alineacion_t));
    }
    void TearDown() override
    {
        lc_libera_alineaciones_conjunto(0);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        s_numNudosCont[0] = NULL;
        PruebaRegistro::TearDown();
    }
    // limit nodes 0, 1; slab 1 nodes 2..5; slab 2 nodes 6..9
    uint32_t tabla[4] = {0, 2, 6, 10};
};

// Limit nodes L, slab 1 nodes A, slab 2 nodes B; the third horizontal
// alignment (y = 3) holds the case, at x = 1, 2, 3 ...
TEST_F(ComprobacionAlineaciones, SecuenciasQuePasanYLasQueSeRechazan)
{
    const uint8_t I = LC_ICF_INI, F = LC_ICF_FIN, C = LC_ICF_CONT;
    struct Caso {
        const char *que;
        std::vector<std::pair<int32_t, uint8_t>> elementos;
        int codigo;
        double x;   // the plan x reported (10 + grid x)
    } casos[] = {
        {"limite losa losa losa limite", {{0, I}, {2, I}, {3, 0}, {4, F}, {1, F}}, -1, 0},
        {"dos losas seguidas", {{0, I}, {2, I}, {3, F}, {6, I}, {7, 0}, {8, F}, {1, F}}, -1, 0},
        {"un solo elemento", {{0, I}}, 1, 11},
        {"empieza en una losa", {{2, I}, {3, F}, {1, F}}, 1, 11},
        {"acaba en una losa", {{0, I}, {2, I}, {3, F}}, 1, 13},
        {"losa fuera de los limites", {{0, I}, {1, F}, {2, I}, {3, F}, {0, I}, {1, F}}, 1, 13},
        {"otra losa sin FIN ni INI", {{0, I}, {2, I}, {3, 0}, {7, 0}, {8, F}, {1, F}}, 1, 13},
        {"dos INI de losa", {{0, I}, {2, I}, {6, I}, {8, F}, {1, F}}, 1, 13},
        {"un CONT de losa sin cerrar", {{0, I}, {2, I}, {3, C}, {1, F}}, 1, 14},
    };
    for (const Caso &c : casos) {
        std::vector<ElementoPrueba> e;
        for (size_t i = 0; i < c.elementos.size(); i++)
            e.push_back({c.elementos[i].first, c.elementos[i].second, (double)(i + 1)});
        // Drops the previous case's elements before refilling; on the first pass the alignment is
        // still as mem_calloc left it.
        lc_libera_alineacion(&s_pAlinHorz[0][2]);
        prueba_llena_alineacion(&s_pAlinHorz[0][2], e);
        EXPECT_EQ(termina([] { lc_comprueba_alineaciones(0); }), c.codigo) << c.que << ": " << razon;
        // A passing case (-1, the check returned) leaves no refusal text to look at, and its x of
        // 0 is a filler.
        if (c.codigo != 1) continue;
        // The number in the message is the zero-based index, so the third alignment is 2.
        EXPECT_NE(razon.find("alineacion H numero 2"), std::string::npos) << c.que << ": " << razon;
        char punto[40];
        // The x is that of the element blamed, not always the one that breaks the sequence: in 0,
        // 2, 3, 7 the slab changes at the fourth element, yet 13 is the third's, node 3.
        snprintf(punto, sizeof punto, "(%.3f, 23.000)", c.x);
        EXPECT_NE(razon.find(punto), std::string::npos) << c.que << ": " << razon;
    }
}

}   // namespace
