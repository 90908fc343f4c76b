// losas_lectura_bench.cpp - the slab library's readers of the job's slab
// files on the slab steps' benchmark building (banco_mallas.h): 20 storeys,
// a 60 m x 60 m solid mesh a storey on a 0.25 m grid with 121 columns and
// two holes, its LS.ali, LS.idx and LS.nod written by the slab model's
// writers.  Three passes:
//   - the job slab header whole and every mesh's alignments;
//   - every node's LS.env and LS.cua record (1.15 million nodes at 20);
//   - every mesh's data and every law of LS.ley, the file written by the
//     reinforcement step's writers with one law an alignment, a point at
//     every element of the alignment.
// Then 5 and 10 storeys, so that the growth with the storeys shows.
// Aims (optimised build, one core): header and alignments under 0.5 s, the
// node records under 1 s, the laws under 1 s, each linear in storeys.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "banco_mallas.h"
#include "crecimiento.h"
#include "leyfich.h"
#include "losaley.h"

namespace {

// Each mesh's alignments, read through LS.idx; answers the elements read.
uint64_t lee_alineaciones(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, uint16_t malla,
                          std::vector<uint16_t> *elementos = nullptr)
{
    // LS.idx holds a 4-byte position a mesh after its first four bytes, so mesh 2 is read at
    // offset 12.
    uint8_t b[4];
    if (!lc_lee_en(idx, 4u + 4u * malla, b, 4)) std::abort();
    // Low byte first: 10 27 00 00 in hex gives 10,000. Each byte is widened to unsigned before the
    // shift, since a shift by 24 in a plain int could reach the sign bit.
    uint32_t pos = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    uint8_t cab[2 + LC_TAM_GEOMETRIA + 4];
    if (!lc_lee_en(ali, pos, cab, sizeof cab)) std::abort();
    // The two counts are the last four bytes of cab when LC_TAM_GEOMETRIA is 200; the literal
    // offsets 202 to 205 depend on that size.
    const uint16_t nH = (uint16_t)(cab[202] | cab[203] << 8), nV = (uint16_t)(cab[204] | cab[205] << 8);
    pos += sizeof cab;
    uint64_t n = 0;
    for (uint32_t a = 0; a < (uint32_t)nH + nV; a++) {
        lc_alineacion_t al{};
        // Each read takes pos and leaves in it the position of the next record, so the alignments
        // can only be walked in order.
        if (!lc_lee_alineacion(ali, pos, &al, &pos)) std::abort();
        n += al.numElems;
        if (elementos != nullptr) elementos->push_back(al.numElems);
        lc_libera_alineacion(&al);
    }
    return n;
}

// LS.ley of the building through the reinforcement step's writers: a block
// a mesh with one law an alignment, one piece of a point at each element.
void graba_leyes(const bm_edificio_t &e)
{
    lc_fichero_ls_t *ali = bm_abre(e, "ali"), *idx = bm_abre(e, "idx");
    char *ruta = lc_nombre_fichero_ls(e.obra.c_str(), "ley");
    FILE *f = lc_fopen(ruta, "w+b", "losas_lectura_bench", __LINE__);
    cad_libera(ruta);
    // Positions are known only once the blocks are written, so the index goes out first filled
    // with LC_SIN_POSICION, to hold its place at the start of the file, and is written again at
    // the end with the real values.
    std::vector<uint32_t> posMallas(e.mallas, LC_SIN_POSICION);
    if (!ley_graba_indice(f, posMallas.data(), e.mallas)) std::abort();
    for (uint16_t m = 0; m < e.mallas; m++) {
        std::vector<uint16_t> elems;
        lee_alineaciones(ali, idx, m, &elems);
        // Only the sizes come back from lee_alineaciones, so the split is taken as half and half,
        // with an odd one going to the verticals: 5 gives 2 and 3. BM_Leyes uses the sum alone.
        const uint16_t nH = (uint16_t)(elems.size() / 2);
        lc_datos_malla_t d{};
        d.numAlinsHorz = nH, d.numAlinsVert = (uint16_t)(elems.size() - nH);
        d.cos_alfa = 1, d.sen_alfa = 0, d.cos_beta = 0, d.sen_beta = 1;
        d.Reti_o_Losa = 'L';
        d.numdelosas = d.numdelosas_de_calculo = 1;
        vs_datos_losa_t losa{};
        losa.canto = 0.25, losa.es_de_la_malla = 1, losa.tipo = 'L';
        // Each block is appended. Rewriting the previous mesh's table can leave the file position
        // back in the middle, so the seek must come before ftell.
        if (fseek(f, 0, SEEK_END) != 0) std::abort();
        posMallas[m] = (uint32_t)ftell(f);
        if (!malla_graba_cabecera(&d, &losa, f)) std::abort();
        const uint32_t posTabla = (uint32_t)ftell(f);
        // The table of laws works like the index: its place is reserved after the mesh header,
        // then it is rewritten at posTabla with the same number of entries once the laws are in.
        std::vector<uint32_t> posLeyes(elems.size(), LC_SIN_POSICION);
        if (!ley_graba_tabla_leyes(f, posTabla, posLeyes.data(), (uint32_t)elems.size())) std::abort();
        for (size_t a = 0; a < elems.size(); a++) {
            std::vector<lc_punto_ley_t> puntos(elems[a]);
            for (uint16_t k = 0; k < elems[a]; k++) {
                lc_punto_ley_t &p = puntos[k];
                memset(&p, 0, sizeof p);
                // 25 an element, the 0.25 m grid in centimetres: element 4 lies at 100.
                p.abscisa = 25 * k;
                p.CortarBarrasPos = p.CortarBarrasNeg = -2;
                // The remainders repeat every 13 and 11 points, so the values stay within 0.50 to
                // 0.62 and 0.40 to 0.50; at k = 13 they are 0.50 and 0.42.
                p.cuanNeg = 0.5f + 0.01f * (float)(k % 13), p.cuanPos = 0.4f + 0.01f * (float)(k % 11);
                p.losa = 0;
                for (int i = 0; i < 3; i++) p.losaIzq[i] = p.losaDer[i] = LC_SIN_LOSA;
                // Three elements give I, C, F. An alignment of a single element gets I, as the
                // first test wins.
                p.IniContFin = k == 0 ? 'I' : k + 1 == elems[a] ? 'F' : 'C';
            }
            // trozo points into puntos and ley points to trozo, so both must live until ley_graba
            // returns. An empty alignment writes no law and its entry keeps LC_SIN_POSICION.
            lc_trozo_t trozo{0, 0, 25, 25, (uint16_t)a, elems[a], puntos.data()};
            lc_ley_t ley{1, &trozo};
            if (elems[a] > 0 && ley_graba((uint16_t)a, &ley, f, posLeyes.data(), 0, 0) != LF_BIEN) std::abort();
        }
        if (!ley_graba_tabla_leyes(f, posTabla, posLeyes.data(), (uint32_t)elems.size())) std::abort();
    }
    if (!ley_graba_indice(f, posMallas.data(), e.mallas)) std::abort();
    lc_fclose(f);
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);
}

// Makes the files of a size on first request and keeps the result for the other passes. The
// benchmarks call this before their loops, so the construction is not timed.
const bm_edificio_t &edificio(int plantas)
{
    static std::map<int, bm_edificio_t> hechos;
    auto h = hechos.find(plantas);
    if (h != hechos.end()) return h->second;
    const std::string obra = "/BANCO/P" + std::to_string(plantas) + "/OBRA.Q8E";
    bm_edificio_t e = bm_construye(obra.c_str(), plantas);
    graba_leyes(e);
    // Returns the copy in the map, not the local e; references to map elements stay valid when
    // other sizes are added.
    return hechos[plantas] = e;
}

double segundos(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each pass stores its mean under a name that main looks up again, so the keys here and in aims
// must be the same words.
std::map<std::string, std::map<int, double>> s_tiempos;   // pass, storeys: seconds

void BM_CabeceraYAlineaciones(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    const bm_edificio_t &e = edificio(plantas);
    double t = 0;
    uint64_t elementos = 0;
    for (auto _ : estado) {
        const auto t0 = std::chrono::steady_clock::now();
        lc_fichero_ls_t *ali = bm_abre(e, "ali"), *idx = bm_abre(e, "idx");
        lc_datos_losas_t d{};
        lc_datos_losa_rect_t *rect = NULL;
        if (!lc_lee_cabecera_losas(ali, idx, &rect, &d, 1)) std::abort();
        elementos = 0;
        for (uint16_t m = 0; m < d.numMallas; m++) elementos += lee_alineaciones(ali, idx, m);
        mem_free(rect);
        lc_libera_cabecera_losas(&d);
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(idx);
        t += segundos(t0);
    }
    s_tiempos["cabecera"][plantas] = t / (double)estado.iterations();
    estado.counters["elementos"] = (double)elementos;
    estado.SetComplexityN(plantas);
}

void BM_RegistrosDeNudos(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    const bm_edificio_t &e = edificio(plantas);
    double t = 0, suma = 0;
    for (auto _ : estado) {
        const auto t0 = std::chrono::steady_clock::now();
        lc_fichero_ls_t *ali = bm_abre(e, "ali"), *idx = bm_abre(e, "idx");
        lc_fichero_ls_t *env = bm_abre(e, "env"), *cua = bm_abre(e, "cua");
        lc_datos_losas_t d{};
        if (!lc_lee_datos_losas(ali, idx, &d)) std::abort();
        suma = 0;
        for (uint16_t g = 0; g < d.numDeGrupos; g++)
            for (uint16_t m = d.numMallasGrupo[g]; m < d.numMallasGrupo[g + 1]; m++) {
                // primerRegistroMalla is cumulative and is read one entry past the mesh: starts of
                // 0, 100 and 250 give mesh 1 its 150 nodes.
                const uint32_t n = d.primerRegistroMalla[m + 1] - d.primerRegistroMalla[m];
                // The readers take the mesh's place within its group: with group starts 0, 3 and
                // 5, mesh 4 is number 1 of group 1.
                const uint16_t k = (uint16_t)(m - d.numMallasGrupo[g]);
                for (uint32_t nudo = 0; nudo < n; nudo++) {
                    double v[6], q[4];
                    if (!lc_lee_envolventes_nudo(env, &d, g, k, 0, nudo, v) || !lc_lee_cuantias_nudo(cua, &d, g, k, 0, nudo, q))
                        std::abort();
                    suma += v[0] + q[0];
                }
            }
        lc_libera_datos_losas(&d);
        for (lc_fichero_ls_t *f : {ali, idx, env, cua}) lc_cierra_fichero_ls(f);
        t += segundos(t0);
    }
    // Keeps the sum, and with it the values read, from being discarded as unused by the optimiser.
    benchmark::DoNotOptimize(suma);
    s_tiempos["nudos"][plantas] = t / (double)estado.iterations();
    estado.counters["registros"] = (double)e.registros;
    estado.SetComplexityN(plantas);
}

void BM_Leyes(benchmark::State &estado)
{
    const int plantas = (int)estado.range(0);
    const bm_edificio_t &e = edificio(plantas);
    double t = 0;
    uint64_t puntos = 0;
    for (auto _ : estado) {
        const auto t0 = std::chrono::steady_clock::now();
        lc_fichero_ls_t *ley = bm_abre(e, "ley");
        puntos = 0;
        for (uint16_t m = 0; m < e.mallas; m++) {
            uint8_t b[4];
            // Unlike LS.idx, this index starts at byte 0, so mesh 2 is at offset 8. From there the
            // chain is the mesh's block, its table of positions at posLeyes, and each law.
            if (!lc_lee_en(ley, 4u * m, b, 4)) std::abort();
            const uint32_t pos = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
            lc_datos_malla_t d{};
            if (!lc_lee_datos_malla(&d, ley, pos)) std::abort();
            const uint32_t numAlins = (uint32_t)d.numAlinsHorz + d.numAlinsVert;
            for (uint32_t a = 0; a < numAlins; a++) {
                if (!lc_lee_en(ley, d.posLeyes + 4 * a, b, 4)) std::abort();
                const uint32_t p = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
                lc_ley_t l{};
                if (!lc_lee_ley(&l, ley, p)) std::abort();
                for (uint16_t k = 0; k < l.numtrozos; k++) puntos += l.trozo[k].numpuntos;
                lc_libera_ley(&l);
            }
            lc_libera_datos_malla(&d);
        }
        lc_cierra_fichero_ls(ley);
        t += segundos(t0);
    }
    s_tiempos["leyes"][plantas] = t / (double)estado.iterations();
    estado.counters["puntos"] = (double)puntos;
    estado.SetComplexityN(plantas);
}

BENCHMARK(BM_CabeceraYAlineaciones)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegistrosDeNudos)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Leyes)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv)
{
    // Runs the benchmarks, which fill s_tiempos, so it has to come before the summary. A pass that
    // did not run at 20 storeys has no entry and is skipped, and a missed aim does not alter the
    // exit code.
    const int r = crec_main(argc, argv, "time against the storeys");
    const struct {
        const char *pasada, *que;
        double objetivo;
    } aims[] = {{"cabecera", "header and every alignment", 0.5},
                {"nudos", "every node's LS.env and LS.cua record", 1.0},
                {"leyes", "every mesh's data and law of LS.ley", 1.0}};
    for (const auto &a : aims)
        if (s_tiempos[a.pasada].count(20))
            std::printf("20 storeys, %s: %.3f s (aim < %.1f s)\n", a.que, s_tiempos[a.pasada][20], a.objetivo);
    return r;
}
