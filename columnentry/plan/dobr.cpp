// dobr.cpp - the elevation of the job's floors (dobr.h).
#include "dobr.h"

#include <cmath>

#include <algorithm>

#include "acciones.h"
#include "atrib.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "obra.h"
#include "obragrup.h"
#include "primitiv.h"
#include "veassert.h"

// Works out floor levels from the storey heights and draws the building's elevation in a dialog
// item. dobr_dibuja_alzado stores the dialog and the metre-to-pixel mapping in s_v, and the
// routines that draw or mark in metres afterwards read that mapping, so it has to run first. Marks
// made from outside the item's painting wrap the same drawing in en_dialogo_t, which switches to
// the dialog's window and back. Apart from the diagram, s_cota_superior remembers the top level so
// that the seismic reference heights can follow a change of building height.
#define MODULO_FUENTE "dobr.cpp (ENTPIL2)"

// The level of the top floor when last remembered.
static double s_cota_superior = 0.0;

double dobr_cota_acumulada(const obra_t *obra, uint16_t planta)
{
    double h = 0.0;
    // A planta beyond the top stops at the last storey, so the result is then the total height.
    // With storeys of 3 and 4 m, floor 1 is at 3, floor 2 at 7 and floor 5 also at 7.
    for (uint16_t i = 0; i < planta && i < obra->numPlantas; i++) h += obra->planta[i].altura;
    return h;
}

double dobr_altura_total(const obra_t *obra) { return dobr_cota_acumulada(obra, obra->numPlantas); }

double dobr_ancho_vista(const obra_t *obra)
{
    const double w = dobr_altura_total(obra) / 3.0;
    return w < 3.0 ? 3.0 : w;
}

uint16_t dobr_planta_en_altura(const obra_t *obra, double h)
{
    // A level belongs to the storey below it: with two storeys of 3 m, h = 3 gives 0, 3.1 gives 1
    // and 7 gives 2, which is no index into planta and has to be tested by the caller.
    for (uint16_t i = 0; i < obra->numPlantas; i++)
        if (h <= dobr_cota_acumulada(obra, (uint16_t)(i + 1))) return i;
    return obra->numPlantas;
}

uint16_t dobr_planta_mas_proxima(const obra_t *obra, double h)
{
    uint16_t mejor = 0;
    double d = std::fabs(h);
    for (uint16_t i = 1; i <= obra->numPlantas; i++) {
        const double di = std::fabs(h - dobr_cota_acumulada(obra, i));
        // Levels rise with i, so the search can end at the first floor that is no nearer. With two
        // 3 m storeys and h = 4.5 the distances are 4.5, 1.5 and 1.5; the tie ends it at floor 1.
        if (!(di < d)) break;
        d = di;
        mejor = i;
    }
    return mejor;
}

/* ---------------------------------------------------------------- the diagram */

namespace {

// The last diagram: its dialog and the mapping of world to window pixels.
struct ventana_t {
    qdlog dialogo = NULL;
    double ox = 0.0, oy = 0.0;   // the world point at pixel (bx, by)
    double bx = 0.0, by = 0.0;   // by: window row of y = oy
    double escala = 1.0;         // pixels a metre
};
ventana_t s_v;

void pon_ventana(const rect16_t &r, double w, double alto)
{
    const double l = r.left + 3, t = r.top + 3, d = r.right - 3, b = r.bottom - 3;
    const double ancho_m = w + 1.5, alto_m = alto > 0.0 ? alto : 1.0;
    const double mx = 0.1 * ancho_m, my = 0.1 * alto_m;
    // Both extents are widened by their tenth before the division, and a tiny item still counts as
    // one pixel, so the scale stays positive.
    const double ew = std::max(d - l, 1.0) / (ancho_m + mx), eh = std::max(b - t, 1.0) / (alto_m + my);
    // The smaller scale lets both extents fit; the axis with room to spare is centred below. A 198
    // x 198 pixel area with w = 3 and a height of 9 gives 40 and 20, so 20 is used and 49.5 pixels
    // stay free on the left and right.
    s_v.escala = std::min(ew, eh);
    s_v.ox = -mx / 2;
    s_v.oy = -my / 2;
    s_v.bx = l + ((d - l) - s_v.escala * (ancho_m + mx)) / 2;
    s_v.by = b - ((b - t) - s_v.escala * (alto_m + my)) / 2;
}

// Draws on the dialog's window while the dialog is not painting it.
struct en_dialogo_t {
    plat_hwnd_t antes = NULL;
    plat_dc_t *dc = NULL;
    bool activa = false;
    en_dialogo_t()
    {
        // Without a diagram drawn earlier there is no window to switch to; activa then keeps the
        // destructor from restoring what was not taken.
        if (s_v.dialogo != NULL && s_v.dialogo->hdlg != NULL) {
            bucle_ActivaVentana(s_v.dialogo->hdlg, NULL, &antes, &dc);
            activa = true;
        }
    }
    ~en_dialogo_t()
    {
        if (activa) bucle_RestauraVentana(s_v.dialogo->hdlg, NULL, antes, dc);
    }
};

// A foundation mark: 21 x 11 pixels in colour 7, centred on the point and
// reaching 10 pixels below it.
void marca_cimentacion(double x, double y)
{
    int16_t px, py;
    dobr_punto_a_pixel(x, y, &px, &py);
    gmodo_normal();   // a fill in exclusive-or would not show over the background
    d_RellenaRectangulo(7, (int16_t)(px - 10), py, 21, 11);
    // The storey lines that follow the mark count on exclusive-or, so it is set again here.
    gmodo_xor();
}

void dibuja_planta(const obra_t *obra, uint16_t i, double w, BOOL con_marcos)
{
    if (i >= obra->numPlantas) return;
    const double b = dobr_cota_acumulada(obra, i), t = b + obra->planta[i].altura;
    const double x0 = 0.75, x1 = w + 0.75;
    if (con_marcos) dobr_linea(x0, b, x0, t, CIERTO);
    // A storey draws its top line, and the base is drawn at storey 0 alone: in exclusive-or a line
    // shared by two storeys and drawn by both would vanish.
    if (i == 0) {
        if (con_marcos) marca_cimentacion(x0, b);
        else dobr_linea(x0, b, x1, b, CIERTO);
    }
    dobr_linea(x0, t, x1, t, CIERTO);
    if (con_marcos) {
        dobr_linea(x1, t, x1, b, CIERTO);
        if (i == 0) marca_cimentacion(x1, b);
    }
}

void linea_planta(const obra_t *obra, double w, uint16_t planta, int16_t color)
{
    if (planta > obra->numPlantas) return;
    const int16_t antes = gcolor_actual();
    gcolor(color);
    const double h = dobr_cota_acumulada(obra, planta);
    dobr_linea(0.75, h, w + 0.75, h, CIERTO);
    gcolor(antes);
}

}  // namespace

void dobr_punto_a_pixel(double x, double y, int16_t *px, int16_t *py)
{
    *px = (int16_t)std::lround(s_v.bx + (x - s_v.ox) * s_v.escala);
    *py = (int16_t)std::lround(s_v.by - (y - s_v.oy) * s_v.escala);
}

double dobr_altura_de_fila(int16_t fila) { return s_v.oy + (s_v.by - fila) / s_v.escala; }

void dobr_linea_pixels(int16_t x1, int16_t y1, int16_t x2, int16_t y2, BOOL grueso)
{
    d_linea(x1, y1, x2, y2);
    if (!grueso) return;
    // The second stroke is set off across the line's main direction; along it, the two would
    // overlap and the line would look thin.
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) d_linea(x1, (int16_t)(y1 + 1), x2, (int16_t)(y2 + 1));   // one down
    else d_linea((int16_t)(x1 - 1), y1, (int16_t)(x2 - 1), y2);                                        // one left
}

void dobr_linea(double x1, double y1, double x2, double y2, BOOL grueso)
{
    int16_t a, b, c, d;
    dobr_punto_a_pixel(x1, y1, &a, &b);
    dobr_punto_a_pixel(x2, y2, &c, &d);
    dobr_linea_pixels(a, b, c, d, grueso);
}

void dobr_linea_flechas(double x1, double y1, double x2, double y2, int16_t tam, int16_t tipoPunta)
{
    ASERTO_TEXTO(tipoPunta == DOBR_PUNTA_INICIO || tipoPunta == DOBR_PUNTA_FINAL || tipoPunta == DOBR_AMBAS_PUNTAS,
                 "tipoPunta == DOBR_PUNTA_INICIO || tipoPunta == DOBR_PUNTA_FINAL || tipoPunta == DOBR_AMBAS_PUNTAS");
    int16_t a, b, c, d;
    dobr_punto_a_pixel(x1, y1, &a, &b);
    dobr_punto_a_pixel(x2, y2, &c, &d);
    dobr_linea_pixels(a, b, c, d, FALSO);
    const double l = std::hypot(x2 - x1, y2 - y1);
    const double co = l > 0.0 ? (x2 - x1) / l : 1.0, se = l > 0.0 ? (y2 - y1) / l : 0.0;
    // (u, v) turned by the direction, heights upwards: window rows the other way
    auto punta = [&](int16_t px, int16_t py, double u, double v) {
        const double rx = u * co - v * se, ry = u * se + v * co;
        dobr_linea_pixels(px, py, (int16_t)std::lround(px + rx), (int16_t)std::lround(py - ry), FALSO);
    };
    if (tipoPunta == DOBR_PUNTA_INICIO || tipoPunta == DOBR_AMBAS_PUNTAS) {
        punta(a, b, tam, tam);
        punta(a, b, tam, -tam);
    }
    if (tipoPunta == DOBR_PUNTA_FINAL || tipoPunta == DOBR_AMBAS_PUNTAS) {
        // For a horizontal line ending at pixel (100, 50) with tam 3 the strokes go to (97, 47)
        // and (97, 53).
        punta(c, d, -tam, tam);
        punta(c, d, -tam, -tam);
    }
}

void dobr_flecha_doble_xor(double x1, double y1, double x2, double y2)
{
    gguardar();
    gmodo_xor();
    dobr_linea_flechas(x1, y1, x2, y2, 3, DOBR_AMBAS_PUNTAS);
    greponer();
}

void dobr_llave(const obra_t *obra, uint16_t planta_inicial, uint16_t planta_final, double x, BOOL hacia_la_izquierda)
{
    ASERTO_TEXTO(planta_inicial < planta_final, "plInic < plFin");
    if (planta_inicial >= planta_final) return;
    int16_t X, p, q, dummy;
    dobr_punto_a_pixel(x, dobr_cota_acumulada(obra, planta_inicial), &X, &p);
    dobr_punto_a_pixel(x, dobr_cota_acumulada(obra, planta_final), &dummy, &q);
    // heights upwards: the window rows run the other way
    const int s = hacia_la_izquierda ? -1 : 1;
    // The two halves meet in a tip 10 pixels out at the middle. With rows q = 100 and p = 200 the
    // upper half passes rows 105 and 145, the lower one 195 and 155, and both end at 150.
    const int m = (p + q) / 2;
    auto l = [](int ax, int ay, int bx, int by) {
        dobr_linea_pixels((int16_t)ax, (int16_t)ay, (int16_t)bx, (int16_t)by, FALSO);
    };
    l(X, q, X + 5 * s, q + 5);
    l(X + 5 * s, q + 5, X + 5 * s, m - 5);
    l(X + 5 * s, m - 5, X + 10 * s, m);
    l(X, p, X + 5 * s, p - 5);
    l(X + 5 * s, p - 5, X + 5 * s, m + 5);
    l(X + 5 * s, m + 5, X + 10 * s, m);
}

void dobr_dibuja_plantas(const obra_t *obra, BOOL con_llaves, double w, BOOL con_marcos)
{
    gmodo_xor();
    for (uint16_t i = 0; i < obra->numPlantas; i++) dibuja_planta(obra, i, w, con_marcos);
    if (con_llaves) {
        uint16_t a = 0;
        for (uint16_t g = 0; g < obra->numGrupos; g++) {
            // a counts the floors of the groups below. With groups of 1 and 3 floors the first
            // gets no brace and the second runs from floor 2 to floor 4.
            const uint16_t n = obra->grupo[g].numPlantas;
            if (n > 1) dobr_llave(obra, (uint16_t)(a + 1), (uint16_t)(a + n), 0.0, CIERTO);
            a = (uint16_t)(a + n);
        }
    }
    gmodo_normal();
}

static double cota_superior_grupo(const obra_t *obra, uint16_t grupo)
{
    // Groups count from 1 while the array starts at 0. Group 0, the foundation, and a number past
    // the last group give level 0.
    if (grupo < 1 || grupo > obra->numGrupos) return 0.0;
    const uint16_t ultima = (uint16_t)(obra_primera_planta_grupo(obra, grupo) + obra->grupo[grupo - 1].numPlantas - 1);
    return dobr_cota_acumulada(obra, ultima);
}

void dobr_dibuja_pilar(const obra_t *obra, uint16_t grupo_inicial, uint16_t grupo_final, char apeo_cimentacion,
                       double w, int16_t color, BOOL contorno_xor, BOOL con_marca)
{
    ASERTO_TEXTO(apeo_cimentacion == 'C' || apeo_cimentacion == 'A', "apeo_cimentacion == 'C' || apeo_cimentacion == 'A'");
    const double x = w / 2 + 0.75;
    const double y1 = cota_superior_grupo(obra, grupo_inicial), y2 = cota_superior_grupo(obra, grupo_final);
    gguardar();
    gmodo_xor();
    gcolor(color);
    dobr_linea(x, y1, x, y2, CIERTO);
    if ((apeo_cimentacion == 'C' || grupo_inicial == 0) && con_marca) {
        int16_t px, py;
        dobr_punto_a_pixel(x, y1, &px, &py);
        if (contorno_xor) {
            d_Rectangulo((int16_t)(px - 10), py, (int16_t)(px + 10), (int16_t)(py + 10));
        } else {
            // Unlike the outline, this fill is not undone by drawing the column a second time.
            gmodo_normal();
            d_RellenaRectangulo(color, (int16_t)(px - 10), py, 21, 11);
        }
    } else if (grupo_inicial > 0) {
        dobr_linea(0.75, y1, w + 0.75, y1, CIERTO);
    }
    greponer();
}

void dobr_dibuja_alzado(vplan_salida_t *, qdlog dialogo, const obra_t *obra, double w, int16_t item, BOOL con_llaves,
                        BOOL con_marcos)
{
    ASERTO_PUNTERO(dialogo);
    ASERTO_PUNTERO(obra);
    if (dialogo == NULL || obra == NULL) return;
    qitem it = dlg_GetItem(dialogo, item);
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    s_v.dialogo = dialogo;
    pon_ventana(it->ritem, w, dobr_altura_total(obra));
    gguardar();
    // The size takes 5 off, not 6, because both border pixels count: from left 10 to right 110 the
    // fill starts at 13 and is 95 wide, ending at 107.
    d_RellenaRectangulo(0, (int16_t)(it->ritem.left + 3), (int16_t)(it->ritem.top + 3),
                        (int16_t)(it->ritem.right - it->ritem.left - 5), (int16_t)(it->ritem.bottom - it->ritem.top - 5));
    gcolor(7);
    dobr_dibuja_plantas(obra, con_llaves, w, con_marcos);
    greponer();
}

void dobr_marca_planta_item(vplan_salida_t *, const obra_t *obra, double w, uint16_t planta, int16_t color)
{
    en_dialogo_t en;
    linea_planta(obra, w, planta, color);
}

void dobr_marca_planta(const obra_t *obra, double w, uint16_t planta, int16_t color)
{
    linea_planta(obra, w, planta, color);
}

void dobr_marca_tramo(const obra_t *obra, double w, uint16_t planta, int16_t color)
{
    ASERTO_TEXTO(planta > 0, "planta > 0");
    if (planta == 0 || planta > obra->numPlantas) return;
    const int16_t antes = gcolor_actual();
    gcolor(color);
    const double b = dobr_cota_acumulada(obra, (uint16_t)(planta - 1)), t = dobr_cota_acumulada(obra, planta);
    dobr_linea(0.75, b, 0.75, t, CIERTO);
    dobr_linea(w + 0.75, b, w + 0.75, t, CIERTO);
    gcolor(antes);
}

void dobr_marca_tramo_item(vplan_salida_t *, const obra_t *obra, double w, uint16_t planta, int16_t color)
{
    en_dialogo_t en;
    dobr_marca_tramo(obra, w, planta, color);
}

void dobr_marca_grupo(const obra_t *obra, double w, uint16_t grupo)
{
    if (grupo == 0 || grupo > obra->numGrupos) return;
    const uint16_t ultima = (uint16_t)(obra_primera_planta_grupo(obra, grupo) + obra->grupo[grupo - 1].numPlantas - 1);
    linea_planta(obra, w, ultima, 7);
}

void dobr_marca_grupo_item(vplan_salida_t *, const obra_t *obra, double w, uint16_t grupo, int16_t color)
{
    if (grupo > obra->numGrupos) return;
    en_dialogo_t en;
    if (grupo == 0) {
        linea_planta(obra, w, 0, color);
        return;
    }
    const uint16_t primera = obra_primera_planta_grupo(obra, grupo);
    for (uint16_t k = 0; k < obra->grupo[grupo - 1].numPlantas; k++)
        linea_planta(obra, w, (uint16_t)(primera + k), color);
}

void dobr_guarda_altura_total(obra_t *obra) { s_cota_superior = obra_cota_planta(obra, obra->numPlantas); }

void dobr_actualiza_altura_total(obra_t *obra)
{
    const double cota = obra_cota_planta(obra, obra->numPlantas);
    // A rise from 9 to 9.5 m moves the reference heights by 0.5. The new level is stored
    // afterwards even without seismic data, so a second call with unchanged storeys moves nothing.
    if (obra->sismo != NULL && cota != s_cota_superior) datsismo_desplaza_alturas(obra->sismo, cota - s_cota_superior);
    s_cota_superior = cota;
}
