// Floors and groups of a large job changed as the column-entry mode changes
// them: a job of 50 floors in 50 groups with 2,000 columns, 300 used shear
// walls and 500 vertical ducts, its floor-group files on the drive.  Times
// 10 floors inserted as separate groups at mid height, a group split and
// joined again, 10 floors deleted, and the test whether two groups can be
// joined.  Each aims under 200 ms.  Prints the times and the job's counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "cpant.h"
#include "datmater.h"
#include "dlgplant.h"
#include "obra.h"
#include "obracond.h"
#include "obrafich.h"
#include "obragrup.h"
#include "obrapath.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;

// Converting to a double count of milliseconds keeps the fraction: 1,500 microseconds come out as
// 1.5. The earlier time goes first, otherwise the result is negative.
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Fills o with the whole job. The steps share one running point index, so the points come first
// and the columns, ducts and used walls then take them in that order.
void construye(obra_t *o)
{
    obra_crea(o, CIERTO, CIERTO);
    char r[VELK_MAX_PATH];
    obra_nombre_fichero(NULL, "GRANDE", CIERTO, CIERTO, r, sizeof r);
    o->nombre = cad_duplica(r);
    o->titulo_1 = cad_duplica("Grande");
    for (int g = 0; g < 50; g++) prueba_grupo_de_plantas(o, 1);
    // One point for each element: 2,000 columns + 500 ducts + 300 used walls = 2,800, on a grid of
    // 50 by 56. Raising any of those counts means raising this one too, or punto runs past the
    // last point.
    for (int i = 0; i < 2800; i++) prueba_anyade_punto(o->puntos, i % 50, i / 50);
    uint16_t punto = 0;
    pilar_t p;
    for (int i = 0; i < 2000; i++) {
        obra_pilar_defecto(o, &p);   // the foundation to the top
        obra_inserta_pilar(o, &p, punto++);
        // The insertion leaves p with the caller, so each turn fills a fresh default column and
        // releases it here.
        obra_libera_pilar(&p, NULL);
    }
    conductoVert_t d;
    for (int i = 0; i < 500; i++) {
        obra_conducto_defecto(o, &d);
        obra_inserta_conducto(o, &d, punto++);
        mem_free(d.planta);
    }
    const double xy[3][2] = {{0, 0}, {2, 0}, {2, 3}};
    // Each pair indexes xy: {0, 1} runs from (0, 0) to (2, 0) and {1, 2} from there to (2, 3),
    // which makes an L.
    const uint16_t tramos[2][2] = {{0, 1}, {1, 2}};
    for (int t = 0; t < 100; t++) {
        void *datos = NULL;
        cpant_crea_pantalla(&datos, o);
        pantalla_t *pt = (pantalla_t *)datos;
        cad_libera(pt->nombre);
        pt->nombre = cad_formato("M%d", t);
        geo_t g;
        prueba_geo_pantalla(&g, xy, 3, tramos, 2, 150, 150, pt);
        // Passing the current number of types as the position appends the wall, so type t ends up
        // at index t, which the used walls below rely on.
        geo_pon_tipo(o->pantallas, o->pantallas->numGeoTipo, &g, o);
    }
    for (int i = 0; i < 300; i++) {
        geoUsada_t u;
        obra_pantusada_defecto(o, &u);
        // 100 types serve 300 used walls, so each type is used three times: walls 5, 105 and 205
        // share type 5.
        u.geoTipo = (uint16_t)(i % 100);
        obra_inserta_pantusada(o, &u, punto++);
        obra_libera_geousada(o, &u);
    }
    // every group's plan and drawing on the drive
    for (uint16_t g = 1; g <= o->numGrupos; g++)
        for (bool pln : {true, false}) {
            char n[16];
            // The name is also the file's whole content: group 7 gets a plan of nine bytes,
            // GR007.PLN, not a readable floor.
            snprintf(n, sizeof n, pln ? "GR%03u.PLN" : "GR%03u.FUS", (unsigned)g);
            char *f = pln ? opath_fichero_dat(o->nombre, n) : opath_fichero_tmp(o->nombre, n);
            vdir_crea_directorios_de_fichero(f);
            char sis[VELK_MAX_PATH];
            // fopen needs the system's path, while the directory call above takes the program's
            // own form.
            vdir_ruta_sistema(f, sis);
            FILE *h = fopen(sis, "wb");
            if (h != NULL) {
                fputs(n, h);
                fclose(h);
            }
            cad_libera(f);
        }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});   // materials, catalogs
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    conf_lee_internacional(NULL);
    // Set after the configuration is read, so that the reading cannot replace it.
    Internacional.idioma = 1;

    obra_t o;
    construye(&o);
    std::printf("obra: %u plantas, %u grupos, %u pilares, %u conductos, %u pantallas\n", o.numPlantas, o.numGrupos,
                o.numPilares, o.numConductosVert, o.pantallas->numGeoUsadas);

    std::vector<planta_t> nuevas(10);
    for (planta_t &p : nuevas) {
        p = planta_t{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
        p.horm_adicional = o.horm_adicional;
    }
    // datos points into the storage of nuevas, which must therefore not be resized or destroyed
    // before the insertion has run.
    dlgplant_insercion_t datos{10, nuevas.data(), NULL, NULL, NULL, NULL};
    auto a = reloj::now();
    const BOOL insertadas = dlgplant_aplica_insercion(&o, 25, INSPL_SUELTAS, &datos);
    auto b = reloj::now();
    std::printf("insertar 10 plantas sueltas a media altura: %.1f ms (objetivo < 200)%s\n", ms(a, b),
                insertadas ? "" : " RECHAZADO");

    // a group of two floors from two groups, split and joined again
    a = reloj::now();
    const BOOL unidos = dlgplant_une_en(&o, 30, CIERTO);
    b = reloj::now();
    // The split comes after the join because it needs a group of more than one floor, and the job
    // is built with one floor per group. b closes the join's time and opens the split's.
    const BOOL divididos = dlgplant_divide_en(&o, 30);
    auto c = reloj::now();
    std::printf("unir dos grupos: %.1f ms; dividir un grupo: %.1f ms (objetivo < 200)%s\n", ms(a, b), ms(b, c),
                unidos && divididos ? "" : " RECHAZADO");

    a = reloj::now();
    const BOOL unibles = dlgplant_hay_grupos_unibles(&o);
    b = reloj::now();
    std::printf("comprobar si hay grupos unibles: %.2f ms (%s)\n", ms(a, b), unibles ? "si" : "no");

    // One mark per floor, sized after the insertion because the count has grown by then. The loop
    // marks indices 20 to 29.
    std::vector<BOOL> marcas(o.numPlantas, FALSO);
    for (int i = 0; i < 10; i++) marcas[(size_t)(20 + i)] = CIERTO;
    const uint16_t antes = o.numPlantas;
    a = reloj::now();
    dlgplant_borra_plantas(&o, marcas.data(), FALSO);
    b = reloj::now();
    std::printf("borrar 10 plantas: %.1f ms (objetivo < 200); quedan %u plantas de %u\n", ms(a, b), o.numPlantas,
                antes);

    // Checked outside the timed stretches and before the job is released, since it reads the job.
    // An empty text means that no invariant is broken.
    std::string inv = prueba_invariantes_obra(&o);
    if (!inv.empty()) std::printf("invariantes rotos:\n%s", inv.c_str());
    obra_libera(&o);
    dmater_libera();
    // The exit code reflects correctness, not speed: a time over its aim still returns 0, and the
    // answer about joinable groups is only printed.
    return inv.empty() && insertadas && unidos && divididos ? 0 : 1;
}
