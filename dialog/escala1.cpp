// escala1.cpp - the x and y factors of small diagrams.
#define MODULO_FUENTE "escala1 (DIALOGOS)"

#include "escala1.h"

#include "escalas.h"
#include "veassert.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// Maps a world box to a pixel rectangle with independent x and y factors. esc1_Define fixes the
// origins and factors held in these statics and turns the e0 output to the user item; the
// conversions and drawing functions then read them, so a second esc1_Define replaces the mapping
// for later calls. The drawing functions convert world points to pixels first and hand those to
// the channel, until esc1_Termina switches the output back.
static double s_x0 = 0, s_y0 = 0;       // pixel origin
static double s_xmin = 0, s_ymin = 0;   // world origin
static double m_escX = 1, m_escY = 1;   // pixels per unit

void esc1_Define(vplan_salida_t *salida, int16_t izq, int16_t inf, int16_t der, int16_t sup, double minx,
                 double miny, double maxx, double maxy)
{
    ASERTO(maxx > minx);
    ASERTO(maxy > miny);
    if (!(maxx > minx) || !(maxy > miny)) return;
    const double dx = maxx - minx, dy = maxy - miny;
    // The 4 pixels are 2 on each side, and 1.2 times the box covers both margins. With izq 0, der
    // 124 and x from 0 to 10 the factor is 120 / 12 = 10, so 0 lands on 12 and 10 on 112.
    const double escX = (der - izq - 4) / (dx + 0.2 * dx), escY = (inf - sup - 4) / (dy + 0.2 * dy);
    ASERTO_TEXTO(escX > 0.0, "m_escX > 0.0");
    ASERTO_TEXTO(escY > 0.0, "m_escY > 0.0");
    if (!(escX > 0.0) || !(escY > 0.0)) return;
    s_xmin = minx - 0.1 * dx;
    s_ymin = miny - 0.1 * dy;
    s_x0 = izq + 2;
    s_y0 = d_YSIZE() - inf - 2;
    m_escX = escX;
    m_escY = escY;
    // Pixels go before metres: e0_VentanaPixels may widen the old world window, which
    // e0_VentanaMetros then replaces. In the reverse order that widening could spoil the identity.
    e0_VentanaPixels(0, static_cast<int16_t>(d_YSIZE() - 1), static_cast<int16_t>(d_XSIZE() - 1), 0, 0);
    e0_VentanaMetros(0, 0, d_XSIZE() - 1, d_YSIZE() - 1, 0);
    e0_SetSalida(salida, e0_USERITEM);
    if (salida != NULL && vplan_salida(salida) != SALIDA_PANTALLA) {
        BYTE capa = vplan_define_capa(salida, 255, "PANTALLA", 1, 7, 0, 0);
        vplan_atributos(salida, 254, capa, 254, 254, 254, 254);
    }
}

void esc1_Termina(vplan_salida_t *salida) { e0_SetSalida(salida, e0_PANTALLA); }

void esc1_APixels(double *x, double *y)
{
    if (x != NULL) *x = (*x - s_xmin) * m_escX + s_x0;
    if (y != NULL) *y = (*y - s_ymin) * m_escY + s_y0;
}

void esc1_AMetros(double *x, double *y)
{
    // The factors start at 1 and esc1_Define stores only positive ones, so neither division meets
    // zero.
    if (x != NULL) *x = (*x - s_x0) / m_escX + s_xmin;
    if (y != NULL) *y = (*y - s_y0) / m_escY + s_ymin;
}

double esc1_AnchoAPixels(double x) { return x * m_escX; }
double esc1_AnchoAMetros(double x) { return x / m_escX; }
double esc1_AltoAMetros(double y) { return y / m_escY; }

void esc1_Linea(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t gruesa)
{
    esc1_APixels(&x1, &y1);
    esc1_APixels(&x2, &y2);
    vplan_pon_pluma(salida, gruesa ? 2 : 1);
    vplan_linea(salida, x1, y1, x2, y2);
    vplan_pon_pluma(salida, 1);
}

void esc1_LineaHorizontal(vplan_salida_t *salida, double x1, double y, double x2, int16_t gruesa)
{
    esc1_APixels(&x1, &y);
    esc1_APixels(&x2, NULL);
    vplan_pon_pluma(salida, gruesa ? 2 : 1);
    vplan_linea_horizontal(salida, x1, y, x2);
    vplan_pon_pluma(salida, 1);
}

void esc1_LineaVertical(vplan_salida_t *salida, double x, double y1, double y2, int16_t gruesa)
{
    esc1_APixels(&x, &y1);
    esc1_APixels(NULL, &y2);
    vplan_pon_pluma(salida, gruesa ? 2 : 1);
    vplan_linea_vertical(salida, x, y1, y2);
    vplan_pon_pluma(salida, 1);
}

void esc1_Texto(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion, double alto,
                double ancho, double coseno, double seno, int16_t estilo)
{
    esc1_APixels(&x, &y);
    vplan_texto(salida, texto, x, y, justificacion, alto * m_escX, ancho * m_escX, coseno, seno, estilo);
}
