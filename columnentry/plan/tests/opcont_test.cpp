// Tests of the contour option: its list dialog (the buttons shown by the
// contours' visibility, the mark toggled, the floor program's list without
// buttons) and the six editing sub-operations driven by scripted events on
// a known screen scale, with their boxes answered.
#include "opcont.h"
#include "opcont_ed.h"
#include "intcont.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "entprox.h"
#include "linestat.h"
#include "listaitm.h"
#include "obrapunt.h"
#include "plat_entrada.h"
#include "prueba_dispositivo.h"
#include "prueba_guion.h"
#include "prueba_opcion_plano.h"
#include "punto.h"

namespace {

class OpcionContornos : public PruebaOpcionPlano {
protected:
    void SetUp() override
    {
        PruebaOpcionPlano::SetUp();
        opcont_pon_observador(observador);
        opcont_reinicia();
    }
    void TearDown() override
    {
        opcont_reinicia();
        opcont_pon_observador(NULL);
        PruebaOpcionPlano::TearDown();
    }
    uint16_t contorno(std::initializer_list<std::pair<double, double>> v, bool cerrado, const char *n = "C")
    {
        obra_inserta_contorno(&o, n);
        const uint16_t i = (uint16_t)(o.numContornos - 1);
        for (auto [x, y] : v) obra_anyade_vertice_contorno(&o, i, prueba_anyade_punto(o.puntos, x, y));
        o.contorno[i].cerrado = cerrado ? CIERTO : FALSO;
        return i;
    }
    std::vector<std::pair<double, double>> vertices(uint16_t c)
    {
        std::vector<std::pair<double, double>> v;
        for (uint16_t k = 0; k < o.contorno[c].numVertices; k++) {
            double x, y;
            obra_xy_vertice_contorno(&o, c, k, &x, &y);
            v.push_back({x, y});
        }
        return v;
    }
    // One event of the option: a click ('1'), the end ('2') or fourth ('4')
    // button at (x, y), the cancel code (255).
    int evento(char tecla, double x = 0, double y = 0)
    {
        s_punto = {x, y};
        return opcont_opcion(tecla, &o, CIERTO);
    }
    // The sub-operation running after the event (0: back to the list).
    int tras(char tecla, double x = 0, double y = 0)
    {
        EXPECT_EQ(evento(tecla, x, y), 0);
        return opcont_opcion_activa();
    }
};

using V = std::vector<std::pair<double, double>>;

TEST_F(OpcionContornos, LosBotonesDeEdicionSeVenSoloConContornosVisibles)
{
    contorno({{0, 0}, {10, 0}}, false);
    o.contorno[0].visible = FALSO;
    std::vector<bool> visibles;
    auto mira = [&](qdlog d) {
        for (int16_t id = 2; id <= 7; id++) visibles.push_back(dlg_ItemVisible(dlg_GetItem(d, id)) != FALSO);
    };
    // hidden at first; a double click on the mark shows them at once
    s_pasos = {[&](qdlog d) {
        mira(d);
        qitem l = dlg_GetItem(d, 1);
        li_SetCeldaActual(l, 0, 0);
        li_Lista(l)->DobleClic(d, l, 0, 0);
        mira(d);
        dlg_TerminaDlog(1);
    }};
    EXPECT_EQ(evento('0'), OPCONT_FINALIZAR);
    const std::vector<bool> esperados = {true, false, false, false, false, false, true, true, true, true, true, true};
    EXPECT_EQ(visibles, esperados);
    EXPECT_TRUE(o.contorno[0].visible);
    EXPECT_EQ(opcont_opcion_activa(), 0);
    EXPECT_STREQ(opcont_texto(0), "");   // the texts go with the option
}

TEST_F(OpcionContornos, ElProgramaDePlantasVeLaListaSinBotonesYSabeSiHayVisibles)
{
    contorno({{0, 0}, {10, 0}}, false);
    for (bool ocultar : {true, false}) {
        SCOPED_TRACE(ocultar);
        std::vector<bool> visibles;
        s_pasos = {[&](qdlog d) {
            for (int16_t id = 2; id <= 7; id++) visibles.push_back(dlg_ItemVisible(dlg_GetItem(d, id)) != FALSO);
            qitem l = dlg_GetItem(d, 1);
            li_SetCeldaActual(l, 0, 1);
            if (ocultar) li_Lista(l)->DobleClic(d, l, 0, 1);   // the name's double click toggles too
            dlg_PulsaBoton(d, 2, NULL);                           // hidden: nothing chosen
            dlg_TerminaDlog(1);
        }};
        BOOL hay = 2;
        EXPECT_EQ(intcont_visibilidad_contornos(&o, &hay), OPCONT_FINALIZAR);
        EXPECT_EQ(visibles, std::vector<bool>(6, false));
        EXPECT_EQ(hay, ocultar ? FALSO : CIERTO);
        o.contorno[0].visible = CIERTO;
        EXPECT_EQ(opcont_opcion_activa(), 0);
    }
}

TEST_F(OpcionContornos, UnContornoNuevoSeTerminaSegunSusVertices)
{
    struct Caso {
        const char *que;
        V clics;
        std::vector<std::function<void(qdlog)>> cajas;   // after the name
        int resultado;                                     // of the end button
        size_t contornos;
        V vertices;
        bool cerrado;
    } casos[] = {
        {"uno: se borra", {{1, 1}}, {}, 0, 0, {}, false},
        {"dos: segmento abierto", {{1, 1}, {4, 1}}, {}, 0, 1, {{1, 1}, {4, 1}}, false},
        {"el primero otra vez: se cierra sin pregunta", {{1, 1}, {4, 1}, {4, 4}, {1, 1}}, {}, 0, 1,
         {{1, 1}, {4, 1}, {4, 4}}, true},
        {"tres con el primero otra vez: abierto de dos", {{1, 1}, {4, 1}, {1, 1}}, {}, 0, 1, {{1, 1}, {4, 1}}, false},
        {"la pregunta: cerrarlo", {{1, 1}, {4, 1}, {4, 4}}, {boton(1)}, 0, 1, {{1, 1}, {4, 1}, {4, 4}}, true},
        {"la pregunta: dejarlo abierto", {{1, 1}, {4, 1}, {4, 4}}, {boton(0)}, 0, 1, {{1, 1}, {4, 1}, {4, 4}}, false},
        {"el mismo sitio dos veces: un vertice", {{1, 1}, {1, 1}, {4, 1}}, {}, 0, 1, {{1, 1}, {4, 1}}, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        while (o.numContornos > 0) obra_borra_contorno(&o, 0);
        opcont_reinicia();
        s_pasos = {pulsa(2), nombre("Borde1")};
        EXPECT_EQ(evento('0'), 0);   // the list: "new"; the name asked at once
        ASSERT_EQ(o.numContornos, 1);
        EXPECT_STREQ(o.contorno[0].nombre, "Borde1");
        EXPECT_STREQ(opcont_nombre_defecto(), "Borde2");
        for (auto [x, y] : k.clics) EXPECT_EQ(evento('1', x, y), 0);
        s_pasos = k.cajas;
        EXPECT_EQ(evento('2', 9, 9), 0);
        EXPECT_EQ(opcont_opcion_activa(), 0);   // back to the list
        EXPECT_EQ(o.numContornos, k.contornos);
        if (o.numContornos == 1) {
            EXPECT_EQ(vertices(0), k.vertices);
            EXPECT_EQ(o.contorno[0].cerrado != FALSO, k.cerrado);
        }
        s_pasos = {termina(1)};
        EXPECT_EQ(evento('0'), OPCONT_FINALIZAR);
    }
}

TEST_F(OpcionContornos, LaPreguntaCanceladaSigueLaEntradaYElCuartoBotonDeshace)
{
    s_pasos = {pulsa(2), nombre("A")};
    evento('0');
    for (auto [x, y] : V{{1, 1}, {4, 1}, {4, 4}}) evento('1', x, y);
    s_pasos = {boton(2)};
    EXPECT_EQ(evento('2', 9, 9), 0);
    EXPECT_EQ(opcont_opcion_activa(), OPCONT_NUEVO);   // Escape: the entry goes on
    EXPECT_EQ(evento('4', 9, 9), 0);
    EXPECT_EQ(vertices(0), (V{{1, 1}, {4, 1}}));
    EXPECT_EQ(evento('4', 9, 9), 0);                    // two gone to one: the contour stays
    ASSERT_EQ(o.numContornos, 1);
    EXPECT_EQ(vertices(0), (V{{1, 1}}));
    EXPECT_EQ(evento('4', 9, 9), 0);                    // one: empty, with its name
    ASSERT_EQ(o.numContornos, 1);
    EXPECT_EQ(o.contorno[0].numVertices, 0);
    EXPECT_STREQ(o.contorno[0].nombre, "A");
    const uint16_t puntos = o.puntos->PunBase.numero;
    EXPECT_EQ(evento((char)255), OPCONT_FINALIZAR);    // cancel: the contour in entry goes
    EXPECT_EQ(o.numContornos, 0);
    EXPECT_EQ(o.puntos->PunBase.numero, puntos);
}

TEST_F(OpcionContornos, InsertarMoverYBorrarVertices)
{
    const uint16_t c = contorno({{0, 0}, {10, 0}, {10, 10}}, false);
    auto elige = [&](int16_t boton_lista) {
        s_pasos = {pulsa(boton_lista)};
        EXPECT_EQ(evento('0'), 0);
    };
    // on a side: exactly at a vertex changes nothing, elsewhere a vertex
    elige(5);
    EXPECT_EQ(tras('1', 10, -1), OPCONT_INSERTA_EN_LADO);
    EXPECT_EQ(vertices(c).size(), 3u);
    EXPECT_EQ(tras('1', 3, 1), OPCONT_INSERTA_EN_LADO);
    EXPECT_EQ(vertices(c), (V{{0, 0}, {3, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(tras('2', 9, 9), 0);   // end: back to the list
    // by side and point: the last side picked at its end appends
    elige(4);
    EXPECT_EQ(tras('1', 10, 10), OPCONT_INSERTA);
    EXPECT_EQ(tras('1', 12, 12), OPCONT_INSERTA);
    EXPECT_EQ(vertices(c), (V{{0, 0}, {3, 0}, {10, 0}, {10, 10}, {12, 12}}));
    EXPECT_EQ(tras('1', 5, 1), OPCONT_INSERTA);   // the first side, then a point off it
    EXPECT_EQ(tras('1', 5, -3), OPCONT_INSERTA);
    EXPECT_EQ(vertices(c), (V{{0, 0}, {3, 0}, {5, -3}, {10, 0}, {10, 10}, {12, 12}}));
    EXPECT_EQ(tras('2', 9, 9), 0);
    // moving a vertex: elsewhere, then onto its neighbour (it goes)
    elige(6);
    EXPECT_EQ(tras('1', 12, 12), OPCONT_MUEVE);
    EXPECT_EQ(tras('1', 13, 12), OPCONT_MUEVE);
    EXPECT_EQ(vertices(c).back(), (std::pair<double, double>{13, 12}));
    EXPECT_EQ(tras('1', 5, -3), OPCONT_MUEVE);
    EXPECT_EQ(tras('1', 3, 0), OPCONT_MUEVE);
    EXPECT_EQ(vertices(c), (V{{0, 0}, {3, 0}, {10, 0}, {10, 10}, {13, 12}}));
    EXPECT_EQ(tras('2', 9, 9), 0);
    // deleting vertices: a contour of two vertices goes with the next one
    elige(7);
    for (auto [x, y] : V{{3, 0}, {10, 0}, {10, 10}}) EXPECT_EQ(tras('1', x, y), OPCONT_BORRA_VERTICE);
    EXPECT_EQ(vertices(c), (V{{0, 0}, {13, 12}}));
    EXPECT_EQ(tras('1', 0, 0), 0);   // no contour left: back to the list
    EXPECT_EQ(o.numContornos, 0);
    EXPECT_EQ(o.puntos->PunBase.numero, 0);   // every point released
    s_pasos = {termina(1)};
    EXPECT_EQ(evento('0'), OPCONT_FINALIZAR);
}

// The origin of relative input (1e9, 1e9 when there is none).
std::pair<double, double> origen()
{
    punto_t *p = ls_punto_origen();
    if (p == NULL) return {1e9, 1e9};
    const std::pair<double, double> r{p->x, p->y};
    p_libera(p);
    return r;
}

TEST_F(OpcionContornos, CadaVerticeColocadoEsElOrigenDeLaEntradaRelativa)
{
    const uint16_t c = contorno({{0, 0}, {10, 0}, {10, 10}}, false);
    auto elige = [&](int16_t boton_lista) {
        s_pasos = {pulsa(boton_lista)};
        EXPECT_EQ(evento('0'), 0);
    };
    // a new contour: each vertex appended; the same spot again moves nothing
    s_pasos = {pulsa(2), nombre("Borde1")};
    EXPECT_EQ(evento('0'), 0);
    EXPECT_EQ(evento('1', 1, 5), 0);
    EXPECT_EQ(origen(), (std::pair<double, double>{1, 5}));
    EXPECT_EQ(evento('1', 4, 5), 0);
    EXPECT_EQ(origen(), (std::pair<double, double>{4, 5}));
    const punto_t fuera{-7, -7};
    ls_pon_punto_origen(&fuera);
    EXPECT_EQ(evento('1', 4, 5), 0);
    EXPECT_EQ(origen(), (std::pair<double, double>{-7, -7}));
    EXPECT_EQ(evento('2', 9, 9), 0);
    // on a side, at a vertex (refused: no change), then inside it
    elige(5);
    EXPECT_EQ(tras('1', 10, -1), OPCONT_INSERTA_EN_LADO);
    EXPECT_EQ(origen(), (std::pair<double, double>{-7, -7}));
    EXPECT_EQ(tras('1', 3, 1), OPCONT_INSERTA_EN_LADO);
    EXPECT_EQ(origen(), (std::pair<double, double>{3, 0}));
    EXPECT_EQ(tras('2', 9, 9), 0);
    // by side and point
    elige(4);
    EXPECT_EQ(tras('1', 10, 5), OPCONT_INSERTA);
    EXPECT_EQ(origen(), (std::pair<double, double>{3, 0}));   // picking the side moves nothing
    EXPECT_EQ(tras('1', 12, 5), OPCONT_INSERTA);
    EXPECT_EQ(origen(), (std::pair<double, double>{12, 5}));
    EXPECT_EQ(tras('2', 9, 9), 0);
    // a moved vertex at its new place
    elige(6);
    EXPECT_EQ(tras('1', 12, 5), OPCONT_MUEVE);
    EXPECT_EQ(tras('1', 13, 6), OPCONT_MUEVE);
    EXPECT_EQ(origen(), (std::pair<double, double>{13, 6}));
    EXPECT_EQ(vertices(c), (V{{0, 0}, {3, 0}, {10, 0}, {13, 6}, {10, 10}}));
    EXPECT_EQ(tras('2', 9, 9), 0);
    s_pasos = {termina(1)};
    EXPECT_EQ(evento('0'), OPCONT_FINALIZAR);
}

// The distance typed in the status line before a click (DBL_MAX: none).
double s_distancia = DBL_MAX;
double distancia_tecleada() { return s_distancia; }

// The value box (a box of its own, run by the main window's script): its
// initial text kept, t typed and accepted (nullptr: Escape).
std::vector<std::string> s_valores;
void valor(GuionPrueba &guion, const char *t)
{
    guion.paso([t] {
        qdlog d = dlg_GetDlogPtr();
        if (d == nullptr || d->primerItem == nullptr) return;
        s_valores.push_back(dlg_GetTextoItem(d->primerItem));
        if (t == nullptr) {
            plat_entrada_tecla(PLAT_VK_ESCAPE);
            return;
        }
        dlg_SetTextoItem(d, d->primerItem, t);
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
}

TEST_F(OpcionContornos, UnaDistanciaTecleadaPoneElVerticeEnElLadoTrasConfirmarla)
{
    struct Ganchos {
        entx_ganchos_t antes = *entx_ganchos();
        Ganchos()
        {
            entx_ganchos_t g = antes;
            g.c2_valor_tecleado = distancia_tecleada;
            entx_registra(&g);
        }
        ~Ganchos() { entx_registra(&antes); }
    } ganchos;
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    const uint16_t c = contorno({{0, 0}, {10, 0}, {10, 10}}, false);
    struct Caso {
        const char *que;
        double tecleada;
        double x;           // of the click on the side y = 0
        const char *caja;   // typed in the value box (nullptr: Escape)
        const char *inicial;
        int resultado;      // the sub-operation after the click
        V vertices;
        std::pair<double, double> origen;
    } casos[] = {
        {"desde el inicio, confirmada", 2.5, 3, "2.5", "2.5", OPCONT_INSERTA_EN_LADO,
         {{0, 0}, {2.5, 0}, {10, 0}, {10, 10}}, {2.5, 0}},
        {"desde el final, cambiada en la caja", 1, 8, "1.5", "1", OPCONT_INSERTA_EN_LADO,
         {{0, 0}, {2.5, 0}, {8.5, 0}, {10, 0}, {10, 10}}, {8.5, 0}},
        {"fuera del lado: la caja propone la del clic", 40, 5, "3", "2.5", OPCONT_INSERTA_EN_LADO,
         {{0, 0}, {2.5, 0}, {5.5, 0}, {8.5, 0}, {10, 0}, {10, 10}}, {5.5, 0}},
        {"cancelada: nada cambia, de vuelta a la lista", 1, 4, nullptr, "1", 0,
         {{0, 0}, {2.5, 0}, {5.5, 0}, {8.5, 0}, {10, 0}, {10, 10}}, {5.5, 0}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        s_pasos = {pulsa(5)};
        EXPECT_EQ(evento('0'), 0);
        const uint16_t puntos = o.puntos->PunBase.numero;
        s_distancia = k.tecleada;
        s_valores.clear();
        valor(guion, k.caja);
        EXPECT_EQ(tras('1', k.x, 0.2), k.resultado);
        s_distancia = DBL_MAX;
        ASSERT_EQ(s_valores.size(), 1u);
        EXPECT_EQ(s_valores[0], k.inicial);
        EXPECT_EQ(vertices(c), k.vertices);
        if (k.caja == nullptr) {
            EXPECT_EQ(o.puntos->PunBase.numero, puntos);   // the new point went
        }
        EXPECT_EQ(origen(), k.origen);
        if (k.resultado != 0) {
            EXPECT_EQ(tras('2', 9, 9), 0);
        }
    }
    s_pasos = {termina(1)};
    EXPECT_EQ(evento('0'), OPCONT_FINALIZAR);
}

// A point typed in the status line (taken once) is the vertex of the click,
// wherever the pointer is; with none the click's own point is.
punto_t *s_tecleado = NULL;
punto_t *punto_tecleado(BOOL con_salida)
{
    punto_t *p = con_salida ? s_tecleado : NULL;
    s_tecleado = NULL;
    return p;
}

TEST_F(OpcionContornos, UnPuntoTecleadoEsElVerticeDelClic)
{
    struct Ganchos {
        entx_ganchos_t antes = *entx_ganchos();
        Ganchos()
        {
            entx_ganchos_t g = antes;
            g.c2_punto_tecleado = punto_tecleado;
            entx_registra(&g);
        }
        ~Ganchos() { entx_registra(&antes); }
    } ganchos;
    s_pasos = {pulsa(2), nombre("Borde1")};
    EXPECT_EQ(evento('0'), 0);
    EXPECT_EQ(evento('1', 1, 1), 0);
    s_tecleado = p_crea(6.25, 2.5);
    EXPECT_EQ(evento('1', 9, 9), 0);
    EXPECT_EQ(evento('1', 4, 4), 0);
    s_pasos = {boton(0)};   // left open
    EXPECT_EQ(evento('2', 9, 9), 0);
    ASSERT_EQ(o.numContornos, 1);
    EXPECT_EQ(vertices(0), (V{{1, 1}, {6.25, 2.5}, {4, 4}}));
    EXPECT_EQ(origen(), (std::pair<double, double>{4, 4}));
    s_pasos = {termina(1)};
    EXPECT_EQ(evento('0'), OPCONT_FINALIZAR);
}

TEST_F(OpcionContornos, BorrarContornosMarcados)
{
    contorno({{0, 0}, {10, 0}}, false, "A");
    contorno({{0, 5}, {10, 5}}, false, "B");
    contorno({{0, 10}, {10, 10}}, false, "C");
    auto elige = [&]() {
        s_pasos = {pulsa(3)};
        EXPECT_EQ(evento('0'), 0);
    };
    // cancel unmarks all and ends the option
    elige();
    EXPECT_EQ(tras('1', 5, 1), OPCONT_BORRA);
    EXPECT_TRUE(opcont_marcado(&o, 0));
    EXPECT_EQ(evento((char)255), OPCONT_FINALIZAR);
    EXPECT_FALSE(opcont_marcado(&o, 0));
    // marked twice is unmarked; "no" unmarks; "yes" deletes
    elige();
    EXPECT_EQ(tras('2', 9, 9), 0);   // none marked: back to the list
    elige();
    for (auto [x, y] : V{{5, 1}, {5, 9}, {5, 6}, {5, 6}}) evento('1', x, y);
    EXPECT_TRUE(opcont_marcado(&o, 0) && !opcont_marcado(&o, 1) && opcont_marcado(&o, 2));
    s_pasos = {boton(2)};
    EXPECT_EQ(tras('2', 9, 9), OPCONT_BORRA);   // continue
    s_pasos = {boton(1)};
    EXPECT_EQ(tras('2', 9, 9), OPCONT_BORRA);
    EXPECT_FALSE(opcont_marcado(&o, 0) || opcont_marcado(&o, 2));
    EXPECT_EQ(o.numContornos, 3);
    for (auto [x, y] : V{{5, 1}, {5, 9}}) evento('1', x, y);
    s_pasos = {boton(0)};
    EXPECT_EQ(tras('2', 9, 9), OPCONT_BORRA);
    ASSERT_EQ(o.numContornos, 1);
    EXPECT_STREQ(o.contorno[0].nombre, "B");
    EXPECT_EQ(evento((char)255), OPCONT_FINALIZAR);
}

// The rubber line from the last vertex follows the pointer: each event
// erases the line of the one before (the same line again, in exclusive-or)
// and draws the new one; the cancel erases the last and draws none.
TEST_F(OpcionContornos, LaLineaElasticaSigueAlPunteroYNoDejaRastro)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    s_pasos = {pulsa(2), nombre("A")};
    evento('0');
    d.llamadas.clear();
    evento('1', 1, 1);
    evento('0', 2, 2);
    evento('0', 3, 3);
    evento((char)255);
    std::vector<std::string> lineas;
    for (const std::string &l : d.llamadas)
        if (l.rfind("linea", 0) == 0) lineas.push_back(l);
    const std::vector<std::string> esperadas = {"linea 1 1 1 1", "linea 1 1 1 1", "linea 1 1 2 2",
                                                "linea 1 1 2 2", "linea 1 1 3 3", "linea 1 1 3 3"};
    EXPECT_EQ(lineas, esperadas) << d.todas();

    // moving a vertex: one line from each neighbour, gone with the move
    contorno({{0, 0}, {10, 0}, {10, 10}}, false);
    s_pasos = {pulsa(6)};
    evento('0');
    evento('1', 10, 0);
    d.llamadas.clear();
    evento('0', 5, 5);
    evento('1', 6, 6);
    lineas.clear();
    for (const std::string &l : d.llamadas)
        if (l.rfind("linea", 0) == 0) lineas.push_back(l);
    const std::vector<std::string> dos = {"linea 0 0 10 0", "linea 10 10 10 0", "linea 0 0 5 5", "linea 10 10 5 5",
                                          "linea 0 0 5 5", "linea 10 10 5 5"};
    EXPECT_EQ(lineas, dos) << d.todas();
    EXPECT_EQ(vertices(0), (V{{0, 0}, {6, 6}, {10, 10}}));
    evento((char)255);
    vplan_destruye_salida(s);
}

}  // namespace
