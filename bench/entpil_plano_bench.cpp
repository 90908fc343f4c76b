// The job's plan in the column-entry mode on a headless 1024 x 768 screen:
// a job of 50 single-floor groups with 2,000 columns, 200 contours, 100
// setting-out lines and 500 vertical ducts.  Times the whole-job drawing in
// each view (the plan of the whole job, the plan of group 25, the 3D view
// up to the top group; aim: under 100 ms each) and the extents of the
// drawing (aim: under 20 ms).  The job has no shear walls: the plan does
// not draw them yet.
#include <benchmark/benchmark.h>

#include "banco_unidad.h"
#include "cotas.h"
#include "obra.h"
#include "obracond.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "odib.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "punto.h"
#include "velkconf.h"
#include "velkspy.h"
#include "vplpanta.h"

namespace {

constexpr int GRUPOS = 50, PILARES = 2000, CONTORNOS = 200, LINEAS = 100, CONDUCTOS = 500;

struct plano_t {
    obra_t o{};
    pantalla_planta_t pantalla;
    plano_t()
    {
        BancoUnidad &u = banco_unidad();
        u.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
        conf_lee_internacional(NULL);
        obra_crea(&o, CIERTO, CIERTO);
        for (int g = 0; g < GRUPOS; g++) prueba_grupo_de_plantas(&o, 1);
        // columns on a grid of 50 x 40 at 5 m, ducts beside them
        for (int i = 0; i < PILARES; i++) {
            pilar_t p;
            obra_pilar_defecto(&o, &p);
            p.gpi = (uint16_t)(i % 10);
            obra_plantas_de_grupos(&o, p.gpi, p.gpf, &p.primeraPlanta, &p.numPlantas);
            obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, 5.0 * (i % 50), 5.0 * (i / 50)));
        }
        for (int i = 0; i < CONDUCTOS; i++) {
            conductoVert_t c;
            obra_conducto_defecto(&o, &c);
            obra_inserta_conducto(&o, &c, prueba_anyade_punto(o.puntos, 5.0 * (i % 50) + 1.5, 10.0 * (i / 50) + 1.5));
            mem_free(c.planta);
        }
        for (int k = 0; k < CONTORNOS; k++) {
            obra_inserta_contorno(&o, "C");
            const double x = 12.0 * (k % 20), y = 20.0 * (k / 20);
            for (auto [dx, dy] : {std::pair<double, double>{0, 0}, {10, 0}, {10, 8}, {5, 12}, {0, 8}})
                obra_anyade_vertice_contorno(&o, (uint16_t)k, prueba_anyade_punto(o.puntos, x + dx, y + dy));
            o.contorno[k].cerrado = CIERTO;
        }
        for (int k = 0; k < LINEAS; k++) {
            const char d = k % 2 == 0 ? 'V' : 'H';
            obra_inserta_linea_replanteo(&o, "L", prueba_anyade_punto(o.puntos, 2.5 * k, 2.0 * k, COTA_HORVER, d));
        }
        pantalla_planta_abre(&pantalla);
        punto_t a = {-10, -10}, b = {260, 210};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(vplpanta_pantalla_entorno(), ZONA_PANTALLA);
    }
};

plano_t &plano()
{
    static plano_t p;
    return p;
}

void dibuja(benchmark::State &state, int16_t vista)
{
    plano_t &p = plano();
    if (vista == 0) odib_quita_vista();
    else if (vista == ODIB_VISTA_GRUPO) odib_vista_grupo(&p.o, 25);
    else odib_vista_3d(&p.o, GRUPOS);
    vplan_salida_t *s = vplpanta_pantalla_entorno();
    for (auto _ : state) {
        pantalla_planta_blanco();
        odib_dibuja_obra(s, &p.o, ODIB_ZONA_DIBUJO);
    }
    state.counters["pixeles"] = pantalla_planta_tinta(-10, -10, 260, 210);   // what the drawing inked
    odib_quita_vista();
}

void BM_PlanoDeLaObra(benchmark::State &state) { dibuja(state, 0); }
void BM_PlanoDeUnGrupo(benchmark::State &state) { dibuja(state, ODIB_VISTA_GRUPO); }
void BM_Vista3D(benchmark::State &state) { dibuja(state, ODIB_VISTA_3D); }

void BM_LimitesDeLaObra(benchmark::State &state)
{
    plano_t &p = plano();
    double x0, y0, x1, y1;
    for (auto _ : state) benchmark::DoNotOptimize(odib_limites_obra(&p.o, &x0, &y0, &x1, &y1, CIERTO));
}

}  // namespace

BENCHMARK(BM_PlanoDeLaObra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanoDeUnGrupo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vista3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitesDeLaObra)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
