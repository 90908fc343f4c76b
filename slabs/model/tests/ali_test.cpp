// LS.ali and LS.idx byte for byte: a mesh record without vertical
// alignments, the job slab header of one group, one mesh and two slabs of
// which one is calculated, read back by the slab library's header reader;
// a job of more meshes than the record's number holds is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcali.h"
#include "lcnudos.h"
#include "losals.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// Builds the expected bytes by hand. Integers go low byte first whatever the machine, so u16(74)
// gives 4A 00, while doubles are copied as they lie in memory.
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
        memcpy(c, &v, 8);
        for (unsigned char x : c) u8(x);
    }
};

class FicherosAli : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        // Cleared whole so that the fields the test doesn't set have known values when the mesh is
        // turned into bytes.
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.Reti_o_Losa = 'L', s_malla.deltaX = s_malla.deltaY = 0.25;
        s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_GoC = 0;
    }
    void TearDown() override
    {
        lc_libera_alineaciones_conjunto(0);
        PruebaRegistro::TearDown();
    }
};

TEST_F(FicherosAli, MallaSinAlineacionesVerticalesYCabeceraDeLaObra)
{
    s_numAlinsHorz[0] = 1, s_numAlinsVert[0] = 0;
    s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(1, sizeof(lc_alineacion_t));
    prueba_llena_alineacion(&s_pAlinHorz[0][0], {{0, LC_ICF_INI, 0.5}, {9, 0, 3}});

    lc_prulos_t p;
    DatosObra &d = p.datos;
    d = DatosObra{};
    d.numHipotesisFrontEstaticas = 2, d.numHipotesisRealEstaticas = 2;
    d.indiceH = {0, 1}, d.coefH = {1.0, -0.5};
    // One hypothesis of kind 1 and one of kind 3, as the index is the kind less one; the header
    // must give the five counts as 1, 0, 1, 0, 0.
    d.numTipos[0] = 1, d.numTipos[2] = 1;
    d.valor1 = 7, d.valor2 = 1;
    p.s_numDeGrupos = 1;
    // Running totals with a leading 0, one entry more than there are groups: group 0 owns the
    // storeys from 0 up to, but not including, 2. The mesh and slab tables below follow the same
    // pattern.
    p.s_numPlantasGrupo = {0, 2};
    p.s_numMallasGrupo = {0, 1};
    p.s_numLosasMalla = {0, 2};
    p.s_nudosPorPlantaGrupo = {100};
    p.s_seCalculaLosa = {'S', 'N'};
    p.datos_losa_rect = {{1, 4.5}, {0, 0}};
    lc_tablas_losas_t t;
    t.primerRegistroPlantasMalla = {0, 40};
    t.primerRegistroMalla = {0, 20};
    t.numNudosContMalla = {0, 8, 28, 31};
    t.nudosAnyadidosMalla = {3};
    t.numNudosGenerales = 1234;
    t.numSueltasMalla = {0, 5};

    FILE *ali = lc_fopen("/obra/LS.ali", "w+b", "prueba", __LINE__);
    FILE *idx = lc_fopen("/obra/LS.idx", "w+b", "prueba", __LINE__);
    lc_graba_malla_ls(0, ali, idx);
    lc_graba_cabecera_losas(ali, idx, &p, 1, &t);
    // Closed before the comparison, so that buffered bytes have reached the disk when the files
    // are read by name.
    lc_fclose(ali);
    lc_fclose(idx);

    uint8_t malla[LC_MALLA_BYTES];
    // The mesh block comes from the library's own conversion, so this test checks its place in the
    // record and not its inner layout.
    lc_malla_a_bytes(&s_malla, malla);
    Esperado e;
    e.u16(0);
    e.b.append((const char *)malla, LC_MALLA_BYTES);
    e.u16(1), e.u16(0);                                  // no vertical alignment
    e.u16(2);
    e.u32(0), e.u8(LC_ICF_INI), e.u8(0), e.u16(0);       // 0.5 in coord 0
    e.u32(9), e.u8(0), e.u8(1), e.u16(3);                // 3 in place
    // The table of coordinates holds only 0.5: the element at 3 carries its value itself, with
    // flag 1, while the one at 0.5 has flag 0 and the index 0 into this table.
    e.u16(1), e.f64(0.5);
    e.u16(0);
    // The header starts right after the mesh record, so the size so far is the offset the index
    // must give.
    const uint32_t cabecera = (uint32_t)e.b.size();
    e.u16(2), e.u16(0), e.u16(2), e.u16(0), e.u16(0);    // F, modes, R, directions
    e.u16(7), e.u16(1), e.u16(1);
    e.u16(0), e.u16(1), e.f64(1.0), e.f64(-0.5);
    e.u16(1), e.u16(0), e.u16(1), e.u16(0), e.u16(0);
    e.u16(58 + 16), e.u16(1);
    e.u16(0), e.u16(2), e.u16(0), e.u16(1);               // storeys, meshes: 2 entries each
    e.u32(0), e.u32(40), e.u32(0), e.u32(20);
    e.u16(0), e.u16(2);
    e.u32(0), e.u32(8), e.u32(28), e.u32(31);             // 4 entries
    e.u8('S'), e.u8('N');
    e.u32(100), e.u32(3), e.u32(1234), e.u16(0), e.u16(5);
    // Each entry is a u16 followed directly by a double, 2 + 8 bytes, with none of the padding a
    // struct in memory would usually have.
    e.u16(1), e.f64(4.5), e.u16(0), e.f64(0);             // two 10-byte entries
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("obra/LS.ali")), e.b);
    Esperado i;
    // The header's offset comes first in the index although the header is written last; mesh 0
    // follows with its own offset, 0.
    i.u32(cabecera), i.u32(0);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("obra/LS.idx")), i.b);

    // the header reader gives back every table
    lc_fichero_ls_t fa{fopen(unidad.en("obra/LS.ali").c_str(), "rb"), (char *)"LS.ali", (uint32_t)e.b.size()};
    lc_fichero_ls_t fi{fopen(unidad.en("obra/LS.idx").c_str(), "rb"), (char *)"LS.idx", 8};
    lc_datos_losas_t r;
    memset(&r, 0, sizeof r);
    ASSERT_TRUE(lc_lee_datos_losas(&fa, &fi, &r));
    EXPECT_EQ(r.dato2, 7u);
    EXPECT_EQ(r.norma, 1u);
    EXPECT_EQ(r.conSismo, 1u);
    EXPECT_EQ(r.coefH[1], -0.5);
    EXPECT_EQ(r.tamRegistroNudo, 74u);
    EXPECT_EQ(r.numMallas, 1u);
    EXPECT_EQ(r.numLosas, 2u);
    EXPECT_EQ(r.primerRegistroPlantasMalla[1], 40u);
    EXPECT_EQ(r.numNudosContMalla[3], 31u);
    // The length is given, so the check doesn't depend on a terminating zero after the two
    // letters.
    EXPECT_EQ(std::string(r.seCalculaLosa, 2), "SN");
    lc_libera_datos_losas(&r);
    fclose(fa.f);
    fclose(fi.f);
}

// A mesh number past 32,767 does not fit the record's i16: refused, never
// wrapped.
TEST_F(FicherosAli, UnaMallaQueNoCabeEnElNumeroSeRechaza)
{
    FILE *ali = lc_fopen("/obra/LS.ali", "w+b", "prueba", __LINE__);
    FILE *idx = lc_fopen("/obra/LS.idx", "w+b", "prueba", __LINE__);
    // 32768 is the first number past the i16 limit, so this pins the exact edge.
    EXPECT_EQ(termina([&] { lc_graba_malla_ls(32768, ali, idx); }), 1);
    EXPECT_NE(razon.find("32768"), std::string::npos) << razon;
    lc_fclose(ali);
    lc_fclose(idx);
    // An empty file shows that the number is checked before any byte of the record is written.
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("obra/LS.ali")), "");
}

}   // namespace
