// vestrin_leyes_bench.cpp - the slab reinforcement step's laws on the slab
// steps' anchor building: 20 storeys of a 60 m x 60 m solid mesh on a
// 0.25 m grid over 121 columns (vestrin_obra_banco.h), about 480
// alignments a storey.  The step runs as the driver runs it with a stretch
// layout that lays no bar, so that what is measured is the node
// quantities and every law, with its shares, minimums and cuts, written
// into LS.ley, with the mesh files.  The storeys 5, 10 and 20 show whether
// the time grows with the storeys alone; the source laws built are printed
// against the alignments: the window slides rather than rebuilds, so each
// source law is built once a direction.
// Aims (optimised build, one core): under 8 s for the 20 storeys, linear
// in the storeys; one source law built an alignment.
// Measured here (optimised, one core of a shared machine): 241, 213 and
// 197 ms a storey at 5, 10 and 20 storeys, 3.9 s for the 20 storeys
// (5.0 s in a second run on a busier machine), under the aim; 1.01 source
// laws an alignment at every size.  The source laws read each mesh's
// LS.cua and LS.env records in one read (the slab library's block
// reader); read one record at a time, as before, the same run took 9.3 s
// (467 ms a storey).
#include <cstdio>

#include "banco_tiempos.h"
#include "lbmalla.h"
#include "vestrin_obra_banco.h"

static int sin_barras(void *, char, char, uint16_t, int, lc_trozo_t *, const lc_maximos_trozo_t *, const lb_malla_t *,
                      std::vector<barra_losa_t> *Barras)
{
    Barras->clear();
    return VS_BIEN;
}

int main()
{
    if (!vestrin_banco::abre_unidad("vestrin_leyes")) return 1;   // the drive the building is written on
    lb_pon_arma_trozo(sin_barras, NULL);
    bool bien = true;
    double ms20 = 0.0;
    for (int plantas : {5, 10, 20}) {
        const std::string obra = "\\BANCO\\P" + std::to_string(plantas) + "\\OBRA";
        vestrin_banco::prepara(obra.c_str(), plantas);
        const unsigned long l0 = leyes_construidas_total();
        int r = VS_BIEN;
        const banco_tiempos_t t = banco_mide(1, [&] { r = vestrin_banco::corre(obra.c_str()); });
        const double alins = 2.0 * 241 * plantas, leyes = (double)(leyes_construidas_total() - l0);
        printf("vestrin_leyes: %2d plantas: mejor %.0f ms, %.1f ms por planta; %.0f leyes de origen para %.0f "
               "alineaciones (%.2f por alineaci\xA2n)\n",
               plantas, t.mejor, t.mejor / plantas, leyes, alins, leyes / alins);
        if (r != VS_BIEN || leyes == 0) bien = false;
        if (plantas == 20) ms20 = t.mejor;
    }
    printf("vestrin_leyes: 20 plantas %.0f ms (objetivo < 8000 ms)\n", ms20);
    return bien ? 0 : 1;
}
