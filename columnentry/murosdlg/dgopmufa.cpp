// dgopmufa.cpp - the dialog of the masonry-wall options (see dgopmufa.h).
#define MODULO_FUENTE "dgopmufa (MUROS)"
#include "dgopmufa.h"

#include <initializer_list>

#include "array.h"
#include "control.h"
#include "veassert.h"
#include "velkmsg.h"

// Builds one list per property of the numeric fields (label, value, decimals, limits, format,
// unit), hands the lists to the generic field dialog and, on acceptance, copies the edited values
// back into the record. The lists are parallel: element k of each describes field k.
#define CATALOGO_MUROSOT "/usr/VELK/BRALDEN/MUROSOT"
#define NUM_CAMPOS 4

BOOL dg_opciones_muro_fabrica(opcMurFab_t *o)
{
    // The test after the assertion makes a NULL record end in FALSO even where the assertion does
    // not stop the program.
    ASERTO_TEXTO(o != NULL, "(opcMurFab) != NULL");
    if (o == NULL) return FALSO;
    static const struct {
        double minimo, maximo;
        const char *formato;
        uint16_t decimales;
        int32_t unidad;
    } campo[NUM_CAMPOS] = {{10000., 300000., "######", 0, 0},
                           {0.1, 0.4, "#.##", 2, 67},
                           {1.5, 2.2, "#.##", 2, 37},
                           {50., 1000., "###.##", 2, 29}};
    // The order here must match the rows of campo and catalog texts 0 to 3. Swapping two entries
    // would, for example, check the Poisson coefficient against 10000..300000.
    double *valor[NUM_CAMPOS] = {&o->modulo_elasticidad, &o->coef_poisson, &o->peso_especifico, &o->tension_calculo};
    array_t *nombres = arr_Crear(0, elem_CADENA, 0), *campos = arr_Crear(0, elem_DOUBLE, 0);
    array_t *decimales = arr_Crear(0, elem_U_SHORT, 0), *limites = arr_Crear(0, elem_PUNTO2D, 0);
    array_t *formatos = arr_Crear(0, elem_CADENA, 0), *unidades = arr_Crear(0, elem_LONG, 0);
    for (int k = 0; k < NUM_CAMPOS; k++) {
        const char *n = msg_texto(CATALOGO_MUROSOT, (uint16_t)k);
        // A text absent from the catalog becomes an empty label, so the lists keep equal lengths.
        arr_AnyadirCADENA(nombres, n != NULL ? n : "");
        arr_AnyadirDouble(campos, *valor[k]);
        arr_AnyadirUShort(decimales, campo[k].decimales);
        arr_AnyadirPunto2D(limites, campo[k].minimo, campo[k].maximo);
        arr_AnyadirCADENA(formatos, campo[k].formato);
        arr_AnyadirLong(unidades, campo[k].unidad);
    }
    const char *titulo = msg_texto(CATALOGO_MUROSOT, 4);
    const BOOL aceptado = ctl_DlogCampos(titulo != NULL ? titulo : "", nombres, campos, decimales, limites, formatos,
                                         NUM_CAMPOS, unidades, 1) == 1
                              ? CIERTO
                              : FALSO;
    // The values must be read before the lists are destroyed below, which happens on cancel as
    // well.
    if (aceptado)
        for (int k = 0; k < NUM_CAMPOS; k++) *valor[k] = arr_GetDouble(campos, (uint32_t)k);
    for (array_t *a : {nombres, campos, decimales, limites, formatos, unidades}) arr_Destruir(a);
    return aceptado;
}
