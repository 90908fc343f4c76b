// Tests of the locale values and the user name: the suite's separator
// settings with their defaults, taken whatever the process locale says,
// converted to the OEM code page; an unknown value; the upper-cased user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "sysdata.h"
#include "velkstr.h"

namespace {

class DatosSistema : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        for (const char *v : {"VELK_SEP_MILES", "VELK_SEP_DECIMAL", "LC_NUMERIC", "LANG"})
            entorno_.quita(v);   // given back at the end, whatever a test sets
    }
    void TearDown() override
    {
        entorno_.devuelve();
        PruebaCajas::TearDown();
    }
    static std::string toma(char *s)
    {
        std::string r = s ? s : "<NULL>";
        cad_libera(s);
        return r;
    }

    EntornoPrueba entorno_;
};

TEST_F(DatosSistema, SeparadoresDeLaConfiguracion)
{
    entorno_.pon("LC_NUMERIC", "en_US.UTF-8");    // never looked at
    entorno_.pon("LANG", "en_US.UTF-8");
    EXPECT_EQ(toma(sis_separador_millares()), ".");
    EXPECT_EQ(toma(sis_info_local(PLAT_LOCAL_SEP_DECIMAL)), ",");

    entorno_.pon("VELK_SEP_MILES", "\xC2\xB7");   // a middle dot, 0xFA in the OEM page
    entorno_.pon("VELK_SEP_DECIMAL", ".");
    EXPECT_EQ(toma(sis_separador_millares()), "\xFA");
    EXPECT_EQ(toma(sis_info_local(PLAT_LOCAL_SEP_DECIMAL)), ".");

    entorno_.pon("VELK_SEP_MILES", "");           // set but empty: no separator
    EXPECT_EQ(toma(sis_separador_millares()), "");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(DatosSistema, ValorDesconocidoEsComprobacionFallida)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(toma(sis_info_local(99)), "");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "tamano != 0"), nullptr);
}

TEST_F(DatosSistema, NombreDeUsuarioEnMayusculas)
{
    std::string esperado;
    struct passwd *pw = getpwuid(geteuid());
    if (pw != nullptr && pw->pw_name[0] != '\0') esperado = pw->pw_name;
    else if (getenv("USER") != nullptr) esperado = getenv("USER");
    if (esperado.empty() || esperado.size() > SIS_MAX_USUARIO) esperado = SIS_USUARIO_DEFECTO;
    for (char &c : esperado)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(toma(sis_nombre_usuario()), esperado);
}

}  // namespace
