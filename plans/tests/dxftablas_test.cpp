// A DXF drawing's line-type and layer tables: the dash masks and their
// nearest standard types, tables holding more entries than they declare (or
// declaring none), names of 40 characters or more cut and found cut, the
// layers of an entity added in the first pass only, the defaults, and a
// drawing of 300 layers refused.
#include "dxftablas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dxflee.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

class TablasDxf : public PruebaCatalogo {
protected:
    void TearDown() override
    {
        if (f_ != NULL) fclose(f_);
        dxffpl_libera_tablas();
        dxffpl_libera_colores();
        dxffpl_reinicia_avisos();
        dxffpl_pon_primera_vuelta(FALSO);
        PruebaCatalogo::TearDown();
    }
    FILE *abre(const std::string &texto)
    {
        if (f_ != NULL) fclose(f_);
        f_ = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f_);
        rewind(f_);
        dxffpl_inicia_lectura(f_, "TABLAS.DXF");
        return f_;
    }
    static std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }
    FILE *f_ = NULL;
};

TEST_F(TablasDxf, MascarasYTiposEstandar)
{
    const double raya[] = {0.5, -0.25};
    EXPECT_EQ(dxffpl_mascara(raya, 2, 0.75), 0xFFE0);   // 11 bits of dash, 5 of gap
    EXPECT_EQ(dxffpl_tipo_estandar(0xFFE0), 5);           // F29F, four bits off at its best rotation
    EXPECT_EQ(dxffpl_mascara(NULL, 0, 0), 0xFFFF);
    EXPECT_EQ(dxffpl_tipo_estandar(0xFFFF), 0);
    EXPECT_EQ(dxffpl_tipo_estandar(0x4E4E), 1);           // E4E4 rotated
    EXPECT_EQ(dxffpl_tipo_estandar(0x1010), 7);           // 0101 rotated
    const double punto[] = {0, -0.5};
    EXPECT_EQ(dxffpl_mascara(punto, 2, 0.5), 0x8000);     // a dot takes one bit
}

// Three declared, five read; a name of 45 characters cut to 39.
TEST_F(TablasDxf, TiposDeLineaMasQueLosDeclarados)
{
    const std::string largo(45, 'L');
    std::string t = par(70, "3");
    const char *nombres[5] = {"CONTINUOUS", "DASHED", "B", "C", nullptr};
    for (int i = 0; i < 5; i++) {
        t += par(0, "LTYPE") + par(2, nombres[i] != nullptr ? nombres[i] : largo) + par(70, "0") + par(3, "texto") +
             par(72, "65");
        if (i == 1) t += par(73, "2") + par(40, "0.75") + par(49, "0.5") + par(49, "-0.25");
        else t += par(73, "0") + par(40, "0.0");
        t += par(999, "un grupo que no se espera");
    }
    t += par(0, "ENDTAB");
    FILE *f = abre(t);
    dxffpl_lee_tipos_linea(f);
    EXPECT_EQ(dxffpl_error(), 0);
    uint32_t n = 0;
    const dxffpl_tipo_linea_t *tl = dxffpl_tipos_linea(&n);
    ASSERT_EQ(n, 5u);
    EXPECT_STREQ(tl[1].nombre, "DASHED");
    EXPECT_EQ(tl[1].tipo, 5);
    EXPECT_EQ(tl[1].patron, 0xF29F);
    EXPECT_EQ(tl[0].tipo, 0);
    EXPECT_EQ(std::string(tl[4].nombre), largo.substr(0, 39));
    EXPECT_EQ(dxffpl_tipo_linea(largo.c_str()), 0);
    EXPECT_EQ(dxffpl_tipo_linea("DASHED"), 5);
    EXPECT_EQ(dxffpl_tipo_linea("dashed"), 0);   // exact names
}

// A layer table that declares none and holds two, with colours -3 and 300.
TEST_F(TablasDxf, CapasSinCuentaDeclarada)
{
    FILE *f = abre(par(70, "0") + par(0, "LTYPE") + par(2, "DASHED") + par(73, "2") + par(40, "0.75") +
                   par(49, "0.5") + par(49, "-0.25") + par(0, "ENDTAB"));
    dxffpl_lee_tipos_linea(f);
    const std::string largo(42, 'C');
    f = abre(par(70, "0") + par(0, "LAYER") + par(2, "MUROS") + par(70, "0") + par(62, "-3") + par(6, "DASHED") +
             par(0, "LAYER") + par(2, largo) + par(62, "300") + par(6, "CONTINUOUS") + par(0, "ENDTAB"));
    plat_caja_reinicia();
    dxffpl_lee_capas(f);
    EXPECT_EQ(dxffpl_error(), 0);
    uint32_t n = 0;
    const dxffpl_capa_t *c = dxffpl_capas(&n);
    ASSERT_EQ(n, 2u);
    EXPECT_STREQ(c[0].nombre, "MUROS");
    EXPECT_EQ(c[0].color, 3);
    EXPECT_EQ(c[0].tipoLinea, 5);
    EXPECT_EQ(c[1].color, 50);   // (300 - 1) mod 250 + 1
    EXPECT_EQ(c[1].tipoLinea, 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 2);   // each warning once
    EXPECT_EQ(dxffpl_indice_capa(largo.c_str()), 1);   // found cut
    // the first pass adds a layer an entity names; the second does not
    dxffpl_pon_primera_vuelta(CIERTO);
    EXPECT_EQ(dxffpl_indice_capa("WALLS"), 2);
    dxffpl_pon_primera_vuelta(FALSO);
    EXPECT_EQ(dxffpl_indice_capa("OTRA"), 0);
    dxffpl_capas(&n);
    EXPECT_EQ(n, 3u);
}

TEST_F(TablasDxf, TablasPorDefecto)
{
    dxffpl_tablas_por_defecto();
    uint32_t n = 0, m = 0;
    const dxffpl_tipo_linea_t *t = dxffpl_tipos_linea(&n);
    const dxffpl_capa_t *c = dxffpl_capas(&m);
    ASSERT_EQ(n, 1u);
    ASSERT_EQ(m, 1u);
    EXPECT_STREQ(t[0].nombre, "0");
    EXPECT_EQ(t[0].patron, 0xFFFF);
    EXPECT_STREQ(c[0].nombre, "0");
    EXPECT_EQ(c[0].color, 1);
}

// 300 layers: the drawing is refused naming the file; 254 kept.
TEST_F(TablasDxf, DemasiadasCapas)
{
    std::string t = par(70, "300");
    for (int i = 0; i < 300; i++) t += par(0, "LAYER") + par(2, "C" + std::to_string(i)) + par(62, "7");
    t += par(0, "ENDTAB");
    FILE *f = abre(t);
    plat_caja_reinicia();
    dxffpl_lee_capas(f);
    EXPECT_EQ(dxffpl_error(), 6);
    uint32_t n = 0;
    dxffpl_capas(&n);
    EXPECT_EQ(n, 254u);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("TABLAS.DXF"), std::string::npos);
}

}   // namespace
