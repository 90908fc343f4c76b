// Tests of the array check mode: with ARRAYPRUEBA set before the first array
// operation of the process, every changing operation runs the full
// consistency check, reports the first broken invariant of a damaged row
// table and refuses to work over it; getters never run it.  The switch is
// read once, so each test's drive sets it before the test's first array.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "arrayprv.h"
#include "plat_caja.h"
#include "prueba_informes.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ModoPrueba : public PruebaVersion {
protected:
    void SetUp() override
    {
        unidad.pon("ARRAYPRUEBA", "");   // present, even empty, is enough
        PruebaVersion::SetUp();
    }
};

array_t *tres_filas()
{
    array_t *a = arr_Crear(0, elem_LONG, 0);
    for (int32_t i = 0; i < 1100; i++)
        arr_AnyadirLong(a, i);
    return a;   // rows of 512, 512 and 76
}

TEST_F(ModoPrueba, TheSwitchIsReadOnce)
{
    EXPECT_EQ(arr_ModoPrueba(), CIERTO);
    unidad.quita("ARRAYPRUEBA");
    EXPECT_EQ(arr_ModoPrueba(), CIERTO);
}

TEST_F(ModoPrueba, SoundArraysPassEveryOperationQuietly)
{
    EXPECT_THAT(prueba_informes([] {
                    array_t *a = tres_filas();
                    for (uint32_t i = 0; i < 600; i += 7) {
                        int32_t v = -(int32_t)i;
                        arr_InsertarTipo(a, i, &v, elem_LONG);
                    }
                    arr_BorrarTipo(a, 3, elem_LONG);
                    arr_Compactar(a);
                    arr_Ampliar(a, 3000);
                    arr_Reducir(a, 10);
                    arr_Destruir(a);
                }),
                IsEmpty());
}

TEST_F(ModoPrueba, ADamagedRowTableIsReportedAndNotWorkedOver)
{
    struct Caso {
        const char *expresion;
        std::function<void(array_t *)> estropea;
    };
    const Caso casos[] = {
        { "array->acumulado_filas[i] == array->acumulado_filas[i - 1] + array->long_filas[i - 1]",
          [](array_t *a) { a->acumulado_filas[1]++; } },
        { "array->long_filas[i] > 0", [](array_t *a) { a->long_filas[1] = 0; } },
        { "array->long_filas[i] <= array->max_long_filas[i]", [](array_t *a) { a->max_long_filas[2] = 70; } },
        { "array->max_long_filas[i] <= array->long_max_fila_en_elem",
          [](array_t *a) { a->max_long_filas[0] = 513; } },
        { "array->acumulado_filas[0] == 0", [](array_t *a) { a->acumulado_filas[0] = 1; } },
        { "array->acumulado_filas[array->num_filas - 1] + array->long_filas[array->num_filas - 1] == array->num_elems",
          [](array_t *a) { a->num_elems++; } },
        { "array->num_bits == 0", [](array_t *a) { a->num_bits = 3; } },
        { "array->buffer[i]", [](array_t *a) { a->buffer[2] = nullptr; } },
        { "array->filas_llenas <= array->num_filas", [](array_t *a) { a->filas_llenas = 4; } },
        { "array->long_filas[i] == array->long_max_fila_en_elem && array->acumulado_filas[i] == i * "
          "array->long_max_fila_en_elem",
          [](array_t *a) { a->filas_llenas = 3; } },   // the last row holds 76
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.expresion);
        array_t *a = tres_filas();
        array_t guardado = *a;
        char *fila2 = a->buffer[2];
        uint32_t max[3] = { a->max_long_filas[0], a->max_long_filas[1], a->max_long_filas[2] };
        uint32_t lon1 = a->long_filas[1], acum[3] = { a->acumulado_filas[0], a->acumulado_filas[1], a->acumulado_filas[2] };
        c.estropea(a);
        uint32_t cuenta = a->num_elems;
        EXPECT_THAT(prueba_informes([&] { arr_AnyadirLong(a, 7); }), ElementsAre(Informe(c.expresion)));
        EXPECT_EQ(a->num_elems, cuenta);   // refused
        EXPECT_THAT(prueba_informes([&] { arr_Compactar(a); }), ElementsAre(Informe(c.expresion)));
        // Getters make only the pointer, mark and type checks.
        EXPECT_THAT(prueba_informes([&] { arr_GetLong(a, 5); }), IsEmpty());

        a->buffer[2] = fila2;
        for (int i = 0; i < 3; i++) {
            a->max_long_filas[i] = max[i];
            a->acumulado_filas[i] = acum[i];
        }
        a->long_filas[1] = lon1;
        a->num_elems = guardado.num_elems;
        a->num_bits = 0;
        a->filas_llenas = guardado.filas_llenas;
        EXPECT_THAT(prueba_informes([&] { arr_AnyadirLong(a, 7); }), IsEmpty());
        EXPECT_EQ(arr_GetLong(a, 1100), 7);
        arr_Destruir(a);
    }
}

TEST_F(ModoPrueba, AnArrayWithoutRowsMustHaveNoCountAndNoTables)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    a->num_elems = 2;
    EXPECT_THAT(prueba_informes([&] { arr_AnyadirDouble(a, 1.0); }), ElementsAre(Informe("array->num_elems == 0")));
    a->num_elems = 0;
    arr_AnyadirDouble(a, 1.0);
    EXPECT_EQ(arr_GetDouble(a, 0), 1.0);
    arr_Destruir(a);
}

TEST_F(ModoPrueba, AbortingTheReportEndsTheProgramWithCode4)
{
    array_t *a = tres_filas();
    a->acumulado_filas[1]--;
    EXPECT_EXIT(arr_AnyadirLong(a, 1), ::testing::ExitedWithCode(4),
                "array->acumulado_filas\\[i\\] == array->acumulado_filas\\[i - 1\\]");
    a->acumulado_filas[1]++;
    arr_Destruir(a);
}

TEST_F(ModoPrueba, AComparatorThatContradictsItselfIsReportedAndTheSortEnds)
{
    // "a <= b" taken as "a < b": on equal values and one smaller last one
    // the split would leave its right part empty.  The check reports it, the
    // sort goes on inside the range and keeps the values.
    array_t *a = arr_Crear(1000, elem_DOUBLE, 0);
    arr_RellenarDouble(a, 5.0);
    arr_SetDouble(a, 999, 1.0);
    std::vector<std::string> t = prueba_informes(
        [&] { arr_OrdenarDouble(a, [](double x, double y) { return x <= y ? -1 : 1; }); }, 200);
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("arr_EsAnteriorIgualPosicion(&izq, &(trozo->der))"));
    double suma = 0;
    for (uint32_t i = 0; i < 1000; i++)
        suma += arr_GetDouble(a, i);
    EXPECT_EQ(suma, 999 * 5.0 + 1.0);
    arr_Destruir(a);
}

}  // namespace
