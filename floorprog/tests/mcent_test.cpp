// Tests of the load operation driven by the environment's events: the
// dialog state, new point, line and surface loads with their undo steps,
// degenerate outlines refused, the line load's cancels, the prompts used as
// formats, and the operations on existing loads (edit, assign, delete by
// pick, vertex and window, move of each kind).
#include "mcent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "acciones.h"
#include "cajas_dialogo.h"
#include "cap.h"
#include "cargas.h"
#include "contorno.h"
#include "entestad.h"
#include "mc.h"
#include "plat_caja.h"
#include "prueba_floorprog.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "undoredo.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vkc.h"

namespace {

int16_t s_zona = ENTE_ZONA_DIBUJO;
punto_t s_puntero = {0, 0};
int16_t zona() { return s_zona; }
void puntero(punto_t *p) { *p = s_puntero; }

// The dialog the handler opens: answers the operation asked for.
int16_t s_operacion = 1;
int s_dialogos = 0;
int16_t dialogo(obra_t *, int16_t *, int32_t *, double *, double *, double *, int8_t *, int16_t, int16_t, int16_t)
{
    s_dialogos++;
    return s_operacion;
}
// The single-load dialog: cancels, or accepts value 7.5 and CCE 2.
bool s_aceptar = true;
int16_t dialogo_carga(int tipo, nodo_lista_t *nodo, lista_t *, lista_t *, lista_t *)
{
    if (!s_aceptar) return 0;
    void *c = l_dato(nodo);
    if (tipo == EDCARG_LINEAL) {
        ((carga_lineal_t *)c)->valor = 7.5;
        ((carga_lineal_t *)c)->hipotesis = 2;
    } else {
        ((carga_puntual_t *)c)->valor = 7.5;
        ((carga_puntual_t *)c)->hipotesis = 2;
    }
    return 2;
}

class Operacion : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    planta_uni_t *pl_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        Internacional.sistema_unidades = 1;
        vdefObra.asigCCE->numCCE = 3;
        for (int i = 0; i < 3; i++) vdefObra.asigCCE->tipoCCE[i] = (signed char)(i + 1);
        pantalla_planta_abre(&pantalla_);
        punto_t o = {0., 0.}, e = {10., 7.5};
        esc_CambiaVentanaPantalla(&o, &e);
        cajas_abre();
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        sh.punto_pulsacion = puntero;
        sh.punto_pulsacion_tableta = puntero;
        ente_registra(&sh);
        s_zona = ENTE_ZONA_DIBUJO;
        vkc_reinicia();
        mc_reinicia_operacion();
        cap_reinicia();
        mc_pon_dialogo(dialogo);
        mc_pon_dialogo_carga(dialogo_carga);
        s_operacion = 1;
        s_dialogos = 0;
        s_aceptar = true;
        mc_asigna_valores_actuales(1.0, 2.0, 0.5, 1);
        plat_caja_reinicia();
        pl_ = planta();
        unre_crea();
        mc_registra_undo();
    }
    void TearDown() override
    {
        mc_opcion_cargas((char)-1, -1, pl_);
        mc_pon_dialogo(NULL);
        mc_pon_dialogo_carga(NULL);
        mc_reinicia_operacion();
        mc_usa_proveedor_programa();
        vkc_reinicia();
        cap_reinicia();
        unre_libera();
        ente_reinicia();
        msg_selecciona_catalogo(NULL, -1);
        plat_caja_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    // One event of the handler at a floor point ('0' a pointer move).
    int ev(char tecla, double x, double y)
    {
        s_puntero = {x, y};
        return mc_opcion_cargas(tecla, 30, pl_);
    }
    // Chooses an operation and kind: the dialog opens at the first event.
    void elige(int16_t operacion, int tipo)
    {
        s_operacion = operacion;
        mc_pon_tipo_carga(tipo);
        mc_pon_estado_cargas(MC_ESTADO_DIALOGO);
    }
    int longitud(lista_t *l) { return l != NULL ? (int)l_longitud(l) : 0; }
    void superficie(std::initializer_list<std::pair<double, double>> pts, int8_t h = 1, double v = 0.5)
    {
        lista_t *l = l_crear();
        for (const auto &p : pts) l_insertar_cola(p_crea(p.first, p.second), l);
        l_insertar_cola(mc_crea_carga_superficial(l, v, h, pl_), pl_->cargass);
    }
    lista_t *exterior(int n = 1)
    {
        carga_puntual_t *c = (carga_puntual_t *)l_dato(l_nodo_posicion(n, pl_->cargass));
        return co_exterior(co_recinto((contorno_carga_t *)c->elemento));
    }
};

// New loads of each kind take the current values; each new load is one
// undo step that restores the three lists as they were.
TEST_F(Operacion, NuevasCargasDeCadaTipoYSuDeshacer)
{
    elige(1, EDCARG_PUNTUAL);
    EXPECT_EQ(ev('1', 2., 2.), 2);
    EXPECT_EQ(s_dialogos, 1);
    ASSERT_EQ(longitud(pl_->cargasp), 1);
    carga_puntual_t *cp = (carga_puntual_t *)l_cabeza(pl_->cargasp);
    EXPECT_DOUBLE_EQ(cp->valor, 1.0);
    EXPECT_EQ(cp->hipotesis, 1);
    EXPECT_TRUE(pl_->hayCambios);

    elige(1, EDCARG_LINEAL);
    EXPECT_EQ(ev('1', 1., 1.), 1);
    EXPECT_EQ(ev('0', 3., 1.), 1);
    EXPECT_EQ(ev('1', 4., 1.), 2);
    ASSERT_EQ(longitud(pl_->cargasl), 1);
    EXPECT_DOUBLE_EQ(((carga_lineal_t *)l_cabeza(pl_->cargasl))->valor, 2.0);

    elige(1, EDCARG_SUPERFICIAL);
    for (auto [x, y] : {std::pair<double, double>{5, 5}, {8, 5}, {8, 7}}) EXPECT_EQ(ev('1', x, y), 1);
    EXPECT_EQ(ev('2', 8., 7.), 2);
    ASSERT_EQ(longitud(pl_->cargass), 1);
    EXPECT_EQ(longitud(exterior()), 3);

    unre_deshacer();
    EXPECT_EQ(longitud(pl_->cargasp), 1);
    EXPECT_EQ(longitud(pl_->cargasl), 1);
    EXPECT_EQ(longitud(pl_->cargass), 0);
    unre_deshacer();
    EXPECT_EQ(longitud(pl_->cargasl), 0);
    EXPECT_EQ(longitud(pl_->cargasp), 1);
    unre_deshacer();
    EXPECT_EQ(longitud(pl_->cargasp), 0);
}

// An outline clicked back on its first vertex is closed there, as the
// second button closes it: one load of the four vertices, no box.
TEST_F(Operacion, UnContornoCerradoEnSuPrimerVerticeSeAcepta)
{
    elige(1, EDCARG_SUPERFICIAL);
    cajas_mostradas.clear();
    for (auto [x, y] : {std::pair<double, double>{5, 5}, {8, 5}, {8, 7}, {5, 7}}) EXPECT_EQ(ev('1', x, y), 1);
    EXPECT_EQ(ev('1', 5., 5.), 2);
    EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas[0];
    ASSERT_EQ(longitud(pl_->cargass), 1);
    EXPECT_EQ(longitud(exterior()), 4);
}

// Three collinear vertices and a bow tie are refused with "#848#"; two
// vertices are dropped silently.
TEST_F(Operacion, ContornosDegeneradosRechazados)
{
    struct caso {
        std::vector<std::pair<double, double>> pts;
        size_t cajas;
    };
    for (const caso &c : {caso{{{1, 1}, {2, 2}, {3, 3}}, 1}, caso{{{1, 1}, {3, 3}, {3, 1}, {1, 3}}, 1},
                          caso{{{1, 1}, {3, 3}}, 0}}) {
        elige(1, EDCARG_SUPERFICIAL);
        cajas_mostradas.clear();
        cajas_ultima = nullptr;
        for (auto [x, y] : c.pts) ev('1', x, y);
        EXPECT_EQ(ev('2', 1., 1.), 1);
        const std::vector<std::string> cajas = cajas_mostradas;
        EXPECT_EQ(cajas.size(), c.cajas) << c.pts.size();
        if (c.cajas) {
            EXPECT_NE(cajas[0].find("no es v"), std::string::npos) << cajas[0];
        }
        EXPECT_EQ(longitud(pl_->cargass), 0);
    }
    EXPECT_FALSE(mc_contorno_valido(NULL));
}

// Second button right after the dialog: back to it.  A line's first point
// is cancelled by the second button, a second press goes back; a click on
// the first point again beeps.  Taking back every vertex with '4' leaves
// nothing pending.
TEST_F(Operacion, CancelacionesYVueltaAlDialogo)
{
    elige(1, EDCARG_LINEAL);
    EXPECT_EQ(ev('2', 1., 1.), 0);
    EXPECT_EQ(mc_estado_cargas(), MC_ESTADO_DIALOGO);
    EXPECT_EQ(ev('1', 1., 1.), 1);   // the dialog again, then the first point
    EXPECT_EQ(s_dialogos, 2);
    EXPECT_EQ(ev('1', 1., 1.), 1);   // the same point: nothing
    EXPECT_EQ(ev('2', 1., 1.), 1);   // cancels the first point
    EXPECT_EQ(mc_estado_cargas(), 1);
    EXPECT_EQ(ev('2', 1., 1.), 0);
    EXPECT_EQ(mc_estado_cargas(), MC_ESTADO_DIALOGO);
    EXPECT_EQ(longitud(pl_->cargasl), 0);

    elige(1, EDCARG_SUPERFICIAL);
    ev('1', 1., 1.);
    ev('1', 2., 1.);
    ev('4', 2., 1.);
    ev('4', 2., 1.);
    EXPECT_EQ(ev('2', 1., 1.), 0);
    EXPECT_EQ(mc_estado_cargas(), MC_ESTADO_DIALOGO);
}

// The option ended from outside in the middle of the entry of line loads
// (a one-shot row picked) and started again by that row: the entry goes on
// with no dialog, a line takes two clicks as before.  Picked again from its
// own row, or ended while leaving, it opens the dialog.
TEST_F(Operacion, ReanudadaPorUnaFilaSigueSinDialogo)
{
    elige(1, EDCARG_LINEAL);
    EXPECT_EQ(ev('1', 1., 1.), 1);
    EXPECT_EQ(s_dialogos, 1);
    EXPECT_EQ(mc_opcion_cargas((char)-1, -1, pl_), -1);   // the first point dropped
    mc_reanuda_operacion();
    EXPECT_EQ(ev('0', 2., 2.), 1);
    EXPECT_EQ(ev('1', 2., 2.), 1);
    EXPECT_EQ(ev('1', 5., 2.), 2);
    EXPECT_EQ(s_dialogos, 1);
    ASSERT_EQ(longitud(pl_->cargasl), 1);
    EXPECT_NEAR(((carga_lineal_t *)l_cabeza(pl_->cargasl))->origen->x, 2.0, 1e-12);

    // ended, then picked from its row: the dialog
    EXPECT_EQ(mc_opcion_cargas((char)-1, -1, pl_), -1);
    EXPECT_EQ(ev('0', 2., 2.), 1);
    EXPECT_EQ(s_dialogos, 2);
    // left through the dialog, then started again by a row: the dialog
    s_operacion = 0;
    EXPECT_EQ(mc_opcion_cargas((char)-1, -1, pl_), -1);
    mc_pon_estado_cargas(MC_ESTADO_DIALOGO);
    EXPECT_EQ(ev('0', 2., 2.), -1);
    mc_reanuda_operacion();
    s_operacion = 1;
    EXPECT_EQ(ev('0', 2., 2.), 1);
    EXPECT_EQ(s_dialogos, 4);
}

// The prompt takes its values only through the conversions it passes; a
// text of other conversions is shown as it stands.
TEST_F(Operacion, MensajesComoFormatos)
{
    mc_pon_tipo_carga(EDCARG_LINEAL);
    char t[320];
    mc_texto_mensaje(0, 0, t, sizeof t);
    EXPECT_STREQ(t, "Carga lineal nueva: 2.00 Tm/m, hip\xA2tesis 1.");
    mc_texto_mensaje(1, 1, t, sizeof t);
    EXPECT_STREQ(t, "Pulse sobre una carga lineal. o abra una ventana.");
    EXPECT_TRUE(mc_formato_valido("%s %5.2f %-3s %d", "sfsd"));
    for (const char *malo : {"%s %n", "%s %d %s %d", "%s", "%s %5.2f %s %s", "%*d", "%ld"})
        EXPECT_FALSE(mc_formato_valido(malo, "sfsd")) << malo;
}

// Editing: a cancelled dialog leaves the load and the floor unchanged;
// accepting records "#29#".  Assigning gives the current value and CCE.
TEST_F(Operacion, EditarYAsignar)
{
    l_insertar_cola(carl_crea(p_crea(1., 1.), p_crea(4., 1.), 3.0, 3), pl_->cargasl);
    elige(2, EDCARG_LINEAL);
    s_aceptar = false;
    EXPECT_EQ(ev('1', 2., 1.1), 1);
    carga_lineal_t *c = (carga_lineal_t *)l_cabeza(pl_->cargasl);
    EXPECT_DOUBLE_EQ(c->valor, 3.0);
    EXPECT_FALSE(pl_->hayCambios);
    s_aceptar = true;
    EXPECT_EQ(ev('1', 2., 1.1), 1);
    EXPECT_DOUBLE_EQ(c->valor, 7.5);
    EXPECT_TRUE(pl_->hayCambios);
    EXPECT_STREQ(unre_texto_UNDO(), "Editar carga");

    elige(3, EDCARG_LINEAL);
    EXPECT_EQ(ev('0', 5., 5.), 1);
    EXPECT_TRUE(mc_marcando_iguales());
    EXPECT_EQ(ev('1', 2., 1.1), 1);
    c = (carga_lineal_t *)l_cabeza(pl_->cargasl);
    EXPECT_DOUBLE_EQ(c->valor, 2.0);
    EXPECT_EQ(c->hipotesis, 1);
    // Already equal: the step is still recorded.
    EXPECT_EQ(ev('1', 2., 1.1), 1);
    EXPECT_STREQ(unre_texto_UNDO(), "Asignar valor actual");
    EXPECT_EQ(ev('2', 5., 5.), 1);
    EXPECT_FALSE(mc_marcando_iguales());
    EXPECT_EQ(mc_estado_cargas(), MC_ESTADO_DIALOGO);
}

// A window dragged to the left over half a line load deletes it, to the
// right it does not; a pick deletes the load under the cursor.
TEST_F(Operacion, BorrarPorVentanaYPorPunto)
{
    l_insertar_cola(carl_crea(p_crea(2., 2.), p_crea(6., 2.), 1.0, 1), pl_->cargasl);
    l_insertar_cola(carl_crea(p_crea(2., 5.), p_crea(6., 5.), 1.0, 1), pl_->cargasl);
    elige(4, EDCARG_LINEAL);
    // to the right over the first load's left half: a click on nothing opens the window
    ev('1', 1., 1.);
    ev('0', 4., 3.);
    ev('1', 4., 3.);
    EXPECT_EQ(longitud(pl_->cargasl), 2);
    // to the left over the same half
    ev('1', 4., 3.);
    ev('0', 1., 1.);
    ev('1', 1., 1.);
    EXPECT_EQ(longitud(pl_->cargasl), 1);
    EXPECT_STREQ(unre_texto_UNDO(), "Borrar cargas");
    // a pick on the other one; the list empties and the dialog comes next
    ev('0', 4., 5.);
    EXPECT_EQ(ev('1', 4., 5.), 0);
    EXPECT_EQ(longitud(pl_->cargasl), 0);
    EXPECT_EQ(mc_estado_cargas(), MC_ESTADO_DIALOGO);
    unre_deshacer();
    EXPECT_EQ(longitud(pl_->cargasl), 1);
}

// Deleting a vertex of a triangle deletes the load; of a square it removes
// the vertex; a triangular hole goes whole.
TEST_F(Operacion, BorrarVertices)
{
    superficie({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
    superficie({{6, 1}, {8, 1}, {8, 3}});
    elige(4, EDCARG_SUPERFICIAL);
    ev('1', 4., 4.);
    EXPECT_EQ(longitud(exterior(1)), 3);
    ev('1', 8., 3.);
    EXPECT_EQ(longitud(pl_->cargass), 1);
    // a hole: the vertex of the hole is the nearest
    carga_puntual_t *c = (carga_puntual_t *)l_cabeza(pl_->cargass);
    lista_t *hueco = l_crear();
    for (auto [x, y] : {std::pair<double, double>{1.5, 1.5}, {2.5, 1.5}, {2.0, 2.5}}) l_insertar_cola(p_crea(x, y), hueco);
    recinto_huecos_t *r = co_recinto((contorno_carga_t *)c->elemento);
    if (co_huecos(r) == NULL) r->huecos = l_crear();
    l_insertar_cola(hueco, co_huecos(r));
    elige(4, EDCARG_SUPERFICIAL);
    ev('1', 2.0, 2.4);
    EXPECT_EQ(longitud(co_huecos(r)), 0);
    EXPECT_EQ(longitud(pl_->cargass), 1);
}

// An operation on a surface load with a hole and kept points (as read from
// a group file) is undone to the floor's very bytes, without a box, and
// redone to the bytes it left.
TEST_F(Operacion, UnaOperacionSobreUnaSuperficialConHuecoSeDeshaceAlByte)
{
    struct caso_t {
        const char *nombre;
        int16_t operacion;
        std::vector<std::pair<double, double>> clics;
    } casos[] = {
        {"editar", 2, {{2.5, 1.0}}},
        {"borrar un vertice del hueco", 4, {{2.0, 2.4}}},
        {"borrar un vertice del contorno", 4, {{4.0, 4.0}}},
        {"mover un vertice", 5, {{4.0, 4.0}, {5.0, 5.0}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        l_destruir_con_datos(cars_libera, pl_->cargass);
        pl_->cargass = l_crear();
        unre_vacia_pila();
        superficie({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
        contorno_carga_t *co = (contorno_carga_t *)((carga_puntual_t *)l_cabeza(pl_->cargass))->elemento;
        lista_t *hueco = l_crear();
        for (auto [x, y] : {std::pair<double, double>{1.5, 1.5}, {2.5, 1.5}, {2.0, 2.5}}) l_insertar_cola(p_crea(x, y), hueco);
        l_insertar_cola(hueco, co_huecos(co_recinto(co)));
        lista_t *guardados = l_crear();
        l_insertar_cola(p_crea(3.0, 3.0), guardados);
        l_liberar(co_asigna_puntos(guardados, co));
        const std::vector<uint8_t> antes = prueba_bytes_planta(pl_);
        cajas_mostradas.clear();
        elige(c.operacion, EDCARG_SUPERFICIAL);
        for (auto [x, y] : c.clics) ev('1', x, y);
        const std::vector<uint8_t> despues = prueba_bytes_planta(pl_);
        EXPECT_NE(despues, antes);
        ASSERT_TRUE(unre_posible_UNDO());
        unre_deshacer();
        EXPECT_EQ(prueba_bytes_planta(pl_), antes);
        unre_rehacer();
        EXPECT_EQ(prueba_bytes_planta(pl_), despues);
        EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas[0];
        mc_opcion_cargas((char)-1, -1, pl_);
    }
}

// Moves: a point load to the click; a line load's nearer end (the first end
// at the exact middle); a vertex whose move makes edges cross is refused
// with "#836#" and nothing moves.
TEST_F(Operacion, MoverCargas)
{
    l_insertar_cola(car_crea(p_crea(2., 2.), 1.0, 1), pl_->cargasp);
    elige(5, EDCARG_PUNTUAL);
    ev('1', 2.1, 2.);
    ev('0', 3., 3.);
    ev('1', 5., 5.);
    const punto_t *p = (const punto_t *)((carga_puntual_t *)l_cabeza(pl_->cargasp))->elemento;
    EXPECT_DOUBLE_EQ(p->x, 5.);
    EXPECT_STREQ(unre_texto_UNDO(), "Mover cargas");

    l_insertar_cola(carl_crea(p_crea(2., 6.), p_crea(6., 6.), 1.0, 1), pl_->cargasl);
    elige(5, EDCARG_LINEAL);
    ev('1', 4., 6.);   // midway: the first end moves
    ev('1', 1., 7.);
    carga_lineal_t *cl = (carga_lineal_t *)l_cabeza(pl_->cargasl);
    EXPECT_DOUBLE_EQ(cl->origen->x, 1.);
    EXPECT_DOUBLE_EQ(cl->extremo->x, 6.);

    superficie({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
    elige(5, EDCARG_SUPERFICIAL);
    ev('1', 4., 4.);
    cajas_mostradas.clear();
    ev('1', 2.5, -1.);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("se cortan"), std::string::npos) << cajas_mostradas[0];
    const punto_t *v = (const punto_t *)l_dato(l_nodo_posicion(3, exterior()));
    EXPECT_DOUBLE_EQ(v->x, 4.);
    EXPECT_DOUBLE_EQ(v->y, 4.);
    ev('1', 4., 4.);
    ev('1', 5., 5.);
    EXPECT_DOUBLE_EQ(v->x, 5.);
}

}  // namespace
