// opcalv.cpp - the hollow-core test menu of the floor mode ("PRUEBAS DE
// ALVEOPLACAS", opc_op_pruebas_alveoplacas of opciones.h): the library's
// maintenance, the choice of the default type, the deflection limits, the
// default type given to picked panels, boundary beams along joists, the
// hollow-core bars of the floor and the test of the alignment ends of every
// panel or of a picked one, and the job's minimum moments.
//
// Module state: s_opcion, the entry chosen (-1 none), kept between the
// events of an operation that goes on.
#define MODULO_FUENTE "opcalv (UNIDIR)"

#include "alvfab.h"
#include "dibplant.h"
#include "extalipa.h"
#include "obbaralv.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "rcpopc.h"
#include "velkdgen.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "dgfabalv.h"
#include "dglimfle.h"
#include "dgmomin.h"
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

// The ends of an extended alignment drawn on the current output channel.
static void dibuja_extremos(int, double xo, double yo, double xe, double ye)
{
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida != NULL) vplan_linea(salida, xo, yo, xe, ye);
}

// The drawing of the tests: exclusive-or in colour 10, then back to the
// normal mode.
static void empieza_dibujo(void)
{
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida == NULL) return;
    vplan_modo_xor(salida, CIERTO);
    vplan_atributos(salida, VPLAN_NOCAMBIAR, 0, 1, 10, 0, VPLAN_NOCAMBIAR);
}
static void termina_dibujo(void)
{
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida != NULL) vplan_modo_xor(salida, FALSO);
}

// Row 7: every panel of the floor.
static void extremos_todos(struct planta_uni_t *planta)
{
    if (planta == NULL) return;
    empieza_dibujo();
    extalipa_test(planta, 0, dibuja_extremos);
    termina_dibujo();
}

#define OPCALV_TIPO_PLANTA "struct planta_uni_t *"

void opc_prueba_un_panyo_punto(const punto_t *punto, struct planta_uni_t *planta)
{
    if (punto == NULL || planta == NULL) return;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    if (pa == NULL || (!pa_reticular(pa) && !pa_unidir(pa))) return;
    if (dp_hay_pantalla()) dp_dibuja_panyo(pa);
    empieza_dibujo();
    extalipa_test_panyo(pa, planta, 0, dibuja_extremos);
    termina_dibujo();
}

static void prueba_punto(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    opc_prueba_un_panyo_punto(
        punto, datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), OPCALV_TIPO_PLANTA))
                             : NULL);
}

int opc_prueba_un_panyo(char tecla, int opcion, struct planta_uni_t *planta)
{
    dgen_t *d = dgen_crea(planta, OPCALV_TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, NULL, prueba_punto, NULL,
                                          NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

// The entries that go on over several events; -1 ends them.
static int continua(int entrada, char tecla, int opcion, struct planta_uni_t *planta)
{
    switch (entrada) {
    case 4: return obtAlv_asignar_alveoplacas(tecla, opcion, planta);
    case 5: return obtAlv_meter_zuncho_limite(tecla, opcion, planta);
    case 8: return opc_prueba_un_panyo(tecla, opcion, planta);
    default: return -1;
    }
}

int opc_op_pruebas_alveoplacas(char tecla, int opcion, void *datos)
{
    struct planta_uni_t *planta = static_cast<struct planta_uni_t *>(datos);
    static const char *TEXTOS[9] = {"Mantenimiento de Alveoplacas",
                                    "Seleccion de Alveoplaca",
                                    "Limites de Flecha",
                                    "Asignar Alveoplacas",
                                    "Meter zuncho limite",
                                    "Obtener barras Alveoplacas",
                                    "Probar extremos de alineaciones de todos los pa\xA4os",
                                    "Probar extremos de alineaciones de un pa\xA4o",
                                    "Cambiar momentos minimos de la obra"};
    if (opcion == -1) {   // the operation is abandoned: a running entry ends too
        if (s_opcion == 4 || s_opcion == 5 || s_opcion == 8) continua(s_opcion, tecla, -1, planta);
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
    case 6: barras_alveoplacas(planta); break;
    case 4:
    case 5:
    case 8: {
        const int r = continua(s_opcion, tecla, opcion, planta);
        if (r != -1) return r;
        s_opcion = -1;
        return 0;
    }
    case 7: extremos_todos(planta); break;
    case 9: {   // the job's minimum moments: their operation's result is ours
        const int r = dgmomin_obra(tecla, opcion, planta);
        s_opcion = -1;
        return r;
    }
    default: di_DlogInfo(OPCALV_NO_DISPONIBLE); break;
    }
    s_opcion = -1;
    return 0;
}
