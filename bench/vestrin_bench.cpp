// vestrin_bench.cpp - the slab reinforcement step whole (lc_arma_losas, as
// the driver runs VESTRIN) on the slab steps' anchor building: 20 storeys
// of a 60 m x 60 m solid mesh on a 0.25 m grid over 121 columns, every slab
// to reinforce, unification on (vestrin_obra_banco.h): the node
// quantities, every law into LS.ley, the bars of both directions and faces
// into each storey's MA<nnn>.ALO, the groups of MA<nnn>.AG, the
// unification.  The storeys 5, 10 and 20 show whether the time grows with
// the storeys alone; the passes a stretch and the unification's visits an
// alignment are printed beside the time and must not grow with them.
// Aims (optimised build, one core): under 30 s for the 20 storeys, linear
// in the storeys; passes and visits bounded.
// Measured here (optimised, one core of a shared machine): 967, 981 and
// 1029 ms a storey at 5, 10 and 20 storeys (20.6 s for the 20 storeys,
// 19,200 stretches), 2.56 passes a stretch and 2.13 visits of the
// unification an alignment at every size.
#include <cstdio>

#include "banco_tiempos.h"
#include "lbtramo.h"
#include "unifica.h"
#include "vestrin_obra_banco.h"

int main()
{
    if (!vestrin_banco::abre_unidad("vestrin")) return 1;   // the drive the building is written on
    bool bien = true;
    double ms20 = 0.0;
    for (int plantas : {5, 10, 20}) {
        const std::string obra = "\\BANCO\\P" + std::to_string(plantas) + "\\OBRA";
        vestrin_banco::prepara(obra.c_str(), plantas);
        const unsigned long v0 = lc_visitas_unificacion();
        unsigned long t0, p0, t1, p1;
        lb_total_trozos(&t0, &p0);
        int r = VS_BIEN;
        const banco_tiempos_t t = banco_mide(1, [&] { r = vestrin_banco::corre(obra.c_str()); });
        lb_total_trozos(&t1, &p1);
        const double alins = 2.0 * 241 * plantas, tramos = (double)(t1 - t0);
        printf("vestrin: %2d plantas: mejor %.0f ms, %.1f ms por planta; %.2f pasadas por tramo (%lu tramos), "
               "%.2f visitas de la unificaci\xA2n por alineaci\xA2n\n",
               plantas, t.mejor, t.mejor / plantas, tramos > 0 ? (double)(p1 - p0) / tramos : 0.0, t1 - t0,
               (double)(lc_visitas_unificacion() - v0) / alins);
        if (r != VS_BIEN || tramos == 0) bien = false;
        if (plantas == 20) ms20 = t.mejor;
    }
    printf("vestrin: 20 plantas %.0f ms (objetivo < 30000 ms)\n", ms20);
    return bien ? 0 : 1;
}
