// A slab's edge and column nodes matched with TAKRA's records of the slab,
// on hand-made slabs of node set 0 (grid coordinates; plan = grid + (10,
// 20)): the numbers, offsets and restraints taken, the tolerance, ties,
// the renumbering and the patches of provisional nodes, and each failure
// refused naming both nodes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcalinvar.h"
#include "lccambnud.h"
#include "lccasado.h"
#include "lcfijos.h"
#include "lcgeneral.h"
#include "lcnudos.h"
#include "lcretal.h"
#include "lcsueltas.h"
#include "lctablas.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkspy.h"

namespace {

struct NudoLosa {
    double x, y;
    char letra;
};

class Casado : public PruebaRegistro {
protected:
    std::vector<uint32_t> tabla{0, 2, 2};
    lc_losa_prulos_t losa{};
    uint32_t num = 0;
    uint8_t *set = nullptr;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.deltaX = s_malla.deltaY = 1, s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.BaseX = 10, s_malla.BaseY = 20;
        s_GoC = 0, s_numLosa = 1, s_numDeLosas = 1;
        s_primerNudoCont[0] = 0;
        s_numHipotesisFrontEstaticas = 1;
        s_numMallaAbsoluta = 0;
        s_retalX = s_retalY = 4;
    }
    void TearDown() override
    {
        mem_free(set);
        lc_libera_nudos_cambiar();
        lc_cierra_fichero_nudos(0);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        s_numNudosCont[0] = nullptr;
        PruebaRegistro::TearDown();
    }
    // Slab 1's nodes after the two limit nodes, written with nudoGeneral 0.
    void nudos(const std::vector<NudoLosa> &n)
    {
        tabla = {0, 2, 2 + (uint32_t)n.size()};
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla.data();
        lc_pon_malla_nudos(0, 1, tabla.data(), "S");
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (size_t i = 0; i < n.size() + 2; i++) {
            r->x = i < 2 ? 0 : n[i - 2].x, r->y = i < 2 ? 0 : n[i - 2].y;
            r->ExtHuecoPilar = i < 2 ? 'E' : n[i - 2].letra, r->coaccion = 'N', r->CoefEmp = 1;
            r->nudoGeneral = 0, r->numeroGrado = 5;
            lc_graba_nudo((uint32_t)i, r);
        }
        lc_libera_buffer_nudo(r);
    }
    // A TAKRA record at grid point (gx, gy), its building node at plan (xn, yn).
    void registro(double gx, double gy, int32_t nudo, double xn, double yn, char c1 = 'N', char c2 = 'N')
    {
        losa.nudos.push_back({gx + 10, gy + 20, nudo, xn, yn, c1, c2});
    }
    void cambios(const std::string &bloque)
    {
        std::string s = bloque;
        FILE *f = fmemopen(s.data(), s.size(), "r");
        int64_t menor = 0;
        uint16_t nuevos = 0;
        ASSERT_EQ(termina([&] { lc_lee_cambios_nudos(f, "CAMBNUD.TMP", 0, &menor, &nuevos); }), -1) << razon;
        fclose(f);
    }
    int casa() { return termina([&] { lc_casa_nudos_edificio("/obra/OBRA.Q8E", &losa, &num, &set, 0); }); }
    lc_nudo_t nudo(uint32_t n)
    {
        lc_nudo_t *r = lc_crea_buffer_nudo();
        lc_lee_nudo(n, r);
        lc_nudo_t v = *r;
        lc_libera_buffer_nudo(r);
        return v;
    }
};

}   // namespace

// An edge node and three column nodes take their records whatever their
// order, with the building node's number, the offset of their plan point
// from it, the restraint of the two letters and numeroGrado 0, and their
// bits; a hole node and an interior one keep theirs.
TEST_F(Casado, CadaNudoDeBordeYDePilarTomaSuNudoDelEdificio)
{
    nudos({{1, 1, 'E'}, {2, 1, 'P'}, {3, 1, 'H'}, {2, 2, ' '}, {3, 2, 'P'}, {4, 2, 'P'}});
    registro(4, 2, 43, 14.1, 22.0, 'S', 'S');
    registro(2, 1, 41, 12.0, 21.25, 'N', 'S');
    registro(1, 1, 40, 11.0, 21.0);
    registro(3, 2, 42, 13.0, 21.9, 'S', 'N');
    ASSERT_EQ(casa(), -1) << razon;
    struct Esperado {
        uint32_t n;
        int32_t general;
        char coaccion;
        double dx, dy;
    } esperados[] = {{2, 40, 'N', 0, 0}, {3, 41, 'G', 0, -0.25}, {6, 42, 'Z', 0, 0.1}, {7, 43, 'A', -0.1, 0}};
    for (const Esperado &e : esperados) {
        const lc_nudo_t r = nudo(e.n);
        EXPECT_EQ(r.nudoGeneral, e.general) << e.n;
        EXPECT_EQ(r.coaccion, e.coaccion) << e.n;
        EXPECT_NEAR(r.dx, e.dx, 1e-12) << e.n;
        EXPECT_NEAR(r.dy, e.dy, 1e-12) << e.n;
        EXPECT_EQ(r.numeroGrado, 0u) << e.n;
        EXPECT_EQ(r.x, nudo(e.n).x) << "the grid point stays";
    }
    for (uint32_t n : {4u, 5u}) {
        EXPECT_EQ(nudo(n).nudoGeneral, 0) << n;
        EXPECT_EQ(nudo(n).numeroGrado, 5u) << n;
    }
    ASSERT_EQ(num, 8u);
    EXPECT_EQ(set[0], 0x33) << "bits 0, 1, 4 and 5 (nodes 2, 3, 6, 7)";
}

// 0.00009 grid units off (the sum of both differences) is matched;
// 0.0001 is not, refused naming the node and the nearest record.
TEST_F(Casado, LaToleranciaEsDeUnaDiezMilesima)
{
    nudos({{1, 1, 'E'}});
    registro(1.00005, 0.99996, 40, 11, 21);
    EXPECT_EQ(casa(), -1) << razon;
    EXPECT_EQ(nudo(2).nudoGeneral, 40);

    mem_free(set), set = nullptr, num = 0;
    losa.nudos.clear();
    nudos({{2, 1, 'E'}});
    registro(2.0001, 1, 40, 11, 21);   // 2.0001 - 2 is 1e-4 in doubles (1.0001 - 1 falls short of it)
    ASSERT_EQ(casa(), 4);
    EXPECT_NE(razon.find("Losa 1: el nudo 2 (E) en (2.000000, 1.000000) de la rejilla, (12.000, 21.000) en planta, "
                         "no tiene nudo del preproceso a menos de 0.0001; el m\xA0s cercano es el 40 de la l\xA1nea 1 "
                         "del bloque"),
              std::string::npos)
        << razon;
}

// Two records at one distance: the first listed is taken.  When the second
// slab node then finds that one nearest too, the record is taken twice;
// a record nobody takes is refused too; so is an edge node of a slab whose
// block is empty.
TEST_F(Casado, ElPrimeroDeDosIgualesYLosFallos)
{
    nudos({{2, 2, 'E'}, {5, 5, 'P'}});
    registro(2.5, 2, 40, 12, 22);
    registro(1.5, 2, 41, 12, 22);
    registro(5, 5, 42, 15, 25);
    ASSERT_EQ(casa(), 4) << "the two records are 0.5 away: neither matches";
    EXPECT_NE(razon.find("el m\xA0s cercano es el 40 de la l\xA1nea 1"), std::string::npos) << razon;

    struct Caso {
        std::vector<NudoLosa> nodos;
        std::vector<std::pair<double, double>> registros;
        const char *razon;
    } casos[] = {
        {{{2, 2, 'E'}, {2.00002, 2, 'P'}}, {{2, 2}, {2.00002, 2.00009}},
         "el nudo 40 del preproceso (l\xA1nea 1 del bloque, en (12.000, 22.000)) casa con dos nudos: el 2 y el 3"},
        {{{2, 2, 'E'}}, {{2, 2}, {3, 3}},
         "el nudo 41 del preproceso (l\xA1nea 2 del bloque, en (13.000, 23.000)) no casa con ning\xA3n nudo"},
        {{{2, 2, 'E'}}, {}, "el nudo 2 (E) en (2.000000, 2.000000) de la rejilla, (12.000, 22.000) en planta, no tiene "
                            "nudo del preproceso"},
    };
    for (const Caso &c : casos) {
        mem_free(set), set = nullptr, num = 0;
        losa.nudos.clear();
        lc_cierra_fichero_nudos(0);
        nudos(c.nodos);
        for (size_t k = 0; k < c.registros.size(); k++)
            registro(c.registros[k].first, c.registros[k].second, 40 + (int32_t)k, 0, 0);
        EXPECT_EQ(casa(), 4) << c.razon;
        EXPECT_NE(razon.find(c.razon), std::string::npos) << razon;
    }
}

// The change block renumbers 40 twice: the first entry's -7 is the one
// taken.  A number no entry renumbers stays.  A provisional number the
// block does not give back is refused.
TEST_F(Casado, LaRenumeracionUsaLaPrimeraEntrada)
{
    cambios("3\r\n40 -7\r\n40 -9\r\n41 77\r\n");
    nudos({{2, 2, 'E'}, {3, 2, 'E'}, {5, 2, 'E'}});
    registro(2, 2, 40, 12, 22);
    registro(3, 2, 41, 13, 22);
    registro(5, 2, 50, 15, 22);
    ASSERT_EQ(casa(), -1) << razon;
    EXPECT_EQ(nudo(2).nudoGeneral, -7);
    EXPECT_EQ(nudo(3).nudoGeneral, 77);
    EXPECT_EQ(nudo(4).nudoGeneral, 50);
    EXPECT_EQ(s_NudosCambiar[0].nudosLlegan, 1u);
    EXPECT_EQ(s_NudosCambiar[0].llega1, 2u);
    EXPECT_EQ(s_NudosCambiar[1].nudosLlegan, 0u);

    lc_libera_nudos_cambiar();
    cambios("1\r\n40 -7\r\n");
    s_NudosCambiar[0].nuevo = -8;   // the entry no longer gives -7 back
    mem_free(set), set = nullptr, num = 0;
    losa.nudos.clear();
    lc_cierra_fichero_nudos(0);
    nudos({{2, 2, 'E'}});
    s_NudosCambiar[0].viejo = 99;
    registro(2, 2, -7, 12, 22);
    ASSERT_EQ(casa(), 4);
    EXPECT_NE(razon.find("casa con el nudo provisional -7, que CAMBNUD.TMP no da"), std::string::npos) << razon;
}

// Patches of 4 cells (borders at grid 11, 23, ...; patch 300 along x from
// 3599 to 3611): the arriving nodes of provisional -7 in (0, 0) and (0, 0)
// keep conectar 0; in (0, 0) and (1, 0), or with one on a border, set it;
// the same at patch 300 and 301 along x.  A third arrival goes to the
// rest of the list.
TEST_F(Casado, LosRetalesDeLosNudosQueLlegan)
{
    struct Caso {
        std::vector<NudoLosa> nodos;
        uint8_t conectar;
        int32_t rx, ry;
    } casos[] = {
        {{{2, 2, 'E'}, {3, 3, 'P'}}, 0, 0, 0},
        {{{2, 2, 'E'}, {13, 2, 'P'}}, 1, 0, 0},
        {{{2, 2, 'E'}, {11, 5, 'P'}}, 1, 0, 0},
        {{{3600, 2, 'E'}, {3605, 3, 'P'}}, 0, 300, 0},
        {{{3600, 2, 'E'}, {3612, 3, 'P'}}, 1, 300, 0},
        {{{2, 2, 'E'}, {3, 3, 'P'}, {4, 4, 'E'}}, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nodos[1].x);
        lc_libera_nudos_cambiar();
        cambios("1\r\n40 -7\r\n");
        mem_free(set), set = nullptr, num = 0;
        losa.nudos.clear();
        lc_cierra_fichero_nudos(0);
        nudos(c.nodos);
        for (const NudoLosa &n : c.nodos) registro(n.x, n.y, 40, n.x + 10, n.y + 20);
        ASSERT_EQ(casa(), -1) << razon;
        const lc_nudo_cambiar_t &e = s_NudosCambiar[0];
        EXPECT_EQ(e.nudosLlegan, c.nodos.size());
        EXPECT_EQ(e.llega1, 2u);
        EXPECT_EQ(e.llega2, 3u);
        if (c.nodos.size() == 3) {
            ASSERT_NE(e.restoLlegan, nullptr);
            EXPECT_EQ(e.restoLlegan[0], 4u);
        }
        EXPECT_EQ(e.conectar, c.conectar);
        EXPECT_EQ(e.asignadoRetal, 1u);
        EXPECT_EQ(e.retal_x, c.rx);
        EXPECT_EQ(e.retal_y, c.ry);
    }
}

// ---- the provisional numbers decided after the mesh's slabs

class Generales : public Casado {
protected:
    uint32_t numBarras = 0;
    lc_barra_externa_t **barras = nullptr;
    lc_cond_a_no_cond_t pares{};
    uint32_t anyadidos[2] = {0, 0};
    void SetUp() override
    {
        Casado::SetUp();
        s_numNudosEdificio = 100, s_numNudosAnyadidos = 0;
        s_nudosAnyadidosMalla = anyadidos;
        lc_vacia_grados_fijos();
    }
    void TearDown() override
    {
        lc_libera_barras_externas(&numBarras, &barras);
        lc_libera_cond_a_no_cond(&pares);
        lc_vacia_grados_fijos();
        s_nudosAnyadidosMalla = nullptr;
        s_numNudosEdificio = s_numNudosAnyadidos = 0;
        Casado::TearDown();
    }
    void barra(int32_t a, int32_t b)
    {
        lc_barra_externa_t *e = lc_nueva_barra_externa(&numBarras, &barras);
        e->primero = a, e->segundo = b, e->parte = 2147483647;
    }
    int resuelve() { return termina([&] { lc_resuelve_nudos_cambiar(numBarras, barras, &pares); }); }
};

// Two arrivals of -7 in patch (0, 0) and a single one of -8 on a border
// stay provisional; both entries leave the table, nothing is numbered.
TEST_F(Generales, LosQueCabenEnUnRetalSiguenProvisionales)
{
    cambios("2\r\n40 -7\r\n41 -8\r\n");
    nudos({{2, 2, 'E'}, {3, 3, 'P'}, {11, 5, 'E'}});
    registro(2, 2, 40, 12, 22);
    registro(3, 3, 40, 13, 23);
    registro(11, 5, 41, 21, 25);
    ASSERT_EQ(casa(), -1) << razon;
    EXPECT_EQ(s_NudosCambiar[1].conectar, 1u) << "a border sets it while matching";
    ASSERT_EQ(resuelve(), -1) << razon;
    EXPECT_EQ(nudo(2).nudoGeneral, -7);
    EXPECT_EQ(nudo(3).nudoGeneral, -7);
    EXPECT_EQ(nudo(4).nudoGeneral, -8);
    EXPECT_EQ(s_numNudosCambiar, 0u);
    EXPECT_EQ(pares.num, 0u);
    EXPECT_EQ(s_numNudosAnyadidos, 0u);
    EXPECT_EQ(lc_num_grados_fijos(), 0u);
}

// Three arrivals of -7 in patches (0, 0), (1, 0) and (2, 0), the first
// fixed whole: one general number 101, its three DOFs 301, 302, 303 once,
// three pairs, nudoGrabar -7 on each, TAKRA's bar from 5 to -7 renumbered,
// and the entry kept with its general number for the next mesh.
TEST_F(Generales, TresRetalesDanUnSoloNudoGeneral)
{
    cambios("1\r\n40 -7\r\n");
    nudos({{2, 2, 'E'}, {13, 2, 'P'}, {25, 2, 'E'}});
    registro(2, 2, 40, 12, 22, 'S', 'S');
    registro(13, 2, 40, 23, 22, 'S', 'S');
    registro(25, 2, 40, 35, 22, 'S', 'S');
    barra(5, -7);
    ASSERT_EQ(casa(), -1) << razon;
    ASSERT_EQ(resuelve(), -1) << razon;
    for (uint32_t n : {2u, 3u, 4u}) {
        EXPECT_EQ(nudo(n).nudoGeneral, 101) << n;
        EXPECT_EQ(nudo(n).nudoGrabar, -7) << n;
    }
    ASSERT_EQ(lc_num_grados_fijos(), 3u);
    EXPECT_EQ(lc_grado_fijo(0), 301u);
    EXPECT_EQ(lc_grado_fijo(1), 302u);
    EXPECT_EQ(lc_grado_fijo(2), 303u);
    ASSERT_EQ(pares.num, 3u);
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(pares.lista[i].nudo, 2 + i);
        EXPECT_EQ(pares.lista[i].general, 101u);
    }
    EXPECT_EQ(lc_barra_externa(0, numBarras, barras)->segundo, 101);
    EXPECT_EQ(s_numNudosAnyadidos, 1u);
    EXPECT_EQ(anyadidos[0], 1u);
    ASSERT_EQ(s_numNudosCambiar, 1u);
    EXPECT_EQ(s_NudosCambiar[0].nuevo, 101);
    EXPECT_EQ(s_NudosCambiar[0].nudosLlegan, 0u);
    EXPECT_EQ(s_NudosCambiar[0].retal_x, LC_SIN_RETAL);
}

// A bar between -7 (arrivals in patch (0, 0)) and -8 (in (1, 0)) forces its
// first end to a general number; the second stays.  When -8's own arrivals
// already span two patches, -7 is not forced; and -9 without arrivals
// forces nothing.
TEST_F(Generales, UnaBarraEntreRetalesFuerzaSuPrimerExtremo)
{
    struct Caso {
        double x8b;   // -8's second arrival
        int32_t general7, general8;
    } casos[] = {{14, 101, -8}, {25, -7, 101}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.x8b);
        lc_libera_nudos_cambiar();
        lc_libera_barras_externas(&numBarras, &barras);
        lc_libera_cond_a_no_cond(&pares);
        pares = {};
        lc_vacia_grados_fijos();
        s_numNudosAnyadidos = 0;
        cambios("3\r\n40 -7\r\n41 -8\r\n42 -9\r\n");
        mem_free(set), set = nullptr, num = 0;
        losa.nudos.clear();
        lc_cierra_fichero_nudos(0);
        nudos({{2, 2, 'E'}, {3, 3, 'P'}, {13, 2, 'E'}, {c.x8b, 3, 'P'}});
        registro(2, 2, 40, 12, 22);
        registro(3, 3, 40, 13, 23);
        registro(13, 2, 41, 23, 22);
        registro(c.x8b, 3, 41, c.x8b + 10, 23);
        barra(-9, -7);
        barra(-7, -8);
        ASSERT_EQ(casa(), -1) << razon;
        ASSERT_EQ(resuelve(), -1) << razon;
        EXPECT_EQ(nudo(2).nudoGeneral, c.general7);
        EXPECT_EQ(nudo(3).nudoGeneral, c.general7);
        EXPECT_EQ(nudo(4).nudoGeneral, c.general8);
        EXPECT_EQ(nudo(5).nudoGeneral, c.general8);
        EXPECT_EQ(lc_barra_externa(1, numBarras, barras)->primero, c.general7);
        EXPECT_EQ(lc_barra_externa(1, numBarras, barras)->segundo, c.general8);
        EXPECT_EQ(lc_barra_externa(0, numBarras, barras)->segundo, c.general7);
        EXPECT_EQ(s_numNudosCambiar, 1u) << "only the numbered entry stays";
    }
}

// The border alignment of two patches of one cell (variable alignment 0):
// a plain centre node gets 101 with its restraint's DOFs, one numbered
// already keeps 45, a node of a slab not calculated stays, a joined
// stretch numbers its first element and skips the two inside, a
// provisional -7 takes a new number (its pair kept, TAKRA's bar renumbered),
// and a loose bar's two ends stay.  A joined element whose followers
// differ is refused.
TEST_F(Generales, LosBordesDeRetalesTomanNumeroGeneral)
{
    nudos({{2, 2, 'E'}, {3, 2, 'E'}, {4, 2, 'E'}, {5, 2, ' '}, {6, 2, ' '}, {7, 2, ' '}, {8, 2, 'E'}, {9, 2, 'H'},
           {10, 2, 'H'}, {11, 2, 'E'}});
    struct Ajuste {
        uint32_t n;
        int32_t general;
        char letra, coaccion;
    } ajustes[] = {{2, 0, 'E', 'A'}, {3, 45, 'E', 'N'}, {4, 0, 'U', 'N'}, {8, -7, 'E', 'N'}};
    lc_nudo_t *r = lc_crea_buffer_nudo();
    for (const Ajuste &a : ajustes) {
        lc_lee_nudo(a.n, r);
        r->nudoGeneral = a.general, r->ExtHuecoPilar = a.letra, r->coaccion = a.coaccion;
        lc_graba_nudo(a.n, r);
    }
    lc_libera_buffer_nudo(r);
    barra(5, -7);
    lc_barra_suelta_t sueltas[1] = {{9, 0, 10, 0, 0.25}};
    uint16_t cuentas[2] = {0, 1};
    s_tablaBarrasSueltas = sueltas, s_numSueltasMalla = cuentas;
    std::vector<lc_elem_alin_var_t> e(10);
    for (uint32_t k = 0; k < 10; k++) e[k].indNudo = (int32_t)(2 + k);
    for (uint32_t k = 3; k < 6; k++) e[k].agrupadoIzq = 1;   // nodes 5, 6, 7 joined on the left
    lc_alin_var_t v{10, e.data(), 0, nullptr};
    ASSERT_EQ(termina([&] { lc_numera_bordes_retales(2, 1, 1, &v, numBarras, barras, &pares); }), -1) << razon;
    EXPECT_EQ(nudo(2).nudoGeneral, 101);
    EXPECT_EQ(nudo(3).nudoGeneral, 45);
    EXPECT_EQ(nudo(4).nudoGeneral, 0);
    EXPECT_EQ(nudo(5).nudoGeneral, 102);
    EXPECT_EQ(nudo(6).nudoGeneral, 0);
    EXPECT_EQ(nudo(7).nudoGeneral, 0);
    EXPECT_EQ(nudo(8).nudoGeneral, 103);
    EXPECT_EQ(nudo(8).nudoGrabar, -7);
    EXPECT_EQ(nudo(9).nudoGeneral, 0);
    EXPECT_EQ(nudo(10).nudoGeneral, 0);
    EXPECT_EQ(nudo(11).nudoGeneral, 104);
    ASSERT_EQ(lc_num_grados_fijos(), 3u);
    EXPECT_EQ(lc_grado_fijo(0), 301u);
    ASSERT_EQ(pares.num, 1u);
    EXPECT_EQ(pares.lista[0].nudo, 8u);
    EXPECT_EQ(lc_barra_externa(0, numBarras, barras)->segundo, 103);
    EXPECT_EQ(anyadidos[0], 4u);
    e[4].agrupadoIzq = 0;
    EXPECT_EQ(termina([&] { lc_numera_bordes_retales(2, 1, 1, &v, numBarras, barras, &pares); }), 4);
    EXPECT_NE(razon.find("el tramo unido del elemento 3"), std::string::npos) << razon;
    s_tablaBarrasSueltas = nullptr, s_numSueltasMalla = nullptr;
}
