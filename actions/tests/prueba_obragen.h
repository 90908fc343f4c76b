// prueba_obragen.h - a job of the tests of this folder for the job access
// table: its seismic record and its group and floor records, with names
// "Grupo n" and "Planta n", levels every 3 m from -1.5 and concrete code 3.
#pragma once

#include <vector>

#include "datsismo.h"
#include "obragen.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// A job of the test: its record and the group and floor records.
struct Obra {
    datsismo_t *sismo = datsismo_crea();
    std::vector<datsismo_grupo_t *> grupos;
    std::vector<datsismo_planta_t *> plantas;
    Obra(uint32_t num_grupos, uint32_t num_plantas)
    {
        for (uint32_t i = 0; i < num_grupos; i++) grupos.push_back(datsismo_crea_grupo(sismo));
        for (uint32_t i = 0; i < num_plantas; i++) plantas.push_back(datsismo_crea_planta(sismo));
    }
    ~Obra()
    {
        for (auto &g : grupos) datsismo_libera_grupo(&g);
        for (auto &p : plantas) datsismo_libera_planta(&p);
        datsismo_libera(&sismo);
    }
};

Obra *de(const obraGen *g) { return (Obra *)g->obra; }
uint32_t num_plantas(const obraGen *g) { return (uint32_t)de(g)->plantas.size(); }
uint32_t num_grupos(const obraGen *g) { return (uint32_t)de(g)->grupos.size(); }
datsismo_t *sismo_de(const obraGen *g) { return de(g)->sismo; }
datsismo_planta_t *planta_de(const obraGen *g, uint32_t i) { return de(g)->plantas[i]; }
datsismo_grupo_t *grupo_de(const obraGen *g, uint32_t i) { return de(g)->grupos[i]; }
double cimentacion(const obraGen *) { return -1.5; }
double cota(const obraGen *, uint32_t i) { return -1.5 + 3.0 * (i + 1); }
char *nombre_planta(const obraGen *, uint32_t i) { return cad_formato("Planta %u", i + 1); }
char *nombre_grupo(const obraGen *, uint32_t i) { return cad_formato("Grupo %u", i + 1); }
int32_t norma(const obraGen *) { return 3; }

obraGen *tabla(Obra *o)
{
    return obraGen_crea(o, num_plantas, num_grupos, sismo_de, planta_de, grupo_de, cimentacion, cota, nombre_planta,
                        nombre_grupo, norma);
}

}  // namespace
