// Tests of the point and window capture: the states an event sequence goes
// through, what the callback gets, and the ends (accepted point, window,
// cancel, leave, pointer leaving the drawing zone).
#include "cap.h"

#include <gtest/gtest.h>

#include <vector>

#include "entestad.h"
#include "escalas.h"
#include "plat_caja.h"
#include "prueba_pantalla_planta.h"

namespace {

int16_t s_zona = ENTE_ZONA_DIBUJO;
punto_t s_punto = {0, 0};
int16_t zona() { return s_zona; }
void punto(punto_t *p) { *p = s_punto; }

struct Llamada {
    int16_t tipo;
    punto_t p1, p2;
};

class Captura : public ::testing::Test {
protected:
    void SetUp() override
    {
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        sh.punto_pulsacion = punto;
        sh.punto_pulsacion_tableta = punto;
        ente_registra(&sh);
        pantalla_planta_abre(&pantalla);
        cap_reinicia();
        s_zona = ENTE_ZONA_DIBUJO;
    }
    void TearDown() override
    {
        cap_reinicia();
        pantalla_planta_cierra(&pantalla);
        ente_reinicia();
    }
    // The pixels of the 21 x 21 square of window pixels around world point (x, y).
    static std::vector<uint32_t> alrededor(double x, double y)
    {
        const punto_t w = {x, y};
        punto_t *q = esc_PuntoAPantalla(&w);
        const int32_t cx = (int32_t)q->x, cy = d_YSIZE() - (int32_t)q->y - 1;
        p_libera(q);
        std::vector<uint32_t> v;
        for (int32_t j = cy - 10; j <= cy + 10; j++)
            for (int32_t i = cx - 10; i <= cx + 10; i++) v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), i, j));
        return v;
    }
    pantalla_planta_t pantalla;
    static int funcion(int16_t tipo, void *a1, void *, const punto_t *p1, const punto_t *p2)
    {
        Captura *c = static_cast<Captura *>(a1);
        c->llamadas.push_back({tipo, *p1, *p2});
        return tipo == CAPTURA_PUNTO ? c->aceptaPunto : c->aceptaVentana;
    }
    int evento(char tecla, double x, double y, int16_t z = ENTE_ZONA_DIBUJO, int opcion = 8)
    {
        s_zona = z;
        s_punto = {x, y};
        cap_datos_t d = {tecla, opcion, funcion, this, NULL, &resultado, &estadoFinal, FALSO, FALSO};
        return cap_captura(&d);
    }
    std::vector<Llamada> llamadas;
    int aceptaPunto = 1, aceptaVentana = 1;
    int resultado = -99;
    int16_t estadoFinal = -1;
};

TEST_F(Captura, PuntoAceptadoTerminaLaCaptura)
{
    EXPECT_EQ(evento(0, 1, 1), 0);
    EXPECT_EQ(cap_estado(), CAPTURA_PUNTO);
    EXPECT_EQ(evento(CAP_TECLA_SELECCION, 1.5, 2), 2);
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0].tipo, CAPTURA_PUNTO);
    EXPECT_DOUBLE_EQ(llamadas[0].p1.x, 1.5);
    EXPECT_DOUBLE_EQ(llamadas[0].p1.y, 2);
    EXPECT_DOUBLE_EQ(llamadas[0].p2.x, llamadas[0].p2.y);   // a square box
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(estadoFinal, CAPTURA_PUNTO);
    EXPECT_EQ(cap_estado(), CAPTURA_NO_CAPTURA);
}

TEST_F(Captura, LaCajaSeDibujaYSeBorraAlMoverse)
{
    double xmin, ymin, xmax, ymax;
    esc_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    const double x = (xmin + xmax) / 2, y = (ymin + ymax) / 2, d = (xmax - xmin) / 10;
    const std::vector<uint32_t> limpio = alrededor(x, y);
    evento(0, x, y);
    EXPECT_NE(alrededor(x, y), limpio);        // the pick box is drawn
    evento(0, x, y);                           // the same point: drawn once only
    EXPECT_NE(alrededor(x, y), limpio);
    evento(0, x + d, y + d);
    EXPECT_EQ(alrededor(x, y), limpio);        // erased where it was
    evento(0, x + d, y + d, ENTE_ZONA_MENU);   // leaving the zone erases it
    EXPECT_EQ(alrededor(x + d, y + d), alrededor(x - d, y - d));
}

TEST_F(Captura, PuntoRechazadoEmpiezaUnaVentana)
{
    aceptaPunto = 0;
    EXPECT_EQ(evento(CAP_TECLA_SELECCION, 1, 1), 0);
    EXPECT_EQ(cap_estado(), CAPTURA_DENTRO);
    EXPECT_TRUE(cap_hay_esquina());
    EXPECT_EQ(resultado, 0);

    // The drag direction decides the kind: right inside, left or straight
    // up crossing.
    struct {
        double x, y;
        int16_t estado;
    } movimientos[] = {{3, 2, CAPTURA_DENTRO}, {1, 5, CAPTURA_CRUCE}, {0.5, -1, CAPTURA_CRUCE},
                       {1.00001, 4, CAPTURA_DENTRO}};
    for (const auto &m : movimientos) {
        SCOPED_TRACE(m.x);
        EXPECT_EQ(evento(0, m.x, m.y), 0);
        EXPECT_EQ(cap_estado(), m.estado);
    }

    EXPECT_EQ(evento(CAP_TECLA_SELECCION, 1, 5), 2);
    ASSERT_EQ(llamadas.size(), 2u);
    EXPECT_EQ(llamadas[1].tipo, CAPTURA_CRUCE);   // vertical drag
    EXPECT_DOUBLE_EQ(llamadas[1].p1.x, 1);
    EXPECT_DOUBLE_EQ(llamadas[1].p1.y, 1);
    EXPECT_DOUBLE_EQ(llamadas[1].p2.y, 5);
    EXPECT_EQ(estadoFinal, CAPTURA_CRUCE);
    EXPECT_EQ(cap_estado(), CAPTURA_NO_CAPTURA);
    EXPECT_FALSE(cap_hay_esquina());
}

TEST_F(Captura, VentanaRechazadaTambienTermina)
{
    aceptaPunto = 0;
    aceptaVentana = 0;
    evento(CAP_TECLA_SELECCION, 0, 0);
    evento(0, 2, 2);
    const int antes = plat_num_pitidos();
    EXPECT_EQ(evento(CAP_TECLA_SELECCION, 2, 2), 2);
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(estadoFinal, CAPTURA_DENTRO);
    EXPECT_EQ(plat_num_pitidos(), antes + 1);
    const int rechazo = plat_ultimo_pitido();
    // An accepted window beeps otherwise.
    aceptaVentana = 1;
    evento(CAP_TECLA_SELECCION, 0, 0);
    evento(CAP_TECLA_SELECCION, 2, 2);
    EXPECT_NE(plat_ultimo_pitido(), rechazo);
}

TEST_F(Captura, AnularVuelveAlModoPuntoYLuegoTermina)
{
    aceptaPunto = 0;
    evento(CAP_TECLA_SELECCION, 1, 1);
    evento(0, 3, 3);
    EXPECT_EQ(evento(CAP_TECLA_ANULAR, 3, 3), 0);   // the window is dropped, the capture goes on
    EXPECT_EQ(cap_estado(), CAPTURA_PUNTO);
    EXPECT_FALSE(cap_hay_esquina());
    EXPECT_EQ(llamadas.size(), 1u);

    // The cancel key outside the drawing zone does not cancel.
    EXPECT_EQ(evento(CAP_TECLA_ANULAR, 3, 3, ENTE_ZONA_MENU), 0);
    EXPECT_EQ(evento(CAP_TECLA_ANULAR, 3, 3), CAP_TECLA_ANULAR);
    EXPECT_EQ(estadoFinal, CAPTURA_PUNTO);
    EXPECT_EQ(cap_estado(), CAPTURA_NO_CAPTURA);
}

TEST_F(Captura, FueraDeLaZonaDeDibujoLaVentanaSigueAlVolver)
{
    aceptaPunto = 0;
    evento(CAP_TECLA_SELECCION, 1, 1);
    EXPECT_EQ(evento(0, 9, 9, ENTE_ZONA_MENU), 0);
    EXPECT_EQ(cap_estado(), CAPTURA_NO_CAPTURA);
    EXPECT_TRUE(cap_hay_esquina());
    // A click in the menu zone does not call the callback.
    EXPECT_EQ(evento(CAP_TECLA_SELECCION, 9, 9, ENTE_ZONA_MENU), 0);
    EXPECT_EQ(llamadas.size(), 1u);
    evento(0, 0, 4);
    EXPECT_EQ(cap_estado(), CAPTURA_CRUCE);
}

TEST_F(Captura, SalirDeLaFilaDevuelveElEstadoYQuedaEnReposo)
{
    aceptaPunto = 0;
    evento(CAP_TECLA_SELECCION, 1, 1);
    evento(0, 2, 3);
    EXPECT_EQ(evento('0', 2, 3, ENTE_ZONA_DIBUJO, -1), -1);
    EXPECT_EQ(estadoFinal, CAPTURA_DENTRO);
    EXPECT_EQ(cap_estado(), CAPTURA_NO_CAPTURA);
    EXPECT_FALSE(cap_hay_esquina());
    // The next capture starts in point mode again.
    aceptaPunto = 1;
    EXPECT_EQ(evento(CAP_TECLA_SELECCION, 4, 4), 2);
    EXPECT_EQ(llamadas.back().tipo, CAPTURA_PUNTO);
}

}   // namespace

/* ---------------------------------------------------------------- capture box */

// The box is 9 pixels a side on the current scale, centred on the point.
TEST_F(Captura, CajaDeCapturaDeNuevePixelsCentrada)
{
    const punto_t p = {3.0, -2.0};
    punto_t c1, c2;
    cap_caja_captura(&p, &c1, &c2);
    const double l = esc_PixelsAMetros(9);
    ASSERT_GT(l, 0.0);
    EXPECT_DOUBLE_EQ(c2.x - c1.x, l);
    EXPECT_DOUBLE_EQ(c2.y - c1.y, l);
    EXPECT_DOUBLE_EQ((c1.x + c2.x) / 2.0, 3.0);
    EXPECT_DOUBLE_EQ((c1.y + c2.y) / 2.0, -2.0);
    EXPECT_TRUE(cap_punto_en_caja(&p, &c1, &c2));
    const punto_t fuera = {3.0 + l, -2.0};
    EXPECT_FALSE(cap_punto_en_caja(&fuera, &c1, &c2));
}

TEST(CajaCaptura, PuntoEnCajaConTolerancia)
{
    const punto_t a = {0, 0}, b = {1, 2}, d = {1, 0}, e = {0, 2};
    struct caso {
        punto_t p;
        bool dentro;
    } casos[] = {
        {{0.5, 1.0}, true},        {{0.0, 1.0}, true},       {{1.0, 2.0}, true},   // inside, on an edge, a corner
        {{-0.00004, 1.0}, true},   {{1.00004, 2.00004}, true},                     // outside by less than the tolerance
        {{-0.0001, 1.0}, false},   {{0.5, 2.0001}, false},   {{2.0, 1.0}, false},
    };
    for (const caso &c : casos) {
        // Every order of the corners gives the same answer.
        EXPECT_EQ((bool)cap_punto_en_caja(&c.p, &a, &b), c.dentro) << c.p.x << "," << c.p.y;
        EXPECT_EQ((bool)cap_punto_en_caja(&c.p, &b, &a), c.dentro) << c.p.x << "," << c.p.y;
        EXPECT_EQ((bool)cap_punto_en_caja(&c.p, &d, &e), c.dentro) << c.p.x << "," << c.p.y;
        EXPECT_EQ((bool)cap_punto_en_caja(&c.p, &e, &d), c.dentro) << c.p.x << "," << c.p.y;
    }
    // A box of one point holds only the points within the tolerance of it.
    const punto_t q = {4, 4}, cerca = {4.00004, 3.99996}, lejos = {4.0001, 4};
    EXPECT_TRUE(cap_punto_en_caja(&q, &q, &q));
    EXPECT_TRUE(cap_punto_en_caja(&cerca, &q, &q));
    EXPECT_FALSE(cap_punto_en_caja(&lejos, &q, &q));
}
