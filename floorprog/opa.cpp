// opa.cpp - the job options menu row (opa.h).
#define MODULO_FUENTE "opa (UNIDIR)"

#include "opa.h"

#include "cuanmin.h"
#include "dgflecha.h"
#include "dgmomin.h"
#include "dlginfo.h"
#include "dopj.h"
#include "entestad.h"
#include "obra.h"
#include "obramsg.h"
#include "opccalc.h"
#include "opcflo.h"
#include "opclosas.h"
#include "opcpanyo.h"
#include "opv.h"
#include "velkmsg.h"
#include "vdefobra.h"
#include "textuni.h"
#include "veassert.h"

static opa_caja_t s_caja = NULL;

void opa_pon_caja(opa_caja_t caja) { s_caja = caja; }

int16_t opa_grupos(const obra_t *obra, const char *textos[OPA_NUM_GRUPOS])
{
    static const char *const s_textos[OPA_NUM_GRUPOS] = {"#364#", "#365#", "#1739#", "#366#", "#1738#",
                                                         "#367#", "#368#", "#369#",  "#370#", "#371#",
                                                         "#372#", "#375#", "#376#",  "#377#", "#378#"};
    const int16_t n = obra != NULL && obra->normaHorm == 5 ? OPA_NUM_GRUPOS : OPA_NUM_GRUPOS - 1;
    for (int16_t i = 0; i < n; i++) textos[i] = s_textos[i];
    return n;
}

// The defaults take the part of the job's options that group g edits.
static void toma_de_la_obra(int16_t g, opcPanyos_t *def, const opcPanyos_t *opc)
{
    switch (g) {
    case 1:
        for (int i = 0; i < 5; i++)
            def->cuantias_minimas_negativos_forjado[i] = opc->cuantias_minimas_negativos_forjado[i];
        break;
    case 2:
        def->cuantias_minimas_negativos_forjado_alveoplacas = opc->cuantias_minimas_negativos_forjado_alveoplacas;
        break;
    case 3:
    case 4:
        opcpanyo_copia_forjados_usuales(&def->coefs_armados_en_forjados_usuales[g - 3],
                                        &opc->coefs_armados_en_forjados_usuales[g - 3]);
        break;
    default:   // the minimum moments were copied on acceptance
        break;
    }
}

// The dialog of a slab-panel group on the job's options, compared with the
// defaults of the job's concrete code; *cambiado when they differ.
static void dialogo_panyos(int16_t g, opcPanyos_t *opc, opcPanyos_t *def, planta_uni_t *planta, int16_t *cambiado)
{
    switch (g) {
    case 1:
        cuanmin_dialogo(opc->cuantias_minimas_negativos_forjado, def->cuantias_minimas_negativos_forjado, cambiado);
        break;
    case 2:
        cuanmin_dialogo_alveoplaca(&opc->cuantias_minimas_negativos_forjado_alveoplacas,
                                   &def->cuantias_minimas_negativos_forjado_alveoplacas, cambiado);
        break;
    case 3:
    case 4:
        forusual_dialogo(&opc->coefs_armados_en_forjados_usuales[g - 3], &def->coefs_armados_en_forjados_usuales[g - 3],
                         cambiado, g == 3 ? CIERTO : FALSO);
        break;
    case 6: {
        BOOL unidir, alveo;
        dgmomin_clases_en_planta(planta, &unidir, &alveo);
        momentos_minimos_t *m = &opc->momentos_minimos_obra;
        if (dgmomin_dialogo(NULL, m, CIERTO, unidir, alveo, NULL, planta) == 1 &&
            !mominpa_iguales(m, &def->momentos_minimos_obra)) {
            mominpa_libera(&def->momentos_minimos_obra);
            mominpa_copia(&def->momentos_minimos_obra, m);
            *cambiado = 1;
        }
        break;
    }
    default:
        ASERTO(FALSO);
        break;
    }
}

static BOOL es_de_panyos(int16_t g) { return (g >= 1 && g <= 4) || g == 6; }

// The groups that edit the job's beam options: the two redistribution
// values, the reinforcement of beams, the torsion coefficients and the
// torsion factor.
static BOOL es_de_vigas(int16_t g) { return g == 5 || g == 7 || g == 11 || g == 12; }

// The dialog of a beam-options group on the job's options and the copy of
// its code's defaults; *cambiado when a value stored differs from them.
static void dialogo_vigas(int16_t g, obra_t *obra, opcVigas_t *def, BOOL *cambiado)
{
    opcVigas_t *opc = obra->datosRes.opcVigas;
    switch (g) {
    case 5: opa_dialogo_longitudes_vigas(opc, def, cambiado); break;
    case 7: dopj_opciones_armado(opc, def, cambiado, obra); break;
    case 11: dopj_coeficientes_torsion(opc, def, cambiado, obra); break;
    case 12: dopj_armado_torsion(opc, def, cambiado); break;
    default: ASERTO(FALSO); break;
    }
}

void opa_abre_grupo(int16_t g, obra_t *obra, planta_uni_t *planta)
{
    ASERTO(g >= 0 && g < OPA_NUM_GRUPOS);
    if (g == 0) {
        opv_parametros_variables();
        return;
    }
    if (g == OPA_GRUPO_OPCIONES_LOSAS && obra != NULL && obra->datosRes.opcVigas != NULL) {
        // the job's slab options against the installed ones of its code
        const int norma = obra->normaHorm;
        opcVigas_t *def = opccalc_lee_opcvigas(norma, NULL);
        if (def == NULL) return;
        if (opclosas_opciones_losas(obra, def) && di_DlogSiNo("%s", msg_texto(OBRAMSG_BASE, OPA_PREGUNTA_DEFECTO)) == 1)
            opccalc_graba_opcvigas(norma, def);
        opccalc_libera_opcvigas(def);
        return;
    }
    switch (g) {   // the program's default parameters and the deflection coefficients
    case 8: dopj_dialogo_ucort(); return;
    case 9: dopj_dialogo_armpiel(obra); return;
    case 10: dopj_seleccion_estribos(); return;
    case 13: dgflecha_dialogo(); return;
    default: break;
    }
    if (es_de_vigas(g)) {
        ASERTO_PUNTERO(obra != NULL ? obra->datosRes.opcVigas : NULL);
        if (obra == NULL || obra->datosRes.opcVigas == NULL) return;
        const int norma = obra->normaHorm;
        opcVigas_t *def = opccalc_lee_opcvigas(norma, NULL);
        if (def == NULL) return;
        BOOL cambiado = FALSO;
        dialogo_vigas(g, obra, def, &cambiado);
        if (cambiado && di_DlogSiNo("%s", msg_texto(OBRAMSG_BASE, OPA_PREGUNTA_DEFECTO)) == 1)
            opccalc_graba_opcvigas(norma, def);
        opccalc_libera_opcvigas(def);
        return;
    }
    ASERTO(es_de_panyos(g));
    if (!es_de_panyos(g)) return;
    opcPanyos_t *opc = obra != NULL ? obra->datosRes.opcPanyos : NULL;
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return;
    const int norma = obra->normaHorm;
    opcPanyos_t *def = opcpanyo_lee(norma);
    if (def == NULL) return;
    int16_t cambiado = 0;
    dialogo_panyos(g, opc, def, planta, &cambiado);
    if (cambiado && di_DlogSiNo("%s", msg_texto(OBRAMSG_BASE, OPA_PREGUNTA_DEFECTO)) == 1) {
        toma_de_la_obra(g, def, opc);
        opcpanyo_graba(norma, def);
    }
    opcpanyo_libera(def);
}

int opa_opciones(char, int opcion, planta_uni_t *pl)
{
    if (opcion == -1) return -1;
    do {
        const char *textos[OPA_NUM_GRUPOS];
        const int16_t n = opa_grupos(&vdefObra, textos);
        const char *t = tu_num_textos() > 363 ? tu_texto(363) : NULL;
        const int16_t r = s_caja != NULL ? s_caja(t, n, textos) : di_DlogOpciones(t, n, textos);
        if (r <= 0 || r > n) break;
        opa_abre_grupo((int16_t)(r - 1), &vdefObra, pl);
    } while (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO);
    return -1;
}

int opa_op_opciones(char tecla, int opcion, void *planta) { return opa_opciones(tecla, opcion, (planta_uni_t *)planta); }
