// Tests of the calculation errors display: the job's MOSERR.TXT gathered,
// shown and copied, the temporary text always deleted, a stale copy of a
// job without errors removed.
#include "mes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "moserr.h"
#include "obra.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// Drives mes_muestra_errores_calculo against a throwaway drive and judges it by its return value
// and the files it leaves. Each test writes the job's error text with escribe_moserr, makes the
// call, then reads back the message log and the copy. The fixture sets the global vdefObra and two
// environment variables that tests share, so its teardown has to undo them.
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const COPIA = "\\USR\\VELK\\Q8W\\COPIA.TXT";

class Errores : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA));
        // Duplicated on the heap because obra_libera releases the job's strings in TearDown.
        vdefObra.nombre = cad_duplica(OBRA);
        vdefObra.titulo_1 = cad_duplica("Prueba");
        unidad.pon("VELKTEST", "1");   // the box is written to the test-run log
        // With no log at the start, "(no existe)" later proves that the call displayed nothing.
        std::filesystem::remove(lst());
    }
    void TearDown() override
    {
        unidad.quita("VELKTEST");
        // Removed here, not in the test that sets it, so a failed assertion cannot leak it into
        // later tests.
        unidad.quita("EJEC_TEST_42");
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }
    std::filesystem::path lst() const { return unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"); }
    std::filesystem::path sistema(const char *ruta) const
    {
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, r, sizeof r);
        return r;
    }
    static std::string lee(const std::filesystem::path &p)
    {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        // A file that cannot be opened gives the marker, while an empty one gives "", so the two
        // cases stay distinct.
        return f ? s.str() : "(no existe)";
    }
    void escribe_moserr(const std::string &texto)
    {
        char *m = moe_nombre_fichero();
        // The job's folder may not exist yet, and writing the file does not rely on it.
        vdir_crea_directorios_de_fichero(m);
        UnidadPrueba::escribe(sistema(m), texto);
        cad_libera(m);
    }
};

TEST_F(Errores, SinErroresSeBorraLaCopiaAntigua)
{
    vdir_crea_directorios_de_fichero(COPIA);
    UnidadPrueba::escribe(sistema(COPIA), "de otro calculo\r\n");
    escribe_moserr("");   // empty: no errors
    EXPECT_FALSE(mes_muestra_errores_calculo(vdefObra.numGrupos, FALSO, COPIA));
    EXPECT_FALSE(vdir_existe_fichero(COPIA));
    EXPECT_FALSE(vdir_existe_fichero(MES_TEMPORAL));
    EXPECT_EQ(lee(lst()), "(no existe)");
}

TEST_F(Errores, ElTextoDeMoserrSeMuestraYSeCopia)
{
    const std::string texto = "Pilar P1: armado insuficiente\r\n";
    escribe_moserr(texto);
    EXPECT_TRUE(mes_muestra_errores_calculo(vdefObra.numGrupos, FALSO, COPIA));
    EXPECT_NE(lee(lst()).find("Pilar P1: armado insuficiente"), std::string::npos);
    // Both sides are raw bytes, so the CR LF ending must survive the copy too.
    EXPECT_EQ(lee(sistema(COPIA)), texto);
    EXPECT_FALSE(vdir_existe_fichero(MES_TEMPORAL));
}

TEST_F(Errores, EnLaPrueba42SoloSeEscribeLaCopia)
{
    escribe_moserr("Viga 3: flecha\r\n");
    unidad.pon("EJEC_TEST_42", "1");
    // The result still reports errors although no box is logged.
    EXPECT_TRUE(mes_muestra_errores_calculo(vdefObra.numGrupos, CIERTO, COPIA));
    EXPECT_EQ(lee(lst()), "(no existe)");
    EXPECT_EQ(lee(sistema(COPIA)), "Viga 3: flecha\r\n");
}

// A copy that cannot be written is said; the display is not stopped by it.
TEST_F(Errores, LaCopiaQueNoSePuedeEscribirSeDice)
{
    escribe_moserr("Viga 3: flecha\r\n");
    // Opening a path for writing fails when a directory holds that name.
    std::filesystem::create_directories(sistema(COPIA));   // a folder in its place
    EXPECT_TRUE(mes_muestra_errores_calculo(vdefObra.numGrupos, FALSO, COPIA));
    const std::string l = lee(lst());
    EXPECT_NE(l.find("Viga 3: flecha"), std::string::npos);
    EXPECT_NE(l.find("COPIA.TXT"), std::string::npos);
    EXPECT_FALSE(vdir_existe_fichero(MES_TEMPORAL));
}

}  // namespace
