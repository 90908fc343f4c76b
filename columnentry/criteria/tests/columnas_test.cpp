// Tests of the column criteria boxes and dialogs: the coefficient boxes
// (ranges, padding, cancel) and the non-symmetric percentage dialog.
#include <gtest/gtest.h>

#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "../../jobdata/tests/guion.h"
#include "coefpil.h"
#include "critdisp.h"
#include "dgsime.h"
#include "ep2menu.h"
#include "prueba_obra.h"

namespace {

class Columnas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W",
                              unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        ventanas_arranca();
        res_InicRecursos(EP_RECURSOS, 1);
        di_PonObservador(guion_responde, nullptr);
        critdisp_pon_observador(guion_responde);
        guion({});
    }
    void TearDown() override
    {
        EXPECT_TRUE(guion_acciones().empty()) << "answers left unused";
        critdisp_pon_observador(nullptr);
        ventanas_para();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
};

TEST_F(Columnas, Coeficientes)
{
    struct {
        const char *nombre;
        int16_t (*edita)(double *);
        double antes;
        const char *tecleado;   // NULL: accepted untouched
        bool aceptar;
        int16_t resultado;
        double despues;
        const char *inicial;     // the text the box shows at first
    } casos[] = {
        {"empotramiento", edita_coef_empotramiento, 0.8, "0.5", true, 1, 0.5, "0.80"},
        {"empotramiento fuera", edita_coef_empotramiento, 0.8, "1.5", true, 1, 0.8, "0.80"},
        {"empotramiento sin numero", edita_coef_empotramiento, 0.3, "x", true, 1, 0.3, "0.30"},
        {"axil", edita_coef_rigidez_axil, 2.0, "100", true, 1, 100.0, "2.00"},
        {"axil bajo", edita_coef_rigidez_axil, 2.0, "0.5", true, 1, 2.0, "2.00"},
        {"torsion", edita_coef_rigidez_torsion, 0.2, "0.05", true, 1, 0.2, "0.20"},
        {"torsion aceptada", edita_coef_rigidez_torsion, 0.2, "1", true, 1, 1.0, "0.20"},
        // accepted untouched: the value of the text shown
        {"aceptado sin editar", edita_coef_rigidez_torsion, 0.126, NULL, true, 1, 0.13, "0.13"},
        // cancelled: the field as it was, never the rounded text
        {"cancelado", edita_coef_rigidez_torsion, 0.126, "0.5", false, 0, 0.126, "0.13"},
    };
    for (const auto &c : casos) {
        std::string inicial;
        const char *t = c.tecleado;
        const bool aceptar = c.aceptar;
        guion({[&inicial, t, aceptar](qdlog d) {
            qitem it = item_de_tipo(d, _EditText);
            inicial = dlg_GetTextoItem(it);
            if (t != nullptr) teclea(d, it, t);
            dlg_TerminaDlog(aceptar ? 1 : 0);
        }});
        double v = c.antes;
        EXPECT_EQ(c.edita(&v), c.resultado) << c.nombre;
        EXPECT_EQ(v, c.despues) << c.nombre;
        EXPECT_EQ(inicial, c.inicial) << c.nombre;
    }
}

TEST_F(Columnas, PorcentajeNoSimetrico)
{
    struct {
        const char *tecleado;
        double esperado;
        const char *mostrado;
    } casos[] = {{"0", 0, "0"}, {"300", 300, "300"}, {"300.5", 15, "15"}, {"-1", 15, "15"}, {"abc", 15, "15"}};
    for (const auto &c : casos) {
        std::string mostrado, texto;
        guion({[&](qdlog d) {
            qitem it = dlg_GetItem(d, 4);
            teclea(d, it, c.tecleado);
            mostrado = dlg_GetTextoItem(it);
            const char *t = di_TextoDeItem(dlg_GetItem(d, 5));
            texto = t != nullptr ? t : "";
            dlg_TerminaDlog(1);
        }});
        double p = 15;
        EXPECT_EQ(dgsime_porcentaje(&p), 1) << c.tecleado;
        EXPECT_EQ(p, c.esperado) << c.tecleado;
        EXPECT_EQ(mostrado, c.mostrado) << c.tecleado;
        EXPECT_NE(texto.find("sim"), std::string::npos) << texto;
    }
    guion({[](qdlog d) {
        teclea(d, dlg_GetItem(d, 4), "40");
        dlg_TerminaDlog(0);
    }});
    double p = 15;
    EXPECT_EQ(dgsime_porcentaje(&p), 0);
    EXPECT_EQ(p, 15);
}

}   // namespace
