// Tests of the typed arrays: row layout through growth, splits, moves and
// removals (checked against a plain vector model and the row invariants),
// circular indices, bits, searches and their conditions, walks that change
// their own array, sorting of every sortable type, sorted pointer arrays,
// and the ownership of strings and pointers (leaks show under ASan).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "arrayprv.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkstr.h"

using ::testing::ElementsAre;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Tests compare the whole returned list, so the number, text and order of the reports all count. A
// refused call does not end the test: the code after the report runs on, and the tests check the
// state it leaves.
class Arrays : public PruebaVersion {
protected:
    // The texts of the reports of f, up to 64: a walk reports once an element.
    static std::vector<std::string> informes(const std::function<void()> &f) { return prueba_informes(f, 64); }
};

// Every row invariant, including the zero bytes past each row's length.
::testing::AssertionResult Sano(const array_t *a)
{
    // The mark comes first, because the other fields mean nothing in a record that does not carry
    // it.
    if (a->mascara_debug != MASCARA_DEBUG)
        return ::testing::AssertionFailure() << "mark";
    // An empty array keeps no tables at all, so all four pointers must be null. The early return
    // also keeps the loop and the count check for arrays that have rows.
    if (a->num_filas == 0) {
        if (a->num_elems != 0 || a->buffer || a->long_filas || a->max_long_filas || a->acumulado_filas)
            return ::testing::AssertionFailure() << "no rows but count or tables";
        return ::testing::AssertionSuccess();
    }
    // Start index that the row under check should have: rows of 512 and 1 must start at 0 and 512,
    // and the sum then ends at 513, the element count.
    uint32_t acum = 0;
    for (uint32_t i = 0; i < a->num_filas; i++) {
        // An empty row would have the same start as the row after it, so a lookup by start could
        // not tell the two apart.
        if (a->long_filas[i] == 0)
            return ::testing::AssertionFailure() << "row " << i << " empty";
        // Length may not pass the row's own capacity, and the capacity may not pass the limit for
        // the element type.
        if (a->long_filas[i] > a->max_long_filas[i] || a->max_long_filas[i] > a->long_max_fila_en_elem)
            return ::testing::AssertionFailure() << "row " << i << " length/capacity";
        if (a->acumulado_filas[i] != acum)
            return ::testing::AssertionFailure() << "row " << i << " start " << a->acumulado_filas[i]
                                                 << " expected " << acum;
        // Counted in bytes, so it serves every element size: 100 longs in a row with room for 512
        // leave bytes 400 to 2047 to be zero. A removal that left old bytes behind would be caught
        // here.
        for (size_t b = (size_t)a->long_filas[i] * a->size_elem; b < (size_t)a->max_long_filas[i] * a->size_elem; b++)
            if (a->buffer[i][b] != 0)
                return ::testing::AssertionFailure() << "row " << i << " slot past length not zero";
        acum += a->long_filas[i];
    }
    // For bits both sides count bytes, since num_elems holds the bytes and not the bits.
    if (acum != a->num_elems)
        return ::testing::AssertionFailure() << "count " << a->num_elems << " rows hold " << acum;
    return ::testing::AssertionSuccess();
}

// Reads the table itself, not the public functions, so that a test can pin the exact layout. With
// no rows the range is empty and so is the result.
std::vector<uint32_t> longitudes(const array_t *a)
{
    return std::vector<uint32_t>(a->long_filas, a->long_filas + a->num_filas);
}

// Goes through arr_GetLong for each index, so comparing the result also tests the lookup from
// index to row and place. Only for arrays of elem_LONG, as another type would be reported.
std::vector<int32_t> valores(const array_t *a)
{
    std::vector<int32_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        v.push_back(arr_GetLong(a, i));
    return v;
}

// Fills by appending, so rows get their capacity by growth and can have spare room, unlike those
// of arr_Crear with a count. The caller must destroy the result.
array_t *longs(const std::vector<int32_t> &v, uint32_t tipo_array = 0)
{
    array_t *a = arr_Crear(0, elem_LONG, tipo_array);
    for (int32_t x : v)
        arr_AnyadirLong(a, x);
    return a;
}

// The new element goes before the one at i, and i equal to the count appends. The array takes the
// value through its address, so a local is enough.
void inserta(array_t *a, uint32_t i, int32_t v)
{
    arr_InsertarTipo(a, i, &v, elem_LONG);
}

// Each value equals its index, so an element that ends up in the wrong place shows where it came
// from. n must not be negative.
std::vector<int32_t> secuencia(int32_t n)
{
    std::vector<int32_t> v(n);
    for (int32_t i = 0; i < n; i++)
        v[i] = i;
    return v;
}

/* ---------------- creation and row layout ---------------- */

TEST_F(Arrays, CreationLaysOutFullRowsAndAnExactLastOne)
{
    // num is what the caller asks for, which for elem_BIT means bits, while filas gives the
    // expected row lengths in stored elements, which for bits are bytes.
    struct Caso {
        uint32_t num, tipo, size, por_fila;
        std::vector<uint32_t> filas;
    };
    // The row limits equal 2048 bytes divided by the element size, rounded down: 24-byte points
    // give 85 to a row, so 100 of them make rows of 85 and 15. Ten bits need two bytes, hence one
    // row of 2.
    const Caso casos[] = {
        { 0, elem_PUNTERO, 8, 256, {} },
        { 513, elem_LONG, 4, 512, { 512, 1 } },
        { 1000, elem_DOUBLE, 8, 256, { 256, 256, 256, 232 } },
        { 10, elem_BIT, 1, 2048, { 2 } },
        { 300, elem_PUNTERO, 8, 256, { 256, 44 } },
        { 100, elem_PUNTO2DX, 24, 85, { 85, 15 } },
        { 65, elem_PUNTO3DX, 32, 64, { 64, 1 } },
        { 86, elem_PUNTO3D, 24, 85, { 85, 1 } },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        array_t *a = arr_Crear(c.num, c.tipo, 0);
        EXPECT_EQ(a->size_elem, c.size);
        EXPECT_EQ(a->long_max_fila_en_elem, c.por_fila);
        EXPECT_EQ(longitudes(a), c.filas);
        // Created rows have a capacity equal to their length, even the last one; spare room comes
        // only with later growth.
        EXPECT_EQ(std::vector<uint32_t>(a->max_long_filas, a->max_long_filas + a->num_filas), c.filas);
        // For bits this gives the 10 that were asked for, not the 2 bytes in the row.
        EXPECT_EQ(arr_GetNumElementos(a), c.num);
        EXPECT_TRUE(Sano(a));
        arr_Destruir(a);
    }
}

TEST_F(Arrays, AppendingGrowsTheRowThenStartsANewOne)
{
    // One-byte elements make a full row 2048 long, so 2049 appends fill the first row and put a
    // single element in the second.
    array_t *a = arr_Crear(0, elem_CHAR, 0);
    std::vector<uint32_t> capacidades;
    for (int i = 0; i < 2049; i++) {
        arr_AnyadirChar(a, (char)('a' + i % 26));
        // Notes a capacity only when it changes and only while there is one row, so the list holds
        // the growth steps of row 0.
        if (a->num_filas == 1 && (capacidades.empty() || capacidades.back() != a->max_long_filas[0]))
            capacidades.push_back(a->max_long_filas[0]);
    }
    ASSERT_GE(capacidades.size(), 5u);
    // Each step fits old capacity + 1 + a fifth of it rounded down + 10: from 24 that is 24 + 1 +
    // 4 + 10 = 39, and from 39 it is 39 + 1 + 7 + 10 = 57.
    EXPECT_THAT(std::vector<uint32_t>(capacidades.begin(), capacidades.begin() + 5),
                ElementsAre(11u, 24u, 39u, 57u, 79u));
    // The last growth step stops at the row limit instead of following the formula past it.
    EXPECT_EQ(capacidades.back(), 2048u);
    EXPECT_THAT(longitudes(a), ElementsAre(2048u, 1u));
    EXPECT_EQ(a->max_long_filas[1], 10u);
    // Row 1 holds one element with room for ten, so the tenth of these appends is the eleventh
    // element and forces the growth.
    for (int i = 0; i < 10; i++)
        arr_AnyadirChar(a, 'z');
    EXPECT_EQ(a->max_long_filas[1], 23u);   // a new row grows as any other: 10 + 1 + 2 + 10
    EXPECT_TRUE(Sano(a));
    EXPECT_EQ(arr_GetChar(a, 2048), 'a' + 2048 % 26);

    // The text is one block joined from both rows, 2049 + 10 = 2059 characters long, and the
    // caller must free it with cad_libera. Place 27 holds 'b' because 27 % 26 is 1.
    char *texto = cad_desde_array_char(a);
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(strlen(texto), 2059u);
    EXPECT_EQ(texto[27], 'b');
    cad_libera(texto);
    arr_Destruir(a);
}

TEST_F(Arrays, InsertingIntoAFullRowMovesItsLastElementToRoomInTheNext)
{
    // Gives a full row of 512 and a second row with one element, so there is room next door and
    // the insertion need not split anything.
    array_t *a = arr_Crear(513, elem_LONG, 0);
    for (uint32_t i = 0; i < 513; i++)
        arr_SetLong(a, i, (int32_t)i);
    inserta(a, 0, -1);
    EXPECT_THAT(longitudes(a), ElementsAre(512u, 2u));
    std::vector<int32_t> esperado = secuencia(513);
    esperado.insert(esperado.begin(), -1);
    EXPECT_EQ(valores(a), esperado);
    // Element 511 was the last of row 0. It moves to the front of row 1 and its index rises by
    // one, which keeps the order across the rows.
    EXPECT_EQ(arr_GetLong(a, 512), 511);   // first place of row 1
    EXPECT_TRUE(Sano(a));
    arr_Destruir(a);
}

TEST_F(Arrays, InsertingIntoAFullLastRowSplitsItInHalves)
{
    // indice is the place asked for in the whole array, while fila and pos say in which half of
    // the split row the element must be.
    struct Caso {
        uint32_t indice;
        uint32_t fila, pos;   // where the new element lands
    };
    // The full row is cut into 256 and 256. Index 256 is the border case: the element goes to the
    // end of the old row, not to the front of the new one. From 257 on it goes to the new row, at
    // indice - 256.
    for (Caso c : { Caso{ 0, 0, 0 }, Caso{ 256, 0, 256 }, Caso{ 257, 1, 1 }, Caso{ 511, 1, 255 } }) {
        SCOPED_TRACE(c.indice);
        array_t *a = arr_Crear(512, elem_LONG, 0);
        for (uint32_t i = 0; i < 512; i++)
            arr_SetLong(a, i, (int32_t)i);
        int32_t nuevo = -7;
        arr_InsertarTipo(a, c.indice, &nuevo, elem_LONG);
        // The half that takes the new element has 257, the other keeps 256, and together they make
        // 513.
        uint32_t vieja = c.fila == 0 ? 257u : 256u;
        EXPECT_THAT(longitudes(a), ElementsAre(vieja, 513u - vieja));
        EXPECT_EQ(a->max_long_filas[1], 266u);   // the 256 moved elements + 10
        // Reads the row buffer directly, as arr_GetLong would give the same value whichever row
        // held it.
        EXPECT_EQ(((int32_t *)a->buffer[c.fila])[c.pos], nuevo);
        std::vector<int32_t> esperado = secuencia(512);
        esperado.insert(esperado.begin() + c.indice, nuevo);
        EXPECT_EQ(valores(a), esperado);
        EXPECT_TRUE(Sano(a));
        arr_Destruir(a);
    }
}

TEST_F(Arrays, RemovalDropsEmptiedRowsAndTheLastElementLeavesNoTables)
{
    array_t *a = longs(secuencia(513));
    ASSERT_THAT(longitudes(a), ElementsAre(512u, 1u));
    // This is the only element of row 1, so the row has to go with it; a row of length 0 breaks
    // the invariants.
    arr_BorrarTipo(a, 512, elem_LONG);
    EXPECT_THAT(longitudes(a), ElementsAre(512u));
    arr_BorrarTipo(a, 0, elem_LONG);
    EXPECT_EQ(arr_GetLong(a, 0), 1);
    EXPECT_TRUE(Sano(a));
    // Removes from the middle until nothing is left. With one element the index is 1 / 2 = 0, so
    // it stays valid to the end.
    while (arr_GetNumElementos(a) > 0)
        arr_BorrarTipo(a, arr_GetNumElementos(a) / 2, elem_LONG);
    EXPECT_EQ(a->num_filas, 0u);
    EXPECT_EQ(a->buffer, nullptr);
    EXPECT_EQ(a->long_filas, nullptr);
    EXPECT_EQ(a->max_long_filas, nullptr);
    EXPECT_EQ(a->acumulado_filas, nullptr);
    arr_AnyadirLong(a, 5);   // and the array starts again
    EXPECT_EQ(valores(a), std::vector<int32_t>{ 5 });
    arr_Destruir(a);
}

// Random appends, insertions, removals and sets against a vector: the
// lookups through many partly filled rows (binary search) and every move
// between rows must keep values, order and the row tables right.
TEST_F(Arrays, RandomEditsMatchAVectorModel)
{
    // Both kinds of array run the same mix of edits. The fixed seed makes a failure repeatable,
    // and adding the type gives each kind its own sequence.
    for (uint32_t tipo_array : { 0u, (uint32_t)array_CIRCULAR }) {
        std::mt19937 azar(12345 + tipo_array);
        array_t *a = arr_Crear(0, elem_LONG, tipo_array);
        std::vector<int32_t> modelo;
        int32_t siguiente = 0;
        for (int paso = 0; paso < 12000; paso++) {
            uint32_t n = (uint32_t)modelo.size();
            // Of ten draws three append, four insert, two remove and one sets, so the array gains
            // about one element every two steps. Some 6000 elements at 512 or fewer to a row need
            // more than the ten rows asked for below.
            unsigned op = azar() % 10;
            if (op < 3) {
                arr_AnyadirLong(a, siguiente);
                modelo.push_back(siguiente++);
            } else if (op < 7) {
                // The range includes n itself. An insertion at the count means the end, also in a
                // circular array, where the same index in a read would wrap to element 0.
                uint32_t i = azar() % (n + 1);
                arr_InsertarTipo(a, i, &siguiente, elem_LONG);
                modelo.insert(modelo.begin() + i, siguiente++);
            } else if (op < 9 && n > 0) {
                uint32_t i = azar() % n;
                arr_BorrarTipo(a, i, elem_LONG);
                modelo.erase(modelo.begin() + i);
            } else if (n > 0) {
                uint32_t i = azar() % n;
                arr_SetLong(a, i, -siguiente);
                // The increment gives back the old value, so the model stores the same negative
                // number that was just passed to the array, and siguiente moves on to stay unique.
                modelo[i] = -siguiente++;
            }
            // Comparing reads every element, so it is done at step 0 and then every 997 steps, and
            // once more after the loop.
            if (paso % 997 == 0) {
                ASSERT_TRUE(Sano(a)) << "step " << paso;
                ASSERT_EQ(valores(a), modelo) << "step " << paso;
            }
        }
        EXPECT_GE(a->num_filas, 10u);   // the binary-search path was taken
        ASSERT_TRUE(Sano(a));
        ASSERT_EQ(valores(a), modelo);
        if (tipo_array == array_CIRCULAR) {
            uint32_t n = (uint32_t)modelo.size();
            EXPECT_EQ(arr_GetLong(a, n + 3), modelo[3]);
            // 2 * n + 3 is the largest index a circular array takes without a report, since the
            // limit is pos < num_elems * 2 + 4.
            EXPECT_EQ(arr_GetLong(a, 2 * n + 3), modelo[3]);
        }

        arr_Compactar(a);
        EXPECT_TRUE(Sano(a));
        // Only the last row may stay short after compacting. Writing i + 1 < num_filas avoids the
        // unsigned wrap that num_filas - 1 would have with no rows.
        for (uint32_t i = 0; i + 1 < a->num_filas; i++)
            EXPECT_EQ(a->long_filas[i], 512u) << "row " << i;
        EXPECT_EQ(valores(a), modelo);

        // The compacted array and a copy of it both grow on.
        array_t *copia = arr_Copiar(a);
        // Each array gets the same edits one after the other. If the copy shared rows or tables
        // with its source, the edits of one would show in the other and the final comparison would
        // fail.
        for (array_t *x : { a, copia }) {
            for (int32_t i = 0; i < 5000; i++)
                arr_AnyadirLong(x, i);
            inserta(x, 1, -5);
        }
        EXPECT_TRUE(Sano(a));
        EXPECT_TRUE(Sano(copia));
        EXPECT_EQ(valores(a), valores(copia));
        EXPECT_EQ(arr_GetLong(copia, 1), -5);
        arr_Destruir(copia);
        arr_Destruir(a);
    }
}

TEST_F(Arrays, GrowingCompactsFillsTheLastRowThenAddsRows)
{
    // Created with capacity 100, so its only row has no spare room.
    array_t *a = arr_Crear(100, elem_LONG, 0);
    arr_SetLong(a, 99, 42);
    arr_Ampliar(a, 700);
    // The first row stays at 100 because it has no room beyond that; the 600 new elements go into
    // new rows of 512 and 88.
    EXPECT_THAT(longitudes(a), ElementsAre(100u, 512u, 88u));
    EXPECT_EQ(arr_GetLong(a, 99), 42);
    EXPECT_EQ(arr_GetLong(a, 699), 0);
    EXPECT_TRUE(Sano(a));
    arr_Ampliar(a, 700);   // same size: nothing
    EXPECT_THAT(longitudes(a), ElementsAre(100u, 512u, 88u));
    arr_Destruir(a);

    // A fragmented array is compacted first, and the spare room of its last
    // row is used before new rows.
    a = longs(secuencia(1024));
    inserta(a, 0, -1);   // both rows full: the first one splits
    // The split puts the new row between the old ones, so the untouched full row moves from second
    // to third place.
    ASSERT_THAT(longitudes(a), ElementsAre(257u, 256u, 512u));
    arr_Ampliar(a, 1030);
    // Compacting the 1025 elements gives 512, 512 and 1. Growing to 1030 adds five zeros to that
    // last row, which makes 6.
    EXPECT_THAT(longitudes(a), ElementsAre(512u, 512u, 6u));
    EXPECT_EQ(a->max_long_filas[2], 512u);   // the spare room of the last row was used
    EXPECT_EQ(arr_GetLong(a, 0), -1);
    // The inserted -1 moved every value up by one, so index 1024 holds 1023, and index 1029 is one
    // of the new zeros.
    EXPECT_EQ(arr_GetLong(a, 1024), 1023);
    EXPECT_EQ(arr_GetLong(a, 1029), 0);
    EXPECT_TRUE(Sano(a));
    arr_Destruir(a);
}

TEST_F(Arrays, ReducingThenGrowingGivesZeroElements)
{
    array_t *a = longs(secuencia(1200));
    arr_Reducir(a, 5);
    EXPECT_TRUE(Sano(a));
    EXPECT_EQ(valores(a), secuencia(5));
    // The 1195 places gained again must read as zero, not as the values they held before the
    // reduction.
    arr_Ampliar(a, 1200);
    EXPECT_EQ(arr_GetLong(a, 4), 4);
    for (uint32_t i = 5; i < 1200; i++)
        ASSERT_EQ(arr_GetLong(a, i), 0) << i;
    // Reducing to nothing must leave the same state as removing the last element: no rows.
    arr_Reducir(a, 0);
    EXPECT_EQ(a->num_filas, 0u);
    arr_Destruir(a);

    array_t *c = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(c, "uno");
    arr_AnyadirCADENA(c, "dos");
    arr_AnyadirCADENA(c, "tres");
    arr_Reducir(c, 1);   // the dropped strings are freed
    // Places gained by growing a string array hold null, not an empty string. The getter returns
    // that null and the copying getter returns null as well.
    arr_Ampliar(c, 3);
    EXPECT_STREQ(arr_GetCADENA(c, 0), "uno");
    EXPECT_EQ(arr_GetCADENA(c, 1), nullptr);
    EXPECT_EQ(arr_GetCADENA(c, 2), nullptr);
    EXPECT_EQ(arr_GetCopiaCADENA(c, 2), nullptr);
    arr_Destruir(c);
}

TEST_F(Arrays, AValueTakenFromTheSameArraySurvivesTheMoves)
{
    // The value's address lies in the row that grows or splits.
    array_t *a = longs(secuencia(512));
    // Element 511 is in the half that moves to the new row when the full row splits. The value
    // must be taken before the move, as the address no longer leads to it afterwards.
    arr_InsertarTipo(a, 0, arr_DireccionTipo(a, 511, elem_LONG), elem_LONG);
    EXPECT_EQ(arr_GetLong(a, 0), 511);
    // The insertion at 0 shifted all elements, so index 100 now holds 99. The array has 513
    // elements, which makes 513 the index of the appended one.
    arr_AnyadirTipo(a, arr_DireccionTipo(a, 100, elem_LONG), elem_LONG);
    EXPECT_EQ(arr_GetLong(a, 513), 99);
    arr_Destruir(a);

    a = longs({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });   // row full at capacity 11
    // The row has no free place, so this append has to enlarge it while the value still lies in
    // the old storage.
    arr_AnyadirTipo(a, arr_DireccionTipo(a, 0, elem_LONG), elem_LONG);
    EXPECT_EQ(arr_GetLong(a, 11), 1);
    arr_Destruir(a);
}

/* ---------------- indices, checks, bits ---------------- */

TEST_F(Arrays, CircularIndicesWrapAndOthersAreRefused)
{
    // With five elements index 7 wraps to 2. Index 13 is 2 * 5 + 3, the last one taken silently,
    // and wraps to 3.
    array_t *c = longs({ 10, 11, 12, 13, 14 }, array_CIRCULAR);
    EXPECT_EQ(arr_GetLong(c, 7), 12);
    EXPECT_EQ(arr_GetLong(c, 13), 13);
    EXPECT_THAT(informes([&] { arr_GetLong(c, 13); }), IsEmpty());
    int32_t v = 0;
    EXPECT_THAT(informes([&] { v = arr_GetLong(c, 14); }), ElementsAre(Informe("pos < array->num_elems * 2 + 4")));
    EXPECT_EQ(v, 14);   // after Ignore the index still wraps, inside the array
    // Insertion wraps as reading does: 6 becomes 1.
    inserta(c, 6, 99);   // before element 1
    EXPECT_EQ(valores(c), std::vector<int32_t>({ 10, 99, 11, 12, 13, 14 }));

    array_t *o = longs({ 10, 11, 12, 13, 14 });
    EXPECT_THAT(informes([&] { arr_GetLong(o, 5); }), ElementsAre(Informe("array->tipo_array == array_CIRCULAR")));
    // An ordinary array reports an index past the end but then wraps as well: the write to 5 goes
    // to element 0, as the next check shows.
    EXPECT_THAT(informes([&] { arr_SetLong(o, 5, 1); }), ElementsAre(Informe("array->tipo_array == array_CIRCULAR")));
    EXPECT_EQ(valores(o), std::vector<int32_t>({ 1, 11, 12, 13, 14 }));

    array_t *vacio = arr_Crear(0, elem_LONG, array_CIRCULAR);
    // An empty array has no element to wrap to, so it has a check of its own. v still holds 14
    // from above, so the 0 can only come from this call.
    EXPECT_THAT(informes([&] { v = arr_GetLong(vacio, 0); }), ElementsAre(Informe("array->num_elems > 0")));
    EXPECT_EQ(v, 0);
    EXPECT_THAT(informes([&] { arr_BorrarTipo(vacio, 0, elem_LONG); }), ElementsAre(Informe("array->num_elems > 0")));
    EXPECT_EQ(arr_GetNumElementos(vacio), 0u);
    arr_Destruir(c);
    arr_Destruir(o);
    arr_Destruir(vacio);
}

TEST_F(Arrays, WrongTypeMarkAndNullAreRefusedWithoutTouchingMemory)
{
    // The type is compared before the memory is read: a double taken from this three-byte array
    // would reach past its end.
    array_t *a = arr_Crear(3, elem_CHAR, 0);
    double d = 1;
    // d starts at 1, so the 0.0 checked next must be the value returned by the refused call.
    EXPECT_THAT(informes([&] { d = arr_GetDouble(a, 0); }), ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    EXPECT_EQ(d, 0.0);
    // Unlike an index out of range, a wrong type ends the call after the report: the count stays
    // at 3.
    EXPECT_THAT(informes([&] { arr_AnyadirDouble(a, 2.0); }), ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    EXPECT_EQ(arr_GetNumElementos(a), 3u);
    EXPECT_THAT(informes([&] { arr_RellenarDouble(a, 2.0); }), ElementsAre(Informe("array->tipo_elem == tipo")));

    a->mascara_debug = 0;   // what a freed record shows
    EXPECT_THAT(informes([&] { arr_GetNumElementos(a); }),
                ElementsAre(Informe("array->mascara_debug == MASCARA_DEBUG")));
    EXPECT_THAT(informes([&] { arr_AnyadirChar(a, 'x'); }),
                ElementsAre(Informe("array->mascara_debug == MASCARA_DEBUG")));
    // The mark must be back before any further use, including the arr_Destruir at the end. The
    // count of 3 then shows that the refused append left nothing.
    a->mascara_debug = MASCARA_DEBUG;
    EXPECT_EQ(arr_GetNumElementos(a), 3u);

    // The two functions state the null check in different words, so the expected texts differ.
    EXPECT_THAT(informes([] { arr_GetNumElementos(nullptr); }), ElementsAre(Informe("(array) != NULL")));
    EXPECT_THAT(informes([] { arr_AnyadirChar(nullptr, 'x'); }), ElementsAre(Informe("array")));
    array_t *nada = nullptr;
    // 16 is not accepted as an element type: one report and no array.
    EXPECT_THAT(informes([&] { nada = arr_Crear(3, 16, 0); }), ::testing::SizeIs(1));
    EXPECT_EQ(nada, nullptr);
    arr_Destruir(a);
}

TEST_F(Arrays, BitsArePackedEightToAByte)
{
    array_t *b = arr_Crear(10, elem_BIT, 0);
    // num_elems counts the bytes that hold the bits, while arr_GetNumElementos gives the bits
    // themselves.
    EXPECT_EQ(b->num_elems, 2u);
    EXPECT_EQ(arr_GetNumElementos(b), 10u);
    arr_SetBIT(b, 9, CIERTO);
    // Bit 9 is bit 1 of byte 1, counted from the lowest: 9 / 8 = 1 and 9 % 8 = 1, hence 0x02.
    EXPECT_EQ((unsigned char)b->buffer[0][1], 0x02);
    EXPECT_EQ(arr_GetBIT(b, 9), CIERTO);
    EXPECT_EQ(arr_GetBIT(b, 8), FALSO);
    arr_SetBIT(b, 9, FALSO);
    EXPECT_EQ((unsigned char)b->buffer[0][1], 0x00);
    // Bit 10 would still fit in the second byte, but the limit is the bit count. Bit 16 would need
    // a third byte, and the refused write must not add one.
    EXPECT_THAT(informes([&] { arr_GetBIT(b, 10); }), ElementsAre(Informe("pos < array->num_bits")));
    EXPECT_THAT(informes([&] { arr_SetBIT(b, 16, CIERTO); }), ElementsAre(Informe("pos < array->num_bits")));
    EXPECT_EQ(b->num_elems, 2u);

    arr_RellenarBIT(b, CIERTO);
    EXPECT_EQ((unsigned char)b->buffer[0][1], 0xFF);   // the bits past 10 too
    // 14 bits still fit in two bytes, so nothing is added, and bits 10 to 13 show what the filling
    // left there. Growing bits within a byte therefore does not give zeros.
    arr_Ampliar(b, 14);
    for (uint32_t i = 10; i < 14; i++)
        EXPECT_EQ(arr_GetBIT(b, i), CIERTO) << i;
    // 17 bits need a third byte. The new byte is zero, so bit 16 is off while bit 15 keeps its
    // filled value.
    arr_Ampliar(b, 17);
    EXPECT_EQ(b->num_elems, 3u);
    EXPECT_EQ(arr_GetBIT(b, 16), FALSO);
    EXPECT_EQ(arr_GetBIT(b, 15), CIERTO);
    arr_Reducir(b, 3);
    EXPECT_EQ(arr_GetNumElementos(b), 3u);
    EXPECT_EQ(b->num_elems, 1u);
    arr_Destruir(b);

    array_t *s = arr_Crear(0, elem_BIT, 0);
    // Bits cannot be searched. The call is reported even though the array is empty.
    EXPECT_THAT(informes([&] { int32_t p; arr_BuscarTipo(s, 0, "x", NULL, FALSO, &p, elem_BIT); }), ::testing::SizeIs(1));
    arr_Destruir(s);
}

TEST_F(Arrays, IncrementsStayInsideTheirRange)
{
    array_t *u = arr_Crear(2, elem_U_SHORT, 0);
    // The limit is strict: 65533 + 1 = 65534 is allowed, but the next step would reach 65535 and
    // is reported. An increment therefore cannot reach the largest value, though setting or
    // appending can store it.
    arr_SetUShort(u, 0, 65533);
    arr_IncrementarUShort(u, 0, 1);
    EXPECT_EQ(arr_GetUShort(u, 0), 65534);
    EXPECT_THAT(informes([&] { arr_IncrementarUShort(u, 0, 1); }),
                ElementsAre(Informe("(unsigned long)long_elem < USHRT_MAX")));
    // Element 1 is still 0, so taking one away would give -1. Below, 7 - 7 = 0 is allowed, as zero
    // belongs to the range.
    EXPECT_THAT(informes([&] { arr_IncrementarUShort(u, 1, -1); }), ElementsAre(Informe("long_elem >= 0")));
    arr_SetUShort(u, 1, 7);
    arr_IncrementarUShort(u, 1, -7);
    EXPECT_EQ(arr_GetUShort(u, 1), 0);
    arr_Destruir(u);

    array_t *l = arr_Crear(1, elem_U_LONG, 0);
    // The sum is checked as a double, so a result past the 32-bit range is seen before it could
    // wrap. The limit is strict here too: 4294967294 is reached, 4294967295 is not.
    arr_SetULong(l, 0, 4294967293u);
    arr_IncrementarULong(l, 0, 1);
    EXPECT_EQ(arr_GetULong(l, 0), 4294967294u);
    EXPECT_THAT(informes([&] { arr_IncrementarULong(l, 0, 1); }),
                ElementsAre(Informe("0. <= double_elem && double_elem < (double)ULONG_MAX")));
    arr_SetULong(l, 0, 5);
    arr_IncrementarULong(l, 0, -5);
    EXPECT_EQ(arr_GetULong(l, 0), 0u);
    arr_Destruir(l);
}

/* ---------------- searches and comparisons ---------------- */

BOOL mayor(int elemento, int valor) { return elemento > valor; }
// Open interval: a wanted value of 2.0 accepts elements above 1.9 and below 2.1, so 2.05 matches
// and 1.0 does not.
BOOL cerca(double elemento, double valor) { return elemento > valor - 0.1 && elemento < valor + 0.1; }

// Arguments of the latest call of mismo_x. They are kept outside because the condition gets only
// the coordinates, with no place for data of the caller.
std::vector<double> s_argumentos;
// Compares x alone on purpose: points with different y then count as equal only if the caller's
// function decides, not a built-in comparison.
BOOL mismo_x(double x1, double y1, double x2, double y2)
{
    s_argumentos = { x1, y1, x2, y2 };
    return x1 == x2;
}
// Compares the addresses, not what they point to.
BOOL mismo_dato(void *elemento, void *dato) { return elemento == dato; }

TEST_F(Arrays, SearchesFindTheFirstMatchAndUniqueOnesRefuseASecond)
{
    array_t *u = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t v : { 4, 9, 2, 9, 30 })
        arr_AnyadirUShort(u, v);
    // Starts at a value no search here would give, so the checks show that the search writes it:
    // the place on success, -1 on failure. A null pointer is accepted when only the answer
    // matters.
    int32_t pos = 99;
    EXPECT_EQ(arr_ExisteUShort(u, 9, NULL, &pos), CIERTO);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(arr_ExisteUShort(u, 5, NULL, &pos), FALSO);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(arr_ExisteUShort(u, 4, NULL, NULL), CIERTO);
    EXPECT_EQ(arr_BuscarUShort(u, 9, mayor), 4);   // condition(element, value): 30 > 9
    EXPECT_EQ(arr_BuscarUnicoUShort(u, 30, NULL), 4);
    // The 9 at index 1 has a twin at index 3. The unique search goes on after its first match to
    // find such a second one, reports it, and still returns the first place.
    EXPECT_THAT(informes([&] { pos = arr_BuscarUnicoUShort(u, 9, NULL); }), ElementsAre(Informe("!ya_encontrado")));
    EXPECT_EQ(pos, 1);
    // The search raises the flag that blocks changes and has to lower it after a report too, or
    // later changes to the array would be reported.
    EXPECT_EQ(u->en_bucle, FALSO);

    array_t *d = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(d, 1.0);
    arr_AnyadirDouble(d, 2.05);
    EXPECT_EQ(arr_BuscarDouble(d, 2.0, cerca), 1);
    // Doubles have no default equality, so the condition is required. Without it the call reports,
    // and the place becomes -1 instead of keeping the 1 from before.
    EXPECT_THAT(informes([&] { arr_ExisteDouble(d, 1.0, NULL, &pos); }), ElementsAre(Informe("(condicion) != NULL")));
    EXPECT_EQ(pos, -1);

    array_t *b = arr_Crear(0, elem_BOOL, 0);
    arr_AnyadirBOOL(b, FALSO);
    arr_AnyadirBOOL(b, CIERTO);
    EXPECT_EQ(arr_ExisteBOOL(b, CIERTO, &pos), CIERTO);
    EXPECT_EQ(pos, 1);
    BOOL verdad = CIERTO;
    // For BOOL it is the other way round: the comparison is fixed, and a condition given through
    // the general function is reported.
    EXPECT_THAT(informes([&] { arr_BuscarTipo(b, 0, &verdad, (arr_funcion_t)mayor, FALSO, &pos, elem_BOOL); }),
                ElementsAre(Informe("condicion == NULL")));

    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    int x, y;
    arr_AnyadirPuntero(p, &x);
    arr_AnyadirPuntero(p, &y);
    arr_AnyadirPuntero(p, &x);
    EXPECT_EQ(arr_BuscarEstructura(p, &x, mismo_dato), 0);
    EXPECT_EQ(arr_BuscarEstructuraDesde(p, 1, &x, mismo_dato), 2);
    // A start equal to the count is a valid way to say there is nothing left, which lets a caller
    // go on from the last match + 1. One place further is reported.
    EXPECT_EQ(arr_BuscarEstructuraDesde(p, 3, &x, mismo_dato), -1);   // from the end: nothing
    EXPECT_THAT(informes([&] { arr_BuscarEstructuraDesde(p, 4, &x, mismo_dato); }),
                ElementsAre(Informe("pos_inicial == array->num_elems")));
    EXPECT_EQ(arr_BuscarUnicaEstructura(p, &y, mismo_dato), 1);

    array_t *q = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(q, 1, 2);
    arr_AnyadirPunto2D(q, 3, 4);
    EXPECT_EQ(arr_BuscarPunto2D(q, 3, 9, mismo_x), 1);
    // The search stops at the match, so the last call recorded is that of element (3, 4) against
    // the wanted (3, 9).
    EXPECT_EQ(s_argumentos, std::vector<double>({ 3, 4, 3, 9 }));   // element first
    arr_Destruir(u);
    arr_Destruir(d);
    arr_Destruir(b);
    // The pointers belong to local variables, so the null destructor tells the array to drop them
    // without freeing.
    arr_DestruirPunteros(p, NULL);
    arr_Destruir(q);
}

TEST_F(Arrays, StringSearchesCopeWithAbsentStrings)
{
    array_t *c = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(c, "Viga");
    // The null lies between two strings, so each search that gets past index 0 has to step over
    // it.
    arr_Ampliar(c, 2);   // an absent string at 1
    arr_AnyadirCADENA(c, "pilar");
    arr_AnyadirCADENA(c, "Viga");
    int32_t pos;
    EXPECT_EQ(arr_ExisteCADENA(c, "pilar", &pos), CIERTO);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(arr_ExisteCADENA(c, "PILAR", &pos), FALSO);
    EXPECT_EQ(arr_ExisteCADENAMayOMin(c, "PILAR", &pos), CIERTO);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(arr_ExisteCADENA(c, "Viga", &pos), CIERTO);
    EXPECT_EQ(pos, 0);
    EXPECT_THAT(informes([&] { arr_ExisteUnicaCADENA(c, "Viga", &pos); }), ElementsAre(Informe("!ya_encontrado")));
    EXPECT_EQ(arr_BuscarUnicaCADENA(c, "pilar"), 2);
    EXPECT_EQ(arr_BuscarCADENA(c, "losa"), -1);
    arr_Destruir(c);
}

TEST_F(Arrays, EqualArraysCompareCountAndElements)
{
    struct Caso {
        std::vector<double> a, b;
        double tolerancia;
        BOOL iguales;
    };
    // A count mismatch decides before any tolerance: 10 does not make one element equal to two. In
    // the last case 3 and 3.5 differ by 0.5, more than 0.4, and that single pair is enough.
    const Caso casos[] = {
        { { 1.0 }, { 1.05 }, 0.1, CIERTO },
        { { 1.0 }, { 1.05 }, 0.01, FALSO },
        { { 1.0 }, { 1.0, 1.0 }, 10, FALSO },
        { {}, {}, 0, CIERTO },
        { { 1, 2, 3 }, { 1, 2, 3.5 }, 0.4, FALSO },
    };
    for (const Caso &c : casos) {
        array_t *a = arr_Crear(0, elem_DOUBLE, 0), *b = arr_Crear(0, elem_DOUBLE, 0);
        for (double v : c.a) arr_AnyadirDouble(a, v);
        for (double v : c.b) arr_AnyadirDouble(b, v);
        EXPECT_EQ(arr_SonIgualesDouble(a, b, c.tolerancia), c.iguales);
        arr_Destruir(a);
        arr_Destruir(b);
    }

    // Same values in different row layouts are equal.
    array_t *u = arr_Crear(0, elem_U_SHORT, 0), *w = arr_Crear(1500, elem_U_SHORT, 0);
    // Inserting 1499, 1498 and so on at the front leaves u in rising order, equal to w, but its
    // rows have been split, while those of w are as created.
    for (uint16_t i = 0; i < 1500; i++) {
        arr_InsertarUShort(u, 0, (uint16_t)(1499 - i));
        arr_SetUShort(w, i, i);
    }
    ASSERT_NE(longitudes(u), longitudes(w));
    EXPECT_EQ(arr_SonIgualesUShort(u, w), CIERTO);
    arr_SetUShort(w, 1499, 0);
    EXPECT_EQ(arr_SonIgualesUShort(u, w), FALSO);
    arr_Destruir(u);
    arr_Destruir(w);

    array_t *p = arr_Crear(0, elem_PUNTO2D, 0), *q = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 1, 2);
    arr_AnyadirPunto2D(q, 1, 5);
    // The points differ in y, but the caller's function looks at x only, and its answer is the one
    // that counts.
    EXPECT_EQ(arr_SonIgualesPunto2D(p, q, mismo_x), CIERTO);
    EXPECT_THAT(informes([&] { arr_SonIgualesPunto2D(p, q, NULL); }), ElementsAre(Informe("(compara) != NULL")));
    arr_Destruir(p);
    arr_Destruir(q);
}

/* ---------------- walks ---------------- */

struct Visitas {
    // The walked array itself, handed over through dato so that the callbacks can try to change
    // it.
    array_t *array;
    int vistas = 0;
    BOOL flag_dentro = FALSO;
    uint32_t cuenta_dentro = 0;
};

// Reads the flag and the count during the walk, changes the element in place, and then tries a
// change that the walk forbids.
void duplica_y_anyade(uint16_t *e, void *dato)
{
    Visitas *v = (Visitas *)dato;
    v->vistas++;
    v->flag_dentro = v->array->en_bucle;
    v->cuenta_dentro = arr_GetNumElementos(v->array);   // allowed inside a walk
    *e = (uint16_t)(*e * 2);
    // The append comes last because it can move the row that e points into; e must not be used
    // after it.
    arr_AnyadirUShort(v->array, 1);
}

// A second walk of the same array is reported even though its callback does nothing.
void camina_otra_vez(uint16_t *, void *dato)
{
    Visitas *v = (Visitas *)dato;
    v->vistas++;
    arr_RecorrerUShort(v->array, [](uint16_t *, void *) {}, NULL);
}

// Destroying would free the rows under the walk, so this call must be refused and the array must
// live on.
void destruye_en_bucle(uint16_t *, void *dato)
{
    Visitas *v = (Visitas *)dato;
    v->vistas++;
    arr_Destruir(v->array);
}

TEST_F(Arrays, WalksRefuseChangesOfTheirOwnArrayAndStillEnd)
{
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t v : { 1, 2, 3 })
        arr_AnyadirUShort(a, v);
    Visitas v{ a };
    // One report for each of the three elements. The appends still take place after it, so the
    // array ends with six.
    EXPECT_THAT(informes([&] { arr_RecorrerUShort(a, duplica_y_anyade, &v); }),
                ElementsAre(Informe("array->en_bucle == FALSO"), Informe("array->en_bucle == FALSO"),
                            Informe("array->en_bucle == FALSO")));
    EXPECT_EQ(v.vistas, 3);   // the elements appended meanwhile are not walked
    EXPECT_EQ(v.flag_dentro, CIERTO);
    EXPECT_EQ(a->en_bucle, FALSO);
    EXPECT_EQ(arr_GetNumElementos(a), 6u);
    // 3 doubled: changing an element's value through the pointer is allowed during a walk, unlike
    // changing the array.
    EXPECT_EQ(arr_GetUShort(a, 2), 6);
    EXPECT_TRUE(Sano(a));

    Visitas w{ a };
    EXPECT_THAT(informes([&] { arr_RecorrerUShort(a, camina_otra_vez, &w); }),
                ::testing::Each(Informe("array->en_bucle == FALSO")));
    // The outer walk now covers the three elements appended before and is not cut short by the
    // refused inner ones.
    EXPECT_EQ(w.vistas, 6);
    EXPECT_EQ(a->en_bucle, FALSO);

    Visitas d{ a };
    EXPECT_THAT(informes([&] { arr_RecorrerUShort(a, destruye_en_bucle, &d); }),
                ::testing::Each(Informe("array->en_bucle == FALSO")));
    EXPECT_EQ(d.vistas, 6);
    EXPECT_EQ(arr_GetNumElementos(a), 6u);   // still alive
    arr_Destruir(a);
}

// dato must point to an int64_t; the generic function type hides this from the compiler.
void suma_long(int32_t *e, void *dato) { *(int64_t *)dato += *e; }

TEST_F(Arrays, RangeWalkVisitsBothEnds)
{
    array_t *a = longs(secuencia(513));
    int64_t suma = 0;
    arr_RecorrerRangoTipo(a, 0, 512, (arr_funcion_t)suma_long, &suma, elem_LONG);
    EXPECT_EQ(suma, 512 * 513 / 2);
    suma = 0;
    // Both ends are included and the range crosses from row 0 to row 1 between 511 and 512: 510 +
    // 511 + 512 = 1533.
    arr_RecorrerRangoTipo(a, 510, 512, (arr_funcion_t)suma_long, &suma, elem_LONG);
    EXPECT_EQ(suma, 510 + 511 + 512);
    EXPECT_THAT(informes([&] { arr_RecorrerRangoTipo(a, 5, 4, (arr_funcion_t)suma_long, &suma, elem_LONG); }),
                ElementsAre(Informe("arr_EsAnteriorIgualPosicion(&inic, &fin)")));

    // Stepping over the boundary between the two rows, both ways.
    posicion_array_t p;
    ASSERT_TRUE(arr_Posicion(a, 511, &p));
    // After the last place of row 0 comes place 0 of row 1, not place 512 of row 0, which would be
    // outside the row.
    arr_SiguientePosicion(a, &p);
    EXPECT_EQ(p.fila, 1u);
    EXPECT_EQ(p.pos, 0u);
    EXPECT_EQ(*(int32_t *)arr_DireccionPosicion(a, &p, elem_LONG), 512);
    arr_AnteriorPosicion(a, &p);
    EXPECT_EQ(p.fila, 0u);
    EXPECT_EQ(p.pos, 511u);
    // The row decides before the place: (0, 511) is before (1, 0) although 511 is greater than 0.
    posicion_array_t q = { 1, 0 };
    EXPECT_TRUE(arr_EsAnteriorPosicion(&p, &q));
    EXPECT_FALSE(arr_EsAnteriorPosicion(&q, &q));
    EXPECT_TRUE(arr_EsAnteriorIgualPosicion(&q, &q));
    // Row 1 holds a single element, so place 1 is already past its length.
    EXPECT_THAT(informes([&] { q.pos = 1; arr_DireccionPosicion(a, &q, elem_LONG); }),
                ElementsAre(Informe("posi->pos < array->long_filas[posi->fila]")));
    arr_Destruir(a);
}

TEST_F(Arrays, SelfConcatenationDoublesAndStringsReportTheWalk)
{
    array_t *d = arr_Crear(0, elem_DOUBLE, 0);
    for (int i = 0; i < 300; i++)
        arr_AnyadirDouble(d, i);
    // Source and destination are one array, so the number to copy must be fixed before the first
    // append; otherwise the end would move away with each one. 300 becomes 600 and index 599
    // repeats 299.
    EXPECT_THAT(informes([&] { arr_Concatenar(d, d); }), IsEmpty());
    EXPECT_EQ(arr_GetNumElementos(d), 600u);
    EXPECT_EQ(arr_GetDouble(d, 599), 299.0);
    EXPECT_TRUE(Sano(d));

    array_t *c = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(c, "a");
    arr_AnyadirCADENA(c, "b");
    // Strings are appended one by one during a walk of the source, which here is also the
    // destination, so each of the two appends is reported and then carried out.
    EXPECT_THAT(informes([&] { arr_Concatenar(c, c); }),
                ElementsAre(Informe("array->en_bucle == FALSO"), Informe("array->en_bucle == FALSO")));
    EXPECT_EQ(arr_GetNumElementos(c), 4u);
    EXPECT_STREQ(arr_GetCADENA(c, 3), "b");
    EXPECT_NE(arr_GetCADENA(c, 3), arr_GetCADENA(c, 1));   // a copy of its own

    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(p, d);
    EXPECT_THAT(informes([&] { arr_AnyadirPunteros(p, p, NULL); }), ElementsAre(Informe("array->en_bucle == FALSO")));
    EXPECT_EQ(arr_GetNumElementos(p), 2u);
    // Pointer arrays are turned away here; arr_AnyadirPunteros joins them and takes the function
    // that copies what they point to, or null to share it.
    EXPECT_THAT(informes([&] { arr_Concatenar(p, p); }), ElementsAre(Informe("org->tipo_elem != elem_PUNTERO")));

    array_t *otro = arr_Crear(0, elem_CADENA, 0);
    EXPECT_THAT(informes([&] { arr_Concatenar(otro, d); }), ElementsAre(Informe("org->tipo_elem == dest->tipo_elem")));
    arr_Concatenar(otro, c);
    EXPECT_EQ(arr_GetNumElementos(otro), 4u);
    arr_Destruir(otro);
    // p holds d twice without owning it. Dropping the pointers leaves d alive for its own
    // arr_Destruir below.
    arr_DestruirPunteros(p, NULL);
    arr_Destruir(c);
    arr_Destruir(d);
}

/* ---------------- sorting ---------------- */

int descendente(uint16_t a, uint16_t b) { return (int)b - (int)a; }
// Returns a sign instead of a difference, since a difference such as 0.5 would become 0 when
// turned into an int.
int por_y(double, double y1, double, double y2) { return y1 < y2 ? -1 : (y1 > y2 ? 1 : 0); }
int por_x_dx(double x1, double, void *, double x2, double, void *) { return x1 < x2 ? -1 : (x1 > x2 ? 1 : 0); }
int por_valor(void *a, void *b) { return *(int *)a - *(int *)b; }
// Says both that a is before b and that b is before a, so no order can satisfy it.
int siempre_menor(double, double) { return -1; }

TEST_F(Arrays, DoublesSortLikeTheStandardSortInEveryLayout)
{
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> dist(-1e6, 1e6);
    // Covers no element, a single one, exactly one full row (256), and several rows.
    for (uint32_t n : { 0u, 1u, 2u, 17u, 256u, 1000u, 50000u }) {
        SCOPED_TRACE(n);
        std::vector<double> modelo;
        array_t *a = arr_Crear(0, elem_DOUBLE, 0);
        for (uint32_t i = 0; i < n; i++) {
            double v = dist(azar);
            // Every third value goes to the front, which splits full rows and leaves them partly
            // filled. The model just appends, since both sides are sorted before they are
            // compared.
            uint32_t pos = (i % 3 == 0) ? 0 : arr_GetNumElementos(a);   // fragmented rows
            arr_InsertarDouble(a, pos, v);
            modelo.push_back(v);
        }
        arr_OrdenarDouble(a, NULL);
        std::sort(modelo.begin(), modelo.end());
        ASSERT_TRUE(Sano(a));
        // Sorting also joins the rows again, so every one but the last must be full.
        for (uint32_t i = 0; i + 1 < a->num_filas; i++)
            EXPECT_EQ(a->long_filas[i], 256u);   // compacted
        std::vector<double> ordenado;
        for (uint32_t i = 0; i < n; i++)
            ordenado.push_back(arr_GetDouble(a, i));
        EXPECT_EQ(ordenado, modelo);
        arr_Destruir(a);
    }

    array_t *iguales = arr_Crear(600, elem_DOUBLE, 0);
    arr_RellenarDouble(iguales, 3.5);
    arr_OrdenarDouble(iguales, NULL);
    EXPECT_THAT(longitudes(iguales), ElementsAre(256u, 256u, 88u));
    for (uint32_t i = 0; i < 600; i++)
        ASSERT_EQ(arr_GetDouble(iguales, i), 3.5);
    arr_Destruir(iguales);

    // Sorted and reversed input of some size, and a comparator that makes
    // no sense: the sort ends and keeps the same values.
    array_t *grande = arr_Crear(200000, elem_DOUBLE, 0);
    // Falls from 200000 to 1, so the first sort gets reversed input and the second gets input
    // already in order.
    for (uint32_t i = 0; i < 200000; i++)
        arr_SetDouble(grande, i, 200000.0 - i);
    arr_OrdenarDouble(grande, NULL);
    EXPECT_EQ(arr_GetDouble(grande, 0), 1.0);
    arr_OrdenarDouble(grande, NULL);
    EXPECT_EQ(arr_GetDouble(grande, 199999), 200000.0);
    arr_OrdenarDouble(grande, siempre_menor);
    double suma = 0;
    for (uint32_t i = 0; i < 200000; i++)
        suma += arr_GetDouble(grande, i);
    // The sum shows that no value was lost or repeated. These whole numbers are added exactly in a
    // double, so the order the sort left does not change the result.
    EXPECT_EQ(suma, 200000.0 * 200001.0 / 2);
    arr_Destruir(grande);
}

TEST_F(Arrays, ASortWithoutItsWorkBufferReportsItAndStillSorts)
{
    // Doubles in fragmented rows, strings by the default order and by the
    // caller's, points by their y: each sort finds no memory for its work
    // buffer, the exhaustion is reported and the array comes out sorted.
    std::mt19937 azar(3);
    std::uniform_real_distribution<double> dist(-1e3, 1e3);
    array_t *d = arr_Crear(0, elem_DOUBLE, 0);
    std::vector<double> modelo;
    for (uint32_t i = 0; i < 1000; i++) {
        double v = dist(azar);
        arr_InsertarDouble(d, (i % 3 == 0) ? 0 : arr_GetNumElementos(d), v);
        modelo.push_back(v);
    }
    // With this one there are 1001 doubles of 8 bytes, the 8008 bytes named in the report expected
    // below.
    modelo.push_back(modelo[10]);   // a repeated value
    arr_AnyadirDouble(d, modelo[10]);
    std::vector<std::string> t = informes([&] {
        // Has to come right before the sort it is meant for; the two later sorts of this test each
        // call it again.
        arr_PruebaSinMemoriaOrden();
        arr_OrdenarDouble(d, NULL);
    });
    EXPECT_THAT(t, Contains(HasSubstr("malloc(8008)")));
    std::sort(modelo.begin(), modelo.end());
    std::vector<double> ordenado;
    for (uint32_t i = 0; i < arr_GetNumElementos(d); i++)
        ordenado.push_back(arr_GetDouble(d, i));
    EXPECT_EQ(ordenado, modelo);
    ASSERT_TRUE(Sano(d));
    arr_Destruir(d);

    array_t *c = arr_Crear(0, elem_CADENA, 0);
    std::vector<std::string> cadenas;
    for (uint32_t i = 0; i < 700; i++) {
        // 7919 and 1000 share no factor, so the 700 numbers are all different and the order has no
        // ties.
        std::string s = "c" + std::to_string((i * 7919) % 1000);
        arr_AnyadirCADENA(c, s.c_str());
        cadenas.push_back(s);
    }
    EXPECT_FALSE(informes([&] {
                     arr_PruebaSinMemoriaOrden();
                     // No string is absent here, so strcmp can be called without a null check. The
                     // minus sign gives falling order, as std::greater does in the model.
                     arr_OrdenarCADENA(c, [](const char *a, const char *b) { return -strcmp(a, b); });
                 }).empty());
    std::sort(cadenas.begin(), cadenas.end(), std::greater<std::string>());
    for (uint32_t i = 0; i < 700; i++)
        ASSERT_EQ(arr_GetCADENA(c, i), cadenas[i]) << i;
    arr_Destruir(c);

    array_t *q = arr_Crear(0, elem_PUNTO2D, 0);
    // 37 and 300 share no factor, so y takes each value from 0 to 299 once, and after sorting the
    // y at place i must be i.
    for (uint32_t i = 0; i < 300; i++)
        arr_AnyadirPunto2D(q, i, (double)((i * 37) % 300));
    EXPECT_FALSE(informes([&] {
                     arr_PruebaSinMemoriaOrden();
                     arr_OrdenarPunto2D(q, [](double, double y1, double, double y2) {
                         return y1 < y2 ? -1 : (y1 > y2 ? 1 : 0);
                     });
                 }).empty());
    for (uint32_t i = 0; i < 300; i++) {
        double x, y;
        arr_GetPunto2D(q, i, &x, &y);
        ASSERT_EQ(y, (double)i);
        // Works y out again from x, so a point whose x stayed behind while its y moved would be
        // found.
        ASSERT_EQ(((uint32_t)x * 37) % 300, i);   // each point kept whole
    }
    arr_Destruir(q);
}

TEST_F(Arrays, EverySortableTypeSortsByItsComparator)
{
    array_t *u = arr_Crear(0, elem_U_SHORT, 0);
    // 65535 must come out last: read as a signed short it would be -1 and come first.
    for (uint16_t v : { 5, 65535, 0, 7, 5 })
        arr_AnyadirUShort(u, v);
    arr_OrdenarUShort(u, NULL);
    std::vector<uint16_t> r;
    for (uint32_t i = 0; i < 5; i++) r.push_back(arr_GetUShort(u, i));
    EXPECT_THAT(r, ElementsAre(0, 5, 5, 7, 65535));
    arr_OrdenarUShort(u, descendente);
    r.clear();
    for (uint32_t i = 0; i < 5; i++) r.push_back(arr_GetUShort(u, i));
    EXPECT_THAT(r, ElementsAre(65535, 7, 5, 5, 0));
    arr_Destruir(u);

    int numeros[600];
    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 600; i++) {
        // 7919 and 600 share no factor, so the values are 0 to 599 in mixed order. The sort moves
        // the pointers only and leaves this table as it is.
        numeros[i] = (i * 7919) % 600;
        arr_AnyadirPuntero(p, &numeros[i]);
    }
    arr_OrdenarPuntero(p, por_valor);
    for (int i = 0; i < 600; i++)
        ASSERT_EQ(*(int *)arr_GetPuntero(p, i), i);
    // Pointers have no default order, so a null comparator is reported.
    EXPECT_THAT(informes([&] { arr_OrdenarPuntero(p, NULL); }), ElementsAre(Informe("(func) != NULL")));
    arr_DestruirPunteros(p, NULL);

    array_t *c = arr_Crear(0, elem_CADENA, 0);
    for (const char *s : { "viga", "Losa", "arco", "PILAR" })
        arr_AnyadirCADENA(c, s);
    arr_Ampliar(c, 5);   // an absent string sorts first
    // The default order ignores case: a plain byte comparison would put Losa and PILAR before
    // arco.
    arr_OrdenarCADENA(c, NULL);
    EXPECT_EQ(arr_GetCADENA(c, 0), nullptr);
    EXPECT_STREQ(arr_GetCADENA(c, 1), "arco");
    EXPECT_STREQ(arr_GetCADENA(c, 2), "Losa");
    EXPECT_STREQ(arr_GetCADENA(c, 3), "PILAR");
    EXPECT_STREQ(arr_GetCADENA(c, 4), "viga");
    // The comparator can be given the null element, so it counts it as length 0. The other three
    // words all have four letters and tie, so only the first place is checked.
    arr_OrdenarCADENA(c, [](const char *a, const char *b) {
        return (int)(b ? strlen(b) : 0) - (int)(a ? strlen(a) : 0);
    });
    EXPECT_STREQ(arr_GetCADENA(c, 0), "PILAR");
    arr_Destruir(c);

    array_t *q = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i < 300; i++)
        arr_AnyadirPunto2D(q, i, (i * 37) % 300);
    arr_OrdenarPunto2D(q, por_y);
    double x, y;
    for (int i = 0; i < 300; i++) {
        arr_GetPunto2D(q, i, &x, &y);
        ASSERT_EQ(y, i);
        ASSERT_EQ(((int)x * 37) % 300, i);   // the coordinates travel together
    }
    arr_Destruir(q);

    array_t *dx = arr_Crear(0, elem_PUNTO2DX, 0);
    // The data pointer is chosen from the same number as x, so after sorting x == i and
    // &numeros[i] must be found together.
    for (int i = 0; i < 200; i++)
        arr_AnyadirPunto2DX(dx, (i * 53) % 200, 0, &numeros[(i * 53) % 200]);
    arr_OrdenarPunto2DX(dx, por_x_dx);
    void *datos;
    for (int i = 0; i < 200; i++) {
        arr_GetPunto2DX(dx, i, &x, &y, &datos);
        ASSERT_EQ(x, i);
        ASSERT_EQ(datos, &numeros[i]);
    }
    arr_DestruirPunto2DX(dx, NULL);

    // the column step's order of combined forces: larger z, then larger x,
    // then larger y first; all three coordinates travel together
    array_t *t = arr_Crear(0, elem_PUNTO3D, 0);
    const double puntos[][3] = {{1, 5, 2}, {3, 0, 2}, {3, 1, 2}, {9, 9, -1}, {0, 0, 7}};
    for (const auto &pt : puntos) arr_AnyadirPunto3D(t, pt[0], pt[1], pt[2]);
    // Traced on the data: (0, 0, 7) has the largest z; among the three with z = 2, x = 3 goes
    // before x = 1, and (3, 1) before (3, 0) by y; z = -1 ends the list.
    arr_OrdenarPunto3D(t, [](double x1, double y1, double z1, double x2, double y2, double z2) {
        if (z1 != z2) return z1 > z2 ? -1 : 1;
        if (x1 != x2) return x1 > x2 ? -1 : 1;
        if (y1 != y2) return y1 > y2 ? -1 : 1;
        return 0;
    });
    const double orden[][3] = {{0, 0, 7}, {3, 1, 2}, {3, 0, 2}, {1, 5, 2}, {9, 9, -1}};
    for (int i = 0; i < 5; i++) {
        double z;
        arr_GetPunto3D(t, i, &x, &y, &z);
        EXPECT_EQ(x, orden[i][0]) << i;
        EXPECT_EQ(y, orden[i][1]) << i;
        EXPECT_EQ(z, orden[i][2]) << i;
    }
    arr_Destruir(t);
}

// Kept outside the comparator because a comparator of doubles gets just the two values.
array_t *s_interior;
// Runs a whole sort, with the opposite order, inside each comparison of the outer one. If the sort
// kept its comparator in shared state without restoring it, the outer sort would go on with the
// inner one.
int compara_ordenando_otro(double a, double b)
{
    arr_OrdenarDouble(s_interior, [](double x, double y) { return x < y ? 1 : (x > y ? -1 : 0); });
    return a < b ? -1 : (a > b ? 1 : 0);
}

TEST_F(Arrays, AComparatorThatSortsAnotherArrayKeepsItsOwnOrder)
{
    s_interior = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(s_interior, 1);
    arr_AnyadirDouble(s_interior, 2);
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (int i = 0; i < 40; i++)
        arr_AnyadirDouble(a, (i * 17) % 40);
    arr_OrdenarDouble(a, compara_ordenando_otro);
    for (int i = 0; i < 40; i++)
        ASSERT_EQ(arr_GetDouble(a, i), i);
    EXPECT_EQ(arr_GetDouble(s_interior, 0), 2.0);   // descending, as its own comparator says
    arr_Destruir(a);
    arr_Destruir(s_interior);
}

/* ---------------- sorted pointer arrays ---------------- */

int por_entero(void *a, void *b) { return *(int *)a - *(int *)b; }

TEST_F(Arrays, SortedSearchGivesTheEqualOrTheFirstGreaterPlace)
{
    int diez = 10, veinte = 20, treinta = 30;
    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(p, &diez);
    arr_AnyadirPuntero(p, &veinte);
    arr_AnyadirPuntero(p, &treinta);
    // pos is where the value is, or where it would have to be inserted to keep the order.
    struct Caso {
        int dato;
        uint32_t pos;
        BOOL encontrado;
    };
    // 25 gives 2, the place of 30, and 40 gives 3, the element count, so the result can be used
    // directly as an insertion index.
    for (Caso c : { Caso{ 5, 0, FALSO }, Caso{ 10, 0, CIERTO }, Caso{ 20, 1, CIERTO }, Caso{ 25, 2, FALSO },
                    Caso{ 30, 2, CIERTO }, Caso{ 40, 3, FALSO } }) {
        // Starts at a value no case expects, so the check shows that the search writes it.
        BOOL encontrado = 7;
        EXPECT_EQ(arr_BuscarOrdenadoPuntero(p, por_entero, &c.dato, &encontrado), c.pos) << c.dato;
        EXPECT_EQ(encontrado, c.encontrado) << c.dato;
    }
    EXPECT_EQ(p->en_bucle, FALSO);
    arr_DestruirPunteros(p, NULL);

    // Includes repeated and negative values; equal ones are all kept.
    std::vector<int> datos = { 50, 3, 3, 99, -4, 50, 0, 12, 3 };
    array_t *o = arr_Crear(0, elem_PUNTERO, 0);
    // The loop variable is a reference, so the addresses stored are those inside datos, which must
    // not grow or move while o is in use.
    for (int &d : datos)
        arr_InsertarOrdenadoPuntero(o, por_entero, &d);
    // The values are read out before datos is sorted: o points into datos, so sorting first would
    // change what its pointers lead to and hide a wrong order.
    std::vector<int> leidos;
    for (uint32_t i = 0; i < arr_GetNumElementos(o); i++)
        leidos.push_back(*(int *)arr_GetPuntero(o, i));
    std::sort(datos.begin(), datos.end());
    EXPECT_EQ(leidos, datos);
    arr_DestruirPunteros(o, NULL);

    array_t *vacio = arr_Crear(0, elem_PUNTERO, 0);
    // Starts as found, so the FALSO below must come from the search. In an empty array the
    // insertion place is 0.
    BOOL encontrado = CIERTO;
    EXPECT_EQ(arr_BuscarOrdenadoPuntero(vacio, por_entero, &diez, &encontrado), 0u);
    EXPECT_EQ(encontrado, FALSO);
    arr_DestruirPunteros(vacio, NULL);
}

/* ---------------- ownership ---------------- */

TEST_F(Arrays, StringsAreCopiesOwnedByTheArray)
{
    array_t *c = arr_Crear(0, elem_CADENA, 0);
    char texto[] = "muro";
    arr_AnyadirCADENA(c, texto);
    // Changing the caller's buffer must not reach the string in the array.
    texto[0] = 'p';
    EXPECT_STREQ(arr_GetCADENA(c, 0), "muro");
    arr_InsertarCADENA(c, 0, "zapata");
    arr_SetCADENA(c, 1, "forjado");             // the old string is freed
    // The new value is the very string being replaced, so it has to be copied before the old one
    // is freed.
    arr_SetCADENA(c, 1, arr_GetCADENA(c, 1));   // replaced by a copy of itself
    EXPECT_STREQ(arr_GetCADENA(c, 1), "forjado");
    char *copia = arr_GetCopiaCADENA(c, 0);
    EXPECT_STREQ(copia, "zapata");
    EXPECT_NE(copia, arr_GetCADENA(c, 0));
    cad_libera(copia);

    // The report does not stop the append: the count rises to 3 and the new element is null.
    EXPECT_THAT(informes([&] { arr_AnyadirCADENA(c, NULL); }), ElementsAre(Informe("item")));
    EXPECT_EQ(arr_GetNumElementos(c), 3u);
    EXPECT_EQ(arr_GetCADENA(c, 2), nullptr);   // stored absent after Ignore
    EXPECT_THAT(informes([&] { arr_BorrarCADENA(c, 2); }), IsEmpty());   // an absent string goes quietly
    EXPECT_EQ(arr_GetNumElementos(c), 2u);

    // The copy gets strings of its own, so the change to c does not show in d, and it repeats the
    // rows with their capacities instead of compacting them.
    array_t *d = arr_Copiar(c);
    arr_SetCADENA(c, 0, "otra");
    EXPECT_STREQ(arr_GetCADENA(d, 0), "zapata");
    EXPECT_EQ(d->num_filas, c->num_filas);
    EXPECT_EQ(d->max_long_filas[0], c->max_long_filas[0]);
    arr_BorrarCADENA(c, 0);
    EXPECT_STREQ(arr_GetCADENA(c, 0), "forjado");
    // Only the read of a double is reported; the append before it is accepted and accounts for the
    // third element.
    EXPECT_THAT(informes([&] { arr_AnyadirCADENA(d, "x"); arr_GetDouble(d, 0); }),
                ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    EXPECT_EQ(arr_GetNumElementos(d), 3u);
    arr_Destruir(c);
    arr_Destruir(d);
}

// Counts the calls of destruye_entero; each part of a test sets it to 0 before it counts.
int s_destruidos;
// Only for pointers that came from new int, and once for each of them.
void destruye_entero(void *p)
{
    s_destruidos++;
    delete (int *)p;
}
// The added 100 tells a copy from its original: 299 becomes 399.
void *copia_entero(void *p) { return new int(*(int *)p + 100); }

TEST_F(Arrays, CallersPointersAreFreedOnlyThroughTheirDestructors)
{
    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 300; i++)
        arr_AnyadirPuntero(p, new int(i));

    array_t *q = arr_CopiarPunteros(p, copia_entero);
    EXPECT_EQ(arr_GetNumElementos(q), 300u);
    EXPECT_EQ(*(int *)arr_GetPuntero(q, 299), 399);
    // Without a copy function the new array holds the same addresses as p, so two arrays point to
    // one set of integers and only one of them may free it.
    array_t *mismos = arr_CopiarPunteros(p, NULL);
    EXPECT_EQ(arr_GetPuntero(mismos, 7), arr_GetPuntero(p, 7));
    arr_AnyadirPunteros(mismos, q, NULL);
    EXPECT_EQ(arr_GetNumElementos(mismos), 600u);
    EXPECT_EQ(arr_GetPuntero(mismos, 300), arr_GetPuntero(q, 0));
    arr_DestruirSiExiste(mismos);   // the array only
    arr_DestruirSiExiste(arr_nulo());

    array_t *dos = arr_Crear(0, elem_PUNTERO, 0);
    // These integers still belong to p, which is why dos is later destroyed with a null
    // destructor.
    arr_AnyadirPuntero(dos, arr_GetPuntero(p, 0));
    arr_AnyadirPuntero(dos, NULL);
    arr_AnyadirPuntero(dos, arr_GetPuntero(p, 1));
    std::vector<std::string> textos = informes([&] { arr_Destruir(arr_Copiar(dos)); });
    EXPECT_EQ(textos.size(), 4u);   // two pointers copied, the same two dropped
    EXPECT_THAT(textos, ::testing::Each(Informe("ptr == NULL")));
    arr_DestruirPunteros(dos, NULL);

    s_destruidos = 0;
    // Places 100 to 299 are dropped, and each of their 200 integers goes through the destructor.
    arr_ReducirPunteros(q, 100, destruye_entero);
    EXPECT_EQ(s_destruidos, 200);
    EXPECT_EQ(arr_GetNumElementos(q), 100u);
    // Taken before the reduction, since afterwards the array no longer holds the address and the
    // integer could not be freed.
    int *ultimo = (int *)arr_GetPuntero(q, 99);
    EXPECT_THAT(informes([&] { arr_Reducir(q, 99); }), ElementsAre(Informe("ptr == NULL")));
    delete ultimo;   // dropped after Ignore, still the caller's
    s_destruidos = 0;
    arr_DestruirPunteros(q, destruye_entero);
    EXPECT_EQ(s_destruidos, 99);

    s_destruidos = 0;
    // Frees the 300 integers through a plain walk but leaves their old addresses in p. The array
    // must then be destroyed with a null destructor, or each would be freed twice.
    arr_RecorrerPunteros(p, destruye_entero);
    EXPECT_EQ(s_destruidos, 300);
    arr_DestruirPunteros(p, NULL);

    array_t *dx = arr_Crear(0, elem_PUNTO2DX, 0);
    arr_AnyadirPunto2DX(dx, 1, 2, new int(1));
    arr_InsertarPunto2DX(dx, 0, 3, 4, new int(2));
    s_destruidos = 0;
    arr_DestruirPunto2DX(dx, destruye_entero);
    EXPECT_EQ(s_destruidos, 2);

    array_t *x = arr_Crear(0, elem_PUNTERO, 0);
    int local;
    arr_AnyadirPuntero(x, &local);
    // The pointer leads to a local variable, so it must be reported and left alone, not freed.
    EXPECT_THAT(informes([&] { arr_Destruir(x); }), ElementsAre(Informe("ptr == NULL")));
}

}  // namespace

namespace {

// The members of the typed families the composition uses: appending a
// short, removing a long, filling bytes, and freeing an array of pointer
// arrays with each inner element's destructor once.
TEST(ArraysDeLaComposicion, CortosLargosBytesYArraysDePunteros)
{
    array_t *s = arr_Crear(0, elem_SHORT, 0);
    // The lowest value of a short, which checks that the sign survives being stored and read.
    arr_AnyadirShort(s, -32768);
    arr_AnyadirShort(s, 5);
    ASSERT_EQ(arr_GetNumElementos(s), 2u);
    EXPECT_EQ(arr_GetShort(s, 0), -32768);
    EXPECT_EQ(arr_GetShort(s, 1), 5);
    arr_Destruir(s);

    array_t *l = arr_Crear(0, elem_LONG, 0);
    for (int32_t v : {10, -20, 30}) arr_AnyadirLong(l, v);
    // Removing the middle element closes the gap, so 30 moves from index 2 to 1.
    arr_BorrarLong(l, 1);
    ASSERT_EQ(arr_GetNumElementos(l), 2u);
    EXPECT_EQ(arr_GetLong(l, 0), 10);
    EXPECT_EQ(arr_GetLong(l, 1), 30);
    arr_Destruir(l);

    array_t *b = arr_Crear(700, elem_U_CHAR, 0);   // more than one row
    arr_RellenarTipo3(b, 0xA5);
    for (uint32_t i : {0u, 511u, 512u, 699u}) EXPECT_EQ(arr_GetUChar(b, i), 0xA5) << i;
    arr_Destruir(b);

    array_t *fuera = arr_Crear(0, elem_PUNTERO, 0);
    for (int k = 0; k < 3; k++) {
        array_t *dentro = arr_Crear(0, elem_PUNTERO, 0);
        // Inner array k gets k + 1 integers, each allocated on its own, and is then handed to
        // fuera.
        for (int j = 0; j <= k; j++) arr_AnyadirPuntero(dentro, new int(j));
        arr_AnyadirPuntero(fuera, dentro);
    }
    arr_AnyadirPuntero(fuera, NULL);   // skipped
    s_destruidos = 0;
    // One call frees the integers, the inner arrays and the outer one, so no other destruction
    // follows.
    arr_DestruirArraysPunteros(fuera, destruye_entero);
    EXPECT_EQ(s_destruidos, 6);   // 1 + 2 + 3, nothing leaked (the sanitizer build)
}

}   // namespace
