// opmodarm.cpp - the modify-bar option of the frame editor (opmodarm.h).
#include "opmodarm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "barra.h"
#include "control.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "itmpant.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_restri.h"
#include "portico.h"
#include "rcplinea.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigdatos.h"
#include "vigopc.h"
#include "vigserie.h"

#define MODULO_FUENTE "opmodarm (PORTICO)"

#define TXT_PROMPT 49
#define TXT_NUM_BARRAS 125
#define TXT_DIAMETRO_NO 126
#define TXT_MAS_LARGA 127
#define TXT_PAR 128

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

static int32_t cm(double m) { return (int32_t)std::lround(m * 100); }

/* ---------------------------------------------------------------- validation */

BOOL opmoda_ValidaRango(const char *t, const rango_valido *r)
{
    ASERTO(t != NULL && r != NULL);
    int n = 0;
    if (t == NULL || r == NULL || sscanf(t, "%d", &n) != 1) return FALSO;
    if (r->permite_cero && n == 0) return CIERTO;
    return ctl_CompruebaValor(r->val_min, r->val_max, r->val_min, r->val_max, n, 0, 0, NULL, "cm") == 1;
}

BOOL opmoda_ValidaNumBarras(const char *t, double minimo, BOOL par)
{
    int n = 0;
    if (t == NULL || sscanf(t, "%d", &n) != 1) return FALSO;
    if (ctl_CompruebaValor(minimo, OPMODA_MAX_BARRAS, minimo, OPMODA_MAX_BARRAS, n, 0, 0, texto(TXT_NUM_BARRAS),
                           "") != 1)
        return FALSO;
    if (par && n % 2 != 0) {
        di_DlogError("%s", 0, texto(TXT_PAR));
        return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- ranges */

int32_t opmoda_CrecimientoDisponible(int32_t L, int32_t M) { return std::max(0, M - L); }

void opmoda_RangoLongitud(int32_t s, int32_t L, int32_t M, BOOL larga, BOOL grampo, int32_t crec_izq,
                          int32_t crec_der, int32_t ancl_min, int32_t long_min, rango_valido *r)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    *r = {};
    r->val_min = larga ? long_min : ancl_min;
    r->permite_cero = !larga && !grampo;
    // A bar longer than the largest length may still be shortened.
    const int32_t maximo = grampo ? (M - L + 2 * s) / 2 : M - L + s;
    r->val_max = std::max(s, maximo);
    if (larga) r->val_max = std::max((double)s, std::min(r->val_max, (double)s + crec_izq + crec_der));
    if (r->val_min > s) r->val_min = s;
}

void opmoda_RangoCotaBarra(double v, double i, double r, BOOL en_primero, rango_valido *rango)
{
    ASERTO_PUNTERO(rango);
    if (rango == NULL) return;
    *rango = {};
    rango->permite_cero = FALSO;   // 0 only when inside the range
    rango->val_min = en_primero ? v - r : v - i;
    rango->val_max = en_primero ? v + i : v + r;
}

/* ---------------------------------------------------------------- common ending */

static struct portico *portico_de(const opmoda_datos_t *o)
{
    if (o->dlgp != NULL && o->dlgp->vig_port != NULL) return o->dlgp->vig_port;
    const despiece_t *d = o->barra != NULL ? o->barra->despiece : NULL;
    const armado_portico_t *a = d != NULL ? desp_GetArmado(d) : NULL;
    return a != NULL ? arm_GetPortico(a) : NULL;
}

static vplan_salida_t *salida_de(const opmoda_datos_t *o)
{
    qitem z = o->dialogo != NULL ? dlg_GetItem(o->dialogo, DLGP_ZONA) : NULL;
    datosUserItem_t *u = z != NULL ? itm_Datos(z) : NULL;
    return u != NULL ? u->salida : NULL;
}

static void suelta(opmoda_datos_t *o)
{
    o->armado = NULL;
    o->despiece = NULL;
    o->barra = NULL;
    o->campo = opmoda_NINGUNO;
}

// The schedule and the reinforcement object again, the drawing redrawn, the
// frame marked, the capture dropped.
static void completa(opmoda_datos_t *o)
{
    despiece_t *d = o->barra != NULL ? o->barra->despiece : NULL;
    if (d != NULL) {
        desp_Coloca(d);
        armado_portico_t *a = desp_GetArmado(d);
        if (a != NULL) arm_Coloca(a);
    }
    const dlgp_alzado_t *alz = dlgp_alzado();
    if (alz != NULL && alz->recoloca != NULL && o->portico != NULL) alz->recoloca(o->portico);
    dlgp_repinta(o->dialogo);
    if (o->dlgp != NULL) {
        dlgp_marca_guardar(o->dialogo, o->dlgp);
        dlgp_marca_calcular(o->dialogo, o->dlgp);
    }
    suelta(o);
}

static BOOL hay_barra(const opmoda_datos_t *o)
{
    ASERTO(o != NULL && o->barra != NULL && ba_GetBarraPort(o->barra) != NULL);
    return o != NULL && o->barra != NULL && ba_GetBarraPort(o->barra) != NULL;
}

/* ---------------------------------------------------------------- the edits */

BOOL opmoda_ModificaNumBarras(opmoda_datos_t *o, const char *t)
{
    if (!hay_barra(o)) return FALSO;
    struct barra *b = ba_GetBarraPort(o->barra);
    const struct portico *p = portico_de(o);
    BOOL par = FALSO;
    const uint16_t minimo =
        rst_NumeroMinimo(p, b->barra.numPuntos > 0 ? b->barra.punto[0].viga : -1, b->tipo, b->tipo_extendido, &par);
    if (!opmoda_ValidaNumBarras(t, minimo, par)) return FALSO;
    int n = 0;
    sscanf(t, "%d", &n);
    if (n == b->numBarrasIguales) return FALSO;   // the present count: the bar stays captured
    int32_t sep = 0;
    if (b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO) {
        if (b->numBarrasIguales < 2) {
            // one clip: the least spacing of its copies, a diameter and the clear spacing
            const struct opciones *oc = o->dlgp != NULL ? o->dlgp->opc_calc : NULL;
            sep = (int32_t)std::ceil(((oc != NULL ? oc->sepVerMin : 0) + vig_diametro_barra(b)) * 100 - 1e-9);
        } else
            sep = cm(vig_separacion_grampos(b));
    }
    vplan_salida_t *s = salida_de(o);
    ba_CambiaNumBarras(o->barra, (uint16_t)n, sep, s != NULL, s);
    if (b->numBarrasIguales != n) return FALSO;
    completa(o);
    return CIERTO;
}

BOOL opmoda_ModificaDiametro(opmoda_datos_t *o, uint16_t ind)
{
    if (!hay_barra(o)) return FALSO;
    struct barra *b = ba_GetBarraPort(o->barra);
    const struct portico *p = portico_de(o);
    const struct opciones *oc = o->dlgp != NULL ? o->dlgp->opc_calc : NULL;
    const BOOL cim = p != NULL && p->esCimentacion;
    char **nombres = NULL;
    const struct obra_t *obra = o->dlgp != NULL ? o->dlgp->obra : o->barra->obra;
    const uint16_t n = vig_diametros_tipo_barra(obra, b->indSerieVigas, cim, b->barra.indAcero, b->tipo, &nombres);
    vig_libera_nombres_diametros(nombres, n);
    ASERTO(b->barra.indDiam < n && ind < n);
    if (ind >= n || ind == b->barra.indDiam) return FALSO;
    if (!opmoda_CambiaDiametroBarra(o->barra, ind, oc, cim, salida_de(o), NULL)) {
        suelta(o);
        return FALSO;
    }
    completa(o);
    return CIERTO;
}

BOOL opmoda_CambiaDiametroBarra(struct barra_dib_t *ba, uint16_t ind, const struct opciones *oc, BOOL cim,
                                vplan_salida_t *salida, BOOL *recolocar)
{
    struct barra *b = ba_GetBarraPort(ba);
    double largo = 0, po = 0, pe = 0;
    vig_longitudes_barra(b, &largo, &po, &pe);
    const int32_t pata_o = cm(po), pata_e = cm(pe), total = ba_GetLongitudCm(ba);
    int32_t crece_o = 0, crece_e = 0;
    if (ind > b->barra.indDiam) {
        uint8_t ancl = 0, long_min = 0;
        vig_anclaje_minimo(b->tipo, b->barra.indAcero, ind, oc != NULL ? oc->indHormigon : 0,
                           oc != NULL ? oc->indHormigon_cim : 0, oc != NULL && oc->acciones_dinamicas, cim, &ancl,
                           &long_min);
        if (pata_o > 0 && pata_o < ancl) crece_o = ancl - pata_o;
        if (pata_e > 0 && pata_e < ancl) crece_e = ancl - pata_e;
        const int32_t maximo = oc != NULL ? cm(oc->LongMaxBarras) : INT32_MAX;
        if (maximo < total + crece_o + crece_e) {
            di_DlogError(texto(TXT_DIAMETRO_NO), 0, texto(TXT_MAS_LARGA));
            return FALSO;
        }
    }
    const BOOL todo = ba_CambiaDiametro(ba, ind, salida != NULL && (recolocar == NULL || !*recolocar), salida);
    if (recolocar != NULL) *recolocar = *recolocar || todo || crece_o > 0 || crece_e > 0;
    if (crece_o > 0) ba_CambiaPata(ba, CIERTO, pata_o + crece_o);
    if (crece_e > 0) ba_CambiaPata(ba, FALSO, pata_e + crece_e);
    return CIERTO;
}

BOOL opmoda_ModificaSeparacion(opmoda_datos_t *o, int32_t sep_cm)
{
    if (!hay_barra(o)) return FALSO;
    struct barra *b = ba_GetBarraPort(o->barra);
    ASERTO(sep_cm > 0 && b->numBarrasIguales > 1);
    if (sep_cm <= 0 || b->numBarrasIguales < 2) return FALSO;
    const double antes = vig_separacion_grampos(b);
    vplan_salida_t *s = salida_de(o);
    ba_CambiaSeparacionGrampo(o->barra, sep_cm, s != NULL, s);
    if (cm(antes) == sep_cm) return FALSO;
    completa(o);
    return CIERTO;
}

/* ---------------------------------------------------------------- the receiver */

static opmoda_datos_t *datos_de(void *datos)
{
    dgen_t *g = (dgen_t *)datos;
    return g != NULL ? (opmoda_datos_t *)dgen_datos(g, TIPO_OPMODA) : NULL;
}

static void principio(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o == NULL) return;
    o->dlgp = dlgp_de_dialogo(o->dialogo);
    o->portico = o->dlgp != NULL ? dlgp_portico(o->dlgp) : NULL;
    suelta(o);
    o->ind_cota = -1;
    dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
}

static int16_t finalizar(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o == NULL) return 1;
    o->portico = NULL;
    suelta(o);
    o->ind_cota = -1;
    dlgp_mensaje_defecto(o->dialogo);
    return 1;
}

// Without a captured field a click edits nothing.
static int16_t primer_punto(rcpOpc *, vplan_salida_t *, void *, void *datos, const punto_t *)
{
    opmoda_datos_t *o = datos_de(datos);
    ASERTO(o == NULL || (o->campo >= opmoda_NINGUNO && o->campo <= opmoda_ESTIRAR_EXT));
    return 0;
}

static int16_t cancela(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o != NULL) suelta(o);
    return 0;   // the option stays on
}

static int16_t cancela_punto(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o != NULL) {
        suelta(o);
        dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
    }
    return 1;
}

static void libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    opmoda_datos_t *o = datos_de(g);
    if (o != NULL) mem_free(o);
    dgen_libera(&g);
    *datos = NULL;
}

rcpOpc *opmoda_Crear(int16_t identificador, qdlog dialogo)
{
    opmoda_datos_t *o = (opmoda_datos_t *)mem_calloc(1, sizeof *o);
    o->ind_cota = -1;
    o->dialogo = dialogo;
    return rcplinea_Crear(identificador, dgen_crea(o, TIPO_OPMODA), principio, finalizar, NULL, primer_punto, NULL,
                          NULL, NULL, cancela, cancela_punto, libera);
}
