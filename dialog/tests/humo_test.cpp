/*
 * A single always-true test that shows the test program builds and runs.
 */
#include <gtest/gtest.h>
#include "dialogos.h"
TEST(Humo, Nada) { EXPECT_EQ(1, 1); }
