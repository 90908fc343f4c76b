// Envelopes of beam bars over the concrete combinations, against hand
// figures, and the bar files they are written to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "acciones.h"
#include "datcalc.h"
#include "datsismo.h"
#include "sismocal.h"
#include "fpe.h"
#include "kirenv.h"
#include "kirfich.h"
#include "obcmbtab.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// A real-hypothesis combination table from its rows.
CoefsComb tabla(const std::vector<std::vector<double>> &filas)
{
    CoefsComb t = {};
    t.numero = (uint16_t)filas.size();
    t.numHipTotal = (uint16_t)filas[0].size();
    t.coef = (double *)mem_calloc(t.numero * t.numHipTotal, sizeof(double));
    for (size_t k = 0; k < filas.size(); k++)
        for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
    return t;
}

// Force points of one bar: point p, hypothesis h -> {V, M, T}.
typedef std::vector<std::vector<std::array<double, 3>>> puntos_t;

std::vector<double> bloque(const puntos_t &p)
{
    std::vector<double> v;
    for (const auto &punto : p)
        for (const auto &h : punto)
            for (double x : {h[0], h[1], h[2], 0., 0.}) v.push_back(x);
    return v;
}

// A span of length L under w per hypothesis, simply supported, seen at n
// equally spaced points: V = wL/2 - wx, M = wx(L - x)/2.
puntos_t apoyado(double L, const std::vector<double> &w, int n)
{
    puntos_t p(n);
    for (int k = 0; k < n; k++) {
        const double x = L * k / (n - 1);
        for (double q : w) p[k].push_back({q * L / 2 - q * x, q * x * (L - x) / 2, 0.});
    }
    return p;
}

class Envolventes : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        d = datcalc_crea();
    }
    void TearDown() override
    {
        obcmb_libera_coefs_comb(&t);
        kir_libera_envolvente(&env);
        datcalc_libera(d);
        PruebaRegistro::TearDown();
    }
    void envolvente(const puntos_t &p, const double *pos = nullptr)
    {
        kir_barra_t b = {1, FPE_BARRAS, (uint16_t)p.size(), pos, 0, FALSO};
        const uint16_t F = obcmb_numHipFrontTotal(d);
        std::vector<double> v = bloque(p), secc((size_t)F * KIR_SECCIONES * KIR_ESF_SECCION);
        ASSERT_TRUE(kir_secciones(&b, F, v.data(), secc.data()));
        ASSERT_TRUE(kir_envolvente(d, sismo, &t, F, secc.data(), &env));
    }
    datosCalc_t *d = nullptr;
    datsismo_t *sismo = nullptr;
    CoefsComb t = {};
    kir_envolvente_t env = {};
};

TEST_F(Envolventes, VanoApoyadoBajoPermanenteYSobrecarga)
{
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);   // dead g = 2 t/m
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);   // live q = 1 t/m
    t = tabla({{1.35, 1.5}, {1., 0.}});
    const double L = 6., g = 2., q = 1., wd = 1.35 * g + 1.5 * q;
    // Three points and five, and five placed unevenly: the same figures.
    const double irregular[5] = {0., 0.2, 0.5, 0.9, 1.};
    for (int caso = 0; caso < 3; caso++) {
        SCOPED_TRACE(caso);
        puntos_t p = apoyado(L, {g, q}, caso == 0 ? 3 : 5);
        if (caso == 2)
            for (int k = 0; k < 5; k++) {
                const double x = L * irregular[k];
                p[k][0] = {g * L / 2 - g * x, g * x * (L - x) / 2, 0.};
                p[k][1] = {q * L / 2 - q * x, q * x * (L - x) / 2, 0.};
            }
        kir_libera_envolvente(&env);
        envolvente(p, caso == 2 ? irregular : nullptr);
        EXPECT_EQ(env.numEntradas, 2);
        EXPECT_NEAR(env.mmax[7], wd * L * L / 8, 1e-9);      // 18.9 t m
        EXPECT_NEAR(env.mmin[7], g * L * L / 8, 1e-9);       // 9 t m
        EXPECT_NEAR(env.vmax[0], wd * L / 2, 1e-9);          // 12.6 t
        EXPECT_NEAR(env.vmin[14], -wd * L / 2, 1e-9);
        EXPECT_NEAR(env.vmin[0], g * L / 2, 1e-9);
        for (int i = 0; i < KIR_SECCIONES; i++) {
            const double x = L * i / 14.;
            EXPECT_NEAR(env.mmax[i], wd * x * (L - x) / 2, 1e-9) << i;
        }
    }
}

TEST_F(Envolventes, VigaContinuaDeDosVanosConSobrecargaAlterna)
{
    // Front hypotheses: dead on both spans, live on span 1, live on span 2.
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    t = tabla({{1.35, 1.5, 1.5}, {1.35, 1.5, 0.}, {1.35, 0., 1.5}, {1.35, 0., 0.}});
    const double L = 5., g = 3., q = 2.;
    // Span 1 (A to B) by hand: both spans loaded R_A = 3wL/8; own span
    // loaded R_A = 7wL/16; only the other span loaded R_A = -wL/16.
    auto tramo = [&](double ra, double w, double x) {
        return std::array<double, 3>{ra - w * x, ra * x - w * x * x / 2, 0.};
    };
    puntos_t p(3);
    for (int k = 0; k < 3; k++) {
        const double x = L * k / 2;
        p[k] = {tramo(3 * g * L / 8, g, x), tramo(7 * q * L / 16, q, x), tramo(-q * L / 16, 0., x)};
    }
    envolvente(p);
    // Middle support B: both spans loaded gives the hogging extreme.
    EXPECT_NEAR(env.mmin[14], -1.35 * g * L * L / 8 - 1.5 * q * L * L / 8, 1e-9);
    EXPECT_NEAR(env.mmax[14], -1.35 * g * L * L / 8, 1e-9);
    // Mid-span: span 1 loaded alone gives the sagging extreme.
    const double x = L / 2;
    EXPECT_NEAR(env.mmax[7], 1.35 * (3 * g * L / 8 * x - g * x * x / 2) + 1.5 * (7 * q * L / 16 * x - q * x * x / 2),
                1e-9);
    EXPECT_NEAR(env.mmin[7], 1.35 * (3 * g * L / 8 * x - g * x * x / 2) + 1.5 * (-q * L / 16 * x), 1e-9);
    // Shear at A: 1.35 * 3gL/8 + 1.5 * 7qL/16 at most.
    EXPECT_NEAR(env.vmax[0], 1.35 * 3 * g * L / 8 + 1.5 * 7 * q * L / 16, 1e-9);
    // Shear at B: both spans loaded, R_A = 3wL/8 for the live load too.
    EXPECT_NEAR(env.vmin[14], 1.35 * (3 * g * L / 8 - g * L) + 1.5 * (3 * q * L / 8 - q * L), 1e-9);
}

TEST_F(Envolventes, ElVientoContrarioHaceNegativoElMinimoEnLaCaraDelPilar)
{
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 2, 1., -1., FALSO, 0.);   // wind, W+ and W-
    // Real columns: dead, W+, W-.
    t = tabla({{1.35, 0., 0.}, {1., 1.5, 0.}, {1., 0., 1.5}});
    // Column face at the bar's start: dead +1 t m (a short span whose
    // supports barely restrain it), wind 2 t m there, -2 t m at the end.
    puntos_t p = {{{0., 1., 0.3}, {-0.8, 2., 0.}}, {{0., 1., 0.3}, {-0.8, 0., 0.}}, {{0., 1., 0.3}, {-0.8, -2., 0.}}};
    envolvente(p);
    EXPECT_NEAR(env.mmin[0], 1. - 1.5 * 2., 1e-9);   // -2: the reversed wind
    EXPECT_LT(env.mmin[0], 0.);
    EXPECT_NEAR(env.mmax[0], 1. + 1.5 * 2., 1e-9);
    EXPECT_NEAR(env.mmin[14], 1. - 3., 1e-9);
    EXPECT_NEAR(env.vmin[7], -1.2, 1e-9);
    EXPECT_NEAR(env.vmax[7], 1.2, 1e-9);
    EXPECT_NEAR(env.tmax, 1.35 * 0.3, 1e-9);
    EXPECT_NEAR(env.tmin, 0.3, 1e-9);
}

// A combination with a modal seismic action gives one entry a pessimum
// (shear, moment, torsion), each with the modes combined for its own value
// and the sign of the largest contribution; the seismic in both senses.
TEST_F(Envolventes, UnaCombinacionSismicaDaUnaEntradaPorPesimo)
{
    // the code's table of localities, which the participation reads
    const char *tabla_ncse = "0\t; version\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n";
    vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
    FILE *f = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
    lc_fwrite(tabla_ncse, 1, strlen(tabla_ncse), f, "prueba", __LINE__);
    lc_fclose(f);
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_NCSE94;
    s->sismo_x = CIERTO;
    sismocal_asigna_num_modos(s, 2);
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_sismo(s, d);
    d->coefParticipacion = coefpart_crea(d);
    d->coefParticipacion_calculados = CIERTO;
    d->coefParticipacion->datos_modo[0].Lx = 2.;
    d->coefParticipacion->datos_modo[1].Lx = 1.;
    d->coefParticipacion->datos_modo[1].coef_simultaneidad_modo[0] = 0.;   // modes uncorrelated
    for (uint16_t m = 0; m < 2; m++) d->coefParticipacion->hip[0].modo[m].coefModo = 0.5;
    ASSERT_EQ(d->numModos, 2);
    const uint16_t F = d->numHipotesisFrontEstaticas, dinamica = obcmb_hip_real(d, CIERTO, 0);
    std::vector<double> g(obcmb_numHipRealTotal(d), 0.), mas = g, menos = g;
    g[0] = mas[0] = menos[0] = 1.;
    mas[dinamica] = 1.;
    menos[dinamica] = -1.;
    t = tabla({g, mas, menos});
    // Dead: 10 t m at mid-span; mode 0: 4 t m at the start, -4 at the end;
    // mode 1: -2 and 2; modal factors 1 and 0.5 (participation x coefModo).
    puntos_t p(3);
    const double mg[3] = {0., 10., 0.}, m0[3] = {4., 0., -4.}, m1[3] = {-2., 0., 2.};
    for (int k = 0; k < 3; k++) p[k] = {{0., mg[k], 0.}, {0., m0[k], 0.}, {0., m1[k], 0.}};
    ASSERT_EQ(F + d->numModos, 3);
    sismo = s;
    envolvente(p);
    EXPECT_EQ(env.numEntradas, 1 + 3 + 3);
    const double srss = std::sqrt(4. * 4. + 1. * 1.);   // (1 x 4)^2 + (0.5 x 2)^2
    EXPECT_NEAR(env.mmax[0], srss, 1e-9);
    EXPECT_NEAR(env.mmin[0], -srss, 1e-9);
    EXPECT_NEAR(env.mmax[7], 10., 1e-9);   // the modes vanish at mid-span
    EXPECT_NEAR(env.mmin[14], -srss, 1e-9);
    // Forces of the static hypothesis alone are refused, not read short.
    kir_libera_envolvente(&env);
    std::vector<double> secc(KIR_SECCIONES * KIR_ESF_SECCION, 0.);
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_FALSE(kir_envolvente(d, s, &t, 1, secc.data(), &env)); });
    EXPECT_EQ(avisos.size(), 1u);
    datsismo_libera(&s);
}

TEST_F(Envolventes, PuntosQueNoSirvenSeRechazan)
{
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    std::vector<double> v(10 * 5, 0.), secc(KIR_SECCIONES * 3);
    const double desordenadas[3] = {0., 0.6, 0.4}, sin_final[3] = {0., 0.5, 0.8};
    struct {
        uint16_t n;
        const double *pos;
    } casos[] = {{1, nullptr}, {KIR_MAX_PUNTOS + 1, nullptr}, {3, desordenadas}, {3, sin_final}};
    for (const auto &c : casos) {
        kir_barra_t b = {1, FPE_BARRAS, c.n, c.pos, 0, FALSO};
        std::vector<double> grande((size_t)c.n * 5 + 5, 0.);
        EXPECT_FALSE(kir_secciones(&b, 1, grande.data(), secc.data())) << c.n;
    }
}

// The bar files: written twice at the same paths, the second run's smaller
// envelope is what the floor program's reader gives, not the wider one.
TEST_F(Envolventes, UnaSegundaPasadaConMenosCargaDaEnvolventesMenores)
{
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    t = tabla({{1.5}});
    const char *rutas[4] = {"\\barra.pes", "\\entrebar.pes", NULL, "\\atrancim.pes"};
    kir_barra_t barras[3] = {{1, FPE_BARRAS, 3, NULL, 0, FALSO},
                             {2, FPE_BARRAS, 3, NULL, 0, CIERTO},
                             {1, FPE_ENTRE_BARRAS, 3, NULL, 0, FALSO}};
    kir_envolvente_t envs[3] = {};
    for (double w : {4., 2.}) {
        for (int b = 0; b < 3; b++) {
            kir_libera_envolvente(&envs[b]);
            std::vector<double> v = bloque(apoyado(6., {w * (b + 1)}, 3)), secc(KIR_SECCIONES * 3);
            ASSERT_TRUE(kir_secciones(&barras[b], 1, v.data(), secc.data()));
            ASSERT_TRUE(kir_envolvente(d, NULL, &t, 1, secc.data(), &envs[b]));
        }
        kir_graba_envolventes(rutas, barras, envs, 3);
    }
    FILE *f = lc_fopen("\\barra.pes", "rb", "prueba", __LINE__);
    double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
    ASSERT_EQ(fpe_lee_o_graba(1, FALSO, f, FPE_BARRAS, mx, mn, FALSO), 31);
    EXPECT_NEAR(mx[15 + 7], 1.5 * 2. * 36. / 8., 1e-9);   // 13.5, not the first run's 27
    EXPECT_NEAR(mx[0], 1.5 * 2. * 3., 1e-9);
    EXPECT_NEAR(mn[14], -1.5 * 2. * 3., 1e-9);
    // Bar 2 runs against its alignment: stations mirrored, signs kept.
    ASSERT_EQ(fpe_lee_o_graba(2, FALSO, f, FPE_BARRAS, mx, mn, FALSO), 31);
    EXPECT_NEAR(mx[14], 1.5 * 4. * 3., 1e-9);
    EXPECT_NEAR(mn[0], -1.5 * 4. * 3., 1e-9);
    EXPECT_NEAR(mx[15 + 3], envs[1].mmax[11], 1e-12);
    lc_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("barra.pes")).size(), 2u + 2 * 31 * 2 * 8);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("atrancim.pes")).size(), 2u);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("entrebar.pes")).size(), 2u + 31 * 2 * 8);

    // esfbar: every combination entry of every section, read back by bar.
    kir_graba_esfbar("\\esfbar.dat", "\\esfbar.ind", barras, envs, 3);
    uint16_t n = 0;
    double *v = nullptr;
    ASSERT_TRUE(kir_lee_esfbar("\\esfbar.dat", "\\esfbar.ind", 1, FPE_ENTRE_BARRAS, &n, &v));
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(v[7 * 3 + 1], 1.5 * 6. * 36. / 8., 1e-9);
    mem_free(v);
    EXPECT_FALSE(kir_lee_esfbar("\\esfbar.dat", "\\esfbar.ind", 3, FPE_BARRAS, &n, &v));
    // the index: 8 bytes of header, 16 a bar, each block's offset in 64 bits
    // after the blocks before it (entries x 15 sections x 3 values x 8 bytes)
    {
        const std::string ind = UnidadPrueba::lee(unidad.en("esfbar.ind"));
        ASSERT_EQ(ind.size(), 8u + 3 * 16);
        EXPECT_EQ(ind.substr(0, 4), std::string("KE\x02\x00", 4));
        uint64_t esperada = 4;
        for (int b = 0; b < 3; b++) {
            uint64_t pos = 0;
            for (int k = 7; k >= 0; k--) pos = pos << 8 | (unsigned char)ind[8 + 16 * (size_t)b + 8 + (size_t)k];
            EXPECT_EQ(pos, esperada) << b;
            esperada += (uint64_t)envs[b].numEntradas * 15 * 3 * 8;
        }
        EXPECT_EQ((uint64_t)UnidadPrueba::lee(unidad.en("esfbar.dat")).size(), esperada);
    }

    // a limit the third bar's block would pass (2 GB in a calculation): the
    // first two kept, the third reported and left out, no offset past it
    const int64_t dos = 4 + (int64_t)(envs[0].numEntradas + envs[1].numEntradas) * KIR_SECCIONES * KIR_ESF_SECCION * 8;
    int escritas = -1;
    std::vector<std::string> avisos =
        prueba_informes([&] { escritas = kir_graba_esfbar("\\esfbar.dat", "\\esfbar.ind", barras, envs, 3, dos + 8); });
    EXPECT_EQ(escritas, 2);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("esfbar.dat"), std::string::npos) << avisos[0];
    EXPECT_EQ((int64_t)UnidadPrueba::lee(unidad.en("esfbar.dat")).size(), dos);
    for (int b = 0; b < 3; b++) {
        v = nullptr;
        EXPECT_EQ(kir_lee_esfbar("\\esfbar.dat", "\\esfbar.ind", barras[b].numero, barras[b].tipo, &n, &v), b < 2) << b;
        mem_free(v);
    }

    // a bar at a time, each bar's combinations let go once it is written:
    // the same two files as in one call
    kir_graba_esfbar("\\esfbar.dat", "\\esfbar.ind", barras, envs, 3);
    const std::string dat = UnidadPrueba::lee(unidad.en("esfbar.dat")), ind = UnidadPrueba::lee(unidad.en("esfbar.ind"));
    std::vector<kir_envolvente_t> copias(3);
    for (int b = 0; b < 3; b++) {
        copias[b] = envs[b];
        const size_t k = (size_t)envs[b].numEntradas * KIR_SECCIONES * KIR_ESF_SECCION;
        copias[b].comb = (double *)mem_calloc(k, sizeof(double));
        std::copy(envs[b].comb, envs[b].comb + k, copias[b].comb);
    }
    kir_esfbar_escritura_t *w = kir_empieza_esfbar("\\esfbar.dat", "\\esfbar.ind");
    for (int b = 0; b < 3; b++) {
        kir_anyade_esfbar(w, &barras[b], &copias[b]);
        kir_libera_envolvente(&copias[b]);
    }
    EXPECT_EQ(kir_termina_esfbar(w, CIERTO), 3);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("esfbar.dat")) == dat);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("esfbar.ind")) == ind);
    // a run given up (a later bar without combinations): the files written
    // before stay whole and nothing of the run is left beside them
    w = kir_empieza_esfbar("\\esfbar.dat", "\\esfbar.ind");
    kir_anyade_esfbar(w, &barras[2], &envs[2]);
    EXPECT_EQ(kir_termina_esfbar(w, FALSO), 0);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("esfbar.dat")) == dat);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("esfbar.ind")) == ind);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("esfbar.da$")));
    for (kir_envolvente_t &e : envs) kir_libera_envolvente(&e);
}

// A damaged or foreign esfbar is refused with the file named, never read
// past its end.
TEST_F(Envolventes, UnEsfbarDanadoSeRechazaNombrandoElFichero)
{
    auto u16 = [](int v) { return std::string{(char)(v & 0xFF), (char)((v >> 8) & 0xFF)}; };
    auto u32 = [&](uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
    auto u64 = [&](uint64_t v) { return u32((uint32_t)(v & 0xFFFFFFFFu)) + u32((uint32_t)(v >> 32)); };
    const std::string dat = "KD" + u16(2) + std::string(360, '\0');
    const std::string bien = "KE" + u16(2) + u32(1) + u32(1) + u16(0) + u16(1) + u64(4);
    struct {
        const char *que;
        std::string ind, dat;
    } casos[] = {
        {"corto", "KE", dat},
        {"firma", "XX" + bien.substr(2), dat},
        {"version", "KE" + u16(9) + bien.substr(4), dat},
        // a file of the first version, offsets of 32 bits, refused as such
        {"version 1", "KE" + u16(1) + u32(1) + u32(1) + u16(0) + u16(1) + u32(4), "KD" + u16(1) + dat.substr(4)},
        {"cuenta", "KE" + u16(2) + u32(1000) + bien.substr(8), dat},
        {"bloque", bien, dat.substr(0, 100)},
        {"posicion", "KE" + u16(2) + u32(1) + u32(1) + u16(0) + u16(1) + u64(0xFFFFFFF0u), dat},
        // past 4 GB: only the high word set, never taken for offset 4
        {"posicion alta", "KE" + u16(2) + u32(1) + u32(1) + u16(0) + u16(1) + u64(0x100000004ull), dat},
        {"posicion maxima", "KE" + u16(2) + u32(1) + u32(1) + u16(0) + u16(1) + u64(~0ull), dat},
    };
    for (const auto &c : casos) {
        UnidadPrueba::escribe(unidad.en("esfbar.ind"), c.ind);
        UnidadPrueba::escribe(unidad.en("esfbar.dat"), c.dat);
        uint16_t n = 7;
        double *v = nullptr;
        std::vector<std::string> avisos =
            prueba_informes([&] { EXPECT_FALSE(kir_lee_esfbar("\\esfbar.dat", "\\esfbar.ind", 1, 0, &n, &v)); });
        EXPECT_EQ(n, 7) << c.que;
        EXPECT_EQ(v, nullptr) << c.que;
        ASSERT_EQ(avisos.size(), 1u) << c.que;
        EXPECT_NE(avisos[0].find("esfbar."), std::string::npos) << c.que << ": " << avisos[0];
    }
    UnidadPrueba::escribe(unidad.en("esfbar.ind"), bien);
    UnidadPrueba::escribe(unidad.en("esfbar.dat"), dat);
    uint16_t n = 0;
    double *v = nullptr;
    EXPECT_TRUE(kir_lee_esfbar("\\esfbar.dat", "\\esfbar.ind", 1, 0, &n, &v));
    mem_free(v);
}

}  // namespace
