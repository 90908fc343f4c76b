// Tests of the stirrup zone options on the editor's elevation of a
// three-span frame: adding a zone in a gap (its bounds, its count by the
// frame's rule, the refusals), deleting and equalising, dividing a zone
// (the distance offered, short zones, the cases with no range to offer)
// and joining two zones (the refusals, the values of the zone clicked
// second, the stirrups dialog only for unequal zones).
#include "opselest.h"

#include "opdivest.h"
#include "opmodest.h"
#include "opuniest.h"
#include "prueba_zonas.h"

namespace {

class ZonasEstribos : public PruebaZonas {
protected:
    opcome_datos_t d = {};
    void prepara()
    {
        dibuja();
        d = {};
        d.dlg = &dlgp;
        d.portico = dib;
    }
    void vacia()
    {
        if (p->estribos != nullptr) arr_DestruirPunteros(p->estribos, vig_libera_estribo);
        p->estribos = nullptr;
    }
    // The stirrups dialog accepted as it opens; *abierto says whether it did.
    void acepta_estribos(bool *abierto, std::string *sep = nullptr)
    {
        pasos().push_back([=](qdlog q) {
            *abierto = true;
            if (sep != nullptr) *sep = texto(q, 4);
            dlg_TerminaDlog(1);
        });
    }
};

// A click in a gap fills it, cut by the neighbouring zones, the columns'
// faces and the span's ends; the count is the frame's (a started spacing
// counts); a refused click changes nothing.
TEST_F(ZonasEstribos, AnyadirEnUnHueco)
{
    struct caso_t {
        const char *que;
        double x;
        uint16_t texto;            // the box, 0 for none
        std::vector<set_t> nuevos; // the sets added
        double sep_ofrecida;
    };
    const caso_t casos[] = {
        {"entre dos zonas", 1.5, 0, {{0, 1.0, 2.0, 0.30, 4}}, 0.30},
        {"un tramo vacio: de cara a cara", 6.0, 0, {{1, 0.15, 3.85, 0.30, 13}}, 0.30},
        {"sobre un apoyo", 4.0, OPSELE_TXT_EN_APOYO, {}, 0},
        {"dentro de una zona", 0.5, OPSELE_TXT_HAY_ZONA, {}, 0},
        {"un hueco mas corto que la separacion minima", 1.02, OPMODE_TXT_ZONA_CORTA, {}, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        vacia();
        estribo(0, 0.15, 1.0, 0.15);
        estribo(0, c.x == 1.02 ? 1.04 : 2.0, 3.85, 0.15);
        prepara();
        std::vector<set_t> esperados = sets();
        for (const set_t &s : c.nuevos) esperados.push_back(s);
        std::sort(esperados.begin(), esperados.end(),
                  [](const set_t &x, const set_t &y) { return x.viga != y.viga ? x.viga < y.viga : x.a < y.a; });
        bool abierto = false;
        std::string sep;
        if (c.texto == 0) acepta_estribos(&abierto, &sep);
        BOOL r = FALSO;
        const std::string m = corre([&] { r = opsele_AnyadeIntervalo(&dlgp, &d, c.x); });
        pasos().clear();
        EXPECT_EQ(r != FALSO, c.texto == 0) << m;
        EXPECT_EQ(sets(), esperados);
        EXPECT_EQ(dlgp.guardar != FALSO, c.texto == 0);
        EXPECT_EQ(dlgp.calcular != FALSO, c.texto == 0);
        if (c.texto != 0) {
            EXPECT_NE(m.find(catalogo(c.texto)), std::string::npos) << m;
            EXPECT_FALSE(abierto);
        } else {
            EXPECT_NEAR(std::stod(sep), c.sep_ofrecida, 1e-9);
            EXPECT_EQ(num_zonas(), 3u);   // its zone object is in the band
        }
    }
}

// Options 7 and 8: a click on nothing does nothing, option 6 adds there;
// option 7 deletes the zone with its set.
TEST_F(ZonasEstribos, BorrarYClicsSinZona)
{
    estribo(0, 0.15, 1.0, 0.15);
    estribo(0, 2.0, 3.85, 0.15);
    prepara();
    const std::vector<set_t> antes = sets();
    punto_t *vacio = p_crea(1.5, 0.0);
    corre([&] {
        opsele_Seleccionar(opc_BORRAR_EST, &d, vacio);
        opsele_Seleccionar(opc_IGUAL_EST, &d, vacio);
    });
    EXPECT_EQ(sets(), antes);
    EXPECT_FALSE(dlgp.guardar);
    bool abierto = false;
    acepta_estribos(&abierto);
    corre([&] { opsele_Seleccionar(opc_ADD_EST, &d, vacio); });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(sets().size(), 3u);
    p_libera(vacio);

    dlgp.guardar = dlgp.calcular = FALSO;
    d.estribos = estribos();
    d.barraest = zona(0);
    BOOL r = FALSO;
    corre([&] { r = opsele_BorraIntervalo(&dlgp, &d); });
    EXPECT_TRUE(r);
    EXPECT_EQ(sets(), (std::vector<set_t>{{0, 1.0, 2.0, 0.30, 4}, {0, 2.0, 3.85, 0.15, 13}}));
    EXPECT_EQ(num_zonas(), 2u);
    EXPECT_TRUE(dlgp.guardar);
    EXPECT_TRUE(dlgp.calcular);
    EXPECT_EQ(d.barraest, nullptr);
}

// Option 8 with a zone under the cursor only warns (an internal warning,
// which a test run ends on) and changes nothing.
TEST_F(ZonasEstribos, IgualarSoloAvisa)
{
    estribo(0, 0.15, 1.0, 0.15);
    prepara();
    d.estribos = estribos();
    d.barraest = zona(0);
    punto_t *pt = p_crea(0.5, 0.0);
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            opsele_Seleccionar(opc_IGUAL_EST, &d, pt);
            exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    p_libera(pt);
    EXPECT_NE(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST")).find("Igualando estribos"),
              std::string::npos);
    EXPECT_EQ(sets(), (std::vector<set_t>{{0, 0.15, 1.0, 0.15, 6}}));
}

// Dividing: the distance offered from the nearer end, held within one
// spacing of each end; a short zone halves its spacing; a zone of two
// spacings exactly is divided at its middle without asking; the cases
// with no range to offer are refused with text 31.
TEST_F(ZonasEstribos, Dividir)
{
    struct caso_t {
        const char *que;
        double a, b, sep;
        double x;                   // the click
        const char *ofrecido;       // the distance offered, NULL: no edit
        bool divide;
        std::vector<set_t> despues;
    };
    const caso_t casos[] = {
        {"desde el extremo cercano", 0.15, 1.5, 0.15, 0.5, "35", true,
         {{0, 0.15, 0.50, 0.15, 3}, {0, 0.50, 1.5, 0.15, 7}}},
        {"desde la derecha", 0.15, 1.5, 0.15, 1.2, "30", true, {{0, 0.15, 1.2, 0.15, 7}, {0, 1.2, 1.5, 0.15, 2}}},
        {"la distancia se sujeta a una separacion", 0.15, 1.5, 0.15, 0.2, "15", true,
         {{0, 0.15, 0.30, 0.15, 1}, {0, 0.30, 1.5, 0.15, 8}}},
        {"dos separaciones justas: por la mitad sin preguntar", 0.15, 0.45, 0.15, 0.2, nullptr, true,
         {{0, 0.15, 0.30, 0.15, 1}, {0, 0.30, 0.45, 0.15, 1}}},
        {"zona corta: la separacion mitad", 0.15, 0.43, 0.15, 0.2, nullptr, true,
         {{0, 0.15, 0.29, 0.14, 1}, {0, 0.29, 0.43, 0.14, 1}}},
        {"0.35 a 0.18: sin rango", 0.15, 0.50, 0.18, 0.2, nullptr, false, {{0, 0.15, 0.50, 0.18, 2}}},
        {"un solo estribo", 0.15, 0.25, 0.15, 0.2, nullptr, false, {{0, 0.15, 0.25, 0.15, 1}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        vacia();
        estribo(0, c.a, c.b, c.sep);
        prepara();
        d.estribos = estribos();
        d.barraest = zona(0);
        std::string ofrecido;
        bool editado = false;
        if (c.ofrecido != nullptr)
            pasos().push_back([&](qdlog q) {
                editado = true;
                ofrecido = texto(q, 0);
                dlg_TerminaDlog(1);
            });
        BOOL r = FALSO;
        const std::string m = corre([&] { r = opdive_DivideIntervalo(&dlgp, &d, c.x, nullptr); });
        pasos().clear();
        EXPECT_EQ(r != FALSO, c.divide) << m;
        EXPECT_EQ(editado, c.ofrecido != nullptr);
        if (c.ofrecido != nullptr) {
            EXPECT_EQ(ofrecido, c.ofrecido);
        }
        EXPECT_EQ(sets(), c.despues);
        if (!c.divide) {
            EXPECT_NE(m.find(catalogo(OPDIVE_TXT_UNO)), std::string::npos) << m;
        }
    }
}

// The divide option selects by abscissa.
TEST_F(ZonasEstribos, DividirSeleccionaPorAbscisa)
{
    estribo(0, 0.15, 1.5, 0.15);
    estribo(0, 1.5, 3.85, 0.20);
    prepara();
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(est_GetLimites(estribos(), EST_LIMITES_TODO), &ox, &oy, &ex, &ey);
    for (auto [x, i] : {std::pair{0.3, 0}, {3.0, 1}, {1.2, 0}}) {
        punto_t *pt = p_crea(x, (oy + ey) / 2);
        p_libera(opdive_Captura(&d, pt));
        p_libera(pt);
        EXPECT_EQ(d.barraest, zona((uint32_t)i)) << x;
    }
    punto_t *fuera = p_crea(2.0, ey + 10);
    p_libera(opdive_Captura(&d, fuera));
    p_libera(fuera);
    EXPECT_EQ(d.barraest, nullptr);
    EXPECT_EQ(d.estribos, nullptr);
}

// Joining: the refusals, the joined zone with the values of the zone
// clicked second over both and its count by the frame's rule; the stirrups
// dialog opens only when the two differed.
TEST_F(ZonasEstribos, Unir)
{
    struct caso_t {
        const char *que;
        uint32_t primera, segunda;
        double sep2;                // the spacing of the zone at 1.5..3.85
        uint16_t texto;             // the refusal, 0 for none
        bool dialogo;
        std::vector<set_t> despues;
    };
    const caso_t casos[] = {
        {"distintas: el dialogo", 0, 1, 0.20, 0, true, {{0, 0.15, 3.85, 0.20, 19}, {1, 0.15, 2.0, 0.15, 13}}},
        {"en orden inverso toma la segunda", 1, 0, 0.20, 0, true, {{0, 0.15, 3.85, 0.15, 25}, {1, 0.15, 2.0, 0.15, 13}}},
        {"iguales: sin dialogo", 0, 1, 0.15, 0, false, {{0, 0.15, 3.85, 0.15, 25}, {1, 0.15, 2.0, 0.15, 13}}},
        {"la misma dos veces", 0, 0, 0.20, OPUNIE_TXT_MISMO, false, {}},
        {"de tramos distintos", 1, 2, 0.20, OPUNIE_TXT_TRAMOS, false, {}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        vacia();
        estribo(0, 0.15, 1.5, 0.15);
        estribo(0, 1.5, 3.85, c.sep2);
        estribo(1, 0.15, 2.0, 0.15);
        prepara();
        const std::vector<set_t> antes = sets();
        d.estribos = estribos();
        d.barraest_ant = zona(c.primera);
        d.barraest = zona(c.segunda);
        bool abierto = false;
        if (c.dialogo) acepta_estribos(&abierto);
        BOOL r = FALSO;
        const std::string m = corre([&] { r = opunie_UneIntervalos(&dlgp, &d, nullptr); });
        pasos().clear();
        EXPECT_EQ(r != FALSO, c.texto == 0) << m;
        EXPECT_EQ(abierto, c.dialogo);
        EXPECT_EQ(sets(), c.texto == 0 ? c.despues : antes);
        if (c.texto != 0) {
            EXPECT_NE(m.find(catalogo(c.texto)), std::string::npos) << m;
        }
        EXPECT_EQ(d.barraest, nullptr);
        EXPECT_EQ(d.barraest_ant, nullptr);
    }
}

TEST_F(ZonasEstribos, UnirZonasNoContiguas)
{
    estribo(0, 0.15, 1.0, 0.15);
    estribo(0, 2.0, 3.85, 0.15);
    prepara();
    const std::vector<set_t> antes = sets();
    d.estribos = estribos();
    d.barraest_ant = zona(0);
    d.barraest = zona(1);
    BOOL r = CIERTO;
    const std::string m = corre([&] { r = opunie_UneIntervalos(&dlgp, &d, nullptr); });
    EXPECT_FALSE(r);
    EXPECT_NE(m.find(catalogo(OPUNIE_TXT_SEPARADOS)), std::string::npos) << m;
    EXPECT_EQ(sets(), antes);
    EXPECT_FALSE(dlgp.guardar);
}

}  // namespace
