// prueba_alzado.h - the elevation of a frame as the tests draw it until the
// elevation module is there: the beams' outlines of the set of frame
// objects, and below them the reinforcement object, every schedule under
// the beams.  Registered in the drawing door's slot by registra(), emptied
// by vacia().
#pragma once

#include "p_armado.h"
#include "p_dibuja.h"
#include "p_objeto.h"
#include "polig2d.h"
#include "portico.h"
#include "rectng.h"
#include "vplan_primitivas.h"

namespace PruebaAlzado {

inline void dibuja(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc, uint16_t, uint16_t,
                   array_t *, vplan_salida_t *salida)
{
    array_t *eje = arr_Crear(0, elem_PUNTO2D, 0);
    vig_eje_desarrollado(portico, eje);
    array_t *vertices = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(eje); i++) {
        double x, y;
        arr_GetPunto2D(eje, i, &x, &y);
        arr_AnyadirPunto2D(vertices, x / opc->div_escala, y / opc->div_escala);
    }
    arr_Destruir(eje);
    objetos_portico_t *obj = obj_Crear(portico, vertices, opc->div_escala, opc);
    for (uint32_t i = 0; i < obj_GetNumVigas(obj); i++)
        Plg2D_Dibuja(salida, obj_GetViga(obj, i), [](void *s, double x1, double y1, double x2, double y2) {
            vplan_linea(static_cast<vplan_salida_t *>(s), x1, y1, x2, y2);
        });
    double ox = 0., oy = 0., ex = 0., ey = 0.;
    if (rec_Inicializado(obj_GetLimites(obj))) rec_GetLimites(obj_GetLimites(obj), &ox, &oy, &ex, &ey);
    armado_portico_t *arm = arm_Crear(portico, vertices, opc, obra, oy - opc->sep_armado, ey + opc->sep_armado);
    arm_Dibujar(arm, NULL, salida);
    arm_Destruir(arm);
    obj_Destruir(obj);
    arr_Destruir(vertices);
}

inline void registra() { port_registra_alzado(dibuja); }
inline void vacia() { port_registra_alzado(NULL); }

}  // namespace PruebaAlzado
