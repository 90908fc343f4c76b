// Tests of the recorder: the exact bytes of session files and records, the
// control file, the end of a session and the refusals that must come
// before anything is written.
#include "prueba_sesion_fijo.h"

#include "plat_edicion.h"
#include "plat_entrada.h"
#include "plat_reloj.h"

namespace {

using Grabacion = PruebaSesion;

const char *const SESION = "/usr/VELK/BRALDEN/S1.log";
const char *const REL = "usr/VELK/BRALDEN/S1.log";

TEST_F(Grabacion, UnaTeclaConRetardosByteAByte)
{
    plat_reloj_reinicia_virtual(1000);
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GC") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    EXPECT_EQ(ses_TipoSesion(), SES_GRABANDO);
    plat_reloj_avanza(250);
    ses_GrabaTeclaSesion(65);
    plat_reloj_avanza(40);
    EXPECT_EQ(ses_FinSesion(), 0);
    EXPECT_EQ(lee(REL), "[0000000000]"
                        "D,0\nS\t1.000000\t2.000000\t10.000000\t7.500000\t100.000000\t\n"
                        "D,250\nT\t65\t\n"
                        "F\n");
    EXPECT_FALSE(hay_control());   // a normal end deletes the control file
    EXPECT_EQ(ses_TipoSesion(), SES_NINGUNA);
}

TEST_F(Grabacion, SinRetardosNoHayRegistrosD)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ses_GrabaTeclaSesion(0);           // no key: nothing
    ses_GrabaTeclaSesion(0x4B00);      // an extended key: second code * 256
    ses_GrabaCursorSesion(12.9, -3.7, '1');
    int op = 7;
    int16_t sub = -1;
    ses_SesionMenu(&op, &sub);
    int ls = 3;
    ses_SesionLinStat(&ls);
    ses_SesionLinStat(&ls);            // unchanged: one L only
    ls = 0xffff;
    ses_SesionLinStat(&ls);
    ses_SesionCierraMain(principal, 0, 1);
    ses_SesionCierraMain(principal, 1, 0);   // not asked to record
    ses_FinSesion();
    EXPECT_EQ(lee(REL), "[0000000000]"
                        "S\t1.000000\t2.000000\t10.000000\t7.500000\t100.000000\t\n"
                        "T\t19200\t\n"
                        "R\t12\t-3\t49\t\n"
                        "M\t7\t65535\t\n"
                        "L\t3\t\n"
                        "L\t65535\t\n"
                        "C\tC\t\n"
                        "F\n");
}

TEST_F(Grabacion, DoblesConSeisCifrasOSeisDecimales)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    int16_t en = 1, xp = -4, yp = 300;
    double xm = 0.5, ym = 2, xs = -0.999999, ys = 0.000123456789;
    int zona = 1, menu = -1;
    ses_SesionVentanas(&en, &xp, &yp, &xm, &ym, &xs, &ys, &zona, &menu);
    ses_SesionVentanas(&en, &xp, &yp, &xm, &ym, &xs, &ys, &zona, &menu);   // the same: not written
    ses_FinSesion();
    std::string s = lee(REL);
    EXPECT_NE(s.find("\nV\t1\t-4\t300\t0.5\t2.000000\t-0.999999\t0.000123457\t1\t-1\t\nF\n"), std::string::npos) << s;
}

TEST_F(Grabacion, SinFicheroDeControlNadaOcurre)
{
    EXPECT_NE(ses_InicSesiones(datos_fijos), 0);
    EXPECT_EQ(ses_TipoSesion(), SES_NINGUNA);
    ses_GrabaTeclaSesion(65);
    int t = 5;
    EXPECT_EQ(ses_LeeTeclaSesion(&t), 0);
    EXPECT_EQ(t, 5);
    double x = 3, y = 4;
    char b = '1', a = '1';
    ses_LeeCursorSesion(&x, &y, &b, &a);
    EXPECT_EQ(b, '1');
    int32_t ant = 0, cont = 0;
    ses_SesionAceleraBucle(principal, &ant, &cont);
    EXPECT_EQ(cont, 0);
    EXPECT_EQ(ses_FinSesion(), 0);
    EXPECT_FALSE(existe("usr/VELK/BRALDEN/SESION1.log"));
}

TEST_F(Grabacion, RutaDemasiadoLargaSeRechazaAntesDeEscribir)
{
    std::string larga = "/usr/VELK/BRALDEN/" + std::string(238, 'A') + ".log";   // 260 characters
    ASSERT_EQ(larga.size(), 260u);
    prueba_omite(2);
    EXPECT_EQ(ses_ComienzoSesion(larga.c_str(), datos_fijos), 0);
    EXPECT_EQ(ses_TipoSesion(), SES_NINGUNA);
    EXPECT_FALSE(hay_control());
    for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/BRALDEN")))
        EXPECT_NE(e.path().extension(), ".log") << e.path();
    std::string justa = "/usr/VELK/BRALDEN/" + std::string(237, 'A') + ".log";   // 259: taken
    EXPECT_EQ(ses_ComienzoSesion(justa.c_str(), datos_fijos), 1);
    ses_FinSesion();
}

// A dialog with one button of the given client size at (10, 10).
static qdlog dialogo_con_boton(int16_t id, int16_t ancho, int16_t alto)
{
    qdlog d = dlg_CreaDlog(100, 100, 500, 400, "Prueba", 7, 0);
    d->id = id;
    dlg_NuevoItem(d, NULL, 0, 10, 10, static_cast<int16_t>(10 + ancho), static_cast<int16_t>(10 + alto), ITEM_HABILITADO,
                  "Boton", 0, _Boton, NULL, NULL);
    plat_ventana_habilita(d->hdlg, CIERTO);   // as while it runs
    return d;
}

TEST_F(Grabacion, EventosDeDialogoConSuCamino)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    qdlog d = dialogo_con_boton(41, 200, 30);
    plat_hwnd_t boton = d->primerItem->hWControl;
    plat_rect_t r;
    plat_ventana_rect(boton, &r);
    plat_msg_t m = {};
    m.hwnd = boton;
    m.mensaje = PLAT_WM_LBUTTONDOWN;
    m.wparam = 1;
    m.lparam = PLAT_HAZ_PARAM(static_cast<uint16_t>(-3), 12);   // a captured mouse left of the control
    ses_SesionDialogo(d, &m, 0, 1);
    plat_msg_t p = {};
    p.hwnd = d->hdlg;
    p.mensaje = SES_MSG_POPUP;
    p.wparam = 2;
    p.lparam = 1005;
    ses_SesionDialogo(d, &p, 0, 1);
    p.hwnd = boton;                     // the pop-up choice is recorded only for the dialog itself
    ses_SesionDialogo(d, &p, 0, 1);
    plat_msg_t t = {};
    t.hwnd = boton;
    t.mensaje = PLAT_WM_TIMER;          // not among the recorded messages
    ses_SesionDialogo(d, &t, 0, 1);
    ses_FinSesion();
    plat_rect_t rd;
    plat_ventana_rect(d->hdlg, &rd);
    char esperado[256];
    snprintf(esperado, sizeof esperado,
             "\nt\t41\t1\t%d\t513\t1\t%u\t%d\t%d\t\n"
             "t\t41\t0\t2026\t2\t1005\t%d\t%d\t\nF\n",
             plat_ventana_id(boton), (12u << 16) | 0xFFFDu, r.der - r.izq, r.abj - r.arr, rd.der - rd.izq,
             rd.abj - rd.arr);
    EXPECT_NE(lee(REL).find(esperado), std::string::npos) << lee(REL);
    dlg_LiberaDlog(d);
}

// A password typed into a masked field never reaches the session file: of
// "a", "7", space and Enter pressed there only Enter is written; the same
// keys in a plain field are all written.
TEST_F(Grabacion, LoTecleadoEnUnCampoDeContrasenyaNoSeGraba)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    qdlog d = dialogo_con_boton(42, 200, 30);
    plat_hwnd_t campo = d->primerItem->hWControl;
    const uintptr_t teclas[] = {0x41, 0x37, 0x20, PLAT_VK_RETURN};
    auto pulsa = [&] {
        for (uintptr_t vk : teclas) {
            plat_msg_t m = {};
            m.hwnd = campo;
            m.mensaje = PLAT_WM_KEYDOWN;
            m.wparam = vk;
            m.lparam = 1;
            ses_SesionDialogo(d, &m, 0, 1);
        }
    };
    pulsa();   // a plain field: every key
    plat_ventana_pon_estilo(campo, plat_ventana_estilo(campo) | PLAT_ES_PASSWORD);
    pulsa();   // masked: Enter alone
    ses_FinSesion();
    const std::string f = lee(REL);
    auto cuenta = [&](uintptr_t vk) {
        const std::string clave = "\t256\t" + std::to_string(vk) + "\t1\t";
        size_t n = 0;
        for (size_t p = f.find(clave); p != std::string::npos; p = f.find(clave, p + 1)) n++;
        return n;
    };
    EXPECT_EQ(cuenta(0x41), 1u) << f;
    EXPECT_EQ(cuenta(0x37), 1u) << f;
    EXPECT_EQ(cuenta(0x20), 1u) << f;
    EXPECT_EQ(cuenta(PLAT_VK_RETURN), 2u) << f;
    dlg_LiberaDlog(d);
}

TEST_F(Grabacion, CaminoDeMasDeNueveNivelesSeRechaza)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    qdlog d = dialogo_con_boton(3, 50, 20);
    plat_hwnd_t h = d->primerItem->hWControl;
    for (int i = 0; i < 9; i++)
        h = plat_ventana_crea(0, "STATIC", "", PLAT_WS_CHILD | PLAT_WS_VISIBLE, 0, 0, 5, 5, h, 50 + i, nullptr);
    plat_msg_t m = {};
    m.hwnd = h;   // ten levels below the dialog window
    m.mensaje = PLAT_WM_LBUTTONUP;
    fflush(nullptr);
    std::string antes = lee(REL);
    prueba_omite(4);
    ses_SesionDialogo(d, &m, 0, 1);
    fflush(nullptr);
    EXPECT_EQ(lee(REL), antes);   // nothing of the record was written
    m.hwnd = plat_ventana_padre(h);   // nine levels: recorded
    ses_SesionDialogo(d, &m, 0, 1);
    ses_FinSesion();
    EXPECT_NE(lee(REL).find("t\t3\t9\t"), std::string::npos);
    dlg_LiberaDlog(d);
}

TEST_F(Grabacion, FinEscribeFYVuelveLaCabeceraACero)
{
    escribe(REL, "[0000000031]S\t1\t2\t3\t4\t5\t\nT\t66\t\nF\n");   // a recording left by an exit at its F
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    ses_GrabaTeclaSesion(67);
    ses_FinSesion();
    EXPECT_EQ(lee(REL), "[0000000000]S\t1\t2\t3\t4\t5\t\nT\t66\t\nT\t67\t\nF\n");   // the F replaced, no new S
}

TEST_F(Grabacion, PausaNoCuentaComoRetardo)
{
    plat_reloj_reinicia_virtual(0);
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GC") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    plat_reloj_avanza(5000);
    ses_PausaEnLaGrabacion();
    plat_reloj_avanza(7);
    ses_GrabaTeclaSesion(13);
    ses_FinSesion();
    EXPECT_NE(lee(REL).find("D,7\nT\t13\t\n"), std::string::npos);
}

}  // namespace
