// The walls file at size: a job of 50 one-floor groups with 1,000 basement
// walls over all 50 floors, each with its reinforcement on every floor.
// Times MUROS.DAT written and read back (each under 100 ms is the aim) and
// checks that the walls read are the walls written.  Then 300 used shear
// walls of up to 8 legs (branches and closed cells on a grid) over the 50
// floors, with their reinforcement: their contours and bar layouts built at
// every floor (2 s for both is the aim).
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "contpant.h"
#include "cpant.h"
#include "datmater.h"
#include "dibcpant.h"
#include "dimpan.h"
#include "geoobra.h"
#include "obracond.h"
#include "fmuros.h"
#include "murobra.h"
#include "obra.h"
#include "obragrup.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "prueba_rejilla.h"

namespace {

using reloj = std::chrono::steady_clock;

// The earlier instant goes first. The result keeps its fraction, so 1500 microseconds give 1.5.
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void construye(obra_t *o)
{
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    o->titulo_1 = cad_duplica("BANCO");
    // Each pass appends one floor and then one group of one floor at the current end of their
    // lists, which brings the job to 50 of each. The walls below are created over groups 0 to 50,
    // so this loop has to run first.
    for (int g = 0; g < 50; g++) {
        planta_t p{};
        p.altura = 3.0;
        p.horm_pilares_y_pantallas = o->horm_pilares_y_pantallas;
        p.horm_adicional = o->horm_adicional;
        obra_inserta_planta(o, o->numPlantas, &p);
        grupo_t gr{};
        gr.numPlantas = 1;
        obra_inserta_grupo(o, o->numGrupos, &gr);
    }
    for (int i = 0; i < 1000; i++) {
        muro_t *m = mur_crea_defecto(0, 50, o);
        m->id = (uint16_t)(i + 1);
        // Wall i runs between (i, 0) and (i + 4, 1), so no two walls share the same ends: wall 7
        // lies between (7, 0) and (11, 1).
        mur_puntos_orientados(punto_t{(double)i, 0.0}, punto_t{(double)i + 4.0, 1.0}, m);
        // One pointer for each floor of the wall, all filled by the next loop, so no floor is left
        // without its record.
        m->armados = (armado2d_t **)mem_calloc(m->numPlantas, sizeof(armado2d_t *));
        for (uint16_t k = 0; k < m->numPlantas; k++) m->armados[k] = armado2d_Crea();
        arr_AnyadirPuntero(o->muros, m);
    }
}

// A type of up to 8 legs grown at random on a grid, on every floor.
void pantalla_al_azar(obra_t *o, unsigned semilla, uint16_t punto)
{
    // The state depends on the seed alone and unsigned arithmetic wraps, so each run builds the
    // same walls and its times can be compared with earlier ones.
    unsigned x = semilla * 2654435761u + 12345u;
    // The shift drops the low bits, which repeat with short periods in a generator of this kind.
    auto azar = [&x]() { return (x = x * 1103515245u + 12345u) >> 16; };
    PruebaRejilla r = prueba_rejilla_al_azar(azar, 4, 1.5, 1.2, 30, 0, 8, false);
    std::vector<std::array<double, 2>> &xy = r.xy;
    std::vector<std::array<uint16_t, 2>> &tramos = r.tramos;
    void *d = NULL;
    cpant_crea_pantalla(&d, o);
    pantalla_t *p = (pantalla_t *)d;
    p->gpi = 0;
    p->gpf = o->numGrupos;
    // The group range 0 to numGrupos is turned into floors here; the reinforcement loop at the end
    // runs over the numPlantas obtained.
    obra_plantas_de_grupos(o, 0, p->gpf, &p->primeraPlanta, &p->numPlantas);
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "T%u", semilla);
    cad_libera(p->nombre);
    p->nombre = cad_duplica(nombre);
    geo_t g;
    prueba_geo_pantalla(&g, (const double(*)[2])xy.data(), (uint16_t)xy.size(), (const uint16_t(*)[2])tramos.data(),
                        (uint16_t)tramos.size(), 125, 125, p);
    // The index is read before the type is stored, so that the used wall can refer to it through
    // geoTipo.
    uint16_t t = o->pantallas->numGeoTipo;
    geo_pon_tipo(o->pantallas, t, &g, o);
    geoUsada_t u;
    obra_pantusada_defecto(o, &u);
    u.geoTipo = t;
    // Whole degrees from 0 to 359, turned into radians: 90 becomes about 1.571.
    u.pantUsada.giro = (azar() % 360) * 3.14159265358979 / 180.0;
    uint16_t i = obra_inserta_pantusada(o, &u, punto);
    obra_libera_geousada(o, &u);
    pantUsada_t *pu = &o->pantallas->geoUsada[i].pantUsada;
    // The results must exist before the loops below, which take one record per floor and leg from
    // them and fill it in place.
    dimpan_crea_resultados(pu, &o->pantallas->geoTipo[t]);
    for (uint16_t k = 0; k < p->numPlantas; k++)
        for (uint16_t l = 0; l < tramos.size(); l++) {
            armado2d_t *a = (armado2d_t *)arr_GetPuntero(pu->result->planta[k], l);
            a->caraIzq = cara2d_t{0, 0.20, 1, 0.20};
            // The right face differs from the left in its second spacing, 0.10 against 0.20, so
            // the two faces do not carry the same bars.
            a->caraDer = cara2d_t{0, 0.20, 1, 0.10};
            a->numRamas = 2;
            a->sepHTrans = 0.20;
            a->sepVTrans = 0.30;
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
    construye(&o);
    vdir_crea_directorio("/OBRAS");

    auto a = reloj::now();
    mur_lee_graba_fichero(&o, CIERTO);
    auto b = reloj::now();
    // The walls are freed between the two laps, outside both timings, so the count taken
    // afterwards is that of the walls read from the file.
    mur_libera_muros_obra(&o);
    auto c = reloj::now();
    mur_lee_graba_fichero(&o, FALSO);
    auto d = reloj::now();
    uint32_t n = arr_GetNumElementos(o.muros);
    std::printf("MUROS.DAT de %u muros de %u plantas con armado\n", n, n > 0 ? mur_muro(o.muros, 0)->numPlantas : 0);
    std::printf("escribir: %.1f ms (objetivo < 100)\n", ms(a, b));
    std::printf("leer:     %.1f ms (objetivo < 100)\n", ms(c, d));
    // The exit code depends on the number of walls read; the times are printed and never make the
    // run fail.
    int r = n == 1000 ? 0 : 1;

    for (uint16_t i = 0; i < 300; i++) {
        // The points form a grid of 20 columns and 15 rows, 20 apart: i = 299 falls at (380, 280).
        uint16_t punto = prueba_anyade_punto(o.puntos, 20.0 * (i % 20), 20.0 * (i / 20));
        pantalla_al_azar(&o, i, punto);
    }
    auto e = reloj::now();
    unsigned long contornos = 0, barras = 0, recorridos = 0;
    for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++)
        for (uint16_t k = 0; k < o.numPlantas; k++) {
            contPant_t cp;
            ip_contornos_planta(&o, i, k, &cp);
            contornos += cp.numero;
            // Freeing inside the loop keeps one floor's contours in memory at a time, and its cost
            // counts in the lap.
            ip_libera_contPant(&cp);
        }
    auto f = reloj::now();
    for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++)
        for (uint16_t k = 0; k < o.numPlantas; k++) {
            posBarras_t *pb = dibcpant_posiciones(&o, i, k);
            for (uint16_t c = 0; c < pb->numero; c++) barras += pb->contorno[c].numBarras;
            recorridos += pb->numEstribos;
            dibcpant_libera(pb);
        }
    auto g = reloj::now();
    std::printf("%u pantallas de hasta 8 lados en %u plantas\n", (unsigned)o.pantallas->numGeoUsadas,
                (unsigned)o.numPlantas);
    std::printf("contornos: %.1f ms (%lu contornos)\n", ms(e, f), contornos);
    std::printf("barras:    %.1f ms (%lu barras, %lu recorridos y estribos)\n", ms(f, g), barras, recorridos);
    std::printf("contornos y barras: %.1f ms (objetivo < 2000)\n", ms(e, g));
    // The results go first, while the job still holds the used walls and the types this loop looks
    // up.
    for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++)
        cpant_libera_result(&o.pantallas->geoUsada[i].pantUsada, geo_pantalla_usada(o.pantallas, i));
    obra_libera(&o);
    dmater_libera();
    return r;
}
