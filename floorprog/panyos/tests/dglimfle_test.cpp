// Tests of the deflection-limits dialog by its items: the rows each switch
// shows, the limits read within their ranges, and what accepting and
// cancelling leave in the caller's place, written and read back as the
// limits file.
#include "dglimfle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../tests/cajas_dialogo.h"
#include "dialogos.h"
#include "limflech.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"

namespace {

class LimitesFlecha : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    limites_flecha *lim_ = nullptr;
    qdlog dlg_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        lim_ = limflech_crea();
        lim_->comprobar_instantanea = 1;
        for (int g = 0; g < LIMFLECH_BLOQUES; g++) {
            lim_->bloque[g] = {(int16_t)(g != 1), 1.0 + g, (uint16_t)(250 + g), 0.5, (uint16_t)(500 + g)};
        }
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dlf_termina_dialogo(dlg_, FALSO, nullptr);
        limflech_libera(lim_);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    void abre()
    {
        dlg_ = dlf_prepara_dialogo(lim_);
        ASSERT_NE(dlg_, nullptr);
    }
    void termina(BOOL aceptado)
    {
        dlf_termina_dialogo(dlg_, aceptado, &lim_);
        dlg_ = nullptr;
    }
    qitem item(int16_t id) const { return dlg_GetItem(dlg_, id); }
    std::string texto(int16_t id) const { return dlg_GetTextoItem(item(id)); }
    void pulsa(int16_t id) { dlf_item(dlg_, item(id), nullptr); }
    void teclea(int16_t id, const char *t)
    {
        dlg_SetTextoItem(dlg_, item(id), t);
        dlf_item(dlg_, item(id), nullptr);
    }
    bool visible(int16_t id) const { return dlg_ItemVisible(item(id)); }
    // Whether the nine items of row g (A 0 .. E 4) are shown, all or none.
    bool fila(int g) const
    {
        const int16_t p = (int16_t)(8 + 9 * g);
        for (int16_t i = p; i < p + 9; i++) EXPECT_EQ(visible(i), visible(p)) << i;
        return visible(p);
    }
};

TEST_F(LimitesFlecha, MuestraLosLimites)
{
    abre();
    EXPECT_TRUE(dlg_ItemMarcado(item(2)));
    EXPECT_TRUE(dlg_ItemMarcado(item(5)));
    EXPECT_FALSE(dlg_ItemMarcado(item(6)));
    EXPECT_TRUE(dlg_ItemMarcado(item(3)));
    EXPECT_EQ(texto(8), "1.000");
    EXPECT_EQ(texto(11), "250");
    EXPECT_EQ(texto(13), "0.500");
    EXPECT_EQ(texto(16), "500");
    EXPECT_EQ(texto(44), "5.000");   // row E
    EXPECT_EQ(texto(52), "504");
    EXPECT_TRUE(fila(0));
    EXPECT_FALSE(fila(1));   // its switch is off
    EXPECT_TRUE(fila(2));
    EXPECT_TRUE(fila(3));
    EXPECT_TRUE(fila(4));
    for (int16_t id = 53; id <= 58; id++) EXPECT_FALSE(dlg_ItemHabilitado(item(id))) << id;
}

// The master switch hides rows A to C whatever their own switches say, and
// brings back exactly those that are on; rows D and E stay.
TEST_F(LimitesFlecha, ElInterruptorGeneral)
{
    abre();
    pulsa(2);
    EXPECT_FALSE(dlg_ItemMarcado(item(2)));
    for (int16_t id : {5, 6, 7, 53}) EXPECT_FALSE(visible(id)) << id;
    EXPECT_FALSE(fila(0));
    EXPECT_FALSE(fila(1));
    EXPECT_FALSE(fila(2));
    EXPECT_TRUE(fila(3));
    EXPECT_TRUE(fila(4));
    EXPECT_TRUE(visible(3));
    pulsa(2);
    for (int16_t id : {5, 6, 7, 53}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_TRUE(fila(0));
    EXPECT_FALSE(fila(1));
    EXPECT_TRUE(fila(2));
    // a row's own switch
    pulsa(6);
    EXPECT_TRUE(fila(1));
    EXPECT_TRUE(visible(57));
    pulsa(4);
    EXPECT_FALSE(fila(4));
    EXPECT_FALSE(visible(55));
    termina(CIERTO);
    EXPECT_EQ(lim_->comprobar_instantanea, 1);
    EXPECT_EQ(lim_->bloque[1].comprobar, 1);
    EXPECT_EQ(lim_->bloque[4].comprobar, 0);
}

// Each case on a dialog of its own, accepted: a refused value leaves the
// limit as the case before left it.
TEST_F(LimitesFlecha, LosValoresDentroDeSusLimites)
{
    const struct {
        int16_t id;
        const char *tecleado;
        double absoluta_a, suma_a;
        uint16_t relativa_1_a, relativa_2_b;
    } casos[] = {
        {11, "10000", 1, 0.5, 10000, 501},
        {11, "10001", 1, 0.5, 10000, 501},   // refused: the previous value stays
        {11, "250.7", 1, 0.5, 251, 501},
        {25, "0", 1, 0.5, 251, 0},           // row B's second limit
        {8, "1000", 1000, 0.5, 251, 0},
        {8, "1000.001", 1000, 0.5, 251, 0},
        {8, "-1", 1000, 0.5, 251, 0},
        {13, "2.3456", 1000, 2.346, 251, 0},
        {13, "abc", 1000, 2.346, 251, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.id << " <- " << c.tecleado);
        abre();
        teclea(c.id, c.tecleado);
        termina(CIERTO);
        EXPECT_NEAR(lim_->bloque[0].absoluta_cm, c.absoluta_a, 1e-9);
        EXPECT_NEAR(lim_->bloque[0].suma_relativa_1_cm, c.suma_a, 1e-9);
        EXPECT_EQ(lim_->bloque[0].relativa_1, c.relativa_1_a);
        EXPECT_EQ(lim_->bloque[1].relativa_2, c.relativa_2_b);
    }
}

TEST_F(LimitesFlecha, CancelarDejaElRegistroYAceptarLoSustituye)
{
    limites_flecha *original = lim_;
    abre();
    teclea(8, "7");
    pulsa(2);
    termina(FALSO);
    EXPECT_EQ(lim_, original);
    EXPECT_DOUBLE_EQ(lim_->bloque[0].absoluta_cm, 1.0);
    EXPECT_EQ(lim_->comprobar_instantanea, 1);

    limites_flecha *igual = limflech_copia(lim_);
    abre();
    termina(CIERTO);   // no change: an equal copy in its place
    EXPECT_NE(lim_, nullptr);
    EXPECT_EQ(lim_->comprobar_instantanea, igual->comprobar_instantanea);
    for (int g = 0; g < LIMFLECH_BLOQUES; g++) {
        EXPECT_EQ(lim_->bloque[g].comprobar, igual->bloque[g].comprobar);
        EXPECT_DOUBLE_EQ(lim_->bloque[g].absoluta_cm, igual->bloque[g].absoluta_cm);
        EXPECT_EQ(lim_->bloque[g].relativa_1, igual->bloque[g].relativa_1);
        EXPECT_DOUBLE_EQ(lim_->bloque[g].suma_relativa_1_cm, igual->bloque[g].suma_relativa_1_cm);
        EXPECT_EQ(lim_->bloque[g].relativa_2, igual->bloque[g].relativa_2);
    }
    limflech_libera(igual);

    // edited, written and read back the same
    abre();
    teclea(35, "3.25");
    teclea(43, "750");
    pulsa(4);
    termina(CIERTO);
    std::error_code ec;
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W"), ec);
    ASSERT_TRUE(limflech_lee_graba(lim_, CIERTO));
    limites_flecha *leido = limflech_crea();
    ASSERT_TRUE(limflech_lee_graba(leido, FALSO));
    EXPECT_DOUBLE_EQ(leido->bloque[3].absoluta_cm, 3.25);
    EXPECT_EQ(leido->bloque[3].relativa_2, 750);
    EXPECT_EQ(leido->bloque[4].comprobar, 0);
    EXPECT_EQ(leido->bloque[1].comprobar, 0);
    limflech_libera(leido);
}

}   // namespace
