// plat_dlg_extra.cpp - stand-in controls for the dialog engine.
//
// Each stand-in window keeps a record in a table indexed by handle; the
// record dies with the window (WM_NCDESTROY).
#include "plat_dlg_extra.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {
struct estado_t {
    BOOL solo_lectura = FALSO;
    int32_t limite = 30000;
    int32_t sel_ini = 0, sel_fin = 0;
    std::vector<std::string> entradas;
    // Index into entradas; -1 means that no entry is chosen.
    int32_t actual = -1;
    BOOL abierta = FALSO;
    int32_t min = 0, max = 100, pos = 0, pagina = 10;
};
// Read and written through a cast of the message's lparam, so field order and widths must match
// the record the sender fills.
struct info_t {               // the scroll-information record
    uint32_t cbSize, fMask;   // 0x01 range, 0x02 page, 0x04 position
    int32_t nMin, nMax;
    uint32_t nPage;
    int32_t nPos, nTrackPos;
};
std::map<plat_hwnd_t, estado_t> s_estados;

enum {
    EM_SETSEL = 0x00B1, EM_LIMITTEXT = 0x00C5, EM_SETREADONLY = 0x00CF,
    CB_ADDSTRING = 0x0143, CB_RESETCONTENT = 0x014B, CB_GETCURSEL = 0x0147, CB_SETCURSEL = 0x014E,
    CB_SHOWDROPDOWN = 0x014F, CB_SETEXTENDEDUI = 0x0155,
    SBM_SETPOS = 0x00E0, SBM_GETPOS = 0x00E1, SBM_SETRANGE = 0x00E2, SBM_GETRANGE = 0x00E3,
    SBM_SETSCROLLINFO = 0x00E9, SBM_GETSCROLLINFO = 0x00EA
};
}   // namespace

// operator[] creates a default record at the first message of a window. References into a std::map
// survive changes to other entries, so a procedure may keep its reference until it erases its own
// record.
static estado_t &estado(plat_hwnd_t h) { return s_estados[h]; }

// The text stays in the window itself; typing reads it, edits its end and puts it back, and the
// record holds just the flags and numbers.
static plat_lresult_t proc_edit(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    estado_t &e = estado(h);
    switch (m) {
    case PLAT_WM_NCDESTROY:
        // This ends the life of e, so from here on only the message's own parameters are used.
        s_estados.erase(h);
        return plat_proc_defecto(h, m, w, l);
    case PLAT_WM_GETDLGCODE:
        return PLAT_DLGC_WANTCHARS | PLAT_DLGC_WANTARROWS | PLAT_DLGC_HASSETSEL;
    case PLAT_WM_CHAR: {
        if (e.solo_lectura) return 0;
        char t[PLAT_MAX_TEXTO + 1];
        int n = plat_ventana_texto(h, t, sizeof t);
        // Code 8 is backspace: it takes the last character off, "abc" becoming "ab", and an empty
        // text is put back unchanged.
        if (w == 8) {
            if (n > 0) t[n - 1] = '\0';
        } else if (w >= 32 && n < e.limite) {
            t[n] = static_cast<char>(w);
            t[n + 1] = '\0';
        } else {
            // Other control codes, and characters beyond the limit, leave text and selection as
            // they were.
            return 0;
        }
        plat_ventana_pon_texto(h, t);
        e.sel_ini = e.sel_fin = static_cast<int32_t>(strlen(t));
        return 0;
    }
    case EM_SETSEL:
        e.sel_ini = static_cast<int32_t>(w);
        e.sel_fin = static_cast<int32_t>(l);
        return 0;
    case EM_LIMITTEXT:
        // A limit of 0 restores the default of 30000.
        e.limite = w == 0 ? 30000 : static_cast<int32_t>(w);
        return 0;
    case EM_SETREADONLY:
        e.solo_lectura = w != 0;
        return 1;
    default:
        return plat_proc_defecto(h, m, w, l);
    }
}

static plat_lresult_t proc_combo(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    estado_t &e = estado(h);
    switch (m) {
    case PLAT_WM_NCDESTROY:
        s_estados.erase(h);
        return plat_proc_defecto(h, m, w, l);
    case CB_ADDSTRING:
        // The text is copied into a std::string, so the sender keeps its own buffer. The answer is
        // the new entry's index, 0 for the first.
        e.entradas.push_back(l != 0 ? reinterpret_cast<const char *>(l) : "");
        return static_cast<plat_lresult_t>(e.entradas.size() - 1);
    case CB_RESETCONTENT:
        e.entradas.clear();
        e.actual = -1;
        return 0;
    case CB_GETCURSEL:
        return e.actual;
    case CB_SETCURSEL:
        // The comparison is signed so that -1 passes and clears the choice. With 3 entries, index
        // 3 is out of range and also gives -1.
        e.actual = static_cast<int32_t>(w) < static_cast<int32_t>(e.entradas.size()) ? static_cast<int32_t>(w) : -1;
        return e.actual;
    case CB_SHOWDROPDOWN: {
        BOOL abrir = w != 0;
        if (e.abierta && !abrir) {
            // Cleared before the parent is told, so a handler that closes the list again does not
            // cause a second notification.
            e.abierta = FALSO;
            plat_hwnd_t padre = plat_ventana_padre(h);
            if (padre != NULL)
                plat_mensaje_envia(padre, PLAT_WM_COMMAND, PLAT_HAZ_WPARAM(plat_ventana_id(h), 8),
                                   reinterpret_cast<plat_lparam_t>(h));
        }
        e.abierta = abrir;
        return 1;
    }
    case CB_SETEXTENDEDUI:
        return 0;
    default:
        return plat_proc_defecto(h, m, w, l);
    }
}

static plat_lresult_t proc_barra(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    estado_t &e = estado(h);
    switch (m) {
    case PLAT_WM_NCDESTROY:
        s_estados.erase(h);
        return plat_proc_defecto(h, m, w, l);
    case SBM_SETRANGE:
        e.min = static_cast<int32_t>(w);
        e.max = static_cast<int32_t>(l);
        // A narrower range pulls the position in: at 80, a new range of 0 to 50 moves it to 50.
        if (e.pos < e.min) e.pos = e.min;
        if (e.pos > e.max) e.pos = e.max;
        return 1;
    case SBM_GETRANGE:
        if (w != 0) *reinterpret_cast<int32_t *>(w) = e.min;
        if (l != 0) *reinterpret_cast<int32_t *>(l) = e.max;
        return 0;
    case SBM_SETPOS: {
        int32_t antes = e.pos, p = static_cast<int32_t>(w);
        // The position is clamped and the previous one returned: in 0 to 100 at 40, asking for 150
        // stores 100 and returns 40.
        e.pos = p < e.min ? e.min : p > e.max ? e.max : p;
        return antes;
    }
    case SBM_GETPOS:
        return e.pos;
    case SBM_SETSCROLLINFO: case SBM_GETSCROLLINFO: {
        info_t *i = reinterpret_cast<info_t *>(l);
        if (i == NULL) return 0;
        if (m == SBM_SETSCROLLINFO) {
            // The range is applied before the position, so a position in the same record is held
            // to the new range: range 0 to 20 with nPos 30 stores 20.
            if (i->fMask & 0x01) e.min = i->nMin, e.max = i->nMax;
            if (i->fMask & 0x02) e.pagina = static_cast<int32_t>(i->nPage);
            if (i->fMask & 0x04) e.pos = i->nPos < e.min ? e.min : i->nPos > e.max ? e.max : i->nPos;
            return e.pos;
        }
        // A read fills these fields whatever fMask asks for; there is no dragging here, so the
        // tracking position equals the position.
        i->nMin = e.min;
        i->nMax = e.max;
        i->nPage = static_cast<uint32_t>(e.pagina);
        i->nPos = e.pos;
        i->nTrackPos = e.pos;
        return 1;
    }
    default:
        return plat_proc_defecto(h, m, w, l);
    }
}

static void registra(const char *nombre, plat_proc_t proc)
{
    plat_clase_t c;
    if (plat_clase_lee(nombre, &c)) return;
    memset(&c, 0, sizeof c);
    c.nombre = nombre;
    c.proc = proc;
    plat_clase_registra(&c);
}

void platx_registra_clases(void)
{
    registra("EDIT", proc_edit);
    registra("RichEdit", proc_edit);
    registra("COMBOBOX", proc_combo);
    registra("ScrollBar", proc_barra);
}

int platx_combo_num(plat_hwnd_t hwnd)
{
    // Looked up with find and not through estado, so that asking about an unknown handle gives 0
    // without creating a record for it.
    auto i = s_estados.find(hwnd);
    return i == s_estados.end() ? 0 : static_cast<int>(i->second.entradas.size());
}
