// dgtreti.cpp - the editor of the job's waffle-slab tables (dgtreti.h).
#define MODULO_FUENTE "dgtreti (TABLAARM)"

#include "dgtreti.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "dgdiaut.h"
#include "dgt.h"
#include "dgtgrupos.h"
#include "dgtrelo.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "tabgen.h"

// Edits a job's waffle-slab table, a flat array of lines, as groups of lines that share a base
// reinforcement. m_armBase holds the groups, each with its range of lines from inic up to but not
// including fin, and m_inic and m_fin are the range of the group on show. The helper G keeps
// groups, lines and the two list controls in step, while the functions here supply cell texts,
// cell changes and checks. Changes go straight into the job's table; closing with OK validates,
// sorts and saves a changed table, and any other end puts back the copy made on opening.
enum {
    ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, LI_GRUPOS, LI_LINEAS,
    ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA,
    ID_POPUP_DIAMETROS, ID_DIAMETROS
};
// Positions in s_textos, in the same order: T_CANTO_FUERA is 7 and picks text 1058.
enum { T_LINEAS_IGUALES, T_GRUPOS_IGUALES, T_CANTOS, T_GUARDAR, T_SIN_LINEAS, T_CABECERA, T_SIN_REFUERZO, T_CANTO_FUERA };
static const uint16_t s_textos[] = {617, 613, 616, 369, 370, 371, 619, 1058};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// Stands for no upper limit in cantoMax. Cells work in thousandths of the stored unit, so typing
// 9999 stores 9.999 and the cell then shows dashes.
#define SIN_LIMITE 9.999

static datosRes_t *m_datosRes = NULL;
static int16_t m_tipo = 0;
static int32_t m_norma = 0;
static BOOL m_modificada = FALSO;
// Group ranges are indices into the table's lines, so whatever inserts, deletes or sorts lines
// must also shift or rebuild them.
static dgtreti_grupo_t *m_armBase = NULL;
static uint16_t numArmBase = 0;
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
// Signed, so that -1 can mean that no group is on show; lin 0 then gives index -1, which is not
// below m_fin and is turned away.
static int32_t m_inic = -1, m_fin = -1;
static qdlog m_dlg = NULL;

static tabla_armado_t *tabla(void)
{
    tabla_armado_t **slot = dgtcomun_tabla_tipo(m_datosRes, m_tipo, USHRT_MAX);
    return slot != NULL ? *slot : NULL;
}
// The index counts over the whole table, not within a group. Callers check it against the group's
// range first, since past the assertion it is used as it is.
static tab_ent_reti_t *linea(uint16_t i)
{
    tabla_armado_t *t = tabla();
    ASERTO(t != NULL && i < t->numEntradas);
    return &t->lista.reti[i];
}
static double cuantia(tab_barras_t p)
{
    // A part without bars has no meaningful diameter, so its area is not looked up.
    if (p.numBarras == 0) return 0.0;
    return p.numBarras * dgtcomun_area_diametro(m_datosRes, m_tipo, p.indDiam, USHRT_MAX);
}
// The base is left out: it identifies the group, while this sum tells the lines of a group apart.
static double refuerzo(const tab_ent_reti_t *e) { return cuantia(e->ref1) + cuantia(e->ref2); }
// Gives the diameter that a part takes when it gets its first bars; 0 when the table has no
// diameters.
static uint8_t primer_diametro(void)
{
    tabla_armado_t *t = tabla();
    return t != NULL && t->diametros.numDiams > 0 ? (uint8_t)t->diametros.indDiam[0] : 0;
}

// ---------------------------------------------------------------- lines and groups

static tab_ent_reti_t marcador(const dgtreti_grupo_t &g)
{
    // A line that carries only a base, so that a group without reinforcement lines can still be
    // stored in the flat table. Its limits, 0 and SIN_LIMITE, leave the thickness open.
    tab_ent_reti_t e = {};
    e.base.numBarras = g.numBarras;
    e.base.indDiam = g.indDiam;
    e.cantoMin = 0.0;
    e.cantoMax = SIN_LIMITE;
    return e;
}

// Declared ahead because G takes the addresses of both callbacks before their bodies appear.
static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato);
static void *celda_cb(int16_t id, int16_t lin, int16_t col);
// The key is the area, not the pair of count and diameter: two different pairs with the same area
// fall under the same key.
static double clave_base(const tab_ent_reti_t &e) { return cuantia(e.base); }
static BOOL distintas(double a, double b) { return prec_son_distintos(a, b) ? CIERTO : FALSO; }
// A group opens with an empty range at line i, inic equal to fin, and takes its base from that
// line.
static dgtreti_grupo_t abre_grupo(const tab_ent_reti_t &e, uint16_t i) { return {e.base.numBarras, e.base.indDiam, i, i}; }
static BOOL solo_marcador(const tab_ent_reti_t &e) { return prec_es_cero(refuerzo(&e)) ? CIERTO : FALSO; }
// Each line stores the base of its group again, so a change of base has to be written to the
// group's lines as well.
static void a_linea(const dgtreti_grupo_t &g, tab_ent_reti_t *e)
{
    e->base.numBarras = g.numBarras;
    e->base.indDiam = g.indDiam;
}
// G is const and set up before any table is open, yet construye_grupos changes the numArmBase read
// right after it. It must therefore refer to these variables and not hold copies of their first
// values.
static const dgtgrupos_t<tab_ent_reti_t, dgtreti_grupo_t> G = {
    m_armBase, numArmBase, m_inic, m_fin, m_dlg, LI_GRUPOS, LI_LINEAS, tabla, celda_cb, cambia_celda_cb,
    clave_base, distintas, abre_grupo, solo_marcador, marcador, a_linea};
static void rellena_diametros(void)
{
    // Needed whenever the table or its diameters change: doble_clic takes a popup row as a
    // position in diametros.indDiam, so the popup must list the same diameters in the same order.
    tabla_armado_t *t = tabla();
    if (m_dlg == NULL || t == NULL) return;
    dgt_rellena_diametros_tabla(m_dlg, ID_POPUP_DIAMETROS, ID_DIAMETROS, t->diametros.numDiams, t->diametros.indDiam,
                                m_datosRes, m_tipo, TXT(T_CABECERA), NULL, USHRT_MAX);
}

// One buffer serves the cells of both lists, so a text returned by dgtreti_celda lasts only until
// the next call.
static char s_celda[100];
static void texto_parte(tab_barras_t p, BOOL diametro)
{
    // Leaves the empty text set by dgtreti_celda, so both the count and the diameter cell of a
    // part without bars stay blank.
    if (p.numBarras == 0) return;
    if (diametro)
        snprintf(s_celda, sizeof s_celda, "%s", dgtcomun_nombre_diametro(m_datosRes, m_tipo, p.indDiam, USHRT_MAX));
    else
        snprintf(s_celda, sizeof s_celda, "%d", p.numBarras);
}

const char *dgtreti_celda(int16_t id, int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (id == LI_GRUPOS) {
        ASERTO(lin >= 0 && lin < numArmBase);
        if (lin < 0 || lin >= numArmBase) return s_celda;
        const tab_barras_t b = {m_armBase[lin].numBarras, m_armBase[lin].indDiam};
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
        else if (col == 1 || col == 2) texto_parte(b, col == 2);
    } else if (id == LI_LINEAS) {
        const int32_t i = m_inic + lin;
        ASERTO(lin >= 0 && i < m_fin);
        if (lin < 0 || i >= m_fin) return s_celda;
        const tab_ent_reti_t *e = linea((uint16_t)i);
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
        else if (col == 1 || col == 2) texto_parte(e->ref1, col == 2);
        else if (col == 3 || col == 4) texto_parte(e->ref2, col == 4);
        else if (col == 5) {
            if (e->cantoMin == 0.0) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0lf", floor(e->cantoMin * 1000 + 0.5));
        } else if (col == 6) {
            if (e->cantoMax >= SIN_LIMITE) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0lf", floor(e->cantoMax * 1000 + 0.5));
        }
    }
    return s_celda;
}
static void *celda_cb(int16_t id, int16_t lin, int16_t col) { return (void *)dgtreti_celda(id, lin, col); }

// A count typed: -1 when it cannot be used (not a number, negative, or more
// than a byte holds).
static int lee_numero_barras(const char *texto)
{
    int v = 0;
    // sscanf stops at the first character that does not fit, so "12x" counts as 12, while an empty
    // text gives EOF and so -1. The upper bound matters because the count is stored in a uint8_t.
    if (texto == NULL || sscanf(texto, "%d", &v) != 1 || v < 0 || v > UCHAR_MAX) return -1;
    return v;
}
static BOOL lee_real(const char *texto, double *v) { return texto != NULL && sscanf(texto, "%lf", v) == 1; }

// A part whose count may be 0: 0 clears the diameter, a first count gives
// the table's first diameter.
static void cambia_parte(tab_barras_t *p, int v)
{
    // The order of these two lines lets 0 over 0 end with diameter 0. With first diameter 2,
    // typing 3 into an empty part gives 3 bars of diameter 2, and a later 5 keeps that diameter;
    // going through 0 forgets it.
    if (p->numBarras == 0) p->indDiam = primer_diametro();
    if (v == 0) p->indDiam = 0;
    p->numBarras = (uint8_t)v;
}

void dgtreti_cambia_celda(int16_t id, int16_t lin, int16_t col, const char *texto)
{
    // In the group list only the count can be typed; diameters are chosen in doble_clic, and
    // column 0 is the row number. A count that cannot be used leaves everything as it was, without
    // a message.
    if (id == LI_GRUPOS) {
        if (col != 1 || lin < 0 || lin >= numArmBase) return;
        const int v = lee_numero_barras(texto);
        if (v < 0) return;
        tab_barras_t b = {m_armBase[lin].numBarras, m_armBase[lin].indDiam};
        if (b.numBarras == 0) ASERTO(b.indDiam == 0);
        const BOOL antes = b.numBarras != 0;
        cambia_parte(&b, v);
        m_armBase[lin].numBarras = b.numBarras;
        m_armBase[lin].indDiam = b.indDiam;
        // The base was changed only in m_armBase so far; this carries it to the group's lines,
        // which are what gets saved.
        G.aplica_base_grupo((uint16_t)lin);
        // The diameter cell changes only when the count leaves or reaches 0, so going from 3 to 5
        // bars needs no redraw of column 2.
        if (!(antes && v != 0) && G.item(LI_GRUPOS) != NULL) li_RedibujaCelda(G.item(LI_GRUPOS), lin, 2);
        m_modificada = CIERTO;
        return;
    }
    if (id != LI_LINEAS || lin < 0 || m_inic + lin >= m_fin) return;
    tab_ent_reti_t *e = linea((uint16_t)(m_inic + lin));
    double v = 0;
    if (col == 1) {
        const int n = lee_numero_barras(texto);
        if (n <= 0) return;   // a line keeps its first reinforcement
        if (e->ref1.numBarras == 0) {
            e->ref1.indDiam = primer_diametro();
            if (G.item(LI_LINEAS) != NULL) li_RedibujaCelda(G.item(LI_LINEAS), lin, 2);
        }
        e->ref1.numBarras = (uint8_t)n;
        m_modificada = CIERTO;
    } else if (col == 3) {
        const int n = lee_numero_barras(texto);
        if (n < 0) return;
        const BOOL antes = e->ref2.numBarras != 0;
        cambia_parte(&e->ref2, n);
        if (!(antes && n != 0) && G.item(LI_LINEAS) != NULL) li_RedibujaCelda(G.item(LI_LINEAS), lin, 4);
        m_modificada = CIERTO;
    } else if (col == 5) {
        // Text that is not a number, an emptied cell included, removes the lower limit.
        if (!lee_real(texto, &v)) {
            e->cantoMin = 0.0;
            m_modificada = CIERTO;
        } else if (v < 0 || v >= 10000) {
            di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 10000.0);
        } else if (v / 1000 < e->cantoMax) {
            e->cantoMin = v / 1000;
            m_modificada = CIERTO;
        }
    } else if (col == 6) {
        const BOOL numero = lee_real(texto, &v);
        if (numero && (v < 0 || v >= 10000)) {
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
static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato)
{
    dgtreti_cambia_celda(id, lin, col, (const char *)dato);
}

// ---------------------------------------------------------------- diameter actions

static void doble_clic(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    // Chooses the diameter of the clicked cell from the popup. For a line, p points straight into
    // the table; for a group it points to the local base, which has to be copied back and passed
    // on to the lines.
    tabla_armado_t *t = tabla();
    if (t == NULL || lista == NULL) return;
    tab_barras_t *p = NULL;
    tab_barras_t base = {};
    if (lista->id == LI_GRUPOS && col == 2 && lin >= 0 && lin < numArmBase) {
        base = {m_armBase[lin].numBarras, m_armBase[lin].indDiam};
        p = &base;
    } else if (lista->id == LI_LINEAS && (col == 2 || col == 4) && lin >= 0 && m_inic + lin < m_fin) {
        tab_ent_reti_t *e = linea((uint16_t)(m_inic + lin));
        p = col == 2 ? &e->ref1 : &e->ref2;
    }
    if (p == NULL) return;
    qevt ev = dlg_EventoActual();
    const BOOL teclado = ev != NULL && ev->tipo == _EVT_KEYB;
    // Without bars there is no diameter to choose: the mouse gets a beep, the keyboard moves on to
    // another cell.
    if (p->numBarras == 0) {
        if (teclado) li_MueveCelda(dlg, lista, 0, 1);
        else sonido_pitido(1);
        return;
    }
    // The popup works with positions in the table's diameters, not with series indices. With
    // indDiam {2, 4, 5}, a part of diameter 4 preselects row 1, and choosing row 2 stores 5.
    const uint16_t pos = dgt_posicion_diametro(&t->diametros, p->indDiam);
    ASERTO(pos != USHRT_MAX);
    const int16_t pre = pos == USHRT_MAX ? 0 : (int16_t)pos;
    pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre);
    const int16_t r = h_PopUpEnCelda(dlg, lista, dlg_GetItem(dlg, ID_POPUP_DIAMETROS));
    // A negative answer or the row already selected changes nothing, so the table does not become
    // modified.
    if (r >= 0 && r != pre && r < t->diametros.numDiams) {
        p->indDiam = (uint8_t)t->diametros.indDiam[r];
        if (p == &base) {
            m_armBase[lin].indDiam = base.indDiam;
            G.aplica_base_grupo((uint16_t)lin);
        }
        m_modificada = CIERTO;
    }
    h_RedibujaLista(lista);
    if (teclado) li_MueveCelda(dlg, lista, 0, 1);
    G.fuera_de_columna_0(lista);
}

// ---------------------------------------------------------------- validation

BOOL dgtreti_valida(void)
{
    // Not a pure check: it can add lines to the table before testing it. It stops at the first
    // error, shows it with group and line numbers that count from 1, and returns FALSO.
    if (tabla() == NULL) return FALSO;
    for (uint16_t g = 0; g < numArmBase; g++)
        if (m_armBase[g].inic == m_armBase[g].fin) {
            // The new line pushes the later ones up, so the ranges have to follow before they are
            // used below: groups 0 to 0 and 0 to 3 must become 0 to 1 and 1 to 4.
            G.inserta_linea(m_armBase[g].fin, marcador(m_armBase[g]));
            G.desplaza_grupos(g, 1, CIERTO);
        }
    // Groups of base ratios equal within the precision.
    {
        std::vector<double> c(numArmBase);
        // Compares areas, so two groups with different counts and diameters but the same base area
        // are refused too.
        for (uint16_t g = 0; g < numArmBase; g++) c[g] = cuantia(tab_barras_t{m_armBase[g].numBarras, m_armBase[g].indDiam});
        auto menor = [&](uint16_t a, uint16_t b) { return dgtcomun_menor_real(c[a], c[b]); };
        auto igual = [&](uint16_t a, uint16_t b) { return prec_son_iguales(c[a], c[b]) != FALSO; };
        uint16_t gi, gj;
        if (dgtcomun_primer_par_igual(numArmBase, menor, igual, igual, &gi, &gj)) {
            di_DlogError(TXT(T_GRUPOS_IGUALES), 0, gi + 1, gj + 1);
            return FALSO;
        }
    }
    for (uint16_t g = 0; g < numArmBase; g++) {
        const uint16_t inic = m_armBase[g].inic, fin = m_armBase[g].fin;
        std::vector<double> c;
        // c is indexed from the start of the group, c[0] being line inic. Only the total of ref1
        // and ref2 counts: lines with the same total clash even if their thickness limits differ.
        for (uint16_t e = inic; e < fin; e++) c.push_back(refuerzo(linea(e)));
        // lines of exactly equal reinforcement within the group
        uint16_t pi, pj;
        auto menor = [&](uint16_t a, uint16_t b) { return dgtcomun_menor_real(c[a], c[b]); };
        auto igual = [&](uint16_t a, uint16_t b) { return c[a] == c[b]; };
        dgtcomun_primer_par_igual((uint16_t)c.size(), menor, igual, igual, &pi, &pj);
        for (uint16_t e = inic; e < fin; e++) {
            const tab_ent_reti_t *le = linea(e);
            const int ne = e - inic + 1;
            if (le->ref1.numBarras == 0) {
                di_DlogError(TXT(T_SIN_REFUERZO), 0, g + 1, ne);
                return FALSO;
            }
            // Equal limits pass here, although typing a limit in a cell asks for a strict
            // difference.
            if (le->cantoMin > le->cantoMax) {
                di_DlogError(TXT(T_CANTOS), 0, g + 1, ne);
                return FALSO;
            }
            if (pi == e - inic) {
                di_DlogError(TXT(T_LINEAS_IGUALES), 0, g + 1, ne, pj + 1);
                return FALSO;
            }
        }
    }
    return CIERTO;
}

// ---------------------------------------------------------------- the selection group's operations

static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    // Returns -1 when there is no table or it is not valid, 0 when the user declines to save, and
    // 1 when the table is accepted.
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    // An unchanged table with a number is accepted as it is. One without a number goes on to be
    // validated and sorted, but is neither asked about nor written.
    if (!modificada && numero != USHRT_MAX) return 1;
    if (numero != USHRT_MAX && preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1)
        return 0;
    // Comes after the question, so declining to save also skips the checks and their messages.
    if (!dgtreti_valida()) return -1;
    // Sorting can move lines out of the ranges kept in m_armBase, so the groups must be rebuilt
    // before the lists are used again.
    dgt_ordena_tabla(m_datosRes, m_tipo, t);
    if (numero != USHRT_MAX) dgt_guarda_tabla(m_datosRes, t, m_tipo, FALSO, numero, m_norma);
    return 1;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    tabla_armado_t *t = tabla();
    if (t != NULL)
        dgt_llena_tablas(dlg, popup, m_tipo, FALSO, m_norma, t->diametros.serie, t->numTabla, &m_indTablas, &m_numTablas);
    if (num != NULL) *num = m_numTablas;
    // Without a table the previous list is returned unchanged. The array stays the module's and is
    // freed in dgtreti_edita.
    return m_indTablas;
}

static uint16_t carga_tabla(qdlog, void *, uint16_t posicion, BOOL avisar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return USHRT_MAX;
    }
    // Only an invalid table stops the load. If the user declines to save, the load goes on and the
    // changes are lost.
    if (avisar && valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == -1) return USHRT_MAX;
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    tabla_armado_t *nueva = dgt_carga_tabla(m_datosRes, m_tipo, FALSO, numero, m_norma, t->diametros.serie);
    // The old table is still in place at this point, so a failed load leaves the job with a table.
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    dgt_libera_tabla(m_tipo, t);
    *dgtcomun_tabla_tipo(m_datosRes, m_tipo, USHRT_MAX) = nueva;
    // Groups, lists and popup still describe the freed table, so both calls are needed before
    // anything is drawn or edited.
    G.rehace_listas();
    rellena_diametros();
    return numero;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = tabla();
    return t != NULL ? dgtrelo_numero_libre(t->diametros.serie, m_norma, m_tipo, titulo) : USHRT_MAX;
}

// ---------------------------------------------------------------- buttons

static void boton_diametros(void)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *s = dgtcomun_diametros_tabla(m_datosRes, m_tipo, USHRT_MAX);
    if (t == NULL || s == NULL) return;
    // One flag for each diameter of the series, set when a line uses it in its base or in either
    // reinforcement.
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (const tab_barras_t &p : {t->lista.reti[i].base, t->lista.reti[i].ref1, t->lista.reti[i].ref2})
            if (p.numBarras != 0 && p.indDiam < s->numDiams) usados[p.indDiam] = 1;
    // The choice is written straight into the table's own count and array; an answer other than 1
    // ends here without touching the lines.
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) != 1) return;
    for (uint16_t d = 0; d < s->numDiams; d++) {
        // Only diameters that were in use and have now left the table's set need work: a line
        // cannot keep a diameter that the table no longer has.
        if (!usados[d] || dgt_posicion_diametro(&t->diametros, d) != USHRT_MAX) continue;
        for (uint16_t i = t->numEntradas; i-- > 0;) {
            const tab_ent_reti_t &e = t->lista.reti[i];
            BOOL usa = FALSO;
            for (const tab_barras_t &p : {e.base, e.ref1, e.ref2}) usa = usa || (p.numBarras != 0 && p.indDiam == d);
            if (usa) G.borra_linea(i);
        }
    }
    // The deletions can leave the group ranges out of step with the lines, so the groups are made
    // again from the table.
    G.rehace_listas();
    rellena_diametros();
    m_modificada = CIERTO;
}

static void botones_lista(int16_t id)
{
    m_modificada = CIERTO;
    if (tabla() == NULL) return;
    const uint16_t g = G.grupo_actual();
    // Adding a group is handled first because it is the one button that needs no current group.
    // The new group starts with no bars in its base.
    if (id == ID_MAS_GRUPO) {
        G.mas_grupo({0, 0, 0, 0});
        return;
    }
    if (g == USHRT_MAX) return;
    if (id == ID_MENOS_GRUPO) G.menos_grupo(g);
    else if (id == ID_COPIA_GRUPO) G.copia_grupo(g);
    else if (id == ID_MAS_LINEA || id == ID_COPIA_LINEA) G.mas_linea(g, id == ID_COPIA_LINEA ? CIERTO : FALSO);
    else if (id == ID_MENOS_LINEA) G.menos_linea(g);
}

int16_t dgtreti_item(qdlog dlg, qitem it, qevt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    // This test and the one for the list buttons rely on the order of the enum: ids 2 to 6 are the
    // selection group and 9 to 14 the buttons, with the two lists in between.
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        static const dgtcomun_ids_t ids = {ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR};
        // The table is passed as a function because a load replaces it while the call is running.
        // A true result means that the lists no longer match the table.
        if (dgtcomun_gestiona_grupo_tabla(dlg, it, &ids, [](const void *) { return tabla(); }, NULL, m_datosRes,
                                          carga_tabla, valida_y_guarda, llena_tablas, numero_libre, m_indTablas,
                                          m_numTablas, &m_modificada, TXT(T_SIN_LINEAS)))
            G.rehace_listas();
    } else if (id == LI_GRUPOS) {
        const uint16_t g = G.grupo_actual();
        if (g != USHRT_MAX) G.muestra_grupo(g, FALSO, 0);
    } else if (id >= ID_MAS_GRUPO && id <= ID_COPIA_LINEA) {
        botones_lista(id);
    } else if (id == ID_DIAMETROS) {
        boton_diametros();
    }
    return 1;
}

static void dibuja(qdlog)
{
    // Column 0 holds only the row number, so on each redraw the current cell is kept out of it in
    // both lists.
    G.fuera_de_columna_0(G.item(LI_GRUPOS));
    G.fuera_de_columna_0(G.item(LI_LINEAS));
}

static int16_t cierre(qdlog, int16_t resultado)
{
    // Cancelling is accepted without any check, since dgtreti_edita then discards the edited
    // table.
    if (resultado <= 0) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    // A table without lines cannot be accepted, so this test comes before the save question.
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return 0;
    }
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

uint16_t dgtreti_num_grupos(void) { return numArmBase; }
// Points into m_armBase, so it must not be kept while groups are added, removed or rebuilt.
const dgtreti_grupo_t *dgtreti_grupo(uint16_t i) { return i < numArmBase ? &m_armBase[i] : NULL; }

// ---------------------------------------------------------------- the editor

int16_t dgtreti_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo)
{
    ASERTO(tipo == TABLA_ARM_RETI_INF || tipo == TABLA_ARM_RETI_SUP);
    if ((tipo != TABLA_ARM_RETI_INF && tipo != TABLA_ARM_RETI_SUP) || datosRes == NULL) return 0;
    tabla_armado_t **slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    if (slot == NULL || *slot == NULL) return 0;   // the job has no table of the kind
    m_datosRes = datosRes;
    m_tipo = tipo;
    m_norma = norma;
    // A table that has no number yet counts as modified from the start.
    m_modificada = (*slot)->numTabla == USHRT_MAX ? CIERTO : FALSO;
    G.libera_grupos();
    m_inic = m_fin = -1;
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    // Groups are ranges of consecutive lines, so lines with the same base must be brought together
    // before construye_grupos runs.
    dgt_ordena_tabla(datosRes, tipo, *slot);
    // Taken before the groups are built, so the copy still has the lines without reinforcement
    // that stand for empty groups, and Cancel brings those back too.
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *slot);
    G.construye_grupos();

    int16_t r = 0;
    m_dlg = res_LeeDialogo(DGTRETI_RECURSOS, DGTRETI_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    if (m_dlg != NULL) {
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtreti_item);
        llena_tablas(m_dlg, G.item(ID_TABLAS), datosRes, NULL);
        li_DefineLineas(G.item(LI_GRUPOS), (int16_t)numArmBase, celda_cb, cambia_celda_cb);
        li_SetFuncDobleClic(G.item(LI_GRUPOS), doble_clic);
        G.muestra_grupo(0, CIERTO, 0);
        li_SetFuncDobleClic(G.item(LI_LINEAS), doble_clic);
        // The popup is not an item to use on its own: doble_clic opens it over a diameter cell.
        dlg_OcultaItem(m_dlg, G.item(ID_POPUP_DIAMETROS));
        rellena_diametros();
        dgtcomun_botones_mas_menos(m_dlg, dgtreti_item, LI_GRUPOS, ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO);
        dgtcomun_botones_mas_menos(m_dlg, dgtreti_item, LI_LINEAS, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA);
        dgtcomun_inicia_seleccion_tabla(m_dlg, (*slot)->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO,
                                        ID_GUARDAR, (*slot)->nombre);
        dlg_SetFuncDib(m_dlg, dibuja);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    if (r == 1) {
        // A group still empty gets its line without reinforcement back: an
        // unchanged table is accepted without validation and must keep it.
        for (uint16_t g = 0; g < numArmBase; g++)
            if (m_armBase[g].inic == m_armBase[g].fin) {
                G.inserta_linea(m_armBase[g].fin, marcador(m_armBase[g]));
                G.desplaza_grupos(g, 1, CIERTO);
            }
        dgt_libera_tabla(tipo, copia);
    } else {
        // Reached on cancel and also when the dialog could not be read. The edited or loaded table
        // is freed and the copy takes its slot, so just one of the two survives.
        dgt_libera_tabla(tipo, *slot);
        *slot = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    // Cleared so that later calls cannot reach the freed dialog; rellena_diametros, for one, does
    // nothing while it is NULL.
    m_dlg = NULL;
    G.libera_grupos();
    msg_fin_textos();
    // The list of installed tables is allocated exactly when it has entries.
    ASERTO((m_indTablas != NULL) == (m_numTablas != 0));
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    return r == 1 ? 1 : 0;
}
