// The pop-up lists of series, profiles and types on a dialog without
// windows: the entries each list holds, the entry selected, the texts
// shortened, and the two numberings read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defperf.h"
#include "descperf.h"
#include "dialogos.h"
#include "menures.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "popupitm.h"
#include "rsprf2.h"
#include "dgedperf.h"
#include "dlginfo.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

// One dialog with a single pop-up item, whose menu the functions under test fill again and again.
class PopUpsPerfiles : public PruebaRegistro {
protected:
    qdlog d = nullptr;
    qitem p = nullptr;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        conf_lee_internacional(NULL);
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
        p = dlg_NuevoItemSinVentana(d, nullptr, 2, 8, 40, 0, 0, 5, nullptr, 7, _PopUpItem, nullptr, nullptr);
        // The menu becomes the data of the item, and the fixture releases just the dialog. It
        // starts with the one entry "antes", which lets a test see that a refused fill left the
        // list alone.
        dlg_SetDatosItem(p, mnu_CreaMenu(1));
        mnu_SetOpcion(static_cast<qmenu>(dlg_GetDatosItem(p)), 0, "antes", 1);
    }
    void TearDown() override
    {
        // The dialog goes before the base class closes its own set-up, the reverse of the order in
        // SetUp.
        dlg_LiberaDlog(d);
        PruebaRegistro::TearDown();
    }
    // Asked of the item on each call instead of being kept, so it stays right if a fill gives the
    // item another menu.
    qmenu menu() const { return static_cast<qmenu>(dlg_GetDatosItem(p)); }
    // Entries without their trailing blanks, so comparisons and lengths do not depend on padding.
    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (int16_t i = 0; i < menu()->nitems; i++) {
            std::string s = mnu_GetTextoOpcion(menu(), i);
            while (!s.empty() && s.back() == ' ') s.pop_back();
            t.push_back(s);
        }
        return t;
    }
    int seleccion() const { return menu()->seleccionada; }
};

// Series of the families 0, 2, 0, 1 (rolled I, cold-formed channel, rolled
// channel, built-up I).
struct CuatroFamilias : SeriesMiembro {
    // The two series of family 0 sit at 0 and 2 with another family between them. That gap makes
    // the position in the list differ from the series index, so a mix-up of the two numberings
    // shows.
    CuatroFamilias()
        : SeriesMiembro({{DEFPERF_DOBLETE_LAMINADA, "IPE"},
                         {DEFPERF_CANAL_SIMPLE_CONFORMADO, "CF"},
                         {DEFPERF_CANAL_LAMINADA, "UPN"},
                         {DEFPERF_DOBLETE_ARMADA, "IAR"}})
    {
    }
};

TEST_F(PopUpsPerfiles, LasSeriesDeUnaFamiliaYSusNumeraciones)
{
    CuatroFamilias s;
    // defecto is an index in the whole list of series, seleccion a position among the entries
    // shown. Default 2 in family 0 selects entry 1, and -1 selects the first.
    struct Caso {
        int familia, defecto;
        std::vector<std::string> entradas;
        int seleccion;
    };
    const Caso casos[] = {
        {0, 2, {"IPE", "UPN"}, 1}, {0, -1, {"IPE", "UPN"}, 0}, {2, 1, {"CF"}, 0}, {1, -1, {"IAR"}, 0}};
    for (const Caso &c : casos) {
        ASSERT_TRUE(rsprf2_popup_series(d, p, c.defecto, s.a, c.familia));
        EXPECT_EQ(textos(), c.entradas) << c.familia;
        EXPECT_EQ(seleccion(), c.seleccion) << c.familia << " " << c.defecto;
        EXPECT_TRUE(dlg_ItemVisible(p));
    }
    // The second entry of family 0 reads back series 2, and the other way.
    rsprf2_popup_series(d, p, -1, s.a, 0);
    // Chooses as a user would, by position in the list; the function then has to skip series 1 to
    // answer 2.
    pop_SetSeleccion(d, dlg_GetIdItem(p), 1);
    EXPECT_EQ(rsprf2_serie_seleccionada(d, p, s.a, 0), 2);
    // The filter is passed by address, since other classes of list work without one.
    const int laminado = 0;
    EXPECT_EQ(rsprf2_indice_relativo(2, 4, RSPRF2_CLASE_SERIES, &laminado, s.a), 1);
    EXPECT_EQ(rsprf2_indice_relativo(0, 4, RSPRF2_CLASE_SERIES, &laminado, s.a), 0);
    // The inverse of the first conversion: entry 1 back to series 2. Both count from 0.
    EXPECT_EQ(rsprf2_indice_absoluto(1, 4, RSPRF2_CLASE_SERIES, &laminado, s.a), 2u);
    // The family 3 has no series: the item keeps what it showed.
    EXPECT_FALSE(rsprf2_popup_series(d, p, -1, s.a, 3));
    EXPECT_EQ(textos(), (std::vector<std::string>{"IPE", "UPN"}));
    EXPECT_TRUE(registro().empty());
}

TEST_F(PopUpsPerfiles, LasPletinasSonLasSeriesDePresillas)
{
    CuatroFamilias s;
    // There are series but none of plates, so the answer is false and the entry "antes" survives.
    // A null list of series gets the same answer.
    EXPECT_FALSE(rsprf2_popup_series_presilla(d, p, -1, s.a));
    EXPECT_EQ(textos(), (std::vector<std::string>{"antes"}));
    EXPECT_FALSE(rsprf2_popup_series_presilla(d, p, -1, nullptr));
    SeriesMiembro pl({{DEFPERF_DOBLETE_LAMINADA, "IPE"},
                      {DEFPERF_PLETINA_LAMINADA, "PL"},
                      {DEFPERF_PLETINA_LAMINADA, "Pletinas de veinticinco."}});
    ASSERT_TRUE(rsprf2_popup_series_presilla(d, p, 2, pl.a));
    // 24 characters stay whole below 30 for batten plates.
    EXPECT_EQ(textos(), (std::vector<std::string>{"PL", "Pletinas de veinticinco."}));
    EXPECT_EQ(seleccion(), 1);
    EXPECT_EQ(rsprf2_serie_presilla_seleccionada(d, p, pl.a), 2);
    EXPECT_EQ(rsprf2_indice_relativo(1, 3, RSPRF2_CLASE_SERIES_PRESILLA, nullptr, pl.a), 0);
    EXPECT_TRUE(registro().empty());
}

TEST_F(PopUpsPerfiles, LosNombresLargosSeAcortan)
{
    const std::string largo = "Serie de veinticinco cha";   // 24
    // The joined string lives until the end of this statement, so its characters are good just
    // while the constructor runs.
    SeriesMiembro s({{DEFPERF_PLETINA_LAMINADA, (largo + "r").c_str()}});
    ASSERT_TRUE(rsprf2_popup_series(d, p, 0, s.a, DEFPERF_FAMILIA_LAMINADO));
    ASSERT_EQ(textos().size(), 1u);
    // 25 characters are cut to 20 in all, of which the first 17 come from the name.
    EXPECT_EQ(textos()[0].size(), 20u);
    EXPECT_EQ(textos()[0].substr(0, 17), largo.substr(0, 17));
    // Same series in the list for battens: its limit is wider, so the 25 characters stay whole.
    ASSERT_TRUE(rsprf2_popup_series_presilla(d, p, 0, s.a));
    EXPECT_EQ(textos()[0], largo + "r");
    // The profile names of a series take the same 20.
    rsprf2_popup_perfiles(d, p, -1, s.a, 0);
    EXPECT_EQ(textos()[0].size(), 20u);
}

TEST_F(PopUpsPerfiles, LosPerfilesDeUnaSerie)
{
    SeriesMiembro s({{DEFPERF_DOBLETE_LAMINADA, "IPE"}, {DEFPERF_CANAL_LAMINADA, "UPN"}});
    // Borrowed from the array of s, which still owns it, so the copies added below appear in the
    // list.
    serie_t *upn = static_cast<serie_t *>(arr_GetPuntero(s.a, 1));
    // Copies profile 0 to position 1, and the next call to position 2. Positions are filled in
    // order, which gives the order of the entries.
    ASSERT_TRUE(serperf_duplica_perfil(upn, 0, 1, "UPN 2"));
    ASSERT_TRUE(serperf_duplica_perfil(upn, 0, 2, "UPN 3"));
    // Takes default and series in that order: profile 2 of series 1. A profile list has no filter,
    // so its entry and profile index coincide.
    rsprf2_popup_perfiles(d, p, 2, s.a, 1);
    EXPECT_EQ(textos(), (std::vector<std::string>{"UPN", "UPN 2", "UPN 3"}));
    EXPECT_EQ(seleccion(), 2);
    rsprf2_popup_perfiles(d, p, -1, s.a, 1);
    EXPECT_EQ(seleccion(), 0);
    EXPECT_TRUE(registro().empty());
}

// The types of a family that admit an independent profile, in code order.
TEST_F(PopUpsPerfiles, LosTiposDeUnaFamilia)
{
    for (int familia = 0; familia < 4; familia++) {
        // The expected list is worked out from the two rules, family and independent profile, so a
        // new profile type needs no change here.
        std::vector<uint16_t> tipos;
        for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++)
            if (defperf_familia_tipo_perfil(t) == familia && descperf_tipo_perfil_admite_independiente(t))
                tipos.push_back(t);
        // A family without such types has no last one to ask for, and back() on an empty vector is
        // undefined.
        if (tipos.empty()) continue;
        const uint16_t ultimo = tipos.back();
        // The default is a type code, not a position: the last code of the family must select the
        // last entry, and reading the selection must return the same code.
        rsprf2_popup_tipos_perfil(d, p, ultimo, familia);
        ASSERT_EQ(textos().size(), tipos.size()) << familia;
        EXPECT_EQ(seleccion(), (int)tipos.size() - 1);
        EXPECT_EQ(rsprf2_tipo_perfil_seleccionado(d, p, familia), ultimo);
        EXPECT_EQ(rsprf2_indice_relativo(ultimo, DEFPERF_NUM_TIPOS_PERFIL, RSPRF2_CLASE_TIPOS, &familia, nullptr),
                  (int)tipos.size() - 1);
        // With -1 the first entry is selected, which reads back as the lowest code of the family
        // and not as 0.
        rsprf2_popup_tipos_perfil(d, p, -1, familia);
        EXPECT_EQ(seleccion(), 0);
        EXPECT_EQ(rsprf2_tipo_perfil_seleccionado(d, p, familia), tipos[0]);
    }
    // A rolled I has computed defaults: never an independent profile.
    EXPECT_FALSE(rsprf2_esta_tipo_perfil_en_el_popup(DEFPERF_DOBLETE_LAMINADA, DEFPERF_FAMILIA_LAMINADO));
    EXPECT_TRUE(registro().empty());
}

TEST_F(PopUpsPerfiles, FormasYFamilias)
{
    rsprf2_popup_tipos_descripcion(d, p, -1);
    EXPECT_EQ(menu()->nitems, 2);
    EXPECT_EQ(seleccion(), 0);
    rsprf2_popup_tipos_descripcion(d, p, 1);
    EXPECT_EQ(seleccion(), 1);
    // The last argument changes how many materials are offered: 1 gives three entries, 0 gives
    // five. The default 2 is the last one of the short list.
    rsprf2_popup_tipos_material(d, p, 2, 1);
    EXPECT_EQ(menu()->nitems, 3);
    EXPECT_EQ(seleccion(), 2);
    rsprf2_popup_tipos_material(d, p, -1, 0);
    EXPECT_EQ(menu()->nitems, 5);
    EXPECT_EQ(seleccion(), 0);
}

// Values outside their filter are assertions; an unknown class is an
// internal error.
TEST_F(PopUpsPerfiles, LasPrecondicionesSeAvisan)
{
    CuatroFamilias s;
    const int laminado = 0;
    // Has to precede the calls below, whose failed assertions are reported while the program goes
    // on. They return 0, which is also a valid index, so the report is what tells them apart.
    ignora_informes(5);
    EXPECT_EQ(rsprf2_indice_relativo(1, 4, RSPRF2_CLASE_SERIES, &laminado, s.a), 0);   // series 1 is cold-formed
    EXPECT_EQ(rsprf2_indice_absoluto(2, 4, RSPRF2_CLASE_SERIES, &laminado, s.a), 0u);  // only two of family 0
    // Series given for types, and type 0 admits no independent profile.
    EXPECT_EQ(rsprf2_indice_relativo(0, 4, RSPRF2_CLASE_TIPOS, &laminado, s.a), 0);
    // Two entries take defaults from -1 to 1. With 2 the assertion is reported and the first entry
    // is selected.
    rsprf2_popup_tipos_descripcion(d, p, 2);
    EXPECT_EQ(seleccion(), 0);
    EXPECT_EQ(informes("miembro"), 2);
    EXPECT_EQ(informes("indiceDefecto >= -1 && indiceDefecto < n"), 1);
    // An unknown class does not go on with 0 like the cases above: it ends the process with code
    // 4, so it runs in a child.
    EXPECT_EXIT(rsprf2_indice_relativo(0, 4, 7, &laminado, s.a), testing::ExitedWithCode(4), "");
}

// The member editor's two manager buttons take their texts from the
// catalog (any two buttons of a dialog with windows show it).
class BotonesGestores : public PruebaRegistro {
protected:
    // Zeroed before SetUp opens it; the same structure is needed again to close the screen.
    pantalla_planta_t pantalla{};
    // The screen is opened before the resource module starts, and TearDown undoes both in reverse.
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        conf_lee_internacional(NULL);
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
    }
    void TearDown() override
    {
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        PruebaRegistro::TearDown();
    }
};

TEST_F(BotonesGestores, SusTextosSonLosDelCatalogo)
{
    // The result is kept because the resources are closed at the end just when this opening
    // succeeded.
    const int16_t r = res_AbreRecursos(DGEDPERF_RECURSOS, RES_IDIOMA_DEFECTO);
    // Must be read while the resources are open. The ASSERT stops the test here if it fails, since
    // the next lines take its items.
    qdlog d = res_LeeDialogo(DGEDPERF_RECURSOS, DGEDPERF_DIALOGO, RES_IDIOMA_DEFECTO);
    ASSERT_NE(d, nullptr);
    // Item 1 is the libraries button and item 0 the series one. Each function gets the dialog and
    // the item, and the text is read back from the item itself.
    rsprf2_texto_boton_bibliotecas(d, dlg_GetItem(d, 1));
    rsprf2_texto_boton_series(d, dlg_GetItem(d, 0));
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 1)), "Bibliotecas...");
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 0)), "Series...");
    // The dialog read from the resources is freed before they are closed.
    dlg_LiberaDlog(d);
    if (r >= 0) res_CierraRecursos();
    EXPECT_TRUE(registro().empty());
}

}  // namespace
