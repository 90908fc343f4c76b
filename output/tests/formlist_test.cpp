// The page formatter: word wrap, sections, pages with their header and
// footer, blocks, page breaks, tables placed over pages, compression.
#include "formlist.h"

#include <gtest/gtest.h>

#include "prueba_listado.h"

namespace {

// Feeds listings written out as literal lines to the formatter and compares the rows that come
// back, one string a row. A listing may open with a compression line; after it come plain lines
// and sections, which ESC_C and ESC_F open and close by letter. The formatter is given the rows of
// a page and the width, and pages come back joined end to end, filled up with empty rows. The
// small helpers build numbered lines and padding for both input and expected output, and cases
// that should warn also capture the reports.
class Paginas : public PruebaListado {};

// n lines "l1".."ln".
V numeradas(int n, int desde = 1)
{
    // desde moves the numbering on: numeradas(42, 59) gives l59 to l100, the rest of a hundred
    // lines after a first page of 58.
    V r;
    for (int i = desde; i < desde + n; i++) r.push_back("l" + std::to_string(i));
    return r;
}

V con(V a, const V &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

V blancos(int n) { return V((size_t)n, ""); }

TEST_F(Paginas, TextoPlanoYCorteDePalabras)
{
    const struct {
        std::string texto;
        int ancho;
        V esperado;
    } casos[] = {
        {"  ab  cd  ", 10, {"  ab  cd  "}},                   // exactly the width: unchanged
        {"  ab  cd   ", 10, {"  ab  cd"}},                    // one more: wrapped, trailing blanks lost
        {"uno dos tres cuatro", 8, {"uno dos", "tres", "cuatro"}},
        {std::string(30, 'x'), 20, {std::string(20, 'x'), std::string(10, 'x')}},   // the word goes on
        {"a " + std::string(45, 'y') + " b", 20,
         {"a", std::string(20, 'y'), std::string(20, 'y'), std::string(5, 'y') + " b"}},
    };
    // In the third case "uno dos" takes 7 of 8 columns and "tres" no longer fits. In the last, the
    // 45 letters do not fit beside "a", so they start a row and are cut into 20, 20 and 5, and "b"
    // joins the remainder.
    for (const auto &c : casos)
        EXPECT_EQ(formatea({"NO COMPRIMIDO", c.texto}, FORMLIST_SIN_PAGINAS, c.ancho), c.esperado) << c.texto;
    // An empty line before other text keeps its row; only those at the end of a listing are
    // dropped.
    EXPECT_EQ(formatea({"NO COMPRIMIDO", "", "x"}, FORMLIST_SIN_PAGINAS, 10), (V{"", "x"}));
}

TEST_F(Paginas, JustificacionDelParrafo)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    // The three calls append to the same array. Six characters in 10 columns get (10 - 6) / 2 = 2
    // blanks when centred (1) and 4 when set right (2).
    flist_parte_parrafo("abc de", a, 10, 1);
    flist_parte_parrafo("abc de", a, 10, 2);
    flist_parte_parrafo("abcdefghijkl", a, 5, 0);
    EXPECT_EQ(de_array(a), (V{"  abc de", "    abc de", "abcde", "fghij", "kl"}));
    arr_Destruir(a);
}

TEST_F(Paginas, TextosIzquierdaYDerecha)
{
    const V dos = {"NO COMPRIMIDO", ESC_C('2'), "I\t", "0123456789", "D\t", "abcdefghij", ESC_F('2')};
    EXPECT_EQ(formatea(dos, FORMLIST_SIN_PAGINAS, 20), (V{"0123456789", "          abcdefghij"}));
    // The halves share a row only if a blank remains between them: 10 + 1 + 10 = 21 fits here,
    // while at 20 the right one drops to its own row.
    EXPECT_EQ(formatea(dos, FORMLIST_SIN_PAGINAS, 21), (V{"0123456789 abcdefghij"}));
}

TEST_F(Paginas, SeccionesDeTexto)
{
    const V entrada = {"NO COMPRIMIDO",
                       ESC_C('J'), "C\t", "centro", "D\t", "dcha", ESC_F('J'),
                       ESC_C('L'), "ab", "cd", ESC_F('L'),
                       ESC_C('_'), ESC_C('J'), "I\t", " sub ", ESC_F('J'), ESC_F('_'),
                       ESC_C('I'), "uno", "dos tres cuatro", ESC_F('I'),
                       ESC_C('R'), "FALSO", "caja", "larga", ESC_F('R'),
                       ESC_C('R'), "CIERTO", "x", ESC_F('R')};
    // At width 14, "centro" gets 4 blanks and "dcha" 10. L joins its lines before centring them,
    // and the underline covers the text without its indent. List items lose 6 columns to indent
    // and dash, so "dos tres" just fits in 8. A box with FALSO shrinks to its longest line, 5 + 2
    // edges; with CIERTO it fills all 14.
    EXPECT_EQ(formatea(entrada, FORMLIST_SIN_PAGINAS, 14),
              (V{"    centro", "          dcha",
                 "     abcd",
                 " sub", " ---",
                 "    - uno", "    - dos tres", "      cuatro",
                 "r-----7", "|caja |", "|larga|", "L-----J",
                 "r------------7", "|x           |", "L------------J"}));
}

TEST_F(Paginas, CajaDemasiadoAnchaSeAvisaYNoSeDibuja)
{
    V r;
    auto textos = prueba_informes([&] {
        r = formatea({"NO COMPRIMIDO", ESC_C('R'), "FALSO", "0123456789", ESC_F('R'), "sigue"}, FORMLIST_SIN_PAGINAS, 11);
    });
    // Ten characters and two edges need 12 columns of 11. The whole box is left out, and the text
    // after it still prints.
    EXPECT_EQ(r, (V{"sigue"}));
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("msg228"), std::string::npos);
}

TEST_F(Paginas, PieVacioDaReglaYNumeroDePagina)
{
    // The footer takes 2 of the 60 rows even when empty, so 100 lines split into 58 and 42, and 16
    // blank rows keep the second footer at the foot of its page.
    const V salida = formatea(con({"NO COMPRIMIDO", ESC_C('P'), ESC_F('P')}, numeradas(100)), 60, 30);
    const std::string regla(30, '-');
    const V esperado = con(con(con(numeradas(58), {regla, "                     msg1747 1"}),
                               con(numeradas(42, 59), blancos(16))),
                           {regla, "                     msg1747 2"});
    EXPECT_EQ(salida, esperado);
}

TEST_F(Paginas, CabeceraSoloEnLaPrimeraPagina)
{
    const V cab = {ESC_C('C'), "CIERTO", "Titulo", ESC_F('C')};
    const V salida = formatea(con(con({"NO COMPRIMIDO"}, cab), numeradas(8)), 5, 6);
    // The header costs 3 rows: title, rule and a row of one blank, not to be confused with the
    // empty padding rows. With CIERTO later pages have all 5 rows for text, so l3 to l7 fill the
    // second.
    EXPECT_EQ(salida, con(con({"Titulo", "------", " "}, numeradas(2)), con(numeradas(5, 3), con(numeradas(1, 8), blancos(4)))));
    const V cada = {ESC_C('C'), "FALSO", "T", ESC_F('C')};
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, cada), numeradas(3)), 5, 3),
              (V{"T", "---", " ", "l1", "l2", "T", "---", " ", "l3", ""}));
}

TEST_F(Paginas, BloqueDeFilasMinimas)
{
    // The number after the opening mark is how many rows must be free for the block to start on
    // the current page.
    const V bloque = {ESC_C('B'), "5\t", "b1", "b2", "b3", "b4", "b5", ESC_F('B')};
    // 6 lines used of 10: 4 free, the block starts on the next page.
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, numeradas(6)), bloque), 10, 10),
              con(con(numeradas(6), blancos(4)), con({"b1", "b2", "b3", "b4", "b5"}, blancos(5))));
    // 5 used: 5 free, it starts here.
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, numeradas(5)), bloque), 10, 10),
              con(numeradas(5), {"b1", "b2", "b3", "b4", "b5"}));
}

TEST_F(Paginas, BloqueCompleto)
{
    // A count of 0 asks for room for the whole block: 3 lines do not fit in the 2 rows left.
    const V bloque = {ESC_C('B'), "0\t", "b1", "b2", "b3", ESC_F('B')};
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, numeradas(2)), bloque), 4, 10),
              con(con(numeradas(2), blancos(2)), con({"b1", "b2", "b3"}, blancos(1))));
    // Longer than a page: warned, then it flows.
    V r;
    auto textos = prueba_informes([&] {
        r = formatea({"NO COMPRIMIDO", "x", ESC_C('B'), "0\t", "b1", "b2", "b3", "b4", "b5", ESC_F('B'), "y"}, 3, 10);
    });
    EXPECT_EQ(r, (V{"x", "", "", "b1", "b2", "b3", "b4", "b5", "y"}));
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("msg227"), std::string::npos);
}

TEST_F(Paginas, SaltosDePagina)
{
    const V pie = {ESC_C('P'), ESC_F('P')};
    const V salida = formatea(con(con({"NO COMPRIMIDO"}, pie), {"a", ESC_C('S'), ESC_C('S'), "b", ESC_C('S')}), 4, 9);
    // A break on a page still empty gives a page of its own, so the two in a row produce page 2,
    // and the final one produces page 4, both with their footer.
    EXPECT_EQ(salida, (V{"a", "", "---------", "msg1747 1",
                         "", "", "---------", "msg1747 2",
                         "b", "", "---------", "msg1747 3",
                         "", "", "---------", "msg1747 4"}));
}

TEST_F(Paginas, LineasVaciasFinalesNoCuentan)
{
    EXPECT_EQ(formatea({"NO COMPRIMIDO", "a", "", "", ""}, FORMLIST_SIN_PAGINAS, 10), (V{"a"}));
    // Without the compression line the first line is content.
    EXPECT_EQ(formatea({"a", "b"}, FORMLIST_SIN_PAGINAS, 10), (V{"a", "b"}));
}

// A table of one column and n rows of one line, no rules.
V tabla_filas(int n)
{
    V t = {ESC_C('T'), "I\t", "0\t", std::to_string(n) + "\t", "0\t", "0\t", "1\t", "0\t"};
    for (int i = 0; i < n; i++) {
        // A cell record holds its justification, row, column, line within the cell and text.
        V c = {"T", "I", std::to_string(i), "0", "0", "t" + std::to_string(i)};   // lines " ti "
        t.insert(t.end(), c.begin(), c.end());
    }
    t.push_back(ESC_F('T'));
    return t;
}

TEST_F(Paginas, ComienzoMinimoDeUnaTabla)
{
    // 4 rows: all 4 must be free to start.
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, numeradas(7)), tabla_filas(4)), 10, 10),
              con(con(numeradas(7), blancos(3)), con({" t0 ", " t1 ", " t2 ", " t3 "}, blancos(6))));
    // 5 rows: 3 free suffice; the rest goes on the next page.
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, numeradas(7)), tabla_filas(5)), 10, 10),
              con(con(numeradas(7), {" t0 ", " t1 ", " t2 "}), con({" t3 ", " t4 "}, blancos(8))));
    // Two free rows are under the minimum of 3, so the table moves as a whole.
    EXPECT_EQ(formatea(con(con({"NO COMPRIMIDO"}, numeradas(8)), tabla_filas(5)), 10, 10),
              con(con(numeradas(8), blancos(2)), con({" t0 ", " t1 ", " t2 ", " t3 ", " t4 "}, blancos(5))));
}

TEST_F(Paginas, FilaMasAltaQueLaPaginaSeReparte)
{
    // Three short rows, one of 7 lines, one short; a header row; pages of 4.
    V t = {ESC_C('T'), "I\t", "1\t", "5\t", "0\t", "0\t", "1\t", "0\t", "T", "I", "0", "0", "0", "cab"};
    // Rows are numbered with the header as row 0, so the body runs from 1 to 5.
    auto celda = [&](int fila, int linea, const std::string &texto) {
        V c = {"T", "I", std::to_string(fila), "0", std::to_string(linea), texto};
        t.insert(t.end(), c.begin(), c.end());
    };
    for (int f = 1; f <= 3; f++) celda(f, 0, "a" + std::to_string(f));
    for (int l = 0; l < 7; l++) celda(4, l, "f" + std::to_string(l));
    celda(5, 0, "a5");
    t.push_back(ESC_F('T'));
    // The repeated header leaves 3 rows a page. The tall row is split 3 + 3 + 1, and a5 follows on
    // the page where it ends.
    EXPECT_EQ(formatea(con({"NO COMPRIMIDO"}, t), 4, 10),
              (V{" cab ", " a1  ", " a2  ", " a3  ",
                 " cab ", " f0  ", " f1  ", " f2  ",
                 " cab ", " f3  ", " f4  ", " f5  ",
                 " cab ", " f6  ", " a5  ", ""}));
}

TEST_F(Paginas, Compresion)
{
    const V tabla = {ESC_C('T'), "I\t", "0\t", "1\t", "0\t", "0\t", "2\t", "0\t",
                     "T", "I", "0", "0", "0", "abcd", "T", "I", "0", "1", "0", "efgh", ESC_F('T')};
    // Natural width: 1 + 5 + 5 = 11.
    const struct {
        V lineas;
        int columnas;
        int esperado;
    } casos[] = {
        {{"NO COMPRIMIDO", std::string(200, 'x')}, 80, 0},
        {{"COMPRIMIDO", "x"}, 80, 1},
        {{"otra cosa"}, 80, 0},
        {{"COMPRIMIDO SEGUN ANCHO", std::string(200, 'x')}, 80, 0},   // plain lines are wrapped anyway
        {{"COMPRIMIDO SEGUN ANCHO", ESC_C('M'), std::string(81, 'x'), ESC_F('M')}, 80, 1},
        {{"COMPRIMIDO SEGUN ANCHO", ESC_C('M'), std::string(80, 'x'), ESC_F('M')}, 80, 0},
        {con({"COMPRIMIDO SEGUN ANCHO"}, tabla), 11, 0},
        {con({"COMPRIMIDO SEGUN ANCHO"}, tabla), 10, 1},
        {{"COMPRIMIDO SEGUN ANCHO", ESC_C('J'), "I\t", std::string(100, 'x'), ESC_F('J')}, 80, 0},
    };
    // Only content that cannot be wrapped counts towards the width: the M section at 81 against
    // 80, or the table at 11 against 10. Equal widths need no compression, and an unknown first
    // line asks for none.
    for (const auto &c : casos) {
        array_t *a = a_array(c.lineas);
        EXPECT_EQ(flist_requiere_compresion(a, c.columnas), c.esperado) << legible(c.lineas[0]) << " " << c.columnas;
        EXPECT_EQ(flist_comprimido(a, c.columnas), c.esperado);
        arr_Destruir(a);
    }
}

TEST_F(Paginas, DivisionEnLineas)
{
    array_t *a = a_array({"uno\ndos", "tres", "cuatro\n"});
    array_t *n = nullptr;
    flist_divide_lineas(a, &n);
    // The newline that ends "cuatro" opens one more, empty line, which makes five.
    EXPECT_EQ(de_array(n), (V{"uno", "dos", "tres", "cuatro", ""}));
    arr_Destruir(n);
    n = nullptr;
    flist_separa_lineas(a, &n);
    EXPECT_EQ(arr_GetNumElementos(n), 5u);
    arr_Destruir(n);
    arr_Destruir(a);
}

TEST_F(Paginas, EntradaMalFormadaSeInformaYSigue)
{
    V r;
    auto textos = prueba_informes([&] {
        // The literal is split after \x1b because C is a hexadecimal digit and would otherwise be
        // read as part of the escape. As this opening is refused, the later end of J has nothing
        // to close.
        r = formatea({"NO COMPRIMIDO", "\x1b" "CJX", ESC_C('2'), "I\t", "solo", ESC_F('2'), ESC_F('J'), "fin"},
                     FORMLIST_SIN_PAGINAS, 20);
    });
    EXPECT_EQ(r, (V{"fin"}));
    EXPECT_EQ(textos.size(), 3u);   // the long escape line, the half 2 section, the stray end
}

}   // namespace
