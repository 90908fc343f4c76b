// testce.cpp - the floor program's test and debug options (testce.h).
#define MODULO_FUENTE "testce (UNIDIR)"

#include "testce.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "array.h"
#include "bv.h"
#include "dsv.h"
#include "mensajes.h"
#include "obra.h"
#include "ope.h"
#include "planta.h"
#include "trozovig.h"
#include "undoredo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "viga.h"
#include "vigincl.h"

typedef struct {
    const char *nombre;
    int opcion;
} fila_opcion_t;

typedef struct {
    const char *grupo;
    const fila_opcion_t *filas;
    int numFilas;
} grupo_opciones_t;

static const fila_opcion_t s_m[] = {{"ABACOS", 0},     {"FILOS", 1},       {"DIBCAS", 2},
                             {"COPIAPL", 3},    {"CONTPANYOS", 4},  {"REFERENCIAS", 5},
                             {"LADOS_TRVS", 6}, {"REHVIGAS", 7},    {"BORRAR_VIGAS", 8}};
static const fila_opcion_t s_alv[] = {{"GENERAR", 9}};
static const fila_opcion_t s_l[] = {{"ARMVIG", 10},        {"ARMERRVIG", 10},      {"ARMVIGRED", 11},
                             {"ERRVIG", 12},        {"ARMERRVIG", 12},      {"INTERCAMBIO", 13},
                             {"ARMLOSAS", 14},      {"SUPVOL", 15},         {"MEDVTAS", 16},
                             {"ARMUNI", 17},        {"DATOS_OBRA", 18},     {"LIST_PILARES", 19},
                             {"PLACAS_ANCLAJE", 20}, {"MEDICION_ALVEOPLACAS", 21},
                             {"MEDICION_ARMADOS_ALVEOPLACAS", 22},           {"COMP_MEDIVIG", 23}};
static const fila_opcion_t s_etiq[] = {{"LIST_ETIQUETAS", 24}, {"LIST_ENVOLVENTES", 25}};
static const fila_opcion_t s_res[] = {{"ENVOL", 26}, {"IGUMOMVTAS", 27}, {"VISARML", 28}, {"IGUARMUNI", 29}};
static const fila_opcion_t s_dlg[] = {{"VACIO", 30}};

#define N(a) (int)(sizeof a / sizeof a[0])
static const grupo_opciones_t s_grupos[] = {{"M", s_m, N(s_m)},
                                   {"ALVEOPLACAS", s_alv, N(s_alv)},
                                   {"L", s_l, N(s_l)},
                                   {"LIST_ETIQ_ENV", s_etiq, N(s_etiq)},
                                   {"VERRESULT", s_res, N(s_res)},
                                   {"DIALOGOS", s_dlg, N(s_dlg)}};

static int16_t s_opciones[OPSDEBUG_NUMERO_OPCIONES];
static BOOL s_borrando_vigas = FALSO;

void testce_inicia(void)
{
    memset(s_opciones, 0, sizeof s_opciones);
    s_borrando_vigas = FALSO;
}

BOOL testce_opcion_activa(int opcion)
{
    ASERTO(opcion >= 0 && opcion < OPSDEBUG_NUMERO_OPCIONES);
    if (opcion < 0 || opcion >= OPSDEBUG_NUMERO_OPCIONES) return FALSO;
    return s_opciones[opcion] != 0 ? CIERTO : FALSO;
}

void testce_activa_opcion(int opcion, BOOL activa)
{
    ASERTO(opcion >= 0 && opcion < OPSDEBUG_NUMERO_OPCIONES);
    if (opcion >= 0 && opcion < OPSDEBUG_NUMERO_OPCIONES) s_opciones[opcion] = activa ? 1 : 0;
}

BOOL testce_borrando_vigas(void) { return s_borrando_vigas; }

BOOL testce_lee_opcion(const char *texto)
{
    if (texto == NULL) return FALSO;
    char t[TESTCE_MAX_OPCION + 1];
    snprintf(t, sizeof t, "%s", texto);
    for (char *c = t; *c != '\0'; c++) *c = (char)toupper((unsigned char)*c);
    BOOL alguna = FALSO;
    for (const grupo_opciones_t &g : s_grupos) {
        const size_t n = strlen(g.grupo);
        if (strncmp(t, g.grupo, n) != 0) continue;
        if (t[n] == '\0') {
            for (int i = 0; i < g.numFilas; i++) s_opciones[g.filas[i].opcion] = 1;
            alguna = CIERTO;
        } else if (t[n] == ':') {
            BOOL encontrada = FALSO;
            for (int i = 0; i < g.numFilas; i++)
                if (strcmp(t + n + 1, g.filas[i].nombre) == 0) {
                    s_opciones[g.filas[i].opcion] = 1;
                    encontrada = alguna = CIERTO;
                }
            if (!encontrada) aviso_interno("AVISO desconocido: %s", FALSO, t + n);
        }
    }
    if (alguna) unre_desactiva();
    return alguna;
}

// ---------------------------------------------------------------- the passes

static BOOL alguna_entre(int desde, int hasta)
{
    for (int i = desde; i <= hasta; i++)
        if (s_opciones[i]) return CIERTO;
    return FALSO;
}

static void no_disponible(const char *paso)
{
    aviso_interno("Pruebas de %s no disponibles en esta versi\xA2n", FALSO, paso);
}

// Every piece of the floor whose beam is not a job wall's, a shear wall's
// or a drop-panel outline line.
static array_t *trozos_a_borrar(planta_uni_t *pl)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    if (pl == NULL || pl->vigas == NULL) return a;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        const tipoViga_t t = vi_tipo(vi);
        if (t == VMURO_OBRA || t == VPIL_PANTALLA || t == BABACO) continue;
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) arr_AnyadirPuntero(a, vi_trozos_viga(vi)[i]);
    }
    return a;
}

void testce_borra_vigas(planta_uni_t **planta)
{
    if (planta == NULL || *planta == NULL) return;
    const uint16_t inicial = (uint16_t)pl_nGrupo_planta(*planta);
    s_borrando_vigas = CIERTO;
    vinc_asigna_no_avisar(CIERTO);
    unre_activa();
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ope_cambia_grupo(g, *planta, FALSO, 0);
        if (pl == NULL) continue;
        *planta = pl;
        array_t *trozos = trozos_a_borrar(pl);
        if (arr_GetNumElementos(trozos) > 0) {
            unre_antes_de_accion(pl, 0, "#5#");
            bv_borra_trozos(trozos, pl);
            ASERTO_TEXTO(arr_GetNumElementos(trozos) == 0, "arr_GetNumElementos(array_trozos_viga) == 0");
            unre_despues_de_accion(ope_GrupoActual != NULL ? ope_GrupoActual : pl, 0, "#5#");
            unre_deshacer();
            unre_vacia_pila();
            if (ope_GrupoActual != NULL) *planta = ope_GrupoActual;
        }
        arr_Reducir(trozos, 0);
        arr_Destruir(trozos);
    }
    unre_desactiva();
    planta_uni_t *pl = ope_cambia_grupo(inicial, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    vinc_asigna_no_avisar(FALSO);
    s_borrando_vigas = FALSO;
}

BOOL testce_pruebas_grupos(planta_uni_t **planta, uint16_t)
{
    BOOL corrida = FALSO;
    if (s_opciones[OPSDEBUG_BORRAR_VIGAS] && planta != NULL && *planta != NULL &&
        ((*planta)->apoyosInc == NULL || arr_GetNumElementos((*planta)->apoyosInc) == 0)) {
        testce_borra_vigas(planta);
        corrida = CIERTO;
    }
    if (alguna_entre(0, 7)) {
        no_disponible("grupos");   // the checks, copies and panel passes come with their parts
    }
    if (corrida) ASERTO_TEXTO(!testce_opcion_activa(OPSDEBUG_GENERAR_ALVEOPLACAS),
                              "!testce_opcion_activa(OPSDEBUG_GENERAR_ALVEOPLACAS)");
    return corrida;
}

uint32_t testce_indice_tipo(const char *ruta, uint16_t grupo, uint32_t numTipos)
{
    if (numTipos == 0) return 0;
    uint32_t suma = 0;
    for (size_t i = 0; ruta != NULL && i < 12 && ruta[i] != '\0'; i++) suma += (unsigned char)ruta[i];
    return (suma % numTipos + grupo - 1 + numTipos) % numTipos;
}

BOOL testce_genera_alveoplacas(planta_uni_t **, uint16_t)
{
    if (!s_opciones[OPSDEBUG_GENERAR_ALVEOPLACAS]) return FALSO;
    no_disponible("alveoplacas");
    return FALSO;
}

BOOL testce_listados(planta_uni_t **)
{
    if (!alguna_entre(10, 25)) return FALSO;
    no_disponible("listados");
    return FALSO;
}

BOOL testce_resultados(planta_uni_t **)
{
    if (!alguna_entre(26, 28)) return FALSO;
    no_disponible("resultados");
    return FALSO;
}

BOOL testce_dialogos(planta_uni_t *)
{
    if (!s_opciones[30]) return FALSO;
    no_disponible("di\xA0logos");
    return FALSO;
}
