// Tests of the shear-wall type editor, by scripted events on its dialog
// over a small job: the new type of a job without types, the segment tool
// (thicknesses copied or defaulted, a segment to itself, duplicates and
// crossings), deleting segments and points, the name, previous / next /
// new / delete, the group popups with the placed walls that follow them,
// and what OK and Cancel leave in the job, byte by byte.
#include "entpant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plat_entrada.h"
#include "prueba_tipos_pantalla.h"

namespace {

class Entpant : public PruebaTiposPantalla {
protected:
    void SetUp() override
    {
        PruebaTiposPantalla::SetUp();
        unidad.pon("PARARTEST", "1");   // the validation's warnings go to a box
        entpant_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        entpant_pon_observador(nullptr);
        PruebaTiposPantalla::TearDown();
    }
    // One script step on the running editor.
    void guion(std::function<void(qdlog)> f) { guion_prueba().pasos.push_back(std::move(f)); }
    static void clic(double x, double y) { entpant_evento_vista(ENTPANT_EVENTO, ENTPANT_SELECCION, x, y); }
    static void tramo(qdlog d, double x1, double y1, double x2, double y2)
    {
        pulsa(d, ENTPANT_TRAMO);
        clic(x1, y1);
        clic(x2, y2);
    }
    static void nombre(qdlog d, const char *n) { teclea(d, 15, n); }
    static const geo_t *g() { return entpant_geo_en_edicion(); }
};

// A job without types opens on a new empty type at index 0 with the tools
// that need points hidden; its first segment gets 100 / 100 mm on every
// floor of groups 1 to 4 (six floors), the second one copies the first
// segment's thicknesses as its dialog left them; OK stores the type.
TEST_F(Entpant, SinTiposAbreUnTipoNuevoYSusTramosTomanLosEspesores)
{
    uint16_t indice = 0;
    bool ocultos = false;
    std::vector<uint16_t> primero, segundo_izq;
    respuestas_espesores().push_back([](qdlog d) {   // the first one: its left side 0.2 m
        edita_espesor(d, 0, 1, 0.2f);
        dlg_TerminaDlog(1);
    });
    respuestas_espesores().push_back([](qdlog) { dlg_TerminaDlog(0); });   // cancelled: still added
    guion([&](qdlog d) {
        indice = entpant_tipo_en_edicion();
        ocultos = oculto(d, ENTPANT_MUEVE_PUNTO) && oculto(d, ENTPANT_ESPESORES) && oculto(d, ENTPANT_BORRA_TIPO);
        nombre(d, "P1");
        tramo(d, 0, 0, 4, 0);
        clic(4, 0);   // from the end of the first, to (4, 3)
        clic(4, 3);
        primero = der(g(), 0);
        segundo_izq = izq(g(), 1);
        EXPECT_EQ(dlg_TerminaDlog(1), 1);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, USHRT_MAX), 1);
    EXPECT_EQ(indice, 0);
    EXPECT_TRUE(ocultos);
    EXPECT_EQ(aperturas_espesores(), 2);
    EXPECT_EQ(primero, std::vector<uint16_t>(6, 100));
    // the first's left side, 200 mm from the top floor down, copied
    EXPECT_EQ(segundo_izq, std::vector<uint16_t>(6, 200));
    ASSERT_EQ(o.pantallas->numGeoTipo, 1);
    EXPECT_STREQ(geo_pantalla_tipo(o.pantallas, 0)->nombre, "P1");
    EXPECT_EQ(o.pantallas->geoTipo[0].SegBase.numero, 2);
    EXPECT_EQ(o.pantallas->geoTipo[0].PunBase.numero, 3);
    EXPECT_EQ(entpant_tipo_en_edicion(), USHRT_MAX);
}

// The segment tool's cases: a point to itself beeps and keeps the first
// point; a segment over another the other way is one; a segment across
// another splits both; a segment through a point's place ends there.
TEST_F(Entpant, ElTramoConSusCasos)
{
    recta("A");
    struct Caso {
        const char *que;
        std::vector<std::pair<double, double>> clics;
        uint16_t tramos, puntos;
        int pitidos;
    } casos[] = {
        {"a si mismo", {{4, 0}, {4, 0}}, 1, 2, 1},
        {"repetido al reves", {{4, 0}, {0, 0}}, 1, 2, 0},
        {"cruzado", {{2, -1}, {2, 1}}, 4, 5, 0},
        {"en T", {{2, 0}, {2, 2}}, 3, 4, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        plat_caja_reinicia();
        uint16_t tramos = 0, puntos = 0;
        int pitidos = 0;
        bool pendiente = false;
        int aperturas = 0;
        guion_reinicia();
        guion([&](qdlog d) {
            pulsa(d, ENTPANT_TRAMO);
            const int antes = plat_num_pitidos(), abiertos = aperturas_espesores();
            for (const auto &p : c.clics) clic(p.first, p.second);
            pitidos = plat_num_pitidos() - antes;
            aperturas = aperturas_espesores() - abiertos;
            tramos = g()->SegBase.numero;
            puntos = g()->PunBase.numero;
            pendiente = entpant_evento_vista(ENTPANT_FINALIZA, ENTPANT_OTRO, 0, 0) != -1;
            dlg_TerminaDlog(0);
        });
        EXPECT_EQ(entpant_edita_tipos(&o, 0), 0);
        EXPECT_EQ(tramos, c.tramos);
        EXPECT_EQ(puntos, c.puntos);
        EXPECT_EQ(pitidos - aperturas, c.pitidos);   // the thickness dialog beeps as it closes
        EXPECT_EQ(pendiente, c.pitidos > 0);   // the first point stayed
    }
    EXPECT_EQ(o.pantallas->geoTipo[0].SegBase.numero, 1);   // every run cancelled
}

// Deleting a segment deletes its end points only when no other segment
// uses them; deleting a point takes the segments that end at it.
TEST_F(Entpant, BorrarTramosYPuntos)
{
    tipo("L", 0, 4, {{0, 0}, {4, 0}, {4, 3}}, {{0, 1}, {1, 2}});
    uint16_t puntos_tras_tramo = 0, tramos_tras_tramo = 0, puntos_tras_punto = 0, tramos_tras_punto = 0;
    guion([&](qdlog d) {
        pulsa(d, ENTPANT_BORRA_TRAMO);
        clic(1, 0.1);   // near the first segment
        puntos_tras_tramo = g()->PunBase.numero;
        tramos_tras_tramo = g()->SegBase.numero;
        pulsa(d, ENTPANT_BORRA_PUNTO);
        clic(4.1, 3.1);
        puntos_tras_punto = g()->PunBase.numero;
        tramos_tras_punto = g()->SegBase.numero;
        dlg_TerminaDlog(0);
    });
    entpant_edita_tipos(&o, 0);
    EXPECT_EQ(tramos_tras_tramo, 1);
    EXPECT_EQ(puntos_tras_tramo, 2);   // (0, 0) went, the shared corner stayed
    EXPECT_EQ(tramos_tras_punto, 0);
    EXPECT_EQ(puntos_tras_punto, 1);
}

// Moving a point carries its segments; a dimension's value accepted as
// it was changes nothing; moving the origin to a point shifts every point
// so that it is (0, 0).
TEST_F(Entpant, MoverUnPuntoYElOrigen)
{
    tipo("L", 0, 4, {{0, 0}, {4, 0}, {4, 3}}, {{0, 1}, {1, 2}});
    std::vector<std::pair<double, double>> tras_mover, tras_origen;
    auto puntos = [](std::vector<std::pair<double, double>> *v) {
        for (uint16_t k = 0; k < g()->PunBase.numero; k++) {
            double x = 0, y = 0;
            cota_xy_punto(k, &g()->PunBase, &x, &y);
            v->push_back({std::round(x * 1000) / 1000, std::round(y * 1000) / 1000});
        }
    };
    guion([&](qdlog d) {
        pulsa(d, ENTPANT_MUEVE_PUNTO);
        clic(4, 3);
        plat_entrada_tecla(PLAT_VK_RETURN);   // the offset's value box (2 m) accepted as it opens
        clic(6, 3);
        puntos(&tras_mover);
        pulsa(d, ENTPANT_COTA);
        plat_entrada_tecla(PLAT_VK_RETURN);   // the nearest dimension's box (3 m) accepted as it is
        clic(5.9, 1.5);
        pulsa(d, ENTPANT_ORIGEN);
        clic(4, 0);
        puntos(&tras_origen);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, 0), 0);
    const std::vector<std::pair<double, double>> movidos = {{0, 0}, {4, 0}, {6, 3}};
    const std::vector<std::pair<double, double>> trasladados = {{-4, 0}, {0, 0}, {2, 3}};
    EXPECT_EQ(tras_mover, movidos);
    EXPECT_EQ(tras_origen, trasladados);
}

// A blank name or another type's name is put back; trailing blanks go.
TEST_F(Entpant, ElNombreRepetidoOEnBlancoVuelve)
{
    recta("A");
    recta("B");
    std::vector<std::string> vistos;
    guion([&](qdlog d) {
        for (const char *n : {"A", "   ", "C  "}) vistos.push_back(teclea(d, 15, n));
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, 1), 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"B", "B", "C"}));
    EXPECT_STREQ(geo_pantalla_tipo(o.pantallas, 1)->nombre, "C");
}

// Previous at the first type and Next at the last beep; an invalid type
// shown beeps and stays; Cancel after Next keeps the type Next stored.
TEST_F(Entpant, AnteriorYSiguiente)
{
    recta("A");
    recta("B");
    const std::string antes = bytes_tipos();
    std::vector<uint16_t> indices;
    std::vector<int> pitidos;
    guion([&](qdlog d) {
        auto paso = [&](int16_t id) {
            const int n = plat_num_pitidos();
            pulsa(d, id);
            pitidos.push_back(plat_num_pitidos() - n);
            indices.push_back(entpant_tipo_en_edicion());
        };
        paso(ENTPANT_ANTERIOR);           // at the first: beep
        nombre(d, "A2");
        paso(ENTPANT_SIGUIENTE);          // stores A2, shows B
        paso(ENTPANT_SIGUIENTE);          // at the last: beep
        pulsa(d, ENTPANT_BORRA_TRAMO);
        clic(1, 0);                       // B without segments: invalid
        paso(ENTPANT_ANTERIOR);           // beep, stays
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, 0), 0);
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 1, 1}));
    // each command the OK beep; a refusal a warning beep; the invalid
    // type's warning box beeps too
    EXPECT_EQ(pitidos, (std::vector<int>{2, 1, 2, 3}));
    EXPECT_GE(plat_caja_num_mostradas(), 1);
    EXPECT_STREQ(geo_pantalla_tipo(o.pantallas, 0)->nombre, "A2");
    EXPECT_EQ(o.pantallas->geoTipo[1].SegBase.numero, 1);   // B as stored
    EXPECT_NE(bytes_tipos(), antes);
}

// OK with a segment's first point pending drops it (it was made by the
// tool, so it goes), beeps and stays open; the next OK closes.  The types
// read the same after a cancelled edit.
TEST_F(Entpant, AceptarConUnPrimerPuntoPendiente)
{
    recta("A");
    int16_t primera = -1, segunda = -1;
    uint16_t puntos = 0;
    guion([&](qdlog d) {
        pulsa(d, ENTPANT_TRAMO);
        clic(9, 9);
        primera = dlg_TerminaDlog(1);
        puntos = g()->PunBase.numero;
        segunda = dlg_TerminaDlog(1);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, 0), 1);
    EXPECT_EQ(primera, 0);
    EXPECT_EQ(segunda, 1);
    EXPECT_EQ(puntos, 2);
    // the points where they were (the library may give a point another
    // reference to the same place)
    for (uint16_t k = 0; k < 2; k++) {
        double x = -1, y = -1;
        cota_xy_punto(k, &o.pantallas->geoTipo[0].PunBase, &x, &y);
        EXPECT_DOUBLE_EQ(x, 4.0 * k);
        EXPECT_DOUBLE_EQ(y, 0.0);
    }
    EXPECT_EQ(o.pantallas->geoTipo[0].SegBase.numero, 1);

    const std::string guardado = bytes_tipos();
    guion_reinicia();
    guion([&](qdlog d) {
        nombre(d, "Z");
        tramo(d, 0, 0, 0, 5);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, 0), 0);
    EXPECT_EQ(bytes_tipos(), guardado);
}

// The first and last groups: the thicknesses follow the floors, the placed
// walls of the type follow at once, and a cancel puts the walls back in
// the stored range with the base kind they had.
TEST_F(Entpant, LosGruposMuevenLasPantallasYCancelarLasDevuelve)
{
    const uint16_t t = recta("A", 1, 4);   // floors 2 to 6
    const uint16_t w = coloca(t, "W1", 10, 10, 'A');
    const uint16_t punto = o.pantallas->geoUsada[w].pantUsada.punto;
    const std::vector<uint16_t> antes = grupos_del_punto(punto);
    std::vector<uint16_t> durante;
    uint16_t plantas = 0;
    size_t anchos = 0;
    guion([&](qdlog d) {
        elige(d, 17, 0);   // the foundation
        plantas = geo_pantalla(g())->numPlantas;
        anchos = izq(g(), 0).size();
        durante = grupos_del_punto(punto);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, t), 0);
    EXPECT_EQ(plantas, 6);
    EXPECT_EQ(anchos, 6u);
    EXPECT_EQ(durante, (std::vector<uint16_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(grupos_del_punto(punto), antes);
    EXPECT_EQ(o.pantallas->geoUsada[w].pantUsada.cimentacion_o_apeo, 'A');

    guion_reinicia();
    guion([&](qdlog d) {
        elige(d, 19, 1);   // groups 2 .. 4 of one floor: the second entry is group 4
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, t), 1);
    EXPECT_EQ(geo_pantalla_tipo(o.pantallas, t)->gpf, 4);
}

// A transfer wall on a type from the foundation keeps its kind through a
// cancelled change of the type's last group (the stored first group, the
// foundation, would have made it a founded wall).
TEST_F(Entpant, CancelarConservaElArranqueDeCadaPantalla)
{
    const uint16_t t = recta("A", 0, 4);
    const uint16_t w = coloca(t, "W1", 10, 10, 'A');
    guion([&](qdlog d) {
        elige(d, 19, 0);   // the last group: group 1
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, t), 0);
    EXPECT_EQ(geo_pantalla_tipo(o.pantallas, t)->gpf, 4);
    EXPECT_EQ(o.pantallas->geoUsada[w].pantUsada.cimentacion_o_apeo, 'A');
    EXPECT_EQ(grupos_del_punto(o.pantallas->geoUsada[w].pantUsada.punto), (std::vector<uint16_t>{0, 1, 2, 3, 4}));
}

// Deleting a type a placed wall uses beeps; deleting the only other type
// leaves a new empty type with the point tools hidden, and OK with it
// (no name, no segment) stays open.
TEST_F(Entpant, BorrarTipos)
{
    const uint16_t usado = recta("A");
    recta("B");
    coloca(usado, "W1", 10, 10);
    int pitido = 0;
    uint16_t tras = 0;
    bool ocultos = false;
    guion([&](qdlog d) {
        const int n = plat_num_pitidos();
        pulsa(d, ENTPANT_BORRA_TIPO);   // type 0 is used
        pitido = plat_num_pitidos() - n;
        dlg_TerminaDlog(0);
    });
    entpant_edita_tipos(&o, usado);
    EXPECT_EQ(pitido, 2);   // the command's OK beep and the refusal
    EXPECT_EQ(o.pantallas->numGeoTipo, 2);

    obra_libera(&o);
    obra_crea(&o, CIERTO, FALSO);
    for (uint16_t n : {1, 1, 3, 1}) prueba_grupo_de_plantas(&o, n);
    recta("S");
    guion_reinicia();
    guion([&](qdlog d) {
        pulsa(d, ENTPANT_BORRA_TIPO);
        tras = entpant_tipo_en_edicion();
        ocultos = oculto(d, ENTPANT_MUEVE_PUNTO) && oculto(d, ENTPANT_ORIGEN);
        EXPECT_EQ(dlg_TerminaDlog(1), 0);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, 0), 0);
    EXPECT_EQ(tras, 0);
    EXPECT_TRUE(ocultos);
    EXPECT_EQ(o.pantallas->numGeoTipo, 0);   // the delete is the job's at once
}

// The plan view: a new type shows no line but the origin's marks; once a
// segment along x is drawn its two faces are horizontal lines of the view.
TEST_F(Entpant, LaVistaMuestraElTipo)
{
    int vacia = -1, llena = -1;
    guion([&](qdlog d) {
        vacia = lineas_horizontales(d, 2);
        tramo(d, 0, 0, 4, 0);
        llena = lineas_horizontales(d, 2);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(entpant_edita_tipos(&o, USHRT_MAX), 0);
    EXPECT_GE(llena - vacia, 2);
}

}  // namespace
