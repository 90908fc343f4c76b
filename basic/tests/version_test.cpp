// Tests of the installation's version beyond what the error reports rely on
// (those are tested with the reports): the short version with its checks,
// and a first line that is no version at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "plat_caja.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "version.h"

namespace {

// Environment catalog of the current language in which text n is "msg" + n,
// made the current catalog for the warnings.
void escribe_catalogo_entorno(const UnidadPrueba &u)
{
    const uint32_t n = 2300;
    std::string c;
    for (int i = 0; i < 4; i++) c += char((n >> (8 * i)) & 0xFF);
    for (uint32_t i = 0; i < n; i++) {
        std::string t = "msg" + std::to_string(i);
        c += '\0';
        c += char(t.size() & 0xFF);
        c += char(t.size() >> 8);
        c += t;
    }
    char nombre[64];
    snprintf(nombre, sizeof nombre, "usr/VELK/BRALDEN/ENTORNO.t%02d",
             Internacional.idioma < 0 ? 0 : Internacional.idioma);
    UnidadPrueba::escribe(u.en(nombre), c);
    msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
}

class Version : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_caja_reinicia();
        escribe_catalogo_entorno(u_);
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        plat_caja_reinicia();
    }
    void escribe(const std::string &contenido) { UnidadPrueba::escribe(u_.en("usr/VELK/version.ins"), contenido); }
    static std::string toma(char *s)
    {
        std::string r = s != nullptr ? s : "<NULL>";
        if (s != nullptr) cad_libera(s);
        return r;
    }
    static std::string caja(int i) { return plat_caja_mostrada(i)->texto; }
    UnidadPrueba u_;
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
        EXPECT_EQ(toma(ver_version_corta()), c.version);
        if (c.aserto[0] == '\0') {
            EXPECT_EQ(plat_caja_num_mostradas(), 0);
        } else {
            ASSERT_GE(plat_caja_num_mostradas(), 1);
            EXPECT_NE(caja(0).find(c.aserto), std::string::npos) << caja(0);
        }
    }

    // A missing file is a warning naming it, and the default version.
    plat_caja_reinicia();
    std::filesystem::remove(u_.en("usr/VELK/version.ins"));
    EXPECT_EQ(toma(ver_version_corta()), VER_MAYOR);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(caja(0).find("msg235"), std::string::npos) << caja(0);
}

TEST_F(Version, PrimeraLineaQueNoEsUnaVersion)
{
    // Six characters of another form are a failed check; the text is still
    // the one found, lower-cased.
    escribe("AB.C.D\r\n");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(toma(ver_version_programa()), "ab.c.d");
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    // A first line far longer than a version is no version either.
    plat_caja_reinicia();
    escribe(std::string(100000, '9') + "\r\n98.1.c\r\n");
    EXPECT_EQ(toma(ver_version_programa()), VER_MAYOR);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}  // namespace
