// Tests of the worst-case sets: the stored bytes of a set read into
// vertices of weight 1 with empty edge and triangle lists, the skip that
// reads exactly 2 + 24 n bytes, the set that runs past the end of another
// program's file (refused naming the file, nothing allocated), and the
// release that leaves the lists empty.  The envelope the column step builds:
// the points that change it and those that do not, the dominance filter of
// either scale, the point that is not finite, and seeded sets whose every
// point lies inside the cleaned envelope (a point-in-surface check of this
// test's own), with the structure checked at every step (ENPRUEBA).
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
    anyade(&p, 2, 4, 6);
    anyade(&p, 1.999, 4, 6);   // within the aligned tolerance, a smaller radius
    EXPECT_EQ(p.vertices.numero, nv);
    EXPECT_EQ(p.aristas.numero, na);
    EXPECT_EQ(p.triangulos.numero, nt);
    espera_triples(escrito(&p, 0, unidad), {{6, 2, 4}}, "alineado");   // written as (third, first, second)
    // a larger radius within the tolerance raises the vertex along its own direction
    anyade(&p, 2.001, 4, 6);
    EXPECT_EQ(p.vertices.numero, nv);
    const double f = std::sqrt(2.001 * 2.001 + 16 + 36) / std::sqrt(56.);
    espera_triples(escrito(&p, 0, unidad), {{6 * f, 2 * f, 4 * f}}, "radio mayor");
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

// The test's own point-in-surface check: among the triangles whose cone
// holds the point's direction, the least distance of the point beyond a
// triangle's plane, as a share of its radius (infinite when no triangle
// covers the direction: a hole).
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
        for (double &x : d) x *= p->vertices.lista[v].peso;
        return d;
    };
    const v3 x = {c[2], c[0], c[1]};
    const double r = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    const v3 u = {x[0] / r, x[1] / r, x[2] / r};
    double menor = INFINITY;
    for (uint32_t t = 0; t < p->triangulos.numero; t++) {
        const triangulo_pesimo_t &tr = p->triangulos.lista[t];
        uint32_t v[3];
        for (int k = 0; k < 3; k++) v[k] = p->aristas.lista[tr.arista[k]].vert[tr.sentido[k] == 0 ? 0 : 1];
        const double e = -1e-12;
        if (det(dir(v[0]), dir(v[1]), u) < e || det(dir(v[1]), dir(v[2]), u) < e || det(dir(v[2]), dir(v[0]), u) < e)
            continue;
        const v3 a = pos(v[0]), b = pos(v[1]), cc = pos(v[2]);
        const v3 ab = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, ac = {cc[0] - a[0], cc[1] - a[1], cc[2] - a[2]};
        const v3 n = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0]};
        const double nn = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const v3 xa = {x[0] - a[0], x[1] - a[1], x[2] - a[2]};
        menor = std::min(menor, (n[0] * xa[0] + n[1] * xa[1] + n[2] * xa[2]) / nn / r);
    }
    return menor;
}

TEST_F(Envolvente, CadaPuntoDeUnConjuntoAleatorioQuedaDentro)
{
    for (unsigned semilla : {1u, 2u, 3u}) {
        for (int n : {50, 400, 2000}) {
            if (n == 2000) unsetenv("ENPRUEBA");   // the structure is checked at every step up to 400
            else setenv("ENPRUEBA", "1", 1);
            std::mt19937 gen(semilla * 7919u + (unsigned)n);
            std::uniform_real_distribution<double> u(-1., 1.);
            triples_t puntos;
            for (int i = 0; i < n; i++) {
                std::array<double, 3> x = {std::fabs(u(gen)) * 30., std::fabs(u(gen)) * 20., u(gen) * 400.};
                if (i % 7 == 0) x[1] = 0.;          // uniaxial: on the border of the quarter
                if (i % 11 == 0) x[0] = 0.;
                puntos.push_back(x);
            }
            pilpesim_libera(&p);
            pesimos_crea(&p);
            for (const auto &x : puntos) anyade(&p, x[0], x[1], x[2], true);
            const triples_t t = escrito(&p, 1, unidad);
            EXPECT_FALSE(t.empty());
            double peor = -INFINITY;
            for (const auto &x : puntos) peor = std::max(peor, exceso(&p, {x[0] * 10., x[1] * 10., x[2]}));
            // the aligned and near-edge tolerances move a point by about a
            // hundredth of its radius at most
            EXPECT_LT(peor, 0.01) << "semilla " << semilla << ", " << n << " puntos";
        }
    }
}

}  // namespace
