// lstsismo.h - the seismic section of the job data listing, and the texts
// of the coded fields of the seismic record.
//
// The section: the underlined title, the code's name, the displacement
// factor, the directions and the permanence coefficients, then the
// parameters of the code in force in words and figures, and the group or
// floor values in tables that join equal values.  Texts are those of the
// SISMO and ENTPIL2 catalogs.  A stored locality beyond the installed
// table is listed as "----" with the record's own values.
#pragma once

#include "datsismo.h"
#include "obragen.h"
#include "velklist.h"

// The coded fields whose value sismot_texto names.
enum {
    SISMOT_ZONA_CIRSOC,       // zone of the locality, 0..4
    SISMOT_GRUPO_CIRSOC,      // 0..2
    SISMOT_TERRENO_CIRSOC,    // 0..2
    SISMOT_ZONA_NCH,          // zone of the locality, 1..3
    SISMOT_TERRENO_NCH,       // 0..3
    SISMOT_CATEGORIA_NCH,     // 0..3
    SISMOT_ZONA_CFE,          // 0..3, the zone's text
    SISMOT_LETRA_ZONA_CFE,    // 0..3, "A" to "D"
    SISMOT_TERRENO_CFE,       // 0..2
    SISMOT_GRUPO_CFE,         // 0..1
    SISMOT_TERRENO_NSR,       // 0..3
    SISMOT_GRUPO_NSR,         // 0..3
    SISMOT_ZONA_NSR,          // 1..10
    SISMOT_GRADO_NTE,         // 0..4, "6" to "10"
    SISMOT_OPCION_A_NTE,      // 0..4
    SISMOT_OPCION_B_NTE,      // 0..4
    SISMOT_FLAG_NTE,          // 0..1, of the group record
    SISMOT_ZONA_RSA,          // 0..3, "A" to "D"
    SISMOT_AMORTIGUAMIENTO_RSA,   // 0..2, "2", "5", "10"
    SISMOT_TERRENO_RSA,       // 0..2
    SISMOT_CATEGORIA_ITALIA,  // 0..2, "6", "9", "12"
    SISMOT_OPCION_ITALIA,     // 0..2
    SISMOT_NIVEL_DUCTILIDAD,  // 0..2
};

// The text of value indice of the field; NULL (an internal error) outside
// its range.  The text belongs to the catalog or is static.
const char *sismot_texto(int32_t campo, int32_t indice);
// New strings: "%.2f", then the ductility's name when it is 1, 2, 3 or 4;
// the effective acceleration of an NCh433 zone (1..3), with its title when
// con_titulo.
char *sismot_texto_ductilidad(double ductilidad);
char *sismot_texto_aceleracion_nch(uint16_t zona, BOOL con_titulo);
// The dimensions line and the direction-coefficient line into *buf (NULL
// on entry; left NULL when the line would be empty).
void lstsismo_texto_dimensiones(char **buf, const datsismo_t *sismo, double dim_x, double dim_y, double altura);
void lstsismo_texto_coef_dir(char **buf, const datsismo_t *sismo, double coef_dir_x, double coef_dir_y);
// The section into an open listing; the job listing passes 1, 0, 1.
void lstsismo_lista(listado_t *listado, const char *titulo, const obraGen *obraGen, uint16_t con_sobrecarga,
                    uint16_t con_nieve, uint16_t con_ductilidad);
