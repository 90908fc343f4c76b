// Tests of the point test against polygons and of the relations between
// contours.  The point cases are placed where the vertical line of the
// crossing count meets the awkward spots: a vertex that the outline only
// touches, a vertex it passes through, a side lying along the line above or
// below the point, and the boundary itself.  The relations are built as a
// caller builds them: limits and kind first, cut points inserted, then
// related both ways round.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkcont.h"
#include "velkspy.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

// A contour on checked memory, freed at the end of the test.
class Contorno {
public:
    explicit Contorno(const Puntos &p, char etiqueta = 'a')
    {
        c_.numPuntos = (int32_t)p.size();
        c_.punto = (lc_punto_t *)mem_malloc(p.size() * sizeof(lc_punto_t));
        for (size_t i = 0; i < p.size(); i++) {
            std::memset(&c_.punto[i], 0, sizeof(lc_punto_t));
            c_.punto[i].x = p[i].first;
            c_.punto[i].y = p[i].second;
            c_.punto[i].etiqueta = (char)(etiqueta + i);
            std::memset(c_.punto[i].datos, 'd', sizeof c_.punto[i].datos);
            c_.punto[i].aux1 = 100 + (int32_t)i;
            c_.punto[i].aux2 = 200 + (int32_t)i;
        }
        lc_calcula_limites(&c_);
    }
    ~Contorno() { mem_free(c_.punto); }
    Contorno(const Contorno &) = delete;
    Contorno &operator=(const Contorno &) = delete;

    lc_contorno_t *operator->() { return &c_; }
    lc_contorno_t *get() { return &c_; }
    Puntos puntos() const
    {
        Puntos p;
        for (int32_t i = 0; i < c_.numPuntos; i++)
            p.push_back({c_.punto[i].x, c_.punto[i].y});
        return p;
    }

private:
    lc_contorno_t c_ = {};
};

Puntos invertidos(Puntos p)
{
    return Puntos(p.rbegin(), p.rend());
}

Puntos cuadrado(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The polygon as a caller's own storage, read through an accessor.
void get_punto(const void *poligono, uint32_t i, double *x, double *y)
{
    const Puntos &p = *(const Puntos *)poligono;
    *x = p[i].first;
    *y = p[i].second;
}

int posicion(const Puntos &p, double x, double y, BOOL frontera_dentro = FALSO)
{
    return lc_posicion_punto(x, y, &p, (int32_t)p.size(), frontera_dentro, get_punto);
}

// The placeholder catalog, from which reports take their labels.
class Velkcont : public PruebaCatalogo {
protected:
    Velkcont() : PruebaCatalogo(2100) {}
    void TearDown() override
    {
        // No case is a failed check unless it says so.
        EXPECT_EQ(plat_caja_num_mostradas(), avisos_esperados_);
        PruebaCatalogo::TearDown();
    }

    // Failed checks answered with Ignore, the call going on.
    void omite(int n)
    {
        prueba_omite(n);
        avisos_esperados_ += n;
    }

    int avisos_esperados_ = 0;
};

// ---------------------------------------------------------------------------
// Point against a polygon

TEST_F(Velkcont, PosicionPuntoEnPoligonos)
{
    const Puntos sq = cuadrado(0, 0, 2, 2);
    // V notch at the top, its vertex (2, 2) straight below (2, 3).
    const Puntos muesca = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    // Bottom vertex (2, 0) that the outline passes through.
    const Puntos fondo_v = {{0, 1}, {2, 0}, {4, 1}, {4, 3}, {0, 3}};
    // Notch from the left whose vertex (1, 2) the outline only touches.
    const Puntos toque = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 2}};
    // Vertical sides on x = 2: above (2, 1) in the first, below (2, 3) in the second.
    const Puntos ele = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    const Puntos ele_inv = {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {0, 4}};

    struct Caso {
        const char *nombre;
        const Puntos *p;
        double x, y;
        int esperado;
    };
    const Caso casos[] = {
        {"centro", &sq, 1, 1, LC_PUNTO_DENTRO},
        {"fuera por los limites", &sq, 3, 1, PUNTO_EXTERIOR},
        {"fuera por arriba", &sq, 1, 2.5, PUNTO_EXTERIOR},
        {"en el lado de abajo", &sq, 1, 0, LC_PUNTO_FRONTERA},
        {"en el lado vertical", &sq, 2, 1, LC_PUNTO_FRONTERA},
        {"en un vertice", &sq, 0, 0, LC_PUNTO_FRONTERA},
        {"en el vertice opuesto", &sq, 2, 2, LC_PUNTO_FRONTERA},
        {"casi en el borde, dentro", &sq, 1, 1e-3, LC_PUNTO_DENTRO},
        {"sobre el vertice de la muesca", &muesca, 2, 3, PUNTO_EXTERIOR},
        {"bajo el vertice de la muesca", &muesca, 2, 1, LC_PUNTO_DENTRO},
        {"en la muesca", &muesca, 3, 3.5, PUNTO_EXTERIOR},
        {"junto a la muesca", &muesca, 1, 2.5, LC_PUNTO_DENTRO},
        {"sobre un fondo en V", &fondo_v, 2, 2, LC_PUNTO_DENTRO},
        {"sobre un vertice tocado", &toque, 1, 3, LC_PUNTO_DENTRO},
        {"dentro de la muesca tocada", &toque, 0.5, 2, PUNTO_EXTERIOR},
        {"bajo un lado vertical", &ele, 2, 1, LC_PUNTO_DENTRO},
        {"en un lado vertical", &ele, 2, 3, LC_PUNTO_FRONTERA},
        {"en el hueco de la L", &ele, 3, 3, PUNTO_EXTERIOR},
        {"sobre un lado vertical", &ele_inv, 2, 3, LC_PUNTO_DENTRO},
        {"en el hueco de la L invertida", &ele_inv, 3, 1, PUNTO_EXTERIOR},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(posicion(*c.p, c.x, c.y), c.esperado);
        // Clockwise the answer is the same.
        EXPECT_EQ(posicion(invertidos(*c.p), c.x, c.y), c.esperado);
        // With the boundary inside, on-boundary points count as inside.
        EXPECT_EQ(posicion(*c.p, c.x, c.y, CIERTO),
                  c.esperado == LC_PUNTO_FRONTERA ? LC_PUNTO_DENTRO : c.esperado);
    }
}

// A step whose riser leans a hair off plumb, as the outlines of a sheet's
// free zones come out after many cuts: the riser runs from (10 + d, 10) down
// to (10, 5), where the tread leaves to the left.  A lean of 1.165e-12 is
// below the cut's own tolerance (the cut took the riser for a parallel off
// the line through x = 10), one of 1e-11 above it (the crossing of the two
// nearly parallel lines was lost in the rounding): the counts came out
// uneven, which stopped the program, or put a point on the riser outside.
TEST_F(Velkcont, PuntosJuntoAUnLadoCasiVertical)
{
    for (const double d : {1.165e-12, 1e-11, 5e-7}) {
        SCOPED_TRACE(d);
        const Puntos peldanyo = {{0, 0}, {20, 0}, {20, 10}, {10 + d, 10}, {10, 5}, {0, 5}};
        struct Caso {
            const char *nombre;
            double x, y;
            int esperado;
        };
        const Caso casos[] = {
            {"en el lado, por su pie", 10, 7.5, LC_PUNTO_FRONTERA},
            {"en el lado, por su mitad", 10 + d / 2, 7.5, LC_PUNTO_FRONTERA},
            {"en el lado, por su cabeza", 10 + d, 9.5, LC_PUNTO_FRONTERA},
            {"sobre el lado", 10, 12, PUNTO_EXTERIOR},
            {"bajo el pie del lado", 10, 2.5, LC_PUNTO_DENTRO},
            {"a la izquierda del lado", 9.5, 7.5, PUNTO_EXTERIOR},
            {"a la derecha del lado", 10.5, 7.5, LC_PUNTO_DENTRO},
            {"bajo la huella, junto al pie", 10 - 1e-9, 4.5, LC_PUNTO_DENTRO},
            {"sobre la huella, junto al pie", 10 - 1e-9, 5.5, PUNTO_EXTERIOR},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nombre);
            EXPECT_EQ(posicion(peldanyo, c.x, c.y), c.esperado);
            EXPECT_EQ(posicion(invertidos(peldanyo), c.x, c.y), c.esperado);
        }
    }
}

TEST_F(Velkcont, PuntoContornoEsElAccesorDelContorno)
{
    Contorno c(cuadrado(0, 0, 2, 2));
    double x = -1, y = -1;
    lc_punto_contorno(c.get(), 2, &x, &y);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(lc_posicion_punto(1, 1, c.get(), c->numPuntos, FALSO, lc_punto_contorno),
              LC_PUNTO_DENTRO);
    EXPECT_EQ(lc_posicion_punto(2, 1, c.get(), c->numPuntos, FALSO, lc_punto_contorno),
              LC_PUNTO_FRONTERA);
}

// After a failed check answered with Ignore the calls still read nothing
// outside the vertices they were given.
TEST_F(Velkcont, ComprobacionesFallidasNoLeenFuera)
{
    omite(2);
    const Puntos dos = {{0, 0}, {1, 1}};
    const int pos = posicion(dos, 0.5, 0.5);
    EXPECT_TRUE(prueba_caja_nombra(0, "numPuntos >= 3"));
    EXPECT_TRUE(pos == PUNTO_EXTERIOR || pos == LC_PUNTO_FRONTERA);

    Contorno c(cuadrado(0, 0, 2, 2));
    double x = -1, y = -1;
    lc_punto_contorno(c.get(), 4, &x, &y);
    EXPECT_TRUE(prueba_caja_nombra(1, "(int)iPto < contorno->numPuntos"));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

// ---------------------------------------------------------------------------
// Limits and kind

TEST_F(Velkcont, CalculaLimitesYTipo)
{
    Contorno ccw(cuadrado(-1, 2, 3, 5));
    EXPECT_EQ(ccw->xmin, -1.0);
    EXPECT_EQ(ccw->xmax, 3.0);
    EXPECT_EQ(ccw->ymin, 2.0);
    EXPECT_EQ(ccw->ymax, 5.0);
    EXPECT_EQ(ccw->hueco_o_pilar, 'P');

    Contorno cw(invertidos(cuadrado(-1, 2, 3, 5)));
    EXPECT_EQ(cw->hueco_o_pilar, 'H');
    EXPECT_EQ(cw->xmin, -1.0);
    EXPECT_EQ(cw->ymax, 5.0);

    // No area at all counts as a hole.
    Contorno plano({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(plano->hueco_o_pilar, 'H');
}

// ---------------------------------------------------------------------------
// Cut points

TEST_F(Velkcont, InsertaCortesDeDosCuadradosPorUnaEsquina)
{
    Contorno a(cuadrado(0, 0, 2, 2), 'a');
    Contorno b(cuadrado(1, 1, 3, 3), 'p');
    lc_inserta_cortes(a.get(), b.get());

    const Puntos esperado_a = {{0, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
    const Puntos esperado_b = {{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}};
    EXPECT_EQ(a.puntos(), esperado_a);
    EXPECT_EQ(b.puntos(), esperado_b);
    EXPECT_EQ(a->numPuntos, 6);
    EXPECT_EQ(b->numPuntos, 6);

    // Inserted points copy the tag of the vertex before them and clear the rest.
    const lc_punto_t &nuevo = a->punto[2];
    EXPECT_EQ(nuevo.etiqueta, a->punto[1].etiqueta);
    EXPECT_EQ(nuevo.aux1, 0);
    EXPECT_EQ(nuevo.aux2, 0);
    for (char d : nuevo.datos)
        EXPECT_EQ(d, 0);
    EXPECT_EQ(b->punto[5].etiqueta, b->punto[4].etiqueta);   // after the last vertex
    // Original vertices keep their fields.
    EXPECT_EQ(a->punto[3].aux1, 102);
    EXPECT_EQ(a->punto[3].datos[8], 'd');
    // The limits stay as they were.
    EXPECT_EQ(a->xmax, 2.0);
    EXPECT_EQ(b->xmin, 1.0);

    EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), CIERTO), 1);
    EXPECT_EQ(lc_relaciona_contornos(b.get(), a.get(), FALSO), 1);
}

TEST_F(Velkcont, InsertaCortesDeUnLadoCortadoVariasVeces)
{
    // An upside-down U whose legs cross the square's bottom side four times:
    // the side is cut again on its shortened pieces, so the cuts end up in
    // order along it.
    Contorno a(cuadrado(0, 0, 10, 10));
    Contorno b({{2, -1}, {3, -1}, {3, 5}, {7, 5}, {7, -1}, {8, -1}, {8, 6}, {2, 6}});
    lc_inserta_cortes(a.get(), b.get());
    const Puntos p = a.puntos();
    ASSERT_EQ(p.size(), 8u);
    const Puntos abajo(p.begin(), p.begin() + 6);
    const Puntos esperado = {{0, 0}, {2, 0}, {3, 0}, {7, 0}, {8, 0}, {10, 0}};
    EXPECT_EQ(abajo, esperado);
    EXPECT_EQ(b->numPuntos, 12);
    EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), CIERTO), 1);
}

TEST_F(Velkcont, InsertaCortesDeUnLadoQueContieneOtro)
{
    // b shares a piece of a's bottom side, running the other way: a's side
    // gets both ends of b's side, in order along a; b's side gets nothing.
    Contorno a(cuadrado(0, 0, 10, 10));
    Contorno b({{6, 0}, {4, 0}, {4, -2}, {6, -2}});
    lc_inserta_cortes(a.get(), b.get());
    const Puntos esperado_a = {{0, 0}, {4, 0}, {6, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(a.puntos(), esperado_a);
    EXPECT_EQ(b->numPuntos, 4);
    EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), CIERTO), 0);
    EXPECT_EQ(lc_relaciona_contornos(b.get(), a.get(), CIERTO), 0);
}

// ---------------------------------------------------------------------------
// Relations

struct Relacion {
    const char *nombre;
    Puntos c1, c2;
    int geom_12, geom_21;     // solo_geometria, both ways round
    int tipos_12, tipos_21;   // with the kinds
};

TEST_F(Velkcont, RelacionaContornos)
{
    const Puntos grande = cuadrado(0, 0, 4, 4);
    const Puntos pequeno = cuadrado(1, 1, 2, 2);
    const Puntos ele = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    const Relacion casos[] = {
        {"separados", cuadrado(0, 0, 1, 1), cuadrado(5, 5, 6, 6), 0, 0, 0, 0},
        {"separados con limites solapados", ele, cuadrado(2.5, 2.5, 3.5, 3.5), 0, 0, 0, 0},
        {"cruzados por una esquina", cuadrado(0, 0, 2, 2), cuadrado(1, 1, 3, 3), 1, 1, 1, 1},
        {"cruce en cruz", cuadrado(0, 1, 4, 2), cuadrado(1, 0, 2, 4), 1, 1, 1, 1},
        {"tocandose por un lado", cuadrado(0, 0, 2, 2), cuadrado(2, 0, 4, 2), 0, 0, 0, 0},
        {"tocandose por una esquina", cuadrado(0, 0, 2, 2), cuadrado(2, 2, 4, 4), 0, 0, 0, 0},
        {"pilar dentro de pilar", pequeno, grande, 2, 3, 3, 2},
        {"hueco dentro de hueco", invertidos(pequeno), invertidos(grande), 2, 3, 2, 3},
        {"pilar dentro de hueco", pequeno, invertidos(grande), 2, 3, 0, 0},
        // Seen from the outer contour, the inner one leaves their shared
        // side into the outer's interior: that counts as a crossing.
        {"dentro tocando una esquina y dos lados", cuadrado(0, 0, 1, 1), grande, 2, 1, 3, 1},
        {"iguales", grande, grande, 2, 2, 3, 3},
    };
    for (const Relacion &c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            Contorno a(c.c1), b(c.c2);
            lc_inserta_cortes(a.get(), b.get());
            EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), CIERTO), c.geom_12);
            EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), FALSO), c.tipos_12);
        }
        {
            Contorno a(c.c2), b(c.c1);
            lc_inserta_cortes(a.get(), b.get());
            EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), CIERTO), c.geom_21);
            EXPECT_EQ(lc_relaciona_contornos(a.get(), b.get(), FALSO), c.tipos_21);
        }
    }
}

TEST_F(Velkcont, ContornoDentro)
{
    struct Caso {
        const char *nombre;
        Puntos a, b;
        int esperado;
    };
    const Puntos grande = cuadrado(0, 0, 4, 4);
    const Caso casos[] = {
        {"dentro", cuadrado(1, 1, 2, 2), grande, 1},
        {"fuera", grande, cuadrado(1, 1, 2, 2), 0},
        {"iguales", grande, grande, 1},
        {"mismo contorno con otro primer vertice", {{4, 0}, {4, 4}, {0, 4}, {0, 0}}, grande, 1},
        // Every vertex of a is a vertex of b, but b reaches into a: the
        // triangle's vertices are all corners of the square with a notch
        // cut into the triangle.
        {"b entra en a", {{0, 0}, {4, 0}, {4, 4}},
         {{0, 0}, {4, 0}, {4, 4}, {3, 1}, {2.5, 2.5}, {0, 4}}, 0},
        // Same vertices and one more of b outside a: a lies inside b.
        {"b sale de a", {{0, 0}, {4, 0}, {4, 4}}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1},
        // All vertices of a on the vertical lines of b's vertices, none of
        // them a vertex of b: the first unshared vertex is tested.
        {"vertices sobre las verticales de b", {{0, 1}, {4, 1}, {4, 3}, {0, 3}}, grande, 1},
        {"limites que no caben", cuadrado(1, 1, 5, 2), grande, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Contorno a(c.a), b(c.b);
        EXPECT_EQ(lc_contorno_dentro(a.get(), b.get()), c.esperado);
    }
}

// A vertex shared by two contours: contour 1 runs along the x axis through
// the origin (west to east, so its interior is above it), and contour 2
// passes through the origin in different ways.
TEST_F(Velkcont, ClasificaVerticeComunDistingueCruceDeToque)
{
    struct Caso {
        const char *nombre;
        double prev2x, prev2y, next2x, next2y;
        bool cruza;
    };
    const Caso casos[] = {
        {"cruza de abajo arriba", 0, -1, 0, 1, true},
        {"cruza de arriba abajo", 0, 1, 0, -1, true},
        {"cruza en diagonal", -1, -1, 1, 1, true},
        {"toca desde abajo", 0, -1, 1, -1, false},
        {"toca desde arriba", -1, 1, 1, 1, false},
        // Arriving along contour 1 counts as arriving from its outer side.
        {"llega por el contorno 1 y entra", -1, 0, 0, 1, true},
        {"llega por el contorno 1 y sale fuera", -1, 0, 0, -1, false},
        {"sigue el contorno 1", -1, 0, 1, 0, false},
        {"lo sigue en sentido contrario", 1, 0, -1, 0, false},
    };
    const lc_punto_t V = {0, 0, 0, {}, 0, 0};
    const lc_punto_t prev1 = {-1, 0, 0, {}, 0, 0};
    const lc_punto_t next1 = {1, 0, 0, {}, 0, 0};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const lc_punto_t prev2 = {c.prev2x, c.prev2y, 0, {}, 0, 0};
        const lc_punto_t next2 = {c.next2x, c.next2y, 0, {}, 0, 0};
        char f[4] = {'?', '?', '?', '?'};
        lc_clasifica_vertice_comun(&V, &prev1, &next1, &prev2, &next2, &f[0], &f[1], &f[2], &f[3]);
        for (char x : f)
            EXPECT_TRUE(x == 'S' || x == 'N');
        EXPECT_EQ(f[0] != f[1], c.cruza);
    }
}

}   // namespace
