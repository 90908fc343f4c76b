// The floor of a large job written as a floor-plan sheet with the default
// plan type at 1:50, into a plot file and into a DXF file: 500 columns on a
// 6 m grid with their outlines from their sections, 1,867 beams between
// them (main beams along both axes and two secondaries across each cell,
// each outlined from its axis) and 1,368 one-way panels of ten joists each, the
// shared floor of banco_planta_planos.h; then
// the same at half and a quarter of the size.  Five runs of each, the best
// printed beside the mean, with the aims of an optimised build (plot file
// under 150 ms, DXF under 400 ms at full size) and the growth exponent
// between sizes (1 is linear).
//
// Memory: the same sheet is drawn once more per size on a channel whose
// device draws nothing and reads the heap in use (mallinfo2) each time a
// layer is made current, which is when a collected family starts to be
// drawn, and every 64 entities.  The figure printed is the peak above the
// heap held before the sheet, beside the heap the floor itself holds, the
// largest list drawn (entities between two layer changes) and all the
// sheet's entities: the aim is met when the peak follows the largest list
// and does not grow with the floor.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_planta_planos.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "dxfarray.h"
#include "planfpx.h"
#include "planta.h"
#include "planuni.h"
#include "plotvars.h"
#include "prueba_planos.h"
#include "vplgen.h"

namespace {

banco_tiempos_t mide(planta_uni_t *pl, defplano_planta_t *p, const char *fpl, const char *dxf, int veces)
{
    return banco_mide(veces, [=] { sp_escribe_planta(pl, &vdefObra, p, 50, fpl, dxf); });
}

// Heap in use at its peak while the sheet is drawn, and the entity counts.
struct memoria_t {
    size_t base = 0, pico = 0;
    long familia = 0, mayor = 0, total = 0;
    void muestra()
    {
        pico = std::max(pico, static_cast<size_t>(mallinfo2().uordblks));
    }
    void entidad()
    {
        total++;
        if (++familia > mayor) mayor = familia;
        if (total % 64 == 0) muestra();
    }
    void capa()
    {
        muestra();
        familia = 0;
    }
};

memoria_t *de(void *d) { return static_cast<memoria_t *>(d); }

memoria_t mide_memoria(planta_uni_t *pl, defplano_planta_t *p)
{
    memoria_t m;
    vplgen_funciones_t f = {};
    f.pluma = [](void *d, BYTE) { de(d)->capa(); };
    f.color = [](void *, BYTE) {};
    f.tipo_linea = [](void *, BYTE) {};
    f.linea = [](void *d, double, double, double, double) { de(d)->entidad(); };
    f.circulo = [](void *d, double, double, double, BOOL) { de(d)->entidad(); };
    f.arco = [](void *d, double, double, double, double, double, double) { de(d)->entidad(); };
    f.poligono = [](void *d, array_t *, BOOL) { de(d)->entidad(); };
    f.texto = [](void *d, const char *, double, double, BYTE, double, double, double, double, double, BYTE) {
        de(d)->entidad();
    };
    f.elipse = [](void *d, double, double, double, double, double, double, double, int) { de(d)->entidad(); };
    BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_HDC, &m, NULL, &f, [](void **d) { *d = NULL; });
    // the sheet defines every layer itself, layer 0 included
    dxfarray_vacia(s->generico->datosCapa->ArrayCapasDxf);
    fpx_usa_salida(s, colores, reinterpret_cast<int8_t *>(plumas));
    m.base = m.pico = mallinfo2().uordblks;
    sp_dibuja_hoja(s, pl, &vdefObra, p, 50, 0, 0, plumas, colores);
    m.muestra();
    fpx_cierra_plano(s);
    vplan_cierra_salida(s);
    return m;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    vdir_crea_directorio_si_no_existe("/PLANOS");
    const int VECES = 5;
    defplano_planta_t p = prueba_plano_planta();
    double anterior_fpl = 0, anterior_dxf = 0, anterior_n = 0;
    int fallos = 0;
    for (double f : {0.25, 0.5, 1.0}) {
        const size_t antes = mallinfo2().uordblks;
        planta_uni_t *pl = banco_planta_planos(&vdefObra, f);
        const size_t planta = mallinfo2().uordblks - antes;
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
        const memoria_t m = mide_memoria(pl, &p);
        const double pico = double(m.pico - m.base);
        printf("  memory     peak %8.1f KB of drawing lists (floor %.0f KB); largest list %ld of %ld entities%s\n",
               pico / 1024, double(planta) / 1024, m.mayor, m.total,
               f == 1.0 ? "   (aim: grows with the largest family, not the floor)" : "");
        if (anterior_n > 0)
            printf("  growth exponent from the smaller floor: plot file %.2f, DXF %.2f\n",
                   std::log(fpl.mejor / anterior_fpl) / std::log(n / anterior_n),
                   std::log(dxf.mejor / anterior_dxf) / std::log(n / anterior_n));
        anterior_fpl = fpl.mejor, anterior_dxf = dxf.mejor, anterior_n = n;
        pl_borra(pl);
    }
    return fallos == 0 ? 0 : 1;
}
