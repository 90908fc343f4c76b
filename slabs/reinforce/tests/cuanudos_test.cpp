// Tests of the node quantities: a 1 m section of a 0.25 m slab with 3 cm
// covers (d = 22 cm) under code 1, concrete fck 250 kp/cm2 (gamma_c 1.5)
// and steel fyk 5100 kp/cm2 (gamma_s 1.15), against the rectangular block
// worked by hand (EHE-08): below the moment at which the steel reaches its
// limit strain of 0.01 the lever arm is fixed, x1 = d 0.0035 / 0.0135 and
// z1 = d - 0.4 x1, so As = Md / (z1 fyd).  For d = 22 cm: x1 = 5.7037,
// z1 = 19.7185 cm, and 2 t m/m need 200000 / (19.7185 x 4434.78) = 2.2871
// cm2/m (the limit is z1 x 0.8 x 0.85 fcd b x x1 = 12.7 t m/m).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "armlosas.h"
#include "armrech.h"
#include "cuanudos.h"
#include "datmater.h"
#include "detarmr.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "velkdir.h"

namespace {

const double FYD = 5100.0 / 1.15, D = 22.0;

// Bottom (or top) steel of M t m/m with the effective depth d (cm), cm2/m.
double as_a_mano(double M, double d = D)
{
    const double z1 = d - 0.4 * d * 0.0035 / 0.0135;
    return fabs(M) * 100000.0 / (z1 * FYD);
}

class Cuantias : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        guardado_ = DatMater;
        horm_ = hormigon_t{nullptr, nullptr, 250., 1.5, 280000.};
        acero_ = acero_t{nullptr, 5100., 1.15, 2.1e6, DN, 0, nullptr};
        diam_ = diametro_t{nullptr, 12., 1.131e-4, 0, 0, 0, nullptr};
        serie_ = serie_diametros_t{1, &diam_};
        par_ = mat_acero_horm_t{1, cuanmin_, anclaje_};
        mat_.hormigon = &par_;
        DatMater.numHorms = 1, DatMater.hormigon = &horm_;
        DatMater.numAceros = 1, DatMater.acero = &acero_;
        DatMater.numSeries = 1, DatMater.serie = &serie_;
        DatMater.mat_acero = &mat_;
        DatMater.normaHorm = 1;
        ASSERT_TRUE(dar_inicia(0, 0)) << dar_motivo();
        ASSERT_TRUE(dar_aceros(0, 0, -1)) << dar_motivo();
        vs_limpia_rechazo();
    }
    void TearDown() override
    {
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        DatMater = guardado_;
        PruebaCatalogo::TearDown();
    }

    datmater_t guardado_{};
    hormigon_t horm_{};
    acero_t acero_{};
    diametro_t diam_{};
    serie_diametros_t serie_{};
    mat_acero_horm_t par_{};
    mat_acero_t mat_{};
    long_anclaje_t anclaje_[1]{};
    double cuanmin_[DATMATER_NUM_CUANMIN]{};
};

TEST_F(Cuantias, SeccionContraElBloqueAMano)
{
    double t = 0, c = 0;
    ASSERT_TRUE(cuantia_seccion(2.0, 0.25, CN_CASO_POSITIVO, 3.0, 3.0, &t, &c)) << cn_motivo();
    EXPECT_NEAR(t, as_a_mano(2.0), 1e-3);   // 2.080 cm2/m
    EXPECT_NEAR(t, 2.2871, 1e-4);
    EXPECT_EQ(c, 1e10);                     // no compression steel
    ASSERT_TRUE(cuantia_seccion(-2.0, 0.25, CN_CASO_NEGATIVO, 3.0, 3.0, &t, &c)) << cn_motivo();
    EXPECT_NEAR(t, -as_a_mano(2.0), 1e-3);
    EXPECT_EQ(c, -1e10);
    // The same figure as the section design itself gives.
    float Us = 0, U_s = 0;
    ASSERT_TRUE(dar_armado_seccion(100, 25, 200000, 3, 3, DAR_POSITIVO, &Us, &U_s));
    ASSERT_TRUE(cuantia_seccion(2.0, 0.25, CN_CASO_POSITIVO, 3.0, 3.0, &t, &c));
    EXPECT_DOUBLE_EQ(t, Us / FYD);
    // A sagging moment needs no top steel, a hogging one no bottom steel.
    ASSERT_TRUE(cuantia_seccion(2.0, 0.25, CN_CASO_NEGATIVO, 3.0, 3.0, &t, &c));
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(c, 0.0);
    ASSERT_TRUE(cuantia_seccion(-2.0, 0.25, CN_CASO_POSITIVO, 3.0, 3.0, &t, &c));
    EXPECT_EQ(t, 0.0);
    // Covers reaching the depth: refused with the reason, nothing designed.
    EXPECT_FALSE(cuantia_seccion(2.0, 0.25, CN_CASO_POSITIVO, 30.0, 3.0, &t, &c));
    EXPECT_NE(std::string(cn_motivo()).find("superior 30 cm"), std::string::npos) << cn_motivo();
    EXPECT_FALSE(cuantia_seccion(2.0, 0.25, CN_CASO_POSITIVO, 3.0, 0.0, &t, &c));
}

TEST_F(Cuantias, NudoConLasProporcionesDeLasOpciones)
{
    const double a2 = as_a_mano(2.0), a1 = as_a_mano(1.0);
    struct caso {
        const char *que;
        double M[4];   // M1x, M1y, M2x, M2y
        double rD, rN;
        double q[4];   // bottom X, bottom Y, top X, top Y
    };
    const caso casos[] = {
        {"cuatro momentos nulos", {0, 0, 0, 0}, 0.2, 0.25, {0, 0, 0, 0}},
        {"rN 0: Y sin necesidad sigue en 0", {2, 0, 0, 0}, 0.2, 0.0, {a2, 0, 0, 0}},
        {"solo X abajo: rN x X en Y", {2, 0, 0, 0}, 0.2, 0.25, {a2, 0.25 * a2, 0, 0}},
        {"ambas abajo: Y sube a rD x X", {2, 0.1, 0, 0}, 0.2, 0.25, {a2, 0.2 * a2, 0, 0}},
        {"ambas arriba: X baja a rD x Y", {0, 0, -0.1, -2}, 0.2, 0.25, {0, 0, -0.2 * a2, -a2}},
        {"solo flectando a positivos: nada arriba", {2, 1, 1.5, 0.5}, 0.2, 0.25, {a2, a1, 0, 0}},
    };
    for (const caso &c : casos) {
        double q[4] = {9, 9, 9, 9};
        ASSERT_TRUE(cuantias_nudo(c.M, 0.25, 3.0, 3.0, c.rD, c.rN, q)) << c.que;
        for (int k = 0; k < 4; k++) EXPECT_NEAR(q[k], c.q[k], 1e-6) << c.que << " [" << k << "]";
        EXPECT_GE(q[0], 0.0) << c.que;
        EXPECT_LE(q[2], 0.0) << c.que;
    }
    // The smallest moment sagging and the largest hogging: the file's
    // rule top <= 0 <= bottom holds.
    const double M[4] = {-1.0, -1.0, 2.0, 2.0};
    double q[4];
    ASSERT_TRUE(cuantias_nudo(M, 0.25, 3.0, 3.0, 0.2, 0.25, q));
    for (int k = 0; k < 4; k++) EXPECT_EQ(q[k], 0.0) << k;
}

TEST_F(Cuantias, NudosDeUnaLosaEnLSenvYLScua)
{
    const char *obra = "\\OBRAS\\CUAN";
    vdir_crea_directorios_de_fichero(obra);
    // One group, one mesh: 2 limit nodes, a calculated slab of 3 nodes.
    uint16_t mallasGrupo[2] = {0, 1}, losasMalla[2] = {0, 1};
    uint32_t nudos[3] = {0, 2, 5}, registros[2] = {0, 3};
    char flags[1] = {'S'};
    lc_datos_losas_t d{};
    d.numDeGrupos = 1, d.numMallas = 1, d.numLosas = 1;
    d.numMallasGrupo = mallasGrupo, d.numLosasMalla = losasMalla, d.numNudosContMalla = nudos;
    d.primerRegistroMalla = registros, d.seCalculaLosa = flags;
    // LS.env: node 0 at rest, node 1 sagging 2 t m in X, node 2 hogging 2 in Y
    const float env[3][6] = {{0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 0, -2, 0, 0}};
    UnidadPrueba::escribe(unidad.en("OBRAS/CUAN.TMP/LS.env"), std::string((const char *)env, sizeof env));
    UnidadPrueba::escribe(unidad.en("OBRAS/CUAN.TMP/LS.cua"), std::string(3 * 16, '\x7f'));
    lc_fichero_ls_t *fe = lc_abre_fichero_ls(obra, "env", "rb"), *fc = lc_abre_fichero_ls(obra, "cua", "r+b");
    ASSERT_NE(fe, nullptr);
    ASSERT_NE(fc, nullptr);
    uint32_t tabla[3] = {0, 2, 5};   // relative to the mesh: 2 limit nodes, then the slab
    lc_pon_malla_nudos(0, 1, tabla, flags);
    vs_datos_losa_t losa{};
    losa.canto = 0.25, losa.es_de_la_malla = 1, losa.tipo = 'L';
    cn_malla_t m{fe, fc, &d, 0, 0, 'L', 1, tabla, &losa};
    tablaArm_t t{};
    t.recub_losas[0] = t.recub_losas[1] = 3.0;
    t.recub_losas_cim[0] = t.recub_losas_cim[1] = 5.0;
    t.porcentaje_otra_direccion = 0.2, t.porcentaje_sin_necesidad = 0.0;
    ASSERT_EQ(cuantias_nudos_losa(0, &t, &m), VS_BIEN) << vs_motivo();
    double q[4];
    ASSERT_TRUE(lc_lee_cuantias_nudo(fc, &d, 0, 0, 0, 0, q));
    for (int k = 0; k < 4; k++) EXPECT_EQ(q[k], 0.0);
    ASSERT_TRUE(lc_lee_cuantias_nudo(fc, &d, 0, 0, 0, 1, q));
    EXPECT_NEAR(q[0], as_a_mano(2.0), 1e-3);
    EXPECT_EQ(q[1], 0.0);
    ASSERT_TRUE(lc_lee_cuantias_nudo(fc, &d, 0, 0, 0, 2, q));
    EXPECT_NEAR(q[3], -as_a_mano(2.0), 1e-3);
    EXPECT_EQ(q[2], 0.0);
    // A foundation slab takes the foundation covers.
    losa.modulo_balasto = 2000.0;
    ASSERT_EQ(cuantias_nudos_losa(0, &t, &m), VS_BIEN) << vs_motivo();
    ASSERT_TRUE(lc_lee_cuantias_nudo(fc, &d, 0, 0, 0, 1, q));
    EXPECT_NEAR(q[0], as_a_mano(2.0, 20.0), 1e-3);   // d = 25 - 5 cm
    // Covers of 30 cm in the 0.25 m slab: code 1, naming the slab and the options line.
    losa.modulo_balasto = 0.0;
    t.recub_losas[0] = 30.0;
    vs_limpia_rechazo();
    EXPECT_EQ(cuantias_nudos_losa(0, &t, &m), VS_USUARIO);
    EXPECT_NE(std::string(vs_motivo()).find("malla 1, losa 1"), std::string::npos) << vs_motivo();
    EXPECT_NE(std::string(vs_motivo()).find("Recubrimiento superior e inferior en losas normales"),
              std::string::npos)
        << vs_motivo();
    lc_cierra_fichero_ls(fe);
    lc_cierra_fichero_ls(fc);
}

}  // namespace
