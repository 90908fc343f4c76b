// dgserie.cpp - the beam series of a job (dgserie.h).
#include "dgserie.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "elcolor.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "hseries.h"
#include "listaitm.h"
#include "obra.h"
#include "obramat.h"
#include "plat_dibujo.h"
#include "plat_pantalla.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "zonas.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Edits the beam series of a job directly in the job's own array, through module state shared by
// the callbacks. dgserie_series points m_lista at the normal or foundation list, hooks up the
// items and runs the dialog. The list control reads its cells through dato and hands edits to
// cambio, while a change of line reloads m_aceros for the new series. Adding, deleting or copying
// changes the array, so item_boton ends in redefine, which gives the control its new line count
// and goes back to series 0.
#define MODULO_FUENTE "dgserie.cpp (ENTPIL2)"

enum { IT_SERIES = 1, IT_ANADE = 2, IT_BORRA = 3, IT_COPIA = 4, IT_PRIMER_ACERO = 5, IT_MARCO = 17, IT_POPUP = 18 };
#define NUM_TIPOS 5
#define ANCHO_POPUP 26
#define FILAS_POPUP 6
#define ANCHO_NOMBRE 45

// Borrowed from the job for the length of one run; NULL before and after, which makes linea_valida
// refuse every line.
static obra_t *m_obra = NULL;
static lista_series_vigas_t *m_lista = NULL;
// Holds the caller's pointers, not copies of the texts, so the names must outlive the dialog. A
// position here is the steel number kept in m_aceros.
static std::vector<const char *> m_nombres;
static BOOL m_cimentacion = FALSO;
static uint16_t m_serie = 0;
static int32_t m_aceros[NUM_TIPOS];   // top, bottom, montage, skin, stirrups
static dlg_func_t s_observador = NULL;

void dgserie_pon_observador(dlg_func_t func) { s_observador = func; }

static BOOL linea_valida(int16_t lin) { return m_lista != NULL && lin >= 0 && lin < m_lista->numSeries; }

static void carga_aceros(void)
{
    int32_t slots[HSERIES_NUM_SLOTS];
    hseries_carga_slots(slots, &m_lista->serie[m_serie]);
    for (int k = 0; k < NUM_TIPOS; k++) m_aceros[k] = slots[HSERIES_PRIMER_SLOT_SERIE + k];
}

// Refreshes from row `desde` down, but still compares with the row above it. Steels 2, 2, 5, 5, 5
// read as name 2, Idem, name 5, Idem, Idem. A number outside the names leaves the text blank
// unless it equals the one above.
static void muestra_aceros(qdlog d, int desde)
{
    for (int k = desde; k < NUM_TIPOS; k++) {
        const int32_t a = m_aceros[k];
        const char *t = k > 0 && a == m_aceros[k - 1] ? "Idem"
                        : (a >= 0 && (size_t)a < m_nombres.size() ? m_nombres[(size_t)a] : "");
        dlg_SetTextoItem(d, dlg_GetItem(d, (int16_t)(IT_PRIMER_ACERO + k)), t);
    }
}

/* ---------------------------------------------------------------- the list */

static void *dato(int16_t, int16_t lin, int16_t col)
{
    // Static because the list receives a pointer to them after the return; the next call for the
    // same column overwrites the value.
    static char texto[LI_MAX_TEXTO + 1];
    static int16_t color;
    if (!linea_valida(lin)) return NULL;
    if (col == 1) {
        color = (int16_t)m_lista->serie[lin].valor;
        return &color;
    }
    char *n = obra_descripcion_serie(m_lista, (uint16_t)lin);
    // The width is a minimum: shorter names are padded with blanks, which cambio strips again when
    // the text comes back.
    snprintf(texto, sizeof texto, "%-*s", ANCHO_NOMBRE, n != NULL ? n : "");
    cad_libera(n);
    return texto;
}

static void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    if (!linea_valida(lin) || d == NULL || col != 0) return;
    char *nombre = cad_duplica_sin_blancos_finales((const char *)d);
    obra_pon_descripcion_serie(m_lista, (uint16_t)lin, nombre);
    cad_libera(nombre);
}

// The picker shows 0 for the stored 7 and 7 for the stored 0.
static int16_t cambia_0_y_7(int16_t c) { return c == 7 ? 0 : (c == 0 ? 7 : c); }

static void doble_clic(qdlog, qitem lista, int16_t lin, int16_t col)
{
    if (!linea_valida(lin) || col != 1) return;
    serie_vigas_t *s = &m_lista->serie[lin];
    const int16_t nuevo = dx_EligeColor(cambia_0_y_7((int16_t)s->valor));
    if (nuevo < 0) return;
    // The exchange is its own inverse, so one function serves both ways: a stored 7 is offered as
    // 0 and an answer of 0 is stored as 7. A negative answer has to be caught before this point.
    s->valor = (uint16_t)cambia_0_y_7(nuevo);
    li_RedibujaCelda(lista, lin, col);
}

// Column 1: the cell filled with the series' colour, one pixel in.
static void pinta_color(qlista l, int16_t, int16_t, int16_t lin, int16_t, int16_t, BOOL, const rect16_t *r)
{
    if (l == NULL || r == NULL || l->hdcAux == NULL || !linea_valida(lin)) return;
    plat_rect_t m = {r->left + 1, r->top + 1, r->right - 1, r->bottom - 1};
    plat_dc_rellena_rect(l->hdcAux, &m, pal_Brocha(l->hdcAux, (int16_t)m_lista->serie[lin].valor));
}

static void redefine(qdlog d)
{
    qitem l = dlg_GetItem(d, IT_SERIES);
    li_DefineLineas(l, (int16_t)m_lista->numSeries, dato, cambio);
    li_SetCeldaActual(l, 0, 0);
    // Set together with the list's current cell so that both name the same series. The steels are
    // reloaded even if it was 0 already, since a deletion may have put another series there.
    m_serie = 0;
    carga_aceros();
    muestra_aceros(d, 0);
}

/* ---------------------------------------------------------------- items */

static int16_t item_lista(qdlog d, qitem it, qevt)
{
    const int16_t lin = li_Lista(it)->edlin;
    if (!linea_valida(lin) || lin == m_serie) return 1;
    m_serie = (uint16_t)lin;
    carga_aceros();
    muestra_aceros(d, 0);
    return 1;
}

static int16_t item_acero(qdlog d, qitem it, qevt)
{
    const int k = dlg_GetIdItem(it) - IT_PRIMER_ACERO;
    if (k < 0 || k >= NUM_TIPOS || m_nombres.empty()) return 1;
    qitem pop = dlg_GetItem(d, IT_POPUP);
    h_LlenaPopUp(d, pop, m_nombres.data(), (int16_t)m_nombres.size(), (int16_t)m_aceros[k], ANCHO_POPUP, FILAS_POPUP);
    dlg_ColocaItem(pop, it->ritem.left, it->ritem.top);
    // The text is hidden while the pop-up covers its place, and shown again before the answer is
    // examined, so leaving without a choice still brings it back.
    dlg_OcultaItem(d, it);
    const int16_t sel = h_DespliegaPopUp(d, pop);
    dlg_MuestraItem(d, it);
    if (sel < 0 || (size_t)sel >= m_nombres.size()) return 1;
    const int32_t viejo = m_aceros[k];
    // The run stops at the first kind with another steel: with 2, 2, 5, 2, 2, choosing 4 in the
    // first row gives 4, 4, 5, 2, 2. The old number is saved first because the loop overwrites it.
    for (int j = k; j < NUM_TIPOS && m_aceros[j] == viejo; j++) m_aceros[j] = sel;
    muestra_aceros(d, k);
    int32_t slots[HSERIES_NUM_SLOTS];
    for (int j = 0; j < HSERIES_NUM_SLOTS; j++) slots[j] = -1;   // only the series' own
    for (int j = 0; j < NUM_TIPOS; j++) slots[HSERIES_PRIMER_SLOT_SERIE + j] = m_aceros[j];
    hseries_aplica_aceros(m_obra, m_serie, slots, m_cimentacion);
    return 1;
}

// Appends a zeroed series and counts it at once. The array may move, so pointers into it taken
// earlier must not be used afterwards.
static serie_vigas_t *nueva(void)
{
    m_lista->serie = (serie_vigas_t *)mem_realloc(m_lista->serie, (m_lista->numSeries + 1u) * sizeof(serie_vigas_t));
    serie_vigas_t *s = &m_lista->serie[m_lista->numSeries];
    memset(s, 0, sizeof *s);
    m_lista->numSeries++;
    return s;
}

static int16_t item_boton(qdlog d, qitem it, qevt e)
{
    if (e != NULL && e->tipo == _EVT_MOUSE && e->boton != '1') return 1;   // the select button only
    const int16_t id = dlg_GetIdItem(it);
    const int16_t lin = li_Lista(dlg_GetItem(d, IT_SERIES))->edlin;
    if (id == IT_ANADE) {
        serie_vigas_t *s = nueva();
        serie_vigas_t cero = {};   // a series without name: the default text
        lista_series_vigas_t una = {1, &cero};
        // A one-element list with a nameless series yields the default text. The string stays with
        // the new series, whereas dato frees the one it gets.
        s->descripcion = obra_descripcion_serie(&una, 0);
        s->valor = DGSERIE_COLOR_NUEVA;
        material_t *m[NUM_TIPOS] = {&s->acero_pos_vigas, &s->acero_neg_vigas, &s->acero_montaje_vigas,
                                    &s->acero_alma_vigas, &s->acero_estr_vigas};
        for (material_t *a : m) obra_material_defecto(a, MAT_ACERO);
        obra_crea_tablas_serie_vigas(m_obra, s, m_cimentacion);
    } else if (id == IT_BORRA) {
        if (!linea_valida(lin)) return 1;
        if (m_lista->numSeries <= 1) {
            di_DlogInfo("#327#");
            return 1;
        }
        hseries_libera_serie(&m_lista->serie[lin]);
        memmove(&m_lista->serie[lin], &m_lista->serie[lin + 1],
                (size_t)(m_lista->numSeries - lin - 1) * sizeof(serie_vigas_t));
        m_lista->numSeries--;   // a new first series keeps its name
    } else if (id == IT_COPIA) {
        if (!linea_valida(lin)) return 1;
        serie_vigas_t *s = nueva();   // the list may have moved
        // The source is addressed by index after the growth; the index still holds because the new
        // series goes at the end.
        hseries_copia_serie(s, &m_lista->serie[lin]);
    } else {
        return 1;
    }
    redefine(d);
    return 1;
}

// Buttons 2 to 4: images 0 to 2 of the bar buttons, without a frame, in
// a column left of the list.
static void coloca_botones(qdlog d)
{
    static const char *imagenes[3] = {DGSERIE_IMAGENES, DGSERIE_IMAGENES, DGSERIE_IMAGENES};
    const qitem lista = dlg_GetItem(d, IT_SERIES);
    const BOOL pequena = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500;
    int16_t x = (int16_t)(lista->ritem.left - (pequena ? 30 : 32));
    int16_t y = (int16_t)(lista->ritem.top + (pequena ? 6 : 8));
    for (int16_t k = 0; k < 3; k++) {
        qitem b = dlg_GetItem(d, (int16_t)(IT_ANADE + k));
        h_BotonImagenResolucion(d, b, imagenes, item_boton, FALSO, 3, 0, k);
        // For a list at left 100, top 50 on a tall screen, x is 68 and the buttons start at 58, 84
        // and 110. The window is moved after the rectangle is set.
        b->ritem = rect16_t{x, y, (int16_t)(x + DGSERIE_ANCHO_BOTON), (int16_t)(y + DGSERIE_ALTO_BOTON)};
        dlg_MueveVentanaItem(b);
        y = (int16_t)(y + DGSERIE_PASO_BOTONES);
    }
}

static int16_t evento(qdlog d, qevt e)
{
    if (s_observador != NULL) return s_observador(d, e);
    return 1;
}

void dgserie_series(obra_t *obra, uint16_t numAceros, const char *const nombresAceros[], BOOL esCimentacion)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    lista_series_vigas_t *l = esCimentacion ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
    ASERTO(l->numSeries >= 1);
    // redefine and carga_aceros use series 0 without a check, so the dialog must not open on an
    // empty list.
    if (l->numSeries < 1 || l->serie == NULL) return;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGSERIE_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return;
    // Set after the last early return, so a failed load leaves no stale pointers, and before
    // li_DefineLineas, whose callbacks depend on them.
    m_obra = obra;
    m_lista = l;
    m_cimentacion = esCimentacion;
    for (uint16_t k = 0; nombresAceros != NULL && k < numAceros; k++) m_nombres.push_back(nombresAceros[k]);
    qitem lista = dlg_GetItem(d, IT_SERIES);
    li_DefineLineas(lista, (int16_t)l->numSeries, dato, cambio);
    li_SetFuncDobleClic(lista, doble_clic);
    dlg_SetFuncItem(lista, item_lista);
    li_SetFuncColumna(lista, 1, pinta_color);
    coloca_botones(d);
    for (int k = 0; k < NUM_TIPOS; k++) dlg_SetFuncItem(dlg_GetItem(d, (int16_t)(IT_PRIMER_ACERO + k)), item_acero);
    dlg_OcultaItem(d, dlg_GetItem(d, IT_POPUP));
    h_MarcoUserItem(dlg_GetItem(d, IT_MARCO), H_MARCO_HUNDIDO, 2);
    m_serie = 0;
    carga_aceros();
    muestra_aceros(d, 0);
    dlg_SetFuncDlog(d, evento);
    dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    // The names are appended at each opening, so the vector has to be emptied here or the next run
    // would number its steels after these.
    m_nombres.clear();
    m_lista = NULL;
    m_obra = NULL;
}
