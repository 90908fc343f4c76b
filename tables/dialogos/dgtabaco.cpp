// dgtabaco.cpp - the editor of the job's drop-panel tables (dgtabaco.h).
#define MODULO_FUENTE "dgtabaco (TABLAARM)"

#include "dgtabaco.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "convers.h"
#include "dgt.h"
#include "dgtlista.h"
#include "dlginfo.h"
#include "listaitm.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"

// Edits the drop-panel tables of a job by supplying the shared list editor with the parts that
// depend on this kind of line. dgtabaco_edita fills m_editor and hands control to dgtlista_edita;
// the callbacks set there show, change, create and check lines of the table that m_editor
// currently holds. Depths are typed and shown multiplied by 100 with respect to their stored
// value. A line with no bars has diameter 0 and is refused by dgtabaco_valida.
enum { T_CABECERA, T_GUARDAR, T_SIN_LINEAS, T_SIN_BARRAS, T_CANTOS, T_IGUALES, T_CANTO_FUERA };
// In the order of the T_ constants, which index it.
static const uint16_t s_textos[] = {371, 369, 370, 791, 792, 794, 1058};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// Compared exactly when shown, so a line without an upper limit must store this very constant.
#define SIN_LIMITE 9.999

// These three are reached by the editor through pointers; dgtabaco_edita clears m_editor but not
// them.
static BOOL m_modificada = FALSO;
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
static dgtlista_t m_editor;

// NULL when there is no table or the line is out of range, so callers test it.
static tab_ent_abacos_t *linea(int16_t i)
{
    tabla_armado_t *t = dgtlista_tabla(&m_editor);
    ASERTO(t != NULL && i >= 0 && i < t->numEntradas);
    return t != NULL && i >= 0 && i < t->numEntradas ? &t->lista.abacos[i] : NULL;
}

// One buffer for all cells: a text lasts until the next call of dgtabaco_celda.
static char s_celda[100];

const char *dgtabaco_celda(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    const tab_ent_abacos_t *e = linea(lin);
    if (e == NULL) return s_celda;
    // Lines count from 1 on screen. Depths are rounded to whole units: 0.254 becomes 25.4, then
    // 25.9 with the half added, and shows as 25.
    if (col == 0) snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
    else if (col == 1 && e->base.numBarras == 0) snprintf(s_celda, sizeof s_celda, "   ");
    else if (col == 1) snprintf(s_celda, sizeof s_celda, "%d", e->base.numBarras);
    else if (col == 2 && e->base.numBarras == 0) snprintf(s_celda, sizeof s_celda, "   ");
    else if (col == 2)
        snprintf(s_celda, sizeof s_celda, "%s",
                 dgtcomun_nombre_diametro(m_editor.datosRes, m_editor.tipo, e->base.indDiam, USHRT_MAX));
    else if (col == 3 && e->cantoMin == 0.0) snprintf(s_celda, sizeof s_celda, "-----");
    else if (col == 3) snprintf(s_celda, sizeof s_celda, "%.0lf", floor(e->cantoMin * 100 + 0.5));
    else if (col == 4 && e->cantoMax == SIN_LIMITE) snprintf(s_celda, sizeof s_celda, "-----");
    else if (col == 4) snprintf(s_celda, sizeof s_celda, "%.0lf", floor(e->cantoMax * 100 + 0.5));
    return s_celda;
}

static void *celda_cb(int16_t id, int16_t lin, int16_t col)
{
    ASERTO(id == LI_ABACOS);
    return (void *)dgtabaco_celda(lin, col);
}

// Exactly one number in the text.
static BOOL un_numero(const char *texto, double *v)
{
    char resto = 0;
    // The extra character catches anything after the number: "12 " converts one item and is
    // accepted, "12a" converts two and is refused, and an empty text converts none.
    return texto != NULL && sscanf(texto, "%lf %c", v, &resto) == 1;
}

void dgtabaco_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    tab_ent_abacos_t *e = linea(lin);
    double v = 0;
    if (e == NULL || !un_numero(texto, &v)) return;
    if (col == 1) {
        if (v < 0 || v >= UCHAR_MAX + 1) return;   // a byte: never wrapped
        // Drops the fraction, so 3.7 gives 3 bars and 0.5 gives none.
        const int n = (int)v;
        // A line without bars has no diameter of its own, so it gets one as soon as it may have
        // bars.
        if (e->base.numBarras == 0) e->base.indDiam = dgtlista_primer_diametro(&m_editor);
        e->base.numBarras = (uint8_t)n;
        // Also undoes the assignment above when 0 is typed over 0.
        if (n == 0) e->base.indDiam = 0;
        // The diameter cell goes blank or fills in with the count, so it is redrawn too. Without a
        // dialog there is nothing to redraw.
        if (m_editor.dlg != NULL) li_RedibujaCelda(dlg_GetItem(m_editor.dlg, LI_ABACOS), lin, 2);
        m_modificada = CIERTO;
    } else if (col == 3) {
        if (v >= 0 && v < 1000) {
            // 25 typed is stored as 0.25.
            e->cantoMin = v / 100;
            m_modificada = CIERTO;
        } else {
            di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 1000.0);
        }
    } else if (col == 4) {
        // Here 0 means no upper limit, while in column 3 it is an ordinary lower limit.
        if (v == 0) {
            e->cantoMax = SIN_LIMITE;
            m_modificada = CIERTO;
        } else if (v > 0 && v < 1000) {
            e->cantoMax = v / 100;
            m_modificada = CIERTO;
        } else {
            di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 1000.0);
        }
    }
}

static void cambia_cb(int16_t id, int16_t lin, int16_t col, void *dato)
{
    ASERTO(id == LI_ABACOS);
    dgtabaco_cambia_celda(lin, col, (const char *)dato);
}

static void doble_clic(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    tab_ent_abacos_t *e = linea(lin);
    // Only the diameter column reacts to a double click.
    if (e != NULL && col == 2) dgtlista_elige_diametro(&m_editor, dlg, lista, e->base.numBarras, &e->base.indDiam);
}

static double cuantia(const tab_ent_abacos_t &e)
{
    if (e.base.numBarras == 0) return 0.0;
    return e.base.numBarras * dgtcomun_area_diametro(m_editor.datosRes, m_editor.tipo, e.base.indDiam, USHRT_MAX);
}

// Stops at the first faulty line and reports one fault. Steel ratios are worked out beforehand,
// because a repeated line is found by comparing them across the whole table.
BOOL dgtabaco_valida(void)
{
    tabla_armado_t *t = dgtlista_tabla(&m_editor);
    if (t == NULL) return FALSO;
    // Lines of base ratios equal within the precision.
    std::vector<double> c(t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) c[i] = cuantia(t->lista.abacos[i]);
    auto menor = [&](uint16_t a, uint16_t b) { return dgtcomun_menor_real(c[a], c[b]); };
    auto igual = [&](uint16_t a, uint16_t b) { return prec_son_iguales(c[a], c[b]) != FALSO; };
    uint16_t pi, pj;
    dgtcomun_primer_par_igual(t->numEntradas, menor, igual, igual, &pi, &pj);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_abacos_t &e = t->lista.abacos[i];
        // Comes before the test for equal lines: two lines without bars both have ratio 0, and are
        // reported as lacking bars, not as repeated.
        if (e.base.numBarras == 0) {
            di_DlogError(TXT(T_SIN_BARRAS), 0, i + 1);
            return FALSO;
        }
        // Equal limits are refused too: 0.30 to 0.30 fails, while a new line's 0 to 9.999 passes.
        if (e.cantoMin >= e.cantoMax) {
            di_DlogError(TXT(T_CANTOS), 0, i + 1);
            return FALSO;
        }
        if (pi == i) {
            di_DlogError(TXT(T_IGUALES), 0, i + 1, pj + 1);
            return FALSO;
        }
    }
    return CIERTO;
}

static void linea_nueva(void *l)
{
    tab_ent_abacos_t *e = (tab_ent_abacos_t *)l;
    *e = tab_ent_abacos_t{};
    // The other fields are zero, so a new line shows no bars and fails the check until a count is
    // typed.
    e->cantoMax = SIN_LIMITE;
}

static int usa(const void *l, uint16_t d[3])
{
    const tab_ent_abacos_t *e = (const tab_ent_abacos_t *)l;
    // An empty line holds index 0, which must not be taken for a diameter in use.
    if (e->base.numBarras == 0) return 0;
    d[0] = e->base.indDiam;
    return 1;
}

int16_t dgtabaco_item(qdlog dlg, qitem it, qevt) { return dgtlista_item(&m_editor, dlg, it); }

int16_t dgtabaco_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo)
{
    if (tipo != TABLA_ARM_ABACOS_SUP && tipo != TABLA_ARM_ABACOS_INF) {
        ERROR_INTERNO();
        return 0;
    }
    if (datosRes == NULL) return 0;
    // Clears what an earlier run left, so fields not set below are zero or NULL.
    m_editor = dgtlista_t{};
    m_editor.recursos = DGTABACO_RECURSOS;
    m_editor.dialogo = DGTABACO_DIALOGO;
    m_editor.textos = s_textos;
    m_editor.numTextos = (uint16_t)(sizeof s_textos / sizeof s_textos[0]);
    m_editor.tSinLineas = T_SIN_LINEAS;
    m_editor.tGuardar = T_GUARDAR;
    m_editor.tCabecera = T_CABECERA;
    m_editor.idLista = LI_ABACOS;
    m_editor.idMas = 8;
    m_editor.idMenos = 9;
    m_editor.idCopia = 10;
    m_editor.idPopup = 12;
    m_editor.idDiametros = 11;
    m_editor.ordenaAlAbrir = FALSO;
    m_editor.validaSiempre = FALSO;
    // Works with the callbacks below: tamLinea must be the size of the line type that linea_nueva
    // and usa cast to.
    m_editor.copiaAlFinal = CIERTO;
    m_editor.tamLinea = sizeof(tab_ent_abacos_t);
    m_editor.celda = celda_cb;
    m_editor.cambia = cambia_cb;
    m_editor.dobleClic = doble_clic;
    m_editor.valida = dgtabaco_valida;
    m_editor.linea_nueva = linea_nueva;
    m_editor.usa = usa;
    m_editor.modificada = &m_modificada;
    m_editor.indTablas = &m_indTablas;
    m_editor.numTablas = &m_numTablas;
    return dgtlista_edita(&m_editor, datosRes, norma, tipo);
}
