// Tests of the table of a sheet: where its columns stand on an A3 sheet
// with a title block (worked by hand from the usable area), the outline
// drawings keep off, the row numbers, removing drawings down to no table,
// the refusals, and the stored form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "datotabl.h"
#include "dibujos.h"
#include "formato.h"
#include "minitabl.h"
#include "polidibu.h"
#include "tablapl2.h"
#include "tablaray.h"

namespace {

struct Lector {
    FILE *f;
    ctxt_t t;
    explicit Lector(const std::string &texto, const char *nombre)
    {
        f = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f);
        rewind(f);
        ctxt_abre(&t, f, nombre);
    }
    ~Lector()
    {
        ctxt_cierra(&t);
        fclose(f);
    }
};

typedef std::vector<std::pair<double, double>> puntos_t;

puntos_t puntos(const array_t *p)
{
    puntos_t r;
    for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
        double x, y;
        arr_GetPunto2D(p, i, &x, &y);
        r.push_back({x, y});
    }
    return r;
}

// An A3 false size (42 x 29.7, margins 2.5 left and 0.5 elsewhere) with an
// 18 x 6 title block: usable area P0 (2.5, 0.5), P1 (23.5, 0.5), P2 (23.5,
// 6.5), P3 (41.5, 6.5), P4 (41.5, 29.2), P5 (2.5, 29.2).  One table 10
// wide: head 1.0, foot 0.5, separator 0.2, closing 0.4.
class TablaDeHoja : public ::testing::Test {
protected:
    formarray_t *falsos = nullptr;
    caj_t *cajetin = nullptr;
    tablarray_t *tablas = nullptr;
    array_t *columnas = nullptr;
    std::vector<dibujos_t *> dibujos;
    void SetUp() override
    {
        falsos = formarray_crea_falso();
        formarray_anyade_formato(falsos, formato_crea("A3", 420, 297));
        cajetin = caj_crea(18, 6, "/usr/VELK/CAJETIN.FPL");
        tablas = tablarray_crea();
        Lector l("10\t1\t1\t0.5\t0.2\t1\t0.5\t0.4\t\nCAB.FPL\t\nSEP.FPL\t\nCIE.FPL\t\nPIE.FPL\t\n", "DIBUJOS.LST");
        ASSERT_TRUE(tablarray_anyade(tablas, 1, &l.t)) << l.t.error;
    }
    void TearDown() override
    {
        tablas_libera(&columnas);
        for (dibujos_t *d : dibujos) dibujos_destruye(&d);
        tablarray_libera(&tablas);
        caj_destruye(&cajetin);
        formarray_destruye(&falsos);
    }
    // A drawing of one piece whose table data is one record of table t.
    dibujos_t *dibujo(uint32_t filas, double altura, uint32_t t = 0)
    {
        dibujos_t *d = dibujos_crea_en_familia(0, (uint32_t)dibujos.size());
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *p = polidibu_crea();
        interior_pon_fichero(p->interior, "D.FPL", 0, 0);
        datotabl_t *dt = datotabl_crea();
        dt->indice_tabla = t;
        dt->num_filas_tabla = filas;
        dt->altura_filas = altura;
        arr_AnyadirULong(dt->indices_cabecera, 0);
        arr_AnyadirULong(dt->indices_pie, 0);
        arr_AnyadirPuntero(p->datos_tabla, dt);
        arr_AnyadirPuntero(d->poligonos, p);
        dibujos.push_back(d);
        return d;
    }
    BOOL mete(uint32_t i, dibujos_t *d, std::string *aviso = nullptr)
    {
        return tablas_mete_dibujo(&columnas, i, d, -1, cajetin, tablas, NULL, falsos, aviso);
    }
    const subtabla_t *col(uint32_t k) const { return (const subtabla_t *)arr_GetPuntero(columnas, k); }
    uint32_t num_columnas() const { return columnas != nullptr ? arr_GetNumElementos(columnas) : 0; }
};

}   // namespace

TEST_F(TablaDeHoja, LasColumnasSobreElCajetinYLuegoHastaElMargen)
{
    array_t *zona = arr_Crear(0, elem_PUNTO2D, 0);
    ASSERT_TRUE(tablas_zona(-1, cajetin, NULL, falsos, zona));
    EXPECT_EQ(puntos(zona), (puntos_t{{2.5, 0.5}, {23.5, 0.5}, {23.5, 6.5}, {41.5, 6.5}, {41.5, 29.2}, {2.5, 29.2}}));
    arr_Destruir(zona);

    // Drawing 0: rows 5 high, with head and foot 6.5: the first column at
    // the upper right, standing on the title block (29.2 - 6.5 = 22.7 free).
    ASSERT_TRUE(mete(0, dibujo(3, 5.0)));
    ASSERT_EQ(num_columnas(), 1u);
    EXPECT_DOUBLE_EQ(col(0)->inicio_x, 41.5);
    EXPECT_DOUBLE_EQ(col(0)->inicio_y, 29.2);
    EXPECT_DOUBLE_EQ(col(0)->anchura, 10.0);
    EXPECT_NEAR(col(0)->altura_disponible, 22.7 - 6.5, 1e-9);
    EXPECT_EQ(subtabla_minitabla(col(0), 0)->con_pie, 1);
    // Drawing 1: 20 high; under drawing 0 it needs 20 + 0.2 > 16.2 left, so
    // a second column opens at 41.5 - 10, still right of P1.x (23.5): on
    // the title block too, a mini table ending with the closing piece
    // (20 + 1 + 0.4).
    ASSERT_TRUE(mete(1, dibujo(7, 20.0)));
    ASSERT_EQ(num_columnas(), 2u);
    EXPECT_DOUBLE_EQ(col(1)->inicio_x, 31.5);
    EXPECT_NEAR(col(1)->altura_disponible, 22.7 - 21.4, 1e-9);
    EXPECT_EQ(subtabla_minitabla(col(1), 0)->con_pie, 0);
    // Drawing 2: 24 high (25.4 with head and closing): the third column's
    // right edge 21.5 is left of P1.x, so it reaches down to the lower
    // margin: 29.2 - 0.5 = 28.7 free.
    ASSERT_TRUE(mete(2, dibujo(9, 24.0)));
    ASSERT_EQ(num_columnas(), 3u);
    EXPECT_DOUBLE_EQ(col(2)->inicio_x, 21.5);
    EXPECT_NEAR(col(2)->altura_disponible, 28.7 - 25.4, 1e-9);

    // The outline: the top edge first, then the columns' bottoms from the
    // last (left) to the first.
    array_t *contorno = NULL;
    tablas_contorno(columnas, &contorno);
    const puntos_t esperado = {{41.5, 29.2}, {11.5, 29.2}, {11.5, 3.8}, {21.5, 3.8},
                               {21.5, 7.8},  {31.5, 7.8},  {31.5, 22.7}, {41.5, 22.7}};
    const puntos_t visto = puntos(contorno);
    ASSERT_EQ(visto.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); i++) {
        EXPECT_NEAR(visto[i].first, esperado[i].first, 1e-9) << i;
        EXPECT_NEAR(visto[i].second, esperado[i].second, 1e-9) << i;
    }
    arr_Destruir(contorno);

    // Rows numbered from the last column: drawing 2 first (9 rows), then
    // drawing 1 (7), then drawing 0.
    EXPECT_EQ(tablas_numero_fila(columnas, 2, 0, 0, 0), 0);
    EXPECT_EQ(tablas_numero_fila(columnas, 1, 0, 0, 0), 9);
    EXPECT_EQ(tablas_numero_fila(columnas, 0, 0, 0, 0), 16);
    EXPECT_EQ(tablas_numero_fila(columnas, 5, 0, 0, 0), TABLAS_SIN_FILA);

    // Stored and read back the same.
    FILE *f = tmpfile();
    tablas_graba(columnas, f);
    rewind(f);
    std::string texto;
    int c;
    while ((c = fgetc(f)) != EOF) texto += (char)c;
    fclose(f);
    EXPECT_EQ(texto.substr(0, 3), "3\t\n");
    {
        Lector l(texto.substr(3), "LUMBRA.EDI");
        array_t *leidas = NULL;
        ASSERT_TRUE(tablas_lee(&leidas, 3, &l.t, tablas)) << l.t.error;
        FILE *g = tmpfile();
        tablas_graba(leidas, g);
        rewind(g);
        std::string otra;
        while ((c = fgetc(g)) != EOF) otra += (char)c;
        fclose(g);
        EXPECT_EQ(otra, texto);
        tablas_libera(&leidas);
        // An empty column in a table is refused, the list as it was.
        Lector v("0\t\n", "LUMBRA.EDI");
        EXPECT_FALSE(tablas_lee(&columnas, 1, &v.t, tablas));
        EXPECT_EQ(v.t.error, "LUMBRA.EDI, línea 1: columna de tabla vacía");
        EXPECT_EQ(num_columnas(), 3u);
    }

    // Removing drawings: 2 (its column goes), then 0 (drawing 1 becomes 0
    // and packs into one column with foot), then the last: no table.
    EXPECT_FALSE(tablas_quita_dibujo(&columnas, 2, -1, cajetin, tablas, NULL, falsos));
    EXPECT_EQ(num_columnas(), 2u);
    EXPECT_FALSE(tablas_quita_dibujo(&columnas, 0, -1, cajetin, tablas, NULL, falsos));
    ASSERT_EQ(num_columnas(), 1u);
    EXPECT_DOUBLE_EQ(col(0)->inicio_x, 41.5);
    EXPECT_EQ(subtabla_minitabla(col(0), 0)->con_pie, 1);
    EXPECT_EQ(tablas_numero_fila(columnas, 0, 0, 0, 0), 0);
    EXPECT_TRUE(tablas_quita_dibujo(&columnas, 0, -1, cajetin, tablas, NULL, falsos));
    EXPECT_EQ(columnas, nullptr);
}

TEST_F(TablaDeHoja, SinSitioSobreElCajetinLaColumnaVaALaIzquierdaConTodaLaAltura)
{
    // 23 of rows (24.5 with head and foot) cannot stand on the title block
    // (22.7): the column's right edge goes to P1.x with 28.7 free.
    ASSERT_TRUE(mete(0, dibujo(1, 23.0)));
    ASSERT_EQ(num_columnas(), 1u);
    EXPECT_DOUBLE_EQ(col(0)->inicio_x, 23.5);
    EXPECT_NEAR(col(0)->altura_disponible, 28.7 - 24.5, 1e-9);
}

TEST_F(TablaDeHoja, FilasQueNoCabenOQueNoSonDeNingunaTabla)
{
    // Taller than the usable area (28.7) with head and foot: refused before
    // any packing, the sheet without table.
    EXPECT_FALSE(mete(0, dibujo(1, 27.5)));
    EXPECT_EQ(columnas, nullptr);
    // A record of a table that is not there is skipped with a warning; the
    // drawing brings no rows then.
    std::string aviso;
    dibujos_t *otro = dibujo(2, 3.0, 4);
    EXPECT_FALSE(mete(0, otro, &aviso));
    EXPECT_EQ(aviso, "filas de una tabla que no está en la composición (dibujo 0/1)");
    EXPECT_EQ(columnas, nullptr);
    // A drawing without rows brings nothing.
    EXPECT_FALSE(mete(0, dibujo(0, 3.0)));
    // One that fits, then one whose block with foot fits the area but not
    // beside it: refused, the table as it was.
    ASSERT_TRUE(mete(0, dibujo(1, 20.0)));
    ASSERT_TRUE(mete(1, dibujo(1, 26.0)));
    ASSERT_TRUE(mete(2, dibujo(1, 26.0)));
    EXPECT_EQ(num_columnas(), 3u);
    EXPECT_FALSE(mete(3, dibujo(1, 26.0)));
    EXPECT_EQ(num_columnas(), 3u);
}
