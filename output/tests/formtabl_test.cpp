// The table formatter: cell widths and point alignment, rules and corners,
// partitions over the paper width, groupings and their titles, the title of
// the table, malformed records.
#include "formtabl.h"

#include <gtest/gtest.h>

#include "prueba_listado.h"

namespace {

// Builds tables through the listing writer, or from raw records where they must be malformed, and
// compares the formatted result character by character. A table is opened, given its cells, rules
// and groupings, and closed before it can be laid out; cells are addressed by row, column and
// line, with header rows and columns counted first. A column is as wide as its widest cell, with
// one position between columns and at both ends that holds a blank or a vertical rule. Most
// expected widths follow from that sum.
class Tablas : public PruebaListado {};

TEST_F(Tablas, AlineacionAlPuntoYJustificacion)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "abcdefg");    // width 7
        vlist_celda_numero(l, VELKLIST_PUNTO, 1, 0, 0, 12.5, 1);
        vlist_celda_numero(l, VELKLIST_PUNTO, 1, 0, 1, 3.25, 2);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, "12345");      // width 5
        vlist_celda_numero(l, VELKLIST_PUNTO, 1, 1, 0, 100, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 2, 0, "123456789012");   // width 12
        vlist_celda_texto(l, VELKLIST_CENTRO, 1, 2, 0, "123456789");
        vlist_celda_texto(l, VELKLIST_DERECHA, 1, 2, 1, "ab");
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 80);
    // The two numbers aligned on the point form a block 5 wide, two digits before it and two
    // after, and the block is centred in the 7 columns: one blank, then 12.5, with 3.25 one
    // further right. In the last row the 7 blanks are the empty second column, 5, and its two
    // separators.
    EXPECT_EQ(r, (V{" abcdefg 12345 123456789012 ",
                    "  12.5    100   123456789   ",
                    "   3.25 " + std::string(7, ' ') + std::string(10, ' ') + "ab "}));
}

TEST_F(Tablas, EsquinasDeFilasYColumnasMarcadas)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "a");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, "b");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, "c");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 1, 0, "dd");
        vlist_marca_fila_y_columna(l, 0);
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 80);
    // The letters and brackets stand for corners and joints: r, 7, L and J at the corners, T and ^
    // where a column rule meets the top or bottom, [ and ] where a row rule meets a side.
    EXPECT_EQ(r, (V{"r-T--7", "|a|b |", "[-+--]", "|c|dd|", "L-^--J"}));
}

TEST_F(Tablas, CabeceraConReglaYMarcoSinAbrirLaPrimeraColumna)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, "N");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, "x");
        vlist_celda_numero(l, VELKLIST_DERECHA, 1, 1, 0, 7, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 2, 0, 0, "y");
        vlist_celda_numero(l, VELKLIST_DERECHA, 2, 1, 0, 8, 0);
        // Starting at 1 leaves the corner cell, which has no text, outside the frame; the lines of
        // column 0 begin at the rule under the header.
        vlist_marca_fila_y_columna(l, 1);
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 9);
    // Centred on 9: margin (9 - 5) / 2 = 2.  Top edge open over column 0,
    // left edge open beside row 0.
    EXPECT_EQ(r, (V{"    r-7", "    |N|", "  r-+-]", "  |x|7|", "  [-+-]", "  |y|8|", "  L-^-J"}));
}

// One header column of width 5 and body columns of widths 10, 10, 10.
void tres_columnas(listado_t *l)
{
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "cabez");
    for (uint16_t c = 1; c <= 3; c++) vlist_celda_printf(l, VELKLIST_IZQUIERDA, 0, c, 0, "columna__%u", c);
    vlist_termina_tabla(l);
}

TEST_F(Tablas, ParticionesSobreElAnchoDelPapel)
{
    V r = paginas(tres_columnas, FORMLIST_SIN_PAGINAS, 30);
    // The header column takes 1 + 5 + 1 = 7 and is repeated in each partition. Two body columns of
    // 10 + 1 make 29, which fits in 30; a third would make 40.
    EXPECT_EQ(r, (V{" cabez columna__1 columna__2 ", " cabez columna__3 "}));
    EXPECT_EQ(r[0].size(), 29u);
    EXPECT_EQ(r[1].size(), 18u);
}

TEST_F(Tablas, EnPantallaUnaColumnaAnchaEnsanchaElPapel)
{
    int32_t ancho = 0;
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 1, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "cabez");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, std::string(50, 'w').c_str());
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 40, FORMLIST_PANTALLA, &ancho);
    // The header column with its separators is 7, and the wide one 50 + 1. The width handed back
    // is the 58 really used, not the 40 asked for.
    EXPECT_EQ(ancho, 7 + 51);
    EXPECT_EQ(r, (V{" cabez " + std::string(50, 'w') + " "}));
}

TEST_F(Tablas, ColumnaDemasiadoAnchaEnLaImpresoraSeAvisaYSeOmite)
{
    V r;
    auto textos = prueba_informes([&] {
        r = paginas([](listado_t *l) {
            vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, std::string(50, 'w').c_str());
            vlist_termina_tabla(l);
            vlist_escribe_linea(l, "despues");
        }, FORMLIST_SIN_PAGINAS, 40);
    });
    // The column needs 1 + 50 + 1 = 52 positions of 40. It was the only one, so nothing of the
    // table is printed, and the listing goes on.
    EXPECT_EQ(r, (V{"despues"}));
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("msg2041"), std::string::npos);
}

TEST_F(Tablas, ColumnaSinContenidoEnElCuerpoNoSeImprime)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "A");
        // This column has header text alone, with no cell in row 1, so its header goes too and A
        // and C become neighbours.
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, "vacia");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 2, 0, "C");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, "a");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 2, 0, "c");
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 80);
    EXPECT_EQ(r, (V{" A C ", " a c "}));
}

TEST_F(Tablas, ElTituloVaConLaPrimeraParticionEntregada)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 1, 0);
        vlist_tabla_linea_printf(l, "Primer titulo");
        vlist_tabla_linea_printf(l, "Titulo %d", 2);   // replaces the first
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, "cabez");
        // Columns 1 and 2: header texts only, kept together by a grouping.
        vlist_agrupacion_sin_titulo(l, 1, 2, nullptr);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, "xxxxxxxxxx");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 2, 0, "yyyyyyyyyy");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 3, 0, "zzzzzzzzzz");
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 30);
    // Columns 1 and 2 with the header column fill 7 + 22 = 29, so column 3 falls to a second
    // partition. The first has no body content and is not delivered, and the title must move on to
    // the second instead of being lost with it. The row of 18 blanks is the header row, empty for
    // these columns.
    EXPECT_EQ(r, (V{"Titulo 2", "                  ", " cabez zzzzzzzzzz "}));
}

TEST_F(Tablas, AgrupacionPartibleSeParteYRepiteSuTitulo)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 1, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, "0123456789");   // fixed width 12
        vlist_agrupacion_partible(l, "TITULOX", VELKLIST_CENTRO, 0, 1, 6);
        for (uint16_t c = 1; c <= 6; c++) vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, c, 0, "aaaa");
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 30);
    // 12 + 30 > 30: split after the third column (12 + 15 <= 30; 12 + 20 is not).
    const std::string titulo = std::string(12 + 3, ' ') + "TITULOX" + std::string(4 + 1, ' ');
    // Three columns of 4 and two separators give the title 14 positions; its 7 letters get 3
    // blanks before and 4 after, and the last blank is the closing separator. It is centred anew
    // over each half.
    EXPECT_EQ(r, (V{titulo, " 0123456789 aaaa aaaa aaaa ", titulo, " 0123456789 aaaa aaaa aaaa "}));
}

TEST_F(Tablas, AgrupacionConTituloYTextoSobreElla)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
        // Starting from -1 shows that the call stored the index, since the first grouping is
        // number 0.
        int16_t g = -1;
        EXPECT_EQ(vlist_agrupacion_columnas(l, "Arm", VELKLIST_CENTRO, 0, 0, 1, &g), 0);
        EXPECT_EQ(g, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, "abc");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 1, 0, "de");
        vlist_celda_agrupacion(l, g, VELKLIST_DERECHA, 2, 0, "total");
        vlist_marca_columnas(l, 0);
        vlist_termina_tabla(l);
    }, FORMLIST_SIN_PAGINAS, 80);
    // The grouping spans 3 + 1 + 2 = 6 positions, the rule between its columns included, so that
    // rule is broken in the rows where a text lies across both.
    EXPECT_EQ(r, (V{"| Arm  |", "|abc|de|", "| total|"}));
}

TEST_F(Tablas, RegistrosFueraDeLaTablaSeInformanYSeSaltan)
{
    const V t = {"NO COMPRIMIDO", ESC_C('T'), "I\t", "0\t", "1\t", "0\t", "0\t", "1\t", "0\t",
                 "T", "I", "0", "0", "0", "ok",
                 "T", "I", "5", "0", "0", "fila",       // row beyond the totals
                 "T", "I", "0", "9", "0", "columna",    // column beyond
                 "G", "g", "I", "0", "1", "3",          // no grouping 3
                 "H", "7", "0", "1",                    // rule beyond
                 "T", "P", "0", "0", "1", "punto",      // P refused for a text
                 "T", "I", "0", "0", "0", "otra",       // the same line twice
                 "Z",                                   // unknown record
                 ESC_F('T'), "fin"};
    V r;
    auto textos = prueba_informes([&] { r = formatea(t, FORMLIST_SIN_PAGINAS, 80); }, 30);
    // Of the two texts for the same line the first stays, and none of the refused records leaves a
    // trace in the table.
    EXPECT_EQ(r, (V{" ok ", "fin"}));
    // One report at least for each of the seven bad records. They differ in length, so skipping
    // one must still leave the reader at the start of the next.
    EXPECT_GE(textos.size(), 7u);
}

TEST_F(Tablas, CuentasQueNoDanCeldasSeRechazan)
{
    const V t = {"NO COMPRIMIDO", ESC_C('T'), "I\t", "0\t", "0\t", "0\t", "0\t", "1\t", "0\t",
                 "T", "I", "0", "0", "0", "x", ESC_F('T'), "fin"};
    // Body rows times body columns alone make 65535 * 65535 = 4294836225 cells, so the counts must
    // be refused before cells are made for them.
    const V enorme = {"NO COMPRIMIDO", ESC_C('T'), "I\t", "0\t", "65535\t", "65535\t", "0\t", "65535\t", "65535\t",
                      ESC_F('T'), "fin"};
    V r, s;
    auto textos = prueba_informes([&] {
        r = formatea(t, FORMLIST_SIN_PAGINAS, 80);
        s = formatea(enorme, FORMLIST_SIN_PAGINAS, 80);
    });
    EXPECT_EQ(r, (V{"fin"}));
    EXPECT_EQ(s, (V{"fin"}));
    // One report for each table: the cell inside the first is skipped with its section and adds
    // none.
    EXPECT_EQ(textos.size(), 2u);
}

TEST_F(Tablas, ParticionesSobrePaginasRepitenCabeceraYCierran)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "h");
        for (uint16_t f = 1; f <= 5; f++) vlist_celda_printf(l, VELKLIST_IZQUIERDA, f, 0, 0, "%u", f);
        // Rules from row 0 on give one above every row and one below the last, 7 for 6 rows. After
        // row 3 the first page has 8 lines; another rule, row 4 and the closing line would make 11
        // of 10, so it closes at 9 and leaves one blank.
        vlist_marca_filas(l, 0);
        vlist_linea_vertical_completa(l, 0);
        vlist_linea_vertical_completa(l, 1);
        vlist_termina_tabla(l);
    }, 10, 10);
    // Whole table: 13 lines; its start needs 3 + 5 + 1; pages of 10.  The
    // row that opens the second page loses its rule to the header's.
    EXPECT_EQ(r, (V{"r-7", "|h|", "[-]", "|1|", "[-]", "|2|", "[-]", "|3|", "L-J", "",
                    "r-7", "|h|", "[-]", "|4|", "[-]", "|5|", "L-J", "", "", ""}));
}

TEST_F(Tablas, SinLineaDeCierreLaReglaSeCierraAlPieDeLaPagina)
{
    V r = paginas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "h");
        for (uint16_t f = 1; f <= 5; f++) vlist_celda_printf(l, VELKLIST_IZQUIERDA, f, 0, 0, "%u", f);
        // Rules above rows 1 to 5 only: the table has neither a top edge nor a line under row 5.
        for (uint16_t f = 1; f <= 5; f++) vlist_linea_horizontal_completa(l, f);
        vlist_linea_vertical_completa(l, 0);
        vlist_linea_vertical_completa(l, 1);
        vlist_termina_tabla(l);
    }, 8, 10);
    // The rule due above row 4 becomes the closing line at the foot of the first page and fills
    // its eighth row. The second page ends open after row 5, as no rule was asked for there.
    EXPECT_EQ(r, (V{"|h|", "[-]", "|1|", "[-]", "|2|", "[-]", "|3|", "L-J",
                    "|h|", "[-]", "|4|", "[-]", "|5|", "", "", ""}));
}

}   // namespace
