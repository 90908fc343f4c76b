// Tests of pointer arrays seen as 1-based rows: element numbers against the
// array's indices, a NULL row as an empty one, searches, and element
// numbers out of range refused without touching the row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "fila.h"
#include "plat_caja.h"
#include "prueba_datos.h"
#include "prueba_informes.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Makes pointer values out of numbers. They are only compared, so they need not point to anything.
constexpr auto &P = prueba_puntero;

// Reads the array by its own indices, from 0, so that the rows are checked without going through
// the functions under test.
std::vector<void *> Elementos(const array_t *a)
{
    std::vector<void *> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        v.push_back(arr_GetPuntero(a, i));
    return v;
}

class Filas : public PruebaVersion {
protected:
    void SetUp() override
    {
        PruebaVersion::SetUp();
        fila_ = arr_Crear(0, elem_PUNTERO, 0);
    }
    void TearDown() override
    {
        // No function to release elements is given, because they are made-up pointers.
        arr_DestruirPunteros(fila_, nullptr);
        PruebaVersion::TearDown();
    }

    array_t *fila_ = nullptr;
};

constexpr auto &MayorQue = prueba_mayor_que;

TEST_F(Filas, ElementNumbersStartAtOne)
{
    // A null row has no elements, and 0 also means "not found", which cannot clash with an element
    // number.
    EXPECT_EQ(fil_componentes(nullptr), 0);
    EXPECT_EQ(fil_posicion(nullptr, P(1)), 0);
    fil_insertar(fila_, 1, P(20));
    // One past the count is allowed when inserting: the row goes from 20 to 20, 30, and then to
    // 10, 20, 30.
    fil_insertar(fila_, fil_componentes(fila_) + 1, P(30));   // appends
    fil_insertar(fila_, 1, P(10));
    EXPECT_THAT(Elementos(fila_), ElementsAre(P(10), P(20), P(30)));
    EXPECT_EQ(fil_componentes(fila_), 3);
    EXPECT_EQ(fil_componente(fila_, 1), P(10));
    EXPECT_EQ(fil_componente(fila_, 3), P(30));

    EXPECT_EQ(fil_posicion(fila_, P(30)), 3);
    EXPECT_EQ(fil_posicion(fila_, P(99)), 0);
    // Finds the first element greater than the value: 20, at 2. Nothing exceeds 30, hence 0.
    EXPECT_EQ(fil_buscar(fila_, MayorQue, P(10)), 2);
    EXPECT_EQ(fil_buscar(fila_, MayorQue, P(30)), 0);

    // Changing returns the old element; extracting returns the one removed and closes the gap.
    EXPECT_EQ(fil_cambiar(fila_, 2, P(25)), P(20));
    EXPECT_EQ(fil_extraer(fila_, 1), P(10));
    EXPECT_THAT(Elementos(fila_), ElementsAre(P(25), P(30)));
}

TEST_F(Filas, NumbersOutOfRangeAreRefusedAndLeaveTheRow)
{
    arr_AnyadirPuntero(fila_, P(1));
    arr_AnyadirPuntero(fila_, P(2));
    struct Caso {
        const char *nombre;
        std::function<void *()> llamada;
        // An empty text matches any report, so past the end only the presence of a report is
        // checked.
        const char *informe;
    } casos[] = {
        { "element 0", [&] { return fil_componente(fila_, 0); }, ": n > 0\n" },
        { "extracting 0", [&] { return fil_extraer(fila_, 0); }, ": n > 0\n" },
        { "changing 0", [&] { return fil_cambiar(fila_, 0, P(9)); }, ": n > 0\n" },
        { "inserting at 0", [&] { fil_insertar(fila_, 0, P(9)); return nullptr; }, ": n > 0\n" },
        { "extracting past the end", [&] { return fil_extraer(fila_, 3); }, "" },
        { "changing past the end", [&] { return fil_cambiar(fila_, 3, P(9)); }, "" },
        { "searching without a condition", [&] { return P(fil_buscar(fila_, nullptr, P(1))); }, ": func != NULL\n" },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts non-null, so that a null result must come from the call. A search giving 0 also
        // becomes null through P.
        void *r = P(-1);
        std::vector<std::string> t = prueba_informes([&] { r = c.llamada(); }, 8);
        ASSERT_FALSE(t.empty());
        EXPECT_THAT(t[0], HasSubstr(c.informe));
        EXPECT_EQ(r, nullptr);
        EXPECT_THAT(Elementos(fila_), ElementsAre(P(1), P(2)));
    }
}

}  // namespace
