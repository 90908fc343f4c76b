// p_celosi.cpp - the lattice labels (see p_celosi.h).
#include "p_celosi.h"

#include <cmath>
#include <cstdio>

#include "array.h"
#include "portico.h"
#include "tramo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigcel.h"
#include "vigdatos.h"
#include "vigtramo.h"

// Keeps a row of labels in step with the lattice pieces of a frame. cel_Crear turns each usable
// piece into a label request whose owner is the piece itself, and ref_Crear builds the row from
// those requests. Later calls go from an index in the frame's list to the piece, then from the
// piece to its label item, because skipped pieces make the two numberings differ. The two editing
// calls change the frame record as well as the row, and mark the beam's span as not calculated.
#define MODULO_FUENTE "p_celosi (PORTICO)"

#define CEL_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define CEL_TEXTO_CELOSIAS 113
#define CEL_TEXTO_REFUERZO 114

static const char *texto_catalogo(uint16_t n)
{
    // A missing catalogue text becomes an empty string, so the %s in cel_Texto never receives
    // NULL.
    const char *t = msg_texto(CEL_CATALOGO, n);
    return t != NULL ? t : "";
}

char *cel_Texto(uint16_t numero, BOOL refuerzo, double dl_min, double dl_max)
{
    char b[256];
    // The length is rounded, not cut: 0.29 * 100. falls just under 29 in binary and would print as
    // 28. With numero 2 and an extent from 0.50 to 1.75 the label is "2", text 114 and "125cm".
    if (refuerzo)
        snprintf(b, sizeof b, "%d%s%dcm", (int)numero, texto_catalogo(CEL_TEXTO_REFUERZO),
                 (int)std::round((dl_max - dl_min) * 100.));
    else
        snprintf(b, sizeof b, "%d%s", (int)numero, texto_catalogo(CEL_TEXTO_CELOSIAS));
    return cad_duplica(b);
}

static struct celosia *pieza_de(const celosias_t *c, uint32_t pieza)
{
    // NULL covers both a row without a frame and an index that yields no piece, so callers need a
    // single test.
    const struct portico *p = c->portico != NULL ? c->portico->port : NULL;
    return p != NULL ? vig_celosia_portico(p, pieza) : NULL;
}

static uint32_t item_de(const celosias_t *c, const struct celosia *cel)
{
    // UINT32_MAX stands for "no label", which is normal for a piece that cel_Crear skipped.
    return cel != NULL ? ref_BuscaDueno(c->referencias, cel) : UINT32_MAX;
}

static void marca_no_calculado(const celosias_t *c, const struct celosia *cel)
{
    // Follows portico and port unchecked: call it only with a piece obtained from pieza_de, which
    // has already proved both pointers.
    struct tramo *t = vig_tramo_portico(c->portico->port, vig_viga_celosia(cel));
    if (t != NULL) t->calculado = FALSO;
}

celosias_t *cel_Crear(const dib_bandas_t *portico, double y)
{
    ASERTO_PUNTERO(portico);
    celosias_t *c = new celosias_t{};
    c->portico = portico;
    c->y = y;
    array_t *peticiones = arr_Crear(0, elem_PUNTERO, 0);
    const struct portico *port = portico != NULL ? portico->port : NULL;
    const uint32_t n = port != NULL && port->celosias != NULL ? arr_GetNumElementos(port->celosias) : 0;
    // Without a positive scale divisor the beam lengths are used undivided, which also avoids a
    // division by zero.
    const int32_t d = portico != NULL && portico->opc != NULL && portico->opc->div_escala > 0
                          ? portico->opc->div_escala
                          : 1;
    for (uint32_t i = 0; i < n && portico->vertices != NULL; i++) {
        struct celosia *vigcel = (struct celosia *)arr_GetPuntero(port->celosias, i);
        if (vigcel == NULL) continue;
        ASERTO(vigcel->numCelosiasIguales > 0);
        if (vigcel->numCelosiasIguales == 0) continue;
        const uint16_t viga = vig_viga_celosia(vigcel);
        const struct tramo *t = vig_tramo_portico(port, viga);
        // The beam number also indexes the vertices, so its range is checked before the point is
        // read.
        if (t == NULL || (uint32_t)viga >= arr_GetNumElementos(portico->vertices)) continue;
        double dl_min = 0., dl_max = 0., xv = 0., yv = 0.;
        vig_intervalo_celosia(vigcel, &dl_min, &dl_max);
        arr_GetPunto2D(portico->vertices, viga, &xv, &yv);
        // Only the beam's own lengths are divided by the scale; the vertex is taken as already in
        // drawing units. With xv 2.0, offset 0.10, extent 0.4 to 1.6 and d 50, x is 2.0 + 0.002 +
        // 0.02 = 2.022.
        const double x = xv + t->despOrigen.dl / d + (dl_min + dl_max) / 2. / d;
        char *texto = cel_Texto(vigcel->numCelosiasIguales, vigcel->refuerzo, dl_min, dl_max);
        const char *textos[1] = {texto};
        arr_AnyadirPuntero(peticiones, ref_CreaPeticion(x, vigcel, 1, textos, vigcel->marca, vigcel->modificada));
        cad_libera(texto);
    }
    c->referencias = ref_Crear(portico, peticiones, y);
    // The requests are needed until ref_Crear has returned. Each slot is cleared so that the array
    // holds no freed pointer when it is destroyed.
    for (uint32_t i = 0; i < arr_GetNumElementos(peticiones); i++) {
        ref_DestruirPeticion((conjunto_referencias *)arr_GetPuntero(peticiones, i));
        arr_SetPuntero(peticiones, i, NULL);
    }
    arr_Destruir(peticiones);
    return c;
}

void cel_Destruir(celosias_t *celosias)
{
    ASERTO_PUNTERO(celosias);
    if (celosias == NULL) return;
    ref_Destruir(celosias->referencias);
    delete celosias;
}

const struct limites_t *cel_GetLimites(celosias_t *celosias)
{
    ASERTO_PUNTERO(celosias);
    return celosias != NULL ? ref_GetLimites(celosias->referencias) : NULL;
}

Zona2D *cel_GetZona(const celosias_t *celosias)
{
    ASERTO_PUNTERO(celosias);
    return celosias != NULL ? ref_GetZona(celosias->referencias) : NULL;
}

double cel_GetY(const celosias_t *celosias)
{
    ASERTO_PUNTERO(celosias);
    return celosias != NULL ? celosias->y : 0.0;
}

uint32_t cel_GetNumPiezas(const celosias_t *celosias)
{
    ASERTO_PUNTERO(celosias);
    const struct portico *p = celosias != NULL && celosias->portico != NULL ? celosias->portico->port : NULL;
    // Counts the frame's pieces, not the labels, so a valid index can still have no label.
    return p != NULL && p->celosias != NULL ? arr_GetNumElementos(p->celosias) : 0;
}

void cel_Dibujar(celosias_t *celosias, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(celosias);
    if (celosias != NULL) ref_Dibujar(celosias->referencias, clip, salida);
}

void cel_Desplaza(celosias_t *celosias, double dy)
{
    ASERTO_PUNTERO(celosias);
    if (celosias == NULL) return;
    // The stored height moves with the row, otherwise cel_GetY would report the old place.
    celosias->y += dy;
    ref_Desplaza(celosias->referencias, 0.0, dy);
}

void cel_Coloca(celosias_t *celosias)
{
    ASERTO_PUNTERO(celosias);
    if (celosias != NULL) ref_Coloca(celosias->referencias);
}

const struct limites_t *cel_GetLimitesPieza(celosias_t *celosias, uint32_t pieza)
{
    ASERTO_PUNTERO(celosias);
    if (celosias == NULL) return NULL;
    const uint32_t item = item_de(celosias, pieza_de(celosias, pieza));
    // Word 0 is the whole label, since each request carries one text.
    return item != UINT32_MAX ? ref_GetLimitesPalabra(celosias->referencias, item, 0) : NULL;
}

void cel_DibujarPieza(celosias_t *celosias, uint32_t pieza, BOOL borrar, const struct limites_t *clip,
                      vplan_salida_t *salida)
{
    ASERTO_PUNTERO(celosias);
    if (celosias == NULL) return;
    const uint32_t item = item_de(celosias, pieza_de(celosias, pieza));
    if (item != UINT32_MAX) ref_DibujarPalabra(celosias->referencias, item, 0, borrar, clip, salida);
}

void cel_BorraPieza(celosias_t *celosias, uint32_t pieza)
{
    ASERTO_PUNTERO(celosias);
    if (celosias == NULL) return;
    struct celosia *vigcel = pieza_de(celosias, pieza);
    if (vigcel == NULL) return;
    ASERTO(vigcel->refuerzo);
    if (!vigcel->refuerzo) return;   // a base piece stays, and so does its label
    // The beam number and the label are both looked up through the piece, so these steps come
    // before the piece leaves the list and is freed.
    marca_no_calculado(celosias, vigcel);
    const uint32_t item = item_de(celosias, vigcel);
    if (item != UINT32_MAX) ref_BorraPalabra(celosias->referencias, item, 0);
    arr_BorrarPuntero(celosias->portico->port->celosias, pieza);
    vig_libera_celosia(vigcel);
}

BOOL cel_CambiaPieza(celosias_t *celosias, uint32_t pieza, uint16_t numero, double dl_min, double dl_max,
                     vplan_salida_t *salida)
{
    ASERTO_PUNTERO(celosias);
    if (celosias == NULL) return FALSO;
    struct celosia *vigcel = pieza_de(celosias, pieza);
    if (vigcel == NULL) return FALSO;
    marca_no_calculado(celosias, vigcel);
    char *texto = cel_Texto(numero, vigcel->refuerzo, dl_min, dl_max);
    // The piece is changed before the label so that marca and modificada, read below, are its
    // state after the change.
    vig_cambia_celosia(vigcel, numero, dl_min, dl_max);
    const uint32_t item = item_de(celosias, vigcel);
    // A piece without a label is still changed, but the result is then FALSO because no label
    // grew.
    const BOOL crece = item != UINT32_MAX && ref_CambiaTexto(celosias->referencias, item, 0, texto, vigcel->marca,
                                                             vigcel->modificada, CIERTO, salida);
    cad_libera(texto);
    return crece;
}
