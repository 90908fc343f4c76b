// dgtpanta.cpp - the editor of the job's flat-slab tables (dgtpanta.h).
#define MODULO_FUENTE "dgtpanta (TABLAARM)"

#include "dgtpanta.h"
#include "tablas.h"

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

// These ids run without gaps from 2 to 16 and must match the dialog's items. dgtpanta_item tests
// ranges of them (ID_EXISTENTE to ID_GUARDAR, ID_MAS_GRUPO to ID_COPIA_LINEA), so an id inserted
// or moved changes which branch handles an item.
enum {
    ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, LI_GRUPOS, LI_LINEAS,
    ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA,
    ID_POPUP_DIAMETROS, ID_DIAMETROS
};

// Positions of the text group.
enum {
    T_CABECERA, T_NINGUNO, T_GUARDAR, T_SIN_LINEAS, T_GRUPO_SIN_SEPARACION, T_NO_USADO, T_SIN_CARA2, T_ESPESORES,
    T_LINEAS_IGUALES, T_CARA2_MENOR, T_NO_MULTIPLOS
};
// Parallel to the enum above: TXT(T_SIN_LINEAS) is position 3, which is text 370. Add or reorder
// entries in both places together.
static const uint16_t s_textos[] = {371, 611, 369, 370, 907, 908, 909, 910, 911, 912, 1318};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

// Upper thickness in metres that stands for "no limit". Typing 9999 mm gives 9999 / 1000 = 9.999,
// so it reads as no limit too.
#define SIN_LIMITE 9.999

// Kept as the address of the job's pointer because carga_tabla puts another table in its place
// while the dialog runs. A pointer got from tabla() before a load must not be used after it.
static tabla_armado_t **m_ptabla = NULL;   // the job's member
static int32_t m_norma = 0;
static int16_t m_tipo = 0;                 // TABPANT_PANTALLAS, TABPANT_ESCALERAS
static datosRes_t m_series;                // the materials' diameter series
static BOOL m_modificada = FALSO;
// Each group holds the face-1 bars and a half-open range [inic, fin) of positions in the table's
// line array. The ranges must be moved or rebuilt whenever lines are inserted, deleted or
// reordered.
static dgtpanta_grupo_t *armBase = NULL;
static uint16_t numArmBase = 0;
// Number of the installed table at each pop-up position. Filled by llena_tablas and freed at the
// end of dgtpanta_edita.
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
// Half-open range of the lines on show in LI_LINEAS. With both at -1 the tests "m_inic + lin >=
// m_fin" reject every row: row 0 gives -1 >= -1.
static int32_t m_inic = -1, m_fin = -1;
static qdlog m_dlg = NULL;

static tabla_armado_t *tabla(void) { return m_ptabla != NULL ? *m_ptabla : NULL; }
static BOOL escaleras(void) { return m_tipo == TABPANT_ESCALERAS ? CIERTO : FALSO; }
// The kind of the wall table: 7 horizontal bars, 8 vertical.
static int16_t tipo_tabla(void)
{
    tabla_armado_t *t = tabla();
    ASERTO_TEXTO(t != NULL && (t->tipo == 'H' || t->tipo == 'V'), "(*tabla)->HoV == 'V'");
    return t != NULL && t->tipo == 'H' ? TABLA_ARM_PANTALLAS_H : TABLA_ARM_PANTALLAS_V;
}
// The index is checked by assertion alone, so callers bound it first. The pointer leads into the
// table's own array: writing through it edits the table.
static tab_ent_losas_t *linea(uint16_t i)
{
    tabla_armado_t *t = tabla();
    ASERTO(t != NULL && i < t->numEntradas);
    return &t->lista.losas[i];
}
static const serie_diametros_t *diametros(void)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || t->diametros.serie >= DatMater.numSeries) return NULL;
    return &DatMater.serie[t->diametros.serie];
}
// Returns an index into the diameter series. 0 also comes back when the table has no diameters, so
// it does not prove that one exists.
static uint8_t primer_diametro(void)
{
    tabla_armado_t *t = tabla();
    return t != NULL && t->diametros.numDiams > 0 ? (uint8_t)t->diametros.indDiam[0] : 0;
}

// Bar area per mm of spacing; 0 without bars.
static double cuantia(tab_cada_t p)
{
    // Spacing 0 means "no bars" throughout, and this test also keeps the division below from
    // dividing by zero. Halving the spacing from 200 to 100 doubles the result.
    if (p.cada == 0) return 0.0;
    const serie_diametros_t *s = diametros();
    if (s == NULL || p.indDiam >= s->numDiams) return 0.0;
    return s->diam[p.indDiam].area_m2 / p.cada;
}

// ---------------------------------------------------------------- lines and groups

static tab_ent_losas_t marcador(const dgtpanta_grupo_t &g)
{
    // A line that keeps a group without lines present in the table, since the groups are ranges of
    // lines: the group's face 1, no bars on face 2 and the whole thickness range, 0 to SIN_LIMITE.
    tab_ent_losas_t e = {};
    e.base.cada = g.cada;
    e.base.indDiam = g.indDiam;
    e.ref.cada = 0;
    e.ref.indDiam = primer_diametro();
    e.cantoMin = 0.0;
    e.cantoMax = SIN_LIMITE;
    return e;
}

static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato);
static void *celda_cb(int16_t id, int16_t lin, int16_t col);
// The key is the area ratio, not the pair of diameter and spacing: a bar of twice the area at 200
// has the same key as the single area at 100.
static double clave_base(const tab_ent_losas_t &e) { return cuantia(e.base); }
// Exact comparison: lines given the same spacing and diameter go through the same arithmetic, so
// their keys are bit for bit equal.
static BOOL distintas(double a, double b) { return a != b ? CIERTO : FALSO; }
// Start and end are both i, an empty range; the end has to be moved on as lines join the group.
static dgtpanta_grupo_t abre_grupo(const tab_ent_losas_t &e, uint16_t i) { return {e.base.cada, e.base.indDiam, i, i}; }
// Decided by the face-2 ratio, so it is also true for a line whose face-2 diameter index lies
// outside the series, where cuantia gives 0.
static BOOL solo_marcador(const tab_ent_losas_t &e) { return cuantia(e.ref) == 0.0 ? CIERTO : FALSO; }
static void a_linea(const dgtpanta_grupo_t &g, tab_ent_losas_t *e)
{
    e->base.cada = g.cada;
    e->base.indDiam = g.indDiam;
}
// Initialised by position: state variables, the two list ids, then the functions, in the member
// order of dgtgrupos_t. Swapping two entries of the same type would compile and mix them up.
static const dgtgrupos_t<tab_ent_losas_t, dgtpanta_grupo_t> G = {
    armBase, numArmBase, m_inic, m_fin, m_dlg, LI_GRUPOS, LI_LINEAS, tabla, celda_cb, cambia_celda_cb,
    clave_base, distintas, abre_grupo, solo_marcador, marcador, a_linea};

// The table's diameters, no no-bars row.
static void rellena_diametros(void)
{
    tabla_armado_t *t = tabla();
    if (m_dlg == NULL || t == NULL) return;
    // Pop-up row n is the n-th entry of the table's diameter list, not series index n;
    // dgtpanta_accion_diametro relies on this to turn a row back into a diameter.
    std::vector<uint16_t> v(t->diametros.indDiam, t->diametros.indDiam + t->diametros.numDiams);
    dgt_rellena_diametros(m_dlg, ID_POPUP_DIAMETROS, ID_DIAMETROS, (uint16_t)v.size(), v.data(), diametros(),
                          TXT(T_CABECERA), TXT(T_NINGUNO));
}

// One buffer serves all cells: the text returned by dgtpanta_celda lasts only until the next call,
// so a caller that needs it longer must copy it.
static char s_celda[100];

static const char *nombre_diametro(uint8_t ind)
{
    const serie_diametros_t *s = diametros();
    ASERTO_TEXTO(s != NULL && ind < s->numDiams, "barra->indDiam < diamsBarras->numDiams");
    if (s == NULL || ind >= s->numDiams || s->diam[ind].nombre == NULL) return "";
    return s->diam[ind].nombre;
}

const char *dgtpanta_celda(int16_t id, int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (id == LI_GRUPOS) {
        ASERTO(lin >= 0 && lin < numArmBase);
        if (lin < 0 || lin >= numArmBase) return s_celda;
        const dgtpanta_grupo_t &g = armBase[lin];
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%d", lin + 1);
        else if (col == 1) snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(g.indDiam));
        else if (col == 2 && g.cada != 0) snprintf(s_celda, sizeof s_celda, "%d", g.cada);
    } else if (id == LI_LINEAS) {
        const int32_t i = m_inic + lin;
        ASERTO(lin >= 0 && i < m_fin);
        if (lin < 0 || i >= m_fin) return s_celda;
        const tab_ent_losas_t *e = linea((uint16_t)i);
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%hd", (short)(lin + 1));
        else if (col == 1) snprintf(s_celda, sizeof s_celda, "%s", nombre_diametro(e->ref.indDiam));
        else if (col == 2 && e->ref.cada != 0) snprintf(s_celda, sizeof s_celda, "%d", e->ref.cada);
        else if (col == 3) {
            // A minimum of 0 means no lower limit. Otherwise metres are shown as whole
            // millimetres, 0.25 as 250.
            if (e->cantoMin == 0.0) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0f", floor(e->cantoMin * 1000 + 0.5));
        } else if (col == 4) {
            if (e->cantoMax >= SIN_LIMITE) snprintf(s_celda, sizeof s_celda, "----");
            else snprintf(s_celda, sizeof s_celda, "%.0f", floor(e->cantoMax * 1000 + 0.5));
        }
    }
    return s_celda;
}

static void *celda_cb(int16_t id, int16_t lin, int16_t col) { return (void *)dgtpanta_celda(id, lin, col); }

// A spacing typed: the nearest multiple of 5; 0 when it cannot be used.
static uint16_t lee_separacion(const char *texto)
{
    int v = 0;
    // Reading stops at the first character that is not part of an integer, so "200mm" gives 200
    // and "12.7" gives 12 before rounding.
    if (texto == NULL || sscanf(texto, "%d", &v) != 1) return 0;
    // 203 becomes 205. 2 becomes 0 and is refused below, as text without a number is.
    const double r = mag_redondea_multiplo((double)v, 5.0);
    if (r <= 0 || r > 65535) return 0;   // a spacing is 16 bits: never wrapped
    return (uint16_t)r;
}

// On failure *v is left as it was; the callers test the result first and rely on && to skip the
// range checks.
static BOOL lee_numero(const char *texto, double *v)
{
    return texto != NULL && sscanf(texto, "%lf", v) == 1 ? CIERTO : FALSO;
}

void dgtpanta_cambia_celda(int16_t id, int16_t lin, int16_t col, const char *texto)
{
    if (id == LI_GRUPOS) {
        // Only the spacing of a group can be typed; its diameter is changed through
        // dgtpanta_accion_diametro.
        if (col != 2 || lin < 0 || lin >= numArmBase) return;
        const uint16_t c = lee_separacion(texto);
        if (c == 0) return;
        armBase[lin].cada = c;
        // The lines store their own copy of face 1, so a change in the group has to be carried to
        // them or the next rebuild of the groups would bring back the old value.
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
        // a thickness that cannot be used clears the limit
        const BOOL vale = lee_numero(texto, &v) && v > 0 && v < 10000 && v / 1000 < e->cantoMax;
        // Millimetres typed, metres stored. With a maximum of 0.30, typing 250 stores 0.25, while
        // 300 or 400 fails the strict comparison and leaves 0, no lower limit.
        e->cantoMin = vale ? v / 1000 : 0.0;
        m_modificada = CIERTO;
    } else if (col == 4) {
        const BOOL vale = lee_numero(texto, &v) && v > 0 && v < 10000 && v / 1000 > e->cantoMin;
        // Same rule seen from the other end: with a minimum of 0.25, typing 300 stores 0.30, and
        // 200 leaves SIN_LIMITE.
        e->cantoMax = vale ? v / 1000 : SIN_LIMITE;
        m_modificada = CIERTO;
    }
}

static void cambia_celda_cb(int16_t id, int16_t lin, int16_t col, void *dato)
{
    dgtpanta_cambia_celda(id, lin, col, (const char *)dato);
}

// ---------------------------------------------------------------- diameter actions

static BOOL desde_teclado(void)
{
    qevt e = dlg_EventoActual();
    return e != NULL && e->tipo == _EVT_KEYB ? CIERTO : FALSO;
}

void dgtpanta_accion_diametro(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    // Both lists share the same steps: diam is pointed at the index to change, in the group or in
    // the line, and pre holds its row in the pop-up, -1 when there is none.
    tabla_armado_t *t = tabla();
    if (t == NULL || lista == NULL || col != 1) return;
    qitem pop = dlg_GetItem(dlg, ID_POPUP_DIAMETROS);
    uint8_t *diam = NULL;
    int16_t pre = -1;
    if (lista->id == LI_GRUPOS) {
        if (lin < 0 || lin >= numArmBase) return;
        diam = &armBase[lin].indDiam;
        const uint16_t pos = dgt_posicion_diametro(&t->diametros, *diam);
        pre = pos == USHRT_MAX ? -1 : (int16_t)pos;   // none preselected when not in the list
    } else if (lista->id == LI_LINEAS) {
        if (lin < 0 || m_inic + lin >= m_fin) return;
        diam = &linea((uint16_t)(m_inic + lin))->ref.indDiam;
        const uint16_t opcSel = dgt_posicion_diametro(&t->diametros, *diam);
        ASERTO(opcSel != USHRT_MAX);
        pre = opcSel == USHRT_MAX ? 0 : (int16_t)opcSel;
    } else {
        return;
    }
    // Without a preselection the row passed is numDiams, one past the last row.
    pop_SetSeleccion(dlg, ID_POPUP_DIAMETROS, pre < 0 ? (int16_t)t->diametros.numDiams : pre);
    const int16_t resp = h_PopUpEnCelda(dlg, lista, pop);
    // A negative answer means nothing was chosen, and choosing the same row again leaves the table
    // unmodified. With the list {2, 4, 5}, row 1 stores series index 4.
    if (resp >= 0 && resp != pre) {
        ASERTO(resp < (short)t->diametros.numDiams);
        if (resp < (short)t->diametros.numDiams) {
            *diam = (uint8_t)t->diametros.indDiam[resp];
            // For a group the new diameter must also reach its lines, as with a typed spacing.
            if (lista->id == LI_GRUPOS) G.aplica_base_grupo((uint16_t)lin);
            m_modificada = CIERTO;
        }
    }
    h_RedibujaLista(lista);
    if (desde_teclado()) li_MueveCelda(dlg, lista, 0, 1);
}

// ---------------------------------------------------------------- validation

BOOL dgtpanta_valida(void)
{
    // Three passes whose order matters: groups first, then each line against its group, then all
    // lines against one another. The first error found is shown and ends the check.
    tabla_armado_t *t = tabla();
    if (t == NULL) return FALSO;
    for (uint16_t g = 0; g < numArmBase; g++) {
        if (armBase[g].inic == armBase[g].fin) {
            // Inserting a line moves the later ones up by one, so the group ranges are shifted
            // straight after. The line added has no face-2 spacing, so a group that was empty is
            // still refused by the next pass.
            G.inserta_linea(armBase[g].fin, marcador(armBase[g]));
            G.desplaza_grupos(g, 1, CIERTO);
        }
        // Must come before the second pass, which uses the group's spacing as a divisor.
        if (armBase[g].cada == 0) {
            di_DlogError(TXT(T_GRUPO_SIN_SEPARACION), 0, g + 1);
            return FALSO;
        }
    }
    for (uint16_t g = 0; g < numArmBase; g++) {
        const tab_cada_t base = {armBase[g].cada, armBase[g].indDiam};
        for (uint16_t e = armBase[g].inic; e < armBase[g].fin; e++) {
            const tab_ent_losas_t *le = linea(e);
            const int ne = e - armBase[g].inic + 1;
            // Also guards the remainder below against a zero divisor.
            if (le->ref.cada == 0) {
                di_DlogError(TXT(T_SIN_CARA2), 0, ne, g + 1);
                return FALSO;
            }
            // One spacing must be a whole multiple of the other, either way round: 200 with 100
            // passes, 150 with 300 passes, 200 with 150 leaves 50 and 150 and fails.
            if (base.cada % le->ref.cada != 0 && le->ref.cada % base.cada != 0) {
                di_DlogError(TXT(T_NO_MULTIPLOS), 0, ne, g + 1);
                return FALSO;
            }
            // Equal ratios pass. With the same diameter on both faces, face 1 at 200 and face 2 at
            // 100 passes, and the reverse fails.
            if (cuantia(le->ref) < cuantia(base)) {
                // This text takes the group first and then the line, while the other line messages
                // of this loop take the line first.
                di_DlogError(TXT(T_CARA2_MENOR), 0, g + 1, ne);
                return FALSO;
            }
            if (le->cantoMin > le->cantoMax) {
                di_DlogError(TXT(T_ESPESORES), 0, ne, g + 1);
                return FALSO;
            }
        }
    }
    // Equal ratios on both faces with touching or overlapping thicknesses,
    // over the whole table: the group and line of each.
    auto grupo_de = [](uint16_t i, int *g, int *l) {
        for (uint16_t k = 0; k < numArmBase; k++)
            if (i >= armBase[k].inic && i < armBase[k].fin) {
                *g = k + 1;
                *l = i - armBase[k].inic + 1;
                return;
            }
        *g = *l = 0;
    };
    const uint16_t n = t->numEntradas;
    // Ratios and limits are worked out once per line and indexed by table position, so the
    // comparison below only reads them.
    std::vector<double> cBase(n), cRef(n), desde(n), hasta(n);
    for (uint16_t i = 0; i < n; i++) {
        const tab_ent_losas_t *a = linea(i);
        cBase[i] = cuantia(a->base);
        cRef[i] = cuantia(a->ref);
        desde[i] = a->cantoMin;
        hasta[i] = a->cantoMax;
    }
    // Orders by face 1 and then by face 2. Two lines of which neither is less have equal ratios on
    // both faces, and such pairs are the ones whose thicknesses may clash.
    auto menor = [&](uint16_t a, uint16_t b) {
        if (dgtcomun_menor_real(cBase[a], cBase[b])) return true;
        if (dgtcomun_menor_real(cBase[b], cBase[a])) return false;
        return dgtcomun_menor_real(cRef[a], cRef[b]);
    };
    uint16_t i, j;
    if (dgtcomun_primer_par_solapado(n, menor, desde.data(), hasta.data(), &i, &j)) {
        int gi, li, gj, lj;
        grupo_de(i, &gi, &li);
        grupo_de(j, &gj, &lj);
        di_DlogError(TXT(T_LINEAS_IGUALES), 0, gi, li, gj, lj);
        return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- the selection group's operations

static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    // Returns -1 when the table is missing or not valid, 0 when the user declines to save, 1
    // otherwise. USHRT_MAX as number means not installed: the table is checked and sorted but not
    // written.
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    // An installed table without changes is accepted as it stands, without validation.
    if (!modificada && numero != USHRT_MAX) return 1;
    if (numero != USHRT_MAX && preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1)
        return 0;
    if (!dgtpanta_valida()) return -1;
    // Sorting can move lines, after which the ranges in armBase no longer describe them until G
    // rebuilds the groups.
    dgt_ordena_tabla(&m_series, tipo_tabla(), t);
    if (numero != USHRT_MAX) dgt_guarda_tabla(&m_series, t, tipo_tabla(), escaleras(), numero, m_norma);
    return 1;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    tabla_armado_t *t = tabla();
    if (t != NULL)
        dgt_llena_tablas(dlg, popup, tipo_tabla(), escaleras(), m_norma, t->diametros.serie, t->numTabla, &m_indTablas, &m_numTablas);
    // The array handed back stays the module's own; num may be null.
    if (num != NULL) *num = m_numTablas;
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
    // Only -1 stops the load. A declined save gives 0 and goes on, so the changes are dropped with
    // the old table.
    if (avisar && valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == -1) return USHRT_MAX;
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    const int16_t tt = tipo_tabla();
    // Loaded before the old table is freed, so a failed load leaves the job's table in place.
    tabla_armado_t *nueva = dgt_carga_tabla(&m_series, tt, escaleras(), numero, m_norma, t->diametros.serie);
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    dgt_libera_tabla(tt, t);
    *m_ptabla = nueva;
    // Groups and the diameter pop-up still describe the freed table, so both are rebuilt once the
    // job's pointer holds the new one.
    G.rehace_listas();
    rellena_diametros();
    return numero;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    return dgtrelo_numero_libre(t->diametros.serie, m_norma, tipo_tabla(), titulo);
}

// ---------------------------------------------------------------- buttons

static void boton_diametros(qdlog)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *s = diametros();
    if (t == NULL || s == NULL) return;
    // One mark for each diameter of the series, set only by parts with bars: the index stored
    // beside a spacing of 0 does not count. Taken before the choice, since afterwards it tells
    // which diameters were dropped.
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (const tab_cada_t &p : {t->lista.losas[i].base, t->lista.losas[i].ref})
            if (p.cada != 0 && p.indDiam < s->numDiams) usados[p.indDiam] = 1;
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) == 1) {
        for (uint16_t d = 0; d < s->numDiams; d++) {
            // Only diameters that were in use and are gone from the new list matter. If 4 and 6
            // were used and the list is now {6}, lines with bars of 4 on either face are deleted.
            if (!usados[d] || dgt_posicion_diametro(&t->diametros, d) != USHRT_MAX) continue;
            // Backwards, because deleting a line moves down those after it, which have been
            // visited already. The form "i-- > 0" also ends correctly for an unsigned index and an
            // empty table.
            for (uint16_t i = t->numEntradas; i-- > 0;) {
                const tab_ent_losas_t &e = t->lista.losas[i];
                if ((e.base.cada != 0 && e.base.indDiam == d) || (e.ref.cada != 0 && e.ref.indDiam == d))
                    G.borra_linea(i);
            }
        }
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
    // Handled before the test of the current group, so that a group can be added when there is
    // none.
    if (id == ID_MAS_GRUPO) {
        // The new group starts with spacing 0, which dgtpanta_valida refuses until one is typed.
        G.mas_grupo({0, primer_diametro(), 0, 0});
        return;
    }
    if (g == USHRT_MAX) return;
    if (id == ID_MENOS_GRUPO) G.menos_grupo(g);
    else if (id == ID_COPIA_GRUPO) G.copia_grupo(g);
    else if (id == ID_MAS_LINEA || id == ID_COPIA_LINEA) G.mas_linea(g, id == ID_COPIA_LINEA ? CIERTO : FALSO);
    else if (id == ID_MENOS_LINEA) G.menos_linea(g);
}

int16_t dgtpanta_item(qdlog dlg, qitem it, qevt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        static const dgtcomun_ids_t ids = {ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR};
        if (dgtcomun_gestiona_grupo_tabla(dlg, it, &ids, [](const void *) { return tabla(); }, NULL, NULL,
                                          carga_tabla, valida_y_guarda, llena_tablas, numero_libre, m_indTablas,
                                          m_numTablas, &m_modificada, TXT(T_SIN_LINEAS)))
            G.rehace_listas();
    } else if (id == LI_GRUPOS) {
        const uint16_t g = G.grupo_actual();
        // Choosing another group changes the lines on show in the second list.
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
        dgtpanta_accion_diametro(dlg, lista, lin, col);
        G.fuera_de_columna_0(lista);
    }
}

static void dibuja(qdlog)
{
    G.fuera_de_columna_0(G.item(LI_GRUPOS));
    G.fuera_de_columna_0(G.item(LI_LINEAS));
}

static int16_t cierre(qdlog, int16_t resultado)
{
    // Cancel goes through without checks; dgtpanta_edita then puts the copy back.
    if (resultado <= 0) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_LINEAS));
        return 0;
    }
    // An invalid table and a declined save both give 0, the same answer as for a table without
    // lines.
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

uint16_t dgtpanta_num_grupos(void) { return numArmBase; }
const dgtpanta_grupo_t *dgtpanta_grupo(uint16_t i) { return i < numArmBase ? &armBase[i] : NULL; }
BOOL dgtpanta_modificada(void) { return m_modificada; }

// ---------------------------------------------------------------- the editor

int16_t dgtpanta_edita(tabla_armado_t **tabla, int32_t norma, int16_t tipo)
{
    ASERTO(tipo == TABPANT_PANTALLAS || tipo == TABPANT_ESCALERAS);
    if (tabla == NULL || *tabla == NULL) return 0;   // the job has no table of the kind
    // Has to precede any use of TXT; msg_fin_textos releases the group at the end.
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_ptabla = tabla;
    m_tipo = tipo;
    m_norma = norma;
    // Borrows the series array of DatMater, so there is nothing to free here.
    m_series = datosRes_t{};
    m_series.numSeries = DatMater.numSeries;
    m_series.serie = DatMater.serie;
    // A table with no installed number counts as modified from the start. The parameter hides the
    // function tabla() here, hence the *tabla.
    m_modificada = (*tabla)->numTabla == USHRT_MAX ? CIERTO : FALSO;
    G.libera_grupos();
    m_inic = m_fin = -1;
    const int16_t tt = tipo_tabla();
    // Copied before sorting, so Cancel gives back the lines in their original order as well.
    tabla_armado_t *copia = dgt_copia_tabla(tt, *tabla);
    // Groups are ranges of consecutive lines, so they are built on the sorted table.
    dgt_ordena_tabla(&m_series, tt, *tabla);
    G.construye_grupos();

    // Stays 0 when the dialog cannot be read, which then ends as Cancel does.
    int16_t r = 0;
    m_dlg = res_LeeDialogo(DGTPANTA_RECURSOS, DGTPANTA_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    if (m_dlg != NULL) {
        if (tipo == TABPANT_ESCALERAS) dlg_SetTitulo(m_dlg, msg_texto(TAB_CATALOGO, 1717));
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtpanta_item);
        llena_tablas(m_dlg, G.item(ID_TABLAS), NULL, NULL);
        li_DefineLineas(G.item(LI_GRUPOS), (int16_t)numArmBase, celda_cb, cambia_celda_cb);
        li_SetFuncDobleClic(G.item(LI_GRUPOS), doble_clic);
        G.muestra_grupo(0, CIERTO, 0);
        li_SetFuncDobleClic(G.item(LI_LINEAS), doble_clic);
        dlg_OcultaItem(m_dlg, G.item(ID_POPUP_DIAMETROS));
        rellena_diametros();
        dgtcomun_botones_mas_menos(m_dlg, dgtpanta_item, LI_GRUPOS, ID_MAS_GRUPO, ID_MENOS_GRUPO, ID_COPIA_GRUPO);
        dgtcomun_botones_mas_menos(m_dlg, dgtpanta_item, LI_LINEAS, ID_MAS_LINEA, ID_MENOS_LINEA, ID_COPIA_LINEA);
        dgtcomun_inicia_seleccion_tabla(m_dlg, (*tabla)->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO,
                                        ID_GUARDAR, (*tabla)->nombre);
        dlg_SetFuncDib(m_dlg, dibuja);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    if (r == 1) {
        // Done while the groups still match the lines, before the sort, so a group left empty
        // keeps a line in the table.
        G.rellena_grupos_vacios();
        dgt_libera_tabla(tt, copia);
        dgt_ordena_tabla(&m_series, tt, *tabla);
    } else {
        // *tabla may by now be another table than at the start, loaded by carga_tabla, which freed
        // the one before it. Its kind is still tt, since loads keep the kind.
        dgt_libera_tabla(tt, *tabla);
        *tabla = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    m_dlg = NULL;
    G.libera_grupos();
    msg_fin_textos();
    ASERTO_TEXTO((m_indTablas != NULL) == (m_numTablas != 0), m_indTablas != NULL ? "m_indTablas == NULL" : "m_indTablas != NULL");
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    // From here tabla() returns NULL, so calls to the editor's parts after closing take their
    // no-table exits.
    m_ptabla = NULL;
    return r == 1 ? 1 : 0;
}
