// pzmetdib.cpp - the outline of a steel member's section (pzmetdib.h).
#define MODULO_FUENTE "pzmetdib (PIEZAMET)"

#include "pzmetdib.h"

#include <cmath>

#include "contperf.h"
#include "defperf.h"
#include "descperf.h"
#include "puntperf.h"
#include "pzmetcal.h"
#include "pzmetopr.h"
#include "veassert.h"

namespace {

// Cnt2D_GetLimites gives the two corners (x0, y0, x1, y1), while this returns the x pair and then
// the y pair. Reading into locals lets a caller pass NULL for the sides it does not want.
void limites(Cnt2D *c, double *xmin, double *xmax, double *ymin, double *ymax)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Cnt2D_GetLimites(c, &x0, &y0, &x1, &y1);
    if (xmin != NULL) *xmin = x0;
    if (xmax != NULL) *xmax = x1;
    if (ymin != NULL) *ymin = y0;
    if (ymax != NULL) *ymax = y1;
}

// Two equal profiles side by side with the gap: the centred single outline
// moved by (w + gap)/2 to the left (box) or right (back to back), and its
// mirror image.
void duplica(Cnt2D *c, double gap, bool en_cajon)
{
    double xmin, xmax;
    limites(c, &xmin, &xmax, NULL, NULL);
    // The shift below takes half the width as the distance from the origin to the edge, which
    // holds just for an outline centred across. The tolerance is 0.01 mm with data in metres.
    ASERTO_TEXTO(std::fabs(xmin + xmax) < .00001, "fabs(xmin + xmax) < .00001");
    // With w = 0.10 and gap = 0.02, d is 0.06: in a box the first profile goes to -0.11 to -0.01
    // and its mirror to 0.01 to 0.11. The pair is again centred across.
    const double d = (xmax - xmin + gap) / 2;
    Cnt2D_Traslada(c, en_cajon ? -d : d, 0.0);
    Cnt2D *espejo = Cnt2D_CreaSimetrico(c);
    Cnt2D_AnyadeCopias(c, espejo);
    Cnt2D_Libera(espejo);
}

// Plates t thick and ancho wide, centred across, from base to base + t and
// from -base - t to -base.
void anyade_platabandas(double t, double ancho, double base, Cnt2D *c)
{
    ASERTO_TEXTO(t > 0., "espesor_platabandas > 0.");
    ASERTO_TEXTO(ancho > 0., "ancho_platabandas > 0.");
    // base is measured from the middle of the depth, so the outline must be centred in height as
    // well, though only the width is checked here.
    ASERTO_TEXTO(base > .000001, "coord_vertical_base_platabandas > .000001");
    double xmin, xmax;
    limites(c, &xmin, &xmax, NULL, NULL);
    ASERTO_TEXTO(std::fabs(xmin + xmax) < .00001, "fabs(x1 + x2) < .00001");
    for (int lado = 0; lado < 2; lado++) {
        Cnt2D *p = contperf_pletina(t, ancho);
        ASERTO_TEXTO(Cnt2D_GetNumPoligonos(p) == 1, "Cnt2D_GetNumPoligonos(cntPlatabanda) == 1");
        double px0, px1, py0, py1;
        limites(p, &px0, &px1, &py0, &py1);
        // The plate is moved from wherever contperf_pletina put it: its own middle goes to x = 0
        // and its lower edge to the wanted height. With t = 0.01 and base = 0.10 the plates cover
        // 0.10 to 0.11 and -0.11 to -0.10.
        Cnt2D_Traslada(p, -(px0 + px1) / 2, (lado == 0 ? base : -base - t) - py0);
        Cnt2D_AnyadeCopias(c, p);
        Cnt2D_Libera(p);
    }
}

// The angle (corner at the origin, legs along the positive axes) and a copy
// turned by a half turn and moved so that the two close a rectangle with
// the gap across.
void angular_en_cajon(Cnt2D *c, double gap, double e)
{
    double xmin, xmax, ymin, ymax;
    limites(c, &xmin, &xmax, &ymin, &ymax);
    Cnt2D *copia = Cnt2D_CreaOpuesto(c);
    // The half turn takes the angle to the negative quadrant, from -w to 0 and -h to 0. With w = h
    // = 0.100, e = 0.005 and no gap, the move brings it to 0.005 to 0.105 both ways, and the pair
    // measures 0.105 by 0.105. The extra e leaves room for the other angle's leg. An outline
    // already centred would end up in the wrong place, so this runs before Cnt2D_Centra.
    Cnt2D_Traslada(copia, gap + (xmax - xmin) + e, (ymax - ymin) + e);
    Cnt2D_AnyadeCopias(c, copia);
    Cnt2D_Libera(copia);
}

// The centred angle moved by ((gap + w)/2, h/2) and a copy turned by a half
// turn about the origin: the two meet at the centre, the gap across.
void cruz(Cnt2D *c, double gap)
{
    ASERTO_TEXTO(gap >= 0., "separacion_perfiles >= 0.");
    ASERTO_TEXTO(Cnt2D_GetNumPoligonos(c) == 1, "Cnt2D_GetNumPoligonos(contorno) == 1");
    double xmin, xmax, ymin, ymax;
    limites(c, &xmin, &xmax, &ymin, &ymax);
    ASERTO_TEXTO(std::fabs(xmin + xmax) < .00001, "fabs(xmin + xmax) < .00001");
    ASERTO_TEXTO(std::fabs(ymin + ymax) < .00001, "fabs(ymin + ymax) < .00001");
    // For a 0.10 by 0.10 angle and a gap of 0.01 the move is (0.055, 0.05): the angle covers 0.005
    // to 0.105 across and 0 to 0.10 up. Its turned copy covers the opposite quadrant, so the gap
    // opens across and not in height.
    Cnt2D_Traslada(c, (gap + xmax - xmin) / 2, (ymax - ymin) / 2);
    Cnt2D *copia = Cnt2D_CreaOpuesto(c);
    Cnt2D_AnyadeCopias(c, copia);
    Cnt2D_Libera(copia);
}

// The outline in the member's own axes, centred.
Cnt2D *construye(const miembro_metalico_t *pieza, const array_t *series, double L, double x, int n)
{
    const uint16_t tp = pieza->perfil->tipo_perfil, tm = pieza->tipo_pieza;
    auto v = [&](int k) { return pzmetopr_dato_real(pieza, series, k); };
    // Evaluated on call and not beforehand, because single and welded members have no separation
    // record and would trip the assertion. The value depends on the position along the member.
    auto sep = [&] {
        ASERTO_PUNTERO(pieza->separacion);
        return pieza->separacion != NULL ? separvar_separacion_en_posicion(pieza, L, x) : 0.0;
    };
    if (tp == DEFPERF_REDONDO_MACIZO_GENERICO || tp == DEFPERF_RECTANGULO_MACIZO_GENERICO ||
        tp == DEFPERF_PERFIL_GENERICO) {
        // The empty outline keeps the callers working, since they test the number of polygons
        // before placing it.
        ERROR_INTERNO();
        return Cnt2D_Crea();
    }
    Cnt2D *c = NULL;
    if (tp == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE) {
        c = contperf_doble_te_canto_interior(cantovar_canto_en_posicion(pieza, L, x), v(DATPERF_ANCHO_ALA),
                                             v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA));
    } else if (tp == DEFPERF_DOBLETE_LAMINADA && tm == PIEZAMET_MEDIO_PERFIL_EN_T) {
        // Half the depth with the whole flange: an I 0.30 deep gives a T of 0.15.
        c = contperf_te(v(DATPERF_CANTO) / 2, v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA));
    } else {
        // The data array is made for this one call and destroyed once the outline exists.
        array_t *datos = descperf_datos(pieza->perfil, series);
        c = puntperf_contorno_perfil(tp, datos, n, CIERTO);
        arr_Destruir(datos);
    }
    // Set for the formed angles, stiffened or not. It selects the half-turn box below and the side
    // to which the pair in a T is moved.
    const bool angular_conformado = tp == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || tp == DEFPERF_ANGULAR_CONFORMADO ||
                                    tp == DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO ||
                                    tp == DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO;
    // the arrangements that start from the outline as built (corner or
    // lower-left at the origin)
    if (tm == PIEZAMET_SIMPLE_CON_CARTELAS) {
        double ct = 0, cb = 0;
        // Haunch depths above and below at this position; either may be zero, and then that side
        // adds no polygon.
        cartela_cantos_en_punto(pieza, series, L, x, &ct, &cb, NULL);
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), e = v(DATPERF_ESPESOR_ALMA),
                     e1 = v(DATPERF_ESPESOR_ALA);
        if (ct > 1e-6) {
            Cnt2D *t = contperf_te(ct, b, e, e1);
            ASERTO_TEXTO(Cnt2D_GetNumPoligonos(t) == 1, "Cnt2D_GetNumPoligonos(cntCartela) == 1");
            // Turning about (b/2, 0) keeps the T between 0 and b across while it goes from 0..ct
            // to -ct..0. Moving it up by h + ct seats it on the I: with h = 0.30 and ct = 0.10 it
            // covers 0.30 to 0.40.
            Cnt2D_Gira(t, b / 2, 0.0, M_PI);
            Cnt2D_Traslada(t, 0.0, h + ct);
            Cnt2D_AnyadeCopias(c, t);
            Cnt2D_Libera(t);
        }
        if (cb > 1e-6) {
            Cnt2D *t = contperf_te(cb, b, e, e1);
            ASERTO_TEXTO(Cnt2D_GetNumPoligonos(t) == 1, "Cnt2D_GetNumPoligonos(cntCartela) == 1");
            // The lower haunch needs no turn: it hangs from the bottom of the I, from -cb to 0.
            Cnt2D_Traslada(t, 0.0, -cb);
            Cnt2D_AnyadeCopias(c, t);
            Cnt2D_Libera(t);
        }
        // Centred after the haunches are in, so the origin is the middle of the whole depth. With
        // h = 0.30, ct = 0.10 and cb = 0.20, the range -0.20 to 0.40 becomes -0.30 to 0.30. That
        // middle is also what zg is measured from.
        Cnt2D_Centra(c);
        return c;
    }
    if (tm == PIEZAMET_SIMPLE_CON_LOSA_HORMIGON) {
        ASERTO_PUNTERO(pieza->losa);
        if (pieza->losa != NULL) {
            const losahorm_t *l = pieza->losa;
            Cnt2D *losa = contperf_rectangulo(l->espesor, l->ancho);
            ASERTO_TEXTO(Cnt2D_GetNumPoligonos(losa) == 1, "Cnt2D_GetNumPoligonos(cntLosa) == 1");
            // Puts the slab's middle over the flange's: a flange of 0.20 and a slab of 1.00 give a
            // shift of -0.40, so the slab runs from -0.40 to 0.60. Its underside lies
            // distancia_al_perfil above the top of the I.
            Cnt2D_Traslada(losa, (v(DATPERF_ANCHO_ALA) - l->ancho) / 2, v(DATPERF_CANTO) + l->distancia_al_perfil);
            Cnt2D_AnyadeCopias(c, losa);
            Cnt2D_Libera(losa);
            ASERTO_TEXTO(Cnt2D_GetNumPoligonos(c) == 2, "Cnt2D_GetNumPoligonos(contorno) == 2");
        }
        Cnt2D_Centra(c);
        return c;
    }
    // Handled before the centring because the construction needs the corner at the origin. Other
    // profiles of types 3 and 6 go on to duplica. The welded box passes 0 and does not ask for a
    // separation.
    if (angular_conformado && (tm == PIEZAMET_DOBLE_EN_CAJON_SOLDADO || tm == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA)) {
        angular_en_cajon(c, tm == PIEZAMET_DOBLE_EN_CAJON_SOLDADO ? 0.0 : sep(), v(DATPERF_ESPESOR));
        Cnt2D_Centra(c);
        return c;
    }
    // From here on the outline is centred, as duplica and cruz require.
    Cnt2D_Centra(c);
    switch (tm) {
    case PIEZAMET_SIMPLE:
    case PIEZAMET_MEDIO_PERFIL_EN_T: break;
    case PIEZAMET_DOBLE_EN_CAJON_SOLDADO: duplica(c, 0.0, true); break;
    case PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA: {
        ASERTO_PUNTERO(pieza->platabanda);
        const double t = pieza->platabanda != NULL ? pieza->platabanda->espesor : 0.0;
        const double s = sep(), h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA);
        // The pair comes before the plates: plates already in the outline would enter the width
        // that duplica measures.
        duplica(c, s, true);
        if (t > 0.0) {
            // Here the plates lie outside the flanges and cover both channels and the gap, 2b + s
            // wide.
            if (tp == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO) anyade_platabandas(t, 2 * b + s, h / 2, c);
            else if (s > 0.0) anyade_platabandas(t, s, h / 2 - t, c);
        }
        break;
    }
    case PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS:
    case PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA: duplica(c, sep(), true); break;
    case PIEZAMET_DOBLE_EN_I_SOLDADO: duplica(c, 0.0, false); break;
    case PIEZAMET_DOBLE_EN_I_CON_PRESILLAS:
    case PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA: duplica(c, sep(), false); break;
    // A formed angle has its upright leg on the left, so moving it right brings the two upright
    // legs together at the axis. The rolled angles are moved left instead.
    case PIEZAMET_DOBLE_EN_T_SOLDADO: duplica(c, 0.0, !angular_conformado); break;
    case PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA: duplica(c, sep(), !angular_conformado); break;
    // Moved left, unlike in the T, the angles keep their upright legs on the outside and form the
    // sides of the U.
    case PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA: duplica(c, sep(), true); break;
    case PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA: cruz(c, sep()); break;
    default: ERROR_INTERNO(); break;
    }
    Cnt2D_Centra(c);
    return c;
}

}  // namespace

/* ---------------------------------------------------------------- outlines */

Cnt2D *pzmetdib_contorno(const miembro_metalico_t *pieza, const array_t *series_perfiles, BOOL traspuesta,
                         const double *longitud_pieza, double posicion, int num_puntos_arco,
                         BOOL orientacion_directa)
{
    ASERTO_PUNTERO(pieza);
    // A missing member or profile gives an empty outline instead of NULL, so callers can count its
    // polygons and free it as usual.
    if (pieza == NULL) return Cnt2D_Crea();
    ASERTO_PUNTERO(pieza->perfil);
    if (pieza->perfil == NULL) return Cnt2D_Crea();
    ASERTO(pzmetstr_verifica_pieza(pieza));
    const double L = pzmetcal_longitud(longitud_pieza, posicion);
    // pzmetcal_longitud returns just the length, so the position that goes with the default 10 m,
    // the start, has to be chosen here as well.
    Cnt2D *c = construye(pieza, series_perfiles, L, longitud_pieza != NULL ? posicion : 0.0, num_puntos_arco);
    // The quarter turn comes before the mirror image. The other way round, the reflection would
    // act across a different axis of the section and change the result for unsymmetrical profiles.
    if (traspuesta) Cnt2D_Gira(c, 0.0, 0.0, M_PI / 2);
    if (!orientacion_directa) {
        // A reflection reverses the sense in which the vertices run. It gives a new outline, so
        // the old one is released before c is replaced.
        Cnt2D *espejo = Cnt2D_CreaSimetrico(c);
        Cnt2D_Libera(c);
        c = espejo;
    }
    return c;
}

Cnt2D *pzmetdib_contorno_situado(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                 const double *longitud_pieza, double posicion, double factor_escala, double angulo,
                                 BOOL traspuesta, double x, double y, double cx, double cy, int num_puntos_arco,
                                 BOOL orientacion_directa)
{
    ASERTO_TEXTO(factor_escala > 0, "factor_escala > 0");
    Cnt2D *c = pzmetdib_contorno(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, num_puntos_arco,
                                 orientacion_directa);
    // An empty outline or a scale that is not positive skips the placing, and the outline comes
    // back centred at the origin at its natural size.
    if (Cnt2D_GetNumPoligonos(c) > 0 && factor_escala > 0)
        Cnt2D_Coloca(c, factor_escala, angulo, x, y, cx, cy, orientacion_directa ? 1 : 0);
    return c;
}

Cnt2D *pzmetdib_contorno_en_centro_de_gravedad(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                               const double *longitud_pieza, double posicion, double factor_escala,
                                               double angulo, BOOL traspuesta, double x, double y,
                                               int num_puntos_arco)
{
    double gx = x, gy = y;
    // Converts the wanted centroid (x, y) into the middle of width and depth, which is where the
    // outline has its origin. The same traspuesta goes to both calls so that offset and outline
    // share the same axes.
    pzmetcal_centro_geometrico(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, x, y, &gx, &gy);
    ASERTO_TEXTO(factor_escala > 0, "factor_escala > 0");
    Cnt2D *c = pzmetdib_contorno(pieza, series_perfiles, traspuesta, longitud_pieza, posicion, num_puntos_arco, CIERTO);
    if (Cnt2D_GetNumPoligonos(c) > 0 && factor_escala > 0) Cnt2D_Coloca(c, factor_escala, angulo, gx, gy, x, y, 1);
    return c;
}

/* ---------------------------------------------------------------- extents */

void pzmetdib_extension(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                        const double *longitud_pieza, double posicion, double factor_escala, double angulo,
                        BOOL traspuesta, double x, double y, double *xmin, double *xmax, double *ymin, double *ymax)
{
    // Measured on the placed outline, so the limits include scale, angle and position. For a
    // turned section they are the upright rectangle around it, not its width and depth.
    Cnt2D *c = pzmetdib_contorno_situado(pieza, series_perfiles, longitud_pieza, posicion, factor_escala, angulo,
                                         traspuesta, x, y, x, y, PZMETDIB_PUNTOS_ARCO, CIERTO);
    limites(c, xmin, xmax, ymin, ymax);
    Cnt2D_Libera(c);
}

void pzmetdib_extension_en_centro_de_gravedad(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                              const double *longitud_pieza, double posicion, double factor_escala,
                                              double angulo, BOOL traspuesta, double x, double y, double *xmin,
                                              double *xmax, double *ymin, double *ymax)
{
    // Same measurement with the centroid at (x, y); for an unsymmetrical section the limits are
    // therefore not evenly spread around that point.
    Cnt2D *c = pzmetdib_contorno_en_centro_de_gravedad(pieza, series_perfiles, longitud_pieza, posicion,
                                                       factor_escala, angulo, traspuesta, x, y, PZMETDIB_PUNTOS_ARCO);
    limites(c, xmin, xmax, ymin, ymax);
    Cnt2D_Libera(c);
}

/* ---------------------------------------------------------------- drawing */

static void dibuja_contorno(void *salida, const Cnt2D *c, Plg2D_dibuja_linea_t fdiblin, BOOL unir)
{
    // Parts that touch, such as the halves of a welded box, can share edges, and unir asks for
    // those to be drawn once. The tolerance applies to the placed outline, so it is in scaled
    // units. A single polygon takes the plain path.
    if (unir && Cnt2D_GetNumPoligonos(c) > 1) Cnt2D_DibujaSinRepetir(salida, c, .00001, fdiblin);
    else Cnt2D_Dibuja(salida, c, fdiblin);
}

void pzmetdib_dibuja(void *salida, const miembro_metalico_t *pieza, const array_t *series_perfiles,
                     const double *longitud_pieza, double posicion, double factor_escala, double angulo,
                     BOOL traspuesta, double x, double y, Plg2D_dibuja_linea_t fdiblin, BOOL unir)
{
    // (x, y) is passed both as the position and as the second point of the placing. The outline
    // belongs to this function and is freed once its lines have gone to fdiblin.
    Cnt2D *c = pzmetdib_contorno_situado(pieza, series_perfiles, longitud_pieza, posicion, factor_escala, angulo,
                                         traspuesta, x, y, x, y, PZMETDIB_PUNTOS_ARCO, CIERTO);
    dibuja_contorno(salida, c, fdiblin, unir);
    Cnt2D_Libera(c);
}

void pzmetdib_dibuja_en_centro_de_gravedad(void *salida, const miembro_metalico_t *pieza,
                                           const array_t *series_perfiles, const double *longitud_pieza,
                                           double posicion, double factor_escala, double angulo, BOOL traspuesta,
                                           double x, double y, Plg2D_dibuja_linea_t fdiblin, BOOL unir)
{
    // Uses the same outline as pzmetdib_extension_en_centro_de_gravedad, with the same number of
    // arc points, so for equal arguments the drawing matches the extents given there.
    Cnt2D *c = pzmetdib_contorno_en_centro_de_gravedad(pieza, series_perfiles, longitud_pieza, posicion,
                                                       factor_escala, angulo, traspuesta, x, y, PZMETDIB_PUNTOS_ARCO);
    dibuja_contorno(salida, c, fdiblin, unir);
    Cnt2D_Libera(c);
}
