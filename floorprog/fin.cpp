// fin.cpp - the end of the floor program (fin.h).
#include "modarml.h"
#include "fin.h"

#include "ovt.h"

#include "defectos.h"
#include "ep2menu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "armserv.h"
#include "chkobra.h"
#include "confgce.h"
#include "leeplant.h"
#include "datosobr.h"
#include "dlginfo.h"
#include "entraba.h"
#include "fichplan.h"
#include "final.h"
#include "iniu.h"
#include "mensajes.h"
#include "nexttmp.h"
#include "obra.h"
#include "fobra.h"
#include "ope.h"
#include "opfichar.h"
#include "p_errores.h"
#include "param.h"
#include "plantesp.h"
#include "planta.h"
#include "progvar.h"
#include "undoredo.h"
#include "opldlg.h"
#include "uni.h"
#include "veassert.h"
#include "velkdir.h"
#include "winprog.h"
#include "vtipoant.h"

#define MODULO_FUENTE "fin.cpp (UNIDIR)"

BOOL fin_entregado = FALSO;
BOOL fin_grabarDatosObra = FALSO;

int16_t fin_codigo_salida(int16_t codigo)
{
    if (codigo == 0 && getenv("VELKTEST") != NULL && vdefObra.nombre != NULL &&
        strcmp(vdefObra.nombre, FIN_NO_INI) != 0 && obra_comprueba_antes_de_calcular(&vdefObra, 4, NULL))
        return 4;
    return codigo;
}

void pln_fin_destruir_y_salir(int16_t codigo)
{
    codigo = fin_codigo_salida(codigo);
    if (progEje == PUNIDIR || progEje == PARMADOS)
        fin_fin_modo_unidir();
    else
        ASERTO(progEje == PPILARES);
    def_termina();   // what the floor mode left changed, and the defaults' records
    unre_libera();
    port_cierra_errores();   // an empty beam-plan errors file goes with its copies
    win_ejecuta_salidas();
    exit(codigo);
}

void fin_fin_modo_unidir(void)
{
    ASERTO(progEje == PUNIDIR || progEje == PARMADOS);
    if (progEje == PARMADOS) opfichar_reinicia();
    armserv_libera();
    ope_libera_grupo_actual(CIERTO);
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    fpl_registra_libera_punto_guardado(NULL);
    eab_libera_punto_guardado();
    confgce_libera();
    unre_vacia_pila();
    oplisten_libera_seleccion_grupos();   // the groups may change before the floor mode is back
    // The program's defaults go back to paramvar.uni when changed, at the
    // end and at the switch to the column-entry mode (read again when the
    // floor mode comes back); the last-job path they hold stays for the
    // column-entry mode.
    if (def_cambiado()) {
        fdu_graba_fichero();
        def_borra_cambiado();
    }
    if (vdefObra.nombre != NULL && strcmp(vdefObra.nombre, FIN_NO_INI) == 0) return;
    if (vdefObra.nombre == NULL) return;
    obra_graba(&vdefObra);
    if (fin_grabarDatosObra && mainobra != NULL) uni_graba_datos_obra();
    if (progEje != PARMADOS && mainobra != NULL) ple_libera_grupos();
    obra_libera_resultados_final(&vdefObra);
    obra_libera(&vdefObra);
}

BOOL fin_ruta_temporal(char *ruta, size_t tam, const char *voxu, const char *nombre)
{
    int n = snprintf(ruta, tam, "%s%s", voxu != NULL ? voxu : "", nombre);
    if (n < 0 || (size_t)n >= tam) {
        aviso_interno("VOXU no cabe en una ruta: %s", FALSO, voxu != NULL ? voxu : "");
        if (tam > 0) ruta[0] = '\0';
        return FALSO;
    }
    return CIERTO;
}

int fin_borra_temporales(const char *voxu, unsigned ultimoVts)
{
    static const char *const nombres[] = {"ALIVIGAS.TMP", "VIGUETAS.TMP", "ALIVTAS.TMP"};
    int fallos = 0;
    char ruta[VELK_MAX_PATH];
    for (const char *nombre : nombres) {
        if (!fin_ruta_temporal(ruta, sizeof ruta, voxu, nombre)) {
            fallos++;
            continue;
        }
        if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
    }
    for (unsigned i = 0; i <= ultimoVts; i++) {
        char nombre[24];
        snprintf(nombre, sizeof nombre, "VTS%05u.TMP", i);
        if (!fin_ruta_temporal(ruta, sizeof ruta, voxu, nombre)) {
            fallos++;
            break;   // every further name is as long
        }
        if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
    }
    return fallos;
}

void fin_respuesta_lanzador(void)
{
    if (fin_entregado) return;
    if (uni_lanzadoPorMenu)
        par_spawner_R(FIN_HALVET);
    else if (uni_lanzadoPorSuite)
        par_spawner_R("?");
}

void fin_al_salir(void)
{
    fin_borra_temporales(uni_voxu, 0);
    ovt_borra_ficheros();   // this run's own exchange files
    fin_respuesta_lanzador();
}

void fin_al_salir_2(void)
{
    if (fin_grabarDatosObra && mainobra != NULL) uni_graba_datos_obra();
    mal_libera_opciones_vista();   // the slab reinforcement modification's view record
    if (mainobra != NULL) {
        obu_libera(mainobra);
        mainobra = NULL;
    }
}

void fin_salir_unidir(planta_uni_t *planta)
{
    ASERTO(progEje == PUNIDIR);
    if (mainobra != NULL && planta == NULL) return;
    ASERTO(ope_GrupoActual == planta);
    int16_t grabar = planta != NULL && (pl_hayCambios(planta) || vdefCambiosArmLos == 2);
    if (!final_confirma(&grabar)) return;
    if (grabar && planta != NULL) {
        // A floor that could not be written is asked about as such, not as one that failed its check.
        if (!ope_graba_planta(planta, FALSO, CIERTO) && !di_DlogSiNo(ope_grabacion_no_escrita() ? "#1991#" : "#1477#"))
            return;
    } else if (planta != NULL) {
        ope_guarda_rotulos_grupo(ope_nGrupoActual);
        mal_restaura_copias(planta);   // left without saving: the slab reinforcement as saved
    }
    if (planta != NULL) {
        pl_asigna_hayCambios(planta, 0);
        ope_pregunta_grupos_cambiados(CIERTO, planta);
    }
    if (uni_lanzadoPorSuite && uni_nombreObra[0] != '\0') nt_graba_menu(uni_nombreObra);
    pln_fin_destruir_y_salir(0);
}

void fin_salir(void *dialogo)
{
    switch (progEje) {
    case PUNIDIR:
        fin_salir_unidir(ope_GrupoActual);
        break;
    case PARMADOS:
        opfichar_salir(opfichar_grupo_actual());
        break;
    case PPILARES:
        if (final_confirma(NULL)) {
            ep_salir(&vdefObra, FALSO, FALSO);   // the job is saved first
            pln_fin_destruir_y_salir(0);
        }
        break;
    default:
        ERROR_INTERNO();
    }
    (void)dialogo;
}
