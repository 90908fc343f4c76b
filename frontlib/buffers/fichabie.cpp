// fichabie.cpp - the registry of open solver files.
#define MODULO_FUENTE "fichabie (BUFFERS)"

#include "fichabie.h"

#include <cstddef>
#include <cstdlib>

#include "array.h"
#include "veassert.h"
#include "velkio.h"

static array_t *s_frAbiertos = NULL;      // FILE * of the open solver files
static BOOL s_salida_registrada = FALSO;  // the exit check is registered once a run

// At the program's end no solver file may be left open.
static void s_comprueba_al_salir(void)
{
    if (s_frAbiertos == NULL)
        return;
    if (!error_en_curso())
        ASERTO_TEXTO(arr_GetNumElementos(s_frAbiertos) == 0,
                     "arr_GetNumElementos(frAbiertos) == 0");
    arr_DestruirPunteros(s_frAbiertos, NULL);
    s_frAbiertos = NULL;
}

FILE *fr_abre_fichero(const char *nombre, const char *modo)
{
    FILE *fichero = lc_fopen(nombre, modo, MODULO_FUENTE, __LINE__);
    if (s_frAbiertos == NULL) {
        s_frAbiertos = arr_Crear(0, elem_PUNTERO, 0);
        if (!s_salida_registrada) {
            atexit(s_comprueba_al_salir);
            s_salida_registrada = CIERTO;
        }
    }
    arr_AnyadirPuntero(s_frAbiertos, fichero);
    return fichero;
}

void fr_cierra_fichero(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL)
        return;
    const uint32_t n = s_frAbiertos != NULL ? arr_GetNumElementos(s_frAbiertos) : 0;
    uint32_t veces = 0, posicion = 0;
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetPuntero(s_frAbiertos, i) == fichero) {
            if (veces == 0)
                posicion = i;
            veces++;
        }
    ASERTO(veces == 1);
    if (veces > 0)
        arr_BorrarPuntero(s_frAbiertos, posicion);
    lc_fclose(fichero);
}
