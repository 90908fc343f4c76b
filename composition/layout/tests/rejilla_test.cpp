// Tests of the grid of the sheets of a sheet array: the rows and columns
// chosen for given sheets (worked by hand from the window's proportion
// 1.5668), the cells and origins, the sheet under a point, whether a new or
// removed sheet asks for a rebuild, the refusal of a sheet of no size, and
// the text form with its damaged inputs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "comptxt.h"
#include "rejilla.h"

namespace {

const rejilla_hoja_t A1 = {84, 59.4};

TEST(Rejilla, FilasYColumnas)
{
    struct Caso {
        const char *nombre;
        rejilla_hojas_t hojas;
        uint32_t filas, columnas;
    };
    const Caso casos[] = {
        // prop1 = 252 / 59.4 = 4.24, propN = 84 / 178.2 = 0.47; two columns
        // give 168 / 118.8 = 1.414 <= P, nearer P than 4.24: 2 x 2.
        {"tres A1", {A1, A1, A1}, 2, 2},
        {"un A1", {A1}, 1, 1},
        // prop1 = 2.83, propN = 0.707: P - 0.707 = 0.86 < 2.83 - P = 1.26, one column.
        {"dos A1", {A1, A1}, 2, 1},
        // all in one row: 42 / 29.7 = 1.414 <= P
        {"dos A4 verticales", {{21, 29.7}, {21, 29.7}}, 1, 2},
        // five A4 upright: 4 columns give 84 / 59.4 = 1.414 <= P, the
        // previous try being prop1 = 105 / 29.7 = 3.54: 2 rows of 4.
        {"cinco A4 verticales", {{21, 29.7}, {21, 29.7}, {21, 29.7}, {21, 29.7}, {21, 29.7}}, 2, 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        uint32_t f = 99, k = 99;
        EXPECT_TRUE(rejilla_dimensiones(c.hojas, &f, &k));
        EXPECT_EQ(f, c.filas);
        EXPECT_EQ(k, c.columnas);
    }
    // A sheet of height 0 (a damaged false format) and no sheets are refused.
    uint32_t f = 99, k = 99;
    EXPECT_FALSE(rejilla_dimensiones({A1, {84, 0}}, &f, &k));
    EXPECT_EQ(f, 0u);
    EXPECT_FALSE(rejilla_dimensiones({}, &f, &k));
}

TEST(Rejilla, CeldasOrigenesYHojaBajoUnPunto)
{
    rejilla_t *r = rejilla_crea();
    rejilla_origenes_t o;
    ASSERT_TRUE(rejilla_calcula(r, {A1, A1, A1}, &o));
    // Cells 1.2 x 84 = 100.8 wide and 1.2 x 59.4 = 71.28 high.
    ASSERT_EQ(rejilla_num_filas(r), 2u);
    ASSERT_EQ(rejilla_num_columnas(r), 2u);
    EXPECT_DOUBLE_EQ(r->ancho_total, 201.6);
    EXPECT_DOUBLE_EQ(r->alto_total, 142.56);
    // Origins 1/24 of the cell in: 4.2 and 2.97.
    ASSERT_EQ(o.size(), 3u);
    const double esperados[3][2] = {{4.2, 74.25}, {105.0, 74.25}, {4.2, 2.97}};
    for (int s = 0; s < 3; s++) {
        EXPECT_NEAR(o[s].first, esperados[s][0], 1e-9) << s;
        EXPECT_NEAR(o[s].second, esperados[s][1], 1e-9) << s;
        // the sheet under its own centre
        EXPECT_EQ(rejilla_plano_en(r, o[s].first + 42, o[s].second + 29.7), s);
    }
    EXPECT_EQ(rejilla_plano_en(r, r->ancho_total, 10), 3);   // the right edge: the last column
    EXPECT_EQ(rejilla_plano_en(r, 10, -0.01), REJILLA_FUERA);
    EXPECT_EQ(rejilla_plano_en(r, 201.7, 10), REJILLA_FUERA);
    // A sheet of no size leaves the grid as it was.
    EXPECT_FALSE(rejilla_calcula(r, {A1, {0, 59.4}}, &o));
    EXPECT_EQ(rejilla_num_filas(r), 2u);
    rejilla_destruye(&r);
    EXPECT_EQ(r, nullptr);
}

TEST(Rejilla, HojaNuevaYHojaQuitada)
{
    rejilla_t *r = rejilla_crea();
    ASSERT_TRUE(rejilla_calcula(r, {A1, A1, A1}, NULL));
    double x = 0, y = 0;
    // A fourth A1 takes the free cell of the second row.
    EXPECT_EQ(rejilla_posicion_nueva(r, 3, A1, &x, &y), 0);
    EXPECT_NEAR(x, 105.0, 1e-9);
    EXPECT_NEAR(y, 2.97, 1e-9);
    EXPECT_EQ(rejilla_posicion_nueva(r, 3, {118.9, 84.1}, &x, &y), 1);   // an A0 does not fit the cell
    EXPECT_EQ(rejilla_posicion_nueva(r, 4, A1, &x, &y), 1);              // a fifth sheet: no cell
    // The last sheet alone in its row, and a sheet that is not the last.
    EXPECT_TRUE(rejilla_recalcular_al_quitar(r, 2, {A1, A1, A1}));
    EXPECT_TRUE(rejilla_recalcular_al_quitar(r, 0, {A1, A1, A1}));
    // In a full 2 x 2 grid of A1 the last sheet goes without a rebuild: its
    // column and its row keep their sizes from the others.
    rejilla_t *llena = rejilla_crea();
    ASSERT_TRUE(rejilla_calcula(llena, {A1, A1, A1, A1}, NULL));
    EXPECT_FALSE(rejilla_recalcular_al_quitar(llena, 3, {A1, A1, A1, A1}));
    // A larger size for sheet 1 does not fit its cell; the same size fits.
    EXPECT_TRUE(rejilla_recalcular_al_cambiar(llena, 1, {A1, A1, A1, A1}, {118.9, 84.1}));
    EXPECT_FALSE(rejilla_recalcular_al_cambiar(llena, 1, {A1, A1, A1, A1}, A1));
    rejilla_destruye(&llena);
    rejilla_destruye(&r);
}

std::string texto(const rejilla_t *r)
{
    FILE *f = tmpfile();
    rejilla_graba(r, f);
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

TEST(Rejilla, FormaDeTextoYSusDanyos)
{
    rejilla_t *r = rejilla_crea();
    ASSERT_TRUE(rejilla_calcula(r, {A1, A1, A1}, NULL));
    const std::string t = texto(r);
    EXPECT_EQ(t, "2\t2\t\n71.280000\t71.280000\t100.800000\t100.800000\t\n201.600000\t142.560000\t\n");
    struct Caso {
        const char *nombre;
        std::string texto;
        bool bien;
    };
    const Caso casos[] = {
        {"sano", t, true},
        {"vacia", "0\t0\t\n\n0\t0\t\n", true},
        {"filas sin columnas", "2\t0\t\n1\t1\t\n0\t2\t\n", false},
        {"tamanyos de menos", "2\t2\t\n71.28\t71.28\t100.8\t\n201.6\t142.56\t\n", false},
        {"una fila de alto 0", "2\t1\t\n0\t71.28\t100.8\t\n100.8\t71.28\t\n", false},
        {"totales que no suman", "1\t1\t\n71.28\t100.8\t\n200\t71.28\t\n", false},
        {"cortada", "1\t1\t\n71.28\t100.8\t\n", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        FILE *f = tmpfile();
        fwrite(c.texto.data(), 1, c.texto.size(), f);
        rewind(f);
        ctxt_t ct;
        ASSERT_TRUE(ctxt_abre(&ct, f, "COMPOSIC.CMP"));
        rejilla_t *leida = rejilla_crea();
        ASSERT_TRUE(rejilla_calcula(leida, {A1}, NULL));   // what the reader must keep on a fault
        EXPECT_EQ(rejilla_lee(leida, &ct), c.bien ? CIERTO : FALSO) << ct.error;
        if (c.bien) {
            EXPECT_EQ(texto(leida), c.texto);
        } else {
            EXPECT_NE(ct.error.find("COMPOSIC.CMP, línea"), std::string::npos) << ct.error;
            EXPECT_EQ(rejilla_num_filas(leida), 1u);
            EXPECT_DOUBLE_EQ(leida->ancho_total, 100.8);
        }
        rejilla_destruye(&leida);
        ctxt_cierra(&ct);
        fclose(f);
    }
    rejilla_destruye(&r);
}

}   // namespace
