// dgtarpi.cpp - the column table editor (dgtarpi.h).
#define MODULO_FUENTE "dgtarpi (TABLAARM)"

#include "dgtarpi.h"
#include "dgtceldas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "datmater.h"
#include "dgestmin.h"
#include "dgt.h"
#include "dgtestr.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "escalas.h"
#include "herram.h"
#include "herram2.h"
#include "herrplan.h"
#include "listaitm.h"
#include "miraestr.h"
#include "opccalc.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabfich.h"
#include "tabgen.h"
#include "utilbmp.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplpanta.h"
#include "zonas.h"

// The values are the item ids of the dialog resource, so they have to match it. Two runs must stay
// consecutive: construye hides 28 to 31 with a counting loop, and dlg_IgualaAnchoBotones gets
// ID_ANYADE and ID_BORRA as the ends of its range. Items 12, 13 and 23 have no name here and
// appear as plain numbers in muestra_campos.
enum {
    ID_EXISTENTE = 1, ID_NUEVA = 2, ID_TABLAS = 3, ID_TITULO = 4, ID_GUARDAR = 6, ID_BOCETO = 7, ID_CANCELAR = 8,
    ID_BARRAS_X = 9, ID_BARRAS_Y = 10, ID_DIM_X_MIN = 14, ID_DIM_X_MAX = 15, ID_DIM_Y_MIN = 16, ID_DIM_Y_MAX = 17,
    ID_ANYADE = 19, ID_MODIFICA = 20, ID_BORRA = 21, ID_MARCO = 22, ID_DIAM_ESQ = 24, ID_DIAM_X = 25,
    ID_DIAM_Y = 26, ID_COMPROBAR = 27, ID_ETIQ_COMPROBAR = 28, ID_TEXTO_COMPROBAR = 29, ID_COMPROBAR_1 = 30,
    ID_COMPROBAR_2 = 31, ID_ESTRIBOS = 32, ID_DIAMETROS = 33, ID_RECT = 35, ID_CIRC = 36, ID_AYUDA = 37
};

// Each T_ value is a position in s_textos, not a message number, so the two lists must keep the
// same order. T_SIN_RECT is 3 and picks 1553; T_SIN_CIRC is 10 and picks 1554. A new text goes at
// the end of both.
enum {
    T_NO_USADO, T_IGUAL, T_GUARDAR, T_SIN_RECT, T_CAB_DIAMETROS, T_SEPARADOR, T_ETIQ_RECT, T_ETIQ_CIRC, T_AYUDA_X,
    T_AYUDA_Y, T_SIN_CIRC
};
static const uint16_t s_textos[] = {367, 368, 369, 1553, 371, 821, 240, 1055, 936, 957, 1554};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
#define GROSOR_BOTON 2

// Borrowed from the caller of dgtarpi_edita and set only while that call runs. Outside it tabla()
// gives NULL, which the public cell functions test before touching anything.
static datosRes_t *m_obraRes = NULL;
static int32_t m_norma = 0;
// The edit records behind the fields, one for each kind of column, with dimensions in metres. They
// are copies: changing a field alters only the record, and the list changes when boton_lista
// writes the record back.
static tab_ent_pil_r_t m_armR;
static tab_ent_pil_c_t m_armC;
// Stays readable after the dialog has closed; the next dgtarpi_edita or a table load by carga
// clears it.
static BOOL m_modificada = FALSO;
// Table number for each position of the tables popup. llena_tablas fills the array together with
// its count, carga reads it, and dgtarpi_edita frees it at the end.
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
static BOOL m_comprobarDims = FALSO;
// Column size to look up, in metres. comprobacion accepts a new value only while the first stays
// at or above the second; zero means not given yet.
static double m_dimComprobar1 = 0, m_dimComprobar2 = 0;
// Line of the last cell edit, -1 for none. dgtarpi_clic_linea redraws that line and clears the
// value.
static int16_t m_ultimaLineaEditada = -1;
static qitem m_itemFocoAnterior = NULL;
// Output for the sketch. It is non-NULL exactly while an editor is open, so dgtarpi_edita also
// uses it to refuse a nested call.
static vplan_salida_t *m_salida = NULL;
static qdlog m_dlg = NULL;

BOOL dgtarpi_modificada(void) { return m_modificada; }
// Points at the live edit record, which the next click or field change overwrites; the caller must
// neither free it nor expect it to stay the same.
const tab_ent_pil_r_t *dgtarpi_arm_r(void) { return &m_armR; }
const tab_ent_pil_c_t *dgtarpi_arm_c(void) { return &m_armC; }

// Ask again after anything that can run carga, because a load frees the table and puts another in
// its place.
static tabla_armado_t *tabla(void) { return m_obraRes != NULL ? m_obraRes->tablaPil : NULL; }
static qitem item(int16_t id) { return m_dlg != NULL ? dlg_GetItem(m_dlg, id) : NULL; }
// The current kind is not stored anywhere: it is whether the rectangular list is visible. Code
// that switches kinds must therefore show and hide the lists before calling helpers that ask here.
// Without a dialog or a list the answer is rectangular.
static BOOL rectangular(void)
{
    qitem l = item(LI_ARMADOS);
    return l == NULL || dlg_ItemVisible(l);
}
// Guards the redraws, so that the cell functions can change data with no dialog window present.
static BOOL corriendo(void) { return m_dlg != NULL && m_dlg->hdlg != NULL; }
static const serie_diametros_t *barras(const datosRes_t *d)
{
    return dgtcomun_diametros_tabla(d, TABLA_ARM_PILARES, USHRT_MAX);
}
static const serie_diametros_t *estribos(const datosRes_t *d)
{
    return dgtcomun_diametros_tabla(d, TABLA_ESTR_PILARES, USHRT_MAX);
}
static const diametro_t *diametro_serie(const serie_diametros_t *s, unsigned i)
{
    return s != NULL && i < s->numDiams ? &s->diam[i] : NULL;
}
// Takes millimetres from the series but returns metres, so a 16 mm bar gives 0.016. An index
// outside the series gives 0.
static double mm(const serie_diametros_t *s, unsigned i)
{
    const diametro_t *d = diametro_serie(s, i);
    return d != NULL ? d->diametro_mm / 1000.0 : 0.0;
}
// Position of bar diameter ind among the table's, USHRT_MAX absent.
static uint16_t posicion(const tabla_armado_t *t, unsigned ind)
{
    if (t == NULL) return USHRT_MAX;
    for (uint16_t i = 0; i < t->diamPil.numDiams; i++)
        if (t->diamPil.diam[i].indDiam == ind) return i;
    return USHRT_MAX;
}
// Keeps the order of the table's own list. The popups are filled from this vector, so popup
// position i is diamPil.diam[i], which selecciona_diametro and popup_diametro depend on.
static std::vector<uint16_t> diametros_tabla(const tabla_armado_t *t)
{
    std::vector<uint16_t> v;
    if (t != NULL)
        for (uint16_t i = 0; i < t->diamPil.numDiams; i++) v.push_back(t->diamPil.diam[i].indDiam);
    return v;
}

// ---------------------------------------------------------------- clear spacings

// Cover plus tie of the bar ind; FALSO when the bar is not the table's.
static BOOL recubrimiento(const datosRes_t *d, unsigned ind, double *ct)
{
    const tabla_armado_t *t = d != NULL ? d->tablaPil : NULL;
    const uint16_t p = posicion(t, ind);
    if (p == USHRT_MAX) return FALSO;
    // indDiamMinEstr is an index into the tie series, not the bar series, so it must be looked up
    // with estribos().
    const double dt = mm(estribos(d), t->diamPil.diam[p].indDiamMinEstr);
    // The cover option is in centimetres and counts as 0 when the job has no column options. With
    // a cover of 3 and a 6 mm tie the result is 0.03 + 0.006 = 0.036 m.
    const double c = d->opcPil != NULL ? d->opcPil->recubrimiento_geometrico_estribos / 100.0 : 0.0;
    *ct = c + dt;
    return CIERTO;
}

// Clear gap between neighbouring bars on one face of a side of length x, in metres. FALSO means
// only that the corner diameter is not in the table; a side too small for its bars gives CIERTO
// with a gap of 0. For x = 0.40, cover plus tie 0.036, 16 mm corners and four 12 mm face bars:
// 0.40 - 0.072 - 0.032 = 0.296, less 2 x 0.012 = 0.272, over 3 gaps = 0.091.
BOOL dgtarpi_separacion_r(const datosRes_t *d, const tab_ent_pil_r_t *e, BOOL caraY, double x, double *s)
{
    *s = 0;
    ASERTO_TEXTO(e->esq.numBarras == 4, "esq->numBarras == 4");
    double ct = 0;
    if (!recubrimiento(d, e->esq.indDiam, &ct)) return FALSO;
    const serie_diametros_t *b = barras(d);
    double r = x - 2 * ct - 2 * mm(b, e->esq.indDiam);
    const tab_barras_t &cara = caraY ? e->caraY : e->caraX;
    if (cara.numBarras > 0) {
        ASERTO_TEXTO(cara.numBarras % 2 == 0, "cara->numBarras % 2 == 0");
        // The count covers both opposite faces, so it has to be even and half of it lies on each.
        // Those n bars between two corners leave n + 1 gaps.
        const int n = cara.numBarras / 2;
        r -= n * mm(b, cara.indDiam);
        *s = r > 0 ? r / (n + 1) : 0;
    } else {
        *s = r > 0 ? r : 0;
    }
    return CIERTO;
}

BOOL dgtarpi_separacion_c(const datosRes_t *d, const tab_ent_pil_c_t *e, double x, double *s)
{
    *s = 0;
    ASERTO_TEXTO(e->barras.numBarras >= 6, "barras->numBarras >= 6");
    ASERTO_TEXTO(e->barras.numBarras % 2 == 0, "barras->numBarras % 2 == 0");
    double ct = 0;
    // The test for zero bars keeps the division by n below from failing where the assertions do
    // not stop the run.
    if (!recubrimiento(d, e->barras.indDiam, &ct) || e->barras.numBarras == 0) return FALSO;
    const double db = mm(barras(d), e->barras.indDiam);
    const int n = e->barras.numBarras;
    double r = (x - 2 * ct - db) * 3.141592653589793;
    if (r <= 0) return CIERTO;
    r -= n * db;
    *s = r > 0 ? r / n : 0;
    return CIERTO;
}

// ---------------------------------------------------------------- cells

static char s_celda[LI_MAX_TEXTO + 1];

// An unknown diameter gives an empty name, never NULL, because the result goes straight into a %s.
static const char *nombre(unsigned ind)
{
    const diametro_t *d = diametro_serie(barras(m_obraRes), ind);
    return d != NULL && d->nombre != NULL ? d->nombre : "";
}

// Writes the range of gaps in centimetres, smaller one first. s1 and s2 are not looked at when
// valida is FALSO, so callers may leave s2 unset by a calculation that stopped early.
static void texto_separaciones(BOOL valida, double s1, double s2)
{
    if (!valida) {
        snprintf(s_celda, sizeof s_celda, "??");
        return;
    }
    const double a = s1 < s2 ? s1 : s2, b = s1 < s2 ? s2 : s1;
    char t1[8], t2[8];
    dgtcomun_texto_numero(std::floor(a * 100), t1);
    // The larger gap goes up to the next centimetre unless it is less than a tenth over: 14.07
    // gives 14, while 14.2 gives 15. The smaller one above is simply cut, so 9.07 gives 9.
    dgtcomun_texto_numero(std::floor(b * 100 + 0.9), t2);
    snprintf(s_celda, sizeof s_celda, "%s%s%s", t1, TXT(T_SEPARADOR), t2);
}

// Total area of the group in square metres, 0 for a group without bars or with an unknown
// diameter.
static double area(const tab_barras_t &b)
{
    const diametro_t *d = diametro_serie(barras(m_obraRes), b.indDiam);
    return b.numBarras > 0 && d != NULL ? b.numBarras * d->area_m2 : 0.0;
}

// Builds one cell's text in a single static buffer, so the result lasts only until the next call
// and must not be freed. Rectangular lines have columns 0 to 8 and circular ones 0 to 5. A line
// past the end gives an empty text, whereas an unknown column or list is an internal error.
const char *dgtarpi_celda(int16_t id, int16_t lin, int16_t col)
{
    s_celda[0] = 0;
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0) return s_celda;
    if (id == LI_ARMADOS) {
        if (lin >= t->pil.numEntradasR) return s_celda;
        const tab_ent_pil_r_t &e = t->pil.listaR[lin];
        double s1 = 0, s2 = 0;
        BOOL v = FALSO;
        switch (col) {
        case 0: snprintf(s_celda, sizeof s_celda, "%d", lin + 1); break;
        case 1: {
            int n = snprintf(s_celda, sizeof s_celda, "%d%s", e.esq.numBarras, nombre(e.esq.indDiam));
            // Counts are padded to two places, and missing X bars are replaced with blanks, so
            // that the Y bars line up from one line to the next. The plus sign is kept when only
            // the Y faces have bars.
            if (e.caraX.numBarras > 0)
                n += snprintf(s_celda + n, sizeof s_celda - n, "+%2d%s", e.caraX.numBarras, nombre(e.caraX.indDiam));
            else
                n += snprintf(s_celda + n, sizeof s_celda - n, "%s", e.caraY.numBarras > 0 ? "+     " : "     ");
            // snprintf returns the length it wanted to write, so after a cut text n can reach the
            // buffer size; the test avoids writing past the end.
            if (e.caraY.numBarras > 0 && n < (int)sizeof s_celda)
                snprintf(s_celda + n, sizeof s_celda - n, "+%2d%s", e.caraY.numBarras, nombre(e.caraY.indDiam));
            break;
        }
        case 2:
            // From square metres to square centimetres: 0.000804 shows as 8.04.
            snprintf(s_celda, sizeof s_celda, "%.2f", (area(e.esq) + area(e.caraX) + area(e.caraY)) * 10000);
            break;
        case 3: snprintf(s_celda, sizeof s_celda, "%.0f", e.dimXMin * 100); break;
        case 4: snprintf(s_celda, sizeof s_celda, "%.0f", e.dimXMax * 100); break;
        case 5:
        case 8: {
            // Columns 5 and 8 are the same calculation for the X and Y faces, made at the smallest
            // and the largest side the entry covers.
            const BOOL y = col == 8;
            v = dgtarpi_separacion_r(m_obraRes, &e, y, y ? e.dimYMin : e.dimXMin, &s1) &&
                dgtarpi_separacion_r(m_obraRes, &e, y, y ? e.dimYMax : e.dimXMax, &s2);
            texto_separaciones(v, s1, s2);
            break;
        }
        case 6: snprintf(s_celda, sizeof s_celda, "%.0f", e.dimYMin * 100); break;
        case 7: snprintf(s_celda, sizeof s_celda, "%.0f", e.dimYMax * 100); break;
        default: ERROR_INTERNO();
        }
    } else if (id == LI_ARMADOS_CIRCULARES) {
        if (lin >= t->pil.numEntradasC) return s_celda;
        const tab_ent_pil_c_t &e = t->pil.listaC[lin];
        double s1 = 0, s2 = 0;
        switch (col) {
        case 0: snprintf(s_celda, sizeof s_celda, "%d", lin + 1); break;
        case 1: snprintf(s_celda, sizeof s_celda, "%d%s", e.barras.numBarras, nombre(e.barras.indDiam)); break;
        case 2: snprintf(s_celda, sizeof s_celda, "%.2f", area(e.barras) * 10000); break;
        case 3: snprintf(s_celda, sizeof s_celda, "%.0f", e.diametroMin * 100); break;
        case 4: snprintf(s_celda, sizeof s_celda, "%.0f", e.diametroMax * 100); break;
        case 5: {
            const BOOL v = dgtarpi_separacion_c(m_obraRes, &e, e.diametroMin, &s1) &&
                           dgtarpi_separacion_c(m_obraRes, &e, e.diametroMax, &s2);
            texto_separaciones(v, s1, s2);
            break;
        }
        default: ERROR_INTERNO();
        }
    } else {
        ERROR_INTERNO();
    }
    return s_celda;
}

static void *celda_cb(int16_t id, int16_t lin, int16_t col) { return (void *)dgtarpi_celda(id, lin, col); }

// Tells whether a range of gaps breaks a bound, in metres: the smaller below limite or the larger
// above 0.35. Values equal to a bound pass, so 0.02 with a limit of 0.02 is accepted.
static BOOL mal_espaciada(double s1, double s2, double limite)
{
    const double a = s1 < s2 ? s1 : s2, b = s1 < s2 ? s2 : s1;
    return a < limite || b > 0.35;
}

// Gives a colour number for the cell, or -1 for the normal background. The first rule that applies
// wins: equal faces (11), then bad spacing (12), then a match with the size being looked up (10).
// A badly spaced cell therefore keeps 12 on a matching line.
int16_t dgtarpi_color_celda(int16_t id, int16_t lin, int16_t col)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0) return -1;
    const serie_diametros_t *b = barras(m_obraRes);
    if (id == LI_ARMADOS) {
        if (lin >= t->pil.numEntradasR) return -1;
        const tab_ent_pil_r_t &e = t->pil.listaR[lin];
        // Marks an entry whose X and Y faces carry the same count and diameter. Both counts must
        // be above zero, so entries with corner bars alone are not marked.
        if (col == 1 && e.caraX.numBarras > 0 && e.caraY.numBarras > 0 && e.caraX.numBarras == e.caraY.numBarras &&
            e.caraX.indDiam == e.caraY.indDiam)
            return 11;
        if (col == 5 || col == 8) {
            const BOOL y = col == 8;
            const tab_barras_t &cara = y ? e.caraY : e.caraX;
            double s1 = 0, s2 = 0;
            if (dgtarpi_separacion_r(m_obraRes, &e, y, y ? e.dimYMin : e.dimXMin, &s1) &&
                dgtarpi_separacion_r(m_obraRes, &e, y, y ? e.dimYMax : e.dimXMax, &s2)) {
                // The smallest gap allowed is the thickest bar on the face, corners included, and
                // at least 20 mm: 16 mm corners with 12 mm face bars give 0.02, while a 25 mm
                // corner gives 0.025.
                double lim = mm(b, e.esq.indDiam);
                if (cara.numBarras > 0 && mm(b, cara.indDiam) > lim) lim = mm(b, cara.indDiam);
                if (lim < 0.02) lim = 0.02;
                if (mal_espaciada(s1, s2, lim)) return 12;
            }
        }
        // Both ends of each range count as inside, so a 40 cm side matches entries ending at 40
        // and entries starting at 40.
        if (m_comprobarDims && e.dimXMin <= m_dimComprobar1 && m_dimComprobar1 <= e.dimXMax &&
            e.dimYMin <= m_dimComprobar2 && m_dimComprobar2 <= e.dimYMax)
            return 10;
    } else if (id == LI_ARMADOS_CIRCULARES) {
        if (lin >= t->pil.numEntradasC) return -1;
        const tab_ent_pil_c_t &e = t->pil.listaC[lin];
        if (col == 5) {
            double s1 = 0, s2 = 0;
            if (dgtarpi_separacion_c(m_obraRes, &e, e.diametroMin, &s1) &&
                dgtarpi_separacion_c(m_obraRes, &e, e.diametroMax, &s2)) {
                double lim = mm(b, e.barras.indDiam);
                if (lim < 0.02) lim = 0.02;
                if (mal_espaciada(s1, s2, lim)) return 12;
            }
        }
        // A round column has one size, so the second value takes no part here.
        if (m_comprobarDims && e.diametroMin <= m_dimComprobar1 && m_dimComprobar1 <= e.diametroMax) return 10;
    }
    return -1;
}

static void pinta_celda(qlista l, int16_t, int16_t, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *r)
{
    if (l == NULL) return;
    const int16_t c = dgtarpi_color_celda(dlg_GetIdItem(l->qitem), lin, col);
    // The initial 7 is the background used when there is no dialog to ask for its colours.
    BYTE titulo = 0, fondo = 7;
    if (m_dlg != NULL) dlg_GetColoresDlog(m_dlg, &titulo, &fondo);
    dgtcomun_pinta_celda(l, lin, col, r, c >= 0 ? c : fondo, c == 10 || c == 12 ? (int16_t)15 : (int16_t)-1);
}

// ---------------------------------------------------------------- lists

static BOOL valida_r(const tab_ent_pil_r_t &e)
{
    // Each range must be in order, and the Y side may not exceed the X side at either end. X 30 to
    // 50 with Y 30 to 40 is valid; raising the Y maximum to 60 is not.
    return e.dimXMin <= e.dimXMax && e.dimYMin <= e.dimYMax && e.dimYMin <= e.dimXMin && e.dimYMax <= e.dimXMax;
}

// Moves the list cursor from a calculated column to the next one that can be edited: 3, 4, 6 and 7
// for rectangular lines, 3 and 4 for circular ones. The last two arguments are steps in lines and
// columns, so from column 8 the step 1, -5 lands on column 3 of the next line.
static void mueve_a_editable(qitem l)
{
    if (l == NULL || !corriendo() || li_GetNumLineas(l) <= 0) return;
    const int16_t c = h_ColumnaEdListaItem(l);
    if (l->id == LI_ARMADOS) {
        if (c == 0) li_MueveCelda(m_dlg, l, 0, 3);
        else if (c == 1) li_MueveCelda(m_dlg, l, 0, 2);
        else if (c == 2 || c == 5) li_MueveCelda(m_dlg, l, 0, 1);
        else if (c == 8) li_MueveCelda(m_dlg, l, 1, -5);
    } else {
        if (c == 0) li_MueveCelda(m_dlg, l, 0, 3);
        else if (c == 1) li_MueveCelda(m_dlg, l, 0, 2);
        else if (c == 2) li_MueveCelda(m_dlg, l, 0, 1);
        else if (c == 5) li_MueveCelda(m_dlg, l, 1, -2);
    }
}

// Adapts the list's untyped callback argument to the text that dgtarpi_cambia_celda takes.
static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato)
{
    dgtarpi_cambia_celda(id, lin, col, (const char *)dato);
}

// The kind is passed in because construye and cambia_tipo need a list that is not the visible one
// yet.
static void redefine(BOOL rect)
{
    tabla_armado_t *t = tabla();
    qitem l = item(rect ? LI_ARMADOS : LI_ARMADOS_CIRCULARES);
    if (t == NULL || l == NULL) return;
    // Ordering comes before the lines are defined, so treat any line number or entry reference
    // taken before this call as stale.
    tab_ordena(t, barras(m_obraRes));
    li_DefineLineas(l, (int16_t)(rect ? t->pil.numEntradasR : t->pil.numEntradasC), celda_cb, cambia_celda_cb);
}
static void redefine_actual(void) { redefine(rectangular()); }

// Takes a typed dimension in centimetres. The change is made on a copy of the entry and stored
// only if the whole copy is still valid, so a refused text leaves the table and m_modificada as
// they were.
void dgtarpi_cambia_celda(int16_t id, int16_t lin, int16_t col, const char *texto)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || texto == NULL || lin < 0) return;
    double d = 0;
    // Accepts 1 up to but not including 1000. sscanf stops at the first character that does not
    // fit, so "45x" is read as 45; with no number at all d stays 0 and the copy is thrown away.
    const BOOL leido = sscanf(texto, "%lf", &d) == 1 && d >= 1 && d < 1000;
    if (id == LI_ARMADOS) {
        if (lin >= t->pil.numEntradasR || (col != 3 && col != 4 && col != 6 && col != 7)) {
            ERROR_INTERNO();
            return;
        }
        tab_ent_pil_r_t e = t->pil.listaR[lin];
        double *f = col == 3 ? &e.dimXMin : col == 4 ? &e.dimXMax : col == 6 ? &e.dimYMin : &e.dimYMax;
        *f = d / 100;
        if (leido && valida_r(e)) {
            t->pil.listaR[lin] = e;
            m_modificada = CIERTO;
            // The whole line is redrawn, all 9 columns, since the gaps and the colours depend on
            // the dimension just changed. The list is not ordered again here, so the line keeps
            // its place until the next redefine.
            if (corriendo()) li_RedibujaCeldas(item(id), 0, 9, lin, 1);
        }
    } else if (id == LI_ARMADOS_CIRCULARES) {
        if (lin >= t->pil.numEntradasC || (col != 3 && col != 4)) {
            ERROR_INTERNO();
            return;
        }
        tab_ent_pil_c_t e = t->pil.listaC[lin];
        (col == 3 ? e.diametroMin : e.diametroMax) = d / 100;
        if (leido && e.diametroMin <= e.diametroMax) {
            t->pil.listaC[lin] = e;
            m_modificada = CIERTO;
            if (corriendo()) li_RedibujaCeldas(item(id), 0, 6, lin, 1);
        }
    } else {
        ERROR_INTERNO();
        return;
    }
    // Noted for a refused value too, so the next click redraws the line and the cell shows the
    // stored number again.
    m_ultimaLineaEditada = lin;
}

// ---------------------------------------------------------------- sketch and fields

static void dibuja_boceto(qdlog, qitem it)
{
    if (it == NULL || m_salida == NULL || !dlg_ItemVisible(it)) return;
    rect16_t r = it->ritem;
    h_DibujaMarco3D(&r, H_MARCO_HUNDIDO, 2);
    const BOOL rect = rectangular();
    // The sketch uses the largest column the entry covers.
    const double X = rect ? m_armR.dimXMax : m_armC.diametroMax, Y = rect ? m_armR.dimYMax : m_armC.diametroMax;
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    // The drawing state is shared with the other drawing code, so it is saved here, before the
    // windows change, and put back at the end. Do not return between the two points.
    e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
    const int16_t salida = e0_Salida();
    // The inset of 2 pixels matches the frame width drawn above and keeps the sketch from painting
    // over it.
    e0_VentanaPixels((int16_t)(r.left + 2), (int16_t)(r.bottom - 2), (int16_t)(r.right - 2), (int16_t)(r.top + 2), 0);
    // A missing dimension becomes 1, so the window in metres never has a zero side.
    e0_VentanaMetros(0, 0, X > 0 ? X : 1, Y > 0 ? Y : 1, 1);
    e0_SetSalida(m_salida, e0_USERITEM);
    e0_Borra();
    e0_Clip();
    if (rect) {
        // A temporary entry that carries just the counts and the size range for the drawing call;
        // the braces zero the other fields.
        tab_estr_pil_r_t e{};
        e.numBarrasEsq = m_armR.esq.numBarras;
        e.numBarrasX = m_armR.caraX.numBarras;
        e.numBarrasY = m_armR.caraY.numBarras;
        e.dimXMin = m_armR.dimXMin;
        e.dimXMax = m_armR.dimXMax;
        e.dimYMin = m_armR.dimYMin;
        e.dimYMax = m_armR.dimYMax;
        if (X > 0 && Y > 0) mest_DibujaBarrasR(m_salida, &e, X / 2, Y / 2, m_armR.esq, m_armR.caraX, m_armR.caraY);
    } else {
        tab_estr_pil_c_t e{};
        e.numBarras = m_armC.barras.numBarras;
        e.diametroMin = m_armC.diametroMin;
        e.diametroMax = m_armC.diametroMax;
        if (X > 0) mest_DibujaBarrasC(m_salida, &e, X / 2, X / 2);
    }
    e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
    e0_SetSalida(m_salida, salida);
    dlg_RestauraClip();
}

static void redibuja_boceto(void)
{
    if (corriendo()) dibuja_boceto(m_dlg, item(ID_BOCETO));
}

static void pon_valor(int16_t id, double v) { h_SetValorItem(m_dlg, item(id), v, 0); }
static void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(m_dlg, it);
    else dlg_OcultaItem(m_dlg, it);
}
static void selecciona_diametro(int16_t id, unsigned ind)
{
    // The popup works with positions in the table's list, while records hold indices in the
    // diameter series. An index missing from the table asserts, then falls back to position 0.
    const uint16_t p = posicion(tabla(), ind);
    ASERTO(p != USHRT_MAX);
    pop_SetSeleccion(m_dlg, id, p == USHRT_MAX ? 0 : (int16_t)p);
}

// Copies the edit record of the current kind into the fields, turning metres into centimetres.
// Call it after the record is loaded and the popups are filled, because diameters are selected by
// their position there.
static void muestra_campos(void)
{
    if (m_dlg == NULL) return;
    if (rectangular()) {
        for (int16_t id : {(int16_t)23, (int16_t)ID_DIAM_ESQ, (int16_t)ID_DIM_Y_MIN, (int16_t)ID_DIM_Y_MAX, (int16_t)12, (int16_t)13, (int16_t)ID_BARRAS_Y}) muestra(id, CIERTO);
        selecciona_diametro(ID_DIAM_ESQ, m_armR.esq.indDiam);
        // A face without bars must hold index 0, which cuenta_barras sets on reaching zero bars.
        // Such a face has no diameter to select, and its popup is hidden below.
        if (m_armR.caraX.numBarras > 0) selecciona_diametro(ID_DIAM_X, m_armR.caraX.indDiam);
        else ASERTO_TEXTO(m_armR.caraX.indDiam == 0, "arm->caraX.indDiam == 0");
        if (m_armR.caraY.numBarras > 0) selecciona_diametro(ID_DIAM_Y, m_armR.caraY.indDiam);
        else ASERTO_TEXTO(m_armR.caraY.indDiam == 0, "arm->caraY.indDiam == 0");
        pon_valor(ID_BARRAS_X, m_armR.caraX.numBarras);
        pon_valor(ID_BARRAS_Y, m_armR.caraY.numBarras);
        muestra(ID_DIAM_X, m_armR.caraX.numBarras != 0);
        muestra(ID_DIAM_Y, m_armR.caraY.numBarras != 0);
        pon_valor(ID_DIM_X_MIN, m_armR.dimXMin * 100);
        pon_valor(ID_DIM_X_MAX, m_armR.dimXMax * 100);
        pon_valor(ID_DIM_Y_MIN, m_armR.dimYMin * 100);
        pon_valor(ID_DIM_Y_MAX, m_armR.dimYMax * 100);
    } else {
        // Round columns reuse the X items for the bar count, the diameter and the size range, so
        // only the items that belong to rectangular columns are hidden.
        for (int16_t id : {(int16_t)ID_DIAM_ESQ, (int16_t)ID_DIAM_Y, (int16_t)ID_DIM_Y_MIN, (int16_t)ID_DIM_Y_MAX, (int16_t)12, (int16_t)13, (int16_t)23, (int16_t)ID_BARRAS_Y})
            muestra(id, FALSO);
        ASERTO_TEXTO(m_armC.barras.numBarras > 0, "arm->barras.numBarras > 0");
        selecciona_diametro(ID_DIAM_X, m_armC.barras.indDiam);
        muestra(ID_DIAM_X, CIERTO);
        pon_valor(ID_BARRAS_X, m_armC.barras.numBarras);
        pon_valor(ID_DIM_X_MIN, m_armC.diametroMin * 100);
        pon_valor(ID_DIM_X_MAX, m_armC.diametroMax * 100);
    }
}

// Must run again whenever the table or its diameter list changes, and before muestra_campos, or
// the positions selected there would refer to the old list.
static void rellena_diametros(void)
{
    const std::vector<uint16_t> v = diametros_tabla(tabla());
    dgtcomun_texto_diametros_tipo(m_dlg, item(ID_DIAMETROS), m_obraRes, TABLA_ARM_PILARES, (uint16_t)v.size(),
                                  v.data(), TXT(T_CAB_DIAMETROS), USHRT_MAX);
    for (int16_t id : {ID_DIAM_ESQ, ID_DIAM_X, ID_DIAM_Y})
        dgtcomun_popup_diametros_tipo(m_dlg, item(id), m_obraRes, TABLA_ARM_PILARES, (uint16_t)v.size(), v.data(),
                                      NULL, USHRT_MAX);
}

// A kind without entries leaves its edit record untouched.
static void primeras_entradas(void)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return;
    if (t->pil.numEntradasR > 0) m_armR = t->pil.listaR[0];
    if (t->pil.numEntradasC > 0) m_armC = t->pil.listaC[0];
}

// The button for the ties is shown only when the current kind has at least one entry.
static void boton_estribos(void)
{
    const tabla_armado_t *t = tabla();
    if (t != NULL) muestra(ID_ESTRIBOS, (rectangular() ? t->pil.numEntradasR : t->pil.numEntradasC) > 0);
}

// ---------------------------------------------------------------- installed tables

static char *nombre_pilares(uint16_t numero, const void *)
{
    // The file name depends on the two diameter series of the current table, so the same number
    // can name different files for different tables. The caller frees the result, as carga does.
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    return tabf_nombre_fichero(TABLA_PILARES, 0, 0, numero, m_norma, t->diamPil.serie, t->diamPil.serieEstr);
}

// The kind a table lacks (1553 for the rectangular entries or their ties,
// 1554 for the circular ones), -1 when it has both.
static int16_t falta_tipo(const tabla_armado_t *t)
{
    // Entries count as complete only with their ties. The rectangular kind is tested first, so a
    // table lacking both reports that one.
    if (t->pil.numEntradasR == 0 || t->pil.numEntradasEstrR == 0) return T_SIN_RECT;
    if (t->pil.numEntradasC == 0 || t->pil.numEntradasEstrC == 0) return T_SIN_CIRC;
    return -1;
}

// Returns 1 to go on, -1 when a kind is missing and 0 when the question gets any answer but yes.
// An unchanged table, or one without a number, gives 1 at once with no check of its contents.
static int16_t guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    if (!modificada || numero == USHRT_MAX) return 1;
    const int16_t falta = falta_tipo(t);
    if (falta >= 0) {
        di_DlogError("%s", 0, TXT(falta));
        return -1;
    }
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    (void)tabf_guarda(t, numero, m_norma, barras(m_obraRes), estribos(m_obraRes));
    return 1;
}

// Replaces the job's table with the installed one at a popup position and returns its number, or
// USHRT_MAX when nothing was loaded.
static uint16_t carga(qdlog, void *, uint16_t posicion, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->pil.numEntradasR == 0 || t->pil.numEntradasC == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_RECT));
        return USHRT_MAX;
    }
    if (preguntar) (void)guarda(NULL, t->numTabla, m_modificada, CIERTO);
    m_modificada = FALSO;
    // No selection means the first table.
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    char *f = nombre_pilares(numero, NULL);
    const BOOL existe = f != NULL && vdir_existe_fichero(f);
    if (f != NULL) cad_libera(f);
    // The new table is read with the series of the old one, so t must stay alive until this call
    // returns; it is freed only once the replacement exists.
    tabla_armado_t *nueva = existe ? tabf_carga(TABLA_PILARES, 0, 0, numero, m_norma, t->diamPil.serie,
                                                barras(m_obraRes), t->diamPil.serieEstr, estribos(m_obraRes))
                                   : NULL;
    if (nueva == NULL) return USHRT_MAX;   // the job keeps its table
    tab_libera(t);
    m_obraRes->tablaPil = nueva;
    // The order matters: the list is ordered before its first entry is taken, and the popups are
    // refilled before the fields select a diameter in them.
    redefine_actual();
    primeras_entradas();
    rellena_diametros();
    muestra_campos();
    redibuja_boceto();
    return numero;
}

// Refreshes the popup and the position-to-number array together, so that a position always belongs
// to the current array. num may be NULL, as in the call from construye.
static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    uint16_t *r = dgt_llena_tablas_nombres(dlg, popup, nombre_pilares, NULL, t->numTabla, &m_indTablas, &m_numTablas);
    if (num != NULL) *num = m_numTablas;
    return r;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    return dgt_numero_libre_nombres(nombre_pilares, NULL, titulo);
}

// ---------------------------------------------------------------- items

static BOOL igual_r(const tab_ent_pil_r_t &a, const tab_ent_pil_r_t &b)
{
    // Bars must match exactly, but dimensions only to within 1e-6 m, since they come from dividing
    // typed centimetres by 100 and need not agree to the last bit.
    return memcmp(&a.esq, &b.esq, sizeof a.esq) == 0 && memcmp(&a.caraX, &b.caraX, sizeof a.caraX) == 0 &&
           memcmp(&a.caraY, &b.caraY, sizeof a.caraY) == 0 && std::fabs(a.dimXMin - b.dimXMin) < 1e-6 &&
           std::fabs(a.dimXMax - b.dimXMax) < 1e-6 && std::fabs(a.dimYMin - b.dimYMin) < 1e-6 &&
           std::fabs(a.dimYMax - b.dimYMax) < 1e-6;
}
static BOOL igual_c(const tab_ent_pil_c_t &a, const tab_ent_pil_c_t &b)
{
    return memcmp(&a.barras, &b.barras, sizeof a.barras) == 0 && std::fabs(a.diametroMin - b.diametroMin) < 1e-6 &&
           std::fabs(a.diametroMax - b.diametroMax) < 1e-6;
}
// The first line identical to the edit record, -1 none.
static int16_t identica(void)
{
    const tabla_armado_t *t = tabla();
    if (rectangular()) {
        for (uint16_t i = 0; i < t->pil.numEntradasR; i++)
            if (igual_r(t->pil.listaR[i], m_armR)) return (int16_t)i;
    } else {
        for (uint16_t i = 0; i < t->pil.numEntradasC; i++)
            if (igual_c(t->pil.listaC[i], m_armC)) return (int16_t)i;
    }
    return -1;
}

// Adds, changes or deletes an entry from the edit record, for the kind on view. Lines are compared
// with the record before anything changes, so two identical entries cannot be made here.
static void boton_lista(int16_t id)
{
    tabla_armado_t *t = tabla();
    const BOOL rect = rectangular();
    qitem l = item(rect ? LI_ARMADOS : LI_ARMADOS_CIRCULARES);
    const int16_t actual = l != NULL ? h_LineaEdListaItem(l) : -1;
    const uint16_t n = rect ? t->pil.numEntradasR : t->pil.numEntradasC;
    const int16_t igual = identica();
    if (id == ID_ANYADE) {
        if (igual >= 0) {
            // Lines are numbered from 1 on screen, hence igual + 1.
            di_DlogError(TXT(T_IGUAL), 0, igual + 1);
            return;
        }
        if (rect) {
            // The address of the list pointer is passed because the block may move; pointers to
            // entries do not outlast the call. n is the old count and so the index of the new
            // slot.
            h2_AnyadeElemento((void **)&t->pil.listaR, n, sizeof(tab_ent_pil_r_t));
            t->pil.listaR[n] = m_armR;
            t->pil.numEntradasR++;
        } else {
            h2_AnyadeElemento((void **)&t->pil.listaC, n, sizeof(tab_ent_pil_c_t));
            t->pil.listaC[n] = m_armC;
            t->pil.numEntradasC++;
        }
    } else if (id == ID_MODIFICA) {
        if (actual < 0 || actual >= n) return;
        // Finding the line itself is no clash, so changing a line to the values it already has is
        // allowed.
        if (igual >= 0 && igual != actual) {
            di_DlogError(TXT(T_IGUAL), 0, igual + 1);
            return;
        }
        if (rect) t->pil.listaR[actual] = m_armR;
        else t->pil.listaC[actual] = m_armC;
    } else {
        if (actual < 0 || actual >= n) return;
        if (rect) {
            h2_BorraElemento((void **)&t->pil.listaR, n, actual, sizeof(tab_ent_pil_r_t));
            t->pil.numEntradasR--;
        } else {
            h2_BorraElemento((void **)&t->pil.listaC, n, actual, sizeof(tab_ent_pil_c_t));
            t->pil.numEntradasC--;
        }
        // n is the count before deleting, so this means entries remain. After the last one is
        // deleted the fields keep its values and it can be added again.
        if (n > 1) {
            primeras_entradas();
            muestra_campos();
            redibuja_boceto();
        }
    }
    redefine(rect);
    m_modificada = CIERTO;
    // Changing an entry does not alter the count, which is all the ties button depends on.
    if (id != ID_MODIFICA) boton_estribos();
}

// Loads the clicked entry into the edit record and the fields. Lines outside the list, such as a
// click on an empty area, do nothing.
void dgtarpi_clic_linea(int16_t id, int16_t lin)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0) return;
    if (id == LI_ARMADOS && lin < t->pil.numEntradasR) m_armR = t->pil.listaR[lin];
    else if (id == LI_ARMADOS_CIRCULARES && lin < t->pil.numEntradasC) m_armC = t->pil.listaC[lin];
    else return;
    muestra_campos();
    redibuja_boceto();
    mueve_a_editable(item(id));
    if (m_ultimaLineaEditada >= 0 && corriendo())
        li_RedibujaCeldas(item(id), 0, id == LI_ARMADOS ? 9 : 6, m_ultimaLineaEditada, 1);
    m_ultimaLineaEditada = -1;
}

// Item 9 or 10: an even face count in range that differs from the current.
static void cuenta_barras(int16_t id)
{
    const BOOL rect = rectangular();
    double v = 0;
    // A rectangular face may have no bars, whereas a round column needs at least 6, the minimum
    // that dgtarpi_separacion_c asserts.
    const double min = rect ? 0 : 6;
    // The value must be whole as well as even: 4.5 passes the parity test as 4 and is stopped by
    // the comparison with floor. The limit of 99 also keeps the count within a uint8_t.
    if (h_LeeValorItem(item(id), min, 99, &v) && ((int)v) % 2 == 0 && v == std::floor(v)) {
        const uint8_t n = (uint8_t)v;
        if (!rect) {
            ASERTO_TEXTO(id == ID_BARRAS_X, "rectangular");
            if (n != m_armC.barras.numBarras) m_armC.barras.numBarras = n;
        } else {
            tab_barras_t &c = id == ID_BARRAS_X ? m_armR.caraX : m_armR.caraY;
            if (n != c.numBarras) {
                const tabla_armado_t *t = tabla();
                // A face getting its first bars has only the placeholder index 0, so it starts
                // with the table's first diameter. Going back to zero bars restores the
                // placeholder.
                if (c.numBarras == 0 && t->diamPil.numDiams > 0) c.indDiam = (uint8_t)t->diamPil.diam[0].indDiam;
                c.numBarras = n;
                if (n == 0) c.indDiam = 0;
                const int16_t pop = id == ID_BARRAS_X ? ID_DIAM_X : ID_DIAM_Y;
                if (n != 0) selecciona_diametro(pop, c.indDiam);
                muestra(pop, n != 0);
            }
        }
        redibuja_boceto();
    }
    // Runs whether or not the value was taken, so a refused number is replaced with the stored
    // count.
    pon_valor(id, rect ? (id == ID_BARRAS_X ? m_armR.caraX.numBarras : m_armR.caraY.numBarras)
                       : m_armC.barras.numBarras);
}

// Reads a limit from 1 to 1000 cm and stores it only if the ranges stay in order. With an X range
// of 30 to 40, typing 50 as the minimum is refused and the field shows 30 again.
static void dimension(int16_t id)
{
    const BOOL rect = rectangular();
    double v = 0;
    if (rect) {
        double *f = id == ID_DIM_X_MIN   ? &m_armR.dimXMin
                    : id == ID_DIM_X_MAX ? &m_armR.dimXMax
                    : id == ID_DIM_Y_MIN ? &m_armR.dimYMin
                                         : &m_armR.dimYMax;
        if (h_LeeValorItem(item(id), 1, 1000, &v) && v / 100 != *f) {
            tab_ent_pil_r_t e = m_armR;
            // f points into m_armR. The same byte offset in the copy finds the matching field, so
            // the whole record can be checked before the real one changes.
            double *g = (double *)((char *)&e + ((char *)f - (char *)&m_armR));
            *g = v / 100;
            if (valida_r(e)) {
                *f = v / 100;
                redibuja_boceto();
            }
        }
        pon_valor(id, *f * 100);
    } else {
        double *f = id == ID_DIM_X_MIN ? &m_armC.diametroMin : &m_armC.diametroMax;
        if (h_LeeValorItem(item(id), 1, 1000, &v) && v / 100 != *f) {
            const double mn = id == ID_DIM_X_MIN ? v / 100 : m_armC.diametroMin;
            const double mx = id == ID_DIM_X_MIN ? m_armC.diametroMax : v / 100;
            if (mn <= mx) {
                *f = v / 100;
                redibuja_boceto();
            }
        }
        pon_valor(id, *f * 100);
    }
}

// Turns the popup position into a series index and stores it in the edit record. ID_DIAM_X serves
// the X faces or the round column, depending on the kind on view.
static void popup_diametro(int16_t id)
{
    const tabla_armado_t *t = tabla();
    const int16_t s = pop_GetSeleccion(m_dlg, id);
    if (s < 0 || s >= t->diamPil.numDiams) return;
    const uint8_t ind = (uint8_t)t->diamPil.diam[s].indDiam;
    if (id == ID_DIAM_ESQ) m_armR.esq.indDiam = ind;
    else if (id == ID_DIAM_Y) m_armR.caraY.indDiam = ind;
    else if (rectangular()) m_armR.caraX.indDiam = ind;
    else m_armC.barras.indDiam = ind;
    redibuja_boceto();
}

// Switches between the two kinds. Until the lists are swapped rectangular() still answers with the
// old kind, so the steps before that use the rect argument.
static void cambia_tipo(BOOL rect)
{
    if (rect == rectangular()) return;
    const tabla_armado_t *t = tabla();
    if (rect && t->pil.numEntradasR > 0) m_armR = t->pil.listaR[0];
    if (!rect && t->pil.numEntradasC > 0) m_armC = t->pil.listaC[0];
    redefine(rect);
    muestra(rect ? LI_ARMADOS_CIRCULARES : LI_ARMADOS, FALSO);
    muestra(rect ? LI_ARMADOS : LI_ARMADOS_CIRCULARES, CIERTO);
    // Only now does rectangular() give the new kind, which this call and the sketch rely on to
    // pick their record.
    muestra_campos();
    if (corriendo()) {
        dlg_RedibujaItem(m_dlg, item(ID_RECT));
        dlg_RedibujaItem(m_dlg, item(ID_CIRC));
    }
    mueve_a_editable(item(rect ? LI_ARMADOS : LI_ARMADOS_CIRCULARES));
    redibuja_boceto();
    dlg_SetTextoItem(m_dlg, item(ID_ETIQ_COMPROBAR), TXT(rect ? T_ETIQ_RECT : T_ETIQ_CIRC));
    // The second size and the text beside it apply to rectangular columns only, and only while the
    // check is on.
    muestra(ID_TEXTO_COMPROBAR, rect && m_comprobarDims);
    muestra(ID_COMPROBAR_2, rect && m_comprobarDims);
    boton_estribos();
}

static void comprobacion(int16_t id)
{
    const BOOL rect = rectangular();
    double v = 0;
    if (id == ID_COMPROBAR) {
        m_comprobarDims = dlg_ItemMarcado(item(id));
        muestra(ID_ETIQ_COMPROBAR, m_comprobarDims);
        muestra(ID_COMPROBAR_1, m_comprobarDims);
        muestra(ID_TEXTO_COMPROBAR, rect && m_comprobarDims);
        muestra(ID_COMPROBAR_2, rect && m_comprobarDims);
        // The list is set up again to repaint its colours: at once when the check is turned off,
        // and otherwise only if every size the kind needs has been given.
        if (!m_comprobarDims || (m_dimComprobar1 > 0 && (!rect || m_dimComprobar2 > 0))) redefine(rect);
    } else if (id == ID_COMPROBAR_1) {
        // The first size may not be below the second. With 30 as the second, 40 is accepted and 25
        // is refused; the field is rewritten from the stored value in either case.
        if (h_LeeValorItem(item(id), 0, 1000, &v) && v / 100 != m_dimComprobar1 && v / 100 >= m_dimComprobar2) {
            m_dimComprobar1 = v / 100;
            if (m_dimComprobar2 > 0 || !rect) redefine(rect);
        }
        pon_valor(id, m_dimComprobar1 * 100);
    } else {
        if (h_LeeValorItem(item(id), 0, 1000, &v) && v / 100 != m_dimComprobar2 && v / 100 <= m_dimComprobar1) {
            m_dimComprobar2 = v / 100;
            if (m_dimComprobar1 > 0) redefine(rect);
        }
        pon_valor(id, m_dimComprobar2 * 100);
    }
}

// The bar diameters the entries use, one flag a diameter of the series.
static void marca_usados(const tabla_armado_t *t, std::vector<int16_t> &u)
{
    // Clearing first lets boton_diametros use the same vector for a second pass. Indices beyond
    // the series are ignored instead of written.
    std::fill(u.begin(), u.end(), (int16_t)0);
    for (uint16_t i = 0; i < t->pil.numEntradasR; i++) {
        const tab_ent_pil_r_t &e = t->pil.listaR[i];
        ASERTO_TEXTO(e.esq.numBarras == 4, "esq->numBarras == 4");
        if (e.esq.indDiam < u.size()) u[e.esq.indDiam] = 1;
        if (e.caraX.numBarras > 0 && e.caraX.indDiam < u.size()) u[e.caraX.indDiam] = 1;
        if (e.caraY.numBarras > 0 && e.caraY.indDiam < u.size()) u[e.caraY.indDiam] = 1;
    }
    for (uint16_t i = 0; i < t->pil.numEntradasC; i++) {
        const tab_ent_pil_c_t &e = t->pil.listaC[i];
        ASERTO_TEXTO(e.barras.numBarras >= 6, "barras->numBarras >= 6");
        if (e.barras.indDiam < u.size()) u[e.barras.indDiam] = 1;
    }
}

// Lets the user change the table's diameters, then drops the entries that use a diameter no longer
// listed. The dialog works on a copy, so leaving it without accepting changes nothing.
static void boton_diametros(void)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *b = barras(m_obraRes);
    if (t == NULL || b == NULL) return;
    std::vector<int16_t> usados(b->numDiams, 0);
    marca_usados(t, usados);
    tabla_armado_t *copia = tab_copia(t);
    if (dtmin_Dialogo(&copia->diamPil, b, estribos(m_obraRes), t->diamPil.serieEstr, usados.data(), FALSO) != 1) {
        tab_libera(copia);
        return;
    }
    // the copy's diameter list replaces the table's
    const tab_diametros_pil_t viejo = t->diamPil;
    // The lists are swapped, not just copied: the table keeps the new one, and the copy takes the
    // old one with it when it is freed. Without the swap both tables would own the same list.
    t->diamPil = copia->diamPil;
    copia->diamPil = viejo;
    tab_libera(copia);
    marca_usados(t, usados);
    for (uint16_t i = 0; i < b->numDiams; i++) {
        // Only diameters that entries use and the new list lacks need any work.
        if (!usados[i] || dtmin_PosDiametro(&t->diamPil, i) != USHRT_MAX) continue;
        ASERTO_TEXTO(b->diam[i].utilizable_en_pilares, "diamBool[i] == FALSO");
        // Goes from the last entry to the first, because a deletion shifts the entries after it.
        // With 3 entries k takes 2, 1 and 0, and the test before the decrement ends the unsigned
        // loop.
        for (uint16_t k = t->pil.numEntradasR; k-- > 0;) {
            const tab_ent_pil_r_t &e = t->pil.listaR[k];
            if (e.esq.indDiam == i || (e.caraX.numBarras > 0 && e.caraX.indDiam == i) ||
                (e.caraY.numBarras > 0 && e.caraY.indDiam == i)) {
                h2_BorraElemento((void **)&t->pil.listaR, t->pil.numEntradasR, k, sizeof(tab_ent_pil_r_t));
                t->pil.numEntradasR--;
            }
        }
        for (uint16_t k = t->pil.numEntradasC; k-- > 0;) {
            if (t->pil.listaC[k].barras.indDiam == i) {
                h2_BorraElemento((void **)&t->pil.listaC, t->pil.numEntradasC, k, sizeof(tab_ent_pil_c_t));
                t->pil.numEntradasC--;
            }
        }
    }
    rellena_diametros();
    redefine_actual();
    const uint8_t primero = t->diamPil.numDiams > 0 ? (uint8_t)t->diamPil.diam[0].indDiam : 0;
    auto fuera = [&](uint8_t ind) { return dtmin_PosDiametro(&t->diamPil, ind) == USHRT_MAX; };
    // The edit records must not keep a removed diameter, or muestra_campos would fail to find it.
    // They take the first remaining entry, or, with none left, swap each missing diameter for the
    // first in the list.
    if (t->pil.numEntradasR > 0) {
        m_armR = t->pil.listaR[0];
    } else {
        if (fuera(m_armR.esq.indDiam)) m_armR.esq.indDiam = primero;
        if (m_armR.caraX.numBarras > 0 && fuera(m_armR.caraX.indDiam)) m_armR.caraX.indDiam = primero;
        if (m_armR.caraY.numBarras > 0 && fuera(m_armR.caraY.indDiam)) m_armR.caraY.indDiam = primero;
    }
    if (t->pil.numEntradasC > 0) m_armC = t->pil.listaC[0];
    else if (fuera(m_armC.barras.indDiam)) m_armC.barras.indDiam = primero;
    muestra_campos();
    redibuja_boceto();
    m_modificada = CIERTO;
    boton_estribos();
}

static void dibuja_boton_tipo(qdlog, qitem it)
{
    // The last argument is true for the button of the current kind: on the circular button with
    // circular columns both sides are false, so they are equal.
    if (it != NULL) bmc_DibujaImagenEnMarco(it, GROSOR_BOTON, (it->id == ID_RECT) == rectangular());
}

// The one handler for the items of the dialog; it sends each id to its function and returns 1 in
// every case.
int16_t dgtarpi_item(qdlog dlg, qitem it, qevt evt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    switch (id) {
    case ID_EXISTENTE:
    case ID_NUEVA:
    case ID_TABLAS:
    case ID_TITULO:
    case ID_GUARDAR: {
        // The selection code works on a local copy of the title, since the table that owns the
        // name may be freed during the call.
        char titulo[DGTCOMUN_LONG_TITULO + 1];
        snprintf(titulo, sizeof titulo, "%s", t->nombre != NULL ? t->nombre : "");
        uint16_t num = t->numTabla;
        dgtcomun_gestiona_seleccion_tabla(dlg, it, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, titulo,
                                          &num, t->pil.numEntradasR, m_obraRes, carga, guarda, llena_tablas,
                                          numero_libre, m_indTablas, m_numTablas, &m_modificada, TXT(T_SIN_RECT));
        // The call above can run carga, which frees the table t pointed to, so it has to be
        // fetched again.
        t = tabla();
        if (id == ID_TITULO) {
            if (t->nombre != NULL) cad_libera(t->nombre);
            t->nombre = cad_duplica(titulo);
        }
        if (num != t->numTabla) {
            redefine_actual();
            if (id != ID_TABLAS && t->pil.numEntradasR > 0) {
                primeras_entradas();
                muestra_campos();
                redibuja_boceto();
            }
        }
        t->numTabla = num;
        break;
    }
    case ID_BARRAS_X:
    case ID_BARRAS_Y: cuenta_barras(id); break;
    case ID_DIM_X_MIN:
    case ID_DIM_X_MAX:
    case ID_DIM_Y_MIN:
    case ID_DIM_Y_MAX: dimension(id); break;
    case ID_ANYADE:
    case ID_MODIFICA:
    case ID_BORRA: boton_lista(id); break;
    case ID_DIAM_ESQ:
    case ID_DIAM_X:
    case ID_DIAM_Y: popup_diametro(id); break;
    case ID_COMPROBAR:
    case ID_COMPROBAR_1:
    case ID_COMPROBAR_2: comprobacion(id); break;
    case ID_ESTRIBOS: {
        const BOOL rect = rectangular();
        if (rect) ASERTO_TEXTO(t->pil.numEntradasR > 0, "m_obraRes->tablaPil->numEntradasR > 0");
        else ASERTO_TEXTO(t->pil.numEntradasC > 0, "m_obraRes->tablaPil->numEntradasC > 0");
        // Repeats the asserted condition, so the ties dialog does not open for a kind without
        // entries where assertions do not stop the run.
        if ((rect ? t->pil.numEntradasR : t->pil.numEntradasC) == 0) break;
        if (dgtestr_Dialogo(m_obraRes, rect) != 0) m_modificada = CIERTO;
        break;
    }
    case ID_DIAMETROS: boton_diametros(); break;
    case LI_ARMADOS:
    case LI_ARMADOS_CIRCULARES:
        if (evt != NULL && evt_EsClic(evt)) dgtarpi_clic_linea(id, h_LineaEdListaItem(it));
        break;
    case ID_RECT:
    case ID_CIRC:
        // Keyboard events do not switch the kind, and neither does any other event that is not a
        // click. A call without an event does, and cambia_tipo ignores a request for the kind
        // already on view.
        if (evt != NULL && evt->tipo == _EVT_KEYB) break;
        if (evt != NULL && !evt_EsClic(evt)) break;
        cambia_tipo(id == ID_RECT);
        break;
    default: break;
    }
    return 1;
}

// The hint follows the focus; the event goes on.
static int16_t evento(qdlog dlg, qevt)
{
    qitem foco = dlg != NULL ? dlg->itemFoco : NULL;
    // Runs for every dialog event, so it leaves at once unless the focus has moved.
    if (foco == m_itemFocoAnterior) return 1;
    muestra(ID_AYUDA, FALSO);
    const int16_t id = foco != NULL ? foco->id : -1;
    int16_t texto = -1;
    if (id == ID_BARRAS_X || id == ID_DIM_X_MIN || id == ID_DIM_X_MAX || id == ID_DIAM_X) texto = T_AYUDA_X;
    if (id == ID_BARRAS_Y || id == ID_DIM_Y_MIN || id == ID_DIM_Y_MAX || id == ID_DIAM_Y) texto = T_AYUDA_Y;
    if (texto >= 0) {
        dlg_SetTextoItem(m_dlg, item(ID_AYUDA), TXT(texto));
        // The hints are shown for rectangular columns only; the circular kind uses the same X
        // items with the hint hidden.
        if (rectangular()) muestra(ID_AYUDA, CIERTO);
    }
    m_itemFocoAnterior = foco;
    return 1;
}

static void dibujo_dialogo(qdlog)
{
    if (!corriendo()) return;
    dibuja_boton_tipo(m_dlg, item(ID_RECT));
    dibuja_boton_tipo(m_dlg, item(ID_CIRC));
    mueve_a_editable(item(rectangular() ? LI_ARMADOS : LI_ARMADOS_CIRCULARES));
}

// Returns 1 to let the dialog close and 0 to keep it open. A result of 0 closes without any check,
// since dgtarpi_edita then puts the original table back.
static int16_t cierre(qdlog, int16_t resultado)
{
    if (resultado == 0) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->pil.numEntradasC == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_CIRC));
        return 0;
    }
    if (t->pil.numEntradasR == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_RECT));
        return 0;
    }
    // Only a 1 from guarda closes the dialog, so a table it cannot save keeps the editor open.
    return guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

static void construye(void)
{
    tabla_armado_t *t = tabla();
    for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtarpi_item);
    llena_tablas(m_dlg, item(ID_TABLAS), NULL, NULL);
    for (int16_t id : {LI_ARMADOS, LI_ARMADOS_CIRCULARES}) {
        qitem l = item(id);
        // These column counts, 9 and 6, must agree with the cases in dgtarpi_celda and with the
        // counts passed to li_RedibujaCeldas.
        for (int16_t c = 0; c < (id == LI_ARMADOS ? 9 : 6); c++) li_SetFuncColumna(l, c, pinta_celda);
    }
    redefine(FALSO);
    redefine(CIERTO);
    dlg_SetDibujoUserItem(item(ID_BOCETO), dibuja_boceto, CIERTO);
    dlg_SetDibujoUserItem(item(ID_MARCO), dlg_DibujaMarcoGrupo, CIERTO);
    pon_valor(ID_COMPROBAR_1, m_dimComprobar1 * 100);
    pon_valor(ID_COMPROBAR_2, m_dimComprobar2 * 100);
    rellena_diametros();
    // Hiding the circular list leaves the rectangular one on view, so the dialog starts with that
    // kind before muestra_campos asks for it.
    muestra(LI_ARMADOS_CIRCULARES, FALSO);
    muestra(ID_AYUDA, FALSO);
    for (int16_t id : {ID_RECT, ID_CIRC}) {
        qitem it = item(id);
        if (it == NULL || it->tipo != _UserItem) continue;
        h_BotonImagen(m_dlg, it, DGTARPI_TPILAR, dgtarpi_item, 0);
        if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(m_dlg, it, id == ID_RECT ? 1 : 0);
        // Set after h_BotonImagen, so that this is the drawing function the item ends up with.
        it->datos = reinterpret_cast<void *>(dibuja_boton_tipo);
        bmc_AjustaItemConMarco(it, GROSOR_BOTON);
    }
    // The records start zeroed, so they must be loaded before the fields are shown; a circular
    // record with no bars would fail the assertion in muestra_campos.
    primeras_entradas();
    muestra_campos();
    dgtcomun_inicia_seleccion_tabla(m_dlg, t->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR,
                                    t->nombre);
    // Relies on the ids 28 to 31 being consecutive.
    for (int16_t id = ID_ETIQ_COMPROBAR; id <= ID_COMPROBAR_2; id++) muestra(id, FALSO);
    dlg_SetTextoItem(m_dlg, item(ID_ETIQ_COMPROBAR), TXT(T_ETIQ_RECT));
    dlg_IgualaAnchoBotones(m_dlg, ID_ANYADE, ID_BORRA);
    boton_estribos();
    dlg_SetFuncDib(m_dlg, dibujo_dialogo);
    dlg_SetFuncDlog(m_dlg, evento);
}

// Runs the editor on the job's own table and returns 1 if it was accepted, 0 otherwise. Pointers
// into datos->tablaPil taken before the call must not be used after it, because loading a table or
// cancelling replaces it.
int16_t dgtarpi_edita(datosRes_t *datos, int32_t norma)
{
    ASERTO_TEXTO(m_salida == NULL, "m_salida == NULL");
    if (datos == NULL || datos->tablaPil == NULL || m_salida != NULL) return 0;
    m_obraRes = datos;
    m_norma = norma;
    m_armR = tab_ent_pil_r_t{};
    m_armC = tab_ent_pil_c_t{};
    m_modificada = FALSO;
    m_comprobarDims = FALSO;
    m_dimComprobar1 = m_dimComprobar2 = 0;
    m_ultimaLineaEditada = -1;
    m_itemFocoAnterior = NULL;
    // The undo copy is taken before the dialog exists, because every edit goes directly into
    // datos->tablaPil.
    tabla_armado_t *copia = tab_copia(datos->tablaPil);
    // The texts must be registered before construye, which already uses TXT, and released only
    // after the dialog has finished.
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_salida = vplpanta_abre(1);
    m_dlg = res_LeeDialogo(DGTARPI_RECURSOS, DGTARPI_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    int16_t r = 0;
    if (m_dlg != NULL) {
        construye();
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    if (r == 1) {
        tab_libera(copia);
    } else {
        // This may be a table that carga loaded and not the one the job came with, so it is freed
        // through datos and the copy takes its place.
        tab_libera(datos->tablaPil);
        datos->tablaPil = copia;
    }
    ASERTO((m_indTablas != NULL) == (m_numTablas != 0));
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    msg_fin_textos();
    libera_dialogo_si_hay(m_dlg);
    // Clearing the module pointers returns the helpers to their idle answers: item() and tabla()
    // give NULL and corriendo() is false.
    m_dlg = NULL;
    if (m_salida != NULL) vplan_cierra_salida(m_salida);
    m_salida = NULL;
    m_obraRes = NULL;
    return r == 1 ? 1 : 0;
}
