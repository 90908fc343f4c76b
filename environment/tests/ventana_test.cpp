// The main window: its placement file, close, resize, timer and the loop's order.
#include "prueba_entorno.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

class Ventana : public PruebaEntorno {
protected:
    std::string lee(const std::string &f)
    {
        // Binary mode keeps each CR LF as it is, since the tests compare the file byte for byte. A
        // file that can't be opened reads as an empty string.
        std::ifstream i(f, std::ios::binary);
        std::stringstream s;
        s << i.rdbuf();
        return s.str();
    }
    plat_rect_t rect()
    {
        plat_rect_t r;
        plat_ventana_rect(s_WinProg.hWndMain, &r);
        return r;
    }
    void sistema(uint32_t orden)
    {
        // The order is sent, so it is handled at once; pasa() then runs the loop for whatever that
        // handling left in the queue.
        plat_mensaje_envia(s_WinProg.hWndMain, PLAT_WM_SYSCOMMAND, orden, 0);
        pasa();
    }
};

TEST_F(Ventana, PrimerArranqueMaximizadoYAlRestaurar640x480Centrada)
{
    arranca();
    EXPECT_TRUE(plat_ventana_maximizada(s_WinProg.hWndMain));
    sistema(PLAT_SC_RESTORE);
    EXPECT_FALSE(plat_ventana_maximizada(s_WinProg.hWndMain));
    plat_rect_t r = rect();
    int32_t w = plat_metrica_sistema(PLAT_SM_CXFULLSCREEN);
    // The full-screen height metric leaves out the title bar, so it is added back before centring.
    // With a width of 1024, the left edge would be (1024 - 640) / 2 = 192.
    int32_t h = plat_metrica_sistema(PLAT_SM_CYFULLSCREEN) + plat_metrica_sistema(PLAT_SM_CYCAPTION);
    EXPECT_EQ(r.der - r.izq, 640);
    EXPECT_EQ(r.abj - r.arr, 480);
    EXPECT_EQ(r.izq, (w - 640) / 2);
    EXPECT_EQ(r.arr, (h - 480) / 2);
}

TEST_F(Ventana, TamanyosGuardadosSeAjustanAlMinimoYALaPantalla)
{
    // the minimum is the 608 x 425 client area with the frame of a sizeable window
    plat_rect_t cli = {0, 0, 608, 425};
    // Grows the client rectangle to the outer one. Its left and top become negative, so the
    // minimum size is taken as a difference of edges and not from der and abj alone.
    plat_ventana_ajusta_rect(&cli, PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_THICKFRAME |
                                       PLAT_WS_MINIMIZEBOX | PLAT_WS_MAXIMIZEBOX, 0);
    int32_t min_cx = cli.der - cli.izq, min_cy = cli.abj - cli.arr;
    int32_t w = plat_metrica_sistema(PLAT_SM_CXFULLSCREEN);
    struct {
        // Saved size, then expected size: 100 x 50 rises to the minimum on both axes, 5000 x 600
        // is cut to the screen's width and keeps its height, and 700 x 500 stays as it is.
        int32_t cx, cy, ancho, alto;
    } casos[] = {{100, 50, min_cx, min_cy}, {5000, 600, w, 600}, {700, 500, 700, 500}};
    for (const auto &c : casos) {
        // Each case needs a fresh environment, because the placement is read at start. This first
        // TearDown pairs with the fixture's own SetUp, and the last SetUp with its final TearDown.
        TearDown();
        SetUp();
        // Must be written before arranca(), which reads it. The last argument is the maximized
        // flag.
        ASSERT_TRUE(win_graba_tamvent(10, 20, c.cx, c.cy, 0));
        arranca();
        EXPECT_FALSE(plat_ventana_maximizada(s_WinProg.hWndMain)) << c.cx;
        plat_rect_t r = rect();
        EXPECT_EQ(r.izq, 10);
        EXPECT_EQ(r.arr, 20);
        EXPECT_EQ(r.der - r.izq, c.ancho) << c.cx;
        EXPECT_EQ(r.abj - r.arr, c.alto) << c.cy;
    }
}

TEST_F(Ventana, FicheroIlegibleEsComoSiNoHubiera)
{
    // An empty file, one cut after the version, plain text, and a complete file with one
    // coordinate that is not a number: each must open maximized, as on a first start.
    for (const char *contenido : {"", "0\t; version\r\n", "basura\r\nmas\r\nnada\r\n", "0\r\n1 2 x 4\r\n0\r\n"}) {
        TearDown();
        SetUp();
        UnidadPrueba::escribe(tamvent(), contenido);
        arranca();
        EXPECT_TRUE(plat_ventana_maximizada(s_WinProg.hWndMain)) << contenido;
    }
}

TEST_F(Ventana, CerrarMaximizadaGuardaElRectanguloAnterior)
{
    ASSERT_TRUE(win_graba_tamvent(30, 40, 700, 500, 1));
    arranca();
    EXPECT_TRUE(plat_ventana_maximizada(s_WinProg.hWndMain));
    plat_ventana_destruye(s_WinProg.hWndMain);
    // The flag stays 1, but the rectangle is the one to restore to, 30 40 700 500, and not the
    // maximized window's size.
    EXPECT_EQ(lee(tamvent()), "0\t; version\r\n30\t40\t700\t500\t; x y cx cy\r\n1\t; max\r\n");
}

TEST_F(Ventana, CerrarNormalGuardaElRectanguloActualSinDejarTemporales)
{
    ASSERT_TRUE(win_graba_tamvent(30, 40, 700, 500, 0));
    arranca();
    plat_ventana_mueve(s_WinProg.hWndMain, 50, 60, 800, 600, CIERTO);
    pasa();
    plat_ventana_destruye(s_WinProg.hWndMain);
    EXPECT_EQ(lee(tamvent()), "0\t; version\r\n50\t60\t800\t600\t; x y cx cy\r\n0\t; max\r\n");
    int ficheros = 0;
    for (const auto &e : std::filesystem::directory_iterator(std::filesystem::path(tamvent()).parent_path())) {
        (void)e;
        ficheros++;
    }
    // The placement file must be alone in its directory, so a temporary left behind by the save
    // would make the count 2.
    EXPECT_EQ(ficheros, 1);
}

TEST_F(Ventana, CerrarPreguntaYTerminaSoloConSi)
{
    arranca();
    // Keys are queued before the close because the exit question takes its answer from them:
    // Escape refuses, Return accepts.
    prueba_entorno::teclas() = {PLAT_VK_ESCAPE};
    sistema(PLAT_SC_CLOSE);
    // The count rises although the answer was no, so it tells how often the question was asked,
    // not how often the program ended.
    EXPECT_EQ(prueba_entorno::salidas(), 1);
    ASSERT_NE(s_WinProg.hWndMain, nullptr);
    prueba_entorno::teclas() = {PLAT_VK_RETURN};
    plat_mensaje_publica(s_WinProg.hWndMain, WINP_MSG_CIERRA, 0, 0);
    // pasa() returns false once the loop has ended, and by then the window handle is null.
    EXPECT_FALSE(pasa());
    EXPECT_EQ(prueba_entorno::salidas(), 2);
    EXPECT_EQ(s_WinProg.hWndMain, nullptr);
}

TEST_F(Ventana, CerrarAntesDelBucleSoloPita)
{
    // Initialised by hand instead of through arranca(), so the loop has not started when
    // win_cierra() is called. It beeps once and never reaches the exit question.
    ASSERT_EQ(win_inicializa(1, "/programas/Velkent.exe"), 1);
    ent_inicializa("/usr/VELK/BRALDEN/UNIDIR", 0, 1, 1, 1, prueba_entorno::salir, 1, nullptr);
    int pitidos = plat_num_pitidos();
    win_cierra();
    EXPECT_EQ(plat_num_pitidos(), pitidos + 1);
    EXPECT_EQ(prueba_entorno::salidas(), 0);
}

// A modal dialog that posts the system close at its first event; with
// `rehusa` its close check refuses the end until the test lets it go.
static bool s_rehusa = false;
static int s_eventos = 0;
static int16_t cierre_desde_dialogo(qdlog, qevt)
{
    // Posted, not sent: the close waits in the queue until this function has returned and the
    // dialog reads its next message.
    if (++s_eventos == 1) plat_mensaje_publica(s_WinProg.hWndMain, PLAT_WM_SYSCOMMAND, PLAT_SC_CLOSE, 0);
    // A way out for the refusing case, which would otherwise never end. The result 7 tells this
    // end from a cancelled dialog, which gives 0.
    if (s_eventos == 200) {
        s_rehusa = false;
        dlg_TerminaDlog(7);
    }
    return 1;
}
// The dialog's close check: 0 refuses the end and keeps it open, 1 allows it.
static int16_t fin_dialogo(qdlog, int16_t) { return s_rehusa ? 0 : 1; }
static int16_t s_resultado = -1;
static int op_dialogo(char, int opcion, void *)
{
    // The menu also calls an option with -1 to finish it; no dialog must open then.
    if (opcion == -1) return -1;
    qdlog d = dlg_CreaDlog(100, 100, 300, 200, "Prueba", 7, 0);
    dlg_SetFuncDlog(d, cierre_desde_dialogo);
    s_resultado = dlg_EjecutaDlogFunc(d, fin_dialogo);
    dlg_LiberaDlog(d);
    return -1;
}

TEST_F(Ventana, CerrarConDialogoAbiertoLoCancelaYPregunta)
{
    static const opcion_menu_t m0[] = {{-1, MENU_TEXTO_FIJO, const_cast<char *>("Dialogo"), MENU_HABILITADA, op_dialogo},
                                       {-1, MENU_TEXTO_FIJO, nullptr, MENU_FIN, nullptr}};
    const opcion_menu_t *const m[2] = {m0, nullptr};
    arranca(m);
    s_rehusa = false;
    // The dialog posts the close only when this counter reaches 1, so it must restart from zero in
    // each test that opens it.
    s_eventos = 0;
    prueba_entorno::teclas() = {PLAT_VK_ESCAPE};   // the exit question: no
    elige(0, 0);
    pasa();
    // The close request cancels the dialog first, with result 0, and only then asks the exit
    // question. Escape answers no, so the window survives.
    EXPECT_EQ(s_resultado, 0);
    EXPECT_EQ(prueba_entorno::salidas(), 1);
    EXPECT_NE(s_WinProg.hWndMain, nullptr);
}

TEST_F(Ventana, DialogoQueNoTerminaSoloPita)
{
    static const opcion_menu_t m0[] = {{-1, MENU_TEXTO_FIJO, const_cast<char *>("Dialogo"), MENU_HABILITADA, op_dialogo},
                                       {-1, MENU_TEXTO_FIJO, nullptr, MENU_FIN, nullptr}};
    const opcion_menu_t *const m[2] = {m0, nullptr};
    arranca(m);
    s_rehusa = true;
    s_eventos = 0;
    int pitidos = plat_num_pitidos();
    elige(0, 0);
    EXPECT_EQ(s_resultado, 7);   // ended by its own event function later
    // As the dialog refused to end, the exit question was never reached; the beep is the only
    // answer to the close.
    EXPECT_EQ(prueba_entorno::salidas(), 0);
    EXPECT_GE(plat_num_pitidos(), pitidos + 1);
}

static int s_totales = 0;
static void cuenta_total(void) { s_totales++; }

TEST_F(Ventana, RedimensionarReajustaElModeloAlPintar)
{
    entx_ganchos_t g = {};
    g.ls_ventana_total = cuenta_total;
    entx_registra(&g);
    ASSERT_TRUE(win_graba_tamvent(0, 0, 800, 600, 0));
    arranca();
    // Cleared after the start, so that only calls caused by the new size are counted.
    s_totales = 0;
    plat_ventana_mueve(s_WinProg.hWndMain, 0, 0, 900, 650, CIERTO);
    EXPECT_EQ(s_totales, 0);   // not before the paint
    plat_ventana_actualiza(s_WinProg.hWndMain);
    EXPECT_EQ(s_totales, 1);
    plat_ventana_invalida(s_WinProg.hWndMain, nullptr, FALSO);
    plat_ventana_actualiza(s_WinProg.hWndMain);
    EXPECT_EQ(s_totales, 1);   // a paint without a new size keeps the view
}

TEST_F(Ventana, ElTemporizadorSoloCorreConLaVentanaActiva)
{
    arranca();
    plat_hwnd_t h = s_WinProg.hWndMain;
    EXPECT_NE(plat_temporizador_vence(h, WINP_TEMPORIZADOR), PLAT_RELOJ_NUNCA);
    uint64_t antes = plat_reloj_ms();
    plat_msg_t m;
    // With nothing else queued, the blocking read returns when the timer falls due. The exact
    // comparison below needs the clock not to have moved between arming the timer and reading
    // antes.
    ASSERT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);   // idle: the timer wakes the loop
    EXPECT_EQ(m.mensaje, static_cast<uint32_t>(PLAT_WM_TIMER));
    EXPECT_EQ(plat_reloj_ms() - antes, static_cast<uint64_t>(WINP_PERIODO));
    plat_entrada_activa(FALSO);
    // Activation changes reach the window through the loop, so the timer's state can be checked
    // only after a pass.
    pasa();
    EXPECT_EQ(plat_temporizador_vence(h, WINP_TEMPORIZADOR), PLAT_RELOJ_NUNCA);
    plat_entrada_activa(CIERTO);
    pasa();
    EXPECT_NE(plat_temporizador_vence(h, WINP_TEMPORIZADOR), PLAT_RELOJ_NUNCA);
}

TEST_F(Ventana, NombreDeClaseYTitulo)
{
    arranca();
    char t[64];
    plat_ventana_texto(s_WinProg.hWndMain, t, sizeof t);
    EXPECT_STREQ(t, "VELKENT");
    EXPECT_STREQ(s_WinProg.clase, "VELKENT");
    EXPECT_EQ(s_WinProg.estado_entorno, 4);
    EXPECT_EQ(s_WinProg.tipo_entorno, 2);
    // no menus given: both empty, the menu zone shows no option
    EXPECT_EQ(menus[0][0].selec, MENU_FIN);
    EXPECT_EQ(menus[1][0].selec, MENU_FIN);
    EXPECT_FALSE(menu_caja_opcion(menus[0], 0, nullptr, nullptr, nullptr, nullptr));
    // without DXF templates their snap button is disabled
    EXPECT_EQ(ls_estado_boton(21), 1);
}

TEST_F(Ventana, ElMarcoSeDibujaConLosSeparadores)
{
    arranca();
    // Drawing coordinates grow upwards and pixel rows downwards, so T is the row of the drawing
    // zone's top edge. With a height of 600, PANTY 30 and PANTYSIZE 500, T is 70 and the separator
    // takes rows 68 and 69.
    int16_t T = static_cast<int16_t>(d_YSIZE() - (d_PANTY() + d_PANTYSIZE()));
    EXPECT_EQ(pixel(10, T - 2), pal_Color(col_Colores.fgseparador));
    EXPECT_EQ(pixel(10, T - 1), pal_Color(col_Colores.bgseparador));
    EXPECT_EQ(pixel(d_MAPAX() - 2, d_YSIZE() / 2), pal_Color(col_Colores.fgseparador));
    ASSERT_EQ(plat_ventana_guarda_png(s_WinProg.hWndMain, "\\entorno.png"), 0);
    EXPECT_TRUE(std::filesystem::exists(unidad.en("entorno.png")));
}

/* ---------------------------------------------------------------- the order of a pass */

static std::vector<std::string> s_registro;
static void r_rf(int) { s_registro.push_back("referencias"); }
static void r_c2(int, BOOL pulsado) { s_registro.push_back(pulsado ? "teclado pulsado" : "teclado"); }
static int r_zoom(int) { s_registro.push_back("zoom"); return 0; }
// Calls with -1 are left out of the log here and in the two hooks below, so only calls with a real
// event count.
static void r_csm(int t) { if (t != -1) s_registro.push_back("anotacion"); }
static void r_origen(int t) { if (t != -1) s_registro.push_back("origen"); }
static int r_giro(int t, double *, double *, double *, double *) { if (t != -1) s_registro.push_back("giro"); return 0; }
static BOOL r_editando(void) { return CIERTO; }
static int r_opcion(char, int opcion, void *)
{
    s_registro.push_back(opcion == -1 ? "opcion fin" : "opcion");
    // Returning 0 keeps the option running, which is why a plain mouse move in a later case calls
    // it again.
    return 0;
}

TEST_F(Ventana, OrdenFijoDeUnaPasada)
{
    entx_ganchos_t g = {};
    g.rf_evento = r_rf;
    g.c2_entrada_teclado = r_c2;
    g.mm_evento_zoom = r_zoom;
    g.ls_evento_csm = r_csm;
    g.ls_opcion_origen = r_origen;
    g.ls_dos_puntos_giro = r_giro;
    g.ls_editando_csm = r_editando;
    entx_registra(&g);
    static const opcion_menu_t m0[] = {{-1, MENU_TEXTO_FIJO, const_cast<char *>("Uno"), MENU_HABILITADA, r_opcion},
                                       {-1, MENU_TEXTO_FIJO, nullptr, MENU_FIN, nullptr}};
    const opcion_menu_t *const m[2] = {m0, nullptr};
    arranca(m);
    int mx, my;
    centro_opcion(0, 0, &mx, &my);
    lsb_boton_t *b8 = lsb_boton(8, lsv_barBotones);
    int px = d_PANTX() + d_PANTXSIZE() / 2, py = d_YSIZE() - (d_PANTY() + d_PANTYSIZE() / 2);
    typedef std::vector<std::string> v;
    struct {
        const char *nombre;
        std::function<void()> prepara;
        std::function<void()> accion;
        // The cases run in this order and share state. The menu option started by the second is
        // still running in the third. Then the three modes are switched on together and taken off
        // one by one, which shows the precedence: origin before annotation, annotation before
        // turn, and each of them in place of the running option. The status line click stops the
        // pass before option and zoom.
        v esperado;
    } casos[] = {
        {"linea de estado", [] {}, [&] { clic(b8->x + 2, b8->y + 2); }, v{"referencias", "teclado"}},
        {"eleccion de menu", [] {}, [&] { clic(mx, my); }, v{"referencias", "teclado", "opcion", "zoom"}},
        {"opcion en curso", [] {}, [&] { mueve(px, py); }, v{"referencias", "teclado", "opcion", "zoom"}},
        {"modos", [] { ls_entrada_csm_on(); ls_giro_on(); ls_origen_on(); }, [&] { mueve(px + 5, py); },
         v{"referencias", "teclado", "origen", "zoom"}},
        {"anotacion", [] { ls_origen_off(); ls_entrada_csm_on(); }, [&] { mueve(px + 7, py); },
         v{"referencias", "teclado", "anotacion", "zoom"}},
        {"giro", [] { ls_entrada_csm_off(); ls_giro_on(); }, [&] { mueve(px + 9, py); },
         v{"referencias", "teclado", "giro", "zoom"}},
    };
    for (auto &c : casos) {
        c.prepara();
        // Cleared after prepara(), since switching modes may log entries of its own.
        s_registro.clear();
        c.accion();
        // the action's passes, one list a pass: the one with the event is looked for
        std::vector<v> pasadas;
        for (const auto &r : s_registro) {
            // A pass starts with "referencias", so that entry opens a new list; anything logged
            // before the first one is dropped.
            if (r == "referencias") pasadas.push_back(v{});
            if (!pasadas.empty()) pasadas.back().push_back(r);
        }
        // Whole lists are compared, so an extra, absent or reordered step fails, while other
        // passes around the event's own do no harm.
        bool esta = std::find(pasadas.begin(), pasadas.end(), c.esperado) != pasadas.end();
        EXPECT_TRUE(esta) << c.nombre;
    }
}

TEST_F(Ventana, ElGanchoDeLaAplicacionCambiaElDialogoDelBucle)
{
    arranca();
    // Static, so that the lambda can use it without a capture and its address outlives the test.
    static int otro = 0;
    ent_pon_gancho_evento([](void **dialogo, void **datos) {
        *dialogo = &otro;
        *datos = const_cast<char *>("/usr/VELK/Q8W/ENTPIL2");
    });
    // The hook is called from a pass of the loop, so an event is needed before the new dialog
    // shows.
    mueve(100, 100);
    EXPECT_EQ(win_dialogo_bucle(), &otro);
}

}   // namespace

namespace {

TEST_F(PruebaEntorno, VentanaSencillaSinEntornoCompleto)
{
    // Resets the count of message boxes, so that the zero expected at the end covers this start
    // alone.
    plat_caja_reinicia();
    ASSERT_EQ(win_inicializa(1, "C:\\HALVET\\Halvet.exe"), 1);
    // The class name is the program's file name without path or extension, in capitals: Halvet.exe
    // gives HALVET.
    EXPECT_STREQ(s_WinProg.clase, "HALVET");
    ent_inicia_graficos("/usr/VELK/BRALDEN/UNIDIR", 0, 0, 0, 0);
    EXPECT_EQ(s_WinProg.estado_entorno, 1);
    EXPECT_EQ(s_WinProg.tipo_entorno, 1);
    ASSERT_NE(s_WinProg.hWndMain, nullptr);
    EXPECT_FALSE(plat_ventana_maximizada(s_WinProg.hWndMain));
    EXPECT_EQ(d_PANTXSIZE(), d_XSIZE());   // the drawing zone takes the whole window
    EXPECT_FALSE(std::filesystem::exists(tamvent()));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);   // no check failed on the way
}

}   // namespace
