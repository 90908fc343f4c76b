// dimpanta.cpp - the segment thickness dialog (dimpanta.h).
#include "dimpanta.h"

#include <cmath>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "dlgrect.h"
#include "herram.h"
#include "herrplan.h"
#include "listaitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "utldgmur.h"
#include "velkconf.h"
#include "vplan_atributos.h"
#include "vplrect.h"

#define MODULO_FUENTE "dimpanta.cpp (ENTPIL2)"

#define IT_LISTA 1
#define USR_DIB 3
#define PASO 0.005
#define MAXIMO 0.5
#define TOTAL_MIN 0.1
#define TOTAL_MAX 0.5

// State of the one dialog run in progress, shared by the callbacks below. The entry function fills
// it from the caller's arrays, the list reads and edits it through dato and cambio, and it is
// copied back only on acceptance. Rows run from the top floor down, thicknesses are in metres, and
// both columns hold n values.
static struct {
    uint16_t n, primeraPlanta;
    std::vector<float> col[2];
    std::vector<float> copia;
    int16_t planta;   // the cell datum of column 0
    double x, y;      // the segment's direction
    qdlog dlg;
} s_e;
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void dimpanta_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

// Snaps to the nearest multiple of PASO: 0.2524 / 0.005 = 50.48, rounded to 50, gives 0.25.
static float redondea(double v) { return (float)(std::round(v / PASO) * PASO); }

// Hands the list an address, not a value. The floor number is computed into s_e.planta, so the
// next call for column 0 overwrites it. With n = 3 and primeraPlanta = 1, row 0 shows 4 and row 2
// shows 2.
static void *dato(int16_t, int16_t lin, int16_t col)
{
    if (lin < 0 || lin >= (int16_t)s_e.n) {
        s_e.planta = 0;
        return &s_e.planta;
    }
    if (col == 0) {
        s_e.planta = (int16_t)(s_e.primeraPlanta + s_e.n - lin);
        return &s_e.planta;
    }
    return &s_e.col[col == 1 ? 0 : 1][(size_t)lin];
}

// Checks the sum of both columns floor by floor, since each may pass its own limit while the total
// does not: 0.3 + 0.3 exceeds 0.5.
static BOOL totales_validos(void)
{
    for (size_t i = 0; i < s_e.n; i++) {
        const double t = (double)s_e.col[0][i] + (double)s_e.col[1][i];
        if (prec_es_menor(t, TOTAL_MIN) || prec_es_mayor(t, TOTAL_MAX)) return FALSO;
    }
    return CIERTO;
}

static void cambio(int16_t, int16_t lin, int16_t col, void *nuevo)
{
    ASERTO_TEXTO(col == 1 || col == 2, "columna de espesores");
    if (col != 1 && col != 2) return;
    if (lin < 0 || lin >= (int16_t)s_e.n || nuevo == NULL) return;
    const float v = redondea((double)*(float *)nuevo);
    *(float *)nuevo = v;
    // Zero is accepted for a single column; the minimum applies to the total, checked further
    // down.
    if (!prec_es_mayor_igual_cero(v) || !prec_es_menor_igual(v, MAXIMO)) return;
    std::vector<float> &c = s_e.col[col - 1];
    // The copy serves twice: to undo a rejected edit and to find which cells changed.
    s_e.copia = c;
    // Setting row 2 of 0.20, 0.20, 0.25, 0.30 to 0.15 gives 0.15, 0.15, 0.15, 0.30.
    for (size_t i = 0; i < s_e.n; i++) {
        if ((int16_t)i < lin && c[i] > v) c[i] = v;         // the floors above never thicker
        else if ((int16_t)i == lin) c[i] = v;
        else if ((int16_t)i > lin && c[i] < v) c[i] = v;    // the floors below never thinner
    }
    // One floor out of range undoes the whole edit, including the floors it had carried along.
    if (!totales_validos()) {
        c = s_e.copia;
        return;
    }
    qitem l = s_e.dlg != NULL ? dlg_GetItem(s_e.dlg, IT_LISTA) : NULL;
    for (size_t i = 0; l != NULL && i < s_e.n; i++)
        if (c[i] != s_e.copia[i]) li_RedibujaCelda(l, (int16_t)i, col);
}

// Item 3: the wall-axes symbol of the segment's direction, the view
// fitted to its extents.
static int16_t limites(qdlog, qitem it, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO_TEXTO(dlg_GetIdItem(it) == USR_DIB, "USR_DIB");
    // Draws the symbol into an output that only gathers extents; a box without width or height
    // returns 0.
    vplan_salida_t *l = vplan_crea_salida_limites();
    utldgmur_dibuja_simbolo_ejes(l, s_e.x, s_e.y);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_cierra_salida(l);
    return *xmin < *xmax && *ymin < *ymax ? 1 : 0;
}

static void pinta(qdlog, qitem it, void *)
{
    ASERTO_TEXTO(dlg_GetIdItem(it) == USR_DIB, "USR_DIB");
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL) {
        vplan_pon_capa(s, vplan_define_capa(s, 255, "dibujo", 1, 7, 0, 0));
        utldgmur_dibuja_simbolo_ejes(s, s_e.x, s_e.y);
    }
    h_DibujaMarco3D(&it->ritem, 1, 2);
}

static int16_t evento(qdlog d, qevt e) { return s_observador != NULL ? s_observador(d, e) : 1; }

void dimpanta_edita_anchos(uint16_t numPlantas, uint16_t primeraPlanta, uint16_t *anchos1, uint16_t *anchos2,
                           double x, double y)
{
    // The direction must be non-null and must not point to negative x: (0, -1) passes, (-1, 0)
    // does not.
    ASERTO(x >= 0.0 && (x > 0.0 || y != 0.0));
    ASERTO(anchos1 != NULL && anchos2 != NULL);
    if (anchos1 == NULL || anchos2 == NULL || numPlantas == 0) return;
    const int16_t idioma = Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1;
    qdlog d = res_LeeDialogo(DIMPANTA_RECURSOS, DIMPANTA_DIALOGO, idioma);
    ASERTO_TEXTO(d != NULL, "dialogo != NULL");
    if (d == NULL) return;
    s_e.n = numPlantas;
    s_e.primeraPlanta = primeraPlanta;
    for (int k = 0; k < 2; k++) s_e.col[k].assign(numPlantas, 0.0f);
    // The caller's arrays run from the lowest floor up, hence the reversed index. Millimetres
    // become metres on the grid, so 252 is held as 0.25 and returns as 250 on acceptance even if
    // untouched.
    for (uint16_t i = 0; i < numPlantas; i++) {
        s_e.col[0][i] = redondea(anchos1[numPlantas - 1 - i] / 1000.0);
        s_e.col[1][i] = redondea(anchos2[numPlantas - 1 - i] / 1000.0);
    }
    s_e.dlg = d;
    qitem l = dlg_GetItem(d, IT_LISTA);
    li_DefineLineas(l, (int16_t)numPlantas, dato, cambio);
    BYTE titulo = 0, fondo = 7;
    dlg_GetColoresDlog(d, &titulo, &fondo);
    l->color = fondo;
    s_e.x = x;
    s_e.y = y;
    ctl_UserItemEscala(d, dlg_GetItem(d, USR_DIB), limites, pinta, NULL, NULL, NULL);
    dlg_SetFuncDlog(d, evento);
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    s_e.dlg = NULL;
    // Any other result leaves the caller's arrays unchanged. Rounding matters because 0.35 as a
    // float lies just below 0.35, and truncation would give 349.
    if (r == 1) {
        for (uint16_t i = 0; i < numPlantas; i++) {
            anchos1[numPlantas - 1 - i] = (uint16_t)std::lround((double)s_e.col[0][i] * 1000.0);
            anchos2[numPlantas - 1 - i] = (uint16_t)std::lround((double)s_e.col[1][i] * 1000.0);
        }
    }
    for (int k = 0; k < 2; k++) s_e.col[k].clear();
    s_e.copia.clear();
}
