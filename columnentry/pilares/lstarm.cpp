// lstarm.cpp - the reinforcement chapter of the column listing (see lstarm.h).
#define MODULO_FUENTE "lstarm (VU2DAV)"

#include "lstarm.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "convers.h"
#include "datmater.h"
#include "dgedarm.h"
#include "dgtcomun.h"
#include "dimenpil.h"
#include "dimpilmt.h"
#include "estab.h"
#include "esfpil.h"
#include "geoobra.h"
#include "obtramo.h"
#include "piezas.h"
#include "pilhilos.h"
#include "pzmetstr.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
// a steel span's ratio and governing combination, the legend's line on it,
// and the legend's line on sway effects under LRFD 86 and NBR 8800
#define LSTARM_TEXTO_APROVECHAMIENTO 9871
#define LSTARM_TEXTO_LEYENDA_ACERO 9872
#define LSTARM_TEXTO_SIN_B2 9873

static uint16_t s_capitulo = 1;
// the last span check's forces, each thread's own (the table's columns are
// checked on worker threads, pilhilos.h)
static thread_local double s_memo[6];
static thread_local BOOL s_hay_memo;
// the last steel span's verdict, each thread's own: its ratio, the number
// of its governing combination (1 on; 0 not known) and the error of a
// check that could not be made
struct veredicto_acero_t {
    BOOL hay;
    double relacion;
    uint16_t combinacion;
    int error;
};
static thread_local veredicto_acero_t s_acero;
// the steel combination tables of the column table being written
static CoefsComb *s_tabla_conf = NULL, *s_tabla_lam = NULL;

static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

// The check of the column design on the given bars, every vertex looked
// at, its governing point and that vertex's own forces kept.
static BOOL comprueba_con_disenyo(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                                  pesimos_t *pesimos_sup, tramo_result_t *res, tramo_result_t *, obra_t *obra,
                                  pilar_t *pilar, uint16_t tramo, double esf[6])
{
    if (pesimos_inf == NULL || pesimos_inf->vertices.numero == 0) return FALSO;
    const BOOL rect = res->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR;
    const grupo_arm_t esq = rect ? grupo_arm_t{res->rr.esq.numBarras, res->rr.esq.indDiam}
                                 : grupo_arm_t{res->rc.barras.numBarras, res->rc.barras.indDiam};
    const grupo_arm_t cx{res->rr.caraX.numBarras, res->rr.caraX.indDiam};
    const grupo_arm_t cy{res->rr.caraY.numBarras, res->rr.caraY.indDiam};
    dimenpil_pesimo_t informe{};
    dimenpil_comprueba_tramo(planta_inf, planta_sup, pesimos_inf, pesimos_sup, res, obra, pilar, tramo, FALSO, &esq,
                             &cx, &cy, &informe);
    esf[0] = informe.Axil_Pesimo;
    esf[1] = informe.Mx_Pesimo;
    esf[2] = informe.My_Pesimo;
    esf[3] = informe.Axil_Referencia;
    esf[4] = informe.Mx_Referencia;
    esf[5] = informe.My_Referencia;
    return CIERTO;
}

uint16_t lstarm_combinacion_de_entrada(const datosCalc_t *d, const CoefsComb *t, uint16_t j)
{
    if (t == NULL || d == NULL) return 0;
    uint32_t e = 0;
    for (uint16_t k = 0; k < t->numero; k++) {
        e += obcmb_comb_con_dinamicas(d, t, k) ? 6u : 1u;
        if (j < e) return (uint16_t)(k + 1);
    }
    return 0;
}

// The member check of a steel span as the design makes it: the floor
// piece's member with the record's series profile (the member as it is for
// an independent profile or an insuficiente record), "use the needed
// profile" off meanwhile.  Its verdict goes to the steel memo; on a check
// that could be made, the governing entry's N, Mx, My into esf (pesimo and
// reference alike).
static BOOL comprueba_perfil_con_disenyo(obra_t *obra, pilar_t *pilar, uint16_t tramo, planta_pilar_t *planta,
                                         tramo_result_t *res, combs_pilar_t *conf, combs_pilar_t *lam, double esf[6])
{
    if (planta == NULL || descpiez_tipo(planta->pieza) != DESCPIEZ_METALICA) return FALSO;
    if ((conf == NULL) == (lam == NULL)) return FALSO;
    // without the steel subsystem the cells stay empty, with no message:
    // the design has said it once already
    const dimpilmt_servicios_t *sv = dimpilmt_servicios();
    if (sv->tipo_material == NULL || sv->comprueba_pieza == NULL || sv->texto_error == NULL ||
        sv->perfiles_candidatos == NULL || sv->pieza_con_perfil == NULL || sv->perfil == NULL)
        return FALSO;
    const miembro_metalico_t *m = descpiez_piezamet(planta->pieza);
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    miembro_metalico_t *propio = NULL;
    const descr_perfil_t *perfil = res->insuficiente ? NULL : res->rm.perfil;
    if (perfil != NULL && perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        propio = sv->pieza_con_perfil(m, obra->datosRes.series_perfiles, perfil->indice_perfil);
        if (propio == NULL) return FALSO;
    }
    opcPil_t *opc = obra->datosRes.opcPil;
    const BOOL colocar = opc != NULL ? opc->perfil_necesario_como_calculo : FALSO;
    if (opc != NULL) opc->perfil_necesario_como_calculo = FALSO;
    double Lx = 0.0, Ly = 0.0, h = 0.0;
    dimenpil_geometria_tramo(obra, pilar, tramo, &Lx, &Ly, &h, NULL, NULL);
    dimpilmt_veredicto_t v{};
    dimpilmt_veredicto_pieza(propio != NULL ? propio : m, descpiez_traspuesta(planta->pieza), conf, lam, obra, Lx, Ly,
                             h, &v);
    if (opc != NULL) opc->perfil_necesario_como_calculo = colocar;
    if (propio != NULL) pzmetstr_libera(propio);
    const combs_pilar_t *combs = conf != NULL ? conf : lam;
    if (!v.hecho || v.pesima >= combs->numCombs) return FALSO;
    const uint16_t por_punto = combs->numPuntos > 0 ? (uint16_t)(combs->numCombs / combs->numPuntos) : combs->numCombs;
    s_acero.hay = CIERTO;
    s_acero.relacion = v.relacion;
    s_acero.error = v.error;
    const CoefsComb *tabla = conf != NULL ? s_tabla_conf : s_tabla_lam;
    s_acero.combinacion =
        por_punto > 0 ? lstarm_combinacion_de_entrada(obra->datosCalc, tabla, (uint16_t)(v.pesima % por_punto)) : 0;
    if (v.error != 0) return FALSO;
    const double *e = combs->comb[v.pesima];
    esf[0] = esf[3] = e[0];
    esf[1] = esf[4] = e[4];
    esf[2] = esf[5] = e[5];
    return CIERTO;
}

// The brief warnings of the column's floor index indPlanta.
static char *avisos_con_disenyo(obra_t *obra, pilar_t *pilar, uint16_t indPlanta)
{
    return dgedarm_texto_avisos_planta(obra, pilar, (uint16_t)(pilar->primeraPlanta + indPlanta + 1), CIERTO);
}

static lstarm_servicios_t servicios_propios(void)
{
    lstarm_servicios_t s{};
    s.comprueba_tramo = comprueba_con_disenyo;
    s.comprueba_perfil = comprueba_perfil_con_disenyo;
    s.texto_avisos_planta = avisos_con_disenyo;
    return s;
}

static lstarm_servicios_t s_servicios = servicios_propios();

const lstarm_servicios_t *lstarm_servicios(void) { return &s_servicios; }

void lstarm_registra_servicios(const lstarm_servicios_t *servicios)
{
    if (servicios == NULL)
        s_servicios = servicios_propios();
    else
        s_servicios = *servicios;
}

void lstarm_pon_capitulo(uint16_t capitulo) { s_capitulo = capitulo; }

BOOL lstarm_memo_esfuerzos(double esf[6])
{
    for (int i = 0; i < 6; i++) esf[i] = s_hay_memo ? s_memo[i] : 0.0;
    return s_hay_memo;
}

// ---------------------------------------------------------------- texts

void lstarm_formato_numero(double valor, char *texto)
{
    const int32_t sistema = Internacional.sistema_unidades;
    ASERTO(sistema == 1 || sistema == 2);
    const char *formato;
    if (valor >= 0)
        formato = sistema != 2 && valor <= 999.99 ? "%6.2f" : valor <= 9999.9 ? "%6.1f" : "%6.0f";
    else
        formato = sistema != 2 && valor >= -99.99 ? "%6.2f" : valor >= -999.9 ? "%6.1f" : "%6.0f";
    snprintf(texto, LSTARM_TAM_NUMERO, formato, valor);
}

static const char *nombre_diametro(const obra_t *obra, int16_t lista, uint16_t ind)
{
    const char *n = dgtcomun_nombre_diametro(&obra->datosRes, lista, ind, USHRT_MAX);
    return n != NULL ? n : "";
}

// A steel piece's member name fitted to ancho characters (blank without the
// naming service).
static char *nombre_pieza(const obra_t *obra, const descpiez_t *pieza, uint16_t ancho)
{
    char *n = s_servicios.texto_pieza != NULL ? s_servicios.texto_pieza(obra, pieza, ancho) : NULL;
    return n != NULL ? n : cad_duplica(" ");
}

char *lstarm_texto_seccion(const obra_t *obra, const planta_pilar_t *plantaPilar)
{
    const descpiez_t *pieza = plantaPilar->pieza;
    switch (descpiez_tipo(pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        return cad_formato(E(1048), descpiez_hdim_x(pieza), descpiez_hdim_y(pieza));
    case DESCPIEZ_HORMIGON_CIRCULAR:
        return cad_formato(E(1047), descpiez_hdiam(pieza));
    case DESCPIEZ_METALICA:
        return nombre_pieza(obra, pieza, 11);
    default:
        ERROR_INTERNO();
        return cad_duplica(" ");
    }
}

char *lstarm_texto_barras(const obra_t *obra, const planta_pilar_t *plantaPilar, const tramo_result_t *pilarTramo)
{
    ASERTO_TEXTO(pilarTramo != NULL, "pilarTramo != NULL");
    if (pilarTramo == NULL) return cad_duplica(" ");
    if (pilarTramo->insuficiente) return cad_duplica(E(354));
    switch (pilarTramo->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        const armado_rect_t *rr = &pilarTramo->rr;
        ASERTO(pilarTramo->rr.esq.numBarras == 4);
        char *t = cad_formato("%d%s", rr->esq.numBarras, nombre_diametro(obra, 0, rr->esq.indDiam));
        if (rr->caraX.numBarras > 0) {
            char *x = cad_formato("%d%s", rr->caraX.numBarras, nombre_diametro(obra, 0, rr->caraX.indDiam));
            char *u = cad_formato("%s+%7s", t, x);
            cad_libera(x);
            cad_libera(t);
            t = u;
        }
        if (rr->caraY.numBarras > 0) {
            char *u = cad_formato(rr->caraX.numBarras > 0 ? "%s+%d%s" : "%s+       +%d%s", t, rr->caraY.numBarras,
                                  nombre_diametro(obra, 0, rr->caraY.indDiam));
            cad_libera(t);
            t = u;
        }
        return t;
    }
    case DESCPIEZ_HORMIGON_CIRCULAR:
        ASERTO(pilarTramo->rc.barras.numBarras > 0);
    {
        char t[50];
        snprintf(t, sizeof t, "%d%s", pilarTramo->rc.barras.numBarras,
                 nombre_diametro(obra, 0, pilarTramo->rc.barras.indDiam));
        return cad_duplica(t);
    }
    case DESCPIEZ_METALICA:
        return nombre_pieza(obra, plantaPilar->pieza, 23);
    default:
        ERROR_INTERNO();
        return cad_duplica(" ");
    }
}

char *lstarm_texto_estribos(const obra_t *obra, const tramo_result_t *pilarTramo)
{
    ASERTO_TEXTO(pilarTramo != NULL, "pilarTramo != NULL");
    if (pilarTramo == NULL || pilarTramo->insuficiente || pilarTramo->tipoPil == DESCPIEZ_METALICA)
        return cad_duplica(" ");
    const grupo_estribos_t *e;
    if (pilarTramo->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        ASERTO(pilarTramo->rr.esq.numBarras > 0);
        e = &pilarTramo->rr.estrR;
    } else if (pilarTramo->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        ASERTO(pilarTramo->rc.barras.numBarras > 0);
        e = &pilarTramo->rc.estrC;
    } else {
        ERROR_INTERNO();
        return cad_duplica(" ");
    }
    return cad_formato("%sc/%.0f", nombre_diametro(obra, 1, e->indDiam), conv_convierte(1, 13, e->separacion));
}

void lstarm_texto_malla(const obra_t *obra, char *texto, size_t longitud, const lstarm_capa_t *capa, BOOL primera)
{
    if (longitud == 0) return;
    snprintf(texto, longitud, "%sc/%d", nombre_diametro(obra, primera ? TABLA_ARM_PANTALLAS_V : TABLA_ARM_PANTALLAS_H, capa->indDiam),
             (int)std::lround(capa->separacion * 100.0));
}

// ---------------------------------------------------------------- governing forces

// The first diameter of the column table that the job's bar series allows
// in columns (the first entry when none does, 0 without a table).
static BYTE primer_diametro_utilizable(const obra_t *obra)
{
    const tabla_armado_t *t = obra->datosRes.tablaPil;
    if (t == NULL || t->diamPil.numDiams == 0) return 0;
    const serie_diametros_t *serie = dgtcomun_diametros_tabla(&obra->datosRes, TABLA_ARM_PILARES, USHRT_MAX);
    for (uint16_t i = 0; serie != NULL && i < t->diamPil.numDiams; i++) {
        const uint16_t d = t->diamPil.diam[i].indDiam;
        if (d < serie->numDiams && serie->diam[d].utilizable_en_pilares) return (BYTE)d;
    }
    return (BYTE)t->diamPil.diam[0].indDiam;
}

void lstarm_esfuerzos_tramo(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                            pesimos_t *pesimos_sup, combs_pilar_t *conf_inf, combs_pilar_t *, combs_pilar_t *lam_inf,
                            combs_pilar_t *, tramo_result_t *res_inf, tramo_result_t *res_sup, obra_t *obra,
                            pilar_t *pilar, uint16_t tramo)
{
    s_hay_memo = FALSO;
    s_acero = veredicto_acero_t{};
    ASERTO_TEXTO(res_inf != NULL, "pilarTramo != NULL");
    if (res_inf == NULL) return;
    double esf[6] = {};
    switch (res_inf->tipoPil) {
    case DESCPIEZ_METALICA:
        if (s_servicios.comprueba_perfil != NULL)
            s_hay_memo = s_servicios.comprueba_perfil(obra, pilar, tramo, planta_inf, res_inf, conf_inf, lam_inf, esf);
        break;
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        // The check rewrites the ties and laps of the record it is given:
        // it gets a copy of the bars, never the stored record.
        tramo_result_t copia{};
        copia.tipoPil = res_inf->tipoPil;
        copia.continua = res_inf->continua;
        if (res_inf->insuficiente) {
            const BYTE d = primer_diametro_utilizable(obra);
            if (copia.tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR)
                copia.rr.esq = {4, d, 0.0};
            else
                copia.rc.barras = {6, d, 0.0};
        } else {
            copia.rr.esq = res_inf->rr.esq;
            copia.rr.caraX = res_inf->rr.caraX;
            copia.rr.caraY = res_inf->rr.caraY;
            copia.rr.estrR = res_inf->rr.estrR;
            copia.rc.barras = res_inf->rc.barras;
            copia.rc.estrC = res_inf->rc.estrC;
            copia.rc.numCercosTodaSeccion = res_inf->rc.numCercosTodaSeccion;
        }
        if (s_servicios.comprueba_tramo != NULL)
            s_hay_memo = s_servicios.comprueba_tramo(planta_inf, planta_sup, pesimos_inf, pesimos_sup, &copia, res_sup,
                                                     obra, pilar, tramo, esf);
        pires_libera_armado(&copia, obra->datosRes.series_perfiles);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
    for (int i = 0; i < 6; i++) s_memo[i] = esf[i];
}

// ---------------------------------------------------------------- the column table

static void celda(listado_t *l, int32_t justif, uint16_t fila, uint16_t col, uint16_t linea, char *texto)
{
    vlist_celda_texto(l, justif, fila, col, linea, texto);
    cad_libera(texto);
}

// Whether a storey of some column is a steel member.
static BOOL con_pilares_metalicos(const obra_t *obra)
{
    for (uint16_t p = 0; p < obra->numPilares; p++)
        for (uint16_t k = 0; k < obra->pilar[p].numPlantas; k++)
            if (descpiez_tipo(obra->pilar[p].planta[k].pieza) == DESCPIEZ_METALICA) return CIERTO;
    return FALSO;
}

// Whether the combinations of the job carry the global-stability
// amplification of its horizontal hypotheses (the solver gave its results).
static BOOL con_amplificacion_estabilidad(const obra_t *obra)
{
    const estab_global_t *e = obra->datosCalc != NULL ? obra->datosCalc->estab_global : NULL;
    return estab_hay_ampliacion(e) && e->hay_resultados ? CIERTO : FALSO;
}

static void cabecera_pilares(listado_t *l, const obra_t *obra, uint16_t subcapitulo)
{
    vlist_inicia_bloque_filas(l, 10);
    vlist_printf(l, E(1056), (int)s_capitulo, (int)subcapitulo);
    vlist_printf(l, "\n");
    // Text 1036 of this catalog is the job's warning on dropped results,
    // not a line of this legend: it is left out.
    for (uint16_t n : {1017, 1159, 1135}) vlist_printf(l, "%s", E(n));
    vlist_termina_bloque(l);
    // Text 1037 is the span check's slenderness warning: the floor line of the
    // legend has a number of its own.
    for (uint16_t n : {1898, 1133, 1134, 1132, 1129, 1130, 1131, 1438, 1439, 1440, 1441, 1138})
        vlist_printf(l, "%s", E(n));
    // the lines on what the design's own steel check writes in the table
    if (s_servicios.comprueba_perfil == comprueba_perfil_con_disenyo && con_pilares_metalicos(obra)) {
        vlist_printf(l, "%s", E(LSTARM_TEXTO_LEYENDA_ACERO));
        // LRFD 86 and NBR 8800 amplify the sway moments by B2; the forces of
        // a linear calculation hold it only through the global-stability
        // amplification of the horizontal hypotheses
        const int32_t norma = obra->normaAceroLam;
        if ((norma == 2 || norma == 4) && !con_amplificacion_estabilidad(obra))
            vlist_printf(l, "%s", E(LSTARM_TEXTO_SIN_B2));
    }
    vlist_printf(l, "\n");
    vlist_printf(l, "%s", E(1139));
    vlist_printf(l, "        N: %s    Mx,My: %s", conv_texto_unidad(6), conv_texto_unidad(7));
    vlist_printf(l, "\n");
}

static void encabezado_tabla_pilares(listado_t *l)
{
    const uint16_t textos[7] = {1376, 1377, 355, 1378, 1383, 1384, 356};
    for (uint16_t c = 0; c < 7; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 1, c, 0, E(textos[c]));
    const char *hs[3] = {"H", "Hpx", "Hpy"};
    for (uint16_t c = 0; c < 3; c++) vlist_celda_texto(l, VELKLIST_DERECHA, 1, (uint16_t)(7 + c), 0, hs[c]);
    vlist_agrupacion_columnas(l, E(1386), VELKLIST_CENTRO, 0, 10, 12, NULL);
    vlist_agrupacion_columnas(l, E(1387), VELKLIST_CENTRO, 0, 13, 15, NULL);
    const char *ns[3] = {"N", "Mx", "My"};
    for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, VELKLIST_DERECHA, 1, (uint16_t)(10 + c), 0, ns[c % 3]);
}

// The spans of story k of a column, in the column's numbering: its first
// span and count (the first story takes the spans below it too).
static void tramos_de_planta(const pilar_t *pilar, uint16_t k, uint16_t *primero, uint16_t *num)
{
    uint16_t t = 0;
    for (uint16_t i = 0; i < k; i++) t = (uint16_t)(t + pilar->planta[i].tramos.numTramos);
    if (k > 0) t = (uint16_t)(t + pilar->tramos_gpi.numTramos);
    *primero = k == 0 ? 0 : t;
    *num = (uint16_t)(pilar->planta[k].tramos.numTramos + (k == 0 ? pilar->tramos_gpi.numTramos : 0));
}

// The result of span t, NULL for a column not designed (no result of its storey).
static tramo_result_t *resultado_de(const pilar_t *pilar, uint16_t t)
{
    int ip = 0;
    uint16_t tr = 0;
    obtramo_planta_y_tramo(pilar, t, &ip, &tr);
    const result_pilar_t *r = ip < 0 ? pilar->result : pilar->planta[ip].result;
    return r != NULL ? obtramo_resultado(pilar, t) : NULL;
}

// The governing forces of a column's spans, in the order the table lists
// them (floors from the top down, each floor's spans from the top down).
struct esf_tramo_t {
    BOOL hay;
    double esf[6];
    veredicto_acero_t acero;
};

// The column table while it is written.
struct tabla_armados_t {
    listado_t *l;
    uint16_t fila;
    std::vector<std::vector<esf_tramo_t>> esf;   // each column's, until its rows are written
};

// Column p's spans checked, on whichever thread (pilhilos.h).
static void calcula_pilar(obra_t *obra, uint16_t p, FILE *fEsf, FILE *fEnv, void *datos)
{
    std::vector<esf_tramo_t> &v = ((tabla_armados_t *)datos)->esf[p];
    pilar_t *pilar = &obra->pilar[p];
    for (int k = pilar->numPlantas - 1; k >= 0; k--) {
        uint16_t primero, num;
        tramos_de_planta(pilar, (uint16_t)k, &primero, &num);
        for (uint16_t linea = 0; linea < num; linea++) {
            const uint16_t t = (uint16_t)(primero + num - 1 - linea);
            esf_tramo_t e{};
            s_hay_memo = FALSO;
            s_acero = veredicto_acero_t{};
            if (resultado_de(pilar, t) != NULL && fEsf != NULL && fEnv != NULL &&
                obtramo2_procesa_tramo(obra, pilar, t, fEsf, fEnv, lstarm_esfuerzos_tramo) &&
                lstarm_memo_esfuerzos(e.esf))
                e.hay = CIERTO;
            e.acero = s_acero;
            v.push_back(e);
        }
    }
}

// Column p's rows, on the calling thread, its forces computed.
static void escribe_pilar(obra_t *obra, uint16_t p, void *datos)
{
    tabla_armados_t *d = (tabla_armados_t *)datos;
    listado_t *l = d->l;
    uint16_t &fila = d->fila;
    std::vector<esf_tramo_t> esf;
    esf.swap(d->esf[p]);
    size_t visita = 0;
    pilar_t *pilar = &obra->pilar[p];
    ASERTO_TEXTO(pilar != NULL, "(pil) != NULL");
    vlist_linea_horizontal_completa(l, fila);
    for (int k = pilar->numPlantas - 1; k >= 0; k--, fila++) {
        planta_pilar_t *pl = &pilar->planta[k];
        ASERTO_TEXTO(pl->pieza != NULL, "(pil->pieza) != NULL");
        if (k != pilar->numPlantas - 1) vlist_linea_horizontal(l, fila, 1, 16);
        if (k == pilar->numPlantas - 1) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, pilar->ref);
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, pilar->primeraPlanta + k + 1, 0);
        celda(l, VELKLIST_IZQUIERDA, fila, 2, 0, lstarm_texto_seccion(obra, pl));
        char *avisos = s_servicios.texto_avisos_planta != NULL && pl->result != NULL
                           ? s_servicios.texto_avisos_planta(obra, pilar, (uint16_t)k)
                           : NULL;
        uint16_t primero, num;
        tramos_de_planta(pilar, (uint16_t)k, &primero, &num);
        for (uint16_t linea = 0; linea < num; linea++, visita++) {
            const uint16_t t = (uint16_t)(primero + num - 1 - linea);
            tramo_result_t *r = resultado_de(pilar, t);
            double ci = 0, cs = 0;
            obtramo_cotas(obra, pilar, t, NULL, &ci, &cs, NULL);   // the span's levels, as the reinforcement dialog lists them
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 3, linea, "%5.2f/%-5.2f", ci, cs);
            // a steel span's ties cell gives its ratio and governing
            // combination, its remarks why it could not be checked
            const veredicto_acero_t *acero =
                visita < esf.size() && esf[visita].acero.hay && r != NULL && r->tipoPil == DESCPIEZ_METALICA
                    ? &esf[visita].acero
                    : NULL;
            if (r != NULL) {
                celda(l, VELKLIST_IZQUIERDA, fila, 4, linea, lstarm_texto_barras(obra, pl, r));
                if (acero != NULL && acero->error == 0 && !r->insuficiente)
                    celda(l, VELKLIST_DERECHA, fila, 5, linea,
                          cad_formato(E(LSTARM_TEXTO_APROVECHAMIENTO), acero->relacion, (unsigned)acero->combinacion));
                else
                    celda(l, VELKLIST_DERECHA, fila, 5, linea, lstarm_texto_estribos(obra, r));
            }
            const char *error = acero != NULL && acero->error != 0 && dimpilmt_servicios()->texto_error != NULL
                                    ? dimpilmt_servicios()->texto_error(acero->error)
                                    : NULL;
            if (error != NULL)
                vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 6, linea, "%s.", error);
            else
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 6, linea, avisos != NULL ? avisos : " ");
            double Lx, Ly, L;
            obtramo_longitudes_pandeo(obra, pilar, t, &Lx, &Ly, &L);
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 7, linea, L, 2);
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 8, linea, Lx, 2);
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 9, linea, Ly, 2);
            ASERTO(visita < esf.size());
            if (visita < esf.size() && esf[visita].hay) {
                static const unsigned short tipos[6] = {6, 7, 7, 6, 7, 7};
                for (uint16_t i = 0; i < 6; i++) {
                    char n[LSTARM_TAM_NUMERO];
                    lstarm_formato_numero(conv_convierte(1, tipos[i], esf[visita].esf[i]), n);
                    vlist_celda_texto(l, VELKLIST_DERECHA, fila, (uint16_t)(10 + i), linea, n);
                }
            }
        }
        if (avisos != NULL) cad_libera(avisos);
    }
}

void lstarm_armados_pilares(listado_t *l, obra_t *obra, uint16_t subcapitulo)
{
    ASERTO(obra->calculada);
    cabecera_pilares(l, obra, subcapitulo);
    vlist_inicia_tabla(l, 0, 2, 0, 2, 0);
    vlist_linea_horizontal_completa(l, 0);
    for (uint16_t c = 0; c <= 7; c++) vlist_linea_vertical_completa(l, c);
    for (uint16_t c : {10, 13, 16}) vlist_linea_vertical_completa(l, c);
    encabezado_tabla_pilares(l);
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(obra->nombre);
    FILE *fEnv = esfpil_abre_fichero_pesimos(obra->nombre);
    tabla_armados_t d{l, 2, std::vector<std::vector<esf_tramo_t>>(obra->numPilares)};
    // the steel spans' combined forces from the steel tables, filled on
    // first use and freed with the table
    CoefsComb conf = {}, lam = {};
    const BOOL acero = con_pilares_metalicos(obra);
    if (acero) {
        obtramo2_pon_coefs_acero(&conf, &lam);
        s_tabla_conf = &conf;
        s_tabla_lam = &lam;
    }
    // the columns over the cores with the design's own check and warnings
    // only: a check registered from outside may not be safe on several threads
    const lstarm_servicios_t propios = servicios_propios();
    // (the steel member check is the steel subsystem's: on the calling thread)
    const BOOL en_hilos = s_servicios.comprueba_tramo == propios.comprueba_tramo &&
                                  s_servicios.comprueba_perfil == propios.comprueba_perfil && !acero
                              ? CIERTO
                              : FALSO;
    pilhilos_por_pilares(obra, fEsf, fEnv, en_hilos, calcula_pilar, escribe_pilar, &d);
    if (acero) {
        obtramo2_pon_coefs_acero(NULL, NULL);
        s_tabla_conf = s_tabla_lam = NULL;
        for (CoefsComb *c : {&conf, &lam})
            if (c->numero > 0) obcmb_libera_coefs_comb(c);
    }
    vlist_linea_horizontal_completa(l, d.fila);
    vlist_termina_tabla(l);
    if (fEsf != NULL) lc_fclose(fEsf);
    if (fEnv != NULL) lc_fclose(fEnv);
}

// ---------------------------------------------------------------- the shear-wall table

void lstarm_armados_pantallas(listado_t *l, obra_t *obra, uint16_t subcapitulo)
{
    vlist_inicia_bloque_filas(l, 10);
    if (subcapitulo == 2) vlist_printf(l, "\n\n");
    vlist_printf(l, E(1255), (int)s_capitulo, (int)subcapitulo);
    vlist_printf(l, "\n");
    vlist_termina_bloque(l);
    vlist_inicia_tabla(l, 0, 2, 0, 2, 0);
    vlist_linea_horizontal_completa(l, 0);
    for (uint16_t c : {0, 1, 2, 3, 5, 7, 8, 9}) vlist_linea_vertical_completa(l, c);
    for (uint16_t c = 0; c < 3; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 1, c, 0, E((uint16_t)(1725 + c)));
    vlist_agrupacion_columnas(l, E(1723), VELKLIST_CENTRO, 0, 3, 4, NULL);
    vlist_agrupacion_columnas(l, E(1724), VELKLIST_CENTRO, 0, 5, 6, NULL);
    const uint16_t textos[6] = {1728, 1729, 1728, 1729, 1730, 1731};
    for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 1, (uint16_t)(3 + c), 0, E(textos[c]));
    const lstarm_servicios_t &s = s_servicios;
    void *f = s.abre_pantallas != NULL && s.plantas_pantalla != NULL && s.lados_pantalla != NULL && s.lee_lado != NULL
                  ? s.abre_pantallas(obra)
                  : NULL;
    uint16_t fila = 2;
    const uint16_t numUsadas = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    for (uint16_t w = 0; f != NULL && w < numUsadas; w++) {
        const geoUsada_t *geoUsada = &obra->pantallas->geoUsada[w];
        ASERTO(geoUsada->pantUsada.result != NULL);
        vlist_linea_horizontal_completa(l, fila);
        uint16_t primera = 0, num = 0;
        s.plantas_pantalla(obra, w, &primera, &num);
        for (int k = num - 1; k >= 0; k--, fila++) {
            if (k != num - 1) vlist_linea_horizontal(l, fila, 1, 9);
            if (k == num - 1) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, geoUsada->pantUsada.ref);
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, primera + k + 1, 0);
            const uint16_t lados = s.lados_pantalla(f, obra, w, (uint16_t)k);
            for (uint16_t lado = 0; lado < lados; lado++) {
                lstarm_lado_pantalla_t d{};
                if (!s.lee_lado(f, obra, w, (uint16_t)k, lado, &d)) continue;
                vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, lado, "(%5.2lf, %5.2lf) (%5.2lf, %5.2lf)", d.x1, d.y1,
                                   d.x2, d.y2);
                if (d.error != 0) {
                    char *t = s.texto_error_lado != NULL ? s.texto_error_lado(d.error) : NULL;
                    if (t != NULL) celda(l, VELKLIST_CENTRO, fila, 3, lado, t);
                } else {
                    char t[64];
                    lstarm_texto_malla(obra, t, sizeof t, &d.cara1[0], CIERTO);
                    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 3, lado, t);
                    lstarm_texto_malla(obra, t, sizeof t, &d.cara2[0], CIERTO);
                    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 4, lado, t);
                    lstarm_texto_malla(obra, t, sizeof t, &d.cara1[1], FALSO);
                    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 5, lado, t);
                    lstarm_texto_malla(obra, t, sizeof t, &d.cara2[1], FALSO);
                    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 6, lado, t);
                    if (d.numEstribos > 0)
                        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 7, lado, "%d%sc/%dH%dV", d.numEstribos,
                                           nombre_diametro(obra, 1, d.indDiamEstr), (int)std::lround(d.sepHEstr * 100.0),
                                           (int)std::lround(d.sepVEstr * 100.0));
                    char *c = s.texto_combinacion_lado != NULL ? s.texto_combinacion_lado(f, obra, w, (uint16_t)k, lado)
                                                               : NULL;
                    if (c != NULL)
                        celda(l, VELKLIST_DERECHA, fila, 8, lado, c);
                    else
                        vlist_celda_texto(l, VELKLIST_DERECHA, fila, 8, lado, " ");
                }
            }
        }
    }
    vlist_linea_horizontal_completa(l, fila);
    vlist_termina_tabla(l);
    if (f != NULL && s.cierra_pantallas != NULL) s.cierra_pantallas(f);
}
