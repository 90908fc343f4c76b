// dgesfpil.cpp - the column forces dialog and its settings (dgesfpil.h).
#define MODULO_FUENTE "dgesfpil (ENTPIL2)"
#include "dgesfpil.h"

#include "dlgpes.h"
#include "obtramo2.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "datcalc.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "elcolor.h"
#include "esfpil.h"
#include "herram.h"
#include "obra.h"
#include "obramsg.h"
#include "obranom.h"
#include "obrapil.h"
#include "obtramo.h"
#include "opesfpil.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// The settings of the six components, one index k throughout: 0 the axial force, 3 and 4 the
// shears, 1, 2 and 5 moments (see unidad). They outlive the dialog: dgesfpil_dialogo reads them
// from the settings file on opening and writes them back on closing.
BOOL m_visible[DGESFPIL_COMPONENTES] = {FALSO, FALSO, FALSO, FALSO, FALSO, FALSO};
uint8_t m_color[DGESFPIL_COMPONENTES] = {1, 2, 3, 4, 5, 6};
double m_escala[DGESFPIL_COMPONENTES] = {1, 1, 1, 1, 1, 1};

// Gives component k the same values as the initialisers above, so colour k + 1; a change of
// defaults has to be made in both places.
void por_defecto(int k)
{
    m_visible[k] = FALSO;
    m_color[k] = (uint8_t)(k + 1);
    m_escala[k] = 1.0;
}

// Blanks, tabs, commas and ';' comments (to the end of the line).
void salta(const char *&p)
{
    // A comment runs to the end of the string, since the caller passes one line; the next turn
    // then finds '\0', which is not ';', and returns.
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == ',') p++;
        if (*p != ';') return;
        while (*p != '\0') p++;
    }
}

// p moves on only when a number was read. From "1,4,2.5" the first call gives 1 and leaves p at
// the comma, which the next call's salta skips.
bool entero(const char *&p, long *v)
{
    salta(p);
    char *fin = NULL;
    errno = 0;
    const long n = strtol(p, &fin, 10);
    // No digits leave fin at p, and a number too large for long sets errno; both count as a line
    // that cannot be read.
    if (fin == p || errno != 0) return false;
    p = fin;
    *v = n;
    return true;
}

// One line: CIERTO with the values when all three read and lie in range.
bool lee_linea(const std::string &linea, BOOL *visible, uint8_t *color, double *escala)
{
    const char *p = linea.c_str();
    long v = 0, c = 0;
    if (!entero(p, &v) || !entero(p, &c)) return false;
    salta(p);
    char *fin = NULL;
    errno = 0;
    const double e = strtod(p, &fin);
    if (fin == p || errno != 0 || !std::isfinite(e)) return false;
    // The limits match what the dialog accepts. The outputs are written after this test, so a
    // refused line leaves the caller's values alone; text after the third value is not looked at.
    if ((v != 0 && v != 1) || c < 0 || c > 16 || e < 0.001 || e > 1000.0) return false;
    *visible = v != 0 ? CIERTO : FALSO;
    *color = (uint8_t)c;
    *escala = e;
    return true;
}

}  // namespace

// Defaults go in first, so a missing file, a short one or a bad line leaves the component
// concerned at its default and the others as read.
void dgesfpil_lee_opciones(void)
{
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) por_defecto(k);
    FILE *f = lc_fopen_si_existe(DGESFPIL_FICHERO, "rb");
    if (f == NULL) return;
    std::string texto;
    char buf[512];
    // Reading stops once 65536 bytes are gathered, so an oversized file cannot fill the memory;
    // six short lines need far less.
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0 && texto.size() < 65536) texto.append(buf, n);
    lc_fclose(f);
    std::vector<std::string> lineas;
    size_t desde = 0;
    // Cuts out at most six lines. The last needs no line end, and an empty file yields one empty
    // line, which then fails to read and is reported as damaged.
    while (desde <= texto.size() && lineas.size() < DGESFPIL_COMPONENTES) {
        size_t hasta = texto.find('\n', desde);
        if (hasta == std::string::npos) hasta = texto.size();
        std::string l = texto.substr(desde, hasta - desde);
        // The file is opened in binary, so a line ended by CR LF still carries its CR here.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(l);
        if (hasta == texto.size()) break;
        desde = hasta + 1;
    }
    // However many lines fail, the user gets one message, after the good ones have been taken.
    bool danyado = false;
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
        BOOL v = FALSO;
        uint8_t c = 0;
        double e = 1.0;
        // A line's position decides its component, so a blank or comment-only line still uses up
        // one place. The size test comes first because the file may have fewer than six lines.
        if ((size_t)k < lineas.size() && lee_linea(lineas[(size_t)k], &v, &c, &e)) {
            m_visible[k] = v;
            m_color[k] = c;
            m_escala[k] = e;
        } else {
            danyado = true;
        }
    }
    if (danyado) {
        char t[512];
        snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1887), DGESFPIL_FICHERO);
        di_DlogInfo("%s", t);
    }
}

// Writes one line per component in the form lee_linea reads, for example "1,3,2.500000" for
// visible, colour 3, scale 2.5. The text goes to a temporary file that then takes the place of the
// settings file.
void dgesfpil_graba_opciones(void)
{
    std::string texto;
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
        char l[96];
        snprintf(l, sizeof l, "%hd,%hd,%lf\n", (short)(m_visible[k] ? 1 : 0), (short)m_color[k], m_escala[k]);
        texto += l;
    }
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(DGESFPIL_FICHERO, "wb", &temporal);
    if (f != NULL) {
        fwrite(texto.data(), 1, texto.size(), f);
        fich_cierra_sustituyendo(f, temporal, DGESFPIL_FICHERO);
    }
    if (temporal != NULL) cad_libera(temporal);
}

// Any output pointer may be NULL when the caller does not want that value; an index out of range
// leaves the outputs untouched.
void dgesfpil_opcion(int k, BOOL *visible, uint8_t *color, double *escala)
{
    ASERTO(k >= 0 && k < DGESFPIL_COMPONENTES);
    if (k < 0 || k >= DGESFPIL_COMPONENTES) return;
    if (visible != NULL) *visible = m_visible[k];
    if (color != NULL) *color = m_color[k];
    if (escala != NULL) *escala = m_escala[k];
}

// Stores colour and scale as given, so the caller keeps to colours 0 to 16 and scales that
// dgesfpil_escala_admitida accepts; lee_linea refuses others at the next reading.
void dgesfpil_pon_opcion(int k, BOOL visible, uint8_t color, double escala)
{
    ASERTO(k >= 0 && k < DGESFPIL_COMPONENTES);
    if (k < 0 || k >= DGESFPIL_COMPONENTES) return;
    m_visible[k] = visible;
    m_color[k] = color;
    m_escala[k] = escala;
}

int dgesfpil_num_visibles(void)
{
    int n = 0;
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) n += m_visible[k] ? 1 : 0;
    return n;
}

/* ---------------------------------------------------------------- the forces dialog */

#define DGESFPIL_RECURSOS "/usr/VELK/Q8W/ENTPIL2"

namespace {

// The items of the six components lie in runs of six ids, and hypotheses and modes in runs of
// DGESFPIL_HIP_PAGINA radios. The code adds k to the first id, or subtracts it to get k back (id
// 16 is colour item k = 2), so the numbers must agree with the dialog resource.
enum {
    IT_DIBUJO = 1, IT_VER = 2, IT_VALOR = 8, IT_COLOR = 14, IT_ROT_ESCALA = 20, IT_ESCALA = 26, IT_HIP = 32,
    IT_MARCO = 44, IT_SCROLL_HIP = 45, IT_PES_ARRANQUE = 46, IT_PES_TRAMO = 47, IT_SCROLL_MODO = 54, IT_MODO = 55,
    IT_COTA = 67, IT_ARMADO = 68, IT_DIMENSIONES = 69
};

// Borrowed from the caller of dgesfpil_dialogo and set only while the dialog runs; a value other
// than NULL also bars a second dialog from opening over the first.
const dgesfpil_datos_t *m_datos = NULL;
uint16_t m_hipSel = 0, m_modoSel = 0;
// The span chosen by a click, from 0; the drawing frames it and the span's worst-case button works
// on it.
int m_tramoSel = 0;
double m_px = DBL_MAX, m_py = DBL_MAX;   // the cursor, DBL_MAX none
dlg_func_t m_observador = NULL;

const datosCalc_t *calc(const obra_t *obra) { return obra != NULL ? obra->datosCalc : NULL; }

// Real hypothesis hip (mode modo) as the solver hypothesis to read and its factor.
bool resuelve(const obra_t *obra, uint16_t hip, uint16_t modo, uint16_t *hipFront, double *coef)
{
    // Real hypotheses are numbered with the static ones first and the dynamic ones after them. An
    // index past the total, or a job without calculation data, gives false.
    const datosCalc_t *d = calc(obra);
    if (d == NULL || hip >= obcmb_numHipRealTotal(d)) return false;
    // A static hypothesis has its solver index and its factor in tables, and modo plays no part.
    if (hip < d->numHipotesisRealEstaticas) {
        *hipFront = d->indiceH[hip];
        *coef = d->coefH[hip];
        return true;
    }
    // With 3 static real hypotheses, hip 4 is dynamic number 1; with 5 static solver hypotheses
    // its mode 2 is read from solver hypothesis 7. Dynamic hypotheses therefore share the solver
    // results of a mode and differ by the factor alone.
    const uint16_t din = (uint16_t)(hip - d->numHipotesisRealEstaticas);
    ASERTO_TEXTO(d->coefParticipacion != NULL && d->coefParticipacion_calculados, "coefParticipacion_calculados");
    ASERTO_TEXTO(modo < d->numModos, "modo < numModos");
    if (d->coefParticipacion == NULL || !d->coefParticipacion_calculados || modo >= d->numModos) return false;
    *hipFront = (uint16_t)(d->numHipotesisFrontEstaticas + modo);
    *coef = coefpart_participacion(d->coefParticipacion, obra->sismo, modo, din) *
            d->coefParticipacion->hip[din].modo[modo].coefModo;
    return true;
}

// Rounds to the nearest 0.0001, so that 0.00003 becomes exactly 0. dgesfpil_ventana depends on
// this when it compares its limits with 0.0 to find a column without forces.
void redondea(double v[6])
{
    for (int k = 0; k < 6; k++) v[k] = floor(v[k] / 0.0001 + 0.5) * 0.0001;
}

// Points are evenly spaced with one at each end: 4 points from 0 to 3 m lie at 0, 1, 2 and 3.
// Fewer than 2 points would divide by zero, hence the check in opesfpil_dialogo_esfuerzos.
double nivel_punto(const dgesfpil_datos_t *d, uint16_t t, uint16_t j)
{
    return d->z1[t] + j * (d->z2[t] - d->z1[t]) / (d->numEsf[t] - 1);
}

// Unit kind of component k: forces (N, Qx, Qy) 6, moments 7.
uint16_t unidad(int k) { return (k == 0 || k == 3 || k == 4) ? 6 : 7; }

}  // namespace

// Returns 0 for a static hypothesis, which the dialog takes as the sign to hide the mode list.
uint16_t dgesfpil_num_modos(const obra_t *obra, uint16_t hip)
{
    const datosCalc_t *d = calc(obra);
    if (d == NULL || hip < d->numHipotesisRealEstaticas || hip >= obcmb_numHipRealTotal(d)) return 0;
    return d->numModos;
}

BOOL dgesfpil_valores_punto(const dgesfpil_datos_t *d, uint16_t hip, uint16_t modo, uint16_t tramo, uint16_t punto,
                            double v[6])
{
    // The values are cleared before any test, because the window and the drawing ignore the result
    // and simply use v; a failed call thus counts as zero forces.
    for (int k = 0; k < 6; k++) v[k] = 0.0;
    ASERTO_TEXTO(tramo < d->numTramos && d->numEsf[tramo] >= 2 && punto < d->numEsf[tramo], "punto < numEsf");
    if (tramo >= d->numTramos || d->numEsf[tramo] < 2 || punto >= d->numEsf[tramo]) return FALSO;
    uint16_t h = 0;
    double c = 0.0;
    if (!resuelve(d->obra, hip, modo, &h, &c)) return FALSO;
    const BOOL r = esfpil_lee_esfuerzos_punto(d->posEsf[tramo], punto, h, c, d->numEsf[tramo],
                                              obcmb_numHipFrontTotal(calc(d->obra)), &v[0], &v[1], &v[2], &v[3],
                                              &v[4], &v[5], d->fEsf);
    redondea(v);
    return r;
}

BOOL dgesfpil_valores_cota(const dgesfpil_datos_t *d, uint16_t hip, uint16_t modo, double z, double v[6])
{
    // Cleared first for the same reason as in dgesfpil_valores_punto. The level comes from
    // dgesfpil_cota_cursor, so it already lies within the spans.
    for (int k = 0; k < 6; k++) v[k] = 0.0;
    uint16_t h = 0;
    double c = 0.0;
    if (d->numTramos == 0 || !resuelve(d->obra, hip, modo, &h, &c)) return FALSO;
    const BOOL r = esfpil_esfuerzos_en_cota(z, h, c, d->numTramos, d->z1, d->z2, d->numEsf, d->posEsf,
                                            obcmb_numHipFrontTotal(calc(d->obra)), &v[0], &v[1], &v[2], &v[3], &v[4],
                                            &v[5], d->fEsf);
    redondea(v);
    return r;
}

void dgesfpil_ventana(const dgesfpil_datos_t *d, uint16_t hip, uint16_t modo, double *xmin, double *xmax, double *eje)
{
    // z1 has one entry more than there are spans, and that last one is the top of the column.
    const double base = d->zBase, cabeza = d->z1[d->numTramos];
    // With nothing to plot, the window is the middle fifth of the column's height and the axis its
    // centre: from 0 to 10 m it runs from 4 to 6 with the axis at 5.
    if (dgesfpil_num_visibles() == 0) {
        const double a = (cabeza - base) * 2.0 / 5.0;
        *xmin = base + a;
        *xmax = cabeza - a;
        *eje = (*xmin + *xmax) / 2.0;
        return;
    }
    // Both limits start at 0, so the column's axis stays in the window even when the values have
    // one sign: 50 to 200 gives 0 to 200.
    double lo = 0.0, hi = 0.0;
    for (uint16_t t = 0; t < d->numTramos; t++)
        for (uint16_t j = 0; j < d->numEsf[t]; j++) {
            double v[6];
            dgesfpil_valores_punto(d, hip, modo, t, j, v);
            for (int k = 0; k < 6; k++) {
                if (!m_visible[k]) continue;
                const double x = v[k] * m_escala[k];
                lo = x < lo ? x : lo;
                hi = x > hi ? x : hi;
            }
        }
    // Visible components that are all zero would give a window of no width; half the height to
    // each side replaces it, so -5 to 5 for a 10 m column.
    if (lo == 0.0 && hi == 0.0) {
        lo = -(cabeza - base) / 2.0;
        hi = (cabeza - base) / 2.0;
    }
    *xmin = lo;
    *xmax = hi;
    *eje = 0.0;
}

// Brings a cursor level to the nearest one that belongs to a span and gives that span, or -1 for
// the start below the first. At least one span is required, which dgesfpil_dialogo checks.
double dgesfpil_cota_cursor(const dgesfpil_datos_t *d, double z, int *tramo)
{
    const int n = d->numTramos;
    if (z < d->z1[0]) {
        *tramo = -1;
        return d->z1[0];
    }
    if (z >= d->z2[n - 1]) {
        *tramo = n - 1;
        return d->z2[n - 1];
    }
    for (int i = 0; i < n; i++) {
        // Where two spans meet at one level the lower one is given, as it is tried first.
        if (z >= d->z1[i] && z <= d->z2[i]) {
            *tramo = i;
            return z;
        }
        // In the gap between two spans the nearer end wins and a tie goes up. With a gap from 2.70
        // to 3.00, 2.80 goes to 2.70 in the lower span and 2.90 to 3.00 in the upper.
        if (i > 0 && z > d->z2[i - 1] && z < d->z1[i]) {
            if (z - d->z2[i - 1] < d->z1[i] - z) {
                *tramo = i - 1;
                return d->z2[i - 1];
            }
            *tramo = i;
            return d->z1[i];
        }
    }
    *tramo = n - 1;
    return d->z2[n - 1];
}

// Unlike dgesfpil_cota_cursor this does not move the level: in a gap, outside the spans or within
// 1e-6 of a span's end the answer is -1.
int dgesfpil_tramo_en_cota(const dgesfpil_datos_t *d, double z)
{
    const double eps = 1e-6;
    for (int i = 0; i < d->numTramos; i++)
        if (z > d->z1[i] + eps && z < d->z2[i] - eps) return i;
    return -1;
}

BOOL dgesfpil_escala_admitida(double escala) { return std::isfinite(escala) && escala >= 0.001 && escala <= 1000.0; }

// Swaps 0 and 7 and leaves the rest. Being its own inverse, it serves both to offer the stored
// colour to the picker and to turn the picked one back.
int16_t dgesfpil_color_picker(int16_t color) { return color == 0 ? 7 : (color == 7 ? 0 : color); }

void dgesfpil_pon_observador(dlg_func_t func) { m_observador = func; }

namespace {

int16_t limites(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (m_datos == NULL) return 0;
    double eje = 0.0;
    dgesfpil_ventana(m_datos, m_hipSel, m_modoSel, xmin, xmax, &eje);
    *ymin = m_datos->zBase;
    *ymax = m_datos->z1[m_datos->numTramos];
    // Keeps the drawing's window from having no height.
    if (*ymax <= *ymin) *ymax = *ymin + 1.0;
    return 1;
}

double eje_x(void)
{
    double a = 0, b = 0, e = 0;
    dgesfpil_ventana(m_datos, m_hipSel, m_modoSel, &a, &b, &e);
    return e;
}

// The tick: a thirtieth of the drawing's width.
double tic(void)
{
    double a = 0, b = 0, e = 0;
    dgesfpil_ventana(m_datos, m_hipSel, m_modoSel, &a, &b, &e);
    return (b - a) / 30.0;
}

void dibuja(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    const dgesfpil_datos_t *d = m_datos;
    if (s == NULL || d == NULL) return;
    // The axis position and the tick both come from dgesfpil_ventana, so they follow the visible
    // components, their scales and the chosen hypothesis.
    const double x0 = eje_x(), t = tic();
    const uint16_t n = d->numTramos;
    vplan_pon_pluma(s, 1);
    vplan_pon_color(s, 4);
    vplan_linea(s, x0, d->zBase, x0, d->z1[0]);
    for (uint16_t i = 0; i < n; i++) {
        // Stretches without a span, here and at both ends of the column, get the thin pen in
        // colour 4; the spans themselves get pen 2 in colour 1.
        if (i > 0 && d->z1[i] != d->z2[i - 1]) {
            vplan_pon_pluma(s, 1);
            vplan_pon_color(s, 4);
            vplan_linea(s, x0, d->z2[i - 1], x0, d->z1[i]);
        }
        vplan_pon_pluma(s, 2);
        vplan_pon_color(s, 1);
        vplan_linea(s, x0, d->z1[i], x0, d->z2[i]);
    }
    vplan_pon_pluma(s, 1);
    vplan_pon_color(s, 4);
    vplan_linea(s, x0, d->z2[n - 1], x0, d->z1[n]);
    for (uint16_t i = 0; i < n; i++) {
        // Holds the previous point's values, so each turn draws one segment per visible component.
        // Plotting starts afresh in each span, and no line crosses a gap.
        double antes[6];
        dgesfpil_valores_punto(d, m_hipSel, m_modoSel, i, 0, antes);
        for (uint16_t j = 1; j < d->numEsf[i]; j++) {
            double v[6];
            dgesfpil_valores_punto(d, m_hipSel, m_modoSel, i, j, v);
            for (int k = 0; k < 6; k++) {
                // The values are plotted from 0 without adding x0: as soon as one component is
                // visible the axis stands at 0.
                if (!m_visible[k]) continue;
                vplan_pon_color(s, m_color[k]);
                vplan_linea(s, antes[k] * m_escala[k], nivel_punto(d, i, (uint16_t)(j - 1)), v[k] * m_escala[k],
                            nivel_punto(d, i, j));
            }
            for (int k = 0; k < 6; k++) antes[k] = v[k];
        }
    }
    vplan_pon_color(s, 4);
    if (m_tramoSel >= 0 && m_tramoSel < n)
        vplan_rectangulo(s, x0 - t / 2, d->z1[m_tramoSel], x0 + t / 2, d->z2[m_tramoSel]);
    // The mark is drawn at the level the values are read at, not at the raw cursor height.
    if (m_py != DBL_MAX) {
        int tr = 0;
        const double z = dgesfpil_cota_cursor(d, m_py, &tr);
        vplan_pon_pluma(s, 2);
        vplan_linea(s, x0 - t, z, x0 + t, z);
    }
}

// Needs a cursor level in m_py: pulsa stores one just before the call, and item tests for DBL_MAX.
void muestra_valores(qdlog dlg)
{
    const dgesfpil_datos_t *d = m_datos;
    int tr = 0;
    const double z = dgesfpil_cota_cursor(d, m_py, &tr);
    double v[6];
    dgesfpil_valores_cota(d, m_hipSel, m_modoSel, z, v);
    for (int k = 0; k < 6; k++) {
        char t[64];
        snprintf(t, sizeof t, "%.2f", conv_convierte(1, unidad(k), v[k]));
        qitem it = dlg_GetItem(dlg, (int16_t)(IT_VALOR + k));
        dlg_SetTextoItem(dlg, it, t);
        dlg_MuestraItem(dlg, it);
    }
    const obra_t *obra = d->obra;
    const pilar_t *p = &obra->pilar[d->pilar];
    // Floors are shown counting from 1. d->planta already does so, while the start takes the
    // column's first floor and adds the 1 here.
    const int planta = tr < 0 ? p->primeraPlanta + 1 : d->planta[tr];
    char t[160];
    snprintf(t, sizeof t, "%s:%.2f %s:%d", msg_texto(OBRAMSG_BASE, 17), z, msg_texto(OBRAMSG_BASE, 6), planta);
    qitem it = dlg_GetItem(dlg, IT_COTA);
    dlg_SetTextoItem(dlg, it, t);
    dlg_MuestraItem(dlg, it);
    // the span's reinforcement and its floor's piece
    pilar_t *pil = const_cast<pilar_t *>(p);
    const uint16_t tramo = tr < 0 ? OBTRAMO2_ARRANQUE : (uint16_t)tr;
    qitem arm = dlg_GetItem(dlg, IT_ARMADO);
    // The reinforcement text needs the column's results and, above the start, those of the span;
    // otherwise the item is hidden so that no earlier text remains.
    if (pil->result != NULL && (tr < 0 || obtramo_resultado(pil, tramo) != NULL))
        dlgpes_texto_armado(dlg, arm, const_cast<obra_t *>(obra), pil, tramo);
    else if (arm != NULL)
        dlg_OcultaItem(dlg, arm);
    // The start, and a span for which no floor is found, show the piece of the column's first
    // floor.
    int ip = 0;
    if (tr >= 0) obtramo_planta_y_tramo(pil, tramo, &ip, NULL);
    if (ip < 0) ip = 0;
    if (ip < pil->numPlantas)
        dlgpes_texto_dimensiones(dlg, dlg_GetItem(dlg, IT_DIMENSIONES), const_cast<obra_t *>(obra), &pil->planta[ip],
                                 msg_texto_grupo(3, __FILE__, __LINE__), msg_texto_grupo(2, __FILE__, __LINE__));
}

void redibuja(qdlog dlg)
{
    if (dlg_EsDlogActivo(dlg)) dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_DIBUJO));
}

void pulsa(qdlog dlg, qitem, qevt ev, vplan_salida_t *, void *, double x, double y)
{
    const dgesfpil_datos_t *d = m_datos;
    if (d == NULL) return;
    if (evt_EsClic(ev)) {
        // A click removes the cursor mark; the next movement over the drawing puts it back.
        m_px = m_py = DBL_MAX;
        const int t = dgesfpil_tramo_en_cota(d, y);
        // A click that falls in no span keeps the previous choice, so m_tramoSel stays a valid
        // index for the worst-case button.
        if (t >= 0 && t != m_tramoSel) m_tramoSel = t;
        redibuja(dlg);
        return;
    }
    if (x == m_px && y == m_py) return;
    // Movement that leads to the same level, such as sideways or below the first span, changes
    // nothing shown; returning here spares reading the forces and redrawing.
    if (m_py != DBL_MAX) {
        int a = 0, b = 0;
        if (dgesfpil_cota_cursor(d, m_py, &a) == dgesfpil_cota_cursor(d, y, &b)) return;
    }
    m_px = x;
    m_py = y;
    muestra_valores(dlg);
    redibuja(dlg);
}

// Brings the items of component k into line with its settings; item also calls it to put the
// stored scale back after a refused entry.
void muestra_componente(qdlog dlg, int k)
{
    dlg_MarcaItem(dlg_GetItem(dlg, (int16_t)(IT_VER + k)), m_visible[k]);
    dlg_VisibilidadItem(dlg_GetItem(dlg, (int16_t)(IT_COLOR + k)), m_visible[k]);
    dlg_VisibilidadItem(dlg_GetItem(dlg, (int16_t)(IT_ROT_ESCALA + k)), m_visible[k]);
    qitem e = dlg_GetItem(dlg, (int16_t)(IT_ESCALA + k));
    char t[32];
    snprintf(t, sizeof t, "%.2f", m_escala[k]);
    dlg_SetTextoItem(dlg, e, t);
    dlg_VisibilidadItem(e, m_visible[k]);
}

// The page of twelve over n entries from scroll bar `barra`, radios from
// `primero`; *sel moved into the page.  Returns the page's start.
int16_t pagina(qdlog dlg, int16_t barra, int16_t primero, uint16_t n, uint16_t *sel,
               const std::function<std::string(uint16_t)> &rotulo)
{
    // With no more entries than fit on a page the bar is hidden and its position is not used.
    const int16_t p = n > DGESFPIL_HIP_PAGINA ? scr_GetPosicion(dlg_GetItem(dlg, barra)) : 0;
    // With the page starting at 5, a selection of 2 becomes 5 and one of 20 becomes 16, so the
    // marked radio is always one of the page. Callers redraw after scrolling because the selection
    // may have moved.
    if (*sel < p) *sel = (uint16_t)p;
    if (*sel >= p + DGESFPIL_HIP_PAGINA) *sel = (uint16_t)(p + DGESFPIL_HIP_PAGINA - 1);
    for (int16_t i = 0; i < DGESFPIL_HIP_PAGINA; i++) {
        qitem r = dlg_GetItem(dlg, (int16_t)(primero + i));
        const bool hay = p + i < n;
        if (hay) dlg_SetTextoItem(dlg, r, rotulo((uint16_t)(p + i)).c_str());
        dlg_VisibilidadItem(r, hay);
    }
    dlg_MarcaRadioId(dlg, (int16_t)(primero + *sel - p));
    return p;
}

void refresca_modos(qdlog dlg)
{
    const uint16_t n = dgesfpil_num_modos(m_datos->obra, m_hipSel);
    qitem barra = dlg_GetItem(dlg, IT_SCROLL_MODO);
    if (n == 0) {
        dlg_MuestraItems(dlg, IT_MODO, IT_MODO + DGESFPIL_HIP_PAGINA - 1, FALSO);
        dlg_VisibilidadItem(barra, FALSO);
        return;
    }
    // The number of modes depends on the hypothesis, so the bar's range is set before its
    // position.
    scr_SetRango(dlg, barra, (int16_t)n, DGESFPIL_HIP_PAGINA);
    scr_SetPosicion(dlg, barra, m_modoSel);
    dlg_VisibilidadItem(barra, n > DGESFPIL_HIP_PAGINA);
    pagina(dlg, IT_SCROLL_MODO, IT_MODO, n, &m_modoSel, [](uint16_t m) {
        char t[64];
        snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1206), (int)m + 1);
        return std::string(t);
    });
}

void refresca_hipotesis(qdlog dlg)
{
    const dgesfpil_datos_t *d = m_datos;
    pagina(dlg, IT_SCROLL_HIP, IT_HIP, d->numHipotesis, &m_hipSel, [d](uint16_t h) {
        return std::string(d->nombres[h] != NULL ? d->nombres[h] : "");
    });
}

// Serves all the items of the dialog and tells them apart by id. Changes of hypothesis or mode
// refresh the values only when there is a cursor level to read them at.
int16_t item(qdlog dlg, qitem it, qevt ev)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id >= IT_HIP && id < IT_HIP + DGESFPIL_HIP_PAGINA) {
        const int16_t p = m_datos->numHipotesis > DGESFPIL_HIP_PAGINA ? scr_GetPosicion(dlg_GetItem(dlg, IT_SCROLL_HIP)) : 0;
        // Radio ids count from the page's start: with the page at 5, id 34 is hypothesis 5 + 34 -
        // 32 = 7.
        const uint16_t h = (uint16_t)(p + id - IT_HIP);
        if (h != m_hipSel && h < m_datos->numHipotesis) {
            m_hipSel = h;
            // The new hypothesis may have no modes, so the choice goes back to the first before
            // the mode list is rebuilt.
            m_modoSel = 0;
            refresca_modos(dlg);
            if (m_py != DBL_MAX) muestra_valores(dlg);
            redibuja(dlg);
        }
    } else if (id >= IT_MODO && id < IT_MODO + DGESFPIL_HIP_PAGINA) {
        const uint16_t n = dgesfpil_num_modos(m_datos->obra, m_hipSel);
        const int16_t p = n > DGESFPIL_HIP_PAGINA ? scr_GetPosicion(dlg_GetItem(dlg, IT_SCROLL_MODO)) : 0;
        const uint16_t m = (uint16_t)(p + id - IT_MODO);
        if (m != m_modoSel && m < n) {
            m_modoSel = m;
            if (m_py != DBL_MAX) muestra_valores(dlg);
            redibuja(dlg);
        }
    } else if (id >= IT_VER && id < IT_VER + 6) {
        const int k = id - IT_VER;
        m_visible[k] = dlg_ItemMarcado(it) ? CIERTO : FALSO;
        muestra_componente(dlg, k);
        redibuja(dlg);
    } else if (id >= IT_COLOR && id < IT_COLOR + 6) {
        // Other events on a colour item must not open the colour picker.
        if (ev == NULL || !evt_EsClic(ev)) return 1;
        const int k = id - IT_COLOR;
        const int16_t c = dx_EligeColor(dgesfpil_color_picker(m_color[k]));
        // A result outside 0 to 16 leaves the colour as it was.
        if (c >= 0 && c <= 16) {
            m_color[k] = (uint8_t)dgesfpil_color_picker(c);
            redibuja(dlg);
        }
    } else if (id >= IT_ESCALA && id < IT_ESCALA + 6) {
        const int k = id - IT_ESCALA;
        double e = 0.0;
        if (h_LeeValorItem(it, 0.001, 1000.0, &e) && dgesfpil_escala_admitida(e)) {
            m_escala[k] = e;
            redibuja(dlg);
        } else {
            muestra_componente(dlg, k);
        }
    } else if (id == IT_SCROLL_HIP) {
        refresca_hipotesis(dlg);
        redibuja(dlg);
    } else if (id == IT_SCROLL_MODO) {
        ASERTO_TEXTO(dgesfpil_num_modos(m_datos->obra, m_hipSel) > 0, "numModos > 0");
        refresca_modos(dlg);
        redibuja(dlg);
    } else if (id == IT_PES_ARRANQUE || id == IT_PES_TRAMO) {
        // The worst cases of the start or of the chosen span, in their own
        // dialog over the job's worst-case file.
        obra_t *o = m_datos->obra;
        // The start needs just the worst-case file, a span the forces file too. Both buttons are
        // hidden when fPes is NULL.
        pilar_t *p = &o->pilar[m_datos->pilar];
        if (id == IT_PES_ARRANQUE) obtramo2_procesa_arranque(o, p, m_datos->fPes, dlgpes_dialogo_pesimos);
        else obtramo2_procesa_tramo(o, p, (uint16_t)m_tramoSel, m_datos->fEsf, m_datos->fPes, dlgpes_dialogo_pesimos);
    }
    return 1;
}

// The observer sees each event first, and its 0 is passed on as the dialog's answer.
int16_t evento(qdlog dlg, qevt evt)
{
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return 1;
}

}  // namespace

void dgesfpil_dialogo(const dgesfpil_datos_t *datos)
{
    ASERTO_PUNTERO(datos);
    ASERTO_TEXTO(m_datos == NULL, "m_salida == NULL");
    if (datos == NULL || m_datos != NULL || datos->numTramos == 0) return;
    m_datos = datos;
    m_hipSel = m_modoSel = 0;
    m_tramoSel = 0;
    m_px = m_py = DBL_MAX;
    // Read before the items are filled, since visibility, colours and scales come from these
    // settings.
    dgesfpil_lee_opciones();
    // the texts of the reinforcement and piece items (see the head)
    static const uint16_t textos[5] = {1046, 1206, 1047, 1048, 854};
    msg_inic_textos(DGESFPIL_RECURSOS, 5, textos);
    qdlog dlg = res_LeeDialogo(DGESFPIL_RECURSOS, DGESFPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
        ctl_UserItemEscala(dlg, dlg_GetItem(dlg, IT_DIBUJO), limites, dibuja, pulsa, NULL, NULL);
        const pilar_t *p = &datos->obra->pilar[datos->pilar];
        char titulo[50];
        snprintf(titulo, sizeof titulo, msg_texto(OBRAMSG_BASE, 288), p->ref != NULL ? p->ref : "");
        dlg_SetTitulo(dlg, titulo);
        for (int k = 0; k < 6; k++) {
            muestra_componente(dlg, k);
            h_MarcoUserItem(dlg_GetItem(dlg, (int16_t)(IT_COLOR + k)), H_MARCO_HUNDIDO, 1);
        }
        // The unit labels are items 48 + k, sorted here by unit: 48, 51 and 52 for components 0, 3
        // and 4, the rest for the moments, as in unidad.
        static const int16_t fuerzas[3] = {48, 51, 52}, momentos[3] = {49, 50, 53};
        for (int i = 0; i < 3; i++) {
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, fuerzas[i]), conv_texto_unidad(6));
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, momentos[i]), conv_texto_unidad(7));
        }
        h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), H_MARCO_HUNDIDO, 2);
        dlg_HabilitaItem(dlg_GetItem(dlg, IT_MARCO), FALSO);
        h_MarcoUserItem(dlg_GetItem(dlg, IT_DIBUJO), H_MARCO_HUNDIDO, 2);
        // There is no cursor level yet; muestra_valores shows these items at the first movement
        // over the drawing.
        dlg_MuestraItems(dlg, IT_VALOR, IT_VALOR + 5, FALSO);
        dlg_MuestraItems(dlg, IT_COTA, IT_DIMENSIONES, FALSO);
        // Without the worst-case file there are no worst cases to show.
        dlg_MuestraItems(dlg, IT_PES_ARRANQUE, IT_PES_TRAMO, datos->fPes != NULL ? CIERTO : FALSO);
        qitem barra = dlg_GetItem(dlg, IT_SCROLL_HIP);
        // Both bars must exist before the refresh calls below, which read or set their positions.
        scr_CreaBarraScroll(dlg, barra, (int16_t)datos->numHipotesis, DGESFPIL_HIP_PAGINA);
        dlg_VisibilidadItem(barra, datos->numHipotesis > DGESFPIL_HIP_PAGINA);
        scr_CreaBarraScroll(dlg, dlg_GetItem(dlg, IT_SCROLL_MODO), (int16_t)dgesfpil_num_modos(datos->obra, 0),
                            DGESFPIL_HIP_PAGINA);
        refresca_hipotesis(dlg);
        refresca_modos(dlg);
        dlg_SetFuncDlog(dlg, evento);
        dlg_EjecutaDlog(dlg);
        dlg_LiberaDlog(dlg);
    }
    // Closes msg_inic_textos even when the dialog could not be read.
    msg_fin_textos();
    // The settings are saved however the dialog was closed; there is no cancelling them.
    dgesfpil_graba_opciones();
    m_datos = NULL;
}

// Gathers the levels, points, floors and names of one column of a calculated job, opens the two
// result files and runs the dialog on them. The data structure only points into the local vectors,
// which live until the dialog has returned.
void opesfpil_dialogo_esfuerzos(obra_t *obra, uint16_t pil)
{
    ASERTO_TEXTO(pil < obra->numPilares, "pil < obra->numPilares");
    ASERTO_TEXTO(obra->calculada, "obra->calculada");
    if (pil >= obra->numPilares || !obra->calculada || obra->datosCalc == NULL) return;
    const uint16_t numHip = obcmb_numHipRealTotal(obra->datosCalc);
    ASERTO_TEXTO(numHip > 0, "numHipRealTotal > 0");
    if (numHip == 0) return;
    pilar_t *p = &obra->pilar[pil];
    double z0 = 0.0, *cotas = NULL, *cotas2 = NULL;
    const uint16_t n = opesfpil_cotas_tramos(obra, pil, &z0, &cotas, &cotas2);
    if (n == 0) {
        mem_free(cotas);
        mem_free(cotas2);
        return;
    }
    // The levels are copied, n + 1 starts and n ends, and the originals freed at once, so the
    // later returns have nothing to release.
    std::vector<double> z1(cotas, cotas + n + 1), z2(cotas2, cotas2 + n);
    mem_free(cotas);
    mem_free(cotas2);
    std::vector<uint16_t> numEsf(n), planta(n);
    std::vector<int32_t> posEsf(n);
    for (uint16_t t = 0; t < n; t++) {
        const calc_tramo_t *c = obtramo_calculo(p, t);
        numEsf[t] = c != NULL ? c->numPuntosEsf : 0;
        posEsf[t] = c != NULL ? c->posEsfuerzos : 0;
        int ip = 0;
        obtramo_planta_y_tramo(p, t, &ip, NULL);
        // Counts from 1: a column whose first floor is 2 shows its entry 1 as floor 4.
        planta[t] = (uint16_t)(p->primeraPlanta + (ip < 0 ? 0 : ip) + 1);
        ASERTO_TEXTO(numEsf[t] >= 2, "numPuntosEsf >= 2");
        // Leaving here, before names and files are obtained, needs no cleaning up.
        if (numEsf[t] < 2) return;
    }
    std::vector<char *> nombres(numHip);
    // Each name belongs to this function and is released after the dialog.
    for (uint16_t h = 0; h < numHip; h++) nombres[h] = obra_nombre_hipotesis(obra, h);
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(obra->nombre);
    FILE *fPes = esfpil_abre_fichero_pesimos(obra->nombre);
    dgesfpil_datos_t d = {obra, pil, n, z0, z1.data(), z2.data(), numEsf.data(), posEsf.data(), planta.data(),
                          numHip, nombres.data(), fEsf, fPes};
    // Without the forces file there is nothing to show; the worst-case file may be missing, and
    // the dialog then just hides its buttons.
    if (fEsf != NULL) dgesfpil_dialogo(&d);
    if (fEsf != NULL) lc_fclose(fEsf);
    if (fPes != NULL) lc_fclose(fPes);
    for (char *s : nombres)
        if (s != NULL) cad_libera(s);
}
