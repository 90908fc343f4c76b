// The coarse blocks of 3 x 3 cells on a regular grid of plain nodes: none
// without MALLAVAR, with it every run that starts at x = 2 mod 3 far enough
// from the ends, its flags on the four alignments and its sixteen nodes in
// AGRUPACI, relative to the mesh's first slab node; a block too near the
// end of the upper alignment is passed over.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "losamvar.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

// Grid lines 1 .. X by 1 .. Y, every crossing a node; the variable
// alignments as the merge makes them (H k: centre 3k + 2, left 3k + 3,
// right 3k + 1; V j: centre 3j + 2, left 3j + 1, right 3j + 3).
struct Rejilla {
    int X, Y;
    int32_t base = 100;
    std::vector<std::vector<lc_elem_alin_var_t>> h, v;
    std::vector<lc_alin_var_t> H, V;
    int32_t id(int x, int y) const { return base + (y - 1) * X + x; }
    Rejilla(int X_, int Y_, int largoH1 = 0) : X(X_), Y(Y_)
    {
        for (int k = 0; 3 * k + 3 <= Y; k++) {
            std::vector<lc_elem_alin_var_t> e;
            const int hasta = k == 1 && largoH1 > 0 ? largoH1 : X;
            for (int x = 1; x <= hasta; x++) {
                lc_elem_alin_var_t a{};
                a.indNudo = id(x, 3 * k + 2), a.indNudoIzq = id(x, 3 * k + 3), a.indNudoDer = id(x, 3 * k + 1);
                a.Coord_o_Ptr = 1, a.CoordLoc = (uint16_t)x;
                e.push_back(a);
            }
            h.push_back(e);
        }
        for (int j = 0; 3 * j + 3 <= X; j++) {
            std::vector<lc_elem_alin_var_t> e;
            for (int y = 1; y <= Y; y++) {
                lc_elem_alin_var_t a{};
                a.indNudo = id(3 * j + 2, y), a.indNudoIzq = id(3 * j + 1, y), a.indNudoDer = id(3 * j + 3, y);
                a.Coord_o_Ptr = 1, a.CoordLoc = (uint16_t)y;
                e.push_back(a);
            }
            v.push_back(e);
        }
        for (auto &e : h) H.push_back(lc_alin_var_t{(uint16_t)e.size(), e.data(), 0, nullptr});
        for (auto &e : v) V.push_back(lc_alin_var_t{(uint16_t)e.size(), e.data(), 0, nullptr});
    }
};

class Bloques : public PruebaRegistro {
protected:
    uint32_t tabla[3] = {0, 100, 300};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        unsetenv("MALLAVAR");
        s_numNudosCont[0] = tabla;
    }
    void TearDown() override
    {
        unsetenv("MALLAVAR");
        s_numNudosCont[0] = nullptr;
        PruebaRegistro::TearDown();
    }
    // The blocks formed and AGRUPACI's records.
    uint32_t forma(Rejilla &r, std::vector<int32_t> *registros)
    {
        FILE *f = tmpfile();
        uint32_t n = 0;
        EXPECT_EQ(termina([&] {
                      n = lc_bloques_alineaciones_var((uint16_t)r.H.size(), r.H.data(), (uint16_t)r.V.size(), r.V.data(), f);
                  }),
                  -1)
            << razon;
        fflush(f);
        const long tam = ftell(f);
        registros->assign((size_t)tam / 4, 0);
        rewind(f);
        EXPECT_EQ(fread(registros->data(), 4, registros->size(), f), registros->size());
        fclose(f);
        return n;
    }
};

}   // namespace

TEST_F(Bloques, SinMallavarNingunBloque)
{
    Rejilla r(12, 12);
    std::vector<int32_t> reg;
    EXPECT_EQ(forma(r, &reg), 0u);
    EXPECT_TRUE(reg.empty());
    for (const auto &e : r.h)
        for (const lc_elem_alin_var_t &a : e) EXPECT_EQ(a.agrupadoIzq + a.agrupadoDer, 0);
}

// Pairs of horizontal alignments (0, 1), (1, 2), (2, 3) each take blocks at
// x = 2, 5, 8 (elements 1, 4, 7: three apart, never the first, each at
// least 5 before the end of 12); the first block's nodes by hand.
TEST_F(Bloques, ConMallavarLosBloquesDeTresPorTres)
{
    setenv("MALLAVAR", "", 1);
    Rejilla r(12, 12);
    std::vector<int32_t> reg;
    ASSERT_EQ(forma(r, &reg), 9u);
    ASSERT_EQ(reg.size(), 9u * 16);
    auto rel = [&](int x, int y) { return r.id(x, y) - 100; };
    const std::vector<int32_t> primero = {rel(2, 2), rel(5, 2), rel(2, 5), rel(5, 5), rel(3, 2), rel(4, 2),
                                          rel(3, 5), rel(4, 5), rel(2, 3), rel(2, 4), rel(5, 3), rel(5, 4),
                                          rel(3, 3), rel(4, 3), rel(3, 4), rel(4, 4)};
    EXPECT_EQ(std::vector<int32_t>(reg.begin(), reg.begin() + 16), primero);
    // each block's first corner on x = 2 mod 3; consecutive ones share a side
    for (size_t b = 0; b < 9; b++) {
        const int x = (reg[16 * b] + 100 - r.base - 1) % r.X + 1;
        EXPECT_EQ(x % 3, 2) << b;
    }
    EXPECT_EQ(reg[16 * 1], reg[16 * 0 + 1]) << "the second block starts at the first's right corner";
    // the flags: the lower alignment's left side and the upper's right
    // side, on the three elements of each block
    for (int i = 0; i < 12; i++) {
        const bool dentro = i >= 1 && i <= 9;
        EXPECT_EQ(r.h[0][(size_t)i].agrupadoIzq, dentro ? 1 : 0) << i;
        EXPECT_EQ(r.h[0][(size_t)i].agrupadoDer, 0) << i;
        EXPECT_EQ(r.h[3][(size_t)i].agrupadoDer, dentro ? 1 : 0) << i;
    }
    EXPECT_EQ(r.v[0][1].agrupadoDer, 1);
    EXPECT_EQ(r.v[1][1].agrupadoIzq, 1);
    EXPECT_EQ(r.v[3][1].agrupadoDer, 0) << "the last vertical alignment is never a block's left side";
}

// The upper alignment of the first pair holds 10 elements, and marks on
// the lower one (x = 3 and x = 6) leave its only plain run at x = 8, whose
// upper element (7) lies 3 before the end of 10: that block cannot be
// formed and is passed over (before, the run stopped on an assertion).
// The pair (1, 2) takes its blocks at x = 2 and 5 on the shorter lower
// alignment, the pair (2, 3) its three.
TEST_F(Bloques, UnBloqueJuntoAlFinalDeLaAlineacionSuperiorSeSalta)
{
    setenv("MALLAVAR", "1", 1);
    Rejilla r(12, 12, 10);
    r.h[0][2].IniContFinIzq = 1, r.h[0][5].IniContFinDer = 3;
    std::vector<int32_t> reg;
    EXPECT_EQ(forma(r, &reg), 5u);
    for (const lc_elem_alin_var_t &a : r.h[0]) EXPECT_EQ(a.agrupadoIzq, 0);
    EXPECT_EQ(r.h[1][1].agrupadoIzq, 1);
    EXPECT_EQ(r.h[1][7].agrupadoIzq, 0);
}
