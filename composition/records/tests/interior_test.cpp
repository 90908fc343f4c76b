// Tests of the interior grid of a drawing: where the rows and columns of a
// grid lie (rows stacking downwards from the top) and the cell under a
// point, the key that names a drawing, the text form with its empty cell
// and its damaged inputs, and the drawing of the cells into a plot file,
// each with the layers of its own key only.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "interior.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

array_t *cadenas(const std::vector<const char *> &v)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (const char *c : v) {
        if (c != NULL) arr_AnyadirCADENA(a, c);
        else arr_Ampliar(a, arr_GetNumElementos(a) + 1);   // an empty cell
    }
    return a;
}

array_t *dobles(const std::vector<double> &v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double d : v) arr_AnyadirDouble(a, d);
    return a;
}

array_t *cortos(const std::vector<int> &v)
{
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    for (int d : v) arr_AnyadirUShort(a, (uint16_t)d);
    return a;
}

// A grid of the given names, counts 1 and no keys; NULL when refused.
interior_t *rejilla(uint32_t filas, uint32_t columnas, const std::vector<const char *> &nombres,
                    const std::vector<double> &alturas, const std::vector<double> &anchuras,
                    const std::vector<int> &claves = {})
{
    interior_t *in = interior_crea(NULL);
    array_t *n = cadenas(nombres), *v = cortos(std::vector<int>(nombres.size(), 1)), *k = cortos(claves);
    array_t *al = dobles(alturas), *an = dobles(anchuras);
    BOOL ok = interior_pon_rejilla(in, filas, columnas, n, v, k, al, an);
    for (array_t *a : {n, v, k, al, an}) arr_Destruir(a);
    if (!ok) interior_libera(&in);
    return in;
}

std::string texto_de(const interior_t *in)
{
    FILE *f = tmpfile();
    interior_graba(in, f);
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

// Reads the text into a new interior; NULL with the error in *error.
interior_t *lee(const std::string &texto, std::string *error)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    ctxt_abre(&t, f, "COMPOSIC.CMP");
    interior_t *in = interior_crea(NULL);
    if (!interior_lee(in, &t)) {
        *error = t.error;
        EXPECT_TRUE(interior_comprueba_vacio(in));
        interior_libera(&in);
    }
    ctxt_cierra(&t);
    fclose(f);
    return in;
}

// ---------------------------------------------------------------- geometry and keys

TEST(Interior, CeldaBajoUnPuntoEnUnaRejillaDeTresPorTres)
{
    // Rows 2, 3 and 4 high from the top, columns 5, 6 and 7 wide, the
    // lower-left corner at (10, 20) + (1, 2): row 2 runs from y 22 to 26,
    // row 1 from 26 to 29, row 0 from 29 to 31; columns start at x 11, 16, 22.
    interior_t *in = rejilla(3, 3, {"A", "B", "C", "D", NULL, "F", "G", "H", "I"}, {2, 3, 4}, {5, 6, 7});
    ASSERT_NE(in, nullptr);
    struct Caso {
        const char *nombre;
        double x, y;
        uint16_t celda;
    };
    const Caso casos[] = {
        {"centro de la fila de arriba, columna izquierda", 13.5, 30, 0},
        {"fila de arriba, columna derecha", 25.5, 30, 2},
        {"centro, celda vacia", 19, 27.5, INTERIOR_NINGUNA},
        {"fila central, columna derecha", 25.5, 27.5, 5},
        {"fila de abajo, columna central", 19, 24, 7},
        {"en la raya entre las filas 0 y 1", 13.5, 29, 0},
        {"en la raya entre las columnas 0 y 1", 16, 24, 6},
        {"esquina inferior izquierda", 11, 22, 6},
        {"debajo de la rejilla", 13.5, 21.9, INTERIOR_NINGUNA},
        {"a la derecha de la rejilla", 29.1, 24, INTERIOR_NINGUNA},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        uint16_t k = 1234;
        interior_indice_fpl(in, c.x, c.y, 10, 20, 1, 2, &k);
        EXPECT_EQ(k, c.celda);
    }
    interior_libera(&in);
    EXPECT_EQ(in, nullptr);
}

TEST(Interior, UnaCeldaEsLaCeroEnCualquierPunto)
{
    interior_t *in = interior_crea("\\usr\\VELK\\PLANOS\\OBRA\\PLANTA1.FPL");
    uint16_t k = 99;
    interior_indice_fpl(in, 1e6, -1e6, 0, 0, 0, 0, &k);
    EXPECT_EQ(k, 0);
    EXPECT_STREQ(interior_obtener_clave(in), "\\usr\\VELK\\PLANOS\\OBRA\\PLANTA1.FPL");
    // A second file cannot go into a filled interior: the check is
    // reported, and answered with Ignore the interior stays as it was.
    BOOL puesto = CIERTO;
    EXPECT_FALSE(prueba_informes([&] { puesto = interior_pon_fichero(in, "OTRO.FPL", 1, 0); }).empty());
    EXPECT_EQ(puesto, FALSO);
    EXPECT_TRUE(interior_comprueba(in, 1, 1));
    EXPECT_EQ(interior_suma_veces(in, 3), CIERTO);
    EXPECT_EQ(arr_GetUShort(in->num_de_veces, 0), 3);
    interior_libera(&in);
}

TEST(Interior, ClaveDeLaRejilla)
{
    struct Caso {
        const char *nombre;
        uint32_t filas, columnas;
        std::vector<const char *> nombres;
        const char *clave;   // NULL: none
    };
    const Caso casos[] = {
        {"3 x 3: su celda central", 3, 3, {"a", "b", "c", "d", "CENTRO", "f", "g", "h", "i"}, "CENTRO"},
        {"3 x 3 con la central vacia", 3, 3, {"a", "b", "c", "d", NULL, "f", "g", "h", "i"}, NULL},
        {"4 x 4: la primera interior con nombre", 4, 4,
         {"a", "b", "c", "d", "e", NULL, "PRIMERA", "h", "i", "SEGUNDA", "k", "l", "m", "n", "o", "p"}, "PRIMERA"},
        {"2 x 2", 2, 2, {"a", "b", "c", "d"}, NULL},
        {"1 x 3", 1, 3, {"a", "b", "c"}, NULL},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        interior_t *in = rejilla(c.filas, c.columnas, c.nombres, std::vector<double>(c.filas, 1.0),
                                 std::vector<double>(c.columnas, 1.0));
        ASSERT_NE(in, nullptr);
        const char *k = interior_obtener_clave(in);
        if (c.clave == NULL) EXPECT_EQ(k, nullptr);
        else EXPECT_STREQ(k, c.clave);
        interior_libera(&in);
    }
    // Arrays that do not fit the grid are refused, the interior left empty.
    interior_t *in = interior_crea(NULL);
    array_t *n = cadenas({"a", "b", "c"}), *v = cortos({1, 1, 1}), *al = dobles({1, 1}), *an = dobles({1, 1});
    BOOL puesta = CIERTO;
    EXPECT_FALSE(prueba_informes([&] { puesta = interior_pon_rejilla(in, 2, 2, n, v, NULL, al, an); }).empty());
    EXPECT_EQ(puesta, FALSO);
    EXPECT_TRUE(interior_comprueba_vacio(in));
    for (array_t *a : {n, v, al, an}) arr_Destruir(a);
    interior_libera(&in);
}

// ---------------------------------------------------------------- text form

TEST(Interior, FormaDeTextoConUnaCeldaVacia)
{
    interior_t *in = rejilla(1, 2, {"\\usr\\VELK\\PLANOS\\OBRA\\A.FPL", NULL}, {0.5}, {12.25, 3}, {3, 5});
    ASSERT_NE(in, nullptr);
    const std::string texto = texto_de(in);
    EXPECT_EQ(texto,
              "1\t2\t\n"
              "1\t\n0.5\t\n"
              "2\t\n12.250000\t\n3.000000\t\n"
              "2\t\n1\t\n1\t\n"
              "2\t\n\\usr\\VELK\\PLANOS\\OBRA\\A.FPL\t\n<char VACIA>\t\n"
              "2\t\n3\t\n5\t\n");
    std::string error;
    interior_t *otro = lee(texto, &error);
    ASSERT_NE(otro, nullptr) << error;
    EXPECT_TRUE(interior_comprueba(otro, 1, 2));
    EXPECT_STREQ(arr_GetCADENA(otro->NombreficherosGraficos, 0), "\\usr\\VELK\\PLANOS\\OBRA\\A.FPL");
    EXPECT_EQ(arr_GetCADENA(otro->NombreficherosGraficos, 1), nullptr);
    EXPECT_EQ(arr_GetDouble(otro->anchuras, 0), 12.25);
    EXPECT_EQ(arr_GetUShort(otro->claves_num, 1), 5);
    EXPECT_EQ(texto_de(otro), texto);
    // A copy writes the same text.
    interior_t *copia = interior_crea("X");
    interior_copia(copia, otro);
    EXPECT_EQ(texto_de(copia), texto);
    interior_libera(&copia);
    interior_libera(&otro);
    interior_libera(&in);

    // A name of 3,000 characters (a job in a deep folder) is read whole.
    const std::string largo(3000, 'D');
    interior_t *una = interior_crea(largo.c_str());
    interior_t *leida = lee(texto_de(una), &error);
    ASSERT_NE(leida, nullptr) << error;
    EXPECT_EQ(std::string(arr_GetCADENA(leida->NombreficherosGraficos, 0)), largo);
    interior_libera(&leida);
    interior_libera(&una);
}

TEST(Interior, TextoDanyado)
{
    const std::string bueno = "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n1\t\nA.FPL\t\n1\t\n0\t\n";
    std::string error;
    interior_t *in = lee(bueno, &error);
    ASSERT_NE(in, nullptr) << error;
    interior_libera(&in);
    struct Caso {
        const char *nombre;
        std::string texto;
        const char *linea;
    };
    const Caso casos[] = {
        {"sin filas", "0\t1\t\n", "línea 1"},
        {"sin columnas", "1\t0\t\n", "línea 1"},
        {"mas de 65535 celdas", "300\t300\t\n", "línea 1"},
        {"alturas de otra cuenta", "1\t1\t\n2\t\n0\t\n0\t\n", "línea 2"},
        {"cuenta de nombres que no es la de la rejilla", "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n2\t\nA\t\nB\t\n", "línea 8"},
        {"claves de otra cuenta", "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n1\t\nA.FPL\t\n2\t\n0\t\n0\t\n", "línea 10"},
        {"cortado antes de los nombres", "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n", "línea 8"},
        {"cuenta mas alla del fichero", "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n1\t\n", "línea 8"},
        {"nombre de mas de 4096", "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n1\t\n" + std::string(5000, 'N') + "\t\n1\t\n0\t\n", "línea 9"},
        {"una altura que no es numero", "1\t1\t\n1\t\nalta\t\n", "línea 3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        error.clear();
        interior_t *r = lee(c.texto, &error);
        EXPECT_EQ(r, nullptr);
        if (r != nullptr) interior_libera(&r);
        EXPECT_NE(error.find("COMPOSIC.CMP"), std::string::npos) << error;
        EXPECT_NE(error.find(c.linea), std::string::npos) << error;
    }
}

// ---------------------------------------------------------------- drawing

class InteriorDibujado : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
    }
    // A plot file with a line on layer 3 at y = 3 and one on layer 5 at y = 5,
    // both from x 0 to 1, and one on layer 0 at y = 0.
    static void celda(const char *ruta)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_define_capa(s, 3, "TRES", 1, 3, 0, 0);
        vplan_define_capa(s, 5, "CINCO", 1, 5, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0, 0, 1, 0);
        vplan_pon_capa(s, 3);
        vplan_linea(s, 0, 3, 1, 3);
        vplan_pon_capa(s, 5);
        vplan_linea(s, 0, 5, 1, 5);
        vplan_cierra_salida(s);
    }
};

TEST_F(InteriorDibujado, CadaCeldaConLasCapasDeSuClave)
{
    const char *a = "/usr/VELK/PLANOS/OBRA/A.FPL", *b = "/usr/VELK/PLANOS/OBRA/B.FPL";
    celda(a);
    celda(b);
    // Two cells side by side, 10 wide and 8 high: keys 3 and 5.
    interior_t *in = rejilla(1, 2, {a, b}, {8}, {10, 10}, {3, 5});
    ASSERT_NE(in, nullptr);
    array_t *claves = cortos({7});
    vplan_salida_t *h = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/HOJA.FPL");
    totales_t t = {};
    EXPECT_EQ(interior_dibuja(in, h, 100, 50, 2, 1, claves, FALSO, &t, 0, 0, 0, 1, 0, 1, CIERTO, 0, NULL), 0u);
    vplan_cierra_salida(h);
    // The caller's keys are as they were.
    ASSERT_EQ(arr_GetNumElementos(claves), 1u);
    EXPECT_EQ(arr_GetUShort(claves, 0), 7);
    arr_Destruir(claves);

    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/OBRA/HOJA.FPL");
    ASSERT_TRUE(f.completo);
    // Cell 0 at (102, 51): its lines at y 0 and 3.  Cell 1 at (112, 51): its
    // lines at y 0 and 5; its layer 3, the key of cell 0, is not drawn.
    std::vector<std::pair<double, double>> inicios;
    for (const auto &l : f.lineas) inicios.push_back({l[0], l[1]});
    const std::vector<std::pair<double, double>> esperados = {{102, 51}, {102, 54}, {112, 51}, {112, 56}};
    ASSERT_EQ(inicios.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); k++) {
        EXPECT_NEAR(inicios[k].first, esperados[k].first, 1e-5) << k;
        EXPECT_NEAR(inicios[k].second, esperados[k].second, 1e-5) << k;
    }
    interior_libera(&in);
}

// Key 0, the key the plans enter every plot file with: the cell shows all of
// its layers, not layer 0 alone; the caller's list is put back.
TEST_F(InteriorDibujado, UnaCeldaDeClaveCeroConTodasSusCapas)
{
    const char *a = "/usr/VELK/PLANOS/OBRA/A.FPL";
    celda(a);
    interior_t *in = rejilla(1, 1, {a}, {8}, {10}, {0});
    ASSERT_NE(in, nullptr);
    array_t *claves = cortos({});
    vplan_salida_t *h = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/HOJA.FPL");
    EXPECT_EQ(interior_dibuja(in, h, 20, 10, 0, 0, claves, FALSO, NULL, 0, 0, 0, 1, 0, 1, CIERTO, 0, NULL), 0u);
    vplan_cierra_salida(h);
    EXPECT_EQ(arr_GetNumElementos(claves), 0u);
    arr_Destruir(claves);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/OBRA/HOJA.FPL");
    ASSERT_TRUE(f.completo);
    // lines at y 0 (layer 0), 3 (layer 3) and 5 (layer 5), moved to (20, 10)
    const std::vector<std::pair<double, double>> esperados = {{20, 10}, {20, 13}, {20, 15}};
    ASSERT_EQ(f.lineas.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); k++) {
        EXPECT_NEAR(f.lineas[k][0], esperados[k].first, 1e-5) << k;
        EXPECT_NEAR(f.lineas[k][1], esperados[k].second, 1e-5) << k;
    }
    interior_libera(&in);
}

TEST_F(InteriorDibujado, UnaCeldaSinFicheroNoSeDibujaPeroCuenta)
{
    const char *a = "/usr/VELK/PLANOS/OBRA/A.FPL";
    celda(a);
    // Cell 0 named "" is skipped, cell 1 keeps its own key 5; cell 2's plot
    // file is not there, and is counted.
    interior_t *in = rejilla(1, 3, {"", a, "/usr/VELK/PLANOS/OBRA/NOESTA.FPL"}, {8}, {10, 10, 10}, {3, 5, 3});
    ASSERT_NE(in, nullptr);
    array_t *claves = cortos({});
    vplan_salida_t *h = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/HOJA.FPL");
    uint32_t faltan = 99;
    auto cajas = prueba_informes(
        [&] { faltan = interior_dibuja(in, h, 0, 0, 0, 0, claves, FALSO, NULL, 0, 0, 0, 1, 0, 1, CIERTO, 0, NULL); });
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(faltan, 1u);
    vplan_cierra_salida(h);
    arr_Destruir(claves);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/OBRA/HOJA.FPL");
    ASSERT_EQ(f.lineas.size(), 2u);
    EXPECT_NEAR(f.lineas[0][0], 10, 1e-5);
    EXPECT_NEAR(f.lineas[1][1], 5, 1e-5);
    interior_libera(&in);
}

}   // namespace
