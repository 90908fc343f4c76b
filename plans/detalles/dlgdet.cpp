// dlgdet.cpp - the details of a plan entry (see dlgdet.h).
#define MODULO_FUENTE "dlgdet (PLANOS)"

#include "dlgdet.h"

#include <cstdio>
#include <strings.h>
#include <string>
#include <vector>

#include "atrib.h"
#include "bibdet.h"
#include "biblio.h"
#include "bucledlg.h"
#include "dlgplano.h"
#include "herrplan.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "zonas.h"

namespace {

struct entrada_t {
    std::string nombre;
    int16_t todos;
};
std::vector<entrada_t> s_lista;
qdlog s_dlg = NULL;
std::string s_celda;
int16_t s_ultima = -1;      // the line the preview last showed
BOOL s_ocupado = FALSO;     // a missing detail is being handled: no preview meanwhile

int16_t linea_actual(void)
{
    if (s_dlg == NULL) return -1;
    const int16_t lin = h_LineaEdListaItem(dlg_GetItem(s_dlg, DLGDET_LISTA));
    return lin >= 0 && (size_t)lin < s_lista.size() ? lin : -1;
}

// The library path of a listed detail ("" when it cannot be made).
std::string ruta_de(int16_t lin)
{
    char ruta[VELK_MAX_PATH];
    if (lin < 0 || (size_t)lin >= s_lista.size() ||
        !bib_directorio(s_lista[(size_t)lin].nombre.c_str(), ruta, sizeof ruta, FALSO))
        return "";
    return ruta;
}

// Item 3's drawing: the selected detail fitted into the frame; empty
// without a line or while a missing detail is handled.  It only draws.
void dibuja_vista(qdlog q, qitem it)
{
    if (q == NULL || it == NULL) return;
    const int16_t lin = q == s_dlg && !s_ocupado ? linea_actual() : (int16_t)-1;
    const std::string ruta = ruta_de(lin);
    dlgplano_dibuja_en_item(q, DLGDET_VISTA, ruta.empty() ? NULL : ruta.c_str());
    h_MarcoItem(q, it, 1, 2);
}

// The dialog's own drawing: an arrow from item 6 (what the mark means) up
// to the list's mark column, in the item's ink, w the font's cell
// width: a vertical at two widths left of the item from its bottom row to
// its top row, a horizontal along the bottom row to one width left of the
// item, and a head of two strokes 2 pixels aside and 4 down from the top.
void dibuja_flecha(qdlog q)
{
    qitem it = q != NULL ? dlg_GetItem(q, DLGDET_LEYENDA) : NULL;
    if (it == NULL || !dlg_ItemVisible(it)) return;
    const int16_t w = d_FONTX() > 0 ? d_FONTX() : 8;
    const rect16_t r = it->ritem;
    const int16_t x = (int16_t)(r.left - 2 * w);
    gguardar();
    gcolor(dlg_TintaEtiqueta(q, it));
    d_linea(x, r.bottom, x, r.top);
    d_linea(x, r.bottom, (int16_t)(r.left - w), r.bottom);
    d_linea(x, r.top, (int16_t)(x - 2), (int16_t)(r.top + 4));
    d_linea(x, r.top, (int16_t)(x + 2), (int16_t)(r.top + 4));
    greponer();
}

void redibuja_vista(void)
{
    if (s_dlg != NULL && s_dlg->hdlg != NULL) dlg_RedibujaItem(s_dlg, dlg_GetItem(s_dlg, DLGDET_VISTA));
}

// The selected detail previewed; one whose drawing is no longer in the
// library is said ("#191#") and taken out of the list.
void previsualiza(void)
{
    const int16_t lin = linea_actual();
    s_ultima = lin;
    if (lin >= 0 && !s_ocupado) {
        const std::string ruta = ruta_de(lin);
        if (ruta.empty() || !herr_LimitesPlano(ruta.c_str(), NULL, NULL, NULL, NULL)) {
            s_ocupado = CIERTO;
            aviso_interno("#191#", CIERTO, s_lista[(size_t)lin].nombre.c_str());
            s_ocupado = FALSO;
            dlgdet_quita(lin);
            return;
        }
    }
    redibuja_vista();
}

void *dato(int16_t, int16_t lin, int16_t col) { return (void *)dlgdet_texto_celda(lin, col); }
void doble_clic(qdlog, qitem, int16_t lin, int16_t col) { dlgdet_doble_clic(lin, col); }

void redefine(void)
{
    if (s_dlg == NULL) return;
    qitem it = dlg_GetItem(s_dlg, DLGDET_LISTA);
    li_DefineLineas(it, (int16_t)s_lista.size(), dato, NULL);
    if (s_dlg->hdlg != NULL) li_RedibujaCeldas(it, 0, 0, 0, 0);
}

int16_t func_item(qdlog, qitem it, qevt)
{
    switch (it->id) {
    case DLGDET_LISTA:
        if (linea_actual() != s_ultima) previsualiza();
        return 1;
    case DLGDET_MAS: {
        char nombre[260] = "";
        if (bib_elige_detalle(nombre) && nombre[0] != '\0' && dlgdet_anyade(nombre)) previsualiza();
        return 0;
    }
    case DLGDET_MENOS:
        if (!s_lista.empty()) dlgdet_quita(h_LineaEdListaItem(dlg_GetItem(s_dlg, DLGDET_LISTA)));
        return 0;
    default: return 1;
    }
}

}   // namespace

const char *dlgdet_texto_celda(int16_t lin, int16_t col)
{
    s_celda.clear();
    if (lin < 0 || (size_t)lin >= s_lista.size()) return s_celda.c_str();
    if (col == 1) {
        s_celda.assign(1, s_lista[(size_t)lin].todos ? 'X' : ' ');
    } else if (col == 0) {
        s_celda = s_lista[(size_t)lin].nombre;   // without its folder and extension
        const size_t sep = s_celda.find_last_of("/\\");
        if (sep != std::string::npos) s_celda.erase(0, sep + 1);
        const size_t punto = s_celda.rfind('.');
        if (punto != std::string::npos) s_celda.erase(punto);
    }
    return s_celda.c_str();
}

void dlgdet_doble_clic(int16_t lin, int16_t col)
{
    if (col != 1 || lin < 0 || (size_t)lin >= s_lista.size()) return;
    s_lista[(size_t)lin].todos = s_lista[(size_t)lin].todos ? 0 : 1;
    if (s_dlg != NULL && s_dlg->hdlg != NULL) li_RedibujaCelda(dlg_GetItem(s_dlg, DLGDET_LISTA), lin, col);
}

BOOL dlgdet_anyade(const char *relativo)
{
    if (relativo == NULL || relativo[0] == '\0') return FALSO;
    for (const entrada_t &e : s_lista)
        if (strcasecmp(e.nombre.c_str(), relativo) == 0) {
            di_DlogInfoEntorno("#884#", relativo);
            return FALSO;
        }
    s_lista.push_back({relativo, 1});
    redefine();
    if (s_dlg != NULL) dlg_PonCeldaActualLista(dlg_GetItem(s_dlg, DLGDET_LISTA), (uint16_t)(s_lista.size() - 1), 0);
    return CIERTO;
}

void dlgdet_quita(int16_t lin)
{
    if (lin < 0 || (size_t)lin >= s_lista.size()) return;
    s_lista.erase(s_lista.begin() + lin);
    redefine();
    s_ultima = linea_actual();
    redibuja_vista();
}

int32_t dlgdet_num(void) { return (int32_t)s_lista.size(); }

int16_t tpl_edita_detalles(int32_t *numDetalles, detalle_plano_t **detalles)
{
    if (numDetalles == NULL || detalles == NULL || s_dlg != NULL) return 0;   // one at a time
    s_dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGDET_DIALOGO, -2);
    ASERTO_TEXTO(s_dlg != NULL, "dialogo != NULL");
    if (s_dlg == NULL) return 0;
    s_lista.clear();
    for (int32_t i = 0; i < *numDetalles; i++)
        s_lista.push_back({(*detalles)[i].nombre != NULL ? (*detalles)[i].nombre : "", (*detalles)[i].en_todos_los_planos});
    for (qitem it = s_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_item);
    dlg_SetDibujoUserItem(dlg_GetItem(s_dlg, DLGDET_VISTA), dibuja_vista, FALSO);
    dlg_SetFuncDib(s_dlg, dibuja_flecha);
    s_ultima = -1;
    li_SetFuncDobleClic(dlg_GetItem(s_dlg, DLGDET_LISTA), doble_clic);
    redefine();
    const int16_t r = dlg_EjecutaDlog(s_dlg) == 1 ? 1 : 0;
    if (r) {
        std::vector<detalle_plano_t> nueva;
        for (entrada_t &e : s_lista) nueva.push_back({e.nombre.data(), e.todos});
        int32_t n = 0;
        detalle_plano_t *copia = NULL;
        tpl_copia_detalles((int32_t)nueva.size(), nueva.data(), &n, &copia);
        tpl_libera_detalles(*numDetalles, *detalles);
        *numDetalles = n;
        *detalles = copia;
    }
    dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
    s_lista.clear();
    return r;
}
