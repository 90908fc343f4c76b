// Tests of the fixing offset dialog: the offset's range and decimals, the
// offset items shown only with the check box marked, acceptance and cancel.
#include "dgdespil.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogos_conductos.h"
#include "prueba_conductos.h"

namespace {

class DesplazamientoFijacion : public ArbObra {
protected:
    void SetUp() override
    {
        ArbObra::SetUp();
        acciones().clear();
        dgdespil_pon_observador(responde);
    }
    void TearDown() override
    {
        dgdespil_pon_observador(nullptr);
        ArbObra::TearDown();
    }
};

// Unmarked at first: the offset items hidden; marked: shown.  2.5 typed
// puts the previous offset back, -1.25 is taken and shown with 3
// decimals; accepted, the flag and the offset come back.  Cancelled,
// neither changes.
TEST_F(DesplazamientoFijacion, MarcaRangoYAceptacion)
{
    bool oculto = false, visible = false;
    std::string tras_25, tras_125;
    acciones().push_back([&](qdlog d) {
        oculto = !dlg_ItemVisible(dlg_GetItem(d, 4)) && !dlg_ItemVisible(dlg_GetItem(d, 3));
        qitem c = dlg_GetItem(d, 2);
        dlg_MarcaItem(c, CIERTO);
        c->func(d, c, nullptr);
        visible = dlg_ItemVisible(dlg_GetItem(d, 4)) && dlg_ItemVisible(dlg_GetItem(d, 5));
        teclea(d, 4, "2.5");
        tras_25 = dlg_GetTextoItem(dlg_GetItem(d, 4));
        teclea(d, 4, "-1.25");
        tras_125 = dlg_GetTextoItem(dlg_GetItem(d, 4));
        dlg_TerminaDlog(1);
    });
    int16_t con = 0;
    double despl = 0.1;
    ASSERT_NE(dgdespil_ajuste(&con, &despl), 0);
    EXPECT_TRUE(oculto);
    EXPECT_TRUE(visible);
    EXPECT_EQ(tras_25, "0.1");
    EXPECT_EQ(tras_125, "-1.25");
    EXPECT_EQ(con, 1);
    EXPECT_DOUBLE_EQ(despl, -1.25);
    acciones().push_back([](qdlog d) {
        qitem c = dlg_GetItem(d, 2);
        dlg_MarcaItem(c, FALSO);
        teclea(d, 4, "0.5");
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(dgdespil_ajuste(&con, &despl), 0);
    EXPECT_EQ(con, 1);
    EXPECT_DOUBLE_EQ(despl, -1.25);
}

}  // namespace
