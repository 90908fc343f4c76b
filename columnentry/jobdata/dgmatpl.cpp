// dgmatpl.cpp - the concretes of a job floor by floor (dgmatpl.h).
#include "dgmatpl.h"

#include <cstdio>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "dgdatgen.h"
#include "dlgextns.h"
#include "dlgrect.h"
#include "dobr.h"
#include "grafmat.h"
#include "zonas.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "obra.h"
#include "obramat.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Edits a working list of catalogue indices, one per floor, which is filled from the job on entry
// and written back only when the dialog ends with 1. A click on a row moves the focus there, opens
// the pop-up over it and passes the choice to aplica, after which the rows are filled again from
// the list. The row, scroll and drawing functions reach the job, the list and the focus through
// module statics, so one dialog runs at a time. Those statics have to be set before the rows are
// first filled, and they are emptied before returning.
#define MODULO_FUENTE "dgmatpl.cpp (ENTPIL2)"

#define IT_ALZADO 2
#define IT_SCROLL 3
#define IT_MARCO 4
#define IT_POPUP 5
#define IT_GRAFICA 6
#define IT_PRIMER_NUMERO 7
#define IT_PRIMERA_FILA 21
#define IT_ETIQUETA 35
#define ANCHO_POPUP 26
#define FILAS_POPUP 6
#define COLOR_FOCO 4
#define COLOR_PLANTA 7

static obra_t *m_obra = NULL;
// Entry k stands for job floor size - k: with 20 floors, entry 0 is floor 20 and entry 19 is floor
// 1, which the job keeps in planta[0].
static std::vector<uint32_t> m_indices;       // top floor first
static std::vector<const char *> m_textos;    // the catalogue's concretes
static double m_ancho = 0.0;                  // width of the elevation's view
// Counts screen rows from 0, not floors: posicion() has to be added to reach the entry of
// m_indices.
static int s_foco = -1;                       // focused row, -1 none
// Set only while the dialog runs; the functions that read the rows from outside answer 0 or NULL
// without it.
static qdlog s_dlg = NULL;
static dlg_func_t s_observador = NULL;

void dgmatpl_pon_observador(dlg_func_t func) { s_observador = func; }

static int num_plantas(void) { return (int)m_indices.size(); }

// Gives the entry of m_indices shown in the first row. The scroll bar exists only beyond 14
// floors, so shorter jobs answer 0 without asking it. The clamp keeps the last page full and
// inside the list: with 20 floors the highest position is 6, and rows 0 to 13 then show entries 6
// to 19.
static int posicion(void)
{
    if (s_dlg == NULL || num_plantas() <= DGMATPL_FILAS) return 0;
    const int p = scr_GetPosicion(dlg_GetItem(s_dlg, IT_SCROLL));
    const int maximo = num_plantas() - DGMATPL_FILAS;
    return p < 0 ? 0 : (p > maximo ? maximo : p);
}

static int filas_visibles(void) { return num_plantas() < DGMATPL_FILAS ? num_plantas() : DGMATPL_FILAS; }

int dgmatpl_num_filas_visibles(void) { return s_dlg != NULL ? filas_visibles() : 0; }

const char *dgmatpl_texto_fila(int fila)
{
    if (s_dlg == NULL || fila < 0 || fila >= filas_visibles()) return NULL;
    return dlg_GetTextoItem(dlg_GetItem(s_dlg, (int16_t)(IT_PRIMERA_FILA + fila)));
}

const char *dgmatpl_numero_fila(int fila)
{
    if (s_dlg == NULL || fila < 0 || fila >= filas_visibles()) return NULL;
    return dlg_GetTextoItem(dlg_GetItem(s_dlg, (int16_t)(IT_PRIMER_NUMERO + fila)));
}

// The job floor (from 1, the lowest) of a screen row.
static uint16_t planta_de_fila(int fila) { return (uint16_t)(num_plantas() - posicion() - fila); }

// A negative row means no focus, so callers can pass s_foco without testing it.
static void marca_planta(int fila, int16_t color)
{
    if (fila < 0 || s_dlg == NULL) return;
    dobr_marca_planta_item(NULL, m_obra, m_ancho, planta_de_fila(fila), color);
}

static void muestra_filas(qdlog d)
{
    const int p = posicion();
    for (int r = 0; r < DGMATPL_FILAS; r++) {
        qitem num = dlg_GetItem(d, (int16_t)(IT_PRIMER_NUMERO + r));
        qitem fila = dlg_GetItem(d, (int16_t)(IT_PRIMERA_FILA + r));
        // With fewer floors than rows the surplus rows are hidden, which also keeps p + r inside
        // m_indices. The number of floors is fixed while the dialog runs, so they need not be
        // shown again.
        if (r >= num_plantas()) {
            dlg_OcultaItem(d, num);
            dlg_OcultaItem(d, fila);
            continue;
        }
        char n[16];
        snprintf(n, sizeof n, "%d", num_plantas() - p - r);
        dlg_SetTextoItem(d, num, n);
        const uint32_t h = m_indices[(size_t)(p + r)];
        // The first row writes its name in full even when the entry scrolled off above it is
        // equal. Testing r > 0 first also avoids reading entry -1 on the first page.
        const BOOL idem = r > 0 && h == m_indices[(size_t)(p + r - 1)];
        // An index beyond the catalogue shows a blank row instead of reading past m_textos.
        dlg_SetTextoItem(d, fila, idem ? "Idem" : (h < m_textos.size() ? m_textos[h] : ""));
    }
}

static void quita_foco(qdlog d)
{
    if (s_foco < 0) return;
    // The floor has to be repainted before s_foco is reset, since the row is what identifies it.
    marca_planta(s_foco, COLOR_PLANTA);
    s_foco = -1;
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ETIQUETA));
    dlg_OcultaItem(d, dlg_GetItem(d, IT_GRAFICA));
}

// The order matters: the old floor gets its plain colour while s_foco still names it, and the
// graph is redrawn once s_foco holds the new row, because dibuja_grafica reads it from there.
static void pon_foco(qdlog d, int fila)
{
    if (fila == s_foco) return;
    marca_planta(s_foco, COLOR_PLANTA);
    s_foco = fila;
    dlg_MuestraItem(d, dlg_GetItem(d, IT_ETIQUETA));
    dlg_MuestraItem(d, dlg_GetItem(d, IT_GRAFICA));
    dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
    marca_planta(s_foco, COLOR_FOCO);
}

// The choice replaces the row's concrete and the run of equal ones below it.
static void aplica(int entrada, uint32_t nuevo)
{
    // Copied before the loop, whose first pass overwrites this entry. With entries 2 2 2 5 2,
    // choosing 7 at entry 1 gives 2 7 7 5 2: the equal row above and the 2 after the 5 stay.
    const uint32_t viejo = m_indices[(size_t)entrada];
    for (size_t k = (size_t)entrada; k < m_indices.size() && m_indices[k] == viejo; k++) m_indices[k] = nuevo;
}

static int16_t item_fila(qdlog d, qitem it, qevt)
{
    const int fila = dlg_GetIdItem(it) - IT_PRIMERA_FILA;
    if (fila < 0 || fila >= filas_visibles()) return 1;
    pon_foco(d, fila);
    const int entrada = posicion() + fila;
    qitem pop = dlg_GetItem(d, IT_POPUP);
    h_LlenaPopUp(d, pop, m_textos.data(), (int16_t)m_textos.size(), (int16_t)m_indices[(size_t)entrada], ANCHO_POPUP,
                 FILAS_POPUP);
    // The single pop-up is moved to the clicked row's corner and the row hidden beneath it; the
    // row is shown again whether or not something was chosen.
    dlg_ColocaItem(pop, it->ritem.left, it->ritem.top);
    dlg_OcultaItem(d, it);
    const int16_t s = h_DespliegaPopUp(d, pop);
    dlg_MuestraItem(d, it);
    // A result outside the catalogue, negative ones included, leaves the list as it was.
    if (s >= 0 && (size_t)s < m_textos.size()) {
        aplica(entrada, (uint32_t)s);
        muestra_filas(d);
    }
    return 1;
}

static int16_t item_scroll(qdlog d, qitem, qevt)
{
    quita_foco(d);
    muestra_filas(d);
    return 1;
}

// Item 6: the focused row's concrete, always with the column reduction.
static void dibuja_grafica(qdlog d, qitem it)
{
    // Erased before the focus test, so the item is left blank when no row has the focus.
    dlg_BorraRect(d, &it->ritem);
    if (s_foco < 0) return;
    h_DibujaMarcoUserItem(d, it);
    rect16_t r = it->ritem;
    r.left = (int16_t)(r.left + 2 * d_FONTY());
    r.right = (int16_t)(r.right - 2 * d_FONTY());
    const uint32_t h = m_indices[(size_t)(posicion() + s_foco)];
    grafmat_grafica_hormigon(NULL, &r, (uint16_t)h, CIERTO, d_FONTY());
}

static void dibuja_alzado(qdlog d, qitem it)
{
    h_DibujaMarcoUserItem(d, it);
    dobr_dibuja_alzado(NULL, d, m_obra, m_ancho, IT_ALZADO, FALSO, obra_es_de_estructura(m_obra));
    // Drawing the whole elevation paints over the focus mark, so the mark is put back last.
    if (s_foco >= 0) marca_planta(s_foco, COLOR_FOCO);
}

static int16_t evento(qdlog d, qevt e)
{
    if (s_observador != NULL) return s_observador(d, e);
    return 1;
}

int16_t dgmatpl_materiales_plantas(obra_t *obra, BOOL pilares)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->numPlantas == 0 || obra->planta == NULL) return 0;
    // Both lists are emptied on the way out; finding them filled here would mean that the dialog
    // was entered again while running.
    ASERTO(m_indices.empty() && m_textos.empty());
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGMATPL_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    m_obra = obra;
    m_indices.assign(obra->numPlantas, 0);
    // Reverses the job's order: with 5 floors, planta[0] goes to entry 4 and planta[4] to entry 0.
    // The write-back at the end uses the same formula.
    for (uint16_t i = 0; i < obra->numPlantas; i++)
        m_indices[(size_t)(obra->numPlantas - 1 - i)] =
            pilares ? obra->planta[i].horm_pilares_y_pantallas.indice : obra->planta[i].horm_adicional.indice;
    for (uint16_t h = 0; h < DatMater.numHorms; h++) m_textos.push_back(DatMater.hormigon[h].nombre);
    // An empty catalogue still gives the pop-up one blank entry to show.
    if (m_textos.empty()) m_textos.push_back("");
    m_ancho = dobr_ancho_vista(obra);
    s_foco = -1;
    s_dlg = d;

    h_MarcoUserItem(dlg_GetItem(d, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_ALZADO), dibuja_alzado, FALSO);
    h_MarcoUserItem(dlg_GetItem(d, IT_MARCO), H_MARCO_HUNDIDO, 2);
    h_MarcoUserItem(dlg_GetItem(d, IT_GRAFICA), H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_GRAFICA), dibuja_grafica, FALSO);
    dlg_OcultaItem(d, dlg_GetItem(d, IT_POPUP));
    dlg_OcultaItem(d, dlg_GetItem(d, IT_GRAFICA));
    char etiqueta[128];
    snprintf(etiqueta, sizeof etiqueta, msg_texto(EP_RECURSOS, 1060), conv_texto_unidad(5));
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_ETIQUETA), etiqueta);
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ETIQUETA));
    qitem barra = dlg_GetItem(d, IT_SCROLL);
    if (num_plantas() > DGMATPL_FILAS) {
        scr_CreaBarraScroll(d, barra, (int16_t)num_plantas(), DGMATPL_FILAS);
        dlg_SetFuncItem(barra, item_scroll);
    } else {
        dlg_OcultaItem(d, barra);
    }
    if (!pilares) dlg_SetTitulo(d, "#1714#");
    for (int r = 0; r < DGMATPL_FILAS; r++) dlg_SetFuncItem(dlg_GetItem(d, (int16_t)(IT_PRIMERA_FILA + r)), item_fila);
    // Comes after the scroll bar is created, because posicion() asks the bar for its place beyond
    // 14 floors.
    muestra_filas(d);
    dlg_SetFuncDlog(d, evento);
    const int16_t r = dlg_EjecutaDlog(d) == 1 ? 1 : 0;
    // Cleared before the dialog is freed, so that the row readers cannot reach released items.
    s_dlg = NULL;
    dlg_LiberaDlog(d);
    if (r == 1)
        for (uint16_t i = 0; i < obra->numPlantas; i++) {
            material_t *m = pilares ? &obra->planta[i].horm_pilares_y_pantallas : &obra->planta[i].horm_adicional;
            const uint32_t h = m_indices[(size_t)(obra->numPlantas - 1 - i)];
            // Floors whose index did not change are skipped, so their material record is not
            // touched.
            if (m->indice != h) obra_cambia_material(m, (uint16_t)h);
        }
    m_indices.clear();
    m_textos.clear();
    m_obra = NULL;
    s_foco = -1;
    return r;
}
