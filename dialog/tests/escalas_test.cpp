// The overlap of two rectangles in metres, corners in any order, and the
// drawing mode of the graphic attributes read back.
#include <gtest/gtest.h>

#include "atrib.h"
#include "escalas.h"

namespace {

TEST(Rectangulos, SolapanConSusEsquinasEnCualquierOrden)
{
    const struct {
        rect_metros_t a, b;
        BOOL solapan;
    } casos[] = {
        {{0, 0, 2, 2}, {1, 1, 3, 3}, CIERTO},
        {{2, 2, 0, 0}, {3, 1, 1, 3}, CIERTO},             // other corners of the same two
        {{0, 0, 2, 2}, {2, 0, 4, 2}, CIERTO},             // touching on an edge
        {{0, 0, 2, 2}, {2.000009, 0, 4, 2}, CIERTO},      // apart by less than 0.00001
        {{0, 0, 2, 2}, {2.00002, 0, 4, 2}, FALSO},
        {{0, 0, 2, 2}, {0, 3, 2, 5}, FALSO},              // apart in y only
        {{0, 0, 10, 10}, {4, 4, 5, 5}, CIERTO},           // one inside the other
    };
    for (const auto &c : casos) {
        EXPECT_EQ(rect_Solapan(&c.a, &c.b), c.solapan) << c.b.left << " " << c.b.top;
        EXPECT_EQ(rect_Solapan(&c.b, &c.a), c.solapan);
    }
}

TEST(Atributos, ElModoDeDibujoSeLee)
{
    ginicializa();
    EXPECT_EQ(gmodo_actual(), 0);
    gmodo_xor();
    EXPECT_EQ(gmodo_actual(), 3);
    gmodo_or();
    EXPECT_EQ(gmodo_actual(), 1);
    gmodo_normal();
    EXPECT_EQ(gmodo_actual(), 0);
}

}   // namespace
