// Tests of the crack-width check option: its file written byte for byte and
// replaced whole, the defaults without it, damaged files, one read a run,
// and the cracking command through the crack-width dialog.
#include "fisurac.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "acercade.h"
#include "opclosas.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"

namespace {

const char *const DORADO_SI = "1\t;version\r\ncomprobar_fisuracion\r\n0.300000\t; aperturaLimFisura\r\n";

class Fisurac : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        conf_lee_internacional(NULL);   // the reports' texts in the settings' language
        fisurac_reinicia();
    }
    void TearDown() override
    {
        fisurac_reinicia();
        fich_pon_gancho_sustitucion(nullptr);
        PruebaRegistro::TearDown();
    }
    std::string ruta() const { return unidad.en("usr/VELK/BRALDEN/FISURAC.N05"); }
    std::string fichero() const { return UnidadPrueba::lee(ruta()); }
    void escribe(const std::string &s) const { UnidadPrueba::escribe(ruta(), s); }
};

TEST_F(Fisurac, SinFicheroYGrabado)
{
    BOOL si = FALSO;
    double a = 0;
    EXPECT_TRUE(prueba_informes([&] { fisurac_lee(&si, &a); }).empty());
    EXPECT_EQ(si, CIERTO);
    EXPECT_EQ(a, 0.3);
    EXPECT_FALSE(std::filesystem::exists(ruta()));   // reading never creates it
    fisurac_graba(si, a);
    EXPECT_EQ(fichero(), DORADO_SI);
    fisurac_graba(FALSO, 0.25);
    EXPECT_EQ(fichero(), "1\t;version\r\nno_comprobar_fisuracion\r\n0.250000\t; aperturaLimFisura\r\n");
    // what was written reads back in a new run
    fisurac_reinicia();
    fisurac_lee(&si, &a);
    EXPECT_EQ(si, FALSO);
    EXPECT_EQ(a, 0.25);
}

// The old file stays whole until the new one is renamed over it.
TEST_F(Fisurac, SustituyeSinDejarloAMedias)
{
    escribe(DORADO_SI);
    BOOL si;
    double a;
    fisurac_lee(&si, &a);
    static std::string visto, destino;
    destino = ruta();
    fich_pon_gancho_sustitucion([](const char *temporal, const char *) {
        visto = UnidadPrueba::lee(destino);
        (void)temporal;
    });
    fisurac_graba(FALSO, 0.4);
    EXPECT_EQ(visto, DORADO_SI);
    EXPECT_EQ(fichero(), "1\t;version\r\nno_comprobar_fisuracion\r\n0.400000\t; aperturaLimFisura\r\n");
    // no temporary file left in the folder
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/BRALDEN")))
        if (e.path().filename().string().find("FISURAC") != std::string::npos ||
            e.path().filename().string().find("tmp") != std::string::npos)
            n++;
    EXPECT_EQ(n, 1);
}

TEST_F(Fisurac, FicherosLeidos)
{
    struct {
        const char *nombre;
        std::string contenido;
        BOOL comprobar;
        double apertura;
        const char *informe;   // part of the report, "" none
    } casos[] = {
        {"con LF", "1\t;version\nno_comprobar_fisuracion\n0.2\t; aperturaLimFisura\n", FALSO, 0.2, ""},
        {"mayusculas y Ctrl-Z", "1\r\nCOMPROBAR_FISURACION  \r\n0.45\r\n\x1a basura", CIERTO, 0.45, ""},
        {"sin fin de linea", "1\r\nno_comprobar_fisuracion\r\n0.6", FALSO, 0.6, ""},
        {"palabra desconocida", "1\r\nquizas\r\n0.2\r\n", FALSO, 0.2, "quizas"},
        {"version 2", "2\t;version\r\nno_comprobar_fisuracion\r\n0.2\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"version no numerica", "uno\r\nno_comprobar_fisuracion\r\n0.2\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"vacio", "", CIERTO, 0.3, "FISURAC.N05"},
        {"dos lineas", "1\r\nno_comprobar_fisuracion\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"limite mayor", "1\r\nno_comprobar_fisuracion\r\n0.7\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"limite cero", "1\r\nno_comprobar_fisuracion\r\n0\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"limite nan", "1\r\nno_comprobar_fisuracion\r\nnan\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"limite no numerico", "1\r\nno_comprobar_fisuracion\r\n;0.2\r\n", CIERTO, 0.3, "FISURAC.N05"},
        {"linea enorme", "1\r\n" + std::string(100000, 'x') + "\r\n0.2\r\n", CIERTO, 0.3, "FISURAC.N05"},
    };
    for (const auto &c : casos) {
        fisurac_reinicia();
        escribe(c.contenido);
        BOOL si = 7;
        double a = -1;
        std::vector<std::string> informes = prueba_informes([&] { fisurac_lee(&si, &a); });
        if (*c.informe == '\0') {
            EXPECT_TRUE(informes.empty()) << c.nombre;
        } else {
            ASSERT_EQ(informes.size(), 1u) << c.nombre;
            EXPECT_NE(informes[0].find(c.informe), std::string::npos) << c.nombre << ": " << informes[0];
        }
        EXPECT_EQ(si, c.comprobar) << c.nombre;
        EXPECT_EQ(a, c.apertura) << c.nombre;
    }
}

// Read once a run: a file changed afterwards is not read again.
TEST_F(Fisurac, UnaLecturaPorEjecucion)
{
    escribe("1\r\nno_comprobar_fisuracion\r\n0.2\r\n");
    BOOL si;
    double a;
    fisurac_lee(&si, &a);
    escribe("2\r\n");   // damaged now, and never reported
    EXPECT_TRUE(prueba_informes([&] { fisurac_lee(&si, &a); }).empty());
    EXPECT_EQ(si, FALSO);
    EXPECT_EQ(a, 0.2);
    std::filesystem::remove(ruta());
    fisurac_lee(&si, &a);
    EXPECT_EQ(a, 0.2);
}

// The cracking command through the crack-width dialog.
class Fisuracion : public Fisurac {
protected:
    void SetUp() override
    {
        Fisurac::SetUp();
        ventanas_arranca();
    }
    void TearDown() override
    {
        dgfisura_pon_observador(nullptr);
        ventanas_para();
        Fisurac::TearDown();
    }
};

static int s_paso = 0;
static int16_t s_resultado = 1;
static std::string s_limite;   // typed into the field; "" leaves it
static std::string s_mostrado;
static BOOL s_marcado = FALSO;
static int16_t guion(qdlog d, qevt)
{
    if (s_paso++ != 0) return 1;
    qitem campo = dlg_GetItem(d, 3);
    s_marcado = dlg_ItemMarcado(dlg_GetItem(d, 2));
    s_mostrado = dlg_GetTextoItem(campo);
    if (!s_limite.empty()) {
        dlg_SetTextoItem(d, campo, s_limite.c_str());
        if (campo->func != nullptr) campo->func(d, campo, nullptr);
    }
    dlg_TerminaDlog(s_resultado);
    return 1;
}

TEST_F(Fisuracion, OrdenDeFisuracion)
{
    dgfisura_pon_observador(guion);
    // cancelled: nothing written
    s_paso = 0;
    s_resultado = 0;
    s_limite = "0.5";
    opclosas_comprobacion_fisuracion();
    EXPECT_EQ(s_marcado, CIERTO);
    EXPECT_DOUBLE_EQ(strtod(s_mostrado.c_str(), nullptr), 0.3);
    EXPECT_FALSE(std::filesystem::exists(ruta()));
    // accepted: the file created with the limit typed
    s_paso = 0;
    s_resultado = 1;
    opclosas_comprobacion_fisuracion();
    EXPECT_EQ(fichero(), "1\t;version\r\ncomprobar_fisuracion\r\n0.500000\t; aperturaLimFisura\r\n");
    // the next command shows the kept value
    s_paso = 0;
    s_limite = "";
    opclosas_comprobacion_fisuracion();
    EXPECT_DOUBLE_EQ(strtod(s_mostrado.c_str(), nullptr), 0.5);
}

}   // namespace
