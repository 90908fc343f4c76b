// dgopcion.cpp - the option dialogs of the plan kinds (see dgopcion.h).
#define MODULO_FUENTE "dgopcion (ENTORNO)"
#include "dgopcion.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "bucledlg.h"
#include "carpeta.h"
#include "defplano_opc.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tplopc.h"
#include "veassert.h"

namespace {

struct campo_t {
    int16_t id;
    int16_t *valor;
};
// State of the one option dialog that may be open. Each opener creates it, points campos at a
// record of its own, runs the dialog and deletes it; while it exists the other openers return 0.
// The records are locals of the opener, so they must outlive every callback.
struct estado_t {
    qdlog dlg = nullptr;
    std::vector<campo_t> campos;       // pop-ups and check boxes
    int32_t *escala = nullptr;         // the base plates' divisor (item 3)
    int16_t idUnidades = -1;           // a check box that shows 11-12
};
estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

int16_t *campo_de(int16_t id)
{
    for (const campo_t &c : s->campos)
        if (c.id == id) return c.valor;
    return nullptr;
}

// Items 11 and 12 follow the check box idUnidades names: visible while it is marked, hidden
// otherwise. Dialogs that leave idUnidades at -1 are not affected. Hiding changes no value, so the
// size behind item 12 is kept and saved.
void muestra_unidades(void)
{
    if (s->idUnidades < 0) return;
    const int16_t *v = campo_de(s->idUnidades);
    dlg_MuestraItems(s->dlg, 11, 12, v != nullptr && *v != 0);
}

// Runs dialog id over the fields; `oculta` and `muestra` the items hidden
// and shown for a variant; titulo replaces the record's title.
int16_t ejecuta(int16_t id, const std::vector<int16_t> &oculta, const char *titulo)
{
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, id, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    if (s->dlg == nullptr) return 0;
    qdlog q = s->dlg;
    // Every item gets the same callback, which finds its field by id in s->campos; an item without
    // a field is simply passed over there. User items with a text are drawn as titled group
    // frames, those without one as plain frames.
    for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) {
        dlg_SetFuncItem(it, dgopcion_func_item);
        if (it->tipo == _UserItem) {
            if (it->text != nullptr && it->text[0] != '\0') dlg_SetDibujoUserItem(it, dlg_DibujaMarcoGrupo, FALSO);
            else h_MarcoUserItem(it, 2, 1);
        }
    }
    if (titulo != nullptr) dlg_SetTitulo(q, di_ExpandeTexto(titulo, CIERTO).c_str());
    for (const campo_t &c : s->campos) {
        qitem it = item(c.id);
        if (it == nullptr) continue;
        // A stored value outside 0 to 4 is shown as entry 2, the middle of the five, and the field
        // itself changes only when the user picks an entry.
        if (it->tipo == _PopUpItem) pop_SetSeleccion(q, c.id, *c.valor >= 0 && *c.valor <= 4 ? *c.valor : 2);
        else dlg_MarcaItem(it, *c.valor != 0);
    }
    if (s->escala != nullptr) h_SetValorItem(q, item(DGESCPLC_ESCALA), *s->escala, 0);
    // Hiding comes after the fields are filled, so hidden items hold their values too.
    // muestra_unidades reads the check box's field, not the item, so it works before the dialog
    // runs.
    for (int16_t i : oculta) dlg_OcultaItem(q, item(i));
    muestra_unidades();
    const int16_t r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
    dlg_LiberaDlog(q);
    return r;
}

// Expands pairs of first and last item, both included, into single ids: {{2, 4}, {28, 30}} gives
// 2, 3, 4, 28, 29, 30.
std::vector<int16_t> rango(std::initializer_list<std::pair<int16_t, int16_t>> r)
{
    std::vector<int16_t> v;
    for (const auto &p : r)
        for (int16_t i = p.first; i <= p.second; i++) v.push_back(i);
    return v;
}

}   // namespace

int16_t dgopcion_func_item(qdlog q, qitem it, qevt)
{
    if (s == nullptr || it == nullptr) return 1;
    if (s->escala != nullptr && it->id == DGESCPLC_ESCALA) {
        double v = 0;
        // Only whole divisors are taken: 12.5 is refused, not cut, and the last good value is
        // written back into the item.
        if (h_LeeValorItem(it, 1, 500, &v) && v == std::floor(v)) *s->escala = (int32_t)v;
        else h_SetValorItem(q, it, *s->escala, 0);
        return 1;
    }
    int16_t *v = campo_de(it->id);
    if (v == nullptr) return 1;
    if (it->tipo == _PopUpItem) {
        const int16_t sel = pop_GetSeleccion(q, it->id);
        if (sel >= 0 && sel <= 4) *v = sel;
    } else if (it->tipo == _CajaChequeo) {
        *v = dlg_ItemMarcado(it) ? 1 : 0;
        // The field has already been updated on the line above, which muestra_unidades needs as it
        // decides from the field.
        if (it->id == s->idUnidades) muestra_unidades();
    }
    return 0;
}

// One dialog serves two records, and the same item can stand for different fields: 31 is tam_6
// with despiece and tam_5 without it. Each variant hides the items it does not use, so a field
// added to one must also be taken out of that variant's hidden ranges. A failed write returns 0,
// just like a cancel.
int16_t dgcfpil_opciones(int16_t despiece)
{
    if (s != nullptr) return 0;
    s = new estado_t;
    // Both records are declared out here, and not inside their branch, so that the pointers in
    // s->campos stay valid until s is deleted.
    defplano_desppil_t d = {};
    defplano_cuadpil_t c = {};
    int16_t r = 0;
    if (despiece) {
        defplano_lee_desppil(&d);
        s->campos = {{29, &d.grosor_1}, {30, &d.tam_1},   {31, &d.tam_6},   {32, &d.grosor_2}, {33, &d.grosor_3},
                     {34, &d.tam_4},    {35, &d.grosor_4}, {36, &d.tam_5},   {37, &d.grosor_5}, {38, &d.tam_2},
                     {39, &d.tam_3},    {40, &d.grosor_6}, {41, &d.grosor_7}, {42, &d.tam_7},  {43, &d.grosor_8},
                     {44, &d.grosor_9}, {45, &d.tam_8}};
        r = ejecuta(DGCFPIL_DIALOGO, rango({{47, 48}}), nullptr);
        if (r > 0 && !defplano_graba_desppil(&d)) r = 0;
    } else {
        defplano_lee_cuadpil(&c);
        s->campos = {{31, &c.tam_5},   {32, &c.grosor_1}, {33, &c.grosor_2}, {34, &c.tam_3}, {35, &c.grosor_3},
                     {36, &c.tam_4},   {37, &c.grosor_4}, {38, &c.tam_1},   {39, &c.tam_2}, {48, &c.grosor_5}};
        r = ejecuta(DGCFPIL_DIALOGO, rango({{2, 4}, {15, 24}, {28, 30}, {40, 45}}), "#1727#");
        if (r > 0 && !defplano_graba_cuadpil(&c)) r = 0;
    }
    delete s;
    s = nullptr;
    return r;
}

int16_t dopcarga_opciones(void)
{
    if (s != nullptr) return 0;
    s = new estado_t;
    defplano_cargcim_t o = {};
    defplano_lee_cargcim(&o);
    s->campos = {{3, &o.tam_1},   {5, &o.tam_2},   {7, &o.tam_3},  {9, &o.grosor_1}, {DOPCARGA_UNIDADES, &o.con_unidades_y_signos},
                 {12, &o.unidades_y_signos_tam}, {15, &o.grosor_2}, {17, &o.grosor_3}, {19, &o.tam_4}, {21, &o.tam_5}};
    // Must be set before ejecuta, which shows or hides items 11 and 12 for the first time before
    // the dialog runs.
    s->idUnidades = DOPCARGA_UNIDADES;
    int16_t r = ejecuta(DOPCARGA_DIALOGO, {}, nullptr);
    if (r > 0 && !defplano_graba_cargcim(&o)) r = 0;
    delete s;
    s = nullptr;
    return r;
}

int16_t dgopdib_opciones(defplano_porticos_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == nullptr || s != nullptr) return 0;
    s = new estado_t;
    // The dialog edits a copy that replaces *p only on acceptance, so a cancel needs no undoing.
    // Nothing is written to file here.
    defplano_porticos_t o = *p;
    s->campos = {{8, &o.grosor_1}, {9, &o.tam_1}, {10, &o.grosor_2}, {11, &o.tam_2}, {12, &o.tam_3}, {13, &o.grosor_3}};
    const int16_t r = ejecuta(DGOPDIB_DIALOGO, {}, nullptr);
    if (r > 0) *p = o;
    delete s;
    s = nullptr;
    return r;
}

int16_t dgescplc_opciones(placas_anclaje_t *placas)
{
    ASERTO_PUNTERO(placas);
    if (placas == nullptr || s != nullptr) return 0;
    s = new estado_t;
    placas_anclaje_t o = *placas;
    // The divisor is brought into 1 to 500, the range the edit item accepts. This happens on the
    // copy: a stored 0 opens as 1 and becomes 1 in the caller's record only if the dialog is
    // accepted.
    o.divEscalaPlacas = o.divEscalaPlacas < 1 ? 1 : o.divEscalaPlacas > 500 ? 500 : o.divEscalaPlacas;
    s->campos = {{DGESCPLC_DETALLE_3D, &o.con_detalle_3d_placa}, {DGESCPLC_PERNOS, &o.con_dibujo_anclaje_perno}};
    s->escala = &o.divEscalaPlacas;
    const int16_t r = ejecuta(DGESCPLC_DIALOGO, {}, nullptr);
    if (r > 0) *placas = o;
    delete s;
    s = nullptr;
    return r;
}

/* ---------------------------------------------------------------- stairs */

namespace {

// The check boxes of the stairs and the items each shows while marked.
struct rango_t {
    int16_t caja, desde, hasta;
};
// Each range starts after its own box, so a cleared box stays visible and can be marked again:
// clearing 43 hides 44 to 47 only.
const rango_t RANGOS_ESCALERA[] = {{2, 3, 4},    {5, 6, 9},     {10, 11, 12},  {13, 14, 19}, {20, 21, 24},
                                   {28, 29, 30}, {38, 39, 42}, {43, 44, 47}, {48, 49, 52}, {62, 63, 64}};
// The three pages cover items 2 to 64 without gaps, the same span oculta_desmarcados hides first.
// A new item outside it would show on every page.
const pagina_t PAGINAS_ESCALERA_IDS[] = {{2, 30, ""}, {31, 52, ""}, {53, 64, ""}};
const char *const TITULOS_ESCALERA[] = {"#1964#", "#1965#", "#1966#"};
defplano_escaleras_t *s_esc = nullptr;

BOOL alguna_armadura(void)
{
    return s_esc->con_arm_long_inf || s_esc->con_arm_trans_inf || s_esc->con_arm_long_sup || s_esc->con_arm_trans_sup;
}

// The current page shown, then the ranges of the clear boxes hidden.
void oculta_desmarcados(qdlog q)
{
    // The order matters: showing the page brings back its whole range, so the items of clear boxes
    // must be hidden after it. On the second page items 31 to 52 appear, then 39 to 42 go if box
    // 38 is clear. With none of the four reinforcement boxes marked, everything from 35 to 52 goes
    // as well.
    const int16_t k = car_GetLengueta(item(DLGESCA_PESTANYAS));
    dlg_MuestraItems(q, 2, 64, FALSO);
    dlg_MuestraItems(q, PAGINAS_ESCALERA_IDS[k].idDesde, PAGINAS_ESCALERA_IDS[k].idHasta, CIERTO);
    for (const rango_t &r : RANGOS_ESCALERA) {
        const int16_t *v = campo_de(r.caja);
        if (v != nullptr && *v == 0) dlg_MuestraItems(q, r.desde, r.hasta, FALSO);
    }
    if (!alguna_armadura()) dlg_MuestraItems(q, 35, 52, FALSO);
}

int16_t pagina_escalera(qdlog q, qitem, int16_t, int16_t)
{
    if (s != nullptr && s_esc != nullptr) oculta_desmarcados(q);
    return 1;
}

int16_t item_escalera(qdlog q, qitem it, qevt ev)
{
    if (s == nullptr || s_esc == nullptr || it == nullptr) return 1;
    // The two radios share one flag, so they are handled here and are not in s->campos: 26 sets it
    // and 27 clears it.
    if (it->id == 26 || it->id == 27) {
        s_esc->con_sentido_antihorario = it->id == 26 ? 1 : 0;
        return 0;
    }
    if (it->id == DLGESCA_DIVISOR) {
        double v = 0;
        // Zero is accepted here, unlike the base plates' divisor. Anything refused, such as 12.5,
        // is replaced on screen by the stored value.
        if (h_LeeValorItem(it, 0, 2000, &v) && v == std::floor(v)) s_esc->divEscala_seccion = (int32_t)v;
        h_SetValorItem(q, it, s_esc->divEscala_seccion, 0);
        return 1;
    }
    // The shared callback stores the box first; the hiding that follows reads the stored fields
    // and would otherwise act on the old state.
    const int16_t r = dgopcion_func_item(q, it, ev);
    if (it->tipo == _CajaChequeo) oculta_desmarcados(q);
    return r;
}

}   // namespace

// Sets up its dialog itself instead of calling ejecuta, because it needs its own callback, the
// direction radios and the tabbed pages. All edits go to the local record o, reached through
// s->campos and s_esc, and reach the file only on acceptance.
int16_t dlgesca_opciones(void)
{
    if (s != nullptr) return 0;
    s = new estado_t;
    defplano_escaleras_t o = {};
    defplano_lee_escaleras(&o);
    s_esc = &o;
    s->campos = {{2, &o.con_contorno},          {4, &o.contorno_grosor},         {5, &o.con_tipos_de_apoyo},
                 {7, &o.tipos_de_apoyo_tam},    {9, &o.tipos_de_apoyo_grosor},  {10, &o.con_sombreado_apoyos},
                 {12, &o.sombreado_apoyos_grosor}, {13, &o.con_cotas},          {16, &o.cotas_grosor},
                 {19, &o.cotas_tam},            {20, &o.con_cortes},            {22, &o.cortes_tam},
                 {24, &o.cortes_grosor},        {25, &o.con_sentido_recorrido}, {28, &o.con_dibujar_seccion_acotada_aparte},
                 {31, &o.con_arm_long_inf},     {32, &o.con_arm_trans_inf},     {33, &o.con_arm_long_sup},
                 {34, &o.con_arm_trans_sup},    {37, &o.arm_grosor},            {38, &o.con_diametro},
                 {40, &o.diametro_tam},         {42, &o.diametro_grosor},       {43, &o.con_longitud},
                 {45, &o.longitud_tam},         {47, &o.longitud_grosor},       {48, &o.con_patillas},
                 {50, &o.patillas_tam},         {52, &o.patillas_grosor},       {56, &o.grosor_1},
                 {61, &o.grosor_2},             {59, &o.tam_1},                 {62, &o.con_peldanyos},
                 {64, &o.peldanyos_grosor}};
    int16_t r = 0;
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGESCA_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "(dialogo) != NULL");
    if (s->dlg != nullptr) {
        qdlog q = s->dlg;
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, item_escalera);
        for (const campo_t &c : s->campos) {
            qitem it = item(c.id);
            if (it == nullptr) continue;
            if (it->tipo == _PopUpItem) pop_SetSeleccion(q, c.id, *c.valor >= 0 && *c.valor <= 4 ? *c.valor : 2);
            else dlg_MarcaItem(it, *c.valor != 0);
        }
        dlg_MarcaRadioId(q, o.con_sentido_antihorario ? 26 : 27);
        h_SetValorItem(q, item(DLGESCA_DIVISOR), o.divEscala_seccion, 0);
        pagina_t paginas[3];
        for (int k = 0; k < 3; k++) {
            // The page table is constant, so the expanded titles go into a local copy. snprintf
            // cuts a title that does not fit its array.
            paginas[k] = PAGINAS_ESCALERA_IDS[k];
            snprintf(paginas[k].titulo, sizeof paginas[k].titulo, "%s", di_ExpandeTexto(TITULOS_ESCALERA[k], CIERTO).c_str());
        }
        car_CreaCarpeta(q, item(DLGESCA_PESTANYAS), pagina_escalera, paginas, 3);
        // Needs the folder created just above, since it asks the tab item which page is current.
        oculta_desmarcados(q);
        r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
        // The folder is released before the dialog because its tab item is looked up in that
        // dialog.
        car_LiberaCarpeta(item(DLGESCA_PESTANYAS));
        dlg_LiberaDlog(q);
    }
    if (r > 0) {
        o.con_posicion = 0;   // no item offers it
        if (!defplano_graba_escaleras(&o)) r = 0;
    }
    s_esc = nullptr;
    delete s;
    s = nullptr;
    return r;
}
