// Tests of the trimmer boxes: the tolerant faces, the list searches, the
// box of a trimmer node and where a segment leaves a box.
#include "brochal.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "prueba_informes.h"
#include "velknomb.h"
#include "tramo.h"

namespace {

// Boxes from caja() are queried alone or in a list by position, and a tramo from brochal_nudo() is
// turned into the centre and dimensions of a box. Searches return whether they found something and
// write the index through a pointer, with -1 for no match. Bad calls and unsupported trimmers show
// up as reports caught by prueba_informes.
class Brochal : public PruebaCajas {};

// A box 1.85..2.15 along, -2..2 across, 2.5..3.0 high.
struct brochal *caja(double xc = 2.0, int16_t orden = 0)
{
    // The height passed is the top face, so 3.0 less the depth 0.5 gives the bottom at 2.5. Along
    // and across, the coordinates are centres: 2.0 with a width of 0.3 gives 1.85 to 2.15.
    return br_crea(orden, 1, USHRT_MAX, USHRT_MAX, NULL, xc, 0.0, 3.0, 0.3, 4.0, 0.5, NULL);
}

TEST_F(Brochal, PuntoEnUnaCaraEstaDentro)
{
    struct brochal *b = caja();
    struct caso_t {
        double x, y, z;
        bool dentro;
    } casos[] = {
        {2.15004, 0, 2.8, true},   {2.1502, 0, 2.8, false}, {1.84996, 0, 2.8, true}, {2.0, 2.0, 3.0, true},
        {2.0, -2.00004, 2.5, true}, {2.0, 0, 2.4998, false}, {2.0, 0, 3.0002, false},
    };
    // A point 0.00004 beyond a face still counts as inside and one 0.0002 beyond does not, so the
    // tolerance lies between the two.
    for (const caso_t &c : casos) EXPECT_EQ(br_pto3D_en_brochal(b, c.x, c.y, c.z), c.dentro) << c.x << " " << c.y << " " << c.z;
    EXPECT_TRUE(br_contiene_x(b, 2.15004));
    double xmin, zmin, zmax;
    // Limits that are not wanted may be passed as NULL. The values returned are the bare faces,
    // without the tolerance used for points.
    br_limites(b, &xmin, NULL, &zmin, NULL, NULL, &zmax);
    EXPECT_DOUBLE_EQ(xmin, 1.85);
    EXPECT_DOUBLE_EQ(zmin, 2.5);
    EXPECT_DOUBLE_EQ(zmax, 3.0);
    br_libera(b);
}

TEST_F(Brochal, BusquedasEnLaLista)
{
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, caja(2.0, 0));    // 1.85..2.15
    arr_AnyadirPuntero(lista, caja(2.15, 1));   // 2.00..2.30
    // 7 is no valid result here, so an index left unwritten would be noticed.
    int32_t ind = 7;
    // 2.1 lies in both boxes, so the index tells the search order. Going back, the start is
    // excluded: from 2 it finds box 1, from 1 it finds box 0. Going forward, the start is
    // included.
    EXPECT_TRUE(br_busca_x_hacia_atras(lista, 2, 2.1, &ind));
    EXPECT_EQ(ind, 1);
    EXPECT_TRUE(br_busca_x_hacia_atras(lista, 1, 2.1, &ind));
    EXPECT_EQ(ind, 0);
    EXPECT_TRUE(br_existe_x(lista, 2.1, &ind));
    EXPECT_EQ(ind, 0);
    EXPECT_TRUE(br_busca_x_desde(lista, 1, 2.1, &ind));
    EXPECT_EQ(ind, 1);
    EXPECT_FALSE(br_existe_x(lista, 3.0, &ind));
    EXPECT_EQ(ind, -1);
    // A start equal to the list length is a valid empty search; one past it, 3 here, is reported.
    EXPECT_TRUE(prueba_informes([&] { EXPECT_FALSE(br_busca_x_desde(lista, 2, 2.1, &ind)); }).empty());
    EXPECT_EQ(ind, -1);
    EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(br_busca_x_desde(lista, 3, 2.1, NULL)); }).size(), 1u);
    EXPECT_TRUE(br_busca_pto3D_desde(lista, 0, 2.25, 0, 2.9, &ind));
    EXPECT_EQ(ind, 1);
    arr_DestruirPunteros(lista, br_libera);
}

TEST_F(Brochal, SalidaPorLaCaraFinal)
{
    struct brochal *b = caja();
    double x, y, z;
    // The segment reaches x = 2.15 after 0.15 of its 0.5 along, a fraction of 0.3, so y is 0.3 of
    // 1.0, well short of the side face at 2.
    br_salida_brochal(b, 2.0, 0.0, 2.8, 2.5, 1.0, 2.8, &x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 2.15);
    EXPECT_NEAR(y, 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(z, 2.8);
    br_libera(b);
}

// A plain trimmer crossing the frame: 0.30 wide, 0.50 deep, from -2 to 2.
struct tramo brochal_nudo()
{
    // The empty braces zero whatever is not set below, flanges included, so a rejected case
    // differs from the accepted one by its own change alone.
    struct tramo t = {};
    t.tipoViga = VIG_TNORMAL;
    t.indSerieViga = USHRT_MAX;
    t.despOrigen = {0, -2.0, -0.1};
    t.despExtremo = {0, 2.0, -0.1};
    t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.3;
    t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.5;
    return t;
}

TEST_F(Brochal, CajaDeUnNudo)
{
    struct tramo t = brochal_nudo();
    double xc, yc, zc, xdim, ydim, zdim;
    EXPECT_TRUE(prueba_informes([&] {
                    vig_geometria_brochal_nudo(10.0, 1.0, 3.0, 0.5, &t, &xc, &yc, &zc, &xdim, &ydim, &zdim);
                }).empty());
    // The node at 10.0 plus the 0.5 along gives 10.5; the ends at -2 and 2 average to the node's
    // own 1.0; and 3.0 with the offset of -0.1 gives 2.9.
    EXPECT_DOUBLE_EQ(xc, 10.5);
    EXPECT_DOUBLE_EQ(yc, 1.0);
    EXPECT_DOUBLE_EQ(zc, 2.9);
    EXPECT_DOUBLE_EQ(xdim, 0.3);
    EXPECT_DOUBLE_EQ(ydim, 4.0);
    EXPECT_DOUBLE_EQ(zdim, 0.5);

    // The flange case changes both ends alike, so the section stays constant and the flange itself
    // is what gets refused. The last case lifts one end by 0.1, which tilts the trimmer.
    const std::vector<std::pair<const char *, std::function<void(struct tramo &)>>> rechazos = {
        {"alas", [](struct tramo &b) { b.datosTNormal.extremo.ala_izq.ancho = b.datosTNormal.origen.ala_izq.ancho = 0.2; }},
        {"serie", [](struct tramo &b) { b.indSerieViga = 3; }},
        {"desplazado", [](struct tramo &b) { b.despOrigen.dl = 0.1; }},
        {"inclinado", [](struct tramo &b) { b.despExtremo.dz = 0.0; }},
    };
    for (const auto &r : rechazos) {
        // A fresh copy per case keeps one change from leaking into the next.
        struct tramo m = brochal_nudo();
        r.second(m);
        EXPECT_FALSE(prueba_informes([&] {
                         vig_geometria_brochal_nudo(10.0, 1.0, 3.0, 0.5, &m, &xc, &yc, &zc, &xdim, &ydim, &zdim);
                     }).empty())
            << r.first;
    }
}

}   // namespace
