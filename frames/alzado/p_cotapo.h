// p_cotapo.h - the dimension objects of a frame elevation (one measured
// segment with its line box and its text box, kept in an occupancy zone),
// as the bar drawing objects and the bar schedules reach them: a table of
// slots that their own module fills at start-up.  Header only.
//
// An empty table means the dimension objects are not there: a bar schedule
// is laid out without axis dimensions and a web clip gets no vertical
// dimension; everything else is drawn as usual.  The objects belong to
// whoever made them with cota_Crea and are freed with cota_Libera after
// cota_Borra took their boxes out of the zone.
//
// Units: drawing units; the style (kind, text size s5, the second dimension
// format and the two lengths of the dimension style) comes from the
// drawing options.  Side 1: the text on the left of the direction from
// point 1 to point 2, 0 on its right.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

struct cota_portico_t;
struct opc_portico_t;

typedef struct fncCotaPortico_t {
    struct cota_portico_t *(*cota_Crea)(void);
    void (*cota_Libera)(struct cota_portico_t *cota);
    // Sets (or sets again) the dimension of the segment; its boxes go into
    // zona when one is given the first time.
    void (*cota_Inicializa)(struct cota_portico_t *cota, Zona2D *zona, double x1, double y1, double x2, double y2,
                            const struct opc_portico_t *opc, int16_t lado, int32_t div_escala);
    void (*cota_Borra)(struct cota_portico_t *cota, Zona2D *zona);   // not set; boxes out of the zone
    BOOL (*cota_EstaInicializada)(const struct cota_portico_t *cota);
    const struct limites_t *(*cota_GetLimites)(const struct cota_portico_t *cota);
    uint32_t (*cota_GetIndCaja)(const struct cota_portico_t *cota);    // zone slot of the line box
    uint32_t (*cota_GetIndTexto)(const struct cota_portico_t *cota);   // zone slot of the text box
    Plg2D *(*cota_GetEnlace)(const struct cota_portico_t *cota);       // between the two boxes
    BOOL (*cota_SeSolapan)(const struct cota_portico_t *cota1, const struct cota_portico_t *cota2, Zona2D *zona);
    void (*cota_Desplaza)(struct cota_portico_t *cota, Zona2D *zona, double dx, double dy);
    void (*cota_Dibuja)(const struct cota_portico_t *cota, vplan_salida_t *salida, const struct opc_portico_t *opc,
                        int32_t div_escala);
} fncCotaPortico_t;

// The table (one for the program).
inline fncCotaPortico_t *fnccotapo_tabla(void)
{
    static fncCotaPortico_t s_tabla = {};
    return &s_tabla;
}

// Whether the dimension objects are there: every slot filled.
inline BOOL cotapo_disponible(void)
{
    const fncCotaPortico_t *f = fnccotapo_tabla();
    return (BOOL)(f->cota_Crea != NULL && f->cota_Libera != NULL && f->cota_Inicializa != NULL &&
                  f->cota_Borra != NULL && f->cota_EstaInicializada != NULL && f->cota_GetLimites != NULL &&
                  f->cota_GetIndCaja != NULL && f->cota_GetIndTexto != NULL && f->cota_GetEnlace != NULL &&
                  f->cota_SeSolapan != NULL && f->cota_Desplaza != NULL && f->cota_Dibuja != NULL);
}
