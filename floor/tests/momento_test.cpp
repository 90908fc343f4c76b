// Tests of the moment records of one-way panels and equalization lines.
#include "momento.h"

#include <gtest/gtest.h>

#include "liga.h"
#include "prueba_informes.h"
#include "velkspy.h"

namespace {

class Momentos : public PruebaRegistro {};

TEST_F(Momentos, LiberacionYSemiseparaciones)
{
    // A null array is accepted silently only with a count of 0; with 3 it fails the check once.
    auto inf = prueba_informes([] { mom_libera_momentos(NULL, 0); });
    EXPECT_TRUE(inf.empty());
    inf = prueba_informes([] { mom_libera_momentos(NULL, 3); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("num_momentos == 0"), std::string::npos);
    momento_m_t **m = (momento_m_t **)mem_calloc(3, sizeof(momento_m_t *));
    const int16_t joists[] = {2, 6, 7};
    for (int i = 0; i < 3; i++) m[i] = mom_crea((int16_t)(10 * i), joists[i], 99);
    mom_calcula_semiseparaciones(m, 3);
    // Joists 3, 4 and 5 lie between the first two records, and the expected 1 and 2 add up to
    // those three. Joists 6 and 7 have none between them, which fits the last 0.
    EXPECT_EQ(mom_semiseparacion(m[0]), 1);
    EXPECT_EQ(mom_semiseparacion(m[1]), 2);
    EXPECT_EQ(mom_semiseparacion(m[2]), 0);
    mom_asigna_semiseparacion(-3, m[2]);
    EXPECT_EQ(mom_semiseparacion_16(m[2]), -3);
    EXPECT_EQ(mom_vigueta(m[1]), 6);
    EXPECT_EQ(mom_valor(m[2]), 20);
    mom_libera_momentos(m, 3);
    // Each call on a null record makes one report, and the read still returns 0.
    inf = prueba_informes([] { EXPECT_EQ(mom_valor(NULL), 0); mom_asigna_semiseparacion(1, NULL); });
    EXPECT_EQ(inf.size(), 2u);
}

TEST_F(Momentos, LineaDeIgualacion)
{
    punto_t a = {1., 2.}, b = {3., 4.};
    linea_igualacion *l = liga_crea(PAB_INFERIOR_TRANSVERSAL, &a, &b);
    // Changing a after the call shows that the line keeps its own copy of the point: origen.x
    // stays 1.
    a.x = 9.;
    EXPECT_EQ(l->posicion, 3);
    EXPECT_DOUBLE_EQ(l->origen.x, 1.);
    EXPECT_DOUBLE_EQ(l->extremo.y, 4.);
    EXPECT_EQ(l->long_org, 0);
    EXPECT_EQ(l->long_ext, 0);
    mem_free(l);
}

}  // namespace
