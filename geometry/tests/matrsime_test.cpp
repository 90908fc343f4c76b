// Symmetric relation matrices: one bit per unordered pair.
#include "matrsime.h"

#include <gtest/gtest.h>

#include <string>

#include "array.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// The tests look both at the public calls and at the fields behind them: the number of pairs, the
// bit array and the character kept for the diagonal. A matrix is created empty, gets its order
// from matrsime_inicia or from its text form, and only then has pairs to set and read. Pairs read
// back as 0 or 1, while the diagonal reads back as the character given.
class Relaciones : public PruebaRegistro {};

TEST_F(Relaciones, NuevaMatrizVacia)
{
    matrsime_t *m = matrsime_crea();
    EXPECT_EQ(m->bits, nullptr);
    EXPECT_EQ(m->diagonal, '0');
    EXPECT_EQ(m->dimension, 0);
    EXPECT_EQ(m->dim_total, 0u);
    matrsime_libera(m);
}

TEST_F(Relaciones, Orden4GuardaSeisParesEnSuSitio)
{
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 4, '1');
    EXPECT_EQ(m->dim_total, 6u);
    ASSERT_NE(m->bits, nullptr);
    EXPECT_EQ(arr_GetNumElementos(m->bits), 6u);
    matrsime_pon(m, 3, 1, CIERTO);
    // Only pairs with i < j are stored, row by row: (0,1), (0,2), (0,3), (1,2), (1,3), (2,3). The
    // pair (3, 1) is therefore turned into (1, 3), which is bit 4.
    EXPECT_TRUE(arr_GetBIT(m->bits, 4));
    EXPECT_EQ(matrsime_valor(m, 1, 3), 1);
    EXPECT_EQ(matrsime_valor(m, 3, 1), 1);
    EXPECT_EQ(matrsime_valor(m, 0, 1), 0);
    EXPECT_EQ(matrsime_valor(m, 2, 2), '1');
    matrsime_pon(m, 1, 3, FALSO);
    EXPECT_EQ(matrsime_valor(m, 3, 1), 0);
    matrsime_libera(m);
}

TEST_F(Relaciones, CadaParTieneSuBitPropio)
{
    // Every pair of order 7, set alone, is read back at that pair only.
    const uint16_t n = 7;
    matrsime_t *m = matrsime_crea();
    for (uint16_t i = 0; i < n; i++)
        for (uint16_t j = i + 1; j < n; j++) {
            // Starting again for each pair clears the one set before, so exactly one of the 21
            // bits is on during the scan below.
            matrsime_inicia(m, n, '1');
            matrsime_pon(m, j, i, CIERTO);
            for (uint16_t a = 0; a < n; a++)
                for (uint16_t b = 0; b < n; b++) {
                    // The diagonal has no bit and would read back as the character '1', not as 0
                    // or 1.
                    if (a == b) continue;
                    bool es_el_par = (a == i && b == j) || (a == j && b == i);
                    EXPECT_EQ(matrsime_valor(m, a, b), es_el_par ? 1 : 0) << i << j << " " << a << b;
                }
        }
    matrsime_libera(m);
}

TEST_F(Relaciones, IniciarDescartaLosBitsAnteriores)
{
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 5, '1');
    matrsime_pon(m, 0, 4, CIERTO);
    matrsime_inicia(m, 3, '0');
    EXPECT_EQ(m->dim_total, 3u);
    EXPECT_EQ(matrsime_valor(m, 0, 2), 0);
    EXPECT_EQ(matrsime_valor(m, 1, 1), '0');
    matrsime_libera(m);
}

TEST_F(Relaciones, Orden1NoTieneParesNiBits)
{
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 1, '1');
    EXPECT_EQ(m->bits, nullptr);
    EXPECT_EQ(m->dim_total, 0u);
    // With order 1 there is no bit array to write to. Both calls must return quietly, even with
    // equal indices or an index past the order, as the empty log below confirms.
    matrsime_pon(m, 0, 0, CIERTO);
    matrsime_pon(m, 0, 5, CIERTO);
    EXPECT_EQ(matrsime_valor(m, 0, 0), '1');
    EXPECT_EQ(registro(), "");
    matrsime_libera(m);
}

TEST_F(Relaciones, ComprobacionesDeIndices)
{
    for (int i = 0; i < 20; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 0, '1');
    EXPECT_EQ(informes("dim>0"), 1);
    matrsime_inicia(m, 3, '1');
    matrsime_pon(m, 1, 1, CIERTO);
    EXPECT_EQ(informes("i != j"), 1);
    // The index 3 is out of range for order 3. It goes first in this call and second in the next,
    // so each of the two range checks is reported once.
    matrsime_pon(m, 3, 0, CIERTO);
    EXPECT_EQ(matrsime_valor(m, 0, 3), 0);
    EXPECT_EQ(informes("i < matr->dimension"), 1);
    EXPECT_EQ(informes("j < matr->dimension"), 1);
    // The refused writes must not have landed on the bit of some valid pair.
    for (uint16_t a = 0; a < 3; a++)
        for (uint16_t b = 0; b < 3; b++)
            if (a != b) {
                EXPECT_EQ(matrsime_valor(m, a, b), 0);
            }
    matrsime_libera(m);
}

// The text form: order 3 with pairs (0, 2) and (1, 2) written as "3",
// "01", "1"; read back equal, and a copy equal too; order 1 writes its
// line alone.  Damaged lines are refused with the matrix left empty.
TEST_F(Relaciones, FormaDeTextoIdaYVueltaCopiaYLineasDanyadas)
{
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 3, '1');
    matrsime_pon(m, 0, 2, CIERTO);
    matrsime_pon(m, 1, 2, CIERTO);
    auto graba = [](const matrsime_t *x) {
        FILE *f = tmpfile();
        matrsime_graba_txt(x, f);
        // After the writing, the file position is the length of the text, so it has to be taken
        // before the rewind.
        std::string s((size_t)ftell(f), '\0');
        rewind(f);
        EXPECT_EQ(fread(s.data(), 1, s.size(), f), s.size());
        fclose(f);
        return s;
    };
    auto lee = [](matrsime_t *x, uint16_t n, const std::string &lineas) {
        FILE *f = tmpfile();
        fwrite(lineas.data(), 1, lineas.size(), f);
        // C requires a repositioning between writing to a stream and reading from it, and the
        // reader must start at the first byte.
        rewind(f);
        const BOOL ok = matrsime_lee_txt(x, n, f);
        fclose(f);
        return ok;
    };
    const std::string texto = graba(m);
    EXPECT_EQ(texto, "3\r\n01\r\n1\r\n");
    matrsime_t *r = matrsime_crea();
    ASSERT_TRUE(lee(r, 3, texto.substr(texto.find('\n') + 1)));   // the caller read n
    EXPECT_EQ(matrsime_dimension(r), 3);
    EXPECT_EQ(matrsime_iguales(m, r), 1);
    matrsime_pon(r, 0, 1, CIERTO);
    EXPECT_EQ(matrsime_iguales(m, r), 0);
    // The destination comes first: r loses the extra pair (0, 1) and equals m again.
    matrsime_copia(r, m);
    EXPECT_EQ(matrsime_iguales(m, r), 1);
    EXPECT_EQ(matrsime_valor(r, 2, 0), 1);

    matrsime_t *uno = matrsime_crea();
    matrsime_inicia(uno, 1, '1');
    EXPECT_EQ(graba(uno), "1\r\n");
    // Order 1 has no rows, so empty text is valid here, while the same text is refused for order 3
    // below.
    EXPECT_TRUE(lee(r, 1, ""));
    EXPECT_EQ(matrsime_iguales(uno, r), 1);

    // In turn: the second row missing, the second row too long, a character other than 0 or 1, the
    // first row too long, and no rows at all.
    for (const char *mal : {"01\n", "01\n10\n", "0x\n1\n", "011\n1\n", ""}) {
        EXPECT_FALSE(lee(r, 3, mal)) << mal;
        EXPECT_EQ(matrsime_dimension(r), 0) << mal;
    }
    // The matrix emptied by the refused texts can be filled again.
    EXPECT_TRUE(lee(r, 3, "10\r\n0"));   // CR LF, and a last line without its end
    EXPECT_EQ(matrsime_valor(r, 0, 1), 1);
    matrsime_libera(m);
    matrsime_libera(r);
    matrsime_libera(uno);
}

}  // namespace
