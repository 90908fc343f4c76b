// The minimum tie diameter and the default tie spacing of a column bar,
// and the column table reader bringing a bar's tie up to the same minimum.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "datmater.h"
#include "estrmin.h"
#include "prueba_informes.h"
#include "tabfich.h"
#include "velkio.h"
#include "velkspy.h"

namespace fs = std::filesystem;

namespace {

// The build's materials of code 1, one series: bar "6" (0) without column
// data, "8" and "10" (1, 2) for walls only, "12" to "32" (3 to 8) for
// columns with ties of 18 to 30 cm, "25" and "32" (7, 8) needing tie "8"
// (index 1) at least.
class Estrmin : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        fs::path raiz = fs::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK";
        fs::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
        fs::copy(raiz / "CONFIG", unidad.en("usr/VELK/CONFIG"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        dmater_libera();
        dmater_lee_datmater(1, 1);
        s = &DatMater.serie[0];
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    const serie_diametros_t *s = nullptr;
    int idioma_ = 1;
};

TEST_F(Estrmin, EstriboMinimoDeCadaBarra)
{
    ASSERT_GE(s->numDiams, 9);
    struct {
        uint16_t barra;
        BOOL noesPilar;
        uint16_t minimo;
    } casos[] = {{3, FALSO, 0}, {6, FALSO, 0}, {7, FALSO, 1}, {8, FALSO, 1}, {8, CIERTO, 0}, {1, CIERTO, 0}};
    for (auto &c : casos) EXPECT_EQ(dtmin_GetEstrMin(s, 0, c.barra, c.noesPilar), c.minimo) << c.barra;
    // A bar not for columns, or past the series, asked for a column.
    ignora_informes();
    EXPECT_EQ(dtmin_GetEstrMin(s, 0, 1, FALSO), 0);
    EXPECT_EQ(informes("d->utilizable_en_pilares"), 1);
    EXPECT_EQ(dtmin_GetEstrMin(s, 0, s->numDiams, FALSO), 0);
    EXPECT_EQ(informes("barras != NULL && indDiam < barras->numDiams"), 1);
}

TEST_F(Estrmin, SeparacionMaximaPorDefecto)
{
    tab_diametros_pil_t d = {};
    d.serie = 0;
    struct {
        uint16_t barra;
        BOOL noesPilar;
        double cm;
    } casos[] = {
        {3, FALSO, 18}, {5, FALSO, 24}, {6, CIERTO, 30},   // the column data's spacing
        {1, CIERTO, 12}, {2, CIERTO, 15},                  // 15 diameters of a wall bar
        {0, CIERTO, 9},                                    // and of one without column data
    };
    for (auto &c : casos) EXPECT_DOUBLE_EQ(dtmin_SepMaxDefecto(&d, c.barra, c.noesPilar), c.cm) << c.barra;
    ignora_informes();
    EXPECT_DOUBLE_EQ(dtmin_SepMaxDefecto(&d, 1, FALSO), 12);
    EXPECT_EQ(informes("noesPilar && (d->utilizable_en_pantallas || d->datosPil == NULL)"), 1);
}

// The reader raises a bar's tie to the minimum the rule gives, also when the
// materials change it, and lists that tie diameter.
TEST_F(Estrmin, ElLectorDeTablasDePilaresUsaLaMismaRegla)
{
    for (uint16_t minimo : {1, 2}) {
        SCOPED_TRACE(minimo);
        DatMater.serie[0].diam[7].datosPil->indDiamEstrMin[0] = minimo;
        ASSERT_EQ(dtmin_GetEstrMin(s, 0, 7, FALSO), minimo);
        tabla_armado_t *t = tab_nueva(TABLA_PILARES, 0, 0);
        tab_diametros_pil_t &d = t->diamPil;
        d.numDiamsEstr = 1;
        d.indDiamEstr = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        d.numDiams = 2;
        d.diam = (tab_diam_pil_t *)mem_calloc(2, sizeof(tab_diam_pil_t));
        d.diam[0] = tab_diam_pil_t{5, 0, 0.20};
        d.diam[1] = tab_diam_pil_t{7, 0, 0.20};
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_TRUE(tabf_valida_pilares(t, s, s, CIERTO, CIERTO, NULL)); });
        EXPECT_EQ(cajas.size(), 1u);   // the raised tie's warning
        EXPECT_EQ(d.diam[0].indDiamMinEstr, 0);
        EXPECT_EQ(d.diam[1].indDiamMinEstr, minimo);
        ASSERT_EQ(d.numDiamsEstr, 2);
        EXPECT_EQ(d.indDiamEstr[1], minimo);
        tab_libera(t);
    }
}

}  // namespace
