// The slab model's patches on the slab steps' benchmark building
// (banco_mallas.h): every mesh of 5, 10 and 20 storeys built, matched with
// the building's nodes and held, turned to plan coordinates and numbered as
// the slab model program does, then timed: its variable alignments, the
// patch loop's two passes over every patch of 4 x 4 variable alignments
// (400 a storey, 8,000 at 20 storeys), the BARRAS files, the patch records
// of RETAL.TMP
// and the sub-structures' headers and elements in the SST files.  Aim
// (optimised build, one core): under 10 s for the 20 storeys, linear in
// storeys; the BARRAS files' sizes are printed beside their time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "banco_mallas.h"
#include "crecimiento.h"
#include "lccasado.h"
#include "lcgeneral.h"
#include "lcretal.h"
#include "lcretales.h"
#include "lcsst.h"
#include "lcsueltas.h"
#include "losacond.h"
#include "losamvar.h"
#include "losasst.h"

namespace {

// On the 60 m slab with its 0.25 m grid there are 240 grid steps a side: 240 / 3 = 80 variable
// alignments, 80 / 4 = 20 patches a side, hence 400 a storey.
#define RETAL 4   // variable alignments a patch side (three grid lines each)

// Figures of one pass over the building. The times are seconds; variables and retales add up mesh
// by mesh, while cierre is set once, after the last mesh.
struct Figuras {
    double variables = 0, retales = 0, cierre = 0;
    uint32_t nudos = 0, retalesHechos = 0, elementos = 0;
    uintmax_t barras = 0;   // bytes of the BARRAS files
};
// Keyed by storeys and filled as each benchmark ends, so that main can print the sizes in
// ascending order.
std::map<int, Figuras> s_figuras;

double s(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Copies the name into a std::string so that the C buffer can be released here and no caller has
// to free it.
std::string ls(const std::string &obra, const char *ext)
{
    char *r = lc_nombre_fichero_ls(obra.c_str(), ext);
    std::string t = r;
    cad_libera(r);
    return t;
}

void BM_Retales(benchmark::State &estado)
{
    using namespace banco_mallas_detalle;
    const int plantas = (int)estado.range(0);
    const std::string obra = "/BANCO/R" + std::to_string(plantas) + "/OBRA.Q8E";
    // The hand-over is read once, outside the timed loop, and deleted after it; the meshes and the
    // patch loop take their data from it.
    lc_prulos_t *p = new lc_prulos_t;
    bm_lee_entrega(bm_graba_entrega_casado(obra.c_str(), plantas), p);
    const std::string nod = ls(obra, "nod");
    vdir_crea_directorios_de_fichero(nod.c_str());
    const std::string carpeta = std::filesystem::path(nod).parent_path().string();
    const std::string temporal = "/usr/VELK/TEMPORAL";
    std::filesystem::create_directories(sistema(temporal.c_str()));
    const std::string elemSst = carpeta + "/ELEMENTO.SST", fijosSst = carpeta + "/NODFIJOS.SST",
                      coaccSst = carpeta + "/COACC.SST", paramSst = carpeta + "/PARAMETR.SST",
                      fijosPrv = carpeta + "/NODFIJOS.PRV", coaccPrv = carpeta + "/COACC.PRV",
                      retalini = temporal + "/RETALINI.TMP";
    // These are bare pointers into the strings above, which must stay alive and unchanged while
    // the struct is in use.
    const lc_rutas_sst_t rutas{elemSst.c_str(), fijosSst.c_str(), coaccSst.c_str(), paramSst.c_str()};
    const uint32_t edificio = (uint32_t)(bm_nudos_edificio().size() * (size_t)plantas);
    Figuras t;
    for (auto _ : estado) {
        estado.PauseTiming();
        t = Figuras{};
        // s_numMallasGrupo is cumulative: group gr owns the meshes from entry gr up to entry gr +
        // 1, so the last entry is the total. With one mesh in each of 20 groups the entries run
        // from 0 to 20 and M is 20.
        const uint16_t M = p->s_numMallasGrupo[p->s_numDeGrupos];
        std::vector<uint16_t> sueltas((size_t)M + 1, 0);
        std::vector<uint32_t> anyadidos(M, 0);
        // The globals borrow the storage of these local vectors, so they are set back to null at
        // the end of the iteration, before the vectors go out of scope.
        s_numSueltasMalla = sueltas.data();
        s_nudosAnyadidosMalla = anyadidos.data();
        s_numNudosAnyadidos = 0;
        s_numNudosEdificio = edificio;
        s_retalX = s_retalY = RETAL;
        s_GoC = 0;
        s_primerNudoCont[0] = 0;
        lc_pon_fin_rechazo(fin_rechazo);
        lc_abre_fichero_nudos_en(nod.c_str(), 0, CIERTO);
        lc_lee_entorno_barras_sst();
        lc_abre_ficheros_sst(&rutas, 0, BM_HIPOTESIS);
        FILE *prv = lc_fopen((carpeta + "/ELEMENTO.PRV").c_str(), "w+b", "banco", __LINE__);
        FILE *retal = lc_fopen((carpeta + "/RETAL.TMP").c_str(), "w+b", "banco", __LINE__);
        uint16_t fijos = 0, maxNevab = 0;
        std::vector<lc_losa_malla_t> losas;
        for (uint16_t gr = 0; gr < p->s_numDeGrupos; gr++)
            for (uint16_t k = 0; k < p->s_numMallasGrupo[gr + 1] - p->s_numMallasGrupo[gr]; k++) {
                // Index of the mesh in the whole building, where k counts only within the group;
                // it also names the mesh's BARRAS file.
                const uint16_t m = (uint16_t)(p->s_numMallasGrupo[gr] + k);
                lc_construye_malla(p, gr, k, 0, obra.c_str(), &losas);
                lc_comprueba_alineaciones((int16_t)gr);
                const uint16_t numCalculo = p->numdelosas_de_calculo[m];
                s_numMallaAbsoluta = m;
                // Points at the mesh's first slab, so index i below reaches its slab i, while
                // s_numLosa counts the same slabs from 1.
                s_DatosLosa = &p->losas[p->s_numLosasMalla[m]];
                lc_barras_sueltas(numCalculo, (int16_t)gr);
                // Both are passed by address to every slab's matching and then to the held-node
                // check, so they belong to the whole mesh and are freed only after that check.
                uint32_t num = 0;
                uint8_t *set = nullptr;
                for (uint16_t i = 0; i < numCalculo; i++) {
                    if (!losas[i].completada) continue;
                    s_numLosa = (uint16_t)(i + 1);
                    lc_casa_nudos_edificio(obra.c_str(), &s_DatosLosa[i], &num, &set, 0);
                }
                s_numLosa = 0;
                if (numCalculo > 0) lc_comprueba_nudos_sueltos(&num, &set, numCalculo, (int16_t)gr);
                mem_free(set);
                lc_graba_barras_sueltas();
                lc_pasa_malla_a_planta();
                // Filled by the numbering and read by the patch loop through r.pares, so it has to
                // outlive lc_calcula_retales.
                lc_cond_a_no_cond_t pares{};
                lc_resuelve_nudos_cambiar(0, NULL, &pares);
                // The storeys of the group are the difference of two cumulative entries, as with
                // the meshes.
                const lc_plantas_grupo_t grupo{(uint16_t)(p->s_numPlantasGrupo[gr + 1] - p->s_numPlantasGrupo[gr]),
                                               p->grupos[gr].cotaDePlanta.data(), edificio,
                                               p->s_nudosPorPlantaGrupo[gr], 0};
                lc_retales_malla_t r{};
                // Building, matching and numbering the mesh stay outside the clock; only the
                // variable alignments and the patch loop are timed.
                estado.ResumeTiming();
                auto t0 = std::chrono::steady_clock::now();
                lc_alineaciones_variables(s_numDeLosas, &r.numAlinsHorz, &r.numAlinsVert, &r.horz, &r.vert);
                auto t1 = std::chrono::steady_clock::now();
                r.elemento_prv = prv;
                r.pares = &pares;
                r.retal = retal;
                r.retalini = retalini.c_str();
                r.nodfijos = fijosPrv.c_str(), r.coacc = coaccPrv.c_str(), r.numGdlFijos = &fijos;
                r.grupo = &grupo;
                r.hipotesis = &p->datos;
                r.parte = (int32_t)p->parte[m];
                r.numCalculo = numCalculo;
                r.NumHip = BM_HIPOTESIS;
                // The element count lives in t, not in r, so it carries on from mesh to mesh
                // although r is new for each one.
                r.numElementos = &t.elementos, r.maxNevab = &maxNevab;
                // The global counter is not reset between meshes, so the patches of this one are
                // its growth over the call.
                const uint16_t antes = s_SubEstructurasAdicionales;
                lc_calcula_retales(&r);
                auto t2 = std::chrono::steady_clock::now();
                estado.PauseTiming();
                t.retalesHechos += (uint32_t)(s_SubEstructurasAdicionales - antes);
                t.variables += s(t1 - t0), t.retales += s(t2 - t1);
                // Freed after the patch loop, and the pointer cleared so that the next mesh does
                // not start with a dangling one.
                mem_free(s_tablaBarrasSueltas);
                s_tablaBarrasSueltas = NULL;
                t.nudos += lc_cierra_malla();
                char barras[64];
                // Mesh 7 gives BARRAS.007. The size is read once the patch loop has returned, and
                // file_size throws if the file does not exist.
                std::snprintf(barras, sizeof barras, "%s/BARRAS.%03u", temporal.c_str(), (unsigned)m);
                t.barras += std::filesystem::file_size(sistema(barras));
            }
        estado.ResumeTiming();
        // Closing is timed apart, so that writing left until the files are closed still counts in
        // the total.
        auto t3 = std::chrono::steady_clock::now();
        lc_cierra_ficheros_sst();
        lc_fclose(retal);
        lc_fclose(prv);
        auto t4 = std::chrono::steady_clock::now();
        estado.PauseTiming();
        t.cierre = s(t4 - t3);
        lc_termina_fichero_nudos(0);
        lc_pon_fin_rechazo(NULL);
        s_numSueltasMalla = nullptr;
        s_nudosAnyadidosMalla = nullptr;
        s_DatosLosa = nullptr;
        estado.ResumeTiming();
    }
    delete p;
    estado.counters["retales"] = t.retalesHechos;
    estado.counters["elementos"] = t.elementos;
    estado.SetComplexityN(plantas);
    s_figuras[plantas] = t;
}
// A single iteration: t starts afresh in each one, so with more of them only the last would reach
// s_figuras.
BENCHMARK(BM_Retales)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    // The benchmarks run inside this call, so s_figuras is filled only after it; a size that was
    // not run prints no line.
    const int r = crec_main(argc, argv, "the patches against the storeys");
    for (const auto &[n, t] : s_figuras)
        std::printf("%2d storeys, %u slab nodes: %u patches, %u elements appended; variable alignments %.2f s, the patch loop %.2f s"
                    " (BARRAS files %.1f MB), the SST files closed %.2f s: %.2f s (aim < 10 s at 20)\n",
                    n, t.nudos, t.retalesHechos, t.elementos, t.variables, t.retales, (double)t.barras / 1e6, t.cierre,
                    t.variables + t.retales + t.cierre);
    return r;
}
