// dgtablo.cpp - the editor of the job's flat-slab tables (dgtablo.h).
#define MODULO_FUENTE "dgtablo (TABLAARM)"

#include "dgtablo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "tabgen.h"

// The order matters: dgtablo_item sorts items by ranges, ID_EXISTENTE to ID_GUARDAR (2 to 6) for
// the selection group and ID_MAS_GRUPO to ID_COPIA_LINEA (9 to 14) for the list buttons. An id put
// in the middle shifts the later ones away from the numbers in the dialog resource.
enum {
    ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, LI_GRUPOS, LI_LINEAS,
    ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA,
    ID_POPUP_DIAMETROS, ID_DIAMETROS
};

// Positions of the text group.
enum {
    // These index s_textos, so both lists must keep the same order and length: T_GUARDAR is
    // position 2, text 369, and T_CANTO_FUERA position 11, text 1058. The unused names hold their
    // places.
    T_CABECERA, T_SIN_BARRAS, T_GUARDAR, T_SIN_LINEAS, T_GRUPO_INCOMPLETO, T_NO_USADO_1, T_LINEA_SIN_REFUERZO,
    T_NO_USADO_2, T_CANTOS, T_LINEAS_IGUALES, T_GRUPOS_IGUALES, T_CANTO_FUERA
};
static const uint16_t s_textos[] = {371, 611, 369, 370, 612, 613, 614, 615, 616, 617, 618, 1058};
// Usable between msg_inic_textos and msg_fin_textos in dgtablo_edita, while the group of texts is
// in force.
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

// Marks a part without bars while editing. 0 cannot serve, because it is also the position of the
// first diameter of the series.
#define SIN_DIAMETRO UCHAR_MAX
// In metres. A maximum depth at or above it is shown as "----", so typing 9999 mm (9.999 m) is the
// same as leaving the maximum open.
#define SIN_LIMITE 9.999

static datosRes_t *m_datosRes = NULL;
static int16_t m_tipo = 0;
static int32_t m_norma = 0;
static BOOL m_modificada = FALSO;
static dgtablo_grupo_t *armBase = NULL;
static uint16_t numArmBase = 0;
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
static int32_t m_inic = -1, m_fin = -1;
static qdlog m_dlg = NULL;

// Reads the job's slot afresh at each call, because carga_tabla replaces the table while the
// dialog runs. A pointer kept across a load would point to freed memory.
static tabla_armado_t *tabla(void)
{
    tabla_armado_t **slot = dgtcomun_tabla_tipo(m_datosRes, m_tipo, USHRT_MAX);
    return slot != NULL ? *slot : NULL;
}
// i counts from the start of the table, not of the group shown. The pointer names a position:
// after an insertion, a deletion or a sort another line may be there.
static tab_ent_losas_t *linea(uint16_t i)
{
    tabla_armado_t *t = tabla();
    ASERTO(t != NULL && i < t->numEntradas);
    return &t->lista.losas[i];
}
static const serie_diametros_t *diametros(void) { return dgtcomun_diametros_tabla(m_datosRes, m_tipo, USHRT_MAX); }

// Bar area per mm of spacing; 0 without bars.
static double cuantia(tab_cada_t p)
{
    // The zero test also guards the division below. A missing series or an index beyond it counts
    // as no bars. The result serves for comparing and grouping, so its mixed unit (m2 per mm) does
    // not matter.
    if (p.cada == 0 || p.indDiam == SIN_DIAMETRO) return 0.0;
    const serie_diametros_t *s = diametros();
    if (s == NULL || p.indDiam >= s->numDiams) return 0.0;
    return s->diam[p.indDiam].area_m2 / p.cada;
}

// ---------------------------------------------------------------- forms

static void a_forma_editor(tabla_armado_t *t)
{
    // Base {0, 0} becomes {0, 255}, while {200, 0} stays, being the first diameter with real bars.
    // A part already at 255 is accepted, so a second pass does no harm.
    for (uint16_t i = 0; t != NULL && i < t->numEntradas; i++)
        for (tab_cada_t *p : {&t->lista.losas[i].base, &t->lista.losas[i].ref})
            if (p->cada == 0) {
                ASERTO(p->indDiam == 0 || p->indDiam == SIN_DIAMETRO);
                p->indDiam = SIN_DIAMETRO;
            }
}

static void a_forma_guardada(tabla_armado_t *t)
{
    // The way back, needed before the table is written or handed to the job. Unlike a_forma_editor
    // it asserts that a part without bars has 255, so it must not run twice in a row.
    for (uint16_t i = 0; t != NULL && i < t->numEntradas; i++)
        for (tab_cada_t *p : {&t->lista.losas[i].base, &t->lista.losas[i].ref})
            if (p->cada == 0) {
                ASERTO(p->indDiam == SIN_DIAMETRO);
                p->indDiam = 0;
            }
}

// ---------------------------------------------------------------- lines and groups

static tab_ent_losas_t marcador(const dgtablo_grupo_t &g)
{
    // Stands for a group that has no lines: it carries the group's base, no reinforcement and the
    // full depth range, so the base bars have a line in the table to live in. solo_marcador
    // recognises it by its missing reinforcement.
    tab_ent_losas_t e = {};
    e.base.cada = g.cada;
    e.base.indDiam = g.indDiam;
    e.ref.cada = 0;
    e.ref.indDiam = SIN_DIAMETRO;
    e.cantoMin = 0.0;
    e.cantoMax = SIN_LIMITE;
    return e;
}

// Declared ahead because the initialiser of G below takes their addresses.
static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato);
static void *celda_cb(int16_t id, int16_t lin, int16_t col);
// The grouping key is the ratio, not the pair of diameter and spacing: two different bases with
// the same ratio have the same key.
static double clave_base(const tab_ent_losas_t &e) { return cuantia(e.base); }
// Exact comparison without tolerance; the keys come from the same division, so equal bases give
// equal values.
static BOOL distintas(double a, double b) { return a != b ? CIERTO : FALSO; }
// The group starts empty at line i, with inic and fin both i; fin is one past the last line.
static dgtablo_grupo_t abre_grupo(const tab_ent_losas_t &e, uint16_t i) { return {e.base.cada, e.base.indDiam, i, i}; }
// Looks at the reinforcement alone: a line without it counts as a marker even if its depths were
// set.
static BOOL solo_marcador(const tab_ent_losas_t &e) { return cuantia(e.ref) == 0.0 ? CIERTO : FALSO; }
// Copies just the base; the line's own reinforcement and depths stay as they are.
static void a_linea(const dgtablo_grupo_t &g, tab_ent_losas_t *e)
{
    e->base.cada = g.cada;
    e->base.indDiam = g.indDiam;
}
// Joins the generic group code to this editor's state and to the functions above. Nothing else
// here assigns armBase or numArmBase, so the group array grows, shrinks and is rebuilt through G,
// and pointers into it do not outlast those calls.
static const dgtgrupos_t<tab_ent_losas_t, dgtablo_grupo_t> G = {
    armBase, numArmBase, m_inic, m_fin, m_dlg, LI_GRUPOS, LI_LINEAS, tabla, celda_cb, cambia_celda_cb,
    clave_base, distintas, abre_grupo, solo_marcador, marcador, a_linea};

// The table's diameters and a last entry for no bars.
static void rellena_diametros(void)
{
    // To be called again whenever the table or its diameters change, as carga_tabla and
    // boton_diametros do; otherwise the pop-up rows no longer match t->diametros.
    tabla_armado_t *t = tabla();
    if (m_dlg == NULL || t == NULL) return;
    std::vector<uint16_t> v(t->diametros.indDiam, t->diametros.indDiam + t->diametros.numDiams);
    // With three diameters the rows are 0 to 2 and this one is row 3, that is numDiams, the value
    // dgtablo_accion_diametro takes for "no bars". The caption above gets the real diameters
    // alone.
    v.push_back(USHRT_MAX);
    const serie_diametros_t *s = diametros();
    dgtcomun_texto_diametros(m_dlg, G.item(ID_DIAMETROS), s, t->diametros.numDiams, t->diametros.indDiam,
                             TXT(T_CABECERA));
    dgtcomun_popup_diametros(m_dlg, G.item(ID_POPUP_DIAMETROS), s, (uint16_t)v.size(), v.data(), TXT(T_SIN_BARRAS));
}

// One buffer for both lists: the text dgtablo_celda returns lasts until its next call.
static char s_celda[100];

static const char *nombre_diametro(uint8_t ind)
{
    if (ind == SIN_DIAMETRO) return "";
    return dgtcomun_nombre_diametro(m_datosRes, m_tipo, ind, USHRT_MAX);
}

const char *dgtablo_celda(int16_t id, int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (id == LI_GRUPOS) {
        ASERTO(lin >= 0 && lin < numArmBase);
        if (lin < 0 || lin >= numArmBase) return s_celda;
        const dgtablo_grupo_t &g = armBase[lin];
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
        else if (col == 1) snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(g.indDiam));
        else if (col == 2 && g.cada != 0) snprintf(s_celda, sizeof s_celda, "%d", g.cada);
    } else if (id == LI_LINEAS) {
        const int32_t i = m_inic + lin;
        ASERTO(lin >= 0 && i < m_fin);
        if (lin < 0 || i >= m_fin) return s_celda;
        const tab_ent_losas_t *e = linea((uint16_t)i);
        // Numbering restarts at 1 in each group, and the messages of dgtablo_valida count lines
        // the same way.
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%hd", (short)(lin + 1));
        else if (col == 1) snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(e->ref.indDiam));
        else if (col == 2 && e->ref.cada != 0) snprintf(s_celda, sizeof s_celda, "%d", e->ref.cada);
        else if (col == 3) {
            // Depths are stored in metres and shown in whole millimetres, the 0.5 rounding to the
            // nearest: 0.25 gives "250". A minimum of 0 means no lower limit.
            if (e->cantoMin == 0.0) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0f", floor(e->cantoMin * 1000 + 0.5));
        } else if (col == 4) {
            if (e->cantoMax >= SIN_LIMITE) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0f", floor(e->cantoMax * 1000 + 0.5));
        }
    }
    return s_celda;
}

static void *celda_cb(int16_t id, int16_t lin, int16_t col) { return (void *)dgtablo_celda(id, lin, col); }

// A spacing typed: the nearest multiple of 5; 0 when it cannot be used.
static uint16_t lee_separacion(const char *texto)
{
    // Reads the leading whole number, so "150 mm" gives 150. Then 152 becomes 150 and 153 becomes
    // 155, while 2 rounds to 0 and is refused. 65533 still fits as 65535; 65538 would become 65540
    // and is refused.
    int v = 0;
    if (texto == NULL || sscanf(texto, "%d", &v) != 1) return 0;
    const double r = mag_redondea_multiplo((double)v, 5.0);
    if (r <= 0 || r > 65535) return 0;   // a spacing is 16 bits: never wrapped
    return (uint16_t)r;
}

static BOOL lee_numero(const char *texto, double *v)
{
    // On failure v keeps its value, so callers set it beforehand.
    return texto != NULL && sscanf(texto, "%lf", v) == 1 ? CIERTO : FALSO;
}

// The two numbers shown are the limits tested in dgtablo_cambia_celda; the upper one is itself
// excluded.
static void aviso_canto(void) { di_DlogError(TXT(T_CANTO_FUERA), 0, 0.0, 10000.0); }

void dgtablo_cambia_celda(int16_t id, int16_t lin, int16_t col, const char *texto)
{
    if (id == LI_GRUPOS) {
        // The spacing is the one group column that is typed. The diameter is chosen in the pop-up,
        // through dgtablo_accion_diametro.
        if (col != 2 || lin < 0 || lin >= numArmBase) return;
        const uint16_t c = lee_separacion(texto);
        if (c == 0) return;
        armBase[lin].cada = c;
        // armBase feeds the list but the table's lines are what gets stored, so a new base must
        // also be carried to the lines of the group.
        G.aplica_base_grupo((uint16_t)lin);
        m_modificada = CIERTO;
        return;
    }
    if (id != LI_LINEAS || lin < 0 || m_inic + lin >= m_fin) return;
    tab_ent_losas_t *e = linea((uint16_t)(m_inic + lin));
    double v = 0;
    if (col == 2) {
        const uint16_t c = lee_separacion(texto);
        if (c == 0) return;
        e->ref.cada = c;
        m_modificada = CIERTO;
    } else if (col == 3) {
        // Text that is no number, such as a cleared cell, removes the lower limit.
        if (!lee_numero(texto, &v)) {
            e->cantoMin = 0.0;
            m_modificada = CIERTO;
        } else if (v < 0 || v >= 10000) {
            // A depth outside the range brings a message. One that merely crosses the other limit
            // is dropped silently and the old value stays. So to move 200-300 to 400-500 the
            // maximum goes first: 400 is not below 300, but once the maximum is 500 it is
            // accepted.
            aviso_canto();
        } else if (v / 1000 < e->cantoMax) {
            e->cantoMin = v / 1000;
            m_modificada = CIERTO;
        }
    } else if (col == 4) {
        const BOOL numero = lee_numero(texto, &v);
        if (numero && (v < 0 || v >= 10000)) {
            // Tested before the zero case, so a negative number is reported and not taken as "no
            // limit".
            aviso_canto();
        } else if (!numero || v == 0) {
            // For a maximum both 0 and text that is no number mean no upper limit.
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
    dgtablo_cambia_celda(id, lin, col, (const char *)dato);
}

// ---------------------------------------------------------------- diameter actions

static BOOL desde_teclado(void)
{
    qevt e = dlg_EventoActual();
    return e != NULL && e->tipo == _EVT_KEYB ? CIERTO : FALSO;
}

void dgtablo_accion_diametro(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || lista == NULL || col != 1) return;
    qitem pop = dlg_GetItem(dlg, ID_POPUP_DIAMETROS);
    // Row r of the pop-up is position r in t->diametros.indDiam, which holds positions in the
    // series. With {2, 4, 6} there, row 1 is series diameter 4, and row 3 means no bars.
    const int16_t sinBarras = (int16_t)t->diametros.numDiams;   // the last row
    if (lista->id == LI_GRUPOS) {
        if (lin < 0 || lin >= numArmBase) return;
        dgtablo_grupo_t &g = armBase[lin];
        uint16_t pos = g.indDiam == SIN_DIAMETRO ? USHRT_MAX : dgt_posicion_diametro(&t->diametros, g.indDiam);
        // A diameter absent from the table's list preselects the no-bars row too.
        const int16_t pre = pos == USHRT_MAX ? sinBarras : (int16_t)pos;
        pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre);
        const int16_t r = h_PopUpEnCelda(dlg, lista, pop);
        // A negative result means that nothing was picked; the row already selected is no change
        // and leaves m_modificada alone.
        if (r >= 0 && r != pre) {
            if (r >= sinBarras) {
                // Diameter and spacing go together, since dgtablo_valida refuses one without the
                // other. The spacing cell is redrawn because it has just become blank.
                g.indDiam = SIN_DIAMETRO;
                g.cada = 0;
                li_RedibujaCelda(lista, lin, 2);
            } else {
                // A group that had no bars still has spacing 0 here; until one is typed,
                // dgtablo_valida reports it as incomplete.
                g.indDiam = (uint8_t)t->diametros.indDiam[r];
            }
            G.aplica_base_grupo((uint16_t)lin);
            m_modificada = CIERTO;
        }
    } else if (lista->id == LI_LINEAS) {
        if (lin < 0 || m_inic + lin >= m_fin) return;
        tab_ent_losas_t *e = linea((uint16_t)(m_inic + lin));
        menu_t *m = (menu_t *)dlg_GetDatosItem(pop);
        // Both lists share one pop-up, so its last row is hidden just while it is open over a
        // line. At least one row is kept.
        if (m != NULL && m->nitems > 1) m->nitems--;   // no no-bars row for a line
        const uint16_t pos = e->ref.indDiam == SIN_DIAMETRO ? USHRT_MAX : dgt_posicion_diametro(&t->diametros, e->ref.indDiam);
        const int16_t pre = pos == USHRT_MAX ? 0 : (int16_t)pos;
        pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre);
        const int16_t r = h_PopUpEnCelda(dlg, lista, pop);
        // The count is taken from the table instead of adding one back, so it is right whether or
        // not a row was hidden. Without this the groups would lose their no-bars row.
        if (m != NULL) m->nitems = (int16_t)(t->diametros.numDiams + 1);
        if (r >= 0 && r != pre) {
            ASERTO(r < sinBarras);
            if (r < sinBarras) {
                e->ref.indDiam = (uint8_t)t->diametros.indDiam[r];
                m_modificada = CIERTO;
            }
        }
    } else {
        return;
    }
    h_RedibujaLista(lista);
    if (desde_teclado()) li_MueveCelda(dlg, lista, 0, 1);
}

// ---------------------------------------------------------------- validation

BOOL dgtablo_valida(void)
{
    // Not a pure check: it may insert lines in the table. It stops at the first failure, after its
    // message; the numbers in the messages count from 1.
    tabla_armado_t *t = tabla();
    if (t == NULL) return FALSO;
    for (uint16_t g = 0; g < numArmBase; g++) {
        // An empty group gets a marker line that keeps its base bars in the table, and the group
        // bounds are then moved to match the inserted line.
        if (armBase[g].inic == armBase[g].fin) {
            G.inserta_linea(armBase[g].fin, marcador(armBase[g]));
            G.desplaza_grupos(g, 1, CIERTO);
        }
        // Both or neither: {0, 255} passes as a base without bars, while {200, 255} and {0, 4} are
        // refused.
        const BOOL sinCada = armBase[g].cada == 0, sinDiam = armBase[g].indDiam == SIN_DIAMETRO;
        if (sinCada != sinDiam) {
            di_DlogError(TXT(T_GRUPO_INCOMPLETO), 0, g + 1);
            return FALSO;
        }
    }
    // Equal base ratios between groups.
    {
        // Groups are told apart by ratio alone, so two with the same ratio could not be kept
        // separate when the groups are next built from the sorted lines. Two groups without bars
        // clash as well, both having ratio 0.
        std::vector<double> c(numArmBase);
        for (uint16_t g = 0; g < numArmBase; g++) c[g] = cuantia(tab_cada_t{armBase[g].cada, armBase[g].indDiam});
        auto menor = [&](uint16_t a, uint16_t b) { return dgtcomun_menor_real(c[a], c[b]); };
        auto igual = [&](uint16_t a, uint16_t b) { return c[a] == c[b]; };
        uint16_t gi, gj;
        if (dgtcomun_primer_par_igual(numArmBase, menor, igual, igual, &gi, &gj)) {
            di_DlogError(TXT(T_GRUPOS_IGUALES), 0, gi + 1, gj + 1);
            return FALSO;
        }
    }
    // Within each group: lines of equal ratio whose depth ranges meet.
    std::vector<double> c, desde, hasta;
    for (uint16_t g = 0; g < numArmBase; g++) {
        const uint16_t inic = armBase[g].inic, fin = armBase[g].fin;
        c.clear();
        desde.clear();
        hasta.clear();
        for (uint16_t e = inic; e < fin; e++) {
            c.push_back(cuantia(linea(e)->ref));
            desde.push_back(linea(e)->cantoMin);
            hasta.push_back(linea(e)->cantoMax);
        }
        auto menor = [&](uint16_t a, uint16_t b) { return dgtcomun_menor_real(c[a], c[b]); };
        uint16_t pi, pj;
        dgtcomun_primer_par_solapado((uint16_t)(fin - inic), menor, desde.data(), hasta.data(), &pi, &pj);
        for (uint16_t e = inic; e < fin; e++) {
            const tab_ent_losas_t *le = linea(e);
            const int ne = e - inic + 1;
            if (le->ref.cada == 0 || le->ref.indDiam == SIN_DIAMETRO) {
                di_DlogError(TXT(T_LINEA_SIN_REFUERZO), 0, ne);
                return FALSO;
            }
            // Cell edits keep the minimum below the maximum, so this concerns depths that did not
            // come from one.
            if (le->cantoMin > le->cantoMax) {
                di_DlogError(TXT(T_CANTOS), 0, g + 1, ne);
                return FALSO;
            }
            // The clash is reported on reaching its first line, so a line before it with no bars
            // or crossed depths is reported first.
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
    // Returns 1 when the table may be left as it is now (stored, or nothing to store), 0 when the
    // user declines to store it, -1 when there is no table or it is not valid.
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    if (!modificada && numero != USHRT_MAX) return 1;
    // USHRT_MAX marks a table that is not an installed one: it is checked and sorted for the job,
    // without a question and without writing a file.
    if (numero == USHRT_MAX) {
        if (!dgtablo_valida()) return -1;
        a_forma_guardada(t);
        dgt_ordena_tabla(m_datosRes, m_tipo, t);
        a_forma_editor(t);
        return 1;
    }
    // Declining leaves the edits in memory. carga_tabla goes on and drops them, as it stops at -1
    // alone; cierre needs a 1 and does not accept the closing.
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    if (!dgtablo_valida()) return -1;
    // The file must be written in the stored form, and the dialog may go on afterwards, so the
    // editor's form is put back once it is written.
    a_forma_guardada(t);
    dgt_ordena_tabla(m_datosRes, m_tipo, t);
    dgt_guarda_tabla(m_datosRes, t, m_tipo, FALSO, numero, m_norma);
    a_forma_editor(t);
    return 1;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    tabla_armado_t *t = tabla();
    if (t != NULL)
        dgt_llena_tablas(dlg, popup, m_tipo, FALSO, m_norma, t->diametros.serie, t->numTabla, &m_indTablas, &m_numTablas);
    // num may be NULL, as in dgtablo_edita. The array returned still belongs to the module, which
    // frees it when the editor ends.
    if (num != NULL) *num = m_numTablas;
    return m_indTablas;
}

static uint16_t carga_tabla(qdlog, void *, uint16_t posicion, BOOL avisar)
{
    // Returns the number loaded, or USHRT_MAX with the present table still in the slot.
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return USHRT_MAX;
    }
    // Runs before the new table is read, so a table that fails validation stays on screen to be
    // corrected.
    if (avisar && valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == -1) return USHRT_MAX;
    // No position given means the first table of the pop-up.
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    // Loaded before the old table is freed: if it fails, the job keeps the table it had. The
    // series is also read from t, which is gone after dgt_libera_tabla.
    tabla_armado_t *nueva = dgt_carga_tabla(m_datosRes, m_tipo, FALSO, numero, m_norma, t->diametros.serie);
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    dgt_libera_tabla(m_tipo, t);
    *dgtcomun_tabla_tipo(m_datosRes, m_tipo, USHRT_MAX) = nueva;
    // The new table comes in the stored form, so it is converted before the groups, the lists and
    // the pop-up are rebuilt from it.
    a_forma_editor(nueva);
    G.rehace_listas();
    rellena_diametros();
    return numero;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    return dgtrelo_numero_libre(t->diametros.serie, m_norma, m_tipo, titulo);
}

// ---------------------------------------------------------------- buttons

static void boton_diametros(qdlog)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *s = diametros();
    if (t == NULL || s == NULL) return;
    // One flag per diameter of the series, set when a base or a reinforcement with bars uses it.
    // The chooser receives the flags and changes the table's diameter list in place.
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (const tab_cada_t &p : {t->lista.losas[i].base, t->lista.losas[i].ref})
            if (p.cada != 0 && p.indDiam != SIN_DIAMETRO && p.indDiam < s->numDiams) usados[p.indDiam] = 1;
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) == 1) {
        for (uint16_t d = 0; d < s->numDiams; d++) {
            // Picks the diameters that were in use and are no longer in the list; the lines using
            // one, in the base or in the reinforcement, are deleted, as they would refer to a
            // diameter the table lacks.
            if (!usados[d] || dgt_posicion_diametro(&t->diametros, d) != USHRT_MAX) continue;
            // Runs from the end, so that deleting line i does not shift the lines still to be
            // looked at.
            for (uint16_t i = t->numEntradas; i-- > 0;) {
                const tab_ent_losas_t &e = t->lista.losas[i];
                if ((e.base.cada != 0 && e.base.indDiam == d) || (e.ref.cada != 0 && e.ref.indDiam == d))
                    G.borra_linea(i);
            }
        }
        // The deletions leave group bounds and list rows out of date, so they are rebuilt from the
        // lines that remain.
        G.rehace_listas();
        rellena_diametros();
        m_modificada = CIERTO;
    }
}

static void botones_lista(qdlog dlg, int16_t id)
{
    (void)dlg;
    m_modificada = CIERTO;
    if (tabla() == NULL) return;
    const uint16_t g = G.grupo_actual();
    // Handled before the group test because a first group can be added with none selected. It
    // starts without bars, a valid base, though two such groups at once are refused as equal.
    if (id == ID_MAS_GRUPO) {
        G.mas_grupo({0, SIN_DIAMETRO, 0, 0});
        return;
    }
    if (g == USHRT_MAX) return;
    if (id == ID_MENOS_GRUPO) G.menos_grupo(g);
    else if (id == ID_COPIA_GRUPO) G.copia_grupo(g);
    else if (id == ID_MAS_LINEA || id == ID_COPIA_LINEA) G.mas_linea(g, id == ID_COPIA_LINEA ? CIERTO : FALSO);
    else if (id == ID_MENOS_LINEA) G.menos_linea(g);
}

int16_t dgtablo_item(qdlog dlg, qitem it, qevt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        static const dgtcomun_ids_t ids = {ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR};
        // The table is passed as a function and not as a pointer, because carga_tabla may replace
        // it during the call. A true result means the lists must be rebuilt.
        if (dgtcomun_gestiona_grupo_tabla(dlg, it, &ids, [](const void *) { return tabla(); }, NULL, m_datosRes,
                                          carga_tabla, valida_y_guarda, llena_tablas, numero_libre, m_indTablas,
                                          m_numTablas, &m_modificada, TXT(T_SIN_LINEAS)))
            G.rehace_listas();
    } else if (id == LI_GRUPOS) {
        // A click in the group list makes list 8 show the lines of that group.
        const uint16_t g = G.grupo_actual();
        if (g != USHRT_MAX) G.muestra_grupo(g, FALSO, 0);
    } else if (id >= ID_MAS_GRUPO && id <= ID_COPIA_LINEA) {
        botones_lista(dlg, id);
    } else if (id == ID_DIAMETROS) {
        boton_diametros(dlg);
    }
    return 1;
}

static void doble_clic(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    if (col == 1) {
        dgtablo_accion_diametro(dlg, lista, lin, col);
        G.fuera_de_columna_0(lista);
    }
}

static void dibuja(qdlog)
{
    // Column 0 holds the row number, which has no edit in either list, so the cell cursor is moved
    // off it at each drawing.
    G.fuera_de_columna_0(G.item(LI_GRUPOS));
    G.fuera_de_columna_0(G.item(LI_LINEAS));
}

static int16_t cierre(qdlog, int16_t resultado)
{
    // Cancel closes without any check, since dgtablo_edita then puts the copy back. On OK a return
    // of 0 refuses the closing, for an empty table, one not valid or one the user declined to
    // store.
    if (resultado <= 0) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return 0;
    }
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

uint16_t dgtablo_num_grupos(void) { return numArmBase; }
// The pointer goes into armBase, so it is good until the groups change.
const dgtablo_grupo_t *dgtablo_grupo(uint16_t i) { return i < numArmBase ? &armBase[i] : NULL; }
BOOL dgtablo_modificada(void) { return m_modificada; }

// ---------------------------------------------------------------- the editor

int16_t dgtablo_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo)
{
    ASERTO(tipo >= TABLA_ARM_LOSAS_INF_NORMALES && tipo <= TABLA_ARM_LOSAS_SUP_CIMENTACION);
    if (tipo < TABLA_ARM_LOSAS_INF_NORMALES || tipo > TABLA_ARM_LOSAS_SUP_CIMENTACION || datosRes == NULL) return 0;
    tabla_armado_t **slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    // The early returns come before the texts are pushed, so msg_fin_textos is not owed on these
    // paths.
    if (slot == NULL || *slot == NULL) return 0;   // the job has no table of the kind
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_datosRes = datosRes;
    m_tipo = tipo;
    m_norma = norma;
    // A table with no installed number counts as modified from the start.
    m_modificada = (*slot)->numTabla == USHRT_MAX ? CIERTO : FALSO;
    G.libera_grupos();
    m_inic = m_fin = -1;
    // Copied before the form and the order of the lines change, so Cancel gives back exactly the
    // table that came in, in its stored form.
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *slot);
    a_forma_editor(*slot);
    // Groups are runs of neighbouring lines with one base, so the lines must be sorted before
    // construye_grupos.
    dgt_ordena_tabla(datosRes, tipo, *slot);
    G.construye_grupos();

    // Stays 0 if the dialog cannot be read; the copy then goes back as on Cancel.
    int16_t r = 0;
    m_dlg = res_LeeDialogo(DGTABLO_RECURSOS, DGTABLO_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    if (m_dlg != NULL) {
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtablo_item);
        llena_tablas(m_dlg, G.item(ID_TABLAS), datosRes, NULL);
        li_DefineLineas(G.item(LI_GRUPOS), (int16_t)numArmBase, celda_cb, cambia_celda_cb);
        li_SetFuncDobleClic(G.item(LI_GRUPOS), doble_clic);
        G.muestra_grupo(0, CIERTO, 0);
        li_SetFuncDobleClic(G.item(LI_LINEAS), doble_clic);
        dlg_OcultaItem(m_dlg, G.item(ID_POPUP_DIAMETROS));
        rellena_diametros();
        dgtcomun_botones_mas_menos(m_dlg, dgtablo_item, LI_GRUPOS, ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO);
        dgtcomun_botones_mas_menos(m_dlg, dgtablo_item, LI_LINEAS, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA);
        dgtcomun_inicia_seleccion_tabla(m_dlg, (*slot)->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO,
                                        ID_GUARDAR, (*slot)->nombre);
        dlg_SetFuncDib(m_dlg, dibuja);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    slot = dgtcomun_tabla_tipo(datosRes, tipo, USHRT_MAX);
    if (r == 1) {
        // Must come before a_forma_guardada, because marker lines carry 255, and before
        // libera_grupos, because it needs the groups.
        G.rellena_grupos_vacios();
        dgt_libera_tabla(tipo, copia);
        a_forma_guardada(*slot);
        dgt_ordena_tabla(datosRes, tipo, *slot);
    } else {
        // The slot may hold another table than at the start, if one was loaded; whichever it is,
        // it is freed and the copy takes its place.
        dgt_libera_tabla(tipo, *slot);
        *slot = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    m_dlg = NULL;
    G.libera_grupos();
    msg_fin_textos();
    // The list of installed tables is NULL exactly when its count is 0. Both are reset so that the
    // next run of the editor does not use a freed array.
    ASERTO((m_indTablas != NULL) == (m_numTablas != 0));
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    return r == 1 ? 1 : 0;
}
