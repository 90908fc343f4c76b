// The slab results run on a small job: two strips of three nodes side by
// side, one patch, a cantilever's displacements along X in DSS after one
// earlier sub-structure, the bars along X and across; the result files read back by the
// floor program's slab results reader and the beam step's reader, and
// the run's refusals of damaged or foreign inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "franja.h"
#include "kirlosa.h"
#include "ldib.h"
#include "lcrechazo.h"
#include "losapost.h"
#include "prueba_informes.h"
#include "prueba_ldib.h"
#include "prueba_retal.h"
#include "prueba_termina.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "/OBRAS/LOSA";
const char *const RETAL = "/usr/VELK/TEMPORAL/RETAL.TMP";
const char *const DSS = "/OBRAS/LOSA.DSS";

class Corrida : public PruebaRegistro {
protected:
    // One floor, one static hypothesis, one solid mesh of 4 x 3 cells of
    // 0.5 m: its 'H' alignments hold slab nodes 0, 1, 2 (y = 0.5) and 3, 4,
    // 5 (y = 1) at x = 0.5, 1, 1.5; depth 0.25.  E is put into the mesh
    // record.  Both rows bend alike, so the bars across carry nothing.
    const Franja fr{0.5, 0.25};
    const double P = 2.0, L = 0.5;
    std::vector<std::string> salidas;
    uint16_t indiceH[1] = {0};
    double coefH[1] = {1};
    double coef[1] = {1.5};
    datosCalc_t dc{};
    CoefsComb cc{1, coef, 1, {1, 0, 0, 0, 0}};
    lpos_subestructura_t subs[2] = {{6, 1}, {21, 1}};
    lpos_entrada_t e{};

    int16_t idioma = 0;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        idioma = Internacional.idioma;
        Internacional.idioma = 1;   // the built slab catalog's language
        prueba_ldib_t d;
        d.hipotesis = 1;
        d.plantas = {1};
        prueba_ldib_malla_t m;
        m.nx = 4, m.ny = 3, m.corte = 3;
        d.mallas = {{m}};
        prueba_ldib_graba(OBRA, d);
        std::vector<uint8_t> ali = prueba_ldib_lee(OBRA, "ali");
        memcpy(&ali[2 + 66], &fr.E, 8);   // mesh 0's record starts the file
        prueba_ldib_escribe(OBRA, "ali", ali);
        escribe_trabajo();
        dc.numHipotesisFrontEstaticas = 1, dc.numHipotesisRealEstaticas = 1, dc.numTipos[0] = 1;
        dc.indiceH = indiceH, dc.coefH = coefH;
        for (const char *x : {"des", "esf", "env", "cua"}) {
            char *r = lc_nombre_fichero_ls(OBRA, x);
            salidas.push_back(r);
            cad_libera(r);
        }
        salidas.push_back("/usr/VELK/FRONT/BARRLOSA.RES");
        vdir_crea_directorios_de_fichero(salidas.back().c_str());
        e.obra = OBRA, e.dss = DSS, e.retal = RETAL, e.sueltas = "/usr/VELK/TEMPORAL/SUELTAS.LOS";
        e.subs = subs, e.numSubs = 2, e.NH = 1, e.S = 3;
        e.datosCalc = &dc, e.coefs = &cc, e.torsion = FALSO;
        e.des = salidas[0].c_str(), e.esf = salidas[1].c_str(), e.env = salidas[2].c_str();
        e.cua = salidas[3].c_str(), e.barrlosa = salidas[4].c_str();
        e.nudbarra = "/usr/VELK/TEMPORAL/NUDBARRA.DAT";
    }
    void TearDown() override
    {
        ldib_cierra_ficheros();
        lpos_cierra_ficheros();
        Internacional.idioma = idioma;
        PruebaRegistro::TearDown();
    }
    static std::string bytes_barra(uint32_t a, uint32_t b, double L, double ancho, double canto, char HoV = 'H')
    {
        std::string s(1, HoV);
        prueba_pon(s, 0, 2), prueba_pon(s, a, 4), prueba_pon(s, b, 4);
        prueba_pon_f64(s, 0), prueba_pon_f64(s, 0);   // the node loads
        prueba_pon(s, 0, 4);
        for (double v : {ancho, canto, 0.0, 0.0, L, 1.0, 1.0, 1.0}) prueba_pon_f64(s, v);
        return s + "N";
    }
    void una_suelta()
    {
        std::vector<uint8_t> ali = prueba_ldib_lee(OBRA, "ali");
        ali[ali.size() - 20 - 2] = 1;
        prueba_ldib_escribe(OBRA, "ali", ali);
    }
    // RETAL.TMP: one sub-structure before; one patch whose six contour
    // nodes are its connected ones, node 1 carrying bar node 1.  DSS: the
    // panel's 6 values, then the patch's (w, rx, ry of each connected node,
    // the floor part's 3).  BARRAS.000: the bars along X, then across.
    // otroNB: a second patch of the mesh saying its group has otroNB bar
    // nodes a storey (0: none).
    void escribe_trabajo(int quita = 0, uint16_t otroNB = 0)
    {
        // RETAL.TMP numbers the mesh's nodes, its limit nodes first
        prueba_ldib_malla_t m;
        m.nx = 4, m.ny = 3;
        const uint32_t lim = prueba_ldib_limites(m);
        RetalPrueba r{0, 0, 1, {}, {}, {}, {11, 12, 13, 14, 15, 16}, {{lim + 1, 'N', 1, 0, 0}}};
        for (uint32_t n = 0; n < 6; n++) r.contorno.push_back({lim + n, (uint16_t)n, 0, 0});
        std::vector<RetalPrueba> retales = {r};
        if (otroNB > 0) retales.push_back(r), retales.back().x = 1, retales.back().numNuevos = otroNB;
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/RETAL.TMP"), prueba_retal_tmp(1, {retales}));
        std::string dss;
        for (int i = 0; i < 6; i++) prueba_pon_f64(dss, 77.0);
        for (int n = 0; n < 7; n++) {
            double w = 0, ry = 0;
            if (n < 6) fr.en(P, 2 * L, (n % 3) * L, &w, &ry);
            for (double v : {w, 0.0, ry}) prueba_pon_f64(dss, n < 6 ? v : 99.0);
        }
        UnidadPrueba::escribe(unidad.en("OBRAS/LOSA.DSS"), dss.substr(0, dss.size() - 8 * quita));
        std::string b;
        for (uint32_t a : {0u, 1u, 3u, 4u}) b += bytes_barra(a, a + 1, L, fr.b, fr.h);
        for (uint32_t a : {0u, 1u, 2u}) b += bytes_barra(a, a + 3, L, fr.b, fr.h, 'V');
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/BARRAS.000"), b + "S");
        // the slab model makes every mesh's AGRUPACI file, empty without coarse cells
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/AGRUPACI.000"), "");
    }
};

TEST_F(Corrida, DosFranjasEnVoladizoDanSusFicheros)
{
    ASSERT_EQ(termina([&] { lpos_calcula_obra(&e); }), -1) << razon;
    ASSERT_EQ(ldib_abre_ficheros(OBRA, CIERTO, NULL), 1);
    double des[3], esf[5];
    for (uint32_t r = 0; r < 6; r++) {
        double w, ry;
        fr.en(P, 2 * L, (r % 3) * L, &w, &ry);
        ASSERT_TRUE(lc_lee_desplazamientos_nudo(ldib_fichero_desplazamientos(), 0, 0, 0, r, des)) << r;
        EXPECT_EQ(des[0], w) << r;
        EXPECT_EQ(des[2], ry) << r;
        ASSERT_TRUE(lc_lee_esfuerzos_nudo(ldib_fichero_esfuerzos(), 0, 0, 0, r, esf)) << r;
        // per unit width: shear -P / b, moment -P (1 - x) / b, nothing across
        EXPECT_NEAR(esf[0], -P / fr.b, 1e-6 * P / fr.b) << r;
        EXPECT_NEAR(esf[2], -P * (2 * L - (r % 3) * L) / fr.b, 1e-6 * P) << r;
        EXPECT_NEAR(esf[1], 0, 1e-9) << r;
        EXPECT_NEAR(esf[3], 0, 1e-9) << r;
    }
    // the envelope of 1.5 times the one hypothesis
    lc_fichero_ls_t *env = lc_abre_fichero_ls(OBRA, "env", "rb");
    ASSERT_NE(env, nullptr);
    double v[6];
    ASSERT_TRUE(lc_lee_envolventes_nudo(env, ldib_datos_losas(), 0, 0, 0, 0, v));
    EXPECT_NEAR(v[0], -1.5 * P * 2 * L / fr.b, 1e-5);
    EXPECT_NEAR(v[2], v[0], 1e-12);
    EXPECT_NEAR(v[4], 1.5 * P / fr.b, 1e-5);
    EXPECT_NEAR(v[5], 0, 1e-9);
    lc_cierra_fichero_ls(env);
    EXPECT_EQ(std::filesystem::file_size(unidad.en("OBRAS/LOSA.TMP/LS.cua")), 0u);
    // bar node 1 holds node 1's values unmoved
    double b[3];
    ASSERT_TRUE(kir_lee_barrlosa("/usr/VELK/FRONT/BARRLOSA.RES", 1, 3, 1, 0, 1, b));
    double w, ry;
    fr.en(P, 2 * L, L, &w, &ry);
    EXPECT_EQ(b[0], w);
    EXPECT_EQ(b[2], ry);
    // the patch's bar nodes a storey kept for the beams in the slab, in
    // the beam post-processor's reader
    std::vector<kir_grupo_losa_t> g;
    ASSERT_TRUE(kir_lee_nudbarra(e.nudbarra, &g));
    ASSERT_EQ(g.size(), (size_t)ldib_datos_losas()->numDeGrupos);
    EXPECT_EQ(g[0].NB, 1u);
    EXPECT_EQ(g[0].plantas, ldib_datos_losas()->numPlantasGrupo[1] - ldib_datos_losas()->numPlantasGrupo[0]);
    EXPECT_EQ(g[0].paso, 0u);   // the test writer's header tail (one storey: no step)
    // the work files stay until the caller deletes them
    EXPECT_TRUE(vdir_existe_fichero(RETAL));
    lpos_borra_trabajo(&e, 1);
    EXPECT_FALSE(vdir_existe_fichero(RETAL));
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/TEMPORAL/BARRAS.000"));
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/TEMPORAL/AGRUPACI.000"));
}

// A stop asked for in the progress window ends the run with exit code 4 and
// no reason; the slab model's work files stay.
TEST_F(Corrida, UnaParadaTerminaSinMotivo)
{
    e.cancelado = [](void *) -> BOOL { return CIERTO; };
    EXPECT_EQ(termina([&] { lpos_calcula_obra(&e); }), LC_RECHAZO_FICHERO);
    EXPECT_EQ(razon, "");
    EXPECT_TRUE(vdir_existe_fichero(RETAL));
    EXPECT_TRUE(vdir_existe_fichero("/usr/VELK/TEMPORAL/BARRAS.000"));
}

// Each refused with the file named, exit 4.
TEST_F(Corrida, EntradasDanyadasSeRechazan)
{
    struct Caso {
        const char *que;
        std::function<void()> prepara;
        const char *en_razon;
    } casos[] = {
        {"DSS corto", [&] { escribe_trabajo(1); }, "LOSA.DSS tiene 208 bytes"},
        {"otras hipótesis", [&] { e.NH = 2; }, "2 hip\xA2tesis por subestructura y las losas 1"},
        {"RETAL cortado",
         [&] {
             const std::string r = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/RETAL.TMP"));
             UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/RETAL.TMP"), r.substr(0, r.size() - 6));
         },
         "RETAL.TMP"},
        {"barra fuera del retal",
         [&] {
             UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/BARRAS.000"), bytes_barra(0, 9, L, fr.b, fr.h));
         },
         "nudo 9"},
        {"dos retales de un grupo con otros nudos de barra", [&] { escribe_trabajo(0, 2); },
         "RETAL.TMP da al grupo 1 2 nudos de barra en un retal y 1 en otro"},
        {"sin BARRAS", [&] { std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/BARRAS.000")); }, "BARRAS.000"},
        {"celda agrupada fuera de la malla",
         [&] { UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/AGRUPACI.000"), std::string(64, '\1')); },
         "El nudo 16843009 de la planta 1 no es de las losas calculadas de la malla 1"},
        {"celda agrupada cortada",
         [&] { UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/AGRUPACI.000"), std::string(63, '\0')); },
         "AGRUPACI.000 acaba en medio de una celda agrupada"},
        {"sin AGRUPACI con MALLAVAR",
         [&] {
             std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/AGRUPACI.000"));
             unidad.pon("MALLAVAR", "1");
         },
         "La malla 1 se calcula con celdas agrupadas (MALLAVAR) y falta su AGRUPACI.000"},
        // the header counts one loose bar (the second u16 of the loose-bar
        // table, before the two slabs' 10-byte records)
        {"barra suelta sin SUELTAS.LOS", [&] { una_suelta(); }, "no hay /usr/VELK/TEMPORAL/SUELTAS.LOS"},
        {"barra suelta sin LS.nod",
         [&] {
             una_suelta();
             std::string r;
             for (uint32_t v : {12u, 11u, 12u, 11u}) prueba_pon(r, v, 4);   // 10 limit nodes first
             prueba_pon_f64(r, 0.25);
             UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SUELTAS.LOS"), r);
         },
         "LS.nod"},
        {"SUELTAS.LOS corto",
         [&] {
             una_suelta();
             UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SUELTAS.LOS"), std::string(23, '\0'));
         },
         "SUELTAS.LOS acaba"},
    };
    const std::vector<uint8_t> ali = prueba_ldib_lee(OBRA, "ali");
    for (const Caso &c : casos) {
        prueba_ldib_escribe(OBRA, "ali", ali);
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/SUELTAS.LOS"));
        escribe_trabajo();
        e.NH = 1;
        c.prepara();
        EXPECT_EQ(termina([&] { lpos_calcula_obra(&e); }), LC_RECHAZO_FICHERO) << c.que;
        EXPECT_NE(razon.find(c.en_razon), std::string::npos) << c.que << ": " << razon;
        lpos_cierra_ficheros();
        unidad.quita("MALLAVAR");
    }
}

}   // namespace
