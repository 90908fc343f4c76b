// Tests of the shared plate geometry: the profile's place on the plate and
// its margins, the stiffener rectangles by count and plate type, the level
// length of a stiffener, the occupied rectangles, the zone at initial
// height, the reference size, the weight, the label and the distances to
// the plate edges, against sums worked here.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "array.h"
#include "convers.h"
#include "placabas.h"
#include "placas_prueba.h"
#include "rectng.h"

namespace {

class Geometria : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        norma(1);
    }
};

struct R {
    double ox, oy, ex, ey;
};

std::vector<R> lista(array_t *r)
{
    std::vector<R> v;
    for (uint32_t i = 0; r != nullptr && i < arr_GetNumElementos(r); i++) {
        R q;
        rec_GetLimites((const limites_t *)arr_GetPuntero(r, i), &q.ox, &q.oy, &q.ex, &q.ey);
        v.push_back(q);
    }
    if (r != nullptr) arr_DestruirPunteros(r, rec_LiberaDato);
    return v;
}

void iguales(const std::vector<R> &v, std::initializer_list<R> e)
{
    ASSERT_EQ(v.size(), e.size());
    size_t i = 0;
    for (const R &q : e) {
        EXPECT_NEAR(v[i].ox, q.ox, 1e-12) << i;
        EXPECT_NEAR(v[i].oy, q.oy, 1e-12) << i;
        EXPECT_NEAR(v[i].ex, q.ex, 1e-12) << i;
        EXPECT_NEAR(v[i].ey, q.ey, 1e-12) << i;
        i++;
    }
}

// Profile position along x only (y centred on a square plate).
double cx(double a, double A, uint16_t nx, int p, double distancia)
{
    double x = 9, y = 9;
    placabas_coordenadas_perfil(a, 0.2, p, 0, A, 0.6, nx, nx ? 0.01 : 0., 0, 0., 1, CORRUGADO, D20, distancia, &x, &y);
    EXPECT_EQ(y, 0.);
    return x;
}

TEST_F(Geometria, PosicionDelPerfilEnLaPlaca)
{
    // code 1, 20 mm, bolts 0.04 from the edge: margin 0.04 + 2 x 0.02 = 0.08
    // a 0.30 profile on 0.45 (< 0.30 + 0.16): no room, centred
    EXPECT_EQ(cx(0.30, 0.45, 0, 1, 0.04), 0.);
    // on 0.60: its outer face 0.08 from the negative edge, or the positive one
    EXPECT_NEAR(cx(0.30, 0.60, 0, 1, 0.04) - 0.15, -0.30 + 0.08, 1e-12);
    EXPECT_NEAR(cx(0.30, 0.60, 0, 2, 0.04) + 0.15, 0.30 - 0.08, 1e-12);
    EXPECT_EQ(cx(0.30, 0.60, 0, 0, 0.04), 0.);
    // code 2 (clearance 1.5 d), bolts 0.001 from the edge: margin 0.04, but
    // 0.05 with stiffeners along this direction
    norma(2);
    EXPECT_NEAR(cx(0.30, 0.60, 0, 1, 0.001), -0.30 + 0.04 + 0.15, 1e-12);
    EXPECT_NEAR(cx(0.30, 0.60, 1, 1, 0.001), -0.30 + 0.05 + 0.15, 1e-12);
    // a position outside 0..2: the internal error, centred
    ignora_informes(2);
    EXPECT_EQ(cx(0.30, 0.60, 0, 3, 0.04), 0.);
}

TEST_F(Geometria, RigidizadoresPorNumeroYTipoDePlaca)
{
    // profile 0.20 x 0.20 centred on 0.60 x 0.60, stiffeners 0.01 thick
    auto rig = [](uint16_t nx, uint16_t ny, int tipo) {
        return lista(placabas_rectangulos_rigidizadores(0.20, 0.20, 0, 0, tipo, 0.60, 0.60, nx, nx ? 0.01 : 0., ny,
                                                        ny ? 0.01 : 0., 0., CORRUGADO, D20, 0.04));
    };
    // two each way on type 3: the x pair runs through outside the profile,
    // the y pair is cut at it inside the profile's x extent
    iguales(rig(2, 2, 3), {{-0.30, -0.11, 0.30, -0.10},
                           {-0.30, 0.10, 0.30, 0.11},
                           {-0.10, -0.30, -0.09, -0.11},
                           {0.09, -0.30, 0.10, -0.11},
                           {-0.10, 0.11, -0.09, 0.30},
                           {0.09, 0.11, 0.10, 0.30}});
    double ax = 0.20, ay = 0.20;
    placabas_anchos_perfil_modificados(2, 0.01, 2, 0.01, 3, &ax, &ay);
    EXPECT_NEAR(ax, 0.20, 1e-15);
    EXPECT_NEAR(ay, 0.22, 1e-15);
    // on type 1 the roles swap
    const std::vector<R> uno = rig(2, 2, 1);
    ASSERT_EQ(uno.size(), 6u);
    EXPECT_NEAR(uno[0].ex, -0.11, 1e-12);   // x pair cut at the y pair
    EXPECT_NEAR(uno[4].oy, -0.30, 1e-12);   // y pair through
    EXPECT_NEAR(uno[4].ox, -0.11, 1e-12);
    ax = 0.20, ay = 0.20;
    placabas_anchos_perfil_modificados(2, 0.01, 2, 0.01, 1, &ax, &ay);
    EXPECT_NEAR(ax, 0.22, 1e-15);
    EXPECT_NEAR(ay, 0.20, 1e-15);
    // three parallel to x, none parallel to y: two central halves, two flanks
    iguales(rig(3, 0, 1), {{-0.30, -0.005, -0.10, 0.005},
                           {0.10, -0.005, 0.30, 0.005},
                           {-0.30, -0.11, 0.30, -0.10},
                           {-0.30, 0.10, 0.30, 0.11}});
    // none: no rectangles at all
    EXPECT_EQ(placabas_rectangulos_rigidizadores(0.20, 0.20, 0, 0, 1, 0.60, 0.60, 0, 0., 0, 0., 0., CORRUGADO, D20,
                                                 0.04),
              nullptr);
}

TEST_F(Geometria, LongitudAAlturaInicialYZona)
{
    EXPECT_NEAR(placabas_longitud_rigidizador(0.23, 0.20, 0.20), 0.23, 1e-15);
    // a drop of 0.20 over 0.23 leaves 0.03 level, counted as 0
    EXPECT_EQ(placabas_longitud_rigidizador(0.23, 0.25, 0.05), 0.);
    EXPECT_NEAR(placabas_longitud_rigidizador(0.30, 0.25, 0.15), 0.20, 1e-12);
    EXPECT_EQ(placabas_longitud_rigidizador(0.10, 0.25, 0.05), 0.);
    // one central stiffener parallel to x on 0.60 x 0.60 with a 0.20 profile:
    // flights of 0.20, drop 0.10, level 0.10 each side; across y the whole plate
    limites_t *z = placabas_zona_altura_inicial(0.20, 0.20, 0, 0, 0.60, 0.60, 1, 0.01, 0, 0., 0., 0.20, 0.10, 1,
                                                CORRUGADO, D20, 0.04);
    double ox, oy, ex, ey;
    rec_GetLimites(z, &ox, &oy, &ex, &ey);
    rec_Libera(z);
    EXPECT_NEAR(ox, -0.20, 1e-12);
    EXPECT_NEAR(ex, 0.20, 1e-12);
    EXPECT_NEAR(oy, -0.30, 1e-12);
    EXPECT_NEAR(ey, 0.30, 1e-12);
    // reference size: the larger of the depth (plate + 1.1 the stiffener) and the smaller side
    EXPECT_NEAR(placabas_dimension_representativa(0.40, 0.30, 0.02, 1, 0, 0.25), 0.30, 1e-12);
    EXPECT_NEAR(placabas_dimension_representativa(0.40, 0.30, 0.02, 0, 2, 0.30), 0.35, 1e-12);
    EXPECT_NEAR(placabas_dimension_representativa(0.40, 0.30, 0.02, 0, 0, 0.30), 0.30, 1e-12);
}

TEST_F(Geometria, RectangulosOcupadosYRigidizadorDeBorde)
{
    array_t *perfil = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(perfil, rec_Crea(-0.10, -0.10, 0.10, 0.10));
    // pushed to the negative x edge of 0.60 (margin 0.08): the profile's centre at
    // 0.10 + 0.08 - 0.30 = -0.12, a central stiffener parallel to x either side
    auto totales = [&](double borde) {
        return lista(placabas_rectangulos_totales(perfil, 1, 0, 0.60, 0.60, 1, 0.01, 0, 0., 1, borde, CORRUGADO, D20,
                                                  0.04));
    };
    // the margin with stiffeners stays 0.08 (above 0.05)
    iguales(totales(0.), {{-0.22, -0.10, -0.02, 0.10}, {-0.30, -0.005, -0.22, 0.005}, {-0.02, -0.005, 0.30, 0.005}});
    EXPECT_EQ(totales(0.0009).size(), 3u);   // an edge stiffener up to 0.001 takes no room
    const std::vector<R> con_borde = totales(0.01);
    ASSERT_EQ(con_borde.size(), 7u);
    iguales(std::vector<R>(con_borde.begin() + 3, con_borde.end()),
            {{-0.30, -0.30, -0.29, 0.30}, {0.29, -0.30, 0.30, 0.30}, {-0.29, -0.30, 0.29, -0.29},
             {-0.29, 0.29, 0.29, 0.30}});
    arr_DestruirPunteros(perfil, rec_LiberaDato);
}

TEST_F(Geometria, PesoRotuloYDistanciasABordes)
{
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (double x : {0.25, -0.25})
        for (double y : {0.15, -0.15}) arr_AnyadirPunto2D(pernos, x, y);
    // plate 0.60 x 0.40 x 0.02 alone: 7.85 x 0.0048
    EXPECT_NEAR(placabas_peso(0.30, 0.20, 0, 0, 0.60, 0.40, 0.02, 0, 0., 0, 0., 0., 0., 0., 0., 1, CORRUGADO, D20,
                              pernos),
                7.85 * 0.0048, 1e-12);
    // two flanking stiffeners parallel to y, 0.01 x 0.40 x 0.15 each, and an
    // edge stiffener 0.005 x 0.10: 2 (0.59 + 0.39) x 0.005 x 0.10 (stiffeners
    // stop at it: 0.39 long)
    const double rig = 2 * 0.01 * 0.39 * 0.15, borde = (2 * 0.40 + 2 * 0.59) * 0.005 * 0.10;
    EXPECT_NEAR(placabas_peso(0.30, 0.20, 0, 0, 0.60, 0.40, 0.02, 0, 0., 2, 0.01, 0.15, 0.10, 0.005, 0.10, 1,
                              CORRUGADO, D20, pernos),
                7.85 * (0.0048 + rig + borde), 1e-12);

    // pushed to x negative (bolt edge distance 0.05, margin 0.09) and the
    // section axis 0.01 off: from -0.30 + 0.09 + 0.15 + 0.01 = -0.05
    double xi, xf, yi, yf;
    placabas_anchos_inicial_final(0.30, 0.20, 0.01, 0., 1, 0, 0.60, 0.40, 0, 0., 0, 0., 1, CORRUGADO, D20, pernos, &xi,
                                  &xf, &yi, &yf);
    EXPECT_NEAR(xi, 0.25, 1e-12);
    EXPECT_NEAR(xf, 0.35, 1e-12);
    EXPECT_NEAR(yi, 0.20, 1e-12);
    EXPECT_NEAR(yf, 0.20, 1e-12);
    arr_Destruir(pernos);

    char t[40];
    placabas_rotulo_placa(0.35, 0.35, 0.015, t, sizeof t, FALSO);
    EXPECT_STREQ(t, "350x350x15.0");
    placabas_rotulo_placa(0.35, 0.35, 0.015, t, sizeof t, CIERTO);
    EXPECT_EQ(std::string(t), std::string("350x350x15.0 ") + conv_texto_unidad(CNV_DIMENSION_MM));
    placabas_rotulo_rigidizadores(2, 0.30, 0.10, 0.010, "X", t, sizeof t);
    EXPECT_STREQ(t, "X: 2(300x100x10.0)");
    placabas_rotulo_rigidizadores(0, 0., 0., 0., "Y", t, sizeof t);
    EXPECT_STREQ(t, "Y: ---");
    // a short buffer: the assertion, and nothing written beyond it
    char corto[9];
    std::memset(corto, 'z', sizeof corto);
    ignora_informes(1);
    placabas_rotulo_placa(0.35, 0.35, 0.015, corto, 8, FALSO);
    EXPECT_EQ(informes("0 < tam && tam < (int)tamRotulo"), 1);
    EXPECT_EQ(corto[8], 'z');
    EXPECT_EQ(std::strlen(corto), 7u);
    // a thickness above the initial height is refused: "---"
    ignora_informes(1);
    placabas_rotulo_rigidizadores(1, 0.01, 0.005, 0.02, "X", t, sizeof t);
    EXPECT_STREQ(t, "X: ---");
}

}  // namespace
