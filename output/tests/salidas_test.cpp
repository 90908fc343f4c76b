// Tests of the output channels: the channel stack, generic channels and
// their layers, attributes, the dispatch of every primitive to a recording
// device, text boxes, the limits channel and the plot folders.
#include "vplan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "capadxf.h"
#include "dxfarray.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "vistaesc.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Exercises the output channels by opening one, drawing on it and checking what reached the other
// end: the calls noted by a recording device, the limits gathered, the bytes of a plot file or the
// reports raised. Channels form a stack whose newest open member is the current one, and the
// fixture's TearDown fails a test that leaves one open. With a recording device, d.olvida() drops
// the calls made while opening, so the lists compared afterwards hold just those of the step under
// test.
const char *const PLANO = "/usr/VELK/PLANOS/OBRA/P.FPL";

class CanalesSalida : public PruebaSalidas {};

/* ---------------------------------------------------------------- the stack */

TEST_F(CanalesSalida, SinCanalNoHayPila)
{
    EXPECT_EQ(vplan_salida_actual(), nullptr);
    vplan_salida_t *s = vplan_crea_salida_limites();
    EXPECT_EQ(vplan_salida_actual(), s);
    EXPECT_EQ(vplan_salida(s), SALIDA_LIMITES);
    vplan_cierra_salida(s);
    EXPECT_EQ(vplan_salida_actual(), nullptr);
    EXPECT_EQ(vplan_num_salidas(), 0);
}

TEST_F(CanalesSalida, TresCanalesYElDeEnMedioSeVa)
{
    // The plot is closed from the middle: c stays current and the count falls from 3 to 2. Closing
    // c must then uncover a, not the place b had.
    vplan_salida_t *a = vplan_crea_salida_limites();
    vplan_salida_t *b = vplan_crea_salida_fpl(PLANO);
    vplan_salida_t *c = vplan_crea_salida_limites();
    EXPECT_EQ(vplan_salida_actual(), c);
    vplan_cierra_salida(b);
    EXPECT_EQ(vplan_salida_actual(), c);
    EXPECT_EQ(vplan_num_salidas(), 2);
    vplan_cierra_salida(c);
    EXPECT_EQ(vplan_salida_actual(), a);
    vplan_cierra_salida(a);
    EXPECT_EQ(vplan_salida_actual(), nullptr);
}

TEST_F(CanalesSalida, LaPantallaBajoUnPlano)
{
    DispositivoPrueba d;
    vplan_salida_t *p = d.abre(SALIDA_PANTALLA);
    vplan_salida_t *f = vplan_crea_salida_fpl(PLANO);
    // The search goes down past the plot file on top and finds the screen under it.
    EXPECT_EQ(vplan_salida_pantalla_actual(), p);
    vplan_cierra_salida(f);
    vplan_cierra_salida(p);
    vplan_salida_t *l = vplan_crea_salida_limites();
    // Starts as a non-null value, so the null checked below has to come from the call, which also
    // reports that no screen is open.
    vplan_salida_t *r = p;
    EXPECT_EQ(prueba_informes([&] { r = vplan_salida_pantalla_actual(); }).size(), 1u);
    EXPECT_EQ(r, nullptr);
    vplan_cierra_salida(l);
}

TEST_F(CanalesSalida, UnCanalAjenoNoSeLibera)
{
    // A local that was never put on the stack. The search for it runs past the last open channel
    // and is reported by the condition it breaks; releasing it would free memory that was not
    // allocated.
    vplan_salida_t ajeno = {};
    ajeno.m_salida = SALIDA_LIMITES;
    auto cajas = prueba_informes([&] { vplan_destruye_salida(&ajeno); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("i < numSalidas"));
}

/* ---------------------------------------------------------------- the generic device and its layers */

TEST_F(CanalesSalida, UnCanalGenericoNaceConLaCapaDefecto)
{
    // The device is declared before the channel because closing the channel still records
    // "destruye" in it.
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    // No d.olvida() here: opening by itself selects layer 0, which sends its pen, colour and line
    // type.
    EXPECT_THAT(d.llamadas, ElementsAre("pluma 1", "color 7", "tipo_linea 0"));
    const capadxf_t *act = vplgen_atributos_actuales(s->generico);
    EXPECT_EQ(act->numero, 0);
    EXPECT_STREQ(capadxf_nombre(act), "DEFECTO");
    EXPECT_EQ(s->m_CapaMasAlta, 0);
    vplan_cierra_salida(s);
    EXPECT_EQ(d.llamadas.back(), "destruye");
}

TEST_F(CanalesSalida, NumeracionDeCapas)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    // 255 asks for the next number, one above the highest so far: 1 and 2 here, then 11 once 10
    // has been defined by hand.
    EXPECT_EQ(vplan_define_capa(s, 255, "A", 1, 1, 0, 0), 1);
    EXPECT_EQ(vplan_define_capa(s, 255, "B", 1, 1, 0, 0), 2);
    EXPECT_EQ(vplan_define_capa(s, 10, "C", 1, 1, 0, 0), 10);
    EXPECT_EQ(vplan_define_capa(s, 255, "D", 1, 1, 0, 0), 11);
    EXPECT_EQ(vplan_define_capa(s, 253, "E", 1, 1, 0, 0), 253);
    // 254 is VPLAN_PORCAPA: neither handed out nor accepted.
    BYTE n = 0;
    // The highest layer is 253, so the next number would be the reserved 254. The call reports,
    // returns VPLAN_NOCAMBIAR and leaves the highest at 253.
    auto cajas = prueba_informes([&] { n = vplan_define_capa(s, 255, "F", 1, 1, 0, 0); });
    EXPECT_EQ(n, VPLAN_NOCAMBIAR);
    EXPECT_EQ(cajas.size(), 1u);
    cajas = prueba_informes([&] { n = vplan_define_capa(s, 254, "G", 1, 1, 0, 0); });
    EXPECT_EQ(n, VPLAN_NOCAMBIAR);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(s->m_CapaMasAlta, 253);
    // A second definition of a layer is refused and changes nothing.
    cajas = prueba_informes([&] { vplan_define_capa(s, 1, "OTRA", 2, 2, 0, 0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_STREQ(capadxf_nombre(dxfarray_capa(s->generico->datosCapa->ArrayCapasDxf, 1)), "A");
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, ValoresPorCapaYSinCambio)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    vplan_define_capa(s, 3, "TRES", 2, 5, 4, 1);
    d.olvida();
    vplan_pon_capa(s, 3);
    EXPECT_THAT(d.llamadas, ElementsAre("pluma 2", "color 5", "tipo_linea 4"));
    // A change of colour is followed by the line type again, so the colour is found one place
    // before the last call, not at the end.
    vplan_pon_color(s, 9);
    // 255 keeps the present value, so the last colour sent is still 9; 254 goes back to the
    // layer's own, 5 for layer 3.
    vplan_pon_color(s, 255);
    EXPECT_EQ(d.llamadas.back(), "tipo_linea 4");
    EXPECT_EQ(d.llamadas[d.llamadas.size() - 2], "color 9");
    vplan_pon_color(s, 254);
    EXPECT_EQ(d.llamadas[d.llamadas.size() - 2], "color 5");
    // Choosing a layer brings back its own values, so the pen and colour of layer 0 replace those
    // of layer 3.
    vplan_pon_capa(s, 0);
    EXPECT_EQ(d.llamadas[d.llamadas.size() - 3], "pluma 1");
    EXPECT_EQ(d.llamadas[d.llamadas.size() - 2], "color 7");
    // A pen out of range is refused on screens; an undefined layer too.
    EXPECT_EQ(prueba_informes([&] { vplan_pon_pluma(s, 5); }).size(), 1u);
    auto cajas = prueba_informes([&] { vplan_pon_capa(s, 9); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("capadxf_esta_activada(capa_guardada)"));
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, DefinirConPluma255TomaLaActual)
{
    dxfarray_t *a = dxfarray_crea();
    capadxf_t *act = capadxf_crea(CIERTO, "PREVIA", 1);
    // The pen that 255 must pick up. Defining CERO with pen 1 in between does not alter it, so
    // TRES still gets 2.
    act->pluma = 2;
    dxfarray_define_capa(a, 0, "CERO", 1, 7, 0, 0, act);
    dxfarray_define_capa(a, 3, "TRES", 255, 5, 255, 255, act);
    capadxf_t *tres = dxfarray_capa(a, 3);
    EXPECT_EQ(tres->pluma, 2);
    // Defining a layer moves the current attributes to its number but leaves their name alone; the
    // name follows when dxfarray_pon_atributos selects the layer.
    EXPECT_EQ(act->numero, 3);
    EXPECT_STREQ(capadxf_nombre(act), "PREVIA");
    // 254 in the four values takes them from layer 3, hence colour 5.
    dxfarray_pon_atributos(a, 3, 254, 254, 254, 254, act);
    EXPECT_EQ(act->color, 5);
    EXPECT_STREQ(capadxf_nombre(act), "TRES");
    EXPECT_EQ(dxfarray_num_capas_definidas(a), 2);
    // A non-null start value shows that the lookup itself returns null for 256, one past the
    // largest layer number a byte can hold.
    capadxf_t *fuera = reinterpret_cast<capadxf_t *>(1);
    EXPECT_EQ(prueba_informes([&] { fuera = dxfarray_capa(a, 256); }).size(), 1u);
    EXPECT_EQ(fuera, nullptr);
    capadxf_libera(act);
    dxfarray_destruye(a);
}

TEST_F(CanalesSalida, ListaDeNombresDeCapasDXF)
{
    dxfarray_t *todas = dxfarray_crea();
    capadxf_t *c7 = capadxf_crea(CIERTO, "DEFECTO", 7), *c3 = capadxf_crea(CIERTO, "DEFECTO", 3);
    capadxf_t *sin = capadxf_crea(CIERTO, NULL, 1);
    dxfarray_anyade_capa(todas, c7);
    // Adding an identical layer again is silent and leaves one entry.
    dxfarray_anyade_capa(todas, c7);
    EXPECT_EQ(todas->num_de_capas, 1);
    // The same name with another colour is a conflict: the warning names the layer with colours 7
    // and 3, and the first definition wins, so the colour stays 7.
    auto cajas = prueba_informes([&] { dxfarray_anyade_capa(todas, c3); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0], prueba_aviso(1085, "DEFECTO", 7, 3, 7));
    EXPECT_EQ(dxfarray_capa(todas, 0)->color, 7);
    // A layer created with a null name still has a readable one.
    EXPECT_STREQ(capadxf_nombre(sin), "NO_NAME");
    capadxf_libera(c7);
    capadxf_libera(c3);
    capadxf_libera(sin);
    dxfarray_destruye(todas);
}

TEST_F(CanalesSalida, ColoresTransformadosDuranteUnaRepeticion)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    vplgen_usa_colores_transformados(s->generico);
    std::vector<std::string> vistos;
    // The results fit a cycle through 1 to 15: 15 stays, 16 wraps to 1, and 253 gives (253 - 1)
    // mod 15 + 1 = 13. Zero lies outside the cycle and becomes 7.
    for (int c : {0, 16, 15, 1, 253}) {
        vplan_pon_color(s, static_cast<BYTE>(c));
        vistos.push_back(d.llamadas[d.llamadas.size() - 2]);
    }
    EXPECT_THAT(vistos, ElementsAre("color 7", "color 1", "color 15", "color 1", "color 13"));
    vplgen_deja_colores_transformados(s->generico);
    vplan_pon_color(s, 16);
    EXPECT_EQ(d.llamadas[d.llamadas.size() - 2], "color 16");
    // Uses and releases must pair up; a second release without a new use is reported.
    EXPECT_EQ(prueba_informes([&] { vplgen_deja_colores_transformados(s->generico); }).size(), 1u);
    vplgen_guarda_capas(s->generico);
    // Only one saved set of layers may be pending, so a second save before vplgen_repone_capas is
    // reported.
    EXPECT_EQ(prueba_informes([&] { vplgen_guarda_capas(s->generico); }).size(), 1u);
    vplgen_repone_capas(s->generico);
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, DispositivoConDatosSinDestructor)
{
    int dato = 0;
    vplgen_t *g = NULL;
    // Data handed over without a function to destroy it is reported at creation.
    EXPECT_EQ(prueba_informes([&] { g = vplgen_crea(&dato, NULL, NULL, NULL); }).size(), 1u);
    // Takes the address of the pointer so that it can leave it null.
    vplgen_destruye(&g);
    EXPECT_EQ(g, nullptr);
}

/* ---------------------------------------------------------------- dispatch */

TEST_F(CanalesSalida, LasPrimitivasLleganAlDispositivo)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    // The origin is added to coordinates but not to sizes: the line from (0, 0) to (1, 1) arrives
    // as 2 3 3 4, while the radii stay 1.
    vplan_pon_origen(s, 2, 3);
    d.olvida();
    vplan_linea(s, 0, 0, 1, 1);
    // The text length is worked out before the device is called: 2 characters x 0.5 proportion x
    // 0.25 size = 0.25, the last value but one.
    vplan_texto(s, "AB", 0, 0, 5, 0.25, 0.25, 1, 0, 0);
    // The third and fourth corners are given in rows and arrive swapped, so that the polygon runs
    // round its edge instead of crossing itself.
    vplan_solido(s, 0, 0, 1, 0, 0, 1, 1, 1, CIERTO);
    // Goes through the same four-point polygon with the third corner repeated.
    vplan_triangulo_solido(s, 0, 0, 1, 0, 0, 1);
    vplan_circulo_relleno(s, 0, 0, 1);
    vplan_arco(s, 0, 0, 1, 0, 0, 1);
    vplan_elipse(s, 0, 0, 2, 1, 0.5, 1, 1, 3);
    vplan_rectangulo(s, 0, 0, 1, 1);
    EXPECT_THAT(d.llamadas, ElementsAre("linea 2 3 3 4", "texto 'AB' 2 3 5 0.25 0.25 1 0 0.25 0",
                                        "poligono 1: 2,3 3,3 3,4 2,4", "poligono 1: 2,3 3,3 2,4 2,4",
                                        "circulo 2 3 1 1", "arco 2 3 3 3 2 4",
                                        "elipse 2 3 2 1 0.5 1 1 3", "linea 2 3 3 3", "linea 3 3 3 4",
                                        "linea 3 4 2 4", "linea 2 4 2 3"));
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, PolilineasEnElDispositivo)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    d.olvida();
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    // An empty list of points must reach the device as no call at all.
    vplan_polilinea(s, p);
    EXPECT_TRUE(d.llamadas.empty());
    arr_AnyadirPunto2D(p, 0, 0);
    arr_AnyadirPunto2D(p, 1, 0);
    arr_AnyadirPunto2D(p, 1, 1);
    vplan_polilinea(s, p);
    // The first vertex arrives as a line of no length, and vplan_polilinea adds a last line back
    // to the start, so three points give four calls.
    EXPECT_THAT(d.llamadas, ElementsAre("linea 0 0 0 0", "linea 0 0 1 0", "linea 1 0 1 1", "linea 1 1 0 0"));
    // Inside a polyline only vertices and its end are accepted.
    vplan_comienza_polilinea(s);
    EXPECT_EQ(prueba_informes([&] { vplan_texto_con_longitud(s, "X", 0, 0, 1, 1, 1, 1, 0, 1); }).size(), 1u);
    // A second start is refused but the open polyline survives, so one vplan_termina_polilinea
    // closes it and the vertex after it is reported.
    EXPECT_EQ(prueba_informes([&] { vplan_comienza_polilinea(s); }).size(), 1u);
    vplan_termina_polilinea(s);
    EXPECT_EQ(prueba_informes([&] { vplan_vertice(s, 0, 0); }).size(), 1u);
    arr_Destruir(p);
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, DispositivoConSoloLineas)
{
    DispositivoPrueba d;
    vplgen_funciones_t f = {};
    // With the other entries null, circles, texts and attributes are skipped, including those sent
    // while opening. That is why the list can be compared without d.olvida().
    f.linea = DispositivoPrueba::funciones().linea;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA, NULL, &f);
    vplan_circulo(s, 0, 0, 1);
    vplan_texto(s, "X", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_pon_color(s, 3);
    // With no polyline functions the vertices fall back to lines. Drawn vertex by vertex, the
    // polyline is not closed: three vertices give three lines and none returns to the start.
    vplan_comienza_polilinea(s);
    for (int i = 0; i < 3; i++) vplan_vertice(s, i, 0);
    vplan_termina_polilinea(s);
    EXPECT_THAT(d.llamadas, ElementsAre("linea 0 0 0 0", "linea 0 0 1 0", "linea 1 0 2 0"));
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, EscalaDeCien)
{
    vista_t *v = vista_crea();
    escal_t e = {};
    e.pixelsPorMetro = 100.;
    e.vista = v;
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA, &e);
    d.olvida();
    // At 100 pixels per metre the position becomes 100 200 and the length 50. Both text sizes,
    // 1.25 and 1.26 pixels, arrive as the whole number 1, whereas the circle keeps its radius of
    // 1.25.
    vplan_texto_con_longitud(s, "X", 1, 2, 1, 0.0125, 0.0126, 1, 0, 0.5);
    vplan_circulo(s, 0, 0, 0.0125);
    EXPECT_THAT(d.llamadas, ElementsAre("texto 'X' 100 200 1 1 1 1 0 50 0", "circulo 0 0 1.25 0"));
    vplan_cierra_salida(s);
    // The scale points to the view, so the view is released after the channel that uses it.
    vista_libera(v);
}

TEST_F(CanalesSalida, RegistrosQueSoloGuardanLosPlanos)
{
    DispositivoPrueba d;
    vplan_salida_t *p = d.abre();
    d.olvida();
    // A device channel accepts totals, strings and blocks without a report and sends nothing for
    // them, so just the erase and the xor are recorded.
    vplan_graba_total(p, 1, 2.0);
    vplan_graba_cadena(p, "X");
    EXPECT_EQ(vplan_comienza_bloque(p), 0);
    vplan_termina_bloque(p);
    vplan_borra(p);
    vplan_modo_xor(p, CIERTO);
    EXPECT_THAT(d.llamadas, ElementsAre("borra", "xor 1"));
    vplan_salida_t *l = vplan_crea_salida_limites();
    // The limits channel is stricter and reports a total, a block or a 3D line.
    EXPECT_EQ(prueba_informes([&] { vplan_graba_total(l, 1, 2.0); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { vplan_comienza_bloque(l); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { vplan_linea_3D(l, 0, 0, 0, 1, 1, 1); }).size(), 1u);
    vplan_cierra_salida(l);
    vplan_salida_t *f = vplan_crea_salida_fpl(PLANO);
    vplan_modo_xor(f, CIERTO);   // nothing on plot files
    // An ellipse is reported on a plot file, unlike the xor mode, which is passed over.
    EXPECT_EQ(prueba_informes([&] { vplan_elipse(f, 0, 0, 1, 1, 0, 1, 1, 0); }).size(), 1u);
    vplan_cierra_salida(f);
    vplan_cierra_salida(p);
}

/* ---------------------------------------------------------------- texts */

TEST_F(CanalesSalida, CajasYEsquinasDeTextos)
{
    double xc, yc, px, py, rx, ry;
    // Reference 5 is the centre of the text, so the box centre is the point itself. With reference
    // 1, the lower left corner, it moves by half the length and half the height: 3 + 2/2 = 4 and 4
    // + 1/2 = 4.5.
    vplan_caja_texto(3, 4, 5, 1, 1, 0, 2, &xc, &yc, &px, &py, &rx, &ry);
    EXPECT_EQ(xc, 3);
    EXPECT_EQ(yc, 4);
    vplan_caja_texto(3, 4, 1, 1, 1, 0, 2, &xc, &yc, &px, &py, &rx, &ry);
    EXPECT_EQ(xc, 4);
    EXPECT_EQ(yc, 4.5);
    double xs[4], ys[4];
    // Reference 9 is the upper right corner, so the text of length 2 and height 1 extends left and
    // down from the origin. Corner 0 is the lower left and corner 2 the one opposite.
    vplan_esquinas_texto(2, 0, 0, 1, 9, 1, 0, xs, ys);
    EXPECT_EQ(xs[0], -2);
    EXPECT_EQ(ys[0], -1);
    EXPECT_EQ(xs[2], 0);
    EXPECT_EQ(ys[2], 0);
    // From reference 1 the opposite corner is (2, 1); a quarter turn takes (x, y) to (-y, x),
    // which gives (-1, 2).
    vplan_esquinas_texto(2, 0, 0, 1, 1, 0, 1, xs, ys);   // turned a quarter
    EXPECT_NEAR(xs[2], -1, 1e-12);
    EXPECT_NEAR(ys[2], 2, 1e-12);
}

TEST_F(CanalesSalida, TextosEnmarcados)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    d.olvida();
    // A single character is short enough for a circle, drawn before the text.
    vplan_texto_enmarcado(s, "A", 0, 0, 5, 1, 1, 1, 0, 0);
    ASSERT_EQ(d.llamadas.size(), 2u);
    EXPECT_THAT(d.llamadas[0], HasSubstr("circulo 0 0 "));
    EXPECT_THAT(d.llamadas[1], HasSubstr("texto 'A' 0 0 5"));
    d.olvida();
    // Longer texts get two half circles joined by straight lines. Their centres lie at half the
    // length, 2.5 / 2 = 1.25, and the radius of 0.6 is half the height plus a margin of 0.1.
    vplan_texto_enmarcado(s, "LARGO", 0, 0, 5, 1, 1, 1, 0, 0);   // length 2.5
    ASSERT_EQ(d.llamadas.size(), 5u);
    EXPECT_EQ(d.llamadas[0], "arco 1.25 0 1.25 0.6 1.25 -0.6");
    EXPECT_EQ(d.llamadas[1], "linea 1.25 0.6 -1.25 0.6");
    EXPECT_EQ(d.llamadas[2], "arco -1.25 0 -1.25 -0.6 -1.25 0.6");
    EXPECT_EQ(d.llamadas[3], "linea -1.25 -0.6 1.25 -0.6");
    vplan_cierra_salida(s);
}

TEST_F(CanalesSalida, TextosConCampos)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    d.olvida();
    // The brackets do not count towards the length, and a negative sign tells the device that the
    // text has fields: "N[1]" has two visible characters, 2 x 0.5 = 1, sent as -1, while "N1" is
    // sent as 1.
    vplan_texto_con_campo(s, "N[1]", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_texto_con_campo(s, "N1", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_texto_con_campo(s, "[1][2]", 0, 0, 1, 1, 1, 1, 0, 0);
    EXPECT_THAT(d.llamadas, ElementsAre("texto 'N[1]' 0 0 1 1 1 1 0 -1 0", "texto 'N1' 0 0 1 1 1 1 0 1 0",
                                        "texto '[1][2]' 0 0 1 1 1 1 0 -1 0"));
    // Fields cannot be nested; how many reports this raises is left open.
    EXPECT_GE(prueba_informes([&] { vplan_texto_con_campo(s, "[[1]]", 0, 0, 1, 1, 1, 1, 0, 0); }).size(), 1u);
    vplan_cierra_salida(s);
}

/* ---------------------------------------------------------------- the limits channel */

TEST_F(CanalesSalida, LimitesDeLoDibujado)
{
    double x0, y0, x1, y1;
    vplan_salida_t *l = vplan_crea_salida_limites();
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    // With nothing drawn the minimum is the largest double and the maximum the lowest, so the
    // first point drawn replaces both.
    EXPECT_EQ(x0, DBL_MAX);
    EXPECT_EQ(x1, -DBL_MAX);
    vplan_circulo_relleno(l, 0, 0, 1);
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({-1, -1, 1, 1}));
    vplan_cierra_salida(l);

    l = vplan_crea_salida_limites();
    // A quarter arc from (1, 0) to (0, 1) must give its own box from 0 to 1, not that of the whole
    // circle.
    vplan_arco(l, 0, 0, 1, 0, 0, 1);
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 0, 1e-12);
    EXPECT_NEAR(y0, 0, 1e-12);
    EXPECT_NEAR(x1, 1, 1e-12);
    EXPECT_NEAR(y1, 1, 1e-12);
    vplan_cierra_salida(l);

    l = vplan_crea_salida_limites();
    vplan_pon_origen(l, 10, 0);
    // Attributes and layers are accepted here without affecting the box, which comes from the text
    // alone: x from 10 to 10 + 1 and y from 0 to 1.
    vplan_atributos(l, 1, 2, 3, 4, 5, 6);
    vplan_define_capa(l, 255, "X", 1, 1, 0, 0);
    vplan_texto(l, "AB", 0, 0, 1, 1, 1, 1, 0, 0);   // length 1
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({10, 0, 11, 1}));
    vplan_cierra_salida(l);
}

TEST_F(CanalesSalida, LimitesDeElipses)
{
    double x0, y0, x1, y1;
    vplan_salida_t *l = vplan_crea_salida_limites();
    vplan_elipse(l, 0, 0, 2, 1, 0.0, 1, 1, 0);   // q1 near 0: the two axis ends
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({-2, -1, 2, 1}));
    vplan_cierra_salida(l);
    l = vplan_crea_salida_limites();
    vplan_elipse(l, 10, 0, 2, 1, M_PI, 1, 1, 0);   // 20 points of the ellipse, turned half a turn
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    // The sampled points may miss the outermost ones, so the box can fall a little short of 8 to
    // 12. They lie on the curve, so y may not exceed 1 beyond rounding.
    EXPECT_NEAR(x0, 8, 0.05);
    EXPECT_NEAR(x1, 12, 0.05);
    EXPECT_LE(y1, 1.0 + 1e-9);
    EXPECT_GT(y1, 0.9);
    vplan_cierra_salida(l);
}

/* ---------------------------------------------------------------- plot folders */

TEST_F(CanalesSalida, CarpetasYNombresDePlanos)
{
    char r[VELK_MAX_PATH];
    // A null base folder leaves its level out of the path.
    vplan_nombre_fichero_plano(NULL, "OBRA", "PLANTA1", r);
    EXPECT_STREQ(r, "/usr/VELK/PLANOS/OBRA/PLANTA1.FPL");
    vplan_nombre_fichero_plano("BASE", "OBRA", "P", r);
    EXPECT_STREQ(r, "/usr/VELK/PLANOS/BASE/OBRA/P.FPL");
    // The detail name is filled with zeros on the left to four characters.
    vplan_nombre_detalle("X", r);
    EXPECT_STREQ(r, "/usr/VELK/PLANOS/DETAL000X");

    // Eight letters are the longest work name accepted. The folders do not exist beforehand, so
    // creating the plot has to make them.
    vplan_salida_t *s = vplan_crea_plano("BASE", "OCHOLETR", "P");
    ASSERT_NE(s, nullptr);
    vplan_cierra_salida(s);
    // A plot closed without drawing anything consists of these four bytes alone.
    EXPECT_EQ(lee("usr/VELK/PLANOS/BASE/OCHOLETR/P.FPL"), hex("FF 00 00 00"));
    vplan_borra_planos("BASE", "OCHOLETR");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/BASE/OCHOLETR")));

    // Nine letters, one over the limit.
    auto cajas = prueba_informes([&] { vplan_nombre_fichero_plano(NULL, "NUEVELETR", "P", r); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("strlen(nombreObra) <= 8"));

    // Names that would lead out of the plot tree give no path and delete nothing.
    UnidadPrueba::escribe(unidad.en("usr/VELK/GUARDA.TXT"), "x");
    // These names have at most five characters, so the length limit is not what refuses them. From
    // the plot folder ".." leads to usr/VELK, where GUARDA.TXT lies, so a deletion that followed
    // it would take that file too.
    for (const char *obra : {"..", "../..", "A\\B", "C:X"}) {
        // Starts non-null so that the null result has to come from the refused call.
        vplan_salida_t *p = reinterpret_cast<vplan_salida_t *>(1);
        EXPECT_GE(prueba_informes([&] { p = vplan_crea_plano(NULL, obra, "P"); }).size(), 1u) << obra;
        EXPECT_EQ(p, nullptr) << obra;
        EXPECT_GE(prueba_informes([&] { vplan_borra_planos(NULL, obra); }).size(), 1u) << obra;
    }
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/GUARDA.TXT")));
}

TEST_F(CanalesSalida, UnaPlumaFueraDeRangoSeGuardaEnPlanos)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    // Pen 5 is reported on a screen, but a plot file stores it as given: it is the 05 in the
    // fourth byte.
    vplan_pon_pluma(s, 5);
    vplan_cierra_salida(s);
    EXPECT_EQ(lee("usr/VELK/PLANOS/OBRA/P.FPL").substr(0, 7), hex("00 FF FF 05 FF FF FF"));
}

}  // namespace
