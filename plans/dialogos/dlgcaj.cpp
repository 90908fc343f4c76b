// dlgcaj.cpp - the title blocks of the output devices and the title
// block's name and size dialog (see dlgcaj.h).
#define MODULO_FUENTE "dlgcaj (ENTORNO)"
#include "dlgcaj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "bucledlg.h"
#include "dlginfo.h"
#include "dlgplano.h"
#include "dlgplum.h"
#include "dlgrect.h"
#include "dxffpl.h"
#include "eligefic.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "recurgen.h"
#include "tplcaj.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

/* ---------------------------------------------------------------- name and size */

struct dimcaj_t {
    // Runs two modal dialogs: one assigns a title block to each output device, the other asks for
    // a title block's name and size and is opened by the first when a new one is made. Each keeps
    // its working state in a heap object behind a file-level pointer (s and sd), null while that
    // dialog is not running, through which the callbacks reach it. A line chosen in the
    // title-block list becomes an assignment in a working vector, and the caller's array is
    // rebuilt from that vector only on acceptance. The catalogue must be read before the
    // title-block list is defined, since it supplies the lines.
    qdlog dlg = nullptr;
    std::string nombre;
    double ancho = 0, alto = 0;
};
dimcaj_t *sd = nullptr;

// Sizes are held in metres and shown in whole millimetres: 0.1 is shown as 100, and 0.0126 as 13.
void pon_mm(qdlog q, qitem it, double metros) { h_SetValorItem(q, it, std::round(metros * 1000), 0); }

// Check run when the dialog is about to close. A cancel passes unchecked; an acceptance is refused
// with 0 while the name, without its trailing blanks, is not a valid one.
int16_t fin_dimensiones(qdlog, int16_t r)
{
    if (r != 1 || sd == nullptr) return 1;
    std::string n = sd->nombre;
    while (!n.empty() && n.back() == ' ') n.pop_back();
    if (!tpl_nombre_cajetin_valido(n.c_str())) {
        di_DlogErrorEntorno("#665#", 0, n.c_str());
        return 0;
    }
    // The trimmed name replaces the typed one only after passing the check, so dimcaj_dimensiones
    // hands back exactly the text that was checked.
    sd->nombre = n;
    return 1;
}

/* ---------------------------------------------------------------- title blocks */

struct estado_t {
    qdlog dlg = nullptr;
    char *const *nombresPerif = nullptr;
    int32_t numPerif = 0;
    std::vector<cajetin_plano_t> cajetines;
    lista_cajetines_t catalogo = {};
    // Line of the current device in list 1; the working assignments are matched to it through
    // their periferico.
    int32_t lineaPerif = 0;
    // Current line of the catalogue, -1 until muestra_cajetin first derives it from the device's
    // assignment.
    int32_t linAct = -1;
    // Stays false while the lists are first filled, which holds back the redraws until the dialog
    // is ready to run.
    BOOL construido = FALSO;
    // One buffer serves both lists: dato returns it, so each call overwrites the text given by the
    // call before.
    char celda[LI_MAX_TEXTO + 1] = {};
};
estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

int32_t asignacion_de(int32_t linea)
{
    for (size_t i = 0; i < s->cajetines.size(); i++)
        if (s->cajetines[i].periferico == linea) return (int32_t)i;
    return -1;
}

// The line of list 2 an assignment stands for.
int32_t linea_de(const cajetin_plano_t &c)
{
    if (c.tipoCaj == CAJ_VACIO) return 1;
    // A negative search result is raised to 0, so an assignment whose file is not in the catalogue
    // is shown as no title block.
    if (c.tipoCaj == CAJ_FICHERO) return std::max<int32_t>(tpl_busca_cajetin_catalogo(&s->catalogo, c.fichero), 0);
    return 0;
}

// Cell text for both lists, told apart by the item id. A line out of range or a null device name
// gives an empty text.
void *dato(int16_t id, int16_t lin, int16_t)
{
    s->celda[0] = '\0';
    if (id == DLGCAJ_PERIFERICOS) {
        if (lin >= 0 && lin < s->numPerif && s->nombresPerif[lin] != nullptr)
            snprintf(s->celda, sizeof s->celda, "%s", s->nombresPerif[lin]);
    } else if (lin >= 0 && lin < s->catalogo.numero) {
        snprintf(s->celda, sizeof s->celda, "%s", s->catalogo.cajetin[lin].nombre);
    }
    return s->celda;
}

// The size items of the current title-block line: shown from line 1 on,
// edited on line 1 only.
// The preview (item 11's drawing): a title block of the folder drawn into
// the item grown by 2 pixels, showing 1.1 times its width and height from
// its origin; the rectangle cleared for no title block and the empty frame.
void dibuja_muestra(qdlog q, qitem it)
{
    if (s == nullptr || q != s->dlg || it == nullptr) return;
    const int32_t lin = s->linAct;
    if (lin >= 2 && lin < s->catalogo.numero) {
        const cajetin_t &c = s->catalogo.cajetin[lin];
        char ruta[VELK_MAX_PATH];
        // The path is built first and the drawing tried only if that worked. When either fails the
        // area is cleared, so the drawing of the line chosen before does not stay on screen.
        if (!tpl_ruta_cajetin(c.nombre, "FPL", ruta) ||
            !dlgplano_muestra_ventana(q, DLGCAJ_MUESTRA, ruta, 0, 0, 1.1 * c.ancho, 1.1 * c.alto, 2)) {
            rect16_t r;
            dlg_AmpliaRect(&r, &it->ritem, 2, 2);
            dlg_RellenaRect(&r, 0);
        }
    } else {
        rect16_t r;
        dlg_AmpliaRect(&r, &it->ritem, 2, 2);
        dlg_RellenaRect(&r, 0);
    }
    h_MarcoItem(q, it, 2, 1);
}

void muestra_tamanyo(void)
{
    // Also guards the catalogue index used below: past the early return, linAct is a line that
    // exists.
    const BOOL con = s->linAct >= 1 && s->linAct < s->catalogo.numero;
    dlg_MuestraItems(s->dlg, 3, 8, con);
    if (s->construido && s->dlg->hdlg != nullptr) dlg_RedibujaItem(s->dlg, item(DLGCAJ_MUESTRA));
    if (!con) return;
    const cajetin_t &c = s->catalogo.cajetin[s->linAct];
    pon_mm(s->dlg, item(DLGCAJ_ANCHO), c.ancho);
    pon_mm(s->dlg, item(DLGCAJ_ALTO), c.alto);
    dlg_HabilitaItem(item(DLGCAJ_ANCHO), s->linAct == 1);
    dlg_HabilitaItem(item(DLGCAJ_ALTO), s->linAct == 1);
}

// Brings list 2, the size items and the preview into line with the current device's assignment. It
// changes no assignment; linAct is set first because muestra_tamanyo reads it.
void muestra_cajetin(void)
{
    const int32_t a = asignacion_de(s->lineaPerif);
    s->linAct = a >= 0 ? linea_de(s->cajetines[(size_t)a]) : 0;
    qitem l = item(DLGCAJ_CAJETINES);
    li_SetCeldaActual(l, (int16_t)s->linAct, 0);
    if (s->construido) {
        int16_t sup = 0, izq = 0;
        li_HazVisibleCelda(l, &sup, &izq);
        li_RedibujaCeldas(l, 0, 0, 0, 0);
    }
    muestra_tamanyo();
}

// Size and file are reset first, so nothing of the former kind survives a change. Only the empty
// frame gets a size here; a title block of the folder is recorded by its name alone.
void pon_asignacion(cajetin_plano_t &c, int32_t linea)
{
    c.ancho = c.alto = 0;
    c.fichero[0] = '\0';
    if (linea <= 0) {
        c.tipoCaj = CAJ_NINGUNO;
    } else if (linea == 1) {
        c.tipoCaj = CAJ_VACIO;
        c.ancho = s->catalogo.cajetin[1].ancho;
        c.alto = s->catalogo.cajetin[1].alto;
    } else {
        c.tipoCaj = CAJ_FICHERO;
        snprintf(c.fichero, sizeof c.fichero, "%s", s->catalogo.cajetin[linea].nombre);
    }
}

// Records the chosen catalogue line for the current device, appending an assignment if the device
// had none. A line outside the catalogue is ignored.
void asigna(int32_t linea)
{
    if (linea < 0 || linea >= s->catalogo.numero) return;
    int32_t a = asignacion_de(s->lineaPerif);
    if (a < 0) {
        cajetin_plano_t c = {};
        c.periferico = s->lineaPerif;
        s->cajetines.push_back(c);
        // The position is kept rather than a pointer, since push_back may move the vector's
        // elements.
        a = (int32_t)s->cajetines.size() - 1;
    } else if (linea_de(s->cajetines[(size_t)a]) == linea &&
               (linea != 0 || s->cajetines[(size_t)a].tipoCaj == CAJ_NINGUNO)) {
        return;   // the same title block
    }
    pon_asignacion(s->cajetines[(size_t)a], linea);
    if (s->construido) li_RedibujaCeldas(item(DLGCAJ_CAJETINES), 0, 0, 0, 0);
}

// Has to run again after the catalogue gains or loses a title block, because the list is given its
// line count here.
void define_catalogo(void)
{
    li_DefineLineas(item(DLGCAJ_CAJETINES), (int16_t)s->catalogo.numero, dato, nullptr);
}

// The title-block variant of the DXF import: the drawing fitted into the
// size asked, the pens of its colours chosen by the user.
BOOL convierte(const char *rutaDxf, const char *rutaFpl, double *ancho, double *alto)
{
    // The converter wants the bare name, so the folder and the extension are cut off:
    // "/planos/CAJET003/MARCO.FPL" leaves "MARCO". The folder name is built again from the
    // language number, 3 giving "CAJET003". A path without a separator is refused.
    std::string f = rutaFpl;
    const size_t barra = f.find_last_of("/\\");
    if (barra == std::string::npos) return FALSO;
    std::string nombre = f.substr(barra + 1);
    const size_t punto = nombre.find_last_of('.');
    if (punto != std::string::npos) nombre.erase(punto);
    char carpeta[16];
    snprintf(carpeta, sizeof carpeta, "CAJET%03d", (int)Internacional.idioma);
    return dxffpl_convierte(rutaDxf, nullptr, carpeta, nombre.c_str(), 0, ancho, alto, dlgplum_elige, nullptr,
                            nullptr) == 0;
}

// Each step runs only if the one before succeeded: name and size, the replacing question, the DXF
// file, then the creation. Leaving at any step creates nothing. The new title block is listed but
// not assigned, and the closing muestra_cajetin returns the list to the device's own line on every
// path.
void nuevo_cajetin(void)
{
    dlg_SetFuncDib(s->dlg, nullptr);
    std::string nombre = "nombre";
    double ancho = 0.1, alto = 0.1;
    if (dimcaj_dimensiones(&nombre, &ancho, &alto) == 1) {
        const int32_t i = tpl_busca_cajetin_catalogo(&s->catalogo, nombre.c_str());
        // An index below 2 is either not found or one of the two fixed lines, so the question is
        // asked only when a title block of the folder has that name.
        if (i < 2 || di_DlogSiNoEntorno("#175#", nombre.c_str()) == 1) {
            char dxf[VELK_MAX_PATH] = "";
            if (dlg_EligeFichero("*.dxf", dxf, 1, 0, ELIGE_DIALOGO, NULL, -2) == ELIGE_FICHERO &&
                tpl_crea_cajetin(&s->catalogo, nombre.c_str(), dxf, ancho, alto, convierte))
                define_catalogo();
        }
    }
    muestra_cajetin();
}

void borra_cajetin(void)
{
    const int16_t lin = h_LineaEdListaItem(item(DLGCAJ_CAJETINES));
    if (lin < 2) return;
    tpl_borra_cajetin(&s->catalogo, lin, s->cajetines.data(), (int32_t)s->cajetines.size());
    define_catalogo();
    // Lines after the deleted one have moved, so the current line is derived again from the
    // assignment instead of being kept.
    muestra_cajetin();
}

void dibujo(qdlog)
{
    if (s != nullptr && s->dlg != nullptr) muestra_cajetin();
}

}   // namespace

/* ---------------------------------------------------------------- name and size */

int16_t dimcaj_func_item(qdlog q, qitem it, qevt)
{
    if (sd == nullptr || it == nullptr) return 1;
    switch (it->id) {
    case DIMCAJ_NOMBRE: {
        const char *t = dlg_GetTextoItem(it);
        // The text is cut to CAJ_LONG_NOMBRE characters, the same limit the starting name gets; a
        // null text counts as empty.
        sd->nombre = t != nullptr ? std::string(t).substr(0, CAJ_LONG_NOMBRE) : "";
        return 1;
    }
    case DIMCAJ_ANCHO:
    case DIMCAJ_ALTO: {
        double &v = it->id == DIMCAJ_ANCHO ? sd->ancho : sd->alto;
        double mm = 0;
        // A value that cannot be read within 0.1 to 1000 mm leaves v as it was, and the stored
        // size is then written back into the item: 2500 typed over 100 returns to 100.
        if (h_LeeValorItem(it, 0.1, 1000, &mm)) v = mm / 1000;
        pon_mm(q, it, v);
        return 1;
    }
    default: return 1;
    }
}

// Gives 0 and leaves the caller's values alone for a null argument, a dialog already running, a
// dialog that cannot be loaded or a cancel.
int16_t dimcaj_dimensiones(std::string *nombre, double *ancho, double *alto)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == nullptr || ancho == nullptr || alto == nullptr || sd != nullptr) return 0;
    sd = new dimcaj_t;
    sd->nombre = nombre->substr(0, CAJ_LONG_NOMBRE);
    sd->ancho = *ancho;
    sd->alto = *alto;
    qdlog q = sd->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DIMCAJ_DIALOGO, -2);
    ASERTO_TEXTO(q != nullptr, "dialogo != NULL");
    int16_t r = 0;
    if (q != nullptr) {
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dimcaj_func_item);
        dlg_SetTextoItem(q, dlg_GetItem(q, DIMCAJ_NOMBRE), sd->nombre.c_str());
        pon_mm(q, dlg_GetItem(q, DIMCAJ_ANCHO), sd->ancho);
        pon_mm(q, dlg_GetItem(q, DIMCAJ_ALTO), sd->alto);
        r = dlg_EjecutaDlogFunc(q, fin_dimensiones) == 1 ? 1 : 0;
        if (r == 1) {
            // cad_a_mayusculas works in place, so the name goes through a writable copy with its
            // own terminator.
            std::vector<char> n(sd->nombre.begin(), sd->nombre.end());
            n.push_back('\0');
            cad_a_mayusculas(n.data());
            *nombre = n.data();
            *ancho = sd->ancho;
            *alto = sd->alto;
        }
        dlg_LiberaDlog(q);
    }
    delete sd;
    sd = nullptr;
    return r;
}

/* ---------------------------------------------------------------- title blocks */

const cajetin_plano_t *dlgcaj_asignaciones(int32_t *n)
{
    // The pointer returned below leads into the working vector: it holds only until an assignment
    // is added or the dialog ends.
    if (n != nullptr) *n = s != nullptr ? (int32_t)s->cajetines.size() : 0;
    return s != nullptr && !s->cajetines.empty() ? s->cajetines.data() : nullptr;
}
int32_t dlgcaj_linea_periferico(void) { return s != nullptr ? s->lineaPerif : -1; }
int32_t dlgcaj_linea_cajetin(void) { return s != nullptr ? s->linAct : -1; }
int32_t dlgcaj_num_catalogo(void) { return s != nullptr ? s->catalogo.numero : 0; }
const char *dlgcaj_nombre_catalogo(int32_t i)
{
    return s != nullptr && i >= 0 && i < s->catalogo.numero ? s->catalogo.cajetin[i].nombre : "";
}

int16_t dlgcaj_func_item(qdlog q, qitem it, qevt ev)
{
    if (s == nullptr || it == nullptr) return 1;
    switch (it->id) {
    case DLGCAJ_PERIFERICOS: {
        const int16_t lin = h_LineaEdListaItem(it);
        if (lin >= 0 && lin < s->numPerif) {
            s->lineaPerif = lin;
            muestra_cajetin();
        }
        return 1;
    }
    case DLGCAJ_CAJETINES: {
        const int16_t lin = h_LineaEdListaItem(it);
        if (lin >= 0 && lin < s->catalogo.numero) {
            // The order matters: asigna stores the choice for the device, then muestra_tamanyo
            // shows the size and preview of the new linAct.
            s->linAct = lin;
            asigna(lin);
            muestra_tamanyo();
        }
        return 1;
    }
    case DLGCAJ_ANCHO:
    case DLGCAJ_ALTO: {
        double &v = it->id == DLGCAJ_ANCHO ? s->catalogo.cajetin[1].ancho : s->catalogo.cajetin[1].alto;
        double mm = 0;
        if (h_LeeValorItem(it, 0.1, 1000, &mm)) v = mm / 1000;
        pon_mm(q, it, v);
        return 1;
    }
    case DLGCAJ_NUEVO:
        // A null event counts as a click, so the button can be driven without a real event.
        if (ev == nullptr || evt_EsClic(ev)) nuevo_cajetin();
        return 0;
    case DLGCAJ_BORRA:
        if (ev == nullptr || evt_EsClic(ev)) borra_cajetin();
        return 0;
    default: return 1;
    }
}

int16_t dlgcaj_edita_cajetines(cajetin_plano_t **cajetines, int32_t *numCajetines, char *const *nombresPerif,
                               int32_t numPerif)
{
    ASERTO_PUNTERO(cajetines);
    ASERTO_PUNTERO(numCajetines);
    if (cajetines == nullptr || numCajetines == nullptr || s != nullptr) return -1;
    s = new estado_t;
    s->nombresPerif = nombresPerif;
    // Without names there are no devices to list, whatever count is given; a negative count is
    // also taken as 0.
    s->numPerif = nombresPerif != nullptr ? std::max<int32_t>(numPerif, 0) : 0;
    for (int32_t i = 0; *cajetines != nullptr && i < *numCajetines; i++) s->cajetines.push_back((*cajetines)[i]);
    tpl_lee_catalogo_cajetines(s->cajetines.data(), (int32_t)s->cajetines.size(), &s->catalogo);
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGCAJ_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    // Stays -1 if the dialog cannot be loaded, which the caller can tell from a cancel (0).
    int16_t r = -1;
    if (s->dlg != nullptr) {
        for (qitem it = s->dlg->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgcaj_func_item);
        dlg_SetDibujoUserItem(item(DLGCAJ_MUESTRA), dibuja_muestra, FALSO);
        li_DefineLineas(item(DLGCAJ_PERIFERICOS), (int16_t)s->numPerif, dato, nullptr);
        if (s->numPerif > 0) li_SetCeldaActual(item(DLGCAJ_PERIFERICOS), 0, 0);
        define_catalogo();
        muestra_cajetin();
        dlg_SetFuncDib(s->dlg, dibujo);
        s->construido = CIERTO;
        r = dlg_EjecutaDlog(s->dlg) == 1 ? 1 : 0;
        if (r == 1) {
            // The frame's size may have been edited after it was assigned, so each empty-frame
            // assignment takes the final one. With two devices on it and 420 by 297 mm typed last,
            // both return 0.42 and 0.297.
            for (cajetin_plano_t &c : s->cajetines)
                if (c.tipoCaj == CAJ_VACIO) {
                    c.ancho = s->catalogo.cajetin[1].ancho;
                    c.alto = s->catalogo.cajetin[1].alto;
                }
            // The caller's array must come from the mem_ allocator, since it is released here, and
            // the caller owns the new one. With no assignments the pointer ends null and the count
            // 0.
            if (*cajetines != nullptr) mem_free(*cajetines);
            *cajetines = nullptr;
            *numCajetines = (int32_t)s->cajetines.size();
            if (!s->cajetines.empty()) {
                *cajetines = static_cast<cajetin_plano_t *>(mem_calloc(s->cajetines.size(), sizeof(cajetin_plano_t)));
                std::copy(s->cajetines.begin(), s->cajetines.end(), *cajetines);
            }
        }
        dlg_LiberaDlog(s->dlg);
    }
    // Reached on every path once s exists, also when the dialog could not be loaded. Setting s to
    // null afterwards lets the next opening through.
    tpl_libera_catalogo_cajetines(&s->catalogo);
    delete s;
    s = nullptr;
    return r;
}
