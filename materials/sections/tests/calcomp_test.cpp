// Tests of the built-up sections against the plate integrator and hand
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calcomp.h"
#include "calconf.h"
#include "integrador.h"
#include "paramsec.h"
#include "prueba_informes.h"

namespace {

const double h = 300, tw = 7.1, b = 150, tf = 10.7;

struct Perfil { double A, Iy, Iz, J; };

Perfil doble_te()
{
    return {paramsec_area_doble_te(h, tw, b, tf), paramsec_inercia_y_doble_te(h, tw, b, tf),
            paramsec_inercia_z_doble_te(h, tw, b, tf), paramsec_inercia_torsion_doble_te(h, tw, b, tf)};
}

// Plates of the haunched I, heights from the lowest face, centred on y = 0.
std::vector<Poligono> con_cartelas(double ci, double cs)
{
    // ci is the lower haunch depth and cs the upper one; the profile is lifted by ci so that the
    // lowest face stays at 0. Plates meet edge to edge, because an overlap would be counted twice.
    std::vector<Poligono> p;
    if (ci > 0) {
        p.push_back(placa(-b / 2, 0, b / 2, tf));
        // A haunch no deeper than its flange has no web, and the strict comparison avoids a plate
        // of zero height.
        if (ci > tf) p.push_back(placa(-tw / 2, tf, tw / 2, ci));
    }
    p.push_back(placa(-b / 2, ci, b / 2, ci + tf));
    p.push_back(placa(-tw / 2, ci + tf, tw / 2, ci + h - tf));
    p.push_back(placa(-b / 2, ci + h - tf, b / 2, ci + h));
    if (cs > 0) {
        if (cs > tf) p.push_back(placa(-tw / 2, ci + h, tw / 2, ci + h + cs - tf));
        p.push_back(placa(-b / 2, ci + h + cs - tf, b / 2, ci + h + cs));
    }
    return p;
}

}   // namespace

class Calcomp : public PruebaCajas {};

TEST_F(Calcomp, CartelasNulasDanElPerfil)
{
    // Without haunches the routines must hand back the plain profile's values unchanged, with no
    // centroid shift.
    const Perfil p = doble_te();
    EXPECT_DOUBLE_EQ(calcomp_area_cartelas(h, tw, b, tf, 0, 0, p.A), p.A);
    EXPECT_DOUBLE_EQ(calcomp_coord_cdg_cartelas(h, tw, b, tf, 0, 0, p.A), 0);
    EXPECT_DOUBLE_EQ(calcomp_inercia_y_cartelas(h, tw, b, tf, 0, 0, p.A, p.Iy), p.Iy);
    EXPECT_DOUBLE_EQ(calcomp_inercia_z_cartelas(h, tw, b, tf, 0, 0, p.Iz), p.Iz);
    EXPECT_DOUBLE_EQ(calcomp_inercia_torsion_cartelas(tw, b, tf, 0, 0, p.J), p.J);
}

TEST_F(Calcomp, CartelasFrenteAlIntegrador)
{
    const Perfil p = doble_te();
    // Lower haunch only, upper only, two unequal, one with just a flange, and an equal pair whose
    // centroid must return to mid-depth.
    const double casos[][2] = {{200, 0}, {0, 150}, {200, 120}, {tf, 0}, {180, 180}};
    for (const auto &c : casos) {
        // Labels a failure with both depths in one number: 200 and 120 show as 200120.
        SCOPED_TRACE(c[0] * 1000 + c[1]);
        const Propiedades i = integra(con_cartelas(c[0], c[1]));
        const double Ht = h + c[0] + c[1];
        EXPECT_NEAR(calcomp_area_cartelas(h, tw, b, tf, c[0], c[1], p.A), i.area, 1e-9);
        // The integrator measures from the lowest face and the routine from mid-height, hence the
        // half-depth subtracted.
        EXPECT_NEAR(calcomp_coord_cdg_cartelas(h, tw, b, tf, c[0], c[1], p.A), i.zg - Ht / 2, 1e-9);
        // Second moments are large, so the tolerance is relative to the value.
        EXPECT_NEAR(calcomp_inercia_y_cartelas(h, tw, b, tf, c[0], c[1], p.A, p.Iy), i.Iy, 1e-11 * i.Iy);
        EXPECT_NEAR(calcomp_inercia_z_cartelas(h, tw, b, tf, c[0], c[1], p.Iz), i.Iz, 1e-11 * i.Iz);
    }
    EXPECT_NEAR(calcomp_coord_cdg_cartelas(h, tw, b, tf, 180, 180, p.A), 0, 1e-9);
    // A haunch exactly tf deep adds only its flange.
    EXPECT_NEAR(calcomp_inercia_torsion_cartelas(tw, b, tf, tf, 0, p.J), p.J + b * tf * tf * tf / 3, 1e-9);
}

TEST_F(Calcomp, PerfilesGemelos)
{
    const double A = 2000, I = 1e6, w = 80, y = -20;
    double d;
    // The arm is 80 - 20 = 60 and d returns twice that, 120. With the last flag at 0 the arm is
    // just 20 and d is 40.
    EXPECT_DOUBLE_EQ(calcomp_inercia_perfiles_gemelos(A, I, w, y, 0, 1, &d), 2 * (I + A * 60 * 60));
    EXPECT_DOUBLE_EQ(d, 120);
    EXPECT_DOUBLE_EQ(calcomp_inercia_perfiles_gemelos(A, I, w, y, 0, 0, &d), 2 * (I + A * 20 * 20));
    EXPECT_DOUBLE_EQ(d, 40);
    // The arm of 35 agrees with 100/2 - 20 + 10/2.
    EXPECT_DOUBLE_EQ(calcomp_inercia_gemelos_cara_negativa(100, -20, A, I, 10, &d), 2 * (I + A * 35 * 35));
    EXPECT_DOUBLE_EQ(calcomp_inercia_gemelos_cara_positiva(100, 60, -20, A, I, 10, &d), 2 * (I + A * 55 * 55));
}

TEST_F(Calcomp, CajonDeUConPlatabandasFrenteAlIntegrador)
{
    const double hu = 200, twu = 8.5, bu = 75, tfu = 11.5, tp = 10, s = 60;
    const double A = paramsec_area_u(hu, twu, bu, tfu), Iy = paramsec_inercia_y_u(hu, twu, bu, tfu);
    const double Iz = paramsec_inercia_z_u(hu, twu, bu, tfu), J = paramsec_inercia_torsion_u(hu, twu, bu, tfu);
    const double y = paramsec_coord_y_cdg_u(hu, twu, bu, tfu);
    // Two channels toe to toe, webs outside, and the two plates in the gap.
    const double x0 = -s / 2 - bu, x1 = s / 2 + bu;
    // Each channel is given as flange, web, flange. The webs stop at the flanges' inner faces, and
    // the last two plates fill the gap flush with the outer faces.
    const std::vector<Poligono> p = {
        placa(x0, -hu / 2, -s / 2, -hu / 2 + tfu), placa(x0, -hu / 2 + tfu, x0 + twu, hu / 2 - tfu),
        placa(x0, hu / 2 - tfu, -s / 2, hu / 2), placa(s / 2, -hu / 2, x1, -hu / 2 + tfu),
        placa(x1 - twu, -hu / 2 + tfu, x1, hu / 2 - tfu), placa(s / 2, hu / 2 - tfu, x1, hu / 2),
        placa(-s / 2, -hu / 2, s / 2, -hu / 2 + tp), placa(-s / 2, hu / 2 - tp, s / 2, hu / 2)};
    const Propiedades i = integra(p);
    double a, iy, iz, jt, av, ancho;
    calcomp_cajon_platabandas(hu, twu, bu, tfu, A, Iy, Iz, J, y, tp, s, 1, &a, &iy, &iz, &jt, &av, &ancho);
    EXPECT_NEAR(a, i.area, 1e-9);
    EXPECT_NEAR(iy, i.Iy, 1e-6);
    EXPECT_NEAR(iz, i.Iz, 1e-6);
    EXPECT_DOUBLE_EQ(ancho, 210);
    // Closed box by hand: walls tw and the width-weighted mean thickness.
    const double tm = (tp * s + 2 * bu * tfu) / 210, Am = (hu - tm) * (210 - twu);
    EXPECT_NEAR(jt, 4 * Am * Am / (2 * (210 - twu) / tm + 2 * (hu - tm) / twu), 1e-6 * jt);
    // A gap narrower than the plate: no plates, still the mean thickness.
    calcomp_cajon_platabandas(hu, twu, bu, tfu, A, Iy, Iz, J, y, tp, 5, 0, &a, NULL, NULL, &jt, NULL, NULL);
    EXPECT_DOUBLE_EQ(a, 2 * A);
    // The expected torsion is now that of two separate open channels, not of a closed cell.
    EXPECT_DOUBLE_EQ(jt, 2 * J);
}

TEST_F(Calcomp, CajonConformadoSinPlatabandas)
{
    const double hc = 200, bc = 70, c = 20, t = 2, r = 3, ci = 15, ai = 40, cp = 50, s = 0;
    double A1, Iy1, Iz1, J1, y1, Avy1, Avz1;
    // The single section's properties serve as the reference; with no gap and no plates, the pair
    // must give exactly double.
    calconf_CRRC(hc, bc, c, t, r, ci, ai, cp, &A1, &Iy1, &Iz1, &J1, &y1, NULL, NULL, &Avy1, &Avz1);
    double a, iy, jt, ancho, canto;
    calcomp_cajon_conformado_platabandas(hc, bc, c, t, r, ci, ai, cp, s, 0, 1, &a, &iy, NULL, &jt,
                                         &ancho, &canto, NULL, NULL);
    EXPECT_DOUBLE_EQ(a, 2 * A1);
    EXPECT_DOUBLE_EQ(iy, 2 * Iy1);
    // The closed pair is expected to twist as a plain box 200 deep and 140 wide with walls of 2.
    EXPECT_DOUBLE_EQ(jt, paramsec_inercia_torsion_cajon(hc, t, 2 * bc, t));
    EXPECT_DOUBLE_EQ(canto, hc);
    calcomp_cajon_conformado_platabandas(hc, bc, c, t, r, ci, ai, cp, 10, 3, 0, &a, NULL, NULL, NULL,
                                         &ancho, &canto, NULL, NULL);
    // Each plate spans the gap and both sections, 10 + 2*70 = 150, and lies outside them, so the
    // depth grows by two thicknesses to 206.
    EXPECT_DOUBLE_EQ(a, 2 * A1 + 2 * 3 * 150);
    EXPECT_DOUBLE_EQ(canto, 206);
}
