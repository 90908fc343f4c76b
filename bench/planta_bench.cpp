// The floor group record at size: 2,000 columns on a 5 m grid, 5,000 beams
// of 12,000 pieces (3,000 beams of two pieces, 2,000 of three) between
// columns and shared beam supports, 3,000 slab panels (the stand-ins of the
// tests) beside every piece and 10,000 point loads.  Times building and
// freeing the floor (under 100 ms is the aim) and the support walks:
// pl_apoyos, pl_apoyos_con_referencia and pl_trozos_en_pilar for every
// column (each call under 10 ms is the aim), and checks their counts.
#include <chrono>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_unidad.h"
#include "velkconf.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int NUM_PILARES = 2000, NUM_VIGAS = 5000, NUM_VIGAS_DE_3 = 2000, NUM_PANYOS = 3000, NUM_CARGAS = 10000;

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);

    std::vector<bigpilar_t *> pilares;
    auto a = reloj::now();
    banco_planta_t t{NUM_PILARES, NUM_VIGAS, NUM_VIGAS_DE_3, NUM_PANYOS, NUM_CARGAS};
    planta_uni_t *pl = banco_construye_planta(t, &vdefObra, pilares);
    auto b = reloj::now();

    array_t *apoyos = pl_apoyos(pl);
    auto c = reloj::now();
    array_t *con_ref = pl_apoyos_con_referencia(pl, FALSO);
    auto d = reloj::now();
    double peor = 0.0;
    long trozos_en_pilares = 0;
    for (bigpilar_t *bp : pilares) {
        auto t0 = reloj::now();
        lista_t *l = pl_trozos_en_pilar(bp, NULL, pl);
        auto t1 = reloj::now();
        peor = std::max(peor, ms(t0, t1));
        trozos_en_pilares += l_longitud(l);
        l_destruir(l);
    }
    auto e = reloj::now();
    const uint32_t n_apoyos = arr_GetNumElementos(apoyos), n_ref = arr_GetNumElementos(con_ref);
    arr_DestruirSiExiste(apoyos);
    auto f = reloj::now();
    pl_borra(pl);
    auto h = reloj::now();

    const bool bien = n_apoyos == 2 * NUM_VIGAS + 3500 && n_ref == 3500 && trozos_en_pilares == 2 * NUM_VIGAS;
    printf("floor: %d columns, %d beams, 12000 pieces, %d panels, %d loads\n", NUM_PILARES, NUM_VIGAS, NUM_PANYOS,
           NUM_CARGAS);
    printf("  build                      %8.2f ms\n", ms(a, b));
    printf("  pl_apoyos                  %8.2f ms  (%u supports)\n", ms(b, c), n_apoyos);
    printf("  pl_apoyos_con_referencia   %8.2f ms  (%u supports)\n", ms(c, d), n_ref);
    printf("  pl_trozos_en_pilar x %d  %8.2f ms  (worst call %.3f ms, %ld pieces)\n", NUM_PILARES, ms(d, e), peor,
           trozos_en_pilares);
    printf("  free (pl_borra)            %8.2f ms\n", ms(f, h));
    printf("  build and free             %8.2f ms  (aim 100 ms)\n", ms(a, b) + ms(f, h));
    printf("  counts %s\n", bien ? "as built" : "WRONG");
    return bien ? 0 : 1;
}
