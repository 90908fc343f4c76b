// velkmsg.h - message texts by number and the test-run message log.
//
// No user text of the suite is written into the code: texts are numbered
// entries of message catalogs, one file per program part and language
// (base name + ".t" + the language in two digits), and a text may name
// catalog texts through tokens such as "#800#" or "#12,>6#".  Texts returned
// by msg_texto belong to the module; strings made by msg_expande and its
// relatives belong to the caller and are freed with msg_libera.
//
// The catalog reader is not part of the suite yet.  Until it is, only a
// catalog's count of texts is read: msg_texto gives the placeholder "msg" +
// number (after a warning when the number lies beyond the catalog), and the
// expansions hand back a plain copy of the text, tokens included.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define MSG_CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"   // the environment catalog
#define MSG_FICHERO_LOG_TEST "/usr/VELK/BRALDEN/MENSAJES.LST"

// --- texts ---
// Text n of a catalog read in the language of the international settings;
// the caller's current catalog is left as it was.  n 0xFFFF is "msg?????".
// The text is valid until the catalogs are freed; a placeholder only until
// the next placeholder.
const char *msg_texto(const char *catalogo, uint16_t n);

// --- expansion ---
char *msg_expande(const char *pstr);   // from the current catalog
char *msg_expande_catalogo(const char *catalogo, const char *texto);
char *msg_expande_entorno(const char *texto);   // from the environment catalog
void msg_libera(char *pmsg);

// --- test-run message log ---
// Appends "MENSAJE:" and the text as two lines to MENSAJES.LST; only in a
// test run (VELKTEST set).
void msg_graba_log_test(const char *texto);
