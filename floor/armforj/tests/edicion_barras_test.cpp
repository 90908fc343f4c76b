// Tests of the editing commands of negative bars over a group of joist
// alignments: the current reinforcement and its table texts, the entry of
// bars (both orders, two layers, slab edges, fixed lengths, the lengths
// correction), picking by point and by window, deletion, hiding, the point
// commands that give the current reinforcement, and the modification of
// stacks (layers deleted and added, lengths and hooks, the reference from
// another alignment).
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

#include "aliforj.h"
#include "armactun.h"
#include "bararmfo.h"
#include "cambdiam.h"
#include "dialogos.h"
#include "recurgen.h"
#include "captavt.h"
#include "entrarm.h"
#include "escalas.h"
#include "fila.h"
#include "modarmf.h"
#include "obra.h"
#include "obramat.h"
#include "planunia.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "tabrec.h"

namespace {

// Node axes at 0.15, 4.45, 8.75 (two spans) along y = 0, 2, 4 ...; zones of
// 0.30 m; the slab edges at the alignment's ends (x = 0 and 8.90).
alivta_t *alineacion(double y, int16_t panyo0 = 4, int16_t panyo1 = 7)
{
    alivta_t *avt = alivta_crea(CIERTO);
    const uint16_t n = 2;
    avt->origen = {0.0, y};
    avt->extremo = {8.9, y};
    avt->apoyos = (apnudo_t *)mem_calloc(n + 1, sizeof(apnudo_t));
    avt->panyos = (int16_t *)mem_calloc(n, sizeof(int16_t));
    ali_forj_t *a = avt->ali_forjado;
    aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.75, a);
    aliforj_crea_elementos(n, a);
    for (uint16_t i = 0; i < n; i++) {
        arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)0);
        a->longitud_elementos_m[i] = 4.0;
        a->indices_panyos[i] = avt->panyos[i] = i == 0 ? panyo0 : panyo1;
    }
    for (uint16_t i = 0; i <= n; i++) {
        a->longitud_entrebarras_m[i] = 0.3;
        a->eje_entrebarras_m[i] = 0.15 + i * 4.3;
        avt->apoyos[i].punto = {0.15 + i * 4.3, y};
    }
    return avt;
}

class EdicionBarras : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        pantalla_planta_abre(&pantalla_);   // the drawing rows' step comes from the screen's scale
        const punto_t o = {-1.0, -1.0}, e = {10.0, 8.0};
        esc_CambiaVentanaPantalla(&o, &e);
        // Drawing a group on screen renumbers its rows and layers; the
        // commands here are checked on the rows and layers they set, so the
        // bars are not drawn.
        pua_asigna_vista(0, FALSO);
        ASSERT_GT(aliforj_paso_dibujo_m(), 0.0);
        armact_reinicia();
        entarm_reinicia();
        maf_reinicia();
        fila_ = arr_Crear(0, elem_PUNTERO, 0);
        // the job's one-way table: 2 bars; 2 + 1; 3 + 2 + 1
        entradas_[0] = {{2, 1}, {0, 0}, {0, 0}, 0, 0};
        entradas_[1] = {{2, 1}, {1, 0}, {0, 0}, 0, 0};
        entradas_[2] = {{3, 2}, {2, 1}, {1, 0}, 0, 0};
        tabla_.clase = TABLA_UNIDIR;
        tabla_.numEntradas = 3;
        tabla_.lista.reti = entradas_;
        tabla_.diametros.numDiams = 3;
        tabla_.diametros.indDiam = diams_;
        guardada_ = vdefObra.datosRes.tablaUniSup;
        vdefObra.datosRes.tablaUniSup = &tabla_;
    }
    void TearDown() override
    {
        vdefObra.datosRes.tablaUniSup = guardada_;
        arr_DestruirPunteros(fila_, alivta_libera_v);
        entarm_reinicia();
        maf_reinicia();
        armact_reinicia();
        pua_reinicia();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    ali_forj_t *ali(int i) { return ((alivta_t *)fil_componente(fila_, i))->ali_forjado; }
    ali_forj_t *nueva(double y, int16_t p0 = 4, int16_t p1 = 7)
    {
        fil_insertar(fila_, fil_componentes(fila_) + 1, alineacion(y, p0, p1));
        return ali(fil_componentes(fila_));
    }
    barra_arm_t *barra(ali_forj_t *a, double xo, double xe, uint8_t capa = 0, uint16_t num = 2, uint8_t posdib = 1)
    {
        const uint16_t desde = xo < 4.45 ? (xo < 0.15 ? 0 : 1) : 2, hasta = xe > 4.45 ? (xe > 8.75 ? 2 : 1) : 1;
        uint16_t fila = 0;
        for (int i = 1; i <= fil_componentes(fila_); i++)
            if (ali(i) == a) fila = (uint16_t)i;
        barra_arm_t *b = bararmfo_crea(num, 1, 30, 40, 0, 0, posdib, capa, desde < hasta ? desde : hasta, hasta, xo, xe,
                                       fila, 0, FALSO, FALSO, FALSO);
        aliforj_inserta_barra_ordenada(b, a);
        return b;
    }
    static std::vector<barra_arm_t *> barras(const ali_forj_t *a)
    {
        std::vector<barra_arm_t *> v;
        const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
        for (uint32_t i = 0; i < n; i++) v.push_back((barra_arm_t *)arr_GetPuntero(a->armado_negativos, i));
        return v;
    }
    static void armado(uint16_t n0, uint16_t d0, uint16_t n1 = 0, uint16_t d1 = 0, uint16_t n2 = 0, uint16_t d2 = 0)
    {
        const uint16_t n[3] = {n0, n1, n2}, d[3] = {d0, d1, d2};
        armact_asigna(n, d);
    }
    static array_t *seleccion(std::initializer_list<barra_arm_t *> bs)
    {
        array_t *s = arr_Crear(0, elem_PUNTERO, 0);
        for (barra_arm_t *b : bs) fil_insertar(s, fil_componentes(s) + 1, b);
        return s;
    }
    double paso() const { return aliforj_paso_dibujo_m(); }

    pantalla_planta_t pantalla_;
    array_t *fila_ = NULL;
    tab_ent_reti_t entradas_[3];
    uint16_t diams_[3] = {0, 1, 2};
    tabla_armado_t tabla_ = {};
    tabla_armado_t *guardada_ = NULL;
};

/* ---------------------------------------------------------------- the current reinforcement */

TEST_F(EdicionBarras, ArmadoActualDeLaTabla)
{
    const serie_diametros_t *serie = obra_diametros_barras_forjados(&vdefObra);
    auto nombre = [serie](uint16_t d) { return std::string(obra_nombre_diametro(serie, d)); };
    entradas_[1].ref2 = {4, 2};   // a layer 2 over no layer 1 is not shown ...
    entradas_[1].ref1 = {0, 0};
    struct Caso {
        uint16_t fila;
        std::string texto;
    } casos[] = {
        {0, "2" + nombre(1)},
        {1, "2" + nombre(1)},
        {2, "3" + nombre(2) + "+2" + nombre(1) + "+1" + nombre(0)},
        {3, ""},
    };
    for (const Caso &c : casos) {
        char t[64];
        armact_texto_fila(&tabla_, c.fila, t, sizeof t);
        EXPECT_EQ(t, c.texto) << c.fila;
    }
    EXPECT_EQ(armact_diametro(0), ARMACT_SIN_DIAMETRO);   // nothing chosen yet
    ASSERT_TRUE(armact_elige_fila(&tabla_, 2));
    EXPECT_EQ(armact_num_barras(0), 3);
    EXPECT_EQ(armact_diametro(0), 2);
    EXPECT_EQ(armact_num_barras(2), 1);
    EXPECT_EQ(armact_diametro(2), 0);   // 1 bar of diameter 0 is a diameter, not "none"
    EXPECT_FALSE(armact_elige_fila(&tabla_, 3));
    EXPECT_EQ(armact_num_barras(0), 3);
}

/* ---------------------------------------------------------------- entry */

TEST_F(EdicionBarras, EntradaEnAmbosSentidosYDosCapas)
{
    ali_forj_t *a = nueva(0.0);
    armado(2, 1, 1, 0);
    const punto_t p = {3.0, 0.0}, q = {6.0, 0.0};
    barra_arm_t *ida[3], *vuelta[3];
    entarm_crear_barras(&p, &q, a, 1, NULL, ida);
    ASSERT_NE(ida[0], nullptr);
    ASSERT_NE(ida[1], nullptr);
    EXPECT_EQ(ida[2], nullptr);
    EXPECT_EQ(ida[0]->num, 2);
    EXPECT_EQ(ida[1]->num, 1);
    EXPECT_EQ(ida[1]->ind_diam, 0);
    EXPECT_EQ(ida[1]->capa, 1);
    EXPECT_DOUBLE_EQ(ida[1]->x_origen, ida[0]->x_origen);
    EXPECT_DOUBLE_EQ(ida[1]->x_extremo, ida[0]->x_extremo);
    entarm_crear_barras(&q, &p, a, 1, NULL, vuelta);
    ASSERT_NE(vuelta[0], nullptr);
    EXPECT_DOUBLE_EQ(vuelta[0]->x_origen, ida[0]->x_origen);
    EXPECT_DOUBLE_EQ(vuelta[0]->x_extremo, ida[0]->x_extremo);
    EXPECT_EQ(vuelta[0]->long_izq, ida[0]->long_izq);
    EXPECT_EQ(vuelta[0]->long_der, ida[0]->long_der);
    EXPECT_EQ(barras(a).size(), 4u);

    // the lengths dialog's correction goes to both layers; a value beyond
    // 65535 is refused and changes nothing
    EXPECT_FALSE(entarm_corrige_longitudes(a, ida, 70000, 20));
    EXPECT_EQ(ida[0]->long_izq, 145);
    ASSERT_TRUE(entarm_corrige_longitudes(a, ida, 100, 120));
    for (barra_arm_t *b : {ida[0], ida[1]}) {
        EXPECT_EQ(b->long_izq, 100);
        EXPECT_EQ(b->long_der, 120);
        EXPECT_NEAR(b->x_origen, 4.45 - 1.00, 1e-9);
        EXPECT_NEAR(b->x_extremo, 4.45 + 1.20, 1e-9);
    }
}

TEST_F(EdicionBarras, ExtremoElasticoEnLosBordesYPuntoInicial)
{
    ali_forj_t *a = nueva(0.0);
    nueva(3.0);
    const punto_t p1 = {2.0, 0.1};
    struct Caso {
        double x, xe;
    } casos[] = {{5.0, 5.0}, {12.0, 8.9}, {-3.0, 0.0}};
    for (const Caso &c : casos) {
        const punto_t cursor = {c.x, 1.0};
        const punto_t e = entarm_extremo_elastico(&p1, a, &cursor);
        EXPECT_NEAR(e.x, c.xe, 1e-9) << c.x;
        EXPECT_NEAR(e.y, 0.1, 1e-9) << c.x;
    }
    // the first point snaps to the nearest alignment, one row above its highest row in use
    ali_forj_t *cual = NULL;
    const punto_t cerca = {2.0, 0.4};
    punto_t *p = entarm_punto_inicial(&cerca, fila_, &cual);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(cual, a);
    EXPECT_NEAR(p->x, 2.0, 1e-9);
    EXPECT_NEAR(p->y, paso(), 1e-9);
    p_libera(p);
    barra(a, 3.0, 6.0, 0, 3, 2);   // rows 2 .. 4 in use
    const punto_t fuera = {-5.0, 0.2};
    p = entarm_punto_inicial(&fuera, fila_, &cual);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->x, 0.0, 1e-9);   // before the origin: the origin
    EXPECT_NEAR(p->y, 5 * paso(), 1e-9);
    p_libera(p);
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_EQ(entarm_punto_inicial(&cerca, vacia, &cual), nullptr);
    EXPECT_EQ(cual, nullptr);
    captavt_libera_seleccion(vacia);
}

TEST_F(EdicionBarras, LongitudIzquierdaFijaSalvoConPatilla)
{
    ali_forj_t *a = nueva(0.0);
    armado(2, 1);
    entarm_opciones_t o = entarm_valores_opciones();
    o.fijar_izq = CIERTO;
    o.long_izq = 75;
    entarm_asigna_opciones(&o);
    barra_arm_t *b[3];
    const punto_t p = {3.0, 0.0}, q = {6.0, 0.0};
    entarm_crear_barras(&p, &q, a, 1, NULL, b);
    ASSERT_NE(b[0], nullptr);
    EXPECT_EQ(b[0]->long_izq, 75);
    EXPECT_EQ(b[0]->long_der, 155);
    const punto_t borde = {-1.0, 0.0}, r = {1.0, 0.0};
    entarm_crear_barras(&borde, &r, a, 1, NULL, b);
    ASSERT_NE(b[0], nullptr);
    uint16_t izq, der, pi, pd;
    aliforj_longitudes_barra(b[0], a, &izq, &der, &pi, &pd, NULL);
    EXPECT_EQ(pi, 20);    // the hook of the options at the slab edge
    EXPECT_EQ(izq, 0);
    // a hooked end takes the hook from the dialog's left value
    ASSERT_TRUE(entarm_corrige_longitudes(a, b, 35, der));
    EXPECT_EQ(b[0]->patilla_izq, 35);
}

/* ---------------------------------------------------------------- picking */

TEST_F(EdicionBarras, PulsacionEnCualquierFilaDeLaBarra)
{
    ali_forj_t *a = nueva(0.0);
    barra_arm_t *b = barra(a, 3.0, 6.0, 0, 3, 2);   // rows 2, 3, 4
    const punto_t caja = {paso() / 2, paso() / 2};
    for (int k : {2, 3, 4}) {
        const punto_t p = captavt_punto_fila(a, 4.0, k);
        array_t *s = captavt_capturar_barras(CAPTAVT_PUNTO, fila_, NULL, &p, &caja);
        ASSERT_NE(s, nullptr) << k;
        EXPECT_EQ(fil_componentes(s), 1);
        EXPECT_EQ(fil_componente(s, 1), b);
        EXPECT_TRUE(captavt_de_un_punto());
        captavt_libera_seleccion(s);
    }
    for (int k : {0, 6}) {   // beside the rows: the box misses them
        const punto_t p = captavt_punto_fila(a, 4.0, k);
        EXPECT_EQ(captavt_capturar_barras(CAPTAVT_PUNTO, fila_, NULL, &p, &caja), nullptr) << k;
    }
    std::vector<std::string> cajas = prueba_informes([&] {
        const punto_t p = {4.0, 0.0};
        EXPECT_EQ(captavt_capturar_barras(7, fila_, NULL, &p, &caja), nullptr);
    });
    EXPECT_GE(cajas.size(), 1u);
}

TEST_F(EdicionBarras, VentanaDentroYCruce)
{
    ali_forj_t *a = nueva(0.0);
    barra_arm_t *dentro = barra(a, 1.0, 3.0, 0, 1, 1);
    barra_arm_t *cruza = barra(a, 3.5, 7.0, 0, 1, 1);
    const punto_t p = {0.5, -1.0}, q = {5.0, 1.0};
    array_t *s = captavt_capturar_barras(CAPTAVT_DENTRO, fila_, NULL, &p, &q);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(fil_componentes(s), 1);
    EXPECT_EQ(fil_componente(s, 1), dentro);
    EXPECT_FALSE(captavt_de_un_punto());
    captavt_libera_seleccion(s);
    s = captavt_capturar_barras(CAPTAVT_CRUCE, fila_, NULL, &q, &p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(fil_componentes(s), 2);
    EXPECT_NE(fil_posicion(s, cruza), 0);
    captavt_libera_seleccion(s);
}

/* ---------------------------------------------------------------- deleting and hiding */

TEST_F(EdicionBarras, BorrarYOcultarPilas)
{
    ali_forj_t *a = nueva(0.0);
    barra_arm_t *b0 = barra(a, 3.0, 6.0, 0);
    barra_arm_t *b1 = barra(a, 3.5, 5.5, 1);
    barra_arm_t *otra = barra(a, 7.0, 8.9, 0);
    // both bars of one stack picked: the stack toggles once; twice restores
    for (BOOL esperado : {CIERTO, FALSO}) {
        array_t *s = seleccion({b0, b1});
        entarm_marcar_seleccion(s, fila_);
        EXPECT_EQ(fil_componentes(s), 0);
        captavt_libera_seleccion(s);
        EXPECT_EQ(b0->cambiada, esperado);
        EXPECT_EQ(b1->cambiada, esperado);
        EXPECT_FALSE(otra->cambiada);
    }
    entarm_borra_seleccion(seleccion({b1, otra}), fila_, NULL);
    ASSERT_EQ(barras(a).size(), 1u);
    EXPECT_EQ(barras(a)[0], b0);
}

/* ---------------------------------------------------------------- the current reinforcement at a point */

TEST_F(EdicionBarras, SustituirPilasYAsignarUnaBarra)
{
    ali_forj_t *a = nueva(0.0), *c = nueva(3.0);
    barra(a, 3.0, 6.0, 0, 2);
    barra(a, 3.5, 5.5, 1, 2);
    barra(a, 4.0, 5.0, 2, 2);
    barra_arm_t *sola = barra(c, 3.0, 6.0, 0, 2, 3);
    const punto_t en_a = {4.5, 0.2}, en_c = {4.5, 3.1};

    armado(4, 2);   // one layer: the two upper bars go
    ASSERT_TRUE(cambdiam_cambia_en_punto(&en_a, fila_));
    ASSERT_EQ(barras(a).size(), 1u);
    EXPECT_EQ(barras(a)[0]->num, 4);
    EXPECT_EQ(barras(a)[0]->ind_diam, 2);

    armado(2, 1, 1, 0);   // two layers on a one-bar stack: a copy above it
    ASSERT_TRUE(cambdiam_cambia_en_punto(&en_c, fila_));
    const std::vector<barra_arm_t *> v = barras(c);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], sola);
    EXPECT_EQ(v[1]->num, 1);
    EXPECT_EQ(v[1]->ind_diam, 0);
    EXPECT_EQ(v[1]->capa, 1);
    EXPECT_EQ(v[1]->posdib, sola->posdib);
    EXPECT_DOUBLE_EQ(v[1]->x_origen, sola->x_origen);

    const punto_t nada = {8.8, 1.0};
    EXPECT_FALSE(cambdiam_cambia_en_punto(&nada, fila_));   // no bar at that abscissa

    armado(5, 0);
    ASSERT_TRUE(cambdiam_asigna_en_punto(&en_a, fila_));
    EXPECT_EQ(barras(a)[0]->num, 5);
    EXPECT_EQ(barras(a)[0]->ind_diam, 0);
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_FALSE(cambdiam_asigna_en_punto(&en_a, vacia));
    captavt_libera_seleccion(vacia);
}

/* ---------------------------------------------------------------- modification */

TEST_F(EdicionBarras, ModificarBorraYAnyadeCapas)
{
    ali_forj_t *a = nueva(0.0), *c = nueva(3.0);
    barra_arm_t *a0 = barra(a, 3.0, 6.0, 0);
    barra_arm_t *a1 = barra(a, 3.5, 5.5, 1);
    barra_arm_t *c0 = barra(c, 3.0, 6.0, 0);
    barra_arm_t *c1 = barra(c, 3.5, 5.5, 1);
    // layer 1 to 0 bars: every selected stack (as a pick selects it) loses
    // its layer-1 bar
    maf_capa_t k = {1, 0, 0, 0, 0, 0, 0, NULL};
    for (int i = 0; i < 3; i++) maf_asigna_capa(i, &k);
    armado(2, 1, 0, 0);
    array_t *s = seleccion({a0, a1, c0, c1});
    maf_aplica(s, fila_, NULL);
    EXPECT_EQ(fil_componentes(s), 0);
    captavt_libera_seleccion(s);
    EXPECT_EQ(barras(a).size(), 1u);
    EXPECT_EQ(barras(c).size(), 1u);

    // a one-layer stack raised to three layers: two bars above, one layer
    // higher each, on the same row
    armado(2, 1, 2, 0, 1, 0);
    s = seleccion({a0});
    maf_aplica(s, fila_, NULL);
    captavt_libera_seleccion(s);
    const std::vector<barra_arm_t *> v = barras(a);
    ASSERT_EQ(v.size(), 3u);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(v[i]->capa, i);
        EXPECT_EQ(v[i]->posdib, a0->posdib);
    }
    EXPECT_EQ(v[0], a0);
    EXPECT_EQ(v[1]->num, 2);
    EXPECT_EQ(v[2]->num, 1);
}

TEST_F(EdicionBarras, ModificarSoloLoSeleccionadoYLasPatillas)
{
    ali_forj_t *a = nueva(0.0);
    barra_arm_t *abajo = barra(a, 3.0, 6.0, 0);
    barra_arm_t *arriba = barra(a, 3.5, 5.5, 1);
    barra_arm_t *gancho = barra(a, 0.0, 8.9, 0);   // hooks at both ends
    gancho->nudo_desde = 0, gancho->nudo_hasta = 2;
    bararmfo_asigna_longitudes(0, 0, 15, 15, gancho);

    maf_capa_t k = {0, 1, 0, 1, 80, 0, 25, NULL};
    maf_asigna_capa(0, &k);
    maf_asigna_capa(1, &k);
    array_t *s = seleccion({arriba, gancho});   // a window took only the upper bar of the stack
    maf_aplica(s, fila_, NULL);
    captavt_libera_seleccion(s);
    EXPECT_EQ(abajo->long_izq, 30);        // not selected: unchanged
    EXPECT_EQ(arriba->long_izq, 80);
    EXPECT_EQ(gancho->patilla_izq, 25);    // the left length leaves a hook alone ...
    EXPECT_EQ(gancho->patilla_der, 25);    // ... and the hook length changes both
    EXPECT_EQ(gancho->long_izq, 0);
}

TEST_F(EdicionBarras, ReferenciaDeOtraAlineacion)
{
    ali_forj_t *a = nueva(0.0), *c = nueva(3.0);
    barra_arm_t *ref = barra(a, 3.0, 6.0, 0, 3);
    bararmfo_asigna_longitudes(145, 155, 0, 0, ref);
    barra_arm_t *b = barra(c, 4.0, 5.0, 0, 1);
    bararmfo_asigna_longitudes(45, 55, 0, 0, b);
    barra_arm_t *vieja = barra(c, 4.2, 4.8, 0, 1);   // another bar of its layer over that support

    lista_t *pila = aliforj_barras_solapadas(ref, a);
    maf_carga_referencia(pila, a);
    EXPECT_EQ(armact_num_barras(0), 3);
    EXPECT_EQ(maf_capa(0).ref, ref);
    EXPECT_EQ(maf_capa(0).izq, 145);
    EXPECT_TRUE(maf_capa(0).act_der);
    array_t *s = seleccion({b, vieja});
    maf_ajusta_a_referencia(b, ref, c, a, s);
    EXPECT_EQ(fil_componentes(s), 1);   // the deleted bar left the selection
    captavt_libera_seleccion(s);
    ASSERT_EQ(barras(c).size(), 1u);
    EXPECT_EQ(b->long_izq, 145);
    EXPECT_EQ(b->long_der, 155);
    EXPECT_NEAR(b->x_origen, 3.0, 1e-9);
    EXPECT_NEAR(b->x_extremo, 6.0, 1e-9);

    // over other panels: nothing changes
    ali_forj_t *d = nueva(6.0, 5, 9);
    barra_arm_t *e = barra(d, 4.0, 5.0, 0, 1);
    maf_ajusta_a_referencia(e, ref, d, a, NULL);
    EXPECT_NEAR(e->x_origen, 4.0, 1e-9);

    // a reference of 128 bars or more is reported and ignored
    ref->num = 130;
    std::vector<std::string> cajas = prueba_informes([&] { maf_carga_referencia(aliforj_barras_solapadas(ref, a), a); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(armact_num_barras(0), 3);
}

/* ---------------------------------------------------------------- the mode's dialogs */

// Each dialog of the mode has, at the numbers the commands use, the kinds
// of item they read and write.
TEST_F(EdicionBarras, DialogosDelModoEnElFicheroDeRecursos)
{
    std::error_code ec;
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
    std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN/UNIDIR.r00",
                               unidad.en("usr/VELK/BRALDEN/UNIDIR.r00"), std::filesystem::copy_options::overwrite_existing,
                               ec);
    ASSERT_FALSE(ec) << ec.message();
    res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
    const int V = _EditText, C = _CajaChequeo, R = _RadioBoton, P = _PopUpItem, I = _Icono;
    auto repite = [](std::vector<int> v, int veces) {
        std::vector<int> r;
        for (int i = 0; i < veces; i++) r.insert(r.end(), v.begin(), v.end());
        return r;
    };
    std::vector<int> d239 = repite({V, P, V, V, V}, 3);
    for (int i = 0; i < 12; i++) d239.push_back(C);
    d239.push_back(_Boton);
    std::vector<int> d244 = repite({I}, 18);
    d244.insert(d244.end(), {C, _BotonOK, _TextoEstatico, _BotonCancel});
    const struct {
        int16_t numero;
        std::vector<int> tipos;
    } dialogos[] = {
        {205, {V, V, V, V, _TextoEstatico, _TextoEstatico, _BotonOK, _BotonCancel}},
        {206, {C, V, C, V, C, V, _BotonOK, _BotonCancel}},
        {239, d239},
        {242, {R, R, R, R, V, V, V, _BotonOK, _BotonCancel}},
        {244, d244},
        {291, {_ListaItem, _BotonOK, _BotonCancel}},
        {301, {C, C, C, C, C, C, C, C, _BotonOK, _BotonCancel}},
    };
    for (const auto &d : dialogos) {
        qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", d.numero, -2);
        ASSERT_NE(dlg, nullptr) << d.numero;
        for (size_t i = 0; i < d.tipos.size(); i++)
            EXPECT_EQ(dlg_GetTipoItem(dlg_GetItem(dlg, (int16_t)i), -1), d.tipos[i]) << d.numero << " item " << i;
        dlg_LiberaDlog(dlg);
    }
    // the radio pairs of 242 are two groups
    qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", 242, -2);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg_GrupoRadio(dlg_GetItem(dlg, 0)), dlg_GrupoRadio(dlg_GetItem(dlg, 1)));
    EXPECT_NE(dlg_GrupoRadio(dlg_GetItem(dlg, 1)), dlg_GrupoRadio(dlg_GetItem(dlg, 2)));
    dlg_LiberaDlog(dlg);
}

}   // namespace
