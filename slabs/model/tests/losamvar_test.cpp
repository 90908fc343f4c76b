// A mesh's alignments merged three by three into variable alignments, on
// hand-made alignments of node set 0: the elements in coordinate order with
// the nodes of each line, the sides of each direction, the coordinates
// kept or tabled, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "lcnudos.h"
#include "losamvar.h"
#include "losanud.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkspy.h"

namespace {

class Variables : public PruebaRegistro {
protected:
    // limit nodes 0 and 1, slab 1 nodes 2 .. 29
    uint32_t tabla[3] = {0, 2, 30};
    uint16_t nh = 0, nv = 0;
    lc_alin_var_t *h = nullptr, *v = nullptr;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        s_numNudosCont[0] = tabla;
        s_numDeLosas = 1;
    }
    void TearDown() override
    {
        lc_libera_alineaciones_var(nh, h);
        lc_libera_alineaciones_var(nv, v);
        lc_libera_alineaciones_conjunto(0);
        s_numNudosCont[0] = nullptr;
        PruebaRegistro::TearDown();
    }
    // Three lines of each direction, each between the limit nodes.
    void lineas(const std::vector<std::vector<ElementoPrueba>> &hz, const std::vector<std::vector<ElementoPrueba>> &vt)
    {
        lc_libera_alineaciones_conjunto(0);
        s_numAlinsHorz[0] = (uint16_t)hz.size(), s_numAlinsVert[0] = (uint16_t)vt.size();
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(hz.size() + 1, sizeof(lc_alineacion_t));
        s_pAlinVert[0] = (lc_alineacion_t *)mem_calloc(vt.size() + 1, sizeof(lc_alineacion_t));
        auto llena = [](lc_alineacion_t *a, const std::vector<ElementoPrueba> &e) {
            std::vector<ElementoPrueba> c{{0, LC_ICF_INI, 0.0}};
            c.insert(c.end(), e.begin(), e.end());
            c.push_back({1, LC_ICF_FIN, 999.0});
            prueba_llena_alineacion(a, c);
        };
        for (size_t j = 0; j < hz.size(); j++) llena(&s_pAlinHorz[0][j], hz[j]);
        for (size_t i = 0; i < vt.size(); i++) llena(&s_pAlinVert[0][i], vt[i]);
    }
    int junta() { return termina([&] { lc_alineaciones_variables(1, &nh, &nv, &h, &v); }); }
};

const uint8_t I = LC_ICF_INI, F = LC_ICF_FIN;

}   // namespace

// Horizontal: alignment 1 the centre, 2 the left, 0 the right.  Centre
// nodes at x = 1, 2, 3 and a left node at 2 give three elements, the one at
// 2 with two nodes; a right node at 2.5 comes between, alone.  Vertical:
// 0 the left, 2 the right, all three at y = 4 in one element.  The limit
// nodes stay out; the mesh's alignments are freed.
TEST_F(Variables, TresLineasEnOrdenDeCoordenada)
{
    lineas({{{20, I, 2.5}, {21, F, 3}}, {{2, I, 1}, {3, 0, 2}, {4, F, 3}}, {{5, I, 2}, {6, F, 4}}},
           {{{7, I, 4}, {8, F, 5}}, {{9, I, 4}, {10, F, 6}}, {{11, I, 4}, {12, F, 5}}});
    ASSERT_EQ(junta(), -1) << razon;
    ASSERT_EQ(nh, 1u);
    ASSERT_EQ(nv, 1u);
    struct Esperado {
        int32_t c, izq, der;
        uint8_t icf, icfIzq, icfDer;
        double x;
    } esh[] = {{2, 0, 0, I, 0, 0, 1},   {3, 5, 0, 0, I, 0, 2}, {0, 0, 20, 0, 0, I, 2.5},
               {4, 0, 21, F, 0, F, 3}, {0, 6, 0, 0, F, 0, 4}},
      esv[] = {{9, 7, 11, I, I, I, 4}, {0, 8, 12, 0, F, F, 5}, {10, 0, 0, F, 0, 0, 6}};
    auto mira = [](const lc_alin_var_t &a, const Esperado *e, size_t n) {
        ASSERT_EQ(a.numElems, n);
        for (size_t k = 0; k < n; k++) {
            const lc_elem_alin_var_t &x = a.pElemAlinVar[k];
            EXPECT_EQ(x.indNudo, e[k].c) << k;
            EXPECT_EQ(x.indNudoIzq, e[k].izq) << k;
            EXPECT_EQ(x.indNudoDer, e[k].der) << k;
            EXPECT_EQ(x.IniContFin, e[k].icf) << k;
            EXPECT_EQ(x.IniContFinIzq, e[k].icfIzq) << k;
            EXPECT_EQ(x.IniContFinDer, e[k].icfDer) << k;
            EXPECT_EQ(x.agrupadoIzq + x.agrupadoDer, 0) << k;
            const double c = x.Coord_o_Ptr == LC_COP_COORD ? (double)x.CoordLoc : a.coord[x.CoordLoc];
            EXPECT_EQ(c, e[k].x) << k;
        }
    };
    mira(h[0], esh, 5);
    mira(v[0], esv, 3);
    for (int j = 0; j < 3; j++) {
        EXPECT_EQ(s_pAlinHorz[0][j].numElems, 0u) << j;
        EXPECT_EQ(s_pAlinHorz[0][j].pElemAlin, nullptr) << j;
    }
}

// 2.5 and 1500 go to the variable alignment's table; 7.0 from a source's
// table is stored as the coordinate 7 itself.
TEST_F(Variables, LasCoordenadasQueNoSonEnterasVanALaTabla)
{
    lineas({{}, {{2, I, 2.5}, {3, 0, 7.25}, {4, 0, 1500}, {5, F, 1600}}, {}}, {});
    // the element at 7.25 of the centre line becomes a pointer to 7.0
    lc_alineacion_t &c = s_pAlinHorz[0][1];
    c.coord[c.pElemAlin[2].CoordLoc] = 7.0;
    ASSERT_EQ(junta(), -1) << razon;
    ASSERT_EQ(h[0].numElems, 4u);
    const lc_elem_alin_var_t *e = h[0].pElemAlinVar;
    EXPECT_EQ(e[0].Coord_o_Ptr, LC_COP_PTR);
    EXPECT_EQ(e[1].Coord_o_Ptr, LC_COP_COORD);
    EXPECT_EQ(e[1].CoordLoc, 7u);
    EXPECT_EQ(e[2].Coord_o_Ptr, LC_COP_PTR);
    ASSERT_EQ(h[0].numCoords, 3u);
    EXPECT_EQ(h[0].coord[e[0].CoordLoc], 2.5);
    EXPECT_EQ(h[0].coord[e[2].CoordLoc], 1500.0);
    EXPECT_EQ(h[0].coord[e[3].CoordLoc], 1600.0);
}

// Alignment counts that are not multiples of 3 are refused (exit 4).
TEST_F(Variables, UnNumeroDeAlineacionesQueNoEsMultiploDeTresSeRechaza)
{
    lineas({{}, {}}, {{}, {}, {}});
    EXPECT_EQ(junta(), 4);
    EXPECT_NE(razon.find("s_numAlinsHorz[0] % 3 == 0"), std::string::npos) << razon;
}

// The walks by kind on a variable alignment of five elements: centre nodes
// at 0, 1, 3, left at 1 and 4, right nowhere; an empty alignment; a kind
// that names no line.
TEST_F(Variables, LosRecorridosPorTipoDeNudo)
{
    lc_elem_alin_var_t e[5] = {};
    e[0].indNudo = 2, e[1].indNudo = 3, e[3].indNudo = 4;
    e[1].indNudoIzq = 5, e[4].indNudoIzq = 6;
    e[1].IniContFin = I, e[1].IniContFinIzq = F;
    lc_alin_var_t a{5, e, 0, nullptr}, vacia{0, nullptr, 0, nullptr};
    EXPECT_EQ(lc_nudo_elem(&e[1], 'I'), 5);
    EXPECT_EQ(lc_icf_elem(&e[1], 'C'), I);
    EXPECT_EQ(lc_icf_elem(&e[1], 'I'), F);
    struct Caso {
        char tipo;
        uint16_t primero, ultimo, siguiente1, siguiente3;
        int32_t anterior3, anterior0;
    } casos[] = {{'C', 0, 3, 3, 5, 1, -1}, {'I', 1, 4, 4, 4, 1, -1}, {'D', 5, 0, 5, 5, -1, -1}};
    for (const Caso &c : casos) {
        EXPECT_EQ(lc_primer_elem_con_nudo(&a, c.tipo), c.primero) << c.tipo;
        EXPECT_EQ(lc_ultimo_elem_con_nudo(&a, c.tipo), c.ultimo) << c.tipo;
        EXPECT_EQ(lc_siguiente_elem_con_nudo(1, &a, c.tipo), c.siguiente1) << c.tipo;
        EXPECT_EQ(lc_siguiente_elem_con_nudo(3, &a, c.tipo), c.siguiente3) << c.tipo;
        EXPECT_EQ(lc_elem_anterior_con_nudo(3, &a, c.tipo), c.anterior3) << c.tipo;
        EXPECT_EQ(lc_elem_anterior_con_nudo(0, &a, c.tipo), c.anterior0) << c.tipo;
    }
    EXPECT_EQ(lc_primer_elem_con_nudo(&vacia, 'C'), 0u);
    EXPECT_EQ(lc_ultimo_elem_con_nudo(&vacia, 'C'), 0u);
    EXPECT_EQ(lc_siguiente_elem_con_nudo(0, &vacia, 'C'), 0u);
    EXPECT_EQ(termina([&] { (void)lc_elem_anterior_con_nudo(0, &vacia, 'C'); }), 4);
    EXPECT_EQ(termina([&] { (void)lc_nudo_elem(&e[0], 'X'); }), 4);
}

// Joints along a centre line on a grid of 2 (plan units per grid unit) in
// x and 8 in y: slab 0 (nodes 2 .. 9) from 3.0 to 3.4, slab 1 (10 .. 19)
// from 3.405 to 4.6, slab 0 again from 4.605 on.  Each stretch starts 0.01
// in plan after the last one ends, so a bar from 5.0 carries both joints,
// the far one first; a gap of 0.03, the same slab on both sides, a whole
// position or the other direction's spacing give none; a gap of 0 is
// refused, as are outputs given in part.
TEST_F(Variables, LasJuntasEntreLosasDeUnaAlineacion)
{
    const uint32_t losas[4] = {0, 2, 10, 20};
    const char calculo[] = "SS";
    const double dx = s_malla.deltaX, dy = s_malla.deltaY;
    s_malla.deltaX = 2, s_malla.deltaY = 8;
    lc_pon_malla_nudos(0, 2, losas, calculo);
    struct Elem {
        int32_t nudo;
        double pos;   // a whole one is stored as itself
        uint8_t icf;
    };
    const std::vector<Elem> base = {{2, 3.0, I}, {3, 3.4, F}, {11, 3.405, I}, {12, 4.6, F},
                                    {5, 4.605, I}, {6, 5.0, 2}, {7, 6.0, F}};
    struct Caso {
        const char *que;
        char HoV;
        int cambia;          // element whose position or node changes (-1: none)
        double pos;
        int32_t nudo;
        uint16_t v;          // the bar's first element
        uint16_t num;
        uint32_t borde;
        double distancia;
        uint32_t lejos[2];   // ant, des of grupo[0]
    } casos[] = {
        {"dos juntas", 'H', -1, 0, 0, 5, 2, 5, 5.0 - 4.605, {2, 3}},
        {"una junta: la anterior empieza en entero", 'H', -1, 0, 0, 3, 1, 11, 4.6 - 3.405, {2, 3}},
        {"a 0.03", 'H', 4, 4.615, 5, 5, 0, 0, 0, {0, 0}},
        {"la misma losa", 'H', 4, 4.605, 13, 5, 0, 0, 0, {0, 0}},
        {"el anterior en entero", 'H', -1, 0, 0, 1, 0, 0, 0, {0, 0}},
        {"en vertical la separacion es 0.04", 'V', -1, 0, 0, 5, 0, 0, 0, {0, 0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<Elem> el = base;
        if (c.cambia >= 0) el[(size_t)c.cambia].pos = c.pos, el[(size_t)c.cambia].nudo = c.nudo;
        std::vector<lc_elem_alin_var_t> e(el.size());
        std::vector<double> coord;
        for (size_t i = 0; i < el.size(); i++) {
            e[i].indNudo = el[i].nudo;
            e[i].IniContFin = el[i].icf;
            if (el[i].pos == std::floor(el[i].pos)) {
                e[i].Coord_o_Ptr = LC_COP_COORD;
                e[i].CoordLoc = (uint16_t)el[i].pos;
            } else {
                e[i].CoordLoc = (uint16_t)coord.size();
                coord.push_back(el[i].pos);
            }
        }
        lc_alin_var_t a{(uint16_t)e.size(), e.data(), (uint16_t)coord.size(), coord.data()};
        lc_junta_barra_t j;
        j.num = 9;
        ASSERT_EQ(termina([&] { lc_nudos_anteriores(c.HoV, &a, 0, c.v, 'C', &j); }), -1);
        EXPECT_EQ(j.num, c.num);
        if (c.num == 0) continue;
        EXPECT_EQ(j.indnudo_borde, c.borde);
        EXPECT_NEAR(j.distancia, c.distancia, 1e-12);
        EXPECT_EQ(j.grupo[0].ant, c.lejos[0]);
        EXPECT_EQ(j.grupo[0].des, c.lejos[1]);
        EXPECT_NEAR(j.grupo[0].dist_ant, 0.8, 1e-9);   // 0.4 grid units
        EXPECT_NEAR(j.grupo[0].dist_des, 0.01, 1e-9);
        if (c.num == 2) {
            EXPECT_EQ(j.grupo[1].ant, 11u);
            EXPECT_EQ(j.grupo[1].des, 12u);
            EXPECT_NEAR(j.grupo[1].dist_ant, (4.6 - 3.405) * 2, 1e-9);
            EXPECT_NEAR(j.grupo[1].dist_des, 0.01, 1e-9);
        }
    }

    // the joint itself, and what is refused
    std::vector<lc_elem_alin_var_t> e(base.size());
    std::vector<double> coord;
    for (size_t i = 0; i < base.size(); i++) {
        e[i].indNudo = base[i].nudo;
        e[i].IniContFin = base[i].icf;
        e[i].CoordLoc = (uint16_t)coord.size();
        coord.push_back(base[i].pos);
    }
    lc_alin_var_t a{(uint16_t)e.size(), e.data(), (uint16_t)coord.size(), coord.data()};
    uint16_t ant = 0, des = 0;
    double da = 0, dd = 0;
    EXPECT_EQ(lc_junta_anterior('H', &a, 0, 4, 'C', &ant, &des, &da, &dd), 1);
    EXPECT_EQ(ant, 2u);
    EXPECT_EQ(des, 3u);
    EXPECT_EQ(lc_junta_anterior('H', &a, 0, 4, 'C', nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(lc_junta_anterior('H', &a, 0, 5, 'C', nullptr, nullptr, nullptr, nullptr), 0);   // not a start
    EXPECT_EQ(termina([&] { lc_junta_anterior('H', &a, 0, 4, 'C', &ant, &des, nullptr, &dd); }), 4);
    EXPECT_EQ(termina([&] { lc_junta_anterior('H', &a, 0, 4, 'C', nullptr, nullptr, &da, nullptr); }), 4);
    EXPECT_EQ(termina([&] { lc_junta_anterior('X', &a, 0, 4, 'C', nullptr, nullptr, nullptr, nullptr); }), 4);
    EXPECT_EQ(termina([&] { lc_junta_anterior('H', &a, 0, 7, 'C', nullptr, nullptr, nullptr, nullptr); }), 4);
    coord[4] = 4.6;   // no gap
    EXPECT_EQ(termina([&] { lc_junta_anterior('H', &a, 0, 4, 'C', nullptr, nullptr, nullptr, nullptr); }), 4);
    coord[4] = 4.605;
    e[3].IniContFin = 2;   // the stretch before does not end there
    EXPECT_EQ(termina([&] { lc_junta_anterior('H', &a, 0, 4, 'C', nullptr, nullptr, nullptr, nullptr); }), 4);

    lc_pon_malla_nudos(0, 0, nullptr, nullptr);
    s_malla.deltaX = dx, s_malla.deltaY = dy;
}
