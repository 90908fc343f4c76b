// dlgcimp.cpp - the printer and DXF file settings of a device (see dlgcimp.h).
#define MODULO_FUENTE "dlgcimp (ENTORNO)"
#include "dlgcimp.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dlginfo.h"
#include "eligefic.h"
#include "herram.h"
#include "perifimp.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkperi.h"
#include "velkstr.h"

namespace {

constexpr size_t ORIENTACION = 68;   // the orientation field of a settings block

// Returns strings rather than pointers because llena_formatos hands out c_str() pointers into this
// vector, which has to stay alive until the pop-up is filled.
std::vector<std::string> nombres_formatos(const lista_formatos_t &f)
{
    std::vector<std::string> v;
    for (int32_t i = 0; i < f.numFormatos; i++) v.push_back(di_ExpandeTexto(f.formato[i].nombre, CIERTO));
    return v;
}

// An empty list leaves before the clamp, whose upper bound would be -1, below its lower one. A
// stored format past the end selects the last entry: 7 with five formats gives 4.
void llena_formatos(qdlog q, int16_t id, const lista_formatos_t &f, int32_t sel)
{
    const std::vector<std::string> n = nombres_formatos(f);
    if (n.empty()) return;
    std::vector<const char *> p;
    for (const std::string &t : n) p.push_back(t.c_str());
    h_LlenaPopUp(q, dlg_GetItem(q, id), p.data(), (int16_t)std::min<size_t>(p.size(), SHRT_MAX),
                 (int16_t)std::clamp<int32_t>(sel, 0, f.numFormatos - 1), 20, 8);
}

// snprintf cuts the text to tam - 1 characters and terminates it, so tam is the full size of the
// field; a null text stores an empty one.
void copia_campo(char *destino, size_t tam, const char *texto)
{
    snprintf(destino, tam, "%s", texto != nullptr ? texto : "");
}

/* ---------------------------------------------------------------- printer */

struct impresora_t {
    qdlog dlg = nullptr;
    periferico_t *perif = nullptr;
    lista_formatos_t formatos = {};
    BOOL horizontal = FALSO;
    int16_t medidas[6] = {};   // width, height, left, right, top, bottom (tenths of a mm)
};

// The item, draw and closing callbacks get no context argument and reach the running dialog
// through this pointer. It is null when no printer dialog runs, which is also how dlgcimp_dialogo
// refuses a second one.
impresora_t *si = nullptr;

// The field is two bytes, low byte first, so the block needs at least 70 bytes. A missing or
// shorter one answers 1, which the callers take as vertical; 2 is horizontal.
int16_t orientacion_bloque(const perif_bloque_t *b)
{
    if (b == nullptr || b->datos == nullptr || b->tam < ORIENTACION + 2) return 1;
    return (int16_t)(b->datos[ORIENTACION] | (b->datos[ORIENTACION + 1] << 8));
}

void dibuja_orientacion(qdlog q)
{
    // refresca_medidas and the clicks may come here before the dialog has a window, and then there
    // is nothing to draw on.
    if (si == nullptr || q->hdlg == nullptr) return;
    h_MarcoItem(q, dlg_GetItem(q, DLGCIMP_VERTICAL), si->horizontal ? 3 : 1, 3);
    h_MarcoItem(q, dlg_GetItem(q, DLGCIMP_HORIZONTAL), si->horizontal ? 1 : 3, 3);
}

// Reads the orientation back from the settings block, so the block must already hold any change.
// marcos asks for the two orientation frames to be redrawn as well; a caller that has just drawn
// them, or whose dialog is not yet running, passes FALSO.
void refresca_medidas(BOOL marcos)
{
    si->horizontal = orientacion_bloque(si->perif->impwin.hDevMode) == 2;
    int16_t *m = si->medidas;
    perif_area_imprimible(&si->perif->impwin, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
    for (int k = 0; k < 6; k++) {
        char b[16];
        snprintf(b, sizeof b, "%5.1f", m[k] / 10.0);
        // The six measures are in the order of the items from DLGCIMP_ANCHO on: k = 2, the left
        // border, goes to item 15. A value of 2970 is shown as 297.0.
        dlg_SetTextoItem(si->dlg, dlg_GetItem(si->dlg, (int16_t)(DLGCIMP_ANCHO + k)), b);
    }
    if (marcos) dibuja_orientacion(si->dlg);
}

void dibujo_impresora(qdlog q) { dibuja_orientacion(q); }

// Runs when the dialog is about to close: 1 lets it close, 0 keeps it open after the error
// message. A result other than 1 is a cancel and is not checked, nor is a selection outside the
// list.
int16_t fin_impresora(qdlog, int16_t r)
{
    if (r != 1 || si == nullptr) return 1;
    const int16_t f = pop_GetSeleccion(si->dlg, DLGCIMP_FORMATO);
    if (f < 0 || f >= si->formatos.numFormatos) return 1;
    const formato_t &fm = si->formatos.formato[f];
    // Width and height are maximised separately over the format's sheets, so sheets of 841 x 594
    // and 594 x 841 ask for 841 x 841.
    double w = 0, h = 0;
    for (int16_t i = 0; i < fm.numPlanos; i++) {
        w = std::max<double>(w, fm.dimPlano[i].dimx);
        h = std::max<double>(h, fm.dimPlano[i].dimy);
    }
    // The flags are read from the items and not from the device, whose record is updated after the
    // dialog has closed. With the frame marked and the limits not, the margins are taken off the
    // size that must fit.
    if (dlg_ItemMarcado(dlg_GetItem(si->dlg, DLGCIMP_MARCO)) && !dlg_ItemMarcado(dlg_GetItem(si->dlg, DLGCIMP_LIMITES))) {
        w -= fm.margenIzq + fm.margenDer;
        h -= fm.margenInf + fm.margenSup;
    }
    const int16_t *m = si->medidas;
    const double anchoUtil = m[0] - m[2] - m[3], altoUtil = m[1] - m[4] - m[5];
    // The measures are tenths of a mm and the sheet is in mm, hence the 10. A width of 2970 with
    // borders of 50 and 50 leaves 2870: a 287 mm sheet still fits, a 288 mm one needs 2880 and is
    // refused.
    if (anchoUtil >= 10 * w && altoUtil >= 10 * h) return 1;
    const std::string nombre = di_ExpandeTexto(fm.nombre, CIERTO);
    di_DlogErrorEntorno("#173#", 0, nombre.c_str(), w, h);
    return 0;
}

// The inverse of orientacion_bloque, with the same byte order and length check: 2 is written as
// bytes 2, 0. It changes the device's own block at once, which is why the cancel path frees that
// block.
void pon_orientacion(int16_t valor)
{
    impr_win_t *w = &si->perif->impwin;
    ASERTO_TEXTO(w->hDevMode != nullptr, "m_perif->impwin.hDevMode != 0");
    perif_bloque_t *b = w->hDevMode;
    if (b == nullptr || b->datos == nullptr || b->tam < ORIENTACION + 2) return;
    b->datos[ORIENTACION] = (uint8_t)(valor & 0xff);
    b->datos[ORIENTACION + 1] = (uint8_t)(valor >> 8);
}

}   // namespace

// Answers 0 for an item dealt with here and 1 for the rest. Every item of the dialog gets this
// callback, so unknown ids must fall through to 1.
int16_t dlgcimp_func_item(qdlog q, qitem it, qevt ev)
{
    if (si == nullptr || it == nullptr) return 1;
    switch (it->id) {
    case DLGCIMP_VERTICAL:
    case DLGCIMP_HORIZONTAL:
        // A mouse event counts only with button '1'; a null event or one that is not from the
        // mouse goes on and sets the orientation.
        if (ev != nullptr && evt_EsRaton(ev) && evt_GetBoton(ev) != '1') return 1;
        si->horizontal = it->id == DLGCIMP_HORIZONTAL;
        pon_orientacion(si->horizontal ? 2 : 1);
        dibuja_orientacion(q);
        // The printable area is asked for after the block has the new orientation, so the six
        // figures belong to it.
        refresca_medidas(FALSO);
        return 0;
    case DLGCIMP_PROPIEDADES:
        perif_propiedades_impresora(&si->perif->impwin);
        // The driver's dialog works on the same settings and may turn the sheet, so the frames are
        // redrawn along with the measures.
        refresca_medidas(CIERTO);
        return 0;
    default: return 1;
    }
}

int16_t dlgcimp_dialogo(periferico_t *perif)
{
    ASERTO_PUNTERO(perif);
    if (perif == nullptr || si != nullptr) return 0;
    si = new impresora_t;
    si->perif = perif;
    perif_lee_formatos(&si->formatos);
    si->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGCIMP_DIALOGO, -2);
    ASERTO_TEXTO(si->dlg != nullptr, "dialogo != NULL");
    int16_t r = 0;
    if (si->dlg != nullptr) {
        qdlog q = si->dlg;
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgcimp_func_item);
        for (int16_t id : {5, 7, 8, 26, 30, 31}) dlg_OcultaItem(q, dlg_GetItem(q, id));
        h_MarcoUserItem(dlg_GetItem(q, 6), 2, 1);
        h_MarcoUserItem(dlg_GetItem(q, 4), 2, 1);
        dlg_SetTextoItem(q, dlg_GetItem(q, DLGCIMP_NOMBRE), perif->impwin.nombre);
        const std::string prop = di_ExpandeTexto("#21#...", CIERTO);
        dlg_SetTextoItem(q, dlg_GetItem(q, DLGCIMP_PROPIEDADES), prop.c_str());
        llena_formatos(q, DLGCIMP_FORMATO, si->formatos, perif->formato);
        dlg_SetFuncDib(q, dibujo_impresora);
        // The block must exist before refresca_medidas reads it and before a click on an
        // orientation item writes it; one the device already has is kept.
        if (perif->impwin.hDevMode == nullptr) perif_asegura_devmode(&perif->impwin);
        dlg_MarcaItem(dlg_GetItem(q, DLGCIMP_MARCO), perif->marco != 0);
        dlg_MarcaItem(dlg_GetItem(q, DLGCIMP_LIMITES), perif->limites != 0);
        refresca_medidas(FALSO);
        r = dlg_EjecutaDlogFunc(q, fin_impresora) == 1 ? 1 : 0;
        if (r == 1) {
            perif->marco = dlg_ItemMarcado(dlg_GetItem(q, DLGCIMP_MARCO)) ? 1 : 0;
            perif->limites = dlg_ItemMarcado(dlg_GetItem(q, DLGCIMP_LIMITES)) ? 1 : 0;
            const int16_t f = pop_GetSeleccion(q, DLGCIMP_FORMATO);
            // A selection out of range leaves the device's format as it was.
            if (f >= 0 && f < si->formatos.numFormatos) perif->formato = (uint16_t)f;
        } else {
            perif_libera_devmode(&perif->impwin);   // back to the stored settings
        }
        dlg_LiberaDlog(q);
    }
    perif_libera_formatos(&si->formatos);
    delete si;
    si = nullptr;
    return r;
}

/* ---------------------------------------------------------------- DXF file */

namespace {

// directorio starts as the device's folder and then takes each typed folder that passes the check.
// phi keeps the sign the device had on opening, used for the code when the sign item is left
// empty.
struct fichero_t {
    qdlog dlg = nullptr;
    std::string directorio, phi;
};

fichero_t *sf = nullptr;

qitem itf(int16_t id) { return dlg_GetItem(sf->dlg, id); }

// A folder on the suite's drive: an absolute path with no step up.
bool carpeta_valida(const char *t)
{
    if (t == nullptr || t[0] == '\0') return false;
    const char *p = t;
    // Skips a drive prefix so that the next test sees the first separator: "C:\CAD" goes on, while
    // "C:CAD" is refused because it depends on the drive's current folder.
    if (isalpha((unsigned char)p[0]) && p[1] == ':') p += 2;
    if (*p != '\\' && *p != '/') return false;
    if (strstr(t, "..") != nullptr) return false;
    return dlg_RutaConUnidad(t) != 0;
}

void muestra_codigo(const char *phi)
{
    char c[8];
    dlgfile_codigo_signo(phi, c, sizeof c);
    if (c[0] != '\0') dlg_SetTextoItem(sf->dlg, itf(DLGFILE_CODIGO), c);
}

}   // namespace

void dlgfile_codigo_signo(const char *phi, char *codigo, size_t tam)
{
    if (tam == 0) return;
    codigo[0] = '\0';
    if (phi == nullptr || phi[0] == '\0') return;
    // The cast keeps characters above 127 positive: byte 0xED gives 237. A longer sign such as
    // "%%c" gives "0", which the code item turns back into "%%c".
    if (phi[1] == '\0') snprintf(codigo, tam, "%d", (unsigned char)phi[0]);
    else snprintf(codigo, tam, "0");
}

int16_t dlgfile_func_item(qdlog q, qitem it, qevt)
{
    if (sf == nullptr || it == nullptr) return 1;
    switch (it->id) {
    case DLGFILE_DIRECTORIO: {
        const char *t = dlg_GetTextoItem(it);
        // The text is copied before the item is written again, so a refused folder is replaced on
        // screen by the last accepted one.
        if (carpeta_valida(t)) sf->directorio = t;
        dlg_SetTextoItem(q, it, sf->directorio.c_str());
        return 0;
    }
    case DLGFILE_PHI: {
        const char *t = dlg_GetTextoItem(it);
        muestra_codigo(t != nullptr && t[0] != '\0' ? t : sf->phi.c_str());
        return 0;
    }
    case DLGFILE_CODIGO: {
        double v = 0;
        if (h_LeeValorItem(it, 0, 255, &v)) {
            const int c = (int)v;
            char s[4] = {(char)c, '\0'};
            // Code 65 puts "A" in the sign item, and 0 stands for "%%c", since a string holding
            // character 0 would be empty. When no value in 0..255 can be read, the code is rebuilt
            // from the sign.
            dlg_SetTextoItem(q, itf(DLGFILE_PHI), c == 0 ? "%%c" : s);
        } else {
            muestra_codigo(dlg_GetTextoItem(itf(DLGFILE_PHI)));
        }
        return 0;
    }
    case DLGFILE_INFO: di_DlogErrorEntorno("#303#", 0); return 0;
    default: return 1;
    }
}

int16_t dlgfile_dialogo(periferico_t *perif)
{
    ASERTO_PUNTERO(perif);
    if (perif == nullptr || sf != nullptr) return 0;
    sf = new fichero_t;
    sf->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGFILE_DIALOGO, -2);
    ASERTO_TEXTO(sf->dlg != nullptr, "dialogo != NULL");
    int16_t r = 0;
    if (sf->dlg != nullptr) {
        qdlog q = sf->dlg;
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgfile_func_item);
        h_MarcoUserItem(itf(2), 1, 3);
        h_MarcoUserItem(itf(7), 2, 1);
        h_MarcoUserItem(itf(19), 2, 1);
        h_MarcoUserItem(itf(23), 1, 2);
        h_MarcoUserItem(itf(27), 1, 2);
        lista_formatos_t f = {};
        perif_lee_formatos(&f);
        llena_formatos(q, DLGFILE_FORMATO, f, perif->formato);
        // The list is needed just to fill the pop-up; its count outlives it to check the selection
        // on accepting.
        const int32_t numFormatos = f.numFormatos;
        perif_libera_formatos(&f);
        dxf_win_t &d = perif->dxf;
        sf->directorio = d.directorio;
        sf->phi = d.phi;
        dlg_SetTextoItem(q, itf(DLGFILE_DIRECTORIO), d.directorio);
        dlg_SetTextoItem(q, itf(DLGFILE_PHI), d.phi);
        dlg_SetTextoItem(q, itf(DLGFILE_LETRA), d.tipoLetra);
        muestra_codigo(d.phi);
        dlg_MarcaItem(itf(DLGFILE_MARCO), perif->marco != 0);
        dlg_MarcaItem(itf(DLGFILE_LIMITES), perif->limites != 0);
        // A divisor other than 100 or 1000 marks 1, and accepting then stores 1.
        dlg_MarcaRadioId(q, d.divEscala == 1000 ? 18 : d.divEscala == 100 ? 17 : DLGFILE_DIV1);
        dlg_MarcaRadioId(q, d.paraAutocad ? DLGFILE_AUTOCAD : DLGFILE_NO_AUTOCAD);
        dlg_MarcaRadioId(q, d.juegoCaracteres == 1 ? DLGFILE_ANSI : d.juegoCaracteres == 2 ? DLGFILE_SIN_ACENTOS : DLGFILE_MSDOS);
        r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
        if (r == 1) {
            // The folder comes from sf and not from the item, so text that failed carpeta_valida
            // never reaches the device. The sizes count the terminator: "%%c" exactly fills the
            // four bytes of phi.
            copia_campo(d.directorio, 81, sf->directorio.c_str());
            copia_campo(d.phi, 4, dlg_GetTextoItem(itf(DLGFILE_PHI)));
            copia_campo(d.tipoLetra, 9, dlg_GetTextoItem(itf(DLGFILE_LETRA)));
            d.paraAutocad = dlg_ItemMarcado(itf(DLGFILE_AUTOCAD)) ? 1 : 0;
            d.juegoCaracteres = dlg_ItemMarcado(itf(DLGFILE_MSDOS)) ? 0 : dlg_ItemMarcado(itf(DLGFILE_ANSI)) ? 1 : 2;
            perif->marco = dlg_ItemMarcado(itf(DLGFILE_MARCO)) ? 1 : 0;
            perif->limites = dlg_ItemMarcado(itf(DLGFILE_LIMITES)) ? 1 : 0;
            const int16_t fs = pop_GetSeleccion(q, DLGFILE_FORMATO);
            if (fs >= 0 && fs < numFormatos) perif->formato = (uint16_t)fs;
            d.divEscala = dlg_ItemMarcado(itf(18)) ? 1000 : dlg_ItemMarcado(itf(17)) ? 100 : 1;
        }
        dlg_LiberaDlog(q);
    }
    delete sf;
    sf = nullptr;
    return r;
}
