// Polylines of space: segments, lengths, translations and comparison.
#include "polin3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// Arrays made by polilinea belong to creadas_ and are freed in TearDown, so tests pass them around
// without destroying them. Tests that expect no report end by checking that registro() is empty.
class Polilineas : public PruebaRegistro {
protected:
    Polilineas() : PruebaRegistro("polin3d (GEOM3D)") {}   // reports of this module only
    void TearDown() override
    {
        for (array_t *a : creadas_) arr_Destruir(a);
        PruebaRegistro::TearDown();
    }

    // A polyline freed at the end of the test.
    array_t *polilinea(std::initializer_list<std::array<double, 3>> puntos)
    {
        array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
        for (const auto &p : puntos) arr_AnyadirPunto3D(a, p[0], p[1], p[2]);
        creadas_.push_back(a);
        return a;
    }
    // Returns the three coordinates as one value, so that a point can be compared exactly with
    // EXPECT_EQ.
    static std::array<double, 3> punto(const array_t *a, uint32_t i)
    {
        std::array<double, 3> p;
        arr_GetPunto3D(a, i, &p[0], &p[1], &p[2]);
        return p;
    }

    std::vector<array_t *> creadas_;
};

TEST_F(Polilineas, LongitudesTotalYEntrePuntos)
{
    array_t *a = polilinea({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 2, 2}});
    EXPECT_DOUBLE_EQ(polin3d_longitud(a), 5.);
    // The arguments are point indices, not segment counts: from 1 to 2 is the single segment of
    // length 2, from 1 to 3 is 2 + 2. Equal or reversed indices give 0 without a report.
    EXPECT_DOUBLE_EQ(polin3d_longitud_entre(a, 1, 2), 2.);
    EXPECT_DOUBLE_EQ(polin3d_longitud_entre(a, 1, 3), 4.);
    EXPECT_EQ(polin3d_longitud_entre(a, 2, 2), 0.);
    EXPECT_EQ(polin3d_longitud_entre(a, 3, 1), 0.);
    EXPECT_EQ(polin3d_longitud(polilinea({})), 0.);
    EXPECT_EQ(polin3d_longitud(polilinea({{4, 5, 6}})), 0.);

    // Several hundred points fill more than one row of the array.
    array_t *larga = polilinea({});
    // y and z alternate between (0, 0) and (3, 4), so every segment measures sqrt(1 + 9 + 16) =
    // sqrt(26). 400 points make 399 segments, and indices 100 to 300 span 200.
    for (int i = 0; i < 400; i++) arr_AnyadirPunto3D(larga, i, (i % 2) * 3.0, (i % 2) * 4.0);
    EXPECT_NEAR(polin3d_longitud(larga), 399 * std::sqrt(26.), 1e-9);
    EXPECT_NEAR(polin3d_longitud_entre(larga, 100, 300), 200 * std::sqrt(26.), 1e-9);
    EXPECT_EQ(registro(), "");
}

TEST_F(Polilineas, TramoDaLongitudYDireccionUnitaria)
{
    array_t *a = polilinea({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {4, 6, 0}});
    double l, dx, dy, dz;
    polin3d_tramo(a, 1, &l, &dx, &dy, &dz);
    EXPECT_EQ(l, 2.);
    EXPECT_EQ(dx, 0.);
    EXPECT_EQ(dy, 1.);
    EXPECT_EQ(dz, 0.);
    // Segment 2 goes from (1, 2, 0) to (4, 6, 0): the difference (3, 4, 0) has length 5 and gives
    // the direction (0.6, 0.8, 0).
    polin3d_tramo(a, 2, &l, &dx, &dy, &dz);
    EXPECT_DOUBLE_EQ(l, 5.);
    EXPECT_DOUBLE_EQ(dx, 0.6);
    EXPECT_DOUBLE_EQ(dy, 0.8);
    // A marker: dx is not passed to the next call and must keep this value, while dy changes from
    // 0.8 to 0.
    dx = -1;
    polin3d_tramo(a, 0, nullptr, nullptr, &dy, nullptr);   // every output optional
    EXPECT_EQ(dy, 0.);
    EXPECT_EQ(dx, -1.);
    EXPECT_EQ(registro(), "");
}

TEST_F(Polilineas, TramoNuloSeInformaSinDireccion)
{
    ignora_informes();
    array_t *a = polilinea({{1, 1, 1}, {1, 1, 1}});
    // The -1 values show that all four outputs are written even for a segment without length: the
    // direction comes back as zeros, not as the result of dividing by 0.
    double l = -1, dx = -1, dy = -1, dz = -1;
    polin3d_tramo(a, 0, &l, &dx, &dy, &dz);
    EXPECT_EQ(informes("longitud > 0.0"), 1);
    EXPECT_EQ(l, 0.);
    EXPECT_EQ(dx, 0.);
    EXPECT_EQ(dy, 0.);
    EXPECT_EQ(dz, 0.);
}

TEST_F(Polilineas, TrasladaTodaOUnTramo)
{
    array_t *a = polilinea({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {1, 2, 2}});
    // Both end indices are included: points 1 and 2 move, 0 and 3 stay.
    polin3d_traslada_entre(a, 1, 2, 10, 20, 30);
    EXPECT_EQ(punto(a, 0), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(punto(a, 1), (std::array<double, 3>{11, 20, 30}));
    EXPECT_EQ(punto(a, 2), (std::array<double, 3>{11, 22, 30}));
    EXPECT_EQ(punto(a, 3), (std::array<double, 3>{1, 2, 2}));
    polin3d_traslada(a, -1, -2, 0.5);
    EXPECT_EQ(punto(a, 0), (std::array<double, 3>{-1, -2, 0.5}));
    EXPECT_EQ(punto(a, 3), (std::array<double, 3>{0, 0, 2.5}));
    polin3d_traslada(polilinea({}), 1, 1, 1);   // nothing to move
    EXPECT_EQ(registro(), "");
}

TEST_F(Polilineas, TramoMasAllaDelFinalSeInformaUnaVez)
{
    ignora_informes();
    array_t *a = polilinea({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    // The valid points 1 and 2 are moved before the end is met, and the walk stops at the first
    // bad index; otherwise there would be a report for each of the remaining indices up to
    // 1000000.
    polin3d_traslada_entre(a, 1, 1000000, 1, 1, 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);   // the array's report of the first index past the end
    EXPECT_EQ(punto(a, 0), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(punto(a, 2), (std::array<double, 3>{2, 3, 1}));
    EXPECT_EQ(arr_GetNumElementos(a), 3u);
    // Resets the count of boxes shown, so the 1 expected below belongs to the length call alone.
    plat_caja_reinicia();
    ignora_informes();
    // Measured on the points already moved, (0, 0, 0), (2, 1, 1) and (2, 3, 1): sqrt(4 + 1 + 1) +
    // 2. The part before the end still counts.
    EXPECT_DOUBLE_EQ(polin3d_longitud_entre(a, 0, 1000000), std::sqrt(6.) + 2.);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

TEST_F(Polilineas, IgualesTrasladadas)
{
    array_t *a = polilinea({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    // A constant offset, such as (5, 5, 5), is ignored; the number of points and their order are
    // not. A deviation of 0.00004 in a coordinate is accepted and one of 0.0001 is not.
    struct Caso {
        const char *que;
        array_t *b;
        BOOL iguales;
    } casos[] = {
        {"movida", polilinea({{5, 5, 5}, {6, 5, 5}, {6, 7, 5}}), CIERTO},
        {"la misma", polilinea({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}), CIERTO},
        {"dentro de la tolerancia", polilinea({{5, 5, 5}, {6.00004, 5, 5}, {6, 7, 4.99996}}), CIERTO},
        {"un punto fuera", polilinea({{5, 5, 5}, {6, 5, 5}, {6, 7, 5.0001}}), FALSO},
        {"invertida", polilinea({{1, 2, 0}, {1, 0, 0}, {0, 0, 0}}), FALSO},
        {"menos puntos", polilinea({{5, 5, 5}, {6, 5, 5}}), FALSO},
        {"vacia", polilinea({}), FALSO},
    };
    for (const Caso &c : casos) {
        // Asked both ways, since the result must not depend on which polyline comes first, also
        // when one is shorter or empty.
        EXPECT_EQ(polin3d_iguales_trasladadas(a, c.b), c.iguales) << c.que;
        EXPECT_EQ(polin3d_iguales_trasladadas(c.b, a), c.iguales) << c.que;
    }
    // Two empty polylines count as equal, unlike an empty one against one with points.
    EXPECT_EQ(polin3d_iguales_trasladadas(polilinea({}), polilinea({})), CIERTO);
    EXPECT_EQ(registro(), "");
}

}  // namespace
