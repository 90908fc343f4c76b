// The bar table of a column detail: cells by hand (a bar of 2.347 m in 4
// pieces for 3 equal columns: 235, 940 and 2820 cm), the column of equal
// columns only for two or more, the grade column only when bars and ties
// are of different grades, written once with a ditto mark under a row of
// the same grade; the table drawn to a plot file and read back.
#include "dibtbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "descapa.h"
#include "obramat.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_obra.h"
#include "vplan_primitivas.h"

namespace {

const char *const FPL = "/usr/VELK/TABLA.FPL";

class TablaBarras : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        obra_crea(&o, CIERTO, FALSO);
        dibsecc_opciones(&opc, 1.0 / 20.0, 1.0);
    }
    void TearDown() override
    {
        dibcpu_libera_lista_barras(&lista, NULL, &o);
        dibsecc_libera_opciones(&opc);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // An entry of k pieces of length L for n_eq columns.
    void entrada(int tipo, uint16_t ind, double L, int k, int n_eq)
    {
        lista.barra = (barra_lista_t *)mem_realloc(lista.barra, (lista.numbarras + 1u) * sizeof(barra_lista_t));
        barra_lista_t &b = lista.barra[lista.numbarras++];
        b = barra_lista_t{};
        b.tipo = tipo;
        b.indDiam = ind;
        b.longitud = L;
        b.veces3 = n_eq;
        dibcpu_anyade_veces(&b, k, 1);
    }
    std::string celda(int fila, int col, int n_eq, BOOL *campo = nullptr)
    {
        char t[64];
        const BOOL c = dibcpu_celda_tabla_barras(fila, col, opc.sin_corchetes, n_eq, &lista, &o, t, sizeof t);
        if (campo != nullptr) *campo = c;
        return t;
    }
    obra_t o{};
    opcDib_t opc{};
    lista_barras_t lista{0, NULL};
};

TEST_F(TablaBarras, CeldasAMano)
{
    entrada(BARRA_RECTA, 6, 2.347, 4, 3);
    entrada(CERCO, 1, 1.54, 61, 3);
    BOOL campo = FALSO;
    EXPECT_EQ(celda(0, 1, 3, &campo), "[1]");
    EXPECT_TRUE(campo);
    EXPECT_EQ(celda(0, 2, 3), obra_nombre_diametro(obra_diametros_barras_pilares(&o), 6));
    EXPECT_EQ(celda(1, 2, 3), obra_nombre_diametro(obra_diametros_estr_pilares(&o), 1));
    EXPECT_EQ(celda(0, 3, 3), "4");
    EXPECT_EQ(celda(0, 4, 3), "235");
    EXPECT_EQ(celda(0, 5, 3), "940");
    EXPECT_EQ(celda(0, 6, 3), "2820");
    EXPECT_EQ(celda(1, 5, 3), "9394");   // 61 x 154
    opc.sin_corchetes = CIERTO;
    EXPECT_EQ(celda(1, 1, 3, &campo), "2");
    EXPECT_FALSE(campo);
    // 100,000 pieces are written whole
    entrada(CERCO, 1, 1.00, 100000, 1);
    EXPECT_EQ(celda(2, 3, 1), "100000");
}

TEST_F(TablaBarras, ColumnasSegunLasColumnasIgualesYLosAceros)
{
    entrada(BARRA_RECTA, 6, 2.347, 4, 1);
    dibtbar_columnas_t c;
    const BOOL distintos = o.acero_barras_pilares.indice != o.acero_estr_pilares.indice;
    dibcpu_columnas_tabla_barras(1, &opc, &o, &lista, &c);
    EXPECT_EQ(c.col[0].visible != 0, distintos);
    for (int k = 1; k <= 5; k++) EXPECT_TRUE(c.col[k].visible) << k;
    EXPECT_FALSE(c.col[6].visible);
    dibcpu_columnas_tabla_barras(2, &opc, &o, &lista, &c);
    EXPECT_TRUE(c.col[6].visible);
    EXPECT_NEAR(c.alto_cabecera, 2 * 0.002 + 2.4 * 0.0025, 1e-12);
    // the columns follow each other, a gap apart
    for (int k = 2; k <= 6; k++) EXPECT_NEAR(c.col[k].izquierda, c.col[k - 1].derecha + 0.002, 1e-12) << k;
}

TEST_F(TablaBarras, ElAceroUnaVezYDebajoComillas)
{
    // ties of another grade than the bars
    o.acero_estr_pilares.indice = (uint16_t)(o.acero_barras_pilares.indice == 0 ? 1 : 0);
    entrada(BARRA_RECTA, 6, 3.40, 4, 2);
    entrada(BARRA_RECTA, 5, 3.40, 4, 2);
    entrada(CERCO, 1, 1.54, 16, 2);
    vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
    ASSERT_NE(s, nullptr);
    const double alto = dibcpu_tabla_barras(s, 2, &opc, &o, &lista);
    vplan_cierra_salida(s);
    EXPECT_NEAR(alto, 3 * 1.2 * 0.0025 + 2 * 0.002 + 2.4 * 0.0025, 1e-12);
    const prueba_fpl_t r = prueba_lee_fpl(FPL);
    ASSERT_TRUE(r.completo);
    char *barras = obra_nombre_material(&o.acero_barras_pilares), *cercos = obra_nombre_material(&o.acero_estr_pilares);
    int nb = 0, nc = 0, comillas = 0;
    bool x2 = false;
    for (const auto &t : r.textos) {
        nb += t.texto == barras;
        nc += t.texto == cercos;
        comillas += t.texto == "\"";
        x2 = x2 || t.texto == "x 2";
    }
    EXPECT_EQ(nb, 1);        // the first bar row
    EXPECT_EQ(comillas, 1);  // the second bar row
    EXPECT_EQ(nc, 1);        // the tie row, another grade
    EXPECT_TRUE(x2);
    cad_libera(barras);
    cad_libera(cercos);
}

}   // namespace
