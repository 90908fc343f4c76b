// Dimension points made, deleted and moved between associated sets: every
// point left stays where it was, references follow the renumbering, long
// chains evaluate and cycles are reported; segments follow their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "cotas.h"
#include "velkspy.h"

namespace {

const cota_ref_t NULO = cota_punto_nulo();
cota_ref_t B(uint16_t i) { return cota_ref(i, CIERTO); }
cota_ref_t A(uint16_t i) { return cota_ref(i, FALSO); }

struct Pos {
    double x, y;   // NaN where a line has no coordinate
};

Pos pos(const cota_puntos_t *s, uint16_t i)
{
    Pos p{NAN, NAN};
    const cota_punto_t &q = s->lista[i];
    if (q.tipo == COTA_HORVER && q.horver.HoV == 'H') cota_xy_punto(i, s, NULL, &p.y);
    else if (q.tipo == COTA_HORVER) cota_xy_punto(i, s, &p.x, NULL);
    else cota_xy_punto(i, s, &p.x, &p.y);
    return p;
}

std::vector<Pos> posiciones(const cota_puntos_t *s)
{
    std::vector<Pos> v;
    for (uint16_t i = 0; i < s->numero; i++) v.push_back(pos(s, i));
    return v;
}

void igual(const std::vector<Pos> &a, const std::vector<Pos> &b, const char *que)
{
    ASSERT_EQ(a.size(), b.size()) << que;
    for (size_t i = 0; i < a.size(); i++) {
        if (std::isnan(a[i].x)) EXPECT_TRUE(std::isnan(b[i].x)) << que << " " << i;
        else EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << que << " " << i;
        if (std::isnan(a[i].y)) EXPECT_TRUE(std::isnan(b[i].y)) << que << " " << i;
        else EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << que << " " << i;
    }
}

// Base points, one associated set (all base points but b3, b5 belong):
//   b0 (1, 2)               b1 = b0 + (3, 1) = (4, 3)
//   b2 1 from b0 towards b1 b3 'H' at y(b1) + 2 = 5
//   b4 (x(b1) + 1, y(b3) + 0.5)     b5 'V' at x(b2) + 1
//   b6 (x(b5), y(b0))
//   set points a0 = b1 + (1, 1), a1 1.5 from a0 towards b0, a2 (x(a1), y(b4) - 1)
void llena(geo_t *g)
{
    cota_inic_geo(g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_inserta_asoc(0, 1, g, 1);
    cota_puntos_t *b = &g->PunBase;
    const uint16_t N = g->numAsoc;
    auto si = [&]() { return cota_crea_asoc(CIERTO, N); };
    auto no = [&]() { return cota_crea_asoc(FALSO, N); };
    cota_ref_t r;
    cota_anyade_coord(&NULO, 1, &NULO, 2, NULL, si(), b, N);
    r = B(0);
    cota_anyade_coord(&r, 3, &r, 1, NULL, si(), b, N);
    cota_anyade_alin(B(0), B(1), 1, NULL, si(), b, N);
    cota_anyade_horver(B(1), 2, 'H', NULL, no(), b, N);
    cota_ref_t rx = B(1), ry = B(3);
    cota_anyade_coord(&rx, 1, &ry, 0.5, NULL, si(), b, N);
    cota_anyade_horver(B(2), 1, 'V', NULL, no(), b, N);
    rx = B(5);
    ry = B(0);
    cota_anyade_coord(&rx, 0, &ry, 0, NULL, si(), b, N);
    cota_puntos_t *a = &g->PunAsoc[0];
    r = B(1);
    cota_anyade_coord(&r, 1, &r, 1, NULL, NULL, a, N);
    cota_anyade_alin(A(0), B(0), 1.5, NULL, NULL, a, N);
    rx = A(1);
    ry = B(4);
    cota_anyade_coord(&rx, 0, &ry, -1, NULL, NULL, a, N);
}

template <typename T> std::vector<T> sin(std::vector<T> v, size_t i)
{
    v.erase(v.begin() + (long)i);
    return v;
}

TEST(PuntosCota, LaGeometriaDeEjemploEstaDondeSeCalculaAMano)
{
    geo_t g;
    llena(&g);
    const double k = 1 / std::sqrt(10.0);
    const std::vector<Pos> base = {{1, 2}, {4, 3}, {1 + 3 * k, 2 + k}, {NAN, 5}, {5, 5.5}, {2 + 3 * k, NAN},
                                   {2 + 3 * k, 2}};
    igual(posiciones(&g.PunBase), base, "base");
    const double d = std::hypot(4.0, 2.0);   // a0 (5, 4) towards b0 (1, 2)
    const std::vector<Pos> asoc = {{5, 4}, {5 - 4 * 1.5 / d, 4 - 2 * 1.5 / d}, {5 - 4 * 1.5 / d, 4.5}};
    igual(posiciones(&g.PunAsoc[0]), asoc, "conjunto");
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, BorrarCualquierPuntoDejaLosDemasEnSuSitio)
{
    // Every base point and every point of the set in turn: coordinate
    // points, an aligned point, 'H' and 'V' lines, with dependants in the
    // base and in the set.
    struct Caso {
        cota_ref_t punto;
    } casos[] = {{B(0)}, {B(1)}, {B(2)}, {B(3)}, {B(4)}, {B(5)}, {B(6)}, {A(0)}, {A(1)}, {A(2)}};
    for (const Caso &c : casos) {
        geo_t g;
        llena(&g);
        std::vector<Pos> base = posiciones(&g.PunBase), asoc = posiciones(&g.PunAsoc[0]);
        cota_borra_punto(c.punto, 0, &g);
        if (c.punto.base) base = sin(base, c.punto.ind);
        else asoc = sin(asoc, c.punto.ind);
        const std::string que = std::string(c.punto.base ? "b" : "a") + std::to_string(c.punto.ind);
        igual(posiciones(&g.PunBase), base, que.c_str());
        igual(posiciones(&g.PunAsoc[0]), asoc, que.c_str());
        EXPECT_TRUE(cota_refs_sin_ciclo(&g.PunBase)) << que;
        EXPECT_TRUE(cota_refs_sin_ciclo(&g.PunAsoc[0])) << que;
        cota_libera_geo(&g, NULL, NULL);
    }
}

TEST(PuntosCota, BorrarUnExtremoDeUnAlineadoLoDejaPuntoDelOtro)
{
    geo_t g;
    llena(&g);
    cota_borra_punto(B(1), 0, &g);
    const cota_punto_t &q = g.PunBase.lista[1];   // b2 moved down to 1
    EXPECT_EQ(q.tipo, COTA_COORD);
    EXPECT_TRUE(cota_mismo_punto(q.coord.puntox, B(0)));
    EXPECT_TRUE(cota_mismo_punto(q.coord.puntoy, B(0)));
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, QuitarUnPuntoReanclaLosQueSalenDelOrigen)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_anyade_coord(&NULO, 5, &NULO, 1, NULL, NULL, &g.PunBase, 0);
    cota_anyade_coord(&NULO, 2, &NULO, 7, NULL, NULL, &g.PunBase, 0);
    cota_anyade_coord(&NULO, 3, &NULO, 4, NULL, NULL, &g.PunBase, 0);
    cota_quita_punto(0, CIERTO, USHRT_MAX, &g);
    ASSERT_EQ(g.PunBase.numero, 2);
    const cota_punto_t &q = g.PunBase.lista[1];
    EXPECT_TRUE(cota_mismo_punto(q.coord.puntox, B(0)));
    EXPECT_EQ(q.coord.incrx, 1.0);
    EXPECT_EQ(q.coord.incry, -3.0);
    igual(posiciones(&g.PunBase), {{2, 7}, {3, 4}}, "reanclados");
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, UnaCadenaMuyLargaSeEvaluaYUnCicloSeAvisa)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_anyade_coord(&NULO, 0, &NULO, 0, NULL, NULL, &g.PunBase, 0);
    {
        const cota_ref_t r = B(0);
        cota_anyade_coord(&r, 0.5, &r, -0.25, NULL, NULL, &g.PunBase, 0);
    }
    // The rest of the chain laid straight into one array (adding 60,000
    // points one by one regrows the array each time, which is not what this
    // test is about), each point as the adder made point 1.
    cota_punto_t *lista = (cota_punto_t *)mem_calloc(60000, sizeof(cota_punto_t));
    lista[0] = g.PunBase.lista[0];
    for (uint16_t i = 1; i < 60000; i++) {
        lista[i] = g.PunBase.lista[1];
        lista[i].coord.puntox = lista[i].coord.puntoy = B((uint16_t)(i - 1));
    }
    mem_free(g.PunBase.lista);
    g.PunBase.lista = lista;
    g.PunBase.numero = 60000;
    double x = 0, y = 0;
    cota_xy_punto(59999, &g.PunBase, &x, &y);
    EXPECT_DOUBLE_EQ(x, 59999 * 0.5);
    EXPECT_DOUBLE_EQ(y, -59999 * 0.25);
    EXPECT_TRUE(cota_refs_sin_ciclo(&g.PunBase));
    // Point 0 made to depend on the last one closes a cycle.
    g.PunBase.lista[0].coord.puntox = B(59999);
    EXPECT_FALSE(cota_refs_sin_ciclo(&g.PunBase));
    EXPECT_EXIT(cota_xy_punto(3, &g.PunBase, &x, &y), testing::ExitedWithCode(4), "");
    g.PunBase.lista[0].coord.puntox = NULO;
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, BusquedaYCreacionEnUnSitio)
{
    geo_t g;
    llena(&g);
    cota_ref_t r = NULO;
    // The set's own points first, then its base points; ties keep the first.
    EXPECT_TRUE(cota_punto_cercano(5.0005, 4, 0.001, ' ', 0, &g.PunAsoc[0], &r));
    EXPECT_TRUE(cota_mismo_punto(r, A(0)));
    EXPECT_TRUE(cota_punto_cercano(4, 3, 0.001, ' ', 0, &g.PunAsoc[0], &r));
    EXPECT_TRUE(cota_mismo_punto(r, B(1)));
    EXPECT_FALSE(cota_punto_cercano(4.01, 3, 0.001, ' ', 0, &g.PunAsoc[0], &r));
    EXPECT_TRUE(cota_punto_cercano(100, 5, 0.001, 'H', 0, &g.PunBase, &r));
    EXPECT_TRUE(cota_mismo_punto(r, B(3)));
    // A new point at (4, 6): x from b1 exactly, so y from b1 too.
    const double x = 4, y = 6;
    const cota_ref_t n = cota_crea_punto_xy(&x, &y, 0.001, NULL, g.numAsoc, USHRT_MAX, cota_crea_asoc(FALSO, 1),
                                            &g.PunBase);
    ASSERT_EQ(n.ind, 7);
    const cota_punto_t &q = g.PunBase.lista[7];
    EXPECT_TRUE(cota_mismo_punto(q.coord.puntox, B(1)));
    EXPECT_TRUE(cota_mismo_punto(q.coord.puntoy, B(1)));
    EXPECT_EQ(q.coord.incrx, 0.0);
    EXPECT_EQ(q.coord.incry, 3.0);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, UnPuntoQueEntraEnUnConjuntoSeFundeConElSuyoYAlSalirLoDeja)
{
    geo_t g;
    llena(&g);
    cota_puntos_t *a = &g.PunAsoc[0];
    // A point of the set at b6's place, ending a segment with a0.
    const cota_ref_t rx = B(6);
    cota_anyade_coord(&rx, 0, &rx, 0, NULL, NULL, a, g.numAsoc);   // a3
    cota_anyade_seg(A(0), A(3), NULL, FALSO, NULL, &g.SegAsoc[0]);
    g.PunBase.lista[6].asoc[0] = FALSO;
    std::vector<Pos> antes = posiciones(a);
    cota_asocia_punto(6, 0, &g);
    EXPECT_EQ(g.PunBase.lista[6].asoc[0], CIERTO);
    igual(posiciones(a), sin(antes, 3), "fundido");
    ASSERT_EQ(g.SegAsoc[0].numero, 1);
    EXPECT_TRUE(cota_mismo_punto(g.SegAsoc[0].lista[0].extremo, B(6)));
    // Leaving again: the segment end is a point of the set of its own at
    // the same place.
    cota_desasocia_punto(6, 0, &g);
    EXPECT_EQ(g.PunBase.lista[6].asoc[0], FALSO);
    ASSERT_EQ(a->numero, 4);
    const cota_ref_t e = g.SegAsoc[0].lista[0].extremo;
    EXPECT_TRUE(cota_mismo_punto(e, A(3)));
    igual({pos(a, 3)}, {pos(&g.PunBase, 6)}, "suelto");
    // A point without segments leaves its dependants of the set in place.
    antes = posiciones(a);
    cota_desasocia_punto(4, 0, &g);   // a2 depends on b4 by y
    igual(posiciones(a), antes, "dependientes");
    EXPECT_FALSE(cota_mismo_punto(a->lista[2].coord.puntoy, B(4)));
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, CambiarElRangoDeUnPunto)
{
    struct Caso {
        uint16_t oi, of, ni, nf;
        std::vector<int> fin;   // the flags of sets 0..8 afterwards
    } casos[] = {
        {2, 5, 4, 7, {0, 0, 0, 0, 1, 1, 1, 1, 0}},
        {2, 5, 0, 3, {1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {2, 3, 6, 8, {0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {2, 5, 3, 4, {0, 0, 0, 1, 1, 0, 0, 0, 0}},
        {3, 4, 1, 7, {0, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Caso &c : casos) {
        geo_t g;
        cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        for (uint16_t i = 0; i < 9; i++) cota_inserta_asoc(i, 1, &g, 1);
        cota_anyade_coord(&NULO, 1, &NULO, 1, NULL, cota_crea_asoc(FALSO, 9), &g.PunBase, 9);
        cota_asocia_rango(0, c.oi, c.of, &g);
        cota_asocia_rango(0, c.oi, c.of, &g);   // a second time: nothing more
        cota_cambia_rango(0, c.oi, c.of, c.ni, c.nf, &g);
        std::vector<int> fin;
        for (uint16_t k = 0; k < 9; k++) fin.push_back(g.PunBase.lista[0].asoc[k] ? 1 : 0);
        EXPECT_EQ(fin, c.fin) << c.oi << "-" << c.of << " -> " << c.ni << "-" << c.nf;
        cota_libera_geo(&g, NULL, NULL);
    }
}

TEST(PuntosCota, LosSegmentosSiguenASusExtremos)
{
    geo_t g;
    llena(&g);
    cota_segs_t *s = &g.SegBase;
    EXPECT_EQ(cota_anyade_seg(B(0), B(1), NULL, CIERTO, cota_crea_asoc(FALSO, 1), s), 0);
    EXPECT_EQ(cota_anyade_seg(B(1), B(4), NULL, CIERTO, cota_crea_asoc(FALSO, 1), s), 1);
    BOOL *sobra = cota_crea_asoc(FALSO, 1);
    EXPECT_EQ(cota_anyade_seg(B(4), B(1), NULL, CIERTO, sobra, s), 1);   // the one there is, nothing stored
    mem_free(sobra);
    EXPECT_EQ(cota_busca_seg(B(4), B(1), s), 1);
    EXPECT_EQ(cota_busca_seg(B(0), B(4), s), USHRT_MAX);
    // A point a segment ends at stays; a free one goes and the ends above it drop.
    EXPECT_FALSE(cota_borra_punto_sin_segs(B(1), USHRT_MAX, &g));
    EXPECT_TRUE(cota_borra_punto_sin_segs(B(3), USHRT_MAX, &g));
    EXPECT_TRUE(cota_mismo_punto(s->lista[1].extremo, B(3)));   // b4 is now b3
    EXPECT_TRUE(cota_punto_en_segs(B(3), s));
    // Replacing b3 by b1 leaves a segment from b1 to b1, which goes.
    cota_cambia_punto(B(3), B(1), CIERTO, 1, s);
    EXPECT_EQ(s->numero, 1);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, UnaCopiaNoComparteNadaConSuOrigen)
{
    geo_t g, c;
    llena(&g);
    cota_copia_geo(&c, &g);
    EXPECT_EQ(c.PunAsoc[0].PunBase, &c.PunBase);
    EXPECT_EQ(c.SegAsoc[0].puntos, &c.PunAsoc[0]);
    EXPECT_NE(c.PunBase.lista, g.PunBase.lista);
    EXPECT_NE(c.PunBase.lista[0].asoc, g.PunBase.lista[0].asoc);
    const std::vector<Pos> antes = posiciones(&g.PunAsoc[0]);
    c.PunBase.lista[0].coord.incrx = 10;
    igual(posiciones(&g.PunAsoc[0]), antes, "origen");
    cota_libera_geo(&c, NULL, NULL);
    cota_libera_geo(&g, NULL, NULL);
}

// Geometry data: a heap int, made with the argument's value.
BOOL crea_geo(void **destino, void *argumento)
{
    int *d = (int *)mem_calloc(1, sizeof(int));
    *d = (int)(intptr_t)argumento;
    *destino = d;
    return CIERTO;
}
void pon_geo(void **hueco, void *datos) { *hueco = datos; }
void libera_geo(void *datos) { mem_free(datos); }
const cota_ganchos_t GEO = {crea_geo, NULL, pon_geo, NULL, libera_geo, NULL, NULL, NULL, NULL};
int s_captura_a, s_captura_b;

TEST(PuntosCota, MoverUnaGeometriaDejaElOrigenVacioConSuTipoYSusTablas)
{
    geo_t g, n;
    cota_inic_geo(&g, 3, &GEO, NULL, NULL, &s_captura_a, &s_captura_a, (void *)7);
    const cota_ref_t r = NULO;
    cota_anyade_coord(&r, 1, &r, 2, NULL, NULL, &g.PunBase, 0);
    cota_inserta_asoc(0, 2, &g, 1);
    void *datos = g.pdatos;
    cota_mueve_geo(&n, &g, &s_captura_b, &s_captura_b, (void *)9);
    EXPECT_EQ(n.pdatos, datos);
    EXPECT_EQ(n.tipo, 3);
    EXPECT_EQ(n.PunBase.numero, 1);
    EXPECT_EQ(n.numAsoc, 1);
    EXPECT_EQ(n.numNiveles, 2);
    EXPECT_EQ(n.PunAsoc[0].PunBase, &n.PunBase);
    EXPECT_EQ(n.SegBase.puntos, &n.PunBase);
    EXPECT_EQ(n.captura, &s_captura_b);
    EXPECT_EQ(g.tipo, 3);
    EXPECT_EQ(g.pfunc, &GEO);
    EXPECT_EQ(g.PunBase.numero, 0);
    EXPECT_EQ(g.numAsoc, 0);
    EXPECT_EQ(g.numNiveles, 0);
    EXPECT_EQ(g.PunAsoc, nullptr);
    EXPECT_EQ(g.captura, &s_captura_a);
    ASSERT_NE(g.pdatos, nullptr);
    EXPECT_EQ(*(int *)g.pdatos, 9);
    double x = 0, y = 0;
    cota_xy_punto(0, &n.PunBase, &x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    cota_libera_geo(&g, &s_captura_a, &s_captura_a);
    cota_libera_geo(&n, &s_captura_b, &s_captura_b);
}

TEST(PuntosCota, EntrarUnPuntoOUnaLinea)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_puntos_t *b = &g.PunBase;
    cota_ref_t r;
    EXPECT_TRUE(cota_entra_punto(1, 2, 0, NULL, 0, USHRT_MAX, NULL, b, &r));
    EXPECT_TRUE(cota_mismo_punto(r, B(0)));
    EXPECT_FALSE(cota_entra_punto(1, 2, 0, NULL, 0, USHRT_MAX, NULL, b, &r));   // exactly there
    EXPECT_TRUE(cota_mismo_punto(r, B(0)));
    EXPECT_TRUE(cota_entra_punto(1, 2.0001, 0, NULL, 0, USHRT_MAX, NULL, b, &r));   // tolerance 0: only there
    EXPECT_EQ(r.ind, 1);
    EXPECT_FALSE(cota_entra_punto(1.05, 2.05, 0.1, NULL, 0, USHRT_MAX, NULL, b, &r));
    EXPECT_EQ(r.ind, 1);   // the nearer of the two
    // Lines: an 'H' line carries y only, found again by its y whatever the x.
    EXPECT_TRUE(cota_entra_horver(5, 3, 0.01, 'H', NULL, 0, USHRT_MAX, NULL, b, &r));
    ASSERT_EQ(r.ind, 2);
    EXPECT_EQ(b->lista[2].tipo, COTA_HORVER);
    EXPECT_EQ(b->lista[2].horver.HoV, 'H');
    EXPECT_EQ(pos(b, 2).y, 3);
    EXPECT_FALSE(cota_entra_horver(-40, 3.005, 0.01, 'H', NULL, 0, USHRT_MAX, NULL, b, &r));
    EXPECT_EQ(r.ind, 2);
    EXPECT_TRUE(cota_entra_horver(7, 3, 0.01, 'V', NULL, 0, USHRT_MAX, NULL, b, &r));
    EXPECT_EQ(b->lista[r.ind].horver.HoV, 'V');
    EXPECT_EQ(pos(b, r.ind).x, 7);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, PuntosBaseDeUnConjuntoYConjuntoDeUnNivel)
{
    geo_t g;
    llena(&g);
    EXPECT_EQ(cota_num_base_en_asoc(&g.PunAsoc[0], 0), 5);   // all but b3 and b5
    cota_inserta_asoc(1, 3, &g, 1);
    cota_inserta_asoc(2, 2, &g, 1);
    EXPECT_EQ(cota_num_base_en_asoc(&g.PunAsoc[1], 1), 0);
    const uint16_t esperado[] = {0, 1, 1, 1, 2, 2};
    for (uint16_t nivel = 0; nivel < 6; nivel++) EXPECT_EQ(cota_asoc_nivel(nivel, &g), esperado[nivel]) << nivel;
    EXPECT_EXIT(cota_asoc_nivel(6, &g), testing::ExitedWithCode(4), "");
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, ValidezDeSustituirUnPuntoPorOtro)
{
    geo_t g;
    llena(&g);
    const uint16_t N = g.numAsoc;
    cota_puntos_t *b = &g.PunBase;
    cota_anyade_coord(&NULO, 2, &NULO, 2, NULL, cota_crea_asoc(CIERTO, N), b, N);   // b7, 1 from b0
    cota_anyade_coord(&NULO, 1, &NULO, 4, NULL, cota_crea_asoc(CIERTO, N), b, N);   // b8, 2 from b0
    cota_anyade_coord(&NULO, 5, &NULO, 5, NULL, cota_crea_asoc(CIERTO, N), b, N);   // b9
    cota_anyade_coord(&NULO, 2, &NULO, 3, NULL, cota_crea_asoc(CIERTO, N), b, N);   // b10, 1 from b7
    cota_anyade_alin(B(7), B(8), 2, NULL, NULL, &g.PunAsoc[0], N);                    // a3
    struct Caso {
        uint16_t viejo, nuevo;
        BOOL valido;
        const char *que;
    } casos[] = {
        {1, 7, FALSO, "b2 (1 from b0 towards b1) would reach its end exactly"},
        {1, 8, CIERTO, "b2 inside b0-b8, a1 inside a0-b0"},
        {0, 1, FALSO, "b2 would have both ends at b1"},
        {0, 9, CIERTO, "a0 hangs from b1 and b1 from b0: a0-b9 keeps its length"},
        {8, 10, FALSO, "the set's a3 (2 from b7 towards b8) past b7-b10"},
        {8, 9, CIERTO, "a3 inside b7-b9"},
        {6, 7, CIERTO, "no aligned point ends at b6"},
    };
    const std::vector<Pos> antes = posiciones(b);
    for (const Caso &c : casos)
        EXPECT_EQ(cota_cambio_valido(B(c.viejo), B(c.nuevo), USHRT_MAX, &g), c.valido) << c.que;
    igual(posiciones(b), antes, "nothing changed");
    // The set's own aligned point alone for a point of the set.
    EXPECT_TRUE(cota_cambio_valido(A(2), A(0), 0, &g));
    cota_libera_geo(&g, NULL, NULL);
}

TEST(PuntosCota, UnOrigenNuevoBajaTodasLasCoordenadas)
{
    geo_t g;
    llena(&g);
    cota_anyade_horver(NULO, 3, 'V', NULL, cota_crea_asoc(FALSO, 1), &g.PunBase, 1);   // a line on the origin
    std::vector<Pos> esperado = posiciones(&g.PunBase);
    for (Pos &p : esperado) {
        p.x -= 1;
        p.y -= 2;
    }
    cota_traslada_origen(1, 2, &g.PunBase);
    igual(posiciones(&g.PunBase), esperado, "base");
    cota_libera_geo(&g, NULL, NULL);
}

}  // namespace
