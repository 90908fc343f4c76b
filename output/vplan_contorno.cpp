// vplan_contorno.cpp - a plot file measured into a contour, and points
// added to a contour (see vplan_contorno.h).
#include "vplan_contorno.h"

#include <cmath>

#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "vplan_plano.h"

BOOL vplan_inserta_plano(const char *ruta, int16_t familia, double divEscala, const BYTE *capas,
                         vplan_salida_t *salida, vplan_contorno_t *contorno, int16_t tipo, int32_t valor,
                         const texto_var_t *textoVar)
{
    (void)capas;   // see the head: the layer map is not applied
    vplan_libera_contorno(contorno);
    if (ruta == NULL || ruta[0] == '\0' || !vdir_existe_fichero(ruta))
        return FALSO;
    if (!(divEscala > 0.) || !std::isfinite(divEscala))
        divEscala = 1.;
    const int16_t modo = tipo == VPLAN_CONTORNO_RECTANGULO ? 1 : 0;
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    // Offset 0, cosine 1 and sine 0 leave the drawing in place, so only divEscala acts. An
    // inverted box means that no point was added.
    BOOL datos = vplan_limites_plano_transformado(ruta, familia, valor, textoVar, NULL, &env, modo, 0, NULL, 0., 0.,
                                                  1., 0., divEscala) != 0 &&
                 env.xmin <= env.xmax && env.ymin <= env.ymax;
    if (datos && modo == 0 && env.numVertices < 3)
        datos = FALSO;   // a point or a segment outlines nothing
    if (datos) {
        contorno->xmin = env.xmin;
        contorno->xmax = env.xmax;
        contorno->ymin = env.ymin;
        contorno->ymax = env.ymax;
        if (modo == 0) {
            contorno->numVertices = env.numVertices;
            // The contour needs an array of its own, because the envelope's vertices are released
            // below.
            contorno->vertice =
                static_cast<vplan_punto_t *>(mem_malloc((size_t)env.numVertices * sizeof(vplan_punto_t)));
            for (int32_t i = 0; i < env.numVertices; i++)
                contorno->vertice[i] = {env.vertice[i].x, env.vertice[i].y};
        }
        // The same transformation as in the measurement, so that copy and outline coincide.
        // Nothing is copied when there is no outline.
        if (salida != NULL)
            vplan_copia_plano(salida, ruta, 0., 0., 1., 0., divEscala);
    }
    mt_envolvente_libera(&env);
    return datos;
}

void vplan_amplia_contorno(double x, double y, vplan_contorno_t *contorno, BOOL esRectangulo)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 2.0e5 || std::fabs(y) > 2.0e5)
        return;   // beyond what 32 bits of 0.0001 m hold
    // At the limit, 2.0e5 m gives 2.0e9 units, still below INT32_MAX. For example, 1.23456 m
    // becomes 12346.
    const int32_t ix = (int32_t)std::lround(x * 10000.), iy = (int32_t)std::lround(y * 10000.);
    // Four separate tests, without else: in an empty box the first point has to set both the
    // minimum and the maximum.
    if (ix < contorno->xmin) contorno->xmin = ix;
    if (ix > contorno->xmax) contorno->xmax = ix;
    if (iy < contorno->ymin) contorno->ymin = iy;
    if (iy > contorno->ymax) contorno->ymax = iy;
    if (esRectangulo)
        return;
    contorno->vertice = static_cast<vplan_punto_t *>(
        mem_realloc(contorno->vertice, (size_t)(contorno->numVertices + 1) * sizeof(vplan_punto_t)));
    contorno->vertice[contorno->numVertices++] = {ix, iy};
}
