// Tests of the minimum moments: construction from the old divisors, lookup
// by span kind, and the stored forms.
#include <gtest/gtest.h>

#include <string>

#include "fichero_prueba.h"
#include "mominpa.h"
#include "prueba_informes.h"

// Checks how a minimum-moments record is built from two values, how a span kind picks its three
// moments, and how the record comes back from its text and binary forms. The span array comes with
// the state MMIN_COMPROBAR_CON_VALORES; where the tests look at it in another state it is null.
// The same variable is built or read into several times, so mominpa_libera runs before a record
// that holds spans is reused.
class Mominpa : public PruebaCajas {};

TEST_F(Mominpa, DeValores)
{
    momentos_minimos_t m;
    mominpa_inicializa(&m);
    EXPECT_EQ(m.comprobacion, 65535);
    // The pair 0, 0 gives a different state by entry point: mominpa_de_valores leaves the check to
    // the job, mominpa_de_valores_obra turns it off.
    mominpa_de_valores(&m, 0, 0);
    EXPECT_EQ(m.comprobacion, MMIN_COMPROBAR_CON_OBRA);
    mominpa_libera(&m);
    mominpa_de_valores_obra(&m, 0, 0);
    EXPECT_EQ(m.comprobacion, MMIN_NO_HACER_COMPROBACION);
    mominpa_libera(&m);
    mominpa_de_valores(&m, 32, 18);
    ASSERT_EQ(m.comprobacion, MMIN_COMPROBAR_CON_VALORES);
    // The spans are isolated, end, intermediate and cantilever, in the order the text form writes
    // them. 32 is the negative at interior supports, so the end span has it on one side and the
    // intermediate span on both; 18 is the positive.
    const tramo_mom_min_t *t = m.tramos_mom_min;
    EXPECT_EQ(t[0].positivo, 18);
    EXPECT_EQ(t[1].neg_extremo, 0);
    EXPECT_EQ(t[1].neg_interior, 32);
    EXPECT_EQ(t[2].neg_extremo, 32);
    EXPECT_EQ(t[3].aplicar, 0);
    mominpa_libera(&m);
    mominpa_de_valores(&m, 100, 100);
    EXPECT_EQ(m.comprobacion, MMIN_NO_HACER_COMPROBACION);
    EXPECT_EQ(m.tramos_mom_min, nullptr);
}

TEST_F(Mominpa, ValoresPorTipoDeTramo)
{
    tramo_mom_min_t t[4] = {{1, 1, 2, 3}, {1, 10, 12, 14}, {0, 5, 6, 7}, {1, 20, 21, 22}};
    uint16_t a, b, c;
    // Kinds 2 and 3 read the same entry, {1, 10, 12, 14}, mirrored: 3 gives 12, 14, 10 and 2 gives
    // 10, 14, 12.
    mominpa_valores_tramo(t, 3, &a, &b, &c);
    EXPECT_EQ(a, 12); EXPECT_EQ(b, 14); EXPECT_EQ(c, 10);
    mominpa_valores_tramo(t, 2, &a, &b, &c);
    EXPECT_EQ(a, 10); EXPECT_EQ(b, 14); EXPECT_EQ(c, 12);
    mominpa_valores_tramo(t, 4, &a, &b, &c);
    // The entry for this kind starts with 0, not applied, so its 5, 6 and 7 come back as zeros.
    EXPECT_EQ(a + b + c, 0);
    mominpa_valores_tramo(t, 6, &a, &b, &c);
    EXPECT_EQ(a, 21); EXPECT_EQ(c, 20);
    mominpa_valores_tramo(NULL, 1, &a, &b, &c);
    EXPECT_EQ(a + b + c, 0);
}

TEST_F(Mominpa, TextoExactoYVueltaAtras)
{
    momentos_minimos_t m;
    mominpa_inicializa(&m);
    mominpa_de_valores(&m, 32, 18);
    const char *ruta = "/usr/VELK/BRALDEN/MOMMIN.TXT";
    const std::string texto = prueba_graba(ruta, false, [&](FILE *f) { mominpa_serializa(&m, f, CIERTO, FALSO); });
    // The \xa4 escape ends before the o, which is no hex digit. A span that is not applied still
    // writes its three values.
    const std::string esperado =
        "1\t; Momentos minimos pa\xa4o\r\n2\t; Comprobacion momentos minimos\r\n"
        "; Tramo Aislado\r\nAplicar Valores\r\n0\t; Negativo Extremo\r\n0\t; Negativo Interior\r\n18\t; Positivo\r\n"
        "; Tramo Extremo\r\nAplicar Valores\r\n0\t; Negativo Extremo\r\n32\t; Negativo Interior\r\n18\t; Positivo\r\n"
        "; Tramo Intermedio\r\nAplicar Valores\r\n32\t; Negativo Extremo\r\n32\t; Negativo Interior\r\n18\t; Positivo\r\n"
        "; Tramo Vuelo\r\nNO Aplicar Valores\r\n0\t; Negativo Extremo\r\n0\t; Negativo Interior\r\n0\t; Positivo\r\n";
    EXPECT_EQ(texto, esperado);
    momentos_minimos_t r;
    mominpa_inicializa(&r);
    prueba_lee(ruta, false, [&](FILE *f) { mominpa_serializa(&r, f, FALSO, FALSO); });
    EXPECT_TRUE(mominpa_iguales(&m, &r));
    mominpa_libera(&r);

    // Binary: version, check and the four spans of four 16-bit values.
    const std::string bin = prueba_graba(ruta, true, [&](FILE *f) { mominpa_serializa(&m, f, CIERTO, CIERTO); });
    EXPECT_EQ(bin.size(), 4u + 4 * 8);
    prueba_lee(ruta, true, [&](FILE *f) { mominpa_serializa(&r, f, FALSO, CIERTO); });
    EXPECT_TRUE(mominpa_iguales(&m, &r));
    mominpa_libera(&r);
    mominpa_libera(&m);

    mominpa_de_valores(&m, 0, 0);   // comprobacion 1: no spans
    prueba_graba(ruta, false, [&](FILE *f) { mominpa_serializa(&m, f, CIERTO, FALSO); });
    prueba_lee(ruta, false, [&](FILE *f) { mominpa_serializa(&r, f, FALSO, FALSO); });
    EXPECT_TRUE(mominpa_iguales(&m, &r));
    EXPECT_EQ(r.tramos_mom_min, nullptr);
}

TEST_F(Mominpa, VersionPosteriorTerminaElPrograma)
{
    const char *ruta = "/usr/VELK/BRALDEN/MOMMIN.TXT";
    // One above the version 1 that the writer puts in the text form.
    prueba_escribe(ruta, "2\t; version\r\n1\t; c\r\n");
    EXPECT_EXIT(
        {
            plat_caja_reinicia();
            prueba_omite(4);
            momentos_minimos_t r;
            mominpa_inicializa(&r);
            prueba_lee(ruta, false, [&](FILE *f) { mominpa_serializa(&r, f, FALSO, FALSO); });
        },
        testing::ExitedWithCode(4), "");
}
