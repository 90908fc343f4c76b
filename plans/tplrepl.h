// tplrepl.h - the options of a setting-out plan (plan kind 4), the member
// pl_replanteo of a plan entry (tplopc.h), in a header of its own so that
// the floor drawings reach the record without the other kinds' records.
// Flags are CIERTO/FALSO; the groups of flags after pilares,
// contornos_y_huecos and vigas are FALSO while their head flag is.  Header
// only.
#pragma once

#include <cstdint>

typedef struct replanteo_t {   // 4 PLANO_REPLANTEO
    int16_t por_grupo;
    uint16_t primero, ultimo;   // groups when por_grupo, else floors
    int32_t divEscala;
    int16_t con_medicion_forjados;
    int32_t unidades;
    uint16_t decimales;
    int32_t tamanyo;
    int16_t pilares, ref_pilares, dim_pilares, pos_pilares, punto_fijo_pilares;
    int16_t contornos_y_huecos, dim_huecos, pos_huecos, pos_contornos;
    int16_t vigas, ref_brochales, ref_porticos, numeracion_vigas, dim_vigas, desniveles, espesores, secciones,
        lineas_acotacion, filos_vigas;
    uint16_t numero;   // ordinal among the list's setting-out plans (not stored)
} replanteo_t;
