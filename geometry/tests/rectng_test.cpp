// Rectangles: construction and growth, the tolerant point, segment and
// overlap tests, intersection, and the array operations (lengthening towards
// neighbours, merging, envelope, walks).  Any unexpected report would end
// the test: an unanswered box aborts.
#include "rectng.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <initializer_list>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

using Lim = std::array<double, 4>;   // xmin, ymin, xmax, ymax

class Rectangulos : public PruebaCajas {
protected:
    void TearDown() override
    {
        for (limites_t *r : creados_) rec_Libera(r);
        for (array_t *a : arrays_) {
            if (arr_GetTipoElemento(a) == elem_PUNTERO)
                arr_DestruirPunteros(a, nullptr);   // the records are in creados_
            else
                arr_Destruir(a);
        }
        PruebaCajas::TearDown();
    }

    limites_t *rec(const Lim &l)
    {
        limites_t *r = lim_crea();
        rec_Asigna(r, l[0], l[1], l[2], l[3]);
        creados_.push_back(r);
        return r;
    }
    limites_t *vacio()
    {
        limites_t *r = lim_crea();
        creados_.push_back(r);
        return r;
    }
    // A pointer array of new rectangles freed at the end.
    array_t *lista(std::initializer_list<Lim> ls)
    {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        for (const Lim &l : ls) arr_AnyadirPuntero(a, rec(l));
        arrays_.push_back(a);
        return a;
    }
    static Lim lim(const limites_t *r) { return {r->xmin, r->ymin, r->xmax, r->ymax}; }
    static Lim en(const array_t *a, uint32_t i) { return lim(static_cast<const limites_t *>(arr_GetPuntero(a, i))); }

    std::vector<limites_t *> creados_;
    std::vector<array_t *> arrays_;
};

void espera_lim(const Lim &obtenido, const Lim &esperado, double tol = 1e-12)
{
    for (int i = 0; i < 4; i++) EXPECT_NEAR(obtenido[i], esperado[i], tol) << "limite " << i;
}

TEST_F(Rectangulos, CreacionAccesoYMedidas)
{
    limites_t *r = rec_Crea(1., 2., 4., 8.);
    creados_.push_back(r);
    EXPECT_EQ(rec_Inicializado(r), 1);
    double ox, ey, cx, cy;
    rec_GetLimites(r, &ox, nullptr, nullptr, &ey);
    EXPECT_EQ(ox, 1.);
    EXPECT_EQ(ey, 8.);
    rec_GetCentro(r, &cx, &cy);
    EXPECT_EQ(cx, 2.5);
    EXPECT_EQ(cy, 5.);
    EXPECT_EQ(rec_Ancho(r), 3.);
    EXPECT_EQ(rec_Alto(r), 6.);
    EXPECT_EQ(rec_Area(r), 18.);
    EXPECT_TRUE(rec_RectanguloVertical(r));
    EXPECT_FALSE(rec_RectanguloVertical(rec({0, 0, 1, 1})));   // a square is not
    EXPECT_FALSE(rec_RectanguloCentradoOrigen(r, 0.1));
    EXPECT_TRUE(rec_RectanguloCentradoOrigen(rec({-1, -2.00005, 1, 2}), 0.0001));

    limites_t *c = static_cast<limites_t *>(rec_CopiaDato(r));
    creados_.push_back(c);
    EXPECT_EQ(lim(c), lim(r));
    EXPECT_EQ(c->calculados, 1);
    rec_Vacia(c);
    EXPECT_EQ(rec_Inicializado(c), 0);
    EXPECT_EQ(c->xmin, DBL_MAX);
    EXPECT_EQ(c->ymax, -DBL_MAX);

    limites_t *v = rec_CreaVertical(0, 0, 1, 2);
    limites_t *h = rec_CreaHorizontal(0, 0, 2, 1);
    EXPECT_TRUE(rec_RectanguloVertical(v));
    EXPECT_FALSE(rec_RectanguloVertical(h));
    rec_LiberaDato(v);
    rec_Libera(h);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, CreacionSinAnchoSeInforma)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    limites_t *r = rec_Crea(0, 0, 0, 1);
    creados_.push_back(r);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("ES_MAYOR_CERO_PREC(ancho, 1e-9) && ES_MAYOR_CERO_PREC(alto, 1e-9)"),
              std::string::npos);
    EXPECT_NE(prueba_caja(0).find("rectng (BASICOS)"), std::string::npos);

    plat_caja_reinicia();
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    rec_Area(vacio());
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("rec->calculados"), std::string::npos);
}

TEST_F(Rectangulos, CrecimientoPuntoAPuntoYPorRectangulos)
{
    limites_t *r = vacio();
    rec_AmpliaConPunto(r, 2., 3.);
    EXPECT_EQ(lim(r), (Lim{2, 3, 2, 3}));
    EXPECT_EQ(r->calculados, 1);
    rec_AmpliaConPunto(r, 0., 5.);
    EXPECT_EQ(lim(r), (Lim{0, 3, 2, 5}));
    rec_AmpliaConY(r, -1.);
    EXPECT_EQ(lim(r), (Lim{0, -1, 2, 5}));

    limites_t *s = vacio();
    rec_AmpliaConRectangulo(s, rec({4, 4, 6, 7}));   // an empty one takes the other
    EXPECT_EQ(lim(s), (Lim{4, 4, 6, 7}));
    rec_AmpliaConRectangulo(s, r);
    EXPECT_EQ(lim(s), (Lim{0, -1, 6, 7}));

    rec_Amplia(s, 0.5);
    EXPECT_EQ(lim(s), (Lim{-0.5, -1.5, 6.5, 7.5}));
    rec_Desplaza(s, 1., -1.);
    EXPECT_EQ(lim(s), (Lim{0.5, -2.5, 7.5, 6.5}));

    limites_t *v = rec({0, 0, 1, 3}), *h = rec({0, 0, 3, 1});
    rec_AlargaOrigen(v, 1.);
    rec_AlargaExtremo(v, 2.);
    rec_AlargaOrigen(h, 1.);
    rec_AlargaExtremo(h, 2.);
    EXPECT_EQ(lim(v), (Lim{0, -1, 1, 5}));   // along y
    EXPECT_EQ(lim(h), (Lim{-1, 0, 5, 1}));   // along x
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, PuntosContraUnRectangulo)
{
    limites_t *r = rec({0, 0, 1, 1});
    struct Caso {
        double x, y;
        int dentro;
        int codigo;
    } casos[] = {
        {1., 0.5, 1, 0},
        {1.00004, 0.5, 1, 0},   // within the tolerance
        {1.0001, 0.5, 0, 1},
        {-0.0001, 0.5, 0, 2},
        {0.5, 1.0001, 0, 4},
        {0.5, -1., 0, 8},
        {2., 2., 0, 1 | 4},
        {-1., -1., 0, 2 | 8},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(rec_ClipPunto(r, c.x, c.y), c.dentro) << c.x << ", " << c.y;
        EXPECT_EQ(rec_CodigoPunto(r, c.x, c.y), c.codigo) << c.x << ", " << c.y;
    }
    EXPECT_EQ(rec_ClipX(r, 1.00004), 1);
    EXPECT_EQ(rec_ClipX(r, -0.0001), 0);
    // An empty rectangle holds nothing and is no error for the tests.
    limites_t *v = vacio();
    EXPECT_EQ(rec_ClipPunto(v, 0., 0.), 0);
    EXPECT_EQ(rec_ClipX(v, 0.), 0);
    EXPECT_EQ(rec_CodigoPunto(v, 0., 0.), 15);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, SegmentosContraUnRectangulo)
{
    limites_t *r = rec({0, 0, 1, 1});
    struct Caso {
        double x1, y1, x2, y2;
        int corta;
    } casos[] = {
        {-1, 0.5, 2, 0.5, 1},    // across
        {-1, 2, 2, 2, 0},        // both ends above
        {-1, 0.5, 0.5, 2, 0},    // ends beyond different sides, no side cut
        {0.5, 0.5, 3, 3, 1},     // one end inside
        {-1, -1, 2, 2, 1},       // the diagonal through the corners
        {-0.5, 0.5, 0.5, 1.5, 1},  // across the upper left corner
        {1, -1, 1, 2, 1},        // along the right side
        {0, -1, 0, 2, 1},        // along the left side
        {1.001, -1, 1.001, 2, 0},
        {0.5, -1, 0.5, 2, 1},    // vertical, through the middle
    };
    for (const Caso &c : casos)
        EXPECT_EQ(rec_ClipSegmento(r, c.x1, c.y1, c.x2, c.y2), c.corta)
            << "(" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << ")";
    EXPECT_EQ(rec_ClipSegmento(vacio(), -1, 0.5, 2, 0.5), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, SegmentosContraRectangulosSinAnchoOSinAlto)
{
    // A rectangle of no width is a vertical segment, one of no size a point:
    // their sides of no length are never cut (an unanswered report would
    // end the test).
    limites_t *linea = rec({1, 0, 1, 2});
    EXPECT_EQ(rec_ClipSegmento(linea, 0, 1, 2, 1), 1);
    EXPECT_EQ(rec_ClipSegmento(linea, 0, 3, 2, 3), 0);
    EXPECT_EQ(rec_ClipSegmento(linea, 1, -1, 1, 3), 1);   // along it
    limites_t *punto = rec({1, 1, 1, 1});
    EXPECT_EQ(rec_ClipSegmento(punto, 0, 0, 2, 2), 1);
    EXPECT_EQ(rec_ClipSegmento(punto, 0, 0.5, 2, 0.5), 0);
    EXPECT_EQ(rec_ClipSegmento(punto, 0, 0, 2, 2.1), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, SolapeContencionEIgualdad)
{
    struct Caso {
        Lim a, b;
        int solapan, contiene, exacto, iguales;
    } casos[] = {
        {{0, 0, 1, 1}, {1.00004, 0, 2, 1}, 1, 1, 0, 0},
        {{0, 0, 1, 1}, {1.0001, 0, 2, 1}, 0, 0, 0, 0},
        {{0, 0, 2, 2}, {0, 0, 1, 1}, 1, 2, 1, 0},
        {{0, 0, 1, 1}, {0, 0, 2, 2}, 1, 1, 0, 0},
        {{0, 0, 1, 1}, {0, 0, 1.00001, 1}, 1, 2, 0, 1},   // contained within the tolerance only
        {{0, 0, 1, 1}, {0, 0, 1, 1}, 1, 2, 1, 1},
        {{0, 0, 1, 1}, {0.5, 2, 0.7, 3}, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        limites_t *a = rec(c.a), *b = rec(c.b);
        EXPECT_EQ(rec_SeSolapan(a, b), c.solapan);
        EXPECT_EQ(rec_SeSolapanContiene(a, b), c.contiene);
        EXPECT_EQ(rec_ContieneExacto(a, b), c.exacto);
        EXPECT_EQ(rec_Iguales(a, b), c.iguales);
    }
    EXPECT_EQ(rec_SeSolapan(rec({0, 0, 1, 1}), vacio()), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, Interseccion)
{
    struct Caso {
        Lim a, b;
        bool vacia;
        Lim resultado;
    } casos[] = {
        {{0, 0, 2, 2}, {1, 1, 3, 3}, false, {1, 1, 2, 2}},
        {{0, 0, 2, 2}, {0.5, -1, 1, 5}, false, {0.5, 0, 1, 2}},
        {{0, 0, 1, 1}, {2, 2, 3, 3}, true, {}},
        // Apart by less than the tolerance: they meet on the line between.
        {{0, 0, 1, 1}, {1.00004, 0, 2, 1}, false, {1.00002, 0, 1.00002, 1}},
    };
    for (const Caso &c : casos) {
        limites_t *a = rec(c.a);
        rec_Interseccion(a, rec(c.b));
        if (c.vacia) {
            EXPECT_EQ(a->calculados, 0);
            EXPECT_EQ(a->xmin, DBL_MAX);
        } else {
            EXPECT_EQ(a->calculados, 1);
            espera_lim(lim(a), c.resultado);
        }
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, Contiguos)
{
    struct Caso {
        Lim a, b;
        double tol;
        int contiguos;
    } casos[] = {
        {{0, 0, 0.2, 1}, {0, 1.0005, 0.2, 2}, 0.001, 1},
        {{0, 0, 0.2, 1}, {0, 1.0005, 0.2, 2}, 0.0001, 0},
        {{0, 1.0005, 0.2, 2}, {0, 0, 0.2, 1}, 0.001, 1},   // either end
        {{0, 0, 0.2, 1}, {0.5, 1, 0.7, 2}, 0.001, 0},      // another column
        {{0, 0, 0.2, 1}, {0.2005, 1, 0.4, 2}, 0.001, 1},   // a column within the tolerance
        {{0, 0, 1, 0.2}, {1, 0, 2, 0.2}, 0., 1},           // horizontal, one row
        {{0, 0, 1, 0.2}, {1, 0.5, 2, 0.7}, 0.001, 0},
    };
    for (const Caso &c : casos) EXPECT_EQ(rec_SonContiguos(rec(c.a), rec(c.b), c.tol), c.contiguos);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, AlargarHastaLosVecinos)
{
    // The first reaches its neighbour above and goes its full distance down;
    // the second then finds the first touching it below.
    array_t *a = lista({{0, 0, 0.2, 1}, {0, 1.5, 0.2, 2.5}});
    rec_AlargaHastaVecinos(a, 1.);
    espera_lim(en(a, 0), {0, -1, 0.2, 1.5});
    espera_lim(en(a, 1), {0, 1.5, 0.2, 3.5});

    // Horizontal strips of one row, and a strip of another row left alone.
    array_t *h = lista({{0, 0, 1, 0.2}, {1.3, 0, 2, 0.2}, {0, 5, 1, 5.2}});
    rec_AlargaHastaVecinos(h, 0.5);
    espera_lim(en(h, 0), {-0.5, 0, 1.3, 0.2});
    espera_lim(en(h, 1), {1.3, 0, 2.5, 0.2});
    espera_lim(en(h, 2), {-0.5, 5, 1.5, 5.2});

    // A neighbour ahead already overlapped: P is held at the neighbour's far side.
    array_t *s = lista({{0, 0, 0.2, 1}, {0, 0.5, 0.2, 1.2}});
    rec_AlargaHastaVecinos(s, 1.);
    espera_lim(en(s, 0), {0, -1, 0.2, 1.2});
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, Condensar)
{
    struct Caso {
        std::vector<Lim> entrada;
        double tol;
        std::vector<Lim> salida;
    } casos[] = {
        {{{0, 0, 0.2, 1}, {0, 1, 0.2, 2}, {0, 2, 0.2, 3}}, 0.001, {{0, 0, 0.2, 3}}},
        // Merged ones are never changed afterwards: the first stays beside
        // the larger one that the second grows into.
        {{{0, 2, 0.2, 3}, {0, 0, 0.2, 1}, {0, 1, 0.2, 2}}, 0.001, {{0, 1, 0.2, 3}, {0, 0, 0.2, 3}}},
        // Different columns stay apart; a gap wider than the tolerance too.
        {{{0, 0, 0.2, 1}, {1, 1, 1.2, 2}, {0, 1.01, 0.2, 2}}, 0.001,
         {{0, 0, 0.2, 1}, {1, 1, 1.2, 2}, {0, 1.01, 0.2, 2}}},
        // A vertical and a horizontal one meeting end to end are not merged.
        {{{0, 0, 0.2, 1}, {0.2, 1, 1.2, 1.2}}, 0.001, {{0, 0, 0.2, 1}, {0.2, 1, 1.2, 1.2}}},
        // One inside a merged one is dropped.
        {{{0, 0, 1, 0.2}, {1, 0, 2, 0.2}, {1.2, 0, 1.5, 0.2}}, 0.001, {{0, 0, 2, 0.2}}},
    };
    for (const Caso &c : casos) {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        arrays_.push_back(a);
        for (const Lim &l : c.entrada) arr_AnyadirPuntero(a, rec(l));
        array_t *r = rec_Condensa(a, c.tol);
        std::vector<Lim> obtenido;
        for (uint32_t i = 0; i < arr_GetNumElementos(r); i++) obtenido.push_back(en(r, i));
        EXPECT_EQ(obtenido, c.salida);
        arr_DestruirPunteros(r, rec_LiberaDato);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rectangulos, EnvolventeAreaYDesplazamientoDeArrays)
{
    array_t *a = lista({{0, 0, 1, 1}, {2, -1, 3, 0}, {-1, 4, 0, 5}});
    limites_t *e = rec_Envolvente(a);
    creados_.push_back(e);
    EXPECT_EQ(lim(e), (Lim{-1, -1, 3, 5}));
    EXPECT_NE(e, arr_GetPuntero(a, 0));

    double area = 0.;
    arr_RecorrerPuntero(a, rec_SumaArea, &area);
    EXPECT_EQ(area, 3.);
    double inc = 0.5;
    arr_RecorrerPuntero(a, rec_AmpliaDato, &inc);
    EXPECT_EQ(en(a, 0), (Lim{-0.5, -0.5, 1.5, 1.5}));
    rec_DesplazaArray(a, 1., 2.);
    EXPECT_EQ(en(a, 0), (Lim{0.5, 1.5, 2.5, 3.5}));
    EXPECT_EQ(en(a, 2), (Lim{-0.5, 5.5, 1.5, 7.5}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    arrays_.push_back(vacia);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    limites_t *ev = rec_Envolvente(vacia);
    creados_.push_back(ev);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("arr_GetNumElementos(rectangulos) > 0"), std::string::npos);
    EXPECT_EQ(ev->calculados, 0);
}

TEST_F(Rectangulos, LimitesDeUnArrayDePuntos)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arrays_.push_back(p);
    arr_AnyadirPunto2D(p, 1, 2);
    arr_AnyadirPunto2D(p, -3, 5);
    arr_AnyadirPunto2D(p, 0, -1);
    double xmin, ymin, xmax, ymax;
    arr_LimitesPuntos(p, &xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ((Lim{xmin, ymin, xmax, ymax}), (Lim{-3, -1, 1, 5}));

    int dato = 0;
    array_t *px = arr_Crear(0, elem_PUNTO2DX, 0);
    arr_AnyadirPunto2DX(px, 4, 4, &dato);
    arr_LimitesPuntos(px, &xmin, nullptr, nullptr, &ymax);
    EXPECT_EQ(xmin, 4.);
    EXPECT_EQ(ymax, 4.);
    arr_DestruirPunto2DX(px, [](void *) {});   // the data are the test's
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    arr_Reducir(p, 0);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    arr_LimitesPuntos(p, &xmin, &ymin, &xmax, &ymax);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_caja(0).find("arr_GetNumElementos(pln) > 0"), std::string::npos);
    EXPECT_EQ(xmin, DBL_MAX);
    EXPECT_EQ(xmax, -DBL_MAX);
}

}  // namespace
