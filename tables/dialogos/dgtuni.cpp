// dgtuni.cpp - the editor of the job's one-way slab table (dgtuni.h).
#define MODULO_FUENTE "dgtuni (TABLAARM)"

#include "dgtuni.h"

#include <climits>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "dgt.h"
#include "dgtlista.h"
#include "dlginfo.h"
#include "listaitm.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"

// Edits the one-way slab table line by line in a list. dgtuni_edita describes the dialog to the
// shared list editor in m_editor: item numbers, texts, line size and the callbacks below. The list
// then reads cells through dgtuni_celda and writes them through dgtuni_cambia_celda, both working
// on the table that dgtlista_tabla returns for m_editor. dgtuni_valida is handed over as the check
// on the whole table. Depths are stored in metres and shown in millimetres, and diameters are
// stored as indices.
#define LI_LINEAS 7
// Positions in s_textos, not message numbers: TXT(T_CANTOS) asks for entry 4, text 823. The two
// lists must keep the same order.
enum { T_GUARDAR, T_SIN_LINEAS, T_CABECERA, T_IGUALES, T_CANTOS, T_SIN_BARRAS, T_CANTO_FUERA, T_SIN_ANTERIOR };
static const uint16_t s_textos[] = {369, 370, 371, 822, 823, 824, 1058, 1498};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// Stands for "no maximum depth", in metres. A typed 9999 mm is stored as 9.999 and so also reads
// back as dashes.
#define SIN_LIMITE 9.999

static BOOL m_modificada = FALSO;
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
static dgtlista_t m_editor;

// The guard shared by the cell functions: a line outside the table gives NULL, and the callers
// then do nothing. The pointer goes into the table's own array, so do not keep it while lines are
// added or deleted.
static tab_ent_reti_t *linea(int16_t i)
{
    tabla_armado_t *t = dgtlista_tabla(&m_editor);
    ASERTO(t != NULL && i >= 0 && i < t->numEntradas);
    return t != NULL && i >= 0 && i < t->numEntradas ? &t->lista.reti[i] : NULL;
}

// One buffer for all cells: the text returned by dgtuni_celda lasts until its next call.
static char s_celda[100];

const char *dgtuni_celda(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    const tab_ent_reti_t *e = linea(lin);
    if (e == NULL) return s_celda;
    // Columns 1-2, 3-4 and 5-6 are the count and diameter of the base, first and second
    // reinforcement. For columns 0, 7 and 8 the pointer is set but not used.
    const tab_barras_t *p = col <= 2 ? &e->base : col <= 4 ? &e->ref1 : &e->ref2;
    if (col == 0) {
        snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
    } else if (col >= 1 && col <= 6 && p->numBarras != 0) {
        // Odd columns hold counts, even ones diameters. Both stay blank when the count is 0, so a
        // part without bars shows no diameter.
        if (col % 2 == 1) snprintf(s_celda, sizeof s_celda, "%d", p->numBarras);
        else snprintf(s_celda, sizeof s_celda, "%s",
                      dgtcomun_nombre_diametro(m_editor.datosRes, m_editor.tipo, p->indDiam, USHRT_MAX));
    } else if (col == 7) {
        // A minimum of exactly 0 means no lower limit. Other depths are rounded to whole
        // millimetres: 0.25 shows as 250.
        if (e->cantoMin == 0.0) snprintf(s_celda, sizeof s_celda, "----");
        else snprintf(s_celda, sizeof s_celda, "%.0lf", floor(e->cantoMin * 1000 + 0.5));
    } else if (col == 8) {
        if (e->cantoMax >= SIN_LIMITE) snprintf(s_celda, sizeof s_celda, "----");
        else snprintf(s_celda, sizeof s_celda, "%.0lf", floor(e->cantoMax * 1000 + 0.5));
    }
    return s_celda;
}

static void *celda_cb(int16_t, int16_t lin, int16_t col) { return (void *)dgtuni_celda(lin, col); }

static void redibuja(int16_t lin, int16_t col)
{
    // Without a dialog there is nothing to redraw, and the change to the table still stands.
    if (m_editor.dlg != NULL) li_RedibujaCelda(dlg_GetItem(m_editor.dlg, LI_LINEAS), lin, col);
}

// Refused input returns without touching the line. Keeps the rule that a part with count 0 has
// diameter 0, so the count and the diameter change together here.
void dgtuni_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    tab_ent_reti_t *e = linea(lin);
    if (e == NULL) return;
    int n = 0;
    double v = 0;
    if (col == 1 || col == 3 || col == 5) {
        if (texto == NULL || sscanf(texto, "%d", &n) != 1 || n > UCHAR_MAX) return;   // a byte: never wrapped
        tab_barras_t *p = col == 1 ? &e->base : col == 3 ? &e->ref1 : &e->ref2;
        const BOOL antes = p->numBarras != 0;
        if (col == 1) {
            // The base count cannot be typed back to 0; the reinforcements can.
            if (n <= 0) return;
            if (!antes) {
                ASERTO(p->indDiam == 0);
                // Bars that appear for the first time need a valid diameter at once, so they take
                // the table's first one. The diameter column is then redrawn because it was blank.
                p->indDiam = dgtlista_primer_diametro(&m_editor);
                redibuja(lin, 2);
            }
        } else {
            if (n < 0) return;
            if (!antes) p->indDiam = dgtlista_primer_diametro(&m_editor);
            if (n == 0) p->indDiam = 0;
            // The neighbouring diameter cell changes unless there were bars before and there still
            // are. Going from 2 to 3 leaves it alone; 0 to 2 fills it and 2 to 0 blanks it.
            if (!(antes && n != 0)) redibuja(lin, (int16_t)(col + 1));
        }
        p->numBarras = (uint8_t)n;
        m_modificada = CIERTO;
    } else if (col == 7) {
        // Text that is not a number, such as the dashes shown for no limit, clears the minimum.
        if (texto == NULL || sscanf(texto, "%lf", &v) != 1) {
            e->cantoMin = 0.0;
            m_modificada = CIERTO;
        } else if (v < 0 || v >= 10000) {
            // Out of range gives a message, while a minimum not below the maximum is dropped
            // silently by the next test.
            di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 10000.0);
        } else if (v / 1000 < e->cantoMax) {
            e->cantoMin = v / 1000;
            m_modificada = CIERTO;
        }
    } else if (col == 8) {
        const BOOL numero = texto != NULL && sscanf(texto, "%lf", &v) == 1;
        if (numero && (v < 0 || v >= 10000)) {
            // Here both 0 and text without a number mean no maximum, so the range error is tested
            // first and applies to real numbers alone.
            di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 10000.0);
        } else if (!numero || v == 0) {
            e->cantoMax = SIN_LIMITE;
            m_modificada = CIERTO;
        } else if (v / 1000 > e->cantoMin) {
            e->cantoMax = v / 1000;
            m_modificada = CIERTO;
        }
    }
}

static void cambia_cb(int16_t, int16_t lin, int16_t col, void *dato) { dgtuni_cambia_celda(lin, col, (const char *)dato); }

static void doble_clic(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    tab_ent_reti_t *e = linea(lin);
    if (e == NULL || (col != 2 && col != 4 && col != 6)) return;
    tab_barras_t *p = col == 2 ? &e->base : col == 4 ? &e->ref1 : &e->ref2;
    // The address of the stored index is passed so that the choice can be written straight into
    // the line.
    dgtlista_elige_diametro(&m_editor, dlg, lista, p->numBarras, &p->indDiam);
}

// Identical lines: the one-way order says so when every count and diameter
// is the same and both depths agree within its tolerance (the areas of equal
// bars are equal).
#define TOLERANCIA 1e-12

// The bar counts and diameters of a line, in the order of the one-way sort.
static void barras_de(const tab_ent_reti_t &e, int v[6])
{
    const tab_barras_t p[3] = {e.base, e.ref1, e.ref2};
    for (int k = 0; k < 3; k++) {
        v[2 * k] = p[k].numBarras;
        v[2 * k + 1] = p[k].indDiam;
    }
}

BOOL dgtuni_primer_par_igual(const datosRes_t *datosRes, int16_t tipo, const tabla_armado_t *t, uint16_t *pi,
                             uint16_t *pj)
{
    const uint16_t n = t->numEntradas;
    const tab_ent_reti_t *l = t->lista.reti;
    // Exact comparison of the six integers, count before diameter, from base to second
    // reinforcement. It groups lines that can be equal at all.
    auto barras = [&](uint16_t a, uint16_t b) {   // <0, 0, >0
        int va[6], vb[6];
        barras_de(l[a], va);
        barras_de(l[b], vb);
        for (int k = 0; k < 6; k++)
            if (va[k] != vb[k]) return va[k] < vb[k] ? -1 : 1;
        return 0;
    };
    // Minimum depths in chains of steps below the tolerance, one number a
    // chain within each set of bars (a NaN alone): two lines of different
    // chains are never equal.
    std::vector<uint16_t> orden(n);
    for (uint16_t i = 0; i < n; i++) orden[i] = i;
    std::sort(orden.begin(), orden.end(), [&](uint16_t a, uint16_t b) {
        const int o = barras(a, b);
        return o != 0 ? o < 0 : dgtcomun_menor_real(l[a].cantoMin, l[b].cantoMin);
    });
    // Example: with the same bars, minimum depths 0.2, 0.2 + 0.8e-12 and 0.2 + 1.6e-12 form one
    // chain, though the first and last differ by more than the tolerance. Sharing a chain is
    // therefore necessary for equality but not sufficient; igual decides.
    std::vector<uint32_t> cadena(n);
    uint32_t k = 0;
    for (uint16_t q = 0; q < n; q++) {
        const BOOL sigue = q > 0 && barras(orden[q - 1], orden[q]) == 0 &&
                           std::fabs(l[orden[q]].cantoMin - l[orden[q - 1]].cantoMin) < TOLERANCIA;
        // A new number starts when the bars change or the step from the previous depth reaches the
        // tolerance. A NaN fails the comparison and so starts its own.
        if (q > 0 && !sigue) k++;
        cadena[orden[q]] = k;
    }
    // Sorting by chain number and then by exact maximum keeps the order transitive, which a
    // comparison within a tolerance would not be.
    auto menor = [&](uint16_t a, uint16_t b) {
        if (cadena[a] != cadena[b]) return cadena[a] < cadena[b];
        return dgtcomun_menor_real(l[a].cantoMax, l[b].cantoMax);
    };
    auto cerca = [&](uint16_t a, uint16_t b) {
        // Deliberately wider than the tolerance, 1e-9 against 1e-12: it marks candidates, and the
        // real comparison in igual has the last word.
        return cadena[a] == cadena[b] && std::fabs(l[a].cantoMax - l[b].cantoMax) < 1000 * TOLERANCIA;
    };
    auto igual = [&](uint16_t a, uint16_t b) { return dgt_compara_entradas(datosRes, tipo, t, &l[a], &l[b]) == 0; };
    return dgtcomun_primer_par_igual(n, menor, cerca, igual, pi, pj);
}

BOOL dgtuni_valida(void)
{
    tabla_armado_t *t = dgtlista_tabla(&m_editor);
    if (t == NULL) return FALSO;
    uint16_t pi, pj;
    // Searched once before the loop. With no pair pi is USHRT_MAX, which no line index reaches, so
    // the test at the end of the loop stays false.
    dgtuni_primer_par_igual(m_editor.datosRes, m_editor.tipo, t, &pi, &pj);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_reti_t &e = t->lista.reti[i];
        if (e.base.numBarras == 0 && e.ref1.numBarras == 0 && e.ref2.numBarras == 0) {
            di_DlogError(TXT(T_SIN_BARRAS), 0, i + 1);
            return FALSO;
        }
        // Parts must be filled in order: a second reinforcement needs a first, and a first needs a
        // base.
        if ((e.ref1.numBarras != 0 && e.base.numBarras == 0) || (e.ref2.numBarras != 0 && e.ref1.numBarras == 0)) {
            di_DlogError(TXT(T_SIN_ANTERIOR), 0, i + 1);
            return FALSO;
        }
        if (e.cantoMin > e.cantoMax) {
            di_DlogError(TXT(T_CANTOS), 0, i + 1);
            return FALSO;
        }
        // Tested last, so a line's own errors are reported before its duplicate. Messages count
        // lines from 1: pair 0 and 3 is reported as 1 and 4.
        if (pi == i) {
            di_DlogError(TXT(T_IGUALES), 0, i + 1, pj + 1);
            return FALSO;
        }
    }
    return CIERTO;
}

static void linea_nueva(void *l)
{
    tab_ent_reti_t *e = (tab_ent_reti_t *)l;
    *e = tab_ent_reti_t{};
    // A new line has no bars, so dgtuni_valida refuses it until a count is typed.
    e->cantoMax = SIN_LIMITE;
}

// Lists the diameter indices a line really uses, at most three and possibly repeated. Parts with
// count 0 are skipped because their stored 0 is not a choice of diameter.
static int usa(const void *l, uint16_t d[3])
{
    const tab_ent_reti_t *e = (const tab_ent_reti_t *)l;
    int n = 0;
    for (const tab_barras_t &p : {e->base, e->ref1, e->ref2})
        if (p.numBarras != 0) d[n++] = p.indDiam;
    return n;
}

int16_t dgtuni_item(qdlog dlg, qitem it, qevt) { return dgtlista_item(&m_editor, dlg, it); }

int16_t dgtuni_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo)
{
    ASERTO(tipo == TABLA_UNIDIRECCIONAL_SUP);
    if (tipo != TABLA_UNIDIRECCIONAL_SUP || datosRes == NULL) return 0;
    // Starts from an empty descriptor so that nothing from an earlier run remains in it.
    m_editor = dgtlista_t{};
    m_editor.recursos = DGTUNI_RECURSOS;
    m_editor.dialogo = DGTUNI_DIALOGO;
    m_editor.textos = s_textos;
    m_editor.numTextos = (uint16_t)(sizeof s_textos / sizeof s_textos[0]);
    m_editor.tSinLineas = T_SIN_LINEAS;
    m_editor.tGuardar = T_GUARDAR;
    m_editor.tCabecera = T_CABECERA;
    m_editor.idLista = LI_LINEAS;
    m_editor.idMas = 8;
    m_editor.idMenos = 9;
    m_editor.idCopia = 10;
    m_editor.idPopup = 11;
    m_editor.idDiametros = 12;
    m_editor.ordenaAlAbrir = CIERTO;
    m_editor.validaSiempre = CIERTO;
    m_editor.copiaAlFinal = FALSO;
    m_editor.tamLinea = sizeof(tab_ent_reti_t);
    m_editor.celda = celda_cb;
    m_editor.cambia = cambia_cb;
    m_editor.dobleClic = doble_clic;
    m_editor.valida = dgtuni_valida;
    m_editor.linea_nueva = linea_nueva;
    m_editor.usa = usa;
    // The editor gets the addresses of these module variables, so the shared code and the cell
    // functions here work on the same flag and the same list of tables.
    m_editor.modificada = &m_modificada;
    m_editor.indTablas = &m_indTablas;
    m_editor.numTablas = &m_numTablas;
    return dgtlista_edita(&m_editor, datosRes, norma, tipo);
}
