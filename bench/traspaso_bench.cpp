// The graphic check of the slab panels before a calculation: a job of 20
// groups of 1,000 panels each (a 1 x 1 m square contour apiece, every
// tenth a hole) checked group after group, once with a panel check that
// passes everything (the check's own walk) and once with the panels' own
// contour check.  Aim: one floor under 200 ms.
#include <chrono>
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_unidad.h"
#include "listas.h"
#include "obra.h"
#include "obragrup.h"
#include "opecg.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_pantalla_planta.h"
#include "punto.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int GRUPOS = 20, PANYOS = 1000;

int pasa(panyo_t *, planta_uni_t *, void *) { return 0; }

// Corners run (x, y), (x, y+1), (x+1, y+1), (x+1, y), clockwise with y upwards; the first point is
// not repeated at the end. The caller takes over the list.
lista_t *cuadrado(double x, double y)
{
    lista_t *r = l_crear();
    l_insertar_cola(p_crea(x, y), r);
    l_insertar_cola(p_crea(x, y + 1), r);
    l_insertar_cola(p_crea(x + 1, y + 1), r);
    l_insertar_cola(p_crea(x + 1, y), r);
    return r;
}

// Times the start and the walk together, leaving the state queries outside the interval. A run
// that does not end clean only prints a message: its time is still returned and counted.
double una_pasada(planta_uni_t *inicial)
{
    const auto a = reloj::now();
    ope_comp_graficas_inicia(1, inicial, CIERTO);
    // Called once, so the whole job has to be finished within this call for the state below to be
    // OPECG_TERMINADA.
    ope_comp_graficas('1', 24, inicial);
    const auto b = reloj::now();
    if (ope_comp_graficas_estado() != OPECG_TERMINADA || ope_comp_graficas_problema())
        std::printf("la comprobacion no ha terminado limpia\n");
    return ms(a, b);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    // Counts from 1 and so adds 19 groups; the total of 20 relies on the job already holding one.
    for (int g = 1; g < GRUPOS; g++) {
        grupo_t gr{};
        gr.numPlantas = 1;
        planta_t p{};
        p.altura = 3.0;
        obra_inserta_planta(&vdefObra, vdefObra.numPlantas, &p);
        obra_inserta_grupo(&vdefObra, vdefObra.numGrupos, &gr);
    }
    // Groups are numbered from 1, hence the extra slot: plantas[20] must exist.
    std::vector<planta_uni_t *> plantas((size_t)GRUPOS + 1);
    prueba_fp_grupos_en_selector(plantas.data());
    for (uint16_t g = 1; g <= GRUPOS; g++) {
        planta_uni_t *pl = plantas[g];
        for (int i = 0; i < PANYOS; i++) {
            // Rows of 40 at a 1.5 m pitch leave 0.5 m between squares, so contours never touch: i
            // = 41 falls at (1.5, 1.5) and i = 999 at (58.5, 36).
            const double x = (i % 40) * 1.5, y = (i / 40) * 1.5;
            panyo_t *pa = pa_crea(i % 10 == 9 ? PANYO_HUECO : PANYO_LOSA, 0.0, 0.0, 0.3, p_crea(x + 0.5, y + 0.5), 0.0,
                                  NULL, NULL, 0, 0, pl);
            lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
            recs[0] = cuadrado(x, y);
            pa_asigna_recs(recs, 1, pa, FALSO);
            l_insertar_cola(pa, pl_panyos(pl));
        }
    }
    const int VUELTAS = 5;
    for (int modo = 0; modo < 2; modo++) {
        ope_comp_graficas_pon_comprobacion(modo == 0 ? pasa : NULL);
        // Larger than any real time, so the first pass replaces it.
        double mejor = 1e30, suma = 0;
        for (int v = 0; v < VUELTAS; v++) {
            const double t = una_pasada(plantas[1]);
            mejor = std::min(mejor, t);
            suma += t;
        }
        // The time per floor is the best pass over 20: 400 ms would print as 20 ms. The target is
        // only printed, and the exit code stays 0 if it is missed.
        std::printf("%s: %d grupos de %d panos, mejor %.1f ms (%.2f ms por planta), media %.1f ms; objetivo por planta < 200 ms\n",
                    modo == 0 ? "comprobacion que todo lo pasa" : "comprobacion de contornos", GRUPOS, PANYOS, mejor,
                    mejor / GRUPOS, suma / VUELTAS);
    }
    // The screen, opened before the floors were fetched, is closed after them; unidad, a local,
    // lasts until main returns.
    ope_comp_graficas_reinicia();
    ple_termina();
    pantalla_planta_cierra(&pantalla);
    return 0;
}
