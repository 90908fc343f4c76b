// Reading mesh records of LS.ali through LS.idx: two meshes written by the
// model's writer read back field for field, and a table of damaged records
// each refused by name with the current mesh left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "lcali.h"
#include "lcnudos.h"
#include "losals.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// The bytes of mesh 1's record, from the start of its record r:
//   r + 0    i16 mesh           r + 2   200-byte mesh record
//   r + 202  u16 H count (2)    r + 204 u16 V count (1)
//   r + 206  H0: u16 0, u16 0
//   r + 210  H1: u16 2 | (5, INI, PTR, 0) (6, FIN, COORD, 7) | u16 1 | 1.5
//   r + 238  V0: u16 1 | (9, 0, PTR, 515) | u16 4 | 0.1 0.2 0.3 0.75
//   r + 282  i16 mesh again     (record of 284 bytes)
class LecturaMallas : public PruebaRegistro {
protected:
    // Builds both files with the writer itself and keeps them as strings in bytesAli and bytesIdx.
    // The tests reopen or damage copies of those strings, so each test starts from the same sound
    // bytes.
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        s_GoC = 0;
        // mesh 0: one horizontal alignment of two elements
        pon_malla(0.25, 10.0);
        s_numAlinsHorz[0] = 1;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(1, sizeof(lc_alineacion_t));
        prueba_llena_alineacion(&s_pAlinHorz[0][0], {{0, LC_ICF_INI, 2}, {1, LC_ICF_FIN, 4}});
        FILE *ali = lc_fopen("/obra/LS.ali", "w+b", "prueba", __LINE__);
        FILE *idx = lc_fopen("/obra/LS.idx", "w+b", "prueba", __LINE__);
        lc_graba_malla_ls(0, ali, idx);
        // LS.ali was opened empty, so the position after the first write is both the size of mesh
        // 0's record and the start of mesh 1's. The offsets r + n used further down count from
        // here.
        r1 = (uint32_t)lc_ftell64(ali);
        // Mesh 0's tables go before the pointers and counts in slot 0 are overwritten for mesh 1.
        lc_libera_alineaciones_conjunto(0);

        // mesh 1: a waffle mesh turned 30 degrees, an empty alignment and marked pointers
        pon_malla(0.5, -3.25);
        s_malla.Reti_o_Losa = 'R', s_malla.datoRet1 = 0.12, s_malla.datoRet2 = 0.7;
        s_malla.alfa = 30, s_malla.beta = 120;
        s_malla.cos_alfa = std::sqrt(3.0) / 2, s_malla.sen_alfa = 0.5;
        // Axes at 30 and 120 degrees are still perpendicular, so the Det of 1 set by pon_malla
        // holds: 0.75 + 0.25.
        s_malla.cos_beta = -0.5, s_malla.sen_beta = std::sqrt(3.0) / 2;
        s_malla.Ef = 2.7e6, s_malla.indHorm = 3, s_malla.indAceroPos = 1, s_malla.indAceroNeg = 2;
        s_malla.OrgX = -4, s_malla.OrgY = 1.5;
        s_numAlinsHorz[0] = 2, s_numAlinsVert[0] = 1;
        // Only alignment 1 is filled. Alignment 0 keeps the zeros of the calloc, no elements and
        // no coordinates, and takes just its two zero counts in the record.
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(2, sizeof(lc_alineacion_t));
        prueba_llena_alineacion(&s_pAlinHorz[0][1], {{5, LC_ICF_INI, 1.5}, {6, LC_ICF_FIN, 7}});
        s_pAlinVert[0] = (lc_alineacion_t *)mem_calloc(1, sizeof(lc_alineacion_t));
        lc_alineacion_t &v = s_pAlinVert[0][0];
        v.numElems = 1, v.pElemAlin = (lc_elemento_t *)mem_calloc(1, sizeof(lc_elemento_t));
        // 515 is 512 + 3: a marked pointer whose index, modulo 512, is 3, the last of the four
        // coordinates below.
        v.pElemAlin[0].indNudo = 9, v.pElemAlin[0].Coord_o_Ptr = LC_COP_PTR, v.pElemAlin[0].CoordLoc = 515;
        v.numCoords = 4, v.coord = (double *)mem_calloc(4, sizeof(double));
        v.coord[0] = 0.1, v.coord[1] = 0.2, v.coord[2] = 0.3, v.coord[3] = 0.75;
        // Taken while s_malla still holds mesh 1; the memset further down wipes it.
        lc_malla_a_bytes(&s_malla, malla1);
        lc_graba_malla_ls(1, ali, idx);
        lc_fclose(ali);
        lc_fclose(idx);
        lc_libera_alineaciones_conjunto(0);
        // With the tables freed and s_malla cleared, nothing a test finds later can be left over
        // from the writing.
        memset(&s_malla, 0, sizeof s_malla);
        // Read back only after both lc_fclose calls, when all buffered output has reached the
        // files.
        bytesAli = UnidadPrueba::lee(unidad.en("obra/LS.ali"));
        bytesIdx = UnidadPrueba::lee(unidad.en("obra/LS.idx"));
    }
    // Also runs when an ASSERT leaves a test early, with files open and alignments loaded.
    void TearDown() override
    {
        cierra();
        lc_libera_alineaciones_conjunto(0);
        PruebaRegistro::TearDown();
    }
    // Starts from zeros so that mesh 1 inherits nothing from mesh 0. BaseY is twice BaseX (10 and
    // 20, -3.25 and -6.5), so exchanged fields would show.
    void pon_malla(double delta, double base)
    {
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.Reti_o_Losa = 'L', s_malla.deltaX = s_malla.deltaY = delta;
        s_malla.BaseX = base, s_malla.BaseY = 2 * base;
        s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.RecubSup_Antiguo = s_malla.RecubInf_Antiguo = -1;
    }
    // Puts the given bytes on disk and opens them for reading. Each descriptor carries the short
    // path, which the refusal messages are searched for, and the length of the string given, so a
    // truncated copy comes with its truncated size.
    void abre(const std::string &a, const std::string &i)
    {
        cierra();
        UnidadPrueba::escribe(unidad.en("obra/LS.ali"), a);
        UnidadPrueba::escribe(unidad.en("obra/LS.idx"), i);
        fa = {fopen(unidad.en("obra/LS.ali").c_str(), "rb"), (char *)"/obra/LS.ali", (uint32_t)a.size()};
        fi = {fopen(unidad.en("obra/LS.idx").c_str(), "rb"), (char *)"/obra/LS.idx", (uint32_t)i.size()};
    }
    // Nulling the handles lets abre and TearDown call this at any time, with files open or not.
    void cierra()
    {
        if (fa.f != NULL) fclose(fa.f);
        if (fi.f != NULL) fclose(fi.f);
        fa.f = fi.f = NULL;
    }

    uint32_t r1 = 0;
    uint8_t malla1[LC_MALLA_BYTES];
    std::string bytesAli, bytesIdx;
    lc_fichero_ls_t fa{NULL, NULL, 0}, fi{NULL, NULL, 0};
};

TEST_F(LecturaMallas, LeeLoQueGraboElModeloPorLaPosicionDeLSIdx)
{
    // The sum is 228, and with mesh 1's 284 bytes the file has 512. If the layout changed, the
    // offsets of the damage table would no longer hit the fields they mean to.
    ASSERT_EQ(r1, 2u + 200 + 4 + (2 + 16 + 2 + 0) + 2);   // mesh 0: two elements in place, no coordinates
    ASSERT_EQ(bytesAli.size(), (size_t)r1 + 284);
    abre(bytesAli, bytesIdx);

    // mesh 1 through the index first, then mesh 0, then mesh 1 again from
    // where mesh 0's record ends
    ASSERT_TRUE(lc_lee_alineaciones_malla(1, &fa, &fi));
    uint8_t leidos[LC_MALLA_BYTES];
    lc_malla_a_bytes(&s_malla, leidos);
    EXPECT_EQ(memcmp(leidos, malla1, LC_MALLA_BYTES), 0);
    // The byte comparison passes through lc_malla_a_bytes on both sides and would miss a field
    // that function left out; these compare with the literals of SetUp.
    EXPECT_EQ(s_malla.Reti_o_Losa, 'R');
    EXPECT_EQ(s_malla.BaseX, -3.25);
    EXPECT_EQ(s_malla.BaseY, -6.5);
    EXPECT_EQ(s_malla.deltaY, 0.5);
    EXPECT_EQ(s_malla.beta, 120);
    EXPECT_EQ(s_malla.Ef, 2.7e6);
    EXPECT_EQ(s_malla.indAceroNeg, 2u);
    EXPECT_EQ(s_malla.OrgY, 1.5);
    EXPECT_EQ(s_malla.Det, 1);

    ASSERT_EQ(s_numAlinsHorz[0], 2u);
    ASSERT_EQ(s_numAlinsVert[0], 1u);
    const lc_alineacion_t &h0 = s_pAlinHorz[0][0], &h1 = s_pAlinHorz[0][1], &v0 = s_pAlinVert[0][0];
    EXPECT_EQ(h0.numElems, 0u);
    EXPECT_EQ(h0.pElemAlin, nullptr);
    EXPECT_EQ(h0.numCoords, 0u);
    EXPECT_EQ(h0.coord, nullptr);
    ASSERT_EQ(h1.numElems, 2u);
    EXPECT_EQ(h1.pElemAlin[0].indNudo, 5);
    EXPECT_EQ(h1.pElemAlin[0].IniContFin, LC_ICF_INI);
    EXPECT_EQ(h1.pElemAlin[1].indNudo, 6);
    EXPECT_EQ(h1.pElemAlin[1].IniContFin, LC_ICF_FIN);
    double x = 0, y = 0;
    // Element 0 reaches 1.5 through its pointer to coord[0], while element 1 holds its 7 in place.
    // The other coordinate is the alignment's index plus one: 2.0 for index 1 here, 1.0 for index
    // 0 of the vertical below.
    lc_punto_elem_alin_de('H', &h1, 1, 0, &x, &y);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.0);
    lc_punto_elem_alin_de('H', &h1, 1, 1, &x, &y);
    EXPECT_EQ(x, 7.0);
    ASSERT_EQ(v0.numElems, 1u);
    EXPECT_EQ(v0.pElemAlin[0].CoordLoc, 515u);
    EXPECT_TRUE(lc_elem_alin_marcado(&v0, 0));
    lc_punto_elem_alin_de('V', &v0, 0, 0, &x, &y);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 0.75);   // coord[515 % 512]

    ASSERT_TRUE(lc_lee_alineaciones_malla(0, &fa, &fi));
    EXPECT_EQ(s_malla.Reti_o_Losa, 'L');
    EXPECT_EQ(s_malla.BaseX, 10.0);
    ASSERT_EQ(s_numAlinsHorz[0], 1u);
    EXPECT_EQ(s_numAlinsVert[0], 0u);
    EXPECT_EQ(s_pAlinVert[0], nullptr);
    EXPECT_EQ(s_pAlinHorz[0][0].numElems, 2u);
    // This call gets no LS.idx and reads from where LS.ali stands, so it must come right after the
    // read of mesh 0.
    ASSERT_TRUE(lc_lee_malla(&fa, 1));
    EXPECT_EQ(s_numAlinsVert[0], 1u);
    EXPECT_EQ(s_malla.BaseX, -3.25);

    lc_libera_alineaciones();
    EXPECT_EQ(s_pAlinHorz[0], nullptr);
    EXPECT_EQ(s_pAlinVert[0], nullptr);
    EXPECT_EQ(s_numAlinsHorz[0], 0u);
    EXPECT_EQ(s_numAlinsVert[0], 0u);
    EXPECT_EQ(registro().find("defectuoso"), std::string::npos);
}

// Overwrites two bytes in place, low byte first, without lengthening the string; en + 1 must lie
// inside it.
void pon16(std::string &s, size_t en, uint16_t v) { s[en] = (char)(v & 0xFF), s[en + 1] = (char)(v >> 8); }

TEST_F(LecturaMallas, UnRegistroDanyadoSeRechazaPorNombreSinTocarLaMallaActual)
{
    struct Caso {
        const char *que;
        std::function<void(std::string &ali, std::string &idx, uint32_t r)> dana;
    };
    // Each entry spoils only mesh 1's record or its index position. The cut at r + 270 leaves 20
    // of the 32 coordinate bytes of V0, which start at r + 250. Offset r + 210 is H1's element
    // count and r + 228 its coordinate count. The value at r + 218 turns H1's first pointer from 0
    // to 1, when its single coordinate has index 0.
    const Caso casos[] = {
        {"empieza con otra malla", [](std::string &a, std::string &, uint32_t r) { pon16(a, r, 2); }},
        {"se cierra con otra malla", [](std::string &a, std::string &, uint32_t) { pon16(a, a.size() - 2, 0); }},
        {"sin el numero que lo cierra", [](std::string &a, std::string &, uint32_t) { a.resize(a.size() - 2); }},
        {"cortado en el registro de 200 bytes", [](std::string &a, std::string &, uint32_t r) { a.resize(r + 100); }},
        {"cortado en las coordenadas", [](std::string &a, std::string &, uint32_t r) { a.resize(r + 270); }},
        {"LS.idx apunta tras LS.ali", [](std::string &a, std::string &i, uint32_t) {
             // The size, 512, is the offset just past the last byte. Mesh 1's position starts at
             // byte 8 of LS.idx, so the cut to 10 bytes in the next case leaves only part of it.
             const uint32_t n = (uint32_t)a.size();
             for (int k = 0; k < 4; k++) i[8 + k] = (char)(n >> (8 * k));
         }},
        {"LS.idx sin la posicion de la malla", [](std::string &, std::string &i, uint32_t) { i.resize(10); }},
        {"65535 alineaciones en un fichero corto", [](std::string &a, std::string &, uint32_t r) { pon16(a, r + 202, 65535); }},
        {"40000 elementos en una alineacion", [](std::string &a, std::string &, uint32_t r) { pon16(a, r + 210, 40000); }},
        {"65535 coordenadas", [](std::string &a, std::string &, uint32_t r) { pon16(a, r + 228, 65535); }},
        {"puntero a una coordenada que no existe", [](std::string &a, std::string &, uint32_t r) { pon16(a, r + 218, 1); }},
        {"malla de rejilla nula", [](std::string &a, std::string &, uint32_t r) { a.replace(r + 2 + 18, 8, 8, '\0'); }},
        {"tipo de malla desconocido", [](std::string &a, std::string &, uint32_t r) { a[r + 2] = 'X'; }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::string a = bytesAli, i = bytesIdx;
        c.dana(a, i, r1);
        abre(a, i);
        // the current mesh: mesh 0, read from the sound record
        ASSERT_TRUE(lc_lee_alineaciones_malla(0, &fa, &fi));
        lc_alineacion_t *antes = s_pAlinHorz[0];
        // The log grows from case to case; keeping its length lets the searches below look only at
        // what this refusal adds.
        const std::string registroAntes = registro();
        ignora_informes();
        EXPECT_FALSE(lc_lee_alineaciones_malla(1, &fa, &fi));
        const std::string nuevo = registro().substr(registroAntes.size());
        EXPECT_NE(nuevo.find("malla 1"), std::string::npos) << nuevo;
        EXPECT_NE(nuevo.find("/obra/LS."), std::string::npos) << nuevo;
        // The same table pointer, counts and mesh fields must survive even when the damage is in
        // the record's last two bytes, so the reader may replace the current mesh only after
        // checking the whole record.
        EXPECT_EQ(s_pAlinHorz[0], antes);
        EXPECT_EQ(s_numAlinsHorz[0], 1u);
        EXPECT_EQ(s_numAlinsVert[0], 0u);
        EXPECT_EQ(s_malla.BaseX, 10.0);
        EXPECT_EQ(s_malla.Reti_o_Losa, 'L');
        lc_libera_alineaciones();
    }
}

}   // namespace
