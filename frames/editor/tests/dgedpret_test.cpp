// Tests of the prestressed type dialog and the reinforcement information
// dialog: no families hides the popup, a family change resets the type,
// type 99, a family gone from the job; the zones of area 0 hidden and the
// interval cells.
#include "dgedpret.h"
#include "dginfar.h"

#include <gtest/gtest.h>

#include "opccalc.h"
#include "prueba_editor.h"
#include "tramo.h"

namespace {

// Fixture that gives the job a prestressing catalogue built from its own arrays. Until
// con_familias runs the catalogue has no families; afterwards it has two, with two types each.
class Edpret : public PruebaEditor {
protected:
    opcVigas_t *opc = nullptr;
    // The first two names are families and the other four are types. Family f takes the two types
    // starting at tipos[2 * f], so F2 owns T2a and T2b.
    char nombres[6][8] = {"F1", "F2", "T1a", "T1b", "T2a", "T2b"};
    tipo_pretensada_t tipos[4] = {};
    familia_pretensada_t familias[2] = {};
    void SetUp() override
    {
        PruebaEditor::SetUp();
        // Zeroed memory matters here: num_familias starts at 0, which is the state
        // SinFamiliasSeOcultaElDesplegable relies on.
        opc = static_cast<opcVigas_t *>(calloc(1, sizeof(opcVigas_t)));
        obra->datosRes.opcVigas = opc;
        for (int i = 0; i < 4; i++) tipos[i].nombre = nombres[2 + i];
        for (int f = 0; f < 2; f++) familias[f] = {nombres[f], 0.1, 0.1, 0.1, 0.5, 0, 2, &tipos[2 * f]};
    }
    void TearDown() override
    {
        // Detached before the free, so the job holds no dangling pointer while the base TearDown
        // runs.
        obra->datosRes.opcVigas = nullptr;
        free(opc);
        PruebaEditor::TearDown();
    }
    void con_familias() { opc->pretensadas.num_familias = 2, opc->pretensadas.familia = familias; }
};

TEST_F(Edpret, SinFamiliasSeOcultaElDesplegable)
{
    uint16_t f = 1, t = 99;
    bool ocultos = false;
    pasos().push_back([&](qdlog d) {
        ocultos = oculto(d, 2) && oculto(d, 3);
        dlg_TerminaDlog(0);
    });
    EXPECT_FALSE(edpret_dialogo(obra, &f, &t));
    EXPECT_TRUE(ocultos);
    EXPECT_EQ(t, 99);   // cancelled: as it was
}

TEST_F(Edpret, FamiliaYTipo)
{
    con_familias();
    struct Caso {
        const char *que;
        uint16_t familia, tipo;
        // Popup rows count from 0 but the stored family and type count from 1: family 2 is seen as
        // row 1, and choosing type row 1 stores type 2.
        int16_t elige_familia, elige_tipo;   // -1: none
        int16_t familia_vista, tipo_visto;
        uint16_t familia_final, tipo_final;
    } const casos[] = {
        {"tipo 99 se ve como 1", 2, 99, -1, -1, 1, 0, 2, 1},
        {"cambiar de familia pone el tipo 1", 1, 2, 1, -1, 0, 1, 2, 1},
        {"la misma familia conserva el tipo", 1, 2, 0, -1, 0, 1, 1, 2},
        {"elegir un tipo", 2, 1, -1, 1, 1, 0, 2, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        uint16_t f = c.familia, t = c.tipo;
        // No popup row is -2, so a step that never ran fails the comparisons below.
        int16_t fv = -2, tv = -2;
        // Queued before the dialog opens and run while it is open; the captured locals must
        // therefore outlive the edpret_dialogo call.
        pasos().push_back([&](qdlog d) {
            fv = pop_GetSeleccion(d, 2);
            tv = pop_GetSeleccion(d, 3);
            if (c.elige_familia >= 0) elige(d, 2, c.elige_familia);
            if (c.elige_tipo >= 0) elige(d, 3, c.elige_tipo);
            dlg_TerminaDlog(1);
        });
        EXPECT_TRUE(edpret_dialogo(obra, &f, &t));
        EXPECT_EQ(fv, c.familia_vista);
        EXPECT_EQ(tv, c.tipo_visto);
        EXPECT_EQ(f, c.familia_final);
        EXPECT_EQ(t, c.tipo_final);
    }
}

// A family deleted from the job since the span got it shows as family 1,
// type 1; a test run is told so.
TEST_F(Edpret, FamiliaQueYaNoEsta)
{
    con_familias();
    for (bool en_prueba : {false, true}) {
        SCOPED_TRACE(en_prueba ? "ENPRUEBA" : "sin ENPRUEBA");
        EntornoPrueba entorno("ENPRUEBA", en_prueba ? "1" : nullptr);
        // Only two families exist, so 5 is missing; type 2 would be valid in either, so ending at
        // 1 shows that the type is reset too.
        uint16_t f = 5, t = 2;
        int16_t fv = -2, tv = -2;
        pasos().push_back([&](qdlog d) {
            fv = pop_GetSeleccion(d, 2);
            tv = pop_GetSeleccion(d, 3);
            dlg_TerminaDlog(1);
        });
        std::vector<std::string> avisos = prueba_informes([&] { EXPECT_TRUE(edpret_dialogo(obra, &f, &t)); });
        EXPECT_EQ(fv, 0);
        EXPECT_EQ(tv, 0);
        EXPECT_EQ(f, 1);
        EXPECT_EQ(t, 1);
        // Fatal on a mismatch, because avisos[0] is read next.
        ASSERT_EQ(avisos.size(), en_prueba ? 1u : 0u);
        if (en_prueba) {
            EXPECT_NE(avisos[0].find("familia de pretensada 5"), std::string::npos) << avisos[0];
        }
    }
}

class Infar : public PruebaEditor {};

TEST_F(Infar, ZonasSinAreaYCeldasDeLosIntervalos)
{
    // One value per zone. In zone 0 both upper areas are 0 while its abscissa is 0.1, so a nonzero
    // abscissa must not keep the items visible.
    const double necS[3] = {0, 2.5, 1}, realS[3] = {0, 3.1, 1.2}, xS[3] = {0.1, 2, 3.9};
    const double necI[3] = {4, 5, 6}, realI[3] = {4.5, 5.5, 6.5}, xI[3] = {0.2, 2.1, 3.8};
    struct area a1 = {1.25, 3.5, 2.5, 3.14159}, a2 = {0, 1.25, 0.5, 0.75};
    array_t *intervalos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(intervalos, &a1);
    arr_AnyadirPuntero(intervalos, &a2);
    std::vector<bool> vistos;
    std::vector<std::string> textos, celdas;
    pasos().push_back([&](qdlog d) {
        // Item id lands at index id - 7. Each zone takes six items, upper three then lower three,
        // so index 6 is the first upper item of zone 1 (2.5) and index 9 its first lower one (5).
        for (int16_t id = 7; id < 25; id++) {
            vistos.push_back(!oculto(d, id));
            textos.push_back(texto(d, id));
            EXPECT_FALSE(habilitado(d, id)) << id;
        }
        // Read inside the step, while the dialog is open, since the call passes only row and
        // column and not the interval list.
        for (int16_t col = 0; col < 3; col++) celdas.push_back(infar_dato_linea(ET_ESTCAL_ARARM, 0, col));
        celdas.push_back(infar_dato_linea(ET_ESTCAL_ARARM, 1, 0));
        dlg_TerminaDlog(1);
    });
    infar_dialogo(necS, realS, xS, necI, realI, xI, intervalos);
    // The elements are locals of this test, so the destructor passed does nothing and only the
    // array is released.
    arr_DestruirPunteros(intervalos, [](void *) {});
    // Stops here if the step did not run, before the empty vectors are indexed.
    ASSERT_EQ(vistos.size(), 18u);
    // zone 0: the upper items hidden, the lower shown
    for (int i = 0; i < 3; i++) EXPECT_FALSE(vistos[(size_t)i]) << i;
    for (int i = 3; i < 18; i++) EXPECT_TRUE(vistos[(size_t)i]) << i;
    EXPECT_EQ(textos[6], "  2.50");
    EXPECT_EQ(textos[8], "x=2.00");
    EXPECT_EQ(textos[9], "  5.00");
    const std::vector<std::string> esperadas = {"[1.25-3.50]", "2.50", "3.14", "[0.00-1.25]"};
    EXPECT_EQ(celdas, esperadas);
}

}  // namespace
