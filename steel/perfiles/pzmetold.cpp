// pzmetold.cpp - the pair of profile type and member type of an old
// section code of the old profile tables.
#define MODULO_FUENTE "pzmetold (PIEZAMET)"

#include "pzmetold.h"

#include "defperf.h"
#include "veassert.h"

BOOL pzmetold_tipos_de_tipo_antiguo(int32_t codigo_antiguo, BOOL con_presillas, BOOL con_separacion,
                                    BOOL con_platabanda, uint16_t *tipo_perfil, uint16_t *tipo_pieza)
{
    // member type by the batten plates: with them, else without
    auto por_presillas = [&](uint16_t con, uint16_t sin) { return con_presillas ? con : sin; };
    uint16_t perfil = 0, pieza = PIEZAMET_SIMPLE;
    switch (codigo_antiguo) {
    case 0: perfil = DEFPERF_TUBO_CIRCULAR_ARMADO; break;
    case 1: perfil = DEFPERF_DOBLETE_LAMINADA; break;
    case 2:
    case 6:
        perfil = DEFPERF_ANGULAR_LAMINADO;
        pieza = PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA;
        break;
    case 3:
    case 39:
        perfil = DEFPERF_CANAL_LAMINADA;
        if (con_platabanda) {
            ASERTO(con_presillas == FALSO && con_separacion == CIERTO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA;
        } else if (con_presillas) {
            ASERTO(con_separacion == CIERTO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS;
        } else {
            pieza = con_separacion ? PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA : PIEZAMET_DOBLE_EN_CAJON_SOLDADO;
        }
        break;
    case 4:
    case 40:
        perfil = DEFPERF_CANAL_LAMINADA;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA);
        break;
    case 5: perfil = DEFPERF_CANAL_LAMINADA; break;
    case 7: perfil = DEFPERF_CAJON_ARMADO; break;
    case 8: perfil = DEFPERF_ANGULAR_LAMINADO; break;
    case 9: perfil = DEFPERF_TE_LAMINADA; break;
    case 10: perfil = DEFPERF_TUBO_CIRCULAR_CONFORMADO; break;
    case 11: perfil = DEFPERF_TUBO_RECTANGULAR_CONFORMADO; break;
    case 12: perfil = DEFPERF_CANAL_RIGIDIZADO_CONFORMADO; break;
    case 15: perfil = DEFPERF_CANAL_SIMPLE_CONFORMADO; break;
    case 13:
        perfil = DEFPERF_CANAL_RIGIDIZADO_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA);
        break;
    case 14:
        perfil = DEFPERF_CANAL_RIGIDIZADO_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        break;
    case 16:
        perfil = DEFPERF_CANAL_SIMPLE_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA);
        break;
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22: {
        static const uint16_t piezas[3] = {PIEZAMET_SIMPLE, PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA,
                                           PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA};
        const int i = (codigo_antiguo - 17) % 3;
        perfil = codigo_antiguo <= 19 ? DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO : DEFPERF_ANGULAR_CONFORMADO;
        pieza = piezas[i];
        if (i > 0) ASERTO(con_presillas == FALSO);
        break;
    }
    case 23: perfil = DEFPERF_ZETA_RIGIDIZADA_CONFORMADO; break;
    case 24: perfil = DEFPERF_ZETA_SIMPLE_CONFORMADO; break;
    case 25: perfil = DEFPERF_OMEGA_SIMPLE_CONFORMADO; break;
    case 26: perfil = DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO; break;
    case 27: perfil = DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO; break;
    case 28: perfil = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO; break;
    case 29:
        perfil = DEFPERF_CANAL_TECNOSTEEL_CONFORMADO;
        if (con_platabanda) {
            ASERTO(con_presillas == FALSO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA;
        } else if (con_separacion) {
            pieza = por_presillas(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        } else {
            ASERTO(con_presillas == FALSO);
            pieza = PIEZAMET_DOBLE_EN_CAJON_SOLDADO;
        }
        break;
    case 30:
    case 31:
        perfil = codigo_antiguo == 30 ? DEFPERF_ANGULAR_CONFORMADO : DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO;
        pieza = PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA;
        break;
    case 32:
        perfil = DEFPERF_ANGULAR_CONFORMADO;
        pieza = PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA;
        break;
    case 33:
        perfil = DEFPERF_CANAL_SIMPLE_CONFORMADO;
        pieza = por_presillas(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
        break;
    case 34: perfil = DEFPERF_DOBLETE_ARMADA; break;
    case 35: perfil = DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE; break;
    case 36: perfil = DEFPERF_CANAL_ARMADA; break;
    case 37: perfil = DEFPERF_TE_ARMADA; break;
    case 38: perfil = DEFPERF_CAJON_ARMADO; break;
    case 41: perfil = DEFPERF_DOBLETE_ASIMETRICA_ARMADA; break;
    default: ERROR_INTERNO(); return FALSO;
    }
    *tipo_perfil = perfil;
    *tipo_pieza = pieza;
    return CIERTO;
}
