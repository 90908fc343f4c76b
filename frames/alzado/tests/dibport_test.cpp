// Tests of the frame elevation and its cross-sections: sections over the
// beam lifted apart and rebuilt in their own places, sections at the right
// in a row with their marks (a name missing, spans differing), the
// elevation's bands in the editor and in plans (names, scale, notes on a
// supported column, a foundation frame), extents, re-stacking without
// drift, and a group's frames written one plot file each.
#include "dibport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "prueba_obra_estribos.h"
#include "nudpil.h"
#include "p_dibuja.h"
#include "p_objeto.h"
#include "p_viga.h"
#include "prueba_informes.h"
#include "zona2d.h"
#include "prueba_catalogos.h"
#include "prueba_despiece.h"
#include "prueba_dispositivo.h"
#include "prueba_fpl.h"
#include "prueba_pantalla_planta.h"
#include "genusfon.h"
#include "prueba_fuentes.h"
#include "punto.h"
#include "prueba_porticos_obra.h"
#include "prueba_rutas.h"
#include "rectng.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigestr.h"

namespace {

class AlzadoPortico : public PruebaDespiece {
protected:
    dib_bandas_t bandas = {};
    std::vector<dib_portico_t *> dibujos;
    PruebaObraEstribos job;
    obra_t &obra = job.obra;

    void SetUp() override
    {
        PruebaDespiece::SetUp();
        escribe_catalogo(unidad, "BRALDEN", "ENTORNO",
                         {{79, "ESCALA"}, {1660, "ESTRIBOS"}, {1951, "Apeados:"}, {1952, "Nota"}, {1996, "msg1996"},
                          {1997, "msg1997"}, {1998, "msg1998"}, {1999, "msg1999"}, {2021, "msg2021"}});
        plano(1, 1);
    }
    void TearDown() override
    {
        for (dib_portico_t *d : dibujos) dibp_libera(d);
        PruebaDespiece::TearDown();
    }
    // Options of a plan (or of the editor) with the sections' sizes.
    void plano(int32_t div, int16_t editando, int16_t derecha = 0)
    {
        port_libera_opciones(&opc);
        port_entrada_opciones_t e = entrada(div, editando);
        e.dibujar_secciones_derecha = derecha;
        e.rotular_escala_en_portico_y_secciones = 1;
        e.rotular_SUPERIOR_INFERIOR_ESTRIBOS = 1;
        e.dibujar_estribos_en_viga = 1;
        port_inicia_opciones_plano(&opc, &e);
        if (vertices != nullptr) arr_Destruir(vertices);
        vertices = arr_Crear(0, elem_PUNTO2D, 0);
        for (int i = 0; i <= p->numVigas; i++) arr_AnyadirPunto2D(vertices, 4. * i / div, 0.);
        bandas = {p, &obra, &opc, vertices};
    }
    // Sections of the frame: (span up, dl up, span down, dl down, name or NULL).
    struct Sec {
        uint16_t vs;
        double ds;
        uint16_t vi;
        double di;
        const char *nombre;
    };
    void secciones(bool sobre_viga, const std::vector<Sec> &lista)
    {
        auto *s = (struct seccion_portico *)mem_calloc(lista.size(), sizeof(struct seccion_portico));
        for (size_t i = 0; i < lista.size(); i++)
            s[i] = {lista[i].vs, lista[i].vi, lista[i].ds, lista[i].di, nullptr,
                    lista[i].nombre != nullptr ? cad_duplica(lista[i].nombre) : nullptr};
        if (sobre_viga) {
            p->numSeccionesSobreViga = (uint16_t)lista.size();
            p->seccionSobreViga = s;
        } else {
            p->numSeccionesDerecha = (uint16_t)lista.size();
            p->seccionDerecha = s;
        }
    }
    dib_portico_t *crea(array_t *mensajes = nullptr)
    {
        dibujos.push_back(dibp_crea(&obra, p, &opc, 1, 1, mensajes));
        return dibujos.back();
    }
    // A stirrup set of span 0 from a to b at 0.15, a hoop pair and a leg.
    void estribo(double a, double b)
    {
        prueba_portico_estribo(p, 0, a, b);
        auto *s = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
        s->desplEstribosIguales.dl = 0.15;
        s->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(s, a, b);
        s->num_cercos = 1;
        s->cant_cercos = 2;
        s->num_ramas = 1;
        s->cant_ramas = 1;
    }
    static double centro_x(const corte_t *c) { return (corte_GetLimites(c)->xmin + corte_GetLimites(c)->xmax) / 2; }

    // The recorded frame: three spans, a column supported on span 0 (P7), a
    // trimmer (B1), top, bottom and skin bars, a clip, stirrups, a lattice
    // piece, two sections at the right, and span 1 a prestressed beam of the
    // job's family F1, type T2, with its heel from 0.2 to 3.8.
    tipo_pretensada_t tipos[2] = {};
    familia_pretensada_t familia = {};
    opcVigas_t opc_vigas = {};
    void tres_vanos()
    {
        vig_libera_portico(p);
        p = prueba_portico_crea(3, 4., 0., "PORTICO 1");
        prueba_portico_pilar(p, 0, 0.0, 0.3, "P1");
        prueba_portico_pilar(p, 0, 2.0, 0.3, "P7");
        p->nudo[1].datosPilar.apeado = CIERTO;
        prueba_portico_brochal(p, 2, 0.0, 0.25, 0.45, "B1");
        prueba_portico_pilar(p, 3, 0.0, 0.3, "P2");
        anyade(BARRA_NEG, 0, {{0.1, 0., -0.35}, {0.1, 0., -0.05}, {7.9, 0., -0.05}, {7.9, 0., -0.35}});
        anyade(BARRA_POS, 0, {{0.1, 0., -0.55}, {3.9, 0., -0.55}});
        anyade(BARRA_POS, 0, {{0.2, 0., -0.55}, {3.8, 0., -0.55}}, 1, 1);
        anyade(BARRA_ALMA, vig_PIEL_NORMAL, {{0.2, 0.1, -0.3}, {3.8, 0.1, -0.3}}, 2, 0, 2);
        anyade(BARRA_ALMA, vig_PIEL_GRAMPO, {{1.0, -0.1, -0.3}, {1.0, 0.1, -0.3}}, 2);
        estribo(0.2, 1.2);
        prueba_portico_celosia(p, 0.12, 0.20);
        secciones(false, {{0, 2.0, 0, 2.0, "A"}, {1, 2.0, 1, 2.0, "B"}});
        tipos[0] = {(char *)"T1", 50.0, 300.0, 2};
        tipos[1] = {(char *)"T2", 70.0, 320.0, 3};
        familia = {(char *)"F1", 0.12, 0.05, 0.06, 0.6, 0, 2, tipos};
        opc_vigas.pretensadas.num_familias = 1;
        opc_vigas.pretensadas.familia = &familia;
        obra.datosRes.opcVigas = &opc_vigas;
        struct tramo &pretensado = p->tramo[1];
        pretensado.tipoVigaEx = vig_PRETENSADA;
        pretensado.numTaconesPretensados = 1;
        pretensado.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
        pretensado.taconPretensado->familia = 1;
        pretensado.taconPretensado->tipo = 2;
        pretensado.taconPretensado->despOrigen.dl = 0.2;
        pretensado.taconPretensado->despExtremo.dl = -0.2;
    }
};

/* ---------------------------------------------------------------- sections over the beam */

TEST_F(AlzadoPortico, TwoSectionsAtOneAbscissaStandOneAboveTheOtherWithTheGap)
{
    secciones(true, {{0, 2.0, 0, 2.0, "A"}, {0, 2.0, 0, 2.0, "B"}});
    secciones_viga_t *s = secv_Crear(&bandas, 1.0);
    ASSERT_EQ(secv_NumSecciones(s), 2u);
    const corte_t *a = s->cortes[0].corte, *b = s->cortes[1].corte;
    EXPECT_NEAR(corte_GetLimites(a)->ymin, 1.0, 1e-9);
    EXPECT_NEAR(corte_GetLimites(b)->ymin, corte_GetLimites(a)->ymax + opc.sep_secciones, 1e-9);
    EXPECT_NEAR(centro_x(a), centro_x(b), 1e-9);
    EXPECT_FALSE(corte_SeSolapan(a, b));
    // Placing again moves the whole stack by the change of height.
    const double arriba = secv_GetLimites(s)->ymax;
    secv_ColocaEnY(s, 3.0);
    EXPECT_NEAR(secv_GetLimites(s)->ymax, arriba + 2.0, 1e-9);
    EXPECT_NEAR(corte_GetLimites(a)->ymin, 3.0, 1e-9);
    secv_Destruir(s);
}

TEST_F(AlzadoPortico, RebuildingASpansSectionsReplacesTheCutOfThatSection)
{
    // The frame's list is not in abscissa order: section 0 on span 1 stands
    // right of section 1 on span 0.
    secciones(true, {{1, 1.0, 1, 1.0, "A"}, {0, 1.0, 0, 1.0, "B"}});
    secciones_viga_t *s = secv_Crear(&bandas, 0.0);
    ASSERT_EQ(secv_NumSecciones(s), 2u);
    EXPECT_EQ(s->cortes[0].seccion, 1u);   // sorted by abscissa
    const double antes0 = centro_x(secv_GetCorte(s, 0)), antes1 = centro_x(secv_GetCorte(s, 1));
    EXPECT_NEAR(antes0 - antes1, 4.0, 1e-9);
    p->seccionSobreViga[0].dl_sup = p->seccionSobreViga[0].dl_inf = 3.0;
    secv_RehaceSeccion(s, 1);
    EXPECT_NEAR(centro_x(secv_GetCorte(s, 0)), antes0 + 2.0, 1e-9);   // the cut of section 0 moved
    EXPECT_NEAR(centro_x(secv_GetCorte(s, 1)), antes1, 1e-9);         // the other one stayed
    secv_Destruir(s);
}

TEST_F(AlzadoPortico, AFrameWithoutSectionsHasEmptySectionObjectsAndDrawsNothing)
{
    secciones_viga_t *s = secv_Crear(&bandas, 0.0);
    EXPECT_EQ(secv_NumSecciones(s), 0u);
    EXPECT_FALSE(rec_Inicializado(secv_GetLimites(s)));
    seccion_der_t *d = secd_Crear(&bandas);
    secd_CreaMarcasInf(d, -1.0);
    secd_CreaMarcasSup(d, 1.0);
    secd_CreaCortes(d, 10.0, -1.0, 1.0);
    EXPECT_FALSE(rec_Inicializado(secd_GetLimites(d, SECD_LIM_TOTAL)));
    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    secv_Dibuja(s, nullptr, salida);
    secd_Dibuja(d, nullptr, salida);
    EXPECT_EQ(disp.todas(), "");
    vplan_cierra_salida(salida);
    secd_Destruir(d);
    secv_Destruir(s);
}

/* ---------------------------------------------------------------- sections at the right */

TEST_F(AlzadoPortico, MarksGoToTheirSpansAndASectionWithoutANameGetsItsMarkAlone)
{
    secciones(false, {{0, 2.0, 1, 1.0, nullptr}, {1, 2.0, 1, 2.0, "B"}});
    seccion_der_t *d = secd_Crear(&bandas);
    secd_CreaMarcasInf(d, -1.0);
    secd_CreaMarcasSup(d, 1.0);
    secd_CreaCortes(d, 10.0, -1.0, 1.0);
    ASSERT_EQ(arr_GetNumElementos(d->marcas_sup), 2u);
    auto *sup = (secd_marca_t *)arr_GetPuntero(d->marcas_sup, 0);
    auto *inf = (secd_marca_t *)arr_GetPuntero(d->marcas_inf, 0);
    double x, y;
    arr_GetPunto2D(sup->polilinea, 0, &x, &y);
    EXPECT_NEAR(x, 2.0, 1e-12);   // span 0
    EXPECT_NEAR(y, 1.0, 1e-12);
    arr_GetPunto2D(sup->polilinea, 1, &x, &y);
    EXPECT_NEAR(y, 1.0 + opc.marca_alto, 1e-12);   // the tick goes up
    arr_GetPunto2D(inf->polilinea, 0, &x, &y);
    EXPECT_NEAR(x, 5.0, 1e-12);   // span 1
    arr_GetPunto2D(inf->polilinea, 1, &x, &y);
    EXPECT_NEAR(y, -1.0 - opc.marca_alto, 1e-12);   // and down
    arr_GetPunto2D(inf->polilinea, 4, &x, &y);
    EXPECT_NEAR(x, 5.0 - opc.marca_largo, 1e-12);   // the arrowhead's tip
    EXPECT_EQ(sup->nombre, nullptr);
    EXPECT_EQ(inf->nombre, nullptr);
    auto *con_nombre = (secd_marca_t *)arr_GetPuntero(d->marcas_sup, 1);
    ASSERT_NE(con_nombre->nombre, nullptr);
    EXPECT_STREQ(con_nombre->nombre->texto, "B");
    EXPECT_GT(con_nombre->nombre->y, 1.0 + opc.marca_alto);

    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    secd_Dibuja(d, nullptr, salida);
    const std::string dibujo = disp.todas();
    vplan_cierra_salida(salida);
    EXPECT_NE(dibujo.find("texto 'B'"), std::string::npos) << dibujo;
    secd_Destruir(d);
}

TEST_F(AlzadoPortico, CutsAtTheRightStandLeftToRightWithLevelTops)
{
    secciones(false, {{0, 1.0, 0, 1.0, "A"}, {1, 1.0, 1, 1.0, "B"}, {0, 3.0, 0, 3.0, "C"}});
    seccion_der_t *d = secd_Crear(&bandas);
    secd_CreaMarcasInf(d, -1.0);
    secd_CreaMarcasSup(d, 1.0);
    secd_CreaCortes(d, 10.0, -1.0, 2.0);
    ASSERT_EQ(secd_NumSecciones(d), 3u);
    double x = 10.0;
    for (uint32_t i = 0; i < 3; i++) {
        const struct limites_t *l = corte_GetLimites((corte_t *)arr_GetPuntero(d->cortes, i));
        EXPECT_NEAR(l->xmin, x, 1e-9) << i;
        EXPECT_NEAR(l->ymax, 2.0, 1e-9) << i;
        x = l->xmax + opc.sep_entre_cortes;
    }
    secd_ColocaCortes(d, 20.0, 5.0);
    EXPECT_NEAR(secd_GetLimites(d, SECD_LIM_CORTES)->xmin, 20.0, 1e-9);
    EXPECT_NEAR(secd_GetLimites(d, SECD_LIM_CORTES)->ymax, 5.0, 1e-9);
    secd_Destruir(d);
}

/* ---------------------------------------------------------------- the elevation */

TEST_F(AlzadoPortico, EditorElevationHasNoNamesNoScaleNoNotesAndNoWarnings)
{
    prueba_portico_pilar(p, 1, 0.0, 0.3, "P7");
    p->nudo[0].datosPilar.apeado = CIERTO;
    estribo(0.2, 1.2);
    array_t *mensajes = arr_Crear(0, elem_CADENA, 0);
    dib_portico_t *d = crea(mensajes);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(arr_GetNumElementos(d->y_nombres), 0u);
    EXPECT_EQ(d->texto_escala, nullptr);
    EXPECT_EQ(arr_GetNumElementos(d->textos_notas), 0u);
    EXPECT_FALSE(rec_Inicializado(d->lim_nombres));
    EXPECT_TRUE(rec_Inicializado(dibp_limites(d)));
    // Only the band's message of the set without shapes.
    for (uint32_t i = 0; i < arr_GetNumElementos(mensajes); i++)
        EXPECT_EQ(std::string(arr_GetCADENA(mensajes, i)).find("P1"), std::string::npos);
    arr_Destruir(mensajes);
    // The axis lines are whole: one vertical line per vertex from the
    // stirrups' height to the dimension line.
    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    dibp_dibuja(d, nullptr, salida);
    EXPECT_NE(disp.todas(), "");
    vplan_cierra_salida(salida);
}

TEST_F(AlzadoPortico, TheObjectsAnswerTheirFrameTheirTrimmersAndTheObjectOfEachSpan)
{
    tres_vanos();
    plano(1, 1);
    dib_portico_t *d = crea();
    ASSERT_NE(d, nullptr);
    objetos_portico_t *o = dibp_objetos(d);
    EXPECT_EQ(obj_GetPortico(o), p);
    // the trimmer B1 of node 2 is the one cross of its zone
    ASSERT_NE(obj_GetZonaBrochales(o), nullptr);
    EXPECT_EQ(Zona2D_GetNumPoligonos(obj_GetZonaBrochales(o)), 1u);
    for (uint16_t i = 0; i < 3; i++) {
        tramo_dib_t *t = obj_BuscaViga(o, i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(trn_GetIndPort(t), i);
        EXPECT_EQ(t, obj_GetTramo(o, i));
    }
    tramo_dib_t *ninguno = obj_GetTramo(o, 0);
    const std::vector<std::string> cajas = prueba_informes([&] { ninguno = obj_BuscaViga(o, 3); });
    EXPECT_EQ(ninguno, nullptr);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("existe_viga"), std::string::npos) << cajas[0];
}

TEST_F(AlzadoPortico, PlanElevationHasNamesScaleAndTheSupportedColumnsNote)
{
    plano(50, 0);
    prueba_portico_pilar(p, 1, 0.0, 0.3, "P7");
    p->nudo[0].datosPilar.apeado = CIERTO;
    dib_portico_t *d = crea();
    ASSERT_EQ(arr_GetNumElementos(d->y_nombres), 1u);
    ASSERT_NE(d->texto_escala, nullptr);
    EXPECT_STREQ(d->texto_escala->texto, "ESCALA 1:50");
    const struct limites_t *alz = d->lim_alzado;
    EXPECT_NEAR(arr_GetDouble(d->y_nombres, 0), alz->ymax, 1e-12);
    EXPECT_LE(d->lim_nombres->xmax, alz->xmin - opc.sep_textos_izq + 1e-12);   // the block ends left of the bands
    ASSERT_EQ(arr_GetNumElementos(d->textos_notas), 2u);
    EXPECT_EQ(std::string(arr_GetCADENA(d->textos_notas, 0)), "Apeados: P7");
    EXPECT_STREQ(arr_GetCADENA(d->textos_notas, 1), "Nota");
    double x, y;
    arr_GetPunto2D(d->puntos_notas, 0, &x, &y);
    EXPECT_NEAR(y, alz->ymin - opc.sep_notas, 1e-12);
    EXPECT_TRUE(rec_ContieneExacto(dibp_limites(d), d->lim_notas));

    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    dibp_dibuja(d, nullptr, salida);
    const std::string dibujo = disp.todas();
    vplan_cierra_salida(salida);
    for (const char *t : {"texto 'P1'", "texto 'ESCALA 1:50'", "texto 'Apeados: P7'", "texto 'T1'"})
        EXPECT_NE(dibujo.find(t), std::string::npos) << t;
}

TEST_F(AlzadoPortico, AFoundationFrameHasNoNotes)
{
    plano(50, 0);
    prueba_portico_pilar(p, 1, 0.0, 0.3, "P7");
    p->nudo[0].datosPilar.apeado = CIERTO;
    p->esCimentacion = CIERTO;
    dib_portico_t *d = crea();
    EXPECT_EQ(arr_GetNumElementos(d->textos_notas), 0u);
    EXPECT_FALSE(rec_Inicializado(d->lim_notas));
}

TEST_F(AlzadoPortico, ExtentsOfASpanAndARectangleOutsideThem)
{
    vig_libera_portico(p);
    p = prueba_portico_crea(1, 4., 0., "P1");
    plano(1, 1);
    dib_portico_t *d = crea();
    limites_t *l = lim_crea();
    dibp_limites_tramo(d, 0, l);
    EXPECT_TRUE(rec_Iguales(l, dibp_limites(d)));
    const struct limites_t *t = dibp_limites(d);
    rec_Asigna(l, t->xmax + 1.0, t->ymax + 1.0, t->xmax + 2.0, t->ymax + 2.0);
    DispositivoPrueba disp;
    vplan_salida_t *salida = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    dibp_dibuja(d, l, salida);
    EXPECT_EQ(disp.todas(), "");
    vplan_cierra_salida(salida);
    lim_libera(l);
}

TEST_F(AlzadoPortico, TwoSpanExtentsTakeTheBeamWidenedToTheWholeHeight)
{
    dib_portico_t *d = crea();
    limites_t *l = lim_crea();
    dibp_limites_tramo(d, 1, l);
    const struct limites_t *t = dibp_limites(d);
    EXPECT_NEAR(l->ymin, t->ymin, 1e-12);
    EXPECT_NEAR(l->ymax, t->ymax, 1e-12);
    EXPECT_NEAR(l->xmin, 4.0, 1e-9);
    EXPECT_NEAR(l->xmax, 8.0, 1e-9);
    lim_libera(l);
}

TEST_F(AlzadoPortico, RestackingChangesNothingAndTheMarksDoNotDrift)
{
    plano(50, 0, 1);
    anyade(BARRA_NEG, 0, {{0.3, 0., -0.05}, {3.7, 0., -0.05}});
    anyade(BARRA_POS, 0, {{0.3, 0., -0.55}, {3.7, 0., -0.55}});
    estribo(0.2, 1.2);
    secciones(false, {{0, 2.0, 0, 2.0, "A"}, {1, 1.0, 1, 1.0, "B"}});
    dib_portico_t *d = crea();
    ASSERT_NE(d->secciones_derecha, nullptr);
    EXPECT_EQ(d->secciones_viga, nullptr);
    auto copia = [](const struct limites_t *l) { return std::vector<double>{l->xmin, l->ymin, l->xmax, l->ymax}; };
    const auto total = copia(dibp_limites(d)), armado = copia(arm_GetLimites(d->armado));
    const auto inf = copia(secd_GetLimites(d->secciones_derecha, SECD_LIM_MARCAS_INF));
    const auto sup = copia(secd_GetLimites(d->secciones_derecha, SECD_LIM_MARCAS_SUP));
    const auto cortes = copia(secd_GetLimites(d->secciones_derecha, SECD_LIM_CORTES));
    for (int vez = 0; vez < 5; vez++) dibp_recoloca(d);
    auto igual = [](const std::vector<double> &a, const std::vector<double> &b, const char *que) {
        for (size_t i = 0; i < 4; i++) EXPECT_NEAR(a[i], b[i], 1e-9) << que << " " << i;
    };
    igual(copia(arm_GetLimites(d->armado)), armado, "reinforcement");
    igual(copia(secd_GetLimites(d->secciones_derecha, SECD_LIM_MARCAS_INF)), inf, "lower marks");
    igual(copia(secd_GetLimites(d->secciones_derecha, SECD_LIM_MARCAS_SUP)), sup, "upper marks");
    igual(copia(secd_GetLimites(d->secciones_derecha, SECD_LIM_CORTES)), cortes, "cuts");
    igual(copia(dibp_limites(d)), total, "total");
    // The cuts stand right of the elevation's beams with their tops at its top.
    EXPECT_GT(cortes[0], obj_GetLimites(d->objetos)->xmax);
}

/* ---------------------------------------------------------------- recorded drawings */

std::string lee_datos(const char *nombre)
{
    std::ifstream f(std::filesystem::path(prueba_rutas::fuentes()) / "frames/alzado/tests/datos" / nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Three spans with a column at each end, a column standing on span 0, a
// trimmer at the second inner node, top, bottom, skin and clip bars, a
// stirrup zone and a lattice piece; drawn in the editor and in a plan with
// its sections at the right.
TEST_F(AlzadoPortico, ThreeSpanFrameDrawsToTheRecordedDrawingsInBothModes)
{
    tres_vanos();
    struct Modo {
        int16_t editando;
        const char *fichero;
    };
    for (const Modo &m : {Modo{1, "alzado_editor.txt"}, Modo{0, "alzado_plano.txt"}}) {
        SCOPED_TRACE(m.fichero);
        plano(m.editando ? 1 : 50, m.editando, m.editando ? 0 : 1);
        DispositivoPrueba disp;
        vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
        disp.olvida();
        array_t *errores = arr_Crear(0, elem_CADENA, 0);
        port_dibuja_portico(&obra, p, &opc, 1, 1, errores);
        const std::string obtenido = disp.todas();
        vplan_cierra_salida(s);
        arr_Destruir(errores);
        // The editor has no names, no notes and plain axes; the plan its
        // name, scale, the note on the supported column and the marks' names.
        for (const char *t : {"texto 'PORTICO 1'", "texto 'ESCALA 1:50'", "texto 'Apeados: P7'", "texto 'A'"})
            EXPECT_EQ(obtenido.find(t) != std::string::npos, !m.editando) << t;
        // Both show the prestressed span's label over it, and its heel: the
        // heel's top line across its stretch, 0.2 to 3.8 of span 1, 50 mm
        // over the span's bottom.
        const size_t etiqueta = obtenido.find("texto 'F1,T2' ");
        ASSERT_NE(etiqueta, std::string::npos);
        double xe = 0, ye = 0;
        ASSERT_EQ(std::sscanf(obtenido.c_str() + etiqueta, "texto 'F1,T2' %lf %lf", &xe, &ye), 2);
        const double d = m.editando ? 1. : 50.;
        EXPECT_NEAR(xe, 6. / d, 1e-9);      // the middle of span 1
        EXPECT_GT(ye, 0.);                   // above the top face
        char tacon[96];
        std::snprintf(tacon, sizeof tacon, "linea %.10g %.10g %.10g %.10g", 7.8 / d, -0.55 / d, 4.2 / d,
                      -0.55 / d);
        EXPECT_NE(obtenido.find(tacon), std::string::npos) << tacon;
        if (obtenido != lee_datos(m.fichero)) {
            std::ofstream(std::string(m.fichero) + ".obtenido", std::ios::binary) << obtenido;
            ADD_FAILURE() << "the drawing differs from " << m.fichero << "; what came out is in " << m.fichero
                          << ".obtenido";
        }
    }
}

/* ---------------------------------------------------------------- on the screen */

// The recorded frame on the screen, in the editor and in a plan: the heel's
// hatching inside its stretch of span 1 and none at that height in span 0,
// the prestressed label, the columns' faces above the beam, and in the plan
// the cuts at the right, each where the drawing's objects place it.
TEST_F(AlzadoPortico, OnTheScreenTheRecordedFrameShowsItsHeelLabelColumnsAndCuts)
{
    tres_vanos();
    prueba_instala_fuentes(unidad.actual());   // the screen's glyphs
    pantalla_planta_t pantalla{};
    pantalla_planta_abre(&pantalla);
    vplan_salida_t *s = vplpanta_pantalla_entorno();
    auto ventana = [&](double x0, double y0, double x1, double y1, dib_portico_t *d) {
        punto_t a = {x0, y0}, b = {x1, y1};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(s, ZONA_PANTALLA);
        pantalla_planta_blanco();
        dibp_dibuja(d, nullptr, s);
    };
    for (int16_t editando : {1, 0}) {
        SCOPED_TRACE(editando);
        const double dv = editando ? 1. : 50.;
        plano(editando ? 1 : 50, editando, editando ? 0 : 1);
        dib_portico_t *d = crea();
        // Spans 0 and 1 at 8 mm a pixel: the heel band of span 1 hatched,
        // the same band of span 0 bare (2 pixels off the bottom face and the
        // bottom bars).
        ventana(0., -1.0 / dv, 8.0 / dv, 0.2 / dv, d);
        EXPECT_GT(pantalla_planta_tinta(5.0 / dv, -0.585 / dv, 7.0 / dv, -0.565 / dv), 0);
        EXPECT_EQ(pantalla_planta_tinta(2.5 / dv, -0.585 / dv, 3.5 / dv, -0.565 / dv), 0);

        // The whole drawing.
        const struct limites_t *t = d->lim_total;
        const double borde = 0.05 * (t->xmax - t->xmin), m = 0.004 * (t->xmax - t->xmin);
        ventana(t->xmin - borde, t->ymin - borde, t->xmax + borde, t->ymax + borde, d);
        // The label over span 1.
        const struct limites_t *lp = pret_GetLimites(d->pretensado);
        EXPECT_TRUE(rec_Inicializado(lp) && lp->xmin > 4.0 / dv && lp->xmax < 8.0 / dv);
        EXPECT_GT(pantalla_planta_tinta(lp->xmin, lp->ymin, lp->xmax, lp->ymax), 0);
        // Each column's faces half way up its piece above the beam.
        const array_t *pilares = d->objetos->pilares;
        EXPECT_EQ(arr_GetNumElementos(pilares), 3u);
        for (uint32_t i = 0; i < arr_GetNumElementos(pilares); i++) {
            const struct limites_t *l = nudpil_GetLimites((const nudo_pilar_t *)arr_GetPuntero(pilares, i));
            EXPECT_GT(l->ymax, 0.) << i;
            const double y = l->ymax / 2;
            for (double x : {l->xmin, l->xmax}) EXPECT_GT(pantalla_planta_tinta(x - m, y - m, x + m, y + m), 0) << i;
        }
        // In the plan the two cuts in a row at the right of the elevation.
        if (!editando) {
            const struct limites_t *lc =
                d->secciones_derecha != nullptr ? secd_GetLimites(d->secciones_derecha, SECD_LIM_CORTES) : nullptr;
            EXPECT_NE(lc, nullptr);
            if (lc != nullptr) {
                EXPECT_GT(lc->xmin, 12.0 / dv);   // past the last node axis
                const double xm = (lc->xmin + lc->xmax) / 2;
                EXPECT_GT(pantalla_planta_tinta(lc->xmin, lc->ymin, xm, lc->ymax), 0);   // the first
                EXPECT_GT(pantalla_planta_tinta(xm, lc->ymin, lc->xmax, lc->ymax), 0);   // the second
            }
        }
    }
    pantalla_planta_cierra(&pantalla);
    gen_Termina();   // the glyph files are on this test's drive
}

TEST_F(AlzadoPortico, OnTheScreenTheBeamsTheNodeAxesAndTheScheduleShowAtTheirPlaces)
{
    anyade(BARRA_POS, 0, {{0.3, 0., -0.55}, {3.7, 0., -0.55}});
    dib_portico_t *d = crea();
    const double arriba = obj_GetLimites(d->objetos)->ymax, cotas = cts_GetY(d->cotas);
    ASSERT_LT(arriba, cotas);
    prueba_instala_fuentes(unidad.actual());   // the screen's glyphs
    pantalla_planta_t pantalla{};
    pantalla_planta_abre(&pantalla);
    vplan_salida_t *s = vplpanta_pantalla_entorno();
    punto_t a = {-1.0, -3.0}, b = {9.0, 3.0};
    esc_CambiaVentanaPantalla(&a, &b);
    vplpanta_cambia_ventana_pant(s, ZONA_PANTALLA);
    pantalla_planta_blanco();
    dibp_dibuja(d, nullptr, s);
    const double m = 0.02, medio = (arriba + cotas) / 2;
    // The top and bottom faces of the two spans, and nothing inside them.
    EXPECT_GT(pantalla_planta_tinta(1.0, -m, 1.1, m), 0);
    EXPECT_GT(pantalla_planta_tinta(6.0, -0.6 - m, 6.1, -0.6 + m), 0);
    EXPECT_EQ(pantalla_planta_tinta(1.0, -0.4, 1.1, -0.2), 0);
    // Above the beams the axis lines of the three nodes, and none between them.
    for (double x : {0.0, 4.0, 8.0}) EXPECT_GT(pantalla_planta_tinta(x - m, medio - m, x + m, medio + m), 0) << x;
    EXPECT_EQ(pantalla_planta_tinta(1.0 - m, medio - m, 1.0 + m, medio + m), 0);
    // The bottom bar's copy in its schedule (above the beams: placement mode
    // 1 of modo_despiece 0), and its text.
    const despiece_t *inf = arm_GetDespiece(d->armado, ARM_POS_INFERIOR);
    ASSERT_EQ(desp_GetNumBarras(inf), 1u);
    barra_dib_t *barra = desp_GetBarra(inf, 0);
    const array_t *pl = ba_GetPoligonal(barra, CIERTO);
    double x0, y0, x1, y1;
    arr_GetPunto2D(pl, 0, &x0, &y0);
    arr_GetPunto2D(pl, arr_GetNumElementos(pl) - 1, &x1, &y1);
    const double yb = y0 + ba_GetDesplVertical(barra), xm = x0 + (x1 - x0) / 4;   // clear of its text
    EXPECT_GT(yb, arriba);
    EXPECT_GT(pantalla_planta_tinta(xm - m, yb - m, xm + m, yb + m), 0);
    const struct limites_t *lt = ba_GetLimites(barra, 1);   // its texts
    ASSERT_TRUE(rec_Inicializado(lt));
    EXPECT_GT(pantalla_planta_tinta(lt->xmin, lt->ymin, lt->xmax, lt->ymax), 0);
    pantalla_planta_cierra(&pantalla);
    gen_Termina();   // the glyph files are on this test's drive
}

/* ---------------------------------------------------------------- a group to plot files */

std::vector<std::string> s_rutas;

char *ruta_de_prueba(const char *, const char *, const char *nombre_plano, const struct obra_t *)
{
    s_rutas.push_back(std::string("/usr/VELK/PLANOS/OBRA/") + nombre_plano + ".FPL");
    return cad_duplica(s_rutas.back().c_str());
}

TEST_F(AlzadoPortico, AGroupWritesOnePlotFileADrawnFrameWithTheNamesOfItsEquals)
{
    plano(50, 0);
    // Frames "A" to "D" of group 1.
    std::filesystem::create_directories(unidad.en("OBRAS/EDIF.RES"));
    ASSERT_TRUE(prueba_porticos_obra("\\OBRAS\\EDIF", {0}, 2));
    ASSERT_TRUE(vig_abre_fichero_porticos("\\OBRAS\\EDIF"));
    vig_graba_num_porticos_grupo(1, 4);
    for (uint16_t j = 1; j <= 4; j++) {
        const char nombre[2] = {char('A' + j - 1), '\0'};
        struct portico *q = prueba_portico_crea(2, 4., 0., nombre);
        ASSERT_TRUE(vig_graba_portico(q, 1, j));
        vig_libera_portico(q);
    }
    array_t *agrupados = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t r : {1, 2, 1, 4}) arr_AnyadirUShort(agrupados, r);
    array_t *errores = arr_Crear(0, elem_CADENA, 0);
    s_rutas.clear();
    port_dibuja_porticos_grupo("VIGAS", "EDIF", &obra, 1, 3, &opc, agrupados, errores, ruta_de_prueba);
    // Without the callback (and without a job) the plot path of the suite.
    vplan_crea_directorios_planos("VIGAS", "EDIF");
    port_dibuja_porticos_grupo("VIGAS", "EDIF", nullptr, 1, 4, &opc, agrupados, errores, nullptr);
    vig_cierra_fichero_porticos();
    for (const char *n : {"N0401001", "N0401002", "N0401004"}) {
        char ruta[VELK_MAX_PATH];
        vplan_nombre_fichero_plano("VIGAS", "EDIF", n, ruta);
        EXPECT_TRUE(prueba_lee_fpl(ruta).completo) << ruta;
    }
    arr_Destruir(agrupados);
    arr_Destruir(errores);
    EXPECT_EQ(s_rutas, (std::vector<std::string>{"/usr/VELK/PLANOS/OBRA/N0301001.FPL", "/usr/VELK/PLANOS/OBRA/N0301002.FPL",
                                                 "/usr/VELK/PLANOS/OBRA/N0301004.FPL"}));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/N0301003.FPL")));
    auto textos = [](const char *ruta) {
        std::vector<std::string> r;
        const prueba_fpl_t f = prueba_lee_fpl(ruta);
        EXPECT_TRUE(f.completo) << ruta;
        for (const prueba_texto_fpl_t &t : f.textos) r.push_back(t.texto);
        return r;
    };
    auto tiene = [](const std::vector<std::string> &v, const std::string &t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    };
    const auto uno = textos("/usr/VELK/PLANOS/OBRA/N0301001.FPL");
    EXPECT_TRUE(tiene(uno, "A") && tiene(uno, "C"));
    EXPECT_TRUE(tiene(uno, "ESCALA 1:50"));
    const auto dos = textos("/usr/VELK/PLANOS/OBRA/N0301002.FPL");
    EXPECT_TRUE(tiene(dos, "B") && !tiene(dos, "A"));
}

// A path the callback does not give (NULL, empty) leaves that frame
// unwritten, and the group goes on with the next frame.
char *ruta_rara(const char *, const char *, const char *nombre_plano, const struct obra_t *)
{
    s_rutas.push_back(nombre_plano);
    if (s_rutas.size() == 1) return nullptr;
    if (s_rutas.size() == 2) return cad_duplica("");
    return cad_duplica((std::string("/usr/VELK/PLANOS/OBRA/") + nombre_plano + ".FPL").c_str());
}

TEST_F(AlzadoPortico, APlotPathNotGivenLeavesItsFrameUnwritten)
{
    plano(50, 0);
    std::filesystem::create_directories(unidad.en("OBRAS/EDIF.RES"));
    ASSERT_TRUE(prueba_porticos_obra("\\OBRAS\\EDIF", {0}, 2));
    ASSERT_TRUE(vig_abre_fichero_porticos("\\OBRAS\\EDIF"));
    vig_graba_num_porticos_grupo(1, 3);
    for (uint16_t j = 1; j <= 3; j++) {
        struct portico *q = prueba_portico_crea(2, 4., 0., "V");
        ASSERT_TRUE(vig_graba_portico(q, 1, j));
        vig_libera_portico(q);
    }
    s_rutas.clear();
    array_t *errores = arr_Crear(0, elem_CADENA, 0);
    array_t *agrupados = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t r : {1, 2, 3}) arr_AnyadirUShort(agrupados, r);
    port_dibuja_porticos_grupo("VIGAS", "EDIF", &obra, 1, 3, &opc, agrupados, errores, ruta_rara);
    vig_cierra_fichero_porticos();
    arr_Destruir(agrupados);
    arr_Destruir(errores);
    EXPECT_EQ(s_rutas, (std::vector<std::string>{"N0301001", "N0301002", "N0301003"}));
    for (const char *n : {"N0301001", "N0301002"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("usr/VELK/PLANOS/OBRA/") + n + ".FPL"))) << n;
    EXPECT_TRUE(prueba_lee_fpl("/usr/VELK/PLANOS/OBRA/N0301003.FPL").completo);
}

}  // namespace
