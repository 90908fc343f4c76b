// The deep copy of a floor group at the size of a large job's floor: 400
// columns, 1,000 beams (400 of three pieces, 600 of two) between columns
// and shared beam supports, 600 slab panels (the stand-ins of the tests)
// beside every piece and 2,000 point loads.  Times one copy (aim: under
// 50 ms), the comparison of the floor with its copy and the freeing of the
// copy, and checks that the copy holds what its source holds.
#include <chrono>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_unidad.h"
#include "copiapl.h"
#include "velkconf.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int NUM_PILARES = 400, NUM_VIGAS = 1000, NUM_VIGAS_DE_3 = 400, NUM_PANYOS = 600, NUM_CARGAS = 2000;

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);

    std::vector<bigpilar_t *> pilares;
    banco_planta_t t{NUM_PILARES, NUM_VIGAS, NUM_VIGAS_DE_3, NUM_PANYOS, NUM_CARGAS};
    planta_uni_t *pl = banco_construye_planta(t, &vdefObra, pilares);

    auto a = reloj::now();
    planta_uni_t *copia = pl_copia(pl);
    auto b = reloj::now();
    pl_compara(pl, copia);
    auto c = reloj::now();
    lista_t *trozos = vi_trozos_de_vigas(copia->vigas);
    const int32_t n_trozos = l_longitud(trozos);
    bool bien = n_trozos == 3 * NUM_VIGAS_DE_3 + 2 * (NUM_VIGAS - NUM_VIGAS_DE_3) &&
                l_longitud(copia->vigas) == NUM_VIGAS && l_longitud(copia->panyos) == NUM_PANYOS &&
                l_longitud(copia->cargasp) == NUM_CARGAS && copia->pilares == pl->pilares;
    for (nodo_lista_t *n = l_primero(trozos); bien && n != NULL; n = l_siguiente(n, trozos)) {
        const trozo_viga_t *tr = (const trozo_viga_t *)l_dato(n);
        bien = tr->panyo1 != NULL && tr->panyo2 != NULL && pa_planta(tr->panyo1) == copia && tr->apOrg != NULL &&
               tr->apExt != NULL;
    }
    l_destruir(trozos);
    auto d = reloj::now();
    pl_libera(copia);
    auto e = reloj::now();
    pl_borra(pl);

    printf("floor: %d columns, %d beams, %d pieces, %d panels, %d loads\n", NUM_PILARES, NUM_VIGAS, n_trozos,
           NUM_PANYOS, NUM_CARGAS);
    printf("  pl_copia                   %8.2f ms  (aim 50 ms)\n", ms(a, b));
    printf("  pl_compara                 %8.2f ms\n", ms(b, c));
    printf("  pl_libera of the copy      %8.2f ms\n", ms(d, e));
    printf("  copy %s\n", bien ? "as its source" : "WRONG");
    return bien ? 0 : 1;
}
