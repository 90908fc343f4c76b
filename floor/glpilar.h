// glpilar.h - the column lines of the job (vdefObra) by number, 1..numPilares.
#pragma once

#include <cstdint>
#include "obra.h"
#include "punto.h"

pilar_t *gl_pilar(uint16_t gl);                 // NULL (after the report) outside 1..numPilares
const char *gl_nombre(uint16_t gl);
char gl_cimentacion_o_apeo(uint16_t gl);
uint16_t gl_grupo_inicial(uint16_t gl);
uint16_t gl_grupo_final(uint16_t gl);
int32_t gl_fijacion(uint16_t gl);
// The reference point plus the offset turned by the column's angle.
void gl_posicion(uint16_t gl, punto_t *p);
