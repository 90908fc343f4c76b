// Tests of the cuts of two segments of a mesh's alignments.
#include <gtest/gtest.h>

#include "losals.h"
#include "prueba_informes.h"
#include "velkmath.h"

namespace {

class AlineacionesLs : public PruebaCatalogo {};

TEST_F(AlineacionesLs, CortesDeDosSegmentosSinSusExtremos)
{
    segmento_t a{}, b{};
    a.x1 = 0, a.y1 = 0, a.x2 = 4, a.y2 = 0;
    b.x1 = 1, b.y1 = -1, b.x2 = 1, b.y2 = 3;
    lc_corta_segmentos(&a, &b);
    ASSERT_EQ(a.numcortes, 1);
    EXPECT_NEAR(a.x3, 1.0, 1e-12);
    EXPECT_NEAR(a.y3, 0.0, 1e-12);
    ASSERT_EQ(b.numcortes, 1);
    EXPECT_NEAR(b.x3, 1.0, 1e-12);
    // Meeting at an end of both: no cut is left on either.
    segmento_t c{}, d{};
    c.x1 = 0, c.y1 = 0, c.x2 = 2, c.y2 = 0;
    d.x1 = 2, d.y1 = 0, d.x2 = 2, d.y2 = 2;
    lc_corta_segmentos(&c, &d);
    EXPECT_EQ(c.numcortes, 0);
    EXPECT_EQ(d.numcortes, 0);
}

}  // namespace
