// Tests of the inline typed members and of the reserve of row blocks: the
// getters, setters and appenders of every scalar type read and write the
// same elements as the generic operations, in layouts where an element is
// not in row i / L as well as where it is, and make the same reports; the
// count of leading full rows they trust follows every change of rows; in
// check mode they still run the full check; blocks of freed rows come back
// with zero slots wherever the row invariant asks for them, and a freed row
// stays out of reach under AddressSanitizer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "array.h"
#include "arrayprv.h"
#include "prueba_informes.h"
#include "velkstr.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Rapido : public PruebaVersion {};

std::vector<std::string> informes(const std::function<void()> &f) { return prueba_informes(f, 8); }

// Every row invariant, including the zero bytes past each row's length.
::testing::AssertionResult Sano(const array_t *a)
{
    if (a->num_filas == 0)
        return (a->num_elems == 0 && a->buffer == nullptr) ? ::testing::AssertionSuccess()
                                                            : ::testing::AssertionFailure() << "no rows";
    uint32_t acum = 0;
    for (uint32_t i = 0; i < a->num_filas; i++) {
        if (a->long_filas[i] == 0 || a->long_filas[i] > a->max_long_filas[i]
            || a->max_long_filas[i] > a->long_max_fila_en_elem || a->acumulado_filas[i] != acum)
            return ::testing::AssertionFailure() << "row " << i << " tables";
        for (size_t b = (size_t)a->long_filas[i] * a->size_elem; b < (size_t)a->max_long_filas[i] * a->size_elem; b++)
            if (a->buffer[i][b] != 0)
                return ::testing::AssertionFailure() << "row " << i << " byte " << b << " past the length";
        acum += a->long_filas[i];
    }
    // The leading full rows the inline getters trust without their tables.
    if (a->filas_llenas > a->num_filas)
        return ::testing::AssertionFailure() << "filas_llenas " << a->filas_llenas << " of " << a->num_filas;
    for (uint32_t i = 0; i < a->filas_llenas; i++)
        if (a->long_filas[i] != a->long_max_fila_en_elem || a->acumulado_filas[i] != i * a->long_max_fila_en_elem)
            return ::testing::AssertionFailure() << "row " << i << " counted full but is not";
    return acum == a->num_elems ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "count";
}

/* ---------------- the typed members against a model ---------------- */

template <class T>
struct Miembros {
    const char *nombre;
    uint32_t tipo;
    T (*lee)(const array_t *, uint32_t);
    void (*pon)(array_t *, uint32_t, T);
    void (*anyade)(array_t *, T);   // NULL: the type appends only through the generic form
    T (*valor)(uint32_t k);
};

template <class T>
T generico(const array_t *a, uint32_t i, uint32_t tipo)
{
    T v{};
    const char *e = arr_DireccionTipo(a, i, tipo);
    if (e != nullptr)
        memcpy(&v, e, sizeof v);
    return v;
}

template <class T>
void comprueba_miembros(const Miembros<T> &m)
{
    SCOPED_TRACE(m.nombre);
    const uint32_t L = LONG_MAX_FILA_EN_BYTES / sizeof(T);
    const uint32_t n = 2 * L + 5;
    array_t *a = arr_Crear(0, m.tipo, 0);
    std::vector<T> modelo;
    for (uint32_t k = 0; k < n; k++) {
        T v = m.valor(k);
        if (m.anyade != nullptr)
            m.anyade(a, v);
        else
            arr_AnyadirTipo(a, &v, m.tipo);
        modelo.push_back(v);
    }
    ASSERT_EQ(a->num_filas, 3u);
    // Splitting the full first row leaves it half full: from then on the
    // elements of the later rows are not in row i / L.
    T primero = m.valor(n);
    arr_InsertarTipo(a, 0, &primero, m.tipo);
    modelo.insert(modelo.begin(), primero);
    ASSERT_EQ(a->num_filas, 4u);
    ASSERT_LT(a->long_filas[0], L);

    uint32_t distintos = 0;
    for (uint32_t i = 0; i <= n; i++)
        distintos += m.lee(a, i) != modelo[i];
    EXPECT_EQ(distintos, 0u);
    for (uint32_t i = 0; i <= n; i++) {
        m.pon(a, i, m.valor(3 * i + 1));
        modelo[i] = m.valor(3 * i + 1);
    }
    distintos = 0;
    for (uint32_t i = 0; i <= n; i++)
        distintos += generico<T>(a, i, m.tipo) != modelo[i];
    EXPECT_EQ(distintos, 0u);
    EXPECT_TRUE(Sano(a));

    // The reports of the generic members, with their results after Ignore.
    T r = m.valor(7);
    EXPECT_THAT(informes([&] { r = m.lee(a, n + 1); }), ElementsAre(Informe("array->tipo_array == array_CIRCULAR")));
    EXPECT_EQ(r, modelo[0]);   // the index wraps
    array_t *otro = arr_Crear(1, m.tipo == elem_DOUBLE ? elem_LONG : elem_DOUBLE, 0);
    EXPECT_THAT(informes([&] { r = m.lee(otro, 0); }), ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    EXPECT_EQ(r, T{});
    EXPECT_THAT(informes([&] { m.pon(otro, 0, m.valor(1)); }), ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    if (m.anyade != nullptr) {
        EXPECT_THAT(informes([&] { m.anyade(otro, m.valor(1)); }), ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    }
    EXPECT_EQ(arr_GetNumElementos(otro), 1u);
    EXPECT_THAT(informes([&] { r = m.lee(nullptr, 0); }), ElementsAre(Informe("array")));
    EXPECT_EQ(r, T{});
    arr_Destruir(otro);

    if (m.tipo == elem_PUNTERO)
        arr_DestruirPunteros(a, nullptr);
    else
        arr_Destruir(a);
}

TEST_F(Rapido, TypedMembersReadAndWriteWhatTheGenericOperationsDo)
{
    comprueba_miembros<BOOL>({ "BOOL", elem_BOOL, arr_GetBOOL, arr_SetBOOL, arr_AnyadirBOOL,
                               [](uint32_t k) { return (BOOL)(k % 3 == 0); } });
    comprueba_miembros<BYTE>({ "BYTE", elem_BYTE, arr_GetByte, arr_SetByte, nullptr,
                               [](uint32_t k) { return (BYTE)(k * 7 + 1); } });
    comprueba_miembros<unsigned char>({ "U_CHAR", elem_U_CHAR, arr_GetUChar, arr_SetUChar, nullptr,
                                        [](uint32_t k) { return (unsigned char)(k * 5 + 3); } });
    comprueba_miembros<char>({ "CHAR", elem_CHAR, arr_GetChar, arr_SetChar, arr_AnyadirChar,
                               [](uint32_t k) { return (char)('a' + k % 26); } });
    comprueba_miembros<uint16_t>({ "U_SHORT", elem_U_SHORT, arr_GetUShort, arr_SetUShort, arr_AnyadirUShort,
                                   [](uint32_t k) { return (uint16_t)(k * 31 + 1); } });
    comprueba_miembros<int16_t>({ "SHORT", elem_SHORT, arr_GetShort, arr_SetShort, nullptr,
                                  [](uint32_t k) { return (int16_t)(1u - k * 13u); } });
    comprueba_miembros<uint32_t>({ "U_LONG", elem_U_LONG, arr_GetULong, arr_SetULong, arr_AnyadirULong,
                                   [](uint32_t k) { return k * 2654435761u + 1; } });
    comprueba_miembros<int32_t>({ "LONG", elem_LONG, arr_GetLong, arr_SetLong, arr_AnyadirLong,
                                  [](uint32_t k) { return (int32_t)(1u - k * 1000003u); } });
    comprueba_miembros<double>({ "DOUBLE", elem_DOUBLE, arr_GetDouble, arr_SetDouble, arr_AnyadirDouble,
                                 [](uint32_t k) { return 0.5 + k * 1.25; } });
    comprueba_miembros<void *>({ "PUNTERO", elem_PUNTERO, arr_GetPuntero, arr_SetPuntero, arr_AnyadirPuntero,
                                 [](uint32_t k) { return (void *)(uintptr_t)(16 * k + 8); } });
}

// Every operation that changes rows keeps filas_llenas to rows that are
// full at their proper starts, and raises it again where rows fill up: the
// getters then read what the model holds, before and after each step.
TEST_F(Rapido, TheLeadingFullRowsFollowEveryChangeOfRows)
{
    const uint32_t L = LONG_MAX_FILA_EN_BYTES / sizeof(double);
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    std::vector<double> modelo;
    auto anyade = [&](uint32_t n) {
        for (uint32_t k = 0; k < n; k++) {
            double v = 0.5 * (double)modelo.size() + 1.;
            arr_AnyadirDouble(a, v);
            modelo.push_back(v);
        }
    };
    array_t *copia = nullptr;
    struct Paso {
        const char *que;
        std::function<void()> haz;
        uint32_t llenas;   // filas_llenas expected after the step
    } pasos[] = {
        { "appended", [&] { anyade(5 * L + 3); }, 5 },                      // the last row is not full
        { "filled the last row", [&] { anyade(L - 3); }, 5 },               // counted once the next row starts
        { "a new row started", [&] { anyade(1); }, 6 },
        { "inserted into row 2", [&] {
              arr_InsertarDouble(a, 2 * L + 7, -1.);
              modelo.insert(modelo.begin() + 2 * L + 7, -1.);
          }, 2 },
        { "appended past the split", [&] { anyade(3 * L); }, 2 },
        { "compacted", [&] { arr_Compactar(a); }, (uint32_t)((6 * L + 1 + 1 + 3 * L) / L) },
        { "deleted from row 4", [&] {
              arr_BorrarDouble(a, 4 * L + 1);
              modelo.erase(modelo.begin() + 4 * L + 1);
          }, 4 },
        { "reduced into row 3", [&] {
              arr_Reducir(a, 3 * L + 9);
              modelo.resize(3 * L + 9);
          }, 3 },
        { "grown", [&] {   // row 3 filled where it lies, then three new full rows
              arr_Ampliar(a, 7 * L);
              modelo.resize(7 * L, 0.);
          }, 7 },
        { "deleted from row 0", [&] {
              arr_BorrarDouble(a, 0);
              modelo.erase(modelo.begin());
          }, 0 },
        { "sorted", [&] {
              arr_OrdenarDouble(a, NULL);
              std::sort(modelo.begin(), modelo.end());
          }, (uint32_t)((7 * L - 1) / L) },
        { "copied", [&] { copia = arr_Copiar(a); }, (uint32_t)((7 * L - 1) / L) },
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.que);
        p.haz();
        ASSERT_TRUE(Sano(a));
        EXPECT_EQ(a->filas_llenas, p.llenas);
        ASSERT_EQ(a->num_elems, modelo.size());
        uint32_t distintos = 0;
        for (uint32_t i = 0; i < modelo.size(); i++)
            distintos += arr_GetDouble(a, i) != modelo[i];
        EXPECT_EQ(distintos, 0u);
    }
    ASSERT_NE(copia, nullptr);
    EXPECT_TRUE(Sano(copia));
    EXPECT_EQ(copia->filas_llenas, a->filas_llenas);
    for (uint32_t i = 0; i < modelo.size(); i += 97)
        EXPECT_EQ(arr_GetDouble(copia, i), modelo[i]);
    arr_Destruir(copia);
    arr_Destruir(a);
}

TEST_F(Rapido, StringGetterGivesTheStoredStringInEveryRow)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    std::vector<std::string> modelo;
    for (int k = 0; k < 600; k++) {
        std::string s = "c" + std::to_string(k);
        arr_AnyadirCADENA(a, s.c_str());
        modelo.push_back(s);
    }
    arr_InsertarCADENA(a, 0, "primera");   // splits the first row
    modelo.insert(modelo.begin(), "primera");
    arr_Ampliar(a, 602);                    // an absent string at the end
    for (uint32_t i = 0; i < 601; i++)
        ASSERT_STREQ(arr_GetCADENA(a, i), modelo[i].c_str()) << i;
    EXPECT_EQ(arr_GetCADENA(a, 601), nullptr);
    EXPECT_EQ(arr_GetCADENA(a, 5), ((char **)a->buffer[0])[5]);   // the array's own copy

    const char *r = "x";
    array_t *otro = arr_Crear(1, elem_PUNTERO, 0);
    EXPECT_THAT(informes([&] { r = arr_GetCADENA(otro, 0); }), ElementsAre(Informe("array->tipo_elem == tipo_elem")));
    EXPECT_EQ(r, nullptr);
    arr_DestruirPunteros(otro, nullptr);
    arr_Destruir(a);
}

void pon_dentro(double *e, void *dato)
{
    array_t *a = (array_t *)dato;
    if (e == (double *)a->buffer[0])
        arr_SetDouble(a, 1, 9.5);
}

TEST_F(Rapido, SettingDuringAWalkOfTheSameArrayIsReportedAndDone)
{
    array_t *a = arr_Crear(3, elem_DOUBLE, 0);
    EXPECT_THAT(informes([&] { arr_RecorrerTipo(a, (arr_funcion_t)pon_dentro, a, elem_DOUBLE); }),
                ElementsAre(Informe("array->en_bucle == FALSO")));
    EXPECT_EQ(arr_GetDouble(a, 1), 9.5);
    EXPECT_THAT(informes([&] { arr_SetDouble(a, 2, 1.5); }), IsEmpty());
    arr_Destruir(a);
}

// Without the check mode read first, the inline setter would write through a
// damaged table without a report.  A fresh process reads the switch.
TEST_F(Rapido, InCheckModeTheInlineSetterRunsTheFullCheck)
{
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    unidad.pon("ARRAYPRUEBA", "");
    EXPECT_EXIT(
        {
            array_t *a = arr_Crear(0, elem_LONG, 0);
            for (int32_t i = 0; i < 1100; i++)
                arr_AnyadirLong(a, i);
            a->acumulado_filas[1]++;
            arr_SetLong(a, 700, 1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "array->acumulado_filas\\[i\\] == array->acumulado_filas\\[i - 1\\]");
    GTEST_FLAG_SET(death_test_style, estilo);
}

/* ---------------- the reserve of row blocks ---------------- */

// Freed full rows of non-zero bytes: their blocks wait for the next rows.
std::set<char *> ensucia_reserva()
{
    array_t *a = arr_Crear(8 * 256, elem_DOUBLE, 0);
    arr_RellenarDouble(a, -1.0);
    std::set<char *> filas(a->buffer, a->buffer + a->num_filas);
    arr_Destruir(a);
    return filas;
}

uint32_t reusadas(const array_t *a, const std::set<char *> &filas)
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < a->num_filas; i++)
        n += filas.count(a->buffer[i]) ? 1 : 0;
    return n;
}

TEST_F(Rapido, ReusedRowBlocksHoldZerosPastEveryLength)
{
    std::set<char *> sucias = ensucia_reserva();
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (int k = 0; k < 700; k++) {
        arr_AnyadirDouble(a, 1.0 + k);
        ASSERT_TRUE(Sano(a)) << "after append " << k;   // through every growth of rows 1 and 2
    }
    EXPECT_GT(reusadas(a, sucias), 0u);
    EXPECT_EQ(a->max_long_filas[2], 218u);   // 10, 23, 38, ... as always
    arr_Destruir(a);

    sucias = ensucia_reserva();
    a = arr_Crear(3 * 256 + 7, elem_DOUBLE, 0);
    EXPECT_GT(reusadas(a, sucias), 0u);
    EXPECT_TRUE(Sano(a));
    uint32_t no_cero = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        no_cero += arr_GetDouble(a, i) != 0.0;
    EXPECT_EQ(no_cero, 0u);
    arr_Reducir(a, 100);
    arr_Ampliar(a, 1500);
    EXPECT_TRUE(Sano(a));
    EXPECT_EQ(arr_GetDouble(a, 1499), 0.0);
    arr_RellenarDouble(a, 2.0);
    array_t *copia = arr_Copiar(a);
    EXPECT_TRUE(Sano(copia));
    EXPECT_TRUE(arr_SonIgualesDouble(a, copia, 0.0));
    arr_Destruir(copia);
    arr_Destruir(a);

    // Absent strings, not stale bytes, in reused blocks: freeing them would
    // free what the old rows held.
    ensucia_reserva();
    array_t *c = arr_Crear(3 * 256, elem_CADENA, 0);
    uint32_t presentes = 0;
    for (uint32_t i = 0; i < 3 * 256; i++)
        presentes += arr_GetCADENA(c, i) != nullptr;
    EXPECT_EQ(presentes, 0u);
    arr_SetCADENA(c, 300, "uno");
    arr_Destruir(c);
}

#if defined(__SANITIZE_ADDRESS__)
TEST_F(Rapido, AFreedRowIsOutOfReachEvenWhileKeptForReuse)
{
    array_t *a = arr_Crear(512, elem_DOUBLE, 0);   // two full rows
    volatile char *fila = a->buffer[1];
    arr_Destruir(a);
    EXPECT_DEATH((void)fila[8], "use-after-");
}
#endif

}  // namespace
