// dgopcion.cpp - the option dialogs of the plan kinds (see dgopcion.h).
#define MODULO_FUENTE "dgopcion (ENTORNO)"
#include "dgopcion.h"

#include <cmath>
#include <vector>

#include "bucledlg.h"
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
        if (it->tipo == _PopUpItem) pop_SetSeleccion(q, c.id, *c.valor >= 0 && *c.valor <= 4 ? *c.valor : 2);
        else dlg_MarcaItem(it, *c.valor != 0);
    }
    if (s->escala != nullptr) h_SetValorItem(q, item(DGESCPLC_ESCALA), *s->escala, 0);
    for (int16_t i : oculta) dlg_OcultaItem(q, item(i));
    muestra_unidades();
    const int16_t r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
    dlg_LiberaDlog(q);
    return r;
}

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
        if (it->id == s->idUnidades) muestra_unidades();
    }
    return 0;
}

int16_t dgcfpil_opciones(int16_t despiece)
{
    if (s != nullptr) return 0;
    s = new estado_t;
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
    o.divEscalaPlacas = o.divEscalaPlacas < 1 ? 1 : o.divEscalaPlacas > 500 ? 500 : o.divEscalaPlacas;
    s->campos = {{DGESCPLC_DETALLE_3D, &o.con_detalle_3d_placa}, {DGESCPLC_PERNOS, &o.con_dibujo_anclaje_perno}};
    s->escala = &o.divEscalaPlacas;
    const int16_t r = ejecuta(DGESCPLC_DIALOGO, {}, nullptr);
    if (r > 0) *placas = o;
    delete s;
    s = nullptr;
    return r;
}
