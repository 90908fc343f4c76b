// Section properties of every profile type against the same quantities
// integrated over its outline (Green's theorem on the polygons, arcs drawn
// finely), principal moments from the product of inertia, and the shear
// areas that have closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calperf.h"
#include "defperf.h"
#include "errperf.h"
#include "perdefec.h"
#include "puntperf.h"

namespace {

struct Integrado {
    double area = 0, yg = 0, zg = 0, Iy = 0, Iz = 0, Iyz = 0;
    double ymin = 1e30, ymax = -1e30, zmin = 1e30, zmax = -1e30;
};

// Signed sums over the edges of every polygon (holes run clockwise).
Integrado integra(const Cnt2D *c)
{
    double A = 0, Sy = 0, Sz = 0, Syy = 0, Szz = 0, Syz = 0;
    Integrado r;
    for (uint32_t i = 0; i < Cnt2D_GetNumPoligonos(c); i++) {
        const uint32_t n = Cnt2D_Plg2D_GetNumPuntos(c, i);
        for (uint32_t j = 0; j < n; j++) {
            double ay, az, by, bz;
            Cnt2D_Plg2D_GetPunto(c, i, j, &ay, &az);
            Cnt2D_Plg2D_GetPunto(c, i, (j + 1) % n, &by, &bz);
            const double k = ay * bz - by * az;
            A += k / 2;
            Sy += (ay + by) * k / 6;
            Sz += (az + bz) * k / 6;
            Syy += (ay * ay + ay * by + by * by) * k / 12;
            Szz += (az * az + az * bz + bz * bz) * k / 12;
            Syz += (ay * bz + 2 * ay * az + 2 * by * bz + by * az) * k / 24;
            r.ymin = std::min(r.ymin, ay), r.ymax = std::max(r.ymax, ay);
            r.zmin = std::min(r.zmin, az), r.zmax = std::max(r.zmax, az);
        }
    }
    r.area = A, r.yg = Sy / A, r.zg = Sz / A;
    r.Iy = Szz - A * r.zg * r.zg;
    r.Iz = Syy - A * r.yg * r.yg;
    r.Iyz = Syz - A * r.yg * r.zg;
    return r;
}

bool sin_contorno(uint16_t t) { return t == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE || t == DEFPERF_PERFIL_GENERICO; }

TEST(PropiedadesPerfil, CadaTipoCoincideConSuContorno)
{
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++) {
        if (sin_contorno(t)) continue;
        SCOPED_TRACE(defperf_codigo_tipo_perfil(t));
        array_t *d, *f;
        perdefec_perfil_por_defecto(t, &d, &f);
        if (defperf_familia_tipo_perfil(t) == DEFPERF_FAMILIA_CONFORMADO && t != DEFPERF_TUBO_CIRCULAR_CONFORMADO) {
            // thin walls: the thin-walled theory of the midline is what they are computed by
            arr_SetDouble(d, defperf_indice_tipo_dato_real(t, DATPERF_ESPESOR), 0.0015);
            arr_SetDouble(d, defperf_indice_tipo_dato_real(t, DATPERF_RADIO), 0.0015);
        }
        ASSERT_EQ(errperf_cod_error_revision_cotas(t, d), ERRPERF_NO_HAY_ERROR);
        Cnt2D *c = puntperf_contorno_perfil(t, d, 720, CIERTO);
        const Integrado g = integra(c);
        Cnt2D_Libera(c);
        double A, dy, dz, ancho, canto, Iy, Iz, Imax, Imin, It, Avy, Avz;
        calperf_area_y_cdg(t, d, &A, &dy, &dz, &ancho, &canto);
        calperf_inercias(t, d, &Iy, &Iz, &Imax, &Imin, &It, &Avy, &Avz);
        const double w = g.ymax - g.ymin, h = g.zmax - g.zmin, tol = 0.005 * std::max(w, h);
        EXPECT_NEAR(A, g.area, 0.005 * g.area);
        EXPECT_NEAR(ancho, w, 0.005 * w);
        EXPECT_NEAR(canto, h, 0.005 * h);
        EXPECT_NEAR(dy, g.yg - (g.ymin + g.ymax) / 2, tol);
        EXPECT_NEAR(dz, g.zg - (g.zmin + g.zmax) / 2, tol);
        EXPECT_NEAR(Iy, g.Iy, 0.005 * g.Iy);
        EXPECT_NEAR(Iz, g.Iz, 0.005 * g.Iz);
        // principal moments from the integrated product of inertia
        const double m = (g.Iy + g.Iz) / 2, r = std::hypot((g.Iy - g.Iz) / 2, g.Iyz);
        EXPECT_NEAR(Imax, m + r, 0.005 * (m + r));
        EXPECT_NEAR(Imin, m - r, 0.01 * (m - r));
        EXPECT_GT(It, 0.);
        EXPECT_GT(Avy, 0.);
        EXPECT_GT(Avz, 0.);
        arr_Destruir(d);
        arr_Destruir(f);
    }
}

TEST(PropiedadesPerfil, CasosQueImportan)
{
    array_t *d, *f;
    // the circular tube's shear area is 2A/pi
    perdefec_perfil_por_defecto(DEFPERF_TUBO_CIRCULAR_ARMADO, &d, &f);
    double A, Avy, Avz;
    calperf_area_y_cdg(DEFPERF_TUBO_CIRCULAR_ARMADO, d, &A, NULL, NULL, NULL, NULL);
    calperf_inercias(DEFPERF_TUBO_CIRCULAR_ARMADO, d, NULL, NULL, NULL, NULL, NULL, &Avy, &Avz);
    EXPECT_NEAR(Avy, 2 * A / M_PI, 1e-15);
    EXPECT_EQ(Avy, Avz);
    arr_Destruir(d);
    arr_Destruir(f);

    // an equal angle's two offsets have one size and opposite signs
    perdefec_perfil_por_defecto(DEFPERF_ANGULAR_SIMETRICO_LAMINADO, &d, &f);
    double dy, dz;
    calperf_area_y_cdg(DEFPERF_ANGULAR_SIMETRICO_LAMINADO, d, NULL, &dy, &dz, NULL, NULL);
    EXPECT_DOUBLE_EQ(dy, -dz);
    EXPECT_NE(dy, 0.);
    arr_Destruir(d);
    arr_Destruir(f);

    // an IL with Iyy = Izz: both principal moments equal it
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_LAMINADA, &d, &f);
    arr_SetDouble(d, defperf_indice_tipo_dato_real(0, DATPERF_INERCIA_Z),
                  arr_GetDouble(d, defperf_indice_tipo_dato_real(0, DATPERF_INERCIA_Y)));
    double Iy, Imax, Imin;
    calperf_inercias(DEFPERF_DOBLETE_LAMINADA, d, &Iy, NULL, &Imax, &Imin, NULL, NULL, NULL);
    EXPECT_EQ(Imax, Iy);
    EXPECT_EQ(Imin, Iy);
    arr_Destruir(d);
    arr_Destruir(f);

    // an IAS with b1 0.05 and b2 0.1 is 0.1 wide; an OSC of default data 0.078
    double ancho;
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_ASIMETRICA_ARMADA, &d, &f);
    calperf_area_y_cdg(DEFPERF_DOBLETE_ASIMETRICA_ARMADA, d, NULL, NULL, NULL, &ancho, NULL);
    EXPECT_DOUBLE_EQ(ancho, 0.1);
    arr_Destruir(d);
    arr_Destruir(f);
    perdefec_perfil_por_defecto(DEFPERF_OMEGA_SIMPLE_CONFORMADO, &d, &f);
    calperf_area_y_cdg(DEFPERF_OMEGA_SIMPLE_CONFORMADO, d, NULL, NULL, NULL, &ancho, NULL);
    EXPECT_NEAR(ancho, 0.078, 1e-12);
    arr_Destruir(d);
    arr_Destruir(f);
}

TEST(PropiedadesPerfil, LosTiposSinContornoSonUnErrorInterno)
{
    array_t *d, *f;
    perdefec_perfil_por_defecto(DEFPERF_PERFIL_GENERICO, &d, &f);
    EXPECT_EXIT(calperf_inercias(DEFPERF_PERFIL_GENERICO, d, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
                testing::ExitedWithCode(4), "");
    EXPECT_EXIT(puntperf_contorno_perfil(DEFPERF_PERFIL_GENERICO, d, 28, CIERTO), testing::ExitedWithCode(4), "");
    arr_Destruir(d);
    arr_Destruir(f);
}

}  // namespace
