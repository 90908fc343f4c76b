// Tests of the data dialog of a one-way panel by its items: what it shows,
// the typed bearing, offset and coefficient kept in range, the minimum
// moments listed, and what acceptance and cancelling store.
#include "dgdatuni.h"

#include <gtest/gtest.h>

#include <string>

#include "../../tests/cajas_dialogo.h"
#include "dialogos.h"
#include "planta.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

// Drives the dialog without a user: texts are set in its items, the item function is called
// directly, and the shown texts or the fixture's own fields are then checked. SetUp fills one
// entry whose pointers lead to those fields, so an accepted dialog writes straight into them and a
// cancelled one leaves them alone. Each test opens the dialog itself, and may do so again after
// closing it, since the entry stays valid until TearDown.
class DatosUnidir : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        mominpa_inicializa(&panyo_);
        panyo_.comprobacion = MMIN_COMPROBAR_CON_OBRA;
        mominpa_inicializa(&obra_);
        mominpa_de_valores_obra(&obra_, 12, 16);
        pl_ = planta();
        e_.forjado = "F25";
        // These numbers all differ, so a value shown in the wrong item makes a test fail.
        e_.ancho_cm = 12;
        e_.entre_cm = 70;
        e_.canto_cm = 30;
        e_.capa_cm = 5;
        e_.numero = 4;
        e_.viguetas = 9;
        e_.mom_min_panyo = &panyo_;
        e_.mom_min_obra = &obra_;
        e_.planta = pl_;
        e_.parte = &parte_;
        e_.entrega_cm = &entrega_;
        e_.desnivel = &desnivel_;
        e_.coeficiente = &coeficiente_;
    }
    void TearDown() override
    {
        // Closes, as cancelled, a dialog that a test left open. This comes before the moments are
        // freed because the entry still points to them.
        if (dlg_ != nullptr) dgdatuni_termina_dialogo(dlg_, FALSO);
        mominpa_libera(&panyo_);
        mominpa_libera(&obra_);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    void abre()
    {
        dlg_ = dgdatuni_prepara_dialogo(&e_);
        ASSERT_NE(dlg_, nullptr);
    }
    void termina(BOOL aceptado)
    {
        dgdatuni_termina_dialogo(dlg_, aceptado);
        dlg_ = nullptr;
    }
    std::string texto(int16_t id) const { return dlg_GetTextoItem(dlg_GetItem(dlg_, id)); }
    void teclea(int16_t id, const char *t)
    {
        // The text must be in the item before the item function runs, since that call is what
        // brings it into range and rewrites it.
        qitem it = dlg_GetItem(dlg_, id);
        dlg_SetTextoItem(dlg_, it, t);
        dgdatuni_item(dlg_, it, nullptr);
    }
    static std::string catalogo(uint16_t n) { return msg_texto(TU_CATALOGO_UNIDIR, n); }

    momentos_minimos_t panyo_{}, obra_{};
    planta_uni_t *pl_ = nullptr;
    int8_t parte_ = 13;   // joist option 1, moment variant 3
    // Whole centimetres and hundredths: 10 is shown as 0.10 and 29 as 0.290.
    uint8_t entrega_ = 10, coeficiente_ = 29;
    int16_t desnivel_ = -15;
    dgdatuni_entrada_t e_{};
    qdlog dlg_ = nullptr;
};

TEST_F(DatosUnidir, MuestraLosDatosDelPanyo)
{
    abre();
    EXPECT_EQ(texto(3), "F25");
    EXPECT_EQ(texto(5), "   12");
    EXPECT_EQ(texto(8), "   70");
    EXPECT_EQ(texto(11), "   30");
    EXPECT_EQ(texto(14), "    5");
    EXPECT_EQ(texto(17), "4");
    EXPECT_EQ(texto(18), "9");
    EXPECT_EQ(texto(21), "0.10");
    EXPECT_EQ(texto(24), " -15");
    EXPECT_EQ(texto(27), "0.290");
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(dlg_, 31)));
    // The job's values are listed, under the title of the check kind.
    EXPECT_EQ(std::string(dlg_GetItem(dlg_, 33)->text), catalogo(998) + "   (" + catalogo(1749) + ")");
    EXPECT_EQ(dgdatuni_celda(2, 0), catalogo(1689));
    EXPECT_STREQ(dgdatuni_celda(2, 2), "          ");   // an intermediate span has no end negative
    // Centred in ten characters: two digits leave four spaces on each side.
    EXPECT_STREQ(dgdatuni_celda(2, 3), "    12    ");
    EXPECT_STREQ(dgdatuni_celda(1, 4), "    16    ");
    EXPECT_STREQ(dgdatuni_celda(3, 1), "No");          // no cantilever values
    // Cancelled: nothing stored.
    teclea(24, "40");
    termina(FALSO);
    EXPECT_EQ(desnivel_, -15);
    EXPECT_EQ(pl_->hayCambios, 0);
}

TEST_F(DatosUnidir, ValoresTecleadosSeAcotan)
{
    abre();
    struct caso {
        int16_t item;
        const char *tecleado, *mostrado;
    } casos[] = {
        {21, "3", "2.55"},     {21, "-1", "0.00"},     {21, "0.126", "0.13"}, {21, "1e300", "2.55"},
        {24, "1500", " 999"},  {24, "-2000", "-999"},  {24, "12.7", "  12"},  {27, "7", "1.000"},
        {27, "-0.5", "0.000"}, {27, "0.12345", "0.123"}, {27, "0.5000000000000000000000009", "0.500"},
    };
    for (const caso &c : casos) {
        teclea(c.item, c.tecleado);
        EXPECT_EQ(texto(c.item), c.mostrado) << c.item << " " << c.tecleado;
    }
}

TEST_F(DatosUnidir, AceptarGuardaEnLosCamposDelPanyo)
{
    abre();
    // In double arithmetic 0.29 * 100 is 28.999999999999996, so plain truncation would store 28 in
    // both fields.
    teclea(21, "0.29");
    teclea(24, "1500");
    teclea(27, "0.29");
    // The part goes from 13 to 2 * 10 + 3 = 23.
    dgdatuni_item(dlg_, dlg_GetItem(dlg_, 32), nullptr);   // joist option 2
    termina(CIERTO);
    EXPECT_EQ(entrega_, 29);        // the nearest centimetre
    EXPECT_EQ(coeficiente_, 29);    // the nearest hundredth
    EXPECT_EQ(desnivel_, 999);
    EXPECT_EQ(parte_, 23);          // tens the option, units kept
    EXPECT_EQ(pl_->hayCambios, 1);
    EXPECT_EQ(panyo_.comprobacion, MMIN_COMPROBAR_CON_OBRA);

    // The largest bearing fits its byte.
    abre();
    // Unlimited, 9 would be 900 cm, which wraps to 132 in a uint8_t.
    teclea(21, "9");
    termina(CIERTO);
    EXPECT_EQ(entrega_, 255);
}

}  // namespace
