// ayuda.cpp - help tips of items and list cells, help files.
#define MODULO_FUENTE "dlghelp (DIALOGOS)"   // the texts and the window; "help" below

#include "ayuda.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "plat_ayuda.h"
#include "plat_reloj.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

namespace {
// Shows one help window at a time, for the items of a dialog or for the cells of a list, and
// builds the names of the help files. For a dialog, hlp_AyudaDlog prepares the wrapped texts and
// puts func_ayuda in front of the dialog's own function, where it watches which item lies under
// the pointer. For lists, hlp_AyudaCelda is told the cell directly. Both wait for the same delay
// and share the window and the arrival time. hlp_LiberaAyuda undoes the installation and frees the
// texts.
struct elemento_t {
    char *texto;
    int16_t id;
};
// Hangs from the dialog's ayuda field. It owns its texts, and it keeps the dialog's own function
// and the caller's closing function, which the help functions stand in for.
struct registro_t {
    std::vector<elemento_t> textos;
    dlg_func_t func;
    dlg_func_fin_t funcFin;
};
}   // namespace

static plat_hwnd_t m_VentanaHelp = NULL;
// The item with help under the pointer at the last event, or NULL for none. Closing the window
// clears it, so the next event starts the watch afresh.
static qitem s_itemAnterior = NULL;
static uint64_t s_llegada = 0;
// The last cell reported by a list, -1 for none. It is kept while the delay runs and after the
// window closes.
static int16_t s_lin = -1, s_col = -1;
static int32_t s_retardo = 0;   // 0: not read yet

// Whole seconds make the delay coarse: an arrival at 1.9 s counts as 1, so a delay of 1 has
// already passed at 2.0 s.
static uint64_t segundos(void) { return plat_reloj_ms() / 1000; }

int32_t hlp_Retardo(void)
{
    if (s_retardo == 0) {
        const char *t = getenv("TIEMPO");
        // A missing, unreadable or smaller value gives 1. The result is therefore never 0, which
        // marks the value as not read yet.
        long v = t != NULL ? strtol(t, NULL, 10) : 1;
        s_retardo = v >= 1 ? static_cast<int32_t>(v) : 1;
    }
    return s_retardo;
}

static BOOL retardo_pasado(void) { return segundos() - s_llegada >= static_cast<uint64_t>(hlp_Retardo()); }

/* ---------------------------------------------------------------- texts */

char *hlp_PartirTexto(const char *texto)
{
    ASERTO_TEXTO(texto != NULL, "msgTxt != NULL");
    if (texto == NULL) return cad_duplica("");
    std::string r, linea;
    size_t n = strlen(texto);
    for (size_t i = 0; i < n; i++) {
        char c = texto[i];
        if (c == '\n') {
            r += linea + '\n';
            linea.clear();
            continue;
        }
        linea += c;
        // Breaks a line once it is one character over the limit, unless the text ends there. With
        // a limit of 10, "hello brave world" reaches "hello brave", goes back to the blank, emits
        // "hello" and carries "brave" over to the next line.
        if (linea.size() > HLP_ANCHO_LINEA && i + 1 < n) {
            // back from the last character for a blank, ';', '.' or ','
            size_t k = linea.size();
            while (k > 0 && strchr(" ;.,", linea[k - 1]) == NULL) k--;
            std::string resto;
            if (k == 0) {
                // a word with no break: cut at the limit
                resto = linea.substr(HLP_ANCHO_LINEA);
                linea.resize(HLP_ANCHO_LINEA);
            } else {
                resto = linea.substr(k);
                // A blank at the break is dropped, while ';', '.' and ',' stay at the end of the
                // line.
                linea.resize(linea[k - 1] == ' ' ? k - 1 : k);
            }
            r += linea + '\n';
            linea = resto;
        }
    }
    r += linea;
    return cad_duplica(r.c_str());
}

char *hlp_TextoAyuda(uint16_t numTexto, BOOL entorno, const char *extra)
{
    // The flag chooses between the texts of the environment and the current ones. A missing text
    // counts as empty, and extra is still added after a blank.
    char *t = entorno ? msg_copia_texto_entorno(numTexto, 0) : msg_copia_texto_actual(numTexto, 0);
    std::string s = t != NULL ? t : "";
    if (t != NULL) cad_libera(t);
    if (extra != NULL) s += std::string(" ") + extra;
    return hlp_PartirTexto(s.c_str());
}

void hlp_MedidaTexto(const char *texto, int16_t *ancho, int16_t *alto)
{
    // "ab\ncde" measures 4 wide and 2 high, because the newline adds one to the second line. An
    // empty text is 0 wide and 1 high.
    int16_t lineas = 1, maximo = 0, actual = 0;
    for (const char *p = texto != NULL ? texto : ""; *p; p++) {
        if (*p == '\n') {
            if (actual > maximo) maximo = actual;
            lineas++;
            actual = 1;   // the newline counts on the next line
        } else {
            actual++;
        }
    }
    if (actual > maximo) maximo = actual;
    if (ancho != NULL) *ancho = maximo;
    if (alto != NULL) *alto = lineas;
}

// The lines that fit the drawing zone, at most.
static std::string lineas_que_caben(const char *texto)
{
    std::string t = texto != NULL ? texto : "";
    // Falls back to a height of 16 when no font is set, and to one line when the zone has no size.
    // A zone of 481 with a font of 16 gives 480 / 16 = 30 lines.
    int16_t fy = d_FONTY() > 0 ? d_FONTY() : 16;
    int16_t maximo = static_cast<int16_t>(d_PANTYSIZE() > 0 ? (d_PANTYSIZE() - 1) / fy : 1);
    if (maximo < 1) maximo = 1;
    size_t p = 0;
    for (int16_t k = 0; k < maximo; k++) {
        size_t q = t.find('\n', p);
        if (q == std::string::npos) return t;
        if (k == maximo - 1) return t.substr(0, q);
        p = q + 1;
    }
    return t;
}

/* ---------------------------------------------------------------- the window */

BOOL hlp_HayVentanaAyuda(void) { return m_VentanaHelp != NULL; }
plat_hwnd_t hlp_VentanaAyuda(void) { return m_VentanaHelp; }

// Also clears the remembered item when no window is open. The cell is kept, and hlp_OlvidaCelda is
// the one that forgets it.
void hlp_CierraVentanaAyuda(void)
{
    if (m_VentanaHelp != NULL) plat_ventana_destruye(m_VentanaHelp);
    m_VentanaHelp = NULL;
    s_itemAnterior = NULL;
}

void hlp_OlvidaCelda(void)
{
    s_lin = s_col = -1;
    hlp_CierraVentanaAyuda();
}

static void registra_clase(void)
{
    plat_clase_t c;
    // A class can be registered once, so a call that finds it does nothing.
    if (plat_clase_lee("DLG_HELP_CLASS", &c)) return;
    memset(&c, 0, sizeof c);
    c.nombre = "DLG_HELP_CLASS";
    c.proc = plat_proc_defecto;
    plat_clase_registra(&c);
}

void hlp_MuestraAyuda(qdlog qdlog, uint32_t posicion, const char *texto)
{
    // An open window has to be closed by the caller first, otherwise its handle would be lost.
    ASERTO(m_VentanaHelp == NULL);
    if (m_VentanaHelp != NULL || texto == NULL) return;
    std::string t = lineas_que_caben(texto);   // a longer text keeps the lines that fit
    int16_t ancho, alto;
    hlp_MedidaTexto(t.c_str(), &ancho, &alto);
    int16_t desp = d_XSIZE() < 1024 || d_YSIZE() < 768 ? 16 : 24;
    // The position packs x in the low word and y in the high one, both signed and relative to the
    // owner's client area. The offset keeps the window clear of the pointer.
    plat_punto_t p = {static_cast<int16_t>(PLAT_PALABRA_BAJA(posicion)) + desp,
                      static_cast<int16_t>(PLAT_PALABRA_ALTA(posicion)) + desp};
    plat_hwnd_t propietario = qdlog != NULL && qdlog->hdlg != NULL ? qdlog->hdlg : bucle_GetVentanaPrincipal();
    if (propietario != NULL) plat_ventana_cliente_a_pantalla(propietario, &p);
    int32_t w = ancho * d_FONTX(), h = alto * d_FONTY();
    int32_t sw = plat_pantalla_ancho(), sh = plat_pantalla_alto();
    // Pushes the window back inside the right edge: on a screen 1024 wide, a text 300 wide at 900
    // moves to 714. If it is wider than the screen the result is negative and the next test sets
    // it to 10, so the start of the text stays visible.
    if (p.x + w > sw) p.x = sw - 10 - w;
    if (p.x < 0) p.x = 10;
    if (p.y + h > sh) p.y = sh - 10 - h;
    if (p.y < 0) p.y = 10;
    registra_clase();
    m_VentanaHelp = plat_ventana_crea(0, "DLG_HELP_CLASS", "", PLAT_WS_POPUP | PLAT_WS_DISABLED | PLAT_WS_BORDER, p.x - 4,
                                      p.y - 4, w + 8, h + 8, propietario, 0, NULL);
    ASERTO_TEXTO(m_VentanaHelp != NULL, "(hDlg) != NULL");
    if (m_VentanaHelp == NULL) return;
    plat_rect_t cli;
    plat_ventana_rect_cliente(m_VentanaHelp, &cli);
    // The conversion works in place, so it is given a copy of its own.
    char *ansi = cad_duplica(t.c_str());
    cad_oem_a_ansi(ansi, 1);
    plat_hwnd_t st = plat_ventana_crea(0, "STATIC", ansi, PLAT_WS_CHILD | PLAT_WS_VISIBLE, 4, 4, cli.der - cli.izq,
                                       cli.abj - cli.arr, m_VentanaHelp, 0, NULL);
    cad_libera(ansi);
    ASERTO(st != NULL);   // "hStatic != NULL"
    // Shown without being activated, so the focus and the keyboard stay with the dialog.
    plat_ventana_muestra(m_VentanaHelp, PLAT_SW_SHOWNOACTIVATE);
}

// Meant to be called repeatedly while the pointer is over a list. A new cell starts the delay, and
// a later call for the same cell opens the window once it has passed. With a window already open,
// a move to another cell swaps the text at once. A NULL text means no cell, and both indices must
// then be -1.
void hlp_AyudaCelda(qdlog qdlog, uint32_t posicion, const char *texto, int16_t lin, int16_t col)
{
    if (texto == NULL) {
        ASERTO(lin == (short)-1);
        ASERTO(col == (short)-1);
        hlp_OlvidaCelda();
        return;
    }
    if (m_VentanaHelp != NULL) {
        if (lin == s_lin && col == s_col) return;
        hlp_CierraVentanaAyuda();
        // Closing the window does not touch the cell, so the new one is stored here. Without it
        // the next call would close and open the window again.
        s_lin = lin;
        s_col = col;
        hlp_MuestraAyuda(qdlog, posicion, texto);
        return;
    }
    if (lin != s_lin || col != s_col) {
        s_lin = lin;
        s_col = col;
        s_llegada = segundos();
    } else if (retardo_pasado()) {
        hlp_MuestraAyuda(qdlog, posicion, texto);
    }
}

/* ---------------------------------------------------------------- help of a dialog */

#undef MODULO_FUENTE
#define MODULO_FUENTE "help (DIALOGOS)"   // a dialog's help and the help files

static registro_t *registro(qdlog q) { return q != NULL ? static_cast<registro_t *>(q->ayuda) : NULL; }

static const elemento_t *elemento(registro_t *r, int16_t id)
{
    if (r == NULL) return NULL;
    // The first entry with the id wins if there are duplicates. The pointer leads into the vector,
    // so it must not be kept across an insertion.
    for (const auto &e : r->textos)
        if (e.id == id) return &e;
    return NULL;
}

static qitem item_bajo(qdlog q, registro_t *r, uint32_t pos)
{
    int16_t x = static_cast<int16_t>(PLAT_PALABRA_BAJA(pos)), y = static_cast<int16_t>(PLAT_PALABRA_ALTA(pos));
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente) {
        if (it->hWControl != NULL && !plat_ventana_visible(it->hWControl)) continue;
        const rect16_t &rc = it->ritem;
        // The edges do not count as inside. Items without a help text are passed over, so one
        // lying beneath can still be found.
        if (x > rc.left && x < rc.right && y > rc.top && y < rc.bottom && elemento(r, it->id) != NULL) return it;
    }
    return NULL;
}

// Runs the dialog's own function and then follows the pointer. Staying on an item until the delay
// passes opens its text, and moving to another closes the window and restarts the delay. The own
// function's answer is returned except when Escape closes the window.
static int16_t func_ayuda(qdlog q, qevt e)
{
    registro_t *r = registro(q);
    qitem it = item_bajo(q, r, e->posicion);
    int16_t respuesta = r != NULL && r->func != NULL ? r->func(q, e) : 1;
    if (s_itemAnterior == NULL) {
        s_itemAnterior = it;
        if (it != NULL) s_llegada = segundos();
        return respuesta;
    }
    if (e->tipo == _EVT_KEYB && e->tecla == 27 && m_VentanaHelp != NULL) {
        hlp_CierraVentanaAyuda();
        s_llegada = segundos();
        return 0;   // Escape only closed the tip
    }
    BOOL puntoYComa = e->tipo == _EVT_KEYB && e->tecla == ';';
    if (it == s_itemAnterior || puntoYComa) {
        if (m_VentanaHelp != NULL) return respuesta;
        // The ';' key opens the text without waiting for the delay.
        if (retardo_pasado() || puntoYComa) {
            const elemento_t *el = elemento(r, s_itemAnterior->id);
            if (el != NULL) hlp_MuestraAyuda(q, e->posicion, el->texto);
            s_llegada = segundos();
        }
    } else {
        if (m_VentanaHelp != NULL) hlp_CierraVentanaAyuda();
        if (it != NULL) s_llegada = segundos();
    }
    s_itemAnterior = it;
    return respuesta;
}

void hlp_AyudaDlog(qdlog qdlog, const hlp_par_t *pares, int16_t n, const char *fichTxt)
{
    ASERTO_PUNTERO(fichTxt);
    ASERTO_PUNTERO(qdlog);
    if (qdlog == NULL || fichTxt == NULL) return;
    // Removing any earlier help first also restores the dialog's own function. Without that,
    // func_ayuda would be stored as the function to call and would call itself without end.
    hlp_LiberaAyuda(qdlog);
    registro_t *r = new registro_t{};
    for (int16_t k = 0; k < n && pares != NULL; k++) {
        char *t = msg_copia_texto(fichTxt, static_cast<uint16_t>(pares[k].numTexto), 0);
        char *partido = hlp_PartirTexto(t != NULL ? t : "");
        if (t != NULL) cad_libera(t);
        r->textos.push_back(elemento_t{partido, pares[k].id});
    }
    r->func = qdlog->func;
    qdlog->ayuda = r;
    dlg_SetFuncDlog(qdlog, func_ayuda);
}

void hlp_AyudaDlogDatos(qdlog qdlog, const hlp_par_t *pares, int16_t n, void *datosExtra, const char *fichTxt)
{
    dlg_SetDatosExtraDlog(qdlog, datosExtra);
    hlp_AyudaDlog(qdlog, pares, n, fichTxt);
}

void *hlp_GetDatosDlog(qdlog qdlog) { return qdlog != NULL ? qdlog->datosExtra : NULL; }

static int16_t fin_ayuda(qdlog q, int16_t resultado)
{
    // The window goes before the caller's closing function runs. With no such function the answer
    // is 1.
    hlp_CierraVentanaAyuda();
    registro_t *r = registro(q);
    return r != NULL && r->funcFin != NULL ? r->funcFin(q, resultado) : 1;
}

int16_t hlp_EjecutaDlogAyuda(qdlog qdlog, dlg_func_fin_t funcFin)
{
    // The closing function is kept in the help record, so hlp_AyudaDlog must have been called
    // before. Without a record it is not stored and fin_ayuda answers 1.
    if (registro(qdlog) != NULL) registro(qdlog)->funcFin = funcFin;
    return dlg_EjecutaDlogFunc(qdlog, fin_ayuda);
}

int16_t hlp_EjecutaDlogAyudaSinCentrar(qdlog qdlog, dlg_func_fin_t funcFin)
{
    if (registro(qdlog) != NULL) registro(qdlog)->funcFin = funcFin;
    return dlg_EjecutaDlogFuncSinCentrar(qdlog, fin_ayuda);
}

void hlp_LiberaAyuda(qdlog qdlog)
{
    registro_t *r = registro(qdlog);
    if (r == NULL) return;
    for (auto &e : r->textos) cad_libera(e.texto);
    // Puts the own function back only while func_ayuda is still installed, so one set later by the
    // caller is not overwritten.
    if (qdlog->func == func_ayuda) dlg_SetFuncDlog(qdlog, r->func);
    delete r;
    qdlog->ayuda = NULL;
}

// Replaces the text of an item that already has one. An id without an entry is asserted and
// ignored, not added.
void hlp_SetTextoAyudaItem(qdlog qdlog, int16_t id, const char *texto)
{
    registro_t *r = registro(qdlog);
    elemento_t *e = r != NULL ? const_cast<elemento_t *>(elemento(r, id)) : NULL;
    ASERTO(e != NULL);   // "i < numElem"
    if (e == NULL) return;
    cad_libera(e->texto);
    e->texto = hlp_PartirTexto(texto != NULL ? texto : "");
}

void hlp_SetAyudaItem(qdlog qdlog, int16_t id, uint16_t numTexto)
{
    char *t = msg_copia_texto_actual(numTexto, 0);
    hlp_SetTextoAyudaItem(qdlog, id, t != NULL ? t : "");
    if (t != NULL) msg_libera_copia(t);
}

BOOL hlp_TieneAyuda(qdlog qdlog, int16_t id) { return elemento(registro(qdlog), id) != NULL; }

/* ---------------------------------------------------------------- help files */

char *hlp_NombreFichero(const char *fichero_ayuda)
{
    if (fichero_ayuda == NULL) return NULL;
    std::string f = fichero_ayuda;
    size_t barra = f.find_last_of("\\/:");
    std::string carpeta = barra == std::string::npos ? "" : f.substr(0, barra + 1);
    std::string nombre = barra == std::string::npos ? f : f.substr(barra + 1);
    size_t punto = nombre.find('.');
    if (punto != std::string::npos) nombre.resize(punto);
    // Leaves room for the two digits of the language within eight characters. With language 1,
    // "AYU/MANUALES.HLP" becomes "AYU/MANUAL00.HLP".
    if (nombre.size() >= 7) nombre.resize(6);
    char n[32];
    snprintf(n, sizeof n, "%s%02i", nombre.c_str(), Internacional.idioma - 1);
    return cad_duplica((carpeta + n + ".HLP").c_str());
}

int16_t hlp_AyudaFichero(plat_hwnd_t hwnd, const char *fichero_ayuda, int32_t contexto)
{
    // Without a name the answer is 0 and no message is shown. A file that cannot be opened also
    // gives 0, but the user is told its full name.
    ASERTO(fichero_ayuda != NULL);
    char *f = hlp_NombreFichero(fichero_ayuda);
    if (f == NULL) return 0;
    BOOL ok = plat_ayuda_abre(hwnd, f, contexto);
    if (!ok) di_DlogErrorEntorno("#2149#", 0, f);   // a missing help file is told, not a failed check
    cad_libera(f);
    return ok ? 1 : 0;
}

void hlp_Reinicia(void)
{
    // The window may already have gone together with its owner, so the handle is checked before it
    // is destroyed.
    if (m_VentanaHelp != NULL && plat_ventana_valida(m_VentanaHelp)) plat_ventana_destruye(m_VentanaHelp);
    m_VentanaHelp = NULL;
    s_itemAnterior = NULL;
    s_llegada = 0;
    s_lin = s_col = -1;
    // Makes the next hlp_Retardo read TIEMPO again.
    s_retardo = 0;
}
