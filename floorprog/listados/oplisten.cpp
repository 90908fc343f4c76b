// oplisten.cpp - the run of the beam reinforcement listing (oplisten.h).
#define MODULO_FUENTE "oplisten (UNIDIR)"

#include "oplisten.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "aliviga.h"
#include "array.h"
#include "defectos.h"
#include "dlginfo.h"
#include "favl.h"
#include "fdl.h"
#include "ilja.h"
#include "iljr.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "ope.h"
#include "planta.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigfich.h"

BOOL opl_cabecera_grupo(BOOL reducido, struct planta_uni_t *planta)
{
    if (planta == NULL) return FALSO;
    const uint16_t g = (uint16_t)pl_nGrupo_planta(planta);
    char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, g);
    const int16_t plantas = (int16_t)obra_numplantas_grupo(&vdefObra, g);
    const BOOL r = reducido ? ilja_cabecera_grupo_reducido((int16_t)g, nombre != NULL ? nombre : "", plantas)
                            : ilja_cabecera_grupo((int16_t)g, nombre != NULL ? nombre : "", plantas);
    if (nombre != NULL) mem_free(nombre);
    return r;
}

BOOL opl_listado_alineacion(int16_t nPortico, int16_t nG, int32_t posicion_laj, const BOOL o[6], BOOL sin_negrita,
                            BOOL reducido, int16_t nPEnDisco)
{
    if (reducido)
        return iljr_imprime_portico(nPortico, nG, posicion_laj, o[OPL_ARMADO], o[OPL_PUNTOS], o[OPL_CUANTIAS],
                                    o[OPL_MAXIMOS], o[OPL_TRES_PUNTOS], sin_negrita, nPEnDisco);
    return ilja_imprime_portico(nPortico, nG, posicion_laj, o[OPL_ARMADO], o[OPL_PUNTOS], o[OPL_CUANTIAS],
                                o[OPL_MAXIMOS], o[OPL_TRES_PUNTOS], o[OPL_FLECHAS], sin_negrita, nPEnDisco);
}

static BOOL basico(void) { return getenv("SI_BASIC") != NULL ? CIERTO : FALSO; }

// The group's alignments listed; FALSO when a writer stopped.
static BOOL lista_grupo(planta_uni_t *pl, uint16_t g, BOOL reducido)
{
    array_t *alineaciones = pl_alivigas(pl);
    const uint32_t n = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    BOOL sigue = CIERTO;
    for (uint32_t k = 1; k <= n && sigue; k++) {
        const aliviga_t *alvi = (const aliviga_t *)arr_GetPuntero(alineaciones, k - 1);
        if (alvi == NULL || !alvi_tiene_datos(alvi) || alvi_de_zapata_corrida(alvi, pl)) continue;
        sigue = opl_listado_alineacion((int16_t)k, (int16_t)g, alvi_valor_a(alvi), oplisten_opciones(), oplisten_sin_negrita(), reducido,
                                       (int16_t)alvi_numero_portico(alvi));
    }
    return sigue;
}

static void escribe(const uint8_t *grupos, vimpr_salida_t *salida, planta_uni_t *planta, BOOL sin_cim_vacia)
{
    def_marca_cambiado();
    const BOOL reducido = (lst_bits_armado() & 0x40) != 0 ? CIERTO : FALSO;
    const char *obra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    const BOOL abierto = basico() ? favl_abre_fichero(obra) == 1 : vig_abre_fichero_porticos(obra);
    if (!abierto) {
        if (salida != NULL) vimpr_cierra_salida(salida);
        return;
    }
    if (reducido ? ilja_abre_reducido(salida, oplisten_sin_negrita()) : ilja_abre(salida, oplisten_sin_negrita())) {
        uint16_t inicial = 0;
        planta_uni_t *actual = ope_grupo_actual(&inicial);
        if (actual != NULL) ope_graba_planta(actual, CIERTO, CIERTO);
        BOOL sigue = CIERTO;
        for (uint16_t g = 0; g <= vdefObra.numGrupos && sigue; g++) {
            if (grupos == NULL || !grupos[g]) continue;
            planta_uni_t *pl = ope_activa_grupo(g, 1, FALSO);
            if (pl == NULL || pl_nGrupo_planta(pl) != g) break;
            if (g == 0 && sin_cim_vacia && pl_es_planta_vacia(pl)) continue;
            sigue = opl_cabecera_grupo(reducido, pl) && lista_grupo(pl, g, reducido);
        }
        if (actual != NULL) {
            planta_uni_t *vuelta = ope_activa_grupo(inicial, 1, FALSO);
            ASERTO_TEXTO(planta == NULL || vuelta == planta, "planta == plantaActual");
        }
        ilja_cierra();
    } else if (salida != NULL) {
        vimpr_cierra_salida(salida);
    }
    if (basico()) favl_cierra_fichero();
    else vig_cierra_fichero_porticos();
}

void opl_escribe_listado_armado(const uint8_t *grupos, vimpr_salida_t *salida, struct planta_uni_t *planta)
{
    escribe(grupos, salida, planta, FALSO);
}

void opl_lote_armado(BOOL reducido, struct planta_uni_t *planta)
{
    // a job without stored frames has no beam reinforcement to list (and
    // opening its frame file would make an empty one)
    if (!basico() && !vig_hay_porticos_obra(&vdefObra)) {
        di_DlogInfo("La obra no tiene porticos almacenados: no hay armado de vigas que listar");
        return;
    }
    char *ruta = uni_fichero_de_obra(reducido ? ".LJR" : ".LJA");
    if (ruta == NULL) return;
    lst_asigna_lineas_pagina(100);
    lst_asigna_bits_armado((uint8_t)(0x3F | (reducido ? 0x40 : 0)));
    lst_asigna_opc_fuerzas(1, 1, 1);
    lst_asigna_negrita(0);
    oplisten_pon_sin_negrita(CIERTO);
    vimpr_salida_t *salida = opl_abre_salida(CIERTO, ruta);
    cad_libera(ruta);
    if (salida == NULL) return;
    std::vector<uint8_t> grupos((size_t)vdefObra.numGrupos + 1, 1);
    if (!def_grupo_cimentacion()) grupos[0] = 0;
    escribe(grupos.data(), salida, planta, CIERTO);
}
