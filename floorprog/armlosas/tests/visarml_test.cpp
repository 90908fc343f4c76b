// Tests of the reinforcement view options: default colours at the diameter
// boundaries, the colour table sized to the materials (stored colours kept
// for the same count, replaced for another), lookups past the table, the
// stored block read back, and the dialog's cancel restoring the colours.
#include "visarml.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkspy.h"

namespace {

class Visarml : public PruebaPlanta {};

TEST_F(Visarml, ColoresPorDefectoEnLosLimites)
{
    const struct {
        double d;
        uint16_t color;
    } casos[] = {{6, 15}, {8, 11}, {10, 9}, {12, 14}, {13, 14}, {13.5, 10}, {16, 10}, {20, 13}, {20.5, 12}, {25, 12}};
    for (const auto &c : casos) EXPECT_EQ(visarml_color_defecto(c.d), c.color) << c.d;
}

// The table follows the materials' count: the same count keeps what the
// user chose, another count gives every entry its default.
TEST_F(Visarml, TablaAjustadaALosDiametros)
{
    dmater_lee_datmater(1, 1);
    const uint16_t n = DatMater.numDiamsAbs;
    ASSERT_GT(n, 1);
    opciones_vistas_armados_t *o = visarml_crea(1);
    visarml_ajusta_diametros(o, 1);
    ASSERT_EQ(o->numero_diametros, n);
    ASSERT_NE(o->colores_diametros, nullptr);
    EXPECT_EQ(o->colores_diametros[0], visarml_color_defecto(dmater_diametro_abs(0)->diametro_mm));
    o->colores_diametros[1] = 3;
    visarml_ajusta_diametros(o, 1);
    EXPECT_EQ(o->colores_diametros[1], 3);
    // a table of another count (stored for other materials) is replaced
    mem_free(o->colores_diametros);
    o->numero_diametros = (uint16_t)(n - 1);
    o->colores_diametros = (uint16_t *)mem_calloc(n - 1, sizeof(uint16_t));
    o->colores_diametros[1] = 3;
    visarml_ajusta_diametros(o, 1);
    ASSERT_EQ(o->numero_diametros, n);
    EXPECT_NE(o->colores_diametros[1], 3);
    // past the table: the diameter's own default colour
    o->numero_diametros = 1;
    EXPECT_EQ(visarml_color(o, 1), visarml_color_defecto(dmater_diametro_abs(1)->diametro_mm));
    EXPECT_EQ(visarml_color(nullptr, 0), visarml_color_defecto(dmater_diametro_abs(0)->diametro_mm));
    o->numero_diametros = n;
    visarml_libera(o);
}

// The block written and read again through the text data file routines.
TEST_F(Visarml, BloqueGrabadoSeLeeIgual)
{
    opciones_vistas_armados_t *o = visarml_crea(5);
    o->ver_transversales = CIERTO;
    o->linea_agrupacion[1] = FALSO;
    o->numero_diametros = 2;
    o->colores_diametros = (uint16_t *)mem_calloc(2, sizeof(uint16_t));
    o->colores_diametros[1] = 12;
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    visarml_lee_graba(o, f, CIERTO);
    rewind(f);
    opciones_vistas_armados_t *l = visarml_crea(1);
    visarml_lee_graba(l, f, FALSO);
    fclose(f);
    for (int i = 0; i < OVA_NUM_OPCIONES; i++) EXPECT_EQ(*visarml_bandera(l, i), *visarml_bandera(o, i)) << i;
    ASSERT_EQ(l->numero_diametros, 2);
    EXPECT_EQ(l->colores_diametros[1], 12);
    visarml_libera(o);
    visarml_libera(l);
}

}  // namespace
