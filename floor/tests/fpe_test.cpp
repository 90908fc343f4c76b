// Tests of the bar envelope files: offsets, reading back, the envelope
// widened in place, reversal, the bar-force files, rounding and contours.
#include "fpe.h"

#include <gtest/gtest.h>

#include <cstring>

#include "prueba_ficheros_obra.h"
#include "obrapath.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// Fixture for the envelope files of the job in vdefObra. A test fills the global arrays fpeMaximos
// and fpeMinimos, has the fpe functions store them by bar number, then closes the files and checks
// the raw bytes, so the layout on disk is tested apart from the code that reads it back.
class Fpe : public PruebaFicherosObra {
protected:
    void TearDown() override
    {
        // The files are closed here too because a failed ASSERT leaves a test before its own
        // close. After a test that did close them this is a second call, which fpe_cierra has to
        // accept.
        fpe_cierra(FALSO);
        PruebaFicherosObra::TearDown();
    }
    // Gives each position its own value, with the minimum the negative of the maximum: with base
    // 10, value 30 is 40 and -40. A shifted index or a swap of the two arrays therefore shows up
    // in the checks.
    static void valores(double base)
    {
        for (int i = 0; i < FPE_MAX_VALORES; i++) {
            fpeMaximos[i] = base + i;
            fpeMinimos[i] = -base - i;
        }
    }
    static double leido(const std::string &bytes, int32_t offset)
    {
        double v;
        // Copied with memcpy because the records start after a 2-byte format number, so the
        // doubles lie at offsets such as 2 and 10, which are not aligned for a direct read.
        memcpy(&v, bytes.data() + offset, 8);
        return v;
    }
};

}  // namespace

TEST_F(Fpe, PosicionesYValoresPorTipo)
{
    // Bars count from 1 and the first record follows the 2-byte format number. A bar in FPE_BARRAS
    // takes 31 pairs of doubles, 31 * 16 = 496 bytes, so bar 2 starts at 2 + 496 = 498.
    EXPECT_EQ(fpe_posicion(1, FPE_BARRAS), 2);
    EXPECT_EQ(fpe_posicion(2, FPE_BARRAS), 498);
    EXPECT_EQ(fpe_posicion(2, FPE_ENTRE_BARRAS), 498);
    EXPECT_EQ(fpe_posicion(2, FPE_BARRAS_INCLINADAS), 2 + 46 * 16);
    // This type stores one double per value instead of a maximum and minimum pair: 30 * 8 = 240
    // bytes a bar, so bar 2 starts at 2 + 240 = 242.
    EXPECT_EQ(fpe_posicion(2, FPE_TRANS_CIMENTACION), 242);
    EXPECT_EQ(fpe_num_valores(FPE_TRANS_CIMENTACION), 30);
    char *n = fpe_nombre(&vdefObra, FPE_BARRAS_INCLINADAS);
    EXPECT_NE(std::string(n).find("barrainc.pes"), std::string::npos);
    cad_libera(n);
    // Type 4 has no file: the name comes back null and exactly one report is made.
    EXPECT_EQ(prueba_informes([] { EXPECT_EQ(fpe_nombre(&vdefObra, 4), nullptr); }).size(), 1u);
}

TEST_F(Fpe, GrabaLeeYAcumulaEnSuSitio)
{
    EXPECT_FALSE(fpe_existen(&vdefObra, FALSO));
    fpe_abre(&vdefObra, "w+b", FALSO, CIERTO);
    EXPECT_TRUE(fpe_existen(&vdefObra, FALSO));
    valores(1.0);
    // With CIERTO the bar's record is written as it stands; with FALSO, further down, the values
    // are merged with those already in the file.
    fpe_graba_barra(1, CIERTO);
    valores(10.0);
    fpe_graba_barra(2, CIERTO);
    // Bar 1 again: value 0 maximum equal (unchanged), value 1 maximum larger,
    // value 0 minimum smaller, value 1 minimum larger (kept).
    valores(1.0);
    fpeMaximos[1] = 50.0;
    fpeMinimos[0] = -70.0;
    fpeMinimos[1] = 0.0;
    // The merge works value by value and on maxima and minima separately: the larger maximum and
    // the smaller minimum stay. Value 1 goes from 2 to 50 in its maximum while its minimum remains
    // -2, since 0 is not smaller.
    fpe_graba_barra(1, FALSO);
    fpe_cierra(FALSO);

    const std::string b = prueba_contenido(prueba_sistema_libera(fpe_nombre(&vdefObra, FPE_BARRAS)));
    // Two bars of 496 bytes after the format number give 994 bytes. Merging bar 1 a second time
    // must rewrite its record in place, not append a third.
    ASSERT_EQ(b.size(), 2u + 2 * 31 * 16);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(leido(b, 2), 1.0);        // value 0 maximum
    EXPECT_EQ(leido(b, 10), -70.0);     // value 0 minimum
    EXPECT_EQ(leido(b, 18), 50.0);      // value 1 maximum
    EXPECT_EQ(leido(b, 26), -2.0);      // value 1 minimum kept
    EXPECT_EQ(leido(b, 498), 10.0);     // bar 2 untouched
    EXPECT_EQ(leido(b, 498 + 8), -10.0);

    fpe_abre(&vdefObra, "rb", FALSO, FALSO);
    // Cleared so that the 40 expected below can come from the file and not from what valores left
    // in memory.
    memset(fpeMaximos, 0, sizeof fpeMaximos);
    fpe_lee_barra(2);
    EXPECT_EQ(fpeMaximos[30], 40.0);
    EXPECT_EQ(fpeMinimos[30], -40.0);
}

TEST_F(Fpe, FormatoDesconocidoSeInformaYNoSeLee)
{
    // A bar-envelope file of format 2 holding the bytes of a format-1 bar.
    std::string b(2 + 31 * 16, '\0');
    b[0] = 2;
    const double v = 5.0;
    memcpy(&b[2], &v, 8);
    const std::string ruta = prueba_sistema_libera(fpe_nombre(&vdefObra, FPE_BARRAS_INCLINADAS));
    FILE *f = fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
    // Opening must refuse the file by its format number, with one report, and leave no handle
    // behind for the type.
    const auto inf = prueba_informes([] { fpe_abre(&vdefObra, "r+b", CIERTO, FALSO); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], ::testing::HasSubstr("barrainc.pes de formato 2"));
    EXPECT_EQ(fpe_fichero(FPE_BARRAS_INCLINADAS), nullptr);
    fpeMaximos[0] = -1.0;
    double minimos[FPE_MAX_VALORES];
    // The null handle is passed on purpose: the call has to return 0 and leave the array alone.
    // Its reports are collected here but not counted.
    prueba_informes([&] {
        EXPECT_EQ(fpe_lee_o_graba(1, FALSO, fpe_fichero(FPE_BARRAS_INCLINADAS), FPE_BARRAS_INCLINADAS, fpeMaximos,
                                  minimos, FALSO),
                  0);
    });
    EXPECT_EQ(fpeMaximos[0], -1.0);   // nothing read as format 1
    fpe_cierra(CIERTO);
    // The mode was "r+b", which allows writing, so the bytes are compared to show that a refused
    // file is not altered.
    EXPECT_EQ(prueba_contenido(ruta), b);   // and the file as it was
}

TEST_F(Fpe, AtrancimSoloMaximosYBarraNoPositivaNoTocaNada)
{
    fpe_abre(&vdefObra, "w+b", FALSO, CIERTO);
    double m[30];
    for (int i = 0; i < 30; i++) m[i] = i;
    FILE *f = fpe_fichero(FPE_TRANS_CIMENTACION);
    // The minimum array may be null for this type because its records hold a single value per
    // position. The return value is the number of values handled, 30.
    EXPECT_EQ(fpe_lee_o_graba(2, CIERTO, f, FPE_TRANS_CIMENTACION, m, NULL, CIERTO), 30);
    int r = -1;
    // For bar 0 the offset formula would give 2 - 240 = -238, before the start of the file. The
    // call must stop at its check of the number, report it and return 0 without writing.
    const auto inf = prueba_informes([&] { r = fpe_lee_o_graba(0, CIERTO, f, FPE_TRANS_CIMENTACION, m, NULL, CIERTO); });
    EXPECT_EQ(r, 0);
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("nBarra > 0"));
    fpe_cierra(FALSO);
    const std::string b = prueba_contenido(prueba_sistema_libera(fpe_nombre(&vdefObra, FPE_TRANS_CIMENTACION)));
    // Writing bar 2 alone still puts it at its own offset, so the file is 242 + 240 = 482 bytes
    // long, with the room of bar 1 before it.
    ASSERT_EQ(b.size(), 242u + 30 * 8);
    EXPECT_EQ(b[0], 1);   // the format number is intact
    EXPECT_EQ(leido(b, 242 + 8 * 29), 29.0);
}

TEST_F(Fpe, InvertirDosVecesDejaLoMismo)
{
    valores(0.0);
    // Values 0 to 14 and 15 to 29 are reversed as two separate groups and value 30 stays put:
    // index 0 receives 14, index 15 receives 29, and the minimum at 29 receives the -15 that was
    // at 15.
    fpe_invierte();
    EXPECT_EQ(fpeMaximos[0], 14.0);
    EXPECT_EQ(fpeMaximos[14], 0.0);
    EXPECT_EQ(fpeMaximos[15], 29.0);
    EXPECT_EQ(fpeMinimos[29], -15.0);
    EXPECT_EQ(fpeMaximos[30], 30.0);
    fpe_invierte();
    for (int i = 0; i < 31; i++) EXPECT_EQ(fpeMaximos[i], (double)i) << i;
}

TEST_F(Fpe, EsfuerzosDeBarrasExistenYSeBorran)
{
    EXPECT_FALSE(fpe_existen_esfuerzos(&vdefObra));
    const std::string dat = prueba_sistema_libera(opath_fichero_tmp(vdefObra.nombre, "esfbar.dat"));
    const std::string ind = prueba_sistema_libera(opath_fichero_tmp(vdefObra.nombre, "esfbar.ind"));
    prueba_escribe_bytes(dat, "x");
    // The data file without its index does not count as existing forces; both must be there.
    EXPECT_FALSE(fpe_existen_esfuerzos(&vdefObra));
    prueba_escribe_bytes(ind, "x");
    EXPECT_TRUE(fpe_existen_esfuerzos(&vdefObra));
    fpe_borra_esfuerzos(&vdefObra);
    EXPECT_FALSE(std::filesystem::exists(dat));
    EXPECT_FALSE(std::filesystem::exists(ind));
}

TEST_F(Fpe, RedondeoYContorno)
{
    punto_t p = {1.23456, -0.00004};
    p_redondea_4_decimales(&p);
    EXPECT_DOUBLE_EQ(p.x, 1.2346);
    // The rounding of a tiny negative number may leave a negative zero, which EXPECT_EQ takes as
    // equal to 0.0.
    EXPECT_EQ(p.y, 0.0);

    auto contorno = [](std::initializer_list<punto_t> ps) {
        lista_t *l = l_crear();
        for (punto_t q : ps) {
            // Each vertex is allocated on its own because the list holds pointers to its data;
            // that is what lets l_destruir_con_datos free them with mem_free.
            punto_t *n = (punto_t *)mem_calloc(1, sizeof(punto_t));
            *n = q;
            l_insertar_cola(n, l);
        }
        return l;
    };
    // The vertex (1, 0) lies on the straight side from (0, 0) to (2, 0), so it adds nothing to the
    // shape and the check takes it out of this same list.
    lista_t *bueno = contorno({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}});
    fpe_comprueba_contorno(bueno);
    EXPECT_EQ(l_longitud(bueno), 4);   // the aligned vertex removed
    l_destruir_con_datos(mem_free, bueno);

    // A contour that the slab model rejects ends the program with code 4,
    // its vertices in the box, cut to the text.
    EXPECT_EXIT(
        {
            prueba_omite(4);
            lista_t *malo = contorno({{0, 0}, {1, 0}, {2, 0}});
            fpe_comprueba_contorno(malo);
        },
        ::testing::ExitedWithCode(4), "");
}
