// Detail files, extents and picking of annotations: the working range,
// missing and unsafe details dropped once with their warning, the extents
// with their margin, and the nearest annotation with its zone.
#include "csmdet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "csmdib.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_primitivas.h"

namespace {

class Detalles : public PruebaSalidas {
protected:
    cosmetica_t *c = nullptr;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        c = csm_crea();
    }
    void TearDown() override
    {
        csm_libera(c);
        PruebaSalidas::TearDown();
    }
    // A detail file of the language's folder.
    void crea_detalle(const std::string &nombre)
    {
        char ruta[VELK_MAX_PATH];
        csm_ruta_detalle(nombre.c_str(), ruta);
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sistema);
        std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
        UnidadPrueba::escribe(sistema, std::string(1, '\xFF'));
    }
    std::string nombre(uint32_t i) const { return ((const csm_detalle_t *)csm_entidad(c, i)->datos)->nombre; }
};

TEST_F(Detalles, ElRangoDeTrabajoEsElCuadradoDe300)
{
    EXPECT_FALSE(csm_fuera_de_rango(300, -300));
    EXPECT_FALSE(csm_fuera_de_rango(-300, 300));
    EXPECT_TRUE(csm_fuera_de_rango(300.0001, 0));
    EXPECT_TRUE(csm_fuera_de_rango(0, -300.0001));
}

TEST_F(Detalles, SoloUnNombreQueQuedaBajoLaCarpetaEsUnDetalle)
{
    for (const char *bueno : {"/VIGA.fpl", "/Escalera 2.FPL", "/a.b.fpl", "/LIB/VIGA.FPL", "\\LIB\\VIGA.FPL", "/..fpl"})
        EXPECT_TRUE(csm_nombre_detalle_valido(bueno)) << bueno;
    for (const char *malo : {"VIGA.fpl", "/../VIGA.fpl", "/LIB/../../VIGA.fpl", "/LIB\\..\\..\\X.fpl", "/C:VIGA.fpl",
                             "//VIGA.fpl", "/LIB//VIGA.fpl", "/./VIGA.fpl", "/LIB/", "", "/"})
        EXPECT_FALSE(csm_nombre_detalle_valido(malo)) << malo;
}

TEST_F(Detalles, LosDetallesQueFaltanOInsegurosSeQuitanUnaVezConSuAviso)
{
    crea_detalle("/BUENO.fpl");
    csm_anyade_linea({0, 0}, {1, 0}, 2, c);
    csm_anyade_detalle({0, 0}, {1, 0}, "/FALTA.fpl", 1, c);
    csm_anyade_detalle({0, 0}, {1, 0}, "/BUENO.fpl", 1, c);
    csm_anyade_detalle({0, 0}, {1, 0}, "/FALTA.fpl", 1, c);
    // This one reaches a file that exists, through the parent folder.
    char carpeta[VELK_MAX_PATH];
    csm_ruta_detalle("", carpeta);
    const std::string fuera = std::string("/../") + (strrchr(carpeta, '/') + 1) + "/BUENO.fpl";
    csm_anyade_detalle({0, 0}, {1, 0}, fuera.c_str(), 1, c);
    csm_anyade_detalle({0, 0}, {1, 0}, "/bueno.FPL", 1, c);   // the suite's paths ignore case
    csm_anyade_arco({0, 0}, {2, 0}, {1, 1}, 2, c);
    cad_libera(c->defecto.detalle_nombre);
    c->defecto.detalle_nombre = cad_duplica("/FALTA.fpl");
    plat_caja_reinicia();
    EXPECT_EQ(csm_filtra_detalles(c), 1);
    EXPECT_EQ(prueba_cajas_con("msg1730"), 3) << prueba_cajas();
    // What is left keeps its order.
    ASSERT_EQ(csm_num_entidades(c), 4u);
    EXPECT_EQ(csm_entidad(c, 0)->tipo, CSM_LINEA);
    EXPECT_EQ(nombre(1), "/BUENO.fpl");
    EXPECT_EQ(nombre(2), "/bueno.FPL");
    EXPECT_EQ(csm_entidad(c, 3)->tipo, CSM_ARCO);
    EXPECT_STREQ(c->defecto.detalle_nombre, "");
    // Nothing more to drop: no change, no warning.
    plat_caja_reinicia();
    EXPECT_EQ(csm_filtra_detalles(c), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_TRUE(csm_usa_detalle(c, "bueno"));
    EXPECT_FALSE(csm_usa_detalle(c, "FALTA"));
}

TEST_F(Detalles, DibujarUnPlanoQuitaLosDetallesQueYaNoEstan)
{
    csm_anyade_detalle({0, 0}, {1, 0}, "/FALTA.fpl", 1, c);
    vplan_salida_t *p = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/C.FPL");
    int16_t cambios = 0;
    plat_caja_reinicia();
    csm_dibuja(p, 50, c, 3.0, &cambios);
    vplan_cierra_salida(p);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(prueba_cajas_con("msg1730"), 1);
    EXPECT_EQ(csm_num_entidades(c), 0u);
}

class Limites : public Detalles {
protected:
    DispositivoPrueba d;
    vplan_salida_t *s = nullptr;
    void SetUp() override
    {
        Detalles::SetUp();
        s = d.abre(SALIDA_PANTALLA);
    }
    void TearDown() override
    {
        vplan_cierra_salida(s);
        Detalles::TearDown();
    }
};

TEST_F(Limites, LasDeUnaLineaConMargenYLasDeUnArco)
{
    double x0 = 9, y0 = 9, x1 = 9, y1 = 9;
    EXPECT_EQ(csm_limites(s, c, &x0, &y0, &x1, &y1, 1), 0);
    EXPECT_EQ(x0, 9.0);   // untouched when there is nothing
    csm_anyade_linea({0, 0}, {2, 0}, 2, c);
    ASSERT_EQ(csm_limites(s, c, &x0, &y0, &x1, &y1, 1), 1);
    EXPECT_DOUBLE_EQ(x0, -1);
    EXPECT_DOUBLE_EQ(x1, 3);
    EXPECT_DOUBLE_EQ(y0, -1);
    EXPECT_DOUBLE_EQ(y1, 1);
    // An upper half circle through (0, 1), turning either way from p1 to p2,
    // reaches y 1 and no lower than the ends.
    for (auto [a, b] : {std::pair<csm_punto_t, csm_punto_t>{{1, 0}, {-1, 0}}, {{-1, 0}, {1, 0}}}) {
        cosmetica_t *k = csm_crea();
        csm_anyade_arco(a, b, {0, 1}, 2, k);
        ASSERT_EQ(csm_limites(s, k, &x0, &y0, &x1, &y1, 0), 1);
        EXPECT_NEAR(y1, 1.0, 1e-9);
        EXPECT_NEAR(y0, 0.0, 1e-9);
        EXPECT_NEAR(x0, -1.0, 1e-9);
        EXPECT_NEAR(x1, 1.0, 1e-9);
        csm_libera(k);
    }
    // A wide box grows by a tenth of its size.
    csm_anyade_linea({0, 0}, {40, 20}, 2, c);
    ASSERT_EQ(csm_limites(s, c, &x0, &y0, &x1, &y1, 1), 1);
    EXPECT_DOUBLE_EQ(x0, -4);
    EXPECT_DOUBLE_EQ(x1, 44);
    EXPECT_DOUBLE_EQ(y0, -2);
    EXPECT_DOUBLE_EQ(y1, 22);
}

TEST_F(Detalles, LaMasCercanaConSuZona)
{
    // A dimension p1 (0, 0), p2 (4, 0) whose line lies at y 0.15; the point
    // is 0.1 from p2 and 0.05 from that line.
    csm_entidad_t *cota = csm_anyade_acotacion({0, 0}, {4, 0}, 0.05, 2, 2, NULL, 0, 2, 0, c);
    int16_t zona = -1;
    EXPECT_EQ(csm_mas_cercana({4, 0.1}, c, NULL, &zona, 0.2), cota);
    EXPECT_EQ(zona, 2);
    EXPECT_EQ(csm_mas_cercana({4, 0.1}, c, NULL, &zona, 0.0), cota);
    EXPECT_EQ(zona, 6);
    // A kind filter with no annotation of the kind.
    const int texto = CSM_TEXTO_PUNTO;
    EXPECT_EQ(csm_mas_cercana({0, 0}, c, &texto, &zona, 0.0), nullptr);
    // Two lines at the same distance: the first made; one in estado 3 is skipped.
    csm_entidad_t *l1 = csm_anyade_linea({0, 10}, {9, 10}, 2, c);
    csm_entidad_t *l2 = csm_anyade_linea({0, 10}, {9, 10}, 2, c);
    const int linea = CSM_LINEA;
    EXPECT_EQ(csm_mas_cercana({1, 11}, c, &linea, &zona, 0.0), l1);
    l1->estado = 3;
    EXPECT_EQ(csm_mas_cercana({1, 11}, c, &linea, &zona, 0.0), l2);
    l1->estado = 0;
    // Thirds of a line.
    struct {
        double x;
        int16_t zona;
    } tercios[] = {{-1, 1}, {1, 1}, {4.5, 4}, {8, 2}, {12, 2}};
    for (auto t : tercios) {
        csm_mas_cercana({t.x, 10.5}, c, &linea, &zona, 0.0);
        EXPECT_EQ(zona, t.zona) << t.x;
    }
    // Zones of an arc from (10, 0) to (-10, 0) through (0, 10) (counter-clockwise).
    cosmetica_t *k = csm_crea();
    csm_anyade_arco({10, 0}, {-10, 0}, {0, 10}, 2, k);
    struct {
        csm_punto_t p;
        int16_t zona;
    } arco[] = {{{10, 0.5}, 1}, {{7, 7.5}, 4}, {{0, 10.5}, 3}, {{-7, 7.5}, 5}, {{-10, 0.5}, 2}};
    for (auto a : arco) {
        EXPECT_NE(csm_mas_cercana(a.p, k, NULL, &zona, 0.0), nullptr);
        EXPECT_EQ(zona, a.zona) << a.p.x << " " << a.p.y;
    }
    csm_libera(k);
    // A detail: its ends and the halves of its segment.
    cosmetica_t *dd = csm_crea();
    csm_anyade_detalle({0, 0}, {10, 0}, "/D.fpl", 1, dd);
    struct {
        csm_punto_t p;
        int16_t zona;
    } det[] = {{{0, 0.1}, 1}, {{10, 0.1}, 2}, {{3, 0.5}, 4}, {{7, 0.5}, 5}};
    for (auto a : det) {
        csm_mas_cercana(a.p, dd, NULL, &zona, 0.0);
        EXPECT_EQ(zona, a.zona) << a.p.x;
    }
    csm_libera(dd);
}

// Among many lines and details scattered over a plan (no tolerance) the
// pick is the one whose stretch passes nearest, wherever the point is.
TEST(Cercania, EntreMuchasSeEligeLaDeTramoMasCercano)
{
    cosmetica_t *c = csm_crea();
    uint32_t semilla = 777;
    auto azar = [&](double a, double b) {
        semilla = semilla * 1103515245u + 12345u;
        return a + (b - a) * double((semilla >> 8) & 0xFFFF) / 65535.0;
    };
    struct Tramo {
        csm_punto_t a, b;
        csm_entidad_t *e;
    };
    std::vector<Tramo> tramos;
    for (int i = 0; i < 300; i++) {
        const csm_punto_t a = {azar(0, 100), azar(0, 50)};
        const csm_punto_t b = {a.x + azar(-3, 3), a.y + azar(-3, 3)};
        csm_entidad_t *e = i % 2 == 0 ? csm_anyade_linea(a, b, 2, c) : csm_anyade_detalle(a, b, "/D.fpl", 1, c);
        tramos.push_back({a, b, e});
    }
    auto distancia = [](csm_punto_t p, csm_punto_t a, csm_punto_t b) {
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
        t = std::max(0.0, std::min(1.0, t));
        return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
    };
    for (int k = 0; k < 60; k++) {
        const csm_punto_t p = {azar(-10, 110), azar(-10, 60)};
        const Tramo *mejor = nullptr;
        double dm = 0;
        for (const Tramo &t : tramos) {
            const double d = distancia(p, t.a, t.b);
            if (mejor == nullptr || d < dm) mejor = &t, dm = d;
        }
        int16_t zona = 0;
        EXPECT_EQ(csm_mas_cercana(p, c, NULL, &zona, 0.0), mejor->e) << p.x << " " << p.y;
    }
    csm_libera(c);
}

}  // namespace

namespace {

// A detail whose plot file is a circle of radius 1 about its origin.
class DetallesColocados : public Limites {
protected:
    void circulo(const std::string &nombre)
    {
        char ruta[VELK_MAX_PATH];
        csm_ruta_detalle(nombre.c_str(), ruta);
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sistema);
        std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
        vplan_salida_t *p = vplan_crea_salida_fpl(ruta);
        vplan_circulo(p, 0, 0, 1);
        vplan_cierra_salida(p);
    }
};

TEST_F(DetallesColocados, LosLimitesDeUnDetalleSonLosDeSuFicheroColocado)
{
    circulo("/CIRCULO.FPL");
    csm_entidad_t *e = csm_anyade_detalle({10, 5}, {10, 8}, "/CIRCULO.FPL", 2, c);   // turned a quarter, at 1:2
    csm_entidad_t *sin = csm_anyade_detalle({0, 0}, {1, 0}, "/NOESTA.FPL", 1, c);
    int16_t cambios = -1;
    csm_prepara_edicion(c, &cambios);   // the missing one goes, the other gets its extents
    EXPECT_EQ(cambios, 1);
    ASSERT_EQ(csm_num_entidades(c), 1u);
    (void)sin;
    const csm_limites_t *l = ((const csm_detalle_t *)e->datos)->limites;
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->calculados);
    EXPECT_NEAR(l->xmin, 9.5, 1e-3);
    EXPECT_NEAR(l->xmax, 10.5, 1e-3);
    EXPECT_NEAR(l->ymin, 4.5, 1e-3);
    EXPECT_NEAR(l->ymax, 5.5, 1e-3);
    double x1, y1, x2, y2;
    ASSERT_EQ(csm_limites(s, c, &x1, &y1, &x2, &y2, 0), 1);
    EXPECT_NEAR(x1, 9.5, 1e-3);
    EXPECT_NEAR(y2, 5.5, 1e-3);   // the corners and p1: the direction point is not enclosed
}

TEST_F(DetallesColocados, UnDetalleColocadoFueraDelRangoSeDetecta)
{
    circulo("/CIRCULO.FPL");
    struct {
        double x, y;
        uint16_t escala;
        bool fuera;
    } casos[] = {{299.0, 0, 1, false}, {299.5, 0, 1, true}, {299.5, 0, 2, false}, {0, -299.5, 1, true}};
    for (auto k : casos)
        EXPECT_EQ(csm_detalle_fuera_de_rango("/CIRCULO.FPL", k.escala, 1, 0, k.x, k.y) != 0, k.fuera) << k.x << " " << k.y;
    // a file that cannot be read places nothing out of range and keeps empty extents
    EXPECT_EQ(csm_detalle_fuera_de_rango("/NOESTA.FPL", 1, 1, 0, 299.9, 0), 0);
    csm_detalle_t d{{0, 0}, {1, 0}, cad_duplica("/NOESTA.FPL"), 1, NULL};
    csm_calcula_limites_detalle(&d);
    ASSERT_NE(d.limites, nullptr);
    EXPECT_FALSE(d.limites->calculados);
    mem_free(d.limites);
    cad_libera(d.nombre);
}

}  // namespace
