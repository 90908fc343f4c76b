// Tests of the modify-stirrups option on the editor's elevation of a
// three-span frame: the largest spacing of a span (a haunched one among
// them), the whole-zone edit through the stirrups dialog (the values
// written, text 45 once, a zone too short refused), what the cursor takes,
// and the drag of a zone end (the limits, the neighbour that shrinks, a
// neighbour in the next span, the zone whose length is typed).
#include "opmodest.h"

#include "cursores.h"
#include "prueba_zonas.h"

namespace {

class ModificaEstribos : public PruebaZonas {
protected:
    opmode_datos_t o = {};
    void prepara()
    {
        dibuja();
        o = {};
        o.datos_comunes.dlg = &dlgp;
        o.datos_comunes.portico = dib;
        o.origen = CIERTO;
    }
    // Zone i selected by its label, as the cursor leaves it.
    void toma(uint32_t i)
    {
        o.datos_comunes.estribos = estribos();
        o.datos_comunes.barraest = zona(i);
        o.campo = opmode_INTERVALO;
    }
    // The end of zone i grabbed (its left one with origen).
    void agarra(uint32_t i, bool origen)
    {
        toma(i);
        o.campo = opmode_EXTREMO_INTERVALO;
        o.origen = origen ? CIERTO : FALSO;
        ASSERT_TRUE(opmode_LimitesExtremo(&dlgp, &o));
    }
};

TEST(SeparacionMaxima, TresAnchosCantoYTramoAcartelado)
{
    struct caso_t {
        const char *que;
        double b0, h0, b1, h1;
        bool cim;
        double esperada;
    };
    const caso_t casos[] = {
        {"0.30 manda", 0.30, 0.60, 0.30, 0.60, false, 0.30},
        {"tres anchos", 0.08, 0.60, 0.08, 0.60, false, 0.24},
        {"el canto menos el recubrimiento", 0.30, 0.30, 0.30, 0.30, false, 0.85 * 0.27},
        {"cimentacion: su recubrimiento", 0.30, 0.30, 0.30, 0.30, true, 0.85 * 0.25},
        {"acartelado: el extremo menor", 0.30, 0.60, 0.30, 0.25, false, 0.85 * 0.22},
        {"acartelado: el origen estrecho", 0.05, 0.60, 0.30, 0.60, false, 0.15},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        struct tramo t = {};
        t.tipoViga = VIG_TNORMAL;
        t.datosTNormal.origen.ancho = c.b0;
        t.datosTNormal.origen.alto = c.h0;
        t.datosTNormal.extremo.ancho = c.b1;
        t.datosTNormal.extremo.alto = c.h1;
        EXPECT_NEAR(opmode_SepMaxima(&t, 0.03, 0.05, c.cim ? CIERTO : FALSO), c.esperada, 1e-9);
    }
}

// The dialog opens on the zone's values, writes the typed ones and marks
// the frame; text 45 the first time only.
TEST_F(ModificaEstribos, ZonaEnteraPorElDialogo)
{
    estribo(0, 0.15, 1.5, 0.15);
    estribo(0, 1.5, 3.85, 0.20);
    prepara();
    std::string ofrecida;
    BOOL r = FALSO;
    const std::string m = corre([&] {
        toma(1);
        pasos().push_back([&](qdlog d) {
            ofrecida = texto(d, 4);
            teclea(d, 4, "0.1");
            dlg_TerminaDlog(1);
        });
        r = opmode_ModificaIntervalo(&dlgp, &o.datos_comunes, nullptr);
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(std::stod(ofrecida), 0.20);
    EXPECT_EQ(sets()[1], (set_t{0, 1.5, 3.85, 0.10, 24}));
    EXPECT_TRUE(dlgp.guardar);
    EXPECT_TRUE(dlgp.calcular);
    EXPECT_NE(m.find(catalogo(45)), std::string::npos) << m;
    EXPECT_EQ(o.datos_comunes.barraest, nullptr);   // the selection dropped

    // a second edit: no second box
    const std::string m2 = corre([&] {
        toma(0);
        pasos().push_back([&](qdlog d) {
            teclea(d, 4, "0.1");
            dlg_TerminaDlog(1);
        });
        r = opmode_ModificaIntervalo(&dlgp, &o.datos_comunes, nullptr);
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(m2.find(catalogo(45)), std::string::npos) << m2;
    EXPECT_EQ(sets()[0], (set_t{0, 0.15, 1.5, 0.10, 14}));
}

// The spacing offered never passes the zone's length nor the span's
// largest; a zone shorter than the least spacing is refused with the new
// text and the dialog does not open; a haunched span is edited.
TEST_F(ModificaEstribos, LimitesDeLaSeparacion)
{
    struct caso_t {
        const char *que;
        double a, b, sep;
        double alto_ext;     // the span's depth at its end
        bool abre;           // the dialog opens
        double ofrecida;     // the spacing it shows
    };
    const caso_t casos[] = {
        {"la zona es el tope", 0.15, 0.40, 0.30, 0.60, true, 0.25},
        {"0.30 es el tope", 0.15, 3.85, 0.35, 0.60, true, 0.30},
        {"tramo acartelado", 0.15, 3.85, 0.25, 0.25, true, 0.19},
        {"zona mas corta que la separacion minima", 0.15, 0.19, 0.15, 0.60, false, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        if (p->estribos != nullptr) arr_DestruirPunteros(p->estribos, vig_libera_estribo);
        p->estribos = nullptr;
        estribo(1, c.a, c.b, c.sep);
        p->tramo[1].datosTNormal.extremo.alto = c.alto_ext;
        prepara();
        const std::vector<set_t> antes = sets();
        std::string ofrecida;
        bool abierto = false;
        BOOL r = FALSO;
        const std::string m = corre([&] {
            toma(0);
            pasos().push_back([&](qdlog d) {
                abierto = true;
                ofrecida = texto(d, 4);
                dlg_TerminaDlog(0);
            });
            r = opmode_ModificaIntervalo(&dlgp, &o.datos_comunes, nullptr);
        });
        pasos().clear();
        EXPECT_FALSE(r);
        EXPECT_EQ(abierto, c.abre);
        EXPECT_EQ(sets(), antes);
        EXPECT_FALSE(dlgp.guardar);
        if (c.abre) {
            EXPECT_NEAR(std::stod(ofrecida), c.ofrecida, 0.005);
        } else {
            EXPECT_NE(m.find(catalogo(OPMODE_TXT_ZONA_CORTA)), std::string::npos) << m;
        }
    }
}

// What the cursor takes: nothing away from the band, a zone by its label,
// an end by the handle at the chains' height.
TEST_F(ModificaEstribos, LoQueTomaElCursor)
{
    estribo(0, 0.15, 1.5, 0.15);
    estribo(0, 1.5, 3.85, 0.20);
    prepara();
    o.plg_estirar = Plg2D_Crea();
    const double u = 3 * opc.sep_lineas_ref;
    for (auto [x, y] : {std::pair{u, u}, {u, -u}, {-u, -u}, {-u, u}}) Plg2D_AnyadePunto(o.plg_estirar, x, y);
    const double y = est_GetY(estribos());
    punto_t *rot = en_rotulo(1);
    struct caso_t {
        const char *que;
        double x, y;
        int32_t campo;
        bool origen;
        uint32_t zona;
    };
    const caso_t casos[] = {
        {"lejos de la banda", 2.0, 50.0, opmode_NINGUNO, true, 0},
        {"el rotulo", p_x(rot), p_y(rot), opmode_INTERVALO, true, 1},
        {"el extremo izquierdo", 0.15, y, opmode_EXTREMO_INTERVALO, true, 0},
        {"el extremo derecho", 3.85, y, opmode_EXTREMO_INTERVALO, false, 1},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        // from nowhere each time
        punto_t *fuera = p_crea(-100, -100);
        p_libera(opmode_Captura(&o, fuera));
        p_libera(fuera);
        punto_t *pt = p_crea(c.x, c.y);
        punto_t *r = opmode_Captura(&o, pt);
        EXPECT_EQ(o.campo, c.campo);
        EXPECT_EQ(o.origen != FALSO, c.origen);
        if (c.campo != opmode_NINGUNO) {
            EXPECT_EQ(o.datos_comunes.barraest, zona(c.zona));
        }
        if (c.campo == opmode_EXTREMO_INTERVALO) {
            EXPECT_NEAR(p_y(r), y, 1e-9);
        }
        p_libera(r);
        p_libera(pt);
    }
    p_libera(rot);
    Plg2D_Libera(o.plg_estirar);
    o.plg_estirar = nullptr;
}

// The end drag: the limits, the marker held at them with cursor 21, the
// zone whose length is typed and what moves.
TEST_F(ModificaEstribos, ArrastreDeUnExtremo)
{
    struct caso_t {
        const char *que;
        uint32_t zona;
        bool origen;
        double x;               // where the cursor leaves the end
        double xmin, xmax;
        int16_t cursor;
        std::string ofrecido;   // the length offered
        std::vector<set_t> despues;
    };
    const caso_t casos[] = {
        {"el vecino que comparte el extremo encoge hasta una separacion", 0, false, 5.0, 0.30, 3.65, CUR_PROHIBIDO,
         "20", {{0, 0.15, 3.65, 0.15, 24}, {0, 3.65, 3.85, 0.20, 1}, {1, 0, 2.0, 0.15, 14}}},
        {"con las dos longitudes iguales se teclea la derecha", 0, false, 2.0, 0.30, 3.65, CUR_EO, "185",
         {{0, 0.15, 2.0, 0.15, 13}, {0, 2.0, 3.85, 0.20, 10}, {1, 0, 2.0, 0.15, 14}}},
        {"la zona no baja de una de sus separaciones", 1, true, 0.0, 0.30, 3.65, CUR_PROHIBIDO, "15",
         {{0, 0.15, 0.30, 0.15, 1}, {0, 0.30, 3.85, 0.20, 18}, {1, 0, 2.0, 0.15, 14}}},
        {"un extremo libre llega a la cara del pilar", 1, false, 4.5, 1.70, 3.85, CUR_PROHIBIDO, "235",
         {{0, 0.15, 1.5, 0.15, 9}, {0, 1.5, 3.85, 0.20, 12}, {1, 0, 2.0, 0.15, 14}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        if (p->estribos != nullptr) arr_DestruirPunteros(p->estribos, vig_libera_estribo);
        p->estribos = nullptr;
        estribo(0, 0.15, 1.5, 0.15);
        estribo(0, 1.5, 3.85, 0.20);
        estribo(1, 0, 2.0, 0.15);
        prepara();
        std::string ofrecido;
        BOOL r = FALSO;
        const std::string m = corre([&] {
            agarra(c.zona, c.origen);
            EXPECT_NEAR(o.xmin, c.xmin, 1e-9);
            EXPECT_NEAR(o.xmax, c.xmax, 1e-9);
            int16_t cursor = -1;
            opmode_Arrastre(&o, c.x, &cursor);
            EXPECT_EQ(cursor, c.cursor);
            teclea_cota(nullptr, &ofrecido);
            r = opmode_MueveExtremo(&dlgp, &o, nullptr);
        });
        EXPECT_TRUE(r) << m;
        EXPECT_EQ(ofrecido, c.ofrecido);
        EXPECT_EQ(sets(), c.despues);
        EXPECT_TRUE(dlgp.guardar);
    }
}

// Zones touching across a support: only the one that shrinks moves.
TEST_F(ModificaEstribos, VecinoEnOtroTramo)
{
    estribo(0, 2.0, 4.0, 0.20);
    estribo(1, 0, 2.0, 0.15);
    prepara();
    std::string ofrecido;
    BOOL r = FALSO;
    corre([&] {
        agarra(0, false);
        EXPECT_EQ(o.datos_comunes.barraest_ant, zona(1));
        opmode_Arrastre(&o, 5.0, nullptr);
        teclea_cota(nullptr, &ofrecido);
        r = opmode_MueveExtremo(&dlgp, &o, nullptr);
    });
    EXPECT_TRUE(r);
    EXPECT_EQ(ofrecido, "100");
    EXPECT_EQ(sets(), (std::vector<set_t>{{0, 2.0, 4.0, 0.20, 10}, {1, 1.0, 2.0, 0.15, 7}}));
}

// A cancelled length changes nothing and keeps the end selected.
TEST_F(ModificaEstribos, LongitudCancelada)
{
    estribo(0, 0.15, 1.5, 0.15);
    estribo(0, 1.5, 3.85, 0.20);
    prepara();
    const std::vector<set_t> antes = sets();
    BOOL r = CIERTO;
    corre([&] {
        agarra(0, false);
        opmode_Arrastre(&o, 2.5, nullptr);
        teclea_cota(nullptr, nullptr, false);
        r = opmode_MueveExtremo(&dlgp, &o, nullptr);
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(sets(), antes);
    EXPECT_FALSE(dlgp.guardar);
    EXPECT_EQ(o.datos_comunes.barraest, zona(0));
}

}  // namespace
