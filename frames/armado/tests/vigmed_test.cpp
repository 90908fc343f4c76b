// Tests of the measurement of a frame: the lengths of a shape in whole
// centimetres, the bar marks numbered into the frame, stirrup marks and the
// stirrup sets that cannot be measured.
#include "vigmed.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigdatos.h"

namespace {

// Internacional.idioma is a global that outlives a test, so the fixture saves it, sets it to 1 and
// puts it back on the way out. The text checks on the listing line in MarcasDeBarrasYEstribos are
// written for that language. The base set-up runs first and its tear-down last, so the change lies
// inside the base's own.
class VigMed : public PruebaCajas {
protected:
    int32_t idioma_ = 0;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the catalogs' language
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
};

// In the first case both hooks measure 12.5 cm: the origin rounds up to 13 and the end takes 12,
// so 13 + 250 + 12 keeps the true total of 275. With no long segment (USHRT_MAX) p1 is -1 and
// largo holds the whole polyline, 0.30 + 0.40 m = 70. A long segment of index 0 starts at the
// first point, so there is no origin hook and p1 is 0.
TEST_F(VigMed, LongitudesDeUnaFormaEnCentimetros)
{
    struct caso_t {
        const char *nombre;
        std::vector<struct punto3d_t> puntos;
        uint16_t indSegLong;
        int16_t p1;
        uint16_t largo;
        int16_t p2;
    };
    const std::vector<caso_t> casos = {
        {"el medio centimetro del gancho de origen se devuelve en el de extremo",
         {{0, 0, 0.125}, {0, 0, 0}, {2.5, 0, 0}, {2.5, 0, 0.125}}, 1, 13, 250, 12},
        {"sin gancho", {{0, 0, 0}, {3.004, 0, 0}}, 0, 0, 300, 0},
        {"sin tramo recto: la longitud total", {{0, 0, 0}, {0.3, 0, 0}, {0.3, 0.4, 0}}, USHRT_MAX, -1, 70, 0},
        {"gancho solo en el extremo", {{0, 0, 0}, {1.0, 0, 0}, {1.0, 0, 0.151}}, 0, 0, 100, 15},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The starting values match no expected result, so an output left unwritten fails the
        // case.
        int16_t p1 = 99, p2 = 99;
        uint16_t largo = 0;
        vig_medidas_forma((uint16_t)c.puntos.size(), c.puntos.data(), c.indSegLong, &p1, &largo, &p2);
        EXPECT_EQ(p1, c.p1);
        EXPECT_EQ(largo, c.largo);
        EXPECT_EQ(p2, c.p2);
    }
}

// A stirrup set of span viga with one closed shape of 0.20 x 0.50.
void estribo_con_forma(struct portico *p, uint16_t viga, uint16_t num)
{
    // The helper appends the set to p->estribos, so the set to complete is the last element of the
    // list.
    prueba_portico_estribo(p, viga, 0.5, 3.5);
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
    e->numEstribosIguales = num;
    e->numBarras = 1;
    e->barra = (struct datos_barra *)mem_calloc(1, sizeof(struct datos_barra));
    struct datos_barra &b = e->barra[0];
    b.numPuntos = 5;
    b.punto = (struct punto *)mem_calloc(5, sizeof(struct punto));
    // The fifth point repeats the first to close the loop; the perimeter, 2 x (0.20 + 0.50) = 1.40
    // m, is the length of 140 expected later.
    const double t[5][2] = {{0, 0}, {0.2, 0}, {0.2, 0.5}, {0, 0.5}, {0, 0}};
    for (int i = 0; i < 5; i++) {
        b.punto[i].viga = viga;
        b.punto[i].despl = {1.0, t[i][0], t[i][1]};
    }
    // A closed stirrup has no long straight segment, so it is measured by its total length and its
    // p1 comes out as -1.
    b.indSegLong = USHRT_MAX;
}

const struct barra *barra_de(const struct portico *p, uint32_t i)
{
    return (const struct barra *)arr_GetPuntero(p->barras, i);
}

// Two numberings meet here. The marks written into the frame count the stirrup sets by their index
// in the list, so sets 0 and 2 get 3 and 5 although their shapes are equal. The measurement merges
// equal shapes, so the same two sets give one entry.
TEST_F(VigMed, MarcasDeBarrasYEstribos)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 3);   // mark 1
    prueba_portico_barra(p, BARRA_NEG, 1.0, 4.8, 3);   // mark 1: the same shape elsewhere
    prueba_portico_barra(p, BARRA_NEG, 1.0, 4.8, 4);   // mark 2: another diameter
    ((struct barra *)arr_GetPuntero(p->barras, 1))->numBarrasIguales = 2;
    estribo_con_forma(p, 0, 12);
    // This set takes index 1 in the list, so the number 4 is skipped in the marks although the set
    // has none to receive it.
    prueba_portico_estribo(p, 1, 0.2, 3.8);            // without shapes
    estribo_con_forma(p, 1, 10);
    array_t *listado = arr_Crear(0, elem_CADENA, 0);
    // 7 and -3 come back untouched as opcion1 and opcion2; 4 and 9 are the group and frame numbers
    // printed in the listing line.
    struct medicion_portico *m = vig_medicion_portico(p, 7, -3, 4, 9, listado);
    EXPECT_EQ(barra_de(p, 0)->barra.posicion, 1);
    EXPECT_EQ(barra_de(p, 1)->barra.posicion, 1);
    EXPECT_EQ(barra_de(p, 2)->barra.posicion, 2);
    const struct estribo *e0 = (const struct estribo *)arr_GetPuntero(p->estribos, 0);
    const struct estribo *e2 = (const struct estribo *)arr_GetPuntero(p->estribos, 2);
    EXPECT_EQ(e0->barra[0].posicion, 3);   // 2 bar marks + index 0 + 1
    EXPECT_EQ(e2->barra[0].posicion, 5);   // 2 bar marks + index 2 + 1
    // An assertion that stops the test, because the entries are indexed just below.
    ASSERT_EQ(m->numEntradas, 3);
    // Bars 0 and 1 share the mark: one copy plus two copies. Both are 3.80 m long, from 0.1 to 3.9
    // and from 1.0 to 4.8.
    EXPECT_EQ(m->entrada[0].numero, 3);
    EXPECT_EQ(m->entrada[0].indDiam, 3);
    EXPECT_EQ(m->entrada[0].largo, 380);
    EXPECT_EQ(m->entrada[0].p1, 0);
    EXPECT_EQ(m->entrada[1].numero, 1);
    EXPECT_EQ(m->entrada[1].indDiam, 4);
    // the two equal stirrup shapes are one mark of 22 stirrups, 1.40 m each
    EXPECT_EQ(m->entrada[2].numero, 22);
    EXPECT_EQ(m->entrada[2].largo, 140);
    EXPECT_EQ(m->entrada[2].p1, -1);
    EXPECT_EQ(m->entrada[2].cero, 0);
    EXPECT_EQ(m->opcion1, 7);
    EXPECT_EQ(m->opcion2, -3);
    ASSERT_EQ(m->numRef, 1);
    EXPECT_STREQ(m->ref[0], "P1");
    // the set without shapes: one line, no mark
    ASSERT_EQ(arr_GetNumElementos(listado), 1u);
    const std::string linea = arr_GetCADENA(listado, 0);
    // rfind with position 0 can match at the start alone, so this checks the prefix of the line.
    EXPECT_EQ(linea.rfind("Grupo 4, p", 0), 0u) << linea;
    // The message counts spans from 1: the set lies in span index 1 and is reported as tramo 2.
    EXPECT_NE(linea.find("9, tramo 2: los estribos de 0.20 a 3.80 m"), std::string::npos) << linea;
    vig_libera_medicion_portico(m);
    arr_Destruir(listado);
    vig_libera_portico(p);
}

// Calls the numbering directly, without a listing. The stirrup mark is 1 bar mark + index 0 + 1 =
// 2; the 5 equal stirrups do not enter into it.
TEST_F(VigMed, UnaMarcaDeBarraYUnaDeEstriboDanDos)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 3);
    estribo_con_forma(p, 0, 5);
    vig_numera_posiciones(p, 1, 1, NULL);
    const struct estribo *e = (const struct estribo *)arr_GetPuntero(p->estribos, 0);
    EXPECT_EQ(e->barra[0].posicion, 2);
    vig_libera_portico(p);
}

// An empty frame still gives a measurement, with a null entry array and the frame's name as its
// one reference.
TEST_F(VigMed, SinBarrasNiEstribosSoloLosNombres)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    struct medicion_portico *m = vig_medicion_portico(p, 0, 0, 1, 1, NULL);
    EXPECT_EQ(m->numEntradas, 0);
    EXPECT_EQ(m->entrada, nullptr);
    ASSERT_EQ(m->numRef, 1);
    // Adding the same name again raises the count from 1 to 2: repeated names are kept, not
    // merged.
    vig_anyade_nombres_medicion(m, p->numNombres, p->nombre);
    EXPECT_EQ(m->numRef, 2);
    vig_libera_medicion_portico(m);
    vig_libera_portico(p);
}

}   // namespace
