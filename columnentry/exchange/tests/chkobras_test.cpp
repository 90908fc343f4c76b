// Tests of the check scripts: a script that imports, exports, runs another
// script and frees its slot; the lines that end a script with their
// warnings (an unknown command, a wrong keyword, a number beyond 16 bits,
// a line too long), a script that runs itself, "FIN" of a nested script,
// the comparisons of the column starts and the hypothesis counts.
#include "chkobras.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "datcalc.h"
#include "ep2menu.h"
#include "obra.h"
#include "prueba_intercambio.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "velkmsg.h"

namespace {

// One group of one floor, no columns, contours or lines.
const char *const TEXTO =
    "~VERSION|BRALDEN Espacial|1|\r\n"
    "~OBRA|Prueba|1|1|0|0|0|\r\n"
    "~CIMENTACION|Losa|-1.5|\r\n"
    "~GRUPO|1|Bajos|1|\r\n"
    "~PLANTA|1|Baja|3|\r\n";

class Scripts : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_copia_carpeta_modo(unidad.en("usr/VELK/Q8W"));
        res_InicRecursos(EP_RECURSOS, 1);
        escribe("A.TXT", TEXTO);
    }
    void TearDown() override
    {
        chk_libera_lista(&lista);
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    void escribe(const std::string &nombre, const std::string &texto)
    {
        std::ofstream f(unidad.en(nombre), std::ios::binary);
        f << texto;
    }
    // Runs script "S" (its lines joined with LF); the boxes shown.
    std::vector<std::string> corre(const std::string &lineas, bool *bien)
    {
        escribe("S.SCR", lineas);
        return prueba_informes([&] { *bien = chk_lee_script("/S.XYZ", &lista) != 0; });
    }
    static bool nombra(const std::vector<std::string> &cajas, const std::string &t)
    {
        for (const std::string &c : cajas)
            if (c.find(t) != std::string::npos) return true;
        return false;
    }
    chk_lista_obras_t lista{0, NULL};
};

TEST_F(Scripts, ImportaExportaYLiberaConUnScriptAnidado)
{
    escribe("SUB.SCR", "LIBERA OBRA\nOBRA\n2\n*\nFIN\nesto no se lee\n");
    bool bien = false;
    const auto cajas = corre("REM una prueba\n"
                             "IMPORTA OBRA\nOBRA\n2\nNOMBRE\n/A.TXT\n*\n"
                             "EXPORTA OBRA   \nOBRA\n2\nNOMBRE\n/B.TXT\n*\n",
                             &bien);
    EXPECT_FALSE(bien);   // no "FIN": the end of the file ends it too
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    ASSERT_EQ(lista.numObras, 3);
    EXPECT_EQ(lista.obra[0], nullptr);
    ASSERT_NE(lista.obra[2], nullptr);
    EXPECT_EQ(lista.obra[2]->numGrupos, 1);
    const std::string b = UnidadPrueba::lee(unidad.en("B.TXT"));
    EXPECT_NE(b.find("~OBRA|Prueba|1|1|0|0|0|\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("~PLANTA|1|Baja|3|\r\n"), std::string::npos) << b;
    const auto c2 = corre("EJECUTA SCRIPT\nNOMBRE\n/SUB\n*\nFIN\n", &bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(c2.empty()) << c2[0];
    EXPECT_EQ(lista.numObras, 0);   // the last slot freed: the empty ones below go too
}

// The mode's "/S" runs the script through its table on a list of its own,
// freed at the end.
TEST_F(Scripts, ElModoEjecutaElScriptPorSuServicio)
{
    escribe("T.SCR", "IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\nEXPORTA OBRA\nOBRA\n0\nNOMBRE\n/C.TXT\n*\nFIN\n");
    const ep_servicios_t antes = *ep_servicios();
    chk_registra_servicios();
    ASSERT_NE(ep_servicios()->ejecuta_script, nullptr);
    const auto cajas = prueba_informes([] { ep_servicios()->ejecuta_script(NULL, "/T"); });
    ep_registra_servicios(&antes);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_NE(UnidadPrueba::lee(unidad.en("C.TXT")).find("~OBRA|Prueba|"), std::string::npos);
}

TEST_F(Scripts, LasLineasQueTerminanElScript)
{
    const std::string largo(3000, 'X');
    struct Caso {
        const char *que;
        std::string script, aviso;
        uint16_t slots = 0;   // what the list holds after it
    } casos[] = {
        {"una linea vacia", "\nIMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\n", "Comando desconocido: "},
        {"REM solo", "REM\nIMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\n", "Comando desconocido: REM"},
        {"otra palabra", "IMPORTA OBRA\nOBRAS\n0\n*\nIMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\n",
         "Se esperaba OBRA y se ha leido OBRAS"},
        {"sin el asterisco", "IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\nIMPORTA OBRA\nOBRA\n1\nNOMBRE\n/A.TXT\n*\n",
         "Se esperaba * y se ha leido IMPORTA OBRA", 1},
        {"70000 no es 4464", "IMPORTA OBRA\nOBRA\n70000\nNOMBRE\n/A.TXT\n*\n", "y se ha leido 70000"},
        {"una linea demasiado larga", largo + "\nIMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\n", "demasiado larga"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        bool bien = true;
        const auto cajas = corre(k.script, &bien);
        EXPECT_FALSE(bien);
        EXPECT_TRUE(nombra(cajas, k.aviso)) << (cajas.empty() ? "" : cajas[0]);
        EXPECT_EQ(lista.numObras, k.slots);   // nothing after it was run
        chk_libera_lista(&lista);
    }
}

TEST_F(Scripts, SystemEjecutaLaLineaConElInterpreteDeOrdenes)
{
    const std::string hecho = unidad.en("HECHO.TXT").string();
    bool bien = false;
    const auto cajas = corre("SYSTEM\nCOMANDO\necho hecho > '" + hecho + "'\n*\nFIN\n", &bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(UnidadPrueba::lee(hecho), "hecho\n");
}

TEST_F(Scripts, UnScriptQueSeLlamaASiMismoSeRehusaYSigue)
{
    bool bien = false;
    const auto cajas = corre("EJECUTA SCRIPT\nNOMBRE\n/S\n*\nIMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\nFIN\n", &bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(nombra(cajas, "ya se esta ejecutando"));
    EXPECT_EQ(lista.numObras, 1);
}

// The boxes of the mode, closed at their first event and counted.
int s_cajas = 0;
qdlog s_caja = nullptr;
int16_t cierra_cajas(qdlog d, qevt)
{
    if (d != s_caja) s_cajas++;
    s_caja = d;
    dlg_TerminaDlog(1);
    return 1;
}

// Five columns on one floor: P1 (0, 0) and P2 (6, 0) of 0.30 x 0.40, P3
// (0, 4) of 0.30 x 0.50, P4 (6, 4) a circle, P5 (3, 0.02) whose mirror
// about y = 2 lies 0.04 from any column.
const char *const SIMETRICA =
    "~VERSION|BRALDEN Espacial|1|\r\n"
    "~OBRA|Simetrica|1|1|5|0|0|\r\n"
    "~CIMENTACION|Losa|-1|\r\n"
    "~GRUPO|1|Baja|1|\r\n"
    "~PLANTA|1|Baja|3|\r\n"
    "~PILAR|1|P1|0|0|0|0|5|0|0|1|S|\r\n"
    "~PILAR|2|P2|6|0|0|0|5|0|0|1|S|\r\n"
    "~PILAR|3|P3|0|4|0|0|5|0|0|1|S|\r\n"
    "~PILAR|4|P4|6|4|0|0|5|0|0|1|S|\r\n"
    "~PILAR|5|P5|3|0.02|0|0|5|0|0|1|S|\r\n"
    "~TRAMO_PILAR_RECT|1|1|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|2|1|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|3|1|0.3|0.5|\r\n"
    "~TRAMO_PILAR_CIRC|4|1|0.3|\r\n"
    "~TRAMO_PILAR_RECT|5|1|0.3|0.3|\r\n";

// The comparisons of the starting sections: each difference and each
// column without its partner is a warning and the script goes on; the
// forces at the starts, which this version cannot read, are said "not
// available" once a command.
TEST_F(Scripts, LasComparacionesDeArranquesAvisanCadaDiferencia)
{
    escribe("SIM.TXT", SIMETRICA);
    pantalla_prueba_ventana(1);
    di_PonObservador(cierra_cajas, nullptr);
    s_cajas = 0;
    s_caja = nullptr;
    struct Caso {
        const char *nombre, *guion;
        std::vector<std::string> avisos;
        int no_disponibles;
    };
    const Caso casos[] = {
        {"simetria x",
         "COMPARA ARRANQUES OBRA SIMETRIA X\nOBRA\n0\n*\n",
         {"La dimension Y en arranque es diferente en P1 y P3", "El tipo de pilar en arranque es diferente en P2 y P4",
          "No se encuentra el pilar simetrico en X a P5"},
         1},
        {"simetria y",
         "COMPARA ARRANQUES OBRA SIMETRIA Y\nOBRA\n0\n*\n",
         {"El tipo de pilar en arranque es diferente en P3 y P4"},
         1},
        {"dos pilares iguales", "COMPARA ARRANQUES DOS PILARES\nOBRA\n0\nREF 1\nP1  \nREF 2\nP2\n*\n", {}, 1},
        {"dos pilares, uno que falta",
         "COMPARA ARRANQUES DOS PILARES SIMETRIA X\nOBRA\n0\nREF 1\nP1\nREF 2\nP9\n*\n",
         {"No se encuentra el pilar P9 en la obra /SIM.TXT"},
         0},
    };
    bool bien = false;
    auto cajas = corre("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/SIM.TXT\n*\nFIN\n", &bien);
    ASSERT_TRUE(bien);
    ASSERT_EQ(lista.obra[0]->numPilares, 5);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        s_cajas = 0;
        s_caja = nullptr;
        cajas = corre(std::string(c.guion) + "FIN\n", &bien);
        EXPECT_TRUE(bien);
        EXPECT_EQ(cajas.size(), c.avisos.size()) << (cajas.empty() ? "" : cajas[0]);
        for (const std::string &a : c.avisos) EXPECT_TRUE(nombra(cajas, a)) << a;
        EXPECT_EQ(s_cajas, c.no_disponibles);
    }
    di_PonObservador(nullptr, nullptr);
    plat_ventana_reinicia();
    pantalla_planta_reinicia();
}

// "NUMERO HIPOTESIS": the job's counts pass; one count off is a failed
// check naming it, and the script goes on.
TEST_F(Scripts, ElNumeroDeHipotesisSeComparaConElDeLaObra)
{
    bool bien = false;
    corre("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\nFIN\n", &bien);
    ASSERT_TRUE(bien);
    const datosCalc_t *d = lista.obra[0]->datosCalc;
    ASSERT_NE(d, nullptr);
    auto guion = [&](int viento) {
        std::string g = "NUMERO HIPOTESIS\nOBRA\n0\n";
        const char *claves[5] = {"PESO PROPIO", "SOBRECARGA", "VIENTO", "SISMO", "NIEVE"};
        for (int k = 0; k < 5; k++)
            g += std::string(claves[k]) + "\n" + std::to_string(k == 2 ? viento : d->numTipos[k]) + "\n";
        g += "DINAMICAS\n" + std::to_string(obcmb_numHipRealDinamicas(d)) + "\nMODOS\n" + std::to_string(d->numModos) +
             "\n*\nFIN\n";
        return g;
    };
    auto cajas = corre(guion(d->numTipos[2]), &bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    cajas = corre(guion(d->numTipos[2] + 1), &bien);
    EXPECT_TRUE(bien);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(nombra(cajas, "numViento == numTipos[2]")) << cajas[0];
}

}  // namespace
