// rotulos.cpp - labels.
#define MODULO_FUENTE "rotulos (ENTORNO)"
#include "rotulos.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "atrib.h"
#include "escalas.h"
#include "veassert.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "zonas.h"

// Writes labels in exclusive-or with a direction, colour and letter size held in file-level state.
// ro_inicia must run before the first label, since the letter size starts at 0 and drawing refuses
// to go on without one.
static double ro_cos = 1.0, ro_sin = 0.0;
static int16_t ro_color = 7;
static double TamLetra = 0.0;

void ro_inicia(double coseno, double seno, int16_t color)
{
    ro_cos = coseno;
    ro_sin = seno;
    tguardar();
    ASERTO_TEXTO(color >= 0 && color < UCHAR_MAX, "color >= 0 && color < UCHAR_MAX");
    ro_color = color >= 0 && color < UCHAR_MAX ? color : 7;
    ro_pon_tam_letra();
}

void ro_pon_tam_letra(void)
{
    if (d_TAMPANT() == 2) {
        tfuente1();
        TamLetra = d_FONTY();
    } else {
        tfuente2();
        TamLetra = d_FONTY() < 12 ? 12.0 : d_FONTY();
    }
}

double ro_tam_letra(void) { return TamLetra; }

void ro_dibuja_rotulo(vplan_salida_t *salida, const punto_t *p, const char *texto)
{
    ASERTO_TEXTO(TamLetra > 0., "TamLetra > 0.");
    const double cero = ro_cos * ro_cos + ro_sin * ro_sin - 1.0;
    ASERTO_TEXTO(std::fabs(cero) <= 0.00005, "fabs(cero) <= 0.00005");
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(texto);
    // Written as a negated comparison so that a NaN size is refused as well as zero.
    if (salida == NULL || p == NULL || texto == NULL || !(TamLetra > 0.0) || vplan_salida(salida) == SALIDA_FILE)
        return;
    const double h = esc_PixelsAMetros(TamLetra);
    // Half a letter height is allowed per character, so 10 characters with h = 0.2 give l = 1.0.
    // The offset moves l along the direction and h / 2 to its right: for a horizontal label, (1.0,
    // -0.1).
    const double l = strlen(texto) * h / 2.0;
    const double ox = l * ro_cos + (h / 2.0) * ro_sin, oy = l * ro_sin - (h / 2.0) * ro_cos;
    double qx = p->x, qy = p->y;
    esc_PixelsAPunto(&qx, &qy);
    gguardar();
    gmodo_xor();
    ASERTO_TEXTO(ro_color > 0, "ro_color > 0");
    vplan_pon_capa(salida, 0);
    vplan_pon_color(salida, static_cast<BYTE>(ro_color));
    vplan_texto(salida, texto, qx + ox, qy + oy, 14, h, 0.8 * h, ro_cos, ro_sin, 0);
    // Puts the channel's colour back to by-layer, so that what is drawn next does not inherit the
    // label's ink.
    vplan_pon_color(salida, VPLAN_PORCAPA);
    greponer();
}
