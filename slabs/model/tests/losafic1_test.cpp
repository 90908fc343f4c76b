// The patch-node records written for the results step (RETAL.TMP) byte by
// byte and read back by the slab model's own reader, the mesh's work files
// by name, and the records refused before they are written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcretal.h"
#include "losafic1.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

class Losafic1 : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    }
    lc_nudo_retal_t interior{7, 0, 0.5, -0.25}, contorno{9, 0, 0.0, 0.0};
    int32_t desconectado = -7, conectado = 40;
    lc_nudo_viga_retal_t viga1{7, 'G', 0xAA, 7, 0.0, 0.0}, viga2{9, 'Z', 0, 12, 0.5, 0.0};
    // patch (0, 1): an interior node hanging on group -7, its beam node 7 with
    // its rotations fixed
    lc_nudosretal_t primero()
    {
        lc_nudosretal_t r{};
        r.nudosinter = 1, r.nudosinteriores = &interior;
        r.nudosdesconex = 1, r.nudosdesconectados = &desconectado;
        r.nudosvig = 1, r.nudosvigas = &viga1;
        return r;
    }
    // patch (2, 0): only a contour node on building node 40 and a beam node
    lc_nudosretal_t segundo()
    {
        lc_nudosretal_t r{};
        r.nudoscont = 1, r.nudoscontorno = &contorno;
        r.nudosconex = 1, r.nudosconectados = &conectado;
        r.nudosvig = 1, r.nudosvigas = &viga2;
        return r;
    }
};

}   // namespace

// Two meshes and a third without patches: the driver's u16, mesh 0's record
// and end, mesh 1's record of two zero counts and its end, mesh 2's end;
// golden bytes, then every record read back equal.
TEST_F(Losafic1, RetalTmpDeDosMallasByteAByteYLeidoDeVuelta)
{
    FILE *f = lc_fopen("/usr/VELK/TEMPORAL/RETAL.TMP", "w+b", "prueba", __LINE__);
    const uint8_t cabeza[2] = {3, 0};
    lc_fwrite(cabeza, 1, 2, f, "prueba", __LINE__);
    const lc_nudosretal_t a = primero(), b = segundo();
    char *tabla = (char *)mem_calloc(4, 1);
    ASSERT_EQ(termina([&] {
                  lc_graba_nudosretal(f, 0, 1, 5, &a);
                  lc_fin_nudosretal(f, &tabla);
                  lc_graba_nudosretal(f, 2, 0, 65535, &b);
                  lc_fin_nudosretal(f, NULL);
                  lc_fin_nudosretal(f, NULL);
              }),
              -1)
        << razon;
    EXPECT_EQ(tabla, nullptr);
    lc_fclose(f);
    const std::string s = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/RETAL.TMP"));
    const uint8_t esperado[] = {
        3, 0,                                         // sub-structures before the slabs
        0, 0, 1, 0, 5, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0,   // (0, 1), 5 new, counts 1 1 0 0 1
        7, 0, 0, 0, 0, 0,                             // interior node 7 on group 0
        0, 0, 0, 0, 0, 0, 0xE0, 0x3F,                 // dx 0.5
        0, 0, 0, 0, 0, 0, 0xD0, 0xBF,                 // dy -0.25
        0xF9, 0xFF, 0xFF, 0xFF,                       // disconnected -7
        7, 0, 0, 0, 'G', 0, 7, 0, 0, 0,               // beam node 7, 'G', reserved 0, beam 7
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // dx dy 0
        0xFF, 0xFF,                                   // mesh 0 ends
        2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0,   // (2, 0), 65535 new, counts 0 0 1 1 1
        9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // contour node 9
        40, 0, 0, 0,                                  // connected 40
        9, 0, 0, 0, 'Z', 0, 12, 0, 0, 0,              // beam node 9, 'Z', beam 12
        0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0,   // dx 0.5, dy 0
        0xFF, 0xFF,                                   // mesh 1 ends
        0xFF, 0xFF,                                   // mesh 2: no patch, only its end
    };
    ASSERT_EQ(s.size(), sizeof esperado);
    EXPECT_EQ(memcmp(s.data(), esperado, sizeof esperado), 0);

    f = lc_fopen("/usr/VELK/TEMPORAL/RETAL.TMP", "rb", "prueba", __LINE__);
    uint8_t dos[2];
    lc_fread(dos, 1, 2, f, "prueba", __LINE__);
    uint16_t rx, ry, nuevos;
    lc_nudosretal_t r{};
    ASSERT_EQ(termina([&] { EXPECT_EQ(lc_lee_nudosretal(f, &rx, &ry, &nuevos, &r), 1); }), -1) << razon;
    EXPECT_EQ(rx, 0u);
    EXPECT_EQ(ry, 1u);
    EXPECT_EQ(nuevos, 5u);
    ASSERT_EQ(r.nudosinter, 1u);
    EXPECT_EQ(r.nudosinteriores[0].nudo, 7u);
    EXPECT_EQ(r.nudosinteriores[0].dy, -0.25);
    EXPECT_EQ(r.nudosdesconectados[0], -7);
    EXPECT_EQ(r.nudosvigas[0].coaccion, 'G');
    EXPECT_EQ(r.nudosvigas[0].nudoviga, 7);
    lc_libera_nudosretal(&r);
    EXPECT_EQ(lc_lee_nudosretal(f, &rx, &ry, &nuevos, &r), 0);
    ASSERT_EQ(lc_lee_nudosretal(f, &rx, &ry, &nuevos, &r), 1);
    EXPECT_EQ(rx, 2u);
    EXPECT_EQ(nuevos, 65535u);
    EXPECT_EQ(r.nudosinter, 0u);
    EXPECT_EQ(r.nudosdesconex, 0u);
    EXPECT_EQ(r.nudosinteriores, nullptr);
    EXPECT_EQ(r.nudosdesconectados, nullptr);
    EXPECT_EQ(r.nudosconectados[0], 40);
    EXPECT_EQ(r.nudosvigas[0].dx, 0.5);
    lc_libera_nudosretal(&r);
    EXPECT_EQ(lc_lee_nudosretal(f, &rx, &ry, &nuevos, &r), 0);
    EXPECT_EQ(lc_lee_nudosretal(f, &rx, &ry, &nuevos, &r), 0);
    lc_fclose(f);
}

// Mesh 7 opens BARRAS.007 and AGRUPACI.007, mesh 123 BARRAS.123.
TEST_F(Losafic1, LosFicherosDeTrabajoLlevanElNumeroDeLaMalla)
{
    for (uint16_t m : {7, 123}) {
        s_numMallaAbsoluta = m;
        FILE *b = lc_abre_barras(), *a = lc_abre_agrupaci();
        lc_fclose(b);
        lc_fclose(a);
    }
    for (const char *f : {"BARRAS.007", "AGRUPACI.007", "BARRAS.123", "AGRUPACI.123"})
        EXPECT_TRUE(std::filesystem::exists(unidad.en(std::string("usr/VELK/TEMPORAL/") + f))) << f;
    s_numMallaAbsoluta = 0;
}

// Refused before a byte is written (exit 4): 70,000 new bar nodes, a beam
// node of restraint 'X', a count without its table and a table with count 0.
TEST_F(Losafic1, UnRegistroImposibleSeRechazaSinEscribir)
{
    FILE *f = lc_fopen("/usr/VELK/TEMPORAL/RETALINI.TMP", "w+b", "prueba", __LINE__);
    lc_nudosretal_t x = segundo();
    lc_nudo_viga_retal_t mala{9, 'X', 0, 12, 0, 0};
    struct Caso {
        const char *que, *razon;
        uint32_t nuevos;
        lc_nudosretal_t r;
    } casos[] = {
        {"70000 nuevos", "70000 nudos nuevos de barras por planta, m\xA0s de 65535", 70000, x},
        {"coaccion X", "El nudo de viga 9 del retal (2, 0) tiene la coacci\xA2n 'X'", 1, x},
        {"cuenta sin tabla", "tiene 2 nudos interiores y ninguna tabla", 1, x},
        {"tabla sin cuenta", "tiene 0 nudos conectados y una tabla", 1, x},
    };
    casos[1].r.nudosvigas = &mala;
    casos[2].r.nudosinter = 2;
    casos[3].r.nudosconex = 0;
    for (const Caso &c : casos) {
        EXPECT_EQ(termina([&] { lc_graba_nudosretal(f, 2, 0, c.nuevos, &c.r); }), 4) << c.que;
        EXPECT_NE(razon.find(c.razon), std::string::npos) << c.que << ": " << razon;
    }
    fflush(f);
    EXPECT_EQ(lc_ftell(f), 0);
    lc_fclose(f);
}
