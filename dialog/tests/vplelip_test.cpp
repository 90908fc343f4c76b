// Tests of the screen's circles, ellipses and arcs: the edge cases of each
// method as a table, a rotated ellipse of 5,000 pixels against the exact
// curve, and a ring far larger than the zone drawn only where it crosses it.
#include "vplelip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "prueba_informes.h"

namespace {

// A target whose world unit is one pixel (zone 1024 x 768) and whose
// display primitives are recorded.
struct Registro {
    struct Llamada {
        std::string que;
        int a, b, c, d;
        double e, f;
    };
    std::vector<Llamada> llamadas;
    int cuenta(const std::string &que) const
    {
        int n = 0;
        for (auto &l : llamadas) n += l.que == que;
        return n;
    }
};

velip_destino_t destino(Registro *r, uint8_t grosor = 1)
{
    velip_destino_t d{};
    d.xmin = 0;
    d.ymin = 0;
    d.xmax = 1024;
    d.ymax = 768;
    d.divEscala = 1;
    d.zona = 1;
    d.grosor = grosor;
    d.xsize = 1024;
    d.ysize = 768;
    d.zx0 = 0;
    d.zy0 = 0;
    d.zx1 = 1024;
    d.zy1 = 768;
    d.punto_a_pixels = [](void *, int32_t, double x, double y, double *px, double *py) {
        *px = x;
        *py = y;
    };
    d.metros_a_pixels = [](void *, int32_t, double l) { return l; };
    d.pixel = [](void *p, int x, int y) { static_cast<Registro *>(p)->llamadas.push_back({"pixel", x, y, 0, 0, 0, 0}); };
    d.linea = [](void *p, int x1, int y1, int x2, int y2) {
        static_cast<Registro *>(p)->llamadas.push_back({"linea", x1, y1, x2, y2, 0, 0});
    };
    d.elipse = [](void *p, int x, int y, int rx, int ry) {
        static_cast<Registro *>(p)->llamadas.push_back({"elipse", x, y, rx, ry, 0, 0});
    };
    d.elipse_rellena = [](void *p, int x, int y, int rx, int ry) {
        static_cast<Registro *>(p)->llamadas.push_back({"rellena", x, y, rx, ry, 0, 0});
    };
    d.arco_eliptico = [](void *p, int x, int y, int rx, int ry, double a1, double a2) {
        static_cast<Registro *>(p)->llamadas.push_back({"arcoel", x, y, rx, ry, a1, a2});
    };
    d.arco = [](void *p, int x, int y, int r, int a1, int a2) {
        static_cast<Registro *>(p)->llamadas.push_back({"arco", x, y, r, a1, double(a2), 0});
    };
    d.datos = r;
    return d;
}

// The end points of the recorded lines as offsets from the centre (xc, yc),
// turned back by the rotation: points of the ellipse's own frame.
std::vector<std::pair<double, double>> puntos_locales(const Registro &r, double xc, double yc, double giro)
{
    std::vector<std::pair<double, double>> p;
    double c = std::cos(giro), s = std::sin(giro);
    for (auto &l : r.llamadas) {
        if (l.que != "linea" && l.que != "pixel") continue;
        int n = l.que == "linea" ? 2 : 1;
        for (int k = 0; k < n; k++) {
            double x = (k == 0 ? l.a : l.c) - xc, y = (767 - (k == 0 ? l.b : l.d)) - yc;
            p.push_back({x * c + y * s, -x * s + y * c});
        }
    }
    return p;
}

TEST(ElipsesPantalla, CasosLimite)
{
    // One pixel at radius 1.
    {
        Registro r;
        velip_destino_t d = destino(&r);
        velip_circulo(&d, 100, 200, 1, FALSO);
        ASSERT_EQ(r.llamadas.size(), 1u);
        EXPECT_EQ(r.llamadas[0].que, "pixel");
        EXPECT_EQ(r.llamadas[0].a, 100);
        EXPECT_EQ(r.llamadas[0].b, 767 - 200);
    }
    // A filled circle of thickness 3 widens both radii by 1.
    {
        Registro r;
        velip_destino_t d = destino(&r, 3);
        velip_circulo(&d, 100, 200, 10, CIERTO);
        ASSERT_EQ(r.llamadas.size(), 1u);
        EXPECT_EQ(r.llamadas[0].que, "rellena");
        EXPECT_EQ(r.llamadas[0].c, 11);
        EXPECT_EQ(r.llamadas[0].d, 11);
    }
    // Outlines of thickness 4: offsets 0, -1, +1, -2.
    {
        Registro r;
        velip_destino_t d = destino(&r, 4);
        velip_elipse(&d, 300, 300, 20, 10, 0, 1, 1, FALSO);
        ASSERT_EQ(r.cuenta("elipse"), 4);
        int esperado[4] = {20, 19, 21, 18};
        for (int k = 0; k < 4; k++) EXPECT_EQ(r.llamadas[size_t(k)].c, esperado[k]) << k;
    }
    // 0.00005 radians is axis-parallel; 0.001 goes through the rotated walk.
    {
        Registro r;
        velip_destino_t d = destino(&r);
        velip_elipse(&d, 300, 300, 20, 10, 0.00005, 1, 1, FALSO);
        EXPECT_EQ(r.cuenta("elipse"), 1);
        EXPECT_EQ(r.cuenta("linea"), 0);
        r.llamadas.clear();
        velip_elipse(&d, 300, 300, 20, 10, 0.001, 1, 1, FALSO);
        EXPECT_EQ(r.cuenta("elipse"), 0);
        EXPECT_GT(r.cuenta("linea"), 20);
    }
    // Equal factors leave the ellipse at its given size.
    {
        Registro r;
        velip_destino_t d = destino(&r);
        velip_elipse(&d, 300, 300, 20, 10, 0.5, 2, 2, FALSO);
        double umax = 0, vmax = 0;
        for (auto &p : puntos_locales(r, 300, 300, 0.5)) {
            umax = std::max(umax, std::fabs(p.first));
            vmax = std::max(vmax, std::fabs(p.second));
        }
        EXPECT_NEAR(umax, 20, 1.0);
        EXPECT_NEAR(vmax, 10, 1.0);
        EXPECT_EQ(r.cuenta("pixel"), 0);
    }
    // Different factors plot single pixels, stretched.
    {
        Registro r;
        velip_destino_t d = destino(&r);
        velip_elipse(&d, 300, 300, 20, 10, 0.5, 2, 1, FALSO);
        EXPECT_EQ(r.cuenta("linea"), 0);
        int xmax = 0;
        for (auto &l : r.llamadas) xmax = std::max(xmax, l.a - 300);
        EXPECT_GT(xmax, 30);
    }
    // Thickness 3: three rings of ry - 1, ry and ry + 1, no chords between them.
    {
        Registro r;
        velip_destino_t d = destino(&r, 3);
        velip_elipse(&d, 400, 400, 30, 20, 0.3, 1, 1, FALSO);
        for (auto &l : r.llamadas) {
            ASSERT_EQ(l.que, "linea");
            EXPECT_LE(std::abs(l.a - l.c) + std::abs(l.b - l.d), 3) << "a chord from " << l.a << "," << l.b;
        }
        bool hay[3] = {false, false, false};
        for (auto &p : puntos_locales(r, 400, 400, 0.3)) {
            if (std::fabs(p.first) > 0.5) continue;
            for (int k = 0; k < 3; k++) hay[k] = hay[k] || std::fabs(std::fabs(p.second) - (19 + k)) < 0.75;
            EXPECT_LT(std::fabs(p.second), 21.9);
            EXPECT_GT(std::fabs(p.second), 18.1);
        }
        EXPECT_TRUE(hay[0] && hay[1] && hay[2]);
    }
    // An arc whose two points lie in one direction from the centre draws nothing.
    {
        Registro r;
        velip_destino_t d = destino(&r, 2);
        velip_arco(&d, 100, 100, 110, 100, 130, 100);
        EXPECT_TRUE(r.llamadas.empty());
    }
    // Radius 1: nothing at thickness 1, the ring of radius 2 at thickness 2.
    {
        Registro r;
        velip_destino_t d = destino(&r, 1);
        velip_arco(&d, 100, 100, 101, 100, 100, 101);
        EXPECT_TRUE(r.llamadas.empty());
        d.grosor = 2;
        velip_arco(&d, 100, 100, 101, 100, 100, 101);
        ASSERT_EQ(r.llamadas.size(), 1u);
        EXPECT_EQ(r.llamadas[0].c, 2);
        EXPECT_EQ(r.llamadas[0].d, 0);        // 0 tenths of a degree
        EXPECT_EQ(int(r.llamadas[0].e), 900);  // to 90 degrees
    }
    // A circle wholly outside the window is culled.
    {
        Registro r;
        velip_destino_t d = destino(&r);
        velip_circulo(&d, 2000, 2000, 10, FALSO);
        EXPECT_TRUE(r.llamadas.empty());
    }
}

TEST(ElipsesPantalla, ArcoElipticoGiradoSoloEntreSusDirecciones)
{
    Registro r;
    velip_destino_t d = destino(&r);
    velip_arco_eliptico(&d, 500, 400, 40, 20, 0, M_PI / 2, 0.4, 1, 1);
    ASSERT_GT(r.cuenta("pixel"), 10);
    for (auto &p : puntos_locales(r, 500, 400, 0.4)) {
        EXPECT_GT(p.first, -1.0);
        EXPECT_GT(p.second, -1.0);
    }
}

TEST(ElipsesPantalla, ElipseGiradaGrandeSigueLaCurvaExacta)
{
    // Terms of the walk pass 32 bits from a radius of about 180 pixels.
    Registro r;
    velip_destino_t d = destino(&r);
    const double a = 5000, b = 3000, giro = 0.7;
    velip_elipse(&d, 512, 384, a, b, giro, 1, 1, FALSO);
    auto puntos = puntos_locales(r, 512, 384, giro);
    ASSERT_GT(puntos.size(), 10000u);
    double umax = 0, vmax = 0, peor = 0;
    for (auto &p : puntos) {
        double f = std::hypot(p.first / a, p.second / b);
        peor = std::max(peor, std::fabs(f - 1) * std::hypot(p.first, p.second));
        umax = std::max(umax, std::fabs(p.first));
        vmax = std::max(vmax, std::fabs(p.second));
    }
    EXPECT_LT(peor, 1.5);
    EXPECT_NEAR(umax, a, 1.5);
    EXPECT_NEAR(vmax, b, 1.5);
}

TEST(ElipsesPantalla, AnilloMuchoMayorQueLaZonaSoloDondeLaCruza)
{
    // A circle of ten million pixels whose top passes through the zone at row 484.
    Registro r;
    velip_destino_t d = destino(&r);
    const double R = 1e7, xc = 512, yc = 484 - R;
    velip_elipse(&d, xc, yc, R, R, 0.3, 1, 1, FALSO);
    ASSERT_GT(r.cuenta("linea"), 0);
    EXPECT_LT(r.llamadas.size(), 200000u);
    int xmin = 1 << 30, xmax = -(1 << 30);
    for (auto &l : r.llamadas) {
        for (int k = 0; k < 2; k++) {
            int x = k == 0 ? l.a : l.c, y = 767 - (k == 0 ? l.b : l.d);
            if (x < -10 || x > 1034) continue;
            EXPECT_NEAR(std::hypot(x - xc, y - yc), R, 1.5);
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
        }
    }
    EXPECT_LE(xmin, 0);
    EXPECT_GE(xmax, 1024);
    // The same ring passing wholly below the zone draws nothing.
    r.llamadas.clear();
    velip_elipse(&d, xc, -100 - R, R, R, 0.3, 1, 1, FALSO);
    EXPECT_TRUE(r.llamadas.empty());
}

class ElipsesZona : public PruebaCajas {};

TEST_F(ElipsesZona, UnaZonaDesconocidaSeInformaYNoDibuja)
{
    Registro r;
    velip_destino_t d = destino(&r, 2);
    d.zona = 3;
    auto cajas = prueba_informes([&] {
        velip_circulo(&d, 100, 100, 10, FALSO);
        velip_arco(&d, 100, 100, 110, 100, 100, 110);
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_THAT(cajas[0], Informe("zona == ZONA_MAPA"));
    EXPECT_TRUE(r.llamadas.empty());
}

}  // namespace
