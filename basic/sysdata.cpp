// sysdata.cpp - values of the user's locale and the logged-on user.
#define MODULO_FUENTE "sysdata (BASICOS)"
#include "sysdata.h"

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// --- locale ---

char *sis_info_local(int lctype)
{
    size_t tamano = plat_info_local(lctype, NULL, 0);
    // At least one byte is reserved, so that the empty string fits when the size comes back as 0.
    char *valor = mem_crea_bytes(tamano > 0 ? tamano : 1);
    if (valor == NULL) return NULL;
    tamano = tamano > 0 ? plat_info_local(lctype, valor, tamano) : 0;
    ASERTO(tamano != 0);
    if (tamano == 0) valor[0] = '\0';
    return valor;
}

char *sis_separador_millares(void)
{
    return sis_info_local(PLAT_LOCAL_SEP_MILES);
}

// --- user ---

char *sis_nombre_usuario(void)
{
    // The buffer takes 62 characters and the terminator.
    char nombre[SIS_MAX_USUARIO + 1];
    // The default is duplicated too, so the caller can free either result the same way.
    if (plat_nombre_usuario(nombre, sizeof nombre) != 0) return cad_duplica(SIS_USUARIO_DEFECTO);
    cad_a_mayusculas(nombre);
    return cad_duplica(nombre);
}
