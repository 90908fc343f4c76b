// ifav.cpp - the reading note of the beam reinforcement listing (ifav.h).
#define MODULO_FUENTE "ifav (UNIDIR)"
#include "ifav.h"

#include "impresio.h"
#include "lsttrab.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velklist.h"
#include "velkmsg.h"

// Builds the note as two parallel arrays, writes it as a listing into a work file and sends that
// file to the output already in use. ifav_imprime_informacion runs the whole path and owns both
// arrays; ifav_lista_mensajes only reads them, and deletes its work file on each path that leaves
// after creating it. The order of the tables is the printing order, which in the reduced note is
// not numeric.
static const uint16_t s_completo[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
static const uint16_t s_reducido[] = {0, 1, 16, 2, 17, 18, 19, 20, 21};
#define IFAV_BLOQUE 11   // the full note's text kept whole

array_t *ifav_mensajes(array_t **no_dividir, BOOL reducido)
{
    const uint16_t *m = reducido ? s_reducido : s_completo;
    const size_t n = reducido ? sizeof s_reducido / sizeof *s_reducido : sizeof s_completo / sizeof *s_completo;
    array_t *mensajes = arr_Crear(0, elem_U_SHORT, 0);
    array_t *bloques = arr_Crear(0, elem_BOOL, 0);
    for (size_t i = 0; i < n; i++) {
        arr_AnyadirUShort(mensajes, m[i]);
        // One flag is added for each number, so both arrays keep the same length.
        arr_AnyadirBOOL(bloques, !reducido && m[i] == IFAV_BLOQUE ? CIERTO : FALSO);
    }
    if (no_dividir != NULL) *no_dividir = bloques;
    else arr_Destruir(bloques);
    return mensajes;
}

BOOL ifav_lista_mensajes(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const array_t *mensajes,
                         const array_t *no_dividir)
{
    ASERTO_PUNTERO(datosImpr);
    if (salida == NULL || datosImpr == NULL || mensajes == NULL || no_dividir == NULL) return FALSO;
    const uint32_t n = arr_GetNumElementos(mensajes);
    ASERTO_TEXTO(n == arr_GetNumElementos(no_dividir), "num_elementos == arr_GetNumElementos(array_de_no_dividir)");
    // Tested apart from the assertion, so that a mismatch returns before a work file exists.
    if (n != arr_GetNumElementos(no_dividir)) return FALSO;
    char *fichero = lsttrab_crea(vdefObra.nombre, IFAV_PREFIJO);
    if (fichero == NULL) return FALSO;
    listado_t *l = vlist_abre_listado(fichero, VELKLIST_NO_COMPRIMIDO);
    if (l == NULL) {
        lsttrab_borra(fichero);
        return FALSO;
    }
    for (uint32_t i = 0; i < n; i++) {
        const BOOL bloque = arr_GetBOOL(no_dividir, i);
        if (bloque) vlist_inicia_bloque(l);
        vlist_printf(l, "%s\n", msg_texto(IFAV_CATALOGO, arr_GetUShort(mensajes, i)));
        if (bloque) vlist_termina_bloque(l);
    }
    vlist_cierra_listado(l);
    // The listing is closed before its file is printed, and the result is held so that the file is
    // deleted whether or not printing succeeded.
    const BOOL impreso = im_ImprimeFichero(salida, datosImpr, fichero, FALSO);
    lsttrab_borra(fichero);
    return impreso;
}

BOOL ifav_imprime_informacion(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, BOOL reducido)
{
    ASERTO_TEXTO(datosImpr != NULL, "datosImpr");
    // Read before anything changes, so that compression comes back only if it was on, even when
    // the note fails.
    const BOOL comprimido = im_EsComprimido();
    if (comprimido) im_Descomprime(salida);
    array_t *no_dividir = NULL;
    array_t *mensajes = ifav_mensajes(&no_dividir, reducido);
    const BOOL r = ifav_lista_mensajes(salida, datosImpr, mensajes, no_dividir);
    if (comprimido) im_Comprime(salida);
    arr_Destruir(mensajes);
    arr_Destruir(no_dividir);
    return r;
}
