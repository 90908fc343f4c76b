// dxfarray.cpp - layer arrays of the output channels.
#define MODULO_FUENTE "dxfarray (SALIDAS)"

#include "dxfarray.h"

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// The void functions pass an empty second argument, so the return expands to a bare "return;". The
// NULL test after the assertion still leaves the function when execution goes on past the report,
// and the do/while wrapper keeps the whole macro one statement.
#define COMPRUEBA_ARRAY(array, valor)        \
    do {                                     \
        ASERTO_PUNTERO(array);               \
        if ((array) == NULL) return valor;   \
    } while (0)

/* ---------------------------------------------------------------- creation and release */

dxfarray_t *dxfarray_crea(void)
{
    dxfarray_t *array = static_cast<dxfarray_t *>(mem_calloc(1, sizeof(dxfarray_t)));
    // Every slot gets a record at creation. The counting, emptying and defining functions rely on
    // this and use registros[i] without a NULL test, so a slot must not be set to NULL later.
    for (int i = 0; i < NUM_MAXIMO_CAPAS; i++) array->registros[i] = capadxf_crea_vacia();
    array->num_de_capas = 0;
    array->hay_capas_definidas = FALSO;
    return array;
}

void dxfarray_destruye(dxfarray_t *array)
{
    COMPRUEBA_ARRAY(array, );
    for (int i = 0; i < NUM_MAXIMO_CAPAS; i++)
        if (array->registros[i] != NULL) capadxf_libera(array->registros[i]);
    mem_free(array);
}

/* ---------------------------------------------------------------- slots */

capadxf_t *dxfarray_capa(const dxfarray_t *array, int32_t indice)
{
    COMPRUEBA_ARRAY(array, NULL);
    ASERTO(indice >= 0 && indice < NUM_MAXIMO_CAPAS);
    if (indice < 0 || indice >= NUM_MAXIMO_CAPAS) return NULL;
    return array->registros[indice];
}

// Counts the activada marks of the records and not num_de_capas, because dxfarray_define_capa
// fills slots by layer number and leaves that count alone.
int32_t dxfarray_num_capas_definidas(const dxfarray_t *array)
{
    COMPRUEBA_ARRAY(array, 0);
    int32_t n = 0;
    for (int i = 0; i < NUM_MAXIMO_CAPAS; i++)
        if (array->registros[i]->activada) n++;
    return n;
}

void dxfarray_vacia(dxfarray_t *array)
{
    COMPRUEBA_ARRAY(array, );
    // The slots keep their records, so the same array can be filled again without a new
    // dxfarray_crea.
    for (int i = 0; i < NUM_MAXIMO_CAPAS; i++) capadxf_desactiva(array->registros[i]);
    array->num_de_capas = 0;
    array->hay_capas_definidas = FALSO;
}

/* ---------------------------------------------------------------- layers and current attributes */

void dxfarray_define_capa(dxfarray_t *array, BYTE numero, const char *nombre, BYTE pluma,
                          BYTE color, BYTE tipo_linea, BYTE extra, capadxf_t *actuales)
{
    COMPRUEBA_ARRAY(array, );
    ASERTO_TEXTO(actuales != NULL, "(valores_por_defecto) != NULL");
    if (actuales == NULL) return;
    // A BYTE runs from 0 to 255, which is exactly the range of the slots, so no index check is
    // needed here.
    capadxf_t *capa_guardada = array->registros[numero];
    ASERTO(!capadxf_esta_activada(capa_guardada));
    if (capadxf_esta_activada(capa_guardada)) return;   // a second definition changes nothing
    ASERTO_TEXTO((1 <= (short)pluma && (short)pluma <= 4) || (pluma == VPLAN_NOCAMBIAR),
                 "(1<=(short)num_pluma && (short)num_pluma<=4) || (num_pluma==VPLAN_NOCAMBIAR)");

    capadxf_activa(capa_guardada);
    array->hay_capas_definidas = CIERTO;
    actuales->numero = numero;
    capa_guardada->numero = numero;
    capadxf_pon_nombre(capa_guardada, nombre);
    // The value 255 is resolved now and not stored: with a current pen of 3, a layer defined with
    // pen 255 keeps 3 even if the current pen changes afterwards.
    capa_guardada->pluma = pluma == VPLAN_NOCAMBIAR ? actuales->pluma : pluma;
    capa_guardada->color = color == VPLAN_NOCAMBIAR ? actuales->color : color;
    capa_guardada->tipo_linea = tipo_linea == VPLAN_NOCAMBIAR ? actuales->tipo_linea : tipo_linea;
    capa_guardada->extra = extra == VPLAN_NOCAMBIAR ? actuales->extra : extra;
}

// One attribute by the rules of keep (255) and by layer (254).
static BYTE valor_atributo(BYTE valor, BYTE actual, BYTE de_capa, BOOL hay_capas)
{
    // With a current value of 2 and a layer value of 5, 255 gives 2, 254 gives 5 if layers are
    // defined and 2 if not, and 7 gives 7.
    if (valor == VPLAN_NOCAMBIAR) return actual;
    if (valor == VPLAN_PORCAPA) return hay_capas ? de_capa : actual;
    return valor;
}

void dxfarray_pon_atributos(dxfarray_t *array, BYTE capa, BYTE pluma, BYTE color,
                            BYTE tipo_linea, BYTE extra, capadxf_t *actuales)
{
    COMPRUEBA_ARRAY(array, );
    ASERTO_TEXTO(actuales != NULL, "(valores_por_defecto) != NULL");
    if (actuales == NULL) return;
    BYTE numero = capa == VPLAN_NOCAMBIAR ? actuales->numero : capa;
    capadxf_t *capa_guardada = array->registros[numero];
    ASERTO(capadxf_esta_activada(capa_guardada));
    if (!capadxf_esta_activada(capa_guardada)) return;   // no layer to take values from
    ASERTO_TEXTO((1 <= (short)pluma && (short)pluma <= 4) || (pluma == VPLAN_PORCAPA) ||
                     (pluma == VPLAN_NOCAMBIAR),
                 "(1<=(short)num_pluma && (short)num_pluma<=4) || (num_pluma==VPLAN_PORCAPA) || "
                 "(num_pluma==VPLAN_NOCAMBIAR)");
    // The current record is written only from here on, after the layer has been found defined, so
    // a call for an undefined layer leaves all of it as it was.
    actuales->numero = numero;
    capadxf_pon_nombre(actuales, capa_guardada->nombre);
    BOOL hay = array->hay_capas_definidas;
    actuales->pluma = valor_atributo(pluma, actuales->pluma, capa_guardada->pluma, hay);
    actuales->color = valor_atributo(color, actuales->color, capa_guardada->color, hay);
    actuales->tipo_linea = valor_atributo(tipo_linea, actuales->tipo_linea, capa_guardada->tipo_linea, hay);
    actuales->extra = valor_atributo(extra, actuales->extra, capa_guardada->extra, hay);
}

void dxfarray_anyade_capa(dxfarray_t *array, const capadxf_t *nueva_capa)
{
    COMPRUEBA_ARRAY(array, );
    ASERTO_TEXTO(nueva_capa != NULL, "(nueva_capa) != NULL");
    if (nueva_capa == NULL) return;
    const char *nombre = capadxf_nombre(nueva_capa);
    // Only the first num_de_capas slots are searched, since this function fills them without gaps.
    // The second bound keeps the index inside the array.
    for (int32_t i = 0; i < array->num_de_capas && i < NUM_MAXIMO_CAPAS; i++) {
        const capadxf_t *guardada = array->registros[i];
        if (!cad_cadenas_iguales(capadxf_nombre(guardada), nombre)) continue;
        // The colour difference is only reported: a name first added with colour 1 and then with
        // colour 3 stays in the list with 1.
        if (guardada->color != nueva_capa->color)
            aviso_interno("#1085#", CIERTO, nombre, (int)guardada->color, (int)nueva_capa->color,
                          (int)guardada->color);
        return;
    }
    ASERTO(array->num_de_capas < NUM_MAXIMO_CAPAS);
    if (array->num_de_capas >= NUM_MAXIMO_CAPAS) return;
    // num_de_capas is both the count and the next free slot, so the copy must come before the
    // increment.
    capadxf_copia(array->registros[array->num_de_capas], nueva_capa);
    array->num_de_capas++;
    array->hay_capas_definidas = CIERTO;
}
