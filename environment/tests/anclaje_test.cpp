// Tests of the hand-over of the Italian anchorage lengths.
#include <gtest/gtest.h>

#include "anclaje.h"

TEST(Anclaje, SoloLaNorma4GuardaLasLongitudes)
{
    anclaje_italia_asigna(4, 0.6, 0.8);
    anclaje_italia_asigna(1, 9, 9);
    float r, s;
    anclaje_italia_valores(&r, &s);
    EXPECT_FLOAT_EQ(r, 0.6f);
    EXPECT_FLOAT_EQ(s, 0.8f);
}
