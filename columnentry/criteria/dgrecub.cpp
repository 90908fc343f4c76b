// dgrecub.cpp - the covers of column ties and of beams (dgrecub.h).
#include "dgrecub.h"

#include "atrib.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Edits either one column tie cover or three beam covers with the same code, the form being chosen
// by whether recubrimiento is given. dgrecub_recubrimientos loads the values into s_recub, sets
// the limit and first item number that item_recub relies on, and attaches a sketch drawn by
// dibuja_pilar or dibuja_viga. Entries change only s_recub; the caller's values are overwritten
// after the dialog returns 1. The state is shared by both forms, so runs cannot overlap.
#define MODULO_FUENTE "dgrecub.cpp (ENTPIL2)"

#define IT_TEXTO_PILAR 2
#define IT_RECUB_PILAR 4
#define IT_DIBUJO_PILAR 5
#define IT_PRIMER_RECUB_VIGA 5
#define IT_DIBUJO_VIGA 8

#define R_BARRA_PILAR 18
#define R_BARRA_VIGA 12
#define R_ESTRIBO 18

static double s_recub[3];   // the column form uses the first
static double s_maximo;
// Item number that corresponds to s_recub[0]: 4 in the column form, 5 in the beam form.
static int16_t s_primer_item;

static int16_t item_recub(qdlog d, qitem it, qevt)
{
    const int16_t i = (int16_t)(dlg_GetIdItem(it) - s_primer_item);
    if (i < 0 || i > 2) return 1;
    double v;
    // A refused entry leaves s_recub alone, and the rewrite below then restores the field. An
    // accepted one is stored unrounded, though the field shows one decimal.
    if (h_LeeValorItem(it, DGRECUB_MINIMO, s_maximo, &v)) s_recub[i] = v;
    h_SetValorItem(d, it, s_recub[i], 1);
    return 1;
}

/* ---------------------------------------------------------------- sketches */

static void flecha(int16_t x, int16_t y, int16_t dx, int16_t dy)   // a head at (x, y) pointing along (dx, dy)
{
    // The two strokes run back 4 pixels along the direction and 3 to either side. For (-1, 0) they
    // end at (x + 4, y + 3) and (x + 4, y - 3), a head pointing left. The direction must be a unit
    // step along one axis.
    d_linea(x, y, (int16_t)(x - 4 * dx - 3 * dy), (int16_t)(y - 4 * dy - 3 * dx));
    d_linea(x, y, (int16_t)(x - 4 * dx + 3 * dy), (int16_t)(y - 4 * dy + 3 * dx));
}

// The heads point outwards, so x1 must be the left end; cota_vertical likewise needs y1 as the
// upper end.
static void cota_horizontal(int16_t x1, int16_t x2, int16_t y)
{
    d_linea(x1, y, x2, y);
    flecha(x1, y, -1, 0);
    flecha(x2, y, 1, 0);
}

static void cota_vertical(int16_t x, int16_t y1, int16_t y2)
{
    d_linea(x, y1, x, y2);
    flecha(x, y1, 0, -1);
    flecha(x, y2, 0, 1);
}

// A column corner: the faces, the corner bar, the tie round it and the two covers.
static void dibuja_pilar(qdlog, qitem it)
{
    const rect16_t r = it->ritem;
    const int16_t tinta = gcolor_actual();
    const int16_t cara_x = (int16_t)(r.left + 12), cara_y = (int16_t)(r.bottom - 12);
    const int16_t recub = 22;
    // The centre lies cover plus radius from each face, 22 + 18 = 40 pixels, so the bar just
    // touches both tie lines.
    const int16_t cx = (int16_t)(cara_x + recub + R_BARRA_PILAR), cy = (int16_t)(cara_y - recub - R_BARRA_PILAR);
    gcolor(0);
    d_linea(cara_x, r.top + 6, cara_x, cara_y);
    d_linea(cara_x, cara_y, r.right - 6, cara_y);
    d_elipse(cx, cy, R_BARRA_PILAR, R_BARRA_PILAR);
    gcolor(9);
    const int16_t ex = (int16_t)(cara_x + recub), ey = (int16_t)(cara_y - recub);
    // The tie's straight runs stop level with the bar's centre, at the points where they touch the
    // circle; the bar's own outline rounds the corner.
    d_linea(ex, r.top + 6, ex, cy);
    d_linea(cx, ey, r.right - 6, ey);
    gcolor(12);
    cota_horizontal(cara_x, ex, (int16_t)(r.top + 14));
    cota_vertical((int16_t)(r.right - 14), ey, cara_y);
    // The ink found on entry is put back before the frame is drawn, so the sketch's colours do not
    // leak into later drawing.
    gcolor(tinta);
    dlg_DibujaMarco3D(&it->ritem);
}

// A beam section: the outline drawn double, four corner bars, the stirrup
// with rounded corners and the three covers.
static void dibuja_viga(qdlog, qitem it)
{
    const rect16_t r = it->ritem;
    const int16_t tinta = gcolor_actual();
    const int16_t x1 = (int16_t)(r.left + 30), x2 = (int16_t)(r.right - 30);
    const int16_t y1 = (int16_t)(r.top + 24), y2 = (int16_t)(r.bottom - 24);
    gcolor(0);
    // The second pass draws the same rectangle one pixel further out on every side, which thickens
    // the outline.
    for (int16_t k = 0; k < 2; k++) {
        d_linea((int16_t)(x1 - k), (int16_t)(y1 - k), (int16_t)(x2 + k), (int16_t)(y1 - k));
        d_linea((int16_t)(x2 + k), (int16_t)(y1 - k), (int16_t)(x2 + k), (int16_t)(y2 + k));
        d_linea((int16_t)(x2 + k), (int16_t)(y2 + k), (int16_t)(x1 - k), (int16_t)(y2 + k));
        d_linea((int16_t)(x1 - k), (int16_t)(y2 + k), (int16_t)(x1 - k), (int16_t)(y1 - k));
    }
    const int16_t c = 16;   // cover, pixels
    const int16_t ex1 = (int16_t)(x1 + c), ex2 = (int16_t)(x2 - c), ey1 = (int16_t)(y1 + c), ey2 = (int16_t)(y2 - c);
    const int16_t b = R_BARRA_VIGA;
    // Each bar centre is one radius inside the stirrup lines, so the bars touch the stirrup's
    // straight sides, or their extensions, from within.
    d_elipse((int16_t)(ex1 + b), (int16_t)(ey1 + b), b, b);
    d_elipse((int16_t)(ex2 - b), (int16_t)(ey1 + b), b, b);
    d_elipse((int16_t)(ex1 + b), (int16_t)(ey2 - b), b, b);
    d_elipse((int16_t)(ex2 - b), (int16_t)(ey2 - b), b, b);
    gcolor(9);
    const int16_t e = R_ESTRIBO;
    // The straight sides stop 18 pixels short of each corner, leaving room for the chords below.
    d_linea((int16_t)(ex1 + e), ey1, (int16_t)(ex2 - e), ey1);
    d_linea((int16_t)(ex1 + e), ey2, (int16_t)(ex2 - e), ey2);
    d_linea(ex1, (int16_t)(ey1 + e), ex1, (int16_t)(ey2 - e));
    d_linea(ex2, (int16_t)(ey1 + e), ex2, (int16_t)(ey2 - e));
    // quarter circles at the corners: short chords
    const int16_t q = (int16_t)(e * 3 / 10);
    // Two chords per corner meet at a point q in from both sides. q = 18 * 3 / 10 = 5 in integers,
    // close to the 5.3 at which a true arc of radius 18 crosses its diagonal.
    d_linea((int16_t)(ex1 + e), ey1, (int16_t)(ex1 + q), (int16_t)(ey1 + q));
    d_linea((int16_t)(ex1 + q), (int16_t)(ey1 + q), ex1, (int16_t)(ey1 + e));
    d_linea((int16_t)(ex2 - e), ey1, (int16_t)(ex2 - q), (int16_t)(ey1 + q));
    d_linea((int16_t)(ex2 - q), (int16_t)(ey1 + q), ex2, (int16_t)(ey1 + e));
    d_linea((int16_t)(ex1 + e), ey2, (int16_t)(ex1 + q), (int16_t)(ey2 - q));
    d_linea((int16_t)(ex1 + q), (int16_t)(ey2 - q), ex1, (int16_t)(ey2 - e));
    d_linea((int16_t)(ex2 - e), ey2, (int16_t)(ex2 - q), (int16_t)(ey2 - q));
    d_linea((int16_t)(ex2 - q), (int16_t)(ey2 - q), ex2, (int16_t)(ey2 - e));
    gcolor(4);
    const int16_t xm = (int16_t)((x1 + x2) / 2);
    cota_vertical(xm, y1, ey1);
    cota_vertical(xm, ey2, y2);
    // Only the left side cover is dimensioned, as one value serves both sides.
    cota_horizontal(x1, ex1, (int16_t)((y1 + y2) / 2));
    gcolor(tinta);
    dlg_DibujaMarco3D(&it->ritem);
}

/* ---------------------------------------------------------------- the dialog */

int16_t dgrecub_recubrimientos(const char *titulo, double *recubrimiento, double *superior, double *inferior,
                               double *lateral, BOOL esCimentacion)
{
    // The recubrimiento pointer alone selects the form; every later branch follows this flag.
    const BOOL pilar = recubrimiento != NULL;
    if (pilar) {
        ASERTO_TEXTO(superior == NULL && inferior == NULL && lateral == NULL,
                     "recubrimiento_superior_de_vigas == NULL && recubrimiento_inferior_de_vigas == NULL && "
                     "recubrimiento_lateral_de_vigas == NULL");
        ASERTO_TEXTO(titulo == NULL, "titulo == NULL");
    } else {
        ASERTO_TEXTO(superior != NULL && inferior != NULL && lateral != NULL,
                     "recubrimiento_superior_de_vigas != NULL && recubrimiento_inferior_de_vigas != NULL && "
                     "recubrimiento_lateral_de_vigas != NULL");
        ASERTO_TEXTO(titulo != NULL, "titulo != NULL");
        if (superior == NULL || inferior == NULL || lateral == NULL) return 0;
    }
    qdlog d = res_LeeDialogo(EP_RECURSOS, pilar ? DGRECUB_PILARES : DGRECUB_VIGAS, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    // item_recub checks entries against this, so it has to be set before the dialog runs. Starting
    // values are not checked against it.
    s_maximo = esCimentacion ? DGRECUB_MAXIMO_CIMENTACION : DGRECUB_MAXIMO;
    // Stays NULL in the beam form, which has no explanation text to release at the end.
    qitem texto = NULL;
    int16_t n;
    if (pilar) {
        s_recub[0] = *recubrimiento;
        s_primer_item = IT_RECUB_PILAR;
        n = 1;
        texto = dlg_GetItem(d, IT_TEXTO_PILAR);
        di_TextoEnDlog(d, texto, "#803##804#");
        dlg_SetDibujoUserItem(dlg_GetItem(d, IT_DIBUJO_PILAR), dibuja_pilar, FALSO);
    } else {
        s_recub[0] = *superior;
        s_recub[1] = *inferior;
        s_recub[2] = *lateral;
        s_primer_item = IT_PRIMER_RECUB_VIGA;
        n = 3;
        char *t = msg_expande(titulo);
        dlg_SetTitulo(d, t);
        msg_libera(t);
        dlg_SetDibujoUserItem(dlg_GetItem(d, IT_DIBUJO_VIGA), dibuja_viga, FALSO);
    }
    // Fields and working values run in parallel: in the beam form items 5, 6 and 7 edit
    // s_recub[0], [1] and [2], that is top, bottom and side.
    for (int16_t i = 0; i < n; i++) {
        qitem it = dlg_GetItem(d, (int16_t)(s_primer_item + i));
        h_SetValorItem(d, it, s_recub[i], 1);
        dlg_SetFuncItem(it, item_recub);
    }
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    // texto is an item of d, so its text has to be released while the dialog still exists.
    if (texto != NULL) di_LiberaTextoDlog(texto);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    if (pilar) {
        *recubrimiento = s_recub[0];
    } else {
        *superior = s_recub[0];
        *inferior = s_recub[1];
        *lateral = s_recub[2];
    }
    return 1;
}
