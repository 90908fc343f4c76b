// dgopcond.cpp - the data of a job of air ducts (dgopcond.h).
#include "dgopcond.h"

#include <cstring>
#include <string>

#include "bucledlg.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "obra.h"
#include "obrafich.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

// Edits module copies of the job's duct options, name and titles, which one item function keeps up
// to date as the user types. When the dialog is accepted, fin checks the copies and can refuse to
// close it; only after that are they written to the job. The copies are filled before the dialog
// runs and released at the end on both outcomes.
#define MODULO_FUENTE "dgopcond.cpp (ENTPIL2)"

#define IT_MARCO 2
#define IT_NOMBRE 3
#define IT_TITULO_1 4
#define IT_TITULO_2 5
#define IT_CHAPA 14
#define IT_RUGOSO 15
#define IT_PRIMER_VALOR 17
#define IT_ULTIMO_VALOR 24
#define IT_SEPARADOR_1 25
#define IT_SEPARADOR_2 26
#define IT_NOMBRE_FIJO 29
#define VALOR_LADO_INICIAL 5

// Value of each item 17..24 in the record, and its accepted range.
typedef struct {
    // Index into the valor array of the duct options, which does not follow the item numbers: item
    // 21 holds value 0 and item 23 value 5.
    int valor;
    // The limits are in the units shown, not in the stored ones.
    double min, max, escala;   // shown = stored × escala
} campo_t;
// The rows must stay in item order, since a row is found as id - 17. For item 23, a typed 100 is
// checked against 50 to 500, stored as 100 / 1000 = 0.1 and shown again as 0.1 × 1000 = 100.
static const campo_t s_campos[8] = {
    {1, 0.0, 0.75, 1.0},    // 17 recovery coefficient
    {2, 3.0, 20.0, 1.0},    // 18 main speed
    {3, 1.0, 5.0, 1.0},     // 19 terminal speed
    {4, 1.0, 50.0, 1.0},    // 20
    {0, 0.1, 10.0, 1.0},    // 21 height limit
    {6, 1.0, 5.0, 1.0},     // 22 side ratio
    {5, 50.0, 500.0, 1000.0},   // 23 first side, mm
    {7, 0.0, 20.0, 1.0},    // 24
};

static BOOL m_nueva = FALSO;
static opc_conductos_t m_opc;
static char *m_nombre = NULL, *m_titulo_1 = NULL, *m_titulo_2 = NULL;
static BOOL s_nombre_editado = FALSO;
static dlg_func_t s_observador = NULL;

void dgopcond_pon_observador(dlg_func_t func) { s_observador = func; }

// Replaces an owned string by a copy of v, with NULL becoming an empty text. The old string is
// freed first, so v must not point into it.
static void pon(char **t, const char *v)
{
    if (*t != NULL) cad_libera(*t);
    *t = cad_duplica(v != NULL ? v : "");
}

static void muestra_valor(qdlog d, int16_t id)
{
    const campo_t &c = s_campos[id - IT_PRIMER_VALOR];
    h_SetValorItem(d, dlg_GetItem(d, id), m_opc.valor[c.valor] * c.escala, 2);
}

static int16_t item(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_NOMBRE) {
        pon(&m_nombre, dlg_GetTextoItem(it));
        // Only the first edit of the name reaches the title; later corrections of the name leave
        // alone whatever the user has written there.
        if (m_nueva && !s_nombre_editado) {
            s_nombre_editado = CIERTO;
            pon(&m_titulo_1, m_nombre);
            dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_1), m_titulo_1);
        }
    } else if (id == IT_TITULO_1) {
        pon(&m_titulo_1, dlg_GetTextoItem(it));
    } else if (id == IT_TITULO_2) {
        pon(&m_titulo_2, dlg_GetTextoItem(it));
    } else if (id == IT_CHAPA || id == IT_RUGOSO) {
        m_opc.tipo = id == IT_CHAPA ? 0 : 1;
    } else if (id >= IT_PRIMER_VALOR && id <= IT_ULTIMO_VALOR) {
        const campo_t &c = s_campos[id - IT_PRIMER_VALOR];
        double v;
        if (h_LeeValorItem(it, c.min, c.max, &v)) m_opc.valor[c.valor] = v / c.escala;
        // Shown again in both cases: a refused entry gives way to the value kept, and an accepted
        // one takes the 2-decimal format.
        muestra_valor(d, id);
    }
    return 1;
}

// Returns 1 to let the dialog close and 0 to keep it open. Cancelling closes it without any check.
static int16_t fin(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    const BOOL hay_nombre = m_nombre != NULL && m_nombre[0] != '\0';
    // One of the two titles is enough.
    const BOOL hay_titulo = (m_titulo_1 != NULL && m_titulo_1[0] != '\0') || (m_titulo_2 != NULL && m_titulo_2[0] != '\0');
    if (!hay_nombre) {
        di_DlogInfo("#278#");
        return 0;
    }
    if (!hay_titulo) {
        di_DlogInfo("#279#");
        return 0;
    }
    // The name of an existing job cannot be edited here, so the file checks below concern new jobs
    // only.
    if (!m_nueva) return 1;
    // the new-file check of the name in the current folder
    char base[VELK_MAX_PATH];
    snprintf(base, sizeof base, "%s", m_nombre);
    if (!vdir_nombre_base_valido(base)) {
        di_DlogInfo("Nombre de obra no valido: %s", m_nombre);
        return 0;
    }
    char ruta[VELK_MAX_PATH];
    if (!obra_nombre_fichero(".", base, FALSO, CIERTO, ruta, sizeof ruta)) return 0;
    // An existing file is no refusal in itself: the user's answer decides.
    if (vdir_existe_fichero(ruta) && !di_DlogSiNoEntorno("#664#", ruta)) return 0;
    return 1;
}

static void libera_copias(void)
{
    if (m_nombre != NULL) cad_libera(m_nombre);
    if (m_titulo_1 != NULL) cad_libera(m_titulo_1);
    if (m_titulo_2 != NULL) cad_libera(m_titulo_2);
    // The pointers go back to NULL because pon frees whatever they hold when the dialog is next
    // opened.
    m_nombre = m_titulo_1 = m_titulo_2 = NULL;
}

int16_t dgopcond_datos_obra(obra_t *obra, BOOL nueva)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGOPCOND_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    m_nueva = nueva;
    s_nombre_editado = FALSO;
    m_opc = obra->opc_conductos;
    pon(&m_nombre, obra->nombre);
    pon(&m_titulo_1, obra->titulo_1);
    pon(&m_titulo_2, obra->titulo_2);
    h_MarcoUserItem(dlg_GetItem(d, IT_MARCO), H_MARCO_HUNDIDO, 2);
    // All items share one function, which picks the action by identifier and ignores those it does
    // not know.
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    if (nueva) dlg_OcultaItem(d, dlg_GetItem(d, IT_NOMBRE_FIJO));
    else dlg_OcultaItem(d, dlg_GetItem(d, IT_NOMBRE));
    dlg_SetTextoItem(d, dlg_GetItem(d, nueva ? IT_NOMBRE : IT_NOMBRE_FIJO), m_nombre);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_1), m_titulo_1);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_2), m_titulo_2);
    for (int16_t id = IT_PRIMER_VALOR; id <= IT_ULTIMO_VALOR; id++) muestra_valor(d, id);
    dlg_HabilitaItem(dlg_GetItem(d, IT_SEPARADOR_1), FALSO);
    dlg_HabilitaItem(dlg_GetItem(d, IT_SEPARADOR_2), FALSO);
    // Any kind other than 1 marks the sheet radio; the stored kind changes only when a radio is
    // clicked.
    dlg_MarcaRadio(d, dlg_GetItem(d, m_opc.tipo == 1 ? IT_RUGOSO : IT_CHAPA));
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    const int16_t r = dlg_EjecutaDlogFunc(d, fin) == 1 ? 1 : 0;
    dlg_LiberaDlog(d);
    if (r == 1) {
        obra->opc_conductos = m_opc;
        // pon frees the job's old text and stores a new copy, so the job owns its strings and the
        // working ones can be released below.
        pon(&obra->nombre, m_nombre);
        pon(&obra->titulo_1, m_titulo_1);
        pon(&obra->titulo_2, m_titulo_2);
    }
    libera_copias();
    return r;
}
