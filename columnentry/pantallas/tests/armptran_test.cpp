// The ties of a shear-wall side: none when nothing asks for them, the
// least ratio when only the criteria do, the required ratio raised set by
// set, a strut failure that marks the whole range, and the check of
// existing ties.
#include <gtest/gtest.h>

#include <cmath>

#include "armado2d.h"
#include "armptran.h"
#include "critarm.h"
#include "datmater.h"
#include "dimarm2d.h"
#include "lamhorm.h"
#include "pantalla_prueba.h"

namespace {

class Transversal : public PantallaPrueba {
public:
    // Qx of hypothesis h: q[h] t/m at every node.
    static fuerzas_t cortantes(std::vector<double> q)
    {
        return [q](uint16_t, uint16_t, uint16_t, uint16_t h, int k) { return k == 6 ? q[h] : 0.0; };
    }
    double minima() const { return critarm_Cuantia_Minima_Transversal(ACERO_4200, 0); }
    // The shear check's tie factor of a uniform Qx (t/m) on floor 0 with the tie ratio given.
    double factor_ties(double q, double cuantia) const
    {
        const armado2d_t *a = p.datosPlanta[0].armado;
        const double t = 0.25;
        const double d = (armado2d_CantoUtilVertical(3.0, serie(), serie(), a, t) * 0.5 +
                          armado2d_CantoUtilHorizontal(3.0, serie(), a, t) * 0.5) *
                         100.0;
        double co = 0, ca = 0;
        lamhorm_comprueba_cortante(0, 0, 0, 0, q * 10, armado2d_CuantiaGeometricaVertical(serie(), a, t),
                                   armado2d_CuantiaGeometricaHorizontal(serie(), a, t), cuantia,
                                   dmater_fcd_pilares(0) * 0.1, dmater_fct(0) * 0.1, dmater_fyd(ACERO_4200) * 0.1,
                                   lamhorm_vou_kcm(0, d), d, &co, &ca);
        return ca;
    }
    // The Qx whose tie factor at the least ratio is objetivo.
    double q_para(double objetivo)
    {
        double lo = 0.1, hi = 200.0;
        for (int i = 0; i < 200; i++) {
            const double mid = (lo + hi) / 2;
            (factor_ties(mid, minima()) < objetivo ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
};

TEST_F(Transversal, SinCortanteNiCriterioNoHayEstribos)
{
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    pon_mallas(0, 0);   // 10 mm bars: ties not compulsory
    ARMP_dimensiona_armado_transversal(&p, &o, 0, 0, &coefs);
    EXPECT_EQ(p.datosPlanta[0].armado->numRamas, 0);
    EXPECT_EQ(p.datosPlanta[0].armado->error, PANT_NO_ERROR);
}

TEST_F(Transversal, SoloPorCriterioLaCuantiaMinima)
{
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    pon_mallas(3, 0);   // 16 mm vertical bars: ties compulsory
    ARMP_dimensiona_armado_transversal(&p, &o, 0, 0, &coefs);
    const armado2d_t *a = p.datosPlanta[0].armado;
    EXPECT_EQ(a->error, PANT_NO_ERROR);
    uint16_t d = 0, r = 0;
    double sh = 0, sv = 0;
    const uint16_t usables[3] = {D8, D10, D12};
    ASSERT_TRUE(dimarm2d_ArmaduraTransversal(usables, 3, serie(), serie(), ACERO_4200, ACERO_4200, &a->caraIzq,
                                             &a->caraDer, minima(), 0.25, 3.0, &d, &r, &sh, &sv));
    EXPECT_GT(a->numRamas, 0);
    EXPECT_EQ(a->numRamas, r);
    EXPECT_EQ(a->indDiamTrans, d);
    EXPECT_DOUBLE_EQ(a->sepHTrans, sh);
    EXPECT_DOUBLE_EQ(a->sepVTrans, sv);
}

TEST_F(Transversal, CadaConjuntoEscalaLaCuantia)
{
    hipotesis(2);
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    pon_mallas(2, 0);
    // the first set needs ties, and the least ratio carries it; the second works the least ratio at 1.3
    const double q1 = q_para(0.8), q2 = q_para(1.3);
    ASSERT_GT(factor_ties(q1, 0.0), 1.0);
    rellena(cortantes({q1, q2}));
    double cuantia = 0, pes[5];
    EXPECT_EQ(ARMP_cuantia_transversal_necesaria(&p, &o, 0, 0, &coefs, minima(), &cuantia, pes), 0);
    EXPECT_NEAR(cuantia, 1.3 * minima(), 1e-3 * minima());
    EXPECT_NEAR(pes[3], q2 * 10, 1e-6) << "Qx of the second set, kp/cm";
    // only the first set: the least ratio exactly
    rellena(cortantes({q1, 0.0}));
    ARMP_cuantia_transversal_necesaria(&p, &o, 0, 0, &coefs, minima(), &cuantia, nullptr);
    EXPECT_DOUBLE_EQ(cuantia, minima());
}

TEST_F(Transversal, FalloDeBielasEnUnaPlantaMarcaTodoElRango)
{
    lado(3.0, 2, 3, 2, 0.25, [](uint16_t planta, uint16_t, uint16_t, uint16_t, int k) {
        return planta == 1 && k == 6 ? 5000.0 : 0.0;
    });
    pon_mallas(2, 0);
    for (uint16_t i = 0; i < 2; i++) p.datosPlanta[i].corteSuperior = 0;
    ARMP_dimensiona_armado_transversal(&p, &o, 0, 1, &coefs);
    for (uint16_t i = 0; i < 2; i++) {
        EXPECT_EQ(p.datosPlanta[i].armado->error, PANT_ESPESOR_INSUFICIENTE) << i;
        EXPECT_EQ(p.datosPlanta[i].armado->numRamas, 0) << i;
    }
}

TEST_F(Transversal, EstribosExistentesSinRamasDanDos)
{
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    pon_mallas(2, 0);
    rellena(cortantes({q_para(0.8)}));
    array_t *e = arr_Crear(0, elem_U_SHORT, 0);
    double cf = -1;
    ARMP_comprueba_armado_transversal(&p, &o, 0, 0, &coefs, e, &cf);
    EXPECT_EQ(cf, 2.0);
    // with the ties the design gives, the factor complies
    ARMP_dimensiona_armado_transversal(&p, &o, 0, 0, &coefs);
    ASSERT_GT(p.datosPlanta[0].armado->numRamas, 0);
    ARMP_comprueba_armado_transversal(&p, &o, 0, 0, &coefs, e, &cf);
    EXPECT_GT(cf, 0.0);
    EXPECT_LE(cf, 1.0);
    arr_Destruir(e);
}

}   // namespace
