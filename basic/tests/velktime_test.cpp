// Tests of dates and times: the suite's day and month abbreviations in the
// date text, the stop when a time cannot be converted, today's date and time
// texts, and the file dates with and without their warning.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <sys/stat.h>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkstr.h"
#include "velktime.h"

namespace {

// Dates in UTC whatever the machine's time zone.
class Fechas : public PruebaCajas {
protected:
    // The base fixture is set up first, then the zone. The C library keeps the zone it last
    // loaded, so tzset() must follow the change of TZ.
    void SetUp() override
    {
        PruebaCajas::SetUp();
        tz_.pon("TZ", "UTC");
        tzset();
    }
    void TearDown() override
    {
        // TZ gets its old value back before tzset(), so that later tests run in the machine's own
        // zone; the base is torn down last, the reverse of SetUp.
        tz_.devuelve();
        tzset();
        PruebaCajas::TearDown();
    }

    EntornoPrueba tz_;
};

TEST_F(Fechas, AbreviaturasDeDiasYMeses)
{
    // Between them the rows cover all twelve months and all seven weekdays. Day and hour are
    // padded with a space to two columns, so 9:05 on the 1st gives " 1" and " 9:05". 1009843199 is
    // 23:59:59 and still reads 23:59: seconds are cut, not rounded.
    const struct {
        time_t t;
        const char *texto;
    } casos[] = {
        {883645500, "Jue  1 Ene 1998   9:05"},    // 22 characters
        {951782400, "Mar 29 Feb 2000   0:00"},
        {1009843199, "Lun 31 Dic 2001  23:59"},
        {1119744000, "Dom 26 Jun 2005   0:00"},
        {1120176000, "Vie  1 Jul 2005   0:00"},
        {1125532800, "Jue  1 Sep 2005   0:00"},
        {1128124800, "Sab  1 Oct 2005   0:00"},
        {1131408000, "Mar  8 Nov 2005   0:00"},
        {1107302400, "Mie  2 Feb 2005   0:00"},
        {1112572800, "Lun  4 Abr 2005   0:00"},
        {1110153600, "Lun  7 Mar 2005   0:00"},
        {1115856000, "Jue 12 May 2005   0:00"},
        {1123113600, "Jue  4 Ago 2005   0:00"},
    };
    for (const auto &c : casos) EXPECT_STREQ(tiempo_texto_fecha(&c.t), c.texto) << c.t;
    EXPECT_EQ(strlen(tiempo_texto_fecha(&casos[0].t)), 22u);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Fechas, HoraQueNoSeConvierteTerminaConCodigo1)
{
    // INT64_MAX seconds is a year near 292 thousand million, too large for the int tm_year of
    // struct tm.
    time_t imposible = static_cast<time_t>(INT64_MAX);
    // The message comes from the suite's environment catalog, in Spanish.
    std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN/ENTORNO.t01",
                               unidad.en("usr/VELK/BRALDEN/ENTORNO.t01"),
                               std::filesystem::copy_options::overwrite_existing);
    // EXPECT_EXIT runs the block in a child process and matches the text on its stderr, so neither
    // the exit nor the change of idioma reaches the other tests.
    EXPECT_EXIT(
        {
            Internacional.idioma = 1;
            tiempo_texto_fecha(&imposible);
        },
        testing::ExitedWithCode(1),
                "No se puede convertir la fecha");
}

TEST_F(Fechas, FechaYHoraDeHoy)
{
    char *fecha = nullptr;
    char *hora = nullptr;
    // Both texts are handed over to the caller, who frees each with cad_libera.
    tiempo_fecha_hora(&fecha, &hora);
    ASSERT_NE(fecha, nullptr);
    ASSERT_NE(hora, nullptr);
    // Only the form is checked, since the value depends on the clock.
    EXPECT_TRUE(std::regex_match(fecha, std::regex("[0-3][0-9]/[01][0-9]/[0-9][0-9]"))) << fecha;
    // The hour runs from 01 to 12: "12:05 AM" matches, "00:05 AM" does not.
    EXPECT_TRUE(std::regex_match(hora, std::regex("(0[1-9]|1[0-2]):[0-5][0-9] (AM|PM)"))) << hora;
    cad_libera(fecha);
    cad_libera(hora);

    char *solo_hora = nullptr;
    tiempo_fecha_hora(nullptr, &solo_hora);   // the date is not made
    ASSERT_NE(solo_hora, nullptr);
    cad_libera(solo_hora);
}

TEST_F(Fechas, FechaDeFicheroConYSinAviso)
{
    EXPECT_EQ(tiempo_fecha_fichero("\\usr\\VELK\\NOESTA.DAT"), -1);
    EXPECT_EQ(tiempo_fecha_fichero_avisa("\\usr\\VELK\\NOESTA.DAT", FALSO), -1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // The result is the same -1 as from the silent calls; the difference is the one box now
    // counted.
    EXPECT_EQ(tiempo_fecha_fichero_aviso("\\usr\\VELK\\NOESTA.DAT"), -1);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "No existe el fichero \\usr\\VELK\\NOESTA.DAT"), nullptr)
        << plat_caja_mostrada(0)->texto;

    UnidadPrueba::escribe(unidad.en("usr/VELK/OBRA.DAT"), "x");
    struct stat st;
    ASSERT_EQ(stat(unidad.en("usr/VELK/OBRA.DAT").c_str(), &st), 0);
    // The file was written as OBRA.DAT and is asked for in lower case, so the lookup must ignore
    // case. The count stays at 1 because a file that exists gives no warning.
    EXPECT_EQ(tiempo_fecha_fichero_aviso("\\usr\\velk\\obra.dat"), static_cast<long>(st.st_mtime));
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

}  // namespace
