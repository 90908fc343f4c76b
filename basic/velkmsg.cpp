// velkmsg.cpp - message texts by number and the test-run message log.
//
// What is here is the part of the catalog module that the reports need
// before the catalog reader exists:
//
//   - msg_texto opens the catalog file of the current language through the
//     tracked-file layer, so a missing catalog stops the program as any
//     failed open does.  Only the catalog's count of texts is read yet: a
//     number beyond it gets a warning naming the number, and every text,
//     absent or not, is the placeholder "msg" + number.  While a failed-check
//     report is in course nothing is opened or warned (the file stop stands
//     aside then, and a warning would only delay the report): the report gets
//     the placeholder and can still be shown.
//   - The expansions return a copy of the text with its tokens unexpanded.
//   - MENSAJES.LST is appended to through the tracked-file layer, with CRLF
//     line ends.
#define MODULO_FUENTE "velkmsg (BASICOS)"
#include "velkmsg.h"

#include <cstdio>
#include <string>

#include "plat_proceso.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkstr.h"

#define NUM_IDIOMAS 8
#define TEXTO_INDEFINIDO 0xFFFF

static char s_placeholder[16];   // "msg%hu", overwritten by the next one

static const char *placeholder(uint16_t n)
{
    snprintf(s_placeholder, sizeof s_placeholder, "msg%hu", n);
    return s_placeholder;
}

// --- texts ---

const char *msg_texto(const char *catalogo, uint16_t n)
{
    ASERTO_PUNTERO(catalogo);
    if (n == TEXTO_INDEFINIDO) return "msg?????";
    if (catalogo == NULL) return placeholder(n);

    if (error_en_curso()) return placeholder(n);

    int32_t idioma = Internacional.idioma;
    ASERTO(idioma >= -1 && idioma <= NUM_IDIOMAS);
    char nombre[VELK_MAX_PATH];
    snprintf(nombre, sizeof nombre, "%s.t%02u", catalogo,
             static_cast<unsigned>(idioma < 0 ? 0 : idioma));
    FILE *f = lc_fopen(nombre, "rb", MODULO_FUENTE, __LINE__);   // a missing one stops here
    uint8_t cuenta[4] = {0, 0, 0, 0};
    lc_fread(cuenta, 1, sizeof cuenta, f, MODULO_FUENTE, __LINE__);   // so does a short one
    lc_fclose(f);
    uint32_t num_textos = static_cast<uint32_t>(cuenta[0]) | static_cast<uint32_t>(cuenta[1]) << 8 |
                          static_cast<uint32_t>(cuenta[2]) << 16 | static_cast<uint32_t>(cuenta[3]) << 24;
    if (n >= num_textos) aviso_interno("No existe el mensaje numero %hu", FALSO, n);
    return placeholder(n);
}

// --- expansion ---

char *msg_expande(const char *pstr)
{
    ASERTO_PUNTERO(pstr);
    return cad_duplica(pstr != NULL ? pstr : "");
}

char *msg_expande_catalogo(const char *catalogo, const char *texto)
{
    ASERTO_PUNTERO(catalogo);
    return msg_expande(texto);
}

char *msg_expande_entorno(const char *texto)
{
    return msg_expande_catalogo(MSG_CATALOGO_ENTORNO, texto);
}

void msg_libera(char *pmsg)
{
    ASERTO_PUNTERO(pmsg);
    if (pmsg != NULL) cad_libera(pmsg);
}

// --- test-run message log ---

void msg_graba_log_test(const char *texto)
{
    ASERTO_TEXTO(plat_entorno_definido(CONF_VELKTEST), "getenv(\"VELKTEST\")");
    std::string registro = "MENSAJE:\r\n";
    for (const char *p = texto != NULL ? texto : ""; *p; p++) {
        if (*p == '\n') registro += '\r';
        registro += *p;
    }
    registro += "\r\n";
    FILE *f = lc_fopen(MSG_FICHERO_LOG_TEST, "a", MODULO_FUENTE, __LINE__);
    lc_fwrite(registro.data(), 1, registro.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
}
