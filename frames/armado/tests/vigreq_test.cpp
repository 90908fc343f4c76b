// Tests of the required bars of a frame from its spans' required steel, and
// of a three-span frame detailed from them end to end against figures
// worked by hand: bar counts from the areas and the diameters, anchorage
// lengths by the code's rule lb = max(m phi^2, fyk / 20 phi), the bars'
// ends a cover inside the supports and hooks bent where their leg does not
// fit.
#include "vigreq.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "barra.h"
#include "datmater.h"
#include "infbarra.h"
#include "obra.h"
#include "pilport.h"
#include "portdef.h"
#include "portico.h"
#include "materiales_portico.h"
#include "prueba_informes.h"
#include "solapes.h"
#include "tramo.h"
#include "brochal.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigcrea.h"
#include "vigdatos.h"

namespace {

class VigReq : public PruebaMaterialesPortico {};

// The code's anchorage of a bar in good bond, B 500 S on a 25 MPa
// concrete (m = 1.5): lb = max(m phi^2, fyk / 20 phi), phi in mm.
double lb(double phi_mm) { return std::max(1.5 * phi_mm * phi_mm, 500.0 / 20.0 * phi_mm) / 1000.0; }

// The index of a diameter of mm in the default steel's series.
int16_t indice_diametro(double mm)
{
    const serie_diametros_t &s = DatMater.serie[DatMater.acero[DatMater.aceroDefecto].serie];
    for (uint16_t i = 0; i < s.numDiams; i++)
        if (std::fabs(s.diam[i].diametro_mm - mm) < 1e-6) return (int16_t)i;
    ADD_FAILURE() << "no diameter of " << mm << " mm";
    return 0;
}

TEST_F(VigReq, BarrasPorArea)
{
    struct caso_t {
        double area, diam;
        uint16_t minimo, n;
    } casos[] = {
        {5.5, 0.016, 2, 3},     // 5.5 / 2.011 = 2.74
        {6.03, 0.016, 2, 3},    // 3 x 2.0106 = 6.032: three are enough
        {6.04, 0.016, 2, 4},
        {1.0, 0.016, 2, 2},     // one would do: the minimum
        {1.0, 0.016, 0, 1},     // a minimum of 0 still gives a bar
        {0.0, 0.016, 2, 0},     // no steel, no bars
        {12.5, 0.020, 2, 4},    // 12.5 / 3.1416 = 3.98
    };
    for (const caso_t &c : casos)
        EXPECT_EQ(vig_num_barras_area(c.area, c.diam, c.minimo), c.n) << c.area << " " << c.diam;
}

// Three spans of 5, 4 and 5 m at level 3.0 on columns 0.30 x 0.30 at each
// vertex; the last column dies at the beam (nothing above it).  Required
// steel (cm2): bottom 5.5, 2.0, 6.5; top at the vertices 2.0, 7.0 | 6.5,
// 6.5 | 7.2, 1.5.
struct Marco {
    double alto;
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    array_t *positivos = arr_CrearPunteros(), *montaje = arr_CrearPunteros(), *negativos = arr_CrearPunteros();
    std::vector<double> xs{0, 5, 9, 14};
    explicit Marco(double h) : alto(h)
    {
        const double inf[3] = {5.5, 2.0, 6.5};
        const double sup[3][2] = {{2.0, 7.0}, {6.5, 6.5}, {7.2, 1.5}};
        for (size_t j = 0; j < xs.size(); j++) arr_AnyadirPunto3D(vertices, xs[j], 0, 3.0);
        for (uint16_t i = 0; i < 3; i++) {
            const double l = xs[i + 1] - xs[i];
            const struct area ai[3] = {{0, 0, 0, 0}, {l / 2, l / 2, inf[i], 0}, {l, l, 0, 0}};
            const struct area as[3] = {{0, 0, sup[i][0], 0}, {l / 2, l / 2, 0, 0}, {l, l, sup[i][1], 0}};
            const struct area ae[3] = {};
            arr_AnyadirPuntero(tramos, tr_crea_tramo(i, vig_TRAMO_0, NULL, xs[i], 0, 3.0, xs[i + 1], 0, 3.0, 0.30,
                                                     alto, 0, 0, 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03,
                                                     0.03, 0.03, l, l, 0, 0, as, ai, ae, FALSO));
        }
        for (uint16_t j = 0; j < 4; j++) {
            array_t *idx = arr_Crear(0, elem_U_LONG, 0);
            if (j > 0) arr_AnyadirULong(idx, j - 1u);
            if (j < 3) arr_AnyadirULong(idx, j);
            const double x = xs[j];
            const bool muere = j == 3;
            arr_AnyadirPuntero(pilares, pil_crea((int16_t)j, (int16_t)std::min<uint16_t>(j, 2),
                                                 j < 3 ? j : USHRT_MAX, j > 0 ? (uint16_t)(j - 1) : USHRT_MAX, idx,
                                                 muere ? pil_MUERE : pil_CONTINUA, FALSO, NULL, 3.0, 0.0,
                                                 muere ? 3.0 : 6.0, x - 0.15, x + 0.15, -0.15, 0.15,
                                                 muere ? x : x - 0.15, muere ? x : x + 0.15, -0.15, 0.15));
            arr_Destruir(idx);
        }
    }
    ~Marco()
    {
        arr_Destruir(vertices);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(pilares, pil_libera);
        arr_DestruirPunteros(brochales, br_libera);
        for (array_t *l : {positivos, montaje, negativos}) arr_DestruirPunteros(l, bar_libera);
    }
    // Bottom bars of 20 mm, top bars of 16, assembly bars of 12; hooks
    // of at least 0.10; top bars a quarter of the span past the faces.
    struct vig_diseno_barras_t diseno() const
    {
        struct vig_diseno_barras_t d = {};
        d.positivos = {0.020, indice_diametro(20), 0, lb(20), 0.10};
        d.negativos = {0.016, indice_diametro(16), 0, lb(16), 0.10};
        d.montaje = {0.012, indice_diametro(12), 0, lb(12), 0.10};
        d.min_barras = 2;
        d.num_montaje = 2;
        d.fraccion_negativos = 0.25;
        d.rec = 0.03;
        return d;
    }
    void requeridas(BOOL cimentacion = FALSO)
    {
        struct vig_diseno_barras_t d = diseno();
        d.cimentacion = cimentacion;
        vig_barras_requeridas(tramos, pilares, brochales, &d, positivos, montaje, negativos);
    }
};

const struct barra_t *bar(const array_t *l, uint32_t i) { return (const struct barra_t *)arr_GetPuntero(l, i); }

TEST_F(VigReq, BarrasRequeridasDeLasAreas)
{
    ASSERT_NEAR(lb(20), 0.60, 1e-12);   // 1.5 x 400 = 600 > 25 x 20 = 500
    ASSERT_NEAR(lb(16), 0.40, 1e-12);   // 1.5 x 256 = 384 < 25 x 16 = 400
    Marco m(0.50);
    m.requeridas();
    struct caso_t {
        uint16_t tramo, org, ext, n;
        double xizq, xder, pat_izq, pat_der;
    };
    // Bottom: 5.5 / 3.14 -> 2 (the minimum), 2.0 -> 2, 6.5 -> 3; from the
    // far face of the column at the origin to the far face at the end, 0.03
    // inside; at the frame's ends a hook of lb less the 0.27 in the column.
    const caso_t pos[] = {{0, 0, 0, 2, -0.12, 5.12, 0.33, 0},
                          {1, 1, 1, 2, 4.88, 9.12, 0, 0},
                          {2, 2, 2, 3, 8.88, 14.12, 0, 0.33}};
    // Top, one bar a vertex from the larger area (2.01 cm2 a bar): 2.0 ->
    // 2, 7.0 -> 4, 7.2 -> 4, 1.5 -> 2; a quarter span (at least 0.40) past
    // the faces, and over the end columns to their outer faces with a hook
    // of 0.40 - 0.27.
    const caso_t neg[] = {{0, 0, 0, 2, -0.12, 1.40, 0.13, 0},
                          {0, 0, 1, 4, 3.60, 6.15, 0, 0},
                          {2, 1, 2, 4, 7.85, 10.40, 0, 0},
                          {2, 2, 2, 2, 12.60, 14.12, 0, 0.13}};
    for (auto [lista, casos, num, tipo] :
         {std::tuple{m.positivos, pos, 3u, BARRA_POS}, std::tuple{m.negativos, neg, 4u, BARRA_NEG}}) {
        ASSERT_EQ(arr_GetNumElementos(lista), num) << tipo;
        for (uint32_t i = 0; i < num; i++) {
            const caso_t &c = casos[i];
            const struct barra_t *b = bar(lista, i);
            SCOPED_TRACE(testing::Message() << "tipo " << tipo << " barra " << i);
            EXPECT_EQ(b->tipo, tipo);
            EXPECT_EQ(b->orden, (int16_t)i);
            EXPECT_EQ(b->tramo_barra, c.tramo);
            EXPECT_EQ(b->tramo_org, c.org);
            EXPECT_EQ(b->tramo_ext, c.ext);
            EXPECT_EQ(b->numero, c.n);
            EXPECT_NEAR(b->xizq, c.xizq, 1e-9);
            EXPECT_NEAR(b->xder, c.xder, 1e-9);
            EXPECT_NEAR(b->pat_izq, c.pat_izq, 1e-9);
            EXPECT_NEAR(b->pat_der, c.pat_der, 1e-9);
            EXPECT_NEAR(b->long_min_seg_pata, 0.10, 1e-12);
        }
    }
    // Two assembly bars a span over the bottom bars' extent, without hooks.
    ASSERT_EQ(arr_GetNumElementos(m.montaje), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(bar(m.montaje, i)->numero, 2);
        EXPECT_NEAR(bar(m.montaje, i)->xizq, bar(m.positivos, i)->xizq, 1e-12);
        EXPECT_NEAR(bar(m.montaje, i)->xder, bar(m.positivos, i)->xder, 1e-12);
        EXPECT_EQ(bar(m.montaje, i)->pat_izq + bar(m.montaje, i)->pat_der, 0.0);
    }
}

// The bars the design chose span by span: each span's bottom bars, and at
// each vertex the side whose bars give the larger area; where the design
// chose none, the bars of the area in the frame's kind (20 mm bottom, 16
// top).  Chosen: span 1 bottom 3 of 20, top 2 of 12 | 5 of 16; span 2
// bottom none, top 4 of 20 | 2 of 12; span 3 bottom 4 of 16, top none | 3
// of 12.  Anchorages lb(12) = max(216, 300) mm = 0.30, lb(16) 0.40,
// lb(20) 0.60; a hook lb less the 0.27 in the end column, at least 0.10.
TEST_F(VigReq, LasBarrasElegidasVanoAVano)
{
    ASSERT_NEAR(lb(12), 0.30, 1e-12);
    Marco m(0.50);
    struct vig_diseno_barras_t d = m.diseno();
    const struct vig_diseno_tipo_t d12 = {0.012, indice_diametro(12), 0, lb(12), 0.10},
                                   d16 = {0.016, indice_diametro(16), 0, lb(16), 0.10},
                                   d20 = {0.020, indice_diametro(20), 0, lb(20), 0.10};
    const struct vig_diseno_vano_t vanos[3] = {{d20, d12, d16, 3, 2, 5}, {d20, d20, d12, 0, 4, 2}, {d16, d16, d12, 4, 0, 3}};
    d.vanos = vanos;
    vig_barras_requeridas(m.tramos, m.pilares, m.brochales, &d, m.positivos, m.montaje, m.negativos);
    struct caso_t {
        uint16_t tramo, n;
        double diam, xizq, xder, pat_izq, pat_der;
    };
    // Bottom: the chosen bars; span 2 the 2.0 cm2 in 20 mm (2, the minimum).
    const caso_t pos[] = {{0, 3, 0.020, -0.12, 5.12, 0.33, 0},
                          {1, 2, 0.020, 4.88, 9.12, 0, 0},
                          {2, 4, 0.016, 8.88, 14.12, 0, 0.13}};
    // Top: vertex 1 the 2 of 12 of span 1; vertex 2 span 2's 4 of 20
    // (12.6 cm2) over span 1's 5 of 16 (10.1); vertex 3 span 3's 7.2 cm2
    // in 16 mm (4 bars) over span 2's 2 of 12; vertex 4 span 3's 3 of 12.
    const caso_t neg[] = {{0, 2, 0.012, -0.12, 1.40, 0.10, 0},
                          {1, 4, 0.020, 3.60, 6.15, 0, 0},
                          {2, 4, 0.016, 7.85, 10.40, 0, 0},
                          {2, 3, 0.012, 12.60, 14.12, 0, 0.10}};
    for (auto [lista, casos, num] : {std::tuple{m.positivos, pos, 3u}, std::tuple{m.negativos, neg, 4u}}) {
        ASSERT_EQ(arr_GetNumElementos(lista), num);
        for (uint32_t i = 0; i < num; i++) {
            const caso_t &c = casos[i];
            const struct barra_t *b = bar(lista, i);
            SCOPED_TRACE(testing::Message() << "barra " << i << " tipo " << b->tipo);
            EXPECT_EQ(b->tramo_barra, c.tramo);
            EXPECT_EQ(b->numero, c.n);
            EXPECT_NEAR(b->diametro, c.diam, 1e-12);
            EXPECT_NEAR(b->xizq, c.xizq, 1e-9);
            EXPECT_NEAR(b->xder, c.xder, 1e-9);
            EXPECT_NEAR(b->pat_izq, c.pat_izq, 1e-9);
            EXPECT_NEAR(b->pat_der, c.pat_der, 1e-9);
        }
    }
}

TEST_F(VigReq, SinApoyosNiAcerosNoHayPatasNiNegativos)
{
    // The same spans with no columns: the bars end at the vertices (a cover
    // inside at the frame's ends), no hook; a top face without steel has no
    // top bars and the lists keep what they held.
    Marco m(0.50);
    arr_DestruirPunteros(m.pilares, pil_libera);
    m.pilares = arr_CrearPunteros();
    for (uint32_t i = 0; i < 3; i++) {
        struct tr_tramo_t *t = (struct tr_tramo_t *)arr_GetPuntero(m.tramos, i);
        t->area_sup[0].val_nec = t->area_sup[2].val_nec = 0;
    }
    arr_AnyadirPuntero(m.negativos, bar_crea(0, BARRA_NEG, 0, 0, 0, 1, 1, 2, 0.016, 0, 0, 1, PORT_INFINITO, 0, 0,
                                             0.1, 0));
    m.requeridas();
    ASSERT_EQ(arr_GetNumElementos(m.negativos), 1u);
    ASSERT_EQ(arr_GetNumElementos(m.positivos), 3u);
    const double ends[3][2] = {{0.03, 5}, {5, 9}, {9, 13.97}};
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_NEAR(bar(m.positivos, i)->xizq, ends[i][0], 1e-9) << i;
        EXPECT_NEAR(bar(m.positivos, i)->xder, ends[i][1], 1e-9) << i;
        EXPECT_EQ(bar(m.positivos, i)->pat_izq + bar(m.positivos, i)->pat_der, 0.0) << i;
    }
}

TEST_F(VigReq, EnCimentacionLosPositivosSonLaCaraSuperior)
{
    // A foundation frame's positive bars lie on top: they take the top
    // steel over each span (7.0, 6.5, 7.2 -> 3 of 20 mm), the bottom face's
    // end areas (none here) give no support bars.
    Marco m(0.50);
    m.requeridas(CIERTO);
    ASSERT_EQ(arr_GetNumElementos(m.positivos), 3u);
    for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(bar(m.positivos, i)->numero, 3) << i;
    EXPECT_EQ(arr_GetNumElementos(m.negativos), 0u);
}

// The driver over the required bars, hooks as required.
struct portico *detalla(Marco &m, obra_t *obra, array_t *errores)
{
    m.requeridas();
    struct vig_entradas_portico_t e = {};
    e.obra = obra;
    e.vertices = m.vertices;
    e.tramos = m.tramos;
    e.brochales = m.brochales;
    e.pilares = m.pilares;
    e.positivos = m.positivos;
    e.montaje = m.montaje;
    e.negativos = m.negativos;
    e.DiamMaxVib = 0.05;
    e.valor_colocacion = 0.06;
    e.recLat = e.recSup = e.recInf = 0.03;
    e.sepHorMin = e.sepVerMin = 0.02;
    e.valor_barras = 3;
    e.diams_anclaje = 10;
    const double valores[6] = {IB_PATA_REQUERIDA, 0, 0, IB_PATA_REQUERIDA, 0, 0};
    for (int i = 0; i < 6; i++) e.valores_obra[i] = valores[i];
    e.LongMaxBarras = 12;
    e.posFicheroFlechas = -1;
    e.errores = errores;
    return vig_crea_portico(&e);
}

// The bar's polyline in frame abscissae and levels below the top face.
struct Traza {
    std::vector<double> x, z;
    uint16_t larga;
};
Traza traza(const struct portico *p, const struct barra *b)
{
    Traza t;
    t.larga = b->barra.indSegLong;
    for (uint16_t k = 0; k < b->barra.numPuntos; k++) {
        const struct punto &q = b->barra.punto[k];
        t.x.push_back(p->vertices[q.viga].x + q.despl.dl);
        t.z.push_back(q.despl.dz);
    }
    return t;
}

// The overlaps of bar bodies in the sections every centimetre from x0 to x1
// (the first five).
std::vector<std::string> solapes_a_lo_largo(const struct portico *p, double x0, double x1)
{
    std::vector<std::string> mal;
    for (int k = 0; x0 + 0.01 * k <= x1 + 1e-9 && mal.size() < 5; k++) {
        const double x = x0 + 0.01 * k;
        const std::vector<solape_cuerpo_t> c = solapes_cuerpos_en_x(p, x);
        for (size_t i = 0; i < c.size(); i++)
            for (size_t j = i + 1; j < c.size(); j++)
                if (std::hypot(c[i].dt - c[j].dt, c[i].dz - c[j].dz) < (c[i].fi + c[j].fi) / 2 - 1e-6)
                    mal.push_back(testing::PrintToString(x) + ": (" + testing::PrintToString(c[i].dt) + ", " +
                                  testing::PrintToString(c[i].dz) + ") y (" + testing::PrintToString(c[j].dt) +
                                  ", " + testing::PrintToString(c[j].dz) + ")");
    }
    return mal;
}

double longitud(const Traza &t)
{
    double l = 0;
    for (size_t k = 1; k < t.x.size(); k++) l += std::hypot(t.x[k] - t.x[k - 1], t.z[k] - t.z[k - 1]);
    return l;
}

TEST_F(VigReq, PorticoDeTresTramosDetalladoDeSusAreas)
{
    // The last column dies at the beam: the last bottom bar's hook of
    // 0.60 - 0.27 = 0.33 has only the beam above it, h less both covers and
    // half the bar (no stirrups here).  In 0.50 that is 0.43 and it fits; in
    // 0.35 it is 0.28: the shortfall of 5 cm is reported for span 2 (once a
    // bar of the group) and the rest bent back into the beam, at least the
    // shortest hook segment (0.10).
    struct caso_t {
        double alto;
        double pierna, vuelta;
        unsigned errores;
    } casos[] = {{0.50, 0.33, 0, 0}, {0.35, 0.28, 0.10, 3}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << "canto " << c.alto);
        obra_t obra = {};
        Marco m(c.alto);
        array_t *errores = arr_CrearPunteros();
        struct portico *p = nullptr;
        prueba_informes([&] { p = detalla(m, &obra, errores); });
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(arr_GetNumElementos(errores), c.errores);
        for (uint32_t i = 0; i < c.errores; i++) {
            const struct err_portico_t *e = (const struct err_portico_t *)arr_GetPuntero(errores, i);
            EXPECT_EQ(e->codigo, 28);
            EXPECT_EQ(e->indice, 2);
            EXPECT_EQ(e->valor_cm, 5);
        }
        ASSERT_NE(p->barras, nullptr);
        // The copies of each kind, by the span where the long segment starts.
        std::map<std::pair<int32_t, uint16_t>, unsigned> copias;
        const struct barra *inf0 = nullptr, *inf2 = nullptr, *neg0 = nullptr, *neg1 = nullptr, *neg3 = nullptr;
        for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++) {
            const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
            const Traza t = traza(p, b);
            uint16_t v = 0;
            while (v + 1 < p->numVigas && t.x[t.larga] > m.xs[v + 1] - 0.5) v++;
            copias[{b->tipo, v}] += b->numBarrasIguales;
            EXPECT_FALSE(b->sin_ajuste) << i;
            EXPECT_TRUE(b->calculada) << i;
            // Every bar anchored and rounded up to a whole 5 cm.
            const double l = longitud(t) * 100;
            EXPECT_NEAR(l / 5, std::round(l / 5), 1e-6) << i << ": " << l << " cm";
            const double x0 = t.x[t.larga];
            if (b->tipo == BARRA_POS && v == 0) inf0 = b;
            if (b->tipo == BARRA_POS && v == 2) inf2 = b;
            if (b->tipo == BARRA_NEG && x0 < 0) neg0 = b;
            if (b->tipo == BARRA_NEG && x0 > 3 && x0 < 4) neg1 = b;
            if (b->tipo == BARRA_NEG && x0 > 12) neg3 = b;
        }
        EXPECT_EQ((copias[{BARRA_POS, 0}]), 2u);
        EXPECT_EQ((copias[{BARRA_POS, 1}]), 2u);
        EXPECT_EQ((copias[{BARRA_POS, 2}]), 3u);
        EXPECT_EQ((copias[{BARRA_NEG, 0}]), 2u + 4u);
        EXPECT_EQ((copias[{BARRA_NEG, 1}]), 4u);
        EXPECT_EQ((copias[{BARRA_NEG, 2}]), 2u);
        EXPECT_EQ((copias[{BARRA_MONTAJE, 0}] + copias[{BARRA_MONTAJE, 1}] + copias[{BARRA_MONTAJE, 2}]), 6u);

        // The first bottom bar: from the outer face of the first column plus
        // the cover, its hook of 0.33 straight up into the column above.
        ASSERT_NE(inf0, nullptr);
        const Traza t0 = traza(p, inf0);
        ASSERT_EQ(t0.x.size(), 3u);
        ASSERT_EQ(t0.larga, 1);
        EXPECT_NEAR(inf0->xorg, -0.12, 1e-9);
        EXPECT_NEAR(inf0->ancl_izq_calc, 0.33, 1e-9);
        EXPECT_NEAR(t0.x[0], -0.12, 1e-9);
        EXPECT_NEAR(t0.x[1], -0.12, 1e-9);
        EXPECT_NEAR(t0.z[0] - t0.z[1], 0.33, 1e-9);
        // Its far end lies in the next span too, which gives it room: the
        // completion to 5.60 goes there (5.12 -> 5.15).
        EXPECT_NEAR(t0.x[2], 5.15, 1e-9);
        // The top bars over the ends: 0.13 down into the columns below.
        for (const struct barra *b : {neg0, neg3}) {
            ASSERT_NE(b, nullptr);
            const Traza t = traza(p, b);
            ASSERT_EQ(t.x.size(), 3u);
            const size_t k = b == neg0 ? 0 : 2;
            EXPECT_NEAR(t.z[1] - t.z[k], 0.13, 1e-9);
            EXPECT_NEAR(t.x[k], b == neg0 ? -0.12 : 14.12, 1e-9);
        }
        // The top bars over the second column, as the design reached.
        ASSERT_NE(neg1, nullptr);
        EXPECT_NEAR(neg1->xorg, 3.60, 1e-9);
        EXPECT_NEAR(neg1->xext, 6.15, 1e-9);
        EXPECT_EQ(neg1->barra.numPuntos, 2);
        EXPECT_EQ(neg1->numBarrasIguales, 4);
        // The last bottom bar's hook at the frame's end.
        ASSERT_NE(inf2, nullptr);
        const Traza t2 = traza(p, inf2);
        ASSERT_EQ(t2.larga, 0);
        ASSERT_EQ(t2.x.size(), c.vuelta > 0 ? 4u : 3u);
        EXPECT_NEAR(inf2->xext, 14.12, 1e-9);
        EXPECT_NEAR(inf2->ancl_der_calc, 0.33, 1e-9);
        EXPECT_NEAR(t2.x[1], 14.12, 1e-9);
        EXPECT_NEAR(t2.x[2], 14.12, 1e-9);
        EXPECT_NEAR(t2.z[2] - t2.z[1], c.pierna, 1e-9);
        if (c.vuelta > 0) {
            EXPECT_NEAR(t2.x[2] - t2.x[3], c.vuelta, 1e-9);   // back into the beam
            EXPECT_NEAR(t2.z[3], t2.z[2], 1e-12);
        }
        // The spans calculated on the bars laid: every required area is
        // provided; at mid-span only the span's own bottom bars act
        // (2, 2 and 3 of 20 mm).
        const double fi20 = M_PI * 0.02 * 0.02 / 4 * 1e4;
        const unsigned inferiores[3] = {2, 2, 3};
        for (uint16_t v = 0; v < 3; v++) {
            const struct tramo &t = p->tramo[v];
            for (const struct area *a : {t.area_sup, t.area_inf})
                for (int k = 0; k < 3; k++)
                    if (a[k].val_nec > 0) {
                        EXPECT_GE(a[k].val_real, a[k].val_nec) << v << " " << k;
                    }
            EXPECT_NEAR(t.area_inf[1].val_real, inferiores[v] * fi20, 1e-6) << v;
        }
        // No two bar bodies meet anywhere between the columns' faces (inside
        // a support bars of one kind may share a lane where they anchor).
        for (uint16_t v = 0; v < 3; v++)
            for (const std::string &mal : solapes_a_lo_largo(p, m.xs[v] + 0.16, m.xs[v + 1] - 0.16))
                ADD_FAILURE() << mal;
        vig_libera_portico(p);
        arr_DestruirPunteros(errores, err_libera);
    }
}

TEST_F(VigReq, PorticoSinPilaresComoLoDaElCalculo)
{
    // The calculation's frames carry their spans only: the bars end at the
    // vertices, straight, and every required area is provided but at the
    // frame's two free ends, where the bars stop a cover short of the end
    // face and the sections there hold none.
    obra_t obra = {};
    Marco m(0.50);
    arr_DestruirPunteros(m.pilares, pil_libera);
    m.pilares = arr_CrearPunteros();
    array_t *errores = arr_CrearPunteros();
    struct portico *p = nullptr;
    prueba_informes([&] { p = detalla(m, &obra, errores); });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);
    EXPECT_EQ(p->numNudos, 0);
    ASSERT_NE(p->barras, nullptr);
    EXPECT_EQ(arr_GetNumElementos(p->barras), 3u + 3u + 4u);
    for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        EXPECT_EQ(b->barra.numPuntos, 2) << i;
        EXPECT_GE(b->xorg, 0.03 - 1e-9) << i;
        EXPECT_LE(b->xext, 13.97 + 1e-9) << i;
    }
    for (uint16_t v = 0; v < 3; v++)
        for (const struct area *a : {p->tramo[v].area_sup, p->tramo[v].area_inf})
            for (int k = 0; k < 3; k++)
                if (a[k].val_nec > 0) {
                    const bool extremo = a == p->tramo[v].area_sup && ((v == 0 && k == 0) || (v == 2 && k == 2));
                    if (extremo) {
                        EXPECT_EQ(a[k].val_real, 0.0) << v << " " << k;
                    } else {
                        EXPECT_GE(a[k].val_real, a[k].val_nec) << v << " " << k;
                    }
                }
    vig_libera_portico(p);
    arr_DestruirPunteros(errores, err_libera);
}

}  // namespace
