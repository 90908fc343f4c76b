// tpltxt.h - the text of a plan-type list as the plans environment reads and
// writes it: a reader over the file's bytes that refuses instead of ending
// the program, and a growing text the writers append lines to.
//
// Reader rules (those of the suite's text data files): numbers skip blanks,
// tabs, commas, line ends and ";" comments before them; an _ln read skips
// the rest of its line; a word line or a whole line is the line as it
// stands, CR removed; a Ctrl-Z ends the text.  The first failure records
// the line and what was expected (tpl_error_t) and every later read fails:
// a caller checks once, at the end of an item.
//
// Writer: tpl_texto_t owns its buffer (mem_ functions); ttex_printf turns
// every "\n" of what it appends into CR-LF.  Internal to the plans library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct tpl_error_t;

#define TAM_LINEA_TPL 2048   // a line holds at most TAM_LINEA_TPL - 1 characters

typedef struct tpl_lector_t {
    const char *p;   // the text, not owned
    size_t n, pos;
    int32_t linea;     // 1-based line of pos
    int32_t numLineas; // lines of the text, a last one without its end included
    int32_t version;   // of the file being read
    BOOL fallo;
    struct tpl_error_t *error;   // may be NULL
    const char *fichero;
} tpl_lector_t;

void tlec_inicia(tpl_lector_t *l, const char *texto, size_t tam, const char *fichero, struct tpl_error_t *error);
// Records the failure (the first one only); FALSO.
BOOL tlec_falla(tpl_lector_t *l, const char *motivo, ...);
// The same, naming line linea (a count found wrong after its line was read).
BOOL tlec_falla_en(tpl_lector_t *l, int32_t linea, const char *motivo, ...);
// The line of the item just read with its line end: l->linea - 1, or the
// current line when that item was a last line without its end.
int32_t tlec_linea_leida(const tpl_lector_t *l);
// Lines from the current one to the end (a count check: each item takes one).
int32_t tlec_lineas_restantes(const tpl_lector_t *l);
BOOL tlec_salta_linea(tpl_lector_t *l);
// An integer within [min, max]; que names it in the refusal.
BOOL tlec_entero(tpl_lector_t *l, int64_t min, int64_t max, int64_t *v, const char *que);
BOOL tlec_entero_ln(tpl_lector_t *l, int64_t min, int64_t max, int64_t *v, const char *que);
BOOL tlec_i32_ln(tpl_lector_t *l, int32_t *v, const char *que);
BOOL tlec_u16_ln(tpl_lector_t *l, uint16_t *v, const char *que);
BOOL tlec_double(tpl_lector_t *l, double *v, const char *que);
BOOL tlec_double_ln(tpl_lector_t *l, double *v, const char *que);
// The next character after the separators; the rest of its line skipped.
BOOL tlec_letra_ln(tpl_lector_t *l, char *c);
// A whole line into buf (at most n - 1 characters).
BOOL tlec_linea(tpl_lector_t *l, char *buf, size_t n, const char *que);
// A flag line: CIERTO for the first word; another word shows "#801#" and refuses.
BOOL tlec_palabra(tpl_lector_t *l, const char *cierto, const char *falso, int16_t *v);
// Text-size and line-thickness words (0..4).
BOOL tlec_tamanyo(tpl_lector_t *l, int32_t *v);
BOOL tlec_grosor(tpl_lector_t *l, int32_t *v);

typedef struct tpl_texto_t {
    char *s;
    size_t n, cap;
} tpl_texto_t;

void ttex_printf(tpl_texto_t *t, const char *formato, ...);
void ttex_palabra(tpl_texto_t *t, BOOL v, const char *cierto, const char *falso);
void ttex_tamanyo(tpl_texto_t *t, int32_t v);
void ttex_grosor(tpl_texto_t *t, int32_t v);
void ttex_libera(tpl_texto_t *t);

// A whole file's bytes (a mem_ buffer the caller frees; an empty file gives
// a buffer of one byte), or NULL when it does not open or a read fails.
char *tpl_lee_bytes(const char *ruta, size_t *tam);
