// Tests of the bar records and of the alignment node records in files.
#include "apnudos.h"
#include "redondo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "prueba_informes.h"
#include "velkio.h"

namespace {

// Checks bar records in memory and reads bar chains and alignment nodes from files built byte by
// byte. The pon helpers append values low byte first, and barra() puts them together into one
// record, so the expected file positions follow from the field sizes. Tests write those bytes to
// the test drive, open them by suite path and check values, position and reports after each read.
class Redondos : public PruebaRegistro {
protected:
    static void pon16(std::string &s, int v) { s += (char)(v & 0xFF); s += (char)((v >> 8) & 0xFF); }
    static void ponf(std::string &s, float f)
    {
        // Copying the bits into an integer lets the shifts fix the byte order whatever the host's
        // own order is.
        uint32_t u;
        memcpy(&u, &f, 4);
        for (int i = 0; i < 4; i++) s += (char)((u >> (8 * i)) & 0xFF);
    }
    static void pond(std::string &s, double d)
    {
        uint64_t u;
        memcpy(&u, &d, 8);
        for (int i = 0; i < 8; i++) s += (char)((u >> (8 * i)) & 0xFF);
    }
    // The fixed fields take 20 bytes and the state byte makes 21; a negative estado leaves that
    // byte out. Just l1 and the state vary, so l1 identifies a record in the chain.
    static std::string barra(int l1, int estado)
    {
        std::string s;
        pon16(s, l1); pon16(s, 20); s += (char)-3; pon16(s, 1); pon16(s, 4);
        ponf(s, 0.5f); ponf(s, 2.25f); pon16(s, 7); s += (char)21;
        if (estado >= 0) s += (char)estado;
        return s;
    }
};

TEST_F(Redondos, EstadoYMarca)
{
    redondo_t *re = re_crea(10, 20, -4, 2, 5, 0.1, 3.7, NULL, 3, 12);
    EXPECT_EQ(re->posdib, 0);
    EXPECT_EQ(re_asigna_estado(1, re), 1);
    EXPECT_FALSE(re_marcado(re));
    // Value 3 combines state 1 with the mark, worth 2; re_estado returns the state without the
    // mark.
    EXPECT_EQ(re_asigna_estado(3, re), 3);
    EXPECT_EQ(re_estado(re), 1);
    EXPECT_TRUE(re_marcado(re));
    // Assigning 0 clears the state but not the mark, so the result is 2.
    EXPECT_EQ(re_asigna_estado(0, re), 2);
    EXPECT_EQ(re_estado(re), 0);
    EXPECT_TRUE(re_marcado(re));
    int16_t d = 0, h = 0;
    re_apoyos(&d, &h, re);
    EXPECT_EQ(d, 2);
    EXPECT_EQ(h, 5);
    EXPECT_FLOAT_EQ(re->x_extremo, 3.7f);
    redondo_t *otro = re_crea(1, 1, 1, 0, 1, 0., 1., NULL, 0, 0);
    EXPECT_EQ(re_asigna_siguiente(otro, re), nullptr);
    EXPECT_EQ(re_siguiente(re), otro);
    // Frees otro too, as it is now linked behind re.
    re_libera_cadena(re);
    auto inf = prueba_informes([] { EXPECT_EQ(re_siguiente(NULL), nullptr); re_apoyos(NULL, NULL, NULL); });
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_NE(inf[1].find("desdeA != NULL && hastaA != NULL && re != NULL"), std::string::npos);
}

TEST_F(Redondos, CadenaLeidaDelFicheroSegunSuCuenta)
{
    UnidadPrueba::escribe(unidad.en("BARRAS.ARU"), barra(11, 3) + barra(12, 0) + barra(13, 1));
    FILE *f = lc_fopen("\\BARRAS.ARU", "rb", "prueba", __LINE__);
    redondo_t *c = re_lee_cadena(f, 3, CIERTO);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->l1, 11);
    EXPECT_TRUE(re_marcado(c));
    EXPECT_EQ(re_estado(c), 1);
    EXPECT_EQ(c->codigo, -3);
    EXPECT_EQ(c->hastaApn, 4);
    EXPECT_FLOAT_EQ(c->x_extremo, 2.25f);
    EXPECT_EQ(c->indAvt, 7);
    EXPECT_EQ(c->digitos, 21);
    ASSERT_NE(re_siguiente(c), nullptr);
    EXPECT_EQ(re_siguiente(c)->l1, 12);
    EXPECT_FALSE(re_marcado(re_siguiente(c)));
    EXPECT_EQ(re_siguiente(re_siguiente(c))->l1, 13);
    EXPECT_EQ(re_siguiente(re_siguiente(re_siguiente(c))), nullptr);
    // Three records of 21 bytes each.
    EXPECT_EQ(lc_ftell(f), 63);
    re_libera_cadena(c);
    // A count beyond what the file holds reads nothing.
    lc_fseek(f, 0, SEEK_SET);
    // Four records would need 84 bytes and the file has 63, so the whole chain is refused with one
    // report, rather than returning the three that fit.
    auto inf = prueba_informes([&] { EXPECT_EQ(re_lee_cadena(f, 4, CIERTO), nullptr); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("BARRAS.ARU"), std::string::npos);
    // The next read relies on this position: it starts at the first record without another seek.
    EXPECT_EQ(lc_ftell(f), 0);
    // Without the state byte three records are 60 bytes.
    c = re_lee_cadena(f, 3, FALSO);
    // The file still holds 21-byte records, so just the first lines up with this form; the later
    // ones are not checked for content.
    EXPECT_EQ(lc_ftell(f), 60);
    EXPECT_EQ(re_estado(c), 0);
    re_libera_cadena(c);
    lc_fclose(f);
}

TEST_F(Redondos, NudosDeAlineacion10Y18Bytes)
{
    std::string s;
    // The three pieces take 10, 18 and 6 bytes, which gives the positions 10 and 28 checked below.
    pon16(s, -2); ponf(s, 1.5f); ponf(s, -2.5f);   // older form
    pon16(s, 9); pond(s, 0.125); pond(s, 7.);       // doubles
    pon16(s, 4); ponf(s, 1.f);                      // cut short
    UnidadPrueba::escribe(unidad.en("APN.DAT"), s);
    FILE *f = lc_fopen("\\APN.DAT", "rb", "prueba", __LINE__);
    apnudo_t a;
    // The last argument chooses the form: FALSO reads floats, CIERTO reads doubles; both end up as
    // doubles in the point.
    ASSERT_TRUE(apn_lee(&a, f, FALSO));
    EXPECT_EQ(a.indice, -2);
    EXPECT_DOUBLE_EQ(a.punto.y, -2.5);
    EXPECT_EQ(lc_ftell(f), 10);
    ASSERT_TRUE(apn_lee(&a, f, CIERTO));
    EXPECT_EQ(a.indice, 9);
    EXPECT_DOUBLE_EQ(a.punto.x, 0.125);
    EXPECT_EQ(lc_ftell(f), 28);
    // Six bytes remain where ten are needed. The failed read clears the index, though a 4 was
    // there to read, and leaves the file at the start of the cut record.
    auto inf = prueba_informes([&] { EXPECT_FALSE(apn_lee(&a, f, FALSO)); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("APN.DAT"), std::string::npos);
    EXPECT_EQ(a.indice, 0);
    EXPECT_EQ(lc_ftell(f), 28);
    lc_fclose(f);
    // apn_graba always writes the 18-byte form.
    f = lc_fopen("\\APN2.DAT", "wb", "prueba", __LINE__);
    // Two different bytes, so a swapped byte order would show.
    a.indice = 0x0102;
    a.punto = {1., 2.};
    apn_graba(&a, f);
    lc_fclose(f);
    // Read after closing, when the buffered bytes have reached the file.
    std::string g = UnidadPrueba::lee(unidad.en("APN2.DAT"));
    std::string esperado;
    pon16(esperado, 0x0102); pond(esperado, 1.); pond(esperado, 2.);
    EXPECT_EQ(g, esperado);
}

}  // namespace
