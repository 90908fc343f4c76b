// Tests of the overlap of columns and shear walls: the shapes' tests worked
// out by hand, and jobs whose columns and walls meet on chosen floors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cpant.h"
#include "geoobra.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obranom.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_miembro.h"
#include "solapes.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The axis-parallel rectangle [x0, x1] x [y0, y1] in the corner order of the
// tests: (x1, y1), (x0, y1), (x0, y0), (x1, y0).
struct Rect {
    double x[4], y[4], h;
    Rect(double x0, double y0, double x1, double y1) : x{x1, x0, x0, x1}, y{y1, y1, y0, y0}, h(y1 - y0) {}
};

bool solapan(const Rect &a, const Rect &b) { return solape_poligonos(a.x, a.y, a.h, b.x, b.y, b.h) == CIERTO; }

TEST(Solapes, FormasCalculadasAMano)
{
    // Circles of 0.3 m: 0.3005 apart still within the tolerance, 0.302 not.
    EXPECT_TRUE(solape_circulos(0, 0, 0.15, 0.3005, 0, 0.15));
    EXPECT_FALSE(solape_circulos(0, 0, 0.15, 0, 0.302, 0.15));

    const Rect a(0, 0, 1, 1);
    struct Caso {
        const char *que;
        Rect b;
        bool solapa;
    } casos[] = {
        {"una esquina comun", Rect(1, 1, 2, 2), true},
        {"cajas a mas de 0.001", Rect(1.0015, 0, 2, 1), false},
        {"cajas dentro de la tolerancia sin contacto", Rect(1.0008, 0.5, 2, 1.5), false},
        {"lados que se cruzan", Rect(0.5, 0.5, 1.5, 1.5), true},
        {"un rectangulo dentro de otro", Rect(0.25, 0.25, 0.5, 0.5), true},
        {"otro que lo contiene", Rect(-1, -1, 3, 3), true},
        {"lado sobre lado sin cruce", Rect(1, 0, 2, 1), true},   // corners coincide
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(solapan(a, c.b), c.solapa);
        EXPECT_EQ(solapan(c.b, a), c.solapa);
    }

    // A circle against a square: tangent to an edge meets it; 0.0005 away
    // (inside the boxes' tolerance) does not; inside it does.
    EXPECT_TRUE(solape_poligono_circulo(a.x, a.y, a.h, 1.125, 0.5, 0.125));
    EXPECT_FALSE(solape_poligono_circulo(a.x, a.y, a.h, 1.1255, 0.5, 0.125));
    EXPECT_TRUE(solape_poligono_circulo(a.x, a.y, a.h, 0.5, 0.5, 0.125));
    EXPECT_TRUE(solape_poligono_circulo(a.x, a.y, a.h, 1.05, 1.05, 0.125));   // a corner inside
    EXPECT_FALSE(solape_poligono_circulo(a.x, a.y, a.h, 1.1, 1.1, 0.125));    // beyond the corner
}

class SolapesObra : public PruebaObra {
protected:
    SolapesObra() : PruebaObra("solapes (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
        prueba_obra_grupos(&o, {1, 1, 1});   // floor indexes 0, 1 and 2
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // A column ref at (x, y) from group gpi to gpf of the given piece.
    void pilar(const char *ref, double x, double y, uint16_t gpi, uint16_t gpf, descpiez_t *(*pieza)(), bool placa = false,
               double giro = 0.0)
    {
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        cad_libera(p.ref);
        p.ref = cad_duplica(ref);
        uint16_t primera = 0, num = 0;
        obra_plantas_de_grupos(&o, gpi, gpf, &primera, &num);
        // Keep the storeys of the range at the front, drop the others.
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            if (k >= primera && k < primera + num) {
                p.planta[k - primera] = p.planta[k];
                continue;
            }
            descpiez_libera(p.planta[k].pieza, NULL);
            mem_free(p.planta[k].tramos.tramo);
        }
        p.gpi = gpi;
        p.gpf = gpf;
        p.primeraPlanta = primera;
        p.numPlantas = num;
        for (uint16_t k = 0; k < num; k++) {
            descpiez_libera(p.planta[k].pieza, NULL);
            p.planta[k].pieza = pieza();
        }
        p.giro = giro;
        if (placa) p.dat_placa_anclaje = datancl_crea(NULL, FALSO, 0.6, 0.6);   // an anchorage zone 0.6 x 0.6
        obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, x, y));
        obra_libera_pilar(&p, NULL);
    }
    // A used shear wall ref on (x, y): one leg (0, 0)-(1, 0) of 100 + 100 mm
    // over every floor, turned and shifted.
    void pantalla(const char *ref, double x, double y, double giro, double dx, double dy)
    {
        if (o.pantallas->numGeoTipo == 0) {
            void *d = NULL;
            cpant_crea_pantalla(&d, &o);
            pantalla_t *p = (pantalla_t *)d;
            p->gpi = 0;
            p->gpf = 3;
            obra_plantas_de_grupos(&o, 0, 3, &p->primeraPlanta, &p->numPlantas);
            const double xy[2][2] = {{0, 0}, {1, 0}};
            const uint16_t tramo[1][2] = {{0, 1}};
            geo_t g;
            prueba_geo_pantalla(&g, xy, 2, tramo, 1, 100, 100, p);
            geo_pon_tipo(o.pantallas, 0, &g, &o);
        }
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = 0;
        cad_libera(u.pantUsada.ref);
        u.pantUsada.ref = cad_duplica(ref);
        u.pantUsada.giro = giro;
        u.pantUsada.desplazamiento_x = dx;
        u.pantUsada.desplazamiento_y = dy;
        obra_inserta_pantusada(&o, &u, prueba_anyade_punto(o.puntos, x, y));
        obra_libera_geousada(&o, &u);
    }
    // The messages shown while testing floor p (0: every floor) and the result.
    std::vector<std::string> prueba(uint16_t p, BOOL *hay)
    {
        const std::filesystem::path f = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(f);
        *hay = p == 0 ? obra_hay_solapes(&o) : obra_hay_solapes_planta(&o, p);
        std::vector<std::string> r;
        std::string m = UnidadPrueba::lee(f);
        for (size_t i = m.find("MENSAJE:"); i != std::string::npos; i = m.find("MENSAJE:", i + 1))
            r.push_back(m.substr(i, m.find("MENSAJE:", i + 1) - i));
        return r;
    }
    std::string planta(uint16_t p) { return prueba_toma(obra_nombre_planta(&o, p)); }
    obra_t o;
};

descpiez_t *circulo_30() { return descpiez_crea_hormigon_circular(0.30); }
descpiez_t *circulo_20() { return descpiez_crea_hormigon_circular(0.20); }
descpiez_t *cuadrado_30() { return descpiez_crea_hormigon_rectangular(0.30, 0.30); }
descpiez_t *metalica_20() { return prueba_pieza_cuadrada(0.20); }   // a square solid bar

TEST_F(SolapesObra, DosPilaresCircularesEnElLimiteDeLaTolerancia)
{
    pilar("P1", 0, 0, 0, 3, circulo_30);
    pilar("P2", 0.302, 0, 0, 3, circulo_30);
    BOOL hay = CIERTO;
    EXPECT_TRUE(prueba(0, &hay).empty());
    EXPECT_FALSE(hay);

    pilar("P3", 0.3005, 0.5, 0, 3, circulo_30);
    pilar("P4", 0, 0.5, 0, 3, circulo_30);
    auto t = prueba(0, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);   // only the first overlap, on the first floor
    EXPECT_NE(t[0].find("P3"), std::string::npos);
    EXPECT_NE(t[0].find("P4"), std::string::npos);
    EXPECT_NE(t[0].find(planta(1)), std::string::npos);
}

TEST_F(SolapesObra, PilaresDePlantasQyPSeComparanCruzados)
{
    pilar("P1", 1, 1, 0, 1, cuadrado_30);   // floor index 0 only
    pilar("P2", 1, 1, 1, 3, cuadrado_30);   // floor indexes 1 and 2
    BOOL hay = FALSO;
    EXPECT_EQ(prueba(1, &hay).size(), 1u);  // index 0 against index 1
    EXPECT_TRUE(hay);
    EXPECT_TRUE(prueba(2, &hay).empty());   // P1 has no section at 1 or 2
    EXPECT_FALSE(hay);
    EXPECT_TRUE(prueba(3, &hay).empty());
    EXPECT_FALSE(hay);
}

TEST_F(SolapesObra, LaPlacaDeAnclajeSoloEnLaPrimeraPlanta)
{
    pilar("P1", 0, 0, 0, 3, metalica_20, true);   // plate 0.3 each way at index 0
    pilar("P2", 0.4, 0, 0, 3, cuadrado_30);      // from 0.25
    BOOL hay = FALSO;
    auto t = prueba(1, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("P1"), std::string::npos);
    EXPECT_TRUE(prueba(2, &hay).empty());
    EXPECT_FALSE(hay);
}

TEST_F(SolapesObra, PilarGiradoContraCirculo)
{
    // A 0.3 square turned 45 degrees reaches 0.212 along x.
    pilar("P1", 0, 0, 0, 3, cuadrado_30, false, M_PI / 4);
    pilar("P2", 0.32, 0, 0, 3, circulo_20);
    BOOL hay = CIERTO;
    EXPECT_TRUE(prueba(0, &hay).empty());
    EXPECT_FALSE(hay);
    pilar("P3", 0.30, 1, 0, 3, circulo_20);
    pilar("P4", 0, 1, 0, 3, cuadrado_30, false, M_PI / 4);
    EXPECT_EQ(prueba(0, &hay).size(), 1u);
    EXPECT_TRUE(hay);
}

TEST_F(SolapesObra, PantallaGiradaConDesplazamientoDondeEsta)
{
    // Turned 90 degrees with an offset of 1 along its own first axis, the
    // leg runs from (5, 6) to (5, 7), not from (6, 5) to (6, 6).
    pantalla("M1", 5, 5, M_PI / 2, 1.0, 0.0);
    pilar("P1", 6, 5.5, 0, 3, circulo_20);
    BOOL hay = CIERTO;
    EXPECT_TRUE(prueba(0, &hay).empty());
    EXPECT_FALSE(hay);
    pilar("P2", 5.2, 6.5, 0, 3, cuadrado_30);
    auto t = prueba(0, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("P2"), std::string::npos);
    EXPECT_NE(t[0].find("M1"), std::string::npos);
}

TEST_F(SolapesObra, DosPantallasYUnaObraSinPlantas)
{
    pantalla("M1", 0, 0, 0, 0, 0);
    pantalla("M2", 0.5, 0.05, M_PI / 2, 0, 0);   // its sides cross M1's
    BOOL hay = FALSO;
    auto t = prueba(0, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("M1"), std::string::npos);
    EXPECT_NE(t[0].find("M2"), std::string::npos);

    obra_t vacia;
    obra_crea(&vacia, CIERTO, FALSO);
    EXPECT_FALSE(obra_hay_solapes(&vacia));
    obra_libera(&vacia);
}

TEST_F(SolapesObra, MuchosPilaresElPrimeroPorOrden)
{
    // A grid of 30 x 30 columns 1 m apart that do not meet; then A, which
    // meets P700, and B, which meets P2 within the tolerance.  The pairs of
    // column 2 come before those of column 700, whatever was inserted first.
    auto rejilla = [&] {
        char ref[16];
        for (int n = 0; n < 900; n++) {
            snprintf(ref, sizeof ref, "P%d", n);
            pilar(ref, n % 30, n / 30, 0, 3, cuadrado_30);
        }
    };
    rejilla();
    BOOL hay = CIERTO;
    EXPECT_TRUE(prueba(0, &hay).empty());
    EXPECT_FALSE(hay);
    pilar("A", 700 % 30 + 0.2, 700 / 30, 0, 3, cuadrado_30);
    auto t = prueba(0, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("P700 y A "), std::string::npos) << t[0];
    pilar("B", 2 + 0.3005, 0, 0, 3, cuadrado_30);
    t = prueba(0, &hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("P2 y B "), std::string::npos) << t[0];
}

TEST_F(SolapesObra, ElementosMuyLejanos)
{
    // Columns beyond the grid's cells are candidates of every element; the
    // pair of lower index is still found first.
    pilar("L3", 1e14, 0, 0, 3, cuadrado_30);
    pilar("L1", 1e6, 1e6, 0, 3, cuadrado_30);
    pilar("L4", 1e14 , 0.1, 0, 3, cuadrado_30);
    pilar("L2", 1e6 + 0.2, 1e6, 0, 3, cuadrado_30);
    BOOL hay = FALSO;
    auto t = prueba(0, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("L3 y L4 "), std::string::npos) << t[0];
}

TEST_F(SolapesObra, LaRejillaNoPierdePantallas)
{
    // A wall far out and a column on it; a column 1000 km away (beyond the
    // grid's cells) overlapping another there.
    for (int n = 0; n < 50; n++) {
        char ref[16];
        snprintf(ref, sizeof ref, "P%d", n);
        pilar(ref, n * 2.0, 0, 0, 3, cuadrado_30);
    }
    pantalla("M1", 60, 60, 0, 0, 0);
    pilar("Q", 60.5, 60.05, 0, 3, circulo_20);
    BOOL hay = FALSO;
    auto t = prueba(0, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("Q y la pantalla M1 "), std::string::npos) << t[0];
}

}  // namespace

