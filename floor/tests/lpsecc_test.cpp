// Tests of a column's sections floor by floor.
#include "lpsecc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "glpilar.h"
#include "prueba_miembro.h"
#include "prueba_planta.h"

namespace {

// The floor fixture's job: group 1 is floor 1, group 2 floors 2 to 4.
class Secciones : public PruebaPlanta {
protected:
    // Column line "P<n>" born at floor primera with num storeys, storey k
    // (floor primera + 1 + k) with pieza(k).
    uint16_t linea(uint16_t primera, uint16_t num, const std::function<descpiez_t *(uint16_t)> &pieza)
    {
        obra_t *o = &vdefObra;
        // Growing the array may move it, so a pilar_t pointer taken before a later call to linea
        // must not be used afterwards.
        o->pilar = (pilar_t *)mem_realloc(o->pilar, (o->numPilares + 1u) * sizeof(pilar_t));
        pilar_t *p = &o->pilar[o->numPilares];
        // The grown slot holds indeterminate bytes, so it is zeroed before the fields below are
        // set; those left alone stay zero.
        memset(p, 0, sizeof *p);
        p->ref = cad_formato("P%u", o->numPilares + 1u);
        p->cimentacion_o_apeo = 'C';
        // This choice suits only lines born at floor 0 or 1. With gpf fixed at 2, the last floor,
        // primera + num, has to fall within floors 2 to 4.
        p->gpi = primera == 0 ? 0 : 1;
        p->gpf = 2;
        p->primeraPlanta = primera;
        p->numPlantas = num;
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = pieza(k);
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, 1. * o->numPilares, 0.);
        // The count goes up only once the record is filled, and its new value is the 1-based line
        // number that gl_pilar takes and that matches the name: the first line is 1 and "P1".
        return ++o->numPilares;
    }
    // Copies the texts into strings before releasing the list, so the result outlives it. The
    // caller must not use or free l afterwards.
    static std::vector<std::string> textos(lista_t *l)
    {
        std::vector<std::string> v;
        for (nodo_lista_t *n = l_primero(l); n; n = l_siguiente(n, l)) v.push_back((const char *)l_dato(n));
        l_liberar(l);
        return v;
    }
};

TEST_F(Secciones, CuarentaSobreTreinta)
{
    // Storeys k = 0 and 1 end at floors 1 and 2 with 30; k = 2 and 3 end at floors 3 and 4 with
    // 40.
    uint16_t gl = linea(0, 4, [](uint16_t k) { return k < 2 ? descpiez_crea_hormigon_rectangular(0.3, 0.3) : descpiez_crea_hormigon_rectangular(0.4, 0.4); });
    const pilar_t *p = gl_pilar(gl);
    ASSERT_EQ(p->primeraPlanta, 0);
    ASSERT_EQ(p->numPlantas, 4);
    int16_t rep[4] = {0, 0, 0, 0};
    // Sections are listed from the top floor down, and rep holds, in the same order, how many
    // floors each one spans.
    EXPECT_EQ(textos(lps_textos_secciones(gl, 1, 4, rep)), (std::vector<std::string>{"(40/40)", "(30/30)"}));
    EXPECT_EQ(rep[0], 2);
    EXPECT_EQ(rep[1], 2);
    // Floors 1 to 3: 40 once on floor 3, then 30 twice.
    int16_t r3[3] = {0, 0, 0};
    EXPECT_EQ(textos(lps_textos_secciones(gl, 1, 3, r3)), (std::vector<std::string>{"(40/40)", "(30/30)"}));
    EXPECT_EQ(r3[0], 1);
    EXPECT_EQ(r3[1], 2);
    float x[5] = {}, y[5] = {};
    ASSERT_TRUE(lps_dimensiones_pilar("P1", 0, 4, x, y, FALSO));
    const float esperado[5] = {0.3f, 0.3f, 0.3f, 0.4f, 0.4f};   // the base reads the first piece
    for (int i = 0; i < 5; i++) EXPECT_FLOAT_EQ(x[i], esperado[i]) << i;
    EXPECT_FLOAT_EQ(y[4], 0.4f);
}

TEST_F(Secciones, IgualEnTodasLasPlantasYCircular)
{
    uint16_t gl = linea(0, 4, [](uint16_t) { return descpiez_crea_hormigon_rectangular(0.25, 0.5); });
    uint16_t circ = linea(0, 4, [](uint16_t) { return descpiez_crea_hormigon_circular(0.50); });
    int16_t rep[4] = {9, 9, 9, 9};
    EXPECT_EQ(textos(lps_textos_secciones(gl, 1, 4, rep)), std::vector<std::string>{"(25/50)"});
    // A section that stays the same over the whole range gets a count of 1, not 4. The initial 9
    // shows that the entry was really written.
    EXPECT_EQ(rep[0], 1);
    // The literal is split because a hex escape takes in all the hex digits after it; unsplit, the
    // 50 would become part of the character code.
    EXPECT_EQ(textos(lps_textos_secciones(circ, 2, 4, rep)), std::vector<std::string>{"(\xED" "50)"});
    float x[2] = {}, y[2] = {};
    ASSERT_TRUE(lps_dimensiones_pilar("P2", 1, 2, x, y, FALSO));
    // With FALSO a circle is given as the square of equal area: 0.5 * sqrt(pi) / 2 = 0.443. With
    // CIERTO, below, it is the diameter, 0.5.
    EXPECT_NEAR(x[0], 0.443, 5e-4);
    EXPECT_NEAR(y[1], 0.443, 5e-4);
    ASSERT_TRUE(lps_dimensiones_pilar("P2", 1, 2, x, y, CIERTO));
    EXPECT_FLOAT_EQ(x[1], 0.5f);
    // The marker shows that an unknown column name returns false and leaves the caller's array
    // untouched.
    x[0] = -1.f;
    EXPECT_FALSE(lps_dimensiones_pilar("P9", 1, 2, x, y, CIERTO));
    EXPECT_FLOAT_EQ(x[0], -1.f);
}

TEST_F(Secciones, MetalicaYRangoFueraDeLaLinea)
{
    // The job's series: flat bars, PL10 0.005 wide (x) and 0.2 deep (y).
    serperf_libera_series(&vdefObra.datosRes.series_perfiles);
    vdefObra.datosRes.series_perfiles = prueba_series_acero(10);
    // Born at floor 1 with three storeys, the line has pieces at floors 2 to 4 only. Index 9 is
    // the tenth profile, PL10.
    uint16_t gl = linea(1, 3, [](uint16_t) { return prueba_pieza_acero(vdefObra.datosRes.series_perfiles, 0, 9); });
    ASSERT_EQ(gl_pilar(gl)->primeraPlanta, 1);
    int16_t rep[3] = {};
    EXPECT_EQ(textos(lps_textos_secciones(gl, 2, 4, rep)), std::vector<std::string>{"PL10"});
    float x[1] = {}, y[1] = {};
    ASSERT_TRUE(lps_dimensiones_pilar("P1", 3, 3, x, y, FALSO));
    EXPECT_FLOAT_EQ(x[0], 0.005f);
    EXPECT_FLOAT_EQ(y[0], 0.2f);
    // A range from the base floor, or beyond the last floor, lists nothing.
    for (auto [d, h] : {std::pair<int16_t, int16_t>{1, 3}, {0, 3}, {2, 5}}) {
        lista_t *l = NULL;
        auto inf = prueba_informes([&] { l = lps_textos_secciones(gl, d, h, rep); });
        EXPECT_EQ(inf.size(), 1u) << d << ".." << h;
        EXPECT_EQ(l_longitud(l), 0);
        l_liberar(l);
    }
}

}  // namespace
