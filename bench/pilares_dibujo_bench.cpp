// The column drawing groups, sections, bar lists and measurement at size, on
// the job of banco_detalles_pilares.h (20 floors of 500 designed columns,
// 10,000 pieces in 60 layouts a floor).  Times, optimised:
//   - the drawing groups of all 20 floors in piece mode, every one of the
//     10,000 pieces compared (aim: under 1 s);
//   - the bar list (bars and ties) and the sections of one group drawn to a
//     plot file (aim: under 5 ms);
//   - the column measurement chapter of the column listing, written to a
//     listing file (aim: under 5 s), and its per-floor totals.
#include <cstdio>

#include "banco_detalles_pilares.h"
#include "dibdpil.h"
#include "dibsecc.h"
#include "pildib.h"
#include "velklist.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_primitivas.h"

using namespace banco_detalles_pilares;

int main()
{
    Banco banco;
    obra_t &o = banco.obra;
    const lstmedpl_servicios_t &s = banco.servicios;

    // the drawing groups of the whole job, one a piece
    auto a = reloj::now();
    uint16_t numDib = 0;
    pil_dib_t *dib = NULL;
    pildib_crea(&numDib, &dib, &o, 1, PLANTAS, FALSO, DESPPIL_AMBOS, BATCH_COMPONER, CIERTO, CIERTO, CIERTO, FALSO);
    auto b = reloj::now();
    unsigned piezas = 0;
    for (uint16_t i = 0; i < numDib; i++) piezas += dib[i].numpil_o_pant;
    pildib_libera(numDib, dib);

    // one group: its bars, its ties and its sections
    uint16_t ng = 0;
    pildib_grupo_t *grupos = NULL;
    dibcpumed_agrupa(&ng, &grupos, &o, PLANTAS, PLANTAS, BATCH_COMPONER);
    opcDib_t opc;
    dibsecc_opciones(&opc, 1.0 / 20.0, 1.0);
    auto c = reloj::now();
    pildib_barras_t *l = s.crea_barras();
    s.barras_verticales(l, &o, &grupos[0], 0, 0.0);
    s.barras_horizontales(l, &o, &grupos[0], 0, 0.0);
    vplan_salida_t *sal = vplan_crea_salida_fpl("/OBRAS/BANCO.TMP/SECC.FPL");
    for (uint16_t t = 0; t < grupos[0].numTramos; t++) {
        const descpiez_t *pl = NULL;
        const tramo_result_t *pm = NULL;
        const planta_pilar_t *pp = NULL;
        if (dibcpumed_pieza(&o, &grupos[0], t, &pl, &pm, &pp))
            dibsecc_dibuja(sal, pl, pm, pp, &opc, &o, 1.0, 0.0, CIERTO, NULL, 1, 1);
    }
    vplan_cierra_salida(sal);
    s.libera_barras(l);
    auto d = reloj::now();
    dibcpumed_libera_grupos(ng, grupos);
    dibsecc_libera_opciones(&opc);

    // the measurement chapter into a listing, and the per-floor totals
    auto e = reloj::now();
    listado_t *lst = vlist_abre_listado("/OBRAS/BANCO.TMP/MEDPIL.LST", 1);
    lstmedpl_listado(lst, &o);
    vlist_cierra_listado(lst);
    auto f = reloj::now();
    lstmedpl_planta_t *res = lstmedpl_resumen_plantas(&o, BATCH_COMPONER);
    auto g = reloj::now();
    double kg = 0.0;
    for (int i = 0; res != NULL && i < PLANTAS; i++) kg += res[i].peso_barras;
    mem_free(res);

    banco.titulo();
    std::printf("grupos de dibujo de las 20 plantas: %u grupos de %u piezas, %.1f ms (objetivo < 1000)\n",
                (unsigned)numDib, piezas, ms(a, b));
    std::printf("lista de barras y secciones de un grupo: %.2f ms (objetivo < 5)\n", ms(c, d));
    std::printf("capitulo de medicion de pilares: %.1f ms (objetivo < 5000)\n", ms(e, f));
    std::printf("totales por planta de la medicion de pilares: %.1f ms, %.0f kg\n", ms(f, g), kg);
    return numDib > 0 && kg > 0.0 ? 0 : 1;
}
