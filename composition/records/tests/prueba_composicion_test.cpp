// The test writers of the composition's files read by the real readers:
// sound texts are accepted as built, each damage is a read error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "comptxt.h"
#include "formato.h"
#include "interior.h"
#include "poliarray.h"
#include "prueba_composicion.h"
#include "velkstr.h"

namespace {

// Damage is all or nothing for the zones: the expected count is 0 even when the text is cut, so a
// partial list is never reported as read.
TEST(PruebaComposicion, ZonasYFalsosSanosYDanyados)
{
    std::string plantilla = ::testing::TempDir() + "pcompXXXXXX";
    // mkdtemp replaces the final X characters in place, so from here on plantilla holds the real
    // directory name.
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const std::vector<std::pair<prueba_puntos_t, std::string>> zonas = {
        {{{0, 0}, {84.1, 0}, {84.1, 59.4}, {0, 59.4}}, "ZONA_DIBUJO"},
        {{{1, 1}, {2, 1}, {2, 2}}, "NO_USAR"},
    };
    struct caso {
        prueba_danyo_t danyo;
        uint32_t leidas;
    } casos[] = {{PRUEBA_SANO, 2}, {PRUEBA_CUENTA_GRANDE, 0}, {PRUEBA_CUENTA_CERO, 0}, {PRUEBA_CORTADO, 0}};
    for (auto &c : casos) {
        std::string ruta = plantilla + "/ZONAS.TXT";
        ASSERT_TRUE(prueba_escribe_texto(ruta, prueba_texto_zonas(zonas, c.danyo)));
        FILE *f = fopen(ruta.c_str(), "rb");
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, ruta.c_str()));
        prueba_zonas_t leidas;
        char *etiqueta = NULL;
        EXPECT_EQ(poliarray_lee(leidas.zonas, leidas.claves, &etiqueta, &t), c.leidas) << c.danyo;
        // The error text and the count must agree: it is empty exactly when zones were read.
        EXPECT_EQ(t.error.empty(), c.leidas > 0) << t.error;
        // The label may remain NULL, and when it is set the caller frees it.
        if (etiqueta != NULL) cad_libera(etiqueta);
        ctxt_cierra(&t);
        fclose(f);
    }
    prueba_falsos_t a;
    a.tamanyos = {{840, 594}, {594, 420}};
    for (prueba_danyo_t d : {PRUEBA_SANO, PRUEBA_CUENTA_GRANDE, PRUEBA_CORTADO}) {
        // The second entry has no sizes, yet it still counts: the reader must return two elements,
        // the first with the two sizes of a.
        ASSERT_TRUE(prueba_escribe_texto(plantilla + "/FORMATFA.LSO", prueba_texto_formatfa({a, prueba_falsos_t()}, d)));
        array_t *s = NULL;
        std::string error;
        EXPECT_EQ(superfor_lee_falsos(&s, plantilla.c_str(), &error), d == PRUEBA_SANO) << error;
        if (d == PRUEBA_SANO) {
            ASSERT_EQ(arr_GetNumElementos(s), 2u);
            const formarray_t *f = (const formarray_t *)arr_GetPuntero(s, 0);
            EXPECT_NEAR(f->ancho_max, 92.4, 1e-9);
            EXPECT_EQ(formarray_num_formatos(f), 2u);
        }
        // Runs after refused reads too, and takes the address of the pointer.
        superfor_destruye(&s);
    }
}

TEST(PruebaComposicion, InterioresSanosYDanyados)
{
    // Three widths by three heights give nine cells, matching the nine names. The fifth is null
    // and must come back as NULL at index 4, without shifting the later ones: index 8 is still
    // "I".
    const prueba_interior_t rejilla = {{2, 3, 4}, {5, 6, 7}, {"A", "B", "C", "D", nullptr, "F", "G", "H", "I"}, {}};
    for (prueba_danyo_t d : {PRUEBA_SANO, PRUEBA_CUENTA_GRANDE, PRUEBA_CUENTA_CERO, PRUEBA_CORTADO}) {
        const std::string texto = prueba_texto_interior(rejilla, d);
        FILE *f = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f);
        rewind(f);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "COMPOSIC.CMP"));
        // Created anew for each damage, so that the check for an empty interior after a refused
        // read cannot be affected by an earlier pass.
        interior_t *in = interior_crea(NULL);
        EXPECT_EQ(interior_lee(in, &t), d == PRUEBA_SANO) << d << " " << t.error;
        if (d == PRUEBA_SANO) {
            EXPECT_TRUE(interior_comprueba(in, 3, 3));
            EXPECT_EQ(arr_GetCADENA(in->NombreficherosGraficos, 4), nullptr);
            EXPECT_STREQ(arr_GetCADENA(in->NombreficherosGraficos, 8), "I");
        } else {
            EXPECT_TRUE(interior_comprueba_vacio(in));
        }
        interior_libera(&in);
        ctxt_cierra(&t);
        fclose(f);
    }
}

}  // namespace
