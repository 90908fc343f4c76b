// The job model at size: a job of 50 floors in 10 groups with 2,000
// columns, 200 vertical ducts and 300 used shear walls of 100 types.  Times
// a floor inserted in the middle and deleted again (each under 20 ms is the
// aim), then every column deleted one by one, each releasing its plan
// point (all under 1 s).  Prints the times and the job's counts.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "banco_unidad.h"
#include "cpant.h"
#include "datmater.h"
#include "obra.h"
#include "obracond.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// A default column made to start on group gpi: its lower storeys go.
void arranca_en(const obra_t *o, pilar_t *p, uint16_t gpi)
{
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(o, gpi, p->gpf, &primera, &num);
    // The storeys below the new start. The default column spans groups 0 to 9, 50 storeys;
    // starting at group 3 leaves 39, so 50 - 39 = 11 go, the 1 + 9 + 1 of groups 0 to 2. gpi must
    // not lie below the column's present first group, or this unsigned difference would wrap.
    uint16_t quitar = (uint16_t)(p->numPlantas - num);
    for (uint16_t k = 0; k < quitar; k++) {
        // What the dropped storeys own is released first, since the move below overwrites the only
        // pointers to it.
        descpiez_libera(p->planta[k].pieza, NULL);
        mem_free(p->planta[k].tramos.tramo);
    }
    // Source and destination overlap (39 storeys moved down by 11), hence memmove. The array isn't
    // shrunk: its last entries still hold copies of pointers now in use lower down, so numPlantas
    // must drop to num or they would be freed twice.
    memmove(p->planta, p->planta + quitar, num * sizeof(planta_pilar_t));
    p->gpi = gpi;
    p->primeraPlanta = primera;
    p->numPlantas = num;
}

// Groups of 1 and 9 floors in turn: 5 x 1 + 5 x 9 = 50 floors.
void construye(obra_t *o)
{
    obra_crea(o, CIERTO, CIERTO);
    for (int g = 0; g < 10; g++) {
        uint16_t n = g % 2 == 0 ? 1 : 9;
        for (uint16_t i = 0; i < n; i++) {
            planta_t p{};
            p.altura = 3.0;
            p.horm_pilares_y_pantallas = o->horm_pilares_y_pantallas;
            p.horm_adicional = o->horm_adicional;
            // Inserting at numPlantas appends. The floors of a group go in before the group that
            // counts them.
            obra_inserta_planta(o, o->numPlantas, &p);
        }
        grupo_t gr{};
        gr.numPlantas = n;
        obra_inserta_grupo(o, o->numGrupos, &gr);
    }
    // A 50 x 50 grid: 2,500 points, just enough for 2,000 columns, 200 ducts and 300 walls with
    // one each.
    for (int i = 0; i < 2500; i++) prueba_anyade_punto(o->puntos, i % 50, i / 50);
    // Runs on through the three loops: columns take points 0 to 1999, ducts 2000 to 2199, walls
    // 2200 to 2499.
    uint16_t punto = 0;
    pilar_t p;
    for (int i = 0; i < 2000; i++) {
        obra_pilar_defecto(o, &p);   // groups 0 to 9
        // Starting groups taken in turn, giving columns of 50, 49 and 39 storeys.
        static const uint16_t inicios[3] = {0, 1, 3};
        arranca_en(o, &p, inicios[i % 3]);
        obra_inserta_pilar(o, &p, punto++);
        obra_libera_pilar(&p, NULL);
    }
    conductoVert_t d;
    for (int i = 0; i < 200; i++) {
        obra_conducto_defecto(o, &d);
        obra_inserta_conducto(o, &d, punto++);
        mem_free(d.planta);
    }
    // An L-shaped wall with legs of 2 m and 3 m; tramos joins the points by index, both legs
    // meeting at point 1.
    const double xy[3][2] = {{0, 0}, {2, 0}, {2, 3}};
    const uint16_t tramos[2][2] = {{0, 1}, {1, 2}};
    for (int t = 0; t < 100; t++) {
        void *datos = NULL;
        cpant_crea_pantalla(&datos, o);
        pantalla_t *pt = (pantalla_t *)datos;
        // The name the wall was created with is released before its pointer is replaced.
        cad_libera(pt->nombre);
        pt->nombre = cad_formato("M%d", t);
        geo_t g;
        prueba_geo_pantalla(&g, xy, 3, tramos, 2, 150, 150, pt);
        geo_pon_tipo(o->pantallas, o->pantallas->numGeoTipo, &g, o);
    }
    for (int i = 0; i < 300; i++) {
        geoUsada_t u;
        obra_pantusada_defecto(o, &u);
        // 300 walls over 100 types: each type is used three times.
        u.geoTipo = (uint16_t)(i % 100);
        obra_inserta_pantusada(o, &u, punto++);
        obra_libera_geousada(o, &u);
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});   // materials, catalogs
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;

    obra_t o;
    auto t0 = reloj::now();
    construye(&o);
    auto t1 = reloj::now();
    std::printf("obra: %u plantas, %u grupos, %u pilares, %u conductos, %u pantallas de %u tipos (%.1f ms)\n",
                o.numPlantas, o.numGrupos, o.numPilares, o.numConductosVert, o.pantallas->numGeoUsadas,
                o.pantallas->numGeoTipo, ms(t0, t1));

    double peor_ins = 0, peor_bor = 0;
    // Each round adds a floor and removes one, so the next starts again from 50 floors and the
    // same group size.
    for (int r = 0; r < 5; r++) {
        uint16_t grupo = 6, k = (uint16_t)(obra_primera_planta_grupo(&o, grupo) + 3);   // inside a nine-floor group
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
        p.horm_adicional = o.horm_adicional;
        auto a = reloj::now();
        obra_inserta_planta(&o, k, &p);
        // The floor list and the group's floor count are updated by separate calls, and each time
        // measured includes both.
        obra_suma_plantas_grupo(&o, grupo, 1);
        auto b = reloj::now();
        obra_borra_planta(&o, (uint16_t)(k + 1));
        obra_resta_plantas_grupo(&o, grupo, 1);
        auto c = reloj::now();
        peor_ins = std::max(peor_ins, ms(a, b));
        peor_bor = std::max(peor_bor, ms(b, c));
    }
    std::printf("insertar una planta: %.2f ms (peor de 5; objetivo < 20)\n", peor_ins);
    std::printf("borrar una planta:   %.2f ms (peor de 5; objetivo < 20)\n", peor_bor);

    // The index deletes from the middle: 999 with 2,000 columns left, 0 with two or one, so it
    // stays in range until the job has none.
    auto a = reloj::now();
    while (o.numPilares > 0) obra_borra_pilar(&o, (uint16_t)(o.numPilares - 1 - o.numPilares / 2));
    auto b = reloj::now();
    std::printf("borrar 2000 pilares uno a uno: %.1f ms (objetivo < 1000); quedan %u puntos\n", ms(a, b),
                o.puntos->PunBase.numero);
    // Checked after all the edits and while the job still exists; an empty string means no
    // invariant is broken, and anything else makes the program exit with 1.
    std::string inv = prueba_invariantes_obra(&o);
    if (!inv.empty()) std::printf("invariantes rotos:\n%s", inv.c_str());
    obra_libera(&o);
    dmater_libera();
    return inv.empty() ? 0 : 1;
}
