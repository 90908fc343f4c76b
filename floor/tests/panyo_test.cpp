// Tests of the slab panel record: the values held in their fields, the
// identifiers, the copy, the contours and box, the point searches and the
// per-kind accessors.
#include "panyo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cmath>
#include <string>

#include "bidir.h"
#include "momento.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "recintos.h"
#include "vigueta.h"

namespace {

// Adds nothing to the shared floor fixture; it only names the suite. Each test calls planta()
// first, because the helpers below and the direct calls to pa_crea work on the floor it leaves in
// pl_.
class Panyo : public PruebaPlanta {};

// Gives the corners in the order (x0,y0), (x0,y1), (x1,y1), (x1,y0), which is clockwise with y
// upwards. Outer contours and holes both come out in this same direction, so the tests with holes
// don't rely on opposite windings.
lista_t *Rect(double x0, double y0, double x1, double y1)
{
    lista_t *r = l_crear();
    l_insertar_cola(p_crea(x0, y0), r);
    l_insertar_cola(p_crea(x0, y1), r);
    l_insertar_cola(p_crea(x1, y1), r);
    l_insertar_cola(p_crea(x1, y0), r);
    return r;
}

// Replaces the contours of the panel: the first list is the outer contour and the later ones are
// holes. The box fields caja_ancho and caja_alto are brought up to date by the same call, so tests
// can read them straight afterwards. An empty list is allowed and leaves the panel without
// contours.
void Contornos(panyo_t *pa, std::initializer_list<lista_t *> recs)
{
    lista_t **a = (lista_t **)mem_calloc(recs.size(), sizeof(lista_t *));
    int i = 0;
    for (lista_t *r : recs) a[i++] = r;
    pa_asigna_recs(a, (uint16_t)recs.size(), pa, CIERTO);
}

// Makes a panel tied to no beam piece and puts it in the floor's list, so it is released with the
// floor and its identifier counts as taken. Later tests lean on the values given here: depth 0.3,
// layer 5 and bearing 10.
panyo_t *Suelto(int32_t tipo, planta_uni_t *pl)
{
    panyo_t *pa = pa_crea(tipo, 0.0, 0.0, 0.3, p_crea(0, 0), 0.0, NULL, "F", 5, 10, pl);
    l_insertar_cola(pa, pl_panyos(pl));
    return pa;
}

// Every field that holds whole centimetres is rounded half away from zero;
// a value beyond the field is reported and held at the field's largest
// value, never cut to its low bits.
TEST_F(Panyo, ValoresRedondeadosYSaturados)
{
    planta();
    struct Caso {
        double entre, ancho, alto;
        int capa, entrega;
        int e, a, h, c, v;
        const char *informe;
    } casos[] = {
        {0.455, 0.12, 0.30, 5, 10, 46, 12, 30, 5, 10, nullptr},
        {2.60, 0.12, 0.30, 5, 10, 255, 12, 30, 5, 10, "round_entre <= UCHAR_MAX"},
        {0.70, 3.00, 0.30, 5, 10, 70, 255, 30, 5, 10, "round_ancho <= UCHAR_MAX"},
        {0.70, 0.12, 700.0, 5, 10, 70, 12, 65535, 5, 10, "round_alto <= USHRT_MAX"},
        {0.70, 0.12, 0.30, 300, 10, 70, 12, 30, 255, 10, "capa <= UCHAR_MAX"},
        {0.70, 0.12, 0.30, 5, 256, 70, 12, 30, 5, 255, "entrVta <= UCHAR_MAX"},
    };
    for (const Caso &c : casos) {
        // The panel starts with values that all fit, so the reports gathered below can only come
        // from the assignment under test.
        panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.7, 0.12, 0.3, p_crea(1, 2), 0.0, NULL, "F", 5, 10, pl_);
        auto cajas = prueba_informes([&] {
            pa_asigna_datos_cm(PANYO_UNIDIR, c.entre, c.ancho, c.alto, p_crea(1, 2), 0.0, "F", c.capa, c.entrega, pa);
        });
        // In the first case 0.455 m is 45.5 cm and is stored as 46; in the second 2.60 m is 260
        // cm, which doesn't fit in 8 bits and is held at 255.
        EXPECT_EQ(pa->entre, c.e) << c.entre;
        EXPECT_EQ(pa->ancho, c.a);
        EXPECT_EQ(pa->alto, c.h);
        EXPECT_EQ(pa->capaComp, c.c);
        EXPECT_EQ(pa->entrVta, c.v);
        if (c.informe == nullptr) {
            EXPECT_TRUE(cajas.empty());
        } else {
            // ASSERT rather than EXPECT, because the next line indexes the vector and must not run
            // when it is empty.
            ASSERT_EQ(cajas.size(), 1u) << c.informe;
            EXPECT_NE(cajas[0].find(c.informe), std::string::npos) << cajas[0];
        }
        // This panel never entered the floor's list, so the test has to free it itself.
        pa_libera(pa);
    }
    // The creator rounds like the assignment: 0.455 is kept as 46 cm and read back as 0.46. A NULL
    // slab name reads back as an empty string.
    panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.455, 0.12, 0.3, p_crea(1, 2), 0.0, NULL, NULL, 5, 10, pl_);
    EXPECT_DOUBLE_EQ(pa_entre(pa), 0.46);
    EXPECT_STREQ(pa_nombre_forjado(pa), "");
    pa_libera(pa);
}

TEST_F(Panyo, PuntoYEntregaDeLaConstruccion)
{
    planta();
    // An opening may be created with no point and zero sizes: nothing is reported and its point
    // becomes (0, 0).
    auto cajas = prueba_informes([&] {
        panyo_t *h = pa_crea(PANYO_HUECO, 0.0, 0.0, 0.0, NULL, 0.0, NULL, NULL, 0, 0, pl_);
        EXPECT_EQ(h->punto.x, 0.0);
        EXPECT_EQ(h->punto.y, 0.0);
        pa_libera(h);
    });
    EXPECT_TRUE(cajas.empty());
    // The same NULL point on a joist panel breaks the precondition and is reported once. The
    // creator still returns a record that is then freed.
    cajas = prueba_informes([&] { pa_libera(pa_crea(PANYO_UNIDIR, 0.7, 0.12, 0.3, NULL, 0.0, NULL, NULL, 5, 10, pl_)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("tipo_panyo == PANYO_HUECO && entre == 0."), std::string::npos);

    // Solid slabs drop the bearing of 12 passed in and start with entrVta at 0, because for them
    // that field carries the calculation marks exercised in MarcasDeCalculoBidireccional. A
    // leftover bearing would read as a mark.
    for (int32_t tipo : {PANYO_LOSA, PANYO_LOSA_CIMENTACION}) {
        panyo_t *l = pa_crea(tipo, 0.0, 0.0, 0.25, p_crea(0, 0), 0.0, NULL, NULL, 0, 12, pl_);
        EXPECT_EQ(l->entrVta, 0) << tipo;
        pa_libera(l);
    }
    // A waffle panel, unlike the solid slabs, keeps the bearing it was given.
    panyo_t *r = pa_crea(PANYO_RETICULAR, 0.0, 0.0, 0.25, p_crea(0, 0), 0.0, NULL, NULL, 0, 12, pl_);
    EXPECT_EQ(r->entrVta, 12);
    EXPECT_EQ(r->coefEmpotramiento, 100);
    EXPECT_EQ(r->reservado_4[3], -1.0);
    pa_libera(r);

    panyo_t *u = pa_crea(PANYO_UNIDIR, 0.7, 0.12, 0.3, p_crea(0, 0), 0.0, NULL, NULL, 5, 10, pl_);
    // Assigned points are rounded to three decimals: 1.23449 becomes 1.234 and -2.0004 becomes -2.
    pa_asigna_punto(p_crea(1.23449, -2.0004), u, CIERTO);
    EXPECT_DOUBLE_EQ(u->punto.x, 1.234);
    EXPECT_DOUBLE_EQ(u->punto.y, -2.0);
    pa_libera(u);
}

// The counter wraps at 65536; a new panel never takes the identifier of a
// live panel of its floor.
TEST_F(Panyo, IdentificadorNuncaRepetido)
{
    planta();
    // The first panel takes 65535 and the counter wraps, so the second takes 0.
    pa_asigna_siguiente_id(65535);
    panyo_t *a = Suelto(PANYO_LOSA, pl_);
    panyo_t *b = Suelto(PANYO_LOSA, pl_);
    EXPECT_EQ(a->id_panyo, 65535);
    EXPECT_EQ(b->id_panyo, 0);
    // Sets the counter back onto an identifier in use. 65535 and 0 both belong to panels in the
    // floor's list, so the third panel gets 1 and the counter is left at 2. This works only
    // because Suelto inserts each panel before the next is created.
    pa_asigna_siguiente_id(65535);
    panyo_t *c = Suelto(PANYO_LOSA, pl_);
    EXPECT_EQ(c->id_panyo, 1);
    EXPECT_EQ(pa_siguiente_id(), 2);
}

TEST_F(Panyo, CopiaDeUnUnidireccional)
{
    planta();
    panyo_t *pa = Suelto(PANYO_UNIDIR, pl_);
    pa->datos_tipo_panyo = mem_calloc(1, sizeof(momentos_minimos_t));
    mominpa_inicializa((momentos_minimos_t *)pa->datos_tipo_panyo);
    pa_crea_momentos(pa, 2);
    pa_asigna_momento(mom_crea(-120, 3, 1), 0, pa);
    pa_asigna_momento(mom_crea(80, 7, 0), 1, pa);
    lista_t *alis = l_crear();
    // The element is a separately allocated double, so the test can tell a copied element from a
    // shared pointer.
    double *d = (double *)mem_malloc(sizeof(double));
    *d = 1.5;
    l_insertar_cola(d, alis);
    pa->alineaciones_viguetas = alis;
    l_insertar_cola(vt_crea(p_crea(0, 0), p_crea(4, 0), 1), pa->viguetas);
    Contornos(pa, {Rect(0, 0, 4, 3)});
    // Set to a non-null list so that the NULL expected in the copy shows that vertices are not
    // carried over.
    pa->vertices = l_crear();
    // Arbitrary values in plain fields, there to show that they reach the copy unchanged.
    pa->desnivel_2[1] = 7;
    pa->valor_124 = -3;

    const uint16_t siguiente = pa_siguiente_id();
    panyo_t *c = pa_copia(pa, pl_);
    // The copy keeps the identifier of its source, yet making it still uses up one value of the
    // counter.
    EXPECT_EQ(c->id_panyo, pa->id_panyo);
    EXPECT_EQ(pa_siguiente_id(), siguiente + 1);
    EXPECT_EQ(c->num_trozos_viga, 0);
    EXPECT_EQ(c->trozos_viga, nullptr);
    EXPECT_EQ(c->vertices, nullptr);
    ASSERT_EQ(c->num_momentos, 2);
    EXPECT_NE(c->momentos, pa->momentos);
    EXPECT_NE(pa_momento(0, c), pa_momento(0, pa));
    EXPECT_EQ(pa_momento(0, c)->valor, -120);
    EXPECT_EQ(pa_momento(1, c)->nvigueta, 7);
    lista_t *ca = pa_alineaciones_viguetas(c);
    ASSERT_NE(ca, nullptr);
    ASSERT_EQ(l_longitud(ca), 1u);
    // A different address with the same 1.5 behind it: both the list and its elements are
    // duplicated, so either panel can be freed without touching the other.
    EXPECT_NE(l_cabeza(ca), (void *)d);
    EXPECT_EQ(*(double *)l_cabeza(ca), 1.5);
    EXPECT_EQ(l_longitud(c->viguetas), 1u);
    EXPECT_NE(l_cabeza(c->viguetas), l_cabeza(pa->viguetas));
    ASSERT_EQ(c->num_recs, 1);
    EXPECT_NE(c->rec_panyo[0], pa->rec_panyo[0]);
    EXPECT_NE(c->datos_tipo_panyo, pa->datos_tipo_panyo);
    EXPECT_EQ(c->desnivel_2[1], 7);
    EXPECT_EQ(c->valor_124, -3);
    // The 4 m wide contour gives 400, since the box sizes are in centimetres.
    EXPECT_EQ(c->caja_ancho, 400);
    // Handing the copy to the floor leaves its release to the floor, so there is no pa_libera
    // here.
    l_insertar_cola(c, pl_panyos(pl_));
}

// Panels of every kind with their data, joists and contours are freed with
// their floor (the leak check of the test run sees what stays).
TEST_F(Panyo, SeLiberanConSuPlanta)
{
    planta();
    // Walks the kinds as consecutive integers, from the opening to the foundation slab. A kind
    // numbered outside that range would not be covered.
    for (int32_t tipo = PANYO_HUECO; tipo <= PANYO_LOSA_CIMENTACION; tipo++) {
        panyo_t *pa = Suelto(tipo, pl_);
        // What datos_tipo_panyo holds depends on the kind: two-way panels get base reinforcement
        // here, and hollow-core panels get a group of bars on the next line.
        if (pa_bidireccional(pa)) pa->datos_tipo_panyo = pa_crea_arm_base();
        if (tipo == PANYO_ALVEOPLACA) prueba_grupo_barras(pa, 4);
        l_insertar_cola(vt_crea(p_crea(0, 0), p_crea(1, 0), '8'), pa_viguetas(pa));
        Contornos(pa, {Rect(0, 0, 4, 3), Rect(1, 1, 2, 2)});
        panyo_t *copia = pa_copia(pa, pl_);
        l_insertar_cola(copia, pl_panyos(pl_));
    }
    // Seven kinds, each with its original and its copy.
    EXPECT_EQ(l_longitud(pl_panyos(pl_)), 14u);
}

// A box too large for its 16-bit sizes is marked unusable, and the point
// tests then fall back on the contour.
TEST_F(Panyo, CajaDemasiadoGrande)
{
    planta();
    panyo_t *pa = Suelto(PANYO_LOSA, pl_);
    // The width is 700 m, or 70000 cm, beyond the 65535 that 16 bits can hold. Both sizes are then
    // set to 65535, although the height of 200 cm would fit, so the mark covers the whole box.
    Contornos(pa, {Rect(-350, 0, 350, 2)});
    EXPECT_EQ(pa->caja_ancho, 65535);
    EXPECT_EQ(pa->caja_alto, 65535);
    punto_t mn, mx;
    // With the stored sizes unusable, the true corners still have to come out, so the upper one is
    // (350, 2).
    pa_caja(pa, &mn, &mx);
    EXPECT_NEAR(mx.x, 350, 1e-9);
    EXPECT_NEAR(mx.y, 2, 1e-9);
    punto_t dentro{349, 1}, fuera{349, 3};
    EXPECT_EQ(pa_punto_dentro(&dentro, pa), 1);
    EXPECT_EQ(pa_punto_dentro(&fuera, pa), 0);

    // 4.001 m is 400.1 cm and becomes 401, so the box never falls short of the contour; exactly 3
    // m stays at 300.
    Contornos(pa, {Rect(0, 0, 4.001, 3)});
    EXPECT_EQ(pa->caja_ancho, 401);   // rounded up
    EXPECT_EQ(pa->caja_alto, 300);
    // With no contours the box is empty and no point counts as inside.
    Contornos(pa, {});
    EXPECT_EQ(pa->caja_ancho, 0);
    EXPECT_EQ(pa_punto_dentro(&dentro, pa), 0);
}

TEST_F(Panyo, PuntoEnElBordeDeUnHueco)
{
    planta();
    panyo_t *pa = Suelto(PANYO_LOSA, pl_);
    Contornos(pa, {Rect(0, 0, 10, 10), Rect(4, 4, 6, 6)});
    struct Caso {
        double x, y;
        int modo0, modo1;
    } casos[] = {
        {2, 2, 1, 1},     // in the slab
        {5, 5, 0, 0},     // in the hole
        {4, 5, 0, 1},     // on the hole's edge
        {11, 5, 0, 0},    // outside the box
    };
    for (const Caso &c : casos) {
        punto_t p{c.x, c.y};
        // Mode 0 treats the edge of a hole as part of the hole, mode 1 as part of the slab. Only
        // the case (4, 5) tells them apart.
        EXPECT_EQ(pa_punto_dentro_recs(&p, pa, 0) != 0, c.modo0 != 0) << c.x << "," << c.y;
        EXPECT_EQ(pa_punto_dentro_recs(&p, pa, 1) != 0, c.modo1 != 0) << c.x << "," << c.y;
    }
}

TEST_F(Panyo, PanyoEnUnPunto)
{
    planta();
    panyo_t *grande = Suelto(PANYO_LOSA, pl_);
    panyo_t *a = Suelto(PANYO_LOSA, pl_);
    panyo_t *b = Suelto(PANYO_LOSA, pl_);
    Contornos(grande, {Rect(0, 0, 10, 10)});
    Contornos(a, {Rect(1, 1, 3, 3)});
    Contornos(b, {Rect(2, 2, 4, 4)});
    punto_t comun{2.5, 2.5}, solo_b{3.5, 3.5}, solo_grande{8, 8}, fuera{20, 20};
    // All three panels contain this point. The large one comes first in the list but has area 100
    // against 4 for the others, so the smallest area decides, and list order only settles the tie.
    EXPECT_EQ(pa_busca_panyo_en_punto(&comun, pl_panyos(pl_)), a);   // equal areas: the earlier one
    EXPECT_EQ(pa_busca_panyo_en_punto(&solo_b, pl_panyos(pl_)), b);
    EXPECT_EQ(pa_busca_panyo_en_punto(&solo_grande, pl_panyos(pl_)), grande);
    EXPECT_EQ(pa_busca_panyo_en_punto(&fuera, pl_panyos(pl_)), nullptr);
}

TEST_F(Panyo, AnguloNormalizado)
{
    planta();
    panyo_t *ret = Suelto(PANYO_RETICULAR, pl_);
    // Equal spacings in both directions make the grid repeat every 90 degrees, so 95.3 becomes 5.3
    // and is then rounded to 5 whole degrees.
    ret->reticula[0] = ret->reticula[1] = 800;
    panyo_t *uni = Suelto(PANYO_UNIDIR, pl_);
    panyo_t *losa = Suelto(PANYO_LOSA, pl_);
    panyo_t *alv = Suelto(PANYO_ALVEOPLACA, pl_);
    const double g = M_PI / 180;
    struct Caso {
        panyo_t *pa;
        double angulo, esperado;
    } casos[] = {
        {ret, 95.3 * g, 5 * g},
        {losa, 181.6 * g, 2 * g},
        {uni, 1.5750, M_PI / 2},
        {uni, 2 * M_PI - 0.005, 0.0},
        {uni, M_PI + 0.009, M_PI},
        {uni, 1.0, 1.0},
        {alv, 1.5750, 1.5750},
        {uni, -M_PI / 2, 3 * M_PI / 2},
    };
    // Joist panels keep the full turn, with negative angles brought into 0 to 2 pi, and snap to a
    // nearby multiple of a right angle: 1.5750 is about 0.004 from pi/2 and is moved onto it,
    // while 1.0 stays. The hollow-core panel with the same 1.5750 is left alone.
    for (const Caso &c : casos)
        EXPECT_NEAR(pa_angulo_normalizado(c.angulo, c.pa), c.esperado, 1e-7) << c.angulo;
}

TEST_F(Panyo, MarcasDeCalculoBidireccional)
{
    planta();
    panyo_t *losa = Suelto(PANYO_LOSA, pl_);
    panyo_t *uni = Suelto(PANYO_UNIDIR, pl_);
    // Start at -1, a value the state query doesn't return here, so an output left unwritten would
    // show.
    int calc = -1, arm = -1;
    losa->entrVta = 1;
    EXPECT_TRUE(pa_lo_marca_calcular(losa));
    EXPECT_EQ(losa->entrVta, 11);
    // Marking twice has no further effect: the first call takes entrVta from 1 to 11 and the
    // second leaves it there.
    EXPECT_TRUE(pa_lo_marca_calcular(losa));
    EXPECT_EQ(losa->entrVta, 11);
    pa_lo_desmarca(losa);
    pa_lo_marca_calcular(losa);
    EXPECT_TRUE(pa_lo_estado(&calc, &arm, losa));
    EXPECT_EQ(calc, 1);
    EXPECT_EQ(arm, 0);
    // A joist panel refuses the mark. Its entrVta is a real bearing and must stay at 10.
    EXPECT_FALSE(pa_lo_marca_calcular_armar(uni));
    EXPECT_EQ(uni->entrVta, 10);
    EXPECT_FALSE(pa_lo_estado(&calc, &arm, uni));
    // calc still held 1 from the slab, so this shows that the query clears its outputs even when
    // it returns false.
    EXPECT_EQ(calc, 0);
    EXPECT_EQ(arm, 0);
}

// Positions relative to the outer contour, in thousandths of its extents:
// a flat contour gives 0, a far point is held within 16 bits.
TEST_F(Panyo, PosicionesRelativas)
{
    planta();
    panyo_t *pa = Suelto(PANYO_LOSA, pl_);
    Contornos(pa, {Rect(0, 0, 4, 2)});
    punto_t q{3, 1.5}, p;
    int16_t x, y;
    // Offsets are measured from the middle of the contour: x is (3 - 2) / 4 and y is (1.5 - 1) /
    // 2, both 0.25, hence 250 thousandths.
    pa_pos_relativa(&q, pa, &x, &y);
    EXPECT_EQ(x, 250);
    EXPECT_EQ(y, 250);
    // The inverse: 2 + 0.250 * 4 gives back 3, and 1 + 0.250 * 2 gives back 1.5.
    pa_punto_relativo(pa, x, y, &p);
    EXPECT_NEAR(p.x, 3, 1e-9);
    EXPECT_NEAR(p.y, 1.5, 1e-9);
    punto_t lejos{1e6, -1e6};
    pa_pos_relativa(&lejos, pa, &x, &y);
    // The real offset is about 250 million thousandths; it is held at the end of the range on its
    // own side, so the sign survives.
    EXPECT_EQ(x, 32767);
    EXPECT_EQ(y, -32768);
    // A NULL point writes 0 over the 32767 left by the previous call.
    pa_pos_relativa(NULL, pa, &x, &y);
    EXPECT_EQ(x, 0);

    // Three points on one line: the height is 0, so a plain division by the extent would have no
    // result for y.
    lista_t *plano = l_crear();
    l_insertar_cola(p_crea(0, 0), plano);
    l_insertar_cola(p_crea(2, 0), plano);
    l_insertar_cola(p_crea(4, 0), plano);
    Contornos(pa, {plano});
    pa_pos_relativa(&q, pa, &x, &y);
    EXPECT_EQ(y, 0);

    Contornos(pa, {Rect(0, 0, 4, 2)});
    // The slab point and the text point are set from floor coordinates; the text position reads
    // back in the same thousandths as above.
    pa_asigna_punto_losa(&q, pa);
    pa_punto_losa(pa, &p);
    EXPECT_NEAR(p.x, 3, 1e-9);
    EXPECT_NEAR(p.y, 1.5, 1e-9);
    pa_asigna_punto_texto(&q, pa);
    pa_pos_texto(pa, &x, &y);
    EXPECT_EQ(x, 250);
}

// Values a kind does not hold: 0 or NULL, with the precondition reported
// where the record's rules ask for it.
TEST_F(Panyo, AccesoresSegunElTipo)
{
    planta();
    panyo_t *uni = Suelto(PANYO_UNIDIR, pl_);
    panyo_t *ret = Suelto(PANYO_RETICULAR, pl_);
    panyo_t *losa = Suelto(PANYO_LOSA, pl_);
    panyo_t *hueco = Suelto(PANYO_HUECO, pl_);
    // The fields are written directly, in their stored units: centimetres for the joist panel,
    // millimetres for the grid and ribs of the waffle.
    uni->ancho = 12;
    uni->entre = 70;
    ret->reticula[0] = 800;
    ret->reticula[1] = 700;
    ret->nervios[0] = 120;
    ret->mins[2] = 9;
    double x, y;
    uint8_t codigo;
    // The mesh of a two-way panel lives in ancho, the field that holds the rib width of a joist
    // panel. The 12 stored there must therefore not come back as a mesh.
    EXPECT_EQ(pa_lo_malla(uni), 0);
    EXPECT_EQ(pa_lo_id_losa(uni), 0);
    EXPECT_EQ(pa_alto_abaco(losa), 0);
    EXPECT_EQ(pa_reticular_del_abaco(ret), nullptr);
    EXPECT_EQ(pa_alineaciones_viguetas(ret), nullptr);
    pa_asigna_lo_id_losa(77, ret);
    EXPECT_EQ(pa_lo_id_losa(ret), 77);
    pa_reticula(losa, &x, &y);
    EXPECT_EQ(x, 0.25);
    pa_reticula(uni, &x, &y);
    EXPECT_EQ(x, 0.0);
    pa_nervios(ret, &x, &y, &codigo);
    EXPECT_DOUBLE_EQ(x, 0.12);
    EXPECT_EQ(codigo, 9);
    pa_nervios(uni, &x, &y, &codigo);
    EXPECT_EQ(codigo, 0);
    pa_modulos(ret, &x, &y);
    EXPECT_DOUBLE_EQ(y, 0.7);
    pa_modulos(uni, &x, &y);
    EXPECT_DOUBLE_EQ(y, 0.7);
    // Silently ignored on a joist panel; the waffle below keeps the value.
    pa_asigna_contorno_pendiente(uni, 1);
    EXPECT_EQ(pa_contorno_pendiente(uni), 0);
    pa_asigna_contorno_pendiente(ret, 1);
    EXPECT_EQ(pa_contorno_pendiente(ret), 1);
    EXPECT_EQ(pa_lo_tipo_armado(ret), ARM_RETI);
    EXPECT_EQ(pa_lo_tipo_armado(losa), ARM_LOSA_MACIZA);

    struct Caso {
        const char *texto;
        std::function<void()> llamada;
    } casos[] = {
        {"pa_bidireccional(pa)", [&] { pa_asigna_lo_malla(3, uni); }},
        {"nMalla <= UCHAR_MAX", [&] { pa_asigna_lo_malla(300, losa); }},
        {"pa_losa(pa)", [&] {
             punto_t q;
             pa_punto_losa(ret, &q);
         }},
        {"pa_unidir(pa)", [&] { pa_crea_momentos(ret, 2); }},
        {"pa->orden != 0", [&] { pa_orden(uni); }},
        {"sup && inf && !pa_hueco(pa)", [&] { pa_cotas_caras(NULL, hueco, &x, &y); }},
        {"pa->tipo_panyo == PANYO_UNIDIR", [&] { pa_datos_unidir(losa); }},
    };
    // Each call breaks one precondition. Unlike the tests above, the number of reports is not
    // fixed; it is enough that one of them contains the expected text.
    for (const Caso &c : casos) {
        auto cajas = prueba_informes(c.llamada);
        bool visto = false;
        for (const std::string &t : cajas) visto |= t.find(c.texto) != std::string::npos;
        EXPECT_TRUE(visto) << c.texto;
    }
    // What the refused calls left behind: mesh 300 was held at 255 on the slab, the joist panel
    // kept its rib width of 12, and no moments were allocated for the waffle.
    EXPECT_EQ(losa->ancho, 255);
    EXPECT_EQ(uni->ancho, 12);
    EXPECT_EQ(ret->momentos, nullptr);
}

TEST_F(Panyo, CantoCotasYPesoPropio)
{
    planta();
    panyo_t *uni = Suelto(PANYO_UNIDIR, pl_);
    // The level offset is in centimetres and moves both faces: the top is at -0.1 and the bottom
    // at -0.1 - 0.3 = -0.4, while the returned depth stays 0.3.
    uni->desnivel = -10;
    double sup, inf;
    EXPECT_DOUBLE_EQ(pa_cotas_caras(NULL, uni, &sup, &inf), 0.3);
    EXPECT_DOUBLE_EQ(sup, -0.1);
    EXPECT_DOUBLE_EQ(inf, -0.4);
    // Per joist spacing, the full section 0.7 x 0.3 loses a void 0.58 wide (0.7 - 0.12) and 0.25
    // deep (0.3 - 0.05).
    EXPECT_NEAR(pa_peso_propio_unidir(0.7, 0.3, 0.12, 0.05), (0.7 * 0.3 - 0.58 * 0.25) * 2.5 / 0.7, 1e-12);
    panyo_t *alv = Suelto(PANYO_ALVEOPLACA, pl_);
    // The depth of a hollow-core panel comes from its own plate data, not from the 0.3 passed by
    // Suelto.
    prueba_alveoplaca(alv)->datos_alv.canto_total_cm = 25;
    EXPECT_DOUBLE_EQ(pa_canto(NULL, alv), 0.25);
}

TEST_F(Panyo, ViguetaMasProxima)
{
    planta();
    panyo_t *ret = Suelto(PANYO_RETICULAR, pl_);
    l_insertar_cola(vt_crea(p_crea(0, 0), p_crea(4, 0), '2'), ret->viguetas);   // not a rib
    l_insertar_cola(vt_crea(p_crea(0, 1), p_crea(4, 1), '8'), ret->viguetas);
    l_insertar_cola(vt_crea(p_crea(0, 1), p_crea(4, 1), '9'), ret->viguetas);   // same distance: the first wins
    l_insertar_cola(vt_crea(p_crea(0, 3), p_crea(4, 3), '9'), ret->viguetas);
    punto_t p{2, 0.2};
    void *nodo = NULL;
    int pos = 0;
    // A last argument of 0 accepts any rib. The joist at y = 0 is nearest but is skipped for its
    // identifier, so the '8' at distance 0.8 is found. Positions count from 1 over the whole list,
    // skipped joists included, hence 2.
    vigueta_t *vt = pa_vigueta_mas_proxima(&p, ret, &nodo, &pos, 0);
    ASSERT_NE(vt, nullptr);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(vt_id(vt), '8');
    EXPECT_EQ(l_dato((nodo_lista_t *)nodo), vt);
    // Restricting the search to '9' drops the earlier '8' and finds position 3, at 0.8, ahead of
    // the other '9' at 2.8.
    vt = pa_vigueta_mas_proxima(&p, ret, NULL, &pos, '9');
    EXPECT_EQ(pos, 3);
    // Asking for '2' by name doesn't make it a rib, so nothing is found; both position outputs may
    // be NULL.
    EXPECT_EQ(pa_vigueta_mas_proxima(&p, ret, NULL, NULL, '2'), nullptr);
}

// The waffle of a drop panel: the remembered one while it still is in the
// floor, else the first touching across a drop-panel edge; without one its
// depth adds the dome's.
TEST_F(Panyo, ReticularDelAbaco)
{
    planta();
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 4, 0), *c = apoyo(APO_VIGA, 8, 0);
    // One drop-panel edge split at b: the drop panel lies to the left of both pieces, with w1
    // across the first and w2 across the second.
    viga_t *borde = viga(BABACO, 0.0, {a, b, c});
    trozo_viga_t *t1 = vi_trozo_viga(0, borde), *t2 = vi_trozo_viga(1, borde);
    panyo_t *abaco = panyo(PANYO_ABACO, {{t1, LADO_TRV_IZQ}, {t2, LADO_TRV_IZQ}}, 0.10);
    panyo_t *w1 = panyo(PANYO_RETICULAR, {{t1, LADO_TRV_DER}}, 0.30);
    panyo_t *w2 = panyo(PANYO_RETICULAR, {{t2, LADO_TRV_DER}}, 0.35);
    // Nothing is remembered yet, so the pieces are searched in order and w1 is met first.
    EXPECT_EQ(pa_reticular_del_abaco(abaco), w1);
    EXPECT_TRUE(pa_asigna_reticular_abaco(abaco, w2));
    EXPECT_EQ(pa_reticular_del_abaco(abaco), w2);
    // Depth of the remembered waffle plus that of the drop panel: 0.35 + 0.10.
    EXPECT_DOUBLE_EQ(pa_canto(NULL, abaco), 0.45);
    // w2 leaves the floor: the drop panel finds w1 again.
    l_extraer(l_buscar(l_condicion_igual, w2, pl_panyos(pl_)), pl_panyos(pl_));
    // The piece must let go of w2 before it is freed, or the search would follow a dangling
    // pointer. With that side empty, the piece goes into the floor's sinPanyo list.
    t2->panyo2 = NULL;
    l_insertar_cola(t2, pl_->sinPanyo);
    pa_libera(w2);
    EXPECT_EQ(pa_reticular_del_abaco(abaco), w1);
    // A drop panel is not a waffle, so it is refused and the stored choice is untouched. That
    // choice is already w1, because the search above also remembered what it found.
    EXPECT_FALSE(pa_asigna_reticular_abaco(abaco, abaco));
    EXPECT_EQ(pa_reticular_abaco_guardado(abaco), w1);
    // No waffle at all: the dome's depth.
    t1->panyo2 = NULL;
    l_extraer(l_buscar(l_condicion_igual, w1, pl_panyos(pl_)), pl_panyos(pl_));
    l_insertar_cola(t1, pl_->sinPanyo);
    pa_libera(w1);
    strcpy(abaco->nombre_forjado, "C25");
    // Without a waffle and without a data file for this name, only the panel's own 0.10 counts.
    EXPECT_DOUBLE_EQ(pa_canto(NULL, abaco), 0.10);   // no such dome
    std::filesystem::create_directories(unidad.en("usr/VELK/RETICULA/DATOS"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/RETICULA/DATOS/C25.CAS"),
                          "[Definici\xA2n de Caset\xA2n (V92)]\r\nCanto Forjado=0.25\r\n");
    // Now the file supplies 0.25, giving 0.10 + 0.25. The earlier failed lookup doesn't stop the
    // file from being found.
    EXPECT_DOUBLE_EQ(pa_canto(NULL, abaco), 0.35);
    EXPECT_EQ(pa_coef_empotramiento(abaco), 0.0);
}

TEST_F(Panyo, ListaDeTrozosVigasYPilares)
{
    planta();
    bigpilar_t *p1 = pilar(0, 0), *p2 = pilar(4, 0);
    apoyo_t *m = apoyo(APO_VIGA, 2, 0);
    viga_t *v = viga(VPLANA, 0.3, {p1, m, p2});
    trozo_viga_t *t1 = vi_trozo_viga(0, v), *t2 = vi_trozo_viga(1, v);
    panyo_t *pa = panyo(PANYO_LOSA, {{t1, LADO_TRV_IZQ}, {t2, LADO_TRV_IZQ}});
    lista_t *l = pa_lista_trozos_viga(pa);
    ASSERT_EQ(l_longitud(l), 2u);
    EXPECT_EQ(l_cabeza(l), t1);
    lista_t *vigas = pa_lista_vigas(pa);
    // Both pieces belong to the same beam, which is listed once.
    EXPECT_EQ(l_longitud(vigas), 1u);
    l_destruir(vigas);
    lista_t *pilares = pa_pilares(pa);
    // Only the two columns at the ends count; the middle support is a beam support.
    EXPECT_EQ(l_longitud(pilares), 2u);
    l_destruir(pilares);
    EXPECT_EQ(pa_lista_trozos_viga(NULL), nullptr);
}

}   // namespace
