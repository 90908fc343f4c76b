// Tests of the drawing scales: fitting a world rectangle (which side
// governs, centring, the clamp of large coordinates, models far from the
// origin, degenerate models and windows), the conversions both ways under
// rotated and oblique views, the whole-pixel rounding, the fit by width and
// the proposed rectangle with its limit.  Reports that a case expects are
// answered with Ignore and found in the error log; with no answer queued a
// report would end the test program, so the other cases also prove that
// they raise none.
#include "escal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

class Escalas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        vista = vista_crea();
    }
    void TearDown() override
    {
        vista_libera(vista);
        PruebaRegistro::TearDown();
        error_desmarca_en_curso();
    }
    bool informado(const std::string &expresion) const { return informes(expresion) > 0; }
    struct Ventana {
        double xm, ym, anchom, altom, ppm;
    };
    static Ventana ventana(const escal_t *e)
    {
        Ventana v{};
        escal_ventana_metros(e, &v.xm, &v.ym, &v.anchom, &v.altom, &v.ppm);
        return v;
    }

    vista_t *vista = nullptr;
};

TEST_F(Escalas, AjustaVentanaCentraElLadoQueSobra)
{
    const struct {
        int32_t anchop, altop;
        double x1, y1, x2, y2;
        double xm, ym, anchom, altom, ppm;
        const char *caso;
    } casos[] = {
        {100, 100, 0., 0., 10., 1., 0., -4.5, 10., 10., 10., "ancho gobierna, centrado en y"},
        {100, 100, 0., 0., 1., 10., -4.5, 0., 10., 10., 10., "alto gobierna, centrado en x"},
        {100, 100, 10., 1., 0., 0., 0., -4.5, 10., 10., 10., "esquinas en otro orden"},
        {200, 100, 0., 0., 2., 1., 0., 0., 2., 1., 100., "proporciones iguales: rama del ancho"},
        {100, 50, 3., 2., 3., 12., -7., 2., 20., 10., 5., "segmento vertical: alto gobierna"},
        {0, 0, 5., 5., 9., 9., 0., 0., 1., 1., 0., "ventana nula"},
    };
    for (const auto &c : casos) {
        escal_t *e = escal_crea(7, 9, c.anchop, c.altop, c.x1, c.y1, c.x2, c.y2, vista);
        const Ventana v = ventana(e);
        EXPECT_NEAR(v.xm, c.xm, 1e-12) << c.caso;
        EXPECT_NEAR(v.ym, c.ym, 1e-12) << c.caso;
        EXPECT_NEAR(v.anchom, c.anchom, 1e-12) << c.caso;
        EXPECT_NEAR(v.altom, c.altom, 1e-12) << c.caso;
        EXPECT_NEAR(v.ppm, c.ppm, 1e-12) << c.caso;
        int32_t xp = 0, yp = 0, ap = 0, hp = 0;
        escal_ventana_pixels(e, &xp, &yp, &ap, &hp);
        EXPECT_EQ(xp, 7);
        EXPECT_EQ(yp, 9);
        EXPECT_EQ(ap, c.anchop);
        EXPECT_EQ(hp, c.altop);
        escal_libera(e);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Under a turned or oblique view every corner of the rectangle must land in
// the pixel window, and the governing pair of window sides must be touched.
TEST_F(Escalas, VistaGiradaMuestraElRectanguloEntero)
{
    const double a = 0.6;
    const struct {
        int16_t oblicua;
        int32_t giro;
        double c, s;
    } vistas[] = {{0, 1, 1., 0.}, {0, 2, std::cos(a), std::sin(a)}, {1, 0, 1., 0.},
                  {1, 2, std::cos(-a), std::sin(-a)}};
    const double x1 = 100., y1 = 50., x2 = 130., y2 = 58.;
    for (const auto &w : vistas) {
        vista_pon_oblicua(vista, w.oblicua);
        vista_pon_giro(vista, w.giro, w.c, w.s);
        escal_t *e = escal_crea(20, 30, 640, 480, x1, y1, x2, y2, vista);
        double minx = 1e300, maxx = -1e300, miny = 1e300, maxy = -1e300;
        const double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y2, y2, y1};
        for (int i = 0; i < 4; i++) {
            double px, py;
            escal_punto_a_pixels(e, xs[i], ys[i], &px, &py);
            minx = std::fmin(minx, px);
            maxx = std::fmax(maxx, px);
            miny = std::fmin(miny, py);
            maxy = std::fmax(maxy, py);
        }
        EXPECT_GE(minx, 20. - 1e-9);
        EXPECT_LE(maxx, 660. + 1e-9);
        EXPECT_GE(miny, 30. - 1e-9);
        EXPECT_LE(maxy, 510. + 1e-9);
        const bool llena_x = std::fabs(minx - 20.) < 1e-9 && std::fabs(maxx - 660.) < 1e-9;
        const bool llena_y = std::fabs(miny - 30.) < 1e-9 && std::fabs(maxy - 510.) < 1e-9;
        EXPECT_TRUE(llena_x || llena_y) << w.oblicua << " " << w.giro;
        // The window's far corner in the world is the far pixel corner.
        const Ventana v = ventana(e);
        double px, py;
        escal_punto_a_pixels(e, v.xm + v.anchom, v.ym + v.altom, &px, &py);
        EXPECT_NEAR(px, 660., 1e-9);
        EXPECT_NEAR(py, 510., 1e-9);
        escal_libera(e);
    }
}

TEST_F(Escalas, PixelsYMundoIdaYVuelta)
{
    const double a = 0.5235987755982988;
    const struct {
        int16_t oblicua;
        int32_t giro;
        double c, s;
    } vistas[] = {{0, 0, 1., 0.}, {0, 1, 1., 0.}, {0, 2, std::cos(a), std::sin(a)},
                  {1, 0, 1., 0.}, {1, 2, std::cos(a), std::sin(a)}, {1, 1, 1., 0.}};
    for (const auto &w : vistas) {
        vista_pon_oblicua(vista, w.oblicua);
        vista_pon_giro(vista, w.giro, w.c, w.s);
        escal_t *e = escal_crea(-50, 40, 800, 600, -3., 2., 27., 19., vista);
        // Whole pixels to the world and back are the same pixels.
        const int32_t pixels[][2] = {{-50, 40}, {750, 640}, {0, 0}, {123, -77}, {1000, 2000}};
        for (const auto &p : pixels) {
            double xm, ym, px, py;
            escal_pixels_a_punto(e, p[0], p[1], &xm, &ym);
            escal_punto_a_pixels(e, xm, ym, &px, &py);
            EXPECT_NEAR(px, p[0], 1e-7) << w.oblicua << " " << w.giro;
            EXPECT_NEAR(py, p[1], 1e-7) << w.oblicua << " " << w.giro;
            int32_t ix, iy;
            escal_punto_a_pixels_int(e, xm, ym, &ix, &iy);
            EXPECT_EQ(ix, p[0]);
            EXPECT_EQ(iy, p[1]);
        }
        // World points through whole pixels come back within half a pixel.
        const double puntos[][2] = {{-3., 2.}, {27., 19.}, {4.321, 8.765}};
        for (const auto &q : puntos) {
            int32_t ix, iy;
            double xm, ym;
            escal_punto_a_pixels_int(e, q[0], q[1], &ix, &iy);
            escal_pixels_a_punto(e, ix, iy, &xm, &ym);
            double px, py, qx, qy;
            escal_punto_a_pixels(e, q[0], q[1], &px, &py);
            escal_punto_a_pixels(e, xm, ym, &qx, &qy);
            EXPECT_LE(std::fabs(px - qx), 0.5 + 1e-9);
            EXPECT_LE(std::fabs(py - qy), 0.5 + 1e-9);
        }
        escal_libera(e);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Escalas, ModeloLejosDelOrigen)
{
    // Far, but inside the clamp: the fit is exact.
    escal_t *e = escal_crea(0, 0, 200, 100, 30000., 30000., 30010., 30005., vista);
    Ventana v = ventana(e);
    EXPECT_DOUBLE_EQ(v.ppm, 20.);
    EXPECT_DOUBLE_EQ(v.xm, 30000.);
    EXPECT_DOUBLE_EQ(v.ym, 30000.);
    int32_t ix, iy;
    escal_punto_a_pixels_int(e, 30010., 30005., &ix, &iy);
    EXPECT_EQ(ix, 200);
    EXPECT_EQ(iy, 100);

    // Only x beyond the clamp: x collapses on 32767 and the height governs.
    escal_ajusta_ventana(e, 40000., 0., 50000., 10.);
    v = ventana(e);
    EXPECT_DOUBLE_EQ(v.ppm, 10.);
    EXPECT_DOUBLE_EQ(v.xm, 32767. - 10.);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // Wholly beyond the clamp: the model is squeezed to a point, which is
    // reported, and the scale keeps its last window; nothing becomes infinite.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    escal_ajusta_ventana(e, 1e6, 1e6, 1e6 + 10., 1e6 + 5.);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_TRUE(informado("anch > 0."));
    const Ventana w = ventana(e);
    EXPECT_EQ(w.ppm, v.ppm);
    EXPECT_EQ(w.xm, v.xm);
    EXPECT_EQ(w.ym, v.ym);
    escal_libera(e);

    // The same for a new scale: it stays the null scale.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    e = escal_crea(0, 0, 200, 100, -1e7, -1e7, -1e7 + 1., -1e7 + 1., vista);
    v = ventana(e);
    EXPECT_EQ(v.ppm, 0.);
    EXPECT_TRUE(std::isfinite(v.xm) && std::isfinite(v.anchom));
    escal_libera(e);
}

TEST_F(Escalas, VentanasYModelosDegenerados)
{
    const struct {
        int32_t anchop, altop;
        double x1, y1, x2, y2;
        const char *informe;
    } casos[] = {
        {100, 100, 4., 4., 4., 4., "anch > 0."},                          // a single point
        {0, 100, 0., 0., 10., 10., "escal->anchop > 0"},                  // no width
        {-5, 100, 0., 0., 10., 10., "escal->anchop > 0"},
        {100, 0, 0., 0., 10., 10., "escal->anchop == 0 && escal->altop == 0"},
    };
    for (const auto &c : casos) {
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        escal_t *e = escal_crea(0, 0, c.anchop, c.altop, c.x1, c.y1, c.x2, c.y2, vista);
        EXPECT_EQ(plat_caja_num_mostradas(), 1) << c.informe;
        EXPECT_TRUE(informado(c.informe)) << c.informe;
        const Ventana v = ventana(e);
        EXPECT_EQ(v.ppm, 0.) << c.informe;   // left as the null scale
        EXPECT_TRUE(std::isfinite(v.anchom) && std::isfinite(v.altom)) << c.informe;
        escal_libera(e);
    }
}

TEST_F(Escalas, ValoresGrandesSeAcotanYSeAvisanEnPrueba)
{
    for (bool enprueba : {false, true}) {
        plat_caja_reinicia();
        if (enprueba) {
            unidad.pon("ENPRUEBA", "1");
        } else {
            unidad.quita("ENPRUEBA");
        }
        escal_t *e = escal_crea(0, 0, 100, 100, 0., 0., 40000., 10., vista);
        const Ventana v = ventana(e);
        EXPECT_DOUBLE_EQ(v.anchom, 32767.);
        EXPECT_DOUBLE_EQ(v.ppm, 100. / 32767.);
        ASSERT_EQ(plat_caja_num_mostradas(), enprueba ? 1 : 0);
        if (enprueba) {
            EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("Valor muy grande de las escalas"),
                      std::string::npos);
        }
        escal_libera(e);
    }
    unidad.quita("ENPRUEBA");
}

TEST_F(Escalas, LongitudesYRedondeo)
{
    escal_t *e = escal_crea(0, 0, 20, 20, 0., 0., 10., 10., vista);   // 2 pixels a metre
    const struct {
        double m;
        int32_t p;
    } casos[] = {{0.25, 1}, {-0.25, 0}, {-0.26, -1}, {0.74, 1}, {0.76, 2}, {1e12, INT32_MAX}};
    for (const auto &c : casos) EXPECT_EQ(escal_metros_a_pixels_int(e, c.m), c.p) << c.m;
    EXPECT_DOUBLE_EQ(escal_metros_a_pixels(e, 0.3), 0.6);
    EXPECT_DOUBLE_EQ(escal_pixels_a_metros(e, 7), 3.5);

    int32_t ix, iy;
    escal_punto_a_pixels_int(e, -0.25, 0.25, &ix, &iy);   // halves upwards, also below zero
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 1);
    escal_libera(e);

    // The null scale cannot turn pixels into metres.
    e = escal_crea(0, 0, 0, 0, 0., 0., 1., 1., vista);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(escal_pixels_a_metros(e, 10), 0.);
    double xm = 5., ym = 5.;
    escal_pixels_a_punto(e, 10, 10, &xm, &ym);
    EXPECT_TRUE(std::isfinite(xm) && std::isfinite(ym));
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_TRUE(informado("escal->pixelsPorMetro > 0."));
    escal_libera(e);
}

TEST_F(Escalas, VentanaPorAncho)
{
    escal_t *e = escal_crea(0, 0, 100, 300, 0., 0., 1., 1., vista);
    escal_ventana_por_ancho(e, 12., 8., 2., 3.);
    const Ventana v = ventana(e);
    EXPECT_EQ(v.xm, 12.);   // taken as given, not ordered nor centred
    EXPECT_EQ(v.ym, 8.);
    EXPECT_EQ(v.anchom, -10.);
    EXPECT_EQ(v.altom, -5.);
    EXPECT_DOUBLE_EQ(v.ppm, 10.);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    escal_ventana_por_ancho(e, 5., 0., 5., 9.);   // no width
    EXPECT_TRUE(informado("anch > 0.0"));
    EXPECT_DOUBLE_EQ(ventana(e).ppm, 10.);
    escal_libera(e);
}

TEST_F(Escalas, RectanguloPropuestoYSuLimite)
{
    escal_t *e = escal_crea(0, 0, 100, 50, 0., 0., 1., 1., vista);
    escal_t *pequenyo = escal_crea(0, 0, 100, 100, 0., 0., 8., 8., vista);
    escal_t *grande = escal_crea(0, 0, 100, 100, 0., 0., 100., 100., vista);
    const struct {
        double x1, y1, x2, y2;
        const escal_t *limite;
        double ox1, oy1, ox2, oy2;
        const char *caso;
    } casos[] = {
        {0., 0., 10., 10., NULL, -5., 0., 15., 10., "se ensancha en x"},
        {10., 10., 0., 0., NULL, -5., 0., 15., 10., "esquinas ordenadas"},
        {0., 0., 40., 10., NULL, 0., -5., 40., 15., "se levanta en y"},
        {0., 0., 10., 10., grande, 0., 0., 20., 10., "se mueve dentro del limite"},
        {0., 0., 10., 10., pequenyo, -12., -2., 8., 8., "mayor que el limite: a su derecha y arriba"},
    };
    for (const auto &c : casos) {
        double a, b, p, q;
        escal_ajusta_rectangulo(e, c.x1, c.y1, c.x2, c.y2, &a, &b, &p, &q, c.limite);
        EXPECT_NEAR(a, c.ox1, 1e-12) << c.caso;
        EXPECT_NEAR(b, c.oy1, 1e-12) << c.caso;
        EXPECT_NEAR(p, c.ox2, 1e-12) << c.caso;
        EXPECT_NEAR(q, c.oy2, 1e-12) << c.caso;
    }
    EXPECT_DOUBLE_EQ(ventana(e).ppm, 50.);   // the scale is not changed

    // Without a pixel window the rectangle is proposed as it is.
    escal_t *nula = escal_crea(0, 0, 0, 0, 0., 0., 1., 1., vista);
    double a, b, p, q;
    escal_ajusta_rectangulo(nula, 3., 1., 0., 4., &a, &b, &p, &q, NULL);
    EXPECT_EQ(a, 0.);
    EXPECT_EQ(b, 1.);
    EXPECT_EQ(p, 3.);
    EXPECT_EQ(q, 4.);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    escal_libera(nula);
    escal_libera(grande);
    escal_libera(pequenyo);
    escal_libera(e);
}

}  // namespace
