// dgtestr.cpp - the tie layout editor of the column table (dgtestr.h).
#define MODULO_FUENTE "dgtestr (TABLAARM)"

#include "dgtestr.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "cursores.h"
#include "dlginfo.h"
#include "escalas.h"
#include "herram.h"
#include "herram2.h"
#include "herrplan.h"
#include "listaitm.h"
#include "miraestr.h"
#include "mui.h"
#include "recurgen.h"
#include "sonido.h"
#include "tabgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "zonas.h"

// The numbers are the dialog's own item ids, and several loops count on their order: 4 to 16 must
// stay together for reune_disposicion, and 12 to 15 are mode buttons 0 to 3, reached as ID_MODO0 +
// mode, with 16 being mode 4.
enum {
    ID_LISTA_R = 2, ID_LISTA_C = 3, ID_X_MIN = 4, ID_TEXTO = 5, ID_ESTATICO = 6, ID_Y_MIN = 7, ID_X_MAX = 8,
    ID_Y_MAX = 9, ID_CROQUIS = 10, ID_MINIATURAS = 11, ID_MODO0 = 12, ID_BORRAR_MODO = 16, ID_NUEVA = 17,
    ID_BORRA = 18, ID_GUARDA = 19
};
// Positions in s_textos, so both lists must keep the same order. TXT works between msg_inic_textos
// and msg_fin_textos, that is, while dgtestr_Dialogo runs.
enum { T_PREGUNTA, T_RECT, T_CIRC, T_INCORRECTA };
static const uint16_t s_textos[] = {297, 1053, 1054, 1599};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// Lies outside 0 to 4, so the range tests on the mode reject it without a special case. Modes 0 to
// 2 pick from the candidate list of the same number, 3 adds the tie round the whole circular
// section, 4 deletes.
#define MODO_NINGUNO 6
// Doubles as the end of the search in primero_con, which stops before index 255, so a real
// candidate is not mistaken for no highlight.
#define SIN_RESALTE 255

// Non-NULL while the dialog is open. All the state below belongs to the module, so a second dialog
// cannot run inside the first and dgtestr_Dialogo refuses it.
static datosRes_t *m_obraRes = NULL;
static BOOL m_rectangular = CIERTO;
static std::vector<uint16_t> m_entradas;            // the arrangement's entries, table indices
static tab_estr_pil_r_t m_copiaR;                   // the working copy (owns its ties)
static tab_estr_pil_c_t m_copiaC;
static BOOL m_hayCopia = FALSO;
// Bar counts {corner, X face, Y face}, or {bars, 0, 0} for circular columns, sorted and without
// repeats. The position here is also the line of the list item.
static std::vector<std::array<uint8_t, 3>> m_disposiciones;
static uint16_t m_edActual = USHRT_MAX;
// A position in m_entradas, not in the table's list: the table index is m_entradas[m_edEstribo].
// USHRT_MAX goes with having no working copy.
static uint16_t m_edEstribo = USHRT_MAX;
// m_modificada says the working copy has changes not yet stored in its entry; m_guardada is also
// set by adding or deleting an entry, which alter the table at once.
static BOOL m_modificada = FALSO, m_guardada = FALSO;
static int16_t m_modo = MODO_NINGUNO;
// Candidate ties of modes 0 to 2, worked out from the working copy. Every change of its ties makes
// them stale, and rehace_posibles replaces the three lists, so no index or reference into them may
// be kept across that call.
static tab_cerco_t *m_posibles[3] = {NULL, NULL, NULL};
static uint16_t m_numPosibles[3] = {0, 0, 0};
// State of a pick in mode 0, which may take two bars: the first click fixes m_primeraBarra, then
// the pointer looks for the second. Bars count from 1, so 0 means none.
static BOOL m_esperaSegunda = FALSO;
static unsigned m_primeraBarra = 0, m_barraActual = 0, m_ultimaSegunda = 0;
static uint16_t m_resaltado = SIN_RESALTE;
static vplan_salida_t *m_salida = NULL;
static BOOL m_salidaPropia = FALSO;
static mui_t *m_mui = NULL;
static qdlog m_dlg = NULL;

BOOL dgtestr_modificada(void) { return m_modificada; }
int16_t dgtestr_modo(void) { return m_modo; }
// The answer points into the module's own copy: its contents change with the next entry chosen,
// and its ties are freed then.
const tab_estr_pil_r_t *dgtestr_copia_r(void) { return m_hayCopia && m_rectangular ? &m_copiaR : NULL; }
const tab_estr_pil_c_t *dgtestr_copia_c(void) { return m_hayCopia && !m_rectangular ? &m_copiaC : NULL; }
uint16_t dgtestr_num_posibles(int modo) { return modo >= 0 && modo < 3 ? m_numPosibles[modo] : 0; }
uint16_t dgtestr_num_disposiciones(void) { return (uint16_t)m_disposiciones.size(); }

static tabla_armado_t *tabla(void) { return m_obraRes != NULL ? m_obraRes->tablaPil : NULL; }
static qitem item(int16_t id) { return m_dlg != NULL ? dlg_GetItem(m_dlg, id) : NULL; }
// Drawing waits for the dialog's window, while the state functions work without it. That lets
// dgtestr_Dialogo prepare the first arrangement before the dialog is run.
static BOOL corriendo(void) { return m_dlg != NULL && m_dlg->hdlg != NULL; }
static void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(m_dlg, it);
    else dlg_OcultaItem(m_dlg, it);
}
static uint16_t num_estr(void)
{
    const tabla_armado_t *t = tabla();
    return t == NULL ? 0 : m_rectangular ? t->pil.numEntradasEstrR : t->pil.numEntradasEstrC;
}
static disp_cercos_t *cercos_copia(void) { return m_rectangular ? &m_copiaR.disp_cercos : &m_copiaC.disp_cercos; }

// ---------------------------------------------------------------- geometry of the working copy

static double lado_x(void) { return m_rectangular ? m_copiaR.dimXMax : m_copiaC.diametroMax; }
static double lado_y(void) { return m_rectangular ? m_copiaR.dimYMax : m_copiaC.diametroMax; }
static unsigned num_barras(void) { return m_rectangular ? mest_NumBarrasR(&m_copiaR) : m_copiaC.numBarras; }
// Centres the section at half its largest dimensions, so the coordinates run from 0 to lado_x and
// lado_y, the same box that limites_croquis gives the sketch. Bars are numbered from 1.
static void pos_barra(unsigned b, double *x, double *y)
{
    if (m_rectangular) mest_PosBarraR(&m_copiaR, lado_x() / 2, lado_y() / 2, b, x, y);
    else mest_PosBarraC(&m_copiaC, lado_x() / 2, lado_y() / 2, b, x, y);
}
// One fortieth of the smaller side: a 0.40 by 0.30 section gives 0.30 / 40 = 0.0075. It is a size
// for the marks, not the diameter of a bar.
static double radio_barra(void)
{
    const double m = m_rectangular ? std::min(m_copiaR.dimXMax, m_copiaR.dimYMax) : m_copiaC.diametroMax;
    return m / 40.;
}
static BOOL contiene(const tab_cerco_t &c, unsigned b)
{
    for (uint8_t i = 0; i < c.numBarras; i++)
        if (c.barra[i] == b) return CIERTO;
    return FALSO;
}

// ---------------------------------------------------------------- candidates and buttons

static void libera_posibles(void)
{
    for (int i = 0; i < 3; i++) mest_LiberaPosibles(&m_posibles[i], &m_numPosibles[i]);
}

static void pon_marco_modo(int16_t modo, BOOL hundido)
{
    if (modo < 0 || modo > 4 || !corriendo()) return;
    const int16_t id = modo == 4 ? (int16_t)ID_BORRAR_MODO : (int16_t)(ID_MODO0 + modo);
    qitem it = item(id);
    if (it != NULL && dlg_ItemVisible(it)) bmc_DibujaImagenEnMarco(it, 3, hundido);
}

// Items 12 to 15: those with candidates, one after another from 12's left.
static void coloca_botones(void)
{
    qitem primero = item(ID_MODO0);
    if (primero == NULL) return;
    // Item 12 is the anchor of the row. When it is shown it is placed at its own left edge, so
    // repeated calls do not make the row drift. With candidates in lists 1 and 2 alone, item 13
    // takes this left edge and item 14 follows it.
    int16_t x = primero->ritem.left;
    const int16_t paso = (int16_t)(d_FONTX() / 2);
    const BOOL hay[4] = {m_numPosibles[0] > 0, m_numPosibles[1] > 0, m_numPosibles[2] > 0,
                         !m_rectangular && m_hayCopia && m_copiaC.numCercosTodaSeccion == 0};
    for (int16_t i = 0; i < 4; i++) {
        qitem it = item((int16_t)(ID_MODO0 + i));
        // Hidden before it is moved, and shown again at the new place if its list has candidates.
        muestra((int16_t)(ID_MODO0 + i), FALSO);
        if (!hay[i] || it == NULL) continue;
        dlg_ColocaItem(it, x, it->ritem.top);
        muestra((int16_t)(ID_MODO0 + i), CIERTO);
        x = (int16_t)(x + (it->ritem.right - it->ritem.left) + paso);
    }
    // A new set of candidates can leave the current mode with nothing to pick; the mode is then
    // dropped, since its button has gone. Otherwise the frame is drawn again, because the button
    // was hidden and shown.
    if (m_modo >= 0 && m_modo <= 3) {
        if (!hay[m_modo]) m_modo = MODO_NINGUNO;
        else pon_marco_modo(m_modo, CIERTO);
    }
}

// To be called after every change of the working copy or its ties. Without a copy the lists stay
// empty and the mode buttons disappear. A highlight must be cleared beforehand, as its index
// belongs to the old lists.
static void rehace_posibles(void)
{
    cur_Espera();
    libera_posibles();
    if (m_hayCopia) {
        if (m_rectangular)
            mest_PosiblesCercosR(&m_copiaR, &m_posibles[0], &m_numPosibles[0], &m_posibles[1], &m_numPosibles[1],
                                 &m_posibles[2], &m_numPosibles[2]);
        else
            mest_PosiblesCercosC(&m_copiaC, &m_posibles[0], &m_numPosibles[0], &m_posibles[1], &m_numPosibles[1],
                                 &m_posibles[2], &m_numPosibles[2]);
    }
    coloca_botones();
    cur_Restaura();
}

// ---------------------------------------------------------------- drawing

static void redibuja_croquis(void)
{
    if (corriendo() && m_mui != NULL) mui_Redibuja(m_mui);
}

// The bars of the current mode's candidates, and the highlighted one.
static void marca_barras(void)
{
    if (m_modo < 0 || m_modo > 2 || m_salida == NULL || !m_hayCopia) return;
    const tab_cerco_t *l = m_posibles[m_modo];
    // One place more than there are bars, because numbering starts at 1.
    std::vector<bool> marcada(num_barras() + 1, false);
    for (uint16_t i = 0; i < m_numPosibles[m_modo]; i++) {
        const BOOL conPrimera = m_primeraBarra == 0 || contiene(l[i], m_primeraBarra);
        for (uint8_t k = 0; k < l[i].numBarras; k++) {
            const unsigned b = l[i].barra[k];
            // Bars of candidates that hold the first bar win, whatever the order of the list. With
            // first bar 1 and candidates {1, 5} and {5, 7}, bars 1 and 5 get colour 4 and bar 7
            // its plain colour: 5 is skipped the second time, and had {5, 7} come first, 5 would
            // be drawn over later.
            if (b >= marcada.size() || (!conPrimera && marcada[b])) continue;
            if (conPrimera) {
                vplan_pon_color(m_salida, 4);
                marcada[b] = true;
            } else if (m_rectangular) {
                mest_ColorBarra(m_salida, &m_copiaR, b);
            } else {
                vplan_pon_color(m_salida, 2);
            }
            double x = 0, y = 0;
            pos_barra(b, &x, &y);
            vplan_circulo(m_salida, x, y, radio_barra());
        }
    }
}

static void dibuja_resaltado(void)
{
    if (m_resaltado == SIN_RESALTE || m_modo < 0 || m_modo > 2 || m_salida == NULL) return;
    if (m_resaltado >= m_numPosibles[m_modo]) return;
    // Exclusive or makes a second identical drawing erase the first. This holds only if the scale,
    // the candidate list and the working copy are the same both times.
    vplan_modo_xor(m_salida, CIERTO);
    vplan_pon_color(m_salida, 3);
    if (m_rectangular) mest_DibujaCercoR(m_salida, &m_copiaR, lado_x() / 2, lado_y() / 2, &m_posibles[m_modo][m_resaltado]);
    else mest_DibujaCercoC(m_salida, &m_copiaC, lado_x() / 2, lado_y() / 2, &m_posibles[m_modo][m_resaltado]);
    vplan_modo_xor(m_salida, FALSO);
}

static void dibuja_croquis(mui_t *)
{
    if (!m_hayCopia || m_salida == NULL) return;
    if (m_rectangular) mest_DibujaEstriboR(m_salida, &m_copiaR, lado_x() / 2, lado_y() / 2);
    else mest_DibujaEstriboC(m_salida, &m_copiaC, lado_x() / 2, lado_y() / 2);
    marca_barras();
    // Last, over the finished picture, so that cambia_resaltado can take the highlight off again
    // without redrawing the rest.
    dibuja_resaltado();
}

static int16_t limites_croquis(mui_t *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (!m_hayCopia) return 0;
    *xmin = *ymin = 0;
    *xmax = lado_x();
    *ymax = lado_y();
    return 1;
}

// Redraws the highlight (exclusive or) through the sketch's scale.
static void cambia_resaltado(uint16_t nuevo)
{
    if (nuevo == m_resaltado) return;
    if (corriendo() && m_mui != NULL) {
        mui_estado_t g;
        mui_ActivaEscala(m_mui, &g);
        e0_Clip();
        // Drawn with the old index to erase it, then with the new one to show it. Either call
        // draws nothing when its index is SIN_RESALTE.
        dibuja_resaltado();
        m_resaltado = nuevo;
        dibuja_resaltado();
        mui_RestauraEscala(m_salida, &g);
        dlg_RestauraClip();
    } else {
        m_resaltado = nuevo;
    }
}

// The thumbnail grid: rows and columns for n entries.
static void rejilla(size_t n, int *filas, int *columnas)
{
    if (n > 3) {
        *filas = 2;
        *columnas = (int)((n + 1) / 2);
    } else {
        *filas = 1;
        *columnas = (int)n;
    }
}

static BOOL celda(size_t i, rect16_t *r)
{
    qitem it = item(ID_MINIATURAS);
    int filas = 0, cols = 0;
    rejilla(m_entradas.size(), &filas, &cols);
    if (it == NULL || cols == 0) return FALSO;
    const int w = (it->ritem.right - it->ritem.left) / cols, h = (it->ritem.bottom - it->ritem.top) / filas;
    // Cells are filled down each column first. With 5 entries in 2 rows, entry 3 falls in row 3 %
    // 2 = 1 and column 3 / 2 = 1. The click search in dgtestr_item uses this same function, so
    // drawing and picking agree.
    const int f = (int)(i % (size_t)filas), c = (int)(i / (size_t)filas);
    r->left = (int16_t)(it->ritem.left + c * w);
    r->top = (int16_t)(it->ritem.top + f * h);
    r->right = (int16_t)(r->left + w);
    r->bottom = (int16_t)(r->top + h);
    return CIERTO;
}

static void enmarca_celda(size_t i, BOOL marcar)
{
    rect16_t r;
    if (!corriendo() || i >= m_entradas.size() || !celda(i, &r)) return;
    rect16_t m = r;
    h_DibujaMarco3D(&m, marcar ? H_MARCO_HUNDIDO : H_MARCO_RESALTADO, 2);
    // The mark is two nested rectangles, 4 and 5 pixels inside the cell. Unmarking draws the same
    // lines in colour 0, so there is no need to draw the thumbnail again.
    gcolor(marcar ? 4 : 0);
    for (int16_t d : {(int16_t)4, (int16_t)5})
        d_Rectangulo((int16_t)(r.left + d), (int16_t)(r.top + d), (int16_t)(r.right - d), (int16_t)(r.bottom - d));
}

static void dibuja_miniaturas(qdlog, qitem it)
{
    if (it == NULL || !dlg_ItemVisible(it) || m_salida == NULL) return;
    const tabla_armado_t *t = tabla();
    dlg_RellenaRect(&it->ritem, m_dlg != NULL ? m_dlg->colfondo : 7);
    double X = 0, Y = 0;
    // The largest dimensions of the arrangement set one scale for all the thumbnails, so their
    // sizes can be compared. Entries of 0.30 by 0.30 and 0.60 by 0.40 share a window of 0.60 by
    // 0.40, and the first fills half its width.
    for (uint16_t k : m_entradas) {
        if (m_rectangular) {
            X = std::max(X, t->pil.listaEstrR[k].dimXMax);
            Y = std::max(Y, t->pil.listaEstrR[k].dimYMax);
        } else {
            X = std::max(X, t->pil.listaEstrC[k].diametroMax);
            Y = X;
        }
    }
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    // The scale module holds a single current state, so it is saved here and put back after the
    // loop together with the output; otherwise later drawing would use the window of the last
    // cell.
    e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
    const int16_t salida = e0_Salida();
    for (size_t i = 0; i < m_entradas.size(); i++) {
        rect16_t r;
        if (!celda(i, &r)) continue;
        rect16_t m = {(int16_t)(r.left + 1), (int16_t)(r.top + 1), (int16_t)(r.right - 1), (int16_t)(r.bottom - 1)};
        h_DibujaMarco3D(&m, H_MARCO_RESALTADO, 2);
        // too small a cell holds only its frame
        if (r.right - r.left < 8 || r.bottom - r.top < 8 || X <= 0 || Y <= 0) continue;
        // The bottom edge is passed before the top so that it pairs with the origin (0, 0) of the
        // metres window below, which makes y grow upwards.
        e0_VentanaPixels((int16_t)(r.left + 3), (int16_t)(r.bottom - 3), (int16_t)(r.right - 3),
                         (int16_t)(r.top + 3), 0);
        e0_VentanaMetros(0, 0, X, Y, 1);
        e0_SetSalida(m_salida, e0_USERITEM);
        e0_Clip();
        const uint16_t k = m_entradas[i];
        if (m_rectangular) mest_DibujaEstriboR(m_salida, &t->pil.listaEstrR[k], X / 2, Y / 2);
        else mest_DibujaEstriboC(m_salida, &t->pil.listaEstrC[k], X / 2, Y / 2);
    }
    e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
    e0_SetSalida(m_salida, salida);
    dlg_RestauraClip();
    // The background fill has wiped the mark of the selected entry, and the clip of the last cell
    // must be lifted before it is drawn again.
    if (m_edEstribo != USHRT_MAX) enmarca_celda(m_edEstribo, CIERTO);
}

static void redibuja_miniaturas(void)
{
    if (corriendo()) dibuja_miniaturas(m_dlg, item(ID_MINIATURAS));
}

// ---------------------------------------------------------------- the working copy

static void cambia_modo(int16_t modo);
static void anyade_posible(int lista, uint16_t i);

static void limpia_seleccion(void)
{
    m_esperaSegunda = FALSO;
    m_primeraBarra = m_barraActual = m_ultimaSegunda = 0;
    m_resaltado = SIN_RESALTE;
}

// The ties are freed while their pointer is still there, then both structures are cleared. It is
// harmless when there is no copy, so toma_entrada and the end of the dialog call it without
// asking.
static void suelta_copia(void)
{
    if (m_hayCopia) dgtestr_LiberaCercos(cercos_copia());
    m_copiaR = tab_estr_pil_r_t{};
    m_copiaC = tab_estr_pil_c_t{};
    m_hayCopia = FALSO;
    m_edEstribo = USHRT_MAX;
}

// Makes entry k of the arrangement the working copy, or leaves none for USHRT_MAX. Changes in the
// previous copy are dropped, so a caller that wants them must call guarda_copia first.
static void toma_entrada(uint16_t k)
{
    cambia_modo(MODO_NINGUNO);
    suelta_copia();
    if (k != USHRT_MAX && k < m_entradas.size()) {
        const tabla_armado_t *t = tabla();
        if (m_rectangular) {
            m_copiaR = t->pil.listaEstrR[m_entradas[k]];
            // The assignment above also copied the pointer to the entry's ties. It is cleared
            // before the deep copy so that the copy and the table never own the same arrays, which
            // would be freed twice.
            m_copiaR.disp_cercos = disp_cercos_t{};
            dgtestr_CopiaCercos(&m_copiaR.disp_cercos, &t->pil.listaEstrR[m_entradas[k]].disp_cercos);
        } else {
            m_copiaC = t->pil.listaEstrC[m_entradas[k]];
            m_copiaC.disp_cercos = disp_cercos_t{};
            dgtestr_CopiaCercos(&m_copiaC.disp_cercos, &t->pil.listaEstrC[m_entradas[k]].disp_cercos);
        }
        m_hayCopia = CIERTO;
        m_edEstribo = k;
    }
    m_modificada = FALSO;
    rehace_posibles();
}

static void muestra_dimensiones(void)
{
    if (!m_hayCopia || m_dlg == NULL) return;
    if (m_rectangular) {
        // Dimensions are kept in metres and shown in centimetres: 0.30 is written as 30.
        h_SetValorItem(m_dlg, item(ID_X_MIN), m_copiaR.dimXMin * 100, 0);
        h_SetValorItem(m_dlg, item(ID_Y_MIN), m_copiaR.dimYMin * 100, 0);
        h_SetValorItem(m_dlg, item(ID_X_MAX), m_copiaR.dimXMax * 100, 0);
        h_SetValorItem(m_dlg, item(ID_Y_MAX), m_copiaR.dimYMax * 100, 0);
    } else {
        h_SetValorItem(m_dlg, item(ID_X_MIN), m_copiaC.diametroMin * 100, 0);
        h_SetValorItem(m_dlg, item(ID_X_MAX), m_copiaC.diametroMax * 100, 0);
    }
}

// Stores the working copy into its entry; FALSO when its check fails.
static BOOL guarda_copia(BOOL preguntar)
{
    if (!m_hayCopia || !m_modificada || m_edEstribo == USHRT_MAX) return CIERTO;
    const BOOL bien = m_rectangular ? tab_comprueba_estr_r(&m_copiaR, NULL) : tab_comprueba_estr_c(&m_copiaC, NULL);
    if (!bien) {
        di_DlogError("%s", 0, TXT(T_INCORRECTA));
        return FALSO;
    }
    m_guardada = CIERTO;
    m_modificada = FALSO;
    if (preguntar && di_DlogSiNo("%s", TXT(T_PREGUNTA)) != 1) return CIERTO;
    tabla_armado_t *t = tabla();
    const uint16_t k = m_entradas[m_edEstribo];
    if (m_rectangular) {
        tab_estr_pil_r_t &e = t->pil.listaEstrR[k];
        // The entry's old ties must go before the assignment overwrites their pointer. The pointer
        // that arrives with the copy is then cleared, and the entry gets arrays of its own.
        dgtestr_LiberaCercos(&e.disp_cercos);
        e = m_copiaR;
        e.disp_cercos = disp_cercos_t{};
        dgtestr_CopiaCercos(&e.disp_cercos, &m_copiaR.disp_cercos);
    } else {
        tab_estr_pil_c_t &e = t->pil.listaEstrC[k];
        dgtestr_LiberaCercos(&e.disp_cercos);
        e = m_copiaC;
        e.disp_cercos = disp_cercos_t{};
        dgtestr_CopiaCercos(&e.disp_cercos, &m_copiaC.disp_cercos);
    }
    redibuja_miniaturas();
    return CIERTO;
}

// The entries of the chosen arrangement; the first becomes the working copy.
static void reune_disposicion(void)
{
    const tabla_armado_t *t = tabla();
    m_entradas.clear();
    if (m_edActual < m_disposiciones.size()) {
        const std::array<uint8_t, 3> &d = m_disposiciones[m_edActual];
        for (uint16_t i = 0; i < num_estr(); i++) {
            const BOOL igual = m_rectangular
                                   ? t->pil.listaEstrR[i].numBarrasEsq == d[0] && t->pil.listaEstrR[i].numBarrasX == d[1] &&
                                         t->pil.listaEstrR[i].numBarrasY == d[2]
                                   : t->pil.listaEstrC[i].numBarras == d[0];
            if (igual) m_entradas.push_back(i);
        }
    }
    const BOOL hay = !m_entradas.empty();
    // The vertical dimensions and item 6 appear for rectangular columns alone. Buttons 12 to 15
    // are skipped because toma_entrada, further down, reaches coloca_botones, which decides on
    // each of them.
    for (int16_t id = ID_X_MIN; id <= ID_BORRAR_MODO; id++) {
        if (id == ID_Y_MIN || id == ID_Y_MAX || id == ID_ESTATICO) muestra(id, hay && m_rectangular);
        else if (id >= ID_MODO0 && id < ID_BORRAR_MODO) continue;   // laid out by the candidates
        else muestra(id, hay);
    }
    muestra(ID_BORRA, hay);
    muestra(ID_GUARDA, hay);
    if (!hay) for (int16_t id = ID_MODO0; id < ID_BORRAR_MODO; id++) muestra(id, FALSO);
    toma_entrada(hay ? 0 : USHRT_MAX);
    muestra_dimensiones();
    if (corriendo()) {
        redibuja_miniaturas();
        if (m_mui != NULL) mui_EncuadraVista(m_mui);
        redibuja_croquis();
    }
}

void dgtestr_elige_disposicion(uint16_t linea)
{
    // Choosing the line already shown does nothing, so the working copy and its pending changes
    // stay.
    if (linea == m_edActual || linea >= m_disposiciones.size()) return;
    (void)guarda_copia(CIERTO);
    m_edActual = linea;
    reune_disposicion();
}

void dgtestr_elige_entrada(uint16_t k)
{
    if (k >= m_entradas.size() || k == m_edEstribo) return;
    if (!guarda_copia(CIERTO)) return;
    const uint16_t antes = m_edEstribo;
    // The mark is removed before toma_entrada, while the old position is still known. The entries
    // themselves do not change here, so two frames are enough and the grid is not drawn again.
    if (antes != USHRT_MAX) enmarca_celda(antes, FALSO);
    toma_entrada(k);
    enmarca_celda(k, CIERTO);
    muestra_dimensiones();
    if (corriendo() && m_mui != NULL) mui_EncuadraVista(m_mui);
    redibuja_croquis();
}

static void nueva_entrada(void)
{
    cambia_modo(MODO_NINGUNO);
    tabla_armado_t *t = tabla();
    if (m_edActual >= m_disposiciones.size()) return;
    const std::array<uint8_t, 3> &d = m_disposiciones[m_edActual];
    const uint16_t n = num_estr();
    if (m_rectangular) {
        tab_estr_pil_r_t e{};
        if (m_edEstribo == USHRT_MAX) {
            // With no entry to imitate, the new one takes the bar counts of the arrangement, as
            // otherwise reune_disposicion would not find it, and a largest size of 0.30 by 0.30.
            e.numBarrasEsq = d[0];
            e.numBarrasX = d[1];
            e.numBarrasY = d[2];
            e.dimXMax = e.dimYMax = 0.30;
        } else {
            e = t->pil.listaEstrR[m_entradas[m_edEstribo]];
            e.disp_cercos = disp_cercos_t{};
            dgtestr_CopiaCercos(&e.disp_cercos, &t->pil.listaEstrR[m_entradas[m_edEstribo]].disp_cercos);
        }
        // The list may move in memory, so it is passed by address, with the count from before the
        // addition. The structure then stored takes over the ties of e, which is why e does not
        // free them.
        h2_AnyadeElemento((void **)&t->pil.listaEstrR, n, sizeof e);
        t->pil.listaEstrR[n] = e;
        t->pil.numEntradasEstrR++;
    } else {
        tab_estr_pil_c_t e{};
        if (m_edEstribo == USHRT_MAX) {
            e.numBarras = d[0];
            e.diametroMax = 0.30;
        } else {
            e = t->pil.listaEstrC[m_entradas[m_edEstribo]];
            e.disp_cercos = disp_cercos_t{};
            dgtestr_CopiaCercos(&e.disp_cercos, &t->pil.listaEstrC[m_entradas[m_edEstribo]].disp_cercos);
        }
        h2_AnyadeElemento((void **)&t->pil.listaEstrC, n, sizeof e);
        t->pil.listaEstrC[n] = e;
        t->pil.numEntradasEstrC++;
    }
    m_guardada = CIERTO;   // the table changed
    // The added entry sits at the end of the table's list, so it shows as the last thumbnail,
    // while the first of the arrangement is the one selected.
    reune_disposicion();
}

static void borra_entrada(void)
{
    cambia_modo(MODO_NINGUNO);
    ASERTO(m_edEstribo != USHRT_MAX);
    if (m_edEstribo == USHRT_MAX) return;
    tabla_armado_t *t = tabla();
    const uint16_t k = m_entradas[m_edEstribo];
    if (m_rectangular) {
        // The ties are freed first, because h2_BorraElemento gets just the slot and its size and
        // knows nothing of the arrays the slot points to.
        dgtestr_LiberaCercos(&t->pil.listaEstrR[k].disp_cercos);
        h2_BorraElemento((void **)&t->pil.listaEstrR, t->pil.numEntradasEstrR, k, sizeof(tab_estr_pil_r_t));
        t->pil.numEntradasEstrR--;
    } else {
        dgtestr_LiberaCercos(&t->pil.listaEstrC[k].disp_cercos);
        h2_BorraElemento((void **)&t->pil.listaEstrC, t->pil.numEntradasEstrC, k, sizeof(tab_estr_pil_c_t));
        t->pil.numEntradasEstrC--;
    }
    m_modificada = FALSO;
    m_guardada = CIERTO;   // the table changed
    // Table indices above k have dropped by one, so m_entradas is gathered again. If the
    // arrangement has no entries left, this also hides the editing items.
    reune_disposicion();
}

// ---------------------------------------------------------------- modes and picking

static void cambia_modo(int16_t modo)
{
    pon_marco_modo(m_modo, FALSO);
    if (m_modo >= 0 && m_modo <= 2) {
        limpia_seleccion();
        redibuja_croquis();
    }
    m_modo = modo;
    if (modo >= 0 && modo <= 2) {
        // A single candidate leaves nothing to choose, so it is added at once. That works the
        // lists out again and may drop the mode in coloca_botones, hence the test on m_modo in the
        // next line.
        if (m_numPosibles[modo] == 1) anyade_posible(modo, 0);
        if (m_modo != MODO_NINGUNO) pon_marco_modo(m_modo, CIERTO);
    } else if (modo == 3) {
        ASERTO(!m_rectangular && m_copiaC.numCercosTodaSeccion == 0);
        if (!m_rectangular && m_hayCopia && m_copiaC.numCercosTodaSeccion == 0) {
            m_copiaC.numCercosTodaSeccion = 1;
            m_modificada = CIERTO;
            coloca_botones();
        }
        // Mode 3 acts once and does not stay on: the section takes one such tie, and its button
        // goes away with it.
        m_modo = MODO_NINGUNO;
    } else if (modo == 4) {
        pon_marco_modo(4, CIERTO);
    }
    redibuja_croquis();
}

// Adds a copy of candidate i to the working copy's ties. The bar numbers are duplicated because
// rehace_posibles, called at the end, frees the list that c refers to. The pick is cleared before
// that, while its indices still mean something.
static void anyade_posible(int lista, uint16_t i)
{
    ASERTO(lista >= 0 && lista < 3 && i < m_numPosibles[lista]);
    if (lista < 0 || lista > 2 || i >= m_numPosibles[lista] || !m_hayCopia) return;
    disp_cercos_t *d = cercos_copia();
    const tab_cerco_t &c = m_posibles[lista][i];
    tab_cerco_t nuevo;
    nuevo.numBarras = c.numBarras;
    nuevo.barra = (uint8_t *)mem_calloc(c.numBarras, 1);
    memcpy(nuevo.barra, c.barra, c.numBarras);
    h2_AnyadeElemento((void **)&d->cerco, d->numCercos, sizeof(tab_cerco_t));
    d->cerco[d->numCercos] = nuevo;
    d->numCercos++;
    m_modificada = CIERTO;
    limpia_seleccion();
    rehace_posibles();
    redibuja_croquis();
}

// The first candidate in list order that holds b1 and, unless b2 is 0, b2 as well. With {1, 3} and
// {1, 4}, primero_con(1, 0) gives 0 and primero_con(1, 4) gives 1.
static uint16_t primero_con(unsigned b1, unsigned b2)
{
    if (m_modo < 0 || m_modo > 2) return SIN_RESALTE;
    for (uint16_t i = 0; i < m_numPosibles[m_modo] && i < SIN_RESALTE; i++)
        if (contiene(m_posibles[m_modo][i], b1) && (b2 == 0 || contiene(m_posibles[m_modo][i], b2))) return i;
    return SIN_RESALTE;
}

// Eight pixels turned into metres at the sketch's present scale, so the reach on the screen is the
// same at any zoom. Without a window the reach is unlimited and the nearest bar is taken.
static double radio_captura(void)
{
    if (m_mui == NULL || !corriendo()) return 1e300;
    mui_estado_t g;
    mui_ActivaEscala(m_mui, &g);
    const double r = e0_PixelsAMetros(8);
    mui_RestauraEscala(m_salida, &g);
    return r;
}

static unsigned barra_cercana(double x, double y)
{
    unsigned mejor = 0;
    double dmin = 0;
    for (unsigned b = 1; b <= num_barras(); b++) {
        double bx = 0, by = 0;
        pos_barra(b, &bx, &by);
        const double d = std::hypot(bx - x, by - y);
        if (mejor == 0 || d < dmin) {
            mejor = b;
            dmin = d;
        }
    }
    // Answers 0 when even the nearest bar is out of reach. At equal distances the lower number
    // stays, since the comparison in the loop is strict.
    return mejor != 0 && dmin <= radio_captura() ? mejor : 0;
}

static double distancia_tramo(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0;
    // Keeps the nearest point within the segment. For the point (2, 1) and the segment (0, 0) to
    // (1, 0), t is 2 and becomes 1, so the distance is measured to the end: about 1.41 and not 1.
    // A segment of zero length uses t = 0.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// Removes the tie nearest to the click, measuring to the segments between consecutive bars of its
// list. There is no limit of distance: any click in delete mode takes the nearest one.
static void borra_en(double x, double y)
{
    disp_cercos_t *d = cercos_copia();
    sonido_pitido(SONIDO_DEFECTO);
    int mejor = -1;
    double dmin = 0;
    for (int c = 0; c < d->numCercos; c++)
        for (int s = 0; s + 1 < d->cerco[c].numBarras; s++) {
            double x1, y1, x2, y2;
            pos_barra(d->cerco[c].barra[s], &x1, &y1);
            pos_barra(d->cerco[c].barra[s + 1], &x2, &y2);
            const double dd = distancia_tramo(x, y, x1, y1, x2, y2);
            if (mejor < 0 || dd < dmin) {
                mejor = c;
                dmin = dd;
            }
        }
    BOOL toda = FALSO;
    if (!m_rectangular && m_copiaC.numCercosTodaSeccion) {
        const double c = m_copiaC.diametroMax / 2;
        // The whole-section tie counts as a circle of radius 0.45 times the diameter. For a
        // diameter of 0.50 the radius is 0.225, so a click 0.20 from the centre is 0.025 away from
        // it. At equal distances an ordinary tie is preferred.
        const double dt = std::fabs(std::hypot(x - c, y - c) - 0.45 * m_copiaC.diametroMax);
        toda = mejor < 0 || dt < dmin;
    }
    if (mejor < 0 && !toda) return;
    if (toda) {
        m_copiaC.numCercosTodaSeccion = 0;
    } else {
        ASERTO(mejor < d->numCercos);
        mem_free(d->cerco[mejor].barra);
        h2_BorraElemento((void **)&d->cerco, d->numCercos, mejor, sizeof(tab_cerco_t));
        d->numCercos--;
        // An empty list is kept as NULL with count 0, so the next tie added starts a new array.
        if (d->numCercos == 0) {
            if (d->cerco != NULL) mem_free(d->cerco);
            d->cerco = NULL;
        }
    }
    redibuja_croquis();
    rehace_posibles();
    m_modificada = CIERTO;
}

// Takes the pointer in metres, with button 1 to pick, 2 to cancel and 0 for a plain move. It
// depends on the module's state alone, so it also works with no window open.
void dgtestr_raton(double x, double y, int boton)
{
    if (!m_hayCopia) return;
    if (m_modo == 4) {
        if (boton == 1) borra_en(x, y);
        return;
    }
    if (m_modo < 0 || m_modo > 2) return;
    if (boton == 2) {
        limpia_seleccion();
        redibuja_croquis();
        return;
    }
    const unsigned b = barra_cercana(x, y);
    if (!m_esperaSegunda) {
        if (b != m_barraActual) {
            // In modes 1 and 2 one bar settles the tie, so it is highlighted as the pointer
            // passes. Mode 0 waits for the first click. Leaving the bar keeps the highlight, but a
            // click then finds no bar and is refused with a beep.
            if (b != 0 && m_modo != 0) cambia_resaltado(primero_con(b, 0));
            m_barraActual = b;
        }
        if (boton != 1) return;
        const uint16_t c = m_barraActual != 0 ? primero_con(m_barraActual, 0) : SIN_RESALTE;
        if (c == SIN_RESALTE) {
            sonido_pitido(SONIDO_EXCLAMACION);
            return;
        }
        sonido_pitido(SONIDO_DEFECTO);
        if (m_modo != 0 || m_numPosibles[m_modo] == 1) {
            anyade_posible(m_modo, c);
            return;
        }
        // Several candidates may share this bar, so the pick goes on to a second one. The redraw
        // leaves colour 4 just on the bars that can complete a tie with the first.
        m_primeraBarra = m_barraActual;
        m_esperaSegunda = CIERTO;
        redibuja_croquis();
        return;
    }
    if (b != 0 && b != m_primeraBarra && b != m_ultimaSegunda) {
        // With candidates {1, 3} and {1, 4} and first bar 1, moving to bar 4 highlights index 1,
        // and the next click adds it. A bar that completes no tie leaves the previous highlight,
        // so that click need not fall on a bar.
        const uint16_t c = primero_con(m_primeraBarra, b);
        if (c != SIN_RESALTE) {
            cambia_resaltado(c);
            m_ultimaSegunda = b;
        }
    }
    if (boton != 1) return;
    if (m_resaltado == SIN_RESALTE) {
        sonido_pitido(SONIDO_EXCLAMACION);
        return;
    }
    sonido_pitido(SONIDO_DEFECTO);
    anyade_posible(m_modo, m_resaltado);
}

static void raton_croquis(qdlog, mui_t *, qevt e)
{
    if (e == NULL || !evt_EsRaton(e)) return;
    uint32_t p = 0;
    evt_GetPosicion(e, &p);
    // Both coordinates travel in one 32-bit value, x in the low half. The signed casts keep
    // positions left of or above the origin negative: 0xFFFF reads as -1, not 65535.
    double x = (double)(int16_t)(p & 0xFFFF), y = (double)(int16_t)(p >> 16);
    mui_PixelsAMetros(&x, &y);
    const BYTE b = evt_GetBoton(e);
    dgtestr_raton(x, y, b == '1' ? 1 : b == '2' ? 2 : 0);
}

// ---------------------------------------------------------------- items

static void dimension(int16_t id)
{
    if (!m_hayCopia) return;
    double *f = NULL, min = 0, max = 1000;
    if (m_rectangular) {
        if (id == ID_X_MIN) {
            f = &m_copiaR.dimXMin;
            max = m_copiaR.dimXMax * 100;
        } else if (id == ID_Y_MIN) {
            f = &m_copiaR.dimYMin;
            max = m_copiaR.dimYMax * 100;
        } else if (id == ID_X_MAX) {
            f = &m_copiaR.dimXMax;
            min = m_copiaR.dimXMin * 100;
        } else {
            f = &m_copiaR.dimYMax;
            min = m_copiaR.dimYMin * 100;
        }
    } else {
        if (id == ID_X_MIN) {
            f = &m_copiaC.diametroMin;
            max = m_copiaC.diametroMax * 100;
        } else if (id == ID_X_MAX) {
            f = &m_copiaC.diametroMax;
            min = m_copiaC.diametroMin * 100;
        } else {
            return;
        }
    }
    double v = 0;
    const BOOL maximo = id == ID_X_MAX || id == ID_Y_MAX;
    // A maximum of zero is refused because the sketch and its scale are sized by it. Differences
    // up to 0.00005 m, or 0.005 cm, do not count as a change, so leaving a field untouched does
    // not mark the copy as modified.
    if (h_LeeValorItem(item(id), min, max, &v) && !(maximo && v <= 0) && std::fabs(v / 100 - *f) > 0.00005) {
        *f = v / 100;
        m_modificada = CIERTO;
    }
    // Written back whether or not the value was taken, so refused input gives way to the value in
    // force.
    h_SetValorItem(m_dlg, item(id), *f * 100, 0);
    if (maximo && corriendo() && m_mui != NULL) {
        mui_EncuadraVista(m_mui);
        redibuja_croquis();
    }
}

int16_t dgtestr_item(qdlog dlg, qitem it, qevt evt)
{
    if (it == NULL || tabla() == NULL) return 1;
    const int16_t id = it->id;
    switch (id) {
    case ID_LISTA_R:
    case ID_LISTA_C:
        if (evt == NULL || evt_EsClic(evt)) {
            const int16_t l = h_LineaEdListaItem(it);
            if (l >= 0) dgtestr_elige_disposicion((uint16_t)l);
        }
        break;
    case ID_X_MIN:
    case ID_Y_MIN:
    case ID_X_MAX:
    case ID_Y_MAX: dimension(id); break;
    case ID_CROQUIS: return m_mui != NULL ? mui_FuncItem(dlg, it, evt) : (int16_t)1;
    case ID_MINIATURAS:
        if (evt != NULL && evt_EsClic(evt)) {
            uint32_t p = 0;
            evt_GetPosicion(evt, &p);
            const int16_t x = (int16_t)(p & 0xFFFF), y = (int16_t)(p >> 16);
            for (size_t i = 0; i < m_entradas.size(); i++) {
                rect16_t r;
                // The comparisons are strict, so a click on the line between two cells selects
                // neither.
                if (celda(i, &r) && x > r.left && x < r.right && y > r.top && y < r.bottom) {
                    dgtestr_elige_entrada((uint16_t)i);
                    break;
                }
            }
        }
        break;
    case ID_NUEVA: nueva_entrada(); break;
    case ID_BORRA: borra_entrada(); break;
    case ID_GUARDA:
        // Leaves any pick or deletion in progress, then stores without the question, as pressing
        // the button is already the answer.
        cambia_modo(MODO_NINGUNO);
        (void)guarda_copia(FALSO);
        break;
    default:
        if (id >= ID_MODO0 && id <= ID_BORRAR_MODO) {
            if (evt != NULL && !evt_EsClic(evt)) break;
            const int16_t modo = id == ID_BORRAR_MODO ? (int16_t)4 : (int16_t)(id - ID_MODO0);
            cambia_modo(modo);
        }
        break;
    }
    return 1;
}

// Answers 0 to keep the dialog open. Cancelling closes at once; accepting requires that the
// working copy passes its check and that the table has at least one tie entry of the shape being
// edited.
static int16_t cierre(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    cambia_modo(MODO_NINGUNO);
    if (!guarda_copia(CIERTO)) return 0;
    if (num_estr() == 0) {
        di_DlogError("%s", 0, msg_texto(DGTESTR_CATALOGO_TABLAS, 31));
        return 0;
    }
    return 1;
}

static char s_celda[8];
// All cells share one buffer, so the text is good until the next call. A count of 0 shows as
// dashes, and 8 as the digit followed by two blanks.
static void *celda_cb(int16_t, int16_t lin, int16_t col)
{
    s_celda[0] = 0;
    if (lin < 0 || (size_t)lin >= m_disposiciones.size() || col < 0 || col > 2) return s_celda;
    const int n = m_disposiciones[lin][col];
    if (n == 0) snprintf(s_celda, sizeof s_celda, "---");
    else snprintf(s_celda, sizeof s_celda, "%-3d", n);
    return s_celda;
}

// The lines come from the table's bar layouts, not from its tie entries, so an arrangement without
// ties is listed too and can be given its first one.
static void construye_disposiciones(void)
{
    const tabla_armado_t *t = tabla();
    m_disposiciones.clear();
    if (m_rectangular)
        for (uint16_t i = 0; i < t->pil.numEntradasR; i++)
            m_disposiciones.push_back({t->pil.listaR[i].esq.numBarras, t->pil.listaR[i].caraX.numBarras,
                                       t->pil.listaR[i].caraY.numBarras});
    else
        for (uint16_t i = 0; i < t->pil.numEntradasC; i++)
            m_disposiciones.push_back({t->pil.listaC[i].barras.numBarras, 0, 0});
    // std::unique removes neighbours only, so the sort must come first. The order is by corner
    // bars, then X, then Y: {4, 2, 2} read twice leaves one line, placed before {4, 4, 2}.
    std::sort(m_disposiciones.begin(), m_disposiciones.end());
    m_disposiciones.erase(std::unique(m_disposiciones.begin(), m_disposiciones.end()), m_disposiciones.end());
}

int16_t dgtestr_Dialogo(datosRes_t *obraRes, BOOL rectangular)
{
    ASERTO(m_obraRes == NULL && m_dlg == NULL && !m_salidaPropia);
    if (obraRes == NULL || obraRes->tablaPil == NULL || m_obraRes != NULL) return 0;
    m_obraRes = obraRes;
    m_rectangular = rectangular;
    m_modificada = m_guardada = FALSO;
    m_edActual = m_edEstribo = USHRT_MAX;
    m_modo = MODO_NINGUNO;
    limpia_seleccion();
    // Adding, deleting and storing work directly on the job's table, so a whole copy is taken
    // before any of them can happen. It is what a cancelled dialog puts back.
    tabla_armado_t *copia = tab_copia(obraRes->tablaPil);
    construye_disposiciones();
    m_salida = vplan_salida_actual();
    // The sketch needs a screen output. One is opened here if the current output is missing or of
    // another kind, and the flag makes sure that only an output opened here is closed at the end.
    if (m_salida == NULL || vplan_salida(m_salida) != SALIDA_PANTALLA) {
        m_salida = vplpanta_abre(1);
        m_salidaPropia = CIERTO;
    }
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_dlg = res_LeeDialogo(DGTESTR_RECURSOS, DGTESTR_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    int16_t r = 0;
    if (m_dlg != NULL) {
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtestr_item);
        const int16_t idLista = m_rectangular ? ID_LISTA_R : ID_LISTA_C;
        muestra(m_rectangular ? ID_LISTA_C : ID_LISTA_R, FALSO);
        li_DefineLineas(item(idLista), (int16_t)m_disposiciones.size(), celda_cb, NULL);
        dlg_SetTextoItem(m_dlg, item(ID_TEXTO), TXT(m_rectangular ? T_RECT : T_CIRC));
        m_mui = mui_CreaUserItem(m_dlg, item(ID_CROQUIS), dibuja_croquis, limites_croquis, raton_croquis, 1, NULL,
                                 NULL);
        if (m_mui != NULL) {
            mui_UserItemPlano(m_dlg, item(ID_CROQUIS));
            item(ID_CROQUIS)->datos = reinterpret_cast<void *>(mui_FuncDibujo);
        }
        dlg_SetDibujoUserItem(item(ID_MINIATURAS), dibuja_miniaturas, CIERTO);
        // Image number for each mode button: modes 3 and 4 take images 4 and 3, so the order of
        // the images is not that of the modes.
        static const int16_t imagen[5] = {0, 1, 2, 4, 3};
        for (int16_t i = 0; i < 5; i++) {
            qitem it = item((int16_t)(ID_MODO0 + i));
            if (it == NULL || it->tipo != _UserItem) continue;
            h_BotonImagen(m_dlg, it, DGTESTR_MMN, dgtestr_item, 0);
            if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(m_dlg, it, imagen[i]);
            bmc_AjustaItemConMarco(it, 3);
        }
        if (!m_disposiciones.empty()) {
            m_edActual = 0;
            reune_disposicion();
        } else {
            // The table has no bar layouts of this shape, so there is nothing to edit and items 4
            // to 19 are hidden, except ID_NUEVA.
            for (int16_t id = ID_X_MIN; id <= ID_GUARDA; id++)
                if (id != ID_NUEVA) muestra(id, FALSO);
        }
        cambia_modo(MODO_NINGUNO);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    // One of the two tables is freed and the other stays in the job. Without an acceptance, or if
    // the dialog could not be loaded, the job gets the copy, so a pointer to the table taken
    // before the call is no longer valid.
    if (r != 1) {
        tab_libera(obraRes->tablaPil);
        obraRes->tablaPil = copia;
    } else {
        tab_libera(copia);
    }
    // Worked out now because the flags are cleared below for the next call.
    const int16_t resultado = (m_guardada || m_modificada) ? 1 : 0;
    // The sketch is released while its item still exists, so this has to come before the dialog is
    // freed.
    if (m_mui != NULL && m_dlg != NULL) mui_LiberaUserItem(item(ID_CROQUIS));
    m_mui = NULL;
    libera_dialogo_si_hay(m_dlg);
    m_dlg = NULL;
    m_entradas.clear();
    m_disposiciones.clear();
    libera_posibles();
    suelta_copia();
    msg_fin_textos();
    if (m_salidaPropia && m_salida != NULL) vplan_cierra_salida(m_salida);
    m_salidaPropia = FALSO;
    m_salida = NULL;
    m_obraRes = NULL;
    m_edActual = USHRT_MAX;
    m_modo = MODO_NINGUNO;
    m_modificada = m_guardada = FALSO;
    limpia_seleccion();
    return resultado;
}
