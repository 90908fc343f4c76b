// The group choice dialog over the open combination module: the caller's
// group highlighted or replaced by the last, the combinations and
// coefficients of the group highlighted, accepting and cancelling, the
// editor opened and cancelled or accepted, and names that do not match the
// module's hypotheses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combinac.h"
#include "dgcgrupo.h"
#include "listaitm.h"
#include "prueba_dialogos_sismo.h"
#include "prueba_grupos_cmb.h"

namespace {

// Bit 1 stands for use 1, the same index used in usos, in the caller's grupos and in the call that
// opens the dialog.
const uint16_t HORM = 1u << 1;
const char *const NOMBRES[2] = {"Permanentes", "Sobrecargas"};

class EleccionGrupo : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(MCA_CARPETA, sistema, sizeof sistema);
        // Starts from an empty folder, so that the groups read below are only the ones written
        // here; the file has to exist before the module opens and reads it.
        std::filesystem::remove_all(sistema);
        // Three groups for the same use, with one, no and two combinations. Coefficients are in
        // thousandths, a pair for each hypothesis: 1350 is shown as 1.350.
        escribe_cmb("11000000", fichero_grupos(7, {{"Uno", {HORM}, {{"A", {{1000, 1000}, {1500, 0}}}}},
                                                   {"Vacio", {HORM}, {}},
                                                   {"Tres", {HORM}, {{"B", {{1350, 1350}, {0, 0}}},
                                                                     {"C", {{800, 800}, {1500, 1500}}}}}}));
        signed char usos[MCA_TAMTIPOSUSO] = {0};
        usos[1] = 1;
        cmb_Abre(NULL, NULL, usos, 0, 0, 0);
        const int16_t tipos[5] = {1, 1, 0, 0, 0};
        cmb_Lee(tipos, NULL);
    }
    void TearDown() override
    {
        // The module closes before the base class takes down what SetUp prepared first.
        cmb_Cierra();
        PruebaDialogosSismo::TearDown();
    }
    // Asks the list's own data function for the cell, so the test sees the text that would be
    // drawn. A null is turned into an empty text because a std::string cannot be built from it.
    static std::string celda(int16_t id, int16_t lin, int16_t col)
    {
        const char *t = (const char *)li_Lista(it(id))->funcDato(id, lin, col);
        return t != nullptr ? t : "";
    }
    static int16_t lineas(int16_t id) { return li_GetNumLineas(it(id)); }
    // Moving the current cell and then pressing the list makes the dialog react to the new line,
    // as a click would.
    static void linea(int16_t id, int16_t lin)
    {
        li_SetCeldaActual(it(id), lin, 0);
        pulsa(id);
    }
    // Runs the dialog for use 1, so only grupos[1] matters to the tests. Passing a numHip other
    // than 2 makes the names disagree with the two hypotheses read in SetUp.
    static int16_t elige(uint16_t grupos[16], const std::vector<std::function<void()>> &pasos, int16_t *cambiado,
                         int32_t numHip = 2)
    {
        const int16_t flags[11] = {1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
        return corre(pasos, [&] { return dgc_EligeGrupo(NOMBRES, numHip, 1, grupos, flags, cambiado); });
    }
};

}  // namespace

TEST_F(EleccionGrupo, ElGrupoDelLlamadorSeMuestraYVuelveAlAceptar)
{
    struct Caso {
        uint16_t pedido, queda;
        int16_t linea;
    } casos[] = {{0, 1, 0}, {9, 3, 2}, {3, 3, 2}};
    for (const Caso &c : casos) {
        uint16_t grupos[16] = {0};
        grupos[1] = c.pedido;
        // Starts at 7 so that the final 0 proves the dialog writes it even when nothing changed.
        int16_t cambiado = 7, l = -1;
        std::string titulo;
        const int16_t r = elige(grupos,
                                {[&] {
                                    l = li_Lista(it(2))->edlin;
                                    // The title is copied inside the step, while the dialog still
                                    // exists.
                                    titulo = dlg()->titulo != nullptr ? dlg()->titulo : "";
                                    dlg_TerminaDlog(1);
                                }},
                                &cambiado);
        EXPECT_EQ(r, 1) << c.pedido;
        EXPECT_EQ(l, c.linea) << c.pedido;
        EXPECT_EQ(grupos[1], c.queda) << c.pedido;
        EXPECT_EQ(cambiado, 0);
        EXPECT_NE(titulo.find("de combinaciones de hormig"), std::string::npos) << titulo;
    }
}

TEST_F(EleccionGrupo, LasListasSiguenAlGrupoYCancelarDejaElDelLlamador)
{
    uint16_t grupos[16] = {0};
    grupos[1] = 1;
    int16_t cambiado = 0;
    std::vector<std::string> vistos;
    std::vector<int16_t> cuentas;
    const int16_t r = elige(grupos,
                            {[&] {
                                // Lists 2, 3 and 4 hold the groups, the combinations of the
                                // current group and the coefficients of the current combination,
                                // one line a hypothesis.
                                cuentas = {lineas(2), lineas(3), lineas(4)};
                                vistos.push_back(celda(4, 1, 0) + "|" + celda(4, 1, 1) + "|" + celda(4, 1, 2));
                                linea(2, 1);   // the group without combinations
                                cuentas.push_back(lineas(3));
                                cuentas.push_back(lineas(4));
                                linea(2, 2);
                                linea(3, 1);
                                vistos.push_back(celda(3, 1, 0) + "|" + celda(4, 0, 1) + "|" + celda(4, 1, 2));
                                dlg_TerminaDlog(0);
                            }},
                            &cambiado);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cuentas, (std::vector<int16_t>{3, 1, 2, 0, 0}));
    EXPECT_EQ(vistos, (std::vector<std::string>{"Sobrecargas|1.500|0.000", "C|0.800|1.500"}));
    EXPECT_EQ(grupos[1], 1);
    // Group 3 was the last one highlighted, so the module has to return to the caller's group as
    // well.
    EXPECT_EQ(cmb_GetGrupo(1), 1);
}

// The change flag follows the editor and not the choice dialog: every run cancels the choice, and
// the flag is 1 only when the editor was accepted.
TEST_F(EleccionGrupo, ElEditorAceptadoMarcaElCambioAunqueSeCancele)
{
    struct Caso {
        int16_t editor;
        int16_t cambiado;
    } casos[] = {{0, 0}, {1, 1}};
    for (const Caso &c : casos) {
        uint16_t grupos[16] = {0};
        grupos[1] = 3;
        int16_t cambiado = 0, antes = 0, despues = 0;
        elige(grupos,
              {[&] {
                   antes = lineas(2);
                   // Opens the editor over the choice dialog; the next step acts on the editor and
                   // the third one on the choice dialog again.
                   pulsa(5);
               },
               [&] {
                   // The editor: a group added at level 1 (serving no use).
                   pulsa(5);
                   pulsa(2);
                   dlg_TerminaDlog(c.editor);
               },
               [&] {
                   despues = lineas(2);
                   dlg_TerminaDlog(0);
               }},
              &cambiado);
        EXPECT_EQ(cambiado, c.cambiado) << c.editor;
        EXPECT_EQ(antes, 3);
        // Still three lines after accepting, because the added group serves no use and this list
        // shows only those of the use asked for.
        EXPECT_EQ(despues, 3);
        EXPECT_EQ(grupos[1], 3);
        EXPECT_EQ(cmb_GetGrupo(1), 3);
    }
}

TEST_F(EleccionGrupo, NombresQueNoCuadranConLasHipotesisSeRehusan)
{
    uint16_t grupos[16] = {0};
    grupos[1] = 2;
    int16_t cambiado = 0;
    // The step list is empty because the refusal comes before any dialog opens. One name against
    // two hypotheses gives a box and 0, and the caller's group stays at 2.
    EXPECT_EQ(elige(grupos, {}, &cambiado, 1), 0);
    EXPECT_EQ(cajas_con("1 nombres de hip"), 1);
    EXPECT_EQ(grupos[1], 2);
    EXPECT_EQ(cmb_GetGrupo(1), 2);
}
