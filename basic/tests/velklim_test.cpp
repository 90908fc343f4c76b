// Running limits: the empty record, growth point by point, release.
#include "velklim.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

class Limites : public PruebaCajas {};

TEST_F(Limites, VacioYCrecimientoPuntoAPunto)
{
    struct limites_t *lim = lim_crea();
    ASSERT_NE(lim, nullptr);
    EXPECT_EQ(lim->xmin, DBL_MAX);
    EXPECT_EQ(lim->ymin, DBL_MAX);
    EXPECT_EQ(lim->xmax, -DBL_MAX);
    EXPECT_EQ(lim->ymax, -DBL_MAX);
    EXPECT_EQ(lim->calculados, 0);

    // The first point gives all four limits.
    lim_anyade_punto(3., 4., lim);
    EXPECT_EQ(lim->xmin, 3.);
    EXPECT_EQ(lim->ymin, 4.);
    EXPECT_EQ(lim->xmax, 3.);
    EXPECT_EQ(lim->ymax, 4.);
    EXPECT_EQ(lim->calculados, 1);

    // Each later point widens only the sides it passes.
    lim_anyade_punto(5., 2., lim);
    lim_anyade_punto(-1., 3., lim);
    lim_anyade_punto(4., 3.5, lim);   // inside: nothing changes
    EXPECT_EQ(lim->xmin, -1.);
    EXPECT_EQ(lim->ymin, 2.);
    EXPECT_EQ(lim->xmax, 5.);
    EXPECT_EQ(lim->ymax, 4.);
    lim_libera(lim);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Limites, PuntoSobreLaMarcaSeInforma)
{
    struct limites_t *lim = lim_crea();
    // DBL_MAX is the empty mark of xmin and cannot be told from it.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    lim_anyade_punto(DBL_MAX, 0., lim);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("lim->xmin != DBL_MAX"), std::string::npos);
    EXPECT_NE(std::string(plat_caja_mostrada(1)->texto).find("lim->xmax != DBL_MAX"), std::string::npos);
    lim_libera(lim);
}

}  // namespace
