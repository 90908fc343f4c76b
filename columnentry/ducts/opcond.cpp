// opcond.cpp - the duct rows of the mode's menu (opcond.h).
#include "opcond.h"

#include "arbobra.h"
#include "arbsup3d.h"
#include "dibsup3d.h"
#include "dimens.h"
#include "ep2menu.h"
#include "odib.h"
#include "obra.h"
#include "opchorz.h"
#include "opcvert.h"
#include "opdifus.h"
#include "opventil.h"
#include "perdidas.h"

// The listing row: the installation built (a refused one has said so),
// calculated when complete, listed and freed.
static void listado(obra_t *obra)
{
    cond_instalacion_t inst;
    if (!arbobra_construye_instalacion(obra, &inst)) return;
    BOOL con_datos = FALSO;
    if (arbobra_instalacion_completa(&inst)) con_datos = arbobra_calcula_caudales_perdidas(&inst, obra);
    arbobra_escribe_arbol_txt(obra, &inst, con_datos);
    cond_libera_instalacion(&inst);
}

// The 3D surfaces row: the installation built, its surfaces drawn on the
// mode's output, then the pieces the hidden-line pass leaves visible.
static void superficies_3d(obra_t *obra)
{
    cond_instalacion_t inst;
    if (!arbobra_construye_instalacion(obra, &inst)) return;
    arbobra_construye_superficies(obra, &inst);
    vplan_salida_t *salida = odib_abre_salida();
    odib_dibuja_superficies_3d(salida, &inst, ODIB_ZONA_DIBUJO);
    cond_superficies_t visibles;
    arbsup3d_superficies_visibles(&inst, &visibles);
    odib_dibuja_ocultas_3d(salida, &visibles, ODIB_ZONA_DIBUJO, 1);
    odib_cierra_salida(salida);
    cond_libera_superficies(&visibles);
    cond_libera_instalacion(&inst);
}

int cond_opcion_conductos(int fila, char tecla, obra_t *obra)
{
    if (fila == 6) return opcvert_opcion(tecla, obra);
    if (fila == 7) return opchorz_opcion(tecla, obra);
    if (fila == 8) return opventil_opcion(tecla, obra);
    if (fila == 9) return opdifus_opcion(tecla, obra);
    if (fila == 10) return opdifus_opcion_elementos(tecla, obra);
    if (fila == 12) return perdidas_opcion(tecla, obra);
    if (tecla == (char)255) return -1;   // cancelled before it started
    switch (fila) {
    case 11: dimens_opcion(obra); break;
    case 18: listado(obra); break;
    case 19: superficies_3d(obra); break;
    default: ep_no_disponible(); break;
    }
    return -1;
}

void cond_registra_opciones(void)
{
    ep_servicios_t s = *ep_servicios();
    s.opcion_conductos = cond_opcion_conductos;
    ep_registra_servicios(&s);
}
