// TRABEX's column tools in the column-entry mode, driven by recorded
// sessions on the example job: the angle and the start (foundation or
// transfer) of the column row, each checked on the job read back from the
// drive and on the messages the run logged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapunt.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const double GRADO = M_PI / 180.0;

struct Pilar {
    std::string ref;
    double x = 0, y = 0, giro = 0;
    char arranque = 0;
    int gpi = -1, gpf = -1;
    std::vector<double> empotramiento_x;   // per floor, the lowest first
};

class TrabexHerramientasPilares : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA);
    }
    std::vector<bool> una_planta;   // per group of the job read last, 0 the foundation
    std::vector<Pilar> pilares()
    {
        std::vector<Pilar> v;
        con_obra_ejemplo([&](obra_t &o) {
            una_planta.clear();
            for (uint16_t k = 0; k <= o.numGrupos; k++) una_planta.push_back(k > 0 && obra_numplantas_grupo(&o, k) == 1);
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t &p = o.pilar[i];
                Pilar q;
                q.ref = p.ref != NULL ? p.ref : "";
                cota_xy_punto(p.punto, &o.puntos->PunBase, &q.x, &q.y);
                q.giro = p.giro;
                q.arranque = p.cimentacion_o_apeo;
                q.gpi = p.gpi;
                q.gpf = p.gpf;
                for (uint16_t f = 0; f < p.numPlantas; f++) q.empotramiento_x.push_back(p.planta[f].coef[0]);
                v.push_back(q);
            }
        });
        return v;
    }
    // The column row's option k (1 on) chosen in the mode on group 2.
    static void entra(GuionSesion &g, int opcion)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, opcion - 1);
    }
    // The second button of the angle, start or group-range tool: its box
    // comes at the next event, a pointer move.
    static void fin_herramienta(GuionSesion &g) { g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').puntero_en_planta(5.5, 6.5); }
    // The tool's box cancelled from the second button, the option list
    // closed, the mode left and the program closed (saving the group the
    // mode brought up to date when a column's outline changed).
    static void sale(GuionSesion &g, bool guarda_grupo = false, int16_t dialogo = -1)
    {
        fin_herramienta(g);
        g.clic_cancelar(dialogo).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        if (guarda_grupo) g.clic_aceptar(-1);
    }
    static void escribe_angulo(GuionSesion &g, const char *texto)
    {
        g.tecla_item(-1, 2, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(-1, 2, PLAT_VK_BACK);
        g.teclas_item(-1, 2, texto);
    }
};

// The angle (11): 30 degrees assigned to the first column; the box, back
// at the event after the second button, shows that angle, a typed 181 (beyond the
// limit of a job with shear walls) gives the field back its 30, which the
// second column then takes.  A typed 91 the field takes (a wall may turn
// so far), but the third column refuses it (#1508#) and keeps its angle.
// The other columns keep theirs.
class TrabexAngulo : public TrabexHerramientasPilares, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexAngulo, ElAnguloSeAsignaAlPilarElegido)
{
    VENTANAS_DE_SESION(GetParam());
    const auto antes = pilares();
    ASSERT_GE(antes.size(), 4u);
    GuionSesion g;
    entra(g, 11);
    escribe_angulo(g, "30");
    g.clic_aceptar(-1).clic_en_planta(antes[0].x, antes[0].y);
    fin_herramienta(g);
    escribe_angulo(g, "181");
    g.clic_aceptar(-1).clic_en_planta(antes[1].x, antes[1].y);
    fin_herramienta(g);
    escribe_angulo(g, "91");
    g.clic_aceptar(-1).clic_en_planta(antes[2].x, antes[2].y);
    sale(g, true);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_NEAR(despues[0].giro, 30 * GRADO, 1e-9);
    EXPECT_NEAR(despues[1].giro, 30 * GRADO, 1e-9);
    EXPECT_NE(r.ficheros[MENSAJES].find("un pilar no puede girar m"), std::string::npos) << r.ficheros[MENSAJES];
    for (size_t i = 2; i < antes.size(); i++) EXPECT_EQ(despues[i].giro, antes[i].giro) << antes[i].ref;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAngulo, ::testing::Values("headless", "x11"));

// The start (13): a query for transfer starts in a job whose columns and
// shear wall all start on the foundation reports that neither was found
// (#1510#) and changes nothing; the transfer assigned to the first column
// is stored.
TEST_F(TrabexHerramientasPilares, ElArranqueSeConsultaYSeAsigna)
{
    const auto antes = pilares();
    ASSERT_GE(antes.size(), 2u);
    for (const auto &p : antes) ASSERT_EQ(p.arranque, 'C') << p.ref;
    struct Caso {
        bool asigna;
    };
    for (Caso c : {Caso{false}, Caso{true}}) {
        SCOPED_TRACE(c.asigna);
        GuionSesion g;
        entra(g, 13);
        g.clic_item(-1, 1);   // transfer
        if (c.asigna) g.clic_aceptar(-1).clic_en_planta(antes[0].x, antes[0].y);
        else g.clic_item(-1, 3);
        sale(g);
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const std::string &m = r.ficheros[MENSAJES];
        const bool aviso = m.find("No se ha encontrado ning") != std::string::npos &&
                           m.find("n pilar ni ninguna pantalla.") != std::string::npos;
        EXPECT_EQ(aviso, !c.asigna) << r.ficheros[MENSAJES];
        const auto despues = pilares();
        ASSERT_EQ(despues.size(), antes.size());
        EXPECT_EQ(despues[0].arranque, c.asigna ? 'A' : 'C');
        for (size_t i = 1; i < antes.size(); i++) EXPECT_EQ(despues[i].arranque, 'C') << antes[i].ref;
    }
}

// The copy (8): the first column's top-floor fixity set to 0.5 (option
// 14) and its angle to 30 degrees (option 11); then the first column is
// picked as the copy's source and the second column takes what the copy
// dialog selects: everything (its fixity follows, the angle too), or only
// the angle (item 3 cleared: the fixity stays), the two runs one after
// the other on the same job.  The other columns keep theirs.
TEST_F(TrabexHerramientasPilares, LaCopiaLlevaLoElegidoAlOtroPilar)
{
    const auto antes = pilares();
    ASSERT_GE(antes.size(), 3u);
    ASSERT_FALSE(antes[1].empotramiento_x.empty());
    for (bool todo : {false, true}) {
        SCOPED_TRACE(todo);
        GuionSesion g;
        entra(g, 14);
        g.clic_en_planta(antes[0].x, antes[0].y).teclas_item(4112, 8, "0.5").clic_aceptar(4112);
        g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_item(-1, 10);
        escribe_angulo(g, "30");
        g.clic_aceptar(-1).clic_en_planta(antes[0].x, antes[0].y);
        fin_herramienta(g);
        g.clic_cancelar(-1);
        g.clic_item(-1, 7).clic_en_planta(antes[0].x, antes[0].y);
        if (!todo) g.clic_item(4180, 3);
        g.clic_aceptar(4180).clic_en_planta(antes[1].x, antes[1].y);
        g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4180).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const auto despues = pilares();
        ASSERT_EQ(despues.size(), antes.size());
        std::vector<double> p1 = antes[0].empotramiento_x;
        p1.back() = 0.5;
        EXPECT_EQ(despues[0].empotramiento_x, p1);
        EXPECT_NEAR(despues[1].giro, 30 * GRADO, 1e-9);
        EXPECT_EQ(despues[1].empotramiento_x, todo ? p1 : antes[1].empotramiento_x);
        for (size_t i = 2; i < antes.size(); i++) {
            EXPECT_EQ(despues[i].empotramiento_x, antes[i].empotramiento_x) << antes[i].ref;
            EXPECT_EQ(despues[i].giro, antes[i].giro) << antes[i].ref;
        }
    }
}

// The group range (12): with the last end unmarked, the first group's
// pop-up (the foundation, then the groups of one floor) gives its second
// entry, the lowest one-floor group, and the first column, picked, starts
// there on a transfer; the others keep their range.  With neither end
// marked, assign is refused with #934# and the dialog stays until it is
// cancelled; nothing changes.
TEST_F(TrabexHerramientasPilares, LosGruposInicialYFinal)
{
    const auto antes = pilares();
    ASSERT_GE(antes.size(), 2u);
    uint16_t primero = 0;
    for (size_t g = 1; g < una_planta.size() && primero == 0; g++)
        if (una_planta[g]) primero = (uint16_t)g;
    ASSERT_GT(primero, 0);
    ASSERT_LT(primero, antes[0].gpf);
    ASSERT_EQ(antes[0].gpi, 0);
    for (bool asigna : {false, true}) {
        SCOPED_TRACE(asigna);
        GuionSesion g;
        entra(g, 12);
        if (asigna) {
            g.clic_item(4169, 5).elige_popup(4169, 6, 1).clic_aceptar(4169);
            g.clic_en_planta(antes[0].x, antes[0].y);
            sale(g, true, 4169);
        } else {
            g.clic_item(4169, 4).clic_item(4169, 5).clic_aceptar(4169).clic_cancelar(4169).clic_aceptar(-1);
            g.registro(en_menu(0)).menu(30, 745);
            g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        }
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("Marque el grupo inicial") != std::string::npos, !asigna)
            << r.ficheros[MENSAJES];
        const auto despues = pilares();
        ASSERT_EQ(despues.size(), antes.size());
        EXPECT_EQ(despues[0].gpi, asigna ? primero : 0);
        EXPECT_EQ(despues[0].gpf, antes[0].gpf);
        EXPECT_EQ(despues[0].arranque, asigna ? 'A' : 'C');
        for (size_t i = 1; i < antes.size(); i++) {
            EXPECT_EQ(despues[i].gpi, antes[i].gpi) << antes[i].ref;
            EXPECT_EQ(despues[i].gpf, antes[i].gpf) << antes[i].ref;
        }
    }
}

// The search (9): a cell of the grid chosen (it accepts at once), a
// column picked, the dialog again at the next event, cancelled, the
// option list closed.  The session runs through every step (the dialog
// comes back when the script expects it) and the job is as it was.
TEST_F(TrabexHerramientasPilares, LaBusquedaVuelveAlDialogoTrasElegir)
{
    const auto antes = pilares();
    ASSERT_GE(antes.size(), 2u);
    GuionSesion g;
    entra(g, 9);
    g.clic_item(4186, 6).clic_en_planta(antes[0].x, antes[0].y);
    g.puntero_en_planta(5.0, 6.0).clic_cancelar(4186).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    for (size_t i = 0; i < antes.size(); i++) {
        EXPECT_EQ(despues[i].ref, antes[i].ref);
        EXPECT_EQ(despues[i].giro, antes[i].giro);
    }
}

}  // namespace
