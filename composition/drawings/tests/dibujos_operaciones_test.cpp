// Tests of the operations on a placed drawing: hiding and showing with the
// hidden count kept equal to the flags, the table rows a drawing brings,
// placing its pieces, colours, views and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "array.h"
#include "datotabl.h"
#include "dibujos.h"
#include "interior.h"
#include "polidibu.h"

namespace {

// A drawing of n visible pieces, piece k drawn from the plot file "Pk.FPL".
dibujos_t *dibujo_de(uint32_t n)
{
    // Family 0 and index 0 are the same for every drawing made here, and piece k has the same key
    // in each. A drawing of three pieces therefore begins with the same two pieces as a drawing of
    // two, which the equality test relies on.
    dibujos_t *d = dibujos_crea_en_familia(0, 0);
    d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t k = 0; k < n; k++) {
        polidibu_t *p = polidibu_crea();
        const std::string fpl = "P" + std::to_string(k) + ".FPL";
        interior_pon_fichero(p->interior, fpl.c_str(), 0, 0);
        // From here the piece is reached through the drawing's array; the tests destroy the
        // drawing and not its pieces.
        arr_AnyadirPuntero(d->poligonos, p);
    }
    return d;
}

std::string banderas(const dibujos_t *d)
{
    // One character per piece in index order, '1' for hidden: "011" means piece 0 visible, pieces
    // 1 and 2 hidden. It is built from dibujos_esta_oculto and not from d->ocultados, so that the
    // count can be compared with it.
    std::string s;
    for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(d); i++) s += dibujos_esta_oculto(d, i) ? '1' : '0';
    return s;
}

void anyade_datos(dibujos_t *d, uint32_t i, uint32_t filas)
{
    datotabl_t *t = datotabl_crea();
    t->num_filas_tabla = filas;
    // A record with rows gets a positive height, because the reader of table data refuses rows of
    // height 0.
    t->altura_filas = filas ? 0.5 : 0;
    // Calls for the same piece add up in order, which is how a case gives one piece several
    // records.
    arr_AnyadirPuntero(dibujos_datos_tabla(d, i), t);
}

}   // namespace

TEST(OperacionesDeDibujo, OcultarYMostrarLlevanLaCuentaDeOcultos)
{
    enum accion { OCULTA, MUESTRA, OCULTA_TODOS, MUESTRA_TODOS };
    struct paso {
        accion a;
        // Used only by the steps on a single piece; the whole-drawing steps carry a 0 that is not
        // passed on.
        uint32_t i;
        const char *banderas;
    };
    // Each step on the same drawing of three pieces, then the flags it leaves.
    const std::vector<paso> pasos = {
        {OCULTA, 1, "010"},       {OCULTA, 1, "010"},   // twice counts once
        {MUESTRA, 0, "010"},                            // a visible piece changes nothing
        {OCULTA, 2, "011"},       {MUESTRA, 1, "001"},  {MUESTRA, 1, "001"},
        {OCULTA_TODOS, 0, "111"}, {MUESTRA, 0, "011"},  {MUESTRA_TODOS, 0, "000"},
        {MUESTRA_TODOS, 0, "000"}, {OCULTA_TODOS, 0, "111"}, {OCULTA_TODOS, 0, "111"},
    };
    // The drawing is not rebuilt between steps, so each expected string depends on the steps
    // before it, and inserting or moving one changes those that follow.
    dibujos_t *d = dibujo_de(3);
    for (size_t k = 0; k < pasos.size(); k++) {
        const paso &p = pasos[k];
        switch (p.a) {
        case OCULTA: dibujos_oculta(d, p.i); break;
        case MUESTRA: dibujos_muestra(d, p.i); break;
        case OCULTA_TODOS: dibujos_oculta_todos(d); break;
        case MUESTRA_TODOS: dibujos_muestra_todos(d); break;
        }
        const std::string b = banderas(d);
        EXPECT_EQ(b, p.banderas) << "paso " << k;
        // The expected count comes from the flags themselves: "011" after hiding piece 2 asks for
        // 2, and "001" after showing piece 1 asks for 1.
        const uint32_t ocultas = (uint32_t)std::count(b.begin(), b.end(), '1');
        EXPECT_EQ(d->ocultados, ocultas) << "paso " << k;
        for (uint32_t i = 0; i < 3; i++) EXPECT_NE(dibujos_esta_visible(d, i), dibujos_esta_oculto(d, i));
    }
    dibujos_oculta(d, 0);   // already hidden: nothing moves
    dibujos_muestra(d, 2);
    // The last step left three hidden and showing piece 2 made them two, so the call takes one off
    // and returns the new count, 1, not the old one.
    EXPECT_EQ(dibujos_descuenta_oculto(d), 1u);
    EXPECT_EQ(d->ocultados, 1u);
    dibujos_destruye(&d);
}

TEST(OperacionesDeDibujo, FilasQueAportaALaTabla)
{
    struct caso {
        const char *nombre;
        std::vector<std::vector<uint32_t>> filas;   // per piece, its records' rows
        uint16_t dibujo;
        // Needs one entry per piece of filas, since both are indexed by the same i.
        std::vector<uint16_t> piezas;
    };
    const std::vector<caso> casos = {
        {"sin datos", {{}, {}}, 0, {0, 0}},
        {"registros de 0 filas", {{0}, {0, 0}}, 0, {0, 0}},
        {"la segunda pieza, en su segundo registro", {{0}, {0, 3}}, 1, {0, 1}},
        {"la primera pieza", {{2}, {}}, 1, {1, 0}},
    };
    for (const caso &c : casos) {
        dibujos_t *d = dibujo_de((uint32_t)c.filas.size());
        for (uint32_t i = 0; i < c.filas.size(); i++)
            for (uint32_t f : c.filas[i]) anyade_datos(d, i, f);
        // The answer is a yes or no, not a number of rows. For {{0}, {0, 3}} the pieces give 0 and
        // 1 and the drawing gives 1: the empty first record must not end the search, and the 3
        // rows still count as 1.
        EXPECT_EQ(dibujos_aporta_filas_a_la_tabla(d), c.dibujo) << c.nombre;
        for (uint32_t i = 0; i < c.filas.size(); i++)
            EXPECT_EQ(dibujos_poligono_aporta_filas(d, i), c.piezas[i]) << c.nombre << ", pieza " << i;
        dibujos_destruye(&d);
    }
}

TEST(OperacionesDeDibujo, ColocarColoresVistasYClaves)
{
    dibujos_t *d = dibujo_de(2);
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(puntos, 3.5, -1.25);
    arr_AnyadirPunto2D(puntos, 40, 20);
    // Point k places piece k, so the array has one point for each of the two pieces.
    dibujos_asigna_plano(d, 4, puntos);
    // Destroyed before any position is read, so the pieces must hold the coordinates themselves
    // and not refer to the array.
    arr_Destruir(puntos);
    EXPECT_EQ(d->plano, 4u);
    double x = 0, y = 0;
    dibujos_obtener_posicion(d, 0, &x, &y);
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(y, -1.25);
    // Either output may be null when only one coordinate is wanted; y still holds -1.25 here until
    // the next call fills it.
    dibujos_obtener_posicion(d, 1, &x, nullptr);
    EXPECT_EQ(x, 40);
    dibujos_obtener_posicion(d, 1, nullptr, &y);
    EXPECT_EQ(y, 20);
    dibujos_pon_posicion(d, 1, 7, 8);
    EXPECT_EQ(dibujos_poligono(d, 1)->x, 7);
    EXPECT_EQ(dibujos_poligono(d, 1)->y, 8);
    EXPECT_EQ(dibujos_poligono(d, 0)->x, 3.5);   // the other piece stays

    dibujos_pon_color(d, 5);
    // Set after the colour of the whole drawing, so piece 0 keeping 5 shows that this call reaches
    // only piece 1.
    dibujos_pon_color_poligono(d, 1, 2);
    EXPECT_EQ(dibujos_poligono(d, 0)->contorno->bandera, 5);
    EXPECT_EQ(dibujos_poligono(d, 1)->contorno->bandera, 2);

    polidibu_t *origen = polidibu_crea();
    // A new piece starts with 1 here, so only a 0 in the source can show that the view was copied.
    origen->ver_contorno = 0;
    origen->contorno_previo = 0;
    dibujos_pon_vista_poligono(d, 1, origen);
    EXPECT_EQ(dibujos_poligono(d, 1)->ver_contorno, 0);
    EXPECT_EQ(dibujos_poligono(d, 0)->ver_contorno, 1);
    polidibu_destruye(&origen);

    EXPECT_STREQ(dibujos_obtener_clave(d, 0), "P0.FPL");
    EXPECT_STREQ(dibujos_obtener_clave(d, 1), "P1.FPL");
    dibujos_destruye(&d);
}

TEST(OperacionesDeDibujo, IgualesCopiasDePiezasYPiezasQueSeQuedan)
{
    dibujos_t *dos = dibujo_de(2), *tres = dibujo_de(3);
    struct caso {
        const char *nombre;
        void (*cambia)(dibujos_t *b);
        // Expected results of comparing a with b and b with a. They can differ: a's two pieces
        // match the first two of b, which gives 1, while b has a third piece with no partner in a,
        // which gives 0.
        uint16_t a_b, b_a;
    };
    // a: two pieces P0, P1; b: three, P0, P1, P2 unless changed.
    const std::vector<caso> casos = {
        {"los dos primeros iguales", [](dibujos_t *) {}, 1, 0},
        {"otra familia", [](dibujos_t *b) { b->familia = 1; }, 0, 0},
        {"otro índice", [](dibujos_t *b) { b->indice = 1; }, 0, 0},
        {"otra bandera", [](dibujos_t *b) { b->alinear_con_anterior = 1; }, 0, 0},
        {"con unidad", [](dibujos_t *b) {
             // The old interior is freed before its pointer is overwritten, as nothing else would
             // free it afterwards. The new key differs only in the drive "X:", which the
             // comparison ignores.
             interior_libera(&dibujos_poligono(b, 1)->interior);
             dibujos_poligono(b, 1)->interior = interior_crea(NULL);
             interior_pon_fichero(dibujos_poligono(b, 1)->interior, "X:P1.FPL", 0, 0);
         }, 1, 0},
        {"otra clave", [](dibujos_t *b) {
             interior_libera(&dibujos_poligono(b, 0)->interior);
             dibujos_poligono(b, 0)->interior = interior_crea(NULL);
             interior_pon_fichero(dibujos_poligono(b, 0)->interior, "Q.FPL", 0, 0);
         }, 0, 0},
    };
    for (const caso &c : casos) {
        // A fresh copy per case keeps one change from reaching the next, and leaves tres whole for
        // the checks after the loop.
        dibujos_t *b = dibujos_duplica(tres);
        c.cambia(b);
        EXPECT_EQ(dibujos_iguales(dos, b), c.a_b) << c.nombre;
        EXPECT_EQ(dibujos_iguales(b, dos), c.b_a) << c.nombre;
        dibujos_destruye(&b);
    }
    // With no pieces there is nothing that could differ, yet the answer must be 0.
    dibujos_t *vacio = dibujos_crea_en_familia(0, 0);
    EXPECT_EQ(dibujos_iguales(vacio, tres), 0);

    // Copies of the pieces carry the hidden count; keeping the first two
    // drops the hidden third from the count.
    dibujos_oculta(tres, 2);
    dibujos_t *copia = dibujos_crea_de_poligonos(tres->poligonos);
    EXPECT_EQ(dibujos_devuelve_num_poligs(copia), 3u);
    EXPECT_EQ(copia->ocultados, 1u);
    EXPECT_EQ(copia->familia, DIBUJOS_SIN_NUMERO);
    // Different addresses: the copy has its own pieces, so both drawings can be destroyed.
    EXPECT_NE(dibujos_poligono(copia, 0), dibujos_poligono(tres, 0));
    // Keeping none, or all three that are there, is refused and changes nothing; 2 is accepted.
    EXPECT_FALSE(dibujos_mantiene_poligonos(copia, 0));
    EXPECT_FALSE(dibujos_mantiene_poligonos(copia, 3));
    EXPECT_EQ(dibujos_devuelve_num_poligs(copia), 3u);
    EXPECT_TRUE(dibujos_mantiene_poligonos(copia, 2));
    EXPECT_EQ(dibujos_devuelve_num_poligs(copia), 2u);
    EXPECT_EQ(copia->ocultados, 0u);
    EXPECT_STREQ(dibujos_obtener_clave(copia, 1), "P1.FPL");
    // A NULL array still gives a drawing, which has to be destroyed like the others.
    dibujos_t *nada = dibujos_crea_de_poligonos(NULL);
    EXPECT_EQ(nada->poligonos, nullptr);

    // The loop works on copies of the pointers, so the five names must not be used after it.
    for (dibujos_t *d : {dos, tres, vacio, copia, nada}) dibujos_destruye(&d);
}
