// The fixed degrees of freedom the slab meshes append to NODFIJOS.PRV and
// COACC.PRV, byte for byte, against DOF numbers worked by hand: DOF k of
// general node N is 3 (N - 1) + k.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcfijos.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

class GradosFijos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("front"));
        s_numHipotesisFrontEstaticas = 2;
        lc_vacia_grados_fijos();
    }
    void TearDown() override
    {
        lc_vacia_grados_fijos();
        PruebaRegistro::TearDown();
    }
    std::string nodfijos() { return leido("front/NODFIJOS.PRV"); }
    std::string coacc() { return leido("front/COACC.PRV"); }
    std::string leido(const char *f)
    {
        return std::filesystem::exists(unidad.en(f)) ? UnidadPrueba::lee(unidad.en(f)) : std::string("(ninguno)");
    }
};

std::string enteros(std::initializer_list<int32_t> v)
{
    std::string b;
    for (int32_t x : v)
        for (int k = 0; k < 4; k++) b.push_back((char)(((uint32_t)x >> (8 * k)) & 0xFF));
    return b;
}

std::string ceros(size_t n)
{
    std::string b;
    const double z = 0.0;
    for (size_t i = 0; i < n; i++) b.append((const char *)&z, sizeof z);
    return b;
}

}   // namespace

// Node 5 in a group of one floor, two static hypotheses: 'A' fixes 13, 14
// and 15 with six zeros; 'G' the rotations 14 and 15; 'Z' the vertical 13;
// 'N' nothing, the files still opened (made empty) and the count kept.
TEST_F(GradosFijos, CadaCoaccionFijaSusGrados)
{
    struct Caso {
        char letra;
        std::string nodfijos;
        size_t ceros;
    } casos[] = {
        {'A', enteros({13, 14, 15}), 6},
        {'G', enteros({14, 15}), 4},
        {'Z', enteros({13}), 2},
        {'N', "", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.letra);
        std::filesystem::remove(unidad.en("front/NODFIJOS.PRV"));
        std::filesystem::remove(unidad.en("front/COACC.PRV"));
        uint16_t cuenta = 7;
        ASSERT_EQ(termina([&] {
                      lc_anyade_grados_coaccion(5, c.letra);
                      lc_graba_nodfijos("/front/NODFIJOS.PRV", 0);
                      lc_graba_coacc("/front/COACC.PRV", 1, &cuenta);
                  }),
                  -1)
            << razon;
        EXPECT_EQ(nodfijos(), c.nodfijos);
        EXPECT_EQ(coacc(), ceros(c.ceros));
        EXPECT_EQ(cuenta, 7 + c.ceros / 2);
        EXPECT_EQ(lc_num_grados_fijos(), 0u);   // emptied for the next mesh
    }
}

// A group of two floors whose mesh adds 10 general nodes a floor: the copy
// of node 5 on the second floor is node 15, DOFs 43, 44 and 45.  The
// floor's offset is 10 nodes, 30 DOFs (adding 10 would fix 23 .. 25, the
// rotations of node 8 and the vertical of node 9).  What TAKRA wrote before
// stays at the head of both files.
TEST_F(GradosFijos, CadaPlantaDelGrupoFijaSuCopiaDelNudo)
{
    UnidadPrueba::escribe(unidad.en("front/NODFIJOS.PRV"), enteros({1, 2, 3}));
    UnidadPrueba::escribe(unidad.en("front/COACC.PRV"), ceros(6));
    uint16_t cuenta = 3;
    ASSERT_EQ(termina([&] {
                  lc_anyade_grados_coaccion(5, 'A');
                  for (uint32_t f = 0; f < 2; f++) lc_graba_nodfijos("/front/NODFIJOS.PRV", f * 10);
                  lc_graba_coacc("/front/COACC.PRV", 2, &cuenta);
              }),
              -1)
        << razon;
    EXPECT_EQ(nodfijos(), enteros({1, 2, 3, 13, 14, 15, 43, 44, 45}));
    EXPECT_EQ(coacc(), ceros(6 + 2 * 3 * 2));
    EXPECT_EQ(cuenta, 9u);
}

// Counts that would wrap are refused, nothing appended; so is a letter that
// names no restraint.
TEST_F(GradosFijos, LoQueNoCabeSeRechaza)
{
    uint16_t cuenta = 65533;
    lc_anyade_grados_coaccion(5, 'A');
    EXPECT_EQ(termina([&] { lc_graba_coacc("/front/COACC.PRV", 1, &cuenta); }), 4);
    EXPECT_NE(razon.find("65536"), std::string::npos) << razon;
    EXPECT_NE(razon.find("65535"), std::string::npos) << razon;
    EXPECT_EQ(cuenta, 65533u);
    EXPECT_EQ(coacc(), "(ninguno)");
    lc_vacia_grados_fijos();

    EXPECT_EQ(termina([] { lc_anyade_grados_coaccion(9, 'X'); }), 4);
    EXPECT_NE(razon.find("'X' del nudo general 9"), std::string::npos) << razon;
    EXPECT_EQ(lc_num_grados_fijos(), 0u);

    ASSERT_EQ(termina([] {
                  for (uint32_t i = 0; i < LC_MAX_GRADOS_FIJOS; i++) lc_anyade_grado_fijo(i + 1);
              }),
              -1)
        << razon;
    EXPECT_EQ(lc_num_grados_fijos(), 65535u);
    EXPECT_EQ(termina([] { lc_anyade_grado_fijo(1); }), 4);
    EXPECT_EQ(lc_num_grados_fijos(), 65535u);
}
