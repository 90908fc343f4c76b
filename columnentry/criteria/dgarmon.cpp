// dgarmon.cpp - the montage and stirrup-holder table editor (dgarmon.h).
#define MODULO_FUENTE "dgarmon (ENTPIL2)"

#include "dgarmon.h"
#include "critdisp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dgestmin.h"
#include "dgt.h"
#include "dgtceldas.h"
#include "dgtcomun.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "herrplan.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tablamon.h"
#include "tabgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Edits a reinforcement table directly in its series slot while a modal dialog runs, and puts an
// entry copy back unless the run is accepted. File-level state identifies the slot, and handlers
// fetch the table through it again because loading an installed table replaces the pointer. The
// list draws its cells from the table rows through callbacks, while m_actual is a detached row
// that the add and replace buttons copy in. Changes to the set of rows end in define_lineas, which
// sorts and rebinds the list, so line numbers taken before it may no longer fit.
enum {
    ID_INSTALADA = 1, ID_PROPIA, ID_TABLAS, ID_NOMBRE, ID_LISTA, ID_GUARDAR, ID_T_ANCHO_MIN, ID_BARRAS, ID_T_ANCHO_MAX,
    ID_ANCHO_MIN, ID_ANCHO_MAX, ID_CANCELAR, ID_ANYADE, ID_SUSTITUYE, ID_BORRA, ID_MARCO, ID_DIAMETRO, ID_RESALTA,
    ID_T_RESALTA, ID_ANCHO_RESALTA, ID_OCULTO, ID_DIAMETROS
};
enum { T_USADOS, T_YA_HAY, T_GUARDAR, T_SIN_FILAS, T_CABECERA, T_TITULO, T_SEPARADOR };
// Kept in the order of the T_ constants, which are positions here: T_YA_HAY is 1 and selects 368,
// T_SEPARADOR is 6 and selects 821. A text inserted in one list must go at the same place in the
// other.
static const uint16_t s_textos[] = {367, 368, 369, 370, 371, 372, 821};
// Takes a position in the pushed group, not a catalogue number, so it belongs between
// msg_inic_textos and msg_fin_textos in dgarmon_tabla.
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
#define NUM_COLUMNAS 6
#define SEPARACION_MAXIMA 0.35
#define SEPARACION_MINIMA 0.02

// Set for the length of a run and NULL again afterwards, which makes tabla() return NULL and the
// functions that test it do nothing.
static datosRes_t *m_datosRes = NULL;
static uint16_t m_indSerie = USHRT_MAX;
static int16_t m_tipo = 0;
static int32_t m_norma = 0;
static BOOL m_portaEstribos = FALSO;
static qdlog m_dlg = NULL;
// A copy, never a pointer into the rows, so editing its fields leaves the table alone until add or
// replace stores it. Widths are in metres, as in the table.
static tab_ent_mon_t m_actual;
// Table numbers indexed by pop-up position. The array is filled by llena_tablas and released with
// mem_free when the run ends.
static uint16_t *m_tablaDesc = NULL;
static uint16_t m_numTablas = 0;
static BOOL m_modificada = FALSO;
static double m_anchoResalte = 0;
static BOOL m_resalte = FALSO;

BOOL dgarmon_modificada(void) { return m_modificada; }
const tab_ent_mon_t *dgarmon_actual(void) { return &m_actual; }
const uint16_t *dgarmon_tablas(uint16_t *num)
{
    if (num != NULL) *num = m_numTablas;
    return m_tablaDesc;
}

// Gives the address of the slot rather than the table, so that carga can put another table in it.
// It needs m_datosRes set, which tabla() checks first.
static tabla_armado_t **hueco(void) { return dgtcomun_tabla_tipo(m_datosRes, m_tipo, m_indSerie); }
// Call it again after anything that may load a table: a pointer obtained earlier refers to the
// freed one.
static tabla_armado_t *tabla(void)
{
    tabla_armado_t **h = m_datosRes != NULL ? hueco() : NULL;
    return h != NULL ? *h : NULL;
}
// Rests on the parity of the TABLA_ARM_ kinds, so a new kind must keep foundation tables on even
// numbers.
static BOOL cimentacion(void) { return m_tipo % 2 == 0; }
static const serie_diametros_t *barras(void) { return dgtcomun_diametros_tabla(m_datosRes, m_tipo, m_indSerie); }
static const serie_diametros_t *estribos(void)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL || m_datosRes->serie == NULL) return NULL;
    // The stirrup series number comes from the table itself, and one outside the loaded series
    // yields NULL instead of an invalid address.
    const uint16_t s = tab_serie_estr(t);
    return s < m_datosRes->numSeries ? &m_datosRes->serie[s] : NULL;
}
static qitem item(int16_t id) { return m_dlg != NULL ? dlg_GetItem(m_dlg, id) : NULL; }
static BOOL corriendo(void) { return m_dlg != NULL && m_dlg->hdlg != NULL; }
static double diam_mm(uint8_t i) { return dgtcomun_diam_mm_diametro(m_datosRes, m_tipo, i, m_indSerie); }
static void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(m_dlg, it);
    else dlg_OcultaItem(m_dlg, it);
}

// ---------------------------------------------------------------- spacings

double dgarmon_separacion(uint8_t n, double diamMm, double b)
{
    // Also keeps the divisor below from being zero or negative.
    if (n <= 1) return b;
    // Four bars of 16 mm in 0.30 m leave 0.30 - 0.052 - 0.064 = 0.184 m, shared by three gaps:
    // about 0.061 m each.
    const double s = (b - 0.052 - n * diamMm / 1000.0) / (n - 1);
    return s > 0 ? s : 0;
}

BOOL dgarmon_separacion_valida(uint8_t n, double diamMm, double anchoMin, double anchoMax)
{
    if (dgarmon_separacion(n, diamMm, anchoMax) > SEPARACION_MAXIMA) return FALSO;
    if (n <= 1) return CIERTO;
    return dgarmon_separacion(n, diamMm, anchoMin) >= std::max(diamMm / 1000.0, SEPARACION_MINIMA) ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- cells

static char s_celda[LI_MAX_TEXTO + 1];

// The result points to one static buffer that the next call overwrites, so use or copy it before
// asking for another cell. A row outside the table gives an empty text.
const char *dgarmon_celda(int16_t lin, int16_t col)
{
    s_celda[0] = 0;
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas) return s_celda;
    const tab_ent_mon_t &e = t->lista.mon[lin];
    const uint8_t n = e.barras.numBarras, d = e.barras.indDiam;
    switch (col) {
    case 0: snprintf(s_celda, sizeof s_celda, "%d", lin + 1); break;
    case 1:
        snprintf(s_celda, sizeof s_celda, "%d%s", n, dgtcomun_nombre_diametro(m_datosRes, m_tipo, d, m_indSerie));
        break;
    case 2:
        snprintf(s_celda, sizeof s_celda, "%.2f",
                 n * dgtcomun_area_diametro(m_datosRes, m_tipo, d, m_indSerie) * 10000.0);
        break;
    case 3: snprintf(s_celda, sizeof s_celda, "%.0f", e.anchoMin * 100); break;
    case 4: snprintf(s_celda, sizeof s_celda, "%.0f", e.anchoMax * 100); break;
    case 5: {
        char a[8] = "--", b[8] = "--";
        if (n > 1) {
            // The spacing at the smallest width is cut down to whole centimetres, while the one at
            // the largest width goes up once its fraction reaches about a tenth: 6.1 shows 6, 12.3
            // shows 13 and 12.05 shows 12. One bar has no gaps and keeps the dashes.
            dgtcomun_texto_numero(std::floor(dgarmon_separacion(n, diam_mm(d), e.anchoMin) * 100), a);
            dgtcomun_texto_numero(std::floor(dgarmon_separacion(n, diam_mm(d), e.anchoMax) * 100 + 0.9), b);
        }
        snprintf(s_celda, sizeof s_celda, "%s %s %s", a, TXT(T_SEPARADOR), b);
        break;
    }
    default: ERROR_INTERNO();
    }
    return s_celda;
}

static void *celda_cb(int16_t, int16_t lin, int16_t col) { return (void *)dgarmon_celda(lin, col); }

int16_t dgarmon_color_celda(int16_t lin, int16_t col)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas) return -1;
    const tab_ent_mon_t &e = t->lista.mon[lin];
    // Tested before the highlight, so a failing spacing cell stays red inside a highlighted row.
    if (col == 5 && !dgarmon_separacion_valida(e.barras.numBarras, diam_mm(e.barras.indDiam), e.anchoMin, e.anchoMax))
        return 12;
    // Both ends count: a width of 0.40 m highlights a row of 0.25 to 0.40 and also one of 0.40 to
    // 0.60.
    if (m_resalte && e.anchoMin <= m_anchoResalte && m_anchoResalte <= e.anchoMax) return 11;
    return -1;
}

static void pinta_celda(qlista l, int16_t, int16_t, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *r)
{
    if (l == NULL) return;
    const int16_t c = dgarmon_color_celda(lin, col);
    // The initial background of 7 serves when there is no dialog; otherwise the dialog's own
    // colour is asked for, and used for cells whose colour is -1.
    BYTE titulo = 0, fondo = 7;
    if (m_dlg != NULL) dlg_GetColoresDlog(m_dlg, &titulo, &fondo);
    dgtcomun_pinta_celda(l, lin, col, r, c >= 0 ? c : fondo, c >= 0 ? (int16_t)15 : (int16_t)-1);
}

// The current cell kept on the width columns.
static void a_columnas_ancho(void)
{
    qitem l = item(ID_LISTA);
    if (l == NULL || !corriendo() || li_GetNumLineas(l) <= 0) return;
    const int16_t c = h_ColumnaEdListaItem(l);
    // The move is given as a difference, not a target: from column 1 it is +2 to reach column 3,
    // and from column 5 it is -1 to reach column 4.
    if (c >= 0 && c < 3) li_MueveCelda(m_dlg, l, 0, (int16_t)(3 - c));
    else if (c > 4) li_MueveCelda(m_dlg, l, 0, (int16_t)(4 - c));
}

void dgarmon_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas || texto == NULL) return;
    if (col != 3 && col != 4) {
        ERROR_INTERNO();
        return;
    }
    double v = 0;
    // The text is in centimetres. Writing the test as !(v > 0) also turns away a NaN, which a
    // plain v <= 0 would let through.
    if (sscanf(texto, "%lf", &v) != 1 || !(v > 0) || v >= 1000) return;
    tab_ent_mon_t &e = t->lista.mon[lin];
    // Equal widths are allowed: in a row of 25 to 40, a minimum of 40 is taken and 41 is ignored.
    // Comparison and storage are both in metres.
    if (col == 3 ? v / 100 <= e.anchoMax : e.anchoMin <= v / 100) {
        (col == 3 ? e.anchoMin : e.anchoMax) = v / 100;
        m_modificada = CIERTO;
        // The whole row is redrawn because the spacings and the highlight depend on the width just
        // changed. The rows are not sorted here; that waits for define_lineas or guarda.
        if (corriendo()) li_RedibujaCeldas(item(ID_LISTA), 0, NUM_COLUMNAS, lin, 1);
    }
}

static void cambia_celda_cb(int16_t, int16_t lin, int16_t col, void *dato)
{
    dgarmon_cambia_celda(lin, col, (const char *)dato);
}

// The rows sorted and shown again.
static void define_lineas(void)
{
    tabla_armado_t *t = tabla();
    qitem l = item(ID_LISTA);
    if (t == NULL || l == NULL) return;
    // Sorting comes before the list is defined because the cell callback uses the line number
    // directly as the row index.
    tablamon_ordena(t, barras());
    li_DefineLineas(l, (int16_t)t->numEntradas, celda_cb, cambia_celda_cb);
    a_columnas_ancho();
}

// ---------------------------------------------------------------- the current row and the diameters

static void muestra_actual(void)
{
    const tabla_armado_t *t = tabla();
    if (m_dlg == NULL || t == NULL) return;
    h_SetValorItem(m_dlg, item(ID_BARRAS), m_actual.barras.numBarras, 0);
    h_SetValorItem(m_dlg, item(ID_ANCHO_MIN), m_actual.anchoMin * 100, 0);
    h_SetValorItem(m_dlg, item(ID_ANCHO_MAX), m_actual.anchoMax * 100, 0);
    // The pop-up works with positions in the table's own diameter list, whereas the row stores the
    // diameter index. If the index is not in that list, the pop-up keeps its selection.
    const uint16_t p = dtmin_PosDiametro(&t->diamPil, m_actual.barras.indDiam);
    if (p != USHRT_MAX) pop_SetSeleccion(m_dlg, ID_DIAMETRO, (int16_t)p);
}

// A line outside the table, such as -1 from an empty list, clears the working row. Its bar count
// is then 0, which makes add and replace do nothing until a count is entered.
static void toma_fila(int16_t lin)
{
    const tabla_armado_t *t = tabla();
    if (t != NULL && lin >= 0 && lin < t->numEntradas) m_actual = t->lista.mon[lin];
    else m_actual = tab_ent_mon_t{};
    muestra_actual();
}

static std::vector<uint16_t> diametros_tabla(const tabla_armado_t *t)
{
    std::vector<uint16_t> v;
    for (uint16_t i = 0; t != NULL && i < t->diamPil.numDiams; i++) v.push_back(t->diamPil.diam[i].indDiam);
    return v;
}

static void rellena_diametros(void)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL || m_dlg == NULL) return;
    // Must outlive both calls below, which receive a pointer to its contents; an empty list is
    // passed as NULL with a count of 0.
    const std::vector<uint16_t> v = diametros_tabla(t);
    dgtcomun_texto_diametros_tipo(m_dlg, item(ID_DIAMETROS), m_datosRes, m_tipo, (uint16_t)v.size(),
                                  v.empty() ? NULL : v.data(), TXT(T_CABECERA), m_indSerie);
    dgtcomun_popup_diametros_tipo(m_dlg, item(ID_DIAMETRO), m_datosRes, m_tipo, (uint16_t)v.size(),
                                  v.empty() ? NULL : v.data(), NULL, m_indSerie);
}

// ---------------------------------------------------------------- installed tables

static char *nombre_fichero(uint16_t numero, const void *)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    return tablamon_nombre_fichero(numero, m_norma, tab_serie(t), tab_serie_estr(t), m_portaEstribos, cimentacion(),
                                   FALSO);
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    // The address of m_tablaDesc is passed so that the numbers and their count are renewed
    // together with the pop-up entries they describe.
    uint16_t *r = dgt_llena_tablas_nombres(dlg, popup, nombre_fichero, NULL, t->numTabla, &m_tablaDesc, &m_numTablas);
    if (num != NULL) *num = m_numTablas;
    return r;
}

static uint16_t numero_libre(void *, const char *nombre) { return dgt_numero_libre_nombres(nombre_fichero, NULL, nombre); }

// Writes the table as installed table numero, asking first when it is
// modified and preguntar: 1 written, 0 declined, -1 not written.
static int16_t guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    // USHRT_MAX as table number means there is no installed file to rewrite, which counts as
    // success, just as an unmodified table does below.
    if (t == NULL || numero == USHRT_MAX) return t == NULL ? -1 : 1;
    if (!modificada) return 1;
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    // The file gets the rows in sorted order even if widths were edited in the cells since the
    // last sort.
    tablamon_ordena(t, barras());
    return tablamon_guarda(numero, m_norma, t, barras(), estribos(), m_portaEstribos, cimentacion(), FALSO) ? 1 : -1;
}

// Returns the number loaded, or USHRT_MAX with the series' table still in its slot. On success the
// list, the diameters and the working row are all rebuilt from the new table.
static uint16_t carga(qdlog, void *, uint16_t posicion, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_FILAS));
        return USHRT_MAX;
    }
    // Must run while the old table is still in the slot, since guarda writes whatever tabla()
    // returns. Declining the question does not stop the load.
    if (preguntar && t->numTabla != USHRT_MAX) (void)guarda(NULL, t->numTabla, m_modificada, CIERTO);
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_tablaDesc[posicion];
    // read first: a file gone since the pop-up was filled, or one that cannot
    // be read, leaves the series its table
    char *f = nombre_fichero(numero, NULL);
    const BOOL existe = f != NULL && vdir_existe_fichero(f);
    if (f != NULL) cad_libera(f);
    if (!existe) return USHRT_MAX;
    // The series numbers are taken from the old table, so it has to stay alive until this call
    // returns.
    tabla_armado_t *nueva = tablamon_carga(numero, m_norma, tab_serie(t), barras(), tab_serie_estr(t), estribos(),
                                           m_portaEstribos, cimentacion(), FALSO);
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    // From here t is dangling; the calls after the swap find the new table through the slot.
    tablamon_libera(t);
    *hueco() = nueva;
    define_lineas();
    rellena_diametros();
    toma_fila(0);
    return numero;
}

// ---------------------------------------------------------------- items

static int16_t fila_igual(const tabla_armado_t *t)
{
    // Only bar count and diameter identify a row; widths are not compared.
    for (uint16_t i = 0; i < t->numEntradas; i++)
        if (t->lista.mon[i].barras.numBarras == m_actual.barras.numBarras &&
            t->lista.mon[i].barras.indDiam == m_actual.barras.indDiam)
            return (int16_t)i;
    return -1;
}

static void botones(int16_t id)
{
    tabla_armado_t *t = tabla();
    qitem l = item(ID_LISTA);
    // The current line is asked for only when the list has lines; -1 stands for no selection.
    const int16_t lin = l != NULL && li_GetNumLineas(l) > 0 ? h_LineaEdListaItem(l) : -1;
    const BOOL seleccion = lin >= 0 && lin < t->numEntradas;
    if (id == ID_BORRA) {
        if (!seleccion) return;
        // Receives the count before the removal, so the decrement has to follow it.
        h2_BorraElemento((void **)&t->lista.mon, t->numEntradas, lin, sizeof(tab_ent_mon_t));
        t->numEntradas--;
        m_modificada = CIERTO;
        define_lineas();
        // Deleting the last remaining row leaves m_actual as it was, so the same row can be added
        // again at once.
        if (t->numEntradas > 0) toma_fila(0);
        return;
    }
    if (id == ID_SUSTITUYE && !seleccion) return;
    if (m_actual.barras.numBarras == 0) return;
    // The selected row is searched too, so replace needs a different bar count or diameter; widths
    // alone are changed in the list cells. The message adds 1 because lines are shown from 1.
    const int16_t igual = fila_igual(t);
    if (igual >= 0) {
        di_DlogError(TXT(T_YA_HAY), 0, igual + 1);
        return;
    }
    if (id == ID_ANYADE) {
        // The array is enlarged using the old count; the new row then goes at that index and the
        // count rises in the same statement.
        h2_AnyadeElemento((void **)&t->lista.mon, t->numEntradas, sizeof(tab_ent_mon_t));
        t->lista.mon[t->numEntradas++] = m_actual;
    } else {
        t->lista.mon[lin] = m_actual;
    }
    m_modificada = CIERTO;
    define_lineas();
}

static void cuenta_barras(void)
{
    const tabla_armado_t *t = tabla();
    double v = 0;
    if (h_LeeValorItem(item(ID_BARRAS), 1, 99, &v) && (uint8_t)v != m_actual.barras.numBarras) {
        // A cleared row has no chosen diameter, so the first count typed into it also takes the
        // first diameter of the table.
        if (m_actual.barras.numBarras == 0 && t->diamPil.numDiams > 0)
            m_actual.barras.indDiam = (uint8_t)t->diamPil.diam[0].indDiam;
        m_actual.barras.numBarras = (uint8_t)v;
    }
    // Runs even when the entry was refused, putting the held count back in the item.
    muestra_actual();
}

static void ancho_actual(BOOL minimo)
{
    double v = 0;
    double &f = minimo ? m_actual.anchoMin : m_actual.anchoMax;
    // A width that would cross the other is dropped and the old one shown again. In a cleared row
    // both are 0, so the maximum goes first: a minimum of 25 is refused until a maximum such as 40
    // has been entered.
    if (h_LeeValorItem(item(minimo ? ID_ANCHO_MIN : ID_ANCHO_MAX), 0, 1000, &v) && v != f * 100 &&
        (minimo ? v / 100 <= m_actual.anchoMax : m_actual.anchoMin <= v / 100))
        f = v / 100;
    h_SetValorItem(m_dlg, item(minimo ? ID_ANCHO_MIN : ID_ANCHO_MAX), f * 100, 0);
}

static void resalte(int16_t id)
{
    if (id == ID_RESALTA) {
        m_resalte = dlg_ItemMarcado(item(ID_RESALTA));
        muestra(ID_T_RESALTA, m_resalte);
        muestra(ID_ANCHO_RESALTA, m_resalte);
        // Switching the highlight on while its width is still 0 leaves the list untouched;
        // switching it off redraws the list to remove the colour.
        if (!m_resalte || m_anchoResalte > 0) define_lineas();
        return;
    }
    double v = 0;
    if (h_LeeValorItem(item(ID_ANCHO_RESALTA), 0, 1000, &v) && v != m_anchoResalte * 100) {
        m_anchoResalte = v / 100;
        define_lineas();
    }
    h_SetValorItem(m_dlg, item(ID_ANCHO_RESALTA), m_anchoResalte * 100, 0);
}

static void elige_diametros(void)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *b = barras();
    if (t == NULL || b == NULL) return;
    // One flag for each diameter of the bar series, indexed by diameter, telling the diameter
    // dialog which ones the rows use.
    std::vector<int16_t> usados(b->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const uint8_t d = t->lista.mon[i].barras.indDiam;
        ASERTO(d < b->numDiams);
        if (d < b->numDiams) usados[d] = 1;
    }
    const std::vector<uint16_t> antes = diametros_tabla(t);
    if (dtmin_Dialogo(&t->diamPil, b, estribos(), tab_serie_estr(t), usados.data(), CIERTO) != 1) return;
    // Accepting the same diameters in the same order leaves the table unmodified.
    if (diametros_tabla(t) == antes) return;
    uint16_t j = 0;
    // Rows whose diameter was removed are squeezed out in place. With rows of diameters 1, 2 and 3
    // and 2 removed, the third row moves to index 1 and j ends at 2. Since j never passes i, no
    // unread row is overwritten.
    for (uint16_t i = 0; i < t->numEntradas; i++)
        if (dtmin_PosDiametro(&t->diamPil, t->lista.mon[i].barras.indDiam) != USHRT_MAX)
            t->lista.mon[j++] = t->lista.mon[i];
    t->numEntradas = j;
    // An empty table holds a NULL array, so the block is released along with the last row.
    if (j == 0 && t->lista.mon != NULL) {
        mem_free(t->lista.mon);
        t->lista.mon = NULL;
    }
    // The pop-up is refilled before toma_fila, which selects an entry by its position in the new
    // diameter list.
    rellena_diametros();
    define_lineas();
    toma_fila(0);
    m_modificada = CIERTO;
}

// Common handler of the dialog's items, also callable directly. It returns 1 in all cases, and
// without a table or an item it does nothing.
int16_t dgarmon_item(qdlog dlg, qitem it, qevt evt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    switch (id) {
    case ID_INSTALADA:
    case ID_PROPIA:
    case ID_TABLAS:
    case ID_NOMBRE:
    case ID_GUARDAR: {
        static const dgtcomun_ids_t ids = {ID_INSTALADA, ID_PROPIA, ID_TABLAS, ID_NOMBRE, ID_GUARDAR};
        const BOOL rehacer = dgtcomun_gestiona_grupo_tabla(
            dlg, it, &ids, [](const void *) { return tabla(); }, NULL, NULL, carga, guarda, llena_tablas,
            numero_libre, m_tablaDesc, m_numTablas, &m_modificada, TXT(T_SIN_FILAS));
        // The group handling may have gone through carga and replaced the table, so the earlier
        // pointer cannot be used past this point.
        t = tabla();
        if (id == ID_NOMBRE && t != NULL && t->nombre != NULL) {
            size_t n = strlen(t->nombre);
            while (n > 0 && t->nombre[n - 1] == ' ') t->nombre[--n] = 0;
        }
        if (rehacer) {
            define_lineas();
            toma_fila(0);
        }
        break;
    }
    case ID_LISTA:
        // A call without an event counts as a click, so the handler can be driven from code.
        if (evt == NULL || evt_EsClic(evt)) {
            toma_fila(h_LineaEdListaItem(it));
            a_columnas_ancho();
        }
        break;
    case ID_BARRAS: cuenta_barras(); break;
    case ID_ANCHO_MIN: ancho_actual(CIERTO); break;
    case ID_ANCHO_MAX: ancho_actual(FALSO); break;
    case ID_ANYADE:
    case ID_SUSTITUYE:
    case ID_BORRA: botones(id); break;
    case ID_DIAMETRO: {
        const int16_t s = pop_GetSeleccion(dlg, ID_DIAMETRO);
        if (s >= 0 && s < t->diamPil.numDiams) m_actual.barras.indDiam = (uint8_t)t->diamPil.diam[s].indDiam;
        break;
    }
    case ID_RESALTA:
    case ID_ANCHO_RESALTA: resalte(id); break;
    case ID_DIAMETROS: elige_diametros(); break;
    default: break;
    }
    return 1;
}

// Returning 0 keeps the dialog open and 1 lets it close. Cancelling skips the checks because the
// entry copy is about to be restored.
static int16_t cierre(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_FILAS));
        return 0;
    }
    if (!m_modificada || t->numTabla == USHRT_MAX) return 1;
    // A declined question (0) and a failed write (-1) both keep the dialog open, so acceptance of
    // a modified installed table implies that its file was written.
    return guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

static void dibujo_dialogo(qdlog) { a_columnas_ancho(); }

int16_t dgarmon_tabla(datosRes_t *datos, uint16_t indSerie, BOOL portaEstribos, int32_t norma, BOOL esCimentacion)
{
    const int16_t tipo = portaEstribos ? (esCimentacion ? TABLA_ARM_PORTAESTRIBOS_CIMENTACION
                                                        : TABLA_ARM_PORTAESTRIBOS_NORMALES)
                                       : (esCimentacion ? TABLA_ARM_MONTAJE_CIMENTACION : TABLA_ARM_MONTAJE_NORMALES);
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return 0;
    const lista_series_vigas_t &ls = esCimentacion ? datos->VigasCimentacion : datos->VigasNormales;
    ASERTO(indSerie < ls.numSeries);
    if (indSerie >= ls.numSeries) return 0;
    tabla_armado_t **h = dgtcomun_tabla_tipo(datos, tipo, indSerie);
    if (h == NULL || *h == NULL) return 0;
    ASERTO_TEXTO(m_tablaDesc == NULL && m_dlg == NULL, "m_tablaDesc == NULL");
    // The state is file-level, so a second run inside the first would take over its slot and
    // dialog.
    if (m_dlg != NULL) return 0;
    m_datosRes = datos;
    m_indSerie = indSerie;
    m_tipo = tipo;
    m_norma = norma;
    m_portaEstribos = portaEstribos;
    m_modificada = FALSO;
    m_resalte = FALSO;
    m_anchoResalte = 0;
    m_tablaDesc = NULL;
    m_numTablas = 0;
    // Taken before the dialog can touch the table. It is either freed on acceptance or moved into
    // the slot, so exactly one of the two tables survives.
    tabla_armado_t *copia = tab_copia(*h);
    // Pushed before the dialog is prepared, since the title and the cell texts come from this
    // group; msg_fin_textos below is its counterpart.
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_dlg = res_LeeDialogo(DGARMON_RECURSOS, DGARMON_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    int16_t r = 0;
    if (m_dlg != NULL) {
        tabla_armado_t *t = *h;
        if (esCimentacion) {
            dlg_SetTitulo(m_dlg, msg_texto(TAB_CATALOGO, 1649));
        } else {
            dlg_SetTitulo(m_dlg, TXT(T_TITULO));
        }
        // Items that already have a function keep it.
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, dgarmon_item);
        llena_tablas(m_dlg, item(ID_TABLAS), NULL, NULL);
        dlg_SetTextoItem(m_dlg, item(ID_NOMBRE), t->nombre != NULL ? t->nombre : "");
        define_lineas();
        dlg_SetDibujoUserItem(item(ID_MARCO), dlg_DibujaMarcoGrupo, CIERTO);
        h_SetValorItem(m_dlg, item(ID_ANCHO_RESALTA), 0, 0);
        dlg_OcultaItem(m_dlg, item(ID_OCULTO));
        rellena_diametros();
        toma_fila(0);
        dgtcomun_inicia_seleccion_tabla(m_dlg, t->numTabla, ID_INSTALADA, ID_PROPIA, ID_TABLAS, ID_NOMBRE,
                                        ID_GUARDAR, t->nombre);
        dlg_MarcaItem(item(ID_RESALTA), FALSO);
        muestra(ID_T_RESALTA, FALSO);
        muestra(ID_ANCHO_RESALTA, FALSO);
        qitem l = item(ID_LISTA);
        for (int16_t c = 0; c < NUM_COLUMNAS; c++) li_SetFuncColumna(l, c, pinta_celda);
        dlg_IgualaAnchoBotones(m_dlg, ID_ANYADE, ID_BORRA);
        // Each item is placed to the right of the one before, so the order of this list is the
        // order on screen, starting from the bar count.
        qitem antes = item(ID_BARRAS);
        for (int16_t id : {(int16_t)ID_DIAMETRO, (int16_t)ID_T_ANCHO_MIN, (int16_t)ID_ANCHO_MIN,
                           (int16_t)ID_T_ANCHO_MAX, (int16_t)ID_ANCHO_MAX}) {
            dlg_ColocaItemDerecha(m_dlg, item(id), antes, 1);
            antes = item(id);
        }
        dlg_SetFuncDib(m_dlg, dibujo_dialogo);
        if (critdisp_observador() != NULL) dlg_SetFuncDlog(m_dlg, critdisp_observador());
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    // Has to come before m_datosRes is cleared, as hueco() reads it. The table found may be one
    // loaded during the run, not the one seen on entry.
    h = hueco();
    if (r == 1) {
        tab_libera(copia);
    } else {
        // Also reached when the dialog could not be read, since r is still 0; the copy then takes
        // the place of an unchanged original.
        if (*h != NULL) tab_libera(*h);
        *h = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    m_dlg = NULL;
    msg_fin_textos();
    if (m_tablaDesc != NULL) mem_free(m_tablaDesc);
    m_tablaDesc = NULL;
    m_numTablas = 0;
    m_datosRes = NULL;
    return r == 1 ? 1 : 0;
}
