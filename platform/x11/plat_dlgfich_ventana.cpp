// plat_dlgfich_ventana.cpp - a file or folder dialog made of a dialog
// window, statics, a list box, an edit and push buttons, run in a modal
// loop of its own.
#include "plat_dlgfich_ventana.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "plat_cajalista.h"
#include "plat_control.h"
#include "plat_cp.h"
#include "plat_dialogo.h"
#include "plat_dlgcomun.h"
#include "plat_edicion.h"
#include "plat_fichero.h"
#include "plat_pantalla.h"
#include "plat_unidad.h"
#include "plat_ventana.h"

// Builds a task-modal dialog for opening, saving or choosing a folder out of plain child controls,
// runs a message loop for it and copies the accepted path to the caller's buffer. One dlgfich_t on
// the entry function's stack holds the state, and the window procedure reaches it through the
// window's data pointer. Commands from the list and the buttons either change the folder, which
// refills the list, or set the chosen path and end the loop. Paths are held in ANSI, turned to OEM
// just before they are resolved, and entry names read from the disk are turned back.
static const char *const CLASE = "PlatDlgFichero";

// proc_dlgfich tells the children apart by id alone, so these must stay different from PLAT_IDOK
// and PLAT_IDCANCEL.
enum { ID_CARPETA = 10, ID_LISTA = 11, ID_NOMBRE = 12 };

namespace {

// The window keeps a bare pointer to this, so it must outlive the modal loop and be detached
// before it goes out of scope.
struct dlgfich_t {
    plat_modal_t modal;
    int tipo;
    // llena has to run after each change, or the list and the folder line would go on showing the
    // old folder.
    std::string carpeta;                // suite path, ANSI
    std::vector<std::string> patrones;  // lower case; empty: every file
    // Row i of the list box is element i here: llena fills both in the same order and the list is
    // created without a sorting style.
    std::vector<std::string> lineas;    // the list's lines, as shown
    plat_hwnd_t dialogo;
    // Set just before the loop is ended with PLAT_IDOK, and read only after that answer.
    std::string elegida;
};

}  // namespace

static bool es_separador(char c) { return c == '\\' || c == '/'; }

// A leading separator or a drive letter with a colon is enough, so "C:X" counts as a whole path
// too and is not joined to the folder shown.
static bool es_absoluta(const std::string &r)
{
    if (!r.empty() && es_separador(r[0])) return true;
    return r.size() >= 2 && r[1] == ':' && ((r[0] >= 'A' && r[0] <= 'Z') || (r[0] >= 'a' && r[0] <= 'z'));
}

// Adds a separator only when there is none: "C:\" and "A.TXT" give "C:\A.TXT", not two in a row.
// An empty folder gives the bare name, since a separator in front would turn it into a root path.
static std::string une(const std::string &carpeta, const std::string &nombre)
{
    if (carpeta.empty()) return nombre;
    if (es_separador(carpeta.back())) return carpeta + nombre;
    return carpeta + "\\" + nombre;
}

// The folder above; the same folder at a root.
static std::string superior(const std::string &carpeta)
{
    // Separators at the end go first, so that "C:\DOC\" and "C:\DOC" have the same parent; "C:\"
    // and a lone separator are roots and keep theirs.
    std::string c = carpeta;
    while (c.size() > 1 && es_separador(c.back()) && !(c.size() == 3 && c[1] == ':')) c.pop_back();
    size_t i = c.find_last_of("\\/");
    if (i == std::string::npos) return c;
    // The separator of a root belongs to it: "C:\DOC" has its last one at index 2 and gives "C:\",
    // "\DOC" has it at 0 and gives "\", while "C:\DOC\A" is cut to "C:\DOC".
    if (i == 0 || (i == 2 && c[1] == ':')) return c.substr(0, i + 1);
    return c.substr(0, i);
}

static std::string a_oem(const std::string &ansi)
{
    std::string r = ansi;
    for (char &c : r) c = (char)plat_ansi_a_oem((unsigned char)c);
    return r;
}

static std::string a_ansi(const std::string &oem)
{
    std::string r = oem;
    for (char &c : r) c = (char)plat_oem_a_ansi((unsigned char)c);
    return r;
}

// Folds A to Z only, whatever the locale; accented letters keep their case and compare by their
// byte.
static std::string minusculas(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// 1 a file, 2 a folder, 0 nothing.
static int existe(const std::string &ruta_ansi)
{
    char sistema[VELK_MAX_PATH * 4];
    // A path that cannot be resolved is reported like one where nothing exists.
    if (plat_ruta_sistema(a_oem(ruta_ansi).c_str(), sistema, sizeof sistema) != 0) return 0;
    if (plat_existe(sistema) != 1) return 0;
    return plat_es_directorio(sistema) == 1 ? 2 : 1;
}

static bool casa(const dlgfich_t &d, const std::string &nombre)
{
    if (d.patrones.empty()) return true;
    // The patterns were lowered when they were parsed, so lowering the name is enough for
    // "INFORME.TXT" to match "*.txt".
    std::string n = minusculas(nombre);
    for (const std::string &p : d.patrones)
        if (fnmatch(p.c_str(), n.c_str(), 0) == 0) return true;
    return false;
}

// Reads the folder shown into the list and the folder line.
static void llena(dlgfich_t &d)
{
    std::vector<std::string> carpetas, ficheros;
    char sistema[VELK_MAX_PATH * 4];
    // A folder that cannot be resolved or opened is no error here: the list just stays without
    // entries, and "[..]" still lets the user leave it when there is a folder above.
    if (plat_ruta_sistema(a_oem(d.carpeta).c_str(), sistema, sizeof sistema) == 0) {
        plat_dir_t *dir = plat_dir_abre(sistema);
        if (dir != nullptr) {
            plat_entrada_dir_t e;
            while (plat_dir_lee(dir, &e) == 1) {
                // Converted before matching and showing, because the patterns and the controls'
                // texts are ANSI.
                std::string n = a_ansi(e.nombre);
                if (e.directorio) carpetas.push_back(n);
                else if (d.tipo != PLAT_DLGCOMUN_CARPETA && casa(d, n)) ficheros.push_back(n);
            }
            plat_dir_cierra(dir);
        }
    }
    // Names that differ only in the case of A to Z compare equal, and std::sort promises no order
    // between them.
    auto orden = [](const std::string &a, const std::string &b) { return minusculas(a) < minusculas(b); };
    std::sort(carpetas.begin(), carpetas.end(), orden);
    std::sort(ficheros.begin(), ficheros.end(), orden);
    d.lineas.clear();
    // superior returns its argument unchanged at a root, so equality is the test for having
    // nothing above.
    if (superior(d.carpeta) != d.carpeta) d.lineas.push_back("[..]");
    for (const std::string &c : carpetas) d.lineas.push_back("[" + c + "]");
    for (const std::string &f : ficheros) d.lineas.push_back(f);
    plat_hwnd_t lista = plat_ventana_hija_por_id(d.dialogo, ID_LISTA);
    plat_mensaje_envia(lista, PLAT_LB_RESETCONTENT, 0, 0);
    for (const std::string &l : d.lineas) plat_mensaje_envia(lista, PLAT_LB_ADDSTRING, 0, (plat_lparam_t)l.c_str());
    plat_ventana_pon_texto(plat_ventana_hija_por_id(d.dialogo, ID_CARPETA), d.carpeta.c_str());
}

// The "[..]" line counts as a folder as well. Two characters are required so that a single bracket
// is not taken for both ends.
static bool es_linea_carpeta(const std::string &l) { return l.size() >= 2 && l.front() == '[' && l.back() == ']'; }

// Empties the name so that the next Aceptar does not join an old file name to the new folder. The
// first fill calls llena directly, which keeps the caller's initial name.
static void abre_carpeta(dlgfich_t &d, const std::string &carpeta)
{
    d.carpeta = carpeta;
    llena(d);
    plat_ventana_pon_texto(plat_ventana_hija_por_id(d.dialogo, ID_NOMBRE), "");
}

// The list's line chosen: a folder opens (on a double click), a file goes to
// the name and, on a double click, is accepted.
static void linea_elegida(dlgfich_t &d, bool doble)
{
    plat_hwnd_t lista = plat_ventana_hija_por_id(d.dialogo, ID_LISTA);
    plat_lresult_t i = plat_mensaje_envia(lista, PLAT_LB_GETCURSEL, 0, 0);
    // A negative index means that no row is selected; the upper bound protects the access to
    // lineas.
    if (i < 0 || (size_t)i >= d.lineas.size()) return;
    // A copy and not a reference: opening a folder makes llena clear lineas while the name is
    // still in use.
    const std::string l = d.lineas[(size_t)i];
    if (es_linea_carpeta(l)) {
        if (!doble) return;
        // Drops the two brackets: "[DOC]" has 5 characters, so 3 are taken from index 1.
        std::string n = l.substr(1, l.size() - 2);
        abre_carpeta(d, n == ".." ? superior(d.carpeta) : une(d.carpeta, n));
        return;
    }
    plat_ventana_pon_texto(plat_ventana_hija_por_id(d.dialogo, ID_NOMBRE), l.c_str());
    if (doble) {
        d.elegida = une(d.carpeta, l);
        plat_modal_termina(&d.modal, PLAT_IDOK);
    }
}

static void acepta(dlgfich_t &d)
{
    char texto[VELK_MAX_PATH];
    plat_ventana_texto(plat_ventana_hija_por_id(d.dialogo, ID_NOMBRE), texto, sizeof texto);
    std::string n = texto;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    if (n.empty()) {
        // An open or save dialog stays up on an empty name; there is nothing to return.
        if (d.tipo != PLAT_DLGCOMUN_CARPETA) return;
        d.elegida = d.carpeta;
        plat_modal_termina(&d.modal, PLAT_IDOK);
        return;
    }
    std::string ruta = n == ".." ? superior(d.carpeta) : (es_absoluta(n) ? n : une(d.carpeta, n));
    // A folder typed in an open or save dialog is entered, not returned. Any other name is
    // accepted whether it exists or not, which saving a new file needs.
    if (d.tipo != PLAT_DLGCOMUN_CARPETA && existe(ruta) == 2) {
        abre_carpeta(d, ruta);
        return;
    }
    d.elegida = ruta;
    plat_modal_termina(&d.modal, PLAT_IDOK);
}

static plat_lresult_t proc_dlgfich(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    dlgfich_t *d = (dlgfich_t *)plat_ventana_datos(h);
    // The data pointer is null while the controls are being created and after the loop, so
    // commands sent then take the default path and do not touch the state.
    if (m == PLAT_WM_COMMAND && d) {
        int id = PLAT_PALABRA_BAJA(wp);
        int aviso = PLAT_PALABRA_ALTA(wp);
        if (id == PLAT_IDCANCEL) plat_modal_termina(&d->modal, PLAT_IDCANCEL);
        else if (id == PLAT_IDOK) acepta(*d);
        else if (id == ID_LISTA && (aviso == PLAT_LBN_SELCHANGE || aviso == PLAT_LBN_DBLCLK))
            linea_elegida(*d, aviso == PLAT_LBN_DBLCLK);
        return 0;
    }
    return plat_proc_dialogo_defecto(h, m, wp, lp);
}

BOOL plat_dlgfich_en_ventana(int tipo, const char *titulo, const char *carpeta, const char *nombre,
                             const char *patrones, char *ruta, size_t tam)
{
    if (ruta == nullptr || tam == 0) return FALSO;
    // Cleared before anything can fail, so that a cancelled or failed call leaves an empty string.
    ruta[0] = '\0';
    plat_clase_t cl;
    // The class is registered by the first call only; later ones find it by name.
    if (!plat_clase_lee(CLASE, &cl)) {
        memset(&cl, 0, sizeof cl);
        cl.nombre = CLASE;
        cl.proc = proc_dlgfich;
        cl.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
        if (!plat_clase_registra(&cl)) return FALSO;
    }
    dlgfich_t d;
    d.modal = plat_modal_t{};
    d.tipo = tipo;
    d.carpeta = carpeta ? carpeta : "";
    d.dialogo = nullptr;
    std::string p = patrones ? patrones : "";
    size_t i = 0;
    while (i <= p.size()) {
        // Cuts the text at semicolons: "*.TXT; *.doc" gives "*.txt" and "*.doc". An empty text
        // takes one pass that adds nothing, which leaves the list empty and so matches every file.
        size_t j = p.find(';', i);
        if (j == std::string::npos) j = p.size();
        std::string uno = minusculas(p.substr(i, j - i));
        while (!uno.empty() && uno.front() == ' ') uno.erase(0, 1);
        while (!uno.empty() && uno.back() == ' ') uno.pop_back();
        // fnmatch would ask for a real dot in "*.*" and leave out a file called README, so this
        // pattern is turned into no filter at all, dropping those read before it.
        if (uno == "*.*" || uno == "*") {   // every file
            d.patrones.clear();
            break;
        }
        if (!uno.empty()) d.patrones.push_back(uno);
        i = j + 1;
    }

    const int32_t cw = 420, ch = 344, margen = 12;
    uint32_t estilo = PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_SYSMENU;
    // cw and ch are the client area; the adjusted rectangle gives the outer size that creation and
    // centring need.
    plat_rect_t r = plat_rect(0, 0, cw, ch);
    plat_ventana_ajusta_rect(&r, estilo, PLAT_WS_EX_DLGMODALFRAME);
    int32_t w = r.der - r.izq, h = r.abj - r.arr;
    int32_t x = (plat_pantalla_ancho() - w) / 2, y = (plat_pantalla_alto() - h) / 2;
    static const char *const titulos[] = {"", "Abrir", "Guardar como", "Elegir carpeta"};
    const char *t = titulo && *titulo ? titulo : titulos[tipo >= 1 && tipo <= 3 ? tipo : 1];

    // Read before the dialog takes the activation, so that it can be handed back at the end.
    plat_hwnd_t propietario = plat_ventana_activa_actual();
    std::vector<plat_hwnd_t> deshabilitadas;   // task-modal, as a message box
    // Only windows that are enabled now are noted, so one that an outer dialog had disabled stays
    // disabled afterwards. The dialog does not exist yet and cannot get into the list.
    for (plat_hwnd_t v = plat_ventana_primera_hija(nullptr); v; v = plat_ventana_siguiente(v))
        if (plat_ventana_habilitada(v)) deshabilitadas.push_back(v);
    for (plat_hwnd_t v : deshabilitadas) plat_ventana_habilita(v, FALSO);

    BOOL ok = FALSO;
    d.dialogo = plat_ventana_crea(PLAT_WS_EX_DLGMODALFRAME | PLAT_WS_EX_TOPMOST, CLASE, t, estilo, x, y, w, h,
                                  propietario, 0, nullptr);
    if (d.dialogo) {
        plat_hwnd_t dl = d.dialogo;
        auto hija = [&](const char *clase, const char *texto, uint32_t est, int32_t hx, int32_t hy, int32_t hw,
                        int32_t hh, int32_t id) {
            return plat_ventana_crea(0, clase, texto, PLAT_WS_CHILD | PLAT_WS_VISIBLE | est, hx, hy, hw, hh, dl, id,
                                     nullptr);
        };
        hija(PLAT_CLASE_ESTATICO, "Carpeta:", 0, margen, margen, 60, 18, -1);
        // Without prefix handling an ampersand in a folder's name shows as it is.
        hija(PLAT_CLASE_ESTATICO, "", PLAT_SS_NOPREFIX, margen + 64, margen, cw - 2 * margen - 64, 18, ID_CARPETA);
        hija(PLAT_CLASE_CAJALISTA, "", PLAT_WS_TABSTOP | PLAT_WS_BORDER | PLAT_WS_VSCROLL | PLAT_LBS_NOTIFY, margen,
             margen + 24, cw - 2 * margen, 210, ID_LISTA);
        hija(PLAT_CLASE_ESTATICO, "&Nombre:", 0, margen, margen + 246, 60, 18, -1);
        plat_hwnd_t edicion = hija(PLAT_CLASE_EDICION, nombre ? nombre : "",
                                   PLAT_WS_TABSTOP | PLAT_WS_BORDER | PLAT_ES_AUTOHSCROLL, margen + 64, margen + 244,
                                   cw - 2 * margen - 64, 22, ID_NOMBRE);
        hija(PLAT_CLASE_BOTON, "Aceptar", (uint32_t)PLAT_WS_TABSTOP | PLAT_BS_DEFPUSHBUTTON, cw - margen - 184,
             ch - margen - 26, 88, 26, PLAT_IDOK);
        hija(PLAT_CLASE_BOTON, "Cancelar", (uint32_t)PLAT_WS_TABSTOP | PLAT_BS_PUSHBUTTON, cw - margen - 88,
             ch - margen - 26, 88, 26, PLAT_IDCANCEL);
        plat_ventana_pon_datos(dl, (intptr_t)&d);
        llena(d);
        plat_ventana_muestra(dl, PLAT_SW_SHOWNORMAL);
        plat_ventana_pon_foco(edicion);
        // Selects the whole initial name, so that typing replaces it.
        plat_mensaje_envia(edicion, PLAT_EM_SETSEL, 0, -1);
        if (plat_bucle_modal(dl, &d.modal, CIERTO) == PLAT_MODAL_TERMINADO && d.modal.resultado == PLAT_IDOK) {
            // A path that does not fit is cut and the call returns FALSO: with tam 8, "C:\DOC\A"
            // has 8 characters, so 7 and the terminator are written.
            size_t n = std::min(d.elegida.size(), tam - 1);
            memcpy(ruta, d.elegida.data(), n);
            ruta[n] = '\0';
            ok = d.elegida.size() < tam ? CIERTO : FALSO;
        }
        // Detached first, so that messages sent during the destruction do not reach d.
        plat_ventana_pon_datos(dl, 0);
        plat_ventana_destruye(dl);
    }
    // Also runs when the dialog could not be created. A window may have been destroyed during the
    // loop, hence the validity test.
    for (plat_hwnd_t v : deshabilitadas)
        if (plat_ventana_valida(v)) plat_ventana_habilita(v, CIERTO);
    if (propietario && plat_ventana_valida(propietario)) plat_ventana_activa(propietario);
    return ok;
}
