// A mesh built from its contours: the alignments the crossings make, the
// interior nodes and bounds of each slab, its own load kept whole, and the
// grids and load contours the model cannot take.  Figures by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcalin.h"
#include "lcarea.h"
#include "lccargas.h"
#include "lcmalla.h"
#include "lcnudos.h"
#include "lcretal.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkspy.h"

namespace {

lc_contorno_prulos_t poligono(const std::vector<std::pair<double, double>> &v, char tipo = 'E')
{
    lc_contorno_prulos_t r;
    for (auto [x, y] : v) r.push_back({x, y, tipo, 1});
    return r;
}
lc_contorno_prulos_t rectangulo(double x0, double y0, double x1, double y1, char tipo = 'E')
{
    return poligono({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, tipo);
}
lc_contorno_prulos_t hueco(double x0, double y0, double x1, double y1)   // clockwise
{
    return poligono({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, 'H');
}

malla_losas_t rejilla(double dX, double dY, double betaGrados)
{
    malla_losas_t m;
    memset(&m, 0, sizeof m);
    m.Reti_o_Losa = 'L';
    m.deltaX = dX, m.deltaY = dY, m.alfa = 0, m.beta = betaGrados;
    m.cos_alfa = 1, m.sen_alfa = 0;
    m.cos_beta = std::cos(betaGrados * M_PI / 180), m.sen_beta = std::sin(betaGrados * M_PI / 180);
    m.Det = m.sen_beta;
    return m;
}

class Malla : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        s_GoC = 0, s_numLosa = 0, s_numDeLosas = 0;
        s_primerNudoCont[0] = s_primerNudoCont[1] = 0;
        s_numHipotesisFrontEstaticas = 2;
        s_areaReal = s_areaEstimada = 0;
        memset(&s_malla, 0, sizeof s_malla);
        s_malla = rejilla(1, 1, 90);
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
    }
    void TearDown() override
    {
        lc_cierra_malla();
        lc_cierra_fichero_nudos(0);
        lc_cierra_fichero_nudos(1);
        lc_libera_alineaciones_conjunto(1);
        s_numNudosCont[1] = NULL;
        s_GoC = 0;
        PruebaRegistro::TearDown();
    }
    // One group, one mesh of the given limit and slabs (all calculated),
    // loads q per unit of plan area for the two hypotheses.
    void una_malla(const malla_losas_t &m, const lc_contorno_prulos_t &limite,
                   const std::vector<std::vector<lc_contorno_prulos_t>> &losas, double q0 = 0, double q1 = 0)
    {
        p.s_numDeGrupos = 1;
        p.s_numMallasGrupo = {0, 1};
        p.s_numLosasMalla = {0, (uint16_t)losas.size()};
        p.mallas = {m};
        p.limites = {{limite}};
        p.s_seCalculaLosa.assign(losas.size(), 'S');
        p.losas.resize(losas.size());
        const double celda = m.deltaX * m.deltaY * m.Det;
        for (size_t i = 0; i < losas.size(); i++) {
            p.losas[i].contornos = losas[i];
            p.losas[i].cargaSuperficial = {q0 * celda, q1 * celda};
        }
    }
    int construye()
    {
        return termina([&] { lc_construye_malla(&p, 0, 0, 0, "/obra/X.Q8E", &losas); });
    }
    // The owner (0 limit, k slab) and kind of every element of an alignment.
    std::vector<std::pair<int, int>> lectura(const lc_alineacion_t &a)
    {
        std::vector<std::pair<int, int>> r;
        const uint32_t *t = s_numNudosCont[0];
        for (uint16_t i = 0; i < a.numElems; i++) {
            const uint32_t n = (uint32_t)a.pElemAlin[i].indNudo;
            int duenyo = 0;
            for (uint16_t k = 1; k <= s_numDeLosas; k++)
                if (n >= t[k] && n < t[k + 1]) duenyo = k;
            r.push_back({duenyo, a.pElemAlin[i].IniContFin});
        }
        return r;
    }
    lc_prulos_t p;
    std::vector<lc_losa_malla_t> losas;
};

// The square slab from (0.5, 0.5) to (3.5, 3.5): area 9, each of the lines
// y = 1, 2, 3 and x = 1, 2, 3 holds one stretch of 3 (estimated area 18),
// 9 interior nodes at (1..3, 1..3), bounds 0..3 both ways.  A per-cell load
// q gives 9q in all; the middle node (2, 2) gets 9q (1/2 + 1/2 + 1/2 + 1/2)
// / 18 = q, a corner one (1, 1) 9q (1/4 + 1/2 + 1/4 + 1/2) / 18 = 0.75q.
TEST_F(Malla, CuadradoNudosInterioresLimitesYCargaPropia)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 3.75, 3.75), {{rectangulo(0.5, 0.5, 3.5, 3.5)}}, 2, 5);
    ASSERT_EQ(construye(), -1) << razon;
    EXPECT_DOUBLE_EQ(s_areaReal, 9);
    EXPECT_DOUBLE_EQ(s_areaEstimada, 18);
    const lc_losa_malla_t &l = losas[0];
    EXPECT_EQ(l.colMin, 0);
    EXPECT_EQ(l.filaMin, 0);
    EXPECT_EQ(l.colMax, 3);
    EXPECT_EQ(l.filaMax, 3);
    // limit: 3 crossings a side; slab: 3 a side plus 9 inside
    EXPECT_EQ(s_numNudosCont[0][1], 12u);
    ASSERT_EQ(l.finNudos - l.primerNudo, 21u);
    double total[2] = {0, 0};
    int interiores = 0;
    lc_nudo_t r;
    for (uint32_t n = l.primerNudo; n < l.finNudos; n++) {
        lc_lee_nudo(n, &r);
        total[0] += r.carga[0], total[1] += r.carga[1];
        if (r.tipoCorte != 'I') continue;
        interiores++;
        EXPECT_EQ(r.x, std::floor(r.x));
        EXPECT_GE(r.x, 1);
        EXPECT_LE(r.x, 3);
        EXPECT_GE(r.y, 1);
        EXPECT_LE(r.y, 3);
        // half of each neighbouring stretch on both lines, times A q / E =
        // q / 2: the stretches next to the edge are 0.5 long
        auto w = [](double c) { return c == 2 ? 2.0 : 1.5; };
        EXPECT_NEAR(r.carga[0], 2 * (w(r.x) + w(r.y)) / 4, 1e-12) << r.x << " " << r.y;
        EXPECT_NEAR(r.carga[1], 5 * (w(r.x) + w(r.y)) / 4, 1e-12) << r.x << " " << r.y;
        EXPECT_EQ(r.ExtHuecoPilar, ' ');
        EXPECT_DOUBLE_EQ(r.CoefEmp, 1);
    }
    EXPECT_EQ(interiores, 9);
    EXPECT_NEAR(total[0], 18, 1e-12);
    EXPECT_NEAR(total[1], 45, 1e-12);
    // every line reads limit INI, slab INI, 1, 2, 3, slab FIN, limit FIN
    const std::vector<std::pair<int, int>> esperado{{0, LC_ICF_INI}, {1, LC_ICF_INI}, {1, 0}, {1, 0},
                                                    {1, 0},          {1, LC_ICF_FIN}, {0, LC_ICF_FIN}};
    for (uint16_t j = 0; j < 3; j++) {
        EXPECT_EQ(lectura(s_pAlinHorz[0][j]), esperado) << "H " << j;
        EXPECT_EQ(lectura(s_pAlinVert[0][j]), esperado) << "V " << j;
    }
    // the nodes in plan coordinates once the mesh is closed
    s_malla.BaseX = 100, s_malla.BaseY = 50;
    EXPECT_EQ(lc_cierra_malla(), 33u);
    EXPECT_EQ(s_primerNudoCont[0], 33u);   // the next mesh's nodes follow
    s_primerNudoCont[0] = 0;
    lc_lee_nudo(l.finNudos - 1, &r);   // the last interior node, (3, 3)
    EXPECT_EQ(r.tipoCorte, 'I');
    EXPECT_DOUBLE_EQ(r.x, 103);
    EXPECT_DOUBLE_EQ(r.y, 53);
}

// Corners on grid nodes: a stretch ending on a grid line makes no node
// there, so the square (1, 1) to (3, 3) gets one interior node (2, 2); its
// corners enter only the lines their roles name.
TEST_F(Malla, TramoQueAcabaEnUnaLineaNoCreaNudoEnElla)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.5, 0.5, 3.5, 3.5), {{rectangulo(1, 1, 3, 3)}}, 1, 1);
    ASSERT_EQ(construye(), -1) << razon;
    const lc_losa_malla_t &l = losas[0];
    // 4 corners, 1 crossing inside each side, 1 interior node
    ASSERT_EQ(l.finNudos - l.primerNudo, 9u);
    int interiores = 0;
    lc_nudo_t r;
    for (uint32_t n = l.primerNudo; n < l.finNudos; n++) {
        lc_lee_nudo(n, &r);
        if (r.tipoCorte == 'I') {
            interiores++;
            EXPECT_EQ(r.x, 2);
            EXPECT_EQ(r.y, 2);
        }
    }
    EXPECT_EQ(interiores, 1);
    EXPECT_DOUBLE_EQ(s_areaReal, 4);
    EXPECT_EQ(l.colMin, 0);
    EXPECT_EQ(l.colMax, 3);
}

// Two slabs meeting at x = 2.5 whose outer edges lie on the mesh's limit:
// every line reads limit(INI) slab 1(INI) ... slab 1(FIN) slab 2(INI) ...
// slab 2(FIN) limit(FIN).
TEST_F(Malla, LosasEnElLimiteYLosasQueSeTocan)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.5, 0.5, 4.5, 3.5),
              {{rectangulo(0.5, 0.5, 2.5, 3.5)}, {rectangulo(2.5, 0.5, 4.5, 3.5)}}, 1, 1);
    ASSERT_EQ(construye(), -1) << razon;
    for (uint16_t j = 0; j < 3; j++)
        EXPECT_EQ(lectura(s_pAlinHorz[0][j]), (std::vector<std::pair<int, int>>{{0, LC_ICF_INI},
                                                                                 {1, LC_ICF_INI},
                                                                                 {1, 0},
                                                                                 {1, 0},
                                                                                 {1, LC_ICF_FIN},
                                                                                 {2, LC_ICF_INI},
                                                                                 {2, 0},
                                                                                 {2, 0},
                                                                                 {2, LC_ICF_FIN},
                                                                                 {0, LC_ICF_FIN}}))
            << "H " << j;
    EXPECT_EQ(lectura(s_pAlinVert[0][0]), (std::vector<std::pair<int, int>>{
                                              {0, LC_ICF_INI}, {1, LC_ICF_INI}, {1, 0}, {1, 0}, {1, 0},
                                              {1, LC_ICF_FIN}, {0, LC_ICF_FIN}}));
    EXPECT_EQ(lectura(s_pAlinVert[0][3]), (std::vector<std::pair<int, int>>{
                                              {0, LC_ICF_INI}, {2, LC_ICF_INI}, {2, 0}, {2, 0}, {2, 0},
                                              {2, LC_ICF_FIN}, {0, LC_ICF_FIN}}));
    // slab 1: 6 x 3 = 6 interior nodes and 3 + 3 + 2 + 2 crossings
    EXPECT_EQ(losas[0].finNudos - losas[0].primerNudo, 16u);
    EXPECT_EQ(losas[1].finNudos - losas[1].primerNudo, 16u);
}

// The own load of an irregular slab kept whole: outer 8 x 6 cells less a
// column notch of 0.8 x 0.8, holes of 1.6 x 1.2 and 1.2 x 3.3: 48 - 0.64 -
// 1.92 - 3.96 = 41.48 cells.  On cells of 0.30 x 0.20 m the plan area is
// 41.48 x 0.06 = 2.4888 m2, on the grid at 60 degrees 2.4888 sin 60.  Loads
// of 0.75 and 2 t/m2.
TEST_F(Malla, CargaPropiaEnteraEnUnaLosaIrregularSobreDosRejillas)
{
    const lc_contorno_prulos_t exterior =
        poligono({{0.5, 0.5}, {8.5, 0.5}, {8.5, 5.7}, {7.7, 5.7}, {7.7, 6.5}, {0.5, 6.5}});
    struct Caso {
        double beta, areaPlanta;
    } casos[] = {{90, 2.4888}, {60, 2.4888 * std::sqrt(3.) / 2}};
    for (const Caso &c : casos) {
        una_malla(rejilla(0.30, 0.20, c.beta), rectangulo(0.25, 0.25, 8.75, 6.75),
                  {{exterior, hueco(2.2, 2.2, 3.8, 3.4), hueco(5.1, 1.3, 6.3, 4.6)}}, 0.75, 2);
        ASSERT_EQ(construye(), -1) << razon;
        EXPECT_NEAR(s_areaReal, 41.48, 1e-9);
        double total[2] = {0, 0};
        lc_nudo_t r;
        for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
            lc_lee_nudo(n, &r);
            total[0] += r.carga[0], total[1] += r.carga[1];
        }
        EXPECT_NEAR(total[0], 0.75 * c.areaPlanta, 1e-9 * 0.75 * c.areaPlanta) << c.beta;
        EXPECT_NEAR(total[1], 2 * c.areaPlanta, 1e-9 * 2 * c.areaPlanta) << c.beta;
        lc_cierra_malla();
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
    }
}

// The tables grow three lines at a time; a crossing at x = 7.3 makes 9
// vertical alignments.  A coordinate from 1024 on is stored in coord.
TEST_F(Malla, TablasQueCrecenYCoordenadasGuardadas)
{
    static uint32_t tabla[3] = {0, 0, 0};
    s_numNudosCont[0] = tabla;
    s_numDeLosas = 1, s_numLosa = 0;
    lc_crece_alineaciones(7.3, 1.0);
    EXPECT_EQ(s_numAlinsVert[0], 9u);
    EXPECT_EQ(s_numAlinsHorz[0], 3u);
    lc_crece_alineaciones(1030, 2);
    ASSERT_EQ(termina([] { lc_anyade_horz_vert('I', 0, ' ', 0, 1030, 2, 0, 0, 'S', 1.); }), -1) << razon;
    ASSERT_EQ(termina([] { lc_anyade_horz_vert('I', 0, ' ', 0, 1000, 2, 0, 0, 'S', 1.); }), -1) << razon;
    const lc_alineacion_t &h = s_pAlinHorz[0][1];
    ASSERT_EQ(h.numElems, 2u);
    EXPECT_EQ(h.pElemAlin[0].Coord_o_Ptr, LC_COP_COORD);   // 1000 in place
    EXPECT_EQ(h.pElemAlin[0].CoordLoc, 1000u);
    EXPECT_EQ(h.pElemAlin[1].Coord_o_Ptr, LC_COP_PTR);     // 1030 stored
    ASSERT_EQ(h.numCoords, 1u);
    EXPECT_EQ(h.coord[0], 1030);
    EXPECT_EQ(s_pAlinVert[0][1029].pElemAlin[0].Coord_o_Ptr, LC_COP_COORD);   // y = 2 in place
    lc_libera_alineaciones_conjunto(0);
    s_numNudosCont[0] = NULL;
}

// Coincidences: within 0.000005 an INI meets another slab's FIN and goes
// after it; a CONT meets an element only at its coordinate.
TEST_F(Malla, CoincidenciaConTolerancia)
{
    static uint32_t tabla[4] = {0, 0, 1, 1};   // node 0 is slab 1's; slab 2 current
    struct Caso {
        int codigo;
        double c;
        uint16_t pos;
    } casos[] = {
        {LC_ICF_INI, 1.999996, 1}, {LC_ICF_INI, 1.99999, 0}, {LC_ICF_INI, 2.000004, 1},
        {LC_ICF_CONT, 1.999996, 0}, {LC_ICF_CONT, 2.0, 0},   {LC_ICF_CONT, 2.000001, 1},
    };
    for (const Caso &c : casos) {
        lc_libera_alineaciones_conjunto(0);
        s_numNudosCont[0] = tabla;
        s_numDeLosas = 2, s_numLosa = 2;
        lc_crece_alineaciones(3, 1);
        lc_alineacion_t *a = &s_pAlinHorz[0][0];
        a->numElems = 1;
        a->pElemAlin = (lc_elemento_t *)mem_calloc(1, sizeof(lc_elemento_t));
        a->pElemAlin[0] = {0, LC_ICF_FIN, LC_COP_COORD, 2};
        uint16_t pos = 9;
        ASSERT_EQ(termina([&] { pos = lc_posicion_en_alineacion('H', c.c, 1, c.codigo, 0, 'S', 1); }), -1)
            << c.codigo << " " << c.c;
        EXPECT_EQ(pos, c.pos) << c.codigo << " " << c.c;
        EXPECT_EQ(a->numElems, 2u);
    }
    lc_libera_alineaciones_conjunto(0);
    s_numNudosCont[0] = NULL;
}

// A mesh of 2,000 grid lines: the line y = 1 takes the slab's interior nodes
// from x = 1024 on in coord, past its 511: refused as a grid too fine.
TEST_F(Malla, UnaRejillaDemasiadoFinaSeRechaza)
{
    una_malla(rejilla(0.05, 0.05, 90), rectangulo(0.25, 0.25, 2000.75, 1.75),
              {{rectangulo(0.5, 0.5, 2000.5, 1.5)}}, 1, 1);
    EXPECT_EQ(construye(), 1);
    EXPECT_NE(razon.find("demasiado fina"), std::string::npos) << razon;
    EXPECT_NE(razon.find("H 0"), std::string::npos) << razon;
}

// A load contour that touches itself: two of its crossings at one point.
TEST_F(Malla, UnContornoDeCargaQueSeTocaSeRechaza)
{
    static uint32_t tabla[2] = {0, 0};
    s_numNudosCont[1] = tabla;
    lc_abre_fichero_nudos("/obra", 1, CIERTO);
    ASSERT_EQ(s_GoC, 1u);
    auto cruce = [] { lc_corte_alineaciones('L', 0, 'E', 3, 1.5, 1, 'I', 'N', 0, 1.); };
    ASSERT_EQ(termina(cruce), -1) << razon;
    EXPECT_EQ(termina(cruce), 1);
    EXPECT_NE(razon.find("contorno 3"), std::string::npos) << razon;
    EXPECT_NE(razon.find("(1.500, 1.000)"), std::string::npos) << razon;
    s_GoC = 0;
}

// Two slabs that overlap: the second's nodes meet the first's, refused at a
// plan point (grid (2, 1) on cells of 1 m from the origin).
TEST_F(Malla, DosLosasQueSeSolapanSeRechazan)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 4.75, 3.75),
              {{rectangulo(0.5, 0.5, 2.5, 3.5)}, {rectangulo(1.5, 0.5, 4.5, 3.5)}}, 1, 1);
    EXPECT_EQ(construye(), 1);
    EXPECT_NE(razon.find("se solapan"), std::string::npos) << razon;
    EXPECT_NE(razon.find("losa 2"), std::string::npos) << razon;
}

// Point loads on the square slab (0.5, 0.5)-(3.5, 3.5) of 2 t, nothing
// else on it: on a node wholly to it; at a cell's centre a quarter to each
// corner; on the line x = 2 at y = 1.25 to (2, 1) and (2, 2) by the lever
// rule, 1/0.25 : 1/0.75 = 3/4 : 1/4.
TEST_F(Malla, CargaPuntualEnNudoEnCeldaYEnLinea)
{
    struct Caso {
        double x, y;
        std::vector<std::pair<std::pair<double, double>, double>> reparto;
    } casos[] = {
        {2, 2, {{{2, 2}, 2}}},
        {1.5, 1.5, {{{1, 1}, 0.5}, {{2, 1}, 0.5}, {{1, 2}, 0.5}, {{2, 2}, 0.5}}},
        {2, 1.25, {{{2, 1}, 1.5}, {{2, 2}, 0.5}}},
    };
    for (const Caso &c : casos) {
        una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 3.75, 3.75), {{rectangulo(0.5, 0.5, 3.5, 3.5)}});
        ASSERT_EQ(construye(), -1) << razon;
        s_numLosa = 1;
        ASSERT_EQ(termina([&] { lc_carga_puntual(2, 1, c.x, c.y); }), -1) << razon;
        lc_nudo_t r;
        double total = 0;
        for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
            lc_lee_nudo(n, &r);
            EXPECT_EQ(r.carga[0], 0);
            total += r.carga[1];
            double esperado = 0;
            for (auto &[punto, valor] : c.reparto)
                if (punto.first == r.x && punto.second == r.y) esperado = valor;
            EXPECT_NEAR(r.carga[1], esperado, 1e-12) << c.x << " " << c.y << ": (" << r.x << ", " << r.y << ")";
        }
        EXPECT_NEAR(total, 2, 1e-12);
        lc_cierra_malla();
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
    }
}

// Two slabs meeting at x = 2.5: a load at (2.4, 1.5) in the first goes to
// its nodes (2, 1), (2, 2), (2.5, 1), (2.5, 2) by 1/d; the second's nodes on
// the same line get nothing.  Distances 0.5831, 0.5831, 0.5099, 0.5099.
TEST_F(Malla, CargaPuntualNoPasaALaLosaVecina)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.5, 0.5, 4.5, 3.5),
              {{rectangulo(0.5, 0.5, 2.5, 3.5)}, {rectangulo(2.5, 0.5, 4.5, 3.5)}});
    ASSERT_EQ(construye(), -1) << razon;
    s_numLosa = 1;
    ASSERT_EQ(termina([] { lc_carga_puntual(1, 0, 2.4, 1.5); }), -1) << razon;
    const double d1 = std::sqrt(0.4 * 0.4 + 0.25), d2 = std::sqrt(0.01 + 0.25);
    const double s = 2 / d1 + 2 / d2;
    lc_nudo_t r;
    double total = 0;
    for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
        lc_lee_nudo(n, &r);
        total += r.carga[0];
        double esperado = 0;
        if (r.x == 2 && (r.y == 1 || r.y == 2)) esperado = 1 / d1 / s;
        if (r.x == 2.5 && (r.y == 1 || r.y == 2)) esperado = 1 / d2 / s;
        EXPECT_NEAR(r.carga[0], esperado, 1e-12) << r.x << " " << r.y;
    }
    EXPECT_NEAR(total, 1, 1e-12);
    for (uint32_t n = losas[1].primerNudo; n < losas[1].finNudos; n++) {
        lc_lee_nudo(n, &r);
        EXPECT_EQ(r.carga[0], 0) << r.x << " " << r.y;
    }
}

// A point load in a hole of its slab, and one a cell beyond its edge, reach
// no node of the slab: refused naming the load.
TEST_F(Malla, CargaPuntualEnUnHuecoOFueraSeRechaza)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 6.75, 6.75),
              {{rectangulo(0.5, 0.5, 6.5, 6.5), hueco(1.5, 1.5, 4.5, 4.5)}, {rectangulo(6.6, 0.5, 6.7, 0.6)}});
    s_numHipotesisFrontEstaticas = 2;
    p.s_seCalculaLosa[1] = 'N';
    ASSERT_EQ(construye(), -1) << razon;
    s_numLosa = 1;
    for (auto [x, y] : {std::pair{3.0, 3.0}, std::pair{7.6, 3.0}}) {
        EXPECT_EQ(termina([&] { lc_carga_puntual(5, 1, x, y); }), 1) << x;
        EXPECT_NE(razon.find("carga puntual 5 de la hip\xA2tesis 2"), std::string::npos) << razon;
        char punto[40];
        snprintf(punto, sizeof punto, "(%.3f, %.3f)", x, y);
        EXPECT_NE(razon.find(punto), std::string::npos) << razon;
    }
}

// Line loads of 1 a grid unit on the slab (0.5, 0.5)-(5.5, 5.5), by hand:
// (1.5, 1.5)-(2.5, 1.5) crosses only x = 2, so (2, 1.5) takes it all and
// hands half to (2, 1) and (2, 2); along x = 2 from y = 2.5 to 4.5 the
// points (2, 3) and (2, 4) take 1 each; ends given in reverse give the same.
TEST_F(Malla, CargaLinealPorPuntosDeCorte)
{
    struct Caso {
        double x1, y1, x2, y2;
        std::vector<std::pair<std::pair<double, double>, double>> reparto;
    } casos[] = {
        {1.5, 1.5, 2.5, 1.5, {{{2, 1}, 0.5}, {{2, 2}, 0.5}}},
        {2.5, 1.5, 1.5, 1.5, {{{2, 1}, 0.5}, {{2, 2}, 0.5}}},
        {2, 2.5, 2, 4.5, {{{2, 3}, 1}, {{2, 4}, 1}}},
        {2, 4.5, 2, 2.5, {{{2, 3}, 1}, {{2, 4}, 1}}},
        // through the grid node (3, 3) at 45 degrees: (2.5, 2.5)-(3.5, 3.5)
        // has one point, (3, 3), with the whole sqrt(2)
        {2.5, 2.5, 3.5, 3.5, {{{3, 3}, std::sqrt(2.)}}},
    };
    for (const Caso &c : casos) {
        una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 5.75, 5.75), {{rectangulo(0.5, 0.5, 5.5, 5.5)}});
        ASSERT_EQ(construye(), -1) << razon;
        s_numLosa = 1;
        ASSERT_EQ(termina([&] { lc_carga_lineal_a_nudos(1, 1, c.x1, c.y1, c.x2, c.y2, 0); }), -1) << razon;
        lc_nudo_t r;
        for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
            lc_lee_nudo(n, &r);
            double esperado = 0;
            for (auto &[punto, valor] : c.reparto)
                if (punto.first == r.x && punto.second == r.y) esperado = valor;
            EXPECT_NEAR(r.carga[1], esperado, 1e-12) << c.x1 << "," << c.y1 << ": (" << r.x << ", " << r.y << ")";
        }
        lc_cierra_malla();
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
    }
}

// Totals of line loads through the mesh's load pass, per hypothesis: 1 t/m
// along x over 10 cells of 0.30 m is 3.00 t (not 2.55 t); a diagonal load
// of 2 t/m from (2.2, 1.3) to (6.7, 3.1) on cells of 0.30 x 0.20 m at 60
// degrees is 2 sqrt(1.35^2 + 0.36^2 + 2 x 1.35 x 0.36 cos 60) t; a load of
// 0.002 cells goes whole to its midpoint.
TEST_F(Malla, CargaLinealEnteraEnTresRejillas)
{
    struct Caso {
        double beta;
        std::vector<double> carga;
        double total;
    } casos[] = {
        {90, {1, 1.5, 1.5, 11.5, 1.5}, 3.00},
        {60, {2, 2.2, 1.3, 6.7, 3.1}, 2 * std::sqrt(1.35 * 1.35 + 0.36 * 0.36 + 2 * 1.35 * 0.36 * 0.5)},
        {90, {1000, 3.3, 2.2, 3.302, 2.2}, 1000 * 0.002 * 0.30},
    };
    for (const Caso &c : casos) {
        una_malla(rejilla(0.30, 0.20, c.beta), rectangulo(0.25, 0.25, 12.75, 4.75),
                  {{rectangulo(0.5, 0.5, 12.5, 4.5)}});
        p.losas[0].cargas.resize(2);
        p.losas[0].cargas[1].lineales = {c.carga};
        ASSERT_EQ(construye(), -1) << razon;
        double total[2] = {0, 0};
        lc_nudo_t r;
        for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
            lc_lee_nudo(n, &r);
            total[0] += r.carga[0], total[1] += r.carga[1];
        }
        EXPECT_EQ(total[0], 0);
        EXPECT_NEAR(total[1], c.total, 1e-9 * c.total) << c.beta << " " << c.carga[0];
        lc_cierra_malla();
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
    }
}

// A line load leaving its slab along a grid line, and one over a hole of
// its slab: refused naming the plan point where it leaves.
TEST_F(Malla, CargaLinealQueSaleDeSuLosaSeRechaza)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 8.75, 5.75),
              {{rectangulo(0.5, 0.5, 5.5, 5.5), hueco(2.5, 2.5, 3.5, 3.5)}});
    ASSERT_EQ(construye(), -1) << razon;
    s_numLosa = 1;
    EXPECT_EQ(termina([] { lc_carga_lineal_a_nudos(1, 0, 2, 2, 7, 2, 0); }), 1);
    EXPECT_NE(razon.find("sale de su losa en (6.000, 2.000)"), std::string::npos) << razon;
    EXPECT_EQ(termina([] { lc_carga_lineal_a_nudos(1, 0, 1.5, 3, 4.5, 3, 0); }), 1);
    EXPECT_NE(razon.find("(3.000, 3.000)"), std::string::npos) << razon;
}

double suma_carga(const lc_losa_malla_t &l, uint16_t h)
{
    double total = 0;
    lc_nudo_t r;
    for (uint32_t n = l.primerNudo; n < l.finNudos; n++) {
        lc_lee_nudo(n, &r);
        total += r.carga[h];
    }
    return total;
}

// Surface loads of 2 t/m2 through the mesh's load pass, on three grids: a
// rectangle of 2 x 1 cells on the grid lines and one of 3.3 x 1.5 = 4.95
// cells off them receive 2 x cells x dX dY sin(beta) in all; a load inside
// one cell (0.2 x 0.2, no grid line) goes whole to its centroid.
TEST_F(Malla, CargaSuperficialEnteraEnTresRejillas)
{
    struct Rejilla {
        double dX, dY, beta;
    } rejillas[] = {{1, 1, 90}, {0.30, 0.20, 90}, {0.30, 0.20, 60}};
    struct Carga {
        double x0, y0, x1, y1, celdas;
    } cargas[] = {{1.5, 1.5, 3.5, 2.5, 2}, {1.3, 1.7, 4.6, 3.2, 4.95}, {2.2, 2.2, 2.4, 2.4, 0.04}};
    for (const Rejilla &g : rejillas)
        for (const Carga &c : cargas) {
            una_malla(rejilla(g.dX, g.dY, g.beta), rectangulo(0.25, 0.25, 12.75, 4.75),
                      {{rectangulo(0.5, 0.5, 12.5, 4.5)}});
            const double celda = g.dX * g.dY * std::sin(g.beta * M_PI / 180);
            p.losas[0].cargas.resize(2);
            lc_carga_sup_t sup;
            sup.valor = 2 * celda;
            sup.contornos = {rectangulo(c.x0, c.y0, c.x1, c.y1, 'L')};
            p.losas[0].cargas[1].superficiales = {sup};
            ASSERT_EQ(construye(), -1) << razon;
            const double total = 2 * c.celdas * celda;
            EXPECT_NEAR(suma_carga(losas[0], 1), total, 1e-9 * total) << g.beta << " " << g.dX << " " << c.celdas;
            EXPECT_EQ(suma_carga(losas[0], 0), 0);
            lc_cierra_malla();
            lc_abre_fichero_nudos("/obra", 0, CIERTO);
        }
    EXPECT_FALSE(std::filesystem::exists(unidad.en("obra/X.TMP/LS.tmp")));   // the load set is scratch
}

// A stretch inside one cell: the load (1.2, 0.8)-(1.6, 1.2) of q a cell
// meets only y = 1, from 1.2 to 1.6: b = 0.16 q / 0.4 = 0.4 q, the piece
// 0.16 q centred at 1.4 goes 0.6 to (1, 1) and 0.4 to (2, 1).
TEST_F(Malla, CargaSuperficialDentroDeUnaCeldaPorLaPalanca)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 4.75, 4.75), {{rectangulo(0.5, 0.5, 4.5, 4.5)}});
    p.losas[0].cargas.resize(2);
    lc_carga_sup_t sup;
    sup.valor = 5;
    sup.contornos = {rectangulo(1.2, 0.8, 1.6, 1.2, 'L')};
    p.losas[0].cargas[0].superficiales = {sup};
    ASSERT_EQ(construye(), -1) << razon;
    lc_nudo_t r;
    for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
        lc_lee_nudo(n, &r);
        double esperado = 0;
        if (r.x == 1 && r.y == 1) esperado = 0.16 * 5 * 0.6;
        if (r.x == 2 && r.y == 1) esperado = 0.16 * 5 * 0.4;
        EXPECT_NEAR(r.carga[0], esperado, 1e-12) << r.x << " " << r.y;
    }
}

// A load over a hole of its slab reaches the hole's edges, its total kept:
// 3 x 3 cells round a hole of 1 x 1.
TEST_F(Malla, CargaSuperficialSobreUnHuecoLlegaASusBordes)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 5.75, 5.75),
              {{rectangulo(0.5, 0.5, 5.5, 5.5), hueco(2.5, 2.5, 3.5, 3.5)}});
    p.losas[0].cargas.resize(2);
    lc_carga_sup_t sup;
    sup.valor = 1;
    sup.contornos = {rectangulo(1.5, 1.5, 4.5, 4.5, 'L')};
    p.losas[0].cargas[0].superficiales = {sup};
    ASSERT_EQ(construye(), -1) << razon;
    EXPECT_NEAR(suma_carga(losas[0], 0), 9, 1e-9 * 9);
    lc_nudo_t r;
    double borde = 0;
    for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
        lc_lee_nudo(n, &r);
        if (r.ExtHuecoPilar == 'H') borde += r.carga[0];
    }
    EXPECT_GT(borde, 0);
}

// A load whose two holes overlap in part: 1.5..9.5 square (64 cells) less
// 2.7..6.3 and 4.7..8.3 (12.96 cells each, 2.56 in common) covers 64 -
// (12.96 + 12.96 - 2.56) = 40.64 cells on every grid, and the nodes (5, 5),
// (5, 6), (6, 5), (6, 6) inside the common part carry none of it.
TEST_F(Malla, CargaSuperficialConHuecosSolapadosLosQuitaUnaVez)
{
    struct Rejilla {
        double dX, dY, beta;
    } rejillas[] = {{1, 1, 90}, {0.30, 0.20, 90}, {0.30, 0.20, 60}};
    for (const Rejilla &g : rejillas) {
        una_malla(rejilla(g.dX, g.dY, g.beta), rectangulo(0.25, 0.25, 10.75, 10.75), {{rectangulo(0.5, 0.5, 10.5, 10.5)}});
        const double celda = g.dX * g.dY * std::sin(g.beta * M_PI / 180);
        p.losas[0].cargas.resize(2);
        lc_carga_sup_t sup;
        sup.valor = 3 * celda;
        sup.contornos = {rectangulo(1.5, 1.5, 9.5, 9.5, 'L'), hueco(2.7, 2.7, 6.3, 6.3), hueco(4.7, 4.7, 8.3, 8.3)};
        p.losas[0].cargas[1].superficiales = {sup};
        ASSERT_EQ(construye(), -1) << razon;
        const double total = 3 * 40.64 * celda;
        EXPECT_NEAR(suma_carga(losas[0], 1), total, 1e-9 * total) << g.beta << " " << g.dX;
        lc_nudo_t r;
        int comunes = 0;
        for (uint32_t n = losas[0].primerNudo; n < losas[0].finNudos; n++) {
            lc_lee_nudo(n, &r);
            if (r.x >= 5 && r.x <= 6 && r.y >= 5 && r.y <= 6) {
                comunes++;
                EXPECT_EQ(r.carga[1], 0) << r.x << " " << r.y;
            }
        }
        EXPECT_EQ(comunes, 4);
        lc_cierra_malla();
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
    }
}

// A surface load half outside its slab does not arrive whole: refused.
TEST_F(Malla, CargaSuperficialMedioFueraSeRechaza)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 8.75, 4.75), {{rectangulo(0.5, 0.5, 5.5, 4.5)}});
    p.losas[0].cargas.resize(2);
    lc_carga_sup_t sup;
    sup.valor = 1;
    sup.contornos = {rectangulo(3.5, 1.5, 7.5, 2.5, 'L')};
    p.losas[0].cargas[1].superficiales = {sup};
    EXPECT_EQ(construye(), 1);
    EXPECT_NE(razon.find("carga superficial 1 de la hip\xA2tesis 2"), std::string::npos) << razon;
    EXPECT_NE(razon.find("losa 1"), std::string::npos) << razon;
}

// A slab that no grid line crosses inside (0.1 x 0.1 cells) has no node to
// carry its load.
TEST_F(Malla, UnaLosaMenorQueUnaCeldaSeRechaza)
{
    una_malla(rejilla(1, 1, 90), rectangulo(0.25, 0.25, 3.75, 3.75), {{rectangulo(1.4, 1.4, 1.5, 1.5)}}, 1, 1);
    EXPECT_EQ(construye(), 1);
    EXPECT_NE(razon.find("demasiado peque"), std::string::npos) << razon;
}

// The node queries of the current mesh: limit nodes and slabs not
// calculated are not nodes of calculation; the owner of a node.
TEST_F(Malla, NudosDeCalculoYLosaDeUnNudo)
{
    static const uint32_t tabla[4] = {0, 4, 10, 12};   // 4 limit nodes, slab 0 6, slab 1 2
    lc_pon_malla_nudos(5, 2, tabla, "SN");
    struct Caso {
        int32_t nudo;
        uint16_t malla;
        BOOL calculo;
    } casos[] = {{3, 5, FALSO}, {4, 5, CIERTO}, {9, 5, CIERTO}, {10, 5, FALSO},
                 {11, 5, FALSO}, {12, 5, FALSO}, {4, 4, FALSO}, {-1, 5, FALSO}};
    for (const Caso &c : casos) EXPECT_EQ(lc_es_nudo_de_calculo(c.nudo, c.malla), c.calculo) << c.nudo;
    EXPECT_EQ(lc_losa_de_nudo(4), 0u);
    EXPECT_EQ(lc_losa_de_nudo(9), 0u);
    EXPECT_EQ(lc_losa_de_nudo(10), 1u);
    EXPECT_EQ(termina([] { lc_losa_de_nudo(3); }), 4);    // a limit node
    EXPECT_EQ(termina([] { lc_losa_de_nudo(12); }), 4);   // past the mesh
    lc_pon_malla_nudos(0, 0, NULL, NULL);
    EXPECT_FALSE(lc_es_nudo_de_calculo(4, 5));
}

// The pre-processor's bar table in blocks of 50.
TEST_F(Malla, BarrasExternasPorBloques)
{
    std::vector<std::vector<lc_barra_externa_t>> bloques(3, std::vector<lc_barra_externa_t>(50));
    for (int i = 0; i < 120; i++) bloques[i / 50][i % 50].primero = -i;
    lc_barra_externa_t *t[3] = {bloques[0].data(), bloques[1].data(), bloques[2].data()};
    EXPECT_EQ(lc_barra_externa(0, 120, t)->primero, 0);
    EXPECT_EQ(lc_barra_externa(51, 120, t)->primero, -51);
    EXPECT_EQ(lc_barra_externa(119, 120, t)->primero, -119);
    EXPECT_EQ(termina([&] { lc_barra_externa(120, 120, t); }), 4);
}

}   // namespace
