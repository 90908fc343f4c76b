// The column step on a dynamic job's own solver files: one storey on four
// columns with an NCSE-94 spectrum, solved by GALEND with its modes as
// front hypotheses and its participation file read back by the job's
// reader; a column's envelopes built from that EHP for the seismic
// combination along X carry the column's share of the storey's combined
// shear, m A(T) / 4 worked by hand from the code's curve, and the moment it
// makes over the column held at both ends.
#include "kondra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "datsismo.h"
#include "galend.h"
#include "obcmbtab.h"
#include "pilpesim.h"
#include "prueba_galend.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

typedef std::vector<std::array<double, 3>> triples_t;

triples_t conjunto(FILE *f)
{
    pesimos_t p;
    EXPECT_EQ(pilpesim_lee(&p, f), CIERTO);
    triples_t t;
    for (uint32_t i = 0; i < p.vertices.numero; i++) t.push_back({p.vertices.lista[i].N, p.vertices.lista[i].Mx, p.vertices.lista[i].My});
    pilpesim_libera(&p);
    return t;
}

// One locality of the NCSE-94 table: ab 0.14, K 1.
const char s_tabla_ncse[] = "0\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n";

// Four columns 0.30 x 0.50, 3 m, at the corners of a 6 x 4 rectangle, fixed
// at the foot, their heads' rotations held, the storey's mass m a quarter
// on each head.  Numbers: floor parts 1 (the base) and 2, then the nodes.
TEST_F(Modelo, UnPilarDeUnaObraDinamicaLlevaSuParteDelCortanteCombinado)
{
    const internacional_t guardado = Internacional;
    Internacional.idioma = 1;
    vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
    FILE *t = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
    lc_fwrite(s_tabla_ncse, 1, strlen(s_tabla_ncse), t, "prueba", __LINE__);
    lc_fclose(t);
    datsismo_t *r = datsismo_crea();
    r->sismo = SIS_NCSE94;   // C 1.4, K 1, 5 %, ductility 2: plateau 2.2 up to 0.5864 s
    r->sismo_NCSE.numModos = 3;
    sismo = r;
    F = 2;
    masas = CIERTO;
    numVarDinam = 3;
    const double m = 40, h = 3, g = 9.81;
    const double xs[4] = {0, 6, 6, 0}, ys[4] = {0, 0, 4, 4};
    for (int k = 0; k < 4; k++) pilar(xs[k], ys[k], 0, h, 1, 3 + (uint32_t)k, 2, 7 + (uint32_t)k, 0.3, 0.5, 2, -m / 4 * g, 0);
    fija(1, {1, 2, 3});
    for (int k = 0; k < 4; k++) {
        fija(3 + (uint32_t)k, {1, 2, 3});
        fija(7 + (uint32_t)k, {2, 3});
    }
    cierra();
    sismo = nullptr;
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 3)) << error;
    ASSERT_TRUE(gal_graba_coefpart(&s, COEFPART_FICHERO, &error)) << error;
    std::filesystem::create_directories(unidad.en("R"));
    ASSERT_TRUE(gal_graba_resultados(&s, "\\R\\D.DES", "\\R\\D.EHP", NULL, &error)) << error;
    double Tx = 0;
    for (size_t q = 0; q < 3; q++)
        if (s.participacion.Mx[q] > 0.5) Tx = s.participacion.periodo[q];
    ASSERT_GT(Tx, 0);
    const uint16_t numHip = s.numHipTotal;
    gal_libera(&s);

    // the job's calculation data with the participation GALEND left
    datosCalc_t *dc = datcalc_crea();
    datcalc_anyade_hipotesis(dc, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(dc, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_sismo(r, dc);
    ASSERT_EQ(obcmb_numHipFrontTotal(dc), numHip);
    ASSERT_TRUE(coefpart_lee_fichero(dc->numModos, obcmb_numHipRealDinamicas(dc), &dc->coefParticipacion_calculados,
                                     &dc->coefParticipacion));
    // the seismic hypothesis along X alone
    std::vector<double> coef = {0., 0., 1., 0.};
    CoefsComb tc{};
    tc.numero = 1;
    tc.coef = coef.data();
    tc.numHipTotal = 4;

    std::vector<double> trabajo(6u * numHip);
    kondra_pasada_t pasada{};
    pasada.ehp = lc_fopen("\\R\\D.EHP", "rb", "modal_test", __LINE__);
    pasada.epp = lc_fopen("\\R\\D.EPP", "w+b", "modal_test", __LINE__);
    pasada.numHip = numHip, pasada.datosCalc = dc, pasada.sismo = r, pasada.hormigon = &tc;
    pasada.esfuerzos = trabajo.data();
    calc_tramo_t tramo{};
    tramo.nudo = 3, tramo.parte = 1, tramo.numPuntosEsf = 2, tramo.posEsfuerzos = 0, tramo.posEnvolventes = -1;
    ASSERT_EQ(kondra_envolventes_tramo(&pasada, "P1", 0, 1, &tramo, NULL), CIERTO);
    lc_fclose(pasada.ehp);

    // by hand: the storey's shear m A(Tx), A = ab alfa(T) g / 2 (ductility
    // 2), alfa 2.2 up to 0.5864 s and 1.29 / T beyond; a quarter of it in
    // each column, and the moment Q h / 2 at each end of a column held at
    // both; no axial force and no shear across
    const double A = 0.14 * (Tx > 0.215 * 6 / 2.2 ? 0.215 * 6 / Tx : 2.2) * g / 2.;
    const double Q = m * A / 4, M = Q * h / 2;
    lc_fseek(pasada.epp, tramo.posEnvolventes, SEEK_SET);
    const triples_t flexion = conjunto(pasada.epp), cortante = conjunto(pasada.epp);
    ASSERT_EQ(flexion.size(), 1u);
    EXPECT_NEAR(flexion[0][0], 0., 1e-6 * Q);
    EXPECT_NEAR(flexion[0][1] + flexion[0][2], M, 1e-6 * M);   // the moment about the section's axis
    EXPECT_NEAR(std::min(flexion[0][1], flexion[0][2]), 0., 1e-6 * M);
    ASSERT_EQ(cortante.size(), 1u);
    EXPECT_NEAR(cortante[0][0] + cortante[0][1], Q, 1e-6 * Q);   // (Qx, Qy, T)
    EXPECT_NEAR(std::min(cortante[0][0], cortante[0][1]), 0., 1e-6 * Q);
    EXPECT_NEAR(cortante[0][2], 0., 1e-6 * Q);
    lc_fclose(pasada.epp);
    datcalc_libera(dc);
    datsismo_libera(&r);
    Internacional = guardado;
}

}  // namespace
