// Line elements: segments, the star marker, the prism's nine edges, the
// edges of side faces, and the drawing to DXF in 2D (projected) and 3D.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "array.h"
#include "lin_elem.h"
#include "poligon3.h"
#include "vista_3d.h"
#include "volumen.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "zonav3d.h"

namespace {

// Both constants name one file: the output is opened by the absolute path and read back through
// the same path without its leading slash. Change them together. The 2D and the 3D drawing share
// it, so each must be closed and read before the next is opened.
const char *const DXF = "/usr/VELK/PLANOS/OBRA/L.DXF";
const char *const DXF_LINUX = "usr/VELK/PLANOS/OBRA/L.DXF";

class LineasDeElementos : public PruebaSalidas {
protected:
    // Returns an output with layer 0 defined and current, ready for dibuja. A failed opening is
    // recorded here but still returns null, so callers assert on the pointer before drawing, and
    // they close it themselves.
    vplan_salida_t *abre(BOOL tres_d)
    {
        vplan_salida_t *s = tres_d ? vplan_crea_salida_dxf_3D(DXF, 1, "%%c", "txt", CIERTO, CIERTO)
                                   : vplan_crea_salida_dxf(DXF, 1, "%%c", "txt", CIERTO, CIERTO);
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
            vplan_pon_capa(s, 0);
        }
        return s;
    }
};

// Keep the members in x, y, z order, one end after the other: the prism test takes the address of
// x1 or x2 and reads the next two coordinates by index.
struct Seg {
    double x1, y1, z1, x2, y2, z2;
};

Seg segmento(const LinElem &l, uint32_t i)
{
    Seg s;
    l.origen(i, &s.x1, &s.y1, &s.z1);
    l.final(i, &s.x2, &s.y2, &s.z2);
    return s;
}

double largo(const Seg &s) { return std::sqrt(std::pow(s.x2 - s.x1, 2) + std::pow(s.y2 - s.y1, 2) + std::pow(s.z2 - s.z1, 2)); }

// The LINE entities of the file: (x1, y1, z1, x2, y2, z2) each.
std::vector<Seg> lineas(const std::string &texto)
{
    std::vector<Seg> r;
    std::istringstream in(texto);
    std::string c, v;
    bool en_linea = false;
    Seg s{};
    // DXF text comes in pairs of lines, a group code and then its value, so both are read in each
    // turn to stay in step.
    while (std::getline(in, c) && std::getline(in, v)) {
        // A carriage return left on the value would make the comparison with "LINE" fail.
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        const int codigo = std::stoi(c);
        if (codigo == 0) {
            // Code 0 starts the next entity, which is the only sign that the previous one is
            // complete. The codes 10, 20, 30 = 1, 2, 3 and 11, 21, 31 = 4, 6, 8 are stored as one
            // segment when the following 0 arrives.
            if (en_linea) r.push_back(s);
            en_linea = v == "LINE";
            // Clearing the segment makes a coordinate absent from the file read as 0, not as the
            // value of the line before.
            s = Seg{};
            continue;
        }
        if (!en_linea) continue;
        const bool coordenada = (codigo >= 10 && codigo <= 11) || (codigo >= 20 && codigo <= 21) || (codigo >= 30 && codigo <= 31);
        // Other codes are skipped before stod, which throws on text such as a layer name.
        if (!coordenada) continue;
        const double d = std::stod(v);
        switch (codigo) {
        case 10: s.x1 = d; break;
        case 20: s.y1 = d; break;
        case 30: s.z1 = d; break;
        case 11: s.x2 = d; break;
        case 21: s.y2 = d; break;
        case 31: s.z2 = d; break;
        default: break;
        }
    }
    return r;
}

TEST_F(LineasDeElementos, SegmentoDeLargoNuloNoSeAnyade)
{
    LinElem l;
    l.anyade_linea(1, 2, 3, 1, 2, 3);
    // The tolerance applies to each coordinate, not to the length: three differences of 0.00004
    // make a length of about 0.00007, and the segment is still dropped.
    l.anyade_linea(1, 2, 3, 1.00004, 2.00004, 2.99996);   // within 0.00005 in each
    EXPECT_EQ(l.num_lineas(), 0u);
    l.anyade_linea(1, 2, 3, 1.0001, 2, 3);
    EXPECT_EQ(l.num_lineas(), 1u);
    l.vacia();
    EXPECT_EQ(l.num_lineas(), 0u);
}

TEST_F(LineasDeElementos, CruzDeCuatroSegmentosEnSuPlano)
{
    LinElem l;
    l.anyade_cruz(0, 0, 5, 1);
    ASSERT_EQ(l.num_lineas(), 4u);
    // With size 1 the arms reach 1 to each side of the centre: first the two along the axes, of
    // length 2, then the two diagonals, from corner to corner of a square of side 2.
    const double largos[4] = {2.0, 2.0, 2.0 * std::sqrt(2.0), 2.0 * std::sqrt(2.0)};
    for (uint32_t i = 0; i < 4; i++) {
        const Seg s = segmento(l, i);
        EXPECT_DOUBLE_EQ(s.z1, 5.0);
        EXPECT_DOUBLE_EQ(s.z2, 5.0);
        EXPECT_NEAR(largo(s), largos[i], 1e-12);
        EXPECT_NEAR(s.x1 + s.x2, 0.0, 1e-12);   // centred on the point
        EXPECT_NEAR(s.y1 + s.y2, 0.0, 1e-12);
    }
}

TEST_F(LineasDeElementos, NueveAristasDelPrismaEnSuOrden)
{
    // The triangle in z = 0 runs counter-clockwise: the normal is +z and the
    // thicknesses 0.2, 0.4, 0.6 put the tops at 0.1, 0.2, 0.3.
    const Punto3D p1(0, 0, 0), p2(1, 0, 0), p3(0, 1, 0);
    LinElem l;
    ASSERT_EQ(l.anyade_prisma_triangular(p1, p2, p3, 0.2, 0.4, 0.6), CIERTO);
    ASSERT_EQ(l.num_lineas(), 9u);
    const double T[3][3] = {{0, 0, 0.1}, {1, 0, 0.2}, {0, 1, 0.3}}, B[3][3] = {{0, 0, -0.1}, {1, 0, -0.2}, {0, 1, -0.3}};
    // The top loop runs 1-2-3, the bottom one the opposite way from corner 3, and the uprights go
    // from top to bottom. Direction counts, as starts and ends are compared separately.
    const double *orden[9][2] = {{T[0], T[1]}, {T[1], T[2]}, {T[2], T[0]}, {B[2], B[1]}, {B[1], B[0]},
                                 {B[0], B[2]}, {T[0], B[0]}, {T[1], B[1]}, {T[2], B[2]}};
    for (uint32_t i = 0; i < 9; i++) {
        SCOPED_TRACE(i);
        const Seg s = segmento(l, i);
        EXPECT_NEAR(s.x1, orden[i][0][0], 1e-12);
        EXPECT_NEAR(s.y1, orden[i][0][1], 1e-12);
        EXPECT_NEAR(s.z1, orden[i][0][2], 1e-12);
        EXPECT_NEAR(s.x2, orden[i][1][0], 1e-12);
        EXPECT_NEAR(s.y2, orden[i][1][1], 1e-12);
        EXPECT_NEAR(s.z2, orden[i][1][2], 1e-12);
    }
    // Every end is a corner of the volume's prism of the same triangle.
    Volumen v;
    ASSERT_EQ(v.prisma_triangular(p1, p2, p3, 0.2, 0.4, 0.6), CIERTO);
    for (uint32_t i = 0; i < 9; i++) {
        const Seg s = segmento(l, i);
        for (const double *q : {&s.x1, &s.x2}) {
            const double x = q[0], y = q[1], z = q[2];
            bool hallado = false;
            for (uint32_t c = 0; c < v.num_caras(); c++)
                for (uint32_t k = 0; k < v.cara(c)->poligono(0)->num_puntos(); k++) {
                    const Punto3D &w = v.cara(c)->poligono(0)->punto(k);
                    if (std::fabs(w.X() - x) < 1e-12 && std::fabs(w.Y() - y) < 1e-12 && std::fabs(w.Z() - z) < 1e-12)
                        hallado = true;
                }
            EXPECT_TRUE(hallado) << i;
        }
    }
    // A degenerate triangle gives no edges.
    LinElem d;
    // The points (0, 0), (1, 0) and (2, 0) lie on one line, so there is no normal along which to
    // apply the thicknesses.
    EXPECT_EQ(d.anyade_prisma_triangular(p1, p2, Punto3D(2, 0, 0), 0.2, 0.2, 0.2), FALSO);
    EXPECT_EQ(d.num_lineas(), 0u);
}

TEST_F(LineasDeElementos, AristasDeLasCarasLateralesDeCincoCaras)
{
    // Two end triangles and three quadrilateral sides: three edges a side.
    auto poli = [](std::vector<std::array<double, 3>> pts) {
        array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
        for (auto &q : pts) arr_AnyadirPunto3D(p, q[0], q[1], q[2]);
        array_t *cara = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(cara, p);
        return cara;
    };
    array_t *caras = arr_Crear(0, elem_PUNTERO, 0);
    // The two end faces go first and the sides after them; the expected segments rely on this
    // order.
    arr_AnyadirPuntero(caras, poli({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}));
    arr_AnyadirPuntero(caras, poli({{0, 1, 0}, {1, 0, 0}, {0, 0, 0}}));
    arr_AnyadirPuntero(caras, poli({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}));
    arr_AnyadirPuntero(caras, poli({{1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 0, 1}}));
    arr_AnyadirPuntero(caras, poli({{0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}}));
    LinElem l;
    l.anyade_aristas_de_caras(caras);
    // Three sides give three edges each. The edge p3-p0 left out of one side is p1-p2 of a
    // neighbouring side, so the nine are all the edges of the prism.
    ASSERT_EQ(l.num_lineas(), 9u);
    const Seg s0 = segmento(l, 0), s2 = segmento(l, 2);
    EXPECT_EQ(s0.x1, 0.0);
    EXPECT_EQ(s0.x2, 1.0);   // p0-p1 of face 2
    EXPECT_EQ(s2.x1, 1.0);
    EXPECT_EQ(s2.z1, 1.0);
    EXPECT_EQ(s2.x2, 0.0);   // p2-p3, and p3-p0 is not drawn
    EXPECT_EQ(s2.z2, 1.0);
    // Frees from the inside out: the points of each face, the face, and then the list.
    arr_DestruirPunteros(caras, [](void *c) {
        arr_DestruirPunteros((array_t *)c, [](void *p) { arr_Destruir((array_t *)p); });
    });
}

TEST_F(LineasDeElementos, MasDeSesentaYCincoMilSegmentosSeLeenTodos)
{
    LinElem l;
    // The count passes 65535, the largest 16-bit index. Cut to 16 bits, 69999 would become 4463,
    // and x, which equals the index, would show it.
    for (int i = 0; i < 70000; i++) l.anyade_linea(i, 0, 0, i, 1, 0);
    ASSERT_EQ(l.num_lineas(), 70000u);
    const Seg s = segmento(l, 69999);
    EXPECT_EQ(s.x1, 69999.0);
    EXPECT_EQ(s.y2, 1.0);
}

TEST_F(LineasDeElementos, EnDxf2DProyectadasYEn3DSinTransformar)
{
    LinElem l;
    l.anyade_linea(1, 2, 3, 4, 6, 8);
    l.anyade_cruz(0, 0, 5, 1);
    const Vista3D vista;
    const ZonasV3D zonas;
    uint16_t bits = 0xABCD;
    vplan_salida_t *s = abre(FALSO);
    ASSERT_NE(s, nullptr);
    l.dibuja(s, vista, zonas, &bits, FALSO);
    // The file is read only after closing, when its contents are complete.
    vplan_cierra_salida(s);
    EXPECT_EQ(bits, 0xABCD);   // no zones off the screen
    std::vector<Seg> d2 = lineas(lee(DXF_LINUX));
    ASSERT_EQ(d2.size(), 5u);
    // The oblique view: (x + y, z + y / 2).
    EXPECT_NEAR(d2[0].x1, 3.0, 1e-9);
    EXPECT_NEAR(d2[0].y1, 4.0, 1e-9);
    // The end (4, 6, 8) gives x = 4 + 6 = 10 and y = 8 + 6 / 2 = 11.
    EXPECT_NEAR(d2[0].x2, 10.0, 1e-9);
    EXPECT_NEAR(d2[0].y2, 11.0, 1e-9);
    // The same segments as proyecta gives.
    array_t *o = NULL, *f = NULL;
    // Starts from null pointers and gets back two arrays, origins and ends matched by index, which
    // the test destroys.
    l.proyecta(&o, &f, vista);
    ASSERT_EQ(arr_GetNumElementos(o), 5u);
    for (uint32_t i = 0; i < 5; i++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(o, i, &x1, &y1);
        arr_GetPunto2D(f, i, &x2, &y2);
        EXPECT_NEAR(d2[i].x1, x1, 1e-9);
        EXPECT_NEAR(d2[i].y1, y1, 1e-9);
        EXPECT_NEAR(d2[i].x2, x2, 1e-9);
        EXPECT_NEAR(d2[i].y2, y2, 1e-9);
    }
    arr_Destruir(o);
    arr_Destruir(f);

    s = abre(CIERTO);
    ASSERT_NE(s, nullptr);
    l.dibuja(s, vista, zonas, NULL, CIERTO);
    vplan_cierra_salida(s);
    std::vector<Seg> d3 = lineas(lee(DXF_LINUX));
    ASSERT_EQ(d3.size(), 5u);
    EXPECT_NEAR(d3[0].x1, 1.0, 1e-9);
    EXPECT_NEAR(d3[0].y1, 2.0, 1e-9);
    EXPECT_NEAR(d3[0].z1, 3.0, 1e-9);
    EXPECT_NEAR(d3[0].z2, 8.0, 1e-9);
    // The star keeps its height of 5 because the 3D drawing writes model coordinates.
    for (size_t i = 1; i < 5; i++) EXPECT_NEAR(d3[i].z1, 5.0, 1e-9);
}

}   // namespace
