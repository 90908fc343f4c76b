// Tests of the small questions of the composition's output, run modally on
// the headless screen with the steps of a script: the number of copies as
// a user types it (0 and 1001 refused, 2.7 taken as 2, cancel keeps the
// caller's number) and the all-or-some radio pair.
#include "dlgcopia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgselec.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

class PreguntasSalida : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    int32_t idioma = 0;
    void SetUp() override
    {
        idioma = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(bucle_GetVentanaPrincipal());
    }
    void TearDown() override
    {
        guion.quita();
        pantalla_planta_cierra(&pantalla);
        Internacional.idioma = idioma;
    }
    // A step: the text typed into item id of the running dialog, then the
    // item's own callback, as leaving the item does; what it shows after.
    void teclea(int16_t dialogo, int16_t id, const char *t, std::vector<std::string> *vistos)
    {
        guion.paso([=] {
            qdlog q = dlg_GetDlogPtr();
            if (q == nullptr || q->id != dialogo) return;
            qitem it = dlg_GetItem(q, id);
            dlg_SetTextoItem(q, it, t);
            if (it->func != nullptr) it->func(q, it, nullptr);
            vistos->push_back(dlg_GetTextoItem(it));
        });
    }
    void termina(int16_t dialogo, int16_t resultado)
    {
        guion.paso([=] {
            qdlog q = dlg_GetDlogPtr();
            if (q != nullptr && q->id == dialogo) dlg_TerminaDlog(resultado);
        });
    }
};

TEST_F(PreguntasSalida, LasCopiasComoSeTeclean)
{
    std::vector<std::string> vistos;
    teclea(DLGCOPIA_DIALOGO, NUM_DE_COPIAS, "3", &vistos);
    teclea(DLGCOPIA_DIALOGO, NUM_DE_COPIAS, "0", &vistos);
    teclea(DLGCOPIA_DIALOGO, NUM_DE_COPIAS, "1001", &vistos);
    teclea(DLGCOPIA_DIALOGO, NUM_DE_COPIAS, "2.7", &vistos);
    termina(DLGCOPIA_DIALOGO, 1);
    uint16_t copias = 9;
    EXPECT_TRUE(dlgcopia_pide_copias(&copias));
    EXPECT_EQ(copias, 2);
    EXPECT_EQ(vistos, (std::vector<std::string>{"3", "3", "3", "2"}));

    vistos.clear();
    teclea(DLGCOPIA_DIALOGO, NUM_DE_COPIAS, "5", &vistos);
    termina(DLGCOPIA_DIALOGO, 0);
    copias = 9;
    EXPECT_FALSE(dlgcopia_pide_copias(&copias));
    EXPECT_EQ(copias, 9);   // cancelled: the caller's number stays
}

TEST_F(PreguntasSalida, TodasLasHojasOLasElegidas)
{
    struct Caso {
        int16_t entrada, pulsa, resultado, sale;
        BOOL aceptado;
    } casos[] = {
        {1, -1, 1, 1, CIERTO},              // accepted as offered: all
        {1, SEL_SELECCIONAR, 1, 0, CIERTO}, // the second radio: choose
        {0, SEL_TODOS, 1, 1, CIERTO},
        {1, SEL_SELECCIONAR, 0, 1, FALSO},  // cancelled: unchanged
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pulsa);
        bool marcado_al_abrir = false;
        guion.paso([&] {
            qdlog q = dlg_GetDlogPtr();
            if (q == nullptr || q->id != DLGSELEC_DIALOGO) return;
            marcado_al_abrir = dlg_ItemMarcado(dlg_GetItem(q, c.entrada ? SEL_TODOS : SEL_SELECCIONAR));
            if (c.pulsa >= 0) GuionPrueba::clic_id(c.pulsa);
        });
        termina(DLGSELEC_DIALOGO, c.resultado);
        int16_t todos = c.entrada;
        EXPECT_EQ(dlgselec_pide_seleccion(&todos), c.aceptado);
        EXPECT_TRUE(marcado_al_abrir);
        EXPECT_EQ(todos, c.sale);
    }
}

}  // namespace
