// pzmetlst.cpp - names of a steel member for listings and of its member types.
#define MODULO_FUENTE "pzmetlst (PIEZAMET)"

#include "pzmetlst.h"

#include <string>

#include "descperf.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Per member type: prefix, suffix and the catalog text of its name.
static const struct {
    // The rows follow the numbering of the member types, since tipo_pieza is used directly as the
    // index; a new type needs its row at the same position.
    const char *prefijo, *sufijo;
    uint16_t texto;
} s_tipos[PIEZAMET_NUM_TIPOS] = {
    {"", "", 76},        {"", "", 90},          {"", "([LH])", 99},    {"2x", "([])", 78},    {"2x", "([PL])", 87},
    {"2x", "([=])", 80}, {"2x", "([-])", 82},   {"2x", "(][)", 77},    {"2x", "(]=[)", 81},   {"2x", "(]-[)", 86},
    {"2x", "(T)", 79},   {"2x", "(T)", 83},     {"2x", "(U)", 84},     {"2x", "(X)", 85},     {"1/2x", "(T)", 91},
};

char *pzmetlst_nombre(const miembro_metalico_t *pieza, const array_t *series_perfiles, uint16_t ancho)
{
    ASERTO_PUNTERO(pieza);
    // An empty string is still allocated, so the caller frees the result the same way on every
    // path.
    if (pieza == NULL) return cad_duplica("");
    if (pieza->tipo_pieza >= PIEZAMET_NUM_TIPOS) {
        ERROR_INTERNO();
        return cad_duplica("");
    }
    char *perfil = descperf_nombre(pieza->perfil, series_perfiles);
    // With row 3 and a profile named "P1" this gives "2xP1([])". The pieces are joined into a
    // separate string, so perfil can be freed before the result is made.
    const std::string nombre =
        std::string(s_tipos[pieza->tipo_pieza].prefijo) + perfil + s_tipos[pieza->tipo_pieza].sufijo;
    cad_libera(perfil);
    if (ancho == 0) return cad_duplica(nombre.c_str());
    return cad_abrevia(nombre.c_str(), (unsigned short)(ancho + 1), FALSO);
}

const char *pzmetlst_nombre_tipo(uint16_t tipo_pieza)
{
    if (tipo_pieza >= PIEZAMET_NUM_TIPOS) {
        ERROR_INTERNO();
        // Unlike pzmetlst_nombre, a type out of range still yields a real text, that of the simple
        // member.
        tipo_pieza = PIEZAMET_SIMPLE;
    }
    return msg_texto(PIEZAMET_CATALOGO, s_tipos[tipo_pieza].texto);
}
