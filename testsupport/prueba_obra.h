// prueba_obra.h - the job record in tests: the fakes of the subsystems the
// job record holds but does not own, and the check of its invariants.
//
// Fakes (prueba_obra.cpp, library velk_prueba_obra; link it in place of the
// real subsystems, which the job library never stands in for):
//   - seismic records (actions/acciones.h): a job record with two heights,
//     both -1.0 (unset) when made; group and floor records with one value
//     that their copies keep;
//   - combination data: made with one hypothesis in indiceH and coefH and
//     an own global-stability record, so that a caller that replaces them
//     shows; frees its members; additional load cases with none;
//   - point set (annotation/cotas.h): associations and levels in memory,
//     as the dimension-line subsystem keeps them (inserting an association
//     inserts its levels after those of the associations below it);
//   - base plates (steel/placas.h): a configuration and plate data that
//     are plain blocks;
//   - hypothesis names: "H" + the number;
//   - column pieces (steel/piezas.h): rectangles and circles with their
//     extents, and steel members (prueba_pieza_metalica) with given extents.
//   prueba_obra_vivos() counts the fake records alive, so that a test can
//   see a freed job hold none.
//
// prueba_invariantes_obra(obra) checks every invariant of the job record
// and returns the broken ones, one a line ("" when all hold); tests run it
// after each operation on a job.  It does not yet check the job's bar
// series (at least one after creation), which come with the job materials.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "acciones.h"
#include "cotas.h"
#include "obra.h"
#include "piezas.h"
#include "placas.h"

struct datsismo_t {
    double alturas[2];
};
struct datsismo_grupo_t {
    int valor;
};
struct datsismo_planta_t {
    int valor;
};
struct configPlacas_t {
    int valor;
};
struct datancl_t {
    int valor;
};
struct descpiez_t {
    int tipo;
    double L, R, B, T;   // extents about the reference point
};

// Fake records alive now.
int prueba_obra_vivos(void);
descpiez_t *prueba_pieza_metalica(double L, double R, double B, double T);
datancl_t *prueba_placa(void);
datsismo_grupo_t *prueba_sismo_grupo(int valor);
datsismo_planta_t *prueba_sismo_planta(int valor);

inline std::string prueba_invariantes_obra(const obra_t *o)
{
    std::ostringstream e;
    const bool est = o->con_estructura != 0;
    if (!o->con_estructura && !o->con_conductos) e << "sin estructura ni conductos\n";
    if ((o->datosCalc != NULL) != est) e << "datosCalc\n";
    if ((o->datosPlanosEstr != NULL) != est) e << "datosPlanosEstr\n";
    if ((o->desplRotulosCim != NULL) != est) e << "desplRotulosCim\n";
    if (o->nombre != NULL && o->titulo_1 == NULL) e << "obra con nombre sin titulo_1\n";
    const bool calc = o->calculada != 0, res = o->con_resultados != 0;
    if ((o->calcCim != NULL) != calc) e << "calcCim\n";
    if ((o->grupo != NULL) != (o->numGrupos != 0)) e << "grupo[] y numGrupos\n";
    if ((o->planta != NULL) != (o->numPlantas != 0)) e << "planta[] y numPlantas\n";
    if ((o->pilar != NULL) != (o->numPilares != 0)) e << "pilar[] y numPilares\n";
    if ((o->conductoVert != NULL) != (o->numConductosVert != 0)) e << "conductoVert[]\n";
    if ((o->contorno != NULL) != (o->numContornos != 0)) e << "contorno[]\n";
    if ((o->lineaRepl != NULL) != (o->numLineasRepl != 0)) e << "lineaRepl[]\n";
    if (o->muros == NULL || o->empujes_terreno == NULL) e << "muros o empujes_terreno\n";
    if (o->sismo == NULL || o->asigCCE == NULL || o->puntos == NULL || o->pantallas == NULL) e << "registros fijos\n";
    unsigned suma = 0;
    for (uint16_t g = 0; g < o->numGrupos; g++) {
        const grupo_t *gr = &o->grupo[g];
        if (gr->numPlantas < 1) e << "grupo " << g + 1 << " sin plantas\n";
        if ((gr->calc != NULL) != calc) e << "calc del grupo " << g + 1 << "\n";
        if (gr->numPlantas == 1 && gr->nombreGrupo != NULL) e << "nombre del grupo de una planta " << g + 1 << "\n";
        suma += gr->numPlantas;
    }
    if (suma != o->numPlantas) e << "suma de plantas de los grupos " << suma << " != " << o->numPlantas << "\n";
    const cota_puntos_t *p = o->puntos;
    if (p != NULL) {
        if (p->numAsoc != o->numGrupos + 1) e << "asociaciones " << p->numAsoc << "\n";
        if (p->numNiveles != o->numPlantas + 1) e << "niveles " << p->numNiveles << "\n";
        if (p->numAsoc >= 1 && (p->PunAsoc[0].primerNivel != 0 || p->PunAsoc[0].ultimoNivel != 0))
            e << "asociacion 0\n";
        for (uint16_t a = 1; a < p->numAsoc && a <= o->numGrupos; a++) {
            const cota_asoc_t &x = p->PunAsoc[a];
            if (x.primerNivel != p->PunAsoc[a - 1].ultimoNivel + 1 ||
                x.ultimoNivel - x.primerNivel + 1 != o->grupo[a - 1].numPlantas)
                e << "asociacion " << a << "\n";
        }
        if (p->numNiveles == o->numPlantas + 1) {
            double c = o->cotaCim;
            for (uint16_t n = 0; n <= o->numPlantas; n++) {
                if (n > 0) c += o->planta[n - 1].altura;
                if (std::fabs(p->niveles[n] - c) > 1e-9) e << "nivel " << n << "\n";
            }
        }
    }
    // Elements that rise through the building.
    auto rango = [&](const char *que, unsigned i, uint16_t gpi, uint16_t gpf, uint16_t primera, uint16_t num) {
        if (!(gpi < gpf && gpf <= o->numGrupos)) {
            e << que << " " << i << ": grupos " << gpi << "-" << gpf << "\n";
            return;
        }
        unsigned pr = 0, n = 0;
        for (uint16_t g = 1; g <= gpi; g++) pr += o->grupo[g - 1].numPlantas;
        for (uint16_t g = gpi + 1; g <= gpf; g++) n += o->grupo[g - 1].numPlantas;
        if (pr != primera || n != num) e << que << " " << i << ": plantas\n";
        if ((gpi != 0 && o->grupo[gpi - 1].numPlantas != 1) || o->grupo[gpf - 1].numPlantas != 1)
            e << que << " " << i << ": grupos extremos de mas de una planta\n";
    };
    for (uint16_t i = 0; i < o->numPilares; i++) {
        const pilar_t *c = &o->pilar[i];
        rango("pilar", i, c->gpi, c->gpf, c->primeraPlanta, c->numPlantas);
        if ((c->calc != NULL) != calc || (c->result != NULL) != res) e << "pilar " << i << ": calc o result\n";
        for (uint16_t k = 0; c->planta != NULL && k < c->numPlantas; k++)
            if ((c->planta[k].calc != NULL) != calc || (c->planta[k].result != NULL) != res ||
                c->planta[k].tramos.numTramos < 1)
                e << "pilar " << i << " planta " << k << "\n";
    }
    for (uint16_t i = 0; i < o->numConductosVert; i++) {
        const conductoVert_t *c = &o->conductoVert[i];
        rango("conducto", i, c->gpi, c->gpf, c->primeraPlanta, c->numPlantas);
    }
    return e.str();
}
