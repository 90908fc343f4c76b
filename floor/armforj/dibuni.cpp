// dibuni.cpp - the floor outline of the reinforcement mode on screen
// (dibuni.h).
#include "dibuni.h"

#include "array.h"
#include "armserv.h"
#include "atrib.h"
#include "escalas.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkspy.h"
#include "vikpixel.h"

#define MODULO_FUENTE "dibuni (ARMFORJ)"

namespace {

void linea(const punto_t &p, const punto_t &q) { d_DibujaEnPantalla(vikp_linea, &p, &q); }

void lista(const lseg_t *l)
{
    if (l == NULL) return;
    for (uint32_t i = 0; i < l->num; i++) linea(l->seg[i].p, l->seg[i].q);
}

void listas(const array_t *a, uint32_t tam)
{
    if (a == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        const lseg_t *l = (const lseg_t *)arr_GetPuntero(a, i);
        if (l == NULL) continue;
        // A tam of 0 accepts lists of any length; otherwise each list must hold exactly tam
        // segments.
        if (tam != 0) ASERTO_TEXTO(l->num == tam, "tam == 7");
        lista(l);
    }
}

// Gives lseg_libera the untyped signature that arr_DestruirPunteros expects for its elements.
void libera_lista(void *l) { lseg_libera(static_cast<lseg_t *>(l)); }

void libera_listas(array_t *a)
{
    if (a != NULL) arr_DestruirPunteros(a, libera_lista);
}

}   // namespace

void dbu_dibuja_contorno(const dibujo_fus_t *d, uint16_t grupo, BOOL desde_fichero)
{
    // Comes before the null test so that the file is drawn even when there is no record.
    if (desde_fichero) leefus_lee(grupo, FALSO, CIERTO);
    if (d == NULL) return;
    leefus_atributos();
    armserv_aplica_opciones_generales(NULL, NULL);
    listas(d->vigas, 0);
    if (d->contornos != NULL) {
        const lseg_t *c = d->contornos;
        ASERTO_TEXTO(c->num % 2 == 0, "n % 2 == 0");
        // Segments are taken in pairs. With sides (0,0)-(4,0) and (4,2)-(0,2), the joining lines
        // are (4,0)-(4,2) and (0,0)-(0,2), which complete the rectangle.
        for (uint32_t i = 0; i + 1 < c->num; i += 2) {
            const seg_fus_t &a = c->seg[i], &b = c->seg[i + 1];
            linea(a.p, a.q);
            linea(b.p, b.q);
            linea(a.q, b.p);
            linea(a.p, b.q);
        }
    }
    if (d->circulares != NULL)
        for (uint32_t i = 0; i < d->circulares->num; i++) {
            const seg_fus_t &s = d->circulares->seg[i];
            // The centre is converted to pixels in local copies, so the record stays in metres.
            // The segment's q.x holds the radius.
            double x = s.p.x, y = s.p.y;
            esc_PuntoAPixelsReal(&x, &y);
            punto_t c = {x, y};
            vikp_circulo(&c, (double)esc_MetrosAPixels(s.q.x));
        }
    listas(d->rayados, 7);
    listas(d->panyos, 0);
    greponer();
    if (leefus_hay_vista_textos()) leefus_dibuja_textos(grupo, NULL);
}

void dbu_libera_contorno(dibujo_fus_t *d)
{
    ASERTO_TEXTO(d != NULL, "du");
    if (d == NULL) return;
    // The two single lists are freed directly and the other three as arrays of lists. The record
    // goes last because its fields are read until then.
    lseg_libera(d->contornos);
    lseg_libera(d->circulares);
    libera_listas(d->vigas);
    libera_listas(d->rayados);
    libera_listas(d->panyos);
    mem_free(d);
}
