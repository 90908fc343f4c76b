// The column drawings at size: a job of 20 one-floor groups with 500
// designed columns a floor (a 25 x 20 grid, every column over all floors,
// its bars lapped at every floor so that each storey is a piece of its own:
// 10,000 pieces), the columns falling into 60 bar and tie layouts (60
// drawing groups a floor).  Times, optimised (figures of this machine, 15
// cores, in brackets):
//   - the drawing groups of all 20 floors in piece mode (aim: under 1 s;
//     1,200 groups in 20 ms);
//   - the bar list (bars and ties) and the sections of one group drawn to a
//     plot file (aim: under 5 ms; 1.6 ms);
//   - the per-floor totals of the column measurement chapter (aim: under 5 s;
//     24 ms);
//   - the column detail sheets of all 20 floors into a composition list,
//     with each piece's bar elevation (aim: under 30 s; 0.66 s) and one
//     detail drawing (aim: under 20 ms; 0.4 ms);
//   - the column schedule of the whole job with its notes, 60 table columns
//     of 20 floors (aim: under 10 s; 1.5 s).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "banco_unidad.h"
#include "descapa.h"
#include "dibcpumed.h"
#include "dibcuadp.h"
#include "dibdpil.h"
#include "dibsecc.h"
#include "lstmedpl.h"
#include "obra.h"
#include "obtramo.h"
#include "pildib.h"
#include "prueba_pilares_dibujo.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int PLANTAS = 20, NX = 25, NY = 20;

void construye(obra_t *o)
{
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    o->titulo_1 = cad_duplica("BANCO");
    for (int g = 0; g < PLANTAS; g++) prueba_grupo_de_plantas(o, 1);
    char ref[16];
    for (int i = 0; i < NX * NY; i++) {
        snprintf(ref, sizeof ref, "P%d", i + 1);
        prueba_pilar_en_grupos(o, ref, 0, PLANTAS, 6.0 * (i % NX), 6.0 * (i / NX));
    }
    for (uint16_t i = 0; i < o->numPilares; i++) {
        prueba_dib_zonas(o, i);
        prueba_dib_seccion_rect(o, i, 0.40, 0.40);
        // 60 layouts of one bar a face (the tie over the corners and the leg
        // stay those of the fixture): corner and face diameters, tie spacing
        const int k = i % 60;
        prueba_rect_t a = prueba_dib_armado_p1();
        a.indEsq = (uint8_t)(4 + k % 3);
        a.indX = a.indY = (uint8_t)(3 + (k / 3) % 4);
        a.separacion = 0.10 + 0.025 * (k / 12);
        pilar_t *p = &o->pilar[i];
        prueba_dib_crea_resultados(p);
        const uint16_t n = obtramo_num_tramos(p);
        for (uint16_t t = 0; t < n; t++) prueba_dib_rect(obtramo_resultado(p, t), a, FALSO, CIERTO);
    }
    o->con_resultados = CIERTO;
}

}   // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    vdir_crea_directorio("/OBRAS");
    vdir_crea_directorio("/OBRAS/BANCO.TMP");
    capa_registra_servicios();
    obra_t o;
    construye(&o);
    const lstmedpl_servicios_t s = dibcpumed_servicios();
    lstmedpl_registra_servicios(&s);

    auto a = reloj::now();
    uint16_t numDib = 0;
    pil_dib_t *dib = NULL;
    pildib_crea(&numDib, &dib, &o, 1, PLANTAS, FALSO, DESPPIL_AMBOS, BATCH_COMPONER, CIERTO, CIERTO, CIERTO, FALSO);
    auto b = reloj::now();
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

    // one detail drawing
    dibsecc_reinicia_capas(&opc);
    auto e = reloj::now();
    sal = vplan_crea_salida_fpl("/OBRAS/BANCO.TMP/UNO.FPL");
    dibcpu_dibuja_pilar(sal, &o, &grupos[0], &opc);
    vplan_cierra_salida(sal);
    auto f = reloj::now();
    dibcpumed_libera_grupos(ng, grupos);

    auto g = reloj::now();
    lstmedpl_planta_t *res = lstmedpl_resumen_plantas(&o, BATCH_COMPONER);
    auto h = reloj::now();
    double kg = 0.0;
    for (int i = 0; res != NULL && i < PLANTAS; i++) kg += res[i].peso_barras;
    mem_free(res);

    desp_pil_t dp{};
    dp.inicial = 1;
    dp.final = PLANTAS;
    dp.divEscalaH = dp.divEscalaV = 20;
    cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
    FILE *lista = std::tmpfile();
    auto i = reloj::now();
    pil_despiece_de_pilares(NULL, NULL, &o, 1, lista, 2, &dp, &caj, NULL, NULL, NULL, NULL, NULL, 0, 1,
                            BATCH_COMPONER, NULL);
    auto j = reloj::now();
    const long bytes = lista != NULL ? std::ftell(lista) : 0;
    if (lista != NULL) std::fclose(lista);

    // the column schedule of the whole job, with its notes
    pl_cuadro_pilares_t cp{};
    cp.inicial = 1;
    cp.final = PLANTAS;
    cp.divEscala = 50;
    cp.dibujar_longitud_barras = CIERTO;
    FILE *cuadro = std::tmpfile();
    auto k = reloj::now();
    pil_cuadro_de_pilares(NULL, NULL, &o, 1, cuadro, 2, &cp, &caj, NULL, 1, BATCH_COMPONER);
    auto m = reloj::now();
    const long bytes_cuadro = cuadro != NULL ? std::ftell(cuadro) : 0;
    if (cuadro != NULL) std::fclose(cuadro);

    std::printf("obra de %d plantas y %d pilares por planta, disenados, cada planta un tramo de dibujo\n", PLANTAS,
                NX * NY);
    std::printf("grupos de dibujo de las 20 plantas: %u, %.1f ms (objetivo < 1000)\n", (unsigned)numDib, ms(a, b));
    std::printf("lista de barras y secciones de un grupo: %.2f ms (objetivo < 5)\n", ms(c, d));
    std::printf("un dibujo de detalle: %.2f ms (objetivo < 20)\n", ms(e, f));
    std::printf("totales por planta de la medicion de pilares: %.1f ms (objetivo < 5000), %.0f kg\n", ms(g, h), kg);
    std::printf("hojas de detalle de las 20 plantas: %.1f ms (objetivo < 30000), lista de %ld bytes\n", ms(i, j),
                bytes);
    std::printf("cuadro de pilares de la obra: %.1f ms (objetivo < 10000), lista de %ld bytes\n", ms(k, m),
                bytes_cuadro);
    dibsecc_libera_opciones(&opc);
    lstmedpl_registra_servicios(NULL);
    obra_libera_resultados_pilares_y_pantallas(&o);
    cad_libera(o.nombre);
    o.nombre = NULL;
    obra_libera(&o);
    return numDib > 0 && kg > 0.0 ? 0 : 1;
}
