// Tests of a floor's loads: units and values in both unit systems, the
// values of new loads, the deletion of a load set across the groups, the
// hatch frame of surface loads and the undo of the three lists.
#include "mc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "acciones.h"
#include "cargas.h"
#include "contorno.h"
#include "defectos.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "plat_caja.h"
#include "prueba_planta.h"
#include "rectan2.h"
#include "textuni.h"
#include "undoredo.h"
#include "velkconf.h"
#include "fichplan.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigincl.h"

namespace {

// Checks the loads kept on a floor in three lists (point, line and surface), from the text of a
// value to deletion by CCE and undo. The fixture sets up a job with three CCE and a loaded floor
// for groups 0 to 2; small helpers append loads straight to a floor's lists, and the tests then
// call the mc functions and look at the lists, the change marks, the queued message boxes and a
// redraw counter. Much of this state is global, so what SetUp changes, TearDown has to put back or
// release.
int s_redibujos = 0;
void cuenta_redibujo(planta_uni_t *) { s_redibujos++; }

// The list and its points are allocated here and pass to the caller; the tests hand them on to
// mc_crea_carga_superficial and do not free them.
lista_t *poligono(std::initializer_list<std::pair<double, double>> puntos)
{
    lista_t *l = l_crear();
    for (const auto &p : puntos) l_insertar_cola(p_crea(p.first, p.second), l);
    return l;
}

class Cargas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups 0 to 2
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        // The unit system is a global shared with other tests, so it is saved here and put back in
        // TearDown.
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        vdefObra.asigCCE->numCCE = 3;
        // Indexes are zero-based and CCE numbers one-based: index 2 holds CCE 3. The same shift
        // applies between the index given to mc_borra_cce and the hipotesis of a load.
        for (int i = 0; i < 3; i++) vdefObra.asigCCE->tipoCCE[i] = (signed char)(i + 1);
        // The selector holds a floor of every group, as in the floor
        // program: each group's file saved empty, read once, then replaced.
        prueba_fp_grupos_en_selector(grupos_);
        s_redibujos = 0;
        mc_asigna_redibujo(cuenta_redibujo);
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        // The callback goes first, so that nothing released below can still count a redraw.
        mc_asigna_redibujo(NULL);
        msg_selecciona_catalogo(NULL, -1);
        // Only the undo test creates the stack, hence the test for NULL.
        if (unre_pila() != NULL) unre_libera();
        vinc_libera_todas();
        ple_termina();
        plat_caja_reinicia();
        Internacional.sistema_unidades = sistema_;
        PruebaPlanta::TearDown();
    }
    static void puntual(planta_uni_t *pl, double x, double v, int8_t h)
    {
        l_insertar_cola(car_crea(p_crea(x, 0.), v, h), pl->cargasp);
    }
    static void lineal(planta_uni_t *pl, double v, int8_t h)
    {
        l_insertar_cola(carl_crea(p_crea(0., 0.), p_crea(1., 0.), v, h), pl->cargasl);
    }
    // Creating a surface load does not put it in the floor; pl is passed so the hatch can depend
    // on the loads already there, and the insertion is a separate step.
    static void superficial(planta_uni_t *pl, double v, int8_t h)
    {
        l_insertar_cola(mc_crea_carga_superficial(poligono({{0, 0}, {1, 0}, {1, 1}}), v, h, pl), pl->cargass);
    }
    // List data are untyped, so lineales must be true for cargasl and only for it. Surface loads
    // are carga_puntual_t like the point loads. The numbers come back in list order.
    static std::vector<int> hipotesis(const lista_t *l, bool lineales = false)
    {
        std::vector<int> r;
        for (nodo_lista_t *n = l_primero(l); n; n = l_siguiente(n, l))
            r.push_back(lineales ? ((carga_lineal_t *)l_dato(n))->hipotesis : ((carga_puntual_t *)l_dato(n))->hipotesis);
        return r;
    }
    planta_uni_t *grupos_[3] = {};
    int32_t sistema_ = 1;
};

TEST_F(Cargas, UnidadesYFormatoEnLosDosSistemas)
{
    EXPECT_DOUBLE_EQ(mc_factor_unidades(), 1.0);
    EXPECT_STREQ(mc_texto_unidad(EDCARG_LINEAL), "Tm/m");
    EXPECT_STREQ(mc_texto_unidad(EDCARG_SUPERFICIAL), "Tm/m\xFD");
    Internacional.sistema_unidades = 2;
    EXPECT_STREQ(mc_texto_unidad(EDCARG_PUNTUAL), "KN");
    EXPECT_STREQ(mc_texto_unidad(EDCARG_LINEAL), "KN/m");
    EXPECT_STREQ(mc_texto_unidad(EDCARG_SUPERFICIAL), "KN/m\xFD");
    char t[32];
    mc_formato_valor(t, sizeof t, 1.0 * mc_factor_unidades());   // a stored line load of 1.0
    EXPECT_STREQ(t, " 9.81");
    EXPECT_EQ(mc_tipo_conversion(EDCARG_PUNTUAL), 1);
    EXPECT_EQ(mc_tipo_conversion(EDCARG_LINEAL), 2);
    EXPECT_EQ(mc_tipo_conversion(EDCARG_SUPERFICIAL), 30);

    // The text keeps to five characters and gives up decimals to do so: two, then one from 100,
    // then none from 1000. A minus sign takes one place, so negative values change ten times
    // earlier: -9.99 keeps two decimals, -10 has one and -100 none.
    struct {
        double x;
        const char *texto;
    } casos[] = {
        {1000., " 1000"}, {999.94, "999.9"}, {100., "100.0"}, {99.994, "99.99"}, {-10., "-10.0"},
        {-9.99, "-9.99"}, {-100., " -100"}, {3200., " 3200"}, {0.5, " 0.50"},
    };
    for (const auto &c : casos) {
        mc_formato_valor(t, sizeof t, c.x);
        EXPECT_STREQ(t, c.texto) << c.x;
    }
}

TEST_F(Cargas, ReglasDelValor)
{
    // Acceptable values run from -99 to 320, ends included, and must be at least 0.01 in size.
    // Bounding only applies the two ends: 320.01 becomes 320, but 0.0099 stays as it is, so a
    // bounded value can still be unacceptable.
    struct {
        double v;
        bool aceptable;
        double acotado;
    } casos[] = {
        {0.0099, false, 0.0099}, {-0.0099, false, -0.0099}, {0.01, true, 0.01}, {-0.01, true, -0.01},
        {320., true, 320.},      {320.01, false, 320.},     {-99., true, -99.}, {-99.5, false, -99.},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(mc_valor_aceptable(c.v) == CIERTO, c.aceptable) << c.v;
        EXPECT_DOUBLE_EQ(mc_valor_acotado(c.v), c.acotado) << c.v;
    }
}

TEST_F(Cargas, ValoresActualesYSuCceSegunLaObra)
{
    mc_asigna_valores_actuales(2.0, 3.0, 0.5, 3);
    EXPECT_TRUE(def_cambiado());
    double p = 0, l = 0, s = 0;
    // Starts at a value no CCE has, so an output left unwritten would show.
    int8_t cce = -1;
    mc_lee_valores_actuales(&p, &l, &s, &cce, 3);
    EXPECT_EQ(std::vector<double>({p, l, s}), std::vector<double>({2.0, 3.0, 0.5}));
    EXPECT_EQ(cce, 3);
    // NULL outputs are skipped. The CCE stored is 3, and a job with only 2 gets 2 back.
    mc_lee_valores_actuales(NULL, NULL, NULL, &cce, 2);
    EXPECT_EQ(cce, 2);
    mc_lee_valores_actuales(NULL, NULL, NULL, &cce, 0);   // a job with no CCE
    EXPECT_EQ(cce, 0);
    // TearDown does not touch the current values, so the test leaves plain ones behind.
    mc_asigna_valores_actuales(1.0, 1.0, 1.0, 1);
}

TEST_F(Cargas, CuentaLasTresListas)
{
    planta_uni_t *pl = grupos_[1];
    EXPECT_EQ(mc_num_cargas(pl), 0);
    puntual(pl, 0, 1, 1);
    lineal(pl, 1, 2);
    superficial(pl, 1, 1);
    superficial(pl, 1, 1);
    EXPECT_EQ(mc_num_cargas(pl), 4);
    EXPECT_EQ(mc_num_cargas(NULL), 0);
}

// Deleting CCE 3 of 3: the question names "3." and the type, and yes takes
// the loads of CCE 3 out of every group and out of the inclined beams.
TEST_F(Cargas, BorrarElCceTresDeTresEnTodosLosGrupos)
{
    lineal(grupos_[2], 1.0, 3);
    lineal(grupos_[2], 1.0, 1);
    puntual(grupos_[0], 0, 1.0, 3);
    puntual(grupos_[1], 0, 1.0, 2);
    superficial(grupos_[1], 1.0, 3);
    array_t *cargas = arr_Crear(0, elem_PUNTERO, 0);
    carga_incl_t c3{1, 3, 100, 0, 0, 0}, c1{1, 1, 100, 0, 0, 0};
    arr_AnyadirPuntero(cargas, &c3);
    arr_AnyadirPuntero(cargas, &c1);
    const punto_t enPlanta{0, 0};
    viga_incl_t *vii = vinc_crea(   // in the job's list from now on
        1, 2, 0, 0, 30, 40, cargas, &enPlanta);
    // The array points at the local structures c3 and c1, so no function to free its elements is
    // given.
    arr_DestruirPunteros(cargas, NULL);
    ASSERT_NE(vii, nullptr);

    char tipo[96];
    mc_nombre_tipo_cce(3, tipo, sizeof tipo);
    // With an empty name the search below would be satisfied by "3." alone.
    ASSERT_STRNE(tipo, "");

    // The answer is queued before the call because the box takes it from the queue. The function
    // only asks: the loads go later, in mc_borra_cce, and after a no group 2 still has its two.
    plat_caja_encola_respuesta(PLAT_ID_NO);
    EXPECT_FALSE(mc_se_puede_borrar_cce(2, 3, CIERTO, &vdefObra));
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_THAT(plat_caja_mostrada(0)->texto, ::testing::HasSubstr(std::string("3.") + tipo));
    EXPECT_EQ(mc_num_cargas(grupos_[2]), 2);

    plat_caja_reinicia();
    plat_caja_encola_respuesta(PLAT_ID_SI);
    EXPECT_TRUE(mc_se_puede_borrar_cce(2, 3, CIERTO, &vdefObra));
    mc_borra_cce(2, &vdefObra);
    EXPECT_EQ(hipotesis(grupos_[2]->cargasl, true), std::vector<int>({1}));
    EXPECT_EQ(mc_num_cargas(grupos_[0]), 0);
    EXPECT_EQ(hipotesis(grupos_[1]->cargasp), std::vector<int>({2}));
    EXPECT_EQ(l_longitud(grupos_[1]->cargass), 0);
    // Each of the three groups lost a load of CCE 3, so each must be marked for saving.
    for (uint16_t g = 0; g < 3; g++) EXPECT_TRUE(pl_hayCambios(grupos_[g])) << g;
    ASSERT_EQ(vii->numCargas, 1);
    EXPECT_EQ(vii->cargas[0].hipotesis, 1);
    EXPECT_EQ(s_redibujos, 0);   // the CCE editor redraws when it ends
}

TEST_F(Cargas, SinCargasDelCceNoSePregunta)
{
    puntual(grupos_[1], 0, 1.0, 2);
    EXPECT_TRUE(mc_se_puede_borrar_cce(2, 3, CIERTO, &vdefObra));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// An index at or above numCCE is reported and never reaches the job's own
// deletion; the loads above it go as usual.
TEST_F(Cargas, IndiceDeCceFueraDeLaObra)
{
    puntual(grupos_[1], 0, 1.0, 3);
    // Index 5 would be CCE 6 in a job of three. The load of CCE 3 and the count must both survive
    // the call.
    std::vector<std::string> cajas = prueba_informes([&] { mc_borra_cce(5, &vdefObra); });
    ASSERT_FALSE(cajas.empty());
    // This matches the text of the checked condition, so rewording that condition in the code
    // breaks the test.
    EXPECT_THAT(cajas[0], ::testing::HasSubstr("indCCE < obra->asigCCE->numCCE"));
    EXPECT_EQ(vdefObra.asigCCE->numCCE, 3);
    EXPECT_EQ(mc_num_cargas(grupos_[1]), 1);
}

// A job whose numCCE dropped to 3 outside the program: the loads of CCE 4
// go, in list order, and the view is redrawn.
TEST_F(Cargas, AjusteAUnNumCceMenor)
{
    planta_uni_t *pl = grupos_[1];
    puntual(pl, 1, 1.0, 4);
    puntual(pl, 2, 1.0, 1);
    puntual(pl, 3, 1.0, 4);
    lineal(pl, 1.0, 4);
    superficial(pl, 1.0, 3);
    // Cleared so that the mark found afterwards can only come from the adjustment. Loads above 3
    // go and CCE 3 itself stays, which is why the surface load survives.
    pl_asigna_hayCambios(pl, 0);
    mc_ajusta_cargas_a_cce(3, 1, pl);
    EXPECT_EQ(hipotesis(pl->cargasp), std::vector<int>({1}));
    // Of the points at x 1, 2 and 3 only the middle one had CCE 1, so its position shows that the
    // right node was kept.
    EXPECT_DOUBLE_EQ(((punto_t *)((carga_puntual_t *)l_cabeza(pl->cargasp))->elemento)->x, 2.0);
    EXPECT_EQ(l_longitud(pl->cargasl), 0);
    EXPECT_EQ(l_longitud(pl->cargass), 1);
    EXPECT_TRUE(pl_hayCambios(pl));
    EXPECT_EQ(s_redibujos, 1);

    pl_asigna_hayCambios(pl, 0);   // nothing deleted: no change marked
    mc_ajusta_cargas_a_cce(3, 0, pl);
    EXPECT_FALSE(pl_hayCambios(pl));
    EXPECT_EQ(s_redibujos, 1);
}

TEST_F(Cargas, MarcoDelRayadoDeLasSuperficiales)
{
    planta_uni_t *pl = grupos_[1];
    superficial(pl, 1.0, 1);
    superficial(pl, 1.0, 1);
    carga_puntual_t *tercera = mc_crea_carga_superficial(poligono({{2, 3}, {4, 3}, {4, 5}}), 2.0, 1, pl);
    const rectan_t *rt = co_rt((contorno_carga_t *)tercera->elemento);
    // The hatch turns 10 degrees for each surface load already in the floor: two loads give the
    // third 20 degrees. This load is never inserted, so it does not count and the test frees it.
    EXPECT_NEAR(rt->ancho, 20.0 * M_PI / 180.0, 1e-12);
    EXPECT_DOUBLE_EQ(rt->p1->x, 2.0);
    EXPECT_DOUBLE_EQ(rt->p1->y, 3.0);
    EXPECT_DOUBLE_EQ(rt->p2->x, 1.0);
    // The spacing shrinks as the value grows. Both values checked fit 0.25 / value: 0.125 for 2.0
    // here, and 0.5 once the value is 0.5.
    EXPECT_DOUBLE_EQ(rt->p2->y, 0.125);

    contorno_carga_t *co = (contorno_carga_t *)tercera->elemento;
    // co_asigna_puntos hands back the list it replaces, which the caller must free. Changing the
    // value has to drop the kept drawing, since its spacing belongs to the old value.
    l_liberar(co_asigna_puntos(l_crear(), co));
    l_insertar_cola(p_crea(0, 0), co_puntos(co));   // a drawing of the old value
    mc_cambia_valor_superficial(0.5, tercera);
    EXPECT_DOUBLE_EQ(tercera->valor, 0.5);
    EXPECT_DOUBLE_EQ(rt->p2->y, 0.5);
    EXPECT_EQ(co_puntos(co), nullptr);
    cars_libera(tercera);

    for (int i = 0; i < 34; i++) superficial(pl, 1.0, 1);   // 36 already: back to 0
    carga_puntual_t *otra = mc_crea_carga_superficial(poligono({{0, 0}, {1, 0}, {1, 1}}), 1.0, 1, pl);
    // 36 loads times 10 degrees is a full turn, and the angle is expected as 0, not as 2 pi.
    EXPECT_NEAR(co_rt((contorno_carga_t *)otra->elemento)->ancho, 0.0, 1e-9);
    cars_libera(otra);
}

TEST_F(Cargas, LaComparacionDelDeshacerDaIgual)
{
    // The lists differ in one point load, yet the comparison answers 1, equal. The difference is
    // only reported, and only while ENPRUEBA is set.
    mc_cargas_t a{l_crear(), l_crear(), l_crear()}, b{l_crear(), l_crear(), l_crear()};
    l_insertar_cola(car_crea(p_crea(0, 0), 1.0, 1), a.cpun);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(vkc_compara_cargas(&a, &b), 1); });
    EXPECT_TRUE(cajas.empty());
    setenv("ENPRUEBA", "1", 1);
    cajas = prueba_informes([&] { EXPECT_EQ(vkc_compara_cargas(&a, &b), 1); });
    // Unset before the ASSERT, which leaves the test on failure and would let the variable reach
    // later tests.
    unsetenv("ENPRUEBA");
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], ::testing::HasSubstr("Cargas diferentes cpun"));
    EXPECT_THAT(cajas[0], ::testing::Not(::testing::HasSubstr("clin")));
    for (mc_cargas_t *r : {&a, &b}) {
        l_destruir_con_datos(carp_libera, r->cpun);
        l_destruir(r->clin);
        l_destruir(r->csup);
    }
}

// Each new load is undone: the three lists come back as they were, as
// copies, and redo brings the load back.
TEST_F(Cargas, DeshacerCadaCargaNueva)
{
    unre_crea();
    mc_registra_undo();
    planta_uni_t *pl = grupos_[1];
    // Added outside any before and after pair, so these two loads are the base state that undo
    // cannot go below.
    puntual(pl, 1, 1.0, 1);
    lineal(pl, 2.0, 2);

    mc_antes_de_accion(pl, "#27#");
    superficial(pl, 3.0, 3);
    mc_despues_de_accion(pl, "#27#");
    mc_antes_de_accion(pl, "#27#");
    puntual(pl, 2, 4.0, 2);
    mc_despues_de_accion(pl, "#27#");
    EXPECT_EQ(mc_num_cargas(pl), 4);

    ASSERT_TRUE(unre_posible_UNDO());
    // Steps come off newest first: the point load of 4.0, then the surface load.
    unre_deshacer();
    EXPECT_EQ(hipotesis(pl->cargasp), std::vector<int>({1}));
    EXPECT_EQ(l_longitud(pl->cargass), 1);
    unre_deshacer();
    EXPECT_EQ(hipotesis(pl->cargasp), std::vector<int>({1}));
    EXPECT_EQ(hipotesis(pl->cargasl, true), std::vector<int>({2}));
    EXPECT_EQ(l_longitud(pl->cargass), 0);
    // Read again from the floor, because undo puts copies in the lists and a pointer taken earlier
    // would not follow them.
    EXPECT_DOUBLE_EQ(((carga_lineal_t *)l_cabeza(pl->cargasl))->valor, 2.0);
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_GE(s_redibujos, 2);

    unre_rehacer();
    unre_rehacer();
    EXPECT_EQ(mc_num_cargas(pl), 4);
    // Redo replays in the original order, so the point load of 4.0 ends at the tail again.
    EXPECT_DOUBLE_EQ(((carga_puntual_t *)l_cola(pl->cargasp))->valor, 4.0);
}

}   // namespace
