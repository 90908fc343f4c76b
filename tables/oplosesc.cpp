// oplosesc.cpp - the reduce-minimum-ratio box: a general message box with
// the texts of the floor catalog, Accept and Cancel in the current
// language and one check box a flag.  Only Accept writes the boxes' states
// back to the flags; closing the box in any other way changes nothing.
#define MODULO_FUENTE "oplosesc (TABLAARM)"

#include "oplosesc.h"

#include <string>

#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

#define OPLOSESC_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"

// Text n of the floor catalog.
static std::string texto(int n)
{
    char token[16];
    snprintf(token, sizeof token, "#%d#", n);
    char *t = msg_expande_catalogo(OPLOSESC_CATALOGO, token);
    std::string r = t != NULL ? t : "";
    if (t != NULL) msg_libera(t);
    return r;
}

short oplosesc_ReducirCuantia(int32_t *losas, int32_t *abacos, int32_t *nervios)
{
    ASERTO_PUNTERO(losas);
    if (losas == NULL) return 0;
    ASERTO((abacos == NULL) == (nervios == NULL));
    int32_t *flags[3] = {losas, abacos, nervios};
    const int16_t num = abacos != NULL && nervios != NULL ? 3 : 1;   // one alone: the slabs only

    const std::string titulo = texto(145), explicacion = texto(171);
    const std::string etiquetas[3] = {texto(172), texto(173), texto(174)};
    const char *opciones[3] = {etiquetas[0].c_str(), etiquetas[1].c_str(), etiquetas[2].c_str()};
    int estados[3] = {0, 0, 0};
    for (int k = 0; k < num; k++) estados[k] = *flags[k] != 0 ? 1 : 0;
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};

    const int16_t r = di_DlogGeneral(titulo.c_str(), 2, "%s", 2, botones, num, _CajaChequeo, opciones, estados,
                                     FALSO, explicacion.c_str());
    if (r != 0) return 0;
    short cambio = 0;
    for (int k = 0; k < num; k++) {
        if (estados[k] == *flags[k]) continue;
        *flags[k] = estados[k];
        cambio = 1;
    }
    return cambio;
}
