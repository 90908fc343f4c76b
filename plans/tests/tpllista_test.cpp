// Tests of the composition list: a list of two devices, three families (one
// with a grid), a rectangle and a plot-file contour, title blocks of each
// kind and a table list, compared line by line with the text the
// composition reads; the grouping matrix from the family keys; names over
// the composition's limits refused and reported; a failed write reported at
// the close.
#include "tpllista.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "prueba_lista_dibujos.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Fixture for the tests that write lists to disk. It pins the program's language to 1 while a test
// runs, so the title block folder is the CAJET001 that cajetin() fills and the expected texts
// name. The stream functions under test write under the test unit, and lista() reads the result
// back as raw bytes.
class ListaDibujos : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        // The language is a global shared by the tests of the process, so the old value is kept
        // here and put back in TearDown; otherwise a later test would inherit language 1.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    // Reads the file, not the stream, so a test must close or flush the list before calling this,
    // or buffered lines are missing from the result.
    std::string lista() const { return UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")); }
    // A title block of the folder: its size file and a drawing.
    void cajetin(const std::string &nombre, int32_t w, int32_t h)
    {
        // The size file is two 32-bit integers, low byte first, in tenths of a millimetre. A width
        // of 1800 (0x708) is stored as 08 07 00 00 and stands for 0.18 m.
        std::string b(8, '\0');
        for (int i = 0; i < 4; i++) {
            // The cast to unsigned keeps the shift well defined for a negative value too.
            b[i] = static_cast<char>((static_cast<uint32_t>(w) >> (8 * i)) & 0xFF);
            b[4 + i] = static_cast<char>((static_cast<uint32_t>(h) >> (8 * i)) & 0xFF);
        }
        UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET001/" + nombre + ".CAJ"), b);
        // The catalogue takes a size file as a title block only when a drawing of the same name
        // lies beside it, so both are written.
        UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET001/" + nombre + ".FPL"), "x");
    }
    int32_t idioma_ = 0;
};

// One table with two foot pieces, built as the quantity tables build theirs.
lista_tablas_t una_tabla()
{
    // The caller owns the list until tpl_graba_familia or tpl_libera_tablas empties it. Everything
    // inside comes from mem_calloc and cad_duplica, never from a literal, because those calls
    // release each piece.
    lista_tablas_t l;
    l.numero = 1;
    l.tabla = static_cast<tabla_medicion_t *>(mem_calloc(1, sizeof(tabla_medicion_t)));
    tabla_medicion_t &t = l.tabla[0];
    t.ancho = 0.15;
    t.altoCabecera = 0.012;
    t.altoFila = 0.003;
    t.altoSeparador = 0.001;
    // numPies is the length of both altoPie and pie, which run in parallel: piece i has its height
    // in one and its file in the other. Change the three together.
    t.numPies = 2;
    t.altoPie = static_cast<double *>(mem_calloc(2, sizeof(double)));
    t.altoPie[0] = 0.001;
    t.altoPie[1] = 0.004;
    t.altoCierre = 0.002;
    t.cabecera = cad_duplica("C:/usr/VELK/PLANOS/VELK3D/OBRA/CABD0101.FPL");
    t.separador = cad_duplica("SEPD0101.FPL");
    t.cierre = cad_duplica("PIED0101.FPL");
    t.pie = static_cast<char **>(mem_calloc(2, sizeof(char *)));
    t.pie[0] = cad_duplica("F00D0101.FPL");
    t.pie[1] = cad_duplica("FIND0101.FPL");
    return l;
}

// Writes a whole list through the public calls, in the order of the grammar, and compares the file
// byte by byte. Some lines are the caller's own: the functions do not write occurrences or numeric
// keys, so the test adds them with fputs between calls.
TEST_F(ListaDibujos, ListaCompletaComoLaLeeLaComposicion)
{
    cajetin("CAJA", 1800, 600);
    FILE *f = tpl_abre_lista_dibujos("VELK3D", "OBRA", 2);
    ASSERT_NE(f, nullptr);
    // Device 0: two families of one key and one of another, tables with the first.
    const int32_t claves[] = {0, -2, 0};
    // The matrix holds one line per family but the last, comparing it with those after it. Keys 0,
    // -2, 0 give "0,1" (family 0 differs from 1 and equals 2) and then "0" (1 differs from 2).
    ASSERT_TRUE(tpl_graba_famiarray(f, 3, claves, 0, "Impresora A3"));
    cajetin_plano_t vacio = {0, CAJ_VACIO, 0.18, 0.06, ""};
    lista_tablas_t tablas = una_tabla();
    // Starting at -1 proves that the call itself stores the 0 checked below.
    int32_t anteriores = -1;
    ASSERT_TRUE(tpl_graba_familia(f, 1, &vacio, &tablas, &anteriores));
    EXPECT_EQ(anteriores, 0);
    EXPECT_EQ(tablas.numero, 0);   // freed with the first family
    // The table count belongs to the device: it is 1 here and is back to 0 once the next
    // tpl_graba_famiarray starts device 1.
    EXPECT_EQ(tpl_num_tablas(), 1);
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 1, "Planta 1", CIERTO));
    fputs("1\r\n", f);   // occurrences, the caller's line
    const uint16_t pies[] = {0, 1};
    // Lengths go in as metres and come out as centimetres, so 0.02 is written 2.000000. The "1"
    // and "0" after that line are the head piece list, which no argument supplies; then come the
    // foot count 2, the indices 0 and 1, and the row file.
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 3, 2, 0.02, 2, pies, "FIL0101.FPL"));
    // Writes the corner count 4 and the corners from the origin: 0.5 x 0.25 m gives 50 and 25. The
    // fixed zeros here are the text "0.", unlike the "0.000000" of a contour's computed zeros.
    ASSERT_TRUE(tpl_graba_rectangulo(f, 0.5, 0.25));
    ASSERT_TRUE(tpl_graba_linea(f, "Planta 1", TPL_MAX_NOMBRE_PARTE));
    ASSERT_TRUE(tpl_graba_linea(f, "PL01.FPL", TPL_MAX_RUTA_PLANO));
    fputs("0\r\n", f);   // numeric key
    // Second family: the same, now emptied, list gives 0 tables.
    cajetin_plano_t fichero = {0, CAJ_FICHERO, 0, 0, "CAJA"};
    // An emptied list must leave the output alone, so a value the call would not produce by itself
    // is planted and expected to survive.
    anteriores = 7;
    ASSERT_TRUE(tpl_graba_familia(f, 1, &fichero, &tablas, &anteriores));
    EXPECT_EQ(anteriores, 7);
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 1, "Pilares", FALSO));
    fputs("1\r\n", f);
    // With no rows the call writes a single "0" and stops: no height, head, foot or row file
    // follows, so the null pointers are never needed.
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 0, 0, 0, 0, NULL, NULL));
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    c.numVertices = 3;
    // mem_calloc leaves vertex 0 at (0, 0), so only the other two are set. The array must be on
    // the heap because vplan_libera_contorno releases it.
    c.vertice = static_cast<vplan_punto_t *>(mem_calloc(3, sizeof(vplan_punto_t)));
    // Contour coordinates are in tenths of a millimetre: 2500 is written as 25.000000 cm.
    c.vertice[1] = {2500, 0};
    c.vertice[2] = {2500, -1250};
    // The extents have to be filled by hand since nothing computes them here, and the second
    // contour below is written from them alone.
    c.xmin = 0, c.xmax = 2500, c.ymin = -1250, c.ymax = 0;
    // The last argument picks the shape. FALSO writes the three vertices as they are; CIERTO
    // writes the four corners of the extents, starting at (xmin, ymin), which is 0, -12.5.
    ASSERT_TRUE(tpl_graba_contorno(f, &c, FALSO));
    ASSERT_TRUE(tpl_graba_contorno(f, &c, CIERTO));
    vplan_libera_contorno(&c);
    EXPECT_EQ(c.vertice, nullptr);
    // Third family: a grid of one cell (r = c = 0 gives 2 x 2 cells).
    ASSERT_TRUE(tpl_graba_familia(f, 1, NULL, NULL, NULL));
    const double filas[] = {0.01, 0.02}, columnas[] = {0.03, 0.04};
    // The two numbers after the name are the last row and column indices, not counts, so 0, 0 goes
    // with two heights and two widths.
    ASSERT_TRUE(tpl_graba_rejilla(f, "Cuadro de pilares", 0, 0, filas, columnas));
    // As a grid cell a drawing is shorter: only the part count and the name, without the class
    // line before or the order flag after. With 0 parts nothing else follows.
    ASSERT_TRUE(tpl_graba_dibujo(f, 1, 0, "P1", FALSO));
    // Device 1: one family, no matrix lines.
    ASSERT_TRUE(tpl_graba_famiarray(f, 1, NULL, 2, "DXF"));
    EXPECT_EQ(tpl_num_tablas(), 0);
    ASSERT_TRUE(tpl_graba_familia(f, 0, NULL, NULL, NULL));
    // Closing also flushes the stream; the comparison below reads the file and would see a partial
    // list without it.
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));

    // Every line ends in CR LF, whatever the platform. A family without a title block still writes
    // its line, with zero sizes and the name <VACIO>, so the number of lines per family stays
    // fixed for the reader.
    const std::string esperada =
        "VELK3D/OBRA\r\n2\r\n"
        "Impresora A3\r\n0\r\n3\r\n0,1\r\n0\r\n"
        "1, 18.000000, 6.000000, <VACIO>\r\n"
        "1\r\n"
        " 0.150, 1,  0.012,  0.003,  0.001, 2,  0.001,  0.004,  0.002\r\n"
        "C:/usr/VELK/PLANOS/VELK3D/OBRA/CABD0101.FPL\r\nSEPD0101.FPL\r\nPIED0101.FPL\r\n"
        "F00D0101.FPL\r\nFIND0101.FPL\r\n"
        "1\r\n1\r\nPlanta 1\r\n1\r\n"
        "1\r\n3, 2, 2.000000\r\n1\r\n0\r\n2\r\n0\r\n1\r\nFIL0101.FPL\r\n"
        "4\r\n0., 0.\r\n50.000000, 0.\r\n50.000000, 25.000000\r\n0., 25.000000\r\n"
        "Planta 1\r\nPL01.FPL\r\n0\r\n"
        "1, 18.000000, 6.000000, /usr/VELK/PLANOS/CAJET001/CAJA.FPL\r\n0\r\n"
        "1\r\n1\r\nPilares\r\n0\r\n"
        "1\r\n0\r\n"
        "3\r\n0.000000, 0.000000\r\n25.000000, 0.000000\r\n25.000000, -12.500000\r\n"
        "4\r\n0.000000, -12.500000\r\n25.000000, -12.500000\r\n25.000000, 0.000000\r\n0.000000, 0.000000\r\n"
        "1, 0., 0., <VACIO>\r\n0\r\n"
        "2\r\nCuadro de pilares\r\n0, 0\r\n1.000000, 2.000000\r\n3.000000, 4.000000\r\n"
        "0\r\nP1\r\n"
        "DXF\r\n2\r\n1\r\n"
        "0, 0., 0., <VACIO>\r\n0\r\n";
    EXPECT_EQ(lista(), esperada);
}

// The same kinds of entry written as a run writes them, in the grammar, and
// read back by the tests' own reader of the composition's rules: two
// devices, three families (one a grid of 2 x 2 cells), a rectangle contour
// and a plot file's outline, title blocks of every kind and a table list.
TEST_F(ListaDibujos, ListaLeidaConLasReglasDeLaComposicion)
{
    cajetin("CAJA", 1800, 600);
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
    // The folder must exist before the plot file is created, and the file must be closed before
    // vplan_inserta_plano reads it back further down.
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/PL02.FPL");   // a triangle of 0.25 x 0.125 m
    vplan_define_capa(s, 0, "CERO", 1, 16, 0, 0);
    vplan_pon_capa(s, 0);
    vplan_linea(s, 0, 0, 0.25, 0);
    vplan_linea(s, 0.25, 0, 0.25, 0.125);
    vplan_linea(s, 0.25, 0.125, 0, 0);
    vplan_cierra_salida(s);

    FILE *f = tpl_abre_lista_dibujos("VELK3D", "OBRA", 2);
    ASSERT_NE(f, nullptr);
    const int32_t claves[] = {0, -2, 0};
    ASSERT_TRUE(tpl_graba_famiarray(f, 3, claves, 0, "Impresora A3"));
    cajetin_plano_t vacio = {0, CAJ_VACIO, 0.18, 0.06, ""};
    lista_tablas_t tablas = una_tabla();
    int32_t anteriores = -1;
    ASSERT_TRUE(tpl_graba_familia(f, 1, &vacio, &tablas, &anteriores));
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 1, "Planta 1", CIERTO));
    fputs("1\r\n", f);
    const uint16_t pies[] = {0, 1};
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 3, 0, 0.02, 2, pies, "FIL0101.FPL"));
    ASSERT_TRUE(tpl_graba_rectangulo(f, 0.5, 0.25));
    ASSERT_TRUE(tpl_graba_linea(f, "Planta 1", TPL_MAX_NOMBRE_PARTE));
    ASSERT_TRUE(tpl_graba_linea(f, "PL01.FPL", TPL_MAX_RUTA_PLANO));
    fputs("0\r\n", f);
    // a title block of the folder; a drawing of two parts, the second outlined from its plot file
    cajetin_plano_t fichero = {0, CAJ_FICHERO, 0, 0, "CAJA"};
    ASSERT_TRUE(tpl_graba_familia(f, 1, &fichero, &tablas, &anteriores));
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, 2, "Pilares", FALSO));
    // First line of part one, its occurrences: 2. Part two has 1, checked later as veces.
    fputs("2\r\n", f);
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 0, 0, 0, 0, NULL, NULL));
    ASSERT_TRUE(tpl_graba_rectangulo(f, 0.1, 0.1));
    fputs("Leyenda\r\n", f);
    ASSERT_TRUE(tpl_graba_linea(f, "LEY.FPL", TPL_MAX_RUTA_PLANO));
    // Two parts meet in this call: "0" is the key that ends the first, "1" the occurrences that
    // begin the second.
    fputs("0\r\n1\r\n", f);
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 0, 0, 0, 0, NULL, NULL));
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    // The outline comes from the triangle drawn above: its 0.25 m side is 2500 in the contour and
    // 25 in the list.
    ASSERT_TRUE(vplan_inserta_plano("/usr/VELK/PLANOS/OBRA/PL02.FPL", -1, 1, NULL, NULL, &c, VPLAN_CONTORNO_POLIGONO,
                                    666, NULL));
    ASSERT_TRUE(tpl_graba_contorno(f, &c, FALSO));
    vplan_libera_contorno(&c);
    fputs("Pilares\r\n", f);
    ASSERT_TRUE(tpl_graba_linea(f, "C:/usr/VELK/PLANOS/OBRA/PL02.FPL", TPL_MAX_RUTA_PLANO));
    fputs("7\r\n", f);
    // no title block: a grid of 2 x 2 cells, the first holding one part
    ASSERT_TRUE(tpl_graba_familia(f, 1, NULL, NULL, NULL));
    const double filas[] = {0.01, 0.02}, columnas[] = {0.03, 0.04};
    ASSERT_TRUE(tpl_graba_rejilla(f, "Cuadro de pilares", 0, 0, filas, columnas));
    ASSERT_TRUE(tpl_graba_dibujo(f, 1, 1, "P1", FALSO));
    fputs("1\r\n", f);
    ASSERT_TRUE(tpl_graba_datos_dibujo(f, 0, 0, 0, 0, NULL, NULL));
    // In a cell the line "1" stands where a part elsewhere has its contour; the reader turns it
    // into ocupada and leaves con_contorno false.
    fputs("1\r\nP1\r\n", f);
    ASSERT_TRUE(tpl_graba_linea(f, "P1.FPL", TPL_MAX_RUTA_TABLA));
    fputs("3\r\n", f);
    // A grid of 2 x 2 must describe all four cells, so three empty ones follow the first. Each is
    // a 0 part count, an empty name and a closing "0" that reads as not occupied. With fewer, the
    // reader would take the next device's lines for cells.
    for (int k = 0; k < 3; k++) {
        ASSERT_TRUE(tpl_graba_dibujo(f, 1, 0, "", FALSO));
        fputs("0\r\n", f);
    }
    ASSERT_TRUE(tpl_graba_famiarray(f, 1, NULL, 2, "DXF"));
    ASSERT_TRUE(tpl_graba_familia(f, 0, NULL, NULL, NULL));
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));

    // The 3 is the number of devices the reader accepts: indices 0 to 2 pass, and 3 is refused in
    // the test below.
    const prueba_lista_dibujos_t l = prueba_lista_dibujos(lista(), 3);
    ASSERT_TRUE(l.ok) << l.error;
    EXPECT_EQ(l.nombre, "VELK3D/OBRA");
    ASSERT_EQ(l.perifericos.size(), 2u);
    const pld_periferico_t &d0 = l.perifericos[0];
    EXPECT_EQ(d0.nombre, "Impresora A3");
    EXPECT_EQ(d0.indice, 0);
    // Row i starts at family i + 1, so the first row has two entries and the second one.
    EXPECT_EQ(d0.matriz, (std::vector<std::vector<int>>{{0, 1}, {0}}));
    ASSERT_EQ(d0.familias.size(), 3u);
    // family 0: the empty title block in centimetres, the table, one rectangle
    const pld_familia_t &f0 = d0.familias[0];
    EXPECT_DOUBLE_EQ(f0.ancho, 18);
    EXPECT_DOUBLE_EQ(f0.alto, 6);
    EXPECT_EQ(f0.cajetin, "<VACIO>");
    ASSERT_EQ(f0.tablas.size(), 1u);
    const pld_tabla_t &t = f0.tablas[0];
    EXPECT_DOUBLE_EQ(t.ancho, 0.15);
    EXPECT_EQ(t.piezasCabecera, 1u);
    EXPECT_EQ(t.altoPie, (std::vector<double>{0.001, 0.004}));
    EXPECT_DOUBLE_EQ(t.altoCierre, 0.002);
    EXPECT_EQ(t.cabecera, "C:/usr/VELK/PLANOS/VELK3D/OBRA/CABD0101.FPL");
    EXPECT_EQ(t.pie, (std::vector<std::string>{"F00D0101.FPL", "FIND0101.FPL"}));
    ASSERT_EQ(f0.dibujos.size(), 1u);
    const pld_dibujo_t &p1 = f0.dibujos[0];
    EXPECT_EQ(p1.tipo, 1);
    EXPECT_EQ(p1.nombre, "Planta 1");
    EXPECT_TRUE(p1.orden_fijo);
    ASSERT_EQ(p1.partes.size(), 1u);
    EXPECT_EQ(p1.partes[0].filas, 3);
    EXPECT_DOUBLE_EQ(p1.partes[0].altura, 2);
    EXPECT_EQ(p1.partes[0].cabeza, std::vector<unsigned>{0});
    EXPECT_EQ(p1.partes[0].pies, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(p1.partes[0].bloque, "FIL0101.FPL");
    EXPECT_EQ(p1.partes[0].contorno, (std::vector<std::pair<double, double>>{{0, 0}, {50, 0}, {50, 25}, {0, 25}}));
    EXPECT_EQ(p1.partes[0].fichero, "PL01.FPL");
    // family 1: the folder's title block, no tables (gone with the first family), two parts
    const pld_familia_t &f1 = d0.familias[1];
    EXPECT_EQ(f1.cajetin, "/usr/VELK/PLANOS/CAJET001/CAJA.FPL");
    EXPECT_DOUBLE_EQ(f1.ancho, 18);
    EXPECT_TRUE(f1.tablas.empty());
    ASSERT_EQ(f1.dibujos.size(), 1u);
    ASSERT_EQ(f1.dibujos[0].partes.size(), 2u);
    EXPECT_FALSE(f1.dibujos[0].orden_fijo);
    const pld_parte_t &pp = f1.dibujos[0].partes[1];
    EXPECT_EQ(pp.veces, 1u);
    EXPECT_EQ(pp.filas, 0);
    // Only the number of corners and their values are checked, so the outline may start at any
    // corner and run either way.
    EXPECT_EQ(pp.contorno.size(), 3u);   // the triangle's corners, in centimetres
    for (auto [x, y] : pp.contorno) {
        EXPECT_TRUE(x == 0 || x == 25) << x;
        EXPECT_TRUE(y == 0 || y == 12.5) << y;
    }
    EXPECT_EQ(pp.nombre, "Pilares");
    EXPECT_EQ(pp.fichero, "C:/usr/VELK/PLANOS/OBRA/PL02.FPL");
    EXPECT_EQ(pp.clave, 7u);
    // family 2: the grid
    const pld_familia_t &f2 = d0.familias[2];
    EXPECT_EQ(f2.cajetin, "<VACIO>");
    ASSERT_EQ(f2.dibujos.size(), 1u);
    const pld_dibujo_t &g = f2.dibujos[0];
    EXPECT_EQ(g.tipo, 2);
    EXPECT_EQ(g.nombre, "Cuadro de pilares");
    EXPECT_EQ(g.filas, (std::vector<double>{1, 2}));
    EXPECT_EQ(g.columnas, (std::vector<double>{3, 4}));
    ASSERT_EQ(g.celdas.size(), 4u);
    ASSERT_EQ(g.celdas[0].partes.size(), 1u);
    EXPECT_FALSE(g.celdas[0].partes[0].con_contorno);
    EXPECT_TRUE(g.celdas[0].partes[0].ocupada);
    EXPECT_EQ(g.celdas[0].partes[0].clave, 3u);
    EXPECT_TRUE(g.celdas[3].partes.empty());
    EXPECT_FALSE(g.celdas[3].ocupada);
    // device 1
    EXPECT_EQ(l.perifericos[1].nombre, "DXF");
    EXPECT_EQ(l.perifericos[1].indice, 2);
    EXPECT_TRUE(l.perifericos[1].matriz.empty());
    ASSERT_EQ(l.perifericos[1].familias.size(), 1u);
    EXPECT_TRUE(l.perifericos[1].familias[0].dibujos.empty());
}

// The tests' reader refuses what the composition would, naming the line.
TEST(LectorListaDibujos, RechazaLoQueLaComposicionNoLeeria)
{
    const std::string cab = "R\n1\nP\n0\n1\n";
    // A complete part in ten lines: occurrences, no rows, four corners with their count, name,
    // file and key.
    const std::string parte = "1\n0\n4\n0, 0\n1, 0\n1, 1\n0, 1\nA\nA.FPL\n0\n";
    const struct {
        const char *que;
        std::string texto;
        int linea;
    } casos[] = {
        {"nombre de 126", std::string(126, 'R') + "\n0\n", 1},
        {"sin nombre", "\n0\n", 1},
        {"periferico fuera de la lista", "R\n1\nP\n3\n0\n", 4},
        {"clase 3", cab + "1, 0., 0., <VACIO>\n0\n3\n1\nD\n0\n", 8},
        {"dibujo sin partes", cab + "1, 0., 0., <VACIO>\n0\n1\n0\nD\n0\n", 9},
        {"dibujo de 79", cab + "1, 0., 0., <VACIO>\n0\n1\n1\n" + std::string(79, 'D') + "\n0\n" + parte, 10},
        {"partes de mas", cab + "1, 0., 0., <VACIO>\n0\n1\n9\nD\n0\n" + parte, 9},
        {"clave de celda 256", cab + "1, 0., 0., <VACIO>\n0\n2\nG\n0, 0\n1, 1\n1, 1\n1\nC\n1\n0\n1\nC\nC.FPL\n256\n" +
                                   "0\n\n0\n0\n\n0\n0\n\n0\n",
         20},
        {"truncado tras una parte", cab + "1, 0., 0., <VACIO>\n0\n1\n1\nD\n0\n1\n0\n4\n0, 0\n", 9},
        {"contorno truncado", cab + "1, 0., 0., <VACIO>\n0\n1\n1\nD\n0\n1\n0\n4\n0, 0\nA\nA.FPL\n0\n", 14},
        {"texto de mas", "R\n0\nP\n", 3},
    };
    for (const auto &c : casos) {
        const prueba_lista_dibujos_t l = prueba_lista_dibujos(c.texto, 3);
        EXPECT_FALSE(l.ok) << c.que;
        EXPECT_EQ(l.linea, c.linea) << c.que << ": " << l.error;
    }
    // The same head and part, unaltered, must be accepted; this shows that the cases above fail
    // for the item each one changes.
    EXPECT_TRUE(prueba_lista_dibujos(cab + "1, 0., 0., <VACIO>\n0\n1\n1\nD\n0\n" + parte, 3).ok);
}

TEST_F(ListaDibujos, MatrizDeAgrupacion)
{
    // For m families there are m - 1 lines, each one entry shorter than the last: four equal keys
    // give 1,1,1 then 1,1 then 1, and a single family gives none. Without keys every pair is
    // written 0, as different.
    struct {
        int32_t m;
        std::vector<int32_t> claves;
        bool sin_claves;
        std::string lineas;
    } casos[] = {
        {1, {5}, false, ""},
        {3, {0, -2, 0}, false, "0,1\r\n0\r\n"},
        {3, {}, true, "0,0\r\n0\r\n"},
        {4, {7, 7, 7, 7}, false, "1,1,1\r\n1,1\r\n1\r\n"},
    };
    for (auto &c : casos) {
        // The final FALSO leaves out the heading, so "x" and 1 do not reach the file and the
        // expected text starts at the device name.
        FILE *f = tpl_abre_lista_en("/usr/VELK/TEMPORAL/m.lst", NULL, "x", 1, FALSO);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(tpl_graba_famiarray(f, c.m, c.sin_claves ? NULL : c.claves.data(), 1, "P"));
        ASSERT_TRUE(tpl_cierra_lista_dibujos(f));
        EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/m.lst")), "P\r\n1\r\n" + std::to_string(c.m) + "\r\n" + c.lineas)
            << c.m;
    }
}

TEST_F(ListaDibujos, NombresFueraDeLimiteSeRechazan)
{
    // Without the first name the heading is just OBRA, with no slash.
    FILE *f = tpl_abre_lista_dibujos(NULL, "OBRA", 1);
    ASSERT_NE(f, nullptr);
    const std::string antes = "OBRA\r\n1\r\n";
    struct {
        const char *que;
        std::function<BOOL(const std::string &)> graba;
        // The longest length accepted; the loop tries one character more, so the drawing name is
        // refused at 79 and taken at 78 further down.
        size_t limite;
    } casos[] = {
        {"dibujo", [&](const std::string &s) { return tpl_graba_dibujo(f, 0, 1, s.c_str(), CIERTO); }, 78},
        {"celda", [&](const std::string &s) { return tpl_graba_dibujo(f, 1, 1, s.c_str(), CIERTO); }, 78},
        {"periferico", [&](const std::string &s) { return tpl_graba_famiarray(f, 1, NULL, 0, s.c_str()); }, 98},
        {"parte", [&](const std::string &s) { return tpl_graba_linea(f, s.c_str(), TPL_MAX_NOMBRE_PARTE); }, 254},
        {"plano", [&](const std::string &s) { return tpl_graba_linea(f, s.c_str(), TPL_MAX_RUTA_PLANO); }, 255},
        {"filas", [&](const std::string &s) { return tpl_graba_datos_dibujo(f, 1, 0, 0.01, 0, NULL, s.c_str()); },
         149},
    };
    for (auto &c : casos) {
        // Starts as CIERTO so that the refusal can only come from the call.
        BOOL r = CIERTO;
        auto cajas = prueba_informes([&] { r = c.graba(std::string(c.limite + 1, 'N')); });
        EXPECT_FALSE(r) << c.que;
        EXPECT_EQ(cajas.size(), 1u) << c.que;
    }
    // The list is still open, so without the flush an entry wrongly written could sit in the
    // buffer and the comparison would miss it.
    fflush(f);
    EXPECT_EQ(lista(), antes);   // nothing of the refused entries
    EXPECT_TRUE(tpl_graba_dibujo(f, 0, 1, std::string(78, 'N').c_str(), CIERTO));
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));
    // A run name over 125 characters makes no list.
    FILE *g = NULL;
    // The limit applies to the joined name: "VELK3D/" is 7 characters and 119 more make 126.
    auto cajas = prueba_informes([&] { g = tpl_abre_lista_dibujos("VELK3D", std::string(119, 'O').c_str(), 1); });
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(cajas.size(), 1u);
    // A table list with a foot piece without its file is refused whole.
    lista_tablas_t t = una_tabla();
    // The foot count stays at 2 while the second file is gone. The pointer is set to null after
    // the release so that freeing the list at the end does not release it twice.
    cad_libera(t.tabla[0].pie[1]);
    t.tabla[0].pie[1] = NULL;
    f = tpl_abre_lista_en("/usr/VELK/TEMPORAL/t.lst", NULL, NULL, 0, FALSO);
    BOOL r = CIERTO;
    cajas = prueba_informes([&] { r = tpl_graba_tablas(f, &t, NULL); });
    EXPECT_FALSE(r);
    EXPECT_THAT(cajas.at(0), Informe("lista->tabla[i].pie != NULL"));
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));
    // The bad piece is the last one of the table, yet the file is empty: the whole list is checked
    // before its first line is written.
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/t.lst")), "");
    prueba_informes([&] { tpl_libera_tablas(&t); });
}

TEST_F(ListaDibujos, EscrituraFallidaSeInformaAlCerrar)
{
    // A full disk: every write of the stream fails when it reaches the file.
    FILE *f = fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    // Without a buffer each write reaches the device at once, so the failure already shows in the
    // return of tpl_graba_famiarray. setvbuf has to come before any other operation on the stream.
    setvbuf(f, NULL, _IONBF, 0);
    EXPECT_FALSE(tpl_graba_famiarray(f, 2, NULL, 0, "Impresora"));
    BOOL r = CIERTO;
    // The stream keeps its error state, so the close still fails and reports although the failed
    // write came earlier.
    auto cajas = prueba_informes([&] { r = tpl_cierra_lista_dibujos(f); });
    EXPECT_FALSE(r);
    EXPECT_EQ(cajas.size(), 1u);
    // Buffered, the failure shows only at the close.
    f = fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    // The few bytes of a rectangle fit in the stream's buffer, so the call succeeds and the device
    // refuses them only when the close flushes. A caller must therefore check the result of the
    // close, not just that of each write.
    EXPECT_TRUE(tpl_graba_rectangulo(f, 1, 1));
    cajas = prueba_informes([&] { r = tpl_cierra_lista_dibujos(f); });
    EXPECT_FALSE(r);
    EXPECT_EQ(cajas.size(), 1u);
}

}  // namespace
