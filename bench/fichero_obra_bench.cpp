// The main job file at size: a calculated job with results of 50 one-floor
// groups, 2,000 columns over all 50 floors with two spans on every storey,
// a shear-wall type of two legs used 300 times (mesh numbering and
// reinforcement on every floor) and 1,000 walls over all floors.  Times the
// job saved (job file and walls file) and loaded back (each under 1 s is the
// aim), checks that the job read holds what was written, then times the
// checks before calculation (mode 1) on it (under 2 s is the aim).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "armado2d.h"
#include "banco_unidad.h"
#include "chkobra.h"
#include "cpant.h"
#include "datmater.h"
#include "fobra.h"
#include "geoobra.h"
#include "murobra.h"
#include "obra.h"
#include "obracond.h"
#include "obragrup.h"
#include "obrapil.h"
#include "pilares.h"
#include "prueba_obra.h"
#include "prueba_pilar.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "prueba_grupos_obra.h"

namespace {

using reloj = std::chrono::steady_clock;

const char *const RUTA = "/OBRAS/BANCO.Q8E";
const int GRUPOS = 50, PILARES = 2000, PANTALLAS = 300, MUROS = 1000;

double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

template <typename T> T *nuevo(size_t n = 1) { return (T *)mem_calloc(n, sizeof(T)); }

// A rectangular span result with corner and face bars, ties and tie layout.
void rellena_result(tramo_result_t *r, int s)
{
    r->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r->continua = s % 2 ? CIERTO : FALSO;
    r->rr.esq = {4, (BYTE)(1 + s % 2), 0.5};
    r->rr.caraX = {2, 0, 0.25};
    r->rr.caraY = {4, 1, 0.75};
    pires_transicion_defecto(r);
    r->rr.estrR = {1, 0, 0.15};
    r->rr.disp_cercos = prueba_disp_cercos(2);
}

void rellena_calc(calc_tramo_t *c, int s)
{
    c->nudo = 100u + s;
    c->parte = 70000u + s;
    c->numPuntosEsf = (uint16_t)(s + 3);
    c->posEsfuerzos = -5 - s;
    c->posEnvolventes = 123456 + s;
}

void construye(obra_t *o)
{
    obra_crea(o, CIERTO, FALSO);
    o->nombre = cad_duplica(RUTA);
    o->titulo_1 = cad_duplica("BANCO");
    for (int g = 0; g < GRUPOS; g++) {
        prueba_grupo_de_plantas(o, 1);
        o->planta[o->numPlantas - 1].anchoVientoX = 40.0;
        o->planta[o->numPlantas - 1].anchoVientoY = 30.0;
    }

    // Columns on a grid, each over every floor with two spans a storey.
    for (int i = 0; i < PILARES; i++) {
        uint16_t punto = prueba_anyade_punto(o->puntos, 5.0 * (i % 50), 5.0 * (i / 50));
        pilar_t x;
        obra_pilar_defecto(o, &x);
        char ref[16];
        std::snprintf(ref, sizeof ref, "P%d", i + 1);
        cad_libera(x.ref);
        x.ref = cad_duplica(ref);
        for (uint16_t k = 0; k < x.numPlantas; k++) {
            tramos_pilar_t *t = &x.planta[k].tramos;
            mem_free(t->tramo);
            t->numTramos = 2;
            t->tramo = nuevo<tramo_pilar_t>(2);
            t->tramo[0] = {0.0, 1.5, TRAMO_PILAR_SIN_ASIGNAR};
            t->tramo[1] = {1.5, 3.0, TRAMO_PILAR_ULTIMO};
        }
        obra_inserta_pilar(o, &x, punto);
        obra_libera_pilar(&x, o->datosRes.series_perfiles);
    }

    // One shear-wall type of two legs over every floor, used 300 times.
    void *d = NULL;
    cpant_crea_pantalla(&d, o);
    pantalla_t *pt = (pantalla_t *)d;
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica("Tipo 1");
    pt->gpi = 0;
    pt->gpf = GRUPOS;
    obra_plantas_de_grupos(o, 0, GRUPOS, &pt->primeraPlanta, &pt->numPlantas);
    const double xy[3][2] = {{0, 0}, {1, 0}, {1, 1}};
    const uint16_t tr[2][2] = {{0, 1}, {1, 2}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 3, tr, 2, 100, 150, pt);
    geo_pon_tipo(o->pantallas, 0, &g, o);
    for (int i = 0; i < PANTALLAS; i++) {
        uint16_t punto = prueba_anyade_punto(o->puntos, 2.5 + 5.0 * (i % 50), 2.5 + 5.0 * (i / 50));
        geoUsada_t u;
        obra_pantusada_defecto(o, &u);
        u.geoTipo = 0;
        char ref[16];
        std::snprintf(ref, sizeof ref, "M%d", i + 1);
        cad_libera(u.pantUsada.ref);
        u.pantUsada.ref = cad_duplica(ref);
        obra_inserta_pantusada(o, &u, punto);
        obra_libera_geousada(o, &u);
    }

    // Walls over every floor, each with its reinforcement on every floor.
    for (int i = 0; i < MUROS; i++) {
        muro_t *m = mur_crea_defecto(0, GRUPOS, o);
        m->id = (uint16_t)(i + 1);
        mur_puntos_orientados(punto_t{(double)i, -10.0}, punto_t{(double)i + 4.0, -9.0}, m);
        m->armados = (armado2d_t **)mem_calloc(m->numPlantas, sizeof(armado2d_t *));
        for (uint16_t k = 0; k < m->numPlantas; k++) m->armados[k] = armado2d_Crea();
        arr_AnyadirPuntero(o->muros, m);
    }

    // Calculated: group data, each column's and storey's span data, the
    // mesh numbering of every used wall.
    o->calculada = CIERTO;
    o->calcCim = nuevo<calc_grupo_t>();
    *o->calcCim = {{1, 2, 3, 4}, 5};
    for (uint16_t k = 0; k < o->numGrupos; k++) {
        o->grupo[k].calc = nuevo<calc_grupo_t>();
        *o->grupo[k].calc = {{10u + k, 0, 0, 70000}, (uint16_t)(7 + k)};
    }
    for (uint16_t i = 0; i < o->numPilares; i++) {
        pilar_t *x = &o->pilar[i];
        x->calc = pilcalc_crea(x->tramos_gpi.numTramos);
        for (uint16_t k = 0; k < x->numPlantas; k++) {
            x->planta[k].calc = pilcalc_crea(x->planta[k].tramos.numTramos);
            for (uint16_t t = 0; t < x->planta[k].tramos.numTramos; t++) rellena_calc(&x->planta[k].calc->tramo[t], k + t);
        }
    }
    for (uint16_t i = 0; i < o->pantallas->numGeoUsadas; i++) {
        pantUsada_t *u = &o->pantallas->geoUsada[i].pantUsada;
        uint16_t np = geo_pantalla_usada(o->pantallas, i)->numPlantas;
        calc_pantalla_t *c = nuevo<calc_pantalla_t>();
        c->valor = 4;
        c->numVertices = 3;
        c->verticePant = nuevo<vertice_pant_t>(3);
        for (uint16_t v = 0; v < 3; v++) c->verticePant[v] = {xy[v][0], xy[v][1], 17u + v, v == 1 ? 'S' : 'N', 'N'};
        c->numSegmentos = 2;
        c->segmentoPant = nuevo<segmento_pant_t>(2);
        for (uint16_t s = 0; s < 2; s++) {
            c->segmentoPant[s].valor_1 = s;
            c->segmentoPant[s].valor_2 = (uint16_t)(s + 1);
            c->segmentoPant[s].numNudoInter = 2;
            c->segmentoPant[s].nudoInter = nuevo<uint32_t>(2);
        }
        c->parteDePlanta = nuevo<uint32_t>(np + 1u);
        c->primerNudoDePlanta = nuevo<uint32_t>(np + 1u);
        c->aristasDePlanta = nuevo<aristas_planta_t>(np);
        for (uint16_t k = 0; k < np; k++) {
            c->aristasDePlanta[k].valor = k;
            c->aristasDePlanta[k].arista = nuevo<arista_pant_t>(3);
            arista_pant_t &a = c->aristasDePlanta[k].arista[1];
            a.num = 1;
            a.nudoInter = nuevo<uint32_t>(1);
            a.parteInter = nuevo<uint32_t>(1);
            a.nudoInter[0] = 40u + k;
        }
        u->calc = c;
    }

    // With results: every span of every storey reinforced, every leg of
    // every used wall on every floor.
    o->con_resultados = CIERTO;
    for (uint16_t i = 0; i < o->numPilares; i++) {
        pilar_t *x = &o->pilar[i];
        x->result = pires_crea(x->tramos_gpi.numTramos);
        rellena_result(&x->result->arranque, 1);
        x->result->valor_resultado = 0.625;
        for (uint16_t k = 0; k < x->numPlantas; k++) {
            x->planta[k].result = pires_crea(x->planta[k].tramos.numTramos);
            for (uint16_t t = 0; t < x->planta[k].tramos.numTramos; t++)
                rellena_result(&x->planta[k].result->tramo[t], k + t);
        }
    }
    for (uint16_t i = 0; i < o->pantallas->numGeoUsadas; i++) {
        pantUsada_t *u = &o->pantallas->geoUsada[i].pantUsada;
        uint16_t np = geo_pantalla_usada(o->pantallas, i)->numPlantas;
        result_pantalla_t *r = nuevo<result_pantalla_t>();
        r->planta = nuevo<array_t *>(np);
        for (uint16_t k = 0; k < np; k++) {
            r->planta[k] = arr_Crear(0, elem_PUNTERO, 0);
            for (uint16_t s = 0; s < o->pantallas->geoTipo[0].SegBase.numero; s++) {
                armado2d_t *a = armado2d_Crea();
                // Diameters the walls may use (the series' first is not).
                a->caraIzq.indDiamH = a->caraIzq.indDiamV = 1;
                a->caraDer.indDiamH = a->caraDer.indDiamV = 1;
                a->caraIzq.separacionV = 0.2;
                a->numRamas = 2;
                a->factor_cumplimiento = 1.0;
                arr_AnyadirPuntero(r->planta[k], a);
            }
        }
        u->result = r;
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});   // materials, catalogs
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    vdir_crea_directorio("/OBRAS");
    obra_t o;
    construye(&o);

    auto a = reloj::now();
    obra_graba(&o);
    auto b = reloj::now();
    obra_t l;
    obra_crea(&l, CIERTO, FALSO);
    l.nombre = cad_duplica(RUTA);
    auto c = reloj::now();
    BOOL leido = obra_lee(&l, NULL);
    auto d = reloj::now();

    // Every combination group chosen, so that the checks run to their end.
    l.datosCalc->grupoCmbDesplazam = l.datosCalc->grupoCmbHormigon = l.datosCalc->grupoCmbAceroCon =
        l.datosCalc->grupoCmbAceroLam = l.datosCalc->grupoCmbCimentacT = 1;
    auto e = reloj::now();
    BOOL fallo = leido ? obra_comprueba_antes_de_calcular(&l, 1, NULL) : CIERTO;
    auto f = reloj::now();

    std::printf("obra de %u plantas, %u pilares, %u pantallas usadas, %u muros, calculada con resultados\n",
                (unsigned)l.numPlantas, (unsigned)l.numPilares, (unsigned)l.pantallas->numGeoUsadas,
                l.muros != NULL ? (unsigned)arr_GetNumElementos(l.muros) : 0u);
    std::printf("fichero: %lld bytes\n", (long long)vdir_longitud_fichero(RUTA));
    std::printf("grabar: %.1f ms (objetivo < 1000)\n", ms(a, b));
    std::printf("leer:   %.1f ms (objetivo < 1000)\n", ms(c, d));
    std::printf("comprobaciones antes de calcular (modo 1): %.1f ms (objetivo < 2000)%s\n", ms(e, f),
                fallo ? ", con un fallo" : "");
    int r = leido && l.numPilares == PILARES && l.pantallas->numGeoUsadas == PANTALLAS && l.muros != NULL &&
                    arr_GetNumElementos(l.muros) == (uint32_t)MUROS && l.calculada && l.con_resultados &&
                    l.pilar[PILARES - 1].planta[GRUPOS - 1].result != NULL
                ? 0
                : 1;
    if (r != 0) std::printf("la obra leida no es la grabada\n");
    obra_libera(&l);
    obra_libera(&o);
    dmater_libera();
    return r;
}
