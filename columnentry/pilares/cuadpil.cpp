// cuadpil.cpp - the compliance check of a column's stored reinforcement
// (see cuadpil.h).
#define MODULO_FUENTE "cuadpil (PILARES)"

#include "cuadpil.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "datmater.h"
#include "descperf.h"
#include "dgedarm.h"
#include "dimenpil.h"
#include "dimpilmt.h"
#include "obcmbtab.h"
#include "linmens.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "piezas.h"
#include "pzmetstr.h"
#include "tablas.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

#define CATALOGO "/usr/VELK/Q8W/ENTPIL2"

// The walkers in obtramo2 take comprueba_registro as a callback that returns nothing, so its
// verdict leaves through this variable. cuadpil_comprueba_tramo sets it to CIERTO before the walk
// and reads it afterwards; the callback asserts that it is still CIERTO on entry.
static BOOL m_cumpleArmado = CIERTO;
static double s_relacion_acero = DBL_MAX;
static BOOL s_edicion = FALSO;

// The stored laps of a record's groups (0 for a group without bars).
static void solapes(const tramo_result_t *r, double *esq, double *x, double *y)
{
    // A group without bars reports 0 whatever its solape field holds, so a leftover value never
    // enters the comparison. A circular record has one ring of bars, which travels in the corner
    // slot with both face laps at 0.
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        *esq = r->rr.esq.numBarras > 0 ? r->rr.esq.solape : 0.0;
        *x = r->rr.caraX.numBarras > 0 ? r->rr.caraX.solape : 0.0;
        *y = r->rr.caraY.numBarras > 0 ? r->rr.caraY.solape : 0.0;
    } else {
        *esq = r->rc.barras.numBarras > 0 ? r->rc.barras.solape : 0.0;
        *x = *y = 0.0;
    }
}

// A steel record checked with its own profile: the floor piece's member
// carrying the record's series profile (an independent member as it is),
// under the span's combined forces, with "use the needed profile" switched
// off meanwhile; the governing ratio goes to the steel ratio.
static BOOL comprueba_metalico(const tramo_result_t *piRes, const planta_pilar_t *pil, const combs_pilar_t *conf,
                               const combs_pilar_t *lam, obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    // Record and piece must both be steel: a steel record on a concrete piece fails here. These
    // early exits leave s_relacion_acero at DBL_MAX.
    if (pil == NULL || descpiez_tipo(pil->pieza) != DESCPIEZ_METALICA || piRes->rm.perfil == NULL) return FALSO;
    if (!dimpilmt_servicios_disponibles()) return FALSO;
    const dimpilmt_servicios_t *sv = dimpilmt_servicios();
    const miembro_metalico_t *m = descpiez_piezamet(pil->pieza);
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    miembro_metalico_t *propio = NULL;
    const descr_perfil_t *perfil = piRes->rm.perfil;
    // For a series profile a separate member is built, so the floor's own piece is not altered;
    // this function owns it and frees it after the check. For other profile kinds propio stays
    // NULL and the piece's member is checked directly.
    if (perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        propio = sv->pieza_con_perfil(m, obra->datosRes.series_perfiles, perfil->indice_perfil);
        if (propio == NULL) return FALSO;
    }
    opcPil_t *opc = obra->datosRes.opcPil;
    const BOOL colocar = opc != NULL ? opc->perfil_necesario_como_calculo : FALSO;
    // The option belongs to the whole job, so it must be put back after the call. Keep any new
    // return out of the stretch between here and the restore.
    if (opc != NULL) opc->perfil_necesario_como_calculo = FALSO;
    double relacion = DBL_MAX;
    const BOOL cumple = dimenpil_comprueba_perfil(propio != NULL ? propio : m, pil, conf, lam, obra, pilar, tramo,
                                                  &relacion, NULL, NULL, NULL, NULL, NULL, NULL);
    if (opc != NULL) opc->perfil_necesario_como_calculo = colocar;
    if (propio != NULL) pzmetstr_libera(propio);
    s_relacion_acero = relacion;
    return cumple;
}

static BOOL lap_cumple(double calculado, double guardado)
{
    // A stored lap under 1e-5 counts as none recorded and passes whatever was computed. Otherwise,
    // with 0.60 stored, a computed 0.55 passes and 0.65 fails.
    return std::fabs(guardado) < 1e-5 || calculado <= guardado;
}

static void comprueba_registro(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                               combs_pilar_t *confPil, combs_pilar_t *, combs_pilar_t *lamPil, combs_pilar_t *, tramo_result_t *piRes,
                               tramo_result_t *, obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    ASERTO_TEXTO(m_cumpleArmado == CIERTO, "m_cumpleArmado == CIERTO");
    // A record already marked insuficiente fails without any calculation, and its ties are not
    // designed again.
    if (piRes->insuficiente) {
        m_cumpleArmado = FALSO;
        return;
    }
    BOOL cumple = FALSO;
    if (piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR || piRes->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        const BOOL rect = piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR;
        // The bars to check are copied by value and handed over apart from the record, which the
        // same call also receives. A circular ring goes in as the corner group, with NULL for both
        // faces.
        const grupo_arm_t esq = rect ? grupo_arm_t{piRes->rr.esq.numBarras, piRes->rr.esq.indDiam}
                                     : grupo_arm_t{piRes->rc.barras.numBarras, piRes->rc.barras.indDiam};
        const grupo_arm_t cx{piRes->rr.caraX.numBarras, piRes->rr.caraX.indDiam};
        const grupo_arm_t cy{piRes->rr.caraY.numBarras, piRes->rr.caraY.indDiam};
        double sEsq, sX, sY;
        // The stored laps must be read before the check, because the check leaves its computed
        // laps in these same fields.
        solapes(piRes, &sEsq, &sX, &sY);
        disp_cercos_t **cercos = rect ? &piRes->rr.disp_cercos : &piRes->rc.disp_cercos;
        grupo_estribos_t *estr = rect ? &piRes->rr.estrR : &piRes->rc.estrC;
        const BYTE todaSeccion = piRes->rc.numCercosTodaSeccion;
        // the stored ties, put aside for the check
        disp_cercos_t *aparte = NULL;
        const grupo_estribos_t estrAparte = *estr;
        // Outside edit mode ownership of the stored hoop layout moves to aparte and the record's
        // pointer is cleared, so the check cannot free or overwrite it. In edit mode the old
        // layout is freed at once, since the check's own layout will replace it.
        if (!s_edicion) {
            aparte = *cercos;
        } else if (*cercos != NULL) {
            tabla_libera_disp_cercos(*cercos);
        }
        *cercos = NULL;
        cumple = dimenpil_comprueba_tramo(pil, sup, trpil, trsup, piRes, obra, pilar, tramo, FALSO, &esq,
                                          rect ? &cx : NULL, rect ? &cy : NULL, NULL);
        if (!s_edicion) {
            // the stored ties back, whatever the answer
            if (*cercos != NULL) tabla_libera_disp_cercos(*cercos);
            *cercos = aparte;
            *estr = estrAparte;
            piRes->rc.numCercosTodaSeccion = todaSeccion;
        }
        if (cumple && !piRes->continua) {
            double cEsq, cX, cY;
            solapes(piRes, &cEsq, &cX, &cY);
            if (rect) {
                if (!lap_cumple(cEsq, sEsq) || !lap_cumple(cX, sX) || !lap_cumple(cY, sY)) cumple = FALSO;
            } else {
                ASERTO_TEXTO(sX == 0. && sY == 0., "solapeX == 0. && solapeY == 0.");
                if (piRes->rc.barras.numBarras > 0 && cEsq > sEsq) cumple = FALSO;
            }
            // With 0.80 stored and 0.62 computed the record complies but now holds 0.62, so 0.80
            // is written back. Groups without bars are left alone.
            if (cumple) {   // the stored laps stay
                if (rect) {
                    if (piRes->rr.esq.numBarras > 0) piRes->rr.esq.solape = sEsq;
                    if (piRes->rr.caraX.numBarras > 0) piRes->rr.caraX.solape = sX;
                    if (piRes->rr.caraY.numBarras > 0) piRes->rr.caraY.solape = sY;
                } else if (piRes->rc.barras.numBarras > 0) {
                    piRes->rc.barras.solape = sEsq;
                }
            }
        }
    } else if (piRes->tipoPil == DESCPIEZ_METALICA) {
        cumple = comprueba_metalico(piRes, pil, confPil, lamPil, obra, pilar, tramo);
    } else {
        ERROR_INTERNO();
    }
    // Slenderness is tested last and can still turn a pass into a failure, for steel as well as
    // concrete. The start has no piece of its own (pil is NULL) and skips it.
    if (cumple && pil != NULL) {
        double Lx, Ly, h;
        dimenpil_geometria_tramo(obra, pilar, tramo, &Lx, &Ly, &h, NULL, NULL);
        if (!dimenpil_esbeltez_pieza(DatMater.normaHorm, pil, Lx, Ly, NULL)) cumple = FALSO;
    }
    // Steel records have no ties to design. For the start the section comes from the piece above,
    // sup, because pil is NULL there.
    if (!cumple && piRes->tipoPil != DESCPIEZ_METALICA && !piRes->insuficiente) {
        if (tramo == OBTRAMO2_ARRANQUE) ASERTO_TEXTO(pil == NULL && sup != NULL, "pil == NULL && sup != NULL");
        else ASERTO_TEXTO(pil != NULL, "pil != NULL");
        const planta_pilar_t *pieza = pil != NULL ? pil : sup;
        if (pieza != NULL) dimenpil_asigna_estribos(piRes, pieza, obra);
    }
    m_cumpleArmado = cumple ? CIERTO : FALSO;
}

BOOL cuadpil_comprueba_tramo(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar, uint16_t tramo, double *valor)
{
    m_cumpleArmado = CIERTO;
    s_relacion_acero = DBL_MAX;
    // The combination tables of a steel span or start, filled on first use
    // and freed with the check.
    CoefsComb horm = {}, conf = {}, lam = {};
    // For the start planta stays 0, so the first floor's piece decides whether the column is
    // treated as steel.
    int planta = 0;
    if (tramo != OBTRAMO2_ARRANQUE) obtramo_planta_y_tramo(pilar, tramo, &planta, NULL);
    const BOOL metalico = pilar->numPlantas > 0 && planta >= 0 && planta < pilar->numPlantas &&
                                  descpiez_tipo(pilar->planta[planta].pieza) == DESCPIEZ_METALICA
                              ? CIERTO
                              : FALSO;
    if (metalico) obtramo2_pon_coefs_acero(&conf, &lam);
    if (tramo != OBTRAMO2_ARRANQUE) {
        // A walk that reports failure counts as not complying; otherwise the initial CIERTO would
        // pass for a result.
        if (!obtramo2_procesa_tramo(obra, pilar, tramo, fEsf, fEnv, comprueba_registro)) m_cumpleArmado = FALSO;
    } else if (metalico) {
        // the stored base plate against the current forces: no plate
        // result means nothing fails
        const dimpilmt_placas_t *pl = dimpilmt_placas();
        if (pilar->result != NULL && pilar->result->res_placa_anclaje != NULL && pl != NULL) {
            // The outcome is read from the plate result afterwards, so the check has to run before
            // hay_error is asked.
            dimenpil_comprueba_placa(obra, pilar, fEsf, &horm, &lam);
            if (pl->hay_error != NULL && pl->hay_error(pilar->result->res_placa_anclaje)) m_cumpleArmado = FALSO;
        }
    } else if (!obtramo2_procesa_arranque(obra, pilar, fEnv, comprueba_registro)) {
        m_cumpleArmado = FALSO;
    }
    if (metalico) {
        // The registered tables are locals of this function, so they are withdrawn before being
        // freed and going out of scope. Tables never filled still have numero 0 and are skipped.
        obtramo2_pon_coefs_acero(NULL, NULL);
        for (CoefsComb *c : {&horm, &conf, &lam})
            if (c->numero > 0) obcmb_libera_coefs_comb(c);
    }
    if (valor != NULL) *valor = s_relacion_acero;
    return m_cumpleArmado;
}

BOOL cuadpil_comprueba_tramo_edicion(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar, uint16_t tramo,
                                     double *valor)
{
    // The flag must be cleared again after the call, or later plain checks would discard the
    // stored ties.
    s_edicion = CIERTO;
    const BOOL r = cuadpil_comprueba_tramo(obra, fEsf, fEnv, pilar, tramo, valor);
    s_edicion = FALSO;
    return r;
}

BOOL cuadpil_comprueba_pilar(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar)
{
    char *guardado = NULL;
    int16_t tinta = 0, fondo = 0;
    // The message line's text and colours are saved here and put back at the end; the saved text
    // is freed by this function.
    lm_GetMensaje(&guardado, &tinta, &fondo);
    lm_ColorTexto(15);
    lm_ColorFondo(1);
    BOOL cumple = CIERTO;
    const uint16_t n = obtramo_num_tramos(pilar);
    const char *formato = msg_texto(CATALOGO, 1583);
    // The loop stops at the first failure. With three spans and the second failing, spans 0 and 1
    // are checked (shown as 1 and 2), while span 2 and the start are neither checked nor changed.
    for (uint16_t t = 0; t < n && cumple; t++) {
        lm_Mensaje(formato != NULL ? formato : "%s %u", pilar->ref != NULL ? pilar->ref : "", (unsigned)(t + 1));
        cumple = cuadpil_comprueba_tramo(obra, fEsf, fEnv, pilar, t, NULL);
    }
    if (cumple) cumple = cuadpil_comprueba_tramo(obra, fEsf, fEnv, pilar, OBTRAMO2_ARRANQUE, NULL);
    lm_MensajeColor(guardado != NULL ? guardado : "", tinta, fondo);
    if (guardado != NULL) cad_libera(guardado);
    return cumple;
}

BOOL cuadpil_pilar_insuficiente(const pilar_t *pilar)
{
    const uint16_t n = obtramo_num_tramos(pilar);
    for (uint16_t t = 0; t < n; t++) {
        const tramo_result_t *r = obtramo_resultado(pilar, t);
        // A span without a record is passed over, so a column with no results at all is not
        // reported as insuficiente.
        if (r != NULL && r->insuficiente) return CIERTO;
    }
    return FALSO;
}

BOOL cuadpil_redimensiona_pilar(obra_t *obra, FILE *fEsf, FILE *fEnv, pilar_t *pilar)
{
    const char *formato = msg_texto(CATALOGO, 1698);
    lm_Mensaje(formato != NULL ? formato : "%s", pilar->ref != NULL ? pilar->ref : "");
    // The results must exist, with room for the column's spans, before they are initialised and
    // the design fills them.
    if (pilar->result == NULL) pilar->result = pires_crea(pilar->tramos_gpi.numTramos);
    dgedarm_inicia_resultados_pilar(obra, pilar);
    opcPil_t *opc = obra->datosRes.opcPil;
    const BOOL colocar = opc != NULL ? opc->perfil_necesario_como_calculo : FALSO;
    if (opc != NULL) opc->perfil_necesario_como_calculo = FALSO;
    // The design takes fEnv before fEsf, the reverse of this function's own order. Both are FILE
    // pointers, so the compiler would not notice a swap.
    dimenpil_dimensiona_pilar(obra, pilar, fEnv, fEsf, NULL);
    if (opc != NULL) opc->perfil_necesario_como_calculo = colocar;
    return cuadpil_pilar_insuficiente(pilar) ? FALSO : CIERTO;
}
