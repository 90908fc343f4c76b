// TRABEX's floors-and-groups row of the column-entry mode, driven by
// recorded sessions on the example job (groups of 1, 2 and 1 floors): two
// floors inserted on top as a new group, a floor deleted (the one the
// columns end at refused first), a group split, two groups joined, a
// floor's height and name edited, a group's name and load edited.  Each
// checks the job read back from the drive (floors, groups, heights) and
// the floor-group files GRnnn.PLN.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dgborrpl.h"
#include "dgedgr.h"
#include "dgedpl.h"
#include "dlgdatpl.h"
#include "dlginspl.h"
#include "dlgplant.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "servidor_x_prueba.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// What the tests compare of a job.
struct Obra {
    bool leida = false;
    std::vector<int> plantas_grupo;   // floors of each group
    std::vector<double> alturas;      // of each floor, the lowest first
    bool unibles = false;             // two neighbouring groups can be joined
    std::vector<std::string> nombres_grupos;
    std::vector<std::string> nombres_plantas;   // own names ("" the default)
    std::vector<double> sobrecargas;            // live load of each group
};

class TrabexPlantas : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES}, ventanas);
    }
    Obra obra()
    {
        Obra r;
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        if (obra_lee(&vdefObra, NULL)) {
            r.leida = true;
            for (uint16_t g = 1; g <= vdefObra.numGrupos; g++) {
                r.plantas_grupo.push_back(obra_numplantas_grupo(&vdefObra, g));
                r.sobrecargas.push_back(vdefObra.grupo[g - 1].sobrecargaUso);
                r.nombres_grupos.push_back(vdefObra.grupo[g - 1].nombreGrupo != NULL ? vdefObra.grupo[g - 1].nombreGrupo : "");
            }
            for (uint16_t p = 0; p < vdefObra.numPlantas; p++) {
                r.alturas.push_back(vdefObra.planta[p].altura);
                r.nombres_plantas.push_back(vdefObra.planta[p].nombrePlanta != NULL ? vdefObra.planta[p].nombrePlanta : "");
            }
            r.unibles = dlgplant_hay_grupos_unibles(&vdefObra) != FALSO;
        }
        obra_libera(&vdefObra);
        return r;
    }
    // The plan file of group g ("" when missing).
    std::string plano(int g) const
    {
        char n[16];
        snprintf(n, sizeof n, "GR%03d.PLN", g);
        const std::filesystem::path f = dat / n;
        return std::filesystem::exists(f) ? UnidadPrueba::lee(f) : std::string();
    }
    std::string mensajes(const ResultadoSesion &r) const
    {
        auto i = r.ficheros.find(MENSAJES);
        return i != r.ficheros.end() ? i->second : "";
    }
    // The mode entered and its floors-and-groups row, option k (from 0) of
    // the options the job offers.
    static void entra(GuionSesion &g, int opcion)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(4, 727).clic_item(-1, (int16_t)opcion);
    }
    // The options closed, the mode left and the program closed, the job saved.
    static void sale(GuionSesion &g)
    {
        g.clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    }
    // A key to the editor of a list (it holds the list's keyboard focus).
    static void tecla_lista(GuionSesion &g, int16_t dlg, int16_t item, uint32_t vk)
    {
        const std::string camino = "4\t" + std::to_string(item + 1000) + "\t100\t101\t100";
        for (auto [m, l] : {std::pair{0x100u, 1u}, {0x101u, 0xC0000001u}})
            g.registro("t\t" + std::to_string(dlg) + "\t" + camino + "\t" + std::to_string(m) + "\t" + std::to_string(vk) + "\t" +
                       std::to_string(l) + "\t0\t0\t");
    }
    static void teclas_lista(GuionSesion &g, int16_t dlg, int16_t item, const std::string &texto)
    {
        for (unsigned char c : texto)
            tecla_lista(g, dlg, item, c == '.' ? 0xBE : (c >= 'a' && c <= 'z') ? (uint32_t)(c - 'a' + 'A') : c);
    }
    // A cell of a list edited: clicked (made current) at x of a window 100
    // pixels wide on its first line, a key typed (the edit starts with the
    // cell's text and the key after it), all rubbed out, the text typed,
    // Enter.  (End would move to the last column: the editor's keys are the
    // list's.)
    static void edita_celda(GuionSesion &g, int16_t dlg, int16_t item, int x, const std::string &texto)
    {
        g.clic_celdas(dlg, item, x, 1, 100, 100);
        teclas_lista(g, dlg, item, "0");
        for (int i = 0; i < 12; i++) tecla_lista(g, dlg, item, PLAT_VK_BACK);
        teclas_lista(g, dlg, item, texto);
        tecla_lista(g, dlg, item, PLAT_VK_RETURN);
    }
    static std::unique_ptr<ServidorX> pantalla_x(const char *ventanas, std::unique_ptr<EntornoPrueba> *entorno)
    {
        if (std::string(ventanas) != "x11") return nullptr;
        auto x = std::make_unique<ServidorX>();
        if (!x->arranca()) return nullptr;
        *entorno = std::make_unique<EntornoPrueba>("DISPLAY", x->pantalla().c_str());
        return x;
    }
};

// Insert (option 0) on top, where the picker opens, both floors in one new
// group ("#377#", the second line of the question): the height typed in
// the one row is taken by the second when the count rises to 2.  The new
// group 4 has two floors of 3.20 m, the range name and a copy of the top
// group's plan; nothing below changes.
class TrabexInsertaPlantas : public TrabexPlantas, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexInsertaPlantas, DosPlantasEnUnGrupoNuevoArriba)
{
    std::unique_ptr<EntornoPrueba> entorno;
    std::unique_ptr<ServidorX> x = pantalla_x(GetParam(), &entorno);
    if (std::string(GetParam()) == "x11" && x == nullptr) GTEST_FAIL() << "sin servidor X";
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_EQ(antes.plantas_grupo, (std::vector<int>{1, 2, 1}));
    const std::string arriba = plano(3);
    ASSERT_FALSE(arriba.empty());
    GuionSesion g;
    entra(g, 0);
    g.clic_aceptar(DLGINSPL_DIALOGO);             // the picker: on top
    g.clic_item(-1, 3).clic_aceptar(-1);          // one new group
    const int16_t D = DLGDATPL_DIALOGO_GRUPO;
    edita_celda(g, D, 2, 88, "3.2");              // the height of the one row
    g.clic_item(D, 4).tecla_item(D, 4, PLAT_VK_END);
    for (int i = 0; i < 4; i++) g.tecla_item(D, 4, PLAT_VK_BACK);
    g.teclas_item(D, 4, "2");
    g.clic_celdas(D, 2, 20, 1, 100, 100);         // the count committed
    g.clic_aceptar(D);
    sale(g);
    g.clic_aceptar(-1);   // the floor program saves the group it shows
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, (std::vector<int>{1, 2, 1, 2}));
    ASSERT_EQ(despues.alturas.size(), 6u);
    for (size_t i = 0; i < 4; i++) EXPECT_DOUBLE_EQ(despues.alturas[i], antes.alturas[i]) << i;
    EXPECT_DOUBLE_EQ(despues.alturas[4], 3.2);
    EXPECT_DOUBLE_EQ(despues.alturas[5], 3.2);
    EXPECT_FALSE(plano(4).empty());   // a copy of the top group's, saved again as group 4's
    EXPECT_TRUE(plano(3) == arriba);
    EXPECT_TRUE(plano(5) == "");
}

// Insert on top as separate groups (the question's first line, marked
// when it opens): dialog 4102, the height typed in the one row, taken by
// the second when the count rises to 2.  Groups 4 and 5 of one floor of
// 3.20 m each, each with its plan; nothing below changes.
TEST_P(TrabexInsertaPlantas, DosGruposSueltosArriba)
{
    std::unique_ptr<EntornoPrueba> entorno;
    std::unique_ptr<ServidorX> x = pantalla_x(GetParam(), &entorno);
    if (std::string(GetParam()) == "x11" && x == nullptr) GTEST_FAIL() << "sin servidor X";
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_EQ(antes.plantas_grupo, (std::vector<int>{1, 2, 1}));
    const std::string arriba = plano(3);
    GuionSesion g;
    entra(g, 0);
    g.clic_aceptar(DLGINSPL_DIALOGO);   // the picker: on top
    g.clic_aceptar(-1);                 // separate groups
    const int16_t D = DLGDATPL_DIALOGO_SUELTAS;
    edita_celda(g, D, 2, 57, "3.2");    // the height of the one row
    g.clic_item(D, 4).tecla_item(D, 4, PLAT_VK_END);
    for (int i = 0; i < 4; i++) g.tecla_item(D, 4, PLAT_VK_BACK);
    g.teclas_item(D, 4, "2");
    g.clic_celdas(D, 2, 20, 1, 100, 100);   // the count committed
    g.clic_aceptar(D);
    sale(g);
    g.clic_aceptar(-1);   // the floor program saves the group it shows
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, (std::vector<int>{1, 2, 1, 1, 1}));
    ASSERT_EQ(despues.alturas.size(), 6u);
    for (size_t i = 0; i < 4; i++) EXPECT_DOUBLE_EQ(despues.alturas[i], antes.alturas[i]) << i;
    EXPECT_DOUBLE_EQ(despues.alturas[4], 3.2);
    EXPECT_DOUBLE_EQ(despues.alturas[5], 3.2);
    EXPECT_FALSE(plano(4).empty());
    EXPECT_FALSE(plano(5).empty());
    EXPECT_TRUE(plano(3) == arriba);
    EXPECT_TRUE(plano(6) == "");
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexInsertaPlantas, ::testing::Values("headless", "x11"));

// Delete (option 1): a click on the mark of the top floor, where the
// columns end, is refused with #259# naming it; Down and Enter mark floor 3
// (the upper floor of group 2), which goes: group 2 keeps one floor, its
// plan stays, the top group's floor comes down.
TEST_F(TrabexPlantas, BorraUnaPlantaDelGrupoDeDos)
{
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_EQ(antes.plantas_grupo, (std::vector<int>{1, 2, 1}));
    const std::string planos[3] = {plano(1), plano(2), plano(3)};
    GuionSesion g;
    entra(g, 1);
    const int16_t D = DGBORRPL_DIALOGO;
    g.clic_celdas(D, 3, 2, 1, 100, 100);    // line 0 (floor 4), column 0
    tecla_lista(g, D, 3, PLAT_VK_DOWN);
    tecla_lista(g, D, 3, PLAT_VK_RETURN);   // line 1 (floor 3)
    g.clic_aceptar(D);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    EXPECT_NE(mensajes(r).find("No se puede cambiar el borrado"), std::string::npos) << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(despues.alturas, (std::vector<double>{antes.alturas[0], antes.alturas[1], antes.alturas[3]}));
    for (int k = 0; k < 3; k++) EXPECT_TRUE(plano(k + 1) == planos[k]) << k + 1;
    EXPECT_TRUE(plano(4) == "");
}

// Split (the last option the job offers): the only boundary inside a group
// is the picker's first; both parts of group 2 get its plan, the top
// group's plan moves to group 4.
TEST_F(TrabexPlantas, DivideElGrupoDeDosPlantas)
{
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    const std::string planos[3] = {plano(1), plano(2), plano(3)};
    GuionSesion g;
    entra(g, antes.unibles ? 5 : 4);   // the join option is shown only when some groups can be joined
    g.clic_aceptar(DLGINSPL_DIALOGO);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(despues.alturas, antes.alturas);
    EXPECT_TRUE(plano(1) == planos[0]);
    EXPECT_TRUE(plano(2) == planos[1]);
    EXPECT_TRUE(plano(3) == planos[1]);
    EXPECT_TRUE(plano(4) == planos[2]);
}

// Join (option 4) of groups 1 and 2 keeping the lower one (the second name
// of the question): group 1 has three floors and its plan, group 2's plan
// goes and the top group's comes down.
TEST_F(TrabexPlantas, UneDosGruposConservandoElDeAbajo)
{
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_TRUE(antes.unibles) << "el ejemplo no tiene grupos que se puedan unir";
    const std::string planos[3] = {plano(1), plano(2), plano(3)};
    GuionSesion g;
    entra(g, 4);
    g.clic_aceptar(DLGINSPL_DIALOGO);   // the picker: the highest boundary that can be joined
    g.clic_item(-1, 3);        // the lower group kept
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, (std::vector<int>{3, 1}));
    EXPECT_EQ(despues.alturas, antes.alturas);
    EXPECT_TRUE(plano(1) == planos[0]);
    EXPECT_TRUE(plano(2) == planos[2]);
    EXPECT_TRUE(plano(3) == "");
}

// Edit floors (option 2): the top floor's height typed as 3.5 and its
// name; the others keep theirs, the groups are untouched.
TEST_F(TrabexPlantas, EditaLosDatosDeUnaPlanta)
{
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    GuionSesion g;
    entra(g, 2);
    const int16_t D = DGEDPL_DIALOGO;
    edita_celda(g, D, 3, 70, "3.5");
    edita_celda(g, D, 3, 5, "atico");
    g.clic_aceptar(D);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, antes.plantas_grupo);
    ASSERT_EQ(despues.alturas.size(), antes.alturas.size());
    for (size_t i = 0; i + 1 < antes.alturas.size(); i++) EXPECT_DOUBLE_EQ(despues.alturas[i], antes.alturas[i]);
    EXPECT_DOUBLE_EQ(despues.alturas.back(), 3.5);
    EXPECT_EQ(despues.nombres_plantas.back(), "atico");
}

// Edit groups (option 3): the top group (one floor) renamed, which names
// its floor, and its live load typed; the other groups keep theirs.
TEST_F(TrabexPlantas, EditaUnGrupo)
{
    const Obra antes = obra();
    ASSERT_TRUE(antes.leida);
    GuionSesion g;
    entra(g, 3);
    const int16_t D = DGEDGR_DIALOGO;
    edita_celda(g, D, 0, 5, "atico");
    edita_celda(g, D, 0, 67, "0.25");
    g.clic_aceptar(D);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << mensajes(r);
    const Obra despues = obra();
    ASSERT_TRUE(despues.leida);
    EXPECT_EQ(despues.plantas_grupo, antes.plantas_grupo);
    EXPECT_EQ(despues.alturas, antes.alturas);
    EXPECT_EQ(despues.nombres_plantas.back(), "atico");
    ASSERT_EQ(despues.sobrecargas.size(), antes.sobrecargas.size());
    EXPECT_NE(despues.sobrecargas.back(), antes.sobrecargas.back());
    EXPECT_GT(despues.sobrecargas.back(), 0.0);
    for (size_t i = 0; i + 1 < antes.sobrecargas.size(); i++) EXPECT_EQ(despues.sobrecargas[i], antes.sobrecargas[i]);
}

}  // namespace
