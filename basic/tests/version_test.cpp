// Tests of the installation's version beyond what the error reports rely on
// (those are tested with the reports): the short version with its checks,
// and a first line that is no version at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkstr.h"
#include "version.h"

namespace {

// The placeholder catalog is the current one, for the warnings.
class Version : public PruebaCatalogoActual {
protected:
    void escribe(const std::string &contenido) { UnidadPrueba::escribe(unidad.en("usr/VELK/version.ins"), contenido); }
};

TEST_F(Version, VersionCorta)
{
    struct Caso {
        const char *contenido;
        const char *version;
        const char *aserto;   // the failed check, "" none
    } casos[] = {
        {"98.1.C\r\n", "98.1.c", ""},
        {"98.1.a", "98.1.a", ""},
        {"98.1\r\n", "98.1", "strlen(version) == 6"},
        {"98.1.c.d\r\n", "98.1.c", "strlen(version) == 6"},
        {"99.2.b\r\n", "99.2.b", "cad_cadenas_iguales(version_mayor, VER_MAYOR)"},
        {"9a.1.c\r\n", "9a.1.c", "es_digito(v[0])"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.contenido);
        plat_caja_reinicia();
        escribe(c.contenido);
        for (int i = 0; i < 3; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        EXPECT_EQ(prueba_toma(ver_version_corta()), c.version);
        if (c.aserto[0] == '\0') {
            EXPECT_EQ(plat_caja_num_mostradas(), 0);
        } else {
            ASSERT_GE(plat_caja_num_mostradas(), 1);
            EXPECT_NE(prueba_caja(0).find(c.aserto), std::string::npos) << prueba_caja(0);
        }
    }

    // A missing file is a warning naming it, and the default version.
    plat_caja_reinicia();
    std::filesystem::remove(unidad.en("usr/VELK/version.ins"));
    EXPECT_EQ(prueba_toma(ver_version_corta()), VER_MAYOR);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("msg235"), std::string::npos) << prueba_caja(0);
}

TEST_F(Version, PrimeraLineaQueNoEsUnaVersion)
{
    // Six characters of another form are a failed check; the text is still
    // the one found, lower-cased.
    escribe("AB.C.D\r\n");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(prueba_toma(ver_version_programa()), "ab.c.d");
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    // A first line far longer than a version is no version either.
    plat_caja_reinicia();
    escribe(std::string(100000, '9') + "\r\n98.1.c\r\n");
    EXPECT_EQ(prueba_toma(ver_version_programa()), VER_MAYOR);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}  // namespace
