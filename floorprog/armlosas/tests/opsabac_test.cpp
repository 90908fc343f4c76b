// Tests of the drop panel operations of the floor mode on the waffle floors
// of the drop-panel entry's tests (prueba_abacos_planta.h: a 12 x 12 m
// waffle between four corner columns, ribs every 0.80 m): the rotated
// rectangle and box, the side nearest to a click and the corner tie, the
// sub-operations offered, a drop panel made at a column and one from a
// rectangle inside its undo step, a degenerate rectangle, the drag started
// twice, and the deletions.
#include "opsabac.h"

#include <cmath>

#include "abacos.h"
#include "borraba.h"
#include "entraba.h"
#include "escalas.h"
#include "fila.h"
#include "plat_caja.h"
#include "../../panyos/tests/prueba_abacos_planta.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"

namespace {

class OperacionesAbacos : public PruebaAbacos {
protected:
    void SetUp() override
    {
        PruebaAbacos::SetUp();
        opab_reinicia();
        punto_t o{-1, -1}, e{13, 13};   // the pick distance of a column: some 0.2 m
        esc_CambiaVentanaPantalla(&o, &e);
        unre_crea();
        unrece_registra(&pl_);
    }
    void TearDown() override
    {
        opab_reinicia();
        unre_libera();
        PruebaAbacos::TearDown();
    }
    static int pitido(int tipo)
    {
        sonido_pitido(tipo);
        return plat_ultimo_pitido();
    }
    // The floor the last undo step saved before its edit.
    static planta_uni_t *antes_del_paso()
    {
        const PilaUndoRedo_t *p = unre_pila();
        if (p == nullptr || p->indice < 1) return nullptr;
        return static_cast<planta_uni_t *>(p->dato[p->indice - 1]);
    }
};

// Corners 0 and 2 are the points given, 1 and 3 the feet on their u lines,
// in turned axes too; the box in turned axes holds every point.
TEST_F(OperacionesAbacos, RectanguloYCajaEnEjesGirados)
{
    const double a = M_PI / 6, s = std::sin(a), c = std::cos(a);
    const punto_t p{1, 1}, q{1 + 2 * c - 1 * s, 1 + 2 * s + 1 * c};   // u 2, v 1 from p
    punto_t r[4];
    opab_rectangulo_girado(r, &p, &q, s, c);
    EXPECT_NEAR(r[1].x, 1 + 2 * c, 1e-9);
    EXPECT_NEAR(r[1].y, 1 + 2 * s, 1e-9);
    EXPECT_NEAR(r[3].x, 1 - s, 1e-9);
    EXPECT_NEAR(r[3].y, 1 + c, 1e-9);
    lista_t *l = l_crear();
    for (const punto_t &x : r) l_insertar_cola(p_crea(x.x, x.y), l);
    punto_t p1, p2;
    opab_caja_girada(l, s, c, &p1, &p2);
    l_destruir_con_datos([](void *x) { p_libera(static_cast<punto_t *>(x)); }, l);
    EXPECT_NEAR(p1.x, p.x, 1e-9);
    EXPECT_NEAR(p1.y, p.y, 1e-9);
    EXPECT_NEAR(p2.x, q.x, 1e-9);
    EXPECT_NEAR(p2.y, q.y, 1e-9);
}

// The side nearest to a click; at a corner the side whose far corner is
// nearer wins, and a foot outside every side falls back on the corners.
TEST_F(OperacionesAbacos, LadoMasCercanoYEsquinas)
{
    const punto_t e[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    struct {
        punto_t p;
        BOOL esquinas;
        int lado;
    } casos[] = {
        {{2, 0.1}, FALSO, 0}, {{3.9, 1}, FALSO, 1}, {{2, 1.8}, FALSO, 2}, {{0.2, 1}, FALSO, 3},
        {{2, 0.1}, CIERTO, 0}, {{3.95, 0.1}, CIERTO, 1}, {{0.1, 0.05}, CIERTO, 0}, {{-0.5, -0.5}, CIERTO, 0},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::to_string(k.p.x) + "," + std::to_string(k.p.y));
        EXPECT_EQ(opab_lado_de_rectangulo(&k.p, e, k.esquinas, nullptr), k.lado);
    }
}

// Without drop panels only the first two sub-operations are offered.
TEST_F(OperacionesAbacos, SubOperacionesOfrecidas)
{
    reticular(0, 0, 12, 12);
    int16_t v[6];
    opab_visibles(pl_, v);
    EXPECT_EQ(std::vector<int16_t>(v, v + 6), (std::vector<int16_t>{1, 1, 0, 0, 0, 0}));
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    opab_visibles(pl_, v);
    EXPECT_EQ(std::vector<int16_t>(v, v + 6), (std::vector<int16_t>(6, 1)));
}

// A first click on a column makes its drop panel inside the step "#20#",
// whose before-state has none, and starts no drag; the all-columns
// sub-operation goes on (0) so that its box comes again.
TEST_F(OperacionesAbacos, AbacoDeUnPilarEnSuPaso)
{
    reticular(0, 0, 12, 12);
    pilar_cuadrado(6, 6);
    const punto_t p{6.05, 5.98};
    EXPECT_EQ(opab_inicio_rectangulo(&p, pl_), 0);
    EXPECT_FALSE(opab_arrastrando());
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_registros(), 1);
    ASSERT_TRUE(unre_posible_UNDO());
    char *t = msg_expande("#20#");
    EXPECT_STREQ(unre_texto_UNDO(), t);
    msg_libera(t);
    planta_uni_t *antes = antes_del_paso();
    ASSERT_NE(antes, nullptr);
    EXPECT_EQ(fil_componentes(pl_abacos(antes)) == 0 || arr_GetPuntero(pl_abacos(antes), 0) == NULL, true);
    EXPECT_EQ(opab_genera_en_pilares('1', 0, pl_), 0);
    EXPECT_EQ(opab_genera_en_pilares('1', -1, pl_), -1);
}

// A rectangle dragged inside the waffle makes one drop panel; one whose
// corners lie on the same rib line is degenerate and makes nothing.
TEST_F(OperacionesAbacos, RectanguloYRectanguloDegenerado)
{
    reticular(0, 0, 12, 12);
    const punto_t a{3.2, 3.2}, b{4.8, 4.8};
    ASSERT_EQ(opab_inicio_rectangulo(&a, pl_), 1);
    EXPECT_TRUE(opab_arrastrando());
    opab_mueve(&b);
    EXPECT_TRUE(opab_crea_rectangulo(&b, pl_));
    EXPECT_FALSE(opab_arrastrando());
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_registros(), 1);

    const int antes = num_registros();
    const punto_t c{8.0, 8.0}, d{8.1, 9.6};   // both on the rib line u = 8.0
    ASSERT_EQ(opab_inicio_rectangulo(&c, pl_), 1);
    const int nada = pitido(SONIDO_DEFECTO);
    EXPECT_FALSE(opab_crea_rectangulo(&d, pl_));
    EXPECT_NE(plat_ultimo_pitido(), nada);
    EXPECT_EQ(num_registros(), antes);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
}

// A drag started while one runs ends the running one first; with no drag
// the pointer and the second click do nothing.
TEST_F(OperacionesAbacos, ArrastreEmpezadoDosVecesYSinEsquina)
{
    reticular(0, 0, 12, 12);
    const punto_t a{3.2, 3.2}, b{4.8, 4.8}, c{8.0, 3.2};
    ASSERT_EQ(opab_inicio_rectangulo(&a, pl_), 1);
    opab_mueve(&b);
    ASSERT_EQ(opab_inicio_rectangulo(&c, pl_), 1);   // the first drag ended
    EXPECT_TRUE(opab_arrastrando());
    opab_fin_arrastre();
    EXPECT_FALSE(opab_arrastrando());
    opab_mueve(&b);
    EXPECT_FALSE(opab_arrastrando());
    EXPECT_FALSE(opab_crea_rectangulo(&b, pl_));
    EXPECT_EQ(num_registros(), 0);
}

// Deleting: a click on a drop panel deletes it; on the waffle its drop
// panels go; all of them go with the floor's deletion; off every drop
// panel the click beeps.
TEST_F(OperacionesAbacos, Borrados)
{
    reticular(0, 0, 12, 12);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {8.0, 8.0}}) eab_abaco_pilar(pilar_cuadrado(x, y), NULL, NULL, pl_);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 2);
    const punto_t en{4.0, 4.3};
    EXPECT_TRUE(opab_borra_uno(&en, pl_));
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_registros(), 1);
    const punto_t ret{1.5, 10.5};
    EXPECT_TRUE(opab_borra_reticular(&ret, pl_));
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
    const int nada = pitido(SONIDO_DEFECTO);
    EXPECT_FALSE(opab_borra_uno(&en, pl_));
    EXPECT_NE(plat_ultimo_pitido(), nada);

    for (auto [x, y] : {std::pair{4.0, 4.0}, {8.0, 8.0}}) eab_abaco_pilar(pilar_cuadrado(x + 0.01, y), NULL, NULL, pl_);
    ASSERT_GT(num_panyos(PANYO_ABACO), 0);
    opab_borra_planta(pl_);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
}

}  // namespace
