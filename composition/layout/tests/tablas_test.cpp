// Tests of the tables of a composition: the sort by width with its two
// maps, the height of a drawing's block of rows, the comparison of two
// readings, and the file TABLAS written, read back equal, kept whole when a
// write stops before its rename, and refused when damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "datotabl.h"
#include "tabla2.h"
#include "tablaray.h"

namespace {

// The text of one table: width, head heights, the auxiliary measure, the
// separator's height, foot heights, the closing piece's height, then the
// names (head pieces, separator, closing piece, foot pieces).
std::string texto_tabla(const std::string &anchura, const std::vector<std::string> &cabecera,
                        const std::vector<std::string> &pie, const std::string &prefijo = "T")
{
    // The first line holds both counts ahead of their heights, so the names below need no counts
    // of their own. Heights come in as text because the file test compares bytes: 5 must read
    // "5.000000" while 0.25 stays "0.25". With width "3.000000", one head "1.000000", one foot
    // "0.25" and prefix "A", the line is 3.000000, 1, 1.000000, 0.5, 0.2, 1, 0.25, 0.4, followed
    // by ACAB0, ASEP, ACIE and APIE0.
    std::string s = anchura + "\t" + std::to_string(cabecera.size()) + "\t";
    for (auto &h : cabecera) s += h + "\t";
    s += "0.5\t0.2\t" + std::to_string(pie.size()) + "\t";
    for (auto &h : pie) s += h + "\t";
    s += "0.4\t\n";
    for (size_t i = 0; i < cabecera.size(); i++) s += prefijo + "CAB" + std::to_string(i) + ".FPL\t\n";
    s += prefijo + "SEP.FPL\t\n" + prefijo + "CIE.FPL\t\n";
    for (size_t i = 0; i < pie.size(); i++) s += prefijo + "PIE" + std::to_string(i) + ".FPL\t\n";
    return s;
}

// Owns both the temporary file and the reader over it. The reader is closed before the file it
// reads from, and the object must stay alive for as long as its t is in use.
struct Lector {
    FILE *f;
    ctxt_t t;
    explicit Lector(const std::string &texto)
    {
        f = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f);
        // Writing leaves the position at the end of the file; without the rewind the reader would
        // find nothing.
        rewind(f);
        ctxt_abre(&t, f, "DIBUJOS.LST");
    }
    ~Lector()
    {
        ctxt_cierra(&t);
        fclose(f);
    }
};

std::string directorio_prueba()
{
    // mkdtemp overwrites the six X in place, so it needs the string's own writable buffer. A
    // failure comes back as an empty string.
    std::string plantilla = ::testing::TempDir() + "tablasXXXXXX";
    char *d = mkdtemp(plantilla.data());
    return d != NULL ? std::string(d) : std::string();
}

std::string lee_fichero(const std::string &ruta)
{
    std::string s;
    FILE *f = fopen(ruta.c_str(), "rb");
    // A missing file gives a text that no written TABLAS can equal, so a comparison fails and
    // shows why.
    if (f == NULL) return "<no existe>";
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

// The ASSERT leaves this helper alone, not the test that called it; gtest allows fatal assertions
// just in functions returning void, hence the return type.
void escribe_fichero(const std::string &ruta, const std::string &s)
{
    FILE *f = fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(s.data(), 1, s.size(), f);
    fclose(f);
}

std::vector<uint32_t> mapa(const array_t *a)
{
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetULong(a, i));
    return v;
}

// Checks that going from table to position and back gives the same table for each k. With both
// maps n long, that makes each one a permutation and the inverse of the other. Equal widths are
// allowed side by side.
void comprueba_mapas(const tablarray_t *a)
{
    const uint32_t n = tablarray_num_tablas(a);
    ASSERT_EQ(arr_GetNumElementos(a->posicion_de_tabla), n);
    ASSERT_EQ(arr_GetNumElementos(a->tabla_en_posicion), n);
    for (uint32_t k = 0; k < n; k++) EXPECT_EQ(arr_GetULong(a->tabla_en_posicion, arr_GetULong(a->posicion_de_tabla, k)), k);
    // Written as p + 1 < n because n is unsigned: n - 1 would wrap round for an empty array.
    for (uint32_t p = 0; p + 1 < n; p++)
        EXPECT_GE(tablarray_en_posicion(a, p)->anchura, tablarray_en_posicion(a, p + 1)->anchura);
}

// ---------------------------------------------------------------- sorting

TEST(Tablas, OrdenPorAnchuraYSusMapas)
{
    tablarray_t *a = tablarray_crea();
    // Widths 3, 5, 5 arrive as tables 0, 1, 2. Sorted, they stand as 1, 2, 0, and the two tables
    // of width 5 keep their order of arrival. So table 0 is at position 2, table 1 at 0 and table
    // 2 at 1.
    Lector l(texto_tabla("3.000000", {"1.000000"}, {"0.25"}, "A") + texto_tabla("5.000000", {"1.000000"}, {"0.25"}, "B") +
             texto_tabla("5.000000", {"1.000000"}, {"0.25"}, "C"));
    ASSERT_TRUE(tablarray_anyade(a, 3, &l.t)) << l.t.error;
    std::vector<double> anchuras;
    for (uint32_t p = 0; p < 3; p++) anchuras.push_back(tablarray_en_posicion(a, p)->anchura);
    EXPECT_EQ(anchuras, (std::vector<double>{5, 5, 3}));
    EXPECT_EQ(mapa(a->posicion_de_tabla), (std::vector<uint32_t>{2, 0, 1}));
    EXPECT_EQ(mapa(a->tabla_en_posicion), (std::vector<uint32_t>{1, 2, 0}));
    // tablarray_tabla goes by order of arrival, not by position: 0 is still the table "A" although
    // it sorts last.
    EXPECT_STREQ(tablarray_tabla(a, 0)->fichero_separador, "ASEP.FPL");
    EXPECT_STREQ(tablarray_tabla(a, 2)->fichero_separador, "CSEP.FPL");
    tablarray_libera(&a);
    EXPECT_EQ(a, nullptr);
}

TEST(Tablas, LosMapasSiguenALasTablasEnOrdenesAlAzar)
{
    // The fixed seed makes a failing round repeat. At most 12 tables share six widths, so ties
    // come up often.
    std::mt19937 g(7);
    for (int vuelta = 0; vuelta < 30; vuelta++) {
        tablarray_t *a = tablarray_crea();
        // tables added a few at a time, as the families bring them
        for (int tanda = 0; tanda < 3; tanda++) {
            std::string s;
            const int n = 1 + (int)(g() % 4);
            for (int i = 0; i < n; i++) s += texto_tabla(std::to_string(1 + g() % 6) + ".000000", {"1.000000"}, {"0.5"});
            Lector l(s);
            ASSERT_TRUE(tablarray_anyade(a, (uint32_t)n, &l.t)) << l.t.error;
            comprueba_mapas(a);
        }
        tablarray_libera(&a);
    }
}

// ---------------------------------------------------------------- heights and comparison

TEST(Tablas, AlturaDelBloqueDeUnDibujo)
{
    tabla2_t *t = tabla2_crea();
    // The third head piece, 7 high, is there to be left out: the drawing names pieces 0 and 1,
    // which give 1.0 + 0.5 = 1.5.
    Lector l(texto_tabla("20.000000", {"1.000000", "0.5", "7.000000"}, {"0.25"}));
    ASSERT_TRUE(tabla2_lee(t, &l.t)) << l.t.error;
    datotabl_t *d = datotabl_crea();
    d->num_filas_tabla = 4;
    // The height of all the rows together, not of one: 4 rows and 3.0 add 3.0 to the block, not
    // 12.
    d->altura_filas = 3.0;
    arr_AnyadirULong(d->indices_cabecera, 0);
    arr_AnyadirULong(d->indices_cabecera, 1);
    arr_AnyadirULong(d->indices_pie, 0);
    EXPECT_DOUBLE_EQ(tabla2_altura_cabecera(t, d), 1.5);
    EXPECT_DOUBLE_EQ(tabla2_altura_pie(t, d), 0.25);
    EXPECT_DOUBLE_EQ(tabla2_altura(t, d, CIERTO), 3.0 + 1.5 + 0.25);
    // Without foot the closing piece, even though the table has a foot.
    EXPECT_DOUBLE_EQ(tabla2_altura(t, d, FALSO), 3.0 + 1.5 + 0.4);
    // Without rows the block is 0 high, head and foot included, even though altura_filas still
    // holds 3.0.
    d->num_filas_tabla = 0;
    EXPECT_EQ(tabla2_altura(t, d, CIERTO), 0.0);
    datotabl_destruye(&d);
    tabla2_libera(&t);
}

TEST(Tablas, ComparacionDeDosLecturas)
{
    tablarray_t *a = tablarray_crea(), *b = tablarray_crea(), *vacia = tablarray_crea();
    Lector la(texto_tabla("20.000000", {"1.000000"}, {"0.25"}, "A"));
    Lector lb(texto_tabla("20.000000", {"1.000000"}, {"0.25"}, "OTRO"));
    ASSERT_TRUE(tablarray_anyade(a, 1, &la.t));
    ASSERT_TRUE(tablarray_anyade(b, 1, &lb.t));
    // The plot-file names are not compared; an empty first list matches any.
    EXPECT_TRUE(tablarray_iguales(a, b));
    EXPECT_TRUE(tablarray_iguales(vacia, a));
    // The comparison is not symmetric, so a caller who wants true equality has to ask in both
    // directions.
    EXPECT_FALSE(tablarray_iguales(a, vacia));
    // A difference of 0.0000001 already counts as another table.
    tablarray_tabla(b, 0)->altura_cierre = 0.4000001;
    EXPECT_FALSE(tablarray_iguales(a, b));
    // x is a copy of each pointer, so a, b and vacia are not reset here and must not be used
    // afterwards.
    for (tablarray_t *x : {a, b, vacia}) tablarray_libera(&x);
}

// ---------------------------------------------------------------- the file

BOOL s_para = FALSO;
// A hook that answers FALSO makes tablarray_graba give up; the flag lets the test decide when.
BOOL para_antes_de_renombrar(const char *) { return s_para ? FALSO : CIERTO; }

TEST(Tablas, FicheroEscritoLeidoYSinPerderloAlPararse)
{
    const std::string dir = directorio_prueba();
    ASSERT_FALSE(dir.empty());
    tablarray_t *a = tablarray_crea();
    Lector l(texto_tabla("3.000000", {"1.000000"}, {"0.25"}, "A") + texto_tabla("5.000000", {"1.000000", "2.000000"}, {"0.25"}, "B"));
    ASSERT_TRUE(tablarray_anyade(a, 2, &l.t));
    ASSERT_TRUE(tablarray_graba(a, dir.c_str()));
    const std::string escrito = lee_fichero(dir + "/TABLAS");
    // The number of tables comes first, then the two maps, each with its own count, then the
    // tables in sorted order: B, 5 wide, stands before A, 3 wide, although A was added first.
    EXPECT_EQ(escrito, "2\t\n2\t\n1\t\n0\t\n2\t\n1\t\n0\t\n" + texto_tabla("5.000000", {"1.000000", "2.000000"}, {"0.25"}, "B") +
                           texto_tabla("3.000000", {"1.000000"}, {"0.25"}, "A"));
    // Read back as stored, with no sort, and written again the same.
    tablarray_t *b = tablarray_crea();
    std::string error;
    ASSERT_TRUE(tablarray_lee(b, dir.c_str(), &error)) << error;
    EXPECT_EQ(mapa(b->posicion_de_tabla), (std::vector<uint32_t>{1, 0}));
    // The file begins with B, yet table 0 is A again: the stored maps bring back the order of
    // arrival.
    EXPECT_STREQ(tablarray_tabla(b, 0)->fichero_separador, "ASEP.FPL");
    // A second directory, so that the first file stays as the reference for this comparison and
    // for the stopped write below.
    const std::string otro = directorio_prueba();
    ASSERT_TRUE(tablarray_graba(b, otro.c_str()));
    EXPECT_EQ(lee_fichero(otro + "/TABLAS"), escrito);

    // A write stopped once its temporary is whole leaves the old file.
    tablarray_t *c = tablarray_crea();
    Lector lc(texto_tabla("9.000000", {"1.000000"}, {"0.25"}, "C"));
    ASSERT_TRUE(tablarray_anyade(c, 1, &lc.t));
    s_para = CIERTO;
    tablarray_pon_gancho(para_antes_de_renombrar);
    EXPECT_FALSE(tablarray_graba(c, dir.c_str()));
    // The hook is global and would outlast this test, so it is taken off before anything else
    // writes.
    tablarray_pon_gancho(NULL);
    s_para = FALSO;
    EXPECT_EQ(lee_fichero(dir + "/TABLAS"), escrito);
    for (tablarray_t *x : {a, b, c}) tablarray_libera(&x);
}

TEST(Tablas, FicheroDanyado)
{
    const std::string t0 = texto_tabla("5.000000", {"1.000000"}, {"0.25"});
    struct Caso {
        const char *nombre;
        std::string texto;
        const char *linea;
    };
    const Caso casos[] = {
        {"cuenta mas alla del fichero", "40\t\n1\t\n0\t\n1\t\n0\t\n" + t0, "línea 1"},
        {"mapa de otra cuenta", "1\t\n2\t\n0\t\n1\t\n1\t\n0\t\n" + t0, "línea 2"},
        {"posicion fuera de la lista", "1\t\n1\t\n3\t\n1\t\n0\t\n" + t0, "línea 3"},
        {"posicion repetida", "2\t\n2\t\n0\t\n0\t\n2\t\n0\t\n1\t\n" + t0 + t0, "línea 4"},
        {"mapas que no se corresponden", "2\t\n2\t\n0\t\n1\t\n2\t\n1\t\n0\t\n" + t0 + t0, "línea 7"},
        {"tabla sin piezas de cabecera", "1\t\n1\t\n0\t\n1\t\n0\t\n5.000000\t0\t0.5\t0.2\t1\t0.25\t0.4\t\nS\t\nC\t\nP\t\n", "línea 6"},
        {"nombre de mas de 4096", "1\t\n1\t\n0\t\n1\t\n0\t\n5.000000\t1\t1.000000\t0.5\t0.2\t1\t0.25\t0.4\t\n" +
                                      std::string(5000, 'N') + "\t\nS\t\nC\t\nP\t\n", "línea 7"},
        {"altura que no es numero", "1\t\n1\t\n0\t\n1\t\n0\t\n5.000000\t1\talta\t0.5\t0.2\t1\t0.25\t0.4\t\nA\t\nS\t\nC\t\nP\t\n", "línea 6"},
        {"cortado en los nombres", "1\t\n1\t\n0\t\n1\t\n0\t\n5.000000\t1\t1.000000\t0.5\t0.2\t1\t0.25\t0.4\t\nA\t\nS\t\nC\t\n", "línea 6"},
    };
    const std::string dir = directorio_prueba();
    ASSERT_FALSE(dir.empty());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe_fichero(dir + "/TABLAS", c.texto);
        // The caller's array as it was: one table of width 9.
        tablarray_t *a = tablarray_crea();
        Lector l(texto_tabla("9.000000", {"1.000000"}, {"0.25"}));
        ASSERT_TRUE(tablarray_anyade(a, 1, &l.t));
        std::string error;
        EXPECT_FALSE(tablarray_lee(a, dir.c_str(), &error));
        EXPECT_NE(error.find("TABLAS"), std::string::npos) << error;
        EXPECT_NE(error.find(c.linea), std::string::npos) << error;
        ASSERT_EQ(tablarray_num_tablas(a), 1u);
        EXPECT_EQ(tablarray_tabla(a, 0)->anchura, 9.0);
        tablarray_libera(&a);
    }
    // A missing file is refused with its path.
    tablarray_t *a = tablarray_crea();
    std::string error;
    // The reader adds the file name itself, so the error must show NOESTA/TABLAS and not just the
    // directory given.
    EXPECT_FALSE(tablarray_lee(a, (dir + "/NOESTA").c_str(), &error));
    EXPECT_NE(error.find("NOESTA/TABLAS"), std::string::npos) << error;
    tablarray_libera(&a);
}

}   // namespace
