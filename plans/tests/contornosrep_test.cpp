// Tests of the contour dimensioning of the setting-out plan: the knowledge
// flags of an L-shaped slab (a column at one corner, setting-out lines
// through another) and the only two dimensions it needs, read back from the
// plot file; a collinear vertex and a vertex that coincides once rounded
// simplified away, the coordinates rounded; a two-vertex contour said once
// and left out while the others are dimensioned; a rectangular hole's sizes
// once in each direction and the position of its corner still unknown;
// a column's corner-to-face edge; right-angled vertices.
#include "contornosrep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "descapa.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkcapa.h"
#include "vplan.h"

namespace {

// Used lines x = 0 and y = 0 at 1:50, centimetres without decimals, the
// point sizes in mm on the sheet: reference 4, dimension 6 off, leader 10.
class ContornosReplanteo : public PruebaCatalogo {
protected:
    ContornosReplanteo() : PruebaCatalogo(2400) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        escribe_fuentes_simples(unidad);
        capa_registra_servicios();
        capa_capas_por_defecto(4, &capas_);
        replant_opciones_cota(&o_, &capas_, NULL, NULL, 1.0);
        o_.largoReferencia = 0.004;
        o_.distanciaCota = 0.006;
        o_.largoGuia = 0.010;
        o_.largoFlecha = 0.002;
        o_.anchoFlecha = 0.0005;
        o_.sepTextoGuia = 0.001;
        o_.altoTextoPunto = 0.002;
        o_.anchoTextoPunto = 0.0016;
        o_.radioPunto = 0.0003;
        o_.unidadCota = 1;
        o_.decimalesCota = 0;
        grupo_ = {1, 1, &h_, &v_};
    }
    void TearDown() override
    {
        replant_libera_opciones_cota(&o_);
        capa_libera_capas(&capas_);
        PruebaCatalogo::TearDown();
    }
    // The L: (0,0) (6,0) (6,3) (3,3) column corner, (3,6) (0,6), counter-clockwise.
    static std::vector<verticeReplanteo_t> ele()
    {
        std::vector<verticeReplanteo_t> v(6);
        const double p[6][2] = {{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}};
        for (int i = 0; i < 6; i++) v[(size_t)i].x = p[i][0], v[(size_t)i].y = p[i][1];
        v[3].tipoVertice = 1;
        return v;
    }
    prueba_fpl_t acota(listaContornos_t *lista)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/CONT.FPL");
        replant_acota_contornos(s, CIERTO, CIERTO, CIERTO, FALSO, 50, &grupo_, &o_, lista);
        vplan_cierra_salida(s);
        prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/CONT.FPL");
        EXPECT_TRUE(f.completo);
        return f;
    }
    static bool hay_linea(const prueba_fpl_t &f, double x1, double y1, double x2, double y2)
    {
        const auto cerca = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
        for (const auto &l : f.lineas)
            if ((cerca(l[0], x1) && cerca(l[1], y1) && cerca(l[2], x2) && cerca(l[3], y2)) ||
                (cerca(l[0], x2) && cerca(l[1], y2) && cerca(l[2], x1) && cerca(l[3], y1)))
                return true;
        return false;
    }

    capas_t capas_ = {};
    opcCota_t o_;
    lineaReplanteo_t h_ = {0.0, (char *)"A", NULL, 1}, v_ = {0.0, (char *)"1", NULL, 1};
    lineasReplanteo_t grupo_ = {};
};

TEST_F(ContornosReplanteo, ConocidosDeUnaLosaEnL)
{
    std::vector<verticeReplanteo_t> v = ele();
    poligonoReplanteo_t p = {6, v.data(), 1};
    listaContornos_t lista = {1, &p};
    replant_inicia_conocidos(&grupo_, &lista);
    // (0,0) on both lines; (6,0) and (6,3) y from the line y = 0 and the
    // column's y; the column corner; (3,6) and (0,6) x from it and the line
    const std::vector<std::pair<int, int>> esperado = {{1, 1}, {0, 1}, {0, 1}, {1, 1}, {1, 0}, {1, 0}};
    for (size_t i = 0; i < 6; i++) {
        EXPECT_EQ(v[i].conocido_x != 0, esperado[i].first != 0) << i;
        EXPECT_EQ(v[i].conocido_y != 0, esperado[i].second != 0) << i;
    }
    EXPECT_EQ(replant_orientacion(&p), 1);
    p.esContorno = 0;   // the same ring taken as a hole runs the wrong way
    EXPECT_EQ(replant_orientacion(&p), 0);
}

// Only (6,0) along x and (3,6) along y are dimensioned, each 6 m = "600" to
// the line, outside the slab: the first below it (reference from (120, 0)
// down to -4 mm, leader at y = -6 mm from x 120 to 110), the second to the
// right of x = 3 in the notch (reference from (60, 120) to 64 mm, leader at
// x = 66 mm from y 120 down to 110).  Every flag is known afterwards.
TEST_F(ContornosReplanteo, SoloSeAcotaLoQueNoSeConoce)
{
    std::vector<verticeReplanteo_t> v = ele();
    poligonoReplanteo_t p = {6, v.data(), 1};
    listaContornos_t lista = {1, &p};
    const prueba_fpl_t f = acota(&lista);
    ASSERT_EQ(f.textos.size(), 2u);
    EXPECT_EQ(f.textos[0].texto, "600");
    EXPECT_EQ(f.textos[1].texto, "600");
    EXPECT_TRUE(hay_linea(f, 0.120, 0.0, 0.120, -0.004));
    EXPECT_TRUE(hay_linea(f, 0.110, -0.006, 0.120, -0.006));
    EXPECT_TRUE(hay_linea(f, 0.060, 0.120, 0.064, 0.120));
    EXPECT_TRUE(hay_linea(f, 0.066, 0.110, 0.066, 0.120));
    EXPECT_EQ(f.lineas.size(), 10u);   // two references, two leaders, two arrowheads of three
    for (const verticeReplanteo_t &w : v) {
        EXPECT_TRUE(w.conocido_x);
        EXPECT_TRUE(w.conocido_y);
    }
}

// A vertex on the bottom edge (collinear), a vertex 2 mm from the next one
// (the same once rounded to the centimetre) go; the coordinates are rounded.
TEST_F(ContornosReplanteo, SimplificacionDelContorno)
{
    std::vector<verticeReplanteo_t> v(6);
    const double q[6][2] = {{0, 0}, {2.5, 0}, {4.004, 0}, {4.002, 3.0}, {4.0, 3.001}, {0.003, 2.996}};
    for (int i = 0; i < 6; i++) v[(size_t)i].x = q[i][0], v[(size_t)i].y = q[i][1];
    poligonoReplanteo_t p = {6, v.data(), 1};
    replant_simplifica_contorno(&p, 1, 0);
    ASSERT_EQ(p.numVertices, 4);
    const double r[4][2] = {{0, 0}, {4.0, 0}, {4.0, 3.0}, {0, 3.0}};
    for (int i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(v[(size_t)i].x, r[i][0]) << i;
        EXPECT_DOUBLE_EQ(v[(size_t)i].y, r[i][1]) << i;
    }
}

// A contour of two vertices beside the L: said once, left out; the L gets
// its two dimensions.
TEST_F(ContornosReplanteo, ContornoDeDosVerticesSeDejaFuera)
{
    std::vector<verticeReplanteo_t> v = ele(), d(2);
    d[0].x = 8.0, d[0].y = 1.0;
    d[1].x = 9.0, d[1].y = 2.0;
    poligonoReplanteo_t p[2] = {{2, d.data(), 1}, {6, v.data(), 1}};
    listaContornos_t lista = {2, p};
    prueba_fpl_t f;
    const std::vector<std::string> cajas = prueba_informes([&] { f = acota(&lista); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(f.textos.size(), 2u);
    EXPECT_FALSE(d[0].conocido_x && d[1].conocido_x);
}

// A rectangular hole 2 x 1 m away from every line, clockwise: its sizes once
// in each direction (the first edge of each direction passed over, the
// opposite ones dimensioned: "100" and "200"), then the one corner still
// unknown after them, (2, 2), to both lines ("200" and "200").
TEST_F(ContornosReplanteo, HuecoRectangularConSusDimensiones)
{
    std::vector<verticeReplanteo_t> v(4);
    const double q[4][2] = {{2, 2}, {2, 3}, {4, 3}, {4, 2}};
    for (int i = 0; i < 4; i++) v[(size_t)i].x = q[i][0], v[(size_t)i].y = q[i][1];
    poligonoReplanteo_t p = {4, v.data(), 0};
    EXPECT_TRUE(replant_contorno_recto(&p, 1, 0));
    EXPECT_EQ(replant_orientacion(&p), 1);
    listaContornos_t lista = {1, &p};
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/HUECO.FPL");
    replant_acota_contornos(s, CIERTO, FALSO, CIERTO, CIERTO, 50, &grupo_, &o_, &lista);
    vplan_cierra_salida(s);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/HUECO.FPL");
    ASSERT_TRUE(f.completo);
    std::vector<std::string> t;
    for (const auto &x : f.textos) t.push_back(x.texto);
    EXPECT_EQ(t, (std::vector<std::string>{"100", "200", "200", "200"}));
    // the corner's reference lines from (40, 40) mm into the hole, away
    // from the slab around it: along x up, along y right
    EXPECT_TRUE(hay_linea(f, 0.040, 0.040, 0.040, 0.044));
    EXPECT_TRUE(hay_linea(f, 0.040, 0.040, 0.044, 0.040));
    for (const verticeReplanteo_t &w : v) {
        EXPECT_TRUE(w.conocido_x);
        EXPECT_TRUE(w.conocido_y);
    }
}

// Right angles: a square corner, a corner whose edges are axis-parallel once
// rounded to the centimetre, and a slanted one.
TEST_F(ContornosReplanteo, VerticesRectos)
{
    std::vector<verticeReplanteo_t> v(3);
    const auto recto = [&](double px, double py, double x, double y, double nx, double ny) {
        v[0].x = px, v[0].y = py, v[1].x = x, v[1].y = y, v[2].x = nx, v[2].y = ny;
        poligonoReplanteo_t p = {3, v.data(), 1};
        return replant_vertice_recto(&p, 1, 1, 0) != 0;
    };
    EXPECT_TRUE(recto(0, 0, 4, 0, 4, 3));
    EXPECT_TRUE(recto(0, 0.003, 4, 0, 4.004, 3));
    EXPECT_FALSE(recto(0, 0, 4, 0, 5, 3));
}

// A slab 5 x 3 m from the lines' crossing, stepped in round a column at its
// corner: (5, 2.7), the column's face (4.7, 2.7) and corner (4.7, 3).  The
// face's x is known through the corner; its y only through the corner-to-face
// edge, dimensioned first ("30"), which also fixes (5, 2.7)'s y; then the
// right edge's x to the line x = 0 ("500").  With the face of another column
// there is no face edge: the point dimensions of (5, 2.7) give "500" and
// "270" instead.
TEST_F(ContornosReplanteo, CaraDePilarAcotadaDesdeSuEsquina)
{
    for (const auto &[pilarCara, esperado] : std::vector<std::pair<int, std::vector<std::string>>>{
             {7, {"30", "500"}}, {8, {"500", "270"}}}) {
        SCOPED_TRACE(pilarCara);
        std::vector<verticeReplanteo_t> v(6);
        const double q[6][2] = {{0, 0}, {5, 0}, {5, 2.7}, {4.7, 2.7}, {4.7, 3}, {0, 3}};
        for (int i = 0; i < 6; i++) v[(size_t)i].x = q[i][0], v[(size_t)i].y = q[i][1];
        v[3].tipoVertice = 2, v[3].pilar = pilarCara;
        v[4].tipoVertice = 1, v[4].pilar = 7;
        poligonoReplanteo_t p = {6, v.data(), 1};
        listaContornos_t lista = {1, &p};
        const prueba_fpl_t f = acota(&lista);
        std::vector<std::string> t;
        for (const auto &x : f.textos) t.push_back(x.texto);
        EXPECT_EQ(t, esperado);
        for (const verticeReplanteo_t &w : v) EXPECT_TRUE(w.conocido_x && w.conocido_y);
    }
}

}   // namespace
