// Beam editing at size, on the job of the beam entry benchmark (400 columns
// on a 6 m grid, 2,000 beams, the floor program's undo provider): 200 main
// beams offset by 0.05 m towards a click beside their middle (their column
// ends sliding on the columns, the secondary beams resting on them
// following), each undone at once; then the middle piece of 200 main beams
// deleted, as the delete row does it, each undone at once.  Aim: each edit
// and each undo well under 100 ms.  The rebuild after reading a floor with
// moved and new columns is rehacer_vigas_bench's.
#include <cstdio>
#include <vector>

#include "banco_obra_vigas.h"
#include "bv.h"
#include "mv2des.h"
#include "trozovig.h"
#include "viga.h"
#include "vigageo.h"

namespace {

using namespace banco_obra_vigas;

// The middles of 200 main beams along x, spread over the floor.
std::vector<punto_t> medios(size_t cuantos)
{
    std::vector<punto_t> r;
    for (int j = 1; j + 1 < LADO && r.size() < cuantos; j++)
        for (int i = 0; i + 1 < LADO && r.size() < cuantos; i++) r.push_back({(i + 0.5) * PASO, j * PASO});
    return r;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    if (!abre(unidad)) return 1;
    const size_t EDICIONES = 200;
    const int vigasAntes = l_longitud(ope_GrupoActual->vigas);
    int mal = 0, movidas = 0, borradas = 0;

    tiempos_t mover, deshacerMover, borrar, deshacerBorrar;
    for (const punto_t &m : medios(EDICIONES)) {
        const punto_t clic{m.x, m.y + 0.5};
        const punto_t *antes = vi_punto_origen(vi_viga_mas_cercana(&m, pl_vigas(ope_GrupoActual), 3));
        const double yAntes = antes->y;
        auto a = reloj::now();
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL movida = mv_pulsa_desplazar(&clic, &pl);
        mover.t.push_back(ms(a, reloj::now()));
        if (!movida) continue;
        movidas++;
        a = reloj::now();
        unre_deshacer();
        deshacerMover.t.push_back(ms(a, reloj::now()));
        const viga_t *vi = vi_viga_mas_cercana(&m, pl_vigas(ope_GrupoActual), 3);
        if (vi == NULL || vi_punto_origen(vi)->y != yAntes) mal++;
    }
    for (const punto_t &m : medios(EDICIONES)) {
        viga_t *vi = vi_viga_mas_cercana(&m, pl_vigas(ope_GrupoActual), 3);
        uint8_t k = 0;
        trozo_viga_t *trv = trv_mas_cercano_array(&m, vi_trozos_viga(vi), vi_num_trozos_viga(vi), &k);
        const int vigas = l_longitud(ope_GrupoActual->vigas);
        auto a = reloj::now();
        unre_antes_de_accion(ope_GrupoActual, UNRECE_PLANTA, "#5#");
        bv_borra_trozo(ope_GrupoActual, trv, NULL, FALSO);
        unre_despues_de_accion(ope_GrupoActual, UNRECE_PLANTA, "#5#");
        borrar.t.push_back(ms(a, reloj::now()));
        if (l_longitud(ope_GrupoActual->vigas) == vigas + 1) borradas++;   // the beam in two
        a = reloj::now();
        unre_deshacer();
        deshacerBorrar.t.push_back(ms(a, reloj::now()));
        if (l_longitud(ope_GrupoActual->vigas) != vigas) mal++;
    }

    printf("floor: %d columns, %d beams; %d main beams offset, %d middle pieces deleted (of %d each)\n",
           l_longitud(ope_GrupoActual->pilares), vigasAntes, movidas, borradas, (int)EDICIONES);
    mover.imprime("offset of one beam");
    deshacerMover.imprime("its undo");
    borrar.imprime("delete of one piece");
    deshacerBorrar.imprime("its undo");
    printf("  beams after every undo: %d (%d before); %d undos that did not give the floor back\n",
           l_longitud(ope_GrupoActual->vigas), vigasAntes, mal);
    const bool bien = mal == 0 && movidas == (int)EDICIONES && borradas == (int)EDICIONES &&
                      l_longitud(ope_GrupoActual->vigas) == vigasAntes;
    cierra();
    printf("  %s\n", bien ? "every edit made and undone" : "AN EDIT WAS REFUSED OR NOT UNDONE");
    return bien ? 0 : 1;
}
