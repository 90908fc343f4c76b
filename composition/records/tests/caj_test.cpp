// Tests of the contour labels and title blocks: their text forms, copies and
// comparison, and the long names they must keep whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "velkstr.h"
#include "prueba_composicion.h"
#include "prueba_dispositivo.h"

namespace {

// The text-form tests write records to a temporary stream, check the exact text, then rewind and
// read it back into objects already holding other values, so that anything a read fails to replace
// shows up. Damaged text is then read into a filled record, which must come out unchanged. Each
// reader is opened on a stream the test already holds and is closed before that stream. The
// drawing test compares the calls recorded by a test device instead.
TEST(Cajetines, VacioEnAmbosSentidos)
{
    caj_t *sin = caj_crea(18, 6, NULL);
    std::string largo = "/usr/VELK/" + std::string(700, 'C') + "/CAJETIN.FPL";   // beyond 512
    caj_t *con = caj_crea(1800, 6, largo.c_str());
    FILE *f = tmpfile();
    caj_graba(sin, f);
    caj_graba(con, f);
    EXPECT_EQ(prueba_lee_flujo(f), "18.000000\t6.000000\t<VACIO>\t\n1800.000000\t6.000000\t" + largo + "\t\n");
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "DIBUJOS.LST"));
    // Each target starts in the state opposite to what it will read: a must lose its name when
    // <VACIO> arrives, and b must gain one of 722 characters.
    caj_t *a = caj_crea(0, 0, "VIEJO.FPL"), *b = caj_crea(0, 0, NULL);
    ASSERT_TRUE(caj_lee(a, &t)) << t.error;
    ASSERT_TRUE(caj_lee(b, &t)) << t.error;
    EXPECT_EQ(a->NombreFicheroGrafico, nullptr);
    EXPECT_DOUBLE_EQ(a->ancho, 18.0);
    EXPECT_EQ(std::string(b->NombreFicheroGrafico), largo);
    char *nombre = NULL;
    double ancho, alto;
    // The name handed out here is released by the caller with cad_libera, apart from the box
    // itself.
    caj_datos(b, &ancho, &alto, &nombre);
    EXPECT_EQ(std::string(nombre), largo);
    EXPECT_DOUBLE_EQ(ancho, 1800.0);
    EXPECT_DOUBLE_EQ(alto, 6.0);
    cad_libera(nombre);
    ctxt_cierra(&t);
    fclose(f);
    for (caj_t **c : {&sin, &con, &a, &b}) caj_destruye(c);

    // a line past 4096 characters is a read error, the record kept
    FILE *g = prueba_flujo("10\t5\t" + std::string(4100, 'x') + "\n");
    ASSERT_TRUE(ctxt_abre(&t, g, "DIBUJOS.LST"));
    // The width 1 differs from the line's 10, so a value stored before the over-long name is
    // refused would be caught.
    caj_t *c = caj_crea(1, 2, "A.FPL");
    EXPECT_FALSE(caj_lee(c, &t));
    EXPECT_EQ(t.error, "DIBUJOS.LST, línea 1: línea de más de 4096 caracteres");
    EXPECT_STREQ(c->NombreFicheroGrafico, "A.FPL");
    EXPECT_DOUBLE_EQ(c->ancho, 1.0);
    ctxt_cierra(&t);
    fclose(g);
    // so is a name with a NUL in it, which would name the file before it
    g = prueba_flujo(std::string("10\t5\tB.FPL\0C.FPL\t\n", 18));
    // The text behind g was built with its length, 18, given explicitly: a plain C string would
    // stop at the NUL and lose C.FPL.
    ASSERT_TRUE(ctxt_abre(&t, g, "LUMBRA.EDI"));
    EXPECT_FALSE(caj_lee(c, &t));
    EXPECT_EQ(t.error, "LUMBRA.EDI, línea 1: carácter nulo en la línea");
    EXPECT_STREQ(c->NombreFicheroGrafico, "A.FPL");
    caj_destruye(&c);
    ctxt_cierra(&t);
    fclose(g);
}

TEST(Cajetines, IgualesRectanguloYCopia)
{
    // b is only 0.0000001 higher than a, and that must already count as a different size.
    caj_t *a = caj_crea(10, 5, "A.FPL"), *b = caj_crea(10, 5.0000001, "A.FPL"), *c = caj_crea(10, 5, NULL);
    EXPECT_FALSE(caj_iguales(a, b));
    EXPECT_TRUE(caj_iguales(a, c));   // the file plays no part
    caj_copia(c, b);
    EXPECT_TRUE(caj_iguales(b, c));
    EXPECT_STREQ(c->NombreFicheroGrafico, "A.FPL");
    array_t *r = arr_Crear(0, elem_PUNTO2D, 0);
    caj_rectangulo(a, 66.1, 0, r);
    ASSERT_EQ(arr_GetNumElementos(r), 4u);
    double x, y;
    // Point 2 is the corner opposite the origin: 66.1 + 10 = 76.1 and 0 + 5 = 5.
    arr_GetPunto2D(r, 2, &x, &y);
    EXPECT_DOUBLE_EQ(x, 76.1);
    EXPECT_DOUBLE_EQ(y, 5.0);
    arr_Destruir(r);
    for (caj_t **k : {&a, &b, &c}) caj_destruye(k);
}

TEST(Cajetines, RellenoDelRectanguloSoloConFichero)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    d.olvida();   // the channel's opening settings
    caj_t *con = caj_crea(18, 6, "/usr/VELK/PLANOS/CAJETIN.FPL"), *sin = caj_crea(18, 6, NULL);
    caj_rellena(sin, s, 1, 2);
    EXPECT_EQ(d.todas(), "");
    caj_rellena(con, s, 1, 2);
    // From (1, 2) a box of 18 by 6 reaches 1 + 18 = 19 and 2 + 6 = 8.
    EXPECT_EQ(d.todas(), "color 0\npoligono 1: 1,2 19,2 19,8 1,8\n");
    vplan_cierra_salida(s);
    caj_destruye(&con);
    caj_destruye(&sin);
}

TEST(Contornos, FormaDeTextoYDanyados)
{
    contorno_rotulo_t *c = contorno_crea();
    EXPECT_EQ(c->bandera, 1);
    contorno_pon_nombre(c, "Planta 1ª");
    c->x = 2.5;
    c->y = 0.1;
    c->altura = 0.35;
    c->longitud = 12.0;
    FILE *f = tmpfile();
    contorno_graba(c, f);
    EXPECT_EQ(prueba_lee_flujo(f), "2.500000\t0.1\t\n0.35\t12.000000\t\nPlanta 1ª\t\n");
    rewind(f);
    ctxt_t t;
    ASSERT_TRUE(ctxt_abre(&t, f, "LUMBRA.EDI"));
    contorno_rotulo_t *d = contorno_crea();
    // The text form carries no bandera, so it is cleared here to show that the read itself sets it
    // to 1.
    d->bandera = 0;
    ASSERT_TRUE(contorno_lee(d, &t)) << t.error;
    EXPECT_EQ(d->bandera, 1);
    EXPECT_STREQ(d->nombre, "Planta 1ª");
    EXPECT_DOUBLE_EQ(d->altura, 0.35);
    EXPECT_DOUBLE_EQ(d->longitud, 12.0);
    ctxt_cierra(&t);
    fclose(f);
    contorno_rotulo_t *e = contorno_crea();
    contorno_copia(e, d);
    EXPECT_STREQ(e->nombre, "Planta 1ª");
    EXPECT_DOUBLE_EQ(e->x, 2.5);

    struct caso {
        std::string texto, error;
    } casos[] = {
        {"1\t2\t\n3\t4\t\n", "C.TXT, línea 1: la cuenta pasa del final del fichero"},
        {"1\t\n3\t4\t\nA\t\n", "C.TXT, línea 1: faltan valores en la línea"},
        {"1\t2\t\n3\tnan\t\nA\t\n", "C.TXT, línea 2: número real no válido"},
        {"1\t2\t\n3\t4\t\n" + std::string(5000, 'n') + "\n", "C.TXT, línea 3: línea de más de 4096 caracteres"},
    };
    for (auto &k : casos) {
        FILE *g = prueba_flujo(k.texto);
        ASSERT_TRUE(ctxt_abre(&t, g, "C.TXT"));
        EXPECT_FALSE(contorno_lee(e, &t));
        EXPECT_EQ(t.error, k.error);
        EXPECT_STREQ(e->nombre, "Planta 1ª");   // kept as it was
        EXPECT_DOUBLE_EQ(e->x, 2.5);
        ctxt_cierra(&t);
        fclose(g);
    }
    for (contorno_rotulo_t **k : {&c, &d, &e}) contorno_destruye(k);
}

}  // namespace
