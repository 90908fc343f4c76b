// Tests of the sheet formats and false formats: sizes in centimetres, the
// border, frame and usable area of a sheet, and FORMATFA.LSO written, read
// back and kept whole when a write stops half-way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "array.h"
#include "caj.h"
#include "formato.h"
#include "polig_c.h"

namespace {

// Sheet sizes go in as millimetres, and the geometry derived from them is checked in centimetres
// against hand-worked figures. The file tests work in fresh temporary directories and compare
// FORMATFA.LSO byte by byte, using small helpers that read and write whole files. One list is
// saved, read back and saved again, then saved with a hook that stops the write, which must be
// removed before the next save. The damaged texts are each read through the same call, which must
// create nothing and name the file and line.
std::string directorio_prueba()
{
    std::string plantilla = ::testing::TempDir() + "formatoXXXXXX";
    char *d = mkdtemp(plantilla.data());
    return d != NULL ? std::string(d) : std::string();
}

// A missing file gives the marker "<no existe>" rather than an empty string, so a test can tell it
// from an empty file. Binary mode keeps the line ends as they were written.
std::string lee_fichero(const std::string &ruta)
{
    std::string s;
    FILE *f = fopen(ruta.c_str(), "rb");
    if (f == NULL) return "<no existe>";
    // An int, not a char, so that a byte of 255 is not taken for EOF.
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

// Opening with "wb" empties an existing file first, so successive cases can reuse one path without
// remains of the longer text before.
void escribe_fichero(const std::string &ruta, const std::string &texto)
{
    FILE *f = fopen(ruta.c_str(), "wb");
    fwrite(texto.data(), 1, texto.size(), f);
    fclose(f);
}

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

TEST(Formatos, MaximosYGeometriaDeUnA1)
{
    formarray_t *a = formarray_crea_falso();
    EXPECT_STREQ(a->nombre, "FORMATOS FALSOS");
    formarray_anyade_formato(a, formato_crea("A1", 840, 594));
    // The answer is the index of the new size, 1 for the second. A2 is smaller than A1, so the
    // maxima checked next must still come from A1.
    EXPECT_EQ(formarray_anyade_formato(a, formato_crea("A2", 594, 420)), 1u);
    EXPECT_NEAR(a->ancho_max, 92.4, 1e-9);    // 1.1 x 84.0
    EXPECT_NEAR(a->alto_max, 65.34, 1e-9);    // 1.1 x 59.4
    EXPECT_EQ(formato_crea("DEMASIADOLARGO", 1, 1), nullptr);

    caj_t *cajetin = caj_crea(18, 6, NULL);
    array_t *util = arr_Crear(0, elem_PUNTO2D, 0);
    ASSERT_TRUE(formarray_poligono_util(a, 0, cajetin, util));
    // frame 2.5 .. 83.5 by 0.5 .. 58.9; the title block from x 65.5 up to y 6.5
    std::vector<std::pair<double, double>> esperado = {
        {2.5, 0.5}, {65.5, 0.5}, {65.5, 6.5}, {83.5, 6.5}, {83.5, 58.9}, {2.5, 58.9}};
    auto v = puntos(util);
    ASSERT_EQ(v.size(), esperado.size());
    for (size_t i = 0; i < v.size(); i++) {
        EXPECT_NEAR(v[i].first, esperado[i].first, 1e-9);
        EXPECT_NEAR(v[i].second, esperado[i].second, 1e-9);
    }
    // The frame is 84 - 2.5 - 0.5 = 81 wide and 59.4 - 0.5 - 0.5 = 58.4 high; less the 18 x 6
    // title block that leaves 4730.4 - 108 = 4622.4.
    EXPECT_NEAR(polig_calcula_area(util), 81.0 * 58.4 - 18.0 * 6.0, 1e-9);
    double x, y;
    ASSERT_TRUE(formarray_origen_cajetin(a, 0, cajetin, &x, &y));
    // The block sits in the lower right corner of the frame: 83.5 - 18 = 65.5, with its base on
    // the lower margin.
    EXPECT_NEAR(x, 65.5, 1e-9);
    EXPECT_NEAR(y, 0.5, 1e-9);
    EXPECT_FALSE(formarray_poligono_util(a, 0, cajetin, util));   // output not empty
    EXPECT_FALSE(formarray_borde(a, 2, util));                    // no such size
    arr_Destruir(util);

    // without a title block the usable area is the frame's rectangle
    caj_t *sin = caj_crea(0, 0, NULL);
    array_t *marco = arr_Crear(0, elem_PUNTO2D, 0), *util0 = arr_Crear(0, elem_PUNTO2D, 0);
    ASSERT_TRUE(formarray_marco(a, 1, marco));
    ASSERT_TRUE(formarray_poligono_util(a, 1, sin, util0));
    EXPECT_EQ(arr_GetNumElementos(util0), 4u);
    EXPECT_NEAR(polig_calcula_area(util0), polig_calcula_area(marco), 1e-9);
    // The margins take 2.5 + 0.5 = 3 from the width and 0.5 + 0.5 = 1 from the height, so the area
    // is 56.4 x 41 = 2312.4.
    EXPECT_NEAR(polig_calcula_area(marco), (59.4 - 3.0) * (42.0 - 1.0), 1e-9);
    array_t *borde = arr_Crear(0, elem_PUNTO2D, 0);
    ASSERT_TRUE(formarray_borde(a, 1, borde));
    EXPECT_NEAR(polig_calcula_area(borde), 59.4 * 42.0, 1e-9);
    arr_Destruir(marco);
    arr_Destruir(util0);
    arr_Destruir(borde);
    caj_destruye(&sin);
    caj_destruye(&cajetin);
    formarray_destruye(&a);
}

// Answering FALSO makes the save stop and fail before the rename, which leaves the old file in
// place.
BOOL s_para_antes_de_renombrar(const char *) { return FALSO; }

TEST(Formatos, FicheroDeFalsosIdaVueltaYEscrituraInterrumpida)
{
    std::string dir = directorio_prueba();
    ASSERT_FALSE(dir.empty());
    array_t *s = NULL;
    superfor_crea_falsos(&s, 2);
    formarray_t *a = (formarray_t *)arr_GetPuntero(s, 0);
    // A margin other than the default 2.5 shows that the value is really written for this array.
    a->margenIzq = 2.0;
    formarray_anyade_formato(a, formato_crea("FALSO", 900, 500));
    EXPECT_FALSE(superfor_graba_falsos(NULL, dir.c_str()));
    ASSERT_TRUE(superfor_graba_falsos(s, dir.c_str()));
    std::string escrito = lee_fichero(dir + "/FORMATFA.LSO");
    // The maxima are 1.1 x 90 = 99 and 1.1 x 50 = 55. The second array has no sizes, so only its
    // name and a 0 are written, without margins.
    EXPECT_EQ(escrito, "2\t\nFORMATOS FALSOS\t\n1\t\n2.000000\t\n0.5\t\n0.5\t\n0.5\t\n99.000000\t55.000000\t\n"
                       "FALSO\t\n900\t500\t\nFORMATOS FALSOS\t\n0\t\n");
    array_t *r = NULL;
    std::string error;
    ASSERT_TRUE(superfor_lee_falsos(&r, dir.c_str(), &error)) << error;
    ASSERT_EQ(arr_GetNumElementos(r), 2u);
    const formarray_t *b = (const formarray_t *)arr_GetPuntero(r, 1);   // saved with no sizes
    // The file holds no margins for this array, so these are the defaults that the reader leaves
    // in it.
    EXPECT_DOUBLE_EQ(b->margenIzq, 2.5);
    EXPECT_DOUBLE_EQ(b->margenDer, 0.5);
    EXPECT_EQ(formarray_num_formatos(b), 0u);
    // written again, the same bytes
    std::string dir2 = directorio_prueba();
    // A second directory keeps the first file as it is for the interrupted save below.
    ASSERT_TRUE(superfor_graba_falsos(r, dir2.c_str()));
    EXPECT_EQ(lee_fichero(dir2 + "/FORMATFA.LSO"), escrito);

    // a write stopped once the temporary is complete leaves the old file whole
    formarray_anyade_formato(a, formato_crea("FALSO", 1200, 800));
    superfor_pon_gancho(s_para_antes_de_renombrar);
    EXPECT_FALSE(superfor_graba_falsos(s, dir.c_str()));
    // The hook stays set until it is replaced; left in place, it would stop the next save too.
    superfor_pon_gancho(NULL);
    EXPECT_EQ(lee_fichero(dir + "/FORMATFA.LSO"), escrito);
    ASSERT_TRUE(superfor_graba_falsos(s, dir.c_str()));
    // The added 1200 x 800 size makes the new text differ, so this shows that the later save did
    // replace the file.
    EXPECT_NE(lee_fichero(dir + "/FORMATFA.LSO"), escrito);
    EXPECT_EQ(lee_fichero(dir + "/FORMATFA.TMP"), "<no existe>");
    superfor_destruye(&s);
    superfor_destruye(&r);
}

TEST(Formatos, FicheroDanyadoEsErrorDeLectura)
{
    std::string dir = directorio_prueba();
    struct caso {
        std::string texto, error;
    } casos[] = {
        {"3\t\nFORMATOS FALSOS\t\n0\t\n", "FORMATFA.LSO, línea 1: la cuenta pasa del final del fichero"},
        {"1\t\nUN NOMBRE DE FORMATOS LARGO\t\n0\t\n", "FORMATFA.LSO, línea 2: nombre de formatos de más de 19 caracteres"},
        {"1\t\nF\t\n1\t\n1\t\n1\t\n1\t\n1\t\n1\t1\t\nFALSO123456\t\n900\t500\t\n",
         "FORMATFA.LSO, línea 9: nombre de formato de más de 9 caracteres"},
        {"1\t\nF\t\n1\t\n1\t\n1\t\n1\t\n1\t\n1\t1\t\nFALSO\t\n0\t500\t\n",
         "FORMATFA.LSO, línea 10: formato falso de tamaño no positivo"},
        {"1\t\nF\t\n1\t\n1\t\n1\t\n1\t\n1\t\n1\t1\t\nFALSO\t\n9999999999\t500\t\n",
         "FORMATFA.LSO, línea 10: número fuera de rango"},
        {"1\t\nF\t\n5\t\n1\t\n1\t\n1\t\n1\t\n1\t1\t\nFALSO\t\n900\t500\t\n",
         "FORMATFA.LSO, línea 3: la cuenta pasa del final del fichero"},
    };
    // Counts are checked against the lines left: in the last case 5 sizes at two lines each need
    // 10 lines, besides the margins and maxima, and only 7 follow.
    for (auto &c : casos) {
        escribe_fichero(dir + "/FORMATFA.LSO", c.texto);
        array_t *r = NULL;
        std::string error;
        EXPECT_FALSE(superfor_lee_falsos(&r, dir.c_str(), &error));
        // Nothing half-built may be handed back, so there is nothing to destroy after a failure.
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(error, dir + "/" + c.error);
    }
    remove((dir + "/FORMATFA.LSO").c_str());
    array_t *r = NULL;
    std::string error;
    EXPECT_FALSE(superfor_lee_falsos(&r, dir.c_str(), &error));
    EXPECT_EQ(error, dir + "/FORMATFA.LSO, línea 1: no se puede leer");
}

}  // namespace
