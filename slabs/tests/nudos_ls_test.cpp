// Tests of the job slab files the reinforcement step updates: the version
// record written and deleted, and the node records of LS.env and LS.cua
// addressed through the slab header's tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "losals.h"
#include "losarcom.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\NUDOS";

class NudosLs : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vdir_crea_directorios_de_fichero(OBRA);
        // One group of two meshes.  Mesh 0: 10 limit nodes, slabs of 20,
        // 15, 7 and 8 nodes, the last not calculated; mesh 1: 5 limit
        // nodes and one slab of 15.  The calculated nodes: 42 of mesh 0
        // (records 0..41), then 15 of mesh 1 (records 42..56).
        d_.numDeGrupos = 1;
        d_.numMallasGrupo = mallasGrupo_;
        d_.numLosasMalla = losasMalla_;
        d_.numNudosContMalla = nudos_;
        d_.primerRegistroMalla = registros_;
        d_.seCalculaLosa = flags_;
    }
    std::string ruta(const char *ext)
    {
        char *r = lc_nombre_fichero_ls(OBRA, ext);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    std::filesystem::path en_disco(const char *ext) { return unidad.en("OBRAS/NUDOS.TMP/LS." + std::string(ext)); }
    // A result file of n records of k floats, value 10 x record + field.
    void escribe_resultados(const char *ext, int n, int k)
    {
        std::string b;
        for (int r = 0; r < n; r++)
            for (int i = 0; i < k; i++) {
                const float v = (float)(10 * r + i);
                b.append(reinterpret_cast<const char *>(&v), 4);
            }
        UnidadPrueba::escribe(en_disco(ext), b);
    }
    static std::string pasan()
    {
        std::string r;
        for (int t = 0; t <= 10; t++) r += lc_comprueba_version_ls(OBRA, t) ? '1' : '0';
        return r;
    }

    uint16_t mallasGrupo_[2] = {0, 2};
    uint16_t losasMalla_[3] = {0, 4, 5};
    uint32_t nudos_[8] = {0, 10, 30, 45, 52, 60, 65, 80};
    uint32_t registros_[3] = {0, 42, 57};
    char flags_[6] = "SSSNS";
    lc_datos_losas_t d_{};
};

TEST_F(NudosLs, VersionGrabadaYBorrada)
{
    EXPECT_EQ(pasan(), "00000000000");
    ASSERT_TRUE(lc_graba_version_ls(OBRA));
    EXPECT_EQ(UnidadPrueba::lee(en_disco("ver")),
              std::string("\x02\x00\x04\x00\x01\x00\x01\x00\x01\x00\x07\x00\x02\x00\x01\x00", 16));
    EXPECT_FALSE(std::filesystem::exists(en_disco("ve$")));   // nothing left under the temporary name
    EXPECT_EQ(pasan(), "11111111111");
    ASSERT_TRUE(lc_borra_version_ls(OBRA));
    EXPECT_FALSE(std::filesystem::exists(en_disco("ver")));
    EXPECT_EQ(pasan(), "00000000000");
    EXPECT_TRUE(lc_borra_version_ls(OBRA));   // none there is no failure
    // A record of 3 bytes fails every check.
    UnidadPrueba::escribe(en_disco("ver"), std::string("\x02\x00\x04", 3));
    EXPECT_EQ(pasan(), "00000000000");
    // Writing replaces it whole.
    ASSERT_TRUE(lc_graba_version_ls(OBRA));
    EXPECT_EQ(pasan(), "11111111111");
}

TEST_F(NudosLs, RegistroDeCadaNudoEnLSenv)
{
    escribe_resultados("env", 57, 6);
    lc_fichero_ls_t *env = lc_abre_fichero_ls(OBRA, "env", "rb");
    ASSERT_NE(env, nullptr);
    struct caso {
        uint16_t malla, losa;
        uint32_t nudo;
        int registro;
    } casos[] = {
        {0, 0, 0, 0},
        {0, 1, 0, 20},    // after slab 0's 20 nodes
        {0, 2, 0, 35},    // after slabs 0 and 1
        {0, 2, 6, 41},    // the last calculated node of mesh 0
        {0, 0, 41, 41},   // counted over the calculated slabs together
        {1, 0, 0, 42},
        {1, 0, 14, 56},
    };
    for (const caso &c : casos) {
        double v[6] = {};
        ASSERT_TRUE(lc_lee_envolventes_nudo(env, &d_, 0, c.malla, c.losa, c.nudo, v)) << c.registro;
        for (int i = 0; i < 6; i++) EXPECT_EQ(v[i], 10.0 * c.registro + i) << c.registro;
    }
    // every record in order, as a slab step reads them (each read starts
    // where the one before ended), then one back and one ahead
    for (int registro = 0; registro < 57; registro++) {
        double v[6] = {};
        const uint16_t malla = registro < 42 ? 0 : 1;
        ASSERT_TRUE(lc_lee_envolventes_nudo(env, &d_, 0, malla, 0, (uint32_t)(registro - 42 * malla), v)) << registro;
        EXPECT_EQ(v[0], 10.0 * registro) << registro;
        EXPECT_EQ(v[5], 10.0 * registro + 5) << registro;
    }
    for (int registro : {20, 21, 50}) {
        double v[6] = {};
        const uint16_t malla = registro < 42 ? 0 : 1;
        ASSERT_TRUE(lc_lee_envolventes_nudo(env, &d_, 0, malla, 0, (uint32_t)(registro - 42 * malla), v)) << registro;
        EXPECT_EQ(v[3], 10.0 * registro + 3) << registro;
    }
    struct malo {
        uint16_t grupo, malla, losa;
        uint32_t nudo;
        const char *que;
    } malos[] = {
        {0, 0, 0, 42, "el nudo 42 de la losa 0 de la malla 0 no es de las losas de calculo"},
        {0, 0, 1, 15, "el nudo 15 de la losa 1 de la malla 0 no es de la losa"},
        {0, 0, 3, 0, "de la losa 3 de la malla 0 no es de una losa de calculo"},
        {0, 1, 0, 15, "el nudo 15 de la losa 0 de la malla 1"},
        {0, 2, 0, 0, "no es de una malla del modelo"},
        {1, 0, 0, 0, "no es de una malla del modelo"},
    };
    for (const malo &m : malos) {
        double v[6] = {1, 1, 1, 1, 1, 1};
        std::vector<std::string> cajas = prueba_informes(
            [&] { EXPECT_FALSE(lc_lee_envolventes_nudo(env, &d_, m.grupo, m.malla, m.losa, m.nudo, v)) << m.que; });
        ASSERT_EQ(cajas.size(), 1u) << m.que;
        EXPECT_NE(cajas[0].find(m.que), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("LS.env"), std::string::npos) << cajas[0];
    }
    lc_cierra_fichero_ls(env);

    // A file shorter than its last mesh's records.
    escribe_resultados("env", 56, 6);
    env = lc_abre_fichero_ls(OBRA, "env", "rb");
    double v[6];
    std::vector<std::string> cajas =
        prueba_informes([&] { EXPECT_FALSE(lc_lee_envolventes_nudo(env, &d_, 0, 1, 0, 14, v)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("el nudo 14 de la losa 0 de la malla 1 queda tras el final"), std::string::npos)
        << cajas[0];
    EXPECT_TRUE(lc_lee_envolventes_nudo(env, &d_, 0, 1, 0, 13, v));
    EXPECT_EQ(v[5], 555.0);
    lc_cierra_fichero_ls(env);
}

TEST_F(NudosLs, CuantiasGrabadasEnSuRegistro)
{
    escribe_resultados("cua", 57, 4);
    lc_fichero_ls_t *cua = lc_abre_fichero_ls(OBRA, "cua", "r+b");
    ASSERT_NE(cua, nullptr);
    const double nuevas[4] = {1.5, -2.25, 3.0, 0.0};
    ASSERT_TRUE(lc_graba_cuantias_nudo(cua, &d_, 0, 1, 0, 3, nuevas));   // record 45
    double v[4] = {};
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 3, v));
    for (int i = 0; i < 4; i++) EXPECT_EQ(v[i], nuevas[i]);
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 2, v));   // its neighbour untouched
    EXPECT_EQ(v[0], 440.0);
    // a read that ends where the record written next starts, then that record read back
    ASSERT_TRUE(lc_graba_cuantias_nudo(cua, &d_, 0, 1, 0, 9, nuevas));   // record 51
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 8, v));
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 9, v));
    EXPECT_EQ(v[1], -2.25);
    ASSERT_TRUE(lc_graba_cuantias_nudo(cua, &d_, 0, 1, 0, 10, nuevas));   // record 52, right after the read
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 11, v));          // record 53 after the write: as it was
    EXPECT_EQ(v[0], 530.0);
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 10, v));
    EXPECT_EQ(v[0], 1.5);
    // Not finite or beyond a float: refused, nothing written.
    const double malas[4] = {1.0, 1e39, 2.0, 3.0};
    std::vector<std::string> cajas =
        prueba_informes([&] { EXPECT_FALSE(lc_graba_cuantias_nudo(cua, &d_, 0, 1, 0, 4, malas)); });
    EXPECT_EQ(cajas.size(), 1u);
    lc_cierra_fichero_ls(cua);
    const std::string b = UnidadPrueba::lee(en_disco("cua"));
    ASSERT_EQ(b.size(), 57u * 16);
    float f[4];
    std::memcpy(f, b.data() + 45 * 16, 16);
    EXPECT_EQ(f[0], 1.5f);
    EXPECT_EQ(f[1], -2.25f);
    std::memcpy(f, b.data() + 46 * 16, 16);
    EXPECT_EQ(f[0], 460.0f);
    EXPECT_EQ(f[1], 461.0f);
}

// The post-processing step leaves LS.cua empty; the reinforcement step
// writes its nodes' records into it in any order and reads them back, the
// records not written between reading as zeros.  A read past what was
// written is still refused.
TEST_F(NudosLs, UnFicheroDeCuantiasVacioSeLlenaConLoQueSeGraba)
{
    escribe_resultados("cua", 0, 4);
    lc_fichero_ls_t *cua = lc_abre_fichero_ls(OBRA, "cua", "r+b");
    ASSERT_NE(cua, nullptr);
    ASSERT_EQ(cua->longitud, 0u);
    const double nuevas[4] = {1.5, -2.25, 3.0, 0.0};
    ASSERT_TRUE(lc_graba_cuantias_nudo(cua, &d_, 0, 1, 0, 3, nuevas));   // record 45
    double v[4] = {9, 9, 9, 9};
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 3, v));
    for (int i = 0; i < 4; i++) EXPECT_EQ(v[i], nuevas[i]);
    ASSERT_TRUE(lc_lee_cuantias_nudo(cua, &d_, 0, 0, 0, 0, v));   // record 0, never written
    for (int i = 0; i < 4; i++) EXPECT_EQ(v[i], 0.0);
    std::vector<std::string> cajas =
        prueba_informes([&] { EXPECT_FALSE(lc_lee_cuantias_nudo(cua, &d_, 0, 1, 0, 4, v)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("queda tras el final"), std::string::npos) << cajas[0];
    ASSERT_TRUE(lc_graba_cuantias_nudo(cua, &d_, 0, 1, 0, 1, nuevas));   // record 43, inside now
    lc_cierra_fichero_ls(cua);
    const std::string b = UnidadPrueba::lee(en_disco("cua"));
    ASSERT_EQ(b.size(), 46u * 16);
    float f[4];
    std::memcpy(f, b.data() + 43 * 16, 16);
    EXPECT_EQ(f[1], -2.25f);
}

}  // namespace

// A mesh read whole gives every node's record as the node readers do, bit
// for bit (values that are not round numbers), with the same refusals; a
// mesh the file holds only in part gives the records it holds, refuses
// the rest as the node reader does, and a record written past the block
// after it was read comes from the file.
TEST_F(NudosLs, UnaMallaLeidaEnteraDaLosRegistrosDeCadaNudo)
{
    for (const auto &[ext, k] : {std::pair<const char *, int>{"env", 6}, {"cua", 4}}) {
        SCOPED_TRACE(ext);
        std::string b;
        for (int r = 0; r < 57 * k; r++) {
            const float v = (float)(std::sin(r + 1.0) * 1e3) / 7.0f;
            b.append(reinterpret_cast<const char *>(&v), 4);
        }
        UnidadPrueba::escribe(en_disco(ext), b);
        lc_fichero_ls_t *f = lc_abre_fichero_ls(OBRA, ext, "r+b");
        ASSERT_NE(f, nullptr);
        auto por_nudo = [&](uint16_t malla, uint16_t losa, uint32_t nudo, double *v) {
            return k == 6 ? lc_lee_envolventes_nudo(f, &d_, 0, malla, losa, nudo, v)
                          : lc_lee_cuantias_nudo(f, &d_, 0, malla, losa, nudo, v);
        };
        auto por_bloque = [&](const lc_bloque_ls_t *bl, uint16_t losa, uint32_t nudo, double *v) {
            return k == 6 ? lc_lee_envolventes_bloque(bl, &d_, losa, nudo, v) : lc_lee_cuantias_bloque(bl, &d_, losa, nudo, v);
        };
        for (uint16_t malla : {0, 1}) {
            lc_bloque_ls_t bl{};
            ASSERT_TRUE(lc_lee_bloque_ls(f, &d_, 0, malla, (uint32_t)k * 4, &bl));
            EXPECT_EQ(bl.bytes, (malla == 0 ? 42u : 15u) * k * 4);
            // every slab and node of the mesh, and a few past them
            const uint32_t fin = malla == 0 ? 3 : 1;
            for (uint16_t losa = 0; losa <= fin; losa++)
                for (uint32_t nudo = 0; nudo < 45; nudo++) {
                    double a[6] = {7, 7, 7, 7, 7, 7}, c[6] = {7, 7, 7, 7, 7, 7};
                    BOOL ra = FALSO, rc = FALSO;
                    const std::vector<std::string> ia = prueba_informes([&] { ra = por_nudo(malla, losa, nudo, a); });
                    const std::vector<std::string> ic = prueba_informes([&] { rc = por_bloque(&bl, losa, nudo, c); });
                    ASSERT_EQ(rc, ra) << malla << " " << losa << " " << nudo;
                    ASSERT_EQ(ic, ia) << malla << " " << losa << " " << nudo;
                    ASSERT_EQ(std::memcmp(a, c, sizeof a), 0) << malla << " " << losa << " " << nudo;
                }
            lc_libera_bloque_ls(&bl);
            EXPECT_EQ(bl.datos, nullptr);
        }
        // a mesh outside the header
        lc_bloque_ls_t bl{};
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(lc_lee_bloque_ls(f, &d_, 0, 2, 4u * k, &bl)); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("no es de una malla del modelo"), std::string::npos) << cajas[0];
        EXPECT_EQ(bl.datos, nullptr);
        lc_cierra_fichero_ls(f);

        // The file cut inside mesh 1: its first 10 records held.
        UnidadPrueba::escribe(en_disco(ext), b.substr(0, (42 + 10) * 4 * k));
        f = lc_abre_fichero_ls(OBRA, ext, "r+b");
        ASSERT_TRUE(lc_lee_bloque_ls(f, &d_, 0, 1, 4u * k, &bl));
        EXPECT_EQ(bl.bytes, 10u * 4 * k);
        double a[6], c[6];
        ASSERT_TRUE(por_nudo(1, 0, 9, a));
        ASSERT_TRUE(por_bloque(&bl, 0, 9, c));
        EXPECT_EQ(std::memcmp(a, c, 4 * sizeof(double)), 0);
        cajas = prueba_informes([&] { EXPECT_FALSE(por_bloque(&bl, 0, 10, c)); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("el nudo 10 de la losa 0 de la malla 1 queda tras el final"), std::string::npos)
            << cajas[0];
        if (k == 4) {   // LS.cua grows by what is written: the record then reads from the file
            const double nuevas[4] = {1.5, -2.25, 3.0, 0.0};
            ASSERT_TRUE(lc_graba_cuantias_nudo(f, &d_, 0, 1, 0, 12, nuevas));
            ASSERT_TRUE(por_bloque(&bl, 0, 12, c));
            for (int i = 0; i < 4; i++) EXPECT_EQ(c[i], nuevas[i]);
        }
        lc_libera_bloque_ls(&bl);
        lc_cierra_fichero_ls(f);
    }
}
