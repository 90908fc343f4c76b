// Tests of the typed generic pointers: the datum comes back only under its
// exact type text, a wrong text ends the program even when the report is
// ignored, a "void" type text is reported, and release leaves the datum alone.
#include "velkdgen.h"

#include <gtest/gtest.h>

#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

// Exercises a wrapper that pairs an address with a type text and gives the address back only to a
// caller that names the same text. The text alone is compared, which is why a punto_prueba_t can
// travel here as "struct punto_t *". A mismatch ends the process with code 4, so those cases run
// in death-test children and the parent's wrapper stays usable until it is released. The datum
// belongs to the test throughout: dgen_libera frees the wrapper only.
struct punto_prueba_t {
    double x, y;
};

class DatosGenerales : public PruebaRegistro {
protected:
    void TearDown() override
    {
        PruebaRegistro::TearDown();
        // Done last, so an error marked as in progress during a test does not carry over to the
        // next one.
        error_desmarca_en_curso();
    }
};

TEST_F(DatosGenerales, ElTipoExactoDevuelveElDato)
{
    punto_prueba_t p{1., 2.};
    dgen_t *g = dgen_crea(&p, "struct punto_t *");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(dgen_datos(g, "struct punto_t *"), &p);
    EXPECT_EQ(dgen_datos(g, "struct punto_t *"), &p);   // taken out as often as needed
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    dgen_libera(&g);

    // A null datum is legal: the wrapper exists, and reading it with the right text gives null
    // without a report.
    dgen_t *vacio = dgen_crea(NULL, "struct limites_t *");
    EXPECT_EQ(dgen_datos(vacio, "struct limites_t *"), nullptr);
    dgen_libera(&vacio);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(DatosGenerales, OtroTipoTerminaElProgramaAunqueSeIgnore)
{
    punto_prueba_t p{1., 2.};
    dgen_t *g = dgen_crea(&p, "struct punto_t *");
    const struct {
        const char *tipo;
        const char *motivo;
    } casos[] = {
        {"struct punto_t*", "sin blanco antes de la estrella"},
        {"struct limites_t *", "otro registro"},
        {"struct punto_t * ", "blanco final"},
    };
    for (const auto &c : casos) {
        // The answer is queued inside the child, so the parent's queue is untouched. Codes 10 and
        // 11 cannot be mistaken for 4: they show that dgen_datos returned, and whether it gave the
        // original address.
        EXPECT_EXIT(
            {
                plat_caja_encola_respuesta(PLAT_ID_OMITIR);
                void *r = dgen_datos(g, c.tipo);
                // Reaching this line means the wrong record was handed out.
                std::exit(r == &p ? 10 : 11);
            },
            testing::ExitedWithCode(4), "")
            << c.motivo;
    }
    EXPECT_EXIT(
        {
            plat_caja_encola_respuesta(PLAT_ID_OMITIR);
            dgen_datos(g, NULL);
            std::exit(10);
        },
        testing::ExitedWithCode(4), "");
    dgen_libera(&g);
}

TEST_F(DatosGenerales, ElInformeDeTipoDistintoQuedaEnElRegistro)
{
    punto_prueba_t p{1., 2.};
    dgen_t *g = dgen_crea(&p, "struct punto_t *");
    EXPECT_EXIT(
        {
            plat_caja_encola_respuesta(PLAT_ID_OMITIR);
            dgen_datos(g, "struct punto_t*");
        },
        testing::ExitedWithCode(4), "");
    // The parent reads this after the child has gone, so the report must have reached the log file
    // before the exit.
    const std::string log = registro();
    EXPECT_NE(log.find("\"cad_cadenas_iguales(tipo, datos_generales->tipo) == CIERTO\""),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("velkdgen (BASICOS)"), std::string::npos) << log;
    dgen_libera(&g);
}

TEST_F(DatosGenerales, TipoVoidSeInforma)
{
    // The check looks for "void" anywhere in the text, so "struct xvoid *" is reported as well as
    // "void *".
    const char *tipos[] = {"void *", "struct void_t *", "struct xvoid *"};
    int p = 0;
    for (const char *t : tipos) {
        // Resets the count, so the 1 expected below belongs to this type alone.
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        dgen_t *g = dgen_crea(&p, t);
        EXPECT_EQ(plat_caja_num_mostradas(), 1) << t;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(dgen_datos(g, t), &p);   // goes on after Ignore
        dgen_libera(&g);
    }
    EXPECT_NE(registro().find("\"cad_es_subcadena(tipo, \"void\") == FALSO\""), std::string::npos)
        << registro();
}

TEST_F(DatosGenerales, LiberarDejaElPunteroANullYElDatoIntacto)
{
    punto_prueba_t p{3., 4.};
    dgen_t *g = dgen_crea(&p, "struct punto_t *");
    dgen_libera(&g);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(p.x, 3.);
    EXPECT_EQ(p.y, 4.);

    // Releasing twice is reported and harmless.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // g is already null from the first release, and that is what the check reports.
    dgen_libera(&g);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(registro().find("\"(*datos_generales) != NULL\""), std::string::npos);
}

}  // namespace
