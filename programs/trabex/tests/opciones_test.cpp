#include <gtest/gtest.h>
TEST(TrabexOpciones, Vacio) {}
