// obragen.cpp - the job access table (see obragen.h).
#define MODULO_FUENTE "obragen (COMBS)"
#include "obragen.h"

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Fills a table of callbacks over an opaque job record; the readers below call through it. Each
// reader tests the table and then its slot, and passes the table itself, through which the
// callback reaches obra. The two levels and the concrete code have no reader here, so their users
// must test those slots themselves.
obraGen *obraGen_crea(void *obra, uint32_t (*num_plantas)(const obraGen *), uint32_t (*num_grupos)(const obraGen *),
                      datsismo_t *(*sismo)(const obraGen *),
                      datsismo_planta_t *(*sismo_planta)(const obraGen *, uint32_t),
                      datsismo_grupo_t *(*sismo_grupo)(const obraGen *, uint32_t),
                      double (*cota_cimentacion)(const obraGen *), double (*cota_planta)(const obraGen *, uint32_t),
                      char *(*nombre_planta)(const obraGen *, uint32_t),
                      char *(*nombre_grupo)(const obraGen *, uint32_t), int32_t (*norma_hormigon)(const obraGen *))
{
    obraGen *g = (obraGen *)mem_calloc(1, sizeof(obraGen));
    g->obra = obra;
    g->num_plantas = num_plantas;
    g->num_grupos = num_grupos;
    g->sismo = sismo;
    g->sismo_planta = sismo_planta;
    g->sismo_grupo = sismo_grupo;
    g->cota_cimentacion = cota_cimentacion;
    g->cota_planta = cota_planta;
    // Both name getters have the same type, so exchanging them, here or in a call, would compile
    // and swap floor names with group names.
    g->nombre_grupo = nombre_grupo;
    g->nombre_planta = nombre_planta;
    g->norma_hormigon = norma_hormigon;
    return g;
}

uint32_t obraGen_num_plantas(const obraGen *g) { return g != NULL && g->num_plantas != NULL ? g->num_plantas(g) : 0; }
uint32_t obraGen_num_grupos(const obraGen *g) { return g != NULL && g->num_grupos != NULL ? g->num_grupos(g) : 0; }
datsismo_t *obraGen_sismo(const obraGen *g) { return g != NULL && g->sismo != NULL ? g->sismo(g) : NULL; }

// The index goes to the callback unchecked; keeping it below the floor count is left to the caller
// or the callback.
datsismo_planta_t *obraGen_sismo_planta(const obraGen *g, uint32_t planta)
{
    return g != NULL && g->sismo_planta != NULL ? g->sismo_planta(g, planta) : NULL;
}

datsismo_grupo_t *obraGen_sismo_grupo(const obraGen *g, uint32_t grupo)
{
    return g != NULL && g->sismo_grupo != NULL ? g->sismo_grupo(g, grupo) : NULL;
}

char *obraGen_nombre_grupo(const obraGen *g, uint32_t grupo)
{
    char *n = g != NULL && g->nombre_grupo != NULL ? g->nombre_grupo(g, grupo) : NULL;
    // A callback that answers NULL also ends here. The empty text is a fresh copy because the
    // caller frees the result in every case.
    return n != NULL ? n : cad_duplica("");
}

char *obraGen_nombre_planta(const obraGen *g, uint32_t planta)
{
    char *n = g != NULL && g->nombre_planta != NULL ? g->nombre_planta(g, planta) : NULL;
    return n != NULL ? n : cad_duplica("");
}
