// mvcont.cpp - the floor program's contours display (see mvcont.h).
#define MODULO_FUENTE "mvcont (UNIDIR)"
#include "mvcont.h"

#include "ctrlmenu.h"
#include "defectos.h"
#include "dibplant.h"
#include "dxc.h"
#include "iniu.h"
#include "intcont.h"
#include "linestat.h"
#include "menutext.h"
#include "obra.h"
#include "odib.h"
#include "opciones.h"
#include "planta.h"

static BOOL s_hayContornosVisibles = FALSO;

BOOL mv_hay_contornos_visibles(void) { return s_hayContornosVisibles; }

void mv_pon_contornos_visibles(BOOL visibles) { s_hayContornosVisibles = visibles ? CIERTO : FALSO; }

// The row's mark, only into a text the menus own.
static void marca_fila(char marca)
{
    opcion_menu_t *o = &menus[0][OP_CONTORNOS];
    if (o->num_msg == MENU_TEXTO_FIJO || o->texto == NULL || o->texto[0] == '\0') return;
    o->texto[0] = marca;
}

int mv_mostrar_contornos(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    dp_dibuja_contornos_obra();   // erased: they are drawn in exclusive-or
    const BOOL antes = intcont_hay_contornos_visibles(&vdefObra);
    BOOL hay = FALSO;
    intcont_visibilidad_contornos(&vdefObra, &hay);
    if (planta != NULL) pl_asigna_hayCambios(static_cast<planta_uni_t *>(planta), 1);
    if (hay != antes) def_marca_cambiado();
    s_hayContornosVisibles = hay;
    if (!hay) {
        ls_pon_capturas_disponibles(FALSO);
        double ox, oy, ex, ey;
        if (!dxc_limites_plantillas(&ox, &oy, &ex, &ey)) ls_capturas_off();
        marca_fila(' ');
    } else {
        double x0, y0, x1, y1;
        ls_pon_capturas_disponibles(odib_limites_sin_margen(&vdefObra, &x0, &y0, &x1, &y1) ? CIERTO : FALSO);
        marca_fila((char)CAR_MARCA_CONTORNOS);
    }
    dp_dibuja_contornos_obra();
    menu_redibuja_actual();
    // The menu control ended the running option, and freed its receiver,
    // before this row ran: the option before it comes back when the menu
    // still offers it.
    return ctrlm_reactiva_anterior(planta) ? 1 : -1;
}
