// The check of a surface's contours on the node grid, on LS.env and LS.cua
// written by the slab post-processing's and the slab library's writers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "losacal2.h"
#include "losals.h"
#include "lpaci.h"
#include "lpcalc.h"
#include "lpcont.h"
#include "lpcuadricula.h"
#include "lpehe.h"
#include "lptramos.h"

namespace {

const double TkN = 9.80665;
const std::vector<lp_diametro_t> TABLA = {{3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 16}, {8, 20}, {9, 25}};
const int N = 16;            // nodes 0..N both ways, grid step 0.25 m: a 4 m x 4 m slab
const uint32_t BASE = 7;     // the slab's first record in LS.env / LS.cua

int nodo(int i, int j) { return i * (N + 1) + j; }

class Cuadricula : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("lpcuadricula_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        for (int i = 0; i <= N; i++)
            for (int j = 0; j <= N; j++) nudos_.push_back({(double)i, (double)j, (uint32_t)nodo(i, j)});
        registros_[0] = BASE, registros_[1] = BASE + (uint32_t)nudos_.size();
        nudosCont_[2] = (uint32_t)nudos_.size();
        d_.numDeGrupos = 1;
        d_.numMallas = 1;
        d_.numLosas = 1;
        d_.numMallasGrupo = mallasGrupo_;
        d_.numLosasMalla = losasMalla_;
        d_.numNudosContMalla = nudosCont_;
        d_.primerRegistroMalla = registros_;
        d_.seCalculaLosa = flags_;
    }
    void TearDown() override
    {
        cierra(&env_), cierra(&cua_);
        std::filesystem::remove_all(dir_);
    }
    static void cierra(lc_fichero_ls_t *f)
    {
        if (f->f != NULL) fclose(f->f);
        f->f = NULL;
    }
    std::string ruta(const char *ext) { return (dir_ / ext).string(); }
    static void ceros(const std::string &r, size_t bytes)
    {
        FILE *f = fopen(r.c_str(), "wb");
        std::vector<char> b(bytes, 0);
        fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    }
    // LS.env through MARNEK's writer (Qx, Qy of each node from q), LS.cua
    // through the slab library's (the same four areas everywhere).
    void escribe(const std::function<void(double, double, double *, double *)> &q, const double areas[4],
                 size_t registrosEnv)
    {
        ceros(ruta("LS.env"), registrosEnv * 24);
        ceros(ruta("LS.cua"), (BASE + nudos_.size()) * 16);
        lpos_malla_t m{};
        m.datos = &d_;
        m.numNudos = (uint32_t)nudos_.size();
        m.NP = 1, m.NH = 1;
        FILE *f = fopen(ruta("LS.env").c_str(), "r+b");
        for (const lp_nudo_malla_t &n : nudos_) {
            double v[6] = {1, 2, -3, -4, 0, 0};
            q(n.x, n.y, &v[4], &v[5]);
            if ((BASE + n.nudo + 1) * 24 <= registrosEnv * 24) lc_graba_env_nudo(f, &m, n.nudo, v);
        }
        fclose(f);
        std::string rc = ruta("LS.cua");
        lc_fichero_ls_t cua{fopen(rc.c_str(), "r+b"), rc.data(), (uint32_t)((BASE + nudos_.size()) * 16)};
        for (const lp_nudo_malla_t &n : nudos_) ASSERT_TRUE(lc_graba_cuantias_nudo(&cua, &d_, 0, 0, 0, n.nudo, areas));
        fclose(cua.f);
        abre(&env_, "LS.env", envRuta_);
        abre(&cua_, "LS.cua", cuaRuta_);
    }
    void abre(lc_fichero_ls_t *f, const char *ext, std::string &r)
    {
        r = ruta(ext);
        f->f = fopen(r.c_str(), "rb");
        f->ruta = r.data();
        f->longitud = (uint32_t)std::filesystem::file_size(r);
    }
    lp_comprobacion_t comprobacion(const lp_cuadricula_t *g, double d)
    {
        lp_comprobacion_t c{};
        c.cuadricula = g;
        c.env = &env_;
        c.cua = &cua_;
        c.base = BASE;
        c.cara = LP_CARA_SUPERIOR;
        c.areaBase[0] = c.areaBase[1] = 4, c.areaBase[2] = c.areaBase[3] = 5;
        c.limCuantia = 0.02;
        lp_datos_superficie_t &a = c.datos;
        a.norma = 1;
        a.d = d;
        a.fck = 25;
        a.fcd = 25 / 1.5;
        a.fy = 500;
        a.beta = 1;
        a.posicion = LP_INTERIOR;
        a.bo = 2.4;
        a.tipoArmadura = LP_ESTRIBOS;
        a.separacionFactor = 0.75;
        a.sr = 0.15;
        a.kNPorUnidad = TkN;
        a.diametros = TABLA.data();
        a.numDiametros = (int)TABLA.size();
        return c;
    }
    static lp_contornos_t *contorno(const std::vector<std::pair<double, double>> &p, char abierto)
    {
        lp_contornos_t *s = lp_crea_contornos(0.21);
        const int i = lp_nuevo_contorno(s);
        lp_contorno_t *k = &s->contorno[i];
        for (auto [x, y] : p) {
            lp_punto_t q{};
            q.x = x, q.y = y, q.tipolado = 'P';
            lp_anyade_punto(&q, k);
        }
        k->hueco_o_pilar = 'P';
        k->abierto_o_cerrado = abierto;
        return s;
    }

    std::filesystem::path dir_;
    std::vector<lp_nudo_malla_t> nudos_;
    uint16_t mallasGrupo_[2] = {0, 1};
    uint16_t losasMalla_[2] = {0, 1};
    uint32_t nudosCont_[3] = {0, 0, 0};
    uint32_t registros_[2] = {0, 0};
    char flags_[2] = "S";
    lc_datos_losas_t d_{};
    lc_fichero_ls_t env_{}, cua_{};
    std::string envRuta_, cuaRuta_;
};

// A 0.40 m square interior column at the slab's centre (grid 8, 8), h 0.25,
// d 0.21, under a shear field of 5 t/m everywhere (Qx 3, Qy 4), top steel
// 30 and 40 cm2/m over it, 20 at the bottom (not the tension face).
TEST_F(Cuadricula, ColumnaInteriorAlPerimetroCritico)
{
    const double areas[4] = {20, 20, -30, -40};
    escribe([](double, double, double *qx, double *qy) { *qx = 3, *qy = 4; }, areas, BASE + nudos_.size());
    lp_cuadricula_t *g = lp_crea_cuadricula(0, 0, N - 1, N - 1, nudos_.data(), nudos_.size());
    ASSERT_NE(g, nullptr);
    // u1 at 2d = 0.42 m round the column's faces, 8 sides a corner arc,
    // in grid coordinates (0.25 m a step).
    std::vector<std::pair<double, double>> u1;
    const double a = 0.20 / 0.25, r = 0.42 / 0.25;
    const double cx[4] = {a, -a, -a, a}, cy[4] = {a, a, -a, -a};
    for (int q = 0; q < 4; q++)
        for (int k = 0; k <= 8; k++) {
            const double t = (q * 90.0 + k * 90.0 / 8) * M_PI / 180;
            u1.push_back({8 + cx[q] + r * std::cos(t), 8 + cy[q] + r * std::sin(t)});
        }
    lp_contornos_t *s = contorno(u1, 'C');
    lp_comprobacion_t c = comprobacion(g, 0.21);
    const int cortes = lp_comprueba_contornos(s, &c);
    ASSERT_GT(cortes, (int)u1.size());

    // EHE-08 46.3 by hand: rho_x = 30/2100, rho_y = 40/2100 (top face only),
    // rho_l = sqrt(rho_x rho_y) = 0.016496; xi = 1 + sqrt(200/210) = 1.97590;
    // tau_rd = 0.12 xi (100 rho_l 25)^(1/3) = 0.8193 N/mm2, above the minimum
    // 0.05 xi^1.5 sqrt(25) = 0.6944.
    const double rho = std::sqrt(30.0 / 2100 * 40.0 / 2100);
    const double xi = 1 + std::sqrt(200.0 / 210);
    const double tau = 0.12 * xi * std::cbrt(100 * rho * 25);
    EXPECT_NEAR(tau, 0.8193, 5e-4);
    EXPECT_GT(tau, 0.05 * std::pow(xi, 1.5) * 5);
    // The utilisation Fsd / (tau_rd u1 d), Fsd the field's 5 t/m over u1.
    const double u1len = 4 * 0.40 + 2 * M_PI * 0.42;
    const double Fsd = 5 * TkN * u1len;                   // kN
    const double esperado = Fsd / (tau * 1000 * u1len * 0.21);
    int vistos = 0;
    const lp_contorno_t &k = s->contorno[0];
    for (int p = 0; p < k.numPuntos; p++)
        for (int n = 0; n < k.punto[p].numCortes; n++) {
            const lp_corte_t &x = k.punto[p].corte[n];
            EXPECT_NEAR(x.cortante, 5.0, 1e-6);
            EXPECT_NEAR(x.factor, esperado, 1e-6 * esperado);
            EXPECT_NE(x.dist_org, LP_DIST_ORG_FIN);   // a closed contour has no end cuts
            if (n > 0) {
                EXPECT_LT(k.punto[p].corte[n - 1].dist_org, x.dist_org);
            }
            vistos++;
        }
    EXPECT_EQ(vistos, cortes);
    // Both faces in the ratio would have given rho 0.02 (capped), a higher
    // resistance: the factor would be lower.
    const double ambos = Fsd / (0.12 * xi * std::cbrt(100 * 0.02 * 25) * 1000 * u1len * 0.21);
    EXPECT_LT(ambos, esperado * 0.95);
    lp_libera_contornos(s);
    lp_libera_cuadricula(g);
}

// The first mesh's base is stored less its limit nodes, modulo 2^32, and
// its slab nodes are counted from the first limit node: base + node wraps
// back to the node's record.  Read as a 64-bit sum it ran past the files
// and refused the slab.
TEST_F(Cuadricula, LaBaseDeLaPrimeraMallaDaLaVueltaAlSumarleElNudo)
{
    const double areas[4] = {20, 20, -30, -40};
    escribe([](double x, double, double *qx, double *qy) { *qx = 3 + 0.1 * x, *qy = 4; }, areas, BASE + nudos_.size());
    const uint32_t limites = 40;   // more than BASE: the stored base is below 0
    std::vector<lp_nudo_malla_t> contados = nudos_;
    for (lp_nudo_malla_t &n : contados) n.nudo += limites;
    lp_cuadricula_t *g = lp_crea_cuadricula(0, 0, N - 1, N - 1, nudos_.data(), nudos_.size());
    lp_cuadricula_t *h = lp_crea_cuadricula(0, 0, N - 1, N - 1, contados.data(), contados.size());
    ASSERT_TRUE(g && h);
    lp_contornos_t *s = contorno({{6, 6}, {6, 10}, {10, 10}, {10, 6}}, 'C');
    lp_contornos_t *t = contorno({{6, 6}, {6, 10}, {10, 10}, {10, 6}}, 'C');
    lp_comprobacion_t c = comprobacion(g, 0.21), e = comprobacion(h, 0.21);
    e.base = (uint32_t)(BASE - limites);
    const int cortes = lp_comprueba_contornos(s, &c);
    ASSERT_GT(cortes, 0);
    ASSERT_EQ(lp_comprueba_contornos(t, &e), cortes);
    for (int p = 0; p < s->contorno[0].numPuntos; p++) {
        ASSERT_EQ(s->contorno[0].punto[p].numCortes, t->contorno[0].punto[p].numCortes);
        for (int n = 0; n < s->contorno[0].punto[p].numCortes; n++) {
            // the cut record is packed: its fields copied out before compared
            const double qa = s->contorno[0].punto[p].corte[n].cortante, qb = t->contorno[0].punto[p].corte[n].cortante;
            const double fa = s->contorno[0].punto[p].corte[n].factor, fb = t->contorno[0].punto[p].corte[n].factor;
            EXPECT_EQ(qa, qb);
            EXPECT_EQ(fa, fb);
        }
    }
    lp_libera_contornos(s);
    lp_libera_contornos(t);
    lp_libera_cuadricula(g);
    lp_libera_cuadricula(h);
}

TEST_F(Cuadricula, UnCortePorCadaCruceDeLinea)
{
    const double areas[4] = {0, 0, 0, 0};
    escribe([](double, double, double *qx, double *qy) { *qx = 1, *qy = 0; }, areas, BASE + nudos_.size());
    lp_cuadricula_t *g = lp_crea_cuadricula(0, 0, N - 1, N - 1, nudos_.data(), nudos_.size());
    ASSERT_NE(g, nullptr);
    struct caso {
        const char *nombre;
        std::vector<std::pair<double, double>> p;
        double primero, lado;   // the first crossing's distance from the side's start, the side
    };
    // Each side crosses the seven lines 5..11 once, plus its start point:
    // also the square whose sides lie on grid lines.
    const caso casos[] = {
        {"entre lineas", {{4.5, 4.5}, {11.5, 4.5}, {11.5, 11.5}, {4.5, 11.5}}, 0.5, 7},
        {"sobre lineas", {{4, 4}, {12, 4}, {12, 12}, {4, 12}}, 1, 8},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        lp_contornos_t *s = contorno(k.p, 'C');
        lp_comprobacion_t c = comprobacion(g, 0.21);
        EXPECT_EQ(lp_comprueba_contornos(s, &c), 32);
        for (int p = 0; p < 4; p++) {
            const lp_punto_t &q = s->contorno[0].punto[p];
            ASSERT_EQ(q.numCortes, 8);
            EXPECT_EQ(q.corte[0].dist_org, 0);
            for (int n = 1; n < 8; n++) EXPECT_EQ(q.corte[n].dist_org, (uint16_t)((k.primero + n - 1) / k.lado * 65535));
        }
        lp_libera_contornos(s);
    }
    lp_libera_cuadricula(g);
}

// A linear field Qx = 1 + 0.1 x + 0.01 y: a cut at a node takes the node's
// value, a cut halfway between two nodes of a line their mean; an open
// contour ends with a cut at its last point; with no LS.cua the base
// reinforcement alone gives the ratio.
TEST_F(Cuadricula, ValoresInterpoladosYFinDeContornoAbierto)
{
    const double areas[4] = {0, 0, -30, -40};
    auto campo = [](double x, double y) { return 1 + 0.1 * x + 0.01 * y; };
    escribe([&](double x, double y, double *qx, double *qy) { *qx = campo(x, y), *qy = 0; }, areas,
            BASE + nudos_.size());
    lp_cuadricula_t *g = lp_crea_cuadricula(0, 0, N - 1, N - 1, nudos_.data(), nudos_.size());
    ASSERT_NE(g, nullptr);
    lp_contornos_t *s = contorno({{8.5, 9}, {8.5, 12}, {10, 12}}, 'A');
    lp_comprobacion_t c = comprobacion(g, 0.21);
    c.cua = NULL;
    ASSERT_EQ(lp_comprueba_contornos(s, &c), 6);   // start, y 10, 11, the corner, x 9, 10 (the end)
    const lp_contorno_t &k = s->contorno[0];
    ASSERT_EQ(k.punto[0].numCortes, 3);
    ASSERT_EQ(k.punto[1].numCortes, 3);
    EXPECT_NEAR(k.punto[0].corte[0].cortante, campo(8.5, 9), 1e-5);
    EXPECT_NEAR(k.punto[0].corte[1].cortante, campo(8.5, 10), 1e-5);
    EXPECT_NEAR(k.punto[1].corte[1].cortante, campo(9, 12), 1e-5);   // at a node
    EXPECT_EQ(k.punto[1].corte[2].dist_org, LP_DIST_ORG_FIN);
    EXPECT_NEAR(k.punto[1].corte[2].cortante, campo(10, 12), 1e-5);
    // The base top steel 5 cm2/m both ways: rho 5/2100, the minimum governs.
    const double xi = 1 + std::sqrt(200.0 / 210);
    const double tau = std::max(0.12 * xi * std::cbrt(100 * 5.0 / 2100 * 25), 0.05 * std::pow(xi, 1.5) * 5);
    EXPECT_NEAR(k.punto[1].corte[1].factor, campo(9, 12) / (tau * 210 / TkN), 1e-5);
    lp_libera_contornos(s);
    lp_libera_cuadricula(g);
}

TEST_F(Cuadricula, EntradasRotasRechazanLaLosa)
{
    const double areas[4] = {0, 0, 0, 0};
    // LS.env shorter than the slab's records: the nodes past it are missing.
    escribe([](double, double, double *qx, double *qy) { *qx = 1, *qy = 1; }, areas, BASE + 100);
    lp_cuadricula_t *g = lp_crea_cuadricula(0, 0, N - 1, N - 1, nudos_.data(), nudos_.size());
    ASSERT_NE(g, nullptr);
    lp_contornos_t *s = contorno({{12.5, 12.5}, {13.5, 12.5}, {13.5, 13.5}}, 'C');
    lp_comprobacion_t c = comprobacion(g, 0.21);
    lp_rechaza_etapa(nullptr, 0, 0);
    EXPECT_EQ(lp_comprueba_contornos(s, &c), LP_ETAPA_RECHAZA);
    double x = 0, y = 0;
    EXPECT_NE(lp_rechazo_etapa(&x, &y), nullptr);
    EXPECT_GE(x, 12.0);
    lp_libera_contornos(s);
    // A code outside 1..7 refuses the cut's point.
    lp_contornos_t *t = contorno({{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}}, 'C');
    c.datos.norma = 8;
    EXPECT_EQ(lp_comprueba_contornos(t, &c), LP_ETAPA_RECHAZA);
    lp_libera_contornos(t);
    lp_libera_cuadricula(g);

    // A node outside the grid, and empty limits.
    const lp_nudo_malla_t fuera[] = {{3.5, 3.5, 0}, {40.5, 3.5, 1}};
    lp_rechaza_etapa(nullptr, 0, 0);
    EXPECT_EQ(lp_crea_cuadricula(0, 0, 9, 9, fuera, 2), nullptr);
    ASSERT_NE(lp_rechazo_etapa(&x, &y), nullptr);
    EXPECT_DOUBLE_EQ(x, 40.5);
    EXPECT_EQ(lp_crea_cuadricula(5, 0, 4, 9, fuera, 1), nullptr);
    // A node on the grid's first line is kept in its cells inside it.
    const lp_nudo_malla_t borde[] = {{0, 0, 0}};
    lp_cuadricula_t *h = lp_crea_cuadricula(0, 0, 9, 9, borde, 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(lp_cuadro(0, h)->size(), 1u);
    lp_libera_cuadricula(h);
}

}   // namespace
