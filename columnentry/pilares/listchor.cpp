// listchor.cpp - the wind forces per floor (listchor.h).
#define MODULO_FUENTE "listchor (VU2DAV)"
#include "listchor.h"

#include <cstdio>

#include "acciones.h"
#include "cargvnt.h"
#include "convers.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "obranom.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

// Lists the wind force on each floor, as a table inside an open listing or as a temporary listing
// shown on screen. The stand-alone route checks that the wind code is available before creating a
// file, then calls the table function, which checks again because other listings can call it
// directly. The forces come from the wind load module; here they are filtered by active direction,
// converted to the user's unit and laid out from the top floor down.
#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

BOOL listchor_tabla_viento(const obra_t *obra, const viento_t *viento, const planta_t *datos, listado_t *listado)
{
    ASERTO_TEXTO(viento->viento != VNT_NINGUNO, "viento->viento != VNT_NINGUNO");
    ASERTO_TEXTO(viento->viento_x || viento->viento_y, "viento->viento_x || viento->viento_y");
    char titulo[101];
    // The heading is copied before the unit text is fetched, so it does not depend on how long the
    // message module keeps it. The title is cut at 100 characters.
    char *t1250 = cad_duplica(E(1250));
    snprintf(titulo, sizeof titulo, "%s (%s)", t1250, conv_texto_unidad(1));
    cad_libera(t1250);
    vlist_cabecera(listado, titulo, NULL, obra->titulo_1, obra->titulo_2, 0);
    vlist_pie_vacio(listado);
    // The page header and footer are already written here, so the listing still has a proper page
    // around the message.
    if (!cargvnt_disponible(viento)) {
        vlist_escribe_linea(listado, NO_DISPONIBLE);
        return FALSO;
    }
    const uint16_t n = obra->numPlantas;
    vlist_inicia_tabla(listado, 1, 1, 0, 1, 0);
    vlist_celda_texto(listado, VELKLIST_IZQUIERDA, 0, 0, 0, E(6));
    vlist_celda_texto(listado, VELKLIST_CENTRO, 0, 1, 0, E(1248));
    vlist_celda_texto(listado, VELKLIST_CENTRO, 0, 2, 0, E(1249));
    // Runs down to floor 1 and stops when f reaches 0, which an unsigned counter can hold. With 4
    // floors, floor 4 goes to row 1 and floor 1 to row 4; with no floors only the heading is left.
    for (uint16_t f = n; f >= 1; f--) {
        const uint16_t fila = (uint16_t)(n - f + 1);
        char *nombre = obra_nombre_planta(obra, f);
        vlist_celda_texto(listado, VELKLIST_IZQUIERDA, fila, 0, 0, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
        double fx = 0.0, fy = 0.0;
        cargvnt_fuerzas_planta(viento, datos, n, datos, f, &fx, &fy);
        // Both components are computed in any case; the one whose direction is inactive is
        // replaced by 0 before it is converted.
        if (!viento->viento_x) fx = 0.0;
        if (!viento->viento_y) fy = 0.0;
        vlist_celda_numero(listado, VELKLIST_DERECHA, fila, 1, 0, conv_convierte(1, 1, fx), 3);
        vlist_celda_numero(listado, VELKLIST_DERECHA, fila, 2, 0, conv_convierte(1, 1, fy), 3);
    }
    vlist_linea_horizontal_completa(listado, 0);
    vlist_linea_horizontal_completa(listado, 1);
    // Row 0 is the heading and the floors take rows 1 to n, so line n + 1 closes the table at the
    // bottom.
    vlist_linea_horizontal_completa(listado, (uint16_t)(n + 1));
    for (uint16_t c = 0; c <= 3; c++) vlist_linea_vertical_completa(listado, c);
    vlist_termina_tabla(listado);
    return CIERTO;
}

void listchor_listado_viento(const obra_t *obra, const viento_t *viento, const planta_t *datos)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(viento);
    if (obra == NULL || viento == NULL) return;
    if (!cargvnt_disponible(viento)) {
        di_DlogInfo("%s", NO_DISPONIBLE);
        return;
    }
    // The listing goes to a temporary file, which is closed before the box reads it and deleted
    // after the box returns.
    char *ruta = opath_fichero_tmp(obra->nombre, "LISTADO.TMP");
    char *nombre = opath_fichero_tmp(obra->nombre, msg_texto("/usr/VELK/BRALDEN/ENTORNO", 766));
    char *titulo = cad_duplica(E(1250));
    listado_t *l = vlist_abre_listado(ruta, 0);
    listchor_tabla_viento(obra, viento, datos, l);
    vlist_cierra_listado(l);
    di_DlogEditScroll(titulo, NULL, ruta, nombre);
    vdir_borra_fichero(ruta);
    cad_libera(titulo);
    cad_libera(ruta);
    cad_libera(nombre);
}
