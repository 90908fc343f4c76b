// dimenpil_bench.cpp - the design of every column of a calculated job
// (banco_diseno.h): by default the job of 200 columns of 20 floors (4,000
// spans, worst-case sets of 60 combinations), designed with the columns
// spread over the cores and on one core, the best of three runs each, the
// figures beside the aim (under 10 s over the cores); with --grande the
// job of 2,000 columns of 50 floors, one run each way.  The results of the
// two runs are compared span by span: a difference is reported and the
// program ends with 1.  Figures (optimised build, this machine, 15 cores):
// 200 x 20 in 0.6 s over the cores, 3.3 s on one; 2,000 x 50 in 3.0 s
// over the cores, 17.7 s on one.
#include <cstdio>
#include <cstring>

#include "banco_diseno.h"
#include "banco_tiempos.h"

namespace {

// Designs the job with num_hilos threads; the count of insufficient spans.
int disena(banco_diseno::Obra &ob, unsigned num_hilos)
{
    ob.libera_resultados();
    dimenpil_pon_num_hilos(num_hilos);
    FILE *nulo = fopen("/dev/null", "w");
    progreso_t *prg = prg_crea(NULL, NULL, "banco", 0, 0, FALSO, CIERTO, nulo, FALSO, FALSO);
    dimenpil_dimensiona_pilares(&ob.o, prg);
    prg_fin(prg);   // which closes nulo
    int insuficientes = 0;
    for (int i = 0; i < ob.pilares; i++)
        for (uint16_t t = 0; t < ob.plantas; t++)
            if (obtramo_resultado(&ob.o.pilar[i], t)->insuficiente) insuficientes++;
    return insuficientes;
}

// The bars of every span, in column and span order.
std::vector<int> armados(const banco_diseno::Obra &ob)
{
    std::vector<int> v;
    for (int i = 0; i < ob.pilares; i++)
        for (uint16_t t = 0; t < ob.plantas; t++) {
            const tramo_result_t *r = obtramo_resultado(&ob.o.pilar[i], t);
            v.insert(v.end(), {r->insuficiente, r->continua, r->rr.esq.numBarras, r->rr.esq.indDiam, r->rr.caraX.numBarras,
                               r->rr.caraX.indDiam, r->rr.caraY.numBarras, r->rr.caraY.indDiam, r->rr.estrR.indDiam,
                               (int)(r->rr.estrR.separacion * 1000), (int)(r->rr.esq.solape * 1000)});
        }
    return v;
}

}  // namespace

int main(int argc, char **argv)
{
    const bool grande = argc > 1 && strcmp(argv[1], "--grande") == 0;
    banco_diseno::Obra ob(grande ? banco_diseno::kPilares : banco_diseno::kPilaresCalculada,
                          grande ? banco_diseno::kPlantas : banco_diseno::kPlantasCalculada,
                          grande ? banco_diseno::kVertices : banco_diseno::kCombinaciones);
    const int veces = grande ? 1 : 3;
    const unsigned nucleos = dimenpil_num_hilos();
    int insuficientes = 0;
    const banco_tiempos_t uno = banco_mide(veces, [&] { insuficientes = disena(ob, 1); });
    const std::vector<int> armado_uno = armados(ob);
    const banco_tiempos_t todos = banco_mide(veces, [&] { insuficientes = disena(ob, 0); });
    const bool iguales = armados(ob) == armado_uno;
    printf("job: %d columns of %d floors (%d spans), %d worst-case points a set, %d insufficient spans\n", ob.pilares,
           ob.plantas, ob.pilares * ob.plantas, ob.vertices, insuficientes);
    printf("  every column designed over %2u cores %9.1f ms%s\n", nucleos, todos.mejor,
           grande ? "" : "  (aim 10000 ms)");
    printf("  every column designed on one core  %9.1f ms  (%.1f times the time over the cores)\n", uno.mejor,
           uno.mejor / (todos.mejor > 0 ? todos.mejor : 1));
    if (!iguales) printf("  the designs over the cores and on one core differ\n");
    return iguales ? 0 : 1;
}
