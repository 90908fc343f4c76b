// Tests of the frame record and of the spans of a stored frame: equality,
// names, the developed axis, span access and freeing.
#include "portico.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "obra.h"
#include "datmater.h"
#include "vigbarra.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigdib.h"
#include "vigtramo.h"

namespace {

// Exercises stored frames: comparison, joining of names, axes and spans, checked access by index,
// error texts and the lookup of diameters. Most tests build small frames with the prueba_portico
// helpers, alter fields directly to reach the case they want and release the frame with
// vig_libera_portico. Messages raised on bad input are gathered by prueba_informes and counted.
// Tests that change the language or the materials record put the earlier value back at their end,
// since those are globals.
class Portico : public PruebaCajas {};

// Three spans of 4 m with two bars, a stirrup set and a section drawing.
struct portico *ejemplo(const char *nombre)
{
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, nombre);
    // Bar 0 runs through the three spans, and bar 1 crosses the support at 4 m. The error text
    // test relies on both positions.
    prueba_portico_barra(p, BARRA_POS, 0.1, 11.9, 3);
    prueba_portico_barra(p, BARRA_NEG, 3.0, 5.0, 4);
    prueba_portico_estribo(p, 1, 0.2, 3.8);
    p->numSeccionesSobreViga = 1;
    // Array and text are allocated one by one, since they belong to the frame and go with it; the
    // count above has to match the array.
    p->seccionSobreViga = (struct seccion_portico *)mem_calloc(1, sizeof(struct seccion_portico));
    p->seccionSobreViga[0] = {1, 1, 2.0, 2.0, NULL, cad_duplica("A-A")};
    return p;
}

TEST_F(Portico, Igualdad)
{
    // cambia alters one of two like frames, and iguales says whether they must still compare
    // equal.
    struct caso_t {
        const char *nombre;
        std::function<void(struct portico *)> cambia;
        bool iguales;
    };
    // The axis cases bracket the tolerance: a vertex moved 0.0004 m still matches and one moved
    // 0.0006 m does not.
    const std::vector<caso_t> casos = {
        {"solo los nombres", [](struct portico *p) {
             // Names, the deflection and posFicheroFlechas do not take part in the comparison.
             vig_pon_nombre_portico(p, "OTRO");
             vig_pon_nombre_tramo(&p->tramo[1], "X");
             p->tramo[0].flecha = 0.02;
             p->posFicheroFlechas = 77;
         }, true},
        {"barras en otro orden", [](struct portico *p) {
             // Takes the first bar out of the list and adds it at the end. Removing the pointer
             // leaves the bar itself alive, so it can go back in.
             void *a = arr_GetPuntero(p->barras, 0);
             arr_BorrarPuntero(p->barras, 0);
             arr_AnyadirPuntero(p->barras, a);
         }, true},
        {"una barra distinta", [](struct portico *p) {
             // Bar 1 was made with diameter 4, so 5 leaves it without a partner in the other
             // frame.
             static_cast<struct barra *>(arr_GetPuntero(p->barras, 1))->barra.indDiam = 5;
         }, false},
        {"eje 0.0004 m", [](struct portico *p) { p->vertices[2].z += 0.0004; }, true},
        {"eje 0.0006 m", [](struct portico *p) { p->vertices[2].z += 0.0006; }, false},
        {"una seccion sobre la viga", [](struct portico *p) { p->seccionSobreViga[0].dl_sup = 2.5; }, false},
        {"cimentacion", [](struct portico *p) { p->esCimentacion = CIERTO; }, false},
        {"un tramo", [](struct portico *p) { p->tramo[2].macizadoOrigen = 0.3; }, false},
        {"el texto de una seccion", [](struct portico *p) {
             // The frame owns the old text, so it is freed before its replacement is stored.
             cad_libera(p->seccionSobreViga[0].texto);
             p->seccionSobreViga[0].texto = cad_duplica("B-B");
         }, true},
    };
    for (const caso_t &c : casos) {
        // Built anew for each case, so one change does not carry over to the next. The names P1
        // and P2 already differ.
        struct portico *a = ejemplo("P1"), *b = ejemplo("P2");
        c.cambia(b);
        EXPECT_EQ(vig_son_iguales_porticos(a, b), c.iguales) << c.nombre;
        // Asked the other way round too, as the answer must not depend on which frame comes first.
        EXPECT_EQ(vig_son_iguales_porticos(b, a), c.iguales) << c.nombre;
        vig_libera_portico(a);
        vig_libera_portico(b);
    }
}

TEST_F(Portico, LasBarrasSeEmparejanUnaAUna)
{
    // {a, a, b} and {a, b, b}: same counts, but a multiset match tells them apart
    struct portico *x = prueba_portico_crea(1, 4, 0, "X"), *y = prueba_portico_crea(1, 4, 0, "Y");
    // X has diameters 3, 3, 4 and Y has 3, 4, 4. Looking for a like bar without marking it as used
    // would accept both; paired one to one, the second 3 of X finds no partner.
    for (uint16_t d : {3, 3, 4}) prueba_portico_barra(x, BARRA_POS, 0, 4, d);
    for (uint16_t d : {3, 4, 4}) prueba_portico_barra(y, BARRA_POS, 0, 4, d);
    EXPECT_FALSE(vig_son_iguales_porticos(x, y));
    EXPECT_FALSE(vig_son_iguales_porticos(y, x));
    vig_libera_portico(x);
    vig_libera_portico(y);
}

TEST_F(Portico, EjeDesarrolladoDesdeLaXDelPrimerVertice)
{
    struct portico *p = prueba_portico_crea(2, 1, 0, "P");
    // The developed axis starts at this x of 10, not at 0.
    p->vertices[0] = {10, 0, 3};
    p->vertices[1] = {13, 4, 3};   // 5 m in plan
    p->vertices[2] = {13, 4, 2};   // vertical: 0 in plan
    array_t *e = arr_Crear(0, elem_PUNTO2D, 0);
    vig_eje_desarrollado(p, e);
    // The loop reads three points, so the test stops here if there are fewer.
    ASSERT_EQ(arr_GetNumElementos(e), 3u);
    // The second point is at 10 + sqrt(3 * 3 + 4 * 4) = 15. The third stays at 15, because only z
    // changes on the way to it.
    const double esperado[3][2] = {{10, 3}, {15, 3}, {15, 2}};
    for (uint32_t i = 0; i < 3; i++) {
        double x, z;
        arr_GetPunto2D(e, i, &x, &z);
        EXPECT_DOUBLE_EQ(x, esperado[i][0]) << i;
        EXPECT_DOUBLE_EQ(z, esperado[i][1]) << i;
    }
    arr_Destruir(e);
    vig_libera_portico(p);
}

TEST_F(Portico, UnirNombres)
{
    struct portico *a = prueba_portico_crea(2, 4, 0, "P1"), *b = prueba_portico_crea(2, 4, 0, "P3");
    prueba_portico_pilar(a, 0, 0, 0.3, "C1");
    prueba_portico_pilar(b, 0, 0, 0.3, "C7");
    // Names of b go behind those of a at three levels: the frame, its spans and its nodes, span by
    // span and node by node.
    EXPECT_TRUE(vig_anyade_nombres_portico(a, b));
    ASSERT_EQ(a->numNombres, 2);
    EXPECT_STREQ(a->nombre[1], "P3");
    ASSERT_EQ(a->tramo[1].numNombres, 2);
    EXPECT_STREQ(a->tramo[1].nombre[1], "T2");
    ASSERT_EQ(a->nudo[0].numRefs, 2);
    EXPECT_STREQ(a->nudo[0].ref[1], "C7");

    // a merge past 65534 names is refused and changes nothing
    a->numNombres = 65534;
    // The array must really have as many entries as the count says, because the frame is freed
    // later. Entries 0 and 1 keep P1 and P3.
    a->nombre = (char **)mem_realloc(a->nombre, 65534 * sizeof(char *));
    for (uint32_t i = 2; i < 65534; i++) a->nombre[i] = cad_duplica("N");
    // Starts as true so that the false below can come only from the call.
    bool resultado = true;
    const auto cajas = prueba_informes([&] { resultado = vig_anyade_nombres_portico(a, b); });
    EXPECT_FALSE(resultado);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(a->numNombres, 65534);
    // Still 2 from the first merge: the refusal comes before the spans are touched.
    EXPECT_EQ(a->tramo[0].numNombres, 2);
    vig_libera_portico(a);
    vig_libera_portico(b);
}

TEST_F(Portico, LiberarSinNudosNiVibradoresNiSecciones)
{
    // Just one span and no columns added, so freeing has to cope with the parts that are absent.
    struct portico *p = prueba_portico_crea(1, 3, 0, "P");
    const auto cajas = prueba_informes([&] { vig_libera_portico(p); });
    EXPECT_TRUE(cajas.empty());
}

TEST_F(Portico, IndicesFueraDeRangoDanNull)
{
    struct portico *p = prueba_portico_crea(2, 3, 0, "P");
    prueba_portico_pilar(p, 0, 0, 0.3, "C1");
    // The first four calls use the count as index, the first value out of range: 2 spans, 1 node,
    // 3 vertices, 0 sections. Together with the span 5 below they make the five reports.
    const auto cajas = prueba_informes([&] {
        EXPECT_EQ(vig_tramo_portico(p, 2), nullptr);
        EXPECT_EQ(vig_nudo(p, 1), nullptr);
        EXPECT_EQ(vig_vertice(p, 3), nullptr);
        EXPECT_EQ(vig_seccion(p, CIERTO, 0), nullptr);
        // A mark value: a rejected span must leave the output as it was.
        double x = -7;
        vig_origen_tramo(p, 5, &x, NULL, NULL);
        EXPECT_EQ(x, -7);
    });
    EXPECT_EQ(cajas.size(), 5u);
    // The last valid indices, to show that the limit is not one too low.
    EXPECT_NE(vig_tramo_portico(p, 1), nullptr);
    EXPECT_NE(vig_vertice(p, 2), nullptr);
    vig_libera_portico(p);
}

TEST_F(Portico, EjesDeApoyoConYSinNudo)
{
    struct portico *p = prueba_portico_crea(2, 5, 0, "P");
    p->tramo[0].despOrigen.dl = 0.15;   // origin point of span 0 at 0.15
    prueba_portico_pilar(p, 0, 4.85, 0.3, "C2");   // axis at 0.15 + 4.85 = 5.0
    // The same node ends span 0 and starts span 1, so the two spans share its axis at 5.0.
    p->tramo[0].indNudoExt = 0;
    p->tramo[1].indNudoOrg = 0;
    double o, e;
    vig_ejes_tramo(p, 0, &o, &e);
    EXPECT_DOUBLE_EQ(o, 0);     // no origin node: the vertex
    EXPECT_DOUBLE_EQ(e, 5.0);   // the node's span origin plus dl
    vig_ejes_tramo(p, 1, &o, &e);
    EXPECT_DOUBLE_EQ(o, 5.0);
    // Span 1 has no end node, so its end is the vertex at 2 * 5 = 10.
    EXPECT_DOUBLE_EQ(e, 10.0);
    // From axis to axis: 10.0 - 5.0.
    EXPECT_DOUBLE_EQ(vig_luz_ejes_tramo(p, 1), 5.0);
    EXPECT_TRUE(vig_nudo_en_portico(p, 0));
    EXPECT_FALSE(vig_nudo_en_portico(p, 1));
    struct nudo *no = NULL, *ne = NULL;
    vig_nudos_tramo(p, 1, &no, &ne);
    EXPECT_EQ(no, &p->nudo[0]);
    EXPECT_EQ(ne, nullptr);
    // Start values that differ from the expected ones, so that an output left unwritten is
    // noticed.
    uint16_t ind = 9;
    double dl = 0;
    // Span 1 begins at 5, so 7.5 is 7.5 - 5 = 2.5 into it.
    EXPECT_TRUE(vig_tramo_en_dl(p, 7.5, &ind, &dl));
    EXPECT_EQ(ind, 1);
    EXPECT_DOUBLE_EQ(dl, 2.5);
    // The frame is 10 m long, so 10.1 is in no span. Both outputs may be NULL.
    EXPECT_FALSE(vig_tramo_en_dl(p, 10.1, NULL, NULL));
    vig_libera_portico(p);
}

TEST_F(Portico, TramosQueSoloDifierenEnNombresSonIguales)
{
    struct portico *p = prueba_portico_crea(2, 5, 0, "P");
    vig_pon_nombre_tramo(&p->tramo[1], "OTRO");
    p->tramo[1].flecha = 0.3;
    // longitudes, like the name and the deflection, is left out of the comparison.
    p->tramo[1].longitudes[0] = 9;
    EXPECT_TRUE(vig_son_iguales_tramos(&p->tramo[0], &p->tramo[1]));
    // Changing the depth at one end makes the spans differ and also makes this one a span of
    // variable section.
    p->tramo[1].datosTNormal.extremo.alto = 0.7;
    EXPECT_FALSE(vig_son_iguales_tramos(&p->tramo[0], &p->tramo[1]));
    EXPECT_TRUE(vig_es_tramo_seccion_variable(&p->tramo[1]));
    vig_libera_portico(p);
}

TEST_F(Portico, DatosDeSeccionYMacizables)
{
    struct seccion s = {};
    s.ancho = 0.3;
    s.alto = 0.6;
    s.ala_izq = {0.5, 0.2, 0, 0, 0};
    s.ala_der = {0.5, 0.2, 0, 0, 0};
    // enrase starts at 1, so the 0 expected below must have been written by the call.
    double alto_alas = 0, enrase = 1;
    vig_datos_seccion(&s, NULL, NULL, NULL, NULL, &alto_alas, &enrase);
    EXPECT_DOUBLE_EQ(alto_alas, 0.2);
    EXPECT_EQ(enrase, 0);

    struct portico *p = prueba_portico_crea(1, 5, 0, "P");
    struct tramo *t = &p->tramo[0];
    // The same section at both ends, so the cases below differ just in type and flush.
    t->datosTNormal.origen = t->datosTNormal.extremo = s;
    struct caso_t {
        uint16_t tipo;
        double enrase;
        bool macizable;
    };
    // Three types can be made solid with flush 0 and two cannot. The last case repeats vig_TRAMO_2
    // with flush 0.4, which is enough to rule it out.
    for (const caso_t &c : std::vector<caso_t>{{vig_TRAMO_2, 0, true}, {vig_CELOSIA, 0, true},
                                                {vig_PRETENSADA, 0, true}, {vig_TRAMO_0, 0, false},
                                                {vig_TRAMO_3, 0, false}, {vig_TRAMO_2, 0.4, false}}) {
        t->tipoVigaEx = c.tipo;
        t->datosTNormal.origen.ala_izq.enrase_arriba = t->datosTNormal.origen.ala_der.enrase_arriba = c.enrase;
        // The end is copied from the origin after the change, which keeps the section constant
        // along the span.
        t->datosTNormal.extremo = t->datosTNormal.origen;
        EXPECT_EQ(vig_se_puede_macizar_tramo(t), c.macizable) << c.tipo << " " << c.enrase;
    }
    vig_libera_portico(p);
}

}  // namespace

namespace {

TEST_F(Portico, AnchosYExtensionDeLosNudos)
{
    struct portico *p = prueba_portico_crea(4, 5, 0, "P");
    prueba_portico_pilar(p, 0, 2.0, 0.30, "C1");   // born at the beam: one piece above
    struct nudo *n = &p->nudo[0];
    // The -1 marks let the width of 0 for the absent lower piece be told from an output left
    // unwritten.
    double inf = -1, sup = -1, a = 0, b = 0;
    vig_lados_nudo(n, &inf, &sup);
    EXPECT_EQ(inf, 0);
    EXPECT_DOUBLE_EQ(sup, 0.30);
    vig_extension_nudo(n, &a, &b);
    // Centred at 2.0 with width 0.30: 2.0 - 0.15 and 2.0 + 0.15.
    EXPECT_DOUBLE_EQ(a, 1.85);
    EXPECT_DOUBLE_EQ(b, 2.15);
    EXPECT_FALSE(vig_es_pilar_apeado_nudo(n));

    // continuing: 0.40 below, 0.30 above, flush towards the frame's end at 5
    prueba_portico_pilar(p, 1, 5.0, 0.40, "C2");
    n = &p->nudo[1];
    n->datosPilar.posicion = POS_CENDER;
    n->datosPilar.existe_abajo = CIERTO;
    n->datosPilar.numTramos = 2;
    // The helper left one piece, so the array grows to match the new numTramos.
    n->datosPilar.tramo = (struct tramo_pilar *)mem_realloc(n->datosPilar.tramo, 2 * sizeof(struct tramo_pilar));
    // Copied before the upper width is changed, so piece 0 keeps 0.40 and piece 1 gets 0.30.
    n->datosPilar.tramo[1] = n->datosPilar.tramo[0];
    n->datosPilar.tramo[1].sr.anchox = 0.30;
    vig_lados_nudo(n, &inf, &sup);
    EXPECT_DOUBLE_EQ(inf, 0.40);
    EXPECT_DOUBLE_EQ(sup, 0.30);
    vig_extension_nudo(n, &a, &b);
    // The wider piece sets the extension: flush at 5.00, it reaches back to 5.00 - 0.40 = 4.60.
    EXPECT_DOUBLE_EQ(a, 4.60);
    EXPECT_DOUBLE_EQ(b, 5.00);

    // node 1 ends span 2 and starts span 3; node 0 ends no span
    p->tramo[2].indNudoExt = 1;
    p->tramo[3].indNudoOrg = 1;
    p->tramo[0].indNudoOrg = 0;
    uint16_t o = 0, e = 0;
    // o receives the span that starts at the node and e the one that ends there.
    vig_tramos_nudo(p, 1, &o, &e);
    EXPECT_EQ(o, 3);
    EXPECT_EQ(e, 2);
    // Node 0 starts span 0, so 0 is a real answer here; a missing span is given as USHRT_MAX.
    vig_tramos_nudo(p, 0, &o, &e);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(e, USHRT_MAX);

    // nodes differing only in their references are equal
    struct portico *q = prueba_portico_crea(4, 5, 0, "Q");
    prueba_portico_pilar(q, 0, 2.0, 0.30, "OTRO");
    EXPECT_TRUE(vig_son_iguales_nudos(&p->nudo[0], &q->nudo[0]));
    // A change in one piece is enough to make the nodes differ.
    q->nudo[0].datosPilar.tramo[0].sr.anchoy = 0.35;
    EXPECT_FALSE(vig_son_iguales_nudos(&p->nudo[0], &q->nudo[0]));
    vig_libera_portico(q);
    vig_libera_portico(p);
}

TEST_F(Portico, IgualdadDeLosPilaresYDeSusTramos)
{
    // each field of the column data and of its pieces, changed on its own
    struct portico *p = prueba_portico_crea(2, 5, 0, "P");
    struct portico *q = prueba_portico_crea(2, 5, 0, "Q");
    prueba_portico_pilar(p, 0, 2.0, 0.30, "P1");
    prueba_portico_pilar(q, 0, 2.0, 0.30, "P1");
    // Copies the fields but not the pieces: its tramo points at the same array as q's.
    const struct datos_pilar base = q->nudo[0].datosPilar;
    struct datos_pilar *b = &q->nudo[0].datosPilar;
    // iguales is the answer for the whole column; the answer for its piece is worked out in the
    // loop.
    const struct {
        const char *que;
        std::function<void()> cambia;
        bool iguales;
    } casos[] = {
        {"nada", [] {}, true},
        {"dt dentro de la tolerancia", [&] { b->dt += 0.00004; }, true},
        {"dt", [&] { b->dt += 0.001; }, false},
        {"posicion", [&] { b->posicion = b->posicion == POS_CENTRO ? POS_CENIZQ : POS_CENTRO; }, false},
        {"apeado", [&] { b->apeado = !b->apeado; }, false},
        {"existe_arriba", [&] { b->existe_arriba = !b->existe_arriba; }, false},
        {"angulo", [&] { b->angulo = 0.1; }, false},
        {"dz_cambio_seccion", [&] { b->dz_cambio_seccion += 0.2; }, false},
        {"anchox del tramo", [&] { b->tramo[0].sr.anchox += 0.05; }, false},
        {"tipo del tramo", [&] { b->tramo[0].tipoPil = pil_CIRC; }, false},
    };
    for (const auto &c : casos) {
        // Saved on its own before the change, because base holds just a pointer to the piece.
        const struct tramo_pilar pieza = b->tramo[0];
        c.cambia();
        EXPECT_EQ(vig_son_iguales_pilares_nudo(&p->nudo[0].datosPilar, b) == CIERTO, c.iguales) << c.que;
        // The piece differs in the two cases that touch it and stays equal in the others. They are
        // found by their text, so renaming one in the table means renaming it here.
        EXPECT_EQ(vig_son_iguales_tramos_pilar(&p->nudo[0].datosPilar.tramo[0], &b->tramo[0]) == CIERTO,
                  strcmp(c.que, "anchox del tramo") != 0 && strcmp(c.que, "tipo del tramo") != 0)
            << c.que;
        // Puts the column back for the next case: the fields from base, the pointer from t and the
        // contents of the piece from pieza.
        struct tramo_pilar *t = b->tramo;
        *b = base;
        b->tramo = t;
        b->tramo[0] = pieza;
    }
    // two round pieces compare their diameters
    struct tramo_pilar r1 = {}, r2 = {};
    // For round pieces the size compared is sc.diam, not the sr widths of the rectangular ones.
    r1.tipoPil = r2.tipoPil = pil_CIRC;
    r1.sc.diam = 0.4;
    r2.sc.diam = 0.4;
    EXPECT_TRUE(vig_son_iguales_tramos_pilar(&r1, &r2));
    r2.sc.diam = 0.45;
    EXPECT_FALSE(vig_son_iguales_tramos_pilar(&r1, &r2));
    vig_libera_portico(q);
    vig_libera_portico(p);
}

TEST_F(Portico, TextosDeErroresDelPortico)
{
    // Kept to be put back at the end, since the language is a global that later tests would see.
    const int32_t idioma = Internacional.idioma;
    Internacional.idioma = 1;   // the catalogs' language
    struct portico *p = ejemplo("P");
    array_t *textos = arr_Crear(0, elem_CADENA, 0);
    // No bar or stirrup is marked yet, so the answer is false and the list stays empty, without
    // even a heading.
    EXPECT_FALSE(vig_errores_portico(p, 3, 8, textos));
    EXPECT_EQ(arr_GetNumElementos(textos), 0u);
    static_cast<struct barra *>(arr_GetPuntero(p->barras, 0))->sin_ajuste = CIERTO;   // spans 1 to 3
    static_cast<struct barra *>(arr_GetPuntero(p->barras, 1))->sin_ajuste = CIERTO;   // over the support
    static_cast<struct estribo *>(arr_GetPuntero(p->estribos, 0))->sin_solucion = CIERTO;
    EXPECT_TRUE(vig_errores_portico(p, 3, 8, textos));
    // A heading, two bars, one stirrup set and a closing empty line.
    ASSERT_EQ(arr_GetNumElementos(textos), 5u);
    const std::string cab = arr_GetCADENA(textos, 0);
    // The arguments 3 and 8 are the group and the frame, and they appear in the text as passed.
    EXPECT_NE(cab.find("8 del grupo 3"), std::string::npos) << cab;
    EXPECT_NE(std::string(arr_GetCADENA(textos, 1)).find("tramos 1 a 3"), std::string::npos)
        << arr_GetCADENA(textos, 1);
    // Bar 1 goes from 3.0 to 5.0 and so crosses the support at 4: spans 0 and 1, written counting
    // from 1.
    EXPECT_NE(std::string(arr_GetCADENA(textos, 2)).find("tramos 1 a 2"), std::string::npos)
        << arr_GetCADENA(textos, 2);
    // The stirrup set is in span index 1, written as 2.
    EXPECT_NE(std::string(arr_GetCADENA(textos, 3)).find("tramo 2"), std::string::npos) << arr_GetCADENA(textos, 3);
    EXPECT_STREQ(arr_GetCADENA(textos, 4), "");
    arr_Destruir(textos);
    vig_libera_portico(p);
    Internacional.idioma = idioma;
}

TEST_F(Portico, DiametrosDeLasSeriesDeVigas)
{
    // job series 0 (2 diameters) and 1 (8 diameters); beam series 1 of the
    // foundation beams gives its stirrups steel 3 of diameter series 1
    char nombres[8][8];
    diametro_t d0[2] = {}, d1[8] = {};
    for (int i = 0; i < 8; i++) {
        // Gives D6, D8 and so on up to 6 + 2 * 7 = D20.
        snprintf(nombres[i], sizeof nombres[i], "D%d", 6 + 2 * i);
        d1[i].nombre = nombres[i];
    }
    d0[0].nombre = nombres[0];
    d0[1].nombre = nombres[1];
    // The counts must match the arrays, since they are the limits for the lookups below.
    serie_diametros_t series[2] = {{2, d0}, {8, d1}};
    serie_vigas_t normales[1] = {}, cim[2] = {};
    cim[1].acero_estr_vigas.indice = 3;
    cim[1].acero_estr_vigas.serie = 1;
    // The job has two diameter series, so 5 is out of range; it is used for one of the reports
    // below.
    cim[1].acero_pos_vigas.serie = 5;   // no such series
    obra_t o = {};
    o.datosRes.numSeries = 2;
    o.datosRes.serie = series;
    o.datosRes.VigasNormales = {1, normales};
    o.datosRes.VigasCimentacion = {2, cim};
    // The beam series and the foundation flag choose the entry of cim, and the bar type chooses
    // the steel within it.
    EXPECT_EQ(vig_acero_serie(&o, 1, CIERTO, BARRA_ESTR), 3);
    EXPECT_EQ(vig_serie_diametros(&o, 1, CIERTO, 0, BARRA_ESTR), 1);
    EXPECT_EQ(vig_serie_diametros(&o, 0, FALSO, 0, BARRA_NEG), 0);
    // Index 7 is the last of series 1.
    EXPECT_STREQ(vig_nombre_diametro(&o, 1, CIERTO, BARRA_ESTR, 0, 7), "D20");
    uint16_t n = 0;
    char **l = nullptr;
    vig_nombres_diametros(&o, 1, CIERTO, 0, BARRA_ESTR, &n, &l);
    ASSERT_EQ(n, 8);
    // the copies are the caller's: freed one by one, the series keeps its names
    for (uint16_t i = 0; i < n; i++) {
        // A different address with the same text shows that the name was copied.
        EXPECT_NE(l[i], nombres[i]);
        EXPECT_STREQ(l[i], nombres[i]);
        cad_libera(l[i]);
    }
    // The array is a separate allocation from the names in it, so it is freed after them.
    mem_free(l);
    EXPECT_STREQ(d1[7].nombre, "D20");
    // out of range: no answer, one report each
    const auto cajas = prueba_informes([&] {
        EXPECT_EQ(vig_acero_serie(&o, 1, FALSO, BARRA_POS), USHRT_MAX);
        EXPECT_EQ(vig_serie_diametros(&o, 1, CIERTO, 0, BARRA_POS), USHRT_MAX);
        EXPECT_EQ(vig_acero_serie(&o, 0, FALSO, 9), USHRT_MAX);
        EXPECT_EQ(vig_nombre_diametro(&o, 1, CIERTO, BARRA_ESTR, 0, 8), nullptr);
    });
    EXPECT_EQ(cajas.size(), 4u);
    // without a job, the steel's own series of the materials record
    const datmater_t antes = DatMater;
    acero_t aceros[2] = {};
    aceros[1].serie = 1;
    // The count goes with the array below, so that steel 1 is in range.
    DatMater.numAceros = 2;
    DatMater.acero = aceros;
    DatMater.serie = series;
    // With no job the steel argument decides: aceros[1] names series 1.
    EXPECT_EQ(vig_serie_diametros(NULL, 0, CIERTO, 1, BARRA_VIGAS_CIM), 1);
    // Index 2 of series 1 is 6 + 2 * 2 = 10.
    EXPECT_STREQ(vig_nombre_diametro(NULL, 0, CIERTO, BARRA_VIGAS_CIM, 1, 2), "D10");
    // The global points at arrays local to this test, so it must be restored before they go out of
    // scope.
    DatMater = antes;
}

}  // namespace
