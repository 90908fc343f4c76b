// The views of a base plate's sheet recorded primitive by primitive: the
// plan with its chains and notes, the elevations with their bolt stubs and
// height chain, the isometric view, the legend and the bolt detail; each
// drawn at (0, 0) and at an offset; and plates that are no plate's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include "array.h"
#include "cont2d.h"
#include "detperno.h"
#include "dibpl3d.h"
#include "placancl.h"
#include "placas_prueba.h"
#include "prueba_fuentes.h"
#include "planplac.h"
#include "plumytam.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplgen.h"
#include "vplrect.h"

namespace {

struct Linea {
    double x1, y1, x2, y2;
    int pluma;
};
struct Texto {
    std::string t;
    double x, y, alto;
    int just, pluma;
};
struct Registro {
    std::vector<Linea> lineas;
    std::vector<Texto> textos;
    std::vector<std::array<double, 3>> circulos;
    int pluma = 0;
};

void r_pluma(void *d, BYTE p) { static_cast<Registro *>(d)->pluma = p; }
void r_linea(void *d, double x1, double y1, double x2, double y2)
{
    auto *r = static_cast<Registro *>(d);
    r->lineas.push_back({x1, y1, x2, y2, r->pluma});
}
void r_circulo(void *d, double x, double y, double radio, BOOL) { static_cast<Registro *>(d)->circulos.push_back({x, y, radio}); }
void r_texto(void *d, const char *t, double x, double y, BYTE j, double alto, double, double, double, double, BYTE)
{
    auto *r = static_cast<Registro *>(d);
    r->textos.push_back({t, x, y, alto, j, r->pluma});
}
void r_destruye(void **) {}

// A recording channel; the caller destroys it.
vplan_salida_t *grabadora(Registro *r)
{
    vplgen_funciones_t f = {};
    f.pluma = r_pluma;
    f.linea = r_linea;
    f.circulo = r_circulo;
    f.texto = r_texto;
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_PANTALLA, r, nullptr, &f, r_destruye);
    for (BYTE c : {1, 2, 3}) vplan_define_capa(s, c, c == 1 ? "GEOMETRIA" : c == 2 ? "COTAS" : "TEXTOS", 1, 7, 0, 0);
    return s;
}

const double D = 10.0;   // the divisor of a 0.40 m plate

std::string msg(uint16_t n) { return msg_texto("/usr/VELK/BRALDEN/PLACANCL", n); }

class VistasPlaca : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the texts' lengths
        norma(1);
        perfil = Cnt2D_Crea();
        uint32_t i = 0;
        Cnt2D_AnyadePoligono(perfil, &i);
        for (auto [x, y] : {std::pair{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}})
            Cnt2D_Plg2D_AnyadePunto(perfil, i, x, y);
        pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : {std::pair{-0.15, -0.15}, {0.15, -0.15}, {0.15, 0.15}, {-0.15, 0.15}})
            arr_AnyadirPunto2D(pernos, x, y);
        // 400 x 400 x 25, two stiffeners each way tapered 150 to 50 mm,
        // 10 mm thick, an edge stiffener 40 mm high and 10 thick, 4 bolts d 20
        p.contorno = perfil;
        p.ancho_x_placa = p.ancho_y_placa = 0.40;
        p.espesor = 0.025;
        p.indice_acero_placa = 0;
        p.indice_acero_pernos = CORRUGADO;
        p.indice_diametro_pernos = D20;
        p.coord_pernos = pernos;
        p.rig_paralelos_x = p.rig_paralelos_y = 2;
        p.esp_paralelos_x = p.esp_paralelos_y = 0.010;
        p.altura_inicial_rig = 0.150;
        p.altura_final_rig = 0.050;
        p.esp_rigidizador_borde = 0.010;
        p.alt_rigidizador_borde = 0.040;
        p.anclaje_pernos_hormigon = 0;
        p.longitud_anclaje = 0.50;
        p.tipo_placa = 1;
        sp = planplac_separacion_cotas(10);
    }
    void TearDown() override
    {
        Cnt2D_Libera(perfil);
        arr_Destruir(pernos);
        placancl_registra_vistas(NULL);
        MaterialesPlacas::TearDown();
    }
    template <class F> Registro graba(F dibuja)
    {
        Registro r;
        vplan_salida_t *s = grabadora(&r);
        dibuja(s);
        vplan_destruye_salida(s);
        return r;
    }
    void sin_rigidizadores()
    {
        p.rig_paralelos_x = p.rig_paralelos_y = 0;
        p.esp_paralelos_x = p.esp_paralelos_y = 0;
        p.altura_inicial_rig = p.altura_final_rig = 0;
    }
    Cnt2D *perfil = nullptr;
    array_t *pernos = nullptr;
    placancl_placa_t p{};
    double sp = 0;
};

bool cerca(double a, double b) { return std::fabs(a - b) < 1e-7; }

// Horizontal dimension lines at y (sheet units) covering [xa, xb].
bool linea_horizontal(const Registro &r, double y, double xa, double xb)
{
    double lo = 1e9, hi = -1e9;
    for (const Linea &l : r.lineas)
        if (cerca(l.y1, y) && cerca(l.y2, y)) lo = std::min({lo, l.x1, l.x2}), hi = std::max({hi, l.x1, l.x2});
    return lo <= xa + 1e-7 && hi >= xb - 1e-7;
}
bool linea_vertical(const Registro &r, double x, double ya, double yb)
{
    double lo = 1e9, hi = -1e9;
    for (const Linea &l : r.lineas)
        if (cerca(l.x1, x) && cerca(l.x2, x)) lo = std::min({lo, l.y1, l.y2}), hi = std::max({hi, l.y1, l.y2});
    return lo <= ya + 1e-7 && hi >= yb - 1e-7;
}
int cuenta_textos(const Registro &r, const std::string &t)
{
    return (int)std::count_if(r.textos.begin(), r.textos.end(), [&](const Texto &x) { return x.t == t; });
}
const Texto *texto_que_empieza(const Registro &r, const std::string &t)
{
    for (const Texto &x : r.textos)
        if (x.t.rfind(t, 0) == 0) return &x;
    return nullptr;
}

TEST_F(VistasPlaca, SeparacionYLongitudesConUnDecimal)
{
    EXPECT_NEAR(sp, 10 * 0.003 * 1.3, 1e-12);
    struct {
        double m;
        const char *t;
    } casos[] = {{0.0125, "12.5"}, {0.020, "20"}, {0.4, "400"}, {0.00999, "10"}, {0.01234, "12.3"}, {NAN, "---"}};
    for (const auto &c : casos) EXPECT_EQ(planplac_texto_mm(c.m), c.t) << c.m;
}

// The plan at (x0, y0): the four chains at sp and 2 sp round the plate, the
// bolts as circles, and the notes below the overall width.
TEST_F(VistasPlaca, PlantaConSusCadenasYNotas)
{
    const double x0 = 1.0, y0 = -2.0;
    Registro r = graba([&](vplan_salida_t *s) { planplac_dibuja_planta(s, &p, 10, x0, y0, 1, 2); });
    auto X = [&](double x) { return (x0 + x) / D; };
    auto Y = [&](double y) { return (y0 + y) / D; };
    EXPECT_TRUE(linea_horizontal(r, Y(0.2 + sp), X(-0.2), X(0.2)));    // the profile's place
    EXPECT_TRUE(linea_vertical(r, X(-0.2 - sp), Y(-0.2), Y(0.2)));
    EXPECT_TRUE(linea_horizontal(r, Y(-0.2 - 2 * sp), X(-0.2), X(0.2)));   // the overall size
    EXPECT_TRUE(linea_vertical(r, X(0.2 + 2 * sp), Y(-0.2), Y(0.2)));
    EXPECT_TRUE(linea_horizontal(r, Y(-0.2 - sp), X(-0.2), X(0.2)));   // the bolts
    EXPECT_TRUE(linea_vertical(r, X(0.2 + sp), Y(-0.2), Y(0.2)));
    EXPECT_EQ(cuenta_textos(r, "400"), 2);
    EXPECT_EQ(cuenta_textos(r, "300"), 2);         // between the bolts, each way
    EXPECT_GE(cuenta_textos(r, "50"), 4);          // bolts to the edges
    EXPECT_GE(cuenta_textos(r, "100"), 4);         // profile faces to the edges
    ASSERT_EQ(r.circulos.size(), 4u);
    for (const auto &c : r.circulos) EXPECT_NEAR(c[2], 0.010 / D, 1e-9);
    const Texto *n = texto_que_empieza(r, msg(13));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->t, msg(13) + ": 25 mm");
    EXPECT_NEAR(n->x, (x0 + sp / 2) / D, 1e-9);
    EXPECT_NEAR(n->y, (y0 - 0.2 - 3 * sp) / D, 1e-9);
    EXPECT_NEAR(n->alto, 0.003, 1e-12);
    EXPECT_EQ(n->just, 8);
    const Texto *b = texto_que_empieza(r, msg(14));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->t, msg(14) + ": 10 mm");
    EXPECT_NEAR(b->y, n->y - 1.2 * 0.003, 1e-9);
    // a 12.5 mm plate is written as it is
    p.espesor = 0.0125;
    r = graba([&](vplan_salida_t *s) { planplac_dibuja_planta(s, &p, 10, x0, y0, 1, 2); });
    ASSERT_NE(texto_que_empieza(r, msg(13)), nullptr);
    EXPECT_EQ(texto_que_empieza(r, msg(13))->t, msg(13) + ": 12.5 mm");
}

// Stiffeners that span the plate across x: their reach across x is not dimensioned.
TEST_F(VistasPlaca, LaCadenaDeRigidizadoresQueAbarcanLaPlacaSeOmite)
{
    Registro con = graba([&](vplan_salida_t *s) { planplac_dibuja_planta(s, &p, 10, 0, 0, 1, 2); });
    p.altura_final_rig = p.altura_inicial_rig;   // one height: they keep it over the whole plate
    p.esp_rigidizador_borde = p.alt_rigidizador_borde = 0;
    Registro sin = graba([&](vplan_salida_t *s) { planplac_dibuja_planta(s, &p, 10, 0, 0, 1, 2); });
    const bool a = linea_horizontal(con, (0.2 + 2 * sp) / D, -0.2 / D, 0.2 / D);
    const bool b = linea_horizontal(sin, (0.2 + 2 * sp) / D, -0.2 / D, 0.2 / D);
    EXPECT_TRUE(a);    // tapered: the zone at full height is narrower than the plate
    EXPECT_FALSE(b);
}

// Front elevation: bolt stubs from -0.2 ancho_y to the underside, the
// height chain beside the plate and the stiffeners' thickness.
TEST_F(VistasPlaca, AlzadosConEsperasCadenaDeAlturasYEspesor)
{
    array_t *m = static_cast<array_t *>(planplac_modelo_placa(&p));
    ASSERT_GT(arr_GetNumElementos(m), 0u);
    for (bool en_x : {true, false}) {
        SCOPED_TRACE(en_x ? "x" : "y");
        const double x0 = 0.5, y0 = 0.3;
        Registro r = graba([&](vplan_salida_t *s) {
            if (en_x)
                planplac_dibuja_alzado_x(s, &p, m, 10, x0, y0, 1);
            else
                planplac_dibuja_alzado_y(s, &p, m, 10, x0, y0, 1);
        });
        for (double u : {-0.15, 0.15})
            for (double k : {-0.01, 0.01}) EXPECT_TRUE(linea_vertical(r, (x0 + u + k) / D, (y0 - 0.08) / D, y0 / D));
        // 25 to 65 (the edge stiffener), 75 (final height), 175 (initial)
        EXPECT_TRUE(linea_vertical(r, (x0 + 0.2 + sp) / D, (y0 + 0.025) / D, (y0 + 0.175) / D));
        EXPECT_EQ(cuenta_textos(r, "40"), 1);
        EXPECT_EQ(cuenta_textos(r, "10"), 1);
        EXPECT_EQ(cuenta_textos(r, "100"), 1);
        EXPECT_EQ(cuenta_textos(r, msg(15) + ": 10 mm"), 1);
    }
    // an edge stiffener alone: one dimension, no thickness reference
    sin_rigidizadores();
    array_t *m2 = static_cast<array_t *>(planplac_modelo_placa(&p));
    Registro r = graba([&](vplan_salida_t *s) { planplac_dibuja_alzado_x(s, &p, m2, 10, 0, 0, 1); });
    EXPECT_TRUE(linea_vertical(r, (0.2 + sp) / D, 0.025 / D, 0.065 / D));
    EXPECT_EQ(cuenta_textos(r, "40"), 1);
    EXPECT_EQ(texto_que_empieza(r, msg(15)), nullptr);
    // nor an edge stiffener: no chain at all
    p.esp_rigidizador_borde = p.alt_rigidizador_borde = 0;
    planplac_libera_modelo(m2);
    m2 = static_cast<array_t *>(planplac_modelo_placa(&p));
    r = graba([&](vplan_salida_t *s) { planplac_dibuja_alzado_y(s, &p, m2, 10, 0, 0, 1); });
    for (const Linea &l : r.lineas) EXPECT_FALSE(cerca(l.x1, (0.2 + sp) / D) && cerca(l.x2, (0.2 + sp) / D));
    EXPECT_TRUE(r.textos.empty());
    planplac_libera_modelo(m2);
    // an edge stiffener taller than the stiffeners' final height: in order
    p.rig_paralelos_x = 2;
    p.esp_paralelos_x = 0.01;
    p.altura_inicial_rig = 0.15;
    p.altura_final_rig = 0.05;
    p.esp_rigidizador_borde = 0.01;
    p.alt_rigidizador_borde = 0.10;
    m2 = static_cast<array_t *>(planplac_modelo_placa(&p));
    r = graba([&](vplan_salida_t *s) { planplac_dibuja_alzado_x(s, &p, m2, 10, 0, 0, 1); });
    EXPECT_EQ(cuenta_textos(r, "50"), 3);   // 25 -> 75 -> 125 -> 175
    EXPECT_EQ(cuenta_textos(r, "-50"), 0);
    planplac_libera_modelo(m2);
    planplac_libera_modelo(m);
}

// The side elevation (kind 4) hides the far stiffener behind the near
// one: fewer lines than its outlines, all inside them.
TEST_F(VistasPlaca, LaPerspectivaYElAlzadoOcultanLineas)
{
    array_t *m = static_cast<array_t *>(planplac_modelo_placa(&p));
    vplan_salida_t *l = vplan_crea_salida_limites();
    planplac_dibuja_perspectiva(l, m, 10, 0, 0, 1);
    double a0, b0, a1, b1;
    vplan_limites_salida(l, &a0, &b0, &a1, &b1);
    vplan_destruye_salida(l);
    Registro r = graba([&](vplan_salida_t *s) { planplac_dibuja_perspectiva(s, m, 10, 0, 0, 1); });
    ASSERT_FALSE(r.lineas.empty());
    double c0 = 1e9, d0 = 1e9, c1 = -1e9, d1 = -1e9;
    for (const Linea &q : r.lineas)
        c0 = std::min({c0, q.x1, q.x2}), c1 = std::max({c1, q.x1, q.x2}), d0 = std::min({d0, q.y1, q.y2}),
        d1 = std::max({d1, q.y1, q.y2});
    EXPECT_NEAR(c0, a0, 1e-7);   // the whole's outline is always seen
    EXPECT_NEAR(c1, a1, 1e-7);
    EXPECT_NEAR(d0, b0, 1e-7);
    EXPECT_NEAR(d1, b1, 1e-7);
    size_t caras = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(m); i++) {
        const array_t *g = (const array_t *)arr_GetPuntero(m, i);
        caras += arr_GetNumElementos((const array_t *)arr_GetPuntero(g, 0));
    }
    EXPECT_LT(r.lineas.size(), caras);   // hidden edges removed
    planplac_libera_modelo(m);
}

// Every view drawn at (0, 0) and at (x0, y0) gives the same primitives moved.
TEST_F(VistasPlaca, CadaVistaEsLaMismaMovidaPorSuOrigen)
{
    array_t *m = static_cast<array_t *>(planplac_modelo_placa(&p));
    const double x0 = 0.7, y0 = -0.4;
    struct Vista {
        const char *que;
        std::function<void(vplan_salida_t *, double, double)> f;
    } vistas[] = {
        {"planta", [&](vplan_salida_t *s, double x, double y) { planplac_dibuja_planta(s, &p, 10, x, y, 1, 2); }},
        {"alzado x", [&](vplan_salida_t *s, double x, double y) { planplac_dibuja_alzado_x(s, &p, m, 10, x, y, 1); }},
        {"alzado y", [&](vplan_salida_t *s, double x, double y) { planplac_dibuja_alzado_y(s, &p, m, 10, x, y, 1); }},
        {"perspectiva", [&](vplan_salida_t *s, double x, double y) { planplac_dibuja_perspectiva(s, m, 10, x, y, 1); }},
        {"leyenda",
         [&](vplan_salida_t *s, double x, double y) { planplac_dibuja_leyenda(s, 0, x, y, 0.2, NULL, NULL, &p, 10, 3); }},
        {"detalle",
         [&](vplan_salida_t *s, double x, double y) {
             detperno_dibuja_detalle(s, 0.025, CORRUGADO, D20, 1, 0.5, 1, 0.03, 1, 10, x, y, 0, 1, 2, 3);
         }},
    };
    for (const Vista &v : vistas) {
        SCOPED_TRACE(v.que);
        Registro a = graba([&](vplan_salida_t *s) { v.f(s, 0, 0); });
        Registro b = graba([&](vplan_salida_t *s) { v.f(s, x0, y0); });
        ASSERT_EQ(a.lineas.size(), b.lineas.size());
        ASSERT_EQ(a.textos.size(), b.textos.size());
        ASSERT_FALSE(a.lineas.empty() && a.textos.empty());
        const double dx = x0 / D, dy = y0 / D;
        for (size_t i = 0; i < a.lineas.size(); i++) {
            EXPECT_NEAR(a.lineas[i].x1 + dx, b.lineas[i].x1, 1e-7);
            EXPECT_NEAR(a.lineas[i].y1 + dy, b.lineas[i].y1, 1e-7);
            EXPECT_NEAR(a.lineas[i].x2 + dx, b.lineas[i].x2, 1e-7);
            EXPECT_NEAR(a.lineas[i].y2 + dy, b.lineas[i].y2, 1e-7);
        }
        for (size_t i = 0; i < a.textos.size(); i++) {
            EXPECT_EQ(a.textos[i].t, b.textos[i].t);
            EXPECT_NEAR(a.textos[i].x + dx, b.textos[i].x, 1e-7);
            EXPECT_NEAR(a.textos[i].y + dy, b.textos[i].y, 1e-7);
        }
    }
    planplac_libera_modelo(m);
}

TEST_F(VistasPlaca, LeyendaConLaPlacaSusPernosYLosPilares)
{
    array_t *refs = arr_Crear(0, elem_CADENA, 0);
    for (const char *r : {"P1", "P2", "P3"}) arr_AnyadirCADENA(refs, r);
    Registro r;
    double h = 0;
    r = graba([&](vplan_salida_t *s) { h = planplac_dibuja_leyenda(s, 0, 0.5, 1.0, 0.3, NULL, refs, &p, 10, 3); });
    EXPECT_NEAR(h, 0.003, 1e-12);
    ASSERT_EQ(r.textos.size(), 5u);   // plate, bolts, label, references, scale
    EXPECT_EQ(r.textos[0].t, msg(40) + " = 400x400x25 mm (" + acerolam_nombre(0) + ")");
    EXPECT_EQ(r.textos[1].t.rfind(msg(36) + " = 4", 0), 0u) << r.textos[1].t;
    EXPECT_NE(r.textos[1].t.find("20 mm"), std::string::npos) << r.textos[1].t;
    EXPECT_EQ(r.textos[2].t, msg(17) + " : ");
    EXPECT_EQ(r.textos[3].t, "P1=P2=P3");
    EXPECT_NEAR(r.textos[3].y, r.textos[2].y, 1e-12);   // on the label's line
    EXPECT_GT(r.textos[3].x, r.textos[2].x);
    EXPECT_EQ(r.textos[4].t, msg(18) + " 1 : 10");
    for (size_t i = 0; i < r.textos.size(); i++) {
        EXPECT_EQ(r.textos[i].just, 7);
        EXPECT_NEAR(r.textos[i].x, i == 3 ? r.textos[3].x : 0.05, 1e-12);
    }
    EXPECT_NEAR(r.textos[0].y, 0.1, 1e-12);
    EXPECT_NEAR(r.textos[4].y, 0.1 - 3 * 1.2 * 0.003, 1e-12);
    // a title, a thinner plate, and a width narrower than the label
    p.espesor = 0.0125;
    r = graba([&](vplan_salida_t *s) { planplac_dibuja_leyenda(s, 0, 0, 0, 0.001, "T-1", refs, &p, 10, 3); });
    ASSERT_GE(r.textos.size(), 4u);
    EXPECT_EQ(r.textos[0].t, msg(16) + " = T-1 - 400x400x12.5 mm (" + acerolam_nombre(0) + ")");
    EXPECT_EQ(r.textos[2].t, msg(17) + " : ");
    EXPECT_NEAR(r.textos[3].x, 0.0, 1e-12);   // the references below it, at the full width
    EXPECT_LT(r.textos[3].y, r.textos[2].y);
    arr_Destruir(refs);
}

// Types 0 to 2 on the concrete or raised; the 40 d anchorage drawn 24.5 d
// with breaks, dimensioned full; the width at least 0.1 m.
TEST_F(VistasPlaca, DetalleDelPerno)
{
    const double d = 0.020;
    // 40 d = 0.8 m, raised on 30 mm of mortar, nut and washer
    Registro r = graba([&](vplan_salida_t *s) {
        detperno_dibuja_detalle(s, 0.025, CORRUGADO, D20, 0, 40 * d, 1, 0.03, 1, 10, 0, 0, 0, 1, 2, 3);
    });
    EXPECT_EQ(cuenta_textos(r, "800"), 1);   // the real length
    EXPECT_EQ(cuenta_textos(r, "30"), 1);    // the mortar
    EXPECT_EQ(cuenta_textos(r, "25"), 1);    // the plate
    EXPECT_EQ(cuenta_textos(r, msg(10)), 1);
    EXPECT_EQ(cuenta_textos(r, msg(12)), 1);
    // the shaft drawn from the end (y0 - L/2) for 24.5 d, with two breaks
    const double La = 24.5 * d, L = La + 0.03 + 0.025 + d, yb = -L / 2;
    EXPECT_TRUE(linea_vertical(r, -0.5 * d / D, yb / D, (yb + 0.5 * La - 0.5 * d) / D));
    EXPECT_TRUE(linea_vertical(r, -0.5 * d / D, (yb + 0.5 * La + 0.5 * d) / D, (yb + La) / D));
    for (const Linea &l : r.lineas)   // nothing across the break
        if (cerca(l.x1, -0.5 * d / D) && cerca(l.x2, -0.5 * d / D)) {
            EXPECT_FALSE(std::min(l.y1, l.y2) < (yb + 0.5 * La) / D && std::max(l.y1, l.y2) > (yb + 0.5 * La) / D);
        }
    // welded, on the concrete: no mortar
    r = graba([&](vplan_salida_t *s) {
        detperno_dibuja_detalle(s, 0.025, CORRUGADO, D20, 1, 0.5, 0, 0, 0, 10, 0, 0, 0, 1, 2, 3);
    });
    EXPECT_EQ(cuenta_textos(r, msg(10)), 0);
    EXPECT_EQ(cuenta_textos(r, msg(9)), 1);
    EXPECT_EQ(cuenta_textos(r, msg(7)), 1);
    EXPECT_EQ(cuenta_textos(r, "500"), 1);
    // a thin bolt: the detail stays 0.1 m wide (the plate and the surface)
    norma(1, "1\t2\n1\t1\n\"S275\"\t\"S275\"\t2800\t1\n1\n3\n8\t10\t12\n"
             "2\t2\n\"L\"\t\"barra lisa\"\t2800\t1.05\t1\n\"C\"\t\"barra corrugada\"\t4100\t1.15\t1\n"
             "1\n1\n6\t0.2\n");
    // d 6 mm, straight end: half width 7 d = 0.042 < 0.05; 24.5 d = 0.147
    // drawn, L = 0.147 + 0.02 + 0.006, the surface at -L/2 + 0.147
    r = graba([&](vplan_salida_t *s) {
        detperno_dibuja_detalle(s, 0.02, CORRUGADO, 0, 0, 0.2, 0, 0, 0, 10, 0, 0, 0, 1, 2, 3);
    });
    EXPECT_TRUE(linea_horizontal(r, (-0.5 * 0.173 + 0.147) / D, -0.05 / D, 0.05 / D));
    EXPECT_FALSE(linea_horizontal(r, (-0.5 * 0.173 + 0.147) / D, -0.051 / D, 0.051 / D));
}

// Data no plate has: every view writes "not available" and draws nothing
// else; the sheet reports the plate once, naming its column.
TEST_F(VistasPlaca, DatosQueNoSonDeUnaPlacaNoSeDibujan)
{
    Cnt2D_Traslada(perfil, 0.05, 0);   // a profile off centre
    planplac_registra_vistas();
    dibpl3d_referencia("P7");
    Registro r;
    const std::string cajas = prueba_mensajes_test(unidad, [&] {
        vplan_salida_t *s = grabadora(&r);
        const uint16_t E = 10;
        EXPECT_TRUE(placancl_hoja_placa(s, NULL, NULL, &p, &E, CIERTO, CIERTO, 1, 2, 3));
        vplan_destruye_salida(s);
    });
    dibpl3d_referencia(NULL);
    size_t veces = 0;
    for (size_t k = cajas.find("P7"); k != std::string::npos; k = cajas.find("P7", k + 1)) veces++;
    EXPECT_EQ(veces, 1u) << cajas;
    EXPECT_EQ(cuenta_textos(r, "Opci\xA2n no disponible en esta versi\xA2n"), 5);   // all but the detail
    EXPECT_TRUE(r.circulos.empty());
    Cnt2D_Traslada(perfil, -0.05, 0);
    // a concrete past the table, or a raised plate without mortar: the detail alone
    struct {
        const char *que;
        uint16_t horm;
        int32_t disp;
        double mortero;
        int32_t tipo;
    } casos[] = {{"concrete", 999, 0, 0, 0}, {"mortar", 0, 1, 0, 0}, {"kind", 0, 0, 0, 7}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        const std::string t = prueba_mensajes_test(unidad, [&] {
            vplan_salida_t *l = vplan_crea_salida_limites();
            detperno_dibuja_detalle(l, 0.025, CORRUGADO, D20, c.tipo, 0.5, c.disp, c.mortero, 0, 10, 0, 0, c.horm, 1,
                                    2, 3);
            vplan_destruye_salida(l);
            r = graba([&](vplan_salida_t *s) {
                detperno_dibuja_detalle(s, 0.025, CORRUGADO, D20, c.tipo, 0.5, c.disp, c.mortero, 0, 10, 0, 0, c.horm,
                                        1, 2, 3);
            });
        });
        EXPECT_FALSE(t.empty());
        EXPECT_TRUE(r.lineas.empty());
        ASSERT_EQ(r.textos.size(), 1u);
    }
}

}  // namespace
