// Tests of the pieces of the composition's drawings: their text form in the
// composition file (both versions), views, keys and damaged forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "datotabl.h"
#include "interior.h"
#include "polidibu.h"
#include "velkstr.h"

namespace {

std::string graba(const polidibu_t *p)
{
    FILE *f = tmpfile();
    polidibu_graba(p, f);
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

BOOL lee(const std::string &texto, polidibu_t *p, uint16_t version, std::string *error)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, "LUMBRA.EDI") && polidibu_lee(p, &t, version);
    *error = t.error;
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

// A hidden simple piece at (12.5, 0.25) with its label and no table rows.
polidibu_t *pieza(const char *fpl)
{
    polidibu_t *p = polidibu_crea();
    interior_pon_fichero(p->interior, fpl, 1, 0);
    contorno_pon_nombre(p->contorno, "PORTICO 1");
    p->contorno->x = 2;
    p->contorno->y = 1;
    p->contorno->altura = 0.5;
    p->contorno->longitud = 4;
    p->oculto = 1;
    p->x = 12.5;
    p->y = 0.25;
    p->despx = -3;
    p->despy = -7.5;
    p->ver_contorno = 0;
    return p;
}

}   // namespace

TEST(PiezaDeDibujo, FormaDeTextoEnLasDosVersiones)
{
    polidibu_t *p = pieza("/usr/VELK/OBRA/P1.FPL");
    const std::string texto = graba(p);
    const std::string cabeza1 = "s\t12.500000\t0.25\t\n-3.000000\t-7.500000\t\n0\t\n";
    ASSERT_EQ(texto.substr(0, cabeza1.size()), cabeza1);
    // label, then a one-cell grid (sizes 0, counted once, key 0), then no table data
    EXPECT_EQ(texto, cabeza1 +
                         "2.000000\t1.000000\t\n0.5\t4.000000\t\nPORTICO 1\t\n"
                         "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n1\t\n1\t\n/usr/VELK/OBRA/P1.FPL\t\n1\t\n0\t\n"
                         "0\t\n");

    // write, read, write equal; the label's colour is set back to 1 and no
    // view is left to restore
    polidibu_t *q = polidibu_crea();
    q->contorno_previo = 0;
    std::string error;
    ASSERT_TRUE(lee(texto, q, 1, &error)) << error;
    EXPECT_EQ(graba(q), texto);
    EXPECT_EQ(q->contorno->bandera, 1);
    EXPECT_EQ(q->contorno_previo, 1);
    EXPECT_EQ(q->oculto, 1);

    // version 0 has no displacement line: it reads back with (0, 0)
    const std::string texto0 = "n\t12.500000\t0.25\t\n" + texto.substr(cabeza1.size() - 3);
    ASSERT_TRUE(lee(texto0, q, 0, &error)) << error;
    EXPECT_EQ(q->despx, 0.0);
    EXPECT_EQ(q->despy, 0.0);
    EXPECT_EQ(q->oculto, 0);
    EXPECT_EQ(q->x, 12.5);
    EXPECT_EQ(q->ver_contorno, 0);

    // with table rows the array comes with its count line
    datotabl_t *d = datotabl_crea();
    d->num_filas_tabla = 2;
    d->indice_tabla = 1;
    d->altura_filas = 0.75;
    arr_AnyadirPuntero(p->datos_tabla, d);
    const std::string con_datos = graba(p);
    EXPECT_EQ(con_datos.substr(con_datos.size() - 21), "1\t\n2\t1\t0.75\t\n0\t\n0\t\n\t\n");
    ASSERT_TRUE(lee(con_datos, q, 1, &error)) << error;
    EXPECT_EQ(graba(q), con_datos);
    polidibu_t *copia = polidibu_duplica(q);
    polidibu_destruye(&q);
    EXPECT_EQ(graba(copia), con_datos);

    polidibu_destruye(&copia);
    polidibu_destruye(&p);
}

TEST(PiezaDeDibujo, DanyadasSeRechazanSinTocarLaPieza)
{
    polidibu_t *p = pieza("/usr/VELK/OBRA/P1.FPL");
    const std::string bueno = graba(p);
    const size_t vista = bueno.find("\n0\t\n") + 1;   // the view word's line
    struct caso {
        std::string texto;
        const char *linea;
    } casos[] = {
        {bueno.substr(0, vista) + "x\t\n" + bueno.substr(vista + 3), "línea 3"},
        {bueno.substr(0, vista) + "2\t\n" + bueno.substr(vista + 3), "línea 3"},
        {"s\t12.5\t\n" + bueno.substr(bueno.find('\n') + 1), "línea 1"},
        {"s\tnan\t1\t\n" + bueno.substr(bueno.find('\n') + 1), "línea 1"},
        {"s\t1\t1\t\n1\t\n" + bueno.substr(bueno.find("\n0\t\n") + 1), "línea 2"},
        {bueno.substr(0, bueno.size() - 3), nullptr},   // cut before the table data
        {bueno.substr(0, bueno.size() - 3) + "4000000000\t\n", "línea"},
        {"", nullptr},
    };
    for (const caso &c : casos) {
        polidibu_t *q = pieza("/usr/VELK/OBRA/OTRO.FPL");
        const std::string antes = graba(q);
        std::string error;
        EXPECT_FALSE(lee(c.texto, q, 1, &error)) << c.texto;
        EXPECT_NE(error.find("LUMBRA.EDI"), std::string::npos) << error;
        if (c.linea != nullptr) {
            EXPECT_NE(error.find(c.linea), std::string::npos) << c.texto << " -> " << error;
        }
        EXPECT_EQ(graba(q), antes);
        polidibu_destruye(&q);
    }
    polidibu_destruye(&p);
}

TEST(PiezaDeDibujo, VistasClavesYFicheros)
{
    polidibu_t *p = polidibu_crea();
    // recordar 0 twice: back to the view it started in, nothing to restore
    polidibu_conmuta_vista(p, 0);
    EXPECT_EQ(p->ver_contorno, 0);
    polidibu_conmuta_vista(p, 0);
    EXPECT_EQ(p->ver_contorno, 1);
    EXPECT_EQ(p->contorno_previo, 1);
    // a sheet-wide switch with recordar 1 from detail view records 0
    p->ver_contorno = 0;
    polidibu_conmuta_vista(p, 1);
    EXPECT_EQ(p->ver_contorno, 1);
    EXPECT_EQ(p->contorno_previo, 0);
    polidibu_t *q = polidibu_crea();
    polidibu_copia_vista(q, p);
    EXPECT_EQ(q->contorno_previo, 0);
    polidibu_destruye(&q);
    polidibu_destruye(&p);

    // a drive in front of the key names the same piece
    polidibu_t *a = pieza("X:/usr/VELK/OBRA/P1.FPL");
    polidibu_t *b = pieza("/usr/VELK/OBRA/P1.FPL");
    polidibu_t *c = pieza("/usr/VELK/OBRA/P2.FPL");
    EXPECT_EQ(polidibu_distintos(a, b), 0);
    EXPECT_EQ(polidibu_distintos(a, c), 1);
    polidibu_destruye(&a);
    polidibu_destruye(&b);
    polidibu_destruye(&c);

    // a 2 x 3 grid with two cells empty gives four names, in cell order
    polidibu_t *g = polidibu_crea();
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    array_t *veces = arr_Crear(0, elem_U_SHORT, 0);
    const char *celdas[] = {"A.FPL", NULL, "B.FPL", "C.FPL", NULL, "D.FPL"};
    for (const char *n : celdas) {
        if (n != NULL) arr_AnyadirCADENA(nombres, n);
        else arr_Ampliar(nombres, arr_GetNumElementos(nombres) + 1);   // an empty cell
        arr_AnyadirUShort(veces, 1);
    }
    array_t *alturas = arr_Crear(0, elem_DOUBLE, 0);
    array_t *anchuras = arr_Crear(0, elem_DOUBLE, 0);
    for (int i = 0; i < 2; i++) arr_AnyadirDouble(alturas, 10);
    for (int i = 0; i < 3; i++) arr_AnyadirDouble(anchuras, 5);
    ASSERT_TRUE(interior_pon_rejilla(g->interior, 2, 3, nombres, veces, NULL, alturas, anchuras));
    array_t *fpls = polidibu_ficheros_graficos(g);
    ASSERT_EQ(arr_GetNumElementos(fpls), 4u);
    EXPECT_STREQ(arr_GetCADENA(fpls, 0), "A.FPL");
    EXPECT_STREQ(arr_GetCADENA(fpls, 1), "B.FPL");
    EXPECT_STREQ(arr_GetCADENA(fpls, 2), "C.FPL");
    EXPECT_STREQ(arr_GetCADENA(fpls, 3), "D.FPL");
    for (array_t *x : {fpls, nombres, veces, alturas, anchuras}) arr_Destruir(x);
    polidibu_destruye(&g);
}

TEST(PiezaDeDibujo, DatosDeTablaYClavesNumericas)
{
    polidibu_t *p = polidibu_crea();
    EXPECT_FALSE(polidibu_anyade_clave_num(p, 3));   // no cell, no key yet
    interior_pon_fichero(p->interior, "A.FPL", 1, 9);
    EXPECT_EQ(polidibu_obtener_clave_num(p), 9);
    EXPECT_TRUE(polidibu_anyade_clave_num(p, 4));
    EXPECT_EQ(arr_GetNumElementos(p->interior->claves_num), 2u);
    EXPECT_EQ(arr_GetUShort(p->interior->claves_num, 1), 4);

    auto lee = [](polidibu_t *q, const std::string &texto, std::string *error) {
        FILE *f = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f);
        rewind(f);
        ctxt_t t;
        BOOL ok = ctxt_abre(&t, f, "DIBUJOS.LST") && polidibu_lee_datos_tabla(q, &t);
        *error = t.error;
        ctxt_cierra(&t);
        fclose(f);
        return ok;
    };
    std::string error;
    // Two records before; one with rows after; a damaged one leaves it.
    arr_AnyadirPuntero(p->datos_tabla, datotabl_crea());
    arr_AnyadirPuntero(p->datos_tabla, datotabl_crea());
    ASSERT_TRUE(lee(p, "3\t2\t0.5\t\n0\t\n0\t\nFILAS.FPL\t\n", &error)) << error;
    ASSERT_EQ(arr_GetNumElementos(p->datos_tabla), 1u);
    const datotabl_t *d = (const datotabl_t *)arr_GetPuntero(p->datos_tabla, 0);
    EXPECT_EQ(d->num_filas_tabla, 3u);
    EXPECT_EQ(d->indice_tabla, 2u);
    EXPECT_STREQ(d->NombreFicheroFilasFpl, "FILAS.FPL");
    EXPECT_FALSE(lee(p, "3\t2\t0\t\n", &error));
    EXPECT_EQ(error, "DIBUJOS.LST, línea 1: altura de filas no positiva");
    ASSERT_EQ(arr_GetNumElementos(p->datos_tabla), 1u);
    EXPECT_EQ(((const datotabl_t *)arr_GetPuntero(p->datos_tabla, 0))->num_filas_tabla, 3u);
    polidibu_destruye(&p);
}
