// servicios.cpp - TRABEX's start-up registrations (servicios.h).
#include "servicios.h"
#include "cargcim.h"

#include <vector>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "acciones.h"
#include "opperife.h"
#include "obrapath.h"
#include "dibcarga.h"
#include "medivig.h"
#include "confgce.h"
#include "fichplan.h"
#include "leeplant.h"
#include "uni.h"
#include "planta.h"
#include "planuni.h"
#include "plplanta.h"
#include "tabmedgr.h"
#include "dibcp.h"
#include "plvigas.h"
#include "almuros.h"
#include "contmur.h"
#include "obragrup.h"
#include "plantesp.h"
#include "progvar.h"
#include "veassert.h"
#include "imprplanent.h"
#include "velkdir.h"
#include "ope.h"
#include "planos.h"
#include "vdefobra.h"
#include "selplan.h"
#include "sesion.h"
#include "vis3d.h"
#include "armado2d.h"
#include "armapan.h"
#include "dgcfemp.h"
#include "dgarmur.h"
#include "dgdatgen.h"
#include "dgedarm_dlg.h"
#include "dgedpil.h"
#include "dgnormv.h"
#include "dgopmufa.h"
#include "dsvdlg.h"
#include "dgsismo.h"
#include "dlgport.h"
#include "p_edita.h"
#include "rvserv.h"
#include "vigfich.h"
#include "dimpan.h"
#include "ep2menu.h"
#include "ep2planos.h"
#include "epobra.h"
#include "esfpil.h"
#include "expacim.h"
#include "bibperf.h"
#include "descperf.h"
#include "dgedpiez.h"
#include "dibcpumed.h"
#include "dimpilmt.h"
#include "hedpilar.h"
#include "cuadtipo.h"
#include "placapil.h"
#include "placas.h"
#include "geoobra.h"
#include "linmens.h"
#include "lumbra.h"
#include "prueper.h"
#include "cfgentor.h"
#include "dgbibdet.h"
#include "dlgdisp.h"
#include "listchor.h"
#include "lstarm2d.h"
#include "lpant.h"
#include "lstarm.h"
#include "lstpesim.h"
#include "lstpil.h"
#include "mermas.h"
#include "plcarcim.h"
#include "selport.h"
#include "tipopl.h"
#include "plenvol.h"
#include "tpllista.h"
#include "opcvert.h"
#include "arbocu3d.h"
#include "arbsup3d.h"
#include "opmurfab.h"
#include "obcmbtab.h"
#include "oppilar.h"
#include "pzmetdef.h"
#include "pzmetdib.h"
#include "piezas.h"
#include "pzmetopr.h"
#include "pzmetreg.h"
#include "pzmetstr.h"
#include "rearmpil.h"
#include "rigalma.h"
#include "sismotab.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// ---- shear walls: the design, its listings and the re-reinforcement

// The column reinforcement again: the shear walls with it.
// Without a progress record the walls' lines go to the main window's
// message line, as the re-reinforcement shows them.
static int mensaje_pantallas(const char *formato, ...)
{
    char linea[512];
    va_list a;
    va_start(a, formato);
    const int n = vsnprintf(linea, sizeof linea, formato, a);
    va_end(a);
    lm_Mensaje("%s", linea);
    return n;
}

static void rearma_pantallas(obra_t *obra, progreso_t *progreso)
{
    dimpan_dimensiona(obra, progreso, progreso == NULL ? mensaje_pantallas : NULL);
}

static void *abre_pantallas(obra_t *obra) { return lpant_abre(obra); }

static void cierra_pantallas(void *fichero)
{
    if (fichero != NULL) lc_fclose((FILE *)fichero);
}

static void plantas_pantalla(obra_t *obra, uint16_t pantusada, uint16_t *primera, uint16_t *numPlantas)
{
    const pantalla_t *p = geo_pantalla_usada(obra->pantallas, pantusada);
    *primera = p != NULL ? p->primeraPlanta : 0;
    *numPlantas = p != NULL ? p->numPlantas : 0;
}

static uint16_t lados_pantalla(void *, obra_t *obra, uint16_t pantusada, uint16_t)
{
    const geoObra_t *g = obra->pantallas;
    if (g == NULL || pantusada >= g->numGeoUsadas) return 0;
    return g->geoTipo[g->geoUsada[pantusada].geoTipo].SegBase.numero;
}

static BOOL lee_lado(void *fichero, obra_t *obra, uint16_t pantusada, uint16_t indPlanta, uint16_t lado,
                     lstarm_lado_pantalla_t *datos)
{
    datosPant_t d;
    lpant_lee_lado((FILE *)fichero, obra, pantusada, lado, &d, FALSO, FALSO, CIERTO);
    BOOL leido = indPlanta < d.numPlantas && d.datosPlanta[indPlanta].armado != NULL;
    if (leido) {
        const armado2d_t *a = d.datosPlanta[indPlanta].armado;
        // face 1 is the right face, as the wall tables' side A
        datos->cara1[0] = lstarm_capa_t{a->caraDer.indDiamV, a->caraDer.separacionV};
        datos->cara1[1] = lstarm_capa_t{a->caraDer.indDiamH, a->caraDer.separacionH};
        datos->cara2[0] = lstarm_capa_t{a->caraIzq.indDiamV, a->caraIzq.separacionV};
        datos->cara2[1] = lstarm_capa_t{a->caraIzq.indDiamH, a->caraIzq.separacionH};
        datos->numEstribos = a->numRamas;
        datos->indDiamEstr = a->indDiamTrans;
        datos->sepHEstr = a->sepHTrans;
        datos->sepVEstr = a->sepVTrans;
        datos->error = (uint16_t)a->error;
        datos->x1 = d.x1, datos->y1 = d.y1, datos->x2 = d.x2, datos->y2 = d.y2;
    }
    lpant_libera(&d);
    return leido;
}

static char *texto_error_lado(uint16_t error)
{
    const char *t = armado2d_TextoError(error);
    return t != NULL && t[0] != '\0' ? cad_duplica(t) : NULL;
}

// The seven governing factors of a side at one of its floors, with their forces.
static BOOL criterios_lado(void *fichero, obra_t *obra, uint16_t pantusada, uint16_t indPlanta, uint16_t lado,
                           double valor[7], double esfuerzo[7][6], BOOL *con_estribos)
{
    datosPant_t d;
    lpant_lee_lado((FILE *)fichero, obra, pantusada, lado, &d, FALSO, CIERTO, CIERTO);
    BOOL hecho = indPlanta < d.numPlantas && d.datosPlanta[indPlanta].armado != NULL;
    if (hecho) {
        CoefsComb coefs = {};
        obcmb_crea_coefs_comb_front(CMB_HORMIGON, obra->datosCalc, obra->sismo, &coefs);
        double pesimos[6][6] = {}, cortante[5] = {};
        array_t *errores = ARMP_comprueba_planta_pesimos(&d, obra, indPlanta, &coefs, valor, pesimos, cortante);
        arr_Destruir(errores);
        for (int k = 0; k < 6; k++)
            for (int j = 0; j < 6; j++) esfuerzo[k][j] = pesimos[k][j];
        for (int j = 0; j < 5; j++) esfuerzo[6][j] = cortante[j];
        esfuerzo[6][5] = 0.0;
        *con_estribos = d.datosPlanta[indPlanta].armado->numRamas > 0;
        obcmb_libera_coefs_comb(&coefs);
    }
    lpant_libera(&d);
    return hecho;
}

// The 3D view of the calculated model: the mode's row gives two ints, the
// view takes 16-bit values; the model must be the open job's, whose forces
// file lies in the job's temporary folder.
static void vista_3d(int reservado, int exportar_en_prueba)
{
    vis3d_ejecuta(static_cast<int16_t>(reservado), static_cast<int16_t>(exportar_en_prueba));
}
static char *ruta_esfuerzos_obra(void)
{
    const obra_t *obra = ep_obra_abierta();
    if (obra == NULL || obra->nombre == NULL || obra->nombre[0] == '\0') return NULL;
    return opath_fichero_obra_tmp(obra->nombre, ".EHP");
}
static void *lee_sismo_vista(const uint16_t *version, FILE *fichero) { return datsismo_lee(version, fichero); }
static void destruye_sismo_vista(void **sismo) { datsismo_libera(reinterpret_cast<datsismo_t **>(sismo)); }

static void registra_pantallas(void)
{
    rearmpil_registra_pantallas(rearma_pantallas);
    const lstpesim_pantallas_t pesimos = {criterios_lado};   // the per-floor check, side by side
    lstpesim_registra_pantallas(&pesimos);
    lstarm_servicios_t s = *lstarm_servicios();   // the design's slots kept
    s.abre_pantallas = abre_pantallas;
    s.plantas_pantalla = plantas_pantalla;
    s.lados_pantalla = lados_pantalla;
    s.lee_lado = lee_lado;
    s.texto_error_lado = texto_error_lado;
    s.texto_combinacion_lado = NULL;   // nothing gives the side's governing combination
    s.cierra_pantallas = cierra_pantallas;
    lstarm_registra_servicios(&s);
}
#include "utldgmur.h"
#include "dgmef2d.h"
#include "dlgerrlo.h"
#include "dlgpant.h"
#include "entpil.h"
#include "oppilar.h"
#include "losas.h"
#include "portico.h"
#include "servplan.h"
#include "descapa.h"
#include "velkcapa.h"
#include "velkdet.h"
#include "etiqetv.h"
#include "etiqvig.h"
#include "etv.h"
#include "velkidx.h"
#include "vigfich.h"
#include "vigl.h"
#include "vigtramo.h"

// The sheets rename the frames a job has: without its frame file there is
// nothing to open (opening would leave an empty one in the job).
static BOOL abre_porticos_existentes(const char *nombre_obra)
{
    char *n = vig_nombre_fichero_porticos(nombre_obra);
    const BOOL hay = n != NULL && idx_existe_fichero(n);
    if (n != NULL) cad_libera(n);
    return hay && vig_abre_fichero_porticos(nombre_obra);
}

// The beam label codes read each stored frame, its listed bars and the
// detailing options (the covers the listed bars are made with).
static void *lee_portico_etiquetas(int16_t grupo, uint16_t numero)
{
    return grupo >= 0 ? vig_lee_portico((uint16_t)grupo, numero) : NULL;
}
static int16_t num_vigas_portico(const void *p)
{
    return p != NULL ? (int16_t)((const struct portico *)p)->numVigas : 0;
}
static void libera_portico_etiquetas(void *p) { vig_libera_portico((struct portico *)p); }
static void *lee_opciones_etiquetas(void) { return vig_lee_opciones(); }
static void libera_opciones_etiquetas(void *o) { vig_libera_opciones((struct opciones *)o); }
static void *barras_montaje_etiquetas(void *p, const void *o)
{
    const struct portico *q = (const struct portico *)p;
    return vigl_barras_montaje(q, etv_recubrimiento_lateral(q, (const struct opciones *)o));
}
static void *barras_positivas_etiquetas(void *p, const void *o)
{
    const struct portico *q = (const struct portico *)p;
    return vigl_barras_positivas(q, etv_recubrimiento_lateral(q, (const struct opciones *)o));
}
static void libera_barras_etiquetas(void *l) { vigl_libera_barras((array_t *)l); }

static void registra_etiquetas_porticos(void)
{
    etiq_servicios_t e = *etiq_servicios();
    e.vig_abre_fichero_porticos = abre_porticos_existentes;
    e.vig_cierra_fichero_porticos = vig_cierra_fichero_porticos;
    e.vig_lee_portico = lee_portico_etiquetas;
    e.num_vigas = num_vigas_portico;
    e.vig_libera_portico = libera_portico_etiquetas;
    e.vig_lee_opciones = lee_opciones_etiquetas;
    e.vig_libera_opciones = libera_opciones_etiquetas;
    e.vigl_barras_montaje = barras_montaje_etiquetas;
    e.vigl_barras_positivas = barras_positivas_etiquetas;
    e.vigl_libera_barras = libera_barras_etiquetas;
    e.vigl_etiqueta_tramo = etiq_etv_rellena;
    etiq_registra_servicios(&e);
}

// The job's stored beam frames: the slab model renames the spans of the
// frames of a group, the sheets rename and rewrite every frame, the beam
// label codes read them.
static void registra_porticos(void)
{
    funciones_losas_t f = *losas_funciones();
    f.vig_lee_portico = vig_lee_portico;
    f.vig_num_tramos_portico = vig_num_tramos_portico;
    f.vig_tramo_portico = vig_tramo_portico;
    f.vig_pon_nombre_tramo = vig_pon_nombre_tramo;
    f.vig_graba_portico = vig_graba_portico;
    f.vig_libera_portico = vig_libera_portico;
    losas_registra_funciones(&f);
    sp_servicios_t s = *sp_servicios();
    s.vig_hay_fichero_porticos_abierto = vig_hay_fichero_porticos_abierto;
    s.vig_abre_fichero_porticos = abre_porticos_existentes;
    s.vig_cierra_fichero_porticos = vig_cierra_fichero_porticos;
    s.vig_num_porticos_grupo = vig_num_porticos_grupo;
    s.vig_lee_portico = vig_lee_portico;
    s.vig_pon_nombre_portico = vig_pon_nombre_portico;
    s.vig_graba_portico = vig_graba_portico;
    s.vig_libera_portico = vig_libera_portico;
    sp_registra_servicios(&s);
    registra_etiquetas_porticos();
}

// A job without profile series gets the current library's when a column
// row first needs one.
static void carga_series_obra(obra_t *obra) { bibperf_series_obra(&obra->datosRes.series_perfiles, NULL, NULL, NULL); }

// The column rows' steel pieces: the profile button's listing name, and the
// member a floor made steel gets (of the job's series, loaded first).
static char *texto_pieza(const obra_t *obra, const descpiez_t *pieza, uint16_t ancho)
{
    return piezalst_nombre(pieza, obra->datosRes.series_perfiles, ancho);
}
static miembro_metalico_t *miembro_defecto(obra_t *obra)
{
    return pzmetstr_crea_por_defecto(obra->datosRes.series_perfiles);
}
// The profile button of a steel floor: the member editor in the column
// editor's mode (a constant section of the floor's length) on a copy of the
// floor's member; the new member when the user accepts.  Series the editor
// gives the job (from the current library, or through the series manager)
// stay in the job, which saves them with it, accepted or not.
static miembro_metalico_t *edita_pieza(obra_t *obra, const miembro_metalico_t *miembro, double longitud)
{
    miembro_metalico_t *m = miembro != NULL ? pzmetstr_copia(miembro, obra->datosRes.series_perfiles) : NULL;
    BOOL modificado = FALSO;
    dgedpiez_edita(&m, &obra->datosRes.series_perfiles, DGEDPIEZ_SECCION_CONSTANTE, &longitud, &modificado, 0,
                   obra->nombre != NULL ? obra->nombre : "");
    if (modificado) return m;
    if (m != NULL) pzmetstr_libera(m);
    return NULL;
}

// ---- the frame editor behind the floor plan's beam review

// The review's save callbacks for the editor's run that is open.
static rv_graba_flecha_t s_graba_flecha = NULL;
static rv_siempre_t s_edita_pretensado = NULL;
static rv_graba_pretensado_t s_graba_pretensado = NULL;

static void graba_flecha_editor(const obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t num_tramos,
                                const double *a, const double *b, const double *c)
{
    if (s_graba_flecha != NULL) s_graba_flecha(const_cast<obra_t *>(obra), grupo, portico, num_tramos, a, b, c);
}

static int16_t edita_pretensado_editor(const obra_t *, uint16_t, uint16_t, uint16_t)
{
    return s_edita_pretensado != NULL ? s_edita_pretensado() : 0;
}

static void graba_pretensado_editor(const obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t tramo,
                                    int16_t familia, int16_t tipo)
{
    if (s_graba_pretensado != NULL)
        s_graba_pretensado(const_cast<obra_t *>(obra), grupo, portico, tramo, (uint16_t)familia, (uint16_t)tipo);
}

// The review's lists of calculated spans (one a group, a count a frame of
// the frame file, which the caller holds open) as the editor's expected
// span counts.
static void edita_portico(obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t **tramos_calculados,
                          rv_graba_flecha_t graba_flecha, rv_siempre_t siempre, rv_graba_pretensado_t graba_pretensado)
{
    if (obra == NULL) return;
    array_t *porticos_grupo = arr_Crear(0, elem_PUNTERO, 0);
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        array_t *l = NULL;
        if (tramos_calculados != NULL && tramos_calculados[g] != NULL) {
            const uint16_t n = vig_existe_grupo(NULL, g) ? vig_num_porticos_grupo(g) : 0;
            l = arr_Crear(0, elem_U_SHORT, 0);
            for (uint16_t k = 0; k < n; k++) arr_AnyadirUShort(l, tramos_calculados[g][k]);
        }
        arr_AnyadirPuntero(porticos_grupo, l);
    }
    s_graba_flecha = graba_flecha;
    s_edita_pretensado = siempre;
    s_graba_pretensado = graba_pretensado;
    opc_portico_t opc = {};
    dlgp_opciones_editor(&opc);
    port_edita_portico(obra, grupo, portico, porticos_grupo, &opc, graba_flecha_editor, edita_pretensado_editor,
                       graba_pretensado_editor);
    port_libera_opciones(&opc);
    s_graba_flecha = NULL;
    s_edita_pretensado = NULL;
    s_graba_pretensado = NULL;
    for (uint32_t g = 0; g < arr_GetNumElementos(porticos_grupo); g++) {
        array_t *l = (array_t *)arr_GetPuntero(porticos_grupo, g);
        if (l != NULL) arr_Destruir(l);
        arr_SetPuntero(porticos_grupo, g, NULL);
    }
    arr_Destruir(porticos_grupo);
}

// The slab errors dialog answers the beam review's walk through the panels.
static int16_t dialogo_errores_losas(panyo_t *pa, planta_uni_t *planta, BOOL circular)
{
    return del_dialogo_errores_losas(pa, planta, circular);
}

static void registra_editor_porticos(void)
{
    dlgp_registra_editor();
    rv_servicios_t s = *rvserv_servicios();
    s.edita_portico = edita_portico;
    s.dialogo_errores_losas = dialogo_errores_losas;
    s.siguiente_panyo_con_error = del_siguiente_panyo_con_error;
    rvserv_registra(&s);
}

static void registra_dialogos_pantallas(void);
static void registra_listados(void);
// ---- the steel member's services of the column design and the plan

// The plan's line routine behind the outline's segment callback.
static void (*s_linea_plan)(vplan_salida_t *salida, double x1, double y1, double x2, double y2) = NULL;
static void linea_seccion(void *salida, double x1, double y1, double x2, double y2)
{
    if (s_linea_plan != NULL) s_linea_plan((vplan_salida_t *)salida, x1, y1, x2, y2);
}

// A steel column's section on the plan: the member's outline with its
// centroid on the column's axis; a designed profile alone is drawn as the
// single profile.
static void dibuja_seccion_perfil(vplan_salida_t *salida, const miembro_metalico_t *miembro, const descr_perfil_t *perfil,
                                  array_t *series, BOOL traspuesta, double escala, double angulo, double x, double y,
                                  void (*linea)(vplan_salida_t *salida, double x1, double y1, double x2, double y2))
{
    miembro_metalico_t *propio = NULL;
    if (miembro == NULL && perfil != NULL) {
        BOOL compatible = FALSO, rigidizadores = FALSO;
        pzmetdef_atributos(perfil->tipo_perfil, PIEZAMET_SIMPLE, &compatible, NULL, NULL, NULL, &rigidizadores, NULL,
                           NULL, NULL, NULL, NULL, NULL);
        if (!compatible) return;
        miembro = propio = pzmetstr_crea(PIEZAMET_SIMPLE, descperf_copia(perfil, series), NULL, NULL, NULL,
                                         rigidizadores ? rigalma_crea(FALSO, 0) : NULL, NULL, NULL, NULL, NULL, NULL,
                                         NULL);
    }
    if (miembro == NULL || linea == NULL || escala <= 0.0) return;
    s_linea_plan = linea;
    pzmetdib_dibuja_en_centro_de_gravedad(salida, miembro, series, NULL, 0.0, escala, angulo, traspuesta, x, y,
                                          linea_seccion, CIERTO);
    s_linea_plan = NULL;
    if (propio != NULL) pzmetstr_libera(propio);
}


// The plan kinds' layer tables: the floor sheets and beam sheets through
// their slots (a table made for the caller), the frame elevations and the
// walls through the environment's own slot tables.
static capas_t *lee_capas_plano(int16_t tipo)
{
    capas_t *c = static_cast<capas_t *>(mem_calloc(1, sizeof(capas_t)));
    capa_lee_capas_usuario(tipo, c);
    return c;
}
static void libera_capas_plano(capas_t *capas)
{
    if (capas == NULL) return;
    capa_libera_capas(capas);
    mem_free(capas);
}
// The layer name and colour of a component; NULL when the kind has none of that code.
static const char *busca_capa_plano(uint16_t codigo, const capas_t *capas, BYTE *color)
{
    uint16_t g = 0, k = 0;
    if (capas == NULL || !capa_busca_componente((int16_t)codigo, capas, &g, &k)) return NULL;
    const componenteCapa_t *c = &capas->grupos[g].componentes[k];
    *color = (BYTE)c->color;
    return c->nomCapa;
}
// The plans environment of the floor mode: the drawings row and the batch
// plans of "/COMPONER" and "/IMPRIMIR" reach it through the selection slot,
// with the main program's table built over the floor program's five
// routines for the run; the drawings row opens the plan selection dialog.
static char *ruta_plano_obra(const char *nombre)
{
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, &vdefObra, ruta);
    return ruta[0] != '\0' ? cad_duplica(ruta) : NULL;
}
// The column-entry mode's plot-file path of a plan name: the same place.
static char *ruta_plano_entrada(const char *nombre, const obra_t *obra)
{
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, const_cast<obra_t *>(obra), ruta);
    return ruta[0] != '\0' ? cad_duplica(ruta) : NULL;
}
// The floor mode's plans run over the main program's table: the selection
// (planos_obra), or at a start the run the beam-drawing program was given
// the beam plans of (continua_planos: its answer 1 when a run was there).
static int16_t corre_planos(BOOL continuar, obra_t *obra, int32_t numGrupos, int32_t numPlantas,
                            const int32_t *numPlantasGrupo, const char *texto, char *const *nombreGrupo,
                            char *const *nombrePlanta, const char *carpetaDatos, int16_t modo, const char *carpetaObra,
                            const fncPlantas_t *fnc);
static int16_t planos_obra(obra_t *obra, int32_t numGrupos, int32_t numPlantas, const int32_t *numPlantasGrupo,
                           const char *texto, char *const *nombreGrupo, char *const *nombrePlanta, int16_t,
                           const char *carpetaDatos, int16_t modo, const char *carpetaObra, const fncPlantas_t *fnc)
{
    return corre_planos(FALSO, obra, numGrupos, numPlantas, numPlantasGrupo, texto, nombreGrupo, nombrePlanta,
                        carpetaDatos, modo, carpetaObra, fnc);
}
static int16_t continua_planos(obra_t *obra, int32_t numGrupos, int32_t numPlantas, const int32_t *numPlantasGrupo,
                               const char *texto, char *const *nombreGrupo, char *const *nombrePlanta, int16_t,
                               const char *carpetaDatos, int16_t modo, const char *carpetaObra, const fncPlantas_t *fnc)
{
    return corre_planos(CIERTO, obra, numGrupos, numPlantas, numPlantasGrupo, texto, nombreGrupo, nombrePlanta,
                        carpetaDatos, modo, carpetaObra, fnc);
}
static int16_t corre_planos(BOOL continuar, obra_t *obra, int32_t numGrupos, int32_t numPlantas,
                            const int32_t *numPlantasGrupo, const char *texto, char *const *nombreGrupo,
                            char *const *nombrePlanta, const char *carpetaDatos, int16_t modo, const char *carpetaObra,
                            const fncPlantas_t *fnc)
{
    if (fnc == NULL || obra == NULL) return 0;
    fncPlanos *tabla = dibcp_crea_fnc_planos(obra, fnc->pln_plano_de_planta, fnc->pln_fin_destruir_y_salir,
                                             fnc->pln_aceros_de_armaduras_predeterminadas,
                                             fnc->pln_plano_de_planta_inicio, fnc->pln_plano_de_planta_fin);
    if (tabla == NULL) return 0;
    // the job's own data folder (its plan list) and folder, from the job's path
    char *carpetaLista = obra->nombre != NULL ? opath_fichero_dat(obra->nombre, NULL) : NULL;
    char *carpetaJob = obra->nombre != NULL ? vdir_componentes_ruta(obra->nombre, 3) : NULL;
    std::vector<int16_t> porGrupo((size_t)(numGrupos > 0 ? numGrupos : 1), 0);   // group g at g - 1
    for (int32_t g = 1; g <= numGrupos && numPlantasGrupo != NULL; g++) porGrupo[(size_t)g - 1] = (int16_t)numPlantasGrupo[g];
    // the group names the same way: the floor mode keeps group g's at g
    std::vector<char *> nombres((size_t)(numGrupos > 0 ? numGrupos : 1), NULL);
    for (int32_t g = 1; g <= numGrupos && nombreGrupo != NULL; g++) nombres[(size_t)g - 1] = nombreGrupo[g];
    char *const *nombresGrupo = nombreGrupo != NULL ? nombres.data() : NULL;
    int32_t r = 0;
    if (continuar)
        r = imprplan_planos_batch(NULL, NULL, obra, (int16_t)numGrupos, (int16_t)numPlantas,
                                  numPlantas > 0 ? porGrupo.data() : NULL, texto, nombresGrupo, nombrePlanta,
                                  PRG_TRABEX_PLANTAS, carpetaLista != NULL ? carpetaLista : carpetaDatos, modo,
                                  carpetaJob != NULL ? carpetaJob : carpetaObra, tabla);
    else
        imprplan_planos(NULL, NULL, obra, (int16_t)numGrupos, (int16_t)numPlantas, numPlantas > 0 ? porGrupo.data() : NULL,
                        texto, nombresGrupo, nombrePlanta, PRG_TRABEX_PLANTAS, carpetaLista != NULL ? carpetaLista : carpetaDatos, modo,
                        carpetaJob != NULL ? carpetaJob : carpetaObra, tabla);
    fncplano_libera(tabla);
    if (carpetaLista != NULL) cad_libera(carpetaLista);
    if (carpetaJob != NULL) cad_libera(carpetaJob);
    return (int16_t)(r != 0 ? 1 : 0);
}
// The column-entry mode's plans run (row 26): the main program's table built
// over the mode's floor-plan hook (the floors of its floor and setting-out
// sheets: the setting-out contours, ep2planos.h) and end hook, and run
// interactively on the job's lists.  The floor program's sheet outputs
// (the group's measurement record, its dimension polylines) are the floor
// program's floors', drawn from its own group state, which this mode does
// not hold: they are withdrawn for the run (the sheets then go without
// those dimension steps, said by the sheets) and put back after it; the
// setting-out sheets' measurement tables take each group's record measured
// on its own (below).

// The measurement of a group for the column-entry mode's setting-out
// sheets.  The mode holds no floors and the floor program lets go of its
// loading callbacks and options when the mode starts, so the group's floor
// is read for it as the floor program opens a job (its shear walls counted,
// their screens and beams generated from the job, its current-beam
// options), as it stands (outside the floor entry nothing is repaired or
// saved), measured and freed; what was set for the read is put back.  An
// empty record when it cannot be read.
static BOOL medicion_grupo_entrada(obra_t *obra, int16_t g, mediRepl_t *medicion)
{
    *medicion = mediRepl_t{};
    if (obra == NULL || g < 0 || g > obra->numGrupos) return FALSO;
    const uint8_t lectura = vdefLectPlanta;
    const int16_t programa = progEje;
    const BOOL entrada = vdefEntradaPlanta;
    const BOOL opciones = !confgce_existe();
    const BOOL funciones = !lpl_funciones_registradas();
    vdef_actualiza_num_pantallas();
    if (opciones) confgce_crea(Internacional.norma);
    if (funciones) uni_registra_funciones_planta();
    progEje = PUNIDIR;
    vdefEntradaPlanta = FALSO;
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    planta_uni_t *planta = fpl_lee_grupo((uint16_t)g, 0);
    if (planta != NULL) {
        medivig_medicion_grupo((uint16_t)g, planta, medicion);
        pl_borra(planta);
    }
    vdefLectPlanta = lectura;
    vdefEntradaPlanta = entrada;
    progEje = programa;
    if (funciones) {
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        fpl_registra_libera_punto_guardado(NULL);
    }
    if (opciones) confgce_libera();
    return medicion->calculado != 0;
}

static void planos_entrada(obra_t *obra, const ep_datos_planos_t *d, const char *ruta_datos,
                           const ep_ganchos_planos_t *ganchos)
{
    if (obra == NULL || d == NULL) return;
    fncPlanos *tabla = dibcp_crea_fnc_planos(obra, ganchos != NULL ? ganchos->plano_de_planta : NULL,
                                             ganchos != NULL ? ganchos->fin : NULL, NULL,
                                             ganchos != NULL ? ganchos->inicio_hoja : NULL,
                                             ganchos != NULL ? ganchos->fin_hoja : NULL);
    if (tabla == NULL) return;
    // The floor program's sheet outputs load groups through its group state,
    // which this mode does not hold: for the run the mode's own floor drawing
    // stands, and the setting-out sheets' tables measure each group on its own.
    const plplanta_servicios_t salidas = *plplanta_servicios();
    plplanta_servicios_t propias = {};
    propias.tabla_medicion_grupo = salidas.tabla_medicion_grupo;
    propias.libera_medicion = salidas.libera_medicion;
    propias.medicion_grupo = medicion_grupo_entrada;
    plplanta_registra_servicios(&propias);
    char *carpetaJob = obra->nombre != NULL ? vdir_componentes_ruta(obra->nombre, 3) : NULL;
    std::vector<int16_t> porGrupo((size_t)(d->numGrupos > 0 ? d->numGrupos : 1), 0);   // group g at g - 1
    for (int32_t g = 0; g < d->numGrupos && d->numPlantasGrupo != NULL; g++)
        porGrupo[(size_t)g] = (int16_t)d->numPlantasGrupo[g];
    // The mode's group names hold group 1 first, the plans' own order (group g
    // at g - 1): they go to the sheets as they are.
    imprplan_planos(NULL, NULL, obra, (int16_t)d->numGrupos, (int16_t)d->numPlantas,
                    d->numPlantas > 0 ? porGrupo.data() : NULL, d->titulo, d->nombreGrupo, d->nombrePlanta, PRG_TRABEX,
                    ruta_datos, BATCH_NO, carpetaJob, tabla);
    plplanta_registra_servicios(&salidas);
    medivig_libera_caches();   // the columns' measurement of this run; the mode may change them
    fncplano_libera(tabla);
    if (carpetaJob != NULL) cad_libera(carpetaJob);
}
static int prueba_periferico(const lista_perifericos_t *lista, uint16_t indice, int modo)
{
    return lumbra_prueba_periferico(lista, indice, modo);
}

static void registra_planos(void)
{
    sp_servicios_t s = *sp_servicios();
    s.nombre_fichero_fpl = ruta_plano_obra;
    s.selecciona_planos = planos_obra;
    s.continua_planos = continua_planos;   // at a start, the beam plans back from the beam-drawing program
    s.carga_puntual = dibcarga_sp_puntual;   // load values on the floor plans and their sheets
    s.carga_lineal = dibcarga_sp_lineal;
    s.carga_superficial = dibcarga_sp_superficial;
    sp_registra_servicios(&s);
    plplanta_registra_hipotesis(sp_hipotesis_de_cargas);   // the load plans' drawings of a group
    plplanta_servicios_t hojas = {};   // the sheets' outputs: the setting-out sheets' measurement tables
    hojas.con_salidas = pln_plano_de_planta_con_salidas;
    hojas.tabla_medicion_grupo = [](const mediRepl_t *m, int16_t g, obra_t *o, const char *f, double *w, double *h) {
        return tabmedgr_dibuja_grupo(m, g, o, f, w, h);
    };
    hojas.libera_medicion = medivig_libera_grupo;
    plplanta_registra_servicios(&hojas);
    lumbra_registra_composicion();   // the plans run composes its sheets
    dlgcomp_registra();              // and prints them
    // the configuration dialog's plans button: sheet formats and output devices,
    // whose test sheet is the composition's
    // and its details button: the detail library
    cfe_RegistraPlanosDetalles(dlgdisp_perifericos, [](char *nombre) { bib_elige_detalle(nombre); });
    dlgdisp_registra_prueba(prueba_periferico);
}

// The slab levels beside a wall for the wall elevation sheets, from the
// floor of the wall's group (read when the floors are not held yet).  The
// column-entry mode holds no floors and may not read one that the floor
// entry has still to bring up to date (the floor reader ends the program
// then): there the walls are drawn without the slabs beside them, said
// once a run of the program.
static void cotas_forjados_junto_a_muros(obra_t *obra, uint16_t idMuro, uint16_t npl, double x, double y,
                                         int32_t *tipo, double *supIzq, double *supDer, double *infIzq,
                                         double *infDer)
{
    static BOOL s_dicho = FALSO;
    if (tipo != NULL) *tipo = CONTMUR_SIN_FORJADOS;
    if (obra == NULL || npl > obra->numPlantas) return;
    if (progEje == PPILARES || ple_modo() != PLANTESP_PERMITIR_VARIOS_GRUPOS) {
        if (!s_dicho)
            aviso_interno("Los forjados junto a los muros se dibujan en los alzados de muros que se producen desde "
                          "la introducci\xA2n de plantas o en lote",
                          FALSO);
        s_dicho = CIERTO;
        return;
    }
    (void)ple_grupo_numero(npl == 0 ? 0 : obra_grupo_de_planta(obra, npl));
    contmur_obtener_cotas_forjados_junto_a_muros(obra, idMuro, npl, x, y, tipo, supIzq, supDer, infIzq, infDer);
}

// At a start, the print list the beam-drawing program was given: whole
// (deleted with borrar), the plans run goes on with the beam sheets.
static BOOL vuelve_de_planos_de_vigas(BOOL borrar)
{
    return pln_vuelve_de_planos_de_vigas((int16_t)(borrar != FALSO)) != 0 ? CIERTO : FALSO;
}

static void registra_capas(void)
{
    capa_registra_servicios();
    sp_servicios_t s = *sp_servicios();
    s.lee_capas_usuario = lee_capas_plano;
    s.libera_capas = libera_capas_plano;
    s.busca_capa = busca_capa_plano;
    s.vuelve_de_planos_de_vigas = vuelve_de_planos_de_vigas;   // the beam plans back from the beam-drawing program
    s.lee_opciones_envolventes = defplano_lee_envolventes;   // the beam sheets' options files
    s.lee_opciones_etiquetas = defplano_lee_etiquetas;
    sp_registra_servicios(&s);
}

static void registra_lista_dibujos(void) { cargcim_registra_lista_dibujos(); }

// The column side's plate slots: the plate data follow the first storey's
// piece (its start section, the job's series); the type copies compare and
// copy plate data and results.
static void adapta_placa(obra_t *obra, datancl_t *datos, const descpiez_t *pieza)
{
    if (obra == NULL || datos == NULL || pieza == NULL) return;
    datancl_t *d = datos;
    datancl_actualiza(pieza, NULL, obra->datosRes.series_perfiles, CIERTO, &d);   // steel: adjusted in place
}

static resancl_t *copia_resultados_placa(const datancl_t *, const resancl_t *r) { return resancl_copia(r); }

static void registra_placas(void)
{
    hedpilar_registra_adapta_placa(adapta_placa);
    placapil_registra_servicios();   // the column design dimensions and checks the plates
    cuadtipo_servicios_t c = *cuadtipo_servicios();
    c.datancl_iguales = datancl_iguales;
    c.resancl_iguales = resancl_iguales;
    c.resancl_copia = copia_resultados_placa;
    cuadtipo_registra_servicios(&c);
}

static void registra_miembros(ep_servicios_t *s)
{
    pzmetreg_registra_diseno_pilares();
    s->dibuja_seccion_perfil = dibuja_seccion_perfil;
}

// The beam-sheet views reach the plans environment itself: its suffix,
// reader and writer of their plan lists, the callback tables of kinds 12 and
// 13, the plans entry and the two sheet builders.
static void registra_vistas_porticos(void)
{
    selport_servicios_t s = *selport_servicios();
    s.tpl_nombre_fichero = imprplan_ext_lista_planos;
    s.tpl_lee_tipo_plano = tpl_lee_tipo_plano;
    s.tpl_graba_tipo_plano = tpl_graba_tipo_plano;
    s.fnc_crea_envolventes = fncplano_crea_envolventes;
    s.fnc_crea_etiquetas = fncplano_crea_etiquetas;
    s.fnc_libera = fncplano_libera;
    s.impr_lanza_planos = imprplan_planos;
    s.pln_plano_envol_vigas = pln_plano_envol_vigas;
    s.pln_plano_etiq_vigas = pln_plano_etiq_vigas;
    selport_registra_servicios(&s);
}

void trabex_registra_servicios(void)
{
    ep_registra_servicios_obra();   // before any job is read
    dgdatgen_registra_viento(dgnormv_dialogo);
    dgnormv_pon_listado(listchor_listado_viento);   // the wind dialogs' forces per floor
    dgnormv_pon_tabla_plantas(dgcfemp_tabla_plantas);   // and their band widths floor by floor
    dgdatgen_registra_coeficientes(dgcfemp_dialogo_coeficientes);
    const dgdatgen_sismo_t sismo = {sismo_tabla_obra, dgsismo_num_tipos_sismo_aceptados, dgsismo_indice_sismo,
                                    dgsismo_nombre_tipo, dgsismo_asigna_tipo, dgsismo_dialogo};
    dgdatgen_registra_sismo(&sismo);
    oppilar_registra_servicios();
    oppilar_registra_armado(dgedarm_edita_armado_pilar);   // the mode's column reinforcement
    lstpil_registra_opciones();     // the column listings of the column-entry mode
    // the column listing's basement walls: the walls subsystem's 2D listing
    static const lstarm2d_servicios_t lstarm2d = {lstarm2d_crea_grupo, lstarm2d_nombres_plantas, lstarm2d_NuevoArmado,
                                                  lstarm2d_lista_grupo, lstarm2d_libera_grupo};
    lstarm2d_registra_servicios(&lstarm2d);
    expacim_registra_opcion();      // the export of the column starts from the mode
    opcvert_registra_dialogo(dgedpil_edita_conducto);   // the vertical ducts' data: the column edit's
    arbsup3d_registra_ocultacion(arbocu3d_oculta);   // the duct trees' 3D view: the viewer's hiding
    // the column forces the check scripts compare
    ep_servicios_t s = *ep_servicios();
    s.abre_esfuerzos_pilares = esfpil_abre_fichero_esfuerzos_si_existe;
    s.esfuerzos_punto_pilar = esfpil_lee_esfuerzos_punto;
    // the masonry-wall options of the general data: their dialog, and the
    // values written as the code's defaults
    s.dg_opciones_muro_fabrica = dg_opciones_muro_fabrica;
    s.opmurfab_graba_defecto = opmurfab_graba_defecto;
    // the walls' fraction of area that must comply, of the column criteria
    s.edita_fraccion_area = dgarmur_edita_fraccion_area;
    s.edita_mermas = mermas_edita;
    s.vista_3d = vista_3d;   // the calculated model of the open job
    vis3d_registra_obra(ruta_esfuerzos_obra, lee_sismo_vista, destruye_sismo_vista);
    vis3d_registra_sesion(ses_SiguienteEsDeDialogo);
    registra_miembros(&s);
    s.nombre_fichero_fpl = ruta_plano_entrada;   // the column-entry plans' plot files
    s.planos = planos_entrada;                   // and their run, row 26
    ep_registra_servicios(&s);
    // the section of each floor row of the column dialogs, drawn with its bars
    hedpilar_registra_dibujo(hedpilar_dibuja_seccion_pilar);
    registra_pantallas();
    // the beam type dialog's axes, drawn as the walls' orientation symbol
    dsv_registra_simbolo_ejes(utldgmur_dibuja_simbolo_ejes);
    hedpilar_registra_carga_series(carga_series_obra);
    hedpilar_registra_miembros(texto_pieza, miembro_defecto);
    hedpilar_registra_edita_pieza(edita_pieza);   // the steel floors' profile button
    registra_placas();
    // the column listing's measurement: the column drawings' groups and bars
    const lstmedpl_servicios_t medicion = dibcpumed_servicios();
    lstmedpl_registra_servicios(&medicion);
    registra_porticos();
    registra_editor_porticos();   // the frame editor, with its elevation, behind the beam review
    registra_dialogos_pantallas();
    registra_listados();
    registra_lista_dibujos();   // the foundation-load plan's composition list and options
    registra_capas();            // the plan kinds' layer tables and the beam sheets' options
    cg_registra_cotas_forjados_junto_a_muros(cotas_forjados_junto_a_muros);   // the wall sheets' slabs
    registra_planos();           // the plans environment of the floor mode
    registra_vistas_porticos();   // the beam-sheet views' plan lists and their sheets
    // the shear-wall legs' 2D results view, with the walls dialogs' triangles,
    // and the column-entry mode's shear-wall results row that opens it
    entpil_servicios_t e = *entpil_servicios();
    e.mef2d_crea_triangulo = mef2d_crea_triangulo;
    e.mef2d_libera_triangulo = mef2d_libera_triangulo;
    e.mef2d_ver_resultados = mef2d_ver_resultados;
    entpil_registra_servicios(&e);
    oppilar_registra_esfuerzos_pantalla(dlgpant_muestra);
}

#include "dgarmpan.h"
#include "dgedpant.h"
#include "pilares2.h"
#include "vplan.h"

// A shear-wall side's reinforcement, drawn on the plan's channel.
static int16_t armado_pantalla(obra_t *obra, uint16_t pantalla, uint16_t lado, int16_t *modificada)
{
    return dgarmpan_armado_pantalla(vplan_salida_actual(), obra, pantalla, lado, modificada);
}

// The shear walls' type editor and placed-wall dialog of the mode.
static void registra_dialogos_pantallas(void)
{
    static const pantalla_servicios_t s = {dgedpant_tipo_nuevo, dgedpant_ejecuta_dialogo};
    pantalla_registra_servicios(&s);
    oppilar_registra_armado_pantalla(armado_pantalla);   // option 18 on a shear wall
}

#include "etiqlis.h"
#include "favl.h"

// The beam label codes under SI_BASIC read the spans of the older
// reinforcement file; the beam-label sheets fill their labels from the
// span records (frame file or, under SI_BASIC, the older file).
#include "losalist.h"

static void registra_listados(void)
{
    favl_registra_etiquetas();
    ilj_registra_etiquetas();
    losalist_registra();   // the slab results listings of the listings box
}
