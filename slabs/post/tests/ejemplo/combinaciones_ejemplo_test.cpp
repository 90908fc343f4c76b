// The example job's concrete combinations through the prepared table: for
// every point it gives the per-call service's entries bit for bit, and the
// slab envelope worked through it is the one worked by hand from the
// service's entries.  The job is read as MARNEK reads it; its modal
// participation is given values that are not round numbers, so that the
// modal factors and their linearisation take part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "datmater.h"
#include "epobra.h"
#include "fobra.h"
#include "losacal2.h"
#include "obcmbpre.h"
#include "obcmbtab.h"
#include "obra.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// The whole drive the build made, the example job in it.
class CombinacionesEjemplo : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
    }
    void TearDown() override
    {
        dmater_libera();
        PruebaRegistro::TearDown();
    }
};

}  // namespace

TEST_F(CombinacionesEjemplo, LaTablaPreparadaDaLasEntradasDelServicioBitABit)
{
    conf_lee_internacional(NULL);
    ep_registra_servicios_obra();
    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&o, NULL));
    datosCalc_t *d = o.datosCalc;
    ASSERT_NE(d, nullptr);
    const uint16_t D = obcmb_numHipRealDinamicas(d), M = d->numModos, F = d->numHipotesisFrontEstaticas;
    ASSERT_GT(D, 0);   // the example's modal seismic action
    ASSERT_GT(M, 1);
    if (!d->coefParticipacion_calculados) {
        d->coefParticipacion = coefpart_crea(d);
        d->coefParticipacion_calculados = CIERTO;
    }
    coefParticipacion_t *cp = d->coefParticipacion;
    for (uint16_t m = 0; m < M; m++) {
        cp->datos_modo[m].Lx = 0.71 - 0.043 * m;
        cp->datos_modo[m].Ly = 0.09 + 0.067 * m;
        for (uint16_t k = 0; k < m; k++) cp->datos_modo[m].coef_simultaneidad_modo[k] = 0.03 + 0.13 * ((m * 3 + k) % 4);
        for (uint16_t h = 0; h < D; h++) cp->hip[h].modo[m].coefModo = 0.41 + 0.07 * h + 0.019 * m;
    }
    CoefsComb coefs{};
    const uint16_t nc = obcmb_crea_coefs_comb(CMB_HORMIGON, &coefs);
    ASSERT_GT(nc, 1);
    bool conDinamicas = false, sinDinamicas = false;
    for (uint16_t k = 0; k < nc; k++) (obcmb_comb_con_dinamicas(d, &coefs, k) ? conDinamicas : sinDinamicas) = true;
    EXPECT_TRUE(conDinamicas);
    EXPECT_TRUE(sinDinamicas);

    obcmb_preparada_t tabla{};
    const uint16_t numero = obcmb_prepara_combinados(d, o.sismo, 5, &coefs, &tabla);
    ASSERT_GT(numero, nc);
    std::printf("%u combinaciones, %u entradas; %u hipotesis estaticas, %u modos, %u dinamicas\n", (unsigned)nc,
                (unsigned)numero, (unsigned)F, (unsigned)M, (unsigned)D);
    const size_t H = (size_t)F + M;
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> valor(-3.7, 4.3);
    std::vector<double> datos(H * 5), valores((size_t)numero * 5);
    for (int punto = 0; punto < 300; punto++) {
        for (double &x : datos) x = valor(azar);
        if (punto == 1)
            for (size_t h = 0; h < H; h++) datos[h * 5 + 4] = 0.;   // no twisting moment: every mode ties
        if (punto == 2)
            for (size_t h = F; h < H; h++) datos[h * 5 + 2] = 1e-3 * (double)(h % 2);   // half the modes tie
        EsfComb e{};
        obcmb_esfuerzos_combinados(d, o.sismo, 5, datos.data(), &coefs, &e);
        ASSERT_EQ(e.numero, numero);
        ASSERT_EQ(obcmb_aplica_combinados(&tabla, datos.data(), valores.data()), numero);
        for (uint16_t k = 0; k < numero; k++) {
            EXPECT_EQ(memcmp(e.comb[k].esf, &valores[(size_t)k * 5], 5 * sizeof(double)), 0) << punto << " " << k;
            EXPECT_EQ(tabla.entrada[k].hayViento, e.comb[k].hayViento) << k;
            EXPECT_EQ(tabla.entrada[k].haySismo, e.comb[k].haySismo) << k;
        }
        // The node's envelope over two floors against the largest and
        // smallest Mx and My and the largest shear of the service's
        // entries, without torsion.
        if (punto % 10 == 0) {
            std::vector<double> dos(datos);
            for (double &x : datos) dos.push_back(0.5 * x - 0.25);
            double env[6];
            lpos_envolvente_nudo(d, o.sismo, &coefs, 2, (uint16_t)H, dos.data(), FALSO, env);
            double mx[2] = {-1e300, 1e300}, my[2] = {-1e300, 1e300}, q2 = -1, qx = 0, qy = 0;
            for (int p = 0; p < 2; p++) {
                EsfComb ep{};
                obcmb_esfuerzos_combinados(d, o.sismo, 5, dos.data() + p * H * 5, &coefs, &ep);
                for (uint16_t k = 0; k < ep.numero; k++) {
                    const double *v = ep.comb[k].esf;
                    mx[0] = std::fmax(mx[0], v[2]), mx[1] = std::fmin(mx[1], v[2]);
                    my[0] = std::fmax(my[0], v[3]), my[1] = std::fmin(my[1], v[3]);
                    if (v[0] * v[0] + v[1] * v[1] > q2) q2 = v[0] * v[0] + v[1] * v[1], qx = std::fabs(v[0]), qy = std::fabs(v[1]);
                }
                obcmb_libera_esf_comb(&ep);
            }
            const double esperado[6] = {mx[0], my[0], mx[1], my[1], qx, qy};
            for (int i = 0; i < 6; i++) EXPECT_EQ(env[i], esperado[i]) << punto << " " << i;
        }
        obcmb_libera_esf_comb(&e);
    }
    obcmb_libera_preparada(&tabla);
    obcmb_libera_coefs_comb(&coefs);
    obra_libera(&o);
}
