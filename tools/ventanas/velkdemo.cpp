// velkdemo - shows one dialog of the suite's window system and prints how
// it ended, so that a person can try the window system on a real screen:
//
//     VELK_VENTANAS=x11 velkdemo
//
// The dialog holds texts, a progress bar that moves on a timer, a report
// list and the Aceptar and Cancelar buttons; Enter, Escape, Tab, the mouse
// and the close box work it.  Cancelar asks first, in a message box.
//
//     VELK_VENTANAS=x11 velkdemo progreso
//
// shows instead the suite's progress window over a made-up calculation of
// some twenty seconds (its texts are the suite's catalogs: VELK_RAIZ names
// a drive that holds them, such as the build's own <build>/unidad); it prints "resultado: terminado", or "resultado:
// cancelado" when its Cancel button was pressed and confirmed.  It prints "resultado: 1" for Aceptar and
// "resultado: 2" for Cancelar (or the close box).  Headless, nobody can
// answer, so it answers itself with Enter.
#include <cstdio>
#include <cstring>

#include "plat_caja.h"
#include "plat_control.h"
#include "plat_dialogo.h"
#include "plat_entrada.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "plat_ventanas.h"
#include "progreso.h"
#include "velkconf.h"

static plat_modal_t s_modal;
static plat_hwnd_t s_barra;

enum { ID_LISTA = 103, ID_BARRA = 102, TEMPORIZADOR = 1 };

static plat_lresult_t proc_demo(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    switch (m) {
    case PLAT_WM_COMMAND: {
        uint16_t id = PLAT_PALABRA_BAJA(wp);
        if (id == PLAT_IDCANCEL &&
            plat_caja_mensaje("Los datos no se guardaran.\n\xBF" "Cerrar la ventana?", "VELK", PLAT_MB_SINO,
                              PLAT_MB_PREGUNTA) != PLAT_ID_SI)
            return 0;
        if (id == PLAT_IDOK || id == PLAT_IDCANCEL) {
            plat_modal_termina(&s_modal, id);
            return 0;
        }
        break;
    }
    case PLAT_WM_TIMER:
        if (wp == TEMPORIZADOR) {
            if (plat_barra_posicion(s_barra) >= 100) plat_barra_pon_posicion(s_barra, 0);
            else plat_barra_avanza(s_barra, 5);
            return 0;
        }
        break;
    default:
        break;
    }
    return plat_proc_dialogo_defecto(h, m, wp, lp);
}

static plat_hwnd_t crea_dialogo(void)
{
    plat_clase_t c;
    memset(&c, 0, sizeof c);
    c.nombre = "VelkDemo";
    c.proc = proc_demo;
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    if (!plat_clase_registra(&c)) return nullptr;
    plat_hwnd_t d = plat_ventana_crea(0, "VelkDemo", "VELK - ventana de prueba",
                                      PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_SYSMENU, 292, 204, 440, 360,
                                      nullptr, 0, nullptr);
    if (d == nullptr) return nullptr;
    auto hija = [&](const char *clase, const char *texto, uint32_t estilo, int32_t x, int32_t y, int32_t w,
                    int32_t h, int32_t id) {
        return plat_ventana_crea(0, clase, texto, PLAT_WS_CHILD | PLAT_WS_VISIBLE | estilo, x, y, w, h, d, id,
                                 nullptr);
    };
    hija(PLAT_CLASE_ESTATICO, "Obra:", 0, 12, 12, 60, 18, 100);
    hija(PLAT_CLASE_ESTATICO, "Edificio Norte, 7 plantas", PLAT_SS_SUNKEN, 76, 10, 340, 22, 101);
    hija(PLAT_CLASE_ESTATICO, "Progreso del calculo:", 0, 12, 44, 200, 18, 104);
    s_barra = hija(PLAT_CLASE_BARRA, "", 0, 12, 64, 404, 18, ID_BARRA);
    plat_barra_pon_rango(s_barra, 0, 100);
    plat_hwnd_t lista = hija(PLAT_CLASE_LISTA, "", PLAT_WS_TABSTOP, 12, 94, 404, 180, ID_LISTA);
    plat_lista_inserta_columna(lista, 0, "Planta", 160);
    plat_lista_inserta_columna(lista, 1, "Cota (m)", 100);
    static const char *plantas[][2] = {{"Cimentacion", "-1,50"}, {"Planta baja", "0,00"}, {"Planta 1", "3,20"},
                                       {"Planta 2", "6,40"},     {"Cubierta", "9,60"}};
    for (int i = 0; i < 5; i++) {
        plat_lista_inserta_elemento(lista, i, plantas[i][0], -1);
        plat_lista_pon_texto(lista, i, 1, plantas[i][1]);
    }
    hija(PLAT_CLASE_BOTON, "&Aceptar", (uint32_t)PLAT_WS_TABSTOP | PLAT_BS_DEFPUSHBUTTON, 228, 290, 90, 28,
         PLAT_IDOK);
    hija(PLAT_CLASE_BOTON, "&Cancelar", PLAT_WS_TABSTOP, 326, 290, 90, 28, PLAT_IDCANCEL);
    return d;
}

// The progress window over a made-up calculation: one plan a second, its
// steps on the bar.
static int progreso(void)
{
    progreso_t *p = prg_crea_grande(nullptr, nullptr, "VELK - calculo de la obra");
    if (p == nullptr) {
        fprintf(stderr, "velkdemo: no se pudo crear la ventana de progreso\n");
        return 1;
    }
    static const char *plantas[] = {"Cimentacion", "Planta baja", "Planta 1", "Planta 2", "Planta 3",
                                    "Planta 4",    "Planta 5",    "Planta 6", "Planta 7", "Cubierta"};
    const int pasos = 20;
    prg_pon_rango(p, 0, 10 * pasos);
    prg_muestra_barra(p, CIERTO);
    for (int i = 0; i < 10; i++) {
        prg_incidencia(p, FALSO, CIERTO, 1, "Calculando %s", plantas[i]);
        for (int j = 1; j <= pasos; j++) {
            prg_mensaje_temporal(p, "%s: paso %d de %d", plantas[i], j, pasos);
            prg_pon_avance(p, i * pasos + j);
            plat_reloj_duerme(100);
            if (prg_cancelado(&p)) {
                printf("resultado: cancelado\n");
                return 0;
            }
        }
    }
    prg_incidencia(p, FALSO, CIERTO, 1, "Calculo terminado");
    plat_reloj_duerme(1000);
    prg_fin(p);
    printf("resultado: terminado\n");
    return 0;
}

int main(int argc, char **argv)
{
    const char *sistema = plat_ventanas_inicia();
    if (argc > 1 && strcmp(argv[1], "progreso") == 0) {
        if (strcmp(sistema, "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
        conf_lee_internacional(NULL);   // the window's texts come in the settings' language
        int r = progreso();
        plat_ventanas_termina();
        return r;
    }
    plat_hwnd_t d = crea_dialogo();
    if (d == nullptr) {
        fprintf(stderr, "velkdemo: no se pudo crear el dialogo\n");
        return 1;
    }
    plat_ventana_muestra(d, PLAT_SW_SHOW);
    plat_temporizador_pon(d, TEMPORIZADOR, 200);
    if (strcmp(sistema, "headless") == 0) {
        plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
        plat_entrada_pausa(1000);
        plat_entrada_tecla(PLAT_VK_RETURN);
    }
    int r = plat_bucle_modal(d, &s_modal, CIERTO);
    printf("resultado: %ld\n", r == PLAT_MODAL_TERMINADO ? (long)s_modal.resultado : -1L);
    plat_ventana_destruye(d);
    plat_ventanas_termina();
    return r == PLAT_MODAL_TERMINADO ? 0 : 1;
}
