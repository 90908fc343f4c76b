// puntperf.cpp - the outline builder of each profile type.
#define MODULO_FUENTE "puntperf (PERFIL2)"

#include "puntperf.h"

#include "contperf.h"
#include "defperf.h"
#include "veassert.h"

// Turns a profile type and its array of real dimensions into one outline contour by choosing the
// contperf builder for that type. The type picks a case, the case reads its dimensions by key
// through one small reader, and the builder's contour goes back to the caller. Rolled and welded
// variants of the same shape share a case. A type without a case raises the internal error, and a
// tiny rectangle then takes the place of the missing contour.
Cnt2D *puntperf_contorno_perfil(uint16_t tipo_perfil, const array_t *datos, int num_puntos_arco, BOOL orientacion)
{
    // Reads one dimension by its DATPERF key, for the type in hand. A case should ask just for
    // keys that its own type has, because the lookup depends on the type as well as on the key.
    auto v = [&](int k) { return defperf_valor_dato_real(tipo_perfil, datos, k); };
    const int n = num_puntos_arco;
    const BOOL o = orientacion;
    // Stays NULL when no case builds a contour, and the test at the end relies on that.
    Cnt2D *cnt = NULL;
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
    case DEFPERF_DOBLETE_ARMADA:
        cnt = contperf_doble_te(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA));
        break;
    // The cold-formed shapes also pass the bend radius and n, since their corners are arcs drawn
    // with points.
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
        cnt = contperf_c_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR), v(DATPERF_RADIO), n, o);
        break;
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        cnt = contperf_c_rigidizada_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR),
                                               v(DATPERF_ESPESOR), v(DATPERF_RADIO), n, o);
        break;
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
        cnt = contperf_zeta_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA_1), v(DATPERF_ANCHO_ALA_2), v(DATPERF_ESPESOR),
                                       v(DATPERF_RADIO), n, o);
        break;
    // The arguments are all plain doubles, so the compiler can't catch two swapped ones: both
    // flange widths go first, then both stiffeners, then thickness and radius.
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
        cnt = contperf_zeta_rigidizada_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA_1), v(DATPERF_ANCHO_ALA_2),
                                                  v(DATPERF_RIGIDIZADOR_1), v(DATPERF_RIGIDIZADOR_2), v(DATPERF_ESPESOR),
                                                  v(DATPERF_RADIO), n, o);
        break;
    // No orientation is passed here, unlike for the channels and zetas, so the caller's
    // orientacion has no effect on this shape.
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
        cnt = contperf_omega_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR),
                                        v(DATPERF_RADIO), n);
        break;
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
        cnt = contperf_rectangular_hueco_conformado(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL),
                                                    v(DATPERF_ESPESOR), v(DATPERF_RADIO), n);
        break;
    // Takes the orientation but no arc points, so num_puntos_arco doesn't change this outline.
    case DEFPERF_CANAL_LAMINADA:
    case DEFPERF_CANAL_ARMADA:
        cnt = contperf_u_laminada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA),
                                  o);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO:
        cnt = contperf_angulo_igual_laminado(v(DATPERF_LADO_ANGULAR), v(DATPERF_ESPESOR), o);
        break;
    case DEFPERF_PLETINA_LAMINADA: cnt = contperf_pletina(v(DATPERF_LADO), v(DATPERF_ESPESOR)); break;
    case DEFPERF_TE_LAMINADA:
    case DEFPERF_TE_ARMADA:
        cnt = contperf_te(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA));
        break;
    case DEFPERF_ANGULAR_LAMINADO:
        cnt = contperf_angulo_laminado(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_ESPESOR), o);
        break;
    case DEFPERF_CAJON_ARMADO:
        cnt = contperf_cajon(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_ESPESOR_VERTICAL),
                             v(DATPERF_ESPESOR_HORIZONTAL));
        break;
    // Here n is the number of points round the circle, so it sets how closely the polygon follows
    // the tube.
    case DEFPERF_TUBO_CIRCULAR_ARMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO:
        cnt = contperf_tubo(v(DATPERF_DIAMETRO_TUBO), v(DATPERF_ESPESOR), n);
        break;
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_REDONDO_MACIZO_GENERICO: cnt = contperf_circulo(v(DATPERF_DIAMETRO), n); break;
    case DEFPERF_CUADRADO_MACIZO_LAMINADO: cnt = contperf_cuadrado_macizo(v(DATPERF_LADO)); break;
    case DEFPERF_RECTANGULO_MACIZO_GENERICO:
        cnt = contperf_rectangulo(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL));
        break;
    // The side of the square tube is stored under DATPERF_LADO_ANGULAR, the key the equal angles
    // use, while the solid square uses DATPERF_LADO.
    case DEFPERF_TUBO_CUADRADO_CONFORMADO:
        cnt = contperf_cuadrado_hueco_conformado(v(DATPERF_LADO_ANGULAR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), n);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        cnt = contperf_angulo_igual_conformado(v(DATPERF_LADO_ANGULAR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), n, o);
        break;
    case DEFPERF_ANGULAR_CONFORMADO:
        cnt = contperf_angulo_conformado(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_ESPESOR),
                                         v(DATPERF_RADIO), n, o);
        break;
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO:
        cnt = contperf_omega_inclinada_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR),
                                                  v(DATPERF_ESPESOR), v(DATPERF_RADIO), v(DATPERF_INCLINACION), n);
        break;
    // The stiffener goes last, after the inclination, whereas the unstiffened inclined omega above
    // takes it third. Copying one call to the other would mix up the dimensions.
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO:
        cnt = contperf_omega_inclinada_rigidizada_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA_1), v(DATPERF_ANCHO_ALA_2),
                                                             v(DATPERF_ESPESOR), v(DATPERF_RADIO), v(DATPERF_INCLINACION),
                                                             v(DATPERF_RIGIDIZADOR), n);
        break;
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        cnt = contperf_c_rigidizada_alma_conformada(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR),
                                                    v(DATPERF_ESPESOR), v(DATPERF_RADIO), v(DATPERF_COTA_AI),
                                                    v(DATPERF_COTA_BI), v(DATPERF_COTA_HP), n, o);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        cnt = contperf_angulo_igual_rigidizado_conformado(v(DATPERF_LADO_ANGULAR), v(DATPERF_RIGIDIZADOR),
                                                          v(DATPERF_ESPESOR), v(DATPERF_RADIO), n, o);
        break;
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        cnt = contperf_angulo_rigidizado_conformado(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL),
                                                    v(DATPERF_RIGIDIZADOR_VERTICAL), v(DATPERF_RIGIDIZADOR_HORIZONTAL),
                                                    v(DATPERF_ESPESOR), v(DATPERF_RADIO), n, o);
        break;
    // The web thickness comes before the flanges, and each flange then gives its width followed by
    // its thickness: width 1 with the upper thickness, width 2 with the lower one.
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA:
        cnt = contperf_doble_te_asimetrica(v(DATPERF_CANTO), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ANCHO_ALA_1),
                                           v(DATPERF_ESPESOR_ALA_SUPERIOR), v(DATPERF_ANCHO_ALA_2),
                                           v(DATPERF_ESPESOR_ALA_INFERIOR));
        break;
    // Passes the total width where the inclined omegas pass DATPERF_INCLINACION, so the builder
    // works out the angle from the widths.
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO:
        cnt = contperf_omega_inclinada_angulo_calculado(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR),
                                                        v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_ESPESOR), v(DATPERF_RADIO), n);
        break;
    // A type with no case reports the error and leaves cnt NULL, so control still reaches the
    // fall-back below.
    default: ERROR_INTERNO(); break;
    }
    ASERTO_PUNTERO(cnt);
    // The fall-back is a rectangle of 0.001 by 0.001, so after an error the caller still has a
    // contour to draw and release in the usual way.
    return cnt != NULL ? cnt : contperf_rectangulo(0.001, 0.001);
}
