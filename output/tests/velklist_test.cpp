// The listing writer: the bytes of the listing file, the table counts and
// records, references joined in cells, hostile texts, states and bounds, and
// two listings (also of two processes) with tables open at once.
#include "velklist.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "prueba_listado.h"

namespace {

// Adds nothing to the fixture; it only gives these tests their own suite name. In the tests below,
// index 0 of the result of lineas is the compression line.
class Escritor : public PruebaListado {};

TEST_F(Escritor, BytesDeUnListadoSencillo)
{
    // With this variable set the date record is expected to hold the bare label "msg641:", so the
    // bytes compared do not change from day to day. The next test leaves it unset and expects a
    // date.
    EntornoPrueba e("VELKTEST", "1");
    const std::string bytes = escribe([](listado_t *l) {
        vlist_cabecera(l, "Titulo", NULL, "OBRA1", "segunda", FALSO);
        vlist_pie_vacio(l);
        vlist_escribe_linea(l, "linea");
        vlist_inicia_bloque_filas(l, 3);
        vlist_linea_justificada(l, VELKLIST_DERECHA, "dcha");
        vlist_termina_bloque(l);
        vlist_salto_pagina(l);
        vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 0, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "c");
        vlist_celda_numero(l, VELKLIST_PUNTO, 1, 1, 0, 2.5, 2);
        vlist_linea_horizontal(l, 1, 0, 2);
        vlist_termina_tabla(l);
    }, VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
    // The counts after the table escape stand before the cells although they are known only when
    // the table ends. Here rows 0 and 1 less one heading row give 1, and columns 0 and 1 give 2.
    // The escape literals are split in two because C, F and B are hexadecimal digits and would
    // otherwise be read as part of \x1b.
    EXPECT_EQ(bytes,
              "COMPRIMIDO SEGUN ANCHO\r\n"
              "\x1b" "CC\r\nFALSO\r\n"
              "\x1b" "CJ\r\nC\t\r\nTitulo\r\n\x1b" "FJ\r\n"
              "\x1b" "C2\r\nI\t\r\nmsg640:OBRA1\r\nD\t\r\nmsg641:\r\n\x1b" "F2\r\n"
              "\x1b" "CJ\r\nI\t\r\n       segunda\r\n\x1b" "FJ\r\n"
              "\x1b" "FC\r\n"
              "\x1b" "CP\r\n\x1b" "FP\r\n"
              "linea\r\n"
              "\x1b" "CB\r\n3\t\r\n\x1b" "CJ\r\nD\t\r\ndcha\r\n\x1b" "FJ\r\n\x1b" "FB\r\n"
              "\x1b" "CS\r\n"
              "\x1b" "CT\r\nC\t\r\n1\t\r\n1\t\r\n0\t\r\n0\t\r\n2\t\r\n0\t\r\n"
              "T\r\nI\r\n0\r\n0\r\n0\r\nc\r\n"
              "N\r\nP\r\n1\r\n1\r\n0\r\n2.50\r\n"
              "H\r\n1\r\n0\r\n2\r\n"
              "\x1b" "FT\r\n");
}

TEST_F(Escritor, CabeceraConFechaYEtiquetaPropia)
{
    const V l = lineas([](listado_t *l) { vlist_cabecera(l, "T", "Obra", "X", NULL, CIERTO); });
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[2], "CIERTO");
    // Index 9 follows from the compression line, two lines of the page heading, four of the
    // centred title, and the escape and alignment that open the pair of texts.
    EXPECT_EQ(l[9], "Obra:X");
    // The date changes with the day, so only its length is compared: eight characters after the
    // label.
    EXPECT_EQ(l[11].size(), std::string("msg641:dd/mm/aa").size());
    // Without a job name a single blank stands on the left.
    const V s = lineas([](listado_t *l) { vlist_cabecera(l, "T", NULL, "", NULL, FALSO); });
    EXPECT_EQ(s[9], " ");
}

TEST_F(Escritor, CuentasDeLaTablaYRegistrosQueNoLaAgrandan)
{
    const V l = lineas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 1, 1, 0);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 3, 4, 0, "");    // empty: nothing
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 2, 1, 0, "x");
        vlist_linea_horizontal_completa(l, 0);                     // boundary 0 raises nothing
        vlist_recuadro_tabla(l);
        vlist_marca_filas(l, 5);                                   // written as 1
        vlist_agrupacion_sin_titulo(l, 1, 3, NULL);
        vlist_linea_vertical(l, 2, 0, 3);                          // rows to 2, columns to 1
        vlist_termina_tabla(l);
    });
    // The vertical line reaches row boundary 3 and column boundary 2, which makes 3 rows and 2
    // columns. The rows split into 1 + 1 + 1 and the columns into 1 + 1 + 0, as the arguments of
    // vlist_inicia_tabla ask. Had the empty cell at row 3, column 4 counted, the middle counts
    // would be 2 and 4.
    const V esperado = {"NO COMPRIMIDO", "\x1b" "CT", "I\t", "1\t", "1\t", "1\t", "1\t", "1\t", "0\t",
                        "T", "I", "2", "1", "0", "x", "HC", "0", "R", "F", "1", "S", "1", "3",
                        "V", "2", "0", "3", "\x1b" "FT"};
    EXPECT_EQ(l, esperado);
}

TEST_F(Escritor, ReferenciasEnUnaCelda)
{
    const V l = lineas([](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
        array_t *a = a_array({"A1", "A2", "A3"});
        uint16_t n = 0;
        EXPECT_EQ(vlist_celda_referencias(l, VELKLIST_IZQUIERDA, 0, 0, 2, a, ", ", 8, &n), 2);
        EXPECT_EQ(n, 2);
        // The array goes while the table is still open, so the records must not depend on its
        // strings any more.
        arr_Destruir(a);
        // "uno dos" is 7 long and " tres" would make it 12, so the text breaks there and 2 lines
        // are returned.
        EXPECT_EQ(vlist_celda_texto_partido(l, VELKLIST_IZQUIERDA, 1, 0, 0, "uno dos tres", 8), 2);
        vlist_termina_tabla(l);
    });
    // Leaves out the 9 lines before the first record (compression line, table escape, 7 counts)
    // and the closing escape.
    const V registros(l.begin() + 9, l.end() - 1);
    EXPECT_EQ(registros, (V{"T", "I", "0", "0", "2", "A1, A2,", "T", "I", "0", "0", "3", "A3",
                            "T", "I", "1", "0", "0", "uno dos", "T", "I", "1", "0", "1", "tres"}));
}

TEST_F(Escritor, TextosHostilesNoRompenElFichero)
{
    const std::string largo(2000, 'z');
    V l;
    auto textos = prueba_informes([&] {
        l = lineas([&](listado_t *l) {
            vlist_escribe_linea(l, "\x1b" "CT");             // content that looks like an escape
            vlist_escribe_linea(l, "a\nb");                  // a line break: two plain lines
            vlist_linea_justificada(l, VELKLIST_IZQUIERDA, "j\r\nk");
            vlist_textos_izda_dcha(l, "iz\nq", "de\rr");
            vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "\x1b" "FT\nx\ty");
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 1, largo.c_str());
            vlist_termina_tabla(l);
        });
    });
    EXPECT_EQ(textos.size(), 1u);   // the 2000 characters, cut
    EXPECT_EQ(l[1], " CT");
    EXPECT_EQ(l[2], "a");
    EXPECT_EQ(l[3], "b");
    // The carriage return and the line feed become one blank each, hence two. Unlike
    // vlist_escribe_linea, a justified text stays on one line.
    EXPECT_EQ(l[6], "j  k");
    EXPECT_EQ(l[10], "iz q");
    EXPECT_EQ(l[12], "de r");
    const V registros(l.begin() + 22, l.end() - 1);
    ASSERT_EQ(registros.size(), 12u);
    // The escape character and the line break turn into a blank each, the tab into four.
    EXPECT_EQ(registros[5], " FT x    y");
    // A cell text holds 1023 characters at most; the rest of the 2000 is dropped and reported.
    EXPECT_EQ(registros[11], std::string(1023, 'z'));
    // A line that begins with the escape character may only be one of the writer's own
    // three-character marks. Anything longer would be content the formatter takes for a section.
    for (const auto &s : l) EXPECT_TRUE(s.size() <= 3 || s[0] != 27) << legible(s);
    // The formatter reads it back whole: the table, then nothing else.
    EXPECT_EQ(formatea(l, FORMLIST_SIN_PAGINAS, 2000).size(), 7u);
}

TEST_F(Escritor, TextosQueNoCabenSeCortanYSeInforman)
{
    V l;
    auto textos = prueba_informes([&] {
        l = lineas([&](listado_t *l) {
            vlist_printf(l, "%s", std::string(3000, 'p').c_str());
            vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
            vlist_tabla_linea_printf(l, "%s", std::string(1600, 't').c_str());
            vlist_celda_numero(l, VELKLIST_DERECHA, 0, 0, 0, 1e300, 2);
            vlist_celda_numero(l, VELKLIST_DERECHA, 0, 0, 1, 1.5, 400);
            vlist_termina_tabla(l);
        });
    });
    // The reports are for the cut line, the cut table title and the 400 decimals. 1e300 causes
    // none: with two decimals it has 304 characters.
    EXPECT_EQ(textos.size(), 3u);
    EXPECT_EQ(l[1], std::string(2047, 'p'));
    EXPECT_EQ(l[11], std::string(1535, 't'));
    char grande[400];
    snprintf(grande, sizeof grande, "%.2lf", 1e300);   // still fits a cell
    EXPECT_EQ(l[18], grande);
    EXPECT_EQ(l[24], "1.50000000000000000000");       // decimals bounded to 20
}

// NULL and the empty string count alike as no text. A lone left text is written as a plain line, a
// lone right one needs a justified section, and two empty ones write nothing.
TEST_F(Escritor, UnSoloTextoDeIzquierdaODerecha)
{
    const V l = lineas([](listado_t *l) {
        vlist_textos_izda_dcha(l, "solo", NULL);
        vlist_textos_izda_dcha(l, "", "dcha");
        vlist_textos_izda_dcha(l, NULL, "");
        vlist_dos_textos(l, "", "");
    });
    EXPECT_EQ(l, (V{"NO COMPRIMIDO", "solo", "\x1b" "CJ", "D\t", "dcha", "\x1b" "FJ"}));
    EXPECT_EQ(formatea(l, FORMLIST_SIN_PAGINAS, 10), (V{"solo", "      dcha"}));
}

TEST_F(Escritor, TablaEnUnBloqueVuelveAlBloque)
{
    // Opened by hand instead of through lineas, because the state of the listing is looked at
    // between the calls.
    listado_t *l = vlist_abre_listado(RUTA, 0);
    vlist_inicia_bloque(l);
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
    EXPECT_EQ(l->estado, VELKLIST_TABLA);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "x");
    vlist_termina_tabla(l);
    // The end of a table restores the state that was there before it, not VELKLIST_NINGUNO;
    // otherwise the block could not be ended properly afterwards.
    EXPECT_EQ(l->estado, VELKLIST_BLOQUE);
    EXPECT_EQ(l->lineas_de_tabla, nullptr);
    vlist_termina_bloque(l);
    EXPECT_EQ(l->estado, VELKLIST_NINGUNO);
    vlist_cierra_listado(l);
}

TEST_F(Escritor, EstadosEquivocadosSeInforman)
{
    V l;
    auto textos = prueba_informes([&] {
        l = lineas([](listado_t *l) {
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, "fuera de tabla");
            vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
            vlist_escribe_linea(l, "dentro de tabla");
            vlist_celda_texto(l, VELKLIST_PUNTO, 0, 0, 0, "punto");
            vlist_termina_tabla(l);   // no cells: zero rows and columns
        });
    });
    // One report each for the cell outside a table, the plain line inside one, and a text cell
    // aligned on the decimal point. None of the three writes anything.
    EXPECT_EQ(textos.size(), 3u);
    EXPECT_EQ(l.size(), 10u);   // the compression line, the escapes and counts only
}

// A table of a few megabytes: its records are kept in blocks, and no cell is
// split, lost or doubled where one block ends and the next begins, whatever
// its length (the longest a table text may be, one character, empty), and
// title lines and rules in between stay in their places.
TEST_F(Escritor, UnaTablaGrandeSaleEnteraYEnSuOrden)
{
    // The lengths repeat every 6 rows while the letters repeat every 26, so neighbouring cells
    // differ and a lost or doubled one shows up.
    const size_t largos[] = {1023, 1, 0, 700, 1022, 5};
    const unsigned filas = 9000;
    V esperado;
    const V l = lineas([&](listado_t *l) {
        vlist_inicia_tabla(l, VELKLIST_DERECHA, 1, 0, 0, 0);
        for (unsigned f = 0; f < filas; f++) {
            const size_t n = largos[f % (sizeof largos / sizeof largos[0])];
            const std::string t(n, (char)('a' + f % 26));
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, (uint16_t)f, 0, 0, t.c_str());
            // An empty text writes no record, so rows 2, 8, 14 and so on have only their number.
            if (n > 0)
                esperado.insert(esperado.end(), {"T", "I", std::to_string(f), "0", "0", t});
            // Quarters are exact in binary and in two decimals, so no rounding can make the two
            // texts differ.
            vlist_celda_numero(l, VELKLIST_PUNTO, (uint16_t)f, 1, 0, f / 4.0, 2);
            char num[32];
            snprintf(num, sizeof num, "%.2f", f / 4.0);
            esperado.insert(esperado.end(), {"N", "P", std::to_string(f), "1", "0", num});
            if (f % 97 == 0) {
                vlist_linea_horizontal(l, (uint16_t)f, 0, 2);
                esperado.insert(esperado.end(), {"H", std::to_string(f), "0", "2"});
                vlist_tabla_linea_printf(l, "titulo %u", f);
                esperado.insert(esperado.end(), {"\x1b" "CU", "titulo " + std::to_string(f), "\x1b" "FU"});
            }
        }
        vlist_termina_tabla(l);
        vlist_escribe_linea(l, "despues");
    });
    // Rows 0 to 8999 are 9000; less the one heading row they give 8999. The columns are 2, also
    // the end of each horizontal line.
    const V cuentas = {"D\t", "1\t", std::to_string(filas - 1) + "\t", "0\t", "0\t", "2\t", "0\t"};
    // Two lines stand before the counts, and after the records come the closing escape and
    // "despues". Checked first, so that the indexing below stays within the lines.
    ASSERT_EQ(l.size(), 2 + cuentas.size() + esperado.size() + 2);
    EXPECT_EQ(l[1], "\x1b" "CT");
    EXPECT_EQ(V(l.begin() + 2, l.begin() + 9), cuentas);
    size_t bytes = 0;
    for (size_t i = 0; i < esperado.size(); i++) {
        // The 2 are the carriage return and line feed that end each line in the file.
        bytes += esperado[i].size() + 2;
        ASSERT_EQ(l[9 + i], esperado[i]) << "record " << i;
    }
    // The six lengths add up to 2751, and 1500 rounds of them make 4126500 characters of cell text
    // alone, well over 3 MiB.
    EXPECT_GT(bytes, (size_t)3 << 20);   // several blocks
    EXPECT_EQ(l[l.size() - 2], "\x1b" "FT");
    EXPECT_EQ(l.back(), "despues");
}

TEST_F(Escritor, DosListadosConTablasAbiertasALaVez)
{
    // The two tables overlap in time and end in the opposite order of their opening. Records kept
    // in a place shared by both listings would turn up in the wrong file.
    listado_t *a = vlist_abre_listado("\\A.LST", 0);
    listado_t *b = vlist_abre_listado("\\B.LST", 0);
    vlist_inicia_tabla(a, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
    vlist_inicia_tabla(b, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
    vlist_celda_texto(a, VELKLIST_IZQUIERDA, 0, 0, 0, "de a");
    vlist_celda_texto(b, VELKLIST_IZQUIERDA, 0, 0, 0, "de b");
    vlist_termina_tabla(b);
    vlist_termina_tabla(a);
    vlist_cierra_listado(a);
    vlist_cierra_listado(b);
    const V la = lineas_crlf(UnidadPrueba::lee(unidad.en("A.LST")));
    const V lb = lineas_crlf(UnidadPrueba::lee(unidad.en("B.LST")));
    EXPECT_EQ(V(la.begin() + 9, la.end() - 1), (V{"T", "I", "0", "0", "0", "de a"}));
    EXPECT_EQ(V(lb.begin() + 9, lb.end() - 1), (V{"T", "I", "0", "0", "0", "de b"}));
}

TEST_F(Escritor, DosProcesosConTablasAbiertasALaVez)
{
    int tubo_a[2], tubo_b[2];
    ASSERT_EQ(pipe(tubo_a), 0);
    ASSERT_EQ(pipe(tubo_b), 0);
    // Each process opens its table, waits for the other to open its own,
    // then writes its cells and ends its table.
    auto proceso = [](const char *nombre, const char *texto, int avisa, int espera) {
        listado_t *l = vlist_abre_listado(nombre, 0);
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
        char c = 'x';
        // Each side writes its byte before it waits for the other's, so the two cannot block each
        // other. Once both have read, both tables are open.
        if (write(avisa, &c, 1) != 1 || read(espera, &c, 1) != 1) _exit(2);
        for (uint16_t f = 0; f < 50; f++) vlist_celda_printf(l, VELKLIST_IZQUIERDA, f, 0, 0, "%s%u", texto, f);
        vlist_termina_tabla(l);
        vlist_cierra_listado(l);
    };
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        proceso("\\HIJO.LST", "h", tubo_a[1], tubo_b[0]);
        // Leaves without returning into the test framework, which would otherwise run the rest of
        // the tests a second time in the child. _exit flushes no stdio buffers, so the listing has
        // to be closed before this.
        _exit(0);
    }
    proceso("\\PADRE.LST", "p", tubo_b[1], tubo_a[0]);
    int estado = 0;
    // The child's file is complete only once the child has ended, so the wait comes before both
    // files are read.
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    const V lp = lineas_crlf(UnidadPrueba::lee(unidad.en("PADRE.LST")));
    const V lh = lineas_crlf(UnidadPrueba::lee(unidad.en("HIJO.LST")));
    // Ten lines frame the table: compression line, opening escape, 7 counts and closing escape.
    // Each of the 50 cells takes 6: kind, alignment, row, column, line and text.
    ASSERT_EQ(lp.size(), 10u + 50u * 6u);
    ASSERT_EQ(lh.size(), lp.size());
    for (int f = 0; f < 50; f++) {
        // The text is the sixth line of a cell: for f = 3 that is 9 + 18 + 5 = 32, which must hold
        // "p3".
        EXPECT_EQ(lp[9 + 6 * f + 5], "p" + std::to_string(f));
        EXPECT_EQ(lh[9 + 6 * f + 5], "h" + std::to_string(f));
    }
    for (int t : {tubo_a[0], tubo_a[1], tubo_b[0], tubo_b[1]}) close(t);
}

TEST_F(Escritor, EscapeDeUnaClaseQueNoEsSeccion)
{
    // Room for the escape character, the letter for opening or closing, the letter of the section
    // and the terminating zero.
    char buf[4];
    auto textos = prueba_informes([&] {
        EXPECT_FALSE(vlist_escape(0, CIERTO, buf));
        EXPECT_FALSE(vlist_escape(14, CIERTO, buf));
    });
    EXPECT_EQ(textos.size(), 2u);
    EXPECT_TRUE(vlist_escape(VELKLIST_SUBRAYADO, FALSO, buf));
    // With FALSO the second character is F, the closing mark.
    EXPECT_STREQ(buf, "\x1b" "F_");
}

}   // namespace
