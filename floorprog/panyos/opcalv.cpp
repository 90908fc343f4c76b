// opcalv.cpp - the hollow-core test menu of the floor mode ("PRUEBAS DE
// ALVEOPLACAS", opc_op_pruebas_alveoplacas of opciones.h): the library's
// maintenance, the choice of the default type, the deflection limits and
// the hollow-core bars of the floor; the other entries answer that they are
// not available in this version.
//
// Module state: s_opcion, the entry chosen (-1 none), kept between the
// events of an operation that goes on.
#define MODULO_FUENTE "opcalv (UNIDIR)"

#include "alvfab.h"
#include "dibplant.h"
#include "obbaralv.h"
#include "panyo.h"
#include "planta.h"
#include "dgfabalv.h"
#include "dglimfle.h"
#include "dlginfo.h"
#include "limflech.h"
#include "obra.h"
#include "obtalvpl.h"
#include "opciones.h"
#include "veassert.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkstr.h"

#define OPCALV_NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

static int s_opcion = -1;

// Row 1: the library of the job's concrete code kept in its dialog and
// written back when the dialog says so.
static void mantenimiento(uint16_t norma)
{
    array_t *fabricantes = arr_CrearPunteros();
    if (!alveopla_hay_alveoplacas(norma)) di_DlogInfo("No existen alveoplacas para esta norma");
    BOOL hay = alveopla_existe_biblioteca(norma);
    if (!hay) {
        char *carpeta = alveopla_carpeta_biblioteca(norma);
        hay = vdir_crea_directorio_si_no_existe(carpeta) && alveopla_crea_fichero_fabricantes(norma);
        cad_libera(carpeta);
    }
    if (hay) alveopla_fabricantes(fabricantes, FALSO, norma);
    if (dgfabalv_mantenimiento(&fabricantes, norma) && !alveopla_fabricantes(fabricantes, CIERTO, norma))
        di_DlogInfo("No se pudo grabar la lista de fabricantes de alveoplacas");
    alveopla_libera_fabricantes(fabricantes);
}

// Row 3: the deflection limits read, edited in their dialog and written
// back when accepted.
static void limites_flecha_obra(void)
{
    limites_flecha *l = limflech_crea();
    limflech_lee_graba(l, FALSO);
    if (dlf_dialogo_limites_flecha(&l) > 0 && !limflech_lee_graba(l, CIERTO))
        di_DlogInfo("No se pudieron grabar los l\xA1mites de flecha");
    limflech_libera(l);
}

// Row 6: the floor's hollow-core bars obtained, every panel drawn off before
// and on again after (exclusive-or drawings).
static void barras_alveoplacas(struct planta_uni_t *planta)
{
    if (planta == NULL) return;
    lista_t *pas = pl_panyos(planta);
    const bool pantalla = dp_hay_pantalla();
    for (nodo_lista_t *n = pantalla ? l_primero(pas) : NULL; n != NULL; n = l_siguiente(n, pas))
        dp_dibuja_panyo((panyo_t *)l_dato(n));
    obBarAlv_obtener_barras(planta, FALSO);
    for (nodo_lista_t *n = pantalla ? l_primero(pas) : NULL; n != NULL; n = l_siguiente(n, pas))
        dp_dibuja_panyo((panyo_t *)l_dato(n));
}

int opc_op_pruebas_alveoplacas(char, int opcion, void *datos)
{
    static const char *TEXTOS[9] = {"Mantenimiento de Alveoplacas",
                                    "Seleccion de Alveoplaca",
                                    "Limites de Flecha",
                                    "Asignar Alveoplacas",
                                    "Meter zuncho limite",
                                    "Obtener barras Alveoplacas",
                                    "Probar extremos de alineaciones de todos los pa\xA4os",
                                    "Probar extremos de alineaciones de un pa\xA4o",
                                    "Cambiar momentos minimos de la obra"};
    if (opcion == -1) {   // the operation is abandoned
        s_opcion = -1;
        return -1;
    }
    if (s_opcion == -1) s_opcion = di_DlogOpciones("PRUEBAS DE ALVEOPLACAS", 9, TEXTOS);
    ASERTO_TEXTO(s_opcion < 10, "opcion < 10");
    const uint16_t norma = (uint16_t)vdefObra.normaHorm;
    switch (s_opcion) {
    case 0: s_opcion = -1; return -1;
    case 1: mantenimiento(norma); break;
    case 2: obtAlv_selecciona_clave_defecto(norma); break;
    case 3: limites_flecha_obra(); break;
    case 6: barras_alveoplacas(static_cast<struct planta_uni_t *>(datos)); break;
    default: di_DlogInfo(OPCALV_NO_DISPONIBLE); break;
    }
    s_opcion = -1;
    return 0;
}
