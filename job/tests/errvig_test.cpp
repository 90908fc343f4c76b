// Tests of the beam error list: the default table, lookups and changes, and
// the texts of the kinds from the floor catalog.
#include <gtest/gtest.h>

#include <string>

#include "errvig.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

// Checks the beam error list through its public calls, both by position and by kind of error.
// Building a default list reads the global Internacional.norma, so the fixture saves that value
// when it is constructed and TearDown puts it back before the base class cleans up, even after a
// failed ASSERT. Each test frees the lists and texts it gets.
class Errvig : public PruebaArranque {
protected:
    void TearDown() override
    {
        Internacional.norma = norma_;
        PruebaArranque::TearDown();
    }
    int32_t norma_ = Internacional.norma;
};

TEST_F(Errvig, TablaPorDefecto)
{
    Internacional.norma = 1;
    errvigas_t *e = errvig_crea_defecto();
    ASSERT_EQ(errvig_numero_errores(e), 64);
    EXPECT_EQ(errvig_indError_pos(0, e), 3);
    EXPECT_EQ(errvig_indError_pos(5, e), 12);   // 3, 4, 5, 6, 7, 12, 13, ...
    EXPECT_EQ(errvig_indError_pos(63, e), 68);
    // Kind 47 has no entry in the default list, as AsignarAnyadeOCambia shows by adding it, yet
    // its lookup gives ERRVIGA_GRAVE.
    for (int k : {1, 2, 45, 47})
        EXPECT_EQ(errvig_tipo_error(k, e), ERRVIGA_GRAVE) << k;
    EXPECT_EQ(errvig_tipo_error(29, e), ERRVIGA_NO);
    EXPECT_EQ(errvig_tipo_error(52, e), ERRVIGA_NO);
    EXPECT_EQ(errvig_tipo_error(5, e), ERRVIGA_GRAVE);
    errvig_libera(e);

    // The list is built again after the change of norma: kind 5, grave under 1, is now expected as
    // ERRVIGA_LEVE.
    Internacional.norma = 5;
    e = errvig_crea_defecto();
    for (int k : {5, 6, 10, 18, 27, 30, 35, 39, 44})
        EXPECT_EQ(errvig_tipo_error(k, e), ERRVIGA_LEVE) << k;
    EXPECT_EQ(errvig_tipo_error(3, e), ERRVIGA_GRAVE);
    errvig_libera(e);
}

TEST_F(Errvig, AsignarAnyadeOCambia)
{
    errvigas_t *e = errvig_crea_defecto();
    errvig_asigna(47, ERRVIGA_LEVE, e);
    ASSERT_EQ(errvig_numero_errores(e), 65);
    EXPECT_EQ(errvig_indError_pos(64, e), 47);
    // Assigning ERRVIGA_NO keeps the entry, so the count stays at 65 and position 64 remains
    // readable.
    errvig_asigna(47, ERRVIGA_NO, e);
    EXPECT_EQ(errvig_numero_errores(e), 65);
    EXPECT_EQ(errvig_tipoError_pos(64, e), ERRVIGA_NO);
    // With 65 entries the last position is 64, so 65 is the first one that must raise the report.
    const auto t = prueba_informes([&] { (void)errvig_indError_pos(65, e); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("pos < errvigas->numErrores"));
    errvig_libera(e);
}

TEST_F(Errvig, TextosDeDosPartes)
{
    const std::string t422 = msg_texto(ERRVIG_CATALOGO, 422);
    const std::string t343 = msg_texto(ERRVIG_CATALOGO, 343), t344 = msg_texto(ERRVIG_CATALOGO, 344);
    // Without the mark, find would give npos and the replace calls below would throw.
    ASSERT_NE(t422.find("%s"), std::string::npos);
    char *a = errvig_texto(13, 1);
    char *b = errvig_texto(13, 0);
    std::string esperado1 = t422, esperado0 = t422;
    esperado1.replace(t422.find("%s"), 2, t343);
    esperado0.replace(t422.find("%s"), 2, t344);
    EXPECT_EQ(std::string(a), esperado1);
    EXPECT_EQ(std::string(b), esperado0);
    cad_libera(a);
    cad_libera(b);
    char *c = errvig_texto(11, 1);
    EXPECT_EQ(std::string(c), msg_texto(ERRVIG_CATALOGO, 430));
    cad_libera(c);
    EXPECT_EQ(errvig_texto(45, 0), nullptr);
}
