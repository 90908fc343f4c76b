// Tests of the search of the setting-out line nearest to a point: the
// distance across each direction, ties, the distance limit and the view's
// group.
#include "oplinrep.h"

#include <gtest/gtest.h>

#include <climits>

#include "obra.h"
#include "obrapunt.h"
#include "odib.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"

namespace {

class Lineas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        prueba_grupo_de_plantas(&o, 1);
        prueba_grupo_de_plantas(&o, 1);
        linea("A", 'H', 0.0);
        linea("B", 'V', 4.0);
        linea("C", 'H', 6.0);
    }
    void TearDown() override
    {
        odib_quita_vista();
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    void linea(const char *nombre, char dir, double pos)
    {
        const uint16_t p = prueba_anyade_punto(o.puntos, dir == 'V' ? pos : 0, dir == 'H' ? pos : 0, COTA_HORVER, dir);
        ASSERT_TRUE(obra_inserta_linea_replanteo(&o, nombre, p));
    }
    obra_t o{};
};

TEST_F(Lineas, LaLineaMasProximaSeMideEnSuDireccion)
{
    struct Caso {
        const char *nombre;
        double x, y, max;
        uint16_t linea;
        double d;
    } casos[] = {
        {"horizontal mas cerca", 100, 1, 0, 0, 1},
        {"vertical mas cerca", 4.5, 3, 0, 1, 0.5},
        {"empate: la primera", 7, 3, 0, 0, 3},   // A at 3, B at 3, C at 3
        {"todas mas lejos que el maximo", 9, 10, 2, USHRT_MAX, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        uint16_t l = 7;
        double d = -1;
        EXPECT_EQ(oplinrep_linea_mas_proxima(&o, c.x, c.y, c.max, &d, &l) != 0, c.linea != USHRT_MAX);
        EXPECT_EQ(l, c.linea);
        EXPECT_DOUBLE_EQ(d, c.d);
    }
    // in the view of group 1 a line hidden there is not found
    o.lineaRepl[0].visible_en_grupos[1] = FALSO;
    odib_vista_grupo(&o, 1);
    uint16_t l = 0;
    ASSERT_TRUE(oplinrep_linea_mas_proxima(&o, 100, 1, 0, NULL, &l));
    EXPECT_EQ(l, 2);
    odib_quita_vista();
    ASSERT_TRUE(oplinrep_linea_mas_proxima(&o, 100, 1, 0, NULL, &l));
    EXPECT_EQ(l, 0);
}

}  // namespace
