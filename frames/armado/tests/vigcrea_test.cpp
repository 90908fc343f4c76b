// Tests of building a frame from working records: vertices, spans, and the
// nodes of trimmers and columns linked to their spans.
#include "vigcrea.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "barra.h"
#include "brochal.h"
#include "datmater.h"
#include "estribo.h"
#include "flecha.h"
#include "flj.h"
#include "obra.h"
#include "obrapath.h"
#include "pilport.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

// An empty subclass is enough: GoogleTest takes the suite name from it, and the setup and teardown
// all come from PruebaCajas.
class VigCrea : public PruebaCajas {};

// Builds an unsigned long array from a brace list. The caller owns the result and must release it
// with arr_Destruir.
array_t *ulongs(std::initializer_list<uint32_t> v)
{
    array_t *a = arr_Crear(0, elem_U_LONG, 0);
    for (uint32_t x : v) arr_AnyadirULong(a, x);
    return a;
}

// One span 0 to 5 at level 3 of 0.30 x 0.60, of the given kind, between a
// column that continues at 0 (0.40 below, 0.30 above, centred) and one
// that dies at 5 (0.30); a trimmer crosses at 2.5 when asked.
struct portico *marco(int32_t tipo, bool con_brochal)
{
    // Only the third entry carries values. The same three are passed for each of the span's three
    // area arguments, yet the first test finds a single provided stirrup zone, with 3.5, so the
    // all-zero entries must not become zones.
    const struct area a[3] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3.5, 0}};
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(vertices, 0, 0, 3);
    arr_AnyadirPunto3D(vertices, 5, 0, 3);
    array_t *tramos = arr_CrearPunteros();
    // A prestressed span gets family 2, type 3 and two nonzero lengths. Any other kind gets
    // USHRT_MAX for both indices, which the first test expects to yield no prestressed corbel.
    BOOL pret = tipo == vig_PRETENSADA;
    arr_AnyadirPuntero(tramos, tr_crea_tramo(0, tipo, "V1", 0, 0, 3, 5, 0, 3, 0.30, 0.60, 0, 0, 0, 0, 0, 0,
                                             pret ? 2 : USHRT_MAX, pret ? 3 : USHRT_MAX, 0, pret ? 0.1 : 0,
                                             pret ? 0.3 : 0, 7, 0.03, 0.03, 0.03, 4.9, 5.1, 0.01, 0.005, a, a, a,
                                             FALSO));
    array_t *brochales = arr_CrearPunteros();
    // The list of spans that a support touches, here just span 0. The trimmer and both columns are
    // created from this one array.
    array_t *t0 = ulongs({0});
    // The trimmer is 0.3 wide and 4.0 long and is centred on the span's axis, so its ends should
    // come out at dt -2.0 and 2.0.
    if (con_brochal)
        arr_AnyadirPuntero(brochales, br_crea(0, 0, USHRT_MAX, USHRT_MAX, t0, 2.5, 0.0, 3.0, 0.3, 4.0, 0.5, NULL));
    array_t *pilares = arr_CrearPunteros();
    array_t *refs = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(refs, "P1");
    // The x faces come in pairs, the lower piece first: -0.2 to 0.2 gives 0.40 below and -0.15 to
    // 0.15 gives 0.30 above. The heights run from 0.0 to 6.0 through the level 3.0.
    arr_AnyadirPuntero(pilares, pil_crea(0, 0, 0, USHRT_MAX, t0, pil_CONTINUA, FALSO, refs, 3.0, 0.0, 6.0, -0.2, 0.2,
                                         -0.15, 0.15, -0.15, 0.15, -0.15, 0.15));
    // The lower piece spans 4.85 to 5.15, which is 0.30. The upper pair is 5 and 5, a zero width,
    // and the top height equals the level because nothing continues above.
    arr_AnyadirPuntero(pilares, pil_crea(1, 0, USHRT_MAX, 0, t0, pil_MUERE, FALSO, NULL, 3.0, 0.0, 3.0, 4.85, 5.15,
                                         -0.15, 0.15, 5, 5, -0.15, 0.15));
    const char *nombres[] = {"P-1"};
    struct portico *p = vig_crea_portico_vacio(-1, FALSO, 1, nombres);
    // The order matters. The two vertices fix the number of spans at one, the span records then
    // fill that span, and the nodes come last because creating them also sets indNudoOrg and
    // indNudoExt in the spans.
    vig_crea_vertices(p, vertices);
    vig_crea_tramos(p, tramos);
    vig_crea_nudos(p, brochales, pilares);
    // All the working records go before the frame is returned. The tests still read names and
    // references such as "V1" and "P1" afterwards, so the frame has to hold its own copies of
    // them.
    arr_Destruir(vertices);
    arr_Destruir(t0);
    arr_Destruir(refs);
    arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    arr_DestruirPunteros(brochales, br_libera);
    arr_DestruirPunteros(pilares, pil_libera);
    return p;
}

TEST_F(VigCrea, UnTramoEntreDosPilares)
{
    struct portico *p = marco(vig_TRAMO_0, false);
    ASSERT_EQ(p->numVigas, 1);
    ASSERT_EQ(p->numNudos, 2);
    // Without a trimmer the columns are the only nodes, numbered in list order, so the span runs
    // from node 0 to node 1.
    EXPECT_EQ(p->tramo[0].indNudoOrg, 0);
    EXPECT_EQ(p->tramo[0].indNudoExt, 1);
    EXPECT_STREQ(p->nombre[0], "P-1");
    EXPECT_STREQ(p->tramo[0].nombre[0], "V1");
    EXPECT_TRUE(p->tramo[0].calculado);
    EXPECT_EQ(p->tramo[0].indSerieViga, 7);
    EXPECT_DOUBLE_EQ(p->tramo[0].datosTNormal.extremo.alto, 0.60);
    EXPECT_EQ(p->tramo[0].numTaconesPretensados, 0);
    // The provided stirrup zones: the required one, provided as required.
    ASSERT_EQ(arr_GetNumElementos(p->tramo[0].areasEstribos), 1u);
    const struct area *ae = (const struct area *)arr_GetPuntero(p->tramo[0].areasEstribos, 0);
    EXPECT_DOUBLE_EQ(ae->val_real, 3.5);

    // The continuing column: two pieces, the lower one first.
    const struct nudo &a = p->nudo[0];
    EXPECT_EQ(a.tipoNudo, NUD_PILAR);
    EXPECT_TRUE(a.datosPilar.existe_abajo && a.datosPilar.existe_arriba);
    ASSERT_EQ(a.datosPilar.numTramos, 2);
    EXPECT_NEAR(a.datosPilar.tramo[0].sr.anchox, 0.40, 1e-9);
    EXPECT_NEAR(a.datosPilar.tramo[1].sr.anchox, 0.30, 1e-9);
    EXPECT_EQ(a.datosPilar.posicion, POS_CENTRO);
    EXPECT_NEAR(a.dl, 0.0, 1e-9);
    ASSERT_EQ(a.numRefs, 1);
    EXPECT_STREQ(a.ref[0], "P1");
    // The dying one: one piece, below, at dl 5 from span 0's origin.
    const struct nudo &b = p->nudo[1];
    EXPECT_FALSE(b.datosPilar.existe_arriba);
    ASSERT_EQ(b.datosPilar.numTramos, 1);
    EXPECT_NEAR(b.dl, 5.0, 1e-9);
    EXPECT_NEAR(b.datosPilar.dz_cambio_seccion, 0.0, 1e-9);
    vig_libera_portico(p);
}

TEST_F(VigCrea, ElBrochalEsElNudoCero)
{
    struct portico *p = marco(vig_TRAMO_0, true);
    ASSERT_EQ(p->numNudos, 3);
    EXPECT_EQ(p->nudo[0].tipoNudo, NUD_BROCHAL);
    EXPECT_EQ(p->nudo[1].tipoNudo, NUD_PILAR);
    EXPECT_EQ(p->nudo[2].tipoNudo, NUD_PILAR);
    // Trimmers are numbered ahead of the columns, so the span's end indices move from 0 and 1 to 1
    // and 2. The trimmer at mid-span is not an end of the span.
    EXPECT_EQ(p->tramo[0].indNudoOrg, 1);
    EXPECT_EQ(p->tramo[0].indNudoExt, 2);
    const struct tramo &d = p->nudo[0].datosBrochal;
    EXPECT_NEAR(p->nudo[0].dl, 2.5, 1e-9);
    EXPECT_NEAR(d.despOrigen.dt, -2.0, 1e-9);
    EXPECT_NEAR(d.despExtremo.dt, 2.0, 1e-9);
    EXPECT_NEAR(d.datosTNormal.origen.ancho, 0.3, 1e-9);
    // The trimmer's node describes it with a span structure of its own. Unlike the frame's span,
    // which has series 7 and is marked calculated, this one has no beam series and stays
    // uncalculated.
    EXPECT_EQ(d.indSerieViga, USHRT_MAX);
    EXPECT_FALSE(d.calculado);
    vig_libera_portico(p);
}

TEST_F(VigCrea, TaconPretensadoEntreLasCarasDeLosPilares)
{
    struct portico *p = marco(vig_PRETENSADA, false);
    ASSERT_EQ(p->tramo[0].numTaconesPretensados, 1);
    const struct tacon_pretensado &t = p->tramo[0].taconPretensado[0];
    // Each offset is measured from its own end of the span. At the origin the 0.40 lower piece
    // governs over the 0.30 upper one, giving 0.40 / 2 = 0.20. At the far end the face is at 4.85,
    // so the offset is 4.85 - 5 = -0.15.
    EXPECT_NEAR(t.despOrigen.dl, 0.20, 1e-9);    // the continuing column's face towards the span
    EXPECT_NEAR(t.despExtremo.dl, -0.15, 1e-9);  // the dying one's
    EXPECT_EQ(t.familia, 2);
    EXPECT_EQ(t.tipo, 3);
    vig_libera_portico(p);
}

TEST_F(VigCrea, ComprobacionesDeLasEntradas)
{
    const char *nombres[] = {"X"};
    struct portico *p = NULL;
    // An empty name list is reported once but does not stop creation: the frame still comes back,
    // with a null name table.
    EXPECT_EQ(prueba_informes([&] { p = vig_crea_portico_vacio(-1, FALSO, 0, nombres); }).size(), 1u);
    EXPECT_EQ(p->nombre, nullptr);
    array_t *uno = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(uno, 0, 0, 0);
    // One vertex cannot bound a span, so the call reports once and leaves the frame with zero
    // spans.
    EXPECT_EQ(prueba_informes([&] { vig_crea_vertices(p, uno); }).size(), 1u);
    EXPECT_EQ(p->numVigas, 0);
    arr_Destruir(uno);
    mem_free(p);
}

// The inputs of the driver for marco's frame, with one stirrup interval.
struct entradas_t {
    // Starting from zero leaves the inputs that the constructor does not set, such as the positive
    // bars, null or zero. A test that needs one of them sets it after construction.
    struct vig_entradas_portico_t e = {};
    obra_t obra = {};
    const char *nombres[1] = {"P-1"};
    // The inputs keep pointers to this object's own obra and nombres, and the destructor releases
    // the arrays. An instance must therefore not be copied: the copy would point into the first
    // object and release the same arrays again.
    entradas_t()
    {
        const struct area a[3] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3.5, 0}}, ninguna[3] = {};
        array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
        arr_AnyadirPunto3D(vertices, 0, 0, 3);
        arr_AnyadirPunto3D(vertices, 5, 0, 3);
        array_t *tramos = arr_CrearPunteros();
        // The deflection 0.01 given here is the value the driver test expects to find untouched
        // when no deflection is computed.
        arr_AnyadirPuntero(tramos, tr_crea_tramo(0, vig_TRAMO_0, "V1", 0, 0, 3, 5, 0, 3, 0.30, 0.60, 0, 0, 0, 0, 0,
                                                 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 7, 0.03, 0.03, 0.03, 4.9, 5.1,
                                                 0.01, 0.005, ninguna, ninguna, a, FALSO));
        array_t *t0 = ulongs({0});
        array_t *pilares = arr_CrearPunteros();
        arr_AnyadirPuntero(pilares, pil_crea(0, 0, 0, USHRT_MAX, t0, pil_NACE, FALSO, NULL, 3.0, 3.0, 6.0, -0.15,
                                             0.15, -0.15, 0.15, -0.15, 0.15, -0.15, 0.15));
        arr_AnyadirPuntero(pilares, pil_crea(1, 0, USHRT_MAX, 0, t0, pil_MUERE, FALSO, NULL, 3.0, 0.0, 3.0, 4.85,
                                             5.15, -0.15, 0.15, 4.85, 5.15, -0.15, 0.15));
        arr_Destruir(t0);
        array_t *estribos = arr_CrearPunteros();
        // The interval covers the clear span between column faces, from 0.15 to 5 - 0.15 = 4.85.
        arr_AnyadirPuntero(estribos, est_crea(0, 0.20, 0.15, 4.85, 0.15, 4.85, 1, 1, 0, 0, 0.008, 2, 0, FALSO, FALSO));
        e.obra = &obra;
        e.numNombres = 1;
        e.nombres = nombres;
        e.vertices = vertices;
        e.tramos = tramos;
        e.pilares = pilares;
        e.estribos_previos = estribos;
        e.recLat = e.recSup = e.recInf = 0.03;
        e.sepHorMin = e.sepVerMin = 0.02;
        e.diams_anclaje = 10;
        e.LongMaxBarras = 12;
        // A negative position means the span has no entry in the deflection file, so nothing is
        // computed even with calcular_flechas on. The deflection test replaces it with 0.
        e.posFicheroFlechas = -1;
        e.calcular_flechas = CIERTO;
        e.valor_union = 5;
        // Each option equals its own index, so an option read from the wrong place changes the
        // result. The deflection test relies on this when it passes 1 to 5 in its direct call.
        for (int i = 1; i < VIG_NUM_OPCIONES_FLECHA; i++) e.opciones_flecha[i] = i;
        e.errores = arr_CrearPunteros();
    }
    // Releases what the constructor created, errors added by the driver included. The positive
    // bars are not among them, so a test that sets e.positivos must destroy that list itself.
    ~entradas_t()
    {
        arr_Destruir((array_t *)e.vertices);
        arr_DestruirPunteros((array_t *)e.tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros((array_t *)e.pilares, pil_libera);
        arr_DestruirPunteros((array_t *)e.estribos_previos, est_libera);
        arr_DestruirPunteros(e.errores, err_libera);
    }
};

// The passes of the second share as recorders of what they receive.
struct registro_t {
    std::vector<std::string> orden;
    const struct vig_entradas_portico_t *entradas = nullptr;
    const array_t *zonas_recibidas = nullptr;
    // Kept only to compare addresses with the list the bar pass receives. The tests do not read
    // its contents once the driver has returned.
    array_t *zonas_dadas = nullptr;
    bool estribos_antes_de_barras = false;
};
// Global because the recorders are plain function pointers, and a lambda converts to one only if
// it captures nothing. It keeps its contents from one test to the next, so a test that checks it
// must reset it first.
registro_t g_reg;

// The entries are the zone pass, the function that releases a zone, and the bar pass. mem_free
// matches the mem_calloc block that the zone pass puts in its list.
const struct vig_pasos_portico_t k_recorders = {
    [](const struct vig_entradas_portico_t *e) {
        g_reg.orden.push_back("zonas");
        g_reg.entradas = e;
        g_reg.zonas_dadas = arr_CrearPunteros();
        arr_AnyadirPuntero(g_reg.zonas_dadas, mem_calloc(1, 8));
        return g_reg.zonas_dadas;
    },
    mem_free,
    [](struct portico *p, array_t *zonas, const struct vig_entradas_portico_t *e) {
        g_reg.orden.push_back("barras");
        g_reg.zonas_recibidas = zonas;
        // Checked inside the pass, since the finished frame could not show whether stirrups and
        // lattices existed before the bars were placed. The last condition checks that both passes
        // get the same inputs.
        g_reg.estribos_antes_de_barras = p->estribos != NULL && arr_GetNumElementos(p->estribos) == 1 &&
                                         p->celosias != NULL && e == g_reg.entradas;
    },
};

TEST_F(VigCrea, ElConductorLlamaALasPasadasEnOrden)
{
    g_reg = {};
    vig_registra_pasos_portico(&k_recorders);
    entradas_t in;
    struct portico *p = vig_crea_portico(&in.e);
    // Registration is global to the program. It is undone before the first ASSERT, because a
    // failing ASSERT leaves the test at once and the recorders would stay in place for the tests
    // that follow.
    vig_registra_pasos_portico(NULL);
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> orden = {"zonas", "barras"};
    EXPECT_EQ(g_reg.orden, orden);
    EXPECT_EQ(g_reg.entradas, &in.e);
    EXPECT_EQ(g_reg.zonas_recibidas, g_reg.zonas_dadas);
    EXPECT_TRUE(g_reg.estribos_antes_de_barras);
    // the sections: one over the span at mid-span, one at the right
    ASSERT_EQ(p->numSeccionesSobreViga, 1);
    EXPECT_DOUBLE_EQ(p->seccionSobreViga[0].dl_sup, 2.5);
    ASSERT_EQ(p->numSeccionesDerecha, 1);
    EXPECT_STREQ(p->seccionDerecha[0].texto, "A");
    // the frame: its nodes linked to the span, the stirrup set laid out,
    // every span calculated; no deflection entry, no deflection computed
    ASSERT_EQ(p->numNudos, 2);
    EXPECT_EQ(p->tramo[0].indNudoOrg, 0);
    EXPECT_EQ(p->tramo[0].indNudoExt, 1);
    ASSERT_EQ(arr_GetNumElementos(p->estribos), 1u);
    const struct estribo *e = (const struct estribo *)arr_GetPuntero(p->estribos, 0);
    EXPECT_EQ(e->numBarras, 1);
    EXPECT_NEAR(e->dl_org, 0.15, 1e-9);
    EXPECT_EQ(arr_GetNumElementos(p->celosias), 0u);
    EXPECT_TRUE(p->tramo[0].calculado);
    EXPECT_EQ(p->tramo[0].flecha, 0.01);   // as the working span gave it
    EXPECT_EQ(arr_GetNumElementos(in.e.errores), 0u);
    vig_libera_portico(p);
}

TEST_F(VigCrea, ElConductorUneLasBarrasColocadas)
{
    // the bar pass lays two bottom bars end to end; mode 5 joins them
    struct vig_pasos_portico_t pasos = k_recorders;
    pasos.coloca_barras = [](struct portico *p, array_t *, const struct vig_entradas_portico_t *) {
        prueba_portico_barra(p, BARRA_POS, 0, 2.5, 0);
        prueba_portico_barra(p, BARRA_POS, 2.5, 5, 0);
    };
    vig_registra_pasos_portico(&pasos);
    entradas_t in;
    struct portico *p = vig_crea_portico(&in.e);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(arr_GetNumElementos(p->barras), 1u);
    vig_libera_portico(p);
    // The same inputs are used for a second run, so this also needs the driver to leave them
    // intact. Only the joining mode changes: the two bars that meet at 2.5 now stay two.
    in.e.valor_union = 3;   // a mode that keeps the bars as placed
    p = vig_crea_portico(&in.e);
    vig_registra_pasos_portico(NULL);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(arr_GetNumElementos(p->barras), 2u);
    vig_libera_portico(p);
}

TEST_F(VigCrea, SinRegistrarNadaElConductorColocaConLasPasadasPropias)
{
    // No passes are registered here, which depends on the other tests having ended their
    // registrations with NULL. In that state the driver uses its own passes and reports nothing.
    entradas_t in;
    struct portico *p = nullptr;
    EXPECT_TRUE(prueba_informes([&] { p = vig_crea_portico(&in.e); }).empty());
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->barras, nullptr);   // the placement ran: the bar list and one vibrator a span
    EXPECT_EQ(p->numVibradores, p->numVigas);
    vig_libera_portico(p);
}

TEST_F(VigCrea, LosValoresDeLaObraGobiernanLasPatasDeCadaPasada)
{
    // One bottom bar asking for 0.15 hooks: as required with the positive
    // pass's mode 1; with mode 0 a hook that fits runs to the room, at most
    // the triple's largest length 0.30.  The other triple does not touch it.
    struct caso_t {
        // The positive pass reads the first three values. The last three hold the contrary
        // setting, so reading them by mistake would show: the first case would allow hooks up to
        // 0.45 instead of 0.15, and the second would keep 0.15 instead of 0.30.
        double valores[6];
        double pata;
    };
    const caso_t casos[] = {
        {{1, 0, 0, 0, 0.45, 0}, 0.15},
        {{0, 0.30, 0, 1, 0, 0}, 0.30},
    };
    for (const caso_t &c : casos) {
        entradas_t in;
        array_t *positivos = arr_CrearPunteros();
        arr_AnyadirPuntero(positivos, bar_crea(0, BARRA_POS, 0, 0, 0, 2, 0.3, 4.7, 0.016, 3, 0, 1, PORT_INFINITO, 0.15,
                                               0.15, 0.1, 0));
        in.e.positivos = positivos;
        for (int i = 0; i < 6; i++) in.e.valores_obra[i] = c.valores[i];
        struct portico *p = nullptr;
        // Wrapped only to collect whatever reports the placement raises. They are not checked,
        // because this test is about the hook lengths.
        prueba_informes([&] { p = vig_crea_portico(&in.e); });
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(arr_GetNumElementos(p->barras), 1u) << c.pata;
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, 0);
        EXPECT_EQ(b->numBarrasIguales, 2);
        double largo = 0, po = 0, pe = 0;
        vig_longitudes_barra(b, &largo, &po, &pe);
        // The tolerance is one centimetre, for the rounding, plus a small margin for floating
        // point.
        EXPECT_NEAR(po, c.pata, 0.011) << c.pata;   // rounded in whole centimetres
        EXPECT_NEAR(pe, c.pata, 0.011) << c.pata;
        vig_libera_portico(p);
        arr_DestruirPunteros(positivos, bar_libera);
    }
}

TEST_F(VigCrea, SinLasPasadasElConductorLoDiceYSigue)
{
    entradas_t in;
    struct portico *p = nullptr;
    // A registered table with null entries is not the same as registering NULL: here the passes
    // count as missing, while NULL brings back the driver's own.
    const struct vig_pasos_portico_t ninguna = {};
    vig_registra_pasos_portico(&ninguna);
    const auto cajas = prueba_informes([&] { p = vig_crea_portico(&in.e); });
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(cajas.size(), 2u);
    // The reports follow the order of the passes, zones first and placement second. The second
    // fragment stops before the accented letter, so the match does not depend on its encoding.
    EXPECT_NE(cajas[0].find("zonas de armado"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("colocaci"), std::string::npos) << cajas[1];
    // A missing pass stops only its own work: the stirrups are still laid out and the span is
    // still calculated.
    EXPECT_TRUE(p->tramo[0].calculado);
    EXPECT_EQ(arr_GetNumElementos(p->estribos), 1u);
    vig_libera_portico(p);
    // once a run
    EXPECT_TRUE(prueba_informes([&] { vig_libera_portico(vig_crea_portico(&in.e)); }).empty());
    vig_registra_pasos_portico(NULL);
}

TEST_F(VigCrea, UltimaPasadaMarcaLasBarrasYCalculaCadaTramo)
{
    struct portico *p = marco(vig_TRAMO_0, false);
    prueba_portico_barra(p, BARRA_POS, 0.1, 4.9, 0);
    // The areas that marco gave the span are cleared, so that the single lower area set below is
    // the only one left to calculate.
    for (struct area &z : p->tramo[0].area_sup) z = {};
    for (struct area &z : p->tramo[0].area_inf) z = {};
    // A point at mid-span that requires 1.0. The -1 in val_real is a marker: the span already
    // counts as calculated, so only a fresh calculation would replace it.
    p->tramo[0].area_inf[0] = {2.5, 2.5, 1.0, -1};
    double op[VIG_NUM_OPCIONES_FLECHA] = {};
    vig_calcula_portico(p, op, FALSO, FALSO, NULL);
    EXPECT_TRUE(((const struct barra *)arr_GetPuntero(p->barras, 0))->calculada);
    EXPECT_TRUE(p->tramo[0].calculado);
    EXPECT_NE(p->tramo[0].area_inf[0].val_real, -1);   // recalculated though it was calculated
    vig_libera_portico(p);
}

// A version-1 FLJ of the job with beam 1 of table base 0: three points,
// both curves a / 100 at each.
void escribe_flj(const UnidadPrueba &unidad, const char *obra, int16_t a = 0)
{
    // The job's folder has to exist before its RES subfolder can be created inside it.
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    opath_crea_carpeta(obra, "RES");
    std::vector<BYTE> f = {1, 0, 6, 0, 0, 0};
    // Appends a value's bytes just as they lie in memory. The type of each constant and the size
    // passed with it therefore fix the file's layout, and the order of the calls is the order of
    // the fields.
    auto pon = [&f](const void *p, size_t t) { f.insert(f.end(), (const BYTE *)p, (const BYTE *)p + t); };
    // One run of three evenly spaced points: 0.15, then 0.15 + 2.35 = 2.50, then 4.85, which is
    // exactly fin. Changing one of these numbers means adjusting the others.
    const float ini = 0.15f, fin = 4.85f, x0 = 0.15f, dx = 2.35f;
    const int16_t n = 3, runs = 1;
    const int8_t nrun = 3;
    const double escala = 100;
    pon(&ini, 4);
    pon(&fin, 4);
    pon(&n, 2);
    pon(&x0, 4);
    pon(&runs, 2);
    pon(&nrun, 1);
    pon(&dx, 4);
    pon(&escala, 8);
    // Two curves of n points each make six values. With a = 50 and a scale of 100 each one reads
    // as 0.5, and the default 0 gives flat curves.
    for (int i = 0; i < 2 * n; i++) pon(&a, 2);
    f.push_back(0);
    f.push_back(0);
    char *nombre = opath_fichero_obra_res(obra, ".FLJ");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(nombre, sis);
    cad_libera(nombre);
    FILE *fp = fopen(sis, "wb");
    // A fatal assertion needs a function that returns void, and it leaves only this helper. The
    // calling test goes on and must check for itself that the file opens.
    ASSERT_NE(fp, nullptr);
    fwrite(f.data(), 1, f.size(), fp);
    fclose(fp);
}

// Adapts flj_valor to the callback that fle_flecha_tramo expects. The context pointer is ignored
// because the values come from the FLJ module's own state, so the beam must have been read with
// flj_lee_viga beforehand.
double resultado_flj(void *, int tipo, int i) { return flj_valor(tipo, i); }

TEST_F(VigCrea, LaFlechaRecibeLosRecubrimientosMecanicosEnCentimetros)
{
    const char *obra = "C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e";
    escribe_flj(unidad, obra, 50);
    ASSERT_TRUE(flj_abre(obra));
    // the bar pass lays one bottom bar of 3 cm2, so that the covers count
    diametro_t diams[1] = {};
    diams[0].area_m2 = 3e-4;
    serie_diametros_t serie = {1, diams};
    acero_t acero = {};
    // DatMater is global and is about to point at local variables of this test, so its former
    // contents are saved here and put back before the test ends.
    const datmater_t antes = DatMater;
    DatMater.numAceros = 1;
    DatMater.acero = &acero;
    DatMater.serie = &serie;
    struct vig_pasos_portico_t pasos = k_recorders;
    pasos.coloca_barras = [](struct portico *p, array_t *, const struct vig_entradas_portico_t *) {
        prueba_portico_barra(p, BARRA_POS, 0, 5, 0);
    };
    vig_registra_pasos_portico(&pasos);
    entradas_t in;
    in.e.posFicheroFlechas = 0;
    // Options 6 and 7 are the upper and lower covers in metres. The deflection code takes
    // centimetres, so they should reach it as 4.5 and 5.0.
    in.e.opciones_flecha[6] = 0.045;
    in.e.opciones_flecha[7] = 0.05;
    struct portico *p = vig_crea_portico(&in.e);
    vig_registra_pasos_portico(NULL);
    ASSERT_NE(p, nullptr);
    // the same span asked directly: covers 4.5 and 5 cm, the others as
    // given, the deflection length 4.9
    int16_t n = 0;
    float ini = 0, fin = 0;
    BYTE buffer[2];
    double v1 = 0, v2 = 0;
    // Loads the beam's point count, limits and curves for the direct call, whose callback then
    // reads the same curves.
    ASSERT_TRUE(flj_lee_viga(1, 0, &n, &ini, &fin, buffer, &v1, &v2));
    auto directa = [&](double sup, double inf) {
        double scu = 0;
        return fle_flecha_tramo(1, n, ini, fin, 30, 30, 30, 30, 0, 0, FALSO, 0, 4.9, FALSO, NULL, 1, 2, 3, 4, 5, sup,
                                inf, FALSO, resultado_flj, NULL, NULL, NULL, p, &scu);
    };
    const double f = directa(4.5, 5.0);
    EXPECT_NE(f, 0);
    // The direct call gives centimetres and the span stores metres, hence the division by 100.
    EXPECT_DOUBLE_EQ(p->tramo[0].flecha, f / 100);
    // Shows that the covers do affect the result. If they did not, the equality above would hold
    // whatever unit the driver passed.
    EXPECT_NE(directa(0.045, 0.05), f);   // covers in metres would differ
    vig_libera_portico(p);
    DatMater = antes;
    flj_libera();
    flj_cierra();
}

}   // namespace
