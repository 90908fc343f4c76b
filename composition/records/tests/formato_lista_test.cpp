// Tests of the format arrays built from the installation's format list
// (FORMATOS.CFG as its reader reads it): margins divided by 10, the default
// size and the sizes copied, and an entry named as the false formats left
// out with one warning naming it while the others are built.
#include <gtest/gtest.h>

#include <string>

#include "array.h"
#include "formato.h"
#include "prueba_informes.h"

namespace {

class FormatosDeLaLista : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        prueba_escribe_catalogo_entorno(unidad);
        UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/formatos.cfg"),
                              "0\r\n2\r\nFORMATOS FALSOS\r\n25, 5, 5, 5\r\n1, 0\r\n420, 297, A3\r\n"
                              "DIN\r\n25, 5, 10, 5\r\n2, 1\r\n420, 297, A3\r\n297, 210, A4\r\n");
    }
};

TEST_F(FormatosDeLaLista, MargenesEnCentimetrosYLaEntradaDeFalsosFuera)
{
    array_t *s = NULL;
    BOOL hecho = FALSO;
    const auto cajas = prueba_informes([&] { hecho = superfor_crea(&s); });
    EXPECT_EQ(hecho, CIERTO);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("FORMATOS FALSOS"), std::string::npos) << cajas[0];
    ASSERT_EQ(arr_GetNumElementos(s), 1u);
    const formarray_t *a = (const formarray_t *)arr_GetPuntero(s, 0);
    EXPECT_STREQ(a->nombre, "DIN");
    EXPECT_DOUBLE_EQ(a->margenIzq, 2.5);
    EXPECT_DOUBLE_EQ(a->margenDer, 0.5);
    EXPECT_DOUBLE_EQ(a->margenSup, 1.0);
    EXPECT_DOUBLE_EQ(a->margenInf, 0.5);
    EXPECT_EQ(a->numDefecto, 1);
    ASSERT_EQ(formarray_num_formatos(a), 2u);
    EXPECT_STREQ(formarray_formato(a, 1)->nombre, "A4");
    EXPECT_DOUBLE_EQ(formato_ancho(formarray_formato(a, 1)), 29.7);
    EXPECT_DOUBLE_EQ(formato_alto(formarray_formato(a, 1)), 21.0);
    // The frame of the A3 size from the margins in centimetres.
    array_t *marco = arr_Crear(0, elem_PUNTO2D, 0);
    ASSERT_TRUE(formarray_marco(a, 0, marco));
    double x, y;
    arr_GetPunto2D(marco, 2, &x, &y);
    EXPECT_DOUBLE_EQ(x, 41.5);
    EXPECT_DOUBLE_EQ(y, 28.7);
    arr_Destruir(marco);
    // Built once: a second call keeps what is there.
    EXPECT_TRUE(prueba_informes([&] { EXPECT_EQ(superfor_crea(&s), CIERTO); }).empty());
    EXPECT_EQ(arr_GetNumElementos(s), 1u);
    superfor_destruye(&s);
}

}   // namespace
