// Tests of the equal frames: the outside program's file "TPL<nn>" read for
// the groups of a plan, taken when its length and entries keep the rules,
// refused whole (every frame distinct, one message) otherwise; the count of
// a distinct frame; a group of more than 255 frames.
#include "porigual.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "prueba_informes.h"

namespace {

class PorticosIguales : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    }
    void escribe(const std::string &bytes)
    {
        std::ofstream(unidad.en("usr/VELK/TEMPORAL/TPL01"), std::ios::binary) << bytes;
    }
    static constexpr const char *RUTA = "/usr/VELK/TEMPORAL/TPL01";
};

std::vector<int32_t> distintos(int32_t n)
{
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= n; i++) v.push_back(i);
    return v;
}

// Groups of 3, 0 and 4 frames: the file holds 7 bytes, the empty group none.
TEST_F(PorticosIguales, FicheroTomadoORechazadoEntero)
{
    const int32_t porticos[3] = {3, 0, 4};
    struct {
        const char *caso;
        std::string bytes;
        bool tomado;
    } casos[] = {
        {"bueno", std::string("\1\1\3" "\1\2\1\2", 7), true},
        {"corto", std::string("\1\1\3" "\1\2\1", 6), false},
        {"largo", std::string("\1\1\3" "\1\2\1\2\1", 8), false},
        {"entrada 0", std::string("\1\0\3" "\1\2\1\2", 7), false},
        {"hacia delante", std::string("\1\3\3" "\1\2\1\2", 7), false},
        {"a un igual", std::string("\1\1\2" "\1\2\1\2", 7), false},   // frame 3 points at frame 2, equal to 1
        {"el primero no distinto", std::string("\2\1\3" "\1\2\1\2", 7), false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        escribe(c.bytes);
        std::vector<std::vector<int32_t>> v;
        BOOL tomado = CIERTO;
        const std::vector<std::string> cajas = prueba_informes([&] { tomado = porigual_lee(RUTA, 3, porticos, &v); });
        EXPECT_EQ(tomado != FALSO, c.tomado);
        EXPECT_EQ(cajas.size(), c.tomado ? 0u : 1u);
        if (!c.tomado && !cajas.empty()) {
            EXPECT_NE(cajas[0].find("TPL01"), std::string::npos) << cajas[0];
        }
        ASSERT_EQ(v.size(), 3u);
        if (c.tomado) {
            EXPECT_EQ(v[0], (std::vector<int32_t>{1, 1, 3}));
            EXPECT_TRUE(v[1].empty());
            EXPECT_EQ(v[2], (std::vector<int32_t>{1, 2, 1, 2}));
        } else {
            EXPECT_EQ(v[0], distintos(3));
            EXPECT_EQ(v[2], distintos(4));
        }
    }
    // no file: refused the same way
    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/TPL01"));
    std::vector<std::vector<int32_t>> v;
    const std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(porigual_lee(RUTA, 3, porticos, &v)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(v[2], distintos(4));
}

// Frames 1, 1, 3, 1, 3: frame 1 stands for three, frame 3 for two, the
// others for none.
TEST(CuentaDePorticosIguales, CadaDistintoConLosQueLeSiguen)
{
    const int32_t e[5] = {1, 1, 3, 1, 3};
    const int32_t esperado[7] = {0, 3, 0, 2, 0, 0, 0};   // p = 0 .. 6
    for (int32_t p = 0; p <= 6; p++) EXPECT_EQ(porigual_cuenta(e, 5, p), esperado[p]) << p;
    EXPECT_EQ(porigual_cuenta(nullptr, 5, 1), 0);
}

// A group of 300 frames: the bytes of frames 256 to 300 are read (the file
// keeps its length) and those frames are distinct whatever they hold.
TEST_F(PorticosIguales, MasDe255PorticosEnUnGrupo)
{
    std::string bytes;
    for (int i = 1; i <= 300; i++) bytes.push_back((char)(i <= 255 ? (i % 2 == 0 ? 1 : i) : 7));
    escribe(bytes);
    const int32_t porticos[1] = {300};
    std::vector<std::vector<int32_t>> v;
    ASSERT_TRUE(porigual_lee(RUTA, 1, porticos, &v));
    ASSERT_EQ(v[0].size(), 300u);
    EXPECT_EQ(v[0][1], 1);       // frame 2 equal to frame 1
    EXPECT_EQ(v[0][254], 255);   // frame 255 distinct
    EXPECT_EQ(v[0][255], 256);   // past a byte's reach: distinct
    EXPECT_EQ(v[0][299], 300);
    // frame 1 stands for itself and the 127 even frames up to 254
    EXPECT_EQ(porigual_cuenta(v[0].data(), 300, 1), 128);
}

}   // namespace
