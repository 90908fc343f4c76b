// Tests of the shear walls of one-way floors.
#include "pantuni.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "bigpilar.h"
#include "prueba_planta.h"
#include "recintos.h"

namespace {

using XY = std::initializer_list<std::pair<double, double>>;

class Pantallas : public PruebaPlanta {
protected:
    static lista_t *region(XY xy)
    {
        lista_t *r = l_crear();
        for (const auto &[x, y] : xy) l_insertar_cola(p_crea(x, y), r);
        return r;
    }
    // A wall of a 2 x 1 outer contour (counter-clockwise: signed area -2)
    // with a 0.5 x 1 hole (clockwise: +0.5), two parts and the given beams.
    static pantalla_uni_t *muro(std::initializer_list<viga_t *> vigas = {})
    {
        pantalla_uni_t *p = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        p->ncontornos = 2;
        p->contornos = (lista_t **)mem_calloc(2, sizeof(lista_t *));
        p->contornos[0] = region({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
        p->contornos[1] = region({{0.5, 0.25}, {0.5, 0.75}, {1.5, 0.75}, {1.5, 0.25}});
        p->npilares = 2;
        p->pilares = (bigpilar_t **)mem_calloc(2, sizeof(bigpilar_t *));
        p->pilares[0] = bp_crea_de_pantalla(NULL, 1, 2, 0.25, 0.5, 0.5, 1, 0);
        p->pilares[1] = bp_crea_de_pantalla(NULL, 1, 2, 1.75, 0.5, 0.5, 1, 0);
        p->nvigas = (int16_t)vigas.size();
        if (p->nvigas > 0) {
            p->vigas = (viga_t **)mem_calloc(vigas.size(), sizeof(viga_t *));
            int i = 0;
            for (viga_t *v : vigas) p->vigas[i++] = v;
        }
        p->ndatos = 3;
        p->datos = (uint16_t *)mem_calloc(3, sizeof(uint16_t));
        p->datos[2] = 77;
        return p;
    }
};

TEST_F(Pantallas, AreaYPuntosDentro)
{
    pantalla_uni_t *p = muro();
    EXPECT_DOUBLE_EQ(paun_area(p), 1.5);
    struct Caso { double x, y; bool dentro; } casos[] = {
        {0.2, 0.5, true}, {1.0, 0.5, false}, {0.0, 0.5, true}, {1.9, 0.9, true}, {3, 0.5, false},
        {0.5, 0.5, false},   // on the hole's contour
    };
    for (const Caso &k : casos) {
        punto_t q = {k.x, k.y};
        EXPECT_EQ(paun_punto_dentro(&q, p) != 0, k.dentro) << k.x << "," << k.y;
    }
    EXPECT_EQ(paun_primer_pilar(p), p->pilares[0]);
    int16_t n = 0;
    EXPECT_EQ(paun_contornos(p, &n), p->contornos);
    EXPECT_EQ(n, 2);
    paun_libera(p, CIERTO);
}

// A copy shares the parts, copies contours and values, and takes the
// beams of the copied floor; freed without its parts, they stay alive.
TEST_F(Pantallas, CopiaYLiberacion)
{
    planta_uni_t *pl = planta();
    apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, 2, 0), *c = apoyo(APO_NADA, 2, 1);
    viga_t *v1 = viga(VPLANA, 0.2, {a, b});
    viga_t *v2 = viga(VPLANA, 0.2, {b, c});
    pantalla_uni_t *p = muro({v2});
    lista_t *otras = l_crear();
    int x1 = 0, x2 = 0;
    l_insertar_cola(&x1, otras);
    l_insertar_cola(&x2, otras);
    pantalla_uni_t *copia = paun_copia(p, pl_vigas(pl), otras);
    EXPECT_EQ(copia->pilares[1], p->pilares[1]);
    EXPECT_NE(copia->contornos[0], p->contornos[0]);
    EXPECT_EQ(l_longitud(copia->contornos[1]), 4);
    EXPECT_EQ(copia->vigas[0], (viga_t *)&x2);
    EXPECT_EQ(copia->datos[2], 77);
    paun_libera(copia, FALSO);
    EXPECT_DOUBLE_EQ(p->pilares[1]->centro.x, 1.75);   // alive
    l_destruir(otras);
    // Searches by beam and by part, through the floor's list.
    l_insertar_cola(p, pl_pantallas(pl));
    int32_t i = -1;
    EXPECT_EQ(paun_pantalla_de_viga(v2, pl_pantallas(pl), &i), p);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(paun_pantalla_de_pilar(p->pilares[1], pl, &i), p);
    auto inf = prueba_informes([&] { EXPECT_EQ(paun_pantalla_de_viga(v1, pl_pantallas(pl), NULL), nullptr); });
    EXPECT_EQ(inf.size(), 1u);
    int16_t nv = 0;
    EXPECT_EQ(paun_vigas(p, &nv)[0], v2);
    EXPECT_EQ(nv, 1);
    l_extraer_cabeza(pl_pantallas(pl));
    paun_libera(p, CIERTO);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
}

// Where a beam meets the wall: the cut nearest its target; p1 when it
// misses; holes only when asked.
TEST_F(Pantallas, PuntoDeBorde)
{
    pantalla_uni_t *p = muro();
    struct Caso { double x1, y1, x2, y2; bool huecos; double x, y; } casos[] = {
        {-3, 0.5, -1, 0.5, false, -3, 0.5},   // stops short of the wall: p1
        {-3, 0.5, 1, 0.5, false, 0, 0.5},     // target inside: the outer face still
        {-3, 0.5, 1, 0.5, true, 0.5, 0.5},    // with holes: the hole's face is nearer
        {-3, 5, -1, 5, false, -3, 5},         // misses: p1
    };
    for (const Caso &k : casos) {
        punto_t a = {k.x1, k.y1}, b = {k.x2, k.y2}, r = {99, 99};
        paun_punto_borde(p, NULL, NULL, &a, &b, NULL, FALSO, k.huecos, &r);
        EXPECT_NEAR(r.x, k.x, 1e-9) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
        EXPECT_NEAR(r.y, k.y, 1e-9);
    }
    paun_libera(p, CIERTO);
}

}  // namespace
