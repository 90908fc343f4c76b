// The name list of the column search: its order and the exact lookup of
// the starting name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buscapil.h"

namespace {

TEST(Buscapil, OrdenYBusquedaDeNombres)
{
    std::vector<std::string> v = {"P10", "P2", "p1", "M1", "P1"};
    std::stable_sort(v.begin(), v.end(),
                     [](const std::string &a, const std::string &b) { return buscapil_compara_nombres(a.c_str(), b.c_str()) < 0; });
    // two characters first, without regard to case (M1, p1/P1 tie kept in order), then P10
    EXPECT_EQ(v, (std::vector<std::string>{"M1", "p1", "P1", "P2", "P10"}));
    std::vector<char *> c;
    for (auto &s : v) c.push_back(s.data());
    struct Caso {
        const char *nombre;
        int posicion;
    } casos[] = {{"P2", 3}, {"P10", 4}, {"m1", -1}, {"P3", -1}, {"p1", 1}};
    for (const Caso &k : casos) EXPECT_EQ(buscapil_busca_nombre(c.data(), (uint16_t)c.size(), k.nombre), k.posicion) << k.nombre;
}

}  // namespace
