// errnmet.cpp - the texts of the steel member check's error codes (errnmet.h).
#define MODULO_FUENTE "errnmet (NORMAMET)"

#include "errnmet.h"

#include "velkmsg.h"
#include "veassert.h"

namespace {

// message of code k at [k - 1]
const int MENSAJES[ERRNMET_NUM_CODIGOS] = {17, 18, 19, 20, 21, 14, 15, 22, 23, 31, 35, 36, 12, 16, 37, 30,
                                           1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                           24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 37, 0};

const char *const DESCONOCIDO = "Error desconocido de la comprobaci\xA2n de la pieza";
const char *const SIN_TEXTO = "Error de la comprobaci\xA2n de la pieza";

}  // namespace

int errnmet_mensaje_de_codigo(int codigo)
{
    return codigo >= 1 && codigo <= ERRNMET_NUM_CODIGOS ? MENSAJES[codigo - 1] : -1;
}

const char *errnmet_num_mensaje(int codigo)
{
    const int m = errnmet_mensaje_de_codigo(codigo);
    if (m < 0) {
        ERROR_INTERNO();
        return DESCONOCIDO;
    }
    const char *t = msg_texto(ERRNMET_CATALOGO, (uint16_t)m);
    // a missing catalog or message answers an empty text or "msg" + n
    if (t == NULL || t[0] == '\0' || (t[0] == 'm' && t[1] == 's' && t[2] == 'g')) return SIN_TEXTO;
    return t;
}

BOOL errnmet_hay_error(int codigo) { return codigo != 0 ? CIERTO : FALSO; }
