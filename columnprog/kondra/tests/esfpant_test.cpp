// Tests of the shear-wall panels' results: the triangles at every corner
// node of panels of 1 x 1 and 2 x 3 cells against lists made by hand from
// the cells' triangles, each node's forces the mean of its triangles'
// blocks, the displacements of a node by hand, and a node number past the
// sub-structure's variables refused with nothing written; the pass over a
// panel file skeleton of two panels (1 x 1 and 2 x 3, a sub-structure
// skipped between them), its values by hand from the solver files' layout,
// a second pass on a fresh copy, and each damaged skeleton refused by name.
#include "esfpant.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "prueba_informes.h"

namespace {

typedef std::set<std::pair<uint32_t, int>> lista_t;   // (triangle, vertex)

lista_t triangulos(uint16_t nx, uint16_t ny, uint16_t ix, uint16_t iy)
{
    uint32_t t[8];
    uint8_t v[8];
    const uint16_t n = esfpant_triangulos_nudo(nx, ny, ix, iy, t, v);
    lista_t l;
    for (uint16_t k = 0; k < n; k++) l.insert({t[k], v[k]});
    EXPECT_EQ(l.size(), n) << "a triangle twice at (" << ix << ", " << iy << ")";
    return l;
}

// A block value that names its triangle, vertex, value and hypothesis.
double valor(uint32_t t, int v, int i) { return 1000. * t + 100. * v + i; }

TEST(PanelesPantalla, LosTriangulosDeCadaNudo)
{
    struct {
        uint16_t nx, ny, ix, iy;
        lista_t esperado;
    } casos[] = {
        // one cell: triangle 0 = (0,0) (1,0) (0,1), triangle 1 = (1,1) (0,1) (1,0)
        {1, 1, 0, 0, {{0, 0}}},
        {1, 1, 1, 0, {{0, 1}, {1, 2}}},
        {1, 1, 0, 1, {{0, 2}, {1, 1}}},
        {1, 1, 1, 1, {{1, 0}}},
        // 2 x 3 cells: an inner node of even parity meets four, of odd parity eight
        {2, 3, 1, 1, {{1, 0}, {3, 1}, {4, 1}, {6, 0}}},
        {2, 3, 1, 2, {{4, 2}, {5, 0}, {6, 2}, {7, 1}, {8, 1}, {9, 2}, {10, 0}, {11, 2}}},
        {2, 3, 2, 3, {{10, 2}, {11, 0}}},
        {2, 3, 0, 0, {{0, 0}}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(triangulos(c.nx, c.ny, c.ix, c.iy), c.esperado) << c.nx << "x" << c.ny << " (" << c.ix << ", " << c.iy << ")";
}

TEST(PanelesPantalla, LaFuerzaDeUnNudoEsLaMediaDeSusTriangulos)
{
    for (auto [nx, ny] : {std::pair<uint16_t, uint16_t>{1, 1}, {2, 3}}) {
        const uint16_t numhip = 2;
        const uint32_t num = esfpant_num_esfuerzos(nx, ny);
        EXPECT_EQ(num, 48u * nx * ny);
        std::vector<double> esf((size_t)num * numhip);
        for (uint32_t t = 0; t < 2u * nx * ny; t++)
            for (int v = 0; v < 3; v++)
                for (int i = 0; i < 8 * numhip; i++) esf[(size_t)8 * numhip * (3 * t + v) + i] = valor(t, v, i);
        const size_t nodos = (size_t)(nx + 1) * (ny + 1);
        EXPECT_EQ(nodos, nx == 1 ? 4u : 12u);
        std::vector<double> salida(nodos * 8 * numhip + 1, -7.);
        esfpant_fuerzas(nx, ny, esf.data(), numhip, salida.data());
        EXPECT_EQ(salida.back(), -7.) << "written past the nodes";
        size_t k = 0;
        for (uint16_t ix = 0; ix <= nx; ix++)
            for (uint16_t iy = 0; iy <= ny; iy++, k++) {
                const lista_t l = triangulos(nx, ny, ix, iy);
                for (int i = 0; i < 8 * numhip; i++) {
                    double suma = 0.;
                    for (const auto &[t, v] : l) suma += valor(t, v, i);
                    EXPECT_NEAR(salida[k * 8 * numhip + i], suma / l.size(), 1e-9) << ix << " " << iy << " " << i;
                }
            }
    }
}

TEST(PanelesPantalla, LosDesplazamientosDeUnNudoPorCalculoManual)
{
    // one cell; every grid point node 1 and diaphragm 2 of 6 variables, but
    // the far top corner node 2 and diaphragm 1
    std::vector<int32_t> nudo(9, 1), parte(9, 2);
    nudo[8] = 2;
    parte[8] = 1;
    const esfpant_panel_t panel = {1., 2., 5., 2., 1, 1, 0.5, -0.25, nudo.data(), parte.data()};
    // hypothesis 0 then 1: node 1 (a1 a2 a3), node 2 = diaphragm 2 (p1 p2 p3)
    const std::vector<double> des = {0.01, 0.002, -0.003, 0.1, 0.2, 0.04, 1, 2, 3, 4, 5, 6};
    std::vector<double> s(4 * 6 * 2);
    ASSERT_EQ(esfpant_desplazamientos(&panel, des.data(), 6, 2, "P1", s.data()), CIERTO);
    // node (0, 0): X = 1 + 0.5, Y = 2 - 0.25
    const double X = 1.5, Y = 1.75;
    const std::vector<double> h0 = {0.1 - Y * 0.04, 0.2 + X * 0.04, 0.01 + 0.002 * -0.25 - -0.003 * 0.5, 0.002, -0.003,
                                    0.04};
    for (int i = 0; i < 6; i++) EXPECT_NEAR(s[i], h0[i], 1e-15) << i;
    // hypothesis 1 of node (0, 0)
    EXPECT_NEAR(s[6], 4 - Y * 6, 1e-12);
    // node (2, 2), the fourth: X = 5.5; its node is 2, its diaphragm 1
    const double *n3 = &s[3 * 12];
    EXPECT_NEAR(n3[0], 0.01 - Y * -0.003, 1e-15);
    EXPECT_NEAR(n3[1], 0.002 + 5.5 * -0.003, 1e-15);
    EXPECT_NEAR(n3[2], 0.1 + 0.2 * -0.25 - 0.04 * 0.5, 1e-15);
}

TEST(PanelesPantalla, UnNudoFueraDeLasVariablesSeRechazaSinEscribir)
{
    for (auto [n, p] : {std::pair<int32_t, int32_t>{3, 1}, {1, 0}, {0, 1}, {-2, 1}, {1, 7}}) {
        std::vector<int32_t> nudo(9, 1), parte(9, 2);
        nudo[4 * 2] = n;   // the far corner, checked last
        parte[4 * 2] = p;
        const esfpant_panel_t panel = {0., 0., 1., 0., 1, 1, 0., 0., nudo.data(), parte.data()};
        const std::vector<double> des(6, 1.);
        std::vector<double> s(24, -7.);
        BOOL r = CIERTO;
        const std::vector<std::string> avisos =
            prueba_informes([&] { r = esfpant_desplazamientos(&panel, des.data(), 6, 1, "Pantalla 2, nivel 3, lado 1", s.data()); });
        EXPECT_EQ(r, FALSO) << n << " " << p;
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_NE(avisos[0].find("Pantalla 2, nivel 3, lado 1"), std::string::npos) << avisos[0];
        EXPECT_EQ(s, std::vector<double>(24, -7.));
    }
}

// ---- the pass over a panel file

void pon16(std::vector<uint8_t> &b, size_t o, uint16_t v) { b[o] = (uint8_t)v, b[o + 1] = (uint8_t)(v >> 8); }
void pon32(std::vector<uint8_t> &b, size_t o, uint32_t v)
{
    for (int i = 0; i < 4; i++) b[o + i] = (uint8_t)(v >> (8 * i));
}
void pond(std::vector<uint8_t> &b, size_t o, double d)
{
    uint64_t u;
    memcpy(&u, &d, 8);
    for (int i = 0; i < 8; i++) b[o + i] = (uint8_t)(u >> (8 * i));
}
double leed(const std::vector<uint8_t> &b, size_t o)
{
    uint64_t u = 0;
    for (int i = 7; i >= 0; i--) u = u << 8 | b[o + i];
    double d;
    memcpy(&d, &u, 8);
    return d;
}

struct PanelPrueba {
    uint16_t nx, ny, sst;
    double x1, y1, x2, y2, xoff, yoff;
};

const uint16_t H = 2;                  // hypotheses
const uint64_t F0 = 10;                // the main structure's force values
// sub-structure s: 6 (s + 2) variables, its forces, its uses
const esfpant_sst_t SST[3] = {{12, 48, 1}, {18, 48 * 4, 2}, {24, 48 * 6, 1}};

// A value that names its place in the solver file.
double v_dss(uint64_t q) { return 1. + 1e-3 * (double)q; }
double v_ehp(uint64_t q) { return 1000. + (double)q; }

// The grid point's numbers: node 1 + (q % 3), diaphragm 4 + (q % 3): all
// inside the 12 variables of the smallest sub-structure.
int32_t nudo_de(uint64_t q) { return 1 + (int32_t)(q % 3); }
int32_t parte_de(uint64_t q) { return 4 - (int32_t)(q % 3); }

struct Esqueleto {
    std::vector<uint8_t> b;
    std::vector<size_t> registro;
};

// One wall of one level and a side a panel, each record in a slot of the
// size the results need, then 16 bytes 0xAB that nothing may touch.
Esqueleto esqueleto(const std::vector<PanelPrueba> &paneles, uint16_t numHip = H)
{
    Esqueleto e;
    const size_t tabla = 12, primero = tabla + 4 * paneles.size();
    size_t o = primero;
    for (const auto &p : paneles) {
        e.registro.push_back(o);
        const size_t puntos = (size_t)(2 * p.nx + 1) * (2 * p.ny + 1), nodos = (size_t)(p.nx + 1) * (p.ny + 1);
        o += std::max(78 + 8 * puntos, 60 + 112 * nodos * numHip);
    }
    e.b.assign(o + 16, 0);
    memset(&e.b[o], 0xAB, 16);
    pon16(e.b, 0, 1);
    pon16(e.b, 2, numHip);
    pon16(e.b, 4, (uint16_t)paneles.size());
    pon16(e.b, 6, 1);
    pon32(e.b, 8, (uint32_t)tabla);
    for (size_t k = 0; k < paneles.size(); k++) {
        const PanelPrueba &p = paneles[k];
        const size_t r = e.registro[k];
        pon32(e.b, tabla + 4 * k, (uint32_t)r);
        pond(e.b, r, p.x1), pond(e.b, r + 8, p.y1), pond(e.b, r + 16, p.x2), pond(e.b, r + 24, p.y2);
        pon16(e.b, r + 48, p.nx);
        pon16(e.b, r + 50, p.ny);
        pon16(e.b, r + 60, p.sst);
        pond(e.b, r + 62, p.xoff), pond(e.b, r + 70, p.yoff);
        const size_t puntos = (size_t)(2 * p.nx + 1) * (2 * p.ny + 1);
        for (size_t q = 0; q < puntos; q++) {
            pon32(e.b, r + 78 + 4 * q, (uint32_t)nudo_de(q));
            pon32(e.b, r + 78 + 4 * (puntos + q), (uint32_t)parte_de(q));
        }
    }
    return e;
}

class PasadaPaneles : public PruebaCajas {
  protected:
    FILE *ehp = nullptr, *dss = nullptr;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        ehp = tmpfile();
        dss = tmpfile();
        // EHP: the main structure's values, then each sub-structure's
        // blocks; DSS: each sub-structure's blocks
        uint64_t ne = F0 * H, nd = 0;
        for (const auto &s : SST) ne += (uint64_t)s.numEsfuerzos * H * s.usos, nd += (uint64_t)s.numVar * H * s.usos;
        for (uint64_t q = 0; q < ne; q++) escribe(ehp, v_ehp(q));
        for (uint64_t q = 0; q < nd; q++) escribe(dss, v_dss(q));
        fflush(ehp);
        fflush(dss);
    }
    void TearDown() override
    {
        fclose(ehp);
        fclose(dss);
        PruebaCajas::TearDown();
    }
    static void escribe(FILE *f, double d)
    {
        std::vector<uint8_t> b(8);
        pond(b, 0, d);
        fwrite(b.data(), 1, 8, f);
    }
    BOOL completa(Esqueleto &e, uint16_t numhip = H, uint64_t tam = 0)
    {
        return esfpant_completa(e.b.data(), tam ? tam : e.b.size(), numhip, SST, 3, F0 * H, ehp, dss, "CASA.DEP");
    }
};

// Panel 1: one cell on sub-structure 0; panel 2: 2 x 3 cells on
// sub-structure 2, sub-structure 1 (two uses) skipped between them.
const std::vector<PanelPrueba> DOS = {{1, 1, 0, 0., 0., 4., 0., 0., 0.}, {2, 3, 2, 1., 2., 1., 8., 0.5, -0.25}};

TEST_F(PasadaPaneles, LosValoresDeCadaNudoPorLaDisposicionDeLosFicheros)
{
    Esqueleto e = esqueleto(DOS);
    ASSERT_EQ(completa(e), CIERTO);
    // where each sub-structure's blocks start, by hand
    const uint64_t F[3] = {F0 * H, F0 * H + 48 * H, F0 * H + 48 * H + 48 * 4 * H * 2};
    const uint64_t D[3] = {0, 12 * H, 12 * H + 18 * H * 2};
    for (size_t k = 0; k < DOS.size(); k++) {
        const PanelPrueba &p = DOS[k];
        const esfpant_sst_t &s = SST[p.sst];
        const size_t r = e.registro[k] + 60, nodos = (size_t)(p.nx + 1) * (p.ny + 1);
        EXPECT_EQ(nodos, k == 0 ? 4u : 12u);
        size_t n = 0;
        for (uint16_t ix = 0; ix <= p.nx; ix++)
            for (uint16_t iy = 0; iy <= p.ny; iy++, n++) {
                const uint64_t q = (uint64_t)(2 * iy) * (2 * p.nx + 1) + 2 * ix;
                const double X = p.x1 + (p.x2 - p.x1) * ix / p.nx + p.xoff, Y = p.y1 + (p.y2 - p.y1) * ix / p.nx + p.yoff;
                for (uint16_t h = 0; h < H; h++) {
                    auto d = [&](int32_t num, int c) { return v_dss(D[p.sst] + (uint64_t)s.numVar * h + 3 * (num - 1) + c); };
                    const double a1 = d(nudo_de(q), 0), a2 = d(nudo_de(q), 1), a3 = d(nudo_de(q), 2);
                    const double p1 = d(parte_de(q), 0), p2 = d(parte_de(q), 1), p3 = d(parte_de(q), 2);
                    const double esperado[6] = {p1 - Y * p3, p2 + X * p3, a1 + a2 * p.yoff - a3 * p.xoff, a2, a3, p3};
                    for (int c = 0; c < 6; c++)
                        EXPECT_NEAR(leed(e.b, r + 8 * ((n * H + h) * 6 + c)), esperado[c], 1e-9)
                            << "panel " << k << " (" << ix << ", " << iy << ") h " << h << " c " << c;
                }
                // the forces: the mean of the blocks of the node's triangles
                const lista_t l = triangulos(p.nx, p.ny, ix, iy);
                const size_t f = r + 8 * nodos * 6 * H;
                for (int i = 0; i < 8 * H; i++) {
                    double suma = 0.;
                    for (const auto &[t, v] : l) suma += v_ehp(F[p.sst] + (uint64_t)8 * H * (3 * t + v) + i);
                    EXPECT_NEAR(leed(e.b, f + 8 * (n * 8 * H + i)), suma / l.size(), 1e-9)
                        << "panel " << k << " (" << ix << ", " << iy << ") " << i;
                }
            }
    }
    for (size_t i = e.b.size() - 16; i < e.b.size(); i++) EXPECT_EQ(e.b[i], 0xAB) << "written past the records";
}

TEST_F(PasadaPaneles, UnaSegundaPasadaSobreUnaCopiaNuevaDaLosMismosBytes)
{
    const Esqueleto guardado = esqueleto(DOS);
    Esqueleto uno = guardado, dos = guardado;
    ASSERT_EQ(completa(uno), CIERTO);
    ASSERT_EQ(completa(dos), CIERTO);
    EXPECT_EQ(uno.b, dos.b);
    EXPECT_NE(uno.b, guardado.b);
}

TEST_F(PasadaPaneles, UnEsqueletoDanyadoSeRechazaPorSuNombre)
{
    struct caso_t {
        const char *que, *texto;
        std::function<void(Esqueleto &)> dania;
        uint16_t numhip;
    } casos[] = {
        {"otro calculo", "es de otro c", [](Esqueleto &) {}, 3},
        {"subestructura fuera", "lado 2", [](Esqueleto &e) { pon16(e.b, e.registro[1] + 60, 3); }, H},
        {"subestructura repetida", "lado 2", [](Esqueleto &e) { pon16(e.b, e.registro[1] + 60, 0); }, H},
        {"esfuerzos que no son del panel", "lado 1", [](Esqueleto &e) { pon16(e.b, e.registro[0] + 60, 1); }, H},
        {"panel sin celdas", "lado 1", [](Esqueleto &e) { pon16(e.b, e.registro[0] + 48, 0); }, H},
        {"nudo fuera", "lado 2", [](Esqueleto &e) { pon32(e.b, e.registro[1] + 78, 9); }, H},
        {"panel sobre el anterior", "lado 2", [](Esqueleto &e) { pon32(e.b, 16, (uint32_t)e.registro[0] + 8); }, H},
        {"panel tras el fichero", "lado 2", [](Esqueleto &e) { pon32(e.b, 16, (uint32_t)e.b.size() - 40); }, H},
    };
    for (auto &c : casos) {
        Esqueleto e = esqueleto(DOS);
        c.dania(e);
        BOOL r = CIERTO;
        const std::vector<std::string> avisos = prueba_informes([&] { r = completa(e, c.numhip); });
        EXPECT_EQ(r, FALSO) << c.que;
        ASSERT_FALSE(avisos.empty()) << c.que;
        EXPECT_NE(avisos[0].find(c.texto), std::string::npos) << c.que << ": " << avisos[0];
        EXPECT_NE(avisos[0].find("CASA.DEP"), std::string::npos) << c.que << ": " << avisos[0];
    }
}

TEST_F(PasadaPaneles, UnBloquePasadoElFicheroDelCalculoSeRechaza)
{
    for (FILE **f : {&ehp, &dss}) {
        Esqueleto e = esqueleto(DOS);
        struct stat st;
        fstat(fileno(*f), &st);
        ASSERT_EQ(ftruncate(fileno(*f), st.st_size - 8), 0);
        BOOL r = CIERTO;
        const std::vector<std::string> avisos = prueba_informes([&] { r = completa(e); });
        EXPECT_EQ(r, FALSO);
        ASSERT_FALSE(avisos.empty());
        EXPECT_NE(avisos[0].find("lado 2"), std::string::npos) << avisos[0];
    }
}

}  // namespace
