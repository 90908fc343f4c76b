// The slab model's joining of a mesh to the building: one square slab of
// n x n grid nodes in node set 0, its 4n - 4 edge nodes matched with as many
// TAKRA records (the corner a column), the search for loose bars over its
// alignments, and the check that every node is held, with only the corner
// column held beforehand (one flood from one node).  Sizes n = 60, 120 and
// 240; the times are per node of the slab, so a linear step has exponent 0
// against n^2 nodes.  Aims: the check of 240 x 240 under 50 ms; the whole
// of a mesh linear in its nodes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "banco_unidad.h"
#include "crecimiento.h"
#include "lccasado.h"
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

}   // namespace

int main(int argc, char **argv) { return crec_main(argc, argv, "time per mesh against its nodes"); }
