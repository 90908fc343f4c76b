// funcdib.cpp - the drawing sink (see funcdib.h).
#define MODULO_FUENTE "funcdib"
#include "funcdib.h"

#include <cfloat>

#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// The one state that every function here reads or changes. The extents start inverted (DBL_MAX as
// minimum, -DBL_MAX as maximum), so the first point measured replaces all four limits. A medir
// other than 0 means measuring; dibujar 0 means the current pen draws nothing.
struct estado_t {
    BYTE dibujar = 1;
    uint16_t medir = 0;
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
    double dx = 0, dy = 0;
    double escala = 1.0;
    double ancho = 0, alto = 0;
    int32_t entidades = 0;
} s;

// Widens the extents by one point, offset included: with dx 10, x = 5 counts as 15. It does
// nothing in the drawing pass, so the limits that tx and ty subtract stay fixed while primitives
// are sent.
void amplia(double x, double y)
{
    if (!s.medir || !s.dibujar) return;
    const double X = x + s.dx, Y = y + s.dy;
    if (X <= s.xmin) s.xmin = X;
    if (Y <= s.ymin) s.ymin = Y;
    if (X >= s.xmax) s.xmax = X;
    if (Y >= s.ymax) s.ymax = Y;
}

// With xmin 100, dx 20 and escala 0.5, x = 90 gives (90 + 20 - 100) * 0.5 = 5. The limits must
// have been measured or set by fdib_pon_limites first: after fdib_inicia xmin is still DBL_MAX.
double tx(double x) { return (x + s.dx - s.xmin) * s.escala; }
double ty(double y) { return (y + s.dy - s.ymin) * s.escala; }

// Whether a primitive reaches the channel (counted).
bool envia(vplan_salida_t *salida)
{
    // Without a channel nothing is counted either, so the count holds only primitives handed on.
    if (s.medir || salida == NULL) return false;
    s.entidades++;
    return true;
}

// Also guards the fit against dividing by a zero width or height.
BOOL limites_validos(void)
{
    return s.xmin != DBL_MAX && s.xmax != -DBL_MAX && s.xmin != s.xmax && s.ymin != DBL_MAX && s.ymax != -DBL_MAX &&
           s.ymin != s.ymax;
}

}   // namespace

void fdib_inicia(void)
{
    s.dibujar = 1;
    s.escala = 1.0;
    s.xmin = s.ymin = DBL_MAX;
    s.xmax = s.ymax = -DBL_MAX;
}

void fdib_inicia_ajuste(double ancho, double alto)
{
    fdib_inicia();
    s.ancho = ancho;
    s.alto = alto;
}

BOOL fdib_calcula_escala_ajuste(void)
{
    if (!limites_validos()) {
        aviso_interno("#133#", CIERTO);
        return FALSO;
    }
    const double dx = s.xmax - s.xmin, dy = s.ymax - s.ymin;
    // The tighter direction decides. A box of 200 x 100 and extents of 50 x 50 give 100/50 = 2
    // against 200/50 = 4, so the width is cut to 100 / 50 * 50 = 100 and the scale is 2.
    if (s.alto / dy > s.ancho / dx)
        s.alto = s.ancho / dx * dy;
    else
        s.ancho = s.alto / dy * dx;
    // Taken after the narrowing, when both directions give the same ratio. The box stays narrowed,
    // so another fit into the full box needs fdib_inicia_ajuste again.
    s.escala = s.ancho / dx;
    // The measuring pass may have ended on a pen 0, which leaves drawing off.
    s.dibujar = 1;
    return CIERTO;
}

void fdib_tamanyo_ajustado(double *tamx, double *tamy)
{
    ASERTO_TEXTO(tamx != NULL && tamy != NULL, "tamx != NULL && tamy != NULL");
    if (tamx != NULL) *tamx = s.ancho;
    if (tamy != NULL) *tamy = s.alto;
}

BOOL fdib_dimensiones(double *ancho, double *alto)
{
    if (!limites_validos()) {
        aviso_interno("#133#", CIERTO);
        return FALSO;
    }
    if (ancho != NULL) *ancho = s.xmax - s.xmin;
    if (alto != NULL) *alto = s.ymax - s.ymin;
    return CIERTO;
}

// Taken as given, without ordering or checking; xmin and ymin also become the origin that tx and
// ty subtract.
void fdib_pon_limites(double xmin, double ymin, double xmax, double ymax)
{
    s.xmin = xmin;
    s.ymin = ymin;
    s.xmax = xmax;
    s.ymax = ymax;
}

void fdib_limites(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (xmin != NULL) *xmin = s.xmin;
    if (ymin != NULL) *ymin = s.ymin;
    if (xmax != NULL) *xmax = s.xmax;
    if (ymax != NULL) *ymax = s.ymax;
}

void fdib_pon_escala(double escala) { s.escala = escala; }
void fdib_pon_dibujar(BYTE dibujar) { s.dibujar = dibujar; }

// The previous mode is returned so that a caller can put it back.
uint16_t fdib_modo_medir(uint16_t medir)
{
    const uint16_t antes = s.medir;
    s.medir = medir;
    return antes;
}

// Offsets add up, so nested ones combine, and a caller leaves one by passing the same values
// negated. Nothing else here resets them.
void fdib_desplaza(vplan_salida_t *, double dx, double dy)
{
    s.dx += dx;
    s.dy += dy;
}

int32_t fdib_num_entidades(void) { return s.entidades; }

int32_t fdib_reinicia_num_entidades(void)
{
    const int32_t n = s.entidades;
    s.entidades = 0;
    return n;
}

vplan_salida_t *fdib_abre_plano(const char *dir, const char *obra, const char *nombre)
{
    vplan_salida_t *salida = vplan_crea_plano(dir, obra, nombre);
    s.entidades = 0;
    return salida;
}

int32_t fdib_cierra_plano(vplan_salida_t *salida)
{
    // Closing does not zero the count; opening the next plot file or fdib_reinicia_num_entidades
    // does.
    if (salida != NULL) vplan_cierra_salida(salida);
    return s.entidades;
}

void fdib_linea(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    if (!s.dibujar) return;
    // Both steps test the mode themselves: measuring, only amplia acts; drawing, only envia lets
    // the line through.
    amplia(x1, y1);
    amplia(x2, y2);
    if (envia(salida)) vplan_linea(salida, tx(x1), ty(y1), tx(x2), ty(y2));
}

void fdib_solido(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4, int16_t relleno)
{
    if (!s.dibujar) return;
    amplia(x1, y1);
    amplia(x2, y2);
    amplia(x3, y3);
    amplia(x4, y4);
    if (envia(salida))
        vplan_solido(salida, tx(x1), ty(y1), tx(x2), ty(y2), tx(x3), ty(y3), tx(x4), ty(y4), relleno != 0);
}

void fdib_circulo(vplan_salida_t *salida, double x, double y, double r)
{
    if (!s.dibujar) return;
    // Two opposite corners of the enclosing square are enough: centre (10, 10) and radius 3 widen
    // the extents to (7, 7) and (13, 13).
    amplia(x - r, y - r);
    amplia(x + r, y + r);
    if (envia(salida)) vplan_circulo(salida, tx(x), ty(y), r * s.escala);
}

void fdib_circulo_relleno(vplan_salida_t *salida, double x, double y, double r)
{
    if (!s.dibujar) return;
    amplia(x - r, y - r);
    amplia(x + r, y + r);
    if (envia(salida)) vplan_circulo_relleno(salida, tx(x), ty(y), r * s.escala);
}

void fdib_arco(vplan_salida_t *salida, double xc, double yc, double x1, double y1, double x2, double y2)
{
    if (!s.dibujar) return;
    amplia(x1, y1);
    amplia(x2, y2);
    if (envia(salida)) vplan_arco(salida, tx(xc), ty(yc), tx(x1), ty(y1), tx(x2), ty(y2));
}

void fdib_texto(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion, double alto,
                double ancho, double coseno, double seno, double longitud)
{
    ASERTO_TEXTO(texto != NULL, "texto != NULL");
    if (!s.dibujar || texto == NULL) return;
    amplia(x, y);
    if (envia(salida))
        vplan_texto_con_longitud(salida, texto, tx(x), ty(y), justificacion, alto * s.escala, ancho * s.escala,
                                 coseno, seno, longitud * s.escala);
}

void fdib_atributos(vplan_salida_t *salida, BYTE clave, BYTE capa, BYTE pluma, BYTE color, BYTE tipoLinea,
                    BYTE ultimo)
{
    // Set in both passes, before the mode is looked at, so that entities without a pen are left
    // out of the extents as well as of the drawing.
    s.dibujar = pluma;
    if (!s.medir && pluma != 0 && salida != NULL) vplan_atributos(salida, clave, capa, pluma, color, tipoLinea, ultimo);
}

void fdib_define_capa(vplan_salida_t *salida, BYTE numero, const char *capa, BYTE pluma, BYTE color, BYTE tipoLinea,
                      BYTE ultimo)
{
    // A layer is defined with pen 1 when its own is 0, and drawing is not switched off: that
    // depends on the attributes of each entity.
    if (!s.medir && salida != NULL)
        vplan_define_capa(salida, numero, capa, pluma == 0 ? 1 : pluma, color, tipoLinea, ultimo);
}
