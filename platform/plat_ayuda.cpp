// plat_ayuda.cpp - help requests recorded instead of a help viewer.
#include "plat_ayuda.h"

#include <cstring>
#include <vector>

#include "plat_fichero.h"
#include "plat_unidad.h"

// Each request is recorded before its file is checked, so a failed one counts too; a record's
// pointer lasts only until the next request or reset.
static std::vector<plat_ayuda_peticion_t> s_peticiones;

BOOL plat_ayuda_abre(plat_hwnd_t propietario, const char *fichero, int32_t contexto)
{
    if (fichero == nullptr) return FALSO;
    plat_ayuda_peticion_t p = {};
    // The record starts zeroed, so copying one byte less than the buffer leaves a terminator even
    // when the path is cut.
    strncpy(p.fichero, fichero, sizeof p.fichero - 1);
    p.contexto = contexto;
    p.propietario = propietario;
    s_peticiones.push_back(p);
    char sistema[VELK_MAX_PATH * 4];
    if (plat_ruta_sistema(fichero, sistema, sizeof sistema) != 0) return FALSO;
    // A directory of that name counts as failure.
    return plat_existe(sistema) == 1 && plat_es_directorio(sistema) != 1;
}

int plat_ayuda_num_peticiones(void) { return static_cast<int>(s_peticiones.size()); }

const plat_ayuda_peticion_t *plat_ayuda_peticion(int i)
{
    if (i < 0 || i >= static_cast<int>(s_peticiones.size())) return nullptr;
    return &s_peticiones[static_cast<size_t>(i)];
}

void plat_ayuda_reinicia(void) { s_peticiones.clear(); }
