// The sub-structure files the slab model appends its patches to: created
// or appended, byte by byte and read back by the element library's reader,
// and the stale files, the mode and the patches past the limits refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "lcsst.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkfrnt.h"

namespace {

const char *const ELEM = "/usr/VELK/FRONT/ELEMENTO.SST", *const FIJOS = "/usr/VELK/FRONT/NODFIJOS.SST",
                  *const COACC = "/usr/VELK/FRONT/COACC.SST", *const PARAM = "/usr/VELK/FRONT/PARAMETR.SST";

class Subestructuras : public PruebaRegistro {
protected:
    lc_rutas_sst_t rutas{ELEM, FIJOS, COACC, PARAM};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    }
    void TearDown() override
    {
        unsetenv("SINVARLIGADAS");
        lc_cierra_ficheros_sst();
        PruebaRegistro::TearDown();
    }
    std::string lee(const char *ruta) { return UnidadPrueba::lee(unidad.en(ruta + 1)); }
    bool existe(const char *ruta) { return std::filesystem::exists(unidad.en(ruta + 1)); }
    front_t registro(uint16_t s)
    {
        fr_abre_param_sst_en(PARAM, CIERTO);
        front_t f;
        fr_lee_front_sst(s, &f);
        fr_cierra_param_sst();
        return f;
    }
    // n earlier records of fijos fixed DOFs and hip hypotheses each, and
    // the files they count (NODFIJOS.SST of bytesFijos bytes)
    void anteriores(uint16_t n, uint16_t fijos, uint16_t hip, size_t bytesFijos)
    {
        fr_abre_param_sst_en(PARAM, FALSO);
        for (uint16_t s = 0; s < n; s++) {
            front_t r;
            fr_inic_param_sst(&r, 0, 1);
            r.NumVar = 30, r.NumElem = 2, r.NumHip = hip, r.NumGdlFijos = fijos, r.MaxNevab = 9;
            fr_graba_param_sst(s, &r);
        }
        fr_cierra_param_sst();
        UnidadPrueba::escribe(unidad.en(FIJOS + 1), std::string(bytesFijos, '\1'));
        UnidadPrueba::escribe(unidad.en(COACC + 1), std::string((size_t)8 * n * fijos * hip, '\0'));
        UnidadPrueba::escribe(unidad.en(ELEM + 1), "abc");
    }
};

std::string i32s(std::initializer_list<int32_t> v)
{
    std::string s;
    for (int32_t x : v) s.append((const char *)&x, 4);
    return s;
}

}   // namespace

// No sub-structure before: the files are made anew.  Patch 1, a two-node
// element with a body of three bytes and node 3 'A', 4 hypotheses, two
// uses; patch 2, a three-node element, node 4 'G' and node 5 'N'.  Its
// counts start from 0; the largest nevab is 9 in both records.
TEST_F(Subestructuras, SinAnterioresSeCreanByteAByte)
{
    ASSERT_EQ(termina([&] {
                  lc_abre_ficheros_sst(&rutas, 0, 4);
                  lc_graba_gdl_sst(2, 1, 2, 0);
                  lc_graba_bytes_sst("XYZ", 3);
                  lc_graba_coaccion_sst(3, 'A');
                  s_SubEstructurasAdicionales = 1;
                  lc_fin_subestructura(9, 6, 2, 0, 0, 0, 0);
                  lc_graba_gdl_sst(3, 1, 2, 3);
                  lc_graba_coaccion_sst(4, 'G');
                  lc_graba_coaccion_sst(5, 'N');
                  s_SubEstructurasAdicionales = 2;
                  lc_fin_subestructura(15, 6, 1, 1, 0, 0, 0);
                  lc_cierra_ficheros_sst();
              }),
              -1)
        << razon;
    const std::string dos = std::string("\6\0", 2), nueve = std::string("\x09\0", 2), cero = std::string("\0\0", 2);
    EXPECT_EQ(lee(ELEM), dos + i32s({1, 2, 3, 4, 5, 6}) + cero + "XYZ" + nueve + i32s({1, 2, 3, 4, 5, 6, 7, 8, 9}) + cero);
    EXPECT_EQ(lee(FIJOS), i32s({7, 8, 9, 11, 12}));
    EXPECT_EQ(lee(COACC), std::string((3 + 2) * 4 * 8, '\0'));
    ASSERT_EQ(lee(PARAM).size(), 56u);
    const front_t a = registro(0), b = registro(1);
    EXPECT_EQ(a.NumVar, 9u);
    EXPECT_EQ(a.NumElem, 1u);
    EXPECT_EQ(a.NumHip, 4u);
    EXPECT_EQ(a.NumGdlFijos, 3u);
    EXPECT_EQ(a.MaxNevab, 9u);
    EXPECT_EQ(a.NumVarExternas, 6u);
    EXPECT_EQ(a.numUsos, 2u);
    EXPECT_EQ(a.NumEsfuerzos, 0u);
    EXPECT_EQ(a.NumVarLigadas, 0u);
    EXPECT_EQ(b.NumVar, 15u);
    EXPECT_EQ(b.NumElem, 1u);
    EXPECT_EQ(b.NumGdlFijos, 2u);
    EXPECT_EQ(b.MaxNevab, 9u);
    EXPECT_EQ(b.numUsos, 1u);
}

// Three sub-structures before, each of one fixed DOF and two hypotheses:
// the patch goes after them (its record at byte 84); with no fixed node
// NODFIJOS.SST and COACC.SST stay as they were.
TEST_F(Subestructuras, ConTresAnterioresSeAnyade)
{
    anteriores(3, 1, 2, 12);
    ASSERT_EQ(termina([&] {
                  lc_abre_ficheros_sst(&rutas, 3, 2);
                  lc_graba_gdl_sst(2, 1, 2, 0);
                  lc_graba_coaccion_sst(3, 'N');
                  s_SubEstructurasAdicionales = 1;
                  lc_fin_subestructura(9, 6, 1, 0, 0, 0, 0);
                  lc_cierra_ficheros_sst();
              }),
              -1)
        << razon;
    ASSERT_EQ(lee(PARAM).size(), 112u);
    EXPECT_EQ(registro(3).NumVar, 9u);
    EXPECT_EQ(registro(3).NumGdlFijos, 0u);
    EXPECT_EQ(registro(2).NumVar, 30u) << "the earlier records stay";
    EXPECT_EQ(lee(ELEM).substr(0, 5), std::string("abc\6\0", 5));
    EXPECT_EQ(lee(FIJOS), std::string(12, '\1'));
    EXPECT_EQ(lee(COACC).size(), 48u);
}

// Refused before a byte is written (exit 4): a NODFIJOS.SST longer than the
// earlier records count (another calculation's), a COACC.SST shorter, and
// SINVARLIGADAS set.
TEST_F(Subestructuras, FicherosDeOtroCalculoYSinVarLigadasSeRechazan)
{
    struct Caso {
        const char *que, *razon;
        size_t fijos;
        bool coacc, sinLigadas;
    } casos[] = {
        {"NODFIJOS.SST de otro", "NODFIJOS.SST tiene 16 bytes y los 3 registros de PARAMETR.SST cuentan 12", 16, false,
         false},
        {"COACC.SST de otro", "COACC.SST tiene 40 bytes y los 3 registros de PARAMETR.SST cuentan 48", 12, true, false},
        {"SINVARLIGADAS", "SINVARLIGADAS", 12, false, true},
    };
    for (const Caso &c : casos) {
        anteriores(3, 1, 2, c.fijos);
        if (c.coacc) UnidadPrueba::escribe(unidad.en(COACC + 1), std::string(40, '\0'));
        if (c.sinLigadas) setenv("SINVARLIGADAS", "1", 1);
        EXPECT_EQ(termina([&] { lc_abre_ficheros_sst(&rutas, 3, 2); }), 4) << c.que;
        EXPECT_NE(razon.find(c.razon), std::string::npos) << c.que << ": " << razon;
        lc_cierra_ficheros_sst();
        unsetenv("SINVARLIGADAS");
        EXPECT_EQ(lee(ELEM), "abc") << c.que;
        EXPECT_EQ(lee(PARAM).size(), 84u) << c.que;
    }
}

// A patch past the limits is refused when it is closed (exit 1), naming
// the mesh and the patch: 70,000 external DOFs; a use record past the
// readers' buffer (4,000 external DOFs, or 2,000 with relations); 1,900
// without relations passes.  A restraint letter 'X' is refused (exit 4).
TEST_F(Subestructuras, UnRetalFueraDeLosLimitesSeRechaza)
{
    struct Caso {
        uint32_t externos;
        int relaciones, codigo;
        const char *razon;
    } casos[] = {
        {70000, 0, 1, "Malla 3, retal (2, 5): sus grados externos pasan de 65535 (70000 grados externos); baje RETAL"},
        {4000, 0, 1, "su registro de uso pasa de los 15360 bytes del lector"},
        {2000, 1, 1, "su registro de uso pasa de los 15360 bytes del lector"},
        {1900, 0, -1, ""},
    };
    for (const Caso &c : casos) {
        lc_cierra_ficheros_sst();
        ASSERT_EQ(termina([&] { lc_abre_ficheros_sst(&rutas, 0, 8); }), -1) << razon;
        s_SubEstructurasAdicionales = 1;
        EXPECT_EQ(termina([&] { lc_fin_subestructura(c.externos + 3, c.externos, 1, 2, 5, 2, c.relaciones); }), c.codigo)
            << c.externos;
        EXPECT_NE(razon.find(c.razon), std::string::npos) << c.externos << ": " << razon;
    }
    EXPECT_EQ(termina([] { lc_graba_coaccion_sst(4, 'X'); }), 4);
    EXPECT_NE(razon.find("El nudo 4 del retal tiene la coacci\xA2n 'X'"), std::string::npos) << razon;
}
