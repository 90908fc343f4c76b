// Tests of the gaps between the drawings of a sheet: a table of sheets,
// each with the four gaps of its first drawing and their neighbours worked
// by hand; the frame's sides facing inwards; the centring moves and the
// rules of their factors; and the gaps brought up to date after a drawing
// moved.  The frame is the last polygon, (0, 0)-(100, 50) unless a case
// says otherwise.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "array.h"
#include "midistan.h"
#include "poliarray.h"
#include "prueba_composicion.h"

namespace {

// The polygons of a sheet, the frame last.
struct Hoja {
    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    explicit Hoja(std::vector<array_t *> dibujos, array_t *marco = prueba_rectangulo(0, 0, 100, 50))
    {
        for (array_t *d : dibujos) arr_AnyadirPuntero(p, d);
        arr_AnyadirPuntero(p, marco);
    }
    ~Hoja() { poliarray_destruye(&p); }
    Hoja(const Hoja &) = delete;
    Hoja &operator=(const Hoja &) = delete;
};

const double NADA = (double)FLT_MAX;

TEST(Huecos, CuatroHuecosDeUnDibujo)
{
    struct Caso {
        const char *nombre;
        std::vector<prueba_puntos_t> dibujos;   // the first is the one measured
        prueba_puntos_t marco;                  // empty: (0, 0)-(100, 50)
        double der, izq, arr, aba;
        uint32_t v_der, v_izq, v_arr, v_aba;    // neighbours (the frame is the last index)
    };
    const prueba_puntos_t cuadrado = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const Caso casos[] = {
        {"dos cuadrados juntos", {cuadrado, {{30, 10}, {40, 10}, {40, 20}, {30, 20}}}, {}, 10, 10, 30, 10, 1, 2, 2, 2},
        {"solo en el marco", {cuadrado}, {}, 80, 10, 30, 10, 1, 1, 1, 1},
        {"de cara a nada", {cuadrado}, {{50, 30}, {60, 30}, {60, 40}, {50, 40}}, NADA, NADA, NADA, NADA, 1, 1, 1, 1},
        {"rangos que solo se tocan", {cuadrado, {{30, 20}, {40, 20}, {40, 30}, {30, 30}}}, {}, 10, 10, 30, 10, 1, 2, 2, 2},
        {"solapado 4e-5: hueco 0", {cuadrado, {{20 - 4e-5, 12}, {40, 12}, {40, 18}, {20 - 4e-5, 18}}}, {}, 0, 10, 30, 10, 1, 2, 2, 2},
        {"pegado al marco por arriba", {{{10, 40}, {20, 40}, {20, 50}, {10, 50}}}, {}, 80, 10, 0, 40, 1, 1, 1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<array_t *> d;
        for (const auto &p : c.dibujos) d.push_back(prueba_poligono(p));
        Hoja h(d, c.marco.empty() ? prueba_rectangulo(0, 0, 100, 50) : prueba_poligono(c.marco));
        array_t *dist = midistan_crea_distancias(h.p);
        ASSERT_NE(dist, nullptr);
        midistan_calcula_distancias(dist);
        const midistan_t *m = midistan_de(dist, 0);
        EXPECT_DOUBLE_EQ(m->dist_derecha, c.der);
        EXPECT_DOUBLE_EQ(m->dist_izquierda, c.izq);
        EXPECT_DOUBLE_EQ(m->dist_arriba, c.arr);
        EXPECT_DOUBLE_EQ(m->dist_abajo, c.aba);
        EXPECT_EQ(m->vecino_derecha, c.v_der);
        EXPECT_EQ(m->vecino_izquierda, c.v_izq);
        EXPECT_EQ(m->vecino_arriba, c.v_arr);
        EXPECT_EQ(m->vecino_abajo, c.v_aba);
        midistan_libera_distancias(&dist);
        EXPECT_EQ(dist, nullptr);
    }
}

TEST(Huecos, ElMarcoMiraHaciaDentro)
{
    Hoja h({prueba_rectangulo(10, 10, 20, 20)});
    array_t *dist = midistan_crea_distancias(h.p);
    const midistan_t *marco = midistan_de(dist, 1);
    // Its right side (100, 0)-(100, 50) reversed runs down and faces left.
    ASSERT_EQ(marco->segs_bajan.size(), 1u);
    EXPECT_EQ(marco->segs_bajan[0].origen_x, 100.0);
    EXPECT_EQ(marco->segs_bajan[0].origen_y, 50.0);
    EXPECT_EQ(marco->segs_bajan[0].extremo_y, 0.0);
    // Its bottom (0, 0)-(100, 0) reversed runs left.
    ASSERT_EQ(marco->segs_a_izquierda.size(), 1u);
    EXPECT_EQ(marco->segs_a_izquierda[0].origen_x, 100.0);
    EXPECT_EQ(marco->segs_a_izquierda[0].origen_y, 0.0);
    // A drawing's own sides as they are: its right side runs up.
    const midistan_t *d = midistan_de(dist, 0);
    ASSERT_EQ(d->segs_suben.size(), 1u);
    EXPECT_EQ(d->segs_suben[0].origen_x, 20.0);
    midistan_libera_distancias(&dist);
}

TEST(Huecos, UnVecinoQueEmpiezaDetrasNoDaHueco)
{
    // The drawing's right side runs from (20, 10) up to (20, 20); the
    // neighbour's left side, slanted, runs down from (25, 20) to (15, 10):
    // at the drawing side's origin (y 10) it lies 5 behind, so the pair
    // gives nothing even though at y 20 it is 5 ahead.
    Hoja h({prueba_rectangulo(10, 10, 20, 20), prueba_poligono({{15, 10}, {40, 10}, {40, 20}, {25, 20}})});
    array_t *dist = midistan_crea_distancias(h.p);
    uint32_t v = 99;
    EXPECT_DOUBLE_EQ(midistan_dist_derecha(dist, 0, &v), 80.0);
    EXPECT_EQ(v, 2u);   // the frame
    midistan_libera_distancias(&dist);
}

// ---------------------------------------------------------------- moves

midistan_t con_huecos(double der, double izq, double arr, double aba)
{
    midistan_t m;
    m.dist_derecha = der;
    m.dist_izquierda = izq;
    m.dist_arriba = arr;
    m.dist_abajo = aba;
    m.vecino_derecha = m.vecino_izquierda = m.vecino_arriba = m.vecino_abajo = 0;
    return m;
}

TEST(Huecos, MovimientosQueIgualanLosHuecos)
{
    struct Caso {
        const char *nombre;
        int modo;   // 0 four directions, 1 horizontal, 2 vertical
        double der, izq, arr, aba;
        int hay;
        double dx, dy;
    };
    const Caso casos[] = {
        {"huecos 6 y 2: 2 a la derecha", 0, 6, 2, 5, 5, 1, 2, 0},
        {"huecos iguales: nada", 0, 4, 4, 3, 3, 0, 0, 0},
        {"pegado a la derecha, 10 a la izquierda", 0, 0, 10, 5, 5, 1, -6, 0},
        {"lo mismo en horizontal", 1, 0, 10, 5, 5, 1, -7, 0},
        {"pegado abajo, 10 arriba, en vertical", 2, 5, 5, 10, 0, 1, 0, 7},
        {"difieren en 0.1 exacto", 0, 5.1, 5.0, 3, 3, 0, 0, 0},
        {"vertical cuando empatan", 0, 6, 2, 6, 2, 1, 0, 2},
        {"horizontal de menos de 0.1: nada", 0, 5.05, 5.0, 3, 3, 0, 0, 0},
        {"un lado de cara a nada", 1, NADA, 2, 3, 3, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        midistan_t m = con_huecos(c.der, c.izq, c.arr, c.aba);
        double dx = 99, dy = 99;
        const int hay = c.modo == 0 ? midistan_centra(&m, &dx, &dy)
                        : c.modo == 1 ? midistan_centra_horizontal(&m, &dx, &dy)
                                      : midistan_centra_vertical(&m, &dx, &dy);
        EXPECT_EQ(hay, c.hay);
        EXPECT_NEAR(dx, c.dx, 1e-12);
        EXPECT_NEAR(dy, c.dy, 1e-12);
        // the gaps follow the move
        EXPECT_NEAR(m.dist_derecha, c.der == NADA ? NADA : c.der - dx, 1e-9);
        EXPECT_NEAR(m.dist_izquierda, c.izq + dx, 1e-9);
        EXPECT_NEAR(m.dist_arriba, c.arr - dy, 1e-9);
        EXPECT_NEAR(m.dist_abajo, c.aba + dy, 1e-9);
    }
}

TEST(Huecos, UnDibujoSoloQuedaCentrado)
{
    Hoja h({prueba_rectangulo(10, 10, 20, 20)});
    array_t *dist = midistan_crea_distancias(h.p);
    midistan_calcula_distancias(dist);
    midistan_t *m = midistan_de(dist, 0);
    // 80 and 10 to the sides, 30 and 10 up and down: a horizontal move of
    // 35, then a vertical one of 10.
    for (int paso = 0; paso < 2; paso++) {
        double dx, dy;
        ASSERT_EQ(midistan_centra(m, &dx, &dy), 1);
        EXPECT_DOUBLE_EQ(paso == 0 ? dx : dy, paso == 0 ? 35.0 : 10.0);
        midistan_traslada(m, dx, dy);
        midistan_actualiza(dist, 0, dx);
    }
    EXPECT_NEAR(m->dist_derecha, m->dist_izquierda, 0.1);
    EXPECT_NEAR(m->dist_arriba, m->dist_abajo, 0.1);
    EXPECT_DOUBLE_EQ(m->dist_derecha, 45.0);
    EXPECT_DOUBLE_EQ(m->dist_arriba, 20.0);
    midistan_libera_distancias(&dist);
}

TEST(Huecos, LosVecinosSeActualizanTrasMoverUnDibujo)
{
    // A at (10..20), B at (30..40), C at (70..80) on one row: A's right
    // neighbour is B, B's left neighbour A, C's left neighbour B.
    Hoja h({prueba_rectangulo(10, 10, 20, 20), prueba_rectangulo(30, 10, 40, 20), prueba_rectangulo(70, 10, 80, 20)});
    array_t *dist = midistan_crea_distancias(h.p);
    midistan_calcula_horizontales(dist);
    midistan_t *b = midistan_de(dist, 1);
    EXPECT_DOUBLE_EQ(b->dist_derecha, 30.0);
    EXPECT_DOUBLE_EQ(b->dist_izquierda, 10.0);
    double dx, dy;
    ASSERT_EQ(midistan_centra_horizontal(b, &dx, &dy), 1);
    EXPECT_DOUBLE_EQ(dx, 10.0);   // half of 30 - 10
    midistan_traslada(b, dx, dy);
    midistan_actualiza_horizontal(dist, 1);
    EXPECT_DOUBLE_EQ(midistan_de(dist, 0)->dist_derecha, 20.0);   // A to B
    EXPECT_DOUBLE_EQ(midistan_de(dist, 2)->dist_izquierda, 20.0); // C to B
    EXPECT_EQ(midistan_de(dist, 2)->vecino_izquierda, 1u);
    EXPECT_DOUBLE_EQ(b->dist_derecha, 20.0);
    EXPECT_DOUBLE_EQ(b->dist_izquierda, 20.0);
    midistan_libera_distancias(&dist);
}

}   // namespace
