// dgtviga.cpp - the beam bar table editor (dgtviga.h).
#define MODULO_FUENTE "dgtviga (TABLAARM)"

#include "dgtviga.h"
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
#include "dgdiaut.h"
#include "dgt.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "escalas.h"
#include "herram.h"
#include "herram2.h"
#include "herrplan.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tablosas.h"
#include "tabgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

// The numeric order matters: dgtviga_item and muestra_edicion test and loop over id ranges (2 to 6
// the table group, 13 to 19 the bar fields, 20 to 23 the ranges, 24 to 26 the buttons). The gap
// before ID_ANCHO_F leaves 28 and 29, which filtro shows and hides together with the two filter
// fields.
enum {
    ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, ID_LISTA, ID_N_BASE = 12, ID_D_BASE, ID_T_REF1,
    ID_N_REF1, ID_D_REF1, ID_T_REF2, ID_N_REF2, ID_D_REF2, ID_CANTO_MIN, ID_CANTO_MAX, ID_ANCHO_MIN, ID_ANCHO_MAX,
    ID_ANYADE, ID_MODIFICA, ID_BORRA, ID_FILTRO, ID_ANCHO_F = 30, ID_CANTO_F, ID_DIAMETROS, ID_BOCETO_MIN,
    ID_BOCETO_MAX, ID_MARCO
};
// Positions in s_textos, not message numbers: the two lists must keep the same order and length.
enum { T_CABECERA, T_SIN_ENTRADAS, T_GUARDAR, T_YA_HAY, T_OTRA, T_SIN_BASE, T_CANTOS, T_IGUALES, T_SEPARADOR };
static const uint16_t s_textos[] = {371, 370, 369, 620, 621, 791, 792, 794, 821};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// Metres, standing for no upper limit. It is compared with ==, so code that stores it must use
// this same constant and not a computed value.
#define SIN_MAXIMO 9.99

// State of the single edit in progress, set by dgtviga_edita and read by the callbacks, which
// receive no context of their own. The list cells, the buttons and the diameter chooser work
// directly on the job's table; only the edit line has a separate copy, m_edicion.
static datosRes_t *m_datosRes = NULL;
static int32_t m_norma = 0;
static int16_t m_tipo = 0;
static uint16_t m_indSerieViga = USHRT_MAX;
static BOOL m_modificada = FALSO;
// Numbers of the installed tables in the order of the pop-up, so a pop-up position is an index
// here. Filled by llena_tablas and freed by dgtviga_edita.
static uint16_t *m_indTablas = NULL;
static uint16_t m_numTablas = 0;
// Line whose range was last typed in a cell, or -1. The next click on the list repaints it.
static int16_t m_lineaMarcada = -1;
static BOOL m_filtro = FALSO;
static double m_anchoFiltro = 0, m_cantoFiltro = 0;
// The entry shown in the edit line. It reaches the table only through the add and modify buttons.
static tab_ent_vigas_t m_edicion;
// Line m_edicion was copied from, or -1; botones uses it to tell an entry from its own duplicate.
static int16_t m_origen = -1;
static vplan_salida_t *m_salida = NULL;
static qdlog m_dlg = NULL;

BOOL dgtviga_modificada(void) { return m_modificada; }
const tab_ent_vigas_t *dgtviga_edicion(void) { return &m_edicion; }

// Gives the address of the job's pointer and not the table, because carga has to replace the
// table. Take it again after a load instead of keeping an old tabla() result.
static tabla_armado_t **hueco(void) { return dgtcomun_tabla_tipo(m_datosRes, m_tipo, m_indSerieViga); }
static tabla_armado_t *tabla(void)
{
    tabla_armado_t **h = hueco();
    return h != NULL ? *h : NULL;
}
static const serie_diametros_t *serie(void) { return dgtcomun_diametros_tabla(m_datosRes, m_tipo, m_indSerieViga); }
// Relies on the numbering of the types: even ones are foundation beams, odd ones normal beams.
// dgtviga_edita picks the series list by the same parity.
static BOOL cimentacion(void) { return m_tipo % 2 == 0; }
static BOOL inferior(void) { return m_tipo == TABLA_ARM_VIGAS_INF_NORMALES || m_tipo == TABLA_ARM_VIGAS_INF_CIMENTACION; }
static BOOL con_montaje(void)
{
    return m_tipo == TABLA_ARM_VIGAS_SUP_CM_RECTA_NORMALES || m_tipo == TABLA_ARM_VIGAS_SUP_CM_RECTA_CIMENTACION ||
           m_tipo == TABLA_ARM_VIGAS_SUP_CM_PATILLA_NORMALES || m_tipo == TABLA_ARM_VIGAS_SUP_CM_PATILLA_CIMENTACION;
}
// Needs the straight-bar types to be consecutive; a new type inserted between these two limits
// would be taken as straight.
static BOOL recta(void) { return m_tipo >= TABLA_ARM_VIGAS_SUP_CM_RECTA_NORMALES && m_tipo <= TABLA_ARM_VIGAS_SUP_SM_RECTA_CIMENTACION; }
static qitem item(int16_t id) { return m_dlg != NULL ? dlg_GetItem(m_dlg, id) : NULL; }
static BOOL corriendo(void) { return m_dlg != NULL && m_dlg->hdlg != NULL; }
static void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(m_dlg, it);
    else dlg_OcultaItem(m_dlg, it);
}
// The result is in metres whatever the name says: a stored 16 gives 0.016. A missing series or an
// index out of range gives 0.
static double mm(const serie_diametros_t *s, unsigned i)
{
    return s != NULL && i < s->numDiams ? s->diam[i].diametro_mm / 1000.0 : 0.0;
}

// ---------------------------------------------------------------- bar layout

uint16_t dgtviga_capas(const serie_diametros_t *s, const tab_ent_vigas_t *e, double b, double *separacion)
{
    *separacion = 0;
    // Lays the bars out greedily in the order base, ref1, ref2, opening a layer when the next bar
    // does not fit. With b = 0.30 and four 16 mm bars, u is 0.248; the four bars leave f = 0.184
    // free in one layer, so the separation is 0.184 / 3 = 0.061. With b = 0.15 the fourth bar
    // needs 0.076 and only 0.050 is left, so the result is 2 layers and 0.025.
    if (e->base.numBarras == 0) return 0;
    const double u = b - 0.052;
    uint16_t capas = 0, barras = 0;
    double f = 0, dl = 0, sep = 0;
    // Must run while capas and barras still describe the layer being closed. The separation kept
    // is the smallest of the layers; a later layer with one bar has no gap and does not count. A
    // lone bar in the first layer yields b itself, which dgtviga_celda recognises as no
    // separation.
    auto cierra = [&]() {
        if (capas == 1) sep = barras == 1 ? b : f / (barras - 1);
        else if (barras > 1) sep = std::min(sep, f / (barras - 1));
    };
    for (const tab_barras_t *g : {&e->base, &e->ref1, &e->ref2}) {
        const double d = mm(s, g->indDiam);
        for (uint8_t k = 0; k < g->numBarras; k++) {
            if (capas > 0) {
                // the bar and one clear spacing for every bar already in the layer
                const double necesaria = std::max({0.02, dl, d});
                // f already excludes the bars placed, so only the new bar and the gaps have to fit
                // in it. The 1e-9 keeps an exact fit from being lost to rounding.
                if (d + barras * necesaria <= f + 1e-9) {
                    barras++;
                    dl = std::max(dl, d);
                    // Takes off the widest diameter so far in the layer, even when the new bar is
                    // thinner.
                    f -= dl;
                    continue;
                }
                cierra();
            }
            // The first bar of a layer is placed without checking that it fits. That guarantees
            // progress on tiny widths: with b = 0 every bar gets its own layer and the separation
            // stays 0.
            capas++;
            barras = 1;
            f = u - d;
            dl = d;
        }
    }
    cierra();
    *separacion = sep;
    return capas;
}

BOOL dgtviga_capas_bien(const serie_diametros_t *s, const tab_ent_vigas_t *e)
{
    // No base bars means nothing to judge, so the entry passes and its cell is not coloured.
    if (e->base.numBarras == 0) return CIERTO;
    double sMin = 0, sMax = 0;
    // The narrowest width gives the most layers and the widest one the largest separation, so each
    // limit is checked at its worst end.
    const uint16_t n = dgtviga_capas(s, e, e->anchoMin, &sMin);
    (void)dgtviga_capas(s, e, e->anchoMax, &sMax);
    if (sMax > 0.35) return FALSO;
    if (n == 1) return CIERTO;
    const double dm = std::max({mm(s, e->base.indDiam), mm(s, e->ref1.indDiam), mm(s, e->ref2.indDiam)});
    const double g = std::max(dm, 0.02);
    // With several layers, half the height of the stack plus 0.026 may not exceed a tenth of the
    // minimum depth. Two layers of 16 mm bars: (2 x 0.016 + 0.02) / 2 + 0.026 = 0.052, so the
    // depth has to be about 0.52 m or more.
    return e->cantoMin >= 0.25 && 0.1 * e->cantoMin >= (n * dm + (n - 1) * g) / 2 + 0.026 ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- cells

static char s_celda[LI_MAX_TEXTO + 1];

// Rounds to the nearest whole centimetre, so 0.30 shows as 30 even if the product falls a hair
// below it.
static void cm(double v, BOOL guiones)
{
    if (guiones) snprintf(s_celda, sizeof s_celda, "---");
    else snprintf(s_celda, sizeof s_celda, "%.0lf", std::floor(v * 100 + 0.5));
}
static const char *nombre(unsigned i) { return dgtcomun_nombre_diametro(m_datosRes, m_tipo, (uint16_t)i, m_indSerieViga); }
static double area(const tab_barras_t &g)
{
    return g.numBarras > 0 ? g.numBarras * dgtcomun_area_diametro(m_datosRes, m_tipo, g.indDiam, m_indSerieViga) : 0;
}

const char *dgtviga_celda(int16_t lin, int16_t col)
{
    // The text lives in the shared s_celda, so the next call overwrites it: a caller that needs
    // two cells at once has to copy the first. A line outside the table gives an empty text.
    s_celda[0] = 0;
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas) return s_celda;
    const tab_ent_vigas_t &e = t->lista.vigas[lin];
    switch (col) {
    case 0: snprintf(s_celda, sizeof s_celda, "%d", lin + 1); break;
    case 1: {
        if (e.base.numBarras == 0) break;
        int n = snprintf(s_celda, sizeof s_celda, "%d%s", e.base.numBarras, nombre(e.base.indDiam));
        // snprintf returns the length it wanted, not the one written, so n is checked before it
        // serves as an offset; otherwise a cut text would make the remaining size wrap. ref2 is
        // shown only behind a ref1 with bars, as in the edit line.
        if (e.ref1.numBarras > 0 && n < (int)sizeof s_celda) {
            n += snprintf(s_celda + n, sizeof s_celda - n, "+%d%s", e.ref1.numBarras, nombre(e.ref1.indDiam));
            if (e.ref2.numBarras > 0 && n < (int)sizeof s_celda)
                snprintf(s_celda + n, sizeof s_celda - n, "+%d%s", e.ref2.numBarras, nombre(e.ref2.indDiam));
        }
        break;
    }
    case 2: snprintf(s_celda, sizeof s_celda, "%.2f", (area(e.base) + area(e.ref1) + area(e.ref2)) * 10000); break;
    case 3: cm(e.anchoMin, e.anchoMin == 0); break;
    case 4: cm(e.anchoMax, e.anchoMax == SIN_MAXIMO); break;
    case 5: cm(e.cantoMin, e.cantoMin == 0); break;
    case 6: cm(e.cantoMax, e.cantoMax == SIN_MAXIMO); break;
    case 7: {
        double s1 = 0, s2 = 0;
        const uint16_t n1 = dgtviga_capas(serie(), &e, e.anchoMin, &s1);
        const uint16_t n2 = dgtviga_capas(serie(), &e, e.anchoMax, &s2);
        char a[8] = "--", b[8] = "--";
        // A separation equal to the width is the mark of a lone bar, shown as "--". The lower
        // figure is rounded down and the upper one up from a tenth of a centimetre: 6.13 cm
        // appears as 6 on the left and as 7 on the right.
        if (n1 > 0 && s1 != e.anchoMin) dgtcomun_texto_numero(std::floor(s1 * 100), a);
        if (n2 > 0 && s2 != e.anchoMax) dgtcomun_texto_numero(std::floor(s2 * 100 + 0.9), b);
        snprintf(s_celda, sizeof s_celda, "%s %s %s", a, TXT(T_SEPARADOR), b);
        break;
    }
    case 8: {
        double s = 0;
        // The widest beam comes first because it needs the fewest layers, so the cell reads from
        // fewest to most. The separation left in s is not used.
        const uint16_t nMax = dgtviga_capas(serie(), &e, e.anchoMax, &s);
        const uint16_t nMin = dgtviga_capas(serie(), &e, e.anchoMin, &s);
        snprintf(s_celda, sizeof s_celda, "%hu %s %hu", nMax, TXT(T_SEPARADOR), nMin);
        break;
    }
    default: ERROR_INTERNO();
    }
    return s_celda;
}

static void *celda_cb(int16_t, int16_t lin, int16_t col) { return (void *)dgtviga_celda(lin, col); }

int16_t dgtviga_color_celda(int16_t lin, int16_t col)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas) return -1;
    const tab_ent_vigas_t &e = t->lista.vigas[lin];
    // The order sets the priority: the marks of columns 1 and 7 win over the filter colour, so a
    // filtered line still shows them. 11 marks two equal reinforcement groups, 12 a failed
    // dgtviga_capas_bien, 10 an entry whose ranges contain the filter section, limits included.
    if (col == 1 && e.ref1.numBarras > 0 && e.ref2.numBarras > 0 && e.ref1.numBarras == e.ref2.numBarras &&
        e.ref1.indDiam == e.ref2.indDiam)
        return 11;
    if (col == 7 && !dgtviga_capas_bien(serie(), &e)) return 12;
    if (m_filtro && e.anchoMin <= m_anchoFiltro && m_anchoFiltro <= e.anchoMax && e.cantoMin <= m_cantoFiltro &&
        m_cantoFiltro <= e.cantoMax)
        return 10;
    return -1;
}

static void pinta_celda(qlista l, int16_t, int16_t, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *r)
{
    if (l == NULL) return;
    const int16_t c = dgtviga_color_celda(lin, col);
    BYTE titulo = 0, fondo = 7;
    if (m_dlg != NULL) dlg_GetColoresDlog(m_dlg, &titulo, &fondo);
    dgtcomun_pinta_celda(l, lin, col, r, c >= 0 ? c : fondo, c == 10 || c == 12 ? (int16_t)15 : (int16_t)-1);
}

static void a_columnas_rango(void)
{
    // Columns 3 to 6 are the only ones dgtviga_cambia_celda accepts, so the cell cursor is brought
    // to the nearest of them: from column 1 it moves 2 to the right, from column 8 it moves 2 to
    // the left.
    qitem l = item(ID_LISTA);
    if (l == NULL || !corriendo() || li_GetNumLineas(l) <= 0) return;
    const int16_t c = h_ColumnaEdListaItem(l);
    if (c >= 0 && c < 3) li_MueveCelda(m_dlg, l, 0, (int16_t)(3 - c));
    else if (c > 6) li_MueveCelda(m_dlg, l, 0, (int16_t)(6 - c));
}

static void cambia_celda_cb(int16_t, int16_t lin, int16_t col, void *dato)
{
    dgtviga_cambia_celda(lin, col, (const char *)dato);
}

static void define_lineas(void)
{
    // Has to follow any change of the table pointer or of numEntradas, since the list holds its
    // own line count. It is also called when the filter changes, to renew the cell colours.
    qitem l = item(ID_LISTA);
    const tabla_armado_t *t = tabla();
    if (l != NULL && t != NULL) li_DefineLineas(l, (int16_t)t->numEntradas, celda_cb, cambia_celda_cb);
}

// ---------------------------------------------------------------- sketches and the edit line

static void dibuja_boceto(qdlog, qitem it)
{
    if (it == NULL || m_salida == NULL || !dlg_ItemVisible(it)) return;
    const BOOL maximo = it->id == ID_BOCETO_MAX;
    double w = maximo ? m_edicion.anchoMax : m_edicion.anchoMin, d = maximo ? m_edicion.cantoMax : m_edicion.cantoMin;
    // Open limits cannot be drawn as they are, so 0 becomes 0.1 and 9.99 becomes 1.0. The next two
    // lines bring a size that ended on one of those stops back inside the entry's own range: with
    // a minimum width of 1.20 and no maximum, the larger sketch is 1.20 wide and not 1.0.
    w = std::clamp(w, 0.1, 1.0);
    d = std::clamp(d, 0.1, 1.0);
    if (w == 0.1 || w == 1.0) w = std::max(std::min(w, m_edicion.anchoMax), m_edicion.anchoMin);
    if (d == 0.1 || d == 1.0) d = std::max(std::min(d, m_edicion.cantoMax), m_edicion.cantoMin);
    if (w <= 0 || d <= 0) return;
    rect16_t r = it->ritem;
    h_DibujaMarco3D(&r, H_MARCO_HUNDIDO, 2);
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    // The drawing windows and the output are global to the e0 routines, so they are saved here and
    // put back at the end; otherwise whatever is drawn next would use the scale of this sketch.
    e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
    const int16_t salida = e0_Salida();
    e0_VentanaPixels((int16_t)(r.left + 2), (int16_t)(r.bottom - 2), (int16_t)(r.right - 2), (int16_t)(r.top + 2), 0);
    e0_VentanaMetros(0, 0, w, d, 1);
    e0_SetSalida(m_salida, e0_USERITEM);
    e0_Borra();
    e0_Clip();
    vplan_pon_color(m_salida, 7);
    vplan_rectangulo(m_salida, 0, 0, w, d);
    // The circles take a quarter of the shorter side: for 0.30 x 0.50, e is 0.075 and the centres
    // lie 0.0375 from the sides.
    const double e = std::min(w, d) / 4;
    for (double x : {e / 2, w - e / 2})
        for (double y : {e / 2, d - e / 2}) vplan_circulo(m_salida, x, y, e / 2);
    e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
    e0_SetSalida(m_salida, salida);
    dlg_RestauraClip();
}

static void redibuja_bocetos(void)
{
    if (!corriendo()) return;
    dibuja_boceto(m_dlg, item(ID_BOCETO_MIN));
    dibuja_boceto(m_dlg, item(ID_BOCETO_MAX));
}

static void muestra_edicion(void)
{
    if (m_dlg == NULL) return;
    const tabla_armado_t *t = tabla();
    h_SetValorItem(m_dlg, item(ID_N_BASE), m_edicion.base.numBarras, 0);
    h_SetValorItem(m_dlg, item(ID_N_REF1), m_edicion.ref1.numBarras, 0);
    h_SetValorItem(m_dlg, item(ID_N_REF2), m_edicion.ref2.numBarras, 0);
    h_SetValorItem(m_dlg, item(ID_CANTO_MIN), std::floor(m_edicion.cantoMin * 100 + 0.5), 0);
    h_SetValorItem(m_dlg, item(ID_CANTO_MAX), std::floor(m_edicion.cantoMax * 100 + 0.5), 0);
    h_SetValorItem(m_dlg, item(ID_ANCHO_MIN), std::floor(m_edicion.anchoMin * 100 + 0.5), 0);
    h_SetValorItem(m_dlg, item(ID_ANCHO_MAX), std::floor(m_edicion.anchoMax * 100 + 0.5), 0);
    tab_barras_t *g[3] = {&m_edicion.base, &m_edicion.ref1, &m_edicion.ref2};
    const int16_t pop[3] = {ID_D_BASE, ID_D_REF1, ID_D_REF2};
    for (int i = 0; i < 3; i++) {
        if (g[i]->numBarras == 0 || t == NULL) continue;
        uint16_t p = dgt_posicion_diametro(&t->diametros, g[i]->indDiam);
        // The diameter may have been taken out of the table since the entry was copied. It is then
        // replaced in m_edicion itself by the table's first one, so that the pop-up and the entry
        // agree.
        if (p == USHRT_MAX) {
            g[i]->indDiam = t->diametros.numDiams > 0 ? (uint8_t)t->diametros.indDiam[0] : 0;
            p = 0;
        }
        pop_SetSeleccion(m_dlg, pop[i], (int16_t)p);
    }
    // A group is offered only once the one before it has bars. With no base bars everything from
    // ID_D_BASE on is hidden; with base bars only, the fields run up to ID_N_REF1, so that the
    // next count can be typed.
    const int filas = m_edicion.base.numBarras == 0 ? 0 : m_edicion.ref1.numBarras == 0 ? 1 : m_edicion.ref2.numBarras == 0 ? 2 : 3;
    const int16_t hasta = filas == 0 ? ID_N_BASE : filas == 1 ? ID_N_REF1 : filas == 2 ? ID_N_REF2 : ID_D_REF2;
    for (int16_t id = ID_D_BASE; id <= ID_D_REF2; id++) muestra(id, id <= hasta);
}

static void toma_linea(int16_t l)
{
    const tabla_armado_t *t = tabla();
    if (t != NULL && l >= 0 && l < t->numEntradas) {
        m_edicion = t->lista.vigas[l];
        m_origen = l;
    } else {
        // With no such line the edit line is emptied, so zero counts hide the groups and m_origen
        // matches no entry.
        m_edicion = tab_ent_vigas_t{};
        m_origen = -1;
    }
    muestra_edicion();
}

void dgtviga_clic_linea(int16_t lin)
{
    // Replaces whatever was in the edit line, including changes not yet added or applied to the
    // table.
    toma_linea(lin);
    a_columnas_rango();
    redibuja_bocetos();
    // A typed range also alters the separation, the layers and the colours of its line, so all
    // nine columns are repainted and not just the edited cell.
    if (m_lineaMarcada >= 0 && corriendo()) li_RedibujaCeldas(item(ID_LISTA), 0, 9, m_lineaMarcada, 1);
    m_lineaMarcada = -1;
}

void dgtviga_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas || texto == NULL) return;
    if (col < 3 || col > 6) {
        ERROR_INTERNO();
        return;
    }
    double v = 0;
    // The text is in whole or decimal centimetres and is stored in metres. Typing 0 removes the
    // limit: the minimum becomes 0 and the maximum SIN_MAXIMO. Other values need 1 <= v < 1000 and
    // must keep the minimum strictly below the maximum; with a maximum of 0.40, "30" is stored as
    // 0.30 and "40" is dropped, leaving the entry and m_modificada untouched.
    if (sscanf(texto, "%lf", &v) != 1) return;
    tab_ent_vigas_t &e = t->lista.vigas[lin];
    double &mn = col <= 4 ? e.anchoMin : e.cantoMin, &mx = col <= 4 ? e.anchoMax : e.cantoMax;
    BOOL hecho = FALSO;
    if (col == 3 || col == 5) {
        if (v == 0) mn = 0, hecho = CIERTO;
        else if (v >= 1 && v < 1000 && v / 100 < mx) mn = v / 100, hecho = CIERTO;
    } else {
        if (v == 0) mx = SIN_MAXIMO, hecho = CIERTO;
        else if (v >= 1 && v < 1000 && v / 100 > mn) mx = v / 100, hecho = CIERTO;
    }
    if (hecho) m_modificada = CIERTO;
    m_lineaMarcada = lin;
    redibuja_bocetos();
}

// ---------------------------------------------------------------- validation and the installed tables

static BOOL mismas_barras(const tab_ent_vigas_t &a, const tab_ent_vigas_t &b)
{
    // Compares the groups byte by byte and leaves the ranges out, so two entries with equal bars
    // and different widths count as the same here. An unused group matches another only if its
    // diameter index agrees too, which is why cuenta resets it to 0.
    return memcmp(&a.base, &b.base, sizeof a.base) == 0 && memcmp(&a.ref1, &b.ref1, sizeof a.ref1) == 0 &&
           memcmp(&a.ref2, &b.ref2, sizeof a.ref2) == 0;
}

static BOOL valida(void)
{
    // Stops at the first problem and reports it with line numbers counted from 1. The callers make
    // sure that the table exists.
    const tabla_armado_t *t = tabla();
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_vigas_t &e = t->lista.vigas[i];
        if (e.base.numBarras == 0) {
            di_DlogError(TXT(T_SIN_BASE), 0, i + 1);
            return FALSO;
        }
        if (e.cantoMin >= e.cantoMax) {
            di_DlogError(TXT(T_CANTOS), 0, i + 1);
            return FALSO;
        }
        for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++)
            if (tab_compara_entradas(t->clase, &e, &t->lista.vigas[j], serie()) == 0) {
                di_DlogError(TXT(T_IGUALES), 0, i + 1, j + 1);
                return FALSO;
            }
    }
    return CIERTO;
}

static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    // Returns -1 when the table is not valid, 0 when the user declines to save and 1 when all is
    // done. An installed table without changes returns 1 at once, with no validation.
    if (!modificada && numero != USHRT_MAX) return 1;
    // USHRT_MAX means that the table has no installed number: it is validated and sorted for the
    // job, and no file is written.
    if (numero == USHRT_MAX) {
        if (!valida()) return -1;
        tablosas_ordena_vigas(t, serie());
        return 1;
    }
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    if (!valida()) return -1;
    // Sorting comes before saving, so the file and the job's table hold the same order.
    tablosas_ordena_vigas(t, serie());
    if (inferior()) (void)tablosas_guarda_vigas_inf(numero, m_norma, t, serie(), cimentacion());
    else (void)tablosas_guarda_vigas_sup(numero, m_norma, t, serie(), con_montaje(), recta(), cimentacion());
    return 1;
}

static void refresca_diametros(void)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return;
    // Run it after the table or its diameters change. The three pop-ups follow the order of
    // t->diametros.indDiam, and dgtviga_item turns a selected position into a diameter through
    // that same array.
    dgtcomun_texto_diametros_tipo(m_dlg, item(ID_DIAMETROS), m_datosRes, m_tipo, t->diametros.numDiams,
                                  t->diametros.indDiam, TXT(T_CABECERA), m_indSerieViga);
    for (int16_t id : {(int16_t)ID_D_BASE, (int16_t)ID_D_REF1, (int16_t)ID_D_REF2})
        dgtcomun_popup_diametros_tipo(m_dlg, item(id), m_datosRes, m_tipo, t->diametros.numDiams,
                                      t->diametros.indDiam, NULL, m_indSerieViga);
}

static char *nombre_vigas(uint16_t numero, const void *)
{
    // Builds the file name from the current type, code and diameter series. The caller owns the
    // text and releases it with cad_libera, as carga does.
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    return inferior() ? tablosas_nombre_fichero_vigas_inf(numero, m_norma, t->diametros.serie, cimentacion())
                      : tablosas_nombre_fichero_vigas_sup(numero, m_norma, t->diametros.serie, con_montaje(), recta(),
                                                          cimentacion());
}

static uint16_t carga(qdlog, void *, uint16_t posicion, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_ENTRADAS));
        return USHRT_MAX;
    }
    // Only -1 stops the load. If the user declines to save (0), the changes are dropped along with
    // the old table.
    if (preguntar && valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == -1) return USHRT_MAX;
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    char *f = nombre_vigas(numero, NULL);
    const BOOL existe = f != NULL && vdir_existe_fichero(f);
    if (f != NULL) cad_libera(f);
    if (!existe) return USHRT_MAX;   // gone since the pop-up was filled: the job keeps its table
    // Loaded before the old table is freed, because its diameter series is an argument here and
    // because a failed read must leave the job with its table.
    tabla_armado_t *nueva =
        inferior() ? tablosas_carga_vigas_inf(numero, m_norma, t->diametros.serie, serie(), cimentacion())
                   : tablosas_carga_vigas_sup(numero, m_norma, t->diametros.serie, serie(), con_montaje(), recta(),
                                              cimentacion());
    if (nueva == NULL) return USHRT_MAX;   // the job keeps its table
    m_modificada = FALSO;
    // From here t is dangling; the calls below fetch the table again through tabla().
    dgt_libera_tabla(m_tipo, t);
    *hueco() = nueva;
    define_lineas();
    refresca_diametros();
    toma_linea(0);
    redibuja_bocetos();
    return numero;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    uint16_t *r = dgt_llena_tablas_nombres(dlg, popup, nombre_vigas, NULL, t->numTabla, &m_indTablas, &m_numTablas);
    if (num != NULL) *num = m_numTablas;
    return r;
}

static uint16_t numero_libre(void *, const char *titulo) { return dgt_numero_libre_nombres(nombre_vigas, NULL, titulo); }

// ---------------------------------------------------------------- items

static void tras_cambio_lista(void)
{
    tabla_armado_t *t = tabla();
    tablosas_ordena_vigas(t, serie());
    define_lineas();
    toma_linea(0);
    a_columnas_rango();
    redibuja_bocetos();
    m_modificada = CIERTO;
}

static void botones(int16_t id)
{
    tabla_armado_t *t = tabla();
    qitem l = item(ID_LISTA);
    const int16_t lin = l != NULL ? h_LineaEdListaItem(l) : -1;
    int16_t igual = -1;
    // Finds the first entry with the same bars as the edit line, whatever its ranges.
    for (uint16_t i = 0; i < t->numEntradas && igual < 0; i++)
        if (mismas_barras(t->lista.vigas[i], m_edicion)) igual = (int16_t)i;
    if (id == ID_ANYADE) {
        if (igual >= 0) {
            di_DlogError(TXT(T_YA_HAY), 0, igual + 1);
        } else {
            h2_AnyadeElemento((void **)&t->lista.vigas, t->numEntradas, sizeof(tab_ent_vigas_t));
            t->lista.vigas[t->numEntradas++] = m_edicion;
        }
        tras_cambio_lista();
    } else if (id == ID_MODIFICA) {
        if (lin < 0 || lin >= t->numEntradas) return;
        // Matching the line it came from is allowed; otherwise an entry could not have just its
        // ranges changed.
        if (igual >= 0 && igual != m_origen) {
            di_DlogError(TXT(T_OTRA), 0, igual + 1);
            return;
        }
        t->lista.vigas[lin] = m_edicion;
        tras_cambio_lista();
    } else {
        if (lin < 0 || lin >= t->numEntradas) return;
        h2_BorraElemento((void **)&t->lista.vigas, t->numEntradas, lin, sizeof(tab_ent_vigas_t));
        t->numEntradas--;
        define_lineas();
        // When the last entry goes, the edit line keeps its values, so they can be added again. An
        // empty table may exist while editing, but cierre refuses to accept it.
        if (t->numEntradas > 0) {
            toma_linea(0);
            a_columnas_rango();
            redibuja_bocetos();
        }
        m_modificada = CIERTO;
    }
}

static void cuenta(int16_t id)
{
    const tabla_armado_t *t = tabla();
    tab_barras_t &g = id == ID_N_BASE ? m_edicion.base : id == ID_N_REF1 ? m_edicion.ref1 : m_edicion.ref2;
    double v = 0;
    if (h_LeeValorItem(item(id), 0, 100, &v)) {
        const uint8_t n = (uint8_t)v;
        // A group that gains its first bars has no meaningful diameter yet, so it starts with the
        // first one of the table.
        if (g.numBarras == 0 && n != 0 && t->diametros.numDiams > 0) g.indDiam = (uint8_t)t->diametros.indDiam[0];
        g.numBarras = n;
        if (n == 0) g.indDiam = 0;
    }
    // Writes the stored count back, so a value that was not accepted disappears from the field.
    h_SetValorItem(m_dlg, item(id), g.numBarras, 0);
    muestra_edicion();
    redibuja_bocetos();
}

static void rango(int16_t id)
{
    double *f = id == ID_CANTO_MIN ? &m_edicion.cantoMin : id == ID_CANTO_MAX ? &m_edicion.cantoMax
              : id == ID_ANCHO_MIN ? &m_edicion.anchoMin : &m_edicion.anchoMax;
    const BOOL canto = id == ID_CANTO_MIN || id == ID_CANTO_MAX, minimo = id == ID_CANTO_MIN || id == ID_ANCHO_MIN;
    double v = 0;
    if (h_LeeValorItem(item(id), 0, 1000, &v)) {
        // Builds the pair as it would be after the change and takes it only if the minimum stays
        // below the maximum. With a range of 25 to 40, typing 50 as the minimum is refused and the
        // field returns to 25. Unlike in the list cells, 0 as a maximum does not mean no limit: it
        // is never above the minimum, so the old value stays.
        const double mn = minimo ? v / 100 : canto ? m_edicion.cantoMin : m_edicion.anchoMin;
        const double mx = minimo ? (canto ? m_edicion.cantoMax : m_edicion.anchoMax) : v / 100;
        if (mn < mx) *f = v / 100;
    }
    h_SetValorItem(m_dlg, item(id), std::floor(*f * 100 + 0.5), 0);
    if (corriendo()) dibuja_boceto(m_dlg, item(minimo ? ID_BOCETO_MIN : ID_BOCETO_MAX));
}

static void elige_diametros(void)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *s = serie();
    if (t == NULL || s == NULL) return;
    // One flag for each diameter of the series, not of the table, telling the chooser which ones
    // the entries use.
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (const tab_barras_t *g : {&t->lista.vigas[i].base, &t->lista.vigas[i].ref1, &t->lista.vigas[i].ref2}) {
            if (g->numBarras == 0) continue;
            ASERTO(g->indDiam < s->numDiams);
            if (g->indDiam < s->numDiams) usados[g->indDiam] = 1;
        }
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) != 1) return;
    // Drops the entries that use a diameter no longer in the table, packing the rest in place and
    // in order: if the second of three goes, the third moves to position 1 and numEntradas becomes
    // 2.
    uint16_t j = 0;
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        BOOL fuera = FALSO;
        for (const tab_barras_t *g : {&t->lista.vigas[i].base, &t->lista.vigas[i].ref1, &t->lista.vigas[i].ref2})
            if (g->numBarras > 0 && dgt_posicion_diametro(&t->diametros, g->indDiam) == USHRT_MAX) fuera = CIERTO;
        if (!fuera) t->lista.vigas[j++] = t->lista.vigas[i];
    }
    t->numEntradas = j;
    define_lineas();
    refresca_diametros();
    // Also replaces in the edit line any diameter that has just been removed.
    muestra_edicion();
    m_modificada = CIERTO;
}

static void filtro(int16_t id)
{
    if (id == ID_FILTRO) {
        m_filtro = dlg_ItemMarcado(item(ID_FILTRO));
        for (int16_t i = 28; i <= ID_CANTO_F; i++) muestra(i, m_filtro);
        // Switching the filter off always renews the lines, to clear the colour; switching it on
        // does so only if both sizes are already given.
        if (!m_filtro || (m_anchoFiltro > 0 && m_cantoFiltro > 0)) define_lineas();
        return;
    }
    double &f = id == ID_ANCHO_F ? m_anchoFiltro : m_cantoFiltro;
    double v = 0;
    if (h_LeeValorItem(item(id), 0, 1000, &v) && v / 100 != f) {
        f = v / 100;
        define_lineas();
    }
    h_SetValorItem(m_dlg, item(id), f * 100, 0);
}

int16_t dgtviga_item(qdlog dlg, qitem it, qevt evt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        static const dgtcomun_ids_t ids = {ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR};
        if (dgtcomun_gestiona_grupo_tabla(dlg, it, &ids, [](const void *) { return tabla(); }, NULL, m_datosRes,
                                          carga, valida_y_guarda, llena_tablas, numero_libre, m_indTablas,
                                          m_numTablas, &m_modificada, TXT(T_SIN_ENTRADAS)))
            define_lineas();
    } else if (id == ID_LISTA) {
        // A null event counts as a click, so the handler can be called directly with no event.
        if (evt == NULL || evt_EsClic(evt)) dgtviga_clic_linea(h_LineaEdListaItem(it));
    } else if (id == ID_N_BASE || id == ID_N_REF1 || id == ID_N_REF2) {
        cuenta(id);
    } else if (id == ID_D_BASE || id == ID_D_REF1 || id == ID_D_REF2) {
        const int16_t s = pop_GetSeleccion(dlg, id);
        // Only the edit line changes; the table keeps its diameter until the modify button is
        // used.
        if (s >= 0 && s < t->diametros.numDiams) {
            tab_barras_t &g = id == ID_D_BASE ? m_edicion.base : id == ID_D_REF1 ? m_edicion.ref1 : m_edicion.ref2;
            g.indDiam = (uint8_t)t->diametros.indDiam[s];
        }
    } else if (id >= ID_CANTO_MIN && id <= ID_ANCHO_MAX) {
        rango(id);
    } else if (id >= ID_ANYADE && id <= ID_BORRA) {
        botones(id);
    } else if (id == ID_FILTRO || id == ID_ANCHO_F || id == ID_CANTO_F) {
        filtro(id);
    } else if (id == ID_DIAMETROS) {
        elige_diametros();
    }
    return 1;
}

static int16_t cierre(qdlog, int16_t resultado)
{
    // Any result other than 1 closes without checks, since dgtviga_edita then puts the copy back.
    if (resultado != 1) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_ENTRADAS));
        return 0;
    }
    // Needed besides the check in valida_y_guarda, which lets an unmodified installed table
    // through without looking at its entries.
    if (!valida()) return 0;
    // Returning 0 keeps the dialog open, so declining to save does so as well as a failed
    // validation.
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

static void dibujo_dialogo(qdlog) { a_columnas_rango(); }

int16_t dgtviga_edita(datosRes_t *datos, int32_t norma, int16_t tipo, uint16_t serieViga)
{
    ASERTO(tipo >= TABLA_ARM_VIGAS_INF_NORMALES && tipo <= TABLA_ARM_VIGAS_SUP_SM_PATILLA_CIMENTACION);
    if (datos == NULL || tipo < TABLA_ARM_VIGAS_INF_NORMALES || tipo > TABLA_ARM_VIGAS_SUP_SM_PATILLA_CIMENTACION)
        return 0;
    const lista_series_vigas_t &ls = tipo % 2 == 1 ? datos->VigasNormales : datos->VigasCimentacion;
    ASERTO(serieViga < ls.numSeries);
    if (serieViga >= ls.numSeries) return 0;
    tabla_armado_t **h = dgtcomun_tabla_tipo(datos, tipo, serieViga);
    if (h == NULL || *h == NULL) return 0;
    ASERTO_TEXTO(m_salida == NULL, "m_salida == NULL");
    // m_salida doubles as the busy mark: it is set while an edit runs and cleared at the end, so a
    // nested call returns before it can overwrite the shared state.
    if (m_salida != NULL) return 0;
    m_datosRes = datos;
    m_norma = norma;
    m_tipo = tipo;
    m_indSerieViga = serieViga;
    // Taken before anything is touched, because the edits go straight into the job's table; this
    // copy is what Cancel restores.
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *h);
    m_modificada = FALSO;
    m_lineaMarcada = -1;
    m_filtro = FALSO;
    m_anchoFiltro = m_cantoFiltro = 0;
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    m_salida = vplpanta_abre(1);
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_dlg = res_LeeDialogo(DGTVIGA_RECURSOS, DGTVIGA_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    int16_t r = 0;
    if (m_dlg != NULL) {
        tabla_armado_t *t = *h;
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtviga_item);
        llena_tablas(m_dlg, item(ID_TABLAS), NULL, NULL);
        qitem l = item(ID_LISTA);
        for (int16_t c = 0; c < 9; c++) li_SetFuncColumna(l, c, pinta_celda);
        define_lineas();
        dlg_MarcaItem(item(ID_FILTRO), m_filtro);
        h_SetValorItem(m_dlg, item(ID_ANCHO_F), 0, 0);
        h_SetValorItem(m_dlg, item(ID_CANTO_F), 0, 0);
        refresca_diametros();
        dlg_SetDibujoUserItem(item(ID_BOCETO_MIN), dibuja_boceto, CIERTO);
        dlg_SetDibujoUserItem(item(ID_BOCETO_MAX), dibuja_boceto, CIERTO);
        dlg_SetDibujoUserItem(item(ID_MARCO), dlg_DibujaMarcoGrupo, CIERTO);
        toma_linea(0);
        dgtcomun_inicia_seleccion_tabla(m_dlg, t->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR,
                                        t->nombre);
        for (int16_t i = 28; i <= ID_CANTO_F; i++) muestra(i, m_filtro);
        dlg_IgualaAnchoBotones(m_dlg, ID_ANYADE, ID_BORRA);
        dlg_SetFuncDib(m_dlg, dibujo_dialogo);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    // The slot may now hold another table, loaded by carga, so it is looked up again and its
    // present content is the one freed. Exactly one of the two tables survives: the edited one
    // after OK, the copy otherwise, also when the dialog could not be read.
    h = hueco();
    if (r == 1) {
        dgt_libera_tabla(tipo, copia);
    } else {
        dgt_libera_tabla(tipo, *h);
        *h = copia;
    }
    libera_dialogo_si_hay(m_dlg);
    // With m_dlg null, item() and corriendo() answer as if there were no dialog, so later calls do
    // not reach the released one.
    m_dlg = NULL;
    if (m_salida != NULL) vplan_cierra_salida(m_salida);
    m_salida = NULL;
    msg_fin_textos();
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    m_datosRes = NULL;
    return r == 1 ? 1 : 0;
}
