// prueba_ejemplo_calculado.h - the example job on a program test's drive
// made a calculated one, as the solver leaves it for the column design: the
// calculation records of the job, its foundation, its groups and its
// columns, and the result files named as the job in its temporary folder.
// The worst-case sets file (EPP) holds for every column the set of its
// start and one set a span, bottom up, laid out by the test writer of that
// file (prueba_resultados.h), each span's calculation entry pointing at its
// set, and every storey span unbraced in the job braced at its top by a
// floor 0.30 m deep (the support zones the calculation assigns).  The
// forces per hypothesis (EHP) give every span two force points (its bottom
// and top) with every force 0 in every hypothesis of the solver; the shear
// walls' files (DEP, EPG) are there and empty; each shear wall used has
// its calculation record (prueba_calculo_de_pantallas).  Header only; the
// caller links the job's libraries.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datcalc.h"
#include "fichplan.h"
#include "fobra.h"
#include "geoobra.h"
#include "leeplant.h"
#include "obra.h"
#include "obracond.h"
#include "obrapath.h"
#include "obtramo.h"
#include "pilares.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_resultados.h"
#include "prueba_unidad.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

// Every used shear wall of the job given the calculation record the job
// keeps for it, shaped as the calculation leaves it for the wall's type: a
// vertex per base point of the type (at its place, on no other wall), a
// segment per leg between its two vertices, part and node numbers 0 on
// every floor, no intermediate nodes.
inline void prueba_calculo_de_pantallas(obra_t *obra)
{
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; go != NULL && i < go->numGeoUsadas; i++) {
        pantUsada_t *u = &go->geoUsada[i].pantUsada;
        const geo_t *tipo = &go->geoTipo[go->geoUsada[i].geoTipo];
        const uint16_t n = geo_pantalla_usada(go, i)->numPlantas;
        calc_pantalla_t *c = (calc_pantalla_t *)mem_calloc(1, sizeof(calc_pantalla_t));
        c->numVertices = tipo->PunBase.numero;
        c->verticePant = (vertice_pant_t *)mem_calloc(c->numVertices, sizeof(vertice_pant_t));
        for (uint16_t v = 0; v < c->numVertices; v++) {
            cota_xy_punto(v, &tipo->PunBase, &c->verticePant[v].x, &c->verticePant[v].y);
            c->verticePant[v].comun = 'N';
            c->verticePant[v].marca = 'N';
        }
        c->numSegmentos = tipo->SegBase.numero;
        c->segmentoPant = (segmento_pant_t *)mem_calloc(c->numSegmentos, sizeof(segmento_pant_t));
        for (uint16_t k = 0; k < c->numSegmentos; k++) {
            c->segmentoPant[k].valor_1 = tipo->SegBase.lista[k].origen.ind;
            c->segmentoPant[k].valor_2 = tipo->SegBase.lista[k].extremo.ind;
            c->segmentoPant[k].nudoInter = (uint32_t *)mem_calloc(1, sizeof(uint32_t));
        }
        c->parteDePlanta = (uint32_t *)mem_calloc(n + 1u, sizeof(uint32_t));
        c->primerNudoDePlanta = (uint32_t *)mem_calloc(n + 1u, sizeof(uint32_t));
        c->aristasDePlanta = (aristas_planta_t *)mem_calloc(n > 0 ? n : 1, sizeof(aristas_planta_t));
        for (uint16_t k = 0; k < n; k++)
            c->aristasDePlanta[k].arista = (arista_pant_t *)mem_calloc(c->numVertices, sizeof(arista_pant_t));
        u->calc = c;
    }
}

// The set of one span of a column (its index in the job, the span's index
// along the column from 0, the column's span count); the start takes the
// set of span 0.
typedef std::function<prueba_conjunto_t(uint16_t pilar, uint16_t tramo, uint16_t tramos)> prueba_pesimos_ejemplo_t;

// The job named nombre (a suite path) read into vdefObra as the programs
// read it (the international settings first); false, vdefObra freed, when
// it cannot be read.
inline bool prueba_lee_obra(const char *nombre)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(nombre);
    if (!obra_lee(&vdefObra, NULL)) {
        obra_libera(&vdefObra);
        return false;
    }
    return true;
}

// The example job without its shear wall (its type and its use), for a
// design of its columns: the walls' design is not in this version, and the
// columns of a job with shear walls are not designed without it.  Each
// group is read as the program's group choice reads it (the wall's screen
// no longer made) and saved as read.  false when the job or a group cannot
// be read or written.
inline bool prueba_quita_pantallas_ejemplo(const char *nombre)
{
    if (!prueba_lee_obra(nombre)) return false;
    while (vdefObra.pantallas->numGeoTipo > 0) obra_borra_tipo_pantalla(&vdefObra, vdefObra.pantallas->numGeoTipo - 1);
    obra_graba(&vdefObra);
    vdef_actualiza_num_pantallas();
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    bool bien = true;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (pl == NULL) {
            bien = false;
            continue;
        }
        if (!fpl_graba_planta(g, pl)) bien = false;
        pl_borra(pl);
    }
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    obra_libera(&vdefObra);
    return bien;
}

// The job held by vdefObra made calculated with the sets given, written
// and its result files beside it; the record keeps the calculated job.
inline void prueba_calcula_obra_abierta(const prueba_pesimos_ejemplo_t &pesimos)
{
    vdefObra.calculada = CIERTO;
    // a job with a modal seismic action: the solver's modal participation
    // with it (every value 0), as a calculation leaves it
    datosCalc_t *dc = vdefObra.datosCalc;
    if (dc != NULL && obcmb_numHipRealDinamicas(dc) > 0 && dc->numModos > 0 && !dc->coefParticipacion_calculados) {
        dc->coefParticipacion = coefpart_crea(dc);
        dc->coefParticipacion_calculados = CIERTO;
    }
    if (vdefObra.calcCim == NULL) vdefObra.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < vdefObra.numGrupos; i++)
        if (vdefObra.grupo[i].calc == NULL) vdefObra.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    std::string epp;
    // the EHP's point blocks: every hypothesis of the solver, six values
    const uint16_t hipotesis = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    int32_t puntos_ehp = 0;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        pilar_t &p = vdefObra.pilar[i];
        if (p.result != NULL) pires_libera(p.result, p.dat_placa_anclaje, NULL);
        p.result = NULL;
        pilcalc_libera(p.calc);
        p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            if (p.planta[k].result != NULL) pires_libera_planta(p.planta[k].result, NULL);
            p.planta[k].result = NULL;
            pilcalc_libera(p.planta[k].calc);
            p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
            for (uint16_t t = 0; t < p.planta[k].tramos.numTramos; t++) {
                tramo_pilar_t &z = p.planta[k].tramos.tramo[t];
                if (z.cota_inferior == TRAMO_COTA_SIN_ASIGNAR || z.cota_superior - z.cota_inferior < 0.01) {
                    z.cota_inferior = -0.30;
                    z.cota_superior = 0.0;
                }
            }
        }
        const uint16_t n = obtramo_num_tramos(&p);
        std::vector<prueba_tramo_epp_t> tramos;
        for (uint16_t t = 0; t < n; t++) tramos.push_back({pesimos(i, t, n), {}});
        const prueba_posiciones_epp_t pos = prueba_epp_columna(epp, pesimos(i, 0, n), tramos);
        p.calc->posArranques = pos.arranque;
        for (uint16_t t = 0; t < n; t++) {
            calc_tramo_t *c = obtramo_calculo(&p, t);
            c->posEnvolventes = pos.tramos[t];
            c->numPuntosEsf = 2;
            c->posEsfuerzos = 6 * puntos_ehp;
            puntos_ehp += 2;
        }
    }
    const std::string ehp(sizeof(double) * 6 * (size_t)hipotesis * (size_t)puntos_ehp, '\0');
    prueba_calculo_de_pantallas(&vdefObra);
    obra_graba(&vdefObra);
    for (const char *ext : {".EHP", ".EPP", ".DEP", ".EPG"}) {
        char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, sis, sizeof sis);
        std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
        const std::string e(ext);
        UnidadPrueba::escribe(sis, e == ".EPP" ? epp : e == ".EHP" ? ehp : "");
        cad_libera(ruta);
    }
}

// The job named nombre (a suite path) read, made calculated with the sets
// given and written back; FALSO when the job cannot be read.
inline bool prueba_calcula_ejemplo(const char *nombre, const prueba_pesimos_ejemplo_t &pesimos)
{
    if (!prueba_lee_obra(nombre)) return false;
    prueba_calcula_obra_abierta(pesimos);
    obra_libera(&vdefObra);
    return true;
}
