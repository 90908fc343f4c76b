// Tests of the table rows of drawing polygons and of the plot-file lists of
// table pieces: their text forms, comparisons and damaged inputs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "datotabl.h"
#include "multifpl.h"
#include "velkstr.h"
#include "prueba_composicion.h"

namespace {

// Drives the reading, writing, comparing and copying of two kinds of record through small
// in-memory lists and temporary files. The rows come from dato, whose header and footer index
// lists are fixed at {0} and {2, 5}, and the file lists come from lista further down. A typical
// test writes a list, checks the exact text, rewinds the same stream and reads it back through a
// ctxt_t, then compares the two lists. The damaged texts check the error message with its line
// number and that the target stays as it was. Whatever a test creates it also destroys, and it
// closes its streams itself.
datotabl_t *dato(uint32_t indice, uint32_t filas, double altura, const char *fpl)
{
    datotabl_t *d = datotabl_crea();
    d->indice_tabla = indice;
    d->num_filas_tabla = filas;
    d->altura_filas = altura;
    d->NombreFicheroFilasFpl = fpl != NULL ? cad_duplica(fpl) : NULL;
    arr_AnyadirULong(d->indices_cabecera, 0);
    arr_AnyadirULong(d->indices_pie, 2);
    arr_AnyadirULong(d->indices_pie, 5);
    return d;
}

TEST(DatosDeTabla, FormaDeTextoYCero)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a, dato(3, 12, 45.0, "/usr/VELK/OBRA/PL001.FPL"));
    arr_AnyadirPuntero(a, datotabl_crea());
    FILE *f = tmpfile();
    dataarray_graba(a, f);
    // The text starts with the count of rows, 2. The first row is then "12 3 45.000000" (rows,
    // table index, height), the header list as its count 1 and the value 0, the footer list as its
    // count 2 and the values 2 and 5, and the file name. The second row has no rows in it and
    // shrinks to a single "0".
    EXPECT_EQ(prueba_lee_flujo(f), "2\t\n12\t3\t45.000000\t\n1\t\n0\t\n2\t\n2\t\n5\t\n/usr/VELK/OBRA/PL001.FPL\t\n0\t\n");
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "DIBUJOS.LST"));
    array_t *b = NULL;
    ASSERT_TRUE(dataarray_lee(&b, &t, CIERTO, 0)) << t.error;
    EXPECT_FALSE(dataarray_distintos(a, b));
    // "0" reads as no rows, the other fields as created
    const datotabl_t *cero = (const datotabl_t *)arr_GetPuntero(b, 1);
    EXPECT_EQ(cero->num_filas_tabla, 0u);
    EXPECT_EQ(cero->indice_tabla, 65535u);
    EXPECT_EQ(cero->NombreFicheroFilasFpl, nullptr);
    EXPECT_EQ(arr_GetNumElementos(cero->indices_pie), 0u);
    ctxt_cierra(&t);
    fclose(f);
    dataarray_destruye(&a);
    dataarray_destruye(&b);
}

TEST(DatosDeTabla, Comparacion)
{
    // Each case is compared with a row of height 10.0 and file "A.FPL". The height 10.00004 is
    // 0.00004 away and counts as equal, while 10.0001 is 0.0001 away and counts as different.
    struct caso {
        double altura_b;
        const char *fpl_b;
        BOOL distintos;
    } casos[] = {
        {10.00004, "A.FPL", FALSO},   // within 0.00005
        {10.0001, "A.FPL", CIERTO},
        {10.0, "B.FPL", CIERTO},
        {10.0, NULL, FALSO},          // a file on one side only: kept as it was
    };
    for (auto &c : casos) {
        datotabl_t *a = dato(1, 4, 10.0, "A.FPL"), *b = dato(1, 4, c.altura_b, c.fpl_b);
        EXPECT_EQ(datotabl_distintos(a, b), c.distintos) << c.altura_b;
        datotabl_destruye(&a);
        datotabl_destruye(&b);
    }
    datotabl_t *a = dato(1, 4, 10.0, "A.FPL"), *b = dato(1, 4, 10.0, "A.FPL");
    // Changes the footer list from {2, 5} to {2, 6}, so the lists have the same length and differ
    // in one value.
    arr_SetULong(b->indices_pie, 1, 6);
    EXPECT_TRUE(datotabl_distintos(a, b));
    // The target comes first: b takes the contents of a, which undoes the changed footer index.
    datotabl_copia(b, a);
    EXPECT_FALSE(datotabl_distintos(a, b));
    b->indice_tabla = 2;
    EXPECT_TRUE(datotabl_distintos(a, b));
    datotabl_destruye(&a);
    datotabl_destruye(&b);
}

TEST(DatosDeTabla, QuitaUltimasYCopia)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a, dato(0, 1, 1.0, NULL));
    arr_AnyadirPuntero(a, dato(1, 1, 1.0, NULL));
    EXPECT_FALSE(dataarray_quita_ultimas(a, 2));   // all of them: refused
    EXPECT_EQ(arr_GetNumElementos(a), 2u);
    arr_AnyadirPuntero(a, dato(2, 1, 1.0, NULL));
    EXPECT_TRUE(dataarray_quita_ultimas(a, 2));
    ASSERT_EQ(arr_GetNumElementos(a), 1u);
    EXPECT_EQ(((const datotabl_t *)arr_GetPuntero(a, 0))->indice_tabla, 0u);
    // b already holds a row with index 7, so the comparison below fails if the copy appends to the
    // list instead of replacing it.
    array_t *b = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(b, dato(7, 1, 1.0, NULL));
    dataarray_copia(&b, a);
    EXPECT_FALSE(dataarray_distintos(a, b));
    dataarray_destruye(&a);
    dataarray_destruye(&b);
}

TEST(DatosDeTabla, DanyadosSonErrorDeLectura)
{
    struct caso {
        std::string texto, error;
    } casos[] = {
        {"3\t\n0\t\n", "T.TXT, línea 1: la cuenta pasa del final del fichero"},
        {"1\t\n4\t0\t0\t\n0\t\n0\t\nA\t\n", "T.TXT, línea 2: altura de filas no positiva"},
        {"1\t\n4\t0\t-2\t\n0\t\n0\t\nA\t\n", "T.TXT, línea 2: altura de filas no positiva"},
        {"1\t\n4\t0\tinf\t\n0\t\n0\t\nA\t\n", "T.TXT, línea 2: número real no válido"},
        {"1\t\n4\t0\t\n0\t\n0\t\nA\t\n", "T.TXT, línea 2: faltan valores en la línea"},
        {"1\t\n4\t0\t1\t\n9\t\n0\t\nA\t\n", "T.TXT, línea 3: la cuenta pasa del final del fichero"},
        {"1\t\n4\t0\t1\t\n0\t\n0\t\n", "T.TXT, línea 2: la cuenta pasa del final del fichero"},
    };
    for (auto &c : casos) {
        FILE *f = prueba_flujo(c.texto);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "T.TXT"));
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        // A row with index 9 is put in beforehand, so a failed read that emptied or half filled
        // the list would show.
        arr_AnyadirPuntero(a, dato(9, 1, 1.0, "X.FPL"));
        EXPECT_FALSE(dataarray_lee(&a, &t, CIERTO, 0)) << c.texto;
        EXPECT_EQ(t.error, c.error) << c.texto;
        ASSERT_EQ(arr_GetNumElementos(a), 1u);   // the caller's array as it was
        EXPECT_EQ(((const datotabl_t *)arr_GetPuntero(a, 0))->indice_tabla, 9u);
        dataarray_destruye(&a);
        ctxt_cierra(&t);
        fclose(f);
    }
}

// Builds both arrays by hand, because a list fresh from multifpl_crea has neither. The caller
// destroys the result.
multifpl_t *lista(std::initializer_list<double> alturas, std::initializer_list<const char *> nombres)
{
    multifpl_t *m = multifpl_crea();
    m->alturas = arr_Crear(0, elem_DOUBLE, 0);
    for (double h : alturas) arr_AnyadirDouble(m->alturas, h);
    m->NomFicherosFpl = arr_Crear(0, elem_CADENA, 0);
    for (const char *s : nombres) arr_AnyadirCADENA(m->NomFicherosFpl, s);
    return m;
}

TEST(ListasDeFicheros, IgualesPorAlturas)
{
    // b has other names but the same heights and is equal to a. c is 0.0000001 away in one height
    // and is not, so the tolerance of the table rows does not apply here. d is shorter.
    multifpl_t *a = lista({1.5, 2.0}, {"A.FPL", "B.FPL"}), *b = lista({1.5, 2.0}, {"C.FPL", "D.FPL"});
    multifpl_t *c = lista({1.5000001, 2.0}, {"A.FPL", "B.FPL"}), *d = lista({1.5}, {"A.FPL"});
    EXPECT_TRUE(multifpl_iguales(a, b));
    EXPECT_FALSE(multifpl_iguales(a, c));
    EXPECT_FALSE(multifpl_iguales(a, d));
    for (multifpl_t **m : {&a, &b, &c, &d}) multifpl_destruye(m);
}

TEST(ListasDeFicheros, AlturasLuegoNombres)
{
    std::string largo = "/usr/VELK/" + std::string(300, 'D') + "/CAB.FPL";   // beyond 150 characters
    multifpl_t *a = lista({1.5, 0.25}, {largo.c_str(), "PIE.FPL"});
    FILE *f = tmpfile();
    // The flag picks the half to write: CIERTO gives the count and the heights, FALSO the names,
    // one to a line. The heights leave their line open, so ctxt_fin_linea has to come between the
    // two calls.
    multifpl_graba(a, f, CIERTO);
    ctxt_fin_linea(f);
    multifpl_graba(a, f, FALSO);
    EXPECT_EQ(prueba_lee_flujo(f), "2\t1.500000\t0.25\t\n" + largo + "\t\nPIE.FPL\t\n");
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "TABLAS"));
    multifpl_t *b = multifpl_crea();
    EXPECT_FALSE(multifpl_lee(b, &t, FALSO));   // names before heights
    EXPECT_EQ(b->NomFicherosFpl, nullptr);
    ctxt_cierra(&t);
    // Closing the reader leaves the stream open, so it can be rewound and opened again for a read
    // in the right order.
    rewind(f);
    ASSERT_TRUE(ctxt_abre(&t, f, "TABLAS"));
    ASSERT_TRUE(multifpl_lee(b, &t, CIERTO)) << t.error;
    ASSERT_TRUE(multifpl_lee(b, &t, FALSO)) << t.error;
    EXPECT_TRUE(multifpl_iguales(a, b));
    // multifpl_iguales does not look at the names, so the 318-character name needs a check of its
    // own.
    EXPECT_EQ(std::string(arr_GetCADENA(b->NomFicherosFpl, 0)), largo);
    ctxt_cierra(&t);
    fclose(f);
    multifpl_destruye(&a);
    multifpl_destruye(&b);

    // The second text has its three heights but a single line for three names, the third has its
    // three names but two heights. Both are refused while the heights are read, before any name is
    // asked for.
    struct caso {
        const char *texto, *error;
    } casos[] = {
        {"0\t\n", "M.TXT, línea 1: lista de ficheros vacía"},
        {"3\t1\t2\t3\t\nA\t\n", "M.TXT, línea 1: la cuenta pasa del final del fichero"},
        {"3\t1\t2\t\nA\t\nB\t\nC\t\n", "M.TXT, línea 1: faltan alturas en la línea"},
    };
    for (auto &c : casos) {
        FILE *g = prueba_flujo(c.texto);
        ASSERT_TRUE(ctxt_abre(&t, g, "M.TXT"));
        multifpl_t *m = multifpl_crea();
        EXPECT_FALSE(multifpl_lee(m, &t, CIERTO));
        EXPECT_EQ(t.error, c.error);
        EXPECT_EQ(m->alturas, nullptr);
        multifpl_destruye(&m);
        ctxt_cierra(&t);
        fclose(g);
    }
}

}  // namespace
