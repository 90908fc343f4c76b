// The geometry of the solved model's elements: normalising, offsets, the
// kinds in the line and volume modes, colours and picking, and records
// that are not sound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "cont2d.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frcable.h"
#include "frparte.h"
#include "frpilar.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "frtubo.h"
#include "getelem.h"
#include "lin_elem.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkfrnt.h"
#include "vol_proy.h"
#include "volumen.h"

namespace {

class GeometriaElementos : public PruebaRegistro {};

elemento_t elemento(uint32_t tipo, void *datos) { return elemento_t{0, tipo, datos}; }

struct Salida {
    LinElem lin;
    Volumen vol;
    int16_t centro = -1;
    double cx = 0, cy = 0, cz = 0;
    uint8_t col = 99;
};

BOOL geometria(const elemento_t &e, Salida *s, int modo, int16_t con_aristas = 0, uint32_t *tipo = NULL)
{
    return getelem_geometria_de(e, &s->lin, 1, &s->centro, &s->cx, &s->cy, &s->cz, &s->col, modo, &s->vol, con_aristas,
                                tipo, 0.5);
}

frpilar_t pilar(double x1, double y1, double z1, double x2, double y2, double z2)
{
    frpilar_t p;
    std::memset(&p, 0, sizeof p);
    p.tipo = 'R';
    p.xorg = x1, p.yorg = y1, p.zorg = z1, p.xext = x2, p.yext = y2, p.zext = z2;
    p.b = 0.4, p.h = 0.2, p.cos = 1.0, p.sen = 0.0;
    return p;
}

// Greatest |x| and |y| of the face vertices.
void extension(const Volumen &v, double *ax, double *ay)
{
    *ax = *ay = 0;
    for (uint32_t c = 0; c < v.num_caras(); c++)
        for (uint32_t k = 0; k < v.cara(c)->poligono(0)->num_puntos(); k++) {
            const Punto3D &p = v.cara(c)->poligono(0)->punto(k);
            *ax = std::max(*ax, std::fabs(p.X()));
            *ay = std::max(*ay, std::fabs(p.Y()));
        }
}

TEST_F(GeometriaElementos, RedondeoAlMilimetroYAjusteDeExtremosCercanos)
{
    EXPECT_DOUBLE_EQ(getelem_redondea_mm(0.0625), 0.063);
    EXPECT_DOUBLE_EQ(getelem_redondea_mm(-0.0625), -0.063);
    EXPECT_DOUBLE_EQ(getelem_redondea_mm(1.2344), 1.234);
    // A column whose ends differ by less than 0.0015 in x and y is vertical.
    frpilar_t p = pilar(1.0004, 2.0014, 0.0, 1.0, 2.0, 3.0);
    elemento_t e = elemento(FR_PILAR, &p);
    ASSERT_EQ(getelem_normaliza(&e), CIERTO);
    Salida s;
    ASSERT_EQ(geometria(e, &s, ESQUEMA), CIERTO);
    ASSERT_EQ(s.lin.num_lineas(), 1u);
    double a[3], b[3];
    s.lin.origen(0, &a[0], &a[1], &a[2]);
    s.lin.final(0, &b[0], &b[1], &b[2]);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[1], b[1]);
    EXPECT_EQ(b[2], 3.0);
    // 0.0016 apart is kept.
    frpilar_t q = pilar(1.0016, 2.0, 0.0, 1.0, 2.0, 3.0);
    elemento_t f = elemento(FR_PILAR, &q);
    ASSERT_EQ(getelem_normaliza(&f), CIERTO);
    EXPECT_DOUBLE_EQ(q.xorg, 1.002);
}

TEST_F(GeometriaElementos, DesplazamientosEnEsquemaSoloCuandoNoSonNulos)
{
    frpilar_t p = pilar(0, 0, 0, 0, 0, 3);
    elemento_t e = elemento(FR_PILAR, &p);
    Salida s;
    ASSERT_EQ(geometria(e, &s, ESQUEMA), CIERTO);
    EXPECT_EQ(s.lin.num_lineas(), 1u);
    p.dxext = 0.25;   // the top moved: node-to-end, then the axis
    ASSERT_EQ(geometria(e, &s, ESQUEMA), CIERTO);
    ASSERT_EQ(s.lin.num_lineas(), 2u);
    double a[3], b[3];
    s.lin.origen(0, &a[0], &a[1], &a[2]);
    s.lin.final(0, &b[0], &b[1], &b[2]);
    EXPECT_EQ(a[0], 0.0);
    EXPECT_EQ(b[0], 0.25);
    EXPECT_EQ(b[2], 3.0);
    // Moved ends that coincide: no axis and no faces.
    p.dxext = 0.0;
    p.dzext = -3.0;
    ASSERT_EQ(geometria(e, &s, ESQUEMA), CIERTO);
    EXPECT_EQ(s.lin.num_lineas(), 1u);   // the offset alone
    ASSERT_EQ(geometria(e, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.vol.num_caras(), 0u);
    ASSERT_EQ(geometria(e, &s, ALAMBRICO), CIERTO);
    EXPECT_EQ(s.lin.num_lineas(), 0u);
}

TEST_F(GeometriaElementos, PilarGiradoPorSuSenoYCoseno)
{
    // 0.4 by 0.2 from z 0 to 3: turned a quarter the two extents swap.
    frpilar_t p = pilar(0, 0, 0, 0, 0, 3);
    elemento_t e = elemento(FR_PILAR, &p);
    Salida s;
    ASSERT_EQ(geometria(e, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.vol.num_caras(), 6u);
    double ax0, ay0, ax1, ay1;
    extension(s.vol, &ax0, &ay0);
    EXPECT_NEAR(std::max(ax0, ay0), 0.2, 1e-9);
    EXPECT_NEAR(std::min(ax0, ay0), 0.1, 1e-9);
    p.cos = 0.0;
    p.sen = 1.0;
    ASSERT_EQ(geometria(e, &s, SOLIDO), CIERTO);
    extension(s.vol, &ax1, &ay1);
    EXPECT_NEAR(ax1, ay0, 1e-9);
    EXPECT_NEAR(ay1, ax0, 1e-9);
    // A circle of 0.5: 20 sides, their corners at 0.25 from the axis.
    p.tipo = 'C';
    p.b = 0.5;
    ASSERT_EQ(geometria(e, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.vol.num_caras(), 22u);
    extension(s.vol, &ax1, &ay1);
    EXPECT_NEAR(std::max(ax1, ay1), 0.25, 1e-9);
}

TEST_F(GeometriaElementos, TuboDeVeinteLadosYCableDeAreaNula)
{
    frtubo_t t;
    std::memset(&t, 0, sizeof t);
    t.origen[0] = 0, t.extremo[0] = 0, t.extremo[2] = 4, t.diametro = 0.2;
    elemento_t e = elemento(FR_TUBO, &t);
    Salida s;
    ASSERT_EQ(geometria(e, &s, ALAMBRICO), CIERTO);
    EXPECT_EQ(s.lin.num_lineas(), 60u);   // three edges of each of the 20 sides
    EXPECT_EQ(s.col, 6);
    EXPECT_EQ(s.centro, 0);
    // A cable of area 0 is a tube of area 0.001: diameter sqrt(0.004 / pi).
    frcable_t c;
    std::memset(&c, 0, sizeof c);
    c.extremo[2] = 4;
    elemento_t k = elemento(FR_CABLE, &c);
    ASSERT_EQ(geometria(k, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.vol.num_caras(), 22u);
    double ax, ay;
    extension(s.vol, &ax, &ay);
    EXPECT_NEAR(2.0 * std::max(ax, ay), std::sqrt(0.004 / M_PI), 1e-9);
    EXPECT_NEAR(2.0 * std::max(ax, ay), 0.0357, 0.0001);
    // A negative area is refused: nothing drawn.
    c.seccion = -1.0;
    EXPECT_EQ(getelem_normaliza(&k), FALSO);
    EXPECT_EQ(geometria(k, &s, SOLIDO), FALSO);
    EXPECT_EQ(s.vol.num_caras(), 0u);
}

TEST_F(GeometriaElementos, ContornoGeneralConSuHueco)
{
    Cnt2D *g = Cnt2D_Crea();
    uint32_t i = 0;
    Cnt2D_AnyadePoligono(g, &i);
    for (auto [x, y] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) Cnt2D_Plg2D_AnyadePunto(g, i, x, y);
    Cnt2D_AnyadePoligono(g, &i);
    for (auto [x, y] : {std::pair{-0.2, -0.2}, {-0.2, 0.2}, {0.2, 0.2}, {0.2, -0.2}}) Cnt2D_Plg2D_AnyadePunto(g, i, x, y);
    frpilar_t p = pilar(0, 0, 0, 0, 0, 3);
    p.tipo = 'G';
    p.seccion = g;
    elemento_t e = elemento(FR_PILAR, &p);
    Salida s;
    ASSERT_EQ(geometria(e, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.vol.num_caras(), 10u);   // two caps, four outer and four inner sides
    ASSERT_NE(s.vol.cara(0), nullptr);
    EXPECT_EQ(s.vol.cara(0)->num_poligonos(), 2u);   // the cap keeps its hole
    // A general section without its contour, and a letter outside the list.
    p.seccion = NULL;
    EXPECT_EQ(geometria(e, &s, SOLIDO), FALSO);
    EXPECT_EQ(getelem_normaliza(&e), FALSO);
    p.tipo = 'X';
    EXPECT_EQ(geometria(e, &s, ESQUEMA), FALSO);
    EXPECT_EQ(s.lin.num_lineas(), 0u);
    // An 'R' that comes with a contour uses its own dimensions.
    p.tipo = 'R';
    p.seccion = g;
    ASSERT_EQ(geometria(e, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.vol.num_caras(), 6u);
    Cnt2D_Libera(g);
}

TEST_F(GeometriaElementos, ColoresYRecogidaPorTipo)
{
    const int colores[11] = {-1, 2, 1, 5, 4, 1, 6, -1, 4, 2, -1};
    for (uint32_t t = 1; t <= 10; t++) EXPECT_EQ(getelem_color(t), colores[t]) << t;
    // The triangle and the floor part are picked by their centre.
    triang6_t tri;
    std::memset(&tri, 0, sizeof tri);
    tri.nudo[1].x = 3;
    tri.nudo[2].y = 3;
    tri.t1 = tri.t2 = tri.t3 = 0.2;
    elemento_t e = elemento(FR_TRIANG6, &tri);
    Salida s;
    ASSERT_EQ(geometria(e, &s, ESQUEMA), CIERTO);
    EXPECT_EQ(s.centro, 1);
    EXPECT_EQ(s.col, 5);
    EXPECT_EQ(s.lin.num_lineas(), 3u);
    EXPECT_DOUBLE_EQ(s.cx, 1.0);
    EXPECT_DOUBLE_EQ(s.cy, 1.0);
    ASSERT_EQ(geometria(e, &s, ALAMBRICO), CIERTO);
    EXPECT_EQ(s.lin.num_lineas(), 9u);
    uint32_t tipo = 0;
    ASSERT_EQ(geometria(e, &s, ALAMBRICO, 0, &tipo), CIERTO);   // collecting volumes
    EXPECT_EQ(tipo, (uint32_t)FR_TRIANG6);
    EXPECT_EQ(s.vol.num_caras(), 5u);
    EXPECT_EQ(s.lin.num_lineas(), 0u);
    frparte_t parte = {1, 2, 3};
    elemento_t f = elemento(FR_PARTE, &parte);
    ASSERT_EQ(geometria(f, &s, ESQUEMA), CIERTO);
    EXPECT_EQ(s.centro, 1);
    EXPECT_EQ(s.lin.num_lineas(), 4u);   // the star
    EXPECT_DOUBLE_EQ(s.cz, 3.0);
    ASSERT_EQ(geometria(f, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.lin.num_lineas(), 0u);
    // Pumps and 3D nodes have no geometry and no colour of their own.
    s.col = 99;
    elemento_t b = elemento(FR_BOMBA, NULL), n = elemento(FR_NUDO3D, NULL);
    EXPECT_EQ(geometria(b, &s, ALAMBRICO), CIERTO);
    EXPECT_EQ(geometria(n, &s, SOLIDO), CIERTO);
    EXPECT_EQ(s.lin.num_lineas() + s.vol.num_caras(), 0u);
    EXPECT_EQ(s.col, 99);
}

// Through the element files: two floor parts written as the layout gives
// them (version 109: location vector, code, no force points, the point, no
// loads), the first at x = 0.0625, read back rounded to 0.063.
TEST_F(GeometriaElementos, DesdeLosFicherosDeElementos)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    front_t fr{};
    fr.NumVar = 90;
    fr.NumHip = 2;
    fr.campo_byte_1 = 8;
    fr_graba_param(&fr, FALSO, NULL);
    auto parte = [](double x, double y) {
        return u16(3) + u32(1) + u32(2) + u32(3) + u16(0) + u16(0xFE04) + u16(0) + f64(x) + f64(y) + f64(0.0) + u16(0);
    };
    const std::string r0 = parte(0.0625, 1.0), r1 = parte(5.0, 5.0);
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NELEM.V3D"), u32(2) + u32(0));
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/POS.V3D"), u32(0x7FFFFFFF) + u16(1) + u32(7) + u32(0) +
                                                                   u32((uint32_t)r0.size()) + u32(8) +
                                                                   u32((uint32_t)r0.size()) + u32((uint32_t)r1.size()));
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), r0 + r1);
    ASSERT_EQ(elemento_abre_ficheros(), 2u);
    LinElem lin;
    int16_t centro = 0;
    double cx = 0, cy = 0, cz = 0;
    uint8_t col = 0;
    ASSERT_EQ(getelem_geometria(0, &lin, 1, &centro, &cx, &cy, &cz, &col, ESQUEMA, NULL, 0, NULL, 0.25), CIERTO);
    EXPECT_DOUBLE_EQ(cx, 0.063);
    EXPECT_DOUBLE_EQ(cy, 1.0);
    EXPECT_EQ(centro, 1);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(lin.num_lineas(), 4u);
    ASSERT_EQ(getelem_geometria(1, &lin, 1, &centro, &cx, &cy, &cz, &col, ESQUEMA, NULL, 0, NULL, 0.25), CIERTO);
    EXPECT_DOUBLE_EQ(cx, 5.0);
    // A number outside the files is not read (the layer reports it), and
    // nothing is left drawn.
    ignora_informes(1);
    EXPECT_EQ(getelem_geometria(2, &lin, 1, &centro, &cx, &cy, &cz, &col, ESQUEMA, NULL, 0, NULL, 0.25), FALSO);
    EXPECT_EQ(lin.num_lineas(), 0u);
    elemento_cierra_ficheros();
}

}   // namespace
