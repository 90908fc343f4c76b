// velkstr.h - the suite's string toolkit (cad_).
//
// Plain zero-terminated byte strings in the OEM code page (850).  A heap
// string is a zero-filled block of checked memory (velkspy) holding the
// characters and the terminator; it belongs to whoever received it and is
// freed with cad_libera.  Functions that take `char **` replace a heap
// string in place: the block may move, the old one is reallocated or freed.
//
// A line array is a heap block of heap-string pointers plus a 32-bit count
// kept by the caller; it grows one pointer per appended line and is freed
// with cad_libera_lineas.  An entry may be NULL where a function says so.
//
// Rules that hold everywhere:
//   - strings handed to these functions are shorter than 65536 characters
//     (counts and positions are 16-bit); lengths are still measured in
//     full, so a longer string is never misjudged by a length check;
//   - a blank is the space character only (never a tab);
//   - word characters are A-Z, a-z, 0-9 and '_'; bytes >= 0x80 never are;
//   - case conversion and case-ignoring comparison touch ASCII letters only;
//   - every copy is bounded: after a failed check answered with Ignore the
//     call goes on without overrunning any buffer.
//
// Code pages: OEM -> ANSI by the suite's own table before a text goes to a
// system box, ANSI -> OEM for texts coming from the system.  A byte >= 0x80
// that a table lacks becomes VELKSTR_SUSTITUTO.
#pragma once

#include <cstdint>
#include <string>

#include "plat_base.h"

#define VELKSTR_SUSTITUTO '?'   // stands for a byte a conversion table lacks

// --- creation, release, tests and comparison ---
char *cad_duplica(const char *org);
// The text printf makes of fmt and its arguments, whole whatever its
// length, as a string of the standard library (cad_formato's is a block).
std::string cad_formato_texto(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void cad_libera(char *str);
char *cad_crea_repetida(unsigned short n, char caracter);   // n copies of caracter
// printf rules into 6000 bytes; longer output is a failed check, cut to 5999.
char *cad_formato(const char *formato, ...) __attribute__((format(printf, 1, 2)));
void cad_anyade(char **org, const char *str);   // NULL *org becomes a copy of str
void cad_a_mayusculas(char *cadena);            // in place, ASCII letters only
// Empty or only blanks, optionally ended by one line feed.
BOOL cad_es_cadena_en_blanco(const char *cadena);
BOOL cad_es_subcadena(const char *str, const char *subc);
BOOL cad_es_subcadena_may_o_min(const char *str, const char *subc);
BOOL cad_es_subcadena_inicial(const char *org, const char *inicial);
BOOL cad_es_subcadena_final(const char *org, const char *final);
BOOL cad_cadenas_iguales(const char *cad1, const char *cad2);
BOOL cad_cadenas_iguales_may_o_min(const char *cad1, const char *cad2);
int cad_cadenas_compara(const char *cad1, const char *cad2);   // -1, 0, 1; case ignored

// --- cutting and editing ---
char *cad_primeros_caracteres(const char *org, unsigned short num_caracteres);
char *cad_ultimos_caracteres(const char *org, unsigned short num_caracteres);
void cad_quita_subcadena_inicial(char **org, const char *inicial);
void cad_quita_subcadena_final(char **org, const char *final);
void cad_quita_subcadenas_extremas(char **org, const char *inicial, const char *final);
// Replaces num_caracteres characters from comienzo (0-based) by sustituto.
void cad_sustituye_tramo(char **org, unsigned short comienzo, unsigned short num_caracteres,
                         const char *sustituto);
// First occurrence from desde (a position inside *texto_completo, NULL: the
// start) is replaced; returns where the replacement now starts, or NULL.
char *cad_reemplaza(char **texto_completo, const char *subcadena_a_buscar,
                    const char *subcadena_a_reemplazar, const char *desde);
void cad_quita_blancos_iniciales(char *cad);
void cad_quita_blancos_finales(char *cad);
char *cad_duplica_sin_blancos_finales(const char *org);   // block of exactly its size
// New string of at most tamMaxCad_destino - 1 characters ending in "..." when
// cut; with rellenar padded with blanks to tamMaxCad_destino characters.
char *cad_abrevia(const char *cad_a_abreviar, unsigned short tamMaxCad_destino, BOOL rellenar);

// --- layout for text listings (new strings; NULL cadena gives blanks) ---
char *cad_rellena_blancos(const char *cadena, unsigned short longitud);
char *cad_alinea_derecha(const char *cadena, unsigned short longitud);
char *cad_centra(const char *cadena, unsigned short longitud, BOOL completar);
char *cad_subrayado(const char *org);   // OEM line character 196 under the text

// --- lists of texts and line arrays ---
// cabecera, then the texts joined by ", " and, before the last, " #800# ".
char *cad_lista_textos(const char *cabecera, const char *const *txt, unsigned short n);
// Append a copy of linea (NULL stays NULL) / of msg_expande(str); a NULL
// array goes with a count of 0, any other with a count above 0.  Both
// return the new count.
int32_t cad_anyade_linea(char ***texto, const char *linea, int32_t *numlineas);
int32_t cad_anyade_linea_msg(char ***texto, const char *str, int32_t *numlineas);
void cad_libera_lineas(int32_t nlineas, char **lista);   // NULL entries skipped
// Pieces between separators (empty ones kept, an empty last one dropped)
// plus a closing NULL entry; the count includes it, so the array is freed
// with cad_libera_lineas(count - 1, lista).  txt is not written to.
int32_t cad_divide_por_caracter(const char *txt, char separador, char ***lista);
// Non-empty pieces (trailing blanks dropped first), each expanded from the
// current catalog; returns the count.
int32_t cad_divide_en_lineas(const char *txt, char separador, char ***lista);
// Words of a text of 1 to 999 characters, runs of blanks counting as one.
int32_t cad_divide_en_palabras(const char *txt, char ***lista);
// The words of a text split at blanks (leading blanks dropped, a run of
// blanks counting as one), as new strings in a new array freed with
// cad_libera_lineas(count, lista); no catalog expansion.  A non-empty text
// gives at least one entry (an empty one for a text of blanks); NULL or ""
// give 0 and a NULL array.  Texts shorter than 1000 characters.
int32_t cad_divide_parrafos(const char *texto, char ***lineas);

// --- fields and words ---
char *cad_campo_n(const char *cadena, char separador, unsigned short num);   // 0-based
char *cad_campo(unsigned short numCampo, const char *CamposStr, const char *seps);   // 1-based
char *cad_busca_palabra(const char *cadena, const char *palabra);
BOOL cad_es_palabra_completa(const char *cadena, const char *comienzo_palabra, const char *palabra);
BOOL cad_es_caracter_de_palabra(char caracter);

// --- code pages ---
// sentido 0 unchanged, 1 OEM to ANSI, 2 OEM to plain ASCII.
unsigned char cad_convierte_caracter(unsigned char caracter, int sentido);
void cad_oem_a_ansi(char *str, int sentido);
unsigned char cad_caracter_ansi_a_oem(unsigned char caracter);
void cad_ansi_a_oem(char *str);
// ANSI to OEM lookup; with comprobar a byte the table lacks is a failed check.
unsigned char cad_convierte_caracter_ansi(unsigned char caracter, BOOL comprobar);
BOOL cad_caracter_necesita_conversion(unsigned char caracter);
BOOL cad_necesita_conversion_oem(const char *cadena);
