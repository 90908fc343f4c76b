// Tests of the checked memory: refused 0-byte requests and the debugging
// warnings, freeing NULL, and the exhaustion report with its texts, its
// Ignore (NULL to the caller) and its stops.  Exhaustion is real: requests
// far beyond any machine, which the allocator refuses (the sanitizer is told
// to hand NULL back instead of ending the program).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"

// The sanitizer's runtime looks this function up by name at start-up, so it needs C linkage and
// must stay outside the unnamed namespace.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

// 2 to the power of 50 bytes. Four times this is 2 to the power of 52, which still fits a 64-bit
// size_t, so the calloc below is refused for its size and not for an overflow in the product.
const size_t ENORME = static_cast<size_t>(1) << 50;   // refused everywhere

// Both texts are compared character by character, so their blanks and spelling must match what the
// library shows.
const char ES[] =
    "    Se ha producido un error de falta de memoria RAM para el funcionamiento del programa.\n";
const char PT[] = "   Produziu-se  um erro de falta de memoria RAM para o funcionmento do programa\n";

class Memoria : public PruebaVersion {
protected:
    void SetUp() override
    {
        PruebaVersion::SetUp();
        // The language is a global that one test changes; it is kept here and put back in
        // TearDown.
        idioma_ = Internacional.idioma;
    }
    void TearDown() override
    {
        PruebaVersion::TearDown();
        Internacional.idioma = idioma_;
        // Clears the mark of an error in progress, so that a test that stopped halfway does not
        // leave it to the next one.
        error_desmarca_en_curso();
    }
    // The two warnings are answered OK, the internal error with `respuesta`.
    static void responde_agotamiento(int respuesta)
    {
        plat_caja_encola_respuesta(PLAT_ID_OK);
        plat_caja_encola_respuesta(PLAT_ID_OK);
        plat_caja_encola_respuesta(respuesta);
    }

    int32_t idioma_ = 0;
};

// ---------------------------------------------------------------------------
// Requests for nothing

TEST_F(Memoria, PeticionesDeCeroBytes)
{
    // The requests are lambdas without captures, which convert to plain function pointers and let
    // one loop run them all.
    struct Caso {
        const char *nombre;
        void *(*pide)();
        const char *aviso;
    } casos[] = {
        {"malloc(0)", [] { return mem_malloc(0); }, "ATENCION - INTENTO DE CREAR UN BLOQUE DE 0 bytes\n"},
        {"calloc(0,8)", [] { return mem_calloc(0, 8); }, "ATENCION - INTENTO DE CREAR UN BLOQUE DE 0 bytes\n"},
        {"calloc(8,0)", [] { return mem_calloc(8, 0); }, "ATENCION - INTENTO DE CREAR UN BLOQUE DE 0 bytes\n"},
        {"crea_bytes(0)", [] { return static_cast<void *>(mem_crea_bytes(0)); },
         "ATENCION - INTENTO DE CREAR UN BLOQUE DE 0 bytes\n"},
        {"realloc(NULL,0)", [] { return mem_realloc(nullptr, 0); },
         "ATENCION - INTENTO DE RECOLOCAR UN BLOQUE NULL A 0 bytes\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each row runs twice: without ENPRUEBA the request gives NULL in silence, with it the
        // same NULL comes with exactly one warning. The reset keeps the boxes of the row before
        // out of the count.
        unidad.quita("ENPRUEBA");
        plat_caja_reinicia();
        EXPECT_EQ(c.pide(), nullptr);
        EXPECT_EQ(plat_caja_num_mostradas(), 0);

        unidad.pon("ENPRUEBA", "");
        EXPECT_EQ(c.pide(), nullptr);
        ASSERT_EQ(plat_caja_num_mostradas(), 1);
        EXPECT_EQ(prueba_caja(0), c.aviso);
        EXPECT_EQ(plat_caja_mostrada(0)->botones, PLAT_MB_OK);
    }
}

TEST_F(Memoria, RecolocarACeroLiberaSinInforme)
{
    unidad.pon("ENPRUEBA", "");
    void *p = mem_malloc(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(mem_realloc(p, 0), nullptr);   // the sanitizer reports a leak if p stays
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Memoria, LiberarNull)
{
    mem_free(nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    unidad.pon("ENPRUEBA", "");
    mem_free(nullptr);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(prueba_caja(0), "ATENCION - INTENTO DE LIBERAR UN BLOQUE NULL\n");
}

TEST_F(Memoria, BloquesNormales)
{
    // With ENPRUEBA set, a debugging warning on ordinary use would show up in the final count of
    // boxes.
    unidad.pon("ENPRUEBA", "");
    char *b = mem_crea_bytes(64);
    ASSERT_NE(b, nullptr);
    // mem_crea_bytes hands out zeroed memory.
    for (int i = 0; i < 64; i++) ASSERT_EQ(b[i], 0);
    memcpy(b, "abc", 4);
    // Growing from 64 to 4096 bytes may move the block, so the old pointer is replaced by the
    // result before it is used again.
    b = static_cast<char *>(mem_realloc(b, 4096));
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, "abc");
    mem_free(b);
    void *p = mem_realloc(nullptr, 10);   // NULL grows like malloc
    ASSERT_NE(p, nullptr);
    mem_free(p);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// ---------------------------------------------------------------------------
// Exhaustion

TEST_F(Memoria, AgotamientoIgnoradoDevuelveNull)
{
    const std::string n = std::to_string(ENORME);
    // The old block is passed to every request, though only the realloc row uses it.
    struct Caso {
        const char *nombre;
        void *(*pide)(void *viejo);
        std::string linea;
    } casos[] = {
        {"malloc", [](void *) { return mem_malloc(ENORME); }, "\nERROR - malloc(" + n + ")\n"},
        {"calloc", [](void *) { return mem_calloc(4, ENORME); }, "\nERROR - calloc(4," + n + ")\n"},
        {"realloc", [](void *viejo) { return mem_realloc(viejo, ENORME); }, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        plat_caja_reinicia();
        char *viejo = mem_crea_bytes(16);
        strcpy(viejo, "datos");
        std::string linea = c.linea;
        // The realloc line contains the address of the old block, known only inside the loop; the
        // empty text in the table marks the row whose line is built here.
        if (linea.empty()) {
            char buf[64];
            snprintf(buf, sizeof buf, "\nERROR - realloc(%p,%zu)\n", static_cast<void *>(viejo), ENORME);
            linea = buf;
        }
        responde_agotamiento(PLAT_ID_OMITIR);
        EXPECT_EQ(c.pide(viejo), nullptr);
        // One exhaustion shows three boxes: the general text, the line with the failed call and
        // its arguments, and the internal error, the only one that offers Abort, Retry and Ignore.
        ASSERT_EQ(plat_caja_num_mostradas(), 3);
        EXPECT_EQ(prueba_caja(0), ES);
        EXPECT_EQ(prueba_caja(1), linea);
        EXPECT_EQ(plat_caja_mostrada(2)->botones, PLAT_MB_ANULAR_REINTENTAR_OMITIR);
        EXPECT_NE(prueba_caja(2).find(": velkspy (BASICOS)\n"), std::string::npos);
        // After Ignore the error no longer counts as in progress.
        EXPECT_FALSE(error_en_curso());
        EXPECT_STREQ(viejo, "datos");   // a refused resize keeps the old block
        mem_free(viejo);
    }
}

TEST_F(Memoria, TextoDeAgotamientoSegunIdioma)
{
    // Language 3 gives the Portuguese text; the other values tried, 0 and 7 among them, give the
    // Spanish one.
    struct Caso {
        int32_t idioma;
        const char *texto;
    } casos[] = {{1, ES}, {2, ES}, {3, PT}, {7, ES}, {0, ES}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma);
        plat_caja_reinicia();
        Internacional.idioma = c.idioma;
        responde_agotamiento(PLAT_ID_OMITIR);
        // Calls the report directly, without a failed request. The size comes before the count,
        // the reverse of the printed line: 8 and 3 appear as calloc(3,8).
        mem_error_sin_memoria(2, 8, 3, nullptr);
        ASSERT_EQ(plat_caja_num_mostradas(), 3);
        EXPECT_EQ(prueba_caja(0), c.texto);
        EXPECT_EQ(prueba_caja(1), "\nERROR - calloc(3,8)\n");
    }
}

TEST_F(Memoria, AgotamientoAnuladoTerminaConCodigo4)
{
    // Runs in a child process. exit(0) is reached only if the request returns after Abort, and its
    // code would then fail the expected 4.
    EXPECT_EXIT(
        {
            responde_agotamiento(PLAT_ID_ANULAR);
            mem_malloc(ENORME);
            exit(0);
        },
        testing::ExitedWithCode(4), "");
    // The log holds the two warnings and the internal error.
    const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"));
    // The log writes the text's line end as CR LF. Subtracting 2 from sizeof drops the terminator
    // and the final line end, so that CR LF can be added in its place.
    EXPECT_NE(log.find("    \"" + std::string(ES, sizeof ES - 2) + "\r\n\" \r\n"), std::string::npos);
    EXPECT_NE(log.find("\"\" (velkspy (BASICOS), "), std::string::npos);
}

TEST_F(Memoria, AgotamientoEnPruebaTerminaEnElPrimerAviso)
{
    // No answers are queued: with VELKTEST set the program ends at the first warning. The line
    // with the failed call is therefore missing from the log, which here is ERR_TEST.LST.
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "");
            mem_calloc(2, ENORME);
            exit(0);
        },
        testing::ExitedWithCode(4), "");
    const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    EXPECT_NE(log.find("Se ha producido un error de falta de memoria RAM"), std::string::npos);
    EXPECT_EQ(log.find("ERROR - calloc"), std::string::npos);
}

}  // namespace
