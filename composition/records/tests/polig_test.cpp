// Tests of the composition's single-polygon operations: moves, the inner
// envelope of a translated zone, the interior test point, the table splice,
// and the text and contour-record forms with their damaged inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "polig.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "poliar_c.h"
#include "polig_c.h"
#include "velkstr.h"
#include "prueba_composicion.h"

namespace {

// Returns a new array with the points in the given order. The caller owns it and frees it with
// arr_Destruir, except when it is handed to a zone list, as in the table splice test.
array_t *poligono(const std::vector<std::pair<double, double>> &puntos)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto &q : puntos) arr_AnyadirPunto2D(p, q.first, q.second);
    return p;
}

// Copies the points out, so the result stays valid after the array is destroyed and can serve as
// the expected value for another polygon.
std::vector<std::pair<double, double>> puntos(const array_t *p)
{
    std::vector<std::pair<double, double>> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
        double x, y;
        arr_GetPunto2D(p, i, &x, &y);
        v.emplace_back(x, y);
    }
    return v;
}

// Compares by position: the same outline starting at another vertex fails. It must return void
// because ASSERT_EQ leaves through a bare return, which ends this helper but not the calling test.
void espera_puntos(const array_t *p, const std::vector<std::pair<double, double>> &esperados)
{
    auto v = puntos(p);
    // The sizes are settled first, since the loop indexes both vectors with one counter.
    ASSERT_EQ(v.size(), esperados.size());
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_NEAR(v[i].first, esperados[i].first, 1e-9) << "punto " << i;
        EXPECT_NEAR(v[i].second, esperados[i].second, 1e-9) << "punto " << i;
    }
}

// A stream holding the text, positioned at its start.
std::string contenido(FILE *f)
{
    std::string s;
    rewind(f);
    // Kept as int so that EOF stays distinct from a byte of value 0xFF.
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    return s;
}

TEST(PoligComposicion, MovimientosYPuntoMedio)
{
    array_t *p = poligono({{2, 3}, {4, 3}, {4, 5}, {2, 5}});
    double dx, dy;
    // The displacement handed back is the one applied, not the old corner: the lowest x and y are
    // 2 and 3, so it gives -2 and -3, and subtracting it would restore the polygon.
    polig_lleva_al_origen(p, &dx, &dy);
    EXPECT_DOUBLE_EQ(dx, -2.0);
    EXPECT_DOUBLE_EQ(dy, -3.0);
    espera_puntos(p, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    polig_traslada(p, 1.5, -1.0);
    espera_puntos(p, {{1.5, -1}, {3.5, -1}, {3.5, 1}, {1.5, 1}});
    arr_Destruir(p);

    // the average of the vertices, not the centroid: a vertex twice pulls it
    array_t *t = poligono({{0, 0}, {6, 0}, {6, 0}, {0, 6}});
    double mx, my;
    // x is (0 + 6 + 6 + 0) / 4 = 3 and y is (0 + 0 + 0 + 6) / 4 = 1.5. The centroid of the same
    // triangle would be (2, 2).
    polig_punto_medio(t, &mx, &my);
    EXPECT_DOUBLE_EQ(mx, 3.0);
    EXPECT_DOUBLE_EQ(my, 1.5);
    arr_Destruir(t);
}

TEST(PoligComposicion, BorraPuntosDentroYFueraDeRango)
{
    array_t *p = poligono({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // The two numbers are the first and last index, both included, not a start and a count: 1 to 3
    // removes three of the five points.
    EXPECT_TRUE(polig_borra_puntos(p, 1, 3));
    espera_puntos(p, {{0, 0}, {4, 0}});
    EXPECT_FALSE(polig_borra_puntos(p, 1, 2));   // past the end: nothing changes
    // A last index before the first is refused as well, and the check that follows covers both
    // refusals.
    EXPECT_FALSE(polig_borra_puntos(p, 1, 0));
    espera_puntos(p, {{0, 0}, {4, 0}});
    // Indices 0 and 1 are the two points left, so a polygon may be emptied completely.
    EXPECT_TRUE(polig_borra_puntos(p, 0, 1));
    EXPECT_EQ(arr_GetNumElementos(p), 0u);
    arr_Destruir(p);
}

TEST(PoligComposicion, EnvolventeInteriorDeUnRectanguloDesplazado)
{
    array_t *a = poligono({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    array_t *b = poligono({{1, 0}, {11, 0}, {11, 5}, {1, 5}});
    array_t *e = arr_Crear(0, elem_PUNTO2D, 0);
    // The zone and its copy moved by 1 in x give six points. Along the bottom the outline runs to
    // x = 11 and back to 10, and along the top it goes out to 11 again before returning to 1.
    polig_zona_interior(a, b, e);
    espera_puntos(e, {{1, 0}, {11, 0}, {10, 0}, {10, 5}, {11, 5}, {1, 5}});
    // cleaned, the spikes go and the overlap (1, 0)-(10, 5) is left
    polig_limpia(e);
    double x0, y0, x1, y1;
    polig_limites(e, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 1.0, 1e-9);
    EXPECT_NEAR(y0, 0.0, 1e-9);
    // A limit of 10 instead of 11 shows that the spikes are gone. The area, 9 x 5 = 45, would not
    // show it, as a spike folded onto its own edge encloses nothing.
    EXPECT_NEAR(x1, 10.0, 1e-9);
    EXPECT_NEAR(y1, 5.0, 1e-9);
    EXPECT_EQ(arr_GetNumElementos(e), 4u);
    EXPECT_NEAR(polig_calcula_area(e), 45.0, 1e-9);
    arr_Destruir(a);
    arr_Destruir(b);
    arr_Destruir(e);
}

// In the first row the right edge climbs to y = 6, drops to 2 and climbs again to 10, so the turn
// back passes the point where the spike began. In the last row the spike lies on the closing edge:
// from (0, 3) down to (0, -2), then up to the first vertex (0, 0).
TEST(PoligComposicion, LimpiarQuitaTodosLosPicosQueVuelvenAtras)
{
    // Each row: an outline that runs out along an edge and back past where
    // it turned (a backward spike), and the outline that cleaning leaves.
    struct caso_t {
        const char *nombre;
        std::vector<std::pair<double, double>> contorno, limpio;
    };
    const caso_t casos[] = {
        {"one spike on the right edge",
         {{0, 0}, {10, 0}, {10, 4}, {10, 6}, {10, 2}, {10, 10}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"spikes on the right and the top edges",
         {{0, 0}, {10, 0}, {10, 4}, {10, 6}, {10, 2}, {10, 10}, {6, 10}, {3, 10}, {8, 10}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"a spike closing over the first vertex",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 3}, {0, -2}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        array_t *p = poligono(c.contorno);
        polig_limpia(p);
        EXPECT_NEAR(polig_calcula_area(p), 100.0, 1e-9);
        // The spikes add no area, so the outlines measure 100 even before cleaning. It is this
        // count of four corners that detects a spike left behind.
        ASSERT_EQ(arr_GetNumElementos(p), c.limpio.size());
        // the same corners, starting wherever the cleaning left the first
        double x0, y0;
        arr_GetPunto2D(p, 0, &x0, &y0);
        // Finds which expected corner matches the first point left. If none does, desde ends equal
        // to the size and the assertion after the loop stops the test.
        size_t desde = 0;
        while (desde < c.limpio.size() && !(std::fabs(c.limpio[desde].first - x0) < 1e-9 &&
                                            std::fabs(c.limpio[desde].second - y0) < 1e-9))
            desde++;
        ASSERT_LT(desde, c.limpio.size());
        for (size_t k = 0; k < c.limpio.size(); k++) {
            double x, y;
            arr_GetPunto2D(p, (uint32_t)k, &x, &y);
            // The index wraps round the expected corners: with desde = 2 and k = 3 it is 5 % 4 =
            // 1. The direction of travel must still be the same.
            EXPECT_NEAR(x, c.limpio[(desde + k) % c.limpio.size()].first, 1e-9);
            EXPECT_NEAR(y, c.limpio[(desde + k) % c.limpio.size()].second, 1e-9);
        }
        arr_Destruir(p);
    }
}

TEST(PoligComposicion, PuntoInteriorDeUnaLDelgada)
{
    // the first candidate, halfway between (5.1, 0.2) and (0.2, 10), falls
    // in the notch of the L; the second, (0.1, 7.55), lies in its thin arm
    array_t *l = poligono({{10, 0.2}, {0.2, 0.2}, {0.2, 10}, {0, 10}, {0, 0}, {10, 0}});
    double x, y;
    ASSERT_TRUE(polig_busca_punto_interior(l, &x, &y));
    EXPECT_NEAR(x, 0.1, 1e-9);
    EXPECT_NEAR(y, 7.55, 1e-9);
    arr_Destruir(l);

    // Two points enclose no area, yet the search succeeds and gives the middle of the segment.
    array_t *seg = poligono({{0, 0}, {4, 2}});
    ASSERT_TRUE(polig_busca_punto_interior(seg, &x, &y));
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    arr_Destruir(seg);

    // An empty polygon has no point to offer, so the result is false and x and y must not be used.
    array_t *vacio = arr_Crear(0, elem_PUNTO2D, 0);
    EXPECT_FALSE(polig_busca_punto_interior(vacio, &x, &y));
    arr_Destruir(vacio);
}

// Edge 2 runs from (20, 10) to (0, 10). The result starts at the point after that edge, goes round
// the zone and then follows the table backwards, T3, T2, T1, so that the table is cut out of the
// area. When T0 falls on point 2 both are dropped: 4 + 4 - 2 = 6 points.
TEST(PoligComposicion, EmpalmeDeLaTabla)
{
    struct caso {
        std::vector<std::pair<double, double>> tabla, esperado;
        double area;
    } casos[] = {
        // T0 on the zone's point 2: that point is left out, two points fewer
        {{{20, 10}, {15, 10}, {15, 7}, {20, 7}},
         {{0, 10}, {0, 0}, {20, 0}, {20, 7}, {15, 7}, {15, 10}}, 200.0 - 15.0},
        // T0 inside the edge: all four zone points, T0, then T3 .. T1
        {{{18, 10}, {14, 10}, {14, 7}, {18, 7}},
         {{0, 10}, {0, 0}, {20, 0}, {20, 10}, {18, 10}, {18, 7}, {14, 7}, {14, 10}}, 200.0 - 12.0},
    };
    for (auto &c : casos) {
        array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
        // The list takes over this polygon, which is why it is released through poliar_borra and
        // not by arr_Destruir on a local pointer.
        arr_AnyadirPuntero(zonas, poligono({{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
        array_t *t = poligono(c.tabla);
        ASSERT_TRUE(polig_empalma_tabla(zonas, 0, t, 2));
        // Fetched after the splice, so the checks look at whatever polygon the list holds now.
        const array_t *z = (const array_t *)arr_GetPuntero(zonas, 0);
        espera_puntos(z, c.esperado);
        EXPECT_NEAR(polig_calcula_area(z), c.area, 1e-9);
        EXPECT_FALSE(polig_empalma_tabla(zonas, 0, t, 99));   // no such edge
        EXPECT_FALSE(polig_empalma_tabla(zonas, 1, t, 0));    // no such zone
        // The table stays with the caller after the splice, successful or refused.
        arr_Destruir(t);
        poliar_borra(zonas, 0);
        arr_Destruir(zonas);
    }
}

TEST(PoligComposicion, FormaDeTextoIdaYVuelta)
{
    array_t *p = poligono({{0, 0}, {12.5, 0}, {0.25, -3}});
    FILE *f = tmpfile();
    polig_graba(p, "Planta baja", f);
    // Without a name the text SIN NOMBRE is written, and it comes back as an ordinary string, not
    // as NULL.
    polig_graba(p, NULL, f);
    // The number format is pinned byte for byte and is not uniform: 0 and 0.25 are written short,
    // while 12.5 and -3 carry six decimals. Values, count and name all end in a tab.
    EXPECT_EQ(contenido(f), "3\t\n0\t0\t\n12.500000\t0\t\n0.25\t-3.000000\t\nPlanta baja\t\n"
                            "3\t\n0\t0\t\n12.500000\t0\t\n0.25\t-3.000000\t\nSIN NOMBRE\t\n");
    // contenido leaves the stream at its end, so it has to go back to the start before reading.
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "ZONAS.TXT"));
    array_t *q = NULL;
    char *nombre = NULL;
    ASSERT_TRUE(polig_lee(&q, &nombre, &t)) << t.error;
    espera_puntos(q, puntos(p));
    EXPECT_STREQ(nombre, "Planta baja");
    arr_Destruir(q);
    cad_libera(nombre);
    q = NULL;
    nombre = NULL;
    // Reading resumes right after the previous name line, so polygons stored one after another
    // need no separator.
    ASSERT_TRUE(polig_lee(&q, &nombre, &t)) << t.error;
    EXPECT_STREQ(nombre, "SIN NOMBRE");
    arr_Destruir(q);
    cad_libera(nombre);
    ctxt_cierra(&t);
    fclose(f);
    arr_Destruir(p);

    // a name far beyond the old 255-character buffer comes back whole, CR LF read too
    std::string largo(4000, 'N');
    // The count line here has no tab after the 1 and is accepted too. The name, at 4000
    // characters, stays under the line limit of 4096.
    FILE *g = prueba_flujo("1\r\n1\t2\t\r\n" + largo + "\t\r\n");
    ASSERT_TRUE(ctxt_abre(&t, g, "LARGO.TXT"));
    q = NULL;
    nombre = NULL;
    ASSERT_TRUE(polig_lee(&q, &nombre, &t)) << t.error;
    EXPECT_EQ(std::string(nombre), largo);
    arr_Destruir(q);
    cad_libera(nombre);
    ctxt_cierra(&t);
    fclose(g);
}

TEST(PoligComposicion, TextoDanyadoEsErrorDeLecturaConLinea)
{
    struct caso {
        const char *texto;
        const char *error;
    } casos[] = {
        {"0\t\nSIN NOMBRE\t\n", "P.TXT, línea 1: polígono sin puntos"},
        {"3\t\n0\t0\t\nA\t\n", "P.TXT, línea 1: la cuenta pasa del final del fichero"},
        {"65535\t\n0\t0\t\n", "P.TXT, línea 1: la cuenta pasa del final del fichero"},
        {"65536\t\n", "P.TXT, línea 1: número fuera de rango"},
        {"-1\t\n", "P.TXT, línea 1: número fuera de rango"},
        {"2\t\n0\t0\t\n1\tx\t\nA\t\n", "P.TXT, línea 3: número real no válido"},
        {"2\t\n0\t0\t\n1\tnan\t\nA\t\n", "P.TXT, línea 3: número real no válido"},
        {"2\t\n0\t0\t\n1\t\nA\t\n", "P.TXT, línea 3: faltan valores en la línea"},
        {"", "P.TXT, línea 1: el fichero acaba antes de tiempo"},
        {"1\t\n0\t0\t\n\x1A" "A\t\n", "P.TXT, línea 1: la cuenta pasa del final del fichero"},
    };
    for (auto &c : casos) {
        FILE *f = prueba_flujo(c.texto);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "P.TXT"));
        array_t *q = NULL;
        char *nombre = NULL;
        EXPECT_FALSE(polig_lee(&q, &nombre, &t)) << c.texto;
        // Both outputs stay NULL on failure, even in the rows where the first point was read
        // correctly and the second was damaged. The caller has nothing to free.
        EXPECT_EQ(q, nullptr);
        EXPECT_EQ(nombre, nullptr);
        EXPECT_EQ(t.error, c.error) << c.texto;
        ctxt_cierra(&t);
        fclose(f);
    }
    // a name line past 4096 characters
    FILE *f = prueba_flujo("1\t\n0\t0\t\n" + std::string(4097, 'x') + "\n");
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "P.TXT"));
    array_t *q = NULL;
    char *nombre = NULL;
    EXPECT_FALSE(polig_lee(&q, &nombre, &t));
    EXPECT_EQ(t.error, "P.TXT, línea 3: línea de más de 4096 caracteres");
    ctxt_cierra(&t);
    fclose(f);
}

// The record of a triangle "A1" as the contour files hold it.
std::string registro_triangulo()
{
    // Layout by offset: the point count at 0, three pairs of doubles from 2 to 49, the name length
    // at 50 and the name at 52, with no terminating zero.
    std::string s;
    // Low byte first: 3 becomes 03 00.
    auto u16 = [&](unsigned v) {
        s += (char)(v & 0xFF);
        s += (char)(v >> 8);
    };
    auto dbl = [&](double d) {
        unsigned char b[8];
        // Copies the double in the byte order of the machine, which matches the low byte first
        // order of the counts only on a little-endian one.
        memcpy(b, &d, 8);
        s.append((const char *)b, 8);
    };
    u16(3);
    dbl(0); dbl(0);
    dbl(1); dbl(0);
    dbl(0); dbl(1);
    u16(2);
    s += "A1";
    return s;
}

TEST(PoligComposicion, RegistroDeContorno)
{
    std::string r = registro_triangulo();
    ASSERT_EQ(r.size(), 54u);   // 2 + 48 + 2 + 2
    array_t *p = NULL;
    char *nombre = NULL;
    ASSERT_TRUE(polig_lee_contorno((const BYTE *)r.data(), r.size(), &p, &nombre));
    espera_puntos(p, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_STREQ(nombre, "A1");
    arr_Destruir(p);
    cad_libera(nombre);

    // damaged records: every one refused, nothing created
    std::vector<std::string> danyados;
    danyados.push_back(r.substr(0, 53));                      // short by one
    danyados.push_back(r + "x");                              // one byte too many
    std::string cero = r; cero[0] = 0; danyados.push_back(cero);       // n = 0
    // Offset 50 is 2 + 3 x 16, the low byte of the name length. A length of 9 would need 52 + 9 =
    // 61 bytes, and the block has 54.
    std::string largo = r; largo[50] = 9; danyados.push_back(largo);    // L beyond the block
    // A count of 65535 would need over a million bytes of points, so it must be refused by the
    // block size before reading them.
    std::string grande = r; grande[0] = (char)0xFF; grande[1] = (char)0xFF; danyados.push_back(grande);
    // Bytes 2 to 9 are the first x. Setting the top two to 7FF0 and the rest to zero makes an
    // infinity; size and counts remain correct, so only a check of the value can refuse it.
    std::string inf = r; for (int k = 2; k < 10; k++) inf[k] = 0;
    inf[8] = (char)0xF0; inf[9] = 0x7F; danyados.push_back(inf);        // x0 = +inf
    danyados.push_back(std::string());
    for (auto &d : danyados) {
        p = NULL;
        nombre = NULL;
        EXPECT_FALSE(polig_lee_contorno((const BYTE *)d.data(), d.size(), &p, &nombre));
        EXPECT_EQ(p, nullptr);
        EXPECT_EQ(nombre, nullptr);
    }
    // the name is read only when asked for
    p = NULL;
    ASSERT_TRUE(polig_lee_contorno((const BYTE *)r.data(), r.size(), &p, NULL));
    arr_Destruir(p);
}

TEST(PoligComposicion, ContornoEnFicheroIndexado)
{
    UnidadPrueba unidad;
    const char *N = "/usr/VELK/CONTORNO";
    idx_crea_fichero(N, 8);
    idx_fichero_t *f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    array_t *tri = poligono({{0, 0}, {1, 0}, {0, 1}});
    ASSERT_TRUE(polig_graba_idx(f, "DIB00001", tri, "A1"));
    array_t *vacio = arr_Crear(0, elem_PUNTO2D, 0);
    EXPECT_FALSE(polig_graba_idx(f, "DIB00002", vacio, "B"));   // no record without points
    ASSERT_TRUE(idx_cierra_abierto(f));
    // The file is compared after closing it and must hold exactly one record, which also shows
    // that the refused empty polygon left no bytes.
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/CONTORNO.DAT")), registro_triangulo());

    f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
    ASSERT_NE(f, nullptr);
    // The read level is opened before the lookups and closed before the file itself.
    ASSERT_TRUE(idx_abre_nivel_lectura(f));
    array_t *p = NULL;
    char *nombre = NULL;
    ASSERT_TRUE(polig_lee_idx(f, "DIB00001", &p, &nombre));
    espera_puntos(p, {{0, 0}, {1, 0}, {0, 1}});
    EXPECT_STREQ(nombre, "A1");
    arr_Destruir(p);
    cad_libera(nombre);
    p = NULL;
    nombre = NULL;
    // The key of the refused polygon was not left in the index either.
    EXPECT_FALSE(polig_lee_idx(f, "DIB00002", &p, &nombre));
    EXPECT_EQ(p, nullptr);
    idx_cierra_nivel_lectura(f);
    idx_cierra_abierto(f);
    arr_Destruir(tri);
    arr_Destruir(vacio);
}

}  // namespace
