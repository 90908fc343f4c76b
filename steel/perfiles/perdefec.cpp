// perdefec.cpp - computed properties of the rolled profiles and the default
// profile of every type.
#define MODULO_FUENTE "perdefec (PERFIL2)"

#include "perdefec.h"

#include "creaperf.h"
#include "defperf.h"
#include "paramsec.h"
#include "veassert.h"

namespace {

// I, channel and T: (h, e, b, e1), the section library's argument order.
struct plano_t {
    // plano fills these by position, and all four are doubles, so a change of order would still
    // compile and would mix up depth, web thickness, flange width and flange thickness.
    double h, e, b, e1;
};

// Reads the four dimensions by their kind, so the callers need not know where each one sits in the
// array. The type must have all four kinds; it is used for the rolled I, channel and T, and not
// for the angles, whose data are legs and a thickness.
plano_t plano(uint16_t t, const array_t *d)
{
    return {defperf_valor_dato_real(t, d, DATPERF_CANTO), defperf_valor_dato_real(t, d, DATPERF_ESPESOR_ALMA),
            defperf_valor_dato_real(t, d, DATPERF_ANCHO_ALA), defperf_valor_dato_real(t, d, DATPERF_ESPESOR_ALA)};
}

// Seven properties, each a direct call to the section library. The section is symmetric about both
// axes, so its centroid is known beforehand and no centroid kind is handled: asking for one ends
// in the default branch.
double doblete(int k, const plano_t &p)
{
    switch (k) {
    case DATPERF_AREA: return paramsec_area_doble_te(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_Y: return paramsec_inercia_y_doble_te(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_Z: return paramsec_inercia_z_doble_te(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_TORSION: return paramsec_inercia_torsion_doble_te(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_ALABEO: return paramsec_modulo_alabeo_doble_te(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_RESISTENTE_Y: return paramsec_modulo_resistente_y_doble_te(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_RESISTENTE_Z: return paramsec_modulo_resistente_z_doble_te(p.h, p.e, p.b, p.e1);
    // The 1. returned after the internal error is positive, so it also satisfies the final
    // assertion of perdefec_valor_por_defecto.
    default: ERROR_INTERNO(); return 1.;
    }
}

// Adds to the seven common properties the two that the missing symmetry of a channel calls for:
// the centroid and the shear centre, both along the flanges. The section moduli come from the
// functions ending in _canal, the rest from those ending in _u.
double canal(int k, const plano_t &p)
{
    switch (k) {
    case DATPERF_AREA: return paramsec_area_u(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_Y: return paramsec_inercia_y_u(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_Z: return paramsec_inercia_z_u(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_TORSION: return paramsec_inercia_torsion_u(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_ALABEO: return paramsec_modulo_alabeo_u(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_RESISTENTE_Y: return paramsec_modulo_resistente_y_canal(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_RESISTENTE_Z: return paramsec_modulo_resistente_z_canal(p.h, p.e, p.b, p.e1);
    case DATPERF_CDG_Y: {
        // from the back of the web: the section library measures from the middle of the width
        const double cy = paramsec_coord_y_cdg_u(p.h, p.e, p.b, p.e1) + p.b / 2.;
        // The web pulls the centroid towards its side, so it must lie between the middle of the
        // web and half the flange width. Taking the plates of a 150 x 10 x 100 x 10 mm channel,
        // the web is 1500 mm2 at 5 mm and the flange outstands 1800 mm2 at 55 mm, which gives
        // 106500 / 3300 = 32.3 mm, between 5 and 50.
        ASERTO_TEXTO(cy > .5 * p.e, "valor > .5 * espesor_alma");
        ASERTO_TEXTO(cy < .5 * p.b, "valor < .5 * canto_ala");
        return cy;
    }
    case DATPERF_CENTRO_CORTANTE:
        // This is a distance between two points measured from the same origin, so the half width
        // added for the centroid would cancel out and is left out. The order of the subtraction
        // matters: the shear centre of a channel lies beyond the web, on the side away from the
        // centroid, and the caller asserts a positive result.
        return paramsec_coord_y_cdg_u(p.h, p.e, p.b, p.e1) - paramsec_coord_y_centro_cortante_u(p.h, p.e, p.b, p.e1);
    default: ERROR_INTERNO(); return 1.;
    }
}

// A T is symmetric about its web, so of the two centroid coordinates only the one along the depth
// has to be computed.
double te(int k, const plano_t &p)
{
    switch (k) {
    case DATPERF_AREA: return paramsec_area_te(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_Y: return paramsec_inercia_y_te(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_Z: return paramsec_inercia_z_te(p.h, p.e, p.b, p.e1);
    case DATPERF_INERCIA_TORSION: return paramsec_inercia_torsion_te(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_ALABEO: return paramsec_modulo_alabeo_te(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_RESISTENTE_Y: return paramsec_modulo_resistente_y_te(p.h, p.e, p.b, p.e1);
    case DATPERF_MODULO_RESISTENTE_Z: return paramsec_modulo_resistente_z_te(p.h, p.e, p.b, p.e1);
    case DATPERF_CDG_Z: {
        // from the outer face of the flange
        const double cz = paramsec_coord_z_cdg_te(p.h, p.e, p.b, p.e1) + p.h / 2.;
        // The flange pulls the centroid towards its face, so with a flange wider than the web is
        // thick it stays above mid-depth. For 150 x 10 x 100 x 10 mm the flange is 1000 mm2 at 5
        // mm and the web 1400 mm2 at 80 mm: 117000 / 2400 = 48.75 mm, between 5 and 75.
        ASERTO_TEXTO(cz > .5 * p.e1, "valor > .5 * espesor_ala");
        ASERTO_TEXTO(cz < .5 * p.h, "valor < .5 * canto");
        return cz;
    }
    default: ERROR_INTERNO(); return 1.;
    }
}

// Angles: (bv, e, bh, e), the vertical leg first.
double angular(int k, double bv, double bh, double e)
{
    // The library takes one thickness per leg, so the single thickness of the angle is passed
    // twice. This is the only section here with principal inertias: its axes parallel to the legs
    // are not principal axes, so the largest and smallest inertias differ from those about y and
    // z.
    switch (k) {
    case DATPERF_AREA: return paramsec_area_angulo(bv, e, bh, e);
    case DATPERF_INERCIA_Y: return paramsec_inercia_y_angulo(bv, e, bh, e);
    case DATPERF_INERCIA_Z: return paramsec_inercia_z_angulo(bv, e, bh, e);
    case DATPERF_INERCIA_TORSION: return paramsec_inercia_torsion_angulo(bv, e, bh, e);
    case DATPERF_MODULO_ALABEO: return paramsec_modulo_alabeo_angulo(bv, e, bh, e);
    case DATPERF_MODULO_RESISTENTE_Y: return paramsec_modulo_resistente_y_angular(bv, e, bh, e);
    case DATPERF_MODULO_RESISTENTE_Z: return paramsec_modulo_resistente_z_angular(bv, e, bh, e);
    case DATPERF_INERCIA_MAX: return paramsec_inercia_principal_max_angulo(bv, e, bh, e);
    case DATPERF_INERCIA_MIN: return paramsec_inercia_principal_min_angulo(bv, e, bh, e);
    // The coordinate is subtracted here and added in the z case below, because the library's y
    // axis points towards the back of the vertical leg while its z axis points away from the
    // horizontal one. Using the same sign in both would place the centroid in the wrong half of
    // the leg, and the assertions would fail.
    case DATPERF_CDG_Y: {
        // from the back of the vertical leg
        const double cy = bh / 2. - paramsec_coord_y_cdg_angulo(bv, e, bh, e);
        ASERTO_TEXTO(cy > .5 * e, "valor > .5 * espesor");
        ASERTO_TEXTO(cy < .5 * bh, "valor < .5 * canto_horizontal");
        return cy;
    }
    case DATPERF_CDG_Z: {
        // from the underside of the horizontal leg
        const double cz = paramsec_coord_z_cdg_angulo(bv, e, bh, e) + bv / 2.;
        // For legs of 150 mm and thickness 10 mm, one leg is 1500 mm2 at 5 mm and the rest of the
        // other 1400 mm2 at 80 mm: 119500 / 2900 = 41.2 mm, between 5 and 75. Equal legs give the
        // same distance for y and z.
        ASERTO_TEXTO(cz > .5 * e, "valor > .5 * espesor");
        ASERTO_TEXTO(cz < .5 * bv, "valor < .5 * canto_vertical");
        return cz;
    }
    default: ERROR_INTERNO(); return 1.;
    }
}

}  // namespace

// Picks the section family by type and lets it choose the formula by kind. Only dimensions are
// read from datos, never another computed property, so the properties can be asked for in any
// order and datos need not have them filled in.
double perdefec_valor_por_defecto(uint16_t tipo_perfil, int tipo_dato, const array_t *datos)
{
    // The families handle only the kinds that suit their shape, so a pair that does not admit a
    // default would end in one of the internal errors below.
    ASERTO(defperf_admite_valor_real_por_defecto(tipo_perfil, tipo_dato));
    double valor = 1.;
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA: valor = doblete(tipo_dato, plano(tipo_perfil, datos)); break;
    case DEFPERF_CANAL_LAMINADA: valor = canal(tipo_dato, plano(tipo_perfil, datos)); break;
    case DEFPERF_TE_LAMINADA: valor = te(tipo_dato, plano(tipo_perfil, datos)); break;
    case DEFPERF_ANGULAR_LAMINADO:
        valor = angular(tipo_dato, defperf_valor_dato_real(tipo_perfil, datos, DATPERF_CANTO_VERTICAL),
                        defperf_valor_dato_real(tipo_perfil, datos, DATPERF_ANCHO_HORIZONTAL),
                        defperf_valor_dato_real(tipo_perfil, datos, DATPERF_ESPESOR));
        break;
    // This type stores a single side, which stands for both legs, so the formulas of the general
    // angle serve it unchanged.
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO: {
        const double h = defperf_valor_dato_real(tipo_perfil, datos, DATPERF_LADO_ANGULAR);
        valor = angular(tipo_dato, h, h, defperf_valor_dato_real(tipo_perfil, datos, DATPERF_ESPESOR));
        break;
    }
    default: ERROR_INTERNO(); break;
    }
    // This covers every kind, the centroid and shear centre distances included, so they must be
    // measured in the direction that makes them positive.
    ASERTO(valor > 0.);
    return valor;
}

// Each case gives the nominal dimensions of one type to its creation function, which receives both
// output arrays; the properties left open are filled in at the end. A new profile type needs its
// own case here, or it ends in the internal error.
void perdefec_perfil_por_defecto(uint16_t tipo_perfil, array_t **datos, array_t **def_defecto)
{
    // Lengths are handed over in metres: 150 * mm is 0.15.
    const double mm = 0.001;
    array_t **d = datos, **f = def_defecto;
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
        // The NULLs take the place of the properties that are left to be computed: seven here, as
        // many as doblete handles. The channel passes nine and the T eight, matching canal and te
        // in the same way, so a property added to a family has to be followed through to these
        // calls.
        creaperf_crea_doblete_laminada(150 * mm, 10 * mm, 100 * mm, 10 * mm, NULL, NULL, NULL, NULL, NULL, NULL, NULL, d, f);
        break;
    case DEFPERF_CANAL_LAMINADA:
        creaperf_crea_canal_laminada(150 * mm, 10 * mm, 100 * mm, 10 * mm, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                     NULL, d, f);
        break;
    // The built-up types take dimensions only, with no places for given properties, unlike the
    // rolled ones around them.
    case DEFPERF_DOBLETE_ARMADA: creaperf_crea_doblete_armada(150 * mm, 10 * mm, 100 * mm, 10 * mm, d, f); break;
    case DEFPERF_TE_LAMINADA:
        creaperf_crea_te_laminada(150 * mm, 10 * mm, 100 * mm, 10 * mm, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, d, f);
        break;
    case DEFPERF_TE_ARMADA: creaperf_crea_te_armada(150 * mm, 10 * mm, 100 * mm, 10 * mm, d, f); break;
    case DEFPERF_CANAL_ARMADA: creaperf_crea_canal_armada(300 * mm, 10 * mm, 100 * mm, 10 * mm, d, f); break;
    case DEFPERF_CANAL_SIMPLE_CONFORMADO: creaperf_crea_canal_simple_conformado(100 * mm, 50 * mm, 6 * mm, 6 * mm, d, f); break;
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        creaperf_crea_canal_rigidizado_conformado(100 * mm, 50 * mm, 20 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
        creaperf_crea_omega_simple_conformado(100 * mm, 50 * mm, 20 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
        creaperf_crea_zeta_simple_conformado(100 * mm, 50 * mm, 50 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
        creaperf_crea_zeta_rigidizada_conformado(100 * mm, 50 * mm, 50 * mm, 20 * mm, 20 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
        creaperf_crea_tubo_rectangular_conformado(100 * mm, 100 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_ANGULAR_CONFORMADO: creaperf_crea_angular_conformado(100 * mm, 100 * mm, 6 * mm, 6 * mm, d, f); break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO:
        creaperf_crea_angular_simetrico_laminado(150 * mm, 10 * mm, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, d, f);
        break;
    case DEFPERF_PLETINA_LAMINADA: creaperf_crea_pletina_laminada(100 * mm, 20 * mm, d, f); break;
    case DEFPERF_ANGULAR_LAMINADO:
        // The two legs are equal only as a starting value; the type keeps them as separate
        // dimensions. The eleven NULLs correspond to the eleven kinds that angular handles.
        creaperf_crea_angular_laminado(150 * mm, 150 * mm, 10 * mm, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                       NULL, NULL, d, f);
        break;
    case DEFPERF_CAJON_ARMADO: creaperf_crea_cajon_armado(150 * mm, 100 * mm, 10 * mm, 10 * mm, d, f); break;
    case DEFPERF_TUBO_CIRCULAR_ARMADO: creaperf_crea_tubo_circular_armado(150 * mm, 10 * mm, d, f); break;
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO: creaperf_crea_tubo_circular_conformado(100 * mm, 5 * mm, d, f); break;
    case DEFPERF_REDONDO_MACIZO_LAMINADO: creaperf_crea_redondo_macizo_laminado(150 * mm, d, f); break;
    case DEFPERF_REDONDO_MACIZO_GENERICO: creaperf_crea_redondo_macizo_generico(150 * mm, d, f); break;
    case DEFPERF_CUADRADO_MACIZO_LAMINADO: creaperf_crea_cuadrado_macizo_laminado(150 * mm, d, f); break;
    case DEFPERF_RECTANGULO_MACIZO_GENERICO: creaperf_crea_rectangulo_macizo_generico(150 * mm, 50 * mm, d, f); break;
    case DEFPERF_TUBO_CUADRADO_CONFORMADO: creaperf_crea_tubo_cuadrado_conformado(150 * mm, 6 * mm, 6 * mm, d, f); break;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        creaperf_crea_angular_simetrico_conformado(100 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO:
        creaperf_crea_omega_inclinada_simple_conformado(100 * mm, 50 * mm, 30 * mm, 6 * mm, 6 * mm, 70., d, f);
        break;
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO:
        creaperf_crea_omega_inclinada_rigidizada_conformado(100 * mm, 50 * mm, 50 * mm, 50 * mm, 6 * mm, 6 * mm, 76., d, f);
        break;
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        creaperf_crea_canal_tecnosteel_conformado(150 * mm, 50 * mm, 30 * mm, 5 * mm, 5 * mm, 26 * mm, 40 * mm, 50 * mm, d,
                                                  f);
        break;
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE:
        creaperf_crea_doblete_canto_interior_variable(10 * mm, 150 * mm, 10 * mm, d, f);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        creaperf_crea_angular_simetrico_rigidizado_conformado(100 * mm, 20 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        creaperf_crea_angular_rigidizado_conformado(100 * mm, 100 * mm, 20 * mm, 20 * mm, 6 * mm, 6 * mm, d, f);
        break;
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA:
        creaperf_crea_doblete_asimetrica_armada(150 * mm, 10 * mm, 50 * mm, 20 * mm, 100 * mm, 10 * mm, d, f);
        break;
    case DEFPERF_PERFIL_GENERICO:
        // This type has no dimensions to start from, so the section values are given directly. The
        // factors 1e-4 and 1e-8 turn cm2 into m2 and cm4 into m4: 100e-4 is 0.01 and 10000e-8 is
        // 0.0001.
        creaperf_crea_perfil_generico(100e-4, 10000e-8, 10000e-8, 1000e-8, d, f);
        break;
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO:
        creaperf_crea_omega_ancho_total_conformado(100 * mm, 50 * mm, 30 * mm, 150 * mm, 5 * mm, 5 * mm, d, f);
        break;
    default:
        ERROR_INTERNO();
        // An unknown type still leaves the caller with arrays set up, those of a flat bar. The
        // return is needed because the completion below would treat them as being of tipo_perfil,
        // which they are not.
        creaperf_inicia_datos(DEFPERF_PLETINA_LAMINADA, d, f);
        return;
    }
    // This has to come after the switch, since it works on the arrays created there, and it is
    // given the arrays themselves rather than their addresses.
    creaperf_completa_valores_por_defecto(tipo_perfil, *datos, *def_defecto);
}
