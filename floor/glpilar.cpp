// glpilar.cpp - the column lines of the job by number (see glpilar.h).
#include "glpilar.h"

#include <cmath>

#include "cotas.h"
#include "veassert.h"

// Finds a column line of the job by its number and reads its data. Every reader goes through one
// checked lookup, which reports a number out of range and answers NULL; the readers then give
// empty text, zero, or leave the caller's point untouched.
#define MODULO_FUENTE "glpilar (ceGEN)"

pilar_t *gl_pilar(uint16_t gl)
{
    ASERTO(gl > 0 && gl <= vdefObra.numPilares);
    if (!(gl > 0 && gl <= vdefObra.numPilares) || vdefObra.pilar == NULL)
        return NULL;
    return &vdefObra.pilar[gl - 1];
}

const char *gl_nombre(uint16_t gl)
{
    const pilar_t *p = gl_pilar(gl);
    return p != NULL && p->ref != NULL ? p->ref : "";
}

char gl_cimentacion_o_apeo(uint16_t gl)
{
    const pilar_t *p = gl_pilar(gl);
    return p != NULL ? p->cimentacion_o_apeo : '\0';
}

uint16_t gl_grupo_inicial(uint16_t gl)
{
    const pilar_t *p = gl_pilar(gl);
    return p != NULL ? p->gpi : 0;
}

uint16_t gl_grupo_final(uint16_t gl)
{
    const pilar_t *p = gl_pilar(gl);
    return p != NULL ? p->gpf : 0;
}

int32_t gl_fijacion(uint16_t gl)
{
    const pilar_t *p = gl_pilar(gl);
    return p != NULL ? p->fijacion : 0;
}

void gl_posicion(uint16_t gl, punto_t *pt)
{
    ASERTO_PUNTERO(pt);
    const pilar_t *p = gl_pilar(gl);
    if (p == NULL || pt == NULL)
        return;
    double x = 0., y = 0.;
    cota_xy_punto(p->punto, &vdefObra.puntos->PunBase, &x, &y);
    const double c = cos(p->giro), s = sin(p->giro);
    // The offset is given in the column's own axes and turned before it is added: with a quarter
    // turn (c = 0, s = 1) an offset of (0.2, 0) moves the point by (0, 0.2).
    const double ox = p->desplazamiento_x, oy = p->desplazamiento_y;
    p_asigna(x + ox * c - oy * s, y + ox * s + oy * c, pt);
}
