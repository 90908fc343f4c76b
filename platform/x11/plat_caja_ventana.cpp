// plat_caja_ventana.cpp - a message box made of a dialog window, a static
// text and push buttons, run in a modal loop of its own.
#include "plat_caja_ventana.h"

#include <cstring>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "plat_control.h"
#include "plat_dialogo.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "plat_icono.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"

static const char *const CLASE = "PlatCajaMensaje";

// One instance lives on the stack of plat_caja_en_ventana for the length of the modal loop. The
// window procedure reaches it through the window's data pointer and ends the loop through modal.
struct caja_ventana_t {
    plat_modal_t modal;
    int botones;
};

struct boton_caja_t {
    int id;
    const char *texto;
};

// The order matters: the first entry becomes the default button and is also the answer when no box
// can be shown. The list is never empty, since unknown values get the single OK button, so callers
// may read element 0 unchecked.
static std::vector<boton_caja_t> botones_de(int botones)
{
    switch (botones) {
    // The accented letter is a single byte written as a hex escape. Such an escape swallows any
    // hex digits that follow it, so text added after it needs a separate literal.
    case PLAT_MB_SINO: return {{PLAT_ID_SI, "&S\xED"}, {PLAT_ID_NO, "&No"}};
    case PLAT_MB_ANULAR_REINTENTAR_OMITIR:
        return {{PLAT_ID_ANULAR, "&Anular"}, {PLAT_ID_REINTENTAR, "&Reintentar"}, {PLAT_ID_OMITIR, "&Omitir"}};
    default: return {{PLAT_ID_OK, "Aceptar"}};
    }
}

static plat_lresult_t proc_caja(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    // Null while the window is being created and again during its destruction; commands arriving
    // then go to the default procedure.
    caja_ventana_t *c = (caja_ventana_t *)plat_ventana_datos(h);
    if (m == PLAT_WM_COMMAND && c) {
        int id = PLAT_PALABRA_BAJA(wp);
        if (id == PLAT_IDCANCEL) {   // Escape and the close box
            // With one button, cancelling counts as pressing it. With several there is no neutral
            // answer, so the request is swallowed and the box stays open.
            if (c->botones == PLAT_MB_OK) plat_modal_termina(&c->modal, PLAT_ID_OK);
            return 0;
        }
        // Only ids belonging to this box's own buttons end the loop; other commands are ignored.
        for (const boton_caja_t &b : botones_de(c->botones))
            if (b.id == id) plat_modal_termina(&c->modal, id);
        return 0;
    }
    return plat_proc_dialogo_defecto(h, m, wp, lp);
}

// Size of the text drawn in the controls' font, one line per line feed.
static void mide(const std::string &texto, int32_t *ancho, int32_t *alto)
{
    *ancho = 0;
    *alto = 0;
    // The one-pixel image is never drawn on; it only backs a context in which the font can be
    // measured.
    plat_imagen_t *img = plat_imagen_crea(1, 1, 32);
    plat_dc_t *dc = plat_dc_crea(img);
    if (dc == nullptr) {
        plat_imagen_libera(img);
        return;
    }
    plat_dc_pon_fuente(dc, plat_control_fuente());
    plat_metricas_t met;
    plat_dc_metricas(dc, &met);
    size_t i = 0;
    int lineas = 0;
    // The <= makes empty text count as one line, and a trailing line feed adds an empty one: "a\n"
    // has size 2, passes with i = 0 and i = 2, and gives two lines.
    while (i <= texto.size()) {
        size_t j = texto.find('\n', i);
        if (j == std::string::npos) j = texto.size();
        std::string linea = texto.substr(i, j - i);
        // Drops the carriage return of a CR LF pair so it doesn't add to the width.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        int32_t w = 0, h = 0;
        plat_dc_tamanyo_texto(dc, linea.c_str(), (int)linea.size(), &w, &h);
        if (w > *ancho) *ancho = w;
        lineas++;
        i = j + 1;
    }
    int32_t alto_linea = met.alto > 0 ? met.alto : 16;
    *alto = lineas * alto_linea;
    plat_dc_libera(dc);
    plat_imagen_libera(img);
}


// The system icon a box shows for its kind; NULL for none.
static plat_icono_t icono_de(int icono)
{
    switch (icono) {
    case PLAT_MB_ERROR: return plat_icono_sistema(PLAT_IDI_ERROR);
    case PLAT_MB_PREGUNTA: return plat_icono_sistema(PLAT_IDI_PREGUNTA);
    case PLAT_MB_EXCLAMACION: return plat_icono_sistema(PLAT_IDI_AVISO);
    case PLAT_MB_INFORMACION: return plat_icono_sistema(PLAT_IDI_INFORMACION);
    default: return nullptr;
    }
}

// Blocks until the box is answered and returns the id of the chosen button, or that of the first
// button if the box can't be made.
int plat_caja_en_ventana(const char *texto, const char *titulo, int botones, int icono)
{
    std::vector<boton_caja_t> lista = botones_de(botones);
    plat_clase_t cl;
    // The class is registered on first use; later calls find it already there.
    if (!plat_clase_lee(CLASE, &cl)) {
        memset(&cl, 0, sizeof cl);
        cl.nombre = CLASE;
        cl.proc = proc_caja;
        cl.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
        if (!plat_clase_registra(&cl)) return lista[0].id;
    }
    const int32_t margen = 14, ancho_boton = 88, alto_boton = 26, hueco = 8;
    std::string t = texto ? texto : "";
    int32_t tw, th;
    mide(t, &tw, &th);
    int32_t max_texto = plat_pantalla_ancho() - 80;
    if (tw > max_texto) tw = max_texto;
    plat_icono_t imagen = icono_de(icono);
    const int32_t lado_icono = 32;
    // With an icon the text starts at 14 + 32 + 14 = 60, otherwise at 14.
    int32_t xt = imagen ? margen + lado_icono + margen : margen;   // where the text starts
    if (imagen && th < lado_icono) th = lado_icono;
    // There is one gap fewer than buttons: three take 3 * 96 - 8 = 280, two take 184. With both
    // margins, two need 212, which the minimum width raises to 220.
    int32_t fila = (int32_t)lista.size() * (ancho_boton + hueco) - hueco;
    int32_t cw = xt + tw + margen;
    if (cw < fila + 2 * margen) cw = fila + 2 * margen;
    if (cw < 220) cw = 220;
    int32_t ch = margen + th + margen + alto_boton + margen;
    uint32_t estilo = PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_SYSMENU;
    plat_rect_t r = plat_rect(0, 0, cw, ch);
    // The sizes so far are for the client area; this grows the rectangle by the frame and caption,
    // so the outer size is taken from the differences of its edges.
    plat_ventana_ajusta_rect(&r, estilo, PLAT_WS_EX_DLGMODALFRAME);
    int32_t w = r.der - r.izq, h = r.abj - r.arr;
    int32_t x = (plat_pantalla_ancho() - w) / 2, y = (plat_pantalla_alto() - h) / 2;

    // Read before the box exists, because showing the box changes which window is active.
    plat_hwnd_t propietario = plat_ventana_activa_actual();
    // task-modal: the program's other windows wait for the answer
    std::vector<plat_hwnd_t> deshabilitadas;
    // Only windows that are enabled now are remembered, so one that was already disabled, say by
    // an outer box, stays so afterwards. This must run before the box is created, or the box would
    // disable itself too.
    for (plat_hwnd_t v = plat_ventana_primera_hija(nullptr); v; v = plat_ventana_siguiente(v))
        if (plat_ventana_habilitada(v)) deshabilitadas.push_back(v);
    for (plat_hwnd_t v : deshabilitadas) plat_ventana_habilita(v, FALSO);

    caja_ventana_t c;
    memset(&c, 0, sizeof c);
    c.botones = botones;
    // Stands if creation fails or the loop ends without a button being chosen.
    int respuesta = lista[0].id;
    plat_hwnd_t caja = plat_ventana_crea(PLAT_WS_EX_DLGMODALFRAME | PLAT_WS_EX_TOPMOST, CLASE,
                                         titulo ? titulo : "", estilo, x, y, w, h, propietario, 0, nullptr);
    if (caja) {
        plat_ventana_pon_datos(caja, (intptr_t)&c);
        if (imagen) {
            plat_hwnd_t e = plat_ventana_crea(0, PLAT_CLASE_ESTATICO, "",
                                              PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_SS_ICON,
                                              margen, margen, lado_icono, lado_icono, caja, -1, nullptr);
            plat_estatico_pon_icono(e, imagen);
        }
        // PLAT_SS_NOPREFIX shows an ampersand in the message as it is, while in the button
        // captions it marks the access key.
        plat_ventana_crea(0, PLAT_CLASE_ESTATICO, t.c_str(),
                          PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_SS_NOPREFIX | (imagen ? PLAT_SS_CENTERIMAGE : 0), xt,
                          margen, tw, th, caja, -1, nullptr);
        int32_t bx = (cw - fila) / 2, by = margen + th + margen;
        // Each button's control id is its answer id, which is what proc_caja compares with the
        // command it receives.
        for (size_t i = 0; i < lista.size(); i++)
            plat_ventana_crea(0, PLAT_CLASE_BOTON, lista[i].texto,
                              PLAT_WS_CHILD | PLAT_WS_VISIBLE | PLAT_WS_TABSTOP |
                                  (i == 0 ? (uint32_t)PLAT_BS_DEFPUSHBUTTON : (uint32_t)PLAT_BS_PUSHBUTTON),
                              bx + (int32_t)i * (ancho_boton + hueco), by, ancho_boton, alto_boton, caja, lista[i].id,
                              nullptr);
        plat_ventana_muestra(caja, PLAT_SW_SHOWNORMAL);
        if (plat_bucle_modal(caja, &c.modal, CIERTO) == PLAT_MODAL_TERMINADO) respuesta = (int)c.modal.resultado;
        // Detaches the stack structure first, so messages sent during destruction find no data.
        plat_ventana_pon_datos(caja, 0);
        plat_ventana_destruye(caja);
    }
    // A window may have been destroyed while the loop ran, so each handle is checked before use.
    // Enabling comes before activation so that the owner can take input again.
    for (plat_hwnd_t v : deshabilitadas)
        if (plat_ventana_valida(v)) plat_ventana_habilita(v, CIERTO);
    if (propietario && plat_ventana_valida(propietario)) plat_ventana_activa(propietario);
    return respuesta;
}
