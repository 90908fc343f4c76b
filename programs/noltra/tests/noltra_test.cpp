// The renumbering step run as the pipeline driver runs it: its exit codes,
// the output set it commits, the set a refused model leaves whole, and the
// element named when a record cannot be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "modelo_noltra.h"
#include "plat_proceso.h"

namespace {

const char *const SALIDAS[] = {"ELEMENTO.DAT", "POS.V3D", "NELEM.V3D", "USOS.V3D", "LIM.V3D", "PARAMETR.FRT"};

class ProgramaNoltra : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        setenv("VELKTEST", "1", 1);
        setenv("VELK_VENTANAS", "headless", 1);
    }
    std::filesystem::path front(const std::string &n) { return unidad.en("usr/VELK/FRONT/" + n); }
    std::string toma(const std::string &n) { return UnidadPrueba::lee(front(n)); }
    std::string errores()
    {
        const std::filesystem::path p = unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST");
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : "";
    }
    int corre()
    {
        const char *args[] = {nullptr};
        return plat_proceso_ejecuta(NOLTRA_PROGRAMA, args);
    }
    std::string salidas()
    {
        std::string s;
        for (const char *n : SALIDAS) s += std::string(n) + ":" + toma(n) + "|";
        return s;
    }
    // No temporary of the output set and no journal left behind.
    void sin_restos()
    {
        for (const auto &e : std::filesystem::directory_iterator(front("")))
            EXPECT_EQ(e.path().extension().string().find(".~"), std::string::npos) << e.path();
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/SALPASO.JRN")));
    }
};

TEST_F(ProgramaNoltra, EscribeElConjuntoYUnModeloRechazadoDejaElAnteriorEntero)
{
    ModeloNoltra m;
    m.escribe(front(""));
    ASSERT_EQ(corre(), 0) << errores();
    EXPECT_EQ(toma("ELEMENTO.DAT"), toma("ELEMENTO.PRV"));
    EXPECT_EQ(toma("NELEM.V3D"), u32(10) + u32(5) + u32(2));
    sin_restos();
    const std::string antes = salidas();

    // a fixed DOF past NumVar: code 4, the reason in the error list, the
    // earlier set as it was
    m.fijos[2] = 91;
    m.escribe(front(""));
    EXPECT_EQ(corre(), 4);
    EXPECT_NE(errores().find("NODFIJOS.PRV: el grado fijo 2 es 91"), std::string::npos) << errores();
    EXPECT_EQ(salidas(), antes);
    sin_restos();
}

TEST_F(ProgramaNoltra, UnRegistroQueNoSePuedeLeerNombraSuElemento)
{
    const struct {
        const char *nombre;
        int registro;
        std::string bytes;
        const char *dice;
    } casos[] = {
        // an unknown type code after a good location vector
        {"codigo desconocido", 2, u16(3) + u32(1) + u32(2) + u32(3) + u16(0) + u16(0x1234) + u16(0),
         "en el elemento 2"},
        // the last record cut inside its point
        {"registro cortado", 7, ModeloNoltra::parte(14).substr(0, 30), "en el elemento 7"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove_all(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        ModeloNoltra m;
        m.prv[c.registro] = c.bytes;
        m.escribe(front(""));
        for (const char *n : SALIDAS) std::filesystem::remove(front(n));
        EXPECT_EQ(corre(), 4);
        EXPECT_NE(errores().find(c.dice), std::string::npos) << errores();
        for (const char *n : SALIDAS) EXPECT_FALSE(std::filesystem::exists(front(n))) << n;
        sin_restos();
    }
}

TEST_F(ProgramaNoltra, SinModeloTerminaConCuatro)
{
    EXPECT_EQ(corre(), 4);
    EXPECT_NE(errores().find("PARAMETR.PRV: no existe"), std::string::npos) << errores();
}

}   // namespace
