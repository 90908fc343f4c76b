// Snaps on templates: the six kinds on a set made record by record, ties
// between drawings, the crossing search leaving the set file as it was, the
// hover search after 250 ms of virtual time, the rounding of a key-triggered
// result, the overlay's extents, and the transformation in place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "dxc.h"
#include "dxccapt.h"
#include "dxcfich.h"
#include "dxctrans.h"
#include "dxfentf.h"
#include "dxflgrup.h"
#include "entestad.h"
#include "plat_reloj.h"
#include "prueba_plantillas.h"

namespace {

// Pointer position handed out by the registered cursor callback. A test sets it before searching,
// because dxc_busca_captura takes just the aperture and gets the point through the shell.
static punto_t s_cursor = {0, 0};
static double s_radio = 0.5;
static void cursor(punto_t *p) { *p = s_cursor; }
static double radio() { return s_radio; }

// Fixture with a fresh empty set and a shell that supplies only the cursor and the aperture. The
// snap state is reset on both sides, since kind, on/off flag and hover timer would otherwise pass
// from one test to the next.
class Capturas : public ::testing::Test {
protected:
    void SetUp() override
    {
        dxf_pon_gancho_aviso(nullptr);
        dxc_inicia(CIERTO);
        dxc_reinicia_capturas();
        ASSERT_TRUE(dxc_crea_juego("/usr/VELK/CAPTURAS.DXC"));
        ente_shell_t sh = {};
        sh.punto_pulsacion_tableta = cursor;
        sh.radio_captura = radio;
        ente_registra(&sh);
        // Put back here because the key-triggered test raises it to 1.
        s_radio = 0.5;
    }
    void TearDown() override
    {
        dxc_termina();
        ente_reinicia();
        dxc_reinicia_capturas();
    }
    // Runs one search of the given kind at (x, y). The aperture r is passed directly, so s_radio
    // plays no part in tests that go through this helper.
    static dxc_captura_t *busca(int16_t tipo, double x, double y, double r)
    {
        dxc_pon_tipo_captura(tipo);
        s_cursor = {x, y};
        return dxc_busca_captura(r);
    }
};

TEST_F(Capturas, SegmentosExtremosYPuntosMedios)
{
    anyade_dibujo({L(0, 0, 10, 0)}, 0, 0, 10, 0);
    dxc_captura_t *c = busca(1, 5, 0.1, 0.5);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->punto.x, 5, 1e-12);        // the foot of the perpendicular
    EXPECT_NEAR(c->punto.y, 0, 1e-12);
    // The foot of the perpendicular would lie at x = 10.3, off the segment. The end (10, 0) is 0.3
    // away, inside the aperture of 0.5.
    c = busca(1, 10.3, 0, 0.5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->punto.x, 10);                // beyond an end: that end
    EXPECT_EQ(busca(1, 5, 0.6, 0.5), nullptr);   // outside the aperture
    // The nearer end is about 3 units from the pointer, far beyond the aperture. The snap is still
    // found because the aperture is measured to the segment, which is 0.2 away. The midpoint
    // search below relies on the same rule.
    c = busca(4, 7, 0.2, 0.5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dxc_punto_de_captura(c).x, 10); // the nearer end first
    EXPECT_EQ(c->p2.x, 0);
    c = busca(6, 2, 0.2, 0.5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->punto.x, 5);
}

TEST_F(Capturas, UnSegundoDibujoNoReemplazaAUnCandidatoIgualDeCerca)
{
    anyade_dibujo({L(0, 0, 10, 0)}, 0, 0, 10, 0);
    // The same segment with its ends exchanged: if the later drawing won the tie, p1.x would be 10
    // instead of 0.
    anyade_dibujo({L(10, 0, 0, 0)}, 0, 0, 10, 0);
    dxc_captura_t *c = busca(1, 5, 0.1, 0.5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->p1.x, 0);   // the first drawing's segment
}

TEST_F(Capturas, CrucesSinTocarElJuego)
{
    // The two diagonals meet at (5, 5), 0.2 from the pointer. The short line at x = 20 crosses
    // neither of them.
    anyade_dibujo({L(0, 0, 10, 10), L(0, 10, 10, 0), L(20, 0, 20, 1)}, 0, 0, 20, 10);
    const long antes = largo(dxc_juego());
    dxc_captura_t *c = busca(5, 5.2, 5, 6);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->punto.x, 5, 1e-9);
    EXPECT_NEAR(c->punto.y, 5, 1e-9);
    EXPECT_EQ(largo(dxc_juego()), antes);
    // The set is created again under the same name, so that the two parallel lines are alone in it
    // and the earlier crossing cannot be found.
    dxc_termina();
    dxc_inicia(CIERTO);
    ASSERT_TRUE(dxc_crea_juego("/usr/VELK/CAPTURAS.DXC"));
    anyade_dibujo({L(0, 0, 10, 0), L(0, 1, 10, 1)}, 0, 0, 10, 1);
    EXPECT_EQ(busca(5, 5, 0.5, 6), nullptr);   // parallel lines do not cross
}

TEST_F(Capturas, CirculosYArcos)
{
    // The shapes stand around x = 0, 20, 50 and 80, far enough apart for each search to have one
    // nearest candidate, even with the aperture of 30 used below.
    anyade_dibujo({arco('C', 0, 0, 2, 0, 0, 0), arco('A', 20, 0, 10, 0, 0, 90), arco('A', 50, 0, 10, 0, 100, 170),
                   arco('E', 80, 0, 4, 2, 0, 90)},
                  -2, -2, 90, 10);
    dxc_captura_t *c = busca(2, 2.1, 0, 0.5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(dxc_punto_de_captura(c).x, 0);   // the centre
    EXPECT_EQ(c->d1, 2);
    c = busca(3, 20 + 7, 7, 0.5);               // inside the arc from 0 to 90
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->p1.x, 20);
    const double r = 10, a100 = 100 * M_PI / 180, a170 = 170 * M_PI / 180;
    // At 50 degrees the pointer lies off the arc from 100 to 170. The start point is 2 * 10 *
    // sin(25) = 8.5 away and the end point 2 * 10 * sin(60) = 17.3, so the start wins.
    c = busca(3, 50 + r * cos(50 * M_PI / 180), r * sin(50 * M_PI / 180), 30);
    ASSERT_NE(c, nullptr);                      // at 50 degrees: measured to the start point
    EXPECT_NEAR(c->punto.x, 50 + r * cos(a100), 1e-9);
    EXPECT_NEAR(c->punto.y, r * sin(a100), 1e-9);
    // From 200 degrees the end at 170 is 5.2 away and the start at 100 is 15.3 away.
    c = busca(3, 50 + r * cos(200 * M_PI / 180), r * sin(200 * M_PI / 180), 30);
    ASSERT_NE(c, nullptr);                      // at 200 degrees: to the end point
    EXPECT_NEAR(c->punto.x, 50 + r * cos(a170), 1e-9);
    c = busca(3, 80 + 4.1, 0, 0.5);             // the elliptical arc
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->p1.x, 80);
    EXPECT_EQ(c->d2, 2);
}

TEST_F(Capturas, BusquedaEnReposoTrasDoscientosCincuentaMs)
{
    // The virtual clock moves only when told to, so the wait can be tested to the millisecond: 249
    // gives nothing, one more gives the snap.
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    plat_reloj_reinicia_virtual(1000);
    anyade_dibujo({L(0, 0, 10, 0)}, 0, 0, 10, 0);
    dxc_pon_tipo_captura(1);
    dxc_pon_capturas_activas(CIERTO);
    s_cursor = {5, 0.1};
    const punto_t p = s_cursor;
    EXPECT_EQ(dxc_captura('0', &p, nullptr, nullptr), nullptr);   // the first sight of the point
    EXPECT_EQ(dxc_captura('0', &p, nullptr, nullptr), nullptr);   // the timer starts
    plat_reloj_avanza(249);
    EXPECT_EQ(dxc_captura('0', &p, nullptr, nullptr), nullptr);
    const punto_t casi = {p.x + 1e-6, p.y};                       // within the point tolerance
    plat_reloj_avanza(1);
    dxc_captura_t *c = dxc_captura('0', &casi, nullptr, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->punto.x, 5, 1e-5);
    EXPECT_NE(dxc_captura('0', &casi, nullptr, nullptr), nullptr);   // kept while the pointer rests
    const punto_t otro = {6, 0.1};
    EXPECT_EQ(dxc_captura('0', &otro, nullptr, nullptr), nullptr);   // moved: forgotten
    dxc_pon_capturas_activas(FALSO);
    EXPECT_EQ(dxc_captura('1', &p, nullptr, nullptr), nullptr);      // snaps off
}

// The result is rounded to three decimals: the foot at 5.00049 becomes 5.0, and the application's
// 1.23456 becomes 1.235.
TEST_F(Capturas, LaTeclaDeCapturaRedondeaElResultado)
{
    anyade_dibujo({L(0, 0, 10, 0)}, 0, 0, 10, 0);
    dxc_pon_tipo_captura(1);
    dxc_pon_capturas_activas(CIERTO);
    s_radio = 1;
    s_cursor = {5.00049, 0.1};
    dxc_captura_t *c = dxc_captura('1', &s_cursor, nullptr, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->punto.x, 5.0);
    // Static so that the lambda can name it without a capture. A lambda with captures would not
    // convert to the plain function pointer the search takes.
    static dxc_captura_t propia;
    propia = dxc_captura_t{};
    propia.tipo = 6;
    propia.punto = {1.23456, 2};
    auto aplicacion = [](const punto_t *, double, void *) -> dxc_captura_t * { return &propia; };
    c = dxc_captura('1', &s_cursor, aplicacion, nullptr);   // the application's snap first
    // The same address comes back, so the rounding is done in place in the application's own
    // structure.
    ASSERT_EQ(c, &propia);
    EXPECT_DOUBLE_EQ(c->punto.x, 1.235);
}

TEST_F(Capturas, LimitesDeLasPlantillasVisibles)
{
    // Values no drawing has, to show that a failed call leaves the output as it was.
    double ox = 99, oy = 99, ex = 99, ey = 99;
    EXPECT_FALSE(dxc_limites_plantillas(&ox, &oy, &ex, &ey));
    EXPECT_EQ(ox, 99);
    anyade_dibujo({L(0, 0, 10, 0)}, 0, -1, 10, 3);
    anyade_dibujo({L(0, 0, 10, 0)}, -5, 0, 8, 12);
    EXPECT_TRUE(dxc_limites_plantillas(&ox, &oy, &ex, &ey));
    // The result is the union of both drawings: the smaller minimum and the larger maximum on each
    // axis, here taken from different drawings.
    EXPECT_EQ(ox, -5);
    EXPECT_EQ(oy, -1);
    EXPECT_EQ(ex, 10);
    EXPECT_EQ(ey, 12);
}

// The records of drawing 0's first layer.
std::vector<dxfe_registro_t> registros()
{
    std::vector<dxfe_registro_t> v;
    dxc_fichero_t *f = dxc_fichero(0, FALSO);
    dxc_capa_t *c = dxc_capa(f, 0, FALSO);
    FILE *j = dxc_juego();
    fseek(j, c->posicion, SEEK_SET);
    dxfe_registro_t r;
    dxfe_inicia(&r);
    while (dxfe_lee(j, &r, FALSO) && r.tag != 'f' && r.tag != 'F') {
        dxfe_registro_t k = r;
        // The point buffer belongs to r and goes with it, so the copies drop the pointer. Callers
        // can use the tag and the values but not the points of a 'P' record.
        k.ptos = nullptr;
        k.capacidad = 0;
        v.push_back(k);
    }
    dxfe_libera(&r);
    dxc_suelta(c);
    dxc_suelta(f);
    return v;
}

TEST_F(Capturas, EscalarPorDosYUnoYVolver)
{
    anyade_dibujo({arco('C', 3, 2, 1, 0, 0, 0), L(1, 1, 3, 2)}, 1, 1, 4, 3);
    const long antes = largo(dxc_juego());
    // X is doubled about xmin = 1: the centre goes from 3 to 1 + 2 * 2 = 5, the radius from 1 to
    // 2, and xmax from 4 to 7. The file length must not change, because the records are rewritten
    // where they stand.
    dxc_transforma(dxc_fichero(0, FALSO), 0, 0, 2, 1, 0);
    EXPECT_EQ(largo(dxc_juego()), antes);
    auto v = registros();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].tag, 'E');          // the circle became an elliptical arc
    EXPECT_EQ(v[0].v[0], 5);           // scaled about the lower-left corner (1, 1)
    EXPECT_EQ(v[0].v[2], 2);
    EXPECT_EQ(v[0].v[3], 1);
    EXPECT_EQ(v[0].v[4], 0);
    EXPECT_EQ(v[0].v[5], 360);
    EXPECT_EQ(v[1].v[2], 5);
    dxc_fichero_t *f = dxc_fichero(0, FALSO);
    EXPECT_EQ(f->xmax, 7);
    dxc_transforma(f, 0, 0, 0.5, 1, 0);
    v = registros();
    EXPECT_EQ(v[0].tag, 'A');          // equal radii again: an arc
    EXPECT_EQ(v[0].v[2], 1);
    EXPECT_EQ(v[0].v[0], 3);
    EXPECT_EQ(largo(dxc_juego()), antes);
}

TEST_F(Capturas, MoverMueveRegistrosYLimites)
{
    anyade_dibujo({L(1, 1, 3, 2), arco('A', 2, 2, 1, 0, 10, 80)}, 1, 1, 3, 3);
    // Moved by (10, 5) at scale 1: the line's start x goes from 1 to 11, its end y from 2 to 7,
    // and ymax from 3 to 8. The arc's angles stay.
    dxc_transforma(dxc_fichero(0, FALSO), 10, 5, 1, 1, 0);
    auto v = registros();
    EXPECT_EQ(v[0].v[0], 11);
    EXPECT_EQ(v[0].v[3], 7);
    EXPECT_EQ(v[1].tag, 'A');
    EXPECT_EQ(v[1].v[0], 12);
    EXPECT_EQ(v[1].v[4], 10);
    ASSERT_TRUE(dxc_abre_juego("/usr/VELK/CAPTURAS.DXC"));   // the extents were written to the file
    dxc_fichero_t *f = dxc_fichero(0, FALSO);
    EXPECT_EQ(f->xmin, 11);
    EXPECT_EQ(f->ymax, 8);
    dxc_suelta(f);
}

}   // namespace
