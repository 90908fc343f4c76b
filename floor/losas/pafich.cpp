// pafich.cpp - the per-kind data of a slab panel in the floor-group file.
//
// Departures from the plain reading of the panel's stored form, one line each:
//   - a panel written before its per-kind record was made asserted; it is
//     given its default record first (as the two-way writers always did).
//   - a hollow-core block that fails its own checks made no difference to
//     the floor reader; here it answers FALSO and the reader refuses the
//     file.
#define MODULO_FUENTE "pafich (LOSAS)"

#include "pafich.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "alvplapa.h"
#include "bidir.h"
#include "caseton.h"
#include "mominpa.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- new records */

void pa_crea_datos_unidir(panyo_t *pa)
{
    ASERTO(pa_unidir(pa) && pa->datos_tipo_panyo == NULL);
    if (!pa_unidir(pa) || pa->datos_tipo_panyo != NULL) return;
    momentos_minimos_t *m = (momentos_minimos_t *)mem_calloc(1, sizeof(momentos_minimos_t));
    mominpa_inicializa(m);
    m->comprobacion = MMIN_COMPROBAR_CON_OBRA;
    pa->datos_tipo_panyo = m;
}

void pa_crea_datos_tipo(panyo_t *pa)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || pa->datos_tipo_panyo != NULL) return;
    switch (pa->tipo_panyo) {
    case PANYO_HUECO: break;
    case PANYO_UNIDIR: pa_crea_datos_unidir(pa); break;
    case PANYO_ALVEOPLACA: pa->datos_tipo_panyo = alvplapa_crea(NULL, NULL, 0); break;
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION:
    case PANYO_RETICULAR:
    case PANYO_ABACO: pa->datos_tipo_panyo = pa_crea_arm_base(); break;
    default: ERROR_INTERNO(); break;
    }
}

/* ---------------------------------------------------------------- the block */

BOOL pa_asigna_datos_tipo(panyo_t *pa, FILE *fichero, BOOL grabar, int16_t formato)
{
    ASERTO_TEXTO(formato >= 71, "formato_planta >= 71");
    ASERTO_PUNTERO(pa);
    ASERTO_PUNTERO(fichero);
    if (pa == NULL || fichero == NULL) return FALSO;
    pa_crea_datos_tipo(pa);   // a panel written before it had its data writes the defaults
    switch (pa->tipo_panyo) {
    case PANYO_HUECO:
        ASERTO_TEXTO(pa->datos_tipo_panyo == NULL, "pa->datos_tipo_panyo == NULL");
        return CIERTO;
    case PANYO_UNIDIR: {
        if (formato <= 71) return CIERTO;
        uint16_t version = PA_VERSION_DATOS_UNIDIR;
        bin_ushort(&version, fichero, grabar);
        if (!grabar && version > PA_VERSION_DATOS_UNIDIR)
            aviso_interno_y_salir(4, "#1669#", FALSO, (int)version, PA_VERSION_DATOS_UNIDIR);
        momentos_minimos_t *m = (momentos_minimos_t *)pa->datos_tipo_panyo;
        ASERTO_PUNTERO(m);
        if (m == NULL) return FALSO;
        mominpa_serializa(m, fichero, grabar, CIERTO);
        return CIERTO;
    }
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION: pabi_lee_graba_losa(pa, fichero, grabar); return CIERTO;
    case PANYO_RETICULAR: pabi_lee_graba_reticular(pa, fichero, grabar); return CIERTO;
    case PANYO_ABACO: pabi_lee_graba_abaco(pa, fichero, grabar); return CIERTO;
    case PANYO_ALVEOPLACA:
        return alvplapa_binario((alv_panyo_t *)pa->datos_tipo_panyo, fichero, grabar);
    default: ERROR_INTERNO(); return FALSO;
    }
}

BOOL pa_lee_datos_tipo(panyo_t *pa, FILE *fichero, int16_t F, int pl2N, int pl2P)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return FALSO;
    if (pa->tipo_panyo == PANYO_ALVEOPLACA) ASERTO_TEXTO(F >= 66, "formFich >= 66");
    pa_crea_datos_tipo(pa);
    BOOL bien = CIERTO;
    if (F > 70) bien = pa_asigna_datos_tipo(pa, fichero, FALSO, F);
    else if (pa->tipo_panyo == PANYO_ALVEOPLACA)
        bien = alvplapa_binario((alv_panyo_t *)pa->datos_tipo_panyo, fichero, FALSO);
    else if (pa_bidireccional(pa))
        loarbas_convierte_portadores(pa);   // the base reinforcement from its old carrier joists
    if (F < 72 && pa->tipo_panyo == PANYO_UNIDIR) {
        momentos_minimos_t *m = (momentos_minimos_t *)pa->datos_tipo_panyo;
        ASERTO_TEXTO(m->comprobacion == MMIN_COMPROBAR_CON_OBRA,
                     "unidir_pa->momentos_minimos.comprobacion == MMIN_COMPROBAR_CON_OBRA");
        ASERTO_TEXTO(m->tramos_mom_min == NULL, "unidir_pa->momentos_minimos.tramos_mom_min == NULL");
        ASERTO_TEXTO(pl2N >= 0 && pl2P >= 0, "pl2N >= 0 && pl2P >= 0");
        if (m->tramos_mom_min == NULL)
            mominpa_de_valores(m, (uint16_t)(pl2N > 0 ? pl2N : 0), (uint16_t)(pl2P > 0 ? pl2P : 0));
    }
    return bien;
}

void pa_graba_datos_tipo(panyo_t *pa, FILE *fichero, int16_t F)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL) return;
    if (F >= 71) pa_asigna_datos_tipo(pa, fichero, CIERTO, F);
    else if (pa->tipo_panyo == PANYO_ALVEOPLACA && pa->datos_tipo_panyo != NULL)
        alvplapa_binario((alv_panyo_t *)pa->datos_tipo_panyo, fichero, CIERTO);
}

// The inverse of mominpa_de_valores, as far as two bytes go: the job's
// settings 0, 0; no check 100, 100; given values the interior top divisor
// and the isolated span's bottom divisor.
void pa_bytes_momentos_minimos(const panyo_t *pa, int8_t *pl2N, int8_t *pl2P)
{
    *pl2N = *pl2P = 0;
    if (pa == NULL || pa->tipo_panyo != PANYO_UNIDIR || pa->datos_tipo_panyo == NULL) return;
    const momentos_minimos_t *m = (const momentos_minimos_t *)pa->datos_tipo_panyo;
    if (m->comprobacion == MMIN_NO_HACER_COMPROBACION) *pl2N = *pl2P = 100;
    else if (m->comprobacion == MMIN_COMPROBAR_CON_VALORES && m->tramos_mom_min != NULL) {
        const uint16_t n = m->tramos_mom_min[2].neg_extremo, p = m->tramos_mom_min[0].positivo;
        *pl2N = (int8_t)(n < 99 ? n : 99);
        *pl2P = (int8_t)(p < 127 ? p : 127);
    }
}


/* ---------------------------------------------------------------- the check once a floor is read */

#define TOL_CASETON 0.00005   // m: a waffle's stored grid against its dome's

static void anyade_una_vez(panyo_t *pa, lista_t *l)
{
    if (l_buscar(l_condicion_igual, pa, l) == NULL) l_insertar_cola(pa, l);
}

// A waffle panel takes its grid, ribs, depth, dome code and topping from its
// dome type as it is now: the dome file may have changed since the floor
// was saved.  A changed grid, rib or code rebuilds the waffle and the drop
// panels on its edges; a changed depth only marks the floor, except outside
// the floor entry, where the first one rebuilds its panel.
void pa_comprueba_lectura(panyo_t *pa, planta_uni_t *pl, lista_t *rehacer)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || !pa_reticular(pa) || pa->nombre_forjado[0] == '\0') return;
    static int s_avisar = -1;   // CAMB_CASET, looked up once
    if (s_avisar < 0) s_avisar = getenv("CAMB_CASET") != NULL ? 1 : 0;
    caseton_t *cas = cas_lee_fichero(pa->nombre_forjado, NULL, FALSO);
    const int piezas = cas_num_piezas(cas);
    ASERTO_TEXTO(piezas >= 0 && piezas <= UCHAR_MAX, "piezas <= UCHAR_MAX");
    const uint8_t codigo = (uint8_t)(piezas < 0 ? 0 : piezas > UCHAR_MAX ? UCHAR_MAX : piezas);
    BOOL cambios = FALSO, malla = FALSO;
    for (int d = 0; d < 2; d++) {
        const char dir = d == 0 ? 'x' : 'y';
        if (fabs(pa->reticula[d] / 1000.0 - cas_entreeje(dir, cas)) > TOL_CASETON ||
            fabs(pa->nervios[d] / 1000.0 - cas_ancho_nervio(dir, cas)) > TOL_CASETON)
            malla = CIERTO;
    }
    if (malla || pa->mins[2] != codigo) {
        cambios = CIERTO;
        if (rehacer != NULL) {
            anyade_una_vez(pa, rehacer);
            lista_t *abacos = paretis_abacos_contiguos(pa, NULL);
            for (nodo_lista_t *n = l_primero(abacos); n != NULL; n = l_siguiente(n, abacos))
                anyade_una_vez((panyo_t *)l_dato(n), rehacer);
            if (abacos != NULL) l_destruir(abacos);
        }
    }
    if (fabs(pa->alto / 100.0 - cas_canto(cas)) > TOL_CASETON) {
        cambios = CIERTO;
        if (progEje != PUNIDIR && rehacer != NULL && l_longitud(rehacer) == 0) l_insertar_cola(pa, rehacer);
    }
    if (cambios) {
        if (pl != NULL) pl_asigna_hayCambios(pl, 1);
        if (s_avisar) aviso_interno("CAMBIOS EN struct caseton_t *: %s\n", FALSO, pa->nombre_forjado);
    }
    pa->alto = (uint16_t)lround(cas_canto(cas) * 100);
    for (int d = 0; d < 2; d++) {
        const char dir = d == 0 ? 'x' : 'y';
        pa->reticula[d] = (uint16_t)lround(cas_entreeje(dir, cas) * 1000);
        pa->nervios[d] = (uint16_t)lround(cas_ancho_nervio(dir, cas) * 1000);
    }
    pa->mins[2] = codigo;
    pa->capaComp = (uint8_t)lround(cas_capa_compresion(cas) * 100);
    cas_libera(cas);
}
