// plat_dlgimp_ventana.cpp - the print set-up dialog made of a dialog
// window, a list box, radio buttons, an edit and push buttons, run in a
// modal loop of its own.
#include "plat_dlgimp_ventana.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plat_cajalista.h"
#include "plat_control.h"
#include "plat_dialogo.h"
#include "plat_edicion.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"

// Shows a task-modal printer set-up dialog and gives back the printer's index, the orientation and
// the number of copies. The entry function copies the caller's values into a dlgimp_t on its
// stack, creates the controls from them and runs a modal loop. The window procedure finds that
// state through the window's data pointer, and acepta reads the controls back into it before
// ending the loop. The caller's variables are written only after an accepted answer.
static const char *const CLASE = "PlatDlgImpresora";

enum { ID_LISTA = 10, ID_VERTICAL = 11, ID_HORIZONTAL = 12, ID_COPIAS = 13 };

namespace {
// A working copy of the choices, pointed to by the window's data, so it has to stay alive until
// the loop has ended.
struct dlgimp_t {
    plat_modal_t modal;
    plat_hwnd_t dialogo;
    // Index into impresoras and also the list's row, as the rows are added in array order to a
    // list without a sorting style.
    int elegida;
    // Orientation is 2 for horizontal and 1 for vertical; the copies lie between 1 and 999 once
    // acepta has run.
    int16_t orientacion, copias;
};
}  // namespace

static void acepta(dlgimp_t &d)
{
    plat_lresult_t i = plat_mensaje_envia(plat_ventana_hija_por_id(d.dialogo, ID_LISTA), PLAT_LB_GETCURSEL, 0, 0);
    if (i < 0) return;   // no printer selected: nothing to take
    d.elegida = (int)i;
    // One question is enough for the pair of radio buttons: whatever is not horizontal is taken as
    // vertical.
    d.orientacion = plat_mensaje_envia(plat_ventana_hija_por_id(d.dialogo, ID_HORIZONTAL), PLAT_BM_GETCHECK, 0, 0) ==
                            PLAT_BST_CHECKED
                        ? 2
                        : 1;
    char texto[16] = "";
    plat_ventana_texto(plat_ventana_hija_por_id(d.dialogo, ID_COPIAS), texto, sizeof texto);
    long n = strtol(texto, nullptr, 10);
    // Limited while still a long, before it is narrowed to 16 bits. An empty field reads as 0 and
    // becomes 1, and "1500" becomes 999.
    d.copias = (int16_t)(n < 1 ? 1 : n > 999 ? 999 : n);
    plat_modal_termina(&d.modal, PLAT_IDOK);
}

static plat_lresult_t proc_dlgimp(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    dlgimp_t *d = (dlgimp_t *)plat_ventana_datos(h);
    // A double click on a printer accepts like the button does. Other commands, such as those of
    // the radio buttons, go on to the default procedure, as does everything that arrives while no
    // state is attached.
    if (m == PLAT_WM_COMMAND && d) {
        int id = PLAT_PALABRA_BAJA(wp);
        if (id == PLAT_IDCANCEL) plat_modal_termina(&d->modal, PLAT_IDCANCEL);
        else if (id == PLAT_IDOK) acepta(*d);
        else if (id == ID_LISTA && PLAT_PALABRA_ALTA(wp) == PLAT_LBN_DBLCLK) acepta(*d);
        else return plat_proc_dialogo_defecto(h, m, wp, lp);
        return 0;
    }
    return plat_proc_dialogo_defecto(h, m, wp, lp);
}

BOOL plat_dlgimp_en_ventana(const char *const *impresoras, int num, int *elegida, int16_t *orientacion,
                            int16_t *copias)
{
    // The three result pointers also carry the initial values in, so none of them may be null.
    if (impresoras == nullptr || num <= 0 || elegida == nullptr || orientacion == nullptr || copias == nullptr)
        return FALSO;
    plat_clase_t cl;
    // Registered on the first call and found by name on the later ones.
    if (!plat_clase_lee(CLASE, &cl)) {
        memset(&cl, 0, sizeof cl);
        cl.nombre = CLASE;
        cl.proc = proc_dlgimp;
        cl.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
        if (!plat_clase_registra(&cl)) return FALSO;
    }
    dlgimp_t d;
    d.modal = plat_modal_t{};
    d.dialogo = nullptr;
    d.elegida = *elegida;
    d.orientacion = *orientacion;
    d.copias = *copias;

    const int32_t cw = 360, ch = 250, margen = 12;
    uint32_t estilo = PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_SYSMENU;
    // Turns the client size wanted into the outer size of the window, which is what gets centred.
    plat_rect_t r = plat_rect(0, 0, cw, ch);
    plat_ventana_ajusta_rect(&r, estilo, PLAT_WS_EX_DLGMODALFRAME);
    int32_t w = r.der - r.izq, h = r.abj - r.arr;
    int32_t x = (plat_pantalla_ancho() - w) / 2, y = (plat_pantalla_alto() - h) / 2;

    plat_hwnd_t propietario = plat_ventana_activa_actual();
    std::vector<plat_hwnd_t> deshabilitadas;   // task-modal, as a message box
    // Notes only the windows that are enabled at this moment, so that those already disabled by
    // someone else are not enabled at the end.
    for (plat_hwnd_t v = plat_ventana_primera_hija(nullptr); v; v = plat_ventana_siguiente(v))
        if (plat_ventana_habilitada(v)) deshabilitadas.push_back(v);
    for (plat_hwnd_t v : deshabilitadas) plat_ventana_habilita(v, FALSO);

    BOOL ok = FALSO;
    d.dialogo = plat_ventana_crea(PLAT_WS_EX_DLGMODALFRAME | PLAT_WS_EX_TOPMOST, CLASE, "Configurar impresi\xF3n",
                                  estilo, x, y, w, h, propietario, 0, nullptr);
    if (d.dialogo) {
        plat_hwnd_t dl = d.dialogo;
        auto hija = [&](const char *clase, const char *texto, uint32_t est, int32_t hx, int32_t hy, int32_t hw,
                        int32_t hh, int32_t id) {
            return plat_ventana_crea(0, clase, texto, PLAT_WS_CHILD | PLAT_WS_VISIBLE | est, hx, hy, hw, hh, dl, id,
                                     nullptr);
        };
        hija(PLAT_CLASE_ESTATICO, "&Impresora:", 0, margen, margen, 120, 18, -1);
        plat_hwnd_t lista = hija(PLAT_CLASE_CAJALISTA, "",
                                 PLAT_WS_TABSTOP | PLAT_WS_BORDER | PLAT_WS_VSCROLL | PLAT_LBS_NOTIFY, margen,
                                 margen + 20, cw - 2 * margen, 100, ID_LISTA);
        // A null name still gets an empty row; skipping it would shift the rows after it away from
        // their array index.
        for (int i = 0; i < num; i++)
            plat_mensaje_envia(lista, PLAT_LB_ADDSTRING, 0, (plat_lparam_t)(impresoras[i] ? impresoras[i] : ""));
        // An index outside the array, such as -1, selects the first printer.
        plat_mensaje_envia(lista, PLAT_LB_SETCURSEL, (plat_wparam_t)(d.elegida >= 0 && d.elegida < num ? d.elegida : 0),
                           0);
        // PLAT_WS_GROUP opens the radio group here. The horizontal button comes without it and so
        // belongs to the same group, which the next control with the flag closes.
        plat_hwnd_t vertical = hija(PLAT_CLASE_BOTON, "&Vertical",
                                    PLAT_WS_TABSTOP | PLAT_WS_GROUP | PLAT_BS_AUTORADIOBUTTON, margen, margen + 130,
                                    110, 18, ID_VERTICAL);
        plat_hwnd_t horizontal = hija(PLAT_CLASE_BOTON, "&Horizontal", PLAT_BS_AUTORADIOBUTTON, margen + 120,
                                      margen + 130, 110, 18, ID_HORIZONTAL);
        plat_mensaje_envia(d.orientacion == 2 ? horizontal : vertical, PLAT_BM_SETCHECK, PLAT_BST_CHECKED, 0);
        hija(PLAT_CLASE_ESTATICO, "&Copias:", PLAT_WS_GROUP, margen, margen + 160, 60, 18, -1);
        char texto[16];
        // A starting value outside 1 to 999 is shown as 1.
        snprintf(texto, sizeof texto, "%d", d.copias >= 1 && d.copias <= 999 ? d.copias : 1);
        hija(PLAT_CLASE_EDICION, texto, PLAT_WS_TABSTOP | PLAT_WS_BORDER | PLAT_ES_NUMBER, margen + 64,
             margen + 158, 60, 22, ID_COPIAS);
        hija(PLAT_CLASE_BOTON, "Aceptar", (uint32_t)PLAT_WS_TABSTOP | PLAT_WS_GROUP | PLAT_BS_DEFPUSHBUTTON,
             cw - margen - 184, ch - margen - 26, 88, 26, PLAT_IDOK);
        hija(PLAT_CLASE_BOTON, "Cancelar", (uint32_t)PLAT_WS_TABSTOP | PLAT_BS_PUSHBUTTON, cw - margen - 88,
             ch - margen - 26, 88, 26, PLAT_IDCANCEL);
        // Attached after the children exist, so that notifications sent while they are created
        // find no state.
        plat_ventana_pon_datos(dl, (intptr_t)&d);
        plat_ventana_muestra(dl, PLAT_SW_SHOWNORMAL);
        plat_ventana_pon_foco(lista);
        // Any other way out of the loop leaves the caller's three values as they were.
        if (plat_bucle_modal(dl, &d.modal, CIERTO) == PLAT_MODAL_TERMINADO && d.modal.resultado == PLAT_IDOK) {
            *elegida = d.elegida;
            *orientacion = d.orientacion;
            *copias = d.copias;
            ok = CIERTO;
        }
        // d is about to go out of scope, so the window lets go of it before it is destroyed.
        plat_ventana_pon_datos(dl, 0);
        plat_ventana_destruye(dl);
    }
    // Reached on a failed creation as well; windows destroyed during the loop are passed over.
    for (plat_hwnd_t v : deshabilitadas)
        if (plat_ventana_valida(v)) plat_ventana_habilita(v, CIERTO);
    if (propietario && plat_ventana_valida(propietario)) plat_ventana_activa(propietario);
    return ok;
}
