// The check and the bars of a surface from the slab results, on files
// written by the real writers: LS.ali and LS.idx by the slab model's mesh
// writer, LS.env by the slab post-processing's, LS.cua by the slab
// library's, and the punching file by its own writer, read back with the
// floor program's reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "fpunz.h"
#include "lcali.h"
#include "lcnudos.h"
#include "losacal2.h"
#include "losacont.h"
#include "losals.h"
#include "losanud.h"
#include "lpaci.h"
#include "lparma.h"
#include "lpcalc.h"
#include "lpcont.h"
#include "lpcuadricula.h"
#include "lpehe.h"
#include "lptramos.h"
#include "velkdir.h"

namespace {

const double TkN = 9.80665;
const std::vector<lp_diametro_t> TABLA = {{3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 16}, {8, 20}, {9, 25}};
const int N = 16;   // nodes 0..N both ways, 0.25 m apart: node j (N + 1) + i at plan (0.25 i, 0.25 j)

struct Aviso {
    int superficie;
    double x, y;
    BOOL cara;
};
void registra_aviso(void *datos, int superficie, double x, double y, BOOL cara)
{
    ((std::vector<Aviso> *)datos)->push_back({superficie, x, y, cara});
}

class Arma : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() / ("lparma_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        malla_.Reti_o_Losa = 'L';
        malla_.deltaX = malla_.deltaY = 0.25;
        malla_.Ef = 300000;
        malla_.OrgX = malla_.OrgY = -1;
        malla_.cos_alfa = 1, malla_.sen_beta = 1, malla_.Det = 1;
        malla_.alfa = 0, malla_.beta = 90;
        uint8_t b[LC_MALLA_BYTES];
        lc_malla_a_bytes(&malla_, b);
        ASSERT_TRUE(lc_decodifica_geometria(b, &geometria_));
        memcpy(losa_.malla, b, sizeof b);
        losa_.primerNudo = 0, losa_.finNudos = (N + 1) * (N + 1);
        losa_.colMin = losa_.filaMin = 1, losa_.colMax = losa_.filaMax = N;   // the cells between the nodes
    }
    void TearDown() override
    {
        for (lc_fichero_ls_t *f : {&ali_, &idx_, &env_, &cua_}) cierra(f);
        std::filesystem::remove_all(dir_);
    }
    static void cierra(lc_fichero_ls_t *f)
    {
        if (f->f != NULL) fclose(f->f);
        f->f = NULL;
    }
    std::string ruta(const char *ext) { return (dir_ / ext).string(); }
    void abre(lc_fichero_ls_t *f, const char *ext, std::string &r)
    {
        cierra(f);
        r = ruta(ext);
        f->f = fopen(r.c_str(), "rb");
        f->ruta = r.data();
        f->longitud = (uint32_t)std::filesystem::file_size(r);
    }
    // Mesh 0's record through the slab model's writer: horizontal
    // alignment j holds the nodes of row j, vertical alignment i those of
    // column i (without the nodes 'sin' leaves out of both).
    void escribe_ali(uint32_t sin = UINT32_MAX)
    {
        std::vector<std::vector<lc_elemento_t>> h(N + 1), v(N + 1);
        for (int j = 0; j <= N; j++)
            for (int i = 0; i <= N; i++) {
                const int32_t n = j * (N + 1) + i;
                if ((uint32_t)n == sin) continue;
                h[j].push_back({n, (uint8_t)(i == 0 ? 1 : i == N ? 3 : 2), 1, (uint16_t)(i + 1)});
                v[i].push_back({n, (uint8_t)(j == 0 ? 1 : j == N ? 3 : 2), 1, (uint16_t)(j + 1)});
            }
        std::vector<lc_alineacion_t> H(N + 1), V(N + 1);
        for (int k = 0; k <= N; k++) {
            H[k] = {(uint16_t)h[k].size(), h[k].data(), 0, NULL};
            V[k] = {(uint16_t)v[k].size(), v[k].data(), 0, NULL};
        }
        s_malla = malla_;
        s_pAlinHorz[0] = H.data(), s_numAlinsHorz[0] = N + 1;
        s_pAlinVert[0] = V.data(), s_numAlinsVert[0] = N + 1;
        FILE *a = fopen(ruta("LS.ali").c_str(), "w+b"), *i = fopen(ruta("LS.idx").c_str(), "w+b");
        const uint8_t cero[4] = {0, 0, 0, 0};
        fwrite(cero, 1, 4, i);
        lc_graba_malla_ls(0, a, i);
        fclose(a), fclose(i);
        s_pAlinHorz[0] = s_pAlinVert[0] = NULL;   // the arrays are the test's
        s_numAlinsHorz[0] = s_numAlinsVert[0] = 0;
        abre(&ali_, "LS.ali", aliRuta_);
        abre(&idx_, "LS.idx", idxRuta_);
    }
    // LS.env through the post-processing's writer (the same Qx, Qy at
    // every node), LS.cua through the slab library's (the same areas).
    // The shear field (qx, qy), at node (x, y) in plan times veces(x, y)
    // when given.
    void escribe_resultados(double qx, double qy, const double areas[4],
                            const std::function<double(double, double)> &veces = {})
    {
        const size_t n = (size_t)(N + 1) * (N + 1);
        for (const char *ext : {"LS.env", "LS.cua"}) {
            FILE *f = fopen(ruta(ext).c_str(), "wb");
            std::vector<char> b(n * (ext[3] == 'e' ? 24 : 16), 0);
            fwrite(b.data(), 1, b.size(), f);
            fclose(f);
        }
        registros_[1] = (uint32_t)n;
        nudosCont_[2] = (uint32_t)n;
        d_.numDeGrupos = 1, d_.numMallas = 1, d_.numLosas = 1;
        d_.numMallasGrupo = mallasGrupo_, d_.numLosasMalla = losasMalla_;
        d_.numNudosContMalla = nudosCont_, d_.primerRegistroMalla = registros_;
        d_.seCalculaLosa = flags_;
        lpos_malla_t m{};
        m.datos = &d_;
        m.numNudos = (uint32_t)n;
        m.NP = 1, m.NH = 1;
        FILE *f = fopen(ruta("LS.env").c_str(), "r+b");
        for (uint32_t k = 0; k < n; k++) {
            const double w = veces ? veces(0.25 * (k % (N + 1)), 0.25 * (k / (N + 1))) : 1.0;
            const double v[6] = {1, 2, -3, -4, w * qx, w * qy};
            lc_graba_env_nudo(f, &m, k, v);
        }
        fclose(f);
        std::string rc = ruta("LS.cua");
        lc_fichero_ls_t cua{fopen(rc.c_str(), "r+b"), rc.data(), (uint32_t)(n * 16)};
        for (uint32_t k = 0; k < n; k++) ASSERT_TRUE(lc_graba_cuantias_nudo(&cua, &d_, 0, 0, 0, k, areas));
        fclose(cua.f);
        abre(&env_, "LS.env", envRuta_);
        abre(&cua_, "LS.cua", cuaRuta_);
    }
    // The hook's inputs for a 0.25 m slab with d 0.21 (EHE-08, HA-25, B 400 S).
    void prepara(const lp_cuadricula_t *g)
    {
        lp_comprobacion_t &c = arma_.comprobacion;
        c.cuadricula = g;
        c.env = &env_, c.cua = &cua_;
        c.base = 0;
        c.cara = LP_CARA_SUPERIOR;
        c.areaBase[0] = c.areaBase[1] = 4, c.areaBase[2] = c.areaBase[3] = 5;
        c.limCuantia = 0.02;
        lp_datos_superficie_t &a = c.datos;
        a.norma = 1;
        a.d = 0.21;
        a.fck = 25, a.fcd = 25 / 1.5, a.fy = 400 / 1.15;
        a.tipoArmadura = LP_ESTRIBOS;
        a.kNPorUnidad = TkN;
        a.diametros = TABLA.data(), a.numDiametros = (int)TABLA.size();
        arma_.geometria = &geometria_;
        arma_.separacion[0] = arma_.separacion[1] = 0.75;
        arma_.distancia[0] = 0.42, arma_.distancia[1] = 0.15;
        arma_.pasoMaximo = 0.5;
        arma_.cajaLosa[0] = arma_.cajaLosa[1] = 0, arma_.cajaLosa[2] = arma_.cajaLosa[3] = 0.25 * N;
        arma_.aviso = registra_aviso;
        arma_.datosAviso = &avisos_;
    }
    // u1 at 2d = 0.42 m round a 0.40 m column at (x0, y0), 8 chords a corner.
    static lp_contornos_t *u1(double *T, double x0 = 2, double y0 = 2, double r = 0.42)
    {
        lp_contornos_t *s = lp_crea_contornos(r);
        const int i = lp_nuevo_contorno(s);
        lp_contorno_t *k = &s->contorno[i];
        const double cx[4] = {0.2, -0.2, -0.2, 0.2}, cy[4] = {0.2, 0.2, -0.2, -0.2};
        for (int q = 0; q < 4; q++)
            for (int n = 0; n <= 8; n++) {
                const double t = (q * 90.0 + n * 90.0 / 8) * M_PI / 180;
                lp_punto_t p{};
                p.x = x0 + cx[q] + r * std::cos(t), p.y = y0 + cy[q] + r * std::sin(t), p.tipolado = 'P';
                lp_anyade_punto(&p, k);
            }
        k->hueco_o_pilar = 'P', k->abierto_o_cerrado = 'C';
        *T = 0;
        for (int n = 0; n < k->numPuntos; n++) {
            const lp_punto_t &a = k->punto[n], &b = k->punto[(n + 1) % k->numPuntos];
            *T += std::hypot(b.x - a.x, b.y - a.y);
        }
        return s;
    }

    std::filesystem::path dir_;
    malla_losas_t malla_{};
    lc_geometria_t geometria_{};
    lc_pnz_losa_t losa_{};
    uint16_t mallasGrupo_[2] = {0, 1};
    uint16_t losasMalla_[2] = {0, 1};
    uint32_t nudosCont_[3] = {0, 0, 0};
    uint32_t registros_[2] = {0, 0};
    char flags_[2] = "S";
    lc_datos_losas_t d_{};
    lc_fichero_ls_t ali_{}, idx_{}, env_{}, cua_{};
    std::string aliRuta_, idxRuta_, envRuta_, cuaRuta_;
    lp_arma_losa_t arma_{};
    std::vector<Aviso> avisos_;
};

TEST_F(Arma, NudosDeLaLosaDesdeSusAlineaciones)
{
    escribe_ali();
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo)) << motivo;
    ASSERT_EQ(nudos.size(), (size_t)(N + 1) * (N + 1));   // each node once
    std::vector<int> visto((N + 1) * (N + 1), 0);
    for (const lp_nudo_malla_t &n : nudos) {
        const int i = (int)n.nudo % (N + 1), j = (int)n.nudo / (N + 1);
        EXPECT_EQ(n.x, i + 1.0);
        EXPECT_EQ(n.y, j + 1.0);
        visto[n.nudo]++;
        // The grid point is where the plan point of the node falls.
        double x = 0.25 * i, y = 0.25 * j;
        lc_global_a_malla(&x, &y, &geometria_);
        EXPECT_NEAR(x, n.x, 1e-9);
        EXPECT_NEAR(y, n.y, 1e-9);
    }
    for (int v : visto) EXPECT_EQ(v, 1);
    // A sub-range takes its own nodes only.
    lc_pnz_losa_t parte = losa_;
    parte.primerNudo = 20, parte.finNudos = 40;
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &parte, &nudos, &motivo));
    EXPECT_EQ(nudos.size(), 20u);
    for (const lp_nudo_malla_t &n : nudos) EXPECT_TRUE(n.nudo >= 20 && n.nudo < 40);
}

TEST_F(Arma, NudosQueNoSeEncuentranRechazanLaLosa)
{
    struct Caso {
        const char *que;
        uint32_t sin;        // node left out of the alignments
        uint16_t malla;
        uint32_t fin;
    } casos[] = {
        {"un nudo en ninguna alineacion", 37, 0, (N + 1) * (N + 1)},
        {"un rango mas alla de la malla", UINT32_MAX, 0, (N + 1) * (N + 1) + 1},
        {"una malla que LS.idx no tiene", UINT32_MAX, 1, (N + 1) * (N + 1)},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        escribe_ali(k.sin);
        lc_pnz_losa_t l = losa_;
        l.finNudos = k.fin;
        std::vector<lp_nudo_malla_t> nudos;
        const char *motivo = "";
        EXPECT_FALSE(lp_nudos_losa(&ali_, &idx_, k.malla, &l, &nudos, &motivo));
        EXPECT_STRNE(motivo, "");
        EXPECT_TRUE(nudos.empty());
    }
}

// The shear through a contour in a uniform field is the field times the
// contour's length.
TEST_F(Arma, CortanteQueAtraviesaUnContorno)
{
    escribe_ali();
    const double areas[4] = {0, 0, -30, -40};
    escribe_resultados(3, 4, areas);
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo));
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, N, N, nudos.data(), nudos.size());
    ASSERT_NE(g, nullptr);
    prepara(g);
    double T = 0;
    lp_contornos_t *s = u1(&T);
    lp_comprobacion_t c = arma_.comprobacion;
    std::vector<std::pair<double, double>> plano;
    for (int i = 0; i < s->contorno[0].numPuntos; i++) plano.push_back({s->contorno[0].punto[i].x, s->contorno[0].punto[i].y});
    lp_contornos_a_malla(s, &geometria_);
    ASSERT_GT(lp_comprueba_contornos(s, &c), 0);
    for (int i = 0; i < s->contorno[0].numPuntos; i++)
        s->contorno[0].punto[i].x = plano[(size_t)i].first, s->contorno[0].punto[i].y = plano[(size_t)i].second;
    double Q = 0;
    ASSERT_TRUE(lp_cortante_contorno(&s->contorno[0], 0.5, &Q));
    EXPECT_NEAR(Q, 5 * T, 1e-6 * 5 * T);
    lp_libera_contornos(s);
    lp_libera_cuadricula(g);
}

// A 0.40 m interior column, d 0.21, top steel 30 and 40 cm2/m: by EHE-08
// 46.3, rho_l = sqrt(30 x 40) / 2100 = 0.016496, xi = 1 + sqrt(200 / 210)
// = 1.97590, tau_rd = 0.12 xi (100 rho_l 25)^(1/3) = 0.8193 N/mm2, so the
// concrete carries tau_rd d = 172.05 kN/m round u1.  The field is k times
// that, through the real files, and the bars are read back from the
// punching file.  The shear checked is the effective one, beta Fsd with
// beta 1.15 at an interior support (46.3): at 0.85 times the concrete
// needs no bars (0.98), at 0.9 it does (1.035).
TEST_F(Arma, ColumnaInteriorPorLaEhe)
{
    const double rho = std::sqrt(30.0 * 40.0) / 2100, xi = 1 + std::sqrt(200.0 / 210);
    const double tau = 0.12 * xi * std::cbrt(100 * rho * 25);
    ASSERT_NEAR(tau, 0.8193, 5e-4);
    const double resistencia = tau * 1000 * 0.21 / TkN;   // t/m
    escribe_ali();
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo));
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, N, N, nudos.data(), nudos.size());
    ASSERT_NE(g, nullptr);
    const char *pul = "\\TMP\\ARMA.PUL";
    vdir_crea_directorios_de_fichero(pul);
    struct Caso {
        double k;
        int superficie;
    } casos[] = {{0.85, 1}, {0.9, 1}, {1.2, 0}, {6.0, 0}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.k);
        const double areas[4] = {0, 0, -30, -40};
        escribe_resultados(0.6 * caso.k * resistencia, 0.8 * caso.k * resistencia, areas);
        arma_ = lp_arma_losa_t{};
        avisos_.clear();
        prepara(g);
        int nl = 1;
        ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'E'));
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
        double T = 0;
        lp_contornos_t *s = u1(&T);
        const int escritos = lp_comprueba_y_arma(&arma_, s, caso.superficie);
        lp_libera_contornos(s);
        fpunz_cierra_fichero();
        ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'L'));
        int grupos = -1;
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &grupos));
        std::vector<fpunz_grupo_t> gr((size_t)std::max(grupos, 0));
        if (grupos > 0) {
            ASSERT_TRUE(fpunz_lee_grupos(gr.data(), grupos));
        }
        std::vector<std::vector<int>> diametros;
        for (int n = 1; n <= grupos; n++) {
            fpunz_elemento_t *lista = nullptr;
            int num = 0;
            ASSERT_TRUE(fpunz_lee_elementos(gr.data(), n, &lista, &num, nullptr));
            diametros.emplace_back();
            for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) diametros.back().push_back(e->indDiam);
            fpunz_libera_elementos(lista);
        }
        fpunz_cierra_fichero();
        EXPECT_EQ(escritos, grupos);
        EXPECT_EQ(arma_.numero, grupos);
        const double beta = 1.15;
        if (beta * caso.k < 1) {
            EXPECT_EQ(grupos, 0);
            EXPECT_TRUE(avisos_.empty());
        } else if (caso.k < 2) {
            // EHE-08 46.4.1: Asw = (beta k - 0.75) tau_rd d sr / (1.5 d fyd)
            // a metre, sr 0.15, fyd 400 / 1.15: 148.4 mm2/m at 1.2 (67.1 at
            // 0.9).  The face at 1.15 x 1.2 x 172.05 x T / (1.60 x 0.21) =
            // 3.0 N/mm2 is below 0.3 fcd.
            const double asw = (beta * caso.k - 0.75) * tau * 150 / (1.5 * 400 / 1.15) * 1000;   // mm2 a m of line
            EXPECT_NEAR(asw, caso.k > 1 ? 148.4 : 67.1, 0.1);
            EXPECT_LT(beta * caso.k * tau * 1000 * 0.21 * T / (1.60 * 0.21) / 1000, 0.3 * 25 / 1.5);
            ASSERT_EQ(grupos, 1);
            // Bars every 0.15 m, each needing at most 22.3 mm2: the 6 mm
            // bar (28.3).
            EXPECT_EQ((int)diametros[0].size(), (int)std::ceil(T / 0.15));
            for (int d : diametros[0]) EXPECT_EQ(d, 3);
            EXPECT_GE(diametros[0].size() * M_PI * 36 / 4, asw * T);
            EXPECT_TRUE(avisos_.empty());
            EXPECT_EQ(arma_.sinArmar, 0);
        } else {
            // 6 x 172.05 x T kN over u0 d = 1.60 x 0.21 is 13.0 N/mm2,
            // beyond 0.3 fcd = 5.0: the face fails, said, and the contour's
            // outline is written with 255.
            EXPECT_GT(caso.k * tau * T / 1.60, 0.3 * 25 / 1.5);
            ASSERT_EQ(grupos, 1);
            EXPECT_EQ((int)diametros[0].size(), 4 * 9 + 1);
            for (int d : diametros[0]) EXPECT_EQ(d, LP_INDICE_SIN_ARMADO);
            ASSERT_EQ(avisos_.size(), 1u);
            EXPECT_EQ(avisos_[0].superficie, 0);
            EXPECT_TRUE(avisos_[0].cara);
            EXPECT_EQ(arma_.sinArmar, 1);
        }
    }
    lp_libera_cuadricula(g);
}

// The effective shear of EHE-08 46.3 on a field that is not uniform: the
// same interior column (beta 1.15) with 1.45 times the concrete's
// resistance on the nodes above its centre line and 0.55 times below, so
// about 1.0 on the mean.  Every cut takes at least beta times the mean,
// about 1.15, and a cut above it keeps its own shear, its peak not
// multiplied again: by hand, a band of 0.15 m needs (1.45 - 0.75) tau_rd
// d 0.15 x 0.15 / (1.5 d fyd) = 24.7 mm2 above (1.15 x 1.45 would need
// 32.4) and (1.15 - 0.75) ... = 14.1 below, so 6 mm bars (28.3 mm2) all
// round, the lower half included, which the node shears alone (0.55) or
// times beta (0.63) would leave bare.
TEST_F(Arma, ElCortanteEfectivoEsBetaPorElMedioSinDoblarSusPicos)
{
    const double rho = std::sqrt(30.0 * 40.0) / 2100, xi = 1 + std::sqrt(200.0 / 210);
    const double tau = 0.12 * xi * std::cbrt(100 * rho * 25), resistencia = tau * 1000 * 0.21 / TkN;   // t/m
    const double banda = 150 * 150 / (1.5 * 400 / 1.15) * tau;                                      // mm2 a unit
    EXPECT_NEAR((1.45 - 0.75) * banda, 24.7, 0.05);
    EXPECT_GT((1.15 * 1.45 - 0.75) * banda, M_PI * 36 / 4);
    EXPECT_NEAR((1.15 - 0.75) * banda, 14.1, 0.05);
    escribe_ali();
    const double areas[4] = {0, 0, -30, -40};
    escribe_resultados(0.6 * resistencia, 0.8 * resistencia, areas,
                       [](double, double y) { return y > 2.01 ? 1.45 : 0.55; });
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo));
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, N, N, nudos.data(), nudos.size());
    ASSERT_NE(g, nullptr);
    prepara(g);
    const char *pul = "\\TMP\\EFECTIVO.PUL";
    vdir_crea_directorios_de_fichero(pul);
    int nl = 1;
    ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'E'));
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
    double T = 0;
    lp_contornos_t *s = u1(&T);
    EXPECT_EQ(lp_comprueba_y_arma(&arma_, s, 1), 1);
    fpunz_cierra_fichero();
    lp_libera_contornos(s);
    ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'L'));
    int grupos = -1;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &grupos));
    ASSERT_EQ(grupos, 1);
    fpunz_grupo_t gr{};
    ASSERT_TRUE(fpunz_lee_grupos(&gr, 1));
    fpunz_elemento_t *lista = nullptr;
    int num = 0;
    ASSERT_TRUE(fpunz_lee_elementos(&gr, 1, &lista, &num, nullptr));
    EXPECT_EQ(num, (int)std::ceil(T / 0.15));   // one closed line all round
    int abajo = 0;
    for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) {
        EXPECT_EQ(e->indDiam, 3) << e->x << ", " << e->y;
        abajo += e->y < 2.0 - 0.2 - 0.3;
    }
    EXPECT_GE(abajo, (int)std::floor(0.40 / 0.15));   // the lower side's bars
    fpunz_libera_elementos(lista);
    fpunz_cierra_fichero();
    EXPECT_TRUE(avisos_.empty());
    lp_libera_cuadricula(g);
}

// A 0.40 m column against the slab's free edge x = 0 (the first line of
// nodes): the part of u1 beyond the edge has no nodes under it and is no
// perimeter (EHE-08 46.2, ACI 318-19 22.6.4), so the check goes on with
// the open piece on the slab: by hand, the three faces' 3 x 0.40 plus the
// half circle pi 2d = pi 0.42, 2.519 m, both ends on the edge (the last
// cuts carried on to it).  At 1.2 times the concrete's resistance its bars
// go every 0.15 m along it, each for EHE-08 46.3's effective shear at an
// edge, beta 1.4: (1.4 x 1.2 - 0.75) tau_rd d 0.15 x 0.15 / (1.5 d fyd) =
// 32.9 mm2, over the 6 mm bar's 28.3 (an interior support's 1.15 would
// take it: 22.3): the 8 mm bar.
TEST_F(Arma, ColumnaDeBordeSinElBordeLibre)
{
    const double rho = std::sqrt(30.0 * 40.0) / 2100, xi = 1 + std::sqrt(200.0 / 210);
    const double tau = 0.12 * xi * std::cbrt(100 * rho * 25), resistencia = tau * 1000 * 0.21 / TkN;   // t/m
    const double porBarra = (1.4 * 1.2 - 0.75) * tau * 150 * 150 / (1.5 * 400 / 1.15);   // mm2
    EXPECT_NEAR(porBarra, 32.9, 0.05);
    EXPECT_GT(porBarra, M_PI * 36 / 4);
    EXPECT_LT((1.15 * 1.2 - 0.75) * tau * 150 * 150 / (1.5 * 400 / 1.15), M_PI * 36 / 4);
    escribe_ali();
    const double areas[4] = {0, 0, -30, -40};
    escribe_resultados(0.6 * 1.2 * resistencia, 0.8 * 1.2 * resistencia, areas);
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo));
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, N, N, nudos.data(), nudos.size());
    ASSERT_NE(g, nullptr);
    prepara(g);
    double T = 0;
    lp_contornos_t *s = u1(&T, 0.2, 2);
    // The cuts from the files, then the piece on the slab.
    {
        lp_contornos_t *copia = lp_copia_conjunto(s);
        lp_comprobacion_t c = arma_.comprobacion;
        std::vector<std::pair<double, double>> plano;
        lp_contorno_t &k = copia->contorno[0];
        for (int i = 0; i < k.numPuntos; i++) plano.push_back({k.punto[i].x, k.punto[i].y});
        lp_contornos_a_malla(copia, &geometria_);
        ASSERT_GT(lp_comprueba_contornos(copia, &c), 0);
        for (int i = 0; i < k.numPuntos; i++) k.punto[i].x = plano[(size_t)i].first, k.punto[i].y = plano[(size_t)i].second;
        lp_contornos_t *trozos = lp_crea_contornos(0.42);
        const double caja[4] = {0, 0, 0.25 * N, 0.25 * N};
        ASSERT_EQ(lp_trozos_en_la_losa(&k, 0.5, caja, trozos), 1);
        const lp_contorno_t &t = trozos->contorno[0];
        EXPECT_EQ(t.abierto_o_cerrado, 'A');
        double L = 0;
        for (int i = 0; i + 1 < t.numPuntos; i++) L += std::hypot(t.punto[i + 1].x - t.punto[i].x, t.punto[i + 1].y - t.punto[i].y);
        EXPECT_LE(L, 3 * 0.40 + M_PI * 0.42);
        EXPECT_GE(L, 3 * 0.40 + M_PI * 0.42 - 0.02);   // the chords between cuts
        for (const lp_punto_t *e : {&t.punto[0], &t.punto[t.numPuntos - 1]}) {   // both ends on the edge
            EXPECT_NEAR(e->x, 0.0, 1e-9);
            EXPECT_NEAR(std::fabs(e->y - 2), 0.2 + 0.42, 1e-6);
        }
        for (int i = 0; i < t.numPuntos; i++) EXPECT_GE(t.punto[i].x, -1e-9);
        std::vector<lp_posicion_corte_t> pos;
        double Tp = 0;
        EXPECT_TRUE(lp_posiciones_cortes(&t, 0.5, "prueba", &pos, &Tp));   // a piece the design reads
        lp_libera_contornos(trozos);
        lp_libera_contornos(copia);
    }
    const char *pul = "\\TMP\\BORDE.PUL";
    vdir_crea_directorios_de_fichero(pul);
    int nl = 1;
    ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'E'));
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
    EXPECT_EQ(lp_comprueba_y_arma(&arma_, s, 1), 1);
    fpunz_cierra_fichero();
    lp_libera_contornos(s);
    ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'L'));
    int grupos = -1;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &grupos));
    ASSERT_EQ(grupos, 1);
    fpunz_grupo_t gr{};
    ASSERT_TRUE(fpunz_lee_grupos(&gr, 1));
    fpunz_elemento_t *lista = nullptr;
    int num = 0;
    ASSERT_TRUE(fpunz_lee_elementos(&gr, 1, &lista, &num, nullptr));
    const double L = 3 * 0.40 + M_PI * 0.42;
    EXPECT_GE(num, (int)std::ceil((L - 0.02) / 0.15));
    EXPECT_LE(num, (int)std::ceil(L / 0.15));
    for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) {
        EXPECT_GT(e->x, 0.0f);   // none beyond the free edge, none on it
        EXPECT_EQ(e->indDiam, 4);
    }
    fpunz_libera_elementos(lista);
    fpunz_cierra_fichero();
    lp_libera_cuadricula(g);
}

// The same interior column by ACI 318-19 (code 6, f'c 25, stirrups), its
// first surface at d/2 = 0.105 m, bo its length T (1.6 + 2 pi 0.105 less
// the chords): Table 22.6.5.2, vc = lambda_s min(0.33, 0.17 (1 + 2 / beta),
// 0.083 (2 + 40 d / bo)) sqrt(f'c) = 1 x 0.33 x 5 = 1.65 MPa (lambda_s =
// sqrt(2 / 1.84) capped at 1), phi vc d = 259.9 kN/m.  The face, 22.6.6.2:
// vu = Fsd / (bo d) on the section 2 (c1 + c2) + 4d = 2.44 m against phi
// 0.5 sqrt(f'c) = 1.875 MPa.
TEST_F(Arma, ColumnaInteriorPorAci)
{
    const double phiVc = 0.75 * 0.33 * 5;   // MPa
    escribe_ali();
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo));
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, N, N, nudos.data(), nudos.size());
    ASSERT_NE(g, nullptr);
    const char *pul = "\\TMP\\ACI.PUL";
    vdir_crea_directorios_de_fichero(pul);
    struct Caso {
        double k;
        int lineas;      // lines written
        bool cara;       // the face fails
    } casos[] = {{0.9, 0, false}, {1.2, 1, false}, {1.8, 1, true}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.k);
        const double areas[4] = {0, 0, -30, -40};
        const double q = caso.k * phiVc * 1000 * 0.21 / TkN;   // t/m
        escribe_resultados(0.6 * q, 0.8 * q, areas);
        arma_ = lp_arma_losa_t{};
        avisos_.clear();
        prepara(g);
        arma_.comprobacion.datos.norma = 6;
        arma_.comprobacion.datos.fy = 420;
        arma_.distancia[0] = 0.105;
        double T = 0;
        lp_contornos_t *s = u1(&T, 2, 2, 0.105);
        ASSERT_NEAR(0.083 * (2 + 40 * 0.21 / T), 0.4746, 0.001);   // above 0.33: 0.33 governs
        const double vu = caso.k * phiVc * T / 2.44;                // MPa at the face's section
        EXPECT_EQ(vu > 0.75 * 0.5 * 5, caso.cara) << vu;
        int nl = 1;
        ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'E'));
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
        const int escritos = lp_comprueba_y_arma(&arma_, s, 0);
        lp_libera_contornos(s);
        fpunz_cierra_fichero();
        // The uniform field needs one line round the whole contour (its
        // bars), or the face's line of 255.
        ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'L'));
        int grupos = -1;
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &grupos));
        EXPECT_EQ(grupos, escritos);
        EXPECT_EQ(grupos, caso.lineas);
        std::vector<fpunz_grupo_t> gr((size_t)std::max(grupos, 0));
        if (grupos > 0) {
            EXPECT_TRUE(fpunz_lee_grupos(gr.data(), grupos));
        }
        for (int n = 1; n <= grupos; n++) {
            fpunz_elemento_t *lista = nullptr;
            int num = 0;
            EXPECT_TRUE(fpunz_lee_elementos(gr.data(), n, &lista, &num, nullptr));
            for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig)
                EXPECT_EQ(e->indDiam == LP_INDICE_SIN_ARMADO, caso.cara);
            fpunz_libera_elementos(lista);
        }
        fpunz_cierra_fichero();
        EXPECT_EQ(avisos_.size(), caso.cara ? 1u : 0u);
    }
    lp_libera_cuadricula(g);
}

// The support's face of edge and corner columns, by EHE-08 46.5 on the
// pieces of the first surface that lie on the slab (d 0.21, 0.3 fcd = 5.0
// N/mm2, the concrete's 172.05 kN/m of u1 times k):
//   edge   u0 = min(c1 + 3d, c1 + 2 c2) = min(1.03, 1.20) = 1.03 m; the
//          piece at most 3 x 0.40 + pi 0.42 = 2.519 m, at least that less
//          the chords' 0.02 m;
//   corner u0 = min(3d, c1 + c2) = min(0.63, 0.80) = 0.63 m; the piece at
//          most 2 x 0.40 + pi 0.42 / 2 = 1.460 m;
// each with the effective shear of 46.3, beta 1.4 at the edge and 1.5 at
// the corner (1.15 for the interior support the last two compare with).
TEST_F(Arma, CaraDeSoportesDeBordeYEsquina)
{
    const double rho = std::sqrt(30.0 * 40.0) / 2100, xi = 1 + std::sqrt(200.0 / 210);
    const double vrd = 0.12 * xi * std::cbrt(100 * rho * 25) * 1000 * 0.21;   // kN/m
    escribe_ali();
    std::vector<lp_nudo_malla_t> nudos;
    const char *motivo = "";
    ASSERT_TRUE(lp_nudos_losa(&ali_, &idx_, 0, &losa_, &nudos, &motivo));
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, N, N, nudos.data(), nudos.size());
    ASSERT_NE(g, nullptr);
    struct Caso {
        const char *que;
        double x0, y0, u0, L, k, beta;
        bool falla;
    } casos[] = {
        {"borde a 1.2", 0.2, 2.0, 1.03, 3 * 0.40 + M_PI * 0.42, 1.2, 1.4, false},
        {"borde a 6", 0.2, 2.0, 1.03, 3 * 0.40 + M_PI * 0.42, 6.0, 1.4, true},
        {"esquina a 1.2", 0.2, 0.2, 0.63, 2 * 0.40 + M_PI * 0.42 / 2, 1.2, 1.5, false},
        {"esquina a 6", 0.2, 0.2, 0.63, 2 * 0.40 + M_PI * 0.42 / 2, 6.0, 1.5, true},
        // Loads that an interior support's u0 = 2 (c1 + c2) = 1.60 m would carry.
        {"borde a 3", 0.2, 2.0, 1.03, 3 * 0.40 + M_PI * 0.42, 3.0, 1.4, true},
        {"esquina a 5", 0.2, 0.2, 0.63, 2 * 0.40 + M_PI * 0.42 / 2, 5.0, 1.5, true},
    };
    const char *pul = "\\TMP\\CARAS.PUL";
    vdir_crea_directorios_de_fichero(pul);
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        const double areas[4] = {0, 0, -30, -40};
        const double q = k.k * vrd / TkN;
        escribe_resultados(0.6 * q, 0.8 * q, areas);
        arma_ = lp_arma_losa_t{};
        avisos_.clear();
        prepara(g);
        // By hand: the bounds of Fsd / (u0 d) against 0.3 fcd.
        const double minimo = k.beta * k.k * vrd * (k.L - 0.02) / (k.u0 * 0.21) / 1000;
        const double maximo = k.beta * k.k * vrd * k.L / (k.u0 * 0.21) / 1000;
        if (k.falla) {
            EXPECT_GT(minimo, 0.3 * 25 / 1.5);
            if (k.k < 6) {
                EXPECT_LT(maximo * k.u0 / 1.60 * 1.15 / k.beta, 0.3 * 25 / 1.5);
            }
        } else {
            EXPECT_LT(maximo, 0.3 * 25 / 1.5);
        }
        int nl = 1;
        ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'E'));
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
        double T = 0;
        lp_contornos_t *s = u1(&T, k.x0, k.y0);
        const int escritos = lp_comprueba_y_arma(&arma_, s, 0);
        lp_libera_contornos(s);
        fpunz_cierra_fichero();
        ASSERT_GT(escritos, 0);
        ASSERT_TRUE(fpunz_abre_ruta(pul, &nl, 'L'));
        int grupos = -1;
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &grupos));
        ASSERT_EQ(grupos, escritos);
        std::vector<fpunz_grupo_t> gr((size_t)grupos);
        ASSERT_TRUE(fpunz_lee_grupos(gr.data(), grupos));
        for (int n = 1; n <= grupos; n++) {
            fpunz_elemento_t *lista = nullptr;
            int num = 0;
            ASSERT_TRUE(fpunz_lee_elementos(gr.data(), n, &lista, &num, nullptr));
            for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) {
                EXPECT_EQ(e->indDiam == LP_INDICE_SIN_ARMADO, k.falla) << e->x << ", " << e->y;
                EXPECT_GE(e->x, -1e-6f);   // on the slab, a 255 line up to its edge
                EXPECT_GE(e->y, -1e-6f);
            }
            fpunz_libera_elementos(lista);
        }
        fpunz_cierra_fichero();
        EXPECT_EQ(avisos_.size(), k.falla ? (size_t)grupos : 0u);
        for (const Aviso &v : avisos_) EXPECT_TRUE(v.cara);
    }
    lp_libera_cuadricula(g);
}

}   // namespace
