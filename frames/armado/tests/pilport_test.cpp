// Tests of the frame columns: the pieces of a column node, the reference
// for dimensioning, the point and abscissa queries and the exit point.
#include "pilport.h"

#include <gtest/gtest.h>

#include <climits>

#include "portico.h"
#include "prueba_informes.h"
#include "velknomb.h"

namespace {

// Builds frame columns from node data and questions them about faces, points and exits. A
// nudo_pilar_t holds the node's pieces, pilar_de has vig_geometria_pilar_nudo turn them into a
// type and faces, and pil_crea makes the record from those numbers. The tests own the records:
// they release them with pil_libera, directly or as the callback that empties a list. Bad input is
// checked by counting the messages gathered by prueba_informes.
class Pilar : public PruebaCajas {};

// Holds the pieces and the record that refers to them. d.tramo points into this same object, so
// the object must outlive the use of d, and a plain copy would still point at the first one's
// pieces.
struct nudo_pilar_t {
    struct tramo_pilar piezas[2] = {};
    struct datos_pilar d = {};
    nudo_pilar_t(int32_t posicion, double abajo, double arriba, BOOL existe_abajo = CIERTO, BOOL existe_arriba = CIERTO)
    {
        piezas[0].tipoPil = piezas[1].tipoPil = pil_RECT;
        piezas[0].sr = {abajo, 0.30};
        piezas[1].sr = {arriba, 0.30};
        d.posicion = posicion;
        d.existe_abajo = existe_abajo;
        d.existe_arriba = existe_arriba;
        // Two pieces when the column continues, with the lower one first; otherwise a single
        // piece.
        d.numTramos = (existe_abajo && existe_arriba) ? 2 : 1;
        // A column that is born here has its single piece at index 0, so the upper one is moved
        // down to it.
        if (!existe_abajo) piezas[0] = piezas[1];
        d.tramo = piezas;
    }
};

// The column record of a node at x = 5 with the beam's top at 3.
struct pilar_portico *pilar_de(const nudo_pilar_t &n, double z_inf = 0.0, double z_cambio = 3.0, double z_sup = 6.0)
{
    int32_t tipo;
    double xoa, xea, xoar, xear, yi, yd;
    // The node's x of 5 is 4.5 + 0.5. The type comes out of this call, which is why the heights
    // are adjusted after it.
    vig_geometria_pilar_nudo(4.5, 0.0, 0.5, &n.d, &tipo, &xoa, &xea, &xoar, &xear, &yi, &yd);
    // With the default heights, a born column runs from 3 to 6 and a dying one from 0 to 3.
    if (tipo == pil_NACE) z_inf = z_cambio;
    if (tipo == pil_MUERE) z_sup = z_cambio;
    // No span list is given, so both span indices are USHRT_MAX. yi and yd go in twice because the
    // two pieces share the same faces in y.
    return pil_crea(0, 1, USHRT_MAX, USHRT_MAX, NULL, tipo, FALSO, NULL, z_cambio, z_inf, z_sup, xoa, xea, yi, yd,
                    xoar, xear, yi, yd);
}

TEST_F(Pilar, PiezasYReferenciaDeUnPilarQueContinua)
{
    struct caso_t {
        int32_t posicion;
        double abajo, arriba;
        double xo0, xe0, xo1, xe1;
        // With different widths the reference is the position shared by both pieces. In the last
        // case the pieces coincide, so it becomes their centre: (5.00 + 5.30) / 2 = 5.15.
        int32_t referencia;
        double xref;
    } casos[] = {
        {POS_CENIZQ, 0.40, 0.30, 5.00, 5.40, 5.00, 5.30, POS_CENIZQ, 5.00},
        {POS_CENTRO, 0.40, 0.30, 4.80, 5.20, 4.85, 5.15, POS_CENTRO, 5.00},
        {POS_CENDER, 0.40, 0.30, 4.60, 5.00, 4.70, 5.00, POS_CENDER, 5.00},
        {POS_CENIZQ, 0.30, 0.30, 5.00, 5.30, 5.00, 5.30, POS_CENTRO, 5.15},
    };
    for (const caso_t &c : casos) {
        // The temporary node ends with this statement; the record was made from plain numbers and
        // does not need it.
        struct pilar_portico *p = pilar_de(nudo_pilar_t(c.posicion, c.abajo, c.arriba));
        double xo, xe, yi, yd;
        pil_caras(p, FALSO, &xo, &xe, &yi, &yd);
        EXPECT_NEAR(xo, c.xo0, 1e-9) << c.posicion;
        EXPECT_NEAR(xe, c.xe0, 1e-9) << c.posicion;
        EXPECT_NEAR(yi, -0.15, 1e-9);
        EXPECT_NEAR(yd, 0.15, 1e-9);
        // CIERTO asks for the piece above. The y faces may be left out with NULL.
        pil_caras(p, CIERTO, &xo, &xe, NULL, NULL);
        EXPECT_NEAR(xo, c.xo1, 1e-9) << c.posicion;
        EXPECT_NEAR(xe, c.xe1, 1e-9) << c.posicion;
        int32_t pos;
        double x, y;
        pil_referencia(p, &pos, &x, &y);
        EXPECT_EQ(pos, c.referencia) << c.posicion;
        EXPECT_NEAR(x, c.xref, 1e-9) << c.posicion;
        EXPECT_NEAR(y, 0.0, 1e-9);
        pil_libera(p);
    }
}

TEST_F(Pilar, PuntosPorNivel)
{
    // Continuing: below 4.80..5.20, above 4.85..5.15, change at 3.
    struct pilar_portico *p = pilar_de(nudo_pilar_t(POS_CENTRO, 0.40, 0.30));
    // 5.18 tells the pieces apart: it is inside the lower face at 5.20 and outside the upper one
    // at 5.15.
    EXPECT_TRUE(pil_pto3D_en_pilar(p, 5.18, 0.0, 3.0));     // at the change: the piece below
    EXPECT_FALSE(pil_pto3D_en_pilar(p, 5.18, 0.0, 3.01));
    // y = 0.15 lies exactly on the face, which counts as inside.
    EXPECT_TRUE(pil_pto3D_en_pilar(p, 5.14, 0.15, 3.01));
    EXPECT_TRUE(pil_contiene_x(p, 4.80));
    double xo, xe;
    pil_caras_en_z(p, 3.0, &xo, &xe);
    EXPECT_NEAR(xe, 5.20, 1e-9);
    pil_libera(p);

    // Born: a point far above z_sup lies in it, one below the change does not.
    struct pilar_portico *n = pilar_de(nudo_pilar_t(POS_CENTRO, 0.30, 0.30, FALSO, CIERTO), 0.0, 3.0, 6.0);
    EXPECT_EQ(pil_tipo(n), pil_NACE);
    EXPECT_TRUE(pil_pto3D_en_pilar(n, 5.0, 0.0, 50.0));
    EXPECT_FALSE(pil_pto3D_en_pilar(n, 5.0, 0.0, 2.9));
    // A born column has nothing below the change, so asking for it by height or by piece gives one
    // report.
    EXPECT_EQ(prueba_informes([&] { pil_caras_en_z(n, 2.0, &xo, &xe); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { pil_caras(n, FALSO, &xo, &xe, NULL, NULL); }).size(), 1u);
    pil_libera(n);
}

TEST_F(Pilar, ListasYSalida)
{
    // Column 0 covers 4.80 to 5.20 and column 1 covers 5.00 to 5.40 below the change. An x of 5.1
    // is in both, so the answer shows the direction of the search.
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, pilar_de(nudo_pilar_t(POS_CENTRO, 0.40, 0.30)));
    arr_AnyadirPuntero(lista, pilar_de(nudo_pilar_t(POS_CENIZQ, 0.40, 0.30)));
    int32_t ind;
    // Starts at the number of columns, one past the last index, and meets column 1 first.
    EXPECT_TRUE(pil_busca_x_hacia_atras(lista, 2, 5.1, &ind));
    EXPECT_EQ(ind, 1);
    EXPECT_TRUE(pil_existe_x(lista, 5.1, &ind));
    EXPECT_EQ(ind, 0);
    // Nothing is left from index 2 on, and the failed search sets the index to -1.
    EXPECT_FALSE(pil_busca_x_desde(lista, 2, 5.1, &ind));
    EXPECT_EQ(ind, -1);
    // 5.35 is past column 0 and still inside the lower piece of column 1.
    EXPECT_TRUE(pil_busca_pto3D_desde(lista, 0, 5.35, 0, 2.0, &ind));
    EXPECT_EQ(ind, 1);

    // A level segment under the change leaves the centred column at 5.20.
    double x, y, z;
    EXPECT_TRUE(pil_salida_pilar((struct pilar_portico *)arr_GetPuntero(lista, 0), 5.0, 0.0, 2.5, 6.0, 0.0, 2.5, &x,
                                 &y, &z));
    EXPECT_NEAR(x, 5.20, 1e-9);
    EXPECT_NEAR(z, 2.5, 1e-9);
    // Over it, at 5.15 through the piece above.
    EXPECT_TRUE(pil_salida_pilar((struct pilar_portico *)arr_GetPuntero(lista, 0), 5.0, 0.0, 3.5, 6.0, 0.0, 3.5, &x,
                                 &y, &z));
    EXPECT_NEAR(x, 5.15, 1e-9);
    // Destroys the list and passes pil_libera as the way to free its columns.
    arr_DestruirPunteros(lista, pil_libera);
}

TEST_F(Pilar, ComprobacionesDelNudoYDelRegistro)
{
    // The first argument is the column below and the second the one above.
    EXPECT_EQ(pil_tipo_de_nudo(CIERTO, FALSO), pil_MUERE);
    EXPECT_EQ(pil_tipo_de_nudo(FALSO, CIERTO), pil_NACE);
    EXPECT_EQ(prueba_informes([] { pil_tipo_de_nudo(FALSO, FALSO); }).size(), 1u);

    nudo_pilar_t girado(POS_CENTRO, 0.3, 0.3);
    girado.d.angulo = 0.5;
    int32_t tipo;
    double a, b, c, d, e, f;
    // A rotated column must be reported; the geometry returned with it is not looked at.
    EXPECT_FALSE(prueba_informes([&] { vig_geometria_pilar_nudo(0, 0, 0, &girado.d, &tipo, &a, &b, &c, &d, &e, &f); }).empty());
    nudo_pilar_t muere(POS_CENIZQ, 0.3, 0.3, CIERTO, FALSO);   // one piece must be centred
    EXPECT_FALSE(prueba_informes([&] { vig_geometria_pilar_nudo(0, 0, 0, &muere.d, &tipo, &a, &b, &c, &d, &e, &f); }).empty());

    // The span indices: the last overlapped span must be the one starting here.
    array_t *tramos = arr_Crear(0, elem_U_LONG, 0);
    arr_AnyadirULong(tramos, 0);
    arr_AnyadirULong(tramos, 1);
    struct pilar_portico *p = NULL;
    // Start index 1 matches the last of the overlapped spans {0, 1}, so nothing is reported.
    EXPECT_TRUE(prueba_informes([&] {
                    p = pil_crea(0, 1, 1, 0, tramos, pil_CONTINUA, FALSO, NULL, 3, 0, 6, 4.8, 5.2, -0.15, 0.15, 4.8,
                                 5.2, -0.15, 0.15);
                }).empty());
    pil_libera(p);
    // The starting span is now 0 while the last overlapped one is still 1.
    EXPECT_FALSE(prueba_informes([&] {
                     p = pil_crea(0, 1, 0, USHRT_MAX, tramos, pil_CONTINUA, FALSO, NULL, 3, 0, 6, 4.8, 5.2, -0.15,
                                  0.15, 4.8, 5.2, -0.15, 0.15);
                 }).empty());
    pil_libera(p);
    // The same indices as the accepted call; the flag after the type is what changes and brings
    // the report.
    EXPECT_FALSE(prueba_informes([&] {
                     p = pil_crea(0, 1, 1, 0, tramos, pil_CONTINUA, CIERTO, NULL, 3, 0, 6, 4.8, 5.2, -0.15, 0.15,
                                  4.8, 5.2, -0.15, 0.15);
                 }).empty());
    pil_libera(p);
    arr_Destruir(tramos);
}

}   // namespace
