// LS.pnz byte for byte: two meshes in two groups, a waffle slab without
// contours, its drop panel, a slab not calculated, signed bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcnudos.h"
#include "lcpnz.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkio.h"

namespace {

struct Esperado {
    std::string b;
    void u8(int v) { b.push_back((char)v); }
    void u16(int v) { u8(v & 0xFF), u8((v >> 8) & 0xFF); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) u8((int)((v >> (8 * i)) & 0xFF));
    }
    void f64(double v)
    {
        unsigned char c[8];
        memcpy(c, &v, 8);   // the machine is little-endian, as the file
        for (unsigned char x : c) u8(x);
    }
};

malla_losas_t malla(double baseX, double baseY)
{
    malla_losas_t m;
    memset(&m, 0, sizeof m);
    m.Reti_o_Losa = 'R';
    m.BaseX = baseX, m.BaseY = baseY, m.deltaX = 0.5, m.deltaY = 0.25;
    m.cos_alfa = 1, m.sen_beta = 1, m.Det = 1, m.beta = 90;
    return m;
}

class ContornosPnz : public PruebaRegistro {};

TEST_F(ContornosPnz, DosMallasEnDosGruposByteAByte)
{
    lc_prulos_t p;
    p.datos.numHipotesisFrontEstaticas = 2, p.datos.numModos = 3;
    p.nTotalLosas = 3;
    p.s_numDeGrupos = 2;
    p.s_numMallasGrupo = {0, 1, 2};
    p.s_numLosasMalla = {0, 3, 4};
    p.mallas = {malla(10, 20), malla(-5, 0)};
    p.s_seCalculaLosa = {'S', 'S', 'N', 'S'};
    p.losas.resize(4);
    p.losas[0].tipo = 'R', p.losas[0].canto = 0.30;                  // waffle, no contours
    p.losas[1].tipo = 'A', p.losas[1].canto = 0.45, p.losas[1].ultimo_Reticular_leido = 0;
    p.losas[1].contornos = {{{1, 1, 'E', 1}, {3, 1, 'P', 1}, {3, 2, 'E', 1}}};
    p.losas[2].tipo = 'L', p.losas[2].contornos = {{{5, 5, 'U', 1}, {6, 5, 'U', 1}, {6, 6, 'U', 1}}};
    p.losas[3].tipo = 'L', p.losas[3].canto = 0.2;
    p.losas[3].contornos = {{{2, 4, 'H', 1}, {4, 4, 'E', 1}, {4, 8, 'E', 1}}};

    std::filesystem::create_directories(unidad.en("obra"));
    FILE *f = lc_fopen("/obra/LS.pnz", "wb", "prueba", __LINE__);
    uint16_t n = 0;
    lc_graba_pnz_cabecera(f, &p, 1);
    // mesh 0: 12 limit nodes, drop panel nodes 12..20; first record 0, first node 0
    std::vector<lc_losa_malla_t> l0{{FALSO, 12, 12, 0, 0, 0, 0}, {CIERTO, 12, 20, -1, 0, 3, 2},
                                    {FALSO, 20, 23, 0, 0, 0, 0}};
    lc_graba_pnz_malla(f, &p, 0, 0, 0, 0, 12, l0, &n);
    // mesh 1: first record 8, first node 23, 10 limit nodes
    std::vector<lc_losa_malla_t> l1{{CIERTO, 10, 30, 1, 3, 4, 8}};
    lc_graba_pnz_malla(f, &p, 1, 0, 8, 23, 10, l1, &n);
    lc_graba_pnz_fin(f);
    lc_fclose(f);
    EXPECT_EQ(n, 3u);

    uint8_t m0[LC_MALLA_BYTES], m1[LC_MALLA_BYTES];
    lc_malla_a_bytes(&p.mallas[0], m0);
    lc_malla_a_bytes(&p.mallas[1], m1);
    Esperado e;
    e.u16(2), e.u16(3), e.u16(1), e.u16(3);
    e.u8('M'), e.u16(0);
    // the waffle: number 0, no contours, no node range
    e.u8('L'), e.u16(0), e.u8('L'), e.f64(0.30), e.u8('R'), e.u16(0xFFFF);
    e.b.append((const char *)m0, LC_MALLA_BYTES);
    e.u32(0u - 12u), e.u32(0), e.u16(0);
    // the drop panel: its waffle's index 0; plan (10 + x / 2, 20 + y / 4)
    e.u8('L'), e.u16(1), e.u8('L'), e.f64(0.45), e.u8('A'), e.u16(0);
    e.b.append((const char *)m0, LC_MALLA_BYTES);
    e.u32(0u - 12u), e.u32(0), e.u16(1), e.u16(3);
    e.f64(10.5), e.f64(20.25), e.u8('E');
    e.f64(11.5), e.f64(20.25), e.u8('P');
    e.f64(11.5), e.f64(20.5), e.u8('E');
    e.u32(12), e.u32(20);
    e.u8(0xFF), e.u8(0xFF), e.u16(0), e.u16(3), e.u16(2);   // lowest column -1
    // the slab not calculated gives nothing; mesh 1 in group 1, slab 2
    e.u8('M'), e.u16(1);
    e.u8('L'), e.u16(2), e.u8('L'), e.f64(0.2), e.u8('L'), e.u16(0xFFFF);
    e.b.append((const char *)m1, LC_MALLA_BYTES);
    e.u32(8 - 10), e.u32(23), e.u16(1), e.u16(3);
    e.f64(-4), e.f64(1), e.u8('H');
    e.f64(-3), e.f64(1), e.u8('E');
    e.f64(-3), e.f64(2), e.u8('E');
    e.u32(10), e.u32(30), e.u16(1), e.u16(3), e.u16(4), e.u16(8);
    e.u8('F');
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("obra/LS.pnz")), e.b);
}

// A bound that does not fit 16 bits is not wrapped.
TEST_F(ContornosPnz, UnLimiteQueNoCabeSeRechaza)
{
    lc_prulos_t p;
    p.s_numDeGrupos = 1, p.s_numMallasGrupo = {0, 1}, p.s_numLosasMalla = {0, 1};
    p.mallas = {malla(0, 0)};
    p.s_seCalculaLosa = {'S'};
    p.losas.resize(1);
    p.losas[0].tipo = 'L', p.losas[0].contornos = {{{1, 1, 'E', 1}, {2, 1, 'E', 1}, {2, 2, 'E', 1}}};
    std::filesystem::create_directories(unidad.en("obra"));
    FILE *f = lc_fopen("/obra/LS.pnz", "wb", "prueba", __LINE__);
    std::vector<lc_losa_malla_t> l{{CIERTO, 4, 9, 0, 0, 40000, 1}};
    uint16_t n = 0;
    EXPECT_EQ(termina([&] { lc_graba_pnz_malla(f, &p, 0, 0, 0, 0, 4, l, &n); }), 4);
    lc_fclose(f);
}

}   // namespace
