// The area covered by contours' winding, against figures worked by hand.
#include "devanado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

typedef std::vector<punto_t> poligono_t;

poligono_t rectangulo(double x0, double y0, double x1, double y1, bool horario)
{
    poligono_t p{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (horario) std::reverse(p.begin(), p.end());
    return p;
}

struct medida_t {
    double area, mx, my;
};

medida_t mide(const std::vector<poligono_t> &v)
{
    std::vector<dev_contorno_t> c;
    for (const poligono_t &p : v) c.push_back({p.data(), (uint32_t)p.size()});
    medida_t m{};
    m.area = dev_area_cubierta(c.data(), (uint32_t)c.size(), &m.mx, &m.my);
    return m;
}

TEST(Devanado, LosHuecosQueSeSolapanQuitanSuParteComunUnaVez)
{
    const poligono_t fuera = rectangulo(0, 0, 10, 10, false);
    // the diamond |x - 6| + |y - 4| <= 2, clockwise: area 8, its left half
    // (the triangle (4,4), (6,2), (6,6), area 4, centroid (16/3, 4)) inside
    // the hole 2..6 x 2..6
    const poligono_t rombo{{6, 2}, {4, 4}, {6, 6}, {8, 4}};
    struct caso_t {
        const char *que;
        std::vector<poligono_t> contornos;
        double area, mx, my;   // by hand
    } casos[] = {
        // 100 - 16: the integrals 100 x 5 - 16 x 4
        {"un hueco", {fuera, rectangulo(2, 2, 6, 6, true)}, 84, 500 - 64, 500 - 64},
        // 100 - (16 + 16 - 4); x: 500 - (16 x 4 + 16 x 6 - 4 x 5)
        {"dos huecos solapados", {fuera, rectangulo(2, 2, 6, 6, true), rectangulo(4, 4, 8, 8, true)}, 72, 360, 360},
        // a hole inside another: the outer one alone
        {"un hueco dentro de otro", {fuera, rectangulo(2, 2, 6, 6, true), rectangulo(3, 3, 4, 4, true)}, 84, 436, 436},
        // 100 - (16 + 8 - 4); x: 500 - (64 + 8 x 6 - 4 x 16/3); y: 500 - (64 + 32 - 16)
        {"un rombo sobre un hueco", {fuera, rectangulo(2, 2, 6, 6, true), rombo}, 80, 500 - 64 - 48 + 64.0 / 3, 420},
        {"dos huecos que no se tocan", {fuera, rectangulo(1, 1, 2, 2, true), rectangulo(5, 5, 8, 6, true)}, 96,
         500 - 1.5 - 3 * 6.5, 500 - 1.5 - 3 * 5.5},
        {"sin contorno exterior", {rectangulo(2, 2, 6, 6, true)}, 0, 0, 0},
        {"dos exteriores solapados", {rectangulo(0, 0, 2, 2, false), rectangulo(1, 0, 3, 2, false)}, 6, 9, 6},
    };
    for (const caso_t &c : casos) {
        const medida_t m = mide(c.contornos);
        EXPECT_NEAR(m.area, c.area, 1e-12 * 100) << c.que;
        EXPECT_NEAR(m.mx, c.mx, 1e-12 * 500) << c.que;
        EXPECT_NEAR(m.my, c.my, 1e-12 * 500) << c.que;
    }
}

}   // namespace
