// Tests of the duct installation built from a job: trees from vertical and
// horizontal ducts, origin angles and junction elements with what is
// written back, flows and losses by hand, sizing, and the tree listing.
#include "arbobra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_conductos.h"
#include "cotacond.h"
#include "diamequi.h"
#include "dimens.h"
#include "ep2menu.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "velkspy.h"

namespace {

// A fan at the foot of a 0.3 m circular duct up to level 1; there a
// 0.4 x 0.2 trunk east to P1, which feeds a diffuser of 300 m3/h to the
// north (a turn) and one of 200 m3/h further east (straight on).
class RedEjemplo : public ArbObra {
protected:
    // The points and ducts go into the job that the base class prepares, so its SetUp must run
    // first. The order of the three horizontal segments matters to the tests: they are entries 0,
    // 1 and 2 of the group's list, and the northern branch becomes the trunk's first child, the
    // eastern its second.
    void SetUp() override
    {
        ArbObra::SetUp();
        p0 = punto(0, 0);
        p1 = punto(4, 0);
        p2 = punto(4, 3);
        p3 = punto(8, 0);
        conductoVert_t *v = vertical(p0, 0, 1, COND_CIRCULAR, 0.3, 0.0);
        v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(1000.0, 0.0, 1)};
        horizontal(1, p0, p1, COND_RECTANGULAR, 0.4, 0.2);
        cond_seccion_horz_t *n = horizontal(1, p1, p2, COND_RECTANGULAR, 0.3, 0.2);
        n->valor[1] = {ELEM_DIFUSOR, valor(300.0)};
        cond_seccion_horz_t *e = horizontal(1, p3, p1, COND_RECTANGULAR, 0.3, 0.2);   // stored the other way
        // Slot 0 belongs to the point stored first, here p3, so the diffuser sits at the far end
        // although the branch will run from p1 to p3.
        e->valor[0] = {ELEM_DIFUSOR, valor(200.0)};
    }
    uint16_t p0 = 0, p1 = 0, p2 = 0, p3 = 0;
};

// No ducts is not an error: the build succeeds with no trees. Such an installation does not count
// as complete, though.
TEST_F(ArbObra, UnaObraSinConductosDaUnaInstalacionVacia)
{
    EXPECT_EQ(construye(), 0);
    EXPECT_TRUE(construida);
    EXPECT_EQ(inst.numArboles, 0);
    EXPECT_FALSE(arbobra_instalacion_completa(&inst));
}

// One vertical duct gives one branch per floor, each the child of the one below, and the chain
// ends after the third.
TEST_F(ArbObra, UnConductoDeTresPlantasEsUnaCadenaSinGeometriaMientrasNoTengaVentilador)
{
    vertical(punto(1, 1), 0, 3, COND_RECTANGULAR, 0.2, 0.2);
    EXPECT_EQ(construye(), 0);
    ASSERT_EQ(inst.numArboles, 1);
    cond_arbol_t *a = inst.arbol[0];
    for (uint16_t n = 0; n < 3; n++) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->rama.inic.nivel, n);
        EXPECT_EQ(a->rama.final.nivel, n + 1);
        a = hijo(a, 0);
    }
    EXPECT_EQ(a, nullptr);
}

// A segment is stored once per group but stands on each of its floors. With a group of two floors,
// levels 1 and 2 each get a tree of their own, as no vertical duct joins them.
TEST_F(ArbObra, UnSegmentoDeUnGrupoDeDosPlantasDaUnaRamaEnCadaNivel)
{
    // The fixture's job is replaced because this test needs its own grouping of floors; the hooks
    // are set again for the new points.
    obra_libera(&o);
    obra_crea(&o, FALSO, CIERTO);
    prueba_grupo_de_plantas(&o, 2);
    cotacond_pon_ganchos(o.puntos);
    horizontal(1, punto(0, 0), punto(5, 0), COND_RECTANGULAR, 0.2, 0.2);
    EXPECT_EQ(construye(), 0);
    ASSERT_EQ(inst.numArboles, 2);
    EXPECT_EQ(inst.arbol[0]->rama.inic.nivel, 1);
    EXPECT_EQ(inst.arbol[1]->rama.inic.nivel, 2);
}

// Three segments closing a triangle cannot form a tree. The build must fail, leave no tree and no
// array behind, and keep the three segments in the job.
TEST_F(ArbObra, UnAnilloSeRechazaConElMensajeYSinCambiarLaObra)
{
    const uint16_t a = punto(0, 0), b = punto(3, 0), c = punto(3, 3);
    horizontal(1, a, b, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(1, b, c, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(1, c, a, COND_RECTANGULAR, 0.2, 0.2);
    EXPECT_EQ(construye(), 1);
    EXPECT_FALSE(construida);
    EXPECT_EQ(inst.numArboles, 0);
    EXPECT_EQ(inst.arbol, nullptr);
    EXPECT_EQ(o.puntos->SegAsoc[1].numero, 3);
}

// Checks the geometry that the build derives from the points, and the fittings that follow from
// it: one child that turns gives an elbow, one straight on plus one turning gives a branch
// fitting.
TEST_F(RedEjemplo, AngulosYElementosDeUnion)
{
    EXPECT_EQ(construye(), 0);
    ASSERT_EQ(inst.numArboles, 1);
    cond_arbol_t *v = inst.arbol[0];
    EXPECT_EQ(v->rama.seccion.elem_origen.tipo, (uint32_t)ELEM_VENTILADOR);
    EXPECT_NEAR(v->rama.datos_tramo.longitud, 3.0, 1e-12);
    cond_arbol_t *t = hijo(v, 0);
    ASSERT_NE(t, nullptr);
    // leaving the top of the vertical duct
    EXPECT_EQ(t->rama.datos_tramo.ang_horiz_origen, 0.0);
    // Coming from a vertical duct, the turn is counted in the vertical angle and the horizontal
    // one stays 0.
    EXPECT_NEAR(t->rama.datos_tramo.ang_vert_origen, M_PI / 2, 1e-12);
    EXPECT_EQ(v->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_CODO);
    EXPECT_EQ(v->rama.seccion.elem_extremo.datos.codo.radio, 0.1);
    ASSERT_EQ(t->numArboles, 2);
    cond_arbol_t *n = hijo(t, 0), *e = hijo(t, 1);
    // Child 0 goes north from an eastbound trunk, a left turn of pi/2; child 1 keeps the
    // direction, which gives exactly 0.
    EXPECT_NEAR(n->rama.datos_tramo.ang_horiz_origen, M_PI / 2, 1e-12);
    EXPECT_EQ(e->rama.datos_tramo.ang_horiz_origen, 0.0);
    // one straight on, one turning: a branch fitting with its defaults
    EXPECT_EQ(t->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_DERIVACION);
    EXPECT_EQ(t->rama.seccion.elem_extremo.datos.codo.radio, 0.1);
    EXPECT_EQ(t->rama.seccion.elem_extremo.datos.codo.valor2, 0.25);
    // the segment stored the other way runs from the junction, its diffuser at the end
    EXPECT_EQ(e->rama.inic.nudo, p1);
    EXPECT_EQ(e->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_DIFUSOR);
    // new junction elements are not written back
    const cond_seccion_horz_t *h = (const cond_seccion_horz_t *)o.puntos->SegAsoc[1].lista[0].datos;
    // Slot 1 of the trunk is its end at p1, where the tree now has the branch fitting; the job's
    // record still holds kind 0.
    EXPECT_EQ(h->valor[1].tipo, 0);
    EXPECT_EQ(o.conductoVert[0].planta[0].valor[1].tipo, 0);
}

TEST_F(ArbObra, GirosEnPlanta)
{
    // East, then south (a plan turn of 3pi/2, stored -pi/2), then east.
    const uint16_t a = punto(0, 0), b = punto(2, 0), c = punto(2, -2), d = punto(4, -2), x = punto(6, -2);
    conductoVert_t *v = vertical(a, 0, 1, COND_CIRCULAR, 0.3, 0.0);
    v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(500.0)};
    horizontal(1, a, b, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(1, b, c, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(1, c, d, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(1, d, x, COND_RECTANGULAR, 0.2, 0.2);   // collinear
    EXPECT_EQ(construye(), 0);
    cond_arbol_t *ab = hijo(inst.arbol[0], 0), *bc = hijo(ab, 0), *cd = hijo(bc, 0), *dx = hijo(cd, 0);
    ASSERT_NE(dx, nullptr);
    // Angles are relative to the branch before: east to south is -pi/2, and south back to east is
    // +pi/2, not 0.
    EXPECT_NEAR(bc->rama.datos_tramo.ang_horiz_origen, -M_PI / 2, 1e-12);
    EXPECT_NEAR(cd->rama.datos_tramo.ang_horiz_origen, M_PI / 2, 1e-12);
    EXPECT_EQ(dx->rama.datos_tramo.ang_horiz_origen, 0.0);
    EXPECT_EQ(ab->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_CODO);
    EXPECT_EQ(bc->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_CODO);
    // A straight continuation needs no fitting, even though the segments are separate.
    EXPECT_EQ(cd->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_NINGUNO);
}

// Two junctions that get no fitting: a fork where neither branch goes straight on, and one with
// three branches. A diffuser stored at a point that has become a junction is removed from the job
// as well.
TEST_F(ArbObra, UnaYYTresRamasNoLlevanElementoYUnDifusorEnUnaUnionSeQuitaEnLaObra)
{
    // From b the points c and d lie at 2 east and 1 north or south, so both branches turn by about
    // 27 degrees and neither has angle 0.
    const uint16_t a = punto(0, 0), b = punto(2, 0), c = punto(4, 1), d = punto(4, -1), e = punto(2, 3), f = punto(2, -3),
                   g = punto(5, 0);
    conductoVert_t *v = vertical(a, 0, 1, COND_CIRCULAR, 0.3, 0.0);
    v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(500.0)};
    cond_seccion_horz_t *ab = horizontal(1, a, b, COND_RECTANGULAR, 0.2, 0.2);
    ab->valor[1] = {ELEM_DIFUSOR, valor(10.0)};   // left at what is now a junction
    horizontal(1, b, c, COND_RECTANGULAR, 0.2, 0.2);   // a Y: both turn
    horizontal(1, b, d, COND_RECTANGULAR, 0.2, 0.2);
    // three branches from the foot of a second duct on level 2
    conductoVert_t *w = vertical(e, 0, 2, COND_CIRCULAR, 0.3, 0.0);
    w->planta[0].valor[0] = {ELEM_VENTILADOR, valor(500.0)};
    horizontal(2, e, f, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(2, e, g, COND_RECTANGULAR, 0.2, 0.2);
    // Ends at b again but on level 2, which is another node than b on level 1; the two trees stay
    // apart.
    horizontal(2, e, b, COND_RECTANGULAR, 0.2, 0.2);
    EXPECT_EQ(construye(), 0);
    ASSERT_EQ(inst.numArboles, 2);
    cond_arbol_t *t = hijo(inst.arbol[0], 0);
    ASSERT_EQ(t->numArboles, 2);
    EXPECT_EQ(t->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_NINGUNO);
    // Unlike a new fitting, which stays in the tree only, this removal reaches the stored segment:
    // the kind is 0 and the value pointer is NULL.
    EXPECT_EQ(ab->valor[1].tipo, 0);   // the removal is stored
    EXPECT_EQ(ab->valor[1].valor, nullptr);
    // The second duct spans two floors, so the root's child is the branch from level 1 to 2, and
    // the three segments leave from its top.
    cond_arbol_t *arriba = hijo(inst.arbol[1], 0);
    ASSERT_EQ(arriba->numArboles, 3);
    EXPECT_EQ(arriba->rama.seccion.elem_extremo.tipo, (uint32_t)ELEM_NINGUNO);
}

// The save must find the right slot when the branch runs against the stored direction, in a
// vertical duct and in a horizontal segment.
TEST_F(ArbObra, GrabarUnElementoEnUnaRamaVerticalBajaYEnUnSegmentoAlReves)
{
    const uint16_t a = punto(0, 0), b = punto(3, 0);
    vertical(a, 0, 2, COND_CIRCULAR, 0.3, 0.0);
    cond_seccion_horz_t *h = horizontal(2, b, a, COND_RECTANGULAR, 0.2, 0.2);
    cond_arbol_t nodo{};
    // The floor between levels 1 and 2 is planta[1], with slot 0 at its foot and slot 1 at its
    // top. A branch going down starts at the top, so its origin element belongs in slot 1.
    nodo.rama.inic = cond_nudo(a, 2, CIERTO);   // downwards
    nodo.rama.final = cond_nudo(a, 1, CIERTO);
    nodo.rama.seccion.elem_origen.tipo = ELEM_CODO;
    nodo.rama.seccion.elem_origen.datos.codo.radio = 0.7;
    arbobra_graba_elemento(&nodo, CIERTO, &o);
    EXPECT_EQ(o.conductoVert[0].planta[1].valor[1].tipo, ELEM_CODO);
    EXPECT_EQ(((valor_tipado_t *)o.conductoVert[0].planta[1].valor[1].valor)->real[0], 0.7);
    nodo.rama.inic = cond_nudo(a, 2, CIERTO);
    nodo.rama.final = cond_nudo(b, 2, CIERTO);
    nodo.rama.seccion.elem_extremo.tipo = ELEM_DIFUSOR;
    nodo.rama.seccion.elem_extremo.datos.difusor = {250.0, {1, 2, 3, 4, 5}};
    // FALSO saves the far end, point b. The segment was stored from b to a, so that end is slot 0.
    arbobra_graba_elemento(&nodo, FALSO, &o);
    ASSERT_EQ(h->valor[0].tipo, ELEM_DIFUSOR);
    EXPECT_EQ(((valor_tipado_t *)h->valor[0].valor)->real[0], 250.0);
    // The five integers travel with the flow; the last one shows that the whole set arrived.
    EXPECT_EQ(((valor_tipado_t *)h->valor[0].valor)->entero[4], 5);
}

// A node counts as repeated when the same tree holds its point on another level of the same group.
// The duct through all the floors is what brings levels 2 and 3 into one tree.
TEST_F(ArbObra, NudoRepetidoEnUnGrupoDeVariasPlantas)
{
    // groups of 1, 2 and 1 floors: group 2 holds levels 2 and 3
    obra_libera(&o);
    obra_crea(&o, FALSO, CIERTO);
    for (uint16_t n : {1, 2, 1}) prueba_grupo_de_plantas(&o, n);
    cotacond_pon_ganchos(o.puntos);
    const uint16_t a = punto(0, 0), b = punto(3, 0), c = punto(0, 4);
    horizontal(2, a, b, COND_RECTANGULAR, 0.2, 0.2);
    horizontal(3, a, c, COND_RECTANGULAR, 0.2, 0.2);
    // apart, each level of the group is a tree of its own
    EXPECT_EQ(construye(), 0);
    // Two trees for the segment on the two-floor group and one for the segment on the last group.
    // Point b exists on levels 2 and 3, but in different trees.
    ASSERT_EQ(inst.numArboles, 3);
    EXPECT_FALSE(arbobra_nudo_repetido_en_grupo(cond_nudo(b, 2, CIERTO), inst.arbol[0], &o));
    // The installation is built again below, so the first one must be released before.
    cond_libera_instalacion(&inst);
    // a duct rising through the group joins them
    vertical(a, 0, 3, COND_CIRCULAR, 0.3, 0.0);
    EXPECT_EQ(construye(), 0);
    ASSERT_EQ(inst.numArboles, 1);
    cond_arbol_t *t = inst.arbol[0];
    EXPECT_TRUE(arbobra_nudo_repetido_en_grupo(cond_nudo(b, 2, CIERTO), t, &o));
    EXPECT_TRUE(arbobra_nudo_repetido_en_grupo(cond_nudo(b, 3, CIERTO), t, &o));
    EXPECT_FALSE(arbobra_nudo_repetido_en_grupo(cond_nudo(c, 4, CIERTO), t, &o));   // a group of one floor
    EXPECT_FALSE(arbobra_nudo_repetido_en_grupo(cond_nudo(a, 0, CIERTO), t, &o));   // the foundation
}

TEST_F(ArbObra, LosMensajesEstanEnElCatalogo)
{
    // A key that comes back unchanged would mean that no text was found for it. The expanded
    // string belongs to the caller, hence the release in the loop.
    for (const char *m : {"#215#", "#216#", "#373#", "#374#", "#375#", "#4310#", "#4311#"}) {
        char *t = msg_expande(m);
        EXPECT_STRNE(t, m);
        EXPECT_GT(strlen(t), 10u) << m;
        cad_libera(t);
    }
}

// ---------------------------------------------------------------- numbers

TEST(ArbObraNumeros, FormulasAMano)
{
    cond_seccion_t c{};
    c.tipoConductoVert = COND_CIRCULAR;
    c.ancho = 0.3;
    // 1000 m3/h is 0.2778 m3/s; over the 0.0707 m2 of a 0.3 m circle that makes 3.93 m/s.
    EXPECT_NEAR(arbobra_velocidad(&c, 1000.0), 3.93, 0.005);
    EXPECT_NEAR(arbobra_rozamiento_unitario(1000.0, 0.3, TIP_COND_CHAPA), 0.0642, 0.0005);
    // The second kind of duct loses 1.6 times as much, whatever the flow and diameter.
    EXPECT_NEAR(arbobra_rozamiento_unitario(1000.0, 0.3, 1) / arbobra_rozamiento_unitario(1000.0, 0.3, 0), 1.6, 1e-12);
    EXPECT_NEAR(arbobra_longitud_equivalente(0.4, 0.2, 0.1, M_PI / 2), 5.61, 0.005);
    // A turn to the other side costs the same, so the sign of the angle must not matter.
    EXPECT_NEAR(arbobra_longitud_equivalente(0.4, 0.2, 0.1, -M_PI / 2), 5.61, 0.005);
    c.tipoConductoVert = COND_RECTANGULAR;
    c.ancho = 0.3;
    c.alto = 0.2;
    // 216 m3/h is 0.06 m3/s, and 0.3 x 0.2 is 0.06 m2: exactly 1 m/s.
    EXPECT_NEAR(arbobra_velocidad(&c, 216.0), 1.0, 1e-12);
    EXPECT_NEAR(arbobra_diametro_equivalente(&c), 0.2664, 0.00005);
}

// Tests the equivalent diameter in both directions: from two sides to a diameter, and from one new
// side to the other side that keeps that diameter.
TEST(ArbObraNumeros, DiametroEquivalenteYLadoQueLoConserva)
{
    EXPECT_NEAR(diamequi_diametro(0.3, 0.2), 0.2664, 0.00005);
    // For a square the diameter is proportional to the side, so the quotient is the same at any
    // size.
    for (double a : {0.1, 0.35, 2.0}) EXPECT_NEAR(diamequi_diametro(a, a) / a, 1.0932, 0.00005);
    BOOL bien = FALSO;
    EXPECT_NEAR(diamequi_lado(0.2, 0.3, 0.4, &bien), 0.1565, 0.0005);
    EXPECT_TRUE(bien);
    double ancho = 0.4, alto = 0.0;
    // The side left at 0 is the one to be found. With 0.4 wide the height becomes 0.1565, and the
    // pair has the same diameter as 0.3 x 0.2.
    diamequi_completa(0.3, 0.2, &ancho, &alto);
    EXPECT_NEAR(alto, 0.1565, 0.0005);
    EXPECT_NEAR(diamequi_diametro(ancho, alto), diamequi_diametro(0.3, 0.2), 0.0002);
    ancho = 0.0;
    alto = 0.3;
    diamequi_completa(0.3, 0.2, &ancho, &alto);
    // Asking with one of the original sides must give back the other one.
    EXPECT_NEAR(ancho, 0.2, 0.001);
    // Sides that are not positive are refused, not iterated on.
    for (double l : {0.0, -0.2}) {
        EXPECT_EQ(diamequi_lado(0.2, 0.3, l, &bien), 0.0);
        EXPECT_FALSE(bien);
        EXPECT_EQ(diamequi_lado(l, 0.3, 0.4, &bien), 0.0);
    }
}

// ---------------------------------------------------------------- flows and losses

TEST_F(RedEjemplo, CaudalesEscaladosVelocidadesYPerdidas)
{
    EXPECT_EQ(cajas([&] { construida = arbobra_instalacion_calculada(&o, &inst); }), 0);
    ASSERT_TRUE(construida);
    cond_arbol_t *v = inst.arbol[0], *t = hijo(v, 0), *n = hijo(t, 0), *e = hijo(t, 1);
    EXPECT_NEAR(v->rama.datos_tramo.caudal, 1000.0, 1e-9);
    EXPECT_NEAR(t->rama.datos_tramo.caudal, 1000.0, 1e-9);
    EXPECT_NEAR(n->rama.datos_tramo.caudal, 600.0, 1e-9);
    EXPECT_NEAR(e->rama.datos_tramo.caudal, 400.0, 1e-9);
    EXPECT_NEAR(v->rama.datos_tramo.velocidad, 3.93, 0.005);
    EXPECT_NEAR(v->rama.datos_tramo.perdida_rozamiento, 3 * 0.0642, 0.002);
    EXPECT_EQ(v->rama.datos_tramo.perdida_singular, 0.0);   // a root: no fitting, no regain
    // Common factor of the terms in the square of the velocity, used below for the regain at a
    // change of speed and at a diffuser.
    const double c = 0.0625 * 0.75;
    // straight on: only the regain
    const double Ve = e->rama.datos_tramo.velocidad, Vt = t->rama.datos_tramo.velocidad;
    // From 3.472 to 1.852 m/s the squares differ by 8.627, so the singular loss is about -0.404:
    // slowing down gives pressure back.
    EXPECT_NEAR(e->rama.datos_tramo.perdida_singular, -(Vt * Vt - Ve * Ve) * c, 1e-12);
    // Only a branch that ends in a diffuser has this term, here about -0.161; the trunk's is 0.
    EXPECT_NEAR(e->rama.datos_tramo.recuperacion, -Ve * Ve * c, 1e-12);
    EXPECT_EQ(t->rama.datos_tramo.recuperacion, 0.0);
    // the trunk turns up to horizontal: vertical sides (alto, ancho) with the elbow's radius
    const double R = arbobra_rozamiento_unitario(1000.0, diamequi_diametro(0.4, 0.2), 0);
    const double Vv = v->rama.datos_tramo.velocidad;
    // The elbow's equivalent length times the unit friction, less the regain. The sides go in as
    // 0.2, 0.4 because the turn is in the vertical plane; in a plan turn their order would be the
    // other way round.
    EXPECT_NEAR(t->rama.datos_tramo.perdida_singular,
                R * arbobra_longitud_equivalente(0.2, 0.4, 0.1, M_PI / 2) - (Vv * Vv - Vt * Vt) * c, 1e-9);
}

// Computes the same network twice, changing only the duct kind, and compares the friction of the
// root and the trunk.
TEST_F(RedEjemplo, LaRedRugosaPierdePorRozamiento16Veces)
{
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    std::vector<double> lisa;
    for (cond_arbol_t *a : {inst.arbol[0], hijo(inst.arbol[0], 0)}) lisa.push_back(a->rama.datos_tramo.perdida_rozamiento);
    // The values needed are already copied into lisa; the trees must go before inst is filled
    // again.
    cond_libera_instalacion(&inst);
    o.opc_conductos.tipo = 1;
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    EXPECT_NEAR(inst.arbol[0]->rama.datos_tramo.perdida_rozamiento, 1.6 * lisa[0], 1e-12);
    EXPECT_NEAR(hijo(inst.arbol[0], 0)->rama.datos_tramo.perdida_rozamiento, 1.6 * lisa[1], 1e-12);
}

TEST_F(RedEjemplo, UnaInstalacionIncompletaNoSeCalcula)
{
    // the eastern diffuser goes: a leaf without diffuser
    cond_seccion_horz_t *e = (cond_seccion_horz_t *)o.puntos->SegAsoc[1].lista[2].datos;
    mem_free(e->valor[0].valor);
    // Kind and pointer are cleared together, so the job keeps no pointer to the freed value.
    e->valor[0] = {0, NULL};
    EXPECT_EQ(cajas([&] { construida = arbobra_instalacion_calculada(&o, &inst); }), 1);
    EXPECT_FALSE(construida);
    EXPECT_EQ(inst.numArboles, 0);
}

// Both diffusers are set to 0, so the sum that the fan's flow is divided by would be 0. The
// calculation must refuse the network and leave no trees.
TEST_F(RedEjemplo, DifusoresQueSumanCeroNoDividenPorCero)
{
    // Entry 1 has its diffuser in slot 1, entry 2, stored the other way, in slot 0.
    for (uint16_t k : {1, 2}) {
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)o.puntos->SegAsoc[1].lista[k].datos;
        ((valor_tipado_t *)h->valor[k == 1 ? 1 : 0].valor)->real[0] = 0.0;
    }
    EXPECT_EQ(cajas([&] { construida = arbobra_instalacion_calculada(&o, &inst); }), 1);
    EXPECT_FALSE(construida);
    EXPECT_EQ(inst.numArboles, 0);
}

// ---------------------------------------------------------------- sizing

class Dimensionado : public ArbObra {
protected:
    // A fan of q m3/h at the foot of a circular duct of diameter d; a
    // horizontal leaf of 0.1 x 0.1 to a diffuser.
    cond_seccion_horz_t *red(double q, double d = 0.3)
    {
        // The leaf starts at 0.1 x 0.1, small enough for the flows used here to push it over its
        // speed limit, so that sizing has to enlarge it. The diffuser's own flow of 1 does not
        // matter: scaling gives the leaf all of q.
        const uint16_t a = punto(0, 0), b = punto(5, 0);
        conductoVert_t *v = vertical(a, 0, 1, COND_CIRCULAR, d, 0.0);
        v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(q)};
        cond_seccion_horz_t *h = horizontal(1, a, b, COND_RECTANGULAR, 0.1, 0.1);
        h->valor[1] = {ELEM_DIFUSOR, valor(1.0)};
        return h;
    }
};

TEST_F(Dimensionado, UnConductoHorizontalCreceHastaElAltoLimiteYLuegoEnAncho)
{
    // The root runs faster than the leaf's limit, which stays 2 m/s.
    struct {
        // Checked against 2 m/s: 162 m3/h is 0.045 m3/s and needs 0.0225 m2, which is 0.15 x 0.15;
        // 720 needs 0.1 m2, 0.50 x 0.20; 1000 needs 0.1389 m2, and 0.64 x 0.22 gives 0.1408.
        double q, d;
        double ancho, alto;
    } casos[] = {
        {162.0, 0.1, 0.15, 0.15},   // both sides in turn, below alto_limite
        {720.0, 0.3, 0.50, 0.20},   // then the width alone, up to three times the height
        {1000.0, 0.3, 0.64, 0.22},  // then both in turn again
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.q);
        // Each case needs a fresh job, otherwise the ducts of the case before would still be in
        // it.
        obra_libera(&o);
        obra_crea(&o, FALSO, CIERTO);
        prueba_grupo_de_plantas(&o, 1);
        cotacond_pon_ganchos(o.puntos);
        cond_seccion_horz_t *h = red(c.q, c.d);
        ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
        EXPECT_TRUE(arbobra_dimensiona_instalacion(&inst, &o, FALSO));
        cond_arbol_t *hoja = hijo(inst.arbol[0], 0);
        EXPECT_NEAR(hoja->rama.seccion.ancho, c.ancho, 1e-9);
        EXPECT_NEAR(hoja->rama.seccion.alto, c.alto, 1e-9);
        // The small factor leaves room for rounding where the section meets the limit exactly, as
        // in the first two cases.
        EXPECT_LE(hoja->rama.datos_tramo.velocidad, 2.0 * 1.000001);
        EXPECT_NEAR(h->dim[0], c.ancho, 1e-9);   // written back
        EXPECT_NEAR(h->dim[1], c.alto, 1e-9);
        // the root meets its own limit and is left alone
        EXPECT_EQ(o.conductoVert[0].planta[0].dim[0], c.d);
        cond_libera_instalacion(&inst);
    }
}

// A single branch that is root and leaf at once. 720 m3/h is 0.2 m3/s: at 0.32 x 0.31 it still
// runs at 2.02 m/s, at 0.32 x 0.32 at 1.95, so growing the smaller side ends in a square.
TEST_F(Dimensionado, UnConductoVerticalCreceSuLadoMenor)
{
    const uint16_t a = punto(0, 0);
    conductoVert_t *v = vertical(a, 0, 1, COND_RECTANGULAR, 0.1, 0.1);
    v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(720.0)};
    v->planta[0].valor[1] = {ELEM_DIFUSOR, valor(720.0)};
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    EXPECT_TRUE(arbobra_dimensiona_instalacion(&inst, &o, FALSO));
    EXPECT_NEAR(o.conductoVert[0].planta[0].dim[0], 0.32, 1e-9);
    EXPECT_NEAR(o.conductoVert[0].planta[0].dim[1], 0.32, 1e-9);
}

// No permitted section is large enough for this flow. Growth must stop at the largest side instead
// of going on, yet the call still reports a change, since the sections did grow.
TEST_F(Dimensionado, UnCaudalEnormeSeDetieneEnElLadoMaximo)
{
    cond_seccion_horz_t *h = red(1e9);
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    BOOL cambio = FALSO;
    EXPECT_EQ(cajas([&] { cambio = arbobra_dimensiona_instalacion(&inst, &o, FALSO); }), 1);
    EXPECT_TRUE(cambio);
    EXPECT_LE(h->dim[0], ARBOBRA_LADO_MAXIMO + 1e-9);
    EXPECT_LE(h->dim[1], ARBOBRA_LADO_MAXIMO + 1e-9);
    EXPECT_LE(o.conductoVert[0].planta[0].dim[0], ARBOBRA_LADO_MAXIMO + 1e-9);
}

// Sizing from scratch discards the present sections, so it must first know that the network can be
// computed. If not, 0.7 x 0.4 has to survive untouched.
TEST_F(Dimensionado, DesdeCeroConLaRedIncompletaNoPierdeLasSecciones)
{
    cond_seccion_horz_t *h = red(720.0);
    h->dim[0] = 0.7;
    h->dim[1] = 0.4;
    mem_free(h->valor[1].valor);
    h->valor[1] = {0, NULL};   // no diffuser: incomplete
    BOOL corrido = CIERTO;
    EXPECT_EQ(cajas([&] { corrido = dimens_dimensiona(&o, CIERTO); }), 1);
    EXPECT_FALSE(corrido);
    EXPECT_EQ(h->dim[0], 0.7);
    EXPECT_EQ(h->dim[1], 0.4);
    // complete, sizing from fresh sections starts from lado_inicial
    h->valor[1] = {ELEM_DIFUSOR, valor(1.0)};
    EXPECT_TRUE(dimens_dimensiona(&o, CIERTO));
    // Growth from 0.7 x 0.4 could never arrive here, as that section is already larger; 0.50 x
    // 0.20 shows that the old one was dropped.
    EXPECT_NEAR(h->dim[0], 0.50, 1e-9);
    EXPECT_NEAR(h->dim[1], 0.20, 1e-9);
}

// The speed limit of a child is also bounded by its parent's speed.
TEST_F(Dimensionado, UnHijoNoSuperaLaVelocidadDeSuPadre)
{
    // the root carries 720 m3/h at 1.0 m/s: the leaf's limit drops from 2 to 1
    const uint16_t a = punto(0, 0), b = punto(5, 0);
    conductoVert_t *v = vertical(a, 0, 1, COND_RECTANGULAR, 0.4, 0.5);
    v->planta[0].valor[0] = {ELEM_VENTILADOR, valor(720.0)};
    cond_seccion_horz_t *h = horizontal(1, a, b, COND_RECTANGULAR, 0.1, 0.1);
    h->valor[1] = {ELEM_DIFUSOR, valor(1.0)};
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    arbobra_dimensiona_instalacion(&inst, &o, FALSO);
    const double Vp = inst.arbol[0]->rama.datos_tramo.velocidad;
    // 0.2 m3/s through 0.4 x 0.5 m is 1 m/s; at no more than that, the leaf needs at least 0.2 m2,
    // as the last check asks.
    EXPECT_NEAR(Vp, 1.0, 1e-12);
    EXPECT_LE(hijo(inst.arbol[0], 0)->rama.datos_tramo.velocidad, Vp * 1.000001);
    EXPECT_GT(h->dim[0] * h->dim[1], 0.2 - 1e-9);
}

// ---------------------------------------------------------------- listing

std::string lee(const std::string &ruta)
{
    // Binary mode keeps the line ends and the connector bytes as written.
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Compares the whole listing, with and without flows. The letter in brackets is the element at
// that end: V fan, C elbow, B branch fitting, D diffuser. A child is drawn with C3 while a sibling
// follows and with C0 when it is the last.
TEST_F(RedEjemplo, ListadoDelArbol)
{
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    // the listing goes to the current folder: the test's drive
    const std::filesystem::path antes = std::filesystem::current_path();
    // Changed only after the ASSERT above, and followed by EXPECT checks only, which do not leave
    // the test; so the folder is restored at the end.
    std::filesystem::current_path(unidad.en(""));
    arbobra_escribe_arbol_txt(&o, &inst, CIERTO);
    const std::string esperado =
        "Numero de Arboles: 1\n"
        "--------------------------------------------------\n"
        "(  0.00,   0.00,   0.00)[V] - (  0.00,   0.00,   3.00)[C] diam=  0.30 Q= 1000.00 V= 3.930\n"
        "\xC0(  0.00,   0.00,   3.00)[ ] - (  4.00,   0.00,   3.00)[B]   0.40 x   0.20 Q= 1000.00 V= 3.472\n"
        " \xC3(  4.00,   0.00,   3.00)[ ] - (  4.00,   3.00,   3.00)[D]   0.30 x   0.20 Q=  600.00 V= 2.778\n"
        " \xC0(  4.00,   0.00,   3.00)[ ] - (  8.00,   0.00,   3.00)[D]   0.30 x   0.20 Q=  400.00 V= 1.852\n";
    EXPECT_EQ(lee("ARBOL.TXT"), esperado);
    arbobra_escribe_arbol_txt(&o, &inst, FALSO);
    const std::string sin = lee("ARBOL.TXT");
    EXPECT_EQ(sin.find("Q="), std::string::npos);
    EXPECT_NE(sin.find("diam=  0.30 \n"), std::string::npos);
    std::filesystem::current_path(antes);
}

// Builds the trees by hand, without a job's ducts, to see the connectors alone: a branch with a
// child of its own and a later sibling.
TEST_F(ArbObra, ListadoDeUnaCadenaYDeUnArbolConHermanos)
{
    cond_instalacion_t i;
    cond_inicia_instalacion(&i);
    const uint16_t a = punto(0, 0), b = punto(1, 0), c = punto(2, 0), d = punto(3, 0), e = punto(1, 1);
    auto rama = [&](uint16_t x, uint16_t y) {
        cond_rama_t r{};
        r.inic = cond_nudo(x, 0, CIERTO);
        r.final = cond_nudo(y, 0, CIERTO);
        r.seccion.tipoConductoVert = COND_CIRCULAR;
        r.seccion.ancho = 0.1;
        // Inside a lambda, ASSERT leaves only the lambda, not the test, and it needs the void
        // return type that the lambda has.
        ASSERT_TRUE(cond_anyade_rama(&i, &r));
    };
    // a-b, b-c, c-d, b-e: the connector of b-c continues down past c-d
    rama(a, b);
    rama(b, c);
    rama(c, d);
    rama(b, e);
    char *ruta = nullptr;
    FILE *f = tmpfile();
    arbobra_escribe_arbol(&o, &i, FALSO, f);
    // The file was just written, so reading must go back to its start.
    rewind(f);
    std::string texto;
    for (int ch; (ch = fgetc(f)) != EOF;) texto += (char)ch;
    fclose(f);
    (void)ruta;
    std::vector<std::string> prefijos;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);)
        if (!l.empty() && l[0] != 'N' && l[0] != '-') prefijos.push_back(l.substr(0, l.find('(')));
    // The root has no connector. b-c has a sibling to come and gets C3, its child c-d carries the
    // vertical B3 before its own C0, and b-e closes with C0.
    EXPECT_EQ(prefijos, (std::vector<std::string>{"", "\xC3", "\xB3\xC0", "\xC0"}));
    cond_libera_instalacion(&i);
}

// A chain of 400 branches makes sure that the prefix, which grows with the depth, is not cut.
TEST_F(ArbObra, UnArbolMuyProfundoSeListaEntero)
{
    cond_instalacion_t i;
    cond_inicia_instalacion(&i);
    const uint16_t n = 400;
    // 400 branches need 401 points. The loop below uses k directly as the point number, so they
    // have to be the first points of the job.
    for (uint16_t k = 0; k <= n; k++) punto(k, 0);
    for (uint16_t k = 0; k < n; k++) {
        cond_rama_t r{};
        r.inic = cond_nudo(k, 0, CIERTO);
        r.final = cond_nudo((uint16_t)(k + 1), 0, CIERTO);
        r.seccion.tipoConductoVert = COND_CIRCULAR;
        r.seccion.ancho = 0.1;
        ASSERT_TRUE(cond_anyade_rama(&i, &r));
    }
    FILE *f = tmpfile();
    arbobra_escribe_arbol(&o, &i, FALSO, f);
    rewind(f);
    std::string ultima, l;
    for (int ch; (ch = fgetc(f)) != EOF;) {
        if (ch == '\n') {
            ultima = l;
            l.clear();
        } else {
            l += (char)ch;
        }
    }
    fclose(f);
    // The root has no prefix, the next branch one character, so the last of 400 has 399: 398
    // spaces and the corner.
    EXPECT_EQ(ultima.substr(0, n - 1), std::string(n - 2, ' ') + "\xC0");
    cond_libera_instalacion(&i);
}

}  // namespace

#include "perdidas.h"

namespace {

// Follows two paths through the example network and repeats the sums by hand. The flows tell the
// branches apart: 600 to the north, 400 to the east.
TEST_F(RedEjemplo, CaminoDesdeElVentiladorYPerdidasAcumuladas)
{
    ASSERT_TRUE(arbobra_instalacion_calculada(&o, &inst));
    cond_arbol_t *v = inst.arbol[0], *t = v->arbol[0], *e = t->arbol[1], *n = t->arbol[0];
    // a leaf end: fan to that leaf
    cond_datos_tramo_t *c = nullptr;
    // p3 is the end of the eastern branch; going up through its parents gives duct, trunk and
    // branch, in that order after the reversal.
    ASSERT_EQ(perdidas_camino(cond_nudo(p3, 1, CIERTO), &inst, &c), 3);
    EXPECT_EQ(c[0].caudal, v->rama.datos_tramo.caudal);
    EXPECT_EQ(c[2].caudal, e->rama.datos_tramo.caudal);
    double lon[3], vel[3], po[3], pt[3], pe[3];
    perdidas_acumula(3, c, lon, vel, po, pt, pe);
    double previa = 0;
    const cond_arbol_t *ramas[3] = {v, t, e};
    for (int i = 0; i < 3; i++) {
        const cond_datos_tramo_t &d = ramas[i]->rama.datos_tramo;
        EXPECT_EQ(lon[i], d.longitud);
        EXPECT_EQ(vel[i], d.velocidad);
        EXPECT_DOUBLE_EQ(po[i], previa + d.perdida_singular);
        EXPECT_DOUBLE_EQ(pt[i], po[i] + d.perdida_rozamiento);
        EXPECT_DOUBLE_EQ(pe[i], pt[i] + d.recuperacion);
        previa = pe[i];
    }
    mem_free(c);
    // the root's origin: down through the first children
    ASSERT_EQ(perdidas_camino(cond_nudo(p0, 0, CIERTO), &inst, &c), 3);
    // From the root the path takes the first child at the fork, so it ends in the northern branch
    // and not in the eastern one.
    EXPECT_EQ(c[2].caudal, n->rama.datos_tramo.caudal);
    mem_free(c);
    // The duct ends at level 1, so no tree holds p0 on level 2. The array pointer must come back
    // NULL, not with the freed one from before.
    EXPECT_EQ(perdidas_camino(cond_nudo(p0, 2, CIERTO), &inst, &c), 0);
    EXPECT_EQ(c, nullptr);
}

}  // namespace

#include "opcvert.h"

namespace {

// Clears the elements at one point of one group, for ducts that start there and ducts that end
// there, without touching their other ends.
TEST_F(ArbObra, LosElementosDeLosConductosQueLleganAUnPuntoSeQuitan)
{
    const uint16_t a = punto(0, 0), b = punto(3, 0), c = punto(0, 3);
    cond_seccion_horz_t *sale = horizontal(1, a, b, COND_RECTANGULAR, 0.2, 0.2);
    cond_seccion_horz_t *llega = horizontal(1, c, a, COND_RECTANGULAR, 0.2, 0.2);
    cond_seccion_horz_t *otro = horizontal(2, a, b, COND_RECTANGULAR, 0.2, 0.2);
    // Both ends of each segment get an element, so that a removal at the wrong end would show.
    for (cond_seccion_horz_t *h : {sale, llega, otro}) {
        h->valor[0] = {ELEM_DIFUSOR, valor(10.0)};
        h->valor[1] = {ELEM_CODO, valor(0.1)};
    }
    opcvert_quita_elementos_en_punto(0x10000u | a, 1, &o);
    // sale starts at a and loses slot 0; llega ends at a and loses slot 1. The opposite slots keep
    // their diffuser or elbow.
    EXPECT_EQ(sale->valor[0].tipo, 0);
    EXPECT_EQ(sale->valor[1].tipo, ELEM_CODO);
    EXPECT_EQ(llega->valor[0].tipo, ELEM_DIFUSOR);
    EXPECT_EQ(llega->valor[1].tipo, 0);
    EXPECT_EQ(otro->valor[0].tipo, ELEM_DIFUSOR);   // another group
    opcvert_quita_elementos_en_punto(a, 1, &o);          // a point of the group's own set
    EXPECT_EQ(sale->valor[1].tipo, ELEM_CODO);
}

}  // namespace
