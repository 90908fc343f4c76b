// Tests of the check scripts: a script that imports, exports, runs another
// script and frees its slot; the lines that end a script with their
// warnings (an unknown command, a wrong keyword, a number beyond 16 bits,
// a line too long), a file name that would leave the drive, a script
// that runs itself, "FIN" of a nested script,
// the comparisons of the column starts and the hypothesis counts.
#include "chkobras.h"
#include "datmater.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "acciones.h"
#include "datsismo.h"
#include "sismocal.h"
#include "datcalc.h"
#include "ep2menu.h"
#include "esfpil.h"
#include "obra.h"
#include "obrapath.h"
#include "obtramo.h"
#include "pilares.h"
#include "prueba_resultados.h"
#include "velkdir.h"
#include "velkstr.h"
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

// "LIBERA OBRA" makes the materials of the job's codes current before it
// frees the job: freed while no concrete table is current (as when another
// job of the list loaded its own), the job's materials are still found.
TEST_F(Scripts, LiberaObraActivaLosMaterialesDeLaObra)
{
    bool bien = false;
    ASSERT_TRUE(corre("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/A.TXT\n*\nFIN\n", &bien).empty());
    dmater_libera();
    const auto cajas = corre("LIBERA OBRA\nOBRA\n0\n*\nFIN\n", &bien);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_EQ(lista.numObras, 0);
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

// A file name with a ".." component is refused, naming the script and its
// line, and the script ends: from a working folder inside the drive,
// nothing is read or written outside it.  Dots inside a name are a name.
TEST_F(Scripts, UnNombreConPuntoPuntoSeRehusaYNadaSaleDeLaUnidad)
{
    std::filesystem::create_directories(unidad.en("OBRAS/X"));
    escribe("OBRAS/X/A.TXT", TEXTO);
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.en("OBRAS/X"));
    struct {
        const char *que;
        std::string script;
        int linea;
    } casos[] = {
        {"exporta relativo", "IMPORTA OBRA\nOBRA\n0\nNOMBRE\nA.TXT\n*\nEXPORTA OBRA\nOBRA\n0\nNOMBRE\n../../../FUERA.TXT\n*\n", 11},
        {"exporta con barras inversas", "IMPORTA OBRA\nOBRA\n0\nNOMBRE\nA.TXT\n*\nEXPORTA OBRA\nOBRA\n0\nNOMBRE\n..\\..\\..\\FUERA.TXT\n*\n", 11},
        {"exporta con letra de unidad", "IMPORTA OBRA\nOBRA\n0\nNOMBRE\nA.TXT\n*\nEXPORTA OBRA\nOBRA\n0\nNOMBRE\nC:..\\FUERA.TXT\n*\n", 11},
        {"importa", "IMPORTA OBRA\nOBRA\n0\nNOMBRE\nSUB/../A.TXT\n*\n", 5},
        {"lee", "LEE OBRA\nOBRA\n0\nNOMBRE\n../X/OBRA.Q8E\n*\n", 5},
        {"ejecuta", "EJECUTA SCRIPT\nNOMBRE\n/usr/../S\n*\n", 3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        bool bien = true;
        const auto cajas = corre(c.script, &bien);
        EXPECT_FALSE(bien);
        EXPECT_TRUE(nombra(cajas, "no admitido en /S.SCR, linea " + std::to_string(c.linea)))
            << (cajas.empty() ? "" : cajas[0]);
        EXPECT_FALSE(std::filesystem::exists(unidad.raiz() / "FUERA.TXT"));
        chk_libera_lista(&lista);
    }
    bool bien = false;
    const auto cajas =
        corre("IMPORTA OBRA\nOBRA\n0\nNOMBRE\nA.TXT\n*\nEXPORTA OBRA\nOBRA\n0\nNOMBRE\nB..TXT\n*\nFIN\n", &bien);
    std::filesystem::current_path(antes);
    EXPECT_TRUE(bien);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    EXPECT_TRUE(std::filesystem::exists(unidad.en("OBRAS/X/B..TXT")));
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


// A calculated job of four columns symmetric about both axes of the box of
// their centres (x = 3, y = 2): P1 (0, 0), P2 (6, 0), P3 (0, 4), P4 (6, 4),
// all 0.30 x 0.40, on a foundation at -1.  Its hypotheses: self weight
// (frontal case 0), live load (1), wind in x +/- (case 2, coefficients 1
// and -0.8) and wind in y +/- (case 3, 1 and -0.8).  The force file holds
// two force points a column (the start's first, then one the comparisons
// must not read), the values of each column's frontal cases those of P1
// turned by its symmetry: what a symmetric job's calculation gives.
const char *const CUATRO =
    "~VERSION|BRALDEN Espacial|1|\r\n"
    "~OBRA|Cuatro|1|1|4|0|0|\r\n"
    "~CIMENTACION|Losa|-1|\r\n"
    "~GRUPO|1|Baja|1|\r\n"
    "~PLANTA|1|Baja|3|\r\n"
    "~PILAR|1|P1|0|0|0|0|5|0|0|1|S|\r\n"
    "~PILAR|2|P2|6|0|0|0|5|0|0|1|S|\r\n"
    "~PILAR|3|P3|0|4|0|0|5|0|0|1|S|\r\n"
    "~PILAR|4|P4|6|4|0|0|5|0|0|1|S|\r\n"
    "~TRAMO_PILAR_RECT|1|1|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|2|1|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|3|1|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|4|1|0.3|0.4|\r\n";

// P1's start forces a frontal case (N, Mx, My, Qx, Qy, T); symmetry about
// both axes leaves no torsion, and no forces across the wind.
const prueba_esf_t P1[4] = {
    {120.0, 2.0, -3.0, 0.5, 0.7, 0.0},   // self weight
    {40.0, 1.0, -1.5, 0.2, 0.3, 0.0},    // live load
    {-8.0, 0.4, 0.0, 2.5, 0.0, 0.0},     // wind in x
    {9.0, 0.0, 0.2, 0.0, 2.2, 0.0},      // wind in y
};

// The signs (N, moments and shears X, moments and shears Y, torsion) of a
// mirror's forces against P1's, a kind of symmetry (1 about y = 2, 2 about
// x = 3, 3 both) and an action (0 gravity, 1 in x, 2 in y), as the
// mechanics of a symmetric frame give them; torsion 0 where both mirrors
// cancel it.
const int SIGNOS[4][3][4] = {
    {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {{1, 1, -1, -1}, {1, 1, -1, -1}, {-1, -1, 1, 1}},
    {{1, -1, 1, -1}, {-1, 1, -1, 1}, {1, -1, 1, -1}},
    {{1, -1, -1, 0}, {-1, 1, 0, 0}, {-1, 0, 1, 0}},
};

prueba_esf_t refleja(const prueba_esf_t &e, int simetria, int accion)
{
    const int *g = SIGNOS[simetria][accion];
    return {g[0] * e.N, g[1] * e.Mx, g[2] * e.My, g[1] * e.Qx, g[2] * e.Qy, g[3] * e.T};
}

class ScriptsEsfuerzos : public Scripts {
protected:
    void SetUp() override
    {
        Scripts::SetUp();
        antes_ = *ep_servicios();
        ep_servicios_t s = antes_;   // as the program fills them
        s.abre_esfuerzos_pilares = esfpil_abre_fichero_esfuerzos_si_existe;
        s.esfuerzos_punto_pilar = esfpil_lee_esfuerzos_punto;
        ep_registra_servicios(&s);
        escribe("CUATRO.TXT", CUATRO);
        escribe("OTRA.TXT", CUATRO);
    }
    void TearDown() override
    {
        ep_registra_servicios(&antes_);
        Scripts::TearDown();
    }
    // The start forces of column i (0..3) in frontal case c of the
    // symmetric job.
    static prueba_esf_t simetrica(int i, int c)
    {
        const int accion = c < 2 ? 0 : c == 2 ? 1 : 2;
        const int simetria = i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 1 : 3;
        return refleja(P1[c], simetria, accion);
    }
    typedef std::map<std::pair<int, int>, prueba_esf_t> cambios_t;
    // Slot n's job made calculated with the hypotheses above and its force
    // file written: the symmetric forces but for the changes (column, case).
    // With dinamica, a spectral action in x of two modes; with sismo_x, a
    // static seismic hypothesis in x (case 4, forces as those of the wind
    // in x).
    void calcula(uint16_t n, const cambios_t &cambios = {}, bool sin_viento_y = false, bool dinamica = false,
                 bool sismo_x = false)
    {
        obra_t *o = lista.obra[n];
        ASSERT_NE(o, nullptr);
        datcalc_libera(o->datosCalc);
        datosCalc_t *d = o->datosCalc = datcalc_crea();
        datcalc_anyade_hipotesis(d, 0, 1.0, 0.0, FALSO, 0.0);
        datcalc_anyade_hipotesis(d, 1, 1.0, 0.0, FALSO, 0.0);
        datcalc_anyade_hipotesis(d, 2, 1.0, -0.8, FALSO, 0.0);
        if (!sin_viento_y) datcalc_anyade_hipotesis(d, 2, 1.0, -0.8, FALSO, 0.0);
        o->viento.viento = VNT_NTE;
        o->viento.viento_x = o->viento.viento_y = CIERTO;
        int casos = 4;
        if (dinamica) {   // a spectral action in x of two modes (cases 4 and 5)
            datsismo_t *sis = obra_sismo(o);
            sis->sismo = SIS_DINAMICO;
            sis->sismo_x = CIERTO;
            sis->sismo_y = FALSO;
            sismocal_asigna_num_modos(sis, 2);
            datcalc_anyade_direccion_dinamica(d, 1, 2, FALSO, 0.0);
            d->coefParticipacion = coefpart_crea(d);
            d->coefParticipacion_calculados = CIERTO;
            for (uint16_t m = 0; m < 2; m++) {
                d->coefParticipacion->datos_modo[m].Lx = 1.0;
                d->coefParticipacion->hip[0].modo[m] = {1.0, 1.0, 1.0, 1.0};
            }
            casos = 6;
        }
        if (sismo_x) {
            datsismo_t *sis = obra_sismo(o);
            sis->sismo = SIS_NTE;
            sis->sismo_x = CIERTO;
            sis->sismo_y = FALSO;
            datcalc_anyade_hipotesis(d, 3, 1.0, 0.0, FALSO, 0.0);
            casos = 5;
        }
        o->calculada = CIERTO;
        if (o->calcCim == NULL) o->calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        for (uint16_t g = 0; g < o->numGrupos; g++)
            if (o->grupo[g].calc == NULL) o->grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        std::vector<prueba_punto_t> puntos;
        for (uint16_t i = 0; i < o->numPilares; i++) {
            pilar_t &p = o->pilar[i];
            pilcalc_libera(p.calc);
            p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
            for (uint16_t k = 0; k < p.numPlantas; k++) {
                pilcalc_libera(p.planta[k].calc);
                p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
            }
            calc_tramo_t *c = obtramo_calculo(&p, 0);
            c->numPuntosEsf = 2;
            c->posEsfuerzos = 6 * (int32_t)puntos.size();
            prueba_punto_t arranque, cabeza;
            for (int caso = 0; caso < casos; caso++) {
                const auto k = cambios.find({i, caso});
                const prueba_esf_t modo = {3.0 + caso, 0.1, 0.2, 0.3, 0.4, 0.05};
                arranque.push_back(k != cambios.end() ? k->second
                                   : caso < 4           ? simetrica(i, caso)
                                   : dinamica           ? modo
                                                        : simetrica(i, 2));
                cabeza.push_back({1000.0 + i, 7.0, 7.0, 7.0, 7.0, 7.0});
            }
            puntos.push_back(arranque);
            puntos.push_back(cabeza);
        }
        char *ruta = opath_fichero_obra_tmp(o->nombre, ".EHP");
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sis, sizeof sis);
        cad_libera(ruta);
        std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
        UnidadPrueba::escribe(sis, prueba_ehp(puntos));
    }
    // The script's lines run on the list; the boxes shown.
    std::vector<std::string> guion(const std::string &lineas)
    {
        bool bien = false;
        auto cajas = corre(lineas + "FIN\n", &bien);
        EXPECT_TRUE(bien);
        return cajas;
    }
    static std::string dos_pilares(const char *r1, const char *r2, const char *sufijo = "")
    {
        return std::string("COMPARA ARRANQUES DOS PILARES") + sufijo + "\nOBRA\n0\nREF 1\n" + r1 + "\nREF 2\n" + r2 +
               "\n*\n";
    }
    ep_servicios_t antes_{};
};

// A job without its column force file: each command that compares forces
// says so once, compares the sections only and the script goes on.
TEST_F(ScriptsEsfuerzos, SinFicheroDeEsfuerzosNoSeComparanYElGuionSigue)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    for (const std::string &c : {dos_pilares("P1", "P3", " SIMETRIA X"),
                                 std::string("COMPARA ARRANQUES OBRA SIMETRIA X\nOBRA\n0\n*\n")}) {
        SCOPED_TRACE(c);
        const auto cajas = guion(c);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("no tiene fichero de esfuerzos"), std::string::npos) << cajas[0];
    }
}

// A symmetric job passes every symmetry command: the mirrors found, every
// hypothesis (both signs of each wind) read at the start's force point,
// times its coefficient, with the signs of its kind and action.  The
// second hypothesis of wind in x acts in x too: taken as wind in y, its
// axial under kind 2 would be off.
TEST_F(ScriptsEsfuerzos, UnaObraSimetricaPasaCadaComparacion)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    calcula(0);
    for (const char *c : {"COMPARA ARRANQUES OBRA SIMETRIA X", "COMPARA ARRANQUES OBRA SIMETRIA Y",
                          "COMPARA ARRANQUES OBRA SIMETRIA XY"}) {
        SCOPED_TRACE(c);
        const auto cajas = guion(std::string(c) + "\nOBRA\n0\n*\n");
        EXPECT_TRUE(cajas.empty()) << cajas[0];
    }
    for (const auto &[r1, r2, sufijo] : {std::array<const char *, 3>{"P1", "P1", ""}, {"P1", "P3", " SIMETRIA X"},
                                         {"P2", "P1", " SIMETRIA Y"}, {"P4", "P1", " SIMETRIA XY"}}) {
        SCOPED_TRACE(std::string(r1) + r2 + sufijo);
        const auto cajas = guion(dos_pilares(r1, r2, sufijo));
        EXPECT_TRUE(cajas.empty()) << cajas[0];
    }
}

// Each value that breaks the symmetry is said once, the first of the order
// axial, moment X, moment Y, shear X, shear Y, torsion, with both columns
// and the real hypothesis; 1e-5 is within, 2e-5 is not.
TEST_F(ScriptsEsfuerzos, CadaDiferenciaDeEsfuerzosSeAvisaConSuHipotesis)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    struct Caso {
        const char *que;
        int pilar, caso;
        double prueba_esf_t::*valor;
        double cambio;
        std::string guion;
        std::vector<std::string> avisos;
    } casos[] = {
        {"dentro de la tolerancia", 2, 0, &prueba_esf_t::N, 0.9e-5, "COMPARA ARRANQUES OBRA SIMETRIA X\nOBRA\n0\n*\n", {}},
        {"axil de P3", 2, 0, &prueba_esf_t::N, 2e-5, "COMPARA ARRANQUES OBRA SIMETRIA X\nOBRA\n0\n*\n",
         {"El axil en arranque es diferente en P1 y P3 para la hipotesis 0"}},
        {"momento Y de la sobrecarga", 2, 1, &prueba_esf_t::My, 0.01, "COMPARA ARRANQUES OBRA SIMETRIA X\nOBRA\n0\n*\n",
         {"El momento Y en arranque es diferente en P1 y P3 para la hipotesis 1"}},
        {"cortante X del viento en x", 1, 2, &prueba_esf_t::Qx, 0.5, "COMPARA ARRANQUES OBRA SIMETRIA Y\nOBRA\n0\n*\n",
         {"El cortante X en arranque es diferente en P1 y P2 para la hipotesis 2"}},
        {"cortante Y del viento en y", 3, 3, &prueba_esf_t::Qy, 0.5, "COMPARA ARRANQUES OBRA SIMETRIA XY\nOBRA\n0\n*\n",
         {"El cortante Y en arranque es diferente en P1 y P4 para la hipotesis 4"}},
        {"torsor de P4 con la gravedad", 3, 0, &prueba_esf_t::T, 0.001, dos_pilares("P1", "P4", " SIMETRIA XY"),
         {"El torsor X en arranque es diferente en P1 y P4 para la hipotesis 0"}},
        {"momento X sin simetria", 0, 0, &prueba_esf_t::N, 0.0, dos_pilares("P1", "P2"),
         {"El momento X en arranque es diferente en P1 y P2 para la hipotesis 0"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        prueba_esf_t e = simetrica(c.pilar, c.caso);
        e.*c.valor += c.cambio;
        calcula(0, {{{c.pilar, c.caso}, e}});
        const auto cajas = guion(c.guion);
        ASSERT_EQ(cajas.size(), c.avisos.size()) << (cajas.empty() ? "" : cajas[0]);
        for (size_t k = 0; k < cajas.size(); k++) EXPECT_NE(cajas[k].find(c.avisos[k]), std::string::npos) << cajas[k];
    }
}

// Two jobs: their hypothesis structures first (a difference ends the
// command with the slots), then each column against the one of its
// reference in the other job, read from that job's own force file.
TEST_F(ScriptsEsfuerzos, DosObrasSeComparanPilarAPilar)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\nIMPORTA OBRA\nOBRA\n3\nNOMBRE\n/OTRA.TXT\n*\n").empty());
    calcula(0);
    calcula(3);
    const std::string dos = "COMPARA ARRANQUES DOS OBRAS\nOBRA 1\n0\nOBRA 2\n3\n*\n";
    auto cajas = guion(dos);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    prueba_esf_t e = simetrica(1, 3);
    e.T += 0.01;
    calcula(3, {{{1, 3}, e}});
    cajas = guion(dos);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("El torsor X en arranque es diferente en P2 y P2 para la hipotesis 4"), std::string::npos)
        << cajas[0];
    calcula(3, {}, true);
    cajas = guion(dos);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("El numero de hipotesis estaticas es distinto en las obras 0 y 3"), std::string::npos)
        << cajas[0];
}

// The resultant of a static hypothesis at the starts: the sums of the
// Part's equilibrium at the foundation level, a column turned 30 degrees
// and the hypothesis' coefficient (-0.8, the second wind in x); the exact
// sums pass, a value off by 0.02 gives its one warning.
TEST_F(ScriptsEsfuerzos, LosValoresDeUnaHipotesisSeComprueban)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    calcula(0);
    obra_t *o = lista.obra[0];
    o->pilar[1].giro = M_PI / 6;
    const double x[4] = {0, 6, 0, 6}, y[4] = {0, 0, 4, 4}, z = -1.0;
    double r[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 4; i++) {
        const prueba_esf_t e = simetrica(i, 2);
        const double N = -0.8 * e.N, Mx = -0.8 * e.Mx, My = -0.8 * e.My, Qx = -0.8 * e.Qx, Qy = -0.8 * e.Qy,
                     T = -0.8 * e.T;
        const double t = i == 1 ? M_PI / 6 : 0.0;
        const double fx = -Qx * cos(t) - Qy * sin(t), fy = -Qx * sin(t) + Qy * cos(t), fz = -N;
        r[0] += fx, r[1] += fy, r[2] += fz;
        r[3] += fz * y[i] - fy * z + My;
        r[4] += fx * z - fz * x[i] - Mx;
        r[5] += fy * x[i] - fx * y[i] + T;
    }
    auto comprueba = [&](const double v[6]) {
        char b[400];
        snprintf(b, sizeof b,
                 "COMPRUEBA VALORES ESFUERZOS ARRANQUES OBRA\nOBRA\n0\nHIPOTESIS\n3\nFX\n%.9f\nFY\n%.9f\nFZ\n%.9f\n"
                 "MX\n%.9f\nMY\n%.9f\nMZ\n%.9f\n*\n",
                 v[0], v[1], v[2], v[3], v[4], v[5]);
        return guion(b);
    };
    auto cajas = comprueba(r);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    for (int k = 0; k < 6; k++) {
        static const char *const NOMBRE[6] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
        SCOPED_TRACE(NOMBRE[k]);
        double v[6];
        std::copy(r, r + 6, v);
        v[k] += 0.02;
        cajas = comprueba(v);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find(std::string("La ") + NOMBRE[k] + " a comprobar ("), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("es diferente de la real"), std::string::npos) << cajas[0];
    }
    // a dynamic hypothesis or one beyond the job's is a failed check
    cajas = guion("COMPRUEBA VALORES ESFUERZOS ARRANQUES OBRA\nOBRA\n0\nHIPOTESIS\n6\nFX\n0\nFY\n0\nFZ\n0\nMX\n0\nMY\n0\nMZ\n0\n*\n");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("hipotesis < numero de hipotesis reales"), std::string::npos) << cajas[0];
}

// Preconditions of a symmetric comparison: a job whose wind hypotheses do
// not suit the kind (only one of wind in y with wind in both directions,
// three hypotheses, kind XY wants four) is a failed check, and nothing is
// compared.
TEST_F(ScriptsEsfuerzos, ElVientoQueNoCabeEnLaSimetriaEsUnFalloDeComprobacion)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    calcula(0);
    datosCalc_t *d = lista.obra[0]->datosCalc;
    datcalc_libera(d);
    d = lista.obra[0]->datosCalc = datcalc_crea();
    datcalc_anyade_hipotesis(d, 0, 1.0, 0.0, FALSO, 0.0);
    datcalc_anyade_hipotesis(d, 1, 1.0, 0.0, FALSO, 0.0);
    datcalc_anyade_hipotesis(d, 2, 1.0, -0.8, FALSO, 0.0);
    datcalc_anyade_hipotesis(d, 2, 1.0, 0.0, FALSO, 0.0);
    auto cajas = guion(dos_pilares("P1", "P4", " SIMETRIA XY"));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("las hipotesis de viento caben en la simetria"), std::string::npos) << cajas[0];
    cajas = guion(dos_pilares("P1", "P3", " SIMETRIA X"));   // three fit kind 1
    EXPECT_TRUE(cajas.empty()) << cajas[0];
}

// A dynamic hypothesis is compared on the sets of its modal combination:
// a mode's value changed in the second job is a difference of that
// hypothesis (the seventh, after the six static ones).
TEST_F(ScriptsEsfuerzos, UnaHipotesisDinamicaSeComparaPorSusModos)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\nIMPORTA OBRA\nOBRA\n1\nNOMBRE\n/OTRA.TXT\n*\n").empty());
    calcula(0, {}, false, true);
    calcula(1, {}, false, true);
    const std::string dos = "COMPARA ARRANQUES DOS OBRAS\nOBRA 1\n0\nOBRA 2\n1\n*\n";
    auto cajas = guion(dos);
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    calcula(1, {{{2, 5}, {4.5, 0.1, 0.2, 0.3, 0.4, 0.05}}}, false, true);
    cajas = guion(dos);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("El axil en arranque es diferente en P3 y P3 para la hipotesis 6"), std::string::npos)
        << cajas[0];
}

// A static seismic hypothesis in x is mirrored as an action in x; seismic
// data whose hypothesis count does not match its code (both directions
// asked, one hypothesis) is a failed check of a symmetric comparison.
TEST_F(ScriptsEsfuerzos, ElSismoEstaticoSeComparaComoAccionEnX)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    calcula(0, {}, false, false, true);
    auto cajas = guion("COMPARA ARRANQUES OBRA SIMETRIA XY\nOBRA\n0\n*\n");
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    lista.obra[0]->sismo->sismo_y = CIERTO;
    cajas = guion(dos_pilares("P1", "P3", " SIMETRIA X"));
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("numTipos[3] == sismocal_num_hipotesis_sismo"), std::string::npos) << cajas[0];
}

// A spectral job whose calculation data holds another number of modes
// than its seismic record: the seismic data do not suit a mirrored
// comparison, a failed check naming the modes; with the modes agreeing
// the check passes and the comparison goes on.
TEST_F(ScriptsEsfuerzos, ElSismoDinamicoQueNoCuadraNoSeComparaEnSimetria)
{
    ASSERT_TRUE(guion("IMPORTA OBRA\nOBRA\n0\nNOMBRE\n/CUATRO.TXT\n*\n").empty());
    calcula(0, {}, false, true);
    const std::string orden = dos_pilares("P1", "P3", " SIMETRIA X");
    for (const std::string &c : guion(orden))
        EXPECT_EQ(c.find("sismo de la simetria"), std::string::npos) << c;
    sismocal_asigna_num_modos(lista.obra[0]->sismo, 3);
    const auto cajas = guion(orden);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("datosCalc->numModos == sismocal_num_modos(sismo)"), std::string::npos) << cajas[0];
    for (const std::string &c : cajas) EXPECT_EQ(c.find("en arranque es diferente"), std::string::npos) << c;
}

}  // namespace
