// lce.cpp - listing support of the floor program (lce.h).
#define MODULO_FUENTE "lce (UNIDIR)"

#include "lce.h"

#include <cstdio>

#include "dlgscrol.h"
#include "impresio.h"
#include "obra.h"
#include "obranom.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vimpr.h"

// Supports the listings with three independent routines: one writes a group's two heading lines,
// one asks a caller's test about the groups outside a range, and one sends a finished listing file
// to the printer or to a scrolling box. Each reports bad arguments by assertion and then returns
// or carries on with a fallback, so a failed assertion need not end the listing.
void lce_cabecera_grupo(listado_t *listado, uint16_t nGrupo_planta, const obra_t *obra)
{
    ASERTO_TEXTO(nGrupo_planta < USHRT_MAX, "nGrupo_planta < USHRT_MAX");
    ASERTO_PUNTERO(obra);
    if (listado == NULL || obra == NULL || nGrupo_planta == USHRT_MAX) return;
    // A group the job does not hold has no floors: reported, and the heading
    // written with none.
    const BOOL existe = nGrupo_planta <= obra->numGrupos;
    ASERTO(existe);
    // The foundation counts as one floor and has no entry in grupo, so group 3 is found at index
    // 2.
    const unsigned plantas = nGrupo_planta == 0 ? 1u : existe ? obra->grupo[nGrupo_planta - 1].numPlantas : 0u;
    char *nombre = existe ? obra_nombre_grupo_o_cimentacion(obra, nGrupo_planta) : NULL;
    const char *f88 = msg_texto(LCE_CATALOGO, 88), *f89 = msg_texto(LCE_CATALOGO, 89);
    char linea1[VELKLIST_TAM_BUFFER], linea2[VELKLIST_TAM_BUFFER];
    snprintf(linea1, sizeof linea1, f88 != NULL ? f88 : "%d %s", (int)nGrupo_planta, nombre != NULL ? nombre : "");
    snprintf(linea2, sizeof linea2, f89 != NULL ? f89 : "%u", plantas);
    if (nombre != NULL) cad_libera(nombre);
    vlist_inicia_bloque_filas(listado, 2);
    vlist_escribe_linea(listado, linea1);
    vlist_escribe_linea(listado, linea2);
    vlist_termina_bloque(listado);
    vlist_escribe_linea(listado, "");
}

int16_t lce_algun_grupo_fuera(uint16_t primero, uint16_t ultimo, const obra_t *obra, lce_prueba_grupo_t prueba)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(prueba);
    // This comes first, so a one-group range answers 0 whatever the job holds.
    if (primero == ultimo) return 0;
    if (obra == NULL || prueba == NULL) return 2;
    // A range covering the whole job leaves no group to ask, so the test is not called.
    if (primero == 0 && ultimo == obra->numGrupos) return 2;
    for (uint32_t g = 0; g < primero; g++)
        if (prueba((uint16_t)g, obra) != 0) return 1;
    // The 32-bit counter keeps ultimo + 1 from wrapping to 0 when ultimo is 65535. With five
    // groups and the range 2 to 3, the loops test 0, 1, 4 and 5.
    for (uint32_t g = (uint32_t)ultimo + 1; g <= obra->numGrupos; g++)
        if (prueba((uint16_t)g, obra) != 0) return 1;
    return 2;
}

void lce_saca_listado(const char *titulo, const char *nombre_fichero_generado_por_velklist,
                      const char *fichero_salida, BOOL imprimir)
{
    ASERTO_PUNTERO(nombre_fichero_generado_por_velklist);
    ASERTO_PUNTERO(fichero_salida);
    if (nombre_fichero_generado_por_velklist == NULL || fichero_salida == NULL) return;
    if (imprimir) {
        vimpr_datos_t datos;
        vimpr_datos_defecto(&datos);
        vimpr_salida_t *salida = vimpr_abre_salida(fichero_salida, &datos);
        im_ImprimeFichero(salida, &datos, nombre_fichero_generado_por_velklist, CIERTO);   // frees salida
        return;
    }
    di_DlogEditScroll(titulo, NULL, nombre_fichero_generado_por_velklist, fichero_salida);
}
