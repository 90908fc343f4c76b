// segmento.cpp - segment lists and the point-list debug trace (see segmento.h).
#include "segmento.h"

#include <climits>
#include <cstdio>

#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

// Holds fixed-size arrays of segments and writes point lists to a debug trace file. Access to a
// segment goes through segmento, which checks the list and the 0-based position. Each trace call
// opens the file through abre, writes one block and closes it, so blocks follow one another in
// call order.
#define MODULO_FUENTE "segmento"

/* ---------------------------------------------------------------- segment lists */

lista_segmentos_t *seg_crea(uint32_t n)
{
    ASERTO(n <= USHRT_MAX);
    // The count is stored in 16 bits: without the limit, 65536 would be stored as 0.
    if (n > USHRT_MAX)
        n = USHRT_MAX;
    lista_segmentos_t *l = (lista_segmentos_t *)mem_calloc(1, sizeof(lista_segmentos_t));
    if (l == NULL)
        return NULL;
    l->num_segmentos = (uint16_t)n;
    l->segmentos = n > 0 ? (fd_segmento_t *)mem_calloc(n, sizeof(fd_segmento_t)) : NULL;
    // A count of 0 keeps seg_num in agreement with the missing array, so the list can still be
    // queried and freed.
    if (n > 0 && l->segmentos == NULL)
        l->num_segmentos = 0;
    return l;
}

uint16_t seg_num(const lista_segmentos_t *lista) { return lista != NULL ? lista->num_segmentos : 0; }

static fd_segmento_t *segmento(uint16_t pos, lista_segmentos_t *lista)
{
    ASERTO_TEXTO(lista != NULL, "(lista_segmentos) != NULL");
    if (lista == NULL)
        return NULL;
    ASERTO_TEXTO(pos < lista->num_segmentos, "pos < lista_segmentos->num_segmentos");
    if (pos >= lista->num_segmentos || lista->segmentos == NULL)
        return NULL;
    return &lista->segmentos[pos];
}

void seg_asigna(const punto_t *p, const punto_t *q, uint16_t pos, lista_segmentos_t *lista)
{
    fd_segmento_t *s = segmento(pos, lista);
    ASERTO(p != NULL && q != NULL);
    if (s == NULL || p == NULL || q == NULL)
        return;
    // The coordinates are copied, so p and q stay with the caller.
    s->origen = *p;
    s->extremo = *q;
}

punto_t *seg_origen(uint16_t pos, lista_segmentos_t *lista)
{
    fd_segmento_t *s = segmento(pos, lista);
    // Points into the list's own array: it is not to be freed, and it is valid only until
    // seg_libera.
    return s != NULL ? &s->origen : NULL;
}

punto_t *seg_extremo(uint16_t pos, lista_segmentos_t *lista)
{
    fd_segmento_t *s = segmento(pos, lista);
    return s != NULL ? &s->extremo : NULL;
}

void seg_libera(lista_segmentos_t *lista)
{
    ASERTO_TEXTO(lista != NULL, "(lista_segmentos) != NULL");
    if (lista == NULL)
        return;
    if (lista->segmentos != NULL)
        mem_free(lista->segmentos);
    mem_free(lista);
}

/* ---------------------------------------------------------------- the debug trace */

// One flag for both blocks: the run's first block, of either kind, starts
// the file, and every later one appends to it.
static BOOL s_trazaEscrita = FALSO;

// The trace is a debug aid: an open that fails gives no file and no stop.
static FILE *abre(void)
{
    FILE *f = lc_fopen_sin_control(FD_FICHERO, s_trazaEscrita ? "ab" : "wb");
    // Set only after a successful open, so if the first attempt fails the next one still starts
    // the file afresh.
    if (f != NULL)
        s_trazaEscrita = CIERTO;
    return f;
}

static void escribe_puntos(FILE *f, const lista_t *lista)
{
    // A NULL list writes just the closing blank line, which goes with the count 0 from cuenta.
    for (nodo_lista_t *n = lista != NULL ? l_primero(lista) : NULL; n != NULL; n = l_siguiente(n, lista)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        // The stream is opened in binary mode, so the line ends are written out as \r\n.
        if (p != NULL)
            fprintf(f, "%.9lf %.9lf\r\n", p->x, p->y);
    }
    fputs("\r\n", f);
}

static int cuenta(const lista_t *lista) { return lista != NULL ? (int)l_longitud(lista) : 0; }

void fd_puntos(const lista_t *lista)
{
    FILE *f = abre();
    if (f == NULL)
        return;
    fprintf(f, "%d \r\n", cuenta(lista));
    escribe_puntos(f, lista);
    fclose(f);
}

static const char *nombre_operacion(int codigo)
{
    switch (codigo) {
    case 0: return "UNION";
    case 1: return "INTER";
    case 2: return "DIF";
    case 3: return "A\xA5" "ADIR";
    // The literal is split because a hex escape takes in every hex digit after it: the A and D
    // that follow would become part of it.
    case 4: return "DIVIDIR";
    case 6: return "";
    default: return "??";
    }
}

void fd_operacion(const lista_t *lista1, const lista_t *lista2, const punto_t *p, const punto_t *q, int codigo)
{
    FILE *f = abre();
    if (f == NULL)
        return;
    // The first list always gets its count, 0 when NULL, whereas a NULL second list leaves out its
    // whole block.
    fprintf(f, "%s\r\n%d \r\n", nombre_operacion(codigo), cuenta(lista1));
    escribe_puntos(f, lista1);
    if (lista2 != NULL) {
        fprintf(f, "%d \r\n", cuenta(lista2));
        escribe_puntos(f, lista2);
    }
    // The two points are written only as a pair; with either one NULL both are left out.
    if (p != NULL && q != NULL)
        fprintf(f, "%.9lf %.9lf\r\n%.9lf %.9lf\r\n\r\n", p->x, p->y, q->x, q->y);
    fputs("\r\n", f);
    fclose(f);
}
