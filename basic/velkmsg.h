// velkmsg.h - message texts by number, token expansion, text groups and the
// test-run message log.
//
// No user text of the suite is written into the code: texts are numbered
// entries of message catalogs, one file per program part and language,
// named base path + ".t" + the language in two digits ("ENTORNO.t01").  A
// catalog file is a 32-bit count N followed by N records {one unused byte,
// 16-bit length L, L bytes of OEM text}, text 0 first, little-endian; it is
// read whole the first time its base name is selected and kept open.
//
// Records and ownership:
//   - fich_msg_t: one open catalog, its base name and its texts.  The module
//     owns the open set; a text handed out by msg_texto, msg_texto_actual or
//     a catalog lookup stays valid until the set is freed (a change of
//     language, or the program's end).  A placeholder "msg" + number lives
//     in one static buffer, overwritten by the next placeholder.
//   - strings from msg_expande and its relatives belong to the caller and are
//     freed with msg_libera; copies from msg_copia_texto... with
//     msg_libera_copia.
//   - text groups are a stack of preloaded copies that the module owns;
//     pushes and pops are strictly nested.
//
// Rules that hold:
//   - every open catalog is in one language, -1 (none) to NUM_IDIOMAS;
//     selecting another language frees the whole set first;
//   - the lookups that name a catalog (msg_texto, msg_copia_texto,
//     msg_expande_catalogo and the _entorno forms) leave the caller's current
//     catalog as it was;
//   - a token is "#n#" or "#n,w#" with an optional "<", "|" or ">" after
//     the comma (left, centred, right); a "#" that does not start a
//     well-formed token is an ordinary character; a text holds at most
//     MAX_TOKENS_MSG pieces (literal runs and tokens together); expansion
//     goes one level deep;
//   - a missing or damaged catalog stops the program through the tracked
//     file layer (exit code 4), except that a missing one is not opened
//     while a failed-check report is in course or another catalog is being
//     opened: its texts then come out as placeholders, so that the report
//     can still be shown and a failed open cannot start itself again.
#pragma once

#include <climits>
#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define MSG_CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"   // the environment catalog
#define MSG_FICHERO_LOG_TEST "/usr/VELK/BRALDEN/MENSAJES.LST"

#define NUM_IDIOMAS 8              // languages run from -1 (none) to this
#define MAX_TOKENS_MSG 64          // pieces of one text, literal runs and tokens
#define MSG_TEXTO_INDEFINIDO 0xFFFF   // the number that gives "msg?????"
#define MSG_SIN_CATALOGO ULONG_MAX    // index of no catalog

typedef struct {
    char *nombre;        // base path as given, heap string
    array_t *textos;     // pointer array of heap strings, index = text number
} fich_msg_t;

typedef struct {
    uint16_t primero;    // start offset of a literal run, or a token's text number
    uint16_t segundo;    // length of a literal run, or a token's width (0: none)
    BYTE alineacion;     // 0 left, 1 centred, 2 right
} msg_pieza_t;

// The analysis of one text, pieces in text order.  The spare slot after the
// last one only holds the rest of a text after an ignored failed check.
typedef struct {
    const char *texto;   // the analysed text, not owned
    uint16_t num_tokens;
    uint16_t num_literales;
    uint16_t num_piezas;
    BOOL es_token[MAX_TOKENS_MSG + 1];
    msg_pieza_t piezas[MAX_TOKENS_MSG + 1];
} msg_tokens_t;

// --- catalog selection ---
// Makes catalogo current in idioma (-1..NUM_IDIOMAS); NULL leaves no current
// catalog and changes nothing else.  Another language frees the open set.
void msg_selecciona_catalogo(const char *catalogo, int16_t idioma);
// Index of the open catalog of that exact base name, opening it in the
// language of the set when there is none.
unsigned long msg_abre_catalogo(const char *pszNomBase);
fich_msg_t *msg_catalogo_actual(void);
BOOL msg_hay_catalogo_actual(void);   // a current catalog is selected and open
char *msg_nombre_catalogo_actual(void);   // new copy, or NULL when none

// --- texts ---
// Text n of the current catalog; beyond the catalog a warning and "msg" + n.
const char *msg_texto_actual(uint16_t n);
// Text n of a catalog read in the language of the international settings.
const char *msg_texto(const char *catalogo, uint16_t n);
// New strings: ancho 0 the whole text, else exactly ancho characters (cut or
// padded with blanks on the right).
char *msg_copia_texto_actual(uint16_t n, uint16_t ancho);
char *msg_copia_texto(const char *catalogo, uint16_t n, uint16_t ancho);
char *msg_copia_texto_entorno(uint16_t n, uint16_t ancho);
void msg_libera_copia(char *texto);

// --- expansion ---
char *msg_expande(const char *pstr);   // from the current catalog
char *msg_expande_catalogo(const char *catalogo, const char *texto);
char *msg_expande_entorno(const char *texto);   // from the environment catalog
void msg_libera(char *pmsg);
uint16_t msg_num_tokens(const char *texto);   // 0 for NULL or ""

// --- token analysis steps ---
// Analyses texto into the module's analysis state (copied into *estado when
// given) and returns its number of tokens.
uint16_t msg_analiza_tokens(const char *texto, msg_tokens_t *estado);
// Whether a well-formed token starts at posicion.
BOOL msg_es_token(const char *posicion);
// Reads the 1 to 5 digits at *cursor and moves the cursor past them.
uint16_t msg_lee_numero_token(const char **cursor);
void msg_reinicia_tokens(const char *texto);   // clears the analysis state

// --- text groups ---
// Pushes copies of the texts of catalogo numbered in indTextoFich.
void msg_inic_textos(const char *catalogo, uint16_t numTextosFich, const uint16_t *indTextoFich);
void msg_inic_textos_entorno(uint16_t numTextosFich, const uint16_t *indTextoFich);
// Text i of the top group (-1: ""); misuse is an internal error reported
// under the caller's source and line, and gives "".
const char *msg_texto_grupo(int32_t i, const char *fichero_fuente, int linea);
void msg_fin_textos(void);
uint16_t msg_num_grupos_textos(void);

// --- test-run message log ---
// Appends "MENSAJE:" and the text as two lines to MENSAJES.LST; only in a
// test run (VELKTEST set).
void msg_graba_log_test(const char *texto);
