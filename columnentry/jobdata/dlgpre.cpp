// dlgpre.cpp - the lattice girder (precast beam) options of a job (dlgpre.h).
#include "dlgpre.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bucledlg.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkspy.h"

// Edits the lattice options on the working copy m_vigaPre, whose width list is an allocation of
// its own. The value items go through valor and muestra, the list cells through dato and cambio,
// and the three buttons through boton; edits and additions are re-sorted by ordena, with the
// cursor following the row. fin must approve the whole before acceptance. dlgpre_celosias then
// hands the working list to the job, or frees it on cancel.
#define MODULO_FUENTE "dlgpre.cpp (ENTPIL2)"

#define IT_TEXTO_CAPACIDAD 3
#define IT_TEXTO_CORTANTE 4
#define IT_ESTRIBOS 5
// Items 12 to 17 must stay consecutive: dlgpre_celosias fills and hooks them in one loop over the
// numbers.
#define IT_CAPACIDAD 12
#define IT_CORTANTE 13
#define IT_MACIZADO_DESPRECIAR 14
#define IT_MACIZADO_MINIMO 15
#define IT_ALTURA_BOVEDILLA 16
#define IT_ANCHO_BOVEDILLA 17
#define IT_LISTA 19
#define IT_MARCO 20
// Consecutive as well, and in the order of the images: the button's offset from this number is its
// image index.
#define IT_ANYADE 21
#define IT_BORRA 22
#define IT_COPIA 23

static opcVigas_t m_vigaPre;
static dlg_func_t s_observador = NULL;

void dlgpre_pon_observador(dlg_func_t func) { s_observador = func; }

// Compared as shown: 0.123 m is 12.3 cm, not 12.2999...
static double redondea(double v, double paso) { return std::round(v / paso) * paso; }

/* ---------------------------------------------------------------- the widths */

static bool menor(const viga_celosia_t &a, const viga_celosia_t &b)
{
    if (a.ancho != b.ancho) return a.ancho < b.ancho;
    if (a.num_min != b.num_min) return a.num_min < b.num_min;
    return a.num_max < b.num_max;
}

// Sorts the list; the row at `actual` before is at the index answered after.
static int16_t ordena(int16_t actual)
{
    const uint16_t n = m_vigaPre.num_anchos_vigas_celosia;
    // No rows, so there is none to make current; callers take a negative index as that.
    if (n == 0) return -1;
    std::vector<int> orden(n);
    for (int i = 0; i < n; i++) orden[i] = i;
    // Positions are sorted instead of rows, so the followed row can be recognised afterwards.
    // Widths 0.20, 0.12, 0.15 give the order 1, 2, 0; a cursor on row 0 is answered with 2.
    std::stable_sort(orden.begin(), orden.end(), [](int a, int b) {
        return menor(m_vigaPre.viga_celosia[a], m_vigaPre.viga_celosia[b]);
    });
    // The rows are written back over the array they come from, so they have to be read from a
    // copy.
    std::vector<viga_celosia_t> copia(m_vigaPre.viga_celosia, m_vigaPre.viga_celosia + n);
    int16_t nueva = -1;
    for (int i = 0; i < n; i++) {
        m_vigaPre.viga_celosia[i] = copia[orden[i]];
        // An `actual` of -1 matches no row and the answer stays -1.
        if (orden[i] == actual) nueva = (int16_t)i;
    }
    return nueva;
}

static void *dato(int16_t, int16_t lin, int16_t col)
{
    static double ancho;
    static int16_t cuenta;
    if (lin < 0 || lin >= m_vigaPre.num_anchos_vigas_celosia) return NULL;
    const viga_celosia_t &v = m_vigaPre.viga_celosia[lin];
    switch (col) {
    // Metres to centimetres with one decimal: 0.125 becomes 125, then 12.5. The stored width is
    // not touched by this rounding.
    case 0: ancho = std::round(v.ancho * 1000.) / 10.; return &ancho;
    case 1: cuenta = (int16_t)v.num_min; return &cuenta;
    case 2: cuenta = (int16_t)v.num_max; return &cuenta;
    default: return NULL;
    }
}

// The running dialog, kept here because cambio receives no dialog; NULL outside a run.
static qdlog s_dlg = NULL;

static void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    if (lin < 0 || lin >= m_vigaPre.num_anchos_vigas_celosia || d == NULL) return;
    viga_celosia_t &v = m_vigaPre.viga_celosia[lin];
    switch (col) {
    case 0: {
        const double cm = *(double *)d;
        // Written as a negated range so that a value that is not a number is refused too.
        if (!(cm > 0 && cm <= 200)) {
            di_DlogInfo("#716#");
            return;
        }
        v.ancho = cm / 100.;
        break;
    }
    case 1: {
        const int16_t n = *(int16_t *)d;
        // Tested while still signed; after the cast a negative count would be a large positive
        // one.
        if (n < 0 || n > 10) {
            di_DlogInfo("#717#");
            return;
        }
        // Not compared with num_max here, because the two cells are typed one after the other and
        // may disagree for a moment; fin checks the pair.
        v.num_min = (uint16_t)n;
        break;
    }
    case 2: {
        const int16_t n = *(int16_t *)d;
        if (n < 0 || n > 15) {
            di_DlogInfo("#718#");
            return;
        }
        v.num_max = (uint16_t)n;
        break;
    }
    default: return;
    }
    // The edited row may change place, so from here on `v` may name another row and must not be
    // used. The cursor goes to the row's new index, in the same column.
    const int16_t nueva = ordena(lin);
    if (s_dlg != NULL) {
        qitem lista = dlg_GetItem(s_dlg, IT_LISTA);
        li_RedibujaCeldas(lista, 0, 3, 0, (int16_t)m_vigaPre.num_anchos_vigas_celosia);
        if (nueva >= 0) li_SetCeldaActual(lista, nueva, col);
    }
}

static void redefine_lista(qdlog d, int16_t actual)
{
    qitem lista = dlg_GetItem(d, IT_LISTA);
    li_DefineLineas(lista, (int16_t)m_vigaPre.num_anchos_vigas_celosia, dato, cambio);
    li_RedibujaCeldas(lista, 0, 3, 0, (int16_t)m_vigaPre.num_anchos_vigas_celosia);
    if (actual >= 0) li_SetCeldaActual(lista, actual, 0);
}

// Appends a row (a copy of `fila`) and makes it current.
static void anyade(qdlog d, viga_celosia_t fila)
{
    const uint16_t n = m_vigaPre.num_anchos_vigas_celosia;
    // The count is 16 bits wide; one more row would wrap it to 0.
    if (n == UINT16_MAX) return;
    // `fila` was passed by value, so it survives the move even when the caller took it from this
    // same array.
    m_vigaPre.viga_celosia = (viga_celosia_t *)mem_realloc(m_vigaPre.viga_celosia, (n + 1) * sizeof(viga_celosia_t));
    m_vigaPre.viga_celosia[n] = fila;
    m_vigaPre.num_anchos_vigas_celosia = (uint16_t)(n + 1);
    // Sorting decides where the new row lands: beside widths 0.12 and 0.15 an empty row gets index
    // 0, and the cursor goes there.
    redefine_lista(d, ordena((int16_t)n));
}

static int16_t actual(qdlog d)
{
    qlista l = li_Lista(dlg_GetItem(d, IT_LISTA));
    return l != NULL ? l->edlin : -1;
}

static int16_t boton(qdlog d, qitem it, qevt)
{
    const int16_t a = actual(d);
    const uint16_t n = m_vigaPre.num_anchos_vigas_celosia;
    switch (dlg_GetIdItem(it)) {
    case IT_ANYADE: anyade(d, viga_celosia_t{}); break;
    // Without a current row an empty one is added. A copy has the width of its source, so
    // acceptance is refused until one of the two is changed.
    case IT_COPIA: anyade(d, a >= 0 && a < n ? m_vigaPre.viga_celosia[a] : viga_celosia_t{}); break;
    case IT_BORRA:
        if (a >= 0 && a < n) {
            // With 4 rows and row 1 deleted, rows 2 and 3 move to 1 and 2. The rest stays in
            // order, so no sort is needed.
            std::copy(m_vigaPre.viga_celosia + a + 1, m_vigaPre.viga_celosia + n, m_vigaPre.viga_celosia + a);
            m_vigaPre.num_anchos_vigas_celosia = (uint16_t)(n - 1);
            // An empty list is kept as a NULL pointer with a count of 0, the form in which it may
            // be handed to the job.
            if (m_vigaPre.num_anchos_vigas_celosia == 0) {
                mem_free(m_vigaPre.viga_celosia);
                m_vigaPre.viga_celosia = NULL;
            }
            // The cursor stays at the same index, or steps back when the last row went; deleting
            // the sole row gives -1, which sets no cell.
            redefine_lista(d, a < m_vigaPre.num_anchos_vigas_celosia ? a : (int16_t)(a - 1));
        }
        break;
    }
    return 1;
}

/* ---------------------------------------------------------------- the values */

static void muestra(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    switch (id) {
    case IT_CAPACIDAD: h_SetValorItem(d, it, m_vigaPre.capacidad_traccion_celosia, 2); break;
    case IT_CORTANTE: h_SetValorItem(d, it, m_vigaPre.resistencia_cortante_celosia, 2); break;
    case IT_MACIZADO_DESPRECIAR: h_SetValorItem(d, it, m_vigaPre.long_macizado_despreciar * 100., 1); break;
    case IT_MACIZADO_MINIMO: h_SetValorItem(d, it, m_vigaPre.long_min_macizado * 100., 1); break;
    case IT_ALTURA_BOVEDILLA: h_SetValorItem(d, it, m_vigaPre.altura_bovedilla_rebajada * 100., 2); break;
    case IT_ANCHO_BOVEDILLA: h_SetValorItem(d, it, m_vigaPre.ancho_bovedilla_rebajada * 100., 2); break;
    }
}

// Serves all six value items. An entry in range is rounded to the decimals shown before it is
// stored, and muestra then rewrites the item from the stored value, which wipes out refused text.
static int16_t valor(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    double v;
    switch (id) {
    case IT_CAPACIDAD:
    case IT_CORTANTE:
        if (h_LeeValorItem(it, 0., 10., &v)) {
            v = redondea(v, 0.01);
            if (id == IT_CAPACIDAD) m_vigaPre.capacidad_traccion_celosia = v;
            else m_vigaPre.resistencia_cortante_celosia = v;
        }
        break;
    case IT_MACIZADO_DESPRECIAR:
        if (h_LeeValorItem(it, 0., 25., &v)) {
            v = redondea(v, 0.1);
            // Both sides are rounded to 0.1 so that lengths that look equal count as equal. With a
            // minimum of 0.10 m, 10.0 is refused and 9.9 is stored as 0.099.
            if (v < redondea(m_vigaPre.long_min_macizado * 100., 0.1)) m_vigaPre.long_macizado_despreciar = v / 100.;
            else di_DlogInfo("#719#");
        }
        break;
    case IT_MACIZADO_MINIMO:
        if (h_LeeValorItem(it, 0.1, 150., &v)) {
            v = redondea(v, 0.1);
            if (v > redondea(m_vigaPre.long_macizado_despreciar * 100., 0.1)) m_vigaPre.long_min_macizado = v / 100.;
            else di_DlogInfo("#720#");
        }
        break;
    case IT_ALTURA_BOVEDILLA:
    case IT_ANCHO_BOVEDILLA:
        // The limits are in the units shown; the division by 100 comes after, so 20.5 is stored as
        // 0.205.
        if (h_LeeValorItem(it, 0.01, id == IT_ALTURA_BOVEDILLA ? 30. : 50., &v)) {
            v = redondea(v, 0.01) / 100.;
            if (id == IT_ALTURA_BOVEDILLA) m_vigaPre.altura_bovedilla_rebajada = v;
            else m_vigaPre.ancho_bovedilla_rebajada = v;
        }
        break;
    }
    muestra(d, id);
    return 1;
}

// The closing check: the widths row by row, and the order of the solid lengths.
static int16_t fin(qdlog, int16_t resultado)
{
    // Any other result closes the dialog unchecked, since the working copy is then thrown away.
    if (resultado != 1) return 1;
    const uint16_t n = m_vigaPre.num_anchos_vigas_celosia;
    for (uint16_t i = 0; i < n; i++) {
        const viga_celosia_t &v = m_vigaPre.viga_celosia[i];
        // Equal widths are looked for before the width itself is tested, so two empty rows give
        // #721# and a single one #722#.
        for (uint16_t j = 0; j < n; j++)
            if (j != i && m_vigaPre.viga_celosia[j].ancho == v.ancho) {
                di_DlogInfo("#721#");
                return 0;
            }
        if (!(v.ancho > 0)) {
            di_DlogInfo("#722#");
            return 0;
        }
        if (v.num_max < v.num_min) {
            di_DlogInfo("#723#");
            return 0;
        }
    }
    // valor checks an order only when one of the two lengths is edited; values that came from the
    // job untouched are caught here.
    if (!(m_vigaPre.long_macizado_despreciar < m_vigaPre.long_min_macizado)) {
        di_DlogInfo("#719#");
        return 0;
    }
    return 1;
}

int16_t dlgpre_celosias(opcVigas_t *opcVigas)
{
    ASERTO_PUNTERO(opcVigas);
    if (opcVigas == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DLGPRE_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    m_vigaPre = *opcVigas;
    const uint16_t n = opcVigas->num_anchos_vigas_celosia;
    // The structure copy also brought the job's list pointer; it is dropped at once so that edits
    // and mem_free cannot reach the job's rows.
    m_vigaPre.viga_celosia = NULL;
    if (n > 0 && opcVigas->viga_celosia != NULL) {
        m_vigaPre.viga_celosia = (viga_celosia_t *)mem_malloc(n * sizeof(viga_celosia_t));
        std::copy(opcVigas->viga_celosia, opcVigas->viga_celosia + n, m_vigaPre.viga_celosia);
    } else {
        // A count without an array is taken as an empty list.
        m_vigaPre.num_anchos_vigas_celosia = 0;
    }
    ordena(-1);
    s_dlg = d;

    di_TextoEnDlog(d, dlg_GetItem(d, IT_TEXTO_CAPACIDAD), "#648#");
    di_TextoEnDlog(d, dlg_GetItem(d, IT_TEXTO_CORTANTE), "#649#");
    dlg_MarcaItem(dlg_GetItem(d, IT_ESTRIBOS), m_vigaPre.celosia_refuerzo_con_estribos ? CIERTO : FALSO);
    for (int16_t id = IT_CAPACIDAD; id <= IT_ANCHO_BOVEDILLA; id++) {
        muestra(d, id);
        dlg_SetFuncItem(dlg_GetItem(d, id), valor);
    }
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_MARCO), dlg_DibujaMarcoGrupo, FALSO);
    for (int16_t id = IT_ANYADE; id <= IT_COPIA; id++) {
        qitem b = dlg_GetItem(d, id);
        h_BotonImagen(d, b, DLGPRE_IMAGENES, boton, 0);
        bmc_ImagenItem(d, b, (int16_t)(id - IT_ANYADE));
    }
    redefine_lista(d, m_vigaPre.num_anchos_vigas_celosia > 0 ? 0 : -1);
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    const int16_t r = dlg_EjecutaDlogFunc(d, fin);
    // The check box has no handler and is not mirrored in m_vigaPre, so its state must be read
    // before the dialog is released.
    const BOOL estribos = dlg_ItemMarcado(dlg_GetItem(d, IT_ESTRIBOS));
    di_LiberaTextoDlog(dlg_GetItem(d, IT_TEXTO_CAPACIDAD));
    di_LiberaTextoDlog(dlg_GetItem(d, IT_TEXTO_CORTANTE));
    dlg_LiberaDlog(d);
    s_dlg = NULL;
    if (r == 1) {
        // Copied field by field, so the job's other beam options are left as they were.
        opcVigas->capacidad_traccion_celosia = m_vigaPre.capacidad_traccion_celosia;
        opcVigas->resistencia_cortante_celosia = m_vigaPre.resistencia_cortante_celosia;
        opcVigas->celosia_refuerzo_con_estribos = estribos ? 1 : 0;
        opcVigas->long_macizado_despreciar = m_vigaPre.long_macizado_despreciar;
        opcVigas->long_min_macizado = m_vigaPre.long_min_macizado;
        opcVigas->altura_bovedilla_rebajada = m_vigaPre.altura_bovedilla_rebajada;
        opcVigas->ancho_bovedilla_rebajada = m_vigaPre.ancho_bovedilla_rebajada;
        // The old list has to go before its pointer is replaced; clearing the working pointer
        // afterwards leaves the new list with one owner.
        if (opcVigas->viga_celosia != NULL) mem_free(opcVigas->viga_celosia);
        opcVigas->viga_celosia = m_vigaPre.viga_celosia;   // the working list becomes the job's
        opcVigas->num_anchos_vigas_celosia = m_vigaPre.num_anchos_vigas_celosia;
        m_vigaPre.viga_celosia = NULL;
        return 1;
    }
    if (m_vigaPre.viga_celosia != NULL) mem_free(m_vigaPre.viga_celosia);
    m_vigaPre.viga_celosia = NULL;
    return 0;
}
