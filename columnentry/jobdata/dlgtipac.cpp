// dlgtipac.cpp - the steel types of a job (dlgtipac.h).
#include "dlgtipac.h"

#include <cstdio>
#include <vector>

#include "bucledlg.h"
#include "ayuda.h"
#include "convers.h"
#include "critdisp.h"
#include "datmater.h"
#include "dgserie.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "ep2menu.h"
#include "grafmat.h"
#include "herram.h"
#include "herrplan.h"
#include "hseries.h"
#include "obra.h"
#include "obramat.h"
#include "opccalc.h"
#include "popupitm.h"
#include "zonas.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Runs the modal steel-types dialog over two arrays of steel indices, one a tab, kept in module
// variables from entry to return. The entry function loads both arrays from the job, prepares the
// items and runs the dialog; a pick in item_slot changes the arrays through cascada, rewrites the
// button texts and goes through aplica into the job. The series handlers reload the active tab's
// array, and the criteria buttons work on the job's options instead of the arrays. The graph reads
// the focused slot and the active tab at drawing time, so both must be set before it is redrawn.
#define MODULO_FUENTE "dlgtipac.cpp (ENTPIL2)"

enum {
    IT_ACEROS = 1,           // hidden pop-up of every steel
    IT_PESTANAS = 3,         // the two tabs
    IT_GRAFICA = 4,
    IT_ETIQUETA_SERIE = 5,
    IT_SERIES = 6,
    IT_BARRAS = 7,           // the beam series list
    IT_ACEROS_PILARES = 8,   // hidden pop-up of the steels usable in columns
    IT_ETIQUETA = 9,
    IT_CRITERIO_LONGITUD = 10,
    IT_PRIMER_SLOT = 11,
    IT_PRIMER_CRITERIO = 23,
    IT_ULTIMO_CRITERIO = 42,
    IT_PRIMER_ROTULO_PESTANA = 45,   // labels 45 to 52 follow the tab
};
#define NUM_SLOTS HSERIES_NUM_SLOTS
#define ANCHO_POPUP 26
#define FILAS_POPUP 9
#define FILAS_SERIES 8
#define ANCHO_PESTANA 20
#define MARGEN_GRAFICA 24
#define ALTO_TEXTO_GRAFICA 12

// NULL outside a running call; dlgtipac_evento relies on that to leave the focus alone when no job
// is open.
static obra_t *m_obra = NULL;
static int m_pestana = 0;                        // 0 normal, 1 foundation
static uint16_t m_serie[2] = {0, 0};             // chosen series of each kind
// Each entry is an index into DatMater.acero; the first subscript is the tab, the second the slot.
static int32_t m_slots[2][NUM_SLOTS];
// Position and steel index are the same here, so a selection in this list is stored as the steel
// without translation.
static std::vector<const char *> m_nombres;      // every steel (the catalogue's)
static std::vector<const char *> m_nombresPilar; // the steels usable in columns
// Runs parallel to m_nombresPilar: both grow in the same step, and a selection in the column list
// becomes a steel index through this vector.
static std::vector<uint16_t> m_pilar;            // their indices
static int m_foco = -1;                          // slot of the graph, -1 none
static int16_t m_cambio = 0;
static dlg_func_t s_observador = NULL;

void dlgtipac_pon_observador(dlg_func_t func) { s_observador = func; }

static lista_series_vigas_t *lista(int pestana)
{
    return pestana == 1 ? &m_obra->datosRes.VigasCimentacion : &m_obra->datosRes.VigasNormales;
}

// An item that the dialog lacks is skipped, so callers can pass ids without testing them.
static void muestra(qdlog d, int16_t id, BOOL si)
{
    qitem it = dlg_GetItem(d, id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(d, it);
    else dlg_OcultaItem(d, it);
}

// An index outside the catalogue gives an empty button text instead of a read past the vector.
static const char *nombre_acero(int32_t i)
{
    return i >= 0 && (size_t)i < m_nombres.size() ? m_nombres[(size_t)i] : "";
}

/* ---------------------------------------------------------------- slots */

static void llena_slots(int pestana)
{
    // Slots 0, 1 and 7 to 11 come from the job itself; 2 to 6 are left to hseries_carga_slots,
    // which reads them from the chosen series of the kind. Slots 10 and 11 get the same floor
    // steels in both arrays, whichever tab is loaded.
    obra_t *o = m_obra;
    const BOOL cim = pestana == 1;
    int32_t *s = m_slots[pestana];
    s[0] = o->acero_barras_pilares.indice;
    s[1] = o->acero_estr_pilares.indice;
    const lista_series_vigas_t *l = lista(pestana);
    if (l->serie != NULL && m_serie[pestana] < l->numSeries) hseries_carga_slots(s, &l->serie[m_serie[pestana]]);
    s[7] = (cim ? o->acero_punzonamiento_cimentacion : o->acero_punzonamiento).indice;
    s[8] = (cim ? o->acero_sup_losas_cimentacion : o->acero_sup_losas).indice;
    s[9] = (cim ? o->acero_inf_losas_cimentacion : o->acero_inf_losas).indice;
    s[10] = o->acero_sup_forjados.indice;
    s[11] = o->acero_inf_forjados.indice;
}

// Items desde..hasta of the active tab: the name, or "Idem" under an equal slot.
static void muestra_slots(qdlog d, int desde, int hasta)
{
    const int32_t *s = m_slots[m_pestana];
    for (int k = desde; k <= hasta; k++) {
        // Only the slot directly above counts: with steels 4, 4, 2, 4 the buttons read name, Idem,
        // name, name. Changing one slot can therefore alter the text of the next one, which is why
        // callers rewrite a range and not a single button.
        const BOOL idem = k > 0 && s[k] == s[k - 1];
        dlg_SetTextoItem(d, dlg_GetItem(d, (int16_t)(IT_PRIMER_SLOT + k)), idem ? "Idem" : nombre_acero(s[k]));
    }
}

// The foundation tab stops two slots earlier, at slot 9, because 10 and 11 are hidden there.
static void muestra_slots_pestana(qdlog d) { muestra_slots(d, 0, m_pestana == 0 ? NUM_SLOTS - 1 : NUM_SLOTS - 3); }

// Both arrays into the job, foundation first, each on its kind's series.
static void aplica(void)
{
    // Slots 10 and 11 are edited on the normal tab only; the copy makes both calls below carry the
    // same floor steels, so neither can bring back an older value.
    for (int k = 10; k < NUM_SLOTS; k++) m_slots[1][k] = m_slots[0][k];
    // The flag is raised and not lowered within a call, so a change that the user later reverses
    // still makes the dialog answer 1.
    if (hseries_aplica_aceros(m_obra, m_serie[1], m_slots[1], CIERTO)) m_cambio = 1;
    if (hseries_aplica_aceros(m_obra, m_serie[0], m_slots[0], FALSO)) m_cambio = 1;
}

// The choice replaces slot k and the following slots that held its steel.
static void cascada(int32_t *s, int k, int32_t nuevo)
{
    // The old steel is saved first, since the loop overwrites s[k] on its first pass. With 3, 3,
    // 5, 3 and steel 7 chosen at slot 0 the result is 7, 7, 5, 3: the run ends at the first
    // different steel, and the later 3 stays.
    const int32_t viejo = s[k];
    for (int j = k; j < NUM_SLOTS && s[j] == viejo; j++) s[j] = nuevo;
}

// Turns a steel index into its place in the column list: with usable steels 1, 3 and 6, steel 3
// gives 1 and steel 4 gives -1.
static int posicion_pilar(int32_t indice)
{
    for (size_t k = 0; k < m_pilar.size(); k++)
        if (m_pilar[k] == indice) return (int)k;
    return -1;
}

/* ---------------------------------------------------------------- series */

static void llena_series(qdlog d)
{
    // Reads m_pestana and the chosen series of that tab, so both must be up to date before the
    // call.
    const lista_series_vigas_t *l = lista(m_pestana);
    std::vector<char *> nombres;
    for (uint16_t s = 0; s < l->numSeries; s++) nombres.push_back(obra_descripcion_serie(l, s));
    std::vector<const char *> t(nombres.begin(), nombres.end());
    // Keeps at least one entry, so that the pop-up gets a valid array even for a list without
    // series.
    if (t.empty()) t.push_back("");
    h_LlenaPopUp(d, dlg_GetItem(d, IT_SERIES), t.data(), (int16_t)t.size(), (int16_t)m_serie[m_pestana], ANCHO_POPUP,
                 FILAS_SERIES);
    // The descriptions belong to this function and are released only after the pop-up has been
    // filled from them.
    for (char *n : nombres) cad_libera(n);
    muestra(d, IT_ETIQUETA_SERIE, l->numSeries > 1);
    muestra(d, IT_SERIES, l->numSeries > 1);
}

/* ---------------------------------------------------------------- the graph */

static void dibuja_grafica(qdlog d, qitem it)
{
    // Erasing comes before the focus test, so that losing the focus leaves a blank area and not
    // the last graph.
    dlg_BorraRect(d, &it->ritem);
    if (m_foco < 0) return;
    h_DibujaMarcoUserItem(d, it);
    rect16_t r = it->ritem;
    r.left = (int16_t)(r.left + MARGEN_GRAFICA);
    r.right = (int16_t)(r.right - MARGEN_GRAFICA);
    const obra_t *o = m_obra;
    uint16_t horm;
    // Slots 0 and 1 use the column concrete, 10 and 11 the floor concrete on either tab; the slots
    // between take the floor or the foundation concrete by tab. Slot 5, for instance, changes
    // concrete with the tab while its position stays the same.
    if (m_foco <= 1) horm = o->horm_pilares_y_pantallas.indice;
    else if (m_foco >= 10 || m_pestana == 0) horm = o->horm_forjados.indice;
    else horm = o->horm_forjados_cimentacion.indice;
    const int32_t a = m_slots[m_pestana][m_foco];
    // A steel index outside the catalogue leaves the frame empty.
    if (a >= 0 && a < DatMater.numAceros) grafmat_grafica_acero(NULL, &r, horm, (uint16_t)a, ALTO_TEXTO_GRAFICA);
}

static void pon_foco(qdlog d, int slot)
{
    // Set before the items are shown, because the drawing function takes the slot from m_foco.
    m_foco = slot;
    muestra(d, IT_GRAFICA, CIERTO);
    muestra(d, IT_ETIQUETA, CIERTO);
    dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
}

/* ---------------------------------------------------------------- items */

static int16_t item_slot(qdlog d, qitem it, qevt)
{
    // Item 11 is slot 0, so item 14 gives slot 3; an item outside the slot range is ignored.
    const int k = dlg_GetIdItem(it) - IT_PRIMER_SLOT;
    if (k < 0 || k >= NUM_SLOTS) return 1;
    // The graph moves to the pressed slot before its list drops, so it shows the present steel
    // while the user chooses.
    pon_foco(d, k);
    int32_t *s = m_slots[m_pestana];
    const BOOL pilar = k == 0;
    qitem pop = dlg_GetItem(d, pilar ? IT_ACEROS_PILARES : IT_ACEROS);
    if (pilar) {
        // Without steels usable in columns there is nothing to offer, and slot 0 keeps its steel.
        if (m_nombresPilar.empty()) return 1;
        // a steel not usable in columns (another code, an older file): the
        // list opens without a selection
        const int pos = posicion_pilar(s[0]);
        h_LlenaPopUp(d, pop, m_nombresPilar.data(), (int16_t)m_nombresPilar.size(), (int16_t)pos, ANCHO_POPUP,
                     FILAS_POPUP);
        if (pos < 0) pop_SetSeleccion(d, IT_ACEROS_PILARES, -1);
    } else {
        h_LlenaPopUp(d, pop, m_nombres.data(), (int16_t)m_nombres.size(), (int16_t)s[k], ANCHO_POPUP, FILAS_POPUP);
    }
    // The one hidden pop-up serves many buttons, so it is moved to the corner of the pressed one,
    // which stays hidden while the list is open.
    dlg_ColocaItem(pop, it->ritem.left, it->ritem.top);
    dlg_OcultaItem(d, it);
    const int16_t sel = h_DespliegaPopUp(d, pop);
    dlg_MuestraItem(d, it);
    dlg_SetFoco(d, it, 0);   // back on the slot, whose graph stays
    // A negative selection means that nothing was chosen: the arrays and the job stay as they
    // were. The button has already been shown again and has the focus back.
    if (sel < 0) return 1;
    if (pilar) {
        if ((size_t)sel >= m_pilar.size()) return 1;
        // the leading run of slot 0's steel on both tabs, as positions in
        // the column list
        const int32_t nuevo = m_pilar[(size_t)sel];
        // Each array follows its own run from slot 0. If the normal tab holds 2, 2, 2 and the
        // foundation 2, 2, 5, a new steel 6 gives 6, 6, 6 and 6, 6, 5 in those slots.
        for (int t = 0; t < 2; t++) cascada(m_slots[t], 0, nuevo);
    } else if ((size_t)sel < m_nombres.size()) {
        // Starting at slot 1 leaves the column bars of slot 0 alone, even when they hold the same
        // steel.
        if (k == 1)
            for (int t = 0; t < 2; t++) cascada(m_slots[t], 1, sel);
        else
            cascada(s, k, sel);
    }
    // A run on the foundation array can spill from slot 9 into 10 and 11, which that tab does not
    // show; taking the normal values again undoes it. It also carries a choice made in 10 or 11
    // over to the foundation array.
    for (int j = 10; j < NUM_SLOTS; j++) m_slots[1][j] = m_slots[0][j];
    // All the texts are rewritten, as the cascade may have changed several slots and any neighbour
    // may turn into Idem or back to a name.
    muestra_slots_pestana(d);
    aplica();
    dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
    return 1;
}

// Labels 45 to 52 name the uses of the active tab.
static void pon_rotulos(qdlog d)
{
    static const uint16_t textos[2][8] = {{105, 106, 109, 108, 107, 104, 105, 106},
                                          {1614, 1615, 1616, 108, 107, 104, 1615, 1616}};
    for (int k = 0; k < 8; k++) {
        qitem it = dlg_GetItem(d, (int16_t)(IT_PRIMER_ROTULO_PESTANA + k));
        if (it != NULL) dlg_SetTextoItem(d, it, msg_texto(EP_RECURSOS, textos[m_pestana == 1 ? 1 : 0][k]));
    }
}

static int16_t item_pestana(qdlog d, qitem, qevt)
{
    const int16_t sel = pop_GetSeleccion(d, IT_PESTANAS);
    if (sel < 0 || sel > 1) return 1;
    // Must precede the refills below: the series list, the labels, the slot texts and the graph
    // all read the active tab from here.
    m_pestana = sel;
    llena_series(d);
    const BOOL normal = m_pestana == 0;
    // Items 21 and 22 are the buttons of slots 10 and 11, and 41 and 42 open the floor tables;
    // they go with the normal tab only.
    for (int16_t id : {21, 22, 41, 42, 53, 54}) muestra(d, id, normal);
    // the beam table buttons' help names the kind of beams of the tab
    const uint16_t ayudas[2][3] = {{608, 609, 254}, {1647, 1648, 1649}};
    const int16_t botones[3] = {27, 30, 32};
    // Buttons without a help entry are passed over, so that only an existing text is replaced.
    for (int k = 0; k < 3; k++)
        if (hlp_TieneAyuda(d, botones[k]))
            hlp_SetTextoAyudaItem(d, botones[k], msg_texto(EP_RECURSOS, ayudas[normal ? 0 : 1][k]));
    pon_rotulos(d);
    muestra_slots_pestana(d);
    // A focus on slot 10 or 11 has no visible button on the foundation tab, so the graph is
    // dropped. Any other slot keeps the focus and is redrawn with the steel and concrete of the
    // new tab.
    if (m_foco >= 10 && !normal) {
        m_foco = -1;
        muestra(d, IT_GRAFICA, FALSO);
        muestra(d, IT_ETIQUETA, FALSO);
    } else if (m_foco >= 0) {
        dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
    }
    return 1;
}

static int16_t item_serie(qdlog d, qitem, qevt)
{
    const int16_t sel = pop_GetSeleccion(d, IT_SERIES);
    const lista_series_vigas_t *l = lista(m_pestana);
    // Rejects an empty selection or a stale one before the list is indexed.
    if (sel < 0 || sel >= l->numSeries || l->serie == NULL) return 1;
    m_serie[m_pestana] = (uint16_t)sel;
    hseries_carga_slots(m_slots[m_pestana], &l->serie[sel]);
    // The texts are rewritten from slot 2 to the tab's last slot and not just for the series' own
    // ones, because slot 7 reads Idem or a name depending on slot 6.
    muestra_slots(d, 2, m_pestana == 0 ? NUM_SLOTS - 1 : NUM_SLOTS - 3);
    if (m_foco >= 0) dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
    return 1;
}

// Item 7: the beam series list of the active kind; then series 0 of that
// kind is the chosen one again.
static int16_t item_barras(qdlog d, qitem, qevt)
{
    dgserie_series(m_obra, (uint16_t)m_nombres.size(), m_nombres.data(), m_pestana == 1);
    // Reset before llena_series, which passes this index to the pop-up as its selection.
    m_serie[m_pestana] = 0;
    llena_series(d);
    const lista_series_vigas_t *l = lista(m_pestana);
    if (l->serie != NULL) hseries_carga_slots(m_slots[m_pestana], &l->serie[0]);
    muestra_slots(d, 2, m_pestana == 0 ? NUM_SLOTS - 1 : NUM_SLOTS - 3);
    return 1;
}

// The job's concrete code, or 1 when the job names none.
static int norma_obra(void) { return m_obra->normaHorm > 0 ? (int)m_obra->normaHorm : 1; }

// Buttons 10 and 23 to 42: the criteria page or the table editor of the
// button.  The criteria pages carry every value they change into a copy of
// the code's installed options; when one did, "#381#" asks whether that
// copy becomes the code's installed options.
static int16_t item_criterio(qdlog d, qitem it, qevt e)
{
    // A call with a null event goes through, so the handler can also be run directly.
    if (e != NULL && (e->tipo != _EVT_MOUSE || e->boton != '1')) return 1;   // a click only
    hlp_CierraVentanaAyuda();
    dlg_BorraRect(d, &it->ritem);   // the pressed button is cleared while its page is open
    const int16_t id = dlg_GetIdItem(it);
    obra_t *o = m_obra;
    const int norma = norma_obra();
    const uint16_t serie = m_serie[m_pestana];
    const BOOL cim = m_pestana == 1;
    // Fresh copies of the code's options are read at each press and handed to the criteria pages
    // together with the job's own ones. Both are taken whatever the button, so both are released
    // at the end on every path.
    opcPil_t *pilDef = opccalc_lee_opcpil(norma);
    opcVigas_t *vigDef = opccalc_lee_opcvigas(norma, NULL);
    opcPil_t *pil = o->datosRes.opcPil;
    opcVigas_t *vig = o->datosRes.opcVigas;
    BOOL cambiosPil = FALSO, cambiosVig = FALSO;
    switch (id) {
    case 10: critdisp_longitud_barras_mermas(norma); break;
    case 23: critdisp_tablas_pilares(o); break;
    case 24:
        // A job without column options skips the page and leaves the flag down; the cases that
        // need beam options do the same.
        if (pil != NULL) cambiosPil = critdisp_pilares(o, pilDef);
        break;
    case 25:
        if (pil != NULL) cambiosPil = critdisp_pilares_calculo(pil, pilDef);
        break;
    case 26:
        if (pil != NULL) cambiosPil = critdisp_estribos_pilares(pil, pilDef);
        break;
    case 27: critdisp_tablas_vigas(o, serie, cim); break;
    case 28:
        if (vig != NULL) cambiosVig = critdisp_negativos_vigas(vig, vigDef);
        break;
    case 29:
        if (vig != NULL) cambiosVig = critdisp_vigas(vig, vigDef);
        break;
    case 30: critdisp_tablas_inferiores_vigas(o, serie, cim); break;
    case 31:
        if (vig != NULL) cambiosVig = critdisp_positivos_vigas(vig, vigDef);
        break;
    case 32: critdisp_tablas_montaje(o, serie, cim); break;
    case 33:
        if (vig != NULL) cambiosVig = critdisp_montaje_vigas(vig, vigDef);
        break;
    case 34: critdisp_tablas_piel(o, serie, cim); break;
    case 35: critdisp_tablas_estribos(o, serie, cim); break;
    case 36:
        if (vig != NULL) cambiosVig = critdisp_estribos_vigas(vig, vigDef);
        break;
    case 37: critdisp_tablas_punzonamiento(o, cim); break;
    case 38: critdisp_tablas_losas_superiores(o, cim); break;
    case 39:
        if (vig != NULL) cambiosVig = critdisp_opciones_losas(o, vigDef);
        break;
    case 40: critdisp_tablas_losas_inferiores(o, cim); break;
    case 41: critdisp_tablas_superiores_forjados(o); break;
    case 42: critdisp_tablas_inferiores_forjados(o); break;
    default: ASERTO(FALSO); break;
    }
    // The table editors do not raise the flags, so the question follows a criteria page only.
    // Column and beam options are stored separately: a change in one leaves the other's file
    // untouched.
    if ((cambiosPil || cambiosVig) && di_DlogSiNo("%s", msg_texto(EP_RECURSOS, DLGTIPAC_PREGUNTA_DEFECTO)) == 1) {
        if (cambiosPil) opccalc_graba_opcpil(norma, pilDef);
        if (cambiosVig) opccalc_graba_opcvigas(norma, vigDef);
    }
    opccalc_libera_opcpil(pilDef);
    opccalc_libera_opcvigas(vigDef);
    dlg_RedibujaItem(d, it);
    if (m_foco >= 0) dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
    return 1;
}

// The graph follows the keyboard focus: a slot button shows its steel; any
// other item hides it, but the steel lists dropped in a slot's place.
static void sigue_foco(qdlog d)
{
    qitem f = dlg_GetItemFoco(d);
    if (f == NULL) return;
    const int16_t id = dlg_GetIdItem(f);
    // While a steel list is open in a slot's place the focus sits on the list; returning here
    // keeps that slot's graph on screen.
    if (id == IT_ACEROS || id == IT_ACEROS_PILARES) return;
    const int k = id - IT_PRIMER_SLOT;
    if (k >= 0 && k < NUM_SLOTS) {
        // This runs at every event, so the graph is redrawn only when the focus has reached
        // another slot.
        if (k != m_foco) pon_foco(d, k);
    } else if (m_foco >= 0) {
        m_foco = -1;
        muestra(d, IT_GRAFICA, FALSO);
        muestra(d, IT_ETIQUETA, FALSO);
    }
}

int16_t dlgtipac_evento(qdlog d, qevt e)
{
    if (m_obra != NULL) sigue_foco(d);
    // With an observer set, its answer becomes the result of the event; the focus has been
    // followed before it is called.
    if (s_observador != NULL) return s_observador(d, e);
    return 1;
}

/* ---------------------------------------------------------------- the dialog */

// The criteria buttons: images 0 (tables) and 1 (criteria) of the button
// sets by width, the "A" sets on the largest screens; each row of buttons
// laid out from its first one, a character apart.
static const char *const s_imagenes[4][3] = {
    {"/usr/VELK/BRALDEN/BTO16.MMN", "/usr/VELK/BRALDEN/BTO16.MMN", "/usr/VELK/BRALDEN/BTO16A.MMN"},
    {"/usr/VELK/BRALDEN/BTO32.MMN", "/usr/VELK/BRALDEN/BTO32.MMN", "/usr/VELK/BRALDEN/BTO32A.MMN"},
    {"/usr/VELK/BRALDEN/BTO48.MMN", "/usr/VELK/BRALDEN/BTO48.MMN", "/usr/VELK/BRALDEN/BTO48A.MMN"},
    {"/usr/VELK/BRALDEN/BTO64.MMN", "/usr/VELK/BRALDEN/BTO64.MMN", "/usr/VELK/BRALDEN/BTO64A.MMN"}};

static void prepara_criterios(qdlog d)
{
    // button, width set (16, 32, 48, 64), image
    static const int16_t botones[21][3] = {{10, 1, 1}, {23, 1, 0}, {24, 0, 1}, {25, 1, 1}, {26, 0, 1}, {27, 0, 0},
                                           {28, 0, 1}, {29, 2, 1}, {30, 0, 0}, {31, 0, 1}, {32, 0, 0}, {33, 0, 1},
                                           {34, 0, 0}, {35, 0, 0}, {36, 0, 1}, {37, 0, 0}, {38, 0, 0}, {39, 3, 1},
                                           {40, 0, 0}, {41, 0, 0}, {42, 0, 0}};
    // The second column picks a row of s_imagenes and the third is the image within it: {29, 2, 1}
    // gives button 29 the BTO48 set with the criteria image.
    for (const auto &b : botones) {
        qitem it = dlg_GetItem(d, b[0]);
        if (it == NULL) continue;
        const char *imagenes[3] = {s_imagenes[b[1]][0], s_imagenes[b[1]][1], s_imagenes[b[1]][2]};
        h_BotonImagenResolucion(d, it, imagenes, item_criterio, CIERTO, -1, 1, b[2]);
        if (bmc_ImagenDeItem(it) == NULL) dlg_SetFuncItem(it, item_criterio);   // no image: a plain button
    }
    // The rows are 23 to 32 and 33 to 42. With a first button at x 100, 20 wide, and characters 8
    // wide, the second one starts at 128. Absent buttons are skipped without leaving a gap, and
    // the whole row takes the top of its first button.
    for (int16_t primero : {(int16_t)IT_PRIMER_CRITERIO, (int16_t)(IT_PRIMER_CRITERIO + 10)}) {
        qitem p = dlg_GetItem(d, primero);
        if (p == NULL) continue;
        int16_t x = p->ritem.left;
        for (int16_t id = primero; id < primero + 10; id++) {
            qitem it = dlg_GetItem(d, id);
            if (it == NULL) continue;
            const int16_t ancho = (int16_t)(it->ritem.right - it->ritem.left), alto = (int16_t)(it->ritem.bottom - it->ritem.top);
            it->ritem = rect16_t{x, p->ritem.top, (int16_t)(x + ancho), (int16_t)(p->ritem.top + alto)};
            // The rectangle is set first, then the item's window is moved to match it.
            dlg_MueveVentanaItem(it);
            x = (int16_t)(x + ancho + d_FONTX());
        }
    }
}

static void prepara(qdlog d)
{
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ACEROS));
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ACEROS_PILARES));
    // The tab starts at 0 here without passing through item_pestana, so the calls at the end of
    // this function fill in the first view.
    const char *pestanas[2] = {msg_texto(EP_RECURSOS, 1617), msg_texto(EP_RECURSOS, 1618)};
    qitem tab = dlg_GetItem(d, IT_PESTANAS);
    h_LlenaPopUp(d, tab, pestanas, 2, 0, ANCHO_PESTANA, 2);
    dlg_SetFuncItem(tab, item_pestana);
    qitem g = dlg_GetItem(d, IT_GRAFICA);
    h_MarcoUserItem(g, H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(g, dibuja_grafica, FALSO);
    dlg_OcultaItem(d, g);
    char etiqueta[128];
    // The message text serves as the format and takes the unit name; the result is cut at 127
    // characters.
    snprintf(etiqueta, sizeof etiqueta, msg_texto(EP_RECURSOS, 1061), conv_texto_unidad(5));
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_ETIQUETA), etiqueta);
    dlg_OcultaItem(d, dlg_GetItem(d, IT_ETIQUETA));
    dlg_SetFuncItem(dlg_GetItem(d, IT_SERIES), item_serie);
    for (int k = 0; k < NUM_SLOTS; k++) dlg_SetFuncItem(dlg_GetItem(d, (int16_t)(IT_PRIMER_SLOT + k)), item_slot);
    dlg_SetFuncItem(dlg_GetItem(d, IT_BARRAS), item_barras);
    prepara_criterios(d);
    // These three read the module state, so the slot arrays, the names and the tab must be loaded
    // before prepara is called.
    llena_series(d);
    pon_rotulos(d);
    muestra_slots_pestana(d);
}

int16_t dlgtipac_tipos_acero(obra_t *obra, uint16_t numIndAcUtPilar, const uint16_t *indAcUtPilar)
{
    ASERTO_PUNTERO(obra);
    // Both kinds need a series, since series 0 of each is chosen below and aplica writes to both.
    // A refusal returns 0 with the job untouched.
    if (obra == NULL || obra->datosRes.VigasNormales.numSeries == 0 || obra->datosRes.VigasCimentacion.numSeries == 0)
        return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DLGTIPAC_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    m_obra = obra;
    m_pestana = 0;
    m_serie[0] = m_serie[1] = 0;
    m_foco = -1;
    m_cambio = 0;
    // The whole catalogue is added in order and without filtering, which is what makes a position
    // in the list equal to the steel index.
    for (uint16_t i = 0; i < DatMater.numAceros; i++) m_nombres.push_back(DatMater.acero[i].nombre);
    if (m_nombres.empty()) m_nombres.push_back("");
    for (uint16_t k = 0; indAcUtPilar != NULL && k < numIndAcUtPilar; k++)
        if (indAcUtPilar[k] < DatMater.numAceros) {
            // Indices beyond the catalogue are dropped from both vectors together, so their
            // positions keep matching.
            m_pilar.push_back(indAcUtPilar[k]);
            m_nombresPilar.push_back(DatMater.acero[indAcUtPilar[k]].nombre);
        }
    // Both tabs are loaded up front: slots 0 and 1 are changed on both at once and aplica writes
    // both arrays, even if the user never opens the second tab.
    llena_slots(0);
    llena_slots(1);
    prepara(d);
    dlg_SetFuncDlog(d, dlgtipac_evento);
    static const hlp_par_t ayuda[] = {{23, 251}, {24, 252},  {36, 253},  {32, 254},  {33, 255},  {40, 256},  {38, 257},
                                      {39, 258}, {41, 588},  {42, 589},  {27, 608},  {30, 609},  {25, 780},  {26, 671},
                                      {29, 672}, {35, 873},  {28, 1100}, {34, 1110}, {37, 1111}, {10, 1421}, {31, 1518}};
    hlp_AyudaDlog(d, ayuda, (int16_t)(sizeof ayuda / sizeof ayuda[0]), EP_RECURSOS);
    hlp_EjecutaDlogAyuda(d, NULL);
    hlp_LiberaAyuda(d);
    dlg_LiberaDlog(d);
    // Choices in the shared slots are made on both arrays or copied across, so they must still
    // agree when the dialog ends.
    for (int k : {0, 1, 10, 11}) ASERTO(m_slots[0][k] == m_slots[1][k]);
    aplica();
    // Read after the last aplica, which may itself raise the flag.
    const int16_t r = m_cambio;
    // The vectors are filled by appending, so they must be empty for the next call; the names they
    // point to belong to the catalogue and are not released here.
    m_nombres.clear();
    m_nombresPilar.clear();
    m_pilar.clear();
    m_obra = NULL;
    m_foco = -1;
    return r;
}
