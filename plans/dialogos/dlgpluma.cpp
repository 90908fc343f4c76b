// dlgpluma.cpp - the floor plan definitions dialog (see dlgpluma.h).
//
// Every item of a page is set from the current definition and shown or
// hidden by one rule (visible() below): an item shows while the check box
// that owns it is marked and that box shows itself.  So a change of any
// field is followed by one refresh of the current page, and the nesting of
// the ranges (a box inside another box's range) comes out of the
// owner chain.
#define MODULO_FUENTE "dlgpluma (ENTORNO)"
#include "dlgpluma.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "bucledlg.h"
#include "carpeta.h"
#include "defplano.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The pages: their item ranges and the catalog texts of their tabs.
struct pagina_def_t {
    // Both ends belong to the page.
    int16_t desde, hasta;
    const char *titulo;
};
// In the order of the tabs, which is not that of the item numbers: the sixth tab holds 174 to 205
// and the seventh 149 to 173. The table's last entry therefore does not give the highest item,
// which has a constant of its own below.
const pagina_def_t PAGINAS[DLGPLUMA_NUM_PAGINAS] = {
    {6, 17, "#506#"},    {18, 38, "#510#"},    {39, 75, "#370#"},  {76, 103, "#574#"},
    {104, 148, "#575#"}, {174, 205, "#2339#"}, {149, 173, "#432#"},
};
const int16_t ULTIMO_ITEM_PAGINA = 205;

// The state of one run of the dialog. lista is a deep copy that the items edit; on acceptance it
// is handed over to the caller whole, and otherwise freed. fila is the row of the definition on
// show, -1 with none.
struct estado_t {
    qdlog dlg = nullptr;
    lista_planos_planta_t lista = {};
    int32_t fila = -1;
    // False while the items are first filled, which keeps the list from being redrawn before the
    // dialog is complete.
    BOOL construido = FALSO;
    // The answer of dato_celda, overwritten by each call.
    char celda[16] = {};
};
estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

defplano_planta_t *actual()
{
    // The pointer goes into lista.plano and may be stale after anyade, which reallocates the
    // array.
    return s != nullptr && s->fila >= 0 && s->fila < s->lista.numero ? &s->lista.plano[s->fila] : nullptr;
}

// A definition copied with a name of its own.
void copia_plano(defplano_planta_t *a, const defplano_planta_t *de)
{
    *a = *de;
    // The struct copy shares the name pointer. Without a duplicate, renaming or freeing one
    // definition would leave the other with a dead name. A null name becomes an empty one.
    a->nombre = cad_duplica(de->nombre != nullptr ? de->nombre : "");
}

void copia_lista(lista_planos_planta_t *a, const lista_planos_planta_t *de)
{
    // Set to empty first, so that a source without definitions still leaves a list that can be
    // freed or added to.
    a->numero = 0;
    a->plano = nullptr;
    if (de->numero <= 0 || de->plano == nullptr) return;
    a->plano = static_cast<defplano_planta_t *>(mem_calloc((size_t)de->numero, sizeof(defplano_planta_t)));
    for (int32_t i = 0; i < de->numero; i++) copia_plano(&a->plano[i], &de->plano[i]);
    a->numero = de->numero;
}

// True with any of the four base layers marked; it decides the items these layers share and the
// flag deriva stores.
BOOL alguna_base(const defplano_planta_t *p)
{
    return p->abase_long_inf.con || p->abase_long_sup.con || p->abase_trans_inf.con || p->abase_trans_sup.con;
}
// True with any of the eight reinforcement layers marked, the four aref and the four apredet ones.
BOOL algun_refuerzo(const defplano_planta_t *p)
{
    return p->aref_long_inf.con || p->aref_long_sup.con || p->aref_trans_inf.con || p->aref_trans_sup.con ||
           p->apredet_long_inf.con || p->apredet_long_sup.con || p->apredet_trans_inf.con ||
           p->apredet_trans_sup.con;
}

// The fields the file keeps beside the ones the items edit.
void deriva(defplano_planta_t *p)
{
    // The file holds both a choice and its opposite, and the radio buttons edit one of the two:
    // cada_eje_uni 1 gives simbolo_uni 0.
    p->simbolo_uni = (int16_t)!p->cada_eje_uni;
    p->casetones_reti = (int16_t)!p->solo_ejes_reti;
    // Items 79 and 82 are one pop-up each for both kinds of diagram. They edit momentos, and
    // cortantes follows.
    p->cortantes.tamanyo = p->momentos.tamanyo;
    p->cortantes.grosor = p->momentos.grosor;
    p->abase_altura.con = (int16_t)alguna_base(p);
    p->armadura.con = (int16_t)algun_refuerzo(p);
    // Box 161 edits ot_cargas, so the flag beside the text size of the loads is copied from it.
    p->cargas.con = p->ot_cargas;
    // Pop-up 184 edits the size of alv_longitud, and the width and the reference texts take the
    // same.
    p->alv_ver_ancho_alveoplaca.tamanyo = p->alv_referencia.tamanyo = p->alv_longitud.tamanyo;
}

// Without a reinforcement layer the options all layers share are off.
void sin_armadura_refuerzo(defplano_planta_t *p)
{
    // With one layer left the shared options stay as the user set them.
    if (algun_refuerzo(p)) return;
    p->aref_diam.con = p->aref_long.con = p->aref_lin_igual.con = p->aref_distribucion.con = 0;
    p->aref_posicion.con = p->aref_patillas.con = 0;
}

// The check box whose mark shows item id (-1 for an item always shown on
// its page); extra conditions of a few items in visible().
int16_t dueno(int16_t id)
{
    // columns and beams: each box followed by its label and pop-up
    if (id >= 9 && id <= 17) return (id - 9) % 3 == 0 ? (int16_t)-1 : (int16_t)(id - (id - 9) % 3);
    // Groups of three from 21 on: a remainder of 0 is the box itself, without an owner, and the
    // others go back to it. Item 23 has remainder 2 and belongs to 21.
    if (id >= 21 && id <= 38) return (id - 21) % 3 == 0 ? (int16_t)-1 : (int16_t)(id - (id - 21) % 3);
    if (id >= 40 && id <= 43) return 39;
    if (id >= 45 && id <= 50) return 44;
    if (id >= 52 && id <= 54) return 51;
    if (id == 56 || id == 57) return 55;
    if (id == 59 || id == 60) return 58;
    if (id == 62 || id == 63) return 61;
    if (id >= 65 && id <= 70) return 64;
    if (id >= 72 && id <= 75) return 71;
    if (id == 84 || id == 85) return 83;
    if (id == 87 || id == 88) return 86;
    if (id >= 90 && id <= 95) return 89;
    // Boxes 98 and 101 are owned by 89 and own two items each, as 95 does: 99 leads to 98 and from
    // there to 89.
    if (id == 98 || id == 101) return 89;
    if (id == 96 || id == 97) return 95;
    if (id == 99 || id == 100) return 98;
    if (id == 102 || id == 103) return 101;
    if (id == 127 || id == 128) return 126;
    if (id == 130 || id == 131) return 129;
    if (id >= 133 && id <= 138) return 132;
    if (id == 139 || id == 140) return 138;
    if (id >= 142 && id <= 145) return 141;
    if (id == 147 || id == 148) return 146;
    if (id >= 150 && id <= 152) return 149;
    if (id == 153 || id == 154) return 152;
    if (id >= 156 && id <= 160) return 155;
    // These three tests must come before the wide range 162 to 173 below, which would otherwise
    // give 165 to box 161 and show it with its own box 164 unmarked. The boxes 164, 167 and 170
    // themselves do fall through to 161.
    if (id == 165 || id == 166) return 164;
    if (id == 168 || id == 169) return 167;
    if (id == 171 || id == 172) return 170;
    if (id >= 162 && id <= 173) return 161;
    // Again the inner box first: 186 and 187 belong to 185, which in turn belongs to 174.
    if (id == 186 || id == 187) return 185;
    if (id >= 175 && id <= 187) return 174;
    // A chain of up to three boxes: 196 belongs to 195, 195 to 192 and 192 to 189.
    if (id >= 190 && id <= 192) return 189;
    if (id == 198) return 189;
    if (id == 193 || id == 194 || id == 195) return 192;
    if (id == 196 || id == 197) return 195;
    if (id >= 199 && id <= 205) return 198;
    return -1;
}

// Whether the field behind box id is set; an item without a field counts as unmarked.
BOOL marcado(const defplano_planta_t *p, int16_t id)
{
    int16_t d = 0, h = 0;
    // The cast is there because dlgpluma_dato_item returns a pointer to write through; here the
    // field is only read.
    const int16_t *v = dlgpluma_dato_item(const_cast<defplano_planta_t *>(p), id, &d, &h);
    return v != nullptr && *v != 0;
}

// Whether item id shows while its page is the current one.
BOOL visible(const defplano_planta_t *p, int16_t id)
{
    if (id == 49 || id == 50) {
        if (p->solo_ejes_reti) return FALSO;   // the voids' thickness only with them
    }
    // Two boxes, 76 and 77, share these items and either of them is enough, which a single owner
    // cannot express.
    if (id >= 78 && id <= 82) return p->momentos.con || p->cortantes.con;
    if (id == 109 || id == 110 || id == 111 || id == 122) return alguna_base(p);
    if (id == 123 || id == 124) return algun_refuerzo(p);
    // This condition comes on top of the owner chain, so an item that passes it still goes through
    // dueno below.
    if (id >= 126 && id <= 148 && !algun_refuerzo(p)) return FALSO;
    if (id == 183 || id == 184) {
        // The size pop-up has a use while one of the three texts it governs is on; after that, box
        // 174 must be marked too.
        if (!(p->alv_ver_ancho_alveoplaca.con != 0 || p->alv_referencia.con || p->alv_longitud.con)) return FALSO;
    }
    const int16_t d = dueno(id);
    if (d < 0) return CIERTO;
    // The recursion climbs the owners: 97 needs 95 marked, and 95 needs 89 marked. It ends because
    // each owner has a lower number than the items it owns.
    return marcado(p, d) && visible(p, d);
}

// -1 for an item outside the pages, such as the list or the name; dlgpluma_func_item uses that to
// leave such items alone.
int16_t pagina_de(int16_t id)
{
    for (int16_t k = 0; k < DLGPLUMA_NUM_PAGINAS; k++)
        if (id >= PAGINAS[k].desde && id <= PAGINAS[k].hasta) return k;
    return -1;
}

// Any value other than the circle gets the text of the other graphic, so a strange value in the
// file still has a name.
std::string nombre_grafico(int16_t g) { return di_ExpandeTexto(g == GRAF_CIRCULO ? "#2719#" : "#2718#", CIERTO); }

// Items desde..hasta set from the definition; when mostrar, shown or hidden
// by their rule.
void actualiza_items(const defplano_planta_t *p, int16_t desde, int16_t hasta, BOOL mostrar)
{
    qdlog q = s->dlg;
    for (int16_t id = desde; id <= hasta; id++) {
        qitem it = item(id);
        if (it == nullptr) continue;
        int16_t d = 0, h = 0;
        const int16_t *v = dlgpluma_dato_item(const_cast<defplano_planta_t *>(p), id, &d, &h);
        // This item shows a text and opens a chooser, so it is set by name and not by the type of
        // the item.
        if (id == DLGPLUMA_GRAF_LOSAS) {
            dlg_SetTextoItem(q, it, nombre_grafico(p->pa_tipo_graf_losas).c_str());
        } else if (v != nullptr) {
            switch (it->tipo) {
            case _PopUpItem: {
                // Item 111 has three choices, 0 to 2, and the other pop-ups five, 0 to 4. A stored
                // value out of range is shown as the first choice, while the field keeps it until
                // the user picks another.
                const int16_t max = id == 111 ? 2 : 4;
                pop_SetSeleccion(q, id, *v >= 0 && *v <= max ? *v : 0);
                break;
            }
            case _CajaChequeo: dlg_MarcaItem(it, *v != 0); break;
            case _RadioBoton: {
                // The value each button stands for: 1 for the first and 0 for the second of the
                // pairs 42/43, 47/48 and 65/66, and id - 178 for the group of three, so 180 stands
                // for 2. The button is marked when the field holds its value.
                const int16_t valor = id == 42 || id == 47 || id == 65 ? 1 : id == 43 || id == 48 || id == 66 ? 0
                                                                                                               : (int16_t)(id - 178);
                if (*v == valor) dlg_MarcaRadioId(q, id);
                break;
            }
            default: break;
            }
        }
        if (mostrar) {
            if (visible(p, id)) dlg_MuestraItem(q, it);
            else dlg_OcultaItem(q, it);
        }
    }
}

// The current page shown from the current definition; every other page
// hidden.  Nothing but the list and the add button with no definition.
void refresca(void)
{
    if (s == nullptr || s->dlg == nullptr) return;
    const defplano_planta_t *p = actual();
    const int16_t k = car_GetLengueta(item(DLGPLUMA_PESTANYAS));
    // With no definition the current page is hidden as well, since there is nothing to fill it
    // from.
    for (int16_t j = 0; j < DLGPLUMA_NUM_PAGINAS; j++)
        if (j != k || p == nullptr) dlg_MuestraItems(s->dlg, PAGINAS[j].desde, PAGINAS[j].hasta, FALSO);
    if (p == nullptr) return;
    actualiza_items(p, PAGINAS[k].desde, PAGINAS[k].hasta, CIERTO);
}

int16_t func_pagina(qdlog, qitem, int16_t, int16_t)
{
    // The folder calls this on a change of tab. The page's items are shown by their owners' marks
    // and not all at once.
    refresca();
    return 1;   // shown here
}

void *dato_celda(int16_t, int16_t lin, int16_t)
{
    s->celda[0] = '\0';
    // A row out of range or a definition without a name gives an empty cell; longer names are cut
    // to 10 characters in the list only.
    if (lin >= 0 && lin < s->lista.numero && s->lista.plano[lin].nombre != nullptr)
        snprintf(s->celda, sizeof s->celda, "%.10s", s->lista.plano[lin].nombre);
    return s->celda;
}

void muestra_definicion(void)
{
    const defplano_planta_t *p = actual();
    qdlog q = s->dlg;
    const BOOL hay = p != nullptr;
    for (int16_t id : {(int16_t)DLGPLUMA_PESTANYAS, (int16_t)DLGPLUMA_COPIA, (int16_t)DLGPLUMA_NOMBRE,
                       (int16_t)DLGPLUMA_ROTULO_NOMBRE}) {
        if (hay) dlg_MuestraItem(q, item(id));
        else dlg_OcultaItem(q, item(id));
    }
    if (hay) {
        // All the pages are filled here but none is shown: refresca shows just the current one.
        actualiza_items(p, PAGINAS[0].desde, ULTIMO_ITEM_PAGINA, FALSO);
        dlg_SetTextoItem(q, item(DLGPLUMA_NOMBRE), p->nombre != nullptr ? p->nombre : "");
    }
    qitem tabs = item(DLGPLUMA_PESTANYAS);
    // A newly selected definition starts on the first tab. refresca follows in any case, because
    // with that tab already chosen nothing else would update the page.
    if (car_GetLengueta(tabs) != 0) car_SetLengueta(q, tabs, 0);
    refresca();
}

void anyade(BOOL copia)
{
    lista_planos_planta_t &l = s->lista;
    if (l.numero >= DEFPLANO_MAX_PLANOS) return;   // the file holds no more
    defplano_planta_t nuevo = {};
    // Built before the array is reallocated, as the source of the copy lies in that array and may
    // move with it.
    if (copia && actual() != nullptr) copia_plano(&nuevo, actual());
    else defplano_plano_nuevo(l.numero, &nuevo);
    l.plano = static_cast<defplano_planta_t *>(
        l.plano == nullptr ? mem_calloc(1, sizeof(defplano_planta_t))
                           : mem_realloc(l.plano, (size_t)(l.numero + 1) * sizeof(defplano_planta_t)));
    // The name held by nuevo passes to the list here, so nuevo must not be freed.
    l.plano[l.numero] = nuevo;
    l.numero++;
    s->fila = l.numero - 1;
    qitem lista = item(DLGPLUMA_LISTA);
    // The row count goes first, since the new current cell is a row the list did not have until
    // now.
    li_DefineLineas(lista, (int16_t)l.numero, dato_celda, nullptr);
    li_SetCeldaActual(lista, (int16_t)s->fila, 0);
    if (s->construido) li_RedibujaCeldas(lista, 0, 0, 0, 0);
    muestra_definicion();
    // The focus goes to the name, so that the new definition can be renamed at once.
    dlg_SetFoco(s->dlg, item(DLGPLUMA_NOMBRE), 0);
}

// A reinforcement layer box: the shared options follow whether any layer
// is left.
void marca_armadura(defplano_planta_t *p, int16_t *v, BOOL marca)
{
    *v = marca ? 1 : 0;
    // Must come after the mark is stored, because algun_refuerzo reads the layers to see whether
    // any is left.
    sin_armadura_refuerzo(p);
}

void cambia_nombre(defplano_planta_t *p)
{
    const char *t = dlg_GetTextoItem(item(DLGPLUMA_NOMBRE));
    // The definition owns its name: the old one is freed and the item's text duplicated, since the
    // item keeps its own.
    cad_libera(p->nombre);
    p->nombre = cad_duplica(t != nullptr ? t : "");
    if (s->construido) li_RedibujaCelda(item(DLGPLUMA_LISTA), (int16_t)s->fila, 0);
}

// Writes the file as part of closing. A result other than 1 closes without writing.
int16_t fin(qdlog, int16_t r)
{
    if (r != 1 || s == nullptr) return 1;
    // All definitions and not just the edited ones, so that those never touched are also saved
    // with their paired fields in step.
    for (int32_t i = 0; i < s->lista.numero; i++) deriva(&s->lista.plano[i]);
    // Cleared so that the reason shown below comes from this write and not from an earlier call.
    errno = 0;
    if (!defplano_graba_planta(&s->lista)) {
        di_DlogErrorEntorno("#2465#", 0, DEFPLANO_FICHERO, errno != 0 ? strerror(errno) : "");
        // The dialog stays open with the edits intact, so the user can try again or cancel.
        return 0;
    }
    return 1;
}

// Ends the chooser with the item number plus one, so that picking item 0 gives 1 and is not taken
// for a result of 0. A null event counts as a click.
int16_t func_grafico(qdlog, qitem it, qevt ev)
{
    if (it == nullptr || (ev != nullptr && !evt_EsClic(ev))) return 1;
    if (it->id == GRAF_ASPA || it->id == GRAF_CIRCULO) dlg_TerminaDlog((int16_t)(it->id + 1));
    return 0;
}

}   // namespace

/* ---------------------------------------------------------------- fields */

int16_t *dlgpluma_dato_item(defplano_planta_t *p, int16_t id, int16_t *desde, int16_t *hasta)
{
    *desde = 0;
    *hasta = -1;
    // No definition or no field gives null and the range 0 to -1, which is empty. A check box also
    // gives the range of the items it governs, nested boxes included.
    if (p == nullptr) return nullptr;
    auto rango = [&](int16_t a, int16_t b) {
        *desde = a;
        *hasta = b;
    };
    switch (id) {
    case 8: return &p->pilares.grosor;
    case 9: rango(10, 11); return &p->ejes.con;
    case 11: return &p->ejes.grosor;
    case 12: rango(13, 14); return &p->rayado.con;
    case 14: return &p->rayado.grosor;
    case 15: rango(16, 17); return &p->referencia.con;
    case 17: return &p->referencia.tamanyo;
    case 20: return &p->vigas.grosor;
    case 21: rango(22, 23); return &p->int_desc.con;
    case 23: return &p->int_desc.grosor;
    case 24: rango(25, 26); return &p->int_celosia.con;
    case 26: return &p->int_celosia.grosor;
    case 27: rango(28, 29); return &p->articulaciones.con;
    case 29: return &p->articulaciones.grosor;
    case 30: rango(31, 32); return &p->dimensiones.con;
    case 32: return &p->dimensiones.tamanyo;
    case 33: rango(34, 35); return &p->ref_brochales.con;
    case 35: return &p->ref_brochales.tamanyo;
    case 36: rango(37, 38); return &p->ref_porticos.con;
    case 38: return &p->ref_porticos.tamanyo;
    case 39: rango(40, 43); return &p->ejes_uni.con;
    case 41: return &p->ejes_uni.grosor;
    case 42:
    // Both buttons of a pair lead to the same field; which value each one stands for is decided
    // where it is read or written.
    case 43: return &p->cada_eje_uni;
    case 44: rango(45, 50); return &p->ejes_reti.con;
    case 46: return &p->ejes_reti.grosor;
    case 47:
    case 48: return &p->solo_ejes_reti;
    case 50: return &p->ejes_reti.grosor2;
    case 51: rango(52, 54); return &p->graf_losas.con;
    case 52: return &p->pa_tipo_graf_losas;
    case 54: return &p->graf_losas.grosor;
    case 55: rango(56, 57); return &p->graf_huecos.con;
    case 57: return &p->graf_huecos.grosor;
    case 58: rango(59, 60); return &p->num_y_tram.con;
    case 60: return &p->num_y_tram.tamanyo;
    case 61: rango(62, 63); return &p->canto.con;
    case 63: return &p->canto.tamanyo;
    case 64: rango(65, 70); return &p->desnivel.con;
    case 65:
    case 66: return &p->desnivel_o_cota;
    case 68: return &p->desnivel.grosor;
    case 70: return &p->desnivel.tamanyo;
    case 71: rango(72, 75); return &p->punzonamiento.con;
    case 73: return &p->punzonamiento.grosor;
    case 75: return &p->punzonamiento.tamanyo;
    // Boxes 76 and 77 give the same range, as they share the size and thickness pop-ups.
    case 76: rango(78, 82); return &p->momentos.con;
    case 77: rango(78, 82); return &p->cortantes.con;
    case 79: return &p->momentos.tamanyo;
    case 82: return &p->momentos.grosor;
    case 83: rango(84, 85); return &p->long_vig.con;
    case 85: return &p->long_vig.tamanyo;
    case 86: rango(87, 88); return &p->lin_maciz.con;
    case 88: return &p->lin_maciz.grosor;
    case 89: rango(90, 103); return &p->barras.con;
    case 91: return &p->barras.grosor;
    case 94: return &p->barras.grosor2;
    case 95: rango(96, 97); return &p->barras_diam.con;
    case 97: return &p->barras_diam.tamanyo;
    case 98: rango(99, 100); return &p->barras_ltotal.con;
    case 100: return &p->barras_ltotal.tamanyo;
    case 101: rango(102, 103); return &p->barras_lextr.con;
    case 103: return &p->barras_lextr.tamanyo;
    case 105: return &p->abase_long_inf.con;
    case 106: return &p->abase_long_sup.con;
    case 107: return &p->abase_trans_inf.con;
    case 108: return &p->abase_trans_sup.con;
    // The size of the base layers' texts has no box of its own: the flag beside it is worked out
    // by deriva from the four layers.
    case 109: return &p->abase_altura.tamanyo;
    case 111: return &p->abase_dibujo;
    case 113: return &p->aref_long_inf.con;
    case 114: return &p->aref_long_sup.con;
    case 115: return &p->aref_trans_inf.con;
    case 116: return &p->aref_trans_sup.con;
    case 118: return &p->apredet_long_inf.con;
    case 119: return &p->apredet_long_sup.con;
    case 120: return &p->apredet_trans_inf.con;
    case 121: return &p->apredet_trans_sup.con;
    case 124: return &p->armadura.grosor;
    case 126: rango(127, 128); return &p->aref_diam.con;
    case 128: return &p->aref_diam.tamanyo;
    case 129: rango(130, 131); return &p->aref_long.con;
    case 131: return &p->aref_long.tamanyo;
    case 132: rango(133, 140); return &p->aref_lin_igual.con;
    case 134: return &p->aref_lin_igual.grosor;
    case 137: return &p->aref_lin_igual.grosor2;
    case 138: rango(139, 140); return &p->aref_distribucion.con;
    case 140: return &p->aref_distribucion.tamanyo;
    case 141: rango(142, 145); return &p->aref_posicion.con;
    case 143: return &p->aref_posicion.grosor;
    case 145: return &p->aref_posicion.tamanyo;
    case 146: rango(147, 148); return &p->aref_patillas.con;
    case 148: return &p->aref_patillas.tamanyo;
    case 149: rango(150, 154); return &p->vigas_incl.con;
    case 151: return &p->vigas_incl.grosor;
    case 152: rango(153, 154); return &p->vigas_incl_txt.con;
    case 154: return &p->vigas_incl_txt.tamanyo;
    case 155: rango(156, 160); return &p->secc_forj.con;
    case 157: return &p->secc_forj.grosor;
    case 160: return &p->secc_forj.tamanyo;
    case 161: rango(162, 173); return &p->ot_cargas;
    case 163: return &p->cargas.tamanyo;
    case 164: rango(165, 166); return &p->cargas_puntuales.con;
    case 166: return &p->cargas_puntuales.tamanyo;
    case 167: rango(168, 169); return &p->cargas_lineales.con;
    case 169: return &p->cargas_lineales.grosor;
    case 170: rango(171, 172); return &p->cargas_superficiales.con;
    case 172: return &p->cargas_superficiales.grosor;
    case 173: return &p->ot_cuadro_de_cargas;
    case 174: rango(175, 187); return &p->bordes_alveoplaca.con;
    case 176: return &p->bordes_alveoplaca.grosor;
    case 178:
    case 179:
    // Three buttons on one field, which takes the values 0 to 2 although it is named as a flag.
    case 180: return &p->alv_ver_ancho_alveoplaca.con;
    case 181: rango(183, 184); return &p->alv_referencia.con;
    case 182: rango(183, 184); return &p->alv_longitud.con;
    case 184: return &p->alv_longitud.tamanyo;
    case 185: rango(186, 187); return &p->longitud_placas_biseladas.con;
    case 187: return &p->longitud_placas_biseladas.tamanyo;
    case 189: rango(190, 205); return &p->alv_barras.con;
    case 191: return &p->alv_barras.grosor;
    case 192: rango(193, 197); return &p->linea_arm_iguales.con;
    case 194: return &p->linea_arm_iguales.grosor;
    case 195: rango(196, 197); return &p->alv_distribucion.con;
    case 197: return &p->alv_distribucion.tamanyo;
    case 198: rango(199, 205); return &p->rotulado_armados.con;
    case 199: return &p->numero_total_barras;
    case 201: return &p->rotulado_armados.tamanyo;
    case 203: return &p->rotulado_armados.tamanyo2;
    case 205: return &p->rotulado_armados.tamanyo3;
    default: return nullptr;
    }
}

/* ---------------------------------------------------------------- the items */

int16_t dlgpluma_func_item(qdlog q, qitem it, qevt ev)
{
    // The callback of all the items. A change of a field is stored, the paired fields are derived
    // and the page is refreshed, which shows or hides whatever depended on it.
    if (s == nullptr || it == nullptr) return 1;
    const int16_t id = it->id;
    switch (id) {
    case DLGPLUMA_NUEVO:
    case DLGPLUMA_COPIA:
        if (ev == nullptr || evt_EsClic(ev)) anyade(id == DLGPLUMA_COPIA && actual() != nullptr);
        return 0;
    case DLGPLUMA_LISTA: {
        const int16_t lin = h_LineaEdListaItem(it);
        // Only a change of row reloads the definition; a click on the current row would otherwise
        // send the user back to the first tab.
        if (lin >= 0 && lin < s->lista.numero && lin != s->fila) {
            s->fila = lin;
            muestra_definicion();
        }
        return 1;
    }
    case DLGPLUMA_NOMBRE:
        if (actual() != nullptr) cambia_nombre(actual());
        return 1;
    default: break;
    }
    defplano_planta_t *p = actual();
    if (p == nullptr || pagina_de(id) < 0) return 1;   // an item without a field
    if (id == DLGPLUMA_GRAF_LOSAS) {
        if (ev != nullptr && !evt_EsClic(ev)) return 1;
        // The chooser opens at the lower left corner of the item. Closing it without a choice
        // gives -1, and the graphic stays as it was.
        const int16_t g = dlgpluma_elige_grafico(it->ritem.left, it->ritem.bottom);
        if (g == GRAF_ASPA || g == GRAF_CIRCULO) p->pa_tipo_graf_losas = g;
        dlg_SetTextoItem(q, it, nombre_grafico(p->pa_tipo_graf_losas).c_str());
        return 0;
    }
    int16_t d = 0, h = 0;
    int16_t *v = dlgpluma_dato_item(p, id, &d, &h);
    if (v == nullptr) return 1;
    switch (it->tipo) {
    case _RadioBoton:
        *v = id == 42 || id == 47 || id == 65 ? 1 : id == 43 || id == 48 || id == 66 ? 0 : (int16_t)(id - 178);
        break;
    case _PopUpItem: {
        const int16_t sel = pop_GetSeleccion(q, id);
        // No selection, or one beyond the item's choices, leaves the field as it was.
        if (sel >= 0 && sel <= (id == 111 ? 2 : 4)) *v = sel;
        break;
    }
    case _CajaChequeo: {
        const BOOL marca = dlg_ItemMarcado(it);
        // Layer boxes, base and reinforcement: clearing the last reinforcement layer also turns
        // off the options they share.
        if (id >= 105 && id <= 121) {
            marca_armadura(p, v, marca);
        } else {
            *v = marca ? 1 : 0;
            // The texts inside the box are cleared with it, so marking it again brings them back
            // unmarked and not with their earlier marks.
            if (!marca && id == 89) p->barras_diam.con = p->barras_ltotal.con = p->barras_lextr.con = 0;
            if (!marca && id == 132) p->aref_distribucion.con = 0;
            if (!marca && id == 149) p->vigas_incl_txt.con = 0;
        }
        break;
    }
    default: return 1;
    }
    // The paired fields are kept in step after each edit, so the working list read by
    // dlgpluma_lista_trabajo is up to date while the dialog runs.
    deriva(p);
    refresca();
    return 0;
}

/* ---------------------------------------------------------------- the chooser */

int16_t dlgpluma_elige_grafico(int16_t x, int16_t y)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGPLUMA_GRAFICO, -2);
    ASERTO_TEXTO(q != nullptr, "dialogo != NULL");
    if (q == nullptr) return -1;
    for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) {
        ASERTO_TEXTO(it->id < 2, "it->id < NUM_BITMAPS_SIM");
        dlg_SetFuncItem(it, func_grafico);
    }
    // Placed first and then run without centring, so that it stays beside the item that opened it.
    dlg_MueveDlog(q, x, y);
    const int16_t r = dlg_EjecutaDlogFuncSinCentrar(q, nullptr);
    dlg_LiberaDlog(q);
    // Undoes the plus one of func_grafico: 1 gives graphic 0, 2 gives graphic 1, and any other
    // result means no choice.
    return r == 1 || r == 2 ? (int16_t)(r - 1) : (int16_t)-1;
}

/* ---------------------------------------------------------------- the dialog */

const lista_planos_planta_t *dlgpluma_lista_trabajo(void) { return s != nullptr ? &s->lista : nullptr; }
int32_t dlgpluma_fila(void) { return s != nullptr ? s->fila : -1; }
int16_t dlgpluma_pagina(void)
{
    return s != nullptr && s->dlg != nullptr ? car_GetLengueta(item(DLGPLUMA_PESTANYAS)) : (int16_t)-1;
}
void dlgpluma_elige_pagina(int16_t pagina)
{
    if (s == nullptr || s->dlg == nullptr || pagina < 0 || pagina >= DLGPLUMA_NUM_PAGINAS) return;
    qitem tabs = item(DLGPLUMA_PESTANYAS);
    // refresca is called even when the tab does not change, so the page is brought up to date
    // either way.
    if (car_GetLengueta(tabs) != pagina) car_SetLengueta(s->dlg, tabs, pagina);
    refresca();
}

int16_t dlgpluma_edita_planos(lista_planos_planta_t *defplano, uint16_t *tipoPlano)
{
    ASERTO_PUNTERO(defplano);
    ASERTO_PUNTERO(tipoPlano);
    if (defplano == nullptr || tipoPlano == nullptr) return 0;
    if (s != nullptr) return 0;   // one at a time: the running one stays
    s = new estado_t;
    copia_lista(&s->lista, defplano);
    if (s->lista.numero > 0) {
        // An index beyond the list is reported, and the dialog then starts on the first
        // definition. An empty list leaves fila at -1 and only offers to add.
        ASERTO_TEXTO(*tipoPlano < s->lista.numero, "*tipoPlano < m_tipoPlanos->numero");
        s->fila = *tipoPlano < s->lista.numero ? (int32_t)*tipoPlano : 0;
    }
    qdlog q = s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGPLUMA_DIALOGO, -2);
    ASERTO_TEXTO(q != nullptr, "dialogo != NULL");
    int16_t r = 0;
    if (q != nullptr) {
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) {
            dlg_SetFuncItem(it, dlgpluma_func_item);
            // The tabs item is left out because car_CreaCarpeta sets it up below; the other user
            // items are a separator, number 125, or group frames.
            if (it->tipo == _UserItem && it->id != DLGPLUMA_PESTANYAS)
                dlg_SetDibujoUserItem(it, it->id == 125 ? dlg_DibujaSeparador : dlg_DibujaMarcoGrupo, FALSO);
        }
        // The array lasts until the end of this block, past car_LiberaCarpeta, so it outlives the
        // folder built from it.
        pagina_t paginas[DLGPLUMA_NUM_PAGINAS];
        for (int16_t k = 0; k < DLGPLUMA_NUM_PAGINAS; k++) {
            paginas[k].idDesde = PAGINAS[k].desde;
            paginas[k].idHasta = PAGINAS[k].hasta;
            snprintf(paginas[k].titulo, sizeof paginas[k].titulo, "%s", di_ExpandeTexto(PAGINAS[k].titulo, CIERTO).c_str());
        }
        car_CreaCarpeta(q, item(DLGPLUMA_PESTANYAS), func_pagina, paginas, DLGPLUMA_NUM_PAGINAS);
        qitem lista = item(DLGPLUMA_LISTA);
        li_DefineLineas(lista, (int16_t)s->lista.numero, dato_celda, nullptr);
        if (s->fila >= 0) li_SetCeldaActual(lista, (int16_t)s->fila, 0);
        // Comes after the folder and the list are set up, as it reads the current tab and the
        // selected row.
        muestra_definicion();
        s->construido = CIERTO;
        r = dlg_EjecutaDlogFunc(q, fin) == 1 ? 1 : 0;
        if (r == 1) {
            // Reached only after fin has written the file. The caller's old list is freed before
            // its pointers are overwritten.
            defplano_libera_planta(defplano);
            *defplano = s->lista;   // the written list is the caller's now
            // Emptied because the caller owns the definitions now; the release at the end would
            // otherwise free them under it.
            s->lista = {};
            // With no definitions left to point at, the caller's index is not touched.
            if (s->fila >= 0) *tipoPlano = (uint16_t)s->fila;
        }
        // The folder hangs from an item of the dialog, so it goes while that item still exists.
        car_LiberaCarpeta(item(DLGPLUMA_PESTANYAS));
        dlg_LiberaDlog(q);
    }
    // Frees the edits of a cancelled run; after an accepted one the list is empty here.
    defplano_libera_planta(&s->lista);
    delete s;
    s = nullptr;
    return r;
}
