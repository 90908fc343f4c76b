// Tests of the choice of a mesh's reinforcement table by face and kind.
#include "losatab.h"

#include <gtest/gtest.h>

#include "datmater.h"
#include "prueba_informes.h"
#include "tabrec.h"

namespace {

// Puts a small set of materials in the global DatMater: three diameter series and six tables, one
// for each pair of face and kind. The series belong to the fixture, so the teardown must put the
// old materials back before they are destroyed.
class Losatab : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        DatMater.numSeries = 3;
        DatMater.serie = series_;
        tabla_armado_t *slots[6] = {&t_[0], &t_[1], &t_[2], &t_[3], &t_[4], &t_[5]};
        for (int i = 0; i < 6; i++) {
            // Tables 0 to 2 are the top face and 3 to 5 the bottom one, and i % 3 gives the kind.
            // Table 5, for example, is the bottom waffle table and uses series 2.
            t_[i].clase = i % 3 == 2 ? TABLA_RETI : TABLA_LOSAS;
            t_[i].diametros.serie = (uint16_t)(i % 3);   // solid 0, foundation 1, waffle 2
        }
        tablas_.losasSup = slots[0], tablas_.losasSupCim = slots[1], tablas_.retiSup = slots[2];
        tablas_.losasInf = slots[3], tablas_.losasInfCim = slots[4], tablas_.retiInf = slots[5];
    }
    void TearDown() override
    {
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    datmater_t guardado_{};
    serie_diametros_t series_[3]{};
    tabla_armado_t t_[6]{};
    tablaArm_t tablas_{};
};

TEST_F(Losatab, TablaYSerieSegunCaraTipoYCimentacion)
{
    tabla_armado_t *tres[3];
    // The three come in a fixed order: solid, foundation, waffle. A refused face leaves no old
    // pointer in the first place.
    ASSERT_TRUE(lc_tablas_cara(&tablas_, 'I', tres));
    EXPECT_EQ(tres[0], &t_[3]);
    EXPECT_EQ(tres[1], &t_[4]);
    EXPECT_EQ(tres[2], &t_[5]);
    ASSERT_TRUE(lc_tablas_cara(&tablas_, 'S', tres));
    EXPECT_EQ(tres[2], &t_[2]);
    EXPECT_FALSE(lc_tablas_cara(&tablas_, 'X', tres));
    EXPECT_EQ(tres[0], nullptr);

    // lc_tabla_armado is not told the kind of slab, so in the waffle rows it gives the solid or
    // foundation table, while the series comes from the waffle table.
    struct caso {
        char tipo, cara;
        BOOL cim;
        const tabla_armado_t *tabla;
        const serie_diametros_t *serie;
    } casos[] = {
        {'L', 'S', FALSO, &t_[0], &series_[0]}, {'L', 'S', CIERTO, &t_[1], &series_[1]},
        {'L', 'I', FALSO, &t_[3], &series_[0]}, {'L', 'I', CIERTO, &t_[4], &series_[1]},
        {'R', 'S', CIERTO, &t_[1], &series_[2]},   // waffles: their table whatever the flag
        {'R', 'I', FALSO, &t_[3], &series_[2]},
        {'X', 'I', FALSO, &t_[3], nullptr},       {'L', 'Z', FALSO, nullptr, nullptr},
    };
    for (const caso &c : casos) {
        EXPECT_EQ(lc_tabla_armado(&tablas_, c.cara, c.cim), c.tabla) << c.tipo << c.cara << c.cim;
        EXPECT_EQ(lc_diametros_tabla(&tablas_, c.tipo, c.cara, c.cim), c.serie) << c.tipo << c.cara << c.cim;
    }
    // An empty slot, or a series the materials lack.
    tablas_.retiInf = nullptr;
    EXPECT_EQ(lc_diametros_tabla(&tablas_, 'R', 'I', FALSO), nullptr);
    // With three series the last valid index is 2, so 3 is the first one refused.
    t_[0].diametros.serie = 3;
    EXPECT_EQ(lc_diametros_tabla(&tablas_, 'L', 'S', FALSO), nullptr);
}

}  // namespace
