// dlgdisp.cpp - the devices and formats entry and the devices dialog (see dlgdisp.h).
#define MODULO_FUENTE "dlgdisp (ENTORNO)"
#include "dlgdisp.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "cursores.h"
#include "dlgcimp.h"
#include "dlgforma.h"
#include "dlginfo.h"
#include "herram.h"
#include "menures.h"
#include "perifimp.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

namespace {

dlgdisp_prueba_t s_prueba = nullptr;

// What the callbacks share while the devices dialog runs. perif is the caller's list, edited in
// place, whereas inst and the menu texts belong to the dialog. fila is the selected row, -1 when
// there is none.
struct estado_t {
    qdlog dlg = nullptr;
    lista_perifericos_t *perif = nullptr;
    lista_impr_win_t inst = {};
    int16_t fila = -1;
    int16_t anchoModelo = 24;
    std::vector<std::string> impresoras;   // model menu of the printers
    std::vector<std::string> dxf;          // model menu of the DXF files
    std::string tipos[2];
    // -1 is a pop-up not filled yet, 0 one holding the printers and 1 one holding the DXF entries;
    // llena_modelo compares against it to avoid filling the pop-up again.
    int menuModelo[DLGDISP_MAX_PERIFERICOS] = {-1, -1, -1, -1, -1, -1, -1, -1};   // model menu a row holds
    bool conTipos[DLGDISP_MAX_PERIFERICOS] = {};                                  // type menu given
};

// Set for the life of the dialog; the public functions test it, because they can be called with no
// dialog running.
estado_t *s = nullptr;

// The variable's presence is what counts, whatever its value.
bool en_prueba() { return getenv(CONF_VELKTEST) != nullptr; }

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

// An empty menu leaves the pop-up untouched, and a negative selection becomes entry 0. The
// pointers refer to textos, so it must not change during the call.
void llena(int16_t id, const std::vector<std::string> &textos, int16_t sel, int16_t ancho)
{
    if (textos.empty()) return;
    std::vector<const char *> p;
    for (const std::string &t : textos) p.push_back(t.c_str());
    h_LlenaPopUp(s->dlg, item(id), p.data(), (int16_t)std::min<size_t>(p.size(), SHRT_MAX),
                 std::max<int16_t>(sel, 0), ancho, 8);
}

std::string corta(const char *t)
{
    std::string r = t != nullptr ? t : "";
    if ((int16_t)r.size() > s->anchoModelo) r.resize((size_t)s->anchoModelo);
    return r;
}

// Moves the mark from the old row to the new one but leaves the buttons alone; the callers follow
// with botones.
void selecciona(int16_t fila)
{
    if (s->fila >= 0) dlg_OcultaItem(s->dlg, item((int16_t)(DLGDISP_MARCA + s->fila)));
    s->fila = fila;
    if (fila >= 0) dlg_MuestraItem(s->dlg, item((int16_t)(DLGDISP_MARCA + fila)));
}

void botones()
{
    dlg_HabilitaItem(item(DLGDISP_ANYADIR), s->perif->numero < DLGDISP_MAX_PERIFERICOS);
    for (int16_t id : {DLGDISP_BORRAR, DLGDISP_CONFIGURAR, DLGDISP_HOJA_PRUEBA})
        dlg_HabilitaItem(item(id), s->fila >= 0);
}

// The row's model pop-up: the menu of its type (given again only when the
// type's menu is not the one it holds) with the device's entry selected.
void llena_modelo(int16_t r)
{
    const periferico_t &p = s->perif->lista[r];
    const int menu = p.tipo == PT_DXF ? 1 : 0;
    // A printer's entry in the menu is its index in the installed list, as the menu is built in
    // that order; a DXF device takes entry 0.
    const int16_t sel = menu == 1 ? 0 : (int16_t)p.impwin.indice_inst;
    const int16_t id = (int16_t)(3 * r + 2);
    if (s->menuModelo[r] != menu) {
        llena(id, menu == 1 ? s->dxf : s->impresoras, sel, s->anchoModelo);
        s->menuModelo[r] = menu;
    } else {
        pop_SetSeleccion(s->dlg, id, sel);
    }
}

// Brings the dialog into line with the list. Row r owns items 3r (name), 3r+1 (type) and 3r+2
// (model), so row 2 has 6, 7 and 8. Rows before desde keep their name and model as shown.
void llena_dialogo(int16_t desde)
{
    const std::vector<std::string> tipos = {s->tipos[0], s->tipos[1]};
    for (int16_t r = 0; r < DLGDISP_MAX_PERIFERICOS; r++) {
        const bool hay = r < s->perif->numero;
        const periferico_t *p = hay ? &s->perif->lista[r] : nullptr;
        const int16_t sel = p != nullptr && p->tipo == PT_DXF ? 1 : 0;
        // The first call gives the type menu to every row, with or without a device, so that a row
        // used later needs just its selection set.
        if (!s->conTipos[r]) llena((int16_t)(3 * r + 1), tipos, sel, 12);
        else if (r >= desde) pop_SetSeleccion(s->dlg, (int16_t)(3 * r + 1), sel);
        s->conTipos[r] = true;
        if (en_prueba()) dlg_HabilitaItem(item((int16_t)(3 * r + 1)), FALSO);
    }
    for (int16_t r = desde; r < DLGDISP_MAX_PERIFERICOS; r++) {
        const bool hay = r < s->perif->numero;
        for (int16_t k = 0; k < 3; k++) {
            qitem it = item((int16_t)(3 * r + k));
            if (hay) dlg_MuestraItem(s->dlg, it);
            else dlg_OcultaItem(s->dlg, it);
        }
        // Past the list's end there is no record to read, so such a row is hidden and left.
        if (!hay) continue;
        dlg_SetTextoItem(s->dlg, item((int16_t)(3 * r)), s->perif->lista[r].nombre);
        llena_modelo(r);
    }
    // Every mark is hidden first because anyade and borra change s->fila directly, without
    // selecciona, and the old mark could otherwise stay visible.
    for (int16_t r = 0; r < DLGDISP_MAX_PERIFERICOS; r++) dlg_OcultaItem(s->dlg, item((int16_t)(DLGDISP_MARCA + r)));
    if (s->fila >= 0) dlg_MuestraItem(s->dlg, item((int16_t)(DLGDISP_MARCA + s->fila)));
    botones();
}

void cambia_tipo(int16_t r, int16_t entrada)
{
    periferico_t &p = s->perif->lista[r];
    const int32_t nuevo = entrada == 1 ? PT_DXF : PT_IMPR_WIN;
    // Choosing the type the device already has must not reset its settings to the defaults.
    if (nuevo == p.tipo) return;
    // Freed while the type still says printer: the memset below would lose the pointer, and borra
    // frees the block for printers alone.
    if (p.tipo == PT_IMPR_WIN) perif_libera_devmode(&p.impwin);
    p.tipo = nuevo;
    if (nuevo == PT_IMPR_WIN) {
        memset(&p.impwin, 0, sizeof p.impwin);
        p.impwin.indice_inst = 0;
        p.impwin.indice_peri = (uint16_t)r;
    }
    // The defaults depend on the new type and, for a printer, on indice_inst, so both are set
    // before; index 0 takes the first installed printer.
    dlgdisp_valores_defecto(&p);
    llena_modelo(r);
}

void cambia_modelo(int16_t r, int16_t entrada)
{
    periferico_t &p = s->perif->lista[r];
    // Picking the same printer again keeps its settings block, which the code below would free.
    if (p.tipo != PT_IMPR_WIN || entrada < 0 || entrada == (int16_t)p.impwin.indice_inst) return;
    perif_libera_devmode(&p.impwin);
    if ((uint16_t)entrada >= s->inst.numero) {
        ASERTO_TEXTO(FALSO, "(unsigned short)opc < m_impr_inst->numero");
        return;
    }
    // The index goes first, since perif_copia_impresora receives just the record and the list.
    p.impwin.indice_inst = (uint16_t)entrada;
    perif_copia_impresora(&p.impwin, &s->inst);
}

// Adds a row at the end: a default printer when none is selected, otherwise a copy of the selected
// device. The list moves to a new array, so references to its elements taken before the call are
// no longer valid.
void anyade()
{
    lista_perifericos_t *l = s->perif;
    if (l->numero >= DLGDISP_MAX_PERIFERICOS) return;
    periferico_t *nueva = static_cast<periferico_t *>(mem_calloc((size_t)l->numero + 1, sizeof(periferico_t)));
    if (l->numero > 0) memcpy(nueva, l->lista, l->numero * sizeof(periferico_t));
    // Frees the array alone; the settings blocks its records pointed to now belong to the copies
    // in the new one.
    if (l->lista != nullptr) mem_free(l->lista);
    l->lista = nueva;
    const int16_t pos = (int16_t)l->numero;
    periferico_t &p = l->lista[pos];
    if (s->fila < 0) {
        p.tipo = PT_IMPR_WIN;
        p.impwin.indice_inst = 0;
        p.impwin.indice_peri = (uint16_t)pos;
        const std::string n = di_ExpandeTexto("#188#", CIERTO);
        snprintf(p.nombre, sizeof p.nombre, "%.30s", n.c_str());
        l->numero++;
        dlgdisp_valores_defecto(&p);
    } else {
        p = l->lista[s->fila];
        // The plain copy shares the source's block, and two rows would free it twice. The pointer
        // is cleared and the new row gets a block of its own with the same bytes; without a source
        // block it stays null.
        p.impwin.hDevMode = nullptr;
        p.impwin.indice_peri = (uint16_t)pos;
        const perif_bloque_t *o = l->lista[s->fila].impwin.hDevMode;
        if (p.tipo == PT_IMPR_WIN && o != nullptr && o->tam > 0 && o->datos != nullptr) {
            perif_bloque_t *b = static_cast<perif_bloque_t *>(mem_calloc(1, sizeof(perif_bloque_t)));
            b->datos = static_cast<uint8_t *>(mem_calloc(o->tam, 1));
            b->tam = o->tam;
            memcpy(b->datos, o->datos, o->tam);
            p.impwin.hDevMode = b;
        }
        l->numero++;
    }
    s->fila = pos;
    llena_dialogo(0);
    dlg_SetFoco(s->dlg, item((int16_t)(3 * pos)), 0);   // the new row's name, ready to be typed
}

void borra()
{
    lista_perifericos_t *l = s->perif;
    if (l->numero == 0 || s->fila < 0 || s->fila >= l->numero) return;
    periferico_t &p = l->lista[s->fila];
    // Must come before the shift, which overwrites this record and with it the pointer to its
    // block.
    if (p.tipo == PT_IMPR_WIN) perif_libera_devmode(&p.impwin);
    for (int32_t i = s->fila; i + 1 < l->numero; i++) l->lista[i] = l->lista[i + 1];
    l->numero--;
    if (l->numero == 0) {
        mem_free(l->lista);
        l->lista = nullptr;
        s->fila = -1;
    } else {
        // The selection stays on the same position, now the following device, or steps back from
        // the end: deleting row 2 of three leaves row 1 selected, deleting row 0 leaves row 0.
        s->fila = std::min<int16_t>(s->fila, (int16_t)(l->numero - 1));
    }
    llena_dialogo(0);
    if (s->fila >= 0) dlg_SetFoco(s->dlg, item((int16_t)(3 * s->fila)), 0);
}

void configura()
{
    if (s->fila < 0 || s->fila >= s->perif->numero) return;
    periferico_t &p = s->perif->lista[s->fila];
    if (p.tipo == PT_DXF) dlgfile_dialogo(&p);
    else dlgcimp_dialogo(&p);
    // The settings dialogs change the record themselves, so their result is not needed; the rows
    // from this one on are shown again.
    llena_dialogo(s->fila);
}

// The row of the item that has the focus, when it is another row's.
int16_t evento(qdlog q, qevt)
{
    if (s == nullptr) return 1;
    qitem f = dlg_GetItemFoco(q);
    // Only a name, type or model item selects a row; ids from 3 * DLGDISP_MAX_PERIFERICOS on
    // belong to no row. With the focus on item 7 the row is 7 / 3 = 2.
    if (f == nullptr || f->id >= 3 * DLGDISP_MAX_PERIFERICOS || (f->tipo != _EditText && f->tipo != _PopUpItem)) return 1;
    const int16_t r = (int16_t)(f->id / 3);
    if (r < s->perif->numero && r != s->fila) {
        selecciona(r);
        botones();
    }
    return 1;
}

}   // namespace

void dlgdisp_registra_prueba(dlgdisp_prueba_t prueba) { s_prueba = prueba; }

void dlgdisp_valores_defecto(periferico_t *perif)
{
    ASERTO_PUNTERO(perif);
    if (perif == nullptr) return;
    perif->marco = 1;
    perif->limites = 0;
    if (perif->tipo == PT_DXF) {
        snprintf(perif->dxf.directorio, sizeof perif->dxf.directorio, "%s", "\\CAD");
        // The sign is an argument and not the format, so both percent signs reach the field.
        snprintf(perif->dxf.phi, sizeof perif->dxf.phi, "%s", "%%c");
        perif->dxf.divEscala = 1;
        snprintf(perif->dxf.tipoLetra, sizeof perif->dxf.tipoLetra, "%s", "monotxt");
    } else if (perif->tipo == PT_IMPR_WIN) {
        // With the dialog open its printer list is used, the one the row's index refers to.
        // Otherwise a list is read and freed here. An index past the end copies nothing.
        if (s != nullptr && perif->impwin.indice_inst < s->inst.numero) perif_copia_impresora(&perif->impwin, &s->inst);
        else {
            lista_impr_win_t inst = {};
            perif_lista_impresoras(&inst);
            if (perif->impwin.indice_inst < inst.numero) perif_copia_impresora(&perif->impwin, &inst);
            perif_libera_impresoras(&inst);
        }
    } else {
        ERROR_INTERNO();
    }
}

void dlgdisp_hoja_prueba(void)
{
    if (s == nullptr || s->fila < 0 || s->fila >= s->perif->numero) return;
    const periferico_t &p = s->perif->lista[s->fila];
    // The printer's own test sheet needs both the variable and a printer; other cases go to the
    // registered function, or to the message when there is none.
    if (getenv("HOJA_PRUEBA") != nullptr && p.tipo == PT_IMPR_WIN) {
        perif_hoja_prueba(s->perif, (uint16_t)s->fila);
        return;
    }
    if (s_prueba == nullptr) {
        // \x82 and \xA2 are the OEM codes of the accented e and o. A hex escape runs on through
        // hex digits, so a letter from a to f straight after one would be swallowed by it.
        di_DlogError("Hoja de prueba de los perif\x82ricos no disponible en esta versi\xA2n", 0);
        return;
    }
    s_prueba(s->perif, (uint16_t)s->fila, 0);
}

int16_t dlgdisp_fila_seleccionada(void) { return s != nullptr ? s->fila : -1; }

// Handles the row items by arithmetic and the buttons by id: item 8 is 8 / 3 = row 2, 8 % 3 = 2,
// its model. Rows without a device answer 1, as unknown items do.
int16_t dlgdisp_func_item(qdlog, qitem it, qevt)
{
    if (s == nullptr || it == nullptr) return 1;
    const int16_t id = it->id;
    if (id < 3 * DLGDISP_MAX_PERIFERICOS) {
        const int16_t r = (int16_t)(id / 3);
        if (r >= s->perif->numero) return 1;
        periferico_t &p = s->perif->lista[r];
        switch (id % 3) {
        case 0: {
            const char *t = dlg_GetTextoItem(it);
            snprintf(p.nombre, sizeof p.nombre, "%.30s", t != nullptr ? t : "");
            break;
        }
        case 1: cambia_tipo(r, pop_GetSeleccion(s->dlg, id)); break;
        default: cambia_modelo(r, pop_GetSeleccion(s->dlg, id)); break;
        }
        if (r != s->fila) selecciona(r);
        botones();
        return 0;
    }
    switch (id) {
    case DLGDISP_HOJA_PRUEBA: dlgdisp_hoja_prueba(); return 0;
    case DLGDISP_ANYADIR: anyade(); return 0;
    case DLGDISP_BORRAR: borra(); return 0;
    case DLGDISP_CONFIGURAR: configura(); return 0;
    default: return 1;
    }
}

int16_t dlgdisp_dialogo_perifericos(lista_perifericos_t *perif)
{
    ASERTO_PUNTERO(perif);
    if (perif == nullptr || s != nullptr) return 0;
    s = new estado_t;
    s->perif = perif;
    perif_lista_impresoras(&s->inst);
    int16_t r = 0;
    // Without an installed printer the dialog is not loaded, even if the list holds DXF devices;
    // s->dlg stays null and control goes on to the cleanup.
    if (s->inst.numero == 0) {
        di_DlogError("Para poder sacar planos, es necesario tener alguna impresora o plotter instalado. Utilice el "
                     "panel de control de Windows para agregar un dispositivo de salida",
                     0);
    } else {
        s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGDISP_DIALOGO, -2);
        ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    }
    if (s->dlg != nullptr) {
        for (qitem it = s->dlg->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgdisp_func_item);
        dlg_SetFuncDlog(s->dlg, evento);
        qitem m = item(2);
        const int16_t fx = d_FONTX() > 0 ? d_FONTX() : 8;
        // The model column's width in characters, at least 4: 200 pixels with an 8-pixel font give
        // 25. It has to be known before corta cuts the menu texts below.
        if (m != nullptr && m->ritem.right > m->ritem.left) s->anchoModelo = (int16_t)std::max(4, (m->ritem.right - m->ritem.left) / fx);
        for (uint16_t i = 0; i < s->inst.numero; i++) s->impresoras.push_back(corta(s->inst.lista[i].nombre));
        qmenu md = mnu_LeeMenu(ENTORNO_RECURSOS, DLGDISP_MENU_DXF, 8, 8, 0, rs_MENU);
        for (int16_t k = 0; md != nullptr && k < mnu_NumOpciones(md); k++) s->dxf.push_back(corta(mnu_GetTextoOpcion(md, k)));
        mnu_LiberaMenu(md);
        // llena ignores an empty menu, so one entry is supplied when the resource gives none.
        if (s->dxf.empty()) s->dxf.push_back("DXF");
        s->tipos[0] = di_ExpandeTexto("#1557#", CIERTO);
        s->tipos[1] = di_ExpandeTexto("#66#", CIERTO);
        s->fila = perif->numero > 0 ? 0 : -1;
        llena_dialogo(0);
        r = dlg_EjecutaDlog(s->dlg) == 1 ? 1 : 0;
        // The edits are already in the caller's list; accepting is what writes them to disk. After
        // a cancel the list in memory keeps them, and dlgdisp_perifericos then simply frees it.
        if (r == 1) perif_graba_perifericos(perif);
        dlg_LiberaDlog(s->dlg);
    }
    perif_libera_impresoras(&s->inst);
    delete s;
    s = nullptr;
    return r;
}

void dlgdisp_perifericos(void)
{
    cur_PonCursor(CUR_ESPERA);
    lista_formatos_t formatos = {};
    lista_perifericos_t perif = {};
    perif_lee_formatos(&formatos);
    perif_lee_perifericos(&perif);
    cur_PonCursor(CUR_FLECHA);
    // The formats dialog gets both lists, so both are saved when it is accepted, before the
    // devices dialog opens. A cancel here skips the devices dialog too.
    if (dlgforma_dialogo(&formatos, &perif)) {
        cur_PonCursor(CUR_ESPERA);
        perif_graba_formatos(&formatos);
        perif_graba_perifericos(&perif);
        cur_PonCursor(CUR_FLECHA);
        // A device refers to a format by its index, so with no formats left the devices dialog is
        // replaced by a message.
        if (formatos.numFormatos == 0) di_DlogErrorEntorno("#44#", 0);
        else dlgdisp_dialogo_perifericos(&perif);
    }
    perif_libera_perifericos(&perif);
    perif_libera_formatos(&formatos);
}
