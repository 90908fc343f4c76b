// Tests of the table of services the programs above give the slab model.
#include "losas.h"

#include <gtest/gtest.h>

namespace {

double Altura() { return 0.35; }

TEST(Losas, AlturaDeTextoRegistradaOPorDefecto)
{
    EXPECT_EQ(dib_altura_texto(), 0.2);
    funciones_losas_t vacia{};
    losas_registra_funciones(&vacia);
    EXPECT_EQ(dib_altura_texto(), 0.2);
    funciones_losas_t f{};
    f.fptr_dib_altura_texto = Altura;
    losas_registra_funciones(&f);
    EXPECT_EQ(dib_altura_texto(), 0.35);
    losas_libera_funciones();
    EXPECT_EQ(dib_altura_texto(), 0.2);
}

}   // namespace
