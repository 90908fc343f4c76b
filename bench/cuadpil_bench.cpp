// The column schedule and the reinforcement chapter at size: a job of
// 2,000 columns of 50 floors (one span a floor), in 200 types that differ
// only in the bars of their top span, so that telling two types apart runs
// through every floor.  Times the building of the schedule without the
// compliance checks (aim: under 2 s), a column re-placed after an edit, and
// the reinforcement table of the columns written to a listing file (the
// span checks left out, their slots empty: the walk of every span's
// worst-case sets, the texts and the table; aim: under 20 s).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banco_unidad.h"
#include "convers.h"
#include "cuadtipo.h"
#include "dimenpil.h"
#include "lstarm.h"
#include "obra.h"
#include "obrapath.h"
#include "obtramo.h"
#include "piezas.h"
#include "pilares.h"
#include "prueba_resultados.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int PILARES = 2000, PLANTAS = 50, TIPOS = 200;

void columna(obra_t *o, int i)
{
    pilar_t *p = &o->pilar[i];
    *p = pilar_t{};
    p->ref = cad_formato("P%d", i + 1);
    p->numPlantas = PLANTAS;
    p->gpf = PLANTAS;
    p->cota_inf_apoyo_gpi = -0.5;
    p->calc = pilcalc_crea(0);
    p->planta = (planta_pilar_t *)mem_calloc(PLANTAS, sizeof(planta_pilar_t));
    for (int k = 0; k < PLANTAS; k++) {
        planta_pilar_t *pl = &p->planta[k];
        pl->pieza = descpiez_crea_rectangulo(0.30, 0.30);
        pl->tramos.numTramos = 1;
        pl->tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        pl->tramos.tramo[0] = {-0.3, 0.0, 0};
        pl->calc = pilcalc_crea(1);
    }
    dimenpil_crea_resultado_pilar(p);
    const int tipo = i % TIPOS;
    for (uint16_t t = 0; t < PLANTAS; t++) {
        tramo_result_t *r = obtramo_resultado(p, t);
        r->rr.esq = {4, 2, 0.5};
        r->rr.estrR = {1, 0, 0.15};
        if (t == PLANTAS - 1) {
            r->rr.esq.indDiam = (BYTE)(tipo % 5);
            r->rr.caraX = {(BYTE)(2 * (tipo / 5)), 1, 0.5};
        }
    }
    p->result->arranque.rr.esq = {4, 2, 0.5};
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    Internacional.sistema_unidades = 1;
    conv_inicia();
    std::filesystem::create_directories(unidad.en("OBRAS"));

    obra_t o{};
    o.nombre = cad_duplica("\\OBRAS\\BANCO.Q8E");
    o.calculada = CIERTO;
    o.numPlantas = PLANTAS;
    o.planta = (planta_t *)mem_calloc(PLANTAS, sizeof(planta_t));
    for (int i = 0; i < PLANTAS; i++) o.planta[i].altura = 3.0;
    o.numGrupos = PLANTAS;
    o.grupo = (grupo_t *)mem_calloc(PLANTAS, sizeof(grupo_t));
    for (int i = 0; i < PLANTAS; i++) o.grupo[i].numPlantas = 1;
    o.datosRes.numSeries = 1;
    o.datosRes.serie = (serie_diametros_t *)mem_calloc(1, sizeof(serie_diametros_t));
    o.datosRes.serie->numDiams = 5;
    o.datosRes.serie->diam = (diametro_t *)mem_calloc(5, sizeof(diametro_t));
    const char *nombres[5] = {"8", "10", "12", "16", "20"};
    for (int i = 0; i < 5; i++) {
        o.datosRes.serie->diam[i].nombre = cad_duplica(nombres[i]);
        o.datosRes.serie->diam[i].utilizable_en_pilares = 1;
    }
    tabla_armado_t tabla{};
    tabla.clase = TABLA_PILARES;
    o.datosRes.tablaPil = &tabla;
    o.numPilares = PILARES;
    o.pilar = (pilar_t *)mem_calloc(PILARES, sizeof(pilar_t));
    for (int i = 0; i < PILARES; i++) columna(&o, i);

    auto a = reloj::now();
    cuadro_pilares_t cuadro{};
    cuadpil_crea(&o, NULL, &cuadro);
    const double tCrea = ms(a, reloj::now());
    const int tipos = cuadro.numTiposPilares;

    // The last column edited and placed again: it leaves its type of ten
    // and joins the first equal type.
    obtramo_resultado(&o.pilar[PILARES - 1], PLANTAS - 1)->rr.esq.indDiam = 0;
    a = reloj::now();
    cuadpil_recoloca_pilar(&o, &cuadro, cuadpil_tipo_de_pilar(&cuadro, PILARES - 1), PILARES - 1, CIERTO);
    const double tRecoloca = ms(a, reloj::now());
    cuadpil_libera(&cuadro);

    // The calculation's worst-case sets of every span, then the listing.
    std::string epp = "\x55";
    for (int i = 0; i < PILARES; i++) {
        pilar_t *p = &o.pilar[i];
        std::vector<prueba_tramo_epp_t> tramos(PLANTAS, prueba_tramo_epp_t{{{20, 1, -1}, {25, -2, 1}}, {}});
        prueba_posiciones_epp_t pos = prueba_epp_columna(epp, {{50, 0, 0}}, tramos);
        p->calc->posArranques = pos.arranque;
        for (uint16_t t = 0; t < PLANTAS; t++) obtramo_calculo(p, t)->posEnvolventes = pos.tramos[t];
    }
    for (const char *ext : {".EPP", ".EHP"}) {
        char *n = opath_fichero_obra_tmp(o.nombre, ext);
        std::string r = n;
        cad_libera(n);
        for (char &c : r)
            if (c == '\\') c = '/';
        while (!r.empty() && r[0] == '/') r.erase(0, 1);
        std::filesystem::create_directories(unidad.en(r).parent_path());
        std::ofstream f(unidad.en(r), std::ios::binary);
        if (std::string(ext) == ".EPP") f << epp;
    }
    a = reloj::now();
    listado_t *l = vlist_abre_listado("\\OBRAS\\BANCO.LST", 0);
    lstarm_armados_pilares(l, &o, 1);
    vlist_cierra_listado(l);
    const double tLista = ms(a, reloj::now());

    printf("job: %d columns of %d floors, %d types\n", PILARES, PLANTAS, tipos);
    printf("  schedule built (no checks)   %9.1f ms  (aim 2000 ms)\n", tCrea);
    printf("  a column placed again        %9.3f ms\n", tRecoloca);
    printf("  reinforcement table listed   %9.1f ms  (aim 20000 ms)\n", tLista);
    return 0;
}
