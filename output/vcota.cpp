// vcota.cpp - dimensioning of segments and chains of segments.
#define MODULO_FUENTE "vcota (SALIDAS)"

#include "vcota.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "convers.h"
#include "plumytam.h"
#include "punto.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkstr.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Longest value text in characters, not counting the terminator; the 64-byte buffers below leave
// room for longer output before it is cut.
#define MAX_TEXTO_COTA 20

// ---------------------------------------------------------------------------
// Value texts
// ---------------------------------------------------------------------------

static double factor_unidad(int16_t unidad)
{
    // Multiplier from the value's own unit to the one written: unidad 0 leaves it as it is. Any
    // other code than these three raises ERROR_INTERNO and, should that return, counts as 0.
    switch (unidad) {
    case 0: return 1.;
    case 1: return 100.;
    case 2: return 1000.;
    default: ERROR_INTERNO(); return 1.;
    }
}

// The result is in the chosen unit, not in that of valor. With valor 1.2367, unidad 1 and
// decimales 1 it goes 123.67, 1236.7, 1237 and comes back as 123.7. A negative decimales runs
// neither loop and so rounds to whole units.
double vcota_redondea(double valor, int16_t unidad, int16_t decimales)
{
    double v = valor * factor_unidad(unidad);
    for (int16_t i = 0; i < decimales; i++)
        v *= 10.;
    // Halves go towards plus infinity, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
    v = std::floor(v + 0.5);   // half up
    for (int16_t i = 0; i < decimales; i++)
        v /= 10.;
    return v;
}

// Rounds in the written unit but answers in that of valor, so the number agrees with what the text
// shows: 1.2367 with unidad 1 and decimales 1 gives 1.237.
double vcota_redondea_metros(double valor, int16_t unidad, int16_t decimales)
{
    return vcota_redondea(valor, unidad, decimales) / factor_unidad(unidad);
}

// Returns a new string that the caller releases with cad_libera. The %g format drops trailing
// zeros, so 2.50 reads "2.5" whatever decimales says, and it keeps at most six significant digits.
char *vcota_texto(double valor, int16_t unidad, int16_t decimales)
{
    char buf[64];
    int n = snprintf(buf, sizeof buf, "%g", vcota_redondea(valor, unidad, decimales));
    ASERTO(n >= 0 && n <= MAX_TEXTO_COTA);
    // snprintf answers the length it wanted to write, or a negative number on failure. The index
    // is clamped on both sides so that the write stays inside buf even if ASERTO lets the run go
    // on; a failure gives an empty text.
    buf[n < 0 ? 0 : (n > MAX_TEXTO_COTA ? MAX_TEXTO_COTA : n)] = '\0';
    return cad_duplica(buf);
}

// Here the unit comes from conv_convierte and there is no rounding to a number of decimals: only
// the six significant digits of %g limit the text. The caller owns the string, as with
// vcota_texto.
char *vcota_texto_longitud(double valor, uint16_t tipovalor)
{
    char buf[64];
    int n = snprintf(buf, sizeof buf, "%g", conv_convierte(1, tipovalor, valor));
    ASERTO(n >= 0 && n <= MAX_TEXTO_COTA);
    buf[n < 0 ? 0 : (n > MAX_TEXTO_COTA ? MAX_TEXTO_COTA : n)] = '\0';
    return cad_duplica(buf);
}

// ---------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------

static double longitud_de(const char *texto, double alto, double ancho, int16_t estilo)
{
    // Starts at 0 so that the answer is defined even if the font call leaves its output untouched.
    double l = 0.;
    vfont_longitud_texto(texto, alto, ancho, estilo, &l);
    return l;
}

// Length of a neighbour's segment and of its value's text; (1000 escala, 0)
// when its value fits its own segment.
static void vecino(double xa, double ya, double xb, double yb, double alto, double ancho, int16_t unidad,
                   int16_t decimales, double C, int32_t escala, int16_t estilo, const double *valor, double *lv,
                   double *av)
{
    // The length always comes from the geometry; valor replaces it only in the text. So a segment
    // labelled with another value is still tested against the room it really has.
    double l = mt_distancia(xa, ya, xb, yb);
    char *t = vcota_texto(valor != NULL ? *valor : l, unidad, decimales);
    double a = longitud_de(t, alto, ancho, estilo);
    cad_libera(t);
    // l is in the drawing's units and a in paper units, hence the division. A text that fits is
    // reported as a huge segment with no text, which makes the caller's overhang for it negative
    // and then 0. With escala 50, l 2 and C 0.002 the room is 0.04 - 0.006 = 0.034.
    if (a <= l / escala - 3. * C) {
        l = 1000. * escala;
        a = 0.;
    }
    *lv = l;
    *av = a;
}

// Finds where the value goes relative to the segment's midpoint. The shift along the segment is
// positive towards (x2, y2) and both shifts are in paper units, while longitud stays in the
// drawing's units. The neighbours matter only when the text does not fit and pos_si_no_cabe is
// POS_CENTRO. Every output pointer may be NULL.
void vplan_posicion_texto_cota(double x1, double y1, double x2, double y2, const double *xant, const double *yant,
                               const double *xsig, const double *ysig, double alto, double ancho, int16_t unidad,
                               int16_t decimales, double C, double no_usado, int32_t escala, int16_t estilo,
                               const double *valor, const double *valor_ant, const double *valor_sig,
                               double *longitud, double *coseno, double *seno, char **texto, double *long_texto,
                               int16_t pos_si_no_cabe, double *desplazamiento, double *desplazamientoPerp,
                               BOOL escalonar)
{
    (void)no_usado;
    // Both this value and the neighbours' calculation divide by escala, so 0 is replaced by 1 in
    // case the assertion does not stop the run.
    ASERTO(escala != 0);
    if (escala == 0)
        escala = 1;
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    char *t = vcota_texto(valor != NULL ? *valor : l, unidad, decimales);
    const double a = longitud_de(t, alto, ancho, estilo);

    // A missing neighbour is given the same figures vecino returns for one whose text fits, so the
    // formulas below need no separate case for it.
    double lp = 1000. * escala, ap = 0., ln = 1000. * escala, an = 0.;
    const bool hay_ant = xant != NULL;
    const bool hay_sig = xsig != NULL;
    if (hay_ant) {
        // POS_ORIGEN puts the text beyond the start, where a previous segment would have its own
        // dimension; the two are not to be combined. The same holds for POS_EXTREMO and a
        // following segment.
        ASERTO(pos_si_no_cabe != POS_ORIGEN);
        ASERTO_PUNTERO(yant);
        if (yant != NULL)
            vecino(*xant, *yant, x1, y1, alto, ancho, unidad, decimales, C, escala, estilo, valor_ant, &lp, &ap);
    } else {
        ASERTO(yant == NULL);
    }
    if (hay_sig) {
        ASERTO(pos_si_no_cabe != POS_EXTREMO);
        ASERTO_PUNTERO(ysig);
        if (ysig != NULL)
            vecino(x2, y2, *xsig, *ysig, alto, ancho, unidad, decimales, C, escala, estilo, valor_sig, &ln, &an);
    } else {
        ASERTO(ysig == NULL);
    }

    double d = 0., dperp = 0.;
    const double ld = l / escala;
    // The text needs its own length plus 3 C. With ld 0.02, C 0.002 and a 0.012 there is 0.014
    // free, so it stays centred and both shifts remain 0. An exact fit counts as fitting, as in
    // vecino.
    if (!(ld - 3. * C >= a)) {
        switch (pos_si_no_cabe) {
        // Half the segment plus half the text brings the text just outside the end, and C / 2 more
        // leaves a gap. With ld 0.010, a 0.012 and C 0.002 the shift is -0.012: the text ends at
        // -0.006 and the segment starts at -0.005.
        case POS_ORIGEN: d = -(C / 2. + a / 2. + ld / 2.); break;
        case POS_EXTREMO: d = C / 2. + a / 2. + ld / 2.; break;
        case POS_CENTRO: {
            // How far each neighbour's centred text, with a margin of C / 2, comes into this
            // segment. For ap 0.012, lp / escala 0.010 and C 0.002, dp is (0.012 - 0.008) / 2 =
            // 0.002. Negative results mean that it stays within its own segment, and are cut to 0.
            double dp = (ap - (lp / escala - C)) / 2., dn = (an - (ln / escala - C)) / 2.;
            if (dp < 0.)
                dp = 0.;
            if (dn < 0.)
                dn = 0.;
            // Room left once this text and a margin of C are taken out. It is below 2 C here,
            // since the text did not fit, and may be negative.
            const double r = ld - a - C;
            const bool sin_ant = !hay_ant || dp == 0.;
            const bool sin_sig = !hay_sig || dn == 0.;
            // Tried in order. If both overhangs fit in the room, or there are none, the text is
            // centred in the part left free: dp 0.002 and dn 0 shift it by 0.001. Otherwise it is
            // moved away from the one neighbour that intrudes, provided that the other side is
            // open or, with two neighbours, that the intrusion is small enough. If neither side
            // can yield, it stays at the middle.
            if (dp + dn < r || (sin_ant && sin_sig))
                d = (dp - dn) / 2.;
            else if ((!hay_ant && hay_sig) || (dp == 0. && dn < (ld - C) - a / 3.))
                d = r - dn;
            else if ((hay_ant && !hay_sig) || (dn == 0. && dp < (ld - C) - a / 3.))
                d = dp - r;
            else
                d = 0.;
            // Also applied when d came out as 0, so a text that does not fit leaves the line even
            // if it cannot move along it. The caller chooses the side by giving the value a sign.
            if (escalonar == 1)
                dperp = 2. / 3. * alto;
            break;
        }
        default: ERROR_INTERNO(); break;
        }
    }
    if (longitud != NULL)
        *longitud = l;
    if (coseno != NULL)
        *coseno = c;
    if (seno != NULL)
        *seno = s;
    if (long_texto != NULL)
        *long_texto = a;
    // The string passes to the caller, who must release it with cad_libera; when nobody asks for
    // it, it is released here.
    if (texto != NULL)
        *texto = t;
    else
        cad_libera(t);
    if (desplazamiento != NULL)
        *desplazamiento = d;
    if (desplazamientoPerp != NULL)
        *desplazamientoPerp = dperp;
}

// With no neighbours both overhangs are 0, so POS_CENTRO keeps the text at the middle and only
// escalonar can move it off the line. POS_ORIGEN and POS_EXTREMO are both allowed.
void vplan_posicion_texto_cota_aislada(double x1, double y1, double x2, double y2, double alto, double ancho,
                                       int16_t unidad, int16_t decimales, double C, double no_usado,
                                       int32_t escala, int16_t estilo, const double *valor, double *longitud,
                                       double *coseno, double *seno, char **texto, double *long_texto,
                                       int16_t pos_si_no_cabe, double *desplazamiento,
                                       double *desplazamientoPerp, BOOL escalonar)
{
    vplan_posicion_texto_cota(x1, y1, x2, y2, NULL, NULL, NULL, NULL, alto, ancho, unidad, decimales, C, no_usado,
                              escala, estilo, valor, NULL, NULL, longitud, coseno, seno, texto, long_texto,
                              pos_si_no_cabe, desplazamiento, desplazamientoPerp, escalonar);
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// Moves (tx, ty) so that the corner (offset from the text's centre by
// along/across) does not reach over the line through (bx, by) along (bc, bs);
// the corner looks sentido * 1000 units along (c, s).
static void aparta_de_bisectriz(double *tx, double *ty, BYTE justif, double alto, double c, double s, double longitud,
                                double along, double across, double sentido, double bx, double by, double bc,
                                double bs)
{
    double xc, yc, px, py, rx, ry;
    vplan_caja_texto(*tx, *ty, justif, alto, c, s, longitud, &xc, &yc, &px, &py, &rx, &ry);
    // The corner is the box's centre plus along times its p vector and across times its r vector:
    // -1 and 1 give the centre minus p plus r.
    const double ex = xc + along * px + across * rx, ey = yc + along * py + across * ry;
    punto_t *p1 = p_crea(ex, ey);
    punto_t *q1 = p_crea(ex + sentido * 1000. * c, ey + sentido * 1000. * s);
    punto_t *p2 = p_crea(bx - 1000. * bc, by - 1000. * bs);
    punto_t *q2 = p_crea(bx + 1000. * bc, by + 1000. * bs);
    punto_t *corte = p_corte(p1, q1, 0, p2, q2, 0);
    // The text moves by the same step that takes its corner to the crossing, so it slides along
    // its own direction. Without a crossing it stays put, and there is no point to release.
    if (corte != NULL) {
        *tx += corte->x - ex;
        *ty += corte->y - ey;
        p_libera(corte);
    }
    p_libera(p1);
    p_libera(q1);
    p_libera(p2);
    p_libera(q2);
}

// The end points and the neighbours' come in the drawing's units and are divided by escala here;
// separacion, alto, ancho, C and T are already paper sizes and must not be divided. The placement
// is worked out first because the line's gap depends on it.
void vplan_acota_segmento_general(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                  const double *xant, const double *yant, const double *xsig, const double *ysig,
                                  BYTE capa_linea, int16_t lado, double separacion, int16_t justif_texto,
                                  BYTE capa_texto, double alto, double ancho, int16_t unidad, int16_t decimales,
                                  double C, double T, int32_t escala, int16_t estilo, const double *valor,
                                  const char *texto_adicional, int16_t justif_adicional, BYTE capa_adicional,
                                  const double *valor_ant, const double *valor_sig, const BOOL *marca_ant,
                                  const BOOL *marca_sig, int16_t pos_si_no_cabe, double *desplazamiento,
                                  double *desplazamientoPerp, int16_t remate, BOOL dibujar)
{
    // Leaves before anything is drawn or written, so with escala 0 desplazamiento and
    // desplazamientoPerp keep what the caller had in them.
    if (escala == 0) {
        ASERTO(escala != 0);
        return;
    }
    double l, c, s, a, d, dperp;
    char *texto = NULL;
    // dibujar is handed over as escalonar: a text that does not fit is stepped off the line only
    // when there is a line to draw.
    vplan_posicion_texto_cota(x1, y1, x2, y2, xant, yant, xsig, ysig, alto, ancho, unidad, decimales, C, 0., escala,
                              estilo, valor, valor_ant, valor_sig, &l, &c, &s, &texto, &a, pos_si_no_cabe, &d, &dperp,
                              dibujar);
    // The layer is not put back afterwards. If capa_texto is VCOTA_NO_CAMBIAR, the text is written
    // with the layer chosen here, and the same goes on to the additional text.
    if (capa_linea != VCOTA_NO_CAMBIAR)
        vplan_pon_capa(salida, capa_linea);
    // A nonzero lado takes the side a quarter turn counterclockwise from the direction (x1, y1) to
    // (x2, y2). For (0, 0) to (5, 0) with escala 50 and separacion 0.01, the dimension line runs
    // from (0, 0.01) to (0.1, 0.01).
    const double sg = lado != 0 ? 1. : -1.;
    const double nx = -s, ny = c;
    const double px = x1 / escala + sg * separacion * nx, py = y1 / escala + sg * separacion * ny;
    const double qx = x2 / escala + sg * separacion * nx, qy = y2 / escala + sg * separacion * ny;
    const double mx = (px + qx) / 2., my = (py + qy) / 2.;
    // Any value other than 1 leaves out line and end marks, but the texts are still written and
    // the layers still changed.
    if (dibujar == 1) {
        switch (remate) {
        case VCOTA_FLECHAS:
            // Each arrowhead is two strokes from the tip, reaching C back along the line and T to
            // either side, inside the segment.
            vplan_linea(salida, px, py, px + C * c + T * nx, py + C * s + T * ny);
            vplan_linea(salida, px, py, px + C * c - T * nx, py + C * s - T * ny);
            vplan_linea(salida, qx, qy, qx - C * c + T * nx, qy - C * s + T * ny);
            vplan_linea(salida, qx, qy, qx - C * c - T * nx, qy - C * s - T * ny);
            break;
        case VCOTA_PUNTOS:
            // The radius is fixed in the drawing's units, so the dots shrink on paper as escala
            // grows and take no account of C or T.
            vplan_circulo_relleno(salida, px, py, 0.05 / escala);
            vplan_circulo_relleno(salida, qx, qy, 0.05 / escala);
            break;
        case VCOTA_TRAZOS:
            // One slanting stroke through each end, T along and C across to both sides, leaning
            // the same way at the two ends.
            vplan_linea(salida, px - T * c - C * nx, py - T * s - C * ny, px + T * c + C * nx, py + T * s + C * ny);
            vplan_linea(salida, qx - T * c - C * nx, qy - T * s - C * ny, qx + T * c + C * nx, qy + T * s + C * ny);
            break;
        default: ERROR_INTERNO(); break;
        }
        // An unshifted text sits on the line, which is broken for it with C / 2 free at each side:
        // a 0.012 and C 0.002 give h 0.007. As a fitting text leaves 3 C, each piece of line is at
        // least C long, enough for an arrowhead. A shifted text gets an unbroken line.
        if (d == 0. && dperp == 0.) {
            const double h = C / 2. + a / 2.;
            vplan_linea(salida, px, py, mx - h * c, my - h * s);
            vplan_linea(salida, mx + h * c, my + h * s, qx, qy);
        } else {
            vplan_linea(salida, px, py, qx, qy);
        }
    }
    double tx = mx, ty = my;
    // The shift uses c and s, not the text's own direction, because d is measured towards (x2,
    // y2). The sign sg sends the perpendicular step further from the segment, whichever side was
    // asked for.
    if (d != 0. || dperp != 0.) {
        tx = mx + d * c + sg * dperp * nx;
        ty = my + d * s + sg * dperp * ny;
    }
    double ct, st;
    // ct and st are for writing only: the text may have to be turned to read properly, while the
    // line's geometry keeps c and s.
    vplan_orientacion_correcta_para_texto(c, s, &ct, &st);
    if (capa_texto != VCOTA_NO_CAMBIAR)
        vplan_pon_capa(salida, capa_texto);
    const BYTE justif = justif_texto == 0 ? 5 : 14;
    vplan_texto(salida, texto, tx, ty, justif, alto, ancho, ct, st, estilo);
    // The string was made by the placement call for this function, so it is released here, once
    // written.
    cad_libera(texto);

    if (texto_adicional != NULL) {
        // Placed from the value's final position, shifts included, so the two texts keep 1.2
        // heights between them on the side away from the segment.
        double ax = tx + sg * 1.2 * alto * nx, ay = ty + sg * 1.2 * alto * ny;
        if (capa_adicional != VCOTA_NO_CAMBIAR)
            vplan_pon_capa(salida, capa_adicional);
        const BYTE justif2 = justif_adicional == 0 ? 5 : 14;
        const double la = longitud_de(texto_adicional, alto, ancho, estilo);
        // A mark counts only if its neighbour was given with both coordinates. The pointers are
        // tested again here, so a NULL mark reads as unmarked if the assertion below lets the run
        // go on.
        const bool con_ant = xant != NULL && yant != NULL && marca_ant != NULL && *marca_ant;
        const bool con_sig = xsig != NULL && ysig != NULL && marca_sig != NULL && *marca_sig;
        ASERTO(marca_ant != NULL && marca_sig != NULL);
        // Where the lower corners are taken on the box, as a factor of its r vector; it depends on
        // the justification used for this text.
        const double bajo = justif_adicional == 0 ? -1. : -0.6;
        // Adjusted only when exactly one neighbour is marked; with both or neither the additional
        // text keeps its place.
        if (con_ant != con_sig) {
            double bc, bs;
            if (con_ant) {
                double lp, cp, sp;
                mt_parametros_segmento(*xant, *yant, x1, y1, &lp, &cp, &sp, MODULO_FUENTE, __LINE__);
                mt_bisectriz(ct, st, -cp, -sp, &bc, &bs);
                // The lower corner is dealt with first and the upper one next, starting from the
                // position the first call left, so the moves add up.
                aparta_de_bisectriz(&ax, &ay, justif2, alto, ct, st, la, -1., bajo, 1., x1 / escala, y1 / escala, bc, bs);
                aparta_de_bisectriz(&ax, &ay, justif2, alto, ct, st, la, -1., 1., 1., x1 / escala, y1 / escala, bc, bs);
            } else {
                double ln, cn, sn;
                mt_parametros_segmento(x2, y2, *xsig, *ysig, &ln, &cn, &sn, MODULO_FUENTE, __LINE__);
                mt_bisectriz(-ct, -st, cn, sn, &bc, &bs);
                aparta_de_bisectriz(&ax, &ay, justif2, alto, ct, st, la, 1., bajo, -1., x2 / escala, y2 / escala, bc, bs);
                aparta_de_bisectriz(&ax, &ay, justif2, alto, ct, st, la, 1., 1., -1., x2 / escala, y2 / escala, bc, bs);
            }
        }
        vplan_texto_con_campo(salida, texto_adicional, ax, ay, justif2, alto, ancho, ct, st, estilo);
    }
    if (desplazamiento != NULL)
        *desplazamiento = d;
    if (desplazamientoPerp != NULL)
        *desplazamientoPerp = dperp;
}

// ---------------------------------------------------------------------------
// Variants
// ---------------------------------------------------------------------------

static const BOOL s_sin_marca = FALSO;

// Keeps whatever layer the channel has for line, value and additional text alike.
void vplan_acota_segmento_con_texto(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                    const double *xant, const double *yant, const double *xsig, const double *ysig,
                                    int16_t lado, double separacion, int16_t justif_texto, double alto, double ancho,
                                    int16_t unidad, int16_t decimales, double C, double T, int32_t escala,
                                    int16_t estilo, const double *valor, const char *texto_adicional,
                                    int16_t justif_adicional, const double *valor_ant, const double *valor_sig,
                                    const BOOL *marca_ant, const BOOL *marca_sig, int16_t pos_si_no_cabe,
                                    double *desplazamiento, double *desplazamientoPerp, int16_t remate, BOOL dibujar)
{
    vplan_acota_segmento_general(salida, x1, y1, x2, y2, xant, yant, xsig, ysig, VCOTA_NO_CAMBIAR, lado, separacion,
                                 justif_texto, VCOTA_NO_CAMBIAR, alto, ancho, unidad, decimales, C, T, escala, estilo,
                                 valor, texto_adicional, justif_adicional, VCOTA_NO_CAMBIAR, valor_ant, valor_sig,
                                 marca_ant, marca_sig, pos_si_no_cabe, desplazamiento, desplazamientoPerp, remate,
                                 dibujar);
}

void vplan_acota_segmento_en_cadena(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                    const double *xant, const double *yant, const double *xsig, const double *ysig,
                                    int16_t lado, double separacion, int16_t justif_texto, double alto, double ancho,
                                    int16_t unidad, int16_t decimales, double C, double T, int32_t escala,
                                    int16_t estilo, const double *valor, const double *valor_ant,
                                    const double *valor_sig, int16_t pos_si_no_cabe, double *desplazamiento,
                                    double *desplazamientoPerp, int16_t remate, BOOL dibujar)
{
    // With no additional text the marks are not consulted; s_sin_marca just gives the two pointers
    // something valid to point to.
    vplan_acota_segmento_con_texto(salida, x1, y1, x2, y2, xant, yant, xsig, ysig, lado, separacion, justif_texto, alto,
                                   ancho, unidad, decimales, C, T, escala, estilo, valor, NULL, 0, valor_ant,
                                   valor_sig, &s_sin_marca, &s_sin_marca, pos_si_no_cabe, desplazamiento,
                                   desplazamientoPerp, remate, dibujar);
}

// The shifts are not reported back, so use the chain variant when the caller needs to know where
// the text went.
void vplan_acota_segmento(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t lado,
                          double separacion, int16_t justif_texto, double alto, double ancho, int16_t unidad,
                          int16_t decimales, double C, double T, int32_t escala, int16_t estilo, const double *valor,
                          int16_t pos_si_no_cabe, int16_t remate, BOOL dibujar)
{
    vplan_acota_segmento_en_cadena(salida, x1, y1, x2, y2, NULL, NULL, NULL, NULL, lado, separacion, justif_texto,
                                   alto, ancho, unidad, decimales, C, T, escala, estilo, valor, NULL, NULL,
                                   pos_si_no_cabe, NULL, NULL, remate, dibujar);
}

// The text shows the segment's measured length, since valor is NULL; justification and letter
// style are both 0.
void vplan_acota_segmento_simple(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t lado,
                                 double separacion, double alto, double ancho, int16_t unidad, int16_t decimales,
                                 double C, double T, int32_t escala, int16_t pos_si_no_cabe)
{
    vplan_acota_segmento(salida, x1, y1, x2, y2, lado, separacion, 0, alto, ancho, unidad, decimales, C, T, escala, 0,
                         NULL, pos_si_no_cabe, VCOTA_FLECHAS, CIERTO);
}

// All sizes follow from the text height: 0.003 gives a width of 0.0024, C 0.0015 and T 0.00075.
// Mind that plumytam_altura_texto takes escala before grado, the reverse of this function. Outputs
// not wanted may be NULL.
void vplan_tamanyos_cota(int16_t grado, int32_t escala, double *altura, double *anchura, double *C, double *T)
{
    double h = 0.;
    plumytam_altura_texto(escala, grado, &h);
    if (altura != NULL)
        *altura = h;
    if (anchura != NULL)
        *anchura = 0.8 * h;
    if (C != NULL)
        *C = 0.5 * h;
    if (T != NULL)
        *T = 0.25 * h;
}

// Takes a grado in place of the four sizes, so text, gaps and arrowheads stay in proportion. The
// end marks are fixed as arrows and the shifts are dropped.
void vplan_acota_segmento_en_cadena_grado(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                                          const double *xant, const double *yant, const double *xsig,
                                          const double *ysig, int16_t lado, double separacion, int16_t grado,
                                          int16_t unidad, int16_t decimales, int32_t escala, int16_t estilo,
                                          const double *valor, const double *valor_ant, const double *valor_sig,
                                          int16_t pos_si_no_cabe)
{
    double h, w, C, T;
    vplan_tamanyos_cota(grado, escala, &h, &w, &C, &T);
    vplan_acota_segmento_en_cadena(salida, x1, y1, x2, y2, xant, yant, xsig, ysig, lado, separacion, 0, h, w, unidad,
                                   decimales, C, T, escala, estilo, valor, valor_ant, valor_sig, pos_si_no_cabe, NULL,
                                   NULL, VCOTA_FLECHAS, CIERTO);
}

// As the chain variant by grado but for a lone segment, and here the caller chooses the end marks
// through remate.
void vplan_acota_segmento_grado(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t lado,
                                double separacion, int16_t grado, int16_t unidad, int16_t decimales, int32_t escala,
                                int16_t estilo, const double *valor, int16_t pos_si_no_cabe, int16_t remate)
{
    double h, w, C, T;
    vplan_tamanyos_cota(grado, escala, &h, &w, &C, &T);
    vplan_acota_segmento(salida, x1, y1, x2, y2, lado, separacion, 0, h, w, unidad, decimales, C, T, escala, estilo,
                         valor, pos_si_no_cabe, remate, CIERTO);
}
