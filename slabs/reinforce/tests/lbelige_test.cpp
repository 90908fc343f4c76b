// The choice of bars from a slab table for a need, on the installed EHE-08
// bar series (index 1 = 8 mm, 3 = 12 mm, 5 = 16 mm); areas by hand,
// pi/4 d2 a bar and 1000 / cada bars a metre: 12/200 5.6549, 16/150
// 13.4041, 12/350 3.2314, 12/250 4.5239 cm2/m; a 12 mm bar 1.1310 cm2, an
// 8 mm bar 0.5027 cm2.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "armrech.h"
#include "datmater.h"
#include "lbelige.h"
#include "prueba_informes.h"
#include "prueba_materiales.h"
#include "prueba_rutas.h"
#include "tabrec.h"
#include "velkconf.h"

namespace {

// Checks how bars are chosen from a table for a slab, solid or ribbed, and how a slab's base bars
// are looked up. The fixture loads the bar series the worked areas depend on, and losas wraps a
// plain array of entries as a table. The tests then run rows of cases through the chooser and
// compare the bars, written as short text by armado, or the refusal code and its message. That
// message is kept between calls, so it is cleared before each case and around each test.
class EleccionBarras : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this test
        // the data would be read on a failed setup.
        if (HasFatalFailure()) return;
        dmater_lee_datmater(1, 1);
        // The cases name bars by index alone; if 3, 5 and 1 were other diameters, the expected
        // choices would rest on the wrong areas.
        ASSERT_STREQ(DatMater.serie[0].diam[3].nombre, "12");
        ASSERT_STREQ(DatMater.serie[0].diam[5].nombre, "16");
        ASSERT_STREQ(DatMater.serie[0].diam[1].nombre, "8");
        vs_limpia_rechazo();
    }
    void TearDown() override
    {
        vs_limpia_rechazo();
        PruebaMateriales::TearDown();
    }
    static tabla_armado_t losas(tab_ent_losas_t *e, uint16_t n)
    {
        tabla_armado_t t{};
        t.clase = TABLA_LOSAS;
        t.diametros.serie = 0;
        t.numEntradas = n;
        // The table keeps a pointer to the caller's array, which must outlive it.
        t.lista.losas = e;
        return t;
    }
};

std::string armado(const lb_armado_t &a)
{
    std::string s;
    // Writes index/spacing, not diameter: 12/200 plus 16/150 reads "3/200 5/150 ". The first zero
    // spacing ends the list, and the trailing space is part of the expected text.
    for (int k = 0; k < 3 && a.cada[k] != 0; k++) s += std::to_string(a.indfi[k]) + "/" + std::to_string(a.cada[k]) + " ";
    return s;
}

TEST_F(EleccionBarras, LosaMaciza)
{
    // Each entry holds base, added bars, and the least and greatest depth in metres. A pair here
    // is spacing first, then bar index, while the cases below give the index first.
    tab_ent_losas_t e[] = {
        {{200, 3}, {200, 3}, 0.15, 0.30},   // 12/200 on 12/200
        {{200, 3}, {150, 5}, 0.15, 0.30},   // 16/150 on 12/200
        {{0, 0}, {350, 3}, 0.10, 0.20},
        {{0, 0}, {250, 3}, 0.10, 0.20},
    };
    tabla_armado_t t = losas(e, 4);
    struct caso {
        const char *que;
        uint16_t fi, cada;
        double canto, necesidad;
        BOOL montaje;
        int32_t norma;
        const char *esperado;
    };
    // With montage off the base's area is added to the need and only the added bars are returned:
    // need 12 becomes 17.65, the first entry gives 11.31 and fails, the second gives 19.06. With
    // montage on the need already includes the base, which is returned first: need 8 exceeds 5.65
    // but not 11.31.
    const caso casos[] = {
        {"a depth 0.0001 above the range still fits", 3, 200, 0.3001, 5.0, FALSO, 1, "3/200 "},
        {"montage off and no need: no bar, base or not", 3, 200, 0.25, 0.0, FALSO, 1, ""},
        {"montage off, no base, no need", 0, 0, 0.15, 0.0, FALSO, 1, ""},
        {"montage: the base alone covers", 3, 200, 0.25, 5.0, CIERTO, 1, "3/200 "},
        {"montage: base and entry", 3, 200, 0.25, 8.0, CIERTO, 1, "3/200 3/200 "},
        {"the first entry that covers, in table order", 3, 200, 0.25, 12.0, FALSO, 1, "5/150 "},
        {"montage counts the base: 12 + 5.65 > 13.40 + 5.65 is false", 3, 200, 0.25, 18.0, CIERTO, 1, "3/200 5/150 "},
        {"EHE-08 takes 350 mm on a 0.15 m slab", 0, 0, 0.15, 3.0, FALSO, 1, "3/350 "},
        {"ACI: 350 mm > 2 x 150 mm: the next entry", 0, 0, 0.15, 3.0, FALSO, 6, "3/250 "},
        {"ACI Chile the same", 0, 0, 0.15, 3.0, FALSO, 7, "3/250 "},
        {"ACI: base and added set together at 100 mm", 3, 200, 0.25, 5.0, FALSO, 6, "3/200 "},
    };
    for (const caso &c : casos) {
        vs_limpia_rechazo();
        lb_armado_t a;
        ASSERT_EQ(lb_elige_armado_losa('I', &t, c.fi, c.cada, c.canto, c.necesidad, c.montaje, c.norma, &a), VS_BIEN)
            << c.que << ": " << vs_motivo();
        EXPECT_EQ(armado(a), c.esperado) << c.que;
    }
}

TEST_F(EleccionBarras, NecesidadSinEntradaSeRechazaConSuCaraCuantiaYCanto)
{
    tab_ent_losas_t e[] = {
        {{200, 3}, {200, 3}, 0.15, 0.30},
        {{200, 3}, {150, 5}, 0.15, 0.30},
        {{0, 0}, {350, 3}, 0.10, 0.20},
    };
    tabla_armado_t t = losas(e, 3);
    struct caso {
        const char *que;
        char IoS;
        uint16_t fi, cada;
        double canto, necesidad;
        BOOL montaje;
        int32_t norma;
        // A need that no entry meets gives VS_USUARIO with a text; an impossible base gives
        // VS_FICHEROS, and a NULL motivo leaves its text uncompared.
        int codigo;
        const char *motivo;
    };
    const caso casos[] = {
        // 5 + 5.65 of the base not counted; no entry fits, so none is described
        {"0.0002 m above the range", 'I', 3, 200, 0.3002, 5.0, FALSO, 1, VS_USUARIO,
         "Cara inferior: ninguna armadura de la tabla cubre 10.65 cm2 con un canto de 30 cm\n"
         "Armadura base: 12 cada 200 mm"},
        // 20 - 5.65 + 5.65 with montage; the strongest entry met is 12/200 + 16/150 = 19.06
        {"more than any entry", 'S', 3, 200, 0.25, 20.0, CIERTO, 1, VS_USUARIO,
         "Cara superior: ninguna armadura de la tabla cubre 20.00 cm2 con un canto de 25 cm\n"
         "12 cada 200 mm. + 16 cada 150 mm. (19.06 cm2)\nArmadura base: 12 cada 200 mm"},
        {"a base the table does not hold", 'S', 5, 200, 0.25, 3.0, FALSO, 1, VS_USUARIO,
         "Cara superior: ninguna armadura de la tabla cubre 13.05 cm2 con un canto de 25 cm\n"
         "Armadura base: 16 cada 200 mm"},
        {"ACI: a 0.15 m slab whose only entry is at 350 mm", 'S', 0, 0, 0.15, 3.0, FALSO, 6, VS_USUARIO,
         "Cara superior: ninguna armadura de la tabla cubre 3.00 cm2 con un canto de 15 cm"},
        {"a base of spacing 0 with a bar", 'S', 3, 0, 0.25, 3.0, FALSO, 1, VS_FICHEROS, NULL},
        {"a base past the series", 'S', 200, 200, 0.25, 3.0, FALSO, 1, VS_FICHEROS, NULL},
    };
    for (const caso &c : casos) {
        vs_limpia_rechazo();
        lb_armado_t a;
        EXPECT_EQ(lb_elige_armado_losa(c.IoS, &t, c.fi, c.cada, c.canto, c.necesidad, c.montaje, c.norma, &a), c.codigo)
            << c.que;
        // The test puts nothing in a itself, so the empty text shows that a refusal leaves no
        // spacing in the first place.
        EXPECT_EQ(armado(a), "") << c.que;
        if (c.motivo != NULL) {
            EXPECT_EQ(std::string(vs_motivo()), c.motivo) << c.que;
        }
    }
}

TEST_F(EleccionBarras, LosaReticular)
{
    // Full precision is needed, in cm2: one case lies only 0.00005 below a bar's area, which the
    // rounded 1.1310 would blur.
    const double A12 = M_PI / 4 * 0.012 * 0.012 * 10000.0, A8 = M_PI / 4 * 0.008 * 0.008 * 10000.0;
    // Base, first set, second set; here the first number of a pair is bars per rib, not a spacing.
    tab_ent_reti_t e[] = {
        {{0, 0}, {1, 3}, {1, 3}, 0.25, 0.35},
        {{1, 1}, {1, 3}, {1, 5}, 0.25, 0.35},
        {{0, 0}, {2, 5}, {2, 5}, 0.25, 0.35},
    };
    tabla_armado_t t{};
    t.clase = TABLA_RETI;
    t.diametros.serie = 0;
    t.numEntradas = 3;
    t.lista.reti = e;
    struct caso {
        const char *que;
        uint16_t fi, cada;
        double necesidad;
        BOOL montaje;
        const char *esperado;
    };
    // Sets are added one at a time until the need is covered. With montage, A8 + 0.5 = 1.00 fits
    // in 0.50 + 1.13 = 1.63, while A8 + A12 + 0.5 = 2.13 also takes the 16 mm bar, 3.64 in all.
    const caso casos[] = {
        {"the first set exceeds the need by less than 0.0001: both sets", 0, 0, A12 - 0.00005, FALSO, "3/1 3/1 "},
        {"the first set alone", 0, 0, A12 - 0.0002, FALSO, "3/1 "},
        {"both sets short: the next entry", 0, 0, 2 * A12 + 0.01, FALSO, "5/2 "},
        {"montage off, no need", 1, 1, 0.0, FALSO, ""},
        {"montage: the base alone covers", 1, 1, A8 - 0.01, CIERTO, "1/1 "},
        {"montage: base and first set", 1, 1, A8 + 0.5, CIERTO, "1/1 3/1 "},
        {"montage: base and both sets", 1, 1, A8 + A12 + 0.5, CIERTO, "1/1 3/1 5/1 "},
    };
    for (const caso &c : casos) {
        vs_limpia_rechazo();
        lb_armado_t a;
        ASSERT_EQ(lb_elige_armado_reticular('I', &t, c.fi, c.cada, 0.30, c.necesidad, c.montaje, &a), VS_BIEN)
            << c.que << ": " << vs_motivo();
        EXPECT_EQ(armado(a), c.esperado) << c.que;
    }
    vs_limpia_rechazo();
    lb_armado_t a;
    // Even the base with both sets reaches only 3.64 cm2, so 10 is refused; with montage the
    // message gives the need unchanged.
    EXPECT_EQ(lb_elige_armado_reticular('I', &t, 1, 1, 0.30, 10.0, CIERTO, &a), VS_USUARIO);
    EXPECT_EQ(armado(a), "");
    EXPECT_EQ(std::string(vs_motivo()), "Cara inferior: ninguna armadura de la tabla cubre 10.00 cm2 con un canto de 30 cm\n"
                                        "Armadura base: 1 barras de 8 por nervio");
}

TEST_F(EleccionBarras, ArmaduraBaseDeUnaLosa)
{
    vs_datos_losa_t losas[3] = {};
    // Slab 2 is marked as belonging to the mesh, so only the count of calculated slabs can exclude
    // it.
    losas[0].es_de_la_malla = 1, losas[1].es_de_la_malla = 0, losas[2].es_de_la_malla = 1;
    // Each row runs bottom H, bottom V, top H, top V. Slab 1 has nonzero pairs, so its expected
    // zeros must come from its mark, and there is no row for slab 2 to read.
    const vs_par_base_t base[2][4] = {{{200, 3}, {250, 1}, {150, 5}, {100, 3}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}};
    lb_malla_t m{};
    m.numdelosas = 3, m.numdelosas_de_calculo = 2, m.losas = losas, m.base = base;
    struct caso {
        uint16_t losa;
        char HoV, IoS;
        uint16_t cada, indfi;
    };
    const caso casos[] = {
        {0, 'H', 'I', 200, 3}, {0, 'V', 'I', 250, 1}, {0, 'H', 'S', 150, 5}, {0, 'V', 'S', 100, 3},
        {1, 'H', 'I', 0, 0},        // not calculated
        {2, 'H', 'I', 0, 0},        // past the calculated slabs
        {0xFFFF, 'H', 'I', 0, 0},   // no slab
    };
    for (const caso &c : casos) {
        const vs_par_base_t b = lb_armadura_base(c.losa, c.HoV, c.IoS, &m);
        EXPECT_EQ(b.cada, c.cada) << c.losa << c.HoV << c.IoS;
        EXPECT_EQ(b.indfi, c.indfi) << c.losa << c.HoV << c.IoS;
    }
}

}  // namespace
