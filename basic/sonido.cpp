// sonido.cpp - the system sounds by kind.
//
// Each kind maps to one sound of the platform layer.  The platform names no
// information sound of its own; it is passed on as the kind that follows the
// ones it names, which the platform records like any other.
#define MODULO_FUENTE "sonido (BASICOS)"
#include "sonido.h"

#include "plat_caja.h"
#include "veassert.h"


void sonido_pitido(int tipo)
{
    switch (tipo) {
    case SONIDO_DEFECTO: plat_pitido(PLAT_PITIDO_SIMPLE); break;
    case SONIDO_EXCLAMACION:
    case SONIDO_AVISO: plat_pitido(PLAT_PITIDO_EXCLAMACION); break;
    case SONIDO_INFORMACION: plat_pitido(PLAT_PITIDO_INFORMACION); break;
    case SONIDO_ERROR: plat_pitido(PLAT_PITIDO_ERROR); break;
    case SONIDO_PREGUNTA: plat_pitido(PLAT_PITIDO_PREGUNTA); break;
    default:
        ERROR_INTERNO();
        plat_pitido(PLAT_PITIDO_SIMPLE);
        break;
    }
}
