// control.h - numeric fields read against hard and recommended ranges.
//
// A numeric field holds a double in the program's internal units; the user
// reads and types it in the units of the current unit system (convers.h).
// Reading a field parses it, checks the hard range [inicio, fin], rounds to
// the field's decimals, and then checks the softer recommended range, which
// the user may accept.  -DBL_MAX for inicio and DBL_MAX for fin stand for no
// limit (not both).  Result codes of a read: CTL_SIN_CAMBIO, CTL_CAMBIADO,
// CTL_INVALIDO (not a number, or out of the hard range) and CTL_NO_RECOMENDADO
// (outside the recommended range; only in silent mode).  Messages use the
// ENTORNO texts 2198 to 2202, 2334 and 2335, shown in the engine's error and
// yes/no boxes (an error box here never ends the program); range texts are bounded at
// CTL_MAX_RANGO characters.  The field always shows the last good value.
// Preconditions are assertions with source "control (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"

enum { CTL_SIN_CAMBIO = 0, CTL_CAMBIADO = 1, CTL_INVALIDO = 2, CTL_NO_RECOMENDADO = 3 };
#define CTL_MAX_RANGO 99
#define CTL_SIN_UNIDAD 67

// Reads the field into *valor (rounded to decimales) within [min, max]:
// 0 unchanged (equal within 0.00005), 1 changed, 2 invalid; the field is
// rewritten with *valor either way.
int16_t ctl_LeeValorEdit(qdlog qdlog, qitem qitem, double min, double max, double *valor, uint16_t decimales);
// The full rule.  nombre and unidadTexto may be NULL; cambiado (may be NULL)
// receives 1 for a change; resultado non-NULL selects silent mode (no
// message) and receives the result code.
void ctl_LeeValorRango(qdlog qdlog, qitem qitem, double inicio, double fin, double *dato, uint16_t decimales,
                       int tipoUnidad, const char *nombre, double inicioRecomendado, double finalRecomendado,
                       const char *unidadTexto, int16_t *cambiado, int *resultado);
void ctl_SetValorUnidades(qdlog qdlog, qitem qitem, double valor, int tipoUnidad, uint16_t decimales);
// The two checks on a value outside a field: 1 accepted, 0 refused (the
// message or the question has been shown).
int16_t ctl_CompruebaValor(double inicio, double fin, double inicioRecomendado, double finRecomendado, double valor,
                           int tipoUnidad, uint16_t decimales, const char *nombre, const char *unidadTexto);
// The text of a range in the user's units into texto (room for CTL_MAX_RANGO + 1).
void ctl_TextoRango(char *texto, double inicio, double fin, int tipoUnidad, uint16_t decimales,
                    const char *unidadTexto);
// The refusal of a typed value by a field of any kind: the hard range's
// message (#2199# with a name, #2335# without).
void ctl_MensajeRango(double inicio, double fin, int tipoUnidad, uint16_t decimales, const char *nombre,
                      const char *unidadTexto);
// The refusal of a text that does not read as a number (#2343#).
void ctl_MensajeNoNumero(void);

// A dialog of named fields (typed arrays of numCampos elements: names
// elem_CADENA, values elem_DOUBLE, decimals elem_U_SHORT, limits
// elem_PUNTO2D (x lower, y upper), patterns elem_CADENA whose length is the
// field's width, unit kinds elem_LONG or NULL).  Each field is read by the
// full rule with its limits as both ranges; accept checks every field and
// stops at the first one refused.  1 when accepted (campos holds the new
// values), 0 when cancelled (campos untouched).
int16_t ctl_DlogCampos(const char *titulo, const array_t *nombreCampos, array_t *campos, const array_t *numDecimales,
                       const array_t *limites, const array_t *formatoCampos, int16_t numCampos,
                       const array_t *unidades, BOOL conMarco);
