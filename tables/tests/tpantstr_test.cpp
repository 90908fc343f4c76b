// The wall design's walk through the wall tables: the walks with and
// without inversion, the thickness test, the faces of an entry and the
// searches that raise one face or both, over small hand-made tables.
//
// Ratios are worked by hand in units of rho = 2^-11 m2/m: bar k of the test
// series has an area of (k + 1) * 2^-13 m2, so at 250 mm it gives (k + 1) rho
// and every ratio, target and factor of the cases is exact in binary.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "datmater.h"
#include "prueba_informes.h"
#include "tpantstr.h"

namespace {

const char *const FUENTE = "tpantstr (TABLAARM)";

// A wall table over entries held by the test; faces as {diameter, spacing}.
struct Tabla {
    std::vector<tab_ent_losas_t> e;
    tabla_armado_t t{};
    Tabla(std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> caras)
    {
        for (auto &c : caras) {
            tab_ent_losas_t x{};
            x.base = {(uint16_t)c.first.second, (uint8_t)c.first.first};
            x.ref = {(uint16_t)c.second.second, (uint8_t)c.second.first};
            x.cantoMin = 0.1, x.cantoMax = 1.0;
            e.push_back(x);
        }
        t.clase = TABLA_PANTALLA;
        t.tipo = 'V';
        t.numTabla = 0;
        t.numEntradas = (uint16_t)e.size();
        t.lista.losas = e.data();
    }
};

// Both faces of an entry at 250 mm: {right bar, left bar} as cara1, cara2.
std::pair<std::pair<int, int>, std::pair<int, int>> E(int d1, int d2, int c1 = 250, int c2 = 250)
{
    return {{d1, c1}, {d2, c2}};
}

class Pantallas : public PruebaRegistro {
protected:
    Pantallas() : PruebaRegistro(FUENTE) {}
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        for (int k = 0; k < 5; k++) diam[k] = {nullptr, 0., (k + 1) * std::ldexp(1., -13), 0, 1, 1, nullptr};
        serie = {5, diam};
    }
    diametro_t diam[5];
    serie_diametros_t serie;
};

std::vector<std::pair<int, int>> camino(const tabla_armado_t *t, int modo /* 0 con inversion, 1 simetricas */,
                                        int forzar = 0)
{
    std::vector<std::pair<int, int>> r;
    uint16_t i = 0, inv = 0;
    for (int paso = 0; paso < 20 && i < t->numEntradas; paso++) {
        tpantstr_avanza(t, &i, &inv, modo, forzar);
        r.push_back({i, inv});
    }
    return r;
}

TEST_F(Pantallas, RecorridosConYSinInversion)
{
    using P = std::vector<std::pair<int, int>>;
    Tabla mixta({E(1, 1), E(2, 1), E(2, 2), E(0, 3)});
    Tabla simetricas({E(1, 1), E(2, 2), E(3, 3)});
    Tabla ninguna({E(1, 0), E(0, 1)});
    Tabla otra_separacion({E(1, 1, 250, 125), E(2, 2)});   // same bar, other spacing: not symmetric
    struct {
        const char *nombre;
        const tabla_armado_t *t;
        int modo, forzar;
        P esperado;
    } casos[] = {
        {"mixta con inversion", &mixta.t, 0, 0, {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {4, 0}}},
        {"mixta simetricas", &mixta.t, 1, 0, {{2, 0}, {4, 0}}},
        {"mixta simetricas forzando inversion", &mixta.t, 1, 1, {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {4, 0}}},
        {"solo simetricas con inversion", &simetricas.t, 0, 0, {{1, 0}, {2, 0}, {3, 0}}},
        {"sin simetricas", &ninguna.t, 1, 0, {{2, 0}}},
        {"sin simetricas con inversion", &ninguna.t, 0, 0, {{0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"separaciones distintas", &otra_separacion.t, 0, 0, {{0, 1}, {1, 0}, {2, 0}}},
    };
    for (const auto &c : casos) EXPECT_EQ(camino(c.t, c.modo, c.forzar), c.esperado) << c.nombre;

    // From the last symmetric entry, and once exhausted, the position stays
    // at the end.
    uint16_t i = 2, inv = 0;
    tpantstr_siguiente_simetrica(&mixta.t, &i);
    EXPECT_EQ(i, 4);
    tpantstr_siguiente_simetrica(&mixta.t, &i);
    tpantstr_siguiente_con_inversion(&mixta.t, &i, &inv);
    EXPECT_EQ(std::make_pair(int(i), int(inv)), std::make_pair(4, 0));
    EXPECT_EQ(registro(), "");
}

TEST_F(Pantallas, CarasDeUnaEntrada)
{
    Tabla t({E(1, 3, 200, 150)});
    struct {
        bool derecha;
        uint16_t invertido;
        uint16_t diam;
        double sep;
    } casos[] = {
        {true, 0, 1, 0.2},  {true, 1, 3, 0.15},  {true, 2, 3, 0.15},    // any value but 0 swaps the right face
        {false, 0, 3, 0.15}, {false, 1, 1, 0.2}, {false, 2, 3, 0.15},   // only 1 swaps the left face
    };
    for (const auto &c : casos) {
        uint16_t d = 99;
        double s = -1;
        if (c.derecha) tpantstr_cara_derecha(&t.t, 0, c.invertido, &d, &s);
        else tpantstr_cara_izquierda(&t.t, 0, c.invertido, &d, &s);
        EXPECT_EQ(d, c.diam) << c.derecha << " " << c.invertido;
        EXPECT_DOUBLE_EQ(s, c.sep) << c.derecha << " " << c.invertido;
    }
    EXPECT_EQ(registro(), "");

    uint16_t d;
    double s;
    ignora_informes(2);
    tpantstr_cara_derecha(&t.t, 1, 0, &d, &s);
    tpantstr_cara_izquierda(&t.t, 0, 0, NULL, &s);
    EXPECT_EQ(informes("indice < tabla->numEntradas"), 1);
    EXPECT_EQ(informes("(indDiam) != NULL"), 1);
}

TEST_F(Pantallas, EspesorDentroDelIntervalo)
{
    Tabla t({E(1, 1), E(1, 1), E(1, 1)});
    t.e[0].cantoMin = 0.20, t.e[0].cantoMax = 0.30;
    t.e[1].cantoMin = 0.25, t.e[1].cantoMax = 0.25;   // one thickness only, as the editor allows
    struct {
        uint16_t i;
        double espesor;
        int vale;
    } casos[] = {{0, 0.20, 1}, {0, 0.30, 1}, {0, 0.25, 1}, {0, 0.199, 0}, {0, 0.301, 0},
                 {1, 0.25, 1}, {1, 0.24, 0}, {1, 0.26, 0}};
    for (const auto &c : casos) EXPECT_EQ(tpantstr_entrada_vale_canto(&t.t, c.i, c.espesor), c.vale) << c.i << " " << c.espesor;
    EXPECT_EQ(registro(), "") << "equal limits are no fault";

    t.e[2].cantoMin = 0.30, t.e[2].cantoMax = 0.20;
    ignora_informes(2);
    EXPECT_EQ(tpantstr_entrada_vale_canto(&t.t, 2, 0.25), 0);
    EXPECT_EQ(tpantstr_entrada_vale_canto(&t.t, 3, 0.25), 0);
    EXPECT_EQ(informes("tabla->lista[indice].cantoMin <= tabla->lista[indice].cantoMax"), 1);
    EXPECT_EQ(informes("indice < tabla->numEntradas"), 1);
}

// One search a case: where the position ends.  Ratios in rho, right face
// first: the starting entry (2, 2) everywhere.
TEST_F(Pantallas, BusquedasQueAumentanElArmado)
{
    // (2,2); (3,1); (1,3); (3,2): the right face reaches 3 at (1,0) and (2,1)
    // with the left one below 2, and with it at (3,0).
    Tabla una({E(1, 1), E(2, 0), E(0, 2), E(2, 1)});
    // (2,2); (4,3); (4,4).
    Tabla ambas({E(1, 1), E(3, 2), E(3, 3)});
    enum { DER, IZQ, AMBAS };
    struct {
        const char *nombre;
        const tabla_armado_t *t;
        int busqueda;
        double cf_der, cf_izq;
        std::pair<int, int> fin;
    } casos[] = {
        {"derecha por 1.5, la izquierda no baja", &una.t, DER, 1.5, 0, {3, 0}},
        {"izquierda por 1.5, con inversion", &una.t, IZQ, 0, 1.5, {3, 1}},
        {"derecha sin entrada que llegue", &una.t, DER, 2.5, 0, {4, 0}},
        {"izquierda sin entrada que llegue", &una.t, IZQ, 0, 2.5, {4, 0}},
        // Left first with equal factors: (1,0) gives left 3 and right 4 > 3.
        // Right first would have passed it over (left exactly 3) for (1,1).
        {"ambas iguales: la izquierda primero", &ambas.t, AMBAS, 1.5, 1.5, {1, 0}},
        // Right first by 1.75: (1,0) leaves the left exactly at 3: passed
        // over; (1,1) gives the right 3 < 3.5; (2,0) meets both.
        {"ambas: la otra justo en su objetivo se salta", &ambas.t, AMBAS, 1.75, 1.5, {2, 0}},
        {"ambas: lo mismo empezando por la izquierda", &ambas.t, AMBAS, 1.5, 1.75, {2, 0}},
        {"ambas sin entrada que llegue", &ambas.t, AMBAS, 2.5, 2.5, {3, 0}},
    };
    for (const auto &c : casos) {
        uint16_t i = 0, inv = 0;
        if (c.busqueda == DER) tpantstr_aumenta_derecha(c.t, &serie, c.cf_der, &i, &inv);
        if (c.busqueda == IZQ) tpantstr_aumenta_izquierda(c.t, &serie, c.cf_izq, &i, &inv);
        if (c.busqueda == AMBAS) tpantstr_aumenta_ambas(c.t, &serie, &i, &inv, c.cf_der, c.cf_izq);
        EXPECT_EQ(std::make_pair(int(i), int(inv)), c.fin) << c.nombre;
    }
    EXPECT_EQ(registro(), "");
}

// An entry exactly at 1.05 times the starting ratio is taken; one a hair
// below it is not.
TEST_F(Pantallas, DerechaJustoAUnoCincoPorCiento)
{
    const double sep = 250 * 0.001;
    const double objetivo = 1.05 * (diam[0].area_m2 / sep);
    double justa = objetivo * sep;
    while (justa / sep < objetivo) justa = std::nextafter(justa, 1.);
    double corta = std::nextafter(justa, 0.);
    while (corta / sep >= objetivo) corta = std::nextafter(corta, 0.);
    diam[1].area_m2 = justa;
    diam[2].area_m2 = corta;
    Tabla t({E(0, 0), E(2, 0), E(1, 0)});
    uint16_t i = 0, inv = 0;
    tpantstr_aumenta_derecha(&t.t, &serie, 1.05, &i, &inv);
    EXPECT_EQ(std::make_pair(int(i), int(inv)), std::make_pair(2, 0));
    EXPECT_EQ(registro(), "");
}

TEST_F(Pantallas, AumentaArmadoMueveSoloLoQuePidenLosFactores)
{
    Tabla v({E(1, 1), E(2, 0), E(0, 2), E(2, 1)});
    Tabla h({E(1, 1), E(3, 2), E(3, 3)});
    struct {
        double vd, hd, vi, hi;
        std::pair<int, int> fin_v, fin_h;
    } casos[] = {
        {1.5, 1.0, 0.9, 0.9, {3, 0}, {0, 0}},    // only the vertical position moves
        {0.9, 1.05, 1.0, 1.0, {0, 0}, {1, 0}},   // horizontal right
        {0.9, 1.5, 0.9, 1.5, {0, 0}, {1, 0}},    // horizontal, both faces
        // Vertical, both by 1.5: left first to 3 with the right kept at 2,
        // found at (3,1), whose right face only keeps 2 < 3: on from there,
        // exhausted.  Horizontal as in the search cases.
        {1.5, 1.75, 1.5, 1.5, {4, 0}, {2, 0}},
    };
    for (const auto &c : casos) {
        uint16_t iv = 0, invv = 0, ih = 0, invh = 0;
        tpantstr_aumenta_armado(&v.t, &h.t, &serie, &serie, &iv, &invv, &ih, &invh, c.vd, c.hd, c.vi, c.hi);
        EXPECT_EQ(std::make_pair(int(iv), int(invv)), c.fin_v) << c.vd << " " << c.hd << " " << c.vi << " " << c.hi;
        EXPECT_EQ(std::make_pair(int(ih), int(invh)), c.fin_h) << c.vd << " " << c.hd << " " << c.vi << " " << c.hi;
    }
    EXPECT_EQ(registro(), "");

    // No factor above 1, and an exhausted horizontal position: reported,
    // nothing moves.
    uint16_t iv = 1, invv = 1, ih = 3, invh = 0;
    ignora_informes(2);
    tpantstr_aumenta_armado(&v.t, &h.t, &serie, &serie, &iv, &invv, &ih, &invh, 1.0, 0.9, 1.0, 0.9);
    EXPECT_EQ(informes("cambio_armado == CIERTO"), 1);
    tpantstr_aumenta_armado(&v.t, &h.t, &serie, &serie, &iv, &invv, &ih, &invh, 1.0, 1.5, 1.0, 0.9);
    EXPECT_EQ(informes("*indHorizontal < tablaPantH->numEntradas"), 1);
    EXPECT_EQ(std::make_pair(int(iv), int(invv)), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(int(ih), int(invh)), std::make_pair(3, 0));
}

TEST_F(Pantallas, CondicionesRotasSeInforman)
{
    Tabla t({E(1, 1), E(4, 1, 0, 250), E(2, 1)});   // entry 1: right face with spacing 0
    struct {
        const char *expresion;
        std::function<void()> llamada;
        std::pair<int, int> fin;
    } casos[] = {
        // The spacing-0 entry is reported and stepped over; (1,1) gives the
        // right face 2 < 3; (2,0) gives 3 and keeps the left at 2.
        {"0. < cuantia_actual_m && cuantia_actual_m < .1", nullptr, {2, 0}},
        // After Ignore, the target is the starting ratio: (1,1) gives the
        // right face 2 and the left one the endless ratio.
        {"tension > 1.", nullptr, {1, 1}},
        // Right first by 1.5 from (3,2) (left target 2): nothing reaches 4.5.
        {"cf_izquierda > 1. && cf_derecha > 1.", nullptr, {3, 0}},
        {"0. < cuantia_inicial_m && cuantia_inicial_m < .1", nullptr, {3, 0}},
        {"*indVertical < tablaPantV->numEntradas", nullptr, {3, 0}},
    };
    uint16_t i = 0, inv = 0;
    casos[0].llamada = [&] { i = 0, inv = 0, tpantstr_aumenta_derecha(&t.t, &serie, 1.5, &i, &inv); };
    casos[1].llamada = [&] { i = 0, inv = 0, tpantstr_aumenta_derecha(&t.t, &serie, 1.0, &i, &inv); };
    casos[2].llamada = [&] { i = 2, inv = 0, tpantstr_aumenta_ambas(&t.t, &serie, &i, &inv, 1.5, 1.0); };
    casos[3].llamada = [&] { i = 1, inv = 0, tpantstr_aumenta_derecha(&t.t, &serie, 1.5, &i, &inv); };
    casos[4].llamada = [&] { i = 3, inv = 0, tpantstr_aumenta_izquierda(&t.t, &serie, 1.5, &i, &inv); };
    for (auto &c : casos) {
        ignora_informes(4);
        const int antes = informes(c.expresion);
        c.llamada();
        EXPECT_EQ(informes(c.expresion), antes + 1) << c.expresion;
        EXPECT_EQ(std::make_pair(int(i), int(inv)), c.fin) << c.expresion;
    }
    EXPECT_EQ(informes("(indTabla) != NULL"), 0);
    ignora_informes(2);
    tpantstr_siguiente_simetrica(&t.t, NULL);
    tpantstr_siguiente_con_inversion(&t.t, &i, NULL);
    EXPECT_EQ(informes("(indTabla) != NULL"), 1);
    EXPECT_EQ(informes("(invertido) != NULL"), 1);
}

}  // namespace
