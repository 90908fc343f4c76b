// Compare and assign: a value is stored and the flag raised only on a
// change, NaNs included; the flag is never cleared; strings and arrays keep
// their objects when nothing changed.
#include "compasig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkstr.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

class CompararAsignar : public PruebaCajas {};

// One row: the stored value, the edited one, and whether the call must store the edit and raise
// the flag.
struct CasoDouble {
    double guardado, editado;
    bool cambia;
};

// NaN compares unequal even to itself, so EXPECT_EQ would fail on a correctly stored NaN; that
// case is tested with isnan instead.
void espera_valor(double obtenido, double esperado)
{
    if (std::isnan(esperado))
        EXPECT_TRUE(std::isnan(obtenido));
    else
        EXPECT_EQ(obtenido, esperado);
}

TEST_F(CompararAsignar, DoubleExactoConNaN)
{
    const CasoDouble casos[] = {
        {1., 1., false},
        {1., 1.0000001, true},
        {0., -0., false},
        {1., NaN, true},     // an edited NaN is stored
        {NaN, 2., true},     // so is a number over a stored NaN
        {NaN, NaN, false},
    };
    for (const CasoDouble &c : casos) {
        double v = c.guardado;
        BOOL cambios = 0;
        casig_double(c.editado, &v, &cambios);
        EXPECT_EQ(cambios != 0, c.cambia) << c.guardado << " <- " << c.editado;
        // The expected value follows from cambia. For the 0 and -0 row this cannot tell which zero
        // is held, since the two compare equal; there the flag is the real check.
        espera_valor(v, c.cambia ? c.editado : c.guardado);
    }
}

TEST_F(CompararAsignar, DoubleConTolerancia)
{
    // The first two rows share the same values, 0.00001 apart: 0.001 hides the difference and 0
    // makes the comparison exact. In the NaN rows a plain "difference > tolerance" test would be
    // false, so a NaN against a number has to count as a change by itself.
    struct Caso {
        double guardado, editado, tolerancia;
        bool cambia;
    } casos[] = {
        {1., 1.00001, 0.001, false},
        {1., 1.00001, 0., true},
        {1., 1.002, 0.001, true},
        {1., NaN, 0.001, true},
        {NaN, 1., 0.001, true},
        {NaN, NaN, 0.001, false},
    };
    for (const Caso &c : casos) {
        double v = c.guardado;
        BOOL cambios = 0;
        casig_double_tol(c.editado, &v, c.tolerancia, &cambios);
        EXPECT_EQ(cambios != 0, c.cambia) << c.guardado << " <- " << c.editado;
        espera_valor(v, c.cambia ? c.editado : c.guardado);
    }
}

TEST_F(CompararAsignar, ElIndicadorSoloSeLevanta)
{
    // One flag is shared by all the calls, as when several fields are gathered into one "something
    // changed" answer.
    BOOL cambios = 0;
    int16_t s = 3;
    // 65535 and -70000 do not fit in a signed 16-bit integer, so a narrowing to short on the way
    // would show up as a false change.
    uint16_t u = 65535;
    int32_t l = -70000;
    casig_short(3, &s, &cambios);
    casig_ushort(65535, &u, &cambios);
    casig_long(-70000, &l, &cambios);
    EXPECT_EQ(cambios, 0);
    casig_long(70000, &l, &cambios);
    EXPECT_EQ(l, 70000);
    EXPECT_EQ(cambios, 1);
    casig_short(3, &s, &cambios);   // no change afterwards does not clear it
    EXPECT_EQ(cambios, 1);
    // With the flag already at 1, new values must still be stored.
    casig_ushort(1, &u, &cambios);
    casig_short(-4, &s, &cambios);
    EXPECT_EQ(u, 1);
    EXPECT_EQ(s, -4);
}

TEST_F(CompararAsignar, Cadena)
{
    char *guardada = cad_duplica("P1");
    char *antes = guardada;
    BOOL cambios = 0;
    // The address of the pointer is passed because a change may leave another string in it; after
    // the "P2" call antes is no longer used.
    casig_cadena("P1", &guardada, &cambios);
    EXPECT_EQ(guardada, antes);   // the same string
    EXPECT_EQ(cambios, 0);
    casig_cadena("P2", &guardada, &cambios);
    EXPECT_STREQ(guardada, "P2");
    EXPECT_EQ(cambios, 1);
    cad_libera(guardada);
}

TEST_F(CompararAsignar, ArraysConservanElObjetoDestino)
{
    array_t *editado = arr_Crear(0, elem_DOUBLE, 0);
    array_t *modelo = arr_Crear(0, elem_DOUBLE, 0);
    for (double d : {1., 2., 3.}) arr_AnyadirDouble(editado, d);
    for (double d : {1., 2.0005}) arr_AnyadirDouble(modelo, d);
    BOOL cambios = 0;
    // Three elements against two: everything is copied, so element 1 becomes 2 although 2.0005 was
    // within the tolerance.
    casig_array_double(editado, modelo, 0.001, &cambios);   // other count
    EXPECT_EQ(cambios, 1);
    ASSERT_EQ(arr_GetNumElementos(modelo), 3u);
    EXPECT_EQ(arr_GetDouble(modelo, 1), 2.);
    // Reset by hand, since the calls never lower the flag.
    cambios = 0;
    arr_SetDouble(editado, 2, 3.0005);
    casig_array_double(editado, modelo, 0.001, &cambios);   // within the tolerance
    EXPECT_EQ(cambios, 0);
    EXPECT_EQ(arr_GetDouble(modelo, 2), 3.);
    // Source and destination coincide, so emptying the destination before reading the source would
    // lose the three elements.
    casig_array_double(modelo, modelo, 0., &cambios);       // one array as both
    EXPECT_EQ(arr_GetNumElementos(modelo), 3u);
    arr_Destruir(editado);
    arr_Destruir(modelo);

    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    array_t *q = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 1., 1.);
    arr_AnyadirPunto2D(q, 1., 1.0005);
    cambios = 0;
    // The y values differ by 0.0005, inside 0.001 but outside 0.0001, so only the second call
    // copies the point.
    casig_array_punto2d(p, q, 0.001, &cambios);
    EXPECT_EQ(cambios, 0);
    casig_array_punto2d(p, q, 0.0001, &cambios);
    EXPECT_EQ(cambios, 1);
    double x, y;
    arr_GetPunto2D(q, 0, &x, &y);
    EXPECT_EQ(y, 1.);
    arr_Destruir(p);
    arr_Destruir(q);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(CompararAsignar, SinIndicadorSeInformaYNoSeToca)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    array_t *b = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(a, 1.);
    double v = 1.;
    // One queued answer for each of the two calls below, which must show one box apiece.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    casig_double_tol(2., &v, 0., nullptr);
    casig_array_double(a, b, 0., nullptr);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("(cambios) != NULL"), std::string::npos);
    // 2 differs from 1 at zero tolerance, so an unchanged v shows that the missing flag stopped
    // the store.
    EXPECT_EQ(v, 1.);
    EXPECT_EQ(arr_GetNumElementos(b), 0u);
    arr_Destruir(a);
    arr_Destruir(b);
}

}  // namespace
