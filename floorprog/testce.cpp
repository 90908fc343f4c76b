// testce.cpp - the floor program's test and debug options (testce.h).
#define MODULO_FUENTE "testce (UNIDIR)"

#include "testce.h"

#include "aliviga.h"
#include "denv.h"
#include "opsenvol.h"
#include "fpe.h"
#include "vplan.h"

#include "selport.h"
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "avibord.h"
#include "dibcaset.h"
#include "oeav.h"
#include "etiqvig.h"
#include "eav.h"
#include "listforj.h"
#include "moserr.h"
#include "oplistad.h"
#include "array.h"
#include "bv.h"
#include "cadena.h"
#include "compplan.h"
#include "copiapl.h"
#include "confgce.h"
#include "dgc.h"
#include "dlginfo.h"
#include "dpa.h"
#include "dglimfle.h"
#include "dgtablo.h"
#include "dgtabaco.h"
#include "dgtpanta.h"
#include "dgtarpi.h"
#include "dgtpiel.h"
#include "dgtvest.h"
#include "dgtviga.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "dsv.h"
#include "mc.h"
#include "mvt.h"
#include "opv.h"
#include "va.h"
#include "mensajes.h"
#include "limflech.h"
#include "obra.h"
#include "opa.h"
#include "ope.h"
#include "panyo.h"
#include "pl2dlg.h"
#include "planta.h"
#include "recintos.h"
#include "rv.h"
#include "trozovig.h"
#include "undoredo.h"
#include "uni.h"
#include "velkstr.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "viga.h"
#include "vigincl.h"
#include "dibplant.h"
#include "dibsec.h"
#include "refpilbr.h"
#include "vplan.h"
#include "acciones.h"
#include "alvfab.h"
#include "alvplapa.h"
#include "borraba.h"
#include "datsismo.h"
#include "fin.h"
#include "mpa.h"
#include "mv.h"
#include "obramat.h"
#include "obrapath.h"
#include "obtalvpl.h"
#include "opc.h"
#include "medivig.h"
#include "oplisten.h"
#include "lstarfce.h"
#include "velkfile.h"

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

void testce_comprueba_contornos_panyos(planta_uni_t *pl)
{
    if (pl == NULL) return;
    int n = 0;
    for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(m);
        n++;
        uint16_t ne = 0, ni = 0;
        lista_t **exteriores = pa_obtiene_recs(&ne, pa, 1, pl);
        lista_t **interiores = pa_obtiene_recs(&ni, pa, 2, pl);
        ASERTO_TEXTO(exteriores != NULL && ne > 0, "recs_exteriores && recs_interiores");
        for (uint16_t i = 0; exteriores != NULL && ne > 0 && interiores != NULL && i < ni; i++) {
            if (!r_contiene_rec(exteriores[0], interiores[i], CIERTO))
                aviso_interno("Los contornos del pa\xA4o %d son incorrectos. El contorno exterior no contiene al "
                              "contorno interior %d",
                              FALSO, n, (int)i + 1);
            for (uint16_t j = 1; j < ne; j++)
                if (r_contiene_rec(exteriores[j], interiores[i], CIERTO))
                    aviso_interno("Los contornos del pa\xA4o %d son incorrectos. El contorno exterior %d contiene al "
                                  "contorno interior %d",
                                  FALSO, n, (int)j + 1, (int)i + 1);
        }
        if (exteriores != NULL) pa_libera_array_recs(exteriores, ne);
        if (interiores != NULL) pa_libera_array_recs(interiores, ni);
    }
}

static const char *nombre_lado(int32_t lado)
{
    switch (lado) {
    case LADO_TRV_IZQ: return "LADO_TRV_IZQ";
    case LADO_TRV_DER: return "LADO_TRV_DER";
    default: return "LADO_TRV_NO_ASIGNADO";
    }
}

void testce_comprueba_lados_trozos(planta_uni_t *pl)
{
    if (pl == NULL) return;
    // Every panel beside a piece knows its side, once its contours are
    // built again from its pieces when it did not.
    for (nodo_lista_t *m = l_primero(pl->vigas); m != NULL; m = l_siguiente(m, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            trozo_viga_t *t = vi_trozo_viga(i, vi);
            for (panyo_t *pa : {t->panyo1, t->panyo2}) {
                if (pa == NULL || trv_lado_de_panyo(t, pa, CIERTO) != LADO_TRV_NO_ASIGNADO) continue;
                pa_rehace_recs(pa, pl);
                ASERTO_TEXTO(trv_lado_de_panyo(t, pa, CIERTO) != LADO_TRV_NO_ASIGNADO,
                             pa == t->panyo1 ? "trv_lado_de_panyo(trv, pa1, CIERTO) != LADO_TRV_NO_ASIGNADO"
                                             : "trv_lado_de_panyo(trv, pa2, CIERTO) != LADO_TRV_NO_ASIGNADO");
            }
        }
    }
    // Two different panels lie on two different sides.
    int n = 0;
    for (nodo_lista_t *m = l_primero(pl->vigas); m != NULL; m = l_siguiente(m, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        n++;
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            const trozo_viga_t *t = vi_trozo_viga(i, vi);
            if (t->panyo1 == NULL || t->panyo2 == NULL) continue;
            ASERTO_TEXTO(t->lados[0] != LADO_TRV_NO_ASIGNADO, "lados[0] != LADO_TRV_NO_ASIGNADO");
            ASERTO_TEXTO(t->lados[1] != LADO_TRV_NO_ASIGNADO, "lados[1] != LADO_TRV_NO_ASIGNADO");
            if (vi_tipo(vi) == BABACO || t->panyo1 == t->panyo2) continue;
            if (!(vi_ancho(vi) > 0.0 || !pa_abaco(t->panyo2))) continue;
            if (t->lados[0] == t->lados[1]) {
                char texto[64];
                snprintf(texto, sizeof texto, "Viga %d. lados[1]: %s", n, nombre_lado(t->lados[1]));
                error_interno_msg("lados[0] != lados[1]", MODULO_FUENTE, __LINE__, texto, 0);
            }
        }
    }
}

// The floor saved at a step when the switch is set (no save when unchanged
// is asked, the floor verified as the save verifies it).
static void graba_si(const char *interruptor, planta_uni_t *pl)
{
    if (getenv(interruptor) != NULL) ope_graba_planta(pl, FALSO, CIERTO);
}

// The references of the floor's columns and trimmers and its labels on the
// current output (REFERENCIAS).
static void dibuja_referencias(planta_uni_t *pl)
{
    array_t *apoyos = rpb_apoyos_brochales(pl);
    rpb_dibuja_referencias(vplan_salida_actual(), NULL, apoyos, pl);
    arr_DestruirSiExiste(apoyos);
}

// The waffle domes of the floor's panels on the current output (DIBCAS).
static void dibuja_casetones(planta_uni_t *pl)
{
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida == NULL) return;
    dibcaset_dibuja_casetones_lista(salida, pl->panyos, pl);
}

BOOL testce_pruebas_grupos(planta_uni_t **planta, uint16_t grupoInicial)
{
    BOOL corrida = FALSO;
    if (s_opciones[OPSDEBUG_BORRAR_VIGAS] && planta != NULL && *planta != NULL &&
        ((*planta)->apoyosInc == NULL || arr_GetNumElementos((*planta)->apoyosInc) == 0)) {
        testce_borra_vigas(planta);
        corrida = CIERTO;
    }
    if (alguna_entre(0, 7) && planta != NULL && *planta != NULL) {
        const uint16_t inicial = (uint16_t)pl_nGrupo_planta(*planta);
        // The waffle generation of ABACOS belongs to a part still to come.
        if (s_opciones[0]) no_disponible("reticulares");
        for (uint16_t g = grupoInicial; g <= vdefObra.numGrupos; g++) {
            planta_uni_t *pl = ope_cambia_grupo(g, *planta, FALSO, 0);
            if (pl == NULL) continue;
            *planta = pl;
            fpl_comprueba_planta(pl, CIERTO, FALSO, NULL, NULL, CIERTO);
            if (s_opciones[3]) {
                planta_uni_t *copia = pl_copia(pl);   // differences are shown by the comparison
                if (copia != NULL) {
                    pl_compara(copia, pl);
                    pl_libera(copia);   // a copy shares the columns
                }
            }
            if (s_opciones[7]) rv_rehacer_todas_las_vigas(pl);
            graba_si("BORRAR0", pl);
            if (s_opciones[0]) {
                if (s_opciones[4]) testce_comprueba_contornos_panyos(pl);
                graba_si("BORRAR1", pl);
                if (s_opciones[5]) dibuja_referencias(pl);
                graba_si("BORRAR2", pl);
                if (s_opciones[6]) testce_comprueba_lados_trozos(pl);
                graba_si("BORRAR3", pl);
            }
            if (s_opciones[1]) avi_dibuja_bordes_vigas(pl);
            if (s_opciones[2]) dibuja_casetones(pl);
            if (s_opciones[4]) testce_comprueba_contornos_panyos(pl);
            if (s_opciones[5]) dibuja_referencias(pl);
            if (s_opciones[6]) testce_comprueba_lados_trozos(pl);
            fpl_comprueba_planta(pl, CIERTO, FALSO, NULL, NULL, CIERTO);
        }
        planta_uni_t *pl = ope_cambia_grupo(inicial, *planta, FALSO, 0);
        if (pl != NULL) *planta = pl;
        corrida = CIERTO;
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

// The key (new string) and, in *carpeta, the manufacturer's folder of the
// hollow-core type of concrete code 1 the pass gives group g; NULL when the
// library has none.
static char *clave_de_grupo(uint16_t g, char **carpeta)
{
    const uint32_t n = alveopla_numero_alveoplacas_existentes_en_biblioteca(TESTCE_NORMA_ALVEOPLACAS);
    if (n == 0) return NULL;
    const uint32_t i = testce_indice_tipo(vdefObra.nombre, g, n);
    return alveopla_clave_numero(i, TESTCE_NORMA_ALVEOPLACAS, carpeta);
}

// Whether some beam bounding the panel has a flange.
static BOOL con_viga_con_alas(const panyo_t *pa)
{
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) {
        const viga_t *vi = pa_trozos_viga(pa)[i] != NULL ? trv_viga(pa_trozos_viga(pa)[i]) : NULL;
        if (vi != NULL && (vi_ala_izquierda(vi) > 0.0 || vi_ala_derecha(vi) > 0.0)) return CIERTO;
    }
    return FALSO;
}

// The panel made an opening and drawn again (its drawing taken off first
// when it is on the plan: the plan draws in exclusive-or).
static void hace_hueco(panyo_t *pa, BOOL dibujado, planta_uni_t *pl)
{
    const BOOL pantalla = dp_hay_pantalla();
    if (pantalla && dibujado) dp_dibuja_panyo(pa);
    mpa_hace_hueco(pa, pl);
    if (pantalla) dp_dibuja_panyo(pa);
}

// The panels of the floor, taken before a pass that may change the list.
static std::vector<panyo_t *> panyos_de(planta_uni_t *pl)
{
    std::vector<panyo_t *> v;
    for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos))
        v.push_back((panyo_t *)l_dato(m));
    return v;
}

// The type of key clave copied from the code-1 library folder carpeta into
// the job's data folder; FALSO, reported, when it cannot be.
static BOOL copia_tipo_en_obra(const char *clave, const char *carpeta)
{
    if (vdefObra.nombre == NULL) return FALSO;
    char *origen = cad_formato("%s.n%02u\\%s\\%s.alv", "\\USR\\VELK\\ALVEOPLA", (unsigned)TESTCE_NORMA_ALVEOPLACAS,
                               carpeta != NULL ? carpeta : "", clave);
    char *nombre = cad_formato("%s.alv", clave);
    char *destino = opath_fichero_dat(vdefObra.nombre, nombre);
    const BOOL hecha = destino != NULL && fich_copia_sustituyendo(origen, destino);
    if (!hecha) aviso_interno("No se pudo copiar la alveoplaca %s en la obra", FALSO, clave);
    cad_libera(origen);
    cad_libera(nombre);
    if (destino != NULL) cad_libera(destino);
    return hecha;
}

int32_t testce_genera_alveoplacas_planta(planta_uni_t *pl, uint16_t grupo)
{
    if (pl == NULL || l_vacia(pl->panyos)) return 0;
    char *carpeta = NULL;
    char *clave = clave_de_grupo(grupo, &carpeta);
    BOOL preparada = clave != NULL;
    if (preparada) {
        // a deletion may join panels: the list is walked again after each
        for (BOOL borrados = CIERTO; borrados;) {
            borrados = FALSO;
            for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL && !borrados; m = l_siguiente(m, pl->panyos)) {
                panyo_t *pa = (panyo_t *)l_dato(m);
                borrados = pa_reticular(pa) && bab_borra_abacos_de_reticular(pa, CIERTO, pl) == 1;
            }
        }
        // the type becomes the configured one, copied into the job's data folder
        preparada = obtAlv_pon_clave_defecto(clave) && copia_tipo_en_obra(clave, carpeta);
    }
    if (carpeta != NULL) cad_libera(carpeta);
    if (clave != NULL) cad_libera(clave);
    if (!preparada) return 0;
    mpa_defectos()->tipo_entrada = MPA_ENTRADA_ALVEOPLACA;
    for (panyo_t *pa : panyos_de(pl)) {
        ASERTO_TEXTO(!pa_abaco(pa), "!pa_abaco(pa)");
        if (pa_abaco(pa) || pa_hueco(pa) || pa_es_alveoplaca(pa) || pa_losa_sobre_terreno(pa) || con_viga_con_alas(pa))
            continue;
        // the assignment draws the panel it changed
        const BOOL hecha = obtAlv_asigna_panyo(pa, TESTCE_NORMA_ALVEOPLACAS, pl);
        if (!hecha || !alvplapa_comprobar_panyo((const alv_panyo_t *)pa->datos_tipo_panyo)) hace_hueco(pa, hecha, pl);
    }
    // what the floor's check refuses goes back to an opening
    for (panyo_t *pa : panyos_de(pl))
        if (pa_es_alveoplaca(pa) && !pa_alveoplaca_aceptable(pa)) hace_hueco(pa, CIERTO, pl);
    int32_t n = 0;
    for (panyo_t *pa : panyos_de(pl)) n += pa_es_alveoplaca(pa) ? 1 : 0;
    pl_asigna_hayCambios(pl, CIERTO);
    mv_pedir_correccion_vigas_mal(pl, 1, 0);
    return n;
}

BOOL testce_genera_alveoplacas(planta_uni_t **planta, uint16_t grupoInicial)
{
    if (!s_opciones[OPSDEBUG_GENERAR_ALVEOPLACAS] || planta == NULL || *planta == NULL) return FALSO;
    const uint16_t inicial = (uint16_t)pl_nGrupo_planta(*planta);
    BOOL alguna = FALSO;
    for (uint16_t g = grupoInicial; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ope_cambia_grupo(g, *planta, FALSO, 0);
        if (pl == NULL) continue;
        *planta = pl;
        if (testce_genera_alveoplacas_planta(pl, g) > 0) alguna = CIERTO;
        ope_graba_planta(pl, FALSO, CIERTO);
    }
    planta_uni_t *pl = ope_cambia_grupo(inicial, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    if (vdefObra.normaHorm != TESTCE_NORMA_ALVEOPLACAS) {
        opc_deja_calculo(FALSO, *planta);
        if (vdefObra.sismo != NULL) vdefObra.sismo->sismo = SIS_NINGUNO;
        vdefObra.viento.viento = VNT_NINGUNO;
        if (!vdefObra.calculada && !vdefObra.con_resultados)
            obra_cambia_norma_hormigon_y_piezas(&vdefObra, TESTCE_NORMA_ALVEOPLACAS);
        if (vdefObra.normaHorm != TESTCE_NORMA_ALVEOPLACAS) {
            aviso_interno("Obra con NORMA distinta a la EH", FALSO);
            pln_fin_destruir_y_salir(4);
        }
    }
    if (!alguna) {
        aviso_interno("No se ha generado ninguna ALVEOPLACA", FALSO);
        pln_fin_destruir_y_salir(4);
    }
    return CIERTO;
}

// ERRVIG: the beam errors of every group's floor, as the selector holds it,
// at the end of the error-message file.
static void errores_vigas(void)
{
    moe_abre();
    if (moe_file == NULL) {
        no_disponible("ERRVIG");
        return;
    }
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = oplistad_planta_grupo(g);
        if (pl != NULL) eav_lista_errores((int)g, pl_errAV(pl), moe_file, FALSO);
        oplistad_suelta_planta(pl);
    }
    moe_cierra();
}

BOOL testce_listados(planta_uni_t **planta)
{
    if (!alguna_entre(10, 25)) return FALSO;
    // the label and envelope sheets of every beam line, when the plans
    // environment is there to compose them
    BOOL compuestas = CIERTO;
    if (s_opciones[24]) compuestas = selport_compone_todas(PRG_TRABEX_ETIQUETAS) && compuestas;
    if (s_opciones[25]) compuestas = selport_compone_todas(PRG_TRABEX_ENVOLVENTES) && compuestas;
    // the interchange file: the beam label codes of every group, one block
    // a group, in the job's "LIN" file, when the frame data are there
    if (s_opciones[13] && !etiq_hay_servicios()) compuestas = FALSO;
    else if (s_opciones[13]) {
        opl_lote_etiquetas(planta != NULL ? *planta : NULL);
        if (planta != NULL && ope_GrupoActual != NULL) *planta = ope_GrupoActual;
    }
    // the beam reinforcement listing of every group, full and reduced
    for (int i = 10; i <= 11; i++)
        if (s_opciones[i]) {
            opl_lote_armado(i == 11 ? CIERTO : FALSO, planta != NULL ? *planta : NULL);
            if (planta != NULL && ope_GrupoActual != NULL) *planta = ope_GrupoActual;
        }
    // the slab meshes of every group
    if (s_opciones[14]) {
        opl_lote_mallas(planta != NULL ? *planta : NULL);
        if (planta != NULL && ope_GrupoActual != NULL) *planta = ope_GrupoActual;
    }
    // the beam errors of every group into the error-message file
    if (s_opciones[12]) errores_vigas();
    // the joist-floor negative reinforcement, when some group has one-way
    // panels, and the hollow-core reinforcement, when some group has
    // hollow-core alignments, of every group
    if (s_opciones[17] && !opl_lote_armado_forjados(planta != NULL ? *planta : NULL))
        aviso_interno("Listado de armado de forjados no escrito: el modo de armado de forjados no se puede elegir",
                      FALSO);
    if (planta != NULL && ope_GrupoActual != NULL) *planta = ope_GrupoActual;
    // the hollow-core pieces of every group, per panel, into "<job>.lav"
    if (s_opciones[21] && planta != NULL) *planta = listforj_imprime(LISTFORJ_POR_PANYOS, LISTFORJ_MEDICION_ALVEOPLACAS, 0,
                                                                    vdefObra.numGrupos, CIERTO, &vdefObra, *planta);
    if (s_opciones[22]) lstarfce_lista_alveoplacas(FALSO, FALSO, 0, vdefObra.numGrupos, CIERTO, &vdefObra);
    if (planta != NULL && ope_GrupoActual != NULL) *planta = ope_GrupoActual;
    // the surfaces and volumes of every group into the job's ".MSV"
    if (s_opciones[15]) {
        planta_uni_t *pl = opl_lote_mediciones(planta != NULL ? *planta : NULL);
        if (planta != NULL && pl != NULL) *planta = pl;
    }
    // the joists per panel of every group, into "<job>.lvt"
    if (s_opciones[16] && planta != NULL) *planta = listforj_imprime(LISTFORJ_POR_PANYOS, LISTFORJ_MEDICION_VIGUETAS, 0,
                                                                    vdefObra.numGrupos, CIERTO, &vdefObra, *planta);
    // the two computations of the beam steel compared, on a calculated job
    if (s_opciones[23]) {
        char *diferencias = medivig_diferencias_vigas(&vdefObra);
        if (diferencias != NULL) cad_libera(diferencias);
    }
    // DATOS_OBRA, LIST_PILARES and PLACAS_ANCLAJE have nothing to write here
    if (!compuestas) no_disponible("listados");
    return FALSO;
}

// ENVOL: every beam alignment of the floor shown in the envelope view with
// all its families on, and removed, on the job's force files.
static void envolventes_de_planta(planta_uni_t *planta)
{
    if (planta == NULL || vdefObra.nombre == NULL || !opsenvol_hay_fuerzas()) return;
    denv_opciones_t *o = denv_opciones();
    for (int f = 0; f < 6; f++) o->familias[f] = 1;
    fpe_abre(&vdefObra, "rb", FALSO, FALSO);
    array_t *a = pl_alivigas(planta);
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        denv_selecciona_aliviga(vplan_salida_actual(), (aliviga_t *)arr_GetPuntero(a, i), planta);
        denv_termina(vplan_salida_actual(), planta);
    }
    fpe_cierra(FALSO);
}

BOOL testce_resultados(planta_uni_t **planta)
{
    if (!alguna_entre(26, 28)) return FALSO;
    if (s_opciones[26]) envolventes_de_planta(planta != NULL ? *planta : NULL);
    if (s_opciones[27] || s_opciones[28]) no_disponible("resultados");
    return FALSO;
}

// The first panel of one of the kinds, and its 1-based number.
static panyo_t *primer_panyo(planta_uni_t *pl, std::initializer_list<int32_t> tipos, int32_t *numero)
{
    int32_t n = 0;
    for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(m);
        n++;
        for (int32_t t : tipos)
            if (pa_tipo_panyo(pa) == t) {
                *numero = n;
                return pa;
            }
    }
    return NULL;
}

// The dialog of the first load of the floor, point, line or surface.
static void dialogo_primera_carga(planta_uni_t *pl)
{
    const struct {
        lista_t *lista;
        int tipo;
    } listas[] = {{pl_cargasp(pl), EDCARG_PUNTUAL}, {pl_cargasl(pl), EDCARG_LINEAL}, {pl_cargass(pl), EDCARG_SUPERFICIAL}};
    for (const auto &l : listas) {
        if (l.lista == NULL || l_vacia(l.lista)) continue;
        mc_dialogo_carga(l.tipo, l_primero(l.lista), pl_cargasp(pl), pl_cargasl(pl), pl_cargass(pl));
        return;
    }
    aviso_interno("La obra no tiene CARGAS", FALSO);
}

// The panel data dialogs of the first solid slab, waffle and one-way panel.
static void dialogos_panyos(planta_uni_t *pl)
{
    if (l_vacia(pl->panyos)) {
        aviso_interno("La obra no tiene Pa\xF1os", FALSO);
        return;
    }
    const struct {
        std::initializer_list<int32_t> tipos;
        const char *ninguno;
    } clases[] = {{{PANYO_LOSA, PANYO_LOSA_CIMENTACION}, "La obra no tiene ninguna losa maciza"},
                  {{PANYO_RETICULAR}, "La obra no tiene ningun reticular"},
                  {{PANYO_UNIDIR}, "La obra no tiene ningun unidirreccional"}};
    for (const auto &c : clases) {
        int32_t numero = 0;
        panyo_t *pa = primer_panyo(pl, c.tipos, &numero);
        if (pa == NULL)
            aviso_interno("%s", FALSO, c.ninguno);
        else
            dpa_datos_panyo(pa, numero, pl->panyos, pl);
    }
}

// The job's option dialogs of the options menu (the slab-panel groups,
// those of the job's beam options, the beam design defaults and the
// deflection coefficients), the
// compact minimum-moment dialog and the deflection limits, each kept as the
// dialog keeps it when accepted.
static void dialogos_opciones(planta_uni_t *pl)
{
    static const int16_t grupos[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    opcPanyos_t *opc = vdefObra.datosRes.opcPanyos;
    if (opc != NULL) {
        for (int16_t g : grupos) opa_abre_grupo(g, &vdefObra, pl);
        pl2dlg_dialogo(opc, NULL, NULL);
    }
    limites_flecha *l = limflech_crea();
    limflech_lee_graba(l, FALSO);
    if (dlf_dialogo_limites_flecha(&l) > 0 && !limflech_lee_graba(l, CIERTO))
        di_DlogInfo("No se pudieron grabar los l\xA1mites de flecha");
    limflech_libera(l);
}

// The editors of the job's reinforcement tables, each kind the job has, as
// the column-entry mode's job options open them (the result is not used).
static void dialogos_tablas(void)
{
    datosRes_t *d = &vdefObra.datosRes;
    for (int16_t tipo : {TABLA_ARM_LOSAS_INF_NORMALES, TABLA_ARM_LOSAS_SUP_NORMALES, TABLA_ARM_LOSAS_INF_CIMENTACION,
                         TABLA_ARM_LOSAS_SUP_CIMENTACION}) {
        tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, USHRT_MAX);
        if (t != NULL && *t != NULL) (void)dgtablo_edita(d, vdefObra.normaHorm, tipo);
    }
    for (int16_t tipo : {TABLA_ARM_RETI_INF, TABLA_ARM_RETI_SUP}) {
        tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, USHRT_MAX);
        if (t != NULL && *t != NULL) (void)dgtreti_edita(d, vdefObra.normaHorm, tipo);
    }
    tabla_armado_t **uni = dgtcomun_tabla_tipo(d, TABLA_UNIDIRECCIONAL_SUP, USHRT_MAX);
    if (uni != NULL && *uni != NULL) (void)dgtuni_edita(d, vdefObra.normaHorm, TABLA_UNIDIRECCIONAL_SUP);
    for (int16_t tipo : {TABLA_ARM_ABACOS_SUP, TABLA_ARM_ABACOS_INF}) {
        tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, USHRT_MAX);
        if (t != NULL && *t != NULL) (void)dgtabaco_edita(d, vdefObra.normaHorm, tipo);
    }
    // the wall tables, horizontal and vertical bars
    for (tabla_armado_t **t : {&d->tablaPantH, &d->tablaPantV})
        if (*t != NULL) (void)dgtpanta_edita(t, vdefObra.normaHorm, TABPANT_PANTALLAS);
    // the column table
    if (d->tablaPil != NULL) (void)dgtarpi_edita(d, vdefObra.normaHorm);
    // the punching tables, and the skin-bar tables of every beam series
    for (int16_t tipo : {TABLA_ARM_PUNZONAMIENTO_NORMALES, TABLA_ARM_PUNZONAMIENTO_CIMENTACION}) {
        tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, USHRT_MAX);
        if (t != NULL && *t != NULL) (void)dgtpiel_edita(d, vdefObra.normaHorm, tipo, USHRT_MAX);
    }
    for (int16_t tipo : {TABLA_ARM_PIEL_NORMALES, TABLA_ARM_PIEL_CIMENTACION}) {
        const lista_series_vigas_t &l = tipo == TABLA_ARM_PIEL_NORMALES ? d->VigasNormales : d->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries && l.serie != NULL; s++) {
            tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, s);
            if (t != NULL && *t != NULL) (void)dgtpiel_edita(d, vdefObra.normaHorm, tipo, s);
        }
    }
    // the bar tables of every beam series: bottom bars and the four top-bar kinds
    for (int16_t tipo = TABLA_ARM_VIGAS_INF_NORMALES; tipo <= TABLA_ARM_VIGAS_SUP_SM_PATILLA_CIMENTACION; tipo++) {
        const lista_series_vigas_t &l = tipo % 2 == 1 ? d->VigasNormales : d->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries && l.serie != NULL; s++) {
            tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, s);
            if (t != NULL && *t != NULL) (void)dgtviga_edita(d, vdefObra.normaHorm, tipo, s);
        }
    }
    // the stirrup tables of every beam series
    for (int16_t tipo : {TABLA_ESTR_VIGAS_NORMALES, TABLA_ESTR_VIGAS_CIMENTACION}) {
        const lista_series_vigas_t &l = tipo == TABLA_ESTR_VIGAS_NORMALES ? d->VigasNormales : d->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries && l.serie != NULL; s++) {
            tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, s);
            if (t != NULL && *t != NULL) (void)dgtvest_edita(d, vdefObra.normaHorm, tipo, s);
        }
    }
}

// The beam errors dialog on the floor's first beam, and the colours of
// beams with errors.
static void dialogos_errores_vigas(planta_uni_t *pl)
{
    lista_t *vigas = pl_vigas(pl);
    viga_t *vi = vigas != NULL && l_longitud(vigas) > 0 ? (viga_t *)l_dato(l_primero(vigas)) : NULL;
    if (vi == NULL) di_DlogInfo("La obra no tiene VIGAS");
    else (void)oeav_dialogo_errores_viga(1, &vi, &pl);
    if (pl != NULL) oeav_dialogo_colores(pl);
}

BOOL testce_dialogos(planta_uni_t *planta)
{
    if (!s_opciones[30]) return FALSO;
    ASERTO_TEXTO(vdefObra.calculada, "vdefObra.calculada");
    if (planta == NULL) return FALSO;
    if (di_DlogSiNo("Desea entrar al TEST de DIALOGOS de trabex") != 1) return CIERTO;
    opv_parametros_variables();
    dialogos_opciones(planta);
    if (!confgce_esta_seleccionada_VigaActual()) confgce_selecciona_VigaActual();
    va_edita_viga_actual();
    mvt_dialogo_opciones(planta);
    dialogo_primera_carga(planta);
    dialogos_panyos(planta);
    dialogos_tablas();
    ds_dialogo(planta);   // the sections' options
    dialogos_errores_vigas(planta);
    // The beam data and alignment dialogs, the other option, listing and
    // drawing dialogs and the joist-floor reinforcement mode come with the
    // parts that own them.
    no_disponible("di\xA0logos de vigas, listados y armado de forjados");
    return CIERTO;
}
