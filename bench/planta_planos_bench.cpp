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

#include "apoyo.h"
#include "banco_planta.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "obrapil.h"
#include "panyo.h"
#include "planta.h"
#include "plotvars.h"
#include "prueba_obra.h"
#include "prueba_planos.h"
#include "trozovig.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"
#include "vikpilar.h"

namespace {

const double PASO = 6.0;

void viga_entre(planta_uni_t *pl, double ancho, const punto_t &a, const punto_t &b)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(ap_crea(APO_VIGA, p_crea(a.x, a.y), NULL), ap_crea(APO_VIGA, p_crea(b.x, b.y), NULL), NULL, 0,
                    NULL, 0, vi);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
}

// A floor with about f times the full counts.
planta_uni_t *construye(obra_t *obra, double f)
{
    const int ancho = (int)std::lround(25 * std::sqrt(f)), alto = (int)std::lround(20 * std::sqrt(f));
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    const int primera = obra->numPilares;
    for (int j = 0; j < alto; j++)
        for (int i = 0; i < ancho; i++) {
            const uint16_t punto = prueba_anyade_punto(obra->puntos, i * PASO, j * PASO);
            pilar_t c;
            obra_pilar_defecto(obra, &c);
            obra_inserta_pilar(obra, &c, punto);
            obra_libera_pilar(&c, NULL);
        }
    for (int k = 0; k < ancho * alto; k++) {
        bigpilar_t *bp = bp_crea(NULL, (uint16_t)(primera + k + 1), 1);
        double dx = 0.0, dy = 0.0;
        bp_dimensiones(bp, &dx, &dy);
        bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
        l_insertar_cola(bp, pl->pilares);
    }
    const int vigas = (int)std::lround(2000 * f), panyos = (int)std::lround(1000 * f);
    int nv = 0;
    for (int j = 0; j < alto && nv < vigas; j++)
        for (int i = 0; i + 1 < ancho && nv < vigas; i++, nv++)
            viga_entre(pl, 0.30, {i * PASO, j * PASO}, {(i + 1) * PASO, j * PASO});
    for (int i = 0; i < ancho && nv < vigas; i++)
        for (int j = 0; j + 1 < alto && nv < vigas; j++, nv++)
            viga_entre(pl, 0.30, {i * PASO, j * PASO}, {i * PASO, (j + 1) * PASO});
    for (int k = 1; nv < vigas; k++)   // secondaries across the cells, at eighths
        for (int j = 0; j + 1 < alto && nv < vigas; j++)
            for (int i = 0; i + 1 < ancho && nv < vigas; i++, nv++) {
                const double x = (i + k / 8.0) * PASO;
                viga_entre(pl, 0.20, {x, j * PASO}, {x, (j + 1) * PASO});
            }
    prueba_contornos_vigas(pl);
    for (int k = 0; k < panyos; k++) {
        const int c = k % ((ancho - 1) * (alto - 1));
        const double x0 = (c % (ancho - 1)) * PASO, y0 = (c / (ancho - 1)) * PASO + (k / ((ancho - 1) * (alto - 1))) * 0.1;
        panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(x0, y0), 0.0, NULL, NULL, 0, 0, pl);
        if (pa->viguetas == NULL) pa->viguetas = l_crear();
        for (int v = 1; v <= 10; v++)
            l_insertar_cola(vt_crea(p_crea(x0 + v * 0.5, y0 + 0.2), p_crea(x0 + v * 0.5, y0 + PASO - 0.2), 'N'),
                            pa->viguetas);
        l_insertar_cola(pa, pl->panyos);
    }
    return pl;
}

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
        planta_uni_t *pl = construye(&vdefObra, f);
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
