// Tests of the material drop-down lists through a recording pop-up filler:
// the texts, the selection, the width and the rows shown; and once through
// the dialog engine's own pop-up on a dialog without windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogos.h"
#include "materiales_prueba.h"
#include "menures.h"
#include "rsdatmat.h"

namespace {

// Arguments of the last call to llena, kept for the tests to compare; -1 marks a field that no
// call has filled in.
struct Relleno {
    std::vector<std::string> textos;
    int seleccion = -1, ancho = -1, filas = -1, llamadas = 0;
};
Relleno s_ultimo;

// The fake items are plain ints, so an item's type is simply the int its pointer leads to.
int tipo_item(const void *item) { return *(const int *)item; }
void llena(void *, void *, char **textos, uint16_t n, uint16_t seleccion, int ancho, int filas)
{
    // Starting from a fresh record drops the texts of the previous call; without it push_back
    // would append this list to the last one.
    s_ultimo = Relleno();
    for (uint16_t i = 0; i < n; i++) s_ultimo.textos.push_back(textos[i]);
    s_ultimo.seleccion = seleccion;
    s_ultimo.ancho = ancho;
    s_ultimo.filas = filas;
    s_ultimo.llamadas++;
}

class Listas : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        rsdatmat_registra_dialogos(tipo_item, llena);
    }
    void TearDown() override
    {
        // Clears the recorder so that it does not stay registered for later tests, one of which
        // needs the engine's own pop-up.
        rsdatmat_registra_dialogos(nullptr, nullptr);
        PruebaMateriales::TearDown();
    }
    // Items as tipo_item reads them: popup has the type the lists accept, boton a different one.
    int popup = RSDATMAT_POPUP_ITEM, boton = 1;
};

TEST_F(Listas, HormigonesYFilas)
{
    lee_texto(1, prueba_datmater(1));
    rsdatmat_popup_hormigones(nullptr, &popup, 1);
    EXPECT_EQ(s_ultimo.textos, (std::vector<std::string>{"HA-25", "HA-30"}));
    EXPECT_EQ(s_ultimo.seleccion, 1);
    EXPECT_EQ(s_ultimo.filas, 2);
    EXPECT_EQ(s_ultimo.ancho, 0);
    // 25 concretes show 20 rows.
    std::vector<hormigon_t> muchos(25, DatMater.hormigon[0]);
    // The record's own array and count are set aside and must be back before the test ends: muchos
    // dies with it, and TearDown then calls dmater_libera on the record.
    hormigon_t *propios = DatMater.hormigon;
    uint16_t n = DatMater.numHorms;
    DatMater.hormigon = muchos.data();
    DatMater.numHorms = 25;
    rsdatmat_popup_hormigones(nullptr, &popup, 3);
    EXPECT_EQ(s_ultimo.textos.size(), 25u);
    EXPECT_EQ(s_ultimo.filas, 20);
    DatMater.hormigon = propios;
    DatMater.numHorms = n;
}

TEST_F(Listas, AcerosDiametrosYLaminados)
{
    lee_texto(1, prueba_datmater(1));
    rsdatmat_popup_aceros(nullptr, &popup, 0);
    EXPECT_EQ(s_ultimo.textos, (std::vector<std::string>{"S1", "S2"}));
    rsdatmat_popup_diametros(nullptr, &popup, 0, 2);
    EXPECT_EQ(s_ultimo.textos, (std::vector<std::string>{"12", "16", "20"}));
    EXPECT_EQ(s_ultimo.seleccion, 2);
    EXPECT_EQ(s_ultimo.filas, 3);
    // Positions within the series, in display order: 2 gives "20" and 0 gives "12", so the list
    // follows ind and not the series.
    const uint16_t ind[2] = {2, 0};
    rsdatmat_popup_diametros_de_lista(nullptr, &popup, dmater_serie_diametros_acero(0), 2, ind);
    EXPECT_EQ(s_ultimo.textos, (std::vector<std::string>{"20", "12"}));
    EXPECT_EQ(s_ultimo.ancho, 5);
    EXPECT_EQ(s_ultimo.seleccion, 0);
    // n = 0: an empty pop-up with entry 0 selected.
    rsdatmat_popup_diametros_de_lista(nullptr, &popup, dmater_serie_diametros_acero(0), 0, nullptr);
    EXPECT_TRUE(s_ultimo.textos.empty());
    EXPECT_EQ(s_ultimo.seleccion, 0);
    // The rolled steels are not in the text of prueba_datmater, so they need a read of their own.
    acerolam_lee(1);
    rsdatmat_popup_aceros_laminados(nullptr, &popup, 2);
    EXPECT_EQ(s_ultimo.textos, (std::vector<std::string>{"S235", "S275", "S355"}));
    EXPECT_EQ(s_ultimo.seleccion, 2);
    EXPECT_TRUE(registro().empty());
}

TEST_F(Listas, ItemQueNoEsPopUp)
{
    lee_texto(1, prueba_datmater(1));
    // One report is expected from each of the two bad calls: an item of the wrong type, then index
    // 5 with only two concretes.
    ignora_informes(2);
    rsdatmat_popup_aceros(nullptr, &boton, 0);
    EXPECT_EQ(informes("popUp->tipo == _PopUpItem"), 1);
    rsdatmat_popup_hormigones(nullptr, &popup, 5);
    EXPECT_EQ(informes("indHormSel < DatMater.numHorms"), 1);
}

// With nothing registered the lists go to the engine's own pop-up item.
TEST_F(PruebaMateriales, ListaEnElDesplegableDelMotor)
{
    lee_texto(1, prueba_datmater(1));
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    ASSERT_NE(d, nullptr);
    qitem p = dlg_NuevoItemSinVentana(d, nullptr, 2, 8, 40, 0, 0, 5, nullptr, 7, _PopUpItem, nullptr, nullptr);
    dlg_SetDatosItem(p, mnu_CreaMenu(1));
    rsdatmat_popup_hormigones(d, p, 1);
    // The menu is fetched again from the item after the fill, so the checks see whatever menu the
    // item holds by then.
    qmenu m = static_cast<qmenu>(dlg_GetDatosItem(p));
    ASSERT_EQ(m->nitems, 2);
    // Only the five characters of the name are compared; anything the option text carries after
    // them is ignored.
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 0)).substr(0, 5), "HA-25");
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 1)).substr(0, 5), "HA-30");
    EXPECT_EQ(m->seleccionada, 1);
    dlg_LiberaDlog(d);
}

}  // namespace
