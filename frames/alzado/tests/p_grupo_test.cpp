// Tests of the grouped frames: a sound array passes as it is, every broken
// one is refused with a message and each frame then stands for itself.
#include "p_grupo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_informes.h"
#include "velkconf.h"

namespace {

// Runs port_porticos_agrupados over a table of arrays and checks its answer, the message boxes and
// the output vector together. Entry p - 1 names the frame that stands for frame p, counting from
// 1. The fixture sets the global language the message check relies on and puts the old one back.
class GrupoPorticos : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the catalogs' language
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    int32_t idioma_ = 0;
};

array_t *array_de(const std::vector<uint16_t> &v)
{
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t x : v) arr_AnyadirUShort(a, x);
    return a;
}

TEST_F(GrupoPorticos, SoundAndBrokenArrays)
{
    // A sound entry names its own frame or an earlier one that names itself. In {1, 1, 2} frame 3
    // names 2, which names 1, so the array is refused and the output becomes 1, 2, 3.
    const struct { const char *caso; std::vector<uint16_t> ind; uint16_t n; bool valida; } casos[] = {
        {"all drawn", {1, 2, 3}, 3, true},
        {"all equal to frame 1", {1, 1, 1, 1}, 4, true},
        {"two groups", {1, 2, 1, 2}, 4, true},
        {"chained: 3 points at 2, drawn with 1", {1, 1, 2}, 3, false},
        {"zero", {1, 0, 3}, 3, false},
        {"later than its frame", {2, 2}, 2, false},
        {"too short", {1, 1}, 3, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        array_t *a = array_de(c.ind);
        // No case expects 99, so an entry left unwritten shows up.
        std::vector<uint16_t> rep(c.n, 99);
        BOOL valida = CIERTO;
        std::vector<std::string> cajas = prueba_informes([&] { valida = port_porticos_agrupados(a, 7, c.n, rep.data()); });
        arr_Destruir(a);
        EXPECT_EQ(valida != FALSO, c.valida);
        ASSERT_EQ(cajas.size(), c.valida ? 0u : 1u);
        for (uint16_t p = 1; p <= c.n; p++)
            EXPECT_EQ(rep[p - 1], c.valida ? c.ind[p - 1] : p) << p;
        if (!c.valida) {
            EXPECT_NE(cajas[0].find("Grupo 7"), std::string::npos) << cajas[0];
        }
    }
}

}  // namespace
