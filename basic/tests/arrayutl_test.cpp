// Whole-array operations: arrays of arrays (freed and copied deeply; leaks
// show under ASan), string tables, sums and extremes across several rows,
// tolerant point comparison and interpolation on a curve of points.
#include "arrayutl.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <string>
#include <utility>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The two builders append in the order given, so element i of the list lands at index i, and the
// caller must free the array returned.
class ArraysUtil : public PruebaCajas {
protected:
    static array_t *dobles(std::initializer_list<double> v)
    {
        array_t *a = arr_Crear(0, elem_DOUBLE, 0);
        for (double d : v) arr_AnyadirDouble(a, d);
        return a;
    }
    static array_t *puntos(std::initializer_list<std::pair<double, double>> v)
    {
        array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : v) arr_AnyadirPunto2D(a, x, y);
        return a;
    }
};

TEST_F(ArraysUtil, ArraysDeArraysCopiaProfundaYReduccion)
{
    // The outer array stores bare pointers, so each inner array made in the loop has to stay alive
    // until the calls on the outer one free it.
    array_t *aa = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 3; i++) {
        array_t *c = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(c, ("t" + std::to_string(i)).c_str());
        arr_AnyadirPuntero(aa, c);
    }
    array_t *copia = arr_CopiarArrays(aa);
    ASSERT_EQ(arr_GetNumElementos(copia), 3u);
    // A deep copy: changing an original element array leaves the copy alone.
    arr_SetCADENA(static_cast<array_t *>(arr_GetPuntero(aa, 1)), 0, "cambiado");
    // Both the pointer and the text are checked: a shallow copy would return the same inner array
    // and read "cambiado" instead of "t1".
    const array_t *c1 = static_cast<const array_t *>(arr_GetPuntero(copia, 1));
    EXPECT_NE(c1, arr_GetPuntero(aa, 1));
    EXPECT_STREQ(arr_GetCADENA(c1, 0), "t1");

    // Inner arrays 1 and 2 go here, and arr_DestruirArrays later frees the one left in this array
    // and the three in the copy.
    arr_ReducirArrays(aa, 1);   // the two dropped element arrays are freed
    EXPECT_EQ(arr_GetNumElementos(aa), 1u);
    arr_DestruirArrays(aa);
    arr_DestruirArrays(copia);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ArraysUtil, TablaDeCadenas)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(a, "uno");
    arr_AnyadirCADENA(a, "dos");
    // Both outputs start with junk, so a call that failed to write them could not pass the checks
    // below.
    uint16_t n = 99;
    char **tabla = reinterpret_cast<char **>(1);
    arr_TablaCadenas(a, &n, &tabla);
    ASSERT_EQ(n, 2);
    EXPECT_STREQ(tabla[0], "uno");
    EXPECT_STREQ(tabla[1], "dos");
    EXPECT_NE(tabla[0], arr_GetCADENA(a, 0));   // the caller's own copies
    // The strings go first, since the table holds the only pointers to them.
    for (int i = 0; i < n; i++) cad_libera(tabla[i]);
    mem_free(tabla);

    // Here n is still 2 and tabla still holds the freed address, so the empty array must overwrite
    // both, giving 0 and a null table.
    arr_Reducir(a, 0);
    arr_TablaCadenas(a, &n, &tabla);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(tabla, nullptr);
    arr_Destruir(a);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    arr_TablaCadenas(a, nullptr, &tabla);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("(num_cadenas) != NULL"), std::string::npos);
}

TEST_F(ArraysUtil, SumasYExtremosRecorrenTodasLasFilas)
{
    // 1000 doubles fill several rows of 256; an insertion leaves a row short.
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (int i = 1; i <= 1000; i++) arr_AnyadirDouble(a, i);
    // The values 1 to 10 keep indexes 0 to 9, -5 takes index 10 and the rest move up one, so 1000
    // goes from index 999 to 1000.
    arr_InsertarDouble(a, 10, -5.);
    // Three full rows hold 768 elements, so 1001 need at least a fourth.
    ASSERT_GT(a->num_filas, 3u);
    // The values 1 to 1000 add up to 1000 * 1001 / 2 = 500500.
    EXPECT_DOUBLE_EQ(arr_SumatorioDouble(a), 500500. - 5.);
    double mn, mx;
    int32_t pmn, pmx;
    arr_MinMaxDouble(a, &mn, &pmn, &mx, &pmx);
    EXPECT_EQ(mn, -5.);
    EXPECT_EQ(pmn, 10);
    EXPECT_EQ(mx, 1000.);
    EXPECT_EQ(pmx, 1000);
    arr_Destruir(a);

    array_t *u = arr_Crear(0, elem_U_SHORT, 0);
    for (int i = 0; i < 3000; i++) arr_AnyadirUShort(u, 60000);
    EXPECT_EQ(arr_SumatorioUShort(u), 180000000);   // beyond 16 bits
    arr_Destruir(u);
}

TEST_F(ArraysUtil, ExtremosEmpatadosYArrayVacio)
{
    array_t *a = dobles({3, 1, 1, 7, 7});
    double mn, mx;
    int32_t pmn, pmx;
    arr_MinMaxDouble(a, &mn, &pmn, &mx, &pmx);
    EXPECT_EQ(mn, 1.);
    EXPECT_EQ(pmn, 1);   // of equal values the first
    EXPECT_EQ(mx, 7.);
    EXPECT_EQ(pmx, 3);
    arr_MinMaxDouble(a, nullptr, nullptr, &mx, nullptr);   // outputs may be left out
    EXPECT_EQ(mx, 7.);

    arr_Reducir(a, 0);
    arr_MinMaxDouble(a, &mn, &pmn, &mx, &pmx);
    // With no elements the extremes come back as the opposite limits of the type, and position -1
    // is what tells a caller that nothing was found.
    EXPECT_EQ(mn, DBL_MAX);
    EXPECT_EQ(mx, -DBL_MAX);
    EXPECT_EQ(pmn, -1);
    EXPECT_EQ(pmx, -1);
    EXPECT_EQ(arr_SumatorioDouble(a), 0.);
    arr_Destruir(a);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ArraysUtil, TipoEquivocadoSeInformaYDaCero)
{
    array_t *u = arr_Crear(0, elem_U_SHORT, 0);
    arr_AnyadirUShort(u, 4);
    // One answer is queued for each of the two calls that report the wrong type, the sum and the
    // extremes.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(arr_SumatorioDouble(u), 0.);
    // Starting at 0 shows that the refused call still writes its output, with the same value an
    // empty array gives.
    double mn = 0.;
    arr_MinMaxDouble(u, &mn, nullptr, nullptr, nullptr);
    EXPECT_EQ(mn, DBL_MAX);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(prueba_caja(0).find("array->tipo_elem == elem_DOUBLE"), std::string::npos);
    arr_Destruir(u);
}

TEST_F(ArraysUtil, PuntosIgualesConTolerancia)
{
    // The points differ by 0.0009 in x and by a hair under 0.001 in y once rounded to double, so
    // the case at 0.001 does not settle whether the limit itself counts as equal.
    array_t *a = puntos({{0, 0}, {1, 2}});
    array_t *b = puntos({{0.0009, 0}, {1, 1.999}});
    array_t *c = puntos({{0, 0}});
    EXPECT_TRUE(arr_SonIgualesPunto2DTol(a, b, 0.001));
    EXPECT_FALSE(arr_SonIgualesPunto2DTol(a, b, 0.0005));
    // The one shared position matches exactly, so only the differing counts can make this false.
    EXPECT_FALSE(arr_SonIgualesPunto2DTol(a, c, 1.));   // other count
    arr_Destruir(a);
    arr_Destruir(b);
    arr_Destruir(c);
}

TEST_F(ArraysUtil, InterpolacionEnCurvaDePuntos)
{
    array_t *sube = puntos({{0, 0}, {10, 5}});
    array_t *baja = puntos({{0, 5}, {10, 0}});
    array_t *tres = puntos({{0, 0}, {5, 1}, {10, 3}});
    array_t *uno = puntos({{2, 7}});
    array_t *larga = arr_Crear(0, elem_PUNTO2D, 0);
    // The points follow y = x * x at whole x, giving 101 points to search through.
    for (int i = 0; i <= 100; i++) arr_AnyadirPunto2D(larga, i, i * i);
    // Between points the result is linear: on "tres", 7.5 lies halfway from (5, 1) to (10, 3) and
    // gives 2. Past the end, "sube" continues its slope of 0.5, so 12 gives 5 + 2 * 0.5 = 6, while
    // "baja" would reach -1 and stays at 0. On "larga", 37.5 gives the mean of 1369 and 1444,
    // 1406.5, not the square 1406.25.
    struct Caso {
        const array_t *curva;
        double x, y;
    } casos[] = {
        {sube, -1., 0.},    // before the curve: its first y
        {sube, 4., 2.},
        {sube, 12., 6.},    // a rising end goes on
        {baja, 12., 0.},    // a falling end is held
        {tres, 5., 1.},     // on a point
        {tres, 7.5, 2.},
        {tres, 2.5, 0.5},
        {uno, -3., 7.},
        {uno, 9., 7.},
        {larga, 37.5, (37. * 37. + 38. * 38.) / 2.},
        {larga, 64., 4096.},
    };
    for (const Caso &c : casos) EXPECT_DOUBLE_EQ(arr_InterpolaPunto2D(c.x, c.curva), c.y) << "x = " << c.x;
    for (array_t *a : {sube, baja, tres, uno, larga}) arr_Destruir(a);
    // Asking for an x outside the curve is an ordinary case and shows no box.
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ArraysUtil, InterpolacionSinPuntosSeInforma)
{
    array_t *vacia = arr_Crear(0, elem_PUNTO2D, 0);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // Without a point there is no y to hold or extend, so the call reports it once and returns 0.
    EXPECT_EQ(arr_InterpolaPunto2D(1., vacia), 0.);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("num_puntos > 0"), std::string::npos);
    arr_Destruir(vacia);
}

}  // namespace
