// The names of a run of output files on a test drive: the first free
// series and the question about earlier outputs, earlier files only marked
// and removed once the run is whole (never a file of another form), the
// step from one file to the next, the folder made level by level, and the
// runs refused (a file where the folder goes, every series in use, a name
// that leaves the output folder).
#include "ayuda.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "velkconf.h"

namespace {

namespace fs = std::filesystem;

class SerieDeSalida : public PruebaCajas {
protected:
    const fs::path obra = unidad.en("CAD/OBRA");
    int32_t idioma = 0;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma = Internacional.idioma;
        Internacional.idioma = 1;   // the texts of the installed catalogs
        fs::create_directories(unidad.en("CAD"));
    }
    void TearDown() override
    {
        Internacional.idioma = idioma;
        PruebaCajas::TearDown();
    }
    void toca(const char *nombre, const char *contenido = "viejo") const
    {
        fs::create_directories(obra);
        UnidadPrueba::escribe(obra / nombre, contenido);
    }
    std::set<std::string> hay() const
    {
        std::set<std::string> r;
        for (const auto &e : fs::directory_iterator(obra)) r.insert(e.path().filename().string());
        return r;
    }
    static std::string caja(int i) { return plat_caja_mostrada(i)->texto; }
};

TEST_F(SerieDeSalida, UnaCarpetaVaciaEmpiezaSinPreguntar)
{
    ayuda_serie_t s;
    std::string n;
    ASSERT_EQ(ayuda_nombre_salida(0, "OBRA", "DXF", "/CAD", &s, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00000000.DXF");
    EXPECT_TRUE(fs::is_directory(obra));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    ASSERT_EQ(ayuda_siguiente_nombre(&s, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00000001.DXF");
}

// 00000000.DXF to 00000003.DXF from an earlier run, and two files of the
// user's: "no" takes series 1; "yes" series 0 with the four marked, which a
// run stopped after its first file keeps and a whole run of two files
// removes past its own; the user's files stay in every case.  (The answers
// are given: the question's box needs the dialog engine.)
TEST_F(SerieDeSalida, LaPreguntaPorLaSalidaAnteriorYLoQueSeBorra)
{
    for (const char *f : {"00000000.DXF", "00000001.DXF", "00000002.DXF", "00000003.DXF", "NOTAS.DXF", "FILE1.DXF"})
        toca(f);
    const std::set<std::string> antes = hay();
    ayuda_serie_t s;
    std::string n;
    ASSERT_EQ(ayuda_nombre_salida_con(AYUDA_CONSERVAR, "OBRA", "DXF", "/CAD", &s, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00010000.DXF");
    ayuda_termina_serie(&s);
    EXPECT_EQ(hay(), antes);

    ayuda_serie_t t;
    ASSERT_EQ(ayuda_nombre_salida_con(AYUDA_SUSTITUIR, "OBRA", "DXF", "/CAD", &t, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00000000.DXF");
    EXPECT_EQ(hay(), antes);   // a run stopped here removes nothing
    ASSERT_EQ(ayuda_siguiente_nombre(&t, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00000001.DXF");   // marked: free for the run
    toca("00000000.DXF", "nuevo");             // what the run wrote over them
    toca("00000001.DXF", "nuevo");
    ayuda_termina_serie(&t);
    EXPECT_EQ(hay(), (std::set<std::string>{"00000000.DXF", "00000001.DXF", "NOTAS.DXF", "FILE1.DXF"}));
    EXPECT_EQ(UnidadPrueba::lee(obra / "00000001.DXF"), "nuevo");
    EXPECT_EQ(UnidadPrueba::lee(obra / "NOTAS.DXF"), "viejo");

    // in batch nobody is asked
    const int cajas = plat_caja_num_mostradas();
    ayuda_serie_t u;
    ASSERT_EQ(ayuda_nombre_salida(1, "OBRA", "DXF", "/CAD", &u, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00000000.DXF");
    EXPECT_EQ(plat_caja_num_mostradas(), cajas);
}

// From file 9 of series 1 to file 10; from 9999 back to 0 when that name is
// free, past it when not.
TEST_F(SerieDeSalida, DeUnFicheroAlSiguiente)
{
    fs::create_directories(obra);
    ayuda_serie_t s;
    s.carpeta = "/CAD/OBRA";
    s.ext = "PRN";
    s.serie = 1;
    s.numero = 9;
    std::string n;
    ASSERT_EQ(ayuda_siguiente_nombre(&s, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00010010.PRN");
    s.numero = 9999;
    ASSERT_EQ(ayuda_siguiente_nombre(&s, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00010000.PRN");
    toca("00010000.PRN");
    s.numero = 9999;
    ASSERT_EQ(ayuda_siguiente_nombre(&s, &n), 1);
    EXPECT_EQ(n, "/CAD/OBRA/00010001.PRN");
}

// Two missing levels below the drive's root are made, then the
// composition's folder; a drive in the path is never made.
TEST_F(SerieDeSalida, LaCarpetaSeHaceNivelANivel)
{
    ayuda_serie_t s;
    EXPECT_EQ(ayuda_primer_nombre("OBRA", "DXF", "/SALIDA/PLANOS", &s), 1);
    EXPECT_TRUE(fs::is_directory(unidad.en("SALIDA/PLANOS/OBRA")));
    EXPECT_EQ(ayuda_primer_nombre("OBRA", "DXF", "C:\\OTRA\\SALIDA", &s), 1);
    EXPECT_TRUE(fs::is_directory(unidad.en("OTRA/SALIDA/OBRA")));
    EXPECT_FALSE(fs::exists(unidad.en("C:")));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(SerieDeSalida, SinCarpetaSinSerieLibreOConUnNombreDeFueraNoHayNombre)
{
    ayuda_serie_t s;
    std::string n = "sin tocar";
    // a file where the composition's folder goes
    UnidadPrueba::escribe(obra, "un fichero");
    EXPECT_EQ(ayuda_nombre_salida(1, "OBRA", "DXF", "/CAD", &s, &n), 0);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(caja(0).find("/CAD/OBRA"), std::string::npos) << caja(0);
    EXPECT_EQ(n, "sin tocar");
    fs::remove(obra);

    // every series of the folder in use (one file each)
    fs::create_directories(obra);
    for (unsigned k = 0; k < 10000; k++) {
        char b[16];
        snprintf(b, sizeof b, "%04u0007.DXF", k);
        UnidadPrueba::escribe(obra / b, "");
    }
    EXPECT_EQ(ayuda_nombre_salida(1, "OBRA", "DXF", "/CAD", &s, &n), 0);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(caja(1).find("/CAD/OBRA"), std::string::npos) << caja(1);
    EXPECT_EQ(n, "sin tocar");
    EXPECT_EQ(hay().size(), 10000u);

    // a name that would leave the output folder: refused, nothing made
    EXPECT_EQ(ayuda_nombre_salida(1, "../FUERA", "DXF", "/CAD", &s, &n), 0);
    EXPECT_FALSE(fs::exists(unidad.en("FUERA")));
    EXPECT_EQ(n, "sin tocar");
}

}   // namespace
