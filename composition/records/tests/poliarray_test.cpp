// Tests of the zone lists of a sheet: the search of a zone for a drawing,
// the placing and the cut, the split of self-touching zones, the text form
// and its damaged inputs, and the placing of drawings on an A1 sheet until
// none fits, checked by areas and overlaps after every placement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "poliar_c.h"
#include "poliarray.h"
#include "polig.h"
#include "polig_c.h"
#include "velkstr.h"
#include "prueba_composicion.h"

namespace {

typedef std::vector<std::pair<double, double>> puntos_t;

array_t *poligono(const puntos_t &puntos)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto &q : puntos) arr_AnyadirPunto2D(p, q.first, q.second);
    return p;
}

array_t *rectangulo(double x0, double y0, double x1, double y1)
{
    return poligono({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A zone list with its keys.
struct zonas_t {
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
    array_t *claves = arr_Crear(0, elem_CADENA, 0);
    void anyade(array_t *p, const char *clave)
    {
        arr_AnyadirPuntero(zonas, p);
        arr_AnyadirCADENA(claves, clave);
    }
    const array_t *zona(uint32_t i) const { return (const array_t *)arr_GetPuntero(zonas, i); }
    ~zonas_t()
    {
        poliarray_destruye(&zonas);
        arr_Destruir(claves);
    }
};

std::vector<double> coordenadas(const array_t *lista)
{
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        const array_t *p = (const array_t *)arr_GetPuntero(lista, i);
        for (uint32_t k = 0; k < arr_GetNumElementos(p); k++) {
            double x, y;
            arr_GetPunto2D(p, k, &x, &y);
            v.push_back(x);
            v.push_back(y);
        }
        v.push_back(1e300);   // end of a polygon
    }
    return v;
}

TEST(ZonasLibres, BusquedaDeZona)
{
    array_t *dibujo = rectangulo(0, 0, 2, 3);
    array_t *region = arr_Crear(0, elem_PUNTERO, 0);
    {
        // "NO_USAR" is never chosen, however large
        zonas_t z;
        z.anyade(rectangulo(0, 0, 100, 100), POLIARRAY_NO_USAR);
        EXPECT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), -1);
        EXPECT_EQ(arr_GetNumElementos(region), 0u);
        z.anyade(rectangulo(200, 0, 210, 10), POLIARRAY_SIN_NOMBRE);
        EXPECT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), 1);
        // the region of a 2 x 3 drawing in a 10 x 10 zone: x 200 .. 208, y 0 .. 7
        ASSERT_EQ(arr_GetNumElementos(region), 1u);
        double x0, y0, x1, y1;
        polig_limites((const array_t *)arr_GetPuntero(region, 0), &x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, 200.0, 1e-6);
        EXPECT_NEAR(y0, 0.0, 1e-6);
        EXPECT_NEAR(x1, 208.0, 1e-6);
        EXPECT_NEAR(y1, 7.0, 1e-6);
        EXPECT_NEAR(poliarray_suma_areas(region), 56.0, 1e-6);
    }
    {
        // a zone exactly as wide as the drawing is skipped, one wider taken
        zonas_t z;
        z.anyade(rectangulo(0, 0, 2, 10), POLIARRAY_SIN_NOMBRE);
        z.anyade(rectangulo(0, 20, 10, 23), POLIARRAY_SIN_NOMBRE);
        z.anyade(rectangulo(0, 30, 2.5, 40), POLIARRAY_ZONA_DIBUJO);
        EXPECT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), 2);
    }
    {
        // an L zone whose arms are each too narrow for the drawing
        zonas_t z;
        z.anyade(poligono({{0, 0}, {10, 0}, {10, 1.5}, {1.5, 1.5}, {1.5, 10}, {0, 10}}), POLIARRAY_SIN_NOMBRE);
        EXPECT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), -1);
    }
    poliarray_destruye(&region);
    arr_Destruir(dibujo);
}

// A staircase of three steps, 9 wide and 6 high: each step 3 wide, 2 high.
// Its treads share one edge vector, its risers another.
array_t *escalera()
{
    return poligono({{0, 0}, {9, 0}, {9, 2}, {6, 2}, {6, 4}, {3, 4}, {3, 6}, {0, 6}});
}

TEST(ZonasLibres, UnaEscaleraCabeDondeCabeCadaPeldanyo)
{
    array_t *dibujo = escalera();
    array_t *region = arr_Crear(0, elem_PUNTERO, 0);
    double x0, y0, x1, y1;
    {
        // a 12 x 8 rectangle: every move of (0 .. 3, 0 .. 2)
        zonas_t z;
        z.anyade(rectangulo(0, 0, 12, 8), POLIARRAY_SIN_NOMBRE);
        ASSERT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), 0);
        EXPECT_NEAR(poliarray_suma_areas(region), 6.0, 1e-6);
    }
    {
        // 10 x 7 less the corner x > 6.5, y > 4.5: the middle step's corner
        // (6, 4) must stay out of it, so the moves (0 .. 1, 0 .. 1) lose
        // those with x > 0.5 and y > 0.5: an L of area 0.75
        zonas_t z;
        z.anyade(poligono({{0, 0}, {10, 0}, {10, 4.5}, {6.5, 4.5}, {6.5, 7}, {0, 7}}), POLIARRAY_SIN_NOMBRE);
        ASSERT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), 0);
        EXPECT_NEAR(poliarray_suma_areas(region), 0.75, 1e-6);
        ASSERT_GE(arr_GetNumElementos(region), 1u);
        polig_limites((const array_t *)arr_GetPuntero(region, 0), &x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, 0.0, 1e-6);
        EXPECT_NEAR(y0, 0.0, 1e-6);
        EXPECT_NEAR(x1, 1.0, 1e-6);
        EXPECT_NEAR(y1, 1.0, 1e-6);
        for (uint32_t i = 0; i < arr_GetNumElementos(region); i++)
            EXPECT_EQ(polig_situacion_punto((const array_t *)arr_GetPuntero(region, i), 0.9, 0.9), 1)
                << "(0.9, 0.9) would put the corner (6, 4) at (6.9, 4.9), in the cut-off corner";
        // placed in the upper left of the region, (0, 1), clear of the corner
        double x = -1, y = -1;
        ASSERT_TRUE(poliarray_coloca(z.zonas, dibujo, region, &x, &y, NULL, NULL));
        EXPECT_NEAR(x, 0.0, 1e-9);
        EXPECT_NEAR(y, 1.0, 1e-9);
        polig_traslada(dibujo, -x, -y);
    }
    {
        // an L whose arms hold the staircase's bottom and left edges, 25 +
        // 11.25 = 36.25 larger than its 36 and wider and taller than it,
        // but whose corner cannot take its upper steps
        zonas_t z;
        z.anyade(poligono({{0, 0}, {10, 0}, {10, 2.5}, {2.5, 2.5}, {2.5, 7}, {0, 7}}), POLIARRAY_SIN_NOMBRE);
        EXPECT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), -1);
        EXPECT_EQ(arr_GetNumElementos(region), 0u);
        // the next zone of the list takes it
        z.anyade(rectangulo(20, 0, 32, 8), POLIARRAY_SIN_NOMBRE);
        EXPECT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), 1);
        EXPECT_NEAR(poliarray_suma_areas(region), 6.0, 1e-6);
    }
    poliarray_destruye(&region);
    arr_Destruir(dibujo);
}

TEST(ZonasLibres, ColocaEnLaEsquinaSuperiorIzquierdaYSeparaLoLibre)
{
    zonas_t z;
    z.anyade(rectangulo(0, 0, 10, 10), POLIARRAY_SIN_NOMBRE);
    array_t *dibujo = rectangulo(0, 0, 2, 3);
    array_t *region = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(poliarray_busca_zona(region, dibujo, z.zonas, z.claves), 0);
    double x = -1, y = -1;
    ASSERT_TRUE(poliarray_coloca(z.zonas, dibujo, region, &x, &y, NULL, NULL));
    // the upper-left corner of the region (0, 0)-(8, 7)
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, 7.0, 1e-9);
    double x0, y0, x1, y1;
    polig_limites(dibujo, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 0.0, 1e-9);
    EXPECT_NEAR(y1, 10.0, 1e-9);
    // the zone touches itself at the contact point: drawing run clockwise inside it
    const array_t *cortada = z.zona(0);
    EXPECT_GT(arr_GetNumElementos(cortada), 4u + 4u);
    EXPECT_NEAR(polig_calcula_area(cortada), 100.0 - 6.0, 1e-9);
    zonas_t libres;
    array_t *limpia = arr_Copiar(cortada);
    polig_limpia(limpia);
    poliarray_separa(libres.zonas, libres.claves, limpia, "ZONA_DIBUJO");
    arr_Destruir(limpia);
    ASSERT_GE(arr_GetNumElementos(libres.zonas), 1u);
    EXPECT_NEAR(poliarray_suma_areas(libres.zonas), 94.0, 1e-6);
    for (uint32_t i = 0; i < arr_GetNumElementos(libres.claves); i++)
        EXPECT_STREQ(arr_GetCADENA(libres.claves, i), "ZONA_DIBUJO");
    poliarray_destruye(&region);
    arr_Destruir(dibujo);
}

TEST(ZonasLibres, CortarEnUnRinconDejaLasDosPiezasLibres)
{
    // a 10 x 4 drawing across the full width of a 10 x 10 zone, along its
    // bottom, leaves the one piece above: 100 - 40
    zonas_t z;
    z.anyade(rectangulo(0, 0, 10, 10), POLIARRAY_SIN_NOMBRE);
    array_t *d = rectangulo(0, 0, 10, 4);
    ASSERT_TRUE(poliarray_quita_poligono(z.zonas, d));
    EXPECT_NEAR(polig_calcula_area(z.zona(0)), 60.0, 1e-9);
    arr_Destruir(d);
    // a drawing across the zone from bottom to top: the zone touches itself
    // along the top; its free pieces add up to the zone less the drawing
    zonas_t w;
    w.anyade(rectangulo(0, 0, 10, 10), POLIARRAY_SIN_NOMBRE);
    array_t *m = rectangulo(4, 0, 6, 10);   // splits the zone in two
    ASSERT_TRUE(poliarray_quita_poligono(w.zonas, m));
    // cleaned, the zone runs along its top edge twice; normalised, the
    // points where it touches itself become vertices again
    EXPECT_NEAR(polig_calcula_area(w.zona(0)), 80.0, 1e-9);
    poliarray_normaliza(w.zonas);
    zonas_t libres;
    poliarray_separa(libres.zonas, libres.claves, w.zona(0), POLIARRAY_SIN_NOMBRE);
    EXPECT_EQ(arr_GetNumElementos(libres.zonas), 2u);
    EXPECT_NEAR(poliarray_suma_areas(libres.zonas), 80.0, 1e-6);
    arr_Destruir(m);
}

TEST(ZonasLibres, PoligonoSueltoDentroDeUnaZonaNoSeCorta)
{
    zonas_t z;
    z.anyade(rectangulo(0, 0, 10, 10), POLIARRAY_SIN_NOMBRE);
    auto antes = coordenadas(z.zonas);
    array_t *suelto = rectangulo(3, 3, 5, 5);
    EXPECT_FALSE(poliarray_quita_poligono(z.zonas, suelto));
    EXPECT_EQ(coordenadas(z.zonas), antes);
    array_t *fuera = rectangulo(30, 30, 35, 35);   // in no zone at all
    EXPECT_FALSE(poliarray_quita_poligono(z.zonas, fuera));
    EXPECT_EQ(coordenadas(z.zonas), antes);
    arr_Destruir(suelto);
    arr_Destruir(fuera);
}

TEST(ZonasLibres, SinPuntoDeAjusteNoCabeYLaListaQuedaIgual)
{
    // the only region vertex puts the 2 x 2 drawing half outside the zone,
    // far from any zone point: the snap finds nothing within 0.01
    zonas_t z;
    z.anyade(rectangulo(0, 0, 10, 10), POLIARRAY_SIN_NOMBRE);
    auto antes = coordenadas(z.zonas);
    array_t *dibujo = rectangulo(0, 0, 2, 2);
    array_t *region = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(region, poligono({{9, 5}, {9.5, 5}, {9.5, 5.5}}));
    double x = 123, y = 456;
    EXPECT_FALSE(poliarray_coloca(z.zonas, dibujo, region, &x, &y, NULL, NULL));
    EXPECT_EQ(coordenadas(z.zonas), antes);
    EXPECT_DOUBLE_EQ(x, 123);
    EXPECT_DOUBLE_EQ(y, 456);
    double x0, y0;
    polig_limites(dibujo, &x0, &y0, NULL, NULL);   // the drawing is back where it was
    EXPECT_DOUBLE_EQ(x0, 0.0);
    EXPECT_DOUBLE_EQ(y0, 0.0);
    poliarray_destruye(&region);
    arr_Destruir(dibujo);
}

TEST(ZonasLibres, TrazaSoloConPataDepurarEnElDirectorioDeLaComposicion)
{
    std::string dir = ::testing::TempDir() + "trazaXXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string traza = dir + "/depurar.txt";
    zonas_t z;
    z.anyade(rectangulo(0, 0, 10, 10), POLIARRAY_SIN_NOMBRE);
    array_t *suelto = rectangulo(30, 30, 35, 35);   // in no zone
    poliarray_pon_directorio(dir.c_str());
    unsetenv("PATA_DEPURAR");
    EXPECT_FALSE(poliarray_quita_poligono(z.zonas, suelto));
    EXPECT_EQ(fopen(traza.c_str(), "r"), nullptr);   // nothing without the variable
    setenv("PATA_DEPURAR", "1", 1);
    EXPECT_FALSE(poliarray_quita_poligono(z.zonas, suelto));
    unsetenv("PATA_DEPURAR");
    poliarray_pon_directorio(NULL);
    FILE *f = fopen(traza.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string texto = prueba_lee_flujo(f);
    fclose(f);
    EXPECT_EQ(texto, "poliarray_quita_poligono: ninguna zona contiene el polígono\n");
    arr_Destruir(suelto);
}

TEST(ZonasLibres, SeparaSoloLazosConArea)
{
    struct caso {
        double ancho;              // of the loop's triangle, 0.01 high
        uint32_t zonas, puntos;    // pieces, points of the first
    } casos[] = {
        {0.02, 1, 8},     // area 0.0001: neither split off nor kept apart
        {200.0, 2, 5},    // area 1: split off
    };
    for (auto &c : casos) {
        array_t *zona = poligono({{0, 0}, {10, 0}, {10, 5}, {10 + c.ancho, 5}, {10 + c.ancho, 5.01},
                                  {10, 5}, {10, 10}, {0, 10}});
        zonas_t fuera;
        poliarray_separa(fuera.zonas, fuera.claves, zona, "Z");
        ASSERT_EQ(arr_GetNumElementos(fuera.zonas), c.zonas) << c.ancho;
        EXPECT_EQ(arr_GetNumElementos(fuera.zona(0)), c.puntos);
        EXPECT_NEAR(poliarray_suma_areas(fuera.zonas), polig_calcula_area(zona), 1e-9);
        EXPECT_EQ(arr_GetNumElementos(fuera.claves), c.zonas);
        arr_Destruir(zona);
    }
    // a sliver alone is dropped
    array_t *astilla = poligono({{0, 0}, {0.01, 0}, {0.01, 0.01}});
    zonas_t fuera;
    poliarray_separa(fuera.zonas, fuera.claves, astilla, "Z");
    EXPECT_EQ(arr_GetNumElementos(fuera.zonas), 0u);
    arr_Destruir(astilla);
}

TEST(ZonasLibres, OrdenEsquinaDeTablaYTraslado)
{
    zonas_t z;
    z.anyade(rectangulo(0, 0, 5, 5), "A");
    z.anyade(rectangulo(0, 0, 1, 1), "B");
    z.anyade(rectangulo(0, 0, 3, 3), "C");
    poliarray_ordena_por_area(z.zonas, z.claves);
    EXPECT_STREQ(arr_GetCADENA(z.claves, 0), "B");
    EXPECT_STREQ(arr_GetCADENA(z.claves, 1), "C");
    EXPECT_STREQ(arr_GetCADENA(z.claves, 2), "A");
    EXPECT_NEAR(polig_calcula_area(z.zona(0)), 1.0, 1e-12);
    EXPECT_NEAR(poliarray_suma_areas(z.zonas), 35.0, 1e-12);
    poliarray_traslada(z.zonas, 2, -1);
    double x0, y0;
    polig_limites(z.zona(2), &x0, &y0, NULL, NULL);
    EXPECT_DOUBLE_EQ(x0, 2.0);
    EXPECT_DOUBLE_EQ(y0, -1.0);

    // a step outline of a table: its inner corner (14, 6) is point 4, above point 3
    array_t *tabla = poligono({{20, 0}, {20, 10}, {16, 10}, {16, 6}, {14, 6}, {14, 0}});
    array_t *toca = rectangulo(10, 6, 14, 8);
    array_t *no_toca = rectangulo(10, 7, 14, 9);
    EXPECT_FALSE(poliarray_toca_esquina_tabla(toca, tabla));   // point 4 is not above point 3
    array_t *tabla2 = poligono({{20, 0}, {20, 10}, {16, 10}, {16, 6}, {14, 6}, {14, 8}, {10, 8}, {10, 0}});
    // point 5 (14, 8) lies above point 4 (14, 6)
    array_t *en_esquina = rectangulo(12, 8, 14, 9);
    EXPECT_TRUE(poliarray_toca_esquina_tabla(en_esquina, tabla2));
    arr_Destruir(en_esquina);
    EXPECT_FALSE(poliarray_toca_esquina_tabla(no_toca, tabla2));
    array_t *corta = poligono({{0, 0}, {1, 0}, {1, 1}, {0.5, 2}, {0, 1}});
    EXPECT_FALSE(poliarray_toca_esquina_tabla(toca, corta));   // five points or fewer
    arr_Destruir(tabla);
    arr_Destruir(tabla2);
    arr_Destruir(toca);
    arr_Destruir(no_toca);
    arr_Destruir(corta);
}

TEST(ZonasLibres, FormaDeTexto)
{
    zonas_t z;
    z.anyade(rectangulo(0, 0, 84.1, 59.4), POLIARRAY_ZONA_DIBUJO);
    z.anyade(poligono({{1, 1}, {2, 1}, {1.5, 0.5}}), POLIARRAY_NO_USAR);
    FILE *f = tmpfile();
    poliarray_graba(z.zonas, z.claves, NULL, f);
    EXPECT_EQ(prueba_lee_flujo(f), "2\t\nSIN NOMBRE\t\n"
                           "4\t\n0\t0\t\n84.100000\t0\t\n84.100000\t59.400000\t\n0\t59.400000\t\nZONA_DIBUJO\t\n"
                           "3\t\n1.000000\t1.000000\t\n2.000000\t1.000000\t\n1.500000\t0.5\t\nNO_USAR\t\n");
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "HIST.TXT"));
    zonas_t leidas;
    char *etiqueta = NULL;
    ASSERT_EQ(poliarray_lee(leidas.zonas, leidas.claves, &etiqueta, &t), 2u) << t.error;
    EXPECT_STREQ(etiqueta, "SIN NOMBRE");
    EXPECT_EQ(coordenadas(leidas.zonas), coordenadas(z.zonas));
    EXPECT_STREQ(arr_GetCADENA(leidas.claves, 1), POLIARRAY_NO_USAR);
    cad_libera(etiqueta);
    ctxt_cierra(&t);
    fclose(f);

    FILE *g = tmpfile();
    poliarray_graba_depuracion(z.zonas, g, "Despues de Autofunde");
    std::string dep = prueba_lee_flujo(g);
    EXPECT_EQ(dep.substr(0, 25), "2\t\nDespues de Autofunde\t\n");
    fclose(g);
}

TEST(ZonasLibres, TextoDanyadoEsErrorDeLectura)
{
    struct caso {
        std::string texto, error;
    } casos[] = {
        {"0\t\nSIN NOMBRE\t\n", "Z.TXT, línea 1: lista de zonas vacía"},
        {"5\t\nSIN NOMBRE\t\n1\t\n0\t0\t\nA\t\n", "Z.TXT, línea 1: la cuenta pasa del final del fichero"},
        {"2\t\nE\t\n1\t\n0\t0\t\nA\t\n3\t\n0\t0\t\nB\t\n", "Z.TXT, línea 6: la cuenta pasa del final del fichero"},
        {"1\t\nE\t\n1\t\nx\t0\t\nA\t\n", "Z.TXT, línea 4: número real no válido"},
        {"1\t\n" + std::string(5000, 'e') + "\t\n1\t\n0\t0\t\nA\t\n", "Z.TXT, línea 2: línea de más de 4096 caracteres"},
    };
    for (auto &c : casos) {
        FILE *f = prueba_flujo(c.texto);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "Z.TXT"));
        zonas_t leidas;
        char *etiqueta = NULL;
        EXPECT_EQ(poliarray_lee(leidas.zonas, leidas.claves, &etiqueta, &t), 0u);
        EXPECT_EQ(t.error, c.error);
        EXPECT_EQ(arr_GetNumElementos(leidas.zonas), 0u);
        EXPECT_EQ(arr_GetNumElementos(leidas.claves), 0u);
        EXPECT_EQ(etiqueta, nullptr);
        ctxt_cierra(&t);
        fclose(f);
    }
}

// Lays the drawings on the free zones one after another, as long as one
// fits, and checks after every placement that the free area and the placed
// drawings add up to the usable area and that no two drawings overlap.
TEST(ZonasLibres, HojaA1LlenaSinSolapes)
{
    const double ancho = 84.1, alto = 59.4;
    zonas_t z;   // the sheet less its 18 x 6 title block at the lower right
    z.anyade(poligono({{0, 0}, {ancho - 18, 0}, {ancho - 18, 6}, {ancho, 6}, {ancho, alto}, {0, alto}}),
             POLIARRAY_ZONA_DIBUJO);
    const double util = ancho * alto - 18 * 6;
    ASSERT_NEAR(poliarray_suma_areas(z.zonas), util, 1e-9);
    std::vector<puntos_t> modelos = {
        {{0, 0}, {30, 0}, {30, 20}, {0, 20}},
        {{0, 0}, {8, 0}, {8, 3}, {3, 3}, {3, 8}, {0, 8}},   // an L outline
        {{0, 0}, {15, 0}, {15, 12}, {0, 12}},
        {{0, 0}, {21, 0}, {21, 9}, {0, 9}},
    };
    array_t *colocados = arr_Crear(0, elem_PUNTERO, 0);
    double area_colocada = 0.0;
    for (int vuelta = 0; vuelta < 60; vuelta++) {
        BOOL alguno = FALSO;
        for (auto &m : modelos) {
            array_t *d = poligono(m);
            array_t *region = arr_Crear(0, elem_PUNTERO, 0);
            int32_t i = poliarray_busca_zona(region, d, z.zonas, z.claves);
            double x, y;
            if (i >= 0 && poliarray_coloca(z.zonas, d, region, &x, &y, NULL, NULL)) {
                // the free pieces of every zone, cleaned
                zonas_t nuevas;
                for (uint32_t k = 0; k < arr_GetNumElementos(z.zonas); k++) {
                    array_t *c = arr_Copiar(z.zona(k));
                    polig_limpia(c);
                    poliarray_separa(nuevas.zonas, nuevas.claves, c, arr_GetCADENA(z.claves, k));
                    arr_Destruir(c);
                }
                std::swap(nuevas.zonas, z.zonas);
                std::swap(nuevas.claves, z.claves);
                for (uint32_t k = 0; k < arr_GetNumElementos(colocados); k++) {
                    array_t *corte = arr_Crear(0, elem_PUNTERO, 0);
                    poliar_interseca(corte, d, (const array_t *)arr_GetPuntero(colocados, k));
                    EXPECT_EQ(arr_GetNumElementos(corte), 0u) << "solape con el dibujo " << k;
                    poliarray_destruye(&corte);
                }
                area_colocada += polig_calcula_area(d);
                arr_AnyadirPuntero(colocados, d);
                double tolerancia = 0.00015 * (double)arr_GetNumElementos(colocados);
                EXPECT_NEAR(poliarray_suma_areas(z.zonas) + area_colocada, util, tolerancia);
                alguno = CIERTO;
                d = NULL;
            }
            poliarray_destruye(&region);
            if (d != NULL) arr_Destruir(d);
            if (::testing::Test::HasFailure()) break;
        }
        if (!alguno || ::testing::Test::HasFailure()) break;
    }
    // most of the sheet is used: the drawings take more than half of it
    EXPECT_GT(area_colocada, util / 2);
    EXPECT_GE(arr_GetNumElementos(colocados), 8u);
    poliarray_destruye(&colocados);
}

}  // namespace
