// Tests of the program end that need no screen: the names of the temporary
// joist files under VOXU, and the launcher's answer left in spawner.ini.
#include "fin.h"

#include <gtest/gtest.h>

#include <string>

#include "param.h"
#include "obra.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_trabex.h"
#include "velkstr.h"
#include "uni.h"
#include "velkprof.h"
#include "velkdir.h"

namespace {

class FinTemporales : public PruebaRegistro {};

TEST_F(FinTemporales, RutasConVoxuDentroDeSuLimite)
{
    char ruta[32];
    EXPECT_TRUE(fin_ruta_temporal(ruta, sizeof ruta, nullptr, "VIGUETAS.TMP"));
    EXPECT_STREQ(ruta, "VIGUETAS.TMP");
    EXPECT_TRUE(fin_ruta_temporal(ruta, sizeof ruta, "\\TMP\\", "VIGUETAS.TMP"));
    EXPECT_STREQ(ruta, "\\TMP\\VIGUETAS.TMP");
    // exactly filling the buffer, and one past it
    const std::string voxu(31 - 12, 'X');
    EXPECT_TRUE(fin_ruta_temporal(ruta, sizeof ruta, voxu.c_str(), "VIGUETAS.TMP"));
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_FALSE(fin_ruta_temporal(ruta, sizeof ruta, (voxu + "Y").c_str(), "VIGUETAS.TMP")); });
    EXPECT_EQ(ruta[0], '\0');
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("VOXU"), std::string::npos);
}

TEST_F(FinTemporales, SeBorranEnLaCarpetaDeVoxuYUnVoxuDemasiadoLargoSeIgnora)
{
    vdir_crea_directorio("\\TMPV");
    for (const char *n : {"ALIVIGAS.TMP", "VIGUETAS.TMP", "ALIVTAS.TMP", "VTS00000.TMP", "VTS00001.TMP", "VTS00002.TMP",
                          "OTRO.TMP"})
        UnidadPrueba::escribe(unidad.en(std::string("TMPV/") + n), "x");
    EXPECT_EQ(fin_borra_temporales("\\TMPV\\", 1), 0);
    for (const char *n : {"ALIVIGAS.TMP", "VIGUETAS.TMP", "ALIVTAS.TMP", "VTS00000.TMP", "VTS00001.TMP"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("TMPV/") + n))) << n;
    EXPECT_TRUE(std::filesystem::exists(unidad.en("TMPV/VTS00002.TMP")));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("TMPV/OTRO.TMP")));
    const std::string largo(VELK_MAX_PATH, 'X');
    int fallos = 0;
    prueba_informes([&] { fallos = fin_borra_temporales(largo.c_str(), 3); });
    EXPECT_EQ(fallos, 4);   // three fixed names, then the first VTS name (every later one is as long)
}

// The launcher's answer: the menu when the menu started the program, "?"
// when the launcher did, nothing after a hand-over or without a launcher.
class FinLanzador : public PruebaRegistro {
protected:
    std::string respuesta()
    {
        char r[PAR_MAXBUFF] = "";
        prof_lee_cadena(PAR_SECCION_SPAWNER, "R", "", r, sizeof r, PAR_SPAWNER_INI);
        return r;
    }
    void lanza(const char *numero)
    {
        char a0[] = "trabex", a1[] = PAR_FIRMA_LANZADOR;
        std::string n = numero;
        char *argv[] = {a0, a1, n.data(), nullptr};
        par_lanzado_por_spawner(3, argv, PAR_FIRMA_LANZADOR);
    }
};

TEST_F(FinLanzador, RespuestaSegunQuienLoLanzo)
{
    struct Caso {
        const char *numero;
        int16_t suite, menu;
        BOOL entregado;
        const char *esperado;
    } casos[] = {
        {"3", 0, 1, FALSO, "\\usr\\velk\\win32\\halvet.exe"},
        {"3", 1, 0, FALSO, "?"},
        {"3", 1, 0, CIERTO, "previo"},
        {"3", 0, 0, FALSO, "previo"},
        {"0", 1, 0, FALSO, "previo"},
    };
    for (const Caso &c : casos) {
        lanza("3");
        par_spawner_R("previo");
        lanza(c.numero);
        uni_lanzadoPorSuite = c.suite;
        uni_lanzadoPorMenu = c.menu;
        fin_entregado = c.entregado;
        fin_respuesta_lanzador();
        EXPECT_EQ(respuesta(), c.esperado) << c.numero << c.suite << c.menu << c.entregado;
    }
    uni_reinicia();
    fin_entregado = FALSO;
}

}  // namespace

namespace {

// The exit code: 4 in place of 0 only in a test run whose job fails its
// checks before calculation; never for a job record not made yet.
class FinCodigo : public PruebaObra {};

TEST_F(FinCodigo, CuatroSoloEnPruebasConUnaObraQueNoPasaLasComprobaciones)
{
    // the test job with a column that is neither founded nor propped
    prueba_trabex_crea_obra(&vdefObra, "\\USR\\VELK\\Q8W\\DATOS\\MAL.Q8E");
    ASSERT_GT(vdefObra.numPilares, 0);
    vdefObra.pilar[0].cimentacion_o_apeo = 'X';
    {
        EntornoPrueba e("VELKTEST", NULL);
        EXPECT_EQ(fin_codigo_salida(0), 0);
    }
    EntornoPrueba e("VELKTEST", "1");
    int16_t c = -1;
    prueba_informes([&] { c = fin_codigo_salida(0); });
    EXPECT_EQ(c, 4);
    vdefObra.pilar[0].cimentacion_o_apeo = 'X';
    EXPECT_EQ(fin_codigo_salida(4), 4);
    char *nombre = vdefObra.nombre;
    static char noIni[] = FIN_NO_INI;
    vdefObra.nombre = noIni;
    EXPECT_EQ(fin_codigo_salida(0), 0);
    vdefObra.nombre = nombre;
    obra_libera(&vdefObra);
}

}  // namespace
