// planarray_recoloca.cpp - the outlines of plot files read again into the
// sheets that show them and into the contour file, after the main program
// redrew them (a scale change) or a new list brought them.
#include "planarray.h"

#include <cmath>

#include "polig.h"
#include "polig_c.h"
#include "polidibu.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_plano.h"

static void anota(std::string *aviso, const std::string &t)
{
    if (aviso == NULL) return;
    if (!aviso->empty()) *aviso += "\n";
    *aviso += t;
}

// The outline of the plot file in centimetres (the extents' points / 100, as
// the plans write them into the list); NULL when it cannot be read.
static array_t *contorno_de(const std::string &fichero)
{
    if (!vdir_existe_fichero(fichero.c_str())) return NULL;
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    array_t *p = NULL;
    if (vplan_limites_plano(fichero.c_str(), -1, 0, NULL, NULL, &env, 0, 0, NULL) != 0 && env.numVertices >= 3 &&
        env.xmin < env.xmax && env.ymin < env.ymax) {
        p = arr_Crear(0, elem_PUNTO2D, 0);
        for (int32_t i = 0; i < env.numVertices; i++)
            arr_AnyadirPunto2D(p, env.vertice[i].x / 100.0, env.vertice[i].y / 100.0);
        polig_limpia(p);
        if (arr_GetNumElementos(p) < 3) {
            arr_Destruir(p);
            p = NULL;
        }
    }
    mt_envolvente_libera(&env);
    return p;
}

uint32_t planarray_relee_contornos(planarray_t *a, const std::vector<std::string> &ficheros, idx_fichero_t *contornos,
                                   std::string *aviso)
{
    uint32_t leidos = 0;
    for (const std::string &f : ficheros) {
        const std::string sin_unidad = f.size() >= 2 && f[1] == ':' ? f.substr(2) : f;
        array_t *nuevo = contorno_de(f);
        if (nuevo == NULL) {
            anota(aviso, "El contorno de " + f + " no se puede leer; el dibujo queda como estaba");
            continue;
        }
        char *clave = idx_clave_rellena(contornos, sin_unidad.c_str());
        array_t *viejo = NULL;
        char *nombre = NULL;
        if (clave == NULL || !idx_existe_clave(contornos, clave) || !polig_lee_idx(contornos, clave, &viejo, &nombre)) {
            anota(aviso, "El contorno de " + f + " no es de esta composicion; el dibujo queda como estaba");
            arr_Destruir(nuevo);
            if (clave != NULL) mem_free(clave);
            continue;
        }
        double dx = 0.0, dy = 0.0;
        polig_lleva_al_origen(nuevo, &dx, &dy);
        // every sheet's first visible piece of that plot file takes the new outline
        uint32_t vistos = 0;
        for (cplano_t *p : a->planos) {
            uint32_t j = 0, k = 0;
            if (!cplano_busca_fpl(p, sin_unidad.c_str(), &j, &k) && !cplano_busca_fpl(p, f.c_str(), &j, &k)) continue;
            polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
            contorno_ajusta(q->contorno, nuevo);
            q->despx = dx;
            q->despy = dy;
            vistos++;
        }
        if (vistos == 0) {
            anota(aviso, "Ninguna hoja muestra " + f + "; su contorno queda como estaba");
        } else if (polig_graba_idx(contornos, clave, nuevo, nombre != NULL ? nombre : "")) {
            leidos++;
        }
        arr_Destruir(nuevo);
        arr_Destruir(viejo);
        if (nombre != NULL) cad_libera(nombre);
        mem_free(clave);
    }
    return leidos;
}
