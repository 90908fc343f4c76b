// The loose bars of a mesh with their receiving nodes and SUELTAS.LOS, and
// the check that every node of a calculated slab is held, on hand-made
// meshes of node set 0 (grid coordinates; plan = grid + (10, 20)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "lcnudos.h"
#include "lcretal.h"
#include "lcsueltas.h"
#include "losanud.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkconf.h"

namespace {

struct NudoPrueba {
    double x, y;
    char letra;
};

class Sueltas : public PruebaRegistro {
protected:
    std::vector<NudoPrueba> nudos;   // set 0: limit nodes 0 and 1, then the slabs'
    std::vector<uint32_t> tabla;
    std::vector<lc_losa_prulos_t> losas;
    std::string calculadas;
    std::vector<std::vector<ElementoPrueba>> horz, vert;
    uint16_t sueltasMalla[3] = {0, 0, 0};
    int32_t idioma_ = 0;

    void SetUp() override
    {
        PruebaRegistro::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        std::filesystem::create_directories(unidad.en("obra"));
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.deltaX = s_malla.deltaY = 1, s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.BaseX = 10, s_malla.BaseY = 20;
        s_GoC = 0, s_numLosa = 0;
        s_primerNudoCont[0] = 0;
        s_numHipotesisFrontEstaticas = 1;
        s_numMallaAbsoluta = 0;
        s_numSueltasMalla = sueltasMalla;
        s_tablaBarrasSueltas = nullptr;
        nudos = {{0, 0, 'E'}, {0, 0, 'E'}};
        tabla = {0, 2};
    }
    void TearDown() override
    {
        mem_free(s_tablaBarrasSueltas);
        s_tablaBarrasSueltas = nullptr;
        s_numSueltasMalla = nullptr;
        lc_libera_alineaciones_conjunto(0);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        s_DatosLosa = nullptr;
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    // Starts slab k (from 1) of depth canto.
    void losa(double canto = 0.25, double balasto = 0)
    {
        lc_losa_prulos_t l{};
        l.canto = canto, l.modulo_balasto = balasto, l.tipo = balasto > 0 ? 'L' : 'M', l.es_de_la_malla = 1;
        losas.push_back(l);
        calculadas += 'S';
        tabla.push_back(tabla.back());
    }
    uint32_t nudo(double x, double y, char letra = ' ')
    {
        nudos.push_back({x, y, letra});
        tabla.back()++;
        return (uint32_t)nudos.size() - 1;
    }
    // Writes the nodes and names the mesh.
    void monta()
    {
        s_numDeLosas = (uint16_t)losas.size();
        s_numNudosCont[0] = nullptr;   // opening clears a table's first two entries
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla.data();
        s_DatosLosa = losas.data();
        lc_pon_malla_nudos(0, s_numDeLosas, tabla.data(), calculadas.c_str());
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (size_t i = 0; i < nudos.size(); i++) {
            r->x = nudos[i].x, r->y = nudos[i].y, r->ExtHuecoPilar = nudos[i].letra, r->tipoCorte = 'I';
            r->coaccion = 'N', r->CoefEmp = 1;
            lc_graba_nudo((uint32_t)i, r);
        }
        lc_libera_buffer_nudo(r);
    }
    // Set 0's alignments from horz and vert, each between the two limit nodes.
    void alinea()
    {
        lc_libera_alineaciones_conjunto(0);
        const uint16_t numH = (uint16_t)horz.size(), numV = (uint16_t)vert.size();
        s_numAlinsHorz[0] = numH, s_numAlinsVert[0] = numV;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(numH, sizeof(lc_alineacion_t));
        s_pAlinVert[0] = (lc_alineacion_t *)mem_calloc(numV, sizeof(lc_alineacion_t));
        for (uint16_t j = 0; j < numH; j++) prueba_llena_alineacion(&s_pAlinHorz[0][j], con_limites(horz[j]));
        for (uint16_t i = 0; i < numV; i++) prueba_llena_alineacion(&s_pAlinVert[0][i], con_limites(vert[i]));
    }
    static std::vector<ElementoPrueba> con_limites(const std::vector<ElementoPrueba> &e)
    {
        if (e.empty()) return e;
        std::vector<ElementoPrueba> r{{0, LC_ICF_INI, 0.0}};
        r.insert(r.end(), e.begin(), e.end());
        r.push_back({1, LC_ICF_FIN, 1000.0});
        return r;
    }
    // A piece of slab nodes along an alignment: INI, interior, FIN.
    static void pieza(std::vector<ElementoPrueba> *a, const std::vector<std::pair<uint32_t, double>> &n)
    {
        for (size_t i = 0; i < n.size(); i++)
            a->push_back({(int32_t)n[i].first, (uint8_t)(i == 0 ? LC_ICF_INI : i + 1 == n.size() ? LC_ICF_FIN : 0),
                          n[i].second});
    }
    std::string punto(uint32_t n) const
    {
        char s[64];
        snprintf(s, sizeof s, "(%.3f, %.3f)", nudos[n].x + 10, nudos[n].y + 20);
        return s;
    }
};

}   // namespace

/* ---------------------------------------------------------------- the set */

// Growing a set of 8 bits to 13 nodes gives 16 bits; bits 8 to 15 start
// clear and the old ones stay.  A bit marked twice, or past the count, is
// an internal error.
TEST_F(Sueltas, ElConjuntoCreceConSusBitsNuevosLimpios)
{
    uint32_t num = 0;
    uint8_t *set = nullptr;
    lc_amplia_nudos_sueltos(&num, 8, &set);
    EXPECT_EQ(num, 8u);
    lc_marca_nudo_suelto(3, num, set);
    lc_marca_nudo_suelto(7, num, set);
    lc_amplia_nudos_sueltos(&num, 13, &set);
    ASSERT_EQ(num, 16u);
    for (uint32_t k = 0; k < 16; k++) EXPECT_EQ(lc_nudo_marcado(k, num, set), k == 3 || k == 7 ? 1 : 0) << k;
    EXPECT_EQ(set[0], 0x88);
    EXPECT_EQ(set[1], 0x00);
    EXPECT_EQ(termina([&] { lc_marca_nudo_suelto(3, num, set); }), 4);
    EXPECT_EQ(termina([&] { (void)lc_nudo_marcado(16, num, set); }), 4);
    mem_free(set);
}

/* ---------------------------------------------------------------- the check */

namespace {

// A slab of nx x ny nodes at grid points (x0 + i, y0 + j); its rows and
// columns go into the alignments of grid lines y0 + j and x0 + i.
struct Rejilla {
    std::vector<uint32_t> n;
    uint32_t nx, ny;
    uint32_t en(uint32_t i, uint32_t j) const { return n[j * nx + i]; }
};

}   // namespace

class Comprueba : public Sueltas {
protected:
    Rejilla rejilla(uint32_t x0, uint32_t y0, uint32_t nx, uint32_t ny, double balasto = 0)
    {
        losa(0.25, balasto);
        Rejilla r{{}, nx, ny};
        for (uint32_t j = 0; j < ny; j++)
            for (uint32_t i = 0; i < nx; i++) r.n.push_back(nudo(x0 + i, y0 + j, i == 0 || j == 0 ? 'E' : ' '));
        filas.push_back({r, x0, y0});
        return r;
    }
    // The alignments of every slab, pieces in slab order along each line.
    void monta_rejillas(uint16_t numH, uint16_t numV)
    {
        monta();
        horz.assign(numH, {}), vert.assign(numV, {});
        for (const auto &[r, x0, y0] : filas) {
            for (uint32_t j = 0; j < r.ny; j++) {
                std::vector<std::pair<uint32_t, double>> p;
                for (uint32_t i = 0; i < r.nx; i++) p.push_back({r.en(i, j), (double)(x0 + i)});
                pieza(&horz[y0 + j - 1], p);
            }
            for (uint32_t i = 0; i < r.nx; i++) {
                std::vector<std::pair<uint32_t, double>> p;
                for (uint32_t j = 0; j < r.ny; j++) p.push_back({r.en(i, j), (double)(y0 + j)});
                pieza(&vert[x0 + i - 1], p);
            }
        }
        alinea();
    }
    int comprueba(std::vector<uint32_t> sujetos = {})
    {
        const uint32_t primero = tabla[1];
        num = 0;
        mem_free(set);
        set = nullptr;
        lc_amplia_nudos_sueltos(&num, tabla[losas.size() + 1] - primero, &set);
        for (uint32_t n : sujetos) lc_marca_nudo_suelto(n - primero, num, set);
        return termina([&] { lc_comprueba_nudos_sueltos(&num, &set, (uint16_t)losas.size(), 0); });
    }
    bool todos_sujetos() const
    {
        for (uint32_t k = 0; k + tabla[1] < tabla[losas.size() + 1]; k++)
            if (!lc_nudo_marcado(k, num, set)) return false;
        return true;
    }
    void TearDown() override
    {
        mem_free(set);
        Sueltas::TearDown();
    }
    struct Colocada {
        Rejilla r;
        uint32_t x0, y0;
    };
    std::vector<Colocada> filas;
    uint32_t num = 0;
    uint8_t *set = nullptr;
};

// Slabs on the ground are held whole; a slab held at one column node is
// reached whole along its grid lines; a second slab beside it on no line
// of the first, held by nothing, is refused (exit 1) at its first pair of
// the passes' order: its first node along the first horizontal line, with
// its plan point, its slab and the group.
TEST_F(Comprueba, UnaLosaColgadaDeUnPilarPasaYUnaSueltaSeRechaza)
{
    rejilla(1, 1, 4, 3, 1.5);
    rejilla(6, 1, 3, 3, 2.0);
    monta_rejillas(3, 8);
    EXPECT_EQ(comprueba(), -1) << razon;
    EXPECT_TRUE(todos_sujetos());

    filas.clear(), losas.clear(), calculadas.clear(), nudos.resize(2), tabla = {0, 2};
    lc_cierra_fichero_nudos(0);
    lc_pon_malla_nudos(0, 0, NULL, NULL);
    const Rejilla a = rejilla(1, 1, 5, 4);
    const Rejilla b = rejilla(7, 1, 3, 4);
    monta_rejillas(4, 9);
    EXPECT_EQ(comprueba({a.en(4, 3)}), 1) << "the second slab hangs from nothing";
    EXPECT_NE(razon.find("Grupo 0: el nudo " + punto(b.en(0, 0))), std::string::npos) << razon;
    EXPECT_NE(razon.find("losa 2"), std::string::npos) << razon;
    EXPECT_EQ(comprueba({a.en(4, 3), b.en(1, 2)}), -1) << razon;
    EXPECT_TRUE(todos_sujetos());
    // a loose bar from b's corner to a's receives the hold
    lc_barra_suelta_t barra[1] = {{b.en(0, 0), a.en(4, 0), b.en(0, 1), a.en(4, 1), 0.25}};
    s_tablaBarrasSueltas = (lc_barra_suelta_t *)mem_calloc(1, sizeof barra);
    memcpy(s_tablaBarrasSueltas, barra, sizeof barra);
    sueltasMalla[1] = 1;
    EXPECT_EQ(comprueba({a.en(0, 0)}), -1) << razon;
    EXPECT_TRUE(todos_sujetos());
}

namespace {

// The check as passes over the whole mesh until nothing changes, kept here
// as the reference of the flood: -1 when held, else the first unreached
// pair's first node of the last pass.
int64_t pasadas(uint32_t num, uint8_t *set, uint16_t numLosas)
{
    const uint32_t *t = s_numNudosCont[0];
    const uint32_t desde = t[1], hasta = t[numLosas + 1];
    int cambios = 1, quedan = 1;
    int64_t primero = -1;
    while (cambios && quedan) {
        cambios = quedan = 0;
        primero = -1;
        uint32_t suelto = 0;
        auto paso = [&](uint32_t a, uint32_t b) {
            const int antes = quedan;
            lc_propaga_tramo(a, b, &cambios, &quedan, &suelto, num, set);
            if (!antes && quedan) primero = a;
        };
        for (int d = 0; d < 2; d++) {
            const uint16_t n = d == 0 ? s_numAlinsHorz[0] : s_numAlinsVert[0];
            const lc_alineacion_t *al = d == 0 ? s_pAlinHorz[0] : s_pAlinVert[0];
            for (uint16_t j = 0; j < n; j++)
                for (uint32_t e = 0; e + 1 < al[j].numElems; e++) {
                    const lc_elemento_t &x = al[j].pElemAlin[e], &y = al[j].pElemAlin[e + 1];
                    const auto en = [&](int32_t k) { return k >= 0 && (uint32_t)k >= desde && (uint32_t)k < hasta; };
                    if (x.IniContFin != LC_ICF_FIN && en(x.indNudo) && en(y.indNudo))
                        paso((uint32_t)x.indNudo, (uint32_t)y.indNudo);
                }
        }
        for (int i = 0; i < (int)s_numSueltasMalla[1] - (int)s_numSueltasMalla[0]; i++) {
            paso(s_tablaBarrasSueltas[i].nudo1, s_tablaBarrasSueltas[i].nudoReceptor1);
            paso(s_tablaBarrasSueltas[i].nudo2, s_tablaBarrasSueltas[i].nudoReceptor2);
        }
    }
    return quedan ? primero : -1;
}

}   // namespace

// On random meshes of two or three slabs with holes in their lines, a
// slab on the ground now and then, a few held nodes and loose bars, the
// flood gives the passes' verdict and reports the same node.
TEST_F(Comprueba, LaInundacionDaLoMismoQueLasPasadas)
{
    std::mt19937 azar(171);
    int rechazadas = 0;
    for (int caso = 0; caso < 60; caso++) {
        SCOPED_TRACE(caso);
        filas.clear(), losas.clear(), calculadas.clear(), nudos.resize(2), tabla = {0, 2};
        mem_free(s_tablaBarrasSueltas);
        s_tablaBarrasSueltas = nullptr;
        sueltasMalla[1] = 0;
        lc_cierra_fichero_nudos(0);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        lc_libera_alineaciones_conjunto(0);
        const int numLosas = 2 + (int)(azar() % 2);
        std::vector<Rejilla> rs;
        for (int k = 0; k < numLosas; k++)
            rs.push_back(rejilla(1 + 5 * k, 1 + azar() % 3, 3 + azar() % 3, 3 + azar() % 4, azar() % 7 == 0 ? 1.0 : 0));
        monta_rejillas(12, 20);
        // holes: a few pieces cut in two, on random lines
        for (int h = 0; h < 8; h++) {
            std::vector<ElementoPrueba> &a = azar() % 2 ? horz[azar() % 12] : vert[azar() % 20];
            if (a.size() < 4) continue;
            const size_t e = 1 + azar() % (a.size() - 2);
            if (a[e].icf == 0) a[e].icf = LC_ICF_FIN;
        }
        alinea();
        const uint32_t primero = tabla[1], total = tabla[losas.size() + 1] - primero;
        const uint32_t numBarras = azar() % 3;
        if (numBarras > 0) {
            s_tablaBarrasSueltas = (lc_barra_suelta_t *)mem_calloc(numBarras, sizeof(lc_barra_suelta_t));
            for (uint32_t i = 0; i < numBarras; i++) {
                auto uno = [&] { return primero + (uint32_t)(azar() % total); };
                s_tablaBarrasSueltas[i].nudo1 = uno(), s_tablaBarrasSueltas[i].nudoReceptor1 = uno();
                s_tablaBarrasSueltas[i].nudo2 = uno(), s_tablaBarrasSueltas[i].nudoReceptor2 = uno();
                s_tablaBarrasSueltas[i].canto = 0.25;
            }
            sueltasMalla[1] = (uint16_t)numBarras;
        }
        std::vector<uint32_t> sujetos;
        for (int i = 0; i < (int)(azar() % 3); i++) {
            const uint32_t n = primero + azar() % total;
            if (std::find(sujetos.begin(), sujetos.end(), n) == sujetos.end()) sujetos.push_back(n);
        }
        // the reference on its own copy of the seeds
        uint32_t numRef = 0;
        uint8_t *ref = nullptr;
        lc_amplia_nudos_sueltos(&numRef, total, &ref);
        for (uint32_t n : sujetos) lc_marca_nudo_suelto(n - primero, numRef, ref);
        for (size_t k = 0; k < losas.size(); k++)
            if (losas[k].modulo_balasto > 0)
                for (uint32_t n = tabla[k + 1]; n < tabla[k + 2]; n++)
                    if (!lc_nudo_marcado(n - primero, numRef, ref)) lc_marca_nudo_suelto(n - primero, numRef, ref);
        int64_t esperado = -2;
        ASSERT_EQ(termina([&] { esperado = pasadas(numRef, ref, (uint16_t)losas.size()); }), -1) << razon;
        const int codigo = comprueba(sujetos);
        if (esperado < 0) {
            EXPECT_EQ(codigo, -1) << razon;
            for (uint32_t k = 0; k < total; k++) EXPECT_EQ(lc_nudo_marcado(k, num, set), lc_nudo_marcado(k, numRef, ref));
        } else {
            rechazadas++;
            EXPECT_EQ(codigo, 1);
            EXPECT_NE(razon.find("el nudo " + punto((uint32_t)esperado) + " no se apoya"), std::string::npos)
                << razon << " / " << punto((uint32_t)esperado);
        }
        mem_free(ref);
    }
    EXPECT_GT(rechazadas, 5) << "the cases must reach both verdicts";
    EXPECT_LT(rechazadas, 55) << "the cases must reach both verdicts";
}

/* ---------------------------------------------------------------- loose bars */

// Three slab pieces on the grid line y = 5 (alignment 4) between two holes
// at x 1.6..2.3 and 2.8..3.5; lines y = 4 and 6 run whole from x = 0.5 to
// 5.5; the vertical lines x = 2 and 3 meet the holes' edges at y 4.6, 5.4
// and 4.7, 5.3.
class BarrasSueltas : public Sueltas {
protected:
    uint32_t ini = 0, fin = 0, borde2a = 0, borde3a = 0;
    void malla(double xFin, char letraFin)
    {
        losa(0.3);
        std::vector<std::pair<uint32_t, double>> fila4, fila6;
        for (double x : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 5.5}) fila4.push_back({nudo(x, 4, 'E'), x});
        for (double x : {0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 5.5}) fila6.push_back({nudo(x, 6, 'E'), x});
        const uint32_t a0 = nudo(0.5, 5, 'E'), a1 = nudo(1, 5), a2 = nudo(1.6, 5, 'H');
        ini = nudo(2.3, 5, 'H');
        fin = nudo(xFin, 5, letraFin);
        const uint32_t c0 = nudo(3.5, 5, 'H'), c1 = nudo(4, 5), c2 = nudo(5.5, 5, 'E');
        borde2a = nudo(2, 4.6, 'H');
        const uint32_t borde2b = nudo(2, 5.4, 'H');
        borde3a = nudo(3, 4.7, 'H');
        const uint32_t borde3b = nudo(3, 5.3, 'H');
        monta();
        horz.assign(6, {}), vert.assign(5, {});
        pieza(&horz[3], fila4);
        pieza(&horz[5], fila6);
        pieza(&horz[4], {{a0, 0.5}, {a1, 1}, {a2, 1.6}});
        pieza(&horz[4], {{ini, 2.3}, {fin, xFin}});
        pieza(&horz[4], {{c0, 3.5}, {c1, 4}, {c2, 5.5}});
        pieza(&vert[1], {{fila4[2].first, 4}, {borde2a, 4.6}});
        pieza(&vert[1], {{borde2b, 5.4}, {fila6[2].first, 6}});
        pieza(&vert[2], {{fila4[3].first, 4}, {borde3a, 4.7}});
        pieza(&vert[2], {{borde3b, 5.3}, {fila6[3].first, 6}});
        alinea();
    }
};

// The strip 2.3 .. 2.8 holds no grid line: a loose bar of the slab's
// depth, its ends received by the holes' edge nodes on x = 2 and x = 3
// (0.3 + 0.4 and 0.2 + 0.3 away; each the first of two at one distance).
// Ending at 3.0 (the hole's edge on a grid line) it is one too; at 3.4
// grid line 3 lies inside; towards an outer edge 'E' it never is.  With
// none the mesh's count stays the previous one.
TEST_F(BarrasSueltas, LaFranjaEntreDosHuecosSinLineaDeRejilla)
{
    struct Caso {
        double xFin;
        char letra;
        uint16_t barras;
    } casos[] = {{2.8, 'H', 1}, {3.0, 'H', 1}, {3.4, 'H', 0}, {2.8, 'E', 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.xFin);
        losas.clear(), calculadas.clear(), nudos.resize(2), tabla = {0, 2};
        lc_cierra_fichero_nudos(0);
        mem_free(s_tablaBarrasSueltas);
        s_tablaBarrasSueltas = nullptr;
        malla(c.xFin, c.letra);
        s_numMallaAbsoluta = 1;
        sueltasMalla[1] = 4;
        ASSERT_EQ(termina([] { lc_barras_sueltas(1, 0); }), -1) << razon;
        EXPECT_EQ(sueltasMalla[2], 4 + c.barras);
        if (c.barras == 0) {
            EXPECT_EQ(s_tablaBarrasSueltas, nullptr);
            continue;
        }
        ASSERT_NE(s_tablaBarrasSueltas, nullptr);
        const lc_barra_suelta_t &b = s_tablaBarrasSueltas[0];
        EXPECT_EQ(b.nudo1, ini);
        EXPECT_EQ(b.nudo2, fin);
        EXPECT_EQ(b.nudoReceptor1, borde2a);
        if (c.xFin == 2.8) {
            EXPECT_EQ(b.nudoReceptor2, borde3a);
        }
        EXPECT_EQ(b.canto, 0.3);
    }
}

// With the lines beside the strip empty but for one node 5 grid units from
// its start, the run stops (exit 1) naming the end, its slab and both ends
// of the bar.
TEST_F(BarrasSueltas, UnReceptorLejanoDetieneElCalculo)
{
    losa(0.3);
    const uint32_t a0 = nudo(0.5, 5, 'E'), a1 = nudo(1.6, 5, 'H');
    ini = nudo(2.3, 5, 'H');
    fin = nudo(2.8, 5, 'H');
    const uint32_t c0 = nudo(3.5, 5, 'H'), c1 = nudo(5.5, 5, 'E');
    const uint32_t lejos = nudo(2, 9.7, 'H'), lejos2 = nudo(2, 11, 'E');
    monta();
    horz.assign(12, {}), vert.assign(5, {});
    pieza(&horz[4], {{a0, 0.5}, {a1, 1.6}});
    pieza(&horz[4], {{ini, 2.3}, {fin, 2.8}});
    pieza(&horz[4], {{c0, 3.5}, {c1, 5.5}});
    pieza(&vert[1], {{lejos, 9.7}, {lejos2, 11}});
    alinea();
    ASSERT_EQ(termina([] { lc_barras_sueltas(1, 2); }), 1);
    EXPECT_NE(razon.find("Grupo 2: el nudo " + punto(ini)), std::string::npos) << razon;
    EXPECT_NE(razon.find("losa 1"), std::string::npos) << razon;
    EXPECT_NE(razon.find("barra suelta de " + punto(ini) + " a " + punto(fin) + ", receptor a 5 y"), std::string::npos)
        << razon;
}

// SUELTAS.LOS for two meshes, one bar each, at records 0 and 1, byte by
// byte; a third mesh without bars writes nothing.
TEST_F(BarrasSueltas, SueltasLosDeDosMallas)
{
    FILE *f = tmpfile();
    s_fileSueltas = f;
    uint16_t cuentas[4] = {0, 1, 2, 2};
    s_numSueltasMalla = cuentas;
    const lc_barra_suelta_t barras[2] = {{5, 9, 6, 0x01020304, 0.25}, {70000, 1, 2, 3, -1.5}};
    for (uint16_t m = 0; m < 3; m++) {
        s_numMallaAbsoluta = m;
        if (m < 2) {
            s_tablaBarrasSueltas = (lc_barra_suelta_t *)mem_calloc(1, sizeof(lc_barra_suelta_t));
            s_tablaBarrasSueltas[0] = barras[m];
        }
        ASSERT_EQ(termina([] { lc_graba_barras_sueltas(); }), -1) << razon;
        EXPECT_EQ(s_tablaBarrasSueltas, nullptr);
    }
    fflush(f);
    rewind(f);
    uint8_t b[64];
    ASSERT_EQ(fread(b, 1, sizeof b, f), 48u);
    const uint8_t esperado[48] = {
        5, 0, 0, 0, 9, 0, 0, 0, 6, 0, 0, 0, 4, 3, 2, 1,
        0, 0, 0, 0, 0, 0, 0xD0, 0x3F,                      // 0.25
        0x70, 0x11, 0x01, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0xF8, 0xBF,                      // -1.5
    };
    EXPECT_EQ(memcmp(b, esperado, 48), 0);
    fclose(f);
    s_fileSueltas = nullptr;
}
