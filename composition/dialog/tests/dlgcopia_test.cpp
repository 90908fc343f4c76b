// Tests of the small questions of the composition's output, run modally on
// the headless screen with the steps of a script: the number of copies as
// a user types it (0 and 1001 refused, 2.7 taken as 2, cancel keeps the
// caller's number), the all-or-some radio pair, and the size of a new sheet
// (the list of the sizes offered with their millimetres, the peripheral's
// margins and flags, a line chosen).
#include "dlgcopia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgform.h"
#include "dlgselec.h"
#include "formato.h"
#include "listaitm.h"
#include "prueba_perifericos.h"
#include "velkperi.h"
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

// Three sizes of a list with margins 1, 1.5, 2 and 0.5 cm on the installed
// Laser (frame drawn, no limits): sizes 0 and 1 offered, their names and
// millimetres in the cells; the margins shown ten times; the second line
// chosen and accepted gives 1; a cancel gives nothing.
TEST_F(PreguntasSalida, ElFormatoDeLaNuevaHoja)
{
    prueba_instala_perifericos(unidad);
    lista_perifericos_t l = {};
    ASSERT_TRUE(perif_lee_perifericos(&l));
    l.lista[0].marco = 1;
    l.lista[0].limites = 0;
    formarray_t *a = formarray_crea_falso();
    snprintf(a->nombre, sizeof a->nombre, "%s", "ISO");
    a->margenIzq = 1;
    a->margenDer = 1.5;
    a->margenSup = 2;
    a->margenInf = 0.5;
    formarray_anyade_formato(a, formato_crea("A1", 841, 594));
    formarray_anyade_formato(a, formato_crea("A2", 594, 420));
    formarray_anyade_formato(a, formato_crea("A3", 420, 297));
    DatosDlgFormato d;
    qdlog q = dlgform_crea(&d, 0, 1, &l, a);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(li_GetNumLineas(dlg_GetItem(q, DLGFORM_LISTA)), 2);
    EXPECT_STREQ(static_cast<const char *>(dlgform_celda(0, 1, 0)), "A2");
    EXPECT_EQ(*static_cast<const int32_t *>(dlgform_celda(0, 1, 1)), 594);
    EXPECT_EQ(*static_cast<const int32_t *>(dlgform_celda(0, 0, 2)), 594);
    EXPECT_EQ(dlgform_celda(0, 2, 0), nullptr);   // size 2 is not offered
    auto texto = [&](int16_t id) { return std::string(dlg_GetTextoItem(dlg_GetItem(q, id))); };
    EXPECT_EQ(texto(4), PRUEBA_PERIFERICOS[0]);
    EXPECT_NE(texto(10).find("10"), std::string::npos) << texto(10);
    EXPECT_NE(texto(11).find("15"), std::string::npos) << texto(11);
    EXPECT_NE(texto(12).find("20"), std::string::npos) << texto(12);
    EXPECT_NE(texto(13).find("5"), std::string::npos) << texto(13);
    EXPECT_EQ(texto(19), "S\xA1");   // "Sí", OEM
    EXPECT_EQ(texto(23), "ISO");
    EXPECT_EQ(texto(24), "No");
    dlg_LiberaDlog(q);

    guion.paso([] {
        qdlog r = dlg_GetDlogPtr();
        if (r == nullptr || r->id != DLGFORM_DIALOGO) return;
        li_SetCeldaActual(dlg_GetItem(r, DLGFORM_LISTA), 1, 0);
        dlg_TerminaDlog(1);
    });
    int32_t f = -1;
    EXPECT_TRUE(dlgform_elige_formato(0, 1, &l, a, &f));
    EXPECT_EQ(f, 1);
    termina(DLGFORM_DIALOGO, 0);
    f = -1;
    EXPECT_FALSE(dlgform_elige_formato(0, 1, &l, a, &f));
    EXPECT_EQ(f, -1);
    EXPECT_FALSE(dlgform_elige_formato(5, 1, &l, a, &f));   // a peripheral past the list: no dialog
    formarray_destruye(&a);
    perif_libera_perifericos(&l);
}

}  // namespace
