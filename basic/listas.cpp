// listas.cpp - doubly linked lists of untyped element pointers.  See
// listas.h for the model and the rules that hold.
//
// Every change goes through a handful of primitives (insertion before a
// node, at either end, and unlinking a node), so the ends and the length are
// kept right in one place.  A node is taken for one of the list's when its
// neighbours point back at it (or, at an end, the list does): a constant-time
// test that keeps a node of another list from breaking this one's ends.
#define MODULO_FUENTE "listas (BASICOS)"

#include "listas.h"

#include <climits>

#include "veassert.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"

// A NULL list is a failed check; the call returns valor.
#define COMPRUEBA_LISTA(l, valor)  \
    do {                           \
        ASERTO(l != NULL);         \
        if ((l) == NULL)           \
            return valor;          \
    } while (0)

#define COMPRUEBA_NODO(n, valor)   \
    do {                           \
        ASERTO_PUNTERO(n);         \
        if ((n) == NULL)           \
            return valor;          \
    } while (0)

static BOOL nodo_de(const nodo_lista_t *nodo, const lista_t *lista)
{
    BOOL antes = nodo->anterior != NULL ? nodo->anterior->siguiente == nodo : lista->primero == nodo;
    BOOL despues = nodo->siguiente != NULL ? nodo->siguiente->anterior == nodo : lista->ultimo == nodo;
    return (antes && despues) ? CIERTO : FALSO;
}

// The checks of an operation that relinks nodo.
static BOOL nodo_valido(const nodo_lista_t *nodo, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, FALSO);
    COMPRUEBA_NODO(nodo, FALSO);
    BOOL nodo_en_lista = nodo_de(nodo, lista);
    ASERTO(nodo_en_lista);
    return nodo_en_lista;
}

/* ------------------------------------------------------------------ */
/* The list and its ends                                               */
/* ------------------------------------------------------------------ */

lista_t *l_crear(void)
{
    lista_t *lista = (lista_t *)mem_malloc(sizeof(lista_t));
    if (lista == NULL)
        return NULL;
    lista->longitud = 0;
    lista->primero = NULL;
    lista->ultimo = NULL;
    return lista;
}

int32_t l_longitud(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, 0);
    return lista->longitud;
}

BOOL l_vacia(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, CIERTO);
    return lista->longitud == 0 ? CIERTO : FALSO;
}

void *l_cabeza(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    return lista->primero != NULL ? lista->primero->dato : NULL;
}

void *l_cola(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    return lista->ultimo != NULL ? lista->ultimo->dato : NULL;
}

nodo_lista_t *l_primero(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    return lista->primero;
}

nodo_lista_t *l_ultimo(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    return lista->ultimo;
}

/* ------------------------------------------------------------------ */
/* Nodes                                                               */
/* ------------------------------------------------------------------ */

nodo_lista_t *l_siguiente(const nodo_lista_t *nodo, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    COMPRUEBA_NODO(nodo, NULL);
    return nodo->siguiente;
}

nodo_lista_t *l_anterior(const nodo_lista_t *nodo, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    COMPRUEBA_NODO(nodo, NULL);
    return nodo->anterior;
}

nodo_lista_t *l_siguiente_circular(const nodo_lista_t *nodo, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    COMPRUEBA_NODO(nodo, NULL);
    return nodo->siguiente != NULL ? nodo->siguiente : lista->primero;
}

nodo_lista_t *l_anterior_circular(const nodo_lista_t *nodo, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    COMPRUEBA_NODO(nodo, NULL);
    return nodo->anterior != NULL ? nodo->anterior : lista->ultimo;
}

void *l_dato(const nodo_lista_t *nodo)
{
    COMPRUEBA_NODO(nodo, NULL);
    return nodo->dato;
}

void *l_sustituir(void *dato, nodo_lista_t *nodo, lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    COMPRUEBA_NODO(nodo, NULL);
    void *viejo = nodo->dato;
    nodo->dato = dato;
    return viejo;
}

nodo_lista_t *l_nodo_posicion(int32_t n, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO(n > 0 && n <= lista->longitud);
    if (n <= 0 || n > lista->longitud)
        return NULL;
    nodo_lista_t *nodo = lista->primero;
    for (int32_t i = 1; i < n && nodo != NULL; i++)
        nodo = nodo->siguiente;
    return nodo;
}

int32_t l_posicion_nodo(const nodo_lista_t *nodo, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, 0);
    COMPRUEBA_NODO(nodo, 0);
    int32_t posicion = 1;
    for (const nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente, posicion++)
        if (n == nodo)
            return posicion;
    BOOL nodo_en_lista = FALSO;
    ASERTO(nodo_en_lista);
    return 0;
}

nodo_lista_t *l_crear_nodo(void *dato, nodo_lista_t *anterior, nodo_lista_t *siguiente)
{
    nodo_lista_t *nodo = (nodo_lista_t *)mem_malloc(sizeof(nodo_lista_t));
    if (nodo == NULL)
        return NULL;
    nodo->dato = dato;
    nodo->anterior = anterior;
    nodo->siguiente = siguiente;
    return nodo;
}

/* ------------------------------------------------------------------ */
/* Insertion                                                           */
/* ------------------------------------------------------------------ */

lista_t *l_insertar_cabeza(void *dato, lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    nodo_lista_t *nodo = l_crear_nodo(dato, NULL, lista->primero);
    if (nodo == NULL)
        return lista;
    if (lista->primero != NULL)
        lista->primero->anterior = nodo;
    else
        lista->ultimo = nodo;
    lista->primero = nodo;
    lista->longitud++;
    return lista;
}

lista_t *l_insertar_cola(void *dato, lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    nodo_lista_t *nodo = l_crear_nodo(dato, lista->ultimo, NULL);
    if (nodo == NULL)
        return lista;
    if (lista->ultimo != NULL)
        lista->ultimo->siguiente = nodo;
    else
        lista->primero = nodo;
    lista->ultimo = nodo;
    lista->longitud++;
    return lista;
}

// Before a node that is known to be the list's.
static void inserta_antes(void *dato, nodo_lista_t *nodo, lista_t *lista)
{
    if (nodo->anterior == NULL) {
        l_insertar_cabeza(dato, lista);
        return;
    }
    nodo_lista_t *nuevo = l_crear_nodo(dato, nodo->anterior, nodo);
    if (nuevo == NULL)
        return;
    nodo->anterior->siguiente = nuevo;
    nodo->anterior = nuevo;
    lista->longitud++;
}

void l_insertar_antes(void *dato, nodo_lista_t *nodo, lista_t *lista)
{
    if (!nodo_valido(nodo, lista))
        return;
    inserta_antes(dato, nodo, lista);
}

void l_insertar_despues(void *dato, nodo_lista_t *nodo, lista_t *lista)
{
    if (!nodo_valido(nodo, lista))
        return;
    if (nodo->siguiente == NULL)
        l_insertar_cola(dato, lista);
    else
        inserta_antes(dato, nodo->siguiente, lista);
}

lista_t *l_insertar_unico(void *dato, lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    if (l_buscar(l_condicion_igual, dato, lista) == NULL)
        l_insertar_cola(dato, lista);
    return lista;
}

/* ------------------------------------------------------------------ */
/* Removal                                                             */
/* ------------------------------------------------------------------ */

void *l_extraer_cabeza(lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO(lista->longitud);
    nodo_lista_t *nodo = lista->primero;
    if (nodo == NULL)
        return NULL;
    void *dato = nodo->dato;
    lista->primero = nodo->siguiente;
    if (lista->primero != NULL)
        lista->primero->anterior = NULL;
    else
        lista->ultimo = NULL;
    lista->longitud--;
    mem_free(nodo);
    return dato;
}

void *l_extraer_cola(lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO(lista->longitud);
    nodo_lista_t *nodo = lista->ultimo;
    if (nodo == NULL)
        return NULL;
    void *dato = nodo->dato;
    lista->ultimo = nodo->anterior;
    if (lista->ultimo != NULL)
        lista->ultimo->siguiente = NULL;
    else
        lista->primero = NULL;
    lista->longitud--;
    mem_free(nodo);
    return dato;
}

void *l_borrar_cabeza(lista_t *lista, BOOL devolver)
{
    void *dato = l_extraer_cabeza(lista);
    return devolver ? dato : NULL;
}

// Unlinks and frees a node of the list; FALSO (after the report) when nodo
// is not one of its nodes.
static BOOL quita(nodo_lista_t *nodo, lista_t *lista, void **dato)
{
    *dato = NULL;
    if (!nodo_valido(nodo, lista))
        return FALSO;
    if (nodo == lista->primero) {
        *dato = l_extraer_cabeza(lista);
    } else if (nodo == lista->ultimo) {
        *dato = l_extraer_cola(lista);
    } else {
        *dato = nodo->dato;
        nodo->anterior->siguiente = nodo->siguiente;
        nodo->siguiente->anterior = nodo->anterior;
        lista->longitud--;
        mem_free(nodo);
    }
    return CIERTO;
}

void *l_extraer(nodo_lista_t *nodo, lista_t *lista)
{
    void *dato;
    quita(nodo, lista, &dato);
    return dato;
}

void l_borrar(l_destructor_t destructor, nodo_lista_t *nodo, lista_t *lista)
{
    void *dato;
    if (quita(nodo, lista, &dato) && dato != NULL && destructor != NULL)
        destructor(dato);
}

/* ------------------------------------------------------------------ */
/* Freeing                                                             */
/* ------------------------------------------------------------------ */

void l_destruir(lista_t *lista)
{
    COMPRUEBA_LISTA(lista, );
    nodo_lista_t *nodo = lista->primero;
    while (nodo != NULL) {
        nodo_lista_t *siguiente = nodo->siguiente;
        mem_free(nodo);
        nodo = siguiente;
    }
    mem_free(lista);
}

void l_destruir_con_datos(l_destructor_t destructor, lista_t *lista)
{
    COMPRUEBA_LISTA(lista, );
    while (lista->primero != NULL)
        l_borrar(destructor, lista->primero, lista);
    mem_free(lista);
}

void l_liberar_elemento(void *elemento)
{
    ASERTO_PUNTERO(elemento);
    if (elemento != NULL)
        mem_free(elemento);
}

void l_liberar(lista_t *lista)
{
    l_destruir_con_datos(l_liberar_elemento, lista);
}

/* ------------------------------------------------------------------ */
/* Whole lists                                                         */
/* ------------------------------------------------------------------ */

void l_anyadir_lista(lista_t *lista, const lista_t *subl)
{
    COMPRUEBA_LISTA(lista, );
    COMPRUEBA_LISTA(subl, );
    // Counted, so that a list appended to itself is doubled, not walked for ever.
    int32_t n = subl->longitud;
    const nodo_lista_t *nodo = subl->primero;
    for (int32_t i = 0; i < n && nodo != NULL; i++, nodo = nodo->siguiente)
        l_insertar_cola(nodo->dato, lista);
}

lista_t *l_copiar(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    lista_t *copia = l_crear();
    if (copia != NULL)
        l_anyadir_lista(copia, lista);
    return copia;
}

void l_concatenar(lista_t *lista, lista_t *subl)
{
    COMPRUEBA_LISTA(lista, );
    COMPRUEBA_LISTA(subl, );
    if (subl->primero != NULL) {
        if (lista->ultimo != NULL) {
            lista->ultimo->siguiente = subl->primero;
            subl->primero->anterior = lista->ultimo;
        } else {
            lista->primero = subl->primero;
        }
        lista->ultimo = subl->ultimo;
        lista->longitud += subl->longitud;
    }
    mem_free(subl);
}

void l_unir(lista_t *l, lista_t *aanadir)
{
    COMPRUEBA_LISTA(l, );
    COMPRUEBA_LISTA(aanadir, );
    for (const nodo_lista_t *nodo = aanadir->primero; nodo != NULL; nodo = nodo->siguiente)
        l_insertar_unico(nodo->dato, l);
    l_destruir(aanadir);
}

lista_t *l_ordenar(l_mayor_igual_t mayor_igual, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO(mayor_igual != NULL);
    if (mayor_igual == NULL)
        return l_copiar(lista);
    lista_t *ordenada = l_crear();
    if (ordenada == NULL)
        return NULL;
    for (const nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente) {
        nodo_lista_t *e = ordenada->primero;
        while (e != NULL && !mayor_igual(e->dato, n->dato))
            e = e->siguiente;
        if (e != NULL)
            inserta_antes(n->dato, e, ordenada);
        else
            l_insertar_cola(n->dato, ordenada);
    }
    return ordenada;
}

lista_t *l_invertir(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    lista_t *inversa = l_crear();
    if (inversa == NULL)
        return NULL;
    for (const nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente)
        l_insertar_cabeza(n->dato, inversa);
    return inversa;
}

void *l_correspondiente(const void *elemento, const lista_t *base, const lista_t *correspondencia)
{
    COMPRUEBA_LISTA(base, NULL);
    COMPRUEBA_LISTA(correspondencia, NULL);
    ASERTO(base->longitud == correspondencia->longitud);
    const nodo_lista_t *b = base->primero;
    const nodo_lista_t *c = correspondencia->primero;
    for (; b != NULL && c != NULL; b = b->siguiente, c = c->siguiente)
        if (b->dato == elemento)
            return c->dato;
    BOOL elemento_en_base = FALSO;
    ASERTO(elemento_en_base);
    return NULL;
}

array_t *l_a_array(const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    array_t *array = arr_Crear(0, elem_PUNTERO, 0);
    if (array == NULL)
        return NULL;
    for (const nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente)
        arr_AnyadirPuntero(array, n->dato);
    return array;
}

/* ------------------------------------------------------------------ */
/* Walks and searches                                                  */
/* ------------------------------------------------------------------ */

// The walks take the next node before the call, so that the callback may
// remove the node it was given.
void l_recorrer(l_tratamiento_t tratamiento, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, );
    ASERTO_PUNTERO(tratamiento);
    if (tratamiento == NULL)
        return;
    for (const nodo_lista_t *n = lista->primero; n != NULL;) {
        const nodo_lista_t *siguiente = n->siguiente;
        tratamiento(n->dato);
        n = siguiente;
    }
}

void l_recorrer_con_dato(l_funcion_dato_t funcion, const lista_t *lista, void *dato)
{
    COMPRUEBA_LISTA(lista, );
    ASERTO_PUNTERO(funcion);
    if (funcion == NULL)
        return;
    for (const nodo_lista_t *n = lista->primero; n != NULL;) {
        const nodo_lista_t *siguiente = n->siguiente;
        funcion(n->dato, dato);
        n = siguiente;
    }
}

// First node satisfying condicion, and its 1-based position (0 when none).
static nodo_lista_t *busca(l_condicion_t condicion, void *valor, const lista_t *lista, int32_t *posicion)
{
    *posicion = 0;
    int32_t i = 1;
    for (nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente, i++) {
        if (condicion(n->dato, valor)) {
            *posicion = i;
            return n;
        }
    }
    return NULL;
}

nodo_lista_t *l_buscar(l_condicion_t condicion, void *valor, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO_PUNTERO(condicion);
    if (condicion == NULL)
        return NULL;
    int32_t posicion;
    return busca(condicion, valor, lista, &posicion);
}

nodo_lista_t *l_buscar_posicion(l_condicion_t condicion, void *valor, const lista_t *lista,
                                uint16_t *posicion)
{
    if (posicion != NULL)
        *posicion = 0;
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO_PUNTERO(condicion);
    if (condicion == NULL)
        return NULL;
    int32_t encontrada;
    nodo_lista_t *nodo = busca(condicion, valor, lista, &encontrada);
    // A position past the 16-bit range cannot be told: it is not passed on
    // cut down to another position.
    ASERTO(encontrada <= USHRT_MAX);
    if (posicion != NULL)
        *posicion = encontrada <= USHRT_MAX ? (uint16_t)encontrada : (uint16_t)USHRT_MAX;
    return nodo;
}

nodo_lista_t *l_buscar_si(l_condicion_si_t condicion, const lista_t *lista)
{
    COMPRUEBA_LISTA(lista, NULL);
    ASERTO_PUNTERO(condicion);
    if (condicion == NULL)
        return NULL;
    for (nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente)
        if (condicion(n->dato))
            return n;
    return NULL;
}

BOOL l_condicion_igual(void *elemento, void *valor)
{
    return elemento == valor ? CIERTO : FALSO;
}

/* ------------------------------------------------------------------ */
/* Binary form                                                         */
/* ------------------------------------------------------------------ */

void l_grabar(l_graba_elemento_t graba_elemento, const lista_t *lista, FILE *fichero)
{
    COMPRUEBA_LISTA(lista, );
    ASERTO_PUNTERO(graba_elemento);
    ASERTO_PUNTERO(fichero);
    // Refused before the first byte, so that no file is left with a count
    // that does not match what follows it.
    ASERTO(l_longitud(lista) <= USHRT_MAX);
    if (graba_elemento == NULL || fichero == NULL || lista->longitud > USHRT_MAX || lista->longitud < 0)
        return;
    uint16_t n = (uint16_t)lista->longitud;
    unsigned char cuenta[2] = { (unsigned char)(n & 0xFF), (unsigned char)(n >> 8) };
    lc_fwrite(cuenta, 1, sizeof cuenta, fichero, MODULO_FUENTE, __LINE__);
    for (const nodo_lista_t *nodo = lista->primero; nodo != NULL; nodo = nodo->siguiente)
        graba_elemento(nodo->dato, fichero);
}

lista_t *l_leer(l_lee_elemento_t lee_elemento, FILE *fichero)
{
    ASERTO_PUNTERO(lee_elemento);
    ASERTO_PUNTERO(fichero);
    if (lee_elemento == NULL || fichero == NULL)
        return l_crear();
    unsigned char cuenta[2];
    lc_fread(cuenta, 1, sizeof cuenta, fichero, MODULO_FUENTE, __LINE__);
    uint16_t n = (uint16_t)(cuenta[0] | (cuenta[1] << 8));
    // Every element takes at least one byte: a count beyond what is left is
    // a damaged file, stopped before any element is read.
    rest_exige(fichero, n);
    lista_t *lista = l_crear();
    if (lista == NULL)
        return NULL;
    for (uint16_t i = 0; i < n; i++) {
        void *dato = lee_elemento(fichero);
        ASERTO(dato != NULL);
        l_insertar_cola(dato, lista);
    }
    return lista;
}
