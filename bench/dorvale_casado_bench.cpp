// The slab model's joining of a mesh to the building: one square slab of
// n x n grid nodes in node set 0, its 4n - 4 edge nodes matched with as many
// TAKRA records (the corner a column), the search for loose bars over its
// alignments, and the check that every node is held, with only the corner
// column held beforehand (one flood from one node).  Sizes n = 60, 120 and
// 240; the times are per node of the slab, so a linear step has exponent 0
// against n^2 nodes.  Aims: the check of 240 x 240 under 50 ms; the whole
// of a mesh linear in its nodes.
//
// Then the same steps on every mesh of the slab steps' benchmark building
// (banco_mallas.h) at 5, 10 and 20 storeys, its slabs' edge and column
// nodes matched with the building's nodes of the hand-over's node blocks:
// the loose bars, the matching and the held-node check of every mesh, and
// the numbering of its nodes after their turn to plan coordinates.  Aim:
// under 3 s for the 20 storeys, linear in storeys.  The building has no
// beams, so the search for loose bars finds none, and none of its nodes is
// provisional, so the numbering gives no new general number.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "banco_mallas.h"
#include "banco_unidad.h"
#include "crecimiento.h"
#include "lccasado.h"
#include "lcgeneral.h"
#include "lcmalla.h"
#include "lcnudos.h"
#include "lcretal.h"
#include "lcsueltas.h"
#include "lctablas.h"
#include "losacont.h"
#include "losanud.h"
#include "velkdir.h"
#include "velkspy.h"

namespace {

struct Malla {
    uint32_t n;
    std::vector<uint32_t> tabla;
    lc_losa_prulos_t losa;
    uint16_t sueltas[2] = {0, 0};

    explicit Malla(uint32_t lado) : n(lado)
    {
        static bool unidad = false;
        if (!unidad) {
            std::filesystem::create_directories(banco_unidad().en("obra"));
            unidad = true;
        }
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.deltaX = s_malla.deltaY = 0.25, s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_GoC = 0, s_numLosa = 1, s_numDeLosas = 1, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 8;
        s_numMallaAbsoluta = 0, s_retalX = s_retalY = 4;
        tabla = {0, 2, 2 + n * n};
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla.data();
        lc_pon_malla_nudos(0, 1, tabla.data(), "S");
        losa = lc_losa_prulos_t{};
        losa.canto = 0.25, losa.es_de_la_malla = 1, losa.tipo = 'M';
        s_DatosLosa = &losa;
        s_numSueltasMalla = sueltas;
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (uint32_t k = 0; k < n * n + 2; k++) {
            const uint32_t i = k < 2 ? 0 : (k - 2) % n, j = k < 2 ? 0 : (k - 2) / n;
            r->x = i + 1, r->y = j + 1, r->coaccion = 'N', r->CoefEmp = 1;
            const bool borde = k >= 2 && (i == 0 || j == 0 || i == n - 1 || j == n - 1);
            r->ExtHuecoPilar = k < 2 ? 'E' : k == 2 ? 'P' : borde ? 'E' : ' ';
            r->nudoGeneral = 0;
            lc_graba_nudo(k, r);
            if (k >= 2 && borde) {
                double px = r->x, py = r->y;
                lc_malla_a_global_actual(&px, &py);
                losa.nudos.push_back({px, py, (int32_t)(1000 + k), px, py, k == 2 ? 'S' : 'N', 'N'});
            }
        }
        lc_libera_buffer_nudo(r);
        // the rows and columns, each one piece between the two limit nodes
        s_numAlinsHorz[0] = s_numAlinsVert[0] = (uint16_t)n;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(n, sizeof(lc_alineacion_t));
        s_pAlinVert[0] = (lc_alineacion_t *)mem_calloc(n, sizeof(lc_alineacion_t));
        for (int d = 0; d < 2; d++)
            for (uint32_t a = 0; a < n; a++) {
                lc_alineacion_t *al = d == 0 ? &s_pAlinHorz[0][a] : &s_pAlinVert[0][a];
                al->numElems = (uint16_t)(n + 2);
                al->pElemAlin = (lc_elemento_t *)mem_calloc(n + 2, sizeof(lc_elemento_t));
                for (uint32_t e = 0; e < n + 2; e++) {
                    lc_elemento_t &x = al->pElemAlin[e];
                    x.Coord_o_Ptr = LC_COP_COORD;
                    x.CoordLoc = (uint16_t)e;
                    if (e == 0 || e == n + 1) {
                        x.indNudo = e == 0 ? 0 : 1, x.IniContFin = e == 0 ? LC_ICF_INI : LC_ICF_FIN;
                        continue;
                    }
                    const uint32_t i = d == 0 ? e - 1 : a, j = d == 0 ? a : e - 1;
                    x.indNudo = (int32_t)(2 + j * n + i);
                    x.IniContFin = e == 1 ? LC_ICF_INI : e == n ? LC_ICF_FIN : 0;
                }
            }
    }
    ~Malla()
    {
        lc_libera_alineaciones_conjunto(0);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        s_DatosLosa = nullptr;
        s_numSueltasMalla = nullptr;
    }
};

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_UnirMalla(benchmark::State &estado)
{
    const uint32_t n = (uint32_t)estado.range(0);
    double casado = 0, sueltas = 0, comprueba = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        Malla m(n);
        estado.ResumeTiming();
        uint32_t num = 0;
        uint8_t *set = nullptr;
        auto t0 = std::chrono::steady_clock::now();
        lc_barras_sueltas(1, 0);
        auto t1 = std::chrono::steady_clock::now();
        lc_casa_nudos_edificio("/obra/OBRA.Q8E", &m.losa, &num, &set, 0);
        auto t2 = std::chrono::steady_clock::now();
        // only the corner column held: one flood over the whole slab
        memset(set, 0, num / 8);
        set[0] = 1;
        auto t3 = std::chrono::steady_clock::now();
        lc_comprueba_nudos_sueltos(&num, &set, 1, 0);
        auto t4 = std::chrono::steady_clock::now();
        lc_graba_barras_sueltas();
        mem_free(set);
        sueltas += ms(t1 - t0), casado += ms(t2 - t1), comprueba += ms(t4 - t3);
    }
    const double it = (double)estado.iterations();
    estado.counters["nudos"] = (double)n * n;
    estado.counters["ms_sueltas"] = sueltas / it;
    estado.counters["ms_casado"] = casado / it;
    estado.counters["ms_comprueba"] = comprueba / it;
    estado.SetComplexityN((int64_t)n * n);
    if (n == 240)
        std::printf("240 x 240: check %.2f ms (aim < 50 ms), matching %.2f ms, loose bars %.2f ms\n", comprueba / it,
                    casado / it, sueltas / it);
}
BENCHMARK(BM_UnirMalla)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->Iterations(3);

// Seconds over every mesh of the building, by step.
struct Edificio {
    double sueltas = 0, casado = 0, comprueba = 0, numera = 0;
    uint32_t nudos = 0, casados = 0;
};
std::map<int, Edificio> s_edificio;

void BM_UnirEdificio(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    const std::string obra = "/BANCO/K" + std::to_string(plantas) + "/OBRA.Q8E";
    lc_prulos_t *p = new lc_prulos_t;
    bm_lee_entrega(bm_graba_entrega_casado(obra.c_str(), plantas), p);
    const std::string nod = [&] {
        char *r = lc_nombre_fichero_ls(obra.c_str(), "nod");
        std::string s = r;
        cad_libera(r);
        return s;
    }();
    vdir_crea_directorios_de_fichero(nod.c_str());
    Edificio t;
    for (auto _ : estado) {
        estado.PauseTiming();
        t = Edificio{};
        const uint16_t M = p->s_numMallasGrupo[p->s_numDeGrupos];
        std::vector<uint16_t> sueltas((size_t)M + 1, 0);
        std::vector<uint32_t> anyadidos(M, 0);
        s_numSueltasMalla = sueltas.data();
        s_nudosAnyadidosMalla = anyadidos.data();
        s_numNudosAnyadidos = 0;
        s_GoC = 0;
        s_primerNudoCont[0] = 0;
        lc_pon_fin_rechazo(banco_mallas_detalle::fin_rechazo);
        lc_abre_fichero_nudos_en(nod.c_str(), 0, CIERTO);
        std::vector<lc_losa_malla_t> losas;
        estado.ResumeTiming();
        for (uint16_t gr = 0; gr < p->s_numDeGrupos; gr++)
            for (uint16_t k = 0; k < p->s_numMallasGrupo[gr + 1] - p->s_numMallasGrupo[gr]; k++) {
                const uint16_t m = (uint16_t)(p->s_numMallasGrupo[gr] + k);
                estado.PauseTiming();
                lc_construye_malla(p, gr, k, 0, obra.c_str(), &losas);
                lc_comprueba_alineaciones((int16_t)gr);
                estado.ResumeTiming();
                const uint16_t numCalculo = p->numdelosas_de_calculo[m];
                s_numMallaAbsoluta = m;
                s_DatosLosa = &p->losas[p->s_numLosasMalla[m]];
                auto t0 = std::chrono::steady_clock::now();
                lc_barras_sueltas(numCalculo, (int16_t)gr);
                auto t1 = std::chrono::steady_clock::now();
                uint32_t num = 0;
                uint8_t *set = nullptr;
                for (uint16_t i = 0; i < numCalculo; i++) {
                    if (!losas[i].completada) continue;
                    s_numLosa = (uint16_t)(i + 1);
                    lc_casa_nudos_edificio(obra.c_str(), &s_DatosLosa[i], &num, &set, 0);
                    t.casados += (uint32_t)s_DatosLosa[i].nudos.size();
                }
                s_numLosa = 0;
                auto t2 = std::chrono::steady_clock::now();
                if (numCalculo > 0) lc_comprueba_nudos_sueltos(&num, &set, numCalculo, (int16_t)gr);
                auto t3 = std::chrono::steady_clock::now();
                mem_free(set);
                lc_graba_barras_sueltas();
                estado.PauseTiming();
                lc_pasa_malla_a_planta();
                estado.ResumeTiming();
                auto t4 = std::chrono::steady_clock::now();
                lc_cond_a_no_cond_t pares{};
                lc_resuelve_nudos_cambiar(0, NULL, &pares);
                auto t5 = std::chrono::steady_clock::now();
                mem_free(s_tablaBarrasSueltas);
                s_tablaBarrasSueltas = NULL;
                estado.PauseTiming();
                t.nudos += lc_cierra_malla();
                estado.ResumeTiming();
                t.sueltas += ms(t1 - t0) / 1000, t.casado += ms(t2 - t1) / 1000, t.comprueba += ms(t3 - t2) / 1000;
                t.numera += ms(t5 - t4) / 1000;
            }
        estado.PauseTiming();
        lc_termina_fichero_nudos(0);
        lc_pon_fin_rechazo(NULL);
        s_numSueltasMalla = nullptr;
        s_nudosAnyadidosMalla = nullptr;
        s_DatosLosa = nullptr;
        estado.ResumeTiming();
    }
    delete p;
    estado.counters["nudos"] = t.nudos;
    estado.counters["casados"] = t.casados;
    estado.SetComplexityN(plantas);
    s_edificio[plantas] = t;
}
BENCHMARK(BM_UnirEdificio)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    const int r = crec_main(argc, argv, "time per mesh against its nodes, then the building against its storeys");
    for (const auto &[n, t] : s_edificio)
        std::printf("%2d storeys, %u slab nodes, %u matched: loose bars %.3f s, matching %.3f s, held-node check %.3f s,"
                    " numbering %.3f s: %.3f s (aim < 3 s at 20)\n",
                    n, t.nudos, t.casados, t.sueltas, t.casado, t.comprueba, t.numera,
                    t.sueltas + t.casado + t.comprueba + t.numera);
    return r;
}
