// velkses - a small program of the suite's shape, to record and replay
// sessions across processes in tests:
//
//     VELK_RAIZ=<drive> VELK_VENTANAS=headless velkses [ANCHOxALTO]
//
// It opens a main window of that client size (800x600 when left out),
// starts what the session control file says and runs the main loop.  Every
// pass reads the screen window, the pointer and a key through the session
// recorder, as the environment's event function does, and writes what it
// got to the transcript \SESIONES\DATOS\SALIDA.TXT (one line an event):
//
//     clic X Y          a press of the first button: the model point
//     tecla N           a key; 'D' runs dialog 1 of the DEMO set and writes
//                       "dialogo R" and its values, 'P' writes the main
//                       window to \SESIONES\DATOS\CAPTURAn.PNG, 'Q' ends
//                       the program with exit code 5
//     menu OP SUB       a menu choice replayed
//     fin               the main window closed (a replayed closing)
//
// A click also marks its pixel in the main window, so a snapshot shows
// where the clicks landed.  The screen window is 0,0 to 8,6 metres, fitted
// to the window.  Exit code 0 after the main window closed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bkteclado.h"
#include "bucledlg.h"
#include "cursores.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "escalas.h"
#include "fuentes.h"
#include "plat_dibujo.h"
#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "plat_ventanas.h"
#include "punto.h"
#include "recurgen.h"
#include "sesenlace.h"
#include "sesion.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "zonas.h"

#define SALIDA "\\SESIONES\\DATOS\\SALIDA.TXT"

static plat_hwnd_t s_principal = nullptr;
static int s_capturas = 0;

static void anota(const char *formato, ...)
{
    vdir_crea_directorios_de_fichero(SALIDA);
    FILE *f = lc_fopen(SALIDA, "ab", "velkses", __LINE__);
    va_list ap;
    va_start(ap, formato);
    char t[512];
    vsnprintf(t, sizeof t, formato, ap);
    va_end(ap);
    lc_fwrite(t, 1, strlen(t), f, "velkses", __LINE__);
    lc_fwrite("\n", 1, 1, f, "velkses", __LINE__);
    lc_fclose(f);
}

static plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    if (m == SES_MSG_CIERRA_MAIN || m == PLAT_WM_CLOSE) {
        anota("fin");
        plat_ventana_destruye(h);
        return 0;
    }
    if (m == PLAT_WM_DESTROY) {
        plat_mensaje_publica_salida(0);
        return 0;
    }
    return plat_proc_defecto(h, m, w, l);
}

static void marca(int32_t x, int32_t y)
{
    plat_dc_t *dc = plat_ventana_dc(s_principal);
    if (dc == nullptr) return;
    plat_rect_t r = {x - 2, y - 2, x + 3, y + 3};
    plat_dc_invierte_rect(dc, &r);
    plat_ventana_libera_dc(s_principal, dc);
}

static void dialogo_demo(void)
{
    qdlog d = res_LeeDialogo("/usr/VELK/BRALDEN/DEMO", 1, res_IdiomaActual());
    if (d == nullptr) {
        anota("dialogo falta");
        return;
    }
    int16_t r = dlg_EjecutaDlog(d);
    anota("dialogo %d", r);
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->tipo == _EditText) anota("texto %d %s", it->id, it->text != nullptr ? it->text : "");
        if (it->tipo == _CajaChequeo || it->tipo == _RadioBoton) anota("marca %d %d", it->id, dlg_ItemMarcado(it) ? 1 : 0);
    }
    dlg_LiberaDlog(d);
}

static void datos(punto_t *o, double *ancho, double *alto, double *escala) { esc_DatosPantalla(o, ancho, alto, escala); }
static void cambia(const punto_t *p1, const punto_t *p2) { esc_CambiaVentanaPantalla(p1, p2); }

// One pass of the main loop: what the environment's event function reads.
static int16_t paso(void *, void *)
{
    ses_LeeSesionEscalas(datos, cambia);
    cur_LeePuntero();
    if (cur_BotonPuntero() == '1') {
        double x = 0, y = 0;
        cur_PosicionPuntero(&x, &y);
        int32_t px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
        double mx = x, my = y;
        esc_PixelsAPunto(&mx, &my);
        anota("clic %.2f %.2f", mx, my);
        marca(px, d_YSIZE() - 1 - py);
    }
    int op = -1;
    int16_t sub = 0;
    ses_SesionMenu(&op, &sub);
    if (op >= 0) anota("menu %d %d", op, sub);
    int t = cur_LeeTecla();
    if (t != 0) {
        anota("tecla %d", t);
        if (t == 'D') dialogo_demo();
        if (t == 'P') {
            char ruta[64];
            snprintf(ruta, sizeof ruta, "\\SESIONES\\DATOS\\CAPTURA%d.PNG", ++s_capturas);
            plat_ventana_guarda_png(s_principal, ruta);
        }
        if (t == 'Q') exit(5);
    }
    return 1;
}

int main(int argc, char **argv)
{
    int ancho = 800, alto = 600;
    if (argc > 1 && sscanf(argv[1], "%dx%d", &ancho, &alto) != 2) return 2;
    plat_ventanas_inicia();
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    conf_lee_internacional(NULL);
    dlg_InstalaFuncionesError();
    plat_clase_t c = {};
    c.nombre = "VelkSesPrincipal";
    c.proc = proc_principal;
    plat_clase_registra(&c);
    s_principal = plat_ventana_crea(0, "VelkSesPrincipal", "VELK", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, ancho, alto,
                                    nullptr, 0, nullptr);
    bucle_SetVentanaPrincipal(s_principal);
    d_DefineTamanyo(static_cast<int16_t>(ancho), static_cast<int16_t>(alto));
    d_DefineZonas(1, nullptr);
    dlg_InicDialogos();
    pal_CreaCache();
    fnt_CreaFuentesVentana(s_principal);
    esc_Inicializa();
    punto_t o = {0, 0}, e = {8, 6}, o2, e2;
    esc_AjustaVentana(&o, &e, &o2, &e2, 0);
    esc_CambiaVentanaPantalla(&o2, &e2);

    ses_ConectaDialogos(datos, cambia);
    ses_InicSesiones(datos);
    bucle_Principal(nullptr, nullptr, paso);   // a session still running goes on in the next program
    plat_ventanas_termina();
    return 0;
}
