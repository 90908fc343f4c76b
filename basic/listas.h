// listas.h - doubly linked lists of untyped element pointers.
//
// A lista_t is the suite's general container for collections that grow and
// shrink by insertion and removal: a record with its length and its two
// ends, and one nodo_lista_t per element.  Callers walk it with l_primero /
// l_siguiente and l_dato, or hand a callback to the walks and searches.
// Positions are 1-based: position 1 is the first node, l_longitud the last.
//
// Ownership: the record and its nodes are checked memory (velkspy) and
// belong to whoever created the list (l_crear or a function that returns a
// new list); l_destruir frees them, l_destruir_con_datos and l_liberar free
// the elements too, and l_concatenar / l_unir consume their second list.
// The list never owns its elements otherwise.  Nodes handed out stay valid
// until they are removed.  Elements may be NULL; the functions that free
// elements or hand them to a destructor skip NULL ones.
//
// Rules that hold: longitud is 0 exactly when both ends are NULL;
// primero->anterior and ultimo->siguiente are NULL; following siguiente
// from primero visits longitud nodes and ends at ultimo.  Every argument is
// checked: a NULL list, callback or node, a removal from an empty list, a
// position out of range or a node of another list is a failed check after
// which the call leaves the list as it was.
//
// Binary form (inside the caller's binary data file): the element count as
// an unsigned 16-bit little-endian number with no type letter, then each
// element as the caller's callback writes it.  A list of more than 65535
// elements has no binary form and is refused before anything is written.
// The reader takes every element form to hold at least one byte, so a count
// larger than what the file still holds is a read error naming the file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

typedef struct nodo_lista_t {
    void *dato;                        // the element
    struct nodo_lista_t *siguiente;    // next node, NULL after the last
    struct nodo_lista_t *anterior;     // previous node, NULL before the first
} nodo_lista_t;

typedef struct lista_t {
    int32_t longitud;                  // number of nodes
    nodo_lista_t *primero;             // NULL when empty
    nodo_lista_t *ultimo;              // NULL when empty
} lista_t;

// Callbacks.  Conditions answer non-zero for a match.
typedef void (*l_destructor_t)(void *elemento);
typedef void (*l_tratamiento_t)(void *elemento);
typedef void (*l_funcion_dato_t)(void *elemento, void *dato);
typedef BOOL (*l_condicion_t)(void *elemento, void *valor);
typedef BOOL (*l_condicion_si_t)(void *elemento);
typedef BOOL (*l_mayor_igual_t)(void *a, void *b);
typedef void (*l_graba_elemento_t)(void *elemento, FILE *fichero);
typedef void *(*l_lee_elemento_t)(FILE *fichero);

// --- the list and its ends ---
lista_t *l_crear(void);                                  // new empty list
int32_t l_longitud(const lista_t *lista);
BOOL l_vacia(const lista_t *lista);
void *l_cabeza(const lista_t *lista);                    // first element; NULL when empty
void *l_cola(const lista_t *lista);                      // last element; NULL when empty
nodo_lista_t *l_primero(const lista_t *lista);
nodo_lista_t *l_ultimo(const lista_t *lista);

// --- nodes ---
nodo_lista_t *l_siguiente(const nodo_lista_t *nodo, const lista_t *lista);   // NULL past the end
nodo_lista_t *l_anterior(const nodo_lista_t *nodo, const lista_t *lista);    // NULL before the first
// Wrapping from the last node to the first and back.
nodo_lista_t *l_siguiente_circular(const nodo_lista_t *nodo, const lista_t *lista);
nodo_lista_t *l_anterior_circular(const nodo_lista_t *nodo, const lista_t *lista);
void *l_dato(const nodo_lista_t *nodo);
void *l_sustituir(void *dato, nodo_lista_t *nodo, lista_t *lista);           // returns the old element
nodo_lista_t *l_nodo_posicion(int32_t n, const lista_t *lista);              // n in 1 .. longitud
int32_t l_posicion_nodo(const nodo_lista_t *nodo, const lista_t *lista);     // 1-based
nodo_lista_t *l_crear_nodo(void *dato, nodo_lista_t *anterior, nodo_lista_t *siguiente);

// --- insertion ---
lista_t *l_insertar_cabeza(void *dato, lista_t *lista);   // returns the list
lista_t *l_insertar_cola(void *dato, lista_t *lista);     // returns the list
void l_insertar_antes(void *dato, nodo_lista_t *nodo, lista_t *lista);
void l_insertar_despues(void *dato, nodo_lista_t *nodo, lista_t *lista);
// Appends unless the same pointer is already in the list; returns the list.
lista_t *l_insertar_unico(void *dato, lista_t *lista);

// --- removal ---
void *l_extraer_cabeza(lista_t *lista);                   // the list must not be empty
void *l_extraer_cola(lista_t *lista);
void *l_borrar_cabeza(lista_t *lista, BOOL devolver);     // the element when devolver, else NULL
void *l_extraer(nodo_lista_t *nodo, lista_t *lista);      // returns the node's element
// Removes the node; destructor(element) when both are non-NULL.
void l_borrar(l_destructor_t destructor, nodo_lista_t *nodo, lista_t *lista);

// --- freeing ---
void l_destruir(lista_t *lista);                          // nodes and record, not the elements
void l_destruir_con_datos(l_destructor_t destructor, lista_t *lista);
void l_liberar(lista_t *lista);                           // elements freed with mem_free
void l_liberar_elemento(void *elemento);                  // mem_free of one element

// --- whole lists ---
void l_anyadir_lista(lista_t *lista, const lista_t *subl);   // appends subl's elements; subl unchanged
lista_t *l_copiar(const lista_t *lista);                     // new list, same elements
// Moves the nodes of subl to the end of lista and frees the record of subl.
void l_concatenar(lista_t *lista, lista_t *subl);
// Appends the elements of aanadir not already in l, then destroys aanadir.
void l_unir(lista_t *l, lista_t *aanadir);
// New list sorted by insertion: each element goes before the first one
// already placed for which mayor_igual(placed, element) holds, else last.
lista_t *l_ordenar(l_mayor_igual_t mayor_igual, const lista_t *lista);
lista_t *l_invertir(const lista_t *lista);                   // new list in reverse order
// The element of correspondencia at the position elemento has in base.
void *l_correspondiente(const void *elemento, const lista_t *base, const lista_t *correspondencia);
array_t *l_a_array(const lista_t *lista);                    // new elem_PUNTERO array

// --- walks and searches ---
void l_recorrer(l_tratamiento_t tratamiento, const lista_t *lista);
void l_recorrer_con_dato(l_funcion_dato_t funcion, const lista_t *lista, void *dato);
// First node whose element satisfies condicion(elemento, valor), or NULL.
nodo_lista_t *l_buscar(l_condicion_t condicion, void *valor, const lista_t *lista);
// As l_buscar; *posicion (may be NULL) gets the 1-based position, 0 when none.
nodo_lista_t *l_buscar_posicion(l_condicion_t condicion, void *valor, const lista_t *lista,
                                uint16_t *posicion);
nodo_lista_t *l_buscar_si(l_condicion_si_t condicion, const lista_t *lista);
BOOL l_condicion_igual(void *elemento, void *valor);         // pointer equality

// --- binary form ---
void l_grabar(l_graba_elemento_t graba_elemento, const lista_t *lista, FILE *fichero);
// New list of the stored elements; lee_elemento must not return NULL.
lista_t *l_leer(l_lee_elemento_t lee_elemento, FILE *fichero);
