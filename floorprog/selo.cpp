// selo.cpp - choosing another job, a new or an old one (see selo.h).
#include "selo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cbv.h"
#include "chkobra.h"
#include "datosobr.h"
#include "defectos.h"
#include "dlgcopia.h"
#include "dlginfo.h"
#include "dlgobra.h"
#include "entrviga.h"
#include "ficobra.h"
#include "fobra.h"
#include "iniu.h"
#include "intm.h"
#include "mes.h"
#include "obra.h"
#include "obrafich.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "primitiv.h"
#include "progvar.h"
#include "zonas.h"
#include "uni.h"
#include "undoredo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "selo"

static selo_dialogo_t s_dialogo = NULL;

void selo_pon_dialogo(selo_dialogo_t dialogo) { s_dialogo = dialogo; }

/* ---------------------------------------------------------------- saving and closing */

void selo_graba_obra_actual(obra_t *obra, planta_uni_t *planta)
{
    if (obra == NULL || obra->nombre == NULL) return;
    if (planta != NULL) {
        const BOOL grabada = ope_graba_planta(planta, CIERTO, CIERTO) != 0;
        pl_asigna_hayCambios(planta, 0);
        ope_pregunta_grupos_cambiados(CIERTO, planta);
        if (!grabada) pl_asigna_hayCambios(planta, 1);
    }
    obra_graba(obra);
}

void selo_rehace_obra(obra_t *obra)
{
    unre_vacia_pila();
    if (obra == NULL || obra->nombre == NULL) return;
    const BOOL est = obra->con_estructura, cond = obra->con_conductos;
    obra_libera(obra);
    obra_crea(obra, est, cond);
}

void selo_cierra_obra(obra_t *obra)
{
    if (obra != NULL) selo_rehace_obra(obra);
    ope_libera_grupo_actual(CIERTO);
    if (mainobra != NULL) obu_libera(mainobra);
    mainobra = NULL;
    ple_libera_grupos();
}

/* ---------------------------------------------------------------- the dialog */

BOOL selo_graba_fichero_nueva(const char *carpeta)
{
    if (carpeta == NULL || strpbrk(carpeta, "\r\n") != NULL) return FALSO;
    vdir_crea_directorios_de_fichero(SELO_FICHERO_NUEVA);
    FILE *f = lc_fopen_sin_control(SELO_FICHERO_NUEVA, "wb");
    BOOL bien = f != NULL;
    if (f != NULL) {
        bien = fprintf(f, "%s\r\n", carpeta) > 0;
        if (fclose(f) != 0) bien = FALSO;
    }
    if (!bien) di_DlogError("No se puede escribir %s", 0, SELO_FICHERO_NUEVA);
    return bien;
}

static int16_t titulo_obra(const char *fichero, int16_t tam, char *titulo)
{
    return obra_es_fichero_obra(fichero, tam > 0 ? (size_t)tam : 0, titulo) ? 1 : 0;
}

int16_t selo_comprueba_nombre(char *ruta, int16_t tam, char *titulo, int16_t *unidad, int16_t carpeta)
{
    if (carpeta) {
        // a folder is accepted as the folder and the name VALIDO
        std::string c = ruta;
        if (!c.empty() && c.back() != '\\' && c.back() != '/') c += '\\';
        const int n = snprintf(ruta, (size_t)tam, "%sVALIDO", c.c_str());
        return n > 0 && n < tam ? 1 : 0;
    }
    if (!dfich_DialogoCopia(ruta, tam, titulo, unidad, 0, 1)) return 0;
    return fasoc_es_obra_en_uso(ruta) ? 0 : 1;
}

static int16_t dialogo(const char *ext, char *carpeta, char *nombre)
{
    if (s_dialogo != NULL) return s_dialogo(ext, carpeta, nombre);
    char titulo[64] = "";
    return dfich_SeleccionaObra(ext, carpeta, nombre, (int16_t)sizeof titulo, titulo, fasoc_ficheros_obra,
                                titulo_obra, selo_comprueba_nombre, -1);
}

int16_t selo_dialogo_obra(char *ruta, size_t tam, BOOL conEstructura, BOOL conConductos, obra_t *obra)
{
    (void)obra;
    char carpeta[VELK_MAX_PATH] = "", nombre[256] = "";
    obra_directorio_defecto(carpeta, sizeof carpeta);
    const int16_t r = dialogo(obra_extension_fichero(conEstructura, conConductos), carpeta, nombre);
    switch (r) {
    case SELO_NUEVA:
        if (!selo_graba_fichero_nueva(carpeta)) return 0;
        iniu_pasa_a_pilares(1, NULL, NULL, FALSO);
        return 0;
    case SELO_ABIERTA:
        if (!obra_nombre_fichero(carpeta, nombre, conEstructura, conConductos, ruta, tam)) {
            di_DlogError("La ruta de la obra no cabe: %s", 0, nombre);
            return 0;
        }
        return 1;
    default:
        fasoc_pon_obra_en_uso(NULL, conEstructura, conConductos);
        return 0;
    }
}

int16_t selo_elige_obra(obra_t *obra, planta_uni_t *planta)
{
    selo_graba_obra_actual(obra, planta);
    obra_comprueba_antes_de_calcular(obra, 3, NULL);
    fasoc_pon_obra_en_uso(obra->nombre, obra->con_estructura, obra->con_conductos);
    char ruta[VELK_MAX_PATH] = "";
    if (!selo_dialogo_obra(ruta, sizeof ruta, obra->con_estructura, obra->con_conductos, obra)) return 0;
    ev_libera_datos_muro(obra);
    selo_rehace_obra(obra);
    if (obra->nombre != NULL) cad_libera(obra->nombre);
    obra->nombre = cad_duplica(ruta);
    return 1;
}

/* ---------------------------------------------------------------- opening again */

int16_t selo_reabre_obra(BOOL reescribir, uint16_t grupo)
{
    // The job is opened where the last-job record says it is, not only
    // under its name in the default folder: a job made or opened elsewhere
    // (the column-entry mode's new job in the folder the user chose) would
    // not be found there, and the floor mode would go on without it.  A
    // record whose file is not there leaves the name in the default folder.
    uni_toma_ruta_ultima_obra();
    char *ruta = obra_lee_ultima_obra(CIERTO, FALSO);
    char *base = ruta != NULL ? vdir_nombre_base(ruta) : NULL;
    const BOOL conNombre = base != NULL && base[0] != '\0' && uni_pon_nombre_obra(base) && uni_obra_legible(base);
    cad_libera(base);
    cad_libera(ruta);
    if (!conNombre) {
        uni_nombreObra[0] = '\0';
        iniu_menus_sin_obra();
        mainobra = NULL;
        return 1;
    }
    uint16_t g = grupo;
    if (!uni_abre_obra(&g)) {
        iniu_menus_sin_obra();
        mainobra = NULL;
        return 1;
    }
    iniu_menus_obra_cargada();
    ASERTO_TEXTO(g <= vdefObra.numGrupos, "ngr <= obNgr");
    if (g > vdefObra.numGrupos) g = vdefObra.numGrupos;
    planta_uni_t *pl = ope_activa_grupo(g, 1, FALSO);
    if (pasarAEntradaPilares) {
        pasarAEntradaPilares = 0;
        iniu_pasa_a_pilares(2, NULL, NULL, FALSO);
        return 1;
    }
    if (pl != NULL && (reescribir || uni_hay_cantos_pendientes())) uni_graba_grupos(pl, CIERTO);
    // the job's walls against the beams of every group, then the walls
    // flagged for rebuilding laid again, as at the program's start
    intm_comprueba_muros_al_abrir(&vdefObra);
    if (ope_GrupoActual != NULL) pl = ope_GrupoActual;
    if (pl != NULL) cbv_rehace_muros_pendientes(&pl, &vdefObra);
    return 1;
}

/* ---------------------------------------------------------------- the rows */

int selo_otra_obra(char tecla, int opcion, void *planta)
{
    (void)tecla;
    if (opcion == -1) return -1;
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    const BOOL habiaPlanta = pl != NULL;
    if (!selo_elige_obra(&vdefObra, pl)) return -1;
    if (habiaPlanta) selo_cierra_obra(NULL);
    if (d_XSIZE() > 0) d_BorraPantalla();
    obra_graba_ultima_obra(vdefObra.nombre, vdefObra.con_estructura, vdefObra.con_conductos);
    if (selo_reabre_obra(FALSO, 1)) mes_muestra_errores_calculo(vdefObra.numGrupos, FALSO, NULL);
    return -1;
}

int selo_obra_antigua(char tecla, int opcion, void *planta)
{
    (void)tecla;
    if (opcion == -1) return -1;
    obra_t *obra = &vdefObra;
    ASERTO_TEXTO(obra->con_estructura, "obra && obra->con_estructura");
    selo_graba_obra_actual(obra, static_cast<planta_uni_t *>(planta));
    char *nombre = NULL, *unidad = NULL;
    BOOL tipo2 = FALSO;
    for (;;) {
        obra_comprueba_antes_de_calcular(obra, 3, NULL);
        if (!obra_elige_obra_antigua(&nombre, &unidad, &tipo2)) return -1;
        if (obra_comprueba_nombre_antigua(nombre)) break;
        cad_libera(nombre);
        cad_libera(unidad);
        nombre = unidad = NULL;
    }
    // the job saved above goes whole, its current group with it: the floor
    // mode comes back on group 1 of the job brought over (or of the last
    // job, when the mode did not bring it), as after another job is opened
    selo_cierra_obra(obra);
    ope_nGrupoActual = 1;
    iniu_pasa_a_pilares(0, nombre, unidad, tipo2);
    cad_libera(nombre);
    cad_libera(unidad);
    return -1;
}

int sel_op_otra_obra(char tecla, int opcion, void *planta) { return selo_otra_obra(tecla, opcion, planta); }
int sel_op_obra_antigua(char tecla, int opcion, void *planta) { return selo_obra_antigua(tecla, opcion, planta); }
