// Tests of the wall reinforcement dialog's fraction-of-area box, answered
// on a window system of the test's own as a user would answer it.
#include "dgarmur.h"

#include <gtest/gtest.h>

#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "prueba_informes.h"

namespace {

class FraccionArea : public PruebaArranque {
protected:
    void SetUp() override
    {
        PruebaArranque::SetUp();
        ventanas_arranca();
    }
    void TearDown() override
    {
        ventanas_para();
        PruebaArranque::TearDown();
    }
};

qitem campo(qdlog d)
{
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == _EditText) return it;
    return nullptr;
}

// Shown as a percentage; typed values are kept within 0..100 and stored as
// a ratio; a cancelled box changes nothing.
TEST_F(FraccionArea, EdicionEnPorcentaje)
{
    struct {
        const char *tecleado;
        bool aceptar;
        int16_t resultado;
        double despues;
        bool cambiado;
    } casos[] = {
        {"95", true, 1, 0.95, true},
        {"150", true, 1, 1.0, true},
        {"-5", true, 1, 0.0, true},
        {"90", true, 1, 0.9, false},
        {"12.345", true, 1, 0.1235, true},   // two decimals
        {"50", false, 0, 0.9, false},
    };
    for (const auto &c : casos) {
        std::string inicial, titulo;
        cajas_funcion() = [&](qdlog d) {
            qitem it = campo(d);
            ASSERT_NE(it, nullptr);
            inicial = dlg_GetTextoItem(it);
            titulo = d->titulo != nullptr ? d->titulo : "";
            dlg_SetTextoItem(d, it, c.tecleado);
            if (it->func != nullptr) it->func(d, it, nullptr);
            dlg_TerminaDlog(c.aceptar ? 1 : 0);
        };
        double f = 0.9;
        BOOL cambiado = FALSO;
        EXPECT_EQ(dgarmur_edita_fraccion_area(&f, &cambiado), c.resultado) << c.tecleado;
        EXPECT_NEAR(f, c.despues, 1e-12) << c.tecleado;
        EXPECT_EQ(cambiado != FALSO, c.cambiado) << c.tecleado;
        EXPECT_NE(inicial.find("90"), std::string::npos) << inicial;
        EXPECT_EQ(titulo, msg_texto("/usr/VELK/BRALDEN/ARMADO2D", 68));
    }
}

TEST_F(FraccionArea, SinValorSeInforma)
{
    const auto cajas = prueba_informes([] { EXPECT_EQ(dgarmur_edita_fraccion_area(nullptr, nullptr), 0); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("(fraccion_area_debe_cumplir_armado2d) != NULL"), std::string::npos) << cajas[0];
}

}  // namespace
