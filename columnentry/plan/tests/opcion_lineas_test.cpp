// Tests of the setting-out lines option driven by scripted events: the
// option box by the job's lines, new lines of each direction with their
// names, the refusal of a place that has a line of that direction, the
// name cancelled, the data dialog, moving and deleting, and the group of
// the view.
#include "oplinrep.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cotas.h"
#include "dgvisgr.h"
#include "obrapunt.h"
#include "odib.h"
#include "prueba_opcion_plano.h"

namespace {

// The option box's choice k (its options are items 0 on; none: cancel).
std::function<void(qdlog)> opcion(int k)
{
    return [k](qdlog d) { dlg_PulsaBoton(d, (int16_t)k, NULL); };
}
int s_opciones = 0;   // options the last option box offered
std::function<void(qdlog)> cuenta_y(std::function<void(qdlog)> paso)
{
    return [paso](qdlog d) {
        s_opciones = 0;
        for (qitem it = d->primerItem; it != NULL; it = it->siguiente)
            if (it->tipo == _Boton) s_opciones++;
        paso(d);
    };
}

class OpcionLineas : public PruebaOpcionPlano {
protected:
    void SetUp() override
    {
        PruebaOpcionPlano::SetUp();
        oplinrep_pon_observador(observador);
        oplinrep_reinicia();
    }
    void TearDown() override
    {
        oplinrep_reinicia();
        oplinrep_pon_observador(NULL);
        odib_quita_vista();
        PruebaOpcionPlano::TearDown();
    }
    int evento(char tecla, double x = 0, double y = 0)
    {
        s_punto = {x, y};
        return oplinrep_opcion(tecla, &o);
    }
    struct Linea {
        std::string nombre;
        char dir;
        double pos;
        bool operator==(const Linea &) const = default;
    };
    std::vector<Linea> lineas()
    {
        std::vector<Linea> v;
        const cota_puntos_t *pb = &o.puntos->PunBase;
        for (uint16_t i = 0; i < o.numLineasRepl; i++) {
            const uint16_t p = o.lineaRepl[i].punto;
            const char d = pb->lista[p].horver.HoV;
            double x = 0, y = 0;
            cota_xy_punto(p, pb, d == 'V' ? &x : NULL, d == 'H' ? &y : NULL);
            v.push_back({o.lineaRepl[i].nombre, d, d == 'H' ? y : x});
        }
        return v;
    }
    // New lines of one direction, their names typed; the option ended.
    void nuevas(int op, std::vector<std::pair<double, const char *>> en)
    {
        s_pasos = {cuenta_y(opcion(op))};
        EXPECT_EQ(evento('0'), 0);
        for (auto [pos, n] : en) {
            s_pasos = {nombre(n)};
            EXPECT_EQ(evento('1', op == 0 ? 3.0 : pos, op == 0 ? pos : 3.0), 0);
        }
        EXPECT_EQ(evento((char)255), -1);
    }
};

using L = std::vector<std::pair<double, const char *>>;

TEST_F(OpcionLineas, LineasNuevasConSusNombres)
{
    nuevas(0, L{{1.0, "A1"}, {5.0, "A2"}});
    EXPECT_EQ(s_opciones, 2);   // no line yet: only the two new-line options
    nuevas(1, L{{2.0, "Eje 9"}});
    EXPECT_EQ(s_opciones, 5);
    EXPECT_STREQ(oplinrep_nombre_defecto(), "Eje10");   // the reference rule keeps the width
    EXPECT_EQ(lineas(), (std::vector<Linea>{{"A1", 'H', 1.0}, {"A2", 'H', 5.0}, {"Eje 9", 'V', 2.0}}));
    // a place with a line of that direction beeps and asks nothing; a
    // cancelled name takes its point away again
    const uint16_t puntos = o.puntos->PunBase.numero;
    s_pasos = {opcion(0)};
    evento('0');
    s_titulos.clear();
    EXPECT_EQ(evento('1', 7.0, 5.02), 0);
    EXPECT_TRUE(s_titulos.empty());
    s_pasos = {termina(0)};
    EXPECT_EQ(evento('1', 7.0, 8.0), 0);
    EXPECT_EQ(o.puntos->PunBase.numero, puntos);
    EXPECT_EQ(lineas().size(), 3u);
    EXPECT_EQ(evento('2', 9, 9), 0);   // end: the box at the next event
    s_pasos = {termina(0)};
    EXPECT_EQ(evento('0'), -1);        // the box cancelled ends the option
}

TEST_F(OpcionLineas, EditarMoverYBorrar)
{
    nuevas(0, L{{1.0, "A"}, {5.0, "B"}});
    nuevas(1, L{{2.0, "C"}});
    // edit: the nearest line, its name replaced as typed (an empty name too)
    s_pasos = {opcion(2)};
    evento('0');
    s_pasos = {[](qdlog d) {
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 4)));
        dlg_SetTextoItem(d, dlg_GetItem(d, 2), "");
        dlg_TerminaDlog(1);
    }};
    EXPECT_EQ(evento('1', 8.0, 4.5), 0);
    s_pasos = {termina(0)};
    EXPECT_EQ(evento('1', 2.1, 9.0), 0);   // cancelled: nothing changes
    EXPECT_EQ(evento((char)255), -1);
    EXPECT_EQ(lineas(), (std::vector<Linea>{{"A", 'H', 1.0}, {"", 'H', 5.0}, {"C", 'V', 2.0}}));
    // move: picked, then a new place of its direction; a place with a line
    // is refused
    s_pasos = {opcion(3)};
    evento('0');
    EXPECT_EQ(evento('1', 2.2, 9.0), 0);
    EXPECT_EQ(evento('1', 2.05, 9.0), 0);   // on its own point: refused
    EXPECT_EQ(lineas()[2], (Linea{"C", 'V', 2.0}));
    EXPECT_EQ(evento('1', 6.0, 9.0), 0);
    EXPECT_EQ(lineas()[2], (Linea{"C", 'V', 6.0}));
    EXPECT_EQ(evento((char)255), -1);
    // delete until none: back to the box
    s_pasos = {opcion(4)};
    evento('0');
    for (double y : {1.0, 5.0, 9.0}) EXPECT_EQ(evento('1', 6.0 + y / 10, y), 0);
    EXPECT_TRUE(lineas().empty());
    EXPECT_EQ(o.puntos->PunBase.numero, 0);
    s_pasos = {cuenta_y(termina(0))};
    EXPECT_EQ(evento('0'), -1);
    EXPECT_EQ(s_opciones, 2);
}

// Item 4 of the line's data opens the visible-groups dialog on a working
// copy, shown in item 4 when accepted; the line takes the copy only when
// its data are accepted.
TEST_F(OpcionLineas, LosGruposEnQueSeVeUnaLinea)
{
    dgvisgr_pon_observador(observador);
    nuevas(0, L{{1.0, "A"}});
    ASSERT_GE(o.numGrupos, 2);
    static std::string antes, despues;
    const struct {
        int16_t grupos, datos;   // how 4108 and 807 end
        bool ninguno;            // the line seen in no group after
    } casos[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.grupos << c.datos);
        for (uint16_t g = 0; g <= o.numGrupos; g++) o.lineaRepl[0].visible_en_grupos[g] = CIERTO;
        antes.clear();
        despues.clear();
        const int16_t rg = c.grupos, rd = c.datos;
        s_pasos = {opcion(2),
                   [](qdlog d) {
                       antes = dlg_GetTextoItem(dlg_GetItem(d, 4));
                       dlg_PulsaBoton(d, 4, NULL);
                   },
                   [rg](qdlog d) {
                       dlg_PulsaBoton(d, 6, NULL);   // none
                       dlg_TerminaDlog(rg);
                   },
                   [rd](qdlog d) {
                       despues = dlg_GetTextoItem(dlg_GetItem(d, 4));
                       dlg_TerminaDlog(rd);
                   }};
        evento('0');
        EXPECT_EQ(evento('1', 8.0, 1.0), 0);
        EXPECT_EQ(evento((char)255), -1);
        EXPECT_TRUE(s_pasos.empty());
        EXPECT_EQ(antes.find("0a"), 0u) << antes;   // every group, the foundation first
        if (c.grupos == 1) EXPECT_EQ(despues.find_first_not_of(' '), std::string::npos) << despues;
        else EXPECT_EQ(despues, antes);
        bool alguno = false;
        for (uint16_t g = 0; g <= o.numGrupos; g++) alguno = alguno || o.lineaRepl[0].visible_en_grupos[g];
        EXPECT_EQ(!alguno, c.ninguno);
    }
    dgvisgr_pon_observador(NULL);
}

TEST_F(OpcionLineas, EnLaVistaDeUnGrupoSoloSeEligenLasQueSeVenEnEl)
{
    nuevas(0, L{{1.0, "A"}, {1.5, "B"}});
    o.lineaRepl[0].visible_en_grupos[2] = FALSO;
    odib_vista_grupo(&o, 2);
    uint16_t l = 0;
    ASSERT_TRUE(oplinrep_linea_mas_proxima(&o, 0, 1.0, 0.0, NULL, &l));
    EXPECT_EQ(l, 1);
    // a tie: the earlier line
    odib_quita_vista();
    ASSERT_TRUE(oplinrep_linea_mas_proxima(&o, 0, 1.25, 0.0, NULL, &l));
    EXPECT_EQ(l, 0);
}

}  // namespace
