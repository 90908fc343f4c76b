// Tests of the replay: keys and cursor, delays on the virtual clock, the
// pacing and its stall, Escape, dialog events rescaled to the present
// window, the screen window on a window of another size, the resume offset
// and what a program's exit leaves for the next one (death tests: the
// child's exit is the program's end).
#include "prueba_sesion_fijo.h"

#include "dlginfo.h"
#include "editvent.h"
#include "escalas.h"
#include "plat_dlgcomun.h"
#include "prueba_guion.h"
#include "plat_reloj.h"

namespace {

const char *const SESION = "/usr/VELK/BRALDEN/S1.log";
const char *const REL = "usr/VELK/BRALDEN/S1.log";

// A session file with a zero header and these records.
static std::string fichero(const std::string &registros) { return "[0000000000]" + registros; }

class Reproduccion : public PruebaSesion {
protected:
    // Starts the replay of these records as the next program would.
    void reproduce(const std::string &registros, const char *modo = "RC")
    {
        escribe(REL, fichero(registros));
        escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string(modo) + SESION);
        ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
        ASSERT_EQ(ses_TipoSesion(), SES_REPRODUCIENDO);
    }
    // Takes every message waiting (dispatched, so that paints are done).
    static void vacia()
    {
        plat_msg_t m;
        for (int i = 0; i < 200 && plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_REMOVE); i++) plat_mensaje_despacha(&m);
    }
};

TEST_F(Reproduccion, TeclasYNadaDelTecladoEntreEllas)
{
    reproduce("T\t65\t\nR\t10\t20\t49\t\nT\t19200\t\nF\n", "RS");
    int t = -1;
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 1);
    EXPECT_EQ(t, 65);
    t = -1;
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 1);   // an R is next: no key, the live keyboard is not read
    EXPECT_EQ(t, 0);
    double x = 0, y = 0;
    char b = 'X', a = 'X';
    ses_LeeCursorSesion(&x, &y, &b, &a);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(b, '1');
    EXPECT_EQ(a, '1');
    ses_LeeCursorSesion(&x, &y, &b, &a);    // a T is next: no button, the position stays
    EXPECT_EQ(b, '0');
    EXPECT_EQ(a, '0');
    EXPECT_EQ(x, 10);
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 1);
    EXPECT_EQ(t, 0x4B00);
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 0);   // the F ends the session
    EXPECT_EQ(ses_TipoSesion(), SES_NINGUNA);
    EXPECT_FALSE(hay_control());
    EXPECT_EQ(lee(REL).substr(0, 12), "[0000000000]");
}

// An R record without a position (both SES_PUNTERO_QUIETO) gives its
// button and leaves the pointer where it was; the next one with a position
// moves it again.
TEST_F(Reproduccion, UnCursorSinPosicionDaSoloElBoton)
{
    reproduce("R\t-32768\t-32768\t49\t\nR\t-32768\t-32768\t48\t\nR\t7\t8\t49\t\nF\n", "RS");
    double x = 30, y = 40;
    char b = 'X', a = 'X';
    ses_LeeCursorSesion(&x, &y, &b, &a);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(b, '1');
    ses_LeeCursorSesion(&x, &y, &b, &a);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(b, '0');
    ses_LeeCursorSesion(&x, &y, &b, &a);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(b, '1');
}

TEST_F(Reproduccion, RetardosEnElRelojVirtualYSinRetardosNoEspera)
{
    const std::string r = "D,500\nT\t65\t\nD,250\nT\t66\t\nF\n";
    plat_reloj_reinicia_virtual(10000);
    reproduce(r, "RC");
    int t = 0;
    ses_LeeTeclaSesion(&t);
    EXPECT_EQ(t, 65);
    EXPECT_EQ(plat_reloj_ms(), 10500u);
    plat_reloj_avanza(100);                 // time the program spent counts toward the next delay
    ses_LeeTeclaSesion(&t);
    EXPECT_EQ(t, 66);
    EXPECT_EQ(plat_reloj_ms(), 10750u);
    ses_FinSesion();

    plat_reloj_reinicia_virtual(20000);
    reproduce(r, "RS");
    ses_LeeTeclaSesion(&t);
    ses_LeeTeclaSesion(&t);
    EXPECT_EQ(t, 66);
    EXPECT_EQ(plat_reloj_ms(), 20000u);
}

TEST_F(Reproduccion, MenuLineaDeEstadoYLecturas)
{
    reproduce(
              "M\t4\t65535\t\nL\t2\t\nV\t1\t-4\t300\t0.5\t2.000000\t-1.000000\t0.25\t1\t3\t\nF\n", "RS");
    int op = 0;
    int16_t sub = 0;
    int ls = 9;
    ses_SesionLinStat(&ls);                  // an M is next: the value stays
    EXPECT_EQ(ls, 9);
    ses_SesionMenu(&op, &sub);
    EXPECT_EQ(op, 4);
    EXPECT_EQ(sub, -1);
    ses_SesionLinStat(&ls);
    EXPECT_EQ(ls, 2);
    ls = 7;
    int16_t en = 0, xp = 0, yp = 0;
    double xm = 0, ym = 0, xs = 0, ys = 0;
    int zona = 0, menu = 0;
    ses_SesionVentanas(&en, &xp, &yp, &xm, &ym, &xs, &ys, &zona, &menu);
    EXPECT_EQ(xp, -4);
    EXPECT_EQ(yp, 300);
    EXPECT_EQ(xm, 0.5);
    EXPECT_EQ(xs, -1.0);
    EXPECT_EQ(menu, 3);
    xp = 99;
    ses_SesionLinStat(&ls);                  // the replayed value holds until the next L
    EXPECT_EQ(ls, 2);
}

TEST_F(Reproduccion, VentanaDePantallaEnUnaVentanaDeOtroTamanyo)
{
    // recorded at 50 pixels a metre; the present window is 10 m at 100 pixels a metre
    reproduce("S\t3.000000\t4.000000\t10.000000\t7.500000\t50.000000\t\nE\t1.000000\t1.000000\t2.000000\t3.000000\t\nF\n",
              "RS");
    ses_LeeSesionEscalas(datos_fijos, cambia_registrada);
    ASSERT_EQ(s_cambios().size(), 1u);
    EXPECT_DOUBLE_EQ(s_cambios()[0].first.x, 3);
    EXPECT_DOUBLE_EQ(s_cambios()[0].first.y, 4);
    EXPECT_DOUBLE_EQ(s_cambios()[0].second.x, 3 + 1000.0 / 50);   // the recorded scale holds
    EXPECT_DOUBLE_EQ(s_cambios()[0].second.y, 4 + 7.5);
    ses_LeeSesionEscalas(datos_fijos, cambia_registrada);
    ASSERT_EQ(s_cambios().size(), 2u);
    EXPECT_DOUBLE_EQ(s_cambios()[1].second.x, 3);
    EXPECT_DOUBLE_EQ(s_cambios()[1].second.y, 4);
}

// A dialog with one button of the given size at (10, 10), enabled as while it runs.
static qdlog dialogo_con_boton(int16_t id, int16_t ancho, int16_t alto)
{
    qdlog d = dlg_CreaDlog(100, 100, 600, 400, "Prueba", 7, 0);
    d->id = id;
    dlg_NuevoItem(d, NULL, 0, 10, 10, static_cast<int16_t>(10 + ancho), static_cast<int16_t>(10 + alto), ITEM_HABILITADO,
                  "Boton", 0, _Boton, NULL, NULL);
    plat_ventana_habilita(d->hdlg, CIERTO);
    return d;
}

static std::string clic(int16_t dlg, int32_t control, int x, int y, int ancho, int alto)
{
    uint32_t lp = (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x);
    return "t\t" + std::to_string(dlg) + "\t1\t" + std::to_string(control) + "\t513\t1\t" + std::to_string(lp) + "\t" +
           std::to_string(ancho) + "\t" + std::to_string(alto) + "\t\n";
}

TEST_F(Reproduccion, ClicEscaladoAlTamanyoActualDelControl)
{
    qdlog d = dialogo_con_boton(12, 300, 40);
    plat_hwnd_t b = d->primerItem->hWControl;
    plat_rect_t r;
    plat_ventana_rect(b, &r);
    int32_t id = plat_ventana_id(b);
    int alto = r.abj - r.arr;
    struct Caso {
        int x, y, ancho_g, alto_g;
        int x_esperada, y_esperada;
    } casos[] = {
        {100, 10, 200, alto, 150, 10},          // 100 of 200 pixels lands at 150 of 300
        {100, 10, 0, 0, 100, 10},               // a window of no size: the recorded position
        {-4, -2, 200, alto, -6, -2},            // a captured mouse left of and above the control
    };
    std::string registros;
    for (const Caso &c : casos) registros += clic(12, id, c.x, c.y, c.ancho_g, c.alto_g);
    reproduce(registros + "F\n", "RS");
    for (const Caso &c : casos) {
        vacia();
        ses_SesionDialogo(d, NULL, 1, 0);
        plat_msg_t m;
        ASSERT_TRUE(plat_mensaje_mira(&m, b, PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONDOWN, PLAT_PM_REMOVE));
        EXPECT_EQ(PLAT_X_PARAM(m.lparam), c.x_esperada);
        EXPECT_EQ(PLAT_Y_PARAM(m.lparam), c.y_esperada);
        plat_punto_t p = {c.x_esperada, c.y_esperada};
        plat_ventana_cliente_a_pantalla(b, &p);
        plat_punto_t cursor;
        plat_cursor_posicion(&cursor);
        if (p.x >= 0 && p.y >= 0) {
            EXPECT_EQ(cursor.x, p.x);
            EXPECT_EQ(cursor.y, p.y);
        }
    }
    dlg_LiberaDlog(d);
}

TEST_F(Reproduccion, EventoDeOtroDialogoEsperaASuDialogo)
{
    qdlog uno = dialogo_con_boton(1, 50, 20);
    qdlog dos = dialogo_con_boton(2, 50, 20);
    int32_t id = plat_ventana_id(dos->primerItem->hWControl);
    reproduce(clic(2, id, 5, 5, 50, 20) + "F\n", "RS");
    vacia();
    ses_SesionDialogo(uno, NULL, 1, 0);      // not for this dialog: it stays pending
    plat_msg_t m;
    EXPECT_FALSE(plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_NOREMOVE));
    plat_ventana_habilita(dos->hdlg, FALSO);  // a nested modal dialog disables it: nothing is replayed
    ses_SesionDialogo(dos, NULL, 1, 0);
    EXPECT_FALSE(plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_NOREMOVE));
    plat_ventana_habilita(dos->hdlg, CIERTO);
    ses_SesionDialogo(dos, NULL, 1, 0);
    EXPECT_TRUE(plat_mensaje_mira(&m, dos->primerItem->hWControl, PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONDOWN,
                                  PLAT_PM_NOREMOVE));
    dlg_LiberaDlog(uno);
    dlg_LiberaDlog(dos);
}

// What a dialog that ends by itself in a test run asks: is the next record
// its own event?  Peeking takes nothing: the event is still replayed.
TEST_F(Reproduccion, SiguienteEventoDeDialogoSeMiraSinTomarlo)
{
    EXPECT_EQ(ses_SiguienteEsDeDialogo(2), 0);   // no session
    qdlog dos = dialogo_con_boton(2, 50, 20);
    int32_t id = plat_ventana_id(dos->primerItem->hWControl);
    reproduce(clic(2, id, 5, 5, 50, 20) + "M\t3\t312\t\nF\n", "RS");
    vacia();
    EXPECT_EQ(ses_SiguienteEsDeDialogo(1), 0);
    EXPECT_EQ(ses_SiguienteEsDeDialogo(2), 1);
    EXPECT_EQ(ses_SiguienteEsDeDialogo(2), 1);
    ses_SesionDialogo(dos, NULL, 1, 0);
    plat_msg_t m;
    EXPECT_TRUE(plat_mensaje_mira(&m, dos->primerItem->hWControl, PLAT_WM_LBUTTONDOWN, PLAT_WM_LBUTTONDOWN,
                                  PLAT_PM_NOREMOVE));
    vacia();
    EXPECT_EQ(ses_SiguienteEsDeDialogo(2), 0);   // a menu record is next
    int opcion = 0;
    int16_t sub = 0;
    ses_SesionMenu(&opcion, &sub);
    EXPECT_EQ(opcion, 3);
    EXPECT_EQ(sub, 312);
    dlg_LiberaDlog(dos);
}

TEST_F(Reproduccion, CierreDelPrincipalPublica3024)
{
    reproduce("C\tC\t\nF\n", "RS");
    vacia();
    ses_SesionCierraMain(principal, 0, 0);    // not asked to replay
    plat_msg_t m;
    EXPECT_FALSE(plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_NOREMOVE));
    ses_SesionCierraMain(principal, 1, 0);
    EXPECT_TRUE(plat_mensaje_mira(&m, principal, SES_MSG_CIERRA_MAIN, SES_MSG_CIERRA_MAIN, PLAT_PM_REMOVE));
}

TEST_F(Reproduccion, PosicionDeReanudacion)
{
    const std::string registros = "T\t65\t\nT\t66\t\nF\n";   // records at 12, 18 and 24; 26 bytes
    struct Caso {
        const char *cabecera;
        int primera;
        int informes;
    } casos[] = {
        {"[0000000018]", 66, 0},   // a replay left at its second record
        {"[0000000024]", 65, 0},   // only the final F after it: from the first record
        {"[0000000005]", 65, 1},   // inside the header: reported, from the first record
        {"[0000009999]", 65, 1},   // past the end: reported, from the first record
    };
    for (const Caso &c : casos) {
        escribe(REL, c.cabecera + registros);
        plat_caja_reinicia();
        prueba_omite(4);
        ASSERT_EQ(ses_ReproducirSesion(SESION), 1);
        EXPECT_EQ(plat_caja_num_mostradas(), c.informes) << c.cabecera;
        int t = 0;
        ses_LeeTeclaSesion(&t);
        EXPECT_EQ(t, c.primera) << c.cabecera;
        ses_FinSesion();
    }
}

TEST_F(Reproduccion, UnaSesionNuevaTerminaLaAnteriorAntesDeEscribirSuControl)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", "GS/usr/VELK/BRALDEN/A.log");
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ASSERT_EQ(ses_TipoSesion(), SES_GRABANDO);
    escribe(REL, fichero("T\t65\t\nF\n"));
    plat_dlgcomun_encola(SESION, FALSO);
    ASSERT_EQ(ses_ReproducirSesion(NULL), 1);
    EXPECT_EQ(ses_TipoSesion(), SES_REPRODUCIENDO);
    EXPECT_EQ(ses_ConRetardo(), 1);
    // the new session's control file survives, so it goes on in the next program
    ASSERT_TRUE(hay_control());
    EXPECT_EQ(control().substr(0, 2), "RC");
    EXPECT_NE(control().find("S1.log"), std::string::npos);
    EXPECT_EQ(lee("usr/VELK/BRALDEN/A.log").substr(0, 12), "[0000000000]");   // the old one was ended
}

// Key records to control 1000 of dialog dlg: down and up of each key.
static std::string teclas(int16_t dlg, const std::string &vks)
{
    std::string r;
    for (unsigned char vk : vks)
        for (auto [m, lp] : {std::pair{256u, 1u}, {257u, 0xC0000001u}})
            r += "t\t" + std::to_string(dlg) + "\t1\t1000\t" + std::to_string(m) + "\t" + std::to_string(vk) + "\t" +
                 std::to_string(lp) + "\t0\t0\t\n";
    return r;
}

// The in-place edit box ends on the press of Enter; a session that holds
// the release after it (as written by hand or by a tool: the recorder, whose
// loop ends with the press, never writes it) names a dialog that is gone
// and no loop takes it: the replay drops it and goes on.  A press for a
// dialog not running waits for it.
TEST_F(Reproduccion, LaSueltaDeLaTeclaQueCerroLaCajaNoDetieneLaReproduccion)
{
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    esc_Inicializa();
    reproduce(teclas(-1, "2\xBE" "5\r") + "T\t65\t\nF\n", "RS");
    char *res = nullptr;
    ASSERT_EQ(edv_EditaTextoSinEstructura(100, 100, "3.000", 7, [](const char *) -> int16_t { return 1; }, &res), 1);
    ASSERT_NE(res, nullptr);
    EXPECT_STREQ(res, "2.5");
    int32_t anterior = 0, contador = 0;
    ses_SesionAceleraBucle(principal, &anterior, &contador);   // the main loop's pacing after the box
    int t = 0;
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 1);
    EXPECT_EQ(t, 65);
    ses_FinSesion();

    // a key press for a dialog that is not running stays pending
    reproduce("t\t9\t1\t1000\t256\t65\t1\t0\t0\t\nT\t65\t\nF\n", "RS");
    ses_SesionAceleraBucle(principal, &anterior, &contador);
    t = -1;
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 1);
    EXPECT_EQ(t, 0);   // a t record is next
}

// A value typed into the in-place box and ended with Enter, recorded, then
// replayed by the next run of the box: the same value comes back and the
// replay goes on to the record after it.
TEST_F(Reproduccion, LoTecleadoEnLaCajaSeGrabaYSeReproduce)
{
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    esc_Inicializa();
    auto valida = [](const char *) -> int16_t { return 1; };
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    {
        GuionPrueba guion;
        guion.instala(principal);
        guion.paso([] {
            for (uint16_t vk : {uint16_t('4'), uint16_t(0xBE), uint16_t('7'), uint16_t(PLAT_VK_RETURN)}) plat_entrada_tecla(vk);
        });
        char *res = nullptr;
        ASSERT_EQ(edv_EditaTextoSinEstructura(100, 100, "", 7, valida, &res), 1);
        EXPECT_STREQ(res, "4.7");
    }
    ses_GrabaTeclaSesion(65);
    ses_FinSesion();
    const std::string grabado = lee(REL);
    EXPECT_NE(grabado.find("t\t-1\t1\t1000\t256\t13\t"), std::string::npos) << grabado;

    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("RS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ses_LeeSesionEscalas(datos_fijos, cambia_registrada);   // the screen window the recording starts with
    char *res = nullptr;
    ASSERT_EQ(edv_EditaTextoSinEstructura(100, 100, "", 7, valida, &res), 1);
    EXPECT_STREQ(res, "4.7");
    int32_t anterior = 0, contador = 0;
    ses_SesionAceleraBucle(principal, &anterior, &contador);
    int t = 0;
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 1);
    EXPECT_EQ(t, 65);
}

/* ---------------------------------------------------------------- the end of a program */

TEST_F(Reproduccion, AtascoTerminaCon628YCodigo1)
{
    qdlog d = dialogo_con_boton(1, 50, 20);
    reproduce(clic(77, 1000, 1, 1, 2, 2) + "F\n", "RS");   // for a dialog that never opens
    vacia();
    int32_t anterior = 0, contador = 0;
    for (int i = 0; i < SES_VUELTAS_ATASCO - 1; i++) {
        ses_SesionDialogo(d, NULL, 1, 0);
        ses_SesionAceleraBucle(d->hdlg, &anterior, &contador);
    }
    EXPECT_EQ(contador, SES_VUELTAS_ATASCO - 2);   // the first call set the offset
    ses_SesionAceleraBucle(d->hdlg, &anterior, &contador);
    EXPECT_EQ(contador, SES_VUELTAS_ATASCO - 1);
    plat_msg_t m;
    EXPECT_TRUE(plat_mensaje_mira(&m, d->hdlg, SES_MSG_DESPIERTA, SES_MSG_DESPIERTA, PLAT_PM_NOREMOVE));
    EXPECT_EXIT(ses_SesionAceleraBucle(d->hdlg, &anterior, &contador), ::testing::ExitedWithCode(1), "no avanza");
    // the child ended the session: the control file went and the header is back at 0
    EXPECT_FALSE(hay_control());
    EXPECT_EQ(lee(REL).substr(0, 12), "[0000000000]");
    dlg_LiberaDlog(d);
}

TEST_F(Reproduccion, EscapeTerminaCon27YLaSesionSigue)
{
    int t = 0;
    reproduce("T\t65\t\nT\t66\t\nF\n", "RS");
    ses_LeeTeclaSesion(&t);
    ASSERT_EQ(t, 65);
    EXPECT_EXIT(
        {
            bk_AnyadeCaracter(27, 0);
            ses_LeeTeclaSesion(&t);
        },
        ::testing::ExitedWithCode(27), "");
    EXPECT_TRUE(hay_control());
    EXPECT_EQ(lee(REL).substr(0, 12), "[0000000018]");   // the next program goes on at the second key
    ses_Reinicia();
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ses_LeeTeclaSesion(&t);
    EXPECT_EQ(t, 66);
}

TEST_F(Reproduccion, ReproduccionInterrumpidaTrasLeerUnaLetraAdelantada)
{
    reproduce("T\t65\t\nR\t1\t2\t49\t\nT\t66\t\nF\n", "RS");
    int t = 0;
    ses_LeeTeclaSesion(&t);
    ses_LeeTeclaSesion(&t);   // reads the R's letter ahead and leaves it pending
    EXPECT_EXIT(exit(0), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(lee(REL).substr(0, 12), "[0000000018]");   // the offset of that letter
    ses_Reinicia();
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    double x = 0, y = 0;
    char b = 0, a = 0;
    ses_LeeCursorSesion(&x, &y, &b, &a);
    EXPECT_EQ(y, 2);
}

TEST_F(Reproduccion, GrabacionTerminadaPorLaSalidaSigueEnElSiguientePrograma)
{
    plat_reloj_reinicia_virtual(0);
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ses_GrabaTeclaSesion(65);
    EXPECT_EXIT(exit(3), ::testing::ExitedWithCode(3), "");
    std::string s = lee(REL);
    size_t f = s.size() - 2;
    ASSERT_EQ(s.substr(f), "F\n");
    char cabecera[16];
    snprintf(cabecera, sizeof cabecera, "[%010zu]", f);
    EXPECT_EQ(s.substr(0, 12), cabecera);   // at the final F
    EXPECT_TRUE(hay_control());
    // the next program: goes on over the F
    ses_Reinicia();
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ses_GrabaTeclaSesion(66);
    ses_FinSesion();
    s = lee(REL);
    EXPECT_EQ(s.substr(0, 12), "[0000000000]");
    EXPECT_EQ(s.substr(f), "T\t66\t\nF\n");
    // a replay of it starts at the first record
    ASSERT_EQ(ses_ReproducirSesion(SESION), 1);
    ses_LeeSesionEscalas(datos_fijos, cambia_registrada);   // the S record a new file starts with
    EXPECT_EQ(s_cambios().size(), 1u);
    int t = 0;
    ses_LeeTeclaSesion(&t);
    EXPECT_EQ(t, 65);
}

}  // namespace
