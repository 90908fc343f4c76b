// lstdatos.cpp - the job data listing (see lstdatos.h).
#define MODULO_FUENTE "lstdatos (TRABEX)"
#include "lstdatos.h"

#include <algorithm>
#include <cstring>

#include "array.h"
#include "dlgscrol.h"
#include "lcar.h"
#include "listobra.h"
#include "lsttrab.h"
#include "lstvient.h"
#include "oplserv.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Callers copy a text that must outlive the next catalog request: lstdatos_escribe duplicates text
// 1142 before it asks for 951 in the header call.
static const char *E(uint16_t n) { return msg_texto(LSTDATOS_CATALOGO, n); }

/* ---------------------------------------------------------------- the formats */

static const uint16_t s_titulos[LSTDATOS_NUM_CAPITULOS] = {890, 891, 892, 1260, 1190, 893, 894, 895, 896};
// The order must match the SUB_ constants, which index the subchapters built from this table:
// position 4 is 1284, column loads, and position 5 is 1283, earth pressures.
static const uint16_t s_acciones[SUBCAPITULOS_ACCIONES] = {897, 89, 90, 98, 1284, 1283, 1191};
static const uint16_t s_materiales[2] = {901, 902};

// These values index s_titulos and the nine-chapter format, and lstdatos_escribe walks them in
// this order, so a chapter moved here has to move in the title table too.
enum { CAP_OBRA, CAP_PLANTAS, CAP_PILARES, CAP_PIEZAS, CAP_CARGAS, CAP_PANDEO, CAP_ACCIONES, CAP_NORMAS,
       CAP_MATERIALES };
enum { SUB_GRUPOS, SUB_VIENTO, SUB_SISMO, SUB_COMBINACIONES, SUB_CARGAS_PILARES, SUB_EMPUJES, SUB_CARGAS };

// Overwrites the chapter without freeing what it held, so it is meant for fresh memory. The title
// is a copy the chapter owns. It calls itself for the subchapters with a count of 0, which stops
// the nesting at one level.
static void pon_capitulo(capitulo_t *c, uint16_t titulo, const uint16_t *subs, uint16_t numSubs)
{
    memset(c, 0, sizeof *c);
    c->marcado = 1;
    c->titulo = cad_duplica(E(titulo));
    if (numSubs == 0) return;
    c->numSubCap = numSubs;
    c->subCapitulo = (capitulo_t *)mem_calloc(numSubs, sizeof(capitulo_t));
    for (uint16_t i = 0; i < numSubs; i++) pon_capitulo(&c->subCapitulo[i], subs[i], NULL, 0);
}

// A chapter or subchapter without its service starts unmarked.
static BOOL hay_servicio_capitulo(int i) { return i != CAP_PIEZAS || opl_servicios()->piezas != NULL; }
// Tested when the format is built and again when it is written, because the user can mark in the
// dialog an entry that started unmarked.
static BOOL hay_servicio_accion(int i) { return i != SUB_EMPUJES || opl_servicios()->empujes != NULL; }

// The format must arrive zeroed. One that already has chapters is left untouched, since filling it
// again would lose the arrays and titles it owns.
void lstdatos_formato(formato_t *formato, BOOL conGrupos)
{
    ASERTO(formato != NULL && formato->numCapitulos == 0);
    if (formato == NULL || formato->numCapitulos != 0) return;
    if (conGrupos) {
        formato->numCapitulos = LSTDATOS_NUM_CAPITULOS;
        formato->capitulo = (capitulo_t *)mem_calloc(LSTDATOS_NUM_CAPITULOS, sizeof(capitulo_t));
        for (int i = 0; i < LSTDATOS_NUM_CAPITULOS; i++) {
            capitulo_t *c = &formato->capitulo[i];
            if (i == CAP_ACCIONES) pon_capitulo(c, s_titulos[i], s_acciones, SUBCAPITULOS_ACCIONES);
            else if (i == CAP_MATERIALES) pon_capitulo(c, s_titulos[i], s_materiales, 2);
            else pon_capitulo(c, s_titulos[i], NULL, 0);
            if (!hay_servicio_capitulo(i)) c->marcado = 0;
        }
        for (int k = 0; k < SUBCAPITULOS_ACCIONES; k++)
            if (!hay_servicio_accion(k)) formato->capitulo[CAP_ACCIONES].subCapitulo[k].marcado = 0;
        return;
    }
    // The order of these four titles, and of the seven chapters below, is read by position in
    // lstdatos_formato_trabajo; a change here needs the same change there.
    static const uint16_t acciones[4] = {89, 90, 98, 1191};
    formato->numCapitulos = LSTDATOS_NUM_CAPITULOS_SIN_GRUPOS;
    formato->capitulo = (capitulo_t *)mem_calloc(LSTDATOS_NUM_CAPITULOS_SIN_GRUPOS, sizeof(capitulo_t));
    capitulo_t *c = formato->capitulo;
    pon_capitulo(&c[0], 890, NULL, 0);
    pon_capitulo(&c[1], 1393, NULL, 0);
    pon_capitulo(&c[2], 893, NULL, 0);
    pon_capitulo(&c[3], 1190, NULL, 0);
    pon_capitulo(&c[4], 894, acciones, 4);
    pon_capitulo(&c[5], 895, NULL, 0);
    pon_capitulo(&c[6], 896, s_materiales, 2);
}

// With groups the dialog already has the nine-chapter layout and is copied as it is. Without
// groups a full nine-chapter format is built and the marks are moved across one by one, so trabajo
// must come in empty.
void lstdatos_formato_trabajo(formato_t *trabajo, const formato_t *dialogo, BOOL conGrupos)
{
    if (conGrupos) {
        frt_Copia(trabajo, dialogo);
        return;
    }
    // CIERTO is passed although the job has no groups, because lstdatos_escribe accepts only the
    // nine-chapter layout.
    lstdatos_formato(trabajo, CIERTO);
    ASERTO(dialogo->numCapitulos == LSTDATOS_NUM_CAPITULOS_SIN_GRUPOS);
    if (dialogo->numCapitulos != LSTDATOS_NUM_CAPITULOS_SIN_GRUPOS) {
        // With an unexpected chapter count the positions below would mean nothing, so every
        // chapter is unmarked and the listing comes out with its header alone.
        for (uint16_t i = 0; i < trabajo->numCapitulos; i++) trabajo->capitulo[i].marcado = 0;
        return;
    }
    capitulo_t *t = trabajo->capitulo;
    const capitulo_t *d = dialogo->capitulo;
    // The chapters of the dialog by title: 890 1393 893 1190 894 895 896.
    t[CAP_OBRA].marcado = d[0].marcado;
    t[CAP_PLANTAS].marcado = d[1].marcado;
    // The title built from 891 is replaced by the dialog's 1393. It is duplicated, not shared,
    // because lstdatos_listado frees the dialog format before the listing is written.
    cad_libera(t[CAP_PLANTAS].titulo);
    t[CAP_PLANTAS].titulo = cad_duplica(d[1].titulo);
    t[CAP_PILARES].marcado = 0;
    t[CAP_PIEZAS].marcado = 0;
    // The two layouts order these differently: the dialog has buckling at 2 and floor types at 3,
    // while the working format has floor types at 4 and buckling at 5. The listing therefore
    // prints floor types first.
    t[CAP_CARGAS].marcado = d[3].marcado;
    t[CAP_PANDEO].marcado = d[2].marcado;
    t[CAP_ACCIONES].marcado = d[4].marcado;
    t[CAP_NORMAS].marcado = d[5].marcado;
    t[CAP_MATERIALES].marcado = d[6].marcado;
    capitulo_t *ta = t[CAP_ACCIONES].subCapitulo;
    const capitulo_t *da = d[4].subCapitulo;
    // A new format has its subchapters marked, so the three that the short dialog does not offer
    // have to be cleared here.
    ta[SUB_GRUPOS].marcado = ta[SUB_CARGAS_PILARES].marcado = ta[SUB_EMPUJES].marcado = 0;
    // Maps the dialog's position to the working one: its fourth subchapter, i = 3, title 1191,
    // goes to SUB_CARGAS, position 6.
    const int desde[4] = {SUB_VIENTO, SUB_SISMO, SUB_COMBINACIONES, SUB_CARGAS};
    for (uint16_t i = 0; i < 4 && i < d[4].numSubCap; i++) ta[desde[i]].marcado = da[i].marcado;
    for (uint16_t i = 0; i < d[6].numSubCap && i < t[CAP_MATERIALES].numSubCap; i++)
        t[CAP_MATERIALES].subCapitulo[i].marcado = d[6].subCapitulo[i].marcado;
}

/* ---------------------------------------------------------------- the parts */

// Shorter names first; names of equal length as strings (P2 before P10).
static bool antes(const pilar_t *a, const pilar_t *b)
{
    const char *na = a->ref != NULL ? a->ref : "", *nb = b->ref != NULL ? b->ref : "";
    const size_t la = strlen(na), lb = strlen(nb);
    if (la != lb) return la < lb;
    return strcmp(na, nb) < 0;
}

// The array holds pointers into obra->pilar, so it is good only while that array stays in place.
// Columns with equal names keep the job's order because the sort is stable, and a column without a
// name counts as empty and comes first.
pilar_t **lstdatos_pilares_ordenados(const obra_t *obra)
{
    if (obra->numPilares == 0) return NULL;
    pilar_t **p = (pilar_t **)mem_calloc(obra->numPilares, sizeof(pilar_t *));
    for (uint16_t i = 0; i < obra->numPilares; i++) p[i] = &obra->pilar[i];
    std::stable_sort(p, p + obra->numPilares, antes);
    return p;
}

// Chapter 7 and k = 2 give "7.2 " followed by the title, cut at 99 characters. The caller frees
// the result.
static char *titulo_sub(int capitulo, int k, const char *titulo)
{
    char b[100];
    snprintf(b, sizeof b, "%d.%d %s", capitulo, k, titulo);
    return cad_duplica(b);
}

void lstdatos_acciones(listado_t *listado, obra_t *obra, int capitulo, const capitulo_t *formato)
{
    ASERTO(formato != NULL && formato->numSubCap == SUBCAPITULOS_ACCIONES);
    if (formato == NULL || formato->numSubCap != SUBCAPITULOS_ACCIONES) return;
    const capitulo_t *s = formato->subCapitulo;
    int k = 1;
    for (int i = 0; i < SUBCAPITULOS_ACCIONES; i++) {
        if (!s[i].marcado || !hay_servicio_accion(i)) continue;
        // Skipped entries leave k alone, so the numbers have no gaps: in a job without groups,
        // wind, if marked, becomes the first subchapter.
        if (i == SUB_GRUPOS && obra->numGrupos == 0) continue;
        if (i == SUB_EMPUJES && (obra->empujes_terreno == NULL || arr_GetNumElementos(obra->empujes_terreno) == 0))
            continue;
        char *t = titulo_sub(capitulo, k, s[i].titulo);
        switch (i) {
        case SUB_GRUPOS: listobra_cargas_grupos(listado, t, obra); break;
        case SUB_VIENTO: {
            // One point per floor, in floor order, with the wind width in X and in Y. The array is
            // temporary and must last until the wind listing returns.
            array_t *valores = arr_Crear(0, elem_PUNTO2D, 0);
            for (uint16_t p = 0; p < obra->numPlantas; p++)
                arr_AnyadirPunto2D(valores, obra->planta[p].anchoVientoX, obra->planta[p].anchoVientoY);
            lstvient_listado_viento(listado, t, valores, &obra->viento);
            arr_Destruir(valores);
            break;
        }
        case SUB_SISMO: listobra_datos_sismo(listado, t, obra); break;
        case SUB_COMBINACIONES: listobra_grupos_combinaciones(listado, t, obra); break;
        // This part takes the plain title and the number separately, so t is not used here, though
        // it is still built and freed.
        case SUB_CARGAS_PILARES: {
            char prefijo[32];
            snprintf(prefijo, sizeof prefijo, "%d.%d", capitulo, k);
            listobra_cargas_pilares(listado, s[i].titulo, prefijo, obra);
            break;
        }
        case SUB_EMPUJES: opl_servicios()->empujes(listado, t, obra); break;
        case SUB_CARGAS: lcar_lista_cargas(listado, obra, t); break;
        }
        cad_libera(t);
        k++;
    }
}

void lstdatos_materiales(listado_t *listado, obra_t *obra, const char *titulo, int capitulo,
                         const capitulo_t *materiales)
{
    ASERTO(listado != NULL && obra != NULL && materiales != NULL);
    if (listado == NULL || obra == NULL || materiales == NULL || materiales->numSubCap < 2) return;
    const capitulo_t *s = materiales->subCapitulo;
    if (!s[0].marcado && !s[1].marcado) return;
    vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, titulo);
    int k = 1;
    if (s[0].marcado) {
        char *t = titulo_sub(capitulo, k, s[0].titulo);
        listobra_tabla_hormigones(listado, t, obra);
        cad_libera(t);
        k++;
    }
    // When the concretes are unmarked k is still 1, so the steels take the first number.
    if (s[1].marcado) {
        char *t = titulo_sub(capitulo, k, s[1].titulo);
        // Bars, profiles and plates share the number of the steels subchapter: chapter 9 with k =
        // 2 starts each heading with "9.2." and the catalog text follows directly.
        char *barras = cad_formato("%d.%d.%s", capitulo, k, E(1252));
        char *perfiles = cad_formato("%d.%d.%s", capitulo, k, E(1253));
        char *placas = cad_formato("%d.%d.%s", capitulo, k, E(1392));
        listobra_aceros(listado, t, barras, perfiles, placas, obra);
        cad_libera(placas);
        cad_libera(perfiles);
        cad_libera(barras);
        cad_libera(t);
    }
}

/* ---------------------------------------------------------------- the listing */

void lstdatos_escribe(const char *fichero, obra_t *obra, const formato_t *formato)
{
    ASERTO(formato->numCapitulos == LSTDATOS_NUM_CAPITULOS);
    // The loop below uses positions as CAP_ constants, so a seven-chapter dialog format has to go
    // through lstdatos_formato_trabajo first.
    if (formato->numCapitulos != LSTDATOS_NUM_CAPITULOS) return;
    pilar_t **pilares = lstdatos_pilares_ordenados(obra);
    listado_t *l = vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO);
    char *titulo = cad_duplica(E(1142));
    vlist_cabecera(l, titulo, E(951), obra->titulo_1, obra->titulo_2, FALSO);
    cad_libera(titulo);
    vlist_pie_vacio(l);
    // Counts the chapters written, not their positions: without groups, positions 2 and 3 are
    // skipped, and floor types at position 4 is numbered 3 if the first two were written.
    int c = 1;
    for (int i = 0; i < LSTDATOS_NUM_CAPITULOS; i++) {
        const capitulo_t *cap = &formato->capitulo[i];
        if (!cap->marcado || !hay_servicio_capitulo(i)) continue;
        if ((i == CAP_PILARES || i == CAP_PIEZAS) && obra->numGrupos == 0) continue;
        char t[200];
        snprintf(t, sizeof t, "%d.%s", c, cap->titulo);
        switch (i) {
        case CAP_OBRA: listobra_datos_obra(l, t, obra); break;
        case CAP_PLANTAS: listobra_grupos_plantas(l, t, obra); break;
        case CAP_PILARES: listobra_pilares_pantallas_muros(l, t, pilares, (uint16_t)c, obra); break;
        case CAP_PIEZAS: opl_servicios()->piezas(l, t, obra); break;
        case CAP_CARGAS: lcar_lista_forjados(l, obra, t); break;
        case CAP_PANDEO: listobra_pandeo(l, t, obra); break;
        case CAP_ACCIONES:
            // lstdatos_acciones writes only subchapters, so the chapter title goes out here;
            // lstdatos_materiales writes its own.
            vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, t);
            lstdatos_acciones(l, obra, c, cap);
            break;
        case CAP_NORMAS: listobra_normas(l, t, obra); break;
        case CAP_MATERIALES: lstdatos_materiales(l, obra, t, c, cap); break;
        }
        c++;
    }
    vlist_cierra_listado(l);
    // Frees the array of pointers only; the columns belong to the job.
    mem_free(pilares);
}

void lstdatos_listado(obra_t *obra)
{
    const BOOL conGrupos = obra->numGrupos > 0;
    // Zeroed because lstdatos_formato refuses a format whose chapter count is not 0.
    formato_t dialogo{};
    lstdatos_formato(&dialogo, conGrupos);
    if (frt_Dialogo(&dialogo) != 1) {   // 1: accepted, the marks written back
        frt_Libera(&dialogo);
        return;
    }
    formato_t trabajo{};
    lstdatos_formato_trabajo(&trabajo, &dialogo, conGrupos);
    frt_Libera(&dialogo);
    char *fichero = lsttrab_crea(obra->nombre, "LD");
    // Without a work file nothing is written or shown, but the working format is still freed
    // below.
    if (fichero != NULL) {
        lstdatos_escribe(fichero, obra, &trabajo);
        char *titulo = cad_duplica(E(1142));   // the catalog's buffer is reused by the box
        char *tst = vdir_cambia_extension(obra->nombre, "tst");
        di_DlogEditScroll(titulo, NULL, fichero, tst);
        cad_libera(tst);
        cad_libera(titulo);
        // The box reads the listing from this file, so it is deleted only after the box has
        // returned.
        lsttrab_borra(fichero);
    }
    frt_Libera(&trabajo);
}
