// momento.h - the moment records of one-way joist panels (one per marked
// joist; the panel holds an array of pointers and its count).
//
// Stored form in the floor-group file: 6 bytes, int16 valor, int16
// nvigueta, int8 semiseparacion, one unused byte.
#pragma once

#include <cstdint>

typedef struct momento_m_t {
    int16_t valor;            // the moment's value code
    int16_t nvigueta;         // 1-based joist of the panel
    int8_t semiseparacion;    // half the joists from the previous moment's joist
} momento_m_t;

momento_m_t *mom_crea(int16_t valor, int16_t nvigueta, int8_t semiseparacion);
int16_t mom_valor(const momento_m_t *mo);
int16_t mom_vigueta(const momento_m_t *mo);
int8_t mom_semiseparacion(const momento_m_t *mo);
int16_t mom_semiseparacion_16(const momento_m_t *mo);
void mom_asigna_semiseparacion(int8_t s, momento_m_t *mo);
// Frees the records and the array; NULL with a count, or an array with
// none, is reported and nothing is freed.
void mom_libera_momentos(momento_m_t **momentos, int16_t num_momentos);
// Sets the half-separations from the joist numbers, in order: (joist minus
// the previous moment's joist) / 2, truncated; the first from joist 0.
void mom_calcula_semiseparaciones(momento_m_t **momentos, int16_t num_momentos);
