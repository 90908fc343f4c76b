// convers.h - units of the two unit systems, precision and magnitudes.
//
// Units (conv_): every quantity is held internally in one fixed set of units;
// the user reads and types it in the unit system of the international
// settings (Internacional.sistema_unidades, 1 or 2).  A kind of quantity
// (tipovalor, 0 to NUM_CONVERSIONES - 1) has in each system a constant
// coefficient (value in the system's unit = internal value x coefficient) and
// a unit name taken from the environment catalog.  The names are loaded by
// conv_inicia, replaced as a whole on a change of language
// (conv_libera_textos then conv_carga_textos) and freed at program end; they
// belong to this module and are never freed by callers.  CNV_NO_CONVERSION
// converts nothing and has no unit.  A conversion never rounds: callers round
// or format the converted value themselves.
//
// Precision (prec_): roundings to a precision or a number of decimals, and
// comparisons with one process-wide tolerance, 1e-5 at start.  A caller that
// needs another tolerance reads the current one, sets its own and restores
// the old one afterwards.  Also the degree/radian conversions.
//
// Magnitudes (mag_): rounding to the nearest multiple of a step.
//
// Failed checks report and let the call go on: a bad kind, unit system,
// direction, precision <= 0 or step <= 0 gives back the value passed in (and
// a bad kind or system the unit name ""); nothing reads outside the table.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define NUM_CONVERSIONES 67    // kinds of quantity in the unit table
#define CNV_NO_CONVERSION 67   // no conversion and no unit
#define CNV_DIMENSION_MM 19    // lengths shown in millimetres

// --- units of the current system ---
// sentido 1: internal value to the system's unit; 0: typed value to internal.
double conv_convierte(int sentido, unsigned short tipovalor, double valor);
// Name of the unit in the current system ("" for CNV_NO_CONVERSION).
const char *conv_texto_unidad(unsigned short tipovalor);
// Loads the names and frees them at program end; once, at start-up.
void conv_inicia(void);
void conv_carga_textos(void);    // names from the environment catalog
void conv_libera_textos(void);

// --- rounding to a precision ---
// Nearest multiple of prec (0 < prec <= 1), halves nudged upwards by 1e-7 prec.
double prec_redondea(double valor, double prec);
double prec_redondea_decimales(double valor, uint8_t decimales);
double prec_redondea_1e5(double x);   // to 5 decimals, no nudge
double prec_redondea_1e6(double x);
double prec_redondea_1e8(double x);

// --- the process-wide tolerance and the comparisons with it (p) ---
void prec_pon_precision(double p);
double prec_precision(void);
BOOL prec_es_cero(double x);               // |x| <= p
BOOL prec_no_es_cero(double x);            // |x| > p
BOOL prec_es_mayor_cero(double x);         // x > p
BOOL prec_es_mayor_igual_cero(double x);   // x >= -p
BOOL prec_es_menor_cero(double x);         // x < -p
BOOL prec_es_menor_igual_cero(double x);   // x <= p
BOOL prec_son_iguales(double a, double b);      // |a - b| <= p
BOOL prec_son_distintos(double a, double b);    // |a - b| > p
BOOL prec_es_mayor(double a, double b);         // a - b > p
BOOL prec_es_mayor_igual(double a, double b);   // a - b >= -p
BOOL prec_es_menor(double a, double b);         // a - b < -p
BOOL prec_es_menor_igual(double a, double b);   // a - b <= p

// --- angles ---
double prec_grados_a_radianes(double x);
double prec_radianes_a_grados(double x);

// --- magnitudes ---
double mag_redondea_multiplo(double valor, double ro);   // nearest multiple of ro > 0
