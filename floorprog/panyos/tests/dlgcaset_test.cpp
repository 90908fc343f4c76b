// Tests of the waffle dome dialog by its items: what it shows of a dome,
// the chain of corrections of typed values, the self weight and volume
// kept within the geometry's bounds (also in kN), the rows each block kind
// and axis shows, the view that changes nothing, and what accepting and
// cancelling give back, written and read again as a dome file.
#include "dlgcaset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "caseton.h"
#include "dialogos.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

class DialogoCaseton : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    caseton_t *cas_ = nullptr;
    qdlog dlg_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        cas_ = cas_crea();
        cas_asigna_nombre("C80", cas_);
        dcas_valores_por_defecto(cas_);
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dcas_termina_dialogo(dlg_, FALSO);
        cas_libera(cas_);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    void abre(int16_t modificable = 1)
    {
        dlg_ = dcas_prepara_dialogo(cas_, modificable);
        ASSERT_NE(dlg_, nullptr);
    }
    caseton_t *termina(BOOL aceptado)
    {
        caseton_t *r = dcas_termina_dialogo(dlg_, aceptado);
        dlg_ = nullptr;
        return r;
    }
    qitem item(int16_t id) const { return dlg_GetItem(dlg_, id); }
    // The item's text without the blanks of its format.
    std::string texto(int16_t id) const
    {
        std::string t = dlg_GetTextoItem(item(id));
        t.erase(0, t.find_first_not_of(' '));
        return t;
    }
    void teclea(int16_t id, const char *t)
    {
        dlg_SetTextoItem(dlg_, item(id), t);
        dcas_item(dlg_, item(id), nullptr);
    }
    void pulsa(int16_t id) { dcas_item(dlg_, item(id), nullptr); }
    bool visible(int16_t id) const { return dlg_ItemVisible(item(id)); }
};

TEST_F(DialogoCaseton, MuestraElCasetonPorDefecto)
{
    abre();
    EXPECT_EQ(texto(1), "C80");
    EXPECT_EQ(texto(21), "25");
    EXPECT_EQ(texto(20), "3");
    EXPECT_EQ(texto(22), "22");
    EXPECT_EQ(texto(23), "80");
    EXPECT_EQ(texto(24), "10");
    EXPECT_EQ(texto(10), "6");
    EXPECT_EQ(texto(8), "0.250");
    // the least volume of the geometry, rounded up: 0.203 / 2.5
    EXPECT_EQ(texto(48), "0.082");
    EXPECT_EQ(texto(46), "Tm/m\xFD");
    EXPECT_TRUE(dlg_ItemMarcado(item(5)));
    EXPECT_TRUE(dlg_ItemMarcado(item(16)));
    EXPECT_EQ(dcas_figura(), DCAS_FIG_PERDIDO);
    // a lost block: no profile rows; same data: no axis radios
    EXPECT_FALSE(visible(27));
    EXPECT_FALSE(visible(31));
    EXPECT_FALSE(visible(18));
    EXPECT_TRUE(visible(23));
    EXPECT_FALSE(visible(32));
    EXPECT_FALSE(visible(43));
    EXPECT_TRUE(visible(45));
    // the figure of each kind is drawn from the resources without a report
    ASSERT_NE(dlg_->fdib, nullptr);
    std::vector<int> tintas;
    for (int16_t radio : {5, 6}) {
        pulsa(radio);
        pantalla_planta_blanco();
        EXPECT_TRUE(prueba_informes([&] { dlg_->fdib(dlg_); }).empty()) << radio;
        int tinta = 0;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = 0; y < d_YSIZE(); y += 1)
            for (int x = 0; x < d_XSIZE(); x += 1) tinta += plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu;
        EXPECT_GT(tinta, 100) << radio;   // the figure's lines
        tintas.push_back(tinta);
    }
    EXPECT_NE(tintas[0], tintas[1]);   // a figure of each kind
}

// Each typed value corrected at once, and what it pulls with it.
TEST_F(DialogoCaseton, LosValoresTecleadosSeCorrigen)
{
    const struct {
        const char *antes[2][2];   // values typed first (item, text)
        int16_t id;
        const char *tecleado;
        int16_t comprobado;
        const char *esperado;
    } casos[] = {
        {{}, 21, "5", 21, "7"},
        {{}, 21, "250", 21, "200"},
        {{}, 21, "24.6", 21, "25"},
        {{}, 20, "30", 20, "24"},
        {{}, 20, "30", 22, "1"},
        {{}, 20, "1", 20, "2"},
        {{}, 24, "90", 24, "80"},
        {{}, 24, "2", 24, "5"},
        {{}, 23, "10", 23, "15"},
        {{{"24", "70"}}, 23, "60", 24, "60"},      // the rib follows the spacing down
        {{}, 23, "72.34", 23, "72.3"},
        {{{"26", "5"}, {"25", "8"}}, 27, "10", 26, "10"},   // V1 raises V2 and V3
        {{{"26", "5"}, {"25", "8"}}, 27, "10", 25, "10"},
        {{{"27", "9"}}, 25, "4", 27, "4"},          // V3 lowers V1
        {{}, 27, "40", 27, "22"},                   // at most the dome's height
        {{}, 31, "79.5", 31, "79"},
        {{}, 31, "4", 31, "10"},                    // at least the rib
        {{{"30", "20"}}, 31, "30", 30, "30"},       // H1 raises H2
        {{}, 48, "12", 48, "0.250"},                // volume at most the depth
        {{}, 48, "0.01", 48, "0.082"},
        {{}, 8, "0.1", 8, "0.203"},                 // the least weight of the geometry
        {{}, 8, "0.9", 8, "0.625"},                 // the weight of a solid slab
        {{}, 8, "0.4", 8, "0.400"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.id << " <- " << c.tecleado);
        abre();
        for (const auto &a : c.antes)
            if (a[0] != nullptr) teclea((int16_t)atoi(a[0]), a[1]);
        teclea(c.id, c.tecleado);
        EXPECT_EQ(texto(c.comprobado), c.esperado);
        termina(FALSO);
    }
}

// The bounds follow the geometry: a thinner rib lowers the least weight.
TEST_F(DialogoCaseton, ElPesoSigueALaGeometria)
{
    abre();
    teclea(8, "0.203");
    teclea(24, "5");   // 2.5 (0.8^2 0.25 - 0.75^2 0.22) / 0.64 = 0.14
    EXPECT_EQ(texto(8), "0.203");   // within the new bounds: kept
    teclea(8, "0");
    EXPECT_EQ(texto(8), "0.141");
    teclea(21, "60");   // deeper: the weight stays, the bound of a solid slab grows
    teclea(8, "9");
    EXPECT_EQ(texto(8), "1.500");
}

TEST_F(DialogoCaseton, EnKilonewtons)
{
    Internacional.sistema_unidades = 2;
    abre();
    EXPECT_EQ(texto(46), "KN/m\xFD");
    EXPECT_EQ(texto(8), "2.45");   // 0.25 t/m2
    teclea(8, "2");
    EXPECT_EQ(texto(8), "2.00");
    teclea(8, "1");   // below 0.203 t/m2
    EXPECT_EQ(texto(8), "1.99");
    teclea(8, "2");
    caseton_t *r = termina(CIERTO);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(cas_peso_propio(r), 2 / 9.81, 1e-9);
    cas_libera(r);
}

TEST_F(DialogoCaseton, FilasDeCadaClaseYEje)
{
    abre();
    pulsa(6);
    EXPECT_TRUE(dlg_ItemMarcado(item(6)));
    EXPECT_FALSE(dlg_ItemMarcado(item(5)));
    EXPECT_EQ(dcas_figura(), DCAS_FIG_RECUPERABLE);
    EXPECT_TRUE(visible(25));
    EXPECT_TRUE(visible(31));
    EXPECT_FALSE(visible(34));
    dlg_MarcaRadio(dlg_, item(17));
    pulsa(17);
    EXPECT_TRUE(visible(18));
    EXPECT_TRUE(visible(19));
    dlg_MarcaRadio(dlg_, item(19));
    pulsa(19);
    EXPECT_TRUE(visible(32));
    EXPECT_TRUE(visible(40));
    EXPECT_FALSE(visible(23));
    EXPECT_FALSE(visible(31));
    // same data again: the x rows, and the x axis marked
    dlg_MarcaRadio(dlg_, item(16));
    pulsa(16);
    EXPECT_FALSE(visible(18));
    EXPECT_TRUE(dlg_ItemMarcado(item(18)));
    EXPECT_TRUE(visible(23));
    EXPECT_FALSE(visible(32));
    pulsa(5);
    EXPECT_EQ(dcas_figura(), DCAS_FIG_PERDIDO);
    EXPECT_FALSE(visible(31));
    pulsa(14);
    EXPECT_EQ(texto(10), "4");
}

// A stored dome out of bounds is corrected on opening.
TEST_F(DialogoCaseton, AlAbrirSeCorrigeLoGuardado)
{
    cas_asigna_canto(0.05, cas_);
    cas_asigna_ancho_nervio(0.95, 'X', cas_);
    cas_asigna_peso_propio(5, cas_);
    abre();
    EXPECT_EQ(texto(21), "7");
    EXPECT_EQ(texto(24), "80");
    EXPECT_EQ(texto(8), "0.175");   // 2.5 * 0.07
}

TEST_F(DialogoCaseton, SoloParaVer)
{
    abre(0);
    for (int16_t id : {2, 5, 6, 8, 11, 15, 16, 18, 20, 21, 23, 31, 48}) EXPECT_FALSE(dlg_ItemHabilitado(item(id))) << id;
    EXPECT_TRUE(dlg_ItemHabilitado(item(0)));
    EXPECT_TRUE(dlg_ItemHabilitado(item(3)));
    EXPECT_EQ(texto(21), "25");
}

TEST_F(DialogoCaseton, AceptarDevuelveLaCopiaYCancelarNada)
{
    abre();
    teclea(21, "30");
    termina(FALSO);
    EXPECT_DOUBLE_EQ(cas_canto(cas_), 0.25);   // the caller's record untouched

    abre();
    dlg_SetTextoItem(dlg_, item(2), "Casetón recuperable de 70 x 80 cm con un texto muy largo");
    pulsa(6);
    dlg_MarcaRadio(dlg_, item(17));
    pulsa(17);
    teclea(21, "30");
    teclea(20, "5");
    teclea(32, "70");
    teclea(33, "12");
    teclea(31, "20");
    teclea(28, "30");
    teclea(27, "10");
    teclea(25, "20");
    pulsa(15);
    teclea(8, "0.45");
    caseton_t *r = termina(CIERTO);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(cas_tipo(r), 'R');
    EXPECT_EQ(cas_igual_xy(r), 0);
    EXPECT_EQ(cas_num_piezas(r), 6);
    EXPECT_DOUBLE_EQ(cas_canto(r), 0.30);
    EXPECT_DOUBLE_EQ(cas_capa_compresion(r), 0.05);
    EXPECT_DOUBLE_EQ(cas_entreeje('X', r), 0.80);
    EXPECT_DOUBLE_EQ(cas_entreeje('Y', r), 0.70);
    EXPECT_DOUBLE_EQ(cas_ancho_nervio('Y', r), 0.12);
    EXPECT_DOUBLE_EQ(cas_recup_h(1, 'X', r), 0.20);
    EXPECT_DOUBLE_EQ(cas_recup_h(2, 'X', r), 0.20);   // H1 raised it, H4 left it
    EXPECT_DOUBLE_EQ(cas_recup_h(4, 'X', r), 0.30);
    EXPECT_DOUBLE_EQ(cas_recup_v(1, 'X', r), 0.10);
    EXPECT_DOUBLE_EQ(cas_recup_v(3, 'X', r), 0.20);
    EXPECT_DOUBLE_EQ(cas_peso_propio(r), 0.45);
    EXPECT_EQ(std::string(cas_descripcion(r)).size(), 39u);
    EXPECT_STREQ(cas_nombre(r), "C80");
    // written into the library and read back the same
    std::error_code ec;
    std::filesystem::create_directories(unidad.en("usr/VELK/RETICULA/DATOS"), ec);
    ASSERT_TRUE(cas_graba_fichero(r, nullptr, CIERTO));
    caseton_t *leido = cas_lee_fichero("C80", nullptr, CIERTO);
    ASSERT_NE(leido, nullptr);
    EXPECT_STREQ(cas_descripcion(leido), cas_descripcion(r));
    EXPECT_EQ(cas_tipo(leido), 'R');
    EXPECT_EQ(cas_igual_xy(leido), 0);
    EXPECT_NEAR(cas_entreeje('Y', leido), 0.70, 1e-9);
    EXPECT_NEAR(cas_recup_h(4, 'X', leido), 0.30, 1e-9);
    EXPECT_NEAR(cas_peso_propio(leido), 0.45, 1e-9);
    EXPECT_NEAR(cas_volumen(leido), cas_volumen(r), 1e-9);
    cas_libera(leido);
    cas_libera(r);
}

}   // namespace
