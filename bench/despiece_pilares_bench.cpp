// The column detail sheets and the column schedule at size, on the job of
// banco_detalles_pilares.h (20 floors of 500 designed columns, 60 drawing
// groups a floor).  Times, optimised:
//   - the column detail sheets of all 20 floors into a composition list,
//     with each piece's bar elevation (aim: under 30 s);
//   - the column schedule of the whole job with its notes, 60 table columns
//     of 20 floors (aim: under 10 s);
//   - one detail drawing (aim: under 20 ms).
#include <cstdio>

#include "banco_detalles_pilares.h"
#include "dibcuadp.h"
#include "dibdpil.h"
#include "dibsecc.h"
#include "pildib.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_primitivas.h"

using namespace banco_detalles_pilares;

int main()
{
    Banco banco;
    obra_t &o = banco.obra;

    // one detail drawing
    uint16_t ng = 0;
    pildib_grupo_t *grupos = NULL;
    dibcpumed_agrupa(&ng, &grupos, &o, PLANTAS, PLANTAS, BATCH_COMPONER);
    opcDib_t opc;
    dibsecc_opciones(&opc, 1.0 / 20.0, 1.0);
    dibsecc_reinicia_capas(&opc);
    auto a = reloj::now();
    vplan_salida_t *sal = vplan_crea_salida_fpl("/OBRAS/BANCO.TMP/UNO.FPL");
    dibcpu_dibuja_pilar(sal, &o, &grupos[0], &opc);
    vplan_cierra_salida(sal);
    auto b = reloj::now();
    dibcpumed_libera_grupos(ng, grupos);
    dibsecc_libera_opciones(&opc);

    // the detail sheets of every floor
    desp_pil_t dp{};
    dp.inicial = 1;
    dp.final = PLANTAS;
    dp.divEscalaH = dp.divEscalaV = 20;
    cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
    FILE *lista = std::tmpfile();
    auto c = reloj::now();
    const int hecho = pil_despiece_de_pilares(NULL, NULL, &o, 1, lista, 2, &dp, &caj, NULL, NULL, NULL, NULL, NULL, 0,
                                              1, BATCH_COMPONER, NULL);
    auto d = reloj::now();
    const long bytes = lista != NULL ? std::ftell(lista) : 0;
    if (lista != NULL) std::fclose(lista);

    // the column schedule of the whole job, with its notes
    pl_cuadro_pilares_t cp{};
    cp.inicial = 1;
    cp.final = PLANTAS;
    cp.divEscala = 50;
    cp.dibujar_longitud_barras = CIERTO;
    FILE *cuadro = std::tmpfile();
    auto e = reloj::now();
    const int cuadro_hecho = pil_cuadro_de_pilares(NULL, NULL, &o, 1, cuadro, 2, &cp, &caj, NULL, 1, BATCH_COMPONER);
    auto f = reloj::now();
    const long bytes_cuadro = cuadro != NULL ? std::ftell(cuadro) : 0;
    if (cuadro != NULL) std::fclose(cuadro);

    banco.titulo();
    std::printf("un dibujo de detalle: %.2f ms (objetivo < 20)\n", ms(a, b));
    std::printf("hojas de detalle de las 20 plantas: %.1f ms (objetivo < 30000), lista de %ld bytes\n", ms(c, d),
                bytes);
    std::printf("cuadro de pilares de la obra: %.1f ms (objetivo < 10000), lista de %ld bytes\n", ms(e, f),
                bytes_cuadro);
    return hecho == 1 && cuadro_hecho == 1 && bytes > 0 && bytes_cuadro > 0 ? 0 : 1;
}
