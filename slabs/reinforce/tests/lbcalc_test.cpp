#include <gtest/gtest.h>
TEST(Provisional, Nada) {}
