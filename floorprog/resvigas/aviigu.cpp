// aviigu.cpp - equal-reinforcement groups of beam alignments (see aviigu.h).
#include "aviigu.h"

#include <cstdint>

#include "aliviga.h"
#include "alviact.h"
#include "array.h"
#include "avi.h"
#include "dlginfo.h"
#include "opcentor.h"
#include "planta.h"
#include "sonido.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "viga.h"
#include "vigageo.h"
#include "vplan.h"

// Runs the picking that puts alignments under a common group number or takes them out of one.
// Starting the option makes an empty list and lights the existing groups; picks then set the
// selection shared with the other options, fill or thin the list and toggle highlights, and the
// second button writes the number to the members inside an undo step. Highlights are exclusive-or,
// so each step must toggle exactly what an earlier one drew. The static handlers at the end unwrap
// the floor and pass it to these steps.
#define MODULO_FUENTE "aviigu"
#define TIPO_PLANTA "struct planta_uni_t *"
#define COLOR_GRUPOS 10

// Borrowed pointers to the floor's alignments; NULL until the option starts. While something is
// selected, an empty list means it stands alone, and thinning the list never leaves just one in
// it.
static array_t *s_opaviIgualacion = NULL;

array_t *avi_lista_igualacion(void) { return s_opaviIgualacion; }

void avi_destruye_lista_igualacion(void)
{
    if (s_opaviIgualacion != NULL) arr_DestruirPunteros(s_opaviIgualacion, NULL);
    s_opaviIgualacion = NULL;
}

static uint32_t miembros(void) { return s_opaviIgualacion != NULL ? arr_GetNumElementos(s_opaviIgualacion) : 0; }

static BOOL en_lista(const aliviga_t *al, uint32_t *pos)
{
    for (uint32_t i = 0; i < miembros(); i++)
        if (arr_GetPuntero(s_opaviIgualacion, i) == al) {
            if (pos != NULL) *pos = i;
            return CIERTO;
        }
    return FALSO;
}

static void vacia_lista(void)
{
    if (s_opaviIgualacion != NULL) arr_ReducirPunteros(s_opaviIgualacion, 0, NULL);
}

/* ---------------------------------------------------------------- the steps */

void avi_igualacion_inicio(planta_uni_t *planta)
{
    ASERTO_TEXTO(s_opaviIgualacion == NULL, "s_opaviIgualacion == NULL");
    avi_destruye_lista_igualacion();
    s_opaviIgualacion = arr_CrearPunteros();
    // Asks for the numbers other than 0, so all existing groups light up in colour 10.
    if (planta != NULL && pl_alivigas(planta) != NULL) avi_dibuja_igualaciones(0, 0, planta, 0);
    avi_mensaje("#459#");
}

// The first pick: the alignment is selected; a member of a group brings the
// whole group into the list.
static void primera(aliviga_t *r, planta_uni_t *planta)
{
    aliviga_t **sel = avi_ref_seleccion();
    *sel = r;
    const uint16_t a = alvi_id(r);
    avi_dibuja_igualaciones(1, a, planta, 0);   // the group's colour 10 off
    array_t *grupo = a != 0 ? alvi_con_id(a, planta) : NULL;
    if (grupo == NULL) {   // alone: no number, or the last one carrying it
        avi_dibuja(r, planta);
        return;
    }
    ASERTO_TEXTO(miembros() == 0, "l_longitud(s_opaviIgualacion) == 0");
    vacia_lista();
    for (uint32_t i = 0; i < arr_GetNumElementos(grupo); i++) {
        aliviga_t *m = (aliviga_t *)arr_GetPuntero(grupo, i);
        arr_AnyadirPuntero(s_opaviIgualacion, m);
        avi_dibuja(m, planta);
    }
    // The list has its own copy of the pointers, so the array from alvi_con_id can go.
    arr_DestruirPunteros(grupo, NULL);
}

// Undoes what the pick drew before the comparison: colour 12 off again, and colour 10 back on
// under the same test on nr that took it off.
static void rehusa(aliviga_t *r, uint16_t nr, planta_uni_t *planta)
{
    char *m = tu_mensaje_printf("#452#", 100, "#494#");
    di_DlogError("%s", 0, m != NULL ? m : "");
    if (m != NULL) msg_libera(m);
    avi_dibuja(r, planta);
    const uint16_t ns = alvi_id(*avi_ref_seleccion());
    if (nr != 0 && nr != ns) avi_dibuja_color(r, COLOR_GRUPOS, planta);
}

void avi_igualacion_pulsa(const punto_t *punto, planta_uni_t *planta)
{
    if (planta == NULL || punto == NULL || s_opaviIgualacion == NULL) return;
    pl_asigna_hayCambios(planta, 1);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
    aliviga_t *r = vi != NULL ? (aliviga_t *)vi_aliviga(vi) : NULL;
    if (r == NULL) {
        sonido_pitido(2);
        return;
    }
    aliviga_t **sel = avi_ref_seleccion();
    if (*sel == NULL) {
        primera(r, planta);
        return;
    }
    uint32_t pos = 0;
    const BOOL dentro = en_lista(r, &pos);
    // A lone selection is not in the list, so without this test a second pick of it would be taken
    // for a newcomer and enter the list twice.
    if (r == *sel && miembros() == 0) {
        sonido_pitido(2);
        return;
    }
    sonido_pitido(0);
    // Both numbers are read before any change: ns must survive the selection itself being taken
    // out below.
    const uint16_t nr = alvi_id(r), ns = alvi_id(*sel);
    if (!dentro && nr != 0 && nr != ns) avi_dibuja_color(r, COLOR_GRUPOS, planta);
    // Lights a newcomer, darkens a member that is leaving.
    avi_dibuja(r, planta);
    if (!dentro && !alvi_iguales(*sel, r)) {
        rehusa(r, nr, planta);
        return;
    }
    // The second alignment turns a lone selection into a list with the selection first: A, then B,
    // gives {A, B}.
    if (miembros() == 0) {
        ASERTO_TEXTO(r != *sel, "aliviga != aliSel");
        arr_AnyadirPuntero(s_opaviIgualacion, *sel);
    }
    if (!dentro) {
        arr_AnyadirPuntero(s_opaviIgualacion, r);
        return;
    }
    // out of the group at once
    alvi_asigna_id(0, r);
    // With {A, B, C} numbered 3 and A picked, A gets 0 and B becomes the selection with 3; picking
    // C next empties the list and leaves B selected, still numbered 3 and lit.
    arr_BorrarPuntero(s_opaviIgualacion, pos);
    ASERTO_TEXTO(miembros() > 0, "l_longitud(s_opaviIgualacion) > 0");
    if (miembros() == 0) {
        *sel = NULL;
        return;
    }
    *sel = (aliviga_t *)arr_GetPuntero(s_opaviIgualacion, 0);
    alvi_asigna_id(ns, *sel);
    if (miembros() == 1) vacia_lista();   // the one left stays selected, alone
}

// Returns 1 when nothing is selected, and 0 once a group is numbered or a lone selection has lost
// its number.
int16_t avi_igualacion_boton2(planta_uni_t *planta)
{
    aliviga_t **sel = avi_ref_seleccion();
    if (*sel == NULL || planta == NULL) return 1;
    unre_antes_de_accion(planta, UNRECE_PLANTA, "#458#");
    if (miembros() > 0) {
        uint16_t c = alvi_id(*sel);
        // A selection without a number takes a free one; otherwise its number is kept and members
        // coming from other groups take it over.
        if (c == 0) c = alvi_id_libre(planta);
        for (uint32_t i = 0; i < miembros(); i++) {
            aliviga_t *m = (aliviga_t *)arr_GetPuntero(s_opaviIgualacion, i);
            alvi_asigna_id(c, m);
            avi_dibuja(m, planta);
        }
        // Comes after the loop because it finds the members by the number just written; the loop
        // has also taken their colour 12 off.
        avi_dibuja_igualaciones(1, c, planta, 0);
        vacia_lista();
    } else {
        // This is how the one alignment left by the picking finally drops its old group number.
        alvi_asigna_id(0, *sel);
        avi_dibuja(*sel, planta);
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, "#458#");
    pl_asigna_hayCambios(planta, 1);
    *sel = NULL;
    return 0;
}

/* ---------------------------------------------------------------- the command */

static planta_uni_t *planta_de(void *datos)
{
    // Wrapping and unwrapping must use the same TIPO_PLANTA text. NULL data gives a NULL floor,
    // which the pick and button steps turn down.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void inicio(rcpOpc *, vplan_salida_t *, void *datos, void *) { avi_igualacion_inicio(planta_de(datos)); }

static int16_t fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    avi_termina_opcion(planta_de(datos));
    return 1;
}

static void pulsa(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    avi_igualacion_pulsa(punto, planta_de(datos));
}

static int16_t boton2(rcpOpc *, vplan_salida_t *, void *datos, void *) { return avi_igualacion_boton2(planta_de(datos)); }

int avi_opcion_igualar(char tecla, int opcion, planta_uni_t *planta)
{
    // The wrapper lives for this one call, so a handler must not keep datos.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, inicio, fin, pulsa, boton2, NULL,
                                          NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}
