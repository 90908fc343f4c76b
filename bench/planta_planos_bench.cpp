// The floor of a large job written as a floor-plan sheet with the default
// plan type at 1:50, into a plot file and into a DXF file: 500 columns on a
// 6 m grid with their outlines from their sections, 2,000 beams between
// them (main beams along both axes and secondaries across the cells, each
// outlined from its axis) and 1,000 one-way panels of ten joists each; then
// the same at half and a quarter of the size.  Five runs of each, the best
// printed beside the mean, with the aims of an optimised build (plot file
// under 150 ms, DXF under 400 ms at full size) and the growth exponent
// between sizes (1 is linear).
#include <cmath>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_planta_planos.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "planta.h"
#include "plotvars.h"
#include "prueba_planos.h"

namespace {

banco_tiempos_t mide(planta_uni_t *pl, plano_t *p, const char *fpl, const char *dxf, int veces)
{
    return banco_mide(veces, [=] { sp_escribe_planta(pl, &vdefObra, p, 50, fpl, dxf); });
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    vdir_crea_directorio_si_no_existe("/PLANOS");
    const int VECES = 5;
    plano_t p = prueba_plano_planta();
    double anterior_fpl = 0, anterior_dxf = 0, anterior_n = 0;
    int fallos = 0;
    for (double f : {0.25, 0.5, 1.0}) {
        planta_uni_t *pl = banco_planta_planos(&vdefObra, f);
        const double n = l_longitud(pl->pilares) + l_longitud(pl->vigas) + 11.0 * l_longitud(pl->panyos);
        const banco_tiempos_t fpl = mide(pl, &p, "/PLANOS/BANCO.FPL", NULL, VECES);
        const banco_tiempos_t dxf = mide(pl, &p, NULL, "/PLANOS/BANCO.DXF", VECES);
        const prueba_fpl_t leido = prueba_lee_fpl("/PLANOS/BANCO.FPL");
        if (!leido.completo || leido.lineas.empty()) fallos++;
        printf("floor x%.2f: %d columns, %d beams, %d panels; %zu lines written\n", f, l_longitud(pl->pilares),
               l_longitud(pl->vigas), l_longitud(pl->panyos), leido.lineas.size());
        printf("  plot file  best %8.2f ms  mean %8.2f ms%s\n", fpl.mejor, fpl.suma / VECES,
               f == 1.0 ? "   (aim < 150 ms)" : "");
        printf("  DXF        best %8.2f ms  mean %8.2f ms%s\n", dxf.mejor, dxf.suma / VECES,
               f == 1.0 ? "   (aim < 400 ms)" : "");
        if (anterior_n > 0)
            printf("  growth exponent from the smaller floor: plot file %.2f, DXF %.2f\n",
                   std::log(fpl.mejor / anterior_fpl) / std::log(n / anterior_n),
                   std::log(dxf.mejor / anterior_dxf) / std::log(n / anterior_n));
        anterior_fpl = fpl.mejor, anterior_dxf = dxf.mejor, anterior_n = n;
        pl_borra(pl);
    }
    return fallos == 0 ? 0 : 1;
}
