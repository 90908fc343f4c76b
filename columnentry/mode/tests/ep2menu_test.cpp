// Tests of the column-entry mode's start: the option scan, the title of the
// prompt line, the start refused without a job kind, and the menu's rules
// over jobs of each kind and state.
#include "ep2menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cajas_obra.h"
#include "datsismo.h"
#include "fobra.h"
#include "ctrlmenu.h"
#include "ep2ops.h"
#include "geoobra.h"
#include "obragrup.h"
#include "obranom.h"
#include "menutext.h"
#include "obra.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkstr.h"
#include "atrib.h"
#include "escalas.h"
#include "lsx.h"
#include "primitiv.h"
#include "vplpanta.h"
#include "dxcolor.h"
#include "zonas.h"
#include "plat_ventana.h"

namespace {

// Gives each test its own drive with the program's data folder copied in, the windows started and
// the message resources loaded. The screen output is not part of the set-up: a test that runs the
// mode itself calls abre_pantalla and, at its end, cierra_pantalla.
class Ep2menu : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        // With an error code passed in, a failed copy does not throw and the set-up goes on.
        // Missing data then shows as failures in the tests that need it.
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W",
                              unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        ventanas_arranca();
        res_InicRecursos(EP_RECURSOS, 1);
    }
    // The mode draws its plan on the environment's screen output.
    void abre_pantalla()
    {
        plat_rect_t cli;
        plat_ventana_rect_cliente(bucle_GetVentanaPrincipal(), &cli);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(0, nullptr);
        pal_CreaCache();
        col_LeeColores(CIERTO);
        // The window and drawing context active until now are kept in h_antes and dc_antes, and
        // cierra_pantalla puts them back.
        bucle_ActivaVentana(bucle_GetVentanaPrincipal(), nullptr, &h_antes, &dc_antes);
        ginicializa();
        tinicializa();
        esc_Reinicia();
        esc_Inicializa();
        lsx_Inicia();
        // Opened last, over the size, zones, colours and scales set above, and so closed first in
        // cierra_pantalla.
        vplpanta_abre_entorno(1);
    }
    void cierra_pantalla()
    {
        vplpanta_cierra_entorno();
        esc_Reinicia();
        prm_Reinicia();
        atr_Reinicia();
        bucle_RestauraVentana(bucle_GetVentanaPrincipal(), nullptr, h_antes, dc_antes);
    }
    plat_hwnd_t h_antes = nullptr;
    plat_dc_t *dc_antes = nullptr;
    void TearDown() override
    {
        // cierra_pantalla still asks for the main window, so a test that opened the screen must
        // have closed it before it gets here.
        ventanas_para();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
};

// One command line and what ep_lee_opciones must leave in its result. A null ruta or script means
// the field must stay null. The fields are compared for refused lines too, where no part of the
// line may have been kept.
struct CasoOpciones {
    const char *nombre;
    std::vector<const char *> args;
    bool valida;
    bool est, cond, spawner, imprimir;
    const char *ruta, *unidad, *script;
    bool disquetes;
};

TEST_F(Ep2menu, LasOpcionesSeLeenConSusPrefijosYParametros)
{
    // The slash, hyphen and dollar prefixes are equal and letters may be of either case. Arguments
    // that are null, lack a prefix or have an unknown letter are passed over and the scan goes on:
    // in "E", null, "/x", "/C" only the last counts. "/ANTIGUA" takes the next three arguments as
    // path, drive and diskette mark, so "VIEJA", "A:", "1" sets en_disquetes and "0" clears it,
    // while the drive "ABC" or the mark "/TIPO2" refuses the whole line.
    const CasoOpciones casos[] = {
        {"barra", {"/E"}, true, true, false, false, false, nullptr, "", nullptr, false},
        {"guion y minuscula", {"-e"}, true, true, false, false, false, nullptr, "", nullptr, false},
        {"dolar", {"$c"}, true, false, true, false, false, nullptr, "", nullptr, false},
        {"ambas", {"/A"}, true, true, true, false, false, nullptr, "", nullptr, false},
        {"sin prefijo ni nulos", {"E", nullptr, "/x", "/C"}, true, false, true, false, false, nullptr, "", nullptr, false},
        {"nueva en minusculas", {"/nueva"}, true, false, false, true, false, nullptr, "", nullptr, false},
        {"antigua", {"/Antigua", "VIEJA", "A:", "1"}, true, false, false, true, false, "VIEJA", "A:", nullptr, true},
        {"antigua en disco", {"/ANTIGUA", "VIEJA", "C:", "0", "/E"}, true, true, false, true, false, "VIEJA", "C:", nullptr, false},
        {"antigua corta", {"/ANTIGUA", "VIEJA", "A:"}, false, false, false, false, false, nullptr, "", nullptr, false},
        {"antigua de unidad larga", {"/ANTIGUA", "VIEJA", "ABC", "1"}, false, false, false, false, false, nullptr, "", nullptr, false},
        {"antigua con otra marca", {"/ANTIGUA", "VIEJA", "A:", "/TIPO2"}, false, false, false, false, false, nullptr, "", nullptr, false},
        {"L sin dos puntos", {"/L", "/E"}, true, true, false, false, false, nullptr, "", nullptr, false},
        {"L con obra", {"/L:OBRA1"}, true, false, false, false, false, "OBRA1", "C:", nullptr, false},
        {"P", {"/E", "/P"}, true, true, false, false, true, nullptr, "", nullptr, false},
        {"S sin nombre", {"/S"}, true, false, false, false, false, nullptr, "", "script", false},
        {"S con nombre", {"/s:prueba1"}, true, false, false, false, false, nullptr, "", "prueba1", false},
        {"otra letra", {"/Q", "/E"}, true, true, false, false, false, nullptr, "", nullptr, false},
    };
    for (const CasoOpciones &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Only a refused line opens a box, so only then is a key queued. The queue is emptied at
        // the end of the pass so that no key is left to answer a box of the next case.
        if (!c.valida) cajas_teclas() = {PLAT_VK_RETURN};
        const int antes = cajas_vistas();
        // Left uninitialised, so the checks below also require ep_lee_opciones to set these fields
        // itself, even when it refuses the line.
        ep_opciones_t op;
        EXPECT_EQ(ep_lee_opciones((int)c.args.size(), c.args.data(), &op) != FALSO, c.valida);
        EXPECT_EQ(cajas_vistas() - antes, c.valida ? 0 : 1);   // a refusal is said
        EXPECT_EQ(op.con_estructura != FALSO, c.est);
        EXPECT_EQ(op.con_conductos != FALSO, c.cond);
        EXPECT_EQ(op.spawner != FALSO, c.spawner);
        EXPECT_EQ(op.imprimir != FALSO, c.imprimir);
        EXPECT_EQ(op.en_disquetes != FALSO, c.disquetes);
        EXPECT_STREQ(op.unidad, c.unidad);
        // A std::string cannot be made from a null pointer, so "-" stands for null on both sides.
        // An empty path where null is expected therefore still fails.
        EXPECT_EQ(std::string(op.ruta != nullptr ? op.ruta : "-"), std::string(c.ruta != nullptr ? c.ruta : "-"));
        EXPECT_EQ(std::string(op.script != nullptr ? op.script : "-"), std::string(c.script != nullptr ? c.script : "-"));
        // Called after refused lines as well: the options must be left in a state that can be
        // released either way.
        ep_libera_opciones(&op);
        cajas_teclas().clear();
    }
}

// Nothing past argc is read: the parameters of "/ANTIGUA" are counted
// against argc, not looked for in the array beyond it.
TEST_F(Ep2menu, AntiguaNoLeeMasAllaDeSusArgumentos)
{
    // With a count of 4 these entries would be a valid line, as the table of the previous test
    // shows. A scan that ignored the count of 2 would accept them and fail the test.
    const char *args[] = {"/ANTIGUA", "VIEJA", "A:", "1"};
    ep_opciones_t op;
    cajas_teclas() = {PLAT_VK_RETURN};
    EXPECT_FALSE(ep_lee_opciones(2, args, &op));
    EXPECT_EQ(op.ruta, nullptr);
}

TEST_F(Ep2menu, SinTipoDeObraElProgramaTerminaConCodigo4)
{
    // "/P" only asks for printing and gives neither structure nor ducts, so the start has no job
    // kind to open. EXPECT_EXIT runs it in a child process, which is why the exit does not end the
    // test program.
    const char *args[] = {"/P"};
    EXPECT_EXIT(ep_inicia_entpil2(&vdefObra, 1, args, nullptr), testing::ExitedWithCode(4), "");
}

// The batch starts end through the exit callback with their code: "/NUEVA"
// without ENTPIL2.NUE says so and leaves with 0, writing nothing; "/L" and
// "/S", whose work this program cannot do yet, say "not available" and
// leave with 0 (nothing done, not a run done); "/E" opens the mode and
// does not leave.
int s_codigo_fin = -1;
int s_llamadas_fin = 0;
// Returns where a program's callback would end the process, so ep_inicia_entpil2 comes back to the
// test and its state can be looked at.
int recoge_fin(int codigo)
{
    s_codigo_fin = codigo;
    s_llamadas_fin++;
    return codigo;
}

TEST_F(Ep2menu, LosArranquesEnLoteTerminanConSuCodigo)
{
    // Removed first so that the check after the loop means something: if the file exists then, one
    // of the starts wrote it.
    std::filesystem::remove(unidad.en("usr/VELK/Q8W/entpil2.nue"));
    abre_pantalla();
    // A batch start must call the callback once with 0 and show one box. The plain "/E" makes no
    // call, so codigo keeps the -1 set before the start.
    struct caso_t {
        const char *que;
        std::vector<const char *> args;
        int llamadas, codigo, cajas;
    } casos[] = {
        {"nueva sin ENTPIL2.NUE", {"/NUEVA"}, 1, 0, 1},
        {"obra antigua en lote", {"/E", "/L:VIEJA"}, 1, 0, 1},
        {"guion", {"/E", "/S:prueba1"}, 1, 0, 1},
        {"el modo sin lote", {"/E"}, 0, -1, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        s_codigo_fin = -1;
        s_llamadas_fin = 0;
        // More keys than the one box a case expects, so an extra box is answered and shows up in
        // the count instead of waiting for a key. Those not used are cleared at the end of the
        // pass.
        cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_RETURN};
        const int antes = cajas_vistas();
        obra_t o{};
        ep_inicia_entpil2(&o, (int)c.args.size(), c.args.data(), recoge_fin);
        EXPECT_EQ(s_llamadas_fin, c.llamadas);
        EXPECT_EQ(s_codigo_fin, c.codigo);
        EXPECT_EQ(cajas_vistas() - antes, c.cajas);
        // A start that did not leave has the mode still running. It is closed here through
        // ep_salir, which must report 0 to the callback given at the start, and only then can the
        // check below find the mode stopped.
        if (c.llamadas == 0) {
            EXPECT_TRUE(ep_en_marcha());
            ep_salir(&o, FALSO, CIERTO);
            EXPECT_EQ(s_llamadas_fin, 1);
            EXPECT_EQ(s_codigo_fin, 0);
        }
        EXPECT_FALSE(ep_en_marcha());
        cajas_teclas().clear();
    }
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/entpil2.nue")));
    cierra_pantalla();
}

// The batch check of an imported job ("/L"): the static seismic codes
// (NTE, static RSA, Italian) become none before the check and the job is
// saved so; the other codes stay.  The import is a recorder that names the
// job on the test's drive and gives it the code.
int32_t s_codigo_sismo = SIS_NINGUNO;
// Stands in for the import service. It writes through obra->sismo, so the start must have created
// the job's records before calling it. The former name is freed before it is replaced, and a title
// is given only if there is none. CIERTO lets the batch go on to its check and save.
BOOL importa_con_sismo(obra_t *obra, const char *, const char *, BOOL)
{
    if (obra->nombre != NULL) cad_libera(obra->nombre);
    obra->nombre = cad_duplica("/OBRAS/LOTE.Q8A");
    if (obra->titulo_1 == NULL) obra->titulo_1 = cad_duplica("Lote");
    obra->sismo->sismo = s_codigo_sismo;
    return CIERTO;
}

TEST_F(Ep2menu, ElLoteAnulaLosCodigosSismicosEstaticos)
{
    std::filesystem::create_directories(unidad.en("OBRAS"));
    abre_pantalla();
    // Copied by value, since registering another table may change what ep_servicios points to. The
    // copy changes the import alone, and the original goes back at the end so that later tests do
    // not meet the recorder.
    const ep_servicios_t antes = *ep_servicios();
    ep_servicios_t s = antes;
    s.importa_antigua = importa_con_sismo;
    ep_registra_servicios(&s);
    // Each pair is the code the import gives and the one expected in the saved file. SIS_ITALIA
    // must be read back as SIS_NINGUNO, while SIS_NCSE94 must come back unchanged.
    const struct {
        int32_t codigo, guardado;
    } casos[] = {{SIS_NTE, SIS_NINGUNO},       {SIS_ESTAT_RSA, SIS_NINGUNO}, {SIS_ITALIA, SIS_NINGUNO},
                 {SIS_DINAMICO, SIS_DINAMICO}, {SIS_NCSE94, SIS_NCSE94},     {SIS_NINGUNO, SIS_NINGUNO}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        // Without this the file saved by the previous case could be read back in place of one this
        // start failed to write.
        std::filesystem::remove(unidad.en("OBRAS/LOTE.Q8A"));
        s_codigo_sismo = c.codigo;
        cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN};
        const char *args[] = {"/E", "/L:VIEJA"};
        obra_t o{};
        s_llamadas_fin = 0;
        ep_inicia_entpil2(&o, 2, args, recoge_fin);
        cajas_teclas().clear();
        EXPECT_EQ(s_llamadas_fin, 1);
        EXPECT_FALSE(ep_en_marcha());
        // A second record is read from the disk, so the check covers what was saved and not what
        // the start left in memory. Its name must be the one importa_con_sismo gives.
        obra_t r;
        obra_crea(&r, CIERTO, FALSO);
        r.nombre = cad_duplica("/OBRAS/LOTE.Q8A");
        ASSERT_TRUE(obra_lee(&r, NULL)) << "the job saved by the check";
        EXPECT_EQ(r.sismo->sismo, c.guardado);
        obra_libera(&r);
    }
    ep_registra_servicios(&antes);
    cierra_pantalla();
}

TEST_F(Ep2menu, ElTituloLlevaElTituloYLaRutaAbreviadaSiNoCaben)
{
    // The line holds 69 characters and the separator takes three. A title of 40 with a path of 26
    // makes 40 + 3 + 26 = 69 and is shown whole; a path of 27 makes 70 and must be shortened.
    // Titles of 69 and 80 leave no room for even a short path.
    struct Caso {
        const char *nombre;
        size_t titulo, ruta;
        bool estructura, conNombre;
        std::string esperado;   // empty: built from the parts
        bool abreviada;
    } casos[] = {
        {"cabe", 40, 26, true, true, "", false},
        {"no cabe", 40, 27, true, true, "", true},
        {"titulo de 69", 69, 10, true, true, "", true},
        {"titulo de 80", 80, 10, true, true, "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra_t o;
        obra_crea(&o, CIERTO, FALSO);
        // Builds two characters too many and cuts to the exact length: for 26 it is 1 + 21 + 6 =
        // 28, cut to 26. The extension loses its end, which does not matter because only the
        // length is tested.
        std::string ruta = "\\" + std::string(c.ruta - 5, 'D') + "\\X.Q8E";
        ruta = ruta.substr(0, c.ruta);
        o.nombre = cad_duplica(ruta.c_str());
        o.titulo_1 = cad_duplica(std::string(c.titulo, 't').c_str());
        char t[128];
        int16_t tinta = 0, fondo = 0;
        ep_texto_titulo(&o, t, sizeof t, &tinta, &fondo);
        EXPECT_LE(strlen(t), 69u);
        const std::string entero = std::string(c.titulo, 't') + " \xB3 " + ruta;
        EXPECT_EQ(std::string(t) == entero, !c.abreviada);
        EXPECT_EQ(tinta, 7);
        EXPECT_EQ(fondo, 10);
        // a buffer smaller than the title: cut, terminated
        char corto[8];
        ep_texto_titulo(&o, corto, sizeof corto, &tinta, &fondo);
        EXPECT_EQ(strlen(corto), 7u);
        obra_libera(&o);
    }
    // A job without a name shows a fixed text in place of title and path, one for structure and
    // another for ducts, with background 2 instead of 10.
    for (bool est : {true, false}) {
        obra_t o;
        obra_crea(&o, est ? CIERTO : FALSO, est ? FALSO : CIERTO);
        char t[128];
        int16_t tinta = 0, fondo = 0;
        ep_texto_titulo(&o, t, sizeof t, &tinta, &fondo);
        EXPECT_STREQ(t, msg_texto_actual(est ? 1455 : 1456));
        // Two empty texts would also compare equal, so this makes sure the catalogue really gave
        // one.
        EXPECT_GT(strlen(t), 0u);
        EXPECT_EQ(fondo, 2);
        obra_libera(&o);
    }
}

// ---- the menu's rules

std::vector<int> filas(uint8_t estado)
{
    // Gives the row numbers in rising order, so the result compares directly with the lists of the
    // cases. The end mark at EP_NUM_FILAS is not looked at.
    std::vector<int> v;
    for (int i = 0; i < EP_NUM_FILAS; i++)
        if (menus[0][i].selec == estado) v.push_back(i);
    return v;
}

TEST_F(Ep2menu, LasFilasSeOcultanPorTipoDeObraYPrueba)
{
    // An empty list means that every row must be seen. For a structure job MENUPRUEBA adds rows
    // 16, 21, 22 and 24 to 29 to the usual 13, which makes 22; rows 18 and 19 still need a job of
    // both kinds.
    struct Caso {
        const char *nombre;
        bool est, cond, prueba;
        std::vector<int> vistas;
    } casos[] = {
        {"estructura", true, false, false, {0, 1, 2, 3, 4, 5, 13, 14, 15, 17, 20, 23, 30}},
        {"conductos", false, true, false, {0, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 23, 26, 30}},
        {"estructura con MENUPRUEBA", true, false, true,
         {0, 1, 2, 3, 4, 5, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {"ambas con MENUPRUEBA", true, true, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Must come before ep_crea_menus, since the variable decides which rows that call hides.
        if (c.prueba) setenv("MENUPRUEBA", "1", 1);
        else unsetenv("MENUPRUEBA");
        // Called again for each case without ep_quita_menus between, so it has to set every row's
        // state afresh: row 6 is hidden by the first case and shown by the second.
        ep_crea_menus(c.est ? CIERTO : FALSO, c.cond ? CIERTO : FALSO);
        std::vector<int> vistas;
        for (int i = 0; i < EP_NUM_FILAS; i++)
            if (menus[0][i].selec != MENU_OCULTA) vistas.push_back(i);
        EXPECT_EQ(vistas.size(), c.vistas.empty() ? (size_t)EP_NUM_FILAS : c.vistas.size());
        if (!c.vistas.empty()) {
            EXPECT_EQ(vistas, c.vistas);
        }
        // The end mark must follow the last row directly, and the second menu must be empty.
        EXPECT_EQ(menus[0][EP_NUM_FILAS].selec, MENU_FIN);
        EXPECT_EQ(menus[1][0].selec, MENU_FIN);
        // These two tie row numbers to their messages. A row inserted or removed higher up would
        // shift the numbers on which the lists here rely.
        EXPECT_EQ(menus[0][30].num_msg, 745);
        EXPECT_EQ(menus[0][3].num_msg, 726);
    }
    unsetenv("MENUPRUEBA");
}

TEST_F(Ep2menu, LasFilasSeActivanPorElEstadoDeLaObra)
{
    // With this and both job kinds no row is hidden, so the lists below depend on the job's state
    // alone.
    setenv("MENUPRUEBA", "1", 1);
    // Each case adds one condition. A named job with groups leaves 5 and 6 off while all its
    // groups have two floors, and a single group of one floor turns them on. A calculated job adds
    // 29, its columns 24 and its shear walls 25. Rows 15 and 23 are enabled in none of these
    // cases.
    struct Caso {
        const char *nombre;
        bool nombre_obra;
        std::vector<uint16_t> grupos;
        bool calculada, pilares, pantallas;
        std::vector<int> activas;
    } casos[] = {
        {"sin obra", false, {}, false, false, false, {0, 1, 16, 18, 19, 22, 28, 30}},
        {"grupos de dos plantas", true, {2, 2}, false, false, false,
         {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28, 30}},
        {"un grupo de una planta", true, {2, 1}, false, false, false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28, 30}},
        {"calculada sin pilares ni pantallas", true, {1}, true, false, false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28, 29, 30}},
        {"calculada con pilares", true, {1}, true, true, false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 26, 27, 28, 29, 30}},
        {"calculada con pantallas", true, {1}, true, false, true,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ep_crea_menus(CIERTO, CIERTO);
        obra_t o;
        obra_crea(&o, CIERTO, CIERTO);
        for (uint16_t n : c.grupos) prueba_grupo_de_plantas(&o, n);
        if (c.nombre_obra) {
            o.nombre = cad_duplica("\\OBRA.Q8E");
            o.titulo_1 = cad_duplica("Obra");
        }
        o.calculada = c.calculada ? CIERTO : FALSO;
        // The real counts are kept because the ones set below have no records behind them.
        const uint16_t pilares = o.numPilares;
        const uint16_t pantallas = o.pantallas != NULL ? o.pantallas->numGeoUsadas : 0;
        if (c.pilares) o.numPilares = 1;   // only counted
        if (c.pantallas && o.pantallas != NULL) o.pantallas->numGeoUsadas = 1;
        // from an all-enabled menu, and again from the state it leaves
        for (int vez = 0; vez < 2; vez++) {
            ep_actualiza_menu(&o);
            EXPECT_EQ(filas(MENU_HABILITADA), c.activas) << vez;
        }
        // The counts and the calculated flag go back to what the job really holds before
        // obra_libera sees it, as there is no column, wall or calculation to free.
        o.numPilares = pilares;
        if (o.pantallas != NULL) o.pantallas->numGeoUsadas = pantallas;
        o.calculada = FALSO;
        ep_quita_menus();
        obra_libera(&o);
    }
    // hidden rows stay hidden whatever the job
    unsetenv("MENUPRUEBA");
    ep_crea_menus(CIERTO, FALSO);
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    prueba_grupo_de_plantas(&o, 1);
    o.nombre = cad_duplica("\\OBRA.Q8E");
    o.titulo_1 = cad_duplica("Obra");
    ep_actualiza_menu(&o);
    // The single floor group would enable both 5 and 6 in a full menu. Here 6 does not belong to a
    // structure job, so it must stay hidden while 5 is enabled, and 24 must stay hidden instead of
    // becoming merely disabled.
    EXPECT_EQ(menus[0][6].selec, MENU_OCULTA);
    EXPECT_EQ(menus[0][24].selec, MENU_OCULTA);
    EXPECT_EQ(menus[0][5].selec, MENU_HABILITADA);
    ep_quita_menus();
    obra_libera(&o);
}

}  // namespace
