// uni.cpp - the main function of TRABEX and its start-up options (uni.h).
//
// Departure: started with no job on the command line (and not by the
// suite), the start was to refuse with the box "#839#" and exit code 4; that
// box came before any window, so on a screen it ended on an internal error.
// The program now starts with no job and opens the job choice at once, its
// "Nueva" at hand, as a fresh install needs (a cancelled choice leaves the
// program with the menus of no job).
//
// Departure: the start was to drop the results of a job with columns, shear
// walls or walls before the event loop; the floor mode's results rows
// ("Dimensionar", the column listings) then met a calculated job without
// its columns' results (an internal error), and the job's next save wrote it
// without them.  The results stay in memory while the program runs; they
// are freed at its end (fin.h), and uni_descarta_resultados is kept for
// that.
#include "p_errores.h"
#include "uni.h"
#include "mermas.h"
#include "avi.h"
#include "denv.h"
#include "pmom.h"
#include "dienv.h"
#include "ser.h"
#include "oeav.h"
#include "omaj.h"
#include "modarml.h"
#include "dalmalla.h"
#include "dibcaset.h"
#include "dibplpil.h"
#include "selport.h"
#include "selplan.h"
#include "servplan.h"
#include "ligulos.h"
#include "dgcoemp.h"
#include "dgmomin.h"
#include "opmminvi.h"
#include "oplistad.h"
#include "opsalveo.h"
#include "dgtr.h"
#include "anotac.h"
#include "dibcsm.h"
#include "refpilbr.h"
#include "optramad.h"
#include "mes.h"
#include "unrece.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "array.h"
#include "armserv.h"
#include "cap.h"
#include "borraba.h"
#include "bv.h"
#include "cbv.h"
#include "calc2.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "datosobr.h"
#include "defectos.h"
#include "dgselgr.h"
#include "dgi.h"
#include "dibujo.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "entorno.h"
#include "entraba.h"
#include "fichplan.h"
#include "fus.h"
#include "fila.h"
#include "fin.h"
#include "iniu.h"
#include "lce.h"
#include "inrearfo.h"
#include "intm.h"
#include "leeplant.h"
#include "mensajes.h"
#include "nexttmp.h"
#include "obra.h"
#include "obrafich.h"
#include "obrapath.h"
#include "ope.h"
#include "opecalc.h"
#include "opciones.h"
#include "odib.h"
#include "vplan.h"
#include "ovi.h"
#include "selplan.h"
#include "selo.h"
#include "param.h"
#include "plantesp.h"
#include "planta.h"
#include "progvar.h"
#include "undoredo.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkio.h"
#include "velkstr.h"
#include "testce.h"
#include "dibplant.h"
#include "dbvi.h"
#include "vkc.h"
#include "fus.h"
#include "pvt.h"
#include "vigincl.h"
#include "raf.h"
#include "mv.h"
#include "rv.h"
#include "ovi.h"
#include "geoobra.h"
#include "dibsec.h"
#include "arbaslos.h"
#include "oprearfo.h"
#include "dibarbas.h"

#define MODULO_FUENTE "uni.cpp (UNIDIR)"

struct obra_uni_t *mainobra = NULL;
int16_t uni_lanzadoPorSuite = 0;
int16_t uni_lanzadoPorMenu = 0;
char uni_nombreObra[UNI_MAX_NOMBRE_OBRA + 1] = "";
const char *uni_voxu = NULL;

void uni_reinicia(void)
{
    mainobra = NULL;
    uni_lanzadoPorSuite = uni_lanzadoPorMenu = 0;
    uni_nombreObra[0] = '\0';
    uni_voxu = NULL;
}

/* ---------------------------------------------------------------- launch and job name */

BOOL uni_lanzado_por_suite(int argc, char **argv, int16_t *dosPuntos)
{
    if (dosPuntos != NULL) *dosPuntos = 0;
    if (par_lanzado_por_spawner(argc, argv, PAR_FIRMA_LANZADOR)) return CIERTO;
    if (par_lanzado_por_spawner(argc, argv, "/NUEVA")) return CIERTO;
    if (par_lanzado_por_spawner(argc, argv, "/E")) return CIERTO;
    if (argc >= 2 && argv[1] != NULL && strncmp(argv[1], "/:", 2) == 0) {
        BOOL r = par_lanzado_por_spawner(argc, argv, argv[1]);
        if (dosPuntos != NULL) *dosPuntos = r ? 1 : 0;
        return r;
    }
    return FALSO;
}

BOOL uni_pon_nombre_obra(const char *nombre)
{
    if (nombre == NULL || strlen(nombre) > UNI_MAX_NOMBRE_OBRA) return FALSO;
    snprintf(uni_nombreObra, sizeof uni_nombreObra, "%s", nombre);
    return CIERTO;
}

// The base name of a recorded job path: without folder and extension.
static char *nombre_base(const char *ruta)
{
    const char *b = ruta;
    for (const char *p = ruta; *p != '\0'; p++)
        if (*p == '/' || *p == '\\' || *p == ':') b = p + 1;
    char *r = cad_duplica(b);
    char *punto = strrchr(r, '.');
    if (punto != NULL) *punto = '\0';
    return r;
}

/* ---------------------------------------------------------------- options */

void uni_opciones_defecto(uni_opciones_t *o)
{
    memset(o, 0, sizeof *o);
    testce_inicia();
    o->grupoInicial = USHRT_MAX;
    o->grupoTest = 0;
    o->mostrarAvisos = CIERTO;
}

void uni_libera_opciones(uni_opciones_t *o)
{
    if (o->ficheroErrores != NULL) cad_libera(o->ficheroErrores);
    if (o->ficheroErroresAlv != NULL) cad_libera(o->ficheroErroresAlv);
    if (o->carpetaPlanosPlanta != NULL) cad_libera(o->carpetaPlanosPlanta);
    o->ficheroErrores = o->ficheroErroresAlv = o->carpetaPlanosPlanta = NULL;
}

static void desconocida(uni_opciones_t *o, char letra, BOOL conSalto)
{
    o->desconocidas++;
    aviso_interno(conSalto ? "%s%c\n" : "%s%c", FALSO, "AVISO: Desconocido: ", letra);
}

// A whole number 0..65534 and nothing else.
static BOOL lee_grupo(const char *texto, uint16_t *grupo)
{
    if (texto == NULL || *texto == '\0') return FALSO;
    unsigned long v = 0;
    for (const char *p = texto; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') return FALSO;
        v = v * 10 + (unsigned long)(*p - '0');
        if (v > 65534) return FALSO;
    }
    *grupo = static_cast<uint16_t>(v);
    return CIERTO;
}

static void opcion_con_valor(const char *arg, uni_opciones_t *o)
{
    char letra = static_cast<char>(toupper(static_cast<unsigned char>(arg[1])));
    const char *valor = arg + 3;
    switch (letra) {
    case 'F':
        o->borraNext = CIERTO;
        break;
    case 'G': {
        uint16_t g;
        if (lee_grupo(valor, &g)) {
            o->grupoInicial = o->grupoTest = g;
        } else {
            desconocida(o, arg[1], FALSO);
        }
        break;
    }
    case 'I':
    case 'J':
        o->mostrarAvisos = FALSO;
        break;
    default:
        desconocida(o, arg[1], FALSO);
    }
}

static void opcion_letra(const char *arg, uni_opciones_t *o)
{
    switch (toupper(static_cast<unsigned char>(arg[1]))) {
    case 'A':
        o->armados = CIERTO;
        o->borraNext = CIERTO;
        break;
    case 'B':
        o->viguetasConAncho = CIERTO;
        break;
    case 'D':
        o->anchoViguetas = CIERTO;
        break;
    case 'E':
        o->mostrarAvisos = FALSO;
        break;
    case 'I':
    case 'N':
    case 'P':
    case 'R':
        o->mostrarAvisos = FALSO;
        o->borraNext = CIERTO;
        break;
    case 'T':
        o->todos = CIERTO;
        break;
    case 'U':
        o->ultimaObra = CIERTO;
        break;
    case 'S':
    case ':':
        break;
    default:
        desconocida(o, arg[1], CIERTO);
    }
}

void uni_lee_opciones(int argc, char **argv, uni_opciones_t *o)
{
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        if (a == NULL || a[0] != '/' || a[1] == '\0') continue;
        if (testce_lee_opcion(a + 1)) continue;   // a debug option of the test passes
        if (a[2] == ':') {
            opcion_con_valor(a, o);
        } else if (cad_cadenas_iguales_may_o_min(a, "/COMPONER")) {
            o->modoPlanos = 1;
        } else if (cad_cadenas_iguales_may_o_min(a, "/IMPRIMIR")) {
            o->modoPlanos = 2;
        } else if (cad_cadenas_iguales_may_o_min(a, "/REHVIGAS")) {
            o->rehVigas = CIERTO;
        } else if (cad_cadenas_iguales_may_o_min(a, "/CARGAPLANTAS")) {
            o->cargaPlantas = CIERTO;
        } else if (cad_cadenas_iguales_may_o_min(a, "/GENMUROS")) {
            o->genMuros = CIERTO;
        } else if (cad_cadenas_iguales_may_o_min(a, "/STS")) {
            o->sts = CIERTO;
        } else if (strncasecmp(a, "/F_MOSERR_ALV:", 14) == 0) {
            if (o->ficheroErroresAlv != NULL) cad_libera(o->ficheroErroresAlv);
            o->ficheroErroresAlv = cad_duplica(a + 14);
        } else if (strncasecmp(a, "/PLANOS_PLANTA:", 15) == 0) {
            if (o->carpetaPlanosPlanta != NULL) cad_libera(o->carpetaPlanosPlanta);
            o->carpetaPlanosPlanta = cad_duplica(a + 15);
        } else if (strncasecmp(a, "/DEFINICION_PLANTA:", 19) == 0) {
            char *fin = NULL;
            const long n = strtol(a + 19, &fin, 10);
            o->definicionPlanta = fin != a + 19 && *fin == '\0' && n >= 1 && n <= 999 ? (int32_t)n : -1;
        } else if (strncasecmp(a, "/F_MOSERR:", 10) == 0) {
            if (o->ficheroErrores != NULL) cad_libera(o->ficheroErrores);
            o->ficheroErrores = cad_duplica(a + 10);
        } else {
            opcion_letra(a, o);
        }
    }
}

/* ---------------------------------------------------------------- the job */

uint16_t uni_grupo_inicial(uint16_t grupo, uint16_t numGrupos, BOOL grupo0Vacio)
{
    if (grupo == USHRT_MAX || grupo <= numGrupos) return grupo;
    return numGrupos > 0 && grupo0Vacio ? 1 : 0;
}

static void muestra_fichero(const char *fichero)
{
    di_DlogEditScrollFich(NULL, NULL, fichero, fichero);
}

BOOL uni_obra_legible(const char *nombre)
{
    char *ruta = vdef_nombre_fichero_obra(nombre);
    const BOOL legible = ruta != NULL && obra_es_fichero_obra(ruta, 0, NULL);
    if (!legible) {
        di_DlogError(tu_clave_mensaje(238), 0, ruta != NULL ? ruta : "");
        obra_graba_ultima_obra(NULL, CIERTO, FALSO);
    }
    if (ruta != NULL) cad_libera(ruta);
    return legible;
}

void uni_toma_ruta_ultima_obra(void)
{
    def_lee_ultima_obra();
    if (def_ruta_inicio() != NULL && !obra_es_fichero_obra(def_ruta_inicio(), 0, NULL)) def_olvida_ruta_inicio();
}

BOOL uni_abre_obra(uint16_t *grupoInicial)
{
    ASERTO_TEXTO(mainobra == NULL, "mainobra == NULL");
    mens_pon_textos("#1437#", NULL, 7, 11);
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, muestra_fichero, obra_valida_obra);
    if (mainobra == NULL) {   // refused (said so): the program goes on with no job
        met_fin_mensaje();
        uni_nombreObra[0] = '\0';
        obra_graba_ultima_obra(NULL, CIERTO, FALSO);
        return FALSO;
    }
    // the groups new inclined beams join: the first pair of one-floor groups
    uint16_t ini = 0, fin = 0;
    uni_grupos_vigas_inclinadas(vdefObra.numGrupos, vdef_numplantas_grupo, &ini, &fin);
    ovi_datos_actuales()->grIni = static_cast<int16_t>(ini);
    ovi_datos_actuales()->grFin = static_cast<int16_t>(fin);
    if (grupoInicial != NULL && *grupoInicial != USHRT_MAX && *grupoInicial > vdefObra.numGrupos) {
        planta_uni_t *g0 = vdefObra.numGrupos > 0 ? ple_grupo_numero(0) : NULL;
        *grupoInicial = uni_grupo_inicial(*grupoInicial, vdefObra.numGrupos, g0 != NULL && pl_es_planta_vacia(g0));
    }
    // every floor's inclined-beam supports against the job's inclined beams
    for (uint32_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero(static_cast<uint16_t>(g));
        if (pl != NULL) vinc_comprueba_apoyos(pl_apoyosInc(pl), pl);
    }
    return CIERTO;
}

void uni_grupos_vigas_inclinadas(uint16_t numGrupos, uint16_t (*numPlantas)(uint16_t), uint16_t *ini, uint16_t *fin)
{
    *ini = *fin = 0;
    if (numGrupos == 0) return;
    uint16_t b = 1;
    while (b <= numGrupos && numPlantas(b) != 1) b++;
    *ini = *fin = b;
    if (b + 1u <= numGrupos && numPlantas(static_cast<uint16_t>(b + 1)) == 1) *fin = static_cast<uint16_t>(b + 1);
}

BOOL uni_descarta_resultados(obra_t *obra)
{
    if (obra == NULL || !obra->con_resultados) return FALSO;
    const BOOL elementos = obra->numPilares > 0 || (obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0) ||
                           obra_hay_muros(obra);
    if (!elementos) return FALSO;
    obra_libera_resultados(obra);
    return CIERTO;
}

void uni_graba_datos_obra(void)
{
    ASERTO_PUNTERO(mainobra);
    if (mainobra == NULL) return;
    char *ruta = vdef_nombre_fichero_obra(uni_nombreObra);   // the job's path, from the name when not started on one
    fvi_graba_datos_obra(ruta, mainobra);
    cad_libera(ruta);
}

char *uni_fichero_de_obra(const char *extension)
{
    if (uni_nombreObra[0] == '\0') return NULL;
    char *obra = vdef_nombre_fichero_obra(uni_nombreObra);
    char *ruta = obra != NULL ? opath_ruta_fichero_obra(obra, opath_extension_tipo(OPATH_DAT), extension, FALSO) : NULL;
    cad_libera(obra);
    return ruta;
}

BOOL uni_hay_cantos_pendientes(void)
{
    for (uint32_t g = 1; vdefObra.grupo != NULL && g <= vdefObra.numGrupos; g++)
        if (vdefObra.grupo[g - 1].cantoPendiente > 0.0) return CIERTO;
    return FALSO;
}

// The flat beams without slab of group g (above 0) hung at the group's
// pending depth, which is then spent.  While they are converted the depth
// stands as the floor's default slab depth in centimetres, which the beam
// levels read.
static void aplica_canto_pendiente(uint16_t g, planta_uni_t *pl)
{
    if (g == 0 || g > vdefObra.numGrupos || vdefObra.grupo == NULL) return;
    grupo_t *gr = &vdefObra.grupo[g - 1];
    const double d = gr->cantoPendiente;
    if (!(d > 0.0)) return;
    const int16_t cantoGrupo = cantoPlb2;
    cantoPlb2 = static_cast<int16_t>(lround(d * 100.0));
    mv_convierte_vigas_planas_sin_forjado(pl, d);
    gr->cantoPendiente = 0.0;
    cantoPlb2 = cantoGrupo;
    pl_asigna_hayCambios(pl, 1);
}

void uni_graba_grupos(planta_uni_t *planta, BOOL comprobar)
{
    (void)comprobar;   // every group is written, changed or not
    uint16_t inicial = ope_nGrupoActual;
    planta_uni_t *pl = planta;
    for (uint32_t i = 0; i <= vdefObra.numGrupos; i++) {
        pl = ope_cambia_grupo(static_cast<uint16_t>(i), pl, FALSO, 0);
        if (pl == NULL) continue;
        aplica_canto_pendiente(static_cast<uint16_t>(i), pl);
        ope_graba_planta(pl, FALSO, CIERTO);
    }
    pl = ope_cambia_grupo(inicial, pl, FALSO, 0);
    ASERTO_TEXTO(pl == planta, "planta == plantaActual");
}

void uni_rehace_vigas_grupos(planta_uni_t *planta)
{
    uint16_t inicial = ope_nGrupoActual;
    planta_uni_t *pl = planta;
    for (uint32_t i = 1; i <= vdefObra.numGrupos; i++) {
        pl = ope_cambia_grupo(static_cast<uint16_t>(i), pl, FALSO, 0);
        if (pl == NULL) continue;
        rv_rehacer_todas_las_vigas(pl);
        ope_graba_planta(pl, FALSO, CIERTO);
    }
    pl = ope_cambia_grupo(inicial, pl, FALSO, 0);
    ASERTO_TEXTO(pl == planta, "planta == plantaActual");
}

void uni_estado_y_recursos(void **estado, const char **recursos)
{
    if (estado != NULL) *estado = estGen;
    if (recursos == NULL) return;
    switch (progEje) {
    case PUNIDIR:
    case PARMADOS:
        *recursos = UNI_RECURSOS_UNIDIR;
        break;
    case PPILARES:
        *recursos = UNI_RECURSOS_PILARES;
        break;
    default:
        ERROR_INTERNO();
        *recursos = UNI_RECURSOS_UNIDIR;
    }
}

/* ---------------------------------------------------------------- callbacks of the floor model */

static void fin_mensaje(void) { met_fin_mensaje(); }

// The marks of the minimum-moment and fixity operations over the floor.
static void marcas_operaciones(struct vplan_salida_t *, planta_uni_t *planta)
{
    opmminvi_marcas(planta);
    dgmomin_marca_panyos(planta);
    dgcoemp_marca_panyos(planta);
    bv_redibuja_panyo_marcado(FALSO, planta);   // the deletion's candidate panel and its choice
    bv_marca_panyos_a_elegir(planta);
    oeav_redibuja_marca(planta);   // the beam errors' marked beam
    omaj_redibuja_marca(planta);   // the beam line under the pointer of the reinforcement row
    mal_redibuja_subcomando(planta);   // the marks of a running slab reinforcement change
    opraf_dibuja_refuerzos(planta, NULL, 0.0, 1);   // the floor reinforcements, in exclusive-or
}

// Menu 0 row 26 after a full redraw: the base reinforcement command's marks.
static void armadura_base(struct vplan_salida_t *, planta_uni_t *planta) { abl_redibuja(planta); }

// The floor's hollow-core alignments with the screen's hollow-core view
// options, on the given channel or the current one.
static void alineaciones_alveoplacas(vplan_salida_t *salida, planta_uni_t *planta)
{
    if (planta == NULL || !confgce_existe()) return;
    const pua_vistas_alveoplacas_t v = opsalveo_vistas_alineaciones(confgce_vistas_alveoplacas(), FALSO);
    pua_vistas_alveoplacas(salida != NULL ? salida : vplan_salida_actual(), pl_alineaciones_alveoplacas(planta), &v);
}

// The job plan's contours over the floor plan, on the plan's own output.
static void contornos_obra(void) { odib_dibuja_contornos(&vdefObra, ODIB_ZONA_DIBUJO); }

void uni_registra_capas_planta(void)
{
    dp_capas_t capas = *dp_capas();
    capas.cargas = mc_redibuja_cargas;
    capas.viga_inclinada = dbvi_dibuja_en_planta;
    capas.vigas_inclinadas = ovi_dibuja_en_planta;
    capas.operaciones = marcas_operaciones;
    capas.armadura_base = armadura_base;
    capas.alineaciones_vigas = avi_redibuja_opcion;
    capas.contornos_obra = contornos_obra;
    capas.alveoplacas = alineaciones_alveoplacas;
    capas.envolventes = denv_dibuja;
    capas.seleccion = opl_dibuja_seleccion;
    capas.rotulos_viguetas = pmom_rotula_panyo_pantalla;
    capas.series_redibujado = ser_redibujado;
    dp_registra_capas(&capas);
}

void uni_registra_funciones_planta(void)
{
    fpl_registra_funciones_cambios_carga_planta(pau_generar_pantallas_de_grupo, paun_anadir_vigas_de_pantallas_nuevas,
                                                ope_eliminar_datos_rotulos_guardados, mv_pedir_correccion_vigas_mal,
                                                parehpa_rehacer_panyos, met_info2, fin_mensaje);
    lpl_registra_funciones_cambios_lectura_planta(bab_borra_abacos_ids, parehpa_rehacer_panyo, rv_rehacer_vigas,
                                                  rv_ver_vigas_dentro_panyos);
    fpl_registra_libera_punto_guardado(eab_libera_punto_guardado);
    intm_registra_borrado_muro(bv_borra_muro, &ope_GrupoActual);
    opsalveo_pon_dialogo_rotulo(dgtr_dialogo_rotulo);   // the hollow-core view options' label pictures
}

/* ---------------------------------------------------------------- services of the reinforcement mode */

static void entra_modo_planta(uint16_t grupo) { iniu_modo_unidir(FALSO, grupo); }

static void graba_relevo(void)
{
    if (uni_lanzadoPorSuite && uni_nombreObra[0] != '\0') nt_graba_menu(uni_nombreObra);
}

// The capture operation for the reinforcement mode's picking commands: the
// event as the running operation reads it (typed points too).
static int captura_armados(char tecla, int opcion, armserv_func_captura_t funcion, void *datos)
{
    cap_datos_t d = {tecla, opcion, funcion, datos, NULL, NULL, NULL, CIERTO, FALSO};
    return cap_captura(&d);
}

// The listing options dialog belongs to the construction drawings, which
// this version does not have: it says so, and the listing is not made.
static int dialogo_listado_no_disponible(const obra_t *, const char *, const char *, const char *, int16_t *,
                                         const char *, BOOL *, uint16_t *, uint16_t *)
{
    di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
    return 0;
}

static planta_uni_t *activa_grupo(uint16_t grupo) { return ope_activa_grupo(grupo, 1, FALSO); }
// The negative bars of joist floors take the floor slabs' waste.
static double merma_negativos(void)
{
    double forjados = MERMAS_DEFECTO;
    mermas_lee(NULL, &forjados, NULL, NULL, NULL, NULL, NULL, NULL);
    return forjados;
}
static uint16_t grupo_activo(void) { return ope_nGrupoActual; }
static void graba_planta(planta_uni_t *pl) { ope_graba_planta(pl, CIERTO, FALSO); }

void uni_registra_servicios_armados(void)
{
    armserv_t t = {};
    t.graba_fus = fus_graba_grupo;
    t.entra_modo_planta = entra_modo_planta;
    t.fin_destruir_y_salir = pln_fin_destruir_y_salir;
    t.graba_relevo = graba_relevo;
    t.selecciona_grupo = dgselgr_selecciona_grupo;
    t.titulo_grupo = lce_cabecera_grupo;
    t.salida_listado = lce_saca_listado;
    t.dialogo_opciones_listado = dialogo_listado_no_disponible;
    t.captura = captura_armados;
    t.activa_grupo = activa_grupo;
    t.grupo_activo = grupo_activo;
    t.graba_planta = graba_planta;
    t.merma_negativos = merma_negativos;
    armserv_registra(&t);
}

static void *contexto_actual(void) { return ope_GrupoActual; }

/* ---------------------------------------------------------------- main */

static void libera_parametros(char **v, int n)
{
    for (int i = 0; i < n; i++) cad_libera(v[i]);
    delete[] v;
}

static char *s_nombreObra = NULL;   // the job's base name, owned

static void abre_catalogo(void)
{
    conf_lee_internacional(NULL);
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, static_cast<int16_t>(Internacional.idioma > 0 ? Internacional.idioma : 1));
}

// The start notices (not in test runs).
static void uni_muestra_avisos(void) { dgi_muestra_avisos(); }

int uni_main(int argc, char **argv)
{
    // 1. the floor-entry mode; the environment and the plans reach the
    // groups' annotations
    progEje = PUNIDIR;
    csm_registra_entorno();
    sp_registra_anotaciones();
    iniu_modoUnidir = iniu_modoEntrada = 1;
    uni_lanzadoPorMenu = 0;
    static char noIni[] = FIN_NO_INI;   // never freed: the job record is created over it
    vdefObra.nombre = noIni;
    // 2. started by the suite?
    int16_t dosPuntos = 0;
    uni_lanzadoPorSuite = uni_lanzado_por_suite(argc, argv, &dosPuntos) ? 1 : 0;
    BOOL deUltima = FALSO;   // the job name is the last job's
    if (uni_lanzadoPorSuite) {
        char *ultima = obra_lee_ultima_obra(CIERTO, FALSO);
        if (ultima != NULL) {
            s_nombreObra = nombre_base(ultima);
            deUltima = CIERTO;
            cad_libera(ultima);
        }
    } else {
        uni_lanzadoPorMenu = par_lanzado_por_spawner_defecto(argc, argv) ? 1 : 0;
    }
    // 3. no return program is the launcher's default answer
    if (uni_lanzadoPorSuite || uni_lanzadoPorMenu) par_spawner_R("?");
    // 4. the hand-over parameters replace the command line
    int nargs = argc;
    char **args = new char *[argc > 0 ? argc : 1];
    for (int i = 0; i < argc; i++) args[i] = cad_duplica(argv[i]);
    BOOL deCalculo = FALSO;   // back from the calculation driver
    if (par_lee_programa_cfg(CIERTO)) {
        deCalculo = ope_es_vuelta_de_calculo(par_num_parametros(), par_parametros());
        libera_parametros(args, nargs);
        nargs = par_num_parametros();
        args = new char *[nargs > 0 ? nargs : 1];
        for (int i = 0; i < nargs; i++) args[i] = cad_duplica(par_parametros()[i] != NULL ? par_parametros()[i] : "");
    }
    // 6. a job name, within its bound; the refusals come before the
    // environment opens the floor catalog, so they open it themselves
    // without a job name the job choice opens once the window is there
    const BOOL eligeObra = !uni_lanzadoPorSuite && nargs < 2;
    if (!uni_lanzadoPorSuite && nargs >= 2) {
        if (s_nombreObra != NULL) cad_libera(s_nombreObra);
        s_nombreObra = cad_duplica(args[1]);
    }
    if (s_nombreObra != NULL && strlen(s_nombreObra) > UNI_MAX_NOMBRE_OBRA) {
        abre_catalogo();
        di_DlogError("#1880#", 4, s_nombreObra, UNI_MAX_NOMBRE_OBRA);
        libera_parametros(args, nargs);
        return 4;
    }
    // 7. the console interrupt ends through the error exit
    signal(SIGINT, error_salir);
    // 8, 9. undo stack and the floor model's callbacks
    mainobra = NULL;
    unre_crea();
    unrece_registra(&ope_GrupoActual);
    uni_registra_funciones_planta();
    uni_registra_servicios_armados();
    // 10. floor mode
    iniu_inicia_unidir(CIERTO);
    uni_registra_capas_planta();
    rpb_registra_en_planos();   // references and beam labels in the floor drawings
    rpb_registra_en_exportacion();   // and in the group's export file
    optrm_registra_en_planos();   // panel labels in them
    dibcaset_registra();          // the waffle domes, on the plan and in them
    dibplpil_registra();          // steel columns and their base plates, on the plan and in them
    selport_registra();           // the beam lines being picked for envelope and label sheets
    avi_registra_en_hojas();      // and how they are picked and highlighted
    pmom_registra_en_planos();    // the joist moment and shear labels in the floor drawings
    dienv_registra();             // the envelope sheets of the beam lines
    rpb_registra_capa();          // the references shown on the plan while their operation runs
    ligulos_registra_capa();      // the equalization lines of the operation's state
    ds_registra();                // the section lines: floor drawing, floor plan drawings, references
    dap_registra();               // the slab reinforcement: on the plan and in the floor drawings
    opraf_registra();             // the floor reinforcements in the floor drawings
    dab_registra();               // the base reinforcement table of the floor drawings
    // 11. several groups held at once
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    // 12, 13. options
    uni_opciones_t o;
    uni_opciones_defecto(&o);
    uni_lee_opciones(nargs, args, &o);
    libera_parametros(args, nargs);
    if (o.borraNext) nt_borra();
    if (o.ultimaObra && s_nombreObra == NULL) {
        char *ultima = obra_lee_ultima_obra(CIERTO, FALSO);
        if (ultima != NULL) {
            s_nombreObra = nombre_base(ultima);
            deUltima = CIERTO;
            cad_libera(ultima);
        }
    }
    dv_pon_viguetas_con_ancho(o.viguetasConAncho);
    dv_pon_ancho_viguetas_unidir(o.anchoViguetas);
    pvt_asigna_mantener_separacion_dobles(o.anchoViguetas);
    fus_asigna_viguetas_dobles(o.anchoViguetas);
    // 14. start notices
    if (getenv("VELKTEST") == NULL && o.mostrarAvisos) uni_muestra_avisos();
    // 15, 16. the empty job record and the job name copy
    cur_Espera();
    obra_crea(&vdefObra, CIERTO, FALSO);
    uni_nombreObra[0] = '\0';
    if (s_nombreObra != NULL && !uni_pon_nombre_obra(s_nombreObra)) ERROR_INTERNO();
    // 17, 18
    uni_voxu = getenv("VOXU");
    if (getenv("REPR_DEMO") != NULL || getenv("GRAB_DEMO") != NULL) uni_lanzadoPorSuite = 1;
    iniu_oculta_opciones();
    MIMAQUINA = getenv("MIMAQUINA") != NULL ? 1 : 0;
    mens_pon_textos("#1359#", NULL, 7, 11);
    // 19. the job (named from the last-job record: where the record says it is)
    if (deUltima) uni_toma_ruta_ultima_obra();
    uint16_t grupo = o.grupoInicial;
    BOOL hayObra = uni_nombreObra[0] != '\0';
    if (hayObra && deUltima && !uni_obra_legible(uni_nombreObra)) {   // gone or damaged since the last run
        uni_nombreObra[0] = '\0';
        hayObra = FALSO;
    }
    if (hayObra) {
        if (o.sts) {
            char *ruta = vdef_nombre_fichero_obra(uni_nombreObra);
            gma_recupera_sts(ruta);
            if (ruta != NULL) cad_libera(ruta);
        }
        hayObra = uni_abre_obra(&grupo);
    }
    if (hayObra) {
        iniu_menus_obra_cargada();
    } else {
        mainobra = NULL;
        o.armados = FALSO;
        iniu_menus_sin_obra();
    }
    cur_Restaura();
    planta_uni_t *planta = NULL;
    if (hayObra && o.armados) {
        // 21. the reinforcement mode on the start group
        if (!iniu_modo_armados(grupo == USHRT_MAX ? 1 : grupo)) o.armados = FALSO;
    }
    if (hayObra && !o.armados) {
        // 22. the start group
        if (grupo == USHRT_MAX) grupo = uni_grupo_inicial(1, vdefObra.numGrupos, FALSO);
        if (grupo > vdefObra.numGrupos) grupo = 0;
        planta = ope_activa_grupo(grupo, 1, FALSO);
        vinc_actualiza_coordenadas(&vdefObra);   // the inclined beams' ends from the floors they join
        if (!pasarAEntradaPilares && planta != NULL) {
            char *ruta = vdef_nombre_fichero_obra(uni_nombreObra);
            uni_aplica_refuerzos_modificados(ruta, vdefObra.numGrupos, planta);
            if (ruta != NULL) cad_libera(ruta);
            // the job's walls against the beams of every group, then the
            // walls flagged for rebuilding laid again
            intm_comprueba_muros_al_abrir(&vdefObra);
            planta = ope_GrupoActual != NULL ? ope_GrupoActual : planta;
            cbv_rehace_muros_pendientes(&planta, &vdefObra);
        }
    }
    // what the calculation driver's run record says of the job just opened
    if (hayObra && deCalculo) ope_vuelta_de_calculo(planta);
    // 23
    met_fin_mensaje();
    // 24. batch phase; the beam-plan messages of the run go to the errors
    // file of "/F_MOSERR:", open for the batch options only
    if (hayObra && !pasarAEntradaPilares && planta != NULL) port_abre_errores(uni_nombreObra, o.ficheroErrores);
    if (hayObra && !pasarAEntradaPilares && planta != NULL) {
        if (o.todos || dosPuntos || uni_hay_cantos_pendientes() || o.cargaPlantas) {
            uni_graba_grupos(planta, o.cargaPlantas);
            if (o.todos || o.cargaPlantas) {
                uni_libera_opciones(&o);
                pln_fin_destruir_y_salir(0);
            }
        }
        if (o.rehVigas) uni_rehace_vigas_grupos(planta);
        // the floor plan of every group as a plot file and a DXF file, then the end
        if (o.carpetaPlanosPlanta != NULL) {
            if (o.definicionPlanta < 0) {   // no definition number: nothing drawn
                di_DlogError("#2981#", 0);
                uni_libera_opciones(&o);
                pln_fin_destruir_y_salir(4);
            }
            const int16_t fallos = sp_planos_planta_lote(o.carpetaPlanosPlanta, 50, o.definicionPlanta);
            uni_libera_opciones(&o);
            pln_fin_destruir_y_salir(fallos == 0 ? 0 : 4);
        }
        // the batch plans number the beams by a criterion in a checking run
        if (o.modoPlanos != 0 && def_nivel_prueba() != 0 && vdefObra.datosRes.opcVigas != NULL &&
            vdefObra.datosRes.opcVigas->crit_numeracion_vigas == 0)
            vdefObra.datosRes.opcVigas->crit_numeracion_vigas = 1;
        // the floor program's own test passes, then the batch plans
        BOOL terminar = FALSO;
        if (!pln_hay_planos_pendientes(0, o.modoPlanos, planta)) {
            terminar = testce_pruebas_grupos(&planta, o.grupoTest);
            terminar = testce_genera_alveoplacas(&planta, o.grupoTest) || terminar;
            terminar = testce_listados(&planta) || terminar;
            terminar = testce_resultados(&planta) || terminar;
            terminar = testce_dialogos(planta) || terminar;
            if (getenv("SESIONES") == NULL)
                mes_muestra_errores_calculo(vdefObra.numGrupos, terminar || o.modoPlanos != 0,
                                            o.ficheroErrores != NULL ? o.ficheroErrores : o.ficheroErroresAlv);
            if (o.modoPlanos != 0) pln_compone_planos(o.modoPlanos, planta);   // the plans environment in that mode
        }
        if (terminar || o.modoPlanos != 0) {
            def_borra_cambiado();
            uni_libera_opciones(&o);
            pln_fin_destruir_y_salir(0);
        }
        if (o.genMuros) {
            int16_t codigo = 0;
            if (!gma_genera_muros(&vdefObra, &planta)) {
                aviso_interno("%s", FALSO, "No se ha generado ningun muro");
                codigo = 4;
            }
            if (getenv("VELKTEST") != NULL) {
                uni_libera_opciones(&o);
                pln_fin_destruir_y_salir(codigo);
            }
        }
    }
    port_cierra_errores();
    uni_libera_opciones(&o);
    // 25. the loader asked for the column-entry mode
    if (hayObra && pasarAEntradaPilares) {
        pasarAEntradaPilares = 0;
        iniu_pasa_a_pilares(2, NULL, NULL, FALSO);
    }
    // 26. (the results the job's columns, shear walls or walls have stay:
    // the results rows read them; see the head)
    // the start with no job named: the job choice, as its menu row gives it
    if (!hayObra && eligeObra) selo_otra_obra('\0', 0, NULL);
    // 27, 28. the event loop; the row operations get the current floor
    ctrlm_usa_contexto_programa(1);
    ctrlm_registra_contexto(contexto_actual);
    void *estado = NULL;
    const char *recursos = NULL;
    uni_estado_y_recursos(&estado, &recursos);
    ent_bucle_principal(estado, const_cast<char *>(recursos));
    met_fin_mensaje();
    return 4;
}

/* ---------------------------------------------------------------- reinforcement edits */

int uni_aplica_refuerzos_modificados(const char *ruta, uint16_t nGrupos, planta_uni_t *planta)
{
    char *fichero = inrearfo_nombre(ruta);
    if (fichero == NULL || !vdir_existe_fichero(fichero)) {
        if (fichero != NULL) cad_libera(fichero);
        return 0;
    }
    uint16_t grupoActual = ope_nGrupoActual;
    int16_t cambiosActual = planta != NULL ? pl_hayCambios(planta) : 0;
    BOOL *cambiados = new BOOL[nGrupos + 1]();
    const int32_t n = inrearfo_abre(ruta);
    int aplicados = 0;
    BOOL conservar = FALSO;   // an edit that could not be applied keeps the file
    if (n >= 0) {
        for (int32_t k = 1; k <= n; k++) {
            uint16_t nGrupo, nRefuerzo, nBarra;
            double x1, y1, x2, y2;
            uint8_t pataIzq, pataDer, indDiam;
            if (!inrearfo_lee(&nGrupo, &nRefuerzo, &nBarra, &x1, &y1, &x2, &y2, &pataIzq, &pataDer, &indDiam)) {
                aviso_interno("#1881#", FALSO, fichero, (int)k);
                break;
            }
            planta_uni_t *pl = nGrupo <= nGrupos ? ple_grupo_numero_bas(nGrupo) : NULL;
            array_t *refuerzos = pl != NULL ? pl_refuerzosArmForjado(pl) : NULL;
            if (pl == NULL || nRefuerzo == 0 || nRefuerzo > fil_componentes(refuerzos) || nBarra == 0) {
                aviso_interno("#1882#", FALSO, fichero, (int)k);
                continue;
            }
            const punto_t org{x1, y1}, ext{x2, y2};
            int16_t c = raf_actualiza_barra(static_cast<refuerzo_arm_forjado_t *>(fil_componente(refuerzos, nRefuerzo)),
                                            nBarra, &org, &ext, pataIzq, pataDer, indDiam);
            if (c < 0) {
                conservar = CIERTO;
                continue;
            }
            aplicados++;
            if (c > 0) cambiados[nGrupo] = CIERTO;
        }
        inrearfo_cierra();
    } else {
        aviso_interno("#1882#", FALSO, fichero, 0);
    }
    if (!conservar) vdir_borra_fichero_avisa(fichero);
    cad_libera(fichero);
    for (uint32_t g = 0; g <= nGrupos; g++)
        if (cambiados[g]) {
            planta_uni_t *pl = ope_activa_grupo(static_cast<uint16_t>(g), 0, FALSO);
            if (pl != NULL) ope_graba_planta(pl, FALSO, CIERTO);
        }
    delete[] cambiados;
    if (grupoActual != USHRT_MAX && grupoActual != ope_nGrupoActual) {
        planta_uni_t *pl = ope_activa_grupo(grupoActual, 0, FALSO);
        ASERTO_TEXTO(pl == planta, "planta == plActual");
    }
    if (planta != NULL) pl_asigna_hayCambios(planta, static_cast<int16_t>(pl_hayCambios(planta) || cambiosActual));
    return aplicados;
}
