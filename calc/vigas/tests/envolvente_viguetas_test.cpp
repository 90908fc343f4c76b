// The joists' envelopes from the solver's own forces: joist bars of five
// force points solved by the solver, post-processed into the bar files
// and their alignments' node zones, held against the closed forms of a
// simply supported joist and of a joist continuous over two equal spans
// under a uniform load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../solver/tests/prueba_galend.h"
#include "datcalc.h"
#include "fpe.h"
#include "kiralv.h"
#include "kirmod.h"
#include "kirpost.h"
#include "kirvta.h"
#include "prueba_calculo.h"

namespace {

const kir_entrada_barras_t INF[] = {{2, 0.010}, {2, 0.012}};
const kir_entrada_estribos_t ESTR[] = {{0.006, 2, 0.20}};
const kir_tablas_t TABLAS = {2, 2, 1, INF, INF, ESTR, 0, NULL};

int16_t un_panyo(void *, double, double) { return 1; }

// Joists 0.12 x 0.30 at level 3 along x, on knife edges (w held, the torsion
// held at one node of each line), no offsets, a uniform w downward:
//   nodes 2, 3, 4 at x = 0, L, 2L, y = 0: two joists, continuous at node 3;
//   nodes 5, 6 at x = 0, L, y = 2: one joist, simply supported.
// Floor part 1 fixed.  One hypothesis, one combination of factor 1.5.
class EnvolventeViguetas : public Modelo {
protected:
    static constexpr double L = 4., w = 0.6, b = 0.12, h = 0.30, FACTOR = 1.5;

    void SetUp() override
    {
        Modelo::SetUp();
        const double A[3] = {0, 0, 3}, B[3] = {L, 0, 3}, C[3] = {2 * L, 0, 3};
        const double D[3] = {0, 2, 3}, E2[3] = {L, 2, 3};
        barra(A, B, 2, 3, 1, b, h, -w, 1, 1, KIR_PUNTOS_VIGUETA);
        barra(B, C, 3, 4, 1, b, h, -w, 1, 1, KIR_PUNTOS_VIGUETA);
        barra(D, E2, 5, 6, 1, b, h, -w, 1, 1, KIR_PUNTOS_VIGUETA);
        fija(1, {1, 2, 3});
        for (uint32_t n : {2u, 3u, 4u, 5u, 6u}) fija(n, {1});
        fija(2, {2});
        fija(5, {2});
        cierra();
        elemento_graba_pos((uint32_t)pos.size(), pos.data());

        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error)) << error;
        ASSERT_TRUE(gal_graba_resultados(&s, NULL, "\\PRUEBA.EHP", NULL, &error)) << error;
        gal_libera(&s);

        prueba_calculo_una_hipotesis(&c, &d, &coefs, FACTOR, "\\PRUEBA.EHP");
        c.tablas = &TABLAS;
        c.recubrimiento = 0.03;
        c.numGrupos = 2;
        c.numNiveles = 2;
        c.cotas = cotas;
        c.grupos = grupos;
        rutas = prueba_rutas_salida("\\PRUEBA.EAV");
    }
    void TearDown() override
    {
        prueba_libera_calculo(&d, &coefs);
        Modelo::TearDown();
    }
    // The joists read back from the model, post-processed, and their
    // alignments with their node zones written.
    void postprocesa()
    {
        fr_opciones_lectura_t op{};
        op.version = 109;
        op.numVarFront = numVar;
        op.numhip = 1;
        op.rotacion_coplanar = CIERTO;
        kir_barra_modelo_t *leidas = nullptr;
        ASSERT_EQ(kir_lee_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, 0, (uint32_t)pos.size(), &op, &leidas, &vs), 0);
        mem_free(leidas);
        ASSERT_EQ(vs.size(), 3u);
        kir_barras_viguetas(&vs, &barras);
        ASSERT_EQ(barras.size(), 3u);
        kir_fija_posiciones(barras.data(), (int32_t)barras.size());
        kir_resumen_t r;
        ASSERT_TRUE(kir_postprocesa(&c, barras.data(), (int32_t)barras.size(), &rutas, &r));
        EXPECT_EQ(r.vanos, 0);   // a joist is no beam span
        EXPECT_TRUE(r.sinEsfuerzos.empty());
        kir_libera_resumen(&r);
        std::vector<uint32_t> sin;
        ASSERT_TRUE(kir_graba_viguetas_grupo("\\GR001.ARU", "\\GR001.CAR", vs, un_panyo, nullptr, &piezas, &sin));
        int sinEsf = 0;
        ASSERT_TRUE(kir_graba_entrebarras(rutas.pes[FPE_ENTRE_BARRAS], rutas.esfbarDat, rutas.esfbarInd, barras.data(),
                                          piezas, &sinEsf));
        EXPECT_EQ(sinEsf, 0);
    }
    // Record n of a bar file of `tipo`: 31 maxima and minima.
    void lee(const char *ruta, int tipo, int n, double mx[31], double mn[31])
    {
        FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(fpe_lee_o_graba(n, FALSO, f, tipo, mx, mn, FALSO), 31) << ruta << " " << n;
        lc_fclose(f);
    }
    datosCalc_t *d = nullptr;
    CoefsComb coefs = {};
    kir_calculo_t c{};
    double cotas[2] = {0., 3.};
    uint16_t grupos[2] = {0, 1};
    kir_rutas_t rutas{};
    std::vector<kir_vigueta_t> vs;
    std::vector<kir_barra_modelo_t> barras;
    std::vector<kir_entrebarra_t> piezas;
};

// Shear and moment of a span of length L under w at the 15 sections, from
// its end shear V0 and moment M0 at its origin (sagging positive).
struct tramo_t {
    const char *nombre;
    int barra;          // record in barra.pes
    double V0, M0;      // per w L and w L^2
};

TEST_F(EnvolventeViguetas, MomentosYCortantesDeLaFormaCerrada)
{
    postprocesa();
    // the continuous joist: each span a propped cantilever with the
    // solver's shear term psi = EI / (G Av L^2), end reaction
    // R = w L (1/8 + psi/2) / (1/3 + psi), close to 3 w L / 8; the
    // middle support's moment R L - w L^2 / 2, close to -w L^2 / 8
    const double I = b * h * h * h / 12, G = E / (2 * (1 + NU));
    const double psi = E * I / (G * (5.0 / 6.0) * b * h * L * L);
    const double R = (1.0 / 8 + psi / 2) / (1.0 / 3 + psi);   // per w L
    ASSERT_NEAR(R, 3.0 / 8, 0.01);
    const double MB = R - 0.5;                                 // per w L^2
    ASSERT_NEAR(MB, -1.0 / 8, 0.01);
    const tramo_t tramos[] = {
        {"first span of the continuous joist: 3wL/8 at its end support", 1, R, 0.},
        {"second span: 5wL/8 over the middle support, -wL^2/8 there", 2, 1. - R, MB},
        {"simply supported: wL/2, wL^2/8 at mid-span", 3, 0.5, 0.},
    };
    for (const tramo_t &t : tramos) {
        SCOPED_TRACE(t.nombre);
        double mx[31], mn[31];
        lee(rutas.pes[FPE_BARRAS], FPE_BARRAS, t.barra, mx, mn);
        for (int i = 0; i < 15; i++) {
            const double x = L * i / 14.;
            const double V = FACTOR * (t.V0 * w * L - w * x);
            const double M = FACTOR * (t.M0 * w * L * L + t.V0 * w * L * x - w * x * x / 2);
            EXPECT_NEAR(mx[i], V, 1e-9) << i;
            EXPECT_NEAR(mn[i], V, 1e-9) << i;
            EXPECT_NEAR(mx[15 + i], M, 1e-9) << i;
            EXPECT_NEAR(mn[15 + i], M, 1e-9) << i;
        }
        EXPECT_NEAR(mx[30], 0., 1e-9);   // no torsion on a joist loaded along its axis
    }
    // the simply supported joist's mid-span moment is w L^2 / 8
    double mx[31], mn[31];
    lee(rutas.pes[FPE_BARRAS], FPE_BARRAS, 3, mx, mn);
    EXPECT_NEAR(mx[15 + 7], FACTOR * w * L * L / 8, 1e-9);

    // the node zones: the continuous joist's three, then the simple one's two
    ASSERT_EQ(piezas.size(), 5u);
    struct zona_t {
        const char *nombre;
        double V0, V1, M;   // shear from its start to its end, its moment (per w L, w L^2)
    } zonas[] = {
        {"the end support's zone holds the first joist's end", R, R, 0.},
        {"the middle support's zone runs from one side's shear to the other's", R - 1., 1. - R, MB},
        {"the far end support's zone", -R, -R, 0.},
        {"the simple joist's origin", 0.5, 0.5, 0.},
        {"the simple joist's end", -0.5, -0.5, 0.},
    };
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(zonas[k].nombre);
        lee(rutas.pes[FPE_ENTRE_BARRAS], FPE_ENTRE_BARRAS, k + 1, mx, mn);
        for (int i = 0; i < 15; i++) {
            const double V = FACTOR * w * L * (zonas[k].V0 + (zonas[k].V1 - zonas[k].V0) * i / 14.);
            EXPECT_NEAR(mx[i], V, 1e-9) << i;
            EXPECT_NEAR(mx[15 + i], FACTOR * zonas[k].M * w * L * L, 1e-9) << i;
        }
    }
}

}  // namespace
