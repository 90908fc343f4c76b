// dgcarpil.cpp - the horizontal loads of one column (dgcarpil.h).
#define MODULO_FUENTE "dgcarpil (ENTPIL2)"
#include "dgcarpil.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "asigcce.h"
#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "herram.h"
#include "obra.h"
#include "obramsg.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Edits the horizontal loads of one column in a dialog of scrolling rows, with an elevation of the
// column beside them. The column's loads are copied into m_carga, and the rows are a window on
// that list starting at the scroll position; a control's id gives its row and its role, and from
// those the load it edits. Changes go straight into the copy, and the elevation shows the active
// load. On acceptance the list is checked and replaces the column's array; on cancel it is dropped
// and the job's load cases are put back.
#define DGCARPIL_RECURSOS "/usr/VELK/Q8W/ENTPIL2"

namespace {

enum { IT_ALZADO = 2, IT_NUEVA = 3, IT_BORRA = 4, IT_COPIA = 5, IT_SCROLL = 6, IT_CASOS = 7, IT_UNIDADES = 8 };
// Controls of a row.
enum {
    // Offsets from the first control of a row. A point load shows 8 and 9 for its level, a uniform
    // one 6, 7, 10 and 11 for its two levels; K_CASO and K_SIN_CASO take turns, depending on
    // whether the load has a valid case.
    K_DIRECCION = 0, K_TIPO = 1, K_CASO = 3, K_VALOR = 5, K_DESDE = 7, K_COTA = 9, K_HASTA = 11, K_SIN_CASO = 12,
    K_SENTIDO = 13
};
const int16_t ULTIMO_CONTROL = DGCARPIL_PRIMER_CONTROL + DGCARPIL_VISIBLES * DGCARPIL_CONTROLES - 1;

// Working copy of the column's loads; the column itself is not written until the dialog is
// accepted.
std::vector<carga_horz_pilar_t> m_carga;
// Index of the load shown in the elevation. USHRT_MAX means none, and the users of this index
// treat a value past the end of m_carga the same way.
uint16_t m_activa = USHRT_MAX;
obra_t *m_obra = NULL;
double m_zmin = 0.0, m_zmax = 0.0;
// The caller's array, borrowed for the length of the dialog; it has to hold m_numTramos + 1
// levels, since the last one is read as the top.
const double *m_cotas = NULL;
uint16_t m_numTramos = 0;
dlg_func_t m_observador = NULL;
// Control id that had the focus at the last event, kept so that evento reacts to a change of focus
// and not to each event.
int16_t m_foco = -1;

int num_cce(void) { return m_obra->asigCCE != NULL ? (int)m_obra->asigCCE->numCCE : 0; }

// The inverse of the division in carga_de and cambia_fila: row 2, offset 5 is the first control
// plus 2 * DGCARPIL_CONTROLES + 5.
int16_t id_de(int fila, int k) { return (int16_t)(DGCARPIL_PRIMER_CONTROL + DGCARPIL_CONTROLES * fila + k); }

// The scroll position is the index of the load in the top row.
int16_t posicion(qdlog dlg) { return scr_GetPosicion(scr_BarraScroll(dlg_GetItem(dlg, IT_SCROLL))); }

// Unit kind of a load's value: forces for point loads, forces per length for uniform ones.
unsigned short unidad(const carga_horz_pilar_t &c)
{
    ASERTO(c.forma == CARGA_PUNTUAL || c.forma == CARGA_UNIFORME);
    return c.forma == CARGA_PUNTUAL ? 1 : 2;
}

void muestra(qdlog dlg, int fila, int k, bool si) { dlg_VisibilidadItem(dlg_GetItem(dlg, id_de(fila, k)), si); }

void redibuja(qdlog dlg, int16_t id)
{
    // Before the dialog runs nothing is painted, so the rows can be filled while it is being set
    // up.
    if (dlg_EsDlogActivo(dlg)) dlg_RedibujaItem(dlg, dlg_GetItem(dlg, id));
}

void rellena_casos_fila(qdlog dlg, int fila, const carga_horz_pilar_t &c)
{
    qitem pop = dlg_GetItem(dlg, id_de(fila, K_CASO));
    // A load's case can be unset (USHRT_MAX) or lie past the end of the job's list; both count as
    // having no case.
    const bool con_caso = c.cce != USHRT_MAX && (int)c.cce < num_cce();
    std::vector<std::string> t;
    for (int i = 0; i < num_cce(); i++) {
        char e[96];
        // Cases are stored from 0 and shown from 1: case 0 reads "1." and its type.
        snprintf(e, sizeof e, "%d. %s", i + 1, asigcce_nombre_tipo(asigcce_tipo(m_obra->asigCCE, i)));
        t.push_back(e);
    }
    // The pointers are taken in a second loop, once t has stopped growing; taken earlier they
    // could dangle when the vector moves its strings.
    std::vector<const char *> p;
    for (const auto &s : t) p.push_back(s.c_str());
    // With no valid case the first entry is preselected in the hidden list, but the load's own cce
    // is not changed.
    if (!p.empty()) h_LlenaPopUp(dlg, pop, p.data(), (int16_t)p.size(), con_caso ? (int16_t)c.cce : 0, 20, 8);
    dlg_VisibilidadItem(pop, con_caso);
    muestra(dlg, fila, K_SIN_CASO, !con_caso);
}

void rellena_fila(qdlog dlg, int fila)
{
    // With the scroll at 3, row 1 shows load 4.
    const uint16_t q = (uint16_t)(posicion(dlg) + fila);
    ASERTO(q < m_carga.size());
    if (q >= m_carga.size()) return;
    const carga_horz_pilar_t &c = m_carga[q];
    // The level controls are hidden first and then those of the load's kind shown, because the row
    // may have held a load of the other kind before.
    for (int k = 0; k <= 5; k++) muestra(dlg, fila, k, true);
    for (int k = 6; k <= 11; k++) muestra(dlg, fila, k, false);
    muestra(dlg, fila, K_SENTIDO, true);
    rellena_casos_fila(dlg, fila, c);
    if (c.forma == CARGA_PUNTUAL) {
        for (int k = 8; k <= 9; k++) muestra(dlg, fila, k, true);
        h_SetValorItem(dlg, dlg_GetItem(dlg, id_de(fila, K_COTA)), c.cota1, 2);
    } else {
        for (int k : {6, 7, 10, 11}) muestra(dlg, fila, k, true);
        h_SetValorItem(dlg, dlg_GetItem(dlg, id_de(fila, K_DESDE)), c.cota1, 2);
        h_SetValorItem(dlg, dlg_GetItem(dlg, id_de(fila, K_HASTA)), c.cota2, 2);
    }
    // Direction 1 of the conversion gives the unit shown and direction 0 the stored one. The edit
    // takes the magnitude and K_SENTIDO the sign: -12.5 in the shown unit reads "12.50" and "<-".
    const double v = conv_convierte(1, unidad(c), c.valor);
    char t[40];
    snprintf(t, sizeof t, "%.2f", fabs(v));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id_de(fila, K_VALOR)), t);
    // a reversed sense shows on a value still 0 (-0), so the value typed next takes it
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id_de(fila, K_SENTIDO)), std::signbit(v) ? "<-" : "->");
    redibuja(dlg, id_de(fila, K_DIRECCION));
    redibuja(dlg, id_de(fila, K_TIPO));
}

void rellena_filas(qdlog dlg)
{
    const int n = (int)m_carga.size();
    for (int r = 0; r < DGCARPIL_VISIBLES; r++) {
        // Rows past the end of the list lose their controls: with two loads and the scroll at 0,
        // rows 0 and 1 are filled and the rest blanked.
        const bool hay = posicion(dlg) + r < n;
        if (hay) rellena_fila(dlg, r);
        else
            for (int k = 0; k < DGCARPIL_CONTROLES; k++) muestra(dlg, r, k, false);
    }
    const bool con = n > 0;
    dlg_VisibilidadItem(dlg_GetItem(dlg, IT_BORRA), con);
    dlg_VisibilidadItem(dlg_GetItem(dlg, IT_COPIA), con);
}

// The load shown in item id's row.
uint16_t carga_de(qdlog dlg, int16_t id) { return (uint16_t)(posicion(dlg) + (id - DGCARPIL_PRIMER_CONTROL) / DGCARPIL_CONTROLES); }

void activa(qdlog dlg, uint16_t q)
{
    m_activa = q;
    redibuja(dlg, IT_ALZADO);
}

void anyade(qdlog dlg, const carga_horz_pilar_t &c)
{
    // c may refer to an element of m_carga itself, as when copia calls. push_back copes with that,
    // but growth can move the elements, so c must not be read after this line.
    m_carga.push_back(c);
    const uint16_t q = (uint16_t)(m_carga.size() - 1);
    qitem barra = scr_BarraScroll(dlg_GetItem(dlg, IT_SCROLL));
    scr_SetRango(dlg, barra, (int16_t)m_carga.size(), DGCARPIL_VISIBLES);
    // Scrolls just far enough for the new load to take the last visible row; the range is widened
    // first so that the position exists.
    if (q >= posicion(dlg) + DGCARPIL_VISIBLES) scr_SetPosicion(dlg, barra, (uint16_t)(q - DGCARPIL_VISIBLES + 1));
    rellena_filas(dlg);
    activa(dlg, q);
}

void nueva(qdlog dlg, qitem)
{
    carga_horz_pilar_t c{};
    c.direccion = 1;
    c.forma = CARGA_PUNTUAL;
    c.cce = 0;
    // The value starts at 0, which the check on acceptance refuses until one is typed.
    c.valor = 0.0;
    c.cota1 = m_zmin;
    sonido_pitido(0);
    anyade(dlg, c);
}

void copia(qdlog dlg, qitem)
{
    if (m_activa >= m_carga.size()) return;
    sonido_pitido(0);
    anyade(dlg, m_carga[m_activa]);
}

void borra(qdlog dlg, qitem)
{
    if (m_carga.empty() || m_activa >= m_carga.size()) return;
    sonido_pitido(0);
    m_carga.erase(m_carga.begin() + m_activa);
    qitem barra = scr_BarraScroll(dlg_GetItem(dlg, IT_SCROLL));
    scr_SetRango(dlg, barra, (int16_t)m_carga.size(), DGCARPIL_VISIBLES);
    if (m_carga.empty()) {
        m_activa = USHRT_MAX;
    } else {
        // The active index stays put and so passes to the load that followed the erased one. After
        // erasing the last there is none there, and the new last is taken: of 5 loads, erasing
        // index 4 leaves 3 active.
        if (m_activa >= m_carga.size()) m_activa = (uint16_t)(m_carga.size() - 1);
        if (m_activa < posicion(dlg)) scr_SetPosicion(dlg, barra, m_activa);
    }
    // Keeps blank rows from showing below the list while loads are scrolled off above. If three
    // rows were visible, 4 loads with the scroll at 2 would go back to 1.
    if (posicion(dlg) > 0 && posicion(dlg) + DGCARPIL_VISIBLES > (int)m_carga.size())
        scr_SetPosicion(dlg, barra, (uint16_t)(m_carga.size() > DGCARPIL_VISIBLES ? m_carga.size() - DGCARPIL_VISIBLES : 0));
    rellena_filas(dlg);
    redibuja(dlg, IT_ALZADO);
}

/* ---------------------------------------------------------------- pictures */

int16_t limites_unidad(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    *xmin = -1.0;
    *ymin = -1.0;
    *xmax = 1.0;
    *ymax = 1.0;
    return 1;
}

// An arrow from (x1, y1) to (x2, y2), its head at the second end.
void flecha(vplan_salida_t *s, double x1, double y1, double x2, double y2)
{
    vplan_linea(s, x1, y1, x2, y2);
    // The head is two strokes of length 0.25 drawn back from the tip at 0.6 radians to either
    // side. An arrow along x ending at (0.9, 0) has them end near (0.69, 0.14) and (0.69, -0.14).
    const double a = atan2(y2 - y1, x2 - x1), l = 0.25;
    vplan_linea(s, x2, y2, x2 - l * cos(a - 0.6), y2 - l * sin(a - 0.6));
    vplan_linea(s, x2, y2, x2 - l * cos(a + 0.6), y2 - l * sin(a + 0.6));
}

// The section as a square, the arrow along the direction; the head at the
// positive end for a value >= 0.
void dibuja_direccion(vplan_salida_t *s, int32_t direccion, double valor)
{
    vplan_pon_color(s, 7);
    vplan_rectangulo(s, -0.5, -0.5, 0.5, 0.5);
    vplan_pon_color(s, 1);
    // Directions 1 and 3 lie along x, 2 and 4 along y; 3 and 4 are the global ones.
    const bool x = direccion == 1 || direccion == 3;
    ASERTO(direccion >= 1 && direccion <= 4);
    // A negative value swaps the two ends: direction 1 then runs from 0.9 to -0.9.
    const double d = valor >= 0 ? 0.9 : -0.9;
    if (x) flecha(s, -d, 0.0, d, 0.0);
    else flecha(s, 0.0, -d, 0.0, d);
    if (direccion >= 3) vplan_rectangulo(s, -0.15, -0.15, 0.15, 0.15);   // global axes: a mark at the middle
}

// A point load: one arrow; a uniform one: three arrows joined.
void dibuja_tipo(vplan_salida_t *s, int32_t forma, double valor)
{
    vplan_pon_color(s, 1);
    // a is the tail and b the head, so the line joining the three arrows of a uniform load stays
    // at the tails in both senses.
    const double a = valor >= 0 ? -0.8 : 0.4, b = valor >= 0 ? 0.4 : -0.8;
    if (forma == CARGA_PUNTUAL) {
        flecha(s, a, 0.0, b, 0.0);
        return;
    }
    ASERTO(forma == CARGA_UNIFORME);
    for (double y : {-0.7, 0.0, 0.7}) flecha(s, a, y, b, y);
    vplan_linea(s, a, -0.7, a, 0.7);
}

void dibuja_fila(qdlog dlg, qitem it, void *datos)
{
    vplan_salida_t *s = vplan_salida_actual();
    // The picture finds its load through its own id and the scroll position, so after scrolling it
    // has to be repainted; rellena_fila asks for that.
    const uint16_t q = carga_de(dlg, dlg_GetIdItem(it));
    if (s == NULL || q >= m_carga.size()) return;
    vplan_pon_pluma(s, 1);
    if ((intptr_t)datos == K_DIRECCION) dibuja_direccion(s, m_carga[q].direccion, m_carga[q].valor);
    else dibuja_tipo(s, m_carga[q].forma, m_carga[q].valor);
}

// The chooser's state: the choice and the value for the pictures' sense.
int32_t m_eleccion = 0;
double m_valorEleccion = 0.0;

void dibuja_eleccion(qdlog, qitem it, void *datos)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    // The chooser's items are numbered from 0 and the choices from 1: item 0 stands for direction
    // or kind 1.
    const int32_t v = (int32_t)dlg_GetIdItem(it) + 1;
    vplan_pon_pluma(s, v == m_eleccion ? 2 : 1);
    if ((intptr_t)datos == DGCARPIL_DIRECCIONES) dibuja_direccion(s, v, m_valorEleccion);
    else dibuja_tipo(s, v, m_valorEleccion);
}

void pulsa_eleccion(qdlog, qitem it, qevt ev, vplan_salida_t *, void *, double, double)
{
    // Other events leave the dialog open; a call without an event counts as a choice.
    if (ev != NULL && !evt_EsClic(ev)) return;
    m_eleccion = (int32_t)dlg_GetIdItem(it) + 1;
    dlg_TerminaDlog(1);
}

int16_t evento_eleccion(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return 1;
}

// The chooser dialog (directions or kinds) with the current choice marked.
int32_t elige(int16_t dialogo, int32_t actual, double valor)
{
    qdlog d = res_LeeDialogo(DGCARPIL_RECURSOS, dialogo, -2);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    // When the chooser cannot be loaded or is left without a choice, the current value comes back,
    // so the caller can assign the result unconditionally.
    if (d == NULL) return actual;
    m_eleccion = actual;
    m_valorEleccion = valor;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        ASERTO_TEXTO(it->tipo == _UserItem, "it->tipo == _UserItem");
        if (it->tipo == _UserItem)
            ctl_UserItemEscala(d, it, limites_unidad, dibuja_eleccion, pulsa_eleccion, NULL, (void *)(intptr_t)dialogo);
    }
    dlg_SetFuncDlog(d, evento_eleccion);
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    return r == 1 ? m_eleccion : actual;
}

/* ---------------------------------------------------------------- elevation */

int16_t limites_alzado(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // Takes in loads that lie outside the column, so that they can be seen: a column from 0 to 3
    // with a load at 4 gives 0 to 4.
    double lo = m_zmin, hi = m_zmax;
    for (const carga_horz_pilar_t &c : m_carga) {
        lo = fmin(lo, c.cota1);
        hi = fmax(hi, c.cota1);
        if (c.forma == CARGA_UNIFORME) {
            lo = fmin(lo, c.cota2);
            hi = fmax(hi, c.cota2);
        }
    }
    // A column without height gets a span of 1, so the scale is not worked out from an empty
    // range.
    if (hi <= lo) hi = lo + 1.0;
    *xmin = -1.0;
    *xmax = 1.0;
    *ymin = lo;
    *ymax = hi;
    return 1;
}

void flecha_carga(vplan_salida_t *s, double z, double valor)
{
    // The column's axis is at x = 0 and the arrow on its left: a positive value points at the
    // column, a negative one away from it.
    if (valor >= 0) flecha(s, -0.4, z, 0.0, z);
    else flecha(s, 0.0, z, -0.4, z);
}

void dibuja_alzado(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    vplan_pon_pluma(s, 2);
    vplan_pon_color(s, 1);
    // Segment i runs between levels i and i + 1, which is why there must be one level more than
    // segments.
    for (uint16_t i = 0; i < m_numTramos; i++) vplan_linea(s, 0.0, m_cotas[i], 0.0, m_cotas[i + 1]);
    vplan_pon_pluma(s, 1);
    vplan_pon_color(s, 4);
    for (double z : {m_zmin, m_zmax}) {
        vplan_linea(s, 0.0, z, 0.3, z);
        char t[32];
        // The height of the level texts is a thirtieth of the column's: 0.1 for a column of 3.
        snprintf(t, sizeof t, "%.2f", z);
        vplan_texto(s, t, 0.35, z, 1, (m_zmax - m_zmin) / 30.0, 0.0, 1.0, 0.0, 0);
    }
    if (m_activa >= m_carga.size()) return;
    const carga_horz_pilar_t &c = m_carga[m_activa];
    flecha_carga(s, c.cota1, c.valor);
    // The second arrow and the line joining the ends are left out when both levels coincide.
    if (c.forma == CARGA_UNIFORME && c.cota1 != c.cota2) {
        flecha_carga(s, c.cota2, c.valor);
        vplan_linea(s, -0.4, c.cota1, -0.4, c.cota2);
    }
}

/* ---------------------------------------------------------------- rows */

void cambia_fila(qdlog dlg, qitem it, qevt ev)
{
    const int16_t id = dlg_GetIdItem(it);
    // Splits the id back into row and role: a distance of 2 * DGCARPIL_CONTROLES + 5 from the
    // first control is K_VALOR of row 2.
    const int k = (id - DGCARPIL_PRIMER_CONTROL) % DGCARPIL_CONTROLES;
    const int fila = (id - DGCARPIL_PRIMER_CONTROL) / DGCARPIL_CONTROLES;
    const uint16_t q = carga_de(dlg, id);
    ASERTO_TEXTO(q < m_carga.size(), "cargaActiva < m_numCargas");
    if (q >= m_carga.size()) return;
    // Pictures and buttons act on a click alone, while the edits and the case list take other
    // events too. comprueba calls with a NULL event to have an edit read.
    if ((k == K_DIRECCION || k == K_TIPO || k == K_SIN_CASO || k == K_SENTIDO) && ev != NULL && !evt_EsClic(ev)) return;
    // The edited load becomes the active one before it changes, so the elevation repainted below
    // shows it.
    if (q != m_activa) activa(dlg, q);
    carga_horz_pilar_t &c = m_carga[q];
    switch (k) {
    case K_DIRECCION:
        sonido_pitido(0);
        c.direccion = elige(DGCARPIL_DIRECCIONES, c.direccion, c.valor);
        redibuja(dlg, id);
        break;
    case K_TIPO:
        sonido_pitido(0);
        c.forma = elige(DGCARPIL_TIPOS, c.forma, c.valor);
        // The other kind has different level controls, so the whole row is laid out again.
        rellena_fila(dlg, fila);
        break;
    case K_CASO: {
        const int16_t e = pop_GetSeleccion(dlg, id);
        if (e >= 0 && e < num_cce()) c.cce = (uint16_t)e;
        break;
    }
    case K_VALOR: {
        const unsigned short u = c.forma == CARGA_PUNTUAL ? 1 : 6;
        double v = 0.0;
        if (h_LeeValorItem(it, conv_convierte(1, u, 0.0), conv_convierte(1, u, 99.99), &v)) {
            // The edit holds a magnitude, so the sign comes from the sense button: 5 typed beside
            // "<-" is stored as a negative load.
            if (strcmp(dlg_GetTextoItem(dlg_GetItem(dlg, id_de(fila, K_SENTIDO))), "<-") == 0) v = -v;
            c.valor = conv_convierte(0, u, v);
        }
        char t[40];
        snprintf(t, sizeof t, "%.2f", fabs(conv_convierte(1, 1, c.valor)));
        dlg_SetTextoItem(dlg, it, t);
        break;
    }
    case K_DESDE:
    case K_COTA:
    case K_HASTA: {
        ASERTO(k == K_COTA ? c.forma == CARGA_PUNTUAL : c.forma == CARGA_UNIFORME);
        double z = 0.0;
        if (h_LeeValorItem(it, m_zmin, m_zmax, &z)) {
            if (k == K_HASTA) {
                // A level equal to the uniform load's other end is not taken, as the load would
                // have no length: with cota1 at 2, typing 2 here leaves cota2 as it was. K_COTA
                // has no such test, since a point load does not use cota2.
                if (z != c.cota1) c.cota2 = z;
            } else if (k == K_COTA || z != c.cota2) {
                c.cota1 = z;
            }
        }
        // Writes back the level actually stored, so a refused entry disappears from the edit.
        h_SetValorItem(dlg, it, k == K_HASTA ? c.cota2 : c.cota1, 2);
        break;
    }
    case K_SIN_CASO: {
        qitem pop = dlg_GetItem(dlg, id_de(fila, K_CASO));
        const int16_t e = h_DespliegaPopUp(dlg, pop);
        if (e >= 0 && e < num_cce()) c.cce = (uint16_t)e;
        // Once a case is chosen, this hides the button and shows the case list in its place.
        rellena_casos_fila(dlg, fila, c);
        break;
    }
    case K_SENTIDO:
        // Negating 0.0 gives -0.0, so the sense is kept even before there is a value; filling the
        // row again updates the text that K_VALOR reads.
        c.valor = -c.valor;
        rellena_fila(dlg, fila);
        break;
    default: ERROR_INTERNO(); return;
    }
    // Direction, case and magnitude do not show in the elevation, so changing them needs no
    // repaint here.
    if (k == K_TIPO || k == K_DESDE || k == K_COTA || k == K_HASTA || k == K_SENTIDO) redibuja(dlg, IT_ALZADO);
}

void edita_casos(qdlog dlg)
{
    // The case editor opens again until the job has at least one case, so num_cce() - 1 below is a
    // valid index.
    do {
        obcce_edita_cce(m_obra, NULL, NULL);
    } while (num_cce() == 0);
    for (carga_horz_pilar_t &c : m_carga)
        if (c.cce == USHRT_MAX || (int)c.cce >= num_cce()) c.cce = (uint16_t)(num_cce() - 1);
    rellena_filas(dlg);
}

int16_t item(qdlog dlg, qitem it, qevt ev)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_SCROLL) rellena_filas(dlg);
    else if (id == IT_CASOS) edita_casos(dlg);
    else if (id >= DGCARPIL_PRIMER_CONTROL && id <= ULTIMO_CONTROL) cambia_fila(dlg, it, ev);
    return 1;
}

int16_t evento(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    qitem foco = dlg_GetItemFoco(dlg);
    const int16_t id = foco != NULL ? dlg_GetIdItem(foco) : -1;
    // Moving the focus to another row makes its load the active one without a value having to
    // change.
    if (id != m_foco) {
        m_foco = id;
        if (id >= DGCARPIL_PRIMER_CONTROL && id <= ULTIMO_CONTROL) {
            const uint16_t q = carga_de(dlg, id);
            if (q < m_carga.size() && q != m_activa) activa(dlg, q);
        }
    }
    return 1;
}

int16_t comprueba(qdlog dlg, int16_t resultado)
{
    // Cancelling needs no check.
    if (resultado <= 0) return 1;
    // what is still being typed into a row's edits is taken first
    for (int f = 0; f < DGCARPIL_VISIBLES; f++)
        for (int k : {K_VALOR, K_DESDE, K_COTA, K_HASTA}) {
            qitem it = dlg_GetItem(dlg, id_de(f, k));
            // Visible edits alone are read: a hidden level belongs to the other kind of load and
            // would break the condition asserted in cambia_fila.
            if (dlg_ItemVisible(it) && carga_de(dlg, id_de(f, k)) < m_carga.size()) cambia_fila(dlg, it, NULL);
        }
    int texto = 0;
    const int q = dgcarpil_comprueba_cargas(m_carga.data(), (uint16_t)m_carga.size(), m_zmin, m_zmax, &texto);
    if (q < 0) return 1;
    char t[256];
    // Text 1204 has places for the load's number, counted from 1, and the column's two levels; the
    // others are printed as they are.
    if (texto == 1204) snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1204), q + 1, m_zmin, m_zmax);
    else snprintf(t, sizeof t, "%s", msg_texto(OBRAMSG_BASE, (uint16_t)texto));
    di_DlogInfo("%s", t);
    return 0;
}

}  // namespace

// Returns the index of the first load that cannot be accepted, with the number of its message in
// texto, or -1 with texto untouched. The tests on a load run in a fixed order, so a load with
// several faults reports the first.
int dgcarpil_comprueba_cargas(const carga_horz_pilar_t *cargas, uint16_t n, double zmin, double zmax, int *texto)
{
    auto fuera = [&](double z) { return z < zmin || z > zmax; };
    for (uint16_t i = 0; i < n; i++) {
        const carga_horz_pilar_t &c = cargas[i];
        if (c.cce == USHRT_MAX) {
            *texto = 1179;
            return i;
        }
        if (c.forma != CARGA_PUNTUAL && c.forma != CARGA_UNIFORME) {
            // A load of unknown kind is reported as an internal error and passed over; the search
            // goes on with the next.
            ERROR_INTERNO();
            continue;
        }
        // -0.0 equals 0.0, so a load whose sense was reversed but whose value was not typed is
        // refused as well.
        if (c.valor == 0.0) {
            *texto = 1171;
            return i;
        }
        if (c.forma == CARGA_UNIFORME && c.cota1 == c.cota2) {
            *texto = 1172;
            return i;
        }
        // The ends of the column are allowed. Between 0 and 3, a uniform load from 1 to 3.5 is
        // refused; for a point load cota2 is not looked at.
        if (fuera(c.cota1) || (c.forma == CARGA_UNIFORME && fuera(c.cota2))) {
            *texto = 1204;
            return i;
        }
    }
    return -1;
}

void dgcarpil_pon_observador(dlg_func_t func) { m_observador = func; }

int16_t dgcarpil_edita_cargas(obra_t *obra, pilar_t *pilar, uint16_t numTramos, double z0, const double *cotas,
                              const double *)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    ASERTO_TEXTO(m_carga.empty() && m_obra == NULL, "m_carga == NULL && m_numCargas == 0");
    // m_obra doubles as the mark of a run in progress, so a second call during the dialog is
    // answered 0.
    if (obra == NULL || pilar == NULL || cotas == NULL || m_obra != NULL) return 0;
    ASERTO_TEXTO((pilar->numCargasHorz == 0) == (pilar->cargaHorz == NULL), "carga != NULL");
    // the job's load cases as they are, put back on cancel
    asigCCE_t antes{};
    // The case editor changes the job directly, so the cases are copied before it can be opened.
    // With none at the start the copy is zeros, and a cancel sets the count back to 0.
    if (obra->asigCCE != NULL) antes = *obra->asigCCE;
    const carga_horz_pilar_t *c = static_cast<const carga_horz_pilar_t *>(pilar->cargaHorz);
    // A column without loads has a NULL array; the length is then 0 and the copy is empty.
    m_carga.assign(c, c + (c != NULL ? pilar->numCargasHorz : 0));
    m_obra = obra;
    m_numTramos = numTramos;
    m_cotas = cotas;
    m_zmin = z0;
    // The bottom comes in z0 and the top from the array: with 2 segments, cotas[2].
    m_zmax = cotas[numTramos];
    m_activa = USHRT_MAX;
    m_foco = -1;
    qdlog dlg = res_LeeDialogo(DGCARPIL_RECURSOS, DGCARPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    int16_t r = 0;
    if (dlg != NULL) {
        // General handler first; the pictures and the add, delete and copy buttons are given their
        // own functions afterwards.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
        ctl_UserItemEscala(dlg, dlg_GetItem(dlg, IT_ALZADO), limites_alzado, dibuja_alzado, NULL, NULL, NULL);
        dlg_HabilitaItem(dlg_GetItem(dlg, IT_ALZADO), FALSO);
        ctl_BotonesMasMenos(dlg, -1, IT_NUEVA, IT_BORRA, IT_COPIA, nueva, borra, copia, CIERTO);
        for (int f = 0; f < DGCARPIL_VISIBLES; f++)
            for (int k : {K_DIRECCION, K_TIPO}) {
                qitem it = dlg_GetItem(dlg, id_de(f, k));
                ctl_UserItemEscala(dlg, it, limites_unidad, dibuja_fila, NULL, NULL, (void *)(intptr_t)k);
                // These pictures have no click function of their own, so clicks on them reach
                // cambia_fila through item.
                dlg_SetFuncItem(it, item);
            }
        scr_CreaBarraScroll(dlg, dlg_GetItem(dlg, IT_SCROLL), (int16_t)m_carga.size(), DGCARPIL_VISIBLES);
        char t[160];
        snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1178), conv_texto_unidad(1), conv_texto_unidad(2));
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_UNIDADES), t);
        // Starts with the row controls hidden; rellena_filas then shows those that have a load.
        dlg_MuestraItems(dlg, DGCARPIL_PRIMER_CONTROL, ULTIMO_CONTROL, FALSO);
        rellena_filas(dlg);
        if (!m_carga.empty()) m_activa = 0;
        snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1173), pilar->ref != NULL ? pilar->ref : "");
        dlg_SetTitulo(dlg, t);
        dlg_SetFuncDlog(dlg, evento);
        r = dlg_EjecutaDlogFunc(dlg, comprueba);
        dlg_LiberaDlog(dlg);
    }
    if (r > 0) {
        mem_free(pilar->cargaHorz);
        pilar->cargaHorz = NULL;
        // With an empty list the pointer stays NULL and the count 0, which keeps the pairing
        // asserted on entry. Otherwise the column owns a new block from mem_malloc, released by
        // the next accepted edit.
        pilar->numCargasHorz = (uint16_t)m_carga.size();
        if (!m_carga.empty()) {
            pilar->cargaHorz = mem_malloc(m_carga.size() * sizeof(carga_horz_pilar_t));
            memcpy(pilar->cargaHorz, m_carga.data(), m_carga.size() * sizeof(carga_horz_pilar_t));
        }
    } else if (obra->asigCCE != NULL) {
        obra->asigCCE->numCCE = antes.numCCE;
        for (int i = 0; i < 8 && i < MAX_CCE; i++) obra->asigCCE->tipoCCE[i] = antes.tipoCCE[i];
    }
    // The list and the job pointer must be emptied on the way out, because the next call takes
    // them as a sign of a run still open.
    m_carga.clear();
    m_obra = NULL;
    m_cotas = NULL;
    m_activa = USHRT_MAX;
    return r > 0 ? 1 : 0;
}
