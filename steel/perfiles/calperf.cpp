// calperf.cpp - the section properties of each profile type.
#define MODULO_FUENTE "calperf (PERFIL2)"

#include "calperf.h"

#include <algorithm>
#include <cmath>

#include "calconf.h"
#include "calsec.h"
#include "creaconf.h"
#include "defperf.h"
#include "paramsec.h"
#include "veassert.h"

namespace {

// Used just for the shear area of solid round bars in calperf_inercias; the other circular
// formulas are paramsec's.
const double PI = 3.141592653589793;

// Binds a profile type to its data array, so that the cases below can write v(KEY) or v.cota(KEY)
// without repeating either. It only borrows datos, which must outlive it. The two readers are not
// interchangeable: a datum read through cota in one of the public functions is read through cota
// in the other as well, and a new type should keep that agreement.
struct lector_t {
    uint16_t tipo;
    const array_t *datos;
    double operator()(int k) const { return defperf_valor_dato_real(tipo, datos, k); }
    double cota(int k) const { return defperf_cota_dato_real(tipo, datos, k); }   // with the range checks
};

// Makes every output of the two public functions optional: a caller passes NULL for a result it
// does not want.
void pon(double *p, double v)
{
    if (p != NULL) *p = v;
}

}  // namespace

// Gives the area, the size of the enclosing box (ancho along y, canto along z) and the offset of
// the centroid from the centre of that box. The case for the type fills five locals, which are
// copied out at the end. Rolled shapes that carry an area datum use it as stored; flat bars, solid
// bars, round tubes and welded shapes go through paramsec, and the other cold-formed shapes
// through calconf. The choice of case must match the one in calperf_inercias, since both describe
// the same section.
void calperf_area_y_cdg(uint16_t tipo_perfil, const array_t *datos, double *area, double *desp_y_cdg,
                        double *desp_z_cdg, double *ancho, double *canto)
{
    const lector_t v{tipo_perfil, datos};
    // The zeros are results too: a case that sets no dy or dz means the centroid lies at mid-width
    // or mid-depth. Doubly symmetric shapes leave both at zero, channels leave dz and omegas leave
    // dy.
    double A = 0, dy = 0, dz = 0, b = 0, h = 0;
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
        A = v(DATPERF_AREA), b = v(DATPERF_ANCHO_ALA), h = v(DATPERF_CANTO);
        break;
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
        b = v(DATPERF_ANCHO_ALA), h = v(DATPERF_CANTO);
        // The calconf outputs are positional: area, Iy, Iz, It, then the offsets, and the two
        // shear areas last. Here only the area and dy are taken; calperf_inercias calls the same
        // function with the complementary slots filled. A NULL moved by one place would still
        // compile and deliver another magnitude.
        calconf_CSC(h, b, v(DATPERF_ESPESOR), v(DATPERF_RADIO), &A, NULL, NULL, NULL, &dy, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        b = v(DATPERF_ANCHO_ALA), h = v(DATPERF_CANTO);
        calconf_CRC(h, b, v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), &A, NULL, NULL, NULL, &dy, NULL,
                    NULL, NULL, NULL);
        break;
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO: {
        // Both zetas share the box and the offset correction below; only the calconf call differs,
        // the stiffened one adding its two lips.
        h = v.cota(DATPERF_CANTO);
        const double b1 = v.cota(DATPERF_ANCHO_ALA_1), b2 = v.cota(DATPERF_ANCHO_ALA_2), e = v.cota(DATPERF_ESPESOR),
                     r = v.cota(DATPERF_RADIO);
        double yg = 0;
        if (tipo_perfil == DEFPERF_ZETA_SIMPLE_CONFORMADO)
            calconf_ZSC(h, b1, b2, e, r, &A, NULL, NULL, NULL, NULL, &yg, &dz, NULL, NULL, NULL, NULL, NULL);
        else
            calconf_ZRC(h, b1, b2, v.cota(DATPERF_RIGIDIZADOR_1), v.cota(DATPERF_RIGIDIZADOR_2), e, r, &A, NULL, NULL,
                        NULL, NULL, &yg, &dz, NULL, NULL, NULL, NULL, NULL);
        // the midline of the web is on y = 0: the box runs from -(b2 - e/2) to b1 - e/2
        b = b1 + b2 - e;
        // calconf gives yg from the web's midline, while the result is wanted from the centre of
        // the box, which lies at (b1 - b2)/2. With b1 = 60, b2 = 50 and e = 2 the box runs from
        // -49 to 59, so its width is 108 and its centre is at 5; yg = 5 would give dy = 0. With
        // equal flanges the correction vanishes.
        dy = yg - (b1 - b2) / 2.;
        break;
    }
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO: {
        h = v.cota(DATPERF_CANTO);
        const double bb = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR), e = v(DATPERF_ESPESOR);
        calconf_OSC(h, bb, a, e, v(DATPERF_RADIO), &A, NULL, NULL, NULL, &dz, NULL, NULL, NULL, NULL);
        // The top width and each outer flange both include the thickness of the web they meet, so
        // e is deducted once per side: bb = 50, a = 20 and e = 2 give 50 + 40 - 4 = 86.
        b = bb + 2. * a - 2. * e;
        break;
    }
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
        h = v.cota(DATPERF_CANTO_VERTICAL), b = v.cota(DATPERF_ANCHO_HORIZONTAL);
        calconf_CC(h, b, v.cota(DATPERF_ESPESOR), v.cota(DATPERF_RADIO), &A, NULL, NULL, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_CANAL_LAMINADA:
        A = v(DATPERF_AREA), b = v(DATPERF_ANCHO_ALA), h = v(DATPERF_CANTO);
        // The datum is a distance from one edge of the box; subtracting half the width turns it
        // into an offset from the centre. With b = 50 and a datum of 15, dy = -10.
        dy = v(DATPERF_CDG_Y) - b / 2.;
        break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO: {
        A = v(DATPERF_AREA), b = h = v(DATPERF_LADO_ANGULAR);
        // Equal legs need a single centroid distance, used for both axes with opposite signs. With
        // h = 100 and cy = 28, dy = 22 and dz = -22. Changing one sign alone would move the
        // centroid to another quadrant of the box.
        const double cy = v(DATPERF_CDG_Y);
        dy = h / 2. - cy;
        dz = cy - h / 2.;
        break;
    }
    case DEFPERF_PLETINA_LAMINADA:
        // The flat bar stands on edge: its side is the depth and its thickness the width.
        // calperf_inercias assigns them the same way, and swapping them in one place only would
        // exchange Iy and Iz relative to this box.
        h = v(DATPERF_LADO), b = v(DATPERF_ESPESOR);
        A = paramsec_area_rectangulo(h, b);
        break;
    case DEFPERF_DOBLETE_ARMADA:
        h = v.cota(DATPERF_CANTO), b = v.cota(DATPERF_ANCHO_ALA);
        A = paramsec_area_doble_te(h, v.cota(DATPERF_ESPESOR_ALMA), b, v.cota(DATPERF_ESPESOR_ALA));
        break;
    case DEFPERF_TE_LAMINADA:
        A = v(DATPERF_AREA), b = v(DATPERF_ANCHO_ALA), h = v(DATPERF_CANTO);
        // Same conversion as for the rolled channel, but along z: h = 100 and a datum of 73 give
        // dz = 23.
        dz = v(DATPERF_CDG_Z) - h / 2.;
        break;
    case DEFPERF_ANGULAR_LAMINADO:
        A = v(DATPERF_AREA), b = v(DATPERF_ANCHO_HORIZONTAL), h = v(DATPERF_CANTO_VERTICAL);
        // As in the equal angle, y is subtracted the other way round from z, here with a datum for
        // each axis. With b = 60 and a distance of 15, dy = 15; with h = 100 and a distance of 33,
        // dz = -17.
        dy = b / 2. - v(DATPERF_CDG_Y);
        dz = v(DATPERF_CDG_Z) - h / 2.;
        break;
    case DEFPERF_CAJON_ARMADO:
        h = v.cota(DATPERF_CANTO_VERTICAL), b = v.cota(DATPERF_ANCHO_HORIZONTAL);
        A = paramsec_area_cajon(h, v.cota(DATPERF_ESPESOR_VERTICAL), b, v.cota(DATPERF_ESPESOR_HORIZONTAL));
        break;
    case DEFPERF_TUBO_CIRCULAR_ARMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO:
        // The diameter is the side of the box in both directions; the centroid is at its centre,
        // so the offsets stay at zero.
        b = h = v(DATPERF_DIAMETRO_TUBO);
        A = paramsec_area_tubo(h, v(DATPERF_ESPESOR));
        break;
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_REDONDO_MACIZO_GENERICO:
        b = h = v(DATPERF_DIAMETRO);
        A = paramsec_area_circulo(h);
        break;
    case DEFPERF_CUADRADO_MACIZO_LAMINADO:
        b = h = v(DATPERF_LADO);
        A = paramsec_area_rectangulo(h, h);
        break;
    case DEFPERF_RECTANGULO_MACIZO_GENERICO:
        h = v(DATPERF_CANTO_VERTICAL), b = v(DATPERF_ANCHO_HORIZONTAL);
        A = paramsec_area_rectangulo(h, b);
        break;
    case DEFPERF_TUBO_CUADRADO_CONFORMADO:
        // The side of a square tube is stored under the same key as the leg of an equal angle, not
        // under DATPERF_LADO as for the solid square.
        b = h = v.cota(DATPERF_LADO_ANGULAR);
        calconf_CDC(h, v.cota(DATPERF_ESPESOR), v.cota(DATPERF_RADIO), &A, NULL, NULL, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        b = h = v.cota(DATPERF_LADO_ANGULAR);
        // The equal-leg functions have a shorter output list than calconf_LC: one inertia and one
        // shear area serve both axes. Here dy and dz are therefore the fifth and sixth outputs,
        // against the sixth and seventh in calconf_LC. Both are used as returned, without the box
        // correction that the zetas need.
        calconf_LSC(h, v(DATPERF_ESPESOR), v(DATPERF_RADIO), &A, NULL, NULL, NULL, &dy, &dz, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_CONFORMADO:
        h = v.cota(DATPERF_CANTO_VERTICAL), b = v(DATPERF_ANCHO_HORIZONTAL);
        calconf_LC(h, b, v(DATPERF_ESPESOR), v(DATPERF_RADIO), &A, NULL, NULL, NULL, NULL, &dy, &dz, NULL, NULL, NULL,
                   NULL, NULL);
        break;
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO: {
        h = v.cota(DATPERF_CANTO);
        const double bb = v.cota(DATPERF_ANCHO_ALA), a = v.cota(DATPERF_RIGIDIZADOR), e = v.cota(DATPERF_ESPESOR),
                     ah = v.cota(DATPERF_INCLINACION);
        calconf_OMSC(h, bb, a, e, v.cota(DATPERF_RADIO), ah, &A, NULL, NULL, NULL, &dz, NULL, NULL, NULL, NULL);
        // With inclined webs the overall width depends on the depth and the angle too, so it is
        // not the simple sum used for the straight omega. Mind the order: the outer flange goes
        // before the top width, the reverse of calconf_OMSC.
        b = creaconf_AnchoOmega(h, ah, e, a, bb);
        break;
    }
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO: {
        h = v.cota(DATPERF_CANTO);
        const double b1 = v.cota(DATPERF_ANCHO_ALA_1), b2 = v.cota(DATPERF_ANCHO_ALA_2), e = v.cota(DATPERF_ESPESOR),
                     ah = v.cota(DATPERF_INCLINACION);
        // The inclination comes before the stiffener in this argument list, unlike the other
        // calls, where the stiffener precedes the thickness.
        calconf_OMRC(h, b1, b2, e, v.cota(DATPERF_RADIO), ah, v.cota(DATPERF_RIGIDIZADOR), &A, NULL, NULL, NULL, &dz,
                     NULL, NULL, NULL, NULL);
        // b2 takes the place that the outer flange has in the unstiffened omega and b1 that of the
        // top width; the stiffener does not enter into the width.
        b = creaconf_AnchoOmega(h, ah, e, b2, b1);
        break;
    }
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA);
        calconf_CRRC(h, b, v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), v(DATPERF_COTA_AI),
                     v(DATPERF_COTA_BI), v(DATPERF_COTA_HP), &A, NULL, NULL, NULL, &dy, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        b = h = v(DATPERF_LADO_ANGULAR);
        calconf_LSRC(h, v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), &A, NULL, NULL, NULL, &dy, &dz,
                     NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        h = v(DATPERF_CANTO_VERTICAL), b = v(DATPERF_ANCHO_HORIZONTAL);
        calconf_LRC(h, b, v(DATPERF_RIGIDIZADOR_VERTICAL), v(DATPERF_RIGIDIZADOR_HORIZONTAL), v(DATPERF_ESPESOR),
                    v(DATPERF_RADIO), &A, NULL, NULL, NULL, NULL, &dy, &dz, NULL, NULL, NULL, NULL, NULL);
        break;
    case DEFPERF_TE_ARMADA: {
        h = v.cota(DATPERF_CANTO), b = v.cota(DATPERF_ANCHO_ALA);
        const double e = v.cota(DATPERF_ESPESOR_ALMA), e1 = v.cota(DATPERF_ESPESOR_ALA);
        A = paramsec_area_te(h, e, b, e1);
        // Stored as returned: no half depth is subtracted, unlike the rolled tee, whose datum is
        // measured from an edge.
        dz = paramsec_coord_z_cdg_te(h, e, b, e1);
        break;
    }
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA: {
        h = v.cota(DATPERF_CANTO);
        const double e = v.cota(DATPERF_ESPESOR_ALMA), b1 = v.cota(DATPERF_ANCHO_ALA_1),
                     bs = v.cota(DATPERF_ESPESOR_ALA_SUPERIOR), b2 = v.cota(DATPERF_ANCHO_ALA_2),
                     bi = v.cota(DATPERF_ESPESOR_ALA_INFERIOR);
        A = paramsec_area_doble_te_asimetrica(h, e, b1, bs, b2, bi);
        dz = paramsec_coord_z_cdg_doble_te_asimetrica(h, e, b1, bs, b2, bi);
        // The flanges may differ in width, and the box has to hold the wider one: 200 and 300 give
        // 300.
        b = std::max(b1, b2);
        break;
    }
    case DEFPERF_CANAL_ARMADA: {
        h = v.cota(DATPERF_CANTO), b = v.cota(DATPERF_ANCHO_ALA);
        const double e = v.cota(DATPERF_ESPESOR_ALMA), e1 = v.cota(DATPERF_ESPESOR_ALA);
        A = paramsec_area_u(h, e, b, e1);
        dy = paramsec_coord_y_cdg_u(h, e, b, e1);
        break;
    }
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO:
        // This omega is defined by its overall width, so the box width is a datum and is passed to
        // calconf instead of being worked out from the flanges.
        h = v.cota(DATPERF_CANTO), b = v.cota(DATPERF_ANCHO_HORIZONTAL);
        calconf_OMSCC(h, v.cota(DATPERF_ANCHO_ALA), v.cota(DATPERF_RIGIDIZADOR), b, v.cota(DATPERF_ESPESOR),
                      v.cota(DATPERF_RADIO), &A, NULL, NULL, NULL, &dz, NULL, NULL, NULL, NULL);
        break;
    // A type added to defperf needs a case here and another in calperf_inercias; otherwise it ends
    // in this internal error.
    default: ERROR_INTERNO(); break;
    }
    pon(area, A);
    pon(desp_y_cdg, dy);
    pon(desp_z_cdg, dz);
    pon(ancho, b);
    pon(canto, h);
}

// Gives the inertias about y and z, the principal ones, the torsion constant and the shear areas
// along y and z. The switch reads them from the data (rolled shapes with tabulated inertias), or
// computes them with paramsec (plates, solids, round tubes, welded shapes) or calconf (the other
// cold-formed ones). The principal moments are then settled after the switch in one of three ways:
// kept if the case set them, derived from the product of inertia, or taken as the larger and the
// smaller of Iy and Iz.
void calperf_inercias(uint16_t tipo_perfil, const array_t *datos, double *Iy, double *Iz, double *Imax, double *Imin,
                      double *It, double *Av_y, double *Av_z)
{
    const lector_t v{tipo_perfil, datos};
    // The -1 marks principal moments not set by the case; no real inertia is negative, so it
    // cannot be confused with a result. A zero here would defeat the test after the switch.
    double iy = 0, iz = 0, imax = -1, imin = -1, it = 0, avy = 0, avz = 0, iyz = 0;
    BOOL producto = FALSO;   // principal moments from the product of inertia
    switch (tipo_perfil) {
    case DEFPERF_DOBLETE_LAMINADA:
    case DEFPERF_CANAL_LAMINADA:
        iy = v(DATPERF_INERCIA_Y), iz = v(DATPERF_INERCIA_Z), it = v(DATPERF_INERCIA_TORSION);
        // Inertias come from the data, but shear areas are computed: the flanges give the one
        // along y and the web the one along z. The rolled channel uses the double-tee formulas.
        avy = paramsec_area_corte_alas_doble_te(v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALA));
        avz = paramsec_area_corte_alma_doble_te(v(DATPERF_CANTO), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA));
        break;
    case DEFPERF_TE_LAMINADA:
        iy = v(DATPERF_INERCIA_Y), iz = v(DATPERF_INERCIA_Z), it = v(DATPERF_INERCIA_TORSION);
        avy = paramsec_area_corte_ala_te(v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR_ALA));
        avz = paramsec_area_corte_alma_te(v(DATPERF_CANTO), v(DATPERF_ESPESOR_ALMA), v(DATPERF_ESPESOR_ALA));
        break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO: {
        // Principal axes of an angle are inclined to its legs, so the larger and smaller of Iy and
        // Iz would be wrong; the tabulated values are taken, and being set they skip the fallback
        // below.
        iy = iz = v(DATPERF_INERCIA_Y), imax = v(DATPERF_INERCIA_MAX), imin = v(DATPERF_INERCIA_MIN);
        it = v(DATPERF_INERCIA_TORSION);
        const double h = v(DATPERF_LADO_ANGULAR), e = v(DATPERF_ESPESOR);
        avy = avz = paramsec_area_corte_angulo(h, e, e);
        break;
    }
    case DEFPERF_ANGULAR_LAMINADO: {
        iy = v(DATPERF_INERCIA_Y), iz = v(DATPERF_INERCIA_Z), imax = v(DATPERF_INERCIA_MAX),
        imin = v(DATPERF_INERCIA_MIN), it = v(DATPERF_INERCIA_TORSION);
        const double e = v(DATPERF_ESPESOR);
        // Each leg resists along its own direction: the horizontal one gives the y area and the
        // vertical one the z area.
        avy = paramsec_area_corte_angulo(v(DATPERF_ANCHO_HORIZONTAL), e, e);
        avz = paramsec_area_corte_angulo(v(DATPERF_CANTO_VERTICAL), e, e);
        break;
    }
    case DEFPERF_PLETINA_LAMINADA:
    case DEFPERF_CUADRADO_MACIZO_LAMINADO:
    case DEFPERF_RECTANGULO_MACIZO_GENERICO: {
        double h, b;
        // The depth and width must be chosen as in calperf_area_y_cdg, or the inertias would refer
        // to a section turned by 90 degrees.
        if (tipo_perfil == DEFPERF_PLETINA_LAMINADA) h = v(DATPERF_LADO), b = v(DATPERF_ESPESOR);
        else if (tipo_perfil == DEFPERF_CUADRADO_MACIZO_LAMINADO) h = b = v(DATPERF_LADO);
        else h = v(DATPERF_CANTO_VERTICAL), b = v(DATPERF_ANCHO_HORIZONTAL);
        iy = paramsec_inercia_y_rectangulo(h, b), iz = paramsec_inercia_z_rectangulo(h, b);
        it = paramsec_inercia_torsion_rectangulo(h, b);
        avy = avz = paramsec_area_corte_rectangulo(h, b);
        // A square has the same inertia about every axis through its centre, so both principal
        // moments equal Iy. The other two shapes leave the -1 and get the larger and smaller
        // values below.
        if (tipo_perfil == DEFPERF_CUADRADO_MACIZO_LAMINADO) imax = imin = iy;
        break;
    }
    case DEFPERF_DOBLETE_ARMADA:
    case DEFPERF_CANAL_ARMADA:
    case DEFPERF_TE_ARMADA: {
        const double h = v.cota(DATPERF_CANTO), e = v.cota(DATPERF_ESPESOR_ALMA), b = v.cota(DATPERF_ANCHO_ALA),
                     e1 = v.cota(DATPERF_ESPESOR_ALA);
        if (tipo_perfil == DEFPERF_DOBLETE_ARMADA) {
            iy = paramsec_inercia_y_doble_te(h, e, b, e1), iz = paramsec_inercia_z_doble_te(h, e, b, e1);
            it = paramsec_inercia_torsion_doble_te(h, e, b, e1);
        } else if (tipo_perfil == DEFPERF_CANAL_ARMADA) {
            iy = paramsec_inercia_y_u(h, e, b, e1), iz = paramsec_inercia_z_u(h, e, b, e1);
            it = paramsec_inercia_torsion_u(h, e, b, e1);
        } else {
            iy = paramsec_inercia_y_te(h, e, b, e1), iz = paramsec_inercia_z_te(h, e, b, e1);
            it = paramsec_inercia_torsion_te(h, e, b, e1);
        }
        // The grouping differs from that of the inertias above: here the welded channel joins the
        // double tee, as its rolled counterpart does, and only the tee has formulas of its own.
        if (tipo_perfil == DEFPERF_TE_ARMADA) {
            avy = paramsec_area_corte_ala_te(b, e1);
            avz = paramsec_area_corte_alma_te(h, e, e1);
        } else {
            avy = paramsec_area_corte_alas_doble_te(b, e1);
            avz = paramsec_area_corte_alma_doble_te(h, e, e1);
        }
        break;
    }
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA: {
        const double h = v.cota(DATPERF_CANTO), e = v.cota(DATPERF_ESPESOR_ALMA), b1 = v.cota(DATPERF_ANCHO_ALA_1),
                     bs = v.cota(DATPERF_ESPESOR_ALA_SUPERIOR), b2 = v.cota(DATPERF_ANCHO_ALA_2),
                     bi = v.cota(DATPERF_ESPESOR_ALA_INFERIOR);
        iy = paramsec_inercia_y_doble_te_asimetrica(h, e, b1, bs, b2, bi);
        iz = paramsec_inercia_z_doble_te_asimetrica(h, e, b1, bs, b2, bi);
        it = paramsec_inercia_torsion_doble_te_asimetrica(h, e, b1, bs, b2, bi);
        avy = paramsec_area_corte_alas_doble_te_asimetrica(b1, bs, b2, bi);
        avz = paramsec_area_corte_alma_doble_te_asimetrica(h, e, bs, bi);
        break;
    }
    case DEFPERF_CAJON_ARMADO: {
        const double bv = v.cota(DATPERF_CANTO_VERTICAL), bh = v.cota(DATPERF_ANCHO_HORIZONTAL),
                     ev = v.cota(DATPERF_ESPESOR_VERTICAL), eh = v.cota(DATPERF_ESPESOR_HORIZONTAL);
        iy = paramsec_inercia_y_cajon(bv, ev, bh, eh), iz = paramsec_inercia_z_cajon(bv, ev, bh, eh);
        it = paramsec_inercia_torsion_cajon(bv, ev, bh, eh);
        // Each call takes first the side parallel to the shear with its own thickness, then the
        // thickness of the other pair of plates; hence eh and ev change places between the two
        // lines.
        avy = paramsec_area_corte_cajon(bh, eh, ev);
        avz = paramsec_area_corte_cajon_vertical(bv, ev, eh);
        break;
    }
    case DEFPERF_TUBO_CIRCULAR_ARMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO: {
        const double D = v(DATPERF_DIAMETRO_TUBO), e = v(DATPERF_ESPESOR);
        // Any diameter is a principal axis, so the four inertias are one value.
        iy = iz = imax = imin = paramsec_inercia_tubo(D, e);
        it = paramsec_inercia_torsion_tubo(D, e);
        avy = avz = paramsec_area_corte_tubo(D, e);   // 2A/pi
        break;
    }
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_REDONDO_MACIZO_GENERICO: {
        const double D = v(DATPERF_DIAMETRO);
        iy = iz = imax = imin = paramsec_inercia_circulo(D);
        // For a solid circle the torsion constant is the polar moment, Iy + Iz. With D = 20, Iy is
        // about 7854 and It about 15708.
        it = 2. * iy;
        // Nine tenths of the full area: D = 20 has an area of 314.16 and gives 282.74 in both
        // directions.
        avy = avz = 0.9 * PI * D * D / 4.;
        break;
    }
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
        // The area slot is now NULL and the inertia and shear slots are filled. A channel is
        // symmetric about y, so its product of inertia is zero and the principal moments are
        // simply the larger and smaller of Iy and Iz; the omegas and rectangular tubes below rely
        // on the same property.
        calconf_CSC(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, &iy, &iz, &it, NULL,
                    NULL, NULL, &avy, &avz);
        break;
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO:
        calconf_CRC(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO),
                    NULL, &iy, &iz, &it, NULL, NULL, NULL, &avy, &avz);
        break;
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
        calconf_OSC(v.cota(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR),
                    v(DATPERF_RADIO), NULL, &iy, &iz, &it, NULL, NULL, NULL, &avy, &avz);
        break;
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
        // The closed tubes have a single slot between the torsion constant and the shear areas,
        // where channels and omegas have three.
        calconf_CC(v.cota(DATPERF_CANTO_VERTICAL), v.cota(DATPERF_ANCHO_HORIZONTAL), v.cota(DATPERF_ESPESOR),
                   v.cota(DATPERF_RADIO), NULL, &iy, &iz, &it, NULL, &avy, &avz);
        break;
    case DEFPERF_TUBO_CUADRADO_CONFORMADO:
        calconf_CDC(v.cota(DATPERF_LADO_ANGULAR), v.cota(DATPERF_ESPESOR), v.cota(DATPERF_RADIO), NULL, &iy, &iz, &it,
                    NULL, &avy, &avz);
        break;
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO:
        calconf_OMSC(v.cota(DATPERF_CANTO), v.cota(DATPERF_ANCHO_ALA), v.cota(DATPERF_RIGIDIZADOR), v.cota(DATPERF_ESPESOR),
                     v.cota(DATPERF_RADIO), v.cota(DATPERF_INCLINACION), NULL, &iy, &iz, &it, NULL, NULL, NULL, &avy, &avz);
        break;
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO:
        calconf_OMRC(v.cota(DATPERF_CANTO), v.cota(DATPERF_ANCHO_ALA_1), v.cota(DATPERF_ANCHO_ALA_2),
                     v.cota(DATPERF_ESPESOR), v.cota(DATPERF_RADIO), v.cota(DATPERF_INCLINACION),
                     v.cota(DATPERF_RIGIDIZADOR), NULL, &iy, &iz, &it, NULL, NULL, NULL, &avy, &avz);
        break;
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO:
        calconf_CRRC(v(DATPERF_CANTO), v(DATPERF_ANCHO_ALA), v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO),
                     v(DATPERF_COTA_AI), v(DATPERF_COTA_BI), v(DATPERF_COTA_HP), NULL, &iy, &iz, &it, NULL, NULL, NULL,
                     &avy, &avz);
        break;
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO:
        calconf_OMSCC(v.cota(DATPERF_CANTO), v.cota(DATPERF_ANCHO_ALA), v.cota(DATPERF_RIGIDIZADOR),
                      v.cota(DATPERF_ANCHO_HORIZONTAL), v.cota(DATPERF_ESPESOR), v.cota(DATPERF_RADIO), NULL, &iy, &iz,
                      &it, NULL, NULL, NULL, &avy, &avz);
        break;
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
        // Sections without an axis of symmetry along y or z return the product of inertia between
        // Iz and It, an extra slot that the channels and omegas lack.
        calconf_ZSC(v.cota(DATPERF_CANTO), v.cota(DATPERF_ANCHO_ALA_1), v.cota(DATPERF_ANCHO_ALA_2),
                    v.cota(DATPERF_ESPESOR), v.cota(DATPERF_RADIO), NULL, &iy, &iz, &iyz, &it, NULL, NULL, NULL, NULL,
                    NULL, &avy, &avz);
        // Without this flag the principal moments would be taken as the larger and smaller of Iy
        // and Iz, ignoring the inclination of the principal axes.
        producto = CIERTO;
        break;
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
        calconf_ZRC(v.cota(DATPERF_CANTO), v.cota(DATPERF_ANCHO_ALA_1), v.cota(DATPERF_ANCHO_ALA_2),
                    v.cota(DATPERF_RIGIDIZADOR_1), v.cota(DATPERF_RIGIDIZADOR_2), v.cota(DATPERF_ESPESOR),
                    v.cota(DATPERF_RADIO), NULL, &iy, &iz, &iyz, &it, NULL, NULL, NULL, NULL, NULL, &avy, &avz);
        producto = CIERTO;
        break;
    case DEFPERF_ANGULAR_CONFORMADO:
        calconf_LC(v.cota(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL,
                   &iy, &iz, &iyz, &it, NULL, NULL, NULL, NULL, NULL, &avy, &avz);
        producto = CIERTO;
        break;
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        calconf_LRC(v(DATPERF_CANTO_VERTICAL), v(DATPERF_ANCHO_HORIZONTAL), v(DATPERF_RIGIDIZADOR_VERTICAL),
                    v(DATPERF_RIGIDIZADOR_HORIZONTAL), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, &iy, &iz, &iyz, &it,
                    NULL, NULL, NULL, NULL, NULL, &avy, &avz);
        producto = CIERTO;
        break;
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        calconf_LSC(v.cota(DATPERF_LADO_ANGULAR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, &iy, &iyz, &it, NULL, NULL,
                    NULL, NULL, NULL, &avy);
        // calconf_LSC returns one inertia and one shear area, so the values for the other axis are
        // copied. The product is still needed: equal legs give Iy = Iz but different principal
        // moments.
        iz = iy, avz = avy, producto = CIERTO;
        break;
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        calconf_LSRC(v(DATPERF_LADO_ANGULAR), v(DATPERF_RIGIDIZADOR), v(DATPERF_ESPESOR), v(DATPERF_RADIO), NULL, &iy,
                     &iyz, &it, NULL, NULL, NULL, NULL, NULL, &avy);
        iz = iy, avz = avy, producto = CIERTO;
        break;
    default: ERROR_INTERNO(); break;
    }
    // The product goes first because those cases leave imax at -1 and would otherwise enter the
    // fallback. By definition Iy = Iz = 100 with a product of 60 has principal moments 160 and 40,
    // where the fallback would give 100 and 100. Without a product, Iy = 100 and Iz = 400 give 400
    // and 100.
    if (producto) calsec_inercias_principales(iy, iz, iyz, &imax, &imin);
    else if (imax < 0) imax = std::max(iy, iz), imin = std::min(iy, iz);
    // The principal moments must enclose Iy and Iz. The comparisons are strict, so the margin is
    // what lets equal values through, as in a round tube; it is absolute, not relative to the size
    // of the section. These checks also cover tabulated values: an angle stored with Iy = 50 and
    // Imax = 49.9 fails the first.
    ASERTO_TEXTO(imax > iy - .00001, "Imax > Iy - .00001");
    ASERTO_TEXTO(imax > iz - .00001, "Imax > Iz - .00001");
    ASERTO_TEXTO(imin < iy + .00001, "Imin < Iy + .00001");
    ASERTO_TEXTO(imin < iz + .00001, "Imin < Iz + .00001");
    // Outputs are written after the checks, from locals, so the computation never depends on which
    // ones the caller asked for.
    pon(Iy, iy);
    pon(Iz, iz);
    pon(Imax, imax);
    pon(Imin, imin);
    pon(It, it);
    pon(Av_y, avy);
    pon(Av_z, avz);
}
