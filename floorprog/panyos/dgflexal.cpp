// dgflexal.cpp - the bending tables per rib and of the floor of a
// hollow-core type (see dgflexal.h).
//
// Module state: s_n, the record of the per-rib dialog that is open, s_f that
// of the floor dialog (NULL between openings), s_celda the text of the cell
// served last.
#define MODULO_FUENTE "dgflexal (UNIDIR)"

#include "dgflexal.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "textuni.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

// Folder that carga hands to res_LeeDialogo for the three dialogs of this module.
#define DGFLEXAL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
// Threshold above which a stored value counts as entered: the negative per-rib check uses it, and
// so does the filling in of the second shear value of a floor row.
#define TOLERANCIA 0.00001

enum { IT_LISTA = 2, IT_INFO = 3, IT_DERIVADOS = 4 };                         // per rib
// The order matters: IT_MAS to IT_COPIA and IT_DIAM_1 to IT_DIAM_2 are shown, hidden and tested as
// ranges, so each group must keep consecutive numbers.
enum { IT_MAS = 3, IT_MENOS = 4, IT_COPIA = 5, IT_DIAM_1 = 6, IT_DIAM_2 = 7, IT_INFO_F = 8 };   // floor

// Working state of the per-rib dialog. Edits touch only filas and independientes; the caller's
// data is written through the two destino pointers in dgflexal_termina, and only on acceptance.
typedef struct datos_nervio_t {
    array_t **destino;
    // May be NULL, in which case the flag starts as FALSO and is not handed back.
    BOOL *independientes_destino;
    array_t *filas;            // copies of tipo_nervio_t
    BOOL editable;
    int16_t modo;
    // Starts from the caller's flag and turns CIERTO with the first number accepted in
    // edita_nervio; no code here sets it back while the dialog is open.
    BOOL independientes;
    qdlog dlg;
} datos_nervio_t;

// Working state of the floor dialog. filas is kept sorted by steel area, so a row's index can
// change after an edit while the pointer to the row stays valid.
typedef struct datos_forjado_t {
    array_t **destino;
    array_t *filas;            // copies of flexion_negativa_t
    // Selects the diameter series; the indice_diametro values of the rows are positions in that
    // series and mean nothing without it.
    uint16_t acero;
    BOOL editable;
    qdlog dlg;
} datos_forjado_t;

static datos_nervio_t *s_n = NULL;
static datos_forjado_t *s_f = NULL;
// One buffer shared by both dialogs: the pointer that a cell function returns is good only until
// the next cell is asked for.
static char s_celda[LI_MAX_TEXTO + 1];

// Turns a missing message into an empty text, so the result can go straight to a %s.
static const char *texto_unidir(uint16_t n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

/* ---------------------------------------------------------------- the columns of a bending block */

double *dgflexal_campo(flexion_positiva_o_negativa_t *f, int16_t col)
{
    if (f == NULL) return NULL;
    switch (col) {
    case 1: return &f->momento_ultimo_mKp;
    case 2: return &f->momento_fisuracion_mKp;
    case 3: return &f->rigidez_total_m2Mp;
    case 4: return &f->rigidez_fisurada_m2Mp;
    case 5:
    case 6:
    case 7: return &f->momento_servicio_mKp[col - 5];
    case 8:
    case 9: return &f->cortante_ultimo_Kp[col - 8];
    default: return NULL;
    }
}

// The const_cast lets reading share the column table of dgflexal_campo; the value is only read. A
// column outside 1 to 9 gives 0, the same as an empty cell.
static double valor_bloque(const flexion_positiva_o_negativa_t *f, int16_t col)
{
    const double *v = dgflexal_campo(const_cast<flexion_positiva_o_negativa_t *>(f), col);
    return v != NULL ? *v : 0.0;
}

// Kind 65 is also the answer for a column outside 1 to 9, so the column has to be checked
// elsewhere.
uint16_t dgflexal_tipo_unidad(int16_t col) { return col == 3 || col == 4 ? 66 : col == 8 || col == 9 ? 64 : 65; }

// Gives an empty title for a column outside 1 to 9. formato must take exactly two strings, the
// message first and the unit second.
void dgflexal_titulo(int16_t col, const char *formato, char *titulo, size_t tam)
{
    // Indexed by column, with entry 0 unused. Columns 8 and 9 share message 1622, so only the
    // format passed by the caller can tell the two titles apart.
    static const uint16_t MENSAJES[10] = {0, 1617, 1618, 1619, 1620, 1621, 1623, 1624, 1622, 1622};
    if (titulo == NULL || tam == 0) return;
    titulo[0] = '\0';
    if (col < 1 || col > 9) return;
    snprintf(titulo, tam, formato, texto_unidir(MENSAJES[col]), conv_texto_unidad(dgflexal_tipo_unidad(col)));
}

const char *dgflexal_titulo_corto(const char *titulo)
{
    if (titulo == NULL) return "";
    const char *a = strchr(titulo, '#');
    return a != NULL ? a + 1 : titulo;
}

// Works in displayed units: the neighbours are converted from internal units before they are
// compared. Only the three service moments, columns 5 to 7, have to be in non-decreasing order.
uint16_t dgflexal_comprueba_valor(const flexion_positiva_o_negativa_t *f, int16_t col, double mostrado)
{
    const double max = col == 3 || col == 4 ? 999999999.0 : 9999999.0;
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well.
    if (!(mostrado >= 1.0 && mostrado <= max)) return 1634;
    if (f == NULL) return 0;
    const uint16_t u = dgflexal_tipo_unidad(col);
    // Comparison with the left neighbour. With 100 in column 5 and 300 in column 7, typing 50 into
    // column 6 gives 1635 here, 200 passes both tests and 400 fails the next one. A neighbour of 0
    // is still empty and sets no limit, so the cells can be filled in any order.
    if (col == 6 || col == 7) {
        const double izq = conv_convierte(1, u, valor_bloque(f, (int16_t)(col - 1)));
        if (izq != 0.0 && mostrado < izq) return 1635;
    }
    if (col == 5 || col == 6) {
        const double der = conv_convierte(1, u, valor_bloque(f, (int16_t)(col + 1)));
        if (der != 0.0 && mostrado > der) return 1635;
    }
    return 0;
}

// A value as the lists show it: "%.1lf" in the current units, empty for 0.
static const char *texto_valor(double interno, uint16_t unidad)
{
    // An exact 0 stands for a value not entered and is shown as a blank cell, not as 0.0.
    if (interno == 0.0) s_celda[0] = '\0';
    else snprintf(s_celda, sizeof s_celda, "%.1lf", conv_convierte(1, unidad, interno));
    return s_celda;
}

// Accepts one number with optional spaces around it: "12.5 " is read, while "12a" and an empty
// text are refused. strtod also takes words such as "inf" and "nan", so callers must still check
// the range.
static BOOL lee_numero(const char *texto, double *v)
{
    if (texto == NULL) return FALSO;
    char b[64];
    snprintf(b, sizeof b, "%s", texto);
    char *fin = NULL;
    *v = strtod(b, &fin);
    // fin stays at the start when strtod found no number, which is how an empty or wholly
    // non-numeric text is told from a typed 0.
    if (fin == b) return FALSO;
    while (*fin == ' ') fin++;
    return *fin == '\0';
}

/* ---------------------------------------------------------------- tables */

static tipo_nervio_t *tipo(const array_t *a, uint32_t i) { return (tipo_nervio_t *)arr_GetPuntero(a, i); }
static flexion_negativa_t *fila(const array_t *a, uint32_t i) { return (flexion_negativa_t *)arr_GetPuntero(a, i); }
// A NULL array counts as empty, so the loops over a table need no test of their own.
static uint32_t filas(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

// Block 1 of flexion holds the positive bending and block 2 the negative one, the same choice as
// in bloque_nervio.
BOOL dgflexal_nervio_incompleto(const array_t *tipos_placas, int16_t modo)
{
    for (uint32_t i = 0; i < filas(tipos_placas); i++) {
        const flexion_positiva_o_negativa_t *f = &tipo(tipos_placas, i)->flexion[modo == DGFLEXAL_POSITIVA ? 1 : 2];
        BOOL cero = FALSO, entrado = FALSO;
        for (int16_t c = 1; c <= 9; c++) {
            const double v = valor_bloque(f, c);
            if (v == 0.0) cero = CIERTO;
            if (v > TOLERANCIA) entrado = CIERTO;
        }
        // A negative block with all nine values at 0 passes as deliberately empty; it is
        // incomplete only when partly filled. A positive block has no such exception.
        if (modo == DGFLEXAL_POSITIVA ? cero : cero && entrado) return CIERTO;
    }
    return FALSO;
}

// Positions 5 and 6 are the two shear values. The second has no column in the list, yet
// dgflexal_forjado_incompleto tests it too.
static double valor_forjado(const flexion_negativa_t *f, int16_t k)   // k 0..6
{
    switch (k) {
    case 0: return f->momento_ultimo_tipo_mKp;
    case 1: return f->momento_ultimo_maciza_mKp;
    case 2: return f->momento_fisuracion_mKp;
    case 3: return f->rigidez_total_m2Mp;
    case 4: return f->rigidez_fisurada_m2Mp;
    default: return f->cortante_ultimo_Kp[k - 5];
    }
}

BOOL dgflexal_forjado_incompleto(const array_t *flexiones_negativas)
{
    for (uint32_t i = 0; i < filas(flexiones_negativas); i++) {
        const flexion_negativa_t *f = fila(flexiones_negativas, i);
        if (f->separacion_mm == 0) return CIERTO;
        for (int16_t k = 0; k < 7; k++)
            if (valor_forjado(f, k) == 0.0) return CIERTO;
    }
    return FALSO;
}

static const serie_diametros_t *serie(uint16_t acero) { return dmater_serie_diametros_acero(acero); }

// An index beyond the series, or a steel without a series, contributes no area instead of reading
// outside the table.
static double area_diametro(uint16_t acero, uint16_t d)
{
    const serie_diametros_t *s = serie(acero);
    return s != NULL && d < s->numDiams ? s->diam[d].area_m2 : 0.0;
}

static const char *nombre_diametro(uint16_t acero, uint16_t d)
{
    const serie_diametros_t *s = serie(acero);
    return s != NULL && d < s->numDiams && s->diam[d].nombre != NULL ? s->diam[d].nombre : "";
}

// A spacing of 0 gives DBL_MAX, which sends unfinished rows to the end of the sort and avoids the
// division by zero.
double dgflexal_area_acero(const flexion_negativa_t *f, uint16_t acero)
{
    if (f == NULL || f->separacion_mm == 0) return DBL_MAX;
    const double a2 = f->indice_diametro[1] == DGFLEXAL_SIN_DIAMETRO ? 0.0 : area_diametro(acero, f->indice_diametro[1]);
    // 1000 / spacing bars per metre times 10000 cm2 per m2 gives the factor 10000000 / spacing.
    // The division is between integers and drops the fraction: at 150 mm the factor is 66666, so a
    // bar of 0.000113 m2 gives about 7.53 cm2/m.
    return (double)(10000000u / f->separacion_mm) * (area_diametro(acero, f->indice_diametro[0]) + a2);
}

// Steel used by compara_forjado, whose two parameters leave no room for it; it must be set before
// the first comparison.
static uint16_t s_acero_orden;
static int compara_forjado(const void *a, const void *b)
{
    const double x = dgflexal_area_acero((const flexion_negativa_t *)a, s_acero_orden);
    const double y = dgflexal_area_acero((const flexion_negativa_t *)b, s_acero_orden);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Moves the pointers and not the rows, so a flexion_negativa_t pointer held by a caller still
// refers to the same row afterwards. The edit functions depend on this to find their row again.
void dgflexal_ordena_forjado(array_t *t, uint16_t acero)
{
    // Insertion sort: stable, so equal rows keep their order and a row that
    // is followed keeps its place among its equals.
    s_acero_orden = acero;
    for (uint32_t i = 1; i < filas(t); i++) {
        void *p = arr_GetPuntero(t, i);
        uint32_t j = i;
        // Stops at an equal area because the test is strictly greater, which is what makes the
        // sort stable.
        while (j > 0 && compara_forjado(arr_GetPuntero(t, j - 1), p) > 0) {
            arr_SetPuntero(t, j, arr_GetPuntero(t, j - 1));
            j--;
        }
        arr_SetPuntero(t, j, p);
    }
}

// Compares areas and not bars: two different arrangements with the same area per metre are
// duplicates too. All pairs are compared, so the table does not have to be sorted, and a trial
// change can be tested in place.
BOOL dgflexal_hay_duplicados(const array_t *t, uint16_t acero)
{
    for (uint32_t i = 0; i < filas(t); i++)
        for (uint32_t j = i + 1; j < filas(t); j++) {
            const flexion_negativa_t *a = fila(t, i), *b = fila(t, j);
            // Unfinished rows all have the area DBL_MAX and would otherwise be reported as
            // duplicates of each other.
            if (a->separacion_mm == 0 || b->separacion_mm == 0) continue;
            if (fabs(dgflexal_area_acero(a, acero) - dgflexal_area_acero(b, acero)) <= 0.000001) return CIERTO;
        }
    return FALSO;
}

/* ---------------------------------------------------------------- per-rib dialog */

static flexion_positiva_o_negativa_t *bloque_nervio(uint32_t i)
{
    return &tipo(s_n->filas, i)->flexion[s_n->modo == DGFLEXAL_POSITIVA ? 1 : 2];
}

// Looks at the floor dialog first, the same precedence as dgflexal_celda and dgflexal_edita_celda,
// so that cell moves and cell texts concern the same list.
static qitem lista_abierta(void)
{
    if (s_f != NULL && s_f->dlg != NULL) return dlg_GetItem(s_f->dlg, IT_LISTA);
    if (s_n != NULL && s_n->dlg != NULL) return dlg_GetItem(s_n->dlg, IT_LISTA);
    return NULL;
}

// Writes the line under the list from the current cell: the name of the plate type in angle
// brackets and the short column title. Without a valid current row the line is cleared.
static void info_nervio(void)
{
    if (s_n == NULL || s_n->dlg == NULL) return;
    qitem l = dlg_GetItem(s_n->dlg, IT_LISTA);
    qlista q = li_Lista(l);
    char t[LI_MAX_TEXTO + 1] = "";
    if (q != NULL && q->edlin >= 0 && (uint32_t)q->edlin < filas(s_n->filas)) {
        const tipo_nervio_t *r = tipo(s_n->filas, (uint32_t)q->edlin);
        const char *titulo = q->edcol >= 0 && q->edcol < q->ncols ? q->col[q->edcol].titulo : "";
        snprintf(t, sizeof t, "<%s>  %s", r->nombre != NULL ? r->nombre : "", dgflexal_titulo_corto(titulo));
    }
    dlg_SetTextoItem(s_n->dlg, dlg_GetItem(s_n->dlg, IT_INFO), t);
}

// Column 0 is the name of the plate type; columns 1 to 9 are those of the bending block, with the
// same numbers as in dgflexal_campo.
static const char *celda_nervio(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (lin < 0 || (uint32_t)lin >= filas(s_n->filas)) return s_celda;
    if (col == 0) {
        const char *r = tipo(s_n->filas, (uint32_t)lin)->nombre;
        snprintf(s_celda, sizeof s_celda, "%s", r != NULL ? r : "");
        return s_celda;
    }
    return texto_valor(valor_bloque(bloque_nervio((uint32_t)lin), col), dgflexal_tipo_unidad(col));
}

static void vuelve_a_celda(int16_t lin, int16_t col)
{
    qitem l = lista_abierta();
    if (l != NULL) li_SetCeldaActual(l, lin, col);
}

// Takes the text typed into a cell. An empty name or a text that is not a number is dropped
// silently and leaves the row as it was; a number that fails the check also gets a message and the
// cursor back on its cell.
static void edita_nervio(int16_t lin, int16_t col, const char *texto)
{
    if (!s_n->editable || lin < 0 || (uint32_t)lin >= filas(s_n->filas)) return;
    tipo_nervio_t *r = tipo(s_n->filas, (uint32_t)lin);
    if (col == 0) {
        if (texto != NULL && texto[0] != '\0') {
            // The row owns its name, so the old text is released before the duplicate takes its
            // place.
            if (r->nombre != NULL) cad_libera(r->nombre);
            r->nombre = cad_duplica(texto);
        }
        return;
    }
    double v = 0.0;
    if (!lee_numero(texto, &v)) return;
    flexion_positiva_o_negativa_t *f = bloque_nervio((uint32_t)lin);
    // Checked before anything is stored, so a refused number never reaches the block.
    const uint16_t refusal = dgflexal_comprueba_valor(f, col, v);
    if (refusal != 0) {
        di_DlogInfo(refusal == 1634 ? "#1634#" : "#1635#");
        vuelve_a_celda(lin, col);
        return;
    }
    *dgflexal_campo(f, col) = conv_convierte(0, dgflexal_tipo_unidad(col), v);
    // A number typed by hand makes the table independent, and the IT_DERIVADOS item, shown only
    // while it is not, is hidden at once. Changing a name does not do this.
    s_n->independientes = CIERTO;
    if (s_n->dlg != NULL) dlg_MuestraItems(s_n->dlg, IT_DERIVADOS, IT_DERIVADOS, FALSO);
}

/* ---------------------------------------------------------------- floor dialog */

static void info_forjado(void)
{
    if (s_f == NULL || s_f->dlg == NULL) return;
    qlista q = li_Lista(dlg_GetItem(s_f->dlg, IT_LISTA));
    char t[LI_MAX_TEXTO + 1] = "";
    if (q != NULL && q->edlin >= 0 && (uint32_t)q->edlin < filas(s_f->filas)) {
        const flexion_negativa_t *f = fila(s_f->filas, (uint32_t)q->edlin);
        const char *titulo = dgflexal_titulo_corto(q->edcol >= 0 && q->edcol < q->ncols ? q->col[q->edcol].titulo : "");
        const char *d1 = nombre_diametro(s_f->acero, f->indice_diametro[0]);
        const BOOL dos = f->indice_diametro[1] != DGFLEXAL_SIN_DIAMETRO;
        const char *d2 = dos ? nombre_diametro(s_f->acero, f->indice_diametro[1]) : "";
        if (f->separacion_mm == 0) {
            if (dos) snprintf(t, sizeof t, "<%s+%s>  %s", d1, d2, titulo);
            else snprintf(t, sizeof t, "<%s>  %s", d1, titulo);
        } else if (dos) snprintf(t, sizeof t, "<%s+%s / %d>  %s", d1, d2, (int)f->separacion_mm, titulo);
        else snprintf(t, sizeof t, "<%s / %d>  %s", d1, (int)f->separacion_mm, titulo);
    }
    dlg_SetTextoItem(s_f->dlg, dlg_GetItem(s_f->dlg, IT_INFO_F), t);
}

// Column 8 leads to the first shear value only; the second one is kept equal to it elsewhere.
static double *campo_forjado(flexion_negativa_t *f, int16_t col)   // 3..8
{
    switch (col) {
    case 3: return &f->momento_ultimo_tipo_mKp;
    case 4: return &f->momento_ultimo_maciza_mKp;
    case 5: return &f->momento_fisuracion_mKp;
    case 6: return &f->rigidez_total_m2Mp;
    case 7: return &f->rigidez_fisurada_m2Mp;
    case 8: return &f->cortante_ultimo_Kp[0];
    default: return NULL;
    }
}

// Same unit kinds as the per-rib block, but with this table's column numbers, so
// dgflexal_tipo_unidad cannot be used in its place.
static uint16_t unidad_forjado(int16_t col) { return col == 6 || col == 7 ? 66 : col == 8 ? 64 : 65; }

static const char *celda_forjado(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (lin < 0 || (uint32_t)lin >= filas(s_f->filas)) return s_celda;
    flexion_negativa_t *f = fila(s_f->filas, (uint32_t)lin);
    switch (col) {
    case 0: snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(s_f->acero, f->indice_diametro[0])); break;
    case 1:
        if (f->indice_diametro[1] != DGFLEXAL_SIN_DIAMETRO)
            snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(s_f->acero, f->indice_diametro[1]));
        break;
    case 2:
        if (f->separacion_mm != 0) snprintf(s_celda, sizeof s_celda, "%u", (unsigned)f->separacion_mm);
        break;
    default: {
        // Serving this cell can change the working row: a second shear value that is missing takes
        // the first one. It has no column of its own, so the user could not see or fill it, and
        // the completeness check would still count it as 0.
        if (col == 8 && f->cortante_ultimo_Kp[0] != 0.0 && f->cortante_ultimo_Kp[1] <= TOLERANCIA)
            f->cortante_ultimo_Kp[1] = f->cortante_ultimo_Kp[0];
        const double *v = campo_forjado(f, col);
        if (v != NULL) return texto_valor(*v, unidad_forjado(col));
        break;
    }
    }
    return s_celda;
}

// Declared early because redibuja_forjado has to pass both callbacks to the list again.
static void *dato_celda(int16_t, int16_t lin, int16_t col);
static void cambio_celda(int16_t, int16_t lin, int16_t col, void *dato);

// The line count is given to the list again before redrawing, since rows may have been added or
// deleted.
static void redibuja_forjado(void)
{
    if (s_f == NULL || s_f->dlg == NULL) return;
    qitem l = dlg_GetItem(s_f->dlg, IT_LISTA);
    li_DefineLineas(l, (int16_t)filas(s_f->filas), dato_celda, cambio_celda);
    dlg_RedibujaItem(s_f->dlg, l);
}

// The row after a re-sort: the first with the same diameters and spacing.
static int16_t sigue_fila(const flexion_negativa_t *f)
{
    for (uint32_t i = 0; i < filas(s_f->filas); i++) {
        const flexion_negativa_t *g = fila(s_f->filas, i);
        if (g->indice_diametro[0] == f->indice_diametro[0] && g->indice_diametro[1] == f->indice_diametro[1] &&
            g->separacion_mm == f->separacion_mm)
            return (int16_t)i;
    }
    return 0;
}

// Adding needs only an editable table; deleting and copying also need at least one row. Must run
// again after each change in the number of rows.
static void botones_forjado(void)
{
    if (s_f == NULL || s_f->dlg == NULL) return;
    dlg_MuestraItems(s_f->dlg, IT_MAS, IT_MAS, s_f->editable);
    dlg_MuestraItems(s_f->dlg, IT_MENOS, IT_COPIA, s_f->editable && filas(s_f->filas) > 0);
}

static void refuse_duplicado(void) { di_DlogInfo("#1632#"); }

// Columns 0 and 1 are refused here because diameters are chosen in the pop-ups. A new spacing can
// move the row; the other values do not enter the steel area, so they are stored without sorting
// again.
static void edita_forjado(int16_t lin, int16_t col, const char *texto)
{
    if (!s_f->editable || lin < 0 || (uint32_t)lin >= filas(s_f->filas) || col < 2) return;
    flexion_negativa_t *f = fila(s_f->filas, (uint32_t)lin);
    double v = 0.0;
    if (!lee_numero(texto, &v)) return;
    if (col == 2) {
        // The range also guarantees that the conversion to uint16_t below fits. It drops any
        // fraction: 149.9 is stored as 149.
        if (!(v >= 50.0 && v <= 2000.0)) return;
        const uint16_t antes = f->separacion_mm;
        // The new spacing is stored before the test because the duplicate check reads the table
        // itself; a refusal puts the old one back.
        f->separacion_mm = (uint16_t)v;
        if (dgflexal_hay_duplicados(s_f->filas, s_f->acero)) {
            refuse_duplicado();
            f->separacion_mm = antes;
            return;
        }
        dgflexal_ordena_forjado(s_f->filas, s_f->acero);
        redibuja_forjado();
        // f still points to the edited row after the sort, and its diameters and spacing give the
        // new line for the cursor.
        vuelve_a_celda(sigue_fila(f), 2);
        return;
    }
    const double max = col == 6 || col == 7 ? 999999999.0 : 9999999.0;
    if (!(v >= 1.0 && v <= max)) {
        di_DlogInfo("#1634#");
        vuelve_a_celda(lin, col);
        return;
    }
    const double interno = conv_convierte(0, unidad_forjado(col), v);
    *campo_forjado(f, col) = interno;
    // Both shear values follow the single column, which keeps the row complete for
    // dgflexal_forjado_incompleto.
    if (col == 8) f->cortante_ultimo_Kp[1] = interno;
}

void dgflexal_elige_diametro(int16_t lin, int16_t col, int16_t entrada)
{
    if (s_f == NULL || !s_f->editable || lin < 0 || (uint32_t)lin >= filas(s_f->filas) || (col != 0 && col != 1) ||
        entrada < 0)
        return;
    const serie_diametros_t *s = serie(s_f->acero);
    // With 8 diameters, entries 0 to 7 are the bars themselves and entry 8, the "NO" of the second
    // pop-up, is stored as DGFLEXAL_SIN_DIAMETRO.
    const uint16_t n = s != NULL ? s->numDiams : 0;
    flexion_negativa_t *f = fila(s_f->filas, (uint32_t)lin);
    const uint16_t antes = f->indice_diametro[col];
    uint16_t nuevo = (uint16_t)entrada;
    if (entrada >= n) {
        if (col == 0) return;   // the first bar always exists
        nuevo = DGFLEXAL_SIN_DIAMETRO;
    }
    // Stored on trial like the spacing in edita_forjado. Rows with spacing 0 are skipped by the
    // duplicate check, so an unfinished row can take any bar of the series.
    f->indice_diametro[col] = nuevo;
    if (dgflexal_hay_duplicados(s_f->filas, s_f->acero)) {
        refuse_duplicado();
        f->indice_diametro[col] = antes;
    } else dgflexal_ordena_forjado(s_f->filas, s_f->acero);
    // Runs after a refusal too, so the list shows the restored diameter and the cursor returns to
    // the same row.
    redibuja_forjado();
    vuelve_a_celda(sigue_fila(f), col);
    info_forjado();
}

// The diameter pop-ups: the steel's diameters, the second with "NO" after them.
static void llena_diametros(qdlog dlg, int16_t id, BOOL conNo, uint16_t seleccion)
{
    const serie_diametros_t *s = serie(s_f->acero);
    const int16_t n = (int16_t)(s != NULL ? s->numDiams : 0);
    const int16_t total = (int16_t)(n + (conNo ? 1 : 0));
    // The menu is created with at least one option, and a series without diameters gets a single
    // blank entry.
    qmenu m = mnu_CreaMenu(total > 0 ? total : 1);
    for (int16_t i = 0; i < n; i++) mnu_SetOpcion(m, i, s->diam[i].nombre != NULL ? s->diam[i].nombre : "", 1);
    if (conNo) mnu_SetOpcion(m, n, "NO", 1);
    if (total == 0) mnu_SetOpcion(m, 0, "", 1);
    mnu_IniciaMenu(m, 8, 10, 0);
    pop_AsignaMenu(dlg, dlg_GetItem(dlg, id), m);
    // DGFLEXAL_SIN_DIAMETRO is never below n, so a missing second bar selects "NO", which sits at
    // position n. The first pop-up has no such entry and falls back to position 0.
    pop_SetSeleccion(dlg, id, (int16_t)(seleccion < n ? seleccion : conNo ? n : 0));
}

// Row over which the diameter pop-up was opened, -1 for none. The pop-up's event brings only the
// item, so the row has to be remembered here.
static int16_t s_lin_popup = -1;

// On a diameter column it fills the matching pop-up and opens it over the cell; the choice arrives
// later through dgflexal_item. On any other column it only moves the cursor one cell to the right.
void dgflexal_doble_clic(int16_t lin, int16_t col)
{
    if (s_f == NULL || !s_f->editable || lin < 0 || (uint32_t)lin >= filas(s_f->filas)) return;
    if (col == 0 || col == 1) {
        if (s_f->dlg == NULL) return;
        const flexion_negativa_t *f = fila(s_f->filas, (uint32_t)lin);
        const int16_t id = col == 0 ? IT_DIAM_1 : IT_DIAM_2;
        llena_diametros(s_f->dlg, id, col == 1, f->indice_diametro[col]);
        qitem p = dlg_GetItem(s_f->dlg, id);
        qlista q = li_Lista(dlg_GetItem(s_f->dlg, IT_LISTA));
        rect16_t r;
        // The pop-up is moved to the cell's corner before it is shown, as one item serves all the
        // rows.
        li_RectCeldaDlg(q, lin, col, &r);
        dlg_ColocaItem(p, r.left, r.top);
        s_lin_popup = lin;
        dlg_MuestraItem(s_f->dlg, p);
        return;
    }
    vuelve_a_celda(lin, (int16_t)(col + 1));
    info_forjado();
}

static void doble_clic(qdlog, qitem, int16_t lin, int16_t col) { dgflexal_doble_clic(lin, col); }

static void boton_forjado(int16_t id)
{
    if (!s_f->editable) return;
    qitem l = s_f->dlg != NULL ? dlg_GetItem(s_f->dlg, IT_LISTA) : NULL;
    // Without an open dialog the current line is -1, which makes deleting and copying return
    // without effect.
    const int16_t actual = l != NULL ? h_LineaEdListaItem(l) : -1;
    switch (id) {
    case IT_MAS: {
        flexion_negativa_t *f = alveopla_crea_flexion_negativa();
        f->indice_diametro[0] = 0;
        f->indice_diametro[1] = DGFLEXAL_SIN_DIAMETRO;
        arr_AnyadirPuntero(s_f->filas, f);
        dgflexal_ordena_forjado(s_f->filas, s_f->acero);
        redibuja_forjado();
        // A row without spacing sorts last, and the stable sort puts it after the earlier
        // unfinished ones, so the last line is the new row.
        vuelve_a_celda((int16_t)(filas(s_f->filas) - 1), 0);
        break;
    }
    case IT_MENOS:
        if (actual < 0 || (uint32_t)actual >= filas(s_f->filas)) return;
        // The row is released while its index still leads to it; after arr_BorrarPuntero the same
        // index would mean another row or none.
        alveopla_libera_flexion_negativa(fila(s_f->filas, (uint32_t)actual));
        arr_BorrarPuntero(s_f->filas, (uint32_t)actual);
        redibuja_forjado();
        if (filas(s_f->filas) > 0) vuelve_a_celda(0, 0);
        break;
    case IT_COPIA: {
        if (actual < 0 || (uint32_t)actual >= filas(s_f->filas)) return;
        flexion_negativa_t *c = alveopla_copia_flexion_negativa(fila(s_f->filas, (uint32_t)actual));
        arr_AnyadirPuntero(s_f->filas, c);
        dgflexal_ordena_forjado(s_f->filas, s_f->acero);
        redibuja_forjado();
        vuelve_a_celda(sigue_fila(c), 0);
        break;
    }
    default: return;
    }
    // Reached only when the table has changed: the returns above skip it when there is no valid
    // current row.
    botones_forjado();
    info_forjado();
}

/* ---------------------------------------------------------------- list callbacks */

const char *dgflexal_celda(int16_t lin, int16_t col)
{
    if (s_f != NULL) return celda_forjado(lin, col);
    if (s_n != NULL) return celda_nervio(lin, col);
    s_celda[0] = '\0';
    return s_celda;
}

void dgflexal_edita_celda(int16_t lin, int16_t col, const char *texto)
{
    if (s_f != NULL) edita_forjado(lin, col, texto);
    else if (s_n != NULL) edita_nervio(lin, col, texto);
}

static void *dato_celda(int16_t, int16_t lin, int16_t col) { return (void *)dgflexal_celda(lin, col); }
static void cambio_celda(int16_t, int16_t lin, int16_t col, void *dato)
{
    dgflexal_edita_celda(lin, col, (const char *)dato);
}

// Common handler of all the items in both dialogs; it tells them apart by comparing dlg with the
// two records and returns 1 in every case.
int16_t dgflexal_item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (s_f != NULL && dlg == s_f->dlg) {
        if (id == IT_LISTA) info_forjado();
        else if (id >= IT_MAS && id <= IT_COPIA) boton_forjado(id);
        else if (id == IT_DIAM_1 || id == IT_DIAM_2) {
            // The selection is read first, then the pop-up is hidden, and only then is the
            // diameter applied, since that redraws the list and may show a message.
            const int16_t s = pop_GetSeleccion(dlg, id);
            dlg_OcultaItem(dlg, it);
            if (s_lin_popup >= 0) dgflexal_elige_diametro(s_lin_popup, id == IT_DIAM_1 ? 0 : 1, s);
            // Cleared so that a further event from a pop-up that was not opened by a double click
            // changes nothing.
            s_lin_popup = -1;
        }
    } else if (s_n != NULL && dlg == s_n->dlg && id == IT_LISTA)
        info_nervio();
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void titulos(qitem l, int16_t primera, const char *formato, const char *formato8, const char *formato9)
{
    char t[LI_MAX_TEXTO + 1];
    for (int16_t c = 1; c <= 9; c++) {
        dgflexal_titulo(c, c == 8 ? formato8 : c == 9 ? formato9 : formato, t, sizeof t);
        li_SetTituloColumna(l, (int16_t)(primera + c - 1), t);
    }
}

// Returns NULL when the dialog cannot be read; the callers must then release the record they have
// just created.
static qdlog carga(int16_t numero)
{
    qdlog dlg = res_LeeDialogo(DGFLEXAL_RECURSOS, numero, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgflexal_item);
    return dlg;
}

// Releases the working rows together with the record. Rows handed to the caller must have been
// taken out of filas before, as dgflexal_termina does.
static void libera_nervio(void)
{
    if (s_n == NULL) return;
    arr_DestruirPunteros(s_n->filas, [](void *p) { alveopla_libera_tipo_nervio((tipo_nervio_t *)p); });
    mem_free(s_n);
    s_n = NULL;
}

static void libera_forjado(void)
{
    if (s_f == NULL) return;
    arr_DestruirPunteros(s_f->filas, [](void *p) { alveopla_libera_flexion_negativa((flexion_negativa_t *)p); });
    mem_free(s_f);
    s_f = NULL;
}

// A NULL table becomes an empty array, so the working copy is always an array that can be edited
// and handed over.
static array_t *copia_tipos(const array_t *a)
{
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < filas(a); i++) arr_AnyadirPuntero(c, alveopla_copia_tipo_nervio(tipo(a, i)));
    return c;
}

static array_t *copia_forjado(const array_t *a)
{
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < filas(a); i++) arr_AnyadirPuntero(c, alveopla_copia_flexion_negativa(fila(a, i)));
    return c;
}

// Builds the record first and the list afterwards, because the callbacks read their rows from s_n.
// On failure the record is released and the caller's table remains untouched.
qdlog dgflexal_prepara_nervio(array_t **tipos_placas, BOOL editable, int16_t modo, BOOL *independientes)
{
    ASERTO_PUNTERO(tipos_placas);
    if (tipos_placas == NULL) return NULL;
    libera_nervio();
    s_n = (datos_nervio_t *)mem_calloc(1, sizeof(datos_nervio_t));
    s_n->destino = tipos_placas;
    s_n->independientes_destino = independientes;
    s_n->filas = copia_tipos(*tipos_placas);
    s_n->editable = editable;
    // Any modo other than DGFLEXAL_POSITIVA is taken as negative, so the later tests have just two
    // cases.
    s_n->modo = modo == DGFLEXAL_POSITIVA ? DGFLEXAL_POSITIVA : DGFLEXAL_NEGATIVA;
    s_n->independientes = independientes != NULL ? *independientes : FALSO;
    qdlog dlg = carga(s_n->modo == DGFLEXAL_POSITIVA ? DGFLEXAL_DIALOGO_POSITIVA : DGFLEXAL_DIALOGO_NEGATIVA);
    if (dlg == NULL) {
        libera_nervio();
        return NULL;
    }
    s_n->dlg = dlg;
    qitem l = dlg_GetItem(dlg, IT_LISTA);
    titulos(l, 1, "%s (%s)", "%s Md>Mg (%s)", "%s Md<Mg (%s)");
    for (int16_t c = 0; c <= 9; c++) li_SetEstadoColumna(l, c, editable ? 1 : 0);
    li_DefineLineas(l, (int16_t)filas(s_n->filas), dato_celda, cambio_celda);
    dlg_MuestraItems(dlg, IT_DERIVADOS, IT_DERIVADOS, s_n->modo == DGFLEXAL_POSITIVA && !s_n->independientes);
    info_nervio();
    return dlg;
}

qdlog dgflexal_prepara_forjado(array_t **flexiones_negativas, uint16_t indice_acero, BOOL editable)
{
    ASERTO_PUNTERO(flexiones_negativas);
    if (flexiones_negativas == NULL) return NULL;
    libera_forjado();
    s_f = (datos_forjado_t *)mem_calloc(1, sizeof(datos_forjado_t));
    s_f->destino = flexiones_negativas;
    s_f->filas = copia_forjado(*flexiones_negativas);
    s_f->acero = indice_acero;
    s_f->editable = editable;
    // Sorted before the list is defined, so the order kept during editing already holds when the
    // dialog opens.
    dgflexal_ordena_forjado(s_f->filas, s_f->acero);
    qdlog dlg = carga(DGFLEXAL_DIALOGO_FORJADO);
    if (dlg == NULL) {
        libera_forjado();
        return NULL;
    }
    s_f->dlg = dlg;
    qitem l = dlg_GetItem(dlg, IT_LISTA);
    // Indexed by list column: two diameters, the spacing and six values. The spacing title carries
    // a fixed mm, while the values show the current unit per metre.
    static const uint16_t MENSAJES[9] = {1626, 1627, 1628, 1629, 1630, 1618, 1619, 1620, 1622};
    char t[LI_MAX_TEXTO + 1];
    for (int16_t c = 0; c <= 8; c++) {
        if (c <= 1) snprintf(t, sizeof t, "%s", texto_unidir(MENSAJES[c]));
        else if (c == 2) snprintf(t, sizeof t, "%s (mm)", texto_unidir(MENSAJES[c]));
        else snprintf(t, sizeof t, "%s (%s / m)", texto_unidir(MENSAJES[c]), conv_texto_unidad(unidad_forjado(c)));
        li_SetTituloColumna(l, c, t);
        // The diameter columns cannot be typed into even in an editable table; a double click
        // opens their pop-ups.
        li_SetEstadoColumna(l, c, editable && c >= 2 ? 1 : 0);
    }
    li_DefineLineas(l, (int16_t)filas(s_f->filas), dato_celda, cambio_celda);
    li_SetFuncDobleClic(l, doble_clic);
    dlg_MuestraItems(dlg, IT_DIAM_1, IT_DIAM_2, FALSO);
    botones_forjado();
    info_forjado();
    return dlg;
}

// Cancelling closes without a question, and so does accepting a read-only table. An incomplete
// table only asks for confirmation: answering yes accepts it with its gaps.
int16_t dgflexal_fin(qdlog dlg, int16_t resultado)
{
    if (resultado != 1) return 1;
    if (s_f != NULL && dlg == s_f->dlg) {
        if (s_f->editable && dgflexal_forjado_incompleto(s_f->filas) && !di_DlogSiNo("#1603#")) return 0;
        return 1;
    }
    if (s_n != NULL && dlg == s_n->dlg && s_n->editable && dgflexal_nervio_incompleto(s_n->filas, s_n->modo) &&
        !di_DlogSiNo(s_n->modo == DGFLEXAL_POSITIVA ? "#1601#" : "#1602#"))
        return 0;
    return 1;
}

// Closes the dialog that dlg belongs to and releases its record. With dlg NULL it takes whichever
// record is open, the floor one first, and closes only one per call.
void dgflexal_termina(qdlog dlg, BOOL aceptado)
{
    if (s_f != NULL && (dlg == s_f->dlg || dlg == NULL)) {
        if (aceptado) {
            // The caller's old rows are released before the pointer to them is overwritten; after
            // this, pointers the caller kept to those rows are no longer valid.
            if (*s_f->destino != NULL)
                arr_DestruirPunteros(*s_f->destino, [](void *p) { alveopla_libera_flexion_negativa((flexion_negativa_t *)p); });
            *s_f->destino = s_f->filas;
            s_f->filas = arr_CrearPunteros();
        }
        if (s_f->dlg != NULL) dlg_LiberaDlog(s_f->dlg);
        libera_forjado();
        return;
    }
    if (s_n != NULL && (dlg == s_n->dlg || dlg == NULL)) {
        if (aceptado) {
            if (*s_n->destino != NULL)
                arr_DestruirPunteros(*s_n->destino, [](void *p) { alveopla_libera_tipo_nervio((tipo_nervio_t *)p); });
            *s_n->destino = s_n->filas;
            // An empty array replaces the rows now owned by the caller, so libera_nervio below
            // does not destroy them. The floor branch does the same.
            s_n->filas = arr_CrearPunteros();
            if (s_n->independientes_destino != NULL) *s_n->independientes_destino = s_n->independientes;
        }
        if (s_n->dlg != NULL) dlg_LiberaDlog(s_n->dlg);
        libera_nervio();
    }
}

// Gives -1 for both when no dialog or list is open.
void dgflexal_celda_actual(int16_t *lin, int16_t *col)
{
    qitem l = lista_abierta();
    qlista q = l != NULL ? li_Lista(l) : NULL;
    *lin = q != NULL ? q->edlin : -1;
    *col = q != NULL ? q->edcol : -1;
}

void dgflexal_pon_celda_actual(int16_t lin, int16_t col) { vuelve_a_celda(lin, col); }

// The array still belongs to the dialog's record and must not be kept after dgflexal_termina.
const array_t *dgflexal_filas(void) { return s_f != NULL ? s_f->filas : s_n != NULL ? s_n->filas : NULL; }
BOOL dgflexal_independientes(void) { return s_n != NULL && s_n->independientes; }

// Runs a prepared dialog and closes it in every case, so no record stays open afterwards. A NULL
// dialog counts as cancelled; the prepare functions have then already released their record.
static int16_t ejecuta(qdlog dlg)
{
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlogFuncSinCentrar(dlg, dgflexal_fin) == 1 ? 1 : 0;
    dgflexal_termina(dlg, r == 1);
    return r;
}

int16_t dgflexal_nervio(array_t **tipos_placas, BOOL editable, int16_t modo, BOOL *independientes)
{
    return ejecuta(dgflexal_prepara_nervio(tipos_placas, editable, modo, independientes));
}

int16_t dgflexal_negativa_forjado(array_t **flexiones_negativas, uint16_t indice_acero, BOOL editable)
{
    return ejecuta(dgflexal_prepara_forjado(flexiones_negativas, indice_acero, editable));
}
