// velknum.h - numbers as the texts the suite shows and writes in listings.
//
// Numbers are written with the separators the caller chooses (the thousands
// separator may be 0 for none; the decimal one never is, and the two always
// differ) in fixed notation or in exponent notation, the choice being made
// from the number of decimals asked for:
//   - d decimals (0 to 9): fixed while 10^-d <= |valor| <= 10^(15 - d), and
//     always for 0; exponent notation beyond, or when the caller forces it;
//   - automatic (-1): 8 decimals with the trailing zeros dropped, exponent
//     notation only for numbers of more than 15 integer digits.
// Values are pre-rounded at one decimal more than shown, as the suite always
// did, and formatted in the "C" form whatever the process locale is, so the
// digits never depend on the user's settings.  Texts are built in buffers of
// TAM_BUFFER_NUM bytes.  num_a_texto hands out a new heap string (freed with
// cad_libera); num_entero_con_puntos answers in a static buffer that the next
// call overwrites.
#pragma once

#include "plat_base.h"

#define TAM_BUFFER_NUM 64        // number texts, terminator included
#define NUM_DECIMALES_AUTO (-1)  // decimales of the automatic choice

// --- number texts ---
// decimales 0 to 9 or NUM_DECIMALES_AUTO; exponencial forces exponent notation.
char *num_a_texto(double valor, char sep_millares, char sep_decimales, BOOL exponencial,
                  int decimales);
// Fixed notation of a non-negative valor into buffer (20 < tam_buffer < 500,
// decimales < 15); quita_ceros drops the trailing zeros of the decimals and
// then a separator left last.  Returns the length written.
int num_a_texto_buffer(double valor, int decimales, char sep_millares, char sep_decimales,
                       char *buffer, int tam_buffer, BOOL quita_ceros);
// Exponent notation of a non-negative valor with decimales + 1 mantissa
// decimals into buffer, which holds TAM_BUFFER_NUM bytes.  Returns the length.
int num_a_texto_exp(double valor, int decimales, char sep_millares, char sep_decimales,
                    char *buffer);

// --- grouping of digits ---
// Inserts sep_millares every three digits from the right of the text of
// digits in cadena_numeros (a buffer of tam_buffer bytes), never right after
// a leading sign; an empty text becomes "0".
void num_separa_millares(char *cadena_numeros, int tam_buffer, char sep_millares);
// The integer digits of valor (rounded, sign dropped) grouped by three with
// points: 1234567 gives "1.234.567".
const char *num_entero_con_puntos(double valor);
