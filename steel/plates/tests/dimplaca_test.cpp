// Tests of the plate dimensioning loop: the lists, the stiffener heights,
// the rules and their reactions, the bolt-count steps after a failed
// layout, a check with no reaction, and whole designs with and without
// combinations that pass every check.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "anclaje.h"
#include "array.h"
#include "complaca.h"
#include "configpl.h"
#include "dimplaca.h"
#include "placas_prueba.h"
#include "progreso.h"
#include "rectng.h"

namespace {

struct Lista {
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    Lista(std::initializer_list<double> v)
    {
        for (double x : v) arr_AnyadirDouble(a, x);
    }
    ~Lista() { arr_Destruir(a); }
};

struct Rects {
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    Rects(std::initializer_list<std::array<double, 4>> r)
    {
        for (auto &q : r) arr_AnyadirPuntero(a, rec_Crea(q[0], q[1], q[2], q[3]));
    }
    ~Rects() { arr_DestruirPunteros(a, rec_LiberaDato); }
};

Rects perfil_i(double h, double b, double tf, double tw)
{
    return Rects{{-b / 2, h / 2 - tf, b / 2, h / 2}, {-b / 2, -h / 2, b / 2, -h / 2 + tf},
                 {-tw / 2, -h / 2 + tf, tw / 2, h / 2 - tf}};
}

struct Combs {
    std::vector<std::vector<double>> valores;
    std::vector<EsfCombEntrada> entradas;
    EsfComb esf{};
    Combs(std::initializer_list<std::vector<double>> v) : valores(v)
    {
        for (auto &x : valores) entradas.push_back(EsfCombEntrada{FALSO, FALSO, x.data()});
        esf.numero = static_cast<uint16_t>(valores.size());
        esf.comb = entradas.empty() ? nullptr : entradas.data();
        esf.num_esf = 6;
    }
};

// S275 with plate thicknesses 8 to 40 mm; the bolt steels of the other plate tests.
const char *const ACEROS_DIMENSIONADO =
    "1\t2\n"
    "1\t1\n\"S275\"\t\"S275\"\t2750\t1\n"
    "1\n9\n8\t10\t12\t15\t20\t25\t30\t35\t40\n"
    "2\t2\n\"L\"\t\"barra lisa\"\t2800\t1.05\t1\n\"C\"\t\"barra corrugada\"\t4100\t1.15\t1\n"
    "1\n2\n20\t2.45\n24\t3.53\n";

class Dimensionado : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        norma(2, ACEROS_DIMENSIONADO);
        config = configpl_crea_por_defecto();
        progreso = prg_crea(0, nullptr, "prueba", 25, 80, FALSO, CIERTO, nullptr, FALSO, FALSO);
    }
    void TearDown() override
    {
        prg_fin(progreso);
        configpl_libera(config);
        MaterialesPlacas::TearDown();
    }
    dimplaca_diseno_t diseno(const Rects &perfil, int tipo_placa = 1)
    {
        dimplaca_diseno_t d{};
        d.rect_perfil = perfil.a;
        d.tipo_placa = tipo_placa;
        d.indice_acero_placa = 0;
        d.indice_acero_pernos = CORRUGADO;
        d.tipo_anclaje = ANCLAJE_PATILLA_CORRUGADA;
        d.dimensiones_placa = config->dimensiones_placa;
        d.longitudes_anclaje = config->longitudes_anclaje;
        d.altura_rigidizadores = config->altura_rigidizadores;
        d.maximo_ancho_espesor_sin_rigidizar = &config->maximo_ancho_espesor_sin_rigidizar;
        d.maximo_ancho_espesor_rigidizado = &config->maximo_ancho_espesor_rigidizado;
        return d;
    }
    configpl_t *config = nullptr;
    progreso_t *progreso = nullptr;
};

TEST(ListasDelDimensionado, ValorMayorYAlturasDeRigidizadores)
{
    Lista l{0.10, 0.30, 0.60};
    double v = 9.;
    EXPECT_EQ(dimplaca_existe_valor_mayor(l.a, 0.30, &v), CIERTO);
    EXPECT_EQ(v, 0.60);   // the next one, not the equal one
    EXPECT_EQ(dimplaca_existe_valor_mayor(l.a, 0.05, &v), CIERTO);
    EXPECT_EQ(v, 0.10);
    EXPECT_EQ(dimplaca_existe_valor_mayor(l.a, 0.60, &v), FALSO);
    EXPECT_EQ(v, 0.);

    dimplaca_diseno_t d{};
    d.altura_rigidizadores = l.a;
    d.altura_inicial = 0.30;
    EXPECT_EQ(dimplaca_aumenta_alturas_rigidizadores(&d), FALSO);
    EXPECT_EQ(d.altura_inicial, 0.60);
    EXPECT_EQ(d.altura_final, 0.30);   // the first above 0.60 / 3
    EXPECT_EQ(dimplaca_aumenta_alturas_rigidizadores(&d), CIERTO);
    // 0.10, 0.50 from 0.10: 0.50, and nothing between a third of it and itself
    Lista dos{0.10, 0.50};
    d.altura_rigidizadores = dos.a;
    d.altura_inicial = 0.10;
    EXPECT_EQ(dimplaca_aumenta_alturas_rigidizadores(&d), FALSO);
    EXPECT_EQ(d.altura_inicial, 0.50);
    EXPECT_EQ(d.altura_final, 0.);
}

TEST_F(Dimensionado, ReglasDelDiseno)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    struct Caso {
        const char *que;
        double ax, ay, t;
        uint16_t pernos, rx;
        double ex;
        uint16_t ry;
        double ey, h0;
        int regla;
    };
    const Caso casos[] = {
        {"a design that meets every rule", 0.40, 0.40, 0.025, 4, 0, 0, 0, 0, 0, 0},
        {"sides 1 : 1.6 with 4 bolts", 0.40, 0.25, 0.025, 4, 0, 0, 0, 0, 0, 1},
        {"sides 1 : 1.6 with 2 bolts", 0.40, 0.25, 0.025, 2, 0, 0, 0, 0, 0, 0},
        {"wider than 50 t", 0.60, 0.60, 0.010, 4, 0, 0, 0, 0, 0, 2},
        {"d 20 below (ax + ay)/50", 0.55, 0.55, 0.030, 4, 0, 0, 0, 0, 0, 3},
        {"stiffeners lower than 0.35 z", 0.40, 0.40, 0.025, 4, 2, 0.015, 0, 0, 0.10, 4},
        {"x stiffeners thinner than t/2", 0.40, 0.40, 0.025, 4, 2, 0.010, 0, 0, 0.15, 7},
        {"wider than 20 t without stiffeners", 0.40, 0.40, 0.015, 4, 0, 0, 0, 0, 0, 9},
        {"y stiffeners thinner than t/2", 0.40, 0.40, 0.025, 4, 0, 0, 2, 0.010, 0.15, 10},
        {"wider than 30 t with x stiffeners", 0.40, 0.40, 0.012, 4, 2, 0.010, 0, 0, 0.15, 8},
        {"stiffener 0.15 high, 8 mm: 18.75 > 95/sqrt(Fy) = 15.4", 0.40, 0.40, 0.015, 4, 2, 0.008, 2, 0.008, 0.15, 15},
        {"stiffener 0.15 high, 10 mm: 15 within", 0.40, 0.40, 0.015, 4, 2, 0.010, 2, 0.010, 0.15, 0},
    };
    for (const Caso &c : casos) {
        dimplaca_diseno_t d = diseno(heb);
        d.ancho_x = c.ax;
        d.ancho_y = c.ay;
        d.espesor = c.t;
        d.num_pernos = c.pernos;
        d.rig_paralelos_x = c.rx;
        d.esp_paralelos_x = c.ex;
        d.rig_paralelos_y = c.ry;
        d.esp_paralelos_y = c.ey;
        d.altura_inicial = c.h0;
        d.indice_diametro = D20;
        EXPECT_EQ(dimplaca_comprueba_reglas(&d), c.regla) << c.que;
    }
    // a type that needs x stiffeners
    dimplaca_diseno_t d = diseno(heb, 5);
    d.ancho_x = d.ancho_y = 0.40;
    d.espesor = 0.025;
    d.num_pernos = 4;
    EXPECT_EQ(dimplaca_comprueba_reglas(&d), DIMPLACA_TIPO_EXIGE_RIGIDIZADORES_X);
    // the stiffener rule's reaction thickens the stiffener: 10 mm, then at the series' end 4
    dimplaca_diseno_t r = diseno(heb);
    r.rig_paralelos_x = 2;
    r.esp_paralelos_x = 0.008;
    r.altura_inicial = 0.15;
    EXPECT_EQ(dimplaca_corrige_dimensionado(&r, DIMPLACA_ESBELTEZ_RIGIDIZADORES), 0);
    EXPECT_EQ(r.esp_paralelos_x, 0.010);
    r.esp_paralelos_x = 0.040;
    r.altura_inicial = 0.9;
    EXPECT_EQ(dimplaca_corrige_dimensionado(&r, DIMPLACA_ESBELTEZ_RIGIDIZADORES), DIMPLACA_ESPESORES_RIGIDIZADOR_AGOTADOS);
}

TEST_F(Dimensionado, ReaccionesAUnaDisposicionFallida)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    struct Caso {
        uint16_t pernos;
        BOOL reduccion;
        uint16_t quedan;
        double lado;
    };
    // with the reduction flag: 4 -> 2, 8 -> 6, 10 -> 6; 2 bolts, or no flag: both sides grow
    const Caso casos[] = {{4, CIERTO, 2, 0.40}, {8, CIERTO, 6, 0.40}, {10, CIERTO, 6, 0.40},
                          {2, CIERTO, 2, 0.45}, {4, FALSO, 4, 0.45}};
    for (const Caso &c : casos) {
        dimplaca_diseno_t d = diseno(heb);
        d.ancho_x = d.ancho_y = 0.40;
        d.num_pernos = c.pernos;
        d.reduccion_pernos = c.reduccion;
        EXPECT_EQ(dimplaca_corrige_dimensionado(&d, DIMPLACA_DISPOSICION_PERNOS), 0) << c.pernos;
        EXPECT_EQ(d.num_pernos, c.quedan) << c.pernos;
        EXPECT_NEAR(d.ancho_x, c.lado, 1e-12) << c.pernos;
        EXPECT_NEAR(d.ancho_y, c.lado, 1e-12) << c.pernos;
    }
    // both sides at the list's end
    dimplaca_diseno_t d = diseno(heb);
    d.ancho_x = d.ancho_y = 1.0;
    d.num_pernos = 2;
    EXPECT_EQ(dimplaca_corrige_dimensionado(&d, DIMPLACA_DISPOSICION_PERNOS), DIMPLACA_DIMENSIONES_AGOTADAS);
}

TEST_F(Dimensionado, ReaccionesAUnaComprobacionFallida)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    auto base = [&]() {
        dimplaca_diseno_t d = diseno(heb);
        d.ancho_x = d.ancho_y = 0.40;
        d.espesor = 0.015;
        d.num_pernos = 4;
        d.longitud_anclaje = 0.5;
        return d;
    };
    dimplaca_diseno_t d = base();
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_ANCHO_X_INSUFICIENTE), 0);
    EXPECT_NEAR(d.ancho_x, 0.45, 1e-12);
    EXPECT_NEAR(d.ancho_y, 0.40, 1e-12);
    d = base();
    d.num_pernos = 2;
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_PERNOS_ACERO), 0);
    EXPECT_EQ(d.num_pernos, 4);
    d = base();
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_PERNOS_ACERO), 0);
    EXPECT_EQ(d.indice_diametro, D24);
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_PERNOS_ACERO), 0);   // the last diameter: more bolts
    EXPECT_EQ(d.num_pernos, 6);
    d = base();
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_FLEXION_PLACA_DOBLE), 0);
    EXPECT_NEAR(d.espesor, 0.025, 1e-12);   // up to 1.5 times 15 mm
    d = base();
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_ANCLAJE_PERNOS_DOBLE), 0);
    EXPECT_NEAR(d.longitud_anclaje, 0.75, 1e-9);
    EXPECT_EQ(d.indice_diametro, D24);
    // a thin plate's cantilevers: thicker first, stiffeners once it is above 0.03
    d = base();
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_VUELOS_Y), 0);
    EXPECT_NEAR(d.espesor, 0.020, 1e-12);
    EXPECT_EQ(d.rig_paralelos_y, 0);
    d = base();
    d.espesor = 0.035;
    EXPECT_EQ(dimplaca_corrige_comprobacion(&d, COMPLACA_VUELOS_Y), 0);
    EXPECT_EQ(d.rig_paralelos_y, 1);   // type 1 admits a central one
    EXPECT_NEAR(d.altura_inicial, 0.05, 1e-12);
    // a check that no size can mend ends the loop with 9 and goes on running
    for (int codigo : {0, 5, 6, 7, 23, 24}) {
        d = base();
        prueba_omite(1);
        EXPECT_EQ(dimplaca_corrige_comprobacion(&d, codigo), DIMPLACA_ERROR_INTERNO) << codigo;
        EXPECT_TRUE(prueba_informado("DIMPLACA: error comprobacion no previsto")) << codigo;
    }
}

TEST_F(Dimensionado, DisenoSinCombinaciones)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    dimplaca_diseno_t d = diseno(heb);
    ASSERT_EQ(dimplaca_dimensiona_diseno(&d, progreso), DIMPLACA_NO_HAY_ERROR);
    // the first design that meets the non-strength chain and the rules and
    // lays out its bolts: two bolts, sides from the list, 20 t at most
    ASSERT_NE(d.coord_pernos, nullptr);
    EXPECT_EQ(arr_GetNumElementos(d.coord_pernos), d.num_pernos);
    EXPECT_EQ(complaca_error_no_resistente(heb.a, d.ancho_x, d.ancho_y, 0, 0., 0, 0., 0., 0., 0., 0., d.tipo_anclaje,
                                           CORRUGADO, d.indice_diametro, d.longitud_anclaje, nullptr, 1),
              COMPLACA_NO_HAY_ERROR);
    EXPECT_EQ(dimplaca_comprueba_reglas(&d), DIMPLACA_NO_ERROR_DIMENSIONADO);
    EXPECT_NEAR(d.ancho_x, 0.25, 1e-12);   // the first size above 0.24
    EXPECT_LE(d.ancho_x, 20. * d.espesor + 1e-12);
    arr_Destruir(d.coord_pernos);
}

// HEB 300 under 30 + 30 combinations of compression with moments both ways:
// the design found passes the strength chain, the rules, and the stiffener
// and inner-plate checks; it is the loop's own last check.
TEST_F(Dimensionado, DisenoConCombinacionesPasaCadaComprobacion)
{
    const Rects heb = perfil_i(0.3, 0.3, 0.019, 0.011);
    std::vector<std::vector<double>> v;
    for (int k = 0; k < 30; k++) {
        const double a = k * 0.2094;   // round the circle
        v.push_back({1.5 * std::cos(a), 1.5 * std::sin(a), 60. + 2. * k, 8. * std::cos(a), 5. * std::sin(a), 0.2});
    }
    Combs h{}, s{};
    h.valores = v;
    s.valores = v;
    for (auto *c : {&h, &s}) {
        for (auto &x : c->valores) c->entradas.push_back(EsfCombEntrada{FALSO, FALSO, x.data()});
        c->esf.numero = 30;
        c->esf.comb = c->entradas.data();
        c->esf.num_esf = 6;
    }
    dimplaca_diseno_t d = diseno(heb);
    d.hormigon = &h.esf;
    d.acero = &s.esf;
    ASSERT_EQ(dimplaca_dimensiona_diseno(&d, progreso), DIMPLACA_NO_HAY_ERROR);
    ASSERT_NE(d.coord_pernos, nullptr);
    EXPECT_GE(d.num_pernos, 4);
    EXPECT_EQ(dimplaca_comprueba_reglas(&d), DIMPLACA_NO_ERROR_DIMENSIONADO);
    EXPECT_EQ(complaca_comprueba_resistencia(heb.a, 0, 0, d.ancho_x, d.ancho_y, d.espesor, d.coord_pernos, 0, CORRUGADO,
                                             d.indice_diametro, d.rig_paralelos_x, d.esp_paralelos_x, d.rig_paralelos_y,
                                             d.esp_paralelos_y, d.altura_inicial, 0., d.tipo_anclaje,
                                             d.longitud_anclaje, 1, 0, 0., 0., FALSO, &h.esf, &s.esf),
              COMPLACA_NO_HAY_ERROR);
    arr_Destruir(d.coord_pernos);

    // forces that cannot be used end the loop at once
    h.valores[3][2] = std::numeric_limits<double>::quiet_NaN();
    dimplaca_diseno_t m = diseno(heb);
    m.hormigon = &h.esf;
    m.acero = &s.esf;
    EXPECT_EQ(dimplaca_dimensiona_diseno(&m, progreso), DIMPLACA_ESFUERZOS_NO_VALIDOS);
    EXPECT_EQ(m.coord_pernos, nullptr);
}

TEST_F(Dimensionado, SinValoresInicialesYPlacaMinima)
{
    const Rects heb = perfil_i(0.2, 0.2, 0.015, 0.009);
    // no side above (2 x 2 d + 3 d) 1.1 = 0.154 m
    Lista cortas{0.10, 0.15};
    dimplaca_diseno_t d = diseno(heb);
    d.dimensiones_placa = cortas.a;
    EXPECT_EQ(dimplaca_dimensiona_diseno(&d, progreso), DIMPLACA_SIN_VALORES_INICIALES);
    // a foundation too thin for 0.30 m and its cover
    const double fina = 0.25;
    d = diseno(heb);
    d.espesor_cimentacion = &fina;
    EXPECT_EQ(dimplaca_dimensiona_diseno(&d, progreso), DIMPLACA_SIN_VALORES_INICIALES);

    // the plate without forces: 1.5 a, a + 3 p, a + 0.05; four corner bolts
    int px = 9, py = 9;
    double ax, ay, t, L;
    array_t *pernos = nullptr;
    uint32_t diametro = 9;
    dimplaca_placa_minima(heb.a, 1, 0, CORRUGADO, ANCLAJE_PATILLA_CORRUGADA, nullptr, &px, &py, &ax, &ay, &t, &pernos,
                          &diametro, &L);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    // p = 0.04 + 1.5 x 0.02 = 0.07: a + 3 p = 0.41 beats 1.5 a = 0.30
    EXPECT_NEAR(ax, 0.41, 1e-9);
    EXPECT_NEAR(ay, 0.41, 1e-9);
    EXPECT_NEAR(t, 0.008, 1e-12);
    EXPECT_EQ(diametro, 0u);
    EXPECT_NEAR(L, 0.3, 1e-12);
    ASSERT_NE(pernos, nullptr);
    EXPECT_EQ(arr_GetNumElementos(pernos), 4u);
    arr_Destruir(pernos);
    // texts of the results
    for (int codigo = 1; codigo <= 12; codigo++) EXPECT_STRNE(dimplaca_texto_error(codigo), "---") << codigo;
}

}  // namespace
