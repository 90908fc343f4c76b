// prueba_nudos.h - the fixture of the column and trimmer node tests: a
// frame of two spans 4 long at level 3 (beams 0.30 x 0.60), the drawing
// options of the nodes at divisor 1, and the set of frame objects that
// builds the nodes, made by `objetos` and freed at the end.
#pragma once

#include "p_objeto.h"
#include "portico.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"

class PruebaNudos : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    objetos_portico_t *o = nullptr;
    opc_portico_t opc = {};
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        opc.div_escala = 1;
        opc.prolongacion_pilares = 0.2;
        opc.rotura_prolongacion = 0.05;
        opc.rotura_proporcion = 0.4;
        opc.rotura_alto = 0.06;
        opc.rotura_ancho = 0.02;
        opc.sep_rayado_brochal = 0.1;
        p = prueba_portico_crea(2, 4.0, 3.0, "P");
    }
    void TearDown() override
    {
        if (o != nullptr) obj_Destruir(o);
        vig_libera_portico(p);
        arr_Destruir(v);
        PruebaSalidas::TearDown();
    }
    // The set of frame objects of the frame as it stands (the objects made
    // before are freed).
    void objetos()
    {
        if (o != nullptr) obj_Destruir(o), o = nullptr;
        arr_Reducir(v, 0);
        vig_eje_desarrollado(p, v);
        o = obj_Crear(p, v, 1, &opc);
    }
    // A new frame in place of the one there, without objects.
    void portico_nuevo()
    {
        if (o != nullptr) obj_Destruir(o), o = nullptr;
        vig_libera_portico(p);
        p = prueba_portico_crea(2, 4.0, 3.0, "P");
    }
};
