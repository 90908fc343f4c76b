// Tests of the vertical-duct command: the fixing kind from a click, and
// the duct shown selected while a move waits for its new point.
#include "opcvert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../plan/tests/prueba_opcion_plano.h"
#include "obracond.h"
#include "velkspy.h"

namespace {

// The nine kinds around the point, a turned duct, and the border of the
// tolerance (t itself is "within" on the negative side only).
TEST(OpcVert, TipoDeAjustePorLaPulsacion)
{
    const double t = 0.05;
    struct Caso {
        double dx, dy, giro;
        int32_t tipo;
    } const CASOS[] = {
        {0.0, 0.0, 0.0, 0},    {0.04, -0.04, 0.0, 0}, {0.1, 0.1, 0.0, 1},   {-0.1, 0.1, 0.0, 2},
        {0.1, -0.1, 0.0, 3},   {-0.1, -0.1, 0.0, 4},  {0.0, 0.1, 0.0, 5},   {-0.1, 0.0, 0.0, 6},
        {0.0, -0.1, 0.0, 7},   {0.1, 0.0, 0.0, 8},    {0.05, 0.0, 0.0, 0},  {-0.05, 0.0, 0.0, 6},
        {0.0, -0.05, 0.0, 7},  {0.0, 0.05, 0.0, 0},
        // a duct turned a quarter: a click to the east lies below its axis
        {0.1, 0.0, M_PI / 2, 7}, {-0.1, -0.1, M_PI / 2, 2},
    };
    for (const Caso &c : CASOS)
        EXPECT_EQ(opcvert_tipo_ajuste(c.dx, c.dy, c.giro, t), c.tipo) << c.dx << ", " << c.dy << " @ " << c.giro;
}

// The offsets of a duct fixed again with an offset of 0.3: along the
// corner or side it is fixed by, none at the centre.
TEST(OpcVert, DesplazamientosPorElTipoDeAjuste)
{
    const struct {
        int32_t tipo;
        double dx, dy;
    } CASOS[] = {{0, 0, 0},     {1, 0.3, 0.3},  {2, -0.3, 0.3}, {3, 0.3, -0.3}, {4, -0.3, -0.3},
                 {5, 0, 0.3},   {6, -0.3, 0},   {7, 0, -0.3},   {8, 0.3, 0},    {9, 0, 0}};
    for (const auto &c : CASOS) {
        double dx = 1, dy = 1;
        opcvert_desplazamientos(c.tipo, 0.3, &dx, &dy);
        EXPECT_DOUBLE_EQ(dx, c.dx) << c.tipo;
        EXPECT_DOUBLE_EQ(dy, c.dy) << c.tipo;
    }
}

// The move picked from the option's box (its third row, the job having
// ducts): the picked duct's record is selected while its new point is
// awaited, and only that one; the end button, the cancel and the move
// itself clear it; a click on the other duct's point is refused, the
// duct staying selected where it was.
class MueveConducto : public PruebaOpcionPlano {
protected:
    void SetUp() override
    {
        PruebaOpcionPlano::SetUp();
        for (const punto_t &p : {punto_t{2.0, 2.0}, punto_t{8.0, 2.0}}) {
            conductoVert_t c;
            obra_conducto_defecto(&o, &c);
            obra_inserta_conducto(&o, &c, prueba_anyade_punto(o.puntos, p.x, p.y));
            mem_free(c.planta);
        }
    }
    void TearDown() override
    {
        opcvert_opcion((char)255, &o);   // a test that stopped half way leaves the option
        PruebaOpcionPlano::TearDown();
    }
    // The option opened on its move row.
    void abre_mover()
    {
        s_pasos.push_back([](qdlog d) {
            qitem it = dlg_GetItem(d, 2);
            it->func(d, it, nullptr);
        });
        ASSERT_EQ(opcvert_opcion('1', &o), 0);
        ASSERT_TRUE(s_pasos.empty());
    }
    int pulsa_en(double x, double y)
    {
        s_punto = punto_t{x, y};
        return opcvert_opcion('1', &o);
    }
    std::vector<int32_t> seleccion() const
    {
        std::vector<int32_t> v;
        for (uint16_t i = 0; i < o.numConductosVert; i++) v.push_back(o.conductoVert[i].seleccionado);
        return v;
    }
    punto_t centro(uint16_t i) const
    {
        punto_t p{};
        cota_xy_punto(o.conductoVert[i].punto, &o.puntos->PunBase, &p.x, &p.y);
        return p;
    }
};

TEST_F(MueveConducto, ElElegidoQuedaSeleccionadoHastaQueAcaba)
{
    const std::vector<int32_t> NINGUNO = {0, 0}, PRIMERO = {1, 0};
    abre_mover();
    EXPECT_EQ(seleccion(), NINGUNO);

    // the end button: the duct is no longer selected, the move goes on
    EXPECT_EQ(pulsa_en(2.1, 2.0), 0);
    EXPECT_EQ(seleccion(), PRIMERO);
    EXPECT_EQ(opcvert_opcion('2', &o), 0);
    EXPECT_EQ(seleccion(), NINGUNO);

    // a refused target (the other duct's point) keeps it selected and in place
    EXPECT_EQ(pulsa_en(2.0, 2.1), 0);
    EXPECT_EQ(seleccion(), PRIMERO);
    EXPECT_EQ(pulsa_en(8.0, 2.0), 0);
    EXPECT_EQ(seleccion(), PRIMERO);
    EXPECT_DOUBLE_EQ(centro(0).x, 2.0);

    // the move: the duct at its new point, nothing selected
    EXPECT_EQ(pulsa_en(5.0, 6.0), 0);
    EXPECT_EQ(seleccion(), NINGUNO);
    EXPECT_DOUBLE_EQ(centro(0).x, 5.0);
    EXPECT_DOUBLE_EQ(centro(0).y, 6.0);
    EXPECT_DOUBLE_EQ(centro(1).x, 8.0);

    // the cancel while one waits: cleared and the option left
    EXPECT_EQ(pulsa_en(8.0, 2.0), 0);
    EXPECT_EQ(seleccion(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(opcvert_opcion((char)255, &o), -1);
    EXPECT_EQ(seleccion(), NINGUNO);
    EXPECT_DOUBLE_EQ(centro(1).x, 8.0);
}

}  // namespace
