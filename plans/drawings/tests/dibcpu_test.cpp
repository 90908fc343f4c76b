// The bar list of a column detail against hand figures: tie and leg
// lengths of the 0.40 x 0.40 column (cover 25 mm, ties 8 mm, corner bars
// 20 mm, face bars 16 mm), merging within 1.5 cm, the longitudinal bars by
// kind with the job's length step and the starter anchorage, the schedule
// entries and the steel metres per diameter.
#include "dibcpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "datsismo.h"
#include "opccalc.h"
#include "velkspy.h"

namespace {

class ListaBarras : public ::testing::Test {
protected:
    void SetUp() override
    {
        opcPil_ = opcPil_t{};
        opcVigas_ = opcVigas_t{};
        obra_.datosRes.opcPil = &opcPil_;
        obra_.datosRes.opcVigas = &opcVigas_;
        obra_.acero_barras_pilares.indice = 1;
        obra_.acero_estr_pilares.indice = 2;
    }
    void TearDown() override { dibcpu_libera_lista_barras(&lista_, NULL, &obra_); }
    obra_t obra_{};
    opcPil_t opcPil_{};
    opcVigas_t opcVigas_{};
    lista_barras_t lista_{0, NULL};
};

// Bar centres of the 0.40 column: cover + tie + d/2 from each face.
const double kEsq = 0.20 - (0.025 + 0.008 + 0.010);   // 0.157
const double kCara = 0.20 - (0.025 + 0.008 + 0.008);  // 0.159

TEST_F(ListaBarras, CercoYRamaConLosDiametrosReales)
{
    // Closed tie over the four corners: sides 0.314 + (20 + 8) / 1000 =
    // 0.342 -> 0.34; length 4 x 0.34 + 2 x 20 / 1000 + 2 x 0.05 = 1.50.
    const double x[5] = {-kEsq, kEsq, kEsq, -kEsq, -kEsq}, y[5] = {-kEsq, -kEsq, kEsq, kEsq, -kEsq};
    const double d[5] = {20, 20, 20, 20, 20};
    EXPECT_EQ(dibcpu_lista_cerco(3, 20, 5, x, y, d, 0, 8.0, 0.05, &obra_, &lista_), 0);
    ASSERT_EQ(lista_.numbarras, 1);
    EXPECT_NEAR(lista_.barra[0].long1, 0.34, 1e-9);
    EXPECT_NEAR(lista_.barra[0].long2, 0.34, 1e-9);
    EXPECT_NEAR(lista_.barra[0].longitud, 1.50, 1e-9);
    EXPECT_EQ(lista_.barra[0].indAcero, 2);
    // Leg between two 16 mm face bars: 0.318 + (16 + 8) / 1000 = 0.342 ->
    // 0.34; length 0.34 + 2 x 32 / 1000 + 2 x 0.05 = 0.504.
    const double rx[2] = {0.0, 0.0}, ry[2] = {-kCara, kCara}, rd[2] = {16, 16};
    EXPECT_EQ(dibcpu_lista_rama(3, 20, rx, ry, rd, 0, 8.0, 0.05, &obra_, &lista_), 1);
    EXPECT_NEAR(lista_.barra[1].longitud, 0.504, 1e-9);
    // The same tie at the other tie positions merges (1, 20) twice into one pair.
    EXPECT_EQ(dibcpu_lista_cerco(3, 20, 5, x, y, d, 0, 8.0, 0.05, &obra_, &lista_), 0);
    EXPECT_EQ(lista_.barra[0].numVecesDif, 1);
    EXPECT_EQ(dibcpu_num_piezas_barra(&lista_.barra[0]), 40u);
    // Legs within 0.015 merge, beyond do not.
    const double ry2[2] = {-kCara, kCara + 0.01}, ry3[2] = {-kCara, kCara + 0.02};
    EXPECT_EQ(dibcpu_lista_rama(3, 20, rx, ry2, rd, 0, 8.0, 0.05, &obra_, &lista_), 1);
    EXPECT_EQ(dibcpu_lista_rama(3, 20, rx, ry3, rd, 0, 8.0, 0.05, &obra_, &lista_), 2);
    // Another tie diameter: a new entry.
    EXPECT_EQ(dibcpu_lista_cerco(3, 20, 5, x, y, d, 1, 8.0, 0.05, &obra_, &lista_), 3);
}

TEST_F(ListaBarras, BarrasLongitudinalesPorTipo)
{
    opcPil_.redondeo_longitud_barras = 0.05;
    struct Caso {
        const char *nombre;
        int tipo;
        double s, C, h;
        BOOL ultimo;
        double L, D1, D2, comienzo;
    } casos[] = {
        // 2.87 + 0.40 = 3.27 stepped to 3.30.
        {"recta", BARRA_RECTA, 0.40, 0.0, 2.87, FALSO, 3.30, 3.30, 0.0, 0.0},
        // The top piece with lap -0.025: 0.025 shorter, not stepped.
        {"recta arriba", BARRA_RECTA, -0.025, 0.0, 2.87, CIERTO, 2.845, 2.845, 0.0, 0.0},
        // At the top with a lap: the vertical part h - 0.025, the rest a bend.
        {"recta arriba con pata", BARRA_RECTA, 0.30, 0.0, 2.70, CIERTO, 3.00, 2.675, 0.325, 0.0},
        // s - canto = 0.02: bent with the minimum 0.075; 2.70 + 0.075 -> 2.80.
        {"pata minima", BARRA_PATA, 0.02, 0.0, 2.70, FALSO, 2.80, 2.675, 0.125, 0.0},
        // h' + s = 1.12 stepped to 1.15: the start 0.015 lower.
        {"transicion", BARRA_TRANSICION, 0.40, 2.40, 0.72, FALSO, 1.15, 1.15, 0.0, 2.385},
        // Starters in a 0.60 deep support with lap 0.50, the fixed anchorage:
        // vertical part 1.075, foot 0.30 (1.375 stepped to 1.40: foot 0.325),
        // start -0.575.
        {"arranque", BARRA_ANCLAJE, 0.50, 0.0, 0.60, FALSO, 1.40, 1.075, 0.325, -0.575},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        lista_barras_t l{0, NULL};
        ASSERT_EQ(dibcpu_anyade_barra(1, c.tipo, 4, 3, c.s, c.C, c.h, c.ultimo, &obra_, &l), 0);
        EXPECT_NEAR(l.barra[0].longitud, c.L, 1e-9);
        EXPECT_NEAR(l.barra[0].long1, c.D1, 1e-9);
        EXPECT_NEAR(l.barra[0].long2, c.D2, 1e-9);
        EXPECT_NEAR(l.barra[0].comienzo, c.comienzo, 1e-9);
        EXPECT_EQ(l.barra[0].indAcero, 1);
        dibcpu_libera_lista_barras(&l, NULL, &obra_);
    }
    // Bars the kinds do not take: none entered.
    const double nan = std::nan("");
    EXPECT_EQ(dibcpu_anyade_barra(1, BARRA_PATA, 4, 3, 0.40, 0.0, 2.70, CIERTO, &obra_, &lista_), -1);
    EXPECT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, 3, 0.0, 0.0, 2.70, FALSO, &obra_, &lista_), -1);
    EXPECT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, 3, 0.40, 0.0, nan, FALSO, &obra_, &lista_), -1);
    EXPECT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, 3, 0.40, 0.0, -1.0, FALSO, &obra_, &lista_), -1);
    EXPECT_EQ(dibcpu_anyade_barra(1, 9, 4, 3, 0.40, 0.0, 2.70, FALSO, &obra_, &lista_), -1);
    EXPECT_EQ(lista_.numbarras, 0);
    // Two pieces of equal bars: one entry with both counts.
    EXPECT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, 3, 0.40, 0.0, 2.87, FALSO, &obra_, &lista_), 0);
    EXPECT_EQ(dibcpu_anyade_barra(1, BARRA_RECTA, 4, 3, 0.40, 0.0, 2.88, FALSO, &obra_, &lista_), 0);
    EXPECT_EQ(dibcpu_num_piezas_barra(&lista_.barra[0]), 8u);
}

TEST_F(ListaBarras, ArranqueConElAnclajeDeLaObra)
{
    EXPECT_FALSE(dibcpu_anclaje_arranque(&obra_, 3).de_la_obra);
    opcVigas_.recubrimiento_cimentacion[1] = 5.0;   // cm
    const dibcpu_anclaje_t a = dibcpu_anclaje_arranque(&obra_, 3);
    EXPECT_TRUE(a.de_la_obra);
    EXPECT_NEAR(a.recubrimiento, 0.05, 1e-12);
    // Depth 0.60, lap 0.50, cover 0.05: vertical 0.50 + 0.60 - 0.05 = 1.05,
    // foot 0.30, start -0.55; no step: 1.35.
    ASSERT_EQ(dibcpu_anyade_barra(1, BARRA_ANCLAJE, 4, 3, 0.50, 0.0, 0.60, FALSO, &obra_, &lista_), 0);
    EXPECT_NEAR(lista_.barra[0].long1, 1.05, 1e-9);
    EXPECT_NEAR(lista_.barra[0].long2, 0.30, 1e-9);
    EXPECT_NEAR(lista_.barra[0].comienzo, -0.55, 1e-9);
    EXPECT_NEAR(lista_.barra[0].longitud, 1.35, 1e-9);
}

// An entry made by hand, as the list's functions leave them.
void entrada(lista_barras_t *l, int tipo, double longitud, double long1, double long2, int veces, int cantidad,
             int veces3, uint16_t indDiam = 0, int codos = 0)
{
    l->barra = (barra_lista_t *)mem_realloc(l->barra, (size_t)(l->numbarras + 1) * sizeof(barra_lista_t));
    barra_lista_t *b = &l->barra[l->numbarras++];
    *b = barra_lista_t{};
    b->tipo = tipo;
    b->indDiam = indDiam;
    b->longitud = longitud;
    b->long1 = long1;
    b->long2 = long2;
    b->veces3 = veces3;
    dibcpu_anyade_veces(b, veces, cantidad);
    if (codos > 0) {
        b->numCodos = codos;
        b->codo = (double(*)[3])mem_calloc((size_t)codos, sizeof(double[3]));
        for (int i = 0; i < codos; i++) b->codo[i][0] = 0.10;
        b->numSeparaciones = 1;
        b->separacion = (double *)mem_calloc(1, sizeof(double));
        b->separacion[0] = 0.20;
    }
}

TEST_F(ListaBarras, EntradasDelDespiece)
{
    entrada(&lista_, BARRA_PATA, 3.30, 2.675, 0.625, 4, 1, 2, 3);   // hook taken off
    entrada(&lista_, CERCO, 1.50, 0.34, 0.34, 1, 20, 2);              // whole
    entrada(&lista_, BARRA_GENERICA, 1.20, 0.40, 0, 1, 10, 2, 1, 3);  // three bends
    entrada(&lista_, BARRA_ANCLAJE, 0.30, 0.05, 0.30, 4, 1, 1, 3);    // hook as long as the bar: two legs
    entrada(&lista_, CERCO, 1.50, 0.34, 0.34, 1, 200, 500);           // 100,000 pieces
    uint32_t n = 0;
    entrada_barra_t *e = NULL;
    dibcpu_entradas_lista_barras(&lista_, &obra_, &n, &e);
    ASSERT_EQ(n, 6u);
    struct {
        uint16_t piezas, lrecta, p1, p2, acero;
    } esperado[] = {
        {8, 267, 63, 0, 1},  {40, 150, 0, 0, 2},     {20, 120, 65535, 0, 2},
        {4, 5, 30, 0, 1},   {65535, 150, 0, 0, 2},  {34465, 150, 0, 0, 2},
    };
    for (uint32_t i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].numBarras, esperado[i].piezas);
        EXPECT_EQ(e[i].lrecta, esperado[i].lrecta);
        EXPECT_EQ(e[i].p1, esperado[i].p1);
        EXPECT_EQ(e[i].p2, esperado[i].p2);
        EXPECT_EQ(e[i].indAcero, esperado[i].acero);
    }
    mem_free(e);
    // An empty list: no entries.
    lista_barras_t vacia{0, NULL};
    dibcpu_entradas_lista_barras(&vacia, &obra_, &n, &e);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(e, nullptr);
}

TEST_F(ListaBarras, MetrosPorDiametro)
{
    dibcpu_metros_t m{};
    // A tie of 1.234 m at (1, 20) for 3 equal columns: 20 x 123 x 3 / 100 = 73.8 m.
    entrada(&lista_, CERCO, 1.234, 0.30, 0.30, 1, 20, 3, 2);
    // 4 bars of 3.30 and 4 of 3.30 again in another piece for the same 3: 8 x 330 x 3 / 100 = 79.2 m.
    entrada(&lista_, BARRA_RECTA, 3.30, 3.30, 0, 8, 1, 3, 5);
    // 10,000 ties: counted in 32 bits.
    entrada(&lista_, RAMA, 0.50, 0.34, 0, 1, 10000, 3, 2);
    dibcpu_libera_lista_barras(&lista_, &m, &obra_);
    EXPECT_NEAR(m.metros[1][2], 73.8 + 10000 * 50 * 3 / 100.0, 0.01);
    EXPECT_NEAR(m.metros[0][5], 79.2, 0.01);
    EXPECT_TRUE(m.usado[1][2]);
    EXPECT_TRUE(m.usado[0][5]);
    EXPECT_FALSE(m.usado[0][2]);
    EXPECT_EQ(lista_.numbarras, 0);
    EXPECT_EQ(lista_.barra, nullptr);
    // An empty list frees and adds nothing.
    dibcpu_libera_lista_barras(&lista_, &m, &obra_);
    EXPECT_NEAR(m.metros[0][5], 79.2, 0.01);
}

TEST(ZonasEstribos, CasosDeZonas)
{
    struct Caso {
        const char *nombre;
        double H, s, l1, s1, l2, s2;
        double e_l1, e_s1, e_l2, e_s2, e_l3, e_s;
        uint32_t c1, c2, c3;
    } casos[] = {
        // 0.50 at 0.125 at head and foot in 3.00 at 0.25: 4 + 4 + 7.
        {"cabeza y pie", 3.00, 0.25, 0.50, 0.125, 0.50, 0.125, 0.50, 0.125, 0.50, 0.125, 2.00, 0.25, 4, 4, 7},
        // A foot spacing equal to the rest: no foot zone, one tie more.
        {"pie como el resto", 3.00, 0.25, 0.50, 0.25, 0.50, 0.125, 0.0, 0.25, 0.50, 0.125, 2.50, 0.25, 0, 4, 10},
        // A foot wider than the rest, 0.50 at 0.30, kept: it grows to 0.60
        // (2 ties), the rest 2.00 - 0.10 = 1.90 at 0.20 -> 10 - 1 ties.
        {"pie más ancho que el resto", 3.00, 0.20, 0.50, 0.30, 0.50, 0.125, 0.60, 0.30, 0.50, 0.125, 1.90, 0.20, 2, 4,
         9},
        // Zones longer than the height: one zone at the denser spacing.
        {"zonas solapadas", 1.00, 0.25, 0.80, 0.10, 0.80, 0.125, 0.0, 0.10, 0.0, 0.10, 1.00, 0.10, 0, 0, 11},
        // Foot 0.45 at 0.20 grows to 0.60 (0.15 more), head 0.45 at 0.15 is
        // whole: 0.10 of rest is not enough.  The head is denser and keeps
        // 0.45; the foot takes the 0.10 (0.55, 3 ties), the rest is empty.
        {"sin resto", 1.00, 0.30, 0.45, 0.20, 0.45, 0.15, 0.55, 0.20, 0.45, 0.15, 0.0, 0.30, 3, 3, 0},
        // No zones: 3.00 at 0.20, 15 - 1 + 2 ties.
        {"sin refuerzos", 3.00, 0.20, 0, 0, 0, 0, 0, 0.20, 0, 0.20, 3.00, 0.20, 0, 0, 16},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        opcPil_t o{};
        o.refuerzo_estribos_pie = c.s1 > 0;
        o.longitud_refuerzo_pie = c.l1;
        o.separacion_refuerzo_pie = c.s1;
        o.refuerzo_estribos_cabeza = c.s2 > 0;
        o.longitud_refuerzo_cabeza = c.l2;
        o.separacion_refuerzo_cabeza = c.s2;
        ind_diam_sep_t z{};
        ASSERT_TRUE(dibcpu_zonas_estribos_altura(c.H, 0.30, 1, c.s, &o, &z));
        EXPECT_NEAR(z.l1, c.e_l1, 1e-9);
        EXPECT_NEAR(z.s1, c.e_s1, 1e-9);
        EXPECT_NEAR(z.l2, c.e_l2, 1e-9);
        EXPECT_NEAR(z.s2, c.e_s2, 1e-9);
        EXPECT_NEAR(z.l3, c.e_l3, 1e-9);
        EXPECT_NEAR(z.sepEstribo, c.e_s, 1e-9);
        EXPECT_NEAR(z.l1 + z.l2 + z.l3, c.H, 0.01);
        EXPECT_EQ(z.c1, c.c1);
        EXPECT_EQ(z.c2, c.c2);
        EXPECT_EQ(z.c3, c.c3);
        EXPECT_EQ(dibcpu_pie_mas_separado(&z) == CIERTO, c.e_s1 > c.e_s + 1e-9);
    }
    // Ties in the slab: the height grows by its depth (3.00 + 0.30 at 0.30: 11 - 1 + 2).
    opcPil_t o{};
    o.estribos_en_forjado = CIERTO;
    ind_diam_sep_t z{};
    ASSERT_TRUE(dibcpu_zonas_estribos_altura(3.00, 0.30, 1, 0.30, &o, &z));
    EXPECT_EQ(dibcpu_num_estribos(&z), 12u);
    // Damaged values refused.
    EXPECT_FALSE(dibcpu_zonas_estribos_altura(std::nan(""), 0.30, 1, 0.30, &o, &z));
    EXPECT_FALSE(dibcpu_zonas_estribos_altura(3.00, 0.30, 1, 0.0, &o, &z));
    EXPECT_FALSE(dibcpu_zonas_estribos_altura(3.00, -0.10, 1, 0.20, &o, &z));
}

TEST(ZonasEstribos, TablaOrdenadaSinRepetidos)
{
    uint16_t n = 0;
    ind_diam_sep_t *t = NULL;
    dibcpu_inserta_ind_diam_sep(&n, &t, 2, 0.20);
    dibcpu_inserta_ind_diam_sep(&n, &t, 1, 0.15);
    dibcpu_inserta_ind_diam_sep(&n, &t, 2, 0.10);
    dibcpu_inserta_ind_diam_sep(&n, &t, 2, 0.20);   // already there: kept once
    ASSERT_EQ(n, 3);
    EXPECT_EQ(t[0].indDiam, 1);
    EXPECT_EQ(t[1].indDiam, 2);
    EXPECT_DOUBLE_EQ(t[1].sepEstribo, 0.10);
    EXPECT_DOUBLE_EQ(t[2].sepEstribo, 0.20);
    EXPECT_DOUBLE_EQ(t[2].s1, 0.20);
    mem_free(t);
}

TEST(PosicionBarras, NumeracionDeLaSeccion)
{
    // 0.40 x 0.40, 4 corners of 20 mm, one 16 mm bar a face, cover 2 cm, ties of 8 mm.
    armado_rect_t rr{};
    rr.esq = grupo_barras_t{4, 0, 0.4};
    rr.caraX = grupo_barras_t{2, 1, 0.4};
    rr.caraY = grupo_barras_t{2, 1, 0.4};
    const double d[3] = {20, 16, 16};
    const double e = 0.20 - 0.038, f = 0.20 - 0.036;
    struct {
        unsigned n;
        double x, y, d;
    } esperado[] = {{1, -e, -e, 20}, {2, 0, -f, 16}, {3, e, -e, 20}, {4, f, 0, 16},
                    {5, e, e, 20},   {6, 0, f, 16},  {7, -e, e, 20}, {8, -f, 0, 16}};
    for (const auto &b : esperado) {
        SCOPED_TRACE(b.n);
        double x, y, dd;
        ASSERT_TRUE(dibcpu_posicion_barra_rect(0.40, 0.40, &rr, b.n, 2.0, 8.0, d, &x, &y, &dd));
        EXPECT_NEAR(x, b.x, 1e-12);
        EXPECT_NEAR(y, b.y, 1e-12);
        EXPECT_EQ(dd, b.d);
    }
    double x, y, dd;
    EXPECT_FALSE(dibcpu_posicion_barra_rect(0.40, 0.40, &rr, 9, 2.0, 8.0, d, &x, &y, &dd));
    EXPECT_FALSE(dibcpu_posicion_barra_rect(0.40, 0.40, &rr, 0, 2.0, 8.0, d, &x, &y, &dd));
}

}   // namespace

namespace {

// The seismic code's confined ends switch the zones on: NSR-10 at the
// first ductility level, a 3.00 m clear height of a 0.40 x 0.40 column:
// length max(3.00 / 6, 2 x 0.40, 0.45, 0.40) = 0.80 at min(0.40 / 3, 0.15);
// zones already on keep the larger length and the smaller spacing.
TEST(ZonasEstribos, ConfinamientoSismico)
{
    obra_t obra{};
    datsismo_t sismo{};   // the record as the job keeps it, only the code and its level set
    sismo.sismo = SIS_NSR;
    sismo.sismo_NSR.nivel_ductilidad = 1;
    obra.sismo = &sismo;
    opcPil_t o{};
    o.refuerzo_estribos_pie = CIERTO;
    o.longitud_refuerzo_pie = 1.00;
    o.separacion_refuerzo_pie = 0.20;
    ASSERT_TRUE(dibcpu_zonas_sismicas(&o, &obra, 3.00, 0.40, 0.40));
    EXPECT_TRUE(o.estribos_en_forjado);
    EXPECT_TRUE(o.refuerzo_estribos_cabeza);
    EXPECT_NEAR(o.longitud_refuerzo_cabeza, 0.80, 1e-12);
    EXPECT_NEAR(o.separacion_refuerzo_cabeza, 0.40 / 3.0, 1e-12);
    EXPECT_NEAR(o.longitud_refuerzo_pie, 1.00, 1e-12);
    EXPECT_NEAR(o.separacion_refuerzo_pie, 0.40 / 3.0, 1e-12);
    // The zones over 3.00 under a 0.30 slab at 0.25: foot 1.00 at 0.1333 ->
    // 8 ties (1.0667), head 0.80 + 0.30 at 0.1333 -> 9 ties (1.20), the rest
    // 3.30 - 2.2667 = 1.0333 at 0.25 -> 5 - 1 ties.
    ind_diam_sep_t z{};
    ASSERT_TRUE(dibcpu_zonas_estribos_altura(3.00, 0.30, 1, 0.25, &o, &z));
    EXPECT_EQ(z.c1, 8u);
    EXPECT_EQ(z.c2, 9u);
    EXPECT_NEAR(z.l1 + z.l2 + z.l3, 3.30, 0.01);
    // No confinement (no seismic code in force, or no record): untouched.
    opcPil_t sin{};
    sismo.sismo = SIS_NINGUNO;
    EXPECT_FALSE(dibcpu_zonas_sismicas(&sin, &obra, 3.00, 0.40, 0.40));
    EXPECT_FALSE(sin.refuerzo_estribos_cabeza || sin.estribos_en_forjado);
    obra.sismo = NULL;
    EXPECT_FALSE(dibcpu_zonas_sismicas(&sin, &obra, 3.00, 0.40, 0.40));
}

}   // namespace
