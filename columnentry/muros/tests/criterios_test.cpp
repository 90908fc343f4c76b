// The detailing rules of a wall piece per design code and the check of a
// reinforcement against them.  The minima of codes 6 and 7 are checked
// against ACI 318's wall minima (0.0012 and 0.0015 vertical, 0.0020 and
// 0.0025 horizontal, at and below fy = 4200 kp/cm2, 60 ksi) and its least
// tie ratio 50 psi / fy (3.5 kp/cm2 over fy).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "compcrit.h"
#include "critarm.h"
#include "materiales_muros.h"
#include "velkstr.h"

namespace {

class Criterios : public MaterialesMuros {
protected:
    // Steel per face that makes the one-fifth term negligible.
    static constexpr double AREA = 1e-9, SEP = 1.0;
    std::vector<uint16_t> codigos(const array_t *a)
    {
        std::vector<uint16_t> v;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetUShort(a, i));
        return v;
    }
    array_t *lista(std::initializer_list<uint16_t> c)
    {
        array_t *a = arr_Crear(0, elem_U_SHORT, 0);
        for (uint16_t x : c) arr_AnyadirUShort(a, x);
        return a;
    }
};

}  // namespace

TEST_F(Criterios, CuantiasMinimasComoLasDeLaNormaAmericana)
{
    // rho t / 2 per face, t = 0.2 m, a wall without width unless given; the
    // diameter is the bar of the direction checked
    struct {
        const char *caso;
        int norma;
        uint16_t acero;
        double ancho, diam, vertical, horizontal;
    } casos[] = {
        {"ACI 318-19 11.6.1 16 mm fy 420", 6, ACERO_4200, CRITARM_SIN_ANCHO, 16, 0.0012, 0.0020},
        {"ACI 318-19 11.6.1 12 mm fy 420", 6, ACERO_4200, CRITARM_SIN_ANCHO, 12, 0.0012, 0.0020},
        {"ACI 318-19 11.6.1 20 mm fy 420", 6, ACERO_4200, CRITARM_SIN_ANCHO, 20, 0.0015, 0.0025},
        {"ACI 318-19 11.6.1 16 mm fy below 420", 6, ACERO_4100, CRITARM_SIN_ANCHO, 16, 0.0015, 0.0025},
        {"ACI 318-05 14.3 Chile 16 mm", 7, ACERO_4200, 3.0, 16, 0.0012, 0.0020},
        {"ACI 318-05 14.3 Chile 20 mm", 7, ACERO_4200, 3.0, 20, 0.0015, 0.0025},
        {"ACI column-like", 6, ACERO_4200, 0.8, 20, 0.01, 3.5 / 4200.},
        {"ACI column-like weaker steel", 6, ACERO_4100, 1.0, 16, 0.01, 3.5 / 4100.},
        {"code 1 wall", 1, ACERO_4200, CRITARM_SIN_ANCHO, 20, 0.002, 0.001},
        {"code 1 column-like", 1, ACERO_4200, 0.8, 16, 0.004, 0.002},
        {"NBR column-like", 5, ACERO_4200, 1.0, 16, 0.008, 0.004},
        {"NBR wall", 5, ACERO_4200, 1.2, 16, 0.004, 0.002},
        {"NBR between", 5, ACERO_4200, 1.1, 16, 0.006, 0.003},
        {"REBAP art. 141 wall A400", 2, ACERO_4200, CRITARM_SIN_ANCHO, 16, 0.003, 0.0020},
    };
    for (const auto &c : casos) {
        norma(c.norma);
        const double t = 0.2;
        EXPECT_NEAR(critarm_Cuantia_Minima_Vertical(t, c.ancho, c.acero, c.diam, AREA, SEP), c.vertical * t / 2, 1e-12)
            << c.caso;
        EXPECT_NEAR(critarm_Cuantia_Minima_Horizontal(AREA, SEP, t, c.ancho, c.acero, c.diam, FALSO),
                    c.horizontal * t / 2, 1e-12)
            << c.caso;
    }
    // a 0.20 m wall of 20 mm bars: 0.0015 x 0.20 / 2 = 1.5 cm2/m a face, not 1.2
    norma(6);
    EXPECT_NEAR(critarm_Cuantia_Minima_Vertical(0.2, CRITARM_SIN_ANCHO, ACERO_4200, 20, AREA, SEP) * 1e4, 1.5, 1e-9);
    // the one-fifth term: a fifth of the other direction's steel of the face
    norma(6);
    EXPECT_NEAR(critarm_Cuantia_Minima_Vertical(0.2, CRITARM_SIN_ANCHO, ACERO_4200, 12, 1e-3, 0.1), 0.2 * 1e-2, 1e-12);
    // code 1 with earth pressures: fyk below 4500 keeps 0.002
    norma(1);
    EXPECT_NEAR(critarm_Cuantia_Minima_Horizontal(AREA, SEP, 0.2, CRITARM_SIN_ANCHO, ACERO_4200, 12, CIERTO), 0.002 * 0.1,
                1e-12);
}

TEST_F(Criterios, SeparacionesYDiametros)
{
    struct {
        int norma;
        double diam, t, maxima;
    } casos[] = {{1, 12, 0.2, 0.30}, {6, 12, 0.2, 0.30}, {1, 8, 0.2, 0.24}, {6, 8, 0.2, 0.24}, {1, 12, 0.1, 0.20}, {6, 12, 0.1, 0.30}};
    for (const auto &c : casos) {
        norma(c.norma);
        EXPECT_NEAR(critarm_Separacion_Maxima_Vertical(c.diam, c.t), c.maxima, 1e-12) << c.norma << " " << c.diam;
    }
    EXPECT_NEAR(critarm_Separacion_Minima_Vertical(10), 0.035, 1e-12);
    EXPECT_NEAR(critarm_Separacion_Minima_Horizontal(16), 0.048, 1e-12);
    EXPECT_NEAR(critarm_Diametro_Maximo_Vertical(0.2), 30., 1e-12);
    norma(6);
    EXPECT_NEAR(critarm_Cuantia_Minima_Transversal(0, 0), 3.5 / 4200., 1e-15);
    norma(1);
    EXPECT_NEAR(critarm_Cuantia_Minima_Transversal(0, 0), 0.02 * (250. / 1.5) / 4200., 1e-15);
}

TEST_F(Criterios, AtadoObligatorioYAnchoExactoDeCincoEspesores)
{
    norma(1);
    // 16 mm on a wall: ties whatever the steel; column-like only above 1 %
    EXPECT_TRUE(critarm_Obligatorio_Armado_Transversal(D16, D16, 0.30, 0.30, 0.2, CRITARM_SIN_ANCHO, serie()));
    EXPECT_FALSE(critarm_Obligatorio_Armado_Transversal(D16, D16, 0.30, 0.30, 0.2, 1.0, serie()));
    EXPECT_TRUE(critarm_Obligatorio_Armado_Transversal(D16, D16, 0.05, 0.30, 0.2, 1.0, serie()));
    norma(6);
    EXPECT_FALSE(critarm_Obligatorio_Armado_Transversal(D16, D16, 0.30, 0.30, 0.2, CRITARM_SIN_ANCHO, serie()));
    // a width of exactly 5 t is column-like, but the least tie needs < 5 t
    norma(1);
    EXPECT_TRUE(critarm_Es_Pilar(0.2, 1.0));
    EXPECT_NEAR(critarm_Diametro_Minimo_Transversal(serie(), serie(), 0, 0, D20, D20, D8, D8, 0.2, 1.0), 5., 1e-12);
    EXPECT_NEAR(critarm_Diametro_Minimo_Transversal(serie(), serie(), 0, 0, D12, D12, D8, D8, 0.2, 0.9), 8., 1e-12);
    EXPECT_EQ(critarm_Separacion_Maxima_Vertical_Atada(D16, D16, 0.30, 0.30, 0.2, CRITARM_SIN_ANCHO, serie()), 0.15);
    EXPECT_EQ(critarm_Separacion_Maxima_Vertical_Atada(D16, D16, 0.30, 0.30, 0.2, 1.0, serie()), 10000.);
}

TEST_F(Criterios, UnPilarApantalladoEsDpYNuncaEe)
{
    norma(1);
    armado2d_t *a = armado2d_Crea();
    a->caraIzq = a->caraDer = cara2d_t{D10, 0.20, D20, 0.15};
    array_t *e = arr_Crear(0, elem_U_SHORT, 0);
    compcrit_comprueba_vertical(0.2, 0.8, 100., 3., ACERO_4200, 0, serie(), serie(), a, e);
    std::vector<uint16_t> c = codigos(e);
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), 0), 0);
    EXPECT_EQ(std::count(c.begin(), c.end(), 2), 1);   // 20 mm is not for columns
    EXPECT_EQ(std::count(c.begin(), c.end(), 3), 1);
    arr_Destruir(e);
    // the same piece as a wall, tall: slenderness 100 x 3.4641 / 0.2
    e = arr_Crear(0, elem_U_SHORT, 0);
    compcrit_comprueba_vertical(0.2, CRITARM_SIN_ANCHO, 100., 3., ACERO_4200, 0, serie(), serie(), a, e);
    EXPECT_EQ(codigos(e)[0], 0);
    arr_Destruir(e);
    armado2d_Libera(a);
}

TEST_F(Criterios, ErrorPrincipalYClases)
{
    struct {
        std::initializer_list<uint16_t> lista;
        uint16_t principal;
    } casos[] = {{{5, 4, 12}, 4}, {{0, 15, 12}, 15}, {{1, 31}, 31}};
    for (const auto &c : casos) {
        array_t *e = lista(c.lista);
        EXPECT_TRUE(compcrit_hay_errores_en_criterios(e));
        EXPECT_EQ(compcrit_error_principal(e), c.principal);
        arr_Destruir(e);
    }
    array_t *avisos = lista({0, 1});
    EXPECT_FALSE(compcrit_hay_errores_en_criterios(avisos));
    arr_Destruir(avisos);
    EXPECT_TRUE(compcrit_es_error_vertical(31));
    EXPECT_FALSE(compcrit_es_error_vertical(15));
    EXPECT_TRUE(compcrit_es_error_grave(4));
    std::vector<std::string> cajas = prueba_informes([] { EXPECT_FALSE(compcrit_es_error(32)); });
    EXPECT_EQ(cajas.size(), 1u);
}

// With the horizontal lever arm too small the horizontal check appends 4
// alone, after the vertical codes.
TEST_F(Criterios, BrazoHorizontalInsuficienteDejaSoloEr)
{
    norma(1);
    armado2d_t *a = armado2d_Crea();
    a->caraIzq = a->caraDer = cara2d_t{D20, 0.50, D8, 0.50};
    array_t *e = arr_Crear(0, elem_U_SHORT, 0);
    std::vector<std::string> cajas = prueba_informes([&] {
        compcrit_comprueba_vertical(0.06, CRITARM_SIN_ANCHO, 3., 2., ACERO_4200, 0, serie(), serie(), a, e);
    });
    const std::vector<uint16_t> verticales = codigos(e);
    EXPECT_FALSE(verticales.empty());
    compcrit_comprueba_horizontal(0.06, CRITARM_SIN_ANCHO, 2., serie(), serie(), ACERO_4200, ACERO_4200, 0, FALSO, a, e);
    std::vector<uint16_t> todos = codigos(e);
    ASSERT_EQ(todos.size(), verticales.size() + 1);
    EXPECT_EQ(todos.back(), 4);
    arr_Destruir(e);
    armado2d_Libera(a);
}

// Faces 0.20 and 0.10 m apart, 16 mm bars on a wall (ties mandatory):
// SepSim; At only without ties (with ties only one face exceeds 0.15).
TEST_F(Criterios, SepSimYAtConYSinAtado)
{
    norma(1);
    armado2d_t *a = armado2d_Crea();
    a->caraIzq = cara2d_t{D10, 0.20, D16, 0.20};
    a->caraDer = cara2d_t{D10, 0.20, D16, 0.10};
    array_t *e = arr_Crear(0, elem_U_SHORT, 0);
    compcrit_comprueba_vertical(0.3, CRITARM_SIN_ANCHO, 3., 3., ACERO_4200, 0, serie(), serie(), a, e);
    EXPECT_EQ(codigos(e).back(), 31);
    arr_Destruir(e);
    e = arr_Crear(0, elem_U_SHORT, 0);
    compcrit_comprueba_transversal(0.3, CRITARM_SIN_ANCHO, 0, a, ACERO_4200, ACERO_4200, serie(), serie(), e);
    EXPECT_EQ(codigos(e), (std::vector<uint16_t>{26, 30}));
    arr_Destruir(e);
    a->numRamas = 2;
    a->indDiamTrans = D8;
    a->sepHTrans = 0.20;
    a->sepVTrans = 0.20;
    e = arr_Crear(0, elem_U_SHORT, 0);
    compcrit_comprueba_transversal(0.3, CRITARM_SIN_ANCHO, 0, a, ACERO_4200, ACERO_4200, serie(), serie(), e);
    std::vector<uint16_t> c = codigos(e);
    EXPECT_EQ(std::count(c.begin(), c.end(), 30), 0);
    EXPECT_EQ(std::count(c.begin(), c.end(), 26), 0);
    arr_Destruir(e);
    armado2d_Libera(a);
}

TEST_F(Criterios, TextosDeLosCriterios)
{
    array_t *e = lista({5, 12});
    char *t = compcrit_texto_errores(e, CIERTO);
    EXPECT_STREQ(t, "CMinVd,SMaxVd");
    cad_libera(t);
    t = compcrit_texto_errores(e, FALSO);
    const std::string largo = t;
    cad_libera(t);
    EXPECT_EQ(largo.rfind("\x03\x0d" "CMinVd\x03\xff: ", 0), 0u) << largo;
    EXPECT_NE(largo.find("\n\x03\x0d" "SMaxVd\x03\xff: "), std::string::npos) << largo;
    EXPECT_EQ(largo.back(), '\n');
    array_t *ab = compcrit_abreviaturas(e);
    ASSERT_EQ(arr_GetNumElementos(ab), 2u);
    EXPECT_STREQ(arr_GetCADENA(ab, 1), "SMaxVd");
    arr_Destruir(ab);
    arr_Destruir(e);
    array_t *vacia = lista({});
    EXPECT_EQ(compcrit_texto_errores(vacia, CIERTO), nullptr);
    arr_Destruir(vacia);
}
