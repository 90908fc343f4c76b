// Tests of the worst-case sets: the stored bytes of a set read into
// vertices of weight 1 with empty edge and triangle lists, the skip that
// reads exactly 2 + 24 n bytes, the set that runs past the end of another
// program's file (refused naming the file, nothing allocated), and the
// release that leaves the lists empty.  The envelope the column step builds:
// the points that change it and those that do not, the dominance filter of
// either scale, the point that is not finite, a point within the aligned
// tolerance but off the vertex's ray, and seeded sets (40 seeds, and the
// seed that once lost a corner of the quarter) whose every point lies
// inside the cleaned envelope and every direction of whose quarter has a
// face (a point-in-surface check of this test's own), with the structure
// checked at every step (ENPRUEBA) on the smaller ones; and the lists and
// written sets of a few seeded envelopes, pinned by digest to those the
// builder of plain scans gave.
#include "pilpesim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "prueba_datos.h"
#include "prueba_informes.h"
#include "prueba_resultados.h"
#include "velkio.h"

#include <array>

#define MODULO_FUENTE "pilpesim_test"

namespace {

class Pesimos : public PruebaCajas {
protected:
    FILE *abre(const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/P.EPP"), bytes);
        f = lc_fopen("\\usr\\VELK\\P.EPP", "rb", MODULO_FUENTE, __LINE__);
        return f;
    }
    void TearDown() override
    {
        if (f != NULL) lc_fclose(f);
        PruebaCajas::TearDown();
    }
    FILE *f = NULL;
};

TEST_F(Pesimos, LosBytesDeUnConjuntoSonSusVertices)
{
    const std::string bytes = prueba_bytes({2, 0}) + prueba_le64(25.0) + prueba_le64(1.5) + prueba_le64(0.0) +
                              prueba_le64(-3.0) + prueba_le64(0.0) + prueba_le64(2.25);
    EXPECT_EQ(prueba_epp_conjunto({{25.0, 1.5, 0.0}, {-3.0, 0.0, 2.25}}), bytes);
    abre(bytes + prueba_bytes({0, 0}));
    pesimos_t p;
    ASSERT_EQ(pilpesim_lee(&p, f), CIERTO);
    ASSERT_EQ(p.vertices.numero, 2u);
    const vertice_pesimo_t esperados[] = {{1.0, 25.0, 1.5, 0.0}, {1.0, -3.0, 0.0, 2.25}};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(p.vertices.lista[i].peso, esperados[i].peso);
        EXPECT_EQ(p.vertices.lista[i].N, esperados[i].N);
        EXPECT_EQ(p.vertices.lista[i].Mx, esperados[i].Mx);
        EXPECT_EQ(p.vertices.lista[i].My, esperados[i].My);
    }
    EXPECT_EQ(p.aristas.numero, 0u);
    EXPECT_EQ(p.aristas.lista, nullptr);
    EXPECT_EQ(p.triangulos.numero, 0u);
    EXPECT_EQ(p.triangulos.lista, nullptr);
    EXPECT_EQ(lc_ftell(f), 50);
    // the empty set that follows has no array
    pesimos_t vacio;
    ASSERT_EQ(pilpesim_lee(&vacio, f), CIERTO);
    EXPECT_EQ(vacio.vertices.numero, 0u);
    EXPECT_EQ(vacio.vertices.lista, nullptr);
    pilpesim_libera(&p);
    EXPECT_EQ(p.vertices.numero, 0u);
    EXPECT_EQ(p.vertices.lista, nullptr);
}

TEST_F(Pesimos, SaltarUnConjuntoLee2Mas24nBytes)
{
    for (uint16_t n : {0, 1, 3}) {
        prueba_conjunto_t c(n, prueba_vertice_t{1.0, 2.0, 3.0});
        abre(prueba_bytes({9}) + prueba_epp_conjunto(c) + prueba_epp_conjunto({{7, 7, 7}}));
        lc_fseek(f, 1, SEEK_SET);
        ASSERT_EQ(pilpesim_lee(NULL, f), CIERTO);
        EXPECT_EQ(lc_ftell(f), 1 + 2 + 24 * n) << n;
        lc_fclose(f);
        f = NULL;
    }
}

TEST_F(Pesimos, UnConjuntoQuePasaDelFinalSeRechazaNombrandoElFichero)
{
    const std::string dos = prueba_epp_conjunto({{1, 2, 3}, {4, 5, 6}});
    struct {
        const char *caso;
        std::string bytes;
    } casos[] = {
        {"un solo byte", prueba_bytes({5})},
        {"cinco vertices y dos guardados", prueba_bytes({5, 0}) + dos.substr(2)},
        {"un byte de menos", dos.substr(0, dos.size() - 1)},
        {"cuenta maxima", prueba_bytes({0xFF, 0xFF}) + dos.substr(2)},
    };
    for (const auto &c : casos) {
        abre(c.bytes);
        for (bool con_registro : {true, false}) {
            pesimos_t p;
            BOOL r = CIERTO;
            std::vector<std::string> avisos = prueba_informes([&] { r = pilpesim_lee(con_registro ? &p : NULL, f); });
            EXPECT_EQ(r, FALSO) << c.caso;
            ASSERT_EQ(avisos.size(), 1u) << c.caso;
            EXPECT_NE(avisos[0].find("P.EPP"), std::string::npos) << avisos[0];
            if (con_registro) {
                EXPECT_EQ(p.vertices.numero, 0u) << c.caso;
                EXPECT_EQ(p.vertices.lista, nullptr) << c.caso;
            }
            EXPECT_EQ(lc_ftell(f), 0) << c.caso;
        }
        lc_fclose(f);
        f = NULL;
    }
}

// ---- the envelope builder

typedef std::vector<std::array<double, 3>> triples_t;

// The set an envelope writes, read back with the reader.
static triples_t escrito(pesimos_t *p, int escala, UnidadPrueba &unidad)
{
    FILE *f = lc_fopen("\\usr\\VELK\\E.EPP", "w+b", MODULO_FUENTE, __LINE__);
    EXPECT_EQ(pesimos_graba(p, f, escala), CIERTO);
    lc_fseek(f, 0, SEEK_SET);
    pesimos_t leido;
    EXPECT_EQ(pilpesim_lee(&leido, f), CIERTO);
    triples_t t;
    for (uint32_t i = 0; i < leido.vertices.numero; i++)
        t.push_back({leido.vertices.lista[i].N, leido.vertices.lista[i].Mx, leido.vertices.lista[i].My});
    pilpesim_libera(&leido);
    lc_fclose(f);
    (void)unidad;
    std::sort(t.begin(), t.end());
    return t;
}

static void anyade(pesimos_t *p, double c1, double c2, double c3, bool axil = false)
{
    ASSERT_EQ(axil ? pesimos_anyade_punto_axil(&c1, &c2, &c3, p) : pesimos_anyade_punto(&c1, &c2, &c3, p), CIERTO);
}

static void espera_triples(const triples_t &obtenido, triples_t esperado, const char *caso)
{
    std::sort(esperado.begin(), esperado.end());
    ASSERT_EQ(obtenido.size(), esperado.size()) << caso;
    for (size_t i = 0; i < esperado.size(); i++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(obtenido[i][k], esperado[i][k], 1e-9) << caso << " " << i;
}

class Envolvente : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        setenv("ENPRUEBA", "1", 1);
        pesimos_crea(&p);
    }
    void TearDown() override
    {
        pilpesim_libera(&p);
        unsetenv("ENPRUEBA");
        PruebaCajas::TearDown();
    }
    pesimos_t p;
};

TEST_F(Envolvente, LaInicialTieneCuatroVerticesYNoEscribeNinguno)
{
    EXPECT_EQ(p.vertices.numero, 4u);
    EXPECT_EQ(p.aristas.numero, 5u);
    EXPECT_EQ(p.triangulos.numero, 2u);
    anyade(&p, 0, 0, 0);   // the origin adds nothing
    EXPECT_EQ(p.vertices.numero, 4u);
    EXPECT_EQ(p.triangulos.numero, 2u);
    EXPECT_TRUE(escrito(&p, 1, unidad).empty());
    FILE *f = lc_fopen("\\usr\\VELK\\F.EPP", "wb", MODULO_FUENTE, __LINE__);
    pesimos_fin_pilar(f);
    lc_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/F.EPP")), prueba_bytes({0, 0}));
}

TEST_F(Envolvente, UnPuntoAlineadoSoloSubeElRadio)
{
    anyade(&p, 1, 2, 3);
    const uint32_t nv = p.vertices.numero, na = p.aristas.numero, nt = p.triangulos.numero;
    anyade(&p, 2, 4, 6);   // the same direction: only the radius grows
    anyade(&p, 1, 2, 3);
    EXPECT_EQ(p.vertices.numero, nv);
    EXPECT_EQ(p.aristas.numero, na);
    EXPECT_EQ(p.triangulos.numero, nt);
    espera_triples(escrito(&p, 0, unidad), {{6, 2, 4}}, "alineado");   // written as (third, first, second)
}

TEST_F(Envolvente, UnPuntoInteriorNoCambiaNada)
{
    for (int i = 1; i <= 4; i++)
        for (int j = 1; j <= 4; j++) anyade(&p, 2. * i, 3. * j, 10. - 4. * i - j);
    const triples_t antes = escrito(&p, 0, unidad);
    const uint32_t nv = p.vertices.numero, nt = p.triangulos.numero;
    // inside a face of three of the points, below its plane
    uint32_t cara = UINT32_MAX;
    double c[3] = {0, 0, 0};
    for (uint32_t t = 0; t < p.triangulos.numero && cara == UINT32_MAX; t++) {
        const triangulo_pesimo_t &tr = p.triangulos.lista[t];
        double s[3] = {0, 0, 0};
        bool grandes = true;
        for (int k = 0; k < 3; k++) {
            const vertice_pesimo_t &v = p.vertices.lista[p.aristas.lista[tr.arista[k]].vert[tr.sentido[k] == 0 ? 0 : 1]];
            grandes = grandes && v.peso > 1.;
            s[0] += v.peso * v.Mx / 3;   // (c1, c2, c3) = (s2, s3, s1)
            s[1] += v.peso * v.My / 3;
            s[2] += v.peso * v.N / 3;
        }
        if (!grandes) continue;
        cara = t;
        for (int k = 0; k < 3; k++) c[k] = s[k];
    }
    ASSERT_NE(cara, UINT32_MAX);
    anyade(&p, 0.9 * c[0], 0.9 * c[1], 0.9 * c[2]);
    anyade(&p, 0.5 * c[0], 0.5 * c[1], 0.5 * c[2]);
    EXPECT_EQ(p.vertices.numero, nv);
    EXPECT_EQ(p.triangulos.numero, nt);
    EXPECT_EQ(escrito(&p, 0, unidad), antes);
}

TEST_F(Envolvente, SoloSeEscribenLosVerticesNoDominados)
{
    struct {
        const char *caso;
        int escala;
        triples_t puntos;      // (c1, c2, c3) as added (axial-bending: moments, then axial)
        triples_t esperado;    // as written
    } casos[] = {
        // shear-torsion: one point larger in every component hides the other
        {"cortante dominado", 0, {{1, 2, 3}, {2, 3, 4}}, {{4, 2, 3}}},
        {"cortante sin dominio", 0, {{1, 5, 3}, {2, 3, 4}}, {{3, 1, 5}, {4, 2, 3}}},
        // axial-bending: a larger axial force with larger eccentricities hides
        // the other, but not across the sign of the axial force
        {"axil dominado", 1, {{1, 1, 50}, {3, 3, 100}}, {{100, 3, 3}}},
        {"axil de otro signo", 1, {{1, 1, -50}, {3, 3, 100}}, {{-50, 1, 1}, {100, 3, 3}}},
        {"excentricidad mayor", 1, {{3, 3, 50}, {1, 1, 100}}, {{50, 3, 3}, {100, 1, 1}}},
        {"momento nulo", 1, {{1.5, 0, 25}}, {{25, 1.5, 0}}},
    };
    for (const auto &c : casos) {
        pilpesim_libera(&p);
        pesimos_crea(&p);
        for (const auto &x : c.puntos) anyade(&p, x[0], x[1], x[2], c.escala == 1);
        espera_triples(escrito(&p, c.escala, unidad), c.esperado, c.caso);
    }
}

TEST_F(Envolvente, UnEsfuerzoNoFinitoSeRechazaSinTocarLaEnvolvente)
{
    anyade(&p, 1, 2, 3);
    const uint32_t nv = p.vertices.numero, nt = p.triangulos.numero;
    for (double malo : {NAN, INFINITY, -INFINITY}) {
        const double c1 = 1, c3 = 2;
        BOOL r = CIERTO;
        std::vector<std::string> avisos = prueba_informes([&] { r = pesimos_anyade_punto(&c1, &malo, &c3, &p); });
        EXPECT_EQ(r, FALSO);
        EXPECT_EQ(avisos.size(), 1u);
        EXPECT_EQ(p.vertices.numero, nv);
        EXPECT_EQ(p.triangulos.numero, nt);
    }
    // a finite point whose radius overflows is refused too
    const double g = 1e200;
    BOOL r = CIERTO;
    std::vector<std::string> avisos = prueba_informes([&] { r = pesimos_anyade_punto(&g, &g, &g, &p); });
    EXPECT_EQ(r, FALSO);
    EXPECT_EQ(avisos.size(), 1u);
}

// The test's own point-in-surface check: the face whose cone holds the
// point's direction best, and how far beyond that face's plane the point
// lies along its ray, as a share of the face's radius there (infinite when
// no face covers the direction: a hole).
typedef std::array<double, 3> v3;
static double det(v3 a, v3 b, v3 d)
{
    return a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) + a[2] * (b[0] * d[1] - b[1] * d[0]);
}
static double exceso(const pesimos_t *p, v3 c)
{
    auto dir = [&](uint32_t v) { return v3{p->vertices.lista[v].N, p->vertices.lista[v].Mx, p->vertices.lista[v].My}; };
    auto pos = [&](uint32_t v) {
        v3 d = dir(v);
        for (double &y : d) y *= p->vertices.lista[v].peso;
        return d;
    };
    const v3 x = {c[2], c[0], c[1]};
    const double r = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    const v3 u = {x[0] / r, x[1] / r, x[2] / r};
    double mejor = -INFINITY, resultado = INFINITY;
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        uint32_t v[3];
        for (int k = 0; k < 3; k++) v[k] = p->aristas.lista[tr.arista[k]].vert[tr.sentido[k] == 0 ? 0 : 1];
        const v3 a = dir(v[0]), b = dir(v[1]), cc = dir(v[2]);
        const double d = det(a, b, cc);
        // u = la a + lb b + lc cc; the face's radius along u is 1 / sum(l / R)
        const double l[3] = {det(u, b, cc) / d, det(a, u, cc) / d, det(a, b, u) / d};
        const double minimo = std::min({l[0], l[1], l[2]});
        if (minimo < -1e-12 || minimo <= mejor) continue;
        mejor = minimo;
        // where the ray meets the face's plane n . y = n . A
        const v3 pa = pos(v[0]), pb = pos(v[1]), pc = pos(v[2]);
        const v3 ab = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]}, ac = {pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]};
        const v3 n = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
        resultado = (n[0] * x[0] + n[1] * x[1] + n[2] * x[2]) / (n[0] * pa[0] + n[1] * pa[1] + n[2] * pa[2]) - 1.;
    }
    return resultado;
}

TEST_F(Envolvente, UnPuntoDentroDeLaToleranciaDeAlineacionQuedaDentro)
{
    // Within the aligned tolerance of the vertex (2, 4, 6), but off its ray:
    // the faces round a lone vertex run down to the starting vertices, so
    // raising the vertex along its own ray (the tolerance's rule) leaves the
    // point outside; it is added as it is.
    anyade(&p, 2, 4, 6);
    for (const auto &x : std::vector<std::array<double, 3>>{{1.999, 4, 6}, {2.001, 4, 6}}) {
        anyade(&p, x[0], x[1], x[2]);
        EXPECT_LE(exceso(&p, x), 1e-8) << x[0];
    }
    EXPECT_FALSE(escrito(&p, 0, unidad).empty());
    EXPECT_LE(exceso(&p, {2.001, 4, 6}), 1e-8);
}

// A point just off a border of the quarter (one moment a few thousandths
// of the other, as a column bent about one axis gives): the near-edge rule
// lays it on the border edge, which leaves it off its own face along the
// direction of that face's starting vertex; it is then added as it is on
// the great circle of the new edge.  The written set holds the point and
// nothing beyond it: the starting vertex of the small moment was once
// raised to the point's radius instead, and written as a vertex of no axial
// force and a moment 750 times the point's (N 0, My 5.76 on the ground
// storey of the one-way example job, beside My 0.008), so that a column
// that plainly passes was designed against a pure bending no combination
// gives.
TEST_F(Envolvente, UnPuntoJuntoAlBordeDelCuadranteNoLevantaUnVerticeInicial)
{
    const double m1 = 2.8471593659297021, m2 = 0.0077245151756140263, n = 49.988564136604019;
    const triples_t casos[] = {
        {{m1, m2, n}},
        {{m2, m1, n}},
        {{m1, m2, -n}},
        {{m1, m2, n}, {m2, m1, 0.8 * n}, {0.5 * m1, 0.02 * m1, 0.7 * n}},
    };
    for (const triples_t &puntos : casos) {
        SCOPED_TRACE(testing::Message() << puntos.size() << " puntos, el primero (" << puntos[0][0] << ", "
                                        << puntos[0][1] << ", " << puntos[0][2] << ")");
        pilpesim_libera(&p);
        pesimos_crea(&p);
        double mayor[3] = {0, 0, 0};
        for (const auto &x : puntos) {
            anyade(&p, x[0], x[1], x[2], true);
            mayor[0] = std::max(mayor[0], std::fabs(x[2]));
            mayor[1] = std::max(mayor[1], x[0]);
            mayor[2] = std::max(mayor[2], x[1]);
        }
        for (const auto &x : puntos) EXPECT_LE(exceso(&p, {x[0] * 10., x[1] * 10., x[2]}), 1e-8);
        const triples_t t = escrito(&p, 1, unidad);
        EXPECT_FALSE(t.empty());
        for (const auto &v : t) {
            EXPECT_LE(std::fabs(v[0]), mayor[0] * (1 + 1e-9)) << v[0] << " " << v[1] << " " << v[2];
            EXPECT_LE(v[1], mayor[1] * (1 + 1e-9)) << v[0] << " " << v[1] << " " << v[2];
            EXPECT_LE(v[2], mayor[2] * (1 + 1e-9)) << v[0] << " " << v[1] << " " << v[2];
        }
    }
}

// The seeded sets: moments as magnitudes, one point in seven uniaxial and
// one in eleven without the other moment (on the borders of the quarter).
static triples_t conjunto(unsigned semilla, int n)
{
    std::mt19937 gen(semilla * 7919u + (unsigned)n);
    std::uniform_real_distribution<double> u(-1., 1.);
    triples_t puntos;
    for (int i = 0; i < n; i++) {
        std::array<double, 3> x = {std::fabs(u(gen)) * 30., std::fabs(u(gen)) * 20., u(gen) * 400.};
        if (i % 7 == 0) x[1] = 0.;
        if (i % 11 == 0) x[0] = 0.;
        puntos.push_back(x);
    }
    return puntos;
}

// The worst excess of the points of a set over the cleaned envelope, and
// the worst over directions spread over the quarter (infinite: a hole).
struct resultado_conjunto_t {
    double puntos, direcciones;
};
static resultado_conjunto_t envuelve(pesimos_t *p, const triples_t &puntos, UnidadPrueba &unidad)
{
    pilpesim_libera(p);
    pesimos_crea(p);
    for (const auto &x : puntos) anyade(p, x[0], x[1], x[2], true);
    EXPECT_FALSE(escrito(p, 1, unidad).empty());
    resultado_conjunto_t r = {-INFINITY, -INFINITY};
    for (const auto &x : puntos) r.puntos = std::max(r.puntos, exceso(p, {x[0] * 10., x[1] * 10., x[2]}));
    // and holds them without forces of its own: no vertex much beyond the
    // largest point
    double mayor = 0.;
    for (const auto &x : puntos) mayor = std::max(mayor, std::sqrt(100. * (x[0] * x[0] + x[1] * x[1]) + x[2] * x[2]));
    for (uint32_t v = 0; v < p->vertices.numero; v++) EXPECT_LE(p->vertices.lista[v].peso, 1.01 * mayor);
    // every direction of the quarter, the two axes of the axial force and
    // the borders included, has a face: a probe far inside it (1e-9, below
    // the starting radius) is inside
    for (int i = 0; i <= 12; i++)
        for (int j = 0; j <= 12; j++) {
            const double fi = M_PI * i / 12., la = M_PI / 2. * j / 12.;
            const v3 c = {1e-9 * std::sin(fi) * std::cos(la), 1e-9 * std::sin(fi) * std::sin(la), 1e-9 * std::cos(fi)};
            r.direcciones = std::max(r.direcciones, exceso(p, c));
        }
    return r;
}

// Every point of a set lies inside or on the envelope, whatever the seed.
// The aligned and near-edge tolerances used to leave points up to a third
// of their radius outside, and a border split followed by the removal of a
// starting corner vertex left the directions round the axial axis with no
// face of their own.  The allowance is the rounding of faces that meet the
// starting vertices (radius 1e-6 beside forces of hundreds).
TEST_F(Envolvente, CadaPuntoDeUnConjuntoAleatorioQuedaDentro)
{
    struct {
        unsigned desde, hasta;
        std::vector<int> tamanyos;
        bool estructura;   // checked at every step (ENPRUEBA)
    } tandas[] = {
        {1, 3, {50, 400}, true},
        {1, 3, {2000}, false},
        {4, 40, {50, 400}, false},
    };
    for (const auto &tanda : tandas) {
        if (tanda.estructura) setenv("ENPRUEBA", "1", 1);
        else unsetenv("ENPRUEBA");
        for (unsigned semilla = tanda.desde; semilla <= tanda.hasta; semilla++)
            for (int n : tanda.tamanyos) {
                const resultado_conjunto_t r = envuelve(&p, conjunto(semilla, n), unidad);
                EXPECT_LT(r.puntos, 1e-4) << "semilla " << semilla << ", " << n << " puntos";
                EXPECT_LT(r.direcciones, 0.) << "semilla " << semilla << ", " << n << " puntos";
            }
    }
}

// Seed 29 of 50 points: the set whose envelope once cut a corner off the
// quarter (a border split, then the removal of a starting vertex), so that
// the surface there ran through the starting vertices, a hundred-millionth
// of the forces round it.
TEST_F(Envolvente, UnaEsquinaDelCuadranteNoSePierde)
{
    setenv("ENPRUEBA", "1", 1);
    const triples_t puntos = conjunto(29, 50);
    const resultado_conjunto_t r = envuelve(&p, puntos, unidad);
    EXPECT_LT(r.puntos, 1e-4);
    EXPECT_LT(r.direcciones, 0.);
    // each point's direction is carried at the point's own size at least
    for (const auto &x : puntos) {
        const double e = exceso(&p, {x[0] * 10., x[1] * 10., x[2]});
        EXPECT_GT(e, -1.) << x[0] << " " << x[1] << " " << x[2];
        EXPECT_LT(e, 1e-4) << x[0] << " " << x[1] << " " << x[2];
    }
}

// The envelope keeps its vertices, edges and faces exactly as the plain
// scans over every edge and face built them before the ring index: the
// order of the lists decides which ear or edge is taken first, so a
// faster search that found the same faces in another order would write
// other sets.  Each seed's envelope (as built, as cleaned, and the bytes
// written) is reduced to a digest of its lists; the digests are those of
// the scanning builder on the same seeds.
static uint64_t digiere(uint64_t h, const void *datos, size_t n)
{
    const unsigned char *b = (const unsigned char *)datos;
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 0x100000001b3ull;
    return h;
}
static uint64_t digiere_listas(const pesimos_t *p)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint32_t i = 0; i < p->vertices.numero; i++) {
        const vertice_pesimo_t &v = p->vertices.lista[i];
        const double x[4] = {v.peso, v.N, v.Mx, v.My};
        h = digiere(h, x, sizeof x);
    }
    for (uint32_t i = 0; i < p->aristas.numero; i++) h = digiere(h, p->aristas.lista[i].vert, 8);
    for (uint32_t i = 0; i < p->triangulos.numero; i++) {
        h = digiere(h, p->triangulos.lista[i].arista, 12);
        h = digiere(h, p->triangulos.lista[i].sentido, 3);
    }
    return h;
}

TEST_F(Envolvente, LaEnvolventeEsLaDelConstructorQueRecorriaTodasLasCaras)
{
    unsetenv("ENPRUEBA");
    struct {
        unsigned semilla;
        int n;
        bool axil;
        uint64_t construida, limpia, escrita;
    } casos[] = {
        {1, 50, true, 0x5eb133e9bd5c616cull, 0xc84e2954655f6d64ull, 0xdd39574689df7ed6ull},
        {29, 50, true, 0xfee63d8937c64113ull, 0xfee63d8937c64113ull, 0xfa79dbcfaa271366ull},
        {2, 400, true, 0x23d64411085e5f4aull, 0xce07ab34fc67ca5eull, 0xd60edb537dfde035ull},
        {3, 400, false, 0x1d55d92cd43f74b1ull, 0xde9cd8114dfaca62ull, 0x07c83ac51638db05ull},
        {5, 2000, true, 0x78d1f1d0d40542d9ull, 0x788295f2adf3a1a1ull, 0x13f98004f62de4fbull},
    };
    for (const auto &c : casos) {
        pilpesim_libera(&p);
        pesimos_crea(&p);
        for (const auto &x : conjunto(c.semilla, c.n)) anyade(&p, x[0], x[1], x[2], c.axil);
        const uint64_t construida = digiere_listas(&p);
        FILE *f = lc_fopen("\\usr\\VELK\\D.EPP", "w+b", MODULO_FUENTE, __LINE__);
        ASSERT_EQ(pesimos_graba(&p, f, c.axil ? 1 : 0), CIERTO);
        const uint64_t limpia = digiere_listas(&p);
        const int32_t largo = lc_ftell(f);
        std::string bytes((size_t)largo, '\0');
        lc_fseek(f, 0, SEEK_SET);
        lc_fread(bytes.data(), 1, (size_t)largo, f, MODULO_FUENTE, __LINE__);
        lc_fclose(f);
        const uint64_t escrita = digiere(0xcbf29ce484222325ull, bytes.data(), bytes.size());
        char texto[160];
        snprintf(texto, sizeof texto, "semilla %u, %d puntos: 0x%016llxull, 0x%016llxull, 0x%016llxull", c.semilla,
                 c.n, (unsigned long long)construida, (unsigned long long)limpia, (unsigned long long)escrita);
        EXPECT_EQ(construida, c.construida) << texto;
        EXPECT_EQ(limpia, c.limpia) << texto;
        EXPECT_EQ(escrita, c.escrita) << texto;
    }
}

}  // namespace
