// p_lincota.h - the frame dimension objects and the groups of dimension
// lines, as the span objects, the stirrup band and the node dimension line
// reach them: a table of slots.  The table starts filled with this
// library's own dimension objects (cotaport) and dimension lines (lincota),
// through the adapters of p_lincota.cpp, which take the text sizes, unit
// and layers from the drawing options.
//
// An empty slot means the dimensions are not there: the callers still work
// out what they would dimension (the measured segments, the abscissae of a
// chain) and keep it, but make no dimension object and no line, register no
// text polygon in a zone and draw nothing for it.  A dimension object or a
// group belongs to whoever made it through the slots, and is freed through
// them.
//
// Style: the caller hands the drawing options, the kind of dimension (its
// unit and decimals) and the scale divisor; the adapters take the text
// height of that kind from the options (format 1 with text size 1, format
// 2 with size 7, format 3 with size 8), the text offset half the height,
// the mark radius a quarter of it, lines on layer 6 and texts on layer 7.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_portico.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

struct cota_portico_t;        // a dimension of one segment
struct grupo_lineas_cota_t;   // a group of dimension lines on one zone

#define LINCOTA_HORIZONTAL 0
#define LINCOTA_VERTICAL 1

typedef struct fncCotas_t {
    /* dimension objects */
    struct cota_portico_t *(*cota_Crear)(void);
    void (*cota_Destruir)(struct cota_portico_t *cota);
    // Back to not set; its text polygons leave the zone.
    void (*cota_Anular)(struct cota_portico_t *cota, Zona2D *zona);
    // Sets it over (x1, y1)-(x2, y2), text on the left of the direction
    // with lado, its text polygons registered in the zone.
    void (*cota_Calcular)(struct cota_portico_t *cota, Zona2D *zona, double x1, double y1, double x2, double y2,
                          BOOL lado, const port_formato_cota_t *formato, const opc_portico_t *opc,
                          int32_t div_escala);
    BOOL (*cota_EstaInicializada)(const struct cota_portico_t *cota);
    const struct limites_t *(*cota_GetLimites)(const struct cota_portico_t *cota);
    void (*cota_Dibujar)(struct cota_portico_t *cota, vplan_salida_t *salida, const port_formato_cota_t *formato,
                         const opc_portico_t *opc, int32_t div_escala);
    void (*cota_Desplaza)(struct cota_portico_t *cota, Zona2D *zona, double dx, double dy);

    /* groups of dimension lines */
    struct grupo_lineas_cota_t *(*lincota_CrearGrupo)(Zona2D *zona, const port_formato_cota_t *formato,
                                                      const opc_portico_t *opc, int32_t div_escala);
    void (*lincota_DestruirGrupo)(struct grupo_lineas_cota_t *grupo);
    // A line through the abscissae (elem_DOUBLE, two at least) at pos; its
    // index in the group (a freed index is taken first).
    uint32_t (*lincota_AnyadeLinea)(struct grupo_lineas_cota_t *grupo, BOOL lado, int32_t orienta, double pos,
                                    const array_t *abscisas, double long_ext);
    void (*lincota_BorraLinea)(struct grupo_lineas_cota_t *grupo, uint32_t indice);
    void (*lincota_Desplaza)(struct grupo_lineas_cota_t *grupo, double dx, double dy);
    void (*lincota_Dibujar)(struct grupo_lineas_cota_t *grupo, const struct limites_t *clip,
                            vplan_salida_t *salida);
    const struct limites_t *(*lincota_GetLimites)(struct grupo_lineas_cota_t *grupo);

    /* dimension objects: the overlap queries of the bar schedules */
    uint32_t (*cota_GetIndTexto1)(const struct cota_portico_t *cota);   // zone slots of its two text polygons
    uint32_t (*cota_GetIndTexto2)(const struct cota_portico_t *cota);
    Plg2D *(*cota_GetPoligono)(const struct cota_portico_t *cota);      // its own polygon
    BOOL (*cota_SeSolapan)(const struct cota_portico_t *cota1, const struct cota_portico_t *cota2, Zona2D *zona);
} fncCotas_t;

// The library's own dimension objects and lines, as slots.
fncCotas_t fnccot_reales(void);

// The table (one for the program), filled with fnccot_reales at first use.
inline fncCotas_t *fnccot_tabla(void)
{
    static fncCotas_t s_tabla = fnccot_reales();
    return &s_tabla;
}

// Whether the dimension objects are there with every query the bar
// schedules ask of them (axis dimensions, a clip's vertical dimension).
inline BOOL fnccot_objetos_disponibles(void)
{
    const fncCotas_t *f = fnccot_tabla();
    return (BOOL)(f->cota_Crear != NULL && f->cota_Destruir != NULL && f->cota_Anular != NULL &&
                  f->cota_Calcular != NULL && f->cota_EstaInicializada != NULL && f->cota_GetLimites != NULL &&
                  f->cota_Dibujar != NULL && f->cota_Desplaza != NULL && f->cota_GetIndTexto1 != NULL &&
                  f->cota_GetIndTexto2 != NULL && f->cota_GetPoligono != NULL && f->cota_SeSolapan != NULL);
}
